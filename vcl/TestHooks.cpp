#include "TestHooks.h"

namespace vcl::hooks {
std::function<void(unsigned)> sleep;
std::function<int()> random;
}
