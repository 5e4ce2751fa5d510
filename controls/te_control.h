#pragma once
// TTeControl: the base of the skinned windowed controls. It paints through
// the paint pipeline (border, content, windowless children) with the
// buffer its Performance asks for, draws a plain border of bevels and
// frames when its descendant has no theme object for it, repaints when the
// theme changes, and paints its own background for a transparent child that
// asks for it.
//
// TTeGraphicControl is the same for windowless controls, without border.
#include <windows.h>

#include <memory>

#include "controls/paint_pipeline.h"
#include "controls/scroll_bar_model.h"
#include "theme/theme_messages.h"
#include "toolkit/core/set.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/control.h"
#include "toolkit/win/graphic_control.h"

class TteCustomThemeLink;
class TTeScrollBar;

enum TTeBevelCut : std::uint8_t { kbvNone, kbvLowered, kbvRaised, kbvSpace, kbvBorder, kbvFlatBorder };
enum TTeBevelSide : std::uint8_t { kbsLeft, kbsTop, kbsRight, kbsBottom };
using TTeBevelSides = TSet<TTeBevelSide>;
enum TTeBevelKind : std::uint8_t { kbkNone, kbkSingle, kbkTile, kbkSoft, kbkBorder, kbkFlat };

inline constexpr TTeBevelSides kAllBevelSides{kbsLeft, kbsTop, kbsRight, kbsBottom};

// The border of a skinned control without a theme object: bevel cuts and
// plain frames around its content.
struct TControlBorder {
  int BorderWidth = 0;
  TTeBevelCut BevelInner = kbvLowered;
  TTeBevelCut BevelOuter = kbvLowered;
  TTeBevelSides BevelSides = kAllBevelSides;
  int BevelWidth = 0;

  // (0, 0, width, height) less the frames on every side and the bevel
  // lines on the bevelled sides.
  RECT Inside(int width, int height) const;
  // Paints the bevels (outer cut, then inner) and the frames in color.
  void Paint(TCanvas& canvas, int width, int height, TColor color) const;
};

// The cuts a bevel kind stands for.
void BevelKindCuts(TTeBevelKind kind, TTeBevelCut& inner, TTeBevelCut& outer);

