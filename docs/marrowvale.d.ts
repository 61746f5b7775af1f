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
  /** cc.Color4F: each channel from 0 to 255, as in every colour a script gives or gets (the engine
   * keeps it from 0 to 1).
   */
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
  /** number[16], a list of exactly 16. */
  type Mat4 = [number, number, number, number, number, number, number, number, number, number,
    number, number, number, number, number, number];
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
  /** A map, as the engine gives one: an array that carries each key as a property of its own, so
   * `map.key` reads one and `Object.keys(map)` lists them, but `JSON.stringify(map)` prints only
   * its elements (the keys named by numbers; `[]` where there are none) and `Object.assign({},
   * map)` makes a plain copy; given back to a function it is a map again, at every depth. Declared
   * as the object of its keys a game reads.
   */
  type ValueMap<T = any> = {[key: string]: T};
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
    clone(): this | null;
    getOriginalTarget(): cc.Node | null;
    getTag(): number;
    getTarget(): cc.Node | null;
    isDone(): boolean;
    release(): void;
    retain(): void;
    reverse(): this | null;
    setOriginalTarget(target: cc.Node): void;
    setTag(tag: number): void;
    setTarget(target: cc.Node): void;
    startWithTarget(target: cc.Node): void;
    step(dt: number): void;
    stop(): void;
    update(time: number): void;
  }
  interface ActionConstructor {
    readonly prototype: Action;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ActionCamera: docs/api.md#ccactioncamera */
  interface ActionCamera extends cc.ActionInterval {
    ctor(): void;
    getCenter(): cc.Vec3;
    getEye(): cc.Vec3;
    getUp(): cc.Vec3;
    setCenter(center: cc.Vec3): void;
    setEye(x: number, y: number, z: number): void;
    setEye(eye: cc.Vec3): void;
    setUp(up: cc.Vec3): void;
  }
  interface ActionCameraConstructor {
    new (): ActionCamera;
    readonly prototype: ActionCamera;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ActionEase: docs/api.md#ccactionease */
  interface ActionEase extends cc.ActionInterval {
    getInnerAction(): cc.ActionInterval | null;
    initWithAction(action: cc.ActionInterval): boolean;
  }
  interface ActionEaseConstructor {
    readonly prototype: ActionEase;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ActionInstant: docs/api.md#ccactioninstant */
  interface ActionInstant extends cc.FiniteTimeAction {
  }
  interface ActionInstantConstructor {
    readonly prototype: ActionInstant;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ActionInterval: docs/api.md#ccactioninterval */
  interface ActionInterval extends cc.FiniteTimeAction {
    _speed(speed: number): cc.ActionInterval | null;
    easing(...easings: object[]): cc.ActionInterval | null;
    getAmplitudeRate(): number;
    getElapsed(): number;
    initWithDuration(duration: number): boolean;
    repeat(times: number): cc.ActionInterval | null;
    repeatForever(): cc.ActionInterval | null;
    setAmplitudeRate(amp: number): void;
  }
  interface ActionIntervalConstructor {
    readonly prototype: ActionInterval;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ActionManager: docs/api.md#ccactionmanager */
  interface ActionManager extends cc.Ref {
    addAction(action: cc.Action, target: cc.Node, paused: boolean): void;
    ctor(): void;
    getActionByTag(tag: number, target: cc.Node): cc.Action | null;
    getNumberOfRunningActionsInTarget(target: cc.Node): number;
    pauseAllRunningActions(): cc.Node[];
    pauseTarget(target: cc.Node): void;
    release(): void;
    removeAction(action: cc.Action): void;
    removeActionByTag(tag: number, target: cc.Node): void;
    removeAllActions(): void;
    removeAllActionsByTag(tag: number, target: cc.Node): void;
    removeAllActionsFromTarget(target: cc.Node): void;
    resumeTarget(target: cc.Node): void;
    resumeTargets(targets: cc.Node[]): void;
    retain(): void;
    update(dt: number): void;
  }
  interface ActionManagerConstructor {
    new (): ActionManager;
    readonly prototype: ActionManager;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ActionTween: docs/api.md#ccactiontween */
  interface ActionTween extends cc.ActionInterval {
    ctor(): void;
    initWithDuration(duration: number, key: string | number, from: number, to: number): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface ActionTweenConstructor {
    readonly prototype: ActionTween;
    create(duration: number, key: string | number, from: number, to: number): cc.ActionTween | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.AmbientLight: docs/api.md#ccambientlight */
  interface AmbientLight extends cc.BaseLight {
  }
  interface AmbientLightConstructor {
    new (): AmbientLight;
    readonly prototype: AmbientLight;
    create(color: cc.Color): cc.AmbientLight | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Animate: docs/api.md#ccanimate */
  interface Animate extends cc.ActionInterval {
    getAnimation(): cc.Animation | null;
    initWithAnimation(animation: cc.Animation): boolean;
    setAnimation(animation: cc.Animation): void;
  }
  interface AnimateConstructor {
    new (): Animate;
    readonly prototype: Animate;
    create(animation: cc.Animation): cc.Animate | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Animation: docs/api.md#ccanimation */
  interface Animation extends cc.Ref {
    addSpriteFrame(frame: cc.SpriteFrame): void;
    addSpriteFrameWithFile(filename: string | number): void;
    addSpriteFrameWithTexture(texture: cc.Texture2D, rect: cc.Rect): void;
    clone(): this | null;
    getDelayPerUnit(): number;
    getDuration(): number;
    getFrames(): cc.AnimationFrame[];
    getLoops(): number;
    getRestoreOriginalFrame(): boolean;
    getTotalDelayUnits(): number;
    init(): boolean;
    initWithAnimationFrames(frames: cc.AnimationFrame[], delayPerUnit: number, loops: number): boolean;
    initWithSpriteFrames(frames: cc.SpriteFrame[], delay?: number, loops?: number): boolean;
    release(): void;
    retain(): void;
    setDelayPerUnit(delayPerUnit: number): void;
    setFrames(frames: cc.AnimationFrame[]): void;
    setLoops(loops: number): void;
    setRestoreOriginalFrame(restoreOriginalFrame: boolean): void;
  }
  interface AnimationConstructor {
    new (): Animation;
    readonly prototype: Animation;
    createWithAnimationFrames(frames: cc.AnimationFrame[], delayPerUnit: number, loops?: number): cc.Animation | null;
    createWithAnimationFrames(): cc.Animation | null;
    createWithSpriteFrames(frames: cc.SpriteFrame[], delay?: number, loops?: number): cc.Animation | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.AnimationCache: docs/api.md#ccanimationcache */
  interface AnimationCache extends cc.Ref {
    addAnimation(animation: cc.Animation, name: string | number): void;
    addAnimations(plist: string | number): void;
    addAnimationsWithDictionary(dictionary: {[key: string]: any}, plist: string | number): void;
    getAnimation(name: string | number): cc.Animation | null;
    init(): boolean;
    removeAnimation(name: string | number): void;
  }
  interface AnimationCacheConstructor {
    new (): AnimationCache;
    readonly prototype: AnimationCache;
    destroyInstance(): void;
    getInstance(): cc.AnimationCache | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.AnimationFrame: docs/api.md#ccanimationframe */
  interface AnimationFrame extends cc.Ref {
    clone(): this | null;
    getDelayUnits(): number;
    getSpriteFrame(): cc.SpriteFrame | null;
    getUserInfo(): cc.ValueMap;
    initWithSpriteFrame(spriteFrame: cc.SpriteFrame, delayUnits: number, userInfo: {[key: string]: any}): boolean;
    setDelayUnits(delayUnits: number): void;
    setSpriteFrame(frame: cc.SpriteFrame): void;
    setUserInfo(userInfo: {[key: string]: any}): void;
  }
  interface AnimationFrameConstructor {
    new (): AnimationFrame;
    readonly prototype: AnimationFrame;
    create(spriteFrame: cc.SpriteFrame, delayUnits: number, userInfo: {[key: string]: any}): cc.AnimationFrame | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Application: docs/api.md#ccapplication */
  interface Application extends cc.Ref {
    getCurrentLanguage(): number;
    getTargetPlatform(): number;
    openURL(url: string | number): boolean;
  }
  interface ApplicationConstructor {
    readonly prototype: Application;
    getInstance(): cc.Application | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.AssetsManager: docs/api.md#ccassetsmanager */
  interface AssetsManager extends cc.Ref {
    checkUpdate(): void;
    downloadFailedAssets(): void;
    getLocalManifest(): cc.Manifest | null;
    getRemoteManifest(): cc.Manifest | null;
    getState(): number;
    getStoragePath(): string;
    release(): void;
    retain(): void;
    update(): void;
  }
  interface AssetsManagerConstructor {
    new (manifestUrl: string | number, storagePath: string | number): AssetsManager;
    readonly prototype: AssetsManager;
    create(manifestUrl: string | number, storagePath: string | number): cc.AssetsManager | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.AsyncTaskPool: docs/api.md#ccasynctaskpool */
  interface AsyncTaskPool extends cc.Ref {
    /** cc.AsyncTaskPool, stopTasks(type): 0 input and output, 1 network, 2 other.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    stopTasks(type: number): void;
  }
  interface AsyncTaskPoolConstructor {
    readonly prototype: AsyncTaskPool;
    destoryInstance(): void;
    getInstance(): cc.AsyncTaskPool | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.AtlasNode: docs/api.md#ccatlasnode */
  interface AtlasNode extends cc.Node {
    getBlendFunc(): cc.BlendFunc;
    getQuadsToDraw(): number;
    getTexture(): cc.Texture2D | null;
    getTextureAtlas(): null;
    initWithTexture(texture: cc.Texture2D, tileWidth: number, tileHeight: number, itemsToRender: number): boolean;
    initWithTileFile(tile: string | number, tileWidth: number, tileHeight: number, itemsToRender: number): boolean;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setQuadsToDraw(quadsToDraw: number): void;
    setTexture(texture: cc.Texture2D): void;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    setTextureAtlas(this: never, ...args: any[]): any;
    updateAtlasValues(): void;
  }
  interface AtlasNodeConstructor {
    new (): AtlasNode;
    readonly prototype: AtlasNode;
    create(tile: string | number, tileWidth: number, tileHeight: number, itemsToRender: number): cc.AtlasNode | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.AudioEngine: docs/api.md#ccaudioengine */
  interface AudioEngine extends cc.Ref {
    getEffectsVolume(): number;
    getMusicVolume(): number;
    isMusicPlaying(): boolean;
    pauseAllEffects(): void;
    pauseEffect(soundId: number): void;
    pauseMusic(): void;
    playEffect(filePath: string | number, loop?: boolean, pitch?: number, pan?: number, gain?: number): number;
    playMusic(filePath: string | number, loop?: boolean): void;
    preloadEffect(filePath: string | number): void;
    preloadMusic(filePath: string | number): void;
    resumeAllEffects(): void;
    resumeEffect(soundId: number): void;
    resumeMusic(): void;
    rewindMusic(): void;
    setEffectsVolume(volume: number): void;
    setMusicVolume(volume: number): void;
    stopAllEffects(): void;
    stopEffect(soundId: number): void;
    stopMusic(releaseData?: boolean): void;
    unloadEffect(filePath: string | number): void;
    willPlayMusic(): boolean;
  }
  interface AudioEngineConstructor {
    readonly prototype: AudioEngine;
    end(): void;
    getInstance(): cc.AudioEngine | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.BaseLight: docs/api.md#ccbaselight */
  interface BaseLight extends cc.Node {
    getIntensity(): number;
    getLightFlag(): number;
    getLightType(): number;
    isEnabled(): boolean;
    setEnabled(enabled: boolean): void;
    setIntensity(intensity: number): void;
    setLightFlag(flag: number): void;
  }
  interface BaseLightConstructor {
    readonly prototype: BaseLight;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.BezierBy: docs/api.md#ccbezierby */
  interface BezierBy extends cc.ActionInterval {
    initWithDuration(duration: number, points: [cc.Point, cc.Point, cc.Point]): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface BezierByConstructor {
    new (): BezierBy;
    readonly prototype: BezierBy;
    create(duration: number, points: [cc.Point, cc.Point, cc.Point]): cc.BezierBy | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.BezierTo: docs/api.md#ccbezierto */
  interface BezierTo extends cc.BezierBy {
    initWithDuration(duration: number, points: [cc.Point, cc.Point, cc.Point]): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface BezierToConstructor {
    new (): BezierTo;
    readonly prototype: BezierTo;
    create(duration: number, points: [cc.Point, cc.Point, cc.Point]): cc.BezierTo | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Blink: docs/api.md#ccblink */
  interface Blink extends cc.ActionInterval {
    initWithDuration(duration: number, blinks: number): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface BlinkConstructor {
    new (): Blink;
    readonly prototype: Blink;
    create(duration: number, blinks: number): cc.Blink | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.CallFunc: docs/api.md#cccallfunc */
  interface CallFunc extends cc._CallFunc {
    initWithFunction(callback: (target: cc.Node, data?: any) => void, target?: object, data?: any): void;
  }
  interface CallFuncConstructor {
    new (): CallFunc;
    readonly prototype: CallFunc;
    create(callback: (target: cc.Node, data?: any) => void, target?: object, data?: any): cc.CallFunc | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Camera: docs/api.md#cccamera */
  interface Camera extends cc.Node {
    getCameraFlag(): number;
    getDepth(): number;
    getDepthInView(transform: cc.Mat4): number;
    getProjectionMatrix(): cc.Mat4;
    getType(): number;
    getViewMatrix(): cc.Mat4;
    getViewProjectionMatrix(): cc.Mat4;
    initDefault(): boolean;
    initOrthographic(zoomX: number, zoomY: number, nearPlane: number, farPlane: number): boolean;
    initPerspective(fieldOfView: number, aspectRatio: number, nearPlane: number, farPlane: number): boolean;
    isVisibleInFrustum(aabb: cc.AABB): boolean;
    lookAt(target: cc.Vec3, up?: cc.Vec3): void;
    project(source: cc.Vec3): cc.Point;
    setAdditionalProjection(additional: cc.Mat4): void;
    setCameraFlag(flag: number): void;
    setDepth(depth: number): void;
    setScene(scene: cc.Scene): void;
    unproject(viewport: cc.Size, src: cc.Vec3): cc.Vec3;
    unproject(src: cc.Vec3): cc.Vec3;
  }
  interface CameraConstructor {
    new (): Camera;
    readonly prototype: Camera;
    create(): cc.Camera | null;
    createOrthographic(zoomX: number, zoomY: number, nearPlane: number, farPlane: number): cc.Camera | null;
    createPerspective(fieldOfView: number, aspectRatio: number, nearPlane: number, farPlane: number): cc.Camera | null;
    getDefaultCamera(): cc.Camera | null;
    getVisitingCamera(): cc.Camera | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.CardinalSplineBy: docs/api.md#cccardinalsplineby */
  interface CardinalSplineBy extends cc.CardinalSplineTo {
  }
  interface CardinalSplineByConstructor {
    new (): CardinalSplineBy;
    readonly prototype: CardinalSplineBy;
    create(duration: number, points: cc.Point[], tension: number): cc.CardinalSplineBy | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.CardinalSplineTo: docs/api.md#cccardinalsplineto */
  interface CardinalSplineTo extends cc.ActionInterval {
    getPoints(): null;
    initWithDuration(duration: number, points: cc.Point[], tension: number): boolean;
    initWithDuration(duration: number): boolean;
    updatePosition(newPosition: cc.Point): void;
  }
  interface CardinalSplineToConstructor {
    new (): CardinalSplineTo;
    readonly prototype: CardinalSplineTo;
    create(duration: number, points: cc.Point[], tension: number): cc.CardinalSplineTo | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.CatmullRomBy: docs/api.md#cccatmullromby */
  interface CatmullRomBy extends cc.CardinalSplineBy {
    initWithDuration(duration: number, points: cc.Point[]): boolean;
    initWithDuration(duration: number, points: cc.Point[], tension: number): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface CatmullRomByConstructor {
    readonly prototype: CatmullRomBy;
    create(duration: number, points: cc.Point[]): cc.CatmullRomBy | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.CatmullRomTo: docs/api.md#cccatmullromto */
  interface CatmullRomTo extends cc.CardinalSplineTo {
    initWithDuration(duration: number, points: cc.Point[]): boolean;
    initWithDuration(duration: number, points: cc.Point[], tension: number): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface CatmullRomToConstructor {
    readonly prototype: CatmullRomTo;
    create(duration: number, points: cc.Point[]): cc.CatmullRomTo | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ClippingNode: docs/api.md#ccclippingnode */
  interface ClippingNode extends cc.Node {
    getAlphaThreshold(): number;
    getStencil(): cc.Node | null;
    hasContent(): boolean;
    init(stencil?: cc.Node): boolean;
    init(): boolean;
    isInverted(): boolean;
    setAlphaThreshold(threshold: number): void;
    setInverted(inverted: boolean): void;
    setStencil(stencil: cc.Node): void;
  }
  interface ClippingNodeConstructor {
    new (): ClippingNode;
    readonly prototype: ClippingNode;
    create(stencil: cc.Node): cc.ClippingNode | null;
    create(): cc.ClippingNode | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Component: docs/api.md#cccomponent */
  interface Component extends cc.Ref {
    ctor(): void;
    getName(): string;
    getOwner(): cc.Node | null;
    init(): boolean;
    isEnabled(): boolean;
    onEnter(): void;
    onExit(): void;
    setEnabled(enabled: boolean): void;
    setName(name: string | number): void;
    setOwner(owner: cc.Node): void;
    update(dt: number): void;
  }
  interface ComponentConstructor {
    new (): Component;
    readonly prototype: Component;
    create(): cc.Component | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ComponentContainer: docs/api.md#cccomponentcontainer */
  interface ComponentContainer extends cc.Ref {
    add(component: cc.Component): boolean;
    getComponent(name: string | number): cc.Component | null;
    isEmpty(): boolean;
    remove(component: cc.Component): boolean;
    remove(name: string | number): boolean;
    removeAll(): void;
    visit(dt: number): void;
  }
  interface ComponentContainerConstructor {
    readonly prototype: ComponentContainer;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Configuration: docs/api.md#ccconfiguration */
  interface Configuration extends cc.Ref {
    checkForGLExtension(searchName: string | number): boolean;
    dumpInfo(): string;
    gatherGPUInfo(): void;
    getAnimate3DQuality(): number;
    getMaxModelviewStackDepth(): number;
    getMaxSupportDirLightInShader(): number;
    getMaxSupportPointLightInShader(): number;
    getMaxSupportSpotLightInShader(): number;
    getMaxTextureSize(): number;
    getMaxTextureUnits(): number;
    getValue(key: string | number, defaultValue?: any): any;
    init(): boolean;
    loadConfigFile(filename: string | number): void;
    setValue(key: string | number, value: any): void;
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
    getInstance(): cc.Configuration | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Control: docs/api.md#cccontrol */
  interface Control extends cc.Layer {
    addTargetWithActionForControlEvents(target: object, action: (sender: cc.Control, controlEvent: number) => void, controlEvents: number): void;
    getState(): number;
    getTouchLocation(touch: cc.Touch): cc.Point;
    hasVisibleParents(): boolean;
    isEnabled(): boolean;
    isHighlighted(): boolean;
    isSelected(): boolean;
    isTouchInside(touch: cc.Touch): boolean;
    needsLayout(): void;
    removeTargetWithActionForControlEvents(target: object, action: (sender: cc.Control, controlEvent: number) => void, controlEvents: number): void;
    sendActionsForControlEvents(controlEvents: number): void;
    setEnabled(enabled: boolean): void;
    setHighlighted(highlighted: boolean): void;
    setSelected(selected: boolean): void;
  }
  interface ControlConstructor {
    new (): Control;
    readonly prototype: Control;
    create(): cc.Control | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ControlButton: docs/api.md#cccontrolbutton */
  interface ControlButton extends cc.Control {
    ctor(): void;
    doesAdjustBackgroundImage(): boolean;
    getBackgroundSprite(): ccui.Scale9Sprite | null;
    /** cc.ControlButton's functions that end in ForState, their state: 1 normal, 2 highlighted, 4
     * disabled, 8 selected. (docs/scripting.md#9-the-numbers-natives-take)
     */
    getBackgroundSpriteForState(state: number): ccui.Scale9Sprite | null;
    getCurrentTitle(): string;
    getCurrentTitleColor(): cc.Color;
    getHorizontalOrigin(): number;
    getLabelAnchorPoint(): cc.Point;
    getPreferredSize(): cc.Size;
    getScaleRatio(): number;
    /** cc.ControlButton's functions that end in ForState, their state: 1 normal, 2 highlighted, 4
     * disabled, 8 selected. (docs/scripting.md#9-the-numbers-natives-take)
     */
    getTitleBMFontForState(state: number): string;
    /** cc.ControlButton's functions that end in ForState, their state: 1 normal, 2 highlighted, 4
     * disabled, 8 selected. (docs/scripting.md#9-the-numbers-natives-take)
     */
    getTitleColorForState(state: number): cc.Color;
    /** cc.ControlButton's functions that end in ForState, their state: 1 normal, 2 highlighted, 4
     * disabled, 8 selected. (docs/scripting.md#9-the-numbers-natives-take)
     */
    getTitleForState(state: number): string;
    getTitleLabel(): cc.Node | null;
    /** cc.ControlButton's functions that end in ForState, their state: 1 normal, 2 highlighted, 4
     * disabled, 8 selected. (docs/scripting.md#9-the-numbers-natives-take)
     */
    getTitleLabelForState(state: number): cc.Node | null;
    /** cc.ControlButton's functions that end in ForState, their state: 1 normal, 2 highlighted, 4
     * disabled, 8 selected. (docs/scripting.md#9-the-numbers-natives-take)
     */
    getTitleTTFForState(state: number): string;
    /** cc.ControlButton's functions that end in ForState, their state: 1 normal, 2 highlighted, 4
     * disabled, 8 selected. (docs/scripting.md#9-the-numbers-natives-take)
     */
    getTitleTTFSizeForState(state: number): number;
    getVerticalMargin(): number;
    getZoomOnTouchDown(): boolean;
    initWithBackgroundSprite(sprite: ccui.Scale9Sprite): boolean;
    initWithLabelAndBackgroundSprite(label: cc.Node, backgroundSprite: ccui.Scale9Sprite): boolean;
    initWithTitleAndFontNameAndFontSize(title: string | number, fontName: string | number, fontSize: number): boolean;
    isPushed(): boolean;
    setAdjustBackgroundImage(adjust: boolean): void;
    setBackgroundSprite(sprite: ccui.Scale9Sprite): void;
    /** cc.ControlButton's functions that end in ForState, their state: 1 normal, 2 highlighted, 4
     * disabled, 8 selected. (docs/scripting.md#9-the-numbers-natives-take)
     */
    setBackgroundSpriteForState(sprite: ccui.Scale9Sprite, state: number): void;
    /** cc.ControlButton's functions that end in ForState, their state: 1 normal, 2 highlighted, 4
     * disabled, 8 selected. (docs/scripting.md#9-the-numbers-natives-take)
     */
    setBackgroundSpriteFrameForState(spriteFrame: cc.SpriteFrame, state: number): void;
    setLabelAnchorPoint(point: cc.Point): void;
    setMargins(marginH: number, marginV: number): void;
    setPreferredSize(size: cc.Size): void;
    setScaleRatio(ratio: number): void;
    /** cc.ControlButton's functions that end in ForState, their state: 1 normal, 2 highlighted, 4
     * disabled, 8 selected. (docs/scripting.md#9-the-numbers-natives-take)
     */
    setTitleBMFontForState(fntFile: string | number, state: number): void;
    /** cc.ControlButton's functions that end in ForState, their state: 1 normal, 2 highlighted, 4
     * disabled, 8 selected. (docs/scripting.md#9-the-numbers-natives-take)
     */
    setTitleColorForState(color: cc.Color, state: number): void;
    /** cc.ControlButton's functions that end in ForState, their state: 1 normal, 2 highlighted, 4
     * disabled, 8 selected. (docs/scripting.md#9-the-numbers-natives-take)
     */
    setTitleForState(title: string | number, state: number): void;
    setTitleLabel(label: cc.Node): void;
    /** cc.ControlButton's functions that end in ForState, their state: 1 normal, 2 highlighted, 4
     * disabled, 8 selected. (docs/scripting.md#9-the-numbers-natives-take)
     */
    setTitleLabelForState(label: cc.Node, state: number): void;
    /** cc.ControlButton's functions that end in ForState, their state: 1 normal, 2 highlighted, 4
     * disabled, 8 selected. (docs/scripting.md#9-the-numbers-natives-take)
     */
    setTitleTTFForState(fontName: string | number, state: number): void;
    /** cc.ControlButton's functions that end in ForState, their state: 1 normal, 2 highlighted, 4
     * disabled, 8 selected. (docs/scripting.md#9-the-numbers-natives-take)
     */
    setTitleTTFSizeForState(size: number, state: number): void;
    setZoomOnTouchDown(zoom: boolean): void;
  }
  interface ControlButtonConstructor {
    new (): ControlButton;
    readonly prototype: ControlButton;
    create(sprite: ccui.Scale9Sprite): cc.ControlButton | null;
    create(): cc.ControlButton | null;
    create(label: cc.Node, backgroundSprite: ccui.Scale9Sprite): cc.ControlButton | null;
    create(title: string | number, fontName: string | number, fontSize: number): cc.ControlButton | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ControlColourPicker: docs/api.md#cccontrolcolourpicker */
  interface ControlColourPicker extends cc.Control {
    colourSliderValueChanged(sender: cc.Ref, controlEvent: number): void;
    ctor(): void;
    getBackground(): cc.Sprite | null;
    getHuePicker(): cc.ControlHuePicker | null;
    getcolourPicker(): cc.ControlSaturationBrightnessPicker | null;
    hueSliderValueChanged(sender: cc.Ref, controlEvent: number): void;
    setBackground(sprite: cc.Sprite): void;
    setHuePicker(picker: cc.ControlHuePicker): void;
    setcolourPicker(picker: cc.ControlSaturationBrightnessPicker): void;
  }
  interface ControlColourPickerConstructor {
    new (): ControlColourPicker;
    readonly prototype: ControlColourPicker;
    create(): cc.ControlColourPicker | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ControlHuePicker: docs/api.md#cccontrolhuepicker */
  interface ControlHuePicker extends cc.Control {
    getBackground(): cc.Sprite | null;
    getHue(): number;
    getHuePercentage(): number;
    getSlider(): cc.Sprite | null;
    getStartPos(): cc.Point;
    initWithTargetAndPos(target: cc.Node, pos: cc.Point): boolean;
    setBackground(sprite: cc.Sprite): void;
    setHue(hue: number): void;
    setHuePercentage(percentage: number): void;
    setSlider(sprite: cc.Sprite): void;
  }
  interface ControlHuePickerConstructor {
    new (): ControlHuePicker;
    readonly prototype: ControlHuePicker;
    create(target: cc.Node, pos: cc.Point): cc.ControlHuePicker | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ControlPotentiometer: docs/api.md#cccontrolpotentiometer */
  interface ControlPotentiometer extends cc.Control {
    angleInDegreesBetweenLineFromPoint_toPoint_toLineFromPoint_toPoint(beginLineA: cc.Point, endLineA: cc.Point, beginLineB: cc.Point, endLineB: cc.Point): number;
    ctor(): void;
    distanceBetweenPointAndPoint(point1: cc.Point, point2: cc.Point): number;
    getMaximumValue(): number;
    getMinimumValue(): number;
    getPreviousLocation(): cc.Point;
    getProgressTimer(): cc.ProgressTimer | null;
    getThumbSprite(): cc.Sprite | null;
    getValue(): number;
    initWithTrackSprite_ProgressTimer_ThumbSprite(trackSprite: cc.Sprite, progressTimer: cc.ProgressTimer, thumbSprite: cc.Sprite): boolean;
    potentiometerBegan(location: cc.Point): void;
    potentiometerEnded(location: cc.Point): void;
    potentiometerMoved(location: cc.Point): void;
    setMaximumValue(maximumValue: number): void;
    setMinimumValue(minimumValue: number): void;
    setPreviousLocation(location: cc.Point): void;
    setProgressTimer(timer: cc.ProgressTimer): void;
    setThumbSprite(sprite: cc.Sprite): void;
    setValue(value: number): void;
  }
  interface ControlPotentiometerConstructor {
    new (): ControlPotentiometer;
    readonly prototype: ControlPotentiometer;
    create(backgroundFile: string | number, progressFile: string | number, thumbFile: string | number): cc.ControlPotentiometer | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ControlSaturationBrightnessPicker: docs/api.md#cccontrolsaturationbrightnesspicker */
  interface ControlSaturationBrightnessPicker extends cc.Control {
    getBackground(): cc.Sprite | null;
    getBrightness(): number;
    getOverlay(): cc.Sprite | null;
    getSaturation(): number;
    getShadow(): cc.Sprite | null;
    getSlider(): cc.Sprite | null;
    getStartPos(): cc.Point;
    initWithTargetAndPos(target: cc.Node, pos: cc.Point): boolean;
  }
  interface ControlSaturationBrightnessPickerConstructor {
    new (): ControlSaturationBrightnessPicker;
    readonly prototype: ControlSaturationBrightnessPicker;
    create(target: cc.Node, pos: cc.Point): cc.ControlSaturationBrightnessPicker | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ControlSlider: docs/api.md#cccontrolslider */
  interface ControlSlider extends cc.Control {
    ctor(): void;
    getBackgroundSprite(): cc.Sprite | null;
    getMaximumAllowedValue(): number;
    getMaximumValue(): number;
    getMinimumAllowedValue(): number;
    getMinimumValue(): number;
    getProgressSprite(): cc.Sprite | null;
    getSelectedThumbSprite(): cc.Sprite | null;
    getThumbSprite(): cc.Sprite | null;
    getValue(): number;
    initWithSprites(backgroundSprite: cc.Sprite, progressSprite: cc.Sprite, thumbSprite: cc.Sprite, selectedThumbSprite: cc.Sprite): boolean;
    initWithSprites(backgroundSprite: cc.Sprite, progressSprite: cc.Sprite, thumbSprite: cc.Sprite): boolean;
    locationFromTouch(touch: cc.Touch): cc.Point;
    setBackgroundSprite(sprite: cc.Sprite): void;
    setMaximumAllowedValue(value: number): void;
    setMaximumValue(value: number): void;
    setMinimumAllowedValue(value: number): void;
    setMinimumValue(value: number): void;
    setProgressSprite(sprite: cc.Sprite): void;
    setSelectedThumbSprite(sprite: cc.Sprite): void;
    setThumbSprite(sprite: cc.Sprite): void;
    setValue(value: number): void;
  }
  interface ControlSliderConstructor {
    new (): ControlSlider;
    readonly prototype: ControlSlider;
    create(backgroundSprite: cc.Sprite, progressSprite: cc.Sprite, thumbSprite: cc.Sprite): cc.ControlSlider | null;
    create(bgFile: string | number, progressFile: string | number, thumbFile: string | number): cc.ControlSlider | null;
    create(bgFile: string | number, progressFile: string | number, thumbFile: string | number, selectedThumbFile: string | number): cc.ControlSlider | null;
    create(backgroundSprite: cc.Sprite, progressSprite: cc.Sprite, thumbSprite: cc.Sprite, selectedThumbSprite: cc.Sprite): cc.ControlSlider | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ControlStepper: docs/api.md#cccontrolstepper */
  interface ControlStepper extends cc.Control {
    ctor(): void;
    getMinusLabel(): cc.Label | null;
    getMinusSprite(): cc.Sprite | null;
    getPlusLabel(): cc.Label | null;
    getPlusSprite(): cc.Sprite | null;
    getValue(): number;
    initWithMinusSpriteAndPlusSprite(minusSprite: cc.Sprite, plusSprite: cc.Sprite): boolean;
    isContinuous(): boolean;
    setMaximumValue(maximumValue: number): void;
    setMinimumValue(minimumValue: number): void;
    setMinusLabel(label: cc.Label): void;
    setMinusSprite(sprite: cc.Sprite): void;
    setPlusLabel(label: cc.Label): void;
    setPlusSprite(sprite: cc.Sprite): void;
    setStepValue(stepValue: number): void;
    setValue(value: number): void;
    setValueWithSendingEvent(value: number, send: boolean): void;
    setWraps(wraps: boolean): void;
    startAutorepeat(): void;
    stopAutorepeat(): void;
    updateLayoutUsingTouchLocation(location: cc.Point): void;
  }
  interface ControlStepperConstructor {
    new (): ControlStepper;
    readonly prototype: ControlStepper;
    create(minusSprite: cc.Sprite, plusSprite: cc.Sprite): cc.ControlStepper | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ControlSwitch: docs/api.md#cccontrolswitch */
  interface ControlSwitch extends cc.Control {
    ctor(): void;
    hasMoved(): boolean;
    initWithMaskSprite(maskSprite: cc.Sprite, onSprite: cc.Sprite, offSprite: cc.Sprite, thumbSprite: cc.Sprite, onLabel: cc.Label, offLabel: cc.Label): boolean;
    initWithMaskSprite(maskSprite: cc.Sprite, onSprite: cc.Sprite, offSprite: cc.Sprite, thumbSprite: cc.Sprite): boolean;
    isOn(): boolean;
    locationFromTouch(touch: cc.Touch): cc.Point;
    setOn(isOn: boolean): void;
    setOn(isOn: boolean, animated: boolean): void;
  }
  interface ControlSwitchConstructor {
    new (): ControlSwitch;
    readonly prototype: ControlSwitch;
    create(maskSprite: cc.Sprite, onSprite: cc.Sprite, offSprite: cc.Sprite, thumbSprite: cc.Sprite): cc.ControlSwitch | null;
    create(maskSprite: cc.Sprite, onSprite: cc.Sprite, offSprite: cc.Sprite, thumbSprite: cc.Sprite, onLabel: cc.Label, offLabel: cc.Label): cc.ControlSwitch | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.DelayTime: docs/api.md#ccdelaytime */
  interface DelayTime extends cc.ActionInterval {
  }
  interface DelayTimeConstructor {
    new (): DelayTime;
    readonly prototype: DelayTime;
    create(d: number): cc.DelayTime | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Device: docs/api.md#ccdevice */
  interface Device extends cc.Ref {
  }
  interface DeviceConstructor {
    readonly prototype: Device;
    getDPI(): number;
    setAccelerometerEnabled(isEnabled: boolean): void;
    setAccelerometerInterval(interval: number): void;
    setKeepScreenOn(keepScreenOn: boolean): void;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.DirectionLight: docs/api.md#ccdirectionlight */
  interface DirectionLight extends cc.BaseLight {
    getDirection(): cc.Vec3;
    getDirectionInWorld(): cc.Vec3;
    setDirection(direction: cc.Vec3): void;
  }
  interface DirectionLightConstructor {
    new (): DirectionLight;
    readonly prototype: DirectionLight;
    create(direction: cc.Vec3, color: cc.Color): cc.DirectionLight | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Director: docs/api.md#ccdirector */
  interface Director extends cc.Ref {
    convertToGL(uiPoint: cc.Point): cc.Point;
    convertToUI(glPoint: cc.Point): cc.Point;
    drawScene(): void;
    end(): void;
    getActionManager(): cc.ActionManager | null;
    getAnimationInterval(): number;
    getContentScaleFactor(): number;
    getDeltaTime(): number;
    getEventDispatcher(): cc.EventDispatcher | null;
    getFrameRate(): number;
    /** cc.Director's matrix stacks (pushMatrix, getMatrix and the rest), their type: 0 model-view,
     * 1 projection, 2 texture. (docs/scripting.md#9-the-numbers-natives-take)
     */
    getMatrix(type: number): cc.Mat4;
    getNotificationNode(): cc.Node | null;
    getOpenGLView(): cc.GLView | null;
    getRunningScene(): cc.Scene | null;
    getScheduler(): cc.Scheduler | null;
    getSecondsPerFrame(): number;
    getTextureCache(): cc.TextureCache | null;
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
    /** cc.Director's matrix stacks (pushMatrix, getMatrix and the rest), their type: 0 model-view,
     * 1 projection, 2 texture. (docs/scripting.md#9-the-numbers-natives-take)
     */
    loadIdentityMatrix(type: number): void;
    /** cc.Director's matrix stacks (pushMatrix, getMatrix and the rest), their type: 0 model-view,
     * 1 projection, 2 texture. (docs/scripting.md#9-the-numbers-natives-take)
     */
    loadMatrix(type: number, mat: cc.Mat4): void;
    mainLoop(): void;
    /** cc.Director's matrix stacks (pushMatrix, getMatrix and the rest), their type: 0 model-view,
     * 1 projection, 2 texture. (docs/scripting.md#9-the-numbers-natives-take)
     */
    multiplyMatrix(type: number, mat: cc.Mat4): void;
    pause(): void;
    /** cc.Director's matrix stacks (pushMatrix, getMatrix and the rest), their type: 0 model-view,
     * 1 projection, 2 texture. (docs/scripting.md#9-the-numbers-natives-take)
     */
    popMatrix(type: number): void;
    popScene(): void;
    popToRootScene(): void;
    popToSceneStackLevel(level: number): void;
    purgeCachedData(): void;
    /** cc.Director's matrix stacks (pushMatrix, getMatrix and the rest), their type: 0 model-view,
     * 1 projection, 2 texture. (docs/scripting.md#9-the-numbers-natives-take)
     */
    pushMatrix(type: number): void;
    pushScene(scene: cc.Scene): void;
    replaceScene(scene: cc.Scene): void;
    resetMatrixStack(): void;
    restart(): void;
    resume(): void;
    runWithScene(scene: cc.Scene): void;
    setActionManager(actionManager: cc.ActionManager): void;
    setAlphaBlending(on: boolean): void;
    setAnimationInterval(interval: number): void;
    setClearColor(clearColor: cc.Color4F): void;
    setContentScaleFactor(scaleFactor: number): void;
    setDefaultValues(): void;
    setDepthTest(on: boolean): void;
    setDisplayStats(displayStats: boolean): void;
    setEventDispatcher(dispatcher: cc.EventDispatcher): void;
    setGLDefaultValues(): void;
    setNextDeltaTimeZero(zero: boolean): void;
    setNotificationNode(node: cc.Node): void;
    setOpenGLView(view: cc.GLView): void;
    setProjection(projection: number): void;
    setScheduler(scheduler: cc.Scheduler): void;
    setViewport(): void;
    startAnimation(): void;
    stopAnimation(): void;
  }
  interface DirectorConstructor {
    readonly prototype: Director;
    getInstance(): cc.Director | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.DrawNode: docs/api.md#ccdrawnode */
  interface DrawNode extends cc.Node {
    clear(): void;
    ctor(): void;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    drawCardinalSpline(this: never, ...args: any[]): any;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    drawCatmullRom(this: never, ...args: any[]): any;
    drawCircle(center: cc.Point, radius: number, angle: number, segments: number, drawLineToCenter: boolean, color: cc.Color4F): void;
    drawCircle(center: cc.Point, radius: number, angle: number, segments: number, drawLineToCenter: boolean, scaleX: number, scaleY: number, color: cc.Color4F): void;
    drawCubicBezier(origin: cc.Point, control1: cc.Point, control2: cc.Point, destination: cc.Point, segments: number, color: cc.Color4F): void;
    drawDot(pos: cc.Point, radius: number, color: cc.Color4F): void;
    drawLine(origin: cc.Point, destination: cc.Point, color: cc.Color4F): void;
    drawPoint(point: cc.Point, pointSize: number, color: cc.Color4F): void;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    drawPoints(this: never, ...args: any[]): any;
    drawPoly(vertices: cc.Point[], fillColor: cc.Color4F, borderWidth: number, borderColor: cc.Color4F): void;
    drawQuadBezier(origin: cc.Point, control: cc.Point, destination: cc.Point, segments: number, color: cc.Color4F): void;
    drawRect(p1: cc.Point, p2: cc.Point, p3: cc.Point, p4: cc.Point, color: cc.Color4F): void;
    drawRect(origin: cc.Point, destination: cc.Point, color: cc.Color4F): void;
    drawSegment(from: cc.Point, to: cc.Point, radius: number, color: cc.Color4F): void;
    drawSolidCircle(center: cc.Point, radius: number, angle: number, segments: number, color: cc.Color4F): void;
    drawSolidCircle(center: cc.Point, radius: number, angle: number, segments: number, scaleX: number, scaleY: number, color: cc.Color4F): void;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    drawSolidPoly(this: never, ...args: any[]): any;
    drawSolidRect(origin: cc.Point, destination: cc.Point, color: cc.Color4F): void;
    drawTriangle(p1: cc.Point, p2: cc.Point, p3: cc.Point, color: cc.Color4F): void;
    getBlendFunc(): cc.BlendFunc;
    onDraw(transform: cc.Mat4, flags: number): void;
    onDrawGLLine(transform: cc.Mat4, flags: number): void;
    onDrawGLPoint(transform: cc.Mat4, flags: number): void;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
  }
  interface DrawNodeConstructor {
    new (): DrawNode;
    readonly prototype: DrawNode;
    create(): cc.DrawNode | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseBackIn: docs/api.md#cceasebackin */
  interface EaseBackIn extends cc.ActionEase {
  }
  interface EaseBackInConstructor {
    new (): EaseBackIn;
    readonly prototype: EaseBackIn;
    create(action: cc.ActionInterval): cc.EaseBackIn | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseBackInOut: docs/api.md#cceasebackinout */
  interface EaseBackInOut extends cc.ActionEase {
  }
  interface EaseBackInOutConstructor {
    new (): EaseBackInOut;
    readonly prototype: EaseBackInOut;
    create(action: cc.ActionInterval): cc.EaseBackInOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseBackOut: docs/api.md#cceasebackout */
  interface EaseBackOut extends cc.ActionEase {
  }
  interface EaseBackOutConstructor {
    new (): EaseBackOut;
    readonly prototype: EaseBackOut;
    create(action: cc.ActionInterval): cc.EaseBackOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseBezierAction: docs/api.md#cceasebezieraction */
  interface EaseBezierAction extends cc.ActionEase {
    ctor(): void;
    setBezierParamer(p0: number, p1: number, p2: number, p3: number): void;
  }
  interface EaseBezierActionConstructor {
    new (): EaseBezierAction;
    readonly prototype: EaseBezierAction;
    create(action: cc.ActionInterval): cc.EaseBezierAction | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseBounce: docs/api.md#cceasebounce */
  interface EaseBounce extends cc.ActionEase {
  }
  interface EaseBounceConstructor {
    readonly prototype: EaseBounce;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseBounceIn: docs/api.md#cceasebouncein */
  interface EaseBounceIn extends cc.EaseBounce {
  }
  interface EaseBounceInConstructor {
    new (): EaseBounceIn;
    readonly prototype: EaseBounceIn;
    create(action: cc.ActionInterval): cc.EaseBounceIn | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseBounceInOut: docs/api.md#cceasebounceinout */
  interface EaseBounceInOut extends cc.EaseBounce {
  }
  interface EaseBounceInOutConstructor {
    new (): EaseBounceInOut;
    readonly prototype: EaseBounceInOut;
    create(action: cc.ActionInterval): cc.EaseBounceInOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseBounceOut: docs/api.md#cceasebounceout */
  interface EaseBounceOut extends cc.EaseBounce {
  }
  interface EaseBounceOutConstructor {
    new (): EaseBounceOut;
    readonly prototype: EaseBounceOut;
    create(action: cc.ActionInterval): cc.EaseBounceOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseCircleActionIn: docs/api.md#cceasecircleactionin */
  interface EaseCircleActionIn extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseCircleActionInConstructor {
    new (): EaseCircleActionIn;
    readonly prototype: EaseCircleActionIn;
    create(action: cc.ActionInterval): cc.EaseCircleActionIn | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseCircleActionInOut: docs/api.md#cceasecircleactioninout */
  interface EaseCircleActionInOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseCircleActionInOutConstructor {
    new (): EaseCircleActionInOut;
    readonly prototype: EaseCircleActionInOut;
    create(action: cc.ActionInterval): cc.EaseCircleActionInOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseCircleActionOut: docs/api.md#cceasecircleactionout */
  interface EaseCircleActionOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseCircleActionOutConstructor {
    new (): EaseCircleActionOut;
    readonly prototype: EaseCircleActionOut;
    create(action: cc.ActionInterval): cc.EaseCircleActionOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseCubicActionIn: docs/api.md#cceasecubicactionin */
  interface EaseCubicActionIn extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseCubicActionInConstructor {
    new (): EaseCubicActionIn;
    readonly prototype: EaseCubicActionIn;
    create(action: cc.ActionInterval): cc.EaseCubicActionIn | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseCubicActionInOut: docs/api.md#cceasecubicactioninout */
  interface EaseCubicActionInOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseCubicActionInOutConstructor {
    new (): EaseCubicActionInOut;
    readonly prototype: EaseCubicActionInOut;
    create(action: cc.ActionInterval): cc.EaseCubicActionInOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseCubicActionOut: docs/api.md#cceasecubicactionout */
  interface EaseCubicActionOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseCubicActionOutConstructor {
    new (): EaseCubicActionOut;
    readonly prototype: EaseCubicActionOut;
    create(action: cc.ActionInterval): cc.EaseCubicActionOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseElastic: docs/api.md#cceaseelastic */
  interface EaseElastic extends cc.ActionEase {
    getPeriod(): number;
    initWithAction(action: cc.ActionInterval, period?: number): boolean;
    initWithAction(action: cc.ActionInterval): boolean;
    setPeriod(period: number): void;
  }
  interface EaseElasticConstructor {
    readonly prototype: EaseElastic;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseElasticIn: docs/api.md#cceaseelasticin */
  interface EaseElasticIn extends cc.EaseElastic {
  }
  interface EaseElasticInConstructor {
    new (): EaseElasticIn;
    readonly prototype: EaseElasticIn;
    create(action: cc.ActionInterval): cc.EaseElasticIn | null;
    create(action: cc.ActionInterval, period: number): cc.EaseElasticIn | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseElasticInOut: docs/api.md#cceaseelasticinout */
  interface EaseElasticInOut extends cc.EaseElastic {
  }
  interface EaseElasticInOutConstructor {
    new (): EaseElasticInOut;
    readonly prototype: EaseElasticInOut;
    create(action: cc.ActionInterval): cc.EaseElasticInOut | null;
    create(action: cc.ActionInterval, period: number): cc.EaseElasticInOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseElasticOut: docs/api.md#cceaseelasticout */
  interface EaseElasticOut extends cc.EaseElastic {
  }
  interface EaseElasticOutConstructor {
    new (): EaseElasticOut;
    readonly prototype: EaseElasticOut;
    create(action: cc.ActionInterval): cc.EaseElasticOut | null;
    create(action: cc.ActionInterval, period: number): cc.EaseElasticOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseExponentialIn: docs/api.md#cceaseexponentialin */
  interface EaseExponentialIn extends cc.ActionEase {
  }
  interface EaseExponentialInConstructor {
    new (): EaseExponentialIn;
    readonly prototype: EaseExponentialIn;
    create(action: cc.ActionInterval): cc.EaseExponentialIn | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseExponentialInOut: docs/api.md#cceaseexponentialinout */
  interface EaseExponentialInOut extends cc.ActionEase {
  }
  interface EaseExponentialInOutConstructor {
    new (): EaseExponentialInOut;
    readonly prototype: EaseExponentialInOut;
    create(action: cc.ActionInterval): cc.EaseExponentialInOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseExponentialOut: docs/api.md#cceaseexponentialout */
  interface EaseExponentialOut extends cc.ActionEase {
  }
  interface EaseExponentialOutConstructor {
    new (): EaseExponentialOut;
    readonly prototype: EaseExponentialOut;
    create(action: cc.ActionInterval): cc.EaseExponentialOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseIn: docs/api.md#cceasein */
  interface EaseIn extends cc.EaseRateAction {
  }
  interface EaseInConstructor {
    new (): EaseIn;
    readonly prototype: EaseIn;
    create(action: cc.ActionInterval, rate: number): cc.EaseIn | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseInOut: docs/api.md#cceaseinout */
  interface EaseInOut extends cc.EaseRateAction {
  }
  interface EaseInOutConstructor {
    new (): EaseInOut;
    readonly prototype: EaseInOut;
    create(action: cc.ActionInterval, rate: number): cc.EaseInOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseOut: docs/api.md#cceaseout */
  interface EaseOut extends cc.EaseRateAction {
  }
  interface EaseOutConstructor {
    new (): EaseOut;
    readonly prototype: EaseOut;
    create(action: cc.ActionInterval, rate: number): cc.EaseOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseQuadraticActionIn: docs/api.md#cceasequadraticactionin */
  interface EaseQuadraticActionIn extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuadraticActionInConstructor {
    new (): EaseQuadraticActionIn;
    readonly prototype: EaseQuadraticActionIn;
    create(action: cc.ActionInterval): cc.EaseQuadraticActionIn | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseQuadraticActionInOut: docs/api.md#cceasequadraticactioninout */
  interface EaseQuadraticActionInOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuadraticActionInOutConstructor {
    new (): EaseQuadraticActionInOut;
    readonly prototype: EaseQuadraticActionInOut;
    create(action: cc.ActionInterval): cc.EaseQuadraticActionInOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseQuadraticActionOut: docs/api.md#cceasequadraticactionout */
  interface EaseQuadraticActionOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuadraticActionOutConstructor {
    new (): EaseQuadraticActionOut;
    readonly prototype: EaseQuadraticActionOut;
    create(action: cc.ActionInterval): cc.EaseQuadraticActionOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseQuarticActionIn: docs/api.md#cceasequarticactionin */
  interface EaseQuarticActionIn extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuarticActionInConstructor {
    new (): EaseQuarticActionIn;
    readonly prototype: EaseQuarticActionIn;
    create(action: cc.ActionInterval): cc.EaseQuarticActionIn | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseQuarticActionInOut: docs/api.md#cceasequarticactioninout */
  interface EaseQuarticActionInOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuarticActionInOutConstructor {
    new (): EaseQuarticActionInOut;
    readonly prototype: EaseQuarticActionInOut;
    create(action: cc.ActionInterval): cc.EaseQuarticActionInOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseQuarticActionOut: docs/api.md#cceasequarticactionout */
  interface EaseQuarticActionOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuarticActionOutConstructor {
    new (): EaseQuarticActionOut;
    readonly prototype: EaseQuarticActionOut;
    create(action: cc.ActionInterval): cc.EaseQuarticActionOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseQuinticActionIn: docs/api.md#cceasequinticactionin */
  interface EaseQuinticActionIn extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuinticActionInConstructor {
    new (): EaseQuinticActionIn;
    readonly prototype: EaseQuinticActionIn;
    create(action: cc.ActionInterval): cc.EaseQuinticActionIn | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseQuinticActionInOut: docs/api.md#cceasequinticactioninout */
  interface EaseQuinticActionInOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuinticActionInOutConstructor {
    new (): EaseQuinticActionInOut;
    readonly prototype: EaseQuinticActionInOut;
    create(action: cc.ActionInterval): cc.EaseQuinticActionInOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseQuinticActionOut: docs/api.md#cceasequinticactionout */
  interface EaseQuinticActionOut extends cc.ActionEase {
    ctor(): void;
  }
  interface EaseQuinticActionOutConstructor {
    new (): EaseQuinticActionOut;
    readonly prototype: EaseQuinticActionOut;
    create(action: cc.ActionInterval): cc.EaseQuinticActionOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseRateAction: docs/api.md#cceaserateaction */
  interface EaseRateAction extends cc.ActionEase {
    getRate(): number;
    initWithAction(action: cc.ActionInterval, rate: number): boolean;
    initWithAction(action: cc.ActionInterval): boolean;
    setRate(rate: number): void;
  }
  interface EaseRateActionConstructor {
    readonly prototype: EaseRateAction;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseSineIn: docs/api.md#cceasesinein */
  interface EaseSineIn extends cc.ActionEase {
  }
  interface EaseSineInConstructor {
    new (): EaseSineIn;
    readonly prototype: EaseSineIn;
    create(action: cc.ActionInterval): cc.EaseSineIn | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseSineInOut: docs/api.md#cceasesineinout */
  interface EaseSineInOut extends cc.ActionEase {
  }
  interface EaseSineInOutConstructor {
    new (): EaseSineInOut;
    readonly prototype: EaseSineInOut;
    create(action: cc.ActionInterval): cc.EaseSineInOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EaseSineOut: docs/api.md#cceasesineout */
  interface EaseSineOut extends cc.ActionEase {
  }
  interface EaseSineOutConstructor {
    new (): EaseSineOut;
    readonly prototype: EaseSineOut;
    create(action: cc.ActionInterval): cc.EaseSineOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Event: docs/api.md#ccevent */
  interface Event extends cc.Ref {
    getCurrentTarget(): cc.Node | null;
    getType(): number;
    isStopped(): boolean;
    stopPropagation(): void;
  }
  interface EventConstructor {
    /** new cc.Event(type): 0 touch, 1 keyboard, 2 acceleration, 3 mouse, 4 focus, 5 game
     * controller, 6 custom. (docs/scripting.md#9-the-numbers-natives-take)
     */
    new (type: number): Event;
    readonly prototype: Event;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EventAcceleration: docs/api.md#cceventacceleration */
  interface EventAcceleration extends cc.Event {
  }
  interface EventAccelerationConstructor {
    new (acc: cc.Acceleration): EventAcceleration;
    readonly prototype: EventAcceleration;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EventAssetsManager: docs/api.md#cceventassetsmanager */
  interface EventAssetsManager extends cc.EventCustom {
    getAssetId(): string;
    getAssetsManagerEx(): cc.AssetsManager | null;
    getCURLECode(): number;
    getCURLMCode(): number;
    getEventCode(): number;
    getMessage(): string;
    getPercent(): number;
    getPercentByFile(): number;
  }
  interface EventAssetsManagerConstructor {
    new (eventName: string | number, manager: cc.AssetsManager, code: number): EventAssetsManager;
    readonly prototype: EventAssetsManager;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EventCustom: docs/api.md#cceventcustom */
  interface EventCustom extends cc.Event {
    getEventName(): string;
    /** Not on this host (a name of other builds of the engine): data travels as properties of the
     * event's own script object (event.crop = "marrow").
     */
    getUserData(this: never, ...args: any[]): any;
    /** Not on this host (a name of other builds of the engine): data travels as properties of the
     * event's own script object (event.crop = "marrow").
     */
    setUserData(this: never, ...args: any[]): any;
  }
  interface EventCustomConstructor {
    new (eventName: string | number): EventCustom;
    readonly prototype: EventCustom;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EventDispatcher: docs/api.md#cceventdispatcher */
  interface EventDispatcher extends cc.Ref {
    addCustomListener(eventName: string | number, callback: (eventCustom: cc.EventCustom) => void): cc.EventListenerCustom | null;
    addEventListenerWithFixedPriority(listener: cc.EventListener, fixedPriority: number): void;
    addEventListenerWithSceneGraphPriority(listener: cc.EventListener, node: cc.Node): void;
    dispatchEvent(event: cc.Event): void;
    isEnabled(): boolean;
    pauseTarget(target: cc.Node, recursive?: boolean): void;
    removeAllListeners(): void;
    removeCustomListeners(customEventName: string | number): void;
    removeListener(listener: cc.EventListener): void;
    /** cc.EventDispatcher's removeListeners(type), a kind of listener: 1 touch one by one, 2 touch
     * all at once, 3 keyboard, 4 mouse, 5 acceleration, 6 focus, 7 game controller, 8 custom.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    removeListeners(target: cc.Node, recursive?: boolean): void;
    removeListeners(type: number): void;
    resumeTarget(target: cc.Node, recursive?: boolean): void;
    setEnabled(enabled: boolean): void;
    setPriority(listener: cc.EventListener, fixedPriority: number): void;
  }
  interface EventDispatcherConstructor {
    new (): EventDispatcher;
    readonly prototype: EventDispatcher;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EventFocus: docs/api.md#cceventfocus */
  interface EventFocus extends cc.Event {
  }
  interface EventFocusConstructor {
    new (widgetLoseFocus: ccui.Widget, widgetGetFocus: ccui.Widget): EventFocus;
    readonly prototype: EventFocus;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EventKeyboard: docs/api.md#cceventkeyboard */
  interface EventKeyboard extends cc.Event {
  }
  interface EventKeyboardConstructor {
    new (key: any, isPressed?: boolean): EventKeyboard;
    readonly prototype: EventKeyboard;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EventListener: docs/api.md#cceventlistener */
  interface EventListener extends cc.Ref {
    checkAvailable(): boolean;
    clone(): this | null;
    isEnabled(): boolean;
    release(): void;
    retain(): void;
    setEnabled(enabled: boolean): void;
  }
  interface EventListenerConstructor {
    readonly prototype: EventListener;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EventListenerAcceleration: docs/api.md#cceventlisteneracceleration */
  interface EventListenerAcceleration extends cc.EventListener {
    init(callback: (acceleration: cc.Acceleration, event: cc.Event) => void): boolean;
  }
  interface EventListenerAccelerationConstructor {
    new (): EventListenerAcceleration;
    readonly prototype: EventListenerAcceleration;
    create(callback: (acceleration: cc.Acceleration, event: cc.Event) => void): cc.EventListenerAcceleration | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EventListenerAssetsManager: docs/api.md#cceventlistenerassetsmanager */
  interface EventListenerAssetsManager extends cc.EventListenerCustom {
    init(manager: cc.AssetsManager, callback: (eventAssetsManager: cc.EventAssetsManager) => void): boolean;
  }
  interface EventListenerAssetsManagerConstructor {
    new (): EventListenerAssetsManager;
    readonly prototype: EventListenerAssetsManager;
    create(manager: cc.AssetsManager, callback: (eventAssetsManager: cc.EventAssetsManager) => void): cc.EventListenerAssetsManager | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EventListenerCustom: docs/api.md#cceventlistenercustom */
  interface EventListenerCustom extends cc.EventListener {
  }
  interface EventListenerCustomConstructor {
    new (): EventListenerCustom;
    readonly prototype: EventListenerCustom;
    create(eventName: string | number, callback: (eventCustom: cc.EventCustom) => void): cc.EventListenerCustom | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EventListenerFocus: docs/api.md#cceventlistenerfocus */
  interface EventListenerFocus extends cc.EventListener {
    init(): boolean;
    /** Either is null where no widget lost or gained the focus. */
    onFocusChanged?(lost: ccui.Widget | null, gained: ccui.Widget | null): void;
  }
  interface EventListenerFocusConstructor {
    new (): EventListenerFocus;
    readonly prototype: EventListenerFocus;
    create(): cc.EventListenerFocus | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EventListenerKeyboard: docs/api.md#cceventlistenerkeyboard */
  interface EventListenerKeyboard extends cc.EventListener {
    init(): boolean;
    /** code is the game's own number for the key, as its parseKeyCode gave it; an edit box ends
     * editing on 164 (Enter) and 35 (Enter on the keypad).
     */
    _onKeyPressed?(code: number, event: cc.EventKeyboard): void;
    /** code is the game's own number for the key, as its parseKeyCode gave it; an edit box ends
     * editing on 164 (Enter) and 35 (Enter on the keypad).
     */
    _onKeyReleased?(code: number, event: cc.EventKeyboard): void;
  }
  interface EventListenerKeyboardConstructor {
    new (): EventListenerKeyboard;
    readonly prototype: EventListenerKeyboard;
    create(): cc.EventListenerKeyboard | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EventListenerMouse: docs/api.md#cceventlistenermouse */
  interface EventListenerMouse extends cc.EventListener {
    init(): boolean;
    onMouseDown?(event: cc.EventMouse): void;
    onMouseUp?(event: cc.EventMouse): void;
    onMouseMove?(event: cc.EventMouse): void;
    onMouseScroll?(event: cc.EventMouse): void;
  }
  interface EventListenerMouseConstructor {
    new (): EventListenerMouse;
    readonly prototype: EventListenerMouse;
    create(): cc.EventListenerMouse | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EventListenerTouchAllAtOnce: docs/api.md#cceventlistenertouchallatonce */
  interface EventListenerTouchAllAtOnce extends cc.EventListener {
    init(): boolean;
    onTouchesBegan?(touches: cc.Touch[], event: cc.EventTouch): void;
    onTouchesMoved?(touches: cc.Touch[], event: cc.EventTouch): void;
    onTouchesEnded?(touches: cc.Touch[], event: cc.EventTouch): void;
    onTouchesCancelled?(touches: cc.Touch[], event: cc.EventTouch): void;
  }
  interface EventListenerTouchAllAtOnceConstructor {
    new (): EventListenerTouchAllAtOnce;
    readonly prototype: EventListenerTouchAllAtOnce;
    create(): cc.EventListenerTouchAllAtOnce | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EventListenerTouchOneByOne: docs/api.md#cceventlistenertouchonebyone */
  interface EventListenerTouchOneByOne extends cc.EventListener {
    init(): boolean;
    isSwallowTouches(): boolean;
    setSwallowTouches(needSwallow: boolean): void;
    /** true claims the touch: its moved, ended and cancelled events then come here. */
    onTouchBegan?(touch: cc.Touch, event: cc.EventTouch): boolean;
    onTouchMoved?(touch: cc.Touch, event: cc.EventTouch): void;
    onTouchEnded?(touch: cc.Touch, event: cc.EventTouch): void;
    onTouchCancelled?(touch: cc.Touch, event: cc.EventTouch): void;
  }
  interface EventListenerTouchOneByOneConstructor {
    new (): EventListenerTouchOneByOne;
    readonly prototype: EventListenerTouchOneByOne;
    create(): cc.EventListenerTouchOneByOne | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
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
    setButton(button: number): void;
    setLocation(x: number, y: number): void;
    setScrollData(scrollX: number, scrollY: number): void;
  }
  interface EventMouseConstructor {
    /** new cc.EventMouse(type) (section 6): 1 down, 2 up, 3 move, 4 scroll; 0, none, reaches no
     * handler. (docs/scripting.md#9-the-numbers-natives-take)
     */
    new (mouseEventType: number): EventMouse;
    readonly prototype: EventMouse;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.EventTouch: docs/api.md#cceventtouch */
  interface EventTouch extends cc.Event {
    getEventCode(): number;
    getTouches(): cc.Touch[];
    setEventCode(eventCode: number): void;
    setTouches(touches: cc.Touch[]): void;
  }
  interface EventTouchConstructor {
    new (): EventTouch;
    readonly prototype: EventTouch;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.FadeIn: docs/api.md#ccfadein */
  interface FadeIn extends cc.FadeTo {
    setReverseAction(action: cc.FadeTo): void;
  }
  interface FadeInConstructor {
    new (): FadeIn;
    readonly prototype: FadeIn;
    create(duration: number): cc.FadeIn | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.FadeOut: docs/api.md#ccfadeout */
  interface FadeOut extends cc.FadeTo {
    setReverseAction(action: cc.FadeTo): void;
  }
  interface FadeOutConstructor {
    new (): FadeOut;
    readonly prototype: FadeOut;
    create(duration: number): cc.FadeOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.FadeOutBLTiles: docs/api.md#ccfadeoutbltiles */
  interface FadeOutBLTiles extends cc.FadeOutTRTiles {
  }
  interface FadeOutBLTilesConstructor {
    new (): FadeOutBLTiles;
    readonly prototype: FadeOutBLTiles;
    create(duration: number, gridSize: cc.Size): cc.FadeOutBLTiles | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.FadeOutDownTiles: docs/api.md#ccfadeoutdowntiles */
  interface FadeOutDownTiles extends cc.FadeOutUpTiles {
  }
  interface FadeOutDownTilesConstructor {
    new (): FadeOutDownTiles;
    readonly prototype: FadeOutDownTiles;
    create(duration: number, gridSize: cc.Size): cc.FadeOutDownTiles | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.FadeOutTRTiles: docs/api.md#ccfadeouttrtiles */
  interface FadeOutTRTiles extends cc.TiledGrid3DAction {
    testFunc(pos: cc.Size, time: number): number;
    transformTile(pos: cc.Point, distance: number): void;
    turnOffTile(pos: cc.Point): void;
    turnOnTile(pos: cc.Point): void;
  }
  interface FadeOutTRTilesConstructor {
    new (): FadeOutTRTiles;
    readonly prototype: FadeOutTRTiles;
    create(duration: number, gridSize: cc.Size): cc.FadeOutTRTiles | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.FadeOutUpTiles: docs/api.md#ccfadeoutuptiles */
  interface FadeOutUpTiles extends cc.FadeOutTRTiles {
  }
  interface FadeOutUpTilesConstructor {
    new (): FadeOutUpTiles;
    readonly prototype: FadeOutUpTiles;
    create(duration: number, gridSize: cc.Size): cc.FadeOutUpTiles | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.FadeTo: docs/api.md#ccfadeto */
  interface FadeTo extends cc.ActionInterval {
    initWithDuration(duration: number, opacity: number): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface FadeToConstructor {
    new (): FadeTo;
    readonly prototype: FadeTo;
    create(duration: number, opacity: number): cc.FadeTo | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.FileUtils: docs/api.md#ccfileutils */
  interface FileUtils extends cc.Ref {
    addSearchPath(path: string | number, front?: boolean): void;
    addSearchResolutionsOrder(order: string | number, front?: boolean): void;
    createDictionaryWithContentsOfFile(filename: string | number): cc.ValueMap;
    createDirectory(dirPath: string | number): boolean;
    fullPathForFilename(filename: string | number): string;
    fullPathFromRelativeFile(filename: string | number, relativeFile: string | number): string;
    getDataFromFile(filename: string | number): Uint8Array;
    getFileSize(filepath: string | number): number;
    getSearchPaths(): string[];
    getSearchResolutionsOrder(): string[];
    getStringFromFile(filename: string | number): string;
    getValueMapFromData(filedata: string | number, filesize: number): cc.ValueMap;
    getValueMapFromFile(filename: string | number): cc.ValueMap;
    getValueVectorFromFile(filename: string | number): any[];
    getWritablePath(): string;
    isAbsolutePath(path: string | number): boolean;
    isDirectoryExist(dirPath: string | number): boolean;
    isFileExist(filename: string | number): boolean;
    isPopupNotify(): boolean;
    loadFilenameLookup(filename: string | number): void;
    purgeCachedEntries(): void;
    removeDirectory(dirPath: string | number): boolean;
    removeFile(filepath: string | number): boolean;
    renameFile(path: string | number, oldname: string | number, name: string | number): boolean;
    setDefaultResourceRootPath(path: string | number): void;
    setPopupNotify(notify: boolean): void;
    setSearchPaths(paths: string[]): void;
    setSearchResolutionsOrder(order: string[]): void;
    setWritablePath(writablePath: string | number): void;
    writeToFile(dict: {[key: string]: any}, fullPath: string | number): boolean;
  }
  interface FileUtilsConstructor {
    readonly prototype: FileUtils;
    getInstance(): cc.FileUtils | null;
    setDelegate(delegate: cc.FileUtils): void;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.FiniteTimeAction: docs/api.md#ccfinitetimeaction */
  interface FiniteTimeAction extends cc.Action {
    getDuration(): number;
    setDuration(duration: number): void;
  }
  interface FiniteTimeActionConstructor {
    readonly prototype: FiniteTimeAction;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.FlipX: docs/api.md#ccflipx */
  interface FlipX extends cc.ActionInstant {
    initWithFlipX(x: boolean): boolean;
  }
  interface FlipXConstructor {
    new (): FlipX;
    readonly prototype: FlipX;
    create(x: boolean): cc.FlipX | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.FlipX3D: docs/api.md#ccflipx3d */
  interface FlipX3D extends cc.Grid3DAction {
    initWithDuration(duration: number): boolean;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithSize(gridSize: cc.Size, duration: number): boolean;
  }
  interface FlipX3DConstructor {
    new (): FlipX3D;
    readonly prototype: FlipX3D;
    create(duration: number): cc.FlipX3D | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.FlipY: docs/api.md#ccflipy */
  interface FlipY extends cc.ActionInstant {
    initWithFlipY(y: boolean): boolean;
  }
  interface FlipYConstructor {
    new (): FlipY;
    readonly prototype: FlipY;
    create(y: boolean): cc.FlipY | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.FlipY3D: docs/api.md#ccflipy3d */
  interface FlipY3D extends cc.FlipX3D {
  }
  interface FlipY3DConstructor {
    new (): FlipY3D;
    readonly prototype: FlipY3D;
    create(duration: number): cc.FlipY3D | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Follow: docs/api.md#ccfollow */
  interface Follow extends cc.Action {
    initWithTarget(followedNode: cc.Node, rect?: cc.Rect): boolean;
    isBoundarySet(): boolean;
    setBoundarySet(value: boolean): void;
  }
  interface FollowConstructor {
    new (): Follow;
    readonly prototype: Follow;
    create(followedNode: cc.Node, rect?: cc.Rect): cc.Follow | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.GLProgram: docs/api.md#ccglprogram */
  interface GLProgram extends cc.Ref {
    addAttribute(attributeName: string | number, index: number): void;
    ctor(): void;
    getAttribLocation(attributeName: string | number): number;
    getFragmentShaderLog(): string;
    getProgram(): number;
    getUniform(name: string | number): null;
    getUniformLocation(attributeName: string | number): number;
    getUniformLocationForName(name: string | number): number;
    getVertexAttrib(name: string | number): null;
    getVertexShaderLog(): string;
    init(vShaderFilename: string | number, fShaderFilename: string | number): boolean;
    initWithString(vShaderByteArray: string | number, fShaderByteArray: string | number): boolean;
    link(): boolean;
    release(): void;
    reset(): void;
    retain(): void;
    setUniformLocationF32(location: number, f1: number, f2?: number, f3?: number, f4?: number): void;
    setUniformLocationI32(location: number, i1: number): void;
    setUniformLocationWith1f(location: number, f1: number): void;
    setUniformLocationWith2f(location: number, f1: number, f2: number): void;
    setUniformLocationWith2i(location: number, i1: number, i2: number): void;
    setUniformLocationWith3f(location: number, f1: number, f2: number, f3: number): void;
    setUniformLocationWith3i(location: number, i1: number, i2: number, i3: number): void;
    setUniformLocationWith4f(location: number, f1: number, f2: number, f3: number, f4: number): void;
    setUniformLocationWith4i(location: number, i1: number, i2: number, i3: number, i4: number): void;
    setUniformsForBuiltins(modelView: cc.Mat4): void;
    setUniformsForBuiltins(): void;
    updateUniforms(): void;
    use(): void;
  }
  interface GLProgramConstructor {
    new (): GLProgram;
    readonly prototype: GLProgram;
    create(vertexShaderFile: string | number, fragmentShaderFile: string | number): cc.GLProgram | null;
    createWithByteArrays(vShaderByteArray: string | number, fShaderByteArray: string | number): cc.GLProgram | null;
    createWithFilenames(vShaderFilename: string | number, fShaderFilename: string | number): cc.GLProgram | null;
    createWithString(vertexShader: string | number, fragmentShader: string | number): cc.GLProgram | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.GLProgramState: docs/api.md#ccglprogramstate */
  interface GLProgramState extends cc.Ref {
    apply(modelView: cc.Mat4): void;
    applyAttributes(applyAttribFlags?: boolean): void;
    applyGLProgram(modelView: cc.Mat4): void;
    applyUniforms(): void;
    getGLProgram(): cc.GLProgram | null;
    getUniformCount(): number;
    getVertexAttribCount(): number;
    getVertexAttribsFlags(): number;
    setGLProgram(program: cc.GLProgram): void;
    setUniformCallback(uniformLocation: number, callback: (glProgram: cc.GLProgram, uniform: null) => void): void;
    setUniformCallback(uniformName: string | number, callback: (glProgram: cc.GLProgram, uniform: null) => void): void;
    setUniformFloat(uniformLocation: number, value: number): void;
    setUniformFloat(uniformName: string | number, value: number): void;
    setUniformInt(uniformLocation: number, value: number): void;
    setUniformInt(uniformName: string | number, value: number): void;
    setUniformMat4(uniformLocation: number, value: cc.Mat4): void;
    setUniformMat4(uniformName: string | number, value: cc.Mat4): void;
    setUniformTexture(uniformName: string | number, textureId: number): void;
    setUniformTexture(uniformName: string | number, texture: cc.Texture2D): void;
    setUniformTexture(uniformLocation: number, texture: cc.Texture2D): void;
    setUniformTexture(uniformLocation: number, textureId: number): void;
    setUniformVec2(uniformLocation: number, value: cc.Point): void;
    setUniformVec2(uniformName: string | number, value: cc.Point): void;
    setUniformVec3(uniformLocation: number, value: cc.Vec3): void;
    setUniformVec3(uniformName: string | number, value: cc.Vec3): void;
    setUniformVec4(name: string | number, value: cc.Vec4): void;
    setVertexAttribCallback(name: string | number, callback: (vertexAttrib: null) => void): void;
    /** cc.GLProgramState, setVertexAttribPointer's type, what each value is: 5121 an unsigned byte,
     * 5123 an unsigned short, 5126 a float. (docs/scripting.md#9-the-numbers-natives-take)
     */
    setVertexAttribPointer(name: string | number, size: number, type: number, normalized: number, stride: number, offset: number): void;
  }
  interface GLProgramStateConstructor {
    readonly prototype: GLProgramState;
    create(program: cc.GLProgram): cc.GLProgramState | null;
    getOrCreateWithGLProgram(program: cc.GLProgram): cc.GLProgramState | null;
    getOrCreateWithGLProgramName(glProgramName: string | number): cc.GLProgramState | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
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
    setContentScaleFactor(scaleFactor: number): boolean;
    setCursorVisible(visible: boolean): void;
    setDesignResolutionSize(width: number, height: number, policy: number): void;
    setFrameSize(width: number, height: number): void;
    setFrameZoomFactor(zoom: number): void;
    setIMEKeyboardState(open: boolean): void;
    setScissorInPoints(x: number, y: number, w: number, h: number): void;
    setViewName(name: string | number): void;
    setViewPortInPoints(x: number, y: number, w: number, h: number): void;
    windowShouldClose(): boolean;
  }
  interface GLViewConstructor {
    readonly prototype: GLView;
    getGLContextAttrs(): null;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    setGLContextAttrs(this: never, ...args: any[]): any;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Grid3D: docs/api.md#ccgrid3d */
  interface Grid3D extends cc.GridBase {
    ctor(): void;
    getNeedDepthTestForBlit(): boolean;
    setNeedDepthTestForBlit(value: boolean): void;
  }
  interface Grid3DConstructor {
    new (): Grid3D;
    readonly prototype: Grid3D;
    create(gridSize: cc.Size): cc.Grid3D | null;
    create(gridSize: cc.Size, texture: cc.Texture2D, flipped: boolean): cc.Grid3D | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Grid3DAction: docs/api.md#ccgrid3daction */
  interface Grid3DAction extends cc.GridAction {
  }
  interface Grid3DActionConstructor {
    readonly prototype: Grid3DAction;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.GridAction: docs/api.md#ccgridaction */
  interface GridAction extends cc.ActionInterval {
    getGrid(): cc.GridBase | null;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface GridActionConstructor {
    readonly prototype: GridAction;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.GridBase: docs/api.md#ccgridbase */
  interface GridBase extends cc.Ref {
    afterBlit(): void;
    afterDraw(target: cc.Node): void;
    beforeBlit(): void;
    beforeDraw(): void;
    blit(): void;
    calculateVertexPoints(): void;
    ctor(): void;
    getGridSize(): cc.Size;
    getReuseGrid(): number;
    getStep(): cc.Point;
    initWithSize(gridSize: cc.Size): boolean;
    initWithSize(gridSize: cc.Size, texture: cc.Texture2D, flipped: boolean): boolean;
    isActive(): boolean;
    isTextureFlipped(): boolean;
    reuse(): void;
    set2DProjection(): void;
    setActive(active: boolean): void;
    setGridSize(gridSize: cc.Size): void;
    setReuseGrid(reuseGrid: number): void;
    setStep(step: cc.Point): void;
    setTextureFlipped(flipped: boolean): void;
  }
  interface GridBaseConstructor {
    readonly prototype: GridBase;
    create(gridSize: cc.Size): cc.GridBase | null;
    create(gridSize: cc.Size, texture: cc.Texture2D, flipped: boolean): cc.GridBase | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Hide: docs/api.md#cchide */
  interface Hide extends cc.ActionInstant {
  }
  interface HideConstructor {
    new (): Hide;
    readonly prototype: Hide;
    create(): cc.Hide | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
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
    initWithImageFile(path: string | number): boolean;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    initWithRawData(this: never, ...args: any[]): any;
    isCompressed(): boolean;
    saveToFile(filename: string | number, isToRGB?: boolean): boolean;
  }
  interface ImageConstructor {
    new (): Image;
    readonly prototype: Image;
    setPVRImagesHavePremultipliedAlpha(haveAlphaPremultiplied: boolean): void;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.JumpBy: docs/api.md#ccjumpby */
  interface JumpBy extends cc.ActionInterval {
    initWithDuration(duration: number, position: cc.Point, height: number, jumps: number): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface JumpByConstructor {
    new (): JumpBy;
    readonly prototype: JumpBy;
    create(duration: number, position: cc.Point, height: number, jumps: number): cc.JumpBy | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.JumpTiles3D: docs/api.md#ccjumptiles3d */
  interface JumpTiles3D extends cc.TiledGrid3DAction {
    getAmplitude(): number;
    getAmplitudeRate(): number;
    initWithDuration(duration: number, gridSize: cc.Size, numberOfJumps: number, amplitude: number): boolean;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithDuration(duration: number): boolean;
    setAmplitude(amplitude: number): void;
    setAmplitudeRate(amp: number): void;
  }
  interface JumpTiles3DConstructor {
    new (): JumpTiles3D;
    readonly prototype: JumpTiles3D;
    create(duration: number, gridSize: cc.Size, numberOfJumps: number, amplitude: number): cc.JumpTiles3D | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.JumpTo: docs/api.md#ccjumpto */
  interface JumpTo extends cc.JumpBy {
    initWithDuration(duration: number, position: cc.Point, height: number, jumps: number): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface JumpToConstructor {
    new (): JumpTo;
    readonly prototype: JumpTo;
    create(duration: number, position: cc.Point, height: number, jumps: number): cc.JumpTo | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Label: docs/api.md#cclabel */
  interface Label extends cc.SpriteBatchNode {
    ctor(): void;
    disableEffect(effect: number): void;
    disableEffect(): void;
    enableGlow(glowColor: cc.Color4B): void;
    enableOutline(outlineColor: cc.Color4B, outlineSize?: number): void;
    enableShadow(shadowColor?: cc.Color4B, offset?: cc.Size, blurRadius?: number): void;
    getAdditionalKerning(): number;
    getBMFontFilePath(): string;
    getDimensions(): cc.Size;
    getHeight(): number;
    getHorizontalAlignment(): number;
    getLetter(letterIndex: number): cc.Sprite | null;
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
    setAdditionalKerning(space: number): void;
    setAlignment(hAlignment: number, vAlignment: number): void;
    setAlignment(hAlignment: number): void;
    setBMFontFilePath(bmfontFilePath: string | number, imageOffset?: cc.Point): boolean;
    setCharMap(texture: cc.Texture2D, itemWidth: number, itemHeight: number, startCharMap: number): boolean;
    setCharMap(charMapFile: string | number, itemWidth: number, itemHeight: number, startCharMap: number): boolean;
    setCharMap(plistFile: string | number): boolean;
    setClipMarginEnabled(clipEnabled: boolean): void;
    setDimensions(width: number, height: number): void;
    setHeight(height: number): void;
    /** Horizontal alignment, setHorizontalAlignment of cc.Label and cc.LabelTTF, and
     * setTextHorizontalAlignment of ccui.Text and ccui.TextField: 0 left, 1 centre, 2 right.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    setHorizontalAlignment(hAlignment: number): void;
    setLineBreakWithoutSpace(breakWithoutSpace: boolean): void;
    setLineHeight(height: number): void;
    setMaxLineWidth(maxLineWidth: number): void;
    setString(text: string | number): void;
    setSystemFontName(font: string | number): void;
    setSystemFontSize(fontSize: number): void;
    setTTFConfig(config: cc.TTFConfig): void;
    setTextColor(color: cc.Color4B): void;
    /** Vertical alignment, cc.Label's setVerticalAlignment, and setTextVerticalAlignment of
     * ccui.Text and ccui.TextField: 0 top, 1 centre, 2 bottom.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    setVerticalAlignment(vAlignment: number): void;
    setWidth(width: number): void;
    updateContent(): void;
  }
  interface LabelConstructor {
    new (): Label;
    readonly prototype: Label;
    create(): cc.Label | null;
    createWithBMFont(bmfontPath: string | number, text: string | number, hAlignment?: number, maxLineWidth?: number, imageOffset?: cc.Point): cc.Label | null;
    createWithCharMap(texture: cc.Texture2D, itemWidth: number, itemHeight: number, startCharMap: number): cc.Label | null;
    createWithCharMap(charMapFile: string | number, itemWidth: number, itemHeight: number, startCharMap: number): cc.Label | null;
    createWithCharMap(plistFile: string | number): cc.Label | null;
    createWithSystemFont(text: string | number, font: string | number, fontSize: number, dimensions?: cc.Size, hAlignment?: number, vAlignment?: number): cc.Label | null;
    createWithTTF(config: cc.TTFConfig, text: string | number, hAlignment?: number, maxLineWidth?: number): cc.Label | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.LabelAtlas: docs/api.md#cclabelatlas */
  interface LabelAtlas extends cc.AtlasNode {
    ctor(): void;
    getString(): string;
    initWithString(string: string | number, fntFile: string | number): boolean;
    initWithString(string: string | number, charMapFile: string | number, itemWidth: number, itemHeight: number, startCharMap: number): boolean;
    initWithString(string: string | number, texture: cc.Texture2D, itemWidth: number, itemHeight: number, startCharMap: number): boolean;
    setString(label: string | number): void;
  }
  interface LabelAtlasConstructor {
    new (): LabelAtlas;
    readonly prototype: LabelAtlas;
    _create(string: string | number, charMapFile: string | number, itemWidth: number, itemHeight: number, startCharMap: number): cc.LabelAtlas | null;
    _create(): cc.LabelAtlas | null;
    _create(string: string | number, fntFile: string | number): cc.LabelAtlas | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.LabelBMFont: docs/api.md#cclabelbmfont */
  interface LabelBMFont extends cc.Node {
    ctor(): void;
    getBlendFunc(): cc.BlendFunc;
    getFntFile(): string;
    getLetter(index: number): cc.Sprite | null;
    getString(): string;
    /** cc.LabelBMFont and cc.TextFieldTTF, their alignment (horizontal): 0 left, 1 centre, 2 right.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    initWithString(str: string | number, fntFile: string | number, width?: number, alignment?: number, imageOffset?: cc.Point): boolean;
    /** cc.LabelBMFont and cc.TextFieldTTF, their alignment (horizontal): 0 left, 1 centre, 2 right.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    setAlignment(alignment: number): void;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setFntFile(fntFile: string | number, imageOffset?: cc.Point): void;
    setLineBreakWithoutSpace(breakWithoutSpace: boolean): void;
    setString(newString: string | number): void;
    setWidth(width: number): void;
  }
  interface LabelBMFontConstructor {
    new (): LabelBMFont;
    readonly prototype: LabelBMFont;
    /** cc.LabelBMFont and cc.TextFieldTTF, their alignment (horizontal): 0 left, 1 centre, 2 right.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    create(): cc.LabelBMFont | null;
    create(str: string | number, fntFile: string | number, width?: number, alignment?: number, imageOffset?: cc.Point): cc.LabelBMFont | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.LabelTTF: docs/api.md#cclabelttf */
  interface LabelTTF extends cc.Node {
    ctor(): void;
    disableShadow(mustUpdateTexture?: boolean): void;
    disableStroke(mustUpdateTexture?: boolean): void;
    enableShadow(shadowOffset: cc.Size, shadowOpacity: number, shadowBlur: number, mustUpdateTexture?: boolean): void;
    enableStroke(strokeColor: cc.Color, strokeSize: number, mustUpdateTexture?: boolean): void;
    getBlendFunc(): cc.BlendFunc;
    getDimensions(): cc.Size;
    getFontName(): string;
    getFontSize(): number;
    getHorizontalAlignment(): number;
    getString(): string;
    getTextDefinition(): cc.FontDefinition;
    getVerticalAlignment(): number;
    initWithString(string: string | number, fontName: string | number, fontSize: number, dimensions?: cc.Size, hAlignment?: number, vAlignment?: number): boolean;
    initWithStringAndTextDefinition(string: string | number, textDefinition: cc.FontDefinition): boolean;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setDimensions(dimensions: cc.Size): void;
    setFlippedX(flippedX: boolean): void;
    setFlippedY(flippedY: boolean): void;
    setFontFillColor(tintColor: cc.Color, mustUpdateTexture?: boolean): void;
    setFontName(fontName: string | number): void;
    setFontSize(fontSize: number): void;
    /** Horizontal alignment, setHorizontalAlignment of cc.Label and cc.LabelTTF, and
     * setTextHorizontalAlignment of ccui.Text and ccui.TextField: 0 left, 1 centre, 2 right.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    setHorizontalAlignment(alignment: number): void;
    setString(label: string | number): void;
    setTextDefinition(theDefinition: cc.FontDefinition): void;
    setVerticalAlignment(verticalAlignment: number): void;
  }
  interface LabelTTFConstructor {
    new (): LabelTTF;
    readonly prototype: LabelTTF;
    create(): cc.LabelTTF | null;
    create(string: string | number, fontName: string | number, fontSize: number, dimensions?: cc.Size, hAlignment?: number, vAlignment?: number): cc.LabelTTF | null;
    createWithFontDefinition(string: string | number, textDefinition: cc.FontDefinition): cc.LabelTTF | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Layer: docs/api.md#cclayer */
  interface Layer extends cc.Node {
    ctor(): void;
    init(): boolean;
  }
  interface LayerConstructor {
    new (): Layer;
    readonly prototype: Layer;
    create(): cc.Layer | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.LayerColor: docs/api.md#cclayercolor */
  interface LayerColor extends cc.Layer {
    changeHeight(height: number): void;
    changeWidth(width: number): void;
    changeWidthAndHeight(width: number, height: number): void;
    ctor(): void;
    getBlendFunc(): cc.BlendFunc;
    init(color: cc.Color4B): boolean;
    init(color: cc.Color4B, width: number, height: number): boolean;
    init(): boolean;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
  }
  interface LayerColorConstructor {
    new (): LayerColor;
    readonly prototype: LayerColor;
    create(color: cc.Color4B, width: number, height: number): cc.LayerColor | null;
    create(color: cc.Color4B): cc.LayerColor | null;
    create(): cc.LayerColor | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.LayerGradient: docs/api.md#cclayergradient */
  interface LayerGradient extends cc.LayerColor {
    ctor(): void;
    getEndColor(): cc.Color;
    getEndOpacity(): number;
    getStartColor(): cc.Color;
    getStartOpacity(): number;
    getVector(): cc.Point;
    initWithColor(start: cc.Color4B, end: cc.Color4B, vector: cc.Point): boolean;
    initWithColor(start: cc.Color4B, end: cc.Color4B): boolean;
    isCompressedInterpolation(): boolean;
    setCompressedInterpolation(compressed: boolean): void;
    setEndColor(color: cc.Color): void;
    setEndOpacity(opacity: number): void;
    setStartColor(color: cc.Color): void;
    setStartOpacity(opacity: number): void;
    setVector(vector: cc.Point): void;
  }
  interface LayerGradientConstructor {
    new (): LayerGradient;
    readonly prototype: LayerGradient;
    create(start: cc.Color4B, end: cc.Color4B): cc.LayerGradient | null;
    create(start: cc.Color4B, end: cc.Color4B, vector: cc.Point): cc.LayerGradient | null;
    create(): cc.LayerGradient | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.LayerMultiplex: docs/api.md#cclayermultiplex */
  interface LayerMultiplex extends cc.Layer {
    addLayer(layer: cc.Layer): void;
    ctor(): void;
    initWithArray(layers: cc.Layer[]): boolean;
    switchTo(n: number): void;
    switchToAndReleaseMe(n: number): void;
  }
  interface LayerMultiplexConstructor {
    new (): LayerMultiplex;
    readonly prototype: LayerMultiplex;
    create(...layers: cc.Layer[]): cc.LayerMultiplex | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.LayerRGBA: docs/api.md#cclayerrgba */
  interface LayerRGBA extends cc.Layer {
  }
  interface LayerRGBAConstructor {
    new (): LayerRGBA;
    readonly prototype: LayerRGBA;
    create(): cc.LayerRGBA | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Lens3D: docs/api.md#cclens3d */
  interface Lens3D extends cc.Grid3DAction {
    getLensEffect(): number;
    getPosition(): cc.Point;
    initWithDuration(duration: number, gridSize: cc.Size, position: cc.Point, radius: number): boolean;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithDuration(duration: number): boolean;
    setConcave(concave: boolean): void;
    setLensEffect(lensEffect: number): void;
    setPosition(position: cc.Point): void;
  }
  interface Lens3DConstructor {
    new (): Lens3D;
    readonly prototype: Lens3D;
    create(duration: number, gridSize: cc.Size, position: cc.Point, radius: number): cc.Lens3D | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Liquid: docs/api.md#ccliquid */
  interface Liquid extends cc.Grid3DAction {
    getAmplitude(): number;
    getAmplitudeRate(): number;
    initWithDuration(duration: number, gridSize: cc.Size, waves: number, amplitude: number): boolean;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithDuration(duration: number): boolean;
    setAmplitude(amplitude: number): void;
    setAmplitudeRate(amp: number): void;
  }
  interface LiquidConstructor {
    new (): Liquid;
    readonly prototype: Liquid;
    create(duration: number, gridSize: cc.Size, waves: number, amplitude: number): cc.Liquid | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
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
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Menu: docs/api.md#ccmenu */
  interface Menu extends cc.Layer {
    alignItemsHorizontally(): void;
    alignItemsHorizontallyWithPadding(padding: number): void;
    alignItemsInColumns(...rows: number[]): void;
    alignItemsInRows(...columns: number[]): void;
    alignItemsVertically(): void;
    alignItemsVerticallyWithPadding(padding: number): void;
    ctor(): void;
    initWithArray(items: cc.MenuItem[]): boolean;
    isEnabled(): boolean;
    setEnabled(enabled: boolean): void;
  }
  interface MenuConstructor {
    new (): Menu;
    readonly prototype: Menu;
    _create(...items: cc.MenuItem[]): cc.Menu | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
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
    setCallback(callback: (sender: cc.MenuItem) => void, target?: object): void;
    setEnabled(enabled: boolean): void;
    unselected(): void;
  }
  interface MenuItemConstructor {
    new (): MenuItem;
    readonly prototype: MenuItem;
    create(callback: (sender: cc.MenuItem) => void, target?: object): cc.MenuItem | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.MenuItemAtlasFont: docs/api.md#ccmenuitematlasfont */
  interface MenuItemAtlasFont extends cc.MenuItemLabel {
    ctor(): void;
    initWithString(value: string | number, charMapFile: string | number, itemWidth: number, itemHeight: number, startCharMap: number, callback: (ref: cc.Ref) => void): boolean;
  }
  interface MenuItemAtlasFontConstructor {
    new (): MenuItemAtlasFont;
    readonly prototype: MenuItemAtlasFont;
    create(value: string | number, charMapFile: string | number, itemWidth: number, itemHeight: number, startCharMap: number, callback?: (sender: cc.MenuItem) => void, target?: object): cc.MenuItemAtlasFont | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.MenuItemFont: docs/api.md#ccmenuitemfont */
  interface MenuItemFont extends cc.MenuItemLabel {
    ctor(): void;
    getFontName(): string;
    getFontSize(): number;
    initWithString(value: string | number, callback: (ref: cc.Ref) => void): boolean;
    setFontName(name: string | number): void;
    setFontSize(size: number): void;
  }
  interface MenuItemFontConstructor {
    new (): MenuItemFont;
    readonly prototype: MenuItemFont;
    create(value: string | number, callback?: (sender: cc.MenuItem) => void, target?: object): cc.MenuItemFont | null;
    getFontName(): string;
    getFontSize(): number;
    setFontName(name: string | number): void;
    setFontSize(size: number): void;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.MenuItemImage: docs/api.md#ccmenuitemimage */
  interface MenuItemImage extends cc.MenuItemSprite {
    ctor(): void;
    init(): boolean;
    initWithNormalImage(normal: string | number, selected: string | number, disabled: string | number, callback: (ref: cc.Ref) => void): boolean;
    setDisabledSpriteFrame(frame: cc.SpriteFrame): void;
    setNormalSpriteFrame(frame: cc.SpriteFrame): void;
    setSelectedSpriteFrame(frame: cc.SpriteFrame): void;
  }
  interface MenuItemImageConstructor {
    new (): MenuItemImage;
    readonly prototype: MenuItemImage;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.MenuItemLabel: docs/api.md#ccmenuitemlabel */
  interface MenuItemLabel extends cc.MenuItem {
    ctor(): void;
    getDisabledColor(): cc.Color;
    getLabel(): cc.Node | null;
    initWithLabel(label: cc.Node, callback: (ref: cc.Ref) => void): boolean;
    setDisabledColor(color: cc.Color): void;
    setLabel(label: cc.Node): void;
    setString(text: string | number): void;
    /** Not on this host (a name of other builds of the engine): its text is its label's:
     * item.getLabel().getString().
     */
    getString(this: never, ...args: any[]): any;
  }
  interface MenuItemLabelConstructor {
    new (): MenuItemLabel;
    readonly prototype: MenuItemLabel;
    create(label: cc.Node, callback?: (sender: cc.MenuItem) => void, target?: object): cc.MenuItemLabel | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.MenuItemSprite: docs/api.md#ccmenuitemsprite */
  interface MenuItemSprite extends cc.MenuItem {
    ctor(): void;
    getDisabledImage(): cc.Node | null;
    getNormalImage(): cc.Node | null;
    getSelectedImage(): cc.Node | null;
    initWithNormalSprite(normal: cc.Node, selected: cc.Node, disabled: cc.Node, callback: (ref: cc.Ref) => void): boolean;
    selected(): void;
    setDisabledImage(image: cc.Node): void;
    setEnabled(enabled: boolean): void;
    setNormalImage(image: cc.Node): void;
    setSelectedImage(image: cc.Node): void;
    unselected(): void;
  }
  interface MenuItemSpriteConstructor {
    new (): MenuItemSprite;
    readonly prototype: MenuItemSprite;
    create(normalSprite: cc.Node, selectedSprite: cc.Node, callback: (sender: cc.MenuItem) => void, target?: object): cc.MenuItemSprite | null;
    create(normalSprite: cc.Node, selectedSprite: cc.Node, disabledSprite?: cc.Node, callback?: (sender: cc.MenuItem) => void, target?: object): cc.MenuItemSprite | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.MenuItemToggle: docs/api.md#ccmenuitemtoggle */
  interface MenuItemToggle extends cc.MenuItem {
    addSubItem(item: cc.MenuItem): void;
    ctor(): void;
    getSelectedIndex(): number;
    getSelectedItem(): cc.MenuItem | null;
    initWithItem(item: cc.MenuItem): boolean;
    setSelectedIndex(index: number): void;
    setSubItems(items: cc.MenuItem[]): void;
  }
  interface MenuItemToggleConstructor {
    new (): MenuItemToggle;
    readonly prototype: MenuItemToggle;
    _create(...items: cc.MenuItem[]): cc.MenuItemToggle | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.MotionStreak: docs/api.md#ccmotionstreak */
  interface MotionStreak extends cc.Node {
    ctor(): void;
    getBlendFunc(): cc.BlendFunc;
    getStroke(): number;
    getTexture(): cc.Texture2D | null;
    initWithFade(fade: number, minSeg: number, stroke: number, color: cc.Color, texture: cc.Texture2D): boolean;
    initWithFade(fade: number, minSeg: number, stroke: number, color: cc.Color, path: string | number): boolean;
    isFastMode(): boolean;
    isStartingPositionInitialized(): boolean;
    reset(): void;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setFastMode(fastMode: boolean): void;
    setStartingPositionInitialized(value: boolean): void;
    setStroke(stroke: number): void;
    setTexture(texture: cc.Texture2D): void;
    tintWithColor(colors: cc.Color): void;
  }
  interface MotionStreakConstructor {
    new (): MotionStreak;
    readonly prototype: MotionStreak;
    create(timeToFade: number, minSeg: number, strokeWidth: number, strokeColor: cc.Color, texture: cc.Texture2D): cc.MotionStreak | null;
    create(timeToFade: number, minSeg: number, strokeWidth: number, strokeColor: cc.Color, imagePath: string | number): cc.MotionStreak | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.MoveBy: docs/api.md#ccmoveby */
  interface MoveBy extends cc.ActionInterval {
    initWithDuration(duration: number, deltaPosition: cc.Vec3): boolean;
    initWithDuration(duration: number, deltaPosition: cc.Point): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface MoveByConstructor {
    new (): MoveBy;
    readonly prototype: MoveBy;
    create(duration: number, deltaPosition: cc.Vec3): cc.MoveBy | null;
    create(duration: number, deltaPosition: cc.Point): cc.MoveBy | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.MoveTo: docs/api.md#ccmoveto */
  interface MoveTo extends cc.MoveBy {
    initWithDuration(duration: number, position: cc.Vec3): boolean;
    initWithDuration(duration: number, position: cc.Point): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface MoveToConstructor {
    new (): MoveTo;
    readonly prototype: MoveTo;
    create(duration: number, position: cc.Vec3): cc.MoveTo | null;
    create(duration: number, position: cc.Point): cc.MoveTo | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Node: docs/api.md#ccnode */
  interface Node extends cc.Ref {
    addChild(child: cc.Node, localZOrder: number): void;
    addChild(child: cc.Node): void;
    addChild(child: cc.Node, localZOrder: number, tag: number): void;
    addChild(child: cc.Node, localZOrder: number, name: string | number): void;
    addComponent(component: cc.Component): boolean;
    cleanup(): void;
    convertToNodeSpace(worldPoint: cc.Point): cc.Point;
    convertToNodeSpaceAR(worldPoint: cc.Point): cc.Point;
    convertToWorldSpace(nodePoint?: cc.Point): cc.Point;
    convertToWorldSpaceAR(nodePoint?: cc.Point): cc.Point;
    convertTouchToNodeSpace(touch: cc.Touch): cc.Point;
    convertTouchToNodeSpaceAR(touch: cc.Touch): cc.Point;
    ctor(): void;
    draw(): void;
    enumerateChildren(name: string | number, callback: (node: cc.Node) => boolean): void;
    getActionByTag(tag: number): cc.Action | null;
    getActionManager(): cc.ActionManager | null;
    getAnchorPoint(): cc.Point;
    getAnchorPointInPoints(): cc.Point;
    getBoundingBox(): cc.Rect;
    getCameraMask(): number;
    getChildByName(name: string | number): cc.Node | null;
    getChildByTag(tag: number): cc.Node | null;
    getChildren(): cc.Node[];
    getChildrenCount(): number;
    getColor(): cc.Color;
    getComponent(name: string | number): cc.Component | null;
    getContentSize(): cc.Size;
    getDescription(): string;
    getDisplayedColor(): cc.Color;
    getDisplayedOpacity(): number;
    getEventDispatcher(): cc.EventDispatcher | null;
    getGLProgramState(): cc.GLProgramState | null;
    getGlobalZOrder(): number;
    getLocalZOrder(): number;
    getName(): string;
    getNodeToParentTransform(): cc.AffineTransform;
    getNodeToParentTransform3D(): cc.Mat4;
    getNodeToWorldTransform(): cc.AffineTransform;
    getNodeToWorldTransform3D(): cc.Mat4;
    getNormalizedPosition(): cc.Point;
    getNumberOfRunningActions(): number;
    getOnEnterCallback(): null;
    getOnExitCallback(): null;
    getOpacity(): number;
    getOrderOfArrival(): number;
    getParent(): cc.Node | null;
    getParentToNodeTransform(): cc.AffineTransform;
    getParentToNodeTransform3D(): cc.Mat4;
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
    getScene(): cc.Scene | null;
    getScheduler(): cc.Scheduler | null;
    getShaderProgram(): cc.GLProgram | null;
    getSkewX(): number;
    getSkewY(): number;
    getTag(): number;
    getVertexZ(): number;
    getWorldToNodeTransform(): cc.AffineTransform;
    getWorldToNodeTransform3D(): cc.Mat4;
    getonEnterTransitionDidFinishCallback(): null;
    getonExitTransitionDidStartCallback(): null;
    ignoreAnchorPointForPosition(ignore: boolean): void;
    init(): boolean;
    isCascadeColorEnabled(): boolean;
    isCascadeOpacityEnabled(): boolean;
    isIgnoreAnchorPointForPosition(): boolean;
    isOpacityModifyRGB(): boolean;
    isRunning(): boolean;
    isScheduled(key: string | number): boolean;
    isVisible(): boolean;
    onEnter(): void;
    onEnterTransitionDidFinish(): void;
    onExit(): void;
    onExitTransitionDidStart(): void;
    pause(): void;
    release(): void;
    removeAllChildren(cleanup: boolean): void;
    removeAllChildren(): void;
    removeAllComponents(): void;
    removeChild(child: cc.Node, cleanup?: boolean): void;
    removeChildByName(name: string | number, cleanup?: boolean): void;
    removeChildByTag(tag: number, cleanup?: boolean): void;
    removeComponent(component: cc.Component): boolean;
    removeComponent(name: string | number): boolean;
    removeFromParent(cleanup: boolean): void;
    removeFromParent(): void;
    removeFromPhysicsWorld(): void;
    reorderChild(child: cc.Node, localZOrder: number): void;
    resume(): void;
    retain(): void;
    runAction(action: cc.Action): cc.Action | null;
    schedule(callback: (dt: number) => void, interval?: number, repeat?: number, delay?: number): void;
    scheduleOnce(callback: (dt: number) => void, delay?: number): void;
    scheduleUpdate(): void;
    scheduleUpdateWithPriority(priority: number): void;
    setActionManager(actionManager: cc.ActionManager): void;
    setAdditionalTransform(transform: cc.Mat4): void;
    setAdditionalTransform(transform: cc.AffineTransform): void;
    setAnchorPoint(point: cc.Point): void;
    setAnchorPoint(x: number, y: number): void;
    setCameraMask(mask: number, applyChildren?: boolean): void;
    setCascadeColorEnabled(enabled: boolean): void;
    setCascadeOpacityEnabled(enabled: boolean): void;
    setColor(color: cc.Color): void;
    setContentSize(size: cc.Size): void;
    setContentSize(width: number, height: number): void;
    setEventDispatcher(dispatcher: cc.EventDispatcher): void;
    setGLProgramState(state: cc.GLProgramState): void;
    setGlobalZOrder(z: number): void;
    setLocalZOrder(z: number): void;
    setName(name: string | number): void;
    setNodeToParentTransform(transform: cc.Mat4): void;
    setNormalizedPosition(position: cc.Point): void;
    setOnEnterCallback(callback: () => void): void;
    setOnExitCallback(callback: () => void): void;
    setOpacity(opacity: number): void;
    setOpacityModifyRGB(value: boolean): void;
    setOrderOfArrival(order: number): void;
    setParent(parent: cc.Node): void;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    setPhysicsBody(this: never, ...args: any[]): any;
    setPosition(position: cc.Point): void;
    setPosition(x: number, y: number): void;
    setPosition3D(position: cc.Vec3): void;
    setPositionX(x: number): void;
    setPositionY(y: number): void;
    setRotation(degrees: number): void;
    setRotation3D(rotation: cc.Vec3): void;
    setRotationQuat(quat: cc.Quaternion): void;
    setRotationX(degrees: number): void;
    setRotationY(degrees: number): void;
    setScale(scaleX: number, scaleY: number): void;
    setScale(scale: number): void;
    setScaleX(scaleX: number): void;
    setScaleY(scaleY: number): void;
    setScaleZ(scaleZ: number): void;
    setScheduler(scheduler: cc.Scheduler): void;
    setShaderProgram(program: cc.GLProgram): void;
    setSkewX(degrees: number): void;
    setSkewY(degrees: number): void;
    setTag(tag: number): void;
    setUserObject(userObject: cc.Ref): void;
    setVertexZ(z: number): void;
    setVisible(visible: boolean): void;
    setonEnterTransitionDidFinishCallback(callback: () => void): void;
    setonExitTransitionDidStartCallback(callback: () => void): void;
    sortAllChildren(): void;
    stopAction(action: cc.Action): void;
    stopActionByTag(tag: number): void;
    stopAllActions(): void;
    stopAllActionsByTag(tag: number): void;
    unschedule(callback: (...args: any[]) => any): void;
    unscheduleAllCallbacks(): void;
    unscheduleUpdate(): void;
    update(delta: number): void;
    updateDisplayedColor(parentColor: cc.Color): void;
    updateDisplayedOpacity(parentOpacity: number): void;
    updatePhysicsBodyTransform(parentTransform: cc.Mat4, parentFlags: number, parentScaleX: number, parentScaleY: number): void;
    updateTransform(): void;
    updateTransformFromPhysics(parentTransform: cc.Mat4, parentFlags: number): void;
    visit(): void;
  }
  interface NodeConstructor {
    new (): Node;
    readonly prototype: Node;
    create(): cc.Node | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.NodeGrid: docs/api.md#ccnodegrid */
  interface NodeGrid extends cc.Node {
    getGrid(): cc.GridBase | null;
    setGrid(grid: cc.GridBase): void;
    setTarget(target: cc.Node): void;
  }
  interface NodeGridConstructor {
    new (): NodeGrid;
    readonly prototype: NodeGrid;
    create(): cc.NodeGrid | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.NodeRGBA: docs/api.md#ccnodergba */
  interface NodeRGBA extends cc.Node {
    ctor(): void;
  }
  interface NodeRGBAConstructor {
    new (): NodeRGBA;
    readonly prototype: NodeRGBA;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.OrbitCamera: docs/api.md#ccorbitcamera */
  interface OrbitCamera extends cc.ActionCamera {
    initWithDuration(duration: number, radius: number, deltaRadius: number, angleZ: number, deltaAngleZ: number, angleX: number, deltaAngleX: number): boolean;
    initWithDuration(duration: number): boolean;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    sphericalRadius(this: never, ...args: any[]): any;
  }
  interface OrbitCameraConstructor {
    new (): OrbitCamera;
    readonly prototype: OrbitCamera;
    create(duration: number, radius: number, deltaRadius: number, angleZ: number, deltaAngleZ: number, angleX: number, deltaAngleX: number): cc.OrbitCamera | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.PageTurn3D: docs/api.md#ccpageturn3d */
  interface PageTurn3D extends cc.Grid3DAction {
  }
  interface PageTurn3DConstructor {
    readonly prototype: PageTurn3D;
    create(duration: number, gridSize: cc.Size): cc.PageTurn3D | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ParallaxNode: docs/api.md#ccparallaxnode */
  interface ParallaxNode extends cc.Node {
    addChild(child: cc.Node, z: number, ratio: cc.Point, offset: cc.Point): void;
    addChild(child: cc.Node, localZOrder: number): void;
    addChild(child: cc.Node): void;
    addChild(child: cc.Node, localZOrder: number, tag: number): void;
    addChild(child: cc.Node, localZOrder: number, name: string | number): void;
    ctor(): void;
    getParallaxArray(): null;
    removeAllChildrenWithCleanup(cleanup: boolean): void;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    setParallaxArray(this: never, ...args: any[]): any;
  }
  interface ParallaxNodeConstructor {
    new (): ParallaxNode;
    readonly prototype: ParallaxNode;
    create(): cc.ParallaxNode | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ParticleBatchNode: docs/api.md#ccparticlebatchnode */
  interface ParticleBatchNode extends cc.Node {
    ctor(): void;
    disableParticle(particleIndex: number): void;
    getBlendFunc(): cc.BlendFunc;
    getTexture(): cc.Texture2D | null;
    getTextureAtlas(): null;
    initWithFile(fileImage: string | number, capacity: number): boolean;
    initWithTexture(texture: cc.Texture2D, capacity: number): boolean;
    insertChild(system: cc.ParentOfParticleSystem, index: number): void;
    removeAllChildrenWithCleanup(doCleanup: boolean): void;
    removeChildAtIndex(index: number, doCleanup: boolean): void;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setTexture(texture: cc.Texture2D): void;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    setTextureAtlas(this: never, ...args: any[]): any;
  }
  interface ParticleBatchNodeConstructor {
    new (): ParticleBatchNode;
    readonly prototype: ParticleBatchNode;
    create(fileImage: string | number, capacity?: number): cc.ParticleBatchNode | null;
    createWithTexture(texture: cc.Texture2D, capacity?: number): cc.ParticleBatchNode | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ParticleExplosion: docs/api.md#ccparticleexplosion */
  interface ParticleExplosion extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(total: number): boolean;
  }
  interface ParticleExplosionConstructor {
    new (): ParticleExplosion;
    readonly prototype: ParticleExplosion;
    create(): cc.ParticleExplosion | null;
    createWithTotalParticles(total: number): cc.ParticleExplosion | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ParticleFire: docs/api.md#ccparticlefire */
  interface ParticleFire extends cc.ParticleSystem {
  }
  interface ParticleFireConstructor {
    new (): ParticleFire;
    readonly prototype: ParticleFire;
    create(): cc.ParticleFire | null;
    createWithTotalParticles(total: number): cc.ParticleFire | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ParticleFireworks: docs/api.md#ccparticlefireworks */
  interface ParticleFireworks extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(total: number): boolean;
  }
  interface ParticleFireworksConstructor {
    new (): ParticleFireworks;
    readonly prototype: ParticleFireworks;
    create(): cc.ParticleFireworks | null;
    createWithTotalParticles(total: number): cc.ParticleFireworks | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ParticleFlower: docs/api.md#ccparticleflower */
  interface ParticleFlower extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(total: number): boolean;
  }
  interface ParticleFlowerConstructor {
    new (): ParticleFlower;
    readonly prototype: ParticleFlower;
    create(): cc.ParticleFlower | null;
    createWithTotalParticles(total: number): cc.ParticleFlower | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ParticleGalaxy: docs/api.md#ccparticlegalaxy */
  interface ParticleGalaxy extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(total: number): boolean;
  }
  interface ParticleGalaxyConstructor {
    new (): ParticleGalaxy;
    readonly prototype: ParticleGalaxy;
    create(): cc.ParticleGalaxy | null;
    createWithTotalParticles(total: number): cc.ParticleGalaxy | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ParticleMeteor: docs/api.md#ccparticlemeteor */
  interface ParticleMeteor extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(total: number): boolean;
  }
  interface ParticleMeteorConstructor {
    new (): ParticleMeteor;
    readonly prototype: ParticleMeteor;
    create(): cc.ParticleMeteor | null;
    createWithTotalParticles(total: number): cc.ParticleMeteor | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ParticleRain: docs/api.md#ccparticlerain */
  interface ParticleRain extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(total: number): boolean;
  }
  interface ParticleRainConstructor {
    new (): ParticleRain;
    readonly prototype: ParticleRain;
    create(): cc.ParticleRain | null;
    createWithTotalParticles(total: number): cc.ParticleRain | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ParticleSmoke: docs/api.md#ccparticlesmoke */
  interface ParticleSmoke extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(total: number): boolean;
  }
  interface ParticleSmokeConstructor {
    new (): ParticleSmoke;
    readonly prototype: ParticleSmoke;
    create(): cc.ParticleSmoke | null;
    createWithTotalParticles(total: number): cc.ParticleSmoke | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ParticleSnow: docs/api.md#ccparticlesnow */
  interface ParticleSnow extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(total: number): boolean;
  }
  interface ParticleSnowConstructor {
    new (): ParticleSnow;
    readonly prototype: ParticleSnow;
    create(): cc.ParticleSnow | null;
    createWithTotalParticles(total: number): cc.ParticleSnow | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ParticleSpiral: docs/api.md#ccparticlespiral */
  interface ParticleSpiral extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(total: number): boolean;
  }
  interface ParticleSpiralConstructor {
    new (): ParticleSpiral;
    readonly prototype: ParticleSpiral;
    create(): cc.ParticleSpiral | null;
    createWithTotalParticles(total: number): cc.ParticleSpiral | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ParticleSun: docs/api.md#ccparticlesun */
  interface ParticleSun extends cc.ParticleSystem {
    init(): boolean;
    initWithTotalParticles(total: number): boolean;
  }
  interface ParticleSunConstructor {
    new (): ParticleSun;
    readonly prototype: ParticleSun;
    create(): cc.ParticleSun | null;
    createWithTotalParticles(total: number): cc.ParticleSun | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ParticleSystem: docs/api.md#ccparticlesystem */
  interface ParticleSystem extends cc.ParentOfParticleSystem {
    listenRendererRecreated(event: cc.EventCustom): void;
    setDisplayFrame(spriteFrame: cc.SpriteFrame): void;
    setTextureWithRect(texture: cc.Texture2D, rect: cc.Rect): void;
  }
  interface ParticleSystemConstructor {
    new (): ParticleSystem;
    readonly prototype: ParticleSystem;
    create(filename: string | number): cc.ParticleSystem | null;
    create(dictionary: {[key: string]: any}): cc.ParticleSystem | null;
    create(): cc.ParticleSystem | null;
    createWithTotalParticles(numberOfParticles: number): cc.ParticleSystem | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** Parent of cc.ParticleSystem: docs/api.md#parent-of-ccparticlesystem */
  interface ParentOfParticleSystem extends cc.Node {
    addParticle(): boolean;
    ctor(): void;
    getAngle(): number;
    getAngleVar(): number;
    getAtlasIndex(): number;
    getBatchNode(): cc.ParticleBatchNode | null;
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
    getTexture(): cc.Texture2D | null;
    getTotalParticles(): number;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    initParticle(this: never, ...args: any[]): any;
    initWithDictionary(dictionary: {[key: string]: any}, dirname: string | number): boolean;
    initWithDictionary(dictionary: {[key: string]: any}): boolean;
    initWithFile(plistFile: string | number): boolean;
    initWithTotalParticles(numberOfParticles: number): boolean;
    isActive(): boolean;
    isAutoRemoveOnFinish(): boolean;
    isBlendAdditive(): boolean;
    isFull(): boolean;
    postStep(): void;
    resetSystem(): void;
    setAngle(angle: number): void;
    setAngleVar(angleVar: number): void;
    setAtlasIndex(index: number): void;
    setAutoRemoveOnFinish(autoRemove: boolean): void;
    setBatchNode(batchNode: cc.ParticleBatchNode): void;
    setBlendAdditive(additive: boolean): void;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setDuration(duration: number): void;
    setEmissionRate(rate: number): void;
    setEmitterMode(mode: number): void;
    setEndColor(c: cc.Color4F): void;
    setEndColorVar(c: cc.Color4F): void;
    setEndRadius(r: number): void;
    setEndRadiusVar(r: number): void;
    setEndSize(v: number): void;
    setEndSizeVar(v: number): void;
    setEndSpin(v: number): void;
    setEndSpinVar(v: number): void;
    setGravity(gravity: cc.Point): void;
    setLife(life: number): void;
    setLifeVar(lifeVar: number): void;
    setPosVar(pos: cc.Point): void;
    /** cc.ParticleSystem, setPositionType: 0 free, 1 relative, 2 grouped.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    setPositionType(type: number): void;
    setRadialAccel(radialAccel: number): void;
    setRadialAccelVar(radialAccelVar: number): void;
    setRotatePerSecond(d: number): void;
    setRotatePerSecondVar(d: number): void;
    setRotationIsDir(t: boolean): void;
    setSourcePosition(pos: cc.Point): void;
    setSpeed(speed: number): void;
    setSpeedVar(speedVar: number): void;
    setStartColor(c: cc.Color4F): void;
    setStartColorVar(c: cc.Color4F): void;
    setStartRadius(r: number): void;
    setStartRadiusVar(r: number): void;
    setStartSize(v: number): void;
    setStartSizeVar(v: number): void;
    setStartSpin(v: number): void;
    setStartSpinVar(v: number): void;
    setTangentialAccel(tangentialAccel: number): void;
    setTangentialAccelVar(tangentialAccelVar: number): void;
    setTexture(texture: cc.Texture2D): void;
    setTotalParticles(totalParticles: number): void;
    stopSystem(): void;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    updateQuadWithParticle(this: never, ...args: any[]): any;
    updateWithNoTime(): void;
  }
  interface ParentOfParticleSystemConstructor {
    new (): ParentOfParticleSystem;
    readonly prototype: ParentOfParticleSystem;
    create(plistFile: string | number): cc.ParentOfParticleSystem | null;
    createWithTotalParticles(numberOfParticles: number): cc.ParentOfParticleSystem | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Place: docs/api.md#ccplace */
  interface Place extends cc.ActionInstant {
    initWithPosition(pos: cc.Point): boolean;
  }
  interface PlaceConstructor {
    new (): Place;
    readonly prototype: Place;
    create(pos: cc.Point): cc.Place | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.PlistParser: docs/api.md#ccplistparser */
  interface PlistParser extends cc.Ref {
    init(encoding: string | number): boolean;
    parse(text: string | number): any;
  }
  interface PlistParserConstructor {
    readonly prototype: PlistParser;
    getInstance(): cc.PlistParser | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.PointLight: docs/api.md#ccpointlight */
  interface PointLight extends cc.BaseLight {
    getRange(): number;
    setRange(range: number): void;
  }
  interface PointLightConstructor {
    new (): PointLight;
    readonly prototype: PointLight;
    create(position: cc.Vec3, color: cc.Color, range: number): cc.PointLight | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ProgressFromTo: docs/api.md#ccprogressfromto */
  interface ProgressFromTo extends cc.ActionInterval {
    initWithDuration(duration: number, fromPercentage: number, toPercentage: number): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface ProgressFromToConstructor {
    new (): ProgressFromTo;
    readonly prototype: ProgressFromTo;
    create(duration: number, fromPercentage: number, toPercentage: number): cc.ProgressFromTo | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ProgressTimer: docs/api.md#ccprogresstimer */
  interface ProgressTimer extends cc.Node {
    ctor(): void;
    getBarChangeRate(): cc.Point;
    getMidpoint(): cc.Point;
    getPercentage(): number;
    getSprite(): cc.Sprite | null;
    /** cc.ProgressTimer, setType and getType (section 29): 0 radial (a new timer's), 1 bar.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    getType(): number;
    initWithSprite(sp: cc.Sprite): boolean;
    isReverseDirection(): boolean;
    setBarChangeRate(rate: cc.Point): void;
    setMidpoint(point: cc.Point): void;
    setPercentage(percentage: number): void;
    setReverseDirection(value: boolean): void;
    setSprite(sprite: cc.Sprite): void;
    /** cc.ProgressTimer, setType and getType (section 29): 0 radial (a new timer's), 1 bar.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    setType(type: number): void;
  }
  interface ProgressTimerConstructor {
    new (): ProgressTimer;
    readonly prototype: ProgressTimer;
    create(sp: cc.Sprite): cc.ProgressTimer | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ProgressTo: docs/api.md#ccprogressto */
  interface ProgressTo extends cc.ActionInterval {
    initWithDuration(duration: number, percent: number): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface ProgressToConstructor {
    new (): ProgressTo;
    readonly prototype: ProgressTo;
    create(duration: number, percent: number): cc.ProgressTo | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ProtectedNode: docs/api.md#ccprotectednode */
  interface ProtectedNode extends cc.Node {
    addProtectedChild(child: cc.Node, localZOrder: number): void;
    addProtectedChild(child: cc.Node): void;
    addProtectedChild(child: cc.Node, localZOrder: number, tag: number): void;
    disableCascadeColor(): void;
    disableCascadeOpacity(): void;
    getProtectedChildByTag(tag: number): cc.Node | null;
    removeAllProtectedChildren(): void;
    removeAllProtectedChildrenWithCleanup(cleanup: boolean): void;
    removeProtectedChild(child: cc.Node, cleanup?: boolean): void;
    removeProtectedChildByTag(tag: number, cleanup?: boolean): void;
    reorderProtectedChild(child: cc.Node, localZOrder: number): void;
    sortAllProtectedChildren(): void;
  }
  interface ProtectedNodeConstructor {
    new (): ProtectedNode;
    readonly prototype: ProtectedNode;
    create(): cc.ProtectedNode | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.RemoveSelf: docs/api.md#ccremoveself */
  interface RemoveSelf extends cc.ActionInstant {
    init(isNeedCleanUp: boolean): boolean;
  }
  interface RemoveSelfConstructor {
    new (): RemoveSelf;
    readonly prototype: RemoveSelf;
    create(isNeedCleanUp?: boolean): cc.RemoveSelf | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.RenderTexture: docs/api.md#ccrendertexture */
  interface RenderTexture extends cc.Node {
    begin(): void;
    beginWithClear(r: number, g: number, b: number, a: number, depthValue: number): void;
    beginWithClear(r: number, g: number, b: number, a: number): void;
    beginWithClear(r: number, g: number, b: number, a: number, depthValue: number, stencilValue: number): void;
    clear(r: number, g: number, b: number, a: number): void;
    clearDepth(depthValue: number): void;
    clearStencil(stencilValue: number): void;
    ctor(): void;
    end(): void;
    endToLua(): void;
    getClearColor(): cc.Color4F;
    getClearDepth(): number;
    getClearFlags(): number;
    getClearStencil(): number;
    getSprite(): cc.Sprite | null;
    initWithWidthAndHeight(w: number, h: number, format: number, depthStencilFormat: number): boolean;
    initWithWidthAndHeight(w: number, h: number, format: number): boolean;
    isAutoDraw(): boolean;
    newImage(flipImage?: boolean): cc.Image | null;
    /** cc.RenderTexture, saveToFile's format (section 31): 0 JPEG (fails here), 1 PNG.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    saveToFile(fileName: string | number, format?: number, isRGBA?: boolean, callback?: (texture: cc.RenderTexture, fileName: string) => void): boolean;
    setAutoDraw(autoDraw: boolean): void;
    setClearColor(clearColor: cc.Color4F): void;
    setClearDepth(clearDepth: number): void;
    setClearFlags(clearFlags: number): void;
    setClearStencil(clearStencil: number): void;
    setKeepMatrix(keepMatrix: boolean): void;
    setSprite(sprite: cc.Sprite): void;
    setVirtualViewport(rtBegin: cc.Point, fullRect: cc.Rect, fullViewport: cc.Rect): void;
  }
  interface RenderTextureConstructor {
    new (): RenderTexture;
    readonly prototype: RenderTexture;
    create(w: number, h: number, format: number): cc.RenderTexture | null;
    create(w: number, h: number, format: number, depthStencilFormat: number): cc.RenderTexture | null;
    create(w: number, h: number): cc.RenderTexture | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Repeat: docs/api.md#ccrepeat */
  interface Repeat extends cc.ActionInterval {
    getInnerAction(): cc.FiniteTimeAction | null;
    initWithAction(action: cc.FiniteTimeAction, times: number): boolean;
    setInnerAction(action: cc.FiniteTimeAction): void;
  }
  interface RepeatConstructor {
    new (): Repeat;
    readonly prototype: Repeat;
    create(action: cc.FiniteTimeAction, times: number): cc.Repeat | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.RepeatForever: docs/api.md#ccrepeatforever */
  interface RepeatForever extends cc.ActionInterval {
    getInnerAction(): cc.ActionInterval | null;
    initWithAction(action: cc.ActionInterval): boolean;
    setInnerAction(action: cc.ActionInterval): void;
  }
  interface RepeatForeverConstructor {
    new (): RepeatForever;
    readonly prototype: RepeatForever;
    create(action: cc.ActionInterval): cc.RepeatForever | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ReuseGrid: docs/api.md#ccreusegrid */
  interface ReuseGrid extends cc.ActionInstant {
    initWithTimes(times: number): boolean;
  }
  interface ReuseGridConstructor {
    new (): ReuseGrid;
    readonly prototype: ReuseGrid;
    create(times: number): cc.ReuseGrid | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ReverseTime: docs/api.md#ccreversetime */
  interface ReverseTime extends cc.ActionInterval {
    initWithAction(action: cc.FiniteTimeAction): boolean;
  }
  interface ReverseTimeConstructor {
    new (): ReverseTime;
    readonly prototype: ReverseTime;
    create(action: cc.FiniteTimeAction): cc.ReverseTime | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Ripple3D: docs/api.md#ccripple3d */
  interface Ripple3D extends cc.Grid3DAction {
    getAmplitude(): number;
    getAmplitudeRate(): number;
    getPosition(): cc.Point;
    initWithDuration(duration: number, gridSize: cc.Size, position: cc.Point, radius: number, waves: number, amplitude: number): boolean;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithDuration(duration: number): boolean;
    setAmplitude(amplitude: number): void;
    setAmplitudeRate(amp: number): void;
    setPosition(position: cc.Point): void;
  }
  interface Ripple3DConstructor {
    new (): Ripple3D;
    readonly prototype: Ripple3D;
    create(duration: number, gridSize: cc.Size, position: cc.Point, radius: number, waves: number, amplitude: number): cc.Ripple3D | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.RotateBy: docs/api.md#ccrotateby */
  interface RotateBy extends cc.ActionInterval {
    initWithDuration(duration: number, deltaAngleX: number, deltaAngleY: number): boolean;
    initWithDuration(duration: number, deltaAngle: number): boolean;
    initWithDuration(duration: number, deltaAngle3D: cc.Vec3): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface RotateByConstructor {
    new (): RotateBy;
    readonly prototype: RotateBy;
    create(duration: number, deltaAngleX: number, deltaAngleY: number): cc.RotateBy | null;
    create(duration: number, deltaAngle: number): cc.RotateBy | null;
    create(duration: number, deltaAngle3D: cc.Vec3): cc.RotateBy | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.RotateTo: docs/api.md#ccrotateto */
  interface RotateTo extends cc.ActionInterval {
    initWithDuration(duration: number, dstAngle3D: cc.Vec3): boolean;
    initWithDuration(duration: number, dstAngleX: number, dstAngleY: number): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface RotateToConstructor {
    new (): RotateTo;
    readonly prototype: RotateTo;
    create(duration: number, dstAngle: number): cc.RotateTo | null;
    create(duration: number, dstAngle3D: cc.Vec3): cc.RotateTo | null;
    create(duration: number, dstAngleX: number, dstAngleY: number): cc.RotateTo | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ScaleBy: docs/api.md#ccscaleby */
  interface ScaleBy extends cc.ScaleTo {
  }
  interface ScaleByConstructor {
    new (): ScaleBy;
    readonly prototype: ScaleBy;
    create(duration: number, sx: number, sy: number): cc.ScaleBy | null;
    create(duration: number, s: number): cc.ScaleBy | null;
    create(duration: number, sx: number, sy: number, sz: number): cc.ScaleBy | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ScaleTo: docs/api.md#ccscaleto */
  interface ScaleTo extends cc.ActionInterval {
    initWithDuration(duration: number, sx: number, sy: number): boolean;
    initWithDuration(duration: number, s: number): boolean;
    initWithDuration(duration: number, sx: number, sy: number, sz: number): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface ScaleToConstructor {
    new (): ScaleTo;
    readonly prototype: ScaleTo;
    create(duration: number, sx: number, sy: number): cc.ScaleTo | null;
    create(duration: number, s: number): cc.ScaleTo | null;
    create(duration: number, sx: number, sy: number, sz: number): cc.ScaleTo | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Scene: docs/api.md#ccscene */
  interface Scene extends cc.Node {
    ctor(): void;
    getDefaultCamera(): cc.Camera | null;
    init(): boolean;
    initWithSize(size: cc.Size): boolean;
    onProjectionChanged(event: cc.EventCustom): void;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    render(this: never, ...args: any[]): any;
    setCameraOrderDirty(): void;
  }
  interface SceneConstructor {
    new (): Scene;
    readonly prototype: Scene;
    create(): cc.Scene | null;
    createWithSize(size: cc.Size): cc.Scene | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Scheduler: docs/api.md#ccscheduler */
  interface Scheduler extends cc.Ref {
    getTimeScale(): number;
    isTargetPaused(target: object): boolean;
    pauseTarget(target: object): void;
    performFunctionInCocosThread(function_: () => void): void;
    release(): void;
    resumeTarget(target: object): void;
    retain(): void;
    schedule(callback: (dt: number) => void, target: object, interval?: number, repeat?: number, delay?: number, paused?: boolean, key?: string | number): void;
    scheduleCallbackForTarget(target: object, callback: (dt: number) => void, interval?: number, repeat?: number, delay?: number, paused?: boolean): void;
    scheduleUpdateForTarget(target: object, priority?: number, paused?: boolean): void;
    setTimeScale(scale: number): void;
    unschedule(key: string | number, target: object): void;
    unschedule(target: object, callback: (...args: any[]) => any): void;
    unscheduleAll(): void;
    unscheduleAllCallbacks(): void;
    unscheduleAllCallbacksWithMinPriority(minPriority: number): void;
    unscheduleAllForTarget(target: object): void;
    unscheduleAllWithMinPriority(minPriority: number): void;
    unscheduleCallbackForTarget(key: string | number, target: object): void;
    unscheduleCallbackForTarget(target: object, callback: (...args: any[]) => any): void;
    unscheduleScriptEntry(scheduleScriptEntryID: number): void;
    unscheduleUpdate(target: object): void;
    update(dt: number): void;
  }
  interface SchedulerConstructor {
    new (): Scheduler;
    readonly prototype: Scheduler;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ScrollView: docs/api.md#ccscrollview */
  interface ScrollView extends cc.Layer {
    ctor(): void;
    getContainer(): cc.Node | null;
    getContentOffset(): cc.Point;
    /** cc.ScrollView and cc.TableView, setDirection and getDirection: -1 none, 0 horizontal, 1
     * vertical (a new table view's), 2 both (a new scroll view's).
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    getDirection(): number;
    getViewSize(): cc.Size;
    getZoomScale(): number;
    hasVisibleParents(): boolean;
    initWithViewSize(size: cc.Size, container?: cc.Node): boolean;
    isBounceable(): boolean;
    isClippingToBounds(): boolean;
    isDragging(): boolean;
    isNodeVisible(node: cc.Node): boolean;
    isTouchEnabled(): boolean;
    isTouchMoved(): boolean;
    maxContainerOffset(): cc.Point;
    minContainerOffset(): cc.Point;
    pause(sender: cc.Ref): void;
    pause(): void;
    resume(sender: cc.Ref): void;
    resume(): void;
    setBounceable(bounceable: boolean): void;
    setClippingToBounds(clipping: boolean): void;
    setContainer(container: cc.Node): void;
    setContentOffset(offset: cc.Point, animated?: boolean): void;
    setContentOffsetInDuration(offset: cc.Point, dt: number): void;
    setDelegate(delegate: object): void;
    /** cc.ScrollView and cc.TableView, setDirection and getDirection: -1 none, 0 horizontal, 1
     * vertical (a new table view's), 2 both (a new scroll view's).
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    setDirection(direction: number): void;
    setMaxScale(maxScale: number): void;
    setMinScale(minScale: number): void;
    setTouchEnabled(enabled: boolean): void;
    setViewSize(size: cc.Size): void;
    setZoomScale(scale: number, animated: boolean): void;
    setZoomScale(scale: number): void;
    setZoomScaleInDuration(scale: number, dt: number): void;
    updateInset(): void;
    updateTweenAction(value: number, key: string | number): void;
  }
  interface ScrollViewConstructor {
    new (): ScrollView;
    readonly prototype: ScrollView;
    create(): cc.ScrollView | null;
    create(size: cc.Size, container?: cc.Node): cc.ScrollView | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Sequence: docs/api.md#ccsequence */
  interface Sequence extends cc.ActionInterval {
    initWithTwoActions(one: cc.FiniteTimeAction, two: cc.FiniteTimeAction): boolean;
  }
  interface SequenceConstructor {
    new (): Sequence;
    readonly prototype: Sequence;
    create(actions: cc.FiniteTimeAction[]): cc.Sequence | null;
    create(...actions: cc.FiniteTimeAction[]): cc.Sequence | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ShaderCache: docs/api.md#ccshadercache */
  interface ShaderCache extends cc.Ref {
    addProgram(program: cc.GLProgram, key: string | number): void;
    getProgram(key: string | number): cc.GLProgram | null;
    loadDefaultShaders(): void;
    reloadDefaultShaders(): void;
  }
  interface ShaderCacheConstructor {
    new (): ShaderCache;
    readonly prototype: ShaderCache;
    destroyInstance(): void;
    getInstance(): cc.ShaderCache | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Shaky3D: docs/api.md#ccshaky3d */
  interface Shaky3D extends cc.Grid3DAction {
    initWithDuration(duration: number, gridSize: cc.Size, range: number, shakeZ: boolean): boolean;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface Shaky3DConstructor {
    new (): Shaky3D;
    readonly prototype: Shaky3D;
    create(duration: number, gridSize: cc.Size, range: number, shakeZ: boolean): cc.Shaky3D | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ShakyTiles3D: docs/api.md#ccshakytiles3d */
  interface ShakyTiles3D extends cc.TiledGrid3DAction {
    initWithDuration(duration: number, gridSize: cc.Size, range: number, shakeZ: boolean): boolean;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface ShakyTiles3DConstructor {
    new (): ShakyTiles3D;
    readonly prototype: ShakyTiles3D;
    create(duration: number, gridSize: cc.Size, range: number, shakeZ: boolean): cc.ShakyTiles3D | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ShatteredTiles3D: docs/api.md#ccshatteredtiles3d */
  interface ShatteredTiles3D extends cc.TiledGrid3DAction {
    initWithDuration(duration: number, gridSize: cc.Size, range: number, shatterZ: boolean): boolean;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface ShatteredTiles3DConstructor {
    new (): ShatteredTiles3D;
    readonly prototype: ShatteredTiles3D;
    create(duration: number, gridSize: cc.Size, range: number, shatterZ: boolean): cc.ShatteredTiles3D | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Show: docs/api.md#ccshow */
  interface Show extends cc.ActionInstant {
  }
  interface ShowConstructor {
    new (): Show;
    readonly prototype: Show;
    create(): cc.Show | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ShuffleTiles: docs/api.md#ccshuffletiles */
  interface ShuffleTiles extends cc.TiledGrid3DAction {
    getDelta(pos: cc.Size): cc.Size;
    initWithDuration(duration: number, gridSize: cc.Size, seed: number): boolean;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithDuration(duration: number): boolean;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    placeTile(this: never, ...args: any[]): any;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    shuffle(this: never, ...args: any[]): any;
  }
  interface ShuffleTilesConstructor {
    new (): ShuffleTiles;
    readonly prototype: ShuffleTiles;
    create(duration: number, gridSize: cc.Size, seed: number): cc.ShuffleTiles | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.SkewBy: docs/api.md#ccskewby */
  interface SkewBy extends cc.SkewTo {
    initWithDuration(duration: number, deltaSkewX: number, deltaSkewY: number): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface SkewByConstructor {
    new (): SkewBy;
    readonly prototype: SkewBy;
    create(duration: number, deltaSkewX: number, deltaSkewY: number): cc.SkewBy | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.SkewTo: docs/api.md#ccskewto */
  interface SkewTo extends cc.ActionInterval {
    initWithDuration(duration: number, sx: number, sy: number): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface SkewToConstructor {
    new (): SkewTo;
    readonly prototype: SkewTo;
    create(duration: number, sx: number, sy: number): cc.SkewTo | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Spawn: docs/api.md#ccspawn */
  interface Spawn extends cc.ActionInterval {
    initWithTwoActions(one: cc.FiniteTimeAction, two: cc.FiniteTimeAction): boolean;
  }
  interface SpawnConstructor {
    new (): Spawn;
    readonly prototype: Spawn;
    create(actions: cc.FiniteTimeAction[]): cc.Spawn | null;
    create(...actions: cc.FiniteTimeAction[]): cc.Spawn | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Speed: docs/api.md#ccspeed */
  interface Speed extends cc.Action {
    _getSpeed(): number;
    _setSpeed(speed: number): void;
    getInnerAction(): cc.ActionInterval | null;
    initWithAction(action: cc.ActionInterval, speed: number): boolean;
    setInnerAction(action: cc.ActionInterval): void;
  }
  interface SpeedConstructor {
    new (): Speed;
    readonly prototype: Speed;
    create(action: cc.ActionInterval, speed: number): cc.Speed | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.SplitCols: docs/api.md#ccsplitcols */
  interface SplitCols extends cc.TiledGrid3DAction {
    initWithDuration(duration: number, cols: number): boolean;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface SplitColsConstructor {
    new (): SplitCols;
    readonly prototype: SplitCols;
    create(duration: number, cols: number): cc.SplitCols | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.SplitRows: docs/api.md#ccsplitrows */
  interface SplitRows extends cc.TiledGrid3DAction {
    initWithDuration(duration: number, rows: number): boolean;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface SplitRowsConstructor {
    new (): SplitRows;
    readonly prototype: SplitRows;
    create(duration: number, rows: number): cc.SplitRows | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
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
    setDirection(direction: cc.Vec3): void;
    setInnerAngle(angle: number): void;
    setOuterAngle(angle: number): void;
    setRange(range: number): void;
  }
  interface SpotLightConstructor {
    new (): SpotLight;
    readonly prototype: SpotLight;
    create(direction: cc.Vec3, position: cc.Vec3, color: cc.Color, innerAngle: number, outerAngle: number, range: number): cc.SpotLight | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Sprite: docs/api.md#ccsprite */
  interface Sprite extends cc.Node {
    ctor(): void;
    getAtlasIndex(): number;
    getBatchNode(): cc.SpriteBatchNode | null;
    getBlendFunc(): cc.BlendFunc;
    getOffsetPosition(): cc.Point;
    getSpriteFrame(): cc.SpriteFrame | null;
    getTexture(): cc.Texture2D | null;
    getTextureAtlas(): null;
    getTextureRect(): cc.Rect;
    initWithFile(filename: string | number, rect: cc.Rect): boolean;
    initWithFile(filename: string | number): boolean;
    initWithSpriteFrame(spriteFrame: cc.SpriteFrame): boolean;
    initWithSpriteFrameName(spriteFrameName: string | number): boolean;
    initWithTexture(texture: cc.Texture2D, rect: cc.Rect): boolean;
    initWithTexture(texture: cc.Texture2D): boolean;
    initWithTexture(texture: cc.Texture2D, rect: cc.Rect, rotated: boolean): boolean;
    isDirty(): boolean;
    isFlippedX(): boolean;
    isFlippedY(): boolean;
    isFrameDisplayed(frame: cc.SpriteFrame): boolean;
    isTextureRectRotated(): boolean;
    removeAllChildrenWithCleanup(cleanup: boolean): void;
    setAtlasIndex(atlasIndex: number): void;
    setBatchNode(spriteBatchNode: cc.SpriteBatchNode): void;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setDirty(dirty: boolean): void;
    setDisplayFrameWithAnimationName(animationName: string | number, frameIndex: number): void;
    setFlippedX(flippedX: boolean): void;
    setFlippedY(flippedY: boolean): void;
    setRotationSkewX(degrees: number): void;
    setRotationSkewY(degrees: number): void;
    setSpriteFrame(newFrame: cc.SpriteFrame): void;
    setSpriteFrame(spriteFrameName: string | number): void;
    setTexture(texture: cc.Texture2D): void;
    setTexture(filename: string | number): void;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    setTextureAtlas(this: never, ...args: any[]): any;
    setTextureRect(rect: cc.Rect, rotated: boolean, untrimmedSize: cc.Size): void;
    setTextureRect(rect: cc.Rect): void;
    setVertexRect(rect: cc.Rect): void;
    textureLoaded(): boolean;
  }
  interface SpriteConstructor {
    new (): Sprite;
    readonly prototype: Sprite;
    create(filename: string | number): cc.Sprite | null;
    create(): cc.Sprite | null;
    create(filename: string | number, rect: cc.Rect): cc.Sprite | null;
    createWithSpriteFrame(spriteFrame: cc.SpriteFrame): cc.Sprite | null;
    createWithSpriteFrameName(spriteFrameName: string | number): cc.Sprite | null;
    createWithTexture(texture: cc.Texture2D, rect: cc.Rect, rotated?: boolean): cc.Sprite | null;
    createWithTexture(texture: cc.Texture2D): cc.Sprite | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.SpriteBatchNode: docs/api.md#ccspritebatchnode */
  interface SpriteBatchNode extends cc.Node {
    addSpriteWithoutQuad(child: cc.Sprite, z: number, aTag: number): cc.SpriteBatchNode | null;
    appendChild(sprite: cc.Sprite): void;
    atlasIndexForChild(sprite: cc.Sprite, z: number): number;
    ctor(): void;
    getBlendFunc(): cc.BlendFunc;
    getDescendants(): cc.Sprite[];
    getTexture(): cc.Texture2D | null;
    getTextureAtlas(): null;
    highestAtlasIndexInChild(sprite: cc.Sprite): number;
    increaseAtlasCapacity(): void;
    initWithFile(fileImage: string | number, capacity?: number): boolean;
    initWithTexture(texture: cc.Texture2D, capacity?: number): boolean;
    insertQuadFromSprite(sprite: cc.Sprite, index: number): void;
    lowestAtlasIndexInChild(sprite: cc.Sprite): number;
    rebuildIndexInOrder(parent: cc.Sprite, index: number): number;
    removeChildAtIndex(index: number, doCleanup: boolean): void;
    removeSpriteFromAtlas(sprite: cc.Sprite): void;
    reorderBatch(reorder: boolean): void;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setTexture(texture: cc.Texture2D): void;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    setTextureAtlas(this: never, ...args: any[]): any;
  }
  interface SpriteBatchNodeConstructor {
    new (): SpriteBatchNode;
    readonly prototype: SpriteBatchNode;
    create(fileImage: string | number, capacity?: number): cc.SpriteBatchNode | null;
    createWithTexture(texture: cc.Texture2D, capacity?: number): cc.SpriteBatchNode | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.SpriteFrame: docs/api.md#ccspriteframe */
  interface SpriteFrame extends cc.Ref {
    clone(): this | null;
    ctor(): void;
    getOffset(): cc.Point;
    getOffsetInPixels(): cc.Point;
    getOriginalSize(): cc.Size;
    getOriginalSizeInPixels(): cc.Size;
    getRect(): cc.Rect;
    getRectInPixels(): cc.Rect;
    getTexture(): cc.Texture2D | null;
    initWithTexture(texture: cc.Texture2D, rect: cc.Rect, rotated: boolean, offset: cc.Point, originalSize: cc.Size): boolean;
    initWithTexture(texture: cc.Texture2D, rect: cc.Rect): boolean;
    initWithTextureFilename(filename: string | number, rect: cc.Rect, rotated: boolean, offset: cc.Point, originalSize: cc.Size): boolean;
    initWithTextureFilename(filename: string | number, rect: cc.Rect): boolean;
    isRotated(): boolean;
    release(): void;
    retain(): void;
    setOffset(offset: cc.Point): void;
    setOffsetInPixels(offsetInPixels: cc.Point): void;
    setOriginalSize(size: cc.Size): void;
    setOriginalSizeInPixels(size: cc.Size): void;
    setRect(rect: cc.Rect): void;
    setRectInPixels(rectInPixels: cc.Rect): void;
    setRotated(rotated: boolean): void;
    setTexture(texture: cc.Texture2D): void;
  }
  interface SpriteFrameConstructor {
    new (): SpriteFrame;
    readonly prototype: SpriteFrame;
    create(filename: string | number, rect: cc.Rect, rotated: boolean, offset: cc.Point, originalSize: cc.Size): cc.SpriteFrame | null;
    create(filename: string | number, rect: cc.Rect): cc.SpriteFrame | null;
    createWithTexture(texture: cc.Texture2D, rect: cc.Rect, rotated: boolean, offset: cc.Point, originalSize: cc.Size): cc.SpriteFrame | null;
    createWithTexture(texture: cc.Texture2D, rect: cc.Rect): cc.SpriteFrame | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.SpriteFrameCache: docs/api.md#ccspriteframecache */
  interface SpriteFrameCache extends cc.Ref {
    addSpriteFrame(frame: cc.SpriteFrame, frameName: string | number): void;
    addSpriteFrames(plist: string | number, textureFileName: string | number): void;
    addSpriteFrames(plist: string | number, texture: cc.Texture2D): void;
    addSpriteFrames(plist: string | number): void;
    addSpriteFramesWithFileContent(plistContent: string | number, texture: cc.Texture2D): void;
    getSpriteFrame(name: string | number): cc.SpriteFrame | null;
    init(): boolean;
    isSpriteFramesWithFileLoaded(plist: string | number): boolean;
    removeSpriteFrameByName(name: string | number): void;
    removeSpriteFrames(): void;
    removeSpriteFramesFromFile(plist: string | number): void;
    removeSpriteFramesFromFileContent(plistContent: string | number): void;
    removeSpriteFramesFromTexture(texture: cc.Texture2D): void;
    removeUnusedSpriteFrames(): void;
  }
  interface SpriteFrameCacheConstructor {
    readonly prototype: SpriteFrameCache;
    destroyInstance(): void;
    getInstance(): cc.SpriteFrameCache | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.StopGrid: docs/api.md#ccstopgrid */
  interface StopGrid extends cc.ActionInstant {
  }
  interface StopGridConstructor {
    new (): StopGrid;
    readonly prototype: StopGrid;
    create(): cc.StopGrid | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TMXLayer: docs/api.md#cctmxlayer */
  interface TMXLayer extends cc.SpriteBatchNode {
    ctor(): void;
    getLayerName(): string;
    getLayerOrientation(): number;
    getLayerSize(): cc.Size;
    getMapTileSize(): cc.Size;
    getPositionAt(tileCoordinate: cc.Point): cc.Point;
    getProperties(): cc.ValueMap;
    getProperty(propertyName: string | number): any;
    getTileAt(tileCoordinate: cc.Point): cc.Sprite | null;
    getTileFlagsAt(tileCoordinate: cc.Point): number;
    getTileGIDAt(tileCoordinate: cc.Point): number;
    getTileSet(): cc.TMXTilesetInfo | null;
    getTiles(): Uint32Array;
    initWithTilesetInfo(tilesetInfo: cc.TMXTilesetInfo, layerInfo: cc.TMXLayerInfo, mapInfo: cc.TMXMapInfo): boolean;
    releaseMap(): void;
    removeTileAt(tileCoordinate: cc.Point): void;
    setLayerName(name: string | number): void;
    setLayerOrientation(orientation: number): void;
    setLayerSize(size: cc.Size): void;
    setMapTileSize(size: cc.Size): void;
    setProperties(properties: {[key: string]: any}): void;
    setTileGID(gid: number, tileCoordinate: cc.Point, flags: number): void;
    setTileGID(gid: number, tileCoordinate: cc.Point): void;
    setTileSet(info: cc.TMXTilesetInfo): void;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    setTiles(this: never, ...args: any[]): any;
    setupTiles(): void;
  }
  interface TMXLayerConstructor {
    new (): TMXLayer;
    readonly prototype: TMXLayer;
    create(tilesetInfo: cc.TMXTilesetInfo, layerInfo: cc.TMXLayerInfo, mapInfo: cc.TMXMapInfo): cc.TMXLayer | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TMXLayerInfo: docs/api.md#cctmxlayerinfo */
  interface TMXLayerInfo extends cc.Ref {
    getProperties(): cc.ValueMap;
    setProperties(properties: {[key: string]: any}): void;
  }
  interface TMXLayerInfoConstructor {
    new (): TMXLayerInfo;
    readonly prototype: TMXLayerInfo;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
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
    getProperties(): cc.ValueMap;
    getTMXFileName(): string;
    getTileProperties(): cc.ValueMap;
    getTileSize(): cc.Size;
    getTilesets(): cc.TMXTilesetInfo[];
    initWithTMXFile(tmxFile: string | number): boolean;
    initWithXML(tmxString: string | number, resourcePath: string | number): boolean;
    isStoringCharacters(): boolean;
    parseXMLFile(xmlFilename: string | number): boolean;
    parseXMLString(xmlString: string | number): boolean;
    setCurrentString(text: string | number): void;
    setLayerAttribs(attribs: number): void;
    setLayers(layers: cc.TMXLayerInfo[]): void;
    setMapSize(size: cc.Size): void;
    setObjectGroups(groups: cc.TMXObjectGroup[]): void;
    setOrientation(orientation: number): void;
    setParentElement(element: number): void;
    setParentGID(gid: number): void;
    setProperties(properties: {[key: string]: any}): void;
    setStoringCharacters(storing: boolean): void;
    setTMXFileName(fileName: string | number): void;
    setTileProperties(properties: {[key: number]: any}): void;
    setTileSize(size: cc.Size): void;
    setTilesets(tilesets: cc.TMXTilesetInfo[]): void;
  }
  interface TMXMapInfoConstructor {
    new (): TMXMapInfo;
    readonly prototype: TMXMapInfo;
    create(tmxFile: string | number): cc.TMXMapInfo | null;
    createWithXML(tmxString: string | number, resourcePath: string | number): cc.TMXMapInfo | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TMXObjectGroup: docs/api.md#cctmxobjectgroup */
  interface TMXObjectGroup extends cc.Ref {
    getGroupName(): string;
    getObject(objectName: string | number): cc.ValueMap;
    getObjects(): any[];
    getPositionOffset(): cc.Point;
    getProperties(): cc.ValueMap;
    getProperty(propertyName: string | number): any;
    setGroupName(name: string | number): void;
    setObjects(objects: any[]): void;
    setPositionOffset(offset: cc.Point): void;
    setProperties(properties: {[key: string]: any}): void;
  }
  interface TMXObjectGroupConstructor {
    new (): TMXObjectGroup;
    readonly prototype: TMXObjectGroup;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TMXTiledMap: docs/api.md#cctmxtiledmap */
  interface TMXTiledMap extends cc.Node {
    ctor(): void;
    getLayer(layerName: string | number): cc.TMXLayer | null;
    getMapOrientation(): number;
    getMapSize(): cc.Size;
    getObjectGroup(groupName: string | number): cc.TMXObjectGroup | null;
    getObjectGroups(): cc.TMXObjectGroup[];
    getProperties(): cc.ValueMap;
    getPropertiesForGID(gid: number, value: cc.Ref): boolean;
    getPropertiesForGID(gid: number): any;
    getProperty(propertyName: string | number): any;
    getTileSize(): cc.Size;
    initWithTMXFile(tmxFile: string | number): boolean;
    initWithXML(tmxString: string | number, resourcePath: string | number): boolean;
    setMapOrientation(orientation: number): void;
    setMapSize(size: cc.Size): void;
    setObjectGroups(groups: cc.TMXObjectGroup[]): void;
    setProperties(properties: {[key: string]: any}): void;
    setTileSize(size: cc.Size): void;
  }
  interface TMXTiledMapConstructor {
    new (): TMXTiledMap;
    readonly prototype: TMXTiledMap;
    create(tmxFile: string | number): cc.TMXTiledMap | null;
    createWithXML(tmxString: string | number, resourcePath: string | number): cc.TMXTiledMap | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TMXTilesetInfo: docs/api.md#cctmxtilesetinfo */
  interface TMXTilesetInfo extends cc.Ref {
    getRectForGID(gid: number): cc.Rect;
  }
  interface TMXTilesetInfoConstructor {
    new (): TMXTilesetInfo;
    readonly prototype: TMXTilesetInfo;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TableView: docs/api.md#cctableview */
  interface TableView extends cc.ScrollView {
    _init(dataSource: object, size: cc.Size, container?: cc.Node): void;
    _updateContentSize(): void;
    cellAtIndex(idx: number): cc.TableViewCell | null;
    ctor(): void;
    dequeueCell(): cc.TableViewCell | null;
    getVerticalFillOrder(): number;
    initWithViewSize(size: cc.Size, container?: cc.Node): boolean;
    insertCellAtIndex(idx: number): void;
    reloadData(): void;
    removeCellAtIndex(idx: number): void;
    scrollViewDidScroll(view: cc.ScrollView): void;
    scrollViewDidZoom(view: cc.ScrollView): void;
    setDataSource(dataSource: object): void;
    setDelegate(delegate: object): void;
    /** cc.TableView, setVerticalFillOrder: 0 the first cell at the top, 1 at the bottom (a new
     * table view's; section 40). (docs/scripting.md#9-the-numbers-natives-take)
     */
    setVerticalFillOrder(order: number): void;
    updateCellAtIndex(idx: number): void;
  }
  interface TableViewConstructor {
    new (): TableView;
    readonly prototype: TableView;
    create(dataSource: object, size: cc.Size, container?: cc.Node): cc.TableView | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TableViewCell: docs/api.md#cctableviewcell */
  interface TableViewCell extends cc.Node {
    ctor(): void;
    getIdx(): number;
    reset(): void;
    setIdx(idx: number): void;
  }
  interface TableViewCellConstructor {
    new (): TableViewCell;
    readonly prototype: TableViewCell;
    create(): cc.TableViewCell | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TargetedAction: docs/api.md#cctargetedaction */
  interface TargetedAction extends cc.ActionInterval {
    ctor(): void;
    getForcedTarget(): cc.Node | null;
    initWithTarget(target: cc.Node, action: cc.FiniteTimeAction): boolean;
    setForcedTarget(forcedTarget: cc.Node): void;
  }
  interface TargetedActionConstructor {
    new (): TargetedAction;
    readonly prototype: TargetedAction;
    create(target: cc.Node, action: cc.FiniteTimeAction): cc.TargetedAction | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TextFieldTTF: docs/api.md#cctextfieldttf */
  interface TextFieldTTF extends cc.Label {
    attachWithIME(): boolean;
    ctor(): void;
    detachWithIME(): boolean;
    getCharCount(): number;
    getColorSpaceHolder(): cc.Color4B;
    getPlaceHolder(): string;
    /** cc.LabelBMFont and cc.TextFieldTTF, their alignment (horizontal): 0 left, 1 centre, 2 right.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    initWithPlaceHolder(placeholder: string | number, fontName: string | number, fontSize: number): boolean;
    initWithPlaceHolder(placeholder: string | number, dimensions: cc.Size, alignment: number, fontName: string | number, fontSize: number): boolean;
    isSecureTextEntry(): boolean;
    setColorSpaceHolder(color: cc.Color4B): void;
    setColorSpaceHolder(color: cc.Color): void;
    setPlaceHolder(text: string | number): void;
    setSecureTextEntry(value: boolean): void;
  }
  interface TextFieldTTFConstructor {
    new (): TextFieldTTF;
    readonly prototype: TextFieldTTF;
    /** cc.LabelBMFont and cc.TextFieldTTF, their alignment (horizontal): 0 left, 1 centre, 2 right.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    create(placeholder: string | number, fontName: string | number, fontSize: number): cc.TextFieldTTF | null;
    create(placeholder: string | number, dimensions: cc.Size, alignment: number, fontName: string | number, fontSize: number): cc.TextFieldTTF | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Texture2D: docs/api.md#cctexture2d */
  interface Texture2D extends cc.Ref {
    drawAtPoint(point: cc.Point): void;
    drawInRect(rect: cc.Rect): void;
    generateMipmap(): void;
    getBitsPerPixelForFormat(format: number): number;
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
    getShaderProgram(): cc.GLProgram | null;
    getStringForFormat(): string | null;
    hasMipmaps(): boolean;
    hasPremultipliedAlpha(): boolean;
    initWithImage(image: cc.Image, format: number): boolean;
    initWithImage(image: cc.Image): boolean;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    initWithMipmaps(this: never, ...args: any[]): any;
    initWithString(text: string | number, textDefinition: cc.FontDefinition): boolean;
    initWithString(text: string | number, fontName: string | number, fontSize: number, dimensions?: cc.Size, hAlignment?: number, vAlignment?: number): boolean;
    releaseGLTexture(): void;
    setAliasTexParameters(): void;
    setAntiAliasTexParameters(): void;
    setMaxS(maxS: number): void;
    setMaxT(maxT: number): void;
    setShaderProgram(program: cc.GLProgram): void;
    setTexParameters(minFilter: number, magFilter: number, wrapS: number, wrapT: number): void;
  }
  interface Texture2DConstructor {
    new (): Texture2D;
    readonly prototype: Texture2D;
    getDefaultAlphaPixelFormat(): number;
    setDefaultAlphaPixelFormat(format: number): void;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TextureCache: docs/api.md#cctexturecache */
  interface TextureCache extends cc.Ref {
    addImage(image: cc.Image, key: string | number): cc.Texture2D | null;
    addImage(filepath: string | number): cc.Texture2D | null;
    addImageAsync(filepath: string | number, callback: (texture2D: cc.Texture2D) => void): void;
    getCachedTextureInfo(): string;
    getDescription(): string;
    getTextureForKey(key: string | number): cc.Texture2D | null;
    reloadTexture(fileName: string | number): boolean;
    removeAllTextures(): void;
    removeTexture(texture: cc.Texture2D): void;
    removeTextureForKey(key: string | number): void;
    removeUnusedTextures(): void;
    unbindAllImageAsync(): void;
    unbindImageAsync(filename: string | number): void;
    waitForQuit(): void;
  }
  interface TextureCacheConstructor {
    new (): TextureCache;
    readonly prototype: TextureCache;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TileMapAtlas: docs/api.md#cctilemapatlas */
  interface TileMapAtlas extends cc.AtlasNode {
    ctor(): void;
    getTGAInfo(): null;
    getTileAt(position: cc.Point): cc.Color;
    initWithTileFile(tile: string | number, mapFile: string | number, tileWidth: number, tileHeight: number): boolean;
    initWithTileFile(tile: string | number, tileWidth: number, tileHeight: number, itemsToRender: number): boolean;
    releaseMap(): void;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    setTGAInfo(this: never, ...args: any[]): any;
    setTile(tile: cc.Color, position: cc.Point): void;
  }
  interface TileMapAtlasConstructor {
    new (): TileMapAtlas;
    readonly prototype: TileMapAtlas;
    create(tile: string | number, mapFile: string | number, tileWidth: number, tileHeight: number): cc.TileMapAtlas | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TiledGrid3D: docs/api.md#cctiledgrid3d */
  interface TiledGrid3D extends cc.GridBase {
    ctor(): void;
  }
  interface TiledGrid3DConstructor {
    new (): TiledGrid3D;
    readonly prototype: TiledGrid3D;
    create(gridSize: cc.Size): cc.TiledGrid3D | null;
    create(gridSize: cc.Size, texture: cc.Texture2D, flipped: boolean): cc.TiledGrid3D | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TiledGrid3DAction: docs/api.md#cctiledgrid3daction */
  interface TiledGrid3DAction extends cc.GridAction {
  }
  interface TiledGrid3DActionConstructor {
    readonly prototype: TiledGrid3DAction;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TintBy: docs/api.md#cctintby */
  interface TintBy extends cc.ActionInterval {
    initWithDuration(duration: number, deltaRed: number, deltaGreen: number, deltaBlue: number): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface TintByConstructor {
    new (): TintBy;
    readonly prototype: TintBy;
    create(duration: number, deltaRed: number, deltaGreen: number, deltaBlue: number): cc.TintBy | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TintTo: docs/api.md#cctintto */
  interface TintTo extends cc.ActionInterval {
    initWithDuration(duration: number, red: number, green: number, blue: number): boolean;
    initWithDuration(duration: number): boolean;
  }
  interface TintToConstructor {
    new (): TintTo;
    readonly prototype: TintTo;
    create(duration: number, color: cc.Color): cc.TintTo | null;
    create(duration: number, red: number, green: number, blue: number): cc.TintTo | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.ToggleVisibility: docs/api.md#cctogglevisibility */
  interface ToggleVisibility extends cc.ActionInstant {
  }
  interface ToggleVisibilityConstructor {
    new (): ToggleVisibility;
    readonly prototype: ToggleVisibility;
    create(): cc.ToggleVisibility | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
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
    setTouchInfo(id: number, x: number, y: number): void;
  }
  interface TouchConstructor {
    new (): Touch;
    readonly prototype: Touch;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionCrossFade: docs/api.md#cctransitioncrossfade */
  interface TransitionCrossFade extends cc.TransitionScene {
  }
  interface TransitionCrossFadeConstructor {
    new (): TransitionCrossFade;
    readonly prototype: TransitionCrossFade;
    create(duration: number, scene: cc.Scene): cc.TransitionCrossFade | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionEaseScene: docs/api.md#cctransitioneasescene */
  interface TransitionEaseScene extends cc.Ref {
    easeActionWithAction(action: cc.ActionInterval): cc.ActionInterval | null;
  }
  interface TransitionEaseSceneConstructor {
    readonly prototype: TransitionEaseScene;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionFade: docs/api.md#cctransitionfade */
  interface TransitionFade extends cc.TransitionScene {
    initWithDuration(duration: number, scene: cc.Scene): boolean;
    initWithDuration(duration: number, scene: cc.Scene, color: cc.Color): boolean;
  }
  interface TransitionFadeConstructor {
    new (): TransitionFade;
    readonly prototype: TransitionFade;
    create(duration: number, scene: cc.Scene): cc.TransitionFade | null;
    create(duration: number, scene: cc.Scene, color: cc.Color): cc.TransitionFade | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionFadeBL: docs/api.md#cctransitionfadebl */
  interface TransitionFadeBL extends cc.TransitionFadeTR {
  }
  interface TransitionFadeBLConstructor {
    new (): TransitionFadeBL;
    readonly prototype: TransitionFadeBL;
    create(duration: number, scene: cc.Scene): cc.TransitionFadeBL | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionFadeDown: docs/api.md#cctransitionfadedown */
  interface TransitionFadeDown extends cc.TransitionFadeTR {
  }
  interface TransitionFadeDownConstructor {
    new (): TransitionFadeDown;
    readonly prototype: TransitionFadeDown;
    create(duration: number, scene: cc.Scene): cc.TransitionFadeDown | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionFadeTR: docs/api.md#cctransitionfadetr */
  interface TransitionFadeTR extends cc.TransitionScene {
    actionWithSize(size: cc.Size): cc.ActionInterval | null;
    easeActionWithAction(action: cc.ActionInterval): cc.ActionInterval | null;
  }
  interface TransitionFadeTRConstructor {
    new (): TransitionFadeTR;
    readonly prototype: TransitionFadeTR;
    create(duration: number, scene: cc.Scene): cc.TransitionFadeTR | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionFadeUp: docs/api.md#cctransitionfadeup */
  interface TransitionFadeUp extends cc.TransitionFadeTR {
  }
  interface TransitionFadeUpConstructor {
    new (): TransitionFadeUp;
    readonly prototype: TransitionFadeUp;
    create(duration: number, scene: cc.Scene): cc.TransitionFadeUp | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionFlipAngular: docs/api.md#cctransitionflipangular */
  interface TransitionFlipAngular extends cc.TransitionSceneOriented {
  }
  interface TransitionFlipAngularConstructor {
    new (): TransitionFlipAngular;
    readonly prototype: TransitionFlipAngular;
    create(duration: number, scene: cc.Scene): cc.TransitionFlipAngular | null;
    create(duration: number, scene: cc.Scene, orientation: number): cc.TransitionFlipAngular | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionFlipX: docs/api.md#cctransitionflipx */
  interface TransitionFlipX extends cc.TransitionSceneOriented {
  }
  interface TransitionFlipXConstructor {
    new (): TransitionFlipX;
    readonly prototype: TransitionFlipX;
    create(duration: number, scene: cc.Scene): cc.TransitionFlipX | null;
    create(duration: number, scene: cc.Scene, orientation: number): cc.TransitionFlipX | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionFlipY: docs/api.md#cctransitionflipy */
  interface TransitionFlipY extends cc.TransitionSceneOriented {
  }
  interface TransitionFlipYConstructor {
    new (): TransitionFlipY;
    readonly prototype: TransitionFlipY;
    create(duration: number, scene: cc.Scene): cc.TransitionFlipY | null;
    create(duration: number, scene: cc.Scene, orientation: number): cc.TransitionFlipY | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionJumpZoom: docs/api.md#cctransitionjumpzoom */
  interface TransitionJumpZoom extends cc.TransitionScene {
  }
  interface TransitionJumpZoomConstructor {
    new (): TransitionJumpZoom;
    readonly prototype: TransitionJumpZoom;
    create(duration: number, scene: cc.Scene): cc.TransitionJumpZoom | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionMoveInB: docs/api.md#cctransitionmoveinb */
  interface TransitionMoveInB extends cc.TransitionMoveInL {
  }
  interface TransitionMoveInBConstructor {
    new (): TransitionMoveInB;
    readonly prototype: TransitionMoveInB;
    create(duration: number, scene: cc.Scene): cc.TransitionMoveInB | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionMoveInL: docs/api.md#cctransitionmoveinl */
  interface TransitionMoveInL extends cc.TransitionScene {
    action(): cc.ActionInterval | null;
    easeActionWithAction(action: cc.ActionInterval): cc.ActionInterval | null;
  }
  interface TransitionMoveInLConstructor {
    new (): TransitionMoveInL;
    readonly prototype: TransitionMoveInL;
    create(duration: number, scene: cc.Scene): cc.TransitionMoveInL | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionMoveInR: docs/api.md#cctransitionmoveinr */
  interface TransitionMoveInR extends cc.TransitionMoveInL {
  }
  interface TransitionMoveInRConstructor {
    new (): TransitionMoveInR;
    readonly prototype: TransitionMoveInR;
    create(duration: number, scene: cc.Scene): cc.TransitionMoveInR | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionMoveInT: docs/api.md#cctransitionmoveint */
  interface TransitionMoveInT extends cc.TransitionMoveInL {
  }
  interface TransitionMoveInTConstructor {
    new (): TransitionMoveInT;
    readonly prototype: TransitionMoveInT;
    create(duration: number, scene: cc.Scene): cc.TransitionMoveInT | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionPageTurn: docs/api.md#cctransitionpageturn */
  interface TransitionPageTurn extends cc.TransitionScene {
    actionWithSize(size: cc.Size): cc.ActionInterval | null;
    initWithDuration(duration: number, scene: cc.Scene, backwards: boolean): boolean;
    initWithDuration(duration: number, scene: cc.Scene): boolean;
  }
  interface TransitionPageTurnConstructor {
    new (): TransitionPageTurn;
    readonly prototype: TransitionPageTurn;
    create(duration: number, scene: cc.Scene, backwards: boolean): cc.TransitionPageTurn | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionProgress: docs/api.md#cctransitionprogress */
  interface TransitionProgress extends cc.TransitionScene {
  }
  interface TransitionProgressConstructor {
    new (): TransitionProgress;
    readonly prototype: TransitionProgress;
    create(duration: number, scene: cc.Scene): cc.TransitionProgress | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionProgressHorizontal: docs/api.md#cctransitionprogresshorizontal */
  interface TransitionProgressHorizontal extends cc.TransitionProgress {
  }
  interface TransitionProgressHorizontalConstructor {
    new (): TransitionProgressHorizontal;
    readonly prototype: TransitionProgressHorizontal;
    create(duration: number, scene: cc.Scene): cc.TransitionProgressHorizontal | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionProgressInOut: docs/api.md#cctransitionprogressinout */
  interface TransitionProgressInOut extends cc.TransitionProgress {
  }
  interface TransitionProgressInOutConstructor {
    new (): TransitionProgressInOut;
    readonly prototype: TransitionProgressInOut;
    create(duration: number, scene: cc.Scene): cc.TransitionProgressInOut | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionProgressOutIn: docs/api.md#cctransitionprogressoutin */
  interface TransitionProgressOutIn extends cc.TransitionProgress {
  }
  interface TransitionProgressOutInConstructor {
    new (): TransitionProgressOutIn;
    readonly prototype: TransitionProgressOutIn;
    create(duration: number, scene: cc.Scene): cc.TransitionProgressOutIn | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionProgressRadialCCW: docs/api.md#cctransitionprogressradialccw */
  interface TransitionProgressRadialCCW extends cc.TransitionProgress {
  }
  interface TransitionProgressRadialCCWConstructor {
    new (): TransitionProgressRadialCCW;
    readonly prototype: TransitionProgressRadialCCW;
    create(duration: number, scene: cc.Scene): cc.TransitionProgressRadialCCW | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionProgressRadialCW: docs/api.md#cctransitionprogressradialcw */
  interface TransitionProgressRadialCW extends cc.TransitionProgress {
  }
  interface TransitionProgressRadialCWConstructor {
    new (): TransitionProgressRadialCW;
    readonly prototype: TransitionProgressRadialCW;
    create(duration: number, scene: cc.Scene): cc.TransitionProgressRadialCW | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionProgressVertical: docs/api.md#cctransitionprogressvertical */
  interface TransitionProgressVertical extends cc.TransitionProgress {
  }
  interface TransitionProgressVerticalConstructor {
    new (): TransitionProgressVertical;
    readonly prototype: TransitionProgressVertical;
    create(duration: number, scene: cc.Scene): cc.TransitionProgressVertical | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionRotoZoom: docs/api.md#cctransitionrotozoom */
  interface TransitionRotoZoom extends cc.TransitionScene {
  }
  interface TransitionRotoZoomConstructor {
    new (): TransitionRotoZoom;
    readonly prototype: TransitionRotoZoom;
    create(duration: number, scene: cc.Scene): cc.TransitionRotoZoom | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionScene: docs/api.md#cctransitionscene */
  interface TransitionScene extends cc.Scene {
    ctor(): void;
    finish(): void;
    getDuration(): number;
    getInScene(): cc.Scene | null;
    hideOutShowIn(): void;
    initWithDuration(duration: number, scene: cc.Scene): boolean;
  }
  interface TransitionSceneConstructor {
    new (): TransitionScene;
    readonly prototype: TransitionScene;
    create(duration: number, scene: cc.Scene): cc.TransitionScene | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionSceneOriented: docs/api.md#cctransitionsceneoriented */
  interface TransitionSceneOriented extends cc.TransitionScene {
    initWithDuration(duration: number, scene: cc.Scene, orientation: number): boolean;
    initWithDuration(duration: number, scene: cc.Scene): boolean;
  }
  interface TransitionSceneOrientedConstructor {
    new (): TransitionSceneOriented;
    readonly prototype: TransitionSceneOriented;
    create(duration: number, scene: cc.Scene, orientation: number): cc.TransitionSceneOriented | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionShrinkGrow: docs/api.md#cctransitionshrinkgrow */
  interface TransitionShrinkGrow extends cc.TransitionScene {
    easeActionWithAction(action: cc.ActionInterval): cc.ActionInterval | null;
  }
  interface TransitionShrinkGrowConstructor {
    new (): TransitionShrinkGrow;
    readonly prototype: TransitionShrinkGrow;
    create(duration: number, scene: cc.Scene): cc.TransitionShrinkGrow | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionSlideInB: docs/api.md#cctransitionslideinb */
  interface TransitionSlideInB extends cc.TransitionSlideInL {
  }
  interface TransitionSlideInBConstructor {
    new (): TransitionSlideInB;
    readonly prototype: TransitionSlideInB;
    create(duration: number, scene: cc.Scene): cc.TransitionSlideInB | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionSlideInL: docs/api.md#cctransitionslideinl */
  interface TransitionSlideInL extends cc.TransitionScene {
    action(): cc.ActionInterval | null;
    easeActionWithAction(action: cc.ActionInterval): cc.ActionInterval | null;
  }
  interface TransitionSlideInLConstructor {
    new (): TransitionSlideInL;
    readonly prototype: TransitionSlideInL;
    create(duration: number, scene: cc.Scene): cc.TransitionSlideInL | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionSlideInR: docs/api.md#cctransitionslideinr */
  interface TransitionSlideInR extends cc.TransitionSlideInL {
  }
  interface TransitionSlideInRConstructor {
    new (): TransitionSlideInR;
    readonly prototype: TransitionSlideInR;
    create(duration: number, scene: cc.Scene): cc.TransitionSlideInR | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionSlideInT: docs/api.md#cctransitionslideint */
  interface TransitionSlideInT extends cc.TransitionSlideInL {
  }
  interface TransitionSlideInTConstructor {
    new (): TransitionSlideInT;
    readonly prototype: TransitionSlideInT;
    create(duration: number, scene: cc.Scene): cc.TransitionSlideInT | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionSplitCols: docs/api.md#cctransitionsplitcols */
  interface TransitionSplitCols extends cc.TransitionScene {
    action(): cc.ActionInterval | null;
    easeActionWithAction(action: cc.ActionInterval): cc.ActionInterval | null;
  }
  interface TransitionSplitColsConstructor {
    new (): TransitionSplitCols;
    readonly prototype: TransitionSplitCols;
    create(duration: number, scene: cc.Scene): cc.TransitionSplitCols | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionSplitRows: docs/api.md#cctransitionsplitrows */
  interface TransitionSplitRows extends cc.TransitionSplitCols {
  }
  interface TransitionSplitRowsConstructor {
    new (): TransitionSplitRows;
    readonly prototype: TransitionSplitRows;
    create(duration: number, scene: cc.Scene): cc.TransitionSplitRows | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionTurnOffTiles: docs/api.md#cctransitionturnofftiles */
  interface TransitionTurnOffTiles extends cc.TransitionScene {
    easeActionWithAction(action: cc.ActionInterval): cc.ActionInterval | null;
  }
  interface TransitionTurnOffTilesConstructor {
    new (): TransitionTurnOffTiles;
    readonly prototype: TransitionTurnOffTiles;
    create(duration: number, scene: cc.Scene): cc.TransitionTurnOffTiles | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionZoomFlipAngular: docs/api.md#cctransitionzoomflipangular */
  interface TransitionZoomFlipAngular extends cc.TransitionSceneOriented {
  }
  interface TransitionZoomFlipAngularConstructor {
    new (): TransitionZoomFlipAngular;
    readonly prototype: TransitionZoomFlipAngular;
    create(duration: number, scene: cc.Scene): cc.TransitionZoomFlipAngular | null;
    create(duration: number, scene: cc.Scene, orientation: number): cc.TransitionZoomFlipAngular | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionZoomFlipX: docs/api.md#cctransitionzoomflipx */
  interface TransitionZoomFlipX extends cc.TransitionSceneOriented {
  }
  interface TransitionZoomFlipXConstructor {
    new (): TransitionZoomFlipX;
    readonly prototype: TransitionZoomFlipX;
    create(duration: number, scene: cc.Scene): cc.TransitionZoomFlipX | null;
    create(duration: number, scene: cc.Scene, orientation: number): cc.TransitionZoomFlipX | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TransitionZoomFlipY: docs/api.md#cctransitionzoomflipy */
  interface TransitionZoomFlipY extends cc.TransitionSceneOriented {
  }
  interface TransitionZoomFlipYConstructor {
    new (): TransitionZoomFlipY;
    readonly prototype: TransitionZoomFlipY;
    create(duration: number, scene: cc.Scene): cc.TransitionZoomFlipY | null;
    create(duration: number, scene: cc.Scene, orientation: number): cc.TransitionZoomFlipY | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.TurnOffTiles: docs/api.md#ccturnofftiles */
  interface TurnOffTiles extends cc.TiledGrid3DAction {
    initWithDuration(duration: number, gridSize: cc.Size, seed: number): boolean;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithDuration(duration: number): boolean;
    /** Always fails on this host: no script value converts to what it takes (docs/api.md: "no form
     * a script can give").
     */
    shuffle(this: never, ...args: any[]): any;
    turnOffTile(pos: cc.Point): void;
    turnOnTile(pos: cc.Point): void;
  }
  interface TurnOffTilesConstructor {
    new (): TurnOffTiles;
    readonly prototype: TurnOffTiles;
    create(duration: number, gridSize: cc.Size, seed: number): cc.TurnOffTiles | null;
    create(duration: number, gridSize: cc.Size): cc.TurnOffTiles | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Twirl: docs/api.md#cctwirl */
  interface Twirl extends cc.Grid3DAction {
    getAmplitude(): number;
    getAmplitudeRate(): number;
    getPosition(): cc.Point;
    initWithDuration(duration: number, gridSize: cc.Size, position: cc.Point, twirls: number, amplitude: number): boolean;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithDuration(duration: number): boolean;
    setAmplitude(amplitude: number): void;
    setAmplitudeRate(amp: number): void;
    setPosition(position: cc.Point): void;
  }
  interface TwirlConstructor {
    new (): Twirl;
    readonly prototype: Twirl;
    create(duration: number, gridSize: cc.Size, position: cc.Point, twirls: number, amplitude: number): cc.Twirl | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Waves: docs/api.md#ccwaves */
  interface Waves extends cc.Grid3DAction {
    getAmplitude(): number;
    getAmplitudeRate(): number;
    initWithDuration(duration: number, gridSize: cc.Size, waves: number, amplitude: number, horizontal: boolean, vertical: boolean): boolean;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithDuration(duration: number): boolean;
    setAmplitude(amplitude: number): void;
    setAmplitudeRate(amp: number): void;
  }
  interface WavesConstructor {
    new (): Waves;
    readonly prototype: Waves;
    create(duration: number, gridSize: cc.Size, waves: number, amplitude: number, horizontal: boolean, vertical: boolean): cc.Waves | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.Waves3D: docs/api.md#ccwaves3d */
  interface Waves3D extends cc.Grid3DAction {
    getAmplitude(): number;
    getAmplitudeRate(): number;
    initWithDuration(duration: number, gridSize: cc.Size, waves: number, amplitude: number): boolean;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithDuration(duration: number): boolean;
    setAmplitude(amplitude: number): void;
    setAmplitudeRate(amp: number): void;
  }
  interface Waves3DConstructor {
    new (): Waves3D;
    readonly prototype: Waves3D;
    create(duration: number, gridSize: cc.Size, waves: number, amplitude: number): cc.Waves3D | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc.WavesTiles3D: docs/api.md#ccwavestiles3d */
  interface WavesTiles3D extends cc.TiledGrid3DAction {
    getAmplitude(): number;
    getAmplitudeRate(): number;
    initWithDuration(duration: number, gridSize: cc.Size, waves: number, amplitude: number): boolean;
    initWithDuration(duration: number, gridSize: cc.Size): boolean;
    initWithDuration(duration: number): boolean;
    setAmplitude(amplitude: number): void;
    setAmplitudeRate(amp: number): void;
  }
  interface WavesTiles3DConstructor {
    new (): WavesTiles3D;
    readonly prototype: WavesTiles3D;
    create(duration: number, gridSize: cc.Size, waves: number, amplitude: number): cc.WavesTiles3D | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** cc._CallFunc: docs/api.md#cc_callfunc */
  interface _CallFunc extends cc.ActionInstant {
    execute(): void;
  }
  interface _CallFuncConstructor {
    new (): _CallFunc;
    readonly prototype: _CallFunc;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** What cc.registerTargetedDelegate takes: an object with the handlers the host calls, where it
   * has them.
   */
  interface TargetedTouchDelegate {
    /** true claims the touch: its moved, ended and cancelled events then come here. */
    onTouchBegan?(touch: cc.Touch): boolean;
    onTouchMoved?(touch: cc.Touch): void;
    onTouchEnded?(touch: cc.Touch): void;
    onTouchCancelled?(touch: cc.Touch): void;
  }
  /** What cc.registerStandardDelegate takes: an object with the handlers the host calls, where it
   * has them.
   */
  interface StandardTouchDelegate {
    onTouchesBegan?(touches: cc.Touch[]): void;
    onTouchesMoved?(touches: cc.Touch[]): void;
    onTouchesEnded?(touches: cc.Touch[]): void;
    onTouchesCancelled?(touches: cc.Touch[]): void;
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
    getTitleRenderer(): cc.Label | null;
    getTitleText(): string;
    getZoomScale(): number;
    init(normalImage: string | number, selectedImage?: string | number, disableImage?: string | number, texType?: number): boolean;
    init(): boolean;
    isScale9Enabled(): boolean;
    loadTextureDisabled(disabled: string | number, texType?: number): void;
    loadTextureNormal(normal: string | number, texType?: number): void;
    loadTexturePressed(selected: string | number, texType?: number): void;
    loadTextures(normal: string | number, selected: string | number, disabled?: string | number, texType?: number): void;
    setCapInsets(capInsets: cc.Rect): void;
    setCapInsetsDisabledRenderer(capInsets: cc.Rect): void;
    setCapInsetsNormalRenderer(capInsets: cc.Rect): void;
    setCapInsetsPressedRenderer(capInsets: cc.Rect): void;
    setPressedActionEnabled(enabled: boolean): void;
    setScale9Enabled(enabled: boolean): void;
    setTitleColor(color: cc.Color): void;
    setTitleFontName(fontName: string | number): void;
    setTitleFontSize(size: number): void;
    setTitleText(text: string | number): void;
    setZoomScale(scale: number): void;
  }
  interface ButtonConstructor {
    new (): Button;
    readonly prototype: Button;
    create(normalImage: string | number, selectedImage?: string | number, disableImage?: string | number, texType?: number): ccui.Button | null;
    create(): ccui.Button | null;
    createInstance(): cc.Ref | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.CheckBox: docs/api.md#ccuicheckbox */
  interface CheckBox extends ccui.Widget {
    /** ccui.CheckBox's addEventListener: 0 selected, 1 unselected.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    addEventListener(callback: (sender: ccui.CheckBox, type: number) => void, target: object): void;
    addEventListener(callback: (sender: ccui.CheckBox, type: number) => void): void;
    ctor(): void;
    getZoomScale(): number;
    init(backGround: string | number, backGroundSelected: string | number, cross: string | number, backGroundDisabled: string | number, frontCrossDisabled: string | number, texType?: number): boolean;
    init(): boolean;
    isSelected(): boolean;
    loadTextureBackGround(name: string | number, texType?: number): void;
    loadTextureBackGroundDisabled(name: string | number, texType?: number): void;
    loadTextureBackGroundSelected(name: string | number, texType?: number): void;
    loadTextureFrontCross(name: string | number, texType?: number): void;
    loadTextureFrontCrossDisabled(name: string | number, texType?: number): void;
    loadTextures(backGround: string | number, backGroundSelected: string | number, cross: string | number, backGroundDisabled: string | number, frontCrossDisabled: string | number, texType?: number): void;
    setSelected(selected: boolean): void;
    setZoomScale(scale: number): void;
  }
  interface CheckBoxConstructor {
    new (): CheckBox;
    readonly prototype: CheckBox;
    create(backGround: string | number, backGroundSelected: string | number, cross: string | number, backGroundDisabled: string | number, frontCrossDisabled: string | number, texType?: number): ccui.CheckBox | null;
    create(): ccui.CheckBox | null;
    create(backGround: string | number, cross: string | number, texType?: number): ccui.CheckBox | null;
    createInstance(): cc.Ref | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.EditBox: docs/api.md#ccuieditbox */
  interface EditBox extends ccui.Widget {
    ctor(): void;
    getMaxLength(): number;
    getPlaceHolder(): string | null;
    getString(): string | null;
    initWithSizeAndBackgroundSprite(size: cc.Size, normalSprite: ccui.Scale9Sprite): boolean;
    initWithSizeAndBackgroundSprite(size: cc.Size, normalImage: string | number, texType?: number): boolean;
    setDelegate(delegate: object): void;
    setFont(fontName: string | number, fontSize: number): void;
    setFontColor(color: cc.Color4B): void;
    setFontColor(color: cc.Color): void;
    setFontName(fontName: string | number): void;
    setFontSize(fontSize: number): void;
    setInputFlag(flag: number): void;
    setInputMode(mode: number): void;
    setMaxLength(maxLength: number): void;
    setPlaceHolder(text: string | number): void;
    setPlaceholderFont(fontName: string | number, fontSize: number): void;
    setPlaceholderFontColor(color: cc.Color4B): void;
    setPlaceholderFontColor(color: cc.Color): void;
    setPlaceholderFontName(fontName: string | number): void;
    setPlaceholderFontSize(fontSize: number): void;
    /** ccui.EditBox, setReturnType, the keyboard's return key: 0 default, 1 done, 2 send, 3 search,
     * 4 go, 5 next. (docs/scripting.md#9-the-numbers-natives-take)
     */
    setReturnType(type: number): void;
    setString(text: string | number): void;
  }
  interface EditBoxConstructor {
    new (): EditBox;
    readonly prototype: EditBox;
    create(size: cc.Size, normalImage: string | number, texType?: number): ccui.EditBox | null;
    create(size: cc.Size, normalSprite: ccui.Scale9Sprite): ccui.EditBox | null;
    create(size: cc.Size, normalSprite: ccui.Scale9Sprite, pressedSprite: ccui.Scale9Sprite): ccui.EditBox | null;
    create(size: cc.Size, normalSprite: ccui.Scale9Sprite, pressedSprite: ccui.Scale9Sprite, disabledSprite: ccui.Scale9Sprite): ccui.EditBox | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.HBox: docs/api.md#ccuihbox */
  interface HBox extends ccui.Layout {
    ctor(): void;
    initWithSize(size: cc.Size): boolean;
  }
  interface HBoxConstructor {
    new (): HBox;
    readonly prototype: HBox;
    create(size: cc.Size): ccui.HBox | null;
    create(): ccui.HBox | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.Helper: docs/api.md#ccuihelper */
  interface Helper extends cc.Ref {
  }
  interface HelperConstructor {
    readonly prototype: Helper;
    changeLayoutSystemActiveState(active: boolean): void;
    doLayout(rootNode: cc.Node): void;
    getSubStringOfUTF8String(text: string | number, start: number, length: number): string;
    restrictCapInsetRect(capInsets: cc.Rect, textureSize: cc.Size): cc.Rect;
    seekActionWidgetByActionTag(root: ccui.Widget, tag: number): ccui.Widget | null;
    seekWidgetByName(root: ccui.Widget, name: string | number): ccui.Widget | null;
    seekWidgetByTag(root: ccui.Widget, tag: number): ccui.Widget | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.ImageView: docs/api.md#ccuiimageview */
  interface ImageView extends ccui.Widget {
    _init(imageFileName: string | number, texType?: number): boolean;
    _init(): boolean;
    ctor(): void;
    getCapInsets(): cc.Rect;
    isScale9Enabled(): boolean;
    loadTexture(fileName: string | number, texType?: number): void;
    setCapInsets(capInsets: cc.Rect): void;
    setScale9Enabled(enabled: boolean): void;
    setTextureRect(rect: cc.Rect): void;
  }
  interface ImageViewConstructor {
    new (): ImageView;
    readonly prototype: ImageView;
    create(imageFileName: string | number, texType?: number): ccui.ImageView | null;
    create(): ccui.ImageView | null;
    createInstance(): cc.Ref | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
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
    setBackGroundColor(startColor: cc.Color, endColor: cc.Color): void;
    setBackGroundColor(color: cc.Color): void;
    setBackGroundColorOpacity(opacity: number): void;
    /** ccui.Layout, setBackGroundColorType: 0 none (a new layout's), 1 solid, 2 gradient.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    setBackGroundColorType(type: number): void;
    setBackGroundColorVector(vector: cc.Point): void;
    setBackGroundImage(fileName: string | number, texType?: number): void;
    setBackGroundImageCapInsets(capInsets: cc.Rect): void;
    setBackGroundImageColor(color: cc.Color): void;
    setBackGroundImageOpacity(opacity: number): void;
    setBackGroundImageScale9Enabled(enabled: boolean): void;
    setClippingEnabled(enabled: boolean): void;
    /** ccui.Layout, setClippingType: 0 stencil, 1 scissor.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    setClippingType(type: number): void;
    /** ccui.Layout, setLayoutType: 0 absolute, 1 vertical, 2 horizontal, 3 relative.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    setLayoutType(type: number): void;
    setLoopFocus(loop: boolean): void;
    setPassFocusToChild(pass: boolean): void;
  }
  interface LayoutConstructor {
    new (): Layout;
    readonly prototype: Layout;
    create(): ccui.Layout | null;
    createInstance(): cc.Ref | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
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
    setActiveEnabled(enabled: boolean): void;
    setAnchorPosition(point: cc.Point): void;
    setBottomMargin(margin: number): void;
    setHorizontalEdge(edge: number): void;
    setLeftMargin(margin: number): void;
    setPercentContentSize(percent: cc.Point): void;
    setPercentHeight(percent: number): void;
    setPercentHeightEnabled(enabled: boolean): void;
    setPercentOnlyEnabled(enabled: boolean): void;
    setPercentWidth(percent: number): void;
    setPercentWidthEnabled(enabled: boolean): void;
    setPosition(position: cc.Point): void;
    setPositionPercentX(percent: number): void;
    setPositionPercentXEnabled(enabled: boolean): void;
    setPositionPercentY(percent: number): void;
    setPositionPercentYEnabled(enabled: boolean): void;
    setRightMargin(margin: number): void;
    setSize(size: cc.Size): void;
    setSizeHeight(height: number): void;
    setSizeWidth(width: number): void;
    setStretchHeightEnabled(enabled: boolean): void;
    setStretchWidthEnabled(enabled: boolean): void;
    setTopMargin(margin: number): void;
    setUsingPercentContentSize(enabled: boolean): void;
    setVerticalEdge(edge: number): void;
  }
  interface LayoutComponentConstructor {
    new (): LayoutComponent;
    readonly prototype: LayoutComponent;
    bindLayoutComponent(node: cc.Node): ccui.LayoutComponent | null;
    create(): ccui.LayoutComponent | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.LayoutParameter: docs/api.md#ccuilayoutparameter */
  interface LayoutParameter extends cc.Ref {
    clone(): this | null;
    copyProperties(model: ccui.LayoutParameter): void;
    createCloneInstance(): ccui.LayoutParameter | null;
    getLayoutType(): number;
    getMargin(): ccui.Margin;
    setMargin(margin: ccui.Margin): void;
    setMargin(left: number, top: number, right: number, bottom: number): void;
  }
  interface LayoutParameterConstructor {
    new (): LayoutParameter;
    readonly prototype: LayoutParameter;
    create(): ccui.LayoutParameter | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.LinearLayoutParameter: docs/api.md#ccuilinearlayoutparameter */
  interface LinearLayoutParameter extends ccui.LayoutParameter {
    getGravity(): number;
    setGravity(gravity: number): void;
  }
  interface LinearLayoutParameterConstructor {
    new (): LinearLayoutParameter;
    readonly prototype: LinearLayoutParameter;
    create(): ccui.LinearLayoutParameter | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.ListView: docs/api.md#ccuilistview */
  interface ListView extends ccui.ScrollView {
    /** ccui.ListView's addEventListener: 0 an item touched, 1 that touch ended.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    addEventListener(callback: (sender: ccui.ListView, type: number) => void, target: object): void;
    addEventListener(callback: (sender: ccui.ListView, type: number) => void): void;
    ctor(): void;
    doLayout(): void;
    getCurSelectedIndex(): number;
    getIndex(item: ccui.Widget): number;
    getItem(index: number): ccui.Widget | null;
    getItems(): ccui.Widget[];
    getItemsMargin(): number;
    insertCustomItem(item: ccui.Widget, index: number): void;
    insertDefaultItem(index: number): void;
    pushBackCustomItem(item: ccui.Widget): void;
    pushBackDefaultItem(): void;
    refreshView(): void;
    removeAllItems(): void;
    removeItem(index: number): void;
    removeLastItem(): void;
    requestRefreshView(): void;
    setGravity(gravity: number): void;
    setItemModel(model: ccui.Widget): void;
    setItemsMargin(margin: number): void;
  }
  interface ListViewConstructor {
    new (): ListView;
    readonly prototype: ListView;
    create(): ccui.ListView | null;
    createInstance(): cc.Ref | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.LoadingBar: docs/api.md#ccuiloadingbar */
  interface LoadingBar extends ccui.Widget {
    ctor(): void;
    getCapInsets(): cc.Rect;
    getDirection(): number;
    getPercent(): number;
    isScale9Enabled(): boolean;
    loadTexture(texture: string | number, texType?: number): void;
    setCapInsets(capInsets: cc.Rect): void;
    /** ccui.LoadingBar, setDirection: 0 fills from the left, 1 from the right.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    setDirection(direction: number): void;
    setPercent(percent: number): void;
    setScale9Enabled(enabled: boolean): void;
  }
  interface LoadingBarConstructor {
    new (): LoadingBar;
    readonly prototype: LoadingBar;
    create(textureName: string | number, percentage?: number): ccui.LoadingBar | null;
    create(textureName: string | number, texType: number, percentage?: number): ccui.LoadingBar | null;
    create(): ccui.LoadingBar | null;
    createInstance(): cc.Ref | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.PageView: docs/api.md#ccuipageview */
  interface PageView extends ccui.Layout {
    /** ccui.PageView's addEventListener: 0 turning. (docs/scripting.md#9-the-numbers-natives-take) */
    addEventListener(callback: (sender: ccui.PageView, type: number) => void, target: object): void;
    addEventListener(callback: (sender: ccui.PageView, type: number) => void): void;
    addPage(page: ccui.Layout): void;
    addWidgetToPage(widget: ccui.Widget, pageIndex: number, forceCreate: boolean): void;
    ctor(): void;
    getCurPageIndex(): number;
    getCustomScrollThreshold(): number;
    getPage(index: number): ccui.Layout | null;
    getPages(): ccui.Layout[];
    insertPage(page: ccui.Layout, index: number): void;
    isUsingCustomScrollThreshold(): boolean;
    removeAllPages(): void;
    removePage(page: ccui.Layout): void;
    removePageAtIndex(index: number): void;
    scrollToPage(index: number): void;
    setCustomScrollThreshold(threshold: number): void;
    setUsingCustomScrollThreshold(flag: boolean): void;
  }
  interface PageViewConstructor {
    new (): PageView;
    readonly prototype: PageView;
    create(): ccui.PageView | null;
    createInstance(): cc.Ref | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.RelativeBox: docs/api.md#ccuirelativebox */
  interface RelativeBox extends ccui.Layout {
    ctor(): void;
    initWithSize(size: cc.Size): boolean;
  }
  interface RelativeBoxConstructor {
    new (): RelativeBox;
    readonly prototype: RelativeBox;
    create(size: cc.Size): ccui.RelativeBox | null;
    create(): ccui.RelativeBox | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.RelativeLayoutParameter: docs/api.md#ccuirelativelayoutparameter */
  interface RelativeLayoutParameter extends ccui.LayoutParameter {
    getAlign(): number;
    getRelativeName(): string;
    getRelativeToWidgetName(): string;
    setAlign(align: number): void;
    setRelativeName(name: string | number): void;
    setRelativeToWidgetName(name: string | number): void;
  }
  interface RelativeLayoutParameterConstructor {
    new (): RelativeLayoutParameter;
    readonly prototype: RelativeLayoutParameter;
    create(): ccui.RelativeLayoutParameter | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.RichElement: docs/api.md#ccuirichelement */
  interface RichElement extends cc.Ref {
    ctor(): void;
    init(tag: number, color: cc.Color, opacity: number): boolean;
  }
  interface RichElementConstructor {
    new (): RichElement;
    readonly prototype: RichElement;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.RichElementCustomNode: docs/api.md#ccuirichelementcustomnode */
  interface RichElementCustomNode extends ccui.RichElement {
    ctor(): void;
    init(tag: number, color: cc.Color, opacity: number, customNode: cc.Node): boolean;
    init(tag: number, color: cc.Color, opacity: number): boolean;
  }
  interface RichElementCustomNodeConstructor {
    new (): RichElementCustomNode;
    readonly prototype: RichElementCustomNode;
    create(tag: number, color: cc.Color, opacity: number, customNode: cc.Node): ccui.RichElementCustomNode | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.RichElementImage: docs/api.md#ccuirichelementimage */
  interface RichElementImage extends ccui.RichElement {
    ctor(): void;
    init(tag: number, color: cc.Color, opacity: number, filePath: string | number): boolean;
    init(tag: number, color: cc.Color, opacity: number): boolean;
  }
  interface RichElementImageConstructor {
    new (): RichElementImage;
    readonly prototype: RichElementImage;
    create(tag: number, color: cc.Color, opacity: number, filePath: string | number): ccui.RichElementImage | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.RichElementText: docs/api.md#ccuirichelementtext */
  interface RichElementText extends ccui.RichElement {
    ctor(): void;
    init(tag: number, color: cc.Color, opacity: number, text: string | number, fontName: string | number, fontSize: number): boolean;
    init(tag: number, color: cc.Color, opacity: number): boolean;
  }
  interface RichElementTextConstructor {
    new (): RichElementText;
    readonly prototype: RichElementText;
    create(tag: number, color: cc.Color, opacity: number, text: string | number, fontName: string | number, fontSize: number): ccui.RichElementText | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.RichText: docs/api.md#ccuirichtext */
  interface RichText extends ccui.Widget {
    ctor(): void;
    formatText(): void;
    insertElement(element: ccui.RichElement, index: number): void;
    pushBackElement(element: ccui.RichElement): void;
    removeElement(element: ccui.RichElement): void;
    removeElement(index: number): void;
    setVerticalSpace(space: number): void;
  }
  interface RichTextConstructor {
    new (): RichText;
    readonly prototype: RichText;
    create(): ccui.RichText | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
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
    getSprite(): cc.Sprite | null;
    init(sprite: cc.Sprite, rect: cc.Rect, capInsets: cc.Rect): boolean;
    init(sprite: cc.Sprite, rect: cc.Rect, rotated: boolean, capInsets: cc.Rect): boolean;
    init(sprite: cc.Sprite, rect: cc.Rect, rotated: boolean, offset: cc.Point, originalSize: cc.Size, capInsets: cc.Rect): boolean;
    init(): boolean;
    initWithFile(file: string | number, rect: cc.Rect): boolean;
    initWithFile(capInsets: cc.Rect, file: string | number): boolean;
    initWithFile(file: string | number, rect: cc.Rect, capInsets: cc.Rect): boolean;
    initWithFile(file: string | number): boolean;
    initWithSpriteFrame(spriteFrame: cc.SpriteFrame): boolean;
    initWithSpriteFrame(spriteFrame: cc.SpriteFrame, capInsets: cc.Rect): boolean;
    initWithSpriteFrameName(name: string | number): boolean;
    initWithSpriteFrameName(name: string | number, capInsets: cc.Rect): boolean;
    isFlippedX(): boolean;
    isFlippedY(): boolean;
    isScale9Enabled(): boolean;
    resizableSpriteWithCapInsets(capInsets: cc.Rect): ccui.Scale9Sprite | null;
    setBlendFunc(blendFunc: cc.BlendFunc): void;
    setCapInsets(capInsets: cc.Rect): void;
    setFlippedX(flippedX: boolean): void;
    setFlippedY(flippedY: boolean): void;
    setInsetBottom(value: number): void;
    setInsetLeft(value: number): void;
    setInsetRight(value: number): void;
    setInsetTop(value: number): void;
    setPreferredSize(size: cc.Size): void;
    setScale9Enabled(enabled: boolean): void;
    setSpriteFrame(spriteFrame: cc.SpriteFrame, capInsets?: cc.Rect): void;
    /** ccui.Scale9Sprite, setState: 0 normal, 1 grey.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    setState(state: number): void;
    updateWithSprite(sprite: cc.Sprite, rect: cc.Rect, rotated: boolean, offset: cc.Point, originalSize: cc.Size, capInsets: cc.Rect): boolean;
    updateWithSprite(sprite: cc.Sprite, rect: cc.Rect, rotated: boolean, capInsets: cc.Rect): boolean;
  }
  interface Scale9SpriteConstructor {
    new (): Scale9Sprite;
    readonly prototype: Scale9Sprite;
    create(file: string | number, rect: cc.Rect, capInsets: cc.Rect): ccui.Scale9Sprite | null;
    create(): ccui.Scale9Sprite | null;
    create(capInsets: cc.Rect, file: string | number): ccui.Scale9Sprite | null;
    create(file: string | number, rect: cc.Rect): ccui.Scale9Sprite | null;
    create(file: string | number): ccui.Scale9Sprite | null;
    createWithSpriteFrame(spriteFrame: cc.SpriteFrame, capInsets: cc.Rect): ccui.Scale9Sprite | null;
    createWithSpriteFrame(spriteFrame: cc.SpriteFrame): ccui.Scale9Sprite | null;
    createWithSpriteFrameName(name: string | number, capInsets: cc.Rect): ccui.Scale9Sprite | null;
    createWithSpriteFrameName(name: string | number): ccui.Scale9Sprite | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.ScrollView: docs/api.md#ccuiscrollview */
  interface ScrollView extends ccui.Layout {
    /** ccui.ScrollView's addEventListener: 4 scrolling, then 0, 1, 2, 3 for a top, bottom, left or
     * right edge reached. (docs/scripting.md#9-the-numbers-natives-take)
     */
    addEventListener(callback: (sender: ccui.ScrollView, type: number) => void, target: object): void;
    addEventListener(callback: (sender: ccui.ScrollView, type: number) => void): void;
    ctor(): void;
    /** ccui.ScrollView and ccui.ListView, setDirection and getDirection: 0 none, 1 vertical (a new
     * view's), 2 horizontal, 3 both. (docs/scripting.md#9-the-numbers-natives-take)
     */
    getDirection(): number;
    getInnerContainer(): ccui.Layout | null;
    getInnerContainerSize(): cc.Size;
    isBounceEnabled(): boolean;
    isInertiaScrollEnabled(): boolean;
    jumpToBottom(): void;
    jumpToBottomLeft(): void;
    jumpToBottomRight(): void;
    jumpToLeft(): void;
    jumpToPercentBothDirection(percent: cc.Point): void;
    jumpToPercentHorizontal(percent: number): void;
    jumpToPercentVertical(percent: number): void;
    jumpToRight(): void;
    jumpToTop(): void;
    jumpToTopLeft(): void;
    jumpToTopRight(): void;
    scrollToBottom(time: number, attenuated: boolean): void;
    scrollToBottomLeft(time: number, attenuated: boolean): void;
    scrollToBottomRight(time: number, attenuated: boolean): void;
    scrollToLeft(time: number, attenuated: boolean): void;
    scrollToPercentBothDirection(percent: cc.Point, time: number, attenuated: boolean): void;
    scrollToPercentHorizontal(percent: number, time: number, attenuated: boolean): void;
    scrollToPercentVertical(percent: number, time: number, attenuated: boolean): void;
    scrollToRight(time: number, attenuated: boolean): void;
    scrollToTop(time: number, attenuated: boolean): void;
    scrollToTopLeft(time: number, attenuated: boolean): void;
    scrollToTopRight(time: number, attenuated: boolean): void;
    setBounceEnabled(enabled: boolean): void;
    /** ccui.ScrollView and ccui.ListView, setDirection and getDirection: 0 none, 1 vertical (a new
     * view's), 2 horizontal, 3 both. (docs/scripting.md#9-the-numbers-natives-take)
     */
    setDirection(direction: number): void;
    setInertiaScrollEnabled(enabled: boolean): void;
    setInnerContainerSize(size: cc.Size): void;
  }
  interface ScrollViewConstructor {
    new (): ScrollView;
    readonly prototype: ScrollView;
    create(): ccui.ScrollView | null;
    createInstance(): cc.Ref | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.Slider: docs/api.md#ccuislider */
  interface Slider extends ccui.Widget {
    /** ccui.Slider's addEventListener: 0 percentage changed.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    addEventListener(callback: (sender: ccui.Slider, type: number) => void, target: object): void;
    addEventListener(callback: (sender: ccui.Slider, type: number) => void): void;
    ctor(): void;
    getCapInsetsBarRenderer(): cc.Rect;
    getCapInsetsProgressBarRebderer(): cc.Rect;
    getPercent(): number;
    getZoomScale(): number;
    isScale9Enabled(): boolean;
    loadBarTexture(fileName: string | number, resType?: number): void;
    loadProgressBarTexture(fileName: string | number, resType?: number): void;
    loadSlidBallTextureDisabled(disabled: string | number, resType?: number): void;
    loadSlidBallTextureNormal(normal: string | number, resType?: number): void;
    loadSlidBallTexturePressed(pressed: string | number, resType?: number): void;
    loadSlidBallTextures(normal: string | number, pressed?: string | number, disabled?: string | number, texType?: number): void;
    setCapInsetProgressBarRebderer(capInsets: cc.Rect): void;
    setCapInsets(capInsets: cc.Rect): void;
    setCapInsetsBarRenderer(capInsets: cc.Rect): void;
    setPercent(percent: number): void;
    setScale9Enabled(enabled: boolean): void;
    setZoomScale(scale: number): void;
  }
  interface SliderConstructor {
    new (): Slider;
    readonly prototype: Slider;
    create(barTextureName: string | number, normalBallTextureName: string | number, resType?: number): ccui.Slider | null;
    create(): ccui.Slider | null;
    createInstance(): cc.Ref | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.Text: docs/api.md#ccuitext */
  interface Text extends ccui.Widget {
    ctor(): void;
    disableEffect(effect: number): void;
    disableEffect(): void;
    enableGlow(glowColor: cc.Color4B): void;
    enableOutline(outlineColor: cc.Color4B, outlineSize?: number): void;
    enableShadow(shadowColor?: cc.Color4B, offset?: cc.Size, blurRadius?: number): void;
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
    init(text: string | number, fontName: string | number, fontSize: number): boolean;
    init(): boolean;
    isTouchScaleChangeEnabled(): boolean;
    setFontName(name: string | number): void;
    setFontSize(size: number): void;
    setString(text: string | number): void;
    setTextAreaSize(size: cc.Size): void;
    setTextColor(color: cc.Color4B): void;
    /** Horizontal alignment, setHorizontalAlignment of cc.Label and cc.LabelTTF, and
     * setTextHorizontalAlignment of ccui.Text and ccui.TextField: 0 left, 1 centre, 2 right.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    setTextHorizontalAlignment(alignment: number): void;
    /** Vertical alignment, cc.Label's setVerticalAlignment, and setTextVerticalAlignment of
     * ccui.Text and ccui.TextField: 0 top, 1 centre, 2 bottom.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    setTextVerticalAlignment(alignment: number): void;
    setTouchScaleChangeEnabled(enabled: boolean): void;
  }
  interface TextConstructor {
    new (): Text;
    readonly prototype: Text;
    create(text: string | number, fontName: string | number, fontSize: number): ccui.Text | null;
    create(): ccui.Text | null;
    createInstance(): cc.Ref | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.TextAtlas: docs/api.md#ccuitextatlas */
  interface TextAtlas extends ccui.Widget {
    adaptRenderers(): void;
    ctor(): void;
    getString(): string;
    getStringLength(): number;
    setProperty(stringValue: string | number, charMapFile: string | number, itemWidth: number, itemHeight: number, startCharMap: string | number): void;
    setString(value: string | number): void;
  }
  interface TextAtlasConstructor {
    new (): TextAtlas;
    readonly prototype: TextAtlas;
    create(stringValue: string | number, charMapFile: string | number, itemWidth: number, itemHeight: number, startCharMap: string | number): ccui.TextAtlas | null;
    create(): ccui.TextAtlas | null;
    createInstance(): cc.Ref | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.TextBMFont: docs/api.md#ccuitextbmfont */
  interface TextBMFont extends ccui.Widget {
    ctor(): void;
    getString(): string;
    getStringLength(): number;
    setFntFile(fileName: string | number): void;
    setString(value: string | number): void;
  }
  interface TextBMFontConstructor {
    new (): TextBMFont;
    readonly prototype: TextBMFont;
    create(text: string | number, filename: string | number): ccui.TextBMFont | null;
    create(): ccui.TextBMFont | null;
    createInstance(): cc.Ref | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.TextField: docs/api.md#ccuitextfield */
  interface TextField extends ccui.Widget {
    /** ccui.TextField's addEventListener: 0 attach, 1 detach, 2 insert, 3 delete.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    addEventListener(callback: (sender: ccui.TextField, type: number) => void, target: object): void;
    addEventListener(callback: (sender: ccui.TextField, type: number) => void): void;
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
    getPasswordStyleText(): string | null;
    getPlaceHolder(): string;
    getPlaceHolderColor(): cc.Color4B;
    getString(): string;
    getStringLength(): number;
    getTouchSize(): cc.Size;
    isMaxLengthEnabled(): boolean;
    isPasswordEnabled(): boolean;
    setAttachWithIME(attach: boolean): void;
    setDeleteBackward(deleteBackward: boolean): void;
    setDetachWithIME(detach: boolean): void;
    setFontName(name: string | number): void;
    setFontSize(size: number): void;
    setInsertText(insert: boolean): void;
    setMaxLength(length: number): void;
    setMaxLengthEnabled(enable: boolean): void;
    setPasswordEnabled(enable: boolean): void;
    setPasswordStyleText(styleText: string | number): void;
    setPlaceHolder(value: string | number): void;
    setPlaceHolderColor(color: cc.Color4B): void;
    setPlaceHolderColor(color: cc.Color): void;
    setString(text: string | number): void;
    setTextAreaSize(size: cc.Size): void;
    setTextColor(color: cc.Color4B): void;
    /** Horizontal alignment, setHorizontalAlignment of cc.Label and cc.LabelTTF, and
     * setTextHorizontalAlignment of ccui.Text and ccui.TextField: 0 left, 1 centre, 2 right.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    setTextHorizontalAlignment(alignment: number): void;
    /** Vertical alignment, cc.Label's setVerticalAlignment, and setTextVerticalAlignment of
     * ccui.Text and ccui.TextField: 0 top, 1 centre, 2 bottom.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    setTextVerticalAlignment(alignment: number): void;
    setTouchAreaEnabled(enable: boolean): void;
    setTouchSize(size: cc.Size): void;
  }
  interface TextFieldConstructor {
    new (): TextField;
    readonly prototype: TextField;
    create(placeholder: string | number, fontName: string | number, fontSize: number): ccui.TextField | null;
    create(): ccui.TextField | null;
    createInstance(): cc.Ref | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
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
    insertText(text: string | number, len: number): void;
    isMaxLengthEnabled(): boolean;
    isPasswordEnabled(): boolean;
    onTextFieldAttachWithIME(sender: cc.TextFieldTTF): boolean;
    onTextFieldDeleteBackward(sender: cc.TextFieldTTF, text: string | number, len: number): boolean;
    onTextFieldDetachWithIME(sender: cc.TextFieldTTF): boolean;
    onTextFieldInsertText(sender: cc.TextFieldTTF, text: string | number, len: number): boolean;
    openIME(): void;
    setAttachWithIME(attach: boolean): void;
    setDeleteBackward(deleteBackward: boolean): void;
    setDetachWithIME(detach: boolean): void;
    setInsertText(insert: boolean): void;
    setMaxLength(length: number): void;
    setMaxLengthEnabled(enable: boolean): void;
    setPasswordEnabled(enable: boolean): void;
    setPasswordStyleText(style: string | number): void;
    setPasswordText(text: string | number): void;
  }
  interface UICCTextFieldConstructor {
    new (): UICCTextField;
    readonly prototype: UICCTextField;
    create(placeholder: string | number, fontName: string | number, fontSize: number): ccui.UICCTextField | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.VBox: docs/api.md#ccuivbox */
  interface VBox extends ccui.Layout {
    ctor(): void;
    initWithSize(size: cc.Size): boolean;
  }
  interface VBoxConstructor {
    new (): VBox;
    readonly prototype: VBox;
    create(size: cc.Size): ccui.VBox | null;
    create(): ccui.VBox | null;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
  /** ccui.Widget: docs/api.md#ccuiwidget */
  interface Widget extends cc.ProtectedNode {
    _init(): boolean;
    addCCSEventListener(callback: (ref: cc.Ref, n: number) => void): void;
    addClickEventListener(callback: (ref: cc.Ref) => void): void;
    /** Widgets' addTouchEventListener, its second argument: 0 began, 1 moved, 2 ended, 3 cancelled.
     * (docs/scripting.md#9-the-numbers-natives-take)
     */
    addTouchEventListener(callback: (sender: ccui.Widget, type: number) => void, target: object): void;
    addTouchEventListener(callback: (sender: ccui.Widget, type: number) => void): void;
    clone(): this | null;
    ctor(): void;
    dispatchFocusEvent(widgetLoseFocus: ccui.Widget, widgetGetFocus: ccui.Widget): void;
    findNextFocusedWidget(direction: number, current: ccui.Widget): ccui.Widget | null;
    getActionTag(): number;
    getBottomBoundary(): number;
    getCallbackName(): string;
    getCallbackType(): string;
    getCurrentFocusedWidget(): ccui.Widget | null;
    getCustomSize(): cc.Size;
    getLayoutParameter(): ccui.LayoutParameter | null;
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
    getVirtualRenderer(): cc.Node | null;
    getVirtualRendererSize(): cc.Size;
    getWorldPosition(): cc.Point;
    hitTest(pt: cc.Point): boolean;
    ignoreContentAdaptWithSize(ignore: boolean): void;
    interceptTouchEvent(event: number, sender: ccui.Widget, touch: cc.Touch): void;
    isBright(): boolean;
    isClippingParentContainsPoint(pt: cc.Point): boolean;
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
    onFocusChange(widgetLostFocus: ccui.Widget, widgetGetFocus: ccui.Widget): void;
    propagateTouchEvent(event: number, sender: ccui.Widget, touch: cc.Touch): void;
    requestFocus(): void;
    setActionTag(tag: number): void;
    setBright(bright: boolean): void;
    setBrightStyle(style: number): void;
    setCallbackName(name: string | number): void;
    setCallbackType(type: string | number): void;
    setEnabled(enabled: boolean): void;
    setFlippedX(flipped: boolean): void;
    setFlippedY(flipped: boolean): void;
    setFocusEnabled(enable: boolean): void;
    setFocused(focus: boolean): void;
    setHighlighted(highlight: boolean): void;
    setLayoutComponentEnabled(enable: boolean): void;
    setLayoutParameter(parameter: ccui.LayoutParameter): void;
    setPositionPercent(percent: cc.Point): void;
    /** ccui.Widget's setPositionType and setSizeType: 0 absolute (points), 1 percent (of the
     * parent's size). (docs/scripting.md#9-the-numbers-natives-take)
     */
    setPositionType(type: number): void;
    setPropagateTouchEvents(propagate: boolean): void;
    setSizePercent(percent: cc.Point): void;
    /** ccui.Widget's setPositionType and setSizeType: 0 absolute (points), 1 percent (of the
     * parent's size). (docs/scripting.md#9-the-numbers-natives-take)
     */
    setSizeType(type: number): void;
    setSwallowTouches(swallow: boolean): void;
    setTouchEnabled(enabled: boolean): void;
    setUnifySizeEnabled(enable: boolean): void;
    updateSizeAndPosition(parentSize: cc.Size): void;
    updateSizeAndPosition(): void;
  }
  interface WidgetConstructor {
    new (): Widget;
    readonly prototype: Widget;
    create(): ccui.Widget | null;
    enableDpadNavigation(enable: boolean): void;
    /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
     * create): a name not declared here reads as one.
     */
    [helper: string]: any;
  }
}

/** XMLHttpRequest: docs/api.md#xmlhttprequest */
interface XMLHttpRequest {
  abort(): void;
  getAllResponseHeaders(): string;
  getResponseHeader(header: string | number): string | undefined;
  open(method: string | number, url: string | number, async?: boolean): void;
  overrideMimeType(mimeType: string | number): void;
  send(): void;
  send(data: string | number): void;
  send(data: ArrayBuffer): void;
  send(data: ArrayBufferView): void;
  setRequestHeader(header: string | number, value: string | number): void;
  /** Called with no arguments and no this: read the request through a variable of your own. */
  onabort: (this: void) => void;
  /** Called with no arguments and no this: read the request through a variable of your own. */
  onerror: (this: void) => void;
  /** Called with no arguments and no this: read the request through a variable of your own. */
  onload: (this: void) => void;
  /** Called with no arguments and no this: read the request through a variable of your own. */
  onloadend: (this: void) => void;
  /** Called with no arguments and no this: read the request through a variable of your own. */
  onloadstart: (this: void) => void;
  /** Called with no arguments and no this: read the request through a variable of your own. */
  onreadystatechange: (this: void) => void;
  /** Called with no arguments and no this: read the request through a variable of your own. */
  ontimeout: (this: void) => void;
  /** 0 unsent, 1 opened, 2 headers received, 3 loading, 4 done. */
  readonly readyState: number;
  /** The text; for "json" its value (the text where it does not parse), for "arraybuffer" an
   * ArrayBuffer, null until the request is done.
   */
  readonly response: any;
  readonly responseText: string;
  /** "text", "arraybuffer" or "json" (open makes it "json" for a URL that ends in .json); it
   * reads as "", and another text changes nothing.
   */
  responseType: string;
  /** Always null: no document is made. */
  readonly responseXML: null;
  readonly status: number;
  readonly statusText: string;
  /** In milliseconds; 0, the default, sets none. */
  timeout: number;
  withCredentials: boolean;
}
interface XMLHttpRequestConstructor {
  new (): XMLHttpRequest;
  readonly prototype: XMLHttpRequest;
  /** A game's own helpers on the class, as on cc (the guide's boot file gives cc.Menu its
   * create): a name not declared here reads as one.
   */
  [helper: string]: any;
}

/** __jsc__: docs/api.md#__jsc__ */
interface JscObject {
  addGCRootObject(object: object): void;
  dumpRoot(): void;
  executeScript(file: string | number): void;
  garbageCollect(): void;
  removeGCRootObject(object: object): void;
  /** A game's own helpers: a name not declared here reads as one. A declaration file of the game's
   * may declare them in interface JscObject.
   */
  [name: string]: any;
}
/** cc: docs/api.md#cc */
interface CcObject {
  glEnableVertexAttribs(flags: number): void;
  pAdd(v1: cc.Point, v2: cc.Point): cc.Point;
  pClamp(point: cc.Point, min: cc.Point, max: cc.Point): cc.Point;
  pCross(v1: cc.Point, v2: cc.Point): number;
  pDistance(v1: cc.Point, v2: cc.Point): number;
  pDistanceSQ(v1: cc.Point, v2: cc.Point): number;
  pDot(v1: cc.Point, v2: cc.Point): number;
  pLength(point: cc.Point): number;
  pLengthSQ(point: cc.Point): number;
  pMidpoint(v1: cc.Point, v2: cc.Point): cc.Point;
  pMult(point: cc.Point, factor: number): cc.Point;
  pNeg(point: cc.Point): cc.Point;
  pNormalize(point: cc.Point): cc.Point;
  pPerp(point: cc.Point): cc.Point;
  pProject(v1: cc.Point, v2: cc.Point): cc.Point;
  pRPerp(point: cc.Point): cc.Point;
  pRotate(v1: cc.Point, v2: cc.Point): cc.Point;
  pSub(v1: cc.Point, v2: cc.Point): cc.Point;
  registerStandardDelegate(delegate: cc.StandardTouchDelegate, priority?: number): void;
  registerTargetedDelegate(priority: number, swallowsTouches: boolean, delegate: cc.TargetedTouchDelegate): void;
  unregisterTouchDelegate(delegate: object): void;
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
  math: CcMathObject;
  /** Not on this host (a name of other builds of the engine): use cc.Director.getInstance(). */
  director: never;
  /** Not on this host (a name of other builds of the engine): use cc.AudioEngine.getInstance(). */
  audioEngine: never;
  /** Not on this host (a name of other builds of the engine): sys holds localStorage alone; the
   * language is cc.Application.getInstance().getCurrentLanguage(), the system __getOS().
   */
  sys: never;
  /** A game's own helpers: a name not declared here reads as one. A declaration file of the game's
   * may declare them in interface CcObject.
   */
  [name: string]: any;
}
/** cc.math: docs/api.md#ccmath */
interface CcMathObject {
  mat4CreateRotation(q: cc.Quaternion): cc.Mat4;
  mat4CreateTranslation(translation: cc.Vec3): cc.Mat4;
  mat4Multiply(m1: cc.Mat4, m2: cc.Mat4): cc.Mat4;
  mat4MultiplyVec3(m: cc.Mat4, v: cc.Vec3): cc.Vec3;
  obbGetCorners(obb: cc.OBB): [cc.Vec3, cc.Vec3, cc.Vec3, cc.Vec3, cc.Vec3, cc.Vec3, cc.Vec3, cc.Vec3];
  obbIntersectsObb(obb1: cc.OBB, obb2: cc.OBB): boolean;
  quatMultiply(q1: cc.Quaternion, q2: cc.Quaternion): cc.Quaternion;
  rayIntersectsObb(ray: cc.Ray, obb: cc.OBB): boolean;
  /** A game's own helpers: a name not declared here reads as one. A declaration file of the game's
   * may declare them in interface CcMathObject.
   */
  [name: string]: any;
}
/** ccui: docs/api.md#ccui */
interface CcuiObject {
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
  /** A game's own helpers: a name not declared here reads as one. A declaration file of the game's
   * may declare them in interface CcuiObject.
   */
  [name: string]: any;
}
/** console: docs/api.md#console */
interface ConsoleObject {
  log(text: string | number): void;
  log(number: number): void;
  /** A game's own helpers: a name not declared here reads as one. A declaration file of the game's
   * may declare them in interface ConsoleObject.
   */
  [name: string]: any;
}
/** cu: docs/api.md#cu */
interface CuObject {
  getLocalCountryCode(): string;
  getMacAddress(): string;
  getSteamUserID(): string;
  gotoUrl(url: string | number): void;
  indicateAchievementProgress(name: string | number, current: number, max: number): void;
  resetAllStats(): void;
  setAchievement(name: string | number): void;
  /** A game's own helpers: a name not declared here reads as one. A declaration file of the game's
   * may declare them in interface CuObject.
   */
  [name: string]: any;
}
/** jsb: docs/api.md#jsb */
interface JsbObject {
  loadRemoteImg(url: string | number, callback: (succeeded: boolean, texture?: cc.Texture2D) => void): void;
  /** A game's own helpers: a name not declared here reads as one. A declaration file of the game's
   * may declare them in interface JsbObject.
   */
  [name: string]: any;
}
/** sys: docs/api.md#sys */
interface SysObject {
  localStorage: SysLocalStorageObject;
  /** A game's own helpers: a name not declared here reads as one. A declaration file of the game's
   * may declare them in interface SysObject.
   */
  [name: string]: any;
}
/** sys.localStorage: docs/api.md#syslocalstorage */
interface SysLocalStorageObject {
  getItem(key: string | number): string | null;
  removeItem(key: string | number): void;
  setItem(key: string | number, value: string | number): void;
  /** A game's own helpers: a name not declared here reads as one. A declaration file of the game's
   * may declare them in interface SysLocalStorageObject.
   */
  [name: string]: any;
}

declare function __cleanScript(file: string | number): void;
declare function __getOS(): string;
declare function __getPlatform(): number;
declare function __getVersion(): string;
declare function __isObjectValid(object: any): boolean;
declare function __restartVM(): void;
declare function executeScript(file: string | number): void;
declare function forceGC(): void;
declare function garbageCollect(): void;
declare function log(message: any): void;
/** require(file) runs the file, as executeScript does; it loads no module. */
declare namespace marrowvale {
  function require(file: string | number): void;
}
import require = marrowvale.require;
declare var XMLHttpRequest: XMLHttpRequestConstructor;
declare var __jsc__: JscObject;
declare var cc: CcObject;
declare var ccui: CcuiObject;
declare var console: ConsoleObject;
declare var cu: CuObject;
declare var jsb: JsbObject;
declare var sys: SysObject;
