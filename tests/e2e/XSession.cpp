// A private X server with a window manager, and real input and screenshots on it.
#include "XSession.h"

#include <QImage>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xcomposite.h>
#include <X11/extensions/Xfixes.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace e2e {

using namespace std::chrono_literals;

namespace {

// The launched programs' output, and the session made last.
std::string ProgramOutput;
// The constructor that starts a server puts the new session here and the destructor puts FEarlier
// back, so such sessions have to end in the reverse of the order they began.
XSession* LatestSession = nullptr;

// Returns the child's pid without waiting to see whether the program could be started; one that
// could not shows up later as an exit with 127. An empty display leaves DISPLAY as inherited, and
// keepFd is the one descriptor above 2, among those closed below, that the program still gets.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& display, int keepFd = -1,
            const std::vector<std::string>& environment = {}, const std::string& output = {})
{
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // The new group's number is the child's own pid, which is what lets Stop reach the program
        // and whatever it started with a single kill(-pid).
        setpgid(0, 0);
        // A group of its own keeps it from the terminal's signals, so it has
        // to go with us however we end: a test killed by its time limit runs
        // no destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal covers only a parent that dies after it was asked for. If the parent
        // went between fork and prctl, the child already has another one and would live on, so it
        // compares with the pid taken before the fork.
        if (getppid() != parent)
            _exit(127);
        if (!display.empty())
            setenv("DISPLAY", display.c_str(), 1);
        // Dropped before the caller's variables are applied, so that a caller can still set it
        // while a value from the developer's shell has no effect.
        unsetenv("QT_QPA_PLATFORM");
        // With glibc, "NAME=value" sets a variable and a bare "NAME" removes it, which is how
        // WestonSession unsets DISPLAY and WAYLAND_DISPLAY. Coming after the DISPLAY above, an
        // entry here wins over it, and a later entry wins over an earlier one. putenv keeps the
        // pointer, and the strings stay in place until the exec.
        for (const std::string& variable : environment)
            putenv(const_cast<char*>(variable.c_str()));
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        if (!getenv("E2E_VERBOSE")) {
            // Appending lets several programs of one test share the file. If it cannot be opened,
            // the output goes to /dev/null instead of stopping the launch.
            const int out = output.empty() ? null : open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            dup2(out < 0 ? null : out, 1);
            dup2(out < 0 ? null : out, 2);
        }
        // Without this the program would inherit the test's own descriptors, such as its X
        // connections and the read end of the pipe that Xvfb reports through.
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd)
                close(fd);
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when execvp fails. _exit skips the exit handlers and buffered output copied
        // from the test process, which exit would run a second time.
        _exit(127);
    }
    return pid;
}

// Asks the whole group to end, looks 100 times at 20 ms intervals, about 2 s, then kills it and
// waits for the program to be collected. Zero and negative pids are turned away because kill(-0)
// would signal the test's own group.
void Stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(-pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(20ms);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Reads only _NET_WM_NAME, and only as UTF-8; a window without it, or one that has gone, gives an
// empty title. The length of 1024 counts units of four bytes, so up to 4096 bytes are read.
std::string WindowTitle(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

// IsViewable asks that every ancestor is mapped too, so a mapped window inside a hidden parent
// does not count. A window that has gone counts as not mapped.
bool Mapped(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Every window below root, depth first.
void Collect(Display* display, Window parent, std::vector<Window>& out)
{
    Window root, up, *children = nullptr;
    unsigned count = 0;
    // A window that vanished since it was listed fails here, and only its own subtree is left out.
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i) {
        out.push_back(children[i]);
        Collect(display, children[i], out);
    }
    if (children)
        XFree(children);
}

// Xlib's default handler ends the process on the first error, such as a BadWindow. With this one,
// a request that waits for a reply reports failure through its return value instead. It is set for
// the whole process, not for one display.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0; // windows come and go while we look at them
}

} // namespace

