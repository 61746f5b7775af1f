#include "end_due.h"

namespace mv {

std::atomic<bool> gEndDue{false};

}  // namespace mv
