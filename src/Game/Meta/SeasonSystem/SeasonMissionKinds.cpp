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

// Each kind counts one sort of event. Its targets and tokens are drawn when a period's missions are made: one roll
// of three, scaled by the period.

namespace Velkor {

namespace {

using Period = SeasonMissionPeriodType;

/// Daily, weekly, seasonal.
using PeriodFactors = std::array<int, 3>;
using Rolls = std::array<int, 3>;

int Index(Period period) {
    return std::clamp(static_cast<int>(period), 0, 2);
}

int Roll() {
    return Random::Range(0, 3);
}

/// A mission whose count is a whole number, kept in the season record's int map.
class CountMission : public SeasonMission {
public:
    std::string GetGoalString() const override { return FormatText(Definition->goal, Target()); }
    std::string GetProgressString() const override { return std::to_string(_count); }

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
    virtual void Roll(SeasonMissionData& data) = 0;

    int Target() const { return MissionData->numberParam; }

    /// Counts and saves.
    void Count(int amount, bool cappedAtTarget = false) {
        Store(cappedAtTarget ? std::min(_count + amount, Target())
                             : ClampTo<int>(static_cast<double>(_count) + amount));
        _season.Process();
        ShowProgress();
    }

    /// Counts, to be saved later.
    void Store(int count) {
        _count = count;
        _season.Data().missionProgressIntMap.SaveProgress(MissionData->id, _count);
    }

    void ShowProgress() {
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

/// Target (a, b, c)[i] x m, and tokens min((d, e, f)[i] x m, cap).
void RollScaled(SeasonMissionData& data, Rolls targets, Rolls tokens, PeriodFactors factors, int tokenCap) {
    const int roll = Roll();
    const int factor = factors[Index(data.period)];
    data.numberParam = targets[roll] * factor;
    data.tokenReward = std::min(tokens[roll] * factor, tokenCap);
}

constexpr int NoCap = std::numeric_limits<int>::max();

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
        _signalBus.Subscribe<SceneChangeSignal>(_running, [this] { Check(); });
        Every(_running, 5, [this] { Check(); });
    }

    std::shared_ptr<SeasonMissionData> GenerateMissionData(std::string id, Period period) override {
        static constexpr Rolls targets{5000, 10000, 25000}, tokens{2, 3, 4};
        static constexpr PeriodFactors factors{1, 3, 15};
        MissionData = std::make_shared<SeasonMissionData>();
        MissionData->id = std::move(id);
        MissionData->type = SeasonMissionType::EarnBlobs;
        MissionData->period = period;
        const int roll = Roll();
        const int factor = factors[Index(period)];
        MissionData->largeNumberParam = LargeNumber(targets[roll]) * LargeNumber(factor);
        MissionData->tokenReward = std::min(tokens[roll] * factor, 12);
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
        _count = std::min(_count + earned, Target());
        _season.Data().missionProgressLargeNumberMap.SaveProgress(MissionData->id, _count);
        _season.Process();
        ShowProgress();
    }

    void ShowProgress() {
        const LargeNumber target = Target();
        Progress.Set(target > LargeNumber(0) ? static_cast<float>((_count / target).ToDouble()) : 1.0f);
        UpdateStatus();
    }

    LevelDataProcessor& _level = Inject();
    LargeNumber _reference;
    LargeNumber _count;
};

class OpenPacksMission : public SignalCountMission<PackOpenSignal, SeasonMissionType::OpenPacks> {
    std::string GetGoalString() const override {
        return Target() == 1 && !Definition->goalSingle.empty() ? Definition->goalSingle
                                                                : FormatText(Definition->goal, Target());
    }
    void Roll(SeasonMissionData& data) override {
        static constexpr Rolls targets{1, 2, 4}, tokens{2, 3, 4};
        static constexpr PeriodFactors factors{1, 2, 4};
        RollScaled(data, targets, tokens, factors, NoCap);
        data.numberParam = std::min(data.numberParam, 8);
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
        _signalBus.Subscribe<SceneChangeSignal>(_running, [this] { Save(); });
        Every(_running, 5, [this] { Save(); });
    }

    void Killed() {
        Store(ClampTo<int>(static_cast<double>(_count) + 1));
        _isUnsaved = true;
        ShowProgress();
    }

    /// Only when there are kills to write.
    void Save() {
        if (std::exchange(_isUnsaved, false))
            _season.Process();
    }

    void Roll(SeasonMissionData& data) override {
        if (data.period == Period::Seasonal) {
            data.numberParam = 100000;
            data.tokenReward = 12;
            return;
        }
        static constexpr Rolls targets{2500, 5000, 10000}, tokens{2, 4, 5};
        static constexpr PeriodFactors factors{1, 2, 2};
        RollScaled(data, targets, tokens, factors, 12);
    }

