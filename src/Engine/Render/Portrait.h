#pragma once

#include "Engine/Render/Model.h"
#include "Engine/Render/Viewpoint.h"

namespace Velkor {

/// A template's models as authored, framed to fit, on a clear background. Nothing of the template runs.
class Portrait final : public Picture {
public:
    /// From a JSON file, or straight from a template.
    static std::shared_ptr<Portrait> Load(const std::string& path);

    Vec2 Size() const override { return _size; }
    Bitmap Rasterize(glm::ivec2 size) const override;

    void Describe(auto& fields) {
        fields.Add("template", _template);
        fields.Add("parameters", _parameters);
        fields.Add("view", _pitchYaw);
        fields.Add("zoom", _zoom);
        fields.Add("size", _size);
        fields.Add("outline", _outline);
        fields.Add("outlineColor", _outlineColor);
    }

private:
    Viewpoint Frame() const;

    Template _template;
    std::map<std::string, std::string> _parameters;
    Vec2 _pitchYaw{25, -30};
    float _zoom = 1;
    Vec2 _size{400};
    /// In the units of its size. It makes a portrait stand out on any card, as the icons do.
    float _outline = 6;
    Color _outlineColor = ParseColor("ink");
    std::vector<PlacedModel> _models;
};

} // namespace Velkor
