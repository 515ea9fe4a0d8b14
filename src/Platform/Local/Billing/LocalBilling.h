#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Inject/Container.h"
#include "Engine/UI/Sprite.h"
#include "Platform/Billing.h"

namespace Velkor {

class BillingSheetView;
class LocalServiceLog;
struct StandInSwitches;

/// A store that charges nothing. What is bought for good is kept in a file of its own, as an account would keep it.
class LocalBilling : public Service, public IBilling {
public:
    static constexpr const char* AccountFile = "StoreAccount.json";

    struct Listing {
        std::string title;
        Sprite icon;
        double price = 0;
        StoreProductInfo::Kind kind{};
        FIELDS(title, icon, price, kind)
    };

    struct PriceList {
        static constexpr const char* Path = "StandIns/Prices";

        std::string currencyCode, currencySymbol;
        OrderedMap<std::string, Listing> products;
        FIELDS(currencyCode, currencySymbol, products)
    };

    TaskOf<std::vector<StoreProductInfo>> Connect() override;
    TaskOf<std::optional<BillingFailure>> Purchase(std::string productId) override;
    TaskOf<std::optional<std::vector<std::string>>> QueryOwnedProducts() override;
    bool IsOwned(const std::string& productId) const override { return std::ranges::count(_owned, productId) > 0; }

private:
    /// Gives the code with which the player, or a script, refuses.
    TaskOf<std::optional<PurchaseErrorCode>> AskToPay(Listing listing);
    std::string PriceText(const Listing& listing) const;
    void LoadAccount();
    void SaveAccount();

    const StandInSwitches& _switches = Inject();
    LocalServiceLog& _log = Inject();
    Ref<BillingSheetView> _sheet = Inject();
    Asset<PriceList> _prices{PriceList::Path};
    std::vector<std::string> _owned;
};

} // namespace Velkor
