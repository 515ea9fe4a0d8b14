#pragma once

#include "Engine/UI/UI.h"
#include "Game/Core/TimeTools/TimerView.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/VFX/CurrencyParticle.h"

namespace Velkor {

class BuildingCameraFocusHandler;
struct BuildingDefinition;
class IBuildingEvents;
class IBuildingProperties;
class IBuildingViewHandler;
class IStrongholdSettings;
class StrongholdCamera;
class StrongholdLoader;

class ITouchBlocker {
public:
    virtual ~ITouchBlocker() = default;

    virtual void ToggleTouchBlock(bool value) = 0;
};

class TouchBlocker : public Service, public ITouchBlocker {
public:
    struct Settings {
        Ref<Image> raycastBlockImage;
        FIELDS(raycastBlockImage)
    };

    void ToggleTouchBlock(bool value) override { _settings.raycastBlockImage->SetRaycastTarget(value); }

private:
    void Initialize() override { ToggleTouchBlock(false); }

    const Settings& _settings = Inject();
};

/// The screen's own interface, which the tutorial hides during its introduction.
class StrongholdCanvas : public Component {
public:
    void Show() { Object().Require<Canvas>().SetEnabled(true); }
    void Hide() { Object().Require<Canvas>().SetEnabled(false); }
};

/// Leaves the stronghold by the home button or the back key, whatever else is going on.
class HomeButtonPresenter : public Service {
public:
    struct Settings {
        Ref<CommonButton> homeButton;
        FIELDS(homeButton)
    };

private:
    void Initialize() override;

    const Settings& _settings = Inject();
    StrongholdLoader& _loader = Inject();
};

/// A panel that slides up from the bottom edge. A show during a hide wins over it.
class BuildingDrawer : public Component {
public:
    Ref<RectTransform> drawerHandle;
    float showSeconds = 0.5f, hideSeconds = 0.33f;
    FIELDS(drawerHandle, showSeconds, hideSeconds)

    /// At every show, while the panel is still sliding in.
    Event<> OnShown;

    void ShowDrawer();
    void HideDrawer();
    bool IsShown() const { return _isShown; }

protected:
    void HandleCreated() override { Object().SetActive(false); }

private:
    Tween _firstShow;
    bool _isShown = false, _hasBeenShown = false;
};

class BuildingDetailsDrawer : public BuildingDrawer {
public:
    Ref<CommonButton> closeButton;
    FIELDS_WITH_BASE(BuildingDrawer, closeButton)

    const Event<>& OnCloseClick() const { return closeButton->OnClickEvent; }
};

/// A part of a details drawer.
class BuildingDrawerSubMenu : public Component {};

/// The countdown of an upgrade or an action, with the button that takes a rewarded ad off it.
class SkipTimerButton : public Component {
public:
    Ref<CommonButton> button;
    Ref<Label> skipLabel;
    std::string skipText = "SKIP";
    FIELDS(button, skipLabel, skipText)

    const Event<>& OnClick() const { return button->OnClickEvent; }
    void ShowSkipTimeView(uint64_t skipTime);
    void ShowSkipView() { skipLabel->SetText(skipText); }
};

class BuildingTimerView : public TimerProgressView {
public:
    Ref<SkipTimerButton> skipTimerButton;
    FIELDS_WITH_BASE(TimerProgressView, skipTimerButton)

    void Bind(Timer& timer);
    const Event<>& OnSkipTimerClick() const { return skipTimerButton->OnClick(); }

private:
    void RefreshSkip();

    Injected<IStrongholdSettings> _settings{this};
    Ref<Timer> _bound;
};

class BuildingXpView : public Component {
public:
    Ref<Image> fillImage;
    Ref<Label> xpNumberLabel;
    std::string xpFormat = "{0} / {1}";
    std::string maxText = "MAX";
    FIELDS(fillImage, xpNumberLabel, xpFormat, maxText)

    void SetView(int currentXp, int requiredXp);
    void EnableMaxView();
};

/// The panel at the top left with the name, level and XP of the building in view.
class BuildingTitleView : public Component {
public:
    Ref<RectTransform> rectangle;
    Ref<Label> nameLabel, levelLabel;
    std::string levelFormat = "LVL {0}";
    Ref<BuildingXpView> xpView;
    float slideSeconds = 0.33f;
    FIELDS(rectangle, nameLabel, levelLabel, levelFormat, xpView, slideSeconds)

    void UpdateView(std::string_view buildingName, int level, int currentXp, int requiredXp, bool isMaxLevel);
    void Show();
    void Hide();
};

class BuildingDetailsPresenter : public Service {
public:
    void ShowDrawer();
    void HideDrawer();

private:
    void Initialize() override;

    IBuildingViewHandler& _viewHandler = Inject();
    Ref<BuildingDetailsDrawer> _drawer = Inject();
    BuildingCameraFocusHandler& _focus = Inject();
};

/// The building's own interface is live from its focus until its drawers have slid away.
class BuildingCanvasStateHandler : public Service {
private:
    void Initialize() override;

    IBuildingEvents& _events = Inject();
    Ref<Canvas> _canvas = Inject();
    Scope _pendingHide{*this};
};

class BuildingTitlePresenter : public Service {
private:
    void Initialize() override;
    void UpdateView();

    StrongholdCamera& _camera = Inject();
    Ref<BuildingTitleView> _view = Inject();
    const BuildingDefinition& _definition = Inject();
    IBuildingProperties& _properties = Inject();
    IBuildingViewHandler& _viewHandler = Inject();
};

/// The chips over the buildings give way while the camera is on one.
class BuildingFloatingViewPresenter : public Service {
public:
    struct Settings {
        Ref<CanvasGroup> floatingCanvasGroup;
        float fadeSeconds = 0.33f;
        FIELDS(floatingCanvasGroup, fadeSeconds)
    };

private:
    void Initialize() override;

    const Settings& _settings = Inject();
    StrongholdCamera& _camera = Inject();
};

/// Stars that fly from a claimed reward to the building's XP bar.
class BuildingXpCurrencyParticle : public FlyingIcons {
public:
    void EmitParticles(Vec2 position, int amount) { Fly(position, amount); }
    Task EmitParticlesAsync(Vec2 position, int amount) { return Fly(position, amount); }

private:
    std::string_view SfxName() const override { return GameAudio::UI::PopLight; }
};

} // namespace Velkor
