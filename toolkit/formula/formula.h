#pragma once
// The formula evaluator: the value of a text formula F(X,Y), such as
// "sin(0.5 * sqrt(X * X + Y * Y))", at one point (x, y).
//
// Syntax, loosest binding first:
//   expression := expression + term | expression - term | term
//   term       := term * factor | term / factor | factor
//   factor     := signed ^ factor | signed            (^ is right-associative)
//   signed     := - primary | primary                 (so -2^2 is 4)
//   primary    := number | X | Y | ( expression ) | NAME ( expression )
// Names: ABS ACOS ASIN ATAN COS COSH EXP LOG LOG10 POW10 ROUND SIN SINH SQR
// SQRT TAN TANH TRUNC. Letters may be in either case; only the space is a blank.
// docs/formula.md describes every rule.

namespace quorl {

// The longest formula accepted, in characters (the terminating zero not counted).
inline constexpr int kMaxFormulaLength = 179;

// Evaluates `formula` with X = x and Y = y.
//
// On success sets *status to 1, writes the formula's upper-cased form back over
// `formula` (the text keeps its length) and returns the value. Domain errors are
// not failures: whatever the math library gives (NaN, an infinity) is returned,
// and any division by +0 or -0 gives +infinity.
//
// On a syntax error, a formula too deeply nested for the 20-entry parse stack,
// a formula longer than kMaxFormulaLength or a null `formula`, sets *status to 0,
// returns 0.0 and leaves `formula` as it was. A null `status` is allowed and is
// simply not written.
//
// Each call scans and parses the text anew, keeps all its working state on the
// call's own stack and allocates nothing, so concurrent calls on different
// texts are safe.
double EvaluateFormula(char* formula, int* status, double x, double y);

}  // namespace quorl
