// The editor's checker against docs/marrowvale.d.ts, set up as README.md tells a game to set it
// up (its jsconfig.json's compiler options): the guide's scripts and the fixtures below
// type-check with exactly the complaints listed here, and none other. One program holds them
// all, so the declarations are checked once, but for a game with a declaration file of its own,
// which is a program of its own:
//   - the guide's boot file (and any other ```js block named by a path) as a script of the game,
//     its ```ts blocks named by a path as the game's declaration files, and each of its snippets
//     as a main.js beside them, kept apart from the others as a module;
//   - each fixture's files, as the files of a game. A line that ends in "// checker: TSnnnn …"
//     expects those complaints; every other line, none.
// The example game, examples/harvest/, then type-checks clean with its own jsconfig.json, the
// files both programs read parsed once.
//
//   node tests/docs/type_check.js <tsc> <source folder>
"use strict";

const fs = require("fs");
const path = require("path");

const [tscPath, given] = process.argv.slice(2);
const sourceDir = given && path.resolve(given);
if (!tscPath || !sourceDir) {
  console.error("usage: node type_check.js <tsc> <source folder>");
  process.exit(2);
}
// tsc is <package>/bin/tsc: the package is the compiler's API.
const ts = require(path.resolve(path.dirname(fs.realpathSync(tscPath)), ".."));

// The guide's lines the checker complains about on purpose: a piece of the line's code (in one
// line of the guide's snippets only), the complaints, and why the checker is right.
const kGuideComplaints = [
  ['typeof setTimeout + ", setInterval: " + typeof setInterval', ["TS2304", "TS2304"],
   "what a browser has and this host has not"],
  ['typeof requestAnimationFrame + ", fetch: " + typeof fetch', ["TS2304", "TS2304"],
   "what a browser has and this host has not"],
  ['var sprite = new cc.Sprite("res/marrow.png");', ["TS2554"],
   "a constructor's arguments reach no engine object"],
  ['var label = new cc.LabelTTF("hi", "Arial", 20);', ["TS2554"],
   "a constructor's arguments reach no engine object"],
  ["super(cc.color(200, 0, 0), 100, 50);", ["TS2554"],
   "a constructor's arguments reach no engine object"],
  ["var faded = cc.LayerColor.create({ r: 200, g: 0, b: 0 });", ["TS2345"],
   "a colour without a is transparent"],
  ['typeof process + ", getenv: " + typeof getenv', ["TS2580", "TS2304"],
   "no environment for a script"],
  ["typeof scriptArgs);", ["TS2304"], "no command line for a script"],
  ['try { console.log("a", "b"); }', ["TS2554"], "console.log takes one argument"],
  ['log("log writes its first argument", "and drops the rest");', ["TS2554"],
   "log drops what follows its first argument"],
  ["try { actions.resumeTargets(marrow); }", ["TS2345"], "a list is wanted, not one node"],
  ["try { scene.schedule(); }", ["TS2554"], "schedule wants a function"],
  ["try { cc.pAdd(a); }", ["TS2554"], "a point is missing"],
  ["try { cc.pAdd(a, 5); }", ["TS2345"], "a number is no point"],
  ['log("cc.pAdd(a, {x: 1}): "', ["TS2345"], "a point without y"],
  ["try { cc.BezierTo.create(1, [cc.p(0, 300), cc.p(300, 0)]); }", ["TS2345"],
   "a curve takes three points"],
  ["try { cc.BezierTo.create(1, cc.p(0, 300), cc.p(300, 300), cc.p(300, 0)); }", ["TS2554"],
   "the three points come as one list"],
  ["try { cc.CardinalSplineTo.create(1, [cc.p(0, 0), cc.p(100, 200)]); }", ["TS2554"],
   "the tension is missing"],
  ["try { cc.Speed.create(cc.MoveBy.create(1, cc.p(10, 0))); }", ["TS2554"],
   "the rate is missing"],
  ["try { leaves.setStartColor(255, 128, 0, 255); }", ["TS2554"],
   "a colour comes as one object, not four numbers"],
  ['try { patch.appendChild(cc.Label.createWithSystemFont("Ripe!", "Arial", 12)); }', ["TS2345"],
   "a batch node takes sprites only"],
  ['try { cc.MenuItemToggle._create("Sound: on", "Sound: off"); }', ["TS2345"],
   "a toggle takes menu items, not texts"],
  ['try { play.initWithNormalImage("res/button.png", "res/button_down.png"); }', ["TS2554"],
   "all four arguments are wanted"],
  ["ink.drawCircle(cc.p(0, 0), 50, 0, 32, white); });", ["TS2554"], "no form of five"],
  ["ink.drawDot(cc.p(0, 0), white); });", ["TS2554"], "the radius is missing"],
  ["ink.drawPoly(triangle, green, 2); });", ["TS2554"], "no form of three"],
  ["ink.drawSolidPoly(triangle, 3, green); });", ["TS2684"], "it always fails"],
  ["ink.drawCatmullRom(triangle, 16, white); });", ["TS2684"], "it always fails"],
  ['try { cc.ProgressTimer.create("res/bar.png"); }', ["TS2345"], "a sprite, not a file name"],
  ["try { cc.ClippingNode.create(hole, true); }", ["TS2554"], "no form of two"],
  ["try { canvas.saveToFile(); }", ["TS2554"], "the name is missing"],
  ['canvas.saveToFile("shot-3.png", true, function () { log("never"); });', ["TS2345"],
   "true is read as a format: the callback is never called"],
  ["try { cc.Waves3D.create(1, cc.size(16, 12), 3); }", ["TS2554"], "the amplitude is missing"],
  ["try { audio.playMusic(); }", ["TS2554"], "the file is missing"],
  ['node.setPosition("left");', ["TS2345"], "a point was meant"],
  ['var more = new cc.EventCustom("harvest", { crop: "marrow" }, 3);', ["TS2554"],
   "further arguments are dropped"],
  ["try { cc.TransitionPageTurn.create(1, next); }", ["TS2554"], "the direction is missing"],
  ["var clear = cc.LayerGradient.create({ r: 255, g: 0, b: 0 }, { r: 0, g: 0, b: 255 });",
   ["TS2345"], "colours without a are transparent"],
];

