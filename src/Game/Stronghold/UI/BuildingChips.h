#pragma once

#include "Game/Stronghold/UI/StrongholdShell.h"
#include "Game/Toolkit/Views/ViewInitializableManager.h"

namespace Velkor {

class BlobsCollector;
class BuildingUpgradePresenter;
class IActionRewardClaimHandler;
class IBuildingAction;
class IBuildingActionSkipHandler;
class IBuildingSkillPoints;
class IBuildingAccessHandler;
class IBuildingConstructionHandler;
class IBuildingSettings;
class IBuildingUpgradeHandler;
class IUiElementRegistry;
class IUpgradeStartPrevention;

/// Where the chips of one kind appear, and from what.
struct BuildingChipSettings {
    Vec3 viewOffset;
    Ref<SceneObject> chipsParent;
    Template chipViewTemplate;
    FIELDS(viewOffset, chipsParent, chipViewTemplate)
};

/// The same for the chips that came with actions, skills and loot, whose settings name their parts so.
struct BuildingRootChipSettings {
    Vec3 chipScreenOffset;
    Ref<SceneObject> chipRoot;
    Template chipViewTemplate;
    FIELDS(chipScreenOffset, chipRoot, chipViewTemplate)
};

/// A chip that floats over its building, made when first needed and made again when a building is built. Bound as
/// a view, so that it is first made once every other service of its building stands.
class BuildingFloatingUIPresenter : public Service, public IViewInitializable {
public:
    void InitializeView() override;

protected:
    void Tick() override;
    virtual void CreateChipView() = 0;

    /// The new chip follows the building.
    SceneObject& CreateChip(const Template& chipTemplate, Ref<SceneObject> parent, Vec3 screenOffset);
    SceneObject& CreateChip(const BuildingChipSettings& settings) {
        return CreateChip(settings.chipViewTemplate, settings.chipsParent, settings.viewOffset);
    }
    SceneObject& CreateChip(const BuildingRootChipSettings& settings) {
        return CreateChip(settings.chipViewTemplate, settings.chipRoot, settings.chipScreenOffset);
    }
    void InitializeFloating(Vec3 targetWorldPosition, Vec3 screenOffset, SceneObject& uiObjectTransform);

    SignalBus& _signalBus = Inject();
    StrongholdCamera& _camera = Inject();
    IBuildingViewHandler& _viewHandler = Inject();
    Vec3 _targetWorldPosition, _screenOffset;
    Ref<SceneObject> _uiObjectTransform;
};

class BuildingStageRequirementChipView : public Component {
public:
    Ref<Label> stageLabel;
    std::string stageTextFormat = "Reach Stage {0}";
    FIELDS(stageLabel, stageTextFormat)

    void SetView(int requiredStage) { stageLabel->SetText(FormatText(stageTextFormat, requiredStage)); }
};

class BuildingBuildChipView : public Component {
public:
    Ref<CommonButton> button;
    FIELDS(button)

    CommonButton& Button() const { return *button; }
};

class BuildingLevelChipView : public Component {
public:
    Ref<Label> levelLabel;
    std::string levelTextFormat = "LVL <size=26>{0}";
    Ref<SceneObject> skillPointsAvailableView;
    FIELDS(levelLabel, levelTextFormat, skillPointsAvailableView)

    void SetView(int level) { levelLabel->SetText(FormatText(levelTextFormat, level)); }
    /// The skill chip beside it tells of the points instead.
    void ToggleSkillPointsView(bool value) { skillPointsAvailableView->SetActive(value); }
};

/// The upgrade and action chips hold a button and a countdown in one place, and show one of them.
void ShowCountdownOrButton(BuildingTimerView& countdown, CommonButton& button, bool showsCountdown);

class BuildingUpgradeChipView : public Component {
public:
    Ref<CommonButton> upgradeButton;
    Ref<BuildingTimerView> progressTimerView;
    FIELDS(upgradeButton, progressTimerView)

    const Event<>& OnUpgradeClick() const { return upgradeButton->OnClickEvent; }
    const Event<>& OnSkipClick() const { return progressTimerView->OnSkipTimerClick(); }
    /// The countdown in place of the button, or the reverse.
    void ToggleView(bool isUpgrading) { ShowCountdownOrButton(*progressTimerView, *upgradeButton, isUpgrading); }
    void SetTimer(Timer& timer) { progressTimerView->Bind(timer); }
};

class BuildingXpChipView : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> fillImage;
    Ref<Label> xpLabel;
    std::string xpFormat = "{0}/{1}";
    FIELDS(canvasGroup, fillImage, xpLabel, xpFormat)

    void ShowAnimation(int startXp, int targetXp, int maxXp);
};

class BuildingStageRequirementChipPresenter : public BuildingFloatingUIPresenter {
public:
    struct Settings : BuildingChipSettings {};

private:
    void CreateChipView() override;
    void Dispose() override;

