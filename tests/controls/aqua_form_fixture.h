#pragma once
// A real form window with a skinned frame drawn by the stored Aqua skin,
// for the tests of the skinned form and of the hooks under it.
#include <windows.h>

#include <memory>

#include "bitmap/te_bitmap.h"
#include "controls/te_form.h"
#include "theme/theme_link.h"
#include "toolkit/win/form.h"

// The stored Aqua skin, read from the window's theme item; the caller owns it.
std::unique_ptr<TteTheme> LoadAqua();

// A link that hands out a theme of its own.
class TTestLink : public TteCustomThemeLink {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TTestLink(TComponent* owner) : TteCustomThemeLink(owner) {}
  TteTheme* GetTheme() override { return theme_.get(); }
  // The linked controls hear of the change.
  void SetTheme(std::unique_ptr<TteTheme> theme);

 private:
  std::unique_ptr<TteTheme> theme_;
};

// The client size of the updater's window.
inline constexpr int kClientWidth = 377;
inline constexpr int kClientHeight = 394;

// A form of the updater's client size at (100, 100) whose frame is skinned
// through a link holding Aqua, loaded as a form resource would load it.
class TSkinnedForm {
 public:
  explicit TSkinnedForm(bool withAqua = true);
  ~TSkinnedForm();
  TSkinnedForm(const TSkinnedForm&) = delete;
  TSkinnedForm& operator=(const TSkinnedForm&) = delete;

  TForm& Form() { return *form_; }
  // Hands the form to whoever frees it (a form that releases itself).
  TForm* GiveUpForm() { return form_.release(); }
  TTeForm& Frame() { return *frame_; }
  TTestLink& Link() { return *link_; }
  HWND Handle() { return form_->Handle(); }
  RECT WindowRect();
  // A point of the window (window coordinates) on the screen.
  POINT Screen(int x, int y);
  // What WM_NCHITTEST answers at a window point.
  int HitTest(int x, int y);
  // Sends a mouse message of the frame at a window point.
  void FrameMouse(UINT msg, int x, int y);
  // The frame painted as it is now, the whole window's size.
  std::unique_ptr<TteBitmap> PaintFrame();

 private:
  std::unique_ptr<TForm> form_;
  TTestLink* link_ = nullptr;
  TTeForm* frame_ = nullptr;
};

// The centre of r.
inline POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
