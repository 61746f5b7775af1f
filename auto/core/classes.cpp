// The core class table: one row per registration. Rows are grouped by parent,
// every parent's row before its children's; js_cocos2dx_registerAll below
// runs the registrations in their fixed order.
#include <new>

#include "cocos2d.h"
#include "kit/class_rows.h"
#include "kit/namespace.h"

#include "auto/core/register_all.h"

using namespace cocos2d;

//         script name                   engine class                  parent                        constructor

// Roots: no parent prototype.
JSB_CLASS (Action,                       Action,                       none,                         refuses)
JSB_CLASS (ActionManager,                ActionManager,                none,                         generated)
JSB_CLASS (Animation,                    Animation,                    none,                         generated)
JSB_CLASS (AnimationCache,               AnimationCache,               none,                         generated)
JSB_CLASS (AnimationFrame,               AnimationFrame,               none,                         generated)
JSB_CLASS (Application,                  Application,                  none,                         refuses)
JSB_CLASS (AsyncTaskPool,                AsyncTaskPool,                none,                         refuses)
JSB_CLASS_T(js_cocos2dx_, "AudioEngine", CocosDenshion::SimpleAudioEngine, SimpleAudioEngine, none, refuses)
JSB_CLASS (Component,                    Component,                    none,                         generated)
JSB_CLASS (ComponentContainer,           ComponentContainer,           none,                         refuses)
JSB_CLASS (Configuration,                Configuration,                none,                         refuses)
JSB_CLASS (Device,                       Device,                       none,                         unavailable)
JSB_CLASS (Director,                     Director,                     none,                         refuses)
JSB_CLASS (Event,                        Event,                        none,                         custom)
JSB_CLASS (EventDispatcher,              EventDispatcher,              none,                         generated)
JSB_CLASS (EventListener,                EventListener,                none,                         refuses)
JSB_CLASS (FileUtils,                    FileUtils,                    none,                         refuses)
JSB_CLASS (GLProgram,                    GLProgram,                    none,                         generated)
JSB_CLASS (GLProgramState,               GLProgramState,               none,                         unavailable)
JSB_CLASS (GLView,                       GLView,                       none,                         refuses)
JSB_CLASS (GridBase,                     GridBase,                     none,                         unavailable)
JSB_CLASS (Image,                        Image,                        none,                         generated)
JSB_CLASS (Node,                         Node,                         none,                         generated)
JSB_CLASS (PlistParser,                  SAXParser,                    none,                         refuses)
JSB_CLASS (Scheduler,                    Scheduler,                    none,                         generated)
JSB_CLASS (ShaderCache,                  GLProgramCache,               none,                         generated)
JSB_CLASS (SpriteFrame,                  SpriteFrame,                  none,                         generated)
JSB_CLASS (SpriteFrameCache,             SpriteFrameCache,             none,                         refuses)
JSB_CLASS (Texture2D,                    Texture2D,                    none,                         generated)
JSB_CLASS (TextureCache,                 TextureCache,                 none,                         generated)
JSB_CLASS (TMXLayerInfo,                 TMXLayerInfo,                 none,                         generated)
JSB_CLASS (TMXMapInfo,                   TMXMapInfo,                   none,                         generated)
JSB_CLASS (TMXObjectGroup,               TMXObjectGroup,               none,                         generated)
JSB_CLASS (TMXTilesetInfo,               TMXTilesetInfo,               none,                         generated)
JSB_CLASS (Touch,                        Touch,                        none,                         generated)
JSB_CLASS (TransitionEaseScene,          TransitionEaseScene,          none,                         refuses)

// Children of cc.Action.
JSB_CLASS (FiniteTimeAction,             FiniteTimeAction,             Action,                       refuses)
JSB_CLASS (Follow,                       Follow,                       Action,                       generated)
JSB_CLASS (Speed,                        Speed,                        Action,                       generated)

// Children of cc.FiniteTimeAction.
JSB_CLASS (ActionInstant,                ActionInstant,                FiniteTimeAction,             refuses)
JSB_CLASS (ActionInterval,               ActionInterval,               FiniteTimeAction,             refuses)

// Children of cc.ActionInstant.
JSB_CLASS (_CallFunc,                    CallFunc,                     ActionInstant,                generated)
JSB_CLASS (FlipX,                        FlipX,                        ActionInstant,                generated)
JSB_CLASS (FlipY,                        FlipY,                        ActionInstant,                generated)
JSB_CLASS (Hide,                         Hide,                         ActionInstant,                generated)
JSB_CLASS (Place,                        Place,                        ActionInstant,                generated)
JSB_CLASS (RemoveSelf,                   RemoveSelf,                   ActionInstant,                generated)
JSB_CLASS (ReuseGrid,                    ReuseGrid,                    ActionInstant,                generated)
JSB_CLASS (Show,                         Show,                         ActionInstant,                generated)
JSB_CLASS (StopGrid,                     StopGrid,                     ActionInstant,                generated)
JSB_CLASS (ToggleVisibility,             ToggleVisibility,             ActionInstant,                generated)

// Children of cc._CallFunc (CallFunc).
JSB_CLASS (CallFunc,                     CallFuncN,                    CallFunc,                     generated)

