#include "calendar.h"

#include <ctime>

namespace calc {

namespace {

std::optional<TDateTime> fixedToday;

} // namespace

void detail::ThrowDateEncodeError()
{
    throw DateEncodeError();
}

TDateTime MakeDate(std::int32_t year, std::int32_t month, std::int32_t day)
{
    if (!IsDate(year, month, day))
        detail::ThrowDateEncodeError();
    return static_cast<TDateTime>(DaysFromCivil(year, month, day));
}

TDateTime CurrentDate()
{
    if (fixedToday)
        return std::trunc(*fixedToday);
    std::time_t const now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void SetFixedToday(std::optional<TDateTime> today)
{
    fixedToday = today;
}

std::string IsoDateText(std::int64_t day)
{
    char text[10];
    return std::string(text, WriteIsoDate(text, day));
}

} // namespace calc
