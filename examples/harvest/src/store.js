// The saved state: one item in sys.localStorage (each setItem is a committed
// write to disk). It is read once a run, and again before each round's save.
//
// A read that throws says nothing about the save: the store was held by
// another process past its wait (a second copy of the game, a backup or sync
// tool) or could not open for now, and the save itself is whole. So the game
// plays on, keeps its rounds in memory, and writes only after a read that
// succeeded, folding its rounds into what that read found. A save is read as
// the record it plainly is, whatever its form; any other text is damaged (a
// save that names a key twice is no plain record): it is kept under a key of
// its own, then a fresh save is written where it was.
//
// Each write follows a read of the save just before it, but the store has
// no transaction: a save another copy of the game writes between the two
// (the write waits up to 2 s while another holds the store) is written
// over. Two copies saving at the same moment can lose a round.
var SAVE_KEY = "harvest";
var DAMAGED_KEY = "harvest.damaged";  // kept copies: harvest.damaged.1, .2, ...

var store = {
  found: null,     // the save as last read or written; null while none was read
  triedOnce: false,
  added: { best: 0, rounds: 0 },  // this run's rounds not written yet

  // The record to show: the save with this run's unwritten rounds folded in.
  record() {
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
  addRound(score) {
    this.added = folded(this.added, { best: score, rounds: 1 });
    this.save();
    return this.record();
  },

  // Written only over a save read just before, with this run's rounds folded
  // in: what an earlier run, or another copy of the game, wrote before that
  // read is kept (not what another copy writes after it: see above).
  save() {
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

  // The save as the store holds it now: a fresh one when there is none, the
  // record it holds whatever its form (recordIn), or a fresh one in place of
  // any other text once that is kept aside (keptAside). Throws when the store
  // cannot be read, or the damaged text cannot be kept.
  read() {
    var text = sys.localStorage.getItem(SAVE_KEY);
    if (text === null) return { best: 0, rounds: 0 };
    var record = null, why = "it holds no record of best and rounds";
    try {
      record = recordIn(text);
    } catch (e) {
      why = e.message;
    }
    if (record) return record;
    var key = keptAside(text);
    sys.localStorage.setItem(SAVE_KEY, JSON.stringify({ best: 0, rounds: 0 }));
    cc.log("save damaged, kept under " + key + ", starting from a fresh one: " + why);
    return { best: 0, rounds: 0 };
  }
};

// Two records as one: the better best, the rounds of both.
function folded(a, b) {
  return { best: Math.max(a.best, b.best), rounds: a.rounds + b.rounds };
}

// The record a save's text plainly is: an object of best and rounds alone,
// each a number not below 0, whole or not. Text inside is read as the JSON
// it holds, so a record encoded twice, or its numbers written as text, is
// read too. null for any other shape; throws when the text does not parse.
function recordIn(text) {
  var saved = parsed(text);
  if (saved === null || typeof saved !== "object" || Object.keys(saved).sort().join() !== "best,rounds") {
    return null;
  }
  var best = count(saved.best), rounds = count(saved.rounds);
  return best === null || rounds === null ? null : { best: best, rounds: rounds };
}

// JSON text parsed, and again while what it holds is text. Throws, as for
// text that does not parse, when an object in any of it names a key twice.
function parsed(text) {
  var value = parsedOnce(text);
  while (typeof value === "string") value = parsedOnce(value);
  return value;
}

function parsedOnce(text) {
  var value = JSON.parse(text);
  var key = keyNamedTwice(text);
  // JSON.parse keeps the last of the two: a key appended by hand or by a
  // merge would be read as the record, and the round's save written over it.
  if (key !== null) throw new Error("an object in it names the key " + JSON.stringify(key) + " twice");
  return value;
}

// The first key that an object of JSON text (which parses) names twice, or
// null. Outside strings only brackets matter; a string is a key when a colon
// follows it, and keys are compared as JSON.parse reads them ("\u0062est"
// is "best").
function keyNamedTwice(text) {
  var open = [];  // for each open object its keys so far, null for an array
  for (var i = 0; i < text.length; i++) {
    var c = text.charAt(i);
    if (c === "{") {
      open.push(Object.create(null));
    } else if (c === "[") {
      open.push(null);
    } else if (c === "}" || c === "]") {
      open.pop();
    } else if (c === '"') {
      var start = i;
      for (i++; text.charAt(i) !== '"'; i++) {
        if (text.charAt(i) === "\\") i++;
      }
      var next = i + 1;
      while (next < text.length && " \t\n\r".indexOf(text.charAt(next)) >= 0) next++;
      if (text.charAt(next) !== ":") continue;
      var key = JSON.parse(text.slice(start, i + 1)), keys = open[open.length - 1];
      if (key in keys) return key;
      keys[key] = true;
    }
  }
  return null;
}

// A number not below 0 (1e400 parses as Infinity), or text holding one; null
// for anything else.
function count(value) {
  if (typeof value === "string") {
    try {
      value = parsed(value);
    } catch (e) {
      return null;
    }
  }
  return typeof value === "number" && isFinite(value) && value >= 0 ? value : null;
}

// Keeps text under a key of its own and says which: the first of
// harvest.damaged.1, .2, ... that is free, or that holds this text already
// (an earlier read kept it, then could not write the fresh save). So no kept
// copy is written over; harvest.damaged, where earlier builds kept one, is
// left as it is. Two copies of the game that find one damaged save at once
// may both choose the same key: they write the same text there.
function keptAside(text) {
  for (var n = 1; ; n++) {
    var key = DAMAGED_KEY + "." + n;
    var kept = sys.localStorage.getItem(key);
    if (kept === text) return key;
    if (kept === null) {
      sys.localStorage.setItem(key, text);
      return key;
    }
  }
}
