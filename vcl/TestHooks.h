// Seams for the tests: left empty by the program, set only by tests.
#pragma once

#include <functional>

namespace vcl::hooks {
// Replaces the blocking pause of Sleep when set.
extern std::function<void(unsigned milliseconds)> sleep;
// Replaces the generator's next value when set.
extern std::function<int()> random;
}
