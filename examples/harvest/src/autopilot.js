// The player of headless runs. This build has no input device, so the game
// sends the input a player would: a tap on Play, then arrow keys, through
// the director's event dispatcher like the window's own events.
var autopilot = {
  rounds: 0,  // one round a run
  held: null,  // the arrow key held down, by name

  onTitle(title) {
    if (this.rounds > 0) return;
    this.rounds += 1;
    title.scheduleOnce(() => this.tap(title.playButton.getPosition()), 0.5);
  },

  // A tap at p (scene coordinates): both events are filled before the
  // first is sent, since the host unbinds a touch once a script saw it.
  tap(p) {
    var director = cc.Director.getInstance();
    var at = director.convertToUI(p);  // touches take view coordinates, y down
    var touch = new cc.Touch();
    touch.setTouchInfo(0, at.x, at.y);
    var began = new cc.EventTouch(), ended = new cc.EventTouch();
    began.setTouches([touch]);
    ended.setTouches([touch]);
    ended.setEventCode(2);
    director.getEventDispatcher().dispatchEvent(began);
    director.getEventDispatcher().dispatchEvent(ended);
  },

  onField(field) {
    field.schedule(() => this.steer(field), 0);
  },

  // Heads for the lowest marrow still above the basket; keys change only
  // when the way to go does.
  steer(field) {
    var basket = field.basket;
    var target = null;
    for (var marrow of field.marrows) {
      var p = marrow.getPosition();
      if (p.y > basket.getPositionY() && (!target || p.y < target.y)) target = p;
    }
    var gap = target ? target.x - basket.getPositionX() : 0;
    this.hold(gap < -12 ? "left" : gap > 12 ? "right" : null);
  },

  hold(key) {
    if (key === this.held) return;
    var dispatcher = cc.Director.getInstance().getEventDispatcher();
    if (this.held) dispatcher.dispatchEvent(new cc.EventKeyboard(this.held, false));
    if (key) dispatcher.dispatchEvent(new cc.EventKeyboard(key, true));
    this.held = key;
  }
};
