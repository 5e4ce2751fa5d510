#pragma once
// How an open pop-up menu answers the mouse and the keyboard, without a
// window: which item is selected, which one is chosen and when the menu
// closes. The menu's window feeds it what it gets while it holds the mouse
// capture; nothing here waits, so an open menu holds up nothing else the
// program does between messages.
#include <string>
#include <vector>

struct TTrackedItem {
  std::wstring Caption;  // "&" marks the access key
  bool Separator = false;
  bool Enabled = true;
  bool Visible = true;
};

enum class TMenuKey { Up, Down, Left, Right, Enter, Escape, Alt, F10, Tab, Space, Other };

struct TMenuResponse {
  bool Redraw = false;  // the selection changed
  bool Close = false;   // the menu goes
  int Chosen = -1;      // the item to carry out once the menu has gone, else -1
  friend bool operator==(const TMenuResponse&, const TMenuResponse&) = default;
};

class TMenuTracking {
 public:
  // Opens on the top item.
  explicit TMenuTracking(std::vector<TTrackedItem> items);

  int Selected() const { return selected_; }

  // The mouse moved over item; over no item (-1) the selection stays.
  TMenuResponse MouseMove(int item);
  // A left or right press, or a left release, at item: on the selected item
  // it chooses it; anywhere else (-1: outside the items, the frame
  // included) the menu closes.
  TMenuResponse Press(int item);
  TMenuResponse LeftRelease(int item) { return Press(item); }
  // A key went down; ch is the character it types (0 for none). Keys do
  // nothing while the left button is held.
  TMenuResponse Key(TMenuKey key, wchar_t ch, bool leftButtonDown);

 private:
  bool Selectable(int item) const;
  TMenuResponse Select(int item);
  TMenuResponse Choose(int item);
  // The next selectable item from `from` in direction (+1 or -1), wrapping
  // round; -1 when there is none.
  int Step(int from, int direction) const;
  int AccessKeyItem(wchar_t ch) const;

  std::vector<TTrackedItem> items_;
  int selected_ = -1;
};
