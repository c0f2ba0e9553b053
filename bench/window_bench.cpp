// Measures the built game in a real window under Xvfb, side by side with an
// empty Qt window where that makes sense:
//
//   window_bench startup RUNS   time to the first paint and peak memory,
//                               kubro and the empty window taken in turns
//   window_bench animation WALKS  the real interval between walk steps
//   window_bench idle SECONDS   CPU ticks used by an idle kubro
//
// and the Windows build under Wine, in the prefix WINEPREFIX names, with
// KUBRO_BENCH_WINDOWS_BUILD naming the build's folder:
//
//   window_bench wine-startup RUNS   kubro.exe, an empty Win32 window and
//                                    one with a line of text, taken in
//                                    turns, as startup does
//   window_bench wine-idle SECONDS   CPU ticks used by an idle kubro.exe
//
// It reports; it never fails on a time. Beside what it prints for a reader,
// each figure comes on a line "result KEY VALUE" for tools/run-benchmarks,
// KEY beginning with linux., wine., or for a build cross-compiled for ARM
// Linux and run under qemu-user its processor's, linux-aarch64. or
// linux-arm.; bench/goals.mjs names the keys.
#include "Player.h"
#include "XSession.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

const e2e::Rgb Background{192, 220, 192};
const e2e::Rgb GridGrey{128, 128, 128};

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void Result(const std::string& key, double value)
{
    std::printf("result %s %.4f\n", key.c_str(), value);
}

struct Program {
    std::string name, path, title;
    bool board; // the game: its board must be painted too
    bool wine = false;
    // Its part of a result's key: kubro, empty or text.
    std::string key = "kubro";
};

// The platform's part of a result's key.
std::string Platform(const Program& program)
{
    return program.wine ? "wine" : KUBRO_RESULTS_PLATFORM;
}

// Wine for the Windows build's programs on the bench's own X server: its
// server kept up for the whole bench and its desktop made first, so that
// the programs are measured and not Wine's start; all of it ended after.
class WineSession {
public:
    explicit WineSession(const e2e::XSession& x) : FDisplay(x.DisplayName())
    {
        Run("wineserver -k; wineserver -w; wineserver -p; wine rundll32.exe user32.dll,GetDesktopWindow");
    }
    ~WineSession() { Run("wineserver -k; wineserver -w"); }
    WineSession(const WineSession&) = delete;
    WineSession& operator=(const WineSession&) = delete;

private:
    void Run(const std::string& commands) const
    {
        const std::string line = "export DISPLAY=" + FDisplay + "; (" + commands + ") </dev/null >/dev/null 2>&1";
        if (std::system(line.c_str()) != 0)
            std::fprintf(stderr, "wine: %s did not go well\n", commands.c_str());
    }
    std::string FDisplay;
};

std::string WindowsBuild()
{
    const char* folder = std::getenv("KUBRO_BENCH_WINDOWS_BUILD");
    return folder ? folder : "";
}

// Starts the program and waits for its window's first paint; the time it
// took, or a negative value when it did not come.
double TimeToFirstPaint(e2e::XSession& x, const Program& program, pid_t& pid, e2e::Window& window)
{
    const auto start = Clock::now();
    pid = program.wine ? x.Launch({"wine", program.path}) : x.Launch(program.path);
    const auto deadline = start + 20s;
    while (Clock::now() < deadline) {
        if (auto found = x.FindWindow(program.title, 0ms)) {
            window = *found;
            const e2e::Rect r = x.ClientRect(window);
            if (x.ScreenPixel(r.x + 150, r.y + 10) == Background
                && (!program.board || x.ScreenPixel(r.x, r.y + 20) == GridGrey))
                return Milliseconds(Clock::now() - start);
        }
        std::this_thread::sleep_for(500us);
    }
    return -1;
}

