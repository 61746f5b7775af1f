// Outside text (a file name, a URL) as a log line or a message shows it.
#pragma once

#include <string>
#include <string_view>

namespace mv {

// text with every control byte escaped as JSON.stringify writes it (\n,
// \t, \u0000, \u007f, ...): a newline in a name would otherwise start a
// line of its own, forged to look like the host's, and a NUL would end the
// C text the line is made from. Everything else stands as it is.
std::string shownText(std::string_view text);

}  // namespace mv
