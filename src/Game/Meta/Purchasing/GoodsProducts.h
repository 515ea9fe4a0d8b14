/*
 * Declares the goods as subclasses of InAppProduct that differ in what they grant. The base class
 * runs the purchase and calls OnPurchaseSuccess when it succeeds; the override then changes the
 * records injected into it. None of them overrides Restore, so the empty one of the base applies.
 */
#pragma once

#include "Game/Meta/Purchasing/InAppProduct.h"

namespace Velkor {

class BonusDataProcessor;
class DeckDataProcessor;
class GoldCurrencyScaling;
class ISeasonConfigProvider;
class ISeasonLevel;
class ISeasonPass;
class PlayerDataProcessor;

// The products that are used up: a restore brings none of them back.

/// Its gold grows with the stage, as the prices in gold do.
class GoldInAppProduct : public InAppProduct {
public:
    // Leaves the product with a scaled record of its own in place of the one it shares with the
    // catalogue.
    void Fetch() override;

private:
    void OnPurchaseSuccess(const StoreProductInfo&) override;

    PlayerDataProcessor& _player = Inject();
    GoldCurrencyScaling& _goldScaling = Inject();
};

class SkipAdsInAppProduct : public InAppProduct {
    void OnPurchaseSuccess(const StoreProductInfo&) override;

    PlayerDataProcessor& _player = Inject();
};

class PackInAppProduct : public InAppProduct {
    void OnPurchaseSuccess(const StoreProductInfo&) override;

    PlayerDataProcessor& _player = Inject();
};

class CardsInAppProduct : public InAppProduct {
    void OnPurchaseSuccess(const StoreProductInfo&) override;

    DeckDataProcessor& _deck = Inject();
};

// Mixes gold, packs, bonuses and cards, and so needs all three records.
class BundleInAppProduct : public InAppProduct {
    void OnPurchaseSuccess(const StoreProductInfo&) override;

    BonusDataProcessor& _bonus = Inject();
    PlayerDataProcessor& _player = Inject();
    DeckDataProcessor& _deck = Inject();
};

// The card that comes with the pass is named by the season's configuration, not by the product's
// record.
class SeasonPassInAppProduct : public InAppProduct {
    void OnPurchaseSuccess(const StoreProductInfo&) override;

    ISeasonPass& _seasonPass = Inject();
    ISeasonConfigProvider& _seasonConfigProvider = Inject();
    DeckDataProcessor& _deck = Inject();
};

class SeasonBoostInAppProduct : public InAppProduct {
    void OnPurchaseSuccess(const StoreProductInfo&) override;

    ISeasonLevel& _seasonLevel = Inject();
};

} // namespace Velkor
