#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Gameplay/AdBreak/AdBreakHandler.h"

namespace Velkor {

/// The banner that warns of an ad break, and says what it pays. It starts inactive.
class AdBreakView final : public Component {
public:
    Ref<Image> background;
    Ref<SceneObject> baseObj;
    Ref<Label> rewardLabel;
    Ref<CanvasGroup> canvasGroup;
    FIELDS(background, baseObj, rewardLabel, canvasGroup)

private:
    void HandleInjected() override {
        _adBreakHandler->OnAdBreakReady.Subscribe(*this, &AdBreakView::OnAdBreakReady);
        _signalBus->Subscribe<InterstitialAdShownSignal>(*this, &AdBreakView::Hide);
    }

    void OnAdBreakReady(int blobs, int gold) {
        Object().SetActive(true);
        baseObj->SetLocalScale(0);
        rewardLabel->Object().SetLocalScale(0);
        Tween::Alpha(background, 0.85f, 0.4f).From(0.0f);
        Tween::Scale(baseObj, 1.0f, 0.4f, Ease::OutExpo).Delay(0.1f);
        Tween::Scale(rewardLabel, 1.0f, 0.4f, Ease::OutExpo).Delay(0.5f);
        CanvasGroupExtensions::ShowAnimated(canvasGroup, 0.33f);
        rewardLabel->SetText(gold > 0 ? fmt::format("<sprite=0> {} <sprite=1> {}", blobs, gold)
                                      : fmt::format("<sprite=0> {}", blobs));
        _pendingHide = After(*this, 5, [this] { Hide(); });
    }

    void Hide() {
        CanvasGroupExtensions::Hide(canvasGroup);
        Object().SetActive(false);
    }

    Injected<AdBreakHandler> _adBreakHandler{this};
    Injected<SignalBus> _signalBus{this};
    TaskSlot _pendingHide;
};

REGISTER_COMPONENT(AdBreakView)

} // namespace Velkor
