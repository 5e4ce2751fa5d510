/*
 * Streams the option objects held by TOptionHolder and checks what comes out and goes back in. The
 * tests cover which properties the writer emits and the text line each gives, a round trip through
 * the binary format, reading the text form of a form resource, clamping on reading, and read
 * errors for unknown names. The helpers wrap the holder's properties in a TObjectRecord so they
 * pass through the same text conversion a form resource uses, or they take the writer's property
 * list directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/controls/option_holder.h"
#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/text_form.h"
#include "toolkit/core/writer.h"

namespace {

// The holder's properties as a form resource's text form holds them.
std::string WrittenText(const TOptionHolder& holder) {
  // The class name and object name give the "object Holder: TOptionHolder" header and closing
  // "end" that the text form shows around the properties.
  TObjectRecord record;
  record.ClassName = "TOptionHolder";
  record.Name = "Holder";
  record.Properties = TWriter().WriteProperties(holder);
  return ObjectToText(record);
}

void ReadText(TOptionHolder& holder, const std::string& properties) {
  // Each property line the caller passes must already carry its two-space indent and closing
  // newline, since it is placed between the header and "end" as is.
  const TObjectRecord record = TextToObject("object Holder: TOptionHolder\n" + properties + "end\n");
  TReader().ReadProperties(holder, record.Properties);
}

// Keeps only the names, in the writer's order, so a test can check which values count as changed
// without their encoding.
std::vector<std::string> WrittenNames(const TOptionHolder& holder) {
  std::vector<std::string> names;
  for (const TPropertyRecord& p : TWriter().WriteProperties(holder)) names.push_back(p.Name);
  return names;
}

}  // namespace

TEST(OptionStreaming, DefaultsAreNotWrittenButOwnedFormAlwaysIs) {
  const TOptionHolder holder;
  // Only OwnedForm is written at its default value. Any other name in the output therefore means
  // that value differs from its default.
  EXPECT_EQ(WrittenNames(holder), std::vector<std::string>{"Gravitation.OwnedForm"});
}

TEST(OptionStreaming, EachChangedValueIsWrittenUnderItsDottedPath) {
  struct Case {
    std::string path;
    std::function<void(TOptionHolder&)> set;
    std::string text;  // the line the text form shows
  };
  const std::vector<Case> cases = {
      {"FontOptions.Bold", [](auto& h) { h.FontOptions.SetBold(true); }, "FontOptions.Bold = True"},
      {"FontOptions.Italic", [](auto& h) { h.FontOptions.SetItalic(true); }, "FontOptions.Italic = True"},
      {"FontOptions.SizeDelta", [](auto& h) { h.FontOptions.SetSizeDelta(10); },
       "FontOptions.SizeDelta = 10"},
      {"FontOptions.FontName", [](auto& h) { h.FontOptions.SetFontName(L"Tahoma"); },
       "FontOptions.FontName = 'Tahoma'"},
      {"FontOptions.FontColor", [](auto& h) { h.FontOptions.SetFontColor(clBlack); },
       "FontOptions.FontColor = clBlack"},
      {"FontOptions.StrikeOut", [](auto& h) { h.FontOptions.SetStrikeOut(true); },
       "FontOptions.StrikeOut = True"},
      {"FontOptions.Underline", [](auto& h) { h.FontOptions.SetUnderline(true); },
       "FontOptions.Underline = True"},
      {"FormOptions.Blending.Enabled", [](auto& h) { h.FormOptions.Blending().SetEnabled(true); },
       "FormOptions.Blending.Enabled = True"},
      {"FormOptions.Blending.Value", [](auto& h) { h.FormOptions.Blending().SetValue(255); },
       "FormOptions.Blending.Value = 255"},
      {"FormOptions.Shadow.Enabled", [](auto& h) { h.FormOptions.Shadow().SetEnabled(true); },
       "FormOptions.Shadow.Enabled = True"},
      {"FormOptions.Shadow.Size", [](auto& h) { h.FormOptions.Shadow().SetSize(12); },
       "FormOptions.Shadow.Size = 12"},
      {"FormOptions.Animation.Direction",
       [](auto& h) { h.FormOptions.Animation().SetDirection(kdRotate90); },
       "FormOptions.Animation.Direction = kdRotate90"},
      {"FormOptions.Animation.EffectKind",
       [](auto& h) { h.FormOptions.Animation().SetEffectKind("Fade"); },
       "FormOptions.Animation.EffectKind = 'Fade'"},
      {"FormOptions.Animation.EffectKind",
       [](auto& h) { h.FormOptions.Animation().SetEffectKind(""); },
       "FormOptions.Animation.EffectKind = ''"},
      {"FormOptions.Animation.Enabled", [](auto& h) { h.FormOptions.Animation().SetEnabled(true); },
       "FormOptions.Animation.Enabled = True"},
      {"FormOptions.Animation.Resolution",
       [](auto& h) { h.FormOptions.Animation().SetResolution(4); },
       "FormOptions.Animation.Resolution = 4"},
      {"FormOptions.Animation.TileCount",
       [](auto& h) { h.FormOptions.Animation().SetTileCount(8); },
       "FormOptions.Animation.TileCount = 8"},
      {"FormOptions.Animation.Time", [](auto& h) { h.FormOptions.Animation().SetTime(0); },
       "FormOptions.Animation.Time = 0"},
      {"Gravitation.Enabled", [](auto& h) { h.Gravitation.Enabled = false; },
       "Gravitation.Enabled = False"},
      {"Gravitation.Size", [](auto& h) { h.Gravitation.SetSize(50); }, "Gravitation.Size = 50"},
      {"Gravitation.SnapToForms", [](auto& h) { h.Gravitation.SnapToForms = true; },
       "Gravitation.SnapToForms = True"},
      {"Gravitation.SnapToDesktop", [](auto& h) { h.Gravitation.SnapToDesktop = false; },
       "Gravitation.SnapToDesktop = False"},
      {"Dragging.Moveable", [](auto& h) { h.Dragging.Moveable = false; },
       "Dragging.Moveable = False"},
      {"Dragging.Sizeable", [](auto& h) { h.Dragging.Sizeable = false; },
       "Dragging.Sizeable = False"},
      {"Dragging.DragMode", [](auto& h) { h.Dragging.DragMode = kfdmBorder; },
       "Dragging.DragMode = kfdmBorder"},
  };
  // Each case starts from a fresh holder and changes one value. OwnedForm is always written, so it
  // is removed first, which must leave exactly the case's path. The text form must then hold the
  // case's line with a two-space indent and a closing newline.
  for (const Case& c : cases) {
    TOptionHolder holder;
    c.set(holder);
    std::vector<std::string> names = WrittenNames(holder);
    // std::erase on a vector is the C++20 free function, removing every matching name.
    std::erase(names, "Gravitation.OwnedForm");
    EXPECT_EQ(names, std::vector<std::string>{c.path}) << c.text;
    EXPECT_NE(WrittenText(holder).find("  " + c.text + "\n"), std::string::npos)
        << c.text << " in\n" << WrittenText(holder);
  }
}

TEST(OptionStreaming, WhatIsWrittenReadsBackThroughTheBinaryFormat) {
  TOptionHolder source;
  source.FontOptions.SetBold(true);
  source.FontOptions.SetUnderline(true);
  source.FontOptions.SetSizeDelta(-2);
  source.FontOptions.SetFontName(L"\u83EF\u5EB7\u7D30\u5713\u9AD4");
  source.FontOptions.SetFontColor(clBtnShadow);
  source.FormOptions.Blending().SetEnabled(true);
  source.FormOptions.Blending().SetValue(0);
  source.FormOptions.Shadow().SetEnabled(true);
  source.FormOptions.Shadow().SetSize(20);
  source.FormOptions.Animation().SetDirection(kdRotate180);
  source.FormOptions.Animation().SetEffectKind("Slide");
  source.FormOptions.Animation().SetEnabled(true);
  source.FormOptions.Animation().SetResolution(2);
  source.FormOptions.Animation().SetTileCount(3);
  source.FormOptions.Animation().SetTime(1000);
  source.Gravitation.Enabled = false;
  source.Gravitation.SetSize(1);
  source.Gravitation.SnapToForms = true;
  source.Gravitation.SnapToDesktop = false;
  source.Gravitation.OwnedForm = true;
  source.Dragging.Moveable = false;
  source.Dragging.Sizeable = false;
  source.Dragging.DragMode = kfdmSystemSettings;

  TObjectRecord record;
  record.ClassName = "TOptionHolder";
  record.Properties = TWriter().WriteProperties(source);
  // The record goes to bytes and back, so the reader sees only what the binary format kept.
  const TObjectRecord stored = ReadObjectBinary(WriteObjectBinary(record));
  TOptionHolder copy;
  TReader().ReadProperties(copy, stored.Properties);

  EXPECT_TRUE(copy.FontOptions.Bold());
  EXPECT_FALSE(copy.FontOptions.Italic());
  EXPECT_TRUE(copy.FontOptions.Underline());
  EXPECT_FALSE(copy.FontOptions.StrikeOut());
  EXPECT_EQ(copy.FontOptions.SizeDelta(), -2);
  EXPECT_EQ(copy.FontOptions.FontName(), L"\u83EF\u5EB7\u7D30\u5713\u9AD4");
  EXPECT_EQ(copy.FontOptions.FontColor(), clBtnShadow);
  EXPECT_TRUE(copy.FormOptions.Blending().Enabled());
  EXPECT_EQ(copy.FormOptions.Blending().Value(), 0);
  EXPECT_TRUE(copy.FormOptions.Shadow().Enabled());
  EXPECT_EQ(copy.FormOptions.Shadow().Size(), 20);
  // The animation settings are compared as one record, covering direction, kind, enabled state,
  // resolution, tile count and time together.
  EXPECT_EQ(copy.FormOptions.Animation().Record(), source.FormOptions.Animation().Record());
  EXPECT_FALSE(copy.Gravitation.Enabled);
  EXPECT_EQ(copy.Gravitation.Size(), 1);
  EXPECT_TRUE(copy.Gravitation.SnapToForms);
  EXPECT_FALSE(copy.Gravitation.SnapToDesktop);
  EXPECT_TRUE(copy.Gravitation.OwnedForm);
  EXPECT_FALSE(copy.Dragging.Moveable);
  EXPECT_FALSE(copy.Dragging.Sizeable);
  EXPECT_EQ(copy.Dragging.DragMode, kfdmSystemSettings);
  // And the copy writes the same bytes again.
  TObjectRecord again = record;
  // Writing the copy again must give the same bytes as the original, so reading neither lost nor
  // added a property.
  again.Properties = TWriter().WriteProperties(copy);
  EXPECT_EQ(WriteObjectBinary(again), WriteObjectBinary(record));
}

TEST(OptionStreaming, TheFormResourcesSettingsReadAsNestedProperties) {
  TOptionHolder holder;
  // Each dotted name reaches a member of a nested option object. OwnedForm set to False is written
  // back as a line because OwnedForm is always written, and the writer puts FontOptions before
  // Gravitation.
  ReadText(holder,
           "  FontOptions.SizeDelta = 10\n"
           "  Gravitation.OwnedForm = False\n");
  EXPECT_EQ(holder.FontOptions.SizeDelta(), 10);
  EXPECT_FALSE(holder.Gravitation.OwnedForm);
  EXPECT_EQ(WrittenText(holder),
            "object Holder: TOptionHolder\n"
            "  FontOptions.SizeDelta = 10\n"
            "  Gravitation.OwnedForm = False\n"
            "end\n");
}

// A blending value of 300 reads as 255, and a gravitation size of 99 reads as 50. A shadow size of
// 0 leaves the shadow disabled even though Enabled = True was read first.
TEST(OptionStreaming, StoredValuesOutsideTheirRangesAreClampedOnReading) {
  TOptionHolder holder;
  ReadText(holder,
           "  FormOptions.Blending.Value = 300\n"
           "  FormOptions.Shadow.Enabled = True\n"
           "  FormOptions.Shadow.Size = 0\n"
           "  Gravitation.Size = 99\n");
  EXPECT_EQ(holder.FormOptions.Blending().Value(), 255);
  EXPECT_FALSE(holder.FormOptions.Shadow().Enabled());
  EXPECT_EQ(holder.Gravitation.Size(), 50);
}

// An unknown enumeration name, an unknown property and a member that is public but not published
// all make the reader throw EReadError.
TEST(OptionStreaming, UnknownNamesAreReadErrors) {
  const std::vector<std::string> faults = {
      "  Dragging.DragMode = kfdmSideways\n",
      "  FormOptions.Animation.Direction = kdSideways\n",
      "  FontOptions.Size = 3\n",
      "  Gravitation.Kind = kgkSite\n",  // public, not published
  };
  for (const std::string& fault : faults) {
    // A fresh holder for each fault keeps one failed read from affecting the next.
    TOptionHolder holder;
    EXPECT_THROW(ReadText(holder, fault), EReadError) << fault;
  }
}
