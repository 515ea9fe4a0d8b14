/*
 * Brings in the gold view and the continue button after the cards are unpacked, and decides where
 * a click leads. Both start at scale zero and are grown by delayed tweens.
 */
#include "Game/Home/PackOpen/PackOpenCompletePresenter.h"

#include "Game/Core/Home/TabPage.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Home/PackOpen/PackOpenController.h"
#include "Game/Home/PackOpen/UnpackedCardsPresenter.h"
#include "Game/Meta/PackSystem/PackAutoOpenHandler.h"
#include "Game/Toolkit/Buttons/HomeButton.h"

namespace Velkor::PackOpen {

void PackOpenCompletePresenter::Initialize() {
    _settings.goldView->SetLocalScale(Vec3(0));
    _settings.continueButton->Object().SetLocalScale(Vec3(0));
    _settings.continueButton->OnClickEvent.Subscribe(*this, &PackOpenCompletePresenter::OnContinueClick);
    _packOpenController.OnCardsUnpacked.Subscribe(*this, &PackOpenCompletePresenter::OnCardsUnpacked);
}

void PackOpenCompletePresenter::OnCardsUnpacked(const std::vector<UnpackedCardData>& cards) {
    // The button waits for the whole deal, five intervals for five cards, and a little longer; the
    // gold comes at a fixed time.
    const float dealSeconds = float(cards.size()) * UnpackedCardsPresenter::DealInterval;
    Tween::Scale(_settings.goldView, 1.0f, 0.33f, Ease::OutBack).Delay(1.25f);
    Tween::Scale(_settings.continueButton, 1.0f, 0.33f, Ease::OutBack).Delay(dealSeconds + 0.25f);
}

void PackOpenCompletePresenter::OnContinueClick() {
    if (_packAutoOpenHandler.TryOpenPacks())
        return;
    // The tab is copied into the callback, so that binding it does not depend on this scene's
    // pointer.
    if (_tabSceneSettings)
        _sceneLoader.LoadScene(GameScene::Home, [tab = *_tabSceneSettings](Container& home) { home.BindValue(tab); });
    else
        _sceneLoader.LoadScene(GameScene::Home);
}

} // namespace Velkor::PackOpen
