#include "mv_os.h"

#include "common/mv_env.h"

namespace mv::os {

int screenHeight() {
  // No display is asked: the host runs headless, so 1080 stands in for a
  // common desktop screen unless the switch says otherwise.
  long long height = envInt("MARROWVALE_SCREEN_HEIGHT", 0);
  if (height > 0 && height <= 1'000'000) return static_cast<int>(height);
  return 1080;
}

}  // namespace mv::os
