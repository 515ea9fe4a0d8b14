#pragma once

#include "Game/Meta/Purchasing/InAppProduct.h"

namespace Velkor {

class IRemoveAds;
class LevelDataProcessor;
class PlayerDataProcessor;
class RemoveAdsDataProcessor;
class VipMembership;

// The products that switch something on for good, and that a restore brings back.

class RemoveAdsInAppProduct : public InAppProduct {
public:
    void Restore() override;

private:
    void OnPurchaseSuccess(const StoreProductInfo&) override { Restore(); }

    IRemoveAds& _removeAds = Inject();
};

/// No ads, with gold and blobs that grow with the stage.
class RemoveAdsPackInAppProduct : public InAppProduct {
public:
    void Fetch() override;
    /// Pays the bonus only to a save that does not have remove-ads yet.
    void Restore() override;

private:
    void Initialize() override;
    void OnPurchaseSuccess(const StoreProductInfo&) override { Grant(); }
    void Grant();
    void UpdateContents(int stage);

    IRemoveAds& _removeAds = Inject();
    RemoveAdsDataProcessor& _removeAdsRecord = Inject();
    LevelDataProcessor& _level = Inject();
    PlayerDataProcessor& _player = Inject();
};

class VipProduct : public InAppProduct {
public:
    void Restore() override;

private:
    void OnPurchaseSuccess(const StoreProductInfo&) override { Restore(); }

    VipMembership& _membership = Inject();
};

/// They differ only in how the store bills them.
class VipWeeklyProduct : public VipProduct {};
class VipLifetimeProduct : public VipProduct {};

} // namespace Velkor
