// What the port does while it waits: the window is served throughout every
// wait, and a line that stops taking bytes fails the write instead of
// holding the program.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "serial/comport.h"
#include "tests/serial/port_pair.h"
#include "toolkit/win/application.h"
#include "toolkit/win/form.h"
#include "toolkit/win/handles.h"

namespace {

using namespace std::chrono_literals;

// A message-only window that notes whether its message came while the port
// was still waiting.
class WaitWitness {
 public:
  WaitWitness() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &WaitWitness::Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClass;
    RegisterClassW(&wc);
    window_ = CreateWindowExW(0, kClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              wc.hInstance, nullptr);
  }
  ~WaitWitness() { DestroyWindow(window_); }
  WaitWitness(const WaitWitness&) = delete;
  WaitWitness& operator=(const WaitWitness&) = delete;

  // Runs wait() while another thread posts a message 200 ms into it; true
  // when the message was handled before wait() returned.
  bool ServedDuring(const std::function<void()>& wait) {
    waiting_ = true;
    served_while_waiting_ = false;
    std::thread poster([this] {
      std::this_thread::sleep_for(200ms);
      PostMessageW(window_, WM_APP, 0, 0);
    });
    wait();
    waiting_ = false;
    poster.join();
    return served_while_waiting_;
  }

 private:
  static constexpr const wchar_t* kClass = L"OrvaTestWaitWitness";
  static inline bool waiting_ = false;
  static inline bool served_while_waiting_ = false;

  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_APP) {
      served_while_waiting_ = waiting_;
      return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
  }

  HWND window_ = nullptr;
};

class PortWaits : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(far_.ok()) << "COM22 is missing: run through the pair script";
    far_.Discard();
    Application = &application_;
    ASSERT_TRUE(port_.Open_Port(kNearPort));
  }
  void TearDown() override {
    port_.Close_Port();
    Application = nullptr;
  }

  TApplication application_;
  FarEnd far_;
  CComport port_;
};

TEST_F(PortWaits, EveryWaitServesTheWindow) {
  struct Case {
    const char* what;
    std::function<void(CComport&)> wait;
  };
  const std::vector<Case> cases = {
      {"pause", [](CComport& port) { port.Delay(1500); }},
      {"read from a silent phone",
       [](CComport& port) {
         std::uint8_t b = 0;
         EXPECT_FALSE(port.Read_Port(&b, 1, 1500));
       }},
      {"read of two bytes of which one came",
       [this](CComport& port) {
         far_.Send({0x42});
         std::uint8_t bytes[2] = {0, 0};
         EXPECT_FALSE(port.Read_Port(bytes, 2, 1500));
         EXPECT_EQ(bytes[0], 0x42);
       }},
  };
  WaitWitness witness;
  for (const Case& c : cases)
    EXPECT_TRUE(witness.ServedDuring([&] { c.wait(port_); })) << c.what;
}

TEST_F(PortWaits, ReadInSlicesStillTakesWhatArrivesLate) {
  std::thread phone([this] {
    std::this_thread::sleep_for(300ms);
    far_.Send({0x01});
    std::this_thread::sleep_for(300ms);
    far_.Send({0x02, 0x03});
  });
  std::uint8_t bytes[3] = {};
  EXPECT_TRUE(port_.Read_Port(bytes, 3, 3000));
  phone.join();
  EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 3), (std::vector<std::uint8_t>{1, 2, 3}));
}

// The phone has acknowledged far ahead and then stops reading, as a stalled
// USB link does: the transfer must end with a failure, not block for ever.
TEST_F(PortWaits, StalledLineFailsTheTransfer) {
  constexpr std::uint32_t kBlocks = 400;
  far_.Send(std::vector<std::uint8_t>(kBlocks, 0xAA));
  std::this_thread::sleep_for(200ms);
  const std::vector<std::uint8_t> image(std::size_t{kBlocks} * 4000, 0x11);

  std::atomic<bool> done{false};
  std::atomic<bool> had_to_unblock{false};
  // Without a bound the write never returns: after a generous while the
  // far end drains the line, so that the test fails instead of hanging.
  std::thread watchdog([&] {
    const auto give_up = std::chrono::steady_clock::now() + 60s;
    while (!done) {
      if (std::chrono::steady_clock::now() > give_up) {
        had_to_unblock = true;
        far_.Discard();
      }
      std::this_thread::sleep_for(100ms);
    }
  });
  const bool sent = port_.Send_File(static_cast<std::uint32_t>(image.size()), image.data(), 4000, true);
  done = true;
  watchdog.join();
  EXPECT_FALSE(had_to_unblock) << "the write blocked until the line was drained";
  EXPECT_FALSE(sent);
  // Acknowledgements were still waiting: it was a write that failed.
  EXPECT_GT(port_.Get_InQueue(), 0u);
  // What is still on its way must not reach the next test's phone.
  port_.Close_Port();
  while (!far_.Receive(64 * 1024, 500).empty()) {
  }
}

}  // namespace
