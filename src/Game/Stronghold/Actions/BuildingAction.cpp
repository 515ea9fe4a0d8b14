/*
 * Runs a building's timed action and records it so that it survives a restart. The state goes from
 * NotStarted through Ongoing to Complete: a start takes the bricks and sets the timer, the timer's
 * end completes the action, and a claim pays the experience and clears the record. Other services
 * follow that state, one to keep action and upgrade apart, one to play the effect on the building.
 * The templates at the end choose the action settings from the remote or the bundled config.
 */
#include "Game/Stronghold/Actions/BuildingAction.h"

#include "Engine/Engine.h"
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Signals/StrongholdSignals.h"
#include "Game/Core/Stronghold/StrongholdSettings.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Services/Advertisement/RewardedAdPlacements.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"
#include "Game/Stronghold/Buildings/BuildingModel.h"
#include "Game/Stronghold/StrongholdBuildings.h"
#include "Game/Stronghold/World/BuildingViews.h"

namespace Velkor {

namespace {

constexpr float SquashHeight = 1.35f;
constexpr float SquashLegSeconds = 0.2f;

} // namespace

void BuildingAction::Initialize() {
    _events.OnLevelUp().Subscribe(*this, [this](int level) { UpdateActionParameters(level); });
    // The subscription covers later level-ups; the level already reached is applied here.
    UpdateActionParameters(_properties.Level());
    RestoreState();
    _timer.Completed.Subscribe(*this, [this] { _state.Set(BuildingActionState::Complete); });
}

// Affects the next start and the next claim. A countdown already running keeps the duration saved
// in its record.
void BuildingAction::SetParameters(const BuildingActionParams& params) {
    _brickCost = params.BrickCost;
    _xpReward = params.XpReward;
    _duration = params.Duration;
}

void BuildingAction::RestoreState() {
    // The record alone decides, so an action whose time ran out while the game was closed is
    // complete at once. Started at 1000 for 600 seconds, it is complete from 1600 on; at 1500 the
    // timer gets the end time 1600 with the full 600, not the 100 that remain.
    const uint64_t now = TimeUtils::GetCurrentTime();
    if (!_data.isOngoing) {
        _state.Set(BuildingActionState::NotStarted);
    } else if (now >= _data.startTime + _data.duration) {
        _state.Set(BuildingActionState::Complete);
    } else {
        _state.Set(BuildingActionState::Ongoing);
        _timer.StartTimer(_data.startTime + _data.duration, static_cast<int>(_data.duration));
    }
}

bool BuildingAction::CanStartAction() const {
    // A site's drawer can be opened too, but nothing is done at a building that does not stand.
    return !_isPrevented.Value() && _state.Value() == BuildingActionState::NotStarted && _access.IsBuildingUnlocked();
}

void BuildingAction::StartAction() {
    if (!CanStartAction())
        return;
    // The countdown starts last: one of no seconds completes inside its start, and then leaves the action complete
    // rather than running for good; and the record is on disk before anything hears of the start.
    _state.Set(BuildingActionState::Ongoing);
    _data.isOngoing = true;
    // A negative duration would turn into a huge number in the unsigned record, so it counts as
    // zero.
    _data.duration = static_cast<uint64_t>(std::max(_duration, 0));
    _data.startTime = TimeUtils::GetCurrentTime();
    _stronghold.Process();
    _bricks.Remove(_brickCost);
    _timer.StartDuration(_duration);
}

void BuildingAction::SkipAction() {
    _ads.ShowRewardedAd(RewardedAdPlacements::StrongholdBuildingActionSkip, {*this, [this](bool rewarded) {
                                                                                 if (rewarded)
                                                                                     ApplySkip();
                                                                             }});
}

void BuildingAction::ApplySkip() {
    // A reward that comes late or twice moves only a running action; the record moves before the timer may complete.
    if (!_data.isOngoing || !_timer.IsRunning())
        return;
    const auto skip = static_cast<uint64_t>(std::max(_strongholdSettings.SkipSeconds(), 0));
    // Moving the start back brings the end forward by as much: with a skip of 1800, a start of
    // 5000 becomes 3200. A start no greater than the skip becomes 1, as the unsigned subtraction
    // would otherwise reach zero or wrap round.
    _data.startTime = _data.startTime > skip ? _data.startTime - skip : 1;
    _stronghold.Process();
    // The timer moves by the same amount as the record, so the running countdown and one restored
    // after a restart agree on the end.
    _timer.SkipSeconds(static_cast<int>(skip));
}

void BuildingAction::ClaimReward() {
    // The state goes back first, so whoever follows it, such as the upgrade prevention, has
    // reacted before any experience is added.
    _state.Set(BuildingActionState::NotStarted);
    // The town hall gains the full reward beside the building, not a share of it: for 50, another
    // building's claim gives 50 to each. If no town hall is found, that part is skipped.
    if (BuildingFacade* townHall = _buildings.Find(BuildingType::TownHall))
        townHall->Properties().AddXp(_xpReward);
    _properties.AddXp(_xpReward);
    _data.Clear();
    _stronghold.Process();
    // Fired last, so listeners find the record already cleared and saved.
    _signalBus.Fire(BuildingActionCompleteSignal{_definition.buildingType});
}

void BuildingActionUpgradePreventionHandler::Initialize() {
    _action.ActionState().Subscribe(*this, [this] { Update(); });
    _upgrade.UpgradeTimer().Started.Subscribe(*this, [this] { Update(); });
    _upgrade.UpgradeTimer().Completed.Subscribe(*this, [this] { Update(); });
}

// Both flags are worked out anew from the current state, so it does not matter which event came.
// The two sides differ: an upgrade blocks the action only while its timer runs, but a completed
// action still blocks the upgrade until its reward is claimed.
void BuildingActionUpgradePreventionHandler::Update() {
    _actionPrevention.IsActionStartPrevented().Set(_upgrade.UpgradeTimer().IsRunning());
    _upgradePrevention.IsUpgradeStartPrevented().Set(_action.ActionState().Value() != BuildingActionState::NotStarted);
}

REGISTER_COMPONENT(BuildingActionVfx)

void BuildingActionVfxPresenter::Initialize() {
    _action.ActionState().Subscribe(*this, [this](BuildingActionState state) {
        BuildingView* view = _viewHandler.ViewInstance();
        // Stopping needs only the effect, so it comes before the check for a view.
        if (state != BuildingActionState::Ongoing) {
            if (_effect)
                _effect->mainParticle->Stop();
            return;
        }
        if (!view)
            return;
        // Two yoyo cycles stretch the view to 1.35 in 0.2 seconds and bring it back in another
        // 0.2.
        Tween::ScaleY(view->Object(), SquashHeight, SquashLegSeconds, Ease::OutBack).Cycles(2, CycleMode::Yoyo);
        if (!_effect && _definition.actionVfxTemplate)
            _effect = Instantiate<BuildingActionVfx>(_definition.actionVfxTemplate,
                                                     {.position = view->Object().Position(), .rotation = Quat()});
        if (_effect)
            _effect->mainParticle->Play();
    });
}

namespace BuildingActionConfigSource {

// Checks only the member asked for, so a remote config that is good for one building and empty for
// another serves the first, while the second falls back to the bundled file. If that fails too,
// the result may be missing or hold no parameters, which the caller must expect.
template <class Settings>
std::optional<Settings> FetchActionConfig(const IRemoteConfig& remoteConfig,
                                          std::optional<Settings> BuildingActionConfig::* member) {
    const auto isValid = [](const std::optional<Settings>& settings) {
        return settings && !settings->ActionParams.empty();
    };
    const auto GetActionConfig = [member](const BuildingActionConfig& config) { return config.*member; };
    std::optional<BuildingActionConfig> remote;
    // A parse error leaves the remote config empty, which leads to the bundled one below.
    try {
        remote = remoteConfig.ParseClass<BuildingActionConfig>(RemoteConfigKeys::BuildingActionConfig);
    } catch (const std::exception& error) {
        Log::Warning("Failed to parse remote building action config. Falling back to bundled default config. {}",
                     error.what());
    }
    if (remote && isValid(GetActionConfig(*remote)))
        return GetActionConfig(*remote);

    Log::Warning("Invalid remote building action config for {}. Falling back to bundled default config.",
                 Settings::Name);
    Resources& resources = Runtime::Get<Resources>();
    std::optional<BuildingActionConfig> bundled;
    if (!resources.Contains(BuildingActionConfig::BundledPath, ".json")) {
        Log::Error("Bundled building action config asset could not be loaded.");
    } else {
        try {
            bundled = ParseJson<BuildingActionConfig>(resources.ReadText(BuildingActionConfig::BundledPath, ".json"),
                                                      BuildingActionConfig::BundledPath);
        } catch (const std::exception& error) {
            Log::Error("Failed to parse bundled building action config. {}", error.what());
        }
    }
    std::optional<Settings> settings = bundled ? GetActionConfig(*bundled) : std::nullopt;
    if (!isValid(settings))
        Log::Error("Bundled building action config is invalid for {}.", Settings::Name);
    return settings;
}

// The template's body is in this source file, so each settings type used elsewhere needs its own
// instantiation here, or its callers will not link.
template std::optional<CentralBankActionSettings>
FetchActionConfig(const IRemoteConfig&, std::optional<CentralBankActionSettings> BuildingActionConfig::*);
template std::optional<AbilityLabActionSettings>
FetchActionConfig(const IRemoteConfig&, std::optional<AbilityLabActionSettings> BuildingActionConfig::*);
template std::optional<TradeWagonActionSettings>
FetchActionConfig(const IRemoteConfig&, std::optional<TradeWagonActionSettings> BuildingActionConfig::*);

} // namespace BuildingActionConfigSource
} // namespace Velkor
