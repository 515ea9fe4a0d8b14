/*
 * Plays abilities through the real interface of a running level and checks whom they reach, how
 * long they last and what they leave behind. Enter restarts the game with one equipped ability and
 * a charged button, and sets the spot, radius and duration that the other helpers rely on.
 * CastOnTheCrowd then aims at that spot, Wait lets time pass, and the tests compare enemies before
 * and after. Halting the enemies keeps their distances from the spot fixed, so that they can be
 * sorted into reached and unreached.
 */
#include "Support/GameTest.h"

#include "Engine/Path/PathComponent.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/EnemySystem/EnemyConfig.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/LevelSystem/LevelData.h"
#include "Game/Gameplay/AbilitySystem/Abilities/AbilityProjectile.h"
#include "Game/Gameplay/AbilitySystem/AbilityCastController.h"
#include "Game/Gameplay/AbilitySystem/AbilityCastInputHandler.h"
#include "Game/Gameplay/AbilitySystem/AbilityController.h"
#include "Game/Gameplay/EnemySystem/Enemy.h"
#include "Game/Gameplay/EnemySystem/EnemyGlobalSpeedController.h"
#include "Game/Gameplay/EnemySystem/EnemyMovementHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyRegistry.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"
#include "Game/Gameplay/LevelSystem/LevelStats.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Meta/CardSystem/AbilityStatsProvider.h"
#include "Game/Meta/CardSystem/CardTemplateLoaders.h"
#include "Game/Meta/CardSystem/FeatureAccess.h"
#include "Game/Meta/PackSystem/CardIdProvider.h"
#include "Game/Widgets/TutorialSystem/TutorialOverlay.h"

namespace Velkor {
namespace {

class Abilities : public GameTest {
protected:
    /// Opens a crowded level with a target that is never reached, and waits until the ability is charged.
    void Enter(const std::string& id, float cooldown = 13) {
        // The script begins with quit so that the saves and configuration are read by a fresh
        // start, which also lets one test enter several times. Doubled braces are literal ones to
        // fmt.
        Drive(fmt::format(R"(quit
            save Level.json {{"currentLevel": 4, "enemiesLevel": 24}}
            save TutorialData.json {{"strongholdTownHallTutorialComplete": true, "abilityUsageTutorialComplete": true, "stageChallengeTutorialStep": 2}}
            save Deck.json {{"Cards": {{"{0}": {{"id": "{0}"}}}}, "equippedAbility": "{0}"}}
            config ability_cards_config {{"{0}": {{"cooldown": {1}}}}}
            config level_settings {{"override": true, "levels": {{"4": {{"target": 1000000000}}}}, "level_order": [1, 2, 3, 4]}}
            until scene Home
            scene Scenes/Game
            until enabled abilityCastButton)",
                          id, cooldown));
        radius = Get<IAbilityStatsProvider>().GetRange(id, 0);
        duration = Get<IAbilityStatsProvider>().GetDuration(id, 0);
        // Distance 7 along the lane is where the tests expect a crowd.
        spot = Lane().PointAt(7);
    }

    // The first tap starts the aim and the second casts. The point is lifted by CastHeight because
    // the ability is placed at that height, and perspective would otherwise shift the aim. Screen
    // heights grow upwards while taps count from the top, so 0.7 becomes 0.3.
    void CastOnTheCrowd() {
        const Vec2 point =
            Vec2(Get<Camera>().WorldToScreen(spot + Axis::Up * IAbilityInput::CastHeight)) / Screen::Size();
        Drive(fmt::format("tap abilityCastButton\ntap {} {}", point.x, 1 - point.y));
    }

    void Wait(float seconds) { Drive(fmt::format("wait {}", seconds)); }
    void HaltEnemies() { Get<EnemyGlobalSpeedController>().TimeScale = 0; }
    // The return type is taken from Path() itself, so that if it returns a reference, this does
    // too.
    decltype(std::declval<PathComponent>().Path()) Lane() {
        return Get<LevelView>().Object().Find("lane")->Require<PathComponent>().Path();
    }
    const std::vector<EnemyView*>& Enemies() { return Get<EnemyRegistry>().Enemies(); }
    // An enemy that no longer runs counts as 0, so one that was killed still compares as hurt.
    static float HealthOf(EnemyView* enemy) {
        return enemy->IsRunning() ? enemy->GetComponent<Enemy>()->RemainingHealth() : 0;
    }

