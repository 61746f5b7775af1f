// Where the game keeps the player's own data, and how its folders are made.
#pragma once

#include <sys/types.h>

#include <string>

namespace mv {

// Every folder the game makes for the player's data (the writable path and
// its missing parents, the cache): the player's alone, as the XDG base
// directory rules ask of a folder a program makes to write in. A folder
// already there keeps its mode.
constexpr mode_t kPlayerFolderMode = 0700;

// A folder's path as the game keeps it: ending with "/" ("" stays "").
std::string withFinalSlash(std::string path);

// The folder the switch names, else "<base>/marrowvale/": base is the XDG
// base-directory variable named when it holds an absolute path (the rules
// ignore a relative one), else "$HOME/<underHome>" when HOME is an absolute
// path (a relative one is ignored likewise: it would put the player's data
// in whatever folder the game runs from). Always ending with "/"; "" when
// none of them serves, which whyNoPlayerFolder says. Never a folder of a
// fixed name that every user may write in, where another user could make
// it first and read what the game keeps there.
std::string playerFolder(const char* switchName, const char* baseVariable, const char* underHome);

// For the line of a folder playerFolder cannot name: the folder as the rules
// name it ("$HOME/.cache/marrowvale/") and why ("HOME is not set").
struct UnnamedFolder {
  std::string folder;
  std::string why;
};
UnnamedFolder whyNoPlayerFolder(const char* underHome);

// The writable path the game starts with: MARROWVALE_WRITABLE_PATH, else the
// data folder ("$XDG_DATA_HOME/marrowvale/", "~/.local/share/marrowvale/");
// always ending with "/", and "" when there is none (whyNoWritablePath).
std::string defaultWritablePath();
UnnamedFolder whyNoWritablePath();

}  // namespace mv
