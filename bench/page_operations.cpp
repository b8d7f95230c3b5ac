// The page engine alone: the solution check on a solved and an unsolved page
// of each exercise, the page reset, the group rule, and the result format.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "../exercise/fixed_point.h"
#include "../exercise/page_model.h"
#include "../exercises/exercise1.h"
#include "../exercises/exercise2.h"
#include "../exercises/exercise3.h"

namespace {

using exercise::ExerciseDescription;
using exercise::PageModel;

const ExerciseDescription& exerciseNumber(int number)
{
    switch (number) {
    case 1: return exercises::exercise1();
    case 2: return exercises::exercise2();
    default: return exercises::exercise3();
    }
}

// Every group's correct box checked: the check solves the page.
PageModel solvedInput(const ExerciseDescription& description)
{
    PageModel model(description);
    for (std::size_t g = 0; g < description.groups.size(); ++g) model.groupRule(g, description.groups[g].correct);
    return model;
}

// Every group's box just right of the correct one (wrapping): all wrong.
PageModel unsolvedInput(const ExerciseDescription& description)
{
    PageModel model(description);
    for (std::size_t g = 0; g < description.groups.size(); ++g)
        model.groupRule(g, description.groups[g].correct % exercise::kBoxesPerGroup + 1);
    return model;
}

// A check changes the model, and a solved model ignores further checks: each
// iteration checks a fresh copy of the prepared page. BM_CopyPage is the copy
// alone, to subtract.
void BM_CopyPage(benchmark::State& state)
{
    const PageModel prepared = solvedInput(exerciseNumber(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        PageModel model(prepared);
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_CopyPage)->DenseRange(1, 3)->ArgName("exercise");

void BM_SolutionCheckSolved(benchmark::State& state)
{
    const PageModel prepared = solvedInput(exerciseNumber(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        PageModel model(prepared);
        model.solutionCheck(",");
        benchmark::DoNotOptimize(model.valueText(0).data());
    }
    PageModel check(prepared);
    check.solutionCheck(",");
    if (check.state() != exercise::PageState::Solved) state.SkipWithError("the prepared page does not solve");
}
BENCHMARK(BM_SolutionCheckSolved)->DenseRange(1, 3)->ArgName("exercise");

void BM_SolutionCheckUnsolved(benchmark::State& state)
{
    const PageModel prepared = unsolvedInput(exerciseNumber(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        PageModel model(prepared);
        model.solutionCheck(",");
        benchmark::DoNotOptimize(model.group(0).verdict);
    }
    PageModel check(prepared);
    check.solutionCheck(",");
    if (check.state() != exercise::PageState::Marked) state.SkipWithError("the prepared page is not marked by the check");
}
BENCHMARK(BM_SolutionCheckUnsolved)->DenseRange(1, 3)->ArgName("exercise");

// The reset of a solved page (a reset of a fresh page does the same work).
void BM_PageReset(benchmark::State& state)
{
    PageModel model = solvedInput(exerciseNumber(static_cast<int>(state.range(0))));
    model.solutionCheck(",");
    for (auto _ : state) {
        model.pageReset();
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_PageReset)->DenseRange(1, 3)->ArgName("exercise");

// One click's rule on the first group: checks box 2, then clears it, and so on.
void BM_GroupRule(benchmark::State& state)
{
    PageModel model(exercises::exercise1());
    for (auto _ : state) {
        model.groupRule(0, 2);
        benchmark::DoNotOptimize(model.group(0).checked);
    }
}
BENCHMARK(BM_GroupRule);

// The page's way from a clicked box's name to its group and position, then the rule.
void BM_LocateAndGroupRule(benchmark::State& state)
{
    PageModel model(exercises::exercise1());
    const std::string name = "CheckBox25";  // the last box of the last group
    for (auto _ : state) {
        const auto place = model.locate(name);
        model.groupRule(place->group, place->position);
        benchmark::DoNotOptimize(model.group(place->group).checked);
    }
}
BENCHMARK(BM_LocateAndGroupRule);

// The results as the pages write them: 4 decimals (exercise 1's repair rate)
// and 6 decimals (exercise 3's).
void BM_FixedPointText(benchmark::State& state)
{
    const int decimals = static_cast<int>(state.range(0));
    double value = decimals == 6 ? exercises::exercise3RepairRate() : exercises::exercise1RepairRate();
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        std::string text = exercise::fixedPointText(value, decimals, 4, ",");
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_FixedPointText)->Arg(4)->Arg(6)->ArgName("decimals");

}  // namespace

BENCHMARK_MAIN();
