// The script class XMLHttpRequest without a transfer: construction, the
// properties and their setters, misuse, open's rules, header checks, the
// status-line parse, and what a destroyed native leaves its script object.
#include <gtest/gtest.h>

#include <string>

#include "Node.h"
#include "network/HttpRequest.h"
#include "network_fixture.h"

namespace {

using cocos2d::network::HttpRequest;
using nettest::XhrTest;

// The rows share one global scope and build on each other: the second declares a and b, and the
// third reads them. A new object reads its timeout as the string "0", while status is the number
// 0. In the last row a throwing _ctor is planted on the prototype, so getting readyState back
// proves that construction does not call it. The row deletes it again, since the prototype is
// shared with later objects.
TEST_F(XhrTest, ConstructedWithOrWithoutNewInItsFirstState) {
  expectCases({
      {"typeof XMLHttpRequest + XMLHttpRequest.length", "function0"},
      {"var a = new XMLHttpRequest(), b = XMLHttpRequest();"
       "JSON.stringify([a.readyState, a.status, a.statusText, a.timeout, a.withCredentials,"
       " a.responseType, a.responseText, a.response, a.responseXML, a.onloadstart, a.onabort,"
       " a.onerror, a.onload, a.onloadend, a.ontimeout, a.onreadystatechange])",
       "[0,0,\"\",\"0\",true,\"\",\"\",\"\",null,null,null,null,null,null,null,null]"},
      {"[b instanceof XMLHttpRequest, a !== b, '__nativeObj' in a,"
       " Object.getPrototypeOf(XMLHttpRequest.prototype) === Object.prototype].join()",
       "true,true,false,true"},
      {"XMLHttpRequest.prototype._ctor = function () { throw new Error('called'); };"
       "var r = new XMLHttpRequest().readyState; delete XMLHttpRequest.prototype._ctor; r",
       "0"},
  });
}

// Object.keys gives names in the order they were defined, so the first row fixes the order of the
// tables as well as their content. In the joined rows an undefined part prints as nothing:
// "function,,true,false" means that status has a getter and no setter, is enumerable and cannot be
// configured. The later rows reuse d from the second.
TEST_F(XhrTest, PrototypeTablesHaveTheirAttributes) {
  expectCases({
      {"Object.keys(XMLHttpRequest.prototype).join()",
       "onloadstart,onabort,onerror,onload,onloadend,ontimeout,onreadystatechange,responseType,"
       "withCredentials,timeout,readyState,status,statusText,responseText,responseXML,response,"
       "open,abort,send,setRequestHeader,getAllResponseHeaders,getResponseHeader,"
       "overrideMimeType"},
      {"var d = Object.getOwnPropertyDescriptor(XMLHttpRequest.prototype, 'status');"
       "[typeof d.get, d.set, d.enumerable, d.configurable].join()",
       "function,,true,false"},
      {"d = Object.getOwnPropertyDescriptor(XMLHttpRequest.prototype, 'onload');"
       "[typeof d.get, typeof d.set].join()",
       "function,function"},
      {"d = Object.getOwnPropertyDescriptor(XMLHttpRequest.prototype, 'send');"
       "[d.value.length, d.enumerable, d.writable, d.configurable].join()",
       "0,true,true,false"},
  });
}

// The receivers are of three kinds: the prototype itself, a primitive such as 5 or 's', and a
// plain object. None has a native behind it, and each gets an error that names the sort of use
// (call, getter or setter) and the member, not a crash or a silent undefined.
TEST_F(XhrTest, CallsWithoutANativeReportTheirMisuse) {
  expectCases({
      {"XMLHttpRequest.prototype.send()", "Invalid object call for function send"},
      {"XMLHttpRequest.prototype.open.call(5, 'GET', 'x')",
       "Invalid object call for function open"},
      {"XMLHttpRequest.prototype.abort.call({})", "Invalid object call for function abort"},
      {"XMLHttpRequest.prototype.status", "Invalid getter call for property status"},
      {"Object.getOwnPropertyDescriptor(XMLHttpRequest.prototype, 'response').get.call({})",
       "Invalid getter call for property response"},
      {"XMLHttpRequest.prototype.timeout = 1", "Invalid setter call for property timeout"},
      {"Object.getOwnPropertyDescriptor(XMLHttpRequest.prototype, 'onload').set.call('s', null)",
       "Invalid setter call for property onload"},
  });

  // A native that is gone leaves its object without one.
  evalText("var gone = new XMLHttpRequest(); gone.onload = function () {};");
  // Only onload was set, so there is one root under this name before the pool is drained.
  EXPECT_EQ(roots("_onloadCallback"), 1u);
  // The script variable gone still holds the object here, which shows that a reachable script
  // object does not keep its native alive.
  drainPool();
  EXPECT_EQ(roots("_onloadCallback"), 0u) << "its handler roots went with it";
  // The root under the class's own name must go too, or the script object would stay pinned after
  // its native had died.
  EXPECT_EQ(roots("XMLHttpRequest"), 0u);
  // The same messages as for a receiver that never had a native: the binding has to notice that
  // the link was cut before it touches the request. A setter given null is refused as well,
  // although it would store nothing.
  expectCases({
      {"gone.open('GET', 'x')", "Invalid object call for function open"},
      {"gone.status", "Invalid getter call for property status"},
      {"gone.onload = null", "Invalid setter call for property onload"},
      {"__isObjectValid(gone)", "false"},
  });
}

// An object bound anew (as a "ctor" called on it binds it) no longer reaches
// its request, which goes with the frame's pool.
TEST_F(XhrTest, AnObjectBoundAnewReachesNoRequest) {
  // The variable keeps the script object alive throughout, so each later failure comes from the
  // changed binding and not from a collected object.
  evalText("var taken = new XMLHttpRequest();");
  cocos2d::Node* node = make<cocos2d::Node>();
  // This puts a node behind the object while the request still exists. From here a getter that
  // took the native for a request without checking would read a node's memory.
  ASSERT_NE(jsb_bind_and_root_proxy(node, objectOf("taken"), "Node"), nullptr);
  // Checked before the pool is drained, so the refusal cannot be explained by the request having
  // died.
  EXPECT_EQ(evalError("taken.readyState"), "Invalid getter call for property readyState");
  // The request is destroyed now, after its object has passed to the node. Its clean-up must not
  // make the object usable as a request again, which the next two rows check.
  drainPool();
  expectCases({
      {"taken.open('GET', 'x')", "Invalid object call for function open"},
      {"taken.timeout = 5", "Invalid setter call for property timeout"},
  });
  jsb_forget_native(node);  // before the test lets go of it
}

// The rows run in order on one object, so each starts from the state the row before left. For
// onload, null keeps the handler already set, while undefined or a value that is no object clears
// it. A timeout is kept as a whole number and read as a string: 1500.7 becomes "1500" and 'abc'
// becomes "0".
TEST_F(XhrTest, PropertySettersKeepTheirRules) {
  evalText("var x = new XMLHttpRequest(); var f = function () {}, g = function () {};");
  expectCases({
      {"x.responseType = 'arraybuffer'; x.responseType", ""},
      {"x.responseType = 5", "Invalid response type"},
      {"x.onload = f; x.onload = null; x.onload === f", "true"},
      {"x.onload = g; x.onload === g", "true"},
      {"x.onload = 7; x.onload", "null"},
      {"x.onload = f; x.onload = undefined; x.onload", "null"},
      {"x.timeout = 5000; typeof x.timeout + ' ' + x.timeout", "string 5000"},
      {"x.timeout = 1500.7; x.timeout", "1500"},
      {"x.timeout = -1; x.timeout", "-1"},
      {"x.timeout = 'abc'; x.timeout", "0"},
      {"x.overrideMimeType('text/plain', 1, 2); x.readyState", "0"},
  });
  // Order matters in this table, because null does not change the flag. It therefore appears twice
  // with different results: "false" after the flag was set to false, and "true" after 0.5 had set
  // it. Moving or removing a row changes what a following null row must expect.
  struct Flag {
    const char* value;
    const char* expected;
  } flags[] = {{"false", "false"}, {"null", "false"}, {"1", "true"},     {"0", "false"},
               {"''", "true"},     {"undefined", "false"}, {"({})", "true"}, {"NaN", "false"},
               {"0.5", "true"},    {"null", "true"}};
  for (const Flag& f : flags) {
    std::string src = "x.withCredentials = " + std::string(f.value) + "; x.withCredentials";
    EXPECT_EQ(evalText(src.c_str()), f.expected) << f.value << " (null leaves the flag)";
  }

  // A handler is rooted once, however often it is set, while it holds an object.
  evalText("track(x); track(x);");
  // track has set every handler twice by now. A setter that added a root without letting go of the
  // earlier one would show 2 here, and the extra root would outlive the object.
  for (const char* name : nettest::kHandlerRoots) EXPECT_EQ(roots(name), 1u) << name;
  // Two ways to clear a handler: undefined, and a value that is not an object. Both must drop the
  // root, and the handlers not named here must keep theirs, as the check of _onerrorCallback
  // shows.
  evalText("x.onreadystatechange = undefined; x.onload = 'text';");
  EXPECT_EQ(roots("_onreadystateCallback"), 0u);
  EXPECT_EQ(roots("_onloadCallback"), 0u);
  EXPECT_EQ(roots("_onerrorCallback"), 1u);
}

TEST_F(XhrTest, OpenSetsMethodTypeAndJsonRule) {
  evalText("var x = new XMLHttpRequest();");
  // A bare pointer that does not keep the request alive. It stays good because nothing in this
  // test drains the pool or runs a frame.
  auto* x = nativeOf<MinXmlHttpRequest>("x");
  ASSERT_NE(x, nullptr);
  // open needs at least the method and the URL. A refused call must leave the object as it was, so
  // the state is still 0 afterwards.
  EXPECT_EQ(run("x.open('GET')"), "invalid call: MinXmlHttpRequest::open");
  EXPECT_EQ(x->readyState(), 0);

  // A method is recognised in all lower or all upper case only, so "Get" maps to UNKNOWN just as
  // "HEAD" does. The text itself is kept as the script wrote it, whatever type it maps to, which
  // is why method() is compared with the unchanged text.
  struct Method {
    const char* text;
    HttpRequest::Type type;
  } methods[] = {{"get", HttpRequest::Type::GET},       {"GET", HttpRequest::Type::GET},
                 {"Get", HttpRequest::Type::UNKNOWN},   {"post", HttpRequest::Type::POST},
                 {"POST", HttpRequest::Type::POST},     {"put", HttpRequest::Type::PUT},
                 {"PUT", HttpRequest::Type::PUT},       {"delete", HttpRequest::Type::DELETE},
                 {"DELETE", HttpRequest::Type::DELETE}, {"HEAD", HttpRequest::Type::UNKNOWN}};
  for (const Method& m : methods) {
    evalText(("x.open('" + std::string(m.text) + "', 'http://h/x')").c_str());
    EXPECT_EQ(x->engineRequest()->getRequestType(), m.type) << m.text;
    EXPECT_EQ(x->method(), m.text);
  }
  EXPECT_EQ(x->readyState(), 1);
  EXPECT_STREQ(x->engineRequest()->getUrl(), "http://h/x");

  // The order of rows is part of the test. A bare ".json" and an upper-case ".JSON" leave the type
  // at 0, "a.json" moves it to 4, and the last URL, which has no such ending, still shows 4
  // because open does not reset it.
  struct Json {
    const char* url;
    int type;
  } urls[] = {{".json", 0}, {"http://h/A.JSON", 0}, {"http://h/a.json", 4}, {"http://h/x", 4}};
  for (const Json& j : urls) {
    evalText(("x.open('GET', '" + std::string(j.url) + "')").c_str());
    EXPECT_EQ(x->responseType(), j.type) << j.url << " (a later URL keeps the type)";
  }
}

// The line shows the URL as every line does (its own table holds the
// forms): no user name or password, query or fragment, and neither the URL
// nor the method starts a line of its own. The request keeps the URL whole.
TEST_F(XhrTest, OpenWritesOneLineWithoutTheUrlsSecrets) {
  evalText("var x = new XMLHttpRequest();");
  // Method and URL are script source, so "\\n" in C++ reaches the script as an escape and turns
  // into a line break there; whole holds the real character. The row with a zero byte passes its
  // length, 15, because a string built from the bare literal would end after the 13 characters
  // before the zero.
  struct Case {
    const char* method;  // script source
    const char* url;     // script source
    std::string whole;   // the URL requested
    const char* written;
  } cases[] = {
      {"post", "http://user:pw@host/x?token=s3cret#f", "http://user:pw@host/x?token=s3cret#f",
       "[XMLHttpRequest] post http://host/x\n"},
      {"GET", "https://u:p@[::1]:8443/a/b.json?k=v", "https://u:p@[::1]:8443/a/b.json?k=v",
       "[XMLHttpRequest] GET https://[::1]:8443/a/b.json\n"},
      {"GET", "http://host/a\\n[XMLHttpRequest] GET http://forged/?k",
       "http://host/a\n[XMLHttpRequest] GET http://forged/?k",
       "[XMLHttpRequest] GET http://host\n"},
      {"GET\\r\\n[XMLHttpRequest] GET", "http://host/", "http://host/",
       "[XMLHttpRequest] GET\\r\\n[XMLHttpRequest] GET http://host/\n"},
      {"GET\\u0085[XMLHttpRequest] GET\\u202e", "http://host/", "http://host/",
       "[XMLHttpRequest] GET\\u0085[XMLHttpRequest] GET\\u202e http://host/\n"},
      {"GET", "http://host/a\\u0000b", std::string("http://host/a\0b", 15),
       "[XMLHttpRequest] GET http://host\n"},
      {"GET", "relative/u@x?k=v", "relative/u@x?k=v", "[XMLHttpRequest] GET (no scheme)\n"},
  };
  // One object is opened again for each row, and output is captured per row, so a second line from
  // any open would fail the comparison. A control character in the path cuts the line back to the
  // host, while one in the method is written out as its escape.
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    evalText((std::string("x.open('") + c.method + "', '" + c.url + "')").c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.written);
    // Compared as text with a length, so a zero byte inside the URL and whatever follows it count
    // too.
    EXPECT_EQ(nativeOf<MinXmlHttpRequest>("x")->engineRequest()->getUrlText(), c.whole)
        << "the request keeps the URL whole";
  }
}

