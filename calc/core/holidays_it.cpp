#include "holiday_rules.h"

namespace calc::detail {

std::span<const Region> RegionsIT()
{
    return {};
}

} // namespace calc::detail
