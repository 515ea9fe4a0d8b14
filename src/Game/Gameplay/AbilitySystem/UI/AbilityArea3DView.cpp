/*
 * Draws the target area while the player aims. The start signal takes the radius and opens the
 * area with a tween, and a cancel or a cast closes it. In between, Tick moves it to the aimed
 * point and colours it by the caster's ground test. All sizing goes through SetAreaSize, which
 * also switches the models off at zero.
 */
#include "Engine/Render/Model.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/AbilitySystem/AbilityCastController.h"
#include "Game/Gameplay/AbilitySystem/AbilityCastInputHandler.h"
#include "Game/Gameplay/AbilitySystem/AbilityController.h"

namespace Velkor {

/// Shows where an aimed ability will land, and whether it may. Both models lie in their own xy plane.
class AbilityArea3DView final : public Component {
public:
    /// The wall of light around the decal.
    Ref<Model> areaMesh;
    Asset<Material> castGlowMaterial;
    Ref<Model> areaDecalRenderer;
    Color castGlowColor, castDisabledColor;
    FIELDS(areaMesh, castGlowMaterial, areaDecalRenderer, castGlowColor, castDisabledColor)

private:
    static constexpr Color Clear{0, 0, 0, 0};
    static constexpr float GlowRate = 8;

    void HandleCreated() override {
        areaMesh->SetMaterial(castGlowMaterial);
        SetAreaSize(0);
        _signalBus->Subscribe<AbilityCastStartedSignal>(*this, [this] {
            // Read at the start of each aim, so the area follows the ability selected at that
            // time.
            _areaSize = _abilityController->Stats().Radius;
            ToggleView(true);
        });
        _signalBus->Subscribe<AbilityCastCancelledSignal>(*this, [this] { ToggleView(false); });
        _signalBus->Subscribe<AbilityActivatedSignal>(*this, [this] { ToggleView(false); });
    }

    void Tick() override {
        // Tweens come after ticks, so it is still seen to shrink.
        if (!_castController->IsCasting())
            return SetAreaSize(0);
        HandlePosition();
        ToggleCanCast(_castController->CanCastAreaAbility());
    }

    void ToggleView(bool show) {
        // A starting place only. The next Tick of the aim moves it to the finger.
        if (show)
            Object().SetPosition({0, 0.254f, 0});
        // A tween still running from the last change would fight the new one over the size.
        _resize.Stop();
        const auto resize = [this](float value) { SetAreaSize(value); };
        // The tween drives a share of the full size, taking 0.5 s to open and 0.3 s to close.
        _resize = show ? Tween::Value(*this, 0.0f, 1.0f, 0.5f, resize) : Tween::Value(*this, 1.0f, 0.0f, 0.3f, resize);
    }

    // The value is a share of _areaSize. With a radius of 2 and a value of 0.5, the decal is 1
    // wide and the wall 1.4.
    void SetAreaSize(float value) {
        const float size = _areaSize * value;
        areaMesh->Object().SetLocalScale({size * 1.4f, size * 1.4f, 12});
        areaDecalRenderer->Object().SetLocalScale({size, size, 1});
        areaMesh->SetEnabled(size > 0);
        areaDecalRenderer->SetEnabled(size > 0);
    }

    void HandlePosition() {
        const Vec3 aim = _input->CastPosition();
        Object().SetPosition({aim.x, IAbilityInput::CastHeight, aim.z});
    }

    void ToggleCanCast(bool can) {
        // Each frame covers a part of the remaining difference, about 13% at 60 frames a second (8
        // / 60). The wall therefore fades in and out, while the decal below changes colour at
        // once.
        _currentCastGlowColor = Lerp(_currentCastGlowColor, can ? castGlowColor : Clear, Time::Delta() * GlowRate);
        areaMesh->SetColor(_currentCastGlowColor);
        areaDecalRenderer->SetColor(can ? Color() : castDisabledColor);
    }

    Injected<SignalBus> _signalBus{this};
    Injected<IAbilityInput> _input{this};
    Injected<AbilityController> _abilityController{this};
    Injected<AbilityCastController> _castController{this};
    Tween _resize;
    float _areaSize = 0;
    // Kept from frame to frame, since each fade goes on from the colour reached before.
    Color _currentCastGlowColor = Clear;
};

REGISTER_COMPONENT(AbilityArea3DView)

} // namespace Velkor
