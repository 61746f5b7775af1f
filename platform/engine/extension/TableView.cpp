/*
 * Shows a long list with only the cells in sight as nodes. measureCells turns the data source's
 * lengths into running positions, visibleRange looks the view's window up in them, and updateCells
 * recycles cells outside it and asks for the missing ones. The table is its own scroll delegate,
 * so a container move reported by the scroll view reaches updateCells and then the table's
 * delegate. Callbacks may reload the table or change its cells, so methods hold what they use and
 * check the lists again afterwards.
 */
#include "extension/TableView.h"

#include <algorithm>
#include <cmath>

#include "KeepAlive.h"
#include "Log.h"

namespace cocos2d {
namespace extension {

namespace {

// Counts a nested pass; false when it would go deeper than the limit. It
// takes the method's KeepAlive, so it is declared after it and its
// destructor runs while the table is still held.
class Nesting {
 public:
  // Keeps a reference to the caller's counter, so the counter must outlive this object.
  Nesting(const KeepAlive&, int& depth, const char* what) : _depth(depth) {
    _ok = _depth < TableView::kMaxNesting;
    if (_ok) ++_depth;
    else log("TableView: %s nested too deeply, dropped", what);
  }
  ~Nesting() {
    // A refused pass was not counted and must not lower the depth.
    if (_ok) --_depth;
  }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  explicit operator bool() const { return _ok; }

