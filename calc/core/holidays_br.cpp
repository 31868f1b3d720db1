#include "holiday_rules.h"

namespace calc::detail {

std::span<const Region> RegionsBR()
{
    return {};
}

} // namespace calc::detail
