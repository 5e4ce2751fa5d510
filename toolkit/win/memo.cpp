#include "toolkit/win/memo.h"

#include "toolkit/core/class_builder.h"
#include "toolkit/win/message_table.h"

namespace {

// The memo's lines, read from and written to its text, so they always agree
// with what the window shows.
class TMemoStrings : public TStrings {
 public:
  explicit TMemoStrings(TMemo& memo) : memo_(memo) {}

  int Count() const override { return static_cast<int>(Lines().size()); }
  std::wstring Get(int index) const override {
    const auto lines = Lines();
    CheckIndex(index, static_cast<int>(lines.size()));
    return lines[static_cast<std::size_t>(index)];
  }
  void Insert(int index, const std::wstring& text) override {
    auto lines = Lines();
    CheckIndex(index, static_cast<int>(lines.size()) + 1);
    lines.insert(lines.begin() + index, text);
    Store(lines);
  }
  void Delete(int index) override {
    auto lines = Lines();
    CheckIndex(index, static_cast<int>(lines.size()));
    lines.erase(lines.begin() + index);
    Store(lines);
  }
  void Clear() override { memo_.SetText(L""); }
  std::wstring Text() const override { return memo_.Text(); }
  void SetText(std::wstring_view text) override { memo_.SetText(std::wstring(text)); }

 private:
  std::vector<std::wstring> Lines() const {
    std::vector<std::wstring> lines;
    const std::wstring text = memo_.Text();
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find_first_of(L"\r\n", start);
      if (end == std::wstring::npos) end = text.size();
      lines.push_back(text.substr(start, end - start));
      if (end < text.size() && text[end] == L'\r' && end + 1 < text.size() && text[end + 1] == L'\n')
        ++end;
      start = end + 1;
    }
    return lines;
  }
  void Store(const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (const std::wstring& line : lines) text += line + L"\r\n";
    memo_.SetText(text);
  }

  TMemo& memo_;
};

}  // namespace

TMemo::TMemo(TComponent* owner)
    : TWinControl(owner), lines_(std::make_unique<TMemoStrings>(*this)) {
  // The system edit control captures the mouse itself.
  SetControlStyle({csClickEvents, csSetCaption, csDoubleClicks});
  SetBounds(0, 0, 185, 89);
  SetTabStop(true);
  SetColor(clWindow);
}

TMemo::~TMemo() = default;

std::wstring TMemo::Text() const { return HandleAllocated() ? TWinControl::Text() : text_; }

void TMemo::SetText(const std::wstring& text) {
  text_ = text;
  if (HandleAllocated()) SetWindowTextW(WindowHandle(), text.c_str());
}

void TMemo::SetReadOnly(bool v) {
  read_only_ = v;
  if (HandleAllocated()) SendMessageW(WindowHandle(), EM_SETREADONLY, v ? TRUE : FALSE, 0);
}

void TMemo::SetBorderStyle(TBorderStyle v) {
  v = v == bsNone ? bsNone : bsSingle;
  if (v == border_style_) return;
  border_style_ = v;
  if (!HandleAllocated()) return;
  const HWND wnd = WindowHandle();
  auto ex = static_cast<DWORD>(GetWindowLongPtrW(wnd, GWL_EXSTYLE));
  ex = v == bsSingle ? ex | WS_EX_CLIENTEDGE : ex & ~static_cast<DWORD>(WS_EX_CLIENTEDGE);
  SetWindowLongPtrW(wnd, GWL_EXSTYLE, static_cast<LONG_PTR>(ex));
  SetWindowPos(wnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TMemo::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = L"EDIT";
  params.Style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
  if (read_only_) params.Style |= ES_READONLY;
  if (scroll_bars_ == ssVertical || scroll_bars_ == ssBoth) params.Style |= WS_VSCROLL;
  if (scroll_bars_ == ssHorizontal || scroll_bars_ == ssBoth) params.Style |= WS_HSCROLL | ES_AUTOHSCROLL;
  if (border_style_ == bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TMemo::WindowCreated() {
  // The window holds the text from now on.
  SetWindowTextW(WindowHandle(), text_.c_str());
  text_.clear();
}

const MessageTable& TMemo::Messages() {
  static const MessageTable table = MessageTable::Of<TMemo, TWinControl>(On<WM_GETDLGCODE, &TMemo::WMGetDlgCode>());
  return table;
}

// A multi-line edit asks the dialog navigation for every key, so Tab would
// never leave it, and for its text to be selected whole when Tab enters it,
// which no reader of a log wants. The memo takes Tab and Enter as its
// properties say; every other key it does not use (Escape among them) goes
// to the navigation. Arrows and characters stay the memo's.
void TMemo::WMGetDlgCode(TWMGetDlgCode& m) {
  DefaultHandler(m.Message);
  constexpr UINT kDropped = DLGC_HASSETSEL | DLGC_WANTALLKEYS | DLGC_WANTTAB;
  UINT code = static_cast<UINT>(m.Message.Result) & ~kDropped;
  if (want_tabs_) code |= DLGC_WANTTAB;
  if (want_returns_ && m.PendingKeyDown() == VK_RETURN) code |= DLGC_WANTALLKEYS;
  m.SetCode(code);
}
