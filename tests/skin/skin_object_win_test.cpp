// The Windows side of skin objects: regions, text through GDI, and the
// theme tables a skin source holds.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "skin/skin_object_classes.h"
#include "skin/skin_platform.h"
#include "skin/skin_source.h"
#include "toolkit/win/form.h"
#include "toolkit/win/message.h"

namespace {

constexpr TteColor kKey = 0x007F007F;

// Reads the rectangles that make up a region with two GetRegionData calls. The first call passes a
// null buffer and returns the number of bytes needed. The second call fills a buffer of that size,
// whose RGNDATA header gives in nCount how many RECTs follow. An invalid region returns an empty
// list without calling GDI.
std::vector<RECT> Rects(const tk::Region& region) {
  std::vector<RECT> out;
  if (!region.valid()) return out;
  const DWORD size = GetRegionData(region.get(), 0, nullptr);
  // A byte buffer rather than an RGNDATA, because the header is followed by a variable number of
  // rectangles.
  std::vector<unsigned char> data(size);
  auto* rgn = reinterpret_cast<RGNDATA*>(data.data());
  GetRegionData(region.get(), size, rgn);
  // The rectangles start at the header's Buffer member and run for rdh.nCount entries.
  const auto* r = reinterpret_cast<const RECT*>(rgn->Buffer);
  out.assign(r, r + rgn->rdh.nCount);
  return out;
}

// PtInRegion leaves out a rectangle's right and bottom edges, so a band whose bottom is 11 does
// not hold y = 11.
bool Holds(const tk::Region& region, int x, int y) { return PtInRegion(region.get(), x, y) != FALSE; }

RECT Box(const tk::Region& region) {
  RECT r{};
  GetRgnBox(region.get(), &r);
  return r;
}

// A leaf's region is its bounds. The three transparent or unmasked kinds give no region at all. An
// owner gives the union of its visible children only. Points inside a (5,5) and b (25,25) are in;
// the gap between them (15,15) and the hidden child (42,42) are out.
TEST(SkinRegion, KindsSizesAndTheUnionOfChildren) {
  TSeSkinObject form(nullptr);
  form.SetBoundsRect({0, 0, 100, 50});
  // A leaf's region is its bounds.
  EXPECT_EQ(Box(form.GetRegion()).right, 100);
  // Each of these kinds must give an invalid region; the kind is streamed so that a failure says
  // which one.
  for (TSeKind kind : {skTranparent, skTranparentOnly, skNoMask}) {
    form.Kind = kind;
    EXPECT_FALSE(form.GetRegion().valid()) << int(kind);
  }
  form.Kind = skNone;
  // Child bounds are in the form's coordinates: a covers 0..10 and b covers 20..30, which leaves
  // 10..20 as a gap that the union must not fill.
  auto* a = new TSeSkinObject(&form);
  a->SetBoundsRect({0, 0, 10, 10});
  auto* b = new TSeSkinObject(&form);
  b->SetBoundsRect({20, 20, 30, 30});
  auto* hidden = new TSeSkinObject(&form);
  hidden->SetBoundsRect({40, 40, 45, 45});
  // A child that is not visible adds nothing, so (42,42) inside its bounds stays outside the
  // union.
  hidden->Visible = false;
  const tk::Region united = form.GetRegion();
  EXPECT_TRUE(Holds(united, 5, 5));
  EXPECT_TRUE(Holds(united, 25, 25));
  EXPECT_FALSE(Holds(united, 15, 15));
  EXPECT_FALSE(Holds(united, 42, 42));
  // An owner that draws itself, or is not masked, gives its own region.
  form.DrawIfOwner = true;
  // The gap point (15,15) is now inside, so the whole bounds are used instead of the union.
  EXPECT_TRUE(Holds(form.GetRegion(), 15, 15));
  form.DrawIfOwner = false;
  form.Masked = false;
  EXPECT_TRUE(Holds(form.GetRegion(), 15, 15));
  // A zero-width bounds rectangle gives no region at all, not an empty valid one.
  form.SetBoundsRect({0, 0, 0, 50});
  EXPECT_FALSE(form.GetRegion().valid());
}

// A round mask with 10-pixel margins on a 40x30 object leaves the corner (0,0) outside. The centre
// (20,15) and the middle of the top edge (20,0) stay inside, so only the corners are cut.
TEST(SkinRegion, RoundMaskIsARoundedRectangle) {
  TSeSkinObject o(nullptr);
  o.Kind = skRoundMask;
  o.MarginLeft = 10;
  o.MarginTop = 10;
  o.SetBoundsRect({0, 0, 40, 30});
  const tk::Region r = o.GetRegion();
  EXPECT_FALSE(Holds(r, 0, 0));
  EXPECT_TRUE(Holds(r, 20, 15));
  EXPECT_TRUE(Holds(r, 20, 0));
}

TEST(SkinRegion, BitmapObjectsCutTheKeyColourOut) {
  // A caption strip whose top row and top corners are the key colour.
  TteBitmapList list;
  // The source strip is 20x6 and opaque. All of row 0 and both ends of row 1 are then set to kKey.
  auto image = std::make_unique<TteBitmap>();
  image->Name = "topbar.bmp";
  image->SetSize(20, 6);
  image->Clear(0xFFDCDCDC);
  for (int x = 0; x < 20; ++x) image->SetPixel(x, 0, kKey);
  image->SetPixel(0, 1, kKey);
  image->SetPixel(19, 1, kKey);
  list.Add(std::move(image));

  // The object names the image in its link. SetBitmaps hands over the list that name is found in,
  // and AfterLoad runs next, the same order the other tests here use.
  TSeBitmapObject top(nullptr);
  top.Bitmap->Name = "topbar.bmp";
  top.Bitmap->SetRect({0, 0, 20, 6});
  // With 4-pixel margins and stretch tiling, a 40-wide draw keeps the two 4-pixel edges at size.
  // The middle 12 source columns (20 - 8) stretch across the remaining 32 (40 - 8).
  top.MarginLeft = top.MarginRight = 4;
  top.TileStyle = top.BorderTileStyle = tsStretch;
  top.SetBitmaps(&list);
  top.AfterLoad();
  // Image row 0 lands at y = 5, so the whole of y = 5 is cut. Row 1 lands at y = 6, where its key
  // ends cut x = 10 and x = 49. The image's last row is y = 10, and y = 11 lies past the bounds.
  top.SetBoundsRect({10, 5, 50, 11});  // 40 wide: the middle stretches
  const tk::Region region = top.GetRegion();
  EXPECT_FALSE(Holds(region, 30, 5));  // top row
  EXPECT_FALSE(Holds(region, 10, 6));  // corner
  EXPECT_FALSE(Holds(region, 49, 6));
  EXPECT_TRUE(Holds(region, 11, 6));
  EXPECT_TRUE(Holds(region, 30, 10));
  EXPECT_FALSE(Holds(region, 30, 11));
  // The box top is 6, not 5, because row 0 is cut throughout. Its width is the full 10..50 because
  // rows 2 to 5 have no key pixels.
  const RECT box = Box(region);
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.top, 6);
  EXPECT_EQ(box.right, 50);
  EXPECT_EQ(box.bottom, 11);
  // The region is built at the bounds' offset, yet the bounds read the same once it is done.
  EXPECT_EQ(top.GetBoundsRect(), (TRect{10, 5, 50, 11}));  // moved back
  // One rectangle per run: row 1 has one run (the corners cut), then four
  // full rows that merge into bands.
  EXPECT_FALSE(Rects(region).empty());

