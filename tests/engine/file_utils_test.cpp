// FileUtils on a temporary folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FileUtils.h"
#include "engine_test_util.h"
#include "support/game_run.h"

using namespace cocos2d;
using mvtest::ScopedEnv;
namespace fs = std::filesystem;

namespace {

// Checks lookup, reading, writing and the writable path against real files in a temporary folder
// that is also the working directory. FileUtils is one shared instance, so search paths and
// writable path are put back to empty before and after each test.
class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files = FileUtils::getInstance();
    files->setSearchPaths({""});
    files->setWritablePath("");
  }
  void TearDown() override {
    files->setSearchPaths({""});
    files->setWritablePath("");
  }

  void write(const std::string& relative, const std::string& content) { dir.write(relative, content); }

  gametest::WorkingDir dir;  // the working directory while the test runs
  // Must be declared after dir, because members are initialised in order of declaration and this
  // one reads dir.
  const std::string root = dir.root();
  FileUtils* files = nullptr;
};

TEST_F(FileUtilsTest, DefaultSearchPathIsTheWorkingDirectory) {
  write("main.js", "boot();");
  // The empty entry stands for the working directory, so a bare name resolves to root plus that
  // name.
  EXPECT_EQ(files->getSearchPaths(), std::vector<std::string>{""});
  EXPECT_EQ(files->fullPathForFilename("main.js"), root + "/main.js");
  EXPECT_EQ(files->getStringFromFile("main.js"), "boot();");
  // A name that can't be found and an empty name both give an empty string.
  EXPECT_EQ(files->fullPathForFilename("missing.js"), "");
  EXPECT_EQ(files->fullPathForFilename(""), "");
}

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
  write("high/a.txt", "high");
  write("low/a.txt", "low");
  write("low/b.txt", "only low");
  files->setSearchPaths({"high", "low/"});
  // A missing end slash is added and an existing one is not doubled.
  EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{"high/", "low/"}));
  EXPECT_EQ(files->getStringFromFile("a.txt"), "high");
  // Not in high/, so the search goes on to low/.
  EXPECT_EQ(files->fullPathForFilename("b.txt"), root + "/low/b.txt");

  // It matches the listed "low/" once the slash is added, and asking for the front does not move
  // it there.
  files->addSearchPath("low", true);  // already listed: no change
  files->addSearchPath("./extra", true);
  write("extra/a.txt", "extra");
  EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{"./extra/", "high/", "low/"}));
  // a.txt was found in high/ earlier, so that answer must not outlive the change of search paths.
  // The "./" stays in the list but is dropped from the result.
  EXPECT_EQ(files->fullPathForFilename("a.txt"), root + "/extra/a.txt") << "normalised";

  files->setSearchPaths({root + "/low"});
  EXPECT_EQ(files->getStringFromFile("a.txt"), "low") << "absolute search path";
}

TEST_F(FileUtilsTest, AbsolutePathsAreReturnedAsIsWhenTheyExist) {
  write("abs.txt", "x");
  std::string path = root + "/abs.txt";
  // A folder that does not hold the file, so a hit can only come from the absolute path itself.
  files->setSearchPaths({"elsewhere"});
  EXPECT_TRUE(files->isAbsolutePath(path));
  EXPECT_FALSE(files->isAbsolutePath("abs.txt"));
  EXPECT_EQ(files->fullPathForFilename(path), path);
  EXPECT_EQ(files->fullPathForFilename(root + "/nope.txt"), "");
  EXPECT_TRUE(files->isFileExist(path));
  EXPECT_FALSE(files->isFileExist(root)) << "a directory is no file";
  EXPECT_TRUE(files->isDirectoryExist(root));
}

TEST_F(FileUtilsTest, NamesWithSpacesAndNonAsciiCharacters) {
  const std::string names[] = {"with space.txt", "sous-répertoire/été.txt", "日本語 ファイル.json"};
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    write(name, "content of " + name);
    EXPECT_TRUE(files->isFileExist(name));
    EXPECT_EQ(files->getStringFromFile(name), "content of " + name);
    EXPECT_EQ(files->fullPathForFilename(name), root + "/" + name);
    // Sizes count bytes, not characters: "content of with space.txt" is 11 + 14 = 25, while each
    // accented or Japanese letter takes more than one byte.
    EXPECT_EQ(files->getFileSize(name), static_cast<long>(("content of " + name).size()));
  }
}

