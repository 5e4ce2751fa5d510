#include "theme/background_painters.h"

#include <vector>

#include "toolkit/win/canvas.h"
#include "toolkit/win/control.h"

namespace {

struct PainterEntry {
  const TClassInfo* cls;
  TteDrawControlBackgroundProc painter;
};

std::vector<PainterEntry>& Painters() {
  static std::vector<PainterEntry> list;
  return list;
}

bool StrictlyDescends(const TClassInfo& cls, const TClassInfo& base) { return &cls != &base && cls.InheritsFrom(base); }

}  // namespace

void RegisterDrawControlBackground(const TClassInfo& cls, TteDrawControlBackgroundProc painter) {
  if (painter != nullptr) Painters().push_back({&cls, painter});
}

TteDrawControlBackgroundProc FindDrawControlBackground(const TObject& parent) {
  const PainterEntry* found = nullptr;
  // Newest first, so a class registered again answers with its newest
  // painter; an older entry wins only for a more derived class.
  const auto& list = Painters();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (!parent.InheritsFrom(*it->cls)) continue;
    if (found == nullptr || StrictlyDescends(*it->cls, *found->cls)) found = &*it;
  }
  return found != nullptr ? found->painter : nullptr;
}

namespace {

// csPaintCopy for as long as the control's background is being painted.
class PaintCopyScope {
 public:
  explicit PaintCopyScope(TControl& control) : control_(control) {
    control_.SetControlState(control_.ControlState().Include(csPaintCopy));
  }
  ~PaintCopyScope() { control_.SetControlState(control_.ControlState().Exclude(csPaintCopy)); }
  PaintCopyScope(const PaintCopyScope&) = delete;
  PaintCopyScope& operator=(const PaintCopyScope&) = delete;

 private:
  TControl& control_;
};

// Where the control's client area starts in its parent's client area.
POINT ClientOriginInParent(TControl& control) {
  POINT origin{control.Left(), control.Top()};
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  if (windowed != nullptr && windowed->HandleAllocated() && control.Parent()->HandleAllocated()) {
    origin = POINT{0, 0};
    MapWindowPoints(windowed->WindowHandle(), control.Parent()->WindowHandle(), &origin, 1);
  }
  return origin;
}

}  // namespace

void DrawControlBackground(TControl* control, HDC dc) {
  if (control == nullptr || control->Parent() == nullptr || control->Width() <= 0 || control->Height() <= 0) return;
  if (control->ControlState().Contains(csPaintCopy)) return;
  TWinControl& parent = *control->Parent();
  const POINT origin = ClientOriginInParent(*control);
  const tk::SavedDC saved(dc);
  // From here on dc speaks the parent's client coordinates.
  OffsetWindowOrgEx(dc, origin.x, origin.y, nullptr);
  const PaintCopyScope copying(*control);
  if (const TteDrawControlBackgroundProc painter = FindDrawControlBackground(parent)) {
    TCanvas canvas(dc);
    painter(canvas, BackgroundInfo(*control));
    return;
  }
  const RECT bounds = control->BoundsRect();
  IntersectClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
  parent.Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 1);
  // A parent without a paint handler of its own would hand WM_PAINT to the
  // system, which takes it as the real one and forgets the parent's dirty
  // area: only toolkit painting is asked for.
  if (parent.MessageHandlers().Find(WM_PAINT) != nullptr) parent.Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc));
}
