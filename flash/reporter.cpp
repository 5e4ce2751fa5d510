/*
 * Turns the ports' results into the process's exit code and names each outcome.
 */
#include "flash/reporter.h"

#include <algorithm>

#include "flash/exit_codes.h"

int Exit_Code_Of(const std::vector<PortResult>& results) {
  // No phone at all has its own code. Otherwise a single port not Done makes the whole run fail.
  if (results.empty()) return kExitNoPhone;
  const bool all_done = std::all_of(results.begin(), results.end(),
                                    [](const PortResult& r) { return r.outcome == Outcome::Done; });
  return all_done ? kExitDone : kExitPhoneFailed;
}

const char* Outcome_Name(Outcome outcome) {
  switch (outcome) {
    case Outcome::Done:
      return "done";
    case Outcome::Failed:
      return "failed";
    case Outcome::EraseFailed:
      return "erase-failed";
    case Outcome::CodeRefused:
      return "code-refused";
    case Outcome::Interrupted:
      return "interrupted";
  }
  return "failed";
}