// Games in small: each shows one thing the checker must take or flag.
const kFixtures = [
  {
    name: "a game's own helpers on cc and on a class",
    files: {
      "script/jsb_boot.js": `
cc.p = function (x, y) { return { x: x, y: y }; };
cc.color = function (r, g, b, a) { return { r: r, g: g, b: b, a: a === undefined ? 255 : a }; };
cc.log = function () { console.log(Array.prototype.join.call(arguments, " ")); };
cc.Menu.create = function () { return cc.Menu._create.apply(null, arguments); };
cc.MenuItemToggle.create = function () { return cc.MenuItemToggle._create.apply(null, arguments); };
cc.MenuItemImage.create = function (normal, selected, callback) {
  var item = new cc.MenuItemImage();
  item.initWithNormalImage(normal, selected, "", callback);
  return item;
};
`,
      "main.js": `
var sound = cc.MenuItemToggle.create(cc.MenuItemFont.create("on"), cc.MenuItemFont.create("off"));
var menu = cc.Menu.create(cc.MenuItemImage.create("a.png", "b.png", null), sound);
menu.alignItemsVertically();
cc.log("menu at", menu.getPosition().x);
cc.Sprite.craete("res/a.png");  // a misspelt static reads as a helper of the game's
cc.Sprite.create({ x: 1, y: 2 });  // checker: TS2345
export {};
`,
    },
  },
  {
    name: "a name main.js declares is no global once it requires a file",
    files: {
      "main.js": `
var Harvest = { score: 0 };
require("src/field.js");
`,
      "src/field.js": `
Harvest.score += 1;  // checker: TS2304
`,
    },
  },
  {
    name: "shared names in a file that requires nothing",
    files: {
      "main.js": `
require("src/store.js");
require("src/round.js");
Round.start();
`,
      "src/store.js": `
var Store = { best: 0 };
`,
      "src/round.js": `
var Round = {
  start() { Store.best = Math.max(Store.best, 1); },
};
`,
    },
  },
  {
    name: "executeScript leaves a file's names global",
    files: {
      "main.js": `
var Settings = { volume: 1 };
executeScript("src/sound.js");
`,
      "src/sound.js": `
cc.AudioEngine.getInstance().setMusicVolume(Settings.volume);
`,
    },
  },
  {
    name: "what the host's functions take and give",
    files: {
      "main.js": `
console.log(42);
console.log("a", "b");  // checker: TS2554
var label = cc.Label.createWithSystemFont("score", "Arial", 20);
label.setString(42);  // a number as its text
var curve = cc.BezierTo.create(1, [{ x: 0, y: 0 }, { x: 1, y: 1 }, { x: 2, y: 0 }]);
cc.BezierTo.create(1, [{ x: 0, y: 0 }, { x: 2, y: 0 }]);  // checker: TS2345
var grow = cc.ScaleBy.create(0.1, 1.2);
label.runAction(cc.Sequence.create(grow, grow.reverse(), curve.clone()));
var layer = cc.TMXLayer.create(null, null, null);
log(layer.getTileGIDAt({ x: 0, y: 0 }) + Object.keys(layer.getProperties()).length);
var map = cc.FileUtils.getInstance().getValueMapFromFile("save.plist");
cc.FileUtils.getInstance().writeToFile(map, "save.plist");
export {};
`,
    },
  },
  {
    name: "a call that always fails, and names of other builds",
    files: {
      "main.js": `
var ink = cc.DrawNode.create();
ink.drawSolidPoly([], 3, { r: 0, g: 0, b: 0, a: 255 });  // checker: TS2684
var director = cc.director.getWinSize();  // checker: TS2339
cc.audioEngine.playMusic("song.ogg");  // checker: TS2339
log(typeof cc.sys);
var item = cc.MenuItemFont.create("Play");
log(item.getString());  // checker: TS2684
log(item.getLabel().getString());
var event = new cc.EventCustom("harvest");
event.setUserData({ crop: "marrow" });  // checker: TS2684
event.crop = "marrow";
class Level extends cc.Scene {
  render() { return this.getChildrenCount(); }  // the game's own method of a failing name
}
new Level().render();
export {};
`,
    },
  },
  {
    name: "handlers and the request's properties, set where a game sets them",
    files: {
      "main.js": `
function listen(node) {
  var touches = cc.EventListenerTouchOneByOne.create();
  touches.onTouchBegan = function (touch, event) { return touch.getLocation().x > 0; };
  touches.onTouchEnded = function (touch, event) { touch.setTouchInfo("one"); };  // checker: TS2554
  var keys = cc.EventListenerKeyboard.create();
  keys._onKeyPressed = function (code, event) {
    if (code === "left") log("left");  // checker: TS2367
  };
  var focus = cc.EventListenerFocus.create();
  focus.onFocusChanged = function (lost, gained) { log(gained.getName()); };
  var dispatcher = cc.Director.getInstance().getEventDispatcher();
  dispatcher.addEventListenerWithSceneGraphPriority(touches, node);
  dispatcher.addEventListenerWithSceneGraphPriority(keys, node);
}
function fetchScores() {
  var request = new XMLHttpRequest();
  request.onload = function () {
    if (request.status === 200) log(request.responseText.length);
    log(this.status);  // checker: TS2339
  };
  if (request.readyState === "4") log("done");  // checker: TS2367
}
var touches = cc.EventListenerTouchOneByOne.create();
touches.onTouchBegan = function (touch, event) { log("began"); };  // checker: TS2322
cc.registerTargetedDelegate(0, true, {
  onTouchBegan(touch) { return touch.getLocation().x > 0; },
  onTouchEnded(touch) { touch.setTouchInfo("one"); },  // checker: TS2554
});
cc.registerStandardDelegate({ onTouchesBegan(touches) { log(touches.length); } });
export {};
`,
    },
  },
  {
    name: "README's declaration file types a game's helpers",
    files: {
      "script/helpers.d.ts": `\n${readmeDeclarations()}`,
      "script/jsb_boot.js": `
cc.p = function (x, y) { return { x: x, y: y }; };
cc.color = function (r, g, b, a) { return { r: r, g: g, b: b, a: a === undefined ? 255 : a }; };
cc.Menu.create = function () { return cc.Menu._create.apply(null, arguments); };
`,
      "main.js": `
var at = cc.pAdd(cc.p(1, 2), cc.p(3, 4));
cc.p("1", 2);  // checker: TS2345
var red = cc.color(255, 0, 0);
cc.LayerColor.create(red).setPosition(at);
var menu = cc.Menu.create(cc.MenuItemFont.create("Play"));
menu.alignItemsVertically();
cc.Menu.create("Play");  // checker: TS2345
cc.size(1, 2);  // a helper the file does not declare
export {};
`,
    },
  },
  {
    name: "what the engine gives, and lists a game spreads",
    files: {
      "main.js": `
var saved = cc.FileUtils.getInstance().getValueMapFromFile("save.plist");
var open = saved.entries.filter(function (entry) { return !entry.done; });
var items = [cc.MenuItemFont.create("on"), cc.MenuItemFont.create("off")];
var sound = cc.MenuItemToggle._create(...items);
var menu = cc.Menu._create(...items, sound);
var steps = [cc.DelayTime.create(1), cc.FadeOut.create(1)];
menu.runAction(cc.Sequence.create(...steps));
cc.MenuItemFont.create("Play", function (sender) { sender.setTag(sender.getTag() + 1); });
cc.MenuItemFont.create("Quit", function (sender) { sender.setTag("quit"); });  // checker: TS2345
export {};
`,
    },
  },
];

