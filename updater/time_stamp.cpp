/*
 * Formats a broken-down time as a fixed English stamp, and formats the current local time through
 * it.
 */
#include "updater/time_stamp.h"

#include <cwchar>

std::wstring Time_Stamp(const std::tm& t) {
  static constexpr const wchar_t* kDays[] = {L"Sun", L"Mon", L"Tue", L"Wed",
                                             L"Thu", L"Fri", L"Sat"};
  static constexpr const wchar_t* kMonths[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                               L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
  wchar_t text[64];
  // Wrapping keeps day and month indices in range for any field value: tm_wday -1 gives (-1 % 7 +
  // 7) % 7 = 6, Sat.
  std::swprintf(text, 64, L"%ls %ls %02d %02d:%02d:%02d %04d\n", kDays[(t.tm_wday % 7 + 7) % 7],
                kMonths[(t.tm_mon % 12 + 12) % 12], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec,
                t.tm_year + 1900);
  return text;
}

std::wstring Time_Stamp_Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return Time_Stamp(local);
}
