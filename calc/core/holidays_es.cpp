#include "holiday_rules.h"

namespace calc::detail {

std::span<const Region> RegionsES()
{
    return {};
}

} // namespace calc::detail
