// The rules without animation: the route search and the sweep, on boards
// that make them work hardest; and the board drawn whole, with the pixel
// buffers its cells hold between them.
#include "Boards.h"
#include "Unit1.h"

#include <vcl/Testing.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <set>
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

// Every cell drawn again and the window painted whole, at 100 % and at
// 200 %, the board showing all six pictures and one ball framed: the
// buffers should be one per picture shown, and one for the framed cell.
void DrawBoard(benchmark::State& state)
{
    SetBoard("1234512345 3451234512 .......... 2345123451 4512345123 "
             "1234512345 .......... 5123451234 2345123451 4512345123");
    Game()->Cells[0][0]->SetSelected(true);
    Game()->Show();
    const double ratio = static_cast<double>(state.range(0)) / 100;
    vcl::testing::MoveToScreenOfRatio(Game(), ratio);
    for (auto _ : state) {
        for (auto& row : Game()->Cells)
            for (cage* cell : row)
                cell->Redraw();
        benchmark::DoNotOptimize(vcl::testing::Grab(Game()));
    }
    std::set<const std::uint32_t*> buffers;
    for (auto& row : Game()->Cells)
        for (cage* cell : row)
            buffers.insert(cell->Picture()->ScanLine(0));
    state.counters["pixel_buffers"] = static_cast<double>(buffers.size());
    state.counters["pictures_shown"] = 6;
    Game()->Cells[0][0]->SetSelected(false);
    vcl::testing::MoveToScreenOfRatio(Game(), 1);
}
BENCHMARK(DrawBoard)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    vcl::testing::TestPlatform platform(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
