// The stored properties of the skin object classes, their construction,
// link resolution, font character sets and colour shifts.
#include <span>

#include "skin/skin_object_classes.h"
#include "toolkit/core/class_builder.h"

namespace {

// Every extra font starts with the same defaults as the base Font.
std::unique_ptr<TFont> NewFont() {
  auto font = std::make_unique<TFont>();
  SetSkinDefaultFont(*font);
  return font;
}

// Each link field starts as an empty link owned by its object. The shown code never sets one to
// null, so ResolveLink can dereference it.
TSeLink NewLink() { return std::make_unique<TteBitmapLink>(); }

void SetFontCharset(TFont& font, int charset) { font.SetCharset(static_cast<TFontCharset>(charset)); }

}  // namespace

// --- TSeActiveObject ---------------------------------------------------------------

TSeActiveObject::TSeActiveObject(TComponent* owner)
    : TSeSkinObject(owner), ActiveFont(NewFont()), DisabledFont(NewFont()) {}

// Each class declares only its own properties. The parent passed to DeclareClass supplies the
// rest, and ForEachProperty walks the parent's properties first.
const TClassInfo& TSeActiveObject::StaticClass() {
  using C = TSeActiveObject;
  static const TClassInfo info = DeclareClass<C, TSeSkinObject>("TSeActiveObject", [](auto& c) {
    c.Color("ActiveColor", &C::ActiveColor);
    c.Object("ActiveFont", &C::ActiveFont);
    c.Object("DisabledFont", &C::DisabledFont);
  });
  return info;
}

namespace {

// A look is lit in an active window, or in the hot, pressed or focused state. A normal or disabled
// state in an inactive window is not lit.
bool Lit(TSeState state, bool active) {
  return active || state == ssHot || state == ssPressed || state == ssFocused;
}

// Of a field's five forms, the state's: hot, pressed, focused, disabled,
// else the normal one.
template <typename T>
const T& ForState(TSeState state, const T& normal, const T& hot, const T& pressed, const T& focused,
                  const T& disabled) {
  // Any other state, ssNormal among them, falls to the normal form.
  switch (state) {
    case ssHot: return hot;
    case ssPressed: return pressed;
    case ssFocused: return focused;
    case ssDisabled: return disabled;
    default: return normal;
  }
}

}  // namespace

TSeLook TSeActiveObject::LookFor(TSeState state, bool active) const {
  // A lit look shows ActiveColor and ActiveFont with no picture. Example: ssNormal in an active
  // window shows ActiveColor.
  if (Lit(state, active)) return {ActiveColor, ActiveFont.get(), nullptr};
  // DisabledFont appears only when the look is not lit. A disabled object in an active window is
  // lit, so it gets ActiveFont.
  return {Color, state == ssDisabled ? DisabledFont.get() : Font.get(), nullptr};
}

void TSeActiveObject::SetCharset(int charset) {
  // The base sets Font and walks the children first; this class then sets its own extra fonts.
  TSeSkinObject::SetCharset(charset);
  SetFontCharset(*ActiveFont, charset);
  SetFontCharset(*DisabledFont, charset);
}

void TSeActiveObject::ChangeHue(int delta) {
  TSeSkinObject::ChangeHue(delta);
  // The base has already shifted the children by this point; only this object's extra fields
  // remain.
  ActiveColor = ShiftColor(ActiveColor, delta, true);
  ShiftFont(*ActiveFont, delta, true);
  ShiftFont(*DisabledFont, delta, true);
}

void TSeActiveObject::ChangeBrightness(int delta) {
  TSeSkinObject::ChangeBrightness(delta);
  ActiveColor = ShiftColor(ActiveColor, delta, false);
  ShiftFont(*ActiveFont, delta, false);
  ShiftFont(*DisabledFont, delta, false);
}

// --- TSeBitmapObject and its descendants ------------------------------------------

TSeBitmapObject::TSeBitmapObject(TComponent* owner) : TSeSkinObject(owner), Bitmap(NewLink()) {}

