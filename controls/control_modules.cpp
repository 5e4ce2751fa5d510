#include "controls/control_modules.h"

#include "controls/hook.h"
#include "controls/shared_buffer.h"
#include "controls/system_menu_images.h"
#include "controls/te_button.h"
#include "controls/te_control.h"
#include "controls/te_form.h"
#include "controls/te_inplace_scroll_bar.h"
#include "controls/te_memo.h"
#include "controls/te_popup_menu.h"
#include "controls/te_scroll_bar.h"
#include "controls/te_scroll_bar_frame.h"
#include "controls/te_theme_preview.h"
#include "theme/background_painters.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/form.h"
#include "toolkit/win/win_rect.h"

namespace {

// What a form shows behind a child: the client image of its skinned frame,
// placed where the child lies, else the form's colour.
void PaintFormBackground(TCanvas& canvas, const TteBackgroundInfo& info) {
  if (TTeForm* frame = GetParentKsForm(info.Control); frame != nullptr && frame->PaintChildBackground(canvas.Handle(), ToRECT(info.Rect)))
    return;
  const TWinControl* parent = info.Control != nullptr ? info.Control->Parent() : nullptr;
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(parent != nullptr ? parent->Color() : clBtnFace);
  canvas.FillRect(info.Rect);
}

// What a skinned control shows behind a child: its own border and content,
// which it paints for a background request.
void PaintControlBackground(TCanvas& canvas, const TteBackgroundInfo& info) {
  TWinControl* parent = info.Control != nullptr ? info.Control->Parent() : nullptr;
  if (parent != nullptr) parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Handle()), 1);
}

// What an in-place scroll bar shows behind its bar: what its own parent
// shows behind it.
void PaintInplaceScrollBarBackground(TCanvas& canvas, const TteBackgroundInfo& info) {
  if (TWinControl* parent = info.Control != nullptr ? info.Control->Parent() : nullptr)
    DrawControlBackground(parent, canvas.Handle());
}

}  // namespace

TControlModules::TControlModules() {
  RegisterClassInfo(TTeForm::StaticClass());
  RegisterClassInfo(TTeButton::StaticClass());
  RegisterClassInfo(TTeScrollBar::StaticClass());
  RegisterClassInfo(TTeMemo::StaticClass());
  RegisterClassInfo(TTeThemePreview::StaticClass());
  RegisterClassInfo(TTeScrollBarFrame::StaticClass());
  RegisterClassInfo(TTePopupMenu::StaticClass());
  RegisterClassInfo(TTeItem::StaticClass());
  RegisterDrawControlBackground(TTeControl::StaticClass(), PaintControlBackground);
  RegisterDrawControlBackground(TCustomForm::StaticClass(), PaintFormBackground);
  RegisterDrawControlBackground(TTeInplaceScrollBar::StaticClass(), PaintInplaceScrollBarBackground);
  LoadSystemMenuImages();
}

TControlModules::~TControlModules() {
  UnRegisterClassInfo(TTeItem::StaticClass());
  UnRegisterClassInfo(TTePopupMenu::StaticClass());
  UnRegisterClassInfo(TTeScrollBarFrame::StaticClass());
  UnRegisterClassInfo(TTeThemePreview::StaticClass());
  UnRegisterClassInfo(TTeMemo::StaticClass());
  UnRegisterClassInfo(TTeScrollBar::StaticClass());
  UnRegisterClassInfo(TTeButton::StaticClass());
  UnRegisterClassInfo(TTeForm::StaticClass());
  FreeSystemMenuImages();
  FreeHookList();
  FreeSharedBuffer();
}
