/*
 * Builds a tween from the settings that `tweenType` picks and keeps its handle, so that the next
 * play can finish the last one. `PlayTween` is the way in, also for `HandleStarted`. `Start`
 * chooses the property, and fades and colours go on to look for a component that can take them.
 * When none is found, a warning is logged and an empty tween is stored instead.
 */
#include "Game/Toolkit/Components/TweenPlayer.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

namespace Velkor {

REGISTER_COMPONENT(TweenPlayer)

namespace {

template <class T>
Tween TweenMember(Component& target, std::string_view name, T& member, const TweenSettings<T>& settings) {
    // The lambdas hold a reference to `member`, since the tween reads and writes it after this
    // call has returned. It must outlive the tween, so both callers pass a field of `target`
    // itself.
    const auto get = [&member] { return member; };
    const auto set = [&member](T value) { member = value; };
    return Tween::Property(target, name, get, set, settings.endValue, settings.duration, settings.ease).Using(settings);
}

} // namespace

void TweenPlayer::HandleStarted() {
    if (playOnStart)
        PlayTween();
}

void TweenPlayer::PlayTween() {
    // Finished before `Start` builds the next one, so that two runs do not write the same property
    // at once.
    _currentTween.Complete();
    _currentTween = Start();
}

Tween TweenPlayer::Start() {
    switch (tweenType) {
    case TweenType::Position: return Tween::Position(*this, vectorSettings);
    case TweenType::LocalPosition: return Tween::LocalPosition(*this, vectorSettings);
    case TweenType::Rotation: return Tween::Rotation(*this, vectorSettings);
    case TweenType::LocalRotation: return Tween::LocalRotation(*this, vectorSettings);
    case TweenType::Scale: return Tween::Scale(*this, vectorSettings);
    case TweenType::Fade: return StartFade();
    case TweenType::Color: return StartColor();
    }
    // The named types have all returned above, so only a value outside the enum gets here.
    Log::Warning("[TweenPlayer] Unsupported TweenType: {}", EnumName(tweenType));
    return {};
}

Tween TweenPlayer::StartFade() const {
    const TweenSettings<float>& fade = floatSettings;
    // The order is the priority: an object with both a canvas group and a graphic fades by its
    // group.
    if (const Ref group = GetComponent<CanvasGroup>())
        return Tween::Alpha(group, fade.endValue, fade.duration, fade.ease).Using(fade);
    if (const Ref graphic = GetComponent<Graphic>())
        return Tween::Alpha(graphic, fade.endValue, fade.duration, fade.ease).Using(fade);
    if (auto* sprite = GetComponent<SpriteRenderer>())
        return TweenMember(*sprite, "alpha", sprite->color.a, fade);
    Log::Warning("[TweenPlayer] No canvas group, UI graphic or sprite found on '{}' for a fade.", Object().Name());
    return {};
}

Tween TweenPlayer::StartColor() const {
    if (const Ref graphic = GetComponent<Graphic>())
        return Tween::Color(graphic, colorSettings.endValue, colorSettings.duration, colorSettings.ease)
            .Using(colorSettings);
    // Unlike the fade, this animates all four channels, so the end colour's alpha counts too.
    if (auto* sprite = GetComponent<SpriteRenderer>())
        return TweenMember(*sprite, "color", sprite->color, colorSettings);
    Log::Warning("[TweenPlayer] No UI graphic or sprite found on '{}' for a colour tween.", Object().Name());
    return {};
}

} // namespace Velkor