// Each program started runs times, the programs taken in turns; medians of
// the time to the first paint and of the peak memory, and the first
// program's against each of the others.
int Startup(e2e::XSession& x, const std::vector<Program>& programs, int runs)
{
    const std::size_t count = programs.size();
    std::vector<std::vector<double>> times(count), memory(count);
    for (int run = 0; run < runs; ++run)
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t which = (k + static_cast<std::size_t>(run)) % count;
            pid_t pid = -1;
            e2e::Window window = 0;
            const double ms = TimeToFirstPaint(x, programs[which], pid, window);
            if (ms < 0) {
                std::fprintf(stderr, "%s: no window\n", programs[which].name.c_str());
                return 1;
            }
            std::this_thread::sleep_for(200ms); // let it settle before it is asked to close
            x.RequestClose(window);
            long peak = 0;
            const auto code = x.WaitExit(pid, 20s, &peak);
            if (!code || *code != 0) {
                std::fprintf(stderr, "%s: did not end cleanly\n", programs[which].name.c_str());
                return 1;
            }
            times[which].push_back(ms);
            memory[which].push_back(static_cast<double>(peak) / 1024.0);
        }
    std::printf("start-up over %d runs each, taken in turns (medians)\n", runs);
    std::printf("  %-20s %10s %12s\n", "program", "first paint", "peak memory");
    for (std::size_t i = 0; i < count; ++i)
        std::printf("  %-20s %8.1f ms %9.1f MiB\n", programs[i].name.c_str(), Median(times[i]), Median(memory[i]));
    for (std::size_t i = 1; i < count; ++i)
        std::printf("  ratio %s/%s: time %.2f, memory %.2f\n", programs[0].name.c_str(), programs[i].name.c_str(),
                    Median(times[0]) / Median(times[i]), Median(memory[0]) / Median(memory[i]));
    const std::string startup = Platform(programs[0]) + ".startup.";
    Result(startup + "runs", runs);
    for (std::size_t i = 0; i < count; ++i) {
        Result(startup + programs[i].key + ".first-paint-ms", Median(times[i]));
        Result(startup + programs[i].key + ".peak-memory-mib", Median(memory[i]));
    }
    return 0;
}

int Startup(int runs)
{
    e2e::XSession x;
    return Startup(x,
                   {{"kubro", KUBRO_EXE, "Кубро", true},
                    {"empty Qt window", EMPTY_WINDOW_EXE, "Пусто", false, false, "empty"},
                    {"Qt window + text", LABEL_WINDOW_EXE, "Текст", false, false, "text"}},
                   runs);
}

int WineStartup(int runs)
{
    e2e::XSession x;
    const WineSession wine(x);
    return Startup(x,
                   {{"kubro.exe", WindowsBuild() + "/kubro.exe", "Кубро", true, true},
                    {"empty Win32 window", WindowsBuild() + "/empty_window_win32.exe", "Пусто", false, true, "empty"},
                    {"Win32 window + text", WindowsBuild() + "/text_window_win32.exe", "Текст", false, true, "text"}},
                   runs);
}

