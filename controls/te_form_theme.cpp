// TTeForm: the frame drawn, measured and hit-tested by the theme of its
// link (or the current theme), and its place among the theme's clients.
#include "controls/te_form.h"

#include "bitmap/rect_ops.h"
#include "bitmap/te_bitmap.h"
#include "controls/theme_frame_geometry.h"
#include "theme/theme.h"
#include "theme/theme_link.h"
#include "theme/theme_manager.h"
#include "toolkit/win/form.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/win_rect.h"

namespace {

// How much of the window below the caption the off-screen caption strip
// takes in, so that the caption's lower edge is composed with it.
constexpr int kCaptionStripExtra = 50;

}  // namespace

// Registering with the theme's clients is how SNM_THEMEMESSAGE reaches this form. The destructor
// undoes it.
TTeForm::TTeForm(TComponent* owner) : TTeDefaultForm(owner) { AddThemeNotification(this); }

TTeForm::~TTeForm() { RemoveThemeNotification(this); }

// Setting the same link again does nothing, not even a relayout. Free notification on the new link
// lets Notification clear theme_link_ once that link is freed. Layout is needed because every
// frame measure comes from the link's theme.
void TTeForm::SetThemeLink(TteCustomThemeLink* link) {
  if (link == theme_link_) return;
  if (theme_link_ != nullptr) RemoveFreeNotification(theme_link_);
  theme_link_ = link;
  if (theme_link_ != nullptr) FreeNotification(theme_link_);
  FrameChanged(TFrameChange::Layout);
}

void TTeForm::SetThemeObject(const std::string& name) {
  if (name == theme_object_) return;
  theme_object_ = name;
  FrameChanged(TFrameChange::Layout);
}

// When the linked component goes away, the form drops it and relays out its frame. FrameTheme then
// falls back to the theme that GetThemeLink gives for a null link.
void TTeForm::Notification(TComponent* component, TOperation operation) {
  TTeDefaultForm::Notification(component, operation);
  if (operation == opRemove && component == theme_link_) {
    theme_link_ = nullptr;
    FrameChanged(TFrameChange::Layout);
  }
}

// Null when that theme has no object for this form's subclass and theme_object_. Every frame
// method below then hands its work to TTeDefaultForm unchanged.
TteTheme* TTeForm::FrameTheme() const {
  if (!IsObjectDefined(Subclass(), theme_object_, theme_link_)) return nullptr;
  return GetThemeLink(theme_link_);
}

const MessageTable& TTeForm::Messages() {
  static const MessageTable table = MessageTable::Of<TTeForm, TTeDefaultForm>(
      On<SNM_THEMEMESSAGE, &TTeForm::SNMThemeMessage>(), On<SNM_LINKCHANGED, &TTeForm::SNMLinkChanged>(),
      On<CM_TEXTCOLOR, &TTeForm::CMTextColor>());
  return table;
}

// Changing, applying or removing a theme can change frame sizes, so those codes ask for a full
// layout. A plain repaint only redraws the picture. Other codes are ignored.
void TTeForm::SNMThemeMessage(TSNMThemeMessage& m) {
  switch (m.Code) {
    case SMP_CHANGETHEME:
    case SMP_APPLYTHEME:
    case SMP_REMOVETHEME: FrameChanged(TFrameChange::Layout); break;
    case SMP_REPAINT: FrameChanged(TFrameChange::Picture); break;
    default: break;
  }
}

// A windowless control that keeps the system's text colour takes the
// theme's static text for its state instead: on a dark skin's client the
// system's black would not be read.
void TTeForm::CMTextColor(TCMTextColor& m) {
  TteTheme* theme = FrameTheme();
  // Only the system text colour is replaced; any colour set on purpose is kept. A query without a
  // control counts as enabled.
  if (theme == nullptr || m.Query == nullptr || m.Query->Color != clWindowText) return;
  const bool enabled = m.Query->Control == nullptr || m.Query->Control->Enabled();
  m.Query->Color = theme->Fonts().GetFont(enabled ? ktfStaticTextNormal : ktfStaticTextDisabled).Color();
}

// Only notices about this form's own link matter; changes to other links are ignored.
void TTeForm::SNMLinkChanged(TSNMLinkChanged& m) {
  if (m.Link != nullptr && m.Link == theme_link_) FrameChanged(TFrameChange::Layout);
}

RECT TTeForm::GetClientBounds() {
  // With the non-client area disabled there is no skinned frame to measure, even when a theme is
  // present.
  if (DisabledNCArea()) return TTeDefaultForm::GetClientBounds();
  TteTheme* theme = FrameTheme();
  if (theme == nullptr) return TTeDefaultForm::GetClientBounds();
  return ToRECT(TFrameModel(FrameFacts(), TThemeFrameGeometry(*theme, theme_object_)).ClientBounds());
}

RECT TTeForm::GetCaptionButtonRect(TTeBorderIcon icon) {
  TteTheme* theme = FrameTheme();
  if (theme == nullptr) return TTeDefaultForm::GetCaptionButtonRect(icon);
  return ToRECT(TFrameModel(FrameFacts(), TThemeFrameGeometry(*theme, theme_object_)).CaptionButtonRect(icon));
}