const TClassInfo& TSeBitmapObject::StaticClass() {
  using C = TSeBitmapObject;
  static const TClassInfo info = DeclareClass<C, TSeSkinObject>("TSeBitmapObject", [](auto& c) {
    c.Object("Bitmap", &C::Bitmap);
    c.Enumeration("BorderTileStyle", std::span(kScTileStyleNames), &C::BorderTileStyle,
                  &C::BorderTileStyle);
    c.Boolean("MaskedBorder", &C::MaskedBorder);
    c.Boolean("MaskedAngles", &C::MaskedAngles);
    c.Enumeration("TileStyle", std::span(kScTileStyleNames), &C::TileStyle, &C::TileStyle);
  });
  return info;
}

namespace {

// The link the list makes for the stored name and rectangle, when the list
// has that bitmap; otherwise the stored link stays (and draws nothing).
void Resolve(TSeLink& link, const TteBitmapList* bitmaps) {
  // With no list, no link or an empty name, the stored link is kept.
  if (bitmaps == nullptr || !link || link->Name.empty()) return;
  // The list's link replaces the stored one only when the list returns one, built from the stored
  // name and rectangle.
  if (TSeLink made = bitmaps->GetBitmapLink(link->Name, link->Rect())) link = std::move(made);
}

// A rectangle that reaches past its image takes the pixels beyond as not
// opaque; its flags are set so without visiting them (a stored rectangle may
// be of any size).
bool FlagsWithoutPixels(TteBitmapLink& link) {
  const TteBitmap* image = link.Image;
  // A null image, or a rectangle wholly inside its image, returns false, so the caller then scans
  // the pixels.
  if (image == nullptr || (link.Left >= 0 && link.Top >= 0 && link.Right <= image->Width() &&
                           link.Bottom <= image->Height()))
    return false;
  // Example: a 32x32 image with a link rectangle of {0, 0, 40, 16} gets all three flags set, and
  // the scan is skipped.
  link.Masked = link.MaskedBorder = link.MaskedAngles = true;
  return true;
}

}  // namespace

void TSeBitmapObject::ResolveLink(TSeLink& link) {
  Resolve(link, Bitmaps);
  // The margins are handed to CheckingMasked as one rectangle, clamped into range first.
  if (!FlagsWithoutPixels(*link))
    link->CheckingMasked(ClampRect(TRect{MarginLeft, MarginTop, MarginRight, MarginBottom}));
}

void TSeBitmapObject::AfterLoad() {
  TSeSkinObject::AfterLoad();
  // The base resolves the children first; this object's own link comes after.
  ResolveLink(Bitmap);
}

// The state and activity are ignored: the same colour, font and Bitmap in every case.
TSeLook TSeBitmapObject::LookFor(TSeState, bool) const { return {Color, Font.get(), Bitmap.get()}; }

TSeActiveBitmap::TSeActiveBitmap(TComponent* owner)
    : TSeBitmapObject(owner), ActiveBitmap(NewLink()), ActiveFont(NewFont()) {}

const TClassInfo& TSeActiveBitmap::StaticClass() {
  using C = TSeActiveBitmap;
  static const TClassInfo info = DeclareClass<C, TSeBitmapObject>("TSeActiveBitmap", [](auto& c) {
    c.Object("ActiveBitmap", &C::ActiveBitmap);
    c.Object("ActiveFont", &C::ActiveFont);
  });
  return info;
}

void TSeActiveBitmap::AfterLoad() {
  TSeBitmapObject::AfterLoad();
  ResolveLink(ActiveBitmap);
}

TSeLook TSeActiveBitmap::LookFor(TSeState state, bool active) const {
  if (!Lit(state, active)) return TSeBitmapObject::LookFor(state, active);
  // A lit look keeps Color but takes ActiveFont, and ActiveBitmap when it is assigned, otherwise
  // Bitmap.
  return {Color, ActiveFont.get(), Assigned(ActiveBitmap) ? ActiveBitmap.get() : Bitmap.get()};
}

