/*
 * Counts game events toward a mission's target and keeps the count in the season record. A new
 * mission first gets its own record from `GenerateMissionData`; `Initialize` needs that record,
 * reads the count saved under its id, shows the progress and starts listening. From then on a
 * matching event raises the count, stores it, sets `Progress` and updates the status, and the
 * record is saved at once or later, depending on the kind. Whole counts share `CountMission` and
 * its int map, while blobs use a large number and a map of their own.
 */
#include "Game/Meta/SeasonSystem/SeasonMissionKinds.h"
#include "Engine/Core/NumberFormat.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Waits.h"
#include "Game/Core/CardSystem/AbilityConfig.h"
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/CardSystem/CardIdentifier.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/SeasonDataProcessor.h"
#include "Game/Core/EnemySystem/DeathListeners.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Core/Signals/CardSignals.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Signals/StrongholdSignals.h"
#include "Game/Meta/PackSystem/CardIdProvider.h"

// Each kind counts one sort of event. Its targets and tokens are drawn by its definition's tuning when a period's
// missions are made.

namespace Velkor {

namespace {

using Period = SeasonMissionPeriodType;

// A missing entry gives `otherwise`, so a definition may leave its lists short: with {2, 5}, index
// 1 gives 5 and index 2 the fallback.
int At(const std::vector<int>& list, int index, int otherwise) {
    return index >= 0 && index < std::ssize(list) ? list[index] : otherwise;
}

int Capped(int value, int cap) {
    return cap > 0 ? std::min(value, cap) : value;
}

struct Draw {
    int target = 1;
    int tokens = 0;
};

// The target comes from the first source that has one: the period's fixed target, the period's own
// list, then `targets`; with none it stays 1. For targets {10, 20}, tokens {5, 8}, factors {1, 3,
// 10} and a target cap of 50, a weekly draw of index 1 gives 20 * 3 = 60, capped to 50, and 8 * 3
// = 24 tokens.
Draw DrawFor(const SeasonMissionTuning& tuning, Period period) {
    const auto index = static_cast<int>(period);
    Draw draw;
    // Stays -1 unless the target is drawn from `targets`, since only that draw has a matching
    // entry in `tokens`.
    int roll = -1;
    if (const int fixed = At(tuning.fixedTargets, index, 0); fixed > 0)
        draw.target = fixed;
    else if (index < std::ssize(tuning.periodTargets) && !tuning.periodTargets[index].empty())
        draw.target = Random::Pick(tuning.periodTargets[index]);
    else if (!tuning.targets.empty()) {
        roll = Random::Range(0, static_cast<int>(tuning.targets.size()));
        draw.target = Capped(tuning.targets[roll] * At(tuning.targetFactors, index, 1), tuning.targetCap);
    }

    // A fixed token count wins whichever way the target was found. Without it, a fixed or
    // by-period target leaves the tokens at 0.
    if (const int fixed = At(tuning.fixedTokens, index, 0); fixed > 0)
        draw.tokens = fixed;
    else if (roll >= 0) {
        const int factor = At(tuning.tokenFactors.empty() ? tuning.targetFactors : tuning.tokenFactors, index, 1);
        // The drawn target stands in for a missing token entry before its factor and cap, so the
        // factor is applied only once.
        draw.tokens = Capped(At(tuning.tokens, roll, tuning.targets[roll]) * factor, tuning.tokenCap);
    }
    return draw;
}

/// A mission whose count is a whole number, kept in the season record's int map.
class CountMission : public SeasonMission {
public:
    std::string GetGoalString() const override { return FormatText(Definition->goal, Target()); }
    std::string GetProgressString() const override { return std::to_string(_count); }

    // `MissionData` must be set by now, either by `GenerateMissionData` or from the stored list.
    // The saved count is read before listening starts, so the first event adds to it and not to 0.
    void Initialize() override {
        _count = _season.Data().missionProgressIntMap.TryGetProgress(MissionData->id);
        ShowProgress();
        Listen();
    }

    std::shared_ptr<SeasonMissionData> GenerateMissionData(std::string id, Period period) override {
        MissionData = std::make_shared<SeasonMissionData>();
        MissionData->id = std::move(id);
        MissionData->type = Kind();
        MissionData->period = period;
        Roll(*MissionData);
        return MissionData;
    }

protected:
    virtual SeasonMissionType Kind() const = 0;
    virtual void Listen() = 0;
    /// Fills the target and the tokens.
    virtual void Roll(SeasonMissionData& data) {
        const Draw draw = DrawFor(Definition->tuning, data.period);
        data.numberParam = draw.target;
        data.tokenReward = draw.tokens;
    }

