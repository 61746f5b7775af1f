// Every core script class has an engine class in the place of the script
// hierarchy, and the script constructors can make it.
#include <gtest/gtest.h>

#include <new>
#include <type_traits>
#include <typeinfo>

#include "AutoreleasePool.h"
#include "cocos2d.h"

using namespace cocos2d;

namespace {

// Checks a table of script classes against the engine's C++ types, first while compiling and then
// by making objects. The table is a macro that takes another macro, X, and applies it to each row;
// the same rows thus become a type list, a set of static assertions, a row count and a run-time
// array. rowHolds judges the inheritance and constructors of a row, so a wrong row stops the
// build, and makeAndRelease then makes the objects and checks their ownership. NoParent fills the
// parent column of root classes: an empty type that is no base of any engine class.
struct NoParent {};

// How the engine object of a row comes to be.
enum Made {
  // Such a row is checked twice: rowHolds demands a public default constructor, and makeAndRelease
  // calls it. Most of the table is of this sort, abstract-sounding bases such as ActionInterval
  // and GridAction included, so those must stay concrete: a pure virtual method added to one of
  // them would fail the build here.
  kNew,       // new (std::nothrow) T(), as script constructors and "ctor" natives do
  // Used by Event and EventCustom. The checks compare the column with kNew and nothing else, so
  // this value and kByEngine have the same effect, which is to skip the default constructor; the
  // difference between the two is information for the reader of the table.
  kFromArgs,  // the script constructor passes its arguments to the engine's
  // Rows of this sort still go through the inheritance checks. If the class has a create() without
  // arguments, that is called as well, since the test for create() does not look at this column.
  kByEngine,  // never made by script: singletons and bases of other owners
};

// TransitionEaseScene is a mixin interface and never a Ref.
enum RefBase { kRef, kNotRef };

// Script name, engine class, engine class of the script parent, Made, RefBase.
// The two ParticleSystem rows share a script name.
#define MV_CORE_CLASSES(X) \
  X("Action",                       Action,                            NoParent,                kNew,      kRef) \
  X("ActionManager",                ActionManager,                     NoParent,                kNew,      kRef) \
  X("Animation",                    Animation,                         NoParent,                kNew,      kRef) \
  X("AnimationCache",               AnimationCache,                    NoParent,                kNew,      kRef) \
  X("AnimationFrame",               AnimationFrame,                    NoParent,                kNew,      kRef) \
  X("Application",                  Application,                       NoParent,                kByEngine, kRef   ) \
  X("AsyncTaskPool",                AsyncTaskPool,                     NoParent,                kNew,      kRef) \
  X("AudioEngine",                  CocosDenshion::SimpleAudioEngine,  NoParent,                kByEngine, kRef   ) \
  X("Component",                    Component,                         NoParent,                kNew,      kRef) \
  X("ComponentContainer",           ComponentContainer,                NoParent,                kNew,      kRef) \
  X("Configuration",                Configuration,                     NoParent,                kNew,      kRef) \
  X("Device",                       Device,                            NoParent,                kNew,      kRef) \
  X("Director",                     Director,                          NoParent,                kByEngine, kRef) \
  X("Event",                        Event,                             NoParent,                kFromArgs, kRef) \
  X("EventDispatcher",              EventDispatcher,                   NoParent,                kNew,      kRef) \
  X("EventListener",                EventListener,                     NoParent,                kByEngine, kRef) \
  X("FileUtils",                    FileUtils,                         NoParent,                kByEngine, kRef   ) \
  X("GLProgram",                    GLProgram,                         NoParent,                kNew,      kRef) \
  X("GLProgramState",               GLProgramState,                    NoParent,                kNew,      kRef) \
  X("GLView",                       GLView,                            NoParent,                kByEngine, kRef) \
  X("GridBase",                     GridBase,                          NoParent,                kNew,      kRef) \
  X("Image",                        Image,                             NoParent,                kNew,      kRef) \
  X("Node",                         Node,                              NoParent,                kNew,      kRef) \
  X("PlistParser",                  SAXParser,                         NoParent,                kNew,      kRef) \
  X("Scheduler",                    Scheduler,                         NoParent,                kNew,      kRef) \
  X("ShaderCache",                  GLProgramCache,                    NoParent,                kNew,      kRef) \
  X("SpriteFrame",                  SpriteFrame,                       NoParent,                kNew,      kRef) \
  X("SpriteFrameCache",             SpriteFrameCache,                  NoParent,                kNew,      kRef) \
  X("Texture2D",                    Texture2D,                         NoParent,                kNew,      kRef) \
  X("TextureCache",                 TextureCache,                      NoParent,                kNew,      kRef) \
  X("TMXLayerInfo",                 TMXLayerInfo,                      NoParent,                kNew,      kRef) \
  X("TMXMapInfo",                   TMXMapInfo,                        NoParent,                kNew,      kRef) \
  X("TMXObjectGroup",               TMXObjectGroup,                    NoParent,                kNew,      kRef) \
  X("TMXTilesetInfo",               TMXTilesetInfo,                    NoParent,                kNew,      kRef) \
  X("Touch",                        Touch,                             NoParent,                kNew,      kRef) \
  X("TransitionEaseScene",          TransitionEaseScene,               NoParent,                kNew,      kNotRef) \
  X("FiniteTimeAction",             FiniteTimeAction,                  Action,                  kNew,      kRef) \
  X("Follow",                       Follow,                            Action,                  kNew,      kRef) \
  X("Speed",                        Speed,                             Action,                  kNew,      kRef) \
  X("ActionInstant",                ActionInstant,                     FiniteTimeAction,        kNew,      kRef) \
  X("ActionInterval",               ActionInterval,                    FiniteTimeAction,        kNew,      kRef) \
  X("_CallFunc",                    CallFunc,                          ActionInstant,           kNew,      kRef) \
  X("FlipX",                        FlipX,                             ActionInstant,           kNew,      kRef) \
  X("FlipY",                        FlipY,                             ActionInstant,           kNew,      kRef) \
  X("Hide",                         Hide,                              ActionInstant,           kNew,      kRef) \
  X("Place",                        Place,                             ActionInstant,           kNew,      kRef) \
  X("RemoveSelf",                   RemoveSelf,                        ActionInstant,           kNew,      kRef) \
  X("ReuseGrid",                    ReuseGrid,                         ActionInstant,           kNew,      kRef) \
  X("Show",                         Show,                              ActionInstant,           kNew,      kRef) \
  X("StopGrid",                     StopGrid,                          ActionInstant,           kNew,      kRef) \
  X("ToggleVisibility",             ToggleVisibility,                  ActionInstant,           kNew,      kRef) \
  X("CallFunc",                     CallFuncN,                         CallFunc,                kNew,      kRef) \
  X("ActionCamera",                 ActionCamera,                      ActionInterval,          kNew,      kRef) \
  X("ActionEase",                   ActionEase,                        ActionInterval,          kNew,      kRef) \
  X("ActionTween",                  ActionTween,                       ActionInterval,          kNew,      kRef) \
  X("Animate",                      Animate,                           ActionInterval,          kNew,      kRef) \
  X("BezierBy",                     BezierBy,                          ActionInterval,          kNew,      kRef) \
  X("Blink",                        Blink,                             ActionInterval,          kNew,      kRef) \
  X("CardinalSplineTo",             CardinalSplineTo,                  ActionInterval,          kNew,      kRef) \
  X("DelayTime",                    DelayTime,                         ActionInterval,          kNew,      kRef) \
  X("FadeTo",                       FadeTo,                            ActionInterval,          kNew,      kRef) \
  X("GridAction",                   GridAction,                        ActionInterval,          kNew,      kRef) \
  X("JumpBy",                       JumpBy,                            ActionInterval,          kNew,      kRef) \
  X("MoveBy",                       MoveBy,                            ActionInterval,          kNew,      kRef) \
  X("ProgressFromTo",               ProgressFromTo,                    ActionInterval,          kNew,      kRef) \
  X("ProgressTo",                   ProgressTo,                        ActionInterval,          kNew,      kRef) \
  X("Repeat",                       Repeat,                            ActionInterval,          kNew,      kRef) \
  X("RepeatForever",                RepeatForever,                     ActionInterval,          kNew,      kRef) \
  X("ReverseTime",                  ReverseTime,                       ActionInterval,          kNew,      kRef) \
  X("RotateBy",                     RotateBy,                          ActionInterval,          kNew,      kRef) \
  X("RotateTo",                     RotateTo,                          ActionInterval,          kNew,      kRef) \
  X("ScaleTo",                      ScaleTo,                           ActionInterval,          kNew,      kRef) \
  X("Sequence",                     Sequence,                          ActionInterval,          kNew,      kRef) \
  X("SkewTo",                       SkewTo,                            ActionInterval,          kNew,      kRef) \
  X("Spawn",                        Spawn,                             ActionInterval,          kNew,      kRef) \
  X("TargetedAction",               TargetedAction,                    ActionInterval,          kNew,      kRef) \
  X("TintBy",                       TintBy,                            ActionInterval,          kNew,      kRef) \
  X("TintTo",                       TintTo,                            ActionInterval,          kNew,      kRef) \
  X("OrbitCamera",                  OrbitCamera,                       ActionCamera,            kNew,      kRef) \
  X("EaseBackIn",                   EaseBackIn,                        ActionEase,              kNew,      kRef) \
  X("EaseBackInOut",                EaseBackInOut,                     ActionEase,              kNew,      kRef) \
  X("EaseBackOut",                  EaseBackOut,                       ActionEase,              kNew,      kRef) \
  X("EaseBezierAction",             EaseBezierAction,                  ActionEase,              kNew,      kRef) \
  X("EaseBounce",                   EaseBounce,                        ActionEase,              kNew,      kRef) \
  X("EaseCircleActionIn",           EaseCircleActionIn,                ActionEase,              kNew,      kRef) \
  X("EaseCircleActionInOut",        EaseCircleActionInOut,             ActionEase,              kNew,      kRef) \
  X("EaseCircleActionOut",          EaseCircleActionOut,               ActionEase,              kNew,      kRef) \
  X("EaseCubicActionIn",            EaseCubicActionIn,                 ActionEase,              kNew,      kRef) \
  X("EaseCubicActionInOut",         EaseCubicActionInOut,              ActionEase,              kNew,      kRef) \
  X("EaseCubicActionOut",           EaseCubicActionOut,                ActionEase,              kNew,      kRef) \
  X("EaseElastic",                  EaseElastic,                       ActionEase,              kNew,      kRef) \
  X("EaseExponentialIn",            EaseExponentialIn,                 ActionEase,              kNew,      kRef) \
  X("EaseExponentialInOut",         EaseExponentialInOut,              ActionEase,              kNew,      kRef) \
  X("EaseExponentialOut",           EaseExponentialOut,                ActionEase,              kNew,      kRef) \
  X("EaseQuadraticActionIn",        EaseQuadraticActionIn,             ActionEase,              kNew,      kRef) \
  X("EaseQuadraticActionInOut",     EaseQuadraticActionInOut,          ActionEase,              kNew,      kRef) \
  X("EaseQuadraticActionOut",       EaseQuadraticActionOut,            ActionEase,              kNew,      kRef) \
  X("EaseQuarticActionIn",          EaseQuarticActionIn,               ActionEase,              kNew,      kRef) \
  X("EaseQuarticActionInOut",       EaseQuarticActionInOut,            ActionEase,              kNew,      kRef) \
  X("EaseQuarticActionOut",         EaseQuarticActionOut,              ActionEase,              kNew,      kRef) \
  X("EaseQuinticActionIn",          EaseQuinticActionIn,               ActionEase,              kNew,      kRef) \
  X("EaseQuinticActionInOut",       EaseQuinticActionInOut,            ActionEase,              kNew,      kRef) \
  X("EaseQuinticActionOut",         EaseQuinticActionOut,              ActionEase,              kNew,      kRef) \
  X("EaseRateAction",               EaseRateAction,                    ActionEase,              kNew,      kRef) \
  X("EaseSineIn",                   EaseSineIn,                        ActionEase,              kNew,      kRef) \
  X("EaseSineInOut",                EaseSineInOut,                     ActionEase,              kNew,      kRef) \
  X("EaseSineOut",                  EaseSineOut,                       ActionEase,              kNew,      kRef) \
  X("EaseBounceIn",                 EaseBounceIn,                      EaseBounce,              kNew,      kRef) \
  X("EaseBounceInOut",              EaseBounceInOut,                   EaseBounce,              kNew,      kRef) \
  X("EaseBounceOut",                EaseBounceOut,                     EaseBounce,              kNew,      kRef) \
  X("EaseElasticIn",                EaseElasticIn,                     EaseElastic,             kNew,      kRef) \
  X("EaseElasticInOut",             EaseElasticInOut,                  EaseElastic,             kNew,      kRef) \
  X("EaseElasticOut",               EaseElasticOut,                    EaseElastic,             kNew,      kRef) \
  X("EaseIn",                       EaseIn,                            EaseRateAction,          kNew,      kRef) \
  X("EaseInOut",                    EaseInOut,                         EaseRateAction,          kNew,      kRef) \
  X("EaseOut",                      EaseOut,                           EaseRateAction,          kNew,      kRef) \
  X("BezierTo",                     BezierTo,                          BezierBy,                kNew,      kRef) \
  X("CardinalSplineBy",             CardinalSplineBy,                  CardinalSplineTo,        kNew,      kRef) \
  X("CatmullRomTo",                 CatmullRomTo,                      CardinalSplineTo,        kNew,      kRef) \
  X("CatmullRomBy",                 CatmullRomBy,                      CardinalSplineBy,        kNew,      kRef) \
  X("FadeIn",                       FadeIn,                            FadeTo,                  kNew,      kRef) \
  X("FadeOut",                      FadeOut,                           FadeTo,                  kNew,      kRef) \
  X("Grid3DAction",                 Grid3DAction,                      GridAction,              kNew,      kRef) \
  X("TiledGrid3DAction",            TiledGrid3DAction,                 GridAction,              kNew,      kRef) \
  X("FlipX3D",                      FlipX3D,                           Grid3DAction,            kNew,      kRef) \
  X("Lens3D",                       Lens3D,                            Grid3DAction,            kNew,      kRef) \
  X("Liquid",                       Liquid,                            Grid3DAction,            kNew,      kRef) \
  X("PageTurn3D",                   PageTurn3D,                        Grid3DAction,            kNew,      kRef) \
  X("Ripple3D",                     Ripple3D,                          Grid3DAction,            kNew,      kRef) \
  X("Shaky3D",                      Shaky3D,                           Grid3DAction,            kNew,      kRef) \
  X("Twirl",                        Twirl,                             Grid3DAction,            kNew,      kRef) \
  X("Waves",                        Waves,                             Grid3DAction,            kNew,      kRef) \
  X("Waves3D",                      Waves3D,                           Grid3DAction,            kNew,      kRef) \
  X("FlipY3D",                      FlipY3D,                           FlipX3D,                 kNew,      kRef) \
  X("FadeOutTRTiles",               FadeOutTRTiles,                    TiledGrid3DAction,       kNew,      kRef) \
  X("JumpTiles3D",                  JumpTiles3D,                       TiledGrid3DAction,       kNew,      kRef) \
  X("ShakyTiles3D",                 ShakyTiles3D,                      TiledGrid3DAction,       kNew,      kRef) \
  X("ShatteredTiles3D",             ShatteredTiles3D,                  TiledGrid3DAction,       kNew,      kRef) \
  X("ShuffleTiles",                 ShuffleTiles,                      TiledGrid3DAction,       kNew,      kRef) \
  X("SplitCols",                    SplitCols,                         TiledGrid3DAction,       kNew,      kRef) \
  X("SplitRows",                    SplitRows,                         TiledGrid3DAction,       kNew,      kRef) \
  X("TurnOffTiles",                 TurnOffTiles,                      TiledGrid3DAction,       kNew,      kRef) \
  X("WavesTiles3D",                 WavesTiles3D,                      TiledGrid3DAction,       kNew,      kRef) \
  X("FadeOutBLTiles",               FadeOutBLTiles,                    FadeOutTRTiles,          kNew,      kRef) \
  X("FadeOutUpTiles",               FadeOutUpTiles,                    FadeOutTRTiles,          kNew,      kRef) \
  X("FadeOutDownTiles",             FadeOutDownTiles,                  FadeOutUpTiles,          kNew,      kRef) \
  X("JumpTo",                       JumpTo,                            JumpBy,                  kNew,      kRef) \
  X("MoveTo",                       MoveTo,                            MoveBy,                  kNew,      kRef) \
  X("ScaleBy",                      ScaleBy,                           ScaleTo,                 kNew,      kRef) \
  X("SkewBy",                       SkewBy,                            SkewTo,                  kNew,      kRef) \
  X("EventAcceleration",            EventAcceleration,                 Event,                   kNew,      kRef) \
  X("EventCustom",                  EventCustom,                       Event,                   kFromArgs, kRef) \
  X("EventFocus",                   EventFocus,                        Event,                   kNew,      kRef) \
  X("EventMouse",                   EventMouse,                        Event,                   kNew,      kRef) \
  X("EventTouch",                   EventTouch,                        Event,                   kNew,      kRef) \
  X("EventListenerAcceleration",    EventListenerAcceleration,         EventListener,           kNew,      kRef) \
  X("EventListenerCustom",          EventListenerCustom,               EventListener,           kNew,      kRef) \
  X("EventListenerFocus",           EventListenerFocus,                EventListener,           kNew,      kRef) \
  X("EventListenerKeyboard",        EventListenerKeyboard,             EventListener,           kNew,      kRef) \
  X("EventListenerMouse",           EventListenerMouse,                EventListener,           kNew,      kRef) \
  X("EventListenerTouchAllAtOnce",  EventListenerTouchAllAtOnce,       EventListener,           kNew,      kRef) \
  X("EventListenerTouchOneByOne",   EventListenerTouchOneByOne,        EventListener,           kNew,      kRef) \
  X("Grid3D",                       Grid3D,                            GridBase,                kNew,      kRef) \
  X("TiledGrid3D",                  TiledGrid3D,                       GridBase,                kNew,      kRef) \
  X("AtlasNode",                    AtlasNode,                         Node,                    kNew,      kRef) \
  X("BaseLight",                    BaseLight,                         Node,                    kNew,      kRef) \
  X("Camera",                       Camera,                            Node,                    kNew,      kRef) \
  X("ClippingNode",                 ClippingNode,                      Node,                    kNew,      kRef) \
  X("DrawNode",                     DrawNode,                          Node,                    kNew,      kRef) \
  X("LabelBMFont",                  LabelBMFont,                       Node,                    kNew,      kRef) \
  X("LabelTTF",                     LabelTTF,                          Node,                    kNew,      kRef) \
  X("Layer",                        Layer,                             Node,                    kNew,      kRef) \
  X("MenuItem",                     MenuItem,                          Node,                    kNew,      kRef) \
  X("MotionStreak",                 MotionStreak,                      Node,                    kNew,      kRef) \
  X("NodeGrid",                     NodeGrid,                          Node,                    kNew,      kRef) \
  X("NodeRGBA",                     __NodeRGBA,                        Node,                    kNew,      kRef) \
  X("ParallaxNode",                 ParallaxNode,                      Node,                    kNew,      kRef) \
  X("ParticleBatchNode",            ParticleBatchNode,                 Node,                    kNew,      kRef) \
  X("ParticleSystem",               ParticleSystem,                    Node,                    kNew,      kRef) \
  X("ProgressTimer",                ProgressTimer,                     Node,                    kNew,      kRef) \
  X("ProtectedNode",                ProtectedNode,                     Node,                    kNew,      kRef) \
  X("RenderTexture",                RenderTexture,                     Node,                    kNew,      kRef) \
  X("Scene",                        Scene,                             Node,                    kNew,      kRef) \
  X("Sprite",                       Sprite,                            Node,                    kNew,      kRef) \
  X("SpriteBatchNode",              SpriteBatchNode,                   Node,                    kNew,      kRef) \
  X("TMXTiledMap",                  TMXTiledMap,                       Node,                    kNew,      kRef) \
  X("LabelAtlas",                   LabelAtlas,                        AtlasNode,               kNew,      kRef) \
  X("TileMapAtlas",                 TileMapAtlas,                      AtlasNode,               kNew,      kRef) \
  X("AmbientLight",                 AmbientLight,                      BaseLight,               kNew,      kRef) \
  X("DirectionLight",               DirectionLight,                    BaseLight,               kNew,      kRef) \
  X("PointLight",                   PointLight,                        BaseLight,               kNew,      kRef) \
  X("SpotLight",                    SpotLight,                         BaseLight,               kNew,      kRef) \
  X("LayerColor",                   LayerColor,                        Layer,                   kNew,      kRef) \
  X("LayerMultiplex",               LayerMultiplex,                    Layer,                   kNew,      kRef) \
  X("LayerRGBA",                    __LayerRGBA,                       Layer,                   kNew,      kRef) \
  X("Menu",                         Menu,                              Layer,                   kNew,      kRef) \
  X("LayerGradient",                LayerGradient,                     LayerColor,              kNew,      kRef) \
  X("MenuItemLabel",                MenuItemLabel,                     MenuItem,                kNew,      kRef) \
  X("MenuItemSprite",               MenuItemSprite,                    MenuItem,                kNew,      kRef) \
  X("MenuItemToggle",               MenuItemToggle,                    MenuItem,                kNew,      kRef) \
  X("MenuItemAtlasFont",            MenuItemAtlasFont,                 MenuItemLabel,           kNew,      kRef) \
  X("MenuItemFont",                 MenuItemFont,                      MenuItemLabel,           kNew,      kRef) \
  X("MenuItemImage",                MenuItemImage,                     MenuItemSprite,          kNew,      kRef) \
  X("ParticleSystem",               ParticleSystemQuad,                ParticleSystem,          kNew,      kRef) \
  X("ParticleExplosion",            ParticleExplosion,                 ParticleSystemQuad,      kNew,      kRef) \
  X("ParticleFire",                 ParticleFire,                      ParticleSystemQuad,      kNew,      kRef) \
  X("ParticleFireworks",            ParticleFireworks,                 ParticleSystemQuad,      kNew,      kRef) \
  X("ParticleFlower",               ParticleFlower,                    ParticleSystemQuad,      kNew,      kRef) \
  X("ParticleGalaxy",               ParticleGalaxy,                    ParticleSystemQuad,      kNew,      kRef) \
  X("ParticleMeteor",               ParticleMeteor,                    ParticleSystemQuad,      kNew,      kRef) \
  X("ParticleRain",                 ParticleRain,                      ParticleSystemQuad,      kNew,      kRef) \
  X("ParticleSmoke",                ParticleSmoke,                     ParticleSystemQuad,      kNew,      kRef) \
  X("ParticleSnow",                 ParticleSnow,                      ParticleSystemQuad,      kNew,      kRef) \
  X("ParticleSpiral",               ParticleSpiral,                    ParticleSystemQuad,      kNew,      kRef) \
  X("ParticleSun",                  ParticleSun,                       ParticleSystemQuad,      kNew,      kRef) \
  X("TransitionScene",              TransitionScene,                   Scene,                   kNew,      kRef) \
  X("TransitionCrossFade",          TransitionCrossFade,               TransitionScene,         kNew,      kRef) \
  X("TransitionFade",               TransitionFade,                    TransitionScene,         kNew,      kRef) \
  X("TransitionFadeTR",             TransitionFadeTR,                  TransitionScene,         kNew,      kRef) \
  X("TransitionJumpZoom",           TransitionJumpZoom,                TransitionScene,         kNew,      kRef) \
  X("TransitionMoveInL",            TransitionMoveInL,                 TransitionScene,         kNew,      kRef) \
  X("TransitionPageTurn",           TransitionPageTurn,                TransitionScene,         kNew,      kRef) \
  X("TransitionProgress",           TransitionProgress,                TransitionScene,         kNew,      kRef) \
  X("TransitionRotoZoom",           TransitionRotoZoom,                TransitionScene,         kNew,      kRef) \
  X("TransitionSceneOriented",      TransitionSceneOriented,           TransitionScene,         kNew,      kRef) \
  X("TransitionShrinkGrow",         TransitionShrinkGrow,              TransitionScene,         kNew,      kRef) \
  X("TransitionSlideInL",           TransitionSlideInL,                TransitionScene,         kNew,      kRef) \
  X("TransitionSplitCols",          TransitionSplitCols,               TransitionScene,         kNew,      kRef) \
  X("TransitionTurnOffTiles",       TransitionTurnOffTiles,            TransitionScene,         kNew,      kRef) \
  X("TransitionFadeBL",             TransitionFadeBL,                  TransitionFadeTR,        kNew,      kRef) \
  X("TransitionFadeDown",           TransitionFadeDown,                TransitionFadeTR,        kNew,      kRef) \
  X("TransitionFadeUp",             TransitionFadeUp,                  TransitionFadeTR,        kNew,      kRef) \
  X("TransitionMoveInB",            TransitionMoveInB,                 TransitionMoveInL,       kNew,      kRef) \
  X("TransitionMoveInR",            TransitionMoveInR,                 TransitionMoveInL,       kNew,      kRef) \
  X("TransitionMoveInT",            TransitionMoveInT,                 TransitionMoveInL,       kNew,      kRef) \
  X("TransitionProgressHorizontal", TransitionProgressHorizontal,      TransitionProgress,      kNew,      kRef) \
  X("TransitionProgressInOut",      TransitionProgressInOut,           TransitionProgress,      kNew,      kRef) \
  X("TransitionProgressOutIn",      TransitionProgressOutIn,           TransitionProgress,      kNew,      kRef) \
  X("TransitionProgressRadialCCW",  TransitionProgressRadialCCW,       TransitionProgress,      kNew,      kRef) \
  X("TransitionProgressRadialCW",   TransitionProgressRadialCW,        TransitionProgress,      kNew,      kRef) \
  X("TransitionProgressVertical",   TransitionProgressVertical,        TransitionProgress,      kNew,      kRef) \
  X("TransitionFlipAngular",        TransitionFlipAngular,             TransitionSceneOriented, kNew,      kRef) \
  X("TransitionFlipX",              TransitionFlipX,                   TransitionSceneOriented, kNew,      kRef) \
  X("TransitionFlipY",              TransitionFlipY,                   TransitionSceneOriented, kNew,      kRef) \
  X("TransitionZoomFlipAngular",    TransitionZoomFlipAngular,         TransitionSceneOriented, kNew,      kRef) \
  X("TransitionZoomFlipX",          TransitionZoomFlipX,               TransitionSceneOriented, kNew,      kRef) \
  X("TransitionZoomFlipY",          TransitionZoomFlipY,               TransitionSceneOriented, kNew,      kRef) \
  X("TransitionSlideInB",           TransitionSlideInB,                TransitionSlideInL,      kNew,      kRef) \
  X("TransitionSlideInR",           TransitionSlideInR,                TransitionSlideInL,      kNew,      kRef) \
  X("TransitionSlideInT",           TransitionSlideInT,                TransitionSlideInL,      kNew,      kRef) \
  X("TransitionSplitRows",          TransitionSplitRows,               TransitionSplitCols,     kNew,      kRef) \
  X("Label",                        Label,                             SpriteBatchNode,         kNew,      kRef) \
  X("TMXLayer",                     TMXLayer,                          SpriteBatchNode,         kNew,      kRef) \
  X("TextFieldTTF",                 TextFieldTTF,                      Label,                   kNew,      kRef)


// Engine types that reach script without a row of the table above.
#define MV_OTHER_CLASSES(X) \
  X("EventKeyboard", EventKeyboard, Event,    kNew, kRef) \
  X("PhysicsBody",   PhysicsBody,   NoParent, kNew, kRef) \
  X("PointArray",    PointArray,    NoParent, kNew, kRef) \
  X("TextureAtlas",  TextureAtlas,  NoParent, kNew, kRef)

// Carries types and no data. Because it has a body, an empty value of it can be passed to a
// function template, which then deduces the whole pack U from the argument while T and P are
// written out by the caller.
template <class... T>
struct TypeList {};

// Picks the type column and adds a comma, so the expanded rows form a list that ends in a comma.
// The void at the end of AllClasses takes the place after that last comma, where a template
// argument list would otherwise be malformed; the check below lets void pass. Any macro handed to
// the table must take the same five columns in the same order, even if it uses one of them.
#define MV_TYPE(name, T, P, made, ref) T,
using AllClasses = TypeList<MV_CORE_CLASSES(MV_TYPE) MV_OTHER_CLASSES(MV_TYPE) void>;

// A native object gets the class of its nearest registered type, so no other
// Ref class of the table may sit between a class and its parent (or above a
// root). Mixins beside the Ref chain do not count.
template <class T, class P, class... U>
constexpr bool parentIsNearestTableBase(TypeList<U...>) {
  // A list, not a fold: clang caps a fold's nesting at 256 terms.
  const bool holds[] = {(std::is_void_v<U> || std::is_same_v<U, T> || !std::is_base_of_v<Ref, U> ||
                         !std::is_base_of_v<U, T> || std::is_same_v<U, P> ||
                         std::is_base_of_v<U, P>)...};
  // An entry is true when U is no obstacle between T and P. For T = MoveTo and P = MoveBy, U =
  // ActionInterval is a base of MoveTo, but it is a base of MoveBy too, so it lies above the
  // parent and passes. U = JumpBy passes because it is no base of MoveTo at all. The || works on
  // values alone: all the traits are instantiated for each U, so the headers must define every
  // class in the list, not just declare it.
  for (bool h : holds) {
    // One false entry is enough. If the row of MoveTo gave ActionInterval as its parent, U =
    // MoveBy would fail all the terms: it is a Ref, a base of MoveTo, neither T nor P, and no base
    // of ActionInterval. An object of a type without a row would then be matched to a different
    // class than the table promises.
    if (!h) return false;
  }
  // For a root class P is NoParent, which has no bases, so the last two terms cannot rescue an
  // entry. Reaching this point then means that no other Ref class of the table is a base of T. If
  // Node were given a base that has a row of its own, the Node row would have to name it as
  // parent.
  return true;
}

// True when T::create() compiles with no arguments from outside the class. A create() that needs
// arguments does not count, while one whose parameters all have defaults does. Name lookup also
// finds a create() inherited from a base, unless T declares a create of its own, which hides the
// inherited ones whatever their parameters. That is why rowHolds looks at the return type as well.
template <class T>
concept HasCreate = requires { T::create(); };

// Holds the compile-time rules for one row. The assertions depend on the template parameters, so
// they are evaluated when a row instantiates the function, and the compiler's message then names
// the T and P of that row along with the text of the rule that failed. Nothing here runs in the
// finished program.
template <class T, class P, Made made, RefBase ref>
constexpr bool rowHolds() {
  // kNotRef waives this rule for the row and asserts nothing in its place. TransitionEaseScene is
  // the one row that uses it; the value also tells the reader not to expect a reference count
  // there.
  static_assert(ref == kNotRef || std::is_base_of_v<Ref, T>, "engine class is not a Ref");
  // Any ancestor satisfies this rule, not just the direct one: EaseIn would pass with ActionEase
  // as its parent, although EaseRateAction lies between them. The next assertion is the one that
  // turns such a row down, so the two are needed together: this one proves that P is above T, the
  // next that no other row comes in between.
  static_assert(std::is_same_v<P, NoParent> || std::is_base_of_v<P, T>,
                "script parent is not a base of the engine class");
  // Compares this row with the complete list, the rows of the second table included. Adding a
  // class to either table can therefore break a row that was right before: a new entry for a class
  // in the middle of a chain makes it the nearest parent of the classes below it, and their parent
  // column has to change with it.
  static_assert(parentIsNearestTableBase<T, P>(AllClasses{}),
                "another class of the table sits between the class and its script parent");
  // The trait asks from outside the class, so a protected or private constructor fails it, and so
  // does an abstract class or one whose destructor is not accessible. For a class that script no
  // longer makes with plain new, the Made column has to change, otherwise the build stops here.
  static_assert(made != kNew || std::is_default_constructible_v<T>, "no public default constructor");
  // An inherited create() would hand script an object of the base class.
  if constexpr (HasCreate<T>) {
    // The type must match exactly. A class under Node that adds no create() of its own would find
    // Node::create(), whose result is a Node*, and would fail here. Declaring a create() in the
    // class cures that, and so does declaring one that takes arguments, because it hides the
    // inherited function and HasCreate is then false.
    static_assert(std::is_same_v<decltype(T::create()), T*>, "create() makes another class");
  }
  // The value carries no verdict of its own, as a broken rule has already stopped the compiler. It
  // is there so that the call can stand as the condition of a static_assert, which forces the
  // instantiation.
  return true;
}

// The semicolon is part of the macro because the table puts nothing between its rows. The name
// column is dropped, so a compile error shows the C++ type and not the script name.
#define MV_CHECK_ROW(name, T, P, made, ref) static_assert(rowHolds<T, P, made, ref>());
// Expands to one assertion per row at namespace scope. The check thus needs no test to run: an
// engine change that breaks the class hierarchy keeps this program from being built at all. The
// count that follows covers the core table alone, so a row added there or taken away needs the
// number 254 changed too, while the second table can grow without it.
MV_CORE_CLASSES(MV_CHECK_ROW)
MV_OTHER_CLASSES(MV_CHECK_ROW)

#define MV_COUNT_ROW(name, T, P, made, ref) +1
static_assert(0 MV_CORE_CLASSES(MV_COUNT_ROW) == 254, "one row per core class registration");

// Script never gets an object of these records, and the binding relies on
// their having no run-time type to look up.
static_assert(!std::is_polymorphic_v<Uniform> && !std::is_polymorphic_v<VertexAttrib>);

// cc.Label's "ctor" makes its label with the atlas constructor.
static_assert(std::is_constructible_v<Label, FontAtlas*, TextHAlignment, TextVAlignment, bool, bool>);

// Makes an object of T by one or both of two routes: with new, where the caller owns the result,
// and with create(), where the autorelease pool does. A class with neither route compiles to
// little more than the trace line. The return type has to stay void, because the ASSERT macros
// leave the function with a plain return.
template <class T, Made made>
void makeAndRelease(const char* scriptName) {
  // All rows run through the same few source lines, so a failure message would not tell them apart
  // without this name. The two ParticleSystem rows show the same text here, and for those the type
  // in the message of the failing check is the better guide, where it prints one.
  SCOPED_TRACE(scriptName);
  // With an ordinary if, the new expression below would still have to compile for rows such as
  // Director or EventCustom, whether or not their default constructor can be reached. A discarded
  // branch of if constexpr in a template is not instantiated, so those rows need no such
  // constructor.
  if constexpr (made == kNew) {
    // The nothrow form gives a null pointer when memory runs out and does not throw, which is what
    // makes the check on the next line meaningful. An exception thrown by the constructor itself
    // would still come through.
    T* object = new (std::nothrow) T();
    ASSERT_NE(object, nullptr);
    // Decided at compile time because the mixin has neither getReferenceCount nor release, so the
    // first branch could not compile for it.
    if constexpr (std::is_base_of_v<Ref, T>) {
      // A new Ref starts with a count of 1, which belongs to whoever called new. A higher count
      // would mean that the constructor had let something else retain the object, and the release
      // below would then leave it alive.
      EXPECT_EQ(object->getReferenceCount(), 1u);
      // Takes the count from 1 to 0, at which point the object deletes itself. The pointer must
      // not be used afterwards, and a delete in addition would free it twice.
      object->release();
    } else {
      // The object was made as exactly a T and is deleted through a T*, so this does not depend on
      // a virtual destructor.
      delete object;
    }
  }
  // Separate from the branch above and not tied to the Made column: a kNew class with a create()
  // goes through both routes, and a kByEngine class with one goes through this route alone.
  if constexpr (HasCreate<T>) {
    T* created = T::create();
    // Must come before the typeid line: typeid on a dereferenced null pointer of a polymorphic
    // type throws std::bad_typeid, which would end the whole test and not just this row.
    ASSERT_NE(created, nullptr);
    // rowHolds has proved the declared return type; this looks at the object itself. For a
    // polymorphic class typeid gives the run-time type, so a create() declared to return T* that
    // builds a subclass of T is caught here and nowhere earlier.
    EXPECT_EQ(typeid(*created), typeid(T));
    // Shows that create() handed its reference to the pool, which is why this function does not
    // release the object. A release here would take away the reference the pool still counts on,
    // and clearing the pool later would touch freed memory. The pool asked must be the current one
    // at the time of the call, so nothing may push or pop a pool in between.
    EXPECT_TRUE(PoolManager::getInstance()->getCurrentPool()->contains(created));
  }
}

// Brings rows of different C++ types down to one shape: the type survives just in which function
// the pointer refers to. This is what lets an ordinary loop walk over classes that have nothing in
// common as values.
struct Row {
  const char* scriptName;
  // Must have the same signature as the makeAndRelease template, since the array below stores the
  // address of one instantiation per row here.
  void (*makeAndRelease)(const char*);
};

// Taking the address instantiates the function for this T and Made, so each row's object code is
// generated even before the loop calls it. The parent and RefBase columns are left out: they
// matter to the compile-time checks, and the function finds out by itself whether T is a Ref.
#define MV_ROW(name, T, P, made, ref) {name, &makeAndRelease<T, made>},
// The 254 core rows come first and the 4 rows of the second table after them, 258 in all. No comma
// is needed between the two macros because each row ends with its own.
const Row kRows[] = {MV_CORE_CLASSES(MV_ROW) MV_OTHER_CLASSES(MV_ROW)};

// One test for all rows. An ASSERT that fails inside makeAndRelease returns from that call alone,
// so the loop goes on and a single run reports all the broken classes it meets, each under its
// script name.
TEST(EngineClasses, EveryClassIsMadeAndFreedAsScriptMakesIt) {
  for (const Row& row : kRows) row.makeAndRelease(row.scriptName);
  // The objects from create() have been piling up in the pool through the whole loop and are let
  // go together here. This is also where a fault in the destructor of one of them would show,
  // outside the trace of its row, so the script name is missing from such a failure.
  PoolManager::getInstance()->getCurrentPool()->clear();
}

// Covers the one row that is no Ref. Code that holds a transition as a plain Ref* has to be able
// to find out whether it offers the ease interface, and the answer must be no for a transition
// without it.
TEST(EngineClasses, EaseInterfaceIsReachableFromATransitionsRef) {
  // Held as a Ref*, not under its own type. From a TransitionSlideInR* the cast below would be a
  // plain conversion to a base, settled by the compiler; from a Ref* it has to search the object
  // at run time.
  Ref* easing = makeAutoreleased<TransitionSlideInR>();
  Ref* plain = makeAutoreleased<TransitionFade>();
  // A cast sideways, from one base of the object to another that is not related to it. static_cast
  // does not compile between such types, and a reinterpret_cast would keep the address although
  // the two bases can lie at different offsets in the object. dynamic_cast finds the right part
  // and adjusts the pointer.
  EXPECT_NE(dynamic_cast<TransitionEaseScene*>(easing), nullptr);
  // The counter-example: a pointer cast to a type the object does not have gives null and does not
  // throw, so callers can use the cast as the question itself.
  EXPECT_EQ(dynamic_cast<TransitionEaseScene*>(plain), nullptr);
  // Has to stay after the casts, since both pointers may dangle once the pool has let go of its
  // objects. Clearing here also keeps them from being carried over into another test.
  PoolManager::getInstance()->getCurrentPool()->clear();
}

}  // namespace
