/*
 * Each product presenter makes the strip's button for one product, tells whether the product can
 * be offered, and shows its popup. The shared base ties the popup to the purchase and raises
 * `OnClose` once it goes. `ProductPopupsPresenter` builds the strip from all of them as home
 * starts and, when asked to launch, may open one at random. The installer at the end decides which
 * products take part.
 */
#include "Game/Home/ProductPopups/ProductPopupPresenters.h"

#include "Engine/Scene/Instantiate.h"
#include "Game/Core/CardSystem/CardConfig.h"
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/Database/StoreDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Purchasing/InAppProducts.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/RemoteConfig/RemoteConfigKeys.h"
#include "Game/Core/Stronghold/StrongholdAccessHandler.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Core/Vip/VipMembership.h"
#include "Game/Home/Tabs/TabsController.h"
#include "Game/Meta/Purchasing/IPurchasable.h"
#include "Game/Meta/Purchasing/PurchasableController.h"
#include "Game/Meta/Purchasing/StoreProductsController.h"
#include "Game/Toolkit/Popups/IPopupPresenter.h"
#include "Game/Widgets/Cards/CardRewardView.h"

namespace Velkor::Home::ProductPopups {

namespace {
constexpr const char* Folder = "Store/ProductPopups/";

std::string PathOf(std::string_view name) {
    return std::string(Folder) + std::string(name);
}
} // namespace

// The subclasses put their own conditions in front of this one, so the warning comes only for a
// product that passes those.
bool ProductPopupPresenter::CanPurchase() const {
    if (_purchasables.GetPurchasable(ProductId()))
        return true;
    Log::Warning("Home offers {}, which is not for sale.", ProductId());
    return false;
}

std::shared_ptr<const ProductData> ProductPopupPresenter::Contents() const {
    return _catalogue.GetProduct(ProductId());
}

template <class T>
T& ProductPopupPresenter::MakeButton(std::string_view resourcePath, SceneObject& parent) {
    return Instantiate<T>(Template(PathOf(resourcePath)), {.parent = &parent});
}

void ProductPopupPresenter::InitializeButton(View::ProductPopupButton& button) {
    button.OnClicked().Subscribe(*this, [this] { Present(); });
}

// The product must be for sale by now, as its price is read at once; the strip and the random
// choice both ask `CanPurchase` beforehand.
void ProductPopupPresenter::InitializePopup(View::ProductPopupView& view) {
    _popupView = view;
    _product = _purchasables.GetPurchasable(ProductId());
    view.OnPurchaseClick().Subscribe(*this, [this] { _product->Purchase(); });
    view.OnCloseClick().Subscribe(*this, &ProductPopupPresenter::ClosePopup);
    view.SetPriceText(_product->GetPriceString());
    // Once for each presenter, however often its popup opens: a purchase closes it once. A failure lets go of every
    // callback, so the next popup attaches it again. It ends with the presenter, and so with the home scene.
    _product->OnPurchaseProcess.Unsubscribe(*this);
    _product->OnPurchaseProcess.Subscribe(*this, &ProductPopupPresenter::OnPurchaseProcess);
}

// A failed purchase closes the popup just as a successful one does.
void ProductPopupPresenter::OnPurchaseProcess(bool /*success*/, const StoreProductInfo& /*product*/) {
    ClosePopup();
}

void ProductPopupPresenter::ClosePopup() {
    // A purchase result and a tap on the close button may both arrive. The second finds the view
    // gone or on its way out, so `OnClose` is not raised twice for one popup.
    if (!_popupView || _popupView->IsDismissing())
        return;
    _popupView->Hide();
    OnClose.Raise();
}

// Gives the popup's name first and the button's second. Both are empty for a pack that home does
// not offer, which is what the methods below test for.
std::pair<std::string, std::string> PackProductPopupPresenter::Names() const {
    if (_productId == InAppProducts::MegaPack)
        return {"MegaPackProductPopup", "MegaPackPopupButton"};
    if (_productId == InAppProducts::LegendaryPack)
        return {"LegendaryPackProductPopup", "LegendaryPackPopupButton"};
    if (_productId == InAppProducts::MastersPack)
        return {"MastersPackProductPopup", "MastersPackPopupButton"};
    return {};
}

void PackProductPopupPresenter::Present() {
    const std::string popup = Names().first;
    if (popup.empty())
        return;
    auto& view = _popupPresenter.ShowPopup<View::PackProductPopupView>(PathOf(popup));
    InitializePopup(view);
    view.SetView(*Contents());
}

// A pack without a name is turned down before the base can log a warning.
bool PackProductPopupPresenter::CanPurchase() const {
    return !Names().first.empty() && ProductPopupPresenter::CanPurchase();
}

View::ProductPopupButton& PackProductPopupPresenter::CreateButton(SceneObject& parent) {
    // A pack that home does not offer keeps a button that never shows, as those of the others that may not be bought.
    const std::string button = Names().second;
    auto& view = MakeButton<View::ProductPopupButton>(button.empty() ? "MegaPackPopupButton" : button, parent);
    InitializeButton(view);
    return view;
}

// Only the first card counts. Null means that the product lists no cards or that the registry does
// not know the first one.
const CardConfig* InstantCardPopupPresenter::Card() const {
    // Held in a local so that `cards`, a reference into it, stays valid.
    const auto contents = Contents();
    const auto& cards = contents->Cards;
    if (cards && !cards->empty())
        if (const CardConfig* card = _cards.FindCardConfig(cards->front().Id))
            return card;
    return nullptr;
}

bool InstantCardPopupPresenter::CanPurchase() const {
    if (!Card()) {
        Log::Warning("Home offers {}, which holds no card that the game knows.", ProductId());
        return false;
    }
    return ProductPopupPresenter::CanPurchase();
}

void InstantCardPopupPresenter::Present() {
    const CardConfig* card = Card();
    if (!card)
        return;
    auto& view = _popupPresenter.ShowPopup<View::InstantCardPopupView>(PathOf("InstantCardProductPopup"));
    view.SetCardView(_templates.GetCardProductView(card->rarity), *card, Contents()->Cards->front().Quantity);
    InitializePopup(view);
}

View::ProductPopupButton& InstantCardPopupPresenter::CreateButton(SceneObject& parent) {
    auto& view = MakeButton<View::InstantCardPopupButton>("InstantCardPopupButton", parent);
    // The button is made before `CanPurchase` is asked, so an unknown card must not stop it; it is
    // only left without its picture.
    if (const CardConfig* card = Card())
        view.SetCardView(*card, _templates.GetCardRarityFrameSprite(card->rarity));
    InitializeButton(view);
    return view;
}

// Membership is asked first, so that for others no card is looked up and nothing is logged.
bool DoubleTubeInstantCardPopupPresenter::CanPurchase() const {
    return _membership.IsActive() && InstantCardPopupPresenter::CanPurchase();
}

// All or nothing: with three entries of which the second is unknown, the result is empty and not
// two cards. `Present` depends on this, since it takes each quantity from the entry at the same
// index, and a gap would give the third card the second one's quantity.
std::vector<const CardConfig*> CardBundlePopupPresenter::Cards() const {
    std::vector<const CardConfig*> found;
    const auto contents = Contents();
    if (const auto& cards = contents->Cards)
        for (const ProductCardData& entry : *cards) {
            const CardConfig* card = _cards.FindCardConfig(entry.Id);
            if (!card)
                return {};
            found.push_back(card);
        }
    return found;
}

bool CardBundlePopupPresenter::CanPurchase() const {
    if (Cards().empty()) {
        Log::Warning("Home offers {}, which holds a card that the game does not know, or none.", ProductId());
        return false;
    }
    return ProductPopupPresenter::CanPurchase();
}

void CardBundlePopupPresenter::Present() {
    const std::vector<const CardConfig*> cards = Cards();
    if (cards.empty())
        return;
    std::vector<CardProductViewData> data;
    for (size_t i = 0; i < cards.size(); ++i)
        data.push_back({.viewTemplate = _templates.GetCardRewardView(cards[i]->rarity),
                        .cardConfig = cards[i],
                        .quantity = (*Contents()->Cards)[i].Quantity});
    auto& view = _popupPresenter.ShowPopup<View::CardBundlePopupView>(PathOf("CardBundleProductPopup"));
    view.SetCardView(data);
    InitializePopup(view);
}

View::ProductPopupButton& CardBundlePopupPresenter::CreateButton(SceneObject& parent) {
    auto& view = MakeButton<View::CardBundlePopupButton>("CardBundlePopupButton", parent);
    std::vector<View::CardBundleButtonViewData> data;
    for (const CardConfig* card : Cards())
        data.push_back({card->backgroundSprite, _templates.GetCardRarityFrameSprite(card->rarity)});
    view.SetCardView(data);
    InitializeButton(view);
    return view;
}

const std::string& StrongholdBundlePopupPresenter::ProductId() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string id = InAppProducts::StrongholdBundle1;
    return id;
}

