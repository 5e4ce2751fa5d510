#pragma once
// The skin's name for the growable memory stream of the bitmap engine.
#include "bitmap/memory_byte_stream.h"

using TSkinStreamBuffer = TteMemoryStream;
