/*
 * Shows one card from a pack on two timelines. `Show` starts the movement and, in step with it,
 * the changes of canvas order; `AnimateQuantity` runs the count and the progress bar on a delay of
 * its own. The count raises `OnPopPlay`, whose sound is left to the subscriber.
 */
#include "Game/Home/PackOpen/UnpackedCardView.h"

#include "Engine/Animation/Animator.h"
#include "Game/Core/Audio/IAudioPlayer.h"
#include "Game/Widgets/Cards/CardQuantityProgressView.h"

namespace Velkor::PackOpen {

REGISTER_COMPONENT(UnpackedCardView)

constexpr float PopSeconds = 0.5f, FlightSeconds = 0.33f;
constexpr float TickInterval = 0.12f;

void UnpackedCardView::Show(float delay) {
    Object().SetLocalScale(Vec3(0));
    RiseWhileDealt(delay);
    Sequence(*this)
        .Wait(delay)
        .Call(*this, [this] { PlayFlourish(); })
        .Then(Tween::Scale(*this, 1.0f, PopSeconds, Ease::OutBack))
        .Then(Tween::LocalPosition(*this, Vec3(0), FlightSeconds, Ease::OutQuint));
}

/// As from the top of a deck: it comes up over the cards that lie, and stays over the next until it has left.
Task UnpackedCardView::RiseWhileDealt(float delay) {
    // With a delay of 0.33 the order goes up by one at 0.33 s, by two at 0.58 s and back to rest
    // at 1.16 s, just as the flight ends. These waits must add up to the same time as the sequence
    // in `Show`.
    Canvas& canvas = Object().Require<Canvas>();
    const int restingOrder = canvas.Order();
    co_await Delay(delay);
    canvas.SetOrder(restingOrder + 1);
    co_await Delay(PopSeconds / 2);
    canvas.SetOrder(restingOrder + 2);
    co_await Delay(PopSeconds / 2 + FlightSeconds);
    canvas.SetOrder(restingOrder);
}

void UnpackedCardView::PlayFlourish() {
    settings.animator->SetTrigger("Reveal");
    _audioPlayer->PlayAudio(settings.revealAudioClip);
}

void UnpackedCardView::SetCardView(const std::string& cardName, const Sprite& backgroundSprite, bool isNew) {
    settings.newView->SetActive(isNew);
    settings.nameLabel->SetText(cardName);
    settings.backgroundImage->SetSprite(backgroundSprite);
}

void UnpackedCardView::AnimateQuantity(int totalCards, int maxCards, int quantity, float delay) {
    settings.qtyLabel->SetText("");
    Tween::Value(
        *this, 1, float(quantity), 1, [this](float shown) { ShowQuantity(shown); }, Ease::OutExpo)
        .Delay(delay);
    // The total already holds the new copies: with 12 owned and 5 of them new, the bar starts at 7
    // and runs to 12.
    settings.progressView->SetView(totalCards - quantity, maxCards);
    settings.progressView->AnimateProgress(totalCards - quantity, totalCards, maxCards, 0.66f, delay);
}

void UnpackedCardView::ShowQuantity(float quantity) {
    settings.qtyLabel->SetText(fmt::format("+{}", RoundToInt(quantity)));
    // The label follows every step of the tween, the tick only those that the limiter lets
    // through.
    if (_popLimit.Allows(TickInterval))
        PlayPopSound();
}

} // namespace Velkor::PackOpen
