/*
 * Small views that follow the ability without changing its state. The canvas and the equipped card
 * wait for the current ability to be published, the hint follows the cast signals, and the timer
 * reads the caster's clock each frame.
 */
#include "Engine/UI/UI.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/AbilitySystem/AbilityCastController.h"
#include "Game/Gameplay/AbilitySystem/AbilityController.h"
#include "Game/Gameplay/UI/CanvasView.h"
#include "Game/Meta/CardSystem/FeatureAccess.h"

namespace Velkor {

/// Is gone while abilities are locked, and shows the cast button once there is something to cast.
class AbilityCanvas final : public CanvasView {
public:
    // Groups the scene references of this canvas into one field beside those of CanvasView.
    struct Settings {
        Ref<SceneObject> abilityCastButtonObject;
        FIELDS(abilityCastButtonObject)
    };

    Settings settings;
    FIELDS_WITH_BASE(CanvasView, settings)

private:
    void HandleStarted() override {
        // Returns before the subscription, so a locked canvas never reacts to an ability.
        if (!_abilityFeatureAccessHandler->IsFeatureUnlocked())
            return canvas->Object().Destroy();
        _abilityController->CurrentAbility().Subscribe(*this, [this](const AbilityConfig* config) {
            // Null is passed over, as it is the value before an ability is selected. Nothing here
            // hides the button again.
            if (config)
                settings.abilityCastButtonObject->SetActive(true);
        });
    }

    Injected<AbilityController> _abilityController{this};
    Injected<AbilityFeatureAccessHandler> _abilityFeatureAccessHandler{this};
};

/// The hint that shows while the player aims.
class AbilityUsageView final : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    FIELDS(canvasGroup)

private:
    void HandleCreated() override {
        // Shared by both endings of an aim. An instant cast also gets here, though its hint was
        // never shown.
        const auto hide = [this] { CanvasGroupExtensions::Hide(canvasGroup); };
        _signalBus->Subscribe<AbilityCastStartedSignal>(
            *this, [this] { CanvasGroupExtensions::ShowAnimated(canvasGroup, 0.33f); });
        _signalBus->Subscribe<AbilityCastCancelledSignal>(*this, hide);
        _signalBus->Subscribe<AbilityActivatedSignal>(*this, hide);
    }

    Injected<SignalBus> _signalBus{this};
};

// Shows how much of the active time is left. With a Duration of 5 and 2 s remaining, the image is
// filled to 0.4.
class AbilityTimerView final : public Component {
public:
    Ref<Image> fillImage;
    FIELDS(fillImage)

private:
    void Tick() override {
        fillImage->SetFillAmount(
            InverseLerp(0, _abilityController->Stats().Duration, _castController->RemainingTime()));
    }

    Injected<AbilityController> _abilityController{this};
    Injected<AbilityCastController> _castController{this};
};

// Shows the name and background of the ability brought into the level, and is filled in when that
// ability is published.
class EquippedAbilityView final : public Component {
public:
    Ref<SceneObject> energyView;
    Ref<Label> nameLabel;
    Ref<Image> backgroundImage;
    FIELDS(energyView, nameLabel, backgroundImage)

private:
    void HandleStarted() override {
        _abilityController->CurrentAbility().Subscribe(*this, [this](const AbilityConfig* config) {
            // Until there is an ability the view stays as the scene set it up.
            if (!config)
                return;
            nameLabel->SetText(config->cardName);
            energyView->SetActive(true);
            backgroundImage->SetEnabled(true);
            // Taken from the same config as the name, so a later selection replaces both.
            backgroundImage->SetSprite(config->backgroundSprite);
        });
    }

    Injected<AbilityController> _abilityController{this};
};

REGISTER_COMPONENT(AbilityCanvas)
REGISTER_COMPONENT(AbilityUsageView)
REGISTER_COMPONENT(AbilityTimerView)
REGISTER_COMPONENT(EquippedAbilityView)

} // namespace Velkor
