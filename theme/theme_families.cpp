// The base theme's answers for every family but the window frame: nothing
// is defined, and drawing gives a plain look of fills and frames, so that a
// descendant which leaves an operation alone still shows something sane.
#include "bitmap/te_bitmap.h"
#include "bitmap/te_color.h"
#include "theme/theme.h"
#include "theme/theme_paint.h"
#include "toolkit/win/canvas.h"

using namespace theme_paint;

namespace {

// Maps a scroll button state to its fill color; Normal and any other value fall to the default.
TColor ButtonStateColor(TteScrollButtonDrawState state) {
  switch (state) {
    case ksbdsPressed: return 0xFF0000;
    case ksbdsHot: return 0x0000FF;
    case ksbdsDisabled: return 0xC0C0C0;
    default: return 0x808080;
  }
}

}  // namespace

// --- Hint ---
bool TteTheme::IsHintDefined(TteHintSubclass, Name) { return false; }
// Like every Is...Defined in this file, the hint query returns false. The client area is the hint
// rectangle passed through Shrink with 10 and 13, while HintDraw fills and frames the full
// rectangle.
TRect TteTheme::HintGetClientRect(TteHintSubclass, TCanvas&, const TteHintInfo& info, Name) {
  return Shrink(info.Rect, 10, 13);
}
void TteTheme::HintDraw(TteHintSubclass, TCanvas& canvas, const TteHintInfo& info, Name) {
  FillAndFrame(canvas, info.Rect, 0x00FFFF, 0x0000FF);
}

// --- Label ---
bool TteTheme::IsLabelDefined(TteLabelSubclass, Name) { return false; }
// Only label and check report transparent; every other family with a transparency query reports
// false, and dock, tool and bar dock have no such query.
bool TteTheme::IsLabelTransparent(TteLabelSubclass, Name) { return true; }
void TteTheme::LabelDrawText(TteLabelSubclass, TCanvas& canvas, TteLabelInfo, const TteTextInfo& text, Name) {
  // Every text operation in this file forwards the text record unchanged to DrawThemeText and
  // ignores the family's own info record.
  DrawThemeText(canvas, text);
}

// --- Panel ---
bool TteTheme::IsPanelDefined(TtePanelSubclass, Name) { return false; }
bool TteTheme::IsPanelTransparent(TtePanelSubclass, Name) { return false; }
TRect TteTheme::PanelGetClientRect(TtePanelSubclass, const TtePanelInfo& info, Name) { return info.Rect; }
// Order matters: the fill comes first, the raised edge on top of it; for a header the black frame
// then repaints the outer ring, and the sunken edge goes two pixels in.
void TteTheme::PanelDraw(TtePanelSubclass sc, TCanvas& canvas, const TtePanelInfo& info, Name) {
  Fill(canvas, info.Rect, 0xC0C0C0);
  RaisedEdge(canvas, info.Rect);
  if (sc == kpscHeader) {
    Frame(canvas, info.Rect, clBlack);
    SunkenEdge(canvas, Shrink(info.Rect, 2, 2));
  }
}
// Panel buttons draw nothing in the base theme.
void TteTheme::PanelDrawButton(TtePanelSubclass, TCanvas&, const TtePanelButtonInfo&, Name) {}
void TteTheme::PanelDrawText(TtePanelSubclass, TCanvas& canvas, const TtePanelInfo&, const TteTextInfo& text, Name) {
  DrawThemeText(canvas, text);
}

