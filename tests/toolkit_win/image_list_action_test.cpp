// Image lists cut pictures into cells and hand them back by index; actions
// tell the controls that show them of every change.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "toolkit/win/action.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/image_list.h"

namespace {

// A strip of cells of the given colours, each w x h.
void Strip(TBitmap& bitmap, const std::vector<COLORREF>& colours, int w, int h) {
  // The bitmap is sized to the whole strip first. Each cell is then painted straight through the
  // canvas's DC with its own GDI brush, which is deleted at once so no brush is left over.
  bitmap.SetSize(static_cast<int>(colours.size()) * w, h);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const RECT r{static_cast<int>(i) * w, 0, static_cast<int>(i + 1) * w, h};
    HBRUSH brush = CreateSolidBrush(colours[i]);
    FillRect(bitmap.Canvas().Handle(), &r, brush);
    DeleteObject(brush);
  }
}

TEST(ImageListTest, PicturesAreCutIntoCellsAndFoundByIndex) {
  TImageList list(nullptr);
  list.SetWidth(4);
  list.SetHeight(3);
  TBitmap first, second;
  Strip(first, {RGB(255, 0, 0), RGB(0, 255, 0)}, 4, 3);
  // A last cell cut short is left out.
  Strip(second, {RGB(0, 0, 255)}, 4, 3);
  // Widening to 6 adds a 2-pixel partial cell at x = 4..5; Add skips it, so the list gains only
  // one cell.
  second.SetSize(6, 3);
  // Add returns the index of the first cell it added: the first strip fills 0 and 1, and the next
  // cell lands at 2.
  EXPECT_EQ(list.Add(first), 0);
  EXPECT_EQ(list.Add(second), 2);
  EXPECT_EQ(list.Count(), 3);
  const COLORREF expected[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
  for (int i = 0; i < 3; ++i) {
    TBitmap picture;
    ASSERT_TRUE(list.GetBitmap(i, picture));
    EXPECT_EQ(picture.Width(), 4);
    EXPECT_EQ(picture.Height(), 3);
    // GetPixel returns a COLORREF, so it can be compared directly with RGB values; checking
    // opposite corners shows the whole cell was copied.
    EXPECT_EQ(GetPixel(picture.Canvas().Handle(), 0, 0), expected[i]);
    EXPECT_EQ(GetPixel(picture.Canvas().Handle(), 3, 2), expected[i]);
  }
}

TEST(ImageListTest, WhatIsNotInTheListIsRefused) {
  TImageList list(nullptr);
  TBitmap picture;
  picture.SetSize(5, 5);
  // A missing index returns false and leaves the target bitmap's size as it was.
  EXPECT_FALSE(list.GetBitmap(0, picture));
  EXPECT_EQ(picture.Width(), 5);
  TBitmap tooLow;
  Strip(tooLow, {RGB(1, 2, 3)}, 16, 8);
  // A 16x8 picture is refused with -1, while a 16x16 one is taken below, so a picture lower than a
  // cell is rejected.
  EXPECT_EQ(list.Add(tooLow), -1);
  EXPECT_FALSE(list.AddResource(L"NO_SUCH_PICTURE"));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.GetBitmap(-1, picture));
  // A new size empties the list.
  TBitmap cell;
  Strip(cell, {RGB(1, 2, 3)}, 16, 16);
  EXPECT_EQ(list.Add(cell), 0);
  // Changing the cell width drops every cell already in the list.
  list.SetWidth(8);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.GetBitmap(0, picture));
}

// Records the caption on each notification. When leave is set, the client removes itself from
// inside the callback, so the action must cope with its client set changing while it notifies.
struct TCountingClient final : TActionClient {
  void ActionChange(TAction& action) override {
    captions.push_back(action.Caption());
    if (leave != nullptr) leave->RemoveClient(this);
  }
  std::vector<std::wstring> captions;
  TAction* leave = nullptr;
};

TEST(ActionTest, ClientsHearOfEveryChangeUntilTheyLeave) {
  TAction action(nullptr);
  TCountingClient staying, leaving;
  action.AddClient(&staying);
  // Adding the same client twice does not double its notifications.
  action.AddClient(&staying);
  action.AddClient(&leaving);
  leaving.leave = &action;
  action.SetCaption(L"Run");
  action.SetCaption(L"Run");
  // Setting the same caption again notifies no one, but the image index change does. Staying
  // therefore hears two changes, while leaving hears only the first before it removes itself.
  action.SetImageIndex(2);
  EXPECT_EQ(staying.captions, (std::vector<std::wstring>{L"Run", L"Run"}));
  EXPECT_EQ(leaving.captions, (std::vector<std::wstring>{L"Run"}));
}

TEST(ActionTest, ExecuteRunsTheHandlerWithTheActionAsSenderAndTheListLendsItsImages) {
  TAction action(nullptr);
  // With no OnExecute handler, Execute returns false.
  EXPECT_FALSE(action.Execute());
  TObject* sender = nullptr;
  action.OnExecute = [&](TObject* s) { sender = s; };
  EXPECT_TRUE(action.Execute());
  EXPECT_EQ(sender, &action);
  EXPECT_EQ(action.Images(), nullptr);
  // These are deleted by hand on purpose. Freeing the image list must clear what the action
  // reports through its list, and freeing the list must clear the action's link to it.
  auto* list = new TActionList(nullptr);
  auto* images = new TImageList(nullptr);
  list->SetImages(images);
  action.SetActionList(list);
  EXPECT_EQ(action.Images(), images);
  delete images;
  EXPECT_EQ(action.Images(), nullptr);
  delete list;
  EXPECT_EQ(action.ActionList(), nullptr);
}

}  // namespace