    int Target() const { return MissionData->numberParam; }

    /// Counts and saves, with the status that the count gives.
    void Count(int amount, bool cappedAtTarget = false) {
        // Added as a double, so that a large amount cannot overflow the int: 2147483647 + 1 is
        // clamped back to 2147483647.
        const int count = ClampTo<int>(static_cast<double>(_count) + amount);
        // With a target of 10, a count of 8 and 5 more stop at 10 when capped; otherwise the count
        // runs on to 13 and the progress to 1.3.
        Store(cappedAtTarget ? std::min(count, Target()) : count);
        ShowProgress();
        // Saved last, so that the record holds both the new count and a status that has just
        // turned to completed.
        _season.Process();
    }

    /// Counts, to be saved later.
    void Store(int count) {
        _count = count;
        _season.Data().missionProgressIntMap.SaveProgress(MissionData->id, _count);
    }

    void ShowProgress() {
        // The divisor is at least 1, so a target of 0 cannot divide by zero. The status is updated
        // afterwards because it is judged by this value: 3 of 4 gives 0.75 and changes nothing.
        Progress.Set(static_cast<float>(_count) / static_cast<float>(std::max(Target(), 1)));
        UpdateStatus();
    }

    int _count = 0;
};

/// Counts each of a signal that `Accepts`, by its `AmountOf`.
template <class Signal, SeasonMissionType Type>
class SignalCountMission : public CountMission {
protected:
    SeasonMissionType Kind() const override { return Type; }
    void Listen() override {
        // Tied to `_running`, so `Dispose` ends the subscription and a finished mission counts no
        // more.
        _signalBus.Subscribe<Signal>(_running, [this](const Signal& signal) { Heard(signal); });
    }
    virtual bool Accepts(const Signal&) const { return true; }
    virtual int AmountOf(const Signal&) const { return 1; }

private:
    void Heard(const Signal& signal) {
        if (Accepts(signal))
            Count(AmountOf(signal));
    }
};

// Blobs are not heard as events but measured: a check compares the stage's blob progress with
// `_reference`, the value last seen, and adds the rise. With a reference of 100, a reading of 150
// adds 50 and moves the reference to 150.
class EarnBlobsMission : public SeasonMission {
public:
    std::string GetGoalString() const override {
        return FormatText(Definition->goal, LargeNumberExtensions::ToFormattedNumberString(Target()));
    }
    std::string GetProgressString() const override { return LargeNumberExtensions::ToFormattedNumberString(_count); }

    void Initialize() override {
        _reference = _level.Data().levelBlobsProgress;
        _count = _season.Data().missionProgressLargeNumberMap.TryGetProgress(MissionData->id);
        ShowProgress();
        // Picks up what was earned since the last timed check.
        _signalBus.Subscribe<SceneChangeSignal>(_running, [this] { Check(); });
        Every(_running, 5, [this] { Check(); });
    }

    std::shared_ptr<SeasonMissionData> GenerateMissionData(std::string id, Period period) override {
        const Draw draw = DrawFor(Definition->tuning, period);
        MissionData = std::make_shared<SeasonMissionData>();
        MissionData->id = std::move(id);
        MissionData->type = SeasonMissionType::EarnBlobs;
        MissionData->period = period;
        MissionData->largeNumberParam = draw.target;
        MissionData->tokenReward = draw.tokens;
        return MissionData;
    }

private:
    LargeNumber Target() const { return MissionData->largeNumberParam; }

    void Check() {
        const LargeNumber progress = _level.Data().levelBlobsProgress;
        // The stage's progress starts again from 0 at the next stage: count that stage's blobs from there.
        if (progress < _reference) {
            _reference = progress;
            return;
        }
        const LargeNumber earned = progress - _reference;
        if (earned <= LargeNumber(0))
            return;
        _reference = progress;
        // Capped at the target, so a count added here cannot take the progress past 1 or show more
        // than the goal.
        _count = std::min(_count + earned, Target());
        _season.Data().missionProgressLargeNumberMap.SaveProgress(MissionData->id, _count);
        ShowProgress();
        _season.Process();
    }

    void ShowProgress() {
        const LargeNumber target = Target();
        // A target of 0 or less counts as reached, which also avoids the division.
        Progress.Set(target > LargeNumber(0) ? static_cast<float>((_count / target).ToDouble()) : 1.0f);
        UpdateStatus();
    }

