// The backend's calls into the page's script, as Emscripten's inline
// JavaScript; the waits hand the thread to the browser through Asyncify.
#include "WebPage.h"

#include <emscripten.h>

#include <cmath>

// Since Emscripten 3.1.35 UTF8ToString, which the backend's JavaScript calls
// (here and in its test helpers, in every program that links this file), is
// a library function, linked in only when asked for; before, it was always
// there and EM_JS_DEPS did not exist. Goes once the oldest Emscripten the
// page is built with has EM_JS_DEPS (Debian 12's, 3.1.6, has not).
#ifdef EM_JS_DEPS
EM_JS_DEPS(vcl_web_page, "$UTF8ToString");
#endif

namespace vcl::web::page {
namespace {

// How long the program keeps the thread before it hands it back of its own
// accord, in milliseconds: on a phone four times slower than this machine a
// slice, with the step that ends it, still stays well within a frame or two.
constexpr double Slice = 4;
// When the program last got the thread back.
double sliceBegan = 0;

void SliceBegins()
{
    sliceBegan = emscripten_get_now();
}

// The script inside is JavaScript, laid out as the page's own; a formatter
// of C++ would misread it.
// clang-format off
EM_JS(int, vcl_take, (int* out), {
    var event = Vcl.queue.shift();
    if (!event)
        return -1;
    HEAP32[out >> 2] = event.window | 0;
    HEAP32[(out >> 2) + 1] = event.x | 0;
    HEAP32[(out >> 2) + 2] = event.y | 0;
    return event.kind;
});

EM_JS(void, vcl_start, (int wake, int press, int release, int doubleClick, int move, int ratio), {
    Vcl.Kind = {Wake: wake, Press: press, Release: release, DoubleClick: doubleClick, Move: move, Ratio: ratio};
    Vcl.start();
});

EM_ASYNC_JS(void, vcl_wait, (), { await Vcl.next(); });

EM_ASYNC_JS(void, vcl_give_way, (), { await Vcl.giveWay(); });

EM_JS(void, vcl_wake, (), { Vcl.push({kind: Vcl.Kind.Wake, window: 0, x: 0, y: 0}); });

EM_JS(void, vcl_drop_input, (), { Vcl.dropInput(); });

EM_JS(double, vcl_ratio, (), { return Vcl.ratio; });

EM_JS(double, vcl_follow_ratio, (), { return Vcl.followRatio(); });

EM_JS(void, vcl_open, (int window, int width, int height, int deviceWidth, int deviceHeight, const char* background), {
    Vcl.openCanvas(window, width, height, deviceWidth, deviceHeight, UTF8ToString(background));
});

EM_JS(void, vcl_size, (int window, int width, int height), { Vcl.sizeCanvas(window, width, height); });

EM_JS(void, vcl_close, (int window), {
    var canvas = Vcl.canvases.get(window);
    if (canvas)
        canvas.vclClose();
});

EM_JS(void, vcl_show, (int window, int shown, const char* title), {
    Vcl.showCanvas(window, shown);
    if (shown)
        document.title = UTF8ToString(title);
});

EM_JS(void, vcl_hand, (int window, int hand), {
    Vcl.canvases.get(window).style.cursor = hand ? 'pointer' : 'auto';
});

EM_JS(void, vcl_hint, (int window, const char* hint), {
    var canvas = Vcl.canvases.get(window);
    var text = UTF8ToString(hint);
    if (text)
        canvas.title = text;
    else
        canvas.removeAttribute('title');
});

EM_JS(void, vcl_begin_paint, (int window, int left, int top, int right, int bottom, const char* background), {
    var context = Vcl.beginPaint(window, left, top, right, bottom);
    context.save();
    context.fillStyle = UTF8ToString(background);
    context.fillRect(left, top, right - left, bottom - top);
    context.beginPath();
    context.rect(left, top, right - left, bottom - top);
    context.clip();
});

EM_JS(void, vcl_clip, (int window, int left, int top, int right, int bottom), {
    var context = Vcl.context(window);
    context.restore();
    context.save();
    context.beginPath();
    context.rect(left, top, right - left, bottom - top);
    context.clip();
});

EM_JS(void, vcl_end_paint, (int window), { Vcl.endPaint(window); });

EM_JS(void, vcl_put, (int window, int x, int y, int width, int height, const unsigned* rgb, int clipLeft,
                      int clipTop, int clipRight, int clipBottom), {
    var left = Math.max(x, clipLeft), top = Math.max(y, clipTop);
    var right = Math.min(x + width, clipRight), bottom = Math.min(y + height, clipBottom);
    if (right <= left || bottom <= top)
        return;
    var image = Vcl.imageOfSize(width, height);
    var to = new Uint32Array(image.data.buffer);
    var from = HEAPU32.subarray(rgb >> 2, (rgb >> 2) + width * height);
    // 0xFFRRGGBB to the bytes R, G, B, A of a little-endian word.
    for (var i = 0; i < from.length; ++i) {
        var p = from[i];
        to[i] = 0xFF000000 | (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
    }
    Vcl.context(window).putImageData(image, x, y, left - x, top - y, right - left, bottom - top);
});

EM_JS(void, vcl_text, (int window, const char* text, const char* family, int height, int bold, const char* colour,
                       int left, int top, int right, int bottom, const char* alignment), {
    var shown = UTF8ToString(text), face = UTF8ToString(family);
    var metrics = Vcl.measure(shown, face, height, bold);
    var context = Vcl.context(window);
    context.save();
    context.setTransform(Vcl.ratio, 0, 0, Vcl.ratio, 0, 0);
    context.beginPath();
    context.rect(left, top, right - left, bottom - top);
    context.clip();
    context.font = Vcl.font(face, metrics.size, bold);
    context.fillStyle = UTF8ToString(colour);
    context.textBaseline = 'alphabetic';
    var align = UTF8ToString(alignment);
    context.textAlign = align;
    var x = align === 'left' ? left : align === 'right' ? right : (left + right) / 2;
    context.fillText(shown, x, top + metrics.ascent);
    context.restore();
});

EM_JS(void, vcl_measure, (const char* text, const char* family, int height, int bold, int* out), {
    var metrics = Vcl.measure(UTF8ToString(text), UTF8ToString(family), height, bold);
    HEAP32[out >> 2] = Math.ceil(metrics.width);
    HEAP32[(out >> 2) + 1] = Math.ceil(metrics.height);
});

EM_ASYNC_JS(void, vcl_box, (const char* text, const char* caption, const char* icon), {
    await Vcl.showBox(UTF8ToString(text), UTF8ToString(caption), UTF8ToString(icon));
});
// clang-format on

} // namespace

Event Take()
{
    int out[3] = {};
    const int kind = vcl_take(out);
    return {static_cast<EventKind>(kind), out[0], out[1], out[2]};
}

void Start()
{
    SliceBegins();
    vcl_start(static_cast<int>(EventKind::Wake), static_cast<int>(EventKind::Press),
              static_cast<int>(EventKind::Release), static_cast<int>(EventKind::DoubleClick),
              static_cast<int>(EventKind::Move), static_cast<int>(EventKind::Ratio));
}

void WaitForEvent()
{
    vcl_wait();
    SliceBegins();
}

void GiveWayIfLong()
{
    if (emscripten_get_now() - sliceBegan < Slice)
        return;
    vcl_give_way();
    SliceBegins();
}

void Wake()
{
    vcl_wake();
}

void DropInput()
{
    vcl_drop_input();
}

void Pause(unsigned milliseconds)
{
    // A browser's timer may call back a little before its time as the page's
    // clock reads it (Firefox rounds that clock to the millisecond, with
    // jitter), and a pause lasts at least its time: the rest is waited for.
    const double ends = emscripten_get_now() + milliseconds;
    for (double left = milliseconds; left > 0; left = ends - emscripten_get_now())
        emscripten_sleep(static_cast<unsigned>(std::ceil(left)));
    SliceBegins();
}

double DevicePixelRatio()
{
    return vcl_ratio();
}

double FollowRatio()
{
    return vcl_follow_ratio();
}

void OpenCanvas(int window, int width, int height, int deviceWidth, int deviceHeight, const std::string& background)
{
    vcl_open(window, width, height, deviceWidth, deviceHeight, background.c_str());
}

void SizeCanvas(int window, int width, int height)
{
    vcl_size(window, width, height);
}

void CloseCanvas(int window)
{
    vcl_close(window);
}

void ShowCanvas(int window, bool shown, const std::string& title)
{
    vcl_show(window, shown, title.c_str());
}

void SetHand(int window, bool hand)
{
    vcl_hand(window, hand);
}

void SetHint(int window, const std::string& hint)
{
    vcl_hint(window, hint.c_str());
}

void BeginPaint(int window, int left, int top, int right, int bottom, const std::string& background)
{
    vcl_begin_paint(window, left, top, right, bottom, background.c_str());
}

void ClipTo(int window, int left, int top, int right, int bottom)
{
    vcl_clip(window, left, top, right, bottom);
}

void EndPaint(int window)
{
    vcl_end_paint(window);
}

void PutPixels(int window, int x, int y, int width, int height, const unsigned* rgb, int clipLeft, int clipTop,
               int clipRight, int clipBottom)
{
    vcl_put(window, x, y, width, height, rgb, clipLeft, clipTop, clipRight, clipBottom);
}

void FillText(int window, const std::string& text, const std::string& family, int height, bool bold,
              const std::string& colour, int left, int top, int right, int bottom, const std::string& align)
{
    vcl_text(window, text.c_str(), family.c_str(), height, bold, colour.c_str(), left, top, right, bottom,
             align.c_str());
}

Extent Measure(const std::string& text, const std::string& family, int height, bool bold)
{
    int out[2] = {};
    vcl_measure(text.c_str(), family.c_str(), height, bold, out);
    return {out[0], out[1]};
}

void ShowBox(const std::string& text, const std::string& caption, const std::string& icon)
{
    vcl_box(text.c_str(), caption.c_str(), icon.c_str());
    SliceBegins();
}

} // namespace vcl::web::page
