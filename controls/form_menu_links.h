#pragma once
// The program's own menus a skinned form shows: its system menu link, shown
// instead of the menu the form builds or copied into it, and its tray menu
// link, shown for the tray icon; and the look the form asks of each. A
// menu that is freed is forgotten.
#include "controls/te_popup_menu.h"
#include "toolkit/core/component.h"

class TFormMenuLinks final : public TComponent {
 public:
  TFormMenuLinks() : TComponent(nullptr) {}
  ~TFormMenuLinks() override;

  TTePopupMenu* SystemMenuLink() const { return system_; }
  void SetSystemMenuLink(TTePopupMenu* menu) { Link(system_, menu); }
  TTePopupMenu* TrayMenuLink() const { return tray_; }
  void SetTrayMenuLink(TTePopupMenu* menu) { Link(tray_, menu); }
  TTePopupMenuOptions& SystemMenuOptions() { return system_options_; }
  TTePopupMenuOptions& TrayMenuOptions() { return tray_options_; }

  void Notification(TComponent* component, TOperation operation) override;

 private:
  void Link(TTePopupMenu*& field, TTePopupMenu* menu);

  TTePopupMenu* system_ = nullptr;
  TTePopupMenu* tray_ = nullptr;
  TTePopupMenuOptions system_options_;
  TTePopupMenuOptions tray_options_;
};
