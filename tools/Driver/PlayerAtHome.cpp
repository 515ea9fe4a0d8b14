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
/// On a page that keeps offering something that it cannot do, such as a building that it cannot pay for.
constexpr int MostTapsOnAPage = 12;

constexpr int StrongholdStages = 2;

constexpr std::string_view DailyOffers[] = {"dailyOffer1", "dailyOffer2"};
/// A deal is bought when it costs at most this share of the gold: a quarter.
constexpr int CheapShare = 4;

constexpr std::string_view MissionClaims[] = {"dailyClaimButton", "weeklyClaimButton", "seasonalClaimButton"};

} // namespace

void Player::RunErrands() {
    const auto then = [this](Errand next) { _visit = {.errand = next, .hasSeenStronghold = _visit.hasSeenStronghold}; };
    // The season's and the event's pages cover the tab bar.
    if (_visit.errand == Errand::Season) {
        if (!TendSeason())
            then(Errand::Event);
        return;
    }
    if (_visit.errand == Errand::Event) {
        if (!JoinEvent())
            then(Errand::Store);
        return;
    }
    // A page that opened by itself, when its errand is done or still to come.
    if (!Find("playTabButton")) {
        Tap("zombieCloseButton") || Tap("seasonCloseButton");
        return;
    }
    if (_visit.errand == Errand::Cards) {
        if (!TendCards())
            then(Errand::Skills);
    } else if (_visit.errand == Errand::Skills) {
        if (!BuySkill())
            then(Errand::Season);
    } else if (_visit.errand == Errand::Store) {
        if (!Shop())
            then(Errand::Stronghold);
    } else if (_visit.errand == Errand::Stronghold) {
        if (!VisitStronghold())
            then(Errand::NextStage);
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

bool Player::TendSeason() {
    if (!_visit.isTabOpen) {
        // Its button is on the play page, to which the play button returns first.
        if (!Find("stageButton"))
            return _visit.taps++ == 0 && Tap("playTabButton");
        const VisibleControl* season = Find("seasonButton");
        if (!season || !Sight::HasAlert(*season))
            return false;
        Tap(*season);
        _visit = {.errand = Errand::Season, .isTabOpen = true, .hasSeenStronghold = _visit.hasSeenStronghold};
        _game.RunFor(SlideSeconds);
        return true;
    }
    if (_visit.taps++ < MostTapsOnAPage) {
        for (const std::string_view claim : MissionClaims) {
            if (Tap(claim)) {
                Boast("season");
                _game.RunFor(SlideSeconds);
                return true;
            }
        }
        if (const VisibleControl* rewards = Find("rewardsTabButton"); rewards && Sight::HasAlert(*rewards)) {
            Tap(*rewards);
            _game.RunFor(SlideSeconds);
            return true;
        }
        for (const VisibleControl& reward : _controls) {
            if (reward.enabled && reward.name.starts_with("freeReward") && Sight::Wears(reward, "readyView")) {
                Tap(reward);
                Boast("season");
                return true;
            }
        }
    }
    Tap("seasonCloseButton");
    return false;
}

bool Player::JoinEvent() {
    if (!_visit.isTabOpen) {
        const VisibleControl* event = Find("zombieEventButton");
        if (!event || (_hasJoinedEvent && !Sight::HasAlert(*event)))
            return false;
        Tap(*event);
        _visit = {.errand = Errand::Event, .isTabOpen = true, .hasSeenStronghold = _visit.hasSeenStronghold};
        _game.RunFor(SlideSeconds);
        return true;
    }
    if (_visit.taps++ < MostTapsOnAPage) {
        if (Tap("zombieJoinButton")) {
            _hasJoinedEvent = true;
            Boast("join");
            _game.RunFor(SlideSeconds);
            return true;
        }
        if (Tap("zombieClaimButton")) {
            Boast("event");
            return true;
        }
        // Its level is not yet to be played; a player who has joined has seen the event.
        _hasJoinedEvent = _hasJoinedEvent || Find("zombiePlayButton");
    }
    Tap("zombieCloseButton");
    return false;
}

bool Player::Shop() {
    if (!_visit.isTabOpen) {
        const VisibleControl* store = Find("storeTabButton");
        if (!store || !Sight::HasAlert(*store) || !OpenTab("storeTabButton"))
            return false;
        // Its deals are on the gold tab, which also takes the badge away.
        Glance();
        Tap("packsTab");
        _game.RunFor(SlideSeconds);
        return true;
    }
    if (_visit.taps++ >= MostTapsOnAPage)
        return false;
    if (const VisibleControl* gold = Find("dailyGoldButton"); gold && !Sight::AsksForAd(*gold)) {
        Tap(*gold);
        Boast("store");
        return true;
    }
    // The day's cards, when they cost little beside what it has saved.
    const int savings = Sight::NumberOn("goldCounter");
    for (const std::string_view offer : DailyOffers) {
        if (const VisibleControl* deal = Find(offer);
            deal && deal->text != "BOUGHT" && Sight::LastNumber(deal->text) * CheapShare <= savings) {
            Tap(*deal);
            Boast("store");
            return true;
        }
    }
    return false;
}

bool Player::VisitStronghold() {
    if (_visit.hasSeenStronghold)
        return false;
    _visit.hasSeenStronghold = true;
    // It looks in every other stage, and whenever the tab says that something is done.
    const VisibleControl* stronghold = Find("codexTabButton");
    const bool isDue = _stage && _stage->stage % StrongholdStages == 0;
    return stronghold && (isDue || Sight::HasAlert(*stronghold)) && Tap("codexTabButton");
}

bool Player::TendStronghold() {
    _visit.hasSeenStronghold = true;
    if (_visit.taps++ < MostTapsOnAPage) {
        if (Tap("startButton")) {
            Boast("upgrade");
            return true;
        }
        if (Tap("upgradeButton"))
            return true;
        for (const VisibleControl& control : _controls) {
            if (control.enabled && control.text == "BUILD") {
                Tap(control);
                Boast("build");
                return true;
            }
        }
    }
    // What it could not pay for is left for a later visit.
    return Tap("closeButton") || Tap("homeButton");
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
