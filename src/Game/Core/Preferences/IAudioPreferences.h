#pragma once

#include "Engine/Core/Reactive.h"

namespace Velkor {

/// The player's sound switches. A toggle sets the value given and saves it at once.
class IAudioPreferences {
public:
    virtual ~IAudioPreferences() = default;

    virtual const Reactive<bool>& SfxEnabled() const = 0;
    virtual const Reactive<bool>& TrapSfxEnabled() const = 0;
    virtual const Reactive<bool>& MusicEnabled() const = 0;
    virtual void ToggleSfx(bool value) = 0;
    virtual void ToggleTrapSfx(bool value) = 0;
    virtual void ToggleMusic(bool value) = 0;
};

} // namespace Velkor