bool Shot::SavePng(const std::string& path) const
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb c = At(x, y);
            image.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    return image.save(QString::fromStdString(path));
}

Shot Shot::LoadPng(const std::string& path)
{
    // A file that cannot be read gives a null image, and so a Shot of 0 x 0 without pixels rather
    // than an exception.
    const QImage image = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    Shot shot{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            shot.pixels.push_back({qRed(c), qGreen(c), qBlue(c)});
        }
    return shot;
}

// The rectangle has to lie inside the shot, since each pixel is read through At. Part(10, 5, 3, 2)
// copies columns 10 to 12 of row 5, then of row 6.
Shot Shot::Part(int x, int y, int w, int h) const
{
    Shot part{w, h, {}};
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            part.pixels.push_back(At(col, row));
    return part;
}

// Takes effect for programs that Launch starts afterwards. Xvfb and openbox are spawned without
// it, so their output never lands in the file.
void XSession::SetProgramOutput(std::string path)
{
    ProgramOutput = std::move(path);
}

XSession* XSession::Latest()
{
    return LatestSession;
}

XSession::XSession(int width, int height, bool windowManager) : FEarlier(LatestSession)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    // With -displayfd the server picks a free display number itself and writes it to the pipe, so
    // sessions running side by side need not agree on numbers. -noreset keeps it from resetting
    // when its last client leaves.
    FServer = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-noreset", "-nolisten", "tcp", "-screen", "0",
                     std::to_string(width) + "x" + std::to_string(height) + "x24"},
                    "", fds[1]);
    // The test's copy of the write end must be closed: while it is open, a server that dies would
    // not bring the end of the pipe, and the loop below would wait out its full 30 s.
    close(fds[1]);
    // Xvfb names its display once it listens, or closes the pipe as it
    // fails; a loaded machine may keep it a while.
    std::string number;
    const auto until = std::chrono::steady_clock::now() + 30s;
    // Reads a byte at a time up to the newline: "99\n" makes number "99" and the display ":99".
    // The time left is worked out anew for each byte, so 30 s bounds the whole wait and not each
    // read.
    for (char c = 0; c != '\n';) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd named{fds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&named, 1, static_cast<int>(left.count())) <= 0) {
            close(fds[0]);
            Stop(FServer);
            throw std::runtime_error("Xvfb named no display within 30 s");
        }
        if (read(fds[0], &c, 1) != 1)
            break;
        if (c != '\n')
            number += c;
    }
    close(fds[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    FDisplayName = ":" + number;
    XSetErrorHandler(IgnoreErrors);
    FDisplay = XOpenDisplay(FDisplayName.c_str());
    if (!FDisplay)
        throw std::runtime_error("cannot open " + FDisplayName);
    if (windowManager) {
        FWindowManager = Spawn({"openbox", "--sm-disable"}, FDisplayName);
        if (!WaitUntilManaging())
            throw std::runtime_error("openbox did not start managing windows");
    }
    // Set last, so a constructor that throws on the way leaves Latest() answering with the session
    // before it.
    LatestSession = this;
}

// Joins a display that already runs, as WestonSession does for XWayland. It starts neither a
// server nor a window manager, and it does not become the session Latest() returns.
XSession::XSession(const std::string& displayName) : FEarlier(LatestSession), FDisplayName(displayName)
{
    XSetErrorHandler(IgnoreErrors);
    FDisplay = XOpenDisplay(FDisplayName.c_str());
    if (!FDisplay)
        throw std::runtime_error("cannot open " + FDisplayName);
}

bool XSession::WaitUntilManaging()
{
    // openbox says it is there before it manages windows, and a window mapped
    // in between stays unmapped for good. So it is ready once it has taken a
    // window of ours: it marks a window it manages with WM_STATE. A window
    // mapped too early is never taken, so a fresh one follows now and then
    // until one is.
    const Atom state = XInternAtom(FDisplay, "WM_STATE", False);
    const Window root = DefaultRootWindow(FDisplay);
    std::vector<Window> probes;
    // An hour back, so that the first round maps a probe at once instead of waiting 250 ms.
    auto lastProbe = std::chrono::steady_clock::now() - 1h;
    const bool managing = WaitFor(
        [&] {
            for (Window probe : probes) {
                Atom type = None;
                int format;
                unsigned long count, after;
                unsigned char* data = nullptr;
                XGetWindowProperty(FDisplay, probe, state, 0, 2, False, state, &type, &format, &count, &after, &data);
                if (data)
                    XFree(data);
                // The property's presence is what counts, not its value: on a window without
                // WM_STATE the type comes back as None.
                if (type == state)
                    return true;
            }
            // Earlier probes stay in the list and are checked again each round, because openbox
            // may still take one of them after a newer one was mapped.
            if (std::chrono::steady_clock::now() - lastProbe >= 250ms) {
                const Window probe = XCreateSimpleWindow(FDisplay, root, 0, 0, 1, 1, 0, 0, 0);
                XMapWindow(FDisplay, probe);
                Sync();
                probes.push_back(probe);
                lastProbe = std::chrono::steady_clock::now();
            }
            return false;
        },
        20s);
    // Left alone, the probes would stay on the desktop as windows that the tests and the window
    // manager see.
    for (Window probe : probes)
        XDestroyWindow(FDisplay, probe);
    Sync();
    return managing;
}

XSession::~XSession()
{
    if (LatestSession == this)
        LatestSession = FEarlier;
    // Programs go first, while their display and window manager still work. Running collects those
    // that have already ended, and only the others are stopped.
    for (pid_t pid : FLaunched)
        if (Running(pid))
            Stop(pid);
    // The connection has to close before the server stops, since Xlib ends the whole process when
    // it finds a connection broken.
    if (FDisplay)
        XCloseDisplay(FDisplay);
    Stop(FWindowManager);
    Stop(FServer);
}

Rect XSession::ScreenRect() const
{
    const int screen = DefaultScreen(FDisplay);
    return {0, 0, DisplayWidth(FDisplay, screen), DisplayHeight(FDisplay, screen)};
}

pid_t XSession::Launch(const std::string& program)
{
    return Launch(std::vector<std::string>{program});
}

// The pid is noted so that the destructor can end the program. The environment follows Spawn's
// rules, so it may also replace or remove the DISPLAY set for this session.
pid_t XSession::Launch(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    const pid_t pid = Spawn(command, FDisplayName, -1, environment, ProgramOutput);
    FLaunched.push_back(pid);
    return pid;
}

// Asking also collects a program that has ended, and its exit status goes with that. Where the
// status matters, call WaitExit without asking here first.
bool XSession::Running(pid_t pid)
{
    return waitpid(pid, nullptr, WNOHANG) == 0;
}

// Gives the exit code, or 128 plus the signal's number as a shell does: a program killed by
// SIGKILL, 9, gives 137. On a timeout the program keeps running and stays in FLaunched for the
// destructor. On Linux ru_maxrss is in kilobytes.
std::optional<int> XSession::WaitExit(pid_t pid, std::chrono::milliseconds timeout, long* peakKilobytes)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, WNOHANG, &usage) == pid) {
            std::erase(FLaunched, pid);
            if (peakKilobytes)
                *peakKilobytes = usage.ru_maxrss;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
}

