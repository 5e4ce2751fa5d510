// A skinned form's own menus on real windows: its items copied into the
// system menu it builds, first or last, each doing what its own item does;
// its own menu shown instead when it is not copied, in the look the form
// asks for it; the tray icon's own menu in the tray, where the copies never
// show; and a menu freed is forgotten.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/te_popup_menu.h"
#include "controls/window_messages.h"
#include "form_window_fixture.h"

namespace {

const std::vector<std::wstring> kBuilt{L"Mi&nimize", L"Ma&ximize", L"Ro&llup", L"Minimize to &Tray", L"-", L"&Close"};

// A menu of two items that counts the clicks of each.
class TOwnMenu {
 public:
  TOwnMenu() {
    for (const wchar_t* caption : {L"&Stamp", L"&Quiet"}) {
      auto* item = new TTeItem(&menu);
      item->SetCaption(caption);
      item->SetParentComponent(&menu);
      item->OnClick = [this, caption](TObject*) { clicked.push_back(caption); };
    }
  }
  TTePopupMenu menu{nullptr};
  std::vector<std::wstring> clicked;
};

std::vector<std::wstring> Join(std::vector<std::wstring> a, const std::vector<std::wstring>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

using MenuLinksTest = FormWindowTest;

TEST_F(MenuLinksTest, CopiedItemsComeFirstOrLastAndDoWhatTheirOwnDo) {
  struct Case {
    const char* what;
    bool atFirst;
    std::vector<UINT> keys;
    std::vector<std::wstring> captions;
    std::vector<std::wstring> clicked;
    TTeWindowState state;
  };
  const std::vector<std::wstring> own{L"&Stamp", L"&Quiet"};
  const Case cases[] = {
      {"first, Enter on the top item", true, {VK_RETURN}, Join(own, kBuilt), {L"&Stamp"}, kwsNormal},
      {"first, the second by its key", true, {'Q'}, Join(own, kBuilt), {L"&Quiet"}, kwsNormal},
      {"first, a built item still acts", true, {VK_DOWN, VK_DOWN, VK_RETURN}, Join(own, kBuilt), {}, kwsMinimized},
      {"last, Enter on the top item is the system's", false, {VK_RETURN}, Join(kBuilt, own), {}, kwsMinimized},
      {"last, up wraps to the last copy", false, {VK_UP, VK_RETURN}, Join(kBuilt, own), {L"&Quiet"}, kwsNormal},
  };
  Show();
  for (const Case& c : cases) {
    TOwnMenu own_menu;
    Frame().SetSystemMenuLink(&own_menu.menu);
    Frame().SetSystemMenuLinkMerge(true);
    Frame().SetSystemMenuLinkMergeAtFirst(c.atFirst);
    Click(kbiSystemMenu);
    ASSERT_TRUE(MenuOpen()) << c.what;
    EXPECT_EQ(MenuCaptions(), c.captions) << c.what;
    for (const UINT key : c.keys) Keys({key});
    Pump();
    EXPECT_EQ(own_menu.clicked, c.clicked) << c.what;
    EXPECT_EQ(Frame().WindowState(), c.state) << c.what;
    if (MenuOpen()) Menu()->CloseMenu();
    Frame().Restore();
    PumpFor(100);
    SetForegroundWindow(Wnd());
  }
}

TEST_F(MenuLinksTest, AnOwnMenuNotCopiedIsShownInsteadInTheFormsLook) {
  Show();
  TOwnMenu own;
  Frame().SetSystemMenuLink(&own.menu);
  Frame().SystemMenuOptions().SetItemObject("Bold");
  Click(kbiSystemMenu);
  EXPECT_FALSE(MenuOpen()) << "the built menu";
  ASSERT_NE(own.menu.Window(), nullptr);
  ASSERT_TRUE(own.menu.Window()->IsOpen());
  EXPECT_EQ(own.menu.Options().ItemObject(), "Bold");
  EXPECT_FALSE(own.menu.IsTrayMenu());
  // Chosen by the mouse, after the menu has gone.
  const TRect& second = own.menu.Window()->Layout().Items[1];
  RECT r{};
  GetWindowRect(own.menu.Window()->Handle(), &r);
  const POINT p{r.left + (second.Left + second.Right) / 2, r.top + (second.Top + second.Bottom) / 2};
  MouseTo(own.menu.Window()->Handle(), WM_MOUSEMOVE, p);
  MouseTo(own.menu.Window()->Handle(), WM_LBUTTONDOWN, p);
  EXPECT_TRUE(own.clicked.empty());
  Pump();
  EXPECT_EQ(own.clicked, (std::vector<std::wstring>{L"&Quiet"}));
}

TEST_F(MenuLinksTest, AFreedMenuIsForgotten) {
  {
    TOwnMenu own;
    Frame().SetSystemMenuLink(&own.menu);
    Frame().SetTrayMenuLink(&own.menu);
  }
  EXPECT_EQ(Frame().SystemMenuLink(), nullptr);
  EXPECT_EQ(Frame().TrayMenuLink(), nullptr);
  Show();
  Click(kbiSystemMenu);
  ASSERT_TRUE(MenuOpen());
  EXPECT_EQ(MenuCaptions(), kBuilt);
}

using TrayMenuLinkTest = TrayTest;

TEST_F(TrayMenuLinkTest, TheTrayIconsOwnMenuShowsInTheTrayWhereNoCopyDoes) {
  TOwnMenu system;
  Frame().SetSystemMenuLink(&system.menu);
  Frame().SetSystemMenuLinkMerge(true);
  Click(kbiTray);
  // Without a tray menu of its own: the built one, without the copies.
  SendMessageW(Tray()->Handle(), WM_TRAYNOTIFY, 1, WM_RBUTTONUP);
  Pump();
  ASSERT_TRUE(MenuOpen());
  EXPECT_EQ(MenuCaptions(), (std::vector<std::wstring>{L"&Restore", L"-", L"&Close"}));
  Menu()->CloseMenu();
  // With one: it, marked as a tray menu, in the tray's look.
  TOwnMenu tray;
  Frame().SetTrayMenuLink(&tray.menu);
  Frame().TrayMenuOptions().SetMenuObject("Tray");
  SendMessageW(Tray()->Handle(), WM_TRAYNOTIFY, 1, WM_RBUTTONUP);
  Pump();
  EXPECT_FALSE(MenuOpen());
  ASSERT_NE(tray.menu.Window(), nullptr);
  ASSERT_TRUE(tray.menu.Window()->IsOpen());
  EXPECT_TRUE(tray.menu.IsTrayMenu());
  EXPECT_EQ(tray.menu.Options().MenuObject(), "Tray");
  Keys({'Q'});
  Pump();
  EXPECT_EQ(tray.clicked, (std::vector<std::wstring>{L"&Quiet"}));
  EXPECT_TRUE(system.clicked.empty());
  EXPECT_EQ(Frame().WindowState(), kwsTray);
  Frame().Restore();
}

}  // namespace