// README's example of a game's own declaration file, as its text.
function readmeDeclarations() {
  const readme = fs.readFileSync(path.join(sourceDir, "README.md"), "utf8");
  const block = /\n( *)```ts\n([\s\S]*?)\n\1```/.exec(readme);
  if (!block) throw new Error("README.md shows no declaration file of a game's");
  return block[2].split("\n").map((line) => line.slice(block[1].length)).join("\n");
}

// README's jsconfig.json: its compiler options are the project's.
function readmeOptions() {
  const readme = fs.readFileSync(path.join(sourceDir, "README.md"), "utf8");
  const block = /```json\n(\{[^`]*"compilerOptions"[^`]*\})\n```/.exec(readme);
  if (!block) throw new Error("README.md shows no jsconfig.json");
  const {options, errors} =
      ts.convertCompilerOptionsFromJson(JSON.parse(block[1]).compilerOptions, "/game");
  if (errors.length) throw new Error(ts.flattenDiagnosticMessageText(errors[0].messageText, "\n"));
  return options;
}

const guideLines = fs.readFileSync(path.join(sourceDir, "docs/scripting.md"), "utf8").split("\n");

// The guide's ```js blocks, and its ```ts blocks named by a path: {line, path, text}, line the
// guide's line of the block's first.
function guideScripts() {
  const scripts = [];
  let open = null;
  guideLines.forEach((line, i) => {
    if (!line.startsWith("```")) {
      if (open) open.text += `${line}\n`;
    } else if (open) {
      if (open.lang === "js" || (open.lang === "ts" && open.path)) scripts.push(open);
      open = null;
    } else {
      const [lang, file] = line.slice(3).trim().split(/\s+/);
      open = {line: i + 2, lang, path: file || "", text: ""};
    }
  });
  return scripts;
}

