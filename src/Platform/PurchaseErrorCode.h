#pragma once

namespace Velkor {

/// Why a purchase failed. A store may report numbers that have no name here.
enum class PurchaseErrorCode {
    Unknown = 0,
    ClientInvalid = 1,
    PaymentCancelled = 2,
    PaymentInvalid = 3,
    PaymentNotAllowed = 4,
    StoreProductNotAvailable = 5,
    InvalidSignature = 12,
    NotInitialized = 20,
    ProductNotFound = 22,
    BillingServiceTimeout = 97,
    FeatureNotSupported = 98,
    BillingServiceDisconnected = 99,
    BillingServiceUnavailable = 102,
    BillingUnavailable = 103,
    DeveloperError = 105,
    BillingError = 106,
    ItemAlreadyOwned = 107,
    NoProductIdsFound = 1000,
    PaymentPending = 1050,
    BadRequest = 2003,
    ServerError = 2004,
    NetworkFailed = 2005,
};

} // namespace Velkor
