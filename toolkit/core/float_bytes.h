#pragma once
// Floating-point payloads of the component format as their stored bytes
// (little-endian IEEE single and double, x87 80-bit extended).
#include "toolkit/core/value.h"

long double ExtendedToLongDouble(const TExtendedBytes& bytes);
TExtendedBytes LongDoubleToExtended(long double value);
float SingleFromBytes(const TSingleBytes& bytes);
TSingleBytes SingleToBytes(float value);
double DoubleFromBytes(const TDoubleBytes& bytes);
TDoubleBytes DoubleToBytes(double value);
