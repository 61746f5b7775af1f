// The network tests' fixtures: the local server (tests/network/http_server.py,
// started by each test that needs it on 127.0.0.1, and ::1 where the machine
// has it, with ports the system chooses), frames paced until the worker has answered, and a host with the
// XMLHttpRequest class.
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Director.h"
#include "network/HttpClient.h"
#include "network/xml_http_request.h"
#include "support/js_fixture.h"

extern char** environ;

namespace nettest {

// The test's own server; ends with the object (and with the test process:
// it stops when its standard input closes).
class LocalServer {
 public:
  explicit LocalServer(bool tls = false) {
    // A proxy of the machine's must not stand between the tests and it.
    setenv("no_proxy", "127.0.0.1,::1", 1);
    setenv("NO_PROXY", "127.0.0.1,::1", 1);
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "no pipes for the server";
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::string script = MV_SOURCE_DIR "/tests/network/http_server.py";
    const char* argv[] = {"python3", script.c_str(), tls ? "--tls" : nullptr, nullptr};
    // The system's interpreter when there is one: wrappers on the path
    // (version managers) can take seconds to start.
    const char* python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
    int spawned = posix_spawnp(&pid_, python, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    if (spawned != 0) {
      pid_ = -1;
      close(out[0]);
      ADD_FAILURE() << "python3 could not be started";
      return;
    }
    std::string line = readLine(out[0], 20);
    close(out[0]);
    std::istringstream words(line);
    words >> port_ >> tlsPort_ >> certFile_ >> ipv6Port_;
    if (port_ <= 0) ADD_FAILURE() << "the server did not start: '" << line << "'";
  }
  ~LocalServer() {
    if (input_ >= 0) close(input_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::string tlsUrl(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(tlsPort_) + path;
  }
  const std::string& certFile() const { return certFile_; }
  // The server's plain port on ::1; 0 where the machine has no IPv6 loopback.
  int ipv6Port() const { return ipv6Port_; }
  int port() const { return port_; }

  // A port on 127.0.0.1 that nothing listens on.
  static int closedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
      port = ntohs(addr.sin_port);
    }
    close(fd);
    return port;
  }

 private:
  static std::string readLine(int fd, int seconds) {
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char c;
      if (read(fd, &c, 1) != 1 || c == '\n') break;
      line += c;
    }
    return line;
  }

