#pragma once

#include "Engine/UI/UI.h"

namespace Velkor {

class HomeLevelController;
class IAudioService;
class ICurrentLevel;

/// The stage browser: the page's controls give way to two arrows, and closing returns to the player's stage.
class StageNavigatorPresenter : public Service {
public:
    struct Settings {
        Ref<Button> stageButton, closeButton, prevButton, nextButton;
        Ref<Image> vanityImage;
        Ref<CanvasGroup> navigatorGroup, topBar, bottomBar, playPageView;
        /// How long the browser takes to open and to turn a stage, the preview to shrink back as it closes, and the
        /// rest of the page to step aside.
        float browserSeconds = 0, closeSeconds = 0, chromeSeconds = 0;
        FIELDS(stageButton, closeButton, prevButton, nextButton, vanityImage, navigatorGroup, topBar, bottomBar,
               playPageView, browserSeconds, closeSeconds, chromeSeconds)
    };

private:
    void Initialize() override;
    void Open();
    void Close();
    void Step(int direction);
    void UpdateArrows();

    const Settings& _settings = Inject();
    HomeLevelController& _homeLevel = Inject();
    ICurrentLevel& _playerLevel = Inject();
    IAudioService& _audioService = Inject();
};

} // namespace Velkor
