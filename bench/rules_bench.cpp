// The rules without animation: the route search and the sweep, on boards
// that make them work hardest.
#include "Boards.h"
#include "Unit1.h"

#include <vcl/Testing.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

namespace {

TForm1* Game()
{
    static TForm1* form = [] {
        Application->CreateForm(Form1);
        return Form1;
    }();
    return form;
}

void SetBoard(std::string_view text)
{
    if (!PutBoard(*Game(), text))
        std::abort();
}

void FindRouteOpenBoard(benchmark::State& state)
{
    SetBoard("1......... .......... .......... .......... .......... "
             ".......... .......... .......... .......... ..........");
    for (auto _ : state)
        benchmark::DoNotOptimize(Game()->FindRoute(0, 0, 9, 9));
    state.counters["steps"] = Game()->RouteLength - 1;
}
BENCHMARK(FindRouteOpenBoard);

void FindRouteCorridor(benchmark::State& state)
{
    SetBoard("1......... 111111111. .......... .111111111 .......... "
             "111111111. .......... .111111111 .......... 111111111.");
    for (auto _ : state)
        benchmark::DoNotOptimize(Game()->FindRoute(0, 0, 9, 9));
    state.counters["steps"] = Game()->RouteLength - 1;
}
BENCHMARK(FindRouteCorridor);

void CheckLinesFullBoardNoRun(benchmark::State& state)
{
    // No two neighbours share a colour in any direction.
    SetBoard("1234512345 3451234512 5123451234 2345123451 4512345123 "
             "1234512345 3451234512 5123451234 2345123451 4512345123");
    for (auto _ : state)
        benchmark::DoNotOptimize(Game()->CheckLines());
}
BENCHMARK(CheckLinesFullBoardNoRun);

} // namespace

int main(int argc, char** argv)
{
    vcl::testing::TestPlatform platform(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
