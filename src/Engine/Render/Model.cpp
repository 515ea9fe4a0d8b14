/*
 * Gives a model its mesh and look, and hands both to the draw list. The look is worked out anew
 * for each draw: the material's values come first, and those set on the model replace them. The
 * same path serves models read straight from a blueprint, which have no object and are drawn at a
 * matrix of the caller's.
 */
#include "Engine/Render/Model.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Shapes/Shape.h"

namespace Velkor {

namespace {

void CollectModels(const Blueprint& object, Mat4 matrix, std::vector<PlacedModel>& models) {
    matrix = PlacedIn(matrix, object.position, object.rotation, object.scale);
    for (const Blueprint::Part& part : object.parts) {
        // A model without shapes in its element has no mesh yet at this point, so there is nothing
        // to collect.
        if (part.type != &ComponentType::Of<Model>() || !part.enabled || part.content.nodes.empty())
            continue;
        const auto model = std::make_shared<Model>();
        ReadJson(*model, part.fields, part.place, Strictness::Strict);
        model->ReadContent(part.content);
        models.push_back({model, matrix});
    }
    // An inactive child takes everything below it out as well.
    for (const Blueprint& child : object.children)
        if (child.active)
            CollectModels(child, matrix, models);
}

} // namespace

void Model::ReadContent(const Content& content) {
    // Without shapes, a mesh given through `SetMesh` stays in place.
    if (content.nodes.empty())
        return;
    _mesh = content.Shared<Mesh>([&] {
        Shape all;
        for (const XmlNode& node : content.nodes)
            all.children.push_back(Shape::FromXml(node));
        return std::make_shared<Mesh>([all](Fineness fineness) { return all.Build(fineness); });
    });
}

const Material& Model::CurrentMaterial() const {
    // Static, because callers get a reference that must outlive this call.
    static const Material Plain;
    return material ? *material : Plain;
}

void Model::SetFloat(std::string_view name, float value) {
    // The lookup throws on an unknown name before anything is assigned.
    const auto member = Material::FloatNamed(name);
    (member == &Appearance::alpha            ? _alpha
     : member == &Appearance::gradientScale  ? _gradientScale
     : member == &Appearance::gradientOffset ? _gradientOffset
                                             : _tintIntensity) = value;
}

void Model::SetColor(std::string_view name, Color value) {
    const auto member = Material::ColorNamed(name);
    (member == &Appearance::color ? color : member == &Appearance::tintColor ? _tintColor : _emission) = value;
}

void Model::SetTexture(std::string_view name, Asset<Picture> picture) {
    if (name != "_BaseMap")
        throw std::invalid_argument(fmt::format("Materials have no texture named {}", name));
    texture = std::move(picture);
}

// This also drops a colour or texture that came from the model's fields; the material and the
// inflation stay.
void Model::ClearValues() {
    _alpha = _tintIntensity = _gradientScale = _gradientOffset = std::nullopt;
    color = _tintColor = _emission = std::nullopt;
    texture = {};
}

Appearance Model::CurrentAppearance() const {
    Appearance appearance = CurrentMaterial().CurrentAppearance();
    appearance.color = color.value_or(appearance.color);
    appearance.alpha = _alpha.value_or(appearance.alpha);
    appearance.tintColor = _tintColor.value_or(appearance.tintColor);
    appearance.tintIntensity = _tintIntensity.value_or(appearance.tintIntensity);
    appearance.emission = _emission.value_or(appearance.emission);
    appearance.gradientScale = _gradientScale.value_or(appearance.gradientScale);
    appearance.gradientOffset = _gradientOffset.value_or(appearance.gradientOffset);
    // The material has no say in this one, so it is set outright, even to 0.
    appearance.inflation = _inflation;
    return appearance;
}

void Model::SubmitAt(DrawList& list, const Mat4& matrix) const {
    if (!_mesh)
        return;
    DrawPass pass = CurrentMaterial().Pass();
    pass.order += order;
    if (texture)
        pass.texture = &*texture;
    // All three must hold: a model that is unlit or not opaque casts no shadow, whatever
    // `castShadow` says.
    list.Add(*_mesh, pass, matrix, CurrentAppearance(), castShadow && pass.lit && pass.blend == Blend::Opaque);
}

// The root's own position, rotation and scale count too, but whether it is active is not looked
// at.
std::vector<PlacedModel> ModelsOf(const Blueprint& blueprint) {
    std::vector<PlacedModel> models;
    CollectModels(blueprint, Mat4(1), models);
    return models;
}

REGISTER_OBJECT(Model)

} // namespace Velkor