    // Takes straight distances from the spot. The near end is included and the far end is not, so
    // adjoining ranges share nobody.
    std::vector<EnemyView*> EnemiesBetween(float nearest, float farthest) {
        std::vector<EnemyView*> found;
        for (EnemyView* enemy : Enemies())
            if (const float away = glm::distance(enemy->Object().Position(), spot); away >= nearest && away < farthest)
                found.push_back(enemy);
        return found;
    }

    // Searches under the scene root, so objects under the project root are not counted.
    template <class T>
    size_t CountOf() {
        return Runtime::Get<Scenes>().SceneRoot()->GetComponentsInChildren<T>().size();
    }

    Vec3 spot;
    float radius = 0, duration = 0;
};

TEST_F(Abilities, ThoseThatHurtDoSoWhereTheyAreAimedAndLeaveNothingBehind) {
    for (const char* id : {"acid_bath", "air_strike", "arrow_rain", "black_hole"}) {
        SCOPED_TRACE(id);
        Enter(id);
        HaltEnemies();
        std::map<EnemyView*, float> before;
        for (EnemyView* enemy : Enemies())
            before[enemy] = HealthOf(enemy);
        // The band from 0.6 to 2.8 is left out, because an enemy near the edge of an effect could
        // go either way.
        const auto near = EnemiesBetween(0, 0.6f), far = EnemiesBetween(2.8f, 3.5f);
        // Without enemies in both bands the loops below would pass without checking anything.
        ASSERT_FALSE(near.empty() || far.empty());

        CastOnTheCrowd();
        Wait(duration + 3);
        for (EnemyView* enemy : near)
            EXPECT_LT(HealthOf(enemy), before[enemy]);
        for (EnemyView* enemy : far)
            EXPECT_EQ(HealthOf(enemy), before[enemy]);
        EXPECT_EQ(CountOf<Ability>() + CountOf<AbilityProjectile>(), 0u);
    }
}

TEST_F(Abilities, AcidBitesAtOnceAndThenEverySecond) {
    Enter("acid_bath");
    HaltEnemies();
    // The toughest is picked so that it outlives two bites, since a dead one would read 0 and hide
    // their size. The maximum of an empty range is undefined, so the crowd must have reached the
    // spot.
    EnemyView* toughest = std::ranges::max(EnemiesBetween(0, 1), {}, HealthOf);
    const float health = HealthOf(toughest);
    CastOnTheCrowd();
    // The waits end about 0.9 and 1.9 seconds after the cast, each shortly before another bite:
    // with 100 health and bites of 7 they would see 93 and 86.
    Wait(0.9f);
    const float bite = health - HealthOf(toughest);
    EXPECT_GT(bite, 0);
    Wait(1);
    EXPECT_EQ(HealthOf(toughest), health - 2 * bite);
}

TEST_F(Abilities, ABlackHoleStrandsNobodyOffTheLane) {
    Enter("black_hole");
    // The enemies are not halted here, because they have to get back to the lane by themselves.
    CastOnTheCrowd();
    Wait(duration + 2);
    ASSERT_FALSE(Enemies().empty());
    for (EnemyView* enemy : Enemies()) {
        const Vec3 position = enemy->Object().Position();
        EXPECT_LT(glm::distance(position, Lane().PointAt(Lane().ClosestDistanceAlong(position))), 0.65f);
    }
}

TEST_F(Abilities, AWhirlwindSlowsThoseInsideAndGivesTheirSpeedBack) {
    // Gives the speed as a share of the configured one, so enemies of different kinds can be
    // compared: 1 is untouched, 1/3 is slowed.
    const auto pace = [](EnemyView* enemy) {
        return enemy->Object().GetContainer().Resolve<EnemyMovementHandler>().Speed() / enemy->enemyConfig->speed;
    };
    Enter("whirlwind");
    CastOnTheCrowd();
    Wait(duration - 1);
    // One in the very eye, which the shrinking volume lets go of last.
    EnemyView* inTheEye = EnemiesBetween(0, 1).at(0);
    HaltEnemies();
    // Placed after the halt, or the enemy would walk on. The halt does not enter into its pace,
    // which still reads 1/3.
    inTheEye->Object().SetPosition(spot);
    EXPECT_FLOAT_EQ(pace(inTheEye), 1.0f / 3);
    // One second of the effect is left, so this looks a second after its end.
    Wait(2);
    EXPECT_EQ(CountOf<Ability>(), 0u);
    for (EnemyView* enemy : Enemies())
        EXPECT_FLOAT_EQ(pace(enemy), 1);
}

TEST_F(Abilities, TheClonerAndTheGoldenTouchReachAThirdOfTheirRange) {
    const auto expectReached = [this](const char* id, auto count) {
        Enter(id);
        HaltEnemies();
        // Enemies within a third of the range must be reached. Those up to 0.2 farther may be,
        // which allows for the edge.
        const size_t surely = EnemiesBetween(0, radius / 3).size(),
                     atMost = EnemiesBetween(0, radius / 3 + 0.2f).size();
        const size_t before = count();
        CastOnTheCrowd();
        // At least one enemy must be reached even if none was surely inside, and no more than 32
        // are demanded: 0 asks for 1, 5 for 5 and 40 for 32. Nothing is waited for, so the effect
        // has to be immediate.
        EXPECT_GE(count() - before, std::clamp<size_t>(surely, 1, 32)) << id;
        EXPECT_LE(count() - before, atMost) << id;
    };
    expectReached("enemy_cloner", [this] { return Enemies().size(); });
    expectReached("golden_touch", [this] {
        return static_cast<size_t>(std::ranges::count_if(Enemies(), [](auto* e) { return e->enemyConfig->isGolden; }));
    });
}

TEST_F(Abilities, SwiftEnemiesRunForTheDurationAndOnlyThenDoesTheCooldown) {
    Enter("swift_enemies", 2);
    // This ability needs no aim, so one tap casts it.
    Drive("tap abilityCastButton");
    Wait(duration - 0.2f);
    Drive("tap 0.937 0.263");
    EXPECT_EQ(Get<EnemyGlobalSpeedController>().GlobalSpeed, 3);
    // The full 2 seconds are still left just before the effect ends, so the cooldown has not
    // begun.
    EXPECT_EQ(Get<IAbilityCaster>().CooldownLeft(), 2);
    // The effect has 0.2 seconds to go and the cooldown then takes 2. After waiting 2, about 0.2
    // remain, which fits within the 0.3 allowed.
    Drive("wait 2\nexpect disabled abilityCastButton\nuntil enabled abilityCastButton 0.3");
    EXPECT_EQ(Get<EnemyGlobalSpeedController>().GlobalSpeed, 0);
}

TEST_F(Abilities, WithoutACooldownOneCastStillEndsBeforeTheNext) {
    Enter("swift_enemies", 0);
    // With no cooldown, only the running effect can keep the button disabled.
    Drive("tap abilityCastButton\nwait 1\nexpect disabled abilityCastButton");
    Drive(fmt::format("until enabled abilityCastButton {}", duration));
}

TEST_F(Abilities, AnOverloadHoldsThroughAnUpgradeWhichThenCounts) {
    Enter("trap_overload");
    // The reference follows the level as it changes, while before keeps a copy of the starting
    // value.
    const Reactive<int>& speed = Get<ISpeedStat>().SpeedLevel();
    const int before = speed.Value();
    Drive("tap abilityCastButton\ntap addSpeedButton");
    // The upgrade bought meanwhile does not show yet. Starting from level 3, the trap would read
    // the overload value now and 4 once it is over.
    EXPECT_EQ(speed.Value(), Get<LevelView>().MaxTrapSpeed() + 2);
    Wait(duration + 0.1f);
    EXPECT_EQ(speed.Value(), before + 1);
}

TEST_F(Abilities, ASecondPressCastsWhereTheLastCastWas) {
    Enter("enemy_cloner", 1);
    // There is no last cast yet, so the second press leaves the caster still casting.
    Drive("tap abilityCastButton\ntap abilityCastButton");
    EXPECT_TRUE(Get<IAbilityCaster>().IsCasting());
    CastOnTheCrowd();
    // The tap at 0.5 0.3 comes while nothing is being aimed, so it must not replace the remembered
    // place.
    Drive("until enabled abilityCastButton\ntap 0.5 0.3\ntap abilityCastButton\ntap abilityCastButton");
    const Vec3 position = Runtime::Get<Scenes>().SceneRoot()->Require<Ability>().Object().Position();
    EXPECT_LT(glm::distance(position, spot + Axis::Up * IAbilityInput::CastHeight), 0.05f);
}

TEST_F(Abilities, AnAimWithNothingToCastIsCancelled) {
    Enter("acid_bath", 1);
    // Taking the card and its template away before the cast leaves the aim with nothing to create.
    Get<DeckDataProcessor>().EquipAbility("");
    Get<AbilityTemplateLoader>().Release();
    CastOnTheCrowd();
    // The button is enabled at once despite the cooldown of 1 second, so a cancelled aim starts no
    // cooldown.
    Drive("expect control addTrapButton\nexpect enabled abilityCastButton");
}

TEST_F(Abilities, ATutorialThatInterruptsAnAimCanStillBeAnswered) {
    Enter("acid_bath", 1);
    Drive("tap abilityCastButton\nexpect not control addTrapButton");
    const Scenes& scenes = Runtime::Get<Scenes>();
    // Aiming takes the trap button out of reach, and the overlay has to hand it back, or the
    // tutorial would wait for a tap that cannot be made.
    scenes.ProjectRoot()->Require<TutorialOverlay>().FocusOnItem(*scenes.SceneRoot()->Find("addTrapButton"));
    Drive("wait 0.1\nexpect control addTrapButton");
}

TEST_F(Abilities, ATutorialThatLetsGoOfTheScreenLetsTheAdTimersRunAgain) {
    // Enter is not used, since it waits for a charged ability. The cooldown of 600 seconds keeps
    // it uncharged for the whole test, and the grace settings of 0 keep grace from holding the ads
    // back.
    Drive(R"(quiet
        save Level.json {"currentLevel": 4}
        save TutorialData.json {"stageChallengeTutorialStep": 2}
        save Deck.json {"Cards": {"acid_bath": {"id": "acid_bath"}}, "equippedAbility": "acid_bath"}
        config ability_cards_config {"acid_bath": {"cooldown": 600}}
        config grace_settings {"grace_stage": 0, "grace_score": 0}
        config int_first 10
        config product_popups_enabled false
        until scene Home
        tap playTabButton
        until text "YOU HAVE UNLOCKED AN ABILITY!")");
    // Nothing is left to tap while the ability charges.
    Runtime::Get<Scenes>().ProjectRoot()->Require<TutorialOverlay>().actionButton->Object().SetActive(false);
    // The first interstitial is due after 10 seconds of countdown, so 15 are enough only if the
    // timers run again.
    Drive(R"(until log "let go of the screen" 5
        expect control addTrapButton
        until log "Interstitial ad is ready" 15)");
}

TEST_F(Abilities, TheStageThatUnlocksThemBringsAPackThatIsSureToHoldOne) {
    Enter("acid_bath", 1);
    const int stage = Get<AbilityFeatureAccessHandler>().FeatureUnlockLevel();
    ASSERT_EQ(stage, Get<ICurrentLevel>().Stage());
    EXPECT_GT(Asset<LevelData>(fmt::format("Levels/Level_{}", stage))->packRewards.epicPacks, 0);
    const auto& epics = Get<CardIdProvider>().FindableCards().Of(CardRarity::Epic);
    // all_of holds for an empty list, so this has to be checked separately.
    EXPECT_FALSE(epics.empty());
    EXPECT_TRUE(std::ranges::all_of(epics, AbilityController::GetAbilityData));
}

} // namespace
} // namespace Velkor
