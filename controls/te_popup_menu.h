#pragma once
// TTePopupMenu: a program's own pop-up menu drawn by the skin, a list of
// TTeItem components read with it from the form resource (each item is
// written inside its menu). A skinned form shows it as its system menu or
// as the menu of its tray icon, or copies its items into the system menu
// it builds; it can also pop up anywhere on its own.
//
// TTePopupMenuOptions is the look a form asks of the menus it shows: the
// names of the skin objects the menu's frame and its items are drawn
// with.
#include <memory>
#include <string>
#include <vector>

#include "controls/popup_menu_window.h"
#include "toolkit/core/component.h"
#include "toolkit/core/events.h"
#include "toolkit/core/persistent.h"

class TTePopupMenu;

class TTePopupMenuOptions : public TPersistent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  // The frame's object; empty, the theme's own pop-up menu.
  const std::string& MenuObject() const { return look_.MenuObject; }
  void SetMenuObject(const std::string& value) { look_.MenuObject = value; }
  const std::string& ItemObject() const { return look_.ItemObject; }
  void SetItemObject(const std::string& value) { look_.ItemObject = value; }
  bool MenuObjectStored() const { return !look_.MenuObject.empty(); }
  bool ItemObjectStored() const { return look_.ItemObject != "default"; }

  const TPopupMenuLook& Look() const { return look_; }
  void Assign(const TPersistent& source) override;

 private:
  TPopupMenuLook look_;
};

class TTeItem : public TComponent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TTeItem(TComponent* owner);
  ~TTeItem() override;

  // "-" makes a separator; "&" marks the access key.
  const std::wstring& Caption() const { return item_.Caption; }
  void SetCaption(const std::wstring& value) { item_.Caption = value; }
  // The key's name as shown at the item's right ("Ctrl+H").
  const std::wstring& ShortCut() const { return item_.ShortCut; }
  void SetShortCut(const std::wstring& value) { item_.ShortCut = value; }
  bool ShortCutStored() const { return !item_.ShortCut.empty(); }
  int ImageIndex() const { return item_.ImageIndex; }
  void SetImageIndex(int value) { item_.ImageIndex = value; }
  bool Enabled() const { return item_.Enabled; }
  void SetEnabled(bool value) { item_.Enabled = value; }
  bool Visible() const { return item_.Visible; }
  void SetVisible(bool value) { item_.Visible = value; }
  bool Checked() const { return item_.Checked; }
  void SetChecked(bool value) { item_.Checked = value; }

  TNotifyEvent OnClick;
  // What choosing it does: OnClick.
  void Click() { OnClick(this); }

  // The menu it belongs to (the object it is written in).
  TTePopupMenu* Menu() const { return menu_; }
  void SetParentComponent(TComponent* parent) override;
  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return true; }

  const TPopupMenuItem& Shown() const { return item_; }

 private:
  friend class TTePopupMenu;
  TPopupMenuItem item_;
  TTePopupMenu* menu_ = nullptr;
};

class TTePopupMenu : public TComponent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TTePopupMenu(TComponent* owner);
  ~TTePopupMenu() override;

  const std::vector<TTeItem*>& Items() const { return items_; }
  void Add(TTeItem* item);
  void Remove(TTeItem* item);

  // The look it is shown with; a form showing it gives its own first.
  TTePopupMenuOptions& Options() { return options_; }
  // It is the menu of a tray icon: it comes to the foreground when shown,
  // as nothing else of the program may be.
  bool IsTrayMenu() const { return tray_menu_; }
  void SetTrayMenu(bool value) { tray_menu_ = value; }

  // Shows the visible items at a screen point and returns at once; the
  // item chosen is clicked once the menu has gone.
  void Popup(int x, int y);
  // The menu's window while it has been shown, for tests and its owner.
  TTePopupWindow* Window() const { return window_.get(); }

  void GetChildren(const std::function<void(TComponent*)>& proc, const TComponent* root) const override;

 private:
  void Chosen(int index);

  std::vector<TTeItem*> items_;
  // The items shown last, so a choice finds its item even if the list has
  // changed while the menu was open.
  std::vector<TTeItem*> shown_;
  TTePopupMenuOptions options_;
  bool tray_menu_ = false;
  std::unique_ptr<TTePopupWindow> window_;
};
