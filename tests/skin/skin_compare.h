#pragma once
// Whether two loaded skins are the same skin: header strings, bitmaps
// (name, size, flags and every pixel), each object's stored record (class,
// properties and children, compared as the bytes the max layout stores) and
// the three tables (compared as the bytes they store).
#include <gtest/gtest.h>

#include "skin/skin_source.h"

::testing::AssertionResult SameSkin(TSeSkinSource& expected, TSeSkinSource& actual);
