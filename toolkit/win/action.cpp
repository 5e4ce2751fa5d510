/*
 * Keeps actions and action lists in step with the components they point to and with the controls
 * that show them. Each pointer setter moves the free-notification registration from the old target
 * to the new one, so Notification can clear the pointer when that target is removed. Every change
 * to an action's list, caption or image index calls Changed, which tells the registered clients
 * unless the action is still loading; Loaded sends one change once loading ends.
 */
#include "toolkit/win/action.h"

#include <algorithm>

#include "toolkit/core/class_builder.h"
#include "toolkit/win/image_list.h"

void TActionList::SetImages(TCustomImageList* images) {
  if (images == images_) return;
  if (images_ != nullptr) images_->RemoveFreeNotification(this);
  images_ = images;
  if (images_ != nullptr) images_->FreeNotification(this);
}

void TActionList::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Images of the list goes null here, so actions asking Images afterwards get nullptr.
  if (operation == opRemove && component == images_) images_ = nullptr;
}

TAction::~TAction() { clients_.clear(); }

void TAction::SetActionList(TActionList* list) {
  if (list == action_list_) return;
  if (action_list_ != nullptr) action_list_->RemoveFreeNotification(this);
  action_list_ = list;
  if (action_list_ != nullptr) action_list_->FreeNotification(this);
  Changed();
}

void TAction::SetCaption(const std::wstring& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Changed();
}

void TAction::SetImageIndex(int index) {
  if (index == image_index_) return;
  image_index_ = index;
  Changed();
}

TCustomImageList* TAction::Images() const { return action_list_ != nullptr ? action_list_->Images() : nullptr; }

bool TAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(this);
  return true;
}

void TAction::AddClient(TActionClient* client) {
  // A client already present is not added again, so it hears each change once.
  if (std::find(clients_.begin(), clients_.end(), client) == clients_.end()) clients_.push_back(client);
}

void TAction::RemoveClient(TActionClient* client) { std::erase(clients_, client); }

void TAction::Loaded() {
  TComponent::Loaded();
  Changed();
}

void TAction::Changed() {
  if (ComponentState().Contains(csLoading)) return;
  // A client may leave while it hears of the change.
  const std::vector<TActionClient*> clients = clients_;
  for (TActionClient* client : clients)
    if (std::find(clients_.begin(), clients_.end(), client) != clients_.end()) client->ActionChange(*this);
}

void TAction::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == action_list_) {
    action_list_ = nullptr;
    // Images() depends on the list, so clients are told it is gone.
    Changed();
  }
}

const TClassInfo& TActionList::StaticClass() {
  static const TClassInfo info = DeclareClass<TActionList, TComponent>("TActionList", [](auto& c) {
    c.Component("Images", &TActionList::Images, &TActionList::SetImages);
  });
  return info;
}

const TClassInfo& TAction::StaticClass() {
  static const TClassInfo info = DeclareClass<TAction, TComponent>("TAction", [](auto& c) {
    c.Component("ActionList", &TAction::ActionList, &TAction::SetActionList);
    c.WideString("Caption", &TAction::Caption, &TAction::SetCaption);
    // The default matches image_index_'s initial -1, so an action with no picture writes no
    // ImageIndex.
    c.Integer("ImageIndex", &TAction::ImageIndex, &TAction::SetImageIndex).WithDefault(-1);
    c.Event("OnExecute", &TAction::OnExecute);
  });
  return info;
}
