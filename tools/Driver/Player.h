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
    /// What the player did away from the level since the stage before: "spin", "store", "season", "build",
    /// "upgrade" and "join", once for each time.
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
    enum class Errand { Cards, Skills, Season, Event, Store, Stronghold, NextStage };
    struct Visit {
        Errand errand = Errand::Cards;
        bool isTabOpen = false;
        int swipes = 0;
        /// Taps on one page, which has only so many things to do.
        int taps = 0;
        bool hasSeenStronghold = false;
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
    bool Shop();
    bool VisitStronghold();
    /// In the stronghold: builds and upgrades what it can pay for, then goes home.
    bool TendStronghold();

    void Glance();
    /// Among the controls of the last glance: the frontmost enabled one.
    const VisibleControl* Find(std::string_view name) const;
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
    /// Done since the last stage began.
    std::vector<std::string> _deeds;
    /// Of the cards that it has equipped.
    int _tubeRank = -1;
    int _abilityRank = -1;
    bool _hasJoinedEvent = false;
    /// Seconds played, which go on across launches.
    double _now = 0;
    double _stageStart = 0;
    double _lastAffordable = 0;
    double _lastHeadway = 0;
};

} // namespace Velkor
