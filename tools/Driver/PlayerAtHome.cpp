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
constexpr int StoreStages = 3;
constexpr int EventStages = 2;
constexpr int SeasonSwipes = 5;

/// The zombie level's turrets, which fire by themselves: whatever the meat pays for, in this order.
constexpr std::string_view ZombieUpgrades[] = {"addTurretButton", "addFireRateButton", "addDamageButton"};

/// The stronghold's skills that it puts its points into, the most useful first: those of the bank, then of the lab.
constexpr std::string_view BuildingSkills[] = {"Cheap Grease",   "Bulk Orders", "Lucky Loot",
                                               "Quick Recharge", "Slow Burn",   "Long Reach"};
/// Enough for every building's details, drawers and claims.
constexpr int MostTapsInStronghold = 60;

constexpr std::string_view EventRewards[] = {"zombieReward1", "zombieReward2", "zombieReward3"};

constexpr std::string_view DailyOffers[] = {"dailyOffer1", "dailyOffer2"};

constexpr std::string_view MissionClaims[] = {"dailyClaimButton", "weeklyClaimButton", "seasonalClaimButton"};

} // namespace

void Player::RunErrands() {
    // What it has seen stays seen for the rest of the visit.
    const auto then = [this](Errand next) {
        _visit = {
            .errand = next, .hasSeenStronghold = _visit.hasSeenStronghold, .hasPlayedEvent = _visit.hasPlayedEvent};
    };
    // The season's and the event's pages cover the tab bar.
    if (_visit.errand == Errand::Season) {
        if (!TendSeason())
            then(Errand::Event);
        return;
    }
    if (_visit.errand == Errand::Event) {
        if (!JoinEvent())
            then(Errand::Wheel);
        return;
    }
    // A page that opened by itself, when its errand is done or still to come.
    if (!Find("playTabButton")) {
        if (ClaimEventReward())
            return;
        if (!_visit.hasPlayedEvent && Tap("zombiePlayButton")) {
            _visit.hasPlayedEvent = true;
            Boast("event");
            return;
        }
        Tap("zombieCloseButton") || Tap("seasonCloseButton");
        return;
    }
    if (_visit.errand == Errand::Cards) {
        if (!TendCards())
            then(Errand::Skills);
    } else if (_visit.errand == Errand::Skills) {
        if (!BuySkill())
            then(Errand::Season);
    } else if (_visit.errand == Errand::Wheel) {
        if (!OpenWheel())
            then(Errand::Store);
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
        _visit.isTabOpen = true;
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
        for (const VisibleControl& reward : _controls) {
            if (reward.enabled && reward.name.starts_with("freeReward") && Sight::Wears(reward, "readyView")) {
                Tap(reward);
                Boast("season");
                return true;
            }
        }
        // The weekly and the season's missions, and the higher rewards, are further down.
        if (_visit.swipes++ < SeasonSwipes) {
            _finger.Drag(SwipeFrom, SwipeTo, 1);
            return true;
        }
        if (const VisibleControl* rewards = Find("rewardsTabButton"); rewards && Sight::HasAlert(*rewards)) {
            Tap(*rewards);
            _visit.swipes = 0;
            _game.RunFor(SlideSeconds);
            return true;
        }
    }
    Tap("seasonCloseButton");
    return false;
}

bool Player::OpenWheel() {
    // Back from it, or on the play page, where its button is.
    if (_visit.isTabOpen || !Find("stageButton"))
        return false;
    // Its badge counts the spins left today; the first of a day is free, the others cost an ad, which it refuses.
    const VisibleControl* wheel = Find("fortuneWheelButton");
    if (!wheel || !Sight::HasAlert(*wheel))
        return false;
    Tap(*wheel);
    _visit.isTabOpen = true;
    return true;
}

bool Player::JoinEvent() {
    if (!_visit.isTabOpen) {
        // Once joined, it looks in every other stage, as a base under repair is mended by then.
        const VisibleControl* event = Find("zombieEventButton");
        const bool isDue = _stage && _stage->stage % EventStages == 0;
        if (!event || (_hasJoinedEvent && !_isEventRewardWaiting && !isDue && !Sight::HasAlert(*event)))
            return false;
        Tap(*event);
        _visit.isTabOpen = true;
        _visit.taps = 0;
        _game.RunFor(SlideSeconds);
        return true;
    }
    // A claim takes the page away, and another reward may wait there.
    if (_isEventRewardWaiting && Find("playTabButton") && _visit.swipes++ < std::ssize(EventRewards)) {
        _visit.isTabOpen = false;
        return true;
    }
    if (_visit.taps++ < MostTapsOnAPage) {
        // The page that greets it back from a stage can be reached only once it has come in.
        if (_controls.empty()) {
            _game.RunFor(SlideSeconds);
            return true;
        }
        if (Tap("zombieJoinButton")) {
            _hasJoinedEvent = true;
            Boast("join");
            _game.RunFor(SlideSeconds);
            return true;
        }
        if (ClaimEventReward())
            return true;
        // While the claim's popup opens, nothing can be reached.
        if (_isEventRewardWaiting && !Find("zombieCloseButton") && !Find("playTabButton")) {
            _game.RunFor(SlideSeconds);
            return true;
        }
        // Once a visit: its stages are played to their end, and a base under repair waits for the clock.
        if (!_visit.hasPlayedEvent && Tap("zombiePlayButton")) {
            _visit.hasPlayedEvent = true;
            Boast("event");
            return true;
        }
        // A player who has joined has seen the event.
        _hasJoinedEvent = _hasJoinedEvent || Find("zombiePlayButton");
    }
    Tap("zombieCloseButton");
    return false;
}

