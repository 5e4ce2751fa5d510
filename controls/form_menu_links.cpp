/*
 * Keeps the form's system and tray menu links as raw pointers that free notification clears, and
 * forwards the form's published accessors to them.
 */
#include "controls/form_menu_links.h"

#include "controls/te_form.h"

TFormMenuLinks::~TFormMenuLinks() {
  // Unlinking both through Link takes this object off each menu's free notification list.
  SetSystemMenuLink(nullptr);
  SetTrayMenuLink(nullptr);
}

void TFormMenuLinks::Link(TTePopupMenu*& field, TTePopupMenu* menu) {
  // Relinking the same menu does nothing, so its free notification is never asked for twice.
  if (field == menu) return;
  TTePopupMenu* old = field;
  field = menu;
  // The other link may still hold the old one.
  if (old != nullptr && old != system_ && old != tray_) old->RemoveFreeNotification(this);
  if (menu != nullptr) menu->FreeNotification(this);
}

void TFormMenuLinks::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != opRemove) return;
  // Both links are checked, because one menu may be linked as system and tray menu at once.
  if (component == system_) system_ = nullptr;
  if (component == tray_) tray_ = nullptr;
}

// The form's published side of its links.
TTePopupMenu* TTeDefaultForm::SystemMenuLink() const { return menu_links_->SystemMenuLink(); }
void TTeDefaultForm::SetSystemMenuLink(TTePopupMenu* menu) { menu_links_->SetSystemMenuLink(menu); }
TTePopupMenu* TTeDefaultForm::TrayMenuLink() const { return menu_links_->TrayMenuLink(); }
void TTeDefaultForm::SetTrayMenuLink(TTePopupMenu* menu) { menu_links_->SetTrayMenuLink(menu); }
TTePopupMenuOptions& TTeDefaultForm::SystemMenuOptions() { return menu_links_->SystemMenuOptions(); }
TTePopupMenuOptions& TTeDefaultForm::TrayMenuOptions() { return menu_links_->TrayMenuOptions(); }
