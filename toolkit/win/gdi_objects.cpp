/*
 * Makes GDI handles for a font, brush or pen from its properties on first request and stores the
 * owning wrapper in the object's handleCache. Later calls return the same handle until the object
 * drops its cache, and the handle is freed with that cache. CachedHandle is the one path all three
 * take, and each supplies its own creation step.
 */
#include "toolkit/win/gdi_objects.h"

#include <algorithm>

#include "toolkit/win/handles.h"

namespace {

// Puts an owning handle of any type behind the PlatformHandleCache base, so the object can hold it
// without knowing that type.
template <typename Owner>
struct HandleCache : PlatformHandleCache {
  explicit HandleCache(Owner h) : handle(std::move(h)) {}
  Owner handle;
};

// The cached handle of an object, made by create() when the object has none
// (it drops its cache on every change).
template <typename Owner, typename Object, typename Create>
auto CachedHandle(const Object& object, Create create) {
  // The cast fails for an empty cache or one of another owner type, and both cases build a new
  // handle.
  if (auto* cache = dynamic_cast<HandleCache<Owner>*>(object.handleCache.get()))
    return cache->handle.get();
  auto cache = std::make_unique<HandleCache<Owner>>(Owner(create()));
  const auto handle = cache->handle.get();
  // This assigns through a const object, so handleCache must be a mutable member.
  object.handleCache = std::move(cache);
  return handle;
}

}  // namespace

COLORREF ColorToRGB(TColor color) {
  // A system colour is looked up on every call. Any other colour keeps only its low three bytes.
  if (IsSystemColor(color)) return GetSysColor(SystemColorIndex(color));
  return static_cast<COLORREF>(color) & 0x00FFFFFFu;
}

HFONT FontHandle(const TFont& font) {
  return CachedHandle<tk::Font>(font, [&font] {
    LOGFONTW lf{};
    lf.lfHeight = font.Height();
    // Only bold and normal weights are produced.
    lf.lfWeight = font.Style().Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = font.Style().Contains(fsItalic) ? 1 : 0;
    lf.lfUnderline = font.Style().Contains(fsUnderline) ? 1 : 0;
    lf.lfStrikeOut = font.Style().Contains(fsStrikeOut) ? 1 : 0;
    lf.lfCharSet = static_cast<BYTE>(font.Charset());
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH;
    const std::wstring& face = font.Name();
    // At most LF_FACESIZE - 1 characters are copied, so a longer name is cut. The zero-initialised
    // struct supplies the terminator.
    face.copy(lf.lfFaceName, std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
    return CreateFontIndirectW(&lf);
  });
}

HBRUSH BrushHandle(const TBrush& brush) {
  return CachedHandle<tk::Brush>(brush, [&brush] {
    // A clear brush becomes BS_NULL, which paints nothing. Any other style is solid.
    LOGBRUSH lb{brush.Style() == bsClear ? static_cast<UINT>(BS_NULL) : static_cast<UINT>(BS_SOLID),
                ColorToRGB(brush.Color()), 0};
    return CreateBrushIndirect(&lb);
  });
}

HPEN PenHandle(const TPen& pen) {
  return CachedHandle<tk::Pen>(pen, [&pen] {
    // A clear pen draws nothing. Every other style becomes a solid pen.
    const int style = pen.Style() == psClear ? PS_NULL : PS_SOLID;
    return CreatePen(style, pen.Width(), ColorToRGB(pen.Color()));
  });
}
