// The round: marrows fall, the basket catches them, the clock runs down.

var ROUND_SECONDS = 6;
var SPAWN_EVERY = 0.4;
var FALL_SECONDS = 2.2;
var BASKET_SPEED = 700;  // points a second
var BASKET_Y = 110;
// Action tags: a catch restarts the basket's squash, found by its tag.
var SQUASH_TAG = 1;

// The same rows every run: a small generator of the game's own (xorshift).
var fieldRandom = {
  state: 2463534242,
  next() {
    var s = this.state;
    s ^= s << 13;
    s ^= s >>> 17;
    s ^= s << 5;
    this.state = s >>> 0;
    return this.state / 4294967296;
  }
};

class Basket extends cc.Sprite {
  constructor() {
    super();
    this.initWithFile("res/basket.png");
    this.direction = 0;  // -1 left, 0 still, 1 right
  }

  // Moves at its speed, kept inside the field.
  move(dt, width) {
    var half = this.getContentSize().width / 2;
    var x = this.getPositionX() + this.direction * BASKET_SPEED * dt;
    this.setPositionX(Math.max(half, Math.min(width - half, x)));
  }

  // Whether point p lies in the basket's mouth.
  holds(p) {
    var size = this.getContentSize();
    return Math.abs(p.x - this.getPositionX()) < size.width / 2 &&
           Math.abs(p.y - (this.getPositionY() + size.height / 4)) < size.height / 2;
  }

  bounce() {
    this.stopActionByTag(SQUASH_TAG);
    this.setScale(1);
    var squash = cc.Sequence.create(cc.ScaleTo.create(0.06, 1.15, 0.85),
                                    cc.EaseElasticOut.create(cc.ScaleTo.create(0.4, 1, 1), 0.3));
    squash.setTag(SQUASH_TAG);
    this.runAction(squash);
  }
}

class Marrow extends cc.Sprite {
  constructor(x, top, ripe, onLanded) {
    super();
    this.initWithFile("res/marrow.png");
    this.setPosition(cc.p(x, top));
    // A ripe one is golden and worth three.
    this.points = ripe ? 30 : 10;
    if (ripe) this.setColor(cc.color(255, 200, 60));
    // Falls faster and faster, turning as it goes; lands out of sight.
    var fall = cc.EaseIn.create(cc.MoveTo.create(FALL_SECONDS, cc.p(x, -40)), 2);
    var spin = cc.RotateBy.create(FALL_SECONDS, fieldRandom.next() < 0.5 ? -120 : 120);
    this.runAction(cc.Sequence.create(cc.Spawn.create(fall, spin),
                                      cc.CallFunc.create(() => onLanded(this))));
  }
}

class FieldScene extends cc.Scene {
  constructor(best) {
    super();
    this.best = best;
    this.score = 0;
    this.caught = 0;
    this.missed = 0;
    this.spawned = 0;
    this.elapsed = 0;
    this.over = false;
    this.marrows = [];
    var win = cc.Director.getInstance().getWinSize();
    this.win = win;

    this.addChild(cc.LayerColor.create(cc.color(70, 120, 60), win.width, win.height));

    this.basket = new Basket();
    this.basket.setPosition(cc.p(win.width / 2, BASKET_Y));
    this.addChild(this.basket, 2);

    this.scoreLabel = label("Score 0", "DejaVuSans-Bold.ttf", 36);
    this.scoreLabel.setAnchorPoint(cc.p(0, 0.5));
    this.scoreLabel.setPosition(cc.p(30, win.height - 40));
    this.addChild(this.scoreLabel, 3);

    // Time left, as a bar over its dark back.
    var back = ccui.ImageView.create("res/bar_back.png");
    back.setPosition(cc.p(win.width - 180, win.height - 40));
    this.addChild(back, 3);
    this.clock = ccui.LoadingBar.create("res/bar.png", 100);
    this.clock.setPosition(back.getPosition());
    this.addChild(this.clock, 3);
  }

  onEnter() {
    super.onEnter();
    var keys = cc.EventListenerKeyboard.create();
    keys._onKeyPressed = (code) => this.key(code, true);
    keys._onKeyReleased = (code) => this.key(code, false);
    cc.Director.getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);

    this.schedule(() => this.spawn(), SPAWN_EVERY);
    this.scheduleUpdate();
  }

  onEnterTransitionDidFinish() {
    super.onEnterTransitionDidFinish();
    cc.log("round started");
    autopilot.onField(this);
  }

  key(code, pressed) {
    var direction = code === cc.KEY.left ? -1 : code === cc.KEY.right ? 1 : 0;
    if (pressed) this.basket.direction = direction;
    else if (direction === this.basket.direction) this.basket.direction = 0;
  }

  spawn() {
    if (this.over) return;
    var x = 40 + fieldRandom.next() * (this.win.width - 80);
    this.spawned += 1;
    var marrow = new Marrow(x, this.win.height + 40, this.spawned % 5 === 0, (m) => this.landed(m));
    this.marrows.push(marrow);
    this.addChild(marrow, 1);
  }

  landed(marrow) {
    this.missed += 1;
    this.forget(marrow);
  }

  forget(marrow) {
    this.marrows.splice(this.marrows.indexOf(marrow), 1);
    marrow.removeFromParent();
  }

  update(dt) {
    if (this.over) return;
    this.elapsed += dt;
    this.basket.move(dt, this.win.width);
    for (var marrow of this.marrows.slice()) {
      if (this.basket.holds(marrow.getPosition())) this.catch(marrow);
    }
    this.clock.setPercent(100 * Math.max(0, 1 - this.elapsed / ROUND_SECONDS));
    if (this.elapsed >= ROUND_SECONDS) this.end();
  }

  catch(marrow) {
    var burst = cc.ParticleExplosion.create();
    burst.setTexture(cc.Director.getInstance().getTextureCache().addImage("res/spark.png"));
    burst.setTotalParticles(30);
    burst.setLife(0.4);
    burst.setLifeVar(0.1);
    burst.setAutoRemoveOnFinish(true);
    burst.setPosition(marrow.getPosition());
    this.addChild(burst, 4);

    this.caught += 1;
    this.score += marrow.points;
    this.forget(marrow);
    this.scoreLabel.setString("Score " + this.score);
    this.basket.bounce();
  }

  end() {
    this.over = true;
    this.unscheduleAllCallbacks();
    for (var marrow of this.marrows) marrow.stopAllActions();  // the field stands still
    var saved = store.addRound(this.score);
    cc.log("round over: caught " + this.caught + ", missed " + this.missed +
           ", score " + this.score + ", best " + saved.best);

    var result = label(this.score > this.best ? "New best: " + this.score : "Harvest: " + this.score,
                       "DejaVuSans-Bold.ttf", 56);
    result.setPosition(cc.p(this.win.width / 2, this.win.height / 2));
    result.setScale(0.1);
    result.runAction(cc.EaseBackOut.create(cc.ScaleTo.create(0.5, 1)));
    this.addChild(result, 5);
    this.scheduleOnce(() => cc.Director.getInstance().replaceScene(
        cc.TransitionFade.create(0.5, new TitleScene(), cc.color(0, 0, 0))), 1.5);
  }
}
