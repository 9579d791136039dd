// The text of one tick label, in the format LabelFormat asks for:
//   -1     whole numbers ("%-6.0lf"), trailing blanks removed;
//    1     LabelDigits significant digits in the general manner of gcvt: fixed
//          notation for decimal exponents -1 .. LabelDigits - 1, else an
//          exponent of a sign and three digits ("1.5e+003"); zeros that end the
//          fraction are removed, the decimal point stays ("100." for 4 digits);
//    2     LabelDigits decimals, trailing blanks removed;
//  other   two decimals, then trailing blanks, zeros and a bare point removed.
//
// LabelDigits is clamped to 0..17 decimals (1..17 significant digits): 17
// significant digits already tell any two doubles apart, and the clamp keeps a
// careless descriptor from asking printf for a negative or huge precision.
// The buffer holds the longest fixed text of any double at that precision.
// NaN and infinities have no digits to format; they read "nan", "inf", "-inf".

#include <quorl/core/graph.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quorl {
namespace {

constexpr int kMaxLabelDigits = 17;
// Sign, 309 integer digits of the largest double, point, 17 decimals, padding.
constexpr std::size_t kLabelBufferSize = 400;

void TrimTrailingBlanks(std::string& text) {
  while (text.size() > 1 && text.back() == ' ') text.pop_back();
}

// Removes the zeros that end a fraction; the decimal point itself stays.
std::string StripFractionZeros(std::string digits) {
  if (digits.find('.') == std::string::npos) return digits;
  while (digits.back() == '0') digits.pop_back();
  return digits;
}

std::string GeneralFormat(double value, int digits) {
  char buffer[kLabelBufferSize];
  // Rounding first gives the exponent of the rounded value: 99.96 with 3 digits is 1.00e+02.
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
  const char* mark = std::strchr(buffer, 'e');
  const int exponent = static_cast<int>(std::strtol(mark + 1, nullptr, 10));
  if (exponent >= -1 && exponent <= digits - 1) {
    std::snprintf(buffer, sizeof buffer, "%.*f", digits - 1 - exponent, value);
    return StripFractionZeros(buffer);
  }
  std::string text = StripFractionZeros(std::string(buffer, static_cast<std::size_t>(mark - buffer)));
  char exponentText[16];
  std::snprintf(exponentText, sizeof exponentText, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + exponentText;
}

// Two decimals; then blanks, zeros and the point are dropped from the end as
// long as they lie in the fraction, at most 21 characters.
std::string TrimmedTwoDecimals(double value) {
  char buffer[kLabelBufferSize];
  std::snprintf(buffer, sizeof buffer, "%-6.*lf", 2, value);
  std::string text = buffer;
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  for (int removed = 0; removed < 21 && text.size() > point; ++removed) {
    const char last = text.back();
    if (last != ' ' && last != '0' && last != '.') break;
    text.pop_back();
  }
  return text;
}

}  // namespace

void qGraph::FormatTickLabel(double value, std::string& text) const {
  char buffer[kLabelBufferSize];
  if (!std::isfinite(value)) {
    std::snprintf(buffer, sizeof buffer, "%g", value);
    text = buffer;
    return;
  }
  switch (LabelFormat) {
    case -1:
      std::snprintf(buffer, sizeof buffer, "%-6.0lf", value);
      text = buffer;
      TrimTrailingBlanks(text);
      break;
    case 1:
      text = GeneralFormat(value, std::clamp(LabelDigits, 1, kMaxLabelDigits));
      break;
    case 2:
      std::snprintf(buffer, sizeof buffer, "%-6.*lf", std::clamp(LabelDigits, 0, kMaxLabelDigits), value);
      text = buffer;
      TrimTrailingBlanks(text);
      break;
    default:
      text = TrimmedTwoDecimals(value);
      break;
  }
}

}  // namespace quorl
