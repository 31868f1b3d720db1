#include "phrases.h"

#include <charconv>

namespace calc {

void AppendCountText(std::string &out, std::int32_t N, std::string_view UnitName)
{
    char digits[16];
    auto const end = std::to_chars(digits, digits + sizeof digits, N).ptr;
    out.append(digits, end);
    out += ' ';
    out += UnitName;
    if (N != 1)
        out += 's';
}

} // namespace calc
