/*
 * Wires up the stronghold scene: what the scene shares, what its screen shares, and one container
 * for each building. StrongholdInstaller hands the building templates to StrongholdBuildings,
 * which instantiates them, and the installer on each template then fills that building's own
 * container. BuildingInstaller fixes the common sequence and leaves identity, settings, facade and
 * extras to virtual hooks, through which the concrete installers add skills, timed actions or the
 * town's services. Settings and saved data are bound as functions that look them up when they are
 * resolved. Once a building's container stands, it enters its facade in StrongholdBuildings, where
 * code outside the building finds it by type.
 */
#include "Engine/Engine.h"
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/CardSystem/TrapConfig.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/RemoteConfig/RemoteConfigKeys.h"
#include "Game/Core/Signals/StrongholdSignals.h"
#include "Game/Core/Stronghold/BuildingType.h"
#include "Game/Core/Stronghold/StrongholdSettings.h"
#include "Game/Stronghold/Actions/BuildingAction.h"
#include "Game/Stronghold/Actions/BuildingActions.h"
#include "Game/Stronghold/Buildings/BuildingModel.h"
#include "Game/Stronghold/Skills/BuildingSkills.h"
#include "Game/Stronghold/StrongholdBuildings.h"
#include "Game/Stronghold/TownHall/TownHall.h"
#include "Game/Stronghold/UI/ActionPanels.h"
#include "Game/Stronghold/UI/BuildingChips.h"
#include "Game/Stronghold/UI/BuildingSkillsUI.h"
#include "Game/Stronghold/UI/BuildingUpgradeUI.h"
#include "Game/Stronghold/UI/CardActionReward.h"
#include "Game/Stronghold/UI/CardTradeSelect.h"
#include "Game/Stronghold/UI/TownHallUI.h"
#include "Game/Stronghold/World/Ambience.h"
#include "Game/Stronghold/World/BuildingViews.h"

namespace Velkor {

namespace {

/// A building without usable settings stays a site for good.
BuildingSettings Unusable() {
    // The highest int as unlock stage keeps the building out of reach of any real stage. The lists
    // get one blank entry instead of none, so that reading their first entry still finds
    // something, and the single 0 grants no skill points.
    return {
        .upgradeRequirements = {{}}, .unlockStage = std::numeric_limits<int>::max(), .skillPointsGainedPerLevel = {0}};
}

} // namespace

/// The stronghold scene's own services.
class StrongholdInstaller : public Installer {
public:
    Ref<StrongholdCamera> strongholdCamera;
    StrongholdBuildings::Settings buildings;
    FIELDS(strongholdCamera, buildings, music, weather, attackers)

    StrongholdBackgroundMusicPlayer::Settings music;
    StrongholdWeatherSettings weather;
    Stronghold::EnemySpawner::Settings attackers;

    void InstallBindings(Container& container) override {
        container.BindInstance(strongholdCamera);
        // EnemyRaidsController, among others, injects these settings, so its raid chance, interval
        // and steal rates come from the remote config and not from the scene.
        container.BindMethod([](Container& scene) {
            return scene.Resolve<IRemoteConfig>().GetClass<StrongholdSettings>(RemoteConfigKeys::StrongholdSettings);
        });
        container.Bind<BaseTrap>();
        // The four templates travel with the service as its injected Settings. Its Initialize only
        // instantiates them; the lookup by type is filled from the other side, by
        // FacadeRegistration in each building.
        container.Bind<StrongholdBuildings>().With(buildings);
        container.Bind<StrongholdBackgroundMusicPlayer>().With(music);
        // The second argument is the scene object that carries this installer, wrapped in a Ref
        // because the spawner takes it as a constructor or injected value next to its settings.
        container.Bind<StrongholdWeatherSpawner>().With(weather, Ref<SceneObject>(Object()));
        container.Bind<Stronghold::EnemySpawner>().As<IStrongholdEnemySpawner>().With(attackers);
        container.Bind<BaseAttackerEnemy::Factory>();
        container.Bind<EnemyDeathSoundPlayer>();
    }
};

namespace Stronghold {

/// The stronghold's screen: input, chips and the shared panels.
class UIInstaller : public Installer {
public:
    Ref<BuildingTitleView> buildingTitleView;
    Ref<StrongholdCanvas> strongholdCanvas;
    StrongholdInputManager::Settings inputSettings;
    BuildingStageRequirementChipPresenter::Settings stageChip;
    BuildingBuildChipPresenter::Settings buildChip;
    BuildingLevelChipPresenter::Settings levelChip;
    BuildingUpgradeChipPresenter::Settings upgradeChip;
    BuildingXpChipPresenter::Settings xpChip;
    BuildingActionChipPresenter::Settings actionChip;
    BuildingSkillAvailableChipPresenter::Settings skillChip;
    BuildingBlobsChipPresenter::Settings blobsChip;
    BuildingFloatingViewPresenter::Settings floating;
    HomeButtonPresenter::Settings homeButton;
    TouchBlocker::Settings touchBlocker;
    Ref<ParticleAttraction> xpParticleAttraction;
    Ref<BuildingSkillDrawer> buildingSkillDrawer;
    CardActionRewardPresenter::Settings cardActionReward;
    FIELDS(buildingTitleView, strongholdCanvas, inputSettings, stageChip, buildChip, levelChip, upgradeChip, xpChip,
           actionChip, skillChip, blobsChip, floating, homeButton, touchBlocker, xpParticleAttraction,
           buildingSkillDrawer, cardActionReward)

