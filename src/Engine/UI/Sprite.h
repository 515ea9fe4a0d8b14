#pragma once

#include "Engine/Data/Resources.h"
#include "Engine/UI/Insets.h"

namespace Velkor {

class Picture;
struct RenderImage;

/// Whatever an image can show. As a field it is authored by name: a resource path is a `Picture` (an SVG,
/// a portrait or the template of a model) or a `RenderImage`, and a
/// name without a slash ("button-green") is a panel of the theme.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string name) : _name(std::move(name)) {}
    /// The picture must last as long as the runtime, as those of assets do.
    explicit Sprite(std::shared_ptr<const Picture> picture) : _picture(std::move(picture)) {}
    explicit Sprite(std::shared_ptr<const RenderImage> image) : _image(std::move(image)) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return !_name.empty() || _picture || _image; }
    bool operator==(const Sprite& other) const {
        return _name == other._name && (!_name.empty() || (_picture == other._picture && _image == other._image));
    }

    bool IsPanel() const { return !_name.empty() && _name.find('/') == _name.npos; }
    /// Null when it is something else.
    const Picture* AsPicture() const;
    const RenderImage* AsRenderImage() const;
    /// Its own size; 100 by 100 for a panel.
    Vec2 Size() const;

private:
    std::string _name;
    mutable std::shared_ptr<const Picture> _picture;
    mutable std::shared_ptr<const RenderImage> _image;
};

template <>
struct FieldCodec<Sprite> {
    static void Read(Sprite& sprite, const Json& json, Reader& reader);
    static Json Write(const Sprite& sprite) { return sprite.Name(); }
};

/// How a picture meets a rectangle of other proportions. A panel always takes the rectangle's.
enum class ImageMode { Fit, Stretch, Cover, Sliced, Tiled };

/// The way in which an image grows with its fill amount. `Radial` goes clockwise from the top.
enum class FillMethod { None, Right, Left, Up, Down, Radial, RadialReversed };

/// What a straight fill leaves of the rectangle; all of it for the other methods.
Rect FilledPart(const Rect& rect, FillMethod method, float amount);

struct Tiling {
    /// The sprite's own when 0.
    Vec2 size;
    Vec2 spacing, offset;
    /// Every other row is shifted by half a step.
    bool staggered = false;
};

/// Where the `hole` panel is clear, in UI units on the screen. It is solid from `radius + softness` outwards.
struct Hole {
    Vec2 center;
    float radius = 0, softness = 0;
};

struct SpriteOptions {
    ImageMode mode = ImageMode::Fit;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    Insets border;
    Tiling tiling;
    Hole hole;
    /// How far a panel is pressed into its lip.
    float sink = 0;
    /// A panel is drawn as its `disabled` one.
    bool disabled = false;
};

} // namespace Velkor
