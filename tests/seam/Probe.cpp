// The seam tests' window and its logging listener.
#include "Probe.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <system_error>

namespace seam {

// Lets a failed comparison of clicks in a test print words, such as "press at 30,30", instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Click& click)
{
    // Indexed by the value of Reported::Kind, so the order here must match the enum's:
    // DoubleClicked is 3 and gives "double-click". A kind added there needs its name at the same
    // place here.
    static const char* const names[] = {"paint", "press", "release", "double-click", "close", "ratio"};
    return out << names[static_cast<int>(click.kind)] << " at " << click.x << "," << click.y;
}

void Probe::Paint(platform::Painter& painter, const Area& dirty)
{
    Log.push_back({Reported::Kind::Paint, dirty, 0, 0, Ratio()});
    if (Draw)
        Draw(painter, dirty);
}

void Probe::Pressed(int x, int y)
{
    Log.push_back({Reported::Kind::Pressed, {}, x, y, Ratio()});
    if (OnPress)
        OnPress(x, y);
}

platform::Pointer Probe::PointerAt(int x, int y) const
{
    return Hand.Contains(x, y) ? platform::Pointer::Hand : platform::Pointer::Arrow;
}

Text Probe::HintAt(int x, int y, Area& area) const
{
    // Outside the hint's area the caller's `area` is left as it was; only a hint that is given
    // sets it.
    if (!HintArea.Contains(x, y))
        return {};
    area = HintArea;
    return Hint;
}

std::vector<Click> Probe::Clicks() const
{
    std::vector<Click> clicks;
    for (const Reported& reported : Log)
        if (reported.kind == Reported::Kind::Pressed || reported.kind == Reported::Kind::Released
            || reported.kind == Reported::Kind::DoubleClicked)
            clicks.push_back({reported.kind, reported.x, reported.y});
    return clicks;
}

std::vector<Area> Probe::Painted(std::size_t from) const
{
    std::vector<Area> areas;
    // A `from` past the end of the log gives an empty list.
    for (std::size_t i = from; i < Log.size(); ++i)
        if (Log[i].kind == Reported::Kind::Paint)
            areas.push_back(Log[i].area);
    return areas;
}

// Tests each whole pixel of `whole` against all the areas, so several may cover it between them:
// {0,0,20,40} and {20,0,40,40} cover {0,0,40,40}. The right and bottom edges are left out, and an
// empty `whole` counts as covered.
bool Cover(const std::vector<Area>& areas, const Area& whole)
{
    for (int y = whole.top; y < whole.bottom; ++y)
        for (int x = whole.left; x < whole.right; ++x) {
            bool covered = false;
            for (const Area& area : areas)
                covered = covered || area.Contains(x, y);
            if (!covered)
                return false;
        }
    return true;
}

void SeamTest::SetUp()
{
    platform::WindowStyle style;
    style.caption = u"Проба";
    style.clientWidth = Width;
    style.clientHeight = Height;
    style.resizable = false;
    style.maximizeBox = false;
    style.centred = true;
    style.background = Background;
    Window = platform::Current().OpenWindow(style, Listener);
    // Until this is set the probe logs a ratio of 0, as for anything reported while OpenWindow
    // runs.
    Listener.Window = Window.get();
}

void SeamTest::TearDown()
{
    Window.reset();
    // What the window's going leaves to handle.
    platform::Current().HandleWaitingMessages();
}

void SeamTest::Show()
{
    Window->Show();
    // The first paint is handled before the log is cleared; the other order would leave it among
    // the test's own entries.
    platform::Current().HandleWaitingMessages();
    Listener.Log.clear();
}

platform::Pixels Shot(platform::Window& window, const Area& area)
{
    return platform::testing::Grab(window, area);
}

WaitBound::WaitBound(std::string waitingFor, std::chrono::seconds bound)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no test info, and the message goes without a name.
    std::string said = test ? std::string(test->test_suite_name()) + "." + test->name() + ": " : std::string();
    said += "no end within " + std::to_string(bound.count()) + " s of the wait for " + waitingFor + "\n";
    try {
        FWatch = std::thread([this, bound, said = std::move(said)] {
            std::unique_lock lock(FMutex);
            // The predicate is checked before waiting and after each wake, so an end that came
            // before this thread got here is seen, and a spurious wake does not count as one.
            if (FEnded.wait_for(lock, bound, [this] { return FOver; }))
                return;
            // The waiting thread is inside the platform's loop, which only
            // the lost message would end: the program ends here.
            std::fputs(said.c_str(), stderr);
            std::fflush(stderr);
            std::_Exit(1);
        });
    } catch (const std::system_error&) {
        // No second thread here.
    }
}

WaitBound::~WaitBound()
{
    {
        // Setting the flag under the mutex keeps the notification from falling between the watch's
        // check and its sleep. The lock is released before the join, since the watch needs it to
        // return.
        const std::lock_guard lock(FMutex);
        FOver = true;
    }
    FEnded.notify_one();
    // Not joinable when the thread could not be started.
    if (FWatch.joinable())
        FWatch.join();
}

platform::testing::BoxWatch WatchBoxes(std::function<void(const platform::testing::Box&)> opened)
{
    return platform::testing::BoxWatch([opened = std::move(opened)](const platform::testing::Box& box) {
        try {
            opened(box);
        } catch (const std::exception& failure) {
            // A non-fatal failure, so the test goes on once the box has closed.
            ADD_FAILURE() << "inside the box: " << failure.what();
        } catch (...) {
            ADD_FAILURE() << "inside the box: something that is no exception was thrown";
        }
    });
}

} // namespace seam