 private:
  int& _depth;
  bool _ok;
};

// The cell's length along the scroll axis, from 0 to kMaxCellLength, which keeps the positions
// from ever decreasing.
float cellLength(const Size& size, bool vertical) {
  float length = vertical ? size.height : size.width;
  if (!(length > 0.0f)) return 0.0f;  // NaN too
  return std::min(length, TableView::kMaxCellLength);
}

}  // namespace

TableView::TableView() {
  _delegate = this;  // its own scroll delegate, not retained
  // The positions hold one entry more than there are cells, so back() is valid even for an empty
  // table and gives the total length.
  _positions.assign(1, 0.0f);
}

TableView::~TableView() {
  // The delegate base is gone before ~ScrollView runs.
  if (_delegate == static_cast<ScrollViewDelegate*>(this)) _delegate = nullptr;
  setDataSource(nullptr);
  setDelegate(static_cast<TableViewDelegate*>(nullptr));
}

bool TableView::initWithViewSize(Size size, Node* container) {
  if (!ScrollView::initWithViewSize(size, container)) return false;
  // After the base call, which sets the direction to BOTH.
  setDirection(Direction::VERTICAL);
  _updateContentSize();
  return true;
}

void TableView::setDataSource(TableViewDataSource* source) {
  // Does not reload: the cells and positions stay as they were until the next reload or
  // measurement.
  replaceRole(_dataSource, _dataSourceKeeper, source, "TableView::setDataSource");
}

void TableView::setDelegate(TableViewDelegate* delegate) {
  // Fills the table's own slot; the scroll delegate stays as it is.
  replaceRole(_tableViewDelegate, _tableViewDelegateKeeper, delegate, "TableView::setDelegate");
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
  if (_fillOrder == order) return;
  _fillOrder = order;
  // With no cells in use there is nothing to rearrange.
  if (!_cellsUsed.empty()) reloadData();
}

// Lengths 40, 60 and 50 give the positions 0, 40, 100, 150, so cell i reaches from entry i to
// entry i + 1. They are built in a local and swapped in at the end, because the data source may
// use the table while it answers.
void TableView::measureCells() {
  KeepAlive alive(this, keeperOf(_dataSource));
  TableViewDataSource* source = _dataSource;
  ssize_t count = source ? source->numberOfCellsInTableView(this) : 0;
  count = std::max<ssize_t>(0, std::min(count, kMaxCells));
  std::vector<float> positions(static_cast<size_t>(count) + 1, 0.0f);
  const bool vert = vertical();
  for (ssize_t i = 0; i < count; ++i) {
    positions[i + 1] = positions[i] + cellLength(source->tableCellSizeForIndex(this, i), vert);
  }
  _count = count;
  _positions.swap(positions);
}

void TableView::sizeContainer() {
  float total = _positions.back();
  // The cells' total length along the scroll axis and the view's size across it. Callers have
  // checked the container.
  _container->setContentSize(vertical() ? Size(_viewSize.width, total) : Size(total, _viewSize.height));
  updateInset();
}

void TableView::_updateContentSize() {
  KeepAlive alive(this);
  measureCells();
  if (!_container) return;
  // Comes before the position is set, since minContainerOffset reads the new content size.
  sizeContainer();
  // Starts at the container's top edge (vertical) or left edge.
  _container->setPosition(vertical() ? Vec2(0.0f, minContainerOffset().y) : Vec2::ZERO);
}

void TableView::remeasure() {
  KeepAlive alive(this);
  float before = _positions.back();
  measureCells();
  if (!_container) return;
  sizeContainer();
  // Top-down, the cells keep their places on screen as the container grows
  // or shrinks below them.
  if (vertical() && _fillOrder == VerticalFillOrder::TOP_DOWN) {
    // Top-down cells are placed from the container's bottom, so growing from 150 to 200 lifts them
    // by 50; at scale 1 the offset drops by 50 to make up for it.
    Vec2 offset = _container->getPosition();
    offset.y -= (_positions.back() - before) * _container->getScaleY();
    _container->setPosition(offset);
  }
}

// idx must be below the count, as entry idx + 1 is read. With positions 0, 40, 100, 150, cell 0
// lies at y 0 bottom-up and at 150 - 40 = 110 top-down.
Vec2 TableView::cellOrigin(ssize_t idx) const {
  if (!vertical()) return Vec2(_positions[idx], 0.0f);
  if (_fillOrder == VerticalFillOrder::BOTTOM_UP) return Vec2(0.0f, _positions[idx]);
  return Vec2(0.0f, _positions.back() - _positions[idx + 1]);
}

// Gives the first and last index in sight, or a last below the first when there is none. The
// view's window is converted to the container's unscaled space and, top-down, measured from its
// top edge.
void TableView::visibleRange(ssize_t& first, ssize_t& last) {
  first = 0;
  last = -1;
  if (!_container || _count == 0) return;
  Vec2 offset = _container->getPosition();
  float sx = _container->getScaleX(), sy = _container->getScaleY();
  if (!(sx > 0.0f) || !(sy > 0.0f)) return;
  float lo, hi;
  if (!vertical()) {
    lo = -offset.x / sx;
    hi = lo + _viewSize.width / sx;
  } else {
    float y0 = -offset.y / sy, y1 = y0 + _viewSize.height / sy;
    if (_fillOrder == VerticalFillOrder::BOTTOM_UP) {
      lo = y0;
      hi = y1;
    } else {
      lo = _positions.back() - y1;
      hi = _positions.back() - y0;
    }
  }
  if (!std::isfinite(lo) || !std::isfinite(hi) || hi <= lo) return;
  // A cell is in sight when it starts before hi and ends after lo.
  ssize_t from = std::upper_bound(_positions.begin(), _positions.end(), lo) - _positions.begin() - 1;
  // Top-down with positions 0, 40, 100, 150, a view 100 high and an offset of -50, lo is 0 and hi
  // is 100. That gives cells 0 and 1; cell 2 starts exactly at 100 and stays out.
  ssize_t to = std::lower_bound(_positions.begin(), _positions.end(), hi) - _positions.begin() - 1;
  first = std::max<ssize_t>(from, 0);
  // The last term caps how many cells one pass can ask for.
  last = std::min({to, _count - 1, first + kMaxCellsInSight - 1});
}

// Takes a point in the container's space and gives -1 outside the cells. With a total of 150, a
// top-down y of 120 is 30 from the top and falls in cell 0; a point on a border belongs to the
// later cell.
ssize_t TableView::indexAtPoint(const Vec2& point) {
  if (_count == 0) return -1;
  float total = _positions.back();
  float along = !vertical() ? point.x
                : _fillOrder == VerticalFillOrder::BOTTOM_UP ? point.y
                                                              : total - point.y;
  if (!std::isfinite(along) || along < 0.0f || along >= total) return -1;
  ssize_t i = std::upper_bound(_positions.begin(), _positions.end(), along) - _positions.begin() - 1;
  return std::max<ssize_t>(0, std::min(i, _count - 1));
}

// Gives the place in _cellsUsed, not a cell index, or -1 when no cell in use has that index.
ssize_t TableView::usedPosition(ssize_t idx) const {
  for (ssize_t k = 0; k < _cellsUsed.size(); ++k) {
    if (_cellsUsed.at(k)->getIdx() == idx) return k;
  }
  return -1;
}

void TableView::recycle(TableViewCell* cell) {
  KeepAlive alive(this, cell, keeperOf(_tableViewDelegate));
  // Taken out before the delegate is told, so a reload from that call does not recycle the cell a
  // second time.
  _cellsUsed.eraseObject(cell);
  if (TableViewDelegate* delegate = _tableViewDelegate) delegate->tableCellWillRecycle(this, cell);
  cell->reset();
  // The delegate may have changed both lists, so they are checked before the cell joins the pool.
  if (!_cellsFreed.get().contains(cell) && !_cellsUsed.get().contains(cell) &&
      _cellsFreed.pushBack(cell, "TableView::recycle") && _cellsFreed.size() > kMaxCells) {
    // Over the limit, the cell waiting longest is dropped.
    _cellsFreed.erase(0);
  }
  if (_container && cell->getParent() == _container) _container->removeChild(cell, true);
}

void TableView::recycleAll() {
  KeepAlive alive(this);
  // Only the cells in use now: a delegate that reloads meanwhile adds others.
  Vector<TableViewCell*> used = _cellsUsed;
  for (TableViewCell* cell : used) {
    // An earlier callback may already have recycled this one.
    if (_cellsUsed.get().contains(cell)) recycle(cell);
  }
}

void TableView::placeUsedCells() {
  for (TableViewCell* cell : _cellsUsed) {
    ssize_t idx = cell->getIdx();
    // Indexes outside the measured count have no position, and cellOrigin would read past the end.
    if (idx >= 0 && idx < _count) cell->setPosition(cellOrigin(idx));
  }
}

void TableView::askForCell(ssize_t idx) {
  KeepAlive alive(this, keeperOf(_dataSource));
  TableViewDataSource* source = _dataSource;
  if (!source) return;
  TableViewCell* cell = source->tableCellAtIndex(this, idx);
  if (!cell) return;
  alive.add(cell);
  // What the question may have changed: the count, the cells in use, the container.
  if (!_container || idx >= _count || usedPosition(idx) >= 0 || _cellsUsed.get().contains(cell)) return;
  if (cell->getParent() && cell->getParent() != _container) {
    log("TableView: the cell for index %zd belongs to another node; skipped", idx);
    return;
  }
  // A cell must not be free and in use at once, or dequeueCell could hand out one that is on
  // screen.
  _cellsFreed.eraseObject(cell);
  cell->setIdx(idx);
  cell->setPosition(cellOrigin(idx));
  if (!cell->getParent()) _container->addChild(cell);
  if (cell->getParent() != _container) return;  // refused
  ssize_t at = 0;
  while (at < _cellsUsed.size() && _cellsUsed.at(at)->getIdx() < idx) ++at;
  // Inserted before the first larger index, which keeps the cells in use sorted.
  _cellsUsed.insert(at, cell, "TableView::tableCellAtIndex");
}

void TableView::updateCells() {
  KeepAlive alive(this);
  Nesting nesting(alive, _nesting, "a cell update");
  if (!nesting) return;
  ssize_t first, last;
  visibleRange(first, last);
  // Gathered first, because recycle removes from the list being walked.
  Vector<TableViewCell*> leaving;
  for (TableViewCell* cell : _cellsUsed) {
    if (cell->getIdx() < first || cell->getIdx() > last) leaving.pushBack(cell);
  }
  // Recycling comes before asking, so the data source can dequeue these cells for the new rows.
  for (TableViewCell* cell : leaving) {
    if (_cellsUsed.get().contains(cell)) recycle(cell);
  }
  // The count is read on each turn, as a data source may shrink the table while it is asked.
  for (ssize_t i = first; i <= last && i < _count; ++i) {
    if (!(_positions[i + 1] > _positions[i])) continue;  // no length: never in sight
    if (usedPosition(i) < 0) askForCell(i);
  }
}

void TableView::reloadData() {
  KeepAlive alive(this);
  Nesting nesting(alive, _nesting, "reloadData");
  if (!nesting) return;
  _touchedCell = nullptr;
  // Done before measuring, so the old cells are in the pool when new ones are asked for.
  recycleAll();
  _updateContentSize();
  scrollViewDidScroll(this);
}

void TableView::scrollViewDidScroll(ScrollView*) {
  KeepAlive alive(this);
  updateCells();
  if (_count > 0 && _tableViewDelegate) {
    // The cells' questions may have installed another delegate.
    TableViewDelegate* delegate = _tableViewDelegate;
    alive.add(keeperOf(delegate));
    delegate->scrollViewDidScroll(this);
  }
}

void TableView::insertCellAtIndex(ssize_t idx) {
  KeepAlive alive(this, keeperOf(_dataSource));
  if (idx < 0 || !_dataSource) return;
  TableViewDataSource* source = _dataSource;
  // The data source must already count the new cell: idx is checked against its new count, not the
  // table's old one.
  ssize_t count = source->numberOfCellsInTableView(this);
  if (count <= 0 || idx >= count) return;
  for (TableViewCell* cell : _cellsUsed) {
    // Inserting at 1 turns the indexes 0, 1, 2 into 0, 2, 3. No cell then has index 1, so
    // updateCells asks for it if it is in sight.
    if (cell->getIdx() >= idx) cell->setIdx(cell->getIdx() + 1);
  }
  remeasure();
  placeUsedCells();
  updateCells();
}

void TableView::removeCellAtIndex(ssize_t idx) {
  KeepAlive alive(this);
  if (idx < 0 || idx >= _count) return;
  ssize_t at = usedPosition(idx);
  // Recycled before the others move down, or two cells would share this index. remeasure then
  // takes the count from the data source, which must have dropped the cell by then.
  if (at >= 0) recycle(_cellsUsed.at(at));
  for (TableViewCell* cell : _cellsUsed) {
    if (cell->getIdx() > idx) cell->setIdx(cell->getIdx() - 1);
  }
  remeasure();
  placeUsedCells();
  updateCells();
}

void TableView::updateCellAtIndex(ssize_t idx) {
  KeepAlive alive(this);
  if (idx < 0 || !_dataSource) return;
  // The cell's length may have changed, so the cells are measured before they are placed.
  remeasure();
  if (idx >= _count) return;
  ssize_t at = usedPosition(idx);
  if (at >= 0) recycle(_cellsUsed.at(at));
  placeUsedCells();
  // Asked for even when out of sight; the next updateCells then recycles it.
  askForCell(idx);
}

TableViewCell* TableView::dequeueCell() {
  // With an empty pool the caller has to make a new cell.
  if (_cellsFreed.empty()) return nullptr;
  TableViewCell* cell = _cellsFreed.at(0);
  cell->retain();  // the pool's reference, given back at the frame's end
  cell->autorelease();
  _cellsFreed.erase(0);
  return cell;
}

// Null for a valid index too, when its cell is not in use.
TableViewCell* TableView::cellAtIndex(ssize_t idx) {
  ssize_t at = usedPosition(idx);
  return at >= 0 ? _cellsUsed.at(at) : nullptr;
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
  KeepAlive alive(this, keeperOf(_tableViewDelegate));
  if (!ScrollView::onTouchBegan(touch, event)) return false;
  _touchedCell = nullptr;
  TableViewCell* cell = cellAtIndex(indexAtPoint(_container->convertTouchToNodeSpace(touch)));
  // The touch is still claimed, so the table can be dragged from an empty spot.
  if (!cell) return true;
  _touchedCell = cell;
  alive.add(cell);
  if (TableViewDelegate* delegate = _tableViewDelegate) delegate->tableCellHighlight(this, cell);
  return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
  KeepAlive alive(this);
  ScrollView::onTouchMoved(touch, event);
  // Once the touch drags, the cell is let go and lifting the finger no longer selects it.
  if (_touchedCell.get() && isTouchMoved()) unhighlight(false);
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
  KeepAlive alive(this);
  // Done before the base call, which clears both _touch and _touchMoved.
  if (touch == _touch.get() && _touchedCell.get()) unhighlight(!_touchMoved);
  ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
  KeepAlive alive(this);
  if (touch == _touch.get() && _touchedCell.get()) unhighlight(false);
  ScrollView::onTouchCancelled(touch, event);
}

void TableView::unhighlight(bool touched) {
  KeepAlive alive(this, _touchedCell.get(), keeperOf(_tableViewDelegate));
  TableViewCell* cell = _touchedCell.get();
  // Cleared before the delegate is called, so a nested call finds no cell and cannot report this
  // one twice.
  _touchedCell = nullptr;
  if (!cell) return;
  if (TableViewDelegate* delegate = _tableViewDelegate) delegate->tableCellUnhighlight(this, cell);
  if (!touched) return;
  // The first call may have installed another delegate.
  if (TableViewDelegate* delegate = _tableViewDelegate) {
    alive.add(keeperOf(delegate));
    delegate->tableCellTouched(this, cell);
  }
}

}  // namespace extension
}  // namespace cocos2d
