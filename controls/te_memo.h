#pragma once
// TTeMemo: the skinned multi-line text box. The system edit control keeps
// doing everything it does (text, caret, selection, keys, scrolling); the
// memo paints the theme's memo image as its frame, over the system's own
// where the image lets it show, and as the background under the text,
// composing each paint off-screen; skinned in-place bars cover its system
// scroll bars.
#include <memory>
#include <string>

#include "controls/te_sub_scroll_bar.h"
#include "theme/theme_enums.h"
#include "theme/theme_messages.h"
#include "toolkit/win/memo.h"

class TCanvas;
struct TWMSetText;
class TteCustomThemeLink;

class TTeMemo : public TMemo {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TTeMemo(TComponent* owner);
  ~TTeMemo() override;

  const std::string& ThemeObject() const { return theme_object_; }
  void SetThemeObject(const std::string& name);
  bool ThemeObjectStored() const { return theme_object_ != "default"; }
  TteCustomThemeLink* ThemeLink() const { return theme_link_; }
  void SetThemeLink(TteCustomThemeLink* link);

  // The text changed.
  TNotifyEvent OnChange;

  // True when the theme has the memo object the memo draws with.
  bool Themed() const;
  // How the frame and background are drawn now.
  TteMemoDrawState DrawState() const;
  bool Hot() const { return hot_; }
  TTeSubScrollBar& ScrollBarPair() { return *pair_; }

  // The in-place bars' factory: a plain skinned bar owned by owner.
  virtual TTeScrollBar* CreateScrollBar(TComponent* owner);
  // The background under the text, on rect of a DC of the client area.
  virtual void PaintBuffer(TCanvas& canvas, const RECT& rect);
  // The frame, on rect of a DC of the whole window. With a theme whose memo
  // image is opaque it covers the whole frame: the system paints none.
  virtual void PaintBorder(TCanvas& canvas, const RECT& rect);
  // Composes the client area off-screen (background, then the system's
  // text) and copies it to the screen in one step.
  void DoPaint();

  void SetParent(TWinControl* parent) override;
  void SetVisible(bool v) override;
  void Notification(TComponent* component, TOperation operation) override;
  // The in-place bars see every message before the memo does.
  void Dispatch(TMessage& message) override;

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 protected:
  // Every change of the text shows at once; a hidden memo shows it when it
  // is shown.
  virtual void Change();
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}
  virtual void ThemeMessage(TSNMThemeMessage& m);

 private:
  bool PaintThemeImage(TCanvas& canvas, const RECT& rect);
  bool ThemeCoversFrame();
  void WMNCPaint(TWMNCPaint& m);
  void WMEraseBkgnd(TWMEraseBkgnd& m);
  void WMPaint(TWMPaint& m);
  void CMMouseEnterLeave(TWMNoParams& m);
  void CNCtlColor(TWMCtlColor& m);
  void CNCommand(TWMCommand& m);
  void WMSetText(TWMSetText& m);
  void SNMThemeMessage(TSNMThemeMessage& m);

  std::unique_ptr<TTeSubScrollBar> pair_;
  bool hot_ = false;
  bool painting_ = false;
  bool validating_ = false;
  std::string theme_object_ = "default";
  TteCustomThemeLink* theme_link_ = nullptr;
};
