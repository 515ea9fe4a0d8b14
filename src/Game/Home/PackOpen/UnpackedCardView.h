#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/RateLimit.h"
#include "Engine/UI/UI.h"

namespace Velkor {
class Animator;
class CardQuantityProgressView;
class IAudioPlayer;
} // namespace Velkor

namespace Velkor::PackOpen {

/// A card that has just come out of a pack, with the copies that came.
class UnpackedCardView : public Component {
public:
    struct Settings {
        Ref<Image> backgroundImage;
        Ref<Label> nameLabel, qtyLabel;
        Ref<SceneObject> newView;
        Ref<CardQuantityProgressView> progressView;
        /// Its trigger "Reveal" is the flourish of the card's rarity.
        Ref<Animator> animator;
        Asset<AudioClip> revealAudioClip;
        FIELDS(backgroundImage, nameLabel, qtyLabel, newView, progressView, animator, revealAudioClip)
    };
    Settings settings;
    FIELDS(settings)

    /// The ticks of the count.
    Event<> OnPopPlay;

    /// Pops up where it is, then flies to its parent.
    void Show(float delay);
    void SetCardView(const std::string& cardName, const Sprite& backgroundSprite, bool isNew);
    /// `totalCards` includes the `quantity` that came; `maxCards` is what the next upgrade takes.
    void AnimateQuantity(int totalCards, int maxCards, int quantity, float delay);
    void PlayPopSound() { OnPopPlay.Raise(); }

private:
    Task RiseWhileDealt(float delay);
    void PlayFlourish();
    void ShowQuantity(float quantity);

    Injected<IAudioPlayer> _audioPlayer{this};
    RateLimit _popLimit;
};

} // namespace Velkor::PackOpen
