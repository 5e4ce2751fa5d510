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

  // Active, hot, pressed and focused: the active colour and font; disabled:
  // the disabled font.
  TSeLook LookFor(TSeState state, bool active) const override;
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
  TSeLook LookFor(TSeState state, bool active) const override;
#ifdef _WIN32
  tk::Region CreateRegion() override;
#endif

 protected:
  // Resolves one link against Bitmaps and computes its flags with this
  // object's margins.
  void ResolveLink(TSeLink& link);
  // Nothing without a picture; else the picture in one piece or nine.
  void DrawLook(TteBitmap& canvas, const TRect& clip, const TSeLook& look, const TSeDrawState& imposed) override;

 private:
  void DrawPlain(TteBitmap& canvas, const TRect& clip, const TSeLook& look, const TSeDrawState& imposed);
  void DrawNinePart(TteBitmap& canvas, const TRect& clip, const TSeLook& look, const TSeDrawState& imposed);
  // One piece: source s of the picture to destination d relative to the
  // object, skipping the key colour when keyed.
  void DrawRect(TteBitmap& canvas, const TteBitmapLink& picture, const TRect& s, bool keyed, TscTileStyle style,
                const TRect& d);
};

class TSeActiveBitmap : public TSeBitmapObject {
  SE_SKIN_CLASS(TSeActiveBitmap, TSeBitmapObject)
  TSeLink ActiveBitmap;
  std::unique_ptr<TFont> ActiveFont;

  void AfterLoad() override;
  // Active, hot, pressed and focused: the active font, and the active
  // picture when there is one.
  TSeLook LookFor(TSeState state, bool active) const override;
  void SetCharset(int charset) override;
};

class TSeSystemButton : public TSeActiveBitmap {
  SE_SKIN_CLASS(TSeSystemButton, TSeActiveBitmap)
  TSeAction Action = sbaNone;
  TSeLink BitmapHot;
  TSeLink BitmapPressed;
  std::uint8_t ButtonState = 0;  // 0 normal, 1 hot, 2 pressed

  void AfterLoad() override;
  // Hot or pressed in an active window: that picture, drawn as not active,
  // with the children hot or pressed; in an inactive window the children
  // draw disabled.
  void DrawIn(TteBitmap& canvas, const TRect& clip, const TSeDrawState& imposed) override;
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
  // The state's picture (ButtonPicture) when there is one and a picture of
  // its own to fall back on.
  TSeLook LookFor(TSeState state, bool active) const override;
};

class TSeTextObject : public TSeSkinObject {
  SE_SKIN_CLASS(TSeTextObject, TSeSkinObject)
  std::unique_ptr<TFont> FontHot;
  std::unique_ptr<TFont> FontFocused;
  std::unique_ptr<TFont> FontPressed;
  std::unique_ptr<TFont> FontDisabled;

  // Hot, pressed, focused and disabled: that state's font.
  TSeLook LookFor(TSeState state, bool active) const override;
  void ChangeHue(int delta) override;
  void ChangeBrightness(int delta) override;
  void SetCharset(int charset) override;
};

class TSeLinkSkinObject : public TSeSkinObject {
  SE_SKIN_CLASS(TSeLinkSkinObject, TSeSkinObject)
  std::string LinkControl;

  // Only at design time: a placeholder naming the linked control.
  void DrawIn(TteBitmap& canvas, const TRect& clip, const TSeDrawState& imposed) override;
};

class TSeActiveSkinObject : public TSeSkinObject {
  SE_SKIN_CLASS(TSeActiveSkinObject, TSeSkinObject)
  TColor ActiveColor = 0;
  std::unique_ptr<TFont> ActiveFont;

  // Hot and focused: the active colour and font.
  TSeLook LookFor(TSeState state, bool active) const override;
  void ChangeHue(int delta) override;
  void ChangeBrightness(int delta) override;
  void SetCharset(int charset) override;
};

