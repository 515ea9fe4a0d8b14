/*
 * Leads the player through three pages: intro, feats and the offer. The presenter toggles them
 * from the continue buttons, and each page plays its own entrance or exit as a task that the
 * presenter does not wait for. The answer goes to FreshStartHandler, an acceptance only after a
 * confirming tap.
 */
#include "Game/Store/FreshStart/FreshStartViews.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Waits.h"
#include "Engine/Scene/InstallerOf.h"
#include "Engine/UI/Label.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Store/FreshStart/FreshStartHandler.h"

namespace Velkor::V2Promo {

REGISTER_COMPONENT(PromoPageView)
REGISTER_COMPONENT(FreshStartPageView)

void PromoPageView::HandleCreated() {
    // Shrunk at creation, so that the first entrance has something to grow from.
    for (const Ref<SceneObject>& target : tweenTargets)
        target->SetLocalScale(0);
}

void PromoPageView::Toggle(bool show) {
    _toggling = show ? Show() : Hide();
}

Task PromoPageView::Show() {
    if (showDelay > 0)
        co_await Delay(showDelay);
    Object().SetActive(true);
    for (const Ref<SceneObject>& target : tweenTargets) {
        Tween::Scale(target, 1.0f, tweenDuration, Ease::OutBack);
        // Shorter than the default pop of 0.33 seconds, so the parts overlap as they come in.
        co_await Delay(delayBetweenTargets);
    }
}

Task PromoPageView::Hide() {
    constexpr float PauseBetweenTargets = 0.2f;
    for (const Ref<SceneObject>& target : tweenTargets) {
        Tween::Scale(target, 0.0f, tweenDuration / 2, Ease::InBack);
        // By default a part shrinks in 0.165 seconds, within this pause of 0.2. With a
        // tweenDuration above 0.4 the page would be switched off before its last part had gone.
        co_await Delay(PauseBetweenTargets);
    }
    Object().SetActive(false);
}

void FreshStartPageView::SetLevel(int level) {
    levelInfoLabel->SetText(fmt::format(fmt::runtime(levelInfoTextFormat), level));
}

void V2PromoPresenter::Initialize() {
    _settings.introPage->Toggle(true);
    _settings.introContinueButton->OnClickEvent.Subscribe(*this, [this] {
        // A second tap would start both pages' animations again.
        _settings.introContinueButton->SetClickable(false);
        _settings.introPage->Toggle(false);
        _settings.featsPage->Toggle(true);
    });
    _settings.featsContinueButton->OnClickEvent.Subscribe(*this, [this] {
        _settings.featsContinueButton->SetClickable(false);
        _settings.featsPage->Toggle(false);
        _settings.freshStartPage->Toggle(true);
        _settings.freshStartPage->SetLevel(_levelDataProcessor.Data().currentLevel);
    });
    _settings.freshStartPage->acceptButton->OnClickEvent.Subscribe(*this, &V2PromoPresenter::OnAcceptTap);
    _settings.freshStartPage->declineButton->OnClickEvent.Subscribe(*this,
                                                                    [this] { _freshStartHandler.DeclineFreshStart(); });
}

void V2PromoPresenter::OnAcceptTap() {
    // Two taps at least a second apart, so that a double tap cannot throw away a player's stages.
    constexpr double TapInterval = 1;
    const double now = Time::Now();
    if (now - _lastTapTime < TapInterval)
        return;
    // Only a tap that counts moves the time. Taps at 5.0, 5.4 and 6.1 seconds show the
    // confirmation, do nothing, and accept.
    _lastTapTime = now;
    if (_acceptTaps++ == 0)
        CanvasGroupExtensions::ShowAnimated(_settings.freshStartPage->confirmView, 0.33f);
    else
        _freshStartHandler.AcceptFreshStart();
}

using V2PromoInstaller = InstallerOf<V2PromoPresenter>;
REGISTER_COMPONENT(V2PromoInstaller)

} // namespace Velkor::V2Promo