    void InstallBindings(Container& container) override {
        container.BindValue(inputSettings).OnlyInto<StrongholdInputManager>();
        container.BindInstance(buildingTitleView);
        container.BindInstance(strongholdCanvas);
        container.Bind<StrongholdInputManager>().As<ITouchOverUIChecker>();
        // The chip presenters are bound in the building containers and not here, so their settings
        // cannot be passed along with the presenter through With. They are bound as values of the
        // screen instead, each visible to its one presenter class, and every building that has
        // such a chip shares them.
        container.BindValue(stageChip).OnlyInto<BuildingStageRequirementChipPresenter>();
        container.BindValue(buildChip).OnlyInto<BuildingBuildChipPresenter>();
        container.BindValue(levelChip).OnlyInto<BuildingLevelChipPresenter>();
        container.BindValue(upgradeChip).OnlyInto<BuildingUpgradeChipPresenter>();
        container.BindValue(xpChip).OnlyInto<BuildingXpChipPresenter>();
        container.BindValue(actionChip).OnlyInto<BuildingActionChipPresenter>();
        container.BindValue(skillChip).OnlyInto<BuildingSkillAvailableChipPresenter>();
        // Only TownHallInstaller binds the presenter that takes this, just as the action and skill
        // chips above are bound only by buildings that have actions or skills.
        container.BindValue(blobsChip).OnlyInto<BuildingBlobsChipPresenter>();
        container.Bind<BuildingFloatingViewPresenter>().With(floating);
        container.Bind<HomeButtonPresenter>().With(homeButton);
        container.Bind<TouchBlocker>().As<ITouchBlocker>().With(touchBlocker);
        container.Bind<BuildingXpCurrencyParticle>().With(xpParticleAttraction);
        container.BindInstance(buildingSkillDrawer);
        container.Bind<CardActionRewardPresenter>().With(cardActionReward);
    }
};

} // namespace Stronghold

/// One building's container. Its views are found in its own template.
class BuildingInstaller : public Installer {
public:
    Ref<Canvas> canvas;
    Ref<BuildingDetailsDrawer> detailsDrawer;
    Ref<BuildingUpgradeContainer> upgradeContainer;
    Ref<BuildingUpgradeDrawer> upgradeDrawer;
    FIELDS(canvas, detailsDrawer, upgradeContainer, upgradeDrawer)

