#pragma once
// Actions: one command (its caption, picture and handler) that several
// controls can show and run. A control that uses an action hears when the
// action changes and takes the action's caption, picture and handler.
#include <string>
#include <vector>

#include "toolkit/core/component.h"
#include "toolkit/core/events.h"

class TCustomImageList;
class TAction;

// A control that shows an action.
class TActionClient {
 public:
  virtual void ActionChange(TAction& action) = 0;

 protected:
  ~TActionClient() = default;
};

// Keeps the image list that its actions' ImageIndex refers to.
class TActionList : public TComponent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TActionList(TComponent* owner) : TComponent(owner) {}

  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* images);
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TCustomImageList* images_ = nullptr;
};

class TAction : public TComponent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TAction(TComponent* owner) : TComponent(owner) {}
  ~TAction() override;

  TActionList* ActionList() const { return action_list_; }
  void SetActionList(TActionList* list);
  const std::wstring& Caption() const { return caption_; }
  void SetCaption(const std::wstring& caption);
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int index);
  // The image list of the action's list, if any.
  TCustomImageList* Images() const;

  TNotifyEvent OnExecute;
  // Runs OnExecute; false when there is none.
  bool Execute();

  // Clients hear of every change until they leave; an action that goes
  // away tells them through the toolkit's free notification.
  void AddClient(TActionClient* client);
  void RemoveClient(TActionClient* client);

  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void Changed();

  TActionList* action_list_ = nullptr;
  std::wstring caption_;
  int image_index_ = -1;
  std::vector<TActionClient*> clients_;
};
