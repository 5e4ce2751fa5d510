// Handler tables with decoded messages: what each handler receives for the
// raw parameters of its message, the answer it gives, and how tables chain.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "toolkit/win/control.h"
// After <windows.h>, which it needs.
#include <commctrl.h>

namespace {

// Writes a pointer as lowercase hex after "0x", so a null handle prints as "0x0"; the expected
// strings depend on this form.
std::string Hex(const void* p) {
  std::ostringstream out;
  out << "0x" << std::hex << reinterpret_cast<std::uintptr_t>(p);
  return out.str();
}

std::string Pt(POINT p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

std::string Rc(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// One handler per decoded type; each writes down what it received and gives
// a typed answer where the message has one.
class TDecodingProbe : public TControl {
 public:
  // Probe controls are made with no owner.
  TDecodingProbe() : TControl(nullptr) {}
  static const MessageTable& Messages();
  // Each probe answers MessageHandlers with its own static table, so Perform dispatches through
  // that class's handlers.
  const MessageTable& MessageHandlers() const override { return Messages(); }

  std::string seen;

 private:
  void None(TWMNoParams&) { seen = "none"; }
  void Create(TWMCreate& m) {
    seen = "cx=" + std::to_string(m.Params->cx);
    // The same refusal answers each create message in its own way: FALSE for WM_NCCREATE and -1
    // for WM_CREATE, as the cases expect.
    m.SetRefused();
  }
  void WMPaint(TWMPaint& m) { seen = "dc=" + Hex(m.DC); }
  void NCPaint(TWMNCPaint& m) { seen = "whole=" + std::to_string(m.WholeFrame()); }
  void Erase(TWMEraseBkgnd& m) {
    seen = "dc=" + Hex(m.DC) + " request=" + std::to_string(m.BackgroundRequest);
    // SetErased(true) becomes the result 1, whatever BackgroundRequest held.
    m.SetErased(true);
  }
  void Command(TWMCommand& m) {
    // ItemID comes from the low word of wParam, NotifyCode from the high word and Control from
    // lParam. EN_CHANGE prints as 768, and BN_CLICKED as 0.
    seen = "id=" + std::to_string(m.ItemID) + " code=" + std::to_string(m.NotifyCode) + " control=" + Hex(m.Control);
  }
  void Notify(TWMNotify& m) {
    // The code is cast to int so that NM_CLICK prints as -2 rather than as a large unsigned
    // number.
    seen = "id=" + std::to_string(m.ControlID) + " code=" + std::to_string(static_cast<int>(m.Header->code));
  }
  void CtlColor(TWMCtlColor& m) {
    seen = "dc=" + Hex(m.DC) + " control=" + Hex(m.Control);
    // The brush handle becomes the message's result, 0x77 in the cases.
    m.SetBrush(reinterpret_cast<HBRUSH>(0x77));
  }
  void Scroll(TWMScroll& m) {
    // ScrollCode comes from the low word of wParam and Pos from the high word; a reflected scroll
    // carries the bar handle in lParam.
    seen = "code=" + std::to_string(m.ScrollCode) + " pos=" + std::to_string(m.Pos) + " bar=" + Hex(m.ScrollBar);
  }
  void DrawItem(TWMDrawItem& m) {
    seen = "id=" + std::to_string(m.ControlID) + " item=" + std::to_string(m.Item->itemID);
    // SetDrawn(true) answers TRUE.
    m.SetDrawn(true);
  }
  // Pos is decoded from signed words, so MAKELPARAM(0xFFFF, 0x8000) gives -1,-32768; MK_LBUTTON |
  // MK_SHIFT is 1 | 4, which is 5.
  void Mouse(TWMMouse& m) { seen = "keys=" + std::to_string(m.Keys) + " pos=" + Pt(m.Pos); }
  void NCMouse(TWMNCMouse& m) { seen = "hit=" + std::to_string(m.HitTest) + " pos=" + Pt(m.Pos); }
  void NCHitTest(TWMNCHitTest& m) {
    seen = "pos=" + Pt(m.Pos);
    // SetHitTest makes HTCAPTION the result, which is 2.
    m.SetHitTest(HTCAPTION);
  }
  void NCCalcSize(TWMNCCalcSize& m) {
    // When CalcValidRects is true, Params points to the NCCALCSIZE_PARAMS and Rect to its first
    // rectangle. When false, Params is null and Rect is the RECT that lParam points to.
    seen = "valid=" + std::to_string(m.CalcValidRects) + " params=" + std::to_string(m.Params != nullptr) +
           " rect=" + Rc(*m.Rect);
  }
  void NCActivate(TWMNCActivate& m) {
    seen = "active=" + std::to_string(m.Active);
    // SetAllowed(true) answers TRUE whether the frame is becoming active or inactive.
    m.SetAllowed(true);
  }
  void Activate(TWMActivate& m) {
    // Active is the low word of wParam (WA_CLICKACTIVE is 2), Minimized the high word, and Other
    // comes from lParam.
    seen = "state=" + std::to_string(m.Active) + " minimized=" + std::to_string(m.Minimized) + " other=" + Hex(m.Other);
  }
  void WindowPos(TWMWindowPos& m) {
    // Moved() is false when the flags hold SWP_NOMOVE, and Sized() stays true with no SWP_NOSIZE.
    seen = "moved=" + std::to_string(m.Moved()) + " sized=" + std::to_string(m.Sized()) + " pos=" +
           Pt({m.WindowPos->x, m.WindowPos->y}) + " size=" + Pt({m.WindowPos->cx, m.WindowPos->cy});
  }
  void Size(TWMSize& m) { seen = "type=" + std::to_string(m.SizeType) + " size=" + Pt({m.Width, m.Height}); }
  void Move(TWMMove& m) { seen = "pos=" + Pt(m.Pos); }
  // The cases show the low four bits of CmdType dropped (SC_MOVE | HTCAPTION prints as 0xf010).
  // Pos and Key read the same lParam, so 'f' (102) gives key=102 and pos=102,0.
  void SysCommand(TWMSysCommand& m) {
    std::ostringstream out;
    out << "cmd=0x" << std::hex << m.CmdType << std::dec << " pos=" << Pt(m.Pos) << " key=" << m.Key;
    seen = out.str();
  }
  // MaxChars comes from wParam and Text is the buffer in lParam; SetLength(3) makes 3 the result.
  void GetText(TWMGetText& m) {
    seen = "max=" + std::to_string(m.MaxChars);
    lstrcpynW(m.Text, L"abc", m.MaxChars);
    m.SetLength(3);
  }
  void SetIcon(TWMSetIcon& m) { seen = "big=" + std::to_string(m.Big) + " icon=" + Hex(m.Icon); }
  void Focus(TWMFocus& m) { seen = "other=" + Hex(m.Other); }
  void Timer(TWMTimer& m) { seen = "timer=" + std::to_string(m.TimerID); }
  void SetCursor(TWMSetCursor& m) {
    // HitTest is read as signed, so HTERROR, passed as a WORD, comes back as -2; MouseMsg is the
    // high word, 513 for WM_LBUTTONDOWN.
    seen = "wnd=" + Hex(m.CursorWnd) + " hit=" + std::to_string(m.HitTest) + " mouse=" + std::to_string(m.MouseMsg);
    m.SetHandled(true);
  }
  // Repeated() reflects bit 30 of lParam, which is set in 0x403E0001; VK_F4 is 115.
  void Key(TWMKey& m) { seen = "key=" + std::to_string(m.CharCode) + " repeated=" + std::to_string(m.Repeated()); }
  void MenuLoop(TWMMenuLoop& m) { seen = "popup=" + std::to_string(m.TrackPopupMenu); }
};

const MessageTable& TDecodingProbe::Messages() {
  using P = TDecodingProbe;
  // The table chains to TControl's. One handler may serve several messages, including reflected
  // CN_ ones next to their WM_ counterparts.
  static const MessageTable table = MessageTable::Of<P, TControl>(
      On<CM_MOUSEENTER, &P::None>(), On<WM_NCCREATE, &P::Create>(), On<WM_CREATE, &P::Create>(), On<WM_PAINT, &P::WMPaint>(), On<WM_NCPAINT, &P::NCPaint>(),
      On<WM_ERASEBKGND, &P::Erase>(), On<WM_COMMAND, &P::Command>(), On<CN_COMMAND, &P::Command>(),
      On<WM_NOTIFY, &P::Notify>(), On<WM_CTLCOLOREDIT, &P::CtlColor>(), On<CN_CTLCOLORSTATIC, &P::CtlColor>(),
      On<WM_HSCROLL, &P::Scroll>(), On<CN_VSCROLL, &P::Scroll>(), On<WM_DRAWITEM, &P::DrawItem>(),
      On<WM_MOUSEMOVE, &P::Mouse>(), On<WM_RBUTTONDBLCLK, &P::Mouse>(), On<WM_NCLBUTTONDOWN, &P::NCMouse>(),
      On<WM_NCHITTEST, &P::NCHitTest>(), On<WM_NCCALCSIZE, &P::NCCalcSize>(),
      On<WM_NCACTIVATE, &P::NCActivate>(), On<WM_ACTIVATE, &P::Activate>(),
      On<WM_WINDOWPOSCHANGED, &P::WindowPos>(), On<WM_SIZE, &P::Size>(), On<WM_MOVE, &P::Move>(),
      On<WM_SYSCOMMAND, &P::SysCommand>(), On<WM_GETTEXT, &P::GetText>(), On<WM_SETICON, &P::SetIcon>(),
      On<WM_SETFOCUS, &P::Focus>(), On<WM_TIMER, &P::Timer>(), On<WM_SETCURSOR, &P::SetCursor>(),
      On<WM_KEYDOWN, &P::Key>(), On<WM_ENTERMENULOOP, &P::MenuLoop>());
  return table;
}

template <typename T>
LPARAM Ptr(T* p) {
  return reinterpret_cast<LPARAM>(p);
}
template <typename T>
WPARAM WPtr(T* p) {
  return reinterpret_cast<WPARAM>(p);
}

// name labels failures, fields is the expected text in seen, and result is the expected answer
// from Perform.
struct Case {
  const char* name;
  UINT msg;
  WPARAM wparam;
  LPARAM lparam;
  std::string fields;
  LRESULT result;
};

TEST(MessageTable, HandlersReceiveDecodedFieldsAndAnswerInTheirType) {
  // The fake values stand in as handles, are never dereferenced, and only show up in printed
  // fields.
  const auto fake = [](std::uintptr_t v) { return reinterpret_cast<void*>(v); };
  NMHDR header{static_cast<HWND>(fake(0x40)), 7, static_cast<UINT>(NM_CLICK)};
  DRAWITEMSTRUCT item{};
  item.CtlID = 9;
  item.itemID = 3;
  NCCALCSIZE_PARAMS calc{};
  calc.rgrc[0] = {10, 20, 310, 220};
  RECT window_rect{1, 2, 3, 4};
  // The fields in order are hwnd, insert-after, x, y, cx, cy and flags.
  WINDOWPOS moved{nullptr, nullptr, 5, -6, 7, 8, SWP_NOZORDER};
  WINDOWPOS not_moved{nullptr, nullptr, 0, 0, 7, 8, SWP_NOZORDER | SWP_NOMOVE};
  wchar_t text[16] = {};
  CREATESTRUCTW create{};
  create.cx = 120;

  const Case cases[] = {
      {"private message without parameters", CM_MOUSEENTER, 1, 2, "none", 0},
      {"refused before the frame", WM_NCCREATE, 0, Ptr(&create), "cx=120", FALSE},
      {"refused after the frame", WM_CREATE, 0, Ptr(&create), "cx=120", -1},
      {"paint without a DC", WM_PAINT, 0, 0, "dc=0x0", 0},
      {"paint into a given DC", WM_PAINT, 0x50, 0, "dc=0x50", 0},
      {"whole frame", WM_NCPAINT, 1, 0, "whole=1", 0},
      {"system erase", WM_ERASEBKGND, 0x50, 0, "dc=0x50 request=0", 1},
      {"background request", WM_ERASEBKGND, 0x50, 1, "dc=0x50 request=1", 1},
      {"command from a control", WM_COMMAND, MAKEWPARAM(1001, EN_CHANGE), 0x1234,
       "id=1001 code=768 control=0x1234", 0},
      {"command from a menu", WM_COMMAND, MAKEWPARAM(40001, 0), 0, "id=40001 code=0 control=0x0", 0},
      {"reflected command", CN_COMMAND, MAKEWPARAM(5, BN_CLICKED), 0x99, "id=5 code=0 control=0x99", 0},
      {"notify", WM_NOTIFY, 7, Ptr(&header), "id=7 code=-2", 0},
      {"edit colours", WM_CTLCOLOREDIT, 0x50, 0x60, "dc=0x50 control=0x60", 0x77},
      {"reflected static colours", CN_CTLCOLORSTATIC, 0x51, 0x61, "dc=0x51 control=0x61", 0x77},
      {"thumb track", WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 300), 0, "code=5 pos=300 bar=0x0", 0},
      {"reflected line down", CN_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0x70, "code=1 pos=0 bar=0x70", 0},
      {"draw item", WM_DRAWITEM, 9, Ptr(&item), "id=9 item=3", TRUE},
      {"mouse left of and below the origin", WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-3, 70),
       "keys=5 pos=-3,70", 0},
      {"mouse at the negative extremes", WM_RBUTTONDBLCLK, 0, MAKELPARAM(0xFFFF, 0x8000), "keys=0 pos=-1,-32768",
       0},
      {"caption press on a monitor to the left", WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(-1200, 15),
       "hit=2 pos=-1200,15", 0},
      {"hit test above the primary monitor", WM_NCHITTEST, 0, MAKELPARAM(-10, -20), "pos=-10,-20", HTCAPTION},
      {"size with valid rectangles", WM_NCCALCSIZE, TRUE, Ptr(&calc), "valid=1 params=1 rect=10,20,310,220", 0},
      {"size of a rectangle only", WM_NCCALCSIZE, FALSE, Ptr(&window_rect), "valid=0 params=0 rect=1,2,3,4", 0},
      {"frame activated", WM_NCACTIVATE, TRUE, 0, "active=1", TRUE},
      {"frame deactivated", WM_NCACTIVATE, FALSE, 0, "active=0", TRUE},
      {"activated by a click while minimized", WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), 0x88,
       "state=2 minimized=1 other=0x88", 0},
      {"moved and sized", WM_WINDOWPOSCHANGED, 0, Ptr(&moved), "moved=1 sized=1 pos=5,-6 size=7,8", 0},
      {"sized only", WM_WINDOWPOSCHANGED, 0, Ptr(&not_moved), "moved=0 sized=1 pos=0,0 size=7,8", 0},
      {"maximized", WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480), "type=2 size=640,480", 0},
      {"maximized client origin", WM_MOVE, 0, MAKELPARAM(-8, -8), "pos=-8,-8", 0},
      {"move by the caption", WM_SYSCOMMAND, SC_MOVE | HTCAPTION, MAKELPARAM(100, 5), "cmd=0xf010 pos=100,5 key=100",
       0},
      {"menu by key", WM_SYSCOMMAND, SC_KEYMENU, 'f', "cmd=0xf100 pos=102,0 key=102", 0},
      {"get text", WM_GETTEXT, 16, Ptr(text), "max=16", 3},
      {"small icon", WM_SETICON, ICON_SMALL, 0x90, "big=0 icon=0x90", 0},
      {"focus from another window", WM_SETFOCUS, 0xA0, 0, "other=0xa0", 0},
      {"timer", WM_TIMER, 42, 0, "timer=42", 0},
      {"cursor over an error", WM_SETCURSOR, 0xB0, MAKELPARAM(static_cast<WORD>(HTERROR), WM_LBUTTONDOWN),
       "wnd=0xb0 hit=-2 mouse=513", TRUE},
      {"repeated key", WM_KEYDOWN, VK_F4, 0x403E0001, "key=115 repeated=1", 0},
      {"menu loop of a pop-up", WM_ENTERMENULOOP, TRUE, 0, "popup=1", 0},
  };
  for (const Case& c : cases) {
    // A fresh probe for each case keeps seen from carrying over from an earlier case.
    TDecodingProbe probe;
    const LRESULT result = probe.Perform(c.msg, c.wparam, c.lparam);
    EXPECT_EQ(probe.seen, c.fields) << c.name;
    EXPECT_EQ(result, c.result) << c.name;
  }
  // The get-text case wrote into this shared buffer, so it can be checked after the loop.
  EXPECT_STREQ(text, L"abc");
}

