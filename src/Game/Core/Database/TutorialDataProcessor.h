/*
 * Records which tutorials the player has finished. Each completion method sets one flag to true
 * and none sets it back, so a repeated call changes nothing.
 */
#pragma once

#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

struct TutorialData {
    static constexpr const char* FileName = "TutorialData.json";

    // The flags start as false, so a fresh record has these tutorials still ahead.
    bool trapTutorialComplete = false;
    bool tapBoostTutorialComplete = false;
    bool zombieTutorialComplete = false;
    bool abilityTutorialComplete = false;
    bool abilityUsageTutorialComplete = false;
    /// Set only for players who come from an old save.
    bool upgradeTutorialComplete = false;
    bool cardUpgradeTutorialComplete = false;
    bool strongholdTownHallTutorialComplete = false;
    // A step number instead of a flag, so that progress part of the way through can be told from
    // not having started, which is 0.
    int stageChallengeTutorialStep = 0;
    FIELDS(trapTutorialComplete, tapBoostTutorialComplete, zombieTutorialComplete, abilityTutorialComplete,
           abilityUsageTutorialComplete, upgradeTutorialComplete, cardUpgradeTutorialComplete,
           strongholdTownHallTutorialComplete, stageChallengeTutorialStep)
};

class TutorialDataProcessor : public DataProcessor<TutorialData> {
public:
    void CompleteTrapTutorial() { Data().trapTutorialComplete = true; }
    void CompleteTapBoostTutorial() { Data().tapBoostTutorialComplete = true; }
    void CompleteZombieTutorial() { Data().zombieTutorialComplete = true; }
    void CompleteAbilityTutorial() { Data().abilityTutorialComplete = true; }
    // Separate from the ability tutorial's own flag: completing one does not complete the other.
    void CompleteAbilityUsageTutorial() { Data().abilityUsageTutorialComplete = true; }
    void CompleteCardUpgradeTutorial() { Data().cardUpgradeTutorialComplete = true; }
    void CompleteStrongholdTownHallTutorial() { Data().strongholdTownHallTutorialComplete = true; }
};

} // namespace Velkor
