/*
 * Resolves a sprite's name to a picture of the theme or to a render image, when first asked, and
 * keeps the result. It also checks names read from JSON and cuts a rectangle down to its filled
 * part.
 */
#include "Engine/UI/Sprite.h"

#include "Engine/Render/Picture.h"
#include "Engine/UI/Theme.h"

namespace Velkor {

const Picture* Sprite::AsPicture() const {
    if (!_picture && !_name.empty() && !IsPanel() && !AsRenderImage())
        _picture = Theme::Current().PictureAt(_name);
    return _picture.get();
}

const RenderImage* Sprite::AsRenderImage() const {
    if (!_image && _name.starts_with(RenderImage::Folder))
        _image = Asset<RenderImage>(_name).Shared();
    return _image.get();
}

Vec2 Sprite::Size() const {
    if (const Picture* picture = AsPicture())
        return picture->Size();
    // The call fills _image before it is read. Panels and empty names fall back to 100 by 100.
    return AsRenderImage() ? _image->size : Vec2(100);
}

void FieldCodec<Sprite>::Read(Sprite& sprite, const Json& json, Reader& reader) {
    std::string name;
    ReadValue(name, json, reader);
    sprite = Sprite(name);
    if (!sprite.IsPanel())
        ReadResourcePath(json, reader);
    else if (!Theme::Current().HasPanel(name))
        reader.Fail(fmt::format("the theme has no panel \"{}\"", name));
}

Rect FilledPart(const Rect& rect, FillMethod method, float amount) {
    // The method names the direction of growth, so the opposite edge stays: 200 wide at 0.25
    // towards the right loses 150 from its right edge.
    const Vec2 missing = rect.Size() * (1 - Clamp01(amount));
    Rect part = rect;
    switch (method) {
    case FillMethod::Right: part.max.x -= missing.x; break;
    case FillMethod::Left: part.min.x += missing.x; break;
    case FillMethod::Up: part.max.y -= missing.y; break;
    case FillMethod::Down: part.min.y += missing.y; break;
    default: break;
    }
    return part;
}

} // namespace Velkor
