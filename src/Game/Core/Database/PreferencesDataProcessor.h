/*
 * Stores the sound, music, vibration and edge smoothing settings, with setters for the four
 * switches.
 */
#pragma once

#include "Engine/Render/Renderer.h"
#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

struct PreferencesData {
    static constexpr const char* FileName = "Preferences.json";

    bool sfxEnabled = true;
    bool trapSfxEnabled = true;
    bool musicEnabled = true;
    bool vibrationEnabled = true;
    // The migration names only the four switches, so this stays `Auto` for migrated players.
    Multisampling edgeSmoothing = Multisampling::Auto;
    FIELDS(sfxEnabled, trapSfxEnabled, musicEnabled, vibrationEnabled, edgeSmoothing)
};

class PreferencesDataProcessor : public DataProcessor<PreferencesData> {
public:
    // Like the three below, sets the given state and does not flip it: passing true twice leaves
    // the sound on.
    void ToggleSfx(bool value) { Data().sfxEnabled = value; }
    void ToggleTrapSfx(bool value) { Data().trapSfxEnabled = value; }
    void ToggleMusic(bool value) { Data().musicEnabled = value; }
    void ToggleVibration(bool value) { Data().vibrationEnabled = value; }
};

} // namespace Velkor
