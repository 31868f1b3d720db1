#include "holiday_rules.h"

// The fiestas laborales de ámbito nacional of Spain (Real Decreto 2001/1983, art. 45) that every
// autonomous community keeps: the nine it may not replace, and Epiphany, which it may but none has.
// Holy Thursday and the Monday after a holiday on a Sunday are the communities' choice (Estatuto de
// los Trabajadores, art. 37.2), and some choose otherwise: 26 December 2022 was a working day in
// Galicia, the Basque Country, Valencia and Ceuta. Covered from 1984, the decree's first year.

namespace calc::detail {

namespace {

constexpr auto None = Observed::None;

// clang-format off
constexpr HolidayRule National[] = {
    {Fixed(1, 1),   1984, 2099, None, "New Year's Day", "Año Nuevo"},
    {Fixed(1, 6),   1984, 2099, None, "Epiphany", "Epifanía del Señor"},
    {Easter(-2),    1984, 2099, None, "Good Friday", "Viernes Santo"},
    {Fixed(5, 1),   1984, 2099, None, "Labour Day", "Fiesta del Trabajo"},
    {Fixed(8, 15),  1984, 2099, None, "Assumption of Mary", "Asunción de la Virgen"},
    {Fixed(10, 12), 1984, 2099, None, "National Day of Spain", "Fiesta Nacional de España"},
    {Fixed(11, 1),  1984, 2099, None, "All Saints' Day", "Todos los Santos"},
    {Fixed(12, 6),  1984, 2099, None, "Constitution Day", "Día de la Constitución Española"},
    {Fixed(12, 8),  1984, 2099, None, "Immaculate Conception", "Inmaculada Concepción"},
    {Fixed(12, 25), 1984, 2099, None, "Christmas Day", "Natividad del Señor"},
};
// clang-format on

constexpr Region Regions[] = {
    {"ES", "Spain", "España", "es", 1984, 2099, {}, National},
};

} // namespace

std::span<const Region> RegionsES()
{
    return Regions;
}

} // namespace calc::detail