    void InstallBindings(Container& container) override {
        // The functions bound below run after this method has returned, so they capture the id by
        // value. A reference to this local would dangle by then.
        const std::string id = BuildingId();
        // The written return type matters: a lambda left to deduce it would return a copy, and
        // changes made through that copy would never reach the stronghold's saved data.
        container.BindMethod([id](Container& building) -> BuildingData& {
            return building.Resolve<StrongholdDataProcessor>().Data().GetBuildingData(id);
        });
        BindBuildingConfig(container);
        // Here the deduced type is wanted. The definition is returned by value, so it does not
        // depend on the Asset handle, which is gone when the function ends.
        container.BindMethod([id](Container&) { return *Asset<BuildingDefinition>("Buildings/" + id); });
        container.BindInstance(canvas);
        container.BindInstance(detailsDrawer);
        container.BindInstance(upgradeContainer);
        container.BindInstance(upgradeDrawer);

        container.Bind<BuildingCameraFocusHandler>();
        // Lower orders initialize earlier, as the raid check with its 100 comes last. The level is
        // therefore ready before the access handler at -49, the town's properties at -40 and the
        // services that name no order. Both interfaces are needed: BuildingSkillPoints, for one,
        // hears of a level-up through IBuildingEvents and then reads the new level through
        // IBuildingProperties.
        container.Bind<BuildingProperties>().As<IBuildingProperties>().As<IBuildingEvents>().Order(-50);
        container.Bind<BuildingAccessHandler>().As<IBuildingAccessHandler>().Order(-49);
        container.Bind<Building3DPresenter>().As<IBuildingViewHandler>().Eager();
        container.Bind<BuildingDetailsPresenter>();
        container.Bind<BuildingTitlePresenter>();
        container.Bind<BuildingUpgradePresenter>();
        container.Bind<BuildingUpgradeHandler>()
            .As<IBuildingUpgradeHandler>()
            .As<IBuildingUpgradeSkipHandler>()
            .As<IUpgradeStartPrevention>();
        container.Bind<BuildingConstructionHandler>().As<IBuildingConstructionHandler>();
        // Chips are bound under the one interface IViewInitializable, so a derived installer can
        // add a chip of its own, as the town hall does for blobs, without a change to this list.
        container.Bind<BuildingLevelChipPresenter>().As<IViewInitializable>();
        container.Bind<BuildingXpChipPresenter>().As<IViewInitializable>();
        container.Bind<BuildingUpgradeChipPresenter>().As<IViewInitializable>();
        container.Bind<BuildingBuildChipPresenter>().As<IViewInitializable>();
        container.Bind<BuildingStageRequirementChipPresenter>().As<IViewInitializable>();
        container.Bind<BuildingCanvasStateHandler>();
        // Has to bind something as BuildingFacade, since FacadeRegistration below injects that
        // type.
        BindFacade(container);
        container.DeclareSignals<BuildingConstructedSignal>();
        container.Bind<FacadeRegistration>().With(Type());
        // Comes after the common bindings, so skills and actions build on a container that already
        // has the building's data, settings, properties and events declared.
        InstallMore(container);
    }

protected:
    // One id serves several lookups: the saved building data, the remote settings, the definition
    // under "Buildings/", and for some buildings the skills folder and the action. Changing it for
    // an existing building would part it from its saved progress.
    virtual std::string BuildingId() const = 0;
    // The key under which the scene finds the facade. It must match the class that BindFacade
    // binds: the raids look up BuildingType::TownHall and static_cast the result to
    // TownHallBuilding, with no check at run time.
    virtual BuildingType Type() const = 0;
    virtual void BindBuildingConfig(Container& container) {
        const std::string id = BuildingId();
        container
            .BindMethod([id](Container& building) {
                // Empty when the config yields no settings for this id; the building then runs on
                // Unusable() instead of failing to resolve IBuildingSettings.
                std::optional<BuildingSettings> settings =
                    BuildingConfigSource::Fetch(building.Resolve<IRemoteConfig>(), id);
                return BuildingSettingsHolder(settings ? *settings : Unusable());
            })
            .As<IBuildingSettings>();
    }
    // Empty by default, which is how the town hall leaves it. An override further down the
    // hierarchy must call its parent's, or the parent's bindings are lost.
    virtual void InstallMore(Container&) {}
    /// The building's own facade, under `BuildingFacade` and `IBuilding`.
    virtual void BindFacade(Container& container) = 0;

private:
    /// Tells the scene of the building once its container stands.
    class FacadeRegistration : public Service {
    public:
        explicit FacadeRegistration(BuildingType type) : _type(type) {}

    private:
        // Until this has run, Find returns null for the type. A second building of the same type
        // would replace the first, since Add assigns to the map entry.
        void Initialize() override { _buildings.Add(_type, _facade); }