  // A client, or an unmasked object, is its bounds.
  top.Kind = skClient;
  // (30,5) lies in the keyed top row, which is cut when masked; a client holds it.
  EXPECT_TRUE(Holds(top.GetRegion(), 30, 5));
  top.Kind = skCaption;
  top.Masked = false;
  EXPECT_TRUE(Holds(top.GetRegion(), 30, 5));
  // No picture, no region.
  TSeBitmapSkinObject none(nullptr);
  none.SetBoundsRect({0, 0, 10, 10});
  // CreateRegion is called directly here, and it gives nothing when no picture is linked.
  EXPECT_FALSE(none.CreateRegion().valid());
}

// Measures the caption once on a canvas and once for the screen. It then draws the caption in
// title objects 200 wide and half the text's width wide, and compares the rightmost inked columns.
TEST(SkinText, TitleIsShortenedWithDots) {
  TteBitmap canvas;
  canvas.SetSize(200, 30);
  TFont font;
  SetSkinDefaultFont(font);
  // full must exceed 20 so that full / 2 is still wide enough to hold some text and the dots.
  const int full = SkinTextWidth(canvas, font, L"Orva V562 Updater");
  ASSERT_GT(full, 20);
  EXPECT_EQ(SkinTextWidth(font, L"Orva V562 Updater"), full);  // the screen measures alike

  // Two objects with the same text: one wide enough, one too narrow.
  const auto draw = [&](int width, TSeKind kind, std::vector<TteColor>* pixels = nullptr) {
    canvas.Clear(0xFFFFFFFF);
    TSeSkinObject title(nullptr);
    title.Kind = kind;
    title.Color = clNone;
    title.Font->SetColor(clBlack);
    title.Text = L"Orva V562 Updater";
    title.SetBoundsRect({0, 0, width, 30});
    title.Draw(canvas, {});
    int right = -1;  // the rightmost inked column
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 200; ++x)
        if ((canvas.GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF && x > right) right = x;
    if (pixels != nullptr) pixels->assign(canvas.Bits(), canvas.Bits() + 200 * 30);
    return right;
  };
  // At 200 wide the whole text fits, so the ink ends past half of full and before full + 2.
  const int wide = draw(200, skTitle);
  EXPECT_GT(wide, full / 2);
  EXPECT_LT(wide, full + 2);
  std::vector<TteColor> shortened, whole;
  // At full / 2 the ink still ends inside the object, so the text was fitted rather than run past
  // the edge.
  const int narrow = draw(full / 2, skTitle, &shortened);
  EXPECT_GT(narrow, 0);
  EXPECT_LT(narrow, full / 2);
  // Other kinds draw the text whole, cut only at the object's edge.
  draw(full / 2, skNone, &whole);
  // The same width drawn as skNone leaves different pixels, so only the title kind shortens.
  EXPECT_NE(shortened, whole);
}