// Children of cc.ActionInterval.
JSB_CLASS (ActionCamera,                 ActionCamera,                 ActionInterval,               generated)
JSB_CLASS (ActionEase,                   ActionEase,                   ActionInterval,               refuses)
JSB_CLASS (ActionTween,                  ActionTween,                  ActionInterval,               unavailable)
JSB_CLASS (Animate,                      Animate,                      ActionInterval,               generated)
JSB_CLASS (BezierBy,                     BezierBy,                     ActionInterval,               generated)
JSB_CLASS (Blink,                        Blink,                        ActionInterval,               generated)
JSB_CLASS (CardinalSplineTo,             CardinalSplineTo,             ActionInterval,               generated)
JSB_CLASS (DelayTime,                    DelayTime,                    ActionInterval,               generated)
JSB_CLASS (FadeTo,                       FadeTo,                       ActionInterval,               generated)
JSB_CLASS (GridAction,                   GridAction,                   ActionInterval,               refuses)
JSB_CLASS (JumpBy,                       JumpBy,                       ActionInterval,               generated)
JSB_CLASS (MoveBy,                       MoveBy,                       ActionInterval,               generated)
JSB_CLASS (ProgressFromTo,               ProgressFromTo,               ActionInterval,               generated)
JSB_CLASS (ProgressTo,                   ProgressTo,                   ActionInterval,               generated)
JSB_CLASS (Repeat,                       Repeat,                       ActionInterval,               generated)
JSB_CLASS (RepeatForever,                RepeatForever,                ActionInterval,               generated)
JSB_CLASS (ReverseTime,                  ReverseTime,                  ActionInterval,               generated)
JSB_CLASS (RotateBy,                     RotateBy,                     ActionInterval,               generated)
JSB_CLASS (RotateTo,                     RotateTo,                     ActionInterval,               generated)
JSB_CLASS (ScaleTo,                      ScaleTo,                      ActionInterval,               generated)
JSB_CLASS (Sequence,                     Sequence,                     ActionInterval,               generated)
JSB_CLASS (SkewTo,                       SkewTo,                       ActionInterval,               generated)
JSB_CLASS (Spawn,                        Spawn,                        ActionInterval,               generated)
JSB_CLASS (TargetedAction,               TargetedAction,               ActionInterval,               generated)
JSB_CLASS (TintBy,                       TintBy,                       ActionInterval,               generated)
JSB_CLASS (TintTo,                       TintTo,                       ActionInterval,               generated)

// Children of cc.ActionCamera.
JSB_CLASS (OrbitCamera,                  OrbitCamera,                  ActionCamera,                 generated)

// Children of cc.ActionEase.
JSB_CLASS (EaseBackIn,                   EaseBackIn,                   ActionEase,                   generated)
JSB_CLASS (EaseBackInOut,                EaseBackInOut,                ActionEase,                   generated)
JSB_CLASS (EaseBackOut,                  EaseBackOut,                  ActionEase,                   generated)
JSB_CLASS (EaseBezierAction,             EaseBezierAction,             ActionEase,                   generated)
JSB_CLASS (EaseBounce,                   EaseBounce,                   ActionEase,                   refuses)
JSB_CLASS (EaseCircleActionIn,           EaseCircleActionIn,           ActionEase,                   generated)
JSB_CLASS (EaseCircleActionInOut,        EaseCircleActionInOut,        ActionEase,                   generated)
JSB_CLASS (EaseCircleActionOut,          EaseCircleActionOut,          ActionEase,                   generated)
JSB_CLASS (EaseCubicActionIn,            EaseCubicActionIn,            ActionEase,                   generated)
JSB_CLASS (EaseCubicActionInOut,         EaseCubicActionInOut,         ActionEase,                   generated)
JSB_CLASS (EaseCubicActionOut,           EaseCubicActionOut,           ActionEase,                   generated)
JSB_CLASS (EaseElastic,                  EaseElastic,                  ActionEase,                   refuses)
JSB_CLASS (EaseExponentialIn,            EaseExponentialIn,            ActionEase,                   generated)
JSB_CLASS (EaseExponentialInOut,         EaseExponentialInOut,         ActionEase,                   generated)
JSB_CLASS (EaseExponentialOut,           EaseExponentialOut,           ActionEase,                   generated)
JSB_CLASS (EaseQuadraticActionIn,        EaseQuadraticActionIn,        ActionEase,                   generated)
JSB_CLASS (EaseQuadraticActionInOut,     EaseQuadraticActionInOut,     ActionEase,                   generated)
JSB_CLASS (EaseQuadraticActionOut,       EaseQuadraticActionOut,       ActionEase,                   generated)
JSB_CLASS (EaseQuarticActionIn,          EaseQuarticActionIn,          ActionEase,                   generated)
JSB_CLASS (EaseQuarticActionInOut,       EaseQuarticActionInOut,       ActionEase,                   generated)
JSB_CLASS (EaseQuarticActionOut,         EaseQuarticActionOut,         ActionEase,                   generated)
JSB_CLASS (EaseQuinticActionIn,          EaseQuinticActionIn,          ActionEase,                   generated)
JSB_CLASS (EaseQuinticActionInOut,       EaseQuinticActionInOut,       ActionEase,                   generated)
JSB_CLASS (EaseQuinticActionOut,         EaseQuinticActionOut,         ActionEase,                   generated)
JSB_CLASS (EaseRateAction,               EaseRateAction,               ActionEase,                   refuses)
JSB_CLASS (EaseSineIn,                   EaseSineIn,                   ActionEase,                   generated)
JSB_CLASS (EaseSineInOut,                EaseSineInOut,                ActionEase,                   generated)
JSB_CLASS (EaseSineOut,                  EaseSineOut,                  ActionEase,                   generated)

// Children of cc.EaseBounce.
JSB_CLASS (EaseBounceIn,                 EaseBounceIn,                 EaseBounce,                   generated)
JSB_CLASS (EaseBounceInOut,              EaseBounceInOut,              EaseBounce,                   generated)
JSB_CLASS (EaseBounceOut,                EaseBounceOut,                EaseBounce,                   generated)

// Children of cc.EaseElastic.
JSB_CLASS (EaseElasticIn,                EaseElasticIn,                EaseElastic,                  generated)
JSB_CLASS (EaseElasticInOut,             EaseElasticInOut,             EaseElastic,                  generated)
JSB_CLASS (EaseElasticOut,               EaseElasticOut,               EaseElastic,                  generated)

// Children of cc.EaseRateAction.
JSB_CLASS (EaseIn,                       EaseIn,                       EaseRateAction,               generated)
JSB_CLASS (EaseInOut,                    EaseInOut,                    EaseRateAction,               generated)
JSB_CLASS (EaseOut,                      EaseOut,                      EaseRateAction,               generated)

// Children of cc.BezierBy.
JSB_CLASS (BezierTo,                     BezierTo,                     BezierBy,                     generated)

// Children of cc.CardinalSplineTo.
JSB_CLASS (CardinalSplineBy,             CardinalSplineBy,             CardinalSplineTo,             generated)
JSB_CLASS (CatmullRomTo,                 CatmullRomTo,                 CardinalSplineTo,             unavailable)

