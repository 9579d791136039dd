#include "formula_parser_p.h"

#include "formula_functions_p.h"
#include "formula_parse_table_p.h"
#include "formula_scanner_p.h"

#include <cmath>
#include <cstdint>

namespace quorl::formula {
namespace {

// Twenty entries, the start entry included: enough for 17 nested parentheses,
// 9 chained '^' or 8 nested function calls, and one more of any of them fails.
constexpr int kStackCapacity = 20;

struct StackEntry {
  std::uint8_t state;
  Payload payload;
};

// The value of a rule of two or more symbols, from the entries of its
// right-hand side, leftmost symbol first.
double ReducedValue(int rule, const StackEntry* rhs) {
  switch (rule) {
    case kAdd: return rhs[0].payload.value + rhs[2].payload.value;
    case kSubtract: return rhs[0].payload.value - rhs[2].payload.value;
    case kMultiply: return rhs[0].payload.value * rhs[2].payload.value;
    // Any division by zero, of either sign, gives +infinity, even 0/0.
    case kDivide: return rhs[2].payload.value == 0.0 ? HUGE_VAL : rhs[0].payload.value / rhs[2].payload.value;
    case kPower: return std::pow(rhs[0].payload.value, rhs[2].payload.value);
    case kNegate: return -rhs[1].payload.value;
    case kFunctionCall: return kFunctions[rhs[0].payload.function].apply(rhs[2].payload.value);
    default: return rhs[1].payload.value;  // kParenthesised
  }
}

}  // namespace

std::optional<double> ParseAndEvaluate(const char* text, double x, double y) {
  Scanner scanner(text, x, y);
  StackEntry stack[kStackCapacity];
  StackEntry* top = stack;
  *top = {0, Payload{}};
  int state = 0;  // top->state, kept out of memory because every step needs it
  Token lookahead = scanner.Next();
  for (;;) {
    const Action action = kParseTable.actions[state][static_cast<int>(lookahead.kind)];
    switch (action.kind) {
      case ActionKind::Accept: return top->payload.value;
      case ActionKind::Fail: return std::nullopt;
      case ActionKind::Shift:
        if (top == stack + kStackCapacity - 1) return std::nullopt;
        state = action.target;
        *++top = {action.target, lookahead.payload};
        lookahead = scanner.Next();
        break;
      case ActionKind::Reduce: {
        // Pop the right-hand side and push the result: the result takes the
        // place of the leftmost popped entry, so a reduction never overflows.
        const RuleShape shape = action.shape;
        if (shape.length == 1) {
          // A single symbol keeps its value and only changes its state. This
          // path is most of the steps and, kept apart, the processor can look
          // up the entry below before it knows the rule.
          state = kParseTable.gotos[top[-1].state][shape.lhs];
          top->state = static_cast<std::uint8_t>(state);
          break;
        }
        StackEntry* rhs = top - (shape.length - 1);
        const double value = ReducedValue(action.target, rhs);
        state = kParseTable.gotos[rhs[-1].state][shape.lhs];
        *rhs = {static_cast<std::uint8_t>(state), Payload{value, 0}};
        top = rhs;
        break;
      }
    }
  }
}

}  // namespace quorl::formula