// A saText child is as wide as its text plus both text margins: for "Caption" with margins 3 and
// 5, that is the text width + 8. The parent's bounds are set only after the label's text and
// margins.
TEST(SkinText, TextWidthSetsTheWidthOfTextAlignedChildren) {
  TSeSkinObject parent(nullptr);
  auto* label = new TSeSkinObject(&parent);
  label->Align = saText;
  label->Text = L"Caption";
  label->TextMarginLeft = 3;
  label->TextMarginRight = 5;
  parent.SetBoundsRect({0, 0, 200, 20});
  EXPECT_EQ(label->Width(), SkinTextWidth(*label->Font, L"Caption") + 8);
  // The width exceeds 8 only if the text itself measured wider than zero.
  EXPECT_GT(label->Width(), 8);
}

// Assign carries the theme colour, system colour and font tables into the copy.
TEST(SkinSourceTables, AssignCopiesTheTables) {
  TSeSkinSource source;
  source.Colors().SetColor(ktcWindow, 0x00E8E8E8);
  source.SysColors().SetColor(clBtnFace, 0x00123456);
  source.Fonts().GetFont(ktfCaptionTextNormal).SetHeight(-12);
  TSeSkinSource copy;
  copy.Assign(source);
  EXPECT_EQ(copy.Colors().GetColor(ktcWindow), 0x00E8E8E8);
  EXPECT_EQ(copy.SysColors().GetColor(clBtnFace), 0x00123456);
  EXPECT_EQ(copy.Fonts().GetFont(ktfCaptionTextNormal).Height(), -12);
}

// Builds a parentless object with a name and fill colour. FillColorsAndFonts finds the objects of
// a source by name, as the ListBox note below shows.
std::unique_ptr<TSeSkinObject> Object(const char* name, TColor color) {
  auto o = std::make_unique<TSeSkinObject>(nullptr);
  o->SetName(name);
  o->Color = color;
  return o;
}