    LevelDataProcessor& _level = Inject();
    LargeNumber _reference;
    LargeNumber _count;
};

class OpenPacksMission : public SignalCountMission<PackOpenSignal, SeasonMissionType::OpenPacks> {
    std::string GetGoalString() const override {
        // A target of 1 still goes through the general text when the definition has no singular
        // one.
        return Target() == 1 && !Definition->goalSingle.empty() ? Definition->goalSingle
                                                                : FormatText(Definition->goal, Target());
    }
};

/// Kills are many: the count is saved every few seconds and when the scene changes.
class KillEnemyMission : public CountMission {
    std::string GetGoalString() const override {
        return FormatText(Definition->goal, IntegerExtensions::ToFormattedNumberString2(Target()));
    }
    std::string GetProgressString() const override { return IntegerExtensions::ToFormattedNumberString2(_count); }

    SeasonMissionType Kind() const override { return SeasonMissionType::KillEnemies; }

    void Listen() override {
        _deaths.OnEnemyKilled.Subscribe(_running, [this] { Killed(); });
        // Also whatever other missions have counted and not yet saved, such as casts.
        _signalBus.Subscribe<SceneChangeSignal>(_running, [this] { _season.Process(); });
        Every(_running, 5, [this] { _season.Process(); });
    }

    void Killed() {
        Store(ClampTo<int>(static_cast<double>(_count) + 1));
        ShowProgress();
    }

    EnemyDeathListener& _deaths = Inject();
};

class CastAbilityMission : public CountMission {
    std::string GetGoalString() const override {
        // The text takes the card first and then the target, the other way round from
        // `CollectCardsMission`, so the two goal texts cannot be swapped. A card without a config
        // shows its id.
        const CardConfig* card = _cards.FindCardConfig(CardId());
        return FormatText(Definition->goal, card ? card->cardName : CardId(), Target());
    }

    SeasonMissionType Kind() const override { return SeasonMissionType::CastAbility; }

    void Listen() override {
        _signalBus.Subscribe<AbilityActivatedSignal>(_running, [this](const AbilityActivatedSignal& cast) {
            if (cast.AbilityConfig && cast.AbilityConfig->id == CardId())
                Cast();
        });
    }

    /// The count waits for the next save of the record.
    void Cast() {
        Store(ClampTo<int>(static_cast<double>(_count) + 1));
        ShowProgress();
    }

    void Roll(SeasonMissionData& data) override {
        // Drawn from the abilities in the deck at this moment. With none there `stringParam` is
        // left alone, and the target and the tokens are drawn all the same.
        std::vector<std::string> abilities;
        for (const auto& [id, card] : _deck.Data().Cards)
            if (CardIdentifier::GetCardType(id) == CardType::Ability)
                abilities.push_back(id);
        if (!abilities.empty())
            data.stringParam = Random::Pick(abilities);
        CountMission::Roll(data);
    }

    std::string CardId() const { return MissionData->stringParam.value_or(""); }

    DeckDataProcessor& _deck = Inject();
    AllCardConfigRegistry& _cards = Inject();
};

class CollectCardsMission : public CountMission {
    std::string GetGoalString() const override {
        const CardConfig* card = _cards.FindCardConfig(CardId());
        return FormatText(Definition->goal, Target(), card ? card->cardName : CardId());
    }

    SeasonMissionType Kind() const override { return SeasonMissionType::CollectCards; }

    void Listen() override {
        _signalBus.Subscribe<CardCollectSignal>(_running, [this](const CardCollectSignal& collect) {
            if (collect.Id == CardId())
                Count(collect.Quantity, true);
        });
    }