void TSeActiveBitmap::SetCharset(int charset) {
  TSeBitmapObject::SetCharset(charset);
  SetFontCharset(*ActiveFont, charset);
}

TSeSystemButton::TSeSystemButton(TComponent* owner)
    : TSeActiveBitmap(owner), BitmapHot(NewLink()), BitmapPressed(NewLink()) {
  // skSysButton is the default Kind of this class, which lets FindObjectByKind(skSysButton) find
  // such buttons.
  Kind = skSysButton;
}

const TClassInfo& TSeSystemButton::StaticClass() {
  using C = TSeSystemButton;
  static const TClassInfo info = DeclareClass<C, TSeActiveBitmap>("TSeSystemButton", [](auto& c) {
    c.Enumeration("Action", std::span(kSeActionNames), &C::Action, &C::Action);
    c.Object("BitmapHot", &C::BitmapHot);
    c.Object("BitmapPressed", &C::BitmapPressed);
  });
  return info;
}

void TSeSystemButton::AfterLoad() {
  TSeActiveBitmap::AfterLoad();
  ResolveLink(BitmapHot);
  ResolveLink(BitmapPressed);
}

TSeButtonObject::TSeButtonObject(TComponent* owner)
    : TSeBitmapObject(owner),
      BitmapHot(NewLink()),
      BitmapFocused(NewLink()),
      BitmapPressed(NewLink()),
      BitmapDisabled(NewLink()) {}

const TClassInfo& TSeButtonObject::StaticClass() {
  using C = TSeButtonObject;
  static const TClassInfo info = DeclareClass<C, TSeBitmapObject>("TSeButtonObject", [](auto& c) {
    c.Object("BitmapHot", &C::BitmapHot);
    c.Object("BitmapFocused", &C::BitmapFocused);
    c.Object("BitmapPressed", &C::BitmapPressed);
    c.Object("BitmapDisabled", &C::BitmapDisabled);
  });
  return info;
}

void TSeButtonObject::AfterLoad() {
  TSeBitmapObject::AfterLoad();
  // The four state links are resolved after the base Bitmap.
  for (TSeLink* link : {&BitmapHot, &BitmapFocused, &BitmapPressed, &BitmapDisabled}) ResolveLink(*link);
}

TSeLook TSeButtonObject::LookFor(TSeState state, bool active) const {
  TSeLook look = TSeBitmapObject::LookFor(state, active);
  // Without a base Bitmap, none of the state bitmaps is considered.
  if (!Assigned(Bitmap)) return look;
  // A non-null picture from ButtonPicture replaces Bitmap; a null result leaves Bitmap in place.
  if (const TteBitmapLink* picture = ButtonPicture(state, BitmapFocused, BitmapHot, BitmapDisabled, BitmapPressed))
    look.Picture = picture;
  return look;
}

// --- text, link, active and colour-button objects -------------------------------------

TSeTextObject::TSeTextObject(TComponent* owner)
    : TSeSkinObject(owner),
      FontHot(NewFont()),
      FontFocused(NewFont()),
      FontPressed(NewFont()),
      FontDisabled(NewFont()) {}

const TClassInfo& TSeTextObject::StaticClass() {
  using C = TSeTextObject;
  static const TClassInfo info = DeclareClass<C, TSeSkinObject>("TSeTextObject", [](auto& c) {
    c.Object("FontHot", &C::FontHot);
    c.Object("FontFocused", &C::FontFocused);
    c.Object("FontPressed", &C::FontPressed);
    c.Object("FontDisabled", &C::FontDisabled);
  });
  return info;
}

TSeLook TSeTextObject::LookFor(TSeState state, bool) const {
  // The state picks the font, and activity is ignored. The colour is Color in every state.
  return {Color, ForState(state, Font, FontHot, FontPressed, FontFocused, FontDisabled).get(), nullptr};
}

void TSeTextObject::SetCharset(int charset) {
  TSeSkinObject::SetCharset(charset);
  // The base sets Font and the children; the loop then sets the four state fonts.
  for (auto* f : {&FontHot, &FontFocused, &FontPressed, &FontDisabled}) SetFontCharset(**f, charset);
}

