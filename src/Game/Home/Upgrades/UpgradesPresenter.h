#pragma once

#include "Engine/Engine.h"
#include "Game/Meta/UpgradeSystem/IPlayerUpgrade.h"

namespace Velkor {

class GoldCurrencyController;
class IAudioService;
class IVibrationManager;
class LevelDataProcessor;
class PlayerDataProcessor;
class RewardedAdsController;
class TabsController;
class UpgradeSkillView;

/// Sells the permanent skills, for gold or, when that is short, for an ad.
class UpgradesPresenter : public Service {
public:
    struct Settings {
        std::vector<Ref<UpgradeSkillView>> skillViews;
        FIELDS(skillViews)
    };

private:
    void Initialize() override;
    void UpdateView();
    void UpdateRow(UpgradeSkillView& row);
    void OnUpgradeClick(UpgradeType type);
    void OnUpgradeRvClick(UpgradeType type);
    void ShowNewLevel(UpgradeType type);

    const Settings& _settings = Inject();
    PlayerUpgradeMap& _skills = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    TabsController& _tabsController = Inject();
    IVibrationManager& _vibrationManager = Inject();
    IAudioService& _audioService = Inject();
    RewardedAdsController& _rewardedAds = Inject();
};

/// The badge on the upgrades tab, shown while the gold on the counter buys some skill.
class UpgradeAvailablePresenter : public Service {
public:
    struct Settings {
        Ref<SceneObject> upgradeAvailableIcon;
        FIELDS(upgradeAvailableIcon)
    };

private:
    void Initialize() override;
    void UpdateView();

    const Settings& _settings = Inject();
    GoldCurrencyController& _gold = Inject();
    PlayerUpgradeMap& _skills = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    SignalBus& _signalBus = Inject();
};

} // namespace Velkor
