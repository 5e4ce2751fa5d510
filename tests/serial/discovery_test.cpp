#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "serial/comport.h"
#include "tests/serial/bar_positions.h"
#include "tests/serial/message_box_closer.h"
#include "tests/serial/port_pair.h"
#include "tests/serial/scripted_phone.h"
#include "tests/serial/serialcomm_list.h"
#include "toolkit/win/form.h"
#include "toolkit/win/progress_bar.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using PortList = std::array<std::uint16_t, 300>;
constexpr std::uint16_t kUntouched = 0xFFFF;

// Ports numbered from `first`, none of which needs a device behind it.
std::vector<SerialcommEntry> ManyPorts(unsigned first, unsigned count) {
  std::vector<SerialcommEntry> entries;
  for (unsigned n = first; n < first + count; ++n) entries.push_back(ComEntry(n));
  return entries;
}

TEST(IsComName, AcceptsComAndDigitsOnly) {
  struct Case {
    const char* text;
    bool is_com;
  };
  const Case cases[] = {
      {"COM1", true},   {"com12", true},    {"CoM0", true},   {"COM65535", true},
      {"COM", false},   {"COMx", false},    {"COM1a", false}, {"COM 1", false},
      {"COM-1", false}, {"LPT1", false},    {"", false},      {"XCOM1", false},
      {" COM1", false}, {"COM1\t", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Is_Com_Name(c.text), c.is_com) << '"' << c.text << '"';
}

TEST(EnumComPortsArguments, MissingListCountOrCapacityIsRefused) {
  PortList list{};
  std::uint32_t count = 10;
  std::uint32_t no_capacity = 0;
  EXPECT_EQ(Enum_Com_Ports(nullptr, &count), ENUM_COM_BAD_ARGUMENTS);
  EXPECT_EQ(Enum_Com_Ports(list.data(), nullptr), ENUM_COM_BAD_ARGUMENTS);
  EXPECT_EQ(Enum_Com_Ports(list.data(), &no_capacity), ENUM_COM_BAD_ARGUMENTS);
}

// Tests that set the system's port list; it is put back afterwards.
class PortListTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(list_.saved()) << "cannot read the port list"; }
  SerialcommList list_;
};