// The strip asks this once at the start and the random choice asks anew, so the two can differ if
// access changes in between.
bool StrongholdBundlePopupPresenter::CanPurchase() const {
    return _strongholdAccess.CanAccess().Value() && ProductPopupPresenter::CanPurchase();
}

void StrongholdBundlePopupPresenter::Present() {
    auto& view = _popupPresenter.ShowPopup<View::PackProductPopupView>(PathOf("StrongholdBundleProductPopup"));
    InitializePopup(view);
    view.SetView(*Contents());
}

View::ProductPopupButton& StrongholdBundlePopupPresenter::CreateButton(SceneObject& parent) {
    auto& view = MakeButton<View::ProductPopupButton>("StrongholdPackProductPopupButton", parent);
    InitializeButton(view);
    return view;
}

void ProductPopupsPresenter::Initialize() {
    // This switch governs only the popup that opens by itself; the strip is filled either way.
    _opensAtStart = _remoteConfig.GetBoolean(RemoteConfigKeys::ProductPopupsEnabled);
    // What may be offered is settled as the visit starts; the strip keeps to it.
    for (IProductPopupPresenter* presenter : _presenters) {
        // Every product gets a button, but only those that can be bought join the rotation.
        View::ProductPopupButton& button = presenter->CreateButton(_rotationView->Object());
        if (presenter->CanPurchase())
            _rotationView->AddButton(button);
    }
}

