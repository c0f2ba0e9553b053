// Parts of the Win32 backend that the layer's tests cannot reach: the scale
// to a monitor's density (they run at 96 dots per inch), the stand-in fonts
// as GDI realises them, the icons made from the program's pictures, and the
// owner of a box that opens before the window manager has made a window of
// ours active, and a window's or a box's place and size when Wine takes a
// stale one for its own.
#include "vcl/PlatformTesting.h"
#include "vcl/win32/Win32Dpi.h"
#include "vcl/win32/Win32Fonts.h"
#include "vcl/win32/Win32LateAnswers.h"
#include "vcl/win32/Win32Pictures.h"
#include "vcl/win32/Win32Platform.h"
#include "vcl/win32/Win32Window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace {

using vcl::win32::Scale;

TEST(Density, LayerPixelsCoverTheDevicePixelsWithoutGapsAndComeBack)
{
    for (const int dpi : {96, 120, 144, 168, 192, 240}) {
        const Scale scale{dpi};
        // Neighbouring cells of the board share their edge.
        for (int cell = 0; cell < 10; ++cell) {
            const RECT place = scale.ToDevice({30 * cell, 20, 30 * cell + 30, 50});
            EXPECT_EQ(place.right, scale.ToDevice(30 * (cell + 1))) << dpi;
        }
        // Every device pixel belongs to the layer pixel it starts in.
        for (int x = 0; x < 300; ++x) {
            EXPECT_EQ(scale.ToLayer(scale.ToDevice(x)), x) << dpi << " at " << x;
            EXPECT_EQ(scale.ToLayer(scale.ToDevice(x + 1) - 1), x) << dpi << " at " << x;
        }
    }
    // With the mouse captured, the pointer may be left of the window.
    const Scale half{144};
    EXPECT_EQ(half.ToLayer(-1), -1);
    EXPECT_EQ(half.ToLayer(-2), -2);
    EXPECT_EQ(half.ToLayer(-3), -2);
}

class Backend : public ::testing::Test {};

std::wstring FaceOf(HFONT font)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ before = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE]{};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, before);
    DeleteDC(dc);
    return face;
}

TEST_F(Backend, AFamilyTheSystemLacksGetsItsStandInAndOneItHasStays)
{
    const vcl::win32::OwnedDc dc(CreateCompatibleDC(nullptr));
    vcl::win32::Win32Fonts fonts(dc.get(), 96);
    // Wine has no Comic Sans MS; DejaVu Sans comes with the tests' packages.
    EXPECT_EQ(FaceOf(fonts.Get({u"Comic Sans MS", -13, true}, 96)), L"Andika");
    EXPECT_EQ(FaceOf(fonts.Get({u"DejaVu Sans", -13, false}, 96)), L"DejaVu Sans");
    // Made once per font and density.
    EXPECT_EQ(fonts.Get({u"Comic Sans MS", -13, true}, 96), fonts.Get({u"Comic Sans MS", -13, true}, 96));
    EXPECT_NE(fonts.Get({u"Comic Sans MS", -13, true}, 96), fonts.Get({u"Comic Sans MS", -13, true}, 144));
    TEXTMETRICW small{}, large{};
    const HDC measuring = dc.get();
    SelectObject(measuring, fonts.Get({u"Andika", -13, true}, 96));
    GetTextMetricsW(measuring, &small);
    SelectObject(measuring, fonts.Get({u"Andika", -13, true}, 192));
    GetTextMetricsW(measuring, &large);
    EXPECT_EQ(small.tmHeight - small.tmInternalLeading, 13) << "a negative height is the characters'";
    EXPECT_EQ(large.tmHeight - large.tmInternalLeading, 26);
    EXPECT_EQ(small.tmWeight, FW_BOLD);
}

// The pixels of an icon's colour image, rows from the top.
std::vector<std::uint32_t> IconPixels(HICON icon, int side)
{
    ICONINFO parts{};
    GetIconInfo(icon, &parts);
    BITMAPINFO info = vcl::win32::TopDown32(side, side);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side);
    const HDC dc = CreateCompatibleDC(nullptr);
    GetDIBits(dc, parts.hbmColor, 0, static_cast<UINT>(side), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteDC(dc);
    DeleteObject(parts.hbmColor);
    DeleteObject(parts.hbmMask);
    return pixels;
}

// The mean colour of a picture, each pixel weighted by its alpha, and the
// part of it that is opaque: what scaling must keep.
struct Coverage {
    double red = 0, green = 0, blue = 0, opaque = 0;
};

Coverage CoverageOf(const std::vector<std::uint32_t>& argb)
{
    Coverage seen;
    double weight = 0;
    for (const std::uint32_t p : argb) {
        const double alpha = (p >> 24) / 255.0;
        weight += alpha;
        seen.red += alpha * ((p >> 16) & 0xFF);
        seen.green += alpha * ((p >> 8) & 0xFF);
        seen.blue += alpha * (p & 0xFF);
    }
    seen.red /= weight;
    seen.green /= weight;
    seen.blue /= weight;
    seen.opaque = weight / static_cast<double>(argb.size());
    return seen;
}