// --- Button ---
bool TteTheme::IsButtonDefined(TteButtonSubclass, Name) { return false; }
bool TteTheme::IsButtonTransparent(TteButtonSubclass, Name) { return false; }
// Disabled returns before painting anything. The fill color starts as ktcButtonFocused and is
// replaced for Pressed (ktcButtonPressed) and Hot (ktcButtonNormal). Normal, Default and Checked
// states therefore use the focused color.
void TteTheme::ButtonDraw(TteButtonSubclass, TCanvas& canvas, const TteButtonInfo& info, Name) {
  if (info.DrawState == kbdsDisabled) return;
  TteThemeColor which = ktcButtonFocused;
  if (info.DrawState == kbdsPressed) which = ktcButtonPressed;
  if (info.DrawState == kbdsHot) which = ktcButtonNormal;
  const TColor color = Colors().GetColor(which);
  const TRect& r = info.Rect;
  // The fill is inset by one so the black frame drawn next owns the outer ring.
  Fill(canvas, Shrink(r, 1, 1), color);
  Frame(canvas, r, clBlack);
  const TRect inner = Shrink(r, 1, 1);
  if (info.DrawState == kbdsPressed) {
    SunkenEdge(canvas, inner);
  } else if (info.DrawState == kbdsHot) {
    // Hot gets a line in the color shifted by 30, running up the left side from the bottom and
    // then across the top.
    canvas.Pen().SetColor(StdChangeColor(color, 30));
    canvas.MoveTo(inner.Left, inner.Bottom - 1);
    canvas.LineTo(inner.Left, inner.Top);
    canvas.LineTo(inner.Right, inner.Top);
  } else if (info.DrawState == kbdsFocused) {
    // Focused gets a line in the color shifted by -30, running across the bottom and then up the
    // right side, mirroring the hot line.
    canvas.Pen().SetColor(StdChangeColor(color, -30));
    canvas.MoveTo(inner.Left, inner.Bottom - 1);
    canvas.LineTo(inner.Right - 1, inner.Bottom - 1);
    canvas.LineTo(inner.Right - 1, inner.Top - 1);
  }
}
void TteTheme::ButtonDrawText(TteButtonSubclass, TCanvas& canvas, const TteButtonInfo&, const TteTextInfo& text,
                              Name) {
  DrawThemeText(canvas, text);
}
// A null bitmap draws nothing; a bitmap is drawn at the rectangle's top-left corner, with no
// scaling or clipping to the rectangle.
void TteTheme::ButtonDrawGlyph(TteButtonSubclass, TCanvas& canvas, const TteButtonInfo&, const TteGlyphInfo& glyph,
                               Name) {
  if (glyph.Bitmap != nullptr) glyph.Bitmap->Draw(canvas, glyph.Rect.Left, glyph.Rect.Top);
}

// --- Check ---
bool TteTheme::IsCheckDefined(TteCheckSubclass, Name) { return false; }
bool TteTheme::IsCheckTransparent(TteCheckSubclass, Name) { return true; }
// No box or mark is drawn for a check, although CheckGetSize still reports 13 by 13 for layout.
void TteTheme::CheckDraw(TteCheckSubclass, TCanvas&, const TteCheckInfo&, Name) {}
void TteTheme::CheckDrawText(TteCheckSubclass, TCanvas& canvas, const TteCheckInfo&, const TteTextInfo& text, Name) {
  DrawThemeText(canvas, text);
}
SIZE TteTheme::CheckGetSize(TteCheckSubclass, Name) { return {13, 13}; }

// --- Splitter ---
bool TteTheme::IsSplitterDefined(TteSplitterSubclass, Name) { return false; }
bool TteTheme::IsSplitterTransparent(TteSplitterSubclass, Name) { return false; }
void TteTheme::SplitterDraw(TteSplitterSubclass, TCanvas& canvas, const TteSplitterInfo& info, Name) {
  FillAndFrame(canvas, info.Rect, 0xC0C0C0, clBlack);
}

// --- Scroll ---
bool TteTheme::IsScrollDefined(TteScrollSubclass, Name) { return false; }
bool TteTheme::IsScrollTransparent(TteScrollSubclass, Name) { return false; }
void TteTheme::ScrollDraw(TteScrollSubclass, TCanvas&, const TteScrollInfo&, Name) {}
// Fill the button by state, then outline an inset rectangle with a clear brush so the outline
// shapes do not repaint the fill.
void TteTheme::ScrollDrawButton(TteScrollSubclass, TCanvas& canvas, const TteScrollButtonInfo& button, Name) {
  FillAndFrame(canvas, button.Rect, ButtonStateColor(button.DrawState), clBlack);
  const TRect outline = Shrink(button.Rect, 5, 4);
  canvas.Pen().SetColor(0x800000);
  canvas.Brush().SetStyle(bsClear);
  // Arrow and page buttons get a rounded outline with 5-pixel corners drawn through the Win32
  // RoundRect on the canvas handle; sliders get a square frame; plus, minus and custom get only
  // the fill.
  switch (button.ButtonClass) {
    case ksbcUp: case ksbcDown: case ksbcPageUp: case ksbcPageDown:
      canvas.Pen().SetColor(0x800000);
      RoundRect(canvas.Handle(), outline.Left, outline.Top, outline.Right, outline.Bottom, 5, 5);
      break;
    case ksbcHorzSlider: case ksbcVertSlider:
      Frame(canvas, outline, 0x800000);
      break;
    default:
      break;
  }
  // Restores the solid brush so later fills on this canvas are not left hollow.
  canvas.Brush().SetStyle(bsSolid);
}
void TteTheme::ScrollDrawArea(TteScrollSubclass, TCanvas& canvas, const TteScrollAreaInfo& area, Name) {
  // The cast relies on the area and button state enums listing Normal, Pressed, Hot and Disabled
  // in the same order.
  FillAndFrame(canvas, area.Rect, ButtonStateColor(static_cast<TteScrollButtonDrawState>(area.DrawState)), clBlack);
}