// Each file by the checker's name for it: its text, and at(i), the place of its line i as a
// failure names it ("docs/scripting.md:112").
const files = new Map();
const expected = new Map();  // place -> the complaints expected there
const failures = [];
for (const s of guideScripts()) {
  const name = s.path ? `/game/guide/${s.path}` : `/game/guide/snippet-${s.line}.js`;
  // A snippet is a game's main.js on its own: a module, so that its names stay its own.
  files.set(name, {text: s.path ? s.text : `${s.text}export {};\n`,
                   at: (line) => `docs/scripting.md:${s.line + line}`});
}
for (const [code, codes] of kGuideComplaints) {
  const found = [...files.values()].flatMap((f) => f.text.split("\n")
      .map((line, i) => (line.includes(code) ? f.at(i) : null)).filter(Boolean));
  if (found.length !== 1) {
    failures.push(`the guide's snippets hold "${code}" ${found.length} times, not once`);
  } else {
    expected.set(found[0], codes);
  }
}
for (const fixture of kFixtures) {
  const folder = `/game/fixture-${kFixtures.indexOf(fixture)}`;
  for (const [file, text] of Object.entries(fixture.files)) {
    const lines = text.slice(1).split("\n");
    const at = (line) => `fixture "${fixture.name}", ${file}:${line + 1}`;
    files.set(`${folder}/${file}`, {text: lines.join("\n"), at});
    lines.forEach((line, i) => {
      const marked = /\/\/ checker: ((?:TS\d+ ?)+)$/.exec(line);
      if (marked) expected.set(at(i), marked[1].trim().split(" "));
    });
  }
}
const declarations = path.join(sourceDir, "docs/marrowvale.d.ts");