TEST_F(XhrTest, RequestHeadersMustBeTokensAndSingleLines) {
  evalText("var x = new XMLHttpRequest();");
  // A missing argument fails in another way than a bad one: it gives no exception a script could
  // catch. A colon in a name would end it early ("X:Y" would read as header X), and a line break
  // in a value would begin another header line. The last row holds the punctuation a token may
  // contain and shows that a tab inside a value is accepted.
  expectCases({
      {"x.setRequestHeader('X-A')", "<uncatchable>"},
      {"x.setRequestHeader('Bad Name', '1')", "invalid call: MinXmlHttpRequest::setRequestHeader"},
      {"x.setRequestHeader('', '1')", "invalid call: MinXmlHttpRequest::setRequestHeader"},
      {"x.setRequestHeader('X:Y', '1')", "invalid call: MinXmlHttpRequest::setRequestHeader"},
      {"x.setRequestHeader('\\u00c4', '1')", "invalid call: MinXmlHttpRequest::setRequestHeader"},
      {"x.setRequestHeader('X-A', 'a\\r\\nX-B: 1')",
       "invalid call: MinXmlHttpRequest::setRequestHeader"},
      {"x.setRequestHeader('X-A', 'a\\nb')", "invalid call: MinXmlHttpRequest::setRequestHeader"},
      {"x.setRequestHeader('X-A', 'a\\u0000b')",
       "invalid call: MinXmlHttpRequest::setRequestHeader"},
      {"x.setRequestHeader(\"!#$%&'*+-.^_`|~09az\", 'fine \\t text')", "undefined"},
  });
}