// --- Progress ---
bool TteTheme::IsProgressDefined(TteProgressSubclass, Name) { return false; }
bool TteTheme::IsProgressTransparent(TteProgressSubclass, Name) { return false; }
TRect TteTheme::ProgressGetClientRect(TteProgressSubclass, const TteProgressInfo& info, Name) { return info.Rect; }
// Progress bars draw nothing, and their client area is their whole rectangle.
void TteTheme::ProgressDraw(TteProgressSubclass, TCanvas&, const TteProgressInfo&, Name) {}

// --- Track ---
bool TteTheme::IsTrackDefined(TteTrackSubclass, Name) { return false; }
bool TteTheme::IsTrackTransparent(TteTrackSubclass, Name) { return false; }
void TteTheme::TrackDraw(TteTrackSubclass, TCanvas& canvas, const TteTrackInfo& info, Name) {
  FillAndFrame(canvas, info.Rect, 0xC0C0C0, clBlack);
}
void TteTheme::TrackBarDraw(TteTrackSubclass, TCanvas& canvas, const TteTrackBarInfo& bar, Name) {
  FillAndFrame(canvas, bar.Rect, 0x808080, clBlack);
}
void TteTheme::TrackDrawThumb(TteTrackSubclass, TCanvas& canvas, const TteTrackThumbInfo& thumb, Name) {
  FillAndFrame(canvas, thumb.Rect, 0xC0C0C0, clBlack);
}
// A zero thumb size; callers sizing a thumb from this get no room for one.
SIZE TteTheme::TrackGetThumbSize(TteTrackSubclass, TCanvas&, const TteTrackThumbInfo&, Name) { return {0, 0}; }

// --- Header ---
bool TteTheme::IsHeaderDefined(TteHeaderSubclass, Name) { return false; }
bool TteTheme::IsHeaderTransparent(TteHeaderSubclass, Name) { return false; }
void TteTheme::HeaderDraw(TteHeaderSubclass, TCanvas& canvas, const TteHeaderInfo& info, Name) {
  FillAndFrame(canvas, info.Rect, 0xC0C0C0, clBlack);
}
void TteTheme::HeaderDrawSection(TteHeaderSubclass, TCanvas& canvas, const TteHeaderSectionInfo& section, Name) {
  FillAndFrame(canvas, section.Rect, 0xC0C0C0, clBlack);
}
void TteTheme::HeaderDrawText(TteHeaderSubclass, TCanvas& canvas, const TteHeaderSectionInfo&,
                              const TteTextInfo& text, Name) {
  DrawThemeText(canvas, text);
}
// Header glyphs draw nothing; in this file only ButtonDrawGlyph paints a glyph, and every other
// family's glyph call is empty.
void TteTheme::HeaderDrawGlyph(TteHeaderSubclass, TCanvas&, const TteHeaderSectionInfo&, const TteGlyphInfo&, Name) {}

// --- Status ---
bool TteTheme::IsStatusDefined(TteStatusSubclass, Name) { return false; }
bool TteTheme::IsStatusTransparent(TteStatusSubclass, Name) { return false; }
TRect TteTheme::StatusGetClientRect(TteStatusSubclass, const TteStatusInfo& info, Name) { return info.Rect; }
void TteTheme::StatusDraw(TteStatusSubclass, TCanvas& canvas, const TteStatusInfo& info, Name) {
  FillAndFrame(canvas, info.Rect, 0xC0C0C0, clBlack);
}
void TteTheme::StatusDrawPanel(TteStatusSubclass, TCanvas& canvas, const TteStatusPanelInfo& panel, Name) {
  // Status panels use a grey frame rather than the black one around the bar itself.
  FillAndFrame(canvas, panel.Rect, 0xC0C0C0, 0x808080);
}
void TteTheme::StatusDrawText(TteStatusSubclass, TCanvas& canvas, const TteStatusPanelInfo&, const TteTextInfo& text,
                              Name) {
  DrawThemeText(canvas, text);
}
void TteTheme::StatusDrawGlyph(TteStatusSubclass, TCanvas&, const TteStatusPanelInfo&, const TteGlyphInfo&, Name) {}

