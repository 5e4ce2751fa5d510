#pragma once
// The skin object classes beside the base: bitmap objects drawn as nine-part
// boxes, plain bitmap objects, caption buttons, and the objects whose colour,
// font or picture follows the state. Each adds its stored properties after
// its parent's, in the order declared here.
#include <memory>
#include <string>

#include "bitmap/te_bitmap_link.h"
#include "skin/skin_object.h"

using TSeLink = std::unique_ptr<TteBitmapLink>;

// Declares the class table and the owner constructor every class has.
#define SE_SKIN_CLASS(Name, Parent)                              \
 public:                                                         \
  explicit Name(TComponent* owner);                              \
  static const TClassInfo& StaticClass();                        \
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

class TSeActiveObject : public TSeSkinObject {
  SE_SKIN_CLASS(TSeActiveObject, TSeSkinObject)
  TColor ActiveColor = 0;
  std::unique_ptr<TFont> ActiveFont;
  std::unique_ptr<TFont> DisabledFont;

  TFont& GetFont() override;
  void Draw(TteBitmap& canvas, const TRect& clip) override;
  void ChangeHue(int delta) override;
  void ChangeBrightness(int delta) override;
  void SetCharset(int charset) override;
};

class TSeBitmapObject : public TSeSkinObject {
  SE_SKIN_CLASS(TSeBitmapObject, TSeSkinObject)
  TSeLink Bitmap;
  TscTileStyle BorderTileStyle = tsTile;
  bool MaskedBorder = true;  // stored only: the link's flags decide
  bool MaskedAngles = true;
  TscTileStyle TileStyle = tsTile;

  void AfterLoad() override;
  void Draw(TteBitmap& canvas, const TRect& clip) override;
#ifdef _WIN32
  tk::Region CreateRegion() override;
#endif

 protected:
  // Resolves one link against Bitmaps and computes its flags with this
  // object's margins.
  void ResolveLink(TSeLink& link);

 private:
  void DrawPlain(TteBitmap& canvas, const TRect& clip);
  void DrawNinePart(TteBitmap& canvas, const TRect& clip);
  // One piece: source s of the link's image to destination d relative to the
  // object, with the image's Transparent flag set to flag for the draw.
  void DrawRect(TteBitmap& canvas, const TRect& s, bool flag, TscTileStyle style, const TRect& d);
};

class TSeActiveBitmap : public TSeBitmapObject {
  SE_SKIN_CLASS(TSeActiveBitmap, TSeBitmapObject)
  TSeLink ActiveBitmap;
  std::unique_ptr<TFont> ActiveFont;

  void AfterLoad() override;
  void Draw(TteBitmap& canvas, const TRect& clip) override;
  void SetCharset(int charset) override;
};

class TSeSystemButton : public TSeActiveBitmap {
  SE_SKIN_CLASS(TSeSystemButton, TSeActiveBitmap)
  TSeAction Action = sbaNone;
  TSeLink BitmapHot;
  TSeLink BitmapPressed;
  std::uint8_t ButtonState = 0;  // 0 normal, 1 hot, 2 pressed

  void AfterLoad() override;
  void Draw(TteBitmap& canvas, const TRect& clip) override;
  void SetState(TSeState state) override;
  void SetSysButtons(TteWindowButtons buttons) override;
};

class TSeButtonObject : public TSeBitmapObject {
  SE_SKIN_CLASS(TSeButtonObject, TSeBitmapObject)
  TSeLink BitmapHot;
  TSeLink BitmapFocused;
  TSeLink BitmapPressed;
  TSeLink BitmapDisabled;

  void AfterLoad() override;
  void Draw(TteBitmap& canvas, const TRect& clip) override;
};

class TSeTextObject : public TSeSkinObject {
  SE_SKIN_CLASS(TSeTextObject, TSeSkinObject)
  std::unique_ptr<TFont> FontHot;
  std::unique_ptr<TFont> FontFocused;
  std::unique_ptr<TFont> FontPressed;
  std::unique_ptr<TFont> FontDisabled;

  TFont& GetFont() override;
  void Draw(TteBitmap& canvas, const TRect& clip) override;
  void ChangeHue(int delta) override;
  void ChangeBrightness(int delta) override;
  void SetCharset(int charset) override;

 private:
  std::unique_ptr<TFont>* StateFont();
};

class TSeLinkSkinObject : public TSeSkinObject {
  SE_SKIN_CLASS(TSeLinkSkinObject, TSeSkinObject)
  std::string LinkControl;

  void Draw(TteBitmap& canvas, const TRect& clip) override;
};

