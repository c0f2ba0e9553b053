// The seam's own tests (tests/seam/) run whole on weston without XWayland,
// through the toolkit's Wayland platform: the path where the Qt backend
// draws its windows' frames itself and shows a box as a framed dialog, so
// that its modality, the painting before it and the hint it keeps away are
// checked there too, not only on the offscreen platform.
#include "Programs.h"
#include "WestonSession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace std::chrono_literals;

namespace e2e {
namespace {

// What the programs the running test started printed, from its record.
std::string RecordedOutput()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::ifstream in(RecordFolder() + "/" + RecordName(test->test_suite_name(), test->name()) + ".output.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SeamOnWayland, TheSeamsRulesHoldOnWestonThroughTheToolkitsWaylandPlatform)
{
    if (UnderWine())
        GTEST_SKIP() << "the platform is the Qt backend's";
    WestonSession session({.xwayland = false});
    // A Wayland compositor places the windows, and a program cannot move
    // one to a screen of another ratio: those tests stay with the offscreen
    // platform's screens.
    const pid_t seam =
        session.Launch({KUBRO_SEAM_TESTS_EXE, "--gtest_filter=-RatioTest.*"}, {"KUBRO_TESTS_ON_WAYLAND=1"});
    // The suite takes well under a second; each of its waits has a bound of
    // its own far below this one.
    const std::optional<int> code = session.Host().WaitExit(seam, 120s);
    ASSERT_TRUE(code) << "the seam's tests did not end within 120 s on weston; they said:\n" << RecordedOutput();
    EXPECT_EQ(*code, 0) << "the seam's tests failed on weston; they said:\n" << RecordedOutput();
}

} // namespace
} // namespace e2e
