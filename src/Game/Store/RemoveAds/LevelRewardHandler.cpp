#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/RemoteConfig/RemoteConfigKeys.h"
#include "Game/Core/Utils/ScreenUtils.h"
#include "Game/Store/RemoveAds/SkipAdsPromoPopupView.h"
#include "Game/Toolkit/Popups/IPopupPresenter.h"
#include "Game/Toolkit/VFX/CurrencyParticles.h"

namespace Velkor {

/// Greets the player on one stage with a few skip-ads tickets, at every visit to it until they are claimed.
class LevelRewardHandler : public Service {
    void Initialize() override {
        const int stage = RoundToInt(_remoteConfig.GetFloat(RemoteConfigKeys::SkipAdsPromoLevel));
        const int amount = RoundToInt(_remoteConfig.GetFloat(RemoteConfigKeys::SkipAdsPromoAmount));
        if (_level.Data().currentLevel != stage || _level.Data().isGoldRewardClaimed || amount <= 0)
            return;

        auto& popup = _popupPresenter.ShowPopup<SkipAdsPromoPopupView>("Popups/SkipAdsPromoPopup");
        popup.SetSkipAdsAmount(amount);
        popup.OnClaim = {*this, [this, amount] { Claim(amount); }};
    }

    void Claim(int amount) {
        // The record's one mark for a stage's welcome, cleared with each new stage.
        _level.Data().isGoldRewardClaimed = true;
        _level.Process();
        _skipAdsParticle.SetMinusAmount(amount);
        _skipAds.AddSkipAds(amount);
        _skipAdsParticle.EmitParticles(ScreenUtils::GetCenterPosition(), amount);
    }

    IRemoteConfig& _remoteConfig = Inject();
    LevelDataProcessor& _level = Inject();
    IPopupPresenter& _popupPresenter = Inject();
    SkipAdsCurrencyController& _skipAds = Inject();
    SkipAdsCurrencyParticle& _skipAdsParticle = Inject();
};

class SkipAdsPromoInstaller : public Installer {
    void InstallBindings(Container& container) override { container.Bind<LevelRewardHandler>(); }
};

REGISTER_COMPONENT(SkipAdsPromoInstaller)

} // namespace Velkor
