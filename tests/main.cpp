// Runs the tests on the offscreen platform, with one application object.
#include <vcl/Testing.h>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    vcl::testing::TestPlatform platform(argc, argv);
    return RUN_ALL_TESTS();
}
