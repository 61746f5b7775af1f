// What the launch steps add to the script host, in start-up order.
#pragma once

#include <vector>

#include "host/scripting_core.h"

// The registrars queued after the host's own, in order.
const std::vector<sc_register_sth>& mv_app_registrars();
// The last launch step (the game's platform services).
void mv_app_after_launch();