bool Player::ClaimEventReward() {
    // The claim's popup, then the stages' tiles, which glow while their rewards wait.
    if (Tap("zombieClaimButton")) {
        Boast("event");
        return true;
    }
    if (!Find(fmt::format("{}Button", EventRewards[0])))
        return false;
    _isEventRewardWaiting = false;
    for (const std::string_view tile : EventRewards) {
        if (Sight::Wears(tile, "claimableMark") && Tap(fmt::format("{}Button", tile))) {
            _isEventRewardWaiting = true;
            _game.RunFor(SlideSeconds);
            return true;
        }
    }
    return false;
}

bool Player::Shop() {
    if (!_visit.isTabOpen) {
        // It looks whenever the tab says that there are new deals, and in every few stages besides.
        const VisibleControl* store = Find("storeTabButton");
        const bool isDue = _stage && _stage->stage % StoreStages == 0;
        if (!store || !(isDue || Sight::HasAlert(*store)) || !OpenTab("storeTabButton"))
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
    // One of the day's cards, with what the skills and the stronghold have left over.
    const int savings = Sight::NumberOn("goldCounter") - _goldPutAside;
    for (const std::string_view offer : DailyOffers) {
        if (const VisibleControl* deal = Find(offer); deal && Sight::LastNumber(deal->text) <= savings) {
            Tap(*deal);
            Boast("store");
            _visit.taps = MostTapsOnAPage;
            return true;
        }
    }
    return false;
}

bool Player::VisitStronghold() {
    if (_visit.hasSeenStronghold)
        return false;
    _visit.hasSeenStronghold = true;
    // It looks on its first visit home, in every other stage, and whenever the tab says that something is done.
    const VisibleControl* stronghold = Find("codexTabButton");
    const bool isDue = !_stage || _stage->stage % StrongholdStages == 0;
    return stronghold && (isDue || Sight::HasAlert(*stronghold)) && Tap("codexTabButton");
}

bool Player::TendStronghold() {
    _visit.hasSeenStronghold = true;
    if (_round.taps++ >= MostTapsInStronghold)
        return Tap("closeButton") || Tap("homeButton");
    // The drawers lie over one another: the frontmost first.
    if (FindAny("startButton"))
        return Upgrade();
    if (FindAny("skillUpgradeButton"))
        return SpendSkillPoint();
    // The wagon's choice of cards, should a tap on the wagon open it.
    if (Tap("tradeCloseButton"))
        return true;
    if (FindAny("closeButton"))
        return TendBuilding();

    // On the island: what the chips offer, then each building in turn.
    if (Tap("claimButton")) {
        Boast("claim");
        return true;
    }
    for (const VisibleControl& control : _controls) {
        if (control.enabled && control.text == "BUILD") {
            Tap(control);
            Boast("build");
            return true;
        }
    }
    const std::vector<Vec2> buildings = Sight::Buildings();
    if (!Find("homeButton") || _round.buildingsOpened >= std::ssize(buildings))
        return Tap("homeButton");
    _finger.Tap(Finger::PointOf(buildings[_round.buildingsOpened++]));
    _round.isUpgradeTooDear = false;
    _game.RunFor(SlideSeconds);
    return true;
}

bool Player::TendBuilding() {
    if (Tap("lootCollectButton")) {
        Boast("loot");
        return true;
    }
    if (Tap("claimButton")) {
        Boast("claim");
        return true;
    }
    for (const std::string_view skill : BuildingSkills) {
        const auto tile = std::ranges::find_if(_controls, [&](const VisibleControl& control) {
            return control.enabled && control.name.starts_with("skillTile") && control.text == skill;
        });
        if (tile != _controls.end() && Sight::Wears(*tile, "upgradeMark")) {
            Tap(*tile);
            _game.RunFor(SlideSeconds);
            return true;
        }
    }
    // An upgrade waits while an action runs, and the other way round: the upgrade goes first.
    if (!_round.isUpgradeTooDear && Tap("upgradeButton")) {
        _game.RunFor(SlideSeconds);
        return true;
    }
    // The wagon's trade would take every copy of a card; it keeps its cards.
    if (const VisibleControl* start = Find("startActionButton"); start && start->text != "TRADE CARDS") {
        Tap(*start);
        Boast("action");
        return true;
    }
    Tap("closeButton");
    _game.RunFor(SlideSeconds);
    return true;
}

bool Player::Upgrade() {
    const VisibleControl* start = FindAny("startButton");
    const int price = Sight::LastNumber(start->text);
    if (start->enabled) {
        Tap(*start);
        Boast("upgrade");
        _goldPutAside = 0;
    } else {
        _round.isUpgradeTooDear = true;
        _goldPutAside = price;
        Tap("closeButton");
    }
    _game.RunFor(SlideSeconds);
    return true;
}

bool Player::SpendSkillPoint() {
    if (Tap("skillUpgradeButton")) {
        Boast("skill");
        return true;
    }
    Tap("skillCloseButton");
    _game.RunFor(SlideSeconds);
    return true;
}

void Player::DefendBase() {
    if (std::ranges::any_of(ZombieUpgrades, [this](std::string_view name) { return Tap(name); }))
        _lastHeadway = _now;
    else
        Tap("nextButton");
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
    // When the best bargain is too dear, the gold is saved for it; so is what a stronghold upgrade wants.
    if (!best || Sight::LastNumber(best->text) + _goldPutAside > Sight::NumberOn("goldCounter"))
        return false;
    return Tap(best->name);
}

} // namespace Velkor
