#include "Game/Stronghold/Buildings/BuildingModel.h"

#include "Engine/Core/Saturating.h"
#include "Engine/Engine.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/StrongholdSignals.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Meta/Stronghold/StrongholdServices.h"
#include "Game/Services/Advertisement/RewardedAdPlacements.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"
#include "Game/Stronghold/UI/StrongholdShell.h"
#include "Game/Stronghold/World/BuildingViews.h"
#include "Game/Stronghold/World/StrongholdCamera.h"

namespace Velkor {

namespace {

/// The construction keeps the camera on the new building while it rises.
constexpr float ConstructionFocusSeconds = 3.5f;

/// The timer counts in ints; a longer remote or saved duration stops at the longest that it can count, rather than
/// wrapping round to a short one.
int TimerSeconds(uint64_t seconds) {
    return static_cast<int>(std::min<uint64_t>(seconds, std::numeric_limits<int>::max()));
}

} // namespace

void BuildingProperties::Initialize() {
    _level = _data.level;
    _xp.Set(_data.xp);
    _xpForLevelUp = _settings.GetUpgradeRequirements(_level).requiredXp;
}

void BuildingProperties::AddXp(int value) {
    const int before = _xp.Value();
    // A remote bar below zero holds nothing, rather than a range that ends before it starts.
    const int after = std::clamp(SaturatingSum(before, value), 0, std::max(_xpForLevelUp, 0));
    _xp.Set(after);
    _data.xp = after;
    _stronghold.Process();
    _onXpGain.Raise(before, after);
}

void BuildingProperties::ResetXp() {
    _xp.Set(0);
    _data.xp = 0;
    _stronghold.Process();
}

void BuildingProperties::LevelUp() {
    _data.level = Increase(_level);
    _onLevelUp.Raise(_level);
    _stronghold.Process();
    _xpForLevelUp = _settings.GetUpgradeRequirements(_level).requiredXp;
}

void BuildingAccessHandler::StartBuilding() {
    _data.isNotBuilt = false;
    _stronghold.Process();
    UpdateBuildingStatus();
}

void BuildingAccessHandler::UpdateBuildingStatus() {
    const int unlockStage = _settings.UnlockStage();
    if (_currentLevel.Stage() < unlockStage) {
        _isUnlocked = _isReadyToBuild = false;
        _data.isNotBuilt = true;
        _stronghold.Process();
        return;
    }
    _isReadyToBuild = _data.isNotBuilt;
    _isUnlocked = !_data.isNotBuilt;
    if (!_data.isNotBuilt)
        return;
    if (unlockStage != 0) {
        _stronghold.Process();
        return;
    }
    _data.isNotBuilt = false;
    _stronghold.Process();
    _isReadyToBuild = false;
    _isUnlocked = true;
}

void BuildingCameraFocusHandler::Initialize() {
    _camera.OnFocusChanged.Subscribe(*this, [this](bool isFocused) {
        if (isFocused && _isFocused && !_isFocusing) {
            _isFocused = false;
            _properties.RaiseUnfocus();
        }
    });
}

void BuildingCameraFocusHandler::FocusOnBuilding() {
    const BuildingView& view = *_viewHandler.ViewInstance();
    _isFocusing = true;
    _camera.FocusOnBuilding(view.Object().Position(), view.CameraPositionOffset, view.CameraRotationOffset);
    _isFocusing = false;
    _isFocused = true;
    _properties.RaiseFocus();
    _audio.Play("UI/Whoosh");
}

void BuildingCameraFocusHandler::CancelFocus() {
    _isFocused = false;
    _camera.CancelFocus();
    _properties.RaiseUnfocus();
}

bool BuildingUpgradeHandler::CanUpgrade() const {
    // A site keeps the record of a building that a raised unlock stage took away, but nothing is done at a building
    // that does not stand.
    return _properties.Xp().Value() >= _properties.XpForLevelUp() && !_isPrevented.Value() &&
           _properties.Level() < _properties.MaxLevel() && _access.IsBuildingUnlocked();
}

void BuildingUpgradeHandler::Initialize() {
    _timer.Completed.Subscribe(*this, &BuildingUpgradeHandler::Complete);
    RestoreState();
}

void BuildingUpgradeHandler::RestoreState() {
    // An end that passed while the stronghold was closed completes the upgrade at once.
    if (_data.upgradeStartTime != 0)
        _timer.StartTimer(_data.upgradeStartTime + _data.upgradeDuration, TimerSeconds(_data.upgradeDuration));
}

void BuildingUpgradeHandler::StartUpgrade() {
    if (_isPrevented.Value())
        return;
    const BuildingUpgradeRequirements& requirements = _settings.GetUpgradeRequirements(_properties.Level());
    if (_player.Gold().Value() < LargeNumber(requirements.goldCost))
        return;

    _data.upgradeStartTime = TimeUtils::GetCurrentTime();
    _data.upgradeDuration = requirements.duration;
    _player.RemoveGold(LargeNumber(requirements.goldCost));
    _player.Process();
    _stronghold.Process();
    _timer.StartDuration(TimerSeconds(requirements.duration));
}

void BuildingUpgradeHandler::SkipUpgrade() {
    _ads.ShowRewardedAd(RewardedAdPlacements::StrongholdBuildingUpgradeSkip, {*this, [this](bool rewarded) {
                                                                                  if (rewarded)
                                                                                      ApplySkip();
                                                                              }});
}

void BuildingUpgradeHandler::ApplySkip() {
    // A reward may come late, after the upgrade has finished, or twice: only a running upgrade moves. The record moves
    // first, since a skip that reaches the end completes the upgrade, which clears it.
    if (_data.upgradeStartTime == 0 || !_timer.IsRunning())
        return;
    const auto skip = static_cast<uint64_t>(std::max(_strongholdSettings.Settings().SkipSeconds(), 0));
    _data.upgradeStartTime = _data.upgradeStartTime > skip ? _data.upgradeStartTime - skip : 1;
    _stronghold.Process();
    _timer.SkipSeconds(static_cast<int>(skip));
}

void BuildingUpgradeHandler::Complete() {
    _data.ClearUpgradeData();
    _properties.LevelUp();
    _properties.ResetXp();
    _signalBus.Fire(BuildingUpgradeSignal{_properties.Level(), _definition.Id()});
}

void BuildingConstructionHandler::ConstructBuilding() {
    _touchBlocker.ToggleTouchBlock(true);
    _access.StartBuilding();
    _viewHandler.CreateConstructedBuildingView();
    _focus.FocusOnBuilding();
    _properties.RaiseConstructed();
    _audio.Play("Stronghold/Buildings/BuildingConstruct");
    After(*this, ConstructionFocusSeconds, [this] {
        _focus.CancelFocus();
        _touchBlocker.ToggleTouchBlock(false);
    });
    _signalBus.Fire(BuildingConstructedSignal{});
}

} // namespace Velkor
