#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Material.h"

namespace Velkor {

/// A picture in the world, centred in its object's xy plane.
class SpriteRenderer : public Drawable {
public:
    Asset<Picture> sprite;
    Color color;
    Vec2 size{1};
    /// Faces the camera, however its object is turned.
    bool billboard = false;
    /// Unlit and transparent when empty.
    Asset<Material> material;
    int order = 0;
    FIELDS(sprite, color, size, billboard, material, order)

    void SetSprite(Asset<Picture> picture) { sprite = std::move(picture); }
    void SetColor(Color replacement) { color = replacement; }

    void Submit(DrawList& list) const override;
};

} // namespace Velkor
