#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Game/Toolkit/Buttons/ImageButton.h"

namespace Velkor {

class IAudioPlayer;
class IVibrationManager;

/// The game's standard button, with a click sound and a haptic tick. Subscribe to it, or derive and override `OnClick`.
class CommonButton : public ImageButton {
public:
    struct Settings {
        Asset<AudioClip> clickAudioClip;
        FIELDS(clickAudioClip)
    };

    Event<> OnClickEvent;

    Task WaitForClickAsync() const { return OnClickEvent.Next(); }
    void HandlePointerClick(const PointerEvent& event) override;

protected:
    virtual void PlayAudio();
    virtual void OnClick() {}

private:
    Injected<Settings> _settings{this};
    Injected<IAudioPlayer> _audioPlayer{this};
    Injected<IVibrationManager> _vibrationManager{this};
};

} // namespace Velkor
