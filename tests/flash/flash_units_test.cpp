// The flasher's plain pieces: its command line, progress texts, device
// lists, JSON strings and the texts it says.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "flash/discovery.h"
#include "flash/json_reporter.h"
#include "flash/messages.h"
#include "flash/options.h"
#include "flash/permission.h"
#include "flash/progress_text.h"
#include "flash/reporter.h"
#include "tests/tools/sim_process.h"

namespace {

struct OptionsCase {
  std::string name;
  std::vector<std::string> arguments;
  std::string error;  // empty: parses
  // Compared only when error is empty; error rows leave it at its defaults.
  FlashOptions expected;
};

// Lets gtest print a failing row by its name instead of its bytes.
void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }

// Builds a default FlashOptions and applies one change, so each row states only how it differs
// from the defaults.
FlashOptions With(void (*change)(FlashOptions&)) {
  FlashOptions o;
  change(o);
  return o;
}

class OptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(OptionsTest, Parses) {
  const OptionsCase& c = GetParam();
  // The arguments are given without a program name in front.
  const ParsedOptions parsed = Parse_Flash_Options(c.arguments);
  EXPECT_EQ(parsed.error, c.error);
  // A row that expects an error checks only the message.
  if (!c.error.empty()) return;
  const FlashOptions& o = parsed.options;
  EXPECT_EQ(o.image, c.expected.image);
  EXPECT_EQ(o.ports, c.expected.ports);
  EXPECT_EQ(o.wait_seconds, c.expected.wait_seconds);
  EXPECT_EQ(o.language, c.expected.language);
  EXPECT_EQ(o.json, c.expected.json);
  EXPECT_EQ(o.all, c.expected.all);
  EXPECT_EQ(o.help, c.expected.help);
  EXPECT_EQ(o.version, c.expected.version);
}

// Each row's name field becomes the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, OptionsTest,
    ::testing::Values(
        OptionsCase{"Nothing", {}, "", FlashOptions{}},
        OptionsCase{"Image", {"a.bin"}, "", With([](FlashOptions& o) { o.image = "a.bin"; })},
        OptionsCase{"Version", {"--version"}, "", With([](FlashOptions& o) { o.version = true; })},
        OptionsCase{"DashedImageAfterTheEnd", {"--", "-a.bin"}, "",
                    With([](FlashOptions& o) { o.image = "-a.bin"; })},
        OptionsCase{"PortsInOrder", {"--port", "/dev/b", "--port=/dev/a"}, "",
                    With([](FlashOptions& o) { o.ports = {"/dev/b", "/dev/a"}; })},
        OptionsCase{"Wait", {"--wait", "2.5"}, "", With([](FlashOptions& o) { o.wait_seconds = 2.5; })},
        OptionsCase{"WaitZeroIsOnePass", {"--wait=0"}, "", With([](FlashOptions& o) { o.wait_seconds = 0; })},
        OptionsCase{"Chinese", {"--lang", "zh-TW"}, "",
                    With([](FlashOptions& o) { o.language = Language::ChineseTw; })},
        OptionsCase{"Switches", {"--all", "--json", "--help"}, "", With([](FlashOptions& o) {
                      o.all = true;
                      o.json = true;
                      o.help = true;
                    })},
        OptionsCase{"NegativeWait", {"--wait", "-1"}, "--wait takes seconds (0 or more): -1", {}},
        OptionsCase{"WaitWithUnits", {"--wait", "5s"}, "--wait takes seconds (0 or more): 5s", {}},
        OptionsCase{"LanguageUnknown", {"--lang=de"}, "--lang takes en or zh-TW: de", {}},
        OptionsCase{"ValueMissing", {"--wait"}, "--wait needs a value", {}},
        OptionsCase{"EmptyPort", {"--port="}, "--port needs a path", {}},
        OptionsCase{"UnknownOption", {"-x"}, "unknown option -x", {}},
        OptionsCase{"TwoImages", {"a.bin", "b.bin"}, "more than one image given: a.bin, b.bin", {}}),
    [](const auto& row) { return row.param.name; });

