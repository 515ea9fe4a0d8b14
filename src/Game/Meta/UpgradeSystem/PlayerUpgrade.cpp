/*
 * Implements the six permanent skills with one class driven by a table. Each row says where a
 * skill's settings and saved level are found and how its benefit is written, and `PlayerUpgrade`
 * reads them through member pointers, so it keeps no level of its own. The installer binds a
 * method that builds the map with one object for each skill. A purchase takes the gold first, then
 * raises the level, and announces it last.
 */
#include "Engine/Core/NumberFormat.h"
#include "Engine/Core/Saturating.h"
#include "Engine/Core/Tables.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/UpgradeDataProcessor.h"
#include "Game/Core/Formulas/IdleUtils.h"
#include "Game/Core/Settings/UpgradeSettings.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Meta/UpgradeSystem/IPlayerUpgrade.h"
#include "Game/Meta/UpgradeSystem/UpgradeSystemInstaller.h"

namespace Velkor {
namespace {

/// All that one skill differs in.
struct Skill {
    UpgradeType type;
    // Member pointers, so that one class can reach a different field for each skill.
    SkillSettings UpgradeSettings::* settings;
    int UpgradeData::* level;
    const char* benefitFormat;
    /// The benefit shown is `base + (level - firstLevel) * step`.
    float base;
    float step;
    // The level at which the bare `base` is shown.
    int firstLevel = 0;
};

// Income counts from level 1: at level 3 it shows 2 + (3 - 1) * 0.2, "x2.4". Brick boost counts
// from 0, so at level 3 it shows 1 + 3 * 0.2, "x1.6". Rows are found by type, so their order is
// free.
constexpr Skill Skills[] = {
    {UpgradeType::Income, &UpgradeSettings::incomeSkill, &UpgradeData::incomeLevel, "x{0:F1}", 2, 0.2f, 1},
    {UpgradeType::Damage, &UpgradeSettings::damageSkill, &UpgradeData::damageLevel, "+{0:F0}", 0, 1},
    {UpgradeType::ClickPower, &UpgradeSettings::clickPowerSkill, &UpgradeData::clickPowerLevel, "x{0:F2}", 1, 0.05f},
    {UpgradeType::Luck, &UpgradeSettings::luckSkill, &UpgradeData::luckLevel, "+{0:F0}%", 0, 1},
    {UpgradeType::TougherEnemies, &UpgradeSettings::tougherEnemiesSkill, &UpgradeData::toughEnemyLevel, "+{0}", 0, 1},
    {UpgradeType::BrickBoost, &UpgradeSettings::brickBoostSkill, &UpgradeData::brickBoostLevel, "x{0:F1}", 1, 0.2f},
};

/// What the six upgrades share; each names its row of `Skills`.
class PlayerUpgrade : public IPlayerUpgrade {
public:
    explicit PlayerUpgrade(const Skill& skill) : _skill(skill) {}

    UpgradeType Type() const override { return _skill.type; }
    int Level() const override { return _upgradeDataProcessor.Data().*_skill.level; }
    int MaxLevel() const override { return Settings().maxLevel; }
    int StageRequired() const override { return Settings().requiredStage; }
    bool CanGetWithRv() const override { return Settings().canWatchRv; }

    LargeNumber GetCost() const override {
        // The current level is the index, so the first entry is the price paid at level 0. An
        // empty list means that the price comes from the cost curve.
        const std::vector<int>& costs = Settings().fixedCosts;
        if (costs.empty())
            return IdleUtils::GetUpgradeCost(Level(), Settings().costOffset);
        return ClampedAt(costs, Level());
    }

    std::string GetBenefitText(int offset) const override {
        // The level is turned to float before the offset is added, so that an extreme saved level
        // cannot overflow an int.
        const float steps = static_cast<float>(Level()) + static_cast<float>(offset - _skill.firstLevel);
        return FormatText(_skill.benefitFormat, _skill.base + steps * _skill.step);
    }

    void PurchaseUpgrade() override {
        // Read once, before the level rises, because the price depends on the level.
        const LargeNumber cost = GetCost();
        if (_playerDataProcessor.Gold().Value() < cost)
            return;

        _playerDataProcessor.RemoveGold(cost);
        _playerDataProcessor.Process();
        IncrementLevel();
        // Fired after the increment, so the signal carries the new level.
        _signalBus.Fire(PlayerUpgradeSignal{Level(), Type()});
    }

    void IncrementLevel() override {
        Increase(_upgradeDataProcessor.Data().*_skill.level);
        _upgradeDataProcessor.Process();
    }

private:
    const SkillSettings& Settings() const { return _upgradeSettings.*_skill.settings; }

    // Refers to a row of the constant table, which outlives every upgrade.
    const Skill& _skill;
    const UpgradeSettings& _upgradeSettings = Inject();
    UpgradeDataProcessor& _upgradeDataProcessor = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    SignalBus& _signalBus = Inject();
};

template <UpgradeType OfType>
class SkillUpgrade : public PlayerUpgrade {
public:
    static constexpr UpgradeType Kind = OfType;

    // The result of the search is used unchecked, so each kind named below must have a row in
    // `Skills`.
    SkillUpgrade() : PlayerUpgrade(*std::ranges::find(Skills, Kind, &Skill::type)) {}
};

class IncomeUpgrade final : public SkillUpgrade<UpgradeType::Income> {};
class TrapDamageUpgrade final : public SkillUpgrade<UpgradeType::Damage> {};
class ClickPowerUpgrade final : public SkillUpgrade<UpgradeType::ClickPower> {};
class LuckUpgrade final : public SkillUpgrade<UpgradeType::Luck> {};
class ToughEnemiesUpgrade final : public SkillUpgrade<UpgradeType::TougherEnemies> {};
class BrickBoostUpgrade final : public SkillUpgrade<UpgradeType::BrickBoost> {};

template <class... Upgrades>
PlayerUpgradeMap CreateUpgrades(Container& project) {
    // Keyed by kind: two classes of the same kind would leave just the later one in the map.
    PlayerUpgradeMap upgrades;
    ((upgrades[Upgrades::Kind] = project.Create<Upgrades>()), ...);
    return upgrades;
}

} // namespace

void UpgradeSystemInstaller::Install(Container& container) {
    // A new skill needs its class listed here as well as its row in the table.
    container.BindMethod(CreateUpgrades<IncomeUpgrade, TrapDamageUpgrade, ClickPowerUpgrade, LuckUpgrade,
                                        ToughEnemiesUpgrade, BrickBoostUpgrade>);
}

} // namespace Velkor
