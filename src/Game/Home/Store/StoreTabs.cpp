/*
 * Runs the store's own tabs around one shared value, CurrentTab. A click goes through Select to
 * SwitchTab, and the subscribers to CurrentTab then restyle the buttons, switch the pages and
 * clear the mark for new offers. StoreHeader stands apart: it follows the home screen's tabs and
 * not the store's.
 */
#include "Game/Home/Store/StoreTabs.h"

#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Audio/IVibrationManager.h"
#include "Game/Core/Database/StoreDataProcessor.h"
#include "Game/Home/Tabs/TabsController.h"
#include "Game/Meta/DailyOffers/DailyOffersController.h"

namespace Velkor {

REGISTER_COMPONENT(StoreTabView)
REGISTER_COMPONENT(StoreHeader)

void StoreTabView::SetView(bool selected) {
    // The effect is optional, so a tab without one only moves.
    if (uiEffect)
        uiEffect->SetEnabled(selected);
    // The selected button rises to selectedHeight, 25 by default, and the others return to 0.
    Tween::AnchoredPositionY(buttonTransform, selected ? selectedHeight : 0, 0.33f, Ease::OutBack);
}

void StoreTabsPresenter::Initialize() {
    _settings.packsTab->button->OnClick.Subscribe(*this, [this] { Select(StoreTab::Packs); });
    _settings.bundlesTab->button->OnClick.Subscribe(*this, [this] { Select(StoreTab::Bundles); });
    _settings.cardOffersTab->button->OnClick.Subscribe(*this, [this] { Select(StoreTab::CardOffers); });
    _tabs.CurrentTab.Subscribe(*this, [this](StoreTab tab) {
        _settings.packsTab->SetView(tab == StoreTab::Packs);
        _settings.bundlesTab->SetView(tab == StoreTab::Bundles);
        _settings.cardOffersTab->SetView(tab == StoreTab::CardOffers);
    });
}

void StoreTabsPresenter::Select(StoreTab tab) {
    _tabs.SwitchTab(tab);
    _vibration.Vibrate(VibrationMode::Light);
    _audioService.Play(GameAudio::UI::HomeTabSwitch);
}

void StorePagesPresenter::Initialize() {
    _tabs.CurrentTab.Subscribe(*this, [this](StoreTab tab) {
        // Pages are matched by position, so the list must follow the order of StoreTab: Packs 0,
        // Bundles 1, CardOffers 2. For Bundles only index 1 is active.
        for (size_t i = 0; i < _settings.tabs.size(); ++i)
            _settings.tabs[i]->SetActive(i == static_cast<size_t>(tab));
    });
}

void StoreHeader::HandleCreated() {
    _tabsController->CurrentTab.Subscribe(*this, [this](TabPage tab) {
        const bool isStore = tab == TabPage::Store;
        image->SetEnabled(isStore);
        if (!isStore)
            return;
        // Puts the banner back at its starting height, keeping its x. Without this, a second visit
        // would start at expandedYPos and show no movement.
        Object().SetAnchoredPosition({Object().AnchoredPosition().x, defaultYPos});
        Tween::AnchoredPositionY(Object(), expandedYPos, 0.33f, tweenEase);
    });
}

void StoreWarningIconPresenter::Initialize() {
    _dailyOffers.OnOffersGenerated.Subscribe(*this, &StoreWarningIconPresenter::UpdateView);
    _tabs.CurrentTab.Subscribe(*this, [this](StoreTab tab) {
        if (tab != StoreTab::Packs)
            return;
        // The flag is set before UpdateView reads it, so both icons go out at once.
        _storeData.MarkNewOffersNoticed();
        _storeData.Process();
        UpdateView();
    });
    UpdateView();
}

void StoreWarningIconPresenter::UpdateView() {
    const bool isNew = !_storeData.Data().offersNoticed;
    _settings.warningIcon->SetActive(isNew);
    _settings.warningIconPacksTab->SetActive(isNew);
}

} // namespace Velkor
