/*
 * Wires the gallery window's events. StaticClass registers each handler under its name, and
 * BindComponents ties the resource's controls to the fields. FormCreate loads the images, then
 * builds the theme picker and the tool window. Every handler reports what happened by appending a
 * line to the log memo. The hue and brightness buttons pass fixed steps to the picker.
 */
#include "gallery/gallery_form.h"

#include <cwchar>
#include <memory>

#include "gallery/close_dialog.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/win/bitmap_resource.h"

namespace {

// A caption as the user reads it: without the access key's "&".
std::wstring Readable(const std::wstring& caption) {
  std::wstring text;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // An "&" before another character is dropped and that character kept, so "&&" gives one "&"; a
    // trailing "&" stays.
    if (caption[i] == L'&' && i + 1 < caption.size()) ++i;
    text += caption[i];
  }
  return text;
}

// Where the theme picker's thumbnails start: the column right of the
// controls, under its label.
constexpr int kPickerLeft = 608, kPickerTop = 22;

// The folder of the exe, where skin files are looked for.
std::wstring ProgramFolder() {
  // The buffer starts at MAX_PATH and is cut to the length returned. A failed call returns 0,
  // which leaves an empty path and so gives ".".
  std::wstring path(MAX_PATH, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(n);
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

}  // namespace

const TClassInfo& TGalleryForm::StaticClass() {
  static const TClassInfo info = DeclareClass<TGalleryForm, TForm>("TGalleryForm", [](auto& c) {
    c.Method("FormCreate", &TGalleryForm::FormCreate);
    c.Method("FormCloseQuery", &TGalleryForm::FormCloseQuery);
    c.Method("ButtonClick", &TGalleryForm::ButtonClick);
    c.Method("DefaultButtonClick", &TGalleryForm::DefaultButtonClick);
    c.Method("CancelButtonClick", &TGalleryForm::CancelButtonClick);
    c.Method("Action1Execute", &TGalleryForm::Action1Execute);
    c.Method("ScrollBar1Change", &TGalleryForm::ScrollBar1Change);
    c.Method("SheetScrolled", &TGalleryForm::SheetScrolled);
    c.Method("HueDownClick", &TGalleryForm::HueDownClick);
    c.Method("HueUpClick", &TGalleryForm::HueUpClick);
    c.Method("DarkerClick", &TGalleryForm::DarkerClick);
    c.Method("BrighterClick", &TGalleryForm::BrighterClick);
    c.Method("StampItemClick", &TGalleryForm::StampItemClick);
    c.Method("TrayShowItemClick", &TGalleryForm::TrayShowItemClick);
  });
  return info;
}

void TGalleryForm::BindComponents() {
  // Each field is set from the component of that name in the form resource.
  Bind(KindCustomButton, "KindCustomButton");
  Bind(DisabledGlyphButton, "DisabledGlyphButton");
  Bind(LogMemo, "LogMemo");
  Bind(ScrollBar1, "ScrollBar1");
  Bind(Sheet, "Sheet");
  Bind(ImageList1, "ImageList1");
  Bind(TeThemeEngine1, "TeThemeEngine1");
  Bind(TeThemeList1, "TeThemeList1");
  Bind(TeThemeLink1, "TeThemeLink1");
  Bind(ShiftLabel, "ShiftLabel");
  Bind(TeForm1, "TeForm1");
}

void TGalleryForm::FormCreate(TObject*) {
  // The pictures are the program's bitmaps: the form resource keeps none.
  ImageList1->AddResource(L"GALLERY_IMAGES");
  TBitmap glyph;
  // Without the glyph bitmap both buttons keep no glyph, and the rest of the setup goes on.
  if (tk::LoadBitmapResource(L"GALLERY_GLYPH", glyph)) {
    KindCustomButton->SetGlyph(glyph);
    // One cell only: the disabled look is made from it.
    TBitmap first;
    // The cell is square with the bitmap's height as its side, e.g. a 64x16 strip gives its
    // leftmost 16x16 cell.
    first.SetSize(glyph.Height(), glyph.Height());
    BitBlt(first.Canvas().Handle(), 0, 0, glyph.Height(), glyph.Height(), glyph.Canvas().Handle(), 0, 0, SRCCOPY);
    DisabledGlyphButton->SetGlyph(first);
  }
  // The picker gets the theme components and a callback into Log, so its messages land in the same
  // memo.
  picker_ = std::make_unique<TThemePicker>(TThemePickerParts{.Parent = this,
                                                             .Engine = TeThemeEngine1,
                                                             .FrameLink = TeThemeLink1,
                                                             .Stored = TeThemeList1,
                                                             .ShiftLabel = ShiftLabel,
                                                             .Log = [this](const std::wstring& line) { Log(line); }});
  // Skin files are taken from the exe's folder, and the thumbnails are placed from kPickerLeft,
  // kPickerTop.
  picker_->Populate(ProgramFolder(), kPickerLeft, kPickerTop);
  tools_ = std::make_unique<TToolWindow>();
  tools_->CreateFromResource();
  tools_->ShowBeside(*this);
}

void TGalleryForm::FormCloseQuery(TObject*, bool& canClose) {
  auto dialog = std::make_unique<TCloseDialog>();
  dialog->CreateFromResource();
  const TModalResult answer = dialog->ShowModal();
  // Only Yes lets the window close; No, or any other way the dialog ends, keeps it open.
  canClose = answer == mrYes;
  Log(canClose ? L"Close: yes" : L"Close: no");
}

void TGalleryForm::ButtonClick(TObject* sender) {
  // Senders that are not skinned buttons log nothing.
  if (auto* button = dynamic_cast<TTeButton*>(sender)) Log(L"Clicked " + Readable(button->Caption()));
}

void TGalleryForm::DefaultButtonClick(TObject*) { Log(L"Default button"); }

void TGalleryForm::CancelButtonClick(TObject*) { Log(L"Cancel button"); }

void TGalleryForm::Action1Execute(TObject*) { Log(L"Action ran"); }

void TGalleryForm::ScrollBar1Change(TObject*) { Log(L"Scroll bar at " + std::to_wstring(ScrollBar1->Position())); }

void TGalleryForm::SheetScrolled(TObject*) {
  Log(L"Sheet at " + std::to_wstring(Sheet->OffsetX()) + L", " + std::to_wstring(Sheet->OffsetY()));
}

// Each line ends in CR LF, and the memo's whole text is set again on every call.
void TGalleryForm::Log(const std::wstring& line) { LogMemo->SetText(LogMemo->Text() + line + L"\r\n"); }

// picker_ is made in FormCreate, so these four handlers rely on it having run.
void TGalleryForm::HueDownClick(TObject*) { picker_->ShiftHue(-TThemePicker::kHueStep); }

void TGalleryForm::HueUpClick(TObject*) { picker_->ShiftHue(TThemePicker::kHueStep); }

void TGalleryForm::DarkerClick(TObject*) { picker_->ShiftBrightness(-TThemePicker::kBrightnessStep); }

void TGalleryForm::BrighterClick(TObject*) { picker_->ShiftBrightness(TThemePicker::kBrightnessStep); }

// The system menu's own item: a line with the time, so each choice shows.
void TGalleryForm::StampItemClick(TObject*) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  wchar_t stamp[16];
  // The 16-character buffer holds HH:MM:SS and its terminator.
  swprintf(stamp, 16, L"%02u:%02u:%02u", now.wHour, now.wMinute, now.wSecond);
  Log(std::wstring(L"System menu: stamp ") + stamp);
}

// The tray menu's own item brings the window back from the tray.
void TGalleryForm::TrayShowItemClick(TObject*) {
  // The window is brought back through the skinned form component.
  TeForm1->Restore();
  Log(L"Tray menu: show");
}
