// The game on a Wayland desktop, weston, as a player meets it: with
// XWayland beside the compositor and without, at 100 % and at 200 %. The
// window shows its board at its fixed size with no control to maximise it in
// whatever frame is drawn, stands in the middle where the program may place
// it, plays a move, and the game ends with status 0 when the frame's close
// button is clicked.
#include "Board.h"
#include "DrawnPictures.h"
#include "GameWindow.h"
#include "Player.h"
#include "Programs.h"
#include "WestonSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

using namespace std::chrono_literals;

namespace e2e {
namespace {

const std::string Title = "Кубро";
const std::string AboutTitle = "О программе . . .";
constexpr Rgb HeaderGreen{192, 220, 192};

// A mark drawn in a title bar: its place, and whether it is a hollow box,
// the maximise control of every frame that has one.
struct Control {
    Rect place;
    bool hollowBox = false;
};

bool Ink(Rgb c)
{
    return c.r + c.g + c.b < 300;
}

// The marks in the right end of the title bar of a window whose client
// area starts at top and ends at right: separate groups of dark pixels,
// left to right. The caption stands further left in a window this narrow.
std::vector<Control> TitleBarControls(const Shot& screen, int right, int top, int scale)
{
    const int left = std::max(0, right - 56 * scale), above = std::max(0, top - 28 * scale);
    const int width = std::min(screen.width, right + 5 * scale) - left, height = top - 2 * scale - above;
    const Shot bar = screen.Part(left, above, width, height);
    std::vector<bool> seen(bar.pixels.size());
    std::vector<Control> controls;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (seen[y * width + x] || !Ink(bar.At(x, y)))
                continue;
            int x0 = x, x1 = x, y0 = y, y1 = y;
            std::vector<std::pair<int, int>> open{{x, y}};
            seen[y * width + x] = true;
            while (!open.empty()) {
                const auto [px, py] = open.back();
                open.pop_back();
                x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        if (nx >= 0 && ny >= 0 && nx < width && ny < height && !seen[ny * width + nx]
                            && Ink(bar.At(nx, ny))) {
                            seen[ny * width + nx] = true;
                            open.push_back({nx, ny});
                        }
                    }
            }
            const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
            const bool hollow = x1 - x0 >= 5 * scale && y1 - y0 >= 4 * scale && !Ink(bar.At(cx, cy))
                                && Ink(bar.At(cx, y0)) && Ink(bar.At(cx, y1)) && Ink(bar.At(x0, cy))
                                && Ink(bar.At(x1, cy));
            controls.push_back({{left + x0, above + y0, x1 - x0 + 1, y1 - y0 + 1}, hollow});
        }
    std::sort(controls.begin(), controls.end(),
              [](const Control& a, const Control& b) { return a.place.x < b.place.x; });
    return controls;
}

// A window drawn by a Wayland client, found as a player finds it: by its
// header's colour, which nothing else on the desktop has. The client area
// in the screen's device pixels.
std::optional<Rect> FindGameOnScreen(const Shot& screen, int scale)
{
    int x0 = screen.width, y0 = screen.height, x1 = -1;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            if (screen.At(x, y) == HeaderGreen) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x);
            }
    if (x1 < 0)
        return std::nullopt;
    return Rect{x0, y0, x1 - x0 + 1, 320 * scale};
}

// A message box drawn by a Wayland client in the program's own frame: the
// client area under a title bar of the frame's grey that is not the game
// window's.
std::optional<Rect> FindBoxOnScreen(const Shot& screen, const Rect& game)
{
    constexpr Rgb Bar{222, 222, 222};
    for (int y = 0; y + 1 < screen.height; ++y) {
        const bool gameBar = y >= game.y - 25 && y < game.y;
        for (int x = 0; x < screen.width;) {
            int end = x;
            while (end < screen.width && screen.At(end, y) == Bar)
                ++end;
            // The bar's lowest row: the box's client area starts below.
            const bool inGameBar = gameBar && x >= game.x && x < game.x + game.width;
            if (end - x >= 100 && !inGameBar && screen.At(x + 2, y + 1) != Bar)
                return Rect{x, y + 1, end - x, 0};
            x = end + 1;
        }
    }
    return std::nullopt;
}

class WaylandDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (UnderWine())
            GTEST_SKIP() << "the platform is the Qt backend's";
    }

    // Starts the game in the session; its client area once it shows the
    // first deal, found through XWayland where it is an X client and on
    // the screen otherwise.
    std::optional<Rect> Start(WestonSession& session, const std::vector<std::string>& environment = {})
    {
        Pid = session.Launch(ProgramCommand("kubro"), environment);
        std::optional<Rect> client;
        const int scale = session.Scale();
        XSession* x = session.XWayland();
        const bool dealt = XSession::WaitFor(
            [&] {
                std::optional<Window> window;
                if (x && x->WindowExists(Title))
                    window = x->FindWindow(Title, 0ms);
                const Shot screen = session.Screen();
                if (window) {
                    const Rect r = x->ClientRect(*window);
                    client = Rect{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
                } else {
                    client = FindGameOnScreen(screen, scale);
                }
                return client && client->x + client->width <= screen.width
                       && client->y + client->height <= screen.height
                       && CountBalls(ReadBoard(screen.Part(client->x, client->y, client->width, client->height), scale))
                              == 3;
            },
            20s);
        if (!dealt)
            return std::nullopt;
        return client;
    }

    Shot Client(WestonSession& session, const Rect& client)
    {
        return session.Screen().Part(client.x, client.y, client.width, client.height);
    }

    // The frame's controls show no maximise box, and its rightmost one,
    // the close button, ends the game with status 0.
    void ExpectNoMaximiseThenClose(WestonSession& session, const Rect& client)
    {
        const auto controls = TitleBarControls(session.Screen(), client.x + client.width, client.y, session.Scale());
        ASSERT_FALSE(controls.empty()) << "no control in the title bar";
        for (const Control& control : controls)
            EXPECT_FALSE(control.hollowBox) << "a maximise control at " << control.place.x << "," << control.place.y;
        const Rect close = controls.back().place;
        // A click the frame was not ready for yet does nothing, and a player
        // clicks again.
        std::optional<int> code;
        XSession::WaitFor(
            [&] {
                session.ClickAt(close.x + close.width / 2, close.y + close.height / 2);
                return bool(code = session.Host().WaitExit(Pid, 2s));
            },
            10s);
        ASSERT_TRUE(code) << "the game did not end when its close button was clicked";
        EXPECT_EQ(*code, 0);
    }

    pid_t Pid = -1;
};

// Selects a ball and sends it to a cell it can reach; true once it stands
// there and the three balls of the next deal have come: with the few balls
// of a first deal no line can vanish.
bool PlayAMove(WestonSession& session, const Rect& client)
{
    const auto shot = [&] { return session.Screen().Part(client.x, client.y, client.width, client.height); };
    std::mt19937 random(7);
    const BoardCells board = ReadBoard(shot());
    const std::optional<Move> move = RandomMove(board, random);
    if (!move)
        return false;
    // weston draws the pointer into its screen: after a click it rests on
    // the header, where it hides no cell.
    const auto click = [&](Cell cell) {
        session.ClickAt(client.x + CellX(cell.col), client.y + CellY(cell.row));
        session.PointTo(client.x + 150, client.y + 10);
    };
    // A click while the window is still being shown may come too early to
    // count, so a player whose click did nothing clicks again; but only
    // after long enough for a slow program to answer, since a second click
    // on a ball that was only slow to be framed takes the frame off again
    // (a loaded machine once took more than the second this waited).
    const auto framed = [&] { return FramedAt(shot(), move->from.row, move->from.col); };
    click(move->from);
    if (!XSession::WaitFor(framed, 10s)) {
        click(move->from);
        if (!XSession::WaitFor(framed, 10s))
            return false;
    }
    const int colour = board[move->from.row][move->from.col];
    click(move->to);
    BoardCells now;
    if (XSession::WaitFor(
            [&] {
                now = ReadBoard(shot());
                return now[move->to.row][move->to.col] == colour && CountBalls(now) == CountBalls(board) + 3;
            },
            10s))
        return true;
    ADD_FAILURE() << "the ball at row " << move->from.row << ", column " << move->from.col << " sent to row "
                  << move->to.row << ", column " << move->to.col << " on\n"
                  << BoardText(board) << "left\n"
                  << BoardText(now);
    return false;
}

// Clicks "?" until the About box shows, as a player whose click came while
// the last turn ran clicks again; the box, as found, or nothing.
template <typename Found>
auto OpenAbout(WestonSession& session, const Rect& client, const Found& found) -> decltype(found())
{
    decltype(found()) box;
    XSession::WaitFor(
        [&] {
            session.ClickAt(client.x + QuestionX, client.y + QuestionY);
            return bool(box = found());
        },
        10s);
    return box;
}

