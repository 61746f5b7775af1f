// Script that leaves behind what a restart must let go of wherever its node
// is: a node in no scene running an action, one removed from `scene` without
// its cleanup, a scene prepared and never shown, an action manager a script
// made. Each node carries a name of 256 KB, so one a restart keeps shows in
// resident memory at once. The soak and the restart benchmark share it.
#pragma once

namespace gametest {

inline constexpr char kLeaveHoldsBehind[] = R"JS(
function leaveHoldsBehind(scene) {
  var big = new Array(1 << 18).join('x');
  function turning() {
    var node = new cc.Node();
    node.setName(big);
    node.runAction(cc.RotateBy.create(60, 90));
    return node;
  }
  turning();
  var dropped = new cc.Node();
  dropped.setName(big);
  scene.addChild(dropped);
  dropped.runAction(cc.RotateBy.create(60, 90));
  scene.removeChild(dropped, false);
  new cc.Scene().addChild(turning());
  var managed = new cc.Node();
  managed.setName(big);
  managed.setActionManager(new cc.ActionManager());
  managed.runAction(cc.RotateBy.create(60, 90));
}
)JS";

}  // namespace gametest
