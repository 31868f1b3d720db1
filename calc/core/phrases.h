#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// Appends "N unit", with an "s" unless N is 1.
void AppendCountText(std::string &out, std::int32_t N, std::string_view UnitName);

// The same text written at `at`, which has room for 13 characters more than the name; returns its
// end. For callers that build a whole line before storing it.
inline char *WriteCountText(char *at, std::int32_t N, std::string_view UnitName)
{
    at = std::to_chars(at, at + 11, N).ptr;
    *at++ = ' ';
    at = std::copy(UnitName.begin(), UnitName.end(), at);
    if (N != 1)
        *at++ = 's';
    return at;
}

} // namespace calc
