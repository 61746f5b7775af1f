// What stands under a name the engine writes: a FIFO used to hold the writer
// for ever, and a symbolic link made it write into the file it points to.
// Every write now replaces the name whole, leaves a link's target as it was,
// and refuses a folder with one log line; a name with a NUL byte names no
// file to any function that reaches the file system.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Data.h"
#include "FileUtils.h"
#include "Image.h"
#include "engine_test_util.h"
#include "nodes/RenderTexture.h"
#include "support/fifo_guard.h"

using namespace cocos2d;

namespace {

namespace fs = std::filesystem;

// Runs six engine calls that write a file against four things already standing under the target
// name, then runs path-taking calls with names that hold a NUL byte. The fixture points the
// writable path at the test's directory, so a writer given a bare file name lands where the checks
// look. A writing round goes in a fixed order: place the obstacle, capture stdout, write under the
// FIFO guard, then compare the answer, the log, the new bytes and the neighbouring file. Rounds
// share one directory, so names carry a running number, and a last listing looks for leftovers.
class WrittenFiles : public mvtest::GameDirFiles {
 protected:
  void SetUp() override {
    GameDirFiles::SetUp();
    files->setWritablePath(dir.path().string());
  }
  void TearDown() override {
    // Undoes SetUp in reverse order: the path set on top of the base fixture goes before the
    // base's own teardown.
    files->setWritablePath("");
    GameDirFiles::TearDown();
  }
};

// With a start position of 0, rfind can match at index 0 alone, which makes this a prefix test.
// The escape ends after 89 because P is no hex digit.
bool isPng(const std::string& bytes) { return bytes.rfind("\x89PNG", 0) == 0; }

TEST_F(WrittenFiles, EveryWriterReplacesWhatStandsUnderTheNameAndRefusesAFolder) {
  struct Writer {
    const char* what;
    std::function<bool(const std::string& path)> write;
    std::function<bool(const std::string& bytes)> wrote;
    // How its one line over a folder starts: the saves name their own call.
    const char* refusal = "FileUtils: cannot write ";
  } writers[] = {
      {"writeStringToFile", [&](const std::string& p) { return files->writeStringToFile("new", p); },
       [](const std::string& b) { return b == "new"; }},
      {"writeDataToFile",
       [&](const std::string& p) {
         // The length is passed by hand because the NUL is part of the data: a writer that treated
         // it as a C string would leave just "d", and the check below compares all 4 bytes.
         Data data;
         data.copy(reinterpret_cast<const unsigned char*>("d\0ta"), 4);
         return files->writeDataToFile(data, p);
       },
       [](const std::string& b) { return b == std::string("d\0ta", 4); }},
      {"writeToFile",
       [&](const std::string& p) { return files->writeToFile(ValueMap{{"k", Value("v")}}, p); },
       [](const std::string& b) { return b.find("<key>k</key>") != std::string::npos; }},
      {"writeValueVectorToFile",
       [&](const std::string& p) { return files->writeValueVectorToFile(ValueVector{Value(7)}, p); },
       [](const std::string& b) { return b.find("<array>") != std::string::npos; }},
      {"Image::saveToFile",
       [](const std::string& p) {
         // One RGBA pixel: 4 bytes, width 1, height 1, 8 bits per component. If the image cannot
         // be set up, the && skips the save and the round reports false.
         const unsigned char pixel[] = {1, 2, 3, 255};
         auto* image = new Image();
         bool ok = image->initWithRawData(pixel, 4, 1, 1, 8) && image->saveToFile(p);
         image->release();
         return ok;
       },
       isPng, "Image::saveToFile: cannot save "},
      {"RenderTexture::saveToFile",
       [](const std::string& p) {
         // This call gets the bare file name, not the full path, and so depends on the writable
         // path set in SetUp.
         return RenderTexture::create(2, 2)->saveToFile(fs::path(p).filename().string());
       },
       isPng, "RenderTexture::saveToFile: cannot save "},
  };
  // The values index kindNames, so both lists must keep the same order.
  enum class Kind { Stale, Fifo, Link, Folder };
  const Kind kinds[] = {Kind::Stale, Kind::Fifo, Kind::Link, Kind::Folder};
  const char* kindNames[] = {"stale file", "FIFO", "relative link", "folder"};
  int n = 0;
  for (const Writer& w : writers) {
    for (Kind kind : kinds) {
      SCOPED_TRACE(std::string(w.what) + " over a " + kindNames[int(kind)]);
      // Numbered across both loops, so 6 writers times 4 kinds give saved0.png to saved23.png and
      // no round meets the result of an earlier one.
      const std::string name = "saved" + std::to_string(n++) + ".png";
      const fs::path path = dir.path() / name;
      // n has already moved on, so saved0.png is paired with outside1.txt.
      const fs::path outside = dir.path() / ("outside" + std::to_string(n) + ".txt");
      dir.write(outside.filename().string(), "the player's other file");
      switch (kind) {
        case Kind::Stale: dir.write(name, "old"); break;
        case Kind::Fifo: ASSERT_TRUE(mvtest::makeFifo(path)); break;
        // The target is a bare name, which the system resolves against the link's own folder, not
        // the working directory.
        case Kind::Link: fs::create_symlink(outside.filename(), path); break;
        case Kind::Folder: fs::create_directory(path); break;
      }

      testing::internal::CaptureStdout();
      bool ok = false;
      {
        // Opening a FIFO for writing blocks until a reader opens it, so the guard covers just the
        // write and ends with this block, before anything is read back.
        mvtest::FifoReaderGuard guard({path});
        ok = w.write(path.string());
        EXPECT_FALSE(guard.letGo()) << "the write waited for a reader";
      }
      const std::string logged = testing::internal::GetCapturedStdout();

      if (kind == Kind::Folder) {
        EXPECT_FALSE(ok);
        // For the first writer the folder is the fourth kind, so the line names saved3.png. An
        // exact match also rules out a second line.
        EXPECT_EQ(logged, w.refusal + path.string() + ": Is a directory\n");
        // symlink_status does not follow links, so this holds only if the folder itself is still
        // there.
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(path)));
      } else {
        EXPECT_TRUE(ok);
        EXPECT_EQ(logged, "");
        // Read only once it is a file: a FIFO left there would hold the read.
        const bool replaced = fs::is_regular_file(fs::symlink_status(path));
        EXPECT_TRUE(replaced) << "replaced by the file";
        if (replaced) {
          EXPECT_TRUE(w.wrote(gametest::readFile(path)));
        }
      }
      EXPECT_EQ(gametest::readFile(outside), "the player's other file") << "a link's target is never written";
    }
  }
  // A helper file that a writer made beside its target and did not remove would show up here by
  // name.
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string entryName = entry.path().filename().string();
    if (entryName.rfind("saved", 0) != 0 && entryName.rfind("outside", 0) != 0) left.push_back(entryName);
  }
  EXPECT_EQ(left, std::vector<std::string>{}) << "nothing but the written files";
}

