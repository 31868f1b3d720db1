#include "holiday_rules.h"

namespace calc::detail {

std::span<const Region> RegionsDE()
{
    return {};
}

} // namespace calc::detail
