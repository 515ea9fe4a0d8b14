#pragma once

#include "Engine/Engine.h"
#include "Game/Core/Home/TabPage.h"

namespace Velkor {

/// The home screen's current tab, which pages, tutorials and popups all watch and set.
class TabsController : public Service {
public:
    using TabSceneSettings = Velkor::TabSceneSettings;

    Reactive<TabPage> CurrentTab{TabPage::Play};

    /// Takes the scene's parameter at once, so that no subscriber sees the play page flash by.
    TabsController() {
        if (_tabSceneSettings)
            ChangeTab(_tabSceneSettings->InitialPage);
    }

    void ChangeTab(TabPage page) { CurrentTab.Set(page); }
    bool CompareTab(TabPage page) const { return CurrentTab.Value() == page; }

private:
    const TabSceneSettings* _tabSceneSettings = Inject();
};

/// An object that belongs to one tab.
struct TabObject {
    TabPage tab = TabPage::Play;
    Ref<SceneObject> target;
    FIELDS(tab, target)
};

/// Keeps the current tab's page active, and no other.
class PagesController : public Service {
public:
    struct Settings {
        std::vector<TabObject> pages;
        FIELDS(pages)
    };

private:
    void Initialize() override { _tabsController.CurrentTab.Subscribe(*this, &PagesController::OnTabChange); }

    void OnTabChange(TabPage tab) {
        for (const TabObject& page : _settings.pages)
            page.target->SetActive(page.tab == tab);
    }

    const Settings& _settings = Inject();
    TabsController& _tabsController = Inject();
};

} // namespace Velkor
