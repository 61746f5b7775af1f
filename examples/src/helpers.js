// Loaded with require(): runs each time it is required.
var helperRuns = (typeof helperRuns === "number") ? helperRuns + 1 : 1;

function describe(value) {
  return typeof value + " " + JSON.stringify(value);
}
