/*
 * Holds the live values of the player's preferences behind three narrow interfaces, while the
 * saved copy stays with the data processor. Readers get const reactive references, so a change has
 * to come through a setter, which also saves it. The four switches share one path; edge smoothing
 * has its own because it must reach the renderer as well.
 */
#pragma once

#include "Engine/Inject/Inject.h"
#include "Game/Core/Preferences/IAudioPreferences.h"
#include "Game/Core/Preferences/IGraphicsPreferences.h"
#include "Game/Core/Preferences/IVibrationPreferences.h"

namespace Velkor {

class PreferencesDataProcessor;

/// The switches of the settings popups. They read false until it is initialised.
class GamePreferences : public Service,
                        public IAudioPreferences,
                        public IVibrationPreferences,
                        public IGraphicsPreferences {
public:
    void Initialize() override;

    const Reactive<bool>& SfxEnabled() const override { return _sfxEnabled; }
    const Reactive<bool>& TrapSfxEnabled() const override { return _trapSfxEnabled; }
    const Reactive<bool>& MusicEnabled() const override { return _musicEnabled; }
    const Reactive<bool>& VibrationEnabled() const override { return _vibrationEnabled; }

    void ToggleSfx(bool value) override { SetAndSave(_sfxEnabled, value); }
    void ToggleTrapSfx(bool value) override { SetAndSave(_trapSfxEnabled, value); }
    void ToggleMusic(bool value) override { SetAndSave(_musicEnabled, value); }
    void ToggleVibration(bool value) override { SetAndSave(_vibrationEnabled, value); }

    const Reactive<Multisampling>& EdgeSmoothing() const override { return _edgeSmoothing; }
    void SetEdgeSmoothing(Multisampling value) override;

private:
    // `preference` must be one of the four switches below. The members are what is saved, not the
    // argument, so any other reactive would be set but not stored.
    void SetAndSave(Reactive<bool>& preference, bool value);

    PreferencesDataProcessor& _preferencesDataProcessor = Inject();
    Reactive<bool> _sfxEnabled;
    Reactive<bool> _trapSfxEnabled;
    Reactive<bool> _musicEnabled;
    Reactive<bool> _vibrationEnabled;
    Reactive<Multisampling> _edgeSmoothing;
};

struct PreferencesInstaller {
    static void Install(Container& container);
};

} // namespace Velkor