// A base with two handlers and a derived class replacing one of them.
class TBaseProbe : public TControl {
 public:
  TBaseProbe() : TControl(nullptr) {}
  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }
  std::string log;

 protected:
  // Base handlers are protected so that a derived handler can call them.
  void Size(TWMSize&) { log += "base size;"; }
  void Timer(TWMTimer&) { log += "base timer;"; }
};

const MessageTable& TBaseProbe::Messages() {
  static const MessageTable table = MessageTable::Of<TBaseProbe, TControl>(On<WM_SIZE, &TBaseProbe::Size>(),
                                                                            On<WM_TIMER, &TBaseProbe::Timer>());
  return table;
}

class TDerivedProbe : public TBaseProbe {
 public:
  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 private:
  // Dispatch does not also run the base handler: the log gets "base timer" only once, through this
  // explicit call.
  void Timer(TWMTimer& m) {
    log += "derived timer;";
    TBaseProbe::Timer(m);  // a handler may still run its base's
  }
};

const MessageTable& TDerivedProbe::Messages() {
  static const MessageTable table =
      MessageTable::Of<TDerivedProbe, TBaseProbe>(On<WM_TIMER, &TDerivedProbe::Timer>());
  return table;
}

TEST(MessageTable, DerivedTableReplacesOneHandlerAndChainsToTheRest) {
  TDerivedProbe probe;
  probe.Perform(WM_TIMER, 1, 0);
  probe.Perform(WM_SIZE, 0, 0);
  EXPECT_EQ(probe.log, "derived timer;base timer;base size;");
  // No handler anywhere: the default answer, nothing run.
  probe.log.clear();
  // When no table in the chain handles a message, Perform returns 0.
  EXPECT_EQ(probe.Perform(WM_KEYUP, 1, 2), 0);
  EXPECT_EQ(probe.log, "");
}