TEST(ProgressText, Pieces) {
  // A bar of width 4 inside brackets: 50 of 100 fills 4*50/100 = 2 cells; going past the total
  // stays full, and a total of 0 counts as finished.
  EXPECT_EQ(Progress_Bar(0, 100, 4), "[----]");
  EXPECT_EQ(Progress_Bar(50, 100, 4), "[##--]");
  EXPECT_EQ(Progress_Bar(100, 100, 4), "[####]");
  EXPECT_EQ(Progress_Bar(150, 100, 4), "[####]");
  EXPECT_EQ(Progress_Bar(0, 0, 4), "[####]");
  // 1 of 3 gives 33, not 33.3; 0 of 0 counts as complete.
  EXPECT_EQ(Percent(1, 3), 33);
  EXPECT_EQ(Percent(0, 0), 100);
  // Decimal units: 4005 shows one decimal as 4.0 kB, and 5149294 shows two as 5.15 MB.
  EXPECT_EQ(Byte_Size_Text(999), "999 B");
  EXPECT_EQ(Byte_Size_Text(4005), "4.0 kB");
  EXPECT_EQ(Byte_Size_Text(5149294), "5.15 MB");
  EXPECT_EQ(Rate_Text(11520.0), "11.5 kB/s");
  // 7.4 s drops its fraction to 0:07; 754 s is 12*60+34; hours appear only from 3600 s on, 3723
  // being 1:02:03.
  EXPECT_EQ(Duration_Text(7.4), "0:07");
  EXPECT_EQ(Duration_Text(754), "12:34");
  EXPECT_EQ(Duration_Text(3723), "1:02:03");
}

TEST(Discovery, NamesInNaturalOrder) {
  std::vector<std::string> names{"/dev/ttyACM10", "/dev/ttyACM2", "/dev/ttyACM0", "/dev/ttyACM02b",
                                 "/dev/ttyACM1"};
  // Digit runs compare by value: 10 sorts after 2, and ACM02b, equal in value to ACM2, comes after
  // it.
  std::sort(names.begin(), names.end(), Natural_Less);
  EXPECT_EQ(names, (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyACM1", "/dev/ttyACM2", "/dev/ttyACM02b",
                                             "/dev/ttyACM10"}));
}

TEST(Discovery, PatternsSplitOnColons) {
  EXPECT_EQ(Split_Patterns("/a*:/b*"), (std::vector<std::string>{"/a*", "/b*"}));
  // Empty pieces from leading, doubled or trailing colons are dropped, and an empty string gives
  // no pattern.
  EXPECT_EQ(Split_Patterns(":/a*::"), (std::vector<std::string>{"/a*"}));
  EXPECT_TRUE(Split_Patterns("").empty());
}

TEST(Discovery, CandidatesPatternByPatternEachDeviceOnce) {
  orva::test::TempDir dir;
  // Plain empty files are enough here, since only names are listed.
  for (const char* name : {"ttyUSB0", "ttyACM10", "ttyACM9"}) std::ofstream(dir / name).close();
  // Another name for a device already listed is left out.
  std::filesystem::create_symlink(dir / "ttyACM9", dir / "ttyACMlink");
  const std::string d = dir.path().string();
  // Patterns are taken in the order given, with natural order within each one (9 before 10); a
  // pattern that matches nothing adds nothing.
  EXPECT_EQ(List_Candidates({d + "/ttyACM*", d + "/ttyUSB*", d + "/nothing*"}),
            (std::vector<std::string>{d + "/ttyACM9", d + "/ttyACM10", d + "/ttyUSB0"}));
}

