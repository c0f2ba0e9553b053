// A main window whose construction fails, so that the tests see what the
// program's entry does with an error that escapes it: an Exception of ours,
// or anything else.
#include "Unit1.h"

#include <stdexcept>

TForm1* Form1 = nullptr;

namespace {
const TFormDescription Plain{.Name = u"Form1", .Caption = u"Кубро", .ClientWidth = 300, .ClientHeight = 320};
}

TForm1::TForm1(TComponent* Owner) : TForm(Owner, Plain)
{
#ifdef THROWS_EXCEPTION
    throw Exception(u"Нет картинок");
#else
    throw std::runtime_error("not one of ours");
#endif
}

TForm1::~TForm1() = default;
