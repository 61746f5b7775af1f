// Property lists to script values through cc.PlistParser, and the SAX
// parser of the stand-in engine underneath.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SAXParser.h"
#include "core/plist.h"
#include "host/report.h"
#include "natives_fixture.h"

namespace {

using nativestest::Natives;

// ---- the engine's SAX parser -------------------------------------------------

struct Recorder : cocos2d::SAXDelegator {
  // Each event becomes one string: a start tag with its attributes, an end tag, or text in single
  // quotes. An expected walk can then be compared as a plain list.
  std::vector<std::string> events;
  void startElement(void*, const char* name, const char** atts) override {
    std::string e = std::string("<") + name;
    // atts is a flat run of name and value pointers ended by a null, so the step is two. The first
    // test covers an element that is handed no array.
    for (const char** a = atts; a && *a; a += 2) e += std::string(" ") + a[0] + "=" + a[1];
    events.push_back(e + ">");
  }
  void endElement(void*, const char* name) override { events.push_back(std::string("</") + name + ">"); }
  // The text is bounded by len and not by a NUL, so exactly len bytes are copied.
  void textHandler(void*, const char* s, int len) override { events.push_back("'" + std::string(s, len) + "'"); }
};

// The length is separate from the string so that a test can end the document early. The events
// come back even when parse fails, which lets a test see that a failed parse delivered none.
std::vector<std::string> walk(const std::string& xml, size_t length, bool* ok = nullptr) {
  Recorder recorder;
  cocos2d::SAXParser parser;
  EXPECT_TRUE(parser.init("UTF-8"));
  parser.setDelegator(&recorder);
  bool parsed = parser.parse(xml.data(), length);
  if (ok) *ok = parsed;
  return recorder.events;
}
std::vector<std::string> walk(const std::string& xml) { return walk(xml, xml.size()); }

using Events = std::vector<std::string>;

TEST(SAXParser, DeliversEventsInDocumentOrder) {
  // The declaration and the comment leave no events. Entities are decoded within a single text
  // event, and <c/> gives both a start and an end.
  EXPECT_EQ(walk("<?xml version=\"1.0\"?><!-- c --><a x=\"1\" y=\"&amp;\"><b>t &amp; &lt;u&gt;</b>tail<c/></a>"),
            (Events{"<a x=1 y=&>", "<b>", "'t & <u>'", "</b>", "'tail'", "<c>", "</c>", "</a>"}));
  // White space inside text is the document's; CDATA is text.
  EXPECT_EQ(walk("<s>  one\n two </s>"), (Events{"<s>", "'  one\n two '", "</s>"}));
  EXPECT_EQ(walk("<s><![CDATA[<x>]]></s>"), (Events{"<s>", "'<x>'", "</s>"}));
  // Decimal 65 is A and hexadecimal 42 is B; the two references arrive joined as one text.
  EXPECT_EQ(walk("<s>&#65;&#x42;</s>"), (Events{"<s>", "'AB'", "</s>"}));
}

TEST(SAXParser, ReadsNoFurtherThanTheLengthAndDeliversNothingForABrokenDocument) {
  const std::string xml = "<a>x</a><";  // the stray '<' lies past the length
  bool ok = false;
  // The element takes 3 + 1 + 4 = 8 bytes, so a length of 8 stops right after </a>, while 9 takes
  // in the stray '<'.
  EXPECT_EQ(walk(xml, 8, &ok), (Events{"<a>", "'x'", "</a>"}));
  EXPECT_TRUE(ok);
  // The list is empty although <a>x</a> comes before the fault: a delegate is not handed the good
  // part of a broken document.
  EXPECT_EQ(walk(xml, 9, &ok), Events{});
  EXPECT_FALSE(ok);
  EXPECT_EQ(walk("<a><b></a>", 10, &ok), Events{});
  EXPECT_FALSE(ok);
  // A length of zero is a failure, not an empty document that parses.
  EXPECT_EQ(walk(xml, 0, &ok), Events{});
  EXPECT_FALSE(ok);
}

TEST(SAXParser, InitAcceptsUtf8Only) {
  cocos2d::SAXParser parser;
  EXPECT_TRUE(parser.init("UTF-8"));
  EXPECT_TRUE(parser.init("utf8"));
  EXPECT_FALSE(parser.init("ISO-8859-1"));
  // A null name is refused with false, like an unknown encoding.
  EXPECT_FALSE(parser.init(nullptr));
  // Without a delegate the document is only checked.
  EXPECT_TRUE(parser.parse("<a/>", 4));
}

// ---- plist text to JSON and to script values ------------------------------------

const char kExample[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n<dict>\n  <key>name</key>\n  <string>Arial</string>\n"
    "  <key>n</key>\n  <integer>3</integer>\n  <key>list</key>\n"
    "  <array>\n    <true/>\n    <real>1.5</real>\n  </array>\n</dict>\n</plist>\n";

TEST_F(Natives, PlistTextsBecomeScriptValues) {
  JSAutoRealm realm(cx(), global());
  // The document goes in as a script global because its quotes and line feeds would need escaping
  // inside a script literal.
  JS::RootedValue example(cx(), JS::StringValue(JS_NewStringCopyZ(cx(), kExample)));
  expose("example", example);
  // Writing the parsed value back as JSON checks structure and types in one text: the number 3 and
  // the string "3" would print differently.
  evalText("var p = cc.PlistParser.getInstance();"
           "function json(xml) { return JSON.stringify(p.parse(xml)); }");
  expectCases({
      {"json(example)", "{\"name\":\"Arial\",\"n\":3,\"list\":[true,1.5]}"},
      {"Object.keys(p.parse(example)).join()", "name,n,list"},
      {"json('<plist><dict/></plist>')", "{}"},
      {"json('<dict></dict>')", "{}"},
      {"json('<array/>')", "[]"},
      {"json('<array><string></string><string/></array>')", "[\"\",\"\"]"},
      {"json('<array><false/><integer>-2</integer><real>0.25</real></array>')", "[false,-2,0.25]"},
      {"json('<dict><key>a</key><array><integer>1</integer><integer>2</integer></array>"
       "<key>b</key><dict><key>c</key><true/></dict></dict>')",
       "{\"a\":[1,2],\"b\":{\"c\":true}}"},
      // a line feed inside a string stays one
      {"json('<array><string>a\\nb</string></array>')", "[\"a\\nb\"]"},
      {"json('<array><string>&lt;&amp;&gt;&apos;</string></array>')", "[\"<&>'\"]"},
      // texts are escaped: quotes, backslashes and tabs stay what they were,
      // and a string cannot add keys of its own
      {"json('<array><string>a\\\\u0041</string></array>')", "[\"a\\\\u0041\"]"},
      {"json('<array><string>a\"b</string><string>a&quot;b\\tc</string></array>')",
       "[\"a\\\"b\",\"a\\\"b\\tc\"]"},
      {"json('<dict><key>k\"</key><string>a\",\"admin\":\"1</string></dict>')",
       "{\"k\\\"\":\"a\\\",\\\"admin\\\":\\\"1\"}"},
      {"json('<array><integer> 7 </integer><real>-0.5e+2</real></array>')", "[7,-50]"},
      // an element that yields nothing is dropped first in an array
      {"json('<array><date>2020-01-01T00:00:00Z</date><string>x</string></array>')", "[\"x\"]"},
      {"json('<array><data>AAE=</data></array>')", "[]"},
  });
}

TEST_F(Natives, PlistTextThatIsNoJsonGivesUndefinedAndCompletes) {
  const char* broken[] = {
      // after a key, an element that yields nothing leaves the key without a value
      "p.parse('<dict><key>d</key><date>2020</date><key>e</key><string>x</string></dict>')",
      // a number that is no number fails rather than being read as JSON
      "p.parse('<dict><key>a</key><integer>1,\"b\":2</integer></dict>')",
      "p.parse('<array><real>1e</real></array>')",
      // a document that does not parse gives no text at all
      "p.parse('<array><string>a</string>')",
      "p.parse('')",
      "p.parse(5)",
  };
  evalText("var p = cc.PlistParser.getInstance();");
  for (const char* src : broken) {
    // r holds 'not run' until the call returns, so the text "undefined" shows that parse came back
    // and its result was assigned.
    EXPECT_EQ(run((std::string("var r = 'not run'; r = ") + src + "; String(r)").c_str()), "undefined")
        << src;
    // The script gets only undefined, so the log is where the parse error shows.
    EXPECT_NE(std::string(jsb_log_text()).find("js_PlistParser_parse : parse error"), std::string::npos)
        << src;
  }
  // The call completes: a script goes on after it and sees no exception.
  EXPECT_EQ(run("var caught = 'none'; try { p.parse('<dict><key>k</key></dict>'); } "
                "catch (e) { caught = e.message; } caught"),
            "none");
}

TEST_F(Natives, PlistParserObjectAndItsMessages) {
  evalText("var p = cc.PlistParser.getInstance();");
  // getInstance ignores extra arguments, while parse and init insist on exactly one. The argument
  // check of both refuses null with an exception. A number passes it: init(5) returns false, and
  // parse(5), tested above, returns undefined.
  expectCases({
      {"p === cc.PlistParser.getInstance() && p instanceof cc.PlistParser", "true"},
      {"cc.PlistParser.getInstance(1, 2) === p", "true"},
      // `this` plays no part in parse
      {"JSON.stringify(cc.PlistParser.prototype.parse.call(undefined, '<array/>'))", "[]"},
      {"JSON.stringify(p.parse.call({}, '<array><integer>7</integer></array>'))", "[7]"},
      {"p.parse()", "js_PlistParser_parse : wrong number of arguments: 0, was expecting 1"},
      {"p.parse('<a/>', 1)", "js_PlistParser_parse : wrong number of arguments: 2, was expecting 1"},
      {"p.parse(null)", "Error processing arguments"},
      {"p.parse({})", "Error processing arguments"},
      // the generated init
      {"p.init('UTF-8')", "true"},
      {"p.init(5)", "false"},
      {"cc.PlistParser.prototype.init.length", "1"},
      {"p.init()", "js_cocos2dx_SAXParser_init : wrong number of arguments: 0, was expecting 1"},
      {"p.init(null)", "js_cocos2dx_SAXParser_init : Error processing arguments"},
      {"cc.PlistParser.prototype.init.call(cc.PlistParser.prototype, 'UTF-8')",
       "js_cocos2dx_SAXParser_init : Invalid Native Object"},
      {"cc.PlistParser.prototype.init.call(new cc.Node(), 'UTF-8')",
       "js_cocos2dx_SAXParser_init : Invalid Native Object"},
      {"new cc.PlistParser()", "<uncatchable>"},
  });
  // The script object stands for the very parser the plist delegator uses, not for a second one.
  EXPECT_EQ(nativeOf<cocos2d::SAXParser>("p"), __JSPlistDelegator::getInstance()->parser());
}

TEST_F(Natives, PlistParserObjectIsMadeAgainAfterARestart) {
  // This raw pointer belongs to the runtime that is about to go. It only shows that an object
  // existed before the restart, and must not be used or compared afterwards.
  JSObject* before = objectOf("cc.PlistParser.getInstance()");
  ASSERT_NE(before, nullptr);
  ScriptingCore::getInstance()->restartRuntime();
  startHost();
  // The delegator is asked for its parser after the restart, so the new script object has to lead
  // to the one in use now.
  EXPECT_EQ(nativeOf<cocos2d::SAXParser>("cc.PlistParser.getInstance()"),
            __JSPlistDelegator::getInstance()->parser());
  // Asking twice still gives one object in the new runtime.
  EXPECT_EQ(run("cc.PlistParser.getInstance() === cc.PlistParser.getInstance()"), "true");
}

TEST_F(Natives, PlistFileToJson) {
  write("a.plist", "<plist><array><string>x</string><integer>1</integer></array></plist>");
  __JSPlistDelegator* delegator = __JSPlistDelegator::getInstance();
  // These calls bypass the script and return the JSON text itself, so the expected strings must
  // match its spacing too.
  EXPECT_EQ(delegator->fileToJson(root + "/a.plist"), "[\"x\",1]");
  // A missing file gives an empty text, which is not valid JSON and so differs from the "[]" of an
  // empty array.
  EXPECT_EQ(delegator->fileToJson(root + "/missing.plist"), "");
  EXPECT_EQ(delegator->textToJson("<array><integer>2</integer></array>"), "[2]");
}

}  // namespace
