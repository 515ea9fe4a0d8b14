/*
 * Declares the game's currencies on top of the shared controller, which does the announcing and
 * holds back what has yet to arrive. Each class supplies the reactive value to listen to, and may
 * supply another source for the stored amount.
 */
#pragma once

#include "Engine/Core/LargeNumber.h"
#include "Game/Core/Currencies/CurrencyController.h"

namespace Velkor {

// Forward declarations suffice because the classes hold these by reference.
class LevelDataProcessor;
class PlayerDataProcessor;

class BlobCurrencyController : public CurrencyController<LargeNumber> {
    void Initialize() override;
    const Reactive<LargeNumber>& SubscriptionTarget() const override;

    LevelDataProcessor& _levelDataProcessor = Inject();
};

class GoldCurrencyController : public CurrencyController<LargeNumber> {
    const Reactive<LargeNumber>& SubscriptionTarget() const override;

    PlayerDataProcessor& _playerDataProcessor = Inject();
};

class SkipAdsCurrencyController : public CurrencyController<int> {
public:
    /// Saves at once.
    void AddSkipAds(int value);

private:
    const Reactive<int>& SubscriptionTarget() const override;
    int StoredAmount() const override;

    PlayerDataProcessor& _playerDataProcessor = Inject();
};

/// Never below 0. Every change saves at once.
class BricksCurrency : public CurrencyController<int> {
public:
    // A negative amount takes bricks away, still stopping at 0.
    void Add(int amount);
    void Remove(int amount);
    void SetValue(int value);

private:
    void Initialize() override;
    const Reactive<int>& SubscriptionTarget() const override { return _bricks; }
    int StoredAmount() const override;

    PlayerDataProcessor& _playerDataProcessor = Inject();
    // Serves to notify listeners. The amount that counts is in the player data, so a direct write
    // there goes unannounced.
    Reactive<int> _bricks;
};

/// Bricks come with the stronghold's installer.
struct CurrencyInstaller {
    static void Install(Container& container);
};

} // namespace Velkor
