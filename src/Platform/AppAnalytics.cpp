/*
 * Formats whichever type a parameter holds through one generic visitor.
 */
#include "Platform/AppAnalytics.h"

namespace Velkor {

std::string AnalyticsParameter::ValueText() const {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

} // namespace Velkor
