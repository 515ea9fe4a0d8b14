#pragma once

#include <string>

namespace Velkor {

/// A product as the platform's store lists it.
struct StoreProductInfo {
    enum class Kind { Consumable, Permanent, Subscription };

    std::string id;
    std::string title;
    Kind kind = Kind::Consumable;
    /// Ready to show, in the player's currency.
    std::string priceText;
    double price = 0;
    /// Three letters, such as "USD".
    std::string currencyCode;
};

} // namespace Velkor
