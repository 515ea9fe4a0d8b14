#pragma once

#include "Engine/Render/Appearance.h"
#include "Engine/Render/Picture.h"

namespace Velkor {

/// How a surface is drawn. See docs/models.md.
struct Material {
    Appearance appearance;
    Asset<Picture> texture;
    /// Tiles a second.
    Vec2 scroll;
    /// Its texture is filled in by `Pass()`.
    DrawPass pass;

    DrawPass Pass() const;
    /// With the texture scrolled to where it is now.
    Appearance CurrentAppearance() const;

    void Describe(auto& fields) {
        fields.AddAll("color, alpha, tintColor, tintIntensity, emission, tiling, offset", appearance.color,
                      appearance.alpha, appearance.tintColor, appearance.tintIntensity, appearance.emission,
                      appearance.tiling, appearance.offset);
        fields.AddAll("texture, scroll, blend, order, lit, receiveShadows, fog, depthTest, doubleSided", texture,
                      scroll, pass.blend, pass.order, pass.lit, pass.receiveShadows, pass.fog, pass.depthTest,
                      pass.doubleSided);
        fields.AddAll("gradientAxis, gradientScale, gradientOffset", appearance.gradientAxis, appearance.gradientScale,
                      appearance.gradientOffset);
    }

    /// A named value, such as "_Alpha", "_Gradient_Scale" or "_TintColor". An unknown name throws.
    float GetFloat(std::string_view name) const { return appearance.*FloatNamed(name); }
    Color GetColor(std::string_view name) const { return appearance.*ColorNamed(name); }

    static float Appearance::* FloatNamed(std::string_view name);
    static Color Appearance::* ColorNamed(std::string_view name);
};

} // namespace Velkor
