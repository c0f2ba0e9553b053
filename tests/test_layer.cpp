// The platform layer under the game: ownership, forms and their events, the
// application's boxes, clicks, text conversions.

#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>
#include <vcl/TestHooks.h>
#include <vcl/Testing.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using vcl::testing::BoxAnswerer;

namespace {

// Counts its own destruction in an int that belongs to the test, so the count can still be read
// after the component is gone. That int has to outlive the component. One built with a null owner
// has to be deleted by the test itself.
struct Counted : TComponent {
    Counted(TComponent* owner, int& destroyed) : TComponent(owner), Destroyed(destroyed) {}
    ~Counted() override { ++Destroyed; }
    int& Destroyed;
};

// The same counter on a control, which has a parent as well as an owner and has to leave both when
// it goes.
struct CountedImage : TImage {
    CountedImage(TComponent* owner, int& destroyed) : TImage(owner), Destroyed(destroyed) {}
    ~CountedImage() override { ++Destroyed; }
    int& Destroyed;
};

// Shared by the form's handlers and the tests, in the order things happen. Destroying a form
// writes here too, so it is cleared after the forms are gone.
std::vector<std::string> Log;

// A form with one label, logging what happens to it.
class ProbeForm : public TForm {
public:
    explicit ProbeForm(TComponent* owner);
    ~ProbeForm() override { Log.push_back("destructor"); }
    void Created(TObject*);
    void Destroyed(TObject*);
    void Clicked(TObject*) { Log.push_back("click"); }

    // Static, because CreateForm builds the form itself and a test has no instance to set
    // beforehand. The first two have to be set before CreateForm. FailDestroy is read when the
    // form is destroyed.
    static inline bool FailConstruction = false;
    static inline bool FailCreate = false;
    static inline bool FailDestroy = false;
    ProbeForm* SeenInConstructor = nullptr;
};

// The reference most tests hand to CreateForm. The form's constructor reads it as well, to record
// what it held at that moment.
ProbeForm* Probe = nullptr;

// Laid out as a form's text, a component's place and size together; a
// formatter would give each property a line.
// clang-format off
const TFormDescription ProbeDescription{
    .Name = u"Probe",
    .Caption = u"Проба",
    .ClientWidth = 120,
    .ClientHeight = 60,
    .BorderStyle = bsSingle,
    .Color = clMoneyGreen,
    // A form's own font, as a form resource has one; with a default one GCC 12
    // warns, wrongly, that its name may be used uninitialized.
    .Font = TFont{.Name = u"DejaVu Sans"},
    .OnCreate = FormMethod(&ProbeForm::Created),
    .OnDestroy = FormMethod(&ProbeForm::Destroyed),
    .Components = {TLabelDescription{.Name = u"Label", .Left = 4, .Top = 4, .Caption = u"метка",
                                     .Font = TFont{.Name = u"DejaVu Sans", .Height = -13},
                                     .OnClick = FormMethod(&ProbeForm::Clicked)}},
};
// clang-format on

ProbeForm::ProbeForm(TComponent* owner) : TForm(owner, ProbeDescription)
{
    // Equals this form's own address only if CreateForm filled in the reference before running the
    // constructor. A form created through another variable records whatever Probe holds then.
    SeenInConstructor = Probe;
    // Throws before anything is logged. As the constructor does not finish, ~ProbeForm does not
    // run either, so a failed construction leaves neither "constructor" nor "destructor" in the
    // log.
    if (FailConstruction)
        throw Exception(u"cannot build");
    Log.push_back("constructor");
}

void ProbeForm::Created(TObject*)
{
    // Logged before the throw, so a failing OnCreate still leaves its entry.
    Log.push_back("create");
    if (FailCreate)
        throw Exception(u"create failed");
}

void ProbeForm::Destroyed(TObject*)
{
    // Puts the form's state at this moment into one entry, such as "destroy, hidden, label there":
    // whether it still shows, and whether its label can still be found.
    Log.push_back(std::string("destroy, ") + (Visible() ? "visible" : "hidden") + ", label "
                  + (FindComponent(u"Label") ? "there" : "gone"));
    if (FailDestroy)
        throw std::runtime_error("not one of ours");
}

class LayerTest : public ::testing::Test {
protected:
    // The restart comes first: it destroys the forms, whose OnDestroy reads FailDestroy and whose
    // destructors write to Log. Clearing Log earlier would carry those entries into the next test,
    // and Probe would point at a destroyed form until set to null.
    void TearDown() override
    {
        vcl::testing::RestartApplication();
        ProbeForm::FailConstruction = ProbeForm::FailCreate = ProbeForm::FailDestroy = false;
        Probe = nullptr;
        Log.clear();
    }
};

TEST_F(LayerTest, OwnerDestroysWhatItOwnsAndADeletedComponentLeavesItsOwner)
{
    int destroyed = 0;
    auto* owner = new Counted(nullptr, destroyed);
    auto* first = new Counted(owner, destroyed);
    auto* second = new Counted(owner, destroyed);
    // Owned by second, so it does not count among owner's own components: the next line expects 2,
    // not 3.
    new Counted(second, destroyed);
    ASSERT_EQ(owner->ComponentCount(), 2);

    delete first;
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->Components(0), second);