// --- Edit ---
bool TteTheme::IsEditDefined(TteEditSubclass, Name) { return false; }
bool TteTheme::IsEditTransparent(TteEditSubclass, Name) { return false; }
// The edit's client area is its rectangle passed through Shrink with 3 and 3, leaving room for the
// frame EditDraw paints.
TRect TteTheme::EditGetClientRect(TteEditSubclass, TCanvas&, const TteEditInfo& info, Name) {
  return Shrink(info.Rect, 3, 3);
}
void TteTheme::EditDraw(TteEditSubclass, TCanvas& canvas, const TteEditInfo& info, Name) {
  // Edit and memo draw with fixed colors and ignore their draw state, so focus and read-only look
  // the same.
  FillAndFrame(canvas, info.Rect, 0xFF0000, 0x0000FF);
}
void TteTheme::EditDrawButton(TteEditSubclass, TCanvas& canvas, const TteEditButtonInfo& button, Name) {
  FillAndFrame(canvas, button.Rect, 0x008000, 0x00FFFF);
}

// --- Group ---
bool TteTheme::IsGroupDefined(TteGroupSubclass, Name) { return false; }
bool TteTheme::IsGroupTransparent(TteGroupSubclass, Name) { return false; }
TRect TteTheme::GroupGetClientRect(TteGroupSubclass, const TteGroupInfo& info, Name) { return info.Rect; }
void TteTheme::GroupDraw(TteGroupSubclass, TCanvas& canvas, const TteGroupInfo& info, Name) {
  Frame(canvas, info.Rect, 0x808080);
}
void TteTheme::GroupDrawText(TteGroupSubclass, TCanvas& canvas, const TteGroupInfo&, const TteTextInfo& text, Name) {
  DrawThemeText(canvas, text);
}

// --- Memo ---
bool TteTheme::IsMemoDefined(TteMemoSubclass, Name) { return false; }
bool TteTheme::IsMemoTransparent(TteMemoSubclass, Name) { return false; }
TRect TteTheme::MemoGetClientRect(TteMemoSubclass, TCanvas&, const TteMemoInfo& info, Name) { return info.Rect; }
void TteTheme::MemoDraw(TteMemoSubclass, TCanvas& canvas, const TteMemoInfo& info, Name) {
  FillAndFrame(canvas, info.Rect, 0xFF0000, 0x0000FF);
}

// --- Box ---
bool TteTheme::IsBoxDefined(TteBoxSubclass, Name) { return false; }
bool TteTheme::IsBoxTransparent(TteBoxSubclass, Name) { return false; }
TRect TteTheme::BoxGetClientRect(TteBoxSubclass, TCanvas&, const TteBoxInfo& info, Name) { return info.Rect; }
void TteTheme::BoxDraw(TteBoxSubclass, TCanvas& canvas, const TteBoxInfo& info, Name) {
  FillAndFrame(canvas, info.Rect, 0xC0C0C0, clBlack);
}

// --- Menu ---
bool TteTheme::IsMenuDefined(TteMenuSubclass, Name) { return false; }
bool TteTheme::IsMenuTransparent(TteMenuSubclass, Name) { return false; }
TRect TteTheme::MenuGetClientRect(TteMenuSubclass, const TteMenuInfo& info, Name) { return info.Rect; }
void TteTheme::MenuDraw(TteMenuSubclass, TCanvas& canvas, const TteMenuInfo& info, Name) {
  FillAndFrame(canvas, info.Rect, 0xC0C0C0, clBlack);
}
void TteTheme::MenuDrawItem(TteMenuSubclass, TCanvas& canvas, const TteMenuItemInfo& item, Name) {
  // Only Hot and Selected get the highlight fill; Disabled and every other state share the plain
  // fill.
  Fill(canvas, item.Rect, item.DrawState == kmidsHot || item.DrawState == kmidsSelected ? 0x800000 : 0xC0C0C0);
}
void TteTheme::MenuDrawItemText(TteMenuSubclass, TCanvas& canvas, const TteMenuItemInfo&, const TteTextInfo& text,
                                Name) {
  DrawThemeText(canvas, text);
}
void TteTheme::MenuDrawItemGlyph(TteMenuSubclass, TCanvas&, const TteMenuItemInfo&, const TteMenuGlyphInfo&, Name) {}

