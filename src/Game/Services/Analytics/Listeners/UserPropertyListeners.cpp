/*
 * Keeps user properties in the app-analytics service up to date: the level index, whether the
 * player has paid, and which product removed the ads. Both listeners subscribe in Initialize and
 * go through AnalyticsServiceManager instead of holding the service themselves.
 */
#include "Game/Services/Analytics/Listeners/UserPropertyListeners.h"

#include "Engine/Inject/SignalBus.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Purchasing/InAppProducts.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Services/Analytics/AnalyticsServiceManager.h"

namespace Velkor {

namespace {

constexpr std::string_view AdFreeProducts[] = {InAppProducts::RemoveAds, InAppProducts::RemoveAdsPack,
                                               InAppProducts::VipLifetime, InAppProducts::VipWeekly};

} // namespace

void LevelUserPropertiesListener::Initialize() {
    _signalBus.Subscribe<NextStageSignal>(*this, &LevelUserPropertiesListener::Update);
    // The signal covers only later stages, so the present level is reported once at the start.
    Update();
}

void LevelUserPropertiesListener::Update() {
    // The index is read when the callback runs, not when it is handed over, so a late call reports
    // the level of that moment.
    _serviceManager.WhenInitialized([this](IAppAnalytics& service) {
        service.SetUserProperty("level_index", std::to_string(_currentLevel.LevelIndex()));
    });
}

void IAPUserPropertiesListener::Initialize() {
    _signalBus.Subscribe<ProductPurchasedSignal>(*this, [this](const ProductPurchasedSignal& purchase) {
        _serviceManager.SetUserProperty("is_payer", "true");
        // The property holds the product id, not a flag, so a later purchase from this list
        // replaces the earlier id.
        if (std::ranges::count(AdFreeProducts, purchase.ProductId) > 0)
            _serviceManager.SetUserProperty("ads_removed", purchase.ProductId);
    });
}

} // namespace Velkor
