#pragma once

#include "workdays_texts.h"

#include <QCoreApplication>
#include <QString>
#include <string>

class QCheckBox;
class QComboBox;

// The count of working days in the language of the installed translations, with its plural
// forms; the designed English where there is none. Reads the translations when made.
class TranslatedWorkdays final : public calc::WorkdaysWording
{
    Q_DECLARE_TR_FUNCTIONS(TranslatedWorkdays)

public:
    TranslatedWorkdays();

    void AppendCount(std::string &out, std::int64_t n) const override;
    std::string_view SubstituteMark() const override { return substitute; }

private:
    std::string substitute;
};

// The language of the windows' translations ("de", "pt"), in which a region's holidays are named
// when it is the region's: ISO 639-1, "en" without a translation.
std::string WindowLanguage();

// The seven boxes of a weekend, Monday first: captions from the locale's short weekday names,
// spoken by the full names, checked where the mask has the day.
void ShowWeekend(QCheckBox *const (&boxes)[7], calc::WeekendMask weekend);
calc::WeekendMask WeekendOf(QCheckBox *const (&boxes)[7]);

// "None", then every region by its name in `language` when that is the region's, otherwise in
// English, with its code; the current one is `start` (null for none).
void FillRegions(QComboBox *box, const std::string &language, const calc::Region *start);
const calc::Region *RegionOf(const QComboBox *box);
