/*
 * Sends requests to a loopback server on which each test sets up its own replies. Fetch steps the
 * runtime frame by frame until the request is over and counts the frames, which shows whether a
 * request holds up the game.
 */
#include "Engine/Data/Http.h"
#include "Support/EngineTest.h"
#include "Support/LoopbackServer.h"

namespace Velkor {
namespace {

struct HttpGet : EngineTest {
    HttpResponse Fetch(const std::string& url, HttpOptions options = {}) {
        const TaskOf<HttpResponse> request = Http::Get(url, options);
        // The loop has no limit of its own and relies on the request ending by a reply, an error
        // or its timeout.
        for (frames = 0; request.IsRunning(); ++frames) {
            runtime.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return request.Result();
    }

    LoopbackServer server;
    int frames = 0;
};

} // namespace

TEST_F(HttpGet, FollowsARedirectToTheBody) {
    server.Serve("/config", {.body = "{}"});
    // The location is a bare path, so it has to be resolved against the address of the first
    // request.
    const HttpResponse response = Fetch(server.Serve("/old", {.status = 302, .headers = "Location: /config\r\n"}));
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "{}");
}

TEST_F(HttpGet, ReportsEachKindOfFailure) {
    // The long body is one byte over the limit of 100. A file address must fail both when asked
    // for directly and when a redirect leads to it.
    for (const std::string& url : {server.Url("/missing"), server.Serve("/long", {.body = std::string(101, 'x')}),
                                   server.Serve("/loop", {.status = 302, .headers = "Location: /loop\r\n"}),
                                   server.Serve("/file", {.status = 302, .headers = "Location: file:///dev/null\r\n"}),
                                   std::string("file:///dev/null"), std::string("http://127.0.0.1:1"), std::string()})
        EXPECT_FALSE(Fetch(url, {.maxBytes = 100}).IsSuccess()) << url;
}

TEST_F(HttpGet, FramesGoOnUntilTheTimeOut) {
    EXPECT_FALSE(Fetch(server.Serve("/slow", {.hangs = true}), {.timeoutSeconds = 0.5f}).IsSuccess());
    // A request that held its frame would end within the first; a loaded machine may give few more.
    EXPECT_GT(frames, 1);
}

TEST_F(HttpGet, ARequestEndsWithItsHandleOrItsRuntime) {
    const std::string url = server.Serve("/slow", {.hangs = true});
    Task outliving;
    {
        Runtime other;
        outliving = Http::Get(url);
        // Locals go in reverse order, so this handle is dropped while its runtime still lives. The
        // other handle outlives the runtime and must then report that it has stopped.
        const Task dropped = Http::Get(url);
        other.Step();
    }
    EXPECT_FALSE(outliving.IsRunning());
}

} // namespace Velkor
