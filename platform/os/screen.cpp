#include "mv_os.h"

#include "common/mv_env.h"

namespace mv::os {

int screenHeight() {
  // No display is asked: the host runs headless, so 1080 stands in for a
  // common desktop screen unless the switch says otherwise (its range keeps
  // it an int).
  return static_cast<int>(envInt("MARROWVALE_SCREEN_HEIGHT", 1080));
}

}  // namespace mv::os
