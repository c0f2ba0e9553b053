// What the window system reports: the left button as it came, a release to
// the window that took the press wherever it is, double-clicks; input
// before repaints; the pointer's shape and the hint where the pointer rests;
// close requests; and the wake that ends a wait.
#include "Probe.h"

namespace seam {
namespace {

using Kind = Reported::Kind;
using platform::Current;
namespace testing = platform::testing;

TEST_F(SeamTest, TheButtonReachesTheWindowAsItCameAndAReleaseGoesWhereThePressWent)
{
    Show();
    struct Case {
        const char* what;
        std::function<void(platform::Window&)> gesture;
        std::vector<Click> reported;
    };
    const Case cases[] = {
        {"a click",
         [](platform::Window& w) {
             testing::Press(w, 10, 10);
             testing::Release(w, 10, 10);
         },
         {{Kind::Pressed, 10, 10}, {Kind::Released, 10, 10}}},
        {"a release elsewhere in the window",
         [](platform::Window& w) {
             testing::Press(w, 10, 10);
             testing::Release(w, 90, 60);
         },
         {{Kind::Pressed, 10, 10}, {Kind::Released, 90, 60}}},
        {"a release outside the window",
         [](platform::Window& w) {
             testing::Press(w, 10, 10);
             testing::Release(w, -6, 20);
         },
         {{Kind::Pressed, 10, 10}, {Kind::Released, -6, 20}}},
        {"a double-click",
         [](platform::Window& w) { testing::DoubleClick(w, 20, 30); },
         {{Kind::Pressed, 20, 30}, {Kind::Released, 20, 30}, {Kind::DoubleClicked, 20, 30}, {Kind::Released, 20, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Listener.Log.clear();
        c.gesture(*Window);
        EXPECT_EQ(Listener.Clicks(), c.reported);
    }
}

// The entry of the log after the release, where the click that waited ends.
std::size_t AfterTheRelease(const Probe& probe)
{
    const auto released =
        std::find_if(probe.Log.begin(), probe.Log.end(), [](const Reported& r) { return r.kind == Kind::Released; });
    return static_cast<std::size_t>(released - probe.Log.begin()) + 1;
}

TEST_F(SeamTest, WaitingInputIsHandledInItsOrderBeforeAnyRepaint)
{
    Show();
    const Area marked{0, 0, 40, 40}, markedByThePress{80, 40, 120, 80};
    Listener.OnPress = [&](int, int) { Window->Invalidate(markedByThePress); };
    const struct {
        const char* how;
        std::function<void()> handle;
    } ways[] = {
        // A message at a time, as the application's loop takes them, until
        // the click has been handled; then the rest.
        {"the next message",
         [&] {
             const WaitBound bound("the next messages until the queued click's press and release",
                                   std::chrono::seconds(20));
             for (int messages = 0; messages < 100 && Listener.Clicks().size() < 2; ++messages)
                 Current().HandleNextMessage();
             Current().HandleWaitingMessages();
         }},
        // All at once, as an animation's step takes them.
        {"the waiting messages", [] { Current().HandleWaitingMessages(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        Listener.Log.clear();
        Window->Invalidate(marked);
        testing::QueueClick(*Window, 30, 30);
        way.handle();
        ASSERT_EQ(Listener.Clicks(), (std::vector<Click>{{Kind::Pressed, 30, 30}, {Kind::Released, 30, 30}}));
        const std::size_t after = AfterTheRelease(Listener);
        EXPECT_EQ(Listener.Painted().size(), Listener.Painted(after).size())
            << "a window was repainted while input waited";
        // Every marked area painted after it, also the one the press marked.
        EXPECT_TRUE(Cover(Listener.Painted(after), marked));
        EXPECT_TRUE(Cover(Listener.Painted(after), markedByThePress));
    }
}

TEST_F(SeamTest, ThePointerAndTheHintAreTheListenersForWhereThePointerIs)
{
    Listener.Hand = {60, 0, 120, 40};
    Listener.HintArea = {0, 40, 60, 80};
    Listener.Hint = u"Подсказка . . .";
    Show();
    const struct {
        int x, y;
        platform::Pointer pointer;
        Text hint;
    } cases[] = {
        {90, 20, platform::Pointer::Hand, u""},
        {30, 20, platform::Pointer::Arrow, u""},
        {30, 60, platform::Pointer::Arrow, u"Подсказка . . ."},
        {90, 60, platform::Pointer::Arrow, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(testing::PointerShown(*Window, c.x, c.y), c.pointer);
        EXPECT_EQ(testing::HintShown(*Window, c.x, c.y), c.hint);
    }
}

TEST_F(SeamTest, ACloseRequestIsOnlyToldTheWindowStays)
{
    if (!testing::HasCloseButton())
        GTEST_SKIP() << "the platform's windows have no close button";
    Show();
    testing::RequestClose(*Window);
    Current().HandleWaitingMessages();
    // Paints aside: a window manager may still be exposing the new window.
    std::vector<Kind> told;
    for (const Reported& reported : Listener.Log)
        if (reported.kind != Kind::Paint)
            told.push_back(reported.kind);
    EXPECT_EQ(told, std::vector<Kind>{Kind::Close});
    EXPECT_TRUE(Window->Visible());
}

TEST_F(SeamTest, AWakeEndsTheWaitForTheNextMessage)
{
    Show();
    // Would wait for good without it.
    Current().WakeUp();
    const WaitBound bound("the next message after a wake", std::chrono::seconds(20));
    Current().HandleNextMessage();
    EXPECT_TRUE(Listener.Clicks().empty());
}

} // namespace
} // namespace seam
