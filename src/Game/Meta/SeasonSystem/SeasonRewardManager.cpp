/*
 * Decides which season levels may be claimed on the free and the premium track, and pays the
 * claims out. The levels of the table are claimed one by one against a list of flags, while the
 * levels past it share one running count of endless claims. A claim is checked, its reward is
 * picked and granted through the player or deck record, and only then is it marked in the season
 * record and announced. The subclasses supply the track's own rewards, flags and count, and the
 * premium one adds the check for the pass.
 */
#include "Game/Meta/SeasonSystem/SeasonRewardManager.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/SeasonDataProcessor.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Meta/PackSystem/PackAutoOpenHandler.h"
#include "Game/Meta/SeasonSystem/SeasonAccess.h"
#include "Game/Meta/SeasonSystem/SeasonConfigProvider.h"
#include "Game/Meta/SeasonSystem/SeasonLevelManager.h"

namespace Velkor {

// Levels count from 1 and the claim flags from 0, hence `level - 1`.
bool SeasonRewardManager::CanClaimReward(int level) const {
    if (level < 1 || CurrentLevel() < level)
        return false;
    const int length = TableLength();
    if (level <= length)
        return !IsClaimed(level - 1);
    // With a table of 30 and an endless count of 4, level 34 is already claimed and level 35 is
    // the first that may be. The sum is made in 64 bits so that an extreme saved count cannot
    // overflow.
    return int64_t{InfiniteClaims()} + length < level;
}

std::optional<SeasonRewardData> SeasonRewardManager::TryClaimReward(int level) {
    if (!CanClaimReward(level))
        return std::nullopt;
    const std::vector<SeasonRewardData>& rewards = Rewards();
    // Taken as a copy before the claim is marked, because the endless amount is worked out from
    // the count of earlier claims.
    SeasonRewardData reward =
        level - 1 < std::ssize(rewards) && level <= TableLength() ? rewards[level - 1] : GetEndlessReward();

    AddReward(reward);
    _season.MarkRewardAsClaimed(level, IsPremium(), TableLength());
    _season.Process();
    // Announced once marked, so that the badges which listen see the reward as claimed.
    _signalBus.Fire(SeasonRewardClaimSignal{&reward, level, IsPremium()});
    return reward;
}

SeasonRewardData SeasonRewardManager::GetEndlessReward() const {
    // Wide, for saves that hold extreme counts.
    const int64_t unclaimed = int64_t{CurrentLevel()} - InfiniteClaims() - TableLength();
    // At level 37 with a table of 30 and 4 endless claims, 37 - 4 - 30 = 3, so the reward is
    // tripled. With nothing left to claim it still shows a single portion.
    return EndlessReward().MultiplyAmount(static_cast<float>(std::max<int64_t>(unclaimed, 1)));
}

int SeasonRewardManager::CurrentLevel() const {
    return _seasonLevel.Level().Value();
}

const SeasonConfig& SeasonRewardManager::Config() const {
    return _configProvider.Config();
}

// Measured by the token requirements and not by a track's reward list, so both tracks turn endless
// at the same level.
int SeasonRewardManager::TableLength() const {
    return static_cast<int>(Config().levelTokenRequirements.size());
}

void SeasonRewardManager::AddReward(const SeasonRewardData& reward) {
    switch (reward.rewardType) {
    case SeasonRewardType::Gold: AddGoldReward(reward.amount); break;
    case SeasonRewardType::Pack: AddPackReward(reward.amount, reward.rarity); break;
    case SeasonRewardType::Card: AddCardReward(reward.amount, reward.cardId); break;
    case SeasonRewardType::Skips: AddSkipsReward(reward.amount); break;
    }
}

void SeasonRewardManager::AddGoldReward(int amount) {
    _player.AddGold(amount);
    _player.Process();
}

void SeasonRewardManager::AddPackReward(int amount, CardRarity rarity) {
    PlayerData& player = _player.Data();
    // A rarity other than epic or legendary counts as common.
    int& packs = rarity == CardRarity::Epic        ? player.epicPacks
                 : rarity == CardRarity::Legendary ? player.legendaryPacks
                                                   : player.commonPacks;
    // Added in double, where two ints cannot overflow, and then brought back to int.
    packs = ClampTo<int>(static_cast<double>(packs) + amount);
    _player.Process();
    _packAutoOpen.TryOpenPacks();
}

void SeasonRewardManager::AddCardReward(int amount, const std::string& cardId) {
    _deck.AddAnyCard(cardId, amount);
    _deck.Process();
}

void SeasonRewardManager::AddSkipsReward(int amount) {
    _player.AddSkipAds(amount);
    _player.Process();
}

int FreeSeasonRewardManager::InfiniteClaims() const {
    return _season.Data().infiniteClaimsFree;
}

const std::vector<SeasonRewardData>& FreeSeasonRewardManager::Rewards() const {
    return Config().freePassRewards;
}

const SeasonRewardData& FreeSeasonRewardManager::EndlessReward() const {
    return Config().endlessRewardFree;
}

// The list may be shorter than the table; a level without a flag counts as unclaimed.
bool FreeSeasonRewardManager::IsClaimed(int index) const {
    const std::vector<bool>& claimed = _season.Data().claimedRewardsFree;
    return index < std::ssize(claimed) && claimed[index];
}

int PremiumSeasonRewardManager::InfiniteClaims() const {
    return _season.Data().infiniteClaimsPremium;
}

// `TryClaimReward` goes through this override too, so a claim without the pass grants nothing.
bool PremiumSeasonRewardManager::CanClaimReward(int level) const {
    return _seasonPass.IsPremiumPassActive() && SeasonRewardManager::CanClaimReward(level);
}

const std::vector<SeasonRewardData>& PremiumSeasonRewardManager::Rewards() const {
    return Config().premiumPassRewards;
}

const SeasonRewardData& PremiumSeasonRewardManager::EndlessReward() const {
    return Config().endlessRewardPremium;
}

bool PremiumSeasonRewardManager::IsClaimed(int index) const {
    const std::vector<bool>& claimed = _season.Data().claimedRewardsPremium;
    return index < std::ssize(claimed) && claimed[index];
}

} // namespace Velkor
