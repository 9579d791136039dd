#include "formula_scanner_p.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace quorl::formula {
namespace {

// Plain ASCII tests: the <cctype> ones depend on the locale and could take a
// byte above 127 for a letter or digit.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

Token NumberToken(double value) { return {TokenKind::Number, Payload{value, 0}}; }

}  // namespace

Token Scanner::Next() {
  // Only the space is a blank; a tab falls through to a BAD token.
  while (*cursor_ == ' ') ++cursor_;
  const char c = *cursor_;
  if (c == '\0') return {TokenKind::End, {}};
  if (c == 'X' || c == 'Y') {
    ++cursor_;
    return NumberToken(c == 'X' ? x_ : y_);
  }
  if (IsDigit(c) || c == '.') return ScanNumber();
  if (IsLetter(c)) return ScanFunction();
  return ScanSymbol();
}

// digits with at most one '.', then optionally E, an optional sign and at most
// three exponent digits; a fourth digit starts the next token.
Token Scanner::ScanNumber() {
  const char* start = cursor_;
  bool seen_point = false;
  while (IsDigit(*cursor_) || (*cursor_ == '.' && !seen_point)) {
    seen_point = seen_point || *cursor_ == '.';
    ++cursor_;
  }
  if (cursor_ - start == 1 && *start == '.') return {TokenKind::Bad, {}};

  bool negative_exponent = false;
  if (*cursor_ == 'E') {
    ++cursor_;
    if (*cursor_ == '+' || *cursor_ == '-') {
      negative_exponent = *cursor_ == '-';
      ++cursor_;
    }
    for (int digits = 0; digits < 3 && IsDigit(*cursor_); ++digits) ++cursor_;
  }

  // from_chars reads the longest valid prefix ("1E" reads as 1) and, unlike
  // strtod, ignores the locale's decimal separator.
  double value = 0.0;
  if (std::from_chars(start, cursor_, value).ec == std::errc::result_out_of_range) {
    // The digits before the exponent number at most 179, so their own
    // magnitude lies far inside the double range: only the exponent's sign
    // tells an overflow from an underflow.
    value = negative_exponent ? 0.0 : HUGE_VAL;
  }
  return NumberToken(value);
}

// The first function name the text begins with wins; what follows the name is
// not looked at, so "SINX" is SIN followed by X.
Token Scanner::ScanFunction() {
  for (std::size_t id = 0; id < kFunctions.size(); ++id) {
    const std::string_view name = kFunctions[id].name;
    // The first letter decides most comparisons without a call.
    if (name[0] == *cursor_ && std::strncmp(cursor_, name.data(), name.size()) == 0) {
      cursor_ += name.size();
      return {TokenKind::Function, Payload{0.0, static_cast<FunctionId>(id)}};
    }
  }
  return {TokenKind::Bad, {}};
}

Token Scanner::ScanSymbol() {
  const char c = *cursor_++;
  switch (c) {
    case '+': return {TokenKind::Plus, {}};
    case '-': return {TokenKind::Minus, {}};
    case '*': return {TokenKind::Times, {}};
    case '/': return {TokenKind::Divide, {}};
    case '^': return {TokenKind::Power, {}};
    case ':': return {TokenKind::Colon, {}};
    case '(': return {TokenKind::LParen, {}};
    case ')': return {TokenKind::RParen, {}};
    default: return {TokenKind::Bad, {}};
  }
}

}  // namespace quorl::formula