// Closes a box with its close button; a click the box was not ready for yet
// does nothing, and a player clicks again. False when it stays.
template <typename Closed>
bool CloseBox(WestonSession& session, const Rect& close, const Closed& closed)
{
    return XSession::WaitFor(
        [&] {
            session.ClickAt(close.x + close.width / 2, close.y + close.height / 2);
            return XSession::WaitFor(closed, 2s);
        },
        10s);
}

TEST_F(WaylandDesktopTest, WithXWaylandTheWindowIsAnXWindowInTheMiddleFixedWithoutMaximise)
{
    WestonSession session({.xwayland = true, .scale = 1});
    const auto client = Start(session);
    ASSERT_TRUE(client) << "no window with the first deal";
    XSession& x = *session.XWayland();
    const auto window = x.FindWindow(Title, 1s);
    ASSERT_TRUE(window) << "the game is not an X client of XWayland";
    EXPECT_EQ(client->width, 300);
    EXPECT_EQ(client->height, 320);
    const auto [smallest, largest] = x.SizeLimits(*window);
    EXPECT_EQ(smallest.width, 300);
    EXPECT_EQ(smallest.height, 320);
    EXPECT_EQ(largest.width, 300);
    EXPECT_EQ(largest.height, 320);
    // weston's window manager puts a window where it first asked to be, and
    // the frame it draws is not known before: the client area's middle
    // lies within the frame's reach of the screen's.
    const Rect screen = x.ScreenRect();
    EXPECT_NEAR(client->x + client->width / 2.0, screen.width / 2.0, 20);
    EXPECT_NEAR(client->y + client->height / 2.0, screen.height / 2.0, 30);

    EXPECT_TRUE(PlayAMove(session, *client)) << "the move was not played";
    // The About box: an X window too, with no maximise control either.
    const auto about = OpenAbout(session, *client, [&] { return x.FindWindow(AboutTitle, 1s); });
    ASSERT_TRUE(about) << "no About box";
    const Rect box = x.ClientRect(*about);
    const auto controls = TitleBarControls(session.Screen(), box.x + box.width, box.y, 1);
    for (const Control& control : controls)
        EXPECT_FALSE(control.hollowBox) << "a maximise control on the box";
    // Return, through weston, once weston has given the box the keyboard.
    ASSERT_TRUE(x.WaitFor([&] { return x.HasKeyboard(*about); }, 10s)) << "the box never took the keyboard";
    session.Host().Key("Return");
    ASSERT_TRUE(x.WaitFor([&] { return !x.WindowExists(AboutTitle); }, 10s)) << "the box stayed open";
    ExpectNoMaximiseThenClose(session, *client);
}

TEST_F(WaylandDesktopTest, WaylandAloneShowsTheWindowInItsOwnFrameFixedWithoutMaximise)
{
    WestonSession session({.xwayland = false, .scale = 1});
    const auto client = Start(session);
    ASSERT_TRUE(client) << "no window with the first deal";
    EXPECT_EQ(client->width, 300);
    if (const char* path = std::getenv("KUBRO_SCREENSHOT_WAYLAND")) {
        // The window with its frame, and a little of the desktop round it.
        const Shot screen = session.Screen();
        const int left = std::max(0, client->x - 12), top = std::max(0, client->y - 25 - 12);
        const int right = std::min(screen.width, client->x + client->width + 12);
        const int bottom = std::min(screen.height, client->y + client->height + 1 + 12);
        EXPECT_TRUE(screen.Part(left, top, right - left, bottom - top).SavePng(path));
    }

    // Dragged smaller by its corner with weston's binding for resizing, it
    // keeps its size: the move played after it shows the compositor's
    // answer. The pointer stays in the window, and so in weston's.
    XSession& host = session.Host();
    const int cornerX = client->x + client->width - 10, cornerY = client->y + client->height - 10;
    session.PointTo(cornerX, cornerY);
    host.HoldKey("Super_L", true);
    host.Press(3);
    for (int step = 1; step <= 10; ++step)
        host.MovePointer(cornerX - 8 * step, cornerY - 8 * step);
    host.Release(3);
    host.HoldKey("Super_L", false);
    session.PointTo(client->x + 150, client->y + 10);
    EXPECT_TRUE(PlayAMove(session, *client)) << "the move was not played";
    const auto resized = FindGameOnScreen(session.Screen(), 1);
    ASSERT_TRUE(resized) << "the window is gone";
    EXPECT_EQ(resized->width, 300) << "the window was resized";
    EXPECT_EQ(resized->x, client->x) << "the window moved";

    // The About box, in a frame of the same kind: no maximise control.
    const auto box = OpenAbout(session, *client, [&] {
        std::optional<Rect> found;
        XSession::WaitFor([&] { return bool(found = FindBoxOnScreen(session.Screen(), *client)); }, 1s);
        return found;
    });
    ASSERT_TRUE(box) << "no About box";
    const auto controls = TitleBarControls(session.Screen(), box->x + box->width, box->y, 1);
    EXPECT_EQ(controls.size(), 1u) << "the box has more than its close button";
    for (const Control& control : controls)
        EXPECT_FALSE(control.hollowBox) << "a maximise control on the box";
    ASSERT_FALSE(controls.empty());
    ASSERT_TRUE(CloseBox(session, controls.back().place, [&] { return !FindBoxOnScreen(session.Screen(), *client); }))
        << "the box stayed open";
    ExpectNoMaximiseThenClose(session, *client);
}

