// docs/api.md, the reference of everything the host binds, is made again here from a running
// host by docs/api.js and must match: a binding or a guide section that changes fails the run
// until the file is made again. MARROWVALE_WRITE_API=1 writes it instead. docs/marrowvale.d.ts,
// the same forms declared for editors, is made and checked with it.
#include <gtest/gtest.h>
#include <js/CompilationAndEvaluation.h>
#include <js/SourceText.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "docs/forms_of.h"
#include "kit/class_rows.h"
#include "kit/input_handlers.h"
#include "support/game_host.h"
#include "support/game_run.h"
#include "support/standard_globals.h"

namespace {

constexpr const char* kApiGenerator = MV_SOURCE_DIR "/docs/api.js";
constexpr const char* kApiReference = MV_SOURCE_DIR "/docs/api.md";
constexpr const char* kApiDeclarations = MV_SOURCE_DIR "/docs/marrowvale.d.ts";
constexpr const char* kApiGuide = MV_SOURCE_DIR "/docs/scripting.md";

std::vector<std::string> linesOfText(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Where the two texts first differ: the line's number and both forms of it.
std::string firstDifference(const std::string& kept, const std::string& made,
                            const char* file = "docs/api.md") {
  const std::vector<std::string> a = linesOfText(kept), b = linesOfText(made);
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string was = i < a.size() ? a[i] : "<the end of the file>";
    const std::string is = i < b.size() ? b[i] : "<the end of the reference>";
    if (was != is) {
      return "line " + std::to_string(i + 1) + "\n  " + file + " has: " + was +
             "\n  the host makes: " + is;
    }
  }
  return "the end of the last line";
}

size_t columnsOf(const std::string& line) {
  size_t n = 0;
  for (unsigned char c : line) n += (c & 0xC0) != 0x80;
  return n;
}

class ApiReference : public jstest::GameHostTest {
 protected:
  // Run by hand, as the command that writes the file is, the host's store opens in the build
  // tree, never among the player's saves.
  static void SetUpTestSuite() {
    setenv("MARROWVALE_WRITABLE_PATH", MV_BINARY_DIR "/tests/writable/docs/", /*overwrite*/ 0);
  }

  struct Made {
    std::string reference;     // docs/api.md
    std::string declarations;  // docs/marrowvale.d.ts
    std::string remake;        // the command that makes them again
    std::string unsaid;        // functions with a vaguely named number the guide says nothing of
  };

  std::string reference(const std::string& guide) { return made(guide).reference; }

  // What docs/api.js makes of the running host with guide as the guide's text; empty (and a
  // failure) when it throws.
  Made made(const std::string& guide) {
    const std::vector<std::string> engine = jstest::standardGlobalNames(cx());
    if (engine.empty()) ADD_FAILURE() << "the bare global's names were not read";
    JSAutoRealm realm(cx(), global());
    const std::string source = gametest::readFile(kApiGenerator);
    JS::CompileOptions options(cx());
    options.setFileAndLine("docs/api.js", 1);
    JS::SourceText<mozilla::Utf8Unit> text;
    JS::RootedValue generator(cx());
    if (!text.init(cx(), source.data(), source.size(), JS::SourceOwnership::Borrowed) ||
        !JS::Evaluate(cx(), options, text, &generator) || !generator.isObject()) {
      ADD_FAILURE() << "docs/api.js did not give its function: " << pendingMessage();
      return {};
    }
    JS::RootedValueArray<4> args(cx());
    JS::RootedObject formsOf(cx(), docstest::newFormsOf(cx()));
    JS::RootedString guideText(
        cx(), JS_NewStringCopyUTF8N(cx(), JS::UTF8Chars(guide.data(), guide.size())));
    JS::RootedObject names(cx(), JS::NewArrayObject(cx(), engine.size()));
    bool made = guideText && names && formsOf;
    for (size_t i = 0; made && i < engine.size(); ++i) {
      JS::RootedString name(cx(), JS_NewStringCopyZ(cx(), engine[i].c_str()));
      made = name && JS_SetElement(cx(), names, uint32_t(i), name);
    }
    if (!made) {
      ADD_FAILURE() << "the generator's arguments were not made: " << pendingMessage();
      return {};
    }
    args[0].setString(guideText);
    args[1].setObject(*names);
    args[2].setObject(*formsOf);
    if (!jsb::inputHandlersValue(cx(), args[3])) {
      ADD_FAILURE() << "the input handlers' table was not made: " << pendingMessage();
      return {};
    }
    JS::RootedValue result(cx()), reference(cx()), declarations(cx()), remake(cx()),
        unsaid(cx());
    if (!JS::Call(cx(), JS::UndefinedHandleValue, generator, args, &result) || !result.isObject()) {
      ADD_FAILURE() << "docs/api.js threw: " << pendingMessage();
      return {};
    }
    JS::RootedObject texts(cx(), &result.toObject());
    if (!JS_GetProperty(cx(), texts, "reference", &reference) || !reference.isString() ||
        !JS_GetProperty(cx(), texts, "declarations", &declarations) || !declarations.isString() ||
        !JS_GetProperty(cx(), texts, "remake", &remake) || !remake.isString() ||
        !JS_GetProperty(cx(), texts, "unsaid", &unsaid) || !unsaid.isString()) {
      ADD_FAILURE() << "docs/api.js gave no texts: " << pendingMessage();
      return {};
    }
    if (gcStress()) JS_GC(cx());
    return {jstest::toUtf8(cx(), reference), jstest::toUtf8(cx(), declarations),
            jstest::toUtf8(cx(), remake), jstest::toUtf8(cx(), unsaid)};
  }

