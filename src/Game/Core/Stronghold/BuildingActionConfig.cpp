/*
 * Checks the amounts in each action table of the config. A section that is absent is skipped, so a
 * partial record can pass.
 */
#include "Game/Core/Stronghold/BuildingActionConfig.h"

#include "Game/Core/RemoteConfig/IRemoteConfig.h"

namespace Velkor {

namespace {

// Takes the shared base by reference, so one check serves the parameters of all three buildings.
void CheckCommon(const BuildingActionParams& params) {
    RequireAmounts(std::array{params.BrickCost, params.XpReward, params.Duration},
                   "an action's bricks, xp and duration");
}

} // namespace

void BuildingActionConfig::Check() const {
    if (centralBankActionSettings)
        for (const BankActionParams& params : centralBankActionSettings->ActionParams) {
            CheckCommon(params);
            RequireAmount(params.TaxIncome, "a tax's gold");
        }
    if (tradeWagonActionSettings)
        for (const TradeWagonActionParams& params : tradeWagonActionSettings->ActionParams) {
            CheckCommon(params);
            RequireAmount(params.MaxCards, "a trade's max_cards");
        }
    if (abilityLabActionSettings) {
        const AbilityLabActionSettings& lab = *abilityLabActionSettings;
        // The chances belong to the lab as a whole and are checked once, outside the loop over
        // levels. They are floats, so they cannot share a std::array with the int amounts.
        RequireAmounts(std::array{lab.commonChance, lab.epicChance, lab.legendaryChance}, "the lab's chances");
        for (const AbilityLabActionParams& params : lab.ActionParams) {
            CheckCommon(params);
            RequireAmount(params.CardCount, "a transmutation's cards");
        }
    }
}

} // namespace Velkor
