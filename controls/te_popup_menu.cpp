/*
 * Keeps a pop-up menu and its items linked both ways: each item's menu_ points at the one menu
 * whose items_ lists it, and Add, Remove and both destructors keep the two sides in step. Items
 * join their menu through SetParentComponent and are handed on for writing through GetChildren.
 * Popup copies the item list into shown_, gives the items' data to a window made on first use, and
 * the window's choice comes back by index through Chosen to that copy.
 */
#include "controls/te_popup_menu.h"

#include <algorithm>

#include "toolkit/core/class_builder.h"

const TClassInfo& TTePopupMenuOptions::StaticClass() {
  static const TClassInfo info =
      DeclareClass<TTePopupMenuOptions, TPersistent>("TTePopupMenuOptions", [](auto& c) {
        c.String("MenuObject", &TTePopupMenuOptions::MenuObject, &TTePopupMenuOptions::SetMenuObject)
            .StoredWhen(&TTePopupMenuOptions::MenuObjectStored);
        c.String("ItemObject", &TTePopupMenuOptions::ItemObject, &TTePopupMenuOptions::SetItemObject)
            .StoredWhen(&TTePopupMenuOptions::ItemObjectStored);
      });
  return info;
}

// Only another options object is copied, its whole look at once; any other source goes to the base
// Assign.
void TTePopupMenuOptions::Assign(const TPersistent& source) {
  const auto* options = dynamic_cast<const TTePopupMenuOptions*>(&source);
  if (options == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  look_ = options->look_;
}

const TClassInfo& TTeItem::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeItem, TComponent>("TTeItem", [](auto& c) {
    c.WideString("Caption", &TTeItem::Caption, &TTeItem::SetCaption);
    c.WideString("ShortCut", &TTeItem::ShortCut, &TTeItem::SetShortCut).StoredWhen(&TTeItem::ShortCutStored);
    c.Integer("ImageIndex", &TTeItem::ImageIndex, &TTeItem::SetImageIndex).WithDefault(-1);
    c.Boolean("Enabled", &TTeItem::Enabled, &TTeItem::SetEnabled).WithDefault(true);
    c.Boolean("Visible", &TTeItem::Visible, &TTeItem::SetVisible).WithDefault(true);
    c.Boolean("Checked", &TTeItem::Checked, &TTeItem::SetChecked).WithDefault(false);
    c.Event("OnClick", &TTeItem::OnClick);
  });
  return info;
}

TTeItem::TTeItem(TComponent* owner) : TComponent(owner) {}

// An item still in a menu takes itself out of the menu's lists, so neither list keeps a pointer to
// it.
TTeItem::~TTeItem() {
  if (menu_ != nullptr) menu_->Remove(this);
}

// The item always leaves its current menu first, so a parent that is not a TTePopupMenu leaves it
// in no menu; given its own menu again, it is removed and added back at the end of the list.
void TTeItem::SetParentComponent(TComponent* parent) {
  if (menu_ != nullptr) menu_->Remove(this);
  if (auto* menu = dynamic_cast<TTePopupMenu*>(parent)) menu->Add(this);
}

TComponent* TTeItem::GetParentComponent() const { return menu_; }

const TClassInfo& TTePopupMenu::StaticClass() {
  static const TClassInfo info = DeclareClass<TTePopupMenu, TComponent>("TTePopupMenu", [](auto& c) {
    c.Object("Options", &TTePopupMenu::Options);
  });
  return info;
}

TTePopupMenu::TTePopupMenu(TComponent* owner) : TComponent(owner) {}

TTePopupMenu::~TTePopupMenu() {
  // Items the form owns outlive the menu: they forget it.
  for (TTeItem* item : items_) item->menu_ = nullptr;
}

void TTePopupMenu::Add(TTeItem* item) {
  // Adding an item already in this menu does nothing, so it is never listed twice; an item in
  // another menu is moved.
  if (item == nullptr || item->menu_ == this) return;
  if (item->menu_ != nullptr) item->menu_->Remove(item);
  items_.push_back(item);
  item->menu_ = this;
}

void TTePopupMenu::Remove(TTeItem* item) {
  // Erasing a pointer that is not listed changes nothing, so removing twice is harmless.
  std::erase(items_, item);
  std::erase(shown_, item);
  if (item != nullptr && item->menu_ == this) item->menu_ = nullptr;
}

// Only items whose owner is root are handed on.
void TTePopupMenu::GetChildren(const std::function<void(TComponent*)>& proc, const TComponent* root) const {
  for (TTeItem* item : items_)
    if (item->Owner() == root) proc(item);
}

void TTePopupMenu::Popup(int x, int y) {
  // The window is made on first Popup and reused; its callback captures this, and the window lives
  // in the menu's unique_ptr, so it cannot outlast the menu.
  if (!window_) {
    window_ = std::make_unique<TTePopupWindow>();
    window_->OnChoose = [this](int index) { Chosen(index); };
  }
  // The copy is taken before the window gets its items, so a chosen index i is shown_[i].
  shown_ = items_;
  std::vector<TPopupMenuItem> shown;
  for (const TTeItem* item : shown_) shown.push_back(item->Shown());
  window_->Popup(shown, nullptr, {x, y}, tray_menu_, options_.Look());
}

void TTePopupMenu::Chosen(int index) {
  // An index outside the copy, negative or too large, clicks nothing.
  if (index < 0 || index >= static_cast<int>(shown_.size())) return;
  shown_[static_cast<std::size_t>(index)]->Click();
}
