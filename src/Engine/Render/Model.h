#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Blueprint.h"

namespace Velkor {

/// A mesh in the world, made of the shapes inside its element or given by code. See docs/models.md.
class Model : public Drawable {
public:
    /// Lit and opaque when empty.
    Asset<Material> material;
    /// These two replace the material's.
    std::optional<Color> color;
    Asset<Picture> texture;
    /// Only an opaque material casts one.
    bool castShadow = true;
    /// Added to the material's.
    int order = 0;
    FIELDS(material, color, texture, castShadow, order)

    void ReadContent(const Content& content);

    const MeshPtr& CurrentMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }
    const Material& CurrentMaterial() const;
    /// The values that were set on this model stay; `ClearValues` drops them.
    void SetMaterial(Asset<Material> replacement) { material = std::move(replacement); }

    /// Named values of the material, for this model alone and at no cost in draws. An unknown name throws.
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetColor(Color mainColor) { color = mainColor; }
    void SetTexture(std::string_view name, Asset<Picture> picture);
    float GetFloat(std::string_view name) const { return CurrentAppearance().*Material::FloatNamed(name); }
    Color GetColor(std::string_view name) const { return CurrentAppearance().*Material::ColorNamed(name); }
    void ClearValues();

    /// From 0 to 1, at which it bulges like a pillow.
    void SetBlendShapeWeight(float weight) { _inflation = weight; }

    Appearance CurrentAppearance() const;
    void Submit(DrawList& list) const override { SubmitAt(list, Object().RenderMatrix()); }
    void SubmitAt(DrawList& list, const Mat4& matrix) const;

private:
    MeshPtr _mesh;
    std::optional<float> _alpha, _tintIntensity, _gradientScale, _gradientOffset;
    std::optional<Color> _tintColor, _emission;
    float _inflation = 0;
};

/// A model that belongs to no object.
struct PlacedModel {
    std::shared_ptr<const Model> model;
    Mat4 matrix;
};

/// The models that a copy of the template would show at first, without making one.
std::vector<PlacedModel> ModelsOf(const Blueprint& blueprint);

} // namespace Velkor
