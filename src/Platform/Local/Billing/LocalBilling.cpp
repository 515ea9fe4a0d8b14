/*
 * Plays a store from a price list and a small account file. `Connect` loads the account, and until
 * then `IsOwned` knows nothing of earlier runs. `Purchase` checks the listing, the connection and
 * ownership in that order, lets the sheet or the launch switch decide, and records what is bought
 * for good. The public coroutines wait a frame first, so their answers come later than the call.
 */
#include "Platform/Local/Billing/LocalBilling.h"
#include "Engine/Data/Files.h"
#include "Platform/LaunchOptions.h"
#include "Platform/Local/Billing/BillingSheetView.h"
#include "Platform/Local/LocalServiceLog.h"
#include <charconv>

namespace Velkor {

namespace {

/// Takes a name or a number. Anything else is an unknown error.
PurchaseErrorCode ParseErrorCode(std::string_view text) {
    using enum PurchaseErrorCode;
    // Those whose numbers are too high for `ParseEnum`.
    constexpr std::pair<std::string_view, PurchaseErrorCode> HighCodes[] = {
        {"BillingServiceTimeout", BillingServiceTimeout},
        {"FeatureNotSupported", FeatureNotSupported},
        {"BillingServiceDisconnected", BillingServiceDisconnected},
        {"BillingServiceUnavailable", BillingServiceUnavailable},
        {"BillingUnavailable", BillingUnavailable},
        {"DeveloperError", DeveloperError},
        {"BillingError", BillingError},
        {"ItemAlreadyOwned", ItemAlreadyOwned},
        {"NoProductIdsFound", NoProductIdsFound},
        {"PaymentPending", PaymentPending},
        {"BadRequest", BadRequest},
        {"ServerError", ServerError},
        {"NetworkFailed", NetworkFailed}};
    for (const auto& [name, code] : HighCodes)
        if (EqualsIgnoringCase(name, text))
            return code;

    int number = 0;
    // `from_chars` leaves `number` at 0 when the text does not start with a number, so a word that
    // `ParseEnum` does not know becomes code 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return ParseEnum<PurchaseErrorCode>(text).value_or(static_cast<PurchaseErrorCode>(number));
}

} // namespace

TaskOf<std::vector<StoreProductInfo>> LocalBilling::Connect() {
    co_await NextFrame();
    LoadAccount();

    std::vector<StoreProductInfo> products;
    for (const auto& [id, listing] : _prices->products)
        products.push_back({id, listing.title, listing.kind, PriceText(listing), listing.price, _prices->currencyCode});
    co_return products;
}

TaskOf<std::optional<BillingFailure>> LocalBilling::Purchase(std::string productId) {
    co_await NextFrame();
    // The iterator is used again after the wait in `AskToPay`, so the price list must keep its
    // entries until the purchase ends.
    const auto listed = _prices->products.find(productId);
    if (listed == _prices->products.end())
        co_return BillingFailure{PurchaseErrorCode::StoreProductNotAvailable, "It has no price"};
    if (!_switches.online)
        co_return BillingFailure{PurchaseErrorCode::NetworkFailed, "The store cannot be reached"};
    if (IsOwned(productId))
        co_return BillingFailure{PurchaseErrorCode::ItemAlreadyOwned, "The account has it"};
    if (const std::optional<PurchaseErrorCode> refusal = co_await AskToPay(listed->second))
        co_return BillingFailure{*refusal, "It was not paid for"};

    _log.Write("billing", "bought {}", productId);
    // A consumable is never recorded as owned, so it can be bought again. Anything else meets
    // `ItemAlreadyOwned` the next time.
    if (listed->second.kind != StoreProductInfo::Kind::Consumable) {
        _owned.push_back(productId);
        SaveAccount();
    }
    co_return std::nullopt;
}

TaskOf<std::optional<std::vector<std::string>>> LocalBilling::QueryOwnedProducts() {
    co_await NextFrame();
    // Null means that the store did not answer; an empty list means that the account owns nothing.
    co_return _switches.online ? std::optional(_owned) : std::nullopt;
}

TaskOf<std::optional<PurchaseErrorCode>> LocalBilling::AskToPay(Listing listing) {
    if (_switches.purchase == "ask") {
        const bool isSubscription = listing.kind == StoreProductInfo::Kind::Subscription;
        _sheet->SetProduct(listing.icon, listing.title, PriceText(listing) + (isSubscription ? " a week" : ""));
        _sheet->Open();
        // The wait also ends when the switch leaves "ask", so an open sheet can be settled without
        // a tap. There is no answer then, and the new switch value decides below.
        co_await Until(*this, [this] { return _sheet->Answer() || _switches.purchase != "ask"; });
        _sheet->Close();
        if (const std::optional<bool> pays = _sheet->Answer())
            co_return *pays ? std::nullopt : std::optional(PurchaseErrorCode::PaymentCancelled);
    }
    // Reached without an answer from the sheet: "ok" pays, and other text names the error to
    // refuse with, such as "NetworkFailed".
    co_return _switches.purchase == "ok" ? std::nullopt : std::optional(ParseErrorCode(_switches.purchase));
}

std::string LocalBilling::PriceText(const Listing& listing) const {
    // A symbol "$" and a price of 4.5 give "$4.50".
    return fmt::format("{}{:.2f}", _prices->currencySymbol, listing.price);
}

void LocalBilling::LoadAccount() {
    try {
        // Without a file, or with one that fails to parse, `_owned` stays as it was, since the
        // assignment comes last.
        if (const std::optional<std::string> text = Runtime::Get<Files>().Read(AccountFile))
            _owned = ParseJson<std::vector<std::string>>(*text, AccountFile);
    } catch (const std::runtime_error& error) {
        Log::Warning("The test store's account could not be read: {}", error.what());
    }
}

void LocalBilling::SaveAccount() {
    try {
        Runtime::Get<Files>().Replace(AccountFile, ToJson(_owned).ToText());
    } catch (const FileError& error) {
        // The product stays owned in memory, and the next save writes the whole list again.
        Log::Warning("The test store's account could not be written: {}", error.what());
    }
}

REGISTER_ASSET(LocalBilling::PriceList, LocalBilling::PriceList::Path)
REGISTER_COMPONENT(BillingSheetView)

} // namespace Velkor
