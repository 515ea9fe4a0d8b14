/*
 * Fills a pack in three steps: choose the card slots, spread the copies over them, and merge slots
 * that hold the same card. The configured chances serve twice, as limits for rolling a slot's
 * rarity and as weights for sharing out the copies.
 */
#include "Game/Meta/PackSystem/PackDraw.h"

#include "Engine/Core/Saturating.h"
#include "Game/Meta/PackSystem/CardIdProvider.h"

namespace Velkor {
namespace {

using Lines = std::vector<UnpackedCardData>;

// Ends the redraws when a rarity has fewer cards than the slots ask of it.
constexpr int MaxDrawsPerSlot = 500;

UnpackedCardData* FindLine(Lines& lines, const std::string& id) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const auto& line) { return line.Id == id; });
    return found == lines.end() ? nullptr : &*found;
}

int RollSlotCount() {
    const float roll = Random::Value();
    // Four slots in 10% of rolls, three in 20%, two in 70%.
    return roll < 0.1f ? 4 : roll < 0.3f ? 3 : 2;
}

CardRarity RollRarity(const PackConfig& config, const CardPools& pools) {
    const float roll = Random::Value();
    // One roll serves both tests, so the epic limit includes the legendary part: with 0.05 and
    // 0.3, legendary gets 5% and epic 25%. If there are no legendary cards, those low rolls go to
    // epic, which then gets 30%.
    if (roll < config.legendaryChance && !pools.Of(CardRarity::Legendary).empty())
        return CardRarity::Legendary;
    if (roll < config.epicChance && !pools.Of(CardRarity::Epic).empty())
        return CardRarity::Epic;
    // Needs at least one card in the pools; DrawPack returns early when there is none.
    return pools.NearestWithCards(CardRarity::Common).value();
}

/// A repeat is taken only when that rarity seems to have nothing else.
void AddSlot(Lines& slots, CardRarity rarity, const CardPools& pools) {
    std::string id = pools.Pick(rarity);
    for (int draws = 1; draws < MaxDrawsPerSlot && FindLine(slots, id); ++draws)
        id = pools.Pick(rarity);
    slots.push_back({std::move(id), 1, rarity});
}

void SpreadCopies(Lines& slots, int copies, const PackConfig& config) {
    const float weights[] = {config.commonChance, config.epicChance, config.legendaryChance};
    std::vector<float> runningTotals;
    float total = 0;
    // Slots weighing 0.7, 0.7 and 0.3 give totals 0.7, 1.4 and 1.7, so a target of 1.0 lands in
    // the second. If all weights are 0, every copy goes to the first slot.
    for (const UnpackedCardData& slot : slots)
        runningTotals.push_back(total += weights[static_cast<int>(slot.Rarity)]);

    for (; copies > 0; --copies) {
        const float target = total * Random::Value();
        size_t index = 0;
        while (index + 1 < slots.size() && runningTotals[index] < target)
            ++index;
        ++slots[index].Quantity;
    }
}

} // namespace

Lines MergeLines(const Lines& slots) {
    Lines lines;
    for (const UnpackedCardData& slot : slots) {
        if (UnpackedCardData* line = FindLine(lines, slot.Id))
            Increase(line->Quantity, slot.Quantity);
        else
            lines.push_back(slot);
    }
    return lines;
}

Lines DrawPack(CardRarity packRarity, int size, const PackConfig& config, const CardPools& pools) {
    // No more slots than there are cards, so a single findable card takes the whole pack.
    const int slotCount = std::min(RollSlotCount(), static_cast<int>(pools.All().size()));
    if (slotCount == 0)
        return {};

    Lines slots;
    if (packRarity != CardRarity::Common && !pools.Of(packRarity).empty())
        AddSlot(slots, packRarity, pools);
    while (std::ssize(slots) < slotCount)
        AddSlot(slots, RollRarity(config, pools), pools);
    // Each slot already holds one copy: a pack of 10 with 3 slots has 7 left to spread.
    SpreadCopies(slots, size - slotCount, config);
    return MergeLines(slots);
}

} // namespace Velkor
