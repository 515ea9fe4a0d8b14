#pragma once

#include "Engine/UI/Label.h"
#include "Game/Toolkit/Buttons/CommonButton.h"

namespace Velkor {
class FreshStartHandler;
class LevelDataProcessor;
} // namespace Velkor

// The pages that lead a player past stage 10 to the offer to start over.
namespace Velkor::V2Promo {

/// A page whose parts pop in one after another.
class PromoPageView : public Component {
public:
    /// In the order in which they appear.
    std::vector<Ref<SceneObject>> tweenTargets;
    float tweenDuration = 0.33f;
    float delayBetweenTargets = 0.15f;
    float showDelay = 0;
    FIELDS(tweenTargets, tweenDuration, delayBetweenTargets, showDelay)

    /// Runs on by itself; the page is active from the start of its entrance to the end of its exit.
    void Toggle(bool show);

private:
    void HandleCreated() override;
    Task Show();
    Task Hide();

    TaskSlot _toggling;
};

/// The offer itself, with the player's stage.
class FreshStartPageView : public PromoPageView {
public:
    Ref<Label> levelInfoLabel;
    Ref<CommonButton> acceptButton;
    Ref<CommonButton> declineButton;
    /// Faded in at the first tap on accept, which a second one confirms.
    Ref<CanvasGroup> confirmView;
    /// With `{}` for the stage.
    std::string levelInfoTextFormat = "{}";
    FIELDS_WITH_BASE(PromoPageView, levelInfoLabel, acceptButton, declineButton, confirmView, levelInfoTextFormat)

    void SetLevel(int level);
};

class V2PromoPresenter : public Service {
public:
    struct Settings {
        Ref<PromoPageView> introPage;
        Ref<PromoPageView> featsPage;
        Ref<FreshStartPageView> freshStartPage;
        Ref<CommonButton> introContinueButton;
        Ref<CommonButton> featsContinueButton;
        FIELDS(introPage, featsPage, freshStartPage, introContinueButton, featsContinueButton)
    };

private:
    void Initialize() override;
    void OnAcceptTap();

    const Settings& _settings = Inject();
    FreshStartHandler& _freshStartHandler = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();

    int _acceptTaps = 0;
    double _lastTapTime = 0;
};

} // namespace Velkor::V2Promo
