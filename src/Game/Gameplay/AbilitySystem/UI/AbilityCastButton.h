#pragma once

#include "Engine/UI/UI.h"

namespace Velkor {

struct AbilityConfig;
class IAbilityCaster;
class IAbilityStatsProvider;

class AbilityCastButtonView final : public Component, public IPointerDownHandler {
public:
    Ref<Button> button;
    Ref<Image> cooldownFillImage, usageTimeFillImage, abilityImage;
    Ref<UIEffect> lockedEffect;
    Ref<CanvasGroup> readyToCastEffect;
    FIELDS(button, cooldownFillImage, usageTimeFillImage, abilityImage, lockedEffect, readyToCastEffect)

    /// On the press, so that the same finger can go on to aim.
    Event<> OnClicked;

    void SetBackgroundSprite(const Sprite& sprite) { abilityImage->SetSprite(sprite); }
    /// From 1 on, the button takes presses.
    void SetCooldown(float progress);
    void SetUsageTime(float progress) { usageTimeFillImage->SetFillAmount(Clamp01(progress)); }

private:
    void HandlePointerDown(const PointerEvent& event) override;
    Task FadeReadyEffect(bool isReady);

    TaskSlot _readyFade;
    bool _isReady = false;
};

class AbilityCastButtonPresenter final : public Service {
    void Initialize() override;
    /// Late, so that the button never shows a frame behind the caster, which starts a level with no cooldown.
    void LateTick() override;
    void OnCastClick();
    float Charge() const;

    Ref<AbilityCastButtonView> _view = Inject();
    /// Null when none is equipped.
    const AbilityConfig* _config = Inject();
    IAbilityCaster& _caster = Inject();
    IAbilityStatsProvider& _statsProvider = Inject();
    float _abilityCooldown = 0;
    float _abilityUsageTime = 0;
};

} // namespace Velkor
