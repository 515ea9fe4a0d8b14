/*
 * Draws the stage's progress bar, its text and the stage number. The number is set once at the
 * start, while the bar and text are read again on each late tick, so no subscription is needed.
 */
#include "Engine/UI/UI.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Gameplay/UI/Progress/ILevelProgress.h"

namespace Velkor {

class LevelProgressView final : public Component {
public:
    struct Components {
        Ref<Image> progressImage;
        Ref<Label> progressLabel;
        Ref<Label> stageLabel;
        FIELDS(progressImage, progressLabel, stageLabel)
    };
    struct Settings {
        std::string stageTextFormat = "STAGE {0}";
        FIELDS(stageTextFormat)
    };

    Components components;
    Settings settings;
    FIELDS(components, settings)

private:
    void HandleStarted() override {
        // Indices start at 0, so the first stage reads "STAGE 1" with the default format.
        components.stageLabel->SetText(FormatText(settings.stageTextFormat, _levelController->LevelIndex() + 1));
    }

    void LateTick() override {
        // The share can be above 1 once the target is passed, and it is handed on unclamped.
        components.progressImage->SetFillAmount(_levelProgress->ProgressValue());
        components.progressLabel->SetText(_levelProgress->ProgressString());
    }

    Injected<ILevelProgress> _levelProgress{this};
    Injected<ILevelController> _levelController{this};
};

REGISTER_COMPONENT(LevelProgressView)

} // namespace Velkor
