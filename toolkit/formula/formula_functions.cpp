#include "formula_functions_p.h"

#include <cmath>
#include <cstdint>

namespace quorl::formula {

const std::array<FunctionEntry, 18> kFunctions = {{
    {"ABS", [](double a) { return std::fabs(a); }},
    {"ACOS", [](double a) { return std::acos(a); }},
    {"ASIN", [](double a) { return std::asin(a); }},
    {"ATAN", [](double a) { return std::atan(a); }},
    {"COSH", [](double a) { return std::cosh(a); }},
    {"COS", [](double a) { return std::cos(a); }},
    {"EXP", [](double a) { return std::exp(a); }},
    {"LOG10", [](double a) { return std::log10(a); }},
    {"LOG", [](double a) { return std::log(a); }},
    {"POW10", [](double a) { return std::pow(10.0, a); }},
    {"ROUND", [](double a) { return TruncateToInt32(a + 0.5); }},
    {"SINH", [](double a) { return std::sinh(a); }},
    {"SIN", [](double a) { return std::sin(a); }},
    {"SQRT", [](double a) { return std::sqrt(a); }},
    {"SQR", [](double a) { return a * a; }},
    {"TANH", [](double a) { return std::tanh(a); }},
    {"TAN", [](double a) { return std::tan(a); }},
    {"TRUNC", [](double a) { return TruncateToInt32(a); }},
}};

double TruncateToInt32(double value) {
  // NaN has no integer part; letting it through keeps a domain error visible,
  // as every other function does.
  if (std::isnan(value)) return value;
  // Every double of magnitude 2^84 or more is a multiple of 2^32, so its low
  // 32 bits are zero; the infinities continue that rule.
  if (std::isinf(value)) return 0.0;
  // fmod is exact, so this is the integer part modulo 2^32 without ever
  // converting an out-of-range double to an integer type.
  constexpr double kTwoTo32 = 4294967296.0;
  constexpr double kTwoTo31 = 2147483648.0;
  double low = std::fmod(std::trunc(value), kTwoTo32);  // in (-2^32, 2^32)
  if (low >= kTwoTo31) {
    low -= kTwoTo32;
  } else if (low < -kTwoTo31) {
    low += kTwoTo32;
  }
  // Now within the int32 range; the round trip also turns -0 into +0.
  return static_cast<double>(static_cast<std::int32_t>(low));
}

}  // namespace quorl::formula
