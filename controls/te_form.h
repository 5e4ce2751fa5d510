#pragma once
// The skinned form: a hook on its owner form's window that takes over the
// whole frame. It decides the frame's size, paints frame, caption, caption
// buttons and system icon through the theme's window operations, answers
// hit tests from the theme, follows the mouse over the caption buttons,
// gives the window the theme's region, keeps the frame's active look in
// step with activation and paints the client background from the theme.
//
// TTeDefaultForm has all the machinery and a look of its own that needs no
// theme; TTeForm draws through the theme of its ThemeLink (or the current
// theme) whenever that theme defines a window for the form.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bitmap/te_bitmap.h"
#include "controls/caption_button_tracking.h"
#include "controls/control_messages.h"
#include "controls/form_frame.h"
#include "controls/form_menu_links.h"
#include "controls/form_options.h"
#include "controls/frame_model.h"
#include "controls/frame_picture.h"
#include "controls/hook.h"
#include "controls/managed_frame.h"
#include "controls/window_areas.h"
#include "controls/window_moving.h"
#include "controls/window_actions.h"
#include "controls/window_state.h"
#include "theme/theme_info.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/size_constraints.h"

class TteCustomThemeLink;
class TteTheme;
class TFormWindowManager;
struct TWMGetMinMaxInfo;

class TTeDefaultForm : public TManagedFrame {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TTeDefaultForm(TComponent* owner);
  ~TTeDefaultForm() override;

