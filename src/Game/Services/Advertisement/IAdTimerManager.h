#pragma once

namespace Velkor {

/// Keeps unasked-for ads away from a player who is busy with a popup or with aiming.
class IAdTimerManager {
public:
    virtual ~IAdTimerManager() = default;

    /// Leaves at least five seconds before the next interstitial.
    virtual void SoftDelayTimer() = 0;
    /// False pauses the interstitial countdown and the audio icon's timer; true resumes them.
    virtual void ToggleTimer(bool value) = 0;
};

} // namespace Velkor
