#pragma once

#include "Game/Stronghold/UI/StrongholdShell.h"

namespace Velkor {

class BuildingUpgradePresenter;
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

/// A chip that floats over its building, made when first needed and made again when a building is built.
class BuildingFloatingUIPresenter : public Service {
protected:
    void Initialize() override;
    void Tick() override;
    virtual void CreateChipView() = 0;

    /// The new chip follows the building.
    SceneObject& CreateChip(const BuildingChipSettings& settings);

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
};

class BuildingLevelChipView : public Component {
public:
    Ref<Label> levelLabel;
    std::string levelTextFormat = "LVL <size=26>{0}";
    FIELDS(levelLabel, levelTextFormat)

    void SetView(int level) { levelLabel->SetText(FormatText(levelTextFormat, level)); }
};

class BuildingUpgradeChipView : public Component {
public:
    Ref<CommonButton> upgradeButton;
    Ref<BuildingTimerView> progressTimerView;
    FIELDS(upgradeButton, progressTimerView)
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
    struct Settings : BuildingChipSettings {};

private:
    void CreateChipView() override;

    const Settings& _settings = Inject();
    IBuildingEvents& _events = Inject();
    IBuildingProperties& _properties = Inject();
    bool _isSubscribed = false;
};

} // namespace Velkor
