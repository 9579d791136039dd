#include <quorl/formula/formula.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <utility>
#include <vector>

// Counts every allocation of this test program, to show that an evaluation makes none.
namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Kept out of line, so the compiler does not pair an inlined free() with a
// call of operator new and warn about a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace quorl {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Every case is evaluated at this point.
constexpr double kX = 3.0;
constexpr double kY = 4.0;

struct Case {
  std::string formula;
  bool succeeds;
  double value;            // when it succeeds; NaN means "not a number"
  std::string text_after;  // the caller's text after the call
};

Case Ok(std::string formula, double value) { return {formula, true, value, formula}; }
Case OkUpper(std::string formula, double value, std::string upper) {
  return {std::move(formula), true, value, std::move(upper)};
}
Case Fails(std::string formula) { return {formula, false, 0.0, formula}; }

std::string Repeat(const std::string& part, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += part;
  return text;
}
std::string NestedParentheses(int depth) { return Repeat("(", depth) + "1" + Repeat(")", depth); }
std::string PowerChain(int powers) { return "1" + Repeat("^1", powers); }
std::string NestedSines(int depth) { return Repeat("SIN(", depth) + "X" + Repeat(")", depth); }
double SineApplied(int times) {
  double value = kX;
  for (int i = 0; i < times; ++i) value = std::sin(value);
  return value;
}
// "1+1+...+1" with exactly `length` characters (odd lengths only).
std::string SumOfOnes(int length) { return "1" + Repeat("+1", (length - 1) / 2); }

std::vector<Case> EdgeCases() {
  return {
      // Nothing to evaluate.
      Fails(""),
      Fails("   "),
      // Variables, and the upper-cased write-back.
      OkUpper("x*x + y*y", 25.0, "X*X + Y*Y"),
      OkUpper("sin(0.5 * sqrt(X * X + Y * Y))", std::sin(2.5), "SIN(0.5 * SQRT(X * X + Y * Y))"),
      // Precedence and associativity.
      Ok("2^3^2", 512.0),
      Ok("-2^2", 4.0),
      Ok("2*-3", -6.0),
      Ok("2^-1", 0.5),
      Ok("1--2", 3.0),
      Ok("1-2-3", -4.0),
      Ok("8/4/2", 1.0),
      Ok("2+3*4", 14.0),
      Ok("(2+3)*4", 20.0),
      Ok("2*3^2", 18.0),
      Ok("-(2+3)", -5.0),
      Ok("-X^2", 9.0),
      Ok(" 1 +  2 ", 3.0),
      // Numeric literals: the longest valid prefix, at most three exponent digits.
      Ok("1.5E", 1.5),
      Ok("2.E+", 2.0),
      Ok(".5", 0.5),
      Ok("5.", 5.0),
      Ok("0012", 12.0),
      Ok("1E3", 1000.0),
      OkUpper("2.5e-3", 0.0025, "2.5E-3"),
      Ok("1E999", kInf),
      Ok("1E-999", 0.0),
      // Syntax errors.
      Fails("--2"),
      Fails("+2"),
      Fails("2X"),
      Fails("XY"),
      Fails("2 3"),
      Fails("SIN X"),
      Fails("SINX"),
      Fails("sin x"),
      Fails("1.2.3"),
      Fails("."),
      Fails("2E1234"),
      Fails("X:Y"),
      Fails("1\t+2"),
      Fails("\t1"),
      Fails("-"),
      Fails("1+"),
      Fails("()"),
      Fails("(1"),
      Fails("1)"),
      Fails("SIN()"),
      Fails("SIN(1,2)"),
      Fails("SIN(1)(2)"),
      Fails("FOO(1)"),
      // Division by zero of either sign gives +infinity.
      Ok("1/0", kInf),
      Ok("-1/0", kInf),
      Ok("0/0", kInf),
      Ok("1/-0", kInf),
      Ok("-1/(0*-1)", kInf),
      // Every function; the names that begin with another name come out right.
      Ok("ABS(-0.5)", 0.5),
      Ok("ACOS(0.5)", std::acos(0.5)),
      Ok("ASIN(0.5)", std::asin(0.5)),
      Ok("ATAN(0.5)", std::atan(0.5)),
      Ok("COS(0.5)", std::cos(0.5)),
      Ok("COSH(0.5)", std::cosh(0.5)),
      Ok("EXP(0.5)", std::exp(0.5)),
      Ok("LOG(0.5)", std::log(0.5)),
      Ok("LOG10(1000)", 3.0),
      Ok("POW10(2)", 100.0),
      Ok("SIN(0.5)", std::sin(0.5)),
      Ok("SINH(0.5)", std::sinh(0.5)),
      Ok("SQR(-3)", 9.0),
      Ok("SQRT(2.25)", 1.5),
      Ok("TAN(0.5)", std::tan(0.5)),
      Ok("TANH(0.5)", std::tanh(0.5)),
      Ok("-SQR(2)", -4.0),
      // ROUND and TRUNC go through 32-bit integers.
      Ok("ROUND(2.5)", 3.0),
      Ok("ROUND(-2.5)", -2.0),
      Ok("ROUND(-2.7)", -2.0),
      Ok("ROUND(0.4)", 0.0),
      Ok("TRUNC(2.7)", 2.0),
      Ok("TRUNC(-2.7)", -2.0),
      Ok("TRUNC(2147483647.9)", 2147483647.0),
      Ok("TRUNC(2147483648)", -2147483648.0),
      Ok("ROUND(2147483647.5)", -2147483648.0),
      Ok("TRUNC(-2147483649)", 2147483647.0),
      Ok("TRUNC(4294967296)", 0.0),
      Ok("TRUNC(4294967301.5)", 5.0),
      Ok("TRUNC(-(2^40+5))", -5.0),
      Ok("TRUNC(2^64+2^20)", 1048576.0),
      Ok("TRUNC(1E300)", 0.0),
      Ok("TRUNC(1/0)", 0.0),
      Ok("ROUND(-POW10(400))", 0.0),
      Ok("TRUNC(SQRT(-1))", kNaN),
      Ok("ROUND(LOG(-1))", kNaN),
      // Domain errors are not failures.
      OkUpper("sqrt(-1)", kNaN, "SQRT(-1)"),
      Ok("SQRT(-1)+1", kNaN),
      Ok("LOG(0)", -kInf),
      Ok("LOG(-1)", kNaN),
      Ok("ACOS(2)", kNaN),
      Ok("ASIN(-2)", kNaN),
      // The 20-entry parse stack.
      Ok(NestedParentheses(17), 1.0),
      Fails(NestedParentheses(18)),
      Ok(PowerChain(9), 1.0),
      Fails(PowerChain(10)),
      Ok(NestedSines(8), SineApplied(8)),
      Fails(NestedSines(9)),
      // The length limit.
      Ok(SumOfOnes(179), 90.0),
      Fails(" " + SumOfOnes(179)),
      Fails("x+" + SumOfOnes(179)),  // refused before anything is upper-cased
      Fails(SumOfOnes(10001)),
      // Bytes outside 7-bit ASCII are never digits, letters or blanks.
      Fails("2\xB2"),
      Fails("\xB9"),
      Fails("1\xA0+1"),
      Fails("1+\xEF\xBC\x91"),
      Fails("\xC9XP(1)"),
      Fails("sin(1)\xE9"),
  };
}

