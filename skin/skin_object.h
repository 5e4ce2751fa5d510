#pragma once
// TSeSkinObject: one rectangle of a skin with an alignment rule, a kind,
// colours, a font, margins and text settings. A tree of them (children are
// the components an object owns, in ownership order) is laid out in one
// coordinate space, the canvas the whole tree is drawn on, and drawn onto a
// TteBitmap. Subclasses add bitmap links and state-dependent looks
// (skin_object_classes.h).
//
// Everything here is plain C++; what needs a window, a region or the
// application (regions, invalidating the control, rolling a panel) is
// declared for the Windows build only.
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bitmap/te_bitmap.h"
#include "bitmap/te_bitmap_list.h"
#include "skin/skin_enums.h"
#include "theme/theme_enums.h"
#include "toolkit/core/component.h"
#include "toolkit/core/graphics.h"

#ifdef _WIN32
#include "toolkit/win/handles.h"
#endif

class TWinControl;
class TteBitmapLink;
class TSeSkinObject;

// How an object looks in one state: the colour it fills with, the font of
// its text and, for the objects with a picture, the link it shows; and the
// text it writes with its margins. Chosen once for a draw and handed to
// every step of it, so that showing a state never changes the tree (a
// theme's working tree is drawn by every control that follows the theme).
struct TSeLook {
  TColor Color = clWhite;
  const TFont* Font = nullptr;
  const TteBitmapLink* Picture = nullptr;
  // Null: the object's own Text and text margins.
  const std::wstring* Text = nullptr;
  int TextMarginLeft = 0;
  int TextMarginRight = 0;
};

// What a draw imposes. State, Active and Hidden hold for the whole subtree
// (a caption button draws its children hot, pressed or disabled); the rest
// is what the caller asks of the object the draw starts at, and its
// children never see it. Empty, each object draws as it is.
struct TSeDrawState {
  std::optional<TSeState> State;
  std::optional<bool> Active;
  // Not drawn, as if it were not Visible (a window's client, which the
  // control paints itself).
  const TSeSkinObject* Hidden = nullptr;

  // A caption button's press: 0 normal, 1 hot, 2 pressed.
  std::optional<std::uint8_t> ButtonState;
  // In place of the object's own Font (a caption in the theme's caption
  // font); a state that shows a font of its class keeps that one.
  const TFont* Font = nullptr;
  // In place of Text, and of the text margins.
  const std::wstring* Text = nullptr;
  int TextShiftLeft = 0;
  std::optional<int> TextMarginRight;

  // What the children draw in: the subtree's part only.
  TSeDrawState ForChildren() const {
    TSeDrawState children;
    children.State = State;
    children.Active = Active;
    children.Hidden = Hidden;
    return children;
  }
};

// Coordinates and sizes are kept within this range, whatever a skin stores,
// so that no sum of a few of them overflows.
inline constexpr int kMaxSkinCoordinate = 1 << 24;
int ClampCoordinate(long long value);
TRect ClampRect(const TRect& r);

class TSeSkinObject : public TComponent {
 public:
  explicit TSeSkinObject(TComponent* owner);
  ~TSeSkinObject() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  // --- stored (published, in stream order) ---
  TSeAlign Align = saNone;
  TColor Color = clWhite;
  bool DrawIfOwner = false;
  std::unique_ptr<TFont> Font;  // Tahoma, 8 points
  TSeKind Kind = skNone;
  bool Masked = true;
  // Left, Top, Height, Width: through the setters below.
  int MarginLeft = 0;
  int MarginRight = 0;
  int MarginTop = 0;
  int MarginBottom = 0;
  TSeTextAlign TextAlign = taLeft;
  TSeTextEffect TextEffect = TSeTextEffect::teNone;
  int TextMarginLeft = 0;
  bool TextShiftSysIton = false;
  int TextMarginRight = 0;
  bool TextMarginRightStretch = false;
  int TextMarginTop = 0;

  // --- run time ---
  bool Visible = true;
  bool Enabled = true;  // false: text in grey
  TSeState State = ssNormal;
  TWinControl* ParentControl = nullptr;  // not owned
  TteBitmapList* Bitmaps = nullptr;      // not owned; resolves the links
  TSeBiDiMode BiDiMode = bdLeftToRight;
  TteWindowButtons SysButtons;
  std::wstring Text;
  TRect PrevBounds;  // the bounds before the last change

