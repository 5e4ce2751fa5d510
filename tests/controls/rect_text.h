#pragma once
// A rectangle as "(left,top,right,bottom)", so that a failed comparison
// says which rectangle it got.
#include <string>

#include "bitmap/toolkit_bridge.h"

inline std::string Text(const TRect& r) {
  return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) +
         "," + std::to_string(r.Bottom) + ")";
}
