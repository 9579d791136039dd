#pragma once
// The shift-reduce parser of the formula evaluator. It evaluates while it
// parses: every reduction computes the value of the phrase it reduces, so the
// formula is never stored in a compiled form.

#include <optional>

namespace quorl::formula {

// The value of the upper-cased, zero-terminated formula `text` with X = x and
// Y = y; nothing on a syntax error or when the 20-entry parse stack overflows.
std::optional<double> ParseAndEvaluate(const char* text, double x, double y);

}  // namespace quorl::formula
