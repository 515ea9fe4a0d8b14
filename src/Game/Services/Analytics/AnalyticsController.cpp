/*
 * Subscribes to signals of the game and turns each into one or more events, which go to the
 * app-analytics logger and to the progression logger alike. Plain events pass through LogEventAll
 * and stage events through LogLevelAll, so the two services get the same calls in the same order.
 * The subscriptions are made once, in Initialize, and keep no state between signals.
 */
#include "Game/Services/Analytics/AnalyticsController.h"

#include "Engine/Core/Strings.h"
#include "Engine/Inject/SignalBus.h"
#include "Game/Core/CardSystem/AbilityConfig.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Core/Signals/CardSignals.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Services/Analytics/AnalyticsEventsLogger.h"
#include "Game/Services/Analytics/ProgressionAnalytics.h"

namespace Velkor {

namespace {

// Ends up inside the event name: the app logger writes a start as "Level_Zombie_Start_" and the
// padded stage number, which keeps these stages apart from the ordinary ones.
constexpr std::string_view ZombieLevelGroupName = "Zombie";

} // namespace

void AnalyticsController::LogEventAll(std::string_view eventKey) {
    Log::Info("[ANALYTICS] Dispatch event: {}", eventKey);
    _appAnalyticsLogger.LogEvent(eventKey);
    _progressionLogger.LogEvent(eventKey);
}

void AnalyticsController::Initialize() {
    FollowStages();
    FollowAds();
    FollowCollection();
}

void AnalyticsController::FollowStages() {
    _signalBus.Subscribe<NextStageSignal>(*this, [this](const NextStageSignal& next) {
        // The signal carries the stage being entered, so the one before it is complete. Entering
        // stage 5 logs complete for 4, then start for 5.
        LogLevelAll(&IGameEventLogger::LogLevelCompleteEvent, next.Stage - 1);
        LogLevelAll(&IGameEventLogger::LogLevelStartEvent, next.Stage);
    });
    // Nobody moves on to the first stage: it starts with its tutorial.
    _signalBus.Subscribe<TutorialStartSignal>(*this, [this](const TutorialStartSignal& tutorial) {
        // Other tutorials raise the same signal, and without this test each of them would log
        // another start of stage 1.
        if (tutorial.TutorialName == "TrapTutorial")
            LogLevelAll(&IGameEventLogger::LogLevelStartEvent, 1);
    });
    _signalBus.Subscribe<AbilityActivatedSignal>(*this, [this](const AbilityActivatedSignal& cast) {
        LogEventAll(fmt::format(EventKeys::AbilityCast, cast.AbilityConfig->id));
    });

    // Builds one handler for three signal types; the inner lambda is generic and needs only a
    // Stage field. It captures the event by value because it outlives this call.
    const auto zombieStage = [this](LevelEvent event) {
        return [this, event](const auto& signal) { LogLevelAll(event, signal.Stage, ZombieLevelGroupName); };
    };
    _signalBus.Subscribe<ZombieEventJoinSignal>(*this, [this] { LogEventAll(EventKeys::ZombieEventJoin); });
    _signalBus.Subscribe<ZombieStageStartSignal>(*this, zombieStage(&IGameEventLogger::LogLevelStartEvent));
    _signalBus.Subscribe<ZombieStageFailedSignal>(*this, zombieStage(&IGameEventLogger::LogLevelFailedEvent));
    _signalBus.Subscribe<ZombieStageCompleteSignal>(*this, zombieStage(&IGameEventLogger::LogLevelCompleteEvent));
}

void AnalyticsController::FollowAds() {
    _signalBus.Subscribe<InterstitialAdShownAnalyticsSignal>(*this,
                                                             [this] { LogEventAll(EventKeys::InterstitialAdWatched); });
    // Fired only for an ad that was really watched, so rewards paid with a ticket are not counted
    // here.
    _signalBus.Subscribe<RewardedAdShownAnalyticsSignal>(*this, [this](const RewardedAdShownAnalyticsSignal& ad) {
        // A named placement gives two events, its own and the general one. Without a name only the
        // general one is logged, so that total still covers every signal.
        if (!ad.Placement.empty())
            LogEventAll(ad.Placement);
        LogEventAll(EventKeys::RewardedAdWatched);
    });
    _signalBus.Subscribe<AudioAdShownSignal>(*this, [this] { LogEventAll(EventKeys::IconAdWatched); });
}

void AnalyticsController::FollowCollection() {
    _signalBus.Subscribe<PlayerUpgradeSignal>(*this, [this](const PlayerUpgradeSignal& upgrade) {
        LogEventAll(fmt::format("Upgrade_{}_{}", EnumName(upgrade.UpgradeType), upgrade.NewLevel));
    });
    _signalBus.Subscribe<FortuneWheelSpinSignal>(*this, [this](const FortuneWheelSpinSignal& spin) {
        LogEventAll(fmt::format(EventKeys::FortuneWheelSpin, spin.SpinCount));
    });
    _signalBus.Subscribe<PackOpenSignal>(*this, [this](const PackOpenSignal& pack) {
        // The pack's kind is put in lower case here, while the upgrade event above keeps the
        // enum's own spelling.
        LogEventAll(fmt::format(EventKeys::PackOpen, ToLower(EnumName(pack.PackType))));
    });
    _signalBus.Subscribe<CardUpgradeSignal>(*this, [this](const CardUpgradeSignal& card) {
        LogEventAll(fmt::format(EventKeys::CardUpgrade, card.Id, card.Level));
    });
    _signalBus.Subscribe<CardFindSignal>(
        *this, [this](const CardFindSignal& card) { LogEventAll(fmt::format(EventKeys::CardFind, card.Id)); });
}

// Calls through a pointer to an interface method, which still reaches each logger's own override.
// Default arguments do not apply to such a call, so the group is always passed on, even when
// empty.
void AnalyticsController::LogLevelAll(LevelEvent event, int level, std::string_view group) {
    (_appAnalyticsLogger.*event)(level, group);
    (_progressionLogger.*event)(level, group);
}

} // namespace Velkor
