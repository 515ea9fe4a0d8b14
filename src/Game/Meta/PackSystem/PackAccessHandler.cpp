/*
 * Keeps one config for each rarity, starting from the defaults and overwritten pack by pack from
 * the remote settings. Prices, chances and unlock stages are all read from this one map.
 */
#include "Game/Meta/PackSystem/PackAccessHandler.h"

#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/AppSignals.h"

namespace Velkor {

void PackConfig::Check() const {
    RequireAmounts(std::array{double(goldCost), double(commonChance), double(epicChance), double(legendaryChance)},
                   "a pack's cost and chances");
}

void PackSettings::Check() const {
    RequireAmount(tubeCardChance, "tube_card_chance");
    // A pack may be absent from the record, so only those present are checked.
    for (const std::optional<PackConfig>* pack : {&commonPack, &epicPack, &legendaryPack})
        if (*pack)
            (*pack)->Check();
}

void PackAccessHandler::Initialize() {
    _signalBus.Subscribe<RemoteConfigReadySignal>(*this, &PackAccessHandler::FetchSettings);
    FetchSettings();
}

void PackAccessHandler::FetchSettings() {
    const auto settings = _remoteConfig.GetClass<PackSettings>(RemoteConfigKeys::PackSettings);
    const auto take = [this](CardRarity rarity, const std::optional<PackConfig>& config) {
        // A pack that the settings leave out keeps the values it had.
        if (config)
            _packs[rarity] = *config;
    };
    take(CardRarity::Common, settings.commonPack);
    take(CardRarity::Epic, settings.epicPack);
    take(CardRarity::Legendary, settings.legendaryPack);
}

const PackConfig& PackAccessHandler::GetPackConfig(CardRarity rarity) const {
    // The three rarities are in the map from construction, so only a value outside them gets here.
    if (!_packs.contains(rarity))
        throw std::out_of_range(fmt::format("rarity: there is no pack {}", EnumName(rarity)));
    return _packs.at(rarity);
}

bool PackAccessHandler::IsPackUnlocked(CardRarity rarity) const {
    // Tests the map first, since GetUnlockStage throws for an unknown rarity; here the answer is
    // just false.
    return _packs.contains(rarity) && _levelDataProcessor.Data().currentLevel >= GetUnlockStage(rarity);
}

} // namespace Velkor
