// The title scene: the game's name, the best score so far and a Play button.
class TitleScene extends cc.Scene {
  constructor() {
    super();
    var win = cc.Director.getInstance().getWinSize();
    var saved = store.record();
    this.best = saved.best;
    this.rounds = saved.rounds;

    this.addChild(cc.LayerGradient.create(cc.color(30, 60, 40), cc.color(90, 140, 70)));

    this.nameLabel = label("Marrowvale Harvest", "DejaVuSans-Bold.ttf", 64);
    this.nameLabel.setTextColor(cc.color(250, 230, 160));
    this.nameLabel.setPosition(cc.p(win.width / 2, win.height * 0.7));
    this.addChild(this.nameLabel);

    var best = label("Best harvest: " + this.best, "DejaVuSans.ttf", 28);
    best.setPosition(cc.p(win.width / 2, win.height * 0.55));
    this.addChild(best);

    this.playButton = ccui.Button.create("res/button.png", "res/button_down.png");
    this.playButton.setTitleText("Play");
    this.playButton.setTitleFontSize(32);
    this.playButton.setPosition(cc.p(win.width / 2, win.height * 0.35));
    this.playButton.addClickEventListener(() => this.play());
    this.addChild(this.playButton);
  }

  onEnter() {
    super.onEnter();
    // A slow bob, forever. Started here, not in the constructor: the action
    // manager holds a node with actions, and a title made but never shown
    // would stay for good.
    this.nameLabel.runAction(cc.RepeatForever.create(cc.Sequence.create(
        cc.EaseSineInOut.create(cc.MoveBy.create(1.2, cc.p(0, 12))),
        cc.EaseSineInOut.create(cc.MoveBy.create(1.2, cc.p(0, -12))))));
    cc.log("title: best so far " + this.best + ", rounds played " + this.rounds);
    autopilot.onTitle(this);
  }

  play() {
    this.playButton.setEnabled(false);  // one round per tap
    cc.Director.getInstance().replaceScene(
        cc.TransitionFade.create(0.5, new FieldScene(this.best), cc.color(0, 0, 0)));
  }
}
