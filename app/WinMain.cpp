#include "WinMain.h"

#include "../Unit1.h"

int WinMain()
{
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& exception) {
        Application->ShowException(&exception);
    } catch (...) {
        const Exception unnamed(u"");
        Application->ShowException(&unnamed);
    }
    return 0;
}