void ExpectValue(double actual, double expected) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << actual;
  } else if (std::isinf(expected)) {
    EXPECT_EQ(actual, expected);
  } else {
    EXPECT_DOUBLE_EQ(actual, expected);
  }
}

TEST(EvaluateFormula, EdgeCases) {
  for (const Case& c : EdgeCases()) {
    SCOPED_TRACE("formula: \"" + c.formula.substr(0, 60) + "\"");
    // Exactly as long as the text, so reading or writing past it is caught by the sanitizer.
    std::vector<char> text(c.formula.begin(), c.formula.end());
    text.push_back('\0');
    int status = 7;

    const double value = EvaluateFormula(text.data(), &status, kX, kY);

    EXPECT_EQ(std::string(text.data()), c.text_after);
    EXPECT_EQ(status, c.succeeds ? 1 : 0);
    ExpectValue(value, c.succeeds ? c.value : 0.0);
  }
}

TEST(EvaluateFormula, VariablesTakeEachCallsValues) {
  char text[] = "x - 2*y";
  int status = 0;
  EXPECT_EQ(EvaluateFormula(text, &status, 3.0, 4.0), -5.0);
  EXPECT_EQ(EvaluateFormula(text, &status, -1.5, 0.25), -2.0);
  EXPECT_EQ(status, 1);
  EXPECT_STREQ(text, "X - 2*Y");
}

TEST(EvaluateFormula, NullArgumentsAreSafe) {
  int status = 7;
  EXPECT_EQ(EvaluateFormula(nullptr, &status, kX, kY), 0.0);
  EXPECT_EQ(status, 0);

  char text[] = "x+1";
  EXPECT_EQ(EvaluateFormula(text, nullptr, kX, kY), 4.0);
  EXPECT_STREQ(text, "X+1");
}

TEST(EvaluateFormula, AllocatesNothing) {
  char good[] = "sin(0.5 * sqrt(X * X + Y * Y))";
  char bad[] = "SIN(SIN(SIN(SIN(SIN(SIN(SIN(SIN(SIN(X)))))))))";
  int status = 0;
  const long before = g_allocations.load();
  EvaluateFormula(good, &status, kX, kY);
  EvaluateFormula(bad, &status, kX, kY);
  EXPECT_EQ(g_allocations.load(), before);
}

}  // namespace
}  // namespace quorl
