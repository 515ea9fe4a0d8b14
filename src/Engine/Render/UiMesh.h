#pragma once

#include "Engine/Render/Bitmap.h"

namespace Velkor {

namespace Gl {
class Texture;
}

/// One frame of interface as the painter takes it. Positions are UI units; colours are premultiplied sRGB.
struct UiMesh {
    /// What a brush asks of the shader, as bits. A brush with none fills with the vertex colour.
    enum Feature : uint8_t { Plain = 0, Picture = 1, Letter = 2, Panel = 4 };

    struct Vertex {
        Vec2 position;
        /// Texels of a picture or letter; units from the centre of a panel.
        Vec2 uv;
        glm::u8vec4 color;
        float brush = 0;
        /// How far beyond its edge a letter is drawn, in texels.
        float grow = 0;
    };

    /// What the vertices of one graphic share. The shader reads it as a row of texels.
    struct Brush {
        float feature = Plain, clipRadius = 0, grey = 0, brightness = 0;
        Vec2 clipCenter, clipHalfSize;
        /// A point is lit where dot(position, xy) + z is between -1 and 1, by w at most.
        Vec4 shine;

        Vec2 halfSize;
        float radius = 0, lipHeight = 0;
        float outlineWidth = 0, rimWidth = 0, softness = 0, notch = 0;
        float shadowDrop = 0, shadowBlur = 0, gleam = 0, side = 1;
        Vec4 top, bottom, outline, rim, lip, shadow;

        bool operator==(const Brush&) const = default;
    };

    /// One draw call.
    struct Batch {
        uint32_t indexCount = 0;
        uint8_t features = Plain;
        /// Null for the atlas.
        const Gl::Texture* texture = nullptr;
    };

    /// New pixels for the atlas.
    struct Patch {
        glm::ivec2 origin;
        Bitmap pixels;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Brush> brushes;
    std::vector<Batch> batches;
    std::vector<Patch> patches;
    int atlasSize = 0;
};

} // namespace Velkor
