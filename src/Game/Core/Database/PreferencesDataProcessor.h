#pragma once

#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

struct PreferencesData {
    static constexpr const char* FileName = "Preferences.json";

    bool sfxEnabled = true;
    bool trapSfxEnabled = true;
    bool musicEnabled = true;
    bool vibrationEnabled = true;
    FIELDS(sfxEnabled, trapSfxEnabled, musicEnabled, vibrationEnabled)
};

class PreferencesDataProcessor : public DataProcessor<PreferencesData> {
public:
    void ToggleSfx(bool value) { Data().sfxEnabled = value; }
    void ToggleTrapSfx(bool value) { Data().trapSfxEnabled = value; }
    void ToggleMusic(bool value) { Data().musicEnabled = value; }
    void ToggleVibration(bool value) { Data().vibrationEnabled = value; }
};

} // namespace Velkor
