// The text of a tick label in every LabelFormat, including digit counts out
// of range, values that are not numbers and the longest doubles.

#include <quorl/core/graph.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quorl {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::string Format(int labelFormat, int labelDigits, double value) {
  qGraph graph(nullptr);
  graph.LabelFormat = labelFormat;
  graph.LabelDigits = labelDigits;
  std::string text = "previous";
  graph.FormatTickLabel(value, text);
  return text;
}

struct FormatCase {
  int format, digits;
  double value;
  const char* text;
};

TEST(TickLabelFormatTest, EveryFormat) {
  const FormatCase cases[] = {
      // -1: whole numbers, blanks removed
      {-1, 0, 5, "5"}, {-1, 0, -2.7, "-3"}, {-1, 0, 0.4, "0"}, {-1, 0, 123456789, "123456789"},
      // 1: significant digits; point kept, fraction zeros dropped; three-digit exponents
      {1, 4, 100, "100."}, {1, 3, 100, "100"}, {1, 3, 2.5, "2.5"}, {1, 2, 1500, "1.5e+003"},
      {1, 3, 1234567, "1.23e+006"}, {1, 3, -0.5, "-0.5"}, {1, 3, 0.123, "0.123"}, {1, 3, 0.05, "5.e-002"},
      {1, 3, 99.96, "100"},  // rounds up into the next decade
      {1, 3, 1e-120, "1.e-120"}, {1, 3, -2e150, "-2.e+150"}, {1, 1, 300, "3e+002"},
      // 2: fixed decimals, blanks removed
      {2, 3, 2.5, "2.500"}, {2, 0, 2.6, "3"}, {2, 1, 1234.56, "1234.6"}, {2, 1, -1, "-1.0"},
      // anything else: two decimals with zeros, blanks and a bare point removed
      {0, 0, 2.5, "2.5"}, {0, 0, 3, "3"}, {0, 0, 10, "10"}, {0, 0, -1.25, "-1.25"}, {0, 0, 0.004, "0"},
      {7, 0, 100.5, "100.5"}, {0, 0, 1000000, "1000000"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(Format(c.format, c.digits, c.value), c.text)
        << "format " << c.format << ", digits " << c.digits << ", value " << c.value;
  }
}

TEST(TickLabelFormatTest, DigitCountsAreClampedToWhatADoubleHolds) {
  const FormatCase cases[] = {
      {1, 0, 7.4, "7"}, {1, -5, 7.4, "7"}, {1, 1000, 0.1, "0.10000000000000001"},
      {2, -4, 2.6, "3"}, {2, 99, 0.5, "0.50000000000000000"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(Format(c.format, c.digits, c.value), c.text) << "format " << c.format << ", digits " << c.digits;
  }
}

TEST(TickLabelFormatTest, ValuesThatAreNotNumbersReadAsSuch) {
  for (int format : {-1, 0, 1, 2}) {
    EXPECT_EQ(Format(format, 3, kNaN), "nan") << format;
    EXPECT_EQ(Format(format, 3, kInf), "inf") << format;
    EXPECT_EQ(Format(format, 3, -kInf), "-inf") << format;
  }
}

TEST(TickLabelFormatTest, TheLongestDoublesFitInFull) {
  const std::string whole = Format(-1, 0, 1e300);
  EXPECT_EQ(whole.size(), 301u);
  EXPECT_EQ(whole.substr(0, 4), "1000");
  const std::string fixed = Format(2, 17, -std::numeric_limits<double>::max());
  EXPECT_EQ(fixed.size(), 1u + 309u + 1u + 17u);
  EXPECT_EQ(fixed.substr(fixed.size() - 18), ".00000000000000000");
  EXPECT_EQ(Format(0, 0, std::numeric_limits<double>::max()).size(), 309u);
}

}  // namespace
}  // namespace quorl
