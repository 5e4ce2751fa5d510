/*
 * Tests the form's option parts without any window. It checks the defaults each part starts with,
 * the ranges its setters clamp to, and the shadow switching itself off at a size of zero or below.
 * It checks that blending and shadow each send a change notice for their own settings, that the
 * animation direction is kept as the effect record's rotation, and that Assign copies every field
 * or refuses another kind with EConvertError. Every case builds fresh objects, so no state passes
 * from one case to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/form_options.h"
#include "controls/window_moving.h"
#include "toolkit/core/exception.h"

TEST(FormOptions, StartAtTheirDefaults) {
  const TTeFormOptions options;
  EXPECT_FALSE(options.Blending().Enabled());
  EXPECT_EQ(options.Blending().Value(), 150);
  EXPECT_FALSE(options.Blending().Win2KBlending());
  EXPECT_FALSE(options.Shadow().Enabled());
  EXPECT_EQ(options.Shadow().Size(), 4);
  const TTeAnimation& animation = options.Animation();
  EXPECT_EQ(animation.Direction(), kdNone);
  EXPECT_EQ(animation.EffectKind(), "[ RANDOM ] - Random selection");
  EXPECT_FALSE(animation.Enabled());
  EXPECT_EQ(animation.Resolution(), 1);
  EXPECT_EQ(animation.TileCount(), 1);
  EXPECT_EQ(animation.Time(), 400);

  // Gravitation and dragging are checked as objects of their own. Enabled, SnapToForms, Kind,
  // Moveable, Sizeable and DragMode are plain fields, while Size goes through a setter.
  const TTeGravitation gravitation;
  EXPECT_TRUE(gravitation.Enabled);
  EXPECT_EQ(gravitation.Size(), 20);
  EXPECT_FALSE(gravitation.SnapToForms);
  EXPECT_TRUE(gravitation.SnapToDesktop);
  EXPECT_FALSE(gravitation.OwnedForm);
  EXPECT_EQ(gravitation.Kind, kgkDock);

  const TTeDragging dragging;
  EXPECT_TRUE(dragging.Moveable);
  EXPECT_TRUE(dragging.Sizeable);
  EXPECT_EQ(dragging.DragMode, kfdmFullDrag);
}

// Blending's value is clamped to 0..255 and gravitation's size to 1..50: 256 becomes 255, 0
// becomes 1 and -100 becomes 1, while the ends themselves are kept.
TEST(FormOptions, SizesAndValuesStayInTheirRanges) {
  struct Case {
    std::string what;
    int input;
    int expected;
  };
  const std::vector<Case> blending = {
      {"below 0", -1, 0}, {"0", 0, 0}, {"inside", 200, 200}, {"255", 255, 255}, {"above", 256, 255}};
  for (const Case& c : blending) {
    TTeBlending options;
    options.SetValue(c.input);
    EXPECT_EQ(options.Value(), c.expected) << "blending " << c.what;
  }
  const std::vector<Case> gravitation = {
      {"below 1", 0, 1}, {"1", 1, 1}, {"inside", 33, 33}, {"50", 50, 50}, {"above", 51, 50},
      {"far below", -100, 1}};
  for (const Case& c : gravitation) {
    TTeGravitation options;
    options.SetSize(c.input);
    EXPECT_EQ(options.Size(), c.expected) << "gravitation " << c.what;
  }
}

// Shadow size is clamped to at most 20, so 100 gives 20, but it has no lower clamp. Sizes of 0 and
// -5 are kept as given and switch the shadow off, while any positive size leaves it on.
TEST(FormOptions, AShadowOfNoSizeIsSwitchedOff) {
  struct Case {
    int size;
    int expectedSize;
    bool stillEnabled;
  };
  const std::vector<Case> cases = {
      {1, 1, true}, {20, 20, true}, {21, 20, true}, {100, 20, true}, {0, 0, false}, {-5, -5, false}};
  for (const Case& c : cases) {
    TTeShadow shadow;
    shadow.SetEnabled(true);
    shadow.SetSize(c.size);
    EXPECT_EQ(shadow.Size(), c.expectedSize) << c.size;
    EXPECT_EQ(shadow.Enabled(), c.stillEnabled) << c.size;
  }
}

// Each setting calls OnChange of its own part exactly once, with that part as sender, and the
// other part stays silent. This holds even for a clamped value (999), for a size that also
// switches the shadow off (size 0), and for an Assign from a default object.
TEST(FormOptions, BlendingAndShadowTellTheOwnerOfEverySetting) {
  struct Case {
    std::string what;
    std::function<TPersistent&(TTeFormOptions&)> object;
    std::function<void(TTeFormOptions&)> set;
  };
  const auto blending = [](TTeFormOptions& o) -> TPersistent& { return o.Blending(); };
  const auto shadow = [](TTeFormOptions& o) -> TPersistent& { return o.Shadow(); };
  const std::vector<Case> cases = {
      {"Blending.Enabled", blending, [](auto& o) { o.Blending().SetEnabled(true); }},
      {"Blending.Value", blending, [](auto& o) { o.Blending().SetValue(90); }},
      {"Blending.Value clamped", blending, [](auto& o) { o.Blending().SetValue(999); }},
      {"Blending.Win2KBlending", blending, [](auto& o) { o.Blending().SetWin2KBlending(true); }},
      {"Blending.Assign", blending, [](auto& o) { o.Blending().Assign(TTeBlending()); }},
      {"Shadow.Enabled", shadow, [](auto& o) { o.Shadow().SetEnabled(true); }},
      {"Shadow.Size", shadow, [](auto& o) { o.Shadow().SetSize(7); }},
      {"Shadow.Size 0", shadow, [](auto& o) { o.Shadow().SetSize(0); }},
      {"Shadow.Assign", shadow, [](auto& o) { o.Shadow().Assign(TTeShadow()); }},
  };
  for (const Case& c : cases) {
    TTeFormOptions options;
    std::vector<TObject*> blendingSenders;
    std::vector<TObject*> shadowSenders;
    // The handlers are set after construction, so only the setting under test is heard.
    options.Blending().OnChange = [&](TObject* sender) { blendingSenders.push_back(sender); };
    options.Shadow().OnChange = [&](TObject* sender) { shadowSenders.push_back(sender); };
    c.set(options);
    TObject* expected = &c.object(options);
    // The part that must hear the change is picked by address, and its list and the other part's
    // list are compared according to that choice.
    const auto& heard = expected == &options.Blending() ? blendingSenders : shadowSenders;
    const auto& silent = expected == &options.Blending() ? shadowSenders : blendingSenders;
    EXPECT_EQ(heard, std::vector<TObject*>{expected}) << c.what;
    EXPECT_TRUE(silent.empty()) << c.what;
  }
}

TEST(FormOptions, AnimationDirectionIsTheRecordsRotation) {
  struct Case {
    TTeDirection direction;
    TTeEffectRotation rotation;
  };
  const std::vector<Case> cases = {{kdNone, kerNone},
                                   {kdRotate90, kerRotate90},
                                   {kdRotate180, kerRotate180},
                                   {kdRotate270, kerRotate270}};
  for (const Case& c : cases) {
    TTeAnimation animation;
    // Each case first sets kdRotate180, so kdNone must clear the record's rotation rather than
    // leave a default; direction and record rotation change together.
    animation.SetDirection(kdRotate180);
    animation.SetDirection(c.direction);
    EXPECT_EQ(animation.Record().Rotation, c.rotation) << c.direction;
    EXPECT_EQ(animation.Direction(), c.direction) << c.direction;
  }
}

TEST(FormOptions, AssignCopiesEveryField) {
  TTeFormOptions source;
  source.Blending().SetEnabled(true);
  source.Blending().SetValue(77);
  source.Blending().SetWin2KBlending(true);
  source.Shadow().SetEnabled(true);
  source.Shadow().SetSize(9);
  source.Animation().SetDirection(kdRotate270);
  source.Animation().SetEffectKind("Fade");
  source.Animation().SetEnabled(true);
  source.Animation().SetResolution(3);
  source.Animation().SetTileCount(5);
  source.Animation().SetTime(250);
  TTeFormOptions copy;
  copy.Assign(source);
  EXPECT_TRUE(copy.Blending().Enabled());
  EXPECT_EQ(copy.Blending().Value(), 77);
  EXPECT_TRUE(copy.Blending().Win2KBlending());
  EXPECT_TRUE(copy.Shadow().Enabled());
  EXPECT_EQ(copy.Shadow().Size(), 9);
  // The animation is compared through its Record() as a whole rather than field by field.
  EXPECT_EQ(copy.Animation().Record(), source.Animation().Record());

  TTeGravitation gravitation;
  gravitation.Enabled = false;
  // A size of 5 lies within 1..50, so the copy must show it unchanged.
  gravitation.SetSize(5);
  gravitation.SnapToForms = true;
  gravitation.SnapToDesktop = false;
  gravitation.OwnedForm = true;
  gravitation.Kind = kgkSite;
  TTeGravitation gravitationCopy;
  gravitationCopy.Assign(gravitation);
  EXPECT_FALSE(gravitationCopy.Enabled);
  EXPECT_EQ(gravitationCopy.Size(), 5);
  EXPECT_TRUE(gravitationCopy.SnapToForms);
  EXPECT_FALSE(gravitationCopy.SnapToDesktop);
  EXPECT_TRUE(gravitationCopy.OwnedForm);
  EXPECT_EQ(gravitationCopy.Kind, kgkSite);

  TTeDragging dragging;
  dragging.Moveable = false;
  dragging.Sizeable = false;
  dragging.DragMode = kfdmSystemSettings;
  TTeDragging draggingCopy;
  draggingCopy.Assign(dragging);
  EXPECT_FALSE(draggingCopy.Moveable);
  EXPECT_FALSE(draggingCopy.Sizeable);
  EXPECT_EQ(draggingCopy.DragMode, kfdmSystemSettings);
}

// Assign takes only an object of its own kind: shadow from blending, blending from shadow and
// gravitation from dragging each throw EConvertError.
TEST(FormOptions, AssignFromAnotherKindFails) {
  TTeShadow shadow;
  TTeBlending blending;
  TTeGravitation gravitation;
  EXPECT_THROW(shadow.Assign(blending), EConvertError);
  EXPECT_THROW(blending.Assign(shadow), EConvertError);
  EXPECT_THROW(gravitation.Assign(TTeDragging()), EConvertError);
}
