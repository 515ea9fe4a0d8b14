#pragma once

#include <string_view>

namespace Velkor {

std::string_view ApplicationVersion();

} // namespace Velkor