    delete owner; // second and its own component go with it, once each
    // One from first, then three more: owner, second and the component second owns.
    EXPECT_EQ(destroyed, 4);
}

TEST_F(LayerTest, AControlLeavesItsParentAndItsOwnerWhenDeleted)
{
    int destroyed = 0;
    Application->CreateForm(Probe);
    auto* keeper = new Counted(nullptr, destroyed);
    // The owner and the parent are different objects here, so leaving each of them is checked
    // separately.
    auto* image = new CountedImage(keeper, destroyed);
    image->SetParent(Probe);
    // Taken with the image already in place, hence one less after the delete. Comparing with this
    // count spares the test from knowing how many controls the form brings itself.
    const int controls = Probe->ControlCount();

    delete image;
    EXPECT_EQ(Probe->ControlCount(), controls - 1);
    EXPECT_EQ(keeper->ComponentCount(), 0);

    // A control destroyed with its parent leaves its owner too.
    auto* orphan = new CountedImage(keeper, destroyed);
    orphan->SetParent(Probe);
    // Destroys Probe and the orphan inside it. The keeper has no owner, so it survives and can be
    // asked whether the orphan is still on its list.
    vcl::testing::RestartApplication();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(keeper->ComponentCount(), 0);
    // Adds just the keeper itself, from 2 to 3. Had the orphan stayed on its list, this would
    // delete it a second time.
    delete keeper;
    EXPECT_EQ(destroyed, 3);
}

TEST_F(LayerTest, CreateFormNamesTheFormBeforeItsConstructorRunsAndMakesTheFirstOneMain)
{
    Application->CreateForm(Probe);
    EXPECT_EQ(Probe->SeenInConstructor, Probe);
    EXPECT_EQ(Application->MainForm(), Probe);
    // A separate variable, so that Probe still names the first form when the main form is compared
    // with it again.
    ProbeForm* second = nullptr;
    Application->CreateForm(second);
    EXPECT_EQ(Application->MainForm(), Probe);
}

TEST_F(LayerTest, AFailedConstructionResetsTheReferenceAndReachesTheCaller)
{
    ProbeForm::FailConstruction = true;
    // Starting from a value that is not null means the null expected below has to come from
    // CreateForm.
    Probe = reinterpret_cast<ProbeForm*>(&Log); // anything but null
    EXPECT_THROW(Application->CreateForm(Probe), Exception);
    EXPECT_EQ(Probe, nullptr);
    EXPECT_EQ(Application->ComponentCount(), 0);
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(LayerTest, OnCreateFollowsTheConstructorAndOnDestroyComesHiddenBeforeThePartsGo)
{
    Application->CreateForm(Probe);
    // Shown first, so that "hidden" in the log comes from the form being hidden on its way out and
    // not from its never having been visible.
    Probe->Show();
    vcl::testing::RestartApplication();
    EXPECT_EQ(Log, (std::vector<std::string>{"constructor", "create", "destroy, hidden, label there", "destructor"}));
}

TEST_F(LayerTest, ExceptionsFromOnCreateAndOnDestroyAreShownAndTheWorkGoesOn)
{
    BoxAnswerer boxes;
    ProbeForm::FailCreate = true;
    ProbeForm::FailDestroy = true;
    Application->CreateForm(Probe);
    // Unlike a failed construction, a failed OnCreate leaves a finished form: the reference stays
    // set and the form still becomes the main one.
    ASSERT_NE(Probe, nullptr);
    EXPECT_EQ(Application->MainForm(), Probe);
    vcl::testing::RestartApplication();
    ASSERT_EQ(boxes.Seen.size(), 2u);
    EXPECT_EQ(boxes.Seen[0].Text, u"create failed.");
    EXPECT_EQ(boxes.Seen[1].Text, u""); // not an Exception: shown with no text
    EXPECT_EQ(Log.back(), "destructor");
}

TEST_F(LayerTest, ACloseRequestOnlyAsksTheApplicationToEndAndNoClickGetsThroughAfterIt)
{
    if (!vcl::testing::HasCloseButton())
        GTEST_SKIP() << vcl::testing::NoCloseButton;
    Application->CreateForm(Probe);
    Probe->Show();
    auto* label = dynamic_cast<TLabel*>(Probe->FindComponent(u"Label"));
    vcl::testing::Click(label);
    // Shows that the label does answer clicks before the close request. Without this, the
    // unchanged count at the end would prove nothing.
    ASSERT_EQ(std::count(Log.begin(), Log.end(), "click"), 1);
    vcl::testing::RequestClose(Probe);
    EXPECT_TRUE(Application->Terminated());
    // The request sets Terminated and no more: the form is still visible and still belongs to the
    // application.
    EXPECT_TRUE(Probe->Visible());
    EXPECT_EQ(Application->ComponentCount(), 1);
    vcl::testing::Click(label);
    vcl::testing::DoubleClick(label);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "click"), 1) << "a click after the close request got through";
}