// Builds Form, Button and PopupMenu trees and checks which theme entries FillColorsAndFonts writes
// from them. Form's colour goes to the window entry, Title's colour to both caption entries, and
// the skLeft child's colour to the window border. The button's colour goes to all five button
// states, and each TSeTextObject font goes to the matching text entry.
TEST(SkinSourceTables, FilledFromTheObjects) {
  TSeSkinSource source;
  auto form = Object("Form", 0x00E8E8E8);
  auto* top = new TSeSkinObject(form.get());
  top->SetName("Top");
  auto* title = new TSeTextObject(top);
  title->SetName("Title");
  title->Kind = skTitle;
  title->Color = 0x00DCDCDC;
  // Normal font colour 1 and focused colour 2 let the checks below tell which one lands in each
  // caption font entry.
  title->Font->SetColor(0x00000001);
  title->FontFocused->SetColor(0x00000002);
  auto* left = new TSeSkinObject(form.get());
  left->SetName("Left");
  left->Kind = skLeft;
  left->Color = 0x00A0A0A0;
  source.Add(std::move(form));
  auto button = Object("Button", 0x00F0F0F0);
  auto* text = new TSeTextObject(button.get());
  text->SetName("Text");
  text->Font->SetColor(0x00000010);
  text->FontPressed->SetColor(0x00000011);
  text->FontHot->SetColor(0x00000012);
  text->FontFocused->SetColor(0x00000013);
  text->FontDisabled->SetColor(0x00000014);
  source.Add(std::move(button));
  auto popup = Object("PopupMenu", clWhite);
  auto* item = new TSeSkinObject(popup.get());
  item->SetName("Item");
  item->Font->SetColor(clBlack);
  source.Add(std::move(popup));
  // An entry set before filling stays as set when no object feeds it.
  source.Colors().SetColor(ktcList, 0x00010203);  // no "ListBox": left as it is

  source.FillColorsAndFonts();
  EXPECT_EQ(source.Colors().GetColor(ktcWindow), 0x00E8E8E8);
  EXPECT_EQ(source.Colors().GetColor(ktcCaptionNormal), 0x00DCDCDC);
  EXPECT_EQ(source.Colors().GetColor(ktcCaptionInactive), 0x00DCDCDC);
  EXPECT_EQ(source.Colors().GetColor(ktcWindowBorder), 0x00A0A0A0);
  EXPECT_EQ(source.Colors().GetColor(ktcBorder), 0);
  EXPECT_EQ(source.Colors().GetColor(ktcList), 0x00010203);
  for (TteThemeColor c : {ktcButtonNormal, ktcButtonHot, ktcButtonPressed, ktcButtonFocused, ktcButtonDisabled})
    EXPECT_EQ(source.Colors().GetColor(c), 0x00F0F0F0) << int(c);
  EXPECT_EQ(source.Colors().GetColor(ktcHint), clInfoBk);
  // The caption's normal entry takes the title's focused font, and its inactive entry takes the
  // plain font.
  EXPECT_EQ(source.Fonts().GetFont(ktfCaptionTextNormal).Color(), 0x00000002);    // focused state
  EXPECT_EQ(source.Fonts().GetFont(ktfCaptionTextInactive).Color(), 0x00000001);  // normal state
  const struct {
    TteThemeFont entry;
    TColor color;
  } buttonFonts[] = {{ktfButtonTextNormal, 0x10}, {ktfButtonTextPressed, 0x11}, {ktfButtonTextHot, 0x12},
                     {ktfButtonTextFocused, 0x13}, {ktfButtonTextDisabled, 0x14}};
  for (const auto& f : buttonFonts) EXPECT_EQ(source.Fonts().GetFont(f.entry).Color(), f.color) << int(f.entry);
  EXPECT_EQ(source.Fonts().GetFont(ktfPopupMenuItemTextNormal).Color(), clBlack);
  // The disabled popup item entry reads 0x808080, though Item set only its normal font.
  EXPECT_EQ(source.Fonts().GetFont(ktfPopupMenuItemTextDisabled).Color(), 0x808080);
  EXPECT_EQ(source.Fonts().GetFont(ktfWindowTextNormal).Name(), L"Tahoma");
  EXPECT_EQ(source.Fonts().GetFont(ktfWindowTextNormal).Color(), 0);
}

