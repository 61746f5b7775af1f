// The extension's table view: a scroll view that shows a data source's cells
// in one row or column, asking only for the cells in sight and recycling
// those that leave it.
#pragma once

#include <sys/types.h>

#include <vector>

#include "Kept.h"
#include "Vector.h"
#include "extension/ScrollView.h"
#include "extension/TableViewCell.h"

namespace cocos2d {
namespace extension {

class TableView;

class TableViewDelegate : public ScrollViewDelegate {
 public:
  virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
  virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
  virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
  virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
};

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  // cellSizeForTable unless a subclass answers per index.
  virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) { return cellSizeForTable(table); }
  virtual Size cellSizeForTable(TableView* table) { return Size::ZERO; }
  // Null: no cell for that index.
  virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
  virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

// Choices of this engine that scripts can see:
// - The table is its own scroll delegate; its table delegate also hears
//   scrollViewDidScroll after every scroll while the table has cells.
// - Counts are taken between 0 and kMaxCells, and each cell's length along
//   the table between 0 and kMaxCellLength (anything else, NaN included,
//   is 0); a cell of length 0 is never in sight, and at most
//   kMaxCellsInSight cells, from the first in sight, are in use at once.
// - Vertical tables stack index 0 at the bottom (BOTTOM_UP) or at the top
//   (TOP_DOWN). After reloadData (and _updateContentSize) a vertical table
//   shows the container's top edge, a horizontal one its left edge; an
//   insert, removal or update keeps the cells in sight where they are.
// - A null cell, or one that is already in use for another index or has a
//   parent other than the container, is skipped.
// - Changes the data source or delegate makes to the table while the table
//   is asking them are honoured after the question; a reload nested deeper
//   than kMaxNesting is dropped with a log line.
class TableView : public ScrollView, public ScrollViewDelegate {
 public:
  enum class VerticalFillOrder { TOP_DOWN = 0, BOTTOM_UP };

  static constexpr ssize_t kMaxCells = 65536;
  static constexpr ssize_t kMaxCellsInSight = 4096;
  static constexpr float kMaxCellLength = 1.0e6f;
  static constexpr int kMaxNesting = 8;

  TableView();
  ~TableView() override;

  // Vertical, then reloads (no data source: no cells).
  bool initWithViewSize(Size size, Node* container) override;

  TableViewDataSource* getDataSource() { return _dataSource; }
  void setDataSource(TableViewDataSource* source);
  TableViewDelegate* getDelegate() { return _tableViewDelegate; }
  void setDelegate(TableViewDelegate* delegate);

  void setVerticalFillOrder(VerticalFillOrder order);
  VerticalFillOrder getVerticalFillOrder() const { return _fillOrder; }

  // Recycles every cell in use, asks for the count and sizes again and
  // fills the visible part.
  void reloadData();
  void updateCellAtIndex(ssize_t idx);
  void insertCellAtIndex(ssize_t idx);
  void removeCellAtIndex(ssize_t idx);
  // A recycled cell, autoreleased, or null.
  TableViewCell* dequeueCell();
  // The cell in use for idx, or null.
  TableViewCell* cellAtIndex(ssize_t idx);
  // Asks for the count and sizes and sizes the container to hold them.
  void _updateContentSize();

  void scrollViewDidScroll(ScrollView* view) override;
  void scrollViewDidZoom(ScrollView* view) override {}

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

 protected:
  bool vertical() const { return _direction != Direction::HORIZONTAL; }
  // Asks the count and sizes; fills _positions.
  void measureCells();
  // The container's size from _positions.
  void sizeContainer();
  // measureCells and sizeContainer after cells came, went or changed.
  void remeasure();
  // The indices in sight: [first, last], empty when first > last.
  void visibleRange(ssize_t& first, ssize_t& last);
  // The index whose cell holds the point of the container, or -1.
  ssize_t indexAtPoint(const Vec2& point);
  Vec2 cellOrigin(ssize_t idx) const;
  // Recycles cells out of sight and asks for those newly in sight.
  void updateCells();
  void askForCell(ssize_t idx);
  // Takes cell out of use: the delegate hears of it, it is reset, queued
  // for reuse and leaves the container.
  void recycle(TableViewCell* cell);
  void recycleAll();
  void placeUsedCells();
  ssize_t usedPosition(ssize_t idx) const;  // in _cellsUsed, or -1
  void unhighlight(bool touched);

  TableViewDataSource* _dataSource = nullptr;
  Kept<Ref> _dataSourceKeeper{this};
  TableViewDelegate* _tableViewDelegate = nullptr;
  Kept<Ref> _tableViewDelegateKeeper{this};
  VerticalFillOrder _fillOrder = VerticalFillOrder::BOTTOM_UP;
  ssize_t _count = 0;
  std::vector<float> _positions;  // _count + 1 starts along the table
  KeptVector<TableViewCell*> _cellsUsed{this};   // by index
  KeptVector<TableViewCell*> _cellsFreed{this};  // oldest first
  Weak<TableViewCell> _touchedCell;
  int _nesting = 0;
};

}  // namespace extension
}  // namespace cocos2d