    const Settings& _settings = Inject();
    IBuildingAccessHandler& _access = Inject();
    const IBuildingSettings& _buildingSettings = Inject();
};

class BuildingBuildChipPresenter : public BuildingFloatingUIPresenter {
public:
    struct Settings : BuildingChipSettings {};

private:
    void CreateChipView() override;
    void Dispose() override;
    void DestroyChip();

    const Settings& _settings = Inject();
    IBuildingAccessHandler& _access = Inject();
    IBuildingConstructionHandler& _construction = Inject();
    IUiElementRegistry& _registry = Inject();
    const BuildingDefinition& _definition = Inject();
    Ref<CommonButton> _registered;
    std::string _registeredId;
};

class BuildingLevelChipPresenter : public BuildingFloatingUIPresenter {
public:
    struct Settings : BuildingChipSettings {};

private:
    void CreateChipView() override;

    const Settings& _settings = Inject();
    IBuildingProperties& _properties = Inject();
    IBuildingEvents& _events = Inject();
    IBuildingAccessHandler& _access = Inject();
};

class BuildingUpgradeChipPresenter : public BuildingFloatingUIPresenter {
public:
    struct Settings : BuildingChipSettings {};

private:
    void CreateChipView() override;
    void Update();

    const Settings& _settings = Inject();
    IBuildingUpgradeHandler& _upgrade = Inject();
    IBuildingEvents& _events = Inject();
    IBuildingProperties& _properties = Inject();
    IUpgradeStartPrevention& _prevention = Inject();
    IBuildingAccessHandler& _access = Inject();
    BuildingUpgradePresenter& _upgradePresenter = Inject();
    BuildingCameraFocusHandler& _focus = Inject();
    Ref<BuildingUpgradeChipView> _chip;
    bool _isSubscribed = false;
};

class BuildingXpChipPresenter : public BuildingFloatingUIPresenter {
public:
    struct Settings : BuildingRootChipSettings {};

private:
    void CreateChipView() override;

    const Settings& _settings = Inject();
    IBuildingEvents& _events = Inject();
    IBuildingProperties& _properties = Inject();
    bool _isSubscribed = false;
};

class BuildingActionChipView : public Component {
public:
    Ref<BuildingTimerView> actionTimerView;
    Ref<CommonButton> claimButton;
    FIELDS(actionTimerView, claimButton)

    const Event<>& OnClaimClick() const { return claimButton->OnClickEvent; }
    const Event<>& OnSkipClick() const { return actionTimerView->OnSkipTimerClick(); }
    /// The claim in place of the countdown, or the reverse.
    void ToggleClaimableView(bool value) { ShowCountdownOrButton(*actionTimerView, *claimButton, !value); }
    void StartTimer(Timer& timer) { actionTimerView->Bind(timer); }
};

class BuildingTownHallBlobsChipView : public Component {
public:
    Ref<Label> blobsLabel;
    FIELDS(blobsLabel)

    void SetView(int blobs);
};

class BuildingActionChipPresenter : public BuildingFloatingUIPresenter {
public:
    struct Settings {
        Vec3 screenOffset;
        Ref<SceneObject> chipRoot;
        Template actionChipTemplate;
        FIELDS(screenOffset, chipRoot, actionChipTemplate)
    };

private:
    void CreateChipView() override;
    void Apply();

    const Settings& _settings = Inject();
    IBuildingAction& _action = Inject();
    IBuildingActionSkipHandler& _skip = Inject();
    IActionRewardClaimHandler& _claim = Inject();
    Ref<BuildingActionChipView> _chip;
    bool _isSubscribed = false;
};

/// A marker while the building has skill points to spend.
class BuildingSkillAvailableChipPresenter : public BuildingFloatingUIPresenter {
public:
    struct Settings : BuildingRootChipSettings {};

private:
    void CreateChipView() override;

    const Settings& _settings = Inject();
    IBuildingSkillPoints& _points = Inject();
    Ref<SceneObject> _chip;
    bool _isSubscribed = false;
};

/// The town hall's loot, once there is enough of it to be worth a tap.
class BuildingBlobsChipPresenter : public BuildingFloatingUIPresenter {
public:
    struct Settings : BuildingRootChipSettings {
        int blobsShowLimit = 50;
        void Describe(auto& fields) {
            BuildingRootChipSettings::Describe(fields);
            fields.Add("blobsShowLimit", blobsShowLimit);
        }
    };

private:
    void CreateChipView() override;
    void Show(int blobs);

    const Settings& _settings = Inject();
    BlobsCollector& _collector = Inject();
    Ref<BuildingTownHallBlobsChipView> _chip;
    bool _isSubscribed = false;
};

} // namespace Velkor