// Children of cc.CardinalSplineBy.
JSB_CLASS (CatmullRomBy,                 CatmullRomBy,                 CardinalSplineBy,             unavailable)

// Children of cc.FadeTo.
JSB_CLASS (FadeIn,                       FadeIn,                       FadeTo,                       generated)
JSB_CLASS (FadeOut,                      FadeOut,                      FadeTo,                       generated)

// Children of cc.GridAction.
JSB_CLASS (Grid3DAction,                 Grid3DAction,                 GridAction,                   refuses)
JSB_CLASS (TiledGrid3DAction,            TiledGrid3DAction,            GridAction,                   refuses)

// Children of cc.Grid3DAction.
JSB_CLASS (FlipX3D,                      FlipX3D,                      Grid3DAction,                 generated)
JSB_CLASS (Lens3D,                       Lens3D,                       Grid3DAction,                 generated)
JSB_CLASS (Liquid,                       Liquid,                       Grid3DAction,                 generated)
JSB_CLASS (PageTurn3D,                   PageTurn3D,                   Grid3DAction,                 unavailable)
JSB_CLASS (Ripple3D,                     Ripple3D,                     Grid3DAction,                 generated)
JSB_CLASS (Shaky3D,                      Shaky3D,                      Grid3DAction,                 generated)
JSB_CLASS (Twirl,                        Twirl,                        Grid3DAction,                 generated)
JSB_CLASS (Waves,                        Waves,                        Grid3DAction,                 generated)
JSB_CLASS (Waves3D,                      Waves3D,                      Grid3DAction,                 generated)

// Children of cc.FlipX3D.
JSB_CLASS (FlipY3D,                      FlipY3D,                      FlipX3D,                      generated)

// Children of cc.TiledGrid3DAction.
JSB_CLASS (FadeOutTRTiles,               FadeOutTRTiles,               TiledGrid3DAction,            generated)
JSB_CLASS (JumpTiles3D,                  JumpTiles3D,                  TiledGrid3DAction,            generated)
JSB_CLASS (ShakyTiles3D,                 ShakyTiles3D,                 TiledGrid3DAction,            generated)
JSB_CLASS (ShatteredTiles3D,             ShatteredTiles3D,             TiledGrid3DAction,            generated)
JSB_CLASS (ShuffleTiles,                 ShuffleTiles,                 TiledGrid3DAction,            generated)
JSB_CLASS (SplitCols,                    SplitCols,                    TiledGrid3DAction,            generated)
JSB_CLASS (SplitRows,                    SplitRows,                    TiledGrid3DAction,            generated)
JSB_CLASS (TurnOffTiles,                 TurnOffTiles,                 TiledGrid3DAction,            generated)
JSB_CLASS (WavesTiles3D,                 WavesTiles3D,                 TiledGrid3DAction,            generated)

// Children of cc.FadeOutTRTiles.
JSB_CLASS (FadeOutBLTiles,               FadeOutBLTiles,               FadeOutTRTiles,               generated)
JSB_CLASS (FadeOutUpTiles,               FadeOutUpTiles,               FadeOutTRTiles,               generated)

// Children of cc.FadeOutUpTiles.
JSB_CLASS (FadeOutDownTiles,             FadeOutDownTiles,             FadeOutUpTiles,               generated)

// Children of cc.JumpBy.
JSB_CLASS (JumpTo,                       JumpTo,                       JumpBy,                       generated)

// Children of cc.MoveBy.
JSB_CLASS (MoveTo,                       MoveTo,                       MoveBy,                       generated)

// Children of cc.ScaleTo.
JSB_CLASS (ScaleBy,                      ScaleBy,                      ScaleTo,                      generated)

// Children of cc.SkewTo.
JSB_CLASS (SkewBy,                       SkewBy,                       SkewTo,                       generated)

// Children of cc.Event.
JSB_CLASS (EventAcceleration,            EventAcceleration,            Event,                        custom)
JSB_CLASS (EventCustom,                  EventCustom,                  Event,                        custom)
JSB_CLASS (EventFocus,                   EventFocus,                   Event,                        custom)
JSB_CLASS (EventMouse,                   EventMouse,                   Event,                        custom)
JSB_CLASS (EventTouch,                   EventTouch,                   Event,                        generated)

// Children of cc.EventListener.
JSB_CLASS (EventListenerAcceleration,    EventListenerAcceleration,    EventListener,                generated)
JSB_CLASS (EventListenerCustom,          EventListenerCustom,          EventListener,                generated)
JSB_CLASS (EventListenerFocus,           EventListenerFocus,           EventListener,                generated)
JSB_CLASS (EventListenerKeyboard,        EventListenerKeyboard,        EventListener,                generated)
JSB_CLASS (EventListenerMouse,           EventListenerMouse,           EventListener,                generated)
JSB_CLASS (EventListenerTouchAllAtOnce,  EventListenerTouchAllAtOnce,  EventListener,                generated)
JSB_CLASS (EventListenerTouchOneByOne,   EventListenerTouchOneByOne,   EventListener,                generated)

// Children of cc.GridBase.
JSB_CLASS (Grid3D,                       Grid3D,                       GridBase,                     generated)
JSB_CLASS (TiledGrid3D,                  TiledGrid3D,                  GridBase,                     generated)

// Children of cc.Node.
JSB_CLASS (AtlasNode,                    AtlasNode,                    Node,                         generated)
JSB_CLASS (BaseLight,                    BaseLight,                    Node,                         refuses)
JSB_CLASS (Camera,                       Camera,                       Node,                         generated)
JSB_CLASS (ClippingNode,                 ClippingNode,                 Node,                         generated)
JSB_CLASS (DrawNode,                     DrawNode,                     Node,                         generated)
JSB_CLASS (LabelBMFont,                  LabelBMFont,                  Node,                         generated)
JSB_CLASS (LabelTTF,                     LabelTTF,                     Node,                         generated)
JSB_CLASS (Layer,                        Layer,                        Node,                         generated)
JSB_CLASS (MenuItem,                     MenuItem,                     Node,                         generated)
JSB_CLASS (MotionStreak,                 MotionStreak,                 Node,                         generated)
JSB_CLASS (NodeGrid,                     NodeGrid,                     Node,                         generated)
JSB_CLASS (NodeRGBA,                     __NodeRGBA,                   Node,                         generated)
JSB_CLASS (ParallaxNode,                 ParallaxNode,                 Node,                         generated)
JSB_CLASS (ParticleBatchNode,            ParticleBatchNode,            Node,                         generated)
JSB_CLASS (ParticleSystem,               ParticleSystem,               Node,                         generated)
JSB_CLASS (ProgressTimer,                ProgressTimer,                Node,                         generated)
JSB_CLASS (ProtectedNode,                ProtectedNode,                Node,                         generated)
JSB_CLASS (RenderTexture,                RenderTexture,                Node,                         generated)
JSB_CLASS (Scene,                        Scene,                        Node,                         generated)
JSB_CLASS (Sprite,                       Sprite,                       Node,                         generated)
JSB_CLASS (SpriteBatchNode,              SpriteBatchNode,              Node,                         generated)
JSB_CLASS (TMXTiledMap,                  TMXTiledMap,                  Node,                         generated)

