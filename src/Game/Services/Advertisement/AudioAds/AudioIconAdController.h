#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Services/Advertisement/AudioAds/AudioAdController.h"

namespace Velkor {

class IAudioAdPlacement;
class IGracePeriod;
class IRemoveAds;
class RectTransform;

/// Presents the audio ad at intervals of game time. A turn that falls while the timer is paused is lost.
class AudioIconAdController : public Service {
public:
    void ToggleTimer(bool value) { _isTimerPaused = !value; }
    /// Says where on screen the icon belongs.
    void UpdateIconPosition(Ref<RectTransform> rectangle);

    void PresentAd();
    void LoadAd();
    void DestroyAd();

private:
    void Initialize() override { StartWhenReady(); }

    Task StartWhenReady();
    Task StartAdTimer(AudioAdSettings settings);
    void LinkIconToRectTransform();
    void LogShowError(int reason, const std::string& message) const;
    IAudioAdPlacement& Placement() const;

    SignalBus& _signalBus = Inject();
    IAudioAds& _audioAds = Inject();
    IRemoveAds& _removeAds = Inject();
    IGracePeriod& _gracePeriod = Inject();
    AudioAdController& _audioAdController = Inject();
    const AudioAdConfig& _audioAdConfig = Inject();

    Ref<RectTransform> _linkTargetRt;
    bool _isTimerPaused = true;
};

} // namespace Velkor
