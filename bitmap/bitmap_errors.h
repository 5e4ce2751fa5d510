#pragma once
// Exceptions of the bitmap engine. Resources the platform refuses (pixel
// memory, device contexts) raise EteBitmapError, a toolkit Exception with a
// fixed message; unreadable stored content raises the toolkit's EReadError.
#include "toolkit/core/exception.h"

class EteBitmapError : public Exception {
 public:
  using Exception::Exception;
};
