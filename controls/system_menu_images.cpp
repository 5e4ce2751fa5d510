/*
 * Keeps one TMenuResources in a function-local static. LoadSystemMenuImages fills its image list
 * from the program's bitmap resources in kPictures order, and copies the menu height and font from
 * the system's nonclient metrics. The getters read these back. FreeSystemMenuImages releases only
 * the image list; the height and font keep their last values.
 */
#include "controls/system_menu_images.h"

#include "controls/window_system_menu.h"
#include "toolkit/win/handles.h"

namespace {

constexpr int kPictureSize = 16;
// Where a picture is transparent.
constexpr COLORREF kMaskColor = RGB(255, 0, 255);
constexpr int kDefaultMenuHeight = 19;

// In the order of TSystemMenuImage.
constexpr const wchar_t* kPictures[] = {L"TE_FORM_CLOSE",   L"TE_FORM_MINIMIZE", L"TE_FORM_MAXIMIZE",
                                        L"TE_FORM_RESTORE", L"TE_FORM_ROLLUP",   L"TE_FORM_TRAY"};
// Ties the table's length to the enum's last value, so an image's index matches its enum value.
static_assert(std::size(kPictures) == ksmiTray + 1);

struct TMenuResources {
  tk::ImageList Images;
  int MenuHeight = kDefaultMenuHeight;
  LOGFONTW Font{};
};

// A picture that is all mask colour.
tk::Bitmap BlankPicture() {
  // The bitmap is made compatible with the screen DC, so it has the screen's format.
  const tk::WindowDC screen(nullptr);
  tk::Bitmap picture(CreateCompatibleBitmap(screen.get(), kPictureSize, kPictureSize));
  const tk::MemoryDC dc(CreateCompatibleDC(screen.get()));
  if (picture.valid() && dc.valid()) {
    const tk::SelectScope selected(dc.get(), picture.get());
    const tk::Brush mask(CreateSolidBrush(kMaskColor));
    const RECT all{0, 0, kPictureSize, kPictureSize};
    FillRect(dc.get(), &all, mask.get());
  }
  return picture;
}

TMenuResources& Resources() {
  static TMenuResources resources;
  return resources;
}

}  // namespace

void LoadSystemMenuImages() {
  TMenuResources& r = Resources();
  r.Images.reset(ImageList_Create(kPictureSize, kPictureSize, ILC_COLOR24 | ILC_MASK, static_cast<int>(std::size(kPictures)), 0));
  const HINSTANCE program = GetModuleHandleW(nullptr);
  for (const wchar_t* name : kPictures) {
    tk::Bitmap picture(static_cast<HBITMAP>(LoadImageW(program, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    // A missing picture shows nothing and keeps the indexes of those after it.
    if (!picture.valid()) picture = BlankPicture();
    // If ImageList_Create failed, the loop still runs but adds nothing.
    if (r.Images.valid()) ImageList_AddMasked(r.Images.get(), picture.get(), kMaskColor);
  }
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  // When the call fails or reports a height of 0 or less, both values fall back together and the
  // font is zeroed.
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) && metrics.iMenuHeight > 0) {
    r.MenuHeight = metrics.iMenuHeight;
    r.Font = metrics.lfMenuFont;
  } else {
    r.MenuHeight = kDefaultMenuHeight;
    r.Font = {};
  }
}

void FreeSystemMenuImages() { Resources().Images.reset(); }

HIMAGELIST SystemMenuImages() { return Resources().Images.get(); }

int SystemMenuHeight() { return Resources().MenuHeight; }

LOGFONTW SystemMenuFont() { return Resources().Font; }
