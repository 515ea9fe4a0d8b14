/*
 * Checks which reminders are pending after launches, signals and passing time, by reading them
 * back from the file that the local notification platform keeps on the test disk. Tests change the
 * stronghold or wheel data, or fire signals on the bus, and then ask Pending for the text and time
 * under an id. Times are given as offsets from Now, the fixed start, so a second Start under a
 * shifted clock still counts from the same zero.
 */
#include "Game/Core/Database/FortuneWheelDataProcessor.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/Signals/StrongholdSignals.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Services/Notifications/NotificationScheduler.h"
#include "Game/Store/FortuneWheel/FortuneWheelManager.h"
#include "Platform/Local/LocalNotifications.h"
#include "Platform/Local/LocalServicesInstaller.h"
#include "Support/SaveTest.h"

namespace Velkor {
namespace {

class Notifications : public SaveTest {
protected:
    static constexpr auto Now = static_cast<uint64_t>(StartTime);

    void BindMore(Container& container) override {
        LocalServicesInstaller::Install(container);
        NotificationInstaller::Install(container);
    }

    /// As "text +seconds from the start", or empty.
    std::string Pending(std::string_view id) {
        // The late tick hook runs before the file is read, so a test sees what it has just
        // scheduled or cancelled without stepping a frame.
        services->RunHook(Ticking::LateTickHook);
        const Json file = Json::Parse(disk->files.at(std::string(LocalNotifications::FileName)));
        for (const Json& entry : *file.If<Json::Array>())
            if (*entry.Find("id")->If<int64_t>() == NotificationScheduler::ToAndroidId(id))
                return fmt::format("{} +{}", *entry.Find("text")->If<std::string>(),
                                   *entry.Find("fireTime")->If<int64_t>() - Now);
        return "";
    }
};

TEST_F(Notifications, EachLaunchMovesTheReminderAndClearsWhatWasShown) {
    // Clearing the top bit keeps the id non-negative and the remainder keeps it below 100000:
    // 0x640c292c is 1678518572, which leaves 18572.
    EXPECT_EQ(NotificationScheduler::ToAndroidId("a"), (0xe40c292c & 0x7fffffff) % 100000);
    Start();
    Get<NotificationScheduler>().Schedule("soon", "", "Soon", Now + 50);
    Get<NotificationScheduler>().Schedule("later", "", "Later", Now + 500);
    // A time that is not in the future is turned away, and the entry already held under the same
    // id stays, as the +500 at the end shows.
    Get<NotificationScheduler>().Schedule("later", "", "Past", Now);
    EXPECT_EQ(Pending("soon"), "Soon +50");

    // The shift of 100 s passes the first reminder's 50 but not the second's 500. The inactivity
    // reminder is set a day after the new launch: 100 + 86400 = 86500.
    runtime.clock.wallShift = 100;
    Start();
    EXPECT_EQ(Pending("inactivity"), "Get back in and clear them! +86500");
    EXPECT_EQ(Pending("soon"), "");
    EXPECT_EQ(Pending("later"), "Later +500");
}

TEST_F(Notifications, FollowTheStrongholdsActionsAndUpgrades) {
    Start();
    StrongholdData& stronghold = Get<StrongholdDataProcessor>().Data();
    stronghold.GetBuildingData("Building_TownHall") = {.upgradeStartTime = Now, .upgradeDuration = 5400};
    stronghold.GetActionData("Building_Bank") = {true, Now, 60};
    // The data was written without a signal, so the reminders follow it at the periodic sync,
    // which is due after five seconds.
    runtime.RunFor(5.1);
    EXPECT_EQ(Pending("sh_upgrade_Building_TownHall"),
              "Town Hall has finished upgrading. Head back to your Stronghold! +5400");
    EXPECT_EQ(Pending("sh_action_Building_Bank"), "Collect your gold tax income at the Central Bank. +60");

    stronghold.GetActionData("Building_Bank").Clear();
    Get<SignalBus>().Fire<BuildingActionCompleteSignal>();
    EXPECT_EQ(Pending("sh_action_Building_Bank"), "");
}

TEST_F(Notifications, TheStrongholdIsSyncedFiveSecondsAfterItsLastSync) {
    Start();
    BuildingActionData& bank = Get<StrongholdDataProcessor>().Data().GetActionData("Building_Bank");
    bank = {true, Now, 60};
    std::string synced;
    Time::SetScale(40); // frames of 4 s
    for (int frame = 1; frame <= 4; ++frame) {
        runtime.Step(0.1);
        synced += Pending("sh_action_Building_Bank").empty() ? '-' : '+';
        // The action ends after the second frame, yet its reminder is still there at 12 s, because
        // just 4 s have passed since the sync at 8 s. On a fixed grid of five seconds it would
        // already be gone by then.
        bank.isOngoing = frame < 2;
    }
    Time::SetScale(1);
    // At 8 s, then not at 12 s but at 16 s.
    EXPECT_EQ(synced, "-++-");
}

class WheelNotifications : public Notifications {
    void BindMore(Container& container) override {
        Notifications::BindMore(container);
        container.Bind<FortuneWheel::FortuneWheelNotificationHandler>();
    }
};

TEST_F(WheelNotifications, TheFreeSpinRemindsThePlayerWhenTheNextIsDue) {
    Start();
    EXPECT_EQ(Pending("fortune_wheel"), "");
    // Only the day's free spin moves the reminder, to the next morning.
    Get<SignalBus>().Fire(FortuneWheelSpinSignal{2});
    EXPECT_EQ(Pending("fortune_wheel"), "");
    Get<SignalBus>().Fire(FortuneWheelSpinSignal{1});
    const std::string text = "Your Fortune Wheel is ready to spin. Claim your free reward!";
    EXPECT_EQ(Pending("fortune_wheel"), fmt::format("{} +{}", text, TimeUtils::GetNextDayMorning() - Now));

    // The next launch keeps it at the saved time, and drops it once that has come.
    Get<FortuneWheelDataProcessor>().Data().nextSpinTime = Now + 900;
    // Process has to come before Start, which reads the wheel's data from the save again.
    Get<FortuneWheelDataProcessor>().Process();
    Start();
    EXPECT_EQ(Pending("fortune_wheel"), fmt::format("{} +900", text));
    runtime.clock.wallShift = 1000;
    Start();
    EXPECT_EQ(Pending("fortune_wheel"), "");
}

} // namespace
} // namespace Velkor
