// The tests' seams, empty unless a test sets them.
#include "TestHooks.h"

namespace vcl::hooks {
std::function<void(unsigned)> sleep;
std::function<int()> random;
}
