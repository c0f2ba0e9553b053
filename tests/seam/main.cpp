// Runs the seam's own tests on the platform started for tests.
#include <vcl/PlatformTesting.h>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    int failed = 0;
    {
        const auto platform = vcl::platform::testing::StartForTests(argc, argv);
        failed = RUN_ALL_TESTS();
    }
    // In a page the program has left main at its first wait, and only the
    // exit hands its result on; elsewhere this is the same as returning.
    std::exit(failed);
}
