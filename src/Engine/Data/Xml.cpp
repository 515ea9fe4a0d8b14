/*
 * Reads XML with pugixml into a tree of `XmlNode`, and turns such a tree into `Json`. `Parse` has
 * `Convert` copy the elements and attributes, so the result does not depend on the pugixml
 * document, and gives each node its file and line for error messages. `ToJson` then builds nested
 * members through `SetMemberAtPath`, which reads dots in names as steps into objects.
 */
#include "Engine/Data/Xml.h"

#include "Engine/Core/Strings.h"

#include <pugixml.hpp>

namespace Velkor {
namespace {

constexpr int DeepestNesting = 64;

/// Turns offsets into lines. They are asked for in order, so it only ever counts forward.
struct LineCounter {
    std::string_view text;
    std::string_view file;
    size_t counted = 0;
    int line = 1;

    std::string PlaceOf(ptrdiff_t offset) {
        // A smaller offset than the last leaves the line as it is. A negative one becomes huge
        // when cast and stops at the end of the text.
        for (const size_t end = std::min(static_cast<size_t>(offset), text.size()); counted < end; ++counted)
            line += text[counted] == '\n';
        return fmt::format("{}:{}", file, line);
    }
};

XmlNode Convert(const pugi::xml_node& element, LineCounter& lines, int depth) {
    XmlNode node{.tag = element.name(), .place = lines.PlaceOf(element.offset_debug())};
    // The root has depth 1, so 64 levels pass and the 65th fails. This bounds the recursion here
    // and in `ToJson`.
    if (depth > DeepestNesting)
        node.Fail("nested too deeply");
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        // pugixml accepts a repeated attribute, so it has to be caught here.
        if (node.Attribute(attribute.name()))
            node.Fail(fmt::format("{} is given twice", attribute.name()));
        node.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : element.children())
        if (child.type() == pugi::node_element)
            node.children.push_back(Convert(child, lines, depth + 1));
    return node;
}

} // namespace

XmlNode XmlNode::Parse(std::string_view text, std::string_view file) {
    pugi::xml_document document;
    LineCounter lines{text, file};
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw DataError(fmt::format("{}: {}", lines.PlaceOf(result.offset), result.description()));
    XmlNode root = Convert(document.document_element(), lines, 1);
    // The default options leave comments and processing instructions out of the tree, so those may
    // follow the root. This lies behind all that `Convert` visited, which keeps the offsets in
    // order.
    if (const pugi::xml_node second = document.document_element().next_sibling())
        throw DataError(fmt::format("{}: there is more after the root element", lines.PlaceOf(second.offset_debug())));
    return root;
}

const std::string* XmlNode::Attribute(std::string_view name) const {
    for (const auto& [key, value] : attributes)
        if (key == name)
            return &value;
    return nullptr;
}

void XmlNode::SetAttribute(std::string_view name, std::string value) {
    // An attribute that is set again moves to the end, and its name still occurs once.
    TakeAttribute(name);
    attributes.emplace_back(name, std::move(value));
}

std::optional<std::string> XmlNode::TakeAttribute(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &decltype(attributes)::value_type::first);
    if (found == attributes.end())
        return std::nullopt;
    std::string value = std::move(found->second);
    attributes.erase(found);
    return value;
}

Json XmlNode::ToJson() const {
    Json json = Json::Object();
    // Values stay strings: `Size.X="1"` and `Size.Y="2"` give {"Size":{"X":"1","Y":"2"}}.
    for (const auto& [name, value] : attributes)
        SetMemberAtPath(json, name, value);
    for (const XmlNode& child : children) {
        if (child.tag == "item")
            json.Append(child.ToJson());
        else if (child.IsField())
            SetMemberAtPath(json, child.tag, child.ToJson());
    }
    return json;
}

void XmlNode::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: <{}>: {}", place, tag, problem));
}

void SetMemberAtPath(Json& object, std::string_view path, const Json& value) {
    const std::vector<std::string_view> names = Split(path, ".");
    if (names.size() > DeepestNesting)
        throw DataError(fmt::format("\"{:.60}\" is nested too deeply", path));
    Json* target = &object;
    for (const std::string_view name : names)
        target = &(*target)[name];
    // Two objects are merged: {"Y":2} set at "Size" keeps an "X" already there, and the names
    // merged in are paths as well. Otherwise the value replaces what was there, including the null
    // of a new member.
    if (const auto* members = value.If<Json::Object>(); members && target->If<Json::Object>()) {
        for (const auto& [name, member] : *members)
            SetMemberAtPath(*target, name, member);
    } else {
        *target = value;
    }
}

} // namespace Velkor
