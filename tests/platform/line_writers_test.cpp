// Every line the program writes goes through the one writer, which alone
// shows outside text: no source writes to standard output or error by
// another way, and none hands a writer text it showed itself (a cut could
// split its escapes).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kSourceDirs[] = {"platform", "host", "app", "network", "kit", "core",
                                   "convert",  "extension", "ui", "storage", "auto"};

// The writes that are no line of outside text, by file: the writer itself,
// a debugging dump of the host's own root names to a file its caller
// gives, and a child's standard streams pointed at /dev/null.
const std::set<std::string> kOtherWrites = {
    "platform/common/shown.cpp",
    "host/root_registry.cpp",
    "platform/os/url.cpp",
};

struct Source {
  std::string path;  // from the source root
  std::string text;  // comments blanked
};

// Line and block comments blanked, so words in them match nothing.
std::string withoutComments(const std::string& text) {
  std::string out = text;
  for (size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] == '"') {
      for (++i; i < out.size() && out[i] != '"' && out[i] != '\n'; ++i) {
        if (out[i] == '\\') ++i;
      }
    } else if (out[i] == '/' && out[i + 1] == '/') {
      while (i < out.size() && out[i] != '\n') out[i++] = ' ';
    } else if (out[i] == '/' && out[i + 1] == '*') {
      const size_t end = out.find("*/", i + 2);
      const size_t stop = end == std::string::npos ? out.size() : end + 2;
      for (; i < stop; ++i) {
        if (out[i] != '\n') out[i] = ' ';
      }
    }
  }
  return out;
}

std::vector<Source> sources() {
  std::vector<Source> all;
  const fs::path root = MV_SOURCE_DIR;
  for (const char* dir : kSourceDirs) {
    for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      all.push_back({fs::relative(entry.path(), root).string(), withoutComments(text.str())});
    }
  }
  return all;
}

TEST(LineWriters, NoSourceWritesALineButThroughTheOneWriter) {
  const std::regex write(
      R"(\b(f?printf|v?fprintf|fputs|fputc|fwrite|puts|putchar|putc|perror)\s*\(|std::(cout|cerr|clog)\b|\b(STDOUT|STDERR)_FILENO\b)");
  const std::vector<Source> all = sources();
  ASSERT_GT(all.size(), 100u);
  std::set<std::string> writing;
  for (const Source& s : all) {
    if (std::regex_search(s.text, write)) writing.insert(s.path);
  }
  EXPECT_EQ(writing, kOtherWrites);
}

TEST(LineWriters, NoLineIsHandedTextShownAlready) {
  // A statement that writes a line (the log, the trace, the writer, the
  // script log) and shows text itself.
  const std::regex writesLine(R"(\b(log|logLine|trace|traceLine|writeShownLine|writeFormattedLine|jsb_log_format|jsb_log_line|JSB_REPORT_LOGGED|jsb_report_logged)\s*\()");
  const std::regex shows(R"(\b(shownText|shownUrl|shownTextInto)\s*\()");
  std::vector<std::string> found;
  for (const Source& s : sources()) {
    size_t start = 0;
    while (start < s.text.size()) {
      size_t end = s.text.find_first_of(";{}", start);
      if (end == std::string::npos) end = s.text.size();
      const std::string statement = s.text.substr(start, end - start);
      if (std::regex_search(statement, writesLine) &&
          std::regex_search(statement, shows)) {
        found.push_back(s.path + ": " + statement);
      }
      start = end + 1;
    }
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
