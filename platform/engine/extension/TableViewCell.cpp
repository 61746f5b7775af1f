/*
 * Makes table cells through the shared autorelease helper, running init on each new cell.
 */
#include "extension/TableViewCell.h"

#include "Autoreleased.h"

namespace cocos2d {
namespace extension {

TableViewCell* TableViewCell::create() {
  return makeAutoreleasedWith<TableViewCell>([](TableViewCell* c) { return c->init(); });
}

}  // namespace extension
}  // namespace cocos2d
