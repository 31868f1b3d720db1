#include "holiday_rules.h"

namespace calc::detail {

std::span<const Region> RegionsJP()
{
    return {};
}

} // namespace calc::detail
