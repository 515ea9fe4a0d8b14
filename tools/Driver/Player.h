#pragma once

#include "Driver/Finger.h"

namespace Velkor {

struct StageReport {
    int stage = 0;
    /// From its first sight to the stage-complete screen, with the ad breaks and pages in between.
    double seconds = 0;
    /// The longest time in which no upgrade was affordable.
    double longestWait = 0;
    /// The most enemies on the field at once.
    int crowd = 0;
    int purchases = 0;
    int casts = 0;
    int boxes = 0;
    int goalClaims = 0;
    /// What the player did away from the level since the stage before, once for each time: "spin", "store",
    /// "season", "join", "event", and in the stronghold "build", "upgrade", "loot" (the town hall's), "action" (taxes
    /// or a transmutation begun), "claim" (one ended) and "skill" (a point spent).
    std::vector<std::string> deeds;
    FIELDS(stage, seconds, longestWait, crowd, purchases, casts, boxes, goalClaims, deeds)
};

/// A sensible player, by which the game's pace is measured. It goes by what is on the screen, acts by touch alone,
/// watches no rewarded ad and pays no money. It never draws on the game's own random numbers.
class Player {
public:
    Player(Playthrough& game, uint64_t seed) : _game(game), _random(seed) {}

    /// Carries on where the last call stopped, until the time is up or `lastStage` is complete. Gives the stages that
    /// it completed. Throws when it is stuck.
    std::vector<StageReport> Play(double seconds, int lastStage);

private:
    /// What is left to do on a visit home, in order.
    enum class Errand { Cards, Skills, Season, Event, Wheel, Store, Stronghold, NextStage };
    struct Visit {
        Errand errand = Errand::Cards;
        bool isTabOpen = false;
        int swipes = 0;
        /// Taps on one page, which has only so many things to do.
        int taps = 0;
        bool hasSeenStronghold = false;
        bool hasPlayedEvent = false;
    };
    /// How far it has gone round the stronghold, which it leaves once it has looked into every building.
    struct Round {
        int taps = 0;
        /// The buildings whose details it has opened, in the order of `Sight::Buildings`.
        int buildingsOpened = 0;
        /// Whether the open building's upgrade was too dear, so that it asks no more.
        bool isUpgradeTooDear = false;
    };

    // Each step that gives a bool says whether it found something to do.
    void Act();
    bool FollowTutorial();
    bool AnswerPage();
    /// A free spin of the wheel, whenever the wheel is open.
    bool Spin();
    void Boast(std::string deed);
    void RefuseIfStuck() const;

    // In PlayerInLevel.cpp.
    void WatchStage();
    void PlayLevel();
    bool BreakBox();
    bool CastAbility();
    void Aim();
    void HurryEnemies();

    // In PlayerAtHome.cpp.
    void RunErrands();
    bool OpenTab(std::string_view button);
    bool TendCards();
    bool EquipBetter(std::span<const std::string_view> ranking, int& rank);
    bool BuySkill();
    bool TendSeason();
    bool JoinEvent();
    /// The reward of a stage of the event that it has cleared, on the event's page.
    bool ClaimEventReward();
    bool OpenWheel();
    bool Shop();
    bool VisitStronghold();
    /// In the stronghold: builds and claims, then looks into each building in turn, and goes home.
    bool TendStronghold();
    /// In a building's details: collects, claims and starts what it can, spends its skill points and upgrades it.
    bool TendBuilding();
    /// In the upgrade drawer: pays, or leaves what it cannot pay for and puts gold aside for it.
    bool Upgrade();
    /// In the skill drawer.
    bool SpendSkillPoint();
    /// In the zombie level: buys what the meat pays for, and goes on to the next stage.
    void DefendBase();

    void Glance();
    /// Among the controls of the last glance: the frontmost enabled one.
    const VisibleControl* Find(std::string_view name) const;
    /// Also a disabled one.
    const VisibleControl* FindAny(std::string_view name) const;
    /// False when there is no such control.
    bool Tap(std::string_view name);
    void Tap(const VisibleControl& control);

    Playthrough& _game;
    Finger _finger{_game};
    RandomStream _random;
    std::vector<VisibleControl> _controls;

    std::vector<StageReport> _completed;
    std::optional<StageReport> _stage;
    Visit _visit;
    Round _round;
    /// What the stronghold's upgrade that it could not pay for costs, which the home's skills leave to it.
    int _goldPutAside = 0;
    /// Done since the last stage began.
    std::vector<std::string> _deeds;
    /// Of the cards that it has equipped.
    int _tubeRank = -1;
    int _abilityRank = -1;
    bool _hasJoinedEvent = false;
    /// Since it tapped a reward of the event, until it sees none left on the page.
    bool _isEventRewardWaiting = false;
    /// Seconds played, which go on across launches.
    double _now = 0;
    double _stageStart = 0;
    double _lastAffordable = 0;
    double _lastHeadway = 0;
};

} // namespace Velkor
