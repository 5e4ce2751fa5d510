#pragma once
// What a skinned frame's window management asks of the frame, besides the
// hook's window and owner: the options that rule the actions, moving and
// sizing, its action events, and the few calls that measure and repaint
// it. The skinned form is such a frame; the window management knows it
// only as this, so neither includes the other.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "controls/caption_button_tracking.h"
#include "controls/form_frame.h"
#include "controls/form_menu_links.h"
#include "controls/frame_effects.h"
#include "controls/hook.h"
#include "controls/window_actions.h"
#include "controls/window_areas.h"
#include "controls/window_moving.h"

class TManagedFrame : public TTeHook {
 public:
  using TTeHook::TTeHook;

  // Something of the frame changed: what it must do about it.
  enum class TFrameChange : std::uint8_t {
    Look,     // what it shows (a button's look, activity, caption, icon, state): painted again now
    Picture,  // what the theme draws: the kept pictures drawn again, frame and client at once
    Layout,   // its geometry: laid out again keeping the client size, then all repainted
  };
  virtual void FrameChanged(TFrameChange change) = 0;
  virtual void DisableDrawing() = 0;
  virtual void EnableDrawing() = 0;

  virtual TTeBorderIcons BorderIcons() const = 0;
  virtual bool MinimizeApplication() const = 0;
  virtual bool StayOnTop() const = 0;
  virtual void SetStayOnTop(bool value) = 0;
  virtual TTeDragging& Dragging() = 0;
  virtual TTeGravitation& Gravitation() = 0;
  virtual TTeShadow& Shadow() = 0;
  virtual std::wstring GetCaption() const = 0;
  // The event asked before action (OnClose, OnMaximize, ...); none for an
  // action without one.
  virtual TTeFormActionEvent* ActionEvent(TWindowAction action) = 0;
  virtual TCaptionButtonTracking& CaptionButtons() = 0;
  // The program's own menus its system menu shows or copies in, and how.
  virtual TFormMenuLinks& MenuLinks() = 0;
  virtual bool SystemMenuLinkMerge() const = 0;
  virtual bool SystemMenuLinkMergeAtFirst() const = 0;

  // The monitors and the frame's size, as the window actions and the size
  // limits are computed from them.
  virtual TWindowSurroundings Surroundings() const = 0;
  virtual TWindowSize GetMaxTrackSize() = 0;
  virtual TWindowSize GetMinTrackSize() = 0;
  // The rectangle of a caption button in window coordinates; empty when the
  // form has none.
  virtual RECT GetCaptionButtonRect(TTeBorderIcon icon) = 0;
  // The theme's hit code at x, y in window coordinates.
  virtual TteWindowHitTest GetHitTest(int x, int y) = 0;

  // Keeps what Surroundings() finds for the length of a scope: one message
  // asks for both size limits and the machine's facts, and each asking
  // would look at every monitor again.
  class THeldSurroundings {
   public:
    explicit THeldSurroundings(const TManagedFrame& frame);
    ~THeldSurroundings();
    THeldSurroundings(const THeldSurroundings&) = delete;
    THeldSurroundings& operator=(const THeldSurroundings&) = delete;

   private:
    const TManagedFrame& frame_;
    bool outer_;  // an enclosing scope holds them already
  };

 protected:
  // What a THeldSurroundings keeps, for Surroundings() to answer with.
  const std::optional<TWindowSurroundings>& HeldSurroundings() const { return held_surroundings_; }

 private:
  mutable std::optional<TWindowSurroundings> held_surroundings_;
};
