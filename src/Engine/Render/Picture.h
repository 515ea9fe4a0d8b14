#pragma once

#include "Engine/Data/Resources.h"
#include "Engine/Render/Bitmap.h"

namespace Velkor {

/// A still that can be drawn at any size: an SVG, a `Portrait`, or the path of a template for its plain portrait.
class Picture {
public:
    virtual ~Picture() = default;
    static std::shared_ptr<Picture> Load(const std::string& path);

    /// Its own size, which gives its proportions.
    virtual Vec2 Size() const = 0;
    /// Premultiplied, and fitted into `size`. A portrait needs the GL context.
    virtual Bitmap Rasterize(glm::ivec2 size) const = 0;
};

/// What a camera draws into, for the interface to show. Its JSON file lies under `RenderImages/`.
struct RenderImage {
    static constexpr std::string_view Folder = "RenderImages/";

    /// In UI units; the pixels follow the screen's.
    Vec2 size{1080};
    FIELDS(size)
};

} // namespace Velkor
