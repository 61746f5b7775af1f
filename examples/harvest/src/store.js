// The saved state: one item in sys.localStorage (each setItem is a committed
// write to disk). It is read once a run, and again before each round's save.
//
// A read that throws says nothing about the save: the store was held by
// another process past its wait (a second copy of the game, a backup or sync
// tool) or could not open for now, and the save itself is whole. So the game
// plays on, keeps its rounds in memory, and writes only after a read that
// succeeded, folding its rounds into what that read found. Text that does not
// parse is damaged: it is kept under its own key, then a fresh save is
// written where it was.
var SAVE_KEY = "harvest";
var DAMAGED_KEY = "harvest.damaged";

var store = {
  found: null,     // the save as last read or written; null while none was read
  triedOnce: false,
  added: { best: 0, rounds: 0 },  // this run's rounds not written yet

  // The record to show: the save with this run's unwritten rounds folded in.
  record: function () {
    if (!this.triedOnce) {
      this.triedOnce = true;
      try {
        this.found = this.read();
      } catch (e) {
        cc.log("save not read, playing on and reading it again before saving: " + e.message);
      }
    }
    return folded(this.found || { best: 0, rounds: 0 }, this.added);
  },

  // One round played: added to the record, which is then saved.
  addRound: function (score) {
    this.added = folded(this.added, { best: score, rounds: 1 });
    this.save();
    return this.record();
  },

  // Written only over a save just read, so nothing it held is lost: not a
  // record read late, nor one another copy of the game wrote meanwhile.
  save: function () {
    var found;
    try {
      found = this.read();
    } catch (e) {
      cc.log("rounds kept in memory, the save is not written over: " + e.message);
      return;
    }
    var record = folded(found, this.added);
    try {
      sys.localStorage.setItem(SAVE_KEY, JSON.stringify(record));
    } catch (e) {
      cc.log("round not saved: " + e.message);
      this.found = found;
      return;
    }
    this.found = record;
    this.added = { best: 0, rounds: 0 };
  },

  // The save as the store holds it now; a fresh one when there is none, or
  // in place of text that does not parse, once that is kept under
  // DAMAGED_KEY. Throws when the store cannot be read, or the damaged text
  // cannot be kept.
  read: function () {
    var text = sys.localStorage.getItem(SAVE_KEY);
    var saved = null;
    if (text !== null) {
      try {
        saved = JSON.parse(text);
      } catch (e) {
        sys.localStorage.setItem(DAMAGED_KEY, text);
        sys.localStorage.setItem(SAVE_KEY, JSON.stringify({ best: 0, rounds: 0 }));
        cc.log("save damaged, kept under " + DAMAGED_KEY + ", starting from a fresh one: " + e.message);
      }
    }
    return { best: wholeNumber(saved && saved.best), rounds: wholeNumber(saved && saved.rounds) };
  }
};

// Two records as one: the better best, the rounds of both.
function folded(a, b) {
  return { best: Math.max(a.best, b.best), rounds: a.rounds + b.rounds };
}

// What a save that parsed but holds no such number counts as.
function wholeNumber(value) {
  return Number.isSafeInteger(value) && value >= 0 ? value : 0;
}
