/*
 * Shows the packs on the deck page and starts their opening. A pack's presenter rereads lock,
 * stock and price whenever gold, purchases or the remote config change, and a click only navigates
 * to the opening. The free pack instead goes through a rewarded ad, is added to the stock, and
 * then loads the opening scene directly.
 */
#include "Game/Home/Cards/PackPresenter.h"

#include "Engine/Core/Saturating.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Home/TabPage.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Meta/PackSystem/CardPack.h"
#include "Game/Meta/PackSystem/PackAccessHandler.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"

namespace Velkor {

REGISTER_COMPONENT(PackView)

void PackView::SetLock(bool isLocked, int unlockStage) {
    openButton->Object().SetActive(!isLocked);
    lockedView->SetActive(isLocked);
    lockedEffect->SetEnabled(isLocked);
    // Set even when unlocked, which does not matter while `lockedView` is hidden.
    lockLabel->SetText(FormatText(lockFormat, unlockStage));
}

void PackView::SetOffer(int owned, int goldCost, bool canOpen) {
    openButton->SetClickable(canOpen);
    goldIcon->SetActive(owned <= 0);
    // Stock goes before price: 2 owned shows `ownedFormat` with 2, none shows the gold cost.
    openButton->label->SetText(owned > 0 ? FormatText(ownedFormat, owned)
                                         : IntegerExtensions::ToFormattedNumberString(goldCost));
}

void PackPresenterBase::Initialize() {
    _view->openButton->OnClickEvent.Subscribe(*this, [this] { _pack.NavigateToOpening(); });
    _signalBus.Subscribe<ProductPurchasedSignal>(*this, &PackPresenterBase::UpdateView);
    _signalBus.Subscribe<RemoteConfigReadySignal>(*this, &PackPresenterBase::UpdateView);
    _playerDataProcessor.Gold().Subscribe(*this, &PackPresenterBase::UpdateView);
}

void PackPresenterBase::UpdateView() {
    const CardRarity rarity = _pack.PackRarity();
    _view->SetLock(!_packAccess.IsPackUnlocked(rarity), _packAccess.GetUnlockStage(rarity));
    // One pack in stock is enough whatever the gold. Without stock the price must be covered in
    // full: at a cost of 500, 500 gold will do and 499 will not.
    const bool canOpen = _pack.Owned() > 0 || _playerDataProcessor.Gold().Value() >= _pack.GoldCost();
    _view->SetOffer(_pack.Owned(), _pack.GoldCost(), canOpen);
}

void FreePackPresenter::Initialize() {
    _settings.getPackButton->OnClick.Subscribe(*this, &FreePackPresenter::OnGetPackClick);
}

void FreePackPresenter::OnGetPackClick() {
    _rewardedAds.ShowRewardedAd(RewardedAdPlacements::FreePack, {*this, &FreePackPresenter::OnAdResult});
}

void FreePackPresenter::OnAdResult(bool isRewarded) {
    // Without a reward nothing is granted and the player stays on the page.
    if (!isRewarded)
        return;

    // Saved now: the pack may wait for its tap for as long as the player likes, and the ad has been watched.
    Increase(_playerDataProcessor.Data().commonPacks);
    _playerDataProcessor.Process();
    _sceneLoader.LoadScene(GameScene::PackOpen, [](Container& scene) {
        // Tells the opening scene which rarity to open; it must match the stock increased above.
        scene.BindValue(PackOpenSettings{CardRarity::Common});
        scene.BindValue(TabSceneSettings{TabPage::Equipment});
    });
}

} // namespace Velkor