TEST(Json, StringsAreEscaped) {
  EXPECT_EQ(Json_String("plain"), "\"plain\"");
  EXPECT_EQ(Json_String("a\"b\\c\nd\te\x01"), "\"a\\\"b\\\\c\\nd\\te\\u0001\"");
  // UTF-8 text passes through unescaped.
  EXPECT_EQ(Json_String("更新完成."), "\"更新完成.\"");
}

TEST(Messages, EachTextInBothLanguages) {
  // Trailing spaces are part of each text and are compared exactly.
  EXPECT_EQ(Say(Text::UpdateDone, Language::ChineseTw), "更新完成.                    ");
  EXPECT_EQ(Say(Text::UpdateDone, Language::English), "Update done.                    ");
  EXPECT_EQ(Say(Text::EraseStart, Language::ChineseTw), "清除FLASH開始:  ");
  // Texts the updater shows in English stay so in Chinese.
  EXPECT_EQ(Say(Text::SetNationalCodeOk, Language::ChineseTw), "SetNationalCode OK!!!");
  EXPECT_EQ(Say(Text::SetNationalCodeOk, Language::English), "SetNationalCode OK!!!");
  // Every Text value from 0 through BinFilesError must have a non-empty text in both languages;
  // the index is printed on failure.
  for (int t = 0; t <= static_cast<int>(Text::BinFilesError); ++t) {
    EXPECT_FALSE(Say(static_cast<Text>(t), Language::English).empty()) << t;
    EXPECT_FALSE(Say(static_cast<Text>(t), Language::ChineseTw).empty()) << t;
  }
  EXPECT_EQ(Say_Read_Image_Failed("圖.bin"), "Read 圖.bin Failed");
  // The 16 MB limit is part of the text, and the file name is inserted as given.
  EXPECT_EQ(Say_Image_Too_Large("a.bin"), "File:a.bin is larger than 16 MB!");
}

TEST(Permission, SaysWhichGroupToJoin) {
  EXPECT_EQ(Say_No_Permission("/dev/ttyACM0", "Permission denied", "dialout"),
            "cannot open /dev/ttyACM0: Permission denied; serial devices are for the members of the "
            "group dialout: join it (sudo usermod -aG dialout $USER), then log out and in again");
}

TEST(Permission, GroupIsTheDevicesOwn) {
  orva::test::TempDir dir;
  const std::filesystem::path device = dir.path() / "ttyACM0";
  std::ofstream(device).close();
  // A group the device may well belong to, and one it surely does not by
  // default: each must be read back as it was set.
  for (const char* name : {"uucp", "dialout"}) {
    const group* wanted = getgrnam(name);
    // A group missing on this machine, or a chown refused to this user, skips that name.
    if (!wanted || chown(device.c_str(), static_cast<uid_t>(-1), wanted->gr_gid) != 0) continue;
    EXPECT_EQ(Device_Group(device.string()), name);
  }
  struct stat status {};
  ASSERT_EQ(stat(device.c_str(), &status), 0);
  // Whatever group the file ended up with, Device_Group must name it.
  EXPECT_EQ(Device_Group(device.string()), getgrgid(status.st_gid)->gr_name);
  // A device that cannot be examined falls back to dialout.
  EXPECT_EQ(Device_Group((dir.path() / "missing").string()), "dialout");
}

TEST(Exit, CodesOfTheResults) {
  const PortResult done{"a", Outcome::Done, ""};
  const PortResult failed{"b", Outcome::Failed, ""};
  // No results at all gives 3, any outcome other than Done gives 1, and all Done gives 0.
  EXPECT_EQ(Exit_Code_Of({}), 3);
  EXPECT_EQ(Exit_Code_Of({done}), 0);
  EXPECT_EQ(Exit_Code_Of({done, done}), 0);
  EXPECT_EQ(Exit_Code_Of({done, failed}), 1);
  EXPECT_EQ(Exit_Code_Of({{"c", Outcome::CodeRefused, ""}}), 1);
  EXPECT_EQ(Exit_Code_Of({{"c", Outcome::EraseFailed, ""}}), 1);
}

}  // namespace
