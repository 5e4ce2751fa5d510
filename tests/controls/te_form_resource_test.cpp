// The skinned form as the updater's form resource stores it: read with the
// other components, it hooks its form once everything is read, follows the
// link it names and draws the frame from the link's theme; reading it sizes
// the window at most once.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "aqua_form_fixture.h"
#include "theme/theme.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/text_form.h"
#include "toolkit/win/code_page.h"
#include "toolkit/win/handles.h"

namespace {

// TeForm1 exactly as the updater's window stores it, beside a link.
constexpr char kFormText[] = R"(object Form1: TForm
  Left = 120
  Top = 80
  ClientHeight = 394
  ClientWidth = 377
  object TeThemeLink1: TTestLink
  end
  object TeForm1: TTeForm
    ThemeLink = TeThemeLink1
    Performance = ksfpNoBuffer
    Gravitation.OwnedForm = False
    SystemMenuLinkMerge = False
    SystemMenuLinkMergeAtFirst = False
  end
end
)";

// Size and style changes of the toolkit's form windows while the hook is
// installed.
int form_sizings = 0;
int form_style_changes = 0;

LRESULT CALLBACK CountFormChanges(int code, WPARAM wparam, LPARAM lparam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lparam);
  wchar_t name[16] = {};
  if (code == HC_ACTION && GetClassNameW(sent->hwnd, name, 16) > 0 && std::wstring(name) == L"TkForm") {
    if (sent->message == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<const WINDOWPOS*>(sent->lParam)->flags & SWP_NOSIZE) == 0)
      ++form_sizings;
    if (sent->message == WM_STYLECHANGED && sent->wParam == static_cast<WPARAM>(GWL_STYLE)) ++form_style_changes;
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

TEST(SkinnedFormResourceTest, ReadingTheStoredFrameSizesTheWindowAtMostOnceAndKeepsItsStyle) {
  RegisterClass(TTestLink::StaticClass());
  form_sizings = 0;
  form_style_changes = 0;
  TForm form;
  {
    const tk::WindowsHook hook(SetWindowsHookExW(WH_CALLWNDPROC, CountFormChanges, nullptr, GetCurrentThreadId()));
    ASSERT_TRUE(hook.valid());
    ReadComponent(form, TextToObject(kFormText), SystemCodePageCodec());
  }
  ASSERT_TRUE(form.HandleAllocated());
  // Only to keep the client size once the skinned frame replaced the
  // system's; each size change costs the frame, the region and the children.
  EXPECT_LE(form_sizings, 1);
  // The window is made with the style it keeps (its system menu among it):
  // a style changed after costs the system a new frame.
  EXPECT_EQ(form_style_changes, 0);
  EXPECT_NE(GetWindowLongPtrW(form.Handle(), GWL_STYLE) & WS_SYSMENU, 0);
  RECT client{};
  GetClientRect(form.Handle(), &client);
  EXPECT_EQ(client.right, 377);
  EXPECT_EQ(client.bottom, 394);
}

// A link that has the Aqua theme once it is read, as the updater's link
// has the stored theme before the frame is loaded.
class TLoadedAquaLink : public TTestLink {
 public:
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = DeclareClass<TLoadedAquaLink, TTestLink>("TLoadedAquaLink");
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TLoadedAquaLink(TComponent* owner) : TTestLink(owner) {}
  void Loaded() override {
    TTestLink::Loaded();
    SetTheme(LoadAqua());
  }
};

// The stored frame, counting the regions it builds for its window.
class TCountingTeForm : public TTeForm {
 public:
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = DeclareClass<TCountingTeForm, TTeForm>("TCountingTeForm");
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TCountingTeForm(TComponent* owner) : TTeForm(owner) {}
  tk::Region GetRegion() override {
    ++Regions;
    return TTeForm::GetRegion();
  }
  int Regions = 0;
};

