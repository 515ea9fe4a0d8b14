/*
 * Defines the tweens of UI properties. Each one hands Tween::Property its target, a property name
 * and a pair of functions that read and write the value; where the class has a getter and a
 * setter, Through makes that pair from them.
 */
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIEffect.h"

namespace Velkor {
namespace {

template <auto Get, auto Set, class Target, class T>
Tween Through(const Ref<Target>& target, std::string_view name, T to, float seconds, Ease ease) {
    // The functions keep a bare pointer and do not check it, so they may run only while the target
    // exists. The Ref itself goes to Property as well.
    Target* self = target.Get();
    return Tween::Property(
        target, name, [self] { return (self->*Get)(); }, [self](T value) { (self->*Set)(value); }, to, seconds, ease);
}

} // namespace

Tween Tween::Alpha(Ref<CanvasGroup> target, float to, float seconds, Ease ease) {
    return Through<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>(target, "alpha", to, seconds, ease);
}

Tween Tween::Alpha(Ref<Graphic> target, float to, float seconds, Ease ease) {
    return Through<&Graphic::Alpha, &Graphic::SetAlpha>(target, "alpha", to, seconds, ease);
}

// Inside Tween the name Color means this function, so the type has to be qualified.
Tween Tween::Color(Ref<Graphic> target, Velkor::Color to, float seconds, Ease ease) {
    return Through<&Graphic::GetColor, &Graphic::SetColor>(target, "color", to, seconds, ease);
}

Tween Tween::Fill(Ref<Image> target, float to, float seconds, Ease ease) {
    return Through<&Image::FillAmount, &Image::SetFillAmount>(target, "fill", to, seconds, ease);
}

Tween Tween::Size(Ref<RectTransform> target, Vec2 to, float seconds, Ease ease) {
    return Through<&RectTransform::Size, &RectTransform::SetSize>(target, "size", to, seconds, ease);
}

Tween Tween::Brightness(Ref<UIEffect> target, float to, float seconds, Ease ease) {
    // Brightness is a public field without accessors, so the pair is written out here.
    UIEffect* effect = target.Get();
    return Property(
        target, "brightness", [effect] { return effect->brightness; },
        [effect](float value) { effect->brightness = value; }, to, seconds, ease);
}

} // namespace Velkor
