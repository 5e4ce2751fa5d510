/*
 * Checks that Time_Stamp writes a wide ctime-style line, with day and time padded with zeros and a
 * closing line feed.
 */
#include <gtest/gtest.h>

#include "updater/time_stamp.h"

namespace {

// Takes the year and month as people write them; the weekday goes in as given and is not derived
// from the date, so each case supplies it (1 for Monday).
std::tm Make(int year, int month, int day, int wday, int h, int m, int s) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_wday = wday;
  t.tm_hour = h;
  t.tm_min = m;
  t.tm_sec = s;
  return t;
}

TEST(TimeStamp, PadsDayAndTimeWithZerosAndEndsWithALineFeed) {
  EXPECT_EQ(Time_Stamp(Make(2007, 1, 8, 1, 9, 5, 3)), L"Mon Jan 08 09:05:03 2007\n");
  EXPECT_EQ(Time_Stamp(Make(2026, 12, 31, 4, 23, 59, 59)), L"Thu Dec 31 23:59:59 2026\n");
  EXPECT_EQ(Time_Stamp(Make(2000, 2, 29, 2, 0, 0, 0)), L"Tue Feb 29 00:00:00 2000\n");
  EXPECT_EQ(Time_Stamp(Make(1999, 7, 4, 0, 12, 30, 7)), L"Sun Jul 04 12:30:07 1999\n");
}

}  // namespace
