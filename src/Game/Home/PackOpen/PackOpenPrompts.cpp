/*
 * Two prompts appear around the pack after the same delay, a hint to tap and a count of the packs,
 * and both vanish when the controller raises `OnPackOpen`.
 */
#include "Game/Home/PackOpen/PackOpenPrompts.h"

#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Home/PackOpen/PackOpenController.h"
#include "Game/Meta/PackSystem/CardPack.h"

namespace Velkor::PackOpen {

constexpr float PromptDelay = 1, PromptSeconds = 0.33f;

void PackOpenInfoPresenter::Initialize() {
    _packOpenController.OnPackOpen.Subscribe(*this, &PackOpenInfoPresenter::HideHint);
    _showing = ShowHint();
}

Task PackOpenInfoPresenter::ShowHint() {
    co_await Delay(PromptDelay);
    CanvasGroupExtensions::ShowAnimated(_settings.canvasGroup, PromptSeconds);
    Tween::Scale(_settings.cursorTransform, _settings.cursorScaleTween);
}

void PackOpenInfoPresenter::HideHint() {
    // A click may come while `ShowHint` still waits; without the cancel the hint would then appear
    // over the opening pack.
    _showing.Cancel();
    CanvasGroupExtensions::Hide(_settings.canvasGroup);
}

void PackAmountPresenter::Initialize() {
    const int owned = _cardPack.Owned();
    // With one pack or none the count stays off; with five it reads "1 / 5".
    _settings.ownedCardsView->SetActive(owned > 1);
    _settings.label->SetText(fmt::format("1 / {}", owned));
    if (owned > 1) {
        _settings.ownedCardsView->SetLocalScale(Vec3(0));
        Tween::Scale(_settings.ownedCardsView, 1.0f, PromptSeconds, Ease::OutBack).Delay(PromptDelay);
    }
    _packOpenController.OnPackOpen.Subscribe(*this, [this] { _settings.ownedCardsView->SetActive(false); });
}

} // namespace Velkor::PackOpen
