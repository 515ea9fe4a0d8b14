#include "Engine/Audio/AudioClip.h"
#include "Engine/UI/UI.h"
#include "Game/Core/Audio/IAudioPlayer.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Zombie/Event/ZombieOutbreakEvent.h"

namespace Velkor {

/// The introduction that a player sees once on joining: its panels come in one after another, and the button takes
/// them to the first stage.
class ZombieEventPreview : public Component {
public:
    struct Settings {
        Asset<AudioClip> introAudio;
        Ref<CanvasGroup> mainCanvasGroup;
        std::vector<Ref<CanvasGroup>> canvasGroups;
        Ref<CommonButton> continueButton;
        FIELDS(introAudio, mainCanvasGroup, canvasGroups, continueButton)
    };

    Settings settings;
    FIELDS(settings)

private:
    void HandleCreated() override {
        settings.continueButton->OnClickEvent.Subscribe(*this, &ZombieEventPreview::Continue);
        _audioPlayer->PlayAudio(settings.introAudio);
        Tween::Alpha(settings.mainCanvasGroup, 1, 0.3f).From(0.0f);

        constexpr float Step = 1.25f;
        for (size_t index = 0; index < settings.canvasGroups.size(); ++index) {
            const Ref<CanvasGroup>& panel = settings.canvasGroups[index];
            const float at = Step * static_cast<float>(index);
            panel->SetAlpha(0);
            panel->Object().SetLocalScale(0);
            Tween::Alpha(panel, 1, 1.5f, Ease::OutSine).Delay(1 + at);
            Tween::Scale(panel->Object(), 1, 0.5f, Ease::OutBack).From(0.0f).Delay(at);
        }
        settings.continueButton->Object().SetLocalScale(0);
        Tween::Scale(settings.continueButton->Object(), 1, 0.5f, Ease::OutBack)
            .From(0.0f)
            .Delay(Step * static_cast<float>(settings.canvasGroups.size()));
    }

    void Continue() {
        if (std::exchange(_isDismissing, true))
            return;
        Tween::Alpha(settings.mainCanvasGroup, 0, 0.75f).OnComplete(*this, [this] { Object().Destroy(); });
        _event->PlayEvent();
    }

    Injected<IAudioPlayer> _audioPlayer{this};
    Injected<ZombieOutbreakEvent> _event{this};
    bool _isDismissing = false;
};

REGISTER_COMPONENT(ZombieEventPreview)

} // namespace Velkor
