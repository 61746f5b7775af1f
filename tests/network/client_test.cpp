// The engine's HTTP client against the test's own server: responses on the
// main thread from a later frame, methods and bodies byte for byte, what is
// refused before any transfer, failures, redirects, caps, time-outs, TLS,
// and stopping with transfers under way.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <string>
#include <vector>

#include "Director.h"
#include "network/HttpClient.h"
#include "network/HttpRequest.h"
#include "network_fixture.h"
#include "support/scoped_env.h"

namespace {

using cocos2d::network::HttpClient;
using cocos2d::network::HttpRequest;
using cocos2d::network::HttpResponse;
using Type = HttpRequest::Type;

// A response target that keeps what it was given.
class Catcher : public cocos2d::Ref {
 public:
  void onResponse(HttpClient* client, HttpResponse* response) {
    ++calls;
    succeeded = response->isSucceed();
    code = response->getResponseCode();
    header.assign(response->getResponseHeader()->begin(), response->getResponseHeader()->end());
    body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
    error = response->getErrorBuffer();
  }
  int calls = 0;
  bool succeeded = false;
  long code = 0;
  std::string header, body, error;
};

class ClientTest : public ::testing::Test {
 protected:
  void TearDown() override { HttpClient::destroyInstance(); }
  ~ClientTest() override {
    for (Catcher* c : catchers_) c->release();
  }

  // Sends a request whose response a new catcher keeps.
  Catcher* send(Type type, const std::string& url, const std::string& body = "",
                const std::vector<std::string>& headers = {}) {
    auto* catcher = new Catcher();
    catchers_.push_back(catcher);
    auto* request = new HttpRequest();
    request->setRequestType(type);
    request->setUrl(url);
    if (!body.empty()) request->setRequestData(body.data(), body.size());
    if (!headers.empty()) request->setHeaders(headers);
    request->setResponseCallback(catcher, httpresponse_selector(Catcher::onResponse));
    HttpClient::getInstance()->sendImmediate(request);
    request->release();
    return catcher;
  }
  Catcher* fetch(Type type, const std::string& url, const std::string& body = "",
                 const std::vector<std::string>& headers = {}) {
    Catcher* c = send(type, url, body, headers);
    EXPECT_TRUE(nettest::deliverAll()) << url;
    return c;
  }

