#pragma once

#include "Engine/Data/Codecs.h"

namespace Velkor {

/// An XML element. Comments and text between elements are dropped.
struct XmlNode {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlNode> children;
    /// "file:line", and the places that included it.
    std::string place;
    /// The template that this is the root of, if it is one.
    std::string templatePath;

    /// The root element. Throws a `DataError` for malformed or over-deep text.
    static XmlNode Parse(std::string_view text, std::string_view file);

    const std::string* Attribute(std::string_view name) const;
    void SetAttribute(std::string_view name, std::string value);
    std::optional<std::string> TakeAttribute(std::string_view name);

    /// An element whose tag begins in lower case sets the field of that name on the element around it.
    bool IsField() const { return tag.front() >= 'a' && tag.front() <= 'z'; }

    /// The attributes ("a.b" nests) and field elements as an object; elements called `item` make it an array.
    Json ToJson() const;

    /// Reads the attributes and field elements into a record; an unknown one is an error.
    template <class T>
    void ReadInto(T& record) const {
        ReadJson(record, ToJson(), place, Strictness::Strict);
    }

    [[noreturn]] void Fail(std::string_view problem) const;
};

/// Sets `object[a][b]` for the path "a.b". An object joins the one that is there.
void SetMemberAtPath(Json& object, std::string_view path, const Json& value);

} // namespace Velkor
