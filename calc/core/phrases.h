#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace calc {

// v in decimal at `at`, which has room for its digits; returns their end. By the number of
// digits, two at a time from a table: a count's length repeats from one to the next, so the
// branches are foreseen.
inline char *WriteDecimal(char *at, std::uint32_t v)
{
    static constexpr char pairs[]
        = "00010203040506070809101112131415161718192021222324252627282930313233"
          "34353637383940414243444546474849505152535455565758596061626364656667"
          "6869707172737475767778798081828384858687888990919293949596979899";
    auto const lead = [&at](std::uint32_t n) { // 0..99, without a leading zero
        if (n < 10) {
            *at++ = static_cast<char>('0' + n);
        } else {
            std::memcpy(at, pairs + 2 * n, 2);
            at += 2;
        }
    };
    auto const two = [&at](std::uint32_t n) { // 0..99, as two digits
        std::memcpy(at, pairs + 2 * n, 2);
        at += 2;
    };
    if (v < 100) {
        lead(v);
    } else if (v < 10000) {
        lead(v / 100);
        two(v % 100);
    } else if (v < 1000000) {
        lead(v / 10000);
        two(v / 100 % 100);
        two(v % 100);
    } else if (v < 100000000) {
        lead(v / 1000000);
        two(v / 10000 % 100);
        two(v / 100 % 100);
        two(v % 100);
    } else {
        lead(v / 100000000);
        two(v / 1000000 % 100);
        two(v / 10000 % 100);
        two(v / 100 % 100);
        two(v % 100);
    }
    return at;
}

// The room CountText takes beyond the unit name: a sign and ten digits, a blank, "s" and ", ".
inline constexpr std::size_t CountTextRoom = 15;

// One count of a difference phrase: nothing for 0; otherwise N and the unit name as "%d %s", an
// "s" unless N is 1, then ", ". Written at `at`, which has room for the name and CountTextRoom
// characters more; returns the end, so that a whole phrase is written before it is stored.
inline char *CountText(char *at, std::int32_t N, std::string_view UnitName)
{
    if (N == 0)
        return at;
    if (N < 0)
        *at++ = '-';
    at = WriteDecimal(
        at, N < 0 ? 0u - static_cast<std::uint32_t>(N) : static_cast<std::uint32_t>(N));
    *at++ = ' ';
    at = std::copy(UnitName.begin(), UnitName.end(), at);
    if (N != 1)
        *at++ = 's';
    *at++ = ',';
    *at++ = ' ';
    return at;
}

} // namespace calc
