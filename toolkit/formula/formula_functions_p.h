#pragma once
// The 18 functions a formula can call, in the order the scanner tries their names.

#include <array>
#include <cstdint>
#include <string_view>

namespace quorl::formula {

// A function's position in kFunctions.
using FunctionId = std::uint8_t;

struct FunctionEntry {
  std::string_view name;
  double (*apply)(double argument);
};

// A name that begins with another name comes first (COSH before COS, LOG10
// before LOG, SQRT before SQR), because the scanner takes the first name the
// text begins with.
extern const std::array<FunctionEntry, 18> kFunctions;

// The low 32 bits (two's complement) of the integer part of `value`, as a
// double; NaN stays NaN and the infinities give 0.
double TruncateToInt32(double value);

}  // namespace quorl::formula
