/*
 * Turns the error code of a failed purchase into an alert for the player. It listens to
 * PurchaseFailedSignal and not to the products, so one subscription serves whichever of them
 * failed.
 */
#include "Game/Meta/Purchasing/PurchasingErrorHandler.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Toolkit/Popups/IAlertPresenter.h"
#include "Platform/PurchaseErrorCode.h"

namespace Velkor {

namespace {

// Codes that call for the same advice share one text. The results are string literals, so the
// pointer stays valid and nobody has to free it.
const char* MessageOf(PurchaseErrorCode code) {
    using enum PurchaseErrorCode;
    switch (code) {
    case PaymentCancelled: return "You cancelled your purchase.\nNo charges applied.";
    case ClientInvalid:
    case InvalidSignature: return "The store could not verify this purchase.";
    case PaymentInvalid: return "Payment is invalid.";
    case PaymentNotAllowed: return "Payment is not allowed.";
    case StoreProductNotAvailable:
    case ProductNotFound:
    case NoProductIdsFound: return "This product is not found.";
    case NotInitialized: return "Billing is not initialized, please try again later.";
    // A timeout or a lost connection to the billing service belongs to this group; the network
    // text further down is kept for BadRequest, ServerError and NetworkFailed.
    case BillingServiceTimeout:
    case FeatureNotSupported:
    case BillingServiceDisconnected:
    case BillingServiceUnavailable:
    case BillingUnavailable:
    case BillingError:
        return "Billing is not supported, please make sure you are signed in to your Google Play account";
    case DeveloperError:
        return "A previous purchase attempt is still being processed. Please close and reopen the game, then try "
               "again.";
    case ItemAlreadyOwned: return "You already own this product.";
    case PaymentPending:
        return "Your previous purchase for this item is still processing. Please wait, or try Restore Purchases from "
               "Settings.";
    case BadRequest:
    case ServerError:
    case NetworkFailed: return "A network error occurred, please try again later.";
    // Takes every code not listed above, so one that is added to the enum still gets a text. It
    // also silences the usual compiler warning about unhandled enum values, so a new code has to
    // be remembered here by hand.
    default: return "An unknown error occured during purchase. Please try again later.";
    }
}

} // namespace

void PurchasingErrorHandler::Initialize() {
    _signalBus.Subscribe<PurchaseFailedSignal>(*this, [this](const PurchaseFailedSignal& signal) {
        // A cancellation is the player's own choice, so its title does not call it an error. Other
        // codes, PaymentPending among them, get the "ERROR" title.
        const bool wasCancelled = signal.ErrorCode == PurchaseErrorCode::PaymentCancelled;
        _alertPresenter.ShowAlert(wasCancelled ? "Purchase Cancelled" : "ERROR", MessageOf(signal.ErrorCode));
    });
}

} // namespace Velkor
