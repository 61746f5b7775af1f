// The extension's scroll view, table view and table cells. Skeletons so far:
// the hierarchy and default construction.
#pragma once

#include "Node.h"
#include "nodes/Layer.h"

namespace cocos2d {
namespace extension {

class ScrollView : public Layer {};
class TableView : public ScrollView {};
class TableViewCell : public Node {};

}  // namespace extension
}  // namespace cocos2d
