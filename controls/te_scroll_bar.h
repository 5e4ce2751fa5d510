#pragma once
// TTeScrollBar: a windowless scroll bar (two arrow buttons, a track and a
// slider) drawn through the theme's scroll-bar object, or in the platform's
// look without one, and driven by the mouse: arrows and track halves repeat
// while held, first after the keyboard's repeat delay and then at its repeat
// speed; the slider follows a drag. Where the parts lie and how the bar
// behaves is the scroll-bar model's; this class feeds it the mouse and the
// timer and paints.
#include <string>

#include "controls/scroll_bar_model.h"
#include "controls/te_control.h"
#include "controls/window_timer.h"
#include "toolkit/core/events.h"

class TteCustomThemeLink;
struct TWMGetDlgCode;

// Every scroll action; the handler may change the position the bar takes.
using TTeScrollEvent = TEvent<void(TObject* sender, TTeScrollCode code, int& position)>;

class TTeScrollBar : public TTeGraphicControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TTeScrollBar(TComponent* owner);
  ~TTeScrollBar() override;

  TTeScrollOrientation Orientation() const { return model_.Shape.Orientation; }
  void SetOrientation(TTeScrollOrientation value);
  int Min() const { return model_.Min(); }
  void SetMin(int value) { Apply(model_.SetMin(value)); }
  int Max() const { return model_.Max(); }
  void SetMax(int value) { Apply(model_.SetMax(value)); }
  int PageSize() const { return model_.PageSize(); }
  void SetPageSize(int value) { Apply(model_.SetPageSize(value)); }
  int Position() const { return model_.Position(); }
  void SetPosition(int value) { Apply(model_.SetPosition(value)); }
  // Steps are 16-bit, as the system's scroll increments.
  int SmallChange() const { return model_.SmallChange; }
  void SetSmallChange(int value);
  int LargeChange() const { return model_.LargeChange; }
  void SetLargeChange(int value);
  int BorderWidth() const { return model_.Shape.BorderWidth; }
  void SetBorderWidth(int value);
  bool ShowButtons() const { return model_.Shape.ShowButtons; }
  void SetShowButtons(bool value);
  TteCustomThemeLink* ThemeLink() const { return theme_link_; }
  void SetThemeLink(TteCustomThemeLink* link);
  const std::string& ThemeObject() const { return theme_object_; }
  void SetThemeObject(const std::string& name);
  bool ThemeObjectStored() const { return theme_object_ != "default"; }

  TTeScrollEvent OnScroll;
  TNotifyEvent OnChange;

  // The model's view of the bar, for painting and for tests.
  const TScrollBarModel& Model() const { return model_; }
  TScrollBarGeometry Geometry() const { return model_.Geometry(); }
  // The repeat timer: the model's ticks come from it.
  const TWindowTimer& RepeatTimer() const { return timer_; }
  // True when the theme has the scroll-bar object the bar draws with.
  bool Themed() const;

  // The keyboard steps of the repeat (33..40); other keys do nothing.
  void ImitateKeyDown(int key) { Apply(model_.ImitateKeyDown(key)); }
  void SetAutoSrcollUp(bool on) { Apply(model_.SetAutoSrcollUp(on)); }
  void SetAutoSrcollDown(bool on) { Apply(model_.SetAutoSrcollDown(on)); }

  void SetBounds(int left, int top, int width, int height) override;
  void Notification(TComponent* component, TOperation operation) override;
  void PaintBuffer(TCanvas& canvas) override;
  void MouseLeave() override;

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 protected:
  virtual void Change() { OnChange(this); }
  virtual void Scroll(TTeScrollCode code, int& position) { OnScroll(this, code, position); }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void EnabledChanged() override;

  virtual void DrawLeftTopBtn(TCanvas& canvas);
  virtual void DrawRightBottomBtn(TCanvas& canvas);
  virtual void DrawTrack(TCanvas& canvas);
  virtual void DrawSlider(TCanvas& canvas);
  virtual void DrawBackground(TCanvas& canvas);
  virtual void DrawBorder(TCanvas& canvas);

 private:
  void DrawPart(TCanvas& canvas, TScrollBarPart part);
  void DrawClassicButton(TCanvas& canvas, TScrollBarPart part, const RECT& r);
  void DrawClassicSlider(TCanvas& canvas, const RECT& r);

  void CMEnabledChanged(TWMNoParams& m);
  void WMGetDlgCode(TWMGetDlgCode& m);
  void WMCancelMode(TWMNoParams& m);
  // A new, applied, removed or repainted theme, or a new theme in its own
  // link: the bar draws again (an in-place bar's too, whose range did not
  // change).
  void SNMThemeMessage(TSNMThemeMessage& m);
  void SNMLinkChanged(TSNMLinkChanged& m);

  // Does what the model returned: repaint, OnChange, then each OnScroll
  // question with its answer handed back, in that order.
  void Apply(const TScrollBarReaction& reaction);

  bool held_ = false;  // the left button went down on the bar and is not yet up
  TWindowTimer timer_;
  TScrollBarModel model_{timer_};
  TteCustomThemeLink* theme_link_ = nullptr;
  std::string theme_object_ = "default";
};