struct ListCase {
  std::string name;
  std::vector<SerialcommEntry> entries;
  std::uint32_t capacity;
  int status;
  std::vector<std::uint16_t> ports;  // status 0: the sorted list
  std::uint32_t count;               // status 3: the number needed
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::uint16_t> Numbers(unsigned first, unsigned count) {
  std::vector<std::uint16_t> numbers;
  for (unsigned n = first; n < first + count; ++n) numbers.push_back(static_cast<std::uint16_t>(n));
  return numbers;
}

const std::vector<SerialcommEntry> kNotPorts = {
    {"\\Device\\Serial40", "COM", REG_SZ},
    {"\\Device\\Serial41", "COMx", REG_SZ},
    {"\\Device\\Serial42", "COM5a", REG_SZ},
    {"\\Device\\Serial43", "LPT1", REG_SZ},
    {"\\Device\\Serial44", " COM8", REG_SZ},
    {"\\Device\\Serial45", "COM70000", REG_SZ},   // beyond any port number
    {"\\Device\\Serial46", "COM11", REG_EXPAND_SZ},
    {"\\Device\\Serial47", "", REG_DWORD},
    {"Serial48", "COM9", REG_SZ},                  // not a device name
};

std::vector<SerialcommEntry> WithNotPorts(std::vector<SerialcommEntry> entries) {
  entries.insert(entries.end(), kNotPorts.begin(), kNotPorts.end());
  return entries;
}

class EnumComPortsTest : public PortListTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(EnumComPortsTest, ListsTheComPorts) {
  const ListCase& c = GetParam();
  ASSERT_TRUE(list_.Set(c.entries));
  PortList list;
  list.fill(kUntouched);
  std::uint32_t count = c.capacity;
  ASSERT_EQ(Enum_Com_Ports(list.data(), &count), c.status);
  if (c.status == ENUM_COM_OK) {
    EXPECT_EQ(count, c.ports.size());
    EXPECT_EQ(std::vector<std::uint16_t>(list.begin(), list.begin() + count), c.ports);
    // The rest of the capacity is cleared; nothing past it is touched.
    for (std::uint32_t i = count; i < c.capacity; ++i) EXPECT_EQ(list[i], 0) << i;
    for (std::size_t i = c.capacity; i < list.size(); ++i) EXPECT_EQ(list[i], kUntouched) << i;
  }
  if (c.status == ENUM_COM_TOO_MANY) {
    EXPECT_EQ(count, c.count);
    for (std::uint16_t n : list) EXPECT_EQ(n, kUntouched);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, EnumComPortsTest,
    ::testing::Values(
        ListCase{"Empty", {}, 255, ENUM_COM_NONE, {}, 0},
        ListCase{"Sorted",
                 {ComEntry(30), ComEntry(21), {"\\device\\serial6", "com7", REG_SZ}},
                 255, ENUM_COM_OK, {7, 21, 30}, 0},
        ListCase{"NotComNamesIgnored", WithNotPorts({ComEntry(21)}), 255, ENUM_COM_OK, {21}, 0},
        ListCase{"OnlyNotComNames", kNotPorts, 255, ENUM_COM_NONE, {}, 0},
        ListCase{"FillsTheCapacity", ManyPorts(1000, 255), 255, ENUM_COM_OK, Numbers(1000, 255), 0},
        ListCase{"OneMoreThanTheCapacity", ManyPorts(1000, 256), 255, ENUM_COM_TOO_MANY, {}, 256},
        ListCase{"SmallCapacity", ManyPorts(10, 3), 2, ENUM_COM_TOO_MANY, {}, 3},
        // COM1 to COM3 are listed only when a probe finds a serial port:
        // COM2 is one, COM3 has no device; COM4 and up are listed unprobed.
        ListCase{"LowNumbersProbed", {ComEntry(2), ComEntry(3), ComEntry(4)}, 255, ENUM_COM_OK,
                 {2, 4}, 0}),
    [](const auto& test) { return test.param.name; });

TEST_F(PortListTest, MissingListIsItsOwnStatus) {
  ASSERT_TRUE(list_.RemoveKey());
  PortList list{};
  std::uint32_t count = 255;
  EXPECT_EQ(Enum_Com_Ports(list.data(), &count), ENUM_COM_NO_REGISTRY);
}

TEST(ComPortUsable, TellsSerialPortsByTheirProperties) {
  struct Case {
    std::uint16_t number;
    std::uint32_t subtype;
    bool usable;
  };
  const Case cases[] = {
      {98, 0, false},               // no device
      {98, PST_RS232, false},
      {kNearPortNumber, 0, true},   // any port that opens
      {kNearPortNumber, PST_RS232, true},
      {kNearPortNumber, PST_MODEM, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Com_Port_Usable(c.number, c.subtype), c.usable) << c.number << ' ' << c.subtype;
}

// Find_Port with a bar in a window whose positions are recorded.
class FindPortTest : public PortListTest {
 protected:
  void SetUp() override {
    PortListTest::SetUp();
    ASSERT_TRUE(phone_end_.ok()) << "COM22 is missing: run through the pair script";
    phone_end_.Discard();
    bar_.SetParent(&form_);
    ASSERT_NE(bar_.Handle(), nullptr);
    positions_.emplace(bar_.Handle());
    ASSERT_TRUE(port_.Set_Progress_Bar(&bar_));
  }
  void TearDown() override { port_.Close_Port(); }

  // The port Find_Port left open is the phone's: a byte written on it
  // arrives at the phone's end.
  void ExpectPhonePortOpen() {
    ASSERT_TRUE(port_.Is_Open());
    const std::uint8_t end = 0x60;
    EXPECT_TRUE(port_.Write_Port(&end, 1));
    EXPECT_EQ(phone_end_.Receive(1, 1000), Bytes{0x60});
  }

  FarEnd phone_end_;
  TForm form_;
  TProgressBar bar_{nullptr};
  std::optional<BarPositions> positions_;
  CComport port_;
};

TEST_F(FindPortTest, SilentLowerPortIsProbedAndClosedFirst) {
  FarEnd silent_listener(kSilentListener);
  ASSERT_TRUE(silent_listener.ok()) << "COM24 is missing: run through the pair script";
  silent_listener.Discard();
  ASSERT_TRUE(list_.Set({ComEntry(kNearPortNumber), ComEntry(kSilentPortNumber)}));
  ScriptedPhone phone(phone_end_, HandshakeSteps(100), 0);

  std::uint16_t number = 0;
  ASSERT_TRUE(port_.Find_Port(number));
  EXPECT_EQ(number, kNearPortNumber);
  EXPECT_TRUE(phone.Completed());
  EXPECT_EQ(phone.Received().size(), 200u);
  // The silent port had one exchange and no more; the port left open is
  // the phone's. (Wine neither refuses a second open of a port nor counts
  // handles, so that the silent one was closed shows no further here.)
  EXPECT_EQ(silent_listener.Receive(16, 200), (Bytes{0x58, 0x55}));
  ExpectPhonePortOpen();
}

TEST_F(FindPortTest, PortWithoutDeviceIsSkipped) {
  ASSERT_TRUE(list_.Set({ComEntry(kNearPortNumber), ComEntry(9)}));
  ScriptedPhone phone(phone_end_, HandshakeSteps(100), 0);
  std::uint16_t number = 0;
  ASSERT_TRUE(port_.Find_Port(number));
  EXPECT_EQ(number, kNearPortNumber);
  ExpectPhonePortOpen();
}

TEST_F(FindPortTest, KeepsPollingUntilThePhoneAppears) {
  ASSERT_TRUE(list_.Set({}));
  // The phone is plugged in once the bar has filled and started again.
  std::thread plug_in([this] {
    if (positions_->WaitForRestart(100, std::chrono::seconds(30)))
      list_.Add(ComEntry(kNearPortNumber));
  });
  ScriptedPhone phone(phone_end_, HandshakeSteps(100), 0, 40000);

  std::uint16_t number = 0;
  const bool found = port_.Find_Port(number);
  plug_in.join();
  ASSERT_TRUE(found);
  EXPECT_EQ(number, kNearPortNumber);
  // One step per 100 ms pass: 1 to 100, then back to 0 (the phone may be
  // found in that same pass or a later one).
  const std::vector<int> positions = positions_->Positions();
  ASSERT_GE(positions.size(), 102u);
  for (int i = 0; i <= 100; ++i) EXPECT_EQ(positions[static_cast<std::size_t>(i)], i);
  EXPECT_EQ(positions[101], 0);
  for (std::size_t i = 102; i < positions.size(); ++i)
    EXPECT_EQ(positions[i], static_cast<int>(i) - 101);
  ExpectPhonePortOpen();
}

// COM23 opens but is no serial line, so it refuses its settings; the phone
// is plugged in on COM21 a few passes later.
TEST_F(FindPortTest, PortThatRefusesItsSettingsIsNotHeldOpen) {
  ASSERT_TRUE(list_.Set({ComEntry(23)}));
  int open_at_pass_start = 0;
  int passes = 0;
  // Each pass steps the bar after its pause: nothing may be open by then.
  positions_->OnPosition = [&](int position) {
    if (position == 0) return;
    ++passes;
    if (port_.Is_Open()) ++open_at_pass_start;
    if (passes == 4) list_.Add(ComEntry(kNearPortNumber));
  };
  ScriptedPhone phone(phone_end_, HandshakeSteps(100), 0, 20000);
  std::uint16_t number = 0;
  ASSERT_TRUE(port_.Find_Port(number));
  positions_->OnPosition = nullptr;
  EXPECT_EQ(number, kNearPortNumber);
  EXPECT_GE(passes, 4);
  EXPECT_EQ(open_at_pass_start, 0);
  ExpectPhonePortOpen();
}

struct FailedListCase {
  std::string name;
  bool remove_key;
  std::vector<SerialcommEntry> entries;
};

void PrintTo(const FailedListCase& c, std::ostream* os) { *os << c.name; }

class FindPortFailureTest : public FindPortTest,
                            public ::testing::WithParamInterface<FailedListCase> {};

TEST_P(FindPortFailureTest, UnreadableListShowsTheBoxAndStops) {
  const FailedListCase& c = GetParam();
  if (c.remove_key) {
    ASSERT_TRUE(list_.RemoveKey());
  } else {
    ASSERT_TRUE(list_.Set(c.entries));
  }
  MessageBoxCloser closer;
  std::uint16_t number = 0;
  EXPECT_FALSE(port_.Find_Port(number));
  EXPECT_EQ(closer.Text(), L" Enumerate COM port fail! ");
  EXPECT_FALSE(port_.Is_Open());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FindPortFailureTest,
    ::testing::Values(FailedListCase{"TooManyPorts", false, ManyPorts(1000, 256)},
                      FailedListCase{"NoList", true, {}}),
    [](const auto& test) { return test.param.name; });

}  // namespace
