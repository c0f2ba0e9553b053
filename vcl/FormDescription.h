// A form's description: the window's properties, its components with their
// settings, and which of the form's methods handle which events. Kept as
// data beside the form's code and read by TForm's constructor.
#pragma once

#include "Controls.h"
#include "Graphics.h"
#include "ImgList.h"
#include "StdCtrls.h"

#include <variant>
#include <vector>

class TForm;

// A handler method of a form class, bound to the form when it is built.
using TFormMethod = void (TForm::*)(TObject* Sender);

template <class TDerivedForm>
TFormMethod FormMethod(void (TDerivedForm::*method)(TObject*))
{
    return static_cast<TFormMethod>(method);
}

enum TBorderStyle { bsSizeable, bsSingle };
enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
enum TPosition { poDesigned, poDesktopCenter };

struct TLabelDescription {
    String Name;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    String Caption;
    bool AutoSize = true;
    TAlignment Alignment = taLeftJustify;
    TFont Font;
    TCursor Cursor = crDefault;
    String Hint;
    bool ShowHint = false;
    TFormMethod OnClick = nullptr;
};

struct TImageListDescription {
    String Name;
    int Width = 16, Height = 16;
    // The pictures: Count of them, drawn by Draw at the size they are shown
    // at.
    int Count = 0;
    TPictureDrawing Draw = nullptr;
};

using TComponentDescription = std::variant<TLabelDescription, TImageListDescription>;

struct TFormDescription {
    String Name;
    String Caption;
    int ClientWidth = 0, ClientHeight = 0;
    TBorderStyle BorderStyle = bsSizeable;
    int BorderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition Position = poDesigned;
    int Left = 0, Top = 0;
    TColor Color = clWhite;
    // The window's own font, as the form resource gives it; nothing draws
    // with it, as every label has a font of its own.
    TFont Font;
    // The name of the window's icon in the program's resources.
    String Icon;
    TFormMethod OnCreate = nullptr;
    TFormMethod OnDestroy = nullptr;
    std::vector<TComponentDescription> Components;
};

// Makes the components the description lists, owned by the form; the labels
// also sit on it.
void BuildComponents(TForm& form, const TFormDescription& description);
