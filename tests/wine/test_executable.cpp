// The built game as Windows reads it: its version record in Russian, its
// icon, its manifest and its pictures.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Each UTF-16 unit becomes one wchar_t, which is right because wchar_t is 16 bits wide on Windows.
std::wstring Wide(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

// kubro.exe, found from this program's own folder.
std::wstring GamePath()
{
    wchar_t self[MAX_PATH]{};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self);
    // The + 1 keeps the last separator, so the relative path can be appended as it is: C:\t\a.exe
    // becomes C:\t\.
    path.resize(path.find_last_of(L"\\/") + 1);
    // Slashes are turned into backslashes, and each char is widened by itself, so the macro's path
    // has to be ASCII.
    for (const char c : std::string_view(KUBRO_EXE_FROM_TESTS))
        path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    return path;
}

TEST(GameExecutable, ItsVersionRecordReadsBackWithTheRussianText)
{
    const std::wstring path = GamePath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version record";
    // VerQueryValueW hands back pointers into this buffer, so it must outlive fixed, translation
    // and each value below.
    std::vector<BYTE> record(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, record.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // MAKELONG takes the low word first, hence minor before major: version 2.5 gives 0x00020005.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(KUBRO_VERSION_MINOR, KUBRO_VERSION_MAJOR));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(KUBRO_VERSION_TWEAK, KUBRO_VERSION_PATCH));
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);

    WORD* translation = nullptr;
    ASSERT_TRUE(
        VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    // For the translation table the length counts bytes; one language and code page pair is two
    // WORDs, 4 bytes.
    ASSERT_GE(length, 4u);
    EXPECT_EQ(translation[0], 0x419); // Russian
    EXPECT_EQ(translation[1], 1200);  // Unicode

    // The empty u"" before KUBRO_VERSION joins with the macro's narrow literal and makes the whole
    // of it UTF-16.
    const struct {
        const wchar_t* name;
        std::u16string_view value;
    } strings[] = {
        {L"ProductName", u"Кубро"},          {L"CompanyName", u"Разработчики Кубро"}, {L"Comments", u"Супер игруха"},
        {L"FileVersion", u"" KUBRO_VERSION}, {L"ProductVersion", u"" KUBRO_VERSION},
    };
    for (const auto& string : strings) {
        // The block's name is the pair checked above in hexadecimal: 0x0419, then 1200 as 04B0. If
        // the record's language or code page changes, this key must change with it.
        const std::wstring key = std::wstring(L"\\StringFileInfo\\041904B0\\") + string.name;
        wchar_t* value = nullptr;
        ASSERT_TRUE(VerQueryValueW(record.data(), key.c_str(), reinterpret_cast<void**>(&value), &length))
            << "no " << std::string(string.name, string.name + wcslen(string.name));
        EXPECT_EQ(std::wstring(value), Wide(string.value));
    }
}

// Opens the game's file afresh for each test and gives the tests its resources by name and type.
class GameResources : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loaded as data, the game's code is not run and its imports are not resolved; only its
        // resources can be used.
        Module = LoadLibraryExW(GamePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(Module, nullptr);
    }
    void TearDown() override { FreeLibrary(Module); }

    // The view points into the loaded module and copies nothing, so it must not be used after
    // TearDown. A resource that is not found gives an empty view.
    std::string_view Bytes(const wchar_t* name, const wchar_t* type) const
    {
        const HRSRC found = FindResourceW(Module, name, type);
        if (!found)
            return {};
        const HGLOBAL loaded = LoadResource(Module, found);
        return {static_cast<const char*>(LockResource(loaded)), SizeofResource(Module, found)};
    }

    // The names of the resources of the type, in the order the file holds them.
    std::vector<std::wstring> Names(const wchar_t* type) const
    {
        std::vector<std::wstring> names;
        // The callback captures nothing, as a plain function pointer requires, so the vector
        // travels through the LONG_PTR parameter. With no resource of the type it is never called
        // and the list stays empty.
        EnumResourceNamesW(
            Module, type,
            [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) -> BOOL {
                auto& names = *reinterpret_cast<std::vector<std::wstring>*>(found);
                // A name may be a number packed into the pointer, which must not be read as text;
                // number 1 is listed as #1.
                names.push_back(IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<UINT_PTR>(name)) : name);
                // TRUE asks for the next name; FALSE would end the listing early.
                return TRUE;
            },
            reinterpret_cast<LONG_PTR>(&names));
        return names;
    }

    HMODULE Module = nullptr;
};

TEST_F(GameResources, TheApplicationIconIsMAINICONAtTheSizesWindowsAsksFor)
{
    ASSERT_FALSE(Bytes(L"MAINICON", RT_GROUP_ICON).empty());
    for (const int side : {16, 32, 48}) {
        // Without LR_SHARED the icon belongs to the test, which destroys it at the end of each
        // round.
        const auto icon = static_cast<HICON>(LoadImageW(Module, L"MAINICON", IMAGE_ICON, side, side, 0));
        ASSERT_NE(icon, nullptr) << side;
        ICONINFO parts{};
        // GetIconInfo makes new bitmaps for the colour and the mask; they are deleted separately
        // from the icon.
        ASSERT_TRUE(GetIconInfo(icon, &parts));
        BITMAP colour{};
        GetObjectW(parts.hbmColor, sizeof(colour), &colour);
        EXPECT_EQ(colour.bmWidth, side);
        EXPECT_EQ(colour.bmBitsPixel, 32) << "an icon with alpha";
        DeleteObject(parts.hbmColor);
        DeleteObject(parts.hbmMask);
        DestroyIcon(icon);
    }
}

// The whole list is compared, so a second group fails the test even if it comes after MAINICON.
TEST_F(GameResources, MAINICONIsTheOnlyIconGroupSoTheFileShowsIt)
{
    // The shell shows a file's first icon group.
    EXPECT_EQ(Names(RT_GROUP_ICON), std::vector<std::wstring>{L"MAINICON"});
}

TEST_F(GameResources, TheManifestAsksForCommonControlsSixTheUsersRightsAndEachMonitorsDensity)
{
    // Number 1 is the one under which Windows looks for a program's own manifest.
    const std::string_view manifest = Bytes(MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_FALSE(manifest.empty());
    // The manifest is searched as plain text, so the order of attributes and the spaces between
    // them must match too.
    EXPECT_NE(manifest.find("name=\"Kubro\" version=\"" KUBRO_VERSION "\""), std::string_view::npos);
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string_view::npos);
    // Systems that know PerMonitorV2 take it, and others fall back to PerMonitor; the true/pm
    // below is the older setting, for systems that do not read this list.
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor<"), std::string_view::npos);
    EXPECT_NE(manifest.find(">true/pm<"), std::string_view::npos);
    EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\""), std::string_view::npos);
}

// The board's pictures are drawn by the program where it shows them; it
// carries only the pictures of its two icons, as bitmaps.
TEST_F(GameResources, ThePicturesItCarriesAreTheIconsBitmapsUnderTheNamesTheGameAsksFor)
{
    const std::vector<std::wstring> names = Names(RT_RCDATA);
    // Order counts in this comparison, and an additional RT_RCDATA resource of whatever name fails
    // it.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"FORM1ICON", L"MAINICON"}));
    // BM opens a bitmap file's header, which raw data keeps while an RT_BITMAP resource goes
    // without it. On an empty view substr(0, 2) gives an empty one, so missing data fails the
    // comparison and does not throw.
    for (const std::wstring& name : names)
        EXPECT_EQ(Bytes(name.c_str(), RT_RCDATA).substr(0, 2), "BM") << std::string(name.begin(), name.end());
}

} // namespace