  // How the reference names the class a class row registered: its section's heading where
  // cc or ccui holds its constructor under its name ("### `cc.Sprite`"), else the line of a
  // parent reached by no name ("- Constructor: `ParticleSystem`, on no object"); "" when the
  // row's class was not made.
  std::string sectionOf(const jsb::ListedClassRow& row) {
    JSAutoRealm realm(cx(), global());
    JS::RootedObject proto(cx(), row.prototype->get());
    JS::RootedValue ctor(cx()), name(cx());
    if (!proto || !JS_GetProperty(cx(), proto, "constructor", &ctor) || !ctor.isObject()) return "";
    JS::RootedObject ctorObject(cx(), &ctor.toObject());
    if (!JS_GetProperty(cx(), ctorObject, "name", &name) || !name.isString()) return "";
    const std::string className = jstest::toUtf8(cx(), name);
    JS::RootedObject g(cx(), global());
    for (const char* ns : {"cc", "ccui"}) {
      JS::RootedValue nsValue(cx()), found(cx());
      if (!JS_GetProperty(cx(), g, ns, &nsValue) || !nsValue.isObject()) continue;
      JS::RootedObject nsObject(cx(), &nsValue.toObject());
      if (JS_GetProperty(cx(), nsObject, className.c_str(), &found) && found == ctor) {
        return "\n### `" + std::string(ns) + "." + className + "`\n\n- Parent: ";
      }
    }
    return "\n- Constructor: `new " + className + "(";
  }
};

// docs/api.md and docs/marrowvale.d.ts, each what the running host makes.
TEST_F(ApiReference, DocsApiMdIsWhatTheRunningHostMakes) {
  const Made texts = made(gametest::readFile(kApiGuide));
  ASSERT_FALSE(texts.reference.empty());
  ASSERT_FALSE(texts.declarations.empty());
  const char* write = std::getenv("MARROWVALE_WRITE_API");
  struct File {
    const char* name;
    const char* path;
    const std::string& text;
  };
  for (const File& f : {File{"docs/api.md", kApiReference, texts.reference},
                        File{"docs/marrowvale.d.ts", kApiDeclarations, texts.declarations}}) {
    const char* name = f.name;
    const char* path = f.path;
    const std::string* text = &f.text;
    if (write && std::strcmp(write, "1") == 0) {
      std::ofstream file(path, std::ios::binary | std::ios::trunc);
      file << *text;
      file.close();
      EXPECT_TRUE(file) << name << " could not be written";
      std::printf("wrote %s\n", path);
      continue;
    }
    const std::string kept = gametest::readFile(path);
    if (kept != *text) {
      ADD_FAILURE() << name << " is out of date at " << firstDifference(kept, *text, name)
                    << "\nMake it again, after a build: " << texts.remake;
    }
  }
}

// A number a function takes (or gives its callback) named only type, state, alignment or t
// says no more than its type: the guide's list of numbers says what it stands for, on the
// function's entry in the declarations, or the engine's declaration names it better
// ("duration").
TEST_F(ApiReference, EveryNumberNamedOnlyForWhatItIsHasTheGuidesNote) {
  const Made texts = made(gametest::readFile(kApiGuide));
  ASSERT_FALSE(texts.declarations.empty());
  EXPECT_EQ(texts.unsaid, "");
  const Made bare = made("");
  EXPECT_NE(bare.unsaid.find("cc.Director#pushMatrix"), std::string::npos)
      << "without the guide, its notes are missing: " << bare.unsaid;
}

TEST_F(ApiReference, NoLineIsWiderThan100Columns) {
  const std::vector<std::string> lines = linesOfText(reference(gametest::readFile(kApiGuide)));
  ASSERT_GT(lines.size(), 1000u);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(columnsOf(lines[i]), 100u) << "line " << i + 1 << ": " << lines[i];
  }
}

// Every class a class row registers, the hand-registered ones and one a later class replaced
// under its name among them (a section of its own, with one constructor line), and the host's
// own XMLHttpRequest, has its section.
TEST_F(ApiReference, EveryRegisteredClassHasItsSection) {
  const std::string made = reference("");
  std::vector<std::string> sections = {"\n### `XMLHttpRequest`\n\n- Parent: "};
  for (const jsb::ListedClassRow* row = jsb::firstListedClassRow(); row; row = row->next) {
    sections.push_back(sectionOf(*row));
    EXPECT_NE(sections.back(), "") << row->name << ": no class was made";
  }
  ASSERT_GT(sections.size(), 300u);
  for (const std::string& section : sections) {
    EXPECT_NE(made.find(section), std::string::npos) << section;
  }
  std::string heading;
  int constructors = 0;
  for (const std::string& line : linesOfText(made + "### the end")) {
    if (line.rfind("### ", 0) == 0) {
      EXPECT_LE(constructors, 1) << heading << ": a constructor line each";
      heading = line;
      constructors = 0;
    }
    constructors += line.rfind("- Constructor: ", 0) == 0 || line.rfind("- No constructor", 0) == 0;
  }
}

