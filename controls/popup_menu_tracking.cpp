/*
 * Keeps the selection of an open pop-up menu and turns mouse moves, presses and keys into
 * responses that say whether to redraw, close or carry out an item. Every input goes through
 * Select, Choose and Step. Since the items never change, selected_ is -1 only when no item is
 * selectable.
 */
#include "controls/popup_menu_tracking.h"

#include <cwctype>

TMenuTracking::TMenuTracking(std::vector<TTrackedItem> items) : items_(std::move(items)) {
  // Stepping forward from -1 lands on the first selectable item, or on -1 when there is none.
  selected_ = Step(-1, +1);
}

bool TMenuTracking::Selectable(int item) const {
  if (item < 0 || item >= static_cast<int>(items_.size())) return false;
  const TTrackedItem& it = items_[static_cast<std::size_t>(item)];
  return it.Visible && !it.Separator;
}

TMenuResponse TMenuTracking::Select(int item) {
  // Selecting the item already selected, or an unselectable one, answers nothing, so no redraw is
  // asked for.
  if (item == selected_ || !Selectable(item)) return {};
  selected_ = item;
  return {.Redraw = true};
}

TMenuResponse TMenuTracking::Choose(int item) {
  // A disabled item is shown selected but does nothing.
  if (!Selectable(item) || !items_[static_cast<std::size_t>(item)].Enabled) return Select(item);
  selected_ = item;
  return {.Close = true, .Chosen = item};
}

int TMenuTracking::Step(int from, int direction) const {
  const int count = static_cast<int>(items_.size());
  if (count == 0) return -1;
  int item = from;
  for (int i = 0; i < count; ++i) {
    // From -1, going up wraps to the last item; otherwise adding count keeps the remainder
    // non-negative (count 5, item 0, direction -1 gives 4). The loop tries each item at most once.
    item = item < 0 && direction < 0 ? count - 1 : (item + direction + count) % count;
    if (Selectable(item)) return item;
  }
  return -1;
}

TMenuResponse TMenuTracking::MouseMove(int item) { return item < 0 ? TMenuResponse{} : Select(item); }

TMenuResponse TMenuTracking::Press(int item) {
  // The item >= 0 test keeps a press outside the items from matching a selection of -1; a press on
  // an unselected item closes the menu without a choice.
  if (item >= 0 && item == selected_) return Choose(item);
  return {.Close = true};
}

int TMenuTracking::AccessKeyItem(wchar_t ch) const {
  const wchar_t wanted = static_cast<wchar_t>(std::towupper(static_cast<std::wint_t>(ch)));
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const std::wstring& caption = items_[i].Caption;
    if (!Selectable(static_cast<int>(i))) continue;
    // k + 1 < size stops before a trailing lone '&', which marks nothing.
    for (std::size_t k = 0; k + 1 < caption.size(); ++k) {
      if (caption[k] != L'&') continue;
      ++k;  // "&&" is an ampersand shown as such, not a mark
      // The comparison goes through towupper, so case does not matter; the first selectable item
      // with a matching mark wins, and its later marks are not looked at.
      if (caption[k] != L'&' && static_cast<wchar_t>(std::towupper(static_cast<std::wint_t>(caption[k]))) == wanted)
        return static_cast<int>(i);
    }
  }
  return -1;
}

TMenuResponse TMenuTracking::Key(TMenuKey key, wchar_t ch, bool leftButtonDown) {
  if (leftButtonDown) return {};
  switch (key) {
    case TMenuKey::Up: return Select(Step(selected_, -1));
    case TMenuKey::Down: return Select(Step(selected_, +1));
    case TMenuKey::Enter: return selected_ >= 0 ? Choose(selected_) : TMenuResponse{};
    case TMenuKey::Escape:
    case TMenuKey::Alt:
    case TMenuKey::F10: return {.Close = true};
    // A menu without sub-menus: the arrows across have nothing to open or
    // close, and Tab and Space are not menu keys.
    case TMenuKey::Left:
    case TMenuKey::Right:
    case TMenuKey::Tab:
    case TMenuKey::Space: return {};
    case TMenuKey::Other: break;
  }
  // Other keys that type no character do nothing; a typed character whose access key matches
  // chooses that item at once, or only selects it when the item is disabled.
  if (ch == 0) return {};
  const int item = AccessKeyItem(ch);
  return item >= 0 ? Choose(item) : TMenuResponse{};
}
