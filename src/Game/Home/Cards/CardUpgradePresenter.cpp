/*
 * Plays the celebration of a card upgrade on the view that the families share. Present shows the
 * old level, lets the family fill its stat rows, and then awaits Animate, a click on continue and
 * the fade-out before it raises OnContinue. Animate drains the copies, charges the card, reveals
 * the new level and then the stats. The subclasses at the end supply the values before and after.
 */
#include "Game/Home/Cards/CardUpgradePresenter.h"

#include "Engine/Particles/ParticleAttractor.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Audio/IVibrationManager.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Meta/CardSystem/AbilityStatsProvider.h"
#include "Game/Widgets/Cards/CardQuantityProgressView.h"

namespace Velkor {

template <class TCard>
Task CardUpgradePresenter<TCard>::Present(std::string cardId, int cardCost) {
    const TCard& config = _registry.GetCardConfig(cardId);
    // The stored level is already the new one. For a card now at level 5 the view opens with 4,
    // and ShowLevelUp turns it to 5.
    const int level = _deckDataProcessor.GetCardData(cardId).level;

    _view->Show();
    UpgradingCardView& card = *_view->upgradingCardView;
    card.SetLevel(level - 1);
    card.SetName(config.cardName);
    card.SetBackgroundSprite(config.backgroundSprite);
    card.SetFrameRarity(config.rarity);

    // PresentConfigView has to run after Show, which deactivates the stat rows; filling them
    // earlier would be undone.
    co_await Animate(level, cardCost, PresentConfigView(config, level));
    co_await _view->continueButton->OnClick.Next();
    co_await _view->Hide();
    OnContinue.Raise();
}

template <class TCard>
Task CardUpgradePresenter<TCard>::Animate(int level, int cardCost, StatRows rows) {
    // Ties the pop subscription to this run. It ends with the coroutine, so a later upgrade does
    // not add a second listener to the shared attractor.
    Scope whileAnimating(*this);
    const auto pop = [this] {
        _audioService.Play(GameAudio::UI::CardUpgradePop);
        _vibrationManager.Vibrate(VibrationMode::Selection);
    };
    // Particles can arrive in quick succession; the throttle lets through at most one sound and
    // vibration per 0.1 seconds.
    _view->cardVfxAttractor->OnAttracted.Subscribe(whileAnimating, ThrottleFirst(0.1f, pop));

    _view->cardProgressView->SetView(cardCost, cardCost);
    co_await Delay(_view->timing.beforeDrain);

    _audioService.Play(GameAudio::UI::CardUpgradeStart);
    co_await _view->DrainCopies(cardCost);
    co_await Delay(_view->timing.beforeCharge);
    co_await _view->Charge();

    _view->upgradingCardView->ShowLevelUp(level);
    _audioService.Play(GameAudio::UI::CardUpgradeComplete);
    co_await AnimateConfigView(rows);

    co_await Delay(_view->timing.beforeContinue);
    // Not awaited, so Present is already listening for the click while the button grows.
    Tween::Scale(_view->continueButton, 1.0f, _view->timing.continueGrow, Ease::OutExpo);
}

template <class TCard>
Task CardUpgradePresenter<TCard>::AnimateConfigView(StatRows rows) {
    // SetView leaves a row inactive when its new value is not above zero. Such a row is skipped
    // together with its pause, so the reveal does not stall on an empty place.
    if (rows.first->Object().IsActive()) {
        co_await Delay(_view->timing.beforeFirstStat);
        rows.first->ShowAnimated();
    }
    if (rows.second->Object().IsActive()) {
        co_await Delay(_view->timing.betweenStats);
        rows.second->ShowAnimated();
    }
}

// The template's bodies live in this file and the header declares these instances extern, so a new
// family needs a line here and one there.
template class CardUpgradePresenter<AbilityConfig>;
template class CardUpgradePresenter<TubeConfig>;
template class CardUpgradePresenter<TrapConfig>;

// The stats provider is asked with -1 for the old value and 0 for the new one, so the level
// parameter is not needed.
auto AbilityUpgradePresenter::PresentConfigView(const AbilityConfig& config, int) -> StatRows {
    _view->areaStatView->SetView(_stats.GetRange(config.id, -1), _stats.GetRange(config.id, 0));
    _view->durationStatView->SetView(_stats.GetDuration(config.id, -1), _stats.GetDuration(config.id, 0));
    return {_view->areaStatView, _view->durationStatView};
}

auto TubeUpgradePresenter::PresentConfigView(const TubeConfig& config, int level) -> StatRows {
    const TubeAttributes before = config.GetAttributes(level - 1), after = config.GetAttributes(level);
    _view->enemyRateStatView->SetView(before.enemyRate, after.enemyRate);
    _view->eliteRateStatView->SetView(before.eliteEnemyRate, after.eliteEnemyRate);
    return {_view->enemyRateStatView, _view->eliteRateStatView};
}

auto TrapUpgradePresenter::PresentConfigView(const TrapConfig& config, int level) -> StatRows {
    const TrapAttributes before = config.GetAttributes(level - 1), after = config.GetAttributes(level);
    _view->blobsStatView->SetView(float(before.blobsPerHour), float(after.blobsPerHour));
    _view->defenseStatView->SetView(float(before.defensePoints), float(after.defensePoints));
    return {_view->blobsStatView, _view->defenseStatView};
}

} // namespace Velkor
