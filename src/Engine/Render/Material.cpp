/*
 * Resolves a material into what a draw needs at this moment, and maps names to members of
 * `Appearance`, a mapping that `Model` shares for its own values.
 */
#include "Engine/Render/Material.h"

namespace Velkor {

DrawPass Material::Pass() const {
    DrawPass complete = pass;
    complete.texture = texture ? &*texture : nullptr;
    return complete;
}

Appearance Material::CurrentAppearance() const {
    Appearance current = appearance;
    if (scroll != Vec2())
        current.offset += Vec2(glm::fract(glm::dvec2(scroll) * Time::Now()));
    // Only the fraction of a tile is kept, and it is taken in double, so the offset stays precise
    // as time grows: 0.5 tiles a second after 7 seconds is 3.5, and so 0.5.
    return current;
}

// A new member here needs its own branch in `Model::SetFloat`, whose last branch stands for the
// tint intensity.
float Appearance::* Material::FloatNamed(std::string_view name) {
    if (name == "_WhiteTintIntensity")
        return &Appearance::tintIntensity;
    if (name == "_Alpha" || name == "_Opacity")
        return &Appearance::alpha;
    if (name == "_Gradient_Scale")
        return &Appearance::gradientScale;
    if (name == "_Gradient_Offset")
        return &Appearance::gradientOffset;
    throw std::invalid_argument(fmt::format("Materials have no number named {}", name));
}

Color Appearance::* Material::ColorNamed(std::string_view name) {
    if (name == "_Color")
        return &Appearance::color;
    if (name == "_TintColor")
        return &Appearance::tintColor;
    if (name == "_Emission")
        return &Appearance::emission;
    throw std::invalid_argument(fmt::format("Materials have no colour named {}", name));
}

REGISTER_ASSET(Material, "Materials/")

} // namespace Velkor
