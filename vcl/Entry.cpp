// The program's start and end around its own entry point.
#include "Entry.h"

#include "Forms.h"
#include "Platform.h"

int VclMain(int argc, char** argv, int (*winMain)())
{
    const auto platform = vcl::platform::Start(argc, argv);
    if (!platform)
        return 1;
    int result = 0;
    {
        TApplication application;
        result = winMain();
    }
    return result;
}
