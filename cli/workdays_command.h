#pragma once

// The working-days commands: workdays FROM TO, shift DATE --workdays N, their streams, regions,
// and the audit of both laws over every pair of a range.

#include "results.h"
#include "stream.h"

#include "long_date_writer.h"
#include "workdays.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

// "sat,sun", "fri", "none": a comma list of mon..sun, or none; nullopt for anything else.
std::optional<calc::WeekendMask> ParseWeekend(std::string_view text);
inline constexpr const char *WeekendExpected
    = "expected a comma list of mon, tue, wed, thu, fri, sat, sun, or none";

// The region of a code in any case, nullopt for none; "" gives none.
struct HolidaysChoice
{
    const calc::Region *Region = nullptr;
    bool Known = true;
};
HolidaysChoice FindHolidays(std::string_view code);
std::string RegionsExpected();

struct WorkdaysOptions
{
    calc::WeekendMask Weekend;
    const calc::Region *Region; // none: no holidays
    std::string Language; // of the holidays' names
    Format Output;
};

// Single calls; write to `out` and report errors on standard error. Return the exit status.
int RunWorkdays(
    std::int64_t from, std::int64_t to, const WorkdaysOptions &options, std::string &out);
int RunShiftWorkdays(std::int64_t date, std::int64_t n, bool subtract,
    const WorkdaysOptions &options, std::string &out);
int RunRegions(Format format, std::string_view language, std::string &out);

// Stream lines "FROM TO" and "DATE"; `days` (and `texts`) must outlive the formatters.
std::unique_ptr<LineFormatter> WorkdaysLines(
    const calc::WorkingDays &days, const WorkdaysOptions &options);
std::unique_ptr<LineFormatter> ShiftWorkdaysLines(const calc::WorkingDays &days,
    const WorkdaysOptions &options, std::int64_t n, bool subtract,
    const calc::LongDateWriter &texts);

// Both laws on every ordered pair of first..last: Add(a, Count(a, b)) == b for a working day b,
// and Count(a, Add(a, n)) == n for n = Count(a, b).
struct WorkdaysAuditResult
{
    std::uint64_t Pairs = 0;
    std::uint64_t AddFailures = 0, CountFailures = 0;
};
WorkdaysAuditResult AuditWorkdays(
    const calc::WorkingDays &days, std::int64_t first, std::int64_t last, unsigned threads);

} // namespace cli
