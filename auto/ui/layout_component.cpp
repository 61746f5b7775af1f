// ccui.LayoutComponent: the prototype table, then the statics.
#include "Node.h"
#include "ui/LayoutComponent.h"
#include "auto/ui/rows.h"

using namespace cocos2d;
using namespace cocos2d::ui;

// Declares the script natives of the cocos2d-x component that sizes and places its owner node
// relative to the node's parent. Every member is bound with the plain METHOD form, so each name
// has a single signature in the engine and no argument has a default. Settings for edges, margins,
// percentages and stretching are stored on the component, and refreshLayout applies them to the
// owner. Scripts obtain a component from one of the two statics at the end.
JSB_UI_METHOD    (LayoutComponent, setStretchWidthEnabled);
// The value is a fraction of the parent's width, not a number up to 100: 0.5 under a parent 400
// wide gives 0.5 * 400 = 200. It drives the size while setPercentWidthEnabled is on.
JSB_UI_METHOD    (LayoutComponent, setPercentWidth);
JSB_UI_METHOD    (LayoutComponent, getAnchorPosition);
JSB_UI_METHOD    (LayoutComponent, setPositionPercentXEnabled);
JSB_UI_METHOD    (LayoutComponent, setStretchHeightEnabled);
JSB_UI_METHOD    (LayoutComponent, setActiveEnabled);
JSB_UI_METHOD    (LayoutComponent, getRightMargin);
JSB_UI_METHOD    (LayoutComponent, getSize);
JSB_UI_METHOD    (LayoutComponent, setAnchorPosition);
// Works out the owner's position and size from the stored settings and the parent's size. An owner
// without a parent is left as it is, since there is nothing to measure against.
JSB_UI_METHOD    (LayoutComponent, refreshLayout);
JSB_UI_METHOD    (LayoutComponent, isPercentWidthEnabled);
JSB_UI_METHOD    (LayoutComponent, setVerticalEdge);
JSB_UI_METHOD    (LayoutComponent, getTopMargin);
JSB_UI_METHOD    (LayoutComponent, setSizeWidth);
JSB_UI_METHOD    (LayoutComponent, getPercentContentSize);
JSB_UI_METHOD    (LayoutComponent, getVerticalEdge);
JSB_UI_METHOD    (LayoutComponent, setPercentWidthEnabled);
JSB_UI_METHOD    (LayoutComponent, isStretchWidthEnabled);
JSB_UI_METHOD    (LayoutComponent, setLeftMargin);
JSB_UI_METHOD    (LayoutComponent, getSizeWidth);
JSB_UI_METHOD    (LayoutComponent, setPositionPercentYEnabled);
JSB_UI_METHOD    (LayoutComponent, getSizeHeight);
JSB_UI_METHOD    (LayoutComponent, getPositionPercentY);
JSB_UI_METHOD    (LayoutComponent, getPositionPercentX);
JSB_UI_METHOD    (LayoutComponent, setTopMargin);
JSB_UI_METHOD    (LayoutComponent, getPercentHeight);
JSB_UI_METHOD    (LayoutComponent, getUsingPercentContentSize);
JSB_UI_METHOD    (LayoutComponent, setPositionPercentY);
JSB_UI_METHOD    (LayoutComponent, setPositionPercentX);
JSB_UI_METHOD    (LayoutComponent, setRightMargin);
JSB_UI_METHOD    (LayoutComponent, isPositionPercentYEnabled);
JSB_UI_METHOD    (LayoutComponent, setPercentHeight);
JSB_UI_METHOD    (LayoutComponent, setPercentOnlyEnabled);
JSB_UI_METHOD    (LayoutComponent, setHorizontalEdge);
JSB_UI_METHOD    (LayoutComponent, setPosition);
// Switches the percent mode for width and height together, where setPercentWidthEnabled and
// setPercentHeightEnabled each switch one.
JSB_UI_METHOD    (LayoutComponent, setUsingPercentContentSize);
JSB_UI_METHOD    (LayoutComponent, getLeftMargin);
JSB_UI_METHOD    (LayoutComponent, getPosition);
JSB_UI_METHOD    (LayoutComponent, setSizeHeight);
JSB_UI_METHOD    (LayoutComponent, isPositionPercentXEnabled);
JSB_UI_METHOD    (LayoutComponent, getBottomMargin);
JSB_UI_METHOD    (LayoutComponent, setPercentHeightEnabled);
JSB_UI_METHOD    (LayoutComponent, setPercentContentSize);
JSB_UI_METHOD    (LayoutComponent, isPercentHeightEnabled);
JSB_UI_METHOD    (LayoutComponent, getPercentWidth);
JSB_UI_METHOD    (LayoutComponent, getHorizontalEdge);
JSB_UI_METHOD    (LayoutComponent, isStretchHeightEnabled);
JSB_UI_METHOD    (LayoutComponent, setBottomMargin);
JSB_UI_METHOD    (LayoutComponent, setSize);

// Statics.
JSB_UI_METHOD    (LayoutComponent, create);
// Returns the layout component the given node already has, or adds a new one to it, so a second
// call for the same node gives the same component. A component from create belongs to no node
// until it is added to one.
JSB_UI_METHOD    (LayoutComponent, bindLayoutComponent);