TEST_F(FileUtilsTest, ReadWriteAndRemove) {
  // Zeros at both ends and a 255 show that the content is handled by length and not as text ending
  // at the first zero.
  const unsigned char bytes[] = {0, 1, 2, 255, 0};
  Data data;
  data.copy(bytes, sizeof bytes);
  std::string binPath = root + "/out/data.bin";
  EXPECT_FALSE(files->writeDataToFile(data, binPath)) << "no parent folder";
  // Creates out and deeper in one call, which gives the next write its parent folder.
  EXPECT_TRUE(files->createDirectory(root + "/out/deeper"));
  EXPECT_TRUE(files->writeDataToFile(data, binPath));
  Data back = files->getDataFromFile(binPath);
  ASSERT_EQ(back.getSize(), static_cast<ssize_t>(sizeof bytes));
  EXPECT_EQ(0, memcmp(back.getBytes(), bytes, sizeof bytes));

  EXPECT_TRUE(files->writeStringToFile("", root + "/empty.txt"));
  // An empty file and a missing one both read as null data; only the size tells them apart, 0
  // against -1.
  EXPECT_TRUE(files->getDataFromFile("empty.txt").isNull());
  EXPECT_EQ(files->getFileSize("empty.txt"), 0);
  EXPECT_TRUE(files->getDataFromFile("missing").isNull());
  EXPECT_EQ(files->getFileSize("missing"), -1);

  // Takes the folder first, without an end slash, then the old and new names inside it.
  EXPECT_TRUE(files->renameFile(root + "/out", "data.bin", "renamed.bin"));
  EXPECT_TRUE(files->isFileExist(root + "/out/renamed.bin"));
  EXPECT_TRUE(files->removeFile(root + "/out/renamed.bin"));
  EXPECT_FALSE(files->removeFile(root + "/out/renamed.bin"));
  EXPECT_FALSE(files->removeFile(root + "/out")) << "directories are not files";
  // out still contains deeper, so the removal has to take subfolders along.
  EXPECT_TRUE(files->removeDirectory(root + "/out"));
  EXPECT_FALSE(files->isDirectoryExist(root + "/out"));
  EXPECT_FALSE(files->removeDirectory(root + "/out"));
}

// An explicit path wins over the environment and is used as given, like the override variable. The
// XDG and home folders get marrowvale/ appended. HOME is set in every row, so the xdg row also
// shows that XDG_DATA_HOME goes before it.
TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndIsCreated) {
  struct Case {
    const char* name;
    const char* env;       // MARROWVALE_WRITABLE_PATH, relative to root
    const char* xdg;       // XDG_DATA_HOME, relative to root
    const char* explicitPath;
    const char* expected;  // relative to root
  };
  const Case cases[] = {
      {"env without slash", "w1", nullptr, nullptr, "w1/"},
      {"env with slash", "w2/", nullptr, nullptr, "w2/"},
      {"xdg data home", nullptr, "xdg", nullptr, "xdg/marrowvale/"},
      {"home fallback", nullptr, nullptr, nullptr, "home/.local/share/marrowvale/"},
      {"explicit without slash", "w1", nullptr, "set", "set/"},
      {"explicit with slash", "w1", nullptr, "set2/", "set2/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A null field becomes no value rather than an empty path; the home row depends on both
    // variables being absent.
    auto abs = [this](const char* p) { return p ? std::optional<std::string>(root + "/" + p) : std::nullopt; };
    ScopedEnv env("MARROWVALE_WRITABLE_PATH", abs(c.env));
    ScopedEnv xdg("XDG_DATA_HOME", abs(c.xdg));
    ScopedEnv home("HOME", root + "/home");
    // The empty string clears the explicit path of an earlier row, so that the environment decides
    // again.
    files->setWritablePath(c.explicitPath ? root + "/" + c.explicitPath : "");
    std::string path = files->getWritablePath();
    EXPECT_EQ(path, root + "/" + c.expected);
    // The test itself makes none of these folders, so asking for the path must have created them,
    // nested ones included.
    EXPECT_TRUE(fs::is_directory(path));
  }
}

}  // namespace
