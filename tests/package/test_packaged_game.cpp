// The program as the Debian package holds it, unpacked (or installed by apt,
// with KUBRO_PACKAGE_INSTALLED set), started on an X server of the test's
// own: its window opens at its size with the first deal, and it ends with
// status 0 on a close request.
#include "GameWindow.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

using PackagedGameTest = GameWindowTest;

TEST_F(PackagedGameTest, OpensItsWindowWithTheFirstDealAndExitsZeroWhenClosed)
{
    const Rect client = X.ClientRect(Win);
    EXPECT_EQ(client.width, 300);
    EXPECT_EQ(client.height, 320);
    CloseAndExpectExitZero();
}

} // namespace
} // namespace e2e
