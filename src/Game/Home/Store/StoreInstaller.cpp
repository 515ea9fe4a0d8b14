/*
 * Gathers the scene references of the store page and hands each to the service that works with it.
 * The members are filled from the scene through FIELDS, and InstallBindings then pairs each with
 * one presenter by With. Two services take no scene data: StorePresenter, which prepares the
 * products, and StoreTabsController, which holds the open tab.
 */
#include "Game/Core/TimeTools/CountdownViews.h"
#include "Game/Home/Store/DailyOffersPresenter.h"
#include "Game/Home/Store/StorePresenters.h"
#include "Game/Home/Store/StoreTabs.h"

namespace Velkor {
namespace Home {

/// The store page: its lists, its tabs and the daily offers. What it sells flies with the scene's currency particles.
class StoreInstaller : public Installer {
public:
    std::vector<Ref<SingleProductView>> goldProductViews, skipAdsProductViews;
    std::vector<Ref<PackProductView>> bundleProductViews;
    Ref<StrongholdBundleProductView> strongholdBundleView;
    RemoveAdsProductPresenter::Settings removeAdsSettings;
    VipProductPresenter::Settings vipSettings;
    StoreTabsPresenter::Settings storeTabsSettings;
    StorePagesPresenter::Settings storePagesSettings;
    CardProductsPresenter::Settings cardProductsSettings;
    CardBundleProductsPresenter::Settings cardBundleSettings;
    DailyOffersPresenter::Settings dailyOffersSettings;
    Ref<DailyGoldProductView> dailyGoldView;
    std::vector<Ref<CardPackProductView>> cardPackViews;
    StoreWarningIconPresenter::Settings warningIconSettings;
    // A new scene reference has to be added in three places: as a member, in this list and in a
    // binding below.
    FIELDS(goldProductViews, skipAdsProductViews, bundleProductViews, strongholdBundleView, removeAdsSettings,
           vipSettings, storeTabsSettings, storePagesSettings, cardProductsSettings, cardBundleSettings,
           dailyOffersSettings, dailyGoldView, cardPackViews, warningIconSettings)

    void InstallBindings(Container& container) override {
        // Keep this ahead of the product lists: its Initialize rebuilds the catalogue that they
        // read when they initialize.
        container.Bind<StorePresenter>();
        // The gold and skip-ads presenters both inject a SingleProductViews, so the type alone
        // cannot tell the lists apart. With ties each list to its own presenter.
        container.Bind<GoldProductsPresenter>().With(goldProductViews);
        container.Bind<SkipAdsProductsPresenter>().With(skipAdsProductViews);
        container.Bind<PackProductsPresenter>().With(bundleProductViews);
        container.Bind<StrongholdBundleProductPresenter>().With(strongholdBundleView);
        container.Bind<RemoveAdsProductPresenter>().With(removeAdsSettings);
        container.Bind<VipProductPresenter>().With(vipSettings);
        // The tab buttons, the pages and the warning icon all inject this controller, and a click
        // on a tab reaches the pages only through its CurrentTab.
        container.Bind<StoreTabsController>();
        container.Bind<StoreTabsPresenter>().With(storeTabsSettings);
        container.Bind<StorePagesPresenter>().With(storePagesSettings);
        container.Bind<CardProductsPresenter>().With(cardProductsSettings);
        container.Bind<CardBundleProductsPresenter>().With(cardBundleSettings);
        container.Bind<DailyOffersPresenter>().With(dailyOffersSettings);
        container.Bind<DailyGoldPresenter>().With(dailyGoldView);
        container.Bind<CardPackProductPresenter>().With(cardPackViews);
        container.Bind<StoreWarningIconPresenter>().With(warningIconSettings);
    }
};

} // namespace Home

// Stands outside namespace Home, hence the qualified name.
REGISTER_COMPONENT(Home::StoreInstaller)

} // namespace Velkor
