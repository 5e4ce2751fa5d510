#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/frame_model.h"
#include "tests/controls/rect_text.h"

namespace {

// A classic frame of 4-pixel borders under a 19-pixel caption (15 for a tool
// window), 300 x 200: the client area is (4,23,296,196), the caption buttons
// 17 pixels square at the top 5, 2 apart.
const TFallbackGeometry kClassic({.FrameWidth = 4, .CaptionHeight = 19, .SmallCaptionHeight = 15});

TFrameFacts Facts(TTeBorderStyle style = kbsStandard, TTeWindowState state = kwsNormal,
                  TTeBorderIcons icons = kDefaultBorderIcons) {
  return {.Width = 300, .Height = 200, .State = state, .Style = style, .Icons = icons};
}

TEST(FrameModel, TheClassicClientAreaByBorderStyle) {
  struct Case {
    std::string what;
    TFrameFacts facts;
    TRect client;
  };
  TFrameFacts disabled = Facts();
  disabled.DisabledNCArea = true;
  const std::vector<Case> cases = {
      {"no border", Facts(kbsNone), {0, 0, 300, 200}},
      {"a border without caption", Facts(kbsBorder), {0, 0, 300, 200}},
      {"standard", Facts(kbsStandard), {4, 23, 296, 196}},
      {"dialog", Facts(kbsDialog), {4, 23, 296, 196}},
      {"tool window: the small caption", Facts(kbsToolWindow), {4, 19, 296, 196}},
      {"maximized: the same frame", Facts(kbsStandard, kwsMaximized), {4, 23, 296, 196}},
      {"no frame: the whole window", disabled, {0, 0, 300, 200}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Text(TFrameModel(c.facts, kClassic).ClientBounds()), Text(c.client)) << c.what;
}

TEST(FrameModel, TheClassicCaptionButtonsFromTheRightEdge) {
  struct Case {
    std::string what;
    TFrameFacts facts;
    TTeBorderIcon icon;
    TRect rect;
  };
  const TTeBorderIcons withHelp = kDefaultBorderIcons + TTeBorderIcons{kbiHelp};
  const TTeBorderIcons noMaximize = kDefaultBorderIcons - TTeBorderIcons{kbiMaximize};
  const std::vector<Case> cases = {
      {"system icon at the left", Facts(), kbiSystemMenu, {5, 5, 22, 22}},
      {"close at the right", Facts(), kbiClose, {277, 5, 294, 22}},
      {"maximize next", Facts(), kbiMaximize, {258, 5, 275, 22}},
      {"minimize", Facts(), kbiMinimize, {239, 5, 256, 22}},
      {"roll-up", Facts(), kbiRollup, {220, 5, 237, 22}},
      {"tray", Facts(), kbiTray, {201, 5, 218, 22}},
      {"help is off by default", Facts(), kbiHelp, {}},
      {"help, when on, after the tray", Facts(kbsStandard, kwsNormal, withHelp), kbiHelp, {182, 5, 199, 22}},
      {"without maximize the others close up", Facts(kbsStandard, kwsNormal, noMaximize), kbiMinimize,
       {258, 5, 275, 22}},
      {"an icon that is off has none", Facts(kbsStandard, kwsNormal, noMaximize), kbiMaximize, {}},
      {"topmost has no button", Facts(kbsStandard, kwsNormal, kDefaultBorderIcons + TTeBorderIcons{kbiTop}),
       kbiTop, {}},
      {"maximized: its restore button in the same place", Facts(kbsStandard, kwsMaximized), kbiMaximize,
       {258, 5, 275, 22}},
      {"rolled up: its roll-down button", Facts(kbsStandard, kwsRollup), kbiRollup, {220, 5, 237, 22}},
      {"tool window: smaller buttons", Facts(kbsToolWindow), kbiClose, {281, 5, 294, 18}},
      {"no border: no buttons", Facts(kbsNone), kbiClose, {}},
      {"a border without caption: no buttons", Facts(kbsBorder), kbiSystemMenu, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Text(TFrameModel(c.facts, kClassic).CaptionButtonRect(c.icon)), Text(c.rect)) << c.what;
}

TEST(FrameModel, TheClassicHitTest) {
  struct Case {
    std::string what;
    TFrameFacts facts;
    TPoint p;
    TteWindowHitTest hit;
  };
  TFrameFacts disabled = Facts();
  disabled.DisabledNCArea = true;
  const std::vector<Case> cases = {
      {"client", Facts(), {150, 100}, kwhtClient},
      {"caption", Facts(), {150, 10}, kwhtCaption},
      {"system icon", Facts(), {10, 10}, kwhtSysMenu},
      {"close", Facts(), {285, 10}, kwhtCloseButton},
      {"maximize", Facts(), {258, 5}, kwhtMaxButton},
      {"minimize, last pixel", Facts(), {255, 21}, kwhtMinButton},
      {"between two buttons", Facts(), {256, 10}, kwhtCaption},
      {"roll-up", Facts(), {230, 10}, kwhtRollButton},
      {"tray", Facts(), {210, 10}, kwhtTrayButton},
      {"left edge", Facts(), {1, 100}, kwhtLeft},
      {"right edge", Facts(), {298, 100}, kwhtRight},
      {"top edge", Facts(), {150, 1}, kwhtTop},
      {"bottom edge", Facts(), {150, 198}, kwhtBottom},
      {"top-left corner", Facts(), {1, 1}, kwhtTopLeft},
      {"left edge near the top is the corner", Facts(), {1, 19}, kwhtTopLeft},
      {"left edge 20 below the top is the edge", Facts(), {1, 20}, kwhtLeft},
      {"top-right corner", Facts(), {299, 0}, kwhtTopRight},
      {"bottom-left corner", Facts(), {0, 199}, kwhtBottomLeft},
      {"bottom-right corner", Facts(), {299, 199}, kwhtBottomRight},
      {"maximized: no edges, the border beside the caption is caption", Facts(kbsStandard, kwsMaximized),
       {1, 10}, kwhtCaption},
      {"maximized: no edges below the caption", Facts(kbsStandard, kwsMaximized), {1, 100}, kwhtClient},
      {"maximized: its restore button", Facts(kbsStandard, kwsMaximized), {260, 10}, kwhtMaxButton},
      {"rolled up: no edges", Facts(kbsStandard, kwsRollup), {1, 100}, kwhtClient},
      {"no border: all client", Facts(kbsNone), {0, 0}, kwhtClient},
      {"a border without caption: all client", Facts(kbsBorder), {0, 100}, kwhtClient},
      {"no frame: all client", disabled, {1, 100}, kwhtClient},
  };
  for (const Case& c : cases) EXPECT_EQ(int{TFrameModel(c.facts, kClassic).HitTest(c.p)}, int{c.hit}) << c.what;
}

// Records what the form's rules ask of the geometry.
class TRecordingGeometry final : public TFrameGeometry {
 public:
  mutable std::vector<std::string> Asked;
  TRect ClientRect(const TFrameFacts&) const override {
    Asked.push_back("client");
    // Returns a rectangle that no classic case produces, so a match shows that the model passed
    // the geometry's answer through unchanged.
    return {1, 2, 3, 4};
  }
  TRect ButtonRect(const TFrameFacts&, TTeBorderIcon icon, TteWindowButtonClass button) const override {
    Asked.push_back("button " + std::to_string(icon) + " " + std::to_string(button));
    // A second fixed rectangle, distinct from the client one, so a button answer can't be mistaken
    // for a client answer.
    return {5, 6, 7, 8};
  }
  TteWindowHitTest HitTest(const TFrameModel&, TPoint p) const override {
    Asked.push_back("hit " + std::to_string(p.X) + "," + std::to_string(p.Y));
    // Returns kwhtBorder, which the classic hit-test cases never give, so the test can tell this
    // answer came straight from the geometry.
    return kwhtBorder;
  }
};

// Each case checks the answer and also the exact questions the model put to the geometry. The
// model answers some cases itself: a form without a frame, an icon that is off, and an icon with
// no button class. In those cases it asks nothing.
TEST(FrameModel, TheFormsRulesOnTopOfAnyGeometry) {
  struct Case {
    std::string what;
    TFrameFacts facts;
    std::function<std::string(const TFrameModel&)> ask;
    std::string answer;
    std::vector<std::string> asked;
  };
  TFrameFacts disabled = Facts();
  disabled.DisabledNCArea = true;
  const TTeBorderIcons noClose = kDefaultBorderIcons - TTeBorderIcons{kbiClose};
  const auto client = [](const TFrameModel& f) { return Text(f.ClientBounds()); };
  const auto button = [](TTeBorderIcon icon) {
    return [icon](const TFrameModel& f) { return Text(f.CaptionButtonRect(icon)); };
  };
  const std::vector<Case> cases = {
      {"the client area from the geometry", Facts(), client, "(1,2,3,4)", {"client"}},
      {"no frame: the whole window, the geometry not asked", disabled, client, "(0,0,300,200)", {}},
      {"a button of the geometry, with its class", Facts(), button(kbiMaximize), "(5,6,7,8)",
       {"button 3 " + std::to_string(kwbMax)}},
      {"maximized: the restore class", Facts(kbsStandard, kwsMaximized), button(kbiMaximize), "(5,6,7,8)",
       {"button 3 " + std::to_string(kwbMaxRestore)}},
      {"minimized: the restore class", Facts(kbsStandard, kwsMinimized), button(kbiMinimize), "(5,6,7,8)",
       {"button 2 " + std::to_string(kwbMinRestore)}},
      {"an icon that is off: none, the geometry not asked", Facts(kbsStandard, kwsNormal, noClose),
       button(kbiClose), "(0,0,0,0)", {}},
      {"an icon without a button class: none", Facts(kbsStandard, kwsNormal, kDefaultBorderIcons + TTeBorderIcons{kbiCustom}),
       button(kbiCustom), "(0,0,0,0)", {}},
      {"the hit test is the geometry's", Facts(), [](const TFrameModel& f) { return std::to_string(f.HitTest({7, 9})); },
       std::to_string(kwhtBorder), {"hit 7,9"}},
  };
  // A fresh geometry for each case, so Asked holds only that case's questions.
  for (const Case& c : cases) {
    const TRecordingGeometry geometry;
    EXPECT_EQ(c.ask(TFrameModel(c.facts, geometry)), c.answer) << c.what;
    EXPECT_EQ(geometry.Asked, c.asked) << c.what;
  }
}

// Buttons() must match WindowButtons for the same style, icons and state. Maximized, it includes
// the restore class in place of the plain maximize one. A borderless form has none at all.
TEST(FrameModel, TheButtonsTheThemeIsToldOf) {
  EXPECT_EQ(TFrameModel(Facts(), kClassic).Buttons(), WindowButtons(kbsStandard, kDefaultBorderIcons, kwsNormal));
  EXPECT_TRUE(TFrameModel(Facts(kbsStandard, kwsMaximized), kClassic).Buttons().Contains(kwbMaxRestore));
  EXPECT_TRUE(TFrameModel(Facts(kbsNone), kClassic).Buttons().Empty());
}

}  // namespace
