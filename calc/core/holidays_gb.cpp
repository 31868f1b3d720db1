#include "holiday_rules.h"

namespace calc::detail {

std::span<const Region> RegionsGB()
{
    return {};
}

} // namespace calc::detail
