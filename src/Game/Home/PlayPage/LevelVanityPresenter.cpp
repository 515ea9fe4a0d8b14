/*
 * Shows a model of the stage that the play page is on, and replaces it each time the level
 * changes. The equipped tube is put in when an authored stage is built and again on each return to
 * the play tab, and the preview camera is active on that tab alone.
 */
#include "Game/Home/PlayPage/LevelVanityPresenter.h"

#include "Game/Core/CardSystem/TubeConfig.h"
#include "Game/Core/LevelSystem/LevelPicker.h"
#include "Game/Gameplay/LevelSystem/Scenery/Miniature.h"
#include "Game/Home/PlayPage/HomeLevelController.h"
#include "Game/Home/Tabs/TabsController.h"
#include "Game/Meta/CardSystem/CardTemplateLoaders.h"
#include "Game/Widgets/LevelVanity/LevelVanityView.h"

namespace Velkor {

/// Spares the other tabs the cost of drawing the preview.
class LevelVanityRenderCamera : public Component {
    void HandleCreated() override {
        _tabsController->CurrentTab.Subscribe(*this, [this](TabPage tab) { Object().SetActive(tab == TabPage::Play); });
    }

    Injected<TabsController> _tabsController{this};
};

REGISTER_COMPONENT(LevelVanityRenderCamera)

void LevelVanityPresenter::Initialize() {
    _homeLevel.CurrentLevel.Subscribe(*this, &LevelVanityPresenter::Show);
    _tabsController.CurrentTab.Subscribe(*this, [this](TabPage tab) {
        if (tab == TabPage::Play)
            ShowEquippedTube();
    });
}

void LevelVanityPresenter::ShowEquippedTube() {
    const TubeConfig* tube = _tubeTemplateLoader.GetEquippedConfig();
    // Before the first stage is shown there is no model yet, and a tube without a template leaves
    // the model as it is.
    if (_vanity && tube && tube->tubeTemplateReference)
        for (Miniature* miniature : _vanity->GetComponentsInChildren<Miniature>())
            miniature->ShowTube(tube->tubeTemplateReference);
}

void LevelVanityPresenter::Show(const LevelData& level) {
    if (_vanity)
        _vanity->Destroy();

    const int index = _homeLevel.CurrentLevelIndex();
    if (index >= LevelPicker::LevelCount) {
        _vanity = Instantiate(_settings.finalVanityView);
        return;
    }
    _vanity = Instantiate(level.levelVanityTemplate);
    // A player at index 4 sees 5 locked, but 4 and below open.
    _vanity->Require<LevelVanityView>().ToggleLock(_playerLevel.LevelIndex() < index);
    ShowEquippedTube();
}

} // namespace Velkor
