// Marrowvale Harvest: catch the falling marrows before the clock runs out.
require("src/store.js");
require("src/autopilot.js");
require("src/title.js");
require("src/field.js");

cc.Director.getInstance().runWithScene(new TitleScene());
