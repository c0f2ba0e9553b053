#include "WinMain.h"

#include <vcl/Entry.h>

int main(int argc, char** argv)
{
    return VclMain(argc, argv, WinMain);
}
