#include "toolkit/core/dialog_buttons.h"

#include <algorithm>

void TDialogButtons::TMembership::Join(TDialogButtons* list) {
  if (list == list_) return;
  if (list_ != nullptr) std::erase(list_->members_, this);
  list_ = list;
  if (list_ != nullptr) list_->members_.push_back(this);
}

TDialogButtons::~TDialogButtons() {
  for (TMembership* member : members_) member->list_ = nullptr;
}

bool TDialogButtons::Key(int key) {
  // By index: a click may run a nested loop in which buttons come and go.
  for (size_t i = 0; i < members_.size(); ++i) {
    if (members_[i]->button_.DialogKey(key)) return true;
  }
  return false;
}

void TDialogButtons::FocusMoved(bool toPushButton) {
  for (size_t i = 0; i < members_.size(); ++i) members_[i]->button_.FocusMoved(toPushButton);
}
