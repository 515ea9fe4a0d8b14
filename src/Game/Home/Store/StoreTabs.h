#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/UI.h"

namespace Velkor {

class IAudioService;
class IVibrationManager;
class StoreDataProcessor;
class TabsController;
class DailyOffersController;

enum class StoreTab { Packs, Bundles, CardOffers };

/// Which of the store's own tabs is open. Every visit starts on the bundles.
class StoreTabsController {
public:
    Reactive<StoreTab> CurrentTab{StoreTab::Bundles};

    void SwitchTab(StoreTab tab) { CurrentTab.Set(tab); }
};

/// A tab's button, which rises and glows while its tab is open.
class StoreTabView : public Component {
public:
    Ref<Button> button;
    Ref<SceneObject> buttonTransform;
    OptionalRef<UIEffect> uiEffect;
    float selectedHeight = 25;
    FIELDS(button, buttonTransform, uiEffect, selectedHeight)

    void SetView(bool selected);
};

class StoreTabsPresenter : public Service {
public:
    struct Settings {
        Ref<StoreTabView> packsTab, bundlesTab, cardOffersTab;
        FIELDS(packsTab, bundlesTab, cardOffersTab)
    };

private:
    void Initialize() override;
    void Select(StoreTab tab);

    const Settings& _settings = Inject();
    StoreTabsController& _tabs = Inject();
    IAudioService& _audioService = Inject();
    IVibrationManager& _vibration = Inject();
};

/// Keeps the open tab's page active, and no other.
class StorePagesPresenter : public Service {
public:
    struct Settings {
        std::vector<Ref<SceneObject>> tabs;
        FIELDS(tabs)
    };

private:
    void Initialize() override;

    const Settings& _settings = Inject();
    StoreTabsController& _tabs = Inject();
};

/// The store's banner, which drops into place whenever the store opens.
class StoreHeader : public Component {
public:
    Ref<Image> image;
    float defaultYPos = 0, expandedYPos = 0;
    Ease tweenEase = Ease::OutBack;
    FIELDS(image, defaultYPos, expandedYPos, tweenEase)

private:
    void HandleCreated() override;

    Injected<TabsController> _tabsController{this};
};

/// Marks new daily offers, on the store's tab button and on its packs tab, until the packs tab has been opened.
class StoreWarningIconPresenter : public Service {
public:
    struct Settings {
        Ref<SceneObject> warningIcon, warningIconPacksTab;
        FIELDS(warningIcon, warningIconPacksTab)
    };

private:
    void Initialize() override;
    void UpdateView();

    const Settings& _settings = Inject();
    StoreTabsController& _tabs = Inject();
    StoreDataProcessor& _storeData = Inject();
    DailyOffersController& _dailyOffers = Inject();
};

} // namespace Velkor