    EnemyDeathListener& _deaths = Inject();
    bool _isUnsaved = false;
};

class CastAbilityMission : public CountMission {
    std::string GetGoalString() const override {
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
        std::vector<std::string> abilities;
        for (const auto& [id, card] : _deck.Data().Cards)
            if (CardIdentifier::GetCardType(id) == CardType::Ability)
                abilities.push_back(id);
        if (!abilities.empty())
            data.stringParam = Random::Pick(abilities);
        const bool lower = Random::Value() < 0.5f;
        switch (data.period) {
        case Period::Daily: data.numberParam = lower ? 5 : 10, data.tokenReward = 3; break;
        case Period::Weekly: data.numberParam = lower ? 25 : 40, data.tokenReward = 6; break;
        case Period::Seasonal: data.numberParam = 100, data.tokenReward = 15; break;
        }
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

    void Roll(SeasonMissionData& data) override {
        static constexpr PeriodFactors targetFactors{1, 2, 8}, tokenFactors{1, 2, 3};
        static constexpr Rolls copies{8, 8, 4}, tokens{2, 3, 4};
        const float roll = Random::Value();
        const CardRarity rarity = roll < 0.05f   ? CardRarity::Legendary
                                  : roll < 0.25f ? CardRarity::Epic
                                                 : CardRarity::Common;
        data.stringParam = _cardIds.GetRandomCard(rarity);
        const CardConfig* card = _cards.FindCardConfig(*data.stringParam);
        const auto cardRarity = static_cast<size_t>(card ? card->rarity : rarity);
        data.numberParam = copies.at(std::min<size_t>(cardRarity, 2)) * targetFactors[Index(data.period)];
        data.tokenReward = tokens[static_cast<size_t>(rarity)] * tokenFactors[Index(data.period)];
    }

    std::string CardId() const { return MissionData->stringParam.value_or(""); }

    CardIdProvider& _cardIds = Inject();
    AllCardConfigRegistry& _cards = Inject();
};

class OpenMysteryBoxMission : public SignalCountMission<MysteryRewardClaimedSignal, SeasonMissionType::OpenMysteryBox> {
    void Roll(SeasonMissionData& data) override {
        static constexpr Rolls targets{2, 3, 4};
        static constexpr PeriodFactors factors{1, 2, 3};
        RollScaled(data, targets, targets, factors, NoCap);
    }
};

class AddTrapMission : public SignalCountMission<UpgradeTrapSignal, SeasonMissionType::AddTraps> {
    void Roll(SeasonMissionData& data) override {
        if (data.period == Period::Seasonal) {
            data.numberParam = 24;
            data.tokenReward = 12;
            return;
        }
        static constexpr Rolls targets{2, 3, 4};
        static constexpr PeriodFactors factors{1, 2, 2};
        RollScaled(data, targets, targets, factors, NoCap);
    }
};

class UpgradeTrapSpeedMission : public SignalCountMission<UpgradeSpeedSignal, SeasonMissionType::UpgradeTrapSpeed> {
    void Roll(SeasonMissionData& data) override {
        static constexpr Rolls targets{3, 4, 6}, tokens{2, 3, 4};
        static constexpr PeriodFactors factors{1, 2, 5};
        RollScaled(data, targets, tokens, factors, 12);
    }
};

/// The actions of one stronghold building.
template <SeasonMissionType Type, BuildingType Building>
class BuildingActionMission : public SignalCountMission<BuildingActionCompleteSignal, Type> {
    bool Accepts(const BuildingActionCompleteSignal& action) const override { return action.BuildingType == Building; }
    void Roll(SeasonMissionData& data) override {
        static constexpr Rolls targets{2, 3, 5}, tokens{2, 3, 4};
        static constexpr PeriodFactors factors{1, 2, 3};
        RollScaled(data, targets, tokens, factors, 18);
    }
};

using CollectTaxMission = BuildingActionMission<SeasonMissionType::CollectTax, BuildingType::CentralBank>;
using TradeCardsMission = BuildingActionMission<SeasonMissionType::TradeCards, BuildingType::TradeWagon>;
using TransmuteCardsMission = BuildingActionMission<SeasonMissionType::TransmuteCards, BuildingType::AbilityLab>;

class StrongholdCollectBlobsMission
    : public SignalCountMission<StrongholdBlobsCollectSignal, SeasonMissionType::StrongholdCollectBlobs> {
    int AmountOf(const StrongholdBlobsCollectSignal& collect) const override { return collect.Amount; }
    void Roll(SeasonMissionData& data) override {
        static constexpr Rolls targets{500, 1000, 1500}, tokens{2, 3, 4};
        static constexpr PeriodFactors factors{1, 3, 6};
        RollScaled(data, targets, tokens, factors, 12);
    }
};

template <class T>
std::shared_ptr<SeasonMission> Make(Container& container) {
    return std::shared_ptr<SeasonMission>(container.Create<T>());
}

} // namespace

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
