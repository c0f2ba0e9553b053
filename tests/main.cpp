// Runs the tests on the platform started for tests, with one application object.
#include <vcl/Testing.h>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    int failed = 0;
    {
        vcl::testing::TestPlatform platform(argc, argv);
        failed = RUN_ALL_TESTS();
    }
#ifdef __EMSCRIPTEN__
    // In a page, main has returned to the browser at its first wait: only the
    // exit gets the result to the page.
    std::exit(failed);
#endif
    return failed;
}
