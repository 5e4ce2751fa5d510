#pragma once
// Whether two loaded skins are the same skin: header strings, bitmaps
// (name, size, flags and every pixel), each object with its properties and
// children, and the three tables, as DescribeSkin tells them.
#include <gtest/gtest.h>

#include "skin/skin_source.h"

::testing::AssertionResult SameSkin(TSeSkinSource& expected, TSeSkinSource& actual);
