/*
 * Hands seven strings to the URL opener and checks, through a replaced browser callback, that the
 * http and https addresses alone arrive, unchanged and in order.
 */
#include "Platform/LaunchOptions.h"
#include "Platform/UrlOpener.h"
#include "Support/GameTest.h"

namespace Velkor {

TEST_F(GameTest, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    Get<LaunchOptions>().openBrowser = [&](const std::string& url) { opened.push_back(url); };
    // The last entry starts as a valid address, so a prefix check alone would let it pass.
    for (const char* url : {"https://example.org/a?b=c", "HTTP://example.org", "", "file:///etc/passwd", "--help",
                            "javascript:https://", "https://example.org\n--flag"})
        Get<IUrlOpener>().OpenUrl(url);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a?b=c", "HTTP://example.org"}));
}

} // namespace Velkor
