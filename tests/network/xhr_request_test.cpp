// XMLHttpRequest requests against the test's own server: event order,
// success and failure paths, bodies and headers, response types, time-outs,
// abort, repeated requests, failing handlers and a restart mid-request. A
// sent object lives until its response has been delivered: what a test
// reads of it, its handlers read (track's capture).
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Director.h"
#include "Scheduler.h"
#include "host/report.h"
#include "network/HttpClient.h"
#include "network_fixture.h"
#include "support/shutdown_recorder.h"

namespace {

using nettest::deliverAll;
using nettest::XhrTest;

// Tests pass frame lengths straight to this scheduler's update, which lets a time-out run down
// without waiting for real time.
cocos2d::Scheduler* scheduler() { return cocos2d::Director::getInstance()->getScheduler(); }

// Each entry in seen is an event name with the readyState its handler saw. loadstart comes at 1,
// since the object is open but has no response, and the closing events come at 4.
TEST_F(XhrTest, ASuccessfulRequestStartsInsideSendAndEndsFromAFrame) {
  evalText("var x = new XMLHttpRequest(), seen = track(x, function (x) {"
           "  return [x.status, x.statusText, x.responseText, x.response, x.readyState].join();"
           "});"
           "x.open('GET', BASE + '/text?body=hi'); x.send();");
  // No frame has run yet, so an entry here can only have come from inside send.
  EXPECT_EQ(evalText("seen.join()"), "loadstart:1");
  ASSERT_TRUE(deliverAll());
  // The response values are read from seen.got because the last row shows what happens to x
  // itself: after delivery its native is gone and even a getter fails.
  expectCases({
      {"seen.join()", "loadstart:1,readystatechange:4,load:4,loadend:4"},
      {"seen.got", "200,200 OK,hi,hi,4"},
      {"x.status", "Invalid getter call for property status"},  // delivered, so gone
  });
}

// A 404 is a completed exchange, so it takes the load path with its body readable. A script has to
// look at status to tell it from success, and onerror does not run.
TEST_F(XhrTest, AnHttpErrorStatusIsAResponse) {
  evalText("var x = new XMLHttpRequest(), seen = track(x, function (x) {"
           "  return [x.status, x.statusText, x.responseText].join(); });"
           "x.open('GET', BASE + '/status/404?body=missing'); x.send();");
  ASSERT_TRUE(deliverAll());
  expectCases({
      {"seen.join()", "loadstart:1,readystatechange:4,load:4,loadend:4"},
      {"seen.got", "404,404 Not Found,missing"},
  });
}

TEST_F(XhrTest, AFailedTransferTakesTheErrorPath) {
  // Nothing listens on this port, so the connection fails without any answer. The loop below pairs
  // it with a server address that takes the request and then drops it.
  const std::string refused =
      "http://127.0.0.1:" + std::to_string(nettest::LocalServer::closedPort()) + "/x";
  for (const std::string& url : {refused, server.url("/drop")}) {
    evalText(("var x = new XMLHttpRequest(), seen = track(x, function (x) {"
              "  return JSON.stringify([x.status, x.statusText, x.readyState, x.responseText,"
              "                         x.response, x.getAllResponseHeaders()]); });"
              "x.open('GET', '" + url + "'); x.send();")
                 .c_str());
    ASSERT_TRUE(deliverAll());
    // On the error path there is no readystatechange, and readyState stays at the 1 that open set.
    // Status is 0 and the texts and headers are empty, so nothing from an earlier response can be
    // mistaken for this one.
    expectCases({
        {"seen.join()", "loadstart:1,error:1,loadend:1"},
        {"seen.got", "[0,\"\",1,\"\",\"\",\"\"]"},
    });
  }
  // The engine's unknown type fails at once, from the next frame.
  evalText("var y = new XMLHttpRequest(), seenY = track(y);"
           "y.open('Get', BASE + '/text'); y.send();");
  // A single frame is enough and no network wait is needed, because 'Get' in mixed case maps to
  // the unknown type and is given up before any transfer.
  cocos2d::Director::getInstance()->mainLoop();
  EXPECT_EQ(evalText("seenY.join()"), "loadstart:1,error:1,loadend:1");
}

// A request that gets no response writes one line after its request line:
// the method, the URL as shown, and why. A response of any status, an
// aborted request and one whose script timed it out write nothing more.
TEST_F(XhrTest, AFailedRequestWritesOneLineWithItsReason) {
  // A server of its own for the one case in which an https request has to fail. It is declared
  // outside the table so that it outlives every request made to it.
  nettest::LocalServer tls(/*tls*/ true);
  const std::string closed = "127.0.0.1:" + std::to_string(nettest::LocalServer::closedPort());
  struct Case {
    std::string url;     // as a script string literal writes it
    std::string shown;   // in both lines
    // none: no failure line; "": any, as the network library words it
    std::optional<std::string> reason;
    // Runs in the same evaluation as send, before a frame can deliver anything. That makes the
    // abort and the late time-out certain to come ahead of the outcome.
    const char* then = "";  // script run after send
  };
  // The word s3cret stands in the user part, the query and the fragment, so one search of the
  // output covers all three. The body size asked for is 67108865, one byte above the limit of
  // 67108864, so an off-by-one in the check would show. It is asked for twice, with and without
  // length=0, since the limit has to hold in both forms.
  std::vector<Case> cases = {
      {"http://user:s3cret@" + closed + "/x?token=s3cret#s3cret", "http://" + closed + "/x", ""},
      {"http://u:s3cret@" + closed + "/a\\u0085b\\u202e", "http://" + closed + "/a\\u0085b\\u202e", ""},
      {tls.tlsUrl("/text"), tls.tlsUrl("/text"), ""},
      {server.url("/redirect?n=6"), server.url("/redirect"), ""},
      {server.url("/big?bytes=67108865"), server.url("/big"), "the response body is larger than 67108864 bytes"},
      {server.url("/big?bytes=67108865&length=0"), server.url("/big"),
       "the response body is larger than 67108864 bytes"},
      {server.url("/bigheaders?bytes=300000"), server.url("/bigheaders"),
       "the response headers are larger than 262144 bytes"},
      {server.url("/status/500"), server.url("/status/500"), std::nullopt},
      {"http://" + closed + "/aborted", "http://" + closed + "/aborted", std::nullopt,
       "x.abort();"},
      {server.url("/delay?ms=300"), server.url("/delay"), std::nullopt, "x.timeout = 1;"},
  };
  // The fixture's shared list of URLs joins the cases, so script requests are held to the same
  // wording of reasons as the other users of that list.
  for (const nettest::UnfetchedUrl& u : nettest::unfetchedUrls(closed)) {
    cases.push_back({u.literal, u.shown, u.why});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    testing::internal::CaptureStdout();
    evalText(("var x = new XMLHttpRequest(); x.open('GET', '" + c.url + "'); x.send();" + c.then).c_str());
    // The result is stored and asserted only after the capture has ended. An ASSERT at this point
    // would return from the test with standard output still captured.
    bool delivered = deliverAll();
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(delivered);
    EXPECT_EQ(out.find("s3cret"), std::string::npos) << out;
    const std::string opened = "[XMLHttpRequest] GET " + c.shown + "\n";
    const std::string failed = "[XMLHttpRequest] GET " + c.shown + " failed: ";
    // The whole output is compared here, so a failure line after an abort, a time-out or a 500
    // would be noticed.
    if (!c.reason) {
      EXPECT_EQ(out, opened);
    } else if (c.reason->empty()) {
      // rfind with position 0 asks whether the text begins with the prefix, without searching
      // further on.
      EXPECT_EQ(out.rfind(opened + failed, 0), 0u) << out;
      // The one extra character is the closing line break, so the output has to be longer than
      // that to hold a reason at all.
      EXPECT_GT(out.size(), (opened + failed).size() + 1) << "a reason";
      // The search starts past the first line, so the first break it finds must be the final
      // character. A reason containing a line break would be found earlier and fail.
      EXPECT_EQ(out.find('\n', opened.size()), out.size() - 1) << "one line";
    } else {
      // These two are ASSERTs because the cut below relies on them: it skips the prefix and drops
      // one character for the line break.
      ASSERT_EQ(out.rfind(opened + failed, 0), 0u) << out;
      ASSERT_EQ(out.back(), '\n') << out;
      const size_t start = (opened + failed).size();
      const std::string why = out.substr(start, out.size() - start - 1);
      EXPECT_TRUE(nettest::saysWhy(why, *c.reason)) << why;
    }
  }
}

// An address written in a form libcurl rewrites is fetched from that
// address, and both lines show it as libcurl writes it.
TEST_F(XhrTest, AnAddressInAnyFormIsFetchedFromThatAddress) {
  // The server is passed in because each form has to lead back to it. The request must really
  // arrive, so a form that is merely printed well but not fetched fails on the event list.
  for (const nettest::AddressForm& form : nettest::addressForms(server)) {
    SCOPED_TRACE(form.written);
    testing::internal::CaptureStdout();
    evalText(("var x = new XMLHttpRequest(), seen = track(x, function (x) { return x.responseText; });"
              "x.open('GET', 'http://" + form.written + "/text?body=here'); x.send();")
                 .c_str());
    bool delivered = deliverAll();
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(delivered);
    EXPECT_EQ(evalText("seen.join() + ' ' + seen.got"), "loadstart:1,readystatechange:4,load:4,loadend:4 here");
    // Exact equality also rules out a failure line, and the query that carried the body text is
    // not shown.
    EXPECT_EQ(out, "[XMLHttpRequest] GET http://" + form.shown + "/text\n");
  }
}

TEST_F(XhrTest, BodiesOfEveryKindAreSentByteForByte) {
  // The bytes are the ones in memory, not the elements. The accented letter becomes the two bytes
  // c3 a9 and the zero byte after it does not end the text. A view sends only its own range:
  // subarray(1, 4) of 9 8 7 6 5 gives 08 07 06, and a DataView at offset 2 gives 03 04. The 16-bit
  // value 0x0102 goes low byte first. GET and DELETE drop their body.
  struct Case {
    const char* method;
    const char* body;  // script expression
    const char* sent;  // what the server saw, as hex
  } cases[] = {
      {"POST", "'h\\u00e9llo\\u0000!'", "68c3a96c6c6f0021"},
      {"post", "new Uint8Array([0, 1, 255]).buffer", "0001ff"},
      {"PUT", "new Uint8Array([9, 8, 7, 6, 5]).subarray(1, 4)", "080706"},
      {"put", "new DataView(new Uint8Array([1, 2, 3, 4]).buffer, 2)", "0304"},
      {"POST", "new Uint16Array([0x0102])", "0201"},
      {"POST", "''", ""},
      {"GET", "'not sent'", ""},
      {"DELETE", "'not sent'", ""},
  };
  for (const Case& c : cases) {
    // The json type is set by hand because this URL has no ending that would select it, and the
    // handler can then read method and body as properties of the parsed response.
    evalText((std::string("var x = new XMLHttpRequest(), seen = track(x, function (x) {"
                          "  return x.response.method + ' ' + x.response.body; });"
                          "x.responseType = 'json';"
                          "x.open('") + c.method + "', BASE + '/echo'); x.send(" + c.body + ");")
                 .c_str());
    ASSERT_TRUE(deliverAll());
    std::string method = c.method;
    // The server reports the method in upper case even where the script wrote "post". The cast to
    // unsigned char is needed because toupper is undefined for negative values, which a plain char
    // may hold.
    for (char& ch : method) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(evalText("seen.got"), method + " " + c.sent) << c.method << " " << c.body;
  }
}

TEST_F(XhrTest, SendRefusesOtherBodiesWithoutAnEvent) {
  evalText("var x = new XMLHttpRequest(), seen = track(x, function (x) {"
           "  return JSON.parse(x.responseText).body; });"
           "x.open('POST', BASE + '/echo');");
  // The request line is open's: a refused send writes none.
  testing::internal::CaptureStdout();
  // One opened object takes all four refusals. None of them may use it up, since the same object
  // is sent properly further down.
  for (const char* body : {"5", "true", "({})", "[1]"}) {
    EXPECT_EQ(run(("x.send(" + std::string(body) + ")").c_str()), "<uncatchable>") << body;
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(evalText("seen.length"), "0");
  // Together with the empty event list this shows that the refusal comes before anything is
  // queued, so no response can arrive later for it.
  EXPECT_EQ(cocos2d::network::HttpClient::getInstance()->getPendingCount(), 0u);
  // With two arguments there is no body at all.
  evalText("x.send('a', 'b');");
  ASSERT_TRUE(deliverAll());
  EXPECT_EQ(evalText("seen.got"), "");
  // The list starts with a single loadstart: the four refused sends added nothing, and the
  // accepted one ran its full course without a new open.
  EXPECT_EQ(evalText("seen.join()"), "loadstart:1,readystatechange:4,load:4,loadend:4");
}

// As browser code sends a GET: no body, and the script goes on.
TEST_F(XhrTest, SendWithNullOrUndefinedSendsWithoutABody) {
  for (std::string method : {"POST", "GET"}) {
    for (std::string body : {"null", "undefined"}) {
      SCOPED_TRACE(method + " " + body);
      // 'after' is pushed only if send returned normally, and 'finally' only if the script was not
      // stopped outright. Both stand between loadstart and the closing events because the response
      // waits for a frame.
      evalText(("var x = new XMLHttpRequest(), seen = track(x, function (x) {"
                "  var r = JSON.parse(x.responseText); return r.method + ' ' + r.body; });"
                "x.open('" + method + "', BASE + '/echo');"
                "try { x.send(" + body + "); seen.push('after'); } finally { seen.push('finally'); }")
                   .c_str());
      ASSERT_TRUE(deliverAll());
      EXPECT_EQ(evalText("seen.join()"),
                "loadstart:1,after,finally,readystatechange:4,load:4,loadend:4");
      EXPECT_EQ(evalText("seen.got"), method + " ");
    }
  }
}

TEST_F(XhrTest, RequestHeadersMergeByExactNameAndResponseHeadersByAnyCase) {
  // The handler turns each name and value pair into text with a comma, so "X-A,1,2" is the name
  // X-A with the value "1,2": a repeated name appends to its value, and the number 2 is turned
  // into text. x-a differs in case and stays a header of its own. X-Empty shows that a header
  // without a value is still sent.
  evalText("var x = new XMLHttpRequest(), seen = track(x, function (x) {"
           "  return JSON.parse(x.responseText).headers.filter(function (h) {"
           "    return /^x-/i.test(h[0]); }).join('|'); });"
           "x.open('GET', BASE + '/echo');"
           "x.setRequestHeader('X-A', '1'); x.setRequestHeader('X-A', 2);"
           "x.setRequestHeader('x-a', '3'); x.setRequestHeader('X-Empty', ''); x.send();");
  ASSERT_TRUE(deliverAll());
  EXPECT_EQ(evalText("seen.got"), "X-A,1,2|x-a,3|X-Empty,");

  // Lookup ignores case, a value keeps its inner colons, and of two x-twice lines the later one
  // wins. A name that did not arrive gives undefined. The full list goes through JSON.stringify so
  // that its line breaks are visible: every entry ends with one, the last included.
  evalText("var h = new XMLHttpRequest(), seenH = track(h, function (h) {"
           "  return [h.getResponseHeader('content-type'), h.getResponseHeader('CONTENT-TYPE'),"
           "    h.getResponseHeader('Date'), h.getResponseHeader('X-Colons'),"
           "    h.getResponseHeader('x-twice'), typeof h.getResponseHeader('X-Missing'),"
           "    JSON.stringify(h.getAllResponseHeaders())].join('|'); });"
           "h.open('GET', BASE + '/headers'); h.send();");
  ASSERT_TRUE(deliverAll());
  EXPECT_EQ(evalText("seenH.got"),
            "text/plain|text/plain|Tue, 01 Jan 2030 10:20:30 GMT|a: b: c|second|undefined|"
            "\"content-type: text/plain\\ndate: Tue, 01 Jan 2030 10:20:30 GMT\\n"
            "x-colons: a: b: c\\nx-twice: second\\ncontent-length: 2\\n\"");

  // A status line without a reason phrase, and one with a long phrase.
  for (const char* status : {"HTTP/1.1%20299", "HTTP/1.1%20299%20Fine%20Thanks"}) {
    // The server answers with the status line given in the query, where %20 stands for a space.
    // Without a reason phrase statusText is just "299", with no trailing space.
    evalText((std::string("var s = new XMLHttpRequest(), seenS = track(s, function (s) {"
                          "  return s.status + '|' + s.statusText; });"
                          "s.open('GET', BASE + '/raw?status=") + status + "'); s.send();")
                 .c_str());
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(evalText("seenS.got"),
              std::string(status).find("Fine") != std::string::npos ? "299|299 Fine Thanks" : "299|299");
  }
}

TEST_F(XhrTest, GetResponseHeaderNeedsAStringName) {
  evalText("var x = new XMLHttpRequest();");
  // A name that is missing or not a string stops the script, while a proper name before any
  // response merely gives undefined. getAllResponseHeaders takes no argument and ignores one that
  // is passed.
  expectCases({
      {"x.getResponseHeader(5)", "<uncatchable>"},
      {"x.getResponseHeader()", "<uncatchable>"},
      {"typeof x.getResponseHeader('a')", "undefined"},
      {"JSON.stringify(x.getAllResponseHeaders('ignored'))", "\"\""},
  });
}

TEST_F(XhrTest, ResponseTypesShapeTheResponse) {
  // Two reads of response are compared with each other inside the handler, since the native is
  // gone afterwards. The variable before is filled after open but ahead of send, to show what this
  // type gives while there is no response.
  evalText("var x = new XMLHttpRequest(), seen = track(x, function (x) {"
           "  return [Array.from(new Uint8Array(x.response)).join(' '),"
           "          x.response !== x.response && x.response instanceof ArrayBuffer,"
           "          x.responseText].join(); });"
           "x.responseType = 'arraybuffer';"
           "x.open('GET', BASE + '/bytes'); var before = x.response; x.send();");
  ASSERT_TRUE(deliverAll());
  expectCases({
      {"before", "null"},
      // a new buffer at every read; the text stops at the first zero byte
      {"seen.got", "97 98 0 99 100 255,true,ab"},
  });

  // Three requests are under way at once, each with its own object. The first gets its type from
  // the ".json" at the end of its URL, although that is in the query; the other two set it by
  // hand. A body that does not parse is handed over as plain text and raises no error.
  evalText("var j = new XMLHttpRequest(), seenJ = track(j, function (j) {"
           "  return JSON.stringify(j.response); });"
           "j.open('GET', BASE + '/json?as=.json'); var early = j.response; j.send();"
           "var t = new XMLHttpRequest(), seenT = track(t, function (t) { return t.response; });"
           "t.responseType = 'json'; t.open('GET', BASE + '/notjson'); t.send();"
           "var f = new XMLHttpRequest(), seenF = track(f, function (f) { return f.response; });"
           "f.responseType = 'json'; f.open('GET', BASE + '/drop'); f.send();");
  ASSERT_TRUE(deliverAll());
  expectCases({
      {"early", "null"},
      {"seenJ.got", "{\"a\":1,\"b\":[true,null]}"},
      {"seenT.got", "not {json"},
      {"seenF.got", "null"},  // a failed request has no response of these types
  });
}

TEST_F(XhrTest, ATimeOutEndsTheRequestAndItsLateResponseCallsNothing) {
  evalText("var x = new XMLHttpRequest(), seen = track(x); x.timeout = 100;"
           "x.open('GET', BASE + '/delay?ms=500'); x.send();");
  // Half of the 100 ms limit. The next update brings the sum to exactly 100, and reaching the
  // limit is enough to fire.
  scheduler()->update(0.05f);
  EXPECT_EQ(evalText("seen.join()"), "loadstart:1");
  scheduler()->update(0.05f);
  // x can still be read after its time-out, because its response has not been delivered and the
  // object lives until then. The state is already 0 when the handler runs and stays there.
  EXPECT_EQ(evalText("seen.join() + ' ' + x.readyState"), "loadstart:1,timeout:0 0");
  // Ten times the limit passes once more: a time-out fires once and does not count again. The
  // response that follows must not add load or loadend to the list.
  scheduler()->update(1.0f);
  ASSERT_TRUE(deliverAll());
  EXPECT_EQ(evalText("seen.join()"), "loadstart:1,timeout:0");

  // Without a time-out nothing counts.
  evalText("var y = new XMLHttpRequest(), seenY = track(y);"
           "y.open('GET', BASE + '/text'); y.send();");
  // A huge step, a million seconds, would trip any limit at all. y never set one, so its request
  // must end normally.
  scheduler()->update(1e6f);
  ASSERT_TRUE(deliverAll());
  EXPECT_EQ(evalText("seenY.join()"), "loadstart:1,readystatechange:4,load:4,loadend:4");
}

// The network does not run with the game: a time-out counts each frame at its
// own length, 1000 ms being 60 frames of 1/60 s at any time scale, one that
// stops the game (0) included.
TEST_F(XhrTest, ATimeOutCountsFramesWhateverTheTimeScale) {
  // At scale 0 a counter fed with scaled time would never fire, and at 4 it would fire after 15
  // frames. Stopping at 59 frames and again at 60 catches both, and also a rounding loss in the
  // sum of sixtieths.
  for (float scale : {0.0f, 0.5f, 1.0f, 4.0f}) {
    SCOPED_TRACE("time scale " + std::to_string(scale));
    scheduler()->setTimeScale(scale);
    // The server waits five seconds, so its answer cannot come in between and end the request
    // before the frames have been counted.
    evalText("var x = new XMLHttpRequest(), seen = track(x); x.timeout = 1000;"
             "x.open('GET', BASE + '/delay?ms=5000'); x.send();");
    for (int frame = 1; frame < 60; ++frame) scheduler()->update(1.0f / 60);
    EXPECT_EQ(evalText("seen.join()"), "loadstart:1") << "after 59 frames";
    scheduler()->update(1.0f / 60);
    EXPECT_EQ(evalText("seen.join() + ' ' + x.readyState"), "loadstart:1,timeout:0 0")
        << "after 60 frames";
  }
  // The scheduler is the director's own and outlives this test, so the scale has to be put back
  // for the tests that follow.
  scheduler()->setTimeScale(1.0f);
}

// A paused director, and a game in the background, run no frame: the
// time-out waits with the game and counts on once it runs again.
TEST_F(XhrTest, NothingCountsWhileTheDirectorIsPausedOrInTheBackground) {
  cocos2d::Director* director = cocos2d::Director::getInstance();
  // Each stop has its matching go, which must leave the director running, as the next case and
  // later tests use the same one.
  struct Case {
    const char* what;
    std::function<void()> stop, go;
  } cases[] = {
      {"paused", [&] { director->pause(); }, [&] { director->resume(); }},
      {"in the background", [&] { director->stopAnimation(); }, [&] { director->startAnimation(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    evalText("var x = new XMLHttpRequest(), seen = track(x); x.timeout = 50;"
             "x.open('GET', BASE + '/delay?ms=5000'); x.send();");
    c.stop();
    // Three times the time-out, in frames.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
    // Real time is used here because the director measures its own frames. The loop keeps calling
    // mainLoop as a platform would, so it is the director that must hold the count still, not a
    // lack of calls.
    while (std::chrono::steady_clock::now() < until) {
      director->mainLoop();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(evalText("seen.join()"), "loadstart:1");
    c.go();
    // The time spent stopped must not be charged in a way that loses the time-out: once frames run
    // again it still has to fire, and only once.
    EXPECT_TRUE(nettest::runFramesUntil([&] { return evalText("seen.join()") == "loadstart:1,timeout:0"; }, 10))
        << evalText("seen.join()");
  }
}

TEST_F(XhrTest, AHandlerMaySendAgainFromItsTimeOut) {
  // The handler replaces the one track installed, so it pushes its own entry. It clears the limit
  // first, or the second request would be under the same 50 ms. Opening and sending from inside
  // the time-out means that the code which called the handler must not reset the object once it
  // returns.
  evalText("var x = new XMLHttpRequest(), seen = track(x, function (x) { return x.responseText; });"
           "x.timeout = 50;"
           "x.ontimeout = function () {"
           "  seen.push('timeout:' + x.readyState); x.timeout = 0;"
           "  x.open('GET', BASE + '/text?body=again'); x.send();"
           "};"
           "x.open('GET', BASE + '/delay?ms=400'); x.send();");
  // 60 ms in one step passes the limit of 50, and the first response is still far off.
  scheduler()->update(0.06f);
  ASSERT_TRUE(deliverAll());
  // Two responses arrive in all, but only the one to the second request is reported. The late
  // first one must neither add events nor overwrite "again".
  expectCases({
      {"seen.join()", "loadstart:1,timeout:0,loadstart:1,readystatechange:4,load:4,loadend:4"},
      {"seen.got", "again"},
  });
}

TEST_F(XhrTest, AbortCallsOnAbortAndItsResponseNothing) {
  evalText("var x = new XMLHttpRequest(), seen = track(x);"
           "x.open('GET', BASE + '/delay?ms=200'); x.send(); x.abort();");
  // abort takes effect before it returns: the state is 0 with no frame run.
  EXPECT_EQ(evalText("x.readyState + ' ' + x.status"), "0 0");
  ASSERT_TRUE(deliverAll());
  EXPECT_EQ(evalText("seen.join()"), "loadstart:1,abort:0");

  // Abort stops neither the transfer nor the time-out check.
  evalText("var y = new XMLHttpRequest(), seenY = track(y); y.timeout = 100;"
           "y.open('GET', BASE + '/delay?ms=400'); y.send(); y.abort();");
  // Exactly the 100 ms limit, counted from a request that was already aborted. A script that wants
  // no ontimeout after an abort has to clear its timeout itself.
  scheduler()->update(0.1f);
  ASSERT_TRUE(deliverAll());
  EXPECT_EQ(evalText("seenY.join()"), "loadstart:1,abort:0,timeout:0");
}

TEST_F(XhrTest, AbortWhileOnAbortRunsDoesNothing) {
  // The handler aborts the object whose abort is calling it. Without a guard each call would run
  // the handler again until the stack ended; 'after' shows that the outer call came back normally.
  evalText("var x = new XMLHttpRequest(), seen = track(x);"
           "x.onabort = function () { seen.push('abort:' + x.readyState); x.abort(); };"
           "x.open('GET', BASE + '/delay?ms=100'); x.send(); x.abort(); seen.push('after');");
  EXPECT_EQ(evalText("seen.join()"), "loadstart:1,abort:0,after");
  // Two objects that abort each other from their handlers: each runs once.
  evalText("var a = new XMLHttpRequest(), b = new XMLHttpRequest(), order = [];"
           "a.onabort = function () { order.push('a'); b.abort(); };"
           "b.onabort = function () { order.push('b'); a.abort(); };"
           "a.abort(); order.push('after');");
  // a's handler aborts b, whose handler aborts a again, and that inner call returns at once
  // because a's handler is still running. Neither object was opened, so onabort does not depend on
  // a request being under way.
  EXPECT_EQ(evalText("order.join()"), "a,b,after");
  ASSERT_TRUE(deliverAll());
  EXPECT_EQ(evalText("seen.join()"), "loadstart:1,abort:0,after");
  // A failure inside a handler goes to the log and does not reach the script that called abort, so
  // the log has to be read to rule out runaway recursion.
  EXPECT_EQ(std::string(jsb_log_text()).find("too much recursion"), std::string::npos)
      << jsb_log_text();
}

// The state a handler leaves is the object's: a request it opens and sends
// again counts.
TEST_F(XhrTest, OnAbortMayOpenAndSendAgain) {
  evalText("var x = new XMLHttpRequest(), seen = track(x, function (x) { return x.responseText; });"
           "x.onabort = function () { seen.push('abort:' + x.readyState);"
           "  x.open('GET', BASE + '/text?body=again'); x.send(); };"
           "x.open('GET', BASE + '/delay?ms=300'); x.send(); x.abort();");
  // The final 1 is the point: abort must set its state before it calls the handler. Setting it to
  // 0 afterwards would undo the open made inside.
  EXPECT_EQ(evalText("seen.join() + ' ' + x.readyState"), "loadstart:1,abort:0,loadstart:1 1");
  ASSERT_TRUE(deliverAll());
  expectCases({
      {"seen.join()", "loadstart:1,abort:0,loadstart:1,readystatechange:4,load:4,loadend:4"},
      {"seen.got", "again"},
  });
}

TEST_F(XhrTest, ASecondSendMakesAFreshRequestAndOnlyItsResponseCounts) {
  // The first request is the slower one, so its response arrives after the second has been
  // delivered. Both sends report loadstart, but only one set of closing events follows, and
  // responseText belongs to the newer request.
  evalText("var x = new XMLHttpRequest(), seen = track(x, function (x) { return x.responseText; });"
           "x.open('GET', BASE + '/delay?ms=400'); x.send();"
           "x.open('GET', BASE + '/text?body=second'); x.send();");
  ASSERT_TRUE(deliverAll());
  expectCases({
      {"seen.join()", "loadstart:1,loadstart:1,readystatechange:4,load:4,loadend:4"},
      {"seen.got", "second"},
  });
  // Without a new open: the same method and URL once more.
  evalText("var y = new XMLHttpRequest(), seenY = track(y, function (y) {"
           "  return JSON.parse(y.responseText).body; });"
           "y.open('POST', BASE + '/echo'); y.send('one'); y.send('two');");
  ASSERT_TRUE(deliverAll());
  // 74776f is "two" in hex: the repeated send carries its own body, not the first one's, though
  // method and URL are taken over from the only open.
  expectCases({
      {"seenY.join()", "loadstart:1,loadstart:1,readystatechange:4,load:4,loadend:4"},
      {"seenY.got", "74776f"},
  });
}

TEST_F(XhrTest, HandlersRunWithANullThisAndTheirFailuresAreReportedAndCleared) {
  // Four behaviours in one request. A throwing onloadstart does not stop send, so 'sent' is
  // pushed. An object that cannot be called is skipped over without blocking onload. A null this
  // becomes the global object in ordinary code and stays null in strict code.
  evalText("var x = new XMLHttpRequest(), seen = [];"
           "x.onloadstart = function () { throw new Error('from loadstart'); };"
           "x.onreadystatechange = {};"  // not callable
           "x.onload = function () { seen.push(this === globalThis); throw new Error('from load'); };"
           "x.onloadend = function () { 'use strict'; seen.push(this); };"
           "x.open('GET', BASE + '/text'); x.send(); seen.push('sent');");
  EXPECT_NE(std::string(jsb_log_text()).find("from loadstart"), std::string::npos);
  ASSERT_TRUE(deliverAll());
  // The empty part at the end is the null from the strict handler, as join prints null as nothing.
  // It also proves that onloadend ran although onload had just thrown.
  EXPECT_EQ(evalText("seen.join()"), "sent,true,");
  EXPECT_NE(std::string(jsb_log_text()).find("from load"), std::string::npos) << jsb_log_text();
}

TEST_F(XhrTest, ARestartMidRequestCallsNothingOfTheOldRuntime) {
  evalText("var x = new XMLHttpRequest(); track(x); x.timeout = 100;"
           "x.open('GET', BASE + '/delay?ms=300'); x.send();");
  const auto& names = nettest::kHandlerRoots;
  for (const char* name : names) EXPECT_EQ(roots(name), 1u) << name;
  // Asks for the roots under these names to be counted while the old runtime shuts down. The
  // second argument is an extra count this test does not need, so it returns zero. The result is a
  // reference because it is filled in later, during the restart.
  const jstest::LeftAtShutdown& seen = jstest::recordAtShutdown(
      {std::begin(names), std::end(names)}, [] { return size_t{0}; });
  ScriptingCore::getInstance()->restartRuntime();
  // The new runtime starts without the test's own functions, so track and BASE have to be defined
  // again before any script below can use them.
  startHost();
  definePrelude();
  // Checked first, because a recorder that did not run would leave its count of roots without
  // meaning.
  ASSERT_TRUE(seen.ran);
  EXPECT_EQ(seen.roots, 0u) << "the old runtime's handlers were let go while it lived";

  // The old transfer is still under way on the network side. Its time-out and its response both
  // come due in the new runtime, where calling a handler would use an object of a runtime that no
  // longer exists.
  scheduler()->update(1.0f);  // past the old request's time-out
  ASSERT_TRUE(deliverAll());  // and its response
  // Nothing of the old request may have been rooted in the new runtime either.
  for (const char* name : names) EXPECT_EQ(roots(name), 0u) << name;

  // The new runtime's class works.
  evalText("var y = new XMLHttpRequest(), seenY = track(y);"
           "y.open('GET', BASE + '/text'); y.send();");
  ASSERT_TRUE(deliverAll());
  EXPECT_EQ(evalText("seenY.join()"), "loadstart:1,readystatechange:4,load:4,loadend:4");
}

}  // namespace
