/*
 * Covers the screen with sliding clouds and uncovers it again. The presenter takes the calls and
 * hands them to the view, which sends its clouds in or out and fades a canvas group along with
 * them. The presenter's flag keeps repeated Show calls from restarting the entrance until Hide
 * clears it.
 */
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Toolkit/Covers/ICloudTransition.h"

namespace Velkor {

/// One cloud, which slides between its place on the screen and its place beside it.
class CloudView : public Component {
public:
    float inactiveXPos = 0;
    float activeXPos = 0;
    float startDelay = 0;
    float duration = 0.33f;
    FIELDS(inactiveXPos, activeXPos, startDelay, duration)

    void ShowCloud() {
        Tween::CompleteAll(Object());
        // Each entrance starts from beside the screen, wherever the cloud was; only x is set, so
        // the cloud keeps its height.
        Object().SetAnchoredPosition({inactiveXPos, Object().AnchoredPosition().y});
        Tween::AnchoredPositionX(Object(), activeXPos, duration, Ease::OutBack).Delay(startDelay);
        Tween::Scale(Object(), 1.02f, 0.32f, Ease::InOutSine)
            .From(1.0f)
            .Delay(startDelay)
            .Cycles(Tween::Endless, CycleMode::Yoyo);
    }

    void HideCloud() {
        // Stopping rather than completing lets the cloud leave from where it is, and ends the
        // endless scaling, which would work against the return to 1.
        Tween::StopAll(Object());
        Tween::Scale(Object(), 1.0f, 0.75f, Ease::InOutSine);
        Tween::AnchoredPositionX(Object(), inactiveXPos, duration, Ease::InBack).Delay(startDelay);
    }
};

class CloudsTransitionView : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<CloudView>> cloudViews;
    FIELDS(canvasGroup, cloudViews)

    void StartTransition() {
        // Also drops the delayed fade-out of an EndTransition still under way, which would hide
        // the clouds just shown.
        Tween::StopAll(canvasGroup);
        for (const Ref<CloudView>& cloud : cloudViews)
            cloud->ShowCloud();
        CanvasGroupExtensions::ShowAnimated(canvasGroup, 0.66f);
    }

    void EndTransition() {
        Tween::StopAll(canvasGroup);
        for (const Ref<CloudView>& cloud : cloudViews)
            cloud->HideCloud();
        // The wait of 1 second lets a cloud slide out before the fade begins, as long as its delay
        // and duration add up to no more: at a duration of 0.33, a delay of up to 0.67.
        Tween::Alpha(canvasGroup, 0, 0.33f).Delay(1).OnComplete(*this, [this] {
            CanvasGroupExtensions::Hide(canvasGroup);
        });
    }
};

class CloudTransitionPresenter : public Service, public ICloudTransition {
public:
    void Show() override {
        if (!std::exchange(_isTransitionInProgress, true))
            _view->StartTransition();
    }

    void Hide() override {
        _view->EndTransition();
        _isTransitionInProgress = false;
    }

private:
    Ref<CloudsTransitionView> _view = Inject();
    bool _isTransitionInProgress = false;
};

class CloudTransitionInstaller : public Installer {
public:
    Ref<CloudsTransitionView> view;
    FIELDS(view)

    void InstallBindings(Container& container) override {
        container.Bind<CloudTransitionPresenter>().As<ICloudTransition>().With(view);
    }
};

REGISTER_COMPONENT(CloudView)
REGISTER_COMPONENT(CloudsTransitionView)
REGISTER_COMPONENT(CloudTransitionInstaller)

} // namespace Velkor
