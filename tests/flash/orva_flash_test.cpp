// orva-flash end to end: the real program against simulated phones on ptys.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <thread>

#include "orva_version.h"
#include "serial/port_lock.h"
#include "serial/unique_fd.h"
#include "tests/flash/flash_fixture.h"

namespace orva::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Waits until the phone's report satisfies `ready` (it is rewritten at
// most every 100 ms); false after 20 s.
template <typename Ready>
bool wait_for_report(const SimProcess& sim, Ready ready) {
  // Polls every 20 ms against a fixed 20 s deadline, passing `ready` each fresh report.
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  while (Clock::now() < deadline) {
    if (ready(sim.report())) return true;
    std::this_thread::sleep_for(milliseconds(20));
  }
  return false;
}

// The phone's port was closed as often as opened.
void expect_port_closed(SimProcess& sim) {
  std::map<std::string, std::string> report = sim.report();
  // Missing keys read as empty strings through operator[], so a report lacking both keys still
  // passes.
  EXPECT_EQ(report["port_opens"], report["port_closes"]);
}

// The flasher let go of the device as it closed it, not merely by ending:
// the simulator keeps the line open, so an exclusive mode left on would
// still be there; and no lock file of it is left in the folder.
void expect_released(const fs::path& device, const fs::path& lock_dir) {
  // If exclusive mode were still on, this open would itself fail with EBUSY for an unprivileged
  // user, so the assertion below catches that case too.
  const posix::UniqueFd fd(open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  ASSERT_TRUE(fd.valid()) << device;
  // Starts at 1, so only a TIOCGEXCL that really reports 0 passes.
  int exclusive = 1;
  ASSERT_EQ(ioctl(fd.get(), TIOCGEXCL, &exclusive), 0);
  EXPECT_EQ(exclusive, 0) << device;
  // Lock files are recognised by the LCK.. prefix of their names in the scratch folder.
  for (const fs::directory_entry& entry : fs::directory_iterator(lock_dir))
    EXPECT_FALSE(entry.path().filename().string().starts_with("LCK..")) << entry.path();
}

// The time (ms) of the first transcript line after the first line holding
// `after` that begins with `kind` ("tx", "rx", "ev") and holds `what`.
double transcript_time(const std::string& transcript, const std::string& after, const std::string& kind,
                       const std::string& what) {
  // Lines look like '<ms> <kind> <text>': the number comes before the first blank, and the kind
  // comes right after it.
  bool inside = false;
  for (const std::string& line : lines_of(transcript)) {
    const std::size_t blank = line.find(' ');
    const bool of_kind = blank != std::string::npos && line.compare(blank + 1, kind.size(), kind) == 0;
    // The line holding `after` is itself never matched, because inside is set only after this
    // check; an empty `what` matches the first line of the kind. Example: after '12.0 ev erase of'
    // comes '15.5 tx A5', giving 15.5.
    if (inside && of_kind && line.find(what, blank + 1 + kind.size()) != std::string::npos)
      return std::stod(line);
    if (line.find(after) != std::string::npos) inside = true;
  }
  ADD_FAILURE() << "no " << kind << " line with '" << what << "' after '" << after << "'";
  // Returning 0 after the failure keeps the caller's subtraction defined.
  return 0;
}

TEST_F(FlashTest, WholeUpdateByteForByteWithTheUpdatersLog) {
  SimProcess& sim = phone();
  // Even with the port named, the run still logs the search and the find, as the expected output
  // below shows.
  const FlashRunResult run = flash({"--port", link(), sample_image_path().string()});
  EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
  // Checked before sim.stop(), while the simulator still holds the line open.
  expect_released(link(), dir_.path());
  EXPECT_EQ(sim.stop(), 0);
  // Every byte the phone got, in order, must match the expected stream exactly, with nothing
  // before or after it.
  EXPECT_EQ(sim.received(), whole_run_bytes(sample_image()));
  EXPECT_EQ(sim.report()["verdict"], "pass");
  expect_port_closed(sim);
  // The pauses the phone is given: 20 ms between the size and the data (the
  // erase's last word is read before the size is written), 1000 ms between
  // the phone's last word and the end byte.
  const std::string transcript = sim.transcript();
  // The first byte received after the transfer event, minus the first A5 sent after the erase
  // event, must be at least 20 ms.
  EXPECT_GE(transcript_time(transcript, "ev transfer of", "rx", "") -
                transcript_time(transcript, "ev erase of", "tx", "A5"),
            20.0);
  // The end-byte event, minus the first A5 sent after the checksum event.
  EXPECT_GE(transcript_time(transcript, "ev checksum", "ev", "end byte") -
                transcript_time(transcript, "ev checksum", "tx", "A5"),
            1000.0);
  // The time stamp ends in a line feed and the logged text goes on with ".".
  EXPECT_TRUE(has_lines_in_order(
      run.out, {"Image file opened",
                "Searching for the phone's port automatically, about 15~30 seconds....please wait",
                "Found the phone on " + link(), "Erasing FLASH started:  ", ".",
                "Erasing FLASH ended: ", ".", "Sending the file started: ", ".",
                "Sending the file ended:", ".", "Update done.                    "}));
  // Not a terminal: progress as plain lines, every tenth of the way.
  EXPECT_TRUE(has_lines_in_order(run.out, {link() + ": erase 0 %", link() + ": erase 100 %",
                                           link() + ": transfer 0 %", link() + ": transfer 50 %",
                                           link() + ": transfer 100 % (5.15 MB of 5.15 MB, "}));
  // With the default scenario, no GetNationalCode message reaches the log.
  EXPECT_EQ(run.out.find("GetNationalCode"), std::string::npos);
  // Standard error stays empty on success.
  EXPECT_EQ(run.err, "");
}

TEST_F(FlashTest, ChineseLogIsTheUpdatersOwn) {
  // national=FE makes the run restore the code as well, so SetNationalCode OK!!! appears, in
  // English even under zh-TW.
  SimProcess& sim = phone("national=FE");
  const FlashRunResult run = flash({"--lang", "zh-TW", "--port", link(), sample_image_path().string()});
  EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
  EXPECT_TRUE(has_lines_in_order(
      run.out, {"開啟檔案完成", "自動尋找COM,約15~30秒....請稍後", "找到COM " + link(),
                "清除FLASH開始:  ", "清除FLASH結束: ", "開始傳送檔案: ", "結束傳送檔案:",
                "SetNationalCode OK!!!", "更新完成.                    "}));
  EXPECT_EQ(sim.stop(), 0);
  EXPECT_EQ(sim.report()["verdict"], "pass");
}

TEST_F(FlashTest, JsonGivesOneObjectPerEvent) {
  phone();
  const FlashRunResult run = flash({"--json", "--port", link(), sample_image_path().string()});
  EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
  const std::string port = "\"port\":\"" + link() + "\"";
  for (const std::string& line : lines_of(run.out)) {
    // Every line of standard output is one JSON object that begins with its event name.
    EXPECT_TRUE(line.starts_with("{\"event\":\"") && line.ends_with("}")) << line;
  }
  // Transfer progress counts bytes against the image size, while erase progress counts to 100.
  const std::string size = std::to_string(sample_image().size());
  EXPECT_TRUE(has_lines_in_order(
      run.out,
      {"{\"event\":\"log\",\"text\":\"Image file opened\"}",
       "{\"event\":\"log\"," + port + ",\"text\":\"Found the phone on " + link() + "\"}",
       "{\"event\":\"log\"," + port + ",\"text\":\"Erasing FLASH started:  ",
       "{\"event\":\"progress\"," + port + ",\"phase\":\"erase\",\"done\":0,\"total\":100}",
       "{\"event\":\"progress\"," + port + ",\"phase\":\"erase\",\"done\":25,\"total\":100}",
       "{\"event\":\"progress\"," + port + ",\"phase\":\"erase\",\"done\":100,\"total\":100}",
       "{\"event\":\"progress\"," + port + ",\"phase\":\"transfer\",\"done\":0,\"total\":" + size + "}",
       "{\"event\":\"progress\"," + port + ",\"phase\":\"transfer\",\"done\":" + size + ",\"total\":" + size +
           "}",
       "{\"event\":\"finished\"," + port +
           ",\"result\":\"done\",\"text\":\"Update done.                    \"}"}));
  // The stamp's line feed stays inside its text.
  EXPECT_NE(run.out.find(" 20"), std::string::npos);
  // The JSON escape of the stamp's line feed followed by the logged '.', all inside one text.
  EXPECT_NE(run.out.find("\\n.\"}"), std::string::npos);
}

// One row of the update's failures: the phone's behaviour, the exit code,
// the lines the user reads (in order, on standard output and error) and
// what the phone's report must say.
struct FailureRow {
  std::string name;
  std::string scenario;
  // The expected exit code: 3 when no port is found, 1 for a failed update, 0 for a pass.
  int exit_code;
  // Prefixes expected in order, on standard output and on standard error; an empty list expects
  // nothing.
  std::vector<std::string> out;
  std::vector<std::string> err;
  std::map<std::string, std::string> report;  // a value ending in '*' is a prefix
};

void PrintTo(const FailureRow& row, std::ostream* os) { *os << row.name; }

class FlashFailureTest : public FlashTest, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(FlashFailureTest, EndsAsTheUpdaterWould) {
  const FailureRow& row = GetParam();
  SimProcess& sim = phone(row.scenario);
  // --wait 1 bounds the search in the rows where the handshake never succeeds.
  const FlashRunResult run = flash({"--port", link(), "--wait", "1", sample_image_path().string()});
  EXPECT_EQ(run.exit_code, row.exit_code) << run.out << run.err;
  EXPECT_TRUE(has_lines_in_order(run.out, row.out));
  EXPECT_TRUE(has_lines_in_order(run.err, row.err));
  EXPECT_EQ(sim.stop(), 0);
  std::map<std::string, std::string> report = sim.report();
  for (const auto& [key, value] : row.report) {
    // A value such as 'refused at block 1*' accepts any report value beginning with 'refused at
    // block 1'.
    if (value.ends_with('*')) {
      EXPECT_TRUE(report[key].starts_with(value.substr(0, value.size() - 1))) << key << "=" << report[key];
    } else {
      EXPECT_EQ(report[key], value) << key;
    }
  }
  expect_port_closed(sim);
}

// The trailing spaces belong to the texts and must match exactly.
const std::string kDone = "Update done.                    ";
const std::string kFailed = "Update failed.                    ";
const std::string kEraseFailed = "Erasing FLASH failed.              ";
const std::string kCodeTwError = "System Error: GetNationalCode TW error !!!";

// Handshake failures end with 3 and never reach the national code or the erase. National codes 00,
// silent and FE still pass, FE also restoring 00, while FF or any other code stops before erasing.
// Erase, block and final-reply failures end with 1, and once data has been sent the end byte is
// still sent exactly once.
INSTANTIATE_TEST_SUITE_P(
    Rows, FlashFailureTest,
    ::testing::Values(
        FailureRow{"HandshakeSilence", "handshake=silent", 3, {}, {"No COM port found."},
                   {{"national_requests", "0"}, {"erase_commands", "0"}}},
        FailureRow{"HandshakeWrongBytes", "handshake=55", 3, {}, {"No COM port found."},
                   {{"national_requests", "0"}, {"erase_commands", "0"}}},
        FailureRow{"NationalCode00", "national=00", 0, {"Sending the file ended:", kDone}, {},
                   {{"verdict", "pass"}, {"set_national_commands", "0"}}},
        FailureRow{"NationalCodeSilence", "national=silent", 0,
                   {"GetNationalCode Error !!!", "Erasing FLASH started:  ", kDone}, {},
                   {{"verdict", "pass"}, {"set_national_commands", "0"}}},
        FailureRow{"NationalCodeFE", "national=FE", 0,
                   {"Sending the file ended:", ".", "SetNationalCode OK!!!", kDone}, {},
                   {{"verdict", "pass"}, {"set_national_commands", "1"}, {"set_national_code", "00"}}},
        FailureRow{"NationalCodeFF", "national=FF", 1,
                   {kCodeTwError, "The phone's national code is empty, unplug the USB cable"}, {},
                   {{"erase_commands", "0"}, {"end_bytes", "0"}}},
        FailureRow{"NationalCodeOther", "national=01", 1,
                   {kCodeTwError, "The phone's national code is wrong, unplug the USB cable"}, {},
                   {{"erase_commands", "0"}, {"end_bytes", "0"}}},
        FailureRow{"EraseFailure", "erase=00,19,FF", 1, {"Erasing FLASH started:  ", kEraseFailed}, {},
                   {{"erase_result", "failed*"}, {"transfers", "0"}, {"end_bytes", "0"}}},
        FailureRow{"EraseSilence", "erase=00,19", 1, {kEraseFailed}, {},
                   {{"transfers", "0"}, {"end_bytes", "0"}}},
        FailureRow{"RefusedBlock", "block.1=00", 1, {"Sending the file ended:", kFailed}, {},
                   {{"verdict", "fail"}, {"transfer_result", "refused at block 1*"}, {"end_bytes", "1"}}},
        FailureRow{"BlockSilence", "block.0=silent", 1, {kFailed}, {},
                   {{"verdict", "fail"}, {"transfer_blocks_acked", "0"}, {"end_bytes", "1"}}},
        FailureRow{"WrongFinalReply", "final=00", 1, {kFailed}, {},
                   {{"verdict", "fail"}, {"end_bytes", "1"}}},
        FailureRow{"FinalSilence", "final=silent", 1, {kFailed}, {},
                   {{"verdict", "fail"}, {"end_bytes", "1"}}},
        FailureRow{"RefusedBlockStillRestoresTheCode", "national=FE block.0=00", 1,
                   {"SetNationalCode OK!!!", kFailed}, {},
                   {{"verdict", "fail"}, {"set_national_commands", "1"}, {"end_bytes", "1"}}}),
    [](const auto& row) { return row.param.name; });

TEST_F(FlashTest, DiscoveryPassesOverASilentPort) {
  // The silent ttyP0 sorts before ttyP1, so discovery meets it first.
  SimProcess& silent = phone("", "ttyP0", true);
  SimProcess& sim = phone("", "ttyP1");
  const FlashRunResult run = flash({sample_image_path().string()});
  EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
  EXPECT_TRUE(has_lines_in_order(run.out, {"Found the phone on " + link("ttyP1"), kDone}));
  EXPECT_EQ(sim.stop(), 0);
  EXPECT_EQ(sim.report()["verdict"], "pass");
  EXPECT_EQ(silent.stop(), 0);
  // The silent port was probed before the phone (it sorts first), with
  // nothing but the handshake, and closed again.
  const Bytes probed = silent.received();
  // At least one handshake pair must have reached the silent port.
  ASSERT_GE(probed.size(), 2u);
  EXPECT_EQ(probed[0], 0x58);
  EXPECT_EQ(probed[1], 0x55);
  // Only handshake bytes ever went to it, so no command was sent to a port that never answered.
  EXPECT_TRUE(std::all_of(probed.begin(), probed.end(), [](std::uint8_t b) { return b == 0x58 || b == 0x55; }));
  expect_port_closed(silent);
}

TEST_F(FlashTest, BusyPortNamesItsHolder) {
  // Slow erase replies keep the first run holding the port long enough for the second to start.
  SimProcess& sim = phone("erase_pace_ms=500");
  FlashProcess first({"--port", link(), sample_image_path().string()}, environment(), dir_.path());
  // Waiting for the first erase command makes sure the first run already holds the port.
  ASSERT_TRUE(wait_for_report(sim, [](auto report) { return report["erase_commands"] == "1"; }));
  const FlashRunResult second = flash({"--port", link(), "--wait", "1", sample_image_path().string()});
  EXPECT_EQ(second.exit_code, 3);
  // The refusal names the first run by its program name and pid.
  EXPECT_NE(second.err.find(link() + " is busy: held by orva-flash (process " +
                            std::to_string(first.pid()) + ")"),
            std::string::npos)
      << second.err;
  // The first run must still finish its update, untouched by the refused second one.
  const FlashRunResult first_run = first.wait();
  EXPECT_EQ(first_run.exit_code, 0) << first_run.out << first_run.err;
  EXPECT_EQ(sim.stop(), 0);
  EXPECT_EQ(sim.report()["verdict"], "pass");
  // The second never opened the device.
  EXPECT_EQ(sim.report()["port_opens"], "1");
}

// Held by a program that makes no lock file: refused all the same (to a
// privileged user too), the holder named, and not a byte sent to it.
TEST_F(FlashTest, PortInAnotherProgramsExclusiveModeIsBusy) {
  SimProcess& sim = phone();
  // This test process opens the device itself and sets exclusive mode without writing any lock
  // file.
  const posix::UniqueFd held(open(link().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  ASSERT_TRUE(held.valid());
  ASSERT_EQ(ioctl(held.get(), TIOCEXCL), 0);
  const FlashRunResult run = flash({"--port", link(), "--wait", "1", sample_image_path().string()});
  EXPECT_EQ(run.exit_code, 3) << run.out << run.err;
  // Describe_Holder of this process's pid and name gives the text the refusal must contain.
  const std::string holder = Describe_Holder({getpid(), Program_Name(getpid()).value_or("")});
  EXPECT_NE(run.err.find(link() + " is busy: held by "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(holder), std::string::npos) << run.err;
  int exclusive = 0;
  // The flasher left the other program's exclusive mode in place.
  ASSERT_EQ(ioctl(held.get(), TIOCGEXCL, &exclusive), 0);
  EXPECT_EQ(exclusive, 1);
  // Cleared before the simulator is stopped.
  ioctl(held.get(), TIOCNXCL);
  EXPECT_EQ(sim.stop(), 0);
  EXPECT_EQ(sim.report()["bytes_received"], "0");
}

TEST_F(FlashTest, CtrlCMidTransferSendsNothingMoreAndClosesThePort) {
  // Each block's acknowledgement comes late, so the run is caught waiting.
  SimProcess& sim = phone("block=+1500,AA");
  FlashProcess run({"--port", link(), sample_image_path().string()}, environment(), dir_.path());
  // With 4000 data bytes in, the run is inside the transfer, waiting on a late reply.
  ASSERT_TRUE(wait_for_report(sim, [](auto report) { return report["transfer_data_bytes"] == "4000"; }));
  // The byte count at the moment of the signal; it must not grow afterwards.
  const std::string received_before = sim.report()["bytes_received"];
  const auto signalled = Clock::now();
  run.signal(SIGINT);
  const FlashRunResult result = run.wait();
  // The late reply would take 1500 ms, so ending within 1000 ms shows the wait was cut short.
  EXPECT_LT(Clock::now() - signalled, milliseconds(1000));
  // 130 is 128 plus SIGINT's 2, whether the program exited with it or was ended by the signal.
  EXPECT_EQ(result.exit_code, 130);
  EXPECT_NE(result.err.find("stopped"), std::string::npos) << result.err;
  // Long enough for anything sent late to reach the phone.
  std::this_thread::sleep_for(milliseconds(300));
  expect_released(link(), dir_.path());
  EXPECT_EQ(sim.stop(), 0);
  std::map<std::string, std::string> report = sim.report();
  EXPECT_EQ(report["bytes_received"], received_before);
  // No end byte is sent and no national code is restored after the stop.
  EXPECT_EQ(report["end_bytes"], "0");
  EXPECT_EQ(report["set_national_commands"], "0");
  expect_port_closed(sim);
  // Neither Update done nor Update failed is logged.
  EXPECT_EQ(result.out.find("Update"), std::string::npos);
}

TEST_F(FlashTest, AllFlashesThreePhonesAtOnceEachWithItsVerdict) {
  SimProcess& first = phone("", "ttyP0");
  SimProcess& refusing = phone("block.2=00", "ttyP1");
  SimProcess& third = phone("", "ttyP2");
  const FlashRunResult run = flash({"--all", sample_image_path().string()});
  // Exit code 1, because one phone of three failed even though the other two passed.
  EXPECT_EQ(run.exit_code, 1) << run.out << run.err;
  // Each port's lines name it; one summary line per port at the end.
  EXPECT_TRUE(has_lines_in_order(run.out, {"[" + link("ttyP1") + "] Found the phone on " + link("ttyP1"),
                                           "[" + link("ttyP1") + "] Update failed."}));
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_GE(lines.size(), 3u);
  // The last three lines are the summary, one per port in port order, each without the padding
  // spaces of the log text.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{link("ttyP0") + ": Update done.", link("ttyP1") + ": Update failed.",
                                      link("ttyP2") + ": Update done."}));
  for (const char* name : {"ttyP0", "ttyP1", "ttyP2"}) expect_released(link(name), dir_.path());
  for (SimProcess* sim : {&first, &refusing, &third}) EXPECT_EQ(sim->stop(), 0);
  EXPECT_EQ(first.report()["verdict"], "pass");
  EXPECT_EQ(third.report()["verdict"], "pass");
  EXPECT_EQ(refusing.report()["verdict"], "fail");
  // refusing fails at block 2 yet still receives one end byte.
  EXPECT_TRUE(refusing.report()["transfer_result"].starts_with("refused at block 2"));
  EXPECT_EQ(refusing.report()["end_bytes"], "1");
}

TEST_F(FlashTest, NoPhoneWithinTheWait) {
  phone("", "ttyP0", true);
  const auto start = Clock::now();
  // Only a silent port exists, so the run gives up after its 0.5 s wait.
  const FlashRunResult run = flash({"--wait", "0.5", sample_image_path().string()});
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_TRUE(has_lines_in_order(run.err, {"No COM port found."}));
  // Checks that the run does not search much longer than asked.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
}

// Image and usage errors end the run before any port is touched.
constexpr std::uintmax_t kCapacity = 16 * 1024 * 1024;

struct RefusalRow {
  std::string name;
  std::vector<std::string> arguments;  // "IMAGE" is the folder's image file
  std::string image_kind;              // "fail", "capacity", "large", "none", "folder"
  std::string err;                     // begins a line of standard error; IMAGE as above
};

void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.name; }

