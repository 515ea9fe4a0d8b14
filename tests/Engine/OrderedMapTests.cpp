/*
 * Checks that the map keeps insertion order, leaves values where they are in memory, and copies
 * its contents in full.
 */
#include "Engine/Core/OrderedMap.h"

namespace Velkor {

using Counts = OrderedMap<std::string, int>;

TEST(OrderedMap, KeepsOrderAndAddresses) {
    Counts map{{"z", 1}, {"a", 2}, {"m", 3}};
    const int* kept = &map["m"];
    map.erase("z");
    // An erased key that comes back goes to the end, whereas assigning to "a" leaves it in place.
    map["z"] = 4;
    map.insert_or_assign("a", 5);
    EXPECT_FALSE(map.try_emplace("m", 6).second);
    EXPECT_EQ(map, (Counts{{"a", 5}, {"m", 3}, {"z", 4}}));

    for (int i = 0; i < 100; ++i)
        map[std::to_string(i)] = i;
    map.erase(map.find("a"));
    // The same address after two erasures and a hundred insertions.
    EXPECT_EQ(map.TryGet(std::string_view("m")), kept);
    EXPECT_FALSE(map.contains("a"));
}

TEST(OrderedMap, ACopyIsItsOwn) {
    const Counts source{{"a", 1}};
    Counts copy;
    copy = source;
    copy["a"] = 2;
    EXPECT_EQ(source.at("a"), 1);
    EXPECT_EQ(copy.begin()->second, 2);
}

} // namespace Velkor
