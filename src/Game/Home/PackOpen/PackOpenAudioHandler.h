/*
 * Plays one sound at once as the service starts and ties two more to the controller's events.
 */
#pragma once

#include "Game/Core/Audio/IAudioService.h"
#include "Game/Home/PackOpen/PackOpenController.h"

namespace Velkor::PackOpen {

/// The sounds of the pack arriving, swelling and bursting.
class PackOpenAudioHandler : public Service {
    void Initialize() override {
        _audioService.Play(GameAudio::Packs::CardOpen);
        // Opening and unpacking are separate events, so the second sound waits for the cards and
        // not for a fixed time.
        _packOpenController.OnPackOpen.Subscribe(*this,
                                                 [this] { _audioService.Play(GameAudio::Packs::PackOpenStart); });
        _packOpenController.OnCardsUnpacked.Subscribe(*this,
                                                      [this] { _audioService.Play(GameAudio::Packs::PackOpen); });
    }

    IAudioService& _audioService = Inject();
    PackOpenController& _packOpenController = Inject();
};

} // namespace Velkor::PackOpen
