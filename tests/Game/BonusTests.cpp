/*
 * Checks two timed bonuses, which run either on a recorded expiry by the wall clock or on a
 * countdown of play time. Scripted commands move the game and the clock, and the tests then read
 * the bonus objects.
 */
#include "Game/Gameplay/BonusSystem/GameBonuses.h"
#include "Support/GameTest.h"

namespace Velkor {
namespace {

class BonusTest : public GameTest {
protected:
    void Start() {
        // The save has to be written before the level is entered, since entering reads it.
        Drive(R"(save Level.json {"currentLevel":3,"trapLevel":1})");
        EnterLevel();
    }

    DoubleGateBonus& Gate() { return Get<DoubleGateBonus>(); }
    DoubleEarningsBonus& Earnings() { return Get<DoubleEarningsBonus>(); }
};

TEST_F(BonusTest, ARecordedBonusFollowsTheWallClockAndCanBeExtended) {
    Drive(R"(save BonusData.json {"GateX2ExpiryDate":1000})");
    Start();
    EXPECT_FALSE(Gate().IsActive().Value());

    // The amount is in hours: 0.025 is 90 seconds, shown as "1m 30s". Adding 1 makes 3690 seconds
    // in all, so the bonus outlasts a jump of 3600 but not another 90.
    Get<BonusDataProcessor>().ActivateDoubleEarnings(0.025f);
    Drive("until text \"1m 30s\" 0.1\nuntil text \"1m 28s\" 2.1");
    Get<BonusDataProcessor>().ActivateDoubleEarnings(1);
    Drive("clock 3600\nwait 1.1");
    EXPECT_TRUE(Earnings().IsActive().Value());
    Drive("clock 90\nwait 1.1\nexpect not text \"x2\"");
    EXPECT_FALSE(Earnings().IsActive().Value());
}

TEST_F(BonusTest, PlayTimeIsCarriedOverUnlessTheRecordHasTakenOver) {
    Start();
    Gate().ActivateForSession(6);
    Earnings().ActivateForSession(6);
    Drive(R"(wait 2.1
             back
             until scene Home
             quit
             save BonusData.json {"GateX2ExpiryDate":1}
             clock 500)");
    // Of the 6 seconds of earnings at most 4 are left; the clock's jump of 500 took nothing,
    // because only play time counts. The gate follows its record instead and has no timer.
    EnterLevel();
    EXPECT_EQ(Gate().Timer(), nullptr);
    // Stops the test here on failure, as the next line uses the timer.
    ASSERT_TRUE(Earnings().IsActive().Value());
    EXPECT_LE(Earnings().Timer()->RemainingTime(), 4u);
    Drive("wait 4");
    EXPECT_FALSE(Earnings().IsActive().Value());
    EXPECT_TRUE(Gate().IsActive().Value());
}

TEST_F(BonusTest, NeitherACountdownThatWasReplacedNorAnEmptyOneDecides) {
    Start();
    // Half a second is too short to switch the bonus on at all.
    Earnings().ActivateForSession(0.5f);
    EXPECT_FALSE(Earnings().IsActive().Value());

    Gate().ActivateForSession(1);
    Get<BonusDataProcessor>().ActivateGateX2(-1);
    // Outlasts the one-second countdown, whose end must not switch off the gate now that the
    // record decides.
    Drive("wait 2");
    EXPECT_TRUE(Gate().IsActive().Value());
}

} // namespace
} // namespace Velkor
