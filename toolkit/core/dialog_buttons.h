#pragma once
// The buttons a form answers Enter and Escape with: its default and its
// cancel buttons. The form owns the list and is the one place these keys go
// when no control takes them; each button decides whether a key is its own.
// A button joins through a membership it keeps; either side may go first:
// a membership leaves when it is destroyed, and the list's end makes every
// membership forget it.
#include <vector>

class TDialogButton {
 public:
  // Enter or Escape that no control took (the key's virtual-key code);
  // true when the button took it (and clicked).
  virtual bool DialogKey(int key) = 0;
  // The form's focus moved; toPushButton: to a push button, which then
  // answers Enter itself.
  virtual void FocusMoved(bool toPushButton) = 0;

 protected:
  virtual ~TDialogButton() = default;
};

class TDialogButtons {
 public:
  class TMembership {
   public:
    explicit TMembership(TDialogButton& button) : button_(button) {}
    ~TMembership() { Leave(); }
    TMembership(const TMembership&) = delete;
    TMembership& operator=(const TMembership&) = delete;

    // Joins list (leaving the one it was in); null only leaves.
    void Join(TDialogButtons* list);
    void Leave() { Join(nullptr); }
    const TDialogButtons* List() const { return list_; }

   private:
    friend class TDialogButtons;
    TDialogButton& button_;
    TDialogButtons* list_ = nullptr;
  };

  TDialogButtons() = default;
  ~TDialogButtons();
  TDialogButtons(const TDialogButtons&) = delete;
  TDialogButtons& operator=(const TDialogButtons&) = delete;

  // Offers key to the buttons in the order they joined until one takes it.
  bool Key(int key);
  void FocusMoved(bool toPushButton);
  int Count() const { return static_cast<int>(members_.size()); }

 private:
  std::vector<TMembership*> members_;
};