void TSeTextObject::ChangeHue(int delta) {
  TSeSkinObject::ChangeHue(delta);
  for (auto* f : {&FontHot, &FontFocused, &FontPressed, &FontDisabled}) ShiftFont(**f, delta, true);
}

void TSeTextObject::ChangeBrightness(int delta) {
  TSeSkinObject::ChangeBrightness(delta);
  for (auto* f : {&FontHot, &FontFocused, &FontPressed, &FontDisabled}) ShiftFont(**f, delta, false);
}

TSeLinkSkinObject::TSeLinkSkinObject(TComponent* owner) : TSeSkinObject(owner) {}

const TClassInfo& TSeLinkSkinObject::StaticClass() {
  using C = TSeLinkSkinObject;
  static const TClassInfo info = DeclareClass<C, TSeSkinObject>("TSeLinkSkinObject", [](auto& c) {
    c.String("LinkControl", &C::LinkControl);
  });
  return info;
}

TSeActiveSkinObject::TSeActiveSkinObject(TComponent* owner)
    : TSeSkinObject(owner), ActiveFont(NewFont()) {}

const TClassInfo& TSeActiveSkinObject::StaticClass() {
  using C = TSeActiveSkinObject;
  static const TClassInfo info = DeclareClass<C, TSeSkinObject>("TSeActiveSkinObject", [](auto& c) {
    c.Color("ActiveColor", &C::ActiveColor);
    c.Object("ActiveFont", &C::ActiveFont);
  });
  return info;
}

TSeLook TSeActiveSkinObject::LookFor(TSeState state, bool) const {
  // Only the focused and hot states use the active fields. Pressed and disabled look normal, and
  // window activity is ignored, unlike TSeActiveObject.
  if (state == ssFocused || state == ssHot) return {ActiveColor, ActiveFont.get(), nullptr};
  return {Color, Font.get(), nullptr};
}

void TSeActiveSkinObject::SetCharset(int charset) {
  TSeSkinObject::SetCharset(charset);
  SetFontCharset(*ActiveFont, charset);
}

void TSeActiveSkinObject::ChangeHue(int delta) {
  TSeSkinObject::ChangeHue(delta);
  ActiveColor = ShiftColor(ActiveColor, delta, true);
  ShiftFont(*ActiveFont, delta, true);
}

void TSeActiveSkinObject::ChangeBrightness(int delta) {
  TSeSkinObject::ChangeBrightness(delta);
  ActiveColor = ShiftColor(ActiveColor, delta, false);
  ShiftFont(*ActiveFont, delta, false);
}

TSeColorButtonObject::TSeColorButtonObject(TComponent* owner)
    : TSeSkinObject(owner),
      HotFont(NewFont()),
      PressedFont(NewFont()),
      FocusedFont(NewFont()),
      DisabledFont(NewFont()) {}

const TClassInfo& TSeColorButtonObject::StaticClass() {
  using C = TSeColorButtonObject;
  static const TClassInfo info = DeclareClass<C, TSeSkinObject>("TSeColorButtonObject", [](auto& c) {
    c.Color("HotColor", &C::HotColor);
    c.Object("HotFont", &C::HotFont);
    c.Color("PressedColor", &C::PressedColor);
    c.Object("PressedFont", &C::PressedFont);
    c.Color("FocusedColor", &C::FocusedColor);
    c.Object("FocusedFont", &C::FocusedFont);
    c.Color("DisabledColor", &C::DisabledColor);
    c.Object("DisabledFont", &C::DisabledFont);
  });
  return info;
}

TSeLook TSeColorButtonObject::LookFor(TSeState state, bool) const {
  // Colour and font are both chosen per state by the same five-way rule.
  return {ForState(state, Color, HotColor, PressedColor, FocusedColor, DisabledColor),
          ForState(state, Font, HotFont, PressedFont, FocusedFont, DisabledFont).get(), nullptr};
}

