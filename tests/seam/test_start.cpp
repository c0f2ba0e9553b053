// The platform as a program starts it and reads its resources: without a
// display it says so in one line and gives none; the icons by name, with
// their alpha, where the platform keeps them, and none for a name that is
// not there; the program's name.
#include "Probe.h"

#include <algorithm>

namespace seam {
namespace {

using platform::Current;

TEST(Start, WithoutADisplayItSaysSoInOneLineAndGivesNoPlatform)
{
    char name[] = SEAM_TESTS_PROGRAM;
    char* argv[] = {name, nullptr};
    const auto started = platform::testing::StartWithoutDisplay(1, argv);
    if (!started)
        GTEST_SKIP() << "the platform always has a display";
    EXPECT_FALSE(started->platformGiven);
    const std::string& said = started->said;
    EXPECT_EQ(said.rfind(std::string(SEAM_TESTS_PROGRAM) + ": no display: ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.back(), '\n') << said;
}

TEST(Pictures, APictureIsReadByItsNameWithItsAlphaAndAMissingOneIsEmpty)
{
    const struct {
        const char16_t* name;
        bool there;
    } cases[] = {{u"FORM1ICON", platform::testing::KeepsIcons()},
                 {u"MAINICON", platform::testing::KeepsIcons()},
                 {u"NO_SUCH_PICTURE", false},
                 {u"", false}};
    for (const auto& c : cases) {
        const Text name = c.name;
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        const platform::Pixels picture = Current().ReadPicture(name);
        EXPECT_EQ(!picture.Empty(), c.there);
        if (c.there) {
            EXPECT_EQ(picture.argb.size(), static_cast<std::size_t>(picture.width * picture.height));
        }
    }
    // The icon is a ball of 30 x 30 on nothing, clear in its corners.
    if (!platform::testing::KeepsIcons())
        return;
    const platform::Pixels icon = Current().ReadPicture(u"MAINICON");
    ASSERT_FALSE(icon.Empty());
    EXPECT_EQ(icon.width, 30);
    EXPECT_EQ(icon.height, 30);
    EXPECT_EQ(icon.argb[0] >> 24, 0u) << "the icon's corner is not clear";
    EXPECT_EQ(icon.argb[static_cast<std::size_t>(icon.height / 2 * icon.width + icon.width / 2)] >> 24, 255u);
}

TEST(Program, ItsNameIsItsFilesWithoutFolderOrExtension)
{
    const Text name = Current().ProgramName();
    EXPECT_EQ(std::string(name.begin(), name.end()), SEAM_TESTS_PROGRAM);
}

} // namespace
} // namespace seam
