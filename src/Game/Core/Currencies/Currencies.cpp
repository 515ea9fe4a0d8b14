/*
 * Connects each currency to the data that stores it. Blobs come from the level's data, the others
 * from the player's. The base controller listens to the reactive value named here and announces
 * the new amount, while changes to skip-ads and bricks also call `Process` on the player data.
 */
#include "Game/Core/Currencies/Currencies.h"

#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"

namespace Velkor {

void BlobCurrencyController::Initialize() {
    CurrencyController::Initialize();
    // Follows the base call, so the subscription is in place when the saved amount is set.
    _levelDataProcessor.SetBlobs(_levelDataProcessor.Data().blobsAmount);
}

const Reactive<LargeNumber>& BlobCurrencyController::SubscriptionTarget() const {
    return _levelDataProcessor.Blobs();
}

const Reactive<LargeNumber>& GoldCurrencyController::SubscriptionTarget() const {
    return _playerDataProcessor.Gold();
}

void SkipAdsCurrencyController::AddSkipAds(int value) {
    _playerDataProcessor.AddSkipAds(value);
    _playerDataProcessor.Process();
}

const Reactive<int>& SkipAdsCurrencyController::SubscriptionTarget() const {
    return _playerDataProcessor.SkipAds();
}

int SkipAdsCurrencyController::StoredAmount() const {
    return _playerDataProcessor.Data().skipAdsAmount;
}

void BricksCurrency::Initialize() {
    CurrencyController::Initialize();
    _bricks.Set(Value());
}

void BricksCurrency::Add(int amount) {
    // Adds as doubles, so a sum beyond the range of int is clamped instead of overflowing.
    SetValue(ClampTo<int>(static_cast<double>(StoredAmount()) + amount));
}

void BricksCurrency::Remove(int amount) {
    // May go below 0, which `SetValue` then raises: 5 less 8 is -3, stored as 0.
    SetValue(ClampTo<int>(static_cast<double>(StoredAmount()) - amount));
}

void BricksCurrency::SetValue(int value) {
    _playerDataProcessor.Data().bricksAmount = std::max(value, 0);
    // Comes after the write because `Announce` reads the stored amount, not this reactive.
    _bricks.Set(StoredAmount());
    _playerDataProcessor.Process();
}

int BricksCurrency::StoredAmount() const {
    return _playerDataProcessor.Data().bricksAmount;
}

void CurrencyInstaller::Install(Container& container) {
    container.Bind<BlobCurrencyController>();
    container.Bind<GoldCurrencyController>();
    container.Bind<SkipAdsCurrencyController>();
}

} // namespace Velkor
