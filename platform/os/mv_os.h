// Operating-system services the game asks for: screen metrics, the cursor
// file, the first network adapter's address, the user's locale and opening a
// URL with the desktop's handler. Each has a switch for tests and headless
// machines:
//   MARROWVALE_SCREEN_HEIGHT  primary screen height in pixels, 1 to 1000000
//                             (default 1080, also for a value out of range)
//   MARROWVALE_MAC            "001a2b3c4d5e" for a fixed address, "none" for no adapter
//   MARROWVALE_LOCALE         a locale name such as "en-GB" or "fr_FR.UTF-8"
//   MARROWVALE_TRACE=1        trace the calls on standard error; openUrl then
//                             starts nothing and only traces
#pragma once

#include <string>

namespace mv::os {

// Height of the primary screen in pixels.
int screenHeight();

// Loads a cursor from a file (relative paths resolve against the working
// directory). Returns an opaque handle, valid for the life of the process, or
// null when the file is missing, unreadable or no regular file (a FIFO is
// refused at once, not waited on).
void* loadCursorFromFile(const std::string& path);
// Makes cursor (possibly null) the cursor of the window's class.
void setWindowClassCursor(void* windowHandle, void* cursor);
// The cursor last set for the window's class; null when none was set.
void* windowClassCursor(void* windowHandle);
void showCursor(bool show);
bool cursorShown();

// The hardware address of the first real network adapter: loopback and
// all-zero addresses skipped, device-backed adapters before virtual ones,
// then in interface-index order. False when there is none.
bool firstAdapterMac(unsigned char out[6]);

// The user's locale as a language tag ("en-GB"), or "" when none is known:
// MARROWVALE_LOCALE when set, else the first of LC_ALL, LC_MESSAGES and LANG
// that is, either written as a tag or as a POSIX name. The game's country
// and its language are both read from it, so they never disagree.
std::string userLocaleName();
// Turns a POSIX locale name ("en_GB.UTF-8", "de_DE@euro") into a tag
// ("en-GB"); "C", "POSIX" and "" give "", and so does a name damaged in its
// codeset or modifier, which the tag would not carry (damaged as for the
// language below, or an empty part). A tag is kept as it is.
std::string localeTagFromPosix(const std::string& posixName);
// The language of a tag, in lower case ("fr" of "fr-FR" and "FR-fr"); "" when
// the tag is damaged (a blank, a control byte, a byte that is not ASCII, an
// empty part) or starts with no language.
std::string localeLanguage(const std::string& tag);
// The region of a tag, two letters in upper case, after the language, its
// extended languages and its script: "GB" of "en-gb", "CN" of
// "zh-Hans-CN", "RS" of "sr-Latn-RS". "" when the tag names none, or names
// an area of three digits ("es-419"), or is damaged, as for the language.
std::string localeRegion(const std::string& tag);

// Hands the URL to the desktop's default handler (xdg-open) in a detached
// process, passing it as one argument (never through a shell). Returns
// whether it was handed over.
bool openUrl(const std::string& utf8Url);

}  // namespace mv::os
