#pragma once

#include "Engine/Inject/Inject.h"
#include "Platform/AppAnalytics.h"

namespace Velkor {

/// Straight to the service, which must be up. `AnalyticsServiceManager` is for callers that cannot know that.
class AnalyticsUserPropertyHandler {
public:
    void SetUserId(std::string_view id) { _service.SetUserId(id); }
    void SetUserProperty(std::string_view name, std::string_view value) { _service.SetUserProperty(name, value); }

private:
    IAppAnalytics& _service = Inject();
};

} // namespace Velkor
