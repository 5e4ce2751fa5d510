/*
 * Keeps two in-place bars, one for each orientation, in step with one served control. The
 * constructor makes both bars hidden and ties them to the control and to this pair. SubWndProc
 * hands each message of the control to every bar that is not dead, then restacks the bars when the
 * control's stacking changes. Once SetControl gets null, the pair is dead and ignores further
 * messages.
 */
#include "controls/te_sub_scroll_bar.h"

#include "theme/theme_messages.h"
#include "toolkit/core/class_builder.h"

TTeSubScrollBar::TTeSubScrollBar(TWinControl* control, const TScrollBarFactory& factory, TComponent* owner)
    : TComponent(owner), control_(control) {
  // Both bars are made with no owner component; the unique_ptrs hold them.
  vertical_ = std::make_unique<TTeInplaceScrollBar>(nullptr, factory);
  horizontal_ = std::make_unique<TTeInplaceScrollBar>(nullptr, factory);
  vertical_->SetOrientation(ksoVertical);
  horizontal_->SetOrientation(ksoHorizontal);
  for (TTeInplaceScrollBar* bar : {vertical_.get(), horizontal_.get()}) {
    bar->SetControl(control);
    bar->SetPair(this);
    // Hidden until the system says its bar shows.
    bar->SetVisible(false);
  }
}

TTeSubScrollBar::~TTeSubScrollBar() = default;

template <typename Visit>
void TTeSubScrollBar::ForEachLiveBar(const Visit& visit) {
  for (TTeInplaceScrollBar* bar : {vertical_.get(), horizontal_.get()})
    if (!bar->Dead()) visit(*bar);
}

void TTeSubScrollBar::SetParent(TWinControl* parent) {
  vertical_->SetParent(parent);
  horizontal_->SetParent(parent);
}

void TTeSubScrollBar::SetControl(TWinControl* control) {
  control_ = control;
  vertical_->SetControl(control);
  horizontal_->SetControl(control);
  if (control != nullptr) return;
  dead_ = true;
  SetParent(nullptr);
}

void TTeSubScrollBar::SubWndProc(TMessage& message) {
  // Nothing is passed on by a dead pair, or for a control being destroyed or without a window
  // handle. Theme and link-change notices are not passed on either.
  if (dead_ || message.Msg == SNM_THEMEMESSAGE || message.Msg == SNM_LINKCHANGED) return;
  if (control_ == nullptr || control_->ComponentState().Contains(csDestroying) || !control_->HandleAllocated())
    return;
  ForEachLiveBar([&](TTeInplaceScrollBar& bar) { bar.ScrollBarWndProc(message); });
  if (message.Msg != WM_WINDOWPOSCHANGED) return;
  const auto* pos = reinterpret_cast<const WINDOWPOS*>(message.LParam);
  // SWP_NOZORDER set means the stacking did not change, so the bars need no raising.
  if (pos == nullptr || (pos->flags & SWP_NOZORDER) != 0) return;
  // The served control moved in its parent's order: the bars stay above it.
  ForEachLiveBar([](TTeInplaceScrollBar& bar) {
    if (bar.HandleAllocated())
      SetWindowPos(bar.WindowHandle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  });
}

void TTeSubScrollBar::ControlVisibleChanged() {
  if (dead_ || control_ == nullptr) return;
  ForEachLiveBar([&](TTeInplaceScrollBar& bar) {
    if (control_->Visible()) {
      bar.ScrollBarUpdate();
    } else {
      if (bar.Visible()) bar.SetVisible(false);
    }
  });
}

const TClassInfo& TTeSubScrollBar::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeSubScrollBar, TComponent>("TTeSubScrollBar");
  return info;
}