// Children of cc.AtlasNode.
JSB_CLASS (LabelAtlas,                   LabelAtlas,                   AtlasNode,                    generated)
JSB_CLASS (TileMapAtlas,                 TileMapAtlas,                 AtlasNode,                    generated)

// Children of cc.BaseLight.
JSB_CLASS (AmbientLight,                 AmbientLight,                 BaseLight,                    generated)
JSB_CLASS (DirectionLight,               DirectionLight,               BaseLight,                    generated)
JSB_CLASS (PointLight,                   PointLight,                   BaseLight,                    generated)
JSB_CLASS (SpotLight,                    SpotLight,                    BaseLight,                    generated)

// Children of cc.Layer.
JSB_CLASS (LayerColor,                   LayerColor,                   Layer,                        generated)
JSB_CLASS (LayerMultiplex,               LayerMultiplex,               Layer,                        generated)
JSB_CLASS (LayerRGBA,                    __LayerRGBA,                  Layer,                        generated)
JSB_CLASS (Menu,                         Menu,                         Layer,                        generated)

// Children of cc.LayerColor.
JSB_CLASS (LayerGradient,                LayerGradient,                LayerColor,                   generated)

// Children of cc.MenuItem.
JSB_CLASS (MenuItemLabel,                MenuItemLabel,                MenuItem,                     generated)
JSB_CLASS (MenuItemSprite,               MenuItemSprite,               MenuItem,                     generated)
JSB_CLASS (MenuItemToggle,               MenuItemToggle,               MenuItem,                     generated)

// Children of cc.MenuItemLabel.
JSB_CLASS (MenuItemAtlasFont,            MenuItemAtlasFont,            MenuItemLabel,                generated)
JSB_CLASS (MenuItemFont,                 MenuItemFont,                 MenuItemLabel,                generated)

// Children of cc.MenuItemSprite.
JSB_CLASS (MenuItemImage,                MenuItemImage,                MenuItemSprite,               generated)

// Children of the first cc.ParticleSystem: the quad class, which replaces it on cc.
JSB_CLASS (ParticleSystem,               ParticleSystemQuad,           ParticleSystem,               generated)

// Children of cc.ParticleSystem (ParticleSystemQuad).
JSB_CLASS (ParticleExplosion,            ParticleExplosion,            ParticleSystemQuad,           generated)
JSB_CLASS (ParticleFire,                 ParticleFire,                 ParticleSystemQuad,           generated)
JSB_CLASS (ParticleFireworks,            ParticleFireworks,            ParticleSystemQuad,           generated)
JSB_CLASS (ParticleFlower,               ParticleFlower,               ParticleSystemQuad,           generated)
JSB_CLASS (ParticleGalaxy,               ParticleGalaxy,               ParticleSystemQuad,           generated)
JSB_CLASS (ParticleMeteor,               ParticleMeteor,               ParticleSystemQuad,           generated)
JSB_CLASS (ParticleRain,                 ParticleRain,                 ParticleSystemQuad,           generated)
JSB_CLASS (ParticleSmoke,                ParticleSmoke,                ParticleSystemQuad,           generated)
JSB_CLASS (ParticleSnow,                 ParticleSnow,                 ParticleSystemQuad,           generated)
JSB_CLASS (ParticleSpiral,               ParticleSpiral,               ParticleSystemQuad,           generated)
JSB_CLASS (ParticleSun,                  ParticleSun,                  ParticleSystemQuad,           generated)

// Children of cc.Scene.
JSB_CLASS (TransitionScene,              TransitionScene,              Scene,                        generated)

// Children of cc.TransitionScene.
JSB_CLASS (TransitionCrossFade,          TransitionCrossFade,          TransitionScene,              generated)
JSB_CLASS (TransitionFade,               TransitionFade,               TransitionScene,              generated)
JSB_CLASS (TransitionFadeTR,             TransitionFadeTR,             TransitionScene,              generated)
JSB_CLASS (TransitionJumpZoom,           TransitionJumpZoom,           TransitionScene,              generated)
JSB_CLASS (TransitionMoveInL,            TransitionMoveInL,            TransitionScene,              generated)
JSB_CLASS (TransitionPageTurn,           TransitionPageTurn,           TransitionScene,              generated)
JSB_CLASS (TransitionProgress,           TransitionProgress,           TransitionScene,              generated)
JSB_CLASS (TransitionRotoZoom,           TransitionRotoZoom,           TransitionScene,              generated)
JSB_CLASS (TransitionSceneOriented,      TransitionSceneOriented,      TransitionScene,              generated)
JSB_CLASS (TransitionShrinkGrow,         TransitionShrinkGrow,         TransitionScene,              generated)
JSB_CLASS (TransitionSlideInL,           TransitionSlideInL,           TransitionScene,              generated)
JSB_CLASS (TransitionSplitCols,          TransitionSplitCols,          TransitionScene,              generated)
JSB_CLASS (TransitionTurnOffTiles,       TransitionTurnOffTiles,       TransitionScene,              generated)

// Children of cc.TransitionFadeTR.
JSB_CLASS (TransitionFadeBL,             TransitionFadeBL,             TransitionFadeTR,             generated)
JSB_CLASS (TransitionFadeDown,           TransitionFadeDown,           TransitionFadeTR,             generated)
JSB_CLASS (TransitionFadeUp,             TransitionFadeUp,             TransitionFadeTR,             generated)

