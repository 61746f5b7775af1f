// Runs before main.js: the helpers every script of the game uses. The engine's
// classes come from the host; these small values and names are the game's own.
cc.p = function (x, y) { return { x: x, y: y }; };
cc.size = function (width, height) { return { width: width, height: height }; };
// A colour without "a" would be transparent: opaque unless told.
cc.color = function (r, g, b, a) { return { r: r, g: g, b: b, a: a === undefined ? 255 : a }; };
// Standard output whatever the switches: the game's checkpoints go here.
cc.log = function (text) { console.log("[harvest] " + text); };

// The game's key codes; new cc.EventKeyboard(name, pressed) asks parseKeyCode.
cc.KEY = { enter: 164, space: 32, left: 37, right: 39 };
function parseKeyCode(name) { return cc.KEY[name]; }

// The fonts: DejaVu, from the Debian package fonts-dejavu-core, which
// scripts/setup.sh installs. Without it createWithTTF gives null (the log
// says "Label: cannot read <file>: <reason>") and the label takes a system
// font instead, which this build measures by the same rule.
var FONT_DIR = "/usr/share/fonts/truetype/dejavu/";
function label(text, file, size) {
  var ttf = { fontFilePath: FONT_DIR + file, fontSize: size, outlineSize: 0,
              glyphs: 0, customGlyphs: "", distanceFieldEnable: false };
  return cc.Label.createWithTTF(ttf, text) || cc.Label.createWithSystemFont(text, "DejaVu Sans", size);
}
