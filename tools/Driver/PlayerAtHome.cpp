#include "Driver/Player.h"
#include "Driver/Sight.h"

namespace Velkor {
namespace {

struct Skill {
    std::string_view button;
    /// How much more than for a level of income the player would pay for a level of it.
    double worth;
};

constexpr Skill Skills[] = {{"buyIncome", 1}, {"buyTougherEnemies", 3}, {"buyDamage", 1.5}, {"buyClickPower", 0.5}};

// From the plainest up. The others are left in the deck.
constexpr std::string_view Tubes[] = {"fast_tube", "shotgun_tube", "chaotic_tube", "glacier_tube", "steel_tube"};
constexpr std::string_view Abilities[] = {"arrow_rain", "acid_bath", "air_strike", "black_hole"};

/// Enough to see every tube and ability.
constexpr int DeckSwipes = 6;
constexpr Vec2 SwipeFrom{0.5f, 0.7f}, SwipeTo{0.5f, 0.4f};
/// Time for a page or a drawer to come to rest.
constexpr double SlideSeconds = 0.7;

} // namespace

void Player::RunErrands() {
    if (!Find("playTabButton"))
        return;
    if (_visit.errand == Errand::Cards) {
        if (!TendCards())
            _visit = {.errand = Errand::Skills};
    } else if (_visit.errand == Errand::Skills) {
        if (!BuySkill())
            _visit = {.errand = Errand::NextStage};
    } else {
        Tap("playTabButton");
    }
}

bool Player::OpenTab(std::string_view button) {
    if (_visit.isTabOpen || !Tap(button))
        return false;
    _visit.isTabOpen = true;
    _game.RunFor(SlideSeconds);
    return true;
}

bool Player::TendCards() {
    if (OpenTab("deckTabButton") || Tap("upgradeButton") || EquipBetter(Tubes, _tubeRank) ||
        EquipBetter(Abilities, _abilityRank))
        return true;
    if (!_visit.isTabOpen || _visit.swipes++ == DeckSwipes)
        return false;
    _finger.Drag(SwipeFrom, SwipeTo, 1);
    return true;
}

bool Player::EquipBetter(std::span<const std::string_view> ranking, int& rank) {
    for (int better = static_cast<int>(ranking.size()) - 1; better > rank; --better) {
        // Only a card that is owned shows its level.
        if (const VisibleControl* tile = Find(ranking[better]); tile && tile->text.find("Lv") != std::string::npos) {
            Tap(*tile);
            _game.RunFor(SlideSeconds);
            Glance();
            Tap("equipButton");
            rank = better;
            return true;
        }
    }
    return false;
}

bool Player::BuySkill() {
    if (OpenTab("upgradeTabButton"))
        return true;
    const VisibleControl* best = nullptr;
    double bestPrice = 0;
    for (const Skill& skill : Skills) {
        const auto offer = std::ranges::find(_controls, skill.button, &VisibleControl::name);
        if (offer == _controls.end())
            continue;
        if (const double price = Sight::LastNumber(offer->text) / skill.worth; !best || price < bestPrice) {
            best = &*offer;
            bestPrice = price;
        }
    }
    // When the best bargain is too dear, the gold is saved for it.
    return best && Tap(best->name);
}

} // namespace Velkor