class TSeBitmapSkinObject : public TSeSkinObject {
  SE_SKIN_CLASS(TSeBitmapSkinObject, TSeSkinObject)
  TSeLink Bitmap;
  TscTileStyle TileStyle = tsTile;

  void AfterLoad() override;
  TSeLook LookFor(TSeState state, bool active) const override;
#ifdef _WIN32
  tk::Region CreateRegion() override;
#endif

 protected:
  // Resolves one link against Bitmaps and computes its flags (no margins).
  void ResolveLink(TSeLink& link);
  // The picture and the text; never the children.
  void DrawLook(TteBitmap& canvas, const TRect& clip, const TSeLook& look, const TSeDrawState& imposed) override;
  // One piece of the picture, source s to destination d relative to the
  // object, knowing tsTile, tsStretch and tsCenter only.
  void DrawPiece(TteBitmap& canvas, const TteBitmapLink& picture, const TRect& s, bool keyed, TscTileStyle style,
                 const TRect& d);
};

class TSeFormBitmapSkinObject : public TSeBitmapSkinObject {
  SE_SKIN_CLASS(TSeFormBitmapSkinObject, TSeBitmapSkinObject)
  TSeLink InactiveBitmap;

  void AfterLoad() override;
  // Not active: the inactive picture when there is one.
  TSeLook LookFor(TSeState state, bool active) const override;
};

class TSeSysButtonSkinObject : public TSeBitmapSkinObject {
  SE_SKIN_CLASS(TSeSysButtonSkinObject, TSeBitmapSkinObject)
  TSeAction Action = sbaNone;
  TSeLink BitmapHover;
  TSeLink BitmapDown;
  std::string RollPanel;
  std::uint8_t ButtonState = 0;  // 0 normal, 1 hot, 2 pressed

  void AfterLoad() override;
  // Hot or pressed: the hover or down picture when there is one (not for
  // the system menu's button, which shows the window's icon).
  void DrawIn(TteBitmap& canvas, const TRect& clip, const TSeDrawState& imposed) override;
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

  // Hot, pressed, focused and disabled: that state's colour and font.
  TSeLook LookFor(TSeState state, bool active) const override;
  void SetCharset(int charset) override;
};

class TSeBitmapBoxObject : public TSeBitmapSkinObject {
  SE_SKIN_CLASS(TSeBitmapBoxObject, TSeBitmapSkinObject)
  TscTileStyle BorderTileStyle = tsTile;

 protected:
  void DrawLook(TteBitmap& canvas, const TRect& clip, const TSeLook& look, const TSeDrawState& imposed) override;
};

class TSeActiveBitmapBoxObject : public TSeBitmapBoxObject {
  SE_SKIN_CLASS(TSeActiveBitmapBoxObject, TSeBitmapBoxObject)
  TSeLink FocusedBitmap;

  void AfterLoad() override;
  // Focused and hot: the focused picture when there is one.
  TSeLook LookFor(TSeState state, bool active) const override;
};

class TSeButtonBitmapBoxObject : public TSeBitmapBoxObject {
  SE_SKIN_CLASS(TSeButtonBitmapBoxObject, TSeBitmapBoxObject)
  TSeLink HotBitmap;
  TSeLink FocusedBitmap;
  TSeLink PressedBitmap;
  TSeLink DisabledBitmap;

  void AfterLoad() override;
  // The state's picture (ButtonPicture) when there is one.
  TSeLook LookFor(TSeState state, bool active) const override;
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
inline bool Assigned(const TteBitmapLink* link) { return link != nullptr && link->GetAssigned(); }
inline bool Assigned(const TSeLink& link) { return Assigned(link.get()); }

// The picture a button shows instead of its own in state: tested in the
// order focused, hot, disabled, pressed, each only when assigned; null when
// the state has none.
const TteBitmapLink* ButtonPicture(TSeState state, const TSeLink& focused, const TSeLink& hot,
                                   const TSeLink& disabled, const TSeLink& pressed);
