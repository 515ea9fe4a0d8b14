/*
 * A click on either button raises `OnPackOpen` at once, so that the show can start, and then
 * starts a coroutine that waits out the opening time, opens the packs and raises
 * `OnCardsUnpacked`. A single pack's lines go out as they come, while those of an open-all are
 * merged and sorted first.
 */
#include "Game/Home/PackOpen/PackOpenController.h"

#include "Game/Home/PackOpen/PackOpenInputHandler.h"
#include "Game/Meta/PackSystem/CardPack.h"
#include "Game/Meta/PackSystem/PackDraw.h"

namespace Velkor::PackOpen {

/// The pack's tweens, its particles and its sound are all timed to this.
constexpr float OpeningSeconds = 2.25f;

void PackOpenController::Initialize() {
    _packOpenInputHandler.OnOpenClick.Subscribe(*this, &PackOpenController::OnPackOpenClick);
    _packOpenInputHandler.OnOpenAllClick.Subscribe(*this, &PackOpenController::OpenAllPacks);
}

void PackOpenController::OnPackOpenClick() {
    OnPackOpen.Raise();
    Unpack();
}

void PackOpenController::OpenAllPacks() {
    OnPackOpen.Raise();
    UnpackAll();
}

Task PackOpenController::Unpack() {
    co_await Delay(OpeningSeconds);
    OnCardsUnpacked.Raise(_cardPack.Open());
}

Task PackOpenController::UnpackAll() {
    co_await Delay(OpeningSeconds);
    std::vector<UnpackedCardData> lines = MergeLines(_cardPack.OpenAll(_settings.mostPacksAtOnce));
    // Being stable, the sort leaves cards of one rarity in their merged order.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.Rarity > b.Rarity; });
    OnCardsUnpacked.Raise(lines);
}

} // namespace Velkor::PackOpen
