#include "selftest.h"

#include "date_texts.h"

namespace calc {

std::string ReportLine(std::int64_t number, const PairCheck &pair)
{
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on one long chain of operator+.
    std::string line = "#";
    line += std::to_string(number);
    line += ": ";
    line += ShortDateText(pair.Date1);
    line += " to ";
    line += ShortDateText(pair.Date2);
    line += ", Diff(";
    line += std::to_string(pair.Years);
    line += "Y, ";
    line += std::to_string(pair.Months);
    line += "M, ";
    line += std::to_string(pair.Weeks);
    line += "W, ";
    line += std::to_string(pair.Days);
    line += "D), Recalc YMD Date: ";
    line += ShortDateText(pair.RecalcYMD);
    line += "  Recalc error: ";
    line += std::to_string(pair.Error);
    return line;
}

} // namespace calc