// "x.txt\0.png" would reach the system as "x.txt": each function answers as
// for a file that is not there, and x.txt and its folder are left alone.
TEST_F(WrittenFiles, ANameWithANulByteIsNoFile) {
  dir.write("x.txt", "x");
  fs::create_directory(dir.path() / "d");
  const std::string root = dir.path().string() + "/";
  // The explicit length keeps what follows the NUL: 5 characters, the NUL and 4 more make 10.
  // Without it the string would end at "x.txt".
  const std::string file = root + std::string("x.txt\0.png", 10);
  const std::string folder = root + std::string("d\0.png", 6);
  const std::string relative = std::string("x.txt\0.png", 10);
  struct Case {
    const char* what;
    std::function<std::string()> answer;
    const char* expected;
  } cases[] = {
      {"fullPathForFilename", [&] { return files->fullPathForFilename(relative); }, ""},
      {"absolute fullPathForFilename", [&] { return files->fullPathForFilename(file); }, ""},
      {"isFileExist", [&] { return std::to_string(files->isFileExist(relative)); }, "0"},
      {"isDirectoryExist", [&] { return std::to_string(files->isDirectoryExist(folder)); }, "0"},
      {"getFileSize", [&] { return std::to_string(files->getFileSize(relative)); }, "-1"},
      {"getStringFromFile", [&] { return files->getStringFromFile(file); }, ""},
      {"readResolvedFile",
       [&] {
         // The contents are appended to the reason, so a call that reported failure but still
         // filled the string would not match.
         std::string out;
         return files->readResolvedFile(relative, &out).reason() + out;
       },
       "No such file or directory"},
      {"writeStringToFile", [&] { return std::to_string(files->writeStringToFile("new", file)); }, "0"},
      {"createDirectory", [&] { return std::to_string(files->createDirectory(root + std::string("e\0f", 3))); },
       "0"},
      {"removeFile", [&] { return std::to_string(files->removeFile(file)); }, "0"},
      {"removeDirectory", [&] { return std::to_string(files->removeDirectory(folder)); }, "0"},
      {"renameFile from", [&] { return std::to_string(files->renameFile(root, relative, "y.txt")); }, "0"},
      {"renameFile to", [&] { return std::to_string(files->renameFile(root, "x.txt", relative)); }, "0"},
  };
  for (const Case& c : cases) {
    // Log output is captured and dropped; this test checks answers and the state of the disk.
    testing::internal::CaptureStdout();
    EXPECT_EQ(c.answer(), c.expected) << c.what;
    testing::internal::GetCapturedStdout();
    // The disk is looked at after each case, so a failure names the call that did it: a removal,
    // rename or write that stopped at the NUL would hit x.txt.
    EXPECT_EQ(gametest::readFile(dir.path() / "x.txt"), "x") << c.what;
    EXPECT_TRUE(fs::is_directory(dir.path() / "d")) << c.what;
    // A createDirectory that cut "e\0f" at the NUL would have made this folder.
    EXPECT_FALSE(fs::exists(dir.path() / "e")) << c.what;
    EXPECT_FALSE(fs::exists(dir.path() / "y.txt")) << c.what;
  }
}

}  // namespace
