#pragma once

#include "Engine/UI/UI.h"
#include "Game/Toolkit/Buttons/HomeButton.h"

namespace Velkor {

class ICardPack;
class ISceneLoader;
class PackAccessHandler;
class PlayerDataProcessor;
class RewardedAdsController;

/// One kind of pack on the deck page.
class PackView : public Component {
public:
    Ref<HomeButton> openButton;
    Ref<SceneObject> goldIcon, lockedView;
    Ref<UIEffect> lockedEffect;
    Ref<Label> lockLabel;
    /// They take the unlock stage, and the packs in stock.
    std::string lockFormat, ownedFormat;
    FIELDS(openButton, goldIcon, lockedView, lockedEffect, lockLabel, lockFormat, ownedFormat)

    void SetLock(bool isLocked, int unlockStage);
    /// Shows the price when none is owned.
    void SetOffer(int owned, int goldCost, bool canOpen);
};

/// Offers the opening of a pack that is in stock or can be paid for. It is the opening that takes either.
class PackPresenterBase : public Service {
public:
    void Initialize() override;

protected:
    explicit PackPresenterBase(ICardPack& pack) : _pack(pack) {}

private:
    void UpdateView();

    ICardPack& _pack;
    Ref<PackView> _view = Inject();
    PackAccessHandler& _packAccess = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    SignalBus& _signalBus = Inject();
};

template <class TPack>
class PackPresenter : public PackPresenterBase {
public:
    explicit PackPresenter(TPack& pack) : PackPresenterBase(pack) {}
};

/// A common pack for a rewarded ad, as often as the player likes.
class FreePackPresenter : public Service {
public:
    struct Settings {
        Ref<Button> getPackButton;
        FIELDS(getPackButton)
    };

private:
    void Initialize() override;
    void OnGetPackClick();
    void OnAdResult(bool isRewarded);

    const Settings& _settings = Inject();
    RewardedAdsController& _rewardedAds = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    ISceneLoader& _sceneLoader = Inject();
};

} // namespace Velkor
