#pragma once

#include <optional>
#include <string>

namespace Velkor {

enum class ProgressionStatus { Start, Complete, Fail };

struct BusinessEvent {
    std::string currency;
    /// In the currency's minor unit.
    int amount = 0;
    std::string itemType;
    std::string itemId;
    std::string cartType;
};

/// The service that follows players through the stages, and what they pay on the way.
class IProgressionAnalytics {
public:
    virtual ~IProgressionAnalytics() = default;

    virtual void Start() = 0;
    /// From now on it takes the revenue of each impression straight from the ad service.
    virtual void SubscribeToAdImpressions() = 0;
    /// There are dimensions 1 and 2.
    virtual void SetCustomDimension(int number, const std::optional<std::string>& value) = 0;

    virtual void SendDesignEvent(std::string_view id) = 0;
    /// `second` may be empty.
    virtual void SendProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second) = 0;
    virtual void SendBusinessEvent(const BusinessEvent& event) = 0;
};

} // namespace Velkor