// Children of cc.TransitionMoveInL.
JSB_CLASS (TransitionMoveInB,            TransitionMoveInB,            TransitionMoveInL,            generated)
JSB_CLASS (TransitionMoveInR,            TransitionMoveInR,            TransitionMoveInL,            generated)
JSB_CLASS (TransitionMoveInT,            TransitionMoveInT,            TransitionMoveInL,            generated)

// Children of cc.TransitionProgress.
JSB_CLASS (TransitionProgressHorizontal, TransitionProgressHorizontal, TransitionProgress,           generated)
JSB_CLASS (TransitionProgressInOut,      TransitionProgressInOut,      TransitionProgress,           generated)
JSB_CLASS (TransitionProgressOutIn,      TransitionProgressOutIn,      TransitionProgress,           generated)
JSB_CLASS (TransitionProgressRadialCCW,  TransitionProgressRadialCCW,  TransitionProgress,           generated)
JSB_CLASS (TransitionProgressRadialCW,   TransitionProgressRadialCW,   TransitionProgress,           generated)
JSB_CLASS (TransitionProgressVertical,   TransitionProgressVertical,   TransitionProgress,           generated)

// Children of cc.TransitionSceneOriented.
JSB_CLASS (TransitionFlipAngular,        TransitionFlipAngular,        TransitionSceneOriented,      generated)
JSB_CLASS (TransitionFlipX,              TransitionFlipX,              TransitionSceneOriented,      generated)
JSB_CLASS (TransitionFlipY,              TransitionFlipY,              TransitionSceneOriented,      generated)
JSB_CLASS (TransitionZoomFlipAngular,    TransitionZoomFlipAngular,    TransitionSceneOriented,      generated)
JSB_CLASS (TransitionZoomFlipX,          TransitionZoomFlipX,          TransitionSceneOriented,      generated)
JSB_CLASS (TransitionZoomFlipY,          TransitionZoomFlipY,          TransitionSceneOriented,      generated)

// Children of cc.TransitionSlideInL.
JSB_CLASS (TransitionSlideInB,           TransitionSlideInB,           TransitionSlideInL,           generated)
JSB_CLASS (TransitionSlideInR,           TransitionSlideInR,           TransitionSlideInL,           generated)
JSB_CLASS (TransitionSlideInT,           TransitionSlideInT,           TransitionSlideInL,           generated)

// Children of cc.TransitionSplitCols.
JSB_CLASS (TransitionSplitRows,          TransitionSplitRows,          TransitionSplitCols,          generated)

// Children of cc.SpriteBatchNode.
JSB_CLASS (Label,                        Label,                        SpriteBatchNode,              generated)
JSB_CLASS (TMXLayer,                     TMXLayer,                     SpriteBatchNode,              generated)

// Children of cc.Label.
JSB_CLASS (TextFieldTTF,                 TextFieldTTF,                 Label,                        generated)

// "ctor" of the classes that scripts subclass (cc.Node's is with its natives).
// cc.Label has no atlas yet: its engine object comes from the five-parameter constructor.
static Label* makeLabel() {
  // The casts are needed because both alignments are scoped enums, which take no plain integer.
  // The nothrow form gives null when memory runs out instead of throwing, so a null result has to
  // be expected by whoever calls makeLabel. A new engine object starts with a reference count of
  // one and is not autoreleased here, so that first reference passes to the caller.
  return new (std::nothrow) Label(nullptr, TextHAlignment(0), TextVAlignment(0), false, false);
}

