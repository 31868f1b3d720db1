#include "holiday_rules.h"

// The feriados nacionais of Brazil: lei 662/1949 with lei 1.266/1950 (Tiradentes, All Souls;
// together in lei 10.607/2002), Our Lady of Aparecida from 1980 (lei 6.802), Black Awareness Day
// from 2024 (lei 14.759/2023), and Good Friday, which lei 9.093/1995 leaves to the municipalities
// and every one of them keeps. Election days are holidays (Código Eleitoral, art. 380): until 1988
// they fell on 15 November, then on 3 October, and from 1998 on the first Sunday of October of the
// even years, with a second round on the last Sunday of October: kept every time, since whether
// one is held is known only after the first.

namespace calc::detail {

namespace {

using enum Weekday;
constexpr auto None = Observed::None;

// clang-format off
constexpr HolidayRule National[] = {
    {Fixed(1, 1),   1970, 2099, None, "New Year's Day", "Confraternização Universal"},
    {Easter(-2),    1970, 2099, None, "Good Friday", "Paixão de Cristo"},
    {Fixed(4, 21),  1970, 2099, None, "Tiradentes' Day", "Tiradentes"},
    {Fixed(5, 1),   1970, 2099, None, "Labour Day", "Dia do Trabalho"},
    {Fixed(9, 7),   1970, 2099, None, "Independence Day", "Independência do Brasil"},
    {Fixed(10, 12), 1980, 2099, None, "Our Lady of Aparecida", "Nossa Senhora Aparecida"},
    {Fixed(11, 2),  1970, 2099, None, "All Souls' Day", "Finados"},
    {Fixed(11, 15), 1970, 2099, None, "Republic Proclamation Day", "Proclamação da República"},
    {Fixed(11, 20), 2024, 2099, None, "Black Awareness Day", "Dia Nacional de Zumbi e da Consciência Negra"},
    {Fixed(12, 25), 1970, 2099, None, "Christmas Day", "Natal"},
    {Fixed(12, 17), 1989, 1989, None, "Election Day", "Dia de eleição"},
    {Fixed(10, 3),  1990, 1990, None, "Election Day", "Dia de eleição"},
    {Fixed(10, 3),  1992, 1992, None, "Election Day", "Dia de eleição"},
    {Fixed(10, 3),  1994, 1994, None, "Election Day", "Dia de eleição"},
    {Fixed(10, 3),  1996, 1996, None, "Election Day", "Dia de eleição"},
    {Nth(1, Sunday, 10), 1998, 2098, None, "Election Day", "Dia de eleição", 2},
    {Last(Sunday, 10),   1998, 2098, None, "Election Day (second round)", "Dia de eleição (segundo turno)", 2},
};
// clang-format on

constexpr Region Regions[] = {
    {"BR", "Brazil", "Brasil", "pt", 1970, 2099, {}, National},
};

} // namespace

std::span<const Region> RegionsBR()
{
    return Regions;
}

} // namespace calc::detail
