// Input without a device: the demo makes its own touches and key presses and
// sends them through the director's event dispatcher, as the window would.
var director = cc.Director.getInstance();
var dispatcher = director.getEventDispatcher();
var scene = new cc.Scene();
director.runWithScene(scene);

var touches = cc.EventListenerTouchOneByOne.create();
touches.onTouchBegan = function (touch, event) {
  var p = touch.getLocation();
  boot.say("touch " + touch.getID() + " began at " + Math.round(p.x) + "," + Math.round(p.y));
  return true;  // claimed: the rest of this touch comes here
};
touches.onTouchEnded = function (touch, event) {
  boot.say("touch " + touch.getID() + " ended; only the listener that claimed it hears this");
};
dispatcher.addEventListenerWithFixedPriority(touches, 1);

// The game's own key names; cc.EventKeyboard asks this function for codes.
function parseKeyCode(name) {
  return { enter: 13, space: 32 }[name];
}
var keys = cc.EventListenerKeyboard.create();
keys._onKeyPressed = function (code, event) { boot.say("key " + code + " pressed"); };
dispatcher.addEventListenerWithFixedPriority(keys, 1);

var news = dispatcher.addCustomListener("demo_news", function (event) {
  boot.say("custom event \"" + event.getEventName() + "\" carries " + event.headline);
});

scene.scheduleOnce(function () {
  // The host unbinds a touch dispatch's touch and event objects afterwards,
  // so both events are filled first: the second carries the same touch.
  var touch = new cc.Touch();
  touch.setTouchInfo(7, 120, 200);
  var began = new cc.EventTouch(), ended = new cc.EventTouch();
  began.setTouches([touch]);
  ended.setTouches([touch]);
  ended.setEventCode(2);
  dispatcher.dispatchEvent(began);
  dispatcher.dispatchEvent(ended);

  dispatcher.dispatchEvent(new cc.EventKeyboard("space", true));

  var event = new cc.EventCustom("demo_news");
  event.headline = "its own script properties";
  dispatcher.dispatchEvent(event);
  dispatcher.removeListener(news);
}, 0.1);
