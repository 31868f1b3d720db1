#include "holiday_rules.h"

// The giorni festivi of Italy (legge 260/1949). Legge 54/1977 (March 1977) took the day off from
// Epiphany, St Joseph, Ascension, Corpus Domini and Sts Peter and Paul, and moved 2 June and
// 4 November to Sundays; Epiphany came back in 1986 (DPR 792/1985), 2 June in 2001 (legge
// 336/2000), St Francis in 2026. 17 March 2011 was the 150th anniversary of unification.

namespace calc::detail {

namespace {

constexpr auto None = Observed::None;

// clang-format off
constexpr HolidayRule National[] = {
    {Fixed(1, 1),   1970, 2099, None, "New Year's Day", "Capodanno"},
    {Fixed(1, 6),   1970, 1977, None, "Epiphany", "Epifania"},
    {Fixed(1, 6),   1986, 2099, None, "Epiphany", "Epifania"},
    {Fixed(3, 17),  2011, 2011, None, "150th Anniversary of the Unification of Italy", "150° anniversario dell'Unità d'Italia"},
    {Fixed(3, 19),  1970, 1976, None, "Saint Joseph's Day", "San Giuseppe"},
    {Easter(0),     1970, 2099, None, "Easter Sunday", "Pasqua"},
    {Easter(1),     1970, 2099, None, "Easter Monday", "Lunedì dell'Angelo"},
    {Fixed(4, 25),  1970, 2099, None, "Liberation Day", "Festa della Liberazione"},
    {Fixed(5, 1),   1970, 2099, None, "Labour Day", "Festa del Lavoro"},
    {Easter(39),    1970, 1976, None, "Ascension Day", "Ascensione"},
    {Fixed(6, 2),   1970, 1976, None, "Republic Day", "Festa della Repubblica"},
    {Fixed(6, 2),   2001, 2099, None, "Republic Day", "Festa della Repubblica"},
    {Easter(60),    1970, 1976, None, "Corpus Christi", "Corpus Domini"},
    {Fixed(6, 29),  1970, 1976, None, "Saints Peter and Paul", "Santi Pietro e Paolo"},
    {Fixed(8, 15),  1970, 2099, None, "Assumption of Mary", "Assunzione di Maria"},
    {Fixed(10, 4),  2026, 2099, None, "Saint Francis of Assisi", "San Francesco d'Assisi"},
    {Fixed(11, 1),  1970, 2099, None, "All Saints' Day", "Ognissanti"},
    {Fixed(11, 4),  1970, 1976, None, "National Unity Day", "Giorno dell'Unità Nazionale"},
    {Fixed(12, 8),  1970, 2099, None, "Immaculate Conception", "Immacolata Concezione"},
    {Fixed(12, 25), 1970, 2099, None, "Christmas Day", "Natale"},
    {Fixed(12, 26), 1970, 2099, None, "Saint Stephen's Day", "Santo Stefano"},
};
// clang-format on

constexpr Region Regions[] = {
    {"IT", "Italy", "Italia", "it", 1970, 2099, {}, National},
};

} // namespace

std::span<const Region> RegionsIT()
{
    return Regions;
}

} // namespace calc::detail