        BuildingType _type;
        // This one lives in the scene's container, while the facade below is the building's own;
        // the service exists to join the two.
        StrongholdBuildings& _buildings = Inject();
        BuildingFacade& _facade = Inject();
    };
};

// The town hall has neither skills nor a timed action. Its loot and defence are bound together
// with the facade, because TownHallBuilding injects ITownProperties and BlobsCollector and hands
// them to the raids, which read the protection rate and remove the stolen blobs.
class TownHallInstaller : public BuildingInstaller {
public:
    Ref<TownLootContainerView> lootContainer;
    Ref<TownHallStatsContainerView> statsContainer;
    FIELDS_WITH_BASE(BuildingInstaller, lootContainer, statsContainer)

private:
    void BindFacade(Container& container) override {
        container.Bind<TownProperties>().As<ITownProperties>().Order(-40);
        container.Bind<BlobsCollector>();
        container.Bind<BuildingBlobsChipPresenter>().As<IViewInitializable>();
        container.BindInstance(lootContainer);
        container.BindInstance(statsContainer);
        container.Bind<TownHallLootPresenter>();
        container.Bind<TownHallStatsPresenter>();
        container.Bind<TownHallBuilding>().As<BuildingFacade>().As<IBuilding>().Eager();
    }
    std::string BuildingId() const override { return BuildingIdentifiers::TownHallBuilding; }
    BuildingType Type() const override { return BuildingType::TownHall; }
    // Replaces the common binding because the town hall's settings extend BuildingSettings with
    // benefits per upgrade, which a plain BuildingSettingsHolder would not carry.
    void BindBuildingConfig(Container& container) override {
        container
            .BindMethod([](Container& building) {
                std::optional<TownHallBuildingSettings> settings =
                    BuildingConfigSource::FetchTownHall(building.Resolve<IRemoteConfig>());
                if (!settings) {
                    settings.emplace();
                    // Assigns only the BuildingSettings part of the new object. The town hall's
                    // own fields keep their defaults, so upgradeBenefits needs its blank entry
                    // separately.
                    static_cast<BuildingSettings&>(*settings) = Unusable();
                    settings->upgradeBenefits = {{}};
                }
                return TownHallSettingsHolder(*settings);
            })
            .As<IBuildingSettings>();
    }
};

/// The settings of a building's timed action, which its upgrade drawer shows before the action itself is there.
template <class Settings>
void BindActionSettings(Container& container, std::optional<Settings> BuildingActionConfig::* member) {
    // The member pointer selects which action's settings to take from the shared config, so one
    // function serves all three buildings. If that entry is absent, a default Settings is used;
    // unlike missing building settings, this does not lock the building.
    container.BindMethod([member](Container& building) {
        return BuildingActionConfigSource::FetchActionConfig(building.Resolve<IRemoteConfig>(), member)
            .value_or(Settings{});
    });
}

/// A building's timed action with its panel, in the building's container.
template <class TAction, class TView, class TPresenter>
struct BuildingActionInstaller {
    static void Install(Container& container, const std::string& buildingId, Ref<TView> panel) {
        InstallBuildingAction<TAction>(container, buildingId);
        container.BindInstance(panel);
        // The presenter type depends on a template parameter, so "template" is required here;
        // without it the compiler would read the "<" after As as a comparison.
        container.Bind<TPresenter>().template As<IActionRewardClaimHandler>();
        container.Bind<BuildingActionChipPresenter>().As<IViewInitializable>();
    }
};

using BankActionInstaller = BuildingActionInstaller<BankAction, BankActionContainer, BankActionPresenter>;
using AbilityLabActionInstaller =
    BuildingActionInstaller<AbilityLabAction, AbilityLabActionContainer, AbilityLabActionPresenter>;

/// The trade also has its choice of cards and its record of them.
struct TradeActionInstaller {
    static void Install(Container& container, const std::string& buildingId, Ref<TradeActionContainer> panel,
                        Ref<CardTradeSelectDrawer> selectDrawer) {
        // Returned by reference so that the trade writes into the saved record itself. The record
        // is a single member of the stronghold's data and is not looked up by building id, so a
        // second trading building would share it.
        container.BindMethod([](Container& building) -> TradeActionCardData& {
            return building.Resolve<StrongholdDataProcessor>().Data().tradeActionCardData;
        });
        container.BindInstance(selectDrawer);
        container.Bind<CardTradeSelectPresenter>();
        BuildingActionInstaller<TradeAction, TradeActionContainer, TradeActionPresenter>::Install(container, buildingId,
                                                                                                  panel);
    }
};

/// A building whose level-ups bring skill points.
class SkilledBuildingInstaller : public BuildingInstaller {
public:
    Ref<BuildingSkillsContainer> skillsContainer;
    FIELDS_WITH_BASE(BuildingInstaller, skillsContainer)

protected:
    void InstallMore(Container& container) override {
        // Binds the saved skill data, the skill points and one BuildingSkill for each .json
        // definition in the building's folder. A new skill therefore needs only a new file, and an
        // empty folder leaves the points without skills to spend them on.
        BuildingSkillsInstaller::Install(container, BuildingId());
        container.BindInstance(skillsContainer);
        container.Bind<BuildingSkillsPresenter>();
        container.Bind<BuildingSkillAvailableChipPresenter>().As<IViewInitializable>();
    }
};

class BankInstaller : public SkilledBuildingInstaller {
public:
    Ref<BankActionContainer> actionContainer;
    FIELDS_WITH_BASE(SkilledBuildingInstaller, actionContainer)

private:
    std::string BuildingId() const override { return BuildingIdentifiers::BankBuilding; }
    BuildingType Type() const override { return BuildingType::CentralBank; }
    void BindFacade(Container& container) override {
        // BankBuilding injects BankAction, which InstallMore binds only later. That works as long
        // as nothing resolves the facade while bindings are still being added.
        container.Bind<BankBuilding>().As<BuildingFacade>().As<IBuilding>().Eager();
    }
    void InstallMore(Container& container) override {
        BindActionSettings(container, &BuildingActionConfig::centralBankActionSettings);
        // Without this call the bank would lose its skills, their points and their chip, since
        // this override hides the one in SkilledBuildingInstaller.
        SkilledBuildingInstaller::InstallMore(container);
        BankActionInstaller::Install(container, BuildingId(), actionContainer);
    }
};

// Built like the bank, with its own action and panel. Its facade adds nothing, though, so code
// outside the building cannot reach the action through it as it can with BankBuilding.
class AbilityLabInstaller : public SkilledBuildingInstaller {
public:
    Ref<AbilityLabActionContainer> actionContainer;
    FIELDS_WITH_BASE(SkilledBuildingInstaller, actionContainer)

private:
    std::string BuildingId() const override { return BuildingIdentifiers::AbilityLabBuilding; }
    BuildingType Type() const override { return BuildingType::AbilityLab; }
    void BindFacade(Container& container) override {
        container.Bind<AbilityLabBuilding>().As<BuildingFacade>().As<IBuilding>().Eager();
    }
    void InstallMore(Container& container) override {
        BindActionSettings(container, &BuildingActionConfig::abilityLabActionSettings);
        SkilledBuildingInstaller::InstallMore(container);
        AbilityLabActionInstaller::Install(container, BuildingId(), actionContainer);
    }
};

// Derives from BuildingInstaller directly, so its level-ups bring no skill points. InstallMore has
// no parent bindings to keep, as the base version is empty.
class TradeWagonInstaller : public BuildingInstaller {
public:
    Ref<TradeActionContainer> actionContainer;
    Ref<CardTradeSelectDrawer> tradeSelectDrawer;
    FIELDS_WITH_BASE(BuildingInstaller, actionContainer, tradeSelectDrawer)

private:
    std::string BuildingId() const override { return BuildingIdentifiers::TradeWagonBuilding; }
    BuildingType Type() const override { return BuildingType::TradeWagon; }
    void BindFacade(Container& container) override {
        container.Bind<TradeWagonBuilding>().As<BuildingFacade>().As<IBuilding>().Eager();
    }
    void InstallMore(Container& container) override {
        BindActionSettings(container, &BuildingActionConfig::tradeWagonActionSettings);
        TradeActionInstaller::Install(container, BuildingId(), actionContainer, tradeSelectDrawer);
    }
};

// BuildingInstaller and SkilledBuildingInstaller are left out because they still have pure virtual
// methods and cannot be created. A further building needs its installer here, a BuildingType, and
// a template in StrongholdBuildings::Settings and in the list that its Initialize walks.
REGISTER_COMPONENT(StrongholdInstaller)
REGISTER_COMPONENT(Stronghold::UIInstaller)
REGISTER_COMPONENT(TownHallInstaller)
REGISTER_COMPONENT(BankInstaller)
REGISTER_COMPONENT(AbilityLabInstaller)
REGISTER_COMPONENT(TradeWagonInstaller)

} // namespace Velkor
