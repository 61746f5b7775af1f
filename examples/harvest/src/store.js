// The saved state: one item in sys.localStorage, read once a run and
// written once a round (each setItem is a committed write to disk).
var store = {
  state: null,  // what load() found, kept for the rest of the run

  // A store that cannot be read (locked by another game past its wait, or
  // unable to open) throws, and a damaged save does not parse: either way
  // the game plays from a fresh save, which the next round writes over it.
  load: function () {
    if (this.state) return this.state;
    var saved = {};
    try {
      var text = sys.localStorage.getItem("harvest");
      if (text !== null) saved = JSON.parse(text);
    } catch (e) {
      cc.log("save not read, starting from a fresh one: " + e.message);
    }
    this.state = { best: wholeNumber(saved && saved.best), rounds: wholeNumber(saved && saved.rounds) };
    return this.state;
  },

  // A save that fails loses this round's record, not the game.
  save: function () {
    try {
      sys.localStorage.setItem("harvest", JSON.stringify(this.state));
    } catch (e) {
      cc.log("round not saved: " + e.message);
    }
  }
};

// What a save that parsed but holds no such number counts as.
function wholeNumber(value) {
  return Number.isSafeInteger(value) && value >= 0 ? value : 0;
}