bool XSession::WindowExists(const std::string& title)
{
    std::vector<Window> windows;
    Collect(FDisplay, DefaultRootWindow(FDisplay), windows);
    for (Window w : windows)
        if (WindowTitle(FDisplay, w) == title && Mapped(FDisplay, w))
            return true;
    return false;
}

// Looks again until a viewable window has exactly this title. Where several do, the first in
// Collect's order wins, a parent before its children.
std::optional<Window> XSession::FindWindow(const std::string& title, std::chrono::milliseconds timeout)
{
    std::optional<Window> found;
    WaitFor(
        [&] {
            std::vector<Window> windows;
            Collect(FDisplay, DefaultRootWindow(FDisplay), windows);
            for (Window w : windows)
                if (WindowTitle(FDisplay, w) == title && Mapped(FDisplay, w)) {
                    found = w;
                    return true;
                }
            return false;
        },
        timeout);
    return found;
}

// Considers only viewable windows that bypass the window manager. One is taken if it declares the
// tooltip type or is transient for owner; with an owner of 0 only the type counts.
std::optional<Window> XSession::FindToolTip(Window owner, std::chrono::milliseconds timeout)
{
    const Atom typeAtom = XInternAtom(FDisplay, "_NET_WM_WINDOW_TYPE", False);
    const Atom toolTip = XInternAtom(FDisplay, "_NET_WM_WINDOW_TYPE_TOOLTIP", False);
    const auto isToolTip = [&](Window w) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        bool found = false;
        if (XGetWindowProperty(FDisplay, w, typeAtom, 0, 8, False, XA_ATOM, &type, &format, &count, &after, &data)
                == Success
            && data) {
            const Atom* types = reinterpret_cast<Atom*>(data);
            for (unsigned long i = 0; i < count; ++i)
                found = found || types[i] == toolTip;
            XFree(data);
        }
        return found;
    };
    std::optional<Window> found;
    WaitFor(
        [&] {
            std::vector<Window> windows;
            Collect(FDisplay, DefaultRootWindow(FDisplay), windows);
            for (Window w : windows) {
                XWindowAttributes attributes;
                if (!XGetWindowAttributes(FDisplay, w, &attributes) || !attributes.override_redirect
                    || attributes.map_state != IsViewable)
                    continue;
                // Stays 0 for a window without the hint, which is why the test below also asks
                // that owner is not 0.
                Window transientFor = 0;
                XGetTransientForHint(FDisplay, w, &transientFor);
                if (isToolTip(w) || (owner != 0 && transientFor == owner)) {
                    found = w;
                    return true;
                }
            }
            return false;
        },
        timeout);
    return found;
}

