#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// Appends "N unit", with an "s" unless N is 1.
void AppendCountText(std::string &out, std::int32_t N, std::string_view UnitName);

// "" for 0; otherwise "N unit" with an "s" unless N is 1, followed by ", ".
std::string CountText(std::int32_t N, std::string_view UnitName);

// The four counts joined, trailing ", " left on (as the checking dialog shows it).
std::string DiffPhrase(
    std::int32_t Years, std::int32_t Months, std::int32_t Weeks, std::int32_t Days);

// Cuts the trailing ", " of a non-empty phrase (as the Calculate command shows it).
std::string TrimPhrase(std::string phrase);

} // namespace calc