class TSeActiveSkinObject : public TSeSkinObject {
  SE_SKIN_CLASS(TSeActiveSkinObject, TSeSkinObject)
  TColor ActiveColor = 0;
  std::unique_ptr<TFont> ActiveFont;

  void Draw(TteBitmap& canvas, const TRect& clip) override;
  void ChangeHue(int delta) override;
  void ChangeBrightness(int delta) override;
  void SetCharset(int charset) override;
};

class TSeBitmapSkinObject : public TSeSkinObject {
  SE_SKIN_CLASS(TSeBitmapSkinObject, TSeSkinObject)
  TSeLink Bitmap;
  TscTileStyle TileStyle = tsTile;

  void AfterLoad() override;
  void Draw(TteBitmap& canvas, const TRect& clip) override;
#ifdef _WIN32
  tk::Region CreateRegion() override;
#endif

 protected:
  // Resolves one link against Bitmaps and computes its flags (no margins).
  void ResolveLink(TSeLink& link);
  // One piece of the link's image, source s to destination d relative to the
  // object, knowing tsTile, tsStretch and tsCenter only.
  void DrawPiece(TteBitmap& canvas, const TRect& s, bool flag, TscTileStyle style, const TRect& d);
};

class TSeFormBitmapSkinObject : public TSeBitmapSkinObject {
  SE_SKIN_CLASS(TSeFormBitmapSkinObject, TSeBitmapSkinObject)
  TSeLink InactiveBitmap;

  void AfterLoad() override;
  void Draw(TteBitmap& canvas, const TRect& clip) override;
};

class TSeSysButtonSkinObject : public TSeBitmapSkinObject {
  SE_SKIN_CLASS(TSeSysButtonSkinObject, TSeBitmapSkinObject)
  TSeAction Action = sbaNone;
  TSeLink BitmapHover;
  TSeLink BitmapDown;
  std::string RollPanel;
  std::uint8_t ButtonState = 0;  // 0 normal, 1 hot, 2 pressed

  void AfterLoad() override;
  void Draw(TteBitmap& canvas, const TRect& clip) override;
  void SetState(TSeState state) override;
  void SetSysButtons(TteWindowButtons buttons) override;
};

class TSeColorButtonObject : public TSeSkinObject {
  SE_SKIN_CLASS(TSeColorButtonObject, TSeSkinObject)
  TColor HotColor = 0;
  std::unique_ptr<TFont> HotFont;
  TColor PressedColor = 0;
  std::unique_ptr<TFont> PressedFont;
  TColor FocusedColor = 0;
  std::unique_ptr<TFont> FocusedFont;
  TColor DisabledColor = 0;
  std::unique_ptr<TFont> DisabledFont;

  void Draw(TteBitmap& canvas, const TRect& clip) override;
  void SetCharset(int charset) override;
};

class TSeBitmapBoxObject : public TSeBitmapSkinObject {
  SE_SKIN_CLASS(TSeBitmapBoxObject, TSeBitmapSkinObject)
  TscTileStyle BorderTileStyle = tsTile;

  void Draw(TteBitmap& canvas, const TRect& clip) override;
};

class TSeActiveBitmapBoxObject : public TSeBitmapBoxObject {
  SE_SKIN_CLASS(TSeActiveBitmapBoxObject, TSeBitmapBoxObject)
  TSeLink FocusedBitmap;

  void AfterLoad() override;
  void Draw(TteBitmap& canvas, const TRect& clip) override;
};

class TSeButtonBitmapBoxObject : public TSeBitmapBoxObject {
  SE_SKIN_CLASS(TSeButtonBitmapBoxObject, TSeBitmapBoxObject)
  TSeLink HotBitmap;
  TSeLink FocusedBitmap;
  TSeLink PressedBitmap;
  TSeLink DisabledBitmap;

  void AfterLoad() override;
  void Draw(TteBitmap& canvas, const TRect& clip) override;
};

class TSeRollPanelObject : public TSeSkinObject {
  SE_SKIN_CLASS(TSeRollPanelObject, TSeSkinObject)
  TSeRollKind RollKind = rkLeft;
  int RollValue = 0;
  int RolledSize = 0;

  // Folds the panel to RollValue along its roll axis, or back to the size it
  // had; only for an object with an owner.
  void Roll();
};

#undef SE_SKIN_CLASS

// Whether a link is there to draw: it has an image and a rectangle.
inline bool Assigned(const TSeLink& link) { return link && link->GetAssigned(); }

// The picture a button shows instead of its own in state: tested in the
// order focused, hot, disabled, pressed, each only when assigned; null when
// the state has none.
TSeLink* ButtonPicture(TSeState state, TSeLink& focused, TSeLink& hot, TSeLink& disabled, TSeLink& pressed);
