// The program's own start: the platform and the application object around WinMain.
#include "WinMain.h"

#include <vcl/Entry.h>

int main(int argc, char** argv)
{
    return VclMain(argc, argv, WinMain);
}
