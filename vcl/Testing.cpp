// Helpers for tests, over the seam's test half: controls and forms turned
// into windows and points of their client areas.
#include "Testing.h"

#include "PlatformTesting.h"
#include "shared/Utf8.h"

#include <exception>

namespace vcl::testing {

namespace platform = vcl::platform;

// Turns controls into a window and a point of its client area, and passes both to the platform's
// testing functions, which deliver input and read back pixels, hints and pointer shapes. A
// TestPlatform has to exist first: its platform starts before the application object is made.
// Pictures from bitmaps, resources and windows go through one conversion, so they can be compared
// with each other. BoxAnswerer collects message boxes through a callback for as long as it lives.
TestPlatform::TestPlatform(int& argc, char** argv) : FPlatform(platform::testing::StartForTests(argc, argv))
{
    new TApplication();
}

TestPlatform::~TestPlatform()
{
    // Runs before FPlatform is destroyed, so the application object and the forms it owns still
    // have a platform while they go.
    delete Application;
}

void RestartApplication()
{
    delete Application;
    new TApplication();
}

namespace {

Picture ToPicture(const platform::Pixels& pixels)
{
    Picture picture{pixels.width, pixels.height, {}, {}};
    for (std::uint32_t p : pixels.argb) {
        picture.Pixels.push_back(ColorOf(p));
        picture.Alpha.push_back(static_cast<int>(p >> 24));
    }
    return picture;
}

// The window a control is shown in, and where a point of the control lies
// in its client area.
struct Spot {
    platform::Window& window;
    int x, y;
};

Spot SpotOf(const TControl* control, int x, int y)
{
    // A windowed control has its own client area, so the point stands. Any other control is drawn
    // in its parent's window and needs a parent: with Left 10 and Top 20, point (3, 4) becomes
    // (13, 24).
    if (const auto* windowed = dynamic_cast<const TWinControl*>(control))
        return {*windowed->Handle(), x, y};
    return {*control->Parent()->Handle(), control->Left() + x, control->Top() + y};
}

Spot MiddleOf(const TControl* control)
{
    return SpotOf(control, control->Width() / 2, control->Height() / 2);
}

} // namespace

Picture PictureOf(const TBitmap& bitmap)
{
    platform::Pixels pixels{bitmap.PixelWidth(), bitmap.PixelHeight(), {}};
    for (int y = 0; y < bitmap.PixelHeight(); ++y)
        pixels.argb.insert(pixels.argb.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + bitmap.PixelWidth());
    return ToPicture(pixels);
}

Picture LoadPicture(const String& resource)
{
    return ToPicture(platform::Current().ReadPicture(resource));
}

Picture Grab(const TControl* control)
{
    const Spot at = SpotOf(control, 0, 0);
    // A windowed control is grabbed at its client area's size, any other as its rectangle of the
    // parent's window.
    if (dynamic_cast<const TWinControl*>(control))
        return ToPicture(platform::testing::Grab(at.window, {0, 0, at.window.ClientWidth(), at.window.ClientHeight()}));
    return ToPicture(
        platform::testing::Grab(at.window, {at.x, at.y, at.x + control->Width(), at.y + control->Height()}));
}

void Press(const TControl* control, int x, int y)
{
    const Spot at = SpotOf(control, x, y);
    platform::testing::Press(at.window, at.x, at.y);
}

void Release(const TControl* control, int x, int y)
{
    const Spot at = SpotOf(control, x, y);
    platform::testing::Release(at.window, at.x, at.y);
}

void Click(const TControl* control)
{
    const int x = control->Width() / 2;
    const int y = control->Height() / 2;
    Press(control, x, y);
    Release(control, x, y);
}

void DoubleClick(const TControl* control)
{
    const Spot at = MiddleOf(control);
    platform::testing::DoubleClick(at.window, at.x, at.y);
}

void RequestClose(const TForm* form)
{
    platform::testing::RequestClose(*form->Handle());
}

bool HasCloseButton()
{
    return platform::testing::HasCloseButton();
}

bool KeepsIcons()
{
    return platform::testing::KeepsIcons();
}

void MoveToScreenOfRatio(const TForm* form, double ratio)
{
    platform::testing::MoveToScreenOfRatio(*form->Handle(), ratio);
}

String ToolTipOver(const TControl* control)
{
    const Spot at = MiddleOf(control);
    return platform::testing::HintShown(at.window, at.x, at.y);
}

String ToolTipComing(const TControl* control)
{
    // Only the window counts here: the point is dropped, and the pointer is not sent to the
    // control as in ToolTipOver.
    return platform::testing::HintComing(SpotOf(control, 0, 0).window);
}

TCursor CursorOver(const TControl* control)
{
    const Spot at = MiddleOf(control);
    return platform::testing::PointerShown(at.window, at.x, at.y) == platform::Pointer::Hand ? crHandPoint : crDefault;
}

// The callback holds this and fills Seen and Thrown. Those are declared before FWatch, so they are
// built before the watch and outlive it.
BoxAnswerer::BoxAnswerer()
    : FWatch(std::make_unique<platform::testing::BoxWatch>([this](const platform::testing::Box& box) {
          SeenBox seen;
          seen.Caption = box.caption;
          seen.Text = box.text;
          switch (box.icon) {
          case platform::BoxIcon::Stop: seen.Icon = MB_ICONSTOP; break;
          case platform::BoxIcon::Question: seen.Icon = MB_ICONQUESTION; break;
          case platform::BoxIcon::Information: seen.Icon = MB_ICONINFORMATION; break;
          case platform::BoxIcon::None: seen.Icon = 0; break;
          }
          seen.Modal = box.modal;
          seen.Buttons = box.buttons;
          // Recorded before WhileOpen runs, so that code finds the box already in Seen. It is
          // handed the local copy, which stays valid if a further box makes Seen grow.
          Seen.push_back(seen);
          try {
              if (WhileOpen)
                  WhileOpen(seen);
          } catch (const Exception& failure) {
              // Exception does not derive from std::exception, so it needs a handler of its own.
              Thrown.push_back(platform::Utf8(failure.Message));
          } catch (const std::exception& failure) {
              Thrown.emplace_back(failure.what());
          } catch (...) {
              Thrown.emplace_back(SomethingElse);
          }
      }))
{
}

BoxAnswerer::~BoxAnswerer() = default;

} // namespace vcl::testing
