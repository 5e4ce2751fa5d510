#pragma once
// Exceptions of the bitmap engine. They stand for the toolkit's general
// exception class and its stream errors; only the base below changes when
// the engine moves onto the toolkit's exception hierarchy.
#include <stdexcept>

class EteBitmapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Stored content that cannot be read: short or malformed records.
class EteStreamError : public EteBitmapError {
 public:
  using EteBitmapError::EteBitmapError;
};
