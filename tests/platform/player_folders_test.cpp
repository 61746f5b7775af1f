// Where the player's data goes for every HOME and XDG_DATA_HOME: never a
// folder of a fixed name that every user may write in, and, when there is no
// place, why.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/scoped_env.h"
#include "player_folders.h"

namespace {

using mvtest::ScopedEnv;

TEST(PlayerFolders, WritablePathForEveryHomeAndDataHome) {
  const std::string noHome = "HOME is not set";
  const std::string relativeHome = "HOME=\"game\" is not an absolute path";
  struct Case {
    std::optional<std::string> home, dataHome;
    std::string expected;  // "" for none
    std::string why;       // when none
  } cases[] = {
      {std::nullopt, std::nullopt, "", noHome},
      {std::nullopt, "data", "", noHome},
      {std::nullopt, "/x/data", "/x/data/marrowvale/", ""},
      {"", std::nullopt, "", noHome},
      {"", "data", "", noHome},
      {"", "/x/data", "/x/data/marrowvale/", ""},
      // Relative, as XDG's rules take a relative base: ignored.
      {"game", std::nullopt, "", relativeHome},
      {"game", "data", "", relativeHome},
      {"game", "/x/data/", "/x/data/marrowvale/", ""},
      {"/h", std::nullopt, "/h/.local/share/marrowvale/", ""},
      {"/h/", "data", "/h/.local/share/marrowvale/", ""},
      {"/h", "/x/data", "/x/data/marrowvale/", ""},
      // The reason quotes it raw: the line that gives it shows it.
      {"a\nb\x1b", std::nullopt, "", "HOME=\"a\nb\x1b\" is not an absolute path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("HOME=" + c.home.value_or("(unset)") + " XDG_DATA_HOME=" + c.dataHome.value_or("(unset)"));
    ScopedEnv env;
    env.set("MARROWVALE_WRITABLE_PATH", nullptr).set("HOME", c.home).set("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(mv::defaultWritablePath(), c.expected);
    if (c.expected.empty()) {
      const mv::UnnamedFolder unnamed = mv::whyNoWritablePath();
      EXPECT_EQ(unnamed.folder, "$HOME/.local/share/marrowvale/");
      EXPECT_EQ(unnamed.why, c.why);
    }
  }
}

}  // namespace