// A form that notes the objects it is asked to repaint.
class TRecordingForm : public TForm {
 public:
  // Stores the LParam of each message numbered 2121 as the object asked for. Every message,
  // recorded or not, still goes on to TForm::Dispatch.
  void Dispatch(TMessage& message) override {
    if (message.Msg == 2121) repainted.push_back(reinterpret_cast<TSeSkinObject*>(message.LParam));
    TForm::Dispatch(message);
  }
  std::vector<TSeSkinObject*> repainted;
};

// Invalidate reaches the control only when the object has a parent control and is visible. Of
// three calls, one is recorded, and it names the object itself.
TEST(SkinObjectWindow, InvalidateAsksTheControlToRepaintTheObject) {
  TRecordingForm form;
  // Gives the form a window, so messages sent to it can reach Dispatch.
  form.HandleNeeded();
  TSeSkinObject object(nullptr);
  object.Invalidate();  // no control: nothing
  object.SetParentControl(&form);
  object.Invalidate();
  object.Visible = false;
  object.Invalidate();  // hidden: nothing
  ASSERT_EQ(form.repainted.size(), 1u);
  EXPECT_EQ(form.repainted[0], &object);
}

// Both system button classes with sbaSysMenu draw nothing without a form. Once the form is the
// parent control, they draw the form's small icon inside their bounds and leave the canvas outside
// it white.
TEST(SkinObjectWindow, SystemMenuButtonDrawsTheFormsIcon) {
  TForm form;
  form.HandleNeeded();
  // A plain red icon for the window.
  std::vector<std::uint32_t> red(16 * 16, 0xFFFF0000);
  // An all-zero AND mask makes every icon pixel opaque, so the whole icon shows the red colour
  // bitmap.
  std::vector<std::uint8_t> mask(16 * 16 / 8, 0);
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = CreateBitmap(16, 16, 1, 32, red.data());
  info.hbmMask = CreateBitmap(16, 16, 1, 1, mask.data());
  HICON icon = CreateIconIndirect(&info);
  // The icon keeps its own copies of the bitmaps, so both can be deleted at once.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  ASSERT_NE(icon, nullptr);
  // Sets the form's small icon, which the system menu button draws; it is cleared before
  // DestroyIcon at the end.
  SendMessageW(form.WindowHandle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));

  // The same checks run for both classes through a base pointer, and the stream names the class
  // when a check fails.
  for (bool skinObject : {false, true}) {
    std::unique_ptr<TSeSkinObject> button;
    if (skinObject) {
      auto b = std::make_unique<TSeSysButtonSkinObject>(nullptr);
      b->Action = sbaSysMenu;
      button = std::move(b);
    } else {
      auto b = std::make_unique<TSeSystemButton>(nullptr);
      b->Action = sbaSysMenu;
      button = std::move(b);
    }
    button->SetBoundsRect({3, 4, 25, 28});
    TteBitmap canvas;
    canvas.SetSize(30, 30);
    canvas.Clear(0xFFFFFFFF);
    button->Draw(canvas, {});
    // (8,8) lies inside the bounds 3..25 x 4..28, so white there means nothing was drawn.
    EXPECT_EQ(canvas.GetPixel(8, 8), 0xFFFFFFFFu) << "drawn without a form";
    button->SetParentControl(&form);
    button->Draw(canvas, {});
    EXPECT_EQ(canvas.GetPixel(8, 8) & 0xFFFFFF, 0xFF0000u) << skinObject;
    // (1,1) lies outside the bounds, so the icon must not spill past them.
    EXPECT_EQ(canvas.GetPixel(1, 1), 0xFFFFFFFFu) << skinObject;
  }
  SendMessageW(form.WindowHandle(), WM_SETICON, ICON_SMALL, 0);
  DestroyIcon(icon);
}

}  // namespace
