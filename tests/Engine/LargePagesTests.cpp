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

} // namespace
} // namespace Velkor
