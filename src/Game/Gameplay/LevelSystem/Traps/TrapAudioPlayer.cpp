#include "Engine/Animation/Animator.h"
#include "Game/Core/Audio/IAudioPlayer.h"

namespace Velkor {

/// Gives any clip sounds: `<Event name="PlayAudioClip" value="1"/>` plays the second of `audioClips`.
class TrapAudioPlayer : public Component {
public:
    Ref<Animator> animator;
    std::vector<Asset<AudioClip>> audioClips;
    FIELDS(animator, audioClips)

    void PlayAudioClip(int index) {
        if (index >= 0 && index < std::ssize(audioClips))
            _audioPlayer->PlayTrapAudio(audioClips[index]);
    }

private:
    void HandleCreated() override { animator->On("PlayAudioClip").Subscribe(*this, &TrapAudioPlayer::PlayAudioClip); }

    Injected<IAudioPlayer> _audioPlayer{this};
};

REGISTER_COMPONENT(TrapAudioPlayer)

} // namespace Velkor
