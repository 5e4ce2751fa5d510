#pragma once
// Decimal forms of the floating-point values of the text form. Each Format
// returns nullopt when no decimal gives back exactly the same bits (NaNs,
// infinities, unnormal extended values); Parse returns nullopt for text that
// is not a number in range.
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/core/value.h"

namespace text_numbers {

std::optional<std::string> FormatExtended(const TExtendedBytes& bytes);
std::optional<TExtendedBytes> ParseExtended(std::string_view text);
std::optional<std::string> FormatSingle(const TSingleBytes& bytes);
std::optional<TSingleBytes> ParseSingle(std::string_view text);
std::optional<std::string> FormatDouble(const TDoubleBytes& bytes);
std::optional<TDoubleBytes> ParseDouble(std::string_view text);
// Currency is a 64-bit count of ten-thousandths: exact in both directions.
std::string FormatCurrency(int64_t scaledBy10000);
std::optional<int64_t> ParseCurrency(std::string_view text);

}  // namespace text_numbers