class FlashRefusalTest : public FlashTest, public ::testing::WithParamInterface<RefusalRow> {
 protected:
  // Makes the image the row's kind asks for; 'none' leaves the path absent.
  std::string Image_Path() {
    const fs::path image = dir_ / "image.bin";
    const std::string& kind = GetParam().image_kind;
    if (kind == "fail") {
      EXPECT_EQ(run_program({MAKE_SAMPLE_IMAGE_PATH, "--fail", "--out", image.string()}).exit_code, 0);
    } else if (kind == "capacity" || kind == "large") {
      // Zeros: an image of the capacity gets past the size to the check of
      // its content, which it fails; one byte more is refused for its size.
      std::ofstream(image, std::ios::binary).close();
      // Exactly 16 MiB for 'capacity', one byte more for 'large'.
      fs::resize_file(image, kCapacity + (kind == "large" ? 1 : 0));
    } else if (kind == "folder") {
      fs::create_directory(image);
    }
    return image.string();
  }
};

TEST_P(FlashRefusalTest, EndsWithCode2AndTouchesNoPort) {
  SimProcess& sim = phone();
  const std::string image = Image_Path();
  std::vector<std::string> arguments;
  // Every 'IMAGE' argument is replaced by the real path.
  for (const std::string& a : GetParam().arguments) arguments.push_back(a == "IMAGE" ? image : a);
  const FlashRunResult run = flash(arguments);
  // Every refusal, whether of the image or of the command line, ends with code 2.
  EXPECT_EQ(run.exit_code, 2);
  std::string err = GetParam().err;
  // Only the first IMAGE in the expected text is replaced.
  if (const auto at = err.find("IMAGE"); at != std::string::npos) err.replace(at, 5, image);
  EXPECT_TRUE(has_lines_in_order(run.err, {err}));
  EXPECT_EQ(sim.stop(), 0);
  EXPECT_EQ(sim.report()["port_opens"], "0");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FlashRefusalTest,
    ::testing::Values(RefusalRow{"MissingImage", {"IMAGE"}, "none", "Read IMAGE Failed"},
                      RefusalRow{"FolderForAnImage", {"IMAGE"}, "folder", "Read IMAGE Failed"},
                      RefusalRow{"ImageFailingTheCheck", {"IMAGE"}, "fail", "BIN files Error"},
                      RefusalRow{"ImageOfTheCapacity", {"IMAGE"}, "capacity", "BIN files Error"},
                      RefusalRow{"ImageTooLarge", {"IMAGE"}, "large", "File:IMAGE is larger than 16 MB!"},
                      RefusalRow{"UnknownOption", {"--fast", "IMAGE"}, "none", "orva-flash: unknown option --fast"},
                      RefusalRow{"WaitNotANumber", {"--wait", "soon"}, "none", "orva-flash: --wait takes seconds"},
                      RefusalRow{"UnknownLanguage", {"--lang", "fr"}, "none", "orva-flash: --lang takes en or zh-TW"},
                      RefusalRow{"TwoImages", {"IMAGE", "other.bin"}, "none", "orva-flash: more than one image"},
                      RefusalRow{"PortWithoutPath", {"--port"}, "none", "orva-flash: --port needs a value"}),
    [](const auto& row) { return row.param.name; });

