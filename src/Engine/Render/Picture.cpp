/*
 * Finds the picture behind a path: an SVG, whose text is kept and rasterised anew for each size
 * asked for, or else a portrait.
 */
#include "Engine/Render/Picture.h"

#include "Engine/Render/Portrait.h"

namespace Velkor {

namespace {

class SvgPicture final : public Picture {
public:
    explicit SvgPicture(const std::string& path) : _text(Runtime::Get<Resources>().ReadText(path, ".svg")) {
        const XmlNode root = XmlNode::Parse(_text, path + ".svg");
        const std::string *width = root.Attribute("width"), *height = root.Attribute("height");
        // Width and height count only as a pair, and units are dropped, so "120px" is 120.
        // Otherwise the last two numbers of the viewBox are taken: "0 0 24 12" gives 24 by 12.
        if (width && height)
            _size = {std::atof(width->c_str()), std::atof(height->c_str())};
        else if (const std::string* box = root.Attribute("viewBox"))
            std::sscanf(box->c_str(), "%*f%*[ ,]%*f%*[ ,]%f%*[ ,]%f", &_size.x, &_size.y);
        // Written as a negation so that NaN fails too.
        if (!(_size.x > 0 && _size.y > 0))
            root.Fail("an SVG needs a viewBox, or a width and a height");
    }

    Vec2 Size() const override { return _size; }

    Bitmap Rasterize(glm::ivec2 size) const override {
        Bitmap bitmap = Bitmap::FromSvg(_text, size);
        bitmap.Premultiply();
        return bitmap;
    }

private:
    std::string _text;
    Vec2 _size;
};

} // namespace

std::shared_ptr<Picture> Picture::Load(const std::string& path) {
    // An SVG wins over a portrait or template of the same path.
    if (Runtime::Get<Resources>().Contains(path, ".svg"))
        return std::make_shared<SvgPicture>(path);
    return Portrait::Load(path);
}

REGISTER_ASSET(Picture, "Portraits/")
REGISTER_ASSET(RenderImage, RenderImage::Folder)

} // namespace Velkor
