/*
 * Connects building taps, camera focus and timers to the drawers, labels and canvases of the
 * stronghold screen. A building tap slides the details drawer in and then asks for the focus; the
 * focus event switches the building's canvas on, and the unfocus event hides the drawers still
 * shown and switches the canvas off after a delay. Each drawer keeps its own shown flag, which the
 * end of its hide and the canvas handler both consult.
 */
#include "Game/Stronghold/UI/StrongholdShell.h"

#include "Engine/Engine.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Meta/Stronghold/StrongholdLoader.h"
#include "Game/Meta/Stronghold/StrongholdServices.h"
#include "Game/Stronghold/Buildings/BuildingModel.h"
#include "Game/Stronghold/World/BuildingViews.h"
#include "Game/Stronghold/World/StrongholdCamera.h"

namespace Velkor {

namespace {

/// The building's interface outlives its unfocus by the drawers' hide.
constexpr float CanvasHideDelaySeconds = 0.33f;
/// Below any screen, in the canvas's units.
constexpr float FarBelow = 10000;

} // namespace

REGISTER_COMPONENT(StrongholdCanvas)
REGISTER_COMPONENT(BuildingDrawer)
REGISTER_COMPONENT(BuildingDetailsDrawer)
REGISTER_COMPONENT(BuildingDrawerSubMenu)
REGISTER_COMPONENT(SkipTimerButton)
REGISTER_COMPONENT(BuildingTimerView)
REGISTER_COMPONENT(BuildingXpView)
REGISTER_COMPONENT(BuildingTitleView)

void HomeButtonPresenter::Initialize() {
    _settings.homeButton->OnClickEvent.Subscribe(*this, [this] { _loader.LeaveStronghold(); });
    Input::Current().OnBack.Subscribe(*this, [this] { _loader.LeaveStronghold(); });
}

void BuildingDrawer::ShowDrawer() {
    // Set before any movement, because a hide still sliding out checks this flag when it ends and
    // would otherwise switch the panel off under the new show.
    _isShown = true;
    Object().SetActive(true);
    // The exchange returns the old flag, so only the first call takes the else branch; later shows
    // slide from wherever the handle stands, even halfway through a hide.
    if (std::exchange(_hasBeenShown, true)) {
        Tween::AnchoredPositionY(*drawerHandle, 0, showSeconds, Ease::OutBack);
    } else {
        // It went out of sight before its layout gave it a height, so it stands in its shown place, and the height
        // may come only with its building's canvas: until then it waits far below, and the first show slides in from
        // wherever its hidden place proves to be.
        _firstShow = Tween::Value(
            *this, 1.0f, 0.0f, showSeconds,
            [this](float hidden) {
                const float height = drawerHandle->Size().y;
                // The value runs from 1 to 0: with a height of 400, 0.5 puts the handle at -200.
                // OutBack overshoots, so the value dips below zero and lifts the panel briefly
                // above its place.
                drawerHandle->SetAnchoredPosition(
                    {drawerHandle->AnchoredPosition().x, -hidden * (height > 0 ? height : FarBelow)});
            },
            Ease::OutBack);
    }
    OnShown.Raise();
}

void BuildingDrawer::HideDrawer() {
    _isShown = false;
    // The first show writes the handle's position at each step, so left running it would pull
    // against the slide down.
    _firstShow.Cancel();
    Tween::AnchoredPositionY(*drawerHandle, -drawerHandle->Size().y, hideSeconds, Ease::OutExpo)
        .OnComplete(*this, [this] {
            if (!_isShown)
                Object().SetActive(false);
        });
}

void SkipTimerButton::ShowSkipTimeView(uint64_t skipTime) {
    skipLabel->SetText(TimeUtils::FormatEpoch(skipTime));
}

void BuildingTimerView::Bind(Timer& timer) {
    TimerView::Bind(timer);
    // The same timer bound again must not gain a second Tick subscription.
    if (_bound.Get() == &timer)
        return;
    _bound = timer;
    timer.Tick.Subscribe(*this, [this] { RefreshSkip(); });
    RefreshSkip();
}

void BuildingTimerView::RefreshSkip() {
    // A skip below zero takes nothing off, as the skips themselves read it.
    const int skipSeconds = std::max((*_settings).Settings().SkipSeconds(), 0);
    // With 1800 seconds to skip, 3600 left shows the time taken off, while 1800 or less shows the
    // plain text, since one skip covers the rest. No timer also gives the plain text.
    if (_bound && _bound->RemainingSeconds() > skipSeconds)
        skipTimerButton->ShowSkipTimeView(static_cast<uint64_t>(skipSeconds));
    else
        skipTimerButton->ShowSkipView();
}

void BuildingXpView::SetView(int currentXp, int requiredXp) {
    xpNumberLabel->SetText(FormatText(xpFormat, currentXp, requiredXp));
    // The casts keep the fraction: 30 of 120 fills 0.25, where integers would give 0. A
    // requirement of zero or less fills the bar instead of dividing by it.
    fillImage->SetFillAmount(requiredXp > 0 ? static_cast<float>(currentXp) / static_cast<float>(requiredXp) : 1);
}

void BuildingXpView::EnableMaxView() {
    fillImage->SetFillAmount(1);
    xpNumberLabel->SetText(maxText);
}

void BuildingTitleView::UpdateView(std::string_view buildingName, int level, int currentXp, int requiredXp,
                                   bool isMaxLevel) {
    nameLabel->SetText(buildingName);
    levelLabel->SetText(FormatText(levelFormat, level));
    xpView->SetView(currentXp, requiredXp);
    // Comes after SetView because it overwrites both the fill and the numbers just written.
    if (isMaxLevel)
        xpView->EnableMaxView();
}

void BuildingTitleView::Show() {
    Tween::AnchoredPositionX(*rectangle, 0, slideSeconds, Ease::OutSine);
}

void BuildingTitleView::Hide() {
    Tween::AnchoredPositionX(*rectangle, -rectangle->Size().x, slideSeconds, Ease::OutSine);
}

void BuildingDetailsPresenter::Initialize() {
    _viewHandler.OnBuildingClick().Subscribe(*this, &BuildingDetailsPresenter::ShowDrawer);
    _drawer->OnCloseClick().Subscribe(*this, &BuildingDetailsPresenter::HideDrawer);
}

void BuildingDetailsPresenter::ShowDrawer() {
    _drawer->ShowDrawer();
    _focus.FocusOnBuilding();
}

void BuildingDetailsPresenter::HideDrawer() {
    // The drawer goes first, so whatever answers the dropped focus already finds it marked as not
    // shown.
    _drawer->HideDrawer();
    _focus.CancelFocus();
}

void BuildingCanvasStateHandler::Initialize() {
    _events.OnBuildingFocus().Subscribe(*this, [this] {
        // A focus that comes back before the pending hide keeps the interface.
        _pendingHide.Reset();
        _canvas->Object().SetActive(true);
    });
    _events.OnBuildingUnfocus().Subscribe(*this, [this] {
        // Closed by its own button, no drawer is left; another building's tap leaves them all out.
        for (BuildingDrawer* drawer : _canvas->Object().GetComponentsInChildren<BuildingDrawer>())
            if (drawer->IsShown())
                drawer->HideDrawer();
        // Drops a hide already waiting, so that the delay counts from the latest unfocus.
        _pendingHide.Reset();
        After(_pendingHide, CanvasHideDelaySeconds, [this] { _canvas->Object().SetActive(false); });
    });
    _canvas->Object().SetActive(false);
}

void BuildingTitlePresenter::Initialize() {
    _camera.OnFocusChanged.Subscribe(*this, [this](bool isFocused) {
        if (!isFocused)
            _view->Hide();
    });
    _viewHandler.OnBuildingClick().Subscribe(*this, [this] {
        // Filled before it slides in, so that the figures are current as it appears.
        UpdateView();
        _view->Show();
    });
    _properties.Xp().Subscribe(*this, [this] { UpdateView(); });
}

void BuildingTitlePresenter::UpdateView() {
    // A level above the maximum also counts as the maximum.
    _view->UpdateView(_definition.buildingName, _properties.Level(), _properties.Xp().Value(),
                      _properties.XpForLevelUp(), _properties.Level() >= _properties.MaxLevel());
}

void BuildingFloatingViewPresenter::Initialize() {
    _camera.OnFocusChanged.Subscribe(*this, [this](bool isFocused) {
        if (isFocused)
            CanvasGroupExtensions::HideAnimated(_settings.floatingCanvasGroup, _settings.fadeSeconds);
        else
            CanvasGroupExtensions::ShowAnimated(_settings.floatingCanvasGroup, _settings.fadeSeconds);
    });
}

} // namespace Velkor