TEST_F(LayerTest, TheExceptionBoxEndsTheMessageWithAFullStopUnlessItEndsLow)
{
    struct Case {
        String message, shown;
    };
    // The full stop is added when the last character sorts after '.', so the 'm' of "Boom" gets
    // one. A last character equal to '.' or below it leaves the message alone, and an empty
    // message stays empty.
    const Case cases[] = {
        {u"", u""},
        {u"Boom", u"Boom."},
        {u"Boom.", u"Boom."},
        {u"Boom!", u"Boom!"}, // '!' sorts before '.'
        {u"Boom ", u"Boom "}, // so does a space
        {u"a-", u"a-"},       // and '-'
        {u"a/", u"a/."},      // '/' sorts after '.'
        {u"Ошибка", u"Ошибка."},
        {u"1\n2", u"1\n2."},
    };
    BoxAnswerer boxes;
    for (const Case& c : cases) {
        const Exception e(c.message);
        Application->ShowException(&e);
    }
    // An assertion that ends the test, since the loop below indexes Seen by case and would run
    // past its end if a box were missing.
    ASSERT_EQ(boxes.Seen.size(), std::size(cases));
    const std::string exe = KUBRO_TESTS_PROGRAM;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(boxes.Seen[i].Text, cases[i].shown) << "case " << i;
        // The caption is the program's name, widened one char at a time, which gives the right
        // text for an ASCII name.
        EXPECT_EQ(boxes.Seen[i].Caption, String(exe.begin(), exe.end()));
        EXPECT_EQ(boxes.Seen[i].Icon, MB_ICONSTOP);
        EXPECT_TRUE(boxes.Seen[i].Modal);
    }
}

TEST_F(LayerTest, AnExceptionFromAnEventHandlerIsShownAndTheProgramGoesOn)
{
    BoxAnswerer boxes;
    // RaiseEvent has to catch both exceptions itself, as either one escaping would fail the test.
    // The first carries a message to show, while the thrown int has none and gives an empty box.
    RaiseEvent([](TObject*) { throw EConvertError(u"bad number"); }, nullptr);
    RaiseEvent([](TObject*) { throw 42; }, nullptr);
    ASSERT_EQ(boxes.Seen.size(), 2u);
    EXPECT_EQ(boxes.Seen[0].Text, u"bad number.");
    EXPECT_EQ(boxes.Seen[1].Text, u"");
}

TEST_F(LayerTest, MessageBoxesShowTheirIconAndBlockEveryWindowWhileOpen)
{
    Application->CreateForm(Probe);
    Probe->Show();
    auto* label = dynamic_cast<TLabel*>(Probe->FindComponent(u"Label"));
    ASSERT_NE(label, nullptr);
    BoxAnswerer boxes;
    // Tries to click the label while each box is open. A click that got through would reach the
    // form's handler and be logged.
    boxes.WhileOpen = [&](const vcl::testing::SeenBox&) { vcl::testing::Click(label); };
    const struct {
        int flags, icon;
    } cases[] = {{MB_OK | MB_ICONINFORMATION, MB_ICONINFORMATION},
                 {MB_OK | MB_ICONQUESTION, MB_ICONQUESTION},
                 {MB_OK | MB_ICONSTOP, MB_ICONSTOP}};
    for (const auto& c : cases)
        EXPECT_EQ(Application->MessageBox(u"текст\nвторая строка", u"заголовок", c.flags), IDOK);
    EXPECT_EQ(boxes.Thrown, std::vector<std::string>{});
    ASSERT_EQ(boxes.Seen.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(boxes.Seen[i].Icon, cases[i].icon);
        EXPECT_EQ(boxes.Seen[i].Text, u"текст\nвторая строка");
        EXPECT_EQ(boxes.Seen[i].Caption, u"заголовок");
        EXPECT_EQ(boxes.Seen[i].Buttons, std::vector<String>{u"OK"});
    }
    EXPECT_TRUE(Log.end() == std::find(Log.begin(), Log.end(), "click")) << "a click got through a box";
    // With the boxes closed the same click works. A count of exactly 1 also shows that the three
    // blocked clicks were not held back and delivered late.
    vcl::testing::Click(label);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "click"), 1);
}

