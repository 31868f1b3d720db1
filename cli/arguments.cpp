#include "arguments.h"

#include "calendar.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace cli {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence at the start of `text` when it is a character a terminal
// shows as itself; 0 for a byte to escape: C0 and C1 controls, DEL, invalid or overlong forms,
// surrogates, and the invisible marks that reorder or break lines.
std::size_t PrintableLength(std::string_view text)
{
    auto const at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    auto const lead = at(0);
    if (lead < 0x80)
        return lead >= 0x20 && lead < 0x7F ? 1 : 0;
    std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2
        : lead >= 0xE0 && lead <= 0xEF                ? 3
        : lead >= 0xF0 && lead <= 0xF4                ? 4
                                                      : 0;
    if (length == 0 || text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!IsContinuation(at(i)))
            return 0;
    std::uint32_t code = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i)
        code = code << 6 | (at(i) & 0x3F);
    constexpr std::uint32_t least[] = {0, 0, 0xA0, 0x800, 0x10000};
    bool const hidden = (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E)
        || (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || hidden)
        return 0;
    return length;
}

void AppendEscaped(std::string &out, unsigned char c)
{
    switch (c) {
    case '\t':
        out += "\\t";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    default:
        constexpr char hex[] = "0123456789abcdef";
        out += "\\x";
        out += hex[c >> 4];
        out += hex[c & 15];
    }
}

// Appends at most `limit` characters of `text` (an escaped byte is one), escaped; "..." when cut.
// With `quotes`, a quote and a backslash are escaped too, so the quoted text reads unambiguously.
void AppendShown(std::string &out, std::string_view text, std::size_t limit, bool quotes)
{
    std::size_t shown = 0;
    while (!text.empty()) {
        if (shown == limit) {
            out += "...";
            return;
        }
        auto const length = PrintableLength(text);
        if (length == 0) {
            AppendEscaped(out, static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
        } else {
            if (quotes && (text.front() == '\'' || text.front() == '\\'))
                out += '\\';
            out.append(text.substr(0, length));
            text.remove_prefix(length);
        }
        ++shown;
    }
}

} // namespace

std::optional<std::int64_t> ParseIsoDate(std::string_view text)
{
    if (auto const date = ReadIsoDate(text))
        return date->Day;
    return std::nullopt;
}

double CheckedDay(std::string_view text)
{
    return static_cast<double>(*ParseIsoDate(text));
}

std::optional<std::int64_t> ParseDecimal(std::string_view text, std::int64_t lo, std::int64_t hi)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit))
        return std::nullopt;
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    // 19 digits or more are out of any range a count can have; stop before overflowing.
    if (text.size() > 18)
        return std::nullopt;
    std::int64_t value = 0;
    for (char const c : text)
        value = value * 10 + (c - '0');
    if (negative)
        value = -value;
    if (value < lo || value > hi)
        return std::nullopt;
    return value;
}

std::string NumberExpected(std::int64_t lo, std::int64_t hi)
{
    return "expected a whole number in " + std::to_string(lo) + ".." + std::to_string(hi);
}

std::string Quoted(std::string_view text)
{
    std::string out = "'";
    AppendShown(out, text, QuotedLength, true);
    out += '\'';
    return out;
}

std::string CleanMessage(std::string message, const std::vector<std::string> &arguments)
{
    // The value of --name=value is quoted alone. Longest first, so that an argument inside a
    // longer one is not cut up before it.
    std::vector<std::string_view> sorted(arguments.begin(), arguments.end());
    for (std::string_view const argument : arguments)
        if (auto const equals = argument.find('=');
            argument.starts_with("--") && equals != argument.npos)
            sorted.push_back(argument.substr(equals + 1));
    std::sort(sorted.begin(), sorted.end(),
        [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    for (auto const argument : sorted) {
        std::string shown;
        AppendShown(shown, argument, QuotedLength, false);
        if (argument.empty() || shown == argument)
            continue;
        for (auto at = message.find(argument); at != std::string::npos;
             at = message.find(argument, at + shown.size()))
            message.replace(at, argument.size(), shown);
    }
    std::string clean;
    AppendShown(clean, message, std::string::npos, false);
    return clean;
}

} // namespace cli