// Every function and constructor a script reaches declares the forms it takes: a hand-written
// native declares them where it is defined for script (host/forms.h).
TEST_F(ApiReference, EveryFunctionAndConstructorDeclaresItsForms) {
  const std::vector<std::string> lines = linesOfText(reference(""));
  ASSERT_GT(lines.size(), 1000u);
  std::string heading;
  for (const std::string& line : lines) {
    if (line.rfind("#", 0) == 0) heading = line;
    if (line.find("(forms not declared)") != std::string::npos) ADD_FAILURE() << heading << ": " << line;
  }
}

// The section of the guide a class or object links to, from a small guide.
TEST_F(ApiReference, LinksEachClassAndObjectToTheSectionThatShowsIt) {
  const std::string guide = R"(# A guide

## Contents

1. [Lines with `cc.DrawNode`](#3-lines-with-ccdrawnode)
2. [Waves with `cc.Waves`](#1-text)

## 1. Text

Named here first: cc.Sprite, cc.ScrollView, ccui.Slider, cu.gotoUrl. The long section names
ccui.LoadingBar once, and cc.Waves.

```js
var node = new cc.DrawNode();  // used before its own section, which still wins
log("cc.Sprite, in a string");  // cc.Sprite in a comment
cc.Director.getInstance();
```

```js script/jsb_boot.js
cc.Menu.create = function () { return cc.Menu._create.apply(null, arguments); };
```

```sh
# a shell comment naming cc.Layer, not a heading
```

```js
var layer = new cc.Layer();
```

## 2. Frames: sheets — and more

cc.SpriteFrame and cc.NodeGrid have longer names. ccui.Slider, twice: ccui.Slider.
ccui.LoadingBar once, in a short section.

```js
var sprite = cc.Sprite.create("res/a.png");
var scroll = cc.ScrollView.create();
cu.gotoUrl("https://example.org/");
```

## 3. Lines with `cc.DrawNode`

Nothing more. cc.Menu is named here, and sys.localStorage.

## 4. Labels, and sprites on a sheet

## 5. Scroll, list and page views

## 6. Text fields

```js
var label = cc.Label.create();  // its own section, named after it, wins
var list = ccui.ListView.create();
var text = ccui.Text.create();
```

## Notes

## Notes

```js
cc.Menu._create();
var store = sys.localStorage;
```
)";
  const std::string made = reference(guide);
  struct Case {
    const char* heading;  // of the reference's section
    const char* anchor;   // of the guide's section it links to; "" for none
  };
  const char* frames = "2-frames-sheets--and-more";
  const Case cases[] = {
      {"### `cc.DrawNode`", "3-lines-with-ccdrawnode"},  // its heading, over earlier code
      {"### `cc.Sprite`", frames},         // code, over earlier text, strings and comments
      {"### `cc.ScrollView`", "5-scroll-list-and-page-views"},  // named after it, over code
      {"### `cc.Director`", "1-text"},     // the first code that uses it
      {"### `cc.Layer`", "1-text"},        // a fenced '#' line starts no section
      {"### `cc.Menu`", "notes-1"},        // a named file is no snippet; a repeated heading
      {"### `ccui.Slider`", frames},       // named most
      {"### `ccui.LoadingBar`", frames},   // named as often: the shorter section
      {"### `cc.SpriteFrame`", frames},
      {"### `cc.Waves`", "1-text"},        // a link to a section names nothing where it stands
      {"### `cc.Node`", ""},               // named only as a part of longer names
      {"### `cc.Label`", "4-labels-and-sprites-on-a-sheet"},  // named after it, in a list
      {"### `ccui.ListView`", "5-scroll-list-and-page-views"},  // list views, of three
      {"### `ccui.TextField`", "6-text-fields"},
      {"### `ccui.Text`", "1-text"},       // named after it; text fields are not texts
      {"### `cc.Sprite`", frames},         // sprites on a sheet are a phrase of their own
      {"## `cu`", frames},                 // an object, by its functions
      {"## `sys.localStorage`", "notes-1"},  // a dotted object, by its name
      {"## The global object", ""},
  };
  static const std::regex linked(R"(\(scripting\.md#([^)]*)\))");
  for (const Case& c : cases) {
    const size_t at = made.find(std::string("\n") + c.heading + "\n");
    ASSERT_NE(at, std::string::npos) << c.heading;
    const size_t end = made.find("\n#", at + 1);
    const std::string section = made.substr(at, end - at);
    std::smatch m;
    const std::string anchor = std::regex_search(section, m, linked) ? m[1].str() : "";
    EXPECT_EQ(anchor, c.anchor) << c.heading;
  }
}

}  // namespace