Rgb XSession::ScreenPixel(int x, int y)
{
    XImage* image = XGetImage(FDisplay, DefaultRootWindow(FDisplay), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return {0, 0, 0};
    // On the 24-bit screen a pixel is laid out as 0xRRGGBB: 0xFF8000 gives red 255, green 128,
    // blue 0.
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

Rect XSession::ClientRect(Window window)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(FDisplay, window, &attributes);
    int x = 0, y = 0;
    Window child;
    // The attributes give a position relative to the parent, which is the frame once a window
    // manager has put the window in one. Translating the window's own origin to the root gives its
    // place on the screen.
    XTranslateCoordinates(FDisplay, window, DefaultRootWindow(FDisplay), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::vector<long> XSession::FrameExtents(Window window)
{
    const Atom extents = XInternAtom(FDisplay, "_NET_FRAME_EXTENTS", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::vector<long> result;
    if (XGetWindowProperty(FDisplay, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data) {
        // Xlib hands over 32-bit property values as an array of long, even where a long has 64
        // bits, so they must not be read as int. The order is left, right, top, bottom.
        const long* values = reinterpret_cast<long*>(data);
        result.assign(values, values + count);
        XFree(data);
    }
    return result;
}

Rect XSession::FrameRect(Window window)
{
    const Rect client = ClientRect(window);
    const std::vector<long> extents = FrameExtents(window);
    if (extents.size() != 4)
        return client;
    const int left = static_cast<int>(extents[0]), right = static_cast<int>(extents[1]);
    const int top = static_cast<int>(extents[2]), bottom = static_cast<int>(extents[3]);
    // A client area at 100,120 of 300 x 320 with extents 1, 1, 20, 5 gives a frame at 99,100 of
    // 302 x 345.
    return {client.x - left, client.y - top, client.width + left + right, client.height + top + bottom};
}

// The smallest size comes first, then the largest. A limit the window does not state stays a
// default Rect.
std::pair<Rect, Rect> XSession::SizeLimits(Window window)
{
    XSizeHints hints{};
    long supplied = 0;
    XGetWMNormalHints(FDisplay, window, &hints, &supplied);
    Rect smallest, largest;
    if (hints.flags & PMinSize)
        smallest = {0, 0, hints.min_width, hints.min_height};
    if (hints.flags & PMaxSize)
        largest = {0, 0, hints.max_width, hints.max_height};
    return {smallest, largest};
}

std::vector<std::string> XSession::AllowedActions(Window window)
{
    const Atom allowed = XInternAtom(FDisplay, "_NET_WM_ALLOWED_ACTIONS", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::vector<std::string> names;
    if (XGetWindowProperty(FDisplay, window, allowed, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data)
            == Success
        && data) {
        const Atom* atoms = reinterpret_cast<Atom*>(data);
        for (unsigned long i = 0; i < count; ++i)
            if (char* name = XGetAtomName(FDisplay, atoms[i])) {
                names.emplace_back(name);
                XFree(name);
            }
        XFree(data);
    }
    return names;
}

Shot XSession::CaptureScreen()
{
    return Capture(DefaultRootWindow(FDisplay));
}

// Reads the screen where the window lies, not the window itself, so whatever covers it is in the
// picture. A window partly off the screen makes CaptureArea throw, as X refuses an area beyond the
// root.
Shot XSession::Capture(Window window)
{
    return CaptureArea(ClientRect(window));
}

namespace {

// The image's pixels, its memory given back.
Shot ShotOf(XImage* image, int width, int height)
{
    Shot shot{width, height, {}};
    shot.pixels.reserve(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            shot.pixels.push_back(
                {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)});
        }
    XDestroyImage(image);
    return shot;
}

} // namespace

Shot XSession::CaptureArea(const Rect& r)
{
    XImage* image = XGetImage(FDisplay, DefaultRootWindow(FDisplay), r.x, r.y, static_cast<unsigned>(r.width),
                              static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("cannot read the screen");
    return ShotOf(image, r.width, r.height);
}

std::optional<Shot> XSession::CaptureWhileShown(Window window)
{
    if (!Mapped(FDisplay, window))
        return std::nullopt;
    const Rect r = ClientRect(window);
    XImage* image = XGetImage(FDisplay, DefaultRootWindow(FDisplay), r.x, r.y, static_cast<unsigned>(r.width),
                              static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
    // The X server answers in order: shown after the picture, it was shown
    // while the picture was taken.
    const bool shown = Mapped(FDisplay, window);
    // A failed read is expected when the window went away meanwhile; with the window still shown
    // it is a real error.
    if (!image) {
        if (!shown)
            return std::nullopt;
        throw std::runtime_error("cannot read the screen");
    }
    // Converted before shown is looked at, because ShotOf also frees the image, even when the
    // picture is then dropped.
    Shot shot = ShotOf(image, r.width, r.height);
    if (!shown)
        return std::nullopt;
    return shot;
}

// Call it while the window is shown, as X names no pixmap for one that is not viewable. The pixmap
// outlives the window, and its holder must hand it to LastContents, which frees it.
unsigned long XSession::KeepContents(Window window)
{
    int event = 0, error = 0;
    if (!XCompositeQueryExtension(FDisplay, &event, &error))
        throw std::runtime_error("the X server has no Composite extension");
    // Redirected automatically, the window still shows on the screen as
    // before; its contents are copied into the picture it is given.
    XCompositeRedirectWindow(FDisplay, window, CompositeRedirectAutomatic);
    const Pixmap kept = XCompositeNameWindowPixmap(FDisplay, window);
    XSync(FDisplay, False);
    return kept;
}

Shot XSession::LastContents(unsigned long kept)
{
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    Shot shot;
    // If either request fails, the shot stays as constructed. The pixmap is freed below in both
    // cases, so kept is good for one call only.
    if (XGetGeometry(FDisplay, kept, &root, &x, &y, &width, &height, &border, &depth))
        if (XImage* image = XGetImage(FDisplay, kept, 0, 0, width, height, AllPlanes, ZPixmap))
            shot = ShotOf(image, static_cast<int>(width), static_cast<int>(height));
    XFreePixmap(FDisplay, kept);
    XSync(FDisplay, False);
    return shot;
}

void XSession::AnswerWithSize(Window window, int width, int height)
{
    // Sent as the window manager sends its answers: on the root's
    // coordinates, to whoever watches the window's structure.
    const Rect now = ClientRect(window);
    XEvent event{};
    event.xconfigure.type = ConfigureNotify;
    event.xconfigure.event = window;
    event.xconfigure.window = window;
    event.xconfigure.x = now.x;
    event.xconfigure.y = now.y;
    event.xconfigure.width = width;
    event.xconfigure.height = height;
    // Only the message is sent: the window keeps its real size, and just the program is told of
    // another.
    XSendEvent(FDisplay, window, False, StructureNotifyMask, &event);
    Sync();
}

void XSession::MoveWindow(Window window, int x, int y)
{
    // As a pager asks it: a window manager may hold an application to
    // where it placed it, not a user.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(FDisplay, "_NET_MOVERESIZE_WINDOW", False);
    event.xclient.format = 32;
    // Bits 8 and 9 say that x and y are given; 10 and 11, for width and height, stay clear so the
    // size is left alone. The 2 at bit 12 names a pager as the source. With NorthWestGravity, 1,
    // the word is 1 + 768 + 8192 = 8961.
    constexpr long PositionGiven = (1 << 8) | (1 << 9), FromPager = 2L << 12;
    event.xclient.data.l[0] = NorthWestGravity | PositionGiven | FromPager;
    event.xclient.data.l[1] = x;
    event.xclient.data.l[2] = y;
    XSendEvent(FDisplay, DefaultRootWindow(FDisplay), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    Sync();
}

void XSession::Sync()
{
    // Returns once the server has handled every request so far. The programs that get the
    // resulting events may not have acted on them yet, so callers still have to wait for the
    // effect.
    XSync(FDisplay, False);
}

void XSession::MovePointer(int x, int y)
{
    XTestFakeMotionEvent(FDisplay, -1, x, y, CurrentTime);
    Sync();
}

void XSession::Press(int button)
{
    XTestFakeButtonEvent(FDisplay, static_cast<unsigned>(button), True, CurrentTime);
    Sync();
}

void XSession::Release(int button)
{
    XTestFakeButtonEvent(FDisplay, static_cast<unsigned>(button), False, CurrentTime);
    Sync();
}

void XSession::ClickAt(Window window, int x, int y)
{
    // x and y count from the window's client area, and its place is looked up at each click, so a
    // window that has moved is still hit.
    const Rect r = ClientRect(window);
    MovePointer(r.x + x, r.y + y);
    // A hand's pace: the pointer comes to rest before the press, and the
    // button is down a moment.
    std::this_thread::sleep_for(5ms);
    Press();
    std::this_thread::sleep_for(5ms);
    Release();
}

void XSession::DoubleClickAt(Window window, int x, int y)
{
    const Rect r = ClientRect(window);
    MovePointer(r.x + x, r.y + y);
    // A quick hand's pace, well within any double-click time.
    std::this_thread::sleep_for(5ms);
    // The second press follows the first by about 40 ms, with no pointer motion between them that
    // could break the pair.
    for (int i = 0; i < 2; ++i) {
        Press();
        std::this_thread::sleep_for(20ms);
        Release();
        std::this_thread::sleep_for(20ms);
    }
}

void XSession::Key(const std::string& keysym)
{
    // Only the key is looked up, not the modifiers its symbol needs: "A" and "a" press the same
    // key. Hold Shift with HoldKey around the call for the other one.
    const KeyCode code = XKeysymToKeycode(FDisplay, XStringToKeysym(keysym.c_str()));
    XTestFakeKeyEvent(FDisplay, code, True, CurrentTime);
    Sync();
    // A hand's pace: the key is down a moment.
    std::this_thread::sleep_for(10ms);
    XTestFakeKeyEvent(FDisplay, code, False, CurrentTime);
    Sync();
}

void XSession::HoldKey(const std::string& keysym, bool down)
{
    XTestFakeKeyEvent(FDisplay, XKeysymToKeycode(FDisplay, XStringToKeysym(keysym.c_str())), down ? True : False,
                      CurrentTime);
    Sync();
}

bool XSession::WindowManagerCaughtUp(std::chrono::milliseconds timeout)
{
    // A window of ours that is never shown, whose frame's extents the window
    // manager is asked for as a program asks before it maps a window.
    const Window probe = XCreateSimpleWindow(FDisplay, DefaultRootWindow(FDisplay), 0, 0, 1, 1, 0, 0, 0);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = probe;
    event.xclient.message_type = XInternAtom(FDisplay, "_NET_REQUEST_FRAME_EXTENTS", False);
    event.xclient.format = 32;
    XSendEvent(FDisplay, DefaultRootWindow(FDisplay), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    Sync();
    // The server passes events on in order, so an answer shows the window manager has got as far
    // as this request. The probe must be new each time, as an old one would still carry its
    // extents from before. With no window manager this ends at the timeout with false.
    const bool answered = WaitFor([&] { return FrameExtents(probe).size() == 4; }, timeout);
    XDestroyWindow(FDisplay, probe);
    Sync();
    return answered;
}

Window XSession::ActiveWindow()
{
    const Atom active = XInternAtom(FDisplay, "_NET_ACTIVE_WINDOW", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(FDisplay, DefaultRootWindow(FDisplay), active, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &after, &data)
            == Success
        && data) {
        if (count == 1)
            found = *reinterpret_cast<Window*>(data);
        XFree(data);
    }
    return found;
}

// Toolkits may give the focus to a child window, so this climbs from the focused window through
// its parents until it meets the one asked about. No focus, focus that follows the pointer, and
// reaching the root all mean false.
bool XSession::HasKeyboard(Window window)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(FDisplay, &focus, &revert);
    const Window root = DefaultRootWindow(FDisplay);
    while (focus != 0 && focus != PointerRoot && focus != root) {
        if (focus == window)
            return true;
        Window up = 0, top = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(FDisplay, focus, &top, &up, &children, &count))
            return false;
        if (children)
            XFree(children);
        focus = up;
    }
    return false;
}

XSession::Cursor XSession::CurrentCursor()
{
    Cursor cursor;
    XFixesCursorImage* image = XFixesGetCursorImage(FDisplay);
    if (!image)
        return cursor;
    cursor.name = image->name ? image->name : "";
    cursor.width = image->width;
    cursor.height = image->height;
    // Copied before the XFree below, which releases the name and the pixels along with the image.
    // Each pixel is an unsigned long holding 32 bits of ARGB.
    cursor.pixels.assign(image->pixels, image->pixels + static_cast<std::size_t>(image->width) * image->height);
    XFree(image);
    return cursor;
}

// Sends what a window manager sends when its close button is pressed. The program decides what to
// do, so the window may still be there when this returns.
void XSession::RequestClose(Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(FDisplay, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(FDisplay, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(FDisplay, window, False, NoEventMask, &event);
    Sync();
}

bool XSession::WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Checked before the clock, so a condition runs at least once even with a timeout of 0,
        // and once more after the last pause. A slow condition is not cut short and can overrun
        // the timeout.
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(10ms);
    }
}

} // namespace e2e
