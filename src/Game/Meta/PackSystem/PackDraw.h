#pragma once

#include "Game/Meta/PackSystem/PackSettings.h"

namespace Velkor {

class CardPools;

/// One line for each card, in the order of first appearance, with all its copies.
std::vector<UnpackedCardData> MergeLines(const std::vector<UnpackedCardData>& slots);

/// Draws two to four cards and spreads `size` copies over them. An epic or legendary pack leads with a card of its
/// own rarity when there is one. Empty only when the pools are.
std::vector<UnpackedCardData> DrawPack(CardRarity packRarity, int size, const PackConfig& config,
                                       const CardPools& pools);

} // namespace Velkor
