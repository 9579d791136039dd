#pragma once
// The scanner of the formula evaluator: turns the upper-cased working text
// into tokens, one per call.

#include "formula_functions_p.h"

#include <cstdint>

namespace quorl::formula {

enum class TokenKind : std::uint8_t {
  Plus,      // +
  Minus,     // -
  Times,     // *
  Divide,    // /
  Power,     // ^
  Colon,     // : (recognised, but no rule accepts it)
  LParen,    // (
  RParen,    // )
  Number,    // a numeric literal, X or Y; the payload holds the value
  Function,  // a function name; the payload holds the function
  End,       // end of text
  Bad,       // anything not recognised
};
inline constexpr int kTokenKindCount = 12;

// What a token or a parse-stack entry carries: a number's value, or the
// function a FUNCTION token named.
struct Payload {
  double value = 0.0;
  FunctionId function = 0;
};

struct Token {
  TokenKind kind = TokenKind::End;
  Payload payload;
};

class Scanner {
 public:
  // `text` is upper-cased and zero-terminated; it must outlive the scanner.
  Scanner(const char* text, double x, double y) : cursor_(text), x_(x), y_(y) {}

  Token Next();

 private:
  Token ScanNumber();
  Token ScanFunction();
  Token ScanSymbol();

  const char* cursor_;
  double x_;
  double y_;
};

}  // namespace quorl::formula
