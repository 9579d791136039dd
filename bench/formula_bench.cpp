// Evaluations per second of the formula evaluator. The surface graph scans and
// parses its formula again at every grid point, so this is what a formula
// surface costs.

#include <quorl/formula/formula.h>

#include <benchmark/benchmark.h>

namespace {

// The surface scene's formula, in the upper-cased form it has after its first call.
char g_formula[] = "SIN(0.5 * SQRT(X * X + Y * Y))";

void BM_EvaluateFormula(benchmark::State& state) {
  int status = 0;
  double x = -10.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorl::EvaluateFormula(g_formula, &status, x, 2.5));
    x = x < 10.0 ? x + 0.1 : -10.0;
  }
  if (status != 1) state.SkipWithError("the formula did not evaluate");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateFormula);

// The fine grid of the surface graph: 201 x 101 points over [-10, 10] x [-10, 10].
void BM_EvaluateFormulaFineGrid(benchmark::State& state) {
  constexpr int kRows = 201;
  constexpr int kColumns = 101;
  int status = 0;
  for (auto _ : state) {
    for (int i = 0; i < kRows; ++i) {
      for (int j = 0; j < kColumns; ++j) {
        const double x = -10.0 + 20.0 * i / (kRows - 1);
        const double y = -10.0 + 20.0 * j / (kColumns - 1);
        benchmark::DoNotOptimize(quorl::EvaluateFormula(g_formula, &status, x, y));
      }
    }
  }
  if (status != 1) state.SkipWithError("the formula did not evaluate");
  state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_EvaluateFormulaFineGrid)->Unit(benchmark::kMillisecond);

}  // namespace
