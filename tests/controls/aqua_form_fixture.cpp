/*
 * Builds a real skinned form for window tests. LoadAqua reads the stored theme item's bytes from
 * disk, unpacks its theme part and loads that from memory while the skin-file theme class is
 * registered. TSkinnedForm sizes a form, gives it a TTestLink (optionally holding Aqua) and a
 * TTeForm frame tied to that link, then signals that loading is done. Its helpers turn window
 * points into screen points for hit tests, non-client mouse messages and frame painting.
 */
#include "aqua_form_fixture.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "skin/skin_file.h"
#include "theme/theme_manager.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/core/memory_stream.h"
#include "tools/aqua-skin/theme_item.h"

std::unique_ptr<TteTheme> LoadAqua() {
  RegisterSkinFileTheme();
  std::ifstream in(ORVA_AQUA_THEME_ITEM, std::ios::binary);
  // The whole file is read as raw bytes; opened in binary mode, istreambuf_iterator keeps every
  // byte with no newline translation.
  const std::vector<std::uint8_t> item{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto stored = orva::aqua::ReadThemeItem(item);
  if (!stored) throw std::runtime_error("the stored Aqua item cannot be read");
  TMemoryStream stream(stored->theme);
  std::unique_ptr<TteTheme> theme = LoadThemeFromStream(stream);
  // Unregistered before the null check, so a stream that holds no theme still drops the
  // registration.
  UnregisterTheme(&TTeSkinFile::StaticThemeClass());
  if (!theme) throw std::runtime_error("the stored Aqua item holds no theme");
  return theme;
}

const TClassInfo& TTestLink::StaticClass() {
  static const TClassInfo info = DeclareClass<TTestLink, TteCustomThemeLink>("TTestLink");
  return info;
}

void TTestLink::SetTheme(std::unique_ptr<TteTheme> theme) {
  theme_ = std::move(theme);
  UpdateLinkedControls(this);
}

TSkinnedForm::TSkinnedForm(bool withAqua) : form_(std::make_unique<TForm>()) {
  form_->SetBounds(100, 100, 300, 300);
  form_->SetClientWidth(kClientWidth);
  form_->SetClientHeight(kClientHeight);
  link_ = new TTestLink(form_.get());
  if (withAqua) link_->SetTheme(LoadAqua());
  frame_ = new TTeForm(form_.get());
  frame_->SetThemeLink(link_);
  frame_->Loaded();
}

TSkinnedForm::~TSkinnedForm() { form_.reset(); }

RECT TSkinnedForm::WindowRect() {
  RECT r{};
  GetWindowRect(Handle(), &r);
  return r;
}

POINT TSkinnedForm::Screen(int x, int y) {
  const RECT r = WindowRect();
  return {r.left + x, r.top + y};
}

int TSkinnedForm::HitTest(int x, int y) {
  const POINT p = Screen(x, y);
  return static_cast<int>(SendMessageW(Handle(), WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)));
}

void TSkinnedForm::FrameMouse(UINT msg, int x, int y) {
  const POINT p = Screen(x, y);
  // Non-client mouse messages carry the hit-test code in wParam, so HitTest is asked first at the
  // same point.
  SendMessageW(Handle(), msg, static_cast<WPARAM>(HitTest(x, y)), MAKELPARAM(p.x, p.y));
}

std::unique_ptr<TteBitmap> TSkinnedForm::PaintFrame() {
  auto bitmap = std::make_unique<TteBitmap>();
  bitmap->SetSize(frame_->FrameWidth(), frame_->FrameHeight());
  bitmap->Clear(TteColor{0});
  frame_->PaintNonClientArea(bitmap->GetCanvas());
  return bitmap;
}