// The ctor lines run in alphabetical order, ignoring case and leading underscores, and not in
// parent order; the order that matters is the one in registrations below. There ActionCamera is
// number 24, straight after its parent ActionInterval at 23, and it must stay ahead of OrbitCamera
// at 215, which reads its prototype.
JSB_CTOR (ActionCamera);
// A root class with no child rows, so no parent prototype ties it to its place at 173 in the
// registration order.
JSB_CTOR (ActionManager);
// The class row marks the constructor as unavailable, and yet a ctor is declared. The two are
// separate: the constructor column covers the class itself, while this line serves script classes
// derived from it. Changing one does not change the other.
JSB_CTOR (ActionTween);
// Component is a root row, not a child of Node. ComponentContainer is a root as well, so its
// registration at 54 does not have to wait for Component at 218.
JSB_CTOR (Component);
// Its only order rule is to follow Node: Node is number 5 and DrawNode number 161, and no row
// names DrawNode as a parent.
JSB_CTOR (DrawNode);
// A subclass gets setBezierParamer from this class's prototype, and the curve needs it, because
// neither the ctor nor create is given control values. The parent ActionEase refuses construction,
// but its prototype at 35 must exist before this class registers at 225.
JSB_CTOR (EaseBezierAction);
// The circle, cubic, quadratic, quartic and quintic easings each have three ctor lines in this
// list. The back, bounce, elastic, exponential, rate and sine easings have class rows but no line
// here, so a row alone does not bring a ctor with it.
JSB_CTOR (EaseCircleActionIn);
// Registered at 99, before its In form at 126. That is allowed because the two are siblings under
// ActionEase and neither reads the other's prototype.
JSB_CTOR (EaseCircleActionInOut);
// Last of the circle forms at 191. It shares no prototype with the other two beyond ActionEase and
// that class's own ancestors.
JSB_CTOR (EaseCircleActionOut);
// At 102 it is the first cubic form to register. ActionEase at 35 is the entry it depends on
// directly.
JSB_CTOR (EaseCubicActionIn);
// An InOut form is not built on the In or Out class: its row names ActionEase as parent, so a
// change to EaseCubicActionIn's prototype does not reach it.
JSB_CTOR (EaseCubicActionInOut);
// Registered at 219. An initWithAction called on a subclass is found two steps up, on ActionEase's
// prototype, since the easing file binds only create for this class.
JSB_CTOR (EaseCubicActionOut);
// Number 249, near the end of the order, while the InOut form is number 38. A gap this wide
// between siblings has no effect on either.
JSB_CTOR (EaseQuadraticActionIn);
// The earliest of these fifteen easings at 38, only three places after ActionEase at 35. Moving
// ActionEase down past this entry would break the parent rule here first among them.
JSB_CTOR (EaseQuadraticActionInOut);
// Registered at 51 under ActionEase. The script name and the engine name are the same, so the name
// here, in the row and in registrations is one and the same.
JSB_CTOR (EaseQuadraticActionOut);
// Registered at 202, after both of its siblings at 100 and 185; the order within a family follows
// no In, InOut, Out pattern.
JSB_CTOR (EaseQuarticActionIn);
// Registered at 185. Its class row says generated, so the class has a working constructor of its
// own besides this ctor for derived script classes.
JSB_CTOR (EaseQuarticActionInOut);
// Registered at 100. It has no child rows, so moving it later in the order would leave no class
// without a parent.
JSB_CTOR (EaseQuarticActionOut);
// Registered at 146, the first quintic form. Its chain runs through ActionEase at 35,
// ActionInterval at 23, FiniteTimeAction at 2 and Action at 1, and each step must already be
// there.
JSB_CTOR (EaseQuinticActionIn);
// Registered at 177 between two classes it has nothing to do with, EventFocus and
// SpriteFrameCache; neighbours in the list are not related unless their rows say so.
JSB_CTOR (EaseQuinticActionInOut);
// Registered at 224, the last quintic form, directly before EaseBezierAction at 225, which is a
// sibling and not a child.
JSB_CTOR (EaseQuinticActionOut);
// A root class at 142. GLProgramState at 62 and GLProgramCache at 248, which scripts see as
// cc.ShaderCache, are roots too, so none of the three depends on another's prototype.
JSB_CTOR (GLProgram);
// Its parent GridBase registers at 21 and Grid3D at 190. The ctor lines put the child first, which
// does not matter, since they take no part in the registration order.
JSB_CTOR (Grid3D);
// Like ActionTween, the row has no available constructor but a ctor exists for script subclasses.
// Grid3D and TiledGrid3D both read this prototype, so GridBase at 21 must stay ahead of 118 and
// 190.
JSB_CTOR (GridBase);
// The one line with a second argument: makeLabel stands in for plain default construction. The
// class row makes Label a child of SpriteBatchNode, not of Node directly, and the two register
// back to back at 90 and 91, so nothing may swap them.
JSB_CTOR (Label, makeLabel);
// Not a Label in spite of the name: its row's parent is AtlasNode, registered at 13. Changes to
// Label's prototype or to makeLabel do not reach it.
JSB_CTOR (LabelAtlas);
// A direct child of Node, registered at 95. It does not inherit from Label either, so Label's
// natives are not found on its prototype chain.
JSB_CTOR (LabelBMFont);
// Also a direct child of Node, at 123. Of the label classes in the table, only TextFieldTTF has
// Label as its parent.
JSB_CTOR (LabelTTF);
// Four rows hang on this class: __LayerRGBA at 12, LayerMultiplex at 129, LayerColor at 147 and
// Menu at 171. Layer is number 11, so the very next entry already needs its prototype.
JSB_CTOR (Layer);
// Must register after Layer at 11 and before LayerGradient at 149; it sits at 147, with one
// unrelated class between it and its child.
JSB_CTOR (LayerColor);
// The end of a four-step chain: Node at 5, Layer at 11, LayerColor at 147, LayerGradient at 149.
// Moving any of the first three past its successor breaks this class as well.
JSB_CTOR (LayerGradient);
// Registered at 129 with Layer as parent. No row derives from it, so only the lower limit set by
// Layer applies.
JSB_CTOR (LayerMultiplex);
// Menu is a Layer, while MenuItem is a Node. The two families are separate in the table, and
// MenuItem at 79 registers long before Menu at 171.
JSB_CTOR (Menu);
// Parent of the label, sprite and toggle items, at 145, 80 and 230. As the sprite item comes
// directly after it, MenuItem cannot move down even one place from 79.
JSB_CTOR (MenuItem);
// Derives from MenuItemLabel, not from MenuItem directly, so it inherits what the label item adds.
// The order is 79, 145, then 213 for this class.
JSB_CTOR (MenuItemAtlasFont);
// A sibling of MenuItemAtlasFont under MenuItemLabel, registered at 226. Neither font item reads
// the other's prototype.
JSB_CTOR (MenuItemFont);
// Third of three consecutive entries, MenuItem at 79, MenuItemSprite at 80 and MenuItemImage at
// 81. Each is the parent of the next, so this run has to be moved as a block and in this order.
JSB_CTOR (MenuItemImage);
// Registered at 145 under MenuItem, ahead of its children at 213 and 226. Moving it past 213 would
// leave MenuItemAtlasFont without a parent prototype.
JSB_CTOR (MenuItemLabel);
// Holds the middle place between MenuItem and MenuItemImage, so its own position at 80 is bound on
// both sides.
JSB_CTOR (MenuItemSprite);
// Registered at 230. It takes MenuItem as parent and has no children, so it may stand anywhere
// after 79.
JSB_CTOR (MenuItemToggle);
// The fade, stroke, color and texture of a streak are given through initWithFade, which accepts
// either a Texture2D or a file name as its last argument. A subclass inherits that method from
// this prototype, registered at 234.
JSB_CTOR (MotionStreak);
// This macro takes the engine's class name, underscores included, while scripts see cc.NodeRGBA.
// The same spelling is used for R(__NodeRGBA) at 246. __LayerRGBA follows the same naming in its
// row but has no ctor line here.
JSB_CTOR (__NodeRGBA);
// Registered at 216 as a direct child of Node. Nothing derives from it in the table.
JSB_CTOR (ParallaxNode);
// In spite of its name it derives from neither SpriteBatchNode nor ParticleSystem; its row's
// parent is Node, and it registers at 217.
JSB_CTOR (ParticleBatchNode);
// Both this class and ParticleSystemQuad register under the script name ParticleSystem. Number 18
// puts this one on cc, and number 19 reads its prototype and then takes over the name. Swapping
// the two would leave the quad without its parent and cc.ParticleSystem pointing at the base
// class. ParticleFire and the other presets name the quad as their parent.
JSB_CTOR (ParticleSystem);  // the first row: cocos2d::ParticleSystem, not the quad
// A Node, registered at 200. ProgressTo and ProgressFromTo are interval actions on a different
// branch, registered at 83 and 25, and need nothing from this prototype.
JSB_CTOR (ProgressTimer);
// A Node and not a texture: Texture2D is a root class of its own at 172, registered after
// RenderTexture at 120.
JSB_CTOR (RenderTexture);
// Scene is number 6 and TransitionScene number 7, so the two cannot be separated by a swap.
// TransitionEaseScene at 8 looks like part of this family but is a root row with no parent.
JSB_CTOR (Scene);
// Registered late, at 237, which works because no row has Sprite as its parent. SpriteBatchNode
// derives from Node, so it could register at 90 without waiting.
JSB_CTOR (Sprite);
// Parent of Label at 91 and TMXLayer at 111. A class added under it needs its entry after 90.
JSB_CTOR (SpriteBatchNode);
// A root class, so a subclass has no Node methods behind it. SpriteFrameCache registers earlier,
// at 178 against 211, because using a class does not create an order rule; only being its child
// does.
JSB_CTOR (SpriteFrame);
// Registered at 160 under ActionInterval. A subclass is an interval action, with the prototypes of
// FiniteTimeAction and Action behind it.
JSB_CTOR (TargetedAction);
// Derives from Label but passes no factory: makeLabel belongs to Label's line alone and is not
// inherited. In the order it needs SpriteBatchNode at 90 and Label at 91 before its own place at
// 221.
JSB_CTOR (TextFieldTTF);
// Registered at 118, ahead of its sibling Grid3D at 190. It is a grid, while TiledGrid3DAction at
// 43 is an action on another branch.
JSB_CTOR (TiledGrid3D);
// Follows its parent AtlasNode directly, 13 then 14, so AtlasNode cannot move down without taking
// this entry along.
JSB_CTOR (TileMapAtlas);
// A child of SpriteBatchNode, registered at 111. It does not derive from TMXTiledMap, nor from the
// root class TMXLayerInfo.
JSB_CTOR (TMXLayer);
// A root class at 208. TMXTiledMap registers at 55, well before it, since the map node does not
// have TMXMapInfo as its parent.
JSB_CTOR (TMXMapInfo);
// A direct child of Node at 55. Its TMXLayer counterpart sits under SpriteBatchNode, so the two
// share only Node and what lies on Node's own prototype.
JSB_CTOR (TMXTiledMap);
// The base of every class row named as a transition except TransitionEaseScene. Thirteen rows
// derive from it directly, the first of them TransitionMoveInL at 9. The concrete transitions have
// no ctor lines in this list.
JSB_CTOR (TransitionScene);

