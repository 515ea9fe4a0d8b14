/*
 * Copies the saved preferences into reactive values at start-up, and afterwards carries each
 * change to both the reactive value and the saved record. Edge smoothing goes to the renderer too.
 * `Initialize` has to run before any setter.
 */
#include "Game/Core/Preferences/GamePreferences.h"

#include "Engine/Inject/Container.h"
#include "Game/Core/Database/PreferencesDataProcessor.h"

namespace Velkor {

void GamePreferences::Initialize() {
    const PreferencesData& saved = _preferencesDataProcessor.Data();
    _sfxEnabled.Set(saved.sfxEnabled);
    _trapSfxEnabled.Set(saved.trapSfxEnabled);
    _musicEnabled.Set(saved.musicEnabled);
    _vibrationEnabled.Set(saved.vibrationEnabled);
    _edgeSmoothing.Set(saved.edgeSmoothing);
    // Setting the reactive value does not reach the renderer by itself, so the saved choice is
    // applied here.
    Runtime::Get<Renderer>().SetMultisampling(saved.edgeSmoothing);
}

void GamePreferences::SetEdgeSmoothing(Multisampling value) {
    _edgeSmoothing.Set(value);
    Runtime::Get<Renderer>().SetMultisampling(value);
    _preferencesDataProcessor.Data().edgeSmoothing = value;
    _preferencesDataProcessor.Process();
}

void GamePreferences::SetAndSave(Reactive<bool>& preference, bool value) {
    preference.Set(value);
    // All four switches are written from their live values, so the new one must be set first.
    // Before `Initialize`, the others would be saved as false.
    _preferencesDataProcessor.ToggleSfx(_sfxEnabled.Value());
    _preferencesDataProcessor.ToggleTrapSfx(_trapSfxEnabled.Value());
    _preferencesDataProcessor.ToggleMusic(_musicEnabled.Value());
    _preferencesDataProcessor.ToggleVibration(_vibrationEnabled.Value());
    _preferencesDataProcessor.Process();
}

void PreferencesInstaller::Install(Container& container) {
    container.Bind<GamePreferences>().As<IAudioPreferences, IVibrationPreferences, IGraphicsPreferences>();
}

} // namespace Velkor
