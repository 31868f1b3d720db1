#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// Appends "N unit", with an "s" unless N is 1.
void AppendCountText(std::string &out, std::int32_t N, std::string_view UnitName);

} // namespace calc
