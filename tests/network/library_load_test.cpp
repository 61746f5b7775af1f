// libcurl and the TLS, Kerberos and LDAP libraries behind it stay out of the
// start and come in with the first request; without libcurl every request
// fails as one that cannot connect. Each check runs in a fresh copy of this
// program, where no earlier test has loaded anything.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <curl/curl.h>

#include "extension/Downloader.h"
#include "network_fixture.h"
#include "support/scoped_env.h"

namespace {

using cocos2d::extension::Downloader;
using nettest::deliverAll;
using nettest::XhrTest;

// check() runs in a fresh copy of the program (the fixture's "threadsafe"
// style); what it returns is what went wrong.
#define EXPECT_IN_FRESH_PROCESS(check)                                         \
  EXPECT_EXIT(                                                                 \
      {                                                                        \
        std::string wrong = (check);                                           \
        std::fputs(wrong.c_str(), stderr);                                     \
        std::_Exit(wrong.empty() ? 0 : 1);                                     \
      },                                                                       \
      testing::ExitedWithCode(0), "")

bool loaded(const char* library) { return dlopen(library, RTLD_NOW | RTLD_NOLOAD) != nullptr; }

const char* const kNetworkLibraries[] = {"libcurl.so.4", "libssl.so.3", "libgnutls.so.30",
                                         "libgssapi_krb5.so.2", "libldap-2.5.so.0"};

class NetworkLibrary : public XhrTest {
 protected:
  // Set first: before it, the copy cannot tell it is one.
  NetworkLibrary() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

  // The events of one XMLHttpRequest to path, and at its end its status and text.
  std::string request(const char* path) {
    evalText((std::string("var x = new XMLHttpRequest(), seen = track(x, function (x) {"
                          "  return [x.status, x.responseText].join(); });"
                          "x.open('GET', BASE + '") + path + "'); x.send();")
                 .c_str());
    if (!deliverAll()) return "no response";
    return evalText("seen.join()") + " " + evalText("seen.got");
  }

  std::string loadsOnFirstUse() {
    std::string wrong;
    for (const char* library : kNetworkLibraries) {
      if (loaded(library)) wrong += std::string(library) + " is loaded at start; ";
    }
    std::string seen = request("/text?body=hi");
    if (seen != "loadstart:1,readystatechange:4,load:4,loadend:4 200,hi") wrong += seen + "; ";
    if (!loaded("libcurl.so.4")) wrong += "libcurl is not loaded after a request";
    return wrong;
  }

  std::string failsWithout() {
    std::string wrong;
    const std::string failed = "loadstart:1,error:1,loadend:1 0,";
    testing::internal::CaptureStdout();
    std::string first = request("/text");
    std::string log = testing::internal::GetCapturedStdout();
    if (first != failed) wrong += "the first request: " + first + "; ";
    if (log.find("the network library cannot be loaded: ") == std::string::npos) {
      wrong += "no log line names the reason: '" + log + "'; ";
    }
    std::string second = request("/text");  // the client already knows
    if (second != failed) wrong += "the second request: " + second + "; ";

    Downloader d;
    if (d.getContentSize(server.url("/text")) != -1) wrong += "a content size; ";
    unsigned char buffer[4];
    Downloader::Error error;
    bool succeeded = false;
    d.setSuccessCallback([&](auto&, auto&, auto&) { succeeded = true; });
    d.setErrorCallback([&](const Downloader::Error& e) { error = e; });
    d.downloadToBufferSync(server.url("/text?body=abcd"), buffer, 4, "id");
    if (succeeded || error.curleCode != CURLE_FAILED_INIT || error.customId != "id" ||
        error.message.find("cannot be loaded") == std::string::npos) {
      wrong += "the download: " + std::to_string(error.curleCode) + " " + error.message;
    }
    return wrong;
  }
};

TEST_F(NetworkLibrary, IsNotLoadedAtStartAndIsAfterTheFirstRequest) {
  EXPECT_IN_FRESH_PROCESS(loadsOnFirstUse());
}

TEST_F(NetworkLibrary, WithoutItEveryRequestFailsAsIfItCouldNotConnect) {
  // An empty libcurl.so.4 found first: opening it fails. The copy inherits
  // the parent's folder.
  std::string folder;
  mvtest::ScopedEnv env;
  if (!testing::internal::InDeathTestChild()) {
    std::string name = testing::TempDir() + "mv-no-curl-XXXXXX";
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder = name;
    std::ofstream(folder + "/libcurl.so.4").flush();
    const char* old = std::getenv("LD_LIBRARY_PATH");
    env.set("LD_LIBRARY_PATH", (folder + (old ? ":" + std::string(old) : "")).c_str());
  }
  EXPECT_IN_FRESH_PROCESS(failsWithout());
  std::remove((folder + "/libcurl.so.4").c_str());
  rmdir(folder.c_str());
}

}  // namespace
