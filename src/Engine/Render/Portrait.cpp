#include "Engine/Render/Portrait.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/TemplateText.h"

namespace Velkor {

namespace {

/// The camera stands this many times the subject's size away, which is a mild perspective.
constexpr float Distance = 2.5f;
constexpr float Margin = 1.1f;

/// Lays a band behind the edge of what is solid; glows and glass get none.
void DrawOutline(Bitmap& bitmap, float width, Color color) {
    const glm::ivec2 size = bitmap.Size();
    const auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size.x && y < size.y && bitmap.At(x, y).a > 180;
    };
    std::vector<float> cover(bitmap.Pixels().size());
    const int reach = CeilToInt(width) + 1;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const int around = solid(x, y) + solid(x - 1, y) + solid(x + 1, y) + solid(x, y - 1) + solid(x, y + 1);
            if (around == 0 || around == 5)
                continue;
            // How much of the pixel is covered tells where in it the edge lies.
            const float radius = width + static_cast<float>(bitmap.At(x, y).a) / 255;
            for (int v = std::max(y - reach, 0); v <= std::min(y + reach, size.y - 1); ++v)
                for (int u = std::max(x - reach, 0); u <= std::min(x + reach, size.x - 1); ++u) {
                    float& covered = cover[static_cast<size_t>(v) * size.x + u];
                    covered = std::max(covered, Clamp01(radius - glm::length(Vec2(u - x, v - y))));
                }
        }
    const Vec4 ink = color.WithAlpha(1).ToVec4() * color.a;
    for (size_t i = 0; i < cover.size(); ++i) {
        Bitmap::Pixel& pixel = bitmap.Pixels()[i];
        pixel = glm::min(Vec4(pixel) + ink * (cover[i] * static_cast<float>(255 - pixel.a)) + 0.5f, 255.0f);
    }
}

} // namespace

std::shared_ptr<Portrait> Portrait::Load(const std::string& path) {
    auto portrait = std::make_shared<Portrait>();
    const Resources& resources = Runtime::Get<Resources>();
    const std::string file = path + ".json";
    if (resources.Contains(path, ".xml"))
        portrait->_template = Template(path);
    else
        ReadJson(*portrait, Json::Parse(resources.ReadText(path, ".json"), file), file, Strictness::Strict);

    const std::vector<std::pair<std::string, std::string>> parameters(portrait->_parameters.begin(),
                                                                      portrait->_parameters.end());
    portrait->_models = ModelsOf(Blueprint::FromXml(ExpandTemplate(portrait->_template.Path(), parameters)));
    if (portrait->_models.empty())
        throw DataError(fmt::format("{}: there is no model to portray", path));
    return portrait;
}

Viewpoint Portrait::Frame() const {
    const Quat rotation = Euler({_pitchYaw, 0});
    Geometry subject;
    for (const PlacedModel& placed : _models)
        subject.Append(placed.model->CurrentMesh()->Build({.zoom = 8}),
                       glm::mat4_cast(glm::inverse(rotation)) * placed.matrix);
    const Bounds bounds = subject.Measure();
    const float size = std::max(glm::length(bounds.Size()), 1e-3f), distance = size * Distance;

    // Perspective makes what is near larger, so the centre of the box is not quite that of the picture.
    Vec3 eye = bounds.Center() - Axis::Forward * distance;
    Bounds seen;
    for (int round = 0; round < 3; ++round) {
        if (round > 0)
            eye += seen.Center() * Vec3(distance, distance, 0);
        seen = {};
        for (const Vertex& vertex : subject.vertices)
            seen.Include((vertex.position - eye) / (vertex.position.z - eye.z));
    }
    const float slope = std::max(seen.Size().y, seen.Size().x * _size.y / _size.x) / 2 * Margin / _zoom;
    return {rotation * eye, rotation, _size, std::max(slope, 1e-3f), distance - size, distance + size};
}

Bitmap Portrait::Rasterize(glm::ivec2 size) const {
    Viewpoint view = Frame();
    const Vec2 scale = Vec2(size) / _size;
    const glm::ivec2 pixels = glm::max(glm::round(_size * std::min(scale.x, scale.y)), 1.0f);
    // It is drawn only once, and can afford more detail than its size asks for.
    view.size *= 3;

    // The sun keeps to the camera's left shoulder from whichever side the subject is seen.
    Lighting lighting;
    lighting.direction = Euler({46, _pitchYaw.y + 52, 0}) * Axis::Forward;
    DrawList list;
    list.Begin(view);
    for (const PlacedModel& placed : _models)
        placed.model->SubmitAt(list, placed.matrix);
    Bitmap bitmap = Runtime::Get<Renderer>().Photograph(list, lighting, pixels);
    if (_outline > 0)
        DrawOutline(bitmap, _outline * static_cast<float>(pixels.y) / _size.y, _outlineColor);
    return bitmap;
}

} // namespace Velkor
