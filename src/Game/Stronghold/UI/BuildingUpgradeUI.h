/*
 * Declares the upgrade's entry in the details drawer, the drawer that asks for confirmation, the
 * presenter between them, and the per-building views of what the next level brings. The container
 * and the drawer only set labels and pass on clicks; decisions are left to the presenter, which
 * holds the upgrade handler, the settings and the gold. The benefits views do without the
 * presenter: each gets the building's properties and its own settings injected, and refreshes on
 * enabling.
 */
#pragma once

#include "Game/Stronghold/UI/StrongholdShell.h"
#include "Game/Toolkit/Buttons/StyledButton.h"

namespace Velkor {

// Forward declarations are enough, because the classes below keep these types as references or
// template arguments; code that calls into them needs the full headers.
class GoldCurrencyController;
class IBuildingSettings;
class IBuildingUpgradeHandler;
class IBuildingUpgradeSkipHandler;
class IUpgradeStartPrevention;
class TownHallSettingsHolder;

/// In the details drawer: the way to the upgrade, or its countdown.
class BuildingUpgradeContainer : public BuildingDrawerSubMenu {
public:
    Ref<CommonButton> upgradeButton;
    Ref<SceneObject> defaultView, upgradingView;
    Ref<BuildingTimerView> timerView;
    FIELDS(upgradeButton, defaultView, upgradingView, timerView)

    const Event<>& OnUpgradeClick() const { return upgradeButton->OnClickEvent; }
    // Dereferences the field, so timerView must be assigned before the presenter binds the upgrade
    // timer to it.
    BuildingTimerView& TimerView() const { return *timerView; }
    void ToggleUpgradingView(bool value);
};

/// What the next level costs and brings.
class BuildingUpgradeDrawer : public BuildingDrawer {
public:
    Ref<CommonButton> closeButton;
    Ref<StyledButton> startUpgradeButton;
    Ref<Label> titleLabel, oldLevelLabel, newLevelLabel;
    // Used for the old level only: going from 4 to 5 shows "LVL 4" beside a plain "5".
    std::string levelTextFormat = "LVL {0}";
    Ref<Label> goldCostLabel, timeCostLabel;
    FIELDS_WITH_BASE(BuildingDrawer, closeButton, startUpgradeButton, titleLabel, oldLevelLabel, newLevelLabel,
                     levelTextFormat, goldCostLabel, timeCostLabel)

    const Event<>& OnUpgradeClick() const { return startUpgradeButton->OnClicked; }
    const Event<>& OnCloseClick() const { return closeButton->OnClickEvent; }
    void SetTitleView(std::string_view buildingName, int level);
    // The flag only decides whether the start button can be clicked; timeCost goes to the epoch
    // formatter.
    void SetButtonView(int goldCost, uint64_t timeCost, bool canUpgrade);
};

// Keeps no upgrade state of its own: whether an upgrade runs, is possible or can be paid is asked
// from the injected services each time. UpdateView can therefore be called at any moment after
// injection, and more than once.
class BuildingUpgradePresenter : public Service {
public:
    void UpdateView();
    void ShowUpgradeDrawer();
    // Also brings the details drawer back, so it is the way to leave the upgrade, not merely to
    // close a drawer.
    void HideUpgradeDrawer();
    void OnUpgradeClick();
    void OnSkipTimerClick();

private:
    void Initialize() override;

    // Reference members cannot be bound later, so the injection has to supply them while the
    // presenter is being constructed.
    Ref<BuildingUpgradeContainer> _container = Inject();
    IBuildingUpgradeHandler& _upgrade = Inject();
    Ref<BuildingUpgradeDrawer> _drawer = Inject();
    Ref<BuildingDetailsDrawer> _detailsDrawer = Inject();
    IBuildingProperties& _properties = Inject();
    const IBuildingSettings& _settings = Inject();
    const BuildingDefinition& _definition = Inject();
    IBuildingUpgradeSkipHandler& _skip = Inject();
    IUpgradeStartPrevention& _prevention = Inject();
    GoldCurrencyController& _gold = Inject();
};

/// The town hall's loot cap and defence, now and at the next level.
class TownHallUpgradeBenefitsView : public Component {
public:
    Ref<Label> blobCapOldLabel, blobCapNewLabel, dpOldLabel, dpNewLabel;
    FIELDS(blobCapOldLabel, blobCapNewLabel, dpOldLabel, dpNewLabel)

    void UpdateView();

private:
    // The view subscribes to nothing, so its numbers date from the last enabling or the last
    // explicit UpdateView.
    void HandleEnabled() override { UpdateView(); }

    Injected<IBuildingProperties> _properties{this};
    Injected<TownHallSettingsHolder> _settings{this};
};

} // namespace Velkor

namespace Velkor {

// Named here only as arguments of Injected, which keeps the settings headers out of this one.
struct AbilityLabActionSettings;
struct CentralBankActionSettings;
struct TradeWagonActionSettings;

/// The bank's tax now and at the next level, and the points that the next level brings.
class BankUpgradeBenefitsView : public Component {
public:
    Ref<Label> taxIncomeOldLabel, taxIncomeNewLabel, skillPointsLabel;
    FIELDS(taxIncomeOldLabel, taxIncomeNewLabel, skillPointsLabel)

    void UpdateView();

private:
    void HandleEnabled() override { UpdateView(); }

    Injected<IBuildingProperties> _properties{this};
    Injected<IBuildingSettings> _settings{this};
    Injected<CentralBankActionSettings> _action{this};
};

// The lab's card count now and at the next level, with the skill points that the next level
// brings.
class AbilityLabUpgradeBenefitsView : public Component {
public:
    Ref<Label> cardsOldLabel, cardsNewLabel, skillPointsLabel;
    FIELDS(cardsOldLabel, cardsNewLabel, skillPointsLabel)

    void UpdateView();

private:
    void HandleEnabled() override { UpdateView(); }

    Injected<IBuildingProperties> _properties{this};
    Injected<IBuildingSettings> _settings{this};
    Injected<AbilityLabActionSettings> _action{this};
};

// The wagon's card limit now and at the next level. Unlike the bank and the lab it needs no
// IBuildingSettings, as it shows no skill points.
class TradeWagonUpgradeBenefitsView : public Component {
public:
    Ref<Label> cardsOldLabel, cardsNewLabel;
    FIELDS(cardsOldLabel, cardsNewLabel)

    void UpdateView();

private:
    void HandleEnabled() override { UpdateView(); }

    Injected<IBuildingProperties> _properties{this};
    Injected<TradeWagonActionSettings> _action{this};
};

} // namespace Velkor
