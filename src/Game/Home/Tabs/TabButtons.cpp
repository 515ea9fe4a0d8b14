/*
 * Animates the bottom bar's buttons between their selected and deselected looks. The base class
 * remembers the state and calls the subclass's animation when it changes, so the animations can
 * assume a real switch. The play button adds an endless beat, which it keeps a handle to so that
 * the next switch can end it.
 */
#include "Game/Home/Tabs/TabButtons.h"

#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"

namespace Velkor {

REGISTER_COMPONENT(TabButton)
REGISTER_COMPONENT(PlayButton)

void TabButtonBase::SetView(bool isSelected) {
    // `exchange` stores the new state and returns the old one. As the state starts false, a first
    // `SetView(false)` animates nothing, so the scene has to lay the button out in its deselected
    // look.
    if (std::exchange(_isSelected, isSelected) != isSelected)
        Animate(isSelected);
}

void TabButtonBase::PlayAudio() {
    _audioService->Play(GameAudio::UI::HomeTabSwitch);
}

void TabButton::ToggleLock(bool locked) {
    settings.lockedView->SetActive(locked);
    settings.defaultView->SetActive(!locked);
}

void TabButton::Animate(bool isSelected) {
    Tween::Alpha(settings.label, isSelected ? 1 : 0, 0.2f);
    if (isSelected)
        Tween::AnchoredPositionY(settings.iconTransform, settings.iconExpandedY, settings.tweenExpandDuration,
                                 settings.tweenExpandEase);
    else
        Tween::AnchoredPositionY(settings.iconTransform, settings.iconDefaultY, settings.tweenCollapseDuration,
                                 settings.tweenCollapseEase);
}

void PlayButton::HandleCreated() {
    TabButtonBase::HandleCreated();
    // The stage is read once, at creation; the label does not follow later changes.
    settings.stageLabel->SetText(fmt::format("Stage {}", _currentLevel->Stage()));
}

void PlayButton::Animate(bool isSelected) {
    // The beat has no end of its own, so it is ended before either branch; otherwise a deselected
    // button would go on beating.
    _beat.Complete();
    Tween::Alpha(settings.stageLabel, isSelected ? 1 : 0, 0.25f);
    FadeShine(isSelected ? settings.selectedShine : 0);
    settings.uiEffect->shineSpeed = isSelected ? 0.25f : 0;
    if (!isSelected) {
        Resize(settings.defaultHeight, settings.collapseTweenDuration, settings.collapseTweenEase);
        return;
    }

    Resize(settings.expandedHeight, settings.expandTweenDuration, settings.expandTweenEase);
    SceneObject& face = settings.rectangle->Object();
    // One cycle lasts 4.01 seconds: 3 of rest, then two pulses of 0.33 + 0.2 and 0.15 + 0.33. It
    // ends at scale 1, where the next begins, so the repeat shows no jump.
    _beat = Sequence(*this)
                .Wait(3)
                .Then(Tween::Scale(face, 1.025f, 0.33f, Ease::InOutSine))
                .Then(Tween::Scale(face, 1.0f, 0.2f, Ease::OutSine))
                .Then(Tween::Scale(face, 1.02f, 0.15f, Ease::InOutSine))
                .Then(Tween::Scale(face, 1.0f, 0.33f, Ease::OutBack))
                .Cycles(Tween::Endless);
}

void PlayButton::FadeShine(float strength) {
    // The lambdas refer to the component itself, not to this local name, so they can run after the
    // method returns.
    UIEffect& effect = *settings.uiEffect;
    Tween::Property(
        effect, "shine", [&effect] { return effect.shine; }, [&effect](float shine) { effect.shine = shine; }, strength,
        0.25f);
}

void PlayButton::Resize(float height, float seconds, Ease ease) {
    Tween::Size(settings.rectangle, {settings.rectangle->Size().x, height}, seconds, ease);
}

} // namespace Velkor