void TSeColorButtonObject::SetCharset(int charset) {
  TSeSkinObject::SetCharset(charset);
  // The base sets Font and the children; the loop then sets the four state fonts.
  for (auto* f : {&HotFont, &PressedFont, &FocusedFont, &DisabledFont}) SetFontCharset(**f, charset);
}

// --- TSeBitmapSkinObject and its descendants ------------------------------------------

TSeBitmapSkinObject::TSeBitmapSkinObject(TComponent* owner) : TSeSkinObject(owner), Bitmap(NewLink()) {}

const TClassInfo& TSeBitmapSkinObject::StaticClass() {
  using C = TSeBitmapSkinObject;
  static const TClassInfo info = DeclareClass<C, TSeSkinObject>("TSeBitmapSkinObject", [](auto& c) {
    c.Object("Bitmap", &C::Bitmap);
    c.Enumeration("TileStyle", std::span(kScTileStyleNames), &C::TileStyle, &C::TileStyle);
  });
  return info;
}

void TSeBitmapSkinObject::ResolveLink(TSeLink& link) {
  Resolve(link, Bitmaps);
  // Unlike TSeBitmapObject::ResolveLink, the pixel check here is given no margins.
  if (!FlagsWithoutPixels(*link)) link->CheckingMasked();
}

void TSeBitmapSkinObject::AfterLoad() {
  TSeSkinObject::AfterLoad();
  ResolveLink(Bitmap);
}

TSeLook TSeBitmapSkinObject::LookFor(TSeState, bool) const { return {Color, Font.get(), Bitmap.get()}; }

TSeFormBitmapSkinObject::TSeFormBitmapSkinObject(TComponent* owner)
    : TSeBitmapSkinObject(owner), InactiveBitmap(NewLink()) {}

const TClassInfo& TSeFormBitmapSkinObject::StaticClass() {
  using C = TSeFormBitmapSkinObject;
  static const TClassInfo info =
      DeclareClass<C, TSeBitmapSkinObject>("TSeFormBitmapSkinObject", [](auto& c) {
        c.Object("InactiveBitmap", &C::InactiveBitmap);
      });
  return info;
}

void TSeFormBitmapSkinObject::AfterLoad() {
  TSeBitmapSkinObject::AfterLoad();
  ResolveLink(InactiveBitmap);
}

TSeLook TSeFormBitmapSkinObject::LookFor(TSeState state, bool active) const {
  TSeLook look = TSeBitmapSkinObject::LookFor(state, active);
  // In an inactive window, an assigned InactiveBitmap replaces Bitmap; otherwise Bitmap shows in
  // both cases.
  if (!active && Assigned(InactiveBitmap)) look.Picture = InactiveBitmap.get();
  return look;
}

TSeSysButtonSkinObject::TSeSysButtonSkinObject(TComponent* owner)
    : TSeBitmapSkinObject(owner), BitmapHover(NewLink()), BitmapDown(NewLink()) {
  // skSysButton is the default Kind here too, so FindObjectByKind finds both button classes.
  Kind = skSysButton;
}

const TClassInfo& TSeSysButtonSkinObject::StaticClass() {
  using C = TSeSysButtonSkinObject;
  static const TClassInfo info =
      DeclareClass<C, TSeBitmapSkinObject>("TSeSysButtonSkinObject", [](auto& c) {
        c.Enumeration("Action", std::span(kSeActionNames), &C::Action, &C::Action);
        c.Object("BitmapHover", &C::BitmapHover);
        c.Object("BitmapDown", &C::BitmapDown);
        c.String("RollPanel", &C::RollPanel);
      });
  return info;
}

void TSeSysButtonSkinObject::AfterLoad() {
  TSeBitmapSkinObject::AfterLoad();
  // The hover and down links are resolved after the base Bitmap.
  ResolveLink(BitmapHover);
  ResolveLink(BitmapDown);
}

TSeBitmapBoxObject::TSeBitmapBoxObject(TComponent* owner) : TSeBitmapSkinObject(owner) {}