  // Bounds, in the canvas's coordinates (not relative to the parent).
  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Right - bounds_.Left; }
  int Height() const { return bounds_.Bottom - bounds_.Top; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  TRect GetBoundsRect() const { return bounds_; }
  // Lays out the children when the bounds change; a negative size becomes 0.
  void SetBoundsRect(const TRect& r);
  // Sets the fields only: no layout, PrevBounds untouched.
  void SetBoundsFields(const TRect& r);

  bool Active() const { return active_; }
  void SetActive(bool active);
  void SetBitmaps(TteBitmapList* bitmaps);
  void SetBiDiMode(TSeBiDiMode mode);
  void SetParentControl(TWinControl* control);

  // --- the tree ---
  int Count() const { return static_cast<int>(ComponentCount()); }
  TSeSkinObject* Child(int index) const;  // null outside the range
  TSeSkinObject* Parent() const { return dynamic_cast<TSeSkinObject*>(Owner()); }

  // --- layout (skin_object_layout.cpp) ---
  void Aligning();
  void AligningAll();

  // --- look-ups: depth first, this object first, children in order ---
  // Names compare without regard to ASCII case; "a\b" looks for b below the
  // first child named a.
  TSeSkinObject* FindObjectByName(std::string_view name);
  TSeSkinObject* FindObjectByKind(TSeKind kind);
  TSeSkinObject* FindObjectByAction(TSeAction action);
  // The deepest visible object under the point; later children win.
  TSeSkinObject* FindObjectByPoint(TPoint p);
  // The same, ignoring Visible; skTranparentOnly and skRoundMask objects are
  // never the answer themselves.
  TSeSkinObject* FindObjectByPointAll(TPoint p);

  // --- virtual operations ---
  // The object's look in a state, with its window active or not: the one
  // rule for what a state shows, for drawing, text measuring and the theme's
  // font table alike.
  virtual TSeLook LookFor(TSeState state, bool active) const;
  // A look with what a draw asks of this object (a font in place of its
  // own Font, its text and text margins) put in.
  TSeLook Dressed(TSeLook look, const TSeDrawState& imposed) const;
  // The font of the object's current state.
  const TFont& GetFont() const { return *LookFor(State, active_).Font; }
  virtual void SetSysButtons(TteWindowButtons buttons);
  virtual void SetState(TSeState state);
  virtual void SetCharset(int charset);
  // Resolves the bitmap links against Bitmaps, the children first.
  virtual void AfterLoad();
  // Draws onto canvas in the object's own state; an empty clip draws
  // everything. Drawing reads the tree and writes only the canvas.
  void Draw(TteBitmap& canvas, const TRect& clip) { DrawIn(canvas, clip, TSeDrawState{}); }
  // The same in what the ancestors impose: chooses the look, then draws it.
  virtual void DrawIn(TteBitmap& canvas, const TRect& clip, const TSeDrawState& imposed);
  virtual void ChangeHue(int delta);
  virtual void ChangeBrightness(int delta);
  virtual void MouseHover() {}
  virtual void MouseLeave() {}
  virtual void MouseDown(int /*x*/, int /*y*/) {}
  virtual void MouseMove(int /*x*/, int /*y*/) {}
  virtual void MouseUp(int /*x*/, int /*y*/) {}
  virtual void MouseDouble(int /*x*/, int /*y*/) {}

  // Draws the children, each in what imposed holds for the subtree.
  void DrawChild(TteBitmap& canvas, const TRect& clip, const TSeDrawState& imposed = {});
  void DrawObjectText(TteBitmap& canvas, const TSeLook& look) const;

  // A new object of the same registered class, owned by owner, with this
  // one's name, properties, bitmap list and copies of its children; null
  // when the class is not registered.
  TSeSkinObject* CreateCopy(TComponent* owner) const;
  // From another skin object: name, the published properties the two classes
  // share, the bitmap list, copies of the children, then the bounds as they
  // are (no layout). Children this object had are destroyed first.
  void Assign(const TPersistent& source) override;
  void DefineProperties(TFiler& filer) override;

#ifdef _WIN32
  // The caller owns the region; none for the kinds that have no region and
  // for an empty object.
  tk::Region GetRegion();
  virtual tk::Region CreateRegion();
  // Asks the control to repaint this object.
  void Invalidate();
#endif

 protected:
  TSeState StateIn(const TSeDrawState& imposed) const { return imposed.State.value_or(State); }
  bool ActiveIn(const TSeDrawState& imposed) const { return imposed.Active.value_or(active_); }
  // The look for the state and activity imposed, dressed for the draw.
  TSeLook LookIn(const TSeDrawState& imposed) const {
    return Dressed(LookFor(StateIn(imposed), ActiveIn(imposed)), imposed);
  }
  // Draws the chosen look: the base class fills, writes its text and draws
  // its children in imposed; the classes with pictures draw look.Picture.
  virtual void DrawLook(TteBitmap& canvas, const TRect& clip, const TSeLook& look, const TSeDrawState& imposed);
  // The text colour: the look's font's, grey when disabled.
  TColor TextColor(const TSeLook& look) const;
  // Shifts one colour (clNone stays) and a font's colour.
  static TColor ShiftColor(TColor color, int delta, bool hue);
  static void ShiftFont(TFont& font, int delta, bool hue);
  // The base drawing steps 2 and 3 (fill, text, children).
  void DrawBase(TteBitmap& canvas, const TRect& clip, const TSeLook& look, const TSeDrawState& imposed);

 private:
  void AssignProperties(const TSeSkinObject& source);

  TRect bounds_;
  bool active_ = false;
};

// The default font of a new skin object.
void SetSkinDefaultFont(TFont& font);

// FillFont of the theme loader: the object's font for a state (its window
// taken as not active), by the same rule its drawing follows.
void FillFont(TFont& font, const TSeSkinObject& object, TSeState state);

