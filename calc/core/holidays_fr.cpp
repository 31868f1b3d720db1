#include "holiday_rules.h"

namespace calc::detail {

std::span<const Region> RegionsFR()
{
    return {};
}

} // namespace calc::detail
