/*
 * Keeps the live tables on one doubly linked list, so a single call can re-key them.
 */
#include "host/moving_key_table.h"

bool jsb_hash_oom = false;

namespace {
// Constant-initialized, so a static table elsewhere can link itself in before this file's statics.
JSMovingKeyTable* tables = nullptr;
}

JSMovingKeyTable::JSMovingKeyTable() {
  next_ = tables;
  if (tables) tables->prev_ = this;
  tables = this;
}

JSMovingKeyTable::~JSMovingKeyTable() {
  if (prev_) prev_->next_ = next_;
  else tables = next_;
  if (next_) next_->prev_ = prev_;
}

void JSMovingKeyTable::rekeyAll() {
  for (JSMovingKeyTable* t = tables; t; t = t->next_) t->rekeyMoved();
}
