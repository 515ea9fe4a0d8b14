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
    /// {0} is the blobs, {1} the gold; the first serves when there is no gold.
    std::string blobsTextFormat, blobsAndGoldTextFormat;
    float backgroundAlpha = 0.85f;
    /// The panel and then the reward grow in, each after its delay.
    float growSeconds = 0.4f, panelDelay = 0.1f, rewardDelay = 0.5f;
    float fadeSeconds = 0.33f;
    FIELDS(background, baseObj, rewardLabel, canvasGroup, blobsTextFormat, blobsAndGoldTextFormat, backgroundAlpha,
           growSeconds, panelDelay, rewardDelay, fadeSeconds)

private:
    /// Unless the interstitial has hidden it sooner.
    static constexpr float ShownSeconds = 5;

    void HandleInjected() override {
        _adBreakHandler->OnAdBreakReady.Subscribe(*this, &AdBreakView::OnAdBreakReady);
        _signalBus->Subscribe<InterstitialAdShownSignal>(*this, &AdBreakView::Hide);
    }

    void OnAdBreakReady(int blobs, int gold) {
        Object().SetActive(true);
        baseObj->SetLocalScale(0);
        rewardLabel->Object().SetLocalScale(0);
        Tween::Alpha(background, backgroundAlpha, growSeconds).From(0.0f);
        Tween::Scale(baseObj, 1.0f, growSeconds, Ease::OutExpo).Delay(panelDelay);
        Tween::Scale(rewardLabel, 1.0f, growSeconds, Ease::OutExpo).Delay(rewardDelay);
        CanvasGroupExtensions::ShowAnimated(canvasGroup, fadeSeconds);
        rewardLabel->SetText(FormatText(gold > 0 ? blobsAndGoldTextFormat : blobsTextFormat, blobs, gold));
        _pendingHide = After(*this, ShownSeconds, [this] { Hide(); });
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
