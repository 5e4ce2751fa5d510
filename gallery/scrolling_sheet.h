#pragma once
// A sheet of numbered cells larger than itself, seen through a skinned
// control's own scroll bars: the gallery's control that scrolls. Tab
// reaches it; the arrows step a cell, the page keys a page, Home and End
// go to the top and the bottom, each through the bar it moves.
#include "controls/te_control.h"

struct TWMScroll;
struct TWMGetDlgCode;

class TScrollingSheet : public TTeControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TScrollingSheet(TComponent* owner);

  // The sheet's size and the size of one cell, in pixels.
  static constexpr int kCellWidth = 40, kCellHeight = 20, kColumns = 12, kRows = 20;

  // Where the sheet's top-left corner is scrolled to.
  int OffsetX() const { return GetScrollPos(0); }
  int OffsetY() const { return GetScrollPos(1); }
  // The sheet moved.
  TNotifyEvent OnScrolled;

  void PaintBuffer(TCanvas& canvas) override;
  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override;

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 protected:
  void CreateParams(TCreateParams& params) override;
  void DoHScroll(TTeScrollCode code, int& position) override;
  void DoVScroll(TTeScrollCode code, int& position) override;

 private:
  // The bars' range and page follow the part of the sheet that shows.
  void UpdateRanges();
  int LastPosition(int bar) const;
  void WMScroll(TWMScroll& m);
  void WMKeyDown(TWMKey& m);
  void WMGetDlgCode(TWMGetDlgCode& m);
};