    /// The tokens go by the rarity drawn, the copies by that of the card that was found for it.
    void Roll(SeasonMissionData& data) override {
        // Does not go through `DrawFor`: only the targets, the tokens, their factors and the
        // rarity chances are read, so caps and the fixed or by-period lists have no effect on this
        // kind.
        const SeasonMissionTuning& tuning = Definition->tuning;
        const float roll = Random::Value();
        // The chances are bounds on a single roll, so the second includes the first: with {0.05,
        // 0.25} a roll of 0.1 is epic, and epic takes the 0.2 between them. A missing bound is 0.
        const auto chance = [&](int index) {
            return index < std::ssize(tuning.rarityChances) ? tuning.rarityChances[index] : 0;
        };
        const CardRarity rarity = roll < chance(0)   ? CardRarity::Legendary
                                  : roll < chance(1) ? CardRarity::Epic
                                                     : CardRarity::Common;
        data.stringParam = _cardIds.GetRandomCard(rarity);
        const CardConfig* card = _cards.FindCardConfig(*data.stringParam);
        const auto period = static_cast<int>(data.period);
        // Falls back to the rarity drawn when the card has no config. The enum's value is the
        // index into `targets`, so reordering `CardRarity` would shift every definition's entries.
        const auto cardRarity = static_cast<int>(card ? card->rarity : rarity);
        data.numberParam = At(tuning.targets, cardRarity, 1) * At(tuning.targetFactors, period, 1);
        data.tokenReward = At(tuning.tokens, static_cast<int>(rarity), 0) *
                           At(tuning.tokenFactors.empty() ? tuning.targetFactors : tuning.tokenFactors, period, 1);
    }

    std::string CardId() const { return MissionData->stringParam.value_or(""); }

    CardIdProvider& _cardIds = Inject();
    AllCardConfigRegistry& _cards = Inject();
};

class OpenMysteryBoxMission : public SignalCountMission<MysteryRewardClaimedSignal, SeasonMissionType::OpenMysteryBox> {
};

class AddTrapMission : public SignalCountMission<UpgradeTrapSignal, SeasonMissionType::AddTraps> {};

class UpgradeTrapSpeedMission : public SignalCountMission<UpgradeSpeedSignal, SeasonMissionType::UpgradeTrapSpeed> {};

/// The actions of one stronghold building.
template <SeasonMissionType Type, BuildingType Building>
class BuildingActionMission : public SignalCountMission<BuildingActionCompleteSignal, Type> {
    BuildingType TargetBuildingType() const { return Building; }
    // The signal is shared by several buildings: without this test each of these kinds would count
    // the others' actions too.
    bool Accepts(const BuildingActionCompleteSignal& action) const override {
        return action.BuildingType == TargetBuildingType();
    }
};

using CollectTaxMission = BuildingActionMission<SeasonMissionType::CollectTax, BuildingType::CentralBank>;
using TradeCardsMission = BuildingActionMission<SeasonMissionType::TradeCards, BuildingType::TradeWagon>;
using TransmuteCardsMission = BuildingActionMission<SeasonMissionType::TransmuteCards, BuildingType::AbilityLab>;

class StrongholdCollectBlobsMission
    : public SignalCountMission<StrongholdBlobsCollectSignal, SeasonMissionType::StrongholdCollectBlobs> {
    // Adds the amount collected instead of 1, so a single large collection can fill the mission.
    int AmountOf(const StrongholdBlobsCollectSignal& collect) const override { return collect.Amount; }
};

template <class T>
std::shared_ptr<SeasonMission> Make(Container& container) {
    return std::shared_ptr<SeasonMission>(container.Create<T>());
}

} // namespace

// The cases must match `SeasonMissionKindCount` and the names in `SeasonMissionClassName`: a kind
// added only there could be found eligible and would then throw here.
std::shared_ptr<SeasonMission> CreateSeasonMission(Container& container, SeasonMissionType type) {
    switch (type) {
    case SeasonMissionType::EarnBlobs: return Make<EarnBlobsMission>(container);
    case SeasonMissionType::OpenPacks: return Make<OpenPacksMission>(container);
    case SeasonMissionType::KillEnemies: return Make<KillEnemyMission>(container);
    case SeasonMissionType::CastAbility: return Make<CastAbilityMission>(container);
    case SeasonMissionType::CollectCards: return Make<CollectCardsMission>(container);
    case SeasonMissionType::OpenMysteryBox: return Make<OpenMysteryBoxMission>(container);
    case SeasonMissionType::AddTraps: return Make<AddTrapMission>(container);
    case SeasonMissionType::UpgradeTrapSpeed: return Make<UpgradeTrapSpeedMission>(container);
    case SeasonMissionType::CollectTax: return Make<CollectTaxMission>(container);
    case SeasonMissionType::TradeCards: return Make<TradeCardsMission>(container);
    case SeasonMissionType::TransmuteCards: return Make<TransmuteCardsMission>(container);
    case SeasonMissionType::StrongholdCollectBlobs: return Make<StrongholdCollectBlobsMission>(container);
    default: throw std::out_of_range(fmt::format("The mission kind {} has no class", static_cast<int>(type)));
    }
}

} // namespace Velkor
