#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/Signals/StrongholdSignals.h"
#include "Game/Services/Notifications/NotificationScheduler.h"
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
    EXPECT_EQ(NotificationScheduler::ToAndroidId("a"), (0xe40c292c & 0x7fffffff) % 100000);
    Start();
    Get<NotificationScheduler>().Schedule("soon", "", "Soon", Now + 50);
    Get<NotificationScheduler>().Schedule("later", "", "Later", Now + 500);
    Get<NotificationScheduler>().Schedule("later", "", "Past", Now);
    EXPECT_EQ(Pending("soon"), "Soon +50");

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
    runtime.RunFor(5.1);
    EXPECT_EQ(Pending("sh_upgrade_Building_TownHall"),
              "Town Hall has finished upgrading. Head back to your Stronghold! +5400");
    EXPECT_EQ(Pending("sh_action_Building_Bank"), "Collect your gold tax income at the Central Bank. +60");

    stronghold.GetActionData("Building_Bank").Clear();
    Get<SignalBus>().Fire<BuildingActionCompleteSignal>();
    EXPECT_EQ(Pending("sh_action_Building_Bank"), "");
}

} // namespace
} // namespace Velkor
