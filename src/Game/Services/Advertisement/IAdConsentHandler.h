#pragma once

namespace Velkor {

class IAdConsentHandler {
public:
    virtual ~IAdConsentHandler() = default;

    /// The player is in a region whose law lets them revise their consent.
    virtual bool IsOnGDPR() const = 0;
    virtual void ShowConsentSettings() = 0;
};

} // namespace Velkor
