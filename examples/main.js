// The demo game's entry script.
require("src/helpers.js");
require("src/helpers.js");
boot.say("helpers loaded " + helperRuns + " times");

boot.say("cc is " + describe(typeof cc) + ", __jsc__ has " + Object.keys(__jsc__).join(", "));

var keep = { name: "kept across collections" };
__jsc__.addGCRootObject(keep);
forceGC();
__jsc__.removeGCRootObject(keep);
boot.say("explicit roots work; plain objects are not bound: " + __isObjectValid(keep));

if (typeof cu === "object") {
  boot.say("cu: mac=" + JSON.stringify(cu.getMacAddress()) +
           " country=" + JSON.stringify(cu.getLocalCountryCode()) +
           " steam user=" + cu.getSteamUserID());
  cu.setAchievement("mv_season_1");
}

require("src/input.js");

Promise.resolve("promise jobs run once per frame").then(function (text) { boot.say(text); });
boot.say("main.js done; the engine runs frames until it ends");
