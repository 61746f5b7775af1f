// Makes docs/api.md, the reference of everything the host binds, from the live objects of a
// running host. tests/docs/api_reference_test.cpp calls the function below in a host started
// with every registrar the game has, before any script of the game ran, and fails when
// docs/api.md differs from what it returns.
//
//   guide           the text of docs/scripting.md: each class and object links to the section
//                   that shows it
//   engineGlobals   the names a bare global of the script engine has: not the host's
(function apiReference(guide, engineGlobals) {
  "use strict";

  const kColumns = 100;

  // Code-unit order: the same on every machine, whatever its locale.
  const byCode = (a, b) => (a < b ? -1 : a > b ? 1 : 0);
  const ownNames = (o) => Object.getOwnPropertyNames(o).sort(byCode);
  const isClass = (v) =>
    typeof v === "function" && Object.prototype.hasOwnProperty.call(v, "prototype") &&
    v.prototype !== null && typeof v.prototype === "object";

  // GitHub's anchor of a heading: its text as shown, in lower case, without punctuation, each
  // space a hyphen; a repeated anchor gets -1, -2, ...
  function slugger() {
    const seen = new Map();
    return (heading) => {
      const shown = heading.replace(/\[([^\]]*)\]\([^)]*\)/g, "$1").replace(/[`*]/g, "");
      const base = shown.toLowerCase().replace(/[^\p{L}\p{M}\p{N}\p{Pc} -]/gu, "")
          .replace(/ /g, "-");
      const times = seen.get(base) || 0;
      seen.set(base, times + 1);
      return times ? `${base}-${times}` : base;
    };
  }

  // Every name a text mentions, with each of its dotted prefixes ("cc.Sprite.create" names cc,
  // cc.Sprite and cc.Sprite.create), counted. A link to another section of the guide names that
  // section, not what this one shows.
  function countMentions(text, counts) {
    const own = text.replace(/\[[^\]]*\]\(#[^)]*\)/g, "");
    for (const [dotted] of own.matchAll(/[A-Za-z_$][\w$]*(?:\.[A-Za-z_$][\w$]*)*/g)) {
      const parts = dotted.split(".");
      for (let n = 1; n <= parts.length; n++) {
        const name = parts.slice(0, n).join(".");
        counts.set(name, (counts.get(name) || 0) + 1);
      }
    }
  }
  // A snippet's line without its strings and comments: what its code uses.
  const codeOf = (line) =>
    line.replace(/"(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*'/g, "").replace(/\/\/.*$/, "");

  // The guide's sections (each heading below the title starts one), with what their headings,
  // their snippets (```js blocks that are not a named file of the game) and the rest of their
  // text name, and their length in lines.
  function sectionsOf(markdown) {
    const sections = [];
    const slug = slugger();
    let fence = null;  // the open block's info words: ["js"], ["js", "script/jsb_boot.js"], ...
    let current = null;
    for (const line of markdown.split("\n")) {
      if (current) current.lines++;
      if (line.startsWith("```")) {
        fence = fence ? null : line.slice(3).trim().split(/\s+/);
        continue;
      }
      const heading = fence ? null : /^(#{1,6})[ \t]+(.*?)[ \t#]*$/.exec(line);
      if (heading) {
        const anchor = slug(heading[2]);
        current = heading[1].length === 1 ? null : {
          title: heading[2], anchor, lines: 0,
          inHeading: new Map(), inCode: new Map(), inText: new Map(),
        };
        if (current) {
          sections.push(current);
          countMentions(heading[2], current.inHeading);
        }
      } else if (current && fence && fence[0] === "js" && fence.length === 1) {
        countMentions(codeOf(line), current.inCode);
      } else if (current) {
        countMentions(line, current.inText);
      }
    }
    return sections;
  }
  const sections = sectionsOf(guide);

  // The section that shows what the names stand for: the first whose heading names one, else
  // the first whose snippets use one, else the one whose text names them most (the shortest of
  // equals: the one most about them); null where none does.
  function sectionFor(names) {
    const count = (place) => (s) => names.reduce((sum, name) => sum + (s[place].get(name) || 0), 0);
    const first = sections.find((s) => count("inHeading")(s) > 0) ||
        sections.find((s) => count("inCode")(s) > 0);
    if (first) return first;
    let best = null, most = 0;
    for (const s of sections) {
      const n = count("inText")(s);
      if (n > most || (n === most && n > 0 && s.lines < best.lines)) [best, most] = [s, n];
    }
    return best;
  }

  // What the host put on the global object, and on the objects under it.
  const engine = new Set(engineGlobals);
  const objects = [];  // in the order of their sections
  const walked = new Map();  // object -> its record, under the first name found
  const classes = new Map();  // constructor -> its record, under the first name found
  const prototypes = new Map();  // prototype -> its class's record

  // A class's own members are functions and values only (nested = false): what it holds is
  // not walked.
  function members(holder, skip, nested) {
    const found = {functions: [], accessors: [], values: [], objects: [], classes: []};
    for (const name of ownNames(holder)) {
      if (skip(name)) continue;
      const d = Object.getOwnPropertyDescriptor(holder, name);
      if (!("value" in d)) {
        found.accessors.push({name, get: d.get !== undefined, set: d.set !== undefined});
      } else if (nested && isClass(d.value)) {
        found.classes.push({name, ctor: d.value});
      } else if (typeof d.value === "function") {
        found.functions.push({name, length: d.value.length});
      } else if (nested && d.value !== null && typeof d.value === "object") {
        found.objects.push({name, object: d.value});
      } else {
        found.values.push({name, value: d.value});
      }
    }
    return found;
  }

  function walk(path, holder, skip) {
    const record = {path, ...members(holder, skip, true), sections: []};
    objects.push(record);
    walked.set(holder, record);
    const full = (name) => (path ? `${path}.${name}` : name);
    for (const c of record.classes) {
      c.path = full(c.name);
      c.heading = `\`${c.path}\``;
      if (classes.has(c.ctor)) continue;
      c.proto = c.ctor.prototype;
      classes.set(c.ctor, c);
      prototypes.set(c.proto, c);
      record.sections.push(c);
    }
    for (const o of record.objects) {
      if (!walked.has(o.object)) walk(full(o.name), o.object, () => false);
    }
  }
  walk("", globalThis, (name) => engine.has(name));

  // A class's parent is its prototype's prototype. One that no name reaches (a class a later
  // one replaced under its name) is listed after the first child found, as that child's parent.
  function parentOf(c, ns) {
    const proto = Object.getPrototypeOf(c.proto);
    if (proto === null || proto === Object.prototype) return null;
    if (!prototypes.has(proto)) {
      const d = Object.getOwnPropertyDescriptor(proto, "constructor");
      const ctor = d && isClass(d.value) && d.value.prototype === proto ? d.value : null;
      const unnamed = {proto, ctor, heading: `Parent of ${c.heading}`};
      prototypes.set(proto, unnamed);
      ns.sections.splice(ns.sections.indexOf(c) + 1, 0, unnamed);
      unnamed.parent = parentOf(unnamed, ns);
    }
    return prototypes.get(proto);
  }
  for (const o of objects) {
    for (const c of [...o.sections]) {
      if (!("parent" in c)) c.parent = parentOf(c, o);
    }
  }
  for (const c of prototypes.values()) {
    // The getter every bound prototype has is said once, at the top.
    c.onPrototype = members(c.proto, (name) =>
      (name === "constructor" && c.proto.constructor === c.ctor) || name === "__nativeObj",
      false);
    c.onClass = c.ctor
      ? members(c.ctor, (name) => ["prototype", "length", "name"].includes(name), false)
      : members({}, () => false, false);
  }

  // Headings, in the order they are written, so that repeated anchors number as GitHub's do.
  const anchor = slugger();
  for (const o of objects) {
    o.heading = o.path ? `\`${o.path}\`` : "The global object";
    o.anchor = anchor(o.heading);
    for (const c of o.sections) c.anchor = anchor(c.heading);
  }
  const link = (record) => `[${record.heading}](#${record.anchor})`;

  // Words, each kept whole, on lines within kColumns; lines after the first start with indent.
  function wrap(words, indent) {
    const lines = [];
    let line = "";
    for (const word of words) {
      if (line.trim() && line.length + 1 + word.length > kColumns) {
        lines.push(line);
        line = indent + word;
      } else {
        line = line.trim() ? `${line} ${word}` : line + word;
      }
    }
    lines.push(line);
    return lines;
  }
  const out = [];
  const paragraph = (text) => out.push(...wrap(text.split(" "), ""), "");
  const plural = (n, one, many) => `${n} ${n === 1 ? one : many}`;
  // "- Label (n): a · b · c", continued lines indented to stay in the item.
  function item(label, list) {
    if (!list.length) return;
    const words = [`- ${label} (${list.length}):`];
    list.forEach((entry, i) => words.push(i + 1 < list.length ? `${entry} ·` : entry));
    out.push(...wrap(words, "  "));
  }
  const functionsOf = (list) => list.map((f) => `\`${f.name}/${f.length}\``);
  const accessorsOf = (list) => list.map((a) =>
    `\`${a.name}\` (${[a.get && "get", a.set && "set"].filter(Boolean).join(", ")})`);
  const valuesOf = (list) => list.map((v) => (v.value !== null && typeof v.value === "object"
    ? `\`${v.name}\` (an object)` : `\`${v.name}\` = \`${String(v.value)}\``));
  function guideItem(names) {
    const s = names.length ? sectionFor(names) : null;
    if (!s) return;
    out.push(...wrap(`- In the guide: [${s.title}](scripting.md#${s.anchor})`.split(" "), "  "));
  }
  // The names by which the guide mentions an object: its own where it is dotted (cc.math,
  // sys.localStorage), and its functions and objects as its members (cu.gotoUrl).
  function mentionsOf(o) {
    if (!o.path) return [];
    const parts = [...o.functions, ...o.objects].map((m) => `${o.path}.${m.name}`);
    return o.path.includes(".") ? [o.path, ...parts] : parts;
  }

  out.push("# Script API reference", "");
  paragraph("Everything the host binds for a game's scripts, made from the live objects of a " +
            "running host with every registrar the game has, before `script/jsb_boot.js` runs: " +
            "what that file and the game's other scripts add is not here. The guide, " +
            "[scripting.md](scripting.md), shows how they are used; a class or object links to " +
            "the section of it that shows it, where one does.");
  paragraph("`name/n` is a function and its declared argument count (its `length`), which is " +
            "not always the count it takes. A class lists its parent (its prototype's " +
            "prototype), the functions on the class (`create…`) and its prototype's own " +
            "methods: inherited ones are under the parent. A parent that no name reaches (a " +
            "class that a later one replaced under its name) has its section after its first " +
            "child's, as \"Parent of\" that child. Every bound class's prototype also has the " +
            "getter `__nativeObj`, not listed.");
  paragraph("This file is made, not written: `docs/api.js` makes it, and a test of `test_docs` " +
            "fails when it is out of date. After a change to what the host binds or to the " +
            "guide, build and make it again:");
  out.push("```sh", "MARROWVALE_WRITE_API=1 build/tests/test_docs --gtest_filter='ApiReference.*'",
           "```", "");

  out.push("## Contents", "");
  for (const o of objects) {
    const named = o.sections.filter((c) => c.path).length;
    const counts = [
      o.functions.length && plural(o.functions.length, "function", "functions"),
      o.accessors.length && plural(o.accessors.length, "accessor", "accessors"),
      o.values.length && plural(o.values.length, "value", "values"),
      o.objects.length && plural(o.objects.length, "object", "objects"),
      named && plural(named, "class", "classes"),
    ].filter(Boolean);
    out.push(`- ${link(o)}: ${counts.join(", ") || "nothing of its own"}`);
  }
  out.push("");

  for (const o of objects) {
    out.push(`## ${o.heading}`, "");
    guideItem(mentionsOf(o));
    item("Functions", functionsOf(o.functions));
    item("Accessors", accessorsOf(o.accessors));
    item("Values", valuesOf(o.values));
    item("Objects", o.objects.map((m) => link(walked.get(m.object))));
    item("Classes", o.sections.filter((c) => c.path).map((c) => `[\`${c.name}\`](#${c.anchor})`));
    const aliases = o.classes.filter((c) => classes.get(c.ctor) !== c);
    item("Other names", aliases.map((c) => `\`${c.name}\`: ${link(classes.get(c.ctor))}`));
    out.push("");
    for (const c of o.sections) {
      out.push(`### ${c.heading}`, "");
      if (!c.path) {
        out.push(c.ctor ? `- Constructor: \`${c.ctor.name}\`, on no object` : "- No constructor");
      }
      out.push(`- Parent: ${c.parent ? link(c.parent) : "none"}`);
      if (c.path) guideItem([c.path]);
      item("On the class", functionsOf(c.onClass.functions));
      item("Methods", functionsOf(c.onPrototype.functions));
      item("Accessors", accessorsOf(c.onPrototype.accessors));
      item("Values", valuesOf([...c.onClass.values, ...c.onPrototype.values]));
      out.push("");
    }
  }
  while (out[out.length - 1] === "") out.pop();
  return out.join("\n") + "\n";
})
