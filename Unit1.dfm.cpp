// The main window's description: its look, its header labels, the picture
// list of the board and the handlers of its events.
#include "Unit1.h"

#include "resources/Pictures.h"

namespace {
TFont HeaderFont(TColor color)
{
    return TFont{.Name = u"Comic Sans MS", .Height = -13, .Bold = true, .Color = color};
}

// The empty tile and the five balls, in the order of the ball codes.
std::vector<std::uint32_t> BoardPicture(int index, int width, int height, int line)
{
    return drawing::DrawPicture(static_cast<drawing::Picture>(index), width, height, line).argb;
}
} // namespace

// Laid out as the form's text, a component's place and size together; a
// formatter would give each property a line.
// clang-format off
const TFormDescription Form1Description{
    .Name = u"Form1",
    .Caption = u"Кубро",
    .ClientWidth = 300,
    .ClientHeight = 320,
    .BorderStyle = bsSingle,
    .BorderIcons = biSystemMenu | biMinimize,
    .Position = poDesktopCenter,
    .Left = 195,
    .Top = 162,
    .Color = clMoneyGreen,
    .Font = TFont{.Name = u"MS Sans Serif", .Height = -11, .Bold = false, .Color = clBlack},
    .Icon = u"FORM1ICON",
    .OnCreate = FormMethod(&TForm1::FormCreate),
    .OnDestroy = FormMethod(&TForm1::FormDestroy),
    .Components = {
        TLabelDescription{
            .Name = u"Label1", .Left = 8, .Top = 0, .Width = 37, .Height = 19,
            .Caption = u"Очки:", .Font = HeaderFont(clNavy)},
        TLabelDescription{
            .Name = u"Point", .Left = 48, .Top = 0, .Width = 33, .Height = 16,
            .Caption = u"0000", .AutoSize = false, .Alignment = taCenter,
            .Font = HeaderFont(clMaroon)},
        TLabelDescription{
            .Name = u"About", .Left = 288, .Top = 0, .Width = 7, .Height = 19,
            .Caption = u"?", .Font = HeaderFont(clNavy), .Cursor = crHandPoint,
            .Hint = u"О программе . . .", .ShowHint = true,
            .OnClick = FormMethod(&TForm1::AboutClick)},
        TImageListDescription{
            .Name = u"ImageList1", .Width = 30, .Height = 30, .Count = drawing::PictureCount,
            .Draw = BoardPicture},
    },
};
// clang-format on