const TClassInfo& TSeBitmapBoxObject::StaticClass() {
  using C = TSeBitmapBoxObject;
  static const TClassInfo info = DeclareClass<C, TSeBitmapSkinObject>("TSeBitmapBoxObject", [](auto& c) {
    c.Enumeration("BorderTileStyle", std::span(kScTileStyleNames), &C::BorderTileStyle,
                  &C::BorderTileStyle);
  });
  return info;
}

TSeActiveBitmapBoxObject::TSeActiveBitmapBoxObject(TComponent* owner)
    : TSeBitmapBoxObject(owner), FocusedBitmap(NewLink()) {}

const TClassInfo& TSeActiveBitmapBoxObject::StaticClass() {
  using C = TSeActiveBitmapBoxObject;
  static const TClassInfo info =
      DeclareClass<C, TSeBitmapBoxObject>("TSeActiveBitmapBoxObject", [](auto& c) {
        c.Object("FocusedBitmap", &C::FocusedBitmap);
      });
  return info;
}

void TSeActiveBitmapBoxObject::AfterLoad() {
  TSeBitmapBoxObject::AfterLoad();
  // FocusedBitmap is resolved after the base Bitmap.
  ResolveLink(FocusedBitmap);
}

TSeLook TSeActiveBitmapBoxObject::LookFor(TSeState state, bool active) const {
  TSeLook look = TSeBitmapBoxObject::LookFor(state, active);
  // The hot state also shows FocusedBitmap. Any other state, or an unassigned FocusedBitmap, keeps
  // Bitmap.
  if ((state == ssFocused || state == ssHot) && Assigned(FocusedBitmap)) look.Picture = FocusedBitmap.get();
  return look;
}

TSeButtonBitmapBoxObject::TSeButtonBitmapBoxObject(TComponent* owner)
    : TSeBitmapBoxObject(owner),
      HotBitmap(NewLink()),
      FocusedBitmap(NewLink()),
      PressedBitmap(NewLink()),
      DisabledBitmap(NewLink()) {}

const TClassInfo& TSeButtonBitmapBoxObject::StaticClass() {
  using C = TSeButtonBitmapBoxObject;
  static const TClassInfo info =
      DeclareClass<C, TSeBitmapBoxObject>("TSeButtonBitmapBoxObject", [](auto& c) {
        c.Object("HotBitmap", &C::HotBitmap);
        c.Object("FocusedBitmap", &C::FocusedBitmap);
        c.Object("PressedBitmap", &C::PressedBitmap);
        c.Object("DisabledBitmap", &C::DisabledBitmap);
      });
  return info;
}

void TSeButtonBitmapBoxObject::AfterLoad() {
  TSeBitmapBoxObject::AfterLoad();
  // The four state links are resolved after the base Bitmap.
  for (TSeLink* link : {&HotBitmap, &FocusedBitmap, &PressedBitmap, &DisabledBitmap}) ResolveLink(*link);
}

TSeLook TSeButtonBitmapBoxObject::LookFor(TSeState state, bool active) const {
  TSeLook look = TSeBitmapBoxObject::LookFor(state, active);
  // Unlike TSeButtonObject, a state picture is used here even when the base Bitmap is unassigned.
  if (const TteBitmapLink* picture = ButtonPicture(state, FocusedBitmap, HotBitmap, DisabledBitmap, PressedBitmap))
    look.Picture = picture;
  return look;
}

// --- TSeRollPanelObject -------------------------------------------------------------------

TSeRollPanelObject::TSeRollPanelObject(TComponent* owner) : TSeSkinObject(owner) {}

const TClassInfo& TSeRollPanelObject::StaticClass() {
  using C = TSeRollPanelObject;
  static const TClassInfo info = DeclareClass<C, TSeSkinObject>("TSeRollPanelObject", [](auto& c) {
    c.Enumeration("RollKind", std::span(kSeRollKindNames), &C::RollKind, &C::RollKind);
    c.Integer("RollValue", &C::RollValue);
  });
  return info;
}
