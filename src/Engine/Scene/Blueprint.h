#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Layer.h"

namespace Velkor {

/// An object of a template, ready to be copied into a scene. docs/templates.md describes the XML.
struct Blueprint {
    struct Part {
        const ComponentType* type;
        Json fields = Json::Object();
        Content content;
        std::string place;
        bool enabled = true;
    };

    std::string name;
    std::string tag;
    /// The parent's when it names none.
    std::optional<LayerMask> layer;
    bool active = true;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    std::vector<Part> parts;
    std::vector<Blueprint> children;

    Blueprint() = default;
    Blueprint(const Blueprint&) = default;
    Blueprint& operator=(const Blueprint&) = default;
    // Said outright, as the maths types do not say it: a growing list of children then moves them, not copies them
    // with all their own.
    Blueprint(Blueprint&&) noexcept = default;
    Blueprint& operator=(Blueprint&&) noexcept = default;

    /// Both throw a `DataError` with the file and line.
    static std::shared_ptr<Blueprint> Load(const std::string& path);
    static Blueprint FromXml(const XmlNode& expanded);

    FIELDS(name, tag, layer, active, position, rotation, scale)
};

using Template = Asset<Blueprint>;

} // namespace Velkor
