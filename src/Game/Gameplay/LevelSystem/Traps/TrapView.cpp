/*
 * Passes a trap's clip to the injected audio player if one is set.
 */
#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"

#include "Game/Core/Audio/IAudioPlayer.h"

namespace Velkor {

void TrapView::PlayAudio(const Asset<AudioClip>& audioClip) {
    if (audioClip)
        _audioPlayer->PlayTrapAudio(audioClip);
}

} // namespace Velkor
