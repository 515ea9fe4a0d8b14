#include "Engine/Render/Portrait.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/TemplateText.h"

namespace Velkor {

namespace {

/// The camera stands this many times the subject's size away, which is a mild perspective.
constexpr float Distance = 2.5f;
constexpr float Margin = 1.06f;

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
        subject.Append(placed.model->CurrentMesh()->Build({}), glm::mat4_cast(glm::inverse(rotation)) * placed.matrix);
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
    lighting.direction = Euler({44, _pitchYaw.y + 42, 0}) * Axis::Forward;
    DrawList list;
    list.Begin(view);
    for (const PlacedModel& placed : _models)
        placed.model->SubmitAt(list, placed.matrix);
    return Runtime::Get<Renderer>().Photograph(list, lighting, pixels);
}

} // namespace Velkor
