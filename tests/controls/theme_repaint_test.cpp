// A new theme is drawn at once by every skinned control, also where nothing
// else changed: the scroll bar on its own, the in-place bar over a memo
// whose range stays, and a button that the theme places where it already
// is.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "controls/te_button.h"
#include "controls/te_scroll_bar.h"
#include "controls/te_sub_scroll_bar.h"
#include "shared_form.h"
#include "theme/theme.h"
#include "theme/theme_manager.h"
#include "toolkit/win/memo.h"
#include "toolkit/win/subclass.h"

namespace {

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

// A theme that places the object "placed" at bounds.
class PlacingTheme : public TteTheme {
 public:
  explicit PlacingTheme(TRect bounds) : bounds_(bounds) {}
  TRect GetBounds(Name objectName) override { return objectName == "placed" ? bounds_ : TRect{}; }

 private:
  TRect bounds_;
};

// Whether any of r (client coordinates of wnd) waits for a repaint.
bool Pending(HWND wnd, RECT r) {
  const HRGN update = CreateRectRgn(0, 0, 0, 0);
  GetUpdateRgn(wnd, update, FALSE);
  const bool pending = RectInRegion(update, &r) != FALSE;
  DeleteObject(update);
  return pending;
}

class ThemeRepaintTest : public TSharedFormTest<320, 220> {
 protected:
  void TearDown() override {
    ReleaseTheme();
    Pump();
  }
  // Everything painted: only what the theme change asks for is pending.
  void Settle() {
    RedrawWindow(shared_form_->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
  }
};

TEST_F(ThemeRepaintTest, TheScrollBarDrawsANewTheme) {
  auto bar = std::make_unique<TTeScrollBar>(nullptr);
  bar->SetParent(shared_form_);
  bar->SetBounds(10, 150, 200, 17);
  Settle();
  ASSERT_FALSE(Pending(shared_form_->Handle(), {10, 150, 210, 167}));
  ChangeTheme(std::make_unique<PlacingTheme>(TRect{}));
  EXPECT_TRUE(Pending(shared_form_->Handle(), {10, 150, 210, 167}));
}

TEST_F(ThemeRepaintTest, TheInplaceBarDrawsANewThemeThoughTheRangeStays) {
  auto* memo = new TMemo(shared_form_);
  memo->SetScrollBars(ssVertical);
  memo->SetBounds(10, 10, 200, 120);
  auto pair = std::make_unique<TTeSubScrollBar>(memo, nullptr, nullptr);
  memo->SetParent(shared_form_);
  pair->SetParent(shared_form_);
  tk::Subclass hook = tk::Subclass::Install(memo->Handle(), [&](tk::SubclassCall& call) {
    pair->SubWndProc(call.Message());
    call.CallNext();
  });
  std::wstring text;
  for (int i = 0; i < 40; ++i) text += L"line\r\n";
  memo->SetText(text);
  Settle();
  TTeInplaceScrollBar& bar = pair->Vertical();
  ASSERT_TRUE(bar.Visible());
  const RECT all{0, 0, bar.Width(), bar.Height()};
  ASSERT_FALSE(Pending(bar.Handle(), all));
  ChangeTheme(std::make_unique<PlacingTheme>(TRect{}));
  EXPECT_TRUE(Pending(bar.Handle(), all));
  hook.Remove();
  pair.reset();
  delete memo;
}

TEST_F(ThemeRepaintTest, AButtonTheThemePlacesWhereItIsDrawsTheNewTheme) {
  auto button = std::make_unique<TTeButton>(nullptr);
  button->SetParent(shared_form_);
  button->SetBounds(20, 20, 90, 30);
  button->SetThemeObject("placed");
  Settle();
  const RECT all{0, 0, 90, 30};
  ASSERT_FALSE(Pending(button->Handle(), all));
  ChangeTheme(std::make_unique<PlacingTheme>(TRect{20, 20, 110, 50}));
  EXPECT_EQ(button->Left(), 20);
  EXPECT_EQ(button->Width(), 90);
  EXPECT_TRUE(Pending(button->Handle(), all));
}

}  // namespace
