// The skinned button's picture, stock kinds, action and modal result on
// real windows, in the plain look: which cell of which picture is drawn
// where, grey until hot, a stock kind's caption, result and picture, an
// action's caption and handler, and the modal result a click hands to a
// modal form.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "controls/te_button.h"
#include "painted.h"
#include "shared_form.h"
#include "tests/toolkit_win/timer_steps.h"
#include "theme/theme_manager.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/text_form.h"
#include "toolkit/win/application.h"
#include "toolkit/win/code_page.h"
#include "toolkit/win/form.h"
#include "toolkit/win/gdi_objects.h"
#include "toolkit/win/image_list.h"

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 48;
constexpr COLORREF kTeal = RGB(0, 128, 128);

// Cells of 16 x 16 in the given colours; the bottom-left pixel of the strip
// is teal, the colour a glyph is transparent in.
void Cells(TBitmap& bitmap, std::initializer_list<COLORREF> colours) {
  // One 16-pixel cell per colour, side by side; the test expects three colours to give NumGlyphs
  // 3.
  bitmap.SetSize(static_cast<int>(colours.size()) * 16, 16);
  int i = 0;
  for (const COLORREF colour : colours) {
    const RECT r{i * 16, 0, i * 16 + 16, 16};
    const tk::Brush brush(CreateSolidBrush(colour));
    FillRect(bitmap.Canvas().Handle(), &r, brush.get());
    ++i;
  }
  // Set after all the fills, so that no fill covers it; it lies in the first cell's bottom-left
  // corner.
  SetPixel(bitmap.Canvas().Handle(), 0, 15, kTeal);
}

class ButtonPictureTest : public TSharedFormTest<300, 120> {
 public:
  void SetUp() override {
    // The expected colours are those of the plain look, so no theme may be active.
    ASSERT_EQ(CurrentTheme(), nullptr);
    // A fresh button for each case on the suite's shared form. It has no owner, so the unique_ptr
    // alone frees it.
    button_ = std::make_unique<TTeButton>(nullptr);
    button_->SetParent(shared_form_);
    button_->SetBounds(8, 8, kWidth, kHeight);
    button_->SetCaption(L"Go");
  }

  // The colour drawn at the centre of the picture's place.
  COLORREF GlyphCentre() {
    const RECT g = button_->GetGlyphRect();
    const TPainted painted(*button_, kWidth, kHeight);
    return painted.Pixel((g.left + g.right) / 2, (g.top + g.bottom) / 2);
  }

  std::unique_ptr<TTeButton> button_;
};

// The cells stand for normal, disabled and pressed. The test expects red in every layout, blue
// while the left button is down, and green once the button is disabled.
TEST_F(ButtonPictureTest, EachStateDrawsItsCellInThePlaceOfTheLayout) {
  TBitmap glyph;
  Cells(glyph, {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)});
  button_->SetGlyph(glyph);
  EXPECT_EQ(button_->NumGlyphs(), 3);
  for (const TButtonLayout layout : {blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom}) {
    SCOPED_TRACE(static_cast<int>(layout));
    button_->SetLayout(layout);
    EXPECT_EQ(GlyphCentre(), RGB(255, 0, 0));
  }
  button_->SetLayout(blGlyphLeft);
  SendMessageW(button_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 20));
  EXPECT_EQ(GlyphCentre(), RGB(0, 0, 255));
  // The release is sent far outside the button, which ends the press before the button is
  // disabled.
  SendMessageW(button_->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(500, 500));
  button_->SetEnabled(false);
  EXPECT_EQ(GlyphCentre(), RGB(0, 255, 0));
}

