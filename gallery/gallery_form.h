#pragma once
// The gallery's window: every skinned control of the library in its
// states, read from its form resource like the updater's. What the user
// does with them is written to the log memo.
#include <memory>
#include <string>

#include "controls/te_button.h"
#include "controls/te_form.h"
#include "controls/te_memo.h"
#include "controls/te_scroll_bar.h"
#include "gallery/scrolling_sheet.h"
#include "gallery/theme_picker.h"
#include "gallery/tool_window.h"
#include "toolkit/win/action.h"
#include "toolkit/win/form.h"
#include "toolkit/win/image_list.h"

class TGalleryForm : public TForm {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TTeButton* KindCustomButton = nullptr;
  TTeButton* DisabledGlyphButton = nullptr;
  TTeMemo* LogMemo = nullptr;
  TTeScrollBar* ScrollBar1 = nullptr;
  TScrollingSheet* Sheet = nullptr;
  TImageList* ImageList1 = nullptr;
  TTeThemeEngine* TeThemeEngine1 = nullptr;
  TTeThemeList* TeThemeList1 = nullptr;
  TTeThemeLink* TeThemeLink1 = nullptr;
  TLabel* ShiftLabel = nullptr;
  TTeForm* TeForm1 = nullptr;

  void FormCreate(TObject* sender);
  void FormCloseQuery(TObject* sender, bool& canClose);
  void ButtonClick(TObject* sender);
  void DefaultButtonClick(TObject* sender);
  void CancelButtonClick(TObject* sender);
  void Action1Execute(TObject* sender);
  void ScrollBar1Change(TObject* sender);
  void SheetScrolled(TObject* sender);
  void HueDownClick(TObject* sender);
  void HueUpClick(TObject* sender);
  void DarkerClick(TObject* sender);
  void BrighterClick(TObject* sender);
  // The gallery's own items in the skinned system menu and the tray menu.
  void StampItemClick(TObject* sender);
  void TrayShowItemClick(TObject* sender);

  // A line at the end of the log.
  void Log(const std::wstring& line);

 protected:
  void BindComponents() override;

 private:
  std::unique_ptr<TThemePicker> picker_;
  std::unique_ptr<TToolWindow> tools_;
};
