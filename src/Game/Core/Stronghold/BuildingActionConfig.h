/*
 * Holds what the stronghold's building actions cost and yield at each level, and maps it to the
 * keys of the config record. Each building's parameters extend BuildingActionParams, and its
 * settings extend ActionSettings, which does the lookup by level. GetActionParams returns a copy,
 * so the result does not depend on the life of the config.
 */
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Data/Codecs.h"

namespace Velkor {

// The explicit numbers keep their meaning even if the names are reordered.
enum class BuildingActionState { NotStarted = 0, Ongoing = 1, Complete = 2 };

/// What one action of a level costs, gives and takes.
struct BuildingActionParams {
    int BrickCost = 0;
    int XpReward = 0;
    /// In seconds.
    int Duration = 0;

    // The keys are spelled out because they differ from the member names, as "bricks" does from
    // BrickCost.
    void Describe(auto& fields) {
        fields.Add("bricks", BrickCost);
        fields.Add("xp", XpReward);
        fields.Add("duration", Duration);
    }
};

struct BankActionParams : BuildingActionParams {
    int TaxIncome = 0;

    // Hides the base version, which must therefore be called by name; without that call the cost,
    // xp and duration would be left unmapped.
    void Describe(auto& fields) {
        BuildingActionParams::Describe(fields);
        fields.Add("gold", TaxIncome);
    }
};

struct AbilityLabActionParams : BuildingActionParams {
    int CardCount = 0;

    void Describe(auto& fields) {
        BuildingActionParams::Describe(fields);
        fields.Add("cards", CardCount);
    }
};

struct TradeWagonActionParams : BuildingActionParams {
    int MaxCards = 0;

    void Describe(auto& fields) {
        BuildingActionParams::Describe(fields);
        fields.Add("max_cards", MaxCards);
    }
};

/// The entry of a building level counted from 1; a record of zeros, with an error, when the table is empty.
template <class Params>
struct ActionSettings {
    // Index 0 belongs to level 1.
    std::vector<Params> ActionParams;

    // The caller passes the error text, so that the shared lookup can name the building whose
    // table is empty.
    Params GetActionParams(int level, std::string_view missing) const {
        // Has to come before the clamp: for an empty table last would be -1, and std::clamp is
        // undefined when its lower bound exceeds its upper one.
        if (ActionParams.empty()) {
            Log::Error("{}", missing);
            return {};
        }
        const int64_t last = static_cast<int64_t>(ActionParams.size()) - 1;
        // The level is widened to 64 bits so that subtracting 1 cannot overflow at the lowest int.
        // With three entries last is 2, so level 1 reads index 0, level 3 and level 7 read index
        // 2, and level 0 reads index 0.
        return ActionParams[static_cast<size_t>(std::clamp(int64_t{level} - 1, int64_t{0}, last))];
    }
};

struct CentralBankActionSettings : ActionSettings<BankActionParams> {
    static constexpr const char* Name = "CentralBankActionSettings";

    BankActionParams GetActionParams(int level) const {
        // The qualifier reaches the two-argument lookup, which the method of the same name hides
        // here.
        return ActionSettings::GetActionParams(level, "Central Bank action params are missing.");
    }
    void Describe(auto& fields) { fields.Add("action_params", ActionParams); }
};

struct TradeWagonActionSettings : ActionSettings<TradeWagonActionParams> {
    static constexpr const char* Name = "TradeWagonActionSettings";

    TradeWagonActionParams GetActionParams(int level) const {
        return ActionSettings::GetActionParams(level, "Trade Wagon action params are missing.");
    }
    void Describe(auto& fields) { fields.Add("action_params", ActionParams); }
};

struct AbilityLabActionSettings : ActionSettings<AbilityLabActionParams> {
    static constexpr const char* Name = "AbilityLabActionSettings";

    // Check rejects a negative chance.
    float commonChance = 0, epicChance = 0, legendaryChance = 0;
    int epicCardUnlockLevel = 0, legendaryCardUnlockLevel = 0;

    AbilityLabActionParams GetActionParams(int level) const {
        return ActionSettings::GetActionParams(level, "Ability Lab action params are missing.");
    }
    void Describe(auto& fields) {
        fields.Add("common_chance", commonChance);
        fields.Add("epic_chance", epicChance);
        fields.Add("legendary_chance", legendaryChance);
        fields.Add("epic_unlock_level", epicCardUnlockLevel);
        fields.Add("legendary_unlock_level", legendaryCardUnlockLevel);
        fields.Add("action_params", ActionParams);
    }
};

/// The remote record "building_action_config", and the bundled "Stronghold/BuildingActionConfig".
struct BuildingActionConfig {
    static constexpr const char* BundledPath = "Stronghold/BuildingActionConfig";

    // Each section may be absent, and Check accepts that, so test it before reading.
    std::optional<CentralBankActionSettings> centralBankActionSettings;
    std::optional<AbilityLabActionSettings> abilityLabActionSettings;
    std::optional<TradeWagonActionSettings> tradeWagonActionSettings;

    /// A cost, a reward, a duration or a chance below 0 makes the record malformed: a negative cost would pay.
    void Check() const;

    void Describe(auto& fields) {
        fields.Add("central_bank", centralBankActionSettings);
        fields.Add("ability_lab", abilityLabActionSettings);
        fields.Add("trade_wagon", tradeWagonActionSettings);
    }
};

} // namespace Velkor
