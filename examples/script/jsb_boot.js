// Boot script: runs before main.js, while no script engine is installed yet.
var boot = {
  startedAt: Date.now(),
  say: function (text) {
    log("[demo] " + text);
  }
};

boot.say("boot on " + __getOS() + ", engine " + __getVersion() + ", platform code " + __getPlatform());