TEST_F(XhrTest, StatusAndHeaderLinesParse) {
  evalText("var x = new XMLHttpRequest();");
  auto* x = nativeOf<MinXmlHttpRequest>("x");
  ASSERT_NE(x, nullptr);
  // The rows share one object, so status text carries over: "HTTP/1.1\r" and the empty line expect
  // the "200" left by the row before them. Runs of spaces shrink to one and a closing carriage
  // return is dropped. The last row shows that HTTP need not stand at the start of the line.
  struct Status {
    const char* line;
    const char* text;
  } statuses[] = {
      {"HTTP/1.1 404 Not Found\r", "404 Not Found"},
      {"HTTP/1.1 200 OK", "200 OK"},
      {"HTTP/1.1   505  HTTP Version  Not Supported\r", "505 HTTP Version Not Supported"},
      {"HTTP/2 200\r", "200"},
      {"HTTP/1.1\r", "200"},  // nothing after the protocol: unchanged
      {"", "200"},
      {"xHTTPx 201 Made", "201 Made"},
  };
  for (const Status& s : statuses) {
    x->parseResponseHeaderLine(s.line);
    EXPECT_EQ(x->statusText(), s.text) << s.line;
  }
  // Only the first colon splits a line, so the time in the date survives. One space after it is
  // dropped and no more: three spaces before "two left" leave two.
  x->parseResponseHeaderLine("Content-Type: text/plain\r");
  x->parseResponseHeaderLine("Date: Tue, 01 Jan 2030 10:20:30 GMT");
  x->parseResponseHeaderLine("X-Spaces:   two left");
  x->parseResponseHeaderLine("X-EMPTY:");
  x->parseResponseHeaderLine("content-type: text/html");
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  // Names are lower-cased and kept in order of arrival. The second content-type replaces the value
  // of the first but stays in its place, so it is still the leading pair.
  EXPECT_EQ(x->responseHeaders(), (Pairs{{"content-type", "text/html"},
                                         {"date", "Tue, 01 Jan 2030 10:20:30 GMT"},
                                         {"x-spaces", "  two left"},
                                         {"x-empty", ""}}));
}

}  // namespace
