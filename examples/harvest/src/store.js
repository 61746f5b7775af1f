// The saved state: one item in sys.localStorage, written once a round
// (each setItem is a committed write to disk).
var store = {
  load: function () {
    var text = sys.localStorage.getItem("harvest");
    var saved = text ? JSON.parse(text) : {};
    return { best: saved.best || 0, rounds: saved.rounds || 0 };
  },
  save: function (state) {
    sys.localStorage.setItem("harvest", JSON.stringify(state));
  }
};