  // --- published ---
  TTeBorderIcons BorderIcons() const override { return border_icons_; }
  void SetBorderIcons(TTeBorderIcons value);
  TTeBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TTeBorderStyle value);
  TTeFormPerformance Performance() const { return performance_; }
  void SetPerformance(TTeFormPerformance value) { performance_ = value; }
  // The window actions' state machine keeps it; the form only asks.
  TTeWindowState WindowState() const;
  // Outside loading, setting a state carries out the action that leads to it.
  void SetWindowState(TTeWindowState value);
  bool DisabledNCArea() const { return disabled_nc_area_; }
  void SetDisabledNCArea(bool value);
  bool MinimizeApplication() const override { return minimize_application_; }
  void SetMinimizeApplication(bool value) { minimize_application_ = value; }
  bool SystemMenuLinkMerge() const override { return system_menu_link_merge_; }
  void SetSystemMenuLinkMerge(bool value) { system_menu_link_merge_ = value; }
  bool SystemMenuLinkMergeAtFirst() const override { return system_menu_link_merge_at_first_; }
  void SetSystemMenuLinkMergeAtFirst(bool value) { system_menu_link_merge_at_first_ = value; }
  // The program's own menus for the system menu and the tray icon, and the
  // look asked of the menus shown for each.
  TTePopupMenu* SystemMenuLink() const;
  void SetSystemMenuLink(TTePopupMenu* menu);
  TTePopupMenu* TrayMenuLink() const;
  void SetTrayMenuLink(TTePopupMenu* menu);
  TTePopupMenuOptions& SystemMenuOptions();
  TTePopupMenuOptions& TrayMenuOptions();
  TFormMenuLinks& MenuLinks() override { return *menu_links_; }
  TTeDragging& Dragging() override { return dragging_; }
  TTeGravitation& Gravitation() override { return gravitation_; }
  // The frame's own size limits, copied from the form's when it is made:
  // the sizes a drag, a move and the system may give the window.
  TSizeConstraints& Constraints() { return constraints_; }
  TTeAnimation& Animation() { return options_.Animation(); }
  TTeBlending& Blending() { return options_.Blending(); }
  TTeShadow& Shadow() override { return options_.Shadow(); }
  // The form's caption; never stored.
  std::wstring GetCaption() const override;
  void SetCaption(const std::wstring& caption);

  TNotifyEvent OnFormShown;  // the first WM_PAINT
  TNotifyEvent OnCreate;     // the end of Loaded
  TNotifyEvent OnPaint;      // replaces the client background painting
  TNotifyEvent OnResize;     // after each region change
  // Asked before each action; clearing allow stops it.
  TTeFormActionEvent OnClose;
  TTeFormActionEvent OnMaximize;
  TTeFormActionEvent OnMinimize;
  TTeFormActionEvent OnRollup;
  TTeFormActionEvent OnMinToTray;

  // --- window management ---
  // The window actions, as the caption buttons, the system menu and the
  // tray icon take them; an action for the state the window is in restores
  // it.
  void Close();
  void Restore();
  void Maximize();
  void Minimize();
  void Rollup();
  void MinToTray();
  void Help();
  void SysMenu();
  // The state the last action left, and the bounds the window goes back to
  // when it is restored to normal.
  TTeWindowState PreviousState() const;
  RECT RestoreBounds() const;
  bool StayOnTop() const override { return stay_on_top_; }
  void SetStayOnTop(bool value) override;
  // Moves and sizes the window within its limits, painting at once what
  // the move uncovers; the last one relative to where it stands.
  void MoveWindow(int left, int top, int width, int height);
  void MoveWindow(const RECT& bounds);
  void MoveWindow(int dx, int dy);
  // Where rect ends up once its edges snap to those around it.
  RECT ApplyGravitation(const RECT& rect);
  // A move or size with the mouse is going on.
  bool IsDragging() const;
  TFormWindowManager& WindowManager() { return *window_manager_; }
  TWindowSurroundings Surroundings() const override;
  TTeFormActionEvent* ActionEvent(TWindowAction action) override;
  // The caption buttons under the mouse and pressed.
  TCaptionButtonTracking& CaptionButtons() override { return caption_buttons_; }
  const TCaptionButtonTracking& CaptionButtons() const { return caption_buttons_; }

  // --- life cycle ---
  void Loaded() override;
  void SetActive(bool value) override;
  void DoBeforeDestruction() override;
  void Rehooked() override;

  void FrameChanged(TFrameChange change) override;
  // The same, by the names the form's users know: Layout, Look, Look.
  void Update() { FrameChanged(TFrameChange::Layout); }
  void UpdateNonClientArea() { FrameChanged(TFrameChange::Look); }
  void InvalidateNonClientArea() { FrameChanged(TFrameChange::Look); }
  // Invalidates the form and paints what is pending at once.
  void InvalidateNow();
  void DisableDrawing() override { drawing_enabled_ = false; }
  void EnableDrawing() override { drawing_enabled_ = true; }
  bool DrawingEnabled() const { return drawing_enabled_; }
  // The form's small icon, made again / the one made last.
  HICON GetIcon();
  HICON GetIconFast();

  // --- what the frame is now ---
  // The window size last accepted.
  int FrameWidth() const { return width_; }
  int FrameHeight() const { return height_; }
  bool ActiveLook() const { return active_look_; }
  // What the client area shows at bounds (client coordinates) into dc,
  // whose origin the caller has moved to a child lying there; false when
  // nothing was painted.
  bool PaintChildBackground(HDC dc, const RECT& bounds);
  // The whole window as it looks active, frame and client background, into
  // dc with its top-left corner at offset.
  void PaintWindowInto(HDC dc, POINT offset);
  // The record every theme call of the frame gets.
  TteWindowInfo WindowInfoRecord() const;
  TteWindowSubclass Subclass() const { return WindowSubclass(border_style_); }
  // The draw state of the caption button with hit code button.
  TteWindowButtonDrawState ButtonDrawState(TteWindowHitTest button) const;

  // --- what descendants draw and measure ---
  virtual void ChangeSize();
  // The window's region for the size last accepted; the caller owns it.
  virtual tk::Region GetRegion();
  RECT GetCaptionButtonRect(TTeBorderIcon icon) override;
  // The client area in window coordinates.
  virtual RECT GetClientBounds();
  TWindowSize GetMaxTrackSize() override;
  TWindowSize GetMinTrackSize() override;
  virtual void PaintNonClientArea(TCanvas& canvas);
  virtual void PaintClientArea(TCanvas& canvas);
  TteWindowHitTest GetHitTest(int x, int y) override;
  virtual void NCMouseDown(bool left, bool doubleClick, int x, int y);
  virtual void NCMouseMove(int x, int y);
  virtual void NCMouseUp(bool left, bool doubleClick, int x, int y);

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 protected:
  bool Loading() const { return ComponentState().Contains(csLoading); }
  bool HasWindow() const { return GetHandle() != nullptr; }
  // The window's size, as the frame code uses it.
  RECT WindowRect() const { return {0, 0, width_, height_}; }
  // What the frame is laid out for, now.
  TFrameFacts FrameFacts() const;
  // The frame's look without a theme.
  void PaintFallbackFrame(TCanvas& canvas);
  // What lies under the client area: for tests and the background painter.
  void PaintBackground(HDC dc, const RECT* requested);
  // The bitmap the shared and double buffers paint into, at least width x
  // height; a double buffer goes into temporary.
  TteBitmap* FrameBuffer(std::unique_ptr<TteBitmap>& temporary, int width, int height);
  // Whether the frame and the client background are kept as images
  // between paints (ksfpNoBuffer, ksfpPersistentBuffer): a repaint is then
  // a copy, and the skin draws again only when something shown changed.
  bool KeepsImages() const { return performance_ == ksfpNoBuffer || performance_ == ksfpPersistentBuffer; }
  // The frame as it looks now (active or not), the whole window's size.
  const TteBitmap& FrameImage(bool active);
  // The client background, the client area's size.
  const TteBitmap& ClientImage();
  // What the theme draws has changed: both images are painted again.
  void ForgetImages();
  // The pictures kept between paints, with the client bounds.
  const TFramePicture& Picture() const { return picture_; }

 private:
  bool WMNCCalcSize(TWMNCCalcSize& m);
  bool WMNCPaint(TWMNCPaint& m);
  bool WMNCActivate(TWMNCActivate& m);
  bool WMNCHitTest(TWMNCHitTest& m);
  bool WMNCButtonDown(TWMNCMouse& m);
  bool WMNCButtonUp(TWMNCMouse& m);
  bool WMNCButtonDblClk(TWMNCMouse& m);
  bool WMNCMouseMove(TWMNCMouse& m);
  void WMMouseMove(TWMMouse& m);
  bool WMLButtonUp(TWMMouse& m);
  void WMCaptureChanged(TWMCaptureChanged& m);
  void WMSetText(TWMSetText& m);
  void WMActivate(TWMActivate& m);
  bool WMEnterMenuLoop(TWMMenuLoop& m);
  void WMPaint(TWMPaint& m);
  bool WMEraseBkgnd(TWMEraseBkgnd& m);
  void WMWindowPosChanging(TWMWindowPos& m);
  bool WMThemeChanged(TWMNoParams& m);
  bool WMUpdateNonClientArea(TWMUpdateNonClientArea& m);
  bool CMPaintToBitmap(TCMPaintToBitmap& m);
  bool WMSysCommand(TWMSysCommand& m);
  bool WMStartAction(TWMStartAction& m);
  bool WMMaximizeWindow(TWMMaximizeWindow& m);
  bool WMGetMinMaxInfo(TWMGetMinMaxInfo& m);
  bool WMClose(TWMNoParams& m);

  // Once the form's own window procedure has seen the message.
  void TextSet(TWMSetText& m);
  void IconSet(TWMSetIcon& m);
  void SysCommandDone(TWMSysCommand& m);

  // Window coordinates of a screen point, and of a client point.
  POINT ToWindow(POINT screen) const;
  POINT ClientToWindow(POINT client) const;
  // Whether a windowless control of the form lies at a window point.
  bool WindowlessControlAt(POINT window) const;
  void ReadFallbackMetrics();
  // Lays the frame out again, keeping the given client size or else the
  // one it has, and repaints it all.
  void Relayout(std::optional<SIZE> keep);
  // Paints the frame from its picture, or straight, now.
  void PaintFrameNow();

  TTeBorderIcons border_icons_ = kDefaultBorderIcons;
  TTeBorderStyle border_style_ = kbsStandard;
  TTeFormPerformance performance_ = ksfpNoBuffer;
  bool disabled_nc_area_ = false;
  bool minimize_application_ = true;
  bool system_menu_link_merge_ = false;
  bool system_menu_link_merge_at_first_ = false;
  std::unique_ptr<TFormMenuLinks> menu_links_ = std::make_unique<TFormMenuLinks>();
  TTeDragging dragging_;
  TTeGravitation gravitation_;
  TSizeConstraints constraints_;
  TTeFormOptions options_;
  bool stay_on_top_ = false;
  std::unique_ptr<TFormWindowManager> window_manager_;
  TCaptionButtonTracking caption_buttons_;

  TCanvas window_canvas_;
  int width_ = 0, height_ = 0;
  bool active_look_ = false;
  bool shown_ = false;       // the first WM_PAINT came
  bool drawing_enabled_ = true;
  bool caption_removed_ = false;  // for the length of a WM_SETTEXT
  mutable std::optional<std::wstring> window_text_;
  std::optional<SIZE> lost_client_;  // of the window that went last
  // The window size ChangeSize last made the region for.
  std::optional<std::pair<int, int>> region_size_;
  tk::Icon small_icon_;
  TFrameLook CurrentLook(bool active);
  // The pictures and the client bounds as GetClientBounds measures them
  // for the window's size, until the frame's geometry may have changed (a
  // theme change, Update).
  TFramePicture picture_;
  // Set while a child asks for the background behind it.
  bool background_clip_ = false;
  RECT background_rect_{};
  // The frame of the look without a theme.
  TFallbackGeometry fallback_;
};