TEST(MessageTable, FindReturnsNothingForUnhandledMessages) {
  // TDerivedProbe's own table has no WM_SIZE entry, so a non-null result shows that Find also
  // searches the tables it chains to.
  EXPECT_NE(TDerivedProbe::Messages().Find(WM_SIZE), nullptr);
  EXPECT_EQ(TBaseProbe::Messages().Find(WM_KEYUP), nullptr);
  EXPECT_EQ(TControl::Messages().Find(WM_TIMER), nullptr);
}

// Every decoded type names the messages it decodes, and no others.
TEST(MessageTable, DecodedTypesAcceptOnlyTheirMessages) {
  struct Accepts {
    const char* type;
    bool accepted;
    bool expected;
  };
  // The control-colour range runs from WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC, and the reflected
  // range is the same shifted by CN_BASE; one past either end is refused.
  const Accepts cases[] = {
      {"ctl colour, first", TWMCtlColor::Accepts(WM_CTLCOLORMSGBOX), true},
      {"ctl colour, last", TWMCtlColor::Accepts(WM_CTLCOLORSTATIC), true},
      {"ctl colour, reflected", TWMCtlColor::Accepts(CN_CTLCOLORBTN), true},
      {"ctl colour, past the last", TWMCtlColor::Accepts(WM_CTLCOLORSTATIC + 1), false},
      {"ctl colour, reflected past the last", TWMCtlColor::Accepts(CN_BASE + WM_CTLCOLORSTATIC + 1), false},
      {"command, reflected", TWMCommand::Accepts(CN_COMMAND), true},
      {"command, notify", TWMCommand::Accepts(WM_NOTIFY), false},
      {"mouse, non-client", TWMMouse::Accepts(WM_NCMOUSEMOVE), false},
      {"non-client mouse, client", TWMNCMouse::Accepts(WM_MOUSEMOVE), false},
      {"no parameters, size", TWMNoParams::Accepts(WM_SIZE), false},
      {"window pos, changing", TWMWindowPos::Accepts(WM_WINDOWPOSCHANGING), true},
  };
  // The whole case list is built first and then compared, labelled by type.
  for (const Accepts& c : cases) EXPECT_EQ(c.accepted, c.expected) << c.type;
}

}  // namespace
