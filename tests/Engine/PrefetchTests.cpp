#include "Engine/Core/Prefetch.h"

namespace Velkor {

// Asking ahead must never change which elements a walk reaches, or in what order, however short the list.
TEST(Prefetch, WalksVisitEveryElementOnceInOrderAndAskOnlyForThoseAhead) {
    for (const size_t count : {0, 1, 4, 7, 8, 9, 16, 41}) {
        std::vector<size_t> everyIndex(count), visited, far, near;
        std::iota(everyIndex.begin(), everyIndex.end(), 0);
        const auto wasAskedFor = [](const std::vector<size_t>& asked, size_t i) {
            return std::ranges::find(asked, i) != asked.end();
        };
        WalkAhead(
            count, [&](size_t i) { far.push_back(i); }, [&](size_t i) { near.push_back(i); },
            [&](size_t i) {
                // Whatever is visited was asked for on the way, unless it came too early for that.
                EXPECT_TRUE(i < 2 * PrefetchDistance || wasAskedFor(far, i)) << count << " " << i;
                EXPECT_TRUE(i < PrefetchDistance || wasAskedFor(near, i)) << count << " " << i;
                visited.push_back(i);
            });
        EXPECT_EQ(visited, everyIndex) << count;
        const auto fromOn = [&](size_t first) {
            return std::vector(everyIndex.begin() + static_cast<ptrdiff_t>(std::min(first, count)), everyIndex.end());
        };
        EXPECT_EQ(far, fromOn(2 * PrefetchDistance)) << count;
        EXPECT_EQ(near, fromOn(PrefetchDistance)) << count;

        std::vector<size_t*> pointers, asked, walked;
        for (size_t& index : everyIndex)
            pointers.push_back(&index);
        for (size_t* pointer : Prefetched(pointers, [&](size_t* item) { asked.push_back(item); })) {
            EXPECT_TRUE(std::ranges::find(asked, pointer) != asked.end()) << count << " " << *pointer;
            walked.push_back(pointer);
        }
        EXPECT_EQ(walked, pointers) << count;
        EXPECT_EQ(asked, pointers) << count << ": each is asked for once, in order";
    }
}

} // namespace Velkor
