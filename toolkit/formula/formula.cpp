#include "formula.h"

#include "formula_parser_p.h"

#include <cstring>

namespace quorl {
namespace {

char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

double Fail(int* status) {
  if (status != nullptr) *status = 0;
  return 0.0;
}

}  // namespace

double EvaluateFormula(char* formula, int* status, double x, double y) {
  if (formula == nullptr) return Fail(status);
  // Looks no further than one character past the limit, so an overlong text
  // is refused without reading all of it, and never overruns the working text.
  const void* end = std::memchr(formula, '\0', kMaxFormulaLength + 1);
  if (end == nullptr) return Fail(status);
  const auto length = static_cast<std::size_t>(static_cast<const char*>(end) - formula);

  char text[kMaxFormulaLength + 1];
  for (std::size_t i = 0; i < length; ++i) text[i] = ToUpperAscii(formula[i]);
  text[length] = '\0';

  const std::optional<double> value = formula::ParseAndEvaluate(text, x, y);
  if (!value) return Fail(status);
  std::memcpy(formula, text, length);
  if (status != nullptr) *status = 1;
  return *value;
}

}  // namespace quorl
