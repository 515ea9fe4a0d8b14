/*
 * Checks that the game stops when the connection is lost and goes on when it returns or when ads
 * are removed. Two tests switch the connection by script, while the third points the ping at a
 * local server that answers well or badly. Time::Now and Time::Scale show whether the game is
 * frozen.
 */
#include "Game/Core/RemoveAds/IRemoveAds.h"
#include "Game/Services/Connection/ConnectionManager.h"
#include "Support/KitTest.h"
#include "Support/LoopbackServer.h"
#include <thread>

namespace Velkor {

namespace {

class ConnectionTest : public KitTest {
protected:
    void SetUp() override {
        Open("");
        // Subscribed after Open, so changes announced while it runs are not counted.
        Get<IConnectionHandler>().OnConnectionStatusChange.Subscribe(owner, [this] { ++changes; });
    }

    /// A request takes the machine's time, so frames are paced while one is awaited.
    bool RunUntil(const std::function<bool()>& condition) {
        // With 2 ms of sleep a step, a condition that is never met holds the test for at least 10
        // real seconds.
        for (int step = 0; step < 5000 && !condition(); ++step) {
            Drive("wait 0.05");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }

    int changes = 0;
};

TEST_F(ConnectionTest, TheGameFreezesOfflineAndGoesOnWhenBack) {
    Drive("set online false\n until text \"No Connection\" 10");
    const double frozenAt = Time::Now();
    Drive("wait 20");
    EXPECT_EQ(Time::Now(), frozenAt);
    EXPECT_EQ(Find("noConnectionPopupView").Find("popup")->LocalScale().x, 1) << "it appears in real time";

    Drive("set online true\n until not text \"No Connection\" 5\n wait 20");
    // Of the 20 seconds waited after the return, one is left as a margin.
    EXPECT_GT(Time::Now(), frozenAt + 19);
    EXPECT_EQ(changes, 2);
}

TEST_F(ConnectionTest, RemovingAdsWhileFrozenReleasesThePlayerForGood) {
    Drive("set online false\n until text \"No Connection\" 10");
    Get<IRemoveAds>().ActivateRemoveAds();
    Drive("wait 30\n expect not text \"No Connection\"");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(changes, 2);
}

TEST_F(ConnectionTest, ARealServerIsBelievedOnlyWhenItAnswersWell) {
    LoopbackServer server;
    const std::string good = server.Serve("/good", {.body = "\x01 any body will do"});
    // The server behind the last address is a temporary, destroyed once this array is built.
    const std::string failing[] = {server.Serve("/slow", {.hangs = true}), server.Serve("/broken", {.status = 500}),
                                   server.Serve("/garbage", {.status = -7, .body = "\xff\xfe"}),
                                   LoopbackServer().Url("/refused")};

    auto& settings = Get<ConnectionSettings>();
    settings.pingTimeoutSeconds = 1;
    settings.pingTargetURL = good;
    EXPECT_TRUE(RunUntil([&] { return server.RequestCount() >= 2; }));
    EXPECT_EQ(changes, 0);

    for (const std::string& url : failing) {
        settings.pingTargetURL = url;
        EXPECT_TRUE(RunUntil([] { return Time::Scale() == 0; })) << url;
        // Going back to the good address makes each failure start from a running game.
        settings.pingTargetURL = good;
        EXPECT_TRUE(RunUntil([] { return Time::Scale() == 1; })) << url;
    }
}

} // namespace

} // namespace Velkor
