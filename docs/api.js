// Makes docs/api.md, the reference of everything the host binds, from the live objects of a
// running host and the forms each native declares. tests/docs/api_reference_test.cpp calls the
// function below in a host started with every registrar the game has, before any script of the
// game ran, and fails when docs/api.md differs from what it returns.
//
//   guide           the text of docs/scripting.md: each class and object links to the section
//                   that shows it
//   engineGlobals   the names a bare global of the script engine has: not the host's
//   formsOf         formsOf(fn): the forms native fn takes, as the host declares them (null for
//                   none): {refused, forms: [{result, params: [{type, arity}]}]}
(function apiReference(guide, engineGlobals, formsOf) {
  "use strict";

  const kColumns = 100;
  // The command that makes this file and docs/marrowvale.d.ts again.
  const kRemake = "MARROWVALE_WRITE_API=1 build/tests/test_docs --gtest_filter='ApiReference.*'";

  // Code-unit order: the same on every machine, whatever its locale.
  const byCode = (a, b) => (a < b ? -1 : a > b ? 1 : 0);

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

  // What a heading is about, each as the set of its words: its phrases, cut at a preposition,
  // and each one-word phrase also with the last phrase's head noun ("Scroll, list and page
  // views" is about scroll views, list views and page views). Words are in lower case without a
  // plural "s", as wordsOf gives a class's name.
  const singular = (word) => word.toLowerCase().replace(/s$/, "");
  const wordSet = (words) => words.map(singular).sort().join(" ");
  function topicsOf(title) {
    const text = title.replace(/^\d+\.\s*/, "").replace(/`[^`]*`/g, " ")
        .replace(/\[([^\]]*)\]\([^)]*\)/g, "$1");
    const phrases = text.split(/,|:|\band\b/i).map((phrase) =>
      phrase.split(/\b(?:with|without|from|of|for|in|to|by)\b/i)[0]
          .split(/[^A-Za-z]+/).filter((w) => w && !/^(?:a|an|the|your)$/i.test(w)))
        .filter((words) => words.length);
    const topics = new Set(phrases.map(wordSet));
    const last = phrases[phrases.length - 1];
    if (last && last.length > 1) {
      const head = last[last.length - 1];
      for (const words of phrases.slice(0, -1)) {
        if (words.length === 1) topics.add(wordSet([words[0], head]));
      }
    }
    return topics;
  }
  // A class's name as words: "ListView" gives list and view, "TMXTiledMap" TMX, tiled and map.
  const wordsOf = (name) => wordSet(name.match(/[A-Z]+(?![a-z])|[A-Z]?[a-z]+|\d+/g) || [name]);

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
          title: heading[2], anchor, lines: 0, topics: topicsOf(heading[2]),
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
  // the first named after the class (its heading's words are the class's: "Labels" for
  // cc.Label), else the first whose snippets use one, else the one whose text names them most
  // (the shortest of equals: the one most about them); null where none does.
  function sectionFor(names, className) {
    const count = (place) => (s) => names.reduce((sum, name) => sum + (s[place].get(name) || 0), 0);
    const words = className ? wordsOf(className) : null;
    const first = sections.find((s) => count("inHeading")(s) > 0) ||
        (words && sections.find((s) => s.topics.has(words))) ||
        sections.find((s) => count("inCode")(s) > 0);
    if (first) return first;
    let best = null, most = 0;
    for (const s of sections) {
      const n = count("inText")(s);
      if (n > most || (n === most && n > 0 && s.lines < best.lines)) [best, most] = [s, n];
    }
    return best;
  }

  // What the host put on the global object, and on the objects under it (hostWalk, below).
  const engine = new Set(engineGlobals);
  const {objects, walked, classes, prototypes} = hostWalk((name) => engine.has(name), formsOf);
  for (const o of objects) {
    for (const c of o.classes) c.heading = `\`${c.path}\``;
    for (const c of o.sections) {
      if (!c.path) c.heading = `Parent of ${c.child.heading}`;
    }
  }

  // Forms in script terms. A class is named by its path; a value shape by its name, its fields
  // listed once in their own section.
  const shapes = new Map();  // name -> its type, in the order first met
  function classNameOf(t) {
    const record = t.proto ? prototypes.get(t.proto) : null;
    if (record) return record.path || (record.ctor ? record.ctor.name : "cc.Ref");
    return "cc.Ref";  // an object of any engine class
  }
  function typeText(t) {
    switch (t.kind) {
      case "class": return classNameOf(t);
      case "shape":
        if (!shapes.has(t.name)) shapes.set(t.name, t);
        return t.name;
      case "list": {
        if (t.name) return t.name;
        const element = typeText(t.element);
        const items = t.length ? `[${t.length}]` : "[]";
        return /[ (]/.test(element) ? `(${element})${items}` : `${element}${items}`;
      }
      case "map": return `{[key: ${t.name === "number" ? "number" : "string"}]: ${typeText(t.element)}}`;
      case "function":
        return t.call ? `function(${paramsText(t.call.params)})${resultText(t.call.result)}` : "function";
      case "binary": return t.name;
      case "never": return "null";
      default: return t.kind;
    }
  }
  const paramText = (p) =>
    `${p.arity === "rest" ? "..." : ""}${typeText(p.type)}${p.arity === "optional" ? "?" : ""}`;
  const paramsText = (params) => params.map(paramText).join(", ");
  const resultText = (t) => (t.kind === "undefined" ? "" : ` → ${typeText(t)}`);
  // A form no script value can take (an out-place, raw memory) is left out.
  const takeable = (form) => form.params.every((p) => p.type.kind !== "never");
  const formText = (name, form) => `${name}(${paramsText(form.params)})${resultText(form.result)}`;

  // Headings, in the order they are written, so that repeated anchors number as GitHub's do.
  const anchor = slugger();
  for (const o of objects) {
    o.heading = o.path ? `\`${o.path}\`` : "The global object";
    o.anchor = anchor(o.heading);
    for (const c of o.sections) c.anchor = anchor(c.heading);
  }
  const link = (record) => `[${record.heading}](#${record.anchor})`;

  // Words, each kept whole, on lines within kColumns; lines after the first start with indent.
  function wrap(words, indent, first = "") {
    const lines = [];
    let line = first;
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
  // A function's forms, a line each; one with none declared shows its length.
  function formLines(f) {
    if (!f.forms) return [`\`${f.name}/${f.length}\` (forms not declared)`];
    const forms = f.forms.forms.filter(takeable);
    if (!forms.length) return [`\`${f.name}\`: no form a script can give; it always fails`];
    return forms.map((form) => `\`${formText(f.name, form)}\``);
  }
  // "- Label (n):" and a line per form, continued lines indented to stay in the item.
  function formsItem(label, list) {
    if (!list.length) return;
    out.push(`- ${label} (${list.length}):`);
    for (const f of list) {
      for (const line of formLines(f)) out.push(...wrap(`- ${line}`.split(" "), "    ", "  "));
    }
  }
  const accessorsOf = (list) => list.map((a) =>
    `\`${a.name}\` (${[a.get && "get", a.set && "set"].filter(Boolean).join(", ")})`);
  const valuesOf = (list) => list.map((v) => (v.value !== null && typeof v.value === "object"
    ? `\`${v.name}\` (an object)` : `\`${v.name}\` = \`${String(v.value)}\``));
  function guideItem(names, className) {
    const s = names.length ? sectionFor(names, className) : null;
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

  // The statics of a class that give one of it (create, getInstance, ...).
  const makersOf = (c) => c.onClass.functions.filter((f) => f.forms &&
      f.forms.forms.some((form) => form.result.kind === "class" && form.result.proto === c.proto));
  function constructorItem(c) {
    const shown = c.path || c.ctor.name;
    const forms = formsOf(c.ctor);
    if (!forms) {
      out.push(`- Constructor: \`new ${shown}(…)\` (forms not declared)`);
    } else if (forms.refused) {
      const makers = makersOf(c).map((f) => `\`${shown}.${f.name}\``);
      const how = makers.length
          ? `; ${makers.join(", ")} ${makers.length === 1 ? "gives" : "give"} one`
          : "; a class under it makes one, or the engine gives one";
      out.push(...wrap(`- Constructor: \`new ${shown}()\` is refused${how}`.split(" "), "  "));
    } else {
      const lines = forms.forms.filter(takeable).map((form) => `\`${formText(`new ${shown}`, form)
          .replace(/ → .*$/, "")}\``);
      out.push(...wrap(`- Constructor: ${lines.join(" · ")}`.split(" "), "  "));
    }
  }
  function ancestorsOf(c) {
    const list = [];
    for (let p = c.parent && c.parent.parent; p; p = p.parent) list.push(p);
    return list;
  }

  // The sections of objects and classes first: the value shapes their forms name are listed
  // before them.
  for (const o of objects) {
    out.push(`## ${o.heading}`, "");
    guideItem(mentionsOf(o));
    formsItem("Functions", o.functions);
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
      item("Also inherits from", ancestorsOf(c).map(link));
      if (c.path) guideItem([c.path], c.name);
      if (c.ctor) constructorItem(c);
      formsItem("On the class", c.onClass.functions);
      formsItem("Methods", c.onPrototype.functions);
      item("Accessors", accessorsOf(c.onPrototype.accessors));
      item("Values", valuesOf([...c.onClass.values, ...c.onPrototype.values]));
      out.push("");
    }
  }
  const sectionsText = out.splice(0);

  out.push("# Script API reference", "");
  paragraph("Everything the host binds for a game's scripts, made from the live objects of a " +
            "running host with every registrar the game has, before `script/jsb_boot.js` runs: " +
            "what that file and the game's other scripts add is not here. The guide, " +
            "[scripting.md](scripting.md), shows how they are used; a class or object links to " +
            "the section of it that shows it, where one does.");
  paragraph("Each function is listed with the forms it takes, a line each, in the order it " +
            "tries them: `name(type, …) → result`, made from the C++ types the function " +
            "converts, so they cannot drift from it. `type?` may be left out, and `...type` " +
            "stands for any number of arguments of the type, none too. The types are " +
            "`number`, `string`, `boolean`, `function` (with what the engine calls it with " +
            "and wants back, where it calls it), a class by its name (an object of that class " +
            "or of one under it; `cc.Ref`, which no script makes, stands for an object of any " +
            "class here), a value shape by its name (a plain object of fields, listed " +
            "below), `T[]` (an array of T; `T[n]`, of n), `{[key: string]: T}` (a plain " +
            "object whose own properties are T), `object` (an object the function reads by " +
            "names of its own, or keeps as it is), `ArrayBuffer`, `ArrayBufferView`, " +
            "`Uint8Array` and `Uint32Array` (binary data), `any` (any value) and `null`; " +
            "`→ result` is left out where a function gives nothing back. " +
            "`docs/marrowvale.d.ts` declares the same forms for editors.");
  paragraph("A class lists its parent (its prototype's prototype) and its other ancestors, " +
            "whose sections list the methods it inherits; its constructor's forms, or that " +
            "`new` is refused and which function makes one; the functions on the class " +
            "(`create…`) and its prototype's own methods. A parent that no name reaches (a " +
            "class that a later one replaced under its name) has its section after its first " +
            "child's, as \"Parent of\" that child. Every bound class's prototype also has the " +
            "getter `__nativeObj`, not listed.");
  paragraph("This file is made, not written: `docs/api.js` makes it, and a test of `test_docs` " +
            "fails when it is out of date. After a change to what the host binds or to the " +
            "guide, build and make it again:");
  out.push("```sh", kRemake, "```", "");

  out.push("## Contents", "");
  out.push("- [Value shapes](#value-shapes): " + plural(shapes.size, "shape", "shapes"));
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

  out.push("## Value shapes", "");
  paragraph("Plain objects a function reads by their fields, or gives back new; `field?` may be " +
            "left out.");
  for (const [name, t] of [...shapes].sort(([a], [b]) => byCode(a, b))) {
    const fields = t.fields.map((f) => `${f.name}${f.optional ? "?" : ""}: ${typeText(f.type)}`);
    out.push(...wrap(`- \`${name}\`: \`{${fields.join(", ")}}\``.split(" "), "  "));
  }
  out.push("", ...sectionsText);
  while (out[out.length - 1] === "") out.pop();
  return {reference: out.join("\n") + "\n", declarations: declarations(), remake: kRemake};

  // docs/marrowvale.d.ts: the same forms as TypeScript declarations, for editors. Each class is
  // an interface (its instances) and a constructor interface (its statics, and `new` where a
  // script may construct it), so a class's statics need not fit its parent's. A method a class
  // declares again keeps its ancestors' forms after its own: TypeScript holds an object of a
  // class to be one of its parent's, so it must take every form the parent's takes.
  function declarations() {
    const reserved = new Set(("break case catch class const continue debugger default delete do " +
        "else enum export extends false finally for function if import in instanceof new null " +
        "return super switch this throw true try typeof var void while with yield let static " +
        "implements interface package private protected public await").split(" "));
    const lastPart = (path) => path.slice(path.lastIndexOf(".") + 1);
    const tsNameOf = (record) => record.tsName || "cc.Ref";
    for (const o of objects) {
      for (const c of o.sections) {
        c.tsName = c.path ||
            `${o.path ? `${o.path}.` : ""}ParentOf${lastPart(c.child.path || c.child.ctor.name)}`;
      }
    }
    function tsType(t) {
      switch (t.kind) {
        case "undefined": return "void";
        case "never": return "null";
        case "class": return t.proto && prototypes.has(t.proto) ? tsNameOf(prototypes.get(t.proto))
                                                              : "cc.Ref";
        case "shape": case "binary": return t.name;
        case "list": {
          const element = tsType(t.element);
          return /[ |(]/.test(element) ? `(${element})[]` : `${element}[]`;
        }
        case "map": return `{[key: ${t.name === "number" ? "number" : "string"}]: ${tsType(t.element)}}`;
        case "function":
          return t.call ? `(${tsParams(t.call.params)}) => ${tsType(t.call.result)}`
                        : "(...args: any[]) => any";
        default: return t.kind;  // number, string, boolean, object, any
      }
    }
    // A parameter's name says its type: node, point, n, text, ...
    function nameFor(t) {
      switch (t.kind) {
        case "class": case "shape": {
          const name = lastPart(t.kind === "class" ? tsType(t) : t.name);
          const lower = name.replace(/^[A-Z]+(?=[A-Z][a-z])|^[A-Z]/, (m) => m.toLowerCase());
          return reserved.has(lower) ? `${lower}_` : lower;
        }
        case "number": return "n";
        case "string": return "text";
        case "boolean": return "flag";
        case "function": return "callback";
        case "binary": return "data";
        default: return t.kind === "any" ? "value" : t.kind;
      }
    }
    function tsParams(params) {
      const used = new Map();
      return params.map((p) => {
        const base = nameFor(p.type);
        const times = (used.get(base) || 0) + 1;
        used.set(base, times);
        const name = times > 1 ? `${base}${times}` : base;
        if (p.arity === "rest") return `...${name}: ${tsType({kind: "list", element: p.type})}`;
        return `${name}${p.arity === "optional" ? "?" : ""}: ${tsType(p.type)}`;
      }).join(", ");
    }
    const signature = (form) => `(${tsParams(form.params)}): ${tsType(form.result)}`;
    // A function's signatures; none where no form can be called, any where none was declared.
    const signaturesOf = (f) => (f.forms ? f.forms.forms.filter(takeable).map(signature)
                                        : ["(...args: any[]): any"]);
    // A method's signatures on a class: its own, then its ancestors' it does not repeat.
    const effective = new Map();
    function methodSignatures(c, name) {
      if (!c) return [];
      const key = c.proto;
      if (!effective.has(key)) effective.set(key, new Map());
      const known = effective.get(key);
      if (!known.has(name)) {
        const own = c.onPrototype.functions.find((f) => f.name === name);
        const inherited = methodSignatures(c.parent, name);
        const list = own ? signaturesOf(own) : [];
        for (const sig of own ? inherited : []) if (!list.includes(sig)) list.push(sig);
        known.set(name, own ? list : inherited);
      }
      return known.get(name);
    }
    const valueType = (v) => (["number", "string", "boolean"].includes(typeof v) ? typeof v : "any");
    // A comment for editors, on lines within kColumns.
    function doc(indent, text) {
      const lines = wrap(`/** ${text}`.split(" "), `${indent} * `, indent);
      return lines.length === 1 ? [`${lines[0]} */`] : [...lines, `${indent} */`];
    }

    // The members of a plain object (a namespace, cu, sys.localStorage, ...), as a type literal.
    function objectType(o, indent) {
      const lines = ["{"];
      const inner = `${indent}  `;
      for (const f of o.functions) {
        for (const sig of signaturesOf(f)) lines.push(`${inner}${f.name}${sig};`);
      }
      for (const a of o.accessors) lines.push(`${inner}${a.set ? "" : "readonly "}${a.name}: any;`);
      for (const v of o.values) lines.push(`${inner}readonly ${v.name}: ${valueType(v.value)};`);
      for (const c of o.classes) {
        lines.push(`${inner}${c.name}: ${tsNameOf(classes.get(c.ctor))}Constructor;`);
      }
      for (const m of o.objects) {
        lines.push(`${inner}${m.name}: ${objectType(walked.get(m.object), inner)};`);
      }
      lines.push(`${inner}/** A game's own helpers. */`, `${inner}[name: string]: any;`);
      lines.push(`${indent}}`);
      return lines.join("\n");
    }

    // Interfaces by namespace: the shapes and the classes.
    const spaces = new Map();  // namespace ("" for the global one) -> lines
    const into = (path) => {
      const ns = path.includes(".") ? path.slice(0, path.lastIndexOf(".")) : "";
      if (!spaces.has(ns)) spaces.set(ns, []);
      return spaces.get(ns);
    };
    into("cc.Ref").push(
        ...doc("  ", "An object of any engine class: every class here is one; no script makes a " +
                     "cc.Ref. A game may keep fields of its own on one."),
        "  interface Ref {", "    [field: string]: any;", "  }");
    for (const [name, t] of [...shapes].sort(([a], [b]) => byCode(a, b))) {
      const lines = into(name);
      lines.push(`  interface ${lastPart(name)} {`);
      for (const f of t.fields) lines.push(`    ${f.name}${f.optional ? "?" : ""}: ${tsType(f.type)};`);
      lines.push("  }");
    }
    for (const o of objects) {
      for (const c of o.sections) {
        const lines = into(c.tsName);
        const name = lastPart(c.tsName);
        const engineClass = c.tsName !== "XMLHttpRequest";
        const parent = c.parent ? tsNameOf(c.parent) : engineClass ? "cc.Ref" : null;
        lines.push(...doc("  ", `${c.path || c.heading.replace(/`/g, "")}: docs/api.md#${c.anchor}`));
        lines.push(`  interface ${name}${parent ? ` extends ${parent}` : ""} {`);
        for (const f of c.onPrototype.functions) {
          for (const sig of methodSignatures(c, f.name)) lines.push(`    ${f.name}${sig};`);
        }
        for (const a of c.onPrototype.accessors) {
          lines.push(`    ${a.set ? "" : "readonly "}${a.name}: any;`);
        }
        for (const v of c.onPrototype.values) {
          lines.push(`    readonly ${v.name}: ${valueType(v.value)};`);
        }
        lines.push("  }");
        lines.push(`  interface ${name}Constructor {`);
        const made = c.ctor ? formsOf(c.ctor) : null;
        if (c.ctor && !made) lines.push(`    new (...args: any[]): ${name};`);
        for (const form of made && !made.refused ? made.forms.filter(takeable) : []) {
          lines.push(`    new (${tsParams(form.params)}): ${name};`);
        }
        lines.push(`    readonly prototype: ${name};`);
        for (const f of c.onClass.functions) {
          for (const sig of signaturesOf(f)) lines.push(`    ${f.name}${sig};`);
        }
        for (const v of c.onClass.values) lines.push(`    readonly ${v.name}: ${valueType(v.value)};`);
        lines.push("  }");
      }
    }

    const text = [
      "// The script API of the Marrowvale host, for editors and the TypeScript compiler: every",
      "// function with the forms it takes, in the order it tries them, as docs/api.md lists them.",
      "// Made, not written: docs/api.js makes it with docs/api.md, and a test fails when it is",
      "// out of date. Point an editor at it with a jsconfig.json beside the game's main.js",
      "// (README.md says how).",
      "",
    ];
    const global = spaces.get("") || [];
    spaces.delete("");
    for (const [ns, lines] of [...spaces].sort(([a], [b]) => byCode(a, b))) {
      text.push(`declare namespace ${ns} {`, ...lines, "}", "");
    }
    for (const line of global) text.push(line.replace(/^  /, ""));
    text.push("");
    const top = objects.find((o) => o.path === "");
    for (const f of top.functions) {
      // TypeScript reads require("file") in a script as loading a module; here it runs the
      // file as executeScript does, which an alias of the host's own says.
      if (f.name === "require") continue;
      for (const sig of signaturesOf(f)) text.push(`declare function ${f.name}${sig};`);
    }
    const require = top.functions.find((f) => f.name === "require");
    if (require) {
      text.push("/** require(file) runs the file, as executeScript does; it loads no module. */",
                "declare namespace marrowvale {",
                ...signaturesOf(require).map((sig) => `  function require${sig};`),
                "}", "import require = marrowvale.require;");
    }
    for (const c of top.classes) text.push(`declare var ${c.name}: ${tsNameOf(classes.get(c.ctor))}Constructor;`);
    for (const m of top.objects) text.push(`declare var ${m.name}: ${objectType(walked.get(m.object), "")};`);
    return text.join("\n") + "\n";
  }

  // The host's names, walked once: for the reference, and for tests/docs/every_form_test.cpp,
  // which takes this function by its text and calls every form it finds, so it uses nothing
  // around it and stays the last function here. From the global object (but the names skip
  // leaves out), each object once, under the first name found, with its functions (each with
  // its forms), accessors, values, objects and classes; each class once, with its prototype's
  // own members and its constructor's; a class's parent is its prototype's prototype, and one
  // that no name reaches (a class a later one replaced under its name) is listed after its
  // first child found, in the same object's sections, with that `child`.
  //   {objects: [{path, holder, functions, accessors, values, objects, classes, sections}],
  //    walked: object -> its record, classes: constructor -> its record,
  //    prototypes: prototype -> its class's record {path?, name?, ctor, proto, parent,
  //    child?, onPrototype, onClass}}
  function hostWalk(skip, formsOf) {
    const byCode = (a, b) => (a < b ? -1 : a > b ? 1 : 0);
    const ownNames = (o) => Object.getOwnPropertyNames(o).sort(byCode);
    const isClass = (v) =>
      typeof v === "function" && Object.prototype.hasOwnProperty.call(v, "prototype") &&
      v.prototype !== null && typeof v.prototype === "object";
    const objects = [];  // in the order of their sections
    const walked = new Map();
    const classes = new Map();
    const prototypes = new Map();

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
          found.functions.push({name, length: d.value.length, forms: formsOf(d.value),
                                fn: d.value});
        } else if (nested && d.value !== null && typeof d.value === "object") {
          found.objects.push({name, object: d.value});
        } else {
          found.values.push({name, value: d.value});
        }
      }
      return found;
    }

    function walk(path, holder, skip) {
      const record = {path, holder, ...members(holder, skip, true), sections: []};
      objects.push(record);
      walked.set(holder, record);
      const full = (name) => (path ? `${path}.${name}` : name);
      for (const c of record.classes) {
        c.path = full(c.name);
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
    walk("", globalThis, skip);

    function parentOf(c, ns) {
      const proto = Object.getPrototypeOf(c.proto);
      if (proto === null || proto === Object.prototype) return null;
      if (!prototypes.has(proto)) {
        const d = Object.getOwnPropertyDescriptor(proto, "constructor");
        const ctor = d && isClass(d.value) && d.value.prototype === proto ? d.value : null;
        const unnamed = {proto, ctor, child: c};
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
    return {objects, walked, classes, prototypes};
  }
})
