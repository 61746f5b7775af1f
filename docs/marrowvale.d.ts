// The script API of the Marrowvale host, for editors and the TypeScript compiler: every
// function with the forms it takes, in the order it tries them, as docs/api.md lists them.
// Made, not written: docs/api.js makes it with docs/api.md, and a test fails when it is
// out of date. Point an editor at it with a jsconfig.json beside the game's main.js
// (README.md says how).

declare namespace cc {
  /** An object of any engine class: every class here is one; no script makes a cc.Ref. A game may
   * keep fields of its own on one.
   */
  interface Ref {
    [field: string]: any;
  }
  interface AABB {
    min: cc.Vec3;
    max: cc.Vec3;
  }
  interface Acceleration {
    x: number;
    y: number;
    z: number;
    timestamp: number;
  }
  interface AffineTransform {
    a: number;
    b: number;
    c: number;
    d: number;
    tx: number;
    ty: number;
  }
  interface BlendFunc {
    src: number;
    dst: number;
  }
  interface Color {
    r: number;
    g: number;
    b: number;
    a?: number;
  }
  interface Color4B {
    r: number;
    g: number;
    b: number;
    a: number;
  }
  interface Color4F {
    r: number;
    g: number;
    b: number;
    a: number;
  }
  interface FontDefinition {
    fontName?: string;
    fontSize?: number;
    textAlign?: number;
    verticalAlign?: number;
    fillStyle?: cc.Color;
    boundingWidth?: number;
    boundingHeight?: number;
    shadowEnabled?: boolean;
    shadowOffsetX?: number;
    shadowOffsetY?: number;
    shadowBlur?: number;
    shadowOpacity?: number;
    strokeEnabled?: boolean;
    strokeStyle?: cc.Color;
    lineWidth?: number;
  }
  interface OBB {
    center: cc.Vec3;
    xAxis: cc.Vec3;
    yAxis: cc.Vec3;
    zAxis: cc.Vec3;
    extents: cc.Vec3;
    extentX: cc.Vec3;
    extentY: cc.Vec3;
    extentZ: cc.Vec3;
  }
  interface Point {
    x: number;
    y: number;
  }
  interface Quaternion {
    x: number;
    y: number;
    z: number;
    w: number;
  }
  interface Ray {
    origin: cc.Vec3;
    direction: cc.Vec3;
  }
  interface Rect {
    x: number;
    y: number;
    width: number;
    height: number;
  }
  interface Size {
    width: number;
    height: number;
  }
  interface TTFConfig {
    fontFilePath: string;
    fontSize: number;
    outlineSize: number;
    glyphs: number;
    customGlyphs: string;
    distanceFieldEnable?: boolean;
  }
  interface Vec3 {
    x: number;
    y: number;
    z: number;
  }
  interface Vec4 {
    x: number;
    y: number;
    z: number;
    w: number;
  }
  /** cc.Action: docs/api.md#ccaction */
  interface Action extends cc.Ref {
    clone(): cc.Action;
    getOriginalTarget(): cc.Node;
    getTag(): number;
    getTarget(): cc.Node;
    isDone(): boolean;
    release(): void;
    retain(): void;
    reverse(): cc.Action;
    setOriginalTarget(node: cc.Node): void;
    setTag(n: number): void;
    setTarget(node: cc.Node): void;
    startWithTarget(node: cc.Node): void;
    step(n: number): void;
    stop(): void;
    update(n: number): void;
  }
  interface ActionConstructor {
    readonly prototype: Action;
  }
  /** cc.ActionCamera: docs/api.md#ccactioncamera */
  interface ActionCamera extends cc.ActionInterval {
    ctor(): void;
    getCenter(): cc.Vec3;
    getEye(): cc.Vec3;
    getUp(): cc.Vec3;
    setCenter(vec3: cc.Vec3): void;
    setEye(n: number, n2: number, n3: number): void;
    setEye(vec3: cc.Vec3): void;
    setUp(vec3: cc.Vec3): void;
  }
  interface ActionCameraConstructor {
    new (): ActionCamera;
    readonly prototype: ActionCamera;
  }
  /** cc.ActionEase: docs/api.md#ccactionease */
  interface ActionEase extends cc.ActionInterval {
    getInnerAction(): cc.ActionInterval;
    initWithAction(actionInterval: cc.ActionInterval): boolean;
  }
  interface ActionEaseConstructor {
    readonly prototype: ActionEase;
  }
  /** cc.ActionInstant: docs/api.md#ccactioninstant */
  interface ActionInstant extends cc.FiniteTimeAction {
  }
  interface ActionInstantConstructor {
    readonly prototype: ActionInstant;
  }
  /** cc.ActionInterval: docs/api.md#ccactioninterval */
  interface ActionInterval extends cc.FiniteTimeAction {
    _speed(n: number): cc.ActionInterval;
    easing(...object: object[]): cc.ActionInterval;
    getAmplitudeRate(): number;
    getElapsed(): number;
    initWithDuration(n: number): boolean;
    repeat(n: number): cc.ActionInterval;
    repeatForever(): cc.ActionInterval;
    setAmplitudeRate(n: number): void;
  }
  interface ActionIntervalConstructor {
    readonly prototype: ActionInterval;
  }
  /** cc.ActionManager: docs/api.md#ccactionmanager */
  interface ActionManager extends cc.Ref {
    addAction(action: cc.Action, node: cc.Node, flag: boolean): void;
    ctor(): void;
    getActionByTag(n: number, node: cc.Node): cc.Action;
    getNumberOfRunningActionsInTarget(node: cc.Node): number;
    pauseAllRunningActions(): cc.Node[];
    pauseTarget(node: cc.Node): void;
    release(): void;
    removeAction(action: cc.Action): void;
    removeActionByTag(n: number, node: cc.Node): void;
    removeAllActions(): void;
    removeAllActionsByTag(n: number, node: cc.Node): void;
    removeAllActionsFromTarget(node: cc.Node): void;
    resumeTarget(node: cc.Node): void;
    resumeTargets(list: cc.Node[]): void;
    retain(): void;
    update(n: number): void;
  }
  interface ActionManagerConstructor {
    new (): ActionManager;
    readonly prototype: ActionManager;
  }
  /** cc.ActionTween: docs/api.md#ccactiontween */
  interface ActionTween extends cc.ActionInterval {
    ctor(): void;
    initWithDuration(n: number, text: string, n2: number, n3: number): boolean;
    initWithDuration(n: number): boolean;
  }
  interface ActionTweenConstructor {
    readonly prototype: ActionTween;
    create(n: number, text: string, n2: number, n3: number): cc.ActionTween;
  }
  /** cc.AmbientLight: docs/api.md#ccambientlight */
  interface AmbientLight extends cc.BaseLight {
  }
  interface AmbientLightConstructor {
    new (): AmbientLight;
    readonly prototype: AmbientLight;
    create(color: cc.Color): cc.AmbientLight;
  }
  /** cc.Animate: docs/api.md#ccanimate */
  interface Animate extends cc.ActionInterval {
    getAnimation(): cc.Animation;
    initWithAnimation(animation: cc.Animation): boolean;
    setAnimation(animation: cc.Animation): void;
  }
  interface AnimateConstructor {
    new (): Animate;
    readonly prototype: Animate;
    create(animation: cc.Animation): cc.Animate;
  }
  /** cc.Animation: docs/api.md#ccanimation */
  interface Animation extends cc.Ref {
    addSpriteFrame(spriteFrame: cc.SpriteFrame): void;
    addSpriteFrameWithFile(text: string): void;
    addSpriteFrameWithTexture(texture2D: cc.Texture2D, rect: cc.Rect): void;
    clone(): cc.Animation;
    getDelayPerUnit(): number;
    getDuration(): number;
    getFrames(): cc.AnimationFrame[];
    getLoops(): number;
    getRestoreOriginalFrame(): boolean;
    getTotalDelayUnits(): number;
    init(): boolean;
    initWithAnimationFrames(list: cc.AnimationFrame[], n: number, n2: number): boolean;
    initWithSpriteFrames(list: cc.SpriteFrame[], n?: number, n2?: number): boolean;
    release(): void;
    retain(): void;
    setDelayPerUnit(n: number): void;
    setFrames(list: cc.AnimationFrame[]): void;
    setLoops(n: number): void;
    setRestoreOriginalFrame(flag: boolean): void;
  }
  interface AnimationConstructor {
    new (): Animation;
    readonly prototype: Animation;
    createWithAnimationFrames(list: cc.AnimationFrame[], n: number, n2?: number): cc.Animation;
    createWithAnimationFrames(): cc.Animation;
    createWithSpriteFrames(list: cc.SpriteFrame[], n?: number, n2?: number): cc.Animation;
  }
  /** cc.AnimationCache: docs/api.md#ccanimationcache */
  interface AnimationCache extends cc.Ref {
    addAnimation(animation: cc.Animation, text: string): void;
    addAnimations(text: string): void;
    addAnimationsWithDictionary(map: {[key: string]: any}, text: string): void;
    getAnimation(text: string): cc.Animation;
    init(): boolean;
    removeAnimation(text: string): void;
  }
  interface AnimationCacheConstructor {
    new (): AnimationCache;
    readonly prototype: AnimationCache;
    destroyInstance(): void;
    getInstance(): cc.AnimationCache;
  }
  /** cc.AnimationFrame: docs/api.md#ccanimationframe */
  interface AnimationFrame extends cc.Ref {
    clone(): cc.AnimationFrame;
    getDelayUnits(): number;
    getSpriteFrame(): cc.SpriteFrame;
    getUserInfo(): {[key: string]: any};
    initWithSpriteFrame(spriteFrame: cc.SpriteFrame, n: number, map: {[key: string]: any}): boolean;
    setDelayUnits(n: number): void;
    setSpriteFrame(spriteFrame: cc.SpriteFrame): void;
    setUserInfo(map: {[key: string]: any}): void;
  }
  interface AnimationFrameConstructor {
    new (): AnimationFrame;
    readonly prototype: AnimationFrame;
    create(spriteFrame: cc.SpriteFrame, n: number, map: {[key: string]: any}): cc.AnimationFrame;
  }
  /** cc.Application: docs/api.md#ccapplication */
  interface Application extends cc.Ref {
    getCurrentLanguage(): number;
    getTargetPlatform(): number;
    openURL(text: string): boolean;
  }
  interface ApplicationConstructor {
    readonly prototype: Application;
    getInstance(): cc.Application;
  }
  /** cc.AssetsManager: docs/api.md#ccassetsmanager */
  interface AssetsManager extends cc.Ref {
    checkUpdate(): void;
    downloadFailedAssets(): void;
    getLocalManifest(): cc.Manifest;
    getRemoteManifest(): cc.Manifest;
    getState(): number;
    getStoragePath(): string;
    release(): void;
    retain(): void;
    update(): void;
  }
  interface AssetsManagerConstructor {
    new (text: string, text2: string): AssetsManager;
    readonly prototype: AssetsManager;
    create(text: string, text2: string): cc.AssetsManager;
  }
  /** cc.AsyncTaskPool: docs/api.md#ccasynctaskpool */
  interface AsyncTaskPool extends cc.Ref {
    stopTasks(n: number): void;
  }
  interface AsyncTaskPoolConstructor {
    readonly prototype: AsyncTaskPool;
    destoryInstance(): void;
    getInstance(): cc.AsyncTaskPool;
  }
  /** cc.AtlasNode: docs/api.md#ccatlasnode */
  interface AtlasNode extends cc.Node {
    getBlendFunc(): cc.BlendFunc;
    getQuadsToDraw(): number;
    getTexture(): cc.Texture2D;
    getTextureAtlas(): null;
    initWithTexture(texture2D: cc.Texture2D, n: number, n2: number, n3: number): boolean;
    initWithTileFile(text: string, n: number, n2: number, n3: number): boolean;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setQuadsToDraw(n: number): void;
    setTexture(texture2D: cc.Texture2D): void;
    updateAtlasValues(): void;
  }
  interface AtlasNodeConstructor {
    new (): AtlasNode;
    readonly prototype: AtlasNode;
    create(text: string, n: number, n2: number, n3: number): cc.AtlasNode;
  }
  /** cc.AudioEngine: docs/api.md#ccaudioengine */
  interface AudioEngine extends cc.Ref {
    getEffectsVolume(): number;
    getMusicVolume(): number;
    isMusicPlaying(): boolean;
    pauseAllEffects(): void;
    pauseEffect(n: number): void;
    pauseMusic(): void;
    playEffect(text: string, flag?: boolean, n?: number, n2?: number, n3?: number): number;
    playMusic(text: string, flag?: boolean): void;
    preloadEffect(text: string): void;
    preloadMusic(text: string): void;
    resumeAllEffects(): void;
    resumeEffect(n: number): void;
    resumeMusic(): void;
    rewindMusic(): void;
    setEffectsVolume(n: number): void;
    setMusicVolume(n: number): void;
    stopAllEffects(): void;
    stopEffect(n: number): void;
    stopMusic(flag?: boolean): void;
    unloadEffect(text: string): void;
    willPlayMusic(): boolean;
  }
  interface AudioEngineConstructor {
    readonly prototype: AudioEngine;
    end(): void;
    getInstance(): cc.AudioEngine;
  }
  /** cc.BaseLight: docs/api.md#ccbaselight */
  interface BaseLight extends cc.Node {
    getIntensity(): number;
    getLightFlag(): number;
    getLightType(): number;
    isEnabled(): boolean;
    setEnabled(flag: boolean): void;
    setIntensity(n: number): void;
    setLightFlag(n: number): void;
  }
  interface BaseLightConstructor {
    readonly prototype: BaseLight;
  }
  /** cc.BezierBy: docs/api.md#ccbezierby */
  interface BezierBy extends cc.ActionInterval {
    initWithDuration(n: number, list: cc.Point[]): boolean;
    initWithDuration(n: number): boolean;
  }
  interface BezierByConstructor {
    new (): BezierBy;
    readonly prototype: BezierBy;
    create(n: number, list: cc.Point[]): cc.BezierBy;
  }
  /** cc.BezierTo: docs/api.md#ccbezierto */
  interface BezierTo extends cc.BezierBy {
    initWithDuration(n: number, list: cc.Point[]): boolean;
    initWithDuration(n: number): boolean;
  }
  interface BezierToConstructor {
    new (): BezierTo;
    readonly prototype: BezierTo;
    create(n: number, list: cc.Point[]): cc.BezierTo;
  }
  /** cc.Blink: docs/api.md#ccblink */
  interface Blink extends cc.ActionInterval {
    initWithDuration(n: number, n2: number): boolean;
    initWithDuration(n: number): boolean;
  }
  interface BlinkConstructor {
    new (): Blink;
    readonly prototype: Blink;
    create(n: number, n2: number): cc.Blink;
  }
  /** cc.CallFunc: docs/api.md#cccallfunc */
  interface CallFunc extends cc._CallFunc {
    initWithFunction(callback: (node: cc.Node, value?: any) => void, object?: object, value?: any): void;
  }
  interface CallFuncConstructor {
    new (): CallFunc;
    readonly prototype: CallFunc;
    create(callback: (node: cc.Node, value?: any) => void, object?: object, value?: any): cc.CallFunc;
  }
  /** cc.Camera: docs/api.md#cccamera */
  interface Camera extends cc.Node {
    getCameraFlag(): number;
    getDepth(): number;
    getDepthInView(list: number[]): number;
    getProjectionMatrix(): number[];
    getType(): number;
    getViewMatrix(): number[];
    getViewProjectionMatrix(): number[];
    initDefault(): boolean;
    initOrthographic(n: number, n2: number, n3: number, n4: number): boolean;
    initPerspective(n: number, n2: number, n3: number, n4: number): boolean;
    isVisibleInFrustum(aABB: cc.AABB): boolean;
    lookAt(vec3: cc.Vec3, vec32?: cc.Vec3): void;
    project(vec3: cc.Vec3): cc.Point;
    setAdditionalProjection(list: number[]): void;
    setCameraFlag(n: number): void;
    setDepth(n: number): void;
    setScene(scene: cc.Scene): void;
    unproject(size: cc.Size, vec3: cc.Vec3): cc.Vec3;
    unproject(vec3: cc.Vec3): cc.Vec3;
  }
  interface CameraConstructor {
    new (): Camera;
    readonly prototype: Camera;
    create(): cc.Camera;
    createOrthographic(n: number, n2: number, n3: number, n4: number): cc.Camera;
    createPerspective(n: number, n2: number, n3: number, n4: number): cc.Camera;
    getDefaultCamera(): cc.Camera;
    getVisitingCamera(): cc.Camera;
  }
  /** cc.CardinalSplineBy: docs/api.md#cccardinalsplineby */
  interface CardinalSplineBy extends cc.CardinalSplineTo {
  }
  interface CardinalSplineByConstructor {
    new (): CardinalSplineBy;
    readonly prototype: CardinalSplineBy;
    create(n: number, list: cc.Point[], n2: number): cc.CardinalSplineBy;
  }
  /** cc.CardinalSplineTo: docs/api.md#cccardinalsplineto */
  interface CardinalSplineTo extends cc.ActionInterval {
    getPoints(): null;
    initWithDuration(n: number, list: cc.Point[], n2: number): boolean;
    initWithDuration(n: number): boolean;
    updatePosition(point: cc.Point): void;
  }
  interface CardinalSplineToConstructor {
    new (): CardinalSplineTo;
    readonly prototype: CardinalSplineTo;
    create(n: number, list: cc.Point[], n2: number): cc.CardinalSplineTo;
  }
  /** cc.CatmullRomBy: docs/api.md#cccatmullromby */
  interface CatmullRomBy extends cc.CardinalSplineBy {
    initWithDuration(n: number, list: cc.Point[]): boolean;
    initWithDuration(n: number, list: cc.Point[], n2: number): boolean;
    initWithDuration(n: number): boolean;
  }
  interface CatmullRomByConstructor {
    readonly prototype: CatmullRomBy;
    create(n: number, list: cc.Point[]): cc.CatmullRomBy;
  }
  /** cc.CatmullRomTo: docs/api.md#cccatmullromto */
  interface CatmullRomTo extends cc.CardinalSplineTo {
    initWithDuration(n: number, list: cc.Point[]): boolean;
    initWithDuration(n: number, list: cc.Point[], n2: number): boolean;
    initWithDuration(n: number): boolean;
  }
  interface CatmullRomToConstructor {
    readonly prototype: CatmullRomTo;
    create(n: number, list: cc.Point[]): cc.CatmullRomTo;
  }
  /** cc.ClippingNode: docs/api.md#ccclippingnode */
  interface ClippingNode extends cc.Node {
    getAlphaThreshold(): number;
    getStencil(): cc.Node;
    hasContent(): boolean;
    init(node?: cc.Node): boolean;
    init(): boolean;
    isInverted(): boolean;
    setAlphaThreshold(n: number): void;
    setInverted(flag: boolean): void;
    setStencil(node: cc.Node): void;
  }
  interface ClippingNodeConstructor {
    new (): ClippingNode;
    readonly prototype: ClippingNode;
    create(node: cc.Node): cc.ClippingNode;
    create(): cc.ClippingNode;
  }
  /** cc.Component: docs/api.md#cccomponent */
  interface Component extends cc.Ref {
    ctor(): void;
    getName(): string;
    getOwner(): cc.Node;
    init(): boolean;
    isEnabled(): boolean;
    onEnter(): void;
    onExit(): void;
    setEnabled(flag: boolean): void;
    setName(text: string): void;
    setOwner(node: cc.Node): void;
    update(n: number): void;
  }
  interface ComponentConstructor {
    new (): Component;
    readonly prototype: Component;
    create(): cc.Component;
  }
  /** cc.ComponentContainer: docs/api.md#cccomponentcontainer */
  interface ComponentContainer extends cc.Ref {
    add(component: cc.Component): boolean;
    getComponent(text: string): cc.Component;
    isEmpty(): boolean;
    remove(component: cc.Component): boolean;
    remove(text: string): boolean;
    removeAll(): void;
    visit(n: number): void;
  }
  interface ComponentContainerConstructor {
    readonly prototype: ComponentContainer;
  }
  /** cc.Configuration: docs/api.md#ccconfiguration */
  interface Configuration extends cc.Ref {
    checkForGLExtension(text: string): boolean;
    dumpInfo(): string;
    gatherGPUInfo(): void;
    getAnimate3DQuality(): number;
    getMaxModelviewStackDepth(): number;
    getMaxSupportDirLightInShader(): number;
    getMaxSupportPointLightInShader(): number;
    getMaxSupportSpotLightInShader(): number;
    getMaxTextureSize(): number;
    getMaxTextureUnits(): number;
    getValue(text: string, value?: any): any;
    init(): boolean;
    loadConfigFile(text: string): void;
    setValue(text: string, value: any): void;
    supportsATITC(): boolean;
    supportsBGRA8888(): boolean;
    supportsDiscardFramebuffer(): boolean;
    supportsETC(): boolean;
    supportsNPOT(): boolean;
    supportsPVRTC(): boolean;
    supportsS3TC(): boolean;
    supportsShareableVAO(): boolean;
  }
  interface ConfigurationConstructor {
    readonly prototype: Configuration;
    destroyInstance(): void;
    getInstance(): cc.Configuration;
  }
  /** cc.Control: docs/api.md#cccontrol */
  interface Control extends cc.Layer {
    addTargetWithActionForControlEvents(object: object, callback: (control: cc.Control, n: number) => void, n: number): void;
    getState(): number;
    getTouchLocation(touch: cc.Touch): cc.Point;
    hasVisibleParents(): boolean;
    isEnabled(): boolean;
    isHighlighted(): boolean;
    isSelected(): boolean;
    isTouchInside(touch: cc.Touch): boolean;
    needsLayout(): void;
    removeTargetWithActionForControlEvents(object: object, callback: (control: cc.Control, n: number) => void, n: number): void;
    sendActionsForControlEvents(n: number): void;
    setEnabled(flag: boolean): void;
    setHighlighted(flag: boolean): void;
    setSelected(flag: boolean): void;
  }
  interface ControlConstructor {
    new (): Control;
    readonly prototype: Control;
    create(): cc.Control;
  }
  /** cc.ControlButton: docs/api.md#cccontrolbutton */
  interface ControlButton extends cc.Control {
    ctor(): void;
    doesAdjustBackgroundImage(): boolean;
    getBackgroundSprite(): ccui.Scale9Sprite;
    getBackgroundSpriteForState(n: number): ccui.Scale9Sprite;
    getCurrentTitle(): string;
    getCurrentTitleColor(): cc.Color;
    getHorizontalOrigin(): number;
    getLabelAnchorPoint(): cc.Point;
    getPreferredSize(): cc.Size;
    getScaleRatio(): number;
    getTitleBMFontForState(n: number): string;
    getTitleColorForState(n: number): cc.Color;
    getTitleForState(n: number): string;
    getTitleLabel(): cc.Node;
    getTitleLabelForState(n: number): cc.Node;
    getTitleTTFForState(n: number): string;
    getTitleTTFSizeForState(n: number): number;
    getVerticalMargin(): number;
    getZoomOnTouchDown(): boolean;
    initWithBackgroundSprite(scale9Sprite: ccui.Scale9Sprite): boolean;
    initWithLabelAndBackgroundSprite(node: cc.Node, scale9Sprite: ccui.Scale9Sprite): boolean;
    initWithTitleAndFontNameAndFontSize(text: string, text2: string, n: number): boolean;
    isPushed(): boolean;
    setAdjustBackgroundImage(flag: boolean): void;
    setBackgroundSprite(scale9Sprite: ccui.Scale9Sprite): void;
    setBackgroundSpriteForState(scale9Sprite: ccui.Scale9Sprite, n: number): void;
    setBackgroundSpriteFrameForState(spriteFrame: cc.SpriteFrame, n: number): void;
    setLabelAnchorPoint(point: cc.Point): void;
    setMargins(n: number, n2: number): void;
    setPreferredSize(size: cc.Size): void;
    setScaleRatio(n: number): void;
    setTitleBMFontForState(text: string, n: number): void;
    setTitleColorForState(color: cc.Color, n: number): void;
    setTitleForState(text: string, n: number): void;
    setTitleLabel(node: cc.Node): void;
    setTitleLabelForState(node: cc.Node, n: number): void;
    setTitleTTFForState(text: string, n: number): void;
    setTitleTTFSizeForState(n: number, n2: number): void;
    setZoomOnTouchDown(flag: boolean): void;
  }
  interface ControlButtonConstructor {
    new (): ControlButton;
    readonly prototype: ControlButton;
    create(scale9Sprite: ccui.Scale9Sprite): cc.ControlButton;
    create(): cc.ControlButton;
    create(node: cc.Node, scale9Sprite: ccui.Scale9Sprite): cc.ControlButton;
    create(text: string, text2: string, n: number): cc.ControlButton;
  }
  /** cc.ControlColourPicker: docs/api.md#cccontrolcolourpicker */
  interface ControlColourPicker extends cc.Control {
    colourSliderValueChanged(ref: cc.Ref, n: number): void;
    ctor(): void;
    getBackground(): cc.Sprite;
    getHuePicker(): cc.ControlHuePicker;
    getcolourPicker(): cc.ControlSaturationBrightnessPicker;
    hueSliderValueChanged(ref: cc.Ref, n: number): void;
    setBackground(sprite: cc.Sprite): void;
    setHuePicker(controlHuePicker: cc.ControlHuePicker): void;
    setcolourPicker(controlSaturationBrightnessPicker: cc.ControlSaturationBrightnessPicker): void;
  }
  interface ControlColourPickerConstructor {
    new (): ControlColourPicker;
    readonly prototype: ControlColourPicker;
    create(): cc.ControlColourPicker;
  }
  /** cc.ControlHuePicker: docs/api.md#cccontrolhuepicker */
  interface ControlHuePicker extends cc.Control {
    getBackground(): cc.Sprite;
    getHue(): number;
    getHuePercentage(): number;
    getSlider(): cc.Sprite;
    getStartPos(): cc.Point;
    initWithTargetAndPos(node: cc.Node, point: cc.Point): boolean;
    setBackground(sprite: cc.Sprite): void;
    setHue(n: number): void;
    setHuePercentage(n: number): void;
    setSlider(sprite: cc.Sprite): void;
  }
  interface ControlHuePickerConstructor {
    new (): ControlHuePicker;
    readonly prototype: ControlHuePicker;
    create(node: cc.Node, point: cc.Point): cc.ControlHuePicker;
  }
  /** cc.ControlPotentiometer: docs/api.md#cccontrolpotentiometer */
  interface ControlPotentiometer extends cc.Control {
    angleInDegreesBetweenLineFromPoint_toPoint_toLineFromPoint_toPoint(point: cc.Point, point2: cc.Point, point3: cc.Point, point4: cc.Point): number;
    ctor(): void;
    distanceBetweenPointAndPoint(point: cc.Point, point2: cc.Point): number;
    getMaximumValue(): number;
    getMinimumValue(): number;
    getPreviousLocation(): cc.Point;
    getProgressTimer(): cc.ProgressTimer;
    getThumbSprite(): cc.Sprite;
    getValue(): number;
    initWithTrackSprite_ProgressTimer_ThumbSprite(sprite: cc.Sprite, progressTimer: cc.ProgressTimer, sprite2: cc.Sprite): boolean;
    potentiometerBegan(point: cc.Point): void;
    potentiometerEnded(point: cc.Point): void;
    potentiometerMoved(point: cc.Point): void;
    setMaximumValue(n: number): void;
    setMinimumValue(n: number): void;
    setPreviousLocation(point: cc.Point): void;
    setProgressTimer(progressTimer: cc.ProgressTimer): void;
    setThumbSprite(sprite: cc.Sprite): void;
    setValue(n: number): void;
  }
  interface ControlPotentiometerConstructor {
    new (): ControlPotentiometer;
    readonly prototype: ControlPotentiometer;
    create(text: string, text2: string, text3: string): cc.ControlPotentiometer;
  }
  /** cc.ControlSaturationBrightnessPicker: docs/api.md#cccontrolsaturationbrightnesspicker */
  interface ControlSaturationBrightnessPicker extends cc.Control {
    getBackground(): cc.Sprite;
    getBrightness(): number;
    getOverlay(): cc.Sprite;
    getSaturation(): number;
    getShadow(): cc.Sprite;
    getSlider(): cc.Sprite;
    getStartPos(): cc.Point;
    initWithTargetAndPos(node: cc.Node, point: cc.Point): boolean;
  }
  interface ControlSaturationBrightnessPickerConstructor {
    new (): ControlSaturationBrightnessPicker;
    readonly prototype: ControlSaturationBrightnessPicker;
    create(node: cc.Node, point: cc.Point): cc.ControlSaturationBrightnessPicker;
  }
  /** cc.ControlSlider: docs/api.md#cccontrolslider */
  interface ControlSlider extends cc.Control {
    ctor(): void;
    getBackgroundSprite(): cc.Sprite;
    getMaximumAllowedValue(): number;
    getMaximumValue(): number;
    getMinimumAllowedValue(): number;
    getMinimumValue(): number;
    getProgressSprite(): cc.Sprite;
    getSelectedThumbSprite(): cc.Sprite;
    getThumbSprite(): cc.Sprite;
    getValue(): number;
    initWithSprites(sprite: cc.Sprite, sprite2: cc.Sprite, sprite3: cc.Sprite, sprite4: cc.Sprite): boolean;
    initWithSprites(sprite: cc.Sprite, sprite2: cc.Sprite, sprite3: cc.Sprite): boolean;
    locationFromTouch(touch: cc.Touch): cc.Point;
    setBackgroundSprite(sprite: cc.Sprite): void;
    setMaximumAllowedValue(n: number): void;
    setMaximumValue(n: number): void;
    setMinimumAllowedValue(n: number): void;
    setMinimumValue(n: number): void;
    setProgressSprite(sprite: cc.Sprite): void;
    setSelectedThumbSprite(sprite: cc.Sprite): void;
    setThumbSprite(sprite: cc.Sprite): void;
    setValue(n: number): void;
  }
  interface ControlSliderConstructor {
    new (): ControlSlider;
    readonly prototype: ControlSlider;
    create(sprite: cc.Sprite, sprite2: cc.Sprite, sprite3: cc.Sprite): cc.ControlSlider;
    create(text: string, text2: string, text3: string): cc.ControlSlider;
    create(text: string, text2: string, text3: string, text4: string): cc.ControlSlider;
    create(sprite: cc.Sprite, sprite2: cc.Sprite, sprite3: cc.Sprite, sprite4: cc.Sprite): cc.ControlSlider;
  }
  /** cc.ControlStepper: docs/api.md#cccontrolstepper */
  interface ControlStepper extends cc.Control {
    ctor(): void;
    getMinusLabel(): cc.Label;
    getMinusSprite(): cc.Sprite;
    getPlusLabel(): cc.Label;
    getPlusSprite(): cc.Sprite;
    getValue(): number;
    initWithMinusSpriteAndPlusSprite(sprite: cc.Sprite, sprite2: cc.Sprite): boolean;
    isContinuous(): boolean;
    setMaximumValue(n: number): void;
    setMinimumValue(n: number): void;
    setMinusLabel(label: cc.Label): void;
    setMinusSprite(sprite: cc.Sprite): void;
    setPlusLabel(label: cc.Label): void;
    setPlusSprite(sprite: cc.Sprite): void;
    setStepValue(n: number): void;
    setValue(n: number): void;
    setValueWithSendingEvent(n: number, flag: boolean): void;
    setWraps(flag: boolean): void;
    startAutorepeat(): void;
    stopAutorepeat(): void;
    updateLayoutUsingTouchLocation(point: cc.Point): void;
  }
  interface ControlStepperConstructor {
    new (): ControlStepper;
    readonly prototype: ControlStepper;
    create(sprite: cc.Sprite, sprite2: cc.Sprite): cc.ControlStepper;
  }
  /** cc.ControlSwitch: docs/api.md#cccontrolswitch */
  interface ControlSwitch extends cc.Control {
    ctor(): void;
    hasMoved(): boolean;
    initWithMaskSprite(sprite: cc.Sprite, sprite2: cc.Sprite, sprite3: cc.Sprite, sprite4: cc.Sprite, label: cc.Label, label2: cc.Label): boolean;
    initWithMaskSprite(sprite: cc.Sprite, sprite2: cc.Sprite, sprite3: cc.Sprite, sprite4: cc.Sprite): boolean;
    isOn(): boolean;
    locationFromTouch(touch: cc.Touch): cc.Point;
    setOn(flag: boolean): void;
    setOn(flag: boolean, flag2: boolean): void;
  }
  interface ControlSwitchConstructor {
    new (): ControlSwitch;
    readonly prototype: ControlSwitch;
    create(sprite: cc.Sprite, sprite2: cc.Sprite, sprite3: cc.Sprite, sprite4: cc.Sprite): cc.ControlSwitch;
    create(sprite: cc.Sprite, sprite2: cc.Sprite, sprite3: cc.Sprite, sprite4: cc.Sprite, label: cc.Label, label2: cc.Label): cc.ControlSwitch;
  }
  /** cc.DelayTime: docs/api.md#ccdelaytime */
  interface DelayTime extends cc.ActionInterval {
  }
  interface DelayTimeConstructor {
    new (): DelayTime;
    readonly prototype: DelayTime;
    create(n: number): cc.DelayTime;
  }
  /** cc.Device: docs/api.md#ccdevice */
  interface Device extends cc.Ref {
  }
  interface DeviceConstructor {
    readonly prototype: Device;
    getDPI(): number;
    setAccelerometerEnabled(flag: boolean): void;
    setAccelerometerInterval(n: number): void;
    setKeepScreenOn(flag: boolean): void;
  }
  /** cc.DirectionLight: docs/api.md#ccdirectionlight */
  interface DirectionLight extends cc.BaseLight {
    getDirection(): cc.Vec3;
    getDirectionInWorld(): cc.Vec3;
    setDirection(vec3: cc.Vec3): void;
  }
  interface DirectionLightConstructor {
    new (): DirectionLight;
    readonly prototype: DirectionLight;
    create(vec3: cc.Vec3, color: cc.Color): cc.DirectionLight;
  }
  /** cc.Director: docs/api.md#ccdirector */
  interface Director extends cc.Ref {
    convertToGL(point: cc.Point): cc.Point;
    convertToUI(point: cc.Point): cc.Point;
    drawScene(): void;
    end(): void;
    getActionManager(): cc.ActionManager;
    getAnimationInterval(): number;
    getContentScaleFactor(): number;
    getDeltaTime(): number;
    getEventDispatcher(): cc.EventDispatcher;
    getFrameRate(): number;
    getMatrix(n: number): number[];
    getNotificationNode(): cc.Node;
    getOpenGLView(): cc.GLView;
    getRunningScene(): cc.Scene;
    getScheduler(): cc.Scheduler;
    getSecondsPerFrame(): number;
    getTextureCache(): cc.TextureCache;
    getTotalFrames(): number;
    getVisibleOrigin(): cc.Point;
    getVisibleSize(): cc.Size;
    getWinSize(): cc.Size;
    getWinSizeInPixels(): cc.Size;
    getZEye(): number;
    init(): boolean;
    isDisplayStats(): boolean;
    isNextDeltaTimeZero(): boolean;
    isPaused(): boolean;
    isSendCleanupToScene(): boolean;
    loadIdentityMatrix(n: number): void;
    loadMatrix(n: number, list: number[]): void;
    mainLoop(): void;
    multiplyMatrix(n: number, list: number[]): void;
    pause(): void;
    popMatrix(n: number): void;
    popScene(): void;
    popToRootScene(): void;
    popToSceneStackLevel(n: number): void;
    purgeCachedData(): void;
    pushMatrix(n: number): void;
    pushScene(scene: cc.Scene): void;
    replaceScene(scene: cc.Scene): void;
    resetMatrixStack(): void;
    restart(): void;
    resume(): void;
    runWithScene(scene: cc.Scene): void;
    setActionManager(actionManager: cc.ActionManager): void;
    setAlphaBlending(flag: boolean): void;
    setAnimationInterval(n: number): void;
    setClearColor(color4F: cc.Color4F): void;
    setContentScaleFactor(n: number): void;
    setDefaultValues(): void;
    setDepthTest(flag: boolean): void;
    setDisplayStats(flag: boolean): void;
    setEventDispatcher(eventDispatcher: cc.EventDispatcher): void;
    setGLDefaultValues(): void;
    setNextDeltaTimeZero(flag: boolean): void;
    setNotificationNode(node: cc.Node): void;
    setOpenGLView(glView: cc.GLView): void;
    setProjection(n: number): void;
    setScheduler(scheduler: cc.Scheduler): void;
    setViewport(): void;
    startAnimation(): void;
    stopAnimation(): void;
  }
  interface DirectorConstructor {
    readonly prototype: Director;
    getInstance(): cc.Director;
  }
  /** cc.DrawNode: docs/api.md#ccdrawnode */
  interface DrawNode extends cc.Node {
    clear(): void;
    ctor(): void;
    drawCircle(point: cc.Point, n: number, n2: number, n3: number, flag: boolean, color4F: cc.Color4F): void;
    drawCircle(point: cc.Point, n: number, n2: number, n3: number, flag: boolean, n4: number, n5: number, color4F: cc.Color4F): void;
    drawCubicBezier(point: cc.Point, point2: cc.Point, point3: cc.Point, point4: cc.Point, n: number, color4F: cc.Color4F): void;
    drawDot(point: cc.Point, n: number, color4F: cc.Color4F): void;
    drawLine(point: cc.Point, point2: cc.Point, color4F: cc.Color4F): void;
    drawPoint(point: cc.Point, n: number, color4F: cc.Color4F): void;
    drawPoly(list: cc.Point[], color4F: cc.Color4F, n: number, color4F2: cc.Color4F): void;
    drawQuadBezier(point: cc.Point, point2: cc.Point, point3: cc.Point, n: number, color4F: cc.Color4F): void;
    drawRect(point: cc.Point, point2: cc.Point, point3: cc.Point, point4: cc.Point, color4F: cc.Color4F): void;
    drawRect(point: cc.Point, point2: cc.Point, color4F: cc.Color4F): void;
    drawSegment(point: cc.Point, point2: cc.Point, n: number, color4F: cc.Color4F): void;
    drawSolidCircle(point: cc.Point, n: number, n2: number, n3: number, color4F: cc.Color4F): void;
    drawSolidCircle(point: cc.Point, n: number, n2: number, n3: number, n4: number, n5: number, color4F: cc.Color4F): void;
    drawSolidRect(point: cc.Point, point2: cc.Point, color4F: cc.Color4F): void;
    drawTriangle(point: cc.Point, point2: cc.Point, point3: cc.Point, color4F: cc.Color4F): void;
    getBlendFunc(): cc.BlendFunc;
    onDraw(list: number[], n: number): void;
    onDrawGLLine(list: number[], n: number): void;
    onDrawGLPoint(list: number[], n: number): void;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
  }
  interface DrawNodeConstructor {
    new (): DrawNode;
    readonly prototype: DrawNode;
    create(): cc.DrawNode;
  }
  /** cc.EaseBackIn: docs/api.md#cceasebackin */
  interface EaseBackIn extends cc.ActionEase {
  }
  interface EaseBackInConstructor {
    new (): EaseBackIn;
    readonly prototype: EaseBackIn;
    create(actionInterval: cc.ActionInterval): cc.EaseBackIn;
  }
  /** cc.EaseBackInOut: docs/api.md#cceasebackinout */
  interface EaseBackInOut extends cc.ActionEase {
  }
  interface EaseBackInOutConstructor {
    new (): EaseBackInOut;
    readonly prototype: EaseBackInOut;
    create(actionInterval: cc.ActionInterval): cc.EaseBackInOut;
  }
  /** cc.EaseBackOut: docs/api.md#cceasebackout */
  interface EaseBackOut extends cc.ActionEase {
  }
  interface EaseBackOutConstructor {
    new (): EaseBackOut;
    readonly prototype: EaseBackOut;
    create(actionInterval: cc.ActionInterval): cc.EaseBackOut;
  }
  /** cc.EaseBezierAction: docs/api.md#cceasebezieraction */
  interface EaseBezierAction extends cc.ActionEase {
    ctor(): void;
    setBezierParamer(n: number, n2: number, n3: number, n4: number): void;
  }
  interface EaseBezierActionConstructor {
    new (): EaseBezierAction;
    readonly prototype: EaseBezierAction;
    create(actionInterval: cc.ActionInterval): cc.EaseBezierAction;
  }
  /** cc.EaseBounce: docs/api.md#cceasebounce */
  interface EaseBounce extends cc.ActionEase {
  }
  interface EaseBounceConstructor {
    readonly prototype: EaseBounce;
  }
  /** cc.EaseBounceIn: docs/api.md#cceasebouncein */
  interface EaseBounceIn extends cc.EaseBounce {
  }
  interface EaseBounceInConstructor {
    new (): EaseBounceIn;
    readonly prototype: EaseBounceIn;
    create(actionInterval: cc.ActionInterval): cc.EaseBounceIn;
  }
  /** cc.EaseBounceInOut: docs/api.md#cceasebounceinout */
  interface EaseBounceInOut extends cc.EaseBounce {
  }
  interface EaseBounceInOutConstructor {
    new (): EaseBounceInOut;
    readonly prototype: EaseBounceInOut;
    create(actionInterval: cc.ActionInterval): cc.EaseBounceInOut;
  }
  /** cc.EaseBounceOut: docs/api.md#cceasebounceout */
  interface EaseBounceOut extends cc.EaseBounce {
  }
  interface EaseBounceOutConstructor {
    new (): EaseBounceOut;
    readonly prototype: EaseBounceOut;
    create(actionInterval: cc.ActionInterval): cc.EaseBounceOut;
  }
  /** cc.EaseCircleActionIn: docs/api.md#cceasecircleactionin */
  interface EaseCircleActionIn extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseCircleActionInConstructor {
    new (): EaseCircleActionIn;
    readonly prototype: EaseCircleActionIn;
    create(actionInterval: cc.ActionInterval): cc.EaseCircleActionIn;
  }
  /** cc.EaseCircleActionInOut: docs/api.md#cceasecircleactioninout */
  interface EaseCircleActionInOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseCircleActionInOutConstructor {
    new (): EaseCircleActionInOut;
    readonly prototype: EaseCircleActionInOut;
    create(actionInterval: cc.ActionInterval): cc.EaseCircleActionInOut;
  }
  /** cc.EaseCircleActionOut: docs/api.md#cceasecircleactionout */
  interface EaseCircleActionOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseCircleActionOutConstructor {
    new (): EaseCircleActionOut;
    readonly prototype: EaseCircleActionOut;
    create(actionInterval: cc.ActionInterval): cc.EaseCircleActionOut;
  }
  /** cc.EaseCubicActionIn: docs/api.md#cceasecubicactionin */
  interface EaseCubicActionIn extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseCubicActionInConstructor {
    new (): EaseCubicActionIn;
    readonly prototype: EaseCubicActionIn;
    create(actionInterval: cc.ActionInterval): cc.EaseCubicActionIn;
  }
  /** cc.EaseCubicActionInOut: docs/api.md#cceasecubicactioninout */
  interface EaseCubicActionInOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseCubicActionInOutConstructor {
    new (): EaseCubicActionInOut;
    readonly prototype: EaseCubicActionInOut;
    create(actionInterval: cc.ActionInterval): cc.EaseCubicActionInOut;
  }
  /** cc.EaseCubicActionOut: docs/api.md#cceasecubicactionout */
  interface EaseCubicActionOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseCubicActionOutConstructor {
    new (): EaseCubicActionOut;
    readonly prototype: EaseCubicActionOut;
    create(actionInterval: cc.ActionInterval): cc.EaseCubicActionOut;
  }
  /** cc.EaseElastic: docs/api.md#cceaseelastic */
  interface EaseElastic extends cc.ActionEase {
    getPeriod(): number;
    initWithAction(actionInterval: cc.ActionInterval, n?: number): boolean;
    initWithAction(actionInterval: cc.ActionInterval): boolean;
    setPeriod(n: number): void;
  }
  interface EaseElasticConstructor {
    readonly prototype: EaseElastic;
  }
  /** cc.EaseElasticIn: docs/api.md#cceaseelasticin */
  interface EaseElasticIn extends cc.EaseElastic {
  }
  interface EaseElasticInConstructor {
    new (): EaseElasticIn;
    readonly prototype: EaseElasticIn;
    create(actionInterval: cc.ActionInterval): cc.EaseElasticIn;
    create(actionInterval: cc.ActionInterval, n: number): cc.EaseElasticIn;
  }
  /** cc.EaseElasticInOut: docs/api.md#cceaseelasticinout */
  interface EaseElasticInOut extends cc.EaseElastic {
  }
  interface EaseElasticInOutConstructor {
    new (): EaseElasticInOut;
    readonly prototype: EaseElasticInOut;
    create(actionInterval: cc.ActionInterval): cc.EaseElasticInOut;
    create(actionInterval: cc.ActionInterval, n: number): cc.EaseElasticInOut;
  }
  /** cc.EaseElasticOut: docs/api.md#cceaseelasticout */
  interface EaseElasticOut extends cc.EaseElastic {
  }
  interface EaseElasticOutConstructor {
    new (): EaseElasticOut;
    readonly prototype: EaseElasticOut;
    create(actionInterval: cc.ActionInterval): cc.EaseElasticOut;
    create(actionInterval: cc.ActionInterval, n: number): cc.EaseElasticOut;
  }
  /** cc.EaseExponentialIn: docs/api.md#cceaseexponentialin */
  interface EaseExponentialIn extends cc.ActionEase {
  }
  interface EaseExponentialInConstructor {
    new (): EaseExponentialIn;
    readonly prototype: EaseExponentialIn;
    create(actionInterval: cc.ActionInterval): cc.EaseExponentialIn;
  }
  /** cc.EaseExponentialInOut: docs/api.md#cceaseexponentialinout */
  interface EaseExponentialInOut extends cc.ActionEase {
  }
  interface EaseExponentialInOutConstructor {
    new (): EaseExponentialInOut;
    readonly prototype: EaseExponentialInOut;
    create(actionInterval: cc.ActionInterval): cc.EaseExponentialInOut;
  }
  /** cc.EaseExponentialOut: docs/api.md#cceaseexponentialout */
  interface EaseExponentialOut extends cc.ActionEase {
  }
  interface EaseExponentialOutConstructor {
    new (): EaseExponentialOut;
    readonly prototype: EaseExponentialOut;
    create(actionInterval: cc.ActionInterval): cc.EaseExponentialOut;
  }
  /** cc.EaseIn: docs/api.md#cceasein */
  interface EaseIn extends cc.EaseRateAction {
  }
  interface EaseInConstructor {
    new (): EaseIn;
    readonly prototype: EaseIn;
    create(actionInterval: cc.ActionInterval, n: number): cc.EaseIn;
  }
  /** cc.EaseInOut: docs/api.md#cceaseinout */
  interface EaseInOut extends cc.EaseRateAction {
  }
  interface EaseInOutConstructor {
    new (): EaseInOut;
    readonly prototype: EaseInOut;
    create(actionInterval: cc.ActionInterval, n: number): cc.EaseInOut;
  }
  /** cc.EaseOut: docs/api.md#cceaseout */
  interface EaseOut extends cc.EaseRateAction {
  }
  interface EaseOutConstructor {
    new (): EaseOut;
    readonly prototype: EaseOut;
    create(actionInterval: cc.ActionInterval, n: number): cc.EaseOut;
  }
  /** cc.EaseQuadraticActionIn: docs/api.md#cceasequadraticactionin */
  interface EaseQuadraticActionIn extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuadraticActionInConstructor {
    new (): EaseQuadraticActionIn;
    readonly prototype: EaseQuadraticActionIn;
    create(actionInterval: cc.ActionInterval): cc.EaseQuadraticActionIn;
  }
  /** cc.EaseQuadraticActionInOut: docs/api.md#cceasequadraticactioninout */
  interface EaseQuadraticActionInOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuadraticActionInOutConstructor {
    new (): EaseQuadraticActionInOut;
    readonly prototype: EaseQuadraticActionInOut;
    create(actionInterval: cc.ActionInterval): cc.EaseQuadraticActionInOut;
  }
  /** cc.EaseQuadraticActionOut: docs/api.md#cceasequadraticactionout */
  interface EaseQuadraticActionOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuadraticActionOutConstructor {
    new (): EaseQuadraticActionOut;
    readonly prototype: EaseQuadraticActionOut;
    create(actionInterval: cc.ActionInterval): cc.EaseQuadraticActionOut;
  }
  /** cc.EaseQuarticActionIn: docs/api.md#cceasequarticactionin */
  interface EaseQuarticActionIn extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuarticActionInConstructor {
    new (): EaseQuarticActionIn;
    readonly prototype: EaseQuarticActionIn;
    create(actionInterval: cc.ActionInterval): cc.EaseQuarticActionIn;
  }
  /** cc.EaseQuarticActionInOut: docs/api.md#cceasequarticactioninout */
  interface EaseQuarticActionInOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuarticActionInOutConstructor {
    new (): EaseQuarticActionInOut;
    readonly prototype: EaseQuarticActionInOut;
    create(actionInterval: cc.ActionInterval): cc.EaseQuarticActionInOut;
  }
  /** cc.EaseQuarticActionOut: docs/api.md#cceasequarticactionout */
  interface EaseQuarticActionOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuarticActionOutConstructor {
    new (): EaseQuarticActionOut;
    readonly prototype: EaseQuarticActionOut;
    create(actionInterval: cc.ActionInterval): cc.EaseQuarticActionOut;
  }
  /** cc.EaseQuinticActionIn: docs/api.md#cceasequinticactionin */
  interface EaseQuinticActionIn extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuinticActionInConstructor {
    new (): EaseQuinticActionIn;
    readonly prototype: EaseQuinticActionIn;
    create(actionInterval: cc.ActionInterval): cc.EaseQuinticActionIn;
  }
  /** cc.EaseQuinticActionInOut: docs/api.md#cceasequinticactioninout */
  interface EaseQuinticActionInOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuinticActionInOutConstructor {
    new (): EaseQuinticActionInOut;
    readonly prototype: EaseQuinticActionInOut;
    create(actionInterval: cc.ActionInterval): cc.EaseQuinticActionInOut;
  }
  /** cc.EaseQuinticActionOut: docs/api.md#cceasequinticactionout */
  interface EaseQuinticActionOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuinticActionOutConstructor {
    new (): EaseQuinticActionOut;
    readonly prototype: EaseQuinticActionOut;
    create(actionInterval: cc.ActionInterval): cc.EaseQuinticActionOut;
  }
  /** cc.EaseRateAction: docs/api.md#cceaserateaction */
  interface EaseRateAction extends cc.ActionEase {
    getRate(): number;
    initWithAction(actionInterval: cc.ActionInterval, n: number): boolean;
    initWithAction(actionInterval: cc.ActionInterval): boolean;
    setRate(n: number): void;
  }
  interface EaseRateActionConstructor {
    readonly prototype: EaseRateAction;
  }
  /** cc.EaseSineIn: docs/api.md#cceasesinein */
  interface EaseSineIn extends cc.ActionEase {
  }
  interface EaseSineInConstructor {
    new (): EaseSineIn;
    readonly prototype: EaseSineIn;
    create(actionInterval: cc.ActionInterval): cc.EaseSineIn;
  }
  /** cc.EaseSineInOut: docs/api.md#cceasesineinout */
  interface EaseSineInOut extends cc.ActionEase {
  }
  interface EaseSineInOutConstructor {
    new (): EaseSineInOut;
    readonly prototype: EaseSineInOut;
    create(actionInterval: cc.ActionInterval): cc.EaseSineInOut;
  }
  /** cc.EaseSineOut: docs/api.md#cceasesineout */
  interface EaseSineOut extends cc.ActionEase {
  }
  interface EaseSineOutConstructor {
    new (): EaseSineOut;
    readonly prototype: EaseSineOut;
    create(actionInterval: cc.ActionInterval): cc.EaseSineOut;
  }
  /** cc.Event: docs/api.md#ccevent */
  interface Event extends cc.Ref {
    getCurrentTarget(): cc.Node;
    getType(): number;
    isStopped(): boolean;
    stopPropagation(): void;
  }
  interface EventConstructor {
    new (n: number): Event;
    readonly prototype: Event;
  }
  /** cc.EventAcceleration: docs/api.md#cceventacceleration */
  interface EventAcceleration extends cc.Event {
  }
  interface EventAccelerationConstructor {
    new (acceleration: cc.Acceleration): EventAcceleration;
    readonly prototype: EventAcceleration;
  }
  /** cc.EventAssetsManager: docs/api.md#cceventassetsmanager */
  interface EventAssetsManager extends cc.EventCustom {
    getAssetId(): string;
    getAssetsManagerEx(): cc.AssetsManager;
    getCURLECode(): number;
    getCURLMCode(): number;
    getEventCode(): number;
    getMessage(): string;
    getPercent(): number;
    getPercentByFile(): number;
  }
  interface EventAssetsManagerConstructor {
    new (text: string, assetsManager: cc.AssetsManager, n: number): EventAssetsManager;
    readonly prototype: EventAssetsManager;
  }
  /** cc.EventCustom: docs/api.md#cceventcustom */
  interface EventCustom extends cc.Event {
    getEventName(): string;
  }
  interface EventCustomConstructor {
    new (text: string): EventCustom;
    readonly prototype: EventCustom;
  }
  /** cc.EventDispatcher: docs/api.md#cceventdispatcher */
  interface EventDispatcher extends cc.Ref {
    addCustomListener(text: string, callback: (eventCustom: cc.EventCustom) => void): cc.EventListenerCustom;
    addEventListenerWithFixedPriority(eventListener: cc.EventListener, n: number): void;
    addEventListenerWithSceneGraphPriority(eventListener: cc.EventListener, node: cc.Node): void;
    dispatchEvent(event: cc.Event): void;
    isEnabled(): boolean;
    pauseTarget(node: cc.Node, flag?: boolean): void;
    removeAllListeners(): void;
    removeCustomListeners(text: string): void;
    removeListener(eventListener: cc.EventListener): void;
    removeListeners(node: cc.Node, flag?: boolean): void;
    removeListeners(n: number): void;
    resumeTarget(node: cc.Node, flag?: boolean): void;
    setEnabled(flag: boolean): void;
    setPriority(eventListener: cc.EventListener, n: number): void;
  }
  interface EventDispatcherConstructor {
    new (): EventDispatcher;
    readonly prototype: EventDispatcher;
  }
  /** cc.EventFocus: docs/api.md#cceventfocus */
  interface EventFocus extends cc.Event {
  }
  interface EventFocusConstructor {
    new (widget: ccui.Widget, widget2: ccui.Widget): EventFocus;
    readonly prototype: EventFocus;
  }
  /** cc.EventKeyboard: docs/api.md#cceventkeyboard */
  interface EventKeyboard extends cc.Event {
  }
  interface EventKeyboardConstructor {
    new (value: any, flag?: boolean): EventKeyboard;
    readonly prototype: EventKeyboard;
  }
  /** cc.EventListener: docs/api.md#cceventlistener */
  interface EventListener extends cc.Ref {
    checkAvailable(): boolean;
    clone(): cc.EventListener;
    isEnabled(): boolean;
    release(): void;
    retain(): void;
    setEnabled(flag: boolean): void;
  }
  interface EventListenerConstructor {
    readonly prototype: EventListener;
  }
  /** cc.EventListenerAcceleration: docs/api.md#cceventlisteneracceleration */
  interface EventListenerAcceleration extends cc.EventListener {
    init(callback: (acceleration: cc.Acceleration, event: cc.Event) => void): boolean;
  }
  interface EventListenerAccelerationConstructor {
    new (): EventListenerAcceleration;
    readonly prototype: EventListenerAcceleration;
    create(callback: (acceleration: cc.Acceleration, event: cc.Event) => void): cc.EventListenerAcceleration;
  }
  /** cc.EventListenerAssetsManager: docs/api.md#cceventlistenerassetsmanager */
  interface EventListenerAssetsManager extends cc.EventListenerCustom {
    init(assetsManager: cc.AssetsManager, callback: (eventAssetsManager: cc.EventAssetsManager) => void): boolean;
  }
  interface EventListenerAssetsManagerConstructor {
    new (): EventListenerAssetsManager;
    readonly prototype: EventListenerAssetsManager;
    create(assetsManager: cc.AssetsManager, callback: (eventAssetsManager: cc.EventAssetsManager) => void): cc.EventListenerAssetsManager;
  }
  /** cc.EventListenerCustom: docs/api.md#cceventlistenercustom */
  interface EventListenerCustom extends cc.EventListener {
  }
  interface EventListenerCustomConstructor {
    new (): EventListenerCustom;
    readonly prototype: EventListenerCustom;
    create(text: string, callback: (eventCustom: cc.EventCustom) => void): cc.EventListenerCustom;
  }
  /** cc.EventListenerFocus: docs/api.md#cceventlistenerfocus */
  interface EventListenerFocus extends cc.EventListener {
    init(): boolean;
  }
  interface EventListenerFocusConstructor {
    new (): EventListenerFocus;
    readonly prototype: EventListenerFocus;
    create(): cc.EventListenerFocus;
  }
  /** cc.EventListenerKeyboard: docs/api.md#cceventlistenerkeyboard */
  interface EventListenerKeyboard extends cc.EventListener {
    init(): boolean;
  }
  interface EventListenerKeyboardConstructor {
    new (): EventListenerKeyboard;
    readonly prototype: EventListenerKeyboard;
    create(): cc.EventListenerKeyboard;
  }
  /** cc.EventListenerMouse: docs/api.md#cceventlistenermouse */
  interface EventListenerMouse extends cc.EventListener {
    init(): boolean;
  }
  interface EventListenerMouseConstructor {
    new (): EventListenerMouse;
    readonly prototype: EventListenerMouse;
    create(): cc.EventListenerMouse;
  }
  /** cc.EventListenerTouchAllAtOnce: docs/api.md#cceventlistenertouchallatonce */
  interface EventListenerTouchAllAtOnce extends cc.EventListener {
    init(): boolean;
  }
  interface EventListenerTouchAllAtOnceConstructor {
    new (): EventListenerTouchAllAtOnce;
    readonly prototype: EventListenerTouchAllAtOnce;
    create(): cc.EventListenerTouchAllAtOnce;
  }
  /** cc.EventListenerTouchOneByOne: docs/api.md#cceventlistenertouchonebyone */
  interface EventListenerTouchOneByOne extends cc.EventListener {
    init(): boolean;
    isSwallowTouches(): boolean;
    setSwallowTouches(flag: boolean): void;
  }
  interface EventListenerTouchOneByOneConstructor {
    new (): EventListenerTouchOneByOne;
    readonly prototype: EventListenerTouchOneByOne;
    create(): cc.EventListenerTouchOneByOne;
  }
  /** cc.EventMouse: docs/api.md#cceventmouse */
  interface EventMouse extends cc.Event {
    getButton(): number;
    getDelta(): cc.Point;
    getLocation(): cc.Point;
    getLocationInView(): cc.Point;
    getLocationX(): number;
    getLocationY(): number;
    getPreviousLocation(): cc.Point;
    getPreviousLocationInView(): cc.Point;
    getScrollX(): number;
    getScrollY(): number;
    getStartLocation(): cc.Point;
    getStartLocationInView(): cc.Point;
    setButton(n: number): void;
    setLocation(n: number, n2: number): void;
    setScrollData(n: number, n2: number): void;
  }
  interface EventMouseConstructor {
    new (n: number): EventMouse;
    readonly prototype: EventMouse;
  }
  /** cc.EventTouch: docs/api.md#cceventtouch */
  interface EventTouch extends cc.Event {
    getEventCode(): number;
    getTouches(): cc.Touch[];
    setEventCode(n: number): void;
    setTouches(list: cc.Touch[]): void;
  }
  interface EventTouchConstructor {
    new (): EventTouch;
    readonly prototype: EventTouch;
  }
  /** cc.FadeIn: docs/api.md#ccfadein */
  interface FadeIn extends cc.FadeTo {
    setReverseAction(fadeTo: cc.FadeTo): void;
  }
  interface FadeInConstructor {
    new (): FadeIn;
    readonly prototype: FadeIn;
    create(n: number): cc.FadeIn;
  }
  /** cc.FadeOut: docs/api.md#ccfadeout */
  interface FadeOut extends cc.FadeTo {
    setReverseAction(fadeTo: cc.FadeTo): void;
  }
  interface FadeOutConstructor {
    new (): FadeOut;
    readonly prototype: FadeOut;
    create(n: number): cc.FadeOut;
  }
  /** cc.FadeOutBLTiles: docs/api.md#ccfadeoutbltiles */
  interface FadeOutBLTiles extends cc.FadeOutTRTiles {
  }
  interface FadeOutBLTilesConstructor {
    new (): FadeOutBLTiles;
    readonly prototype: FadeOutBLTiles;
    create(n: number, size: cc.Size): cc.FadeOutBLTiles;
  }
  /** cc.FadeOutDownTiles: docs/api.md#ccfadeoutdowntiles */
  interface FadeOutDownTiles extends cc.FadeOutUpTiles {
  }
  interface FadeOutDownTilesConstructor {
    new (): FadeOutDownTiles;
    readonly prototype: FadeOutDownTiles;
    create(n: number, size: cc.Size): cc.FadeOutDownTiles;
  }
  /** cc.FadeOutTRTiles: docs/api.md#ccfadeouttrtiles */
  interface FadeOutTRTiles extends cc.TiledGrid3DAction {
    testFunc(size: cc.Size, n: number): number;
    transformTile(point: cc.Point, n: number): void;
    turnOffTile(point: cc.Point): void;
    turnOnTile(point: cc.Point): void;
  }
  interface FadeOutTRTilesConstructor {
    new (): FadeOutTRTiles;
    readonly prototype: FadeOutTRTiles;
    create(n: number, size: cc.Size): cc.FadeOutTRTiles;
  }
  /** cc.FadeOutUpTiles: docs/api.md#ccfadeoutuptiles */
  interface FadeOutUpTiles extends cc.FadeOutTRTiles {
  }
  interface FadeOutUpTilesConstructor {
    new (): FadeOutUpTiles;
    readonly prototype: FadeOutUpTiles;
    create(n: number, size: cc.Size): cc.FadeOutUpTiles;
  }
  /** cc.FadeTo: docs/api.md#ccfadeto */
  interface FadeTo extends cc.ActionInterval {
    initWithDuration(n: number, n2: number): boolean;
    initWithDuration(n: number): boolean;
  }
  interface FadeToConstructor {
    new (): FadeTo;
    readonly prototype: FadeTo;
    create(n: number, n2: number): cc.FadeTo;
  }
  /** cc.FileUtils: docs/api.md#ccfileutils */
  interface FileUtils extends cc.Ref {
    addSearchPath(text: string, flag?: boolean): void;
    addSearchResolutionsOrder(text: string, flag?: boolean): void;
    createDictionaryWithContentsOfFile(text: string): {[key: string]: any};
    createDirectory(text: string): boolean;
    fullPathForFilename(text: string): string;
    fullPathFromRelativeFile(text: string, text2: string): string;
    getDataFromFile(text: string): Uint8Array;
    getFileSize(text: string): number;
    getSearchPaths(): string[];
    getSearchResolutionsOrder(): string[];
    getStringFromFile(text: string): string;
    getValueMapFromData(text: string, n: number): {[key: string]: any};
    getValueMapFromFile(text: string): {[key: string]: any};
    getValueVectorFromFile(text: string): any[];
    getWritablePath(): string;
    isAbsolutePath(text: string): boolean;
    isDirectoryExist(text: string): boolean;
    isFileExist(text: string): boolean;
    isPopupNotify(): boolean;
    loadFilenameLookup(text: string): void;
    purgeCachedEntries(): void;
    removeDirectory(text: string): boolean;
    removeFile(text: string): boolean;
    renameFile(text: string, text2: string, text3: string): boolean;
    setDefaultResourceRootPath(text: string): void;
    setPopupNotify(flag: boolean): void;
    setSearchPaths(list: string[]): void;
    setSearchResolutionsOrder(list: string[]): void;
    setWritablePath(text: string): void;
    writeToFile(map: {[key: string]: any}, text: string): boolean;
  }
  interface FileUtilsConstructor {
    readonly prototype: FileUtils;
    getInstance(): cc.FileUtils;
    setDelegate(fileUtils: cc.FileUtils): void;
  }
  /** cc.FiniteTimeAction: docs/api.md#ccfinitetimeaction */
  interface FiniteTimeAction extends cc.Action {
    getDuration(): number;
    setDuration(n: number): void;
  }
  interface FiniteTimeActionConstructor {
    readonly prototype: FiniteTimeAction;
  }
  /** cc.FlipX: docs/api.md#ccflipx */
  interface FlipX extends cc.ActionInstant {
    initWithFlipX(flag: boolean): boolean;
  }
  interface FlipXConstructor {
    new (): FlipX;
    readonly prototype: FlipX;
    create(flag: boolean): cc.FlipX;
  }
  /** cc.FlipX3D: docs/api.md#ccflipx3d */
  interface FlipX3D extends cc.Grid3DAction {
    initWithDuration(n: number): boolean;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithSize(size: cc.Size, n: number): boolean;
  }
  interface FlipX3DConstructor {
    new (): FlipX3D;
    readonly prototype: FlipX3D;
    create(n: number): cc.FlipX3D;
  }
  /** cc.FlipY: docs/api.md#ccflipy */
  interface FlipY extends cc.ActionInstant {
    initWithFlipY(flag: boolean): boolean;
  }
  interface FlipYConstructor {
    new (): FlipY;
    readonly prototype: FlipY;
    create(flag: boolean): cc.FlipY;
  }
  /** cc.FlipY3D: docs/api.md#ccflipy3d */
  interface FlipY3D extends cc.FlipX3D {
  }
  interface FlipY3DConstructor {
    new (): FlipY3D;
    readonly prototype: FlipY3D;
    create(n: number): cc.FlipY3D;
  }
  /** cc.Follow: docs/api.md#ccfollow */
  interface Follow extends cc.Action {
    initWithTarget(node: cc.Node, rect?: cc.Rect): boolean;
    isBoundarySet(): boolean;
    setBoundarySet(flag: boolean): void;
  }
  interface FollowConstructor {
    new (): Follow;
    readonly prototype: Follow;
    create(node: cc.Node, rect?: cc.Rect): cc.Follow;
  }
  /** cc.GLProgram: docs/api.md#ccglprogram */
  interface GLProgram extends cc.Ref {
    addAttribute(text: string, n: number): void;
    ctor(): void;
    getAttribLocation(text: string): number;
    getFragmentShaderLog(): string;
    getProgram(): number;
    getUniform(text: string): null;
    getUniformLocation(text: string): number;
    getUniformLocationForName(text: string): number;
    getVertexAttrib(text: string): null;
    getVertexShaderLog(): string;
    init(text: string, text2: string): boolean;
    initWithString(text: string, text2: string): boolean;
    link(): boolean;
    release(): void;
    reset(): void;
    retain(): void;
    setUniformLocationF32(n: number, n2: number, n3?: number, n4?: number, n5?: number): void;
    setUniformLocationI32(n: number, n2: number): void;
    setUniformLocationWith1f(n: number, n2: number): void;
    setUniformLocationWith2f(n: number, n2: number, n3: number): void;
    setUniformLocationWith2i(n: number, n2: number, n3: number): void;
    setUniformLocationWith3f(n: number, n2: number, n3: number, n4: number): void;
    setUniformLocationWith3i(n: number, n2: number, n3: number, n4: number): void;
    setUniformLocationWith4f(n: number, n2: number, n3: number, n4: number, n5: number): void;
    setUniformLocationWith4i(n: number, n2: number, n3: number, n4: number, n5: number): void;
    setUniformsForBuiltins(list: number[]): void;
    setUniformsForBuiltins(): void;
    updateUniforms(): void;
    use(): void;
  }
  interface GLProgramConstructor {
    new (): GLProgram;
    readonly prototype: GLProgram;
    create(text: string, text2: string): cc.GLProgram;
    createWithByteArrays(text: string, text2: string): cc.GLProgram;
    createWithFilenames(text: string, text2: string): cc.GLProgram;
    createWithString(text: string, text2: string): cc.GLProgram;
  }
  /** cc.GLProgramState: docs/api.md#ccglprogramstate */
  interface GLProgramState extends cc.Ref {
    apply(list: number[]): void;
    applyAttributes(flag?: boolean): void;
    applyGLProgram(list: number[]): void;
    applyUniforms(): void;
    getGLProgram(): cc.GLProgram;
    getUniformCount(): number;
    getVertexAttribCount(): number;
    getVertexAttribsFlags(): number;
    setGLProgram(glProgram: cc.GLProgram): void;
    setUniformCallback(n: number, callback: (glProgram: cc.GLProgram, never: null) => void): void;
    setUniformCallback(text: string, callback: (glProgram: cc.GLProgram, never: null) => void): void;
    setUniformFloat(n: number, n2: number): void;
    setUniformFloat(text: string, n: number): void;
    setUniformInt(n: number, n2: number): void;
    setUniformInt(text: string, n: number): void;
    setUniformMat4(n: number, list: number[]): void;
    setUniformMat4(text: string, list: number[]): void;
    setUniformTexture(text: string, n: number): void;
    setUniformTexture(text: string, texture2D: cc.Texture2D): void;
    setUniformTexture(n: number, texture2D: cc.Texture2D): void;
    setUniformTexture(n: number, n2: number): void;
    setUniformVec2(n: number, point: cc.Point): void;
    setUniformVec2(text: string, point: cc.Point): void;
    setUniformVec3(n: number, vec3: cc.Vec3): void;
    setUniformVec3(text: string, vec3: cc.Vec3): void;
    setUniformVec4(text: string, vec4: cc.Vec4): void;
    setVertexAttribCallback(text: string, callback: (never: null) => void): void;
    setVertexAttribPointer(text: string, n: number, n2: number, n3: number, n4: number, n5: number): void;
  }
  interface GLProgramStateConstructor {
    readonly prototype: GLProgramState;
    create(glProgram: cc.GLProgram): cc.GLProgramState;
    getOrCreateWithGLProgram(glProgram: cc.GLProgram): cc.GLProgramState;
    getOrCreateWithGLProgramName(text: string): cc.GLProgramState;
  }
  /** cc.GLView: docs/api.md#ccglview */
  interface GLView extends cc.Ref {
    getContentScaleFactor(): number;
    getDesignResolutionSize(): cc.Size;
    getFrameSize(): cc.Size;
    getFrameZoomFactor(): number;
    getResolutionPolicy(): number;
    getRetinaFactor(): number;
    getScaleX(): number;
    getScaleY(): number;
    getScissorRect(): cc.Rect;
    getViewName(): string;
    getViewPortRect(): cc.Rect;
    getVisibleOrigin(): cc.Point;
    getVisibleRect(): cc.Rect;
    getVisibleSize(): cc.Size;
    isOpenGLReady(): boolean;
    isRetinaDisplay(): boolean;
    isScissorEnabled(): boolean;
    pollEvents(): void;
    setContentScaleFactor(n: number): boolean;
    setCursorVisible(flag: boolean): void;
    setDesignResolutionSize(n: number, n2: number, n3: number): void;
    setFrameSize(n: number, n2: number): void;
    setFrameZoomFactor(n: number): void;
    setIMEKeyboardState(flag: boolean): void;
    setScissorInPoints(n: number, n2: number, n3: number, n4: number): void;
    setViewName(text: string): void;
    setViewPortInPoints(n: number, n2: number, n3: number, n4: number): void;
    windowShouldClose(): boolean;
  }
  interface GLViewConstructor {
    readonly prototype: GLView;
    getGLContextAttrs(): null;
  }
  /** cc.Grid3D: docs/api.md#ccgrid3d */
  interface Grid3D extends cc.GridBase {
    ctor(): void;
    getNeedDepthTestForBlit(): boolean;
    setNeedDepthTestForBlit(flag: boolean): void;
  }
  interface Grid3DConstructor {
    new (): Grid3D;
    readonly prototype: Grid3D;
    create(size: cc.Size): cc.Grid3D;
    create(size: cc.Size, texture2D: cc.Texture2D, flag: boolean): cc.Grid3D;
  }
  /** cc.Grid3DAction: docs/api.md#ccgrid3daction */
  interface Grid3DAction extends cc.GridAction {
  }
  interface Grid3DActionConstructor {
    readonly prototype: Grid3DAction;
  }
  /** cc.GridAction: docs/api.md#ccgridaction */
  interface GridAction extends cc.ActionInterval {
    getGrid(): cc.GridBase;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithDuration(n: number): boolean;
  }
  interface GridActionConstructor {
    readonly prototype: GridAction;
  }
  /** cc.GridBase: docs/api.md#ccgridbase */
  interface GridBase extends cc.Ref {
    afterBlit(): void;
    afterDraw(node: cc.Node): void;
    beforeBlit(): void;
    beforeDraw(): void;
    blit(): void;
    calculateVertexPoints(): void;
    ctor(): void;
    getGridSize(): cc.Size;
    getReuseGrid(): number;
    getStep(): cc.Point;
    initWithSize(size: cc.Size): boolean;
    initWithSize(size: cc.Size, texture2D: cc.Texture2D, flag: boolean): boolean;
    isActive(): boolean;
    isTextureFlipped(): boolean;
    reuse(): void;
    set2DProjection(): void;
    setActive(flag: boolean): void;
    setGridSize(size: cc.Size): void;
    setReuseGrid(n: number): void;
    setStep(point: cc.Point): void;
    setTextureFlipped(flag: boolean): void;
  }
  interface GridBaseConstructor {
    readonly prototype: GridBase;
    create(size: cc.Size): cc.GridBase;
    create(size: cc.Size, texture2D: cc.Texture2D, flag: boolean): cc.GridBase;
  }
  /** cc.Hide: docs/api.md#cchide */
  interface Hide extends cc.ActionInstant {
  }
  interface HideConstructor {
    new (): Hide;
    readonly prototype: Hide;
    create(): cc.Hide;
  }
  /** cc.Image: docs/api.md#ccimage */
  interface Image extends cc.Ref {
    getBitPerPixel(): number;
    getData(): null;
    getDataLen(): number;
    getFileType(): number;
    getHeight(): number;
    getMipmaps(): null;
    getNumberOfMipmaps(): number;
    getRenderFormat(): number;
    getWidth(): number;
    hasAlpha(): boolean;
    hasPremultipliedAlpha(): boolean;
    initWithImageFile(text: string): boolean;
    isCompressed(): boolean;
    saveToFile(text: string, flag?: boolean): boolean;
  }
  interface ImageConstructor {
    new (): Image;
    readonly prototype: Image;
    setPVRImagesHavePremultipliedAlpha(flag: boolean): void;
  }
  /** cc.JumpBy: docs/api.md#ccjumpby */
  interface JumpBy extends cc.ActionInterval {
    initWithDuration(n: number, point: cc.Point, n2: number, n3: number): boolean;
    initWithDuration(n: number): boolean;
  }
  interface JumpByConstructor {
    new (): JumpBy;
    readonly prototype: JumpBy;
    create(n: number, point: cc.Point, n2: number, n3: number): cc.JumpBy;
  }
  /** cc.JumpTiles3D: docs/api.md#ccjumptiles3d */
  interface JumpTiles3D extends cc.TiledGrid3DAction {
    getAmplitude(): number;
    getAmplitudeRate(): number;
    initWithDuration(n: number, size: cc.Size, n2: number, n3: number): boolean;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithDuration(n: number): boolean;
    setAmplitude(n: number): void;
    setAmplitudeRate(n: number): void;
  }
  interface JumpTiles3DConstructor {
    new (): JumpTiles3D;
    readonly prototype: JumpTiles3D;
    create(n: number, size: cc.Size, n2: number, n3: number): cc.JumpTiles3D;
  }
  /** cc.JumpTo: docs/api.md#ccjumpto */
  interface JumpTo extends cc.JumpBy {
    initWithDuration(n: number, point: cc.Point, n2: number, n3: number): boolean;
    initWithDuration(n: number): boolean;
  }
  interface JumpToConstructor {
    new (): JumpTo;
    readonly prototype: JumpTo;
    create(n: number, point: cc.Point, n2: number, n3: number): cc.JumpTo;
  }
  /** cc.Label: docs/api.md#cclabel */
  interface Label extends cc.SpriteBatchNode {
    ctor(): void;
    disableEffect(n: number): void;
    disableEffect(): void;
    enableGlow(color4B: cc.Color4B): void;
    enableOutline(color4B: cc.Color4B, n?: number): void;
    enableShadow(color4B?: cc.Color4B, size?: cc.Size, n?: number): void;
    getAdditionalKerning(): number;
    getBMFontFilePath(): string;
    getDimensions(): cc.Size;
    getHeight(): number;
    getHorizontalAlignment(): number;
    getLetter(n: number): cc.Sprite;
    getLineHeight(): number;
    getMaxLineWidth(): number;
    getString(): string;
    getStringLength(): number;
    getStringNumLines(): number;
    getSystemFontName(): string;
    getSystemFontSize(): number;
    getTTFConfig(): null;
    getTextAlignment(): number;
    getTextColor(): cc.Color4B;
    getVerticalAlignment(): number;
    getWidth(): number;
    isClipMarginEnabled(): boolean;
    requestSystemFontRefresh(): void;
    setAdditionalKerning(n: number): void;
    setAlignment(n: number, n2: number): void;
    setAlignment(n: number): void;
    setBMFontFilePath(text: string, point?: cc.Point): boolean;
    setCharMap(texture2D: cc.Texture2D, n: number, n2: number, n3: number): boolean;
    setCharMap(text: string, n: number, n2: number, n3: number): boolean;
    setCharMap(text: string): boolean;
    setClipMarginEnabled(flag: boolean): void;
    setDimensions(n: number, n2: number): void;
    setHeight(n: number): void;
    setHorizontalAlignment(n: number): void;
    setLineBreakWithoutSpace(flag: boolean): void;
    setLineHeight(n: number): void;
    setMaxLineWidth(n: number): void;
    setString(text: string): void;
    setSystemFontName(text: string): void;
    setSystemFontSize(n: number): void;
    setTTFConfig(ttfConfig: cc.TTFConfig): void;
    setTextColor(color4B: cc.Color4B): void;
    setVerticalAlignment(n: number): void;
    setWidth(n: number): void;
    updateContent(): void;
  }
  interface LabelConstructor {
    new (): Label;
    readonly prototype: Label;
    create(): cc.Label;
    createWithBMFont(text: string, text2: string, n?: number, n2?: number, point?: cc.Point): cc.Label;
    createWithCharMap(texture2D: cc.Texture2D, n: number, n2: number, n3: number): cc.Label;
    createWithCharMap(text: string, n: number, n2: number, n3: number): cc.Label;
    createWithCharMap(text: string): cc.Label;
    createWithSystemFont(text: string, text2: string, n: number, size?: cc.Size, n2?: number, n3?: number): cc.Label;
    createWithTTF(ttfConfig: cc.TTFConfig, text: string, n?: number, n2?: number): cc.Label;
  }
  /** cc.LabelAtlas: docs/api.md#cclabelatlas */
  interface LabelAtlas extends cc.AtlasNode {
    ctor(): void;
    getString(): string;
    initWithString(text: string, text2: string): boolean;
    initWithString(text: string, text2: string, n: number, n2: number, n3: number): boolean;
    initWithString(text: string, texture2D: cc.Texture2D, n: number, n2: number, n3: number): boolean;
    setString(text: string): void;
  }
  interface LabelAtlasConstructor {
    new (): LabelAtlas;
    readonly prototype: LabelAtlas;
    _create(text: string, text2: string, n: number, n2: number, n3: number): cc.LabelAtlas;
    _create(): cc.LabelAtlas;
    _create(text: string, text2: string): cc.LabelAtlas;
  }
  /** cc.LabelBMFont: docs/api.md#cclabelbmfont */
  interface LabelBMFont extends cc.Node {
    ctor(): void;
    getBlendFunc(): cc.BlendFunc;
    getFntFile(): string;
    getLetter(n: number): cc.Sprite;
    getString(): string;
    initWithString(text: string, text2: string, n?: number, n2?: number, point?: cc.Point): boolean;
    setAlignment(n: number): void;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setFntFile(text: string, point?: cc.Point): void;
    setLineBreakWithoutSpace(flag: boolean): void;
    setString(text: string): void;
    setWidth(n: number): void;
  }
  interface LabelBMFontConstructor {
    new (): LabelBMFont;
    readonly prototype: LabelBMFont;
    create(): cc.LabelBMFont;
    create(text: string, text2: string, n?: number, n2?: number, point?: cc.Point): cc.LabelBMFont;
  }
  /** cc.LabelTTF: docs/api.md#cclabelttf */
  interface LabelTTF extends cc.Node {
    ctor(): void;
    disableShadow(flag?: boolean): void;
    disableStroke(flag?: boolean): void;
    enableShadow(size: cc.Size, n: number, n2: number, flag?: boolean): void;
    enableStroke(color: cc.Color, n: number, flag?: boolean): void;
    getBlendFunc(): cc.BlendFunc;
    getDimensions(): cc.Size;
    getFontName(): string;
    getFontSize(): number;
    getHorizontalAlignment(): number;
    getString(): string;
    getTextDefinition(): cc.FontDefinition;
    getVerticalAlignment(): number;
    initWithString(text: string, text2: string, n: number, size?: cc.Size, n2?: number, n3?: number): boolean;
    initWithStringAndTextDefinition(text: string, fontDefinition: cc.FontDefinition): boolean;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setDimensions(size: cc.Size): void;
    setFlippedX(flag: boolean): void;
    setFlippedY(flag: boolean): void;
    setFontFillColor(color: cc.Color, flag?: boolean): void;
    setFontName(text: string): void;
    setFontSize(n: number): void;
    setHorizontalAlignment(n: number): void;
    setString(text: string): void;
    setTextDefinition(fontDefinition: cc.FontDefinition): void;
    setVerticalAlignment(n: number): void;
  }
  interface LabelTTFConstructor {
    new (): LabelTTF;
    readonly prototype: LabelTTF;
    create(): cc.LabelTTF;
    create(text: string, text2: string, n: number, size?: cc.Size, n2?: number, n3?: number): cc.LabelTTF;
    createWithFontDefinition(text: string, fontDefinition: cc.FontDefinition): cc.LabelTTF;
  }
  /** cc.Layer: docs/api.md#cclayer */
  interface Layer extends cc.Node {
    ctor(): void;
    init(): boolean;
  }
  interface LayerConstructor {
    new (): Layer;
    readonly prototype: Layer;
    create(): cc.Layer;
  }
  /** cc.LayerColor: docs/api.md#cclayercolor */
  interface LayerColor extends cc.Layer {
    changeHeight(n: number): void;
    changeWidth(n: number): void;
    changeWidthAndHeight(n: number, n2: number): void;
    ctor(): void;
    getBlendFunc(): cc.BlendFunc;
    init(color4B: cc.Color4B): boolean;
    init(color4B: cc.Color4B, n: number, n2: number): boolean;
    init(): boolean;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
  }
  interface LayerColorConstructor {
    new (): LayerColor;
    readonly prototype: LayerColor;
    create(color4B: cc.Color4B, n: number, n2: number): cc.LayerColor;
    create(color4B: cc.Color4B): cc.LayerColor;
    create(): cc.LayerColor;
  }
  /** cc.LayerGradient: docs/api.md#cclayergradient */
  interface LayerGradient extends cc.LayerColor {
    ctor(): void;
    getEndColor(): cc.Color;
    getEndOpacity(): number;
    getStartColor(): cc.Color;
    getStartOpacity(): number;
    getVector(): cc.Point;
    initWithColor(color4B: cc.Color4B, color4B2: cc.Color4B, point: cc.Point): boolean;
    initWithColor(color4B: cc.Color4B, color4B2: cc.Color4B): boolean;
    isCompressedInterpolation(): boolean;
    setCompressedInterpolation(flag: boolean): void;
    setEndColor(color: cc.Color): void;
    setEndOpacity(n: number): void;
    setStartColor(color: cc.Color): void;
    setStartOpacity(n: number): void;
    setVector(point: cc.Point): void;
  }
  interface LayerGradientConstructor {
    new (): LayerGradient;
    readonly prototype: LayerGradient;
    create(color4B: cc.Color4B, color4B2: cc.Color4B): cc.LayerGradient;
    create(color4B: cc.Color4B, color4B2: cc.Color4B, point: cc.Point): cc.LayerGradient;
    create(): cc.LayerGradient;
  }
  /** cc.LayerMultiplex: docs/api.md#cclayermultiplex */
  interface LayerMultiplex extends cc.Layer {
    addLayer(layer: cc.Layer): void;
    ctor(): void;
    initWithArray(list: cc.Layer[]): boolean;
    switchTo(n: number): void;
    switchToAndReleaseMe(n: number): void;
  }
  interface LayerMultiplexConstructor {
    new (): LayerMultiplex;
    readonly prototype: LayerMultiplex;
    create(...layer: cc.Layer[]): cc.LayerMultiplex;
  }
  /** cc.LayerRGBA: docs/api.md#cclayerrgba */
  interface LayerRGBA extends cc.Layer {
  }
  interface LayerRGBAConstructor {
    new (): LayerRGBA;
    readonly prototype: LayerRGBA;
    create(): cc.LayerRGBA;
  }
  /** cc.Lens3D: docs/api.md#cclens3d */
  interface Lens3D extends cc.Grid3DAction {
    getLensEffect(): number;
    getPosition(): cc.Point;
    initWithDuration(n: number, size: cc.Size, point: cc.Point, n2: number): boolean;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithDuration(n: number): boolean;
    setConcave(flag: boolean): void;
    setLensEffect(n: number): void;
    setPosition(point: cc.Point): void;
  }
  interface Lens3DConstructor {
    new (): Lens3D;
    readonly prototype: Lens3D;
    create(n: number, size: cc.Size, point: cc.Point, n2: number): cc.Lens3D;
  }
  /** cc.Liquid: docs/api.md#ccliquid */
  interface Liquid extends cc.Grid3DAction {
    getAmplitude(): number;
    getAmplitudeRate(): number;
    initWithDuration(n: number, size: cc.Size, n2: number, n3: number): boolean;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithDuration(n: number): boolean;
    setAmplitude(n: number): void;
    setAmplitudeRate(n: number): void;
  }
  interface LiquidConstructor {
    new (): Liquid;
    readonly prototype: Liquid;
    create(n: number, size: cc.Size, n2: number, n3: number): cc.Liquid;
  }
  /** cc.Manifest: docs/api.md#ccmanifest */
  interface Manifest extends cc.Ref {
    getManifestFileUrl(): string;
    getPackageUrl(): string;
    getSearchPaths(): string[];
    getVersion(): string;
    getVersionFileUrl(): string;
    isLoaded(): boolean;
    isVersionLoaded(): boolean;
    release(): void;
    retain(): void;
  }
  interface ManifestConstructor {
    readonly prototype: Manifest;
  }
  /** cc.Menu: docs/api.md#ccmenu */
  interface Menu extends cc.Layer {
    alignItemsHorizontally(): void;
    alignItemsHorizontallyWithPadding(n: number): void;
    alignItemsInColumns(...n: number[]): void;
    alignItemsInRows(...n: number[]): void;
    alignItemsVertically(): void;
    alignItemsVerticallyWithPadding(n: number): void;
    ctor(): void;
    initWithArray(list: cc.MenuItem[]): boolean;
    isEnabled(): boolean;
    setEnabled(flag: boolean): void;
  }
  interface MenuConstructor {
    new (): Menu;
    readonly prototype: Menu;
    _create(...menuItem: cc.MenuItem[]): cc.Menu;
  }
  /** cc.MenuItem: docs/api.md#ccmenuitem */
  interface MenuItem extends cc.Node {
    activate(): void;
    ctor(): void;
    initWithCallback(callback: (ref: cc.Ref) => void): boolean;
    isEnabled(): boolean;
    isSelected(): boolean;
    rect(): cc.Rect;
    selected(): void;
    setCallback(callback: (menuItem: cc.MenuItem) => void, object?: object): void;
    setEnabled(flag: boolean): void;
    unselected(): void;
  }
  interface MenuItemConstructor {
    new (): MenuItem;
    readonly prototype: MenuItem;
    create(callback: (...args: any[]) => any, object?: object): cc.MenuItem;
  }
  /** cc.MenuItemAtlasFont: docs/api.md#ccmenuitematlasfont */
  interface MenuItemAtlasFont extends cc.MenuItemLabel {
    ctor(): void;
    initWithString(text: string, text2: string, n: number, n2: number, n3: number, callback: (ref: cc.Ref) => void): boolean;
  }
  interface MenuItemAtlasFontConstructor {
    new (): MenuItemAtlasFont;
    readonly prototype: MenuItemAtlasFont;
    create(text: string, text2: string, n: number, n2: number, n3: number, callback?: (...args: any[]) => any, object?: object): cc.MenuItemAtlasFont;
  }
  /** cc.MenuItemFont: docs/api.md#ccmenuitemfont */
  interface MenuItemFont extends cc.MenuItemLabel {
    ctor(): void;
    getFontName(): string;
    getFontSize(): number;
    initWithString(text: string, callback: (ref: cc.Ref) => void): boolean;
    setFontName(text: string): void;
    setFontSize(n: number): void;
  }
  interface MenuItemFontConstructor {
    new (): MenuItemFont;
    readonly prototype: MenuItemFont;
    create(text: string, callback?: (...args: any[]) => any, object?: object): cc.MenuItemFont;
    getFontName(): string;
    getFontSize(): number;
    setFontName(text: string): void;
    setFontSize(n: number): void;
  }
  /** cc.MenuItemImage: docs/api.md#ccmenuitemimage */
  interface MenuItemImage extends cc.MenuItemSprite {
    ctor(): void;
    init(): boolean;
    initWithNormalImage(text: string, text2: string, text3: string, callback: (ref: cc.Ref) => void): boolean;
    setDisabledSpriteFrame(spriteFrame: cc.SpriteFrame): void;
    setNormalSpriteFrame(spriteFrame: cc.SpriteFrame): void;
    setSelectedSpriteFrame(spriteFrame: cc.SpriteFrame): void;
  }
  interface MenuItemImageConstructor {
    new (): MenuItemImage;
    readonly prototype: MenuItemImage;
  }
  /** cc.MenuItemLabel: docs/api.md#ccmenuitemlabel */
  interface MenuItemLabel extends cc.MenuItem {
    ctor(): void;
    getDisabledColor(): cc.Color;
    getLabel(): cc.Node;
    initWithLabel(node: cc.Node, callback: (ref: cc.Ref) => void): boolean;
    setDisabledColor(color: cc.Color): void;
    setLabel(node: cc.Node): void;
    setString(text: string): void;
  }
  interface MenuItemLabelConstructor {
    new (): MenuItemLabel;
    readonly prototype: MenuItemLabel;
    create(node: cc.Node, callback?: (...args: any[]) => any, object?: object): cc.MenuItemLabel;
  }
  /** cc.MenuItemSprite: docs/api.md#ccmenuitemsprite */
  interface MenuItemSprite extends cc.MenuItem {
    ctor(): void;
    getDisabledImage(): cc.Node;
    getNormalImage(): cc.Node;
    getSelectedImage(): cc.Node;
    initWithNormalSprite(node: cc.Node, node2: cc.Node, node3: cc.Node, callback: (ref: cc.Ref) => void): boolean;
    selected(): void;
    setDisabledImage(node: cc.Node): void;
    setEnabled(flag: boolean): void;
    setNormalImage(node: cc.Node): void;
    setSelectedImage(node: cc.Node): void;
    unselected(): void;
  }
  interface MenuItemSpriteConstructor {
    new (): MenuItemSprite;
    readonly prototype: MenuItemSprite;
    create(node: cc.Node, node2: cc.Node, callback: (...args: any[]) => any, object?: object): cc.MenuItemSprite;
    create(node: cc.Node, node2: cc.Node, node3?: cc.Node, callback?: (...args: any[]) => any, object?: object): cc.MenuItemSprite;
  }
  /** cc.MenuItemToggle: docs/api.md#ccmenuitemtoggle */
  interface MenuItemToggle extends cc.MenuItem {
    addSubItem(menuItem: cc.MenuItem): void;
    ctor(): void;
    getSelectedIndex(): number;
    getSelectedItem(): cc.MenuItem;
    initWithItem(menuItem: cc.MenuItem): boolean;
    setSelectedIndex(n: number): void;
    setSubItems(list: cc.MenuItem[]): void;
  }
  interface MenuItemToggleConstructor {
    new (): MenuItemToggle;
    readonly prototype: MenuItemToggle;
    _create(menuItem: cc.MenuItem, ...menuItem2: cc.MenuItem[]): cc.MenuItemToggle;
  }
  /** cc.MotionStreak: docs/api.md#ccmotionstreak */
  interface MotionStreak extends cc.Node {
    ctor(): void;
    getBlendFunc(): cc.BlendFunc;
    getStroke(): number;
    getTexture(): cc.Texture2D;
    initWithFade(n: number, n2: number, n3: number, color: cc.Color, texture2D: cc.Texture2D): boolean;
    initWithFade(n: number, n2: number, n3: number, color: cc.Color, text: string): boolean;
    isFastMode(): boolean;
    isStartingPositionInitialized(): boolean;
    reset(): void;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setFastMode(flag: boolean): void;
    setStartingPositionInitialized(flag: boolean): void;
    setStroke(n: number): void;
    setTexture(texture2D: cc.Texture2D): void;
    tintWithColor(color: cc.Color): void;
  }
  interface MotionStreakConstructor {
    new (): MotionStreak;
    readonly prototype: MotionStreak;
    create(n: number, n2: number, n3: number, color: cc.Color, texture2D: cc.Texture2D): cc.MotionStreak;
    create(n: number, n2: number, n3: number, color: cc.Color, text: string): cc.MotionStreak;
  }
  /** cc.MoveBy: docs/api.md#ccmoveby */
  interface MoveBy extends cc.ActionInterval {
    initWithDuration(n: number, vec3: cc.Vec3): boolean;
    initWithDuration(n: number, point: cc.Point): boolean;
    initWithDuration(n: number): boolean;
  }
  interface MoveByConstructor {
    new (): MoveBy;
    readonly prototype: MoveBy;
    create(n: number, vec3: cc.Vec3): cc.MoveBy;
    create(n: number, point: cc.Point): cc.MoveBy;
  }
  /** cc.MoveTo: docs/api.md#ccmoveto */
  interface MoveTo extends cc.MoveBy {
    initWithDuration(n: number, vec3: cc.Vec3): boolean;
    initWithDuration(n: number, point: cc.Point): boolean;
    initWithDuration(n: number): boolean;
  }
  interface MoveToConstructor {
    new (): MoveTo;
    readonly prototype: MoveTo;
    create(n: number, vec3: cc.Vec3): cc.MoveTo;
    create(n: number, point: cc.Point): cc.MoveTo;
  }
  /** cc.Node: docs/api.md#ccnode */
  interface Node extends cc.Ref {
    addChild(node: cc.Node, n: number): void;
    addChild(node: cc.Node): void;
    addChild(node: cc.Node, n: number, n2: number): void;
    addChild(node: cc.Node, n: number, text: string): void;
    addComponent(component: cc.Component): boolean;
    cleanup(): void;
    convertToNodeSpace(point: cc.Point): cc.Point;
    convertToNodeSpaceAR(point: cc.Point): cc.Point;
    convertToWorldSpace(point?: cc.Point): cc.Point;
    convertToWorldSpaceAR(point?: cc.Point): cc.Point;
    convertTouchToNodeSpace(touch: cc.Touch): cc.Point;
    convertTouchToNodeSpaceAR(touch: cc.Touch): cc.Point;
    ctor(): void;
    draw(): void;
    enumerateChildren(text: string, callback: (node: cc.Node) => boolean): void;
    getActionByTag(n: number): cc.Action;
    getActionManager(): cc.ActionManager;
    getAnchorPoint(): cc.Point;
    getAnchorPointInPoints(): cc.Point;
    getBoundingBox(): cc.Rect;
    getCameraMask(): number;
    getChildByName(text: string): cc.Node;
    getChildByTag(n: number): cc.Node;
    getChildren(): cc.Node[];
    getChildrenCount(): number;
    getColor(): cc.Color;
    getComponent(text: string): cc.Component;
    getContentSize(): cc.Size;
    getDescription(): string;
    getDisplayedColor(): cc.Color;
    getDisplayedOpacity(): number;
    getEventDispatcher(): cc.EventDispatcher;
    getGLProgramState(): cc.GLProgramState;
    getGlobalZOrder(): number;
    getLocalZOrder(): number;
    getName(): string;
    getNodeToParentTransform(): cc.AffineTransform;
    getNodeToParentTransform3D(): number[];
    getNodeToWorldTransform(): cc.AffineTransform;
    getNodeToWorldTransform3D(): number[];
    getNormalizedPosition(): cc.Point;
    getNumberOfRunningActions(): number;
    getOnEnterCallback(): null;
    getOnExitCallback(): null;
    getOpacity(): number;
    getOrderOfArrival(): number;
    getParent(): cc.Node;
    getParentToNodeTransform(): cc.AffineTransform;
    getParentToNodeTransform3D(): number[];
    getPhysicsBody(): null;
    getPosition(): cc.Point;
    getPosition3D(): cc.Vec3;
    getPositionX(): number;
    getPositionY(): number;
    getRotation(): number;
    getRotation3D(): cc.Vec3;
    getRotationQuat(): cc.Quaternion;
    getRotationX(): number;
    getRotationY(): number;
    getScale(): number;
    getScaleX(): number;
    getScaleY(): number;
    getScaleZ(): number;
    getScene(): cc.Scene;
    getScheduler(): cc.Scheduler;
    getShaderProgram(): cc.GLProgram;
    getSkewX(): number;
    getSkewY(): number;
    getTag(): number;
    getVertexZ(): number;
    getWorldToNodeTransform(): cc.AffineTransform;
    getWorldToNodeTransform3D(): number[];
    getonEnterTransitionDidFinishCallback(): null;
    getonExitTransitionDidStartCallback(): null;
    ignoreAnchorPointForPosition(flag: boolean): void;
    init(): boolean;
    isCascadeColorEnabled(): boolean;
    isCascadeOpacityEnabled(): boolean;
    isIgnoreAnchorPointForPosition(): boolean;
    isOpacityModifyRGB(): boolean;
    isRunning(): boolean;
    isScheduled(text: string): boolean;
    isVisible(): boolean;
    onEnter(): void;
    onEnterTransitionDidFinish(): void;
    onExit(): void;
    onExitTransitionDidStart(): void;
    pause(): void;
    release(): void;
    removeAllChildren(flag: boolean): void;
    removeAllChildren(): void;
    removeAllComponents(): void;
    removeChild(node: cc.Node, flag?: boolean): void;
    removeChildByName(text: string, flag?: boolean): void;
    removeChildByTag(n: number, flag?: boolean): void;
    removeComponent(component: cc.Component): boolean;
    removeComponent(text: string): boolean;
    removeFromParent(flag: boolean): void;
    removeFromParent(): void;
    removeFromPhysicsWorld(): void;
    reorderChild(node: cc.Node, n: number): void;
    resume(): void;
    retain(): void;
    runAction(action: cc.Action): cc.Action;
    schedule(callback: (n: number) => void, n?: number, n2?: number, n3?: number): void;
    scheduleOnce(callback: (n: number) => void, n?: number): void;
    scheduleUpdate(): void;
    scheduleUpdateWithPriority(n: number): void;
    setActionManager(actionManager: cc.ActionManager): void;
    setAdditionalTransform(list: number[]): void;
    setAdditionalTransform(affineTransform: cc.AffineTransform): void;
    setAnchorPoint(point: cc.Point): void;
    setAnchorPoint(n: number, n2: number): void;
    setCameraMask(n: number, flag?: boolean): void;
    setCascadeColorEnabled(flag: boolean): void;
    setCascadeOpacityEnabled(flag: boolean): void;
    setColor(color: cc.Color): void;
    setContentSize(size: cc.Size): void;
    setContentSize(n: number, n2: number): void;
    setEventDispatcher(eventDispatcher: cc.EventDispatcher): void;
    setGLProgramState(glProgramState: cc.GLProgramState): void;
    setGlobalZOrder(n: number): void;
    setLocalZOrder(n: number): void;
    setName(text: string): void;
    setNodeToParentTransform(list: number[]): void;
    setNormalizedPosition(point: cc.Point): void;
    setOnEnterCallback(callback: () => void): void;
    setOnExitCallback(callback: () => void): void;
    setOpacity(n: number): void;
    setOpacityModifyRGB(flag: boolean): void;
    setOrderOfArrival(n: number): void;
    setParent(node: cc.Node): void;
    setPosition(point: cc.Point): void;
    setPosition(n: number, n2: number): void;
    setPosition3D(vec3: cc.Vec3): void;
    setPositionX(n: number): void;
    setPositionY(n: number): void;
    setRotation(n: number): void;
    setRotation3D(vec3: cc.Vec3): void;
    setRotationQuat(quaternion: cc.Quaternion): void;
    setRotationX(n: number): void;
    setRotationY(n: number): void;
    setScale(n: number, n2: number): void;
    setScale(n: number): void;
    setScaleX(n: number): void;
    setScaleY(n: number): void;
    setScaleZ(n: number): void;
    setScheduler(scheduler: cc.Scheduler): void;
    setShaderProgram(glProgram: cc.GLProgram): void;
    setSkewX(n: number): void;
    setSkewY(n: number): void;
    setTag(n: number): void;
    setUserObject(ref: cc.Ref): void;
    setVertexZ(n: number): void;
    setVisible(flag: boolean): void;
    setonEnterTransitionDidFinishCallback(callback: () => void): void;
    setonExitTransitionDidStartCallback(callback: () => void): void;
    sortAllChildren(): void;
    stopAction(action: cc.Action): void;
    stopActionByTag(n: number): void;
    stopAllActions(): void;
    stopAllActionsByTag(n: number): void;
    unschedule(callback: (...args: any[]) => any): void;
    unscheduleAllCallbacks(): void;
    unscheduleUpdate(): void;
    update(n: number): void;
    updateDisplayedColor(color: cc.Color): void;
    updateDisplayedOpacity(n: number): void;
    updatePhysicsBodyTransform(list: number[], n: number, n2: number, n3: number): void;
    updateTransform(): void;
    updateTransformFromPhysics(list: number[], n: number): void;
    visit(): void;
  }
  interface NodeConstructor {
    new (): Node;
    readonly prototype: Node;
    create(): cc.Node;
  }
  /** cc.NodeGrid: docs/api.md#ccnodegrid */
  interface NodeGrid extends cc.Node {
    getGrid(): cc.GridBase;
    setGrid(gridBase: cc.GridBase): void;
    setTarget(node: cc.Node): void;
  }
  interface NodeGridConstructor {
    new (): NodeGrid;
    readonly prototype: NodeGrid;
    create(): cc.NodeGrid;
  }
  /** cc.NodeRGBA: docs/api.md#ccnodergba */
  interface NodeRGBA extends cc.Node {
    ctor(): void;
  }
  interface NodeRGBAConstructor {
    new (): NodeRGBA;
    readonly prototype: NodeRGBA;
  }
  /** cc.OrbitCamera: docs/api.md#ccorbitcamera */
  interface OrbitCamera extends cc.ActionCamera {
    initWithDuration(n: number, n2: number, n3: number, n4: number, n5: number, n6: number, n7: number): boolean;
    initWithDuration(n: number): boolean;
  }
  interface OrbitCameraConstructor {
    new (): OrbitCamera;
    readonly prototype: OrbitCamera;
    create(n: number, n2: number, n3: number, n4: number, n5: number, n6: number, n7: number): cc.OrbitCamera;
  }
  /** cc.PageTurn3D: docs/api.md#ccpageturn3d */
  interface PageTurn3D extends cc.Grid3DAction {
  }
  interface PageTurn3DConstructor {
    readonly prototype: PageTurn3D;
    create(n: number, size: cc.Size): cc.PageTurn3D;
  }
  /** cc.ParallaxNode: docs/api.md#ccparallaxnode */
  interface ParallaxNode extends cc.Node {
    addChild(node: cc.Node, n: number, point: cc.Point, point2: cc.Point): void;
    addChild(node: cc.Node, n: number): void;
    addChild(node: cc.Node): void;
    addChild(node: cc.Node, n: number, n2: number): void;
    addChild(node: cc.Node, n: number, text: string): void;
    ctor(): void;
    getParallaxArray(): null;
    removeAllChildrenWithCleanup(flag: boolean): void;
  }
  interface ParallaxNodeConstructor {
    new (): ParallaxNode;
    readonly prototype: ParallaxNode;
    create(): cc.ParallaxNode;
  }
  /** cc.ParticleBatchNode: docs/api.md#ccparticlebatchnode */
  interface ParticleBatchNode extends cc.Node {
    ctor(): void;
    disableParticle(n: number): void;
    getBlendFunc(): cc.BlendFunc;
    getTexture(): cc.Texture2D;
    getTextureAtlas(): null;
    initWithFile(text: string, n: number): boolean;
    initWithTexture(texture2D: cc.Texture2D, n: number): boolean;
    insertChild(parentOfParticleSystem: cc.ParentOfParticleSystem, n: number): void;
    removeAllChildrenWithCleanup(flag: boolean): void;
    removeChildAtIndex(n: number, flag: boolean): void;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setTexture(texture2D: cc.Texture2D): void;
  }
  interface ParticleBatchNodeConstructor {
    new (): ParticleBatchNode;
    readonly prototype: ParticleBatchNode;
    create(text: string, n?: number): cc.ParticleBatchNode;
    createWithTexture(texture2D: cc.Texture2D, n?: number): cc.ParticleBatchNode;
  }
  /** cc.ParticleExplosion: docs/api.md#ccparticleexplosion */
  interface ParticleExplosion extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(n: number): boolean;
  }
  interface ParticleExplosionConstructor {
    new (): ParticleExplosion;
    readonly prototype: ParticleExplosion;
    create(): cc.ParticleExplosion;
    createWithTotalParticles(n: number): cc.ParticleExplosion;
  }
  /** cc.ParticleFire: docs/api.md#ccparticlefire */
  interface ParticleFire extends cc.ParticleSystem {
  }
  interface ParticleFireConstructor {
    new (): ParticleFire;
    readonly prototype: ParticleFire;
    create(): cc.ParticleFire;
    createWithTotalParticles(n: number): cc.ParticleFire;
  }
  /** cc.ParticleFireworks: docs/api.md#ccparticlefireworks */
  interface ParticleFireworks extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(n: number): boolean;
  }
  interface ParticleFireworksConstructor {
    new (): ParticleFireworks;
    readonly prototype: ParticleFireworks;
    create(): cc.ParticleFireworks;
    createWithTotalParticles(n: number): cc.ParticleFireworks;
  }
  /** cc.ParticleFlower: docs/api.md#ccparticleflower */
  interface ParticleFlower extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(n: number): boolean;
  }
  interface ParticleFlowerConstructor {
    new (): ParticleFlower;
    readonly prototype: ParticleFlower;
    create(): cc.ParticleFlower;
    createWithTotalParticles(n: number): cc.ParticleFlower;
  }
  /** cc.ParticleGalaxy: docs/api.md#ccparticlegalaxy */
  interface ParticleGalaxy extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(n: number): boolean;
  }
  interface ParticleGalaxyConstructor {
    new (): ParticleGalaxy;
    readonly prototype: ParticleGalaxy;
    create(): cc.ParticleGalaxy;
    createWithTotalParticles(n: number): cc.ParticleGalaxy;
  }
  /** cc.ParticleMeteor: docs/api.md#ccparticlemeteor */
  interface ParticleMeteor extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(n: number): boolean;
  }
  interface ParticleMeteorConstructor {
    new (): ParticleMeteor;
    readonly prototype: ParticleMeteor;
    create(): cc.ParticleMeteor;
    createWithTotalParticles(n: number): cc.ParticleMeteor;
  }
  /** cc.ParticleRain: docs/api.md#ccparticlerain */
  interface ParticleRain extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(n: number): boolean;
  }
  interface ParticleRainConstructor {
    new (): ParticleRain;
    readonly prototype: ParticleRain;
    create(): cc.ParticleRain;
    createWithTotalParticles(n: number): cc.ParticleRain;
  }
  /** cc.ParticleSmoke: docs/api.md#ccparticlesmoke */
  interface ParticleSmoke extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(n: number): boolean;
  }
  interface ParticleSmokeConstructor {
    new (): ParticleSmoke;
    readonly prototype: ParticleSmoke;
    create(): cc.ParticleSmoke;
    createWithTotalParticles(n: number): cc.ParticleSmoke;
  }
  /** cc.ParticleSnow: docs/api.md#ccparticlesnow */
  interface ParticleSnow extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(n: number): boolean;
  }
  interface ParticleSnowConstructor {
    new (): ParticleSnow;
    readonly prototype: ParticleSnow;
    create(): cc.ParticleSnow;
    createWithTotalParticles(n: number): cc.ParticleSnow;
  }
  /** cc.ParticleSpiral: docs/api.md#ccparticlespiral */
  interface ParticleSpiral extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(n: number): boolean;
  }
  interface ParticleSpiralConstructor {
    new (): ParticleSpiral;
    readonly prototype: ParticleSpiral;
    create(): cc.ParticleSpiral;
    createWithTotalParticles(n: number): cc.ParticleSpiral;
  }
  /** cc.ParticleSun: docs/api.md#ccparticlesun */
  interface ParticleSun extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(n: number): boolean;
  }
  interface ParticleSunConstructor {
    new (): ParticleSun;
    readonly prototype: ParticleSun;
    create(): cc.ParticleSun;
    createWithTotalParticles(n: number): cc.ParticleSun;
  }
  /** cc.ParticleSystem: docs/api.md#ccparticlesystem */
  interface ParticleSystem extends cc.ParentOfParticleSystem {
    listenRendererRecreated(eventCustom: cc.EventCustom): void;
    setDisplayFrame(spriteFrame: cc.SpriteFrame): void;
    setTextureWithRect(texture2D: cc.Texture2D, rect: cc.Rect): void;
  }
  interface ParticleSystemConstructor {
    new (): ParticleSystem;
    readonly prototype: ParticleSystem;
    create(text: string): cc.ParticleSystem;
    create(map: {[key: string]: any}): cc.ParticleSystem;
    create(): cc.ParticleSystem;
    createWithTotalParticles(n: number): cc.ParticleSystem;
  }
  /** Parent of cc.ParticleSystem: docs/api.md#parent-of-ccparticlesystem */
  interface ParentOfParticleSystem extends cc.Node {
    addParticle(): boolean;
    ctor(): void;
    getAngle(): number;
    getAngleVar(): number;
    getAtlasIndex(): number;
    getBatchNode(): cc.ParticleBatchNode;
    getBlendFunc(): cc.BlendFunc;
    getDuration(): number;
    getEmissionRate(): number;
    getEmitterMode(): number;
    getEndColor(): cc.Color4F;
    getEndColorVar(): cc.Color4F;
    getEndRadius(): number;
    getEndRadiusVar(): number;
    getEndSize(): number;
    getEndSizeVar(): number;
    getEndSpin(): number;
    getEndSpinVar(): number;
    getGravity(): cc.Point;
    getLife(): number;
    getLifeVar(): number;
    getParticleCount(): number;
    getPosVar(): cc.Point;
    getPositionType(): number;
    getRadialAccel(): number;
    getRadialAccelVar(): number;
    getRotatePerSecond(): number;
    getRotatePerSecondVar(): number;
    getRotationIsDir(): boolean;
    getSourcePosition(): cc.Point;
    getSpeed(): number;
    getSpeedVar(): number;
    getStartColor(): cc.Color4F;
    getStartColorVar(): cc.Color4F;
    getStartRadius(): number;
    getStartRadiusVar(): number;
    getStartSize(): number;
    getStartSizeVar(): number;
    getStartSpin(): number;
    getStartSpinVar(): number;
    getTangentialAccel(): number;
    getTangentialAccelVar(): number;
    getTexture(): cc.Texture2D;
    getTotalParticles(): number;
    initWithDictionary(map: {[key: string]: any}, text: string): boolean;
    initWithDictionary(map: {[key: string]: any}): boolean;
    initWithFile(text: string): boolean;
    initWithTotalParticles(n: number): boolean;
    isActive(): boolean;
    isAutoRemoveOnFinish(): boolean;
    isBlendAdditive(): boolean;
    isFull(): boolean;
    postStep(): void;
    resetSystem(): void;
    setAngle(n: number): void;
    setAngleVar(n: number): void;
    setAtlasIndex(n: number): void;
    setAutoRemoveOnFinish(flag: boolean): void;
    setBatchNode(particleBatchNode: cc.ParticleBatchNode): void;
    setBlendAdditive(flag: boolean): void;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setDuration(n: number): void;
    setEmissionRate(n: number): void;
    setEmitterMode(n: number): void;
    setEndColor(color4F: cc.Color4F): void;
    setEndColorVar(color4F: cc.Color4F): void;
    setEndRadius(n: number): void;
    setEndRadiusVar(n: number): void;
    setEndSize(n: number): void;
    setEndSizeVar(n: number): void;
    setEndSpin(n: number): void;
    setEndSpinVar(n: number): void;
    setGravity(point: cc.Point): void;
    setLife(n: number): void;
    setLifeVar(n: number): void;
    setPosVar(point: cc.Point): void;
    setPositionType(n: number): void;
    setRadialAccel(n: number): void;
    setRadialAccelVar(n: number): void;
    setRotatePerSecond(n: number): void;
    setRotatePerSecondVar(n: number): void;
    setRotationIsDir(flag: boolean): void;
    setSourcePosition(point: cc.Point): void;
    setSpeed(n: number): void;
    setSpeedVar(n: number): void;
    setStartColor(color4F: cc.Color4F): void;
    setStartColorVar(color4F: cc.Color4F): void;
    setStartRadius(n: number): void;
    setStartRadiusVar(n: number): void;
    setStartSize(n: number): void;
    setStartSizeVar(n: number): void;
    setStartSpin(n: number): void;
    setStartSpinVar(n: number): void;
    setTangentialAccel(n: number): void;
    setTangentialAccelVar(n: number): void;
    setTexture(texture2D: cc.Texture2D): void;
    setTotalParticles(n: number): void;
    stopSystem(): void;
    updateWithNoTime(): void;
  }
  interface ParentOfParticleSystemConstructor {
    new (): ParentOfParticleSystem;
    readonly prototype: ParentOfParticleSystem;
    create(text: string): cc.ParentOfParticleSystem;
    createWithTotalParticles(n: number): cc.ParentOfParticleSystem;
  }
  /** cc.Place: docs/api.md#ccplace */
  interface Place extends cc.ActionInstant {
    initWithPosition(point: cc.Point): boolean;
  }
  interface PlaceConstructor {
    new (): Place;
    readonly prototype: Place;
    create(point: cc.Point): cc.Place;
  }
  /** cc.PlistParser: docs/api.md#ccplistparser */
  interface PlistParser extends cc.Ref {
    init(text: string): boolean;
    parse(text: string): any;
  }
  interface PlistParserConstructor {
    readonly prototype: PlistParser;
    getInstance(): cc.PlistParser;
  }
  /** cc.PointLight: docs/api.md#ccpointlight */
  interface PointLight extends cc.BaseLight {
    getRange(): number;
    setRange(n: number): void;
  }
  interface PointLightConstructor {
    new (): PointLight;
    readonly prototype: PointLight;
    create(vec3: cc.Vec3, color: cc.Color, n: number): cc.PointLight;
  }
  /** cc.ProgressFromTo: docs/api.md#ccprogressfromto */
  interface ProgressFromTo extends cc.ActionInterval {
    initWithDuration(n: number, n2: number, n3: number): boolean;
    initWithDuration(n: number): boolean;
  }
  interface ProgressFromToConstructor {
    new (): ProgressFromTo;
    readonly prototype: ProgressFromTo;
    create(n: number, n2: number, n3: number): cc.ProgressFromTo;
  }
  /** cc.ProgressTimer: docs/api.md#ccprogresstimer */
  interface ProgressTimer extends cc.Node {
    ctor(): void;
    getBarChangeRate(): cc.Point;
    getMidpoint(): cc.Point;
    getPercentage(): number;
    getSprite(): cc.Sprite;
    getType(): number;
    initWithSprite(sprite: cc.Sprite): boolean;
    isReverseDirection(): boolean;
    setBarChangeRate(point: cc.Point): void;
    setMidpoint(point: cc.Point): void;
    setPercentage(n: number): void;
    setReverseDirection(flag: boolean): void;
    setSprite(sprite: cc.Sprite): void;
    setType(n: number): void;
  }
  interface ProgressTimerConstructor {
    new (): ProgressTimer;
    readonly prototype: ProgressTimer;
    create(sprite: cc.Sprite): cc.ProgressTimer;
  }
  /** cc.ProgressTo: docs/api.md#ccprogressto */
  interface ProgressTo extends cc.ActionInterval {
    initWithDuration(n: number, n2: number): boolean;
    initWithDuration(n: number): boolean;
  }
  interface ProgressToConstructor {
    new (): ProgressTo;
    readonly prototype: ProgressTo;
    create(n: number, n2: number): cc.ProgressTo;
  }
  /** cc.ProtectedNode: docs/api.md#ccprotectednode */
  interface ProtectedNode extends cc.Node {
    addProtectedChild(node: cc.Node, n: number): void;
    addProtectedChild(node: cc.Node): void;
    addProtectedChild(node: cc.Node, n: number, n2: number): void;
    disableCascadeColor(): void;
    disableCascadeOpacity(): void;
    getProtectedChildByTag(n: number): cc.Node;
    removeAllProtectedChildren(): void;
    removeAllProtectedChildrenWithCleanup(flag: boolean): void;
    removeProtectedChild(node: cc.Node, flag?: boolean): void;
    removeProtectedChildByTag(n: number, flag?: boolean): void;
    reorderProtectedChild(node: cc.Node, n: number): void;
    sortAllProtectedChildren(): void;
  }
  interface ProtectedNodeConstructor {
    new (): ProtectedNode;
    readonly prototype: ProtectedNode;
    create(): cc.ProtectedNode;
  }
  /** cc.RemoveSelf: docs/api.md#ccremoveself */
  interface RemoveSelf extends cc.ActionInstant {
    init(flag: boolean): boolean;
  }
  interface RemoveSelfConstructor {
    new (): RemoveSelf;
    readonly prototype: RemoveSelf;
    create(flag?: boolean): cc.RemoveSelf;
  }
  /** cc.RenderTexture: docs/api.md#ccrendertexture */
  interface RenderTexture extends cc.Node {
    begin(): void;
    beginWithClear(n: number, n2: number, n3: number, n4: number, n5: number): void;
    beginWithClear(n: number, n2: number, n3: number, n4: number): void;
    beginWithClear(n: number, n2: number, n3: number, n4: number, n5: number, n6: number): void;
    clear(n: number, n2: number, n3: number, n4: number): void;
    clearDepth(n: number): void;
    clearStencil(n: number): void;
    ctor(): void;
    end(): void;
    endToLua(): void;
    getClearColor(): cc.Color4F;
    getClearDepth(): number;
    getClearFlags(): number;
    getClearStencil(): number;
    getSprite(): cc.Sprite;
    initWithWidthAndHeight(n: number, n2: number, n3: number, n4: number): boolean;
    initWithWidthAndHeight(n: number, n2: number, n3: number): boolean;
    isAutoDraw(): boolean;
    newImage(flag?: boolean): cc.Image;
    saveToFile(text: string, n?: number, flag?: boolean, callback?: (renderTexture: cc.RenderTexture, text: string) => void): boolean;
    saveToFile(text: string, flag: boolean, callback?: (renderTexture: cc.RenderTexture, text: string) => void): boolean;
    setAutoDraw(flag: boolean): void;
    setClearColor(color4F: cc.Color4F): void;
    setClearDepth(n: number): void;
    setClearFlags(n: number): void;
    setClearStencil(n: number): void;
    setKeepMatrix(flag: boolean): void;
    setSprite(sprite: cc.Sprite): void;
    setVirtualViewport(point: cc.Point, rect: cc.Rect, rect2: cc.Rect): void;
  }
  interface RenderTextureConstructor {
    new (): RenderTexture;
    readonly prototype: RenderTexture;
    create(n: number, n2: number, n3: number): cc.RenderTexture;
    create(n: number, n2: number, n3: number, n4: number): cc.RenderTexture;
    create(n: number, n2: number): cc.RenderTexture;
  }
  /** cc.Repeat: docs/api.md#ccrepeat */
  interface Repeat extends cc.ActionInterval {
    getInnerAction(): cc.FiniteTimeAction;
    initWithAction(finiteTimeAction: cc.FiniteTimeAction, n: number): boolean;
    setInnerAction(finiteTimeAction: cc.FiniteTimeAction): void;
  }
  interface RepeatConstructor {
    new (): Repeat;
    readonly prototype: Repeat;
    create(finiteTimeAction: cc.FiniteTimeAction, n: number): cc.Repeat;
  }
  /** cc.RepeatForever: docs/api.md#ccrepeatforever */
  interface RepeatForever extends cc.ActionInterval {
    getInnerAction(): cc.ActionInterval;
    initWithAction(actionInterval: cc.ActionInterval): boolean;
    setInnerAction(actionInterval: cc.ActionInterval): void;
  }
  interface RepeatForeverConstructor {
    new (): RepeatForever;
    readonly prototype: RepeatForever;
    create(actionInterval: cc.ActionInterval): cc.RepeatForever;
  }
  /** cc.ReuseGrid: docs/api.md#ccreusegrid */
  interface ReuseGrid extends cc.ActionInstant {
    initWithTimes(n: number): boolean;
  }
  interface ReuseGridConstructor {
    new (): ReuseGrid;
    readonly prototype: ReuseGrid;
    create(n: number): cc.ReuseGrid;
  }
  /** cc.ReverseTime: docs/api.md#ccreversetime */
  interface ReverseTime extends cc.ActionInterval {
    initWithAction(finiteTimeAction: cc.FiniteTimeAction): boolean;
  }
  interface ReverseTimeConstructor {
    new (): ReverseTime;
    readonly prototype: ReverseTime;
    create(finiteTimeAction: cc.FiniteTimeAction): cc.ReverseTime;
  }
  /** cc.Ripple3D: docs/api.md#ccripple3d */
  interface Ripple3D extends cc.Grid3DAction {
    getAmplitude(): number;
    getAmplitudeRate(): number;
    getPosition(): cc.Point;
    initWithDuration(n: number, size: cc.Size, point: cc.Point, n2: number, n3: number, n4: number): boolean;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithDuration(n: number): boolean;
    setAmplitude(n: number): void;
    setAmplitudeRate(n: number): void;
    setPosition(point: cc.Point): void;
  }
  interface Ripple3DConstructor {
    new (): Ripple3D;
    readonly prototype: Ripple3D;
    create(n: number, size: cc.Size, point: cc.Point, n2: number, n3: number, n4: number): cc.Ripple3D;
  }
  /** cc.RotateBy: docs/api.md#ccrotateby */
  interface RotateBy extends cc.ActionInterval {
    initWithDuration(n: number, n2: number, n3: number): boolean;
    initWithDuration(n: number, n2: number): boolean;
    initWithDuration(n: number, vec3: cc.Vec3): boolean;
    initWithDuration(n: number): boolean;
  }
  interface RotateByConstructor {
    new (): RotateBy;
    readonly prototype: RotateBy;
    create(n: number, n2: number, n3: number): cc.RotateBy;
    create(n: number, n2: number): cc.RotateBy;
    create(n: number, vec3: cc.Vec3): cc.RotateBy;
  }
  /** cc.RotateTo: docs/api.md#ccrotateto */
  interface RotateTo extends cc.ActionInterval {
    initWithDuration(n: number, vec3: cc.Vec3): boolean;
    initWithDuration(n: number, n2: number, n3: number): boolean;
    initWithDuration(n: number): boolean;
  }
  interface RotateToConstructor {
    new (): RotateTo;
    readonly prototype: RotateTo;
    create(n: number, n2: number): cc.RotateTo;
    create(n: number, vec3: cc.Vec3): cc.RotateTo;
    create(n: number, n2: number, n3: number): cc.RotateTo;
  }
  /** cc.ScaleBy: docs/api.md#ccscaleby */
  interface ScaleBy extends cc.ScaleTo {
  }
  interface ScaleByConstructor {
    new (): ScaleBy;
    readonly prototype: ScaleBy;
    create(n: number, n2: number, n3: number): cc.ScaleBy;
    create(n: number, n2: number): cc.ScaleBy;
    create(n: number, n2: number, n3: number, n4: number): cc.ScaleBy;
  }
  /** cc.ScaleTo: docs/api.md#ccscaleto */
  interface ScaleTo extends cc.ActionInterval {
    initWithDuration(n: number, n2: number, n3: number): boolean;
    initWithDuration(n: number, n2: number): boolean;
    initWithDuration(n: number, n2: number, n3: number, n4: number): boolean;
    initWithDuration(n: number): boolean;
  }
  interface ScaleToConstructor {
    new (): ScaleTo;
    readonly prototype: ScaleTo;
    create(n: number, n2: number, n3: number): cc.ScaleTo;
    create(n: number, n2: number): cc.ScaleTo;
    create(n: number, n2: number, n3: number, n4: number): cc.ScaleTo;
  }
  /** cc.Scene: docs/api.md#ccscene */
  interface Scene extends cc.Node {
    ctor(): void;
    getDefaultCamera(): cc.Camera;
    init(): boolean;
    initWithSize(size: cc.Size): boolean;
    onProjectionChanged(eventCustom: cc.EventCustom): void;
    setCameraOrderDirty(): void;
  }
  interface SceneConstructor {
    new (): Scene;
    readonly prototype: Scene;
    create(): cc.Scene;
    createWithSize(size: cc.Size): cc.Scene;
  }
  /** cc.Scheduler: docs/api.md#ccscheduler */
  interface Scheduler extends cc.Ref {
    getTimeScale(): number;
    isTargetPaused(object: object): boolean;
    pauseTarget(object: object): void;
    performFunctionInCocosThread(callback: () => void): void;
    release(): void;
    resumeTarget(object: object): void;
    retain(): void;
    schedule(callback: (n: number) => void, object: object, n?: number, n2?: number, n3?: number, flag?: boolean, text?: string): void;
    scheduleCallbackForTarget(object: object, callback: (n: number) => void, n?: number, n2?: number, n3?: number, flag?: boolean): void;
    scheduleUpdateForTarget(object: object, n?: number, flag?: boolean): void;
    setTimeScale(n: number): void;
    unschedule(text: string, object: object): void;
    unschedule(object: object, callback: (...args: any[]) => any): void;
    unscheduleAll(): void;
    unscheduleAllCallbacks(): void;
    unscheduleAllCallbacksWithMinPriority(n: number): void;
    unscheduleAllForTarget(object: object): void;
    unscheduleAllWithMinPriority(n: number): void;
    unscheduleCallbackForTarget(text: string, object: object): void;
    unscheduleCallbackForTarget(object: object, callback: (...args: any[]) => any): void;
    unscheduleScriptEntry(n: number): void;
    unscheduleUpdate(object: object): void;
    update(n: number): void;
  }
  interface SchedulerConstructor {
    new (): Scheduler;
    readonly prototype: Scheduler;
  }
  /** cc.ScrollView: docs/api.md#ccscrollview */
  interface ScrollView extends cc.Layer {
    ctor(): void;
    getContainer(): cc.Node;
    getContentOffset(): cc.Point;
    getDirection(): number;
    getViewSize(): cc.Size;
    getZoomScale(): number;
    hasVisibleParents(): boolean;
    initWithViewSize(size: cc.Size, node?: cc.Node): boolean;
    isBounceable(): boolean;
    isClippingToBounds(): boolean;
    isDragging(): boolean;
    isNodeVisible(node: cc.Node): boolean;
    isTouchEnabled(): boolean;
    isTouchMoved(): boolean;
    maxContainerOffset(): cc.Point;
    minContainerOffset(): cc.Point;
    pause(ref: cc.Ref): void;
    pause(): void;
    resume(ref: cc.Ref): void;
    resume(): void;
    setBounceable(flag: boolean): void;
    setClippingToBounds(flag: boolean): void;
    setContainer(node: cc.Node): void;
    setContentOffset(point: cc.Point, flag?: boolean): void;
    setContentOffsetInDuration(point: cc.Point, n: number): void;
    setDelegate(object: object): void;
    setDirection(n: number): void;
    setMaxScale(n: number): void;
    setMinScale(n: number): void;
    setTouchEnabled(flag: boolean): void;
    setViewSize(size: cc.Size): void;
    setZoomScale(n: number, flag: boolean): void;
    setZoomScale(n: number): void;
    setZoomScaleInDuration(n: number, n2: number): void;
    updateInset(): void;
    updateTweenAction(n: number, text: string): void;
  }
  interface ScrollViewConstructor {
    new (): ScrollView;
    readonly prototype: ScrollView;
    create(): cc.ScrollView;
    create(size: cc.Size, node?: cc.Node): cc.ScrollView;
  }
  /** cc.Sequence: docs/api.md#ccsequence */
  interface Sequence extends cc.ActionInterval {
    initWithTwoActions(finiteTimeAction: cc.FiniteTimeAction, finiteTimeAction2: cc.FiniteTimeAction): boolean;
  }
  interface SequenceConstructor {
    new (): Sequence;
    readonly prototype: Sequence;
    create(list: cc.FiniteTimeAction[]): cc.Sequence;
    create(finiteTimeAction: cc.FiniteTimeAction, ...finiteTimeAction2: cc.FiniteTimeAction[]): cc.Sequence;
  }
  /** cc.ShaderCache: docs/api.md#ccshadercache */
  interface ShaderCache extends cc.Ref {
    addProgram(glProgram: cc.GLProgram, text: string): void;
    getProgram(text: string): cc.GLProgram;
    loadDefaultShaders(): void;
    reloadDefaultShaders(): void;
  }
  interface ShaderCacheConstructor {
    new (): ShaderCache;
    readonly prototype: ShaderCache;
    destroyInstance(): void;
    getInstance(): cc.ShaderCache;
  }
  /** cc.Shaky3D: docs/api.md#ccshaky3d */
  interface Shaky3D extends cc.Grid3DAction {
    initWithDuration(n: number, size: cc.Size, n2: number, flag: boolean): boolean;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithDuration(n: number): boolean;
  }
  interface Shaky3DConstructor {
    new (): Shaky3D;
    readonly prototype: Shaky3D;
    create(n: number, size: cc.Size, n2: number, flag: boolean): cc.Shaky3D;
  }
  /** cc.ShakyTiles3D: docs/api.md#ccshakytiles3d */
  interface ShakyTiles3D extends cc.TiledGrid3DAction {
    initWithDuration(n: number, size: cc.Size, n2: number, flag: boolean): boolean;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithDuration(n: number): boolean;
  }
  interface ShakyTiles3DConstructor {
    new (): ShakyTiles3D;
    readonly prototype: ShakyTiles3D;
    create(n: number, size: cc.Size, n2: number, flag: boolean): cc.ShakyTiles3D;
  }
  /** cc.ShatteredTiles3D: docs/api.md#ccshatteredtiles3d */
  interface ShatteredTiles3D extends cc.TiledGrid3DAction {
    initWithDuration(n: number, size: cc.Size, n2: number, flag: boolean): boolean;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithDuration(n: number): boolean;
  }
  interface ShatteredTiles3DConstructor {
    new (): ShatteredTiles3D;
    readonly prototype: ShatteredTiles3D;
    create(n: number, size: cc.Size, n2: number, flag: boolean): cc.ShatteredTiles3D;
  }
  /** cc.Show: docs/api.md#ccshow */
  interface Show extends cc.ActionInstant {
  }
  interface ShowConstructor {
    new (): Show;
    readonly prototype: Show;
    create(): cc.Show;
  }
  /** cc.ShuffleTiles: docs/api.md#ccshuffletiles */
  interface ShuffleTiles extends cc.TiledGrid3DAction {
    getDelta(size: cc.Size): cc.Size;
    initWithDuration(n: number, size: cc.Size, n2: number): boolean;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithDuration(n: number): boolean;
  }
  interface ShuffleTilesConstructor {
    new (): ShuffleTiles;
    readonly prototype: ShuffleTiles;
    create(n: number, size: cc.Size, n2: number): cc.ShuffleTiles;
  }
  /** cc.SkewBy: docs/api.md#ccskewby */
  interface SkewBy extends cc.SkewTo {
    initWithDuration(n: number, n2: number, n3: number): boolean;
    initWithDuration(n: number): boolean;
  }
  interface SkewByConstructor {
    new (): SkewBy;
    readonly prototype: SkewBy;
    create(n: number, n2: number, n3: number): cc.SkewBy;
  }
  /** cc.SkewTo: docs/api.md#ccskewto */
  interface SkewTo extends cc.ActionInterval {
    initWithDuration(n: number, n2: number, n3: number): boolean;
    initWithDuration(n: number): boolean;
  }
  interface SkewToConstructor {
    new (): SkewTo;
    readonly prototype: SkewTo;
    create(n: number, n2: number, n3: number): cc.SkewTo;
  }
  /** cc.Spawn: docs/api.md#ccspawn */
  interface Spawn extends cc.ActionInterval {
    initWithTwoActions(finiteTimeAction: cc.FiniteTimeAction, finiteTimeAction2: cc.FiniteTimeAction): boolean;
  }
  interface SpawnConstructor {
    new (): Spawn;
    readonly prototype: Spawn;
    create(list: cc.FiniteTimeAction[]): cc.Spawn;
    create(finiteTimeAction: cc.FiniteTimeAction, ...finiteTimeAction2: cc.FiniteTimeAction[]): cc.Spawn;
  }
  /** cc.Speed: docs/api.md#ccspeed */
  interface Speed extends cc.Action {
    _getSpeed(): number;
    _setSpeed(n: number): void;
    getInnerAction(): cc.ActionInterval;
    initWithAction(actionInterval: cc.ActionInterval, n: number): boolean;
    setInnerAction(actionInterval: cc.ActionInterval): void;
  }
  interface SpeedConstructor {
    new (): Speed;
    readonly prototype: Speed;
    create(actionInterval: cc.ActionInterval, n: number): cc.Speed;
  }
  /** cc.SplitCols: docs/api.md#ccsplitcols */
  interface SplitCols extends cc.TiledGrid3DAction {
    initWithDuration(n: number, n2: number): boolean;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithDuration(n: number): boolean;
  }
  interface SplitColsConstructor {
    new (): SplitCols;
    readonly prototype: SplitCols;
    create(n: number, n2: number): cc.SplitCols;
  }
  /** cc.SplitRows: docs/api.md#ccsplitrows */
  interface SplitRows extends cc.TiledGrid3DAction {
    initWithDuration(n: number, n2: number): boolean;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithDuration(n: number): boolean;
  }
  interface SplitRowsConstructor {
    new (): SplitRows;
    readonly prototype: SplitRows;
    create(n: number, n2: number): cc.SplitRows;
  }
  /** cc.SpotLight: docs/api.md#ccspotlight */
  interface SpotLight extends cc.BaseLight {
    getCosInnerAngle(): number;
    getCosOuterAngle(): number;
    getDirection(): cc.Vec3;
    getDirectionInWorld(): cc.Vec3;
    getInnerAngle(): number;
    getOuterAngle(): number;
    getRange(): number;
    setDirection(vec3: cc.Vec3): void;
    setInnerAngle(n: number): void;
    setOuterAngle(n: number): void;
    setRange(n: number): void;
  }
  interface SpotLightConstructor {
    new (): SpotLight;
    readonly prototype: SpotLight;
    create(vec3: cc.Vec3, vec32: cc.Vec3, color: cc.Color, n: number, n2: number, n3: number): cc.SpotLight;
  }
  /** cc.Sprite: docs/api.md#ccsprite */
  interface Sprite extends cc.Node {
    ctor(): void;
    getAtlasIndex(): number;
    getBatchNode(): cc.SpriteBatchNode;
    getBlendFunc(): cc.BlendFunc;
    getOffsetPosition(): cc.Point;
    getSpriteFrame(): cc.SpriteFrame;
    getTexture(): cc.Texture2D;
    getTextureAtlas(): null;
    getTextureRect(): cc.Rect;
    initWithFile(text: string, rect: cc.Rect): boolean;
    initWithFile(text: string): boolean;
    initWithSpriteFrame(spriteFrame: cc.SpriteFrame): boolean;
    initWithSpriteFrameName(text: string): boolean;
    initWithTexture(texture2D: cc.Texture2D, rect: cc.Rect): boolean;
    initWithTexture(texture2D: cc.Texture2D): boolean;
    initWithTexture(texture2D: cc.Texture2D, rect: cc.Rect, flag: boolean): boolean;
    isDirty(): boolean;
    isFlippedX(): boolean;
    isFlippedY(): boolean;
    isFrameDisplayed(spriteFrame: cc.SpriteFrame): boolean;
    isTextureRectRotated(): boolean;
    removeAllChildrenWithCleanup(flag: boolean): void;
    setAtlasIndex(n: number): void;
    setBatchNode(spriteBatchNode: cc.SpriteBatchNode): void;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setDirty(flag: boolean): void;
    setDisplayFrameWithAnimationName(text: string, n: number): void;
    setFlippedX(flag: boolean): void;
    setFlippedY(flag: boolean): void;
    setRotationSkewX(n: number): void;
    setRotationSkewY(n: number): void;
    setSpriteFrame(spriteFrame: cc.SpriteFrame): void;
    setSpriteFrame(text: string): void;
    setTexture(texture2D: cc.Texture2D): void;
    setTexture(text: string): void;
    setTextureRect(rect: cc.Rect, flag: boolean, size: cc.Size): void;
    setTextureRect(rect: cc.Rect): void;
    setVertexRect(rect: cc.Rect): void;
    textureLoaded(): boolean;
  }
  interface SpriteConstructor {
    new (): Sprite;
    readonly prototype: Sprite;
    create(text: string): cc.Sprite;
    create(): cc.Sprite;
    create(text: string, rect: cc.Rect): cc.Sprite;
    createWithSpriteFrame(spriteFrame: cc.SpriteFrame): cc.Sprite;
    createWithSpriteFrameName(text: string): cc.Sprite;
    createWithTexture(texture2D: cc.Texture2D, rect: cc.Rect, flag?: boolean): cc.Sprite;
    createWithTexture(texture2D: cc.Texture2D): cc.Sprite;
  }
  /** cc.SpriteBatchNode: docs/api.md#ccspritebatchnode */
  interface SpriteBatchNode extends cc.Node {
    addSpriteWithoutQuad(sprite: cc.Sprite, n: number, n2: number): cc.SpriteBatchNode;
    appendChild(sprite: cc.Sprite): void;
    atlasIndexForChild(sprite: cc.Sprite, n: number): number;
    ctor(): void;
    getBlendFunc(): cc.BlendFunc;
    getDescendants(): cc.Sprite[];
    getTexture(): cc.Texture2D;
    getTextureAtlas(): null;
    highestAtlasIndexInChild(sprite: cc.Sprite): number;
    increaseAtlasCapacity(): void;
    initWithFile(text: string, n?: number): boolean;
    initWithTexture(texture2D: cc.Texture2D, n?: number): boolean;
    insertQuadFromSprite(sprite: cc.Sprite, n: number): void;
    lowestAtlasIndexInChild(sprite: cc.Sprite): number;
    rebuildIndexInOrder(sprite: cc.Sprite, n: number): number;
    removeChildAtIndex(n: number, flag: boolean): void;
    removeSpriteFromAtlas(sprite: cc.Sprite): void;
    reorderBatch(flag: boolean): void;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setTexture(texture2D: cc.Texture2D): void;
  }
  interface SpriteBatchNodeConstructor {
    new (): SpriteBatchNode;
    readonly prototype: SpriteBatchNode;
    create(text: string, n?: number): cc.SpriteBatchNode;
    createWithTexture(texture2D: cc.Texture2D, n?: number): cc.SpriteBatchNode;
  }
  /** cc.SpriteFrame: docs/api.md#ccspriteframe */
  interface SpriteFrame extends cc.Ref {
    clone(): cc.SpriteFrame;
    ctor(): void;
    getOffset(): cc.Point;
    getOffsetInPixels(): cc.Point;
    getOriginalSize(): cc.Size;
    getOriginalSizeInPixels(): cc.Size;
    getRect(): cc.Rect;
    getRectInPixels(): cc.Rect;
    getTexture(): cc.Texture2D;
    initWithTexture(texture2D: cc.Texture2D, rect: cc.Rect, flag: boolean, point: cc.Point, size: cc.Size): boolean;
    initWithTexture(texture2D: cc.Texture2D, rect: cc.Rect): boolean;
    initWithTextureFilename(text: string, rect: cc.Rect, flag: boolean, point: cc.Point, size: cc.Size): boolean;
    initWithTextureFilename(text: string, rect: cc.Rect): boolean;
    isRotated(): boolean;
    release(): void;
    retain(): void;
    setOffset(point: cc.Point): void;
    setOffsetInPixels(point: cc.Point): void;
    setOriginalSize(size: cc.Size): void;
    setOriginalSizeInPixels(size: cc.Size): void;
    setRect(rect: cc.Rect): void;
    setRectInPixels(rect: cc.Rect): void;
    setRotated(flag: boolean): void;
    setTexture(texture2D: cc.Texture2D): void;
  }
  interface SpriteFrameConstructor {
    new (): SpriteFrame;
    readonly prototype: SpriteFrame;
    create(text: string, rect: cc.Rect, flag: boolean, point: cc.Point, size: cc.Size): cc.SpriteFrame;
    create(text: string, rect: cc.Rect): cc.SpriteFrame;
    createWithTexture(texture2D: cc.Texture2D, rect: cc.Rect, flag: boolean, point: cc.Point, size: cc.Size): cc.SpriteFrame;
    createWithTexture(texture2D: cc.Texture2D, rect: cc.Rect): cc.SpriteFrame;
  }
  /** cc.SpriteFrameCache: docs/api.md#ccspriteframecache */
  interface SpriteFrameCache extends cc.Ref {
    addSpriteFrame(spriteFrame: cc.SpriteFrame, text: string): void;
    addSpriteFrames(text: string, text2: string): void;
    addSpriteFrames(text: string, texture2D: cc.Texture2D): void;
    addSpriteFrames(text: string): void;
    addSpriteFramesWithFileContent(text: string, texture2D: cc.Texture2D): void;
    getSpriteFrame(text: string): cc.SpriteFrame;
    init(): boolean;
    isSpriteFramesWithFileLoaded(text: string): boolean;
    removeSpriteFrameByName(text: string): void;
    removeSpriteFrames(): void;
    removeSpriteFramesFromFile(text: string): void;
    removeSpriteFramesFromFileContent(text: string): void;
    removeSpriteFramesFromTexture(texture2D: cc.Texture2D): void;
    removeUnusedSpriteFrames(): void;
  }
  interface SpriteFrameCacheConstructor {
    readonly prototype: SpriteFrameCache;
    destroyInstance(): void;
    getInstance(): cc.SpriteFrameCache;
  }
  /** cc.StopGrid: docs/api.md#ccstopgrid */
  interface StopGrid extends cc.ActionInstant {
  }
  interface StopGridConstructor {
    new (): StopGrid;
    readonly prototype: StopGrid;
    create(): cc.StopGrid;
  }
  /** cc.TMXLayer: docs/api.md#cctmxlayer */
  interface TMXLayer extends cc.SpriteBatchNode {
    ctor(): void;
    getLayerName(): string;
    getLayerOrientation(): number;
    getLayerSize(): cc.Size;
    getMapTileSize(): cc.Size;
    getPositionAt(point: cc.Point): cc.Point;
    getProperties(): {[key: string]: any};
    getProperty(text: string): any;
    getTileAt(point: cc.Point): cc.Sprite;
    getTileFlagsAt(point: cc.Point): number;
    getTileSet(): cc.TMXTilesetInfo;
    getTiles(): Uint32Array;
    initWithTilesetInfo(tmxTilesetInfo: cc.TMXTilesetInfo, tmxLayerInfo: cc.TMXLayerInfo, tmxMapInfo: cc.TMXMapInfo): boolean;
    releaseMap(): void;
    removeTileAt(point: cc.Point): void;
    setLayerName(text: string): void;
    setLayerOrientation(n: number): void;
    setLayerSize(size: cc.Size): void;
    setMapTileSize(size: cc.Size): void;
    setProperties(map: {[key: string]: any}): void;
    setTileGID(n: number, point: cc.Point, n2: number): void;
    setTileGID(n: number, point: cc.Point): void;
    setTileSet(tmxTilesetInfo: cc.TMXTilesetInfo): void;
    setupTiles(): void;
  }
  interface TMXLayerConstructor {
    new (): TMXLayer;
    readonly prototype: TMXLayer;
    create(tmxTilesetInfo: cc.TMXTilesetInfo, tmxLayerInfo: cc.TMXLayerInfo, tmxMapInfo: cc.TMXMapInfo): cc.TMXLayer;
  }
  /** cc.TMXLayerInfo: docs/api.md#cctmxlayerinfo */
  interface TMXLayerInfo extends cc.Ref {
    getProperties(): {[key: string]: any};
    setProperties(map: {[key: string]: any}): void;
  }
  interface TMXLayerInfoConstructor {
    new (): TMXLayerInfo;
    readonly prototype: TMXLayerInfo;
  }
  /** cc.TMXMapInfo: docs/api.md#cctmxmapinfo */
  interface TMXMapInfo extends cc.Ref {
    ctor(): void;
    getCurrentString(): string;
    getLayerAttribs(): number;
    getLayers(): cc.TMXLayerInfo[];
    getMapSize(): cc.Size;
    getObjectGroups(): cc.TMXObjectGroup[];
    getOrientation(): number;
    getParentElement(): number;
    getParentGID(): number;
    getProperties(): {[key: string]: any};
    getTMXFileName(): string;
    getTileProperties(): {[key: number]: any};
    getTileSize(): cc.Size;
    getTilesets(): cc.TMXTilesetInfo[];
    initWithTMXFile(text: string): boolean;
    initWithXML(text: string, text2: string): boolean;
    isStoringCharacters(): boolean;
    parseXMLFile(text: string): boolean;
    parseXMLString(text: string): boolean;
    setCurrentString(text: string): void;
    setLayerAttribs(n: number): void;
    setLayers(list: cc.TMXLayerInfo[]): void;
    setMapSize(size: cc.Size): void;
    setObjectGroups(list: cc.TMXObjectGroup[]): void;
    setOrientation(n: number): void;
    setParentElement(n: number): void;
    setParentGID(n: number): void;
    setProperties(map: {[key: string]: any}): void;
    setStoringCharacters(flag: boolean): void;
    setTMXFileName(text: string): void;
    setTileProperties(map: {[key: number]: any}): void;
    setTileSize(size: cc.Size): void;
    setTilesets(list: cc.TMXTilesetInfo[]): void;
  }
  interface TMXMapInfoConstructor {
    new (): TMXMapInfo;
    readonly prototype: TMXMapInfo;
    create(text: string): cc.TMXMapInfo;
    createWithXML(text: string, text2: string): cc.TMXMapInfo;
  }
  /** cc.TMXObjectGroup: docs/api.md#cctmxobjectgroup */
  interface TMXObjectGroup extends cc.Ref {
    getGroupName(): string;
    getObject(text: string): {[key: string]: any};
    getObjects(): any[];
    getPositionOffset(): cc.Point;
    getProperties(): {[key: string]: any};
    getProperty(text: string): any;
    setGroupName(text: string): void;
    setObjects(list: any[]): void;
    setPositionOffset(point: cc.Point): void;
    setProperties(map: {[key: string]: any}): void;
  }
  interface TMXObjectGroupConstructor {
    new (): TMXObjectGroup;
    readonly prototype: TMXObjectGroup;
  }
  /** cc.TMXTiledMap: docs/api.md#cctmxtiledmap */
  interface TMXTiledMap extends cc.Node {
    ctor(): void;
    getLayer(text: string): cc.TMXLayer;
    getMapOrientation(): number;
    getMapSize(): cc.Size;
    getObjectGroup(text: string): cc.TMXObjectGroup;
    getObjectGroups(): cc.TMXObjectGroup[];
    getProperties(): {[key: string]: any};
    getPropertiesForGID(n: number, ref: cc.Ref): boolean;
    getPropertiesForGID(n: number): any;
    getProperty(text: string): any;
    getTileSize(): cc.Size;
    initWithTMXFile(text: string): boolean;
    initWithXML(text: string, text2: string): boolean;
    setMapOrientation(n: number): void;
    setMapSize(size: cc.Size): void;
    setObjectGroups(list: cc.TMXObjectGroup[]): void;
    setProperties(map: {[key: string]: any}): void;
    setTileSize(size: cc.Size): void;
  }
  interface TMXTiledMapConstructor {
    new (): TMXTiledMap;
    readonly prototype: TMXTiledMap;
    create(text: string): cc.TMXTiledMap;
    createWithXML(text: string, text2: string): cc.TMXTiledMap;
  }
  /** cc.TMXTilesetInfo: docs/api.md#cctmxtilesetinfo */
  interface TMXTilesetInfo extends cc.Ref {
    getRectForGID(n: number): cc.Rect;
  }
  interface TMXTilesetInfoConstructor {
    new (): TMXTilesetInfo;
    readonly prototype: TMXTilesetInfo;
  }
  /** cc.TableView: docs/api.md#cctableview */
  interface TableView extends cc.ScrollView {
    _init(object: object, size: cc.Size, node?: cc.Node): void;
    _updateContentSize(): void;
    cellAtIndex(n: number): cc.TableViewCell;
    ctor(): void;
    dequeueCell(): cc.TableViewCell;
    getVerticalFillOrder(): number;
    initWithViewSize(size: cc.Size, node?: cc.Node): boolean;
    insertCellAtIndex(n: number): void;
    reloadData(): void;
    removeCellAtIndex(n: number): void;
    scrollViewDidScroll(scrollView: cc.ScrollView): void;
    scrollViewDidZoom(scrollView: cc.ScrollView): void;
    setDataSource(object: object): void;
    setDelegate(object: object): void;
    setVerticalFillOrder(n: number): void;
    updateCellAtIndex(n: number): void;
  }
  interface TableViewConstructor {
    new (): TableView;
    readonly prototype: TableView;
    create(object: object, size: cc.Size, node?: cc.Node): cc.TableView;
  }
  /** cc.TableViewCell: docs/api.md#cctableviewcell */
  interface TableViewCell extends cc.Node {
    ctor(): void;
    getIdx(): number;
    reset(): void;
    setIdx(n: number): void;
  }
  interface TableViewCellConstructor {
    new (): TableViewCell;
    readonly prototype: TableViewCell;
    create(): cc.TableViewCell;
  }
  /** cc.TargetedAction: docs/api.md#cctargetedaction */
  interface TargetedAction extends cc.ActionInterval {
    ctor(): void;
    getForcedTarget(): cc.Node;
    initWithTarget(node: cc.Node, finiteTimeAction: cc.FiniteTimeAction): boolean;
    setForcedTarget(node: cc.Node): void;
  }
  interface TargetedActionConstructor {
    new (): TargetedAction;
    readonly prototype: TargetedAction;
    create(node: cc.Node, finiteTimeAction: cc.FiniteTimeAction): cc.TargetedAction;
  }
  /** cc.TextFieldTTF: docs/api.md#cctextfieldttf */
  interface TextFieldTTF extends cc.Label {
    attachWithIME(): boolean;
    ctor(): void;
    detachWithIME(): boolean;
    getCharCount(): number;
    getColorSpaceHolder(): cc.Color4B;
    getPlaceHolder(): string;
    initWithPlaceHolder(text: string, text2: string, n: number): boolean;
    initWithPlaceHolder(text: string, size: cc.Size, n: number, text2: string, n2: number): boolean;
    isSecureTextEntry(): boolean;
    setColorSpaceHolder(color4B: cc.Color4B): void;
    setColorSpaceHolder(color: cc.Color): void;
    setPlaceHolder(text: string): void;
    setSecureTextEntry(flag: boolean): void;
  }
  interface TextFieldTTFConstructor {
    new (): TextFieldTTF;
    readonly prototype: TextFieldTTF;
    create(text: string, text2: string, n: number): cc.TextFieldTTF;
    create(text: string, size: cc.Size, n: number, text2: string, n2: number): cc.TextFieldTTF;
  }
  /** cc.Texture2D: docs/api.md#cctexture2d */
  interface Texture2D extends cc.Ref {
    drawAtPoint(point: cc.Point): void;
    drawInRect(rect: cc.Rect): void;
    generateMipmap(): void;
    getBitsPerPixelForFormat(n: number): number;
    getBitsPerPixelForFormat(): number;
    getContentSize(): cc.Size;
    getContentSizeInPixels(): cc.Size;
    getDescription(): string;
    getMaxS(): number;
    getMaxT(): number;
    getName(): number;
    getPixelFormat(): number;
    getPixelsHigh(): number;
    getPixelsWide(): number;
    getShaderProgram(): cc.GLProgram;
    getStringForFormat(): string;
    hasMipmaps(): boolean;
    hasPremultipliedAlpha(): boolean;
    initWithImage(image: cc.Image, n: number): boolean;
    initWithImage(image: cc.Image): boolean;
    initWithString(text: string, fontDefinition: cc.FontDefinition): boolean;
    initWithString(text: string, text2: string, n: number, size?: cc.Size, n2?: number, n3?: number): boolean;
    releaseGLTexture(): void;
    setAliasTexParameters(): void;
    setAntiAliasTexParameters(): void;
    setMaxS(n: number): void;
    setMaxT(n: number): void;
    setShaderProgram(glProgram: cc.GLProgram): void;
    setTexParameters(n: number, n2: number, n3: number, n4: number): void;
  }
  interface Texture2DConstructor {
    new (): Texture2D;
    readonly prototype: Texture2D;
    getDefaultAlphaPixelFormat(): number;
    setDefaultAlphaPixelFormat(n: number): void;
  }
  /** cc.TextureCache: docs/api.md#cctexturecache */
  interface TextureCache extends cc.Ref {
    addImage(image: cc.Image, text: string): cc.Texture2D;
    addImage(text: string): cc.Texture2D;
    addImageAsync(text: string, callback: (texture2D: cc.Texture2D) => void): void;
    getCachedTextureInfo(): string;
    getDescription(): string;
    getTextureForKey(text: string): cc.Texture2D;
    reloadTexture(text: string): boolean;
    removeAllTextures(): void;
    removeTexture(texture2D: cc.Texture2D): void;
    removeTextureForKey(text: string): void;
    removeUnusedTextures(): void;
    unbindAllImageAsync(): void;
    unbindImageAsync(text: string): void;
    waitForQuit(): void;
  }
  interface TextureCacheConstructor {
    new (): TextureCache;
    readonly prototype: TextureCache;
  }
  /** cc.TileMapAtlas: docs/api.md#cctilemapatlas */
  interface TileMapAtlas extends cc.AtlasNode {
    ctor(): void;
    getTGAInfo(): null;
    getTileAt(point: cc.Point): cc.Color;
    initWithTileFile(text: string, text2: string, n: number, n2: number): boolean;
    initWithTileFile(text: string, n: number, n2: number, n3: number): boolean;
    releaseMap(): void;
    setTile(color: cc.Color, point: cc.Point): void;
  }
  interface TileMapAtlasConstructor {
    new (): TileMapAtlas;
    readonly prototype: TileMapAtlas;
    create(text: string, text2: string, n: number, n2: number): cc.TileMapAtlas;
  }
  /** cc.TiledGrid3D: docs/api.md#cctiledgrid3d */
  interface TiledGrid3D extends cc.GridBase {
    ctor(): void;
  }
  interface TiledGrid3DConstructor {
    new (): TiledGrid3D;
    readonly prototype: TiledGrid3D;
    create(size: cc.Size): cc.TiledGrid3D;
    create(size: cc.Size, texture2D: cc.Texture2D, flag: boolean): cc.TiledGrid3D;
  }
  /** cc.TiledGrid3DAction: docs/api.md#cctiledgrid3daction */
  interface TiledGrid3DAction extends cc.GridAction {
  }
  interface TiledGrid3DActionConstructor {
    readonly prototype: TiledGrid3DAction;
  }
  /** cc.TintBy: docs/api.md#cctintby */
  interface TintBy extends cc.ActionInterval {
    initWithDuration(n: number, n2: number, n3: number, n4: number): boolean;
    initWithDuration(n: number): boolean;
  }
  interface TintByConstructor {
    new (): TintBy;
    readonly prototype: TintBy;
    create(n: number, n2: number, n3: number, n4: number): cc.TintBy;
  }
  /** cc.TintTo: docs/api.md#cctintto */
  interface TintTo extends cc.ActionInterval {
    initWithDuration(n: number, n2: number, n3: number, n4: number): boolean;
    initWithDuration(n: number): boolean;
  }
  interface TintToConstructor {
    new (): TintTo;
    readonly prototype: TintTo;
    create(n: number, color: cc.Color): cc.TintTo;
    create(n: number, n2: number, n3: number, n4: number): cc.TintTo;
  }
  /** cc.ToggleVisibility: docs/api.md#cctogglevisibility */
  interface ToggleVisibility extends cc.ActionInstant {
  }
  interface ToggleVisibilityConstructor {
    new (): ToggleVisibility;
    readonly prototype: ToggleVisibility;
    create(): cc.ToggleVisibility;
  }
  /** cc.Touch: docs/api.md#cctouch */
  interface Touch extends cc.Ref {
    getDelta(): cc.Point;
    getID(): number;
    getLocation(): cc.Point;
    getLocationInView(): cc.Point;
    getPreviousLocation(): cc.Point;
    getPreviousLocationInView(): cc.Point;
    getStartLocation(): cc.Point;
    getStartLocationInView(): cc.Point;
    release(): void;
    retain(): void;
    setTouchInfo(n: number, n2: number, n3: number): void;
  }
  interface TouchConstructor {
    new (): Touch;
    readonly prototype: Touch;
  }
  /** cc.TransitionCrossFade: docs/api.md#cctransitioncrossfade */
  interface TransitionCrossFade extends cc.TransitionScene {
  }
  interface TransitionCrossFadeConstructor {
    new (): TransitionCrossFade;
    readonly prototype: TransitionCrossFade;
    create(n: number, scene: cc.Scene): cc.TransitionCrossFade;
  }
  /** cc.TransitionEaseScene: docs/api.md#cctransitioneasescene */
  interface TransitionEaseScene extends cc.Ref {
    easeActionWithAction(actionInterval: cc.ActionInterval): cc.ActionInterval;
  }
  interface TransitionEaseSceneConstructor {
    readonly prototype: TransitionEaseScene;
  }
  /** cc.TransitionFade: docs/api.md#cctransitionfade */
  interface TransitionFade extends cc.TransitionScene {
    initWithDuration(n: number, scene: cc.Scene): boolean;
    initWithDuration(n: number, scene: cc.Scene, color: cc.Color): boolean;
  }
  interface TransitionFadeConstructor {
    new (): TransitionFade;
    readonly prototype: TransitionFade;
    create(n: number, scene: cc.Scene): cc.TransitionFade;
    create(n: number, scene: cc.Scene, color: cc.Color): cc.TransitionFade;
  }
  /** cc.TransitionFadeBL: docs/api.md#cctransitionfadebl */
  interface TransitionFadeBL extends cc.TransitionFadeTR {
  }
  interface TransitionFadeBLConstructor {
    new (): TransitionFadeBL;
    readonly prototype: TransitionFadeBL;
    create(n: number, scene: cc.Scene): cc.TransitionFadeBL;
  }
  /** cc.TransitionFadeDown: docs/api.md#cctransitionfadedown */
  interface TransitionFadeDown extends cc.TransitionFadeTR {
  }
  interface TransitionFadeDownConstructor {
    new (): TransitionFadeDown;
    readonly prototype: TransitionFadeDown;
    create(n: number, scene: cc.Scene): cc.TransitionFadeDown;
  }
  /** cc.TransitionFadeTR: docs/api.md#cctransitionfadetr */
  interface TransitionFadeTR extends cc.TransitionScene {
    actionWithSize(size: cc.Size): cc.ActionInterval;
    easeActionWithAction(actionInterval: cc.ActionInterval): cc.ActionInterval;
  }
  interface TransitionFadeTRConstructor {
    new (): TransitionFadeTR;
    readonly prototype: TransitionFadeTR;
    create(n: number, scene: cc.Scene): cc.TransitionFadeTR;
  }
  /** cc.TransitionFadeUp: docs/api.md#cctransitionfadeup */
  interface TransitionFadeUp extends cc.TransitionFadeTR {
  }
  interface TransitionFadeUpConstructor {
    new (): TransitionFadeUp;
    readonly prototype: TransitionFadeUp;
    create(n: number, scene: cc.Scene): cc.TransitionFadeUp;
  }
  /** cc.TransitionFlipAngular: docs/api.md#cctransitionflipangular */
  interface TransitionFlipAngular extends cc.TransitionSceneOriented {
  }
  interface TransitionFlipAngularConstructor {
    new (): TransitionFlipAngular;
    readonly prototype: TransitionFlipAngular;
    create(n: number, scene: cc.Scene): cc.TransitionFlipAngular;
    create(n: number, scene: cc.Scene, n2: number): cc.TransitionFlipAngular;
  }
  /** cc.TransitionFlipX: docs/api.md#cctransitionflipx */
  interface TransitionFlipX extends cc.TransitionSceneOriented {
  }
  interface TransitionFlipXConstructor {
    new (): TransitionFlipX;
    readonly prototype: TransitionFlipX;
    create(n: number, scene: cc.Scene): cc.TransitionFlipX;
    create(n: number, scene: cc.Scene, n2: number): cc.TransitionFlipX;
  }
  /** cc.TransitionFlipY: docs/api.md#cctransitionflipy */
  interface TransitionFlipY extends cc.TransitionSceneOriented {
  }
  interface TransitionFlipYConstructor {
    new (): TransitionFlipY;
    readonly prototype: TransitionFlipY;
    create(n: number, scene: cc.Scene): cc.TransitionFlipY;
    create(n: number, scene: cc.Scene, n2: number): cc.TransitionFlipY;
  }
  /** cc.TransitionJumpZoom: docs/api.md#cctransitionjumpzoom */
  interface TransitionJumpZoom extends cc.TransitionScene {
  }
  interface TransitionJumpZoomConstructor {
    new (): TransitionJumpZoom;
    readonly prototype: TransitionJumpZoom;
    create(n: number, scene: cc.Scene): cc.TransitionJumpZoom;
  }
  /** cc.TransitionMoveInB: docs/api.md#cctransitionmoveinb */
  interface TransitionMoveInB extends cc.TransitionMoveInL {
  }
  interface TransitionMoveInBConstructor {
    new (): TransitionMoveInB;
    readonly prototype: TransitionMoveInB;
    create(n: number, scene: cc.Scene): cc.TransitionMoveInB;
  }
  /** cc.TransitionMoveInL: docs/api.md#cctransitionmoveinl */
  interface TransitionMoveInL extends cc.TransitionScene {
    action(): cc.ActionInterval;
    easeActionWithAction(actionInterval: cc.ActionInterval): cc.ActionInterval;
  }
  interface TransitionMoveInLConstructor {
    new (): TransitionMoveInL;
    readonly prototype: TransitionMoveInL;
    create(n: number, scene: cc.Scene): cc.TransitionMoveInL;
  }
  /** cc.TransitionMoveInR: docs/api.md#cctransitionmoveinr */
  interface TransitionMoveInR extends cc.TransitionMoveInL {
  }
  interface TransitionMoveInRConstructor {
    new (): TransitionMoveInR;
    readonly prototype: TransitionMoveInR;
    create(n: number, scene: cc.Scene): cc.TransitionMoveInR;
  }
  /** cc.TransitionMoveInT: docs/api.md#cctransitionmoveint */
  interface TransitionMoveInT extends cc.TransitionMoveInL {
  }
  interface TransitionMoveInTConstructor {
    new (): TransitionMoveInT;
    readonly prototype: TransitionMoveInT;
    create(n: number, scene: cc.Scene): cc.TransitionMoveInT;
  }
  /** cc.TransitionPageTurn: docs/api.md#cctransitionpageturn */
  interface TransitionPageTurn extends cc.TransitionScene {
    actionWithSize(size: cc.Size): cc.ActionInterval;
    initWithDuration(n: number, scene: cc.Scene, flag: boolean): boolean;
    initWithDuration(n: number, scene: cc.Scene): boolean;
  }
  interface TransitionPageTurnConstructor {
    new (): TransitionPageTurn;
    readonly prototype: TransitionPageTurn;
    create(n: number, scene: cc.Scene, flag: boolean): cc.TransitionPageTurn;
  }
  /** cc.TransitionProgress: docs/api.md#cctransitionprogress */
  interface TransitionProgress extends cc.TransitionScene {
  }
  interface TransitionProgressConstructor {
    new (): TransitionProgress;
    readonly prototype: TransitionProgress;
    create(n: number, scene: cc.Scene): cc.TransitionProgress;
  }
  /** cc.TransitionProgressHorizontal: docs/api.md#cctransitionprogresshorizontal */
  interface TransitionProgressHorizontal extends cc.TransitionProgress {
  }
  interface TransitionProgressHorizontalConstructor {
    new (): TransitionProgressHorizontal;
    readonly prototype: TransitionProgressHorizontal;
    create(n: number, scene: cc.Scene): cc.TransitionProgressHorizontal;
  }
  /** cc.TransitionProgressInOut: docs/api.md#cctransitionprogressinout */
  interface TransitionProgressInOut extends cc.TransitionProgress {
  }
  interface TransitionProgressInOutConstructor {
    new (): TransitionProgressInOut;
    readonly prototype: TransitionProgressInOut;
    create(n: number, scene: cc.Scene): cc.TransitionProgressInOut;
  }
  /** cc.TransitionProgressOutIn: docs/api.md#cctransitionprogressoutin */
  interface TransitionProgressOutIn extends cc.TransitionProgress {
  }
  interface TransitionProgressOutInConstructor {
    new (): TransitionProgressOutIn;
    readonly prototype: TransitionProgressOutIn;
    create(n: number, scene: cc.Scene): cc.TransitionProgressOutIn;
  }
  /** cc.TransitionProgressRadialCCW: docs/api.md#cctransitionprogressradialccw */
  interface TransitionProgressRadialCCW extends cc.TransitionProgress {
  }
  interface TransitionProgressRadialCCWConstructor {
    new (): TransitionProgressRadialCCW;
    readonly prototype: TransitionProgressRadialCCW;
    create(n: number, scene: cc.Scene): cc.TransitionProgressRadialCCW;
  }
  /** cc.TransitionProgressRadialCW: docs/api.md#cctransitionprogressradialcw */
  interface TransitionProgressRadialCW extends cc.TransitionProgress {
  }
  interface TransitionProgressRadialCWConstructor {
    new (): TransitionProgressRadialCW;
    readonly prototype: TransitionProgressRadialCW;
    create(n: number, scene: cc.Scene): cc.TransitionProgressRadialCW;
  }
  /** cc.TransitionProgressVertical: docs/api.md#cctransitionprogressvertical */
  interface TransitionProgressVertical extends cc.TransitionProgress {
  }
  interface TransitionProgressVerticalConstructor {
    new (): TransitionProgressVertical;
    readonly prototype: TransitionProgressVertical;
    create(n: number, scene: cc.Scene): cc.TransitionProgressVertical;
  }
  /** cc.TransitionRotoZoom: docs/api.md#cctransitionrotozoom */
  interface TransitionRotoZoom extends cc.TransitionScene {
  }
  interface TransitionRotoZoomConstructor {
    new (): TransitionRotoZoom;
    readonly prototype: TransitionRotoZoom;
    create(n: number, scene: cc.Scene): cc.TransitionRotoZoom;
  }
  /** cc.TransitionScene: docs/api.md#cctransitionscene */
  interface TransitionScene extends cc.Scene {
    ctor(): void;
    finish(): void;
    getDuration(): number;
    getInScene(): cc.Scene;
    hideOutShowIn(): void;
    initWithDuration(n: number, scene: cc.Scene): boolean;
  }
  interface TransitionSceneConstructor {
    new (): TransitionScene;
    readonly prototype: TransitionScene;
    create(n: number, scene: cc.Scene): cc.TransitionScene;
  }
  /** cc.TransitionSceneOriented: docs/api.md#cctransitionsceneoriented */
  interface TransitionSceneOriented extends cc.TransitionScene {
    initWithDuration(n: number, scene: cc.Scene, n2: number): boolean;
    initWithDuration(n: number, scene: cc.Scene): boolean;
  }
  interface TransitionSceneOrientedConstructor {
    new (): TransitionSceneOriented;
    readonly prototype: TransitionSceneOriented;
    create(n: number, scene: cc.Scene, n2: number): cc.TransitionSceneOriented;
  }
  /** cc.TransitionShrinkGrow: docs/api.md#cctransitionshrinkgrow */
  interface TransitionShrinkGrow extends cc.TransitionScene {
    easeActionWithAction(actionInterval: cc.ActionInterval): cc.ActionInterval;
  }
  interface TransitionShrinkGrowConstructor {
    new (): TransitionShrinkGrow;
    readonly prototype: TransitionShrinkGrow;
    create(n: number, scene: cc.Scene): cc.TransitionShrinkGrow;
  }
  /** cc.TransitionSlideInB: docs/api.md#cctransitionslideinb */
  interface TransitionSlideInB extends cc.TransitionSlideInL {
  }
  interface TransitionSlideInBConstructor {
    new (): TransitionSlideInB;
    readonly prototype: TransitionSlideInB;
    create(n: number, scene: cc.Scene): cc.TransitionSlideInB;
  }
  /** cc.TransitionSlideInL: docs/api.md#cctransitionslideinl */
  interface TransitionSlideInL extends cc.TransitionScene {
    action(): cc.ActionInterval;
    easeActionWithAction(actionInterval: cc.ActionInterval): cc.ActionInterval;
  }
  interface TransitionSlideInLConstructor {
    new (): TransitionSlideInL;
    readonly prototype: TransitionSlideInL;
    create(n: number, scene: cc.Scene): cc.TransitionSlideInL;
  }
  /** cc.TransitionSlideInR: docs/api.md#cctransitionslideinr */
  interface TransitionSlideInR extends cc.TransitionSlideInL {
  }
  interface TransitionSlideInRConstructor {
    new (): TransitionSlideInR;
    readonly prototype: TransitionSlideInR;
    create(n: number, scene: cc.Scene): cc.TransitionSlideInR;
  }
  /** cc.TransitionSlideInT: docs/api.md#cctransitionslideint */
  interface TransitionSlideInT extends cc.TransitionSlideInL {
  }
  interface TransitionSlideInTConstructor {
    new (): TransitionSlideInT;
    readonly prototype: TransitionSlideInT;
    create(n: number, scene: cc.Scene): cc.TransitionSlideInT;
  }
  /** cc.TransitionSplitCols: docs/api.md#cctransitionsplitcols */
  interface TransitionSplitCols extends cc.TransitionScene {
    action(): cc.ActionInterval;
    easeActionWithAction(actionInterval: cc.ActionInterval): cc.ActionInterval;
  }
  interface TransitionSplitColsConstructor {
    new (): TransitionSplitCols;
    readonly prototype: TransitionSplitCols;
    create(n: number, scene: cc.Scene): cc.TransitionSplitCols;
  }
  /** cc.TransitionSplitRows: docs/api.md#cctransitionsplitrows */
  interface TransitionSplitRows extends cc.TransitionSplitCols {
  }
  interface TransitionSplitRowsConstructor {
    new (): TransitionSplitRows;
    readonly prototype: TransitionSplitRows;
    create(n: number, scene: cc.Scene): cc.TransitionSplitRows;
  }
  /** cc.TransitionTurnOffTiles: docs/api.md#cctransitionturnofftiles */
  interface TransitionTurnOffTiles extends cc.TransitionScene {
    easeActionWithAction(actionInterval: cc.ActionInterval): cc.ActionInterval;
  }
  interface TransitionTurnOffTilesConstructor {
    new (): TransitionTurnOffTiles;
    readonly prototype: TransitionTurnOffTiles;
    create(n: number, scene: cc.Scene): cc.TransitionTurnOffTiles;
  }
  /** cc.TransitionZoomFlipAngular: docs/api.md#cctransitionzoomflipangular */
  interface TransitionZoomFlipAngular extends cc.TransitionSceneOriented {
  }
  interface TransitionZoomFlipAngularConstructor {
    new (): TransitionZoomFlipAngular;
    readonly prototype: TransitionZoomFlipAngular;
    create(n: number, scene: cc.Scene): cc.TransitionZoomFlipAngular;
    create(n: number, scene: cc.Scene, n2: number): cc.TransitionZoomFlipAngular;
  }
  /** cc.TransitionZoomFlipX: docs/api.md#cctransitionzoomflipx */
  interface TransitionZoomFlipX extends cc.TransitionSceneOriented {
  }
  interface TransitionZoomFlipXConstructor {
    new (): TransitionZoomFlipX;
    readonly prototype: TransitionZoomFlipX;
    create(n: number, scene: cc.Scene): cc.TransitionZoomFlipX;
    create(n: number, scene: cc.Scene, n2: number): cc.TransitionZoomFlipX;
  }
  /** cc.TransitionZoomFlipY: docs/api.md#cctransitionzoomflipy */
  interface TransitionZoomFlipY extends cc.TransitionSceneOriented {
  }
  interface TransitionZoomFlipYConstructor {
    new (): TransitionZoomFlipY;
    readonly prototype: TransitionZoomFlipY;
    create(n: number, scene: cc.Scene): cc.TransitionZoomFlipY;
    create(n: number, scene: cc.Scene, n2: number): cc.TransitionZoomFlipY;
  }
  /** cc.TurnOffTiles: docs/api.md#ccturnofftiles */
  interface TurnOffTiles extends cc.TiledGrid3DAction {
    initWithDuration(n: number, size: cc.Size, n2: number): boolean;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithDuration(n: number): boolean;
    turnOffTile(point: cc.Point): void;
    turnOnTile(point: cc.Point): void;
  }
  interface TurnOffTilesConstructor {
    new (): TurnOffTiles;
    readonly prototype: TurnOffTiles;
    create(n: number, size: cc.Size, n2: number): cc.TurnOffTiles;
    create(n: number, size: cc.Size): cc.TurnOffTiles;
  }
  /** cc.Twirl: docs/api.md#cctwirl */
  interface Twirl extends cc.Grid3DAction {
    getAmplitude(): number;
    getAmplitudeRate(): number;
    getPosition(): cc.Point;
    initWithDuration(n: number, size: cc.Size, point: cc.Point, n2: number, n3: number): boolean;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithDuration(n: number): boolean;
    setAmplitude(n: number): void;
    setAmplitudeRate(n: number): void;
    setPosition(point: cc.Point): void;
  }
  interface TwirlConstructor {
    new (): Twirl;
    readonly prototype: Twirl;
    create(n: number, size: cc.Size, point: cc.Point, n2: number, n3: number): cc.Twirl;
  }
  /** cc.Waves: docs/api.md#ccwaves */
  interface Waves extends cc.Grid3DAction {
    getAmplitude(): number;
    getAmplitudeRate(): number;
    initWithDuration(n: number, size: cc.Size, n2: number, n3: number, flag: boolean, flag2: boolean): boolean;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithDuration(n: number): boolean;
    setAmplitude(n: number): void;
    setAmplitudeRate(n: number): void;
  }
  interface WavesConstructor {
    new (): Waves;
    readonly prototype: Waves;
    create(n: number, size: cc.Size, n2: number, n3: number, flag: boolean, flag2: boolean): cc.Waves;
  }
  /** cc.Waves3D: docs/api.md#ccwaves3d */
  interface Waves3D extends cc.Grid3DAction {
    getAmplitude(): number;
    getAmplitudeRate(): number;
    initWithDuration(n: number, size: cc.Size, n2: number, n3: number): boolean;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithDuration(n: number): boolean;
    setAmplitude(n: number): void;
    setAmplitudeRate(n: number): void;
  }
  interface Waves3DConstructor {
    new (): Waves3D;
    readonly prototype: Waves3D;
    create(n: number, size: cc.Size, n2: number, n3: number): cc.Waves3D;
  }
  /** cc.WavesTiles3D: docs/api.md#ccwavestiles3d */
  interface WavesTiles3D extends cc.TiledGrid3DAction {
    getAmplitude(): number;
    getAmplitudeRate(): number;
    initWithDuration(n: number, size: cc.Size, n2: number, n3: number): boolean;
    initWithDuration(n: number, size: cc.Size): boolean;
    initWithDuration(n: number): boolean;
    setAmplitude(n: number): void;
    setAmplitudeRate(n: number): void;
  }
  interface WavesTiles3DConstructor {
    new (): WavesTiles3D;
    readonly prototype: WavesTiles3D;
    create(n: number, size: cc.Size, n2: number, n3: number): cc.WavesTiles3D;
  }
  /** cc._CallFunc: docs/api.md#cc_callfunc */
  interface _CallFunc extends cc.ActionInstant {
    execute(): void;
  }
  interface _CallFuncConstructor {
    new (): _CallFunc;
    readonly prototype: _CallFunc;
  }
}