  nettest::LocalServer server;
  std::vector<Catcher*> catchers_;
};

TEST_F(ClientTest, ResponsesComeFromALaterFrameAndHoldTheirTargetUntilThen) {
  Catcher* c = send(Type::GET, server.url("/text?body=hello"));
  EXPECT_EQ(c->calls, 0) << "never from inside send";
  EXPECT_EQ(c->getReferenceCount(), 2u) << "the request holds its target";
  ASSERT_TRUE(nettest::deliverAll());
  EXPECT_EQ(c->calls, 1);
  EXPECT_EQ(c->getReferenceCount(), 1u);
  EXPECT_TRUE(c->succeeded);
  EXPECT_EQ(c->code, 200);
  EXPECT_EQ(c->body, "hello");
  EXPECT_EQ(c->header.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << c->header;
  EXPECT_NE(c->header.find("Content-Type: text/plain\r\n"), std::string::npos) << c->header;

  // The functional form of the callback, too.
  int calls = 0;
  auto* request = new HttpRequest();
  request->setUrl(server.url("/status/204"));
  request->setResponseCallback([&](HttpClient*, HttpResponse* r) {
    ++calls;
    EXPECT_EQ(r->getResponseCode(), 204);
  });
  HttpClient::getInstance()->sendImmediate(request);
  request->release();
  ASSERT_TRUE(nettest::deliverAll());
  EXPECT_EQ(calls, 1);
}

TEST_F(ClientTest, MethodsSendTheirBodiesByteForByte) {
  const std::string bytes("a\0b\xff", 4);
  struct Case {
    Type type;
    std::string body;
    const char* method;
    const char* sent;  // the body the server saw, as hex
  } cases[] = {
      {Type::GET, "", "GET", ""},
      {Type::GET, bytes, "GET", ""},  // GET carries no body
      {Type::POST, bytes, "POST", "610062ff"},
      {Type::POST, "", "POST", ""},
      {Type::PUT, bytes, "PUT", "610062ff"},
      {Type::DELETE, bytes, "DELETE", ""},
  };
  for (const Case& k : cases) {
    Catcher* c = fetch(k.type, server.url("/echo"), k.body);
    EXPECT_EQ(c->code, 200);
    EXPECT_NE(c->body.find(std::string("\"method\": \"") + k.method + "\""), std::string::npos)
        << c->body;
    EXPECT_NE(c->body.find(std::string("\"body\": \"") + k.sent + "\""), std::string::npos)
        << c->body;
  }
  // A POST without a body still says how long it is.
  Catcher* empty = fetch(Type::POST, server.url("/echo"));
  EXPECT_NE(empty->body.find("[\"Content-Length\", \"0\"]"), std::string::npos) << empty->body;
}

TEST_F(ClientTest, HeaderLinesAreSentAsGivenAndEmptyOnesStayEmpty) {
  Catcher* c = fetch(Type::GET, server.url("/echo"), "", {"X-One: 1", "x-one: 2", "X-Empty: "});
  EXPECT_NE(c->body.find("[\"X-One\", \"1\"], [\"x-one\", \"2\"]"), std::string::npos) << c->body;
  EXPECT_NE(c->body.find("[\"X-Empty\", \"\"]"), std::string::npos) << c->body;
}

TEST_F(ClientTest, NoContinueWaitAndNoCookieEngine) {
  Catcher* big = fetch(Type::POST, server.url("/echo"), std::string(2 << 20, 'b'));
  EXPECT_EQ(big->code, 200);
  EXPECT_EQ(big->body.find("Expect"), std::string::npos) << "no Expect: 100-continue";
  fetch(Type::GET, server.url("/cookie"));
  Catcher* after = fetch(Type::GET, server.url("/echo"));
  EXPECT_EQ(after->body.find("Cookie"), std::string::npos) << after->body;
}

TEST_F(ClientTest, WhatCannotBeSentFailsAtOnceWithMinusOneFromTheNextFrame) {
  const std::string hostAndPort = server.url("/text?body=fetched").substr(7);
  struct Case {
    Type type;
    std::string url;
    std::vector<std::string> headers;
  } cases[] = {
      {Type::UNKNOWN, server.url("/text?body=fetched"), {}},
      {Type::GET, hostAndPort, {}},  // libcurl would guess http://
      {Type::GET, "file:///etc/hostname", {}},
      {Type::GET, "ftp://127.0.0.1/x", {}},
      {Type::GET, "", {}},
      {Type::GET, server.url("/text?body=fetched") + std::string(1, '\0'), {}},
      {Type::GET, server.url("/echo"), {"X-A: b\r\nX-Injected: 1"}},
      {Type::GET, server.url("/echo"), {"X-A: b\nX-Injected: 1"}},
  };
  std::vector<Catcher*> refused;
  for (const Case& k : cases) refused.push_back(send(k.type, k.url, "", k.headers));
  for (Catcher* c : refused) EXPECT_EQ(c->calls, 0);
  cocos2d::Director::getInstance()->mainLoop();
  for (size_t i = 0; i < refused.size(); ++i) {
    EXPECT_EQ(refused[i]->calls, 1) << i;
    EXPECT_FALSE(refused[i]->succeeded) << i;
    EXPECT_EQ(refused[i]->code, -1) << i;
    EXPECT_NE(refused[i]->error, "") << i;
  }
  EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 0u);

  // A scheme in capitals is as explicit as any.
  Catcher* upper = fetch(Type::GET, "HTTP://" + hostAndPort);
  EXPECT_EQ(upper->body, "fetched");
}

TEST_F(ClientTest, TransfersThatDoNotCompleteFailWithMinusOne) {
  const std::string cases[] = {
      "http://127.0.0.1:" + std::to_string(nettest::LocalServer::closedPort()) + "/x",  // refused
      server.url("/drop"),                                  // the body stops short
      server.url("/redirect?n=6"),                          // more than 5 redirects
      server.url("/redirect-to?url=file:///etc/hostname"),  // redirected off http
      server.url("/redirect-to?url=ftp://127.0.0.1/x"),
      server.url("/big?bytes=67108865&length=0"),  // over the cap, length unknown
      server.url("/big?bytes=67108865"),           // over the cap, length announced
      server.url("/bigheaders?bytes=300000"),      // headers over the cap
  };
  for (const std::string& url : cases) {
    Catcher* c = fetch(Type::GET, url);
    EXPECT_EQ(c->calls, 1) << url;
    EXPECT_FALSE(c->succeeded) << url;
    EXPECT_EQ(c->code, -1) << url;
    EXPECT_EQ(c->body, "") << url;
    EXPECT_EQ(c->header, "") << url;
  }
}

TEST_F(ClientTest, RedirectsAreFollowedAndOnlyTheFinalHeadersKept) {
  Catcher* c = fetch(Type::GET, server.url("/redirect?n=5"));
  EXPECT_TRUE(c->succeeded);
  EXPECT_EQ(c->code, 200);
  EXPECT_EQ(c->body, "arrived");
  EXPECT_EQ(c->header.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << c->header;
  EXPECT_NE(c->header.find("X-Final: yes"), std::string::npos);
  EXPECT_EQ(c->header.find("X-Hop"), std::string::npos) << c->header;

  Catcher* bigButAllowed = fetch(Type::GET, server.url("/bigheaders?bytes=200000"));
  EXPECT_EQ(bigButAllowed->code, 200);
  Catcher* bigBody = fetch(Type::GET, server.url("/big?bytes=3000000&length=0"));
  EXPECT_EQ(bigBody->body.size(), 3000000u);
}

TEST_F(ClientTest, ASlowServerEndsAtTheReadTimeOut) {
  HttpClient::getInstance()->setTimeoutForRead(1);
  auto start = std::chrono::steady_clock::now();
  Catcher* c = fetch(Type::GET, server.url("/delay?ms=4000"));
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(c->code, -1);
  EXPECT_LT(took, 3.5);
  HttpClient::getInstance()->setTimeoutForRead(0);
  EXPECT_EQ(HttpClient::getInstance()->getTimeoutForRead(), 1) << "at least a second";
}

TEST(ClientTls, ASelfSignedServerIsRefusedUnlessTheCaFileTrustsIt) {
  nettest::LocalServer server(/*tls*/ true);
  auto fetchTls = [&] {
    auto* catcher = new Catcher();
    auto* request = new HttpRequest();
    request->setUrl(server.tlsUrl("/text?body=secret"));
    request->setResponseCallback(catcher, httpresponse_selector(Catcher::onResponse));
    HttpClient::getInstance()->sendImmediate(request);
    request->release();
    EXPECT_TRUE(nettest::deliverAll());
    return catcher;
  };
  Catcher* refused = fetchTls();
  EXPECT_EQ(refused->code, -1);
  EXPECT_EQ(refused->body, "");
  {
    mvtest::ScopedEnv trust("MARROWVALE_CA_FILE", server.certFile().c_str());
    Catcher* trusted = fetchTls();
    EXPECT_EQ(trusted->code, 200) << trusted->error;
    EXPECT_EQ(trusted->body, "secret");
    trusted->release();
  }
  refused->release();
  HttpClient::destroyInstance();
}

TEST_F(ClientTest, StoppingDropsWhatIsUnderWayAndQueuedAndCallsNothing) {
  Catcher* slow = send(Type::GET, server.url("/delay?ms=3000"));
  Catcher* refused = send(Type::UNKNOWN, server.url("/echo"));
  Catcher* done = send(Type::GET, server.url("/text"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // /text has finished by now
  auto start = std::chrono::steady_clock::now();
  HttpClient::destroyInstance();
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(took, 1.5) << "the worker does not wait for the slow server";
  for (Catcher* c : {slow, refused, done}) {
    EXPECT_EQ(c->calls, 0);
    EXPECT_EQ(c->getReferenceCount(), 1u) << "requests and targets are released";
  }
  cocos2d::Director::getInstance()->mainLoop();
  EXPECT_EQ(slow->calls + refused->calls + done->calls, 0);
}

}  // namespace