struct Ratio {
    const char* name;
    std::vector<std::string> environment;
    bool xClient;
};

TEST_F(WaylandDesktopTest, AtTwoHundredPercentTheGameDrawsForWaylandAndItsBallsAreThePicturesDrawnForIt)
{
    // The program's own choice against the player's choice of XWayland.
    const Ratio cases[] = {{"chosen", {}, false}, {"QT_QPA_PLATFORM=xcb", {"QT_QPA_PLATFORM=xcb"}, true}};
    const DrawnBoards drawn({"2", 2.0});
    const DrawnBoards ordinary({"1", 1.0});
    ASSERT_TRUE(drawn.Read() && ordinary.Read()) << "no boards drawn";
    for (const Ratio& ratio : cases) {
        SCOPED_TRACE(ratio.name);
        WestonSession session({.xwayland = true, .scale = 2}, 600, 450);
        const auto client = Start(session, ratio.environment);
        ASSERT_TRUE(client) << "no window with the first deal";
        EXPECT_EQ(session.XWayland()->WindowExists(Title), ratio.xClient);
        EXPECT_EQ(client->width, 600);
        const Shot shot = Client(session, *client);
        const BoardCells board = ReadBoard(shot, 2.0);
        // How far each ball's pixels lie from the picture drawn for 200 %
        // and from the ordinary one, doubled: the sum of the differences of
        // their channels over the ball's 60 x 60 pixels, per pixel.
        double fromDrawn = 0, fromDoubled = 0;
        int balls = 0;
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col) {
                const int ball = board[row][col];
                if (ball == 0)
                    continue;
                const Shot shown = shot.Part(60 * col, 40 + 60 * row, 60, 60);
                const Shot doubled = Stretched(ordinary.Cell(ball, row, col), 60);
                fromDrawn += Distance(shown, drawn.Cell(ball, row, col));
                fromDoubled += Distance(shown, doubled);
                ++balls;
            }
        ASSERT_EQ(balls, 3);
        std::printf("%s: per pixel, %.2f from the pictures drawn for 200 %%, %.2f from the ordinary ones doubled\n",
                    ratio.name, fromDrawn / balls, fromDoubled / balls);
        if (ratio.xClient)
            EXPECT_GT(fromDrawn, 0) << "XWayland's window drawn at 200 %";
        else
            EXPECT_EQ(fromDrawn, 0) << "the balls are not the pictures drawn for 200 %";
        if (!ratio.xClient) {
            ExpectNoMaximiseThenClose(session, *client);
            continue;
        }
        // The frame weston draws for XWayland, stretched like the window,
        // does not always answer a click on its close button at 200 %: the
        // close request goes as X's window managers send it.
        XSession& x = *session.XWayland();
        const auto window = x.FindWindow(Title, 1s);
        ASSERT_TRUE(window);
        x.RequestClose(*window);
        const auto code = session.Host().WaitExit(Pid, 10s);
        ASSERT_TRUE(code) << "the game did not end after the close request";
        EXPECT_EQ(*code, 0);
    }
}

} // namespace
} // namespace e2e
