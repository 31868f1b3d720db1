#include "phrases.h"

namespace calc {

void AppendCountText(std::string &out, std::int32_t N, std::string_view UnitName)
{
    // Whole, in one append, when the name is short as every unit's is.
    char text[48];
    if (UnitName.size() + 13 <= sizeof text) {
        out.append(text, WriteCountText(text, N, UnitName));
        return;
    }
    out.append(text, std::to_chars(text, text + sizeof text, N).ptr);
    out += ' ';
    out += UnitName;
    if (N != 1)
        out += 's';
}

} // namespace calc
