#pragma once

#include "presenter.h"

#include <QCoreApplication>
#include <string>

// The words around the numbers of the result texts, in the language of the installed
// translations, with that language's plural forms; any count, negative ones included, reads with
// its number. A count its file lacks reads as the designed English, never as the source text's
// "(s)". Reads the translations when made.
class TranslatedWording final : public calc::Wording
{
    Q_DECLARE_TR_FUNCTIONS(TranslatedWording)

public:
    TranslatedWording();

    char *Count(char *at, std::int32_t n, calc::Unit unit) const override;
    std::string_view Separator() const override { return separator; }
    std::string_view SameDate() const override { return sameDate; }
    std::string_view YmdRecalcOrder() const override { return ymdRecalcOrder; }
    std::string_view DmyRecalcOrder() const override { return dmyRecalcOrder; }

private:
    std::string separator, sameDate, ymdRecalcOrder, dmyRecalcOrder;
    bool english;
};
