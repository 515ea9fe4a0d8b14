/*
 * Turns an XML element and the elements below it into a tree of shapes. The tag picks the form,
 * one strict read fills the shape's own fields together with the form's, and the result is checked
 * before the child shapes are read the same way.
 */
#include "Engine/Data/Xml.h"
#include "Engine/Render/Shapes/Shape.h"

namespace Velkor {

namespace {

/// In the order of `Shape::Form`.
constexpr std::array<std::string_view, std::variant_size_v<Shape::Form>> Tags = {
    "Group",   "Box",   "Ball", "Quad",      "Plane", "Lathe", "Cylinder", "Cone",
    "Capsule", "Torus", "Disc", "Extrusion", "Star",  "Gear",  "Sweep"};

template <size_t... Index>
Shape::Form FormOf(const XmlNode& node, std::index_sequence<Index...>) {
    Shape::Form form;
    // The first tag that matches ends the chain: "Ball" stands at index 2, so the variant's type
    // at index 2 is made. The compiler checks how many tags there are but not their order.
    if (!((node.tag == Tags[Index] && (form.emplace<Index>(), true)) || ...))
        node.Fail("unknown element");
    return form;
}

void Check(const Shape& shape, const XmlNode& node) {
    const auto require = [&](bool holds, std::string_view problem) {
        if (!holds)
            node.Fail(problem);
    };
    require(shape.row >= 1 && shape.ring >= 1, "row and ring count copies, from 1");
    require(shape.mirror.find_first_not_of("xyz") == std::string::npos, "mirror takes the letters x, y and z");
    if (const auto* lathe = std::get_if<Shapes::Lathe>(&shape.form))
        require(lathe->points.size() >= 2, "a lathe needs two points or more");
    if (const auto* extrusion = std::get_if<Shapes::Extrusion>(&shape.form))
        require(extrusion->points.size() >= 3, "an extrusion needs three points or more");
    if (const auto* sweep = std::get_if<Shapes::Sweep>(&shape.form))
        require(sweep->path.size() >= 2, "a sweep needs a path of two points or more");
}

} // namespace

Shape Shape::FromXml(const XmlNode& node) {
    // The form has to be chosen before the fields are listed, since `Describe` is called on the
    // object that the read then fills.
    Shape shape{.form = FormOf(node, std::make_index_sequence<Tags.size()>())};
    FieldList fields;
    // A name only helps the author find the shape again.
    std::string name;
    fields.Add("name", name);
    shape.Describe(fields);
    std::visit([&](auto& form) { form.Describe(fields); }, shape.form);
    Reader reader(node.place, Strictness::Strict);
    fields.Read(node.ToJson(), reader);
    Check(shape, node);

    for (const XmlNode& child : node.children)
        if (!child.IsField())
            shape.children.push_back(FromXml(child));
    return shape;
}

} // namespace Velkor
