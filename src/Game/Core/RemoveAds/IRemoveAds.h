#pragma once

namespace Velkor {

/// Whether interstitials, the banner and audio ads are switched off. Rewarded ads never are.
class IRemoveAds {
public:
    virtual ~IRemoveAds() = default;

    /// Bought, or part of the VIP membership, or of the premium pass while its season is open.
    virtual bool IsActive() const = 0;
    virtual void ActivateRemoveAds() = 0;
};

} // namespace Velkor