const options = readmeOptions();
const host = ts.createCompilerHost(options);
const {getSourceFile, fileExists, readFile} = host;
const read = new Map();  // files read from disk, parsed once for both programs
host.fileExists = (name) => files.has(name) || fileExists.call(host, name);
host.readFile = (name) => (files.has(name) ? files.get(name).text : readFile.call(host, name));
host.getSourceFile = (name, language, ...rest) => {
  if (files.has(name)) return ts.createSourceFile(name, files.get(name).text, language, true);
  if (!read.has(name)) read.set(name, getSourceFile.call(host, name, language, ...rest));
  return read.get(name);
};
// A game's declaration file adds to the host's global interfaces for every file of its
// program: a game with one of its own (the guide's, a fixture's) is a program of its own, the
// other games share one, which checks the declarations themselves too.
const gameOf = (name) => name.split("/").slice(0, 3).join("/");
const ownGames = new Set([...files.keys()].filter((name) => name.endsWith(".d.ts")).map(gameOf));
const shared = [...files.keys()].filter((name) => !ownGames.has(gameOf(name)));
const diagnostics =
    [...ts.getPreEmitDiagnostics(ts.createProgram([...shared, declarations], options, host))];
for (const game of ownGames) {
  const own = [...files.keys()].filter((name) => gameOf(name) === game);
  const program = ts.createProgram([...own, declarations], options, host);
  for (const name of own) {
    diagnostics.push(...ts.getPreEmitDiagnostics(program, program.getSourceFile(name)));
  }
}

// The example game, as its own jsconfig.json sets it up: clean.
const example = path.join(sourceDir, "examples/harvest");
const exampleConfig = ts.readConfigFile(path.join(example, "jsconfig.json"), ts.sys.readFile);
const exampleProject = ts.parseJsonConfigFileContent(exampleConfig.config, ts.sys, example);
const exampleProgram = ts.createProgram(exampleProject.fileNames, exampleProject.options, host);
for (const file of exampleProgram.getSourceFiles()) {
  if (!file.fileName.startsWith(example)) continue;
  for (const d of ts.getPreEmitDiagnostics(exampleProgram, file)) diagnostics.push(d);
}

const found = new Map();  // place -> the complaints made there
const messages = new Map();  // place -> their texts
for (const d of diagnostics) {
  const message = ts.flattenDiagnosticMessageText(d.messageText, "\n");
  const file = d.file && files.get(d.file.fileName);
  if (!file) {
    const where = d.file
        ? `${d.file.fileName}:${d.file.getLineAndCharacterOfPosition(d.start).line + 1}` : "";
    failures.push(`${where} TS${d.code}: ${message}`);
    continue;
  }
  const place = file.at(d.file.getLineAndCharacterOfPosition(d.start).line);
  found.set(place, [...(found.get(place) || []), `TS${d.code}`]);
  messages.set(place, [...(messages.get(place) || []), `TS${d.code}: ${message}`]);
}
for (const place of new Set([...found.keys(), ...expected.keys()])) {
  const got = (found.get(place) || []).sort().join(" ");
  const want = (expected.get(place) || []).sort().join(" ");
  if (got === want) continue;
  const line = place.startsWith("docs/scripting.md:")
      ? `\n    ${guideLines[Number(place.split(":")[1]) - 1].trim()}` : "";
  failures.push(`${place}: the checker says ${got || "nothing"}, where ${want || "nothing"} is ` +
                `expected${line}${(messages.get(place) || []).map((m) => `\n    ${m}`).join("")}`);
}
if (failures.length) {
  console.error(failures.join("\n"));
  process.exit(1);
}
console.log(`${files.size} files type-check as expected: ${expected.size} lines with the ` +
            "complaints listed, the rest with none");