// An exception thrown by WhileOpen does not come out of MessageBox, which still returns IDOK. Its
// text ends up in Thrown as it was given, without the full stop the exception box would add.
TEST_F(LayerTest, WhatRunsInsideABoxAndThrowsIsKeptAndTheBoxClosesAsEver)
{
    const struct {
        const char* what;
        std::function<void()> inside;
        std::string kept;
    } cases[] = {
        {"the layer's", [] { throw EConvertError(u"не число"); }, "не число"},
        {"the standard library's", [] { throw std::out_of_range("out of range"); }, "out of range"},
        {"anything else", [] { throw 42; }, vcl::testing::SomethingElse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new one for each case, so Seen and Thrown start out empty and hold that case's box
        // alone.
        BoxAnswerer boxes;
        boxes.WhileOpen = [&](const vcl::testing::SeenBox&) { c.inside(); };
        EXPECT_EQ(Application->MessageBox(u"текст", u"заголовок", MB_OK), IDOK);
        EXPECT_EQ(boxes.Seen.size(), 1u);
        EXPECT_EQ(boxes.Thrown, std::vector<std::string>{c.kept});
    }
}

TEST_F(LayerTest, AClickIsAReleaseOverTheControlThatTookThePress)
{
    Application->CreateForm(Probe);
    Probe->Show();
    int clicksA = 0, clicksB = 0;
    auto* a = new TImage(Probe);
    auto* b = new TImage(Probe);
    // Image a covers columns 0 to 29 of the form and b columns 40 to 69, both in rows 20 to 49.
    // The handlers outlive the loop's pass, so they capture copies of its variables; references
    // would dangle.
    for (auto [image, clicks, left] : {std::tuple{a, &clicksA, 0}, std::tuple{b, &clicksB, 40}}) {
        image->SetParent(Probe);
        image->SetBounds(left, 20, 30, 30);
        image->OnClick = [clicks = clicks, image = image](TObject* sender) {
            EXPECT_EQ(sender, image);
            ++*clicks;
        };
    }
    using namespace vcl::testing;
    Click(a);
    EXPECT_EQ(clicksA, 1);
    Press(a, 5, 5);
    // Positions count from the control that took the press: 45 in a is 5 in b, which starts at 40.
    // Likewise -35 in b is 5 in a.
    Release(a, 45, 5); // over b
    Press(b, 5, 5);
    Release(b, -35, 5); // over a
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
    DoubleClick(b); // the second press is a double-click and gives none
    EXPECT_EQ(clicksB, 1);
    // The last pixel inside a 30 by 30 control, which still counts as over it.
    Press(a, 29, 29);
    Release(a, 29, 29);
    EXPECT_EQ(clicksA, 2);
}

TEST_F(LayerTest, ALabelShowsItsHintOnlyWhenAskedTo)
{
    Application->CreateForm(Probe);
    Probe->Show();
    auto* label = dynamic_cast<TLabel*>(Probe->FindComponent(u"Label"));
    label->SetHint(u"О программе . . .");
    EXPECT_EQ(vcl::testing::ToolTipOver(label), u"");
    label->SetShowHint(true);
    EXPECT_EQ(vcl::testing::ToolTipOver(label), u"О программе . . .");
}

TEST_F(LayerTest, NoHintShowsWhileAMessageBoxIsOpen)
{
    Application->CreateForm(Probe);
    Probe->Show();
    auto* label = dynamic_cast<TLabel*>(Probe->FindComponent(u"Label"));
    label->SetHint(u"О программе . . .");
    label->SetShowHint(true);
    label->OnClick = [](TObject*) { Application->MessageBox(u"текст", u"заголовок", MB_OK); };
    BoxAnswerer boxes;
    // Not empty to begin with, so the empty hint expected below has to come from the callback
    // having run.
    String hint = u"not asked";
    boxes.WhileOpen = [&](const vcl::testing::SeenBox&) { hint = vcl::testing::ToolTipComing(label); };
    // The pointer arrives and clicks before the hint is due: the hint asked
    // for stays away while the box is open.
    vcl::testing::CursorOver(label);
    vcl::testing::Click(label);
    ASSERT_EQ(boxes.Seen.size(), 1u);
    EXPECT_EQ(boxes.Thrown, std::vector<std::string>{});
    EXPECT_EQ(hint, u"");
    // And it shows as ever once the box has gone.
    EXPECT_EQ(vcl::testing::ToolTipOver(label), u"О программе . . .");
}

TEST_F(LayerTest, TheCursorIsTheHandOnlyOverAControlThatAsksForIt)
{
    Application->CreateForm(Probe);
    Probe->Show();
    auto* label = dynamic_cast<TLabel*>(Probe->FindComponent(u"Label"));
    auto* image = new TImage(Probe);
    image->SetParent(Probe);
    image->SetBounds(60, 30, 30, 30);
    EXPECT_EQ(vcl::testing::CursorOver(label), crDefault);
    label->SetCursor(crHandPoint);
    // The pointer goes from image to label and back, so the cursor is seen both changing on
    // arrival and returning to the default on leaving.
    EXPECT_EQ(vcl::testing::CursorOver(image), crDefault);
    EXPECT_EQ(vcl::testing::CursorOver(label), crHandPoint);
    EXPECT_EQ(vcl::testing::CursorOver(image), crDefault);
}

TEST_F(LayerTest, AnAutoSizedLabelTakesItsTextsSizeOnceShownAndOnEveryChangeAfter)
{
    Application->CreateForm(Probe);
    auto* label = dynamic_cast<TLabel*>(Probe->FindComponent(u"Label"));
    Probe->Show();
    const int shortWidth = label->Width();
    EXPECT_GT(shortWidth, 0);
    EXPECT_GT(label->Height(), 10);
    label->SetCaption(u"метка подлиннее");
    EXPECT_GT(label->Width(), shortWidth);
    // With automatic sizing off, the width set by hand has to hold: a new caption leaves it at 20.
    label->SetAutoSize(false);
    label->SetBounds(4, 4, 20, 10);
    label->SetCaption(u"x");
    EXPECT_EQ(label->Width(), 20);
}

TEST_F(LayerTest, ACanvasRectangleCoversItsCornersUpToButNotIncludingTheSecond)
{
    TBitmap bitmap;
    bitmap.SetSize(8, 6);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Brush.Color = clBlack;
    // Fills the whole bitmap. The pen has not been set yet, so the black border expected in the
    // picture also relies on the pen being black by default.
    canvas->Rectangle(0, 0, 8, 6);
    canvas->Pen.Color = clRed;
    canvas->Brush.Style = bsClear;
    // The clear brush leaves the black inside alone. The outline runs along columns 1 and 6 and
    // rows 1 and 4, as 7 and 5 are not included.
    canvas->Rectangle(1, 1, 7, 5);
    const auto picture = vcl::testing::PictureOf(bitmap);
    // The picture row by row, as it looks; a formatter would run the rows together.
    // clang-format off
    const char* expected[] = {
        "........",
        ".rrrrrr.",
        ".r....r.",
        ".r....r.",
        ".rrrrrr.",
        "........",
    };
    // clang-format on
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(picture.At(x, y), expected[y][x] == 'r' ? clRed : clBlack) << x << "," << y;
}

TEST(TextConversions, IntToStrAndStrToIntRoundTripAndRejectWhatIsNoNumber)
{
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, and the
    // minus sign would apply only after the literal is read.
    for (int value : {0, 7, 10, 123, -5, 2147483647, -2147483647 - 1})
        EXPECT_EQ(StrToInt(IntToStr(value)), value);
    EXPECT_EQ(IntToStr(1234), u"1234");
    // The two long numbers lie one past either end of int's range. The last string is a digit of
    // another script, which is refused too.
    for (const String bad : {u"", u"-", u"12a", u"1 2", u"2147483648", u"-2147483649", u"٣"})
        EXPECT_THROW(StrToInt(bad), EConvertError) << std::string(bad.begin(), bad.end());
}

TEST(Generator, ASeedGivesOneSequenceOfNonNegativeValuesBelowTwoToThe31)
{
    RandSeed(1234);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) {
        first.push_back(RandNext());
        // The lower bound is all that needs checking: a 32-bit int cannot hold two to the 31 or
        // more.
        ASSERT_GE(first.back(), 0);
    }
    // The same seed again has to start the sequence over, even after a thousand values have been
    // drawn.
    RandSeed(1234);
    for (int value : first)
        EXPECT_EQ(RandNext(), value);
    EXPECT_GT(CalendarSeconds(), 1700000000);
}

} // namespace