TEST(SkinnedFormResourceTest, ReadingTheStoredFrameBuildsTheWindowsRegionOnce) {
  RegisterClass(TLoadedAquaLink::StaticClass());
  RegisterClass(TCountingTeForm::StaticClass());
  std::string text = kFormText;
  text.replace(text.find("TeThemeLink1: TTestLink"), 23, "TeThemeLink1: TLoadedAquaLink");
  text.replace(text.find("TeForm1: TTeForm"), 16, "TeForm1: TCountingTeForm");
  TForm form;
  ReadComponent(form, TextToObject(text), SystemCodePageCodec());
  auto* frame = dynamic_cast<TCountingTeForm*>(form.FindComponent("TeForm1"));
  ASSERT_NE(frame, nullptr);
  // The one for the size the window ends with: the frame's own size change
  // made it, and nothing changed since.
  EXPECT_EQ(frame->Regions, 1);
  RECT window{};
  GetWindowRect(form.Handle(), &window);
  EXPECT_EQ(frame->FrameWidth(), window.right - window.left);
  EXPECT_EQ(frame->FrameHeight(), window.bottom - window.top);
  // The window has the theme's region for that size: its box is the
  // window's, and its corners are cut.
  const tk::Region region(CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(GetWindowRgn(form.Handle(), region.get()), ERROR);
  RECT box{};
  GetRgnBox(region.get(), &box);
  EXPECT_EQ(box.right, window.right - window.left);
  EXPECT_EQ(box.bottom, window.bottom - window.top);
  const tk::Region expected = frame->FrameTheme()->WindowGetRegion(frame->Subclass(), {0, 0, box.right, box.bottom},
                                                                   frame->ThemeObject());
  EXPECT_TRUE(EqualRgn(region.get(), expected.get()));
  RECT client{};
  GetClientRect(form.Handle(), &client);
  EXPECT_EQ(client.right, 377);
  EXPECT_EQ(client.bottom, 394);
}

TEST(SkinnedFormResourceTest, TheStoredFrameHooksItsFormAndDrawsFromItsLink) {
  RegisterClass(TTestLink::StaticClass());
  TForm form;
  ReadComponent(form, TextToObject(kFormText), SystemCodePageCodec());
  auto* frame = dynamic_cast<TTeForm*>(form.FindComponent("TeForm1"));
  auto* link = dynamic_cast<TTestLink*>(form.FindComponent("TeThemeLink1"));
  ASSERT_TRUE(frame != nullptr && link != nullptr);
  EXPECT_EQ(frame->ThemeLink(), link);
  EXPECT_EQ(frame->Performance(), ksfpNoBuffer);
  EXPECT_FALSE(frame->Gravitation().OwnedForm);
  EXPECT_FALSE(frame->SystemMenuLinkMerge());
  EXPECT_FALSE(frame->SystemMenuLinkMergeAtFirst());
  EXPECT_EQ(frame->BorderIcons().Bits(), kDefaultBorderIcons.Bits());
  EXPECT_EQ(frame->GetWinControl(), &form);
  EXPECT_TRUE(form.HandleAllocated());
  // A window that no other window owns gets its system menu back (the
  // skinned one opens from the keyboard), and the window follows the form.
  EXPECT_NE(form.BorderIcons() & (1u << biSystemMenu), 0u);
  EXPECT_NE(GetWindowLongPtrW(form.Handle(), GWL_STYLE) & WS_SYSMENU, 0);

  // The link gets its theme as the resource's link does once it is read.
  link->SetTheme(LoadAqua());
  RECT client{};
  GetClientRect(form.Handle(), &client);
  POINT origin{0, 0};
  ClientToScreen(form.Handle(), &origin);
  RECT window{};
  GetWindowRect(form.Handle(), &window);
  EXPECT_EQ(origin.x - window.left, 4);
  EXPECT_EQ(origin.y - window.top, 24);
  EXPECT_EQ(client.right, 377);
  EXPECT_EQ(client.bottom, 394);
}

}  // namespace