// Puts the core classes on the script object cc, creating that object on global when it does not
// exist yet. To add a class, give it a row under its parent's group, place its R entry anywhere
// after the parent's entry, and raise the count in the assertion. The numbers in the array's
// comments give the position of the first entry on each line and shift for all later lines when an
// entry is inserted.
void js_cocos2dx_registerAll(JSContext* cx, JS::HandleObject global) {
// Pastes the engine class name, not the script name, into the registration function's name.
// R(Action) becomes js_cocos2dx_Action_register. Where the names differ the engine's is used:
// SAXParser for cc.PlistParser, GLProgramCache for cc.ShaderCache, CallFuncN for cc.CallFunc and
// CallFunc for cc._CallFunc. The audio class is entered as SimpleAudioEngine without its
// namespace, since a qualified name could not be pasted. The macro is undefined after the array,
// so the short name does not leak further.
#define R(Name) js_cocos2dx_##Name##_register
  // Each registration reads its parent's prototype, so the order is fixed.
  static void (*const registrations[])(JSContext*, JS::HandleObject) = {
    /*   1 */ R(Action), R(FiniteTimeAction), R(ActionInstant), R(Hide), R(Node), R(Scene),
    /*   7 */ R(TransitionScene), R(TransitionEaseScene), R(TransitionMoveInL),
    /*  10 */ R(TransitionMoveInB), R(Layer), R(__LayerRGBA), R(AtlasNode), R(TileMapAtlas),
    /*  15 */ R(TransitionMoveInT), R(TMXTilesetInfo), R(TransitionMoveInR), R(ParticleSystem),
    /*  19 */ R(ParticleSystemQuad), R(ParticleSpiral), R(GridBase), R(AnimationCache),
    /*  23 */ R(ActionInterval), R(ActionCamera), R(ProgressFromTo), R(MoveBy), R(MoveTo),
    /*  28 */ R(JumpBy), R(EventListener), R(EventListenerKeyboard), R(EventListenerMouse),
    /*  32 */ R(TransitionRotoZoom), R(Director), R(Scheduler), R(ActionEase), R(EaseElastic),
    /*  37 */ R(EaseElasticOut), R(EaseQuadraticActionInOut), R(EaseBackOut),
    /*  40 */ R(TransitionSceneOriented), R(TransitionFlipX), R(GridAction), R(TiledGrid3DAction),
    /*  44 */ R(FadeOutTRTiles), R(FadeOutUpTiles), R(FadeOutDownTiles), R(StopGrid),
    /*  48 */ R(SimpleAudioEngine), R(SkewTo), R(SkewBy), R(EaseQuadraticActionOut),
    /*  52 */ R(TransitionProgress), R(TransitionProgressVertical), R(ComponentContainer),
    /*  55 */ R(TMXTiledMap), R(Grid3DAction), R(BaseLight), R(SpotLight), R(FadeTo), R(FadeIn),
    /*  61 */ R(DirectionLight), R(GLProgramState), R(EventListenerCustom), R(FlipX3D), R(FlipY3D),
    /*  66 */ R(EaseSineInOut), R(TransitionFlipAngular), R(EaseElasticInOut), R(EaseBounce),
    /*  70 */ R(Show), R(FadeOut), R(CallFunc), R(Event), R(EventMouse), R(GLView),
    /*  76 */ R(EaseRateAction), R(EaseOut), R(ParticleFireworks), R(MenuItem), R(MenuItemSprite),
    /*  81 */ R(MenuItemImage), R(ParticleFire), R(ProgressTo), R(TransitionZoomFlipAngular),
    /*  85 */ R(EaseIn), R(EaseExponentialInOut), R(EaseBackInOut), R(Waves3D),
    /*  89 */ R(EaseExponentialOut), R(SpriteBatchNode), R(Label), R(Application), R(DelayTime),
    /*  94 */ R(LabelAtlas), R(LabelBMFont), R(AsyncTaskPool), R(ParticleSnow), R(EaseElasticIn),
    /*  99 */ R(EaseCircleActionInOut), R(EaseQuarticActionOut), R(EventAcceleration),
    /* 102 */ R(EaseCubicActionIn), R(TextureCache), R(Configuration), R(ActionTween),
    /* 106 */ R(TransitionFadeTR), R(TransitionFadeDown), R(ParticleSun),
    /* 109 */ R(TransitionProgressHorizontal), R(TMXObjectGroup), R(TMXLayer), R(FlipX), R(FlipY),
    /* 114 */ R(TransitionSplitCols), R(Repeat), R(Place), R(EventListenerAcceleration),
    /* 118 */ R(TiledGrid3D), R(EaseBounceOut), R(RenderTexture), R(TintBy),
    /* 122 */ R(TransitionShrinkGrow), R(LabelTTF), R(ClippingNode), R(ParticleFlower),
    /* 126 */ R(EaseCircleActionIn), R(ParticleSmoke), R(Image), R(LayerMultiplex), R(Blink),
    /* 131 */ R(JumpTo), R(ParticleExplosion), R(TransitionJumpZoom), R(Touch), R(SAXParser),
    /* 136 */ R(AnimationFrame), R(NodeGrid), R(TMXLayerInfo), R(EaseSineIn), R(EaseBounceIn),
    /* 141 */ R(Camera), R(GLProgram), R(ParticleGalaxy), R(Twirl), R(MenuItemLabel),
    /* 146 */ R(EaseQuinticActionIn), R(LayerColor), R(FadeOutBLTiles), R(LayerGradient),
    /* 150 */ R(EventListenerTouchAllAtOnce), R(ToggleVisibility), R(RepeatForever),
    /* 153 */ R(CardinalSplineTo), R(CardinalSplineBy), R(TransitionFlipY), R(TurnOffTiles),
    /* 157 */ R(TintTo), R(CatmullRomTo), R(TransitionFadeBL), R(TargetedAction), R(DrawNode),
    /* 162 */ R(TransitionTurnOffTiles), R(RotateTo), R(TransitionSplitRows), R(Device),
    /* 166 */ R(TransitionProgressRadialCCW), R(EventListenerFocus), R(TransitionPageTurn),
    /* 169 */ R(BezierBy), R(BezierTo), R(Menu), R(Texture2D), R(ActionManager), R(TransitionFade),
    /* 175 */ R(TransitionZoomFlipX), R(EventFocus), R(EaseQuinticActionInOut), R(SpriteFrameCache),
    /* 179 */ R(PointLight), R(TransitionCrossFade), R(Ripple3D), R(Lens3D), R(ScaleTo), R(Spawn),
    /* 185 */ R(EaseQuarticActionInOut), R(ShakyTiles3D), R(PageTurn3D), R(TransitionSlideInL),
    /* 189 */ R(TransitionSlideInT), R(Grid3D), R(EaseCircleActionOut), R(TransitionProgressInOut),
    /* 193 */ R(EaseCubicActionInOut), R(EaseBackIn), R(SplitRows), R(Follow), R(Animate),
    /* 198 */ R(ShuffleTiles), R(ReverseTime), R(ProgressTimer), R(ParticleMeteor),
    /* 202 */ R(EaseQuarticActionIn), R(EaseInOut), R(TransitionZoomFlipY), R(ScaleBy),
    /* 206 */ R(EventTouch), R(Animation), R(TMXMapInfo), R(EaseExponentialIn), R(ReuseGrid),
    /* 211 */ R(SpriteFrame), R(EventDispatcher), R(MenuItemAtlasFont), R(Liquid), R(OrbitCamera),
    /* 216 */ R(ParallaxNode), R(ParticleBatchNode), R(Component), R(EaseCubicActionOut),
    /* 220 */ R(EventListenerTouchOneByOne), R(TextFieldTTF), R(ParticleRain), R(Waves),
    /* 224 */ R(EaseQuinticActionOut), R(EaseBezierAction), R(MenuItemFont), R(TransitionFadeUp),
    /* 228 */ R(EaseSineOut), R(JumpTiles3D), R(MenuItemToggle), R(RemoveSelf), R(SplitCols),
    /* 233 */ R(ProtectedNode), R(MotionStreak), R(RotateBy), R(FileUtils), R(Sprite), R(CallFuncN),
    /* 239 */ R(TransitionProgressOutIn), R(CatmullRomBy), R(Sequence), R(Shaky3D),
    /* 243 */ R(TransitionProgressRadialCW), R(EaseBounceInOut), R(TransitionSlideInR),
    /* 246 */ R(__NodeRGBA), R(AmbientLight), R(GLProgramCache), R(EaseQuadraticActionIn),
    /* 250 */ R(WavesTiles3D), R(TransitionSlideInB), R(Speed), R(EventCustom), R(ShatteredTiles3D),
  };
#undef R
  // Stops the build when an entry is added or dropped without changing the count. It checks the
  // number alone: two entries in the wrong order, or one listed twice in place of another, still
  // give 254 and compile.
  static_assert(std::size(registrations) == 254);

  // Starts as null and is rooted, because the registrations below create script objects and may
  // trigger garbage collection; the root keeps cc alive and its pointer current through the whole
  // loop.
  JS::RootedObject cc(cx);
  // An existing cc object is reused, so properties already placed on it by other code stay there,
  // apart from names the registrations set again.
  getOrCreateObjectProperty(cx, global, "cc", &cc);
  // With no cc object there is nothing to register on. The function returns without a result, so a
  // caller that must know has to look for cc on global itself.
  if (!cc) return;
  // Runs strictly from first to last and hands the same cc to each call. Along one branch, Action
  // at 1 leaves the prototype that FiniteTimeAction at 2 reads, and ActionInterval at 23 reads
  // that one in turn. The registrations return nothing, so the loop has no early exit.
  for (auto registration : registrations) registration(cx, cc);
}