tk::Region TTeForm::GetRegion() {
  TteTheme* theme = FrameTheme();
  if (theme == nullptr) return TTeDefaultForm::GetRegion();
  return theme->WindowGetRegion(Subclass(), ToTRect(WindowRect()), theme_object_);
}

// The frame model answers hit tests from the same theme geometry that gives the client bounds and
// caption button rects, so all three agree.
TteWindowHitTest TTeForm::GetHitTest(int x, int y) {
  TteTheme* theme = FrameTheme();
  if (theme == nullptr) return TTeDefaultForm::GetHitTest(x, y);
  return TFrameModel(FrameFacts(), TThemeFrameGeometry(*theme, theme_object_)).HitTest({x, y});
}

void TTeForm::PaintClientArea(TCanvas& canvas) {
  TteTheme* theme = FrameTheme();
  if (theme == nullptr) {
    TTeDefaultForm::PaintClientArea(canvas);
    return;
  }
  // The client is drawn from the canvas origin at its own size. For example, client bounds
  // {8,30,408,330} give {0,0,400,300}.
  const RECT client = Picture().ClientBounds(FrameWidth(), FrameHeight());
  theme->WindowDrawClient(Subclass(), canvas, {0, 0, client.right - client.left, client.bottom - client.top},
                          theme_object_);
}

void TTeForm::PaintCaptionButtons(TCanvas& canvas, TteTheme& theme, const TteWindowInfo& info) {
  // Buttons go in kCaptionButtonOrder. A button is skipped if it is missing from BorderIcons or
  // has no class for the current window state.
  for (const TTeBorderIcon icon : kCaptionButtonOrder) {
    if (!BorderIcons().Contains(icon)) continue;
    const std::optional<TteWindowButtonClass> cls = CaptionButtonClass(icon, WindowState());
    if (!cls) continue;
    const RECT r = ToRECT(theme.WindowGetButtonRect(Subclass(), info, *cls, theme_object_));
    if (icon == kbiSystemMenu) {
      const HICON small = GetIconFast();
      // With no small icon, or with an empty rect from the theme, the system menu button draws
      // nothing.
      if (small == nullptr || IsRectEmpty(&r)) continue;
      const int w = GetSystemMetrics(SM_CXSMICON), h = GetSystemMetrics(SM_CYSMICON);
      // The icon is centred in the button. For example, r {4,4,24,24} with a 16-pixel icon gives x
      // = (4+24-16)/2 = 6.
      DrawIconEx(canvas.Handle(), (r.left + r.right - w) / 2, (r.top + r.bottom - h) / 2, small, 0, 0, 0,
                 nullptr, DI_NORMAL);
      continue;
    }
    // The draw state comes from the button's hit-test code, so hovering or pressing the button
    // shows on it.
    const TteWindowButtonDrawState state = ButtonDrawState(WindowButtonToHitTest(*cls));
    theme.WindowDrawButton(Subclass(), canvas, WindowButtonInfo(ToTRect(r), *cls, state, nullptr), theme_object_);
  }
}

void TTeForm::PaintNonClientArea(TCanvas& canvas) {
  TteTheme* theme = FrameTheme();
  if (theme == nullptr) {
    TTeDefaultForm::PaintNonClientArea(canvas);
    return;
  }
  const TteWindowInfo info = WindowInfoRecord();
  const RECT window = WindowRect();
  // Straight to a window, the caption strip (text, buttons: what flickers
  // most) is still composed off-screen and the rest of the frame goes
  // straight; into one of the library's bitmaps, everything goes there.
  const bool straight = FindBitmapByDC(canvas.Handle()) == nullptr;
  TteBitmap strip;
  // The strip reaches 50 pixels below the client's top but never past the window. For example, a
  // client top of 30 with a window bottom of 60 gives min(80,60) = 60.
  const int stripHeight = std::min(Picture().ClientBounds(FrameWidth(), FrameHeight()).top + kCaptionStripExtra, window.bottom);
  if (straight) strip.SetSize(window.right, stripHeight);
  TCanvas& target = straight ? strip.GetCanvas() : canvas;
  theme->WindowDraw(Subclass(), target, info, theme_object_);
  const TRect title = theme->WindowGetTitleRect(Subclass(), info, theme_object_);
  if (!te::IsEmpty(title)) theme->WindowDrawText(Subclass(), target, info, title, theme_object_);
  PaintCaptionButtons(target, *theme, info);
  // When drawing into a library bitmap, the whole frame has already been drawn into that bitmap.
  if (!straight) return;
  {
    const tk::SavedDC saved(canvas.Handle());
    ExcludeClipRect(canvas.Handle(), 0, 0, window.right, stripHeight);
    theme->WindowDraw(Subclass(), canvas, info, theme_object_);
  }
  BitBlt(canvas.Handle(), 0, 0, window.right, stripHeight, strip.DC(), 0, 0, SRCCOPY);
}
