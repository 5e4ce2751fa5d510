#pragma once
#include <ctime>
#include <string>

// "Mon Jan 08 09:05:03 2007" and a line feed: the stamp of the update log.
std::wstring Time_Stamp(const std::tm& local);
std::wstring Time_Stamp_Now();