TEST_F(FlashTest, ImageDefaultsToTheUpdatersNameInTheCurrentFolder) {
  SimProcess& sim = phone();
  // The generator gets the folder as its output. flash() runs with that folder as its working
  // directory and no image argument, so BIN files Error shows the default name was found and read
  // there.
  ASSERT_EQ(run_program({MAKE_SAMPLE_IMAGE_PATH, "--fail", "--out", dir_.path().string()}).exit_code, 0);
  const FlashRunResult run = flash({});
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_TRUE(has_lines_in_order(run.err, {"BIN files Error"}));
  EXPECT_EQ(sim.stop(), 0);
  EXPECT_EQ(sim.report()["port_opens"], "0");
}

TEST_F(FlashTest, HelpNamesEveryOption) {
  const FlashRunResult run = flash({"--help"});
  // --help ends with 0 and prints to standard output.
  EXPECT_EQ(run.exit_code, 0);
  for (const char* option : {"--port", "--wait", "--all", "--lang", "--json", "--version", "IMAGE"})
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST_F(FlashTest, VersionIsTheReleasesAndTouchesNoPort) {
  SimProcess& sim = phone();
  const FlashRunResult run = flash({"--version"});
  EXPECT_EQ(run.exit_code, 0);
  // The whole output must be exactly the name, the release version and a line feed.
  EXPECT_EQ(run.out, std::string("orva-flash ") + kOrvaVersion + "\n");
  EXPECT_EQ(sim.stop(), 0);
  // --version exits without opening any port.
  EXPECT_EQ(sim.report()["port_opens"], "0");
}

}  // namespace
}  // namespace orva::test