declare namespace ccui {
  interface Margin {
    left: number;
    top: number;
    right: number;
    bottom: number;
  }
  /** ccui.Button: docs/api.md#ccuibutton */
  interface Button extends ccui.Widget {
    ctor(): void;
    getCapInsetsDisabledRenderer(): cc.Rect;
    getCapInsetsNormalRenderer(): cc.Rect;
    getCapInsetsPressedRenderer(): cc.Rect;
    getNormalTextureSize(): cc.Size;
    getTitleColor(): cc.Color;
    getTitleFontName(): string;
    getTitleFontSize(): number;
    getTitleRenderer(): cc.Label;
    getTitleText(): string;
    getZoomScale(): number;
    init(text: string, text2?: string, text3?: string, n?: number): boolean;
    init(): boolean;
    isScale9Enabled(): boolean;
    loadTextureDisabled(text: string, n?: number): void;
    loadTextureNormal(text: string, n?: number): void;
    loadTexturePressed(text: string, n?: number): void;
    loadTextures(text: string, text2: string, text3?: string, n?: number): void;
    setCapInsets(rect: cc.Rect): void;
    setCapInsetsDisabledRenderer(rect: cc.Rect): void;
    setCapInsetsNormalRenderer(rect: cc.Rect): void;
    setCapInsetsPressedRenderer(rect: cc.Rect): void;
    setPressedActionEnabled(flag: boolean): void;
    setScale9Enabled(flag: boolean): void;
    setTitleColor(color: cc.Color): void;
    setTitleFontName(text: string): void;
    setTitleFontSize(n: number): void;
    setTitleText(text: string): void;
    setZoomScale(n: number): void;
  }
  interface ButtonConstructor {
    new (): Button;
    readonly prototype: Button;
    create(text: string, text2?: string, text3?: string, n?: number): ccui.Button;
    create(): ccui.Button;
    createInstance(): cc.Ref;
  }
  /** ccui.CheckBox: docs/api.md#ccuicheckbox */
  interface CheckBox extends ccui.Widget {
    addEventListener(callback: (checkBox: ccui.CheckBox, n: number) => void, object: object): void;
    addEventListener(callback: (checkBox: ccui.CheckBox, n: number) => void): void;
    ctor(): void;
    getZoomScale(): number;
    init(text: string, text2: string, text3: string, text4: string, text5: string, n?: number): boolean;
    init(): boolean;
    isSelected(): boolean;
    loadTextureBackGround(text: string, n?: number): void;
    loadTextureBackGroundDisabled(text: string, n?: number): void;
    loadTextureBackGroundSelected(text: string, n?: number): void;
    loadTextureFrontCross(text: string, n?: number): void;
    loadTextureFrontCrossDisabled(text: string, n?: number): void;
    loadTextures(text: string, text2: string, text3: string, text4: string, text5: string, n?: number): void;
    setSelected(flag: boolean): void;
    setZoomScale(n: number): void;
  }
  interface CheckBoxConstructor {
    new (): CheckBox;
    readonly prototype: CheckBox;
    create(text: string, text2: string, text3: string, text4: string, text5: string, n?: number): ccui.CheckBox;
    create(): ccui.CheckBox;
    create(text: string, text2: string, n?: number): ccui.CheckBox;
    createInstance(): cc.Ref;
  }
  /** ccui.EditBox: docs/api.md#ccuieditbox */
  interface EditBox extends ccui.Widget {
    ctor(): void;
    getMaxLength(): number;
    getPlaceHolder(): string;
    getString(): string;
    initWithSizeAndBackgroundSprite(size: cc.Size, scale9Sprite: ccui.Scale9Sprite): boolean;
    initWithSizeAndBackgroundSprite(size: cc.Size, text: string, n?: number): boolean;
    setDelegate(object: object): void;
    setFont(text: string, n: number): void;
    setFontColor(color4B: cc.Color4B): void;
    setFontColor(color: cc.Color): void;
    setFontName(text: string): void;
    setFontSize(n: number): void;
    setInputFlag(n: number): void;
    setInputMode(n: number): void;
    setMaxLength(n: number): void;
    setPlaceHolder(text: string): void;
    setPlaceholderFont(text: string, n: number): void;
    setPlaceholderFontColor(color4B: cc.Color4B): void;
    setPlaceholderFontColor(color: cc.Color): void;
    setPlaceholderFontName(text: string): void;
    setPlaceholderFontSize(n: number): void;
    setReturnType(n: number): void;
    setString(text: string): void;
  }
  interface EditBoxConstructor {
    new (): EditBox;
    readonly prototype: EditBox;
    create(size: cc.Size, text: string, n?: number): ccui.EditBox;
    create(size: cc.Size, scale9Sprite: ccui.Scale9Sprite): ccui.EditBox;
    create(size: cc.Size, scale9Sprite: ccui.Scale9Sprite, scale9Sprite2: ccui.Scale9Sprite): ccui.EditBox;
    create(size: cc.Size, scale9Sprite: ccui.Scale9Sprite, scale9Sprite2: ccui.Scale9Sprite, scale9Sprite3: ccui.Scale9Sprite): ccui.EditBox;
  }
  /** ccui.HBox: docs/api.md#ccuihbox */
  interface HBox extends ccui.Layout {
    ctor(): void;
    initWithSize(size: cc.Size): boolean;
  }
  interface HBoxConstructor {
    new (): HBox;
    readonly prototype: HBox;
    create(size: cc.Size): ccui.HBox;
    create(): ccui.HBox;
  }
  /** ccui.Helper: docs/api.md#ccuihelper */
  interface Helper extends cc.Ref {
  }
  interface HelperConstructor {
    readonly prototype: Helper;
    changeLayoutSystemActiveState(flag: boolean): void;
    doLayout(node: cc.Node): void;
    getSubStringOfUTF8String(text: string, n: number, n2: number): string;
    restrictCapInsetRect(rect: cc.Rect, size: cc.Size): cc.Rect;
    seekActionWidgetByActionTag(widget: ccui.Widget, n: number): ccui.Widget;
    seekWidgetByName(widget: ccui.Widget, text: string): ccui.Widget;
    seekWidgetByTag(widget: ccui.Widget, n: number): ccui.Widget;
  }
  /** ccui.ImageView: docs/api.md#ccuiimageview */
  interface ImageView extends ccui.Widget {
    _init(text: string, n?: number): boolean;
    _init(): boolean;
    ctor(): void;
    getCapInsets(): cc.Rect;
    isScale9Enabled(): boolean;
    loadTexture(text: string, n?: number): void;
    setCapInsets(rect: cc.Rect): void;
    setScale9Enabled(flag: boolean): void;
    setTextureRect(rect: cc.Rect): void;
  }
  interface ImageViewConstructor {
    new (): ImageView;
    readonly prototype: ImageView;
    create(text: string, n?: number): ccui.ImageView;
    create(): ccui.ImageView;
    createInstance(): cc.Ref;
  }
  /** ccui.Layout: docs/api.md#ccuilayout */
  interface Layout extends ccui.Widget {
    ctor(): void;
    forceDoLayout(): void;
    getBackGroundColor(): cc.Color;
    getBackGroundColorOpacity(): number;
    getBackGroundColorType(): number;
    getBackGroundColorVector(): cc.Point;
    getBackGroundEndColor(): cc.Color;
    getBackGroundImageCapInsets(): cc.Rect;
    getBackGroundImageColor(): cc.Color;
    getBackGroundImageOpacity(): number;
    getBackGroundImageTextureSize(): cc.Size;
    getBackGroundStartColor(): cc.Color;
    getClippingType(): number;
    getLayoutType(): number;
    isBackGroundImageScale9Enabled(): boolean;
    isClippingEnabled(): boolean;
    isLoopFocus(): boolean;
    isPassFocusToChild(): boolean;
    removeBackGroundImage(): void;
    requestDoLayout(): void;
    setBackGroundColor(color: cc.Color, color2: cc.Color): void;
    setBackGroundColor(color: cc.Color): void;
    setBackGroundColorOpacity(n: number): void;
    setBackGroundColorType(n: number): void;
    setBackGroundColorVector(point: cc.Point): void;
    setBackGroundImage(text: string, n?: number): void;
    setBackGroundImageCapInsets(rect: cc.Rect): void;
    setBackGroundImageColor(color: cc.Color): void;
    setBackGroundImageOpacity(n: number): void;
    setBackGroundImageScale9Enabled(flag: boolean): void;
    setClippingEnabled(flag: boolean): void;
    setClippingType(n: number): void;
    setLayoutType(n: number): void;
    setLoopFocus(flag: boolean): void;
    setPassFocusToChild(flag: boolean): void;
  }
  interface LayoutConstructor {
    new (): Layout;
    readonly prototype: Layout;
    create(): ccui.Layout;
    createInstance(): cc.Ref;
  }
  /** ccui.LayoutComponent: docs/api.md#ccuilayoutcomponent */
  interface LayoutComponent extends cc.Component {
    ctor(): void;
    getAnchorPosition(): cc.Point;
    getBottomMargin(): number;
    getHorizontalEdge(): number;
    getLeftMargin(): number;
    getPercentContentSize(): cc.Point;
    getPercentHeight(): number;
    getPercentWidth(): number;
    getPosition(): cc.Point;
    getPositionPercentX(): number;
    getPositionPercentY(): number;
    getRightMargin(): number;
    getSize(): cc.Size;
    getSizeHeight(): number;
    getSizeWidth(): number;
    getTopMargin(): number;
    getUsingPercentContentSize(): boolean;
    getVerticalEdge(): number;
    isPercentHeightEnabled(): boolean;
    isPercentWidthEnabled(): boolean;
    isPositionPercentXEnabled(): boolean;
    isPositionPercentYEnabled(): boolean;
    isStretchHeightEnabled(): boolean;
    isStretchWidthEnabled(): boolean;
    refreshLayout(): void;
    setActiveEnabled(flag: boolean): void;
    setAnchorPosition(point: cc.Point): void;
    setBottomMargin(n: number): void;
    setHorizontalEdge(n: number): void;
    setLeftMargin(n: number): void;
    setPercentContentSize(point: cc.Point): void;
    setPercentHeight(n: number): void;
    setPercentHeightEnabled(flag: boolean): void;
    setPercentOnlyEnabled(flag: boolean): void;
    setPercentWidth(n: number): void;
    setPercentWidthEnabled(flag: boolean): void;
    setPosition(point: cc.Point): void;
    setPositionPercentX(n: number): void;
    setPositionPercentXEnabled(flag: boolean): void;
    setPositionPercentY(n: number): void;
    setPositionPercentYEnabled(flag: boolean): void;
    setRightMargin(n: number): void;
    setSize(size: cc.Size): void;
    setSizeHeight(n: number): void;
    setSizeWidth(n: number): void;
    setStretchHeightEnabled(flag: boolean): void;
    setStretchWidthEnabled(flag: boolean): void;
    setTopMargin(n: number): void;
    setUsingPercentContentSize(flag: boolean): void;
    setVerticalEdge(n: number): void;
  }
  interface LayoutComponentConstructor {
    new (): LayoutComponent;
    readonly prototype: LayoutComponent;
    bindLayoutComponent(node: cc.Node): ccui.LayoutComponent;
    create(): ccui.LayoutComponent;
  }
  /** ccui.LayoutParameter: docs/api.md#ccuilayoutparameter */
  interface LayoutParameter extends cc.Ref {
    clone(): ccui.LayoutParameter;
    copyProperties(layoutParameter: ccui.LayoutParameter): void;
    createCloneInstance(): ccui.LayoutParameter;
    getLayoutType(): number;
    getMargin(): ccui.Margin;
    setMargin(margin: ccui.Margin): void;
    setMargin(n: number, n2: number, n3: number, n4: number): void;
  }
  interface LayoutParameterConstructor {
    new (): LayoutParameter;
    readonly prototype: LayoutParameter;
    create(): ccui.LayoutParameter;
  }
  /** ccui.LinearLayoutParameter: docs/api.md#ccuilinearlayoutparameter */
  interface LinearLayoutParameter extends ccui.LayoutParameter {
    getGravity(): number;
    setGravity(n: number): void;
  }
  interface LinearLayoutParameterConstructor {
    new (): LinearLayoutParameter;
    readonly prototype: LinearLayoutParameter;
    create(): ccui.LinearLayoutParameter;
  }
  /** ccui.ListView: docs/api.md#ccuilistview */
  interface ListView extends ccui.ScrollView {
    addEventListener(callback: (listView: ccui.ListView, n: number) => void, object: object): void;
    addEventListener(callback: (listView: ccui.ListView, n: number) => void): void;
    addEventListener(callback: (scrollView: ccui.ScrollView, n: number) => void, object: object): void;
    addEventListener(callback: (scrollView: ccui.ScrollView, n: number) => void): void;
    ctor(): void;
    doLayout(): void;
    getCurSelectedIndex(): number;
    getIndex(widget: ccui.Widget): number;
    getItem(n: number): ccui.Widget;
    getItems(): ccui.Widget[];
    getItemsMargin(): number;
    insertCustomItem(widget: ccui.Widget, n: number): void;
    insertDefaultItem(n: number): void;
    pushBackCustomItem(widget: ccui.Widget): void;
    pushBackDefaultItem(): void;
    refreshView(): void;
    removeAllItems(): void;
    removeItem(n: number): void;
    removeLastItem(): void;
    requestRefreshView(): void;
    setGravity(n: number): void;
    setItemModel(widget: ccui.Widget): void;
    setItemsMargin(n: number): void;
  }
  interface ListViewConstructor {
    new (): ListView;
    readonly prototype: ListView;
    create(): ccui.ListView;
    createInstance(): cc.Ref;
  }
  /** ccui.LoadingBar: docs/api.md#ccuiloadingbar */
  interface LoadingBar extends ccui.Widget {
    ctor(): void;
    getCapInsets(): cc.Rect;
    getDirection(): number;
    getPercent(): number;
    isScale9Enabled(): boolean;
    loadTexture(text: string, n?: number): void;
    setCapInsets(rect: cc.Rect): void;
    setDirection(n: number): void;
    setPercent(n: number): void;
    setScale9Enabled(flag: boolean): void;
  }
  interface LoadingBarConstructor {
    new (): LoadingBar;
    readonly prototype: LoadingBar;
    create(text: string, n?: number): ccui.LoadingBar;
    create(text: string, n: number, n2?: number): ccui.LoadingBar;
    create(): ccui.LoadingBar;
    createInstance(): cc.Ref;
  }
  /** ccui.PageView: docs/api.md#ccuipageview */
  interface PageView extends ccui.Layout {
    addEventListener(callback: (pageView: ccui.PageView, n: number) => void, object: object): void;
    addEventListener(callback: (pageView: ccui.PageView, n: number) => void): void;
    addPage(layout: ccui.Layout): void;
    addWidgetToPage(widget: ccui.Widget, n: number, flag: boolean): void;
    ctor(): void;
    getCurPageIndex(): number;
    getCustomScrollThreshold(): number;
    getPage(n: number): ccui.Layout;
    getPages(): ccui.Layout[];
    insertPage(layout: ccui.Layout, n: number): void;
    isUsingCustomScrollThreshold(): boolean;
    removeAllPages(): void;
    removePage(layout: ccui.Layout): void;
    removePageAtIndex(n: number): void;
    scrollToPage(n: number): void;
    setCustomScrollThreshold(n: number): void;
    setUsingCustomScrollThreshold(flag: boolean): void;
  }
  interface PageViewConstructor {
    new (): PageView;
    readonly prototype: PageView;
    create(): ccui.PageView;
    createInstance(): cc.Ref;
  }
  /** ccui.RelativeBox: docs/api.md#ccuirelativebox */
  interface RelativeBox extends ccui.Layout {
    ctor(): void;
    initWithSize(size: cc.Size): boolean;
  }
  interface RelativeBoxConstructor {
    new (): RelativeBox;
    readonly prototype: RelativeBox;
    create(size: cc.Size): ccui.RelativeBox;
    create(): ccui.RelativeBox;
  }
  /** ccui.RelativeLayoutParameter: docs/api.md#ccuirelativelayoutparameter */
  interface RelativeLayoutParameter extends ccui.LayoutParameter {
    getAlign(): number;
    getRelativeName(): string;
    getRelativeToWidgetName(): string;
    setAlign(n: number): void;
    setRelativeName(text: string): void;
    setRelativeToWidgetName(text: string): void;
  }
  interface RelativeLayoutParameterConstructor {
    new (): RelativeLayoutParameter;
    readonly prototype: RelativeLayoutParameter;
    create(): ccui.RelativeLayoutParameter;
  }
  /** ccui.RichElement: docs/api.md#ccuirichelement */
  interface RichElement extends cc.Ref {
    ctor(): void;
    init(n: number, color: cc.Color, n2: number): boolean;
  }
  interface RichElementConstructor {
    new (): RichElement;
    readonly prototype: RichElement;
  }
  /** ccui.RichElementCustomNode: docs/api.md#ccuirichelementcustomnode */
  interface RichElementCustomNode extends ccui.RichElement {
    ctor(): void;
    init(n: number, color: cc.Color, n2: number, node: cc.Node): boolean;
    init(n: number, color: cc.Color, n2: number): boolean;
  }
  interface RichElementCustomNodeConstructor {
    new (): RichElementCustomNode;
    readonly prototype: RichElementCustomNode;
    create(n: number, color: cc.Color, n2: number, node: cc.Node): ccui.RichElementCustomNode;
  }
  /** ccui.RichElementImage: docs/api.md#ccuirichelementimage */
  interface RichElementImage extends ccui.RichElement {
    ctor(): void;
    init(n: number, color: cc.Color, n2: number, text: string): boolean;
    init(n: number, color: cc.Color, n2: number): boolean;
  }
  interface RichElementImageConstructor {
    new (): RichElementImage;
    readonly prototype: RichElementImage;
    create(n: number, color: cc.Color, n2: number, text: string): ccui.RichElementImage;
  }
  /** ccui.RichElementText: docs/api.md#ccuirichelementtext */
  interface RichElementText extends ccui.RichElement {
    ctor(): void;
    init(n: number, color: cc.Color, n2: number, text: string, text2: string, n3: number): boolean;
    init(n: number, color: cc.Color, n2: number): boolean;
  }
  interface RichElementTextConstructor {
    new (): RichElementText;
    readonly prototype: RichElementText;
    create(n: number, color: cc.Color, n2: number, text: string, text2: string, n3: number): ccui.RichElementText;
  }
  /** ccui.RichText: docs/api.md#ccuirichtext */
  interface RichText extends ccui.Widget {
    ctor(): void;
    formatText(): void;
    insertElement(richElement: ccui.RichElement, n: number): void;
    pushBackElement(richElement: ccui.RichElement): void;
    removeElement(richElement: ccui.RichElement): void;
    removeElement(n: number): void;
    setVerticalSpace(n: number): void;
  }
  interface RichTextConstructor {
    new (): RichText;
    readonly prototype: RichText;
    create(): ccui.RichText;
  }
  /** ccui.Scale9Sprite: docs/api.md#ccuiscale9sprite */
  interface Scale9Sprite extends cc.Node {
    ctor(): void;
    disableCascadeColor(): void;
    disableCascadeOpacity(): void;
    getBlendFunc(): cc.BlendFunc;
    getCapInsets(): cc.Rect;
    getInsetBottom(): number;
    getInsetLeft(): number;
    getInsetRight(): number;
    getInsetTop(): number;
    getOriginalSize(): cc.Size;
    getPreferredSize(): cc.Size;
    getSprite(): cc.Sprite;
    init(sprite: cc.Sprite, rect: cc.Rect, rect2: cc.Rect): boolean;
    init(sprite: cc.Sprite, rect: cc.Rect, flag: boolean, rect2: cc.Rect): boolean;
    init(sprite: cc.Sprite, rect: cc.Rect, flag: boolean, point: cc.Point, size: cc.Size, rect2: cc.Rect): boolean;
    init(): boolean;
    initWithFile(text: string, rect: cc.Rect): boolean;
    initWithFile(rect: cc.Rect, text: string): boolean;
    initWithFile(text: string, rect: cc.Rect, rect2: cc.Rect): boolean;
    initWithFile(text: string): boolean;
    initWithSpriteFrame(spriteFrame: cc.SpriteFrame): boolean;
    initWithSpriteFrame(spriteFrame: cc.SpriteFrame, rect: cc.Rect): boolean;
    initWithSpriteFrameName(text: string): boolean;
    initWithSpriteFrameName(text: string, rect: cc.Rect): boolean;
    isFlippedX(): boolean;
    isFlippedY(): boolean;
    isScale9Enabled(): boolean;
    resizableSpriteWithCapInsets(rect: cc.Rect): ccui.Scale9Sprite;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setCapInsets(rect: cc.Rect): void;
    setFlippedX(flag: boolean): void;
    setFlippedY(flag: boolean): void;
    setInsetBottom(n: number): void;
    setInsetLeft(n: number): void;
    setInsetRight(n: number): void;
    setInsetTop(n: number): void;
    setPreferredSize(size: cc.Size): void;
    setScale9Enabled(flag: boolean): void;
    setSpriteFrame(spriteFrame: cc.SpriteFrame, rect?: cc.Rect): void;
    setState(n: number): void;
    updateWithSprite(sprite: cc.Sprite, rect: cc.Rect, flag: boolean, point: cc.Point, size: cc.Size, rect2: cc.Rect): boolean;
    updateWithSprite(sprite: cc.Sprite, rect: cc.Rect, flag: boolean, rect2: cc.Rect): boolean;
  }
  interface Scale9SpriteConstructor {
    new (): Scale9Sprite;
    readonly prototype: Scale9Sprite;
    create(text: string, rect: cc.Rect, rect2: cc.Rect): ccui.Scale9Sprite;
    create(): ccui.Scale9Sprite;
    create(rect: cc.Rect, text: string): ccui.Scale9Sprite;
    create(text: string, rect: cc.Rect): ccui.Scale9Sprite;
    create(text: string): ccui.Scale9Sprite;
    createWithSpriteFrame(spriteFrame: cc.SpriteFrame, rect: cc.Rect): ccui.Scale9Sprite;
    createWithSpriteFrame(spriteFrame: cc.SpriteFrame): ccui.Scale9Sprite;
    createWithSpriteFrameName(text: string, rect: cc.Rect): ccui.Scale9Sprite;
    createWithSpriteFrameName(text: string): ccui.Scale9Sprite;
  }
  /** ccui.ScrollView: docs/api.md#ccuiscrollview */
  interface ScrollView extends ccui.Layout {
    addEventListener(callback: (scrollView: ccui.ScrollView, n: number) => void, object: object): void;
    addEventListener(callback: (scrollView: ccui.ScrollView, n: number) => void): void;
    ctor(): void;
    getDirection(): number;
    getInnerContainer(): ccui.Layout;
    getInnerContainerSize(): cc.Size;
    isBounceEnabled(): boolean;
    isInertiaScrollEnabled(): boolean;
    jumpToBottom(): void;
    jumpToBottomLeft(): void;
    jumpToBottomRight(): void;
    jumpToLeft(): void;
    jumpToPercentBothDirection(point: cc.Point): void;
    jumpToPercentHorizontal(n: number): void;
    jumpToPercentVertical(n: number): void;
    jumpToRight(): void;
    jumpToTop(): void;
    jumpToTopLeft(): void;
    jumpToTopRight(): void;
    scrollToBottom(n: number, flag: boolean): void;
    scrollToBottomLeft(n: number, flag: boolean): void;
    scrollToBottomRight(n: number, flag: boolean): void;
    scrollToLeft(n: number, flag: boolean): void;
    scrollToPercentBothDirection(point: cc.Point, n: number, flag: boolean): void;
    scrollToPercentHorizontal(n: number, n2: number, flag: boolean): void;
    scrollToPercentVertical(n: number, n2: number, flag: boolean): void;
    scrollToRight(n: number, flag: boolean): void;
    scrollToTop(n: number, flag: boolean): void;
    scrollToTopLeft(n: number, flag: boolean): void;
    scrollToTopRight(n: number, flag: boolean): void;
    setBounceEnabled(flag: boolean): void;
    setDirection(n: number): void;
    setInertiaScrollEnabled(flag: boolean): void;
    setInnerContainerSize(size: cc.Size): void;
  }
  interface ScrollViewConstructor {
    new (): ScrollView;
    readonly prototype: ScrollView;
    create(): ccui.ScrollView;
    createInstance(): cc.Ref;
  }
  /** ccui.Slider: docs/api.md#ccuislider */
  interface Slider extends ccui.Widget {
    addEventListener(callback: (slider: ccui.Slider, n: number) => void, object: object): void;
    addEventListener(callback: (slider: ccui.Slider, n: number) => void): void;
    ctor(): void;
    getCapInsetsBarRenderer(): cc.Rect;
    getCapInsetsProgressBarRebderer(): cc.Rect;
    getPercent(): number;
    getZoomScale(): number;
    isScale9Enabled(): boolean;
    loadBarTexture(text: string, n?: number): void;
    loadProgressBarTexture(text: string, n?: number): void;
    loadSlidBallTextureDisabled(text: string, n?: number): void;
    loadSlidBallTextureNormal(text: string, n?: number): void;
    loadSlidBallTexturePressed(text: string, n?: number): void;
    loadSlidBallTextures(text: string, text2?: string, text3?: string, n?: number): void;
    setCapInsetProgressBarRebderer(rect: cc.Rect): void;
    setCapInsets(rect: cc.Rect): void;
    setCapInsetsBarRenderer(rect: cc.Rect): void;
    setPercent(n: number): void;
    setScale9Enabled(flag: boolean): void;
    setZoomScale(n: number): void;
  }
  interface SliderConstructor {
    new (): Slider;
    readonly prototype: Slider;
    create(text: string, text2: string, n?: number): ccui.Slider;
    create(): ccui.Slider;
    createInstance(): cc.Ref;
  }
  /** ccui.Text: docs/api.md#ccuitext */
  interface Text extends ccui.Widget {
    ctor(): void;
    disableEffect(n: number): void;
    disableEffect(): void;
    enableGlow(color4B: cc.Color4B): void;
    enableOutline(color4B: cc.Color4B, n?: number): void;
    enableShadow(color4B?: cc.Color4B, size?: cc.Size, n?: number): void;
    getAutoRenderSize(): cc.Size;
    getFontName(): string;
    getFontSize(): number;
    getString(): string;
    getStringLength(): number;
    getTextAreaSize(): cc.Size;
    getTextColor(): cc.Color4B;
    getTextHorizontalAlignment(): number;
    getTextVerticalAlignment(): number;
    getType(): number;
    init(text: string, text2: string, n: number): boolean;
    init(): boolean;
    isTouchScaleChangeEnabled(): boolean;
    setFontName(text: string): void;
    setFontSize(n: number): void;
    setString(text: string): void;
    setTextAreaSize(size: cc.Size): void;
    setTextColor(color4B: cc.Color4B): void;
    setTextHorizontalAlignment(n: number): void;
    setTextVerticalAlignment(n: number): void;
    setTouchScaleChangeEnabled(flag: boolean): void;
  }
  interface TextConstructor {
    new (): Text;
    readonly prototype: Text;
    create(text: string, text2: string, n: number): ccui.Text;
    create(): ccui.Text;
    createInstance(): cc.Ref;
  }
  /** ccui.TextAtlas: docs/api.md#ccuitextatlas */
  interface TextAtlas extends ccui.Widget {
    adaptRenderers(): void;
    ctor(): void;
    getString(): string;
    getStringLength(): number;
    setProperty(text: string, text2: string, n: number, n2: number, text3: string): void;
    setString(text: string): void;
  }
  interface TextAtlasConstructor {
    new (): TextAtlas;
    readonly prototype: TextAtlas;
    create(text: string, text2: string, n: number, n2: number, text3: string): ccui.TextAtlas;
    create(): ccui.TextAtlas;
    createInstance(): cc.Ref;
  }
  /** ccui.TextBMFont: docs/api.md#ccuitextbmfont */
  interface TextBMFont extends ccui.Widget {
    ctor(): void;
    getString(): string;
    getStringLength(): number;
    setFntFile(text: string): void;
    setString(text: string): void;
  }
  interface TextBMFontConstructor {
    new (): TextBMFont;
    readonly prototype: TextBMFont;
    create(text: string, text2: string): ccui.TextBMFont;
    create(): ccui.TextBMFont;
    createInstance(): cc.Ref;
  }
  /** ccui.TextField: docs/api.md#ccuitextfield */
  interface TextField extends ccui.Widget {
    addEventListener(callback: (textField: ccui.TextField, n: number) => void, object: object): void;
    addEventListener(callback: (textField: ccui.TextField, n: number) => void): void;
    attachWithIME(): void;
    ctor(): void;
    didNotSelectSelf(): void;
    getAttachWithIME(): boolean;
    getAutoRenderSize(): cc.Size;
    getDeleteBackward(): boolean;
    getDetachWithIME(): boolean;
    getFontName(): string;
    getFontSize(): number;
    getInsertText(): boolean;
    getMaxLength(): number;
    getPasswordStyleText(): string;
    getPlaceHolder(): string;
    getPlaceHolderColor(): cc.Color4B;
    getString(): string;
    getStringLength(): number;
    getTouchSize(): cc.Size;
    isMaxLengthEnabled(): boolean;
    isPasswordEnabled(): boolean;
    setAttachWithIME(flag: boolean): void;
    setDeleteBackward(flag: boolean): void;
    setDetachWithIME(flag: boolean): void;
    setFontName(text: string): void;
    setFontSize(n: number): void;
    setInsertText(flag: boolean): void;
    setMaxLength(n: number): void;
    setMaxLengthEnabled(flag: boolean): void;
    setPasswordEnabled(flag: boolean): void;
    setPasswordStyleText(text: string): void;
    setPlaceHolder(text: string): void;
    setPlaceHolderColor(color4B: cc.Color4B): void;
    setPlaceHolderColor(color: cc.Color): void;
    setString(text: string): void;
    setTextAreaSize(size: cc.Size): void;
    setTextColor(color4B: cc.Color4B): void;
    setTextHorizontalAlignment(n: number): void;
    setTextVerticalAlignment(n: number): void;
    setTouchAreaEnabled(flag: boolean): void;
    setTouchSize(size: cc.Size): void;
  }
  interface TextFieldConstructor {
    new (): TextField;
    readonly prototype: TextField;
    create(text: string, text2: string, n: number): ccui.TextField;
    create(): ccui.TextField;
    createInstance(): cc.Ref;
  }
  /** ccui.UICCTextField: docs/api.md#ccuiuicctextfield */
  interface UICCTextField extends cc.TextFieldTTF {
    closeIME(): void;
    deleteBackward(): void;
    getAttachWithIME(): boolean;
    getCharCount(): number;
    getDeleteBackward(): boolean;
    getDetachWithIME(): boolean;
    getInsertText(): boolean;
    getMaxLength(): number;
    insertText(text: string, n: number): void;
    isMaxLengthEnabled(): boolean;
    isPasswordEnabled(): boolean;
    onTextFieldAttachWithIME(textFieldTTF: cc.TextFieldTTF): boolean;
    onTextFieldDeleteBackward(textFieldTTF: cc.TextFieldTTF, text: string, n: number): boolean;
    onTextFieldDetachWithIME(textFieldTTF: cc.TextFieldTTF): boolean;
    onTextFieldInsertText(textFieldTTF: cc.TextFieldTTF, text: string, n: number): boolean;
    openIME(): void;
    setAttachWithIME(flag: boolean): void;
    setDeleteBackward(flag: boolean): void;
    setDetachWithIME(flag: boolean): void;
    setInsertText(flag: boolean): void;
    setMaxLength(n: number): void;
    setMaxLengthEnabled(flag: boolean): void;
    setPasswordEnabled(flag: boolean): void;
    setPasswordStyleText(text: string): void;
    setPasswordText(text: string): void;
  }
  interface UICCTextFieldConstructor {
    new (): UICCTextField;
    readonly prototype: UICCTextField;
    create(text: string, text2: string, n: number): ccui.UICCTextField;
  }
  /** ccui.VBox: docs/api.md#ccuivbox */
  interface VBox extends ccui.Layout {
    ctor(): void;
    initWithSize(size: cc.Size): boolean;
  }
  interface VBoxConstructor {
    new (): VBox;
    readonly prototype: VBox;
    create(size: cc.Size): ccui.VBox;
    create(): ccui.VBox;
  }
  /** ccui.Widget: docs/api.md#ccuiwidget */
  interface Widget extends cc.ProtectedNode {
    _init(): boolean;
    addCCSEventListener(callback: (ref: cc.Ref, n: number) => void): void;
    addClickEventListener(callback: (ref: cc.Ref) => void): void;
    addTouchEventListener(callback: (widget: ccui.Widget, n: number) => void, object: object): void;
    addTouchEventListener(callback: (widget: ccui.Widget, n: number) => void): void;
    clone(): ccui.Widget;
    ctor(): void;
    dispatchFocusEvent(widget: ccui.Widget, widget2: ccui.Widget): void;
    findNextFocusedWidget(n: number, widget: ccui.Widget): ccui.Widget;
    getActionTag(): number;
    getBottomBoundary(): number;
    getCallbackName(): string;
    getCallbackType(): string;
    getCurrentFocusedWidget(): ccui.Widget;
    getCustomSize(): cc.Size;
    getLayoutParameter(): ccui.LayoutParameter;
    getLayoutSize(): cc.Size;
    getLeftBoundary(): number;
    getPositionPercent(): cc.Point;
    getPositionType(): number;
    getRightBoundary(): number;
    getSizePercent(): cc.Point;
    getSizeType(): number;
    getTopBoundary(): number;
    getTouchBeganPosition(): cc.Point;
    getTouchEndPosition(): cc.Point;
    getTouchMovePosition(): cc.Point;
    getVirtualRenderer(): cc.Node;
    getVirtualRendererSize(): cc.Size;
    getWorldPosition(): cc.Point;
    hitTest(point: cc.Point): boolean;
    ignoreContentAdaptWithSize(flag: boolean): void;
    interceptTouchEvent(n: number, widget: ccui.Widget, touch: cc.Touch): void;
    isBright(): boolean;
    isClippingParentContainsPoint(point: cc.Point): boolean;
    isEnabled(): boolean;
    isFlippedX(): boolean;
    isFlippedY(): boolean;
    isFocusEnabled(): boolean;
    isFocused(): boolean;
    isHighlighted(): boolean;
    isIgnoreContentAdaptWithSize(): boolean;
    isLayoutComponentEnabled(): boolean;
    isPropagateTouchEvents(): boolean;
    isSwallowTouches(): boolean;
    isTouchEnabled(): boolean;
    isUnifySizeEnabled(): boolean;
    onFocusChange(widget: ccui.Widget, widget2: ccui.Widget): void;
    propagateTouchEvent(n: number, widget: ccui.Widget, touch: cc.Touch): void;
    requestFocus(): void;
    setActionTag(n: number): void;
    setBright(flag: boolean): void;
    setBrightStyle(n: number): void;
    setCallbackName(text: string): void;
    setCallbackType(text: string): void;
    setEnabled(flag: boolean): void;
    setFlippedX(flag: boolean): void;
    setFlippedY(flag: boolean): void;
    setFocusEnabled(flag: boolean): void;
    setFocused(flag: boolean): void;
    setHighlighted(flag: boolean): void;
    setLayoutComponentEnabled(flag: boolean): void;
    setLayoutParameter(layoutParameter: ccui.LayoutParameter): void;
    setPositionPercent(point: cc.Point): void;
    setPositionType(n: number): void;
    setPropagateTouchEvents(flag: boolean): void;
    setSizePercent(point: cc.Point): void;
    setSizeType(n: number): void;
    setSwallowTouches(flag: boolean): void;
    setTouchEnabled(flag: boolean): void;
    setUnifySizeEnabled(flag: boolean): void;
    updateSizeAndPosition(size: cc.Size): void;
    updateSizeAndPosition(): void;
  }
  interface WidgetConstructor {
    new (): Widget;
    readonly prototype: Widget;
    create(): ccui.Widget;
    enableDpadNavigation(flag: boolean): void;
  }
}

