// The test program ends as the game does: its network workers stopped and
// joined before exit. A worker still in the TLS library's clean-up when the
// leak check runs would show what it was freeing as leaked.
#include <gtest/gtest.h>

#include "network/Workers.h"

namespace {

class WorkersJoinedAtTheEnd : public ::testing::Environment {
  // A worker still running half a second after the last test ends the
  // program with 1: a test left a transfer that nothing stops.
  void TearDown() override { cocos2d::network::endWorkers(1); }
};

const ::testing::Environment* const kWorkersJoined =
    ::testing::AddGlobalTestEnvironment(new WorkersJoinedAtTheEnd);

}  // namespace
