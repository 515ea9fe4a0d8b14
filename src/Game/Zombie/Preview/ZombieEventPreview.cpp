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
        /// The screen fades in over `fadeInSeconds`. Panel i grows over `popSeconds` after i × `panelStep`, and fades
        /// in over `panelFadeSeconds` a further `panelFadeDelay` later; the button grows after the last. Continue fades
        /// the screen out over `fadeOutSeconds`.
        float fadeInSeconds = 0, panelStep = 0, popSeconds = 0, panelFadeDelay = 0, panelFadeSeconds = 0,
              fadeOutSeconds = 0;
        FIELDS(introAudio, mainCanvasGroup, canvasGroups, continueButton, fadeInSeconds, panelStep, popSeconds,
               panelFadeDelay, panelFadeSeconds, fadeOutSeconds)
    };

    Settings settings;
    FIELDS(settings)

private:
    void HandleCreated() override {
        settings.continueButton->OnClickEvent.Subscribe(*this, &ZombieEventPreview::Continue);
        _audioPlayer->PlayAudio(settings.introAudio);
        Tween::Alpha(settings.mainCanvasGroup, 1, settings.fadeInSeconds).From(0.0f);

        for (size_t index = 0; index < settings.canvasGroups.size(); ++index) {
            const Ref<CanvasGroup>& panel = settings.canvasGroups[index];
            const float at = settings.panelStep * static_cast<float>(index);
            panel->SetAlpha(0);
            panel->Object().SetLocalScale(0);
            Tween::Alpha(panel, 1, settings.panelFadeSeconds, Ease::OutSine).Delay(settings.panelFadeDelay + at);
            Tween::Scale(panel->Object(), 1, settings.popSeconds, Ease::OutBack).From(0.0f).Delay(at);
        }
        settings.continueButton->Object().SetLocalScale(0);
        Tween::Scale(settings.continueButton->Object(), 1, settings.popSeconds, Ease::OutBack)
            .From(0.0f)
            .Delay(settings.panelStep * static_cast<float>(settings.canvasGroups.size()));
    }

    void Continue() {
        if (std::exchange(_isDismissing, true))
            return;
        Tween::Alpha(settings.mainCanvasGroup, 0, settings.fadeOutSeconds).OnComplete(*this, [this] {
            Object().Destroy();
        });
        _event->PlayEvent();
    }

    Injected<IAudioPlayer> _audioPlayer{this};
    Injected<ZombieOutbreakEvent> _event{this};
    bool _isDismissing = false;
};

REGISTER_COMPONENT(ZombieEventPreview)

} // namespace Velkor
