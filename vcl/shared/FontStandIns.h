// Families the forms ask for that free systems rarely have, and the family
// that stands in for each where the system lacks it. Comic Sans MS is not
// free to ship; Andika, a friendly open face made for people learning to
// read, has the Cyrillic letters.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace vcl {

inline constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 2> FontStandIns{{
    {u"Comic Sans MS", u"Andika"},
    {u"MS Sans Serif", u"DejaVu Sans"},
}};

} // namespace vcl