class TTeForm : public TTeDefaultForm {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TTeForm(TComponent* owner);
  ~TTeForm() override;

  TteCustomThemeLink* ThemeLink() const { return theme_link_; }
  void SetThemeLink(TteCustomThemeLink* link);
  const std::string& ThemeObject() const { return theme_object_; }
  void SetThemeObject(const std::string& name);

  void Notification(TComponent* component, TOperation operation) override;

  // The theme that draws the frame, or null for the form's own look.
  TteTheme* FrameTheme() const;

  tk::Region GetRegion() override;
  RECT GetCaptionButtonRect(TTeBorderIcon icon) override;
  RECT GetClientBounds() override;
  void PaintNonClientArea(TCanvas& canvas) override;
  void PaintClientArea(TCanvas& canvas) override;
  TteWindowHitTest GetHitTest(int x, int y) override;

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 private:
  void SNMThemeMessage(TSNMThemeMessage& m);
  void SNMLinkChanged(TSNMLinkChanged& m);
  void CMTextColor(TCMTextColor& m);
  void PaintCaptionButtons(TCanvas& canvas, TteTheme& theme, const TteWindowInfo& info);
  bool ThemeObjectStored() const { return theme_object_ != "default"; }

  TteCustomThemeLink* theme_link_ = nullptr;
  std::string theme_object_ = "default";
};

// The skinned frame of the form that control lies on: the first active
// TTeDefaultForm its top-level form owns, or null.
TTeForm* GetParentKsForm(TControl* control);