/** XMLHttpRequest: docs/api.md#xmlhttprequest */
interface XMLHttpRequest {
  abort(): void;
  getAllResponseHeaders(): string;
  getResponseHeader(text: string): string;
  open(text: string, text2: string, flag?: boolean): void;
  overrideMimeType(text: string): void;
  send(): void;
  send(text: string): void;
  send(data: ArrayBuffer): void;
  send(data: ArrayBufferView): void;
  setRequestHeader(text: string, text2: string): void;
  onabort: any;
  onerror: any;
  onload: any;
  onloadend: any;
  onloadstart: any;
  onreadystatechange: any;
  ontimeout: any;
  readonly readyState: any;
  readonly response: any;
  readonly responseText: any;
  responseType: any;
  readonly responseXML: any;
  readonly status: any;
  readonly statusText: any;
  timeout: any;
  withCredentials: any;
}
interface XMLHttpRequestConstructor {
  new (): XMLHttpRequest;
  readonly prototype: XMLHttpRequest;
}

declare function __cleanScript(text: string): void;
declare function __getOS(): string;
declare function __getPlatform(): number;
declare function __getVersion(): string;
declare function __isObjectValid(value: any): boolean;
declare function __restartVM(): void;
declare function executeScript(text: string): void;
declare function forceGC(): void;
declare function garbageCollect(): void;
declare function log(value: any): void;
/** require(file) runs the file, as executeScript does; it loads no module. */
declare namespace marrowvale {
  function require(text: string): void;
}
import require = marrowvale.require;
declare var XMLHttpRequest: XMLHttpRequestConstructor;
declare var __jsc__: {
  addGCRootObject(object: object): void;
  dumpRoot(): void;
  executeScript(text: string): void;
  garbageCollect(): void;
  removeGCRootObject(object: object): void;
  /** A game's own helpers. */
  [name: string]: any;
};
declare var cc: {
  glEnableVertexAttribs(n: number): void;
  pAdd(point: cc.Point, point2: cc.Point): cc.Point;
  pClamp(point: cc.Point, point2: cc.Point, point3: cc.Point): cc.Point;
  pCross(point: cc.Point, point2: cc.Point): number;
  pDistance(point: cc.Point, point2: cc.Point): number;
  pDistanceSQ(point: cc.Point, point2: cc.Point): number;
  pDot(point: cc.Point, point2: cc.Point): number;
  pLength(point: cc.Point): number;
  pLengthSQ(point: cc.Point): number;
  pMidpoint(point: cc.Point, point2: cc.Point): cc.Point;
  pMult(point: cc.Point, n: number): cc.Point;
  pNeg(point: cc.Point): cc.Point;
  pNormalize(point: cc.Point): cc.Point;
  pPerp(point: cc.Point): cc.Point;
  pProject(point: cc.Point, point2: cc.Point): cc.Point;
  pRPerp(point: cc.Point): cc.Point;
  pRotate(point: cc.Point, point2: cc.Point): cc.Point;
  pSub(point: cc.Point, point2: cc.Point): cc.Point;
  registerStandardDelegate(object: object, n?: number): void;
  registerTargetedDelegate(n: number, flag: boolean, object: object): void;
  unregisterTouchDelegate(object: object): void;
  Action: cc.ActionConstructor;
  ActionCamera: cc.ActionCameraConstructor;
  ActionEase: cc.ActionEaseConstructor;
  ActionInstant: cc.ActionInstantConstructor;
  ActionInterval: cc.ActionIntervalConstructor;
  ActionManager: cc.ActionManagerConstructor;
  ActionTween: cc.ActionTweenConstructor;
  AmbientLight: cc.AmbientLightConstructor;
  Animate: cc.AnimateConstructor;
  Animation: cc.AnimationConstructor;
  AnimationCache: cc.AnimationCacheConstructor;
  AnimationFrame: cc.AnimationFrameConstructor;
  Application: cc.ApplicationConstructor;
  AssetsManager: cc.AssetsManagerConstructor;
  AsyncTaskPool: cc.AsyncTaskPoolConstructor;
  AtlasNode: cc.AtlasNodeConstructor;
  AudioEngine: cc.AudioEngineConstructor;
  BaseLight: cc.BaseLightConstructor;
  BezierBy: cc.BezierByConstructor;
  BezierTo: cc.BezierToConstructor;
  Blink: cc.BlinkConstructor;
  CallFunc: cc.CallFuncConstructor;
  Camera: cc.CameraConstructor;
  CardinalSplineBy: cc.CardinalSplineByConstructor;
  CardinalSplineTo: cc.CardinalSplineToConstructor;
  CatmullRomBy: cc.CatmullRomByConstructor;
  CatmullRomTo: cc.CatmullRomToConstructor;
  ClippingNode: cc.ClippingNodeConstructor;
  Component: cc.ComponentConstructor;
  ComponentContainer: cc.ComponentContainerConstructor;
  Configuration: cc.ConfigurationConstructor;
  Control: cc.ControlConstructor;
  ControlButton: cc.ControlButtonConstructor;
  ControlColourPicker: cc.ControlColourPickerConstructor;
  ControlHuePicker: cc.ControlHuePickerConstructor;
  ControlPotentiometer: cc.ControlPotentiometerConstructor;
  ControlSaturationBrightnessPicker: cc.ControlSaturationBrightnessPickerConstructor;
  ControlSlider: cc.ControlSliderConstructor;
  ControlStepper: cc.ControlStepperConstructor;
  ControlSwitch: cc.ControlSwitchConstructor;
  DelayTime: cc.DelayTimeConstructor;
  Device: cc.DeviceConstructor;
  DirectionLight: cc.DirectionLightConstructor;
  Director: cc.DirectorConstructor;
  DrawNode: cc.DrawNodeConstructor;
  EaseBackIn: cc.EaseBackInConstructor;
  EaseBackInOut: cc.EaseBackInOutConstructor;
  EaseBackOut: cc.EaseBackOutConstructor;
  EaseBezierAction: cc.EaseBezierActionConstructor;
  EaseBounce: cc.EaseBounceConstructor;
  EaseBounceIn: cc.EaseBounceInConstructor;
  EaseBounceInOut: cc.EaseBounceInOutConstructor;
  EaseBounceOut: cc.EaseBounceOutConstructor;
  EaseCircleActionIn: cc.EaseCircleActionInConstructor;
  EaseCircleActionInOut: cc.EaseCircleActionInOutConstructor;
  EaseCircleActionOut: cc.EaseCircleActionOutConstructor;
  EaseCubicActionIn: cc.EaseCubicActionInConstructor;
  EaseCubicActionInOut: cc.EaseCubicActionInOutConstructor;
  EaseCubicActionOut: cc.EaseCubicActionOutConstructor;
  EaseElastic: cc.EaseElasticConstructor;
  EaseElasticIn: cc.EaseElasticInConstructor;
  EaseElasticInOut: cc.EaseElasticInOutConstructor;
  EaseElasticOut: cc.EaseElasticOutConstructor;
  EaseExponentialIn: cc.EaseExponentialInConstructor;
  EaseExponentialInOut: cc.EaseExponentialInOutConstructor;
  EaseExponentialOut: cc.EaseExponentialOutConstructor;
  EaseIn: cc.EaseInConstructor;
  EaseInOut: cc.EaseInOutConstructor;
  EaseOut: cc.EaseOutConstructor;
  EaseQuadraticActionIn: cc.EaseQuadraticActionInConstructor;
  EaseQuadraticActionInOut: cc.EaseQuadraticActionInOutConstructor;
  EaseQuadraticActionOut: cc.EaseQuadraticActionOutConstructor;
  EaseQuarticActionIn: cc.EaseQuarticActionInConstructor;
  EaseQuarticActionInOut: cc.EaseQuarticActionInOutConstructor;
  EaseQuarticActionOut: cc.EaseQuarticActionOutConstructor;
  EaseQuinticActionIn: cc.EaseQuinticActionInConstructor;
  EaseQuinticActionInOut: cc.EaseQuinticActionInOutConstructor;
  EaseQuinticActionOut: cc.EaseQuinticActionOutConstructor;
  EaseRateAction: cc.EaseRateActionConstructor;
  EaseSineIn: cc.EaseSineInConstructor;
  EaseSineInOut: cc.EaseSineInOutConstructor;
  EaseSineOut: cc.EaseSineOutConstructor;
  Event: cc.EventConstructor;
  EventAcceleration: cc.EventAccelerationConstructor;
  EventAssetsManager: cc.EventAssetsManagerConstructor;
  EventCustom: cc.EventCustomConstructor;
  EventDispatcher: cc.EventDispatcherConstructor;
  EventFocus: cc.EventFocusConstructor;
  EventKeyboard: cc.EventKeyboardConstructor;
  EventListener: cc.EventListenerConstructor;
  EventListenerAcceleration: cc.EventListenerAccelerationConstructor;
  EventListenerAssetsManager: cc.EventListenerAssetsManagerConstructor;
  EventListenerCustom: cc.EventListenerCustomConstructor;
  EventListenerFocus: cc.EventListenerFocusConstructor;
  EventListenerKeyboard: cc.EventListenerKeyboardConstructor;
  EventListenerMouse: cc.EventListenerMouseConstructor;
  EventListenerTouchAllAtOnce: cc.EventListenerTouchAllAtOnceConstructor;
  EventListenerTouchOneByOne: cc.EventListenerTouchOneByOneConstructor;
  EventMouse: cc.EventMouseConstructor;
  EventTouch: cc.EventTouchConstructor;
  FadeIn: cc.FadeInConstructor;
  FadeOut: cc.FadeOutConstructor;
  FadeOutBLTiles: cc.FadeOutBLTilesConstructor;
  FadeOutDownTiles: cc.FadeOutDownTilesConstructor;
  FadeOutTRTiles: cc.FadeOutTRTilesConstructor;
  FadeOutUpTiles: cc.FadeOutUpTilesConstructor;
  FadeTo: cc.FadeToConstructor;
  FileUtils: cc.FileUtilsConstructor;
  FiniteTimeAction: cc.FiniteTimeActionConstructor;
  FlipX: cc.FlipXConstructor;
  FlipX3D: cc.FlipX3DConstructor;
  FlipY: cc.FlipYConstructor;
  FlipY3D: cc.FlipY3DConstructor;
  Follow: cc.FollowConstructor;
  GLProgram: cc.GLProgramConstructor;
  GLProgramState: cc.GLProgramStateConstructor;
  GLView: cc.GLViewConstructor;
  Grid3D: cc.Grid3DConstructor;
  Grid3DAction: cc.Grid3DActionConstructor;
  GridAction: cc.GridActionConstructor;
  GridBase: cc.GridBaseConstructor;
  Hide: cc.HideConstructor;
  Image: cc.ImageConstructor;
  JumpBy: cc.JumpByConstructor;
  JumpTiles3D: cc.JumpTiles3DConstructor;
  JumpTo: cc.JumpToConstructor;
  Label: cc.LabelConstructor;
  LabelAtlas: cc.LabelAtlasConstructor;
  LabelBMFont: cc.LabelBMFontConstructor;
  LabelTTF: cc.LabelTTFConstructor;
  Layer: cc.LayerConstructor;
  LayerColor: cc.LayerColorConstructor;
  LayerGradient: cc.LayerGradientConstructor;
  LayerMultiplex: cc.LayerMultiplexConstructor;
  LayerRGBA: cc.LayerRGBAConstructor;
  Lens3D: cc.Lens3DConstructor;
  Liquid: cc.LiquidConstructor;
  Manifest: cc.ManifestConstructor;
  Menu: cc.MenuConstructor;
  MenuItem: cc.MenuItemConstructor;
  MenuItemAtlasFont: cc.MenuItemAtlasFontConstructor;
  MenuItemFont: cc.MenuItemFontConstructor;
  MenuItemImage: cc.MenuItemImageConstructor;
  MenuItemLabel: cc.MenuItemLabelConstructor;
  MenuItemSprite: cc.MenuItemSpriteConstructor;
  MenuItemToggle: cc.MenuItemToggleConstructor;
  MotionStreak: cc.MotionStreakConstructor;
  MoveBy: cc.MoveByConstructor;
  MoveTo: cc.MoveToConstructor;
  Node: cc.NodeConstructor;
  NodeGrid: cc.NodeGridConstructor;
  NodeRGBA: cc.NodeRGBAConstructor;
  OrbitCamera: cc.OrbitCameraConstructor;
  PageTurn3D: cc.PageTurn3DConstructor;
  ParallaxNode: cc.ParallaxNodeConstructor;
  ParticleBatchNode: cc.ParticleBatchNodeConstructor;
  ParticleExplosion: cc.ParticleExplosionConstructor;
  ParticleFire: cc.ParticleFireConstructor;
  ParticleFireworks: cc.ParticleFireworksConstructor;
  ParticleFlower: cc.ParticleFlowerConstructor;
  ParticleGalaxy: cc.ParticleGalaxyConstructor;
  ParticleMeteor: cc.ParticleMeteorConstructor;
  ParticleRain: cc.ParticleRainConstructor;
  ParticleSmoke: cc.ParticleSmokeConstructor;
  ParticleSnow: cc.ParticleSnowConstructor;
  ParticleSpiral: cc.ParticleSpiralConstructor;
  ParticleSun: cc.ParticleSunConstructor;
  ParticleSystem: cc.ParticleSystemConstructor;
  Place: cc.PlaceConstructor;
  PlistParser: cc.PlistParserConstructor;
  PointLight: cc.PointLightConstructor;
  ProgressFromTo: cc.ProgressFromToConstructor;
  ProgressTimer: cc.ProgressTimerConstructor;
  ProgressTo: cc.ProgressToConstructor;
  ProtectedNode: cc.ProtectedNodeConstructor;
  RemoveSelf: cc.RemoveSelfConstructor;
  RenderTexture: cc.RenderTextureConstructor;
  Repeat: cc.RepeatConstructor;
  RepeatForever: cc.RepeatForeverConstructor;
  ReuseGrid: cc.ReuseGridConstructor;
  ReverseTime: cc.ReverseTimeConstructor;
  Ripple3D: cc.Ripple3DConstructor;
  RotateBy: cc.RotateByConstructor;
  RotateTo: cc.RotateToConstructor;
  ScaleBy: cc.ScaleByConstructor;
  ScaleTo: cc.ScaleToConstructor;
  Scene: cc.SceneConstructor;
  Scheduler: cc.SchedulerConstructor;
  ScrollView: cc.ScrollViewConstructor;
  Sequence: cc.SequenceConstructor;
  ShaderCache: cc.ShaderCacheConstructor;
  Shaky3D: cc.Shaky3DConstructor;
  ShakyTiles3D: cc.ShakyTiles3DConstructor;
  ShatteredTiles3D: cc.ShatteredTiles3DConstructor;
  Show: cc.ShowConstructor;
  ShuffleTiles: cc.ShuffleTilesConstructor;
  SkewBy: cc.SkewByConstructor;
  SkewTo: cc.SkewToConstructor;
  Spawn: cc.SpawnConstructor;
  Speed: cc.SpeedConstructor;
  SplitCols: cc.SplitColsConstructor;
  SplitRows: cc.SplitRowsConstructor;
  SpotLight: cc.SpotLightConstructor;
  Sprite: cc.SpriteConstructor;
  SpriteBatchNode: cc.SpriteBatchNodeConstructor;
  SpriteFrame: cc.SpriteFrameConstructor;
  SpriteFrameCache: cc.SpriteFrameCacheConstructor;
  StopGrid: cc.StopGridConstructor;
  TMXLayer: cc.TMXLayerConstructor;
  TMXLayerInfo: cc.TMXLayerInfoConstructor;
  TMXMapInfo: cc.TMXMapInfoConstructor;
  TMXObjectGroup: cc.TMXObjectGroupConstructor;
  TMXTiledMap: cc.TMXTiledMapConstructor;
  TMXTilesetInfo: cc.TMXTilesetInfoConstructor;
  TableView: cc.TableViewConstructor;
  TableViewCell: cc.TableViewCellConstructor;
  TargetedAction: cc.TargetedActionConstructor;
  TextFieldTTF: cc.TextFieldTTFConstructor;
  Texture2D: cc.Texture2DConstructor;
  TextureCache: cc.TextureCacheConstructor;
  TileMapAtlas: cc.TileMapAtlasConstructor;
  TiledGrid3D: cc.TiledGrid3DConstructor;
  TiledGrid3DAction: cc.TiledGrid3DActionConstructor;
  TintBy: cc.TintByConstructor;
  TintTo: cc.TintToConstructor;
  ToggleVisibility: cc.ToggleVisibilityConstructor;
  Touch: cc.TouchConstructor;
  TransitionCrossFade: cc.TransitionCrossFadeConstructor;
  TransitionEaseScene: cc.TransitionEaseSceneConstructor;
  TransitionFade: cc.TransitionFadeConstructor;
  TransitionFadeBL: cc.TransitionFadeBLConstructor;
  TransitionFadeDown: cc.TransitionFadeDownConstructor;
  TransitionFadeTR: cc.TransitionFadeTRConstructor;
  TransitionFadeUp: cc.TransitionFadeUpConstructor;
  TransitionFlipAngular: cc.TransitionFlipAngularConstructor;
  TransitionFlipX: cc.TransitionFlipXConstructor;
  TransitionFlipY: cc.TransitionFlipYConstructor;
  TransitionJumpZoom: cc.TransitionJumpZoomConstructor;
  TransitionMoveInB: cc.TransitionMoveInBConstructor;
  TransitionMoveInL: cc.TransitionMoveInLConstructor;
  TransitionMoveInR: cc.TransitionMoveInRConstructor;
  TransitionMoveInT: cc.TransitionMoveInTConstructor;
  TransitionPageTurn: cc.TransitionPageTurnConstructor;
  TransitionProgress: cc.TransitionProgressConstructor;
  TransitionProgressHorizontal: cc.TransitionProgressHorizontalConstructor;
  TransitionProgressInOut: cc.TransitionProgressInOutConstructor;
  TransitionProgressOutIn: cc.TransitionProgressOutInConstructor;
  TransitionProgressRadialCCW: cc.TransitionProgressRadialCCWConstructor;
  TransitionProgressRadialCW: cc.TransitionProgressRadialCWConstructor;
  TransitionProgressVertical: cc.TransitionProgressVerticalConstructor;
  TransitionRotoZoom: cc.TransitionRotoZoomConstructor;
  TransitionScene: cc.TransitionSceneConstructor;
  TransitionSceneOriented: cc.TransitionSceneOrientedConstructor;
  TransitionShrinkGrow: cc.TransitionShrinkGrowConstructor;
  TransitionSlideInB: cc.TransitionSlideInBConstructor;
  TransitionSlideInL: cc.TransitionSlideInLConstructor;
  TransitionSlideInR: cc.TransitionSlideInRConstructor;
  TransitionSlideInT: cc.TransitionSlideInTConstructor;
  TransitionSplitCols: cc.TransitionSplitColsConstructor;
  TransitionSplitRows: cc.TransitionSplitRowsConstructor;
  TransitionTurnOffTiles: cc.TransitionTurnOffTilesConstructor;
  TransitionZoomFlipAngular: cc.TransitionZoomFlipAngularConstructor;
  TransitionZoomFlipX: cc.TransitionZoomFlipXConstructor;
  TransitionZoomFlipY: cc.TransitionZoomFlipYConstructor;
  TurnOffTiles: cc.TurnOffTilesConstructor;
  Twirl: cc.TwirlConstructor;
  Waves: cc.WavesConstructor;
  Waves3D: cc.Waves3DConstructor;
  WavesTiles3D: cc.WavesTiles3DConstructor;
  _CallFunc: cc._CallFuncConstructor;
  math: {
    mat4CreateRotation(quaternion: cc.Quaternion): number[];
    mat4CreateTranslation(vec3: cc.Vec3): number[];
    mat4Multiply(list: number[], list2: number[]): number[];
    mat4MultiplyVec3(list: number[], vec3: cc.Vec3): cc.Vec3;
    obbGetCorners(oBB: cc.OBB): cc.Vec3[];
    obbIntersectsObb(oBB: cc.OBB, oBB2: cc.OBB): boolean;
    quatMultiply(quaternion: cc.Quaternion, quaternion2: cc.Quaternion): cc.Quaternion;
    rayIntersectsObb(ray: cc.Ray, oBB: cc.OBB): boolean;
    /** A game's own helpers. */
    [name: string]: any;
  };
  /** A game's own helpers. */
  [name: string]: any;
};
declare var ccui: {
  Button: ccui.ButtonConstructor;
  CheckBox: ccui.CheckBoxConstructor;
  EditBox: ccui.EditBoxConstructor;
  HBox: ccui.HBoxConstructor;
  Helper: ccui.HelperConstructor;
  ImageView: ccui.ImageViewConstructor;
  Layout: ccui.LayoutConstructor;
  LayoutComponent: ccui.LayoutComponentConstructor;
  LayoutParameter: ccui.LayoutParameterConstructor;
  LinearLayoutParameter: ccui.LinearLayoutParameterConstructor;
  ListView: ccui.ListViewConstructor;
  LoadingBar: ccui.LoadingBarConstructor;
  PageView: ccui.PageViewConstructor;
  RelativeBox: ccui.RelativeBoxConstructor;
  RelativeLayoutParameter: ccui.RelativeLayoutParameterConstructor;
  RichElement: ccui.RichElementConstructor;
  RichElementCustomNode: ccui.RichElementCustomNodeConstructor;
  RichElementImage: ccui.RichElementImageConstructor;
  RichElementText: ccui.RichElementTextConstructor;
  RichText: ccui.RichTextConstructor;
  Scale9Sprite: ccui.Scale9SpriteConstructor;
  ScrollView: ccui.ScrollViewConstructor;
  Slider: ccui.SliderConstructor;
  Text: ccui.TextConstructor;
  TextAtlas: ccui.TextAtlasConstructor;
  TextBMFont: ccui.TextBMFontConstructor;
  TextField: ccui.TextFieldConstructor;
  UICCTextField: ccui.UICCTextFieldConstructor;
  VBox: ccui.VBoxConstructor;
  Widget: ccui.WidgetConstructor;
  /** A game's own helpers. */
  [name: string]: any;
};
declare var console: {
  log(text: string): void;
  log(n: number): void;
  /** A game's own helpers. */
  [name: string]: any;
};
declare var cu: {
  getLocalCountryCode(): string;
  getMacAddress(): string;
  getSteamUserID(): string;
  gotoUrl(text: string): void;
  indicateAchievementProgress(text: string, n: number, n2: number): void;
  resetAllStats(): void;
  setAchievement(text: string): void;
  /** A game's own helpers. */
  [name: string]: any;
};
declare var jsb: {
  loadRemoteImg(text: string, callback: (flag: boolean, texture2D?: cc.Texture2D) => void): void;
  /** A game's own helpers. */
  [name: string]: any;
};
declare var sys: {
  localStorage: {
    getItem(text: string): string;
    removeItem(text: string): void;
    setItem(text: string, text2: string): void;
    /** A game's own helpers. */
    [name: string]: any;
  };
  /** A game's own helpers. */
  [name: string]: any;
};
