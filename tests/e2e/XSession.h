// A private X server with a window manager, the game started in it as a
// player would start it, and a player's hands and eyes: real pointer and
// key events through XTest, screenshots through XGetImage.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

typedef struct _XDisplay Display;

namespace e2e {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

struct Shot {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
    Rgb At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * width + x)); }
    bool SavePng(const std::string& path) const;
    // A picture file's pixels; an empty shot when it cannot be read.
    static Shot LoadPng(const std::string& path);
    // The part of the shot from (x, y), width x height.
    Shot Part(int x, int y, int w, int h) const;
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

using Window = unsigned long;

class XSession {
public:
    // Starts Xvfb (1024 x 768 unless told otherwise) and openbox, and
    // returns once openbox manages the windows that are mapped. Whatever it
    // starts ends with it, or with this process if it is killed. Without a
    // window manager the windows stand where they are put.
    explicit XSession(int width = 1024, int height = 768, bool windowManager = true);
    // Looks at an X server that runs already, as a client of it.
    explicit XSession(const std::string& displayName);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    const std::string& DisplayName() const { return FDisplayName; }
    Rect ScreenRect() const;

    // Where the programs launched from now on write what they print (both
    // outputs, appended), for the record of a test; empty for nowhere.
    // E2E_VERBOSE set, they print to the tests' own output instead.
    static void SetProgramOutput(std::string path);
    // The session whose X server was started last, while it runs; null
    // when there is none.
    static XSession* Latest();

    // Starts a program on this display; returns its process id.
    pid_t Launch(const std::string& program);
    // The same with the program's arguments: command[0] is the program;
    // environment adds variables, each NAME=VALUE.
    pid_t Launch(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    // The colour of one pixel of the screen.
    Rgb ScreenPixel(int x, int y);
    // Waits for the process to end; its exit code, or nothing on timeout.
    // peakKilobytes, when given, receives its peak resident memory.
    std::optional<int> WaitExit(pid_t pid, std::chrono::milliseconds timeout, long* peakKilobytes = nullptr);
    bool Running(pid_t pid);

    // A mapped top-level client window whose title is the given one.
    std::optional<Window> FindWindow(const std::string& title, std::chrono::milliseconds timeout);
    bool WindowExists(const std::string& title);
    // A hint shown for the window: a mapped override-redirect window that
    // says it is a tool tip or belongs to that window.
    std::optional<Window> FindToolTip(Window owner, std::chrono::milliseconds timeout);

    Rect ClientRect(Window window);
    // Left, right, top, bottom as the window manager reports them.
    std::vector<long> FrameExtents(Window window);
    // The window with the frame the window manager drew around it.
    Rect FrameRect(Window window);

    // The smallest and largest client size the window allows.
    std::pair<Rect, Rect> SizeLimits(Window window);
    // What the window manager lets the user do with the window.
    std::vector<std::string> AllowedActions(Window window);

    Shot Capture(Window window);
    // The window as Capture reads it, or nothing when it was not shown
    // before the picture or after it: for a window its program may close at
    // any moment, which then leaves a picture of what lay under it or none.
    std::optional<Shot> CaptureWhileShown(Window window);
    // From now on the X server keeps the window's contents in a picture of
    // their own (the Composite extension's), which outlives the window; that
    // picture, for LastContents.
    unsigned long KeepContents(Window window);
    // What the window showed last, read from the picture KeepContents gave,
    // which goes with it; an empty shot when the window had gone before it
    // was kept.
    Shot LastContents(unsigned long kept);
    // A part of the screen, in the screen's pixels.
    Shot CaptureArea(const Rect& area);
    // The whole screen.
    Shot CaptureScreen();
    // Asks the window manager to move the window's frame to (x, y) of the
    // screen, as a player drags a window aside.
    void MoveWindow(Window window, int x, int y);

    void MovePointer(int x, int y);
    void Press(int button = 1);
    void Release(int button = 1);
    // A press and release at a point of the window's client area.
    void ClickAt(Window window, int x, int y);
    // Two quick clicks there, within any double-click time.
    void DoubleClickAt(Window window, int x, int y);
    void Key(const std::string& keysym);
    // Holds the key down, or lets it go.
    void HoldKey(const std::string& keysym, bool down);
    // A close request as the window manager's close button sends it.
    void RequestClose(Window window);
    // The window manager's word that the window stands where it stands at
    // the given size, as it answers a request to size it: what a late answer
    // to an early request of the program's looks like once it comes.
    void AnswerWithSize(Window window, int width, int height);

    // Whether the window manager has taken in whatever came to it before this
    // call, the requests of the programs before it among them: it answers a
    // request for a frame's size in turn. False when it gives no answer in
    // the time.
    bool WindowManagerCaughtUp(std::chrono::milliseconds timeout);

    // The window the window manager says is active.
    Window ActiveWindow();
    // Whether the keyboard's input goes to the window or one inside it.
    bool HasKeyboard(Window window);
    // The cursor shown now: its name where it was loaded by one, and its
    // image.
    struct Cursor {
        std::string name;
        int width = 0, height = 0;
        std::vector<unsigned long> pixels;
    };
    Cursor CurrentCursor();

    // Polls until the condition holds; false on timeout.
    static bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

private:
    // Until the window manager has taken a window of ours; false when it
    // never does.
    bool WaitUntilManaging();
    void Sync();

    XSession* FEarlier;
    pid_t FServer = -1;
    pid_t FWindowManager = -1;
    std::vector<pid_t> FLaunched;
    std::string FDisplayName;
    Display* FDisplay = nullptr;
};

} // namespace e2e