TEST_F(ButtonPictureTest, TheGlyphsTransparentColourShowsTheFace) {
  TBitmap glyph;
  Cells(glyph, {RGB(255, 0, 0)});
  button_->SetGlyph(glyph);
  const RECT g = button_->GetGlyphRect();
  // The picture is centred in its place, which holds the spacing too.
  const int left = g.left + (g.right - g.left - 16) / 2;
  const int top = g.top + (g.bottom - g.top - 16) / 2;
  const TPainted painted(*button_, kWidth, kHeight);
  // Inside the cell, (left + 1, top + 14) is red. (left, top + 15) is the teal pixel, so the
  // button face shows through there.
  EXPECT_EQ(painted.Pixel(left + 1, top + 14), RGB(255, 0, 0));
  EXPECT_EQ(painted.Pixel(left, top + 15), ColorToRGB(clBtnFace));
}

TEST_F(ButtonPictureTest, APictureAloneIsDimmedWhenDisabledAndGreyUntilHot) {
  TBitmap glyph;
  Cells(glyph, {RGB(255, 0, 0)});
  button_->SetGlyph(glyph);
  // With black-and-white on, the red cell is expected as grey 127 until CM_MOUSEENTER makes the
  // button hot. With the mode off and the button disabled, it is expected as 191.
  button_->SetBlackAndWhiteGlyph(true);
  EXPECT_EQ(GlyphCentre(), RGB(127, 127, 127));
  button_->Perform(CM_MOUSEENTER);
  EXPECT_EQ(GlyphCentre(), RGB(255, 0, 0));
  button_->Perform(CM_MOUSELEAVE);
  button_->SetBlackAndWhiteGlyph(false);
  button_->SetEnabled(false);
  EXPECT_EQ(GlyphCentre(), RGB(191, 191, 191));
}

// The picture comes from three sources, and each step adds a stronger one. An image index with no
// list shows only the face. The action then brings its list's first cell, yellow. The button's own
// list at index 1 shows cyan, and a glyph wins over both.
TEST_F(ButtonPictureTest, ThePictureIsTheGlyphElseTheImageListsElseTheActions) {
  TImageList images(nullptr);
  TBitmap strip;
  Cells(strip, {RGB(255, 255, 0), RGB(0, 255, 255)});
  images.Add(strip);
  TActionList actions(nullptr);
  actions.SetImages(&images);
  TAction action(nullptr);
  action.SetActionList(&actions);
  action.SetImageIndex(0);
  // ImageIndex 0 without an image list draws nothing: the updater's buttons.
  button_->SetImageIndex(0);
  EXPECT_EQ(GlyphCentre(), ColorToRGB(clBtnFace));
  button_->SetAction(&action);
  EXPECT_EQ(GlyphCentre(), RGB(255, 255, 0));
  button_->SetImages(&images);
  button_->SetImageIndex(1);
  EXPECT_EQ(GlyphCentre(), RGB(0, 255, 255));
  TBitmap glyph;
  Cells(glyph, {RGB(255, 0, 0)});
  button_->SetGlyph(glyph);
  EXPECT_EQ(GlyphCentre(), RGB(255, 0, 0));
  // Detaches the action before the local action and lists are destroyed.
  button_->SetAction(nullptr);
}

// Each stock kind sets the caption, modal result and default flag, and a 32 x 16 picture of two
// cells. Switching back to bkCustom keeps the last caption.
TEST_F(ButtonPictureTest, AStockKindGivesItsCaptionResultDefaultAndPicture) {
  struct Case {
    TBitBtnKind kind;
    const wchar_t* caption;
    int result;
    bool isDefault;
  };
  const Case cases[] = {{bkOK, L"OK", mrOk, true},       {bkCancel, L"Cancel", mrCancel, false},
                        {bkYes, L"&Yes", mrYes, true},    {bkNo, L"&No", mrNo, false},
                        {bkClose, L"&Close", 0, false},   {bkAll, L"&All", mrAll, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    button_->SetKind(c.kind);
    EXPECT_EQ(button_->Caption(), c.caption);
    EXPECT_EQ(button_->ModalResult(), c.result);
    EXPECT_EQ(button_->Default(), c.isDefault);
    EXPECT_EQ(button_->Glyph().Width(), 32);
    EXPECT_EQ(button_->Glyph().Height(), 16);
    EXPECT_EQ(button_->NumGlyphs(), 2);
  }
  // The stock OK picture: a green tick on a ground that is left out.
  button_->SetKind(bkOK);
  EXPECT_EQ(GlyphCentre(), RGB(0, 128, 0));
  button_->SetKind(bkCustom);
  EXPECT_EQ(button_->Caption(), L"OK");
}

constexpr char kStoredKind[] = R"(object Form1: TForm
  object Stored: TTeButton
    Caption = 'Sure'
    Kind = bkYes
  end
end
)";