TEST_F(Backend, TheWindowsIconIsItsPictureScaledWithItsAlpha)
{
    const vcl::platform::Pixels picture = vcl::win32::ReadPicture(u"FORM1ICON");
    ASSERT_EQ(picture.width, 30);
    const Coverage original = CoverageOf(picture.argb);
    for (const int side : {16, 24, 32}) {
        const vcl::win32::OwnedIcon icon = vcl::win32::IconFrom(u"FORM1ICON", side);
        ASSERT_TRUE(icon) << side;
        const std::vector<std::uint32_t> pixels = IconPixels(icon.get(), side);
        const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * side + x]; };
        EXPECT_EQ(at(side - 1, side - 1) >> 24, 0u) << side << ": a clear corner";
        EXPECT_EQ(at(side / 2, side / 2) >> 24, 255u) << side << ": an opaque middle";
        // Scaling keeps the colour and how much of the square is covered.
        const Coverage scaled = CoverageOf(pixels);
        EXPECT_NEAR(scaled.red, original.red, 4) << side;
        EXPECT_NEAR(scaled.green, original.green, 4) << side;
        EXPECT_NEAR(scaled.blue, original.blue, 4) << side;
        EXPECT_NEAR(scaled.opaque, original.opaque, 0.03) << side;
    }
    EXPECT_FALSE(vcl::win32::IconFrom(u"NOSUCHPICTURE", 16));
    EXPECT_TRUE(vcl::win32::ReadPicture(u"NOSUCHPICTURE").Empty());
}

// A window that reports to no one.
class Unheard : public vcl::platform::WindowListener {
public:
    void Paint(vcl::platform::Painter&, const vcl::platform::Area&) override {}
    void Pressed(int, int) override {}
    void Released(int, int) override {}
    void DoubleClicked(int, int) override {}
    vcl::platform::Pointer PointerAt(int, int) const override { return vcl::platform::Pointer::Arrow; }
    vcl::platform::Text HintAt(int, int, vcl::platform::Area&) const override { return {}; }
    void CloseRequested() override {}
    void RatioChanged() override {}
};

TEST(Icons, TheTitleBarShowsTheWindowsOwnIconAndTheTaskbarTheApplicationsIcon)
{
    vcl::win32::Win32Platform platform;
    ASSERT_TRUE(platform.Ready());
    platform.SetApplicationIcon(u"MAINICON");
    ASSERT_TRUE(platform.ApplicationIcon());
    vcl::platform::WindowStyle style;
    style.caption = u"Проба";
    style.clientWidth = 120;
    style.clientHeight = 60;
    style.icon = u"FORM1ICON";
    Unheard listener;
    const auto window = platform.OpenWindow(style, listener);
    const HWND handle = dynamic_cast<vcl::win32::Win32Window&>(*window).Handle();
    // The big icon is the one the taskbar and the task switcher show.
    const auto big = reinterpret_cast<HICON>(SendMessageW(handle, WM_GETICON, ICON_BIG, 0));
    const auto small = reinterpret_cast<HICON>(SendMessageW(handle, WM_GETICON, ICON_SMALL, 0));
    EXPECT_EQ(big, platform.ApplicationIcon());
    ASSERT_TRUE(small);
    const int side = GetSystemMetrics(SM_CXSMICON);
    const vcl::win32::OwnedIcon own = vcl::win32::IconFrom(u"FORM1ICON", side);
    EXPECT_EQ(IconPixels(small, side), IconPixels(own.get(), side)) << "the title bar's icon is not the window's own";
    // The application's icon has no grey line along its top; the window's
    // keeps it, faintly.
    EXPECT_NE(IconPixels(small, side), IconPixels(big, side));
}

RECT RectOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// Where and how large the last window of a class this thread made was
// created, while one lives.
class CreationWatch {
public:
    explicit CreationWatch(std::wstring_view windowClass)
        : FClass(windowClass), FHook(SetWindowsHookExW(WH_CBT, Record, nullptr, GetCurrentThreadId()))
    {
        Current = this;
    }
    ~CreationWatch()
    {
        UnhookWindowsHookEx(FHook);
        Current = nullptr;
    }
    CreationWatch(const CreationWatch&) = delete;
    CreationWatch& operator=(const CreationWatch&) = delete;
    bool Hooked() const { return FHook != nullptr; }
    const RECT& Created() const { return FCreated; }

private:
    static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam)
    {
        wchar_t name[64]{};
        if (code == HCBT_CREATEWND && Current
            && GetClassNameW(reinterpret_cast<HWND>(wParam), name, static_cast<int>(std::size(name)))
            && std::wstring_view(name) == Current->FClass) {
            const CREATESTRUCTW& created = *reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
            Current->FCreated = {created.x, created.y, created.x + created.cx, created.y + created.cy};
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    inline static CreationWatch* Current = nullptr;
    const std::wstring_view FClass;
    const HHOOK FHook;
    RECT FCreated{};
};

// Handles the thread's messages until done() holds or five seconds have gone.
template <class Done>
void HandleMessagesUntil(Done done)
{
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!done() && std::chrono::steady_clock::now() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(10);
    }
}