int Animation(int walks)
{
    e2e::XSession x;
    const pid_t pid = x.Launch(KUBRO_EXE);
    const auto found = x.FindWindow("Кубро", 20s);
    if (!found)
        return 1;
    const e2e::Window win = *found;
    std::vector<double> overheads, captures;
    std::mt19937 random(1);
    for (int walk = 0; walk < walks; ++walk) {
        const e2e::BoardCells board = e2e::ReadBoard(e2e::WaitForStill(x, win, 200ms, 10s));
        // The longest walk this board offers.
        std::optional<e2e::Move> best;
        for (e2e::Move& move : e2e::AllMoves(board))
            if (!best || move.route.size() > best->route.size())
                best = std::move(move);
        if (!best || best->route.size() < 3)
            break;
        const int colour = board[best->from.row][best->from.col];
        if (!e2e::SelectAndMove(x, win, *best))
            break;
        // When each cell of the route first shows the ball.
        std::vector<Clock::time_point> shown(best->route.size());
        std::vector<bool> seen(best->route.size(), false);
        const auto deadline = Clock::now() + 10s;
        while (!seen.back() && Clock::now() < deadline) {
            const auto before = Clock::now();
            const e2e::BoardCells now = e2e::ReadBoard(x.Capture(win));
            const auto after = Clock::now();
            captures.push_back(Milliseconds(after - before));
            for (std::size_t i = 0; i < best->route.size(); ++i) {
                const e2e::Cell cell = best->route[i];
                if (!seen[i] && now[cell.row][cell.col] == colour) {
                    seen[i] = true;
                    shown[i] = before + (after - before) / 2;
                }
            }
        }
        for (std::size_t i = 1; i < shown.size(); ++i)
            if (seen[i] && seen[i - 1])
                overheads.push_back(Milliseconds(shown[i] - shown[i - 1]) - 50.0);
    }
    x.RequestClose(win);
    x.WaitExit(pid, 20s);
    if (overheads.empty()) {
        std::fprintf(stderr, "no walk was seen\n");
        return 1;
    }
    std::sort(overheads.begin(), overheads.end());
    std::printf("animation: %zu step intervals over %d walks\n", overheads.size(), walks);
    std::printf("  overhead above 50 ms: median %.2f ms, worst %.2f ms (screen read every %.2f ms)\n",
                Median(overheads), overheads.back(), Median(captures));
    Result("linux.walk.walks", walks);
    Result("linux.walk.intervals", static_cast<double>(overheads.size()));
    Result("linux.walk.overhead-median-ms", Median(overheads));
    Result("linux.walk.overhead-worst-ms", overheads.back());
    return 0;
}

long CpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15)
            stime = std::stol(field);
    }
    return utime + stime;
}

int Idle(e2e::XSession& x, const Program& program, int seconds)
{
    pid_t pid = -1;
    e2e::Window window = 0;
    if (TimeToFirstPaint(x, program, pid, window) < 0)
        return 1;
    std::this_thread::sleep_for(1s);
    const long before = CpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const long after = CpuTicks(pid);
    x.RequestClose(window);
    x.WaitExit(pid, 20s);
    std::printf("idle: %s used %ld CPU ticks (of %ld a second) in %d s with nothing happening\n", program.name.c_str(),
                after - before, sysconf(_SC_CLK_TCK), seconds);
    Result(Platform(program) + ".idle.seconds", seconds);
    Result(Platform(program) + ".idle.ticks", static_cast<double>(after - before));
    return 0;
}

int Idle(int seconds)
{
    e2e::XSession x;
    return Idle(x, {"kubro", KUBRO_EXE, "Кубро", true}, seconds);
}

int WineIdle(int seconds)
{
    e2e::XSession x;
    const WineSession wine(x);
    return Idle(x, {"kubro.exe", WindowsBuild() + "/kubro.exe", "Кубро", true, true}, seconds);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string what = argc > 1 ? argv[1] : "";
    const int amount = argc > 2 ? std::stoi(argv[2]) : 0;
    if (what == "startup")
        return Startup(amount > 0 ? amount : 10);
    if (what == "animation")
        return Animation(amount > 0 ? amount : 5);
    if (what == "idle")
        return Idle(amount > 0 ? amount : 10);
    if ((what == "wine-startup" || what == "wine-idle") && WindowsBuild().empty()) {
        std::fprintf(stderr, "%s: KUBRO_BENCH_WINDOWS_BUILD names no Windows build\n", argv[0]);
        return 2;
    }
    if (what == "wine-startup")
        return WineStartup(amount > 0 ? amount : 10);
    if (what == "wine-idle")
        return WineIdle(amount > 0 ? amount : 10);
    std::fprintf(stderr, "usage: %s startup|animation|idle|wine-startup|wine-idle [amount]\n", argv[0]);
    return 2;
}
