#include "holiday_rules.h"

namespace calc::detail {

std::span<const Region> RegionsPL()
{
    return {};
}

} // namespace calc::detail
