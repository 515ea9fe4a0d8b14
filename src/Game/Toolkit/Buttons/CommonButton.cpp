/*
 * Answers an accepted click with sound, then vibration, then the OnClick override, and last the
 * event, so a derived class acts before subscribers do.
 */
#include "Game/Toolkit/Buttons/CommonButton.h"

#include "Game/Core/Audio/IAudioPlayer.h"
#include "Game/Core/Audio/IVibrationManager.h"

namespace Velkor {

REGISTER_COMPONENT(CommonButton)

void CommonButton::HandlePointerClick(const PointerEvent&) {
    if (!Clickable())
        return;
    PlayAudio();
    _vibrationManager->Vibrate(VibrationMode::Selection);
    OnClick();
    OnClickEvent.Raise();
}

void CommonButton::PlayAudio() {
    _audioPlayer->PlayAudio(_settings->clickAudioClip);
}

} // namespace Velkor
