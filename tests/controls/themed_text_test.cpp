// Text on a skinned window is drawn in the skin's colours, so that it can be
// read on a dark skin as on a light one: a label that keeps the system's
// text colour takes the theme's static text for its state, a skinned memo
// the theme's edit text (disabled, the system's grey); a colour of the
// control's own stays. The system
// menu without a theme draws its items' text over their own background,
// not over the selection's colour.
#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "aqua_form_fixture.h"
#include "controls/popup_menu_window.h"
#include "controls/te_memo.h"
#include "test_picture.h"
#include "theme/theme.h"
#include "toolkit/win/gdi_objects.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/label.h"
#include "toolkit/win/win_rect.h"

namespace {

// Colours no skin and no system look uses, given to the theme's text fonts.
constexpr TColor kStaticNormal = 0x0000C800;
constexpr TColor kStaticDisabled = 0x00C86400;
constexpr TColor kEditNormal = 0x000064C8;

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

int CountOf(const std::vector<COLORREF>& pixels, COLORREF colour) {
  int n = 0;
  for (const COLORREF p : pixels) n += p == colour ? 1 : 0;
  return n;
}

// The text shows in drawn and in none of the other candidates.
void ExpectTextIn(const std::vector<COLORREF>& pixels, TColor drawn, std::initializer_list<TColor> candidates,
                  const std::string& what) {
  EXPECT_GT(CountOf(pixels, ColorToRGB(drawn)), 20) << what;
  for (const TColor other : candidates) {
    if (ColorToRGB(other) == ColorToRGB(drawn)) continue;
    EXPECT_EQ(CountOf(pixels, ColorToRGB(other)), 0) << what << ": also in " << std::hex << other;
  }
}

std::vector<TPopupMenuItem> Items(std::initializer_list<const wchar_t*> captions) {
  std::vector<TPopupMenuItem> items;
  for (const wchar_t* caption : captions) {
    TPopupMenuItem item;
    item.Caption = caption;
    items.push_back(item);
  }
  return items;
}

// Aqua with text colours of its own, on a skinned form.
class ThemedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TteThemeFonts& fonts = form_.Link().GetTheme()->Fonts();
    fonts.GetFont(ktfStaticTextNormal).SetColor(kStaticNormal);
    fonts.GetFont(ktfStaticTextDisabled).SetColor(kStaticDisabled);
    fonts.GetFont(ktfEditBoxTextNormal).SetColor(kEditNormal);
    form_.Form().Show();
  }
  // The pixels of a control as its window shows them now.
  std::vector<COLORREF> Shown(HWND wnd, const RECT& r) {
    RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    const tk::WindowDC dc(wnd);
    return TTestPicture::PixelsOf(dc.get(), r);
  }

  TSkinnedForm form_;
};

TEST_F(ThemedTextTest, ALabelTakesTheThemesStaticTextForItsStateUnlessItHasAColourOfItsOwn) {
  struct Case {
    std::string what;
    TColor own;
    bool enabled;
    bool themed;
    TColor drawn;
  };
  const std::vector<Case> cases = {
      {"the system's colour", clWindowText, true, true, kStaticNormal},
      {"disabled", clWindowText, false, true, kStaticDisabled},
      {"a colour of its own", clRed, true, true, clRed},
      {"a disabled one of its own", clRed, false, true, clRed},
      {"no theme", clWindowText, true, false, clWindowText},
  };
  for (const Case& c : cases) {
    if (!c.themed) form_.Frame().SetThemeLink(nullptr);
    auto label = std::make_unique<TLabel>(&form_.Form());
    label->Font().SetHeight(-24);
    label->Font().SetColor(c.own);
    label->SetCaption(L"WWWW");
    label->SetEnabled(c.enabled);
    label->SetParent(&form_.Form());
    const RECT r = ToRECT(label->BoundsRect());
    const std::vector<COLORREF> pixels = Shown(form_.Handle(), r);
    ExpectTextIn(pixels, c.drawn, {clWindowText, kStaticNormal, kStaticDisabled, clRed}, c.what);
  }
}

TEST_F(ThemedTextTest, ASkinnedMemoWritesInTheThemesEditTextUnlessItHasAColourOfItsOwn) {
  struct Case {
    std::string what;
    TColor own;
    bool enabled;
    TColor drawn;
  };
  const std::vector<Case> cases = {
      {"the system's colour", clWindowText, true, kEditNormal},
      // The system's edit control writes disabled text in its own grey.
      {"disabled", clWindowText, false, clGrayText},
      {"a colour of its own", clRed, true, clRed},
  };
  for (const Case& c : cases) {
    auto memo = std::make_unique<TTeMemo>(&form_.Form());
    memo->SetReadOnly(true);
    memo->Font().SetHeight(-24);
    memo->Font().SetColor(c.own);
    memo->SetBounds(10, 10, 300, 100);
    memo->SetThemeLink(&form_.Link());
    memo->SetEnabled(c.enabled);
    memo->SetParent(&form_.Form());
    memo->SetText(L"WWWW\r\nWWWW");
    RECT client{};
    GetClientRect(memo->Handle(), &client);
    const std::vector<COLORREF> pixels = Shown(memo->Handle(), client);
    ExpectTextIn(pixels, c.drawn, {clWindowText, kEditNormal, clGrayText, clRed}, c.what);
  }
}

TEST(SystemMenuWithoutATheme, OnlyTheSelectedItemLiesOnTheSelectionsColour) {
  TTePopupWindow menu;
  menu.Popup(Items({L"First", L"Second", L"-", L"Third"}), nullptr, {200, 200}, false);
  ASSERT_TRUE(menu.IsOpen());
  ASSERT_EQ(menu.Selected(), 0);
  RedrawWindow(menu.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const tk::WindowDC dc(menu.Handle());
  const COLORREF selection = GetSysColor(COLOR_HIGHLIGHT);
  const auto& items = menu.Layout().Items;
  EXPECT_GT(CountOf(TTestPicture::PixelsOf(dc.get(), ToRECT(items[0])), selection), 0);
  for (const std::size_t i : {1u, 3u}) {
    EXPECT_EQ(CountOf(TTestPicture::PixelsOf(dc.get(), ToRECT(items[i])), selection), 0) << "item " << i;
  }
  menu.CloseMenu();
}

}  // namespace