// Under Wine the window manager's late answer to a place or size a window
// had before it showed can come once it shows. A window is made where it
// stands, and one of fixed size takes its size back.
TEST(Windows, AWindowIsMadeWhereItStandsAndOneOfFixedSizeTakesItsSizeBack)
{
    ASSERT_TRUE(vcl::win32::UnderWine()) << "the work-arounds for Wine do not know they run under it";
    const int putRight = vcl::win32::LateAnswersPutRight();
    vcl::win32::Win32Platform platform;
    ASSERT_TRUE(platform.Ready());
    vcl::platform::WindowStyle style;
    style.caption = u"Проба";
    style.clientWidth = 120;
    style.clientHeight = 60;
    style.resizable = false;
    style.centred = true;
    Unheard listener;
    RECT created{};
    std::unique_ptr<vcl::platform::Window> window;
    {
        const CreationWatch watch(vcl::win32::Win32Platform::WindowClass);
        ASSERT_TRUE(watch.Hooked());
        window = platform.OpenWindow(style, listener);
        created = watch.Created();
    }
    const HWND handle = dynamic_cast<vcl::win32::Win32Window&>(*window).Handle();
    const RECT placed = RectOf(handle);
    EXPECT_TRUE(EqualRect(&created, &placed))
        << "made at " << created.left << "," << created.top << ", placed at " << placed.left << "," << placed.top;
    window->Show();

    SetWindowPos(handle, nullptr, 0, 0, placed.right - placed.left + 6, placed.bottom - placed.top + 25,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    HandleMessagesUntil([&] { return GetClientRect(handle, &client) && client.right == 120 && client.bottom == 60; });
    EXPECT_EQ(client.right, 120);
    EXPECT_EQ(client.bottom, 60);
    EXPECT_EQ(window->ClientWidth(), 120);
    EXPECT_EQ(window->ClientHeight(), 60);
    // The window manager's own late answer may come as well, and be put
    // right too (Wine 10 on a loaded machine).
    EXPECT_GE(vcl::win32::LateAnswersPutRight(), putRight + 1);
}

TEST(Boxes, ABoxOpenedBeforeTheWindowIsActiveStandsOverIt)
{
    vcl::win32::Win32Platform platform;
    ASSERT_TRUE(platform.Ready());
    vcl::platform::WindowStyle style;
    style.caption = u"Проба";
    style.clientWidth = 120;
    style.clientHeight = 60;
    Unheard listener;
    const auto window = platform.OpenWindow(style, listener);
    window->Show();
    const HWND handle = dynamic_cast<vcl::win32::Win32Window&>(*window).Handle();
    // As when a click comes before the window manager has made it active.
    SetActiveWindow(nullptr);
    ASSERT_EQ(GetActiveWindow(), nullptr);
    HWND owner = nullptr;
    {
        const vcl::platform::testing::BoxWatch watch(
            [&](const vcl::platform::testing::Box&) { owner = GetWindow(FindWindowW(L"#32770", L"Ящик"), GW_OWNER); });
        platform.ShowBox(u"Текст", u"Ящик", vcl::platform::BoxIcon::Information);
    }
    EXPECT_EQ(owner, handle) << "the box has no owner, and nothing keeps it above the window";
}

TEST(Boxes, ABoxGivenBackThePlaceOrSizeItWasCreatedWithReturnsToItsLayout)
{
    // What Wine does when it takes the window manager's late answer to the
    // box's first place and size for a new one.
    struct Case {
        const char* given;
        UINT keeps;
    };
    for (const Case& given :
         {Case{"its place of creation", SWP_NOSIZE}, Case{"its size of creation", SWP_NOMOVE}, Case{"both", 0}}) {
        SCOPED_TRACE(given.given);
        vcl::win32::Win32Platform platform;
        ASSERT_TRUE(platform.Ready());
        RECT created{}, laidOut{}, after{};
        {
            const CreationWatch dialogs(L"#32770");
            ASSERT_TRUE(dialogs.Hooked());
            const vcl::platform::testing::BoxWatch watch([&](const vcl::platform::testing::Box&) {
                const HWND box = FindWindowW(L"#32770", L"Ящик");
                created = dialogs.Created();
                laidOut = RectOf(box);
                SetWindowPos(box, nullptr, created.left, created.top, created.right - created.left,
                             created.bottom - created.top, given.keeps | SWP_NOZORDER | SWP_NOACTIVATE);
                HandleMessagesUntil([&] { return EqualRect(&(after = RectOf(box)), &laidOut); });
            });
            platform.ShowBox(u"Текст", u"Ящик", vcl::platform::BoxIcon::Information);
        }
        ASSERT_NE(laidOut.left, created.left) << "the box was laid out where it was created";
        ASSERT_NE(laidOut.right - laidOut.left, created.right - created.left)
            << "the box was laid out at the size it was created with";
        EXPECT_EQ(after.left, laidOut.left);
        EXPECT_EQ(after.top, laidOut.top);
        EXPECT_EQ(after.right, laidOut.right);
        EXPECT_EQ(after.bottom, laidOut.bottom);
    }
}

} // namespace