// True promises that `OnHomeLaunchComplete` will follow, even when no product turns out to be
// eligible; after false no event comes.
bool ProductPopupsPresenter::TryLaunch() {
    if (!_opensAtStart)
        return false;
    // Index 1 is the second stage, so a player still on the first is left alone.
    if (_currentLevel.LevelIndex() < 1 || !_tabsController.CompareTab(TabPage::Play))
        return false;
    if (TimeUtils::GetCurrentTime() < _storeData.Data().nextFlashDealShowTime)
        return false;
    ShowRandomPopup();
    return true;
}

void ProductPopupsPresenter::OnPopupClose() {
    // Also when the same popup, opened again from the strip, closes: the queue heeds only the first.
    OnHomeLaunchComplete.Raise();
}

void ProductPopupsPresenter::ShowRandomPopup() {
    std::vector<IProductPopupPresenter*> eligible;
    for (IProductPopupPresenter* presenter : _presenters)
        if (presenter->CanPurchase())
            eligible.push_back(presenter);
    if (eligible.empty()) {
        // Only when the catalogue has lost even the packs; the queue goes on in the next frame.
        After(*this, 0, [this] { OnHomeLaunchComplete.Raise(); });
        return;
    }
    // Counts on an upper bound that is left out: with three eligible, the index is 0, 1 or 2.
    IProductPopupPresenter* chosen = eligible.at(Random::Range(0, static_cast<int>(eligible.size())));
    chosen->Present();
    // Only the chosen presenter is listened to, so closing another product's popup from the strip
    // does not move the queue on.
    chosen->OnClose.Subscribe(*this, [this] { OnPopupClose(); });
    // Set as the popup opens and saved at once, so the wait does not depend on how or when the
    // popup is closed.
    _storeData.ScheduleNextFlashDealTime();
    _storeData.Save();
}

/// The products that home offers, in the order of the strip.
class ProductPopupsInstaller final : public Installer {
public:
    Ref<View::ProductButtonRotationView> productButtonRotationView;
    FIELDS(productButtonRotationView)

private:
    // The id reaches the presenter by injection, so one class can serve several products. The word
    // `template` is needed because the type of `Bind<T>()` depends on `T`.
    template <class T>
    static void BindProduct(Container& container, std::string productId) {
        container.Bind<T>().template As<IProductPopupPresenter>().With(std::move(productId));
    }

    void InstallBindings(Container& container) override {
        using namespace InAppProducts;
        for (const char* pack : {MegaPack, LegendaryPack, MastersPack})
            BindProduct<PackProductPopupPresenter>(container, pack);
        for (const char* cards : {BlackHoleCards, GoldenTouchCards, ShotgunTubeCards})
            BindProduct<InstantCardPopupPresenter>(container, cards);
        BindProduct<DoubleTubeInstantCardPopupPresenter>(container, DoubleTubeCards);
        for (const char* bundle : {BlackHoleCardBundle, GoldenTouchCardBundle})
            BindProduct<CardBundlePopupPresenter>(container, bundle);
        // No id is passed, since this presenter names its product itself.
        container.Bind<StrongholdBundlePopupPresenter>().As<IProductPopupPresenter>();
        container.Bind<ProductPopupsPresenter>().As<IHomeLaunchTrigger>().With(productButtonRotationView);
    }
};

REGISTER_COMPONENT(ProductPopupsInstaller)

} // namespace Velkor::Home::ProductPopups
