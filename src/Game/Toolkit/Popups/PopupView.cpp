/*
 * Takes a popup through showing, hiding and being put away, with `_willDismiss` deciding which
 * calls count. `Show` reaches `ShowNow` at once or after the pointer is released. `Hide` sets the
 * flag and plays the exit, and `FinishHide` then destroys the popup or switches it off. `_motion`
 * holds the tween that a change of direction has to stop. `HidesPopup` ties a button to `Hide`.
 */
#include "Game/Toolkit/Popups/PopupView.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Input.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Toolkit/Buttons/CommonButton.h"

namespace Velkor {

namespace {

/// A panel that is leaving takes no second tap, which would claim or buy again. Its backdrop takes it instead.
void SetTakesTouches(const PopupView::Settings& settings, bool value) {
    if (!settings.popup)
        return;
    // A panel without a group gets one on first use, and later calls find it.
    auto* group = settings.popup->GetComponent<CanvasGroup>();
    (group ? *group : settings.popup->AddComponent<CanvasGroup>()).SetBlocksRaycasts(value);
}

} // namespace

void PopupView::Show() {
    if (_willDismiss)
        return;
    if (Input::Current().IsDown())
        _waitingShow = ShowAfterRelease();
    else
        ShowNow();
}

Task PopupView::ShowAfterRelease() {
    co_await Until(*this, [] { return !Input::Current().IsDown(); });
    // Checked again, because `Hide` may have run in the frames spent waiting.
    if (!_willDismiss)
        ShowNow();
}

void PopupView::ShowNow() {
    _waitingShow.Cancel();
    if (_signalBus)
        _signalBus->Fire(PopupShownSignal{this});
    // Below its own close button, which asks as it is enabled: one without keeps the back key from those beneath.
    Input::Current().OfferBack(*this, [] { return true; });
    Target().SetActive(true);
    SetTakesTouches(popupSettings, true);
    FadeBackdrop(popupSettings.backdropAlpha);
    // Stopped before `Enter` puts the panel at its start, or the old tween would go on writing the
    // same property.
    _motion.Stop();
    if (popupSettings.popup)
        _motion = Enter(*popupSettings.popup).Unscaled(popupSettings.useUnscaledTime);
    OnToggle.Raise(true);
    if (popupSettings.alwaysOnTop)
        Object().SetAsLastSibling();
}

void PopupView::Hide() {
    // Without this, a release that came after `FinishHide` had cleared the flag would bring the
    // popup up again.
    _waitingShow.Cancel();
    // Sets the flag and tells whether it was set already, so a second call neither restarts the
    // exit nor raises `OnToggle` twice.
    if (std::exchange(_willDismiss, true))
        return;
    Input::Current().WithdrawBack(*this);
    SetTakesTouches(popupSettings, false);
    _motion.Stop();
    // The end of the hide hangs on one tween: the panel's exit, or this fade when there is no
    // panel. With a panel, the exit's length alone decides when the popup goes.
    _motion = FadeBackdrop(0);
    if (popupSettings.popup)
        _motion = Exit(*popupSettings.popup).Unscaled(popupSettings.useUnscaledTime);
    _motion.OnComplete(*this, &PopupView::FinishHide);
    OnToggle.Raise(false);
}

void PopupView::CancelHide() {
    // Stopped rather than completed, since completing the exit would run `FinishHide`.
    if (std::exchange(_willDismiss, false))
        _motion.Stop();
}

Tween PopupView::FadeBackdrop(float alpha) const {
    return Tween::Alpha(popupSettings.backdrop, alpha, popupSettings.backdropFadeDuration)
        .Unscaled(popupSettings.useUnscaledTime);
}

void PopupView::FadePanel(float alpha) const {
    Tween::Alpha(Ref<CanvasGroup>(popupSettings.popupGroup), alpha, popupSettings.panelFadeSeconds)
        .Unscaled(popupSettings.useUnscaledTime);
}

Tween PopupView::Enter(SceneObject& panel) const {
    const Motion& enter = popupSettings.enter;
    switch (popupSettings.appearType) {
    case PopupAppearType::FromCenter:
        // Set by hand because the tween waits for `popupDelay`, during which the panel would stand
        // at its old scale.
        panel.SetLocalScale(enter.start);
        return Tween::Scale(panel, enter.end, enter.seconds, enter.ease).Delay(popupSettings.popupDelay);
    case PopupAppearType::FromBottom:
        panel.SetAnchoredPosition({0, enter.start});
        return Tween::AnchoredPositionY(panel, enter.end, enter.seconds, enter.ease).Delay(popupSettings.popupDelay);
    // `FromFade` comes here, moving and fading the panel together.
    default:
        FadePanel(1);
        return Tween::AnchoredPositionY(panel, enter.end, enter.seconds, enter.ease).From(enter.start);
    }
}

Tween PopupView::Exit(SceneObject& panel) const {
    const Motion& exit = popupSettings.exit;
    switch (popupSettings.appearType) {
    case PopupAppearType::FromCenter: return Tween::Scale(panel, exit.end, exit.seconds, exit.ease);
    case PopupAppearType::FromBottom: return Tween::AnchoredPositionY(panel, exit.end, exit.seconds, exit.ease);
    default: FadePanel(0); return Tween::AnchoredPositionY(panel, exit.end, exit.seconds, exit.ease);
    }
}

void PopupView::FinishHide() {
    // The flag stays set on this path, so a late `Show` on a popup that is being destroyed is
    // still ignored. A popup that is kept clears it, to be shown again.
    if (popupSettings.destroyOnHide)
        return Object().Destroy();
    _willDismiss = false;
    Target().SetActive(false);
}

/// Makes the button on its object hide the popup around it.
class HidesPopup : public Component {
    void HandleCreated() override {
        // A `CommonButton` is preferred for its own click event, and without one the object must
        // have a `Button`.
        const auto* common = GetComponent<CommonButton>();
        const Event<>& click = common ? common->OnClickEvent : Object().Require<Button>().OnClick;
        click.Subscribe(*this, [this] {
            // Looked up at the click, so it finds the popup that the button is under by then.
            if (auto* popup = Object().GetComponentInParents<PopupView>())
                popup->Hide();
        });
    }
};

REGISTER_COMPONENT(PopupView)
REGISTER_COMPONENT(HidesPopup)

} // namespace Velkor
