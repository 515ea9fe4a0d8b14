/*
 * Turns the equipped trap card and the town hall's level into defence and a steady income of
 * blobs. BaseTrap reads the deck and keeps the trap's hourly rate and defence points;
 * TownProperties combines them with the level's benefits. BlobsCollector multiplies the rate by
 * elapsed wall-clock time, limits the result to the town's cap and writes it to the stronghold's
 * data with the time of the count, so that a later start can credit the time in between. Its
 * whole-number counter and its fractional total must change together, because accrual rebuilds the
 * counter from the total.
 */
#include "Game/Stronghold/TownHall/TownHall.h"

#include "Engine/Core/Saturating.h"
#include "Engine/Engine.h"
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/CardSystem/TrapConfig.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/Signals/StrongholdSignals.h"
#include "Game/Core/Stronghold/StrongholdSettings.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Stronghold/Buildings/BuildingModel.h"

namespace Velkor {

REGISTER_COMPONENT(Stronghold::TrapView)

void BaseTrap::Initialize() {
    // The trap is placed in the scene before its card is looked up, so a trap without a card in
    // the deck still stands there, with a rate and defence of zero.
    const TrapConfig& config = CreateTrap();
    const auto& cards = _deck.Data().Cards;
    const auto card = cards.find(config.id);
    if (card == cards.end())
        return;
    const TrapAttributes attributes = config.GetAttributes(card->second.level);
    _blobsPerHour = attributes.blobsPerHour;
    _defensePoints = attributes.defensePoints;
}

const TrapConfig& BaseTrap::CreateTrap() {
    const std::string& equipped = _deck.Data().equippedTrap;
    const TrapConfig* found = _traps.FindCardConfig(equipped);
    if (!found)
        Log::Warning("The equipped trap {} is unknown; the town hall shows the first one", equipped);
    const TrapConfig& config = found ? *found : _traps.GetCardConfig(DeckData{}.equippedTrap);
    if (config.viewTemplate)
        Instantiate(config.viewTemplate);
    return config;
}

void TownProperties::Initialize() {
    SyncProperties();
    _events.OnLevelUp().Subscribe(*this, [this] { SyncProperties(); });
}

int TownProperties::Dp() const {
    return SaturatingSum(_townDp, _trap.DefensePoints());
}

void TownProperties::SyncProperties() {
    const TownHallBenefits& benefits = _settings.GetBenefits(_properties.Level());
    _blobsCap = benefits.blobsCap;
    _townDp = benefits.dp;
    const int ceiling = _strongholdSettings.defenseProtectionCeiling;
    // No ceiling would divide by zero: then no defence protects.
    const float rate = ceiling > 0 ? static_cast<float>(SaturatingSum(benefits.dp, _trap.DefensePoints())) /
                                         static_cast<float>(ceiling)
                                   : 0.0f;
    // With 30 points from the level, 20 from the trap and a ceiling of 200, the rate is 0.25. The
    // upper bound is held at zero or more because std::clamp needs its bounds in order.
    _protectionRate = std::clamp(rate, 0.0f, std::max(_strongholdSettings.defenseMaxProtectionRate, 0.0f));
}

void BlobsCollector::Initialize() {
    BlobsLootData& saved = _stronghold.Data().blobsLootData;
    _lastAccrual = TimeUtils::GetCurrentTime();
    _loot = saved.blobsAccumulated;
    _blobsAccumulated.Set(saved.blobsAccumulated);
    // A saved time of zero gives no moment to count from, so no absence is credited then.
    if (saved.lastBlobsCalculationTime != 0)
        AddBlobsByTime(saved.lastBlobsCalculationTime);
    saved.blobsCap = BlobsCap();
    saved.lastBlobsCalculationTime = _lastAccrual;
    _stronghold.Process();
}

void BlobsCollector::Tick() {
    if (Time::Now() < _nextAccrualTime)
        return;
    _nextAccrualTime = Time::Now() + Random::Range(0.5f, 1.5f);
    AddBlobsByTime(_lastAccrual);
    _lastAccrual = TimeUtils::GetCurrentTime();
}

void BlobsCollector::AddBlobsByTime(uint64_t since) {
    const uint64_t now = TimeUtils::GetCurrentTime();
    // The difference is taken signed: a clock that was set back gives a negative gain, which is
    // dropped, instead of a huge unsigned one. At 120 blobs per hour, 60 seconds give 2.
    const auto elapsed = static_cast<float>(static_cast<int64_t>(now) - static_cast<int64_t>(since));
    const float gain = static_cast<float>(_trap.BlobsPerHour()) / 3600.0f * elapsed;
    if (gain >= 0)
        _loot = std::min(_loot + gain, static_cast<double>(BlobsCap()));
    _blobsAccumulated.Set(static_cast<int>(_loot));

    BlobsLootData& saved = _stronghold.Data().blobsLootData;
    saved.blobsAccumulated = _blobsAccumulated.Value();
    saved.blobsCap = BlobsCap();
    saved.lastBlobsCalculationTime = now;
    _stronghold.Process();
}

void BlobsCollector::CollectBlobs() {
    const int amount = _blobsAccumulated.Value();
    if (amount == 0)
        return;
    _level.AddBlobs(LargeNumber(amount));
    _level.Process();
    _signalBus.Fire(StrongholdBlobsCollectSignal{amount});
    _loot = 0;
    Store(0);
}

void BlobsCollector::AddBlobs(int amount) {
    Store(std::max(SaturatingSum(_blobsAccumulated.Value(), amount), 0));
}

void BlobsCollector::RemoveBlobs(int amount) {
    // The subtraction runs in double so that an extreme amount cannot overflow an int. Removing 8
    // from 5 leaves 0.
    Store(std::max(ClampTo<int>(static_cast<double>(_blobsAccumulated.Value()) - amount), 0));
}

void BlobsCollector::Store(int amount) {
    _blobsAccumulated.Set(amount);
    // Without this the next accrual would bring the old amount back, since it starts from _loot.
    _loot = amount;
    _stronghold.Data().blobsLootData.blobsAccumulated = amount;
    _stronghold.Process();
}

} // namespace Velkor
