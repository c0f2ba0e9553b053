// The program's entry: creates the main window and runs the message loop.
#include "WinMain.h"

#include "../Unit1.h"

int WinMain()
{
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
    return 0;
}
