// Functions whose false (or null) result means "an exception is pending, or
// the script is being ended" are marked, so a caller that ignores the
// failure gets a warning, and warnings are errors in CI.
#pragma once

#define JSB_MUST_CHECK [[nodiscard]]
