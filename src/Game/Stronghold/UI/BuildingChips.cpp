#include "Game/Stronghold/UI/BuildingChips.h"

#include "Engine/Engine.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Signals/StrongholdSignals.h"
#include "Game/Stronghold/Actions/BuildingAction.h"
#include "Game/Stronghold/Buildings/BuildingModel.h"
#include "Game/Stronghold/Skills/BuildingSkills.h"
#include "Game/Stronghold/TownHall/TownHall.h"
#include "Game/Stronghold/UI/BuildingUpgradeUI.h"
#include "Game/Stronghold/World/BuildingViews.h"
#include "Game/Toolkit/Registry/IUiElementRegistry.h"
#include "Game/Toolkit/Registry/UiElementIds.h"

namespace Velkor {

REGISTER_COMPONENT(BuildingStageRequirementChipView)
REGISTER_COMPONENT(BuildingBuildChipView)
REGISTER_COMPONENT(BuildingLevelChipView)
REGISTER_COMPONENT(BuildingUpgradeChipView)
REGISTER_COMPONENT(BuildingXpChipView)
REGISTER_COMPONENT(BuildingActionChipView)
REGISTER_COMPONENT(BuildingTownHallBlobsChipView)

void BuildingFloatingUIPresenter::InitializeView() {
    _signalBus.Subscribe<BuildingConstructedSignal>(*this, [this] { CreateChipView(); });
    CreateChipView();
}

SceneObject& BuildingFloatingUIPresenter::CreateChip(const Template& chipTemplate, Ref<SceneObject> parent,
                                                     Vec3 screenOffset) {
    SceneObject& chip = Instantiate(chipTemplate, {.parent = parent});
    const BuildingView* view = _viewHandler.ViewInstance();
    InitializeFloating(view ? view->Object().Position() : _targetWorldPosition, screenOffset, chip);
    Tick();
    return chip;
}

void BuildingFloatingUIPresenter::InitializeFloating(Vec3 targetWorldPosition, Vec3 screenOffset,
                                                     SceneObject& uiObjectTransform) {
    _targetWorldPosition = targetWorldPosition;
    _screenOffset = screenOffset;
    _uiObjectTransform = uiObjectTransform;
}

void BuildingFloatingUIPresenter::Tick() {
    if (!_uiObjectTransform)
        return;
    _uiObjectTransform->SetPosition(_camera.GetCamera().WorldToScreen(_targetWorldPosition) + _screenOffset);
}

void BuildingXpChipView::ShowAnimation(int startXp, int targetXp, int maxXp) {
    Tween::Value(
        *this, static_cast<float>(startXp), static_cast<float>(targetXp), 1,
        [this, maxXp](float shown) {
            fillImage->SetFillAmount(maxXp > 0 ? shown / static_cast<float>(maxXp) : 1);
            xpLabel->SetText(FormatText(xpFormat, static_cast<int>(std::floor(shown)), maxXp));
        },
        Ease::OutSine);
    Tween::Alpha(canvasGroup, 1, 0.2f).From(0.0f);
    Tween::Alpha(canvasGroup, 0, 0.33f).Delay(2).OnComplete(*this, [this] {
        CanvasGroupExtensions::Hide(canvasGroup);
    });
}

void BuildingStageRequirementChipPresenter::CreateChipView() {
    if (_access.IsBuildingUnlocked() || _access.IsReadyToBuild()) {
        if (_uiObjectTransform)
            _uiObjectTransform->Destroy();
        _uiObjectTransform = {};
        return;
    }
    if (!_uiObjectTransform)
        CreateChip(_settings).Require<BuildingStageRequirementChipView>().SetView(_buildingSettings.UnlockStage());
}

void BuildingStageRequirementChipPresenter::Dispose() {
    if (_uiObjectTransform)
        _uiObjectTransform->Destroy();
}

void BuildingBuildChipPresenter::CreateChipView() {
    if (!_access.IsReadyToBuild()) {
        DestroyChip();
        return;
    }
    if (_uiObjectTransform)
        return;
    CommonButton& button = CreateChip(_settings).Require<BuildingBuildChipView>().Button();
    button.OnClickEvent.Subscribe(*this, [this] { _construction.ConstructBuilding(); });
    _registered = button;
    _registeredId = FormatText(UiElementIds::Stronghold::BuildChipButton, _definition.Id());
    _registry.Register(_registeredId, button);
}

void BuildingBuildChipPresenter::DestroyChip() {
    if (_registered)
        _registry.Unregister(_registeredId, *_registered);
    _registered = {};
    if (_uiObjectTransform)
        _uiObjectTransform->Destroy();
    _uiObjectTransform = {};
}

void BuildingBuildChipPresenter::Dispose() {
    DestroyChip();
}

void BuildingLevelChipPresenter::CreateChipView() {
    if (!_access.IsBuildingUnlocked() || _uiObjectTransform)
        return;
    Ref<BuildingLevelChipView> chip = CreateChip(_settings).Require<BuildingLevelChipView>();
    _events.OnLevelUp().Subscribe(*this, [this, chip] {
        if (chip)
            chip->SetView(_properties.Level());
    });
    chip->SetView(_properties.Level());
}

void BuildingUpgradeChipPresenter::CreateChipView() {
    if (!_isSubscribed) {
        _isSubscribed = true;
        _properties.Xp().Changed().Subscribe(*this, &BuildingUpgradeChipPresenter::Update);
        _upgrade.UpgradeTimer().Started.Subscribe(*this, &BuildingUpgradeChipPresenter::Update);
        _upgrade.UpgradeTimer().Completed.Subscribe(*this, &BuildingUpgradeChipPresenter::Update);
        _events.OnLevelUp().Subscribe(*this, &BuildingUpgradeChipPresenter::Update);
        _prevention.IsUpgradeStartPrevented().Changed().Subscribe(*this, &BuildingUpgradeChipPresenter::Update);
    }
    Update();
}

void ShowCountdownOrButton(BuildingTimerView& countdown, CommonButton& button, bool showsCountdown) {
    countdown.Object().SetActive(showsCountdown);
    button.Object().SetActive(!showsCountdown);
}

void BuildingUpgradeChipPresenter::Update() {
    if (!_chip) {
        _chip = CreateChip(_settings).Require<BuildingUpgradeChipView>();
        _chip->OnUpgradeClick().Subscribe(*this, [this] {
            _upgradePresenter.ShowUpgradeDrawer();
            _focus.FocusOnBuilding();
        });
        _chip->OnSkipClick().Subscribe(*this, [this] { _upgrade.SkipUpgrade(); });
    }
    // A site has nothing to upgrade yet.
    const bool isFree = !_prevention.IsUpgradeStartPrevented().Value() && _access.IsBuildingUnlocked();
    if (isFree && _upgrade.UpgradeTimer().IsRunning()) {
        _chip->Object().SetActive(true);
        _chip->ToggleView(true);
        _chip->SetTimer(_upgrade.UpgradeTimer());
    } else if (isFree && _upgrade.CanUpgrade()) {
        _chip->ToggleView(false);
        _chip->Object().SetActive(true);
    } else {
        _chip->Object().SetActive(false);
    }
}

void BuildingXpChipPresenter::CreateChipView() {
    if (_isSubscribed)
        return;
    _isSubscribed = true;
    _events.OnXpGain().Subscribe(*this, [this](int before, int after) {
        CreateChip(_settings).Require<BuildingXpChipView>().ShowAnimation(before, after, _properties.XpForLevelUp());
    });
}

void BuildingTownHallBlobsChipView::SetView(int blobs) {
    blobsLabel->SetText(IntegerExtensions::ToFormattedNumberString2(blobs));
}

void BuildingActionChipPresenter::CreateChipView() {
    if (!_chip) {
        _chip = CreateChip(_settings.actionChipTemplate, _settings.chipRoot, _settings.screenOffset)
                    .Require<BuildingActionChipView>();
        _chip->Object().SetActive(false);
        _chip->OnClaimClick().Subscribe(*this, [this] { _claim.ClaimReward(); });
        _chip->OnSkipClick().Subscribe(*this, [this] { _skip.SkipAction(); });
    }
    if (_isSubscribed)
        return Apply();
    _isSubscribed = true;
    _action.ActionState().Subscribe(*this, [this] { Apply(); });
}

void BuildingActionChipPresenter::Apply() {
    switch (_action.ActionState().Value()) {
    case BuildingActionState::NotStarted: _chip->Object().SetActive(false); break;
    case BuildingActionState::Ongoing:
        _chip->Object().SetActive(true);
        _chip->ToggleClaimableView(false);
        _chip->StartTimer(_action.Timer());
        break;
    case BuildingActionState::Complete:
        _chip->Object().SetActive(true);
        _chip->ToggleClaimableView(true);
        break;
    }
}

void BuildingSkillAvailableChipPresenter::CreateChipView() {
    if (!_chip)
        _chip = CreateChip(_settings);
    if (_isSubscribed)
        return _chip->SetActive(_points.SkillPoints().Value() > 0);
    _isSubscribed = true;
    _points.SkillPoints().Subscribe(*this, [this](int points) { _chip->SetActive(points > 0); });
}

void BuildingBlobsChipPresenter::CreateChipView() {
    if (!_chip)
        _chip = CreateChip(_settings).Require<BuildingTownHallBlobsChipView>();
    if (_isSubscribed)
        return Show(_collector.BlobsAccumulated().Value());
    _isSubscribed = true;
    _collector.BlobsAccumulated().Subscribe(*this, &BuildingBlobsChipPresenter::Show);
}

void BuildingBlobsChipPresenter::Show(int blobs) {
    _chip->Object().SetActive(blobs >= _settings.blobsShowLimit);
    _chip->SetView(blobs);
}

} // namespace Velkor