// --- Dock ---
bool TteTheme::IsDockDefined(TteDockSubclass, Name) { return false; }
// Dock has no transparency query and draws a fill with no frame.
TRect TteTheme::DockGetClientRect(TteDockSubclass, const TteDockInfo& info, Name) { return info.Rect; }
void TteTheme::DockDraw(TteDockSubclass, TCanvas& canvas, const TteDockInfo& info, Name) {
  Fill(canvas, info.Rect, 0xC0C0C0);
}

// --- Tool ---
bool TteTheme::IsToolDefined(TteToolSubclass, Name) { return false; }
TRect TteTheme::ToolGetClientRect(TteToolSubclass, const TteToolInfo& info, Name) { return info.Rect; }
void TteTheme::ToolDraw(TteToolSubclass, TCanvas& canvas, const TteToolInfo& info, Name) {
  FillAndFrame(canvas, info.Rect, 0xC0C0C0, clBlack);
}
void TteTheme::ToolDrawItem(TteToolSubclass, TCanvas& canvas, const TteToolItemInfo& item, Name) {
  // Only Hot and Pressed are highlighted; the Checked states fall to the plain fill.
  Fill(canvas, item.Rect, item.DrawState == mtidsHot || item.DrawState == mtidsPressed ? 0x800000 : 0xC0C0C0);
}
void TteTheme::ToolDrawItemText(TteToolSubclass, TCanvas& canvas, const TteToolItemInfo&, const TteTextInfo& text,
                                Name) {
  DrawThemeText(canvas, text);
}
void TteTheme::ToolDrawItemGlyph(TteToolSubclass, TCanvas&, const TteToolItemInfo&, const TteToolGlyphInfo&, Name) {}

// --- BarDock ---
bool TteTheme::IsBarDockDefined(TteBarDockSubclass, Name) { return false; }
TRect TteTheme::BarDockGetClientRect(TteBarDockSubclass, TCanvas&, const TteBarDockInfo& info, Name) {
  return info.Rect;
}
void TteTheme::BarDockDraw(TteBarDockSubclass, TCanvas& canvas, const TteBarDockInfo& info, Name) {
  // The bar dock takes its fill from the theme's color table under ktcBarDock instead of a fixed
  // value.
  Fill(canvas, info.Rect, Colors().GetColor(ktcBarDock));
}

// --- Bar ---
bool TteTheme::IsBarDefined(TteBarSubclass, Name) { return false; }
bool TteTheme::IsBarTransparent(TteBarSubclass, Name) { return false; }
TRect TteTheme::BarGetClientRect(TteBarSubclass, TCanvas&, const TteBarInfo& info, Name) { return info.Rect; }
void TteTheme::BarDraw(TteBarSubclass, TCanvas& canvas, const TteBarInfo& info, Name) {
  FillAndFrame(canvas, info.Rect, 0xC0C0C0, clBlack);
}
void TteTheme::BarDrawCaption(TteBarSubclass, TCanvas& canvas, const TteBarCaptionInfo& caption, Name) {
  FillAndFrame(canvas, caption.Rect, 0x808080, clBlack);
}
void TteTheme::BarDrawButton(TteBarSubclass, TCanvas& canvas, const TteBarButtonInfo& button, Name) {
  FillAndFrame(canvas, button.Rect, 0xC0C0C0, clBlack);
}
void TteTheme::BarDrawItem(TteBarSubclass, TCanvas& canvas, const TteBarItemInfo& item, Name) {
  Fill(canvas, item.Rect, 0xC0C0C0);
}
// Unlike the other text calls, bar text receives no item record, only the text.
void TteTheme::BarDrawText(TteBarSubclass, TCanvas& canvas, const TteTextInfo& text, Name) {
  DrawThemeText(canvas, text);
}

// --- Tab ---
bool TteTheme::IsTabDefined(TteTabSubclass, Name) { return false; }
bool TteTheme::IsTabTransparent(TteTabSubclass, Name) { return false; }
TRect TteTheme::TabGetClientRect(TteTabSubclass, const TteTabInfo& info, Name) { return info.Rect; }
void TteTheme::TabDraw(TteTabSubclass, TCanvas& canvas, const TteTabInfo& info, Name) {
  FillAndFrame(canvas, info.Rect, 0xC0C0C0, clBlack);
}
// Every tab item gets the same framed fill whatever its side, position or state.
void TteTheme::TabDrawItem(TteTabSubclass, TCanvas& canvas, const TteTabItemInfo& item, Name) {
  FillAndFrame(canvas, item.Rect, 0xC0C0C0, clBlack);
}
void TteTheme::TabDrawButton(TteTabSubclass, TCanvas& canvas, const TteTabButtonInfo& button, Name) {
  FillAndFrame(canvas, button.Rect, 0xC0C0C0, clBlack);
}
void TteTheme::TabDrawText(TteTabSubclass, TCanvas& canvas, const TteTabItemInfo&, const TteTextInfo& text, Name) {
  DrawThemeText(canvas, text);
}
void TteTheme::TabDrawGlyph(TteTabSubclass, TCanvas&, const TteTabItemInfo&, const TteGlyphInfo&, Name) {}

