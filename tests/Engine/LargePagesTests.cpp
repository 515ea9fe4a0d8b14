#include "Engine/Host/LargePages.h"

#include <gtest/gtest.h>

namespace Velkor {
namespace {

// A start over that failed to see its own setting would start over for ever, and one that dropped the others would
// change how the player's library runs.
TEST(LargePages, TheSettingIsAddedToTheOthersOnceAndOneAlreadyThereIsKept) {
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.check=3", "glibc.malloc.check=3:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.check=3:glibc.mem.tagging=1", "glibc.malloc.check=3:glibc.mem.tagging=1:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=1", std::nullopt},
        {"glibc.malloc.check=3:glibc.malloc.hugetlb=1", std::nullopt},
        // Whoever started the program chose small pages, or pages of another kind.
        {"glibc.malloc.hugetlb=0:glibc.malloc.check=3", std::nullopt},
        {"glibc.malloc.hugetlb=2", std::nullopt},
        // Not the setting itself, only a name that begins as it does.
        {"glibc.malloc.hugetlbx=1", "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1"},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(TunablesWithLargeHeapPages(given), expected) << given;
}

// After the start over the library has read its settings; a program that the game starts must get the player's own.
TEST(LargePages, TheSettingsGoBackToThoseGivenAfterTheStartOver) {
    const char* before = std::getenv("GLIBC_TUNABLES");
    const std::string kept = before ? before : "";
    const std::pair<const char*, const char*> cases[] = {
        {"glibc.malloc.check=3", "glibc.malloc.check=3"},
        // None were given.
        {"", nullptr},
    };
    for (const auto& [given, expected] : cases) {
        setenv("VELKOR_GIVEN_TUNABLES", given, 1);
        setenv("GLIBC_TUNABLES", "glibc.malloc.check=3:glibc.malloc.hugetlb=1", 1);
        EXPECT_TRUE(PutBackGivenTunables());
        const char* now = std::getenv("GLIBC_TUNABLES");
        EXPECT_EQ(now ? std::optional<std::string>(now) : std::nullopt,
                  expected ? std::optional<std::string>(expected) : std::nullopt)
            << given;
        EXPECT_EQ(std::getenv("VELKOR_GIVEN_TUNABLES"), nullptr);
    }
    // A first start leaves them alone.
    setenv("GLIBC_TUNABLES", "glibc.malloc.check=3", 1);
    EXPECT_FALSE(PutBackGivenTunables());
    EXPECT_STREQ(std::getenv("GLIBC_TUNABLES"), "glibc.malloc.check=3");
    if (kept.empty())
        unsetenv("GLIBC_TUNABLES");
    else
        setenv("GLIBC_TUNABLES", kept.c_str(), 1);
}

} // namespace
} // namespace Velkor
