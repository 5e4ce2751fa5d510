#include "controls/parent_background.h"

#include "controls/dc_scopes.h"
#include "theme/background_painters.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/control.h"

namespace {

// The control whose background is being painted, if any: a request that
// comes back for it draws nothing.
const TControl* painting = nullptr;

class TPaintingScope {
 public:
  explicit TPaintingScope(const TControl& control) : previous_(painting) { painting = &control; }
  ~TPaintingScope() { painting = previous_; }
  TPaintingScope(const TPaintingScope&) = delete;
  TPaintingScope& operator=(const TPaintingScope&) = delete;

 private:
  const TControl* previous_;
};

}  // namespace

void DrawControlBackground(TControl& control, HDC dc) {
  TWinControl* parent = control.Parent();
  if (parent == nullptr || dc == nullptr || control.Width() <= 0 || control.Height() <= 0) return;
  if (painting == &control) return;
  const TPaintingScope scope(control);
  const TSavedDC saved(dc);
  const RECT bounds = control.BoundsRect();
  // The parent's client coordinates map onto the control.
  OffsetWindowOrgEx(dc, bounds.left, bounds.top, nullptr);
  TCanvas canvas(dc);
  if (const TteDrawControlBackgroundProc painter = FindDrawControlBackground(*parent)) {
    painter(canvas, {bounds, &control, bounds});
  } else {
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(parent->Color());
    canvas.FillRect(bounds);
  }
  canvas.SetHandle(nullptr);
}
