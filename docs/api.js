// Makes docs/api.md, the reference of everything the host binds, from the live objects of a
// running host and the forms each native declares. tests/docs/api_reference_test.cpp calls the
// function below in a host started with every registrar the game has, before any script of the
// game ran, and fails when docs/api.md differs from what it returns.
//
//   guide           the text of docs/scripting.md: each class and object links to the section
//                   that shows it
//   engineGlobals   the names a bare global of the script engine has: not the host's
//   formsOf         formsOf(fn): the forms native fn takes, as the host declares them (null for
//                   none): {refused, forms: [{result, nullable?, undefinable?,
//                   params: [{type, arity, nullable?, name?}]}]}
//   inputHandlers   the handlers the host's input dispatch calls, from its own table
//                   (kit/input_handlers.h): [{listener?: type, registeredBy?, delegate?,
//                   handlers: [{name, form, note?}]}], a listener's class, or for a delegate
//                   the function that takes it and the name its type is given here
//
// It gives {reference, declarations, remake, unsaid}: docs/api.md, docs/marrowvale.d.ts, the
// command that makes them again, and the functions that take a number named only type, state,
// alignment or t with no note from the guide on what it stands for, a space between each.
(function apiReference(guide, engineGlobals, formsOf, inputHandlers) {
  "use strict";

  const kColumns = 100;
  // The command that makes this file and docs/marrowvale.d.ts again.
  const kRemake = "MARROWVALE_WRITE_API=1 build/tests/test_docs --gtest_filter='ApiReference.*'";

  // What the host does that no form declares yet, written here by hand. Each entry is checked
  // against the running host as the files are made, so an entry that names what is not there
  // fails the run.
  //
  // XMLHttpRequest's properties: [type, note]. Its handlers are called with no arguments and
  // no `this`.
  const handlerNote = "Called with no arguments and no this: read the request through a " +
                      "variable of your own.";
  const kRequestProperties = {
    onloadstart: ["(this: void) => void", handlerNote],
    onabort: ["(this: void) => void", handlerNote],
    onerror: ["(this: void) => void", handlerNote],
    onload: ["(this: void) => void", handlerNote],
    onloadend: ["(this: void) => void", handlerNote],
    ontimeout: ["(this: void) => void", handlerNote],
    onreadystatechange: ["(this: void) => void", handlerNote],
    responseType: ["string", "\"text\", \"arraybuffer\" or \"json\" (open makes it \"json\" " +
                   "for a URL that ends in .json); it reads as \"\", and another text changes " +
                   "nothing."],
    withCredentials: ["boolean"],
    timeout: ["number", "In milliseconds; 0, the default, sets none."],
    readyState: ["number", "0 unsent, 1 opened, 2 headers received, 3 loading, 4 done."],
    status: ["number"],
    statusText: ["string"],
    responseText: ["string"],
    responseXML: ["null", "Always null: no document is made."],
    response: ["any", "The text; for \"json\" its value (the text where it does not parse), " +
               "for \"arraybuffer\" an ArrayBuffer, null until the request is done."],
  };
  // Names of other builds of the engine that this host has not and a game does not make itself,
  // each with what the guide gives instead: declared so that a use of one is flagged.
  const kAbsent = [
    ["cc.director", "use cc.Director.getInstance()."],
    ["cc.audioEngine", "use cc.AudioEngine.getInstance()."],
    ["cc.sys", "sys holds localStorage alone; the language is " +
               "cc.Application.getInstance().getCurrentLanguage(), the system __getOS()."],
    ["cc.MenuItemLabel.prototype.getString",
     "its text is its label's: item.getLabel().getString()."],
    ["cc.EventCustom.prototype.getUserData", "data travels as properties of the event's own " +
                                             "script object (event.crop = \"marrow\")."],
    ["cc.EventCustom.prototype.setUserData", "data travels as properties of the event's own " +
                                             "script object (event.crop = \"marrow\")."],
  ];
  // Notes on value shapes the fields alone do not tell.
  const kShapeNotes = {
    "cc.Color4F": "each channel from 0 to 255, as in every colour a script gives or gets (the " +
                  "engine keeps it from 0 to 1)",
  };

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

  // The input handlers, by what has them: a listener class, or the delegate a function takes,
  // whose object argument is then of the delegate's type.
  const listenerHandlers = new Map();  // a listener class's record -> its handlers
  const delegates = [];  // {delegate, handlers, holder, fn}: fn's delegate is of type `delegate`
  for (const kind of inputHandlers) {
    if (kind.listener) {
      const record = kind.listener.proto ? prototypes.get(kind.listener.proto) : null;
      if (!record) throw new Error("docs/api.js: the host calls handlers of a listener class " +
                                   `scripts have not (${kind.listener.engine})`);
      listenerHandlers.set(record, kind.handlers);
      continue;
    }
    const at = kind.registeredBy.lastIndexOf(".");
    const holder = objects.find((o) => o.path === kind.registeredBy.slice(0, at));
    const fn = holder && holder.functions.find((f) => f.name === kind.registeredBy.slice(at + 1));
    const params = fn && fn.forms ? fn.forms.forms.flatMap((form) => form.params) : [];
    if (!params.some((p) => p.type.kind === "object")) {
      throw new Error(`docs/api.js: ${kind.registeredBy} takes no delegate`);
    }
    for (const p of params) {
      if (p.type.kind === "object") p.type = {kind: "delegate", name: kind.delegate};
    }
    delegates.push({delegate: kind.delegate, handlers: kind.handlers, holder, fn});
  }

  // The name of a class no name reaches, the same in both files: "cc.ParentOfParticleSystem".
  const lastPart = (path) => path.slice(path.lastIndexOf(".") + 1);
  for (const o of objects) {
    for (const c of o.sections) {
      c.tsName = c.path ||
          `${o.path ? `${o.path}.` : ""}ParentOf${lastPart(c.child.path || c.child.ctor.name)}`;
    }
  }

  // Forms in script terms. A class is named by its path; a value shape, a list of fixed length
  // with a name of its own (cc.Mat4) and the map the engine gives (cc.ValueMap) by their names,
  // each listed once in its own section. `given` is true where the engine gives the value to
  // script (a result, an argument of a function the engine calls), false where a script gives
  // it.
  const kValueMap = "cc.ValueMap";
  const named = new Map();  // name -> its type, in the order first met
  const note = (name, t) => (named.has(name) ? name : (named.set(name, t), name));
  function classNameOf(t) {
    const record = t.proto ? prototypes.get(t.proto) : null;
    return record ? record.tsName : "cc.Ref";  // cc.Ref: an object of any engine class
  }
  function typeText(t, given) {
    switch (t.kind) {
      case "class": return classNameOf(t);
      case "shape": return note(t.name, t);
      case "list": {
        if (t.name) return note(t.name, t);
        const element = typeText(t.element, given);
        const items = t.length ? `[${t.length}]` : "[]";
        return /[ (]/.test(element) ? `(${element})${items}` : `${element}${items}`;
      }
      case "map": {
        const element = typeText(t.element, given);
        if (given) {
          note(kValueMap, {kind: "map"});
          return t.element.kind === "any" ? kValueMap : `${kValueMap}<${element}>`;
        }
        return `{[key: ${t.name === "number" ? "number" : "string"}]: ${element}}`;
      }
      case "function":
        return t.call ? `function(${paramsText(t.call.params, true)})${resultText(t.call, false)}`
                      : "function";
      case "binary": case "delegate": return t.name;
      case "never": return "null";
      default: return t.kind;
    }
  }
  // "name: type" where the form names the argument, else its type alone.
  function paramText(p, given) {
    const type = `${typeText(p.type, given)}${p.nullable ? " | null" : ""}`;
    const rest = p.arity === "rest" ? "..." : "";
    const optional = p.arity === "optional" ? "?" : "";
    return p.name ? `${rest}${p.name}${optional}: ${type}` : `${rest}${type}${optional}`;
  }
  const paramsText = (params, given) => params.map((p) => paramText(p, given)).join(", ");
  // What may come instead of the result's type: null, undefined.
  const absentText = (form) =>
    `${form.nullable ? " | null" : ""}${form.undefinable ? " | undefined" : ""}`;
  const resultText = (form, given = true) => (form.result.kind === "undefined" ? "" :
      ` → ${typeText(form.result, given)}${absentText(form)}`);
  // A form as a script can call it: an optional tail no script value converts to (an out-place
  // the engine fills) is left out; null where such an argument must be given (raw memory).
  function usable(form) {
    let end = form.params.length;
    while (end > 0 && form.params[end - 1].arity !== "one" &&
           form.params[end - 1].type.kind === "never") {
      end--;
    }
    if (form.params.slice(0, end).some((p) => p.type.kind === "never")) return null;
    return end === form.params.length ? form : {...form, params: form.params.slice(0, end)};
  }
  const usableForms = (list) => list.map(usable).filter(Boolean);
  const formText = (name, form) => `${name}(${paramsText(form.params, false)})${resultText(form)}`;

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
    const forms = usableForms(f.forms.forms);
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
  // An accessor by its name, with its type where this file knows it (typed: kRequestProperties).
  // A handler's type shows as "function".
  const typeOf = (name, typed) =>
    (typed[name] ? `: ${typed[name][0].replace(/^\(.*=>.*$/, "function")}` : "");
  const accessorsOf = (list, typed = {}) => list.map((a) =>
    `\`${a.name}${typeOf(a.name, typed)}\` ` +
    `(${[a.get && "get", a.set && "set"].filter(Boolean).join(", ")})`);
  // "- Label (n):" and a line per handler the host calls, as forms are shown: the engine gives
  // the arguments.
  function handlersItem(label, handlers) {
    out.push(...wrap(`- ${label} (${handlers.length}):`.split(" "), "  "));
    for (const {name, form} of handlers) {
      const line = `- \`${name}(${paramsText(form.params, true)})${resultText(form)}\``;
      out.push(...wrap(line.split(" "), "    ", "  "));
    }
  }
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

  // What a named type of the value shapes' section is.
  function shapeText(name, t) {
    if (t.kind === "map") {
      return "a map, as the engine gives one: an array that carries each key as a property of " +
             "its own, so `map.key` reads one and `Object.keys(map)` lists them, but " +
             "`JSON.stringify(map)` prints only its elements (the keys named by numbers; `[]` " +
             "where there are none) and `Object.assign({}, map)` makes a plain copy; given back " +
             "to a function it is a map again, at every depth";
    }
    const text = t.kind === "list" ? `\`${typeText({...t, name: undefined}, false)}\``
        : `\`{${t.fields.map((f) => `${f.name}${f.optional ? "?" : ""}: ${typeText(f.type, false)}`)
              .join(", ")}}\``;
    return kShapeNotes[name] ? `${text}, ${kShapeNotes[name]}` : text;
  }

  // The statics of a class that give one of it (create, getInstance, ...).
  const makersOf = (c) => c.onClass.functions.filter((f) => f.forms &&
      f.forms.forms.some((form) => form.result.kind === "class" && form.result.proto === c.proto));
  // "- Constructor: …": its forms, or that new is refused and what gives one. A class no name
  // reaches says so, with the name both files give it.
  function constructorItem(c) {
    const shown = c.path || c.ctor.name;
    const forms = formsOf(c.ctor);
    let text;
    if (!forms) {
      text = `\`new ${shown}(…)\` (forms not declared)`;
    } else if (forms.refused) {
      const makers = makersOf(c).map((f) => `\`${c.tsName}.${f.name}\``);
      const how = makers.length
          ? `; ${makers.join(", ")} ${makers.length === 1 ? "gives" : "give"} one`
          : "; a class under it makes one, or the engine gives one";
      text = `\`new ${shown}()\` is refused${how}`;
    } else {
      text = usableForms(forms.forms).map((form) => `\`${formText(`new ${shown}`, form)
          .replace(/ → .*$/, "")}\``).join(" · ");
    }
    if (!c.path) text += `, on no object: \`${c.tsName}\` here and in the declarations`;
    out.push(...wrap(`- Constructor: ${text}`.split(" "), "  "));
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
    for (const d of delegates.filter((d) => d.holder === o)) {
      handlersItem(`\`${d.delegate}\`, the delegate \`${d.fn.name}\` takes: the handlers the ` +
                   "host calls, where it has them", d.handlers);
    }
    item("Accessors", accessorsOf(o.accessors));
    item("Values", valuesOf(o.values));
    item("Objects", o.objects.map((m) => link(walked.get(m.object))));
    item("Classes", o.sections.filter((c) => c.path).map((c) => `[\`${c.name}\`](#${c.anchor})`));
    const aliases = o.classes.filter((c) => classes.get(c.ctor) !== c);
    item("Other names", aliases.map((c) => `\`${c.name}\`: ${link(classes.get(c.ctor))}`));
    out.push("");
    for (const c of o.sections) {
      out.push(`### ${c.heading}`, "");
      out.push(`- Parent: ${c.parent ? link(c.parent) : "none"}`);
      item("Also inherits from", ancestorsOf(c).map(link));
      if (c.path) guideItem([c.path], c.name);
      if (c.ctor) constructorItem(c);
      else out.push(`- No constructor: \`${c.tsName}\` here and in the declarations`);
      formsItem("On the class", c.onClass.functions);
      formsItem("Methods", c.onPrototype.functions);
      if (listenerHandlers.has(c)) {
        handlersItem("Handlers the host calls, where the listener has them",
                     listenerHandlers.get(c));
      }
      item("Accessors", accessorsOf(c.onPrototype.accessors,
                                    c.path === "XMLHttpRequest" ? kRequestProperties : {}));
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
            "tries them: `name(x: type, …) → result`. An argument shows its name where one is " +
            "known (below), its type alone where none is; `x?: type` may be left out, and " +
            "`...x: type` stands for any number of arguments of the type, none too. The types " +
            "are `number`, `string` (an argument of it takes a number too, as its text), " +
            "`boolean`, `function` (with what the engine calls it with and wants back, where it " +
            "calls it), a class by its name (an object of that class or of one under it; " +
            "`cc.Ref`, which no script makes, stands for an object of any class here), a value " +
            "shape by its name (a plain object of fields, listed below), `T[]` (an array of T; " +
            "`T[n]`, of n), `{[key: string]: T}` (a plain object whose own properties are T), " +
            "`cc.ValueMap` (a map the engine gives, below), a delegate's type by its name (an " +
            "object with the handlers listed beside the function that takes it), `object` (an " +
            "object the function reads by names of its own, or keeps as it is), `ArrayBuffer`, " +
            "`ArrayBufferView`, `Uint8Array` and `Uint32Array` (binary data), `any` (any value) " +
            "and `null`; `→ result` is left out where a function gives nothing back, and " +
            "`| null` follows a result, or an argument the engine gives, that may be null. A " +
            "function with \"no form a script can give\" takes a value no script value " +
            "converts to, so every call of it fails. `docs/marrowvale.d.ts` declares the same " +
            "forms for editors, and flags a call of such a function.");
  paragraph("What cannot drift: the forms are made from the same C++ types the functions " +
            "convert, and a hand-written function declares its own once, beside the code that " +
            "reads its arguments; a test calls every form printed here and checks what it " +
            "gives against the printed result (null only where `| null` is printed), and calls " +
            "every function that always fails. The arguments' names of a generated function " +
            "are read from the engine's own declaration of what it calls; a hand-written " +
            "function names its own where it declares its forms. The handlers the host calls " +
            "on a listener or a delegate, with their arguments, come from the table the host's " +
            "input dispatch takes their names from, and a test dispatches every kind of event " +
            "and compares what each handler receives with it. Written by hand, and checked " +
            "only against the names the host has: the types of `XMLHttpRequest`'s properties, " +
            "and, in the declarations, `clone()` and `reverse()` as giving the object's own " +
            "class (in `docs/api.js`); the notes on numbers in the declarations, taken from " +
            "the guide; and the guide itself.");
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
  out.push("- [Value shapes](#value-shapes): " + plural(named.size, "shape", "shapes"));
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
  paragraph("Plain objects a function reads by their fields, or gives back new (`field?` may be " +
            "left out); lists of a fixed length with a name of their own; and the map the " +
            "engine gives.");
  for (const [name, t] of [...named].sort(([a], [b]) => byCode(a, b))) {
    out.push(...wrap(`- \`${name}\`: ${shapeText(name, t)}`.split(" "), "  "));
  }
  out.push("", ...sectionsText);
  while (out[out.length - 1] === "") out.pop();
  const unsaid = [];  // the entries of numbers named only for what they are, without a note
  return {reference: out.join("\n") + "\n", declarations: declarations(), remake: kRemake,
          unsaid: unsaid.join(" ")};

  // docs/marrowvale.d.ts: the same forms as TypeScript declarations, for editors. Each class is
  // an interface (its instances) and a constructor interface (its statics, and `new` where a
  // script may construct it), so a class's statics need not fit its parent's. A method a class
  // declares again keeps those of its ancestors' forms after its own that its own do not cover:
  // TypeScript holds an object of a class to be one of its parent's, so it must take every form
  // the parent's takes, but a form that differs only in a class related to the parent's (a
  // list view's listener for a scroll view's) is the same form to it. A function no form of
  // which a script can give takes a `this` no object is (`never`), so that a call of it is
  // flagged while a game's class may still have a method of the name.
  function declarations() {
    const reserved = new Set(("break case catch class const continue debugger default delete do " +
        "else enum export extends false finally for function if import in instanceof new null " +
        "return super switch this throw true try typeof var void while with yield let static " +
        "implements interface package private protected public await arguments eval").split(" "));
    const tsNameOf = (record) => record.tsName || "cc.Ref";
    const recordOf = (t) => (t.proto && prototypes.has(t.proto) ? prototypes.get(t.proto) : null);
    const byPath = new Map();  // a class's path -> its record
    for (const c of prototypes.values()) if (c.path) byPath.set(c.path, c);
    const classNamed = (path) => {
      if (!byPath.has(path)) throw new Error(`docs/api.js names ${path}, which the host has not`);
      return byPath.get(path);
    };
    const isUnder = (c, ancestor) => {
      for (let p = c; p; p = p.parent) if (p === ancestor) return true;
      return false;
    };

    function tsType(t, given) {
      switch (t.kind) {
        case "undefined": return "void";
        case "never": return "null";
        case "class": { const record = recordOf(t); return record ? tsNameOf(record) : "cc.Ref"; }
        case "shape": case "binary": case "delegate": return t.name;
        case "list": {
          if (t.name) return t.name;
          const element = tsType(t.element, given);
          if (t.length) return `[${Array(t.length).fill(element).join(", ")}]`;
          return /[ |(]/.test(element) ? `(${element})[]` : `${element}[]`;
        }
        case "map": {
          const element = tsType(t.element, given);
          if (given) return t.element.kind === "any" ? kValueMap : `${kValueMap}<${element}>`;
          return `{[key: ${t.name === "number" ? "number" : "string"}]: ${element}}`;
        }
        case "function":
          return t.call ? `(${tsParams(t.call.params, true)}) => ${tsResult(t.call, false)}`
                        : "(...args: any[]) => any";
        default: return t.kind;  // number, string, boolean, object, any
      }
    }
    function tsResult(form, given = true) {
      const type = tsType(form.result, given);
      const absent = absentText(form);
      if (!absent || type === "void") return type;
      return type.includes("=>") ? `(${type})${absent}` : `${type}${absent}`;
    }
    // What a script may give for an argument of type t: a text argument takes a number too.
    const argumentType = (t, given) =>
      (!given && t.kind === "string" ? "string | number" : tsType(t, given));
    // A parameter's name where the engine gives none says its type: node, point, n, text, ...
    function nameFor(t) {
      switch (t.kind) {
        case "class": case "shape": case "never": case "delegate": {
          // What no script class stands for is named after its engine class (a uniform).
          const name = t.kind === "class" ? lastPart(tsType(t))
              : t.kind === "never" ? (t.engine || "none").replace(/^.*::|\W/g, "")
              : lastPart(t.name);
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
    // A function that takes any number of items, the first ones one by one ((item, ...items)),
    // is declared with the items as its rest alone: TypeScript takes a spread of a list
    // (f(...items)) only where a rest stands for every item. A call with none then passes too.
    function spreadable(params) {
      const rest = params[params.length - 1];
      if (!rest || rest.arity !== "rest") return params;
      let first = params.length - 1;
      while (first > 0 && params[first - 1].arity === "one" && !params[first - 1].nullable &&
             tsType(params[first - 1].type) === tsType(rest.type)) {
        first--;
      }
      return [...params.slice(0, first), rest];
    }
    function tsParams(params, given) {
      const used = new Map();
      return (given ? params : spreadable(params)).map((p) => {
        const base = p.name ? (reserved.has(p.name) ? `${p.name}_` : p.name) : nameFor(p.type);
        const times = (used.get(base) || 0) + 1;
        used.set(base, times);
        const name = times > 1 ? `${base}${times}` : base;
        const type = `${argumentType(p.type, given)}${p.nullable ? " | null" : ""}`;
        if (p.arity === "rest") return `...${name}: ${/[ |(]/.test(type) ? `(${type})` : type}[]`;
        return `${name}${p.arity === "optional" ? "?" : ""}: ${type}`;
      }).join(", ");
    }
    // The engine makes each class's copy and reverse an object of that class (a fade's reverse
    // of its parent's), but binds only the first class's: where such a method gives its own
    // class, it gives the object's.
    const kOwnClassResults = new Set(["clone", "reverse"]);
    const signature = (form, result = tsResult(form)) =>
      ({form, text: `(${tsParams(form.params, false)}): ${result}`});
    // A function's declaration: its signatures, {fails} where no form can be called, any where
    // none was declared. owner: the class whose prototype has it.
    function declOf(f, owner) {
      if (!f.forms) return {sigs: [{form: null, text: "(...args: any[]): any"}]};
      const forms = usableForms(f.forms.forms);
      const ownClass = (form) =>
        owner && kOwnClassResults.has(f.name) && recordOf(form.result) === owner;
      const result = (form) =>
        (ownClass(form) ? tsResult(form).replace(/^[\w.]+/, "this") : tsResult(form));
      return forms.length ? {sigs: forms.map((form) => signature(form, result(form)))}
                          : {fails: true};
    }

    // Whether TypeScript takes two forms for one where a method of a class replaces its
    // parent's: the same arguments but for classes one of which is under the other (methods'
    // arguments are compared both ways), and a result the parent's takes.
    function related(a, b) {
      const ra = recordOf(a), rb = recordOf(b);
      return ra && rb ? isUnder(ra, rb) || isUnder(rb, ra) : tsType(a) === tsType(b);
    }
    function sameType(a, b) {
      if (a.kind !== b.kind) return false;
      if (a.kind === "class") return related(a, b);
      if (a.kind === "function" && a.call && b.call) return sameParams(a.call, b.call);
      if (a.kind === "list" && !a.name && !b.name) {
        return a.length === b.length && sameType(a.element, b.element);
      }
      return tsType(a, false) === tsType(b, false);
    }
    const sameParams = (a, b) => a.params.length === b.params.length && a.params.every((p, i) =>
      p.arity === b.params[i].arity && sameType(p.type, b.params[i].type));
    function covers(own, inherited) {
      if (!own || !inherited || !sameParams(own, inherited)) return false;
      const [r, s] = [own.result, inherited.result];
      if (s.kind === "undefined" || s.kind === "any") return true;
      if (r.kind === "class" && s.kind === "class") {
        const [rr, rs] = [recordOf(r), recordOf(s)];
        return !rs || (rr && isUnder(rr, rs));
      }
      return tsType(r) === tsType(s);
    }
    // A method's declaration on a class: its own, then its ancestors' signatures its own do not
    // cover; null where neither declares it.
    const effective = new Map();
    function methodDecl(c, name) {
      if (!c) return null;
      if (!effective.has(c)) effective.set(c, new Map());
      const known = effective.get(c);
      if (!known.has(name)) {
        const own = c.onPrototype.functions.find((f) => f.name === name);
        const inherited = methodDecl(c.parent, name);
        let decl = inherited;
        if (own) {
          decl = declOf(own, c);
          for (const s of decl.sigs && inherited && inherited.sigs || []) {
            const covered = decl.sigs.some((o) => o.text === s.text || covers(o.form, s.form));
            if (!covered) decl.sigs.push(s);
          }
        }
        known.set(name, decl);
      }
      return known.get(name);
    }

    const valueType = (v) => (["number", "string", "boolean"].includes(typeof v) ? typeof v : "any");
    // A comment for editors, on lines within kColumns.
    function doc(indent, text) {
      const lines = wrap(`/** ${text}`.split(" "), `${indent} * `, indent);
      return lines.length === 1 ? [`${lines[0]} */`] : [...lines, `${indent} */`];
    }
    const kFails = "Always fails on this host: no script value converts to what it takes " +
                   "(docs/api.md: \"no form a script can give\").";
    const kNoCall = "(this: never, ...args: any[]): any";
    // A listener's or delegate's handlers, each one a game may leave out.
    const handlerLines = (handlers) => handlers.flatMap(({name, form, note}) =>
      [...(note ? doc("    ", note) : []),
       `    ${name}?(${tsParams(form.params, true)}): ${tsResult(form)};`]);
    function memberLines(indent, name, decl, text) {
      const lines = text ? doc(indent, text) : [];
      if (decl.fails) return [...lines, ...doc(indent, kFails), `${indent}${name}${kNoCall};`];
      return [...lines, ...decl.sigs.map((s) => `${indent}${name}${s.text};`)];
    }

    // The guide's notes on the numbers a function takes or gives: each list item that names a
    // class's function in code and says what its numbers stand for ("`ccui.CheckBox`'s
    // `addEventListener`: 0 selected, 1 unselected."), on the class that declares the function
    // ("ccui.CheckBox#addEventListener", "cc.LabelBMFont.create" for a function on the class,
    // "#new" for a constructor). An item that names no class names the one class whose
    // prototype has the function. A name in code that is no function of the classes an item
    // names is an argument's: the note is on each of their functions that takes a number so
    // named ("`cc.ControlButton`'s functions …ForState, their `state`: 1 normal, …").
    const numbers = new Map();
    // A class's own functions with forms, each by its key in numbers.
    const functionsOf = (c) => [
      ...c.onPrototype.functions.map((f) => [`${c.path}#${f.name}`, f]),
      ...c.onClass.functions.map((f) => [`${c.path}.${f.name}`, f]),
      ...(c.ctor && formsOf(c.ctor) ? [[`${c.path}#new`, {name: "new", forms: formsOf(c.ctor)}]]
                                    : []),
    ].filter(([, f]) => f.forms);
    {
      const slug = slugger();
      const items = [];
      let fence = false, anchorOf = "", current = null;
      for (const line of guide.split("\n")) {
        if (line.startsWith("```")) [fence, current] = [!fence, null];
        if (fence || line.startsWith("```")) continue;
        const heading = /^(#{1,6})[ \t]+(.*?)[ \t#]*$/.exec(line);
        if (heading) {
          [anchorOf, current] = [slug(heading[2]), null];
        } else if (line.startsWith("- ")) {
          current = {text: line.slice(2), anchor: anchorOf};
          items.push(current);
        } else if (current && line.startsWith("  ")) {
          current.text += ` ${line.trim()}`;
        } else {
          current = null;
        }
      }
      const own = (c, name) => c.onPrototype.functions.some((f) => f.name === name);
      for (const {text, anchor} of items) {
        const m = /^(.*?): -?\d/.exec(text);
        if (!m) continue;
        const coded = [...m[1].matchAll(/`([^`]*)`/g)].map((x) => x[1]);
        const said = `${text.replace(/`/g, "")} (docs/scripting.md#${anchor})`;
        const add = (key) => { if (!numbers.has(key)) numbers.set(key, said); };
        for (const code of coded) {
          const made = /^new ([\w.]+)\(/.exec(code);
          if (made && byPath.has(made[1])) add(`${made[1]}#new`);
        }
        const named = coded.filter((code) => byPath.has(code)).map((code) => byPath.get(code));
        for (const [, name] of coded.map((code) => /^([a-z_]\w*)(?:\(.*\))?$/.exec(code) || [])) {
          if (!name) continue;
          const owners = [...byPath.values()].filter((c) => own(c, name));
          let found = false;
          for (const c of named.length ? named : owners.length === 1 ? owners : []) {
            let at = c;
            while (at && !own(at, name)) at = at.parent;
            if (at) add(`${at.path}#${name}`);
            if (c.onClass.functions.some((f) => f.name === name)) add(`${c.path}.${name}`);
            found = found || Boolean(at) || c.onClass.functions.some((f) => f.name === name);
          }
          if (found) continue;
          for (const c of named) {
            for (const [key, f] of functionsOf(c)) {
              if ((f.forms.forms || []).some((form) => form.params.some((p) =>
                p.name === name && p.type.kind === "number"))) {
                add(key);
              }
            }
          }
        }
      }
    }

    // A number named only for what it is says no more than its type: each such argument, of a
    // function or of the callback it takes, is to have its entry's note from the guide (its
    // constants or its unit), or a name in the engine's declaration that says more. The entries
    // without are listed for the test.
    const kVague = new Set(["type", "state", "alignment", "t"]);
    const vague = (p) => (p.type.kind === "number" && kVague.has(p.name)) ||
        (p.type.kind === "function" && p.type.call && p.type.call.params.some(vague));
    for (const c of byPath.values()) {
      for (const [key, f] of functionsOf(c)) {
        if (!numbers.has(key) && (f.forms.forms || []).some((form) => form.params.some(vague))) {
          unsaid.push(key);
        }
      }
    }

    // The names of other builds, by the object or class that has them not: {name, text}.
    const absent = new Map();
    for (const [path, instead] of kAbsent) {
      const [holder, name] = [path.slice(0, path.lastIndexOf(".")), lastPart(path)];
      const onPrototype = holder.endsWith(".prototype");
      const key = onPrototype ? holder.slice(0, -".prototype".length) : holder;
      const there = onPrototype
          ? name in classNamed(key).proto ||
            [...byPath.values()].some((c) => isUnder(c, byPath.get(key)) &&
                                             c.onPrototype.functions.some((f) => f.name === name))
          : objects.some((o) => o.path === key && [...o.functions, ...o.accessors, ...o.values,
              ...o.objects, ...o.classes].some((m) => m.name === name));
      if (there) throw new Error(`docs/api.js: ${path} is listed as absent, but the host has it`);
      if (!absent.has(key)) absent.set(key, []);
      absent.get(key).push({name, text: `Not on this host (a name of other builds of the ` +
                                          `engine): ${instead}`});
    }
    // A function of other builds is declared as one no call reaches, a value as `never`.
    const absentLines = (key, indent, functions) => (absent.get(key) || []).flatMap(
      ({name, text}) =>
        [...doc(indent, text), `${indent}${name}${functions ? kNoCall : ": never"};`]);

    // The type of a plain object (a namespace, cu, sys.localStorage, ...): a global interface
    // named after its path (cc: CcObject, sys.localStorage: SysLocalStorageObject), so that a
    // game's own declaration file can add its helpers to it.
    const interfaceOf = (o) => `${o.path.split(".")
        .map((part) => part.replace(/[^A-Za-z0-9]/g, ""))
        .map((part) => part[0].toUpperCase() + part.slice(1)).join("")}Object`;
    function objectInterface(o) {
      const lines = [...doc("", `${o.path}: docs/api.md#${o.anchor}`),
                     `interface ${interfaceOf(o)} {`];
      const inner = "  ";
      for (const f of o.functions) lines.push(...memberLines(inner, f.name, declOf(f)));
      for (const a of o.accessors) lines.push(`${inner}${a.set ? "" : "readonly "}${a.name}: any;`);
      for (const v of o.values) lines.push(`${inner}readonly ${v.name}: ${valueType(v.value)};`);
      for (const c of o.classes) {
        lines.push(`${inner}${c.name}: ${tsNameOf(classes.get(c.ctor))}Constructor;`);
      }
      for (const m of o.objects) {
        lines.push(`${inner}${m.name}: ${interfaceOf(walked.get(m.object))};`);
      }
      lines.push(...absentLines(o.path, inner));
      lines.push(...doc(inner, "A game's own helpers: a name not declared here reads as one. A " +
                               `declaration file of the game's may declare them in interface ` +
                               `${interfaceOf(o)}.`),
                 `${inner}[name: string]: any;`, "}");
      return lines;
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
    for (const [name, t] of [...named].sort(([a], [b]) => byCode(a, b))) {
      const lines = into(name);
      if (t.kind === "map") {
        // Declared as the keyed object a game reads: an array's methods are no keys of it (a
        // saved key named "entries" reads as the value saved).
        lines.push(...doc("  ", `${shapeText(name, t).replace(/^a/, "A")}. Declared as the ` +
                                "object of its keys a game reads."),
                   `  type ${lastPart(name)}<T = any> = {[key: string]: T};`);
      } else if (t.kind === "list") {
        const items = tsType({...t, name: undefined}, true).split(" ");
        const said = `${shapeText(name, t).replace(/`/g, "")}, a list of exactly ${t.length}.`;
        lines.push(...doc("  ", said),
                   ...wrap(items, "    ", `  type ${lastPart(name)} =`).map((l, i, all) =>
                     (i + 1 === all.length ? `${l};` : l)));
      } else {
        if (kShapeNotes[name]) lines.push(...doc("  ", `${name}: ${kShapeNotes[name]}.`));
        lines.push(`  interface ${lastPart(name)} {`);
        for (const f of t.fields) lines.push(`    ${f.name}${f.optional ? "?" : ""}: ${tsType(f.type)};`);
        lines.push("  }");
      }
    }
    const request = prototypes.get(globalThis.XMLHttpRequest && XMLHttpRequest.prototype);
    if (request) {
      const names = request.onPrototype.accessors.map((a) => a.name).sort(byCode);
      if (names.join() !== Object.keys(kRequestProperties).sort(byCode).join()) {
        throw new Error(`docs/api.js types XMLHttpRequest's properties ` +
                        `${Object.keys(kRequestProperties)}; the host has ${names}`);
      }
    }
    for (const o of objects) {
      for (const c of o.sections) {
        const lines = into(c.tsName);
        const name = lastPart(c.tsName);
        const engineClass = c !== request;
        const parent = c.parent ? tsNameOf(c.parent) : engineClass ? "cc.Ref" : null;
        lines.push(...doc("  ", `${c.path || c.heading.replace(/`/g, "")}: docs/api.md#${c.anchor}`));
        lines.push(`  interface ${name}${parent ? ` extends ${parent}` : ""} {`);
        for (const f of c.onPrototype.functions) {
          lines.push(...memberLines("    ", f.name, methodDecl(c, f.name),
                                    numbers.get(`${c.path}#${f.name}`)));
        }
        lines.push(...handlerLines(listenerHandlers.get(c) || []));
        for (const a of c.onPrototype.accessors) {
          const [type, text] = c === request ? kRequestProperties[a.name] : ["any"];
          if (text) lines.push(...doc("    ", text));
          lines.push(`    ${a.set ? "" : "readonly "}${a.name}: ${type};`);
        }
        for (const v of c.onPrototype.values) {
          lines.push(`    readonly ${v.name}: ${valueType(v.value)};`);
        }
        lines.push(...absentLines(c.path, "    ", true));
        lines.push("  }");
        lines.push(`  interface ${name}Constructor {`);
        const made = c.ctor ? formsOf(c.ctor) : null;
        if (numbers.has(`${c.path}#new`)) lines.push(...doc("    ", numbers.get(`${c.path}#new`)));
        if (c.ctor && !made) lines.push(`    new (...args: any[]): ${name};`);
        for (const form of made && !made.refused ? usableForms(made.forms) : []) {
          lines.push(`    new (${tsParams(form.params, false)}): ${name};`);
        }
        lines.push(`    readonly prototype: ${name};`);
        for (const f of c.onClass.functions) {
          lines.push(...memberLines("    ", f.name, declOf(f), numbers.get(`${c.path}.${f.name}`)));
        }
        for (const v of c.onClass.values) lines.push(`    readonly ${v.name}: ${valueType(v.value)};`);
        lines.push(...doc("    ", "A game's own helpers on the class, as on cc (the guide's boot " +
                                   "file gives cc.Menu its create): a name not declared here " +
                                   "reads as one."),
                   "    [helper: string]: any;");
        lines.push("  }");
      }
    }
    for (const d of delegates) {
      const lines = into(d.delegate);
      lines.push(...doc("  ", `What ${d.holder.path}.${d.fn.name} takes: an object with the ` +
                              "handlers the host calls, where it has them."),
                 `  interface ${lastPart(d.delegate)} {`, ...handlerLines(d.handlers), "  }");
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
    for (const o of objects) if (o.path) text.push(...objectInterface(o));
    text.push("");
    const top = objects.find((o) => o.path === "");
    for (const f of top.functions) {
      // TypeScript reads require("file") in a script as loading a module; here it runs the
      // file as executeScript does, which an alias of the host's own says.
      if (f.name === "require") continue;
      const decl = declOf(f);
      if (decl.fails) text.push(...doc("", kFails), `declare function ${f.name}${kNoCall};`);
      for (const s of decl.sigs || []) text.push(`declare function ${f.name}${s.text};`);
    }
    const require = top.functions.find((f) => f.name === "require");
    if (require) {
      text.push("/** require(file) runs the file, as executeScript does; it loads no module. */",
                "declare namespace marrowvale {",
                ...(declOf(require).sigs || []).map((s) => `  function require${s.text};`),
                "}", "import require = marrowvale.require;");
    }
    for (const c of top.classes) text.push(`declare var ${c.name}: ${tsNameOf(classes.get(c.ctor))}Constructor;`);
    for (const m of top.objects) {
      text.push(`declare var ${m.name}: ${interfaceOf(walked.get(m.object))};`);
    }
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
