/*
 * Carries the outcome of purchases, daily offers and wheel spins as plain values.
 */
#pragma once

#include <string>

namespace Velkor {

// A scoped enum has int underneath by default, so this declaration is enough to hold one by value.
enum class PurchaseErrorCode;

struct ProductPurchasedSignal {
    std::string ProductId;
};

struct PurchaseFailedSignal {
    PurchaseErrorCode ErrorCode{};
    std::string Message;
    std::string Detail;
};

struct DailyOfferBoughtSignal {};

struct FortuneWheelSpinSignal {
    int SpinCount = 0;
};

} // namespace Velkor