// A caption stored beside the kind keeps its own text, while the kind still supplies its modal
// result.
TEST_F(ButtonPictureTest, AStoredCaptionStaysBesideTheKind) {
  TForm form;
  ReadComponent(form, TextToObject(kStoredKind), SystemCodePageCodec());
  auto* stored = dynamic_cast<TTeButton*>(form.FindComponent("Stored"));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->Caption(), L"Sure");
  EXPECT_EQ(stored->ModalResult(), mrYes);
  EXPECT_EQ(stored->Kind(), bkYes);
}

TEST_F(ButtonPictureTest, AnActionGivesItsCaptionAndRunsOnClick) {
  auto action = std::make_unique<TAction>(nullptr);
  TObject* ranWith = nullptr;
  action->OnExecute = [&](TObject* sender) { ranWith = sender; };
  action->SetCaption(L"Run");
  button_->SetAction(action.get());
  EXPECT_EQ(button_->Caption(), L"Run");
  SendMessageW(button_->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(ranWith, action.get());
  action->SetCaption(L"Again");
  EXPECT_EQ(button_->Caption(), L"Again");
  // Destroying the action clears the button's link to it, so a later click runs nothing.
  action.reset();
  EXPECT_EQ(button_->Action(), nullptr);
  ranWith = nullptr;
  SendMessageW(button_->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(ranWith, nullptr);
}

class ButtonModalTest : public ::testing::Test {
 protected:
  // Modal forms need the global Application. It is reset afterwards so that no later test sees the
  // destroyed object.
  void SetUp() override { Application = &application_; }
  void TearDown() override { Application = nullptr; }
  TApplication application_;
};

TEST_F(ButtonModalTest, AClickHandsItsModalResultToTheModalForm) {
  struct Case {
    TBitBtnKind kind;
    int modalResult;
    TModalResult ended;
  };
  // bkClose with modal result 0 is expected to end the modal loop with mrCancel.
  const Case cases[] = {{bkCustom, mrRetry, mrRetry}, {bkNo, mrNo, mrNo}, {bkClose, 0, mrCancel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    TForm dialog;
    dialog.SetBounds(80, 80, 200, 100);
    auto* button = new TTeButton(&dialog);
    button->SetParent(&dialog);
    button->SetKind(c.kind);
    button->SetModalResult(c.modalResult);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    // The click goes to tk_test::Steps instead of being sent here, because ShowModal does not
    // return until something ends it.
    const tk_test::Steps steps({[&] { SendMessageW(button->Handle(), BM_CLICK, 0, 0); }});
    EXPECT_EQ(dialog.ShowModal(), c.ended);
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(ButtonModalTest, AClosingKindClosesAFormThatIsNotModal) {
  TForm form;
  form.SetBounds(80, 80, 200, 100);
  form.Show();
  auto* button = new TTeButton(&form);
  button->SetParent(&form);
  button->SetKind(bkClose);
  // A closing kind clicked on a shown form that is not modal is expected to hide the form.
  SendMessageW(button->Handle(), BM_CLICK, 0, 0);
  EXPECT_FALSE(IsWindowVisible(form.Handle()));
}

}  // namespace
