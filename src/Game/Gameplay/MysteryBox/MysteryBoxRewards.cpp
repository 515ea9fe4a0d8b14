/*
 * Decides whether each kind of mystery box reward may be offered, how large it is and how it is
 * paid. The blob and gold kinds read the remote config and the current level in GenerateReward and
 * store the amount. GetAmountString and ApplyReward then work from that stored amount, so
 * generation has to come first.
 */
#include "Game/Gameplay/MysteryBox/MysteryBoxRewards.h"

#include "Engine/Core/Saturating.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Gameplay/RewardPayer.h"
#include "Game/Gameplay/UI/Progress/ILevelProgress.h"

namespace Velkor {

REGISTER_ASSET(MysteryBoxRewardConfig, "MysteryBox/Rewards/")

void MysteryBoxReward::SetRemoteConfigValue(const MysteryBoxConfig& config) {
    _mysteryBoxConfig = config;
    // A reward that the map does not name keeps the weight it has.
    for (const auto& [name, weight] : config.RewardWeightMap)
        if (name == _rewardConfig.assetName)
            _rewardConfig.weight = weight;
}

bool MysteryBoxBlobReward::CanClaim() const {
    // Blobs are of use only while the level's target is still unmet.
    return _levelDataProcessor.Data().levelBlobsProgress < _currentLevel.LevelSettings().targetMoney;
}

void MysteryBoxBlobReward::GenerateReward() {
    constexpr int Step = 5;
    const MysteryBoxConfig::BlobRewardConfig& config = _mysteryBoxConfig.BlobConfig;
    // Progress past the target counts as 1, so that it cannot swell the power below.
    const float progress = std::min(_levelProgress.ProgressValue(), 1.0f);
    const float multiplier = Random::Range(config.MinMultiplier, config.MaxMultiplier);
    // Progress enters both the base and the exponent. With multiplier 100, power base 1, power
    // multiplier 2 and progress 0.5, this is 50 to the power of 2, or 2500.
    const float fromProgress = std::pow(config.RewardProgressMultiplier * progress,
                                        config.ProgressPowerBase + config.ProgressPowerMult * progress);
    const LargeNumber fromTarget = config.LevelTargetMultiplier * _currentLevel.LevelSettings().targetMoney;
    // Rounds to a multiple of 5: (22 + 100) * 1.5 is 183, a fifth of it is 36.6, which rounds to
    // 37 and gives 185. Amounts under 2.5 become 0.
    _currentReward = LargeNumber::Round((LargeNumber(double{fromProgress}) + fromTarget) * multiplier / Step) * Step;
}

std::string MysteryBoxBlobReward::GetAmountString() const {
    return LargeNumberExtensions::ToFormattedNumberString(_currentReward);
}

void MysteryBoxBlobReward::ApplyReward(bool multiplyByTwo) {
    // Doubles only what is paid; the stored amount, and so its string, stays single.
    _rewardPayer.PayBlobs(_currentReward * (multiplyByTwo ? 2 : 1));
}

bool MysteryBoxGoldReward::CanClaim() const {
    return _levelDataProcessor.Data().currentLevel > 1;
}

void MysteryBoxGoldReward::GenerateReward() {
    const MysteryBoxConfig::GoldRewardConfig& config = _mysteryBoxConfig.GoldConfig;
    const float gold = config.LevelRewardToGoldRate * _currentLevel.LevelSettings().goldReward.ToFloat();
    // The minimum is applied last and wins if the two limits cross. A rate of 0.5 on a level
    // reward of 300 gives 150, which a maximum of 100 cuts to 100.
    _rewardAmount = RoundToInt(std::max(config.MinGold, std::min(gold, config.MaxGold)));
}

std::string MysteryBoxGoldReward::GetAmountString() const {
    return IntegerExtensions::ToFormattedNumberString(_rewardAmount);
}

void MysteryBoxGoldReward::ApplyReward(bool multiplyByTwo) {
    // Converted before doubling, so the product is not formed in int.
    _rewardPayer.PayGold(LargeNumber(_rewardAmount) * (multiplyByTwo ? 2 : 1));
}

MysteryRewardType MysteryBoxPackReward::RewardType() const {
    switch (_packRarity) {
    case CardRarity::Legendary: return MysteryRewardType::LegendaryPack;
    case CardRarity::Epic: return MysteryRewardType::EpicPack;
    // Any other rarity counts as common, and ApplyReward must keep the same rule so that the pack
    // shown is the pack paid.
    default: return MysteryRewardType::CommonPack;
    }
}

bool MysteryBoxPackReward::CanClaim() const {
    return _deckDataProcessor.Data().Cards.size() > 1;
}

void MysteryBoxPackReward::ApplyReward(bool multiplyByTwo) {
    PlayerData& player = _playerDataProcessor.Data();
    const int packs = _packAmount * (multiplyByTwo ? 2 : 1);
    switch (_packRarity) {
    case CardRarity::Legendary: Increase(player.legendaryPacks, packs); break;
    case CardRarity::Epic: Increase(player.epicPacks, packs); break;
    default: Increase(player.commonPacks, packs);
    }
}

} // namespace Velkor