class TTeControl : public TWinControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TTeControl(TComponent* owner);
  ~TTeControl() override;

  TTePerformance Performance() const { return performance_; }
  void SetPerformance(TTePerformance value);
  int BorderWidth() const { return border_.BorderWidth; }
  void SetBorderWidth(int value);
  TTeBevelCut BevelInner() const { return border_.BevelInner; }
  void SetBevelInner(TTeBevelCut value);
  TTeBevelCut BevelOuter() const { return border_.BevelOuter; }
  void SetBevelOuter(TTeBevelCut value);
  TTeBevelSides BevelSides() const { return border_.BevelSides; }
  void SetBevelSides(TTeBevelSides value);
  TTeBevelKind BevelKind() const { return bevel_kind_; }
  void SetBevelKind(TTeBevelKind value);
  int BevelWidth() const { return border_.BevelWidth; }
  void SetBevelWidth(int value);

  // The border may be drawn in the platform's "Edit" visual style.
  bool VisualStyleBorder() const { return visual_style_border_; }
  void SetVisualStyleBorder(bool value);

  // Skinned scroll bars of the control's own along its bottom and right
  // edge; what they scroll reaches the control as WM_HSCROLL and
  // WM_VSCROLL. Bar 0 is the horizontal one, 1 the vertical one; a bar the
  // control does not have reads as 0 and ignores what is set.
  TScrollStyle ScrollBars() const { return scroll_bars_; }
  void SetScrollBars(TScrollStyle value);
  TTeScrollBar* ScrollBar(int bar) const;
  int GetScrollPos(int bar) const;
  void SetScrollPos(int bar, int position);
  void GetScrollRange(int bar, int& min, int& max) const;
  void SetScrollRange(int bar, int min, int max);
  bool GetScrollInfo(int bar, SCROLLINFO& info) const;
  void SetScrollInfo(int bar, const SCROLLINFO& info);

  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  // The mouse is over the control; the control has the focus.
  virtual bool Hot() const { return hot_; }
  virtual bool HasFocusFlag() const { return focused_; }

  // The theme link the control draws through; none in the base.
  virtual TteCustomThemeLink* ControlThemeLink() const { return nullptr; }

  virtual void Paint(TCanvas& canvas);
  virtual void PaintBorder(TCanvas& canvas);
  // The content: the base fills the border rectangle with Color.
  virtual void PaintBuffer(TCanvas& canvas);
  virtual RECT GetBorderRect() const;
  // The border rectangle less the room of the scroll bars.
  virtual RECT GetClientRect() const;
  // A new scroll bar, owned by the control.
  virtual TTeScrollBar* CreateScrollBar();
  virtual int GetScrollBarHeight() const;
  virtual void BorderChanged() {}

  void InvalidateRect(const RECT& r);
  // Invalidates the client rectangle and paints what is pending at once.
  void InvalidateNow();
  void InvalidateBorder();
  void SetVisible(bool v) override;
  void SetBounds(int left, int top, int width, int height) override;

  // The mouse came and went, the focus came and went: the base keeps the
  // flags above and repaints for the focus; OnMouseEnter and OnMouseLeave
  // follow.
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void HasFocus();
  virtual void KillFocus();

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 protected:
  void CreateParams(TCreateParams& params) override;
  // What a theme change does: the base repaints.
  virtual void ThemeChanged() { Invalidate(); }
  // The own bars scrolled: the control hears it as the system's message.
  virtual void DoHScroll(TTeScrollCode code, int& position);
  virtual void DoVScroll(TTeScrollCode code, int& position);
  TFont& PaintFont() { return paint_font_; }
  int CachedWidth() const { return width_; }
  int CachedHeight() const { return height_; }

 private:
  void WMPaint(TWMPaint& m);
  void WMEraseBkgnd(TWMEraseBkgnd& m);
  void WMWindowPosChanging(TWMWindowPos& m);
  void WMThemeChanged(TWMNoParams& m);
  void WMFocus(TWMFocus& m);
  void CMMouseEnterLeave(TWMNoParams& m);
  void SNMThemeMessage(TSNMThemeMessage& m);
  void SNMLinkChanged(TSNMLinkChanged& m);
  void ChangeBorder(const std::function<void()>& change);
  void MakeScrollBars();
  void PlaceScrollBars();
  void PaintScrollCorner(TCanvas& canvas);
  // The "Edit" visual style's state: disabled, focused, hot or normal.
  int EditState() const;

  TTePerformance performance_ = kspNoBuffer;
  bool focused_ = false;
  bool hot_ = false;
  TFont paint_font_;
  TControlBorder border_;
  TTeBevelKind bevel_kind_ = kbkNone;
  int width_ = 0, height_ = 0;  // the size last set or about to be set
  bool visual_style_border_ = true;
  TScrollStyle scroll_bars_ = ssNone;
  TTeScrollBar* horizontal_bar_ = nullptr;  // owned as components
  TTeScrollBar* vertical_bar_ = nullptr;
};

class TTeGraphicControl : public TGraphicControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TTeGraphicControl(TComponent* owner);

  TTePerformance Performance() const { return performance_; }
  void SetPerformance(TTePerformance value);
  bool Hot() const { return hot_; }

  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  void Paint(TCanvas& canvas) override;
  // The content: the base fills the control with Color.
  virtual void PaintBuffer(TCanvas& canvas);
  void Loaded() override;
  virtual void MouseEnter();
  virtual void MouseLeave();

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 protected:
  TFont& PaintFont() { return paint_font_; }

 private:
  void CMMouseEnterLeave(TWMNoParams& m);

  TTePerformance performance_ = kspNoBuffer;
  bool hot_ = false;
  TFont paint_font_;
};

// Places and sizes control by the bounds the theme gives objectName (a
// negative coordinate keeps the control's own); without such bounds,
// invalidates the control when asked to.
void UpdateThemeLink(TControl& control, TteCustomThemeLink* link, const std::string& objectName, bool invalidate);