// --- List ---
bool TteTheme::IsListDefined(TteListSubclass, Name) { return false; }
bool TteTheme::IsListTransparent(TteListSubclass, Name) { return false; }
TRect TteTheme::ListGetClientRect(TteListSubclass, const TteListInfo& info, Name) { return info.Rect; }
void TteTheme::ListDraw(TteListSubclass, TCanvas& canvas, const TteListInfo& info, Name) {
  // List, tree and grid backgrounds come from the theme's color table, each under its own key.
  FillAndFrame(canvas, info.Rect, Colors().GetColor(ktcList), clBlack);
}
void TteTheme::ListDrawColumn(TteListSubclass, TCanvas& canvas, const TteListColumnInfo& column, Name) {
  FillAndFrame(canvas, column.Rect, 0xC0C0C0, clBlack);
}
void TteTheme::ListDrawItem(TteListSubclass, TCanvas& canvas, const TteListItemInfo& item, Name) {
  // Only selected items are filled; other states paint nothing and leave ListDraw's background
  // showing.
  if (item.DrawState == klidsSelected) Fill(canvas, item.Rect, 0x800000);
}
void TteTheme::ListDrawText(TteListSubclass, TCanvas& canvas, const TteListItemInfo&, const TteTextInfo& text, Name) {
  DrawThemeText(canvas, text);
}
void TteTheme::ListDrawGlyph(TteListSubclass, TCanvas&, const TteListItemInfo&, const TteListGlyphInfo&, Name) {}

// --- Tree ---
bool TteTheme::IsTreeDefined(TteTreeSubclass, Name) { return false; }
bool TteTheme::IsTreeTransparent(TteTreeSubclass, Name) { return false; }
TRect TteTheme::TreeGetClientRect(TteTreeSubclass, const TteTreeInfo& info, Name) { return info.Rect; }
void TteTheme::TreeDraw(TteTreeSubclass, TCanvas& canvas, const TteTreeInfo& info, Name) {
  FillAndFrame(canvas, info.Rect, Colors().GetColor(ktcTree), clBlack);
}
void TteTheme::TreeDrawItem(TteTreeSubclass, TCanvas& canvas, const TteTreeItemInfo& item, Name) {
  // As for list items, only kridsSelected is filled.
  if (item.DrawState == kridsSelected) Fill(canvas, item.Rect, 0x800000);
}
void TteTheme::TreeDrawText(TteTreeSubclass, TCanvas& canvas, const TteTreeItemInfo&, const TteTextInfo& text, Name) {
  DrawThemeText(canvas, text);
}
void TteTheme::TreeDrawGlyph(TteTreeSubclass, TCanvas&, const TteTreeItemInfo&, const TteGlyphInfo&, Name) {}

// --- Grid ---
bool TteTheme::IsGridDefined(TteGridSubclass, Name) { return false; }
bool TteTheme::IsGridTransparent(TteGridSubclass, Name) { return false; }
TRect TteTheme::GridGetClientRect(TteGridSubclass, const TteGridInfo& info, Name) { return info.Rect; }
void TteTheme::GridDraw(TteGridSubclass, TCanvas& canvas, const TteGridInfo& info, Name) {
  FillAndFrame(canvas, info.Rect, Colors().GetColor(ktcGrid), clBlack);
}
void TteTheme::GridDrawItem(TteGridSubclass, TCanvas& canvas, const TteGridItemInfo& item, Name) {
  // Grid cells are framed but not filled, so GridDraw's background shows through every cell.
  Frame(canvas, item.Rect, 0x808080);
}
void TteTheme::GridDrawText(TteGridSubclass, TCanvas& canvas, const TteGridItemInfo&, const TteTextInfo& text, Name) {
  DrawThemeText(canvas, text);
}
void TteTheme::GridDrawGlyph(TteGridSubclass, TCanvas&, const TteGridItemInfo&, const TteGlyphInfo&, Name) {}