  pid_t pid_ = -1;
  int input_ = -1;
  int port_ = 0;
  int tlsPort_ = 0;
  std::string certFile_;
  int ipv6Port_ = 0;
};

// The server's address in forms libcurl writes in its own way, each with
// that way: the transfer connects to the address written. The forms on ::1
// only where the machine has it (every IPv4 form is tested everywhere).
struct AddressForm {
  std::string written, shown;  // "host:port"
};
inline std::vector<AddressForm> addressForms(const LocalServer& server) {
  const std::string port = std::to_string(server.port());
  std::vector<AddressForm> forms = {
      {"127.1:" + port, "127.0.0.1:" + port},
      {"127.000.000.001:" + port, "127.0.0.1:" + port},
      {"2130706433:" + port, "127.0.0.1:" + port},
      {"0x7f.0.0.1:" + port, "127.0.0.1:" + port},
      {"0177.0.0.1:0" + port, "127.0.0.1:" + port},
      {"%31%32%37.0.0.1:" + port, "127.0.0.1:" + port},
  };
  if (server.ipv6Port() != 0) {
    const std::string port6 = std::to_string(server.ipv6Port());
    forms.push_back({"[0:0:0:0:0:0:0:1]:" + port6, "[::1]:" + port6});
    forms.push_back({"[0000::0001]:" + port6, "[::1]:" + port6});
    forms.push_back({"[::FFFF:127.0.0.1]:" + port, "[::FFFF:127.0.0.1]:" + port});
  }
  return forms;
}

// URLs that are not fetched, one or more of each kind, as a script string
// literal (and a JSON string) writes them, each with the URL as lines show it
// and why it is not fetched, a reason that quotes none of it. A user name or
// password in one is "s3cret"; hostPort is where nothing listens.
struct UnfetchedUrl {
  std::string literal, shown;
  std::string why;  // ending in ": ", libcurl's own words follow
};
inline std::vector<UnfetchedUrl> unfetchedUrls(const std::string& hostPort) {
  const std::string noScheme = "the URL has no http:// or https:// scheme; only those are fetched";
  const std::string otherScheme = "the URL's scheme is not http or https; only those are fetched";
  const std::string twoWays =
      "the URL reads two ways: libcurl would send it to another host or port than its text names";
  const std::string invalid = "the URL is not valid: ";
  return {
      {"", "(no scheme)", "the URL is empty"},
      {"res/card.png", "(no scheme)", noScheme},
      {hostPort + "/card.png", "(no scheme)", noScheme},  // libcurl would guess http://
      {"s3cret-user:s3cret-password@" + hostPort + "/card.png", "(no scheme)", noScheme},
      {"mailto:s3cret@example.org", "(no scheme)", noScheme},
      {"file:///etc/passwd", "file:///etc/passwd", otherScheme},
      {"ftp://s3cret-user:s3cret-password@" + hostPort + "/card.png",
       "ftp://" + hostPort + "/card.png", otherScheme},
      {"http://" + hostPort + "/card\\u0000.png", "http://" + hostPort, "the URL holds a NUL byte"},
      // libcurl skips the third slash, and would send the password.
      {"http:///s3cret-user:s3cret-password@" + hostPort + "/news.txt",
       "http://" + hostPort + "/news.txt", twoWays},
      // libcurl takes no control byte; it would take the password here.
      {"http://u:s3cret@" + hostPort + "/a\\n[XMLHttpRequest] GET http://forged/?s3cret",
       "http://" + hostPort, invalid},
      {"http://news.example.com:9@s3cret-user:s3cret-password/news.txt", "http://", invalid},
      {"http://s3cret-user:s3cret-password%40" + hostPort + "/news.txt", "http://", invalid},
      {"http://s3cret-user%40" + hostPort + "/news.txt", "http://", invalid},
      {"http://s3cret-user%3As3cret-password%40" + hostPort + "/news.txt", "http://", invalid},
      {"http://s3cret-user:s3cret-password/news.txt", "http://", invalid},
      {"http://s3cret-user:1234567/s3cret-password@" + hostPort + "/", "http://", invalid},
      {"http://[s3cret-user:s3cret-password]/news.txt", "http://", invalid},
      {"http://s3cret-user:s3cret-password@" + hostPort + "\\\\news.txt", "http://", invalid},
      {"http://s3cret-user:s3cret-password@127.0.0.1:99999/news.txt", "http://", invalid},
      {"http://s3cret-user:s3cret-password@" + hostPort + "/news .txt", "http://" + hostPort,
       invalid},
  };
}

// Whether said is why: why itself, or, for a why that ends in ": ", why
// followed by words of libcurl's.
inline bool saysWhy(const std::string& said, const std::string& why) {
  if (why.size() < 2 || why.compare(why.size() - 2, 2, ": ") != 0) return said == why;
  return said.size() > why.size() && said.compare(0, why.size(), why) == 0 &&
         said.find_first_of("\r\n") == std::string::npos;
}

// The root names of the seven handlers, in the order of their properties.
inline constexpr const char* kHandlerRoots[] = {
    "_onloadstartCallback", "_onabortCallback",   "_onerrorCallback",      "_onloadCallback",
    "_onloadendCallback",   "_ontimeoutCallback", "_onreadystateCallback"};

// Runs frames a few milliseconds apart until done() or the time is up; the
// bound is generous because loaded sanitizer runs move 64 MB bodies slowly.
inline bool runFramesUntil(const std::function<bool()>& done, double seconds = 60) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    cocos2d::Director::getInstance()->mainLoop();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  return true;
}

// Frames until every response sent has been delivered.
inline bool deliverAll(double seconds = 60) {
  return runFramesUntil(
      [] { return cocos2d::network::HttpClient::getInstance()->getPendingCount() == 0; },
      seconds);
}

// Script tests with XMLHttpRequest and a server whose address is the global
// BASE ("http://127.0.0.1:<port>"). Every test ends with the client stopped.
class XhrTest : public jstest::HostTest<js_MinXmlHttpRequest_register> {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    definePrelude();
  }
  // BASE and track(x), in the running runtime.
  void definePrelude() {
    evalText(("var BASE = '" + server.url("") + "';"
              // Records every event of x as "name:readyState"; at loadend,
              // seen.got = capture(x) (the native goes once its response
              // has been delivered, so scripts read it in their handlers).
              "function track(x, capture) {"
              "  var seen = [];"
              "  ['onloadstart', 'onabort', 'onerror', 'onload', 'onloadend', 'ontimeout',"
              "   'onreadystatechange'].forEach(function (n) {"
              "    x[n] = function () {"
              "      seen.push(n.slice(2) + ':' + x.readyState);"
              "      if (capture && n === 'onloadend') seen.got = capture(x);"
              "    };"
              "  });"
              "  return seen;"
              "}")
                 .c_str());
  }
  void TearDown() override {
    cocos2d::network::HttpClient::destroyInstance();
    EXPECT_FALSE(JS_IsExceptionPending(cx())) << "nothing is left pending";
  }

  LocalServer server;
};

}  // namespace nettest
