#pragma once

#include "Engine/Core/LargeNumber.h"
#include <string>

namespace Velkor {

// The three differ on purpose: each label has the one that suits its width.

namespace LargeNumberExtensions {

/// "999", "12,345", "1.50m", "2b". Fractions are dropped.
std::string ToFormattedNumberString(LargeNumber value);

} // namespace LargeNumberExtensions

namespace IntegerExtensions {

/// "999", "1.2k", "12.35m", "2b".
std::string ToFormattedNumberString(int value);
/// "999", "5,000", "999,999,999", "1.00b".
std::string ToFormattedNumberString2(int value);

} // namespace IntegerExtensions

} // namespace Velkor
