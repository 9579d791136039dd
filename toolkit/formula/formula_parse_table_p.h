#pragma once
// The grammar of formulas and its shift-reduce parse table: 13 rules, 26 states.
//
//   r1  expression -> expression PLUS term        r8  factor  -> signed
//   r2  expression -> expression MINUS term       r9  signed  -> MINUS primary
//   r3  expression -> term                        r10 signed  -> primary
//   r4  term       -> term TIMES factor           r11 primary -> NUMBER
//   r5  term       -> term DIVIDE factor          r12 primary -> LPAREN expression RPAREN
//   r6  term       -> factor                      r13 primary -> FUNCTION LPAREN expression RPAREN
//   r7  factor     -> signed POWER factor
//
// A state reduces on every lookahead it does not shift; a wrong token is then
// caught by the next state, which has no action for it.

#include "formula_scanner_p.h"

#include <array>
#include <cstdint>

namespace quorl::formula {

enum Nonterminal : std::uint8_t { kExpression, kTerm, kFactor, kSigned, kPrimary, kNonterminalCount };

enum Rule : std::uint8_t {
  kAdd = 1,           // r1
  kSubtract,          // r2
  kTermAsExpression,  // r3
  kMultiply,          // r4
  kDivide,            // r5
  kFactorAsTerm,      // r6
  kPower,             // r7
  kSignedAsFactor,    // r8
  kNegate,            // r9
  kPrimaryAsSigned,   // r10
  kNumber,            // r11
  kParenthesised,     // r12
  kFunctionCall,      // r13
  kRuleEnd,
};

struct RuleShape {
  Nonterminal lhs;
  std::uint8_t length;  // symbols on the right-hand side: entries a reduction pops
};

inline constexpr std::array<RuleShape, kRuleEnd> kRuleShapes = {{
    {kExpression, 0},  // unused: rules count from 1
    {kExpression, 3}, {kExpression, 3}, {kExpression, 1},
    {kTerm, 3}, {kTerm, 3}, {kTerm, 1},
    {kFactor, 3}, {kFactor, 1},
    {kSigned, 2}, {kSigned, 1},
    {kPrimary, 1}, {kPrimary, 3}, {kPrimary, 4},
}};

enum class ActionKind : std::uint8_t { Fail, Shift, Reduce, Accept };

struct Action {
  ActionKind kind = ActionKind::Fail;
  std::uint8_t target = 0;  // Shift: the state to push; Reduce: the rule
  // Reduce: the rule's shape, copied here so that a reduction, the parser's
  // most frequent step, needs one table lookup fewer.
  RuleShape shape = {kExpression, 0};
};

inline constexpr int kStateCount = 26;

struct ParseTable {
  Action actions[kStateCount][kTokenKindCount];
  // The state to push after reducing to a nonterminal; 0 where the state has
  // no goto (the start state is never a goto target).
  std::uint8_t gotos[kStateCount][kNonterminalCount];
};

constexpr ParseTable BuildParseTable() {
  using enum TokenKind;
  ParseTable table{};
  const auto shift = [](int state) { return Action{ActionKind::Shift, static_cast<std::uint8_t>(state)}; };
  const auto reduce = [](Rule rule) { return Action{ActionKind::Reduce, rule, kRuleShapes[rule]}; };
  const auto on = [&table](int state, TokenKind lookahead, Action action) {
    table.actions[state][static_cast<int>(lookahead)] = action;
  };
  // Set first; the shifts of the same state then overwrite their lookaheads.
  const auto on_any = [&table](int state, Action action) {
    for (Action& entry : table.actions[state]) entry = action;
  };
  const auto operand_start = [&on, &shift](int state) {
    on(state, Number, shift(8));
    on(state, Function, shift(9));
    on(state, Minus, shift(5));
    on(state, LParen, shift(7));
  };
  const auto go = [&table](int state, int expression, int term, int factor, int signed_, int primary) {
    const int targets[kNonterminalCount] = {expression, term, factor, signed_, primary};
    for (int symbol = 0; symbol < kNonterminalCount; ++symbol) {
      table.gotos[state][symbol] = static_cast<std::uint8_t>(targets[symbol]);
    }
  };

  operand_start(0);  // start
  go(0, 1, 2, 3, 4, 6);
  on(1, End, Action{ActionKind::Accept, 0});
  on(1, Plus, shift(10));
  on(1, Minus, shift(11));
  on_any(2, reduce(kTermAsExpression));
  on(2, Times, shift(12));
  on(2, Divide, shift(13));
  on_any(3, reduce(kFactorAsTerm));
  on_any(4, reduce(kSignedAsFactor));
  on(4, Power, shift(14));
  on(5, Number, shift(8));  // after a unary minus: no second minus
  on(5, Function, shift(9));
  on(5, LParen, shift(7));
  go(5, 0, 0, 0, 0, 15);
  on_any(6, reduce(kPrimaryAsSigned));
  operand_start(7);  // after LPAREN
  go(7, 16, 2, 3, 4, 6);
  on_any(8, reduce(kNumber));
  on(9, LParen, shift(17));  // after FUNCTION
  operand_start(10);  // after expression PLUS
  go(10, 0, 18, 3, 4, 6);
  operand_start(11);  // after expression MINUS
  go(11, 0, 19, 3, 4, 6);
  operand_start(12);  // after term TIMES
  go(12, 0, 0, 20, 4, 6);
  operand_start(13);  // after term DIVIDE
  go(13, 0, 0, 21, 4, 6);
  operand_start(14);  // after signed POWER
  go(14, 0, 0, 22, 4, 6);
  on_any(15, reduce(kNegate));
  on(16, Plus, shift(10));
  on(16, Minus, shift(11));
  on(16, RParen, shift(23));
  operand_start(17);  // after FUNCTION LPAREN
  go(17, 24, 2, 3, 4, 6);
  on_any(18, reduce(kAdd));
  on(18, Times, shift(12));
  on(18, Divide, shift(13));
  on_any(19, reduce(kSubtract));
  on(19, Times, shift(12));
  on(19, Divide, shift(13));
  on_any(20, reduce(kMultiply));
  on_any(21, reduce(kDivide));
  on_any(22, reduce(kPower));
  on_any(23, reduce(kParenthesised));
  on(24, Plus, shift(10));
  on(24, Minus, shift(11));
  on(24, RParen, shift(25));
  on_any(25, reduce(kFunctionCall));
  return table;
}

inline constexpr ParseTable kParseTable = BuildParseTable();

}  // namespace quorl::formula
