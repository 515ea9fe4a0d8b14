#pragma once

namespace Velkor {

enum class HapticImpact { Light, Medium, Heavy };

/// The device's vibration motor.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    /// The faint tick of a choice being made.
    virtual void Selection() = 0;
    virtual void Impact(HapticImpact strength) = 0;
    /// The device's plain buzz.
    virtual void Vibrate() = 0;
};

} // namespace Velkor
