#include "flash/stop_signals.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include "flash/exit_codes.h"
#include "serial/interruption.h"

namespace {

// SIGUSR1 only tells the watcher that the run is over.
sigset_t WatchedSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGUSR1}) sigaddset(&set, signal);
  return set;
}

}  // namespace

StopSignals::StopSignals(Interruption& interruption) : interruption_(interruption) {
  const sigset_t set = WatchedSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  // A reader of our output that goes away must not end the process in the
  // middle of a transfer; the failed writes are simply lost.
  signal(SIGPIPE, SIG_IGN);
  watcher_ = std::thread([this] { Watch(); });
}

StopSignals::~StopSignals() {
  closing_.store(true);
  pthread_kill(watcher_.native_handle(), SIGUSR1);
  watcher_.join();
}

void StopSignals::Watch() {
  const sigset_t set = WatchedSignals();
  for (;;) {
    int signal = 0;
    if (sigwait(&set, &signal) != 0) continue;
    if (signal == SIGUSR1) {
      if (closing_.load()) return;
      continue;
    }
    int expected = 0;
    if (!signal_.compare_exchange_strong(expected, signal)) _exit(kExitSignalBase + expected);
    interruption_.Raise();
  }
}
