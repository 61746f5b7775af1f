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
// ignore a relative one), else "$HOME/<underHome>". Always ending with "/";
// "" when none of them is set.
std::string playerFolder(const char* switchName, const char* baseVariable, const char* underHome);

// The writable path the game starts with: MARROWVALE_WRITABLE_PATH, else the
// data folder ("$XDG_DATA_HOME/marrowvale/", "~/.local/share/marrowvale/"),
// else, with no HOME, "/tmp/.local/share/marrowvale/"; always ending with "/".
std::string defaultWritablePath();

}  // namespace mv
