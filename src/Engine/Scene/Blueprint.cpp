/*
 * Compiles an expanded XML element into a Blueprint. A Compiler takes one object: Add walks its
 * element and the component elements attached to it, merges components into parts, and starts
 * another Compiler for each child object. Settings are matched by name against prototype
 * components, which are created once for each type and kept. What an element's own component does
 * not know waits until the walk is over and is then offered to the object's parts in order.
 */
#include "Engine/Scene/Blueprint.h"

#include "Engine/Scene/TemplateText.h"

namespace Velkor {
namespace {

/// One never-attached component of each type, to ask for its fields and its bases.
class Prototypes : public System {
public:
    struct Prototype {
        std::unique_ptr<Component> component;
        FieldList fields;
    };

    // The reference stays valid while other types are added, since a std::map does not move its
    // entries.
    static const Prototype& Of(const ComponentType& type) {
        Prototype& prototype = Runtime::Get<Prototypes>()._prototypes[&type];
        if (!prototype.component) {
            prototype.component.reset(type.create());
            type.describe(*prototype.component, prototype.fields);
        }
        return prototype;
    }

private:
    std::map<const ComponentType*, Prototype> _prototypes;
};

// A type counts as derived from itself, which is how a component named twice finds its first part.
bool IsA(const ComponentType& type, const ComponentType& base) {
    return base.isBaseOf(*Prototypes::Of(type).component);
}

class Compiler {
public:
    explicit Compiler(const XmlNode& node) : _node(node) {}

    Blueprint Compile() && {
        const ComponentTag* tag = ComponentTag::Find(_node.tag);
        if (!tag && _node.tag != "Object")
            _node.Fail("unknown element");

        // "Ui/Shop/Button" gives "Button"; without a slash, npos + 1 wraps to 0 and the whole path
        // is the name.
        const std::string& path = _node.templatePath;
        _object.name = path.empty() ? _node.tag : path.substr(path.rfind('/') + 1);
        Add(_node, tag ? tag->type : nullptr);
        // Only now are all parts known: a setting may belong to a component attached further down.
        for (const Setting& setting : _leftOver)
            if (std::ranges::none_of(_object.parts, [&](Blueprint::Part& part) { return TrySet(part, setting); }))
                setting.node->Fail(fmt::format("unknown field {}", setting.name));
        ReadJson(_object, _objectFields, _node.place, Strictness::Strict);
        return std::move(_object);
    }

private:
    struct Setting {
        std::string name;
        Json value;
        const XmlNode* node;
    };

    /// An object has one component of a kind: naming it again, or a class derived from it, refines the first.
    size_t PartFor(const ComponentType& type, const XmlNode& node) {
        if (type.companion)
            PartFor(*type.companion, node);
        for (size_t i = 0; i < _object.parts.size(); ++i) {
            Blueprint::Part& part = _object.parts[i];
            if (IsA(*part.type, type))
                return i;
            // The part narrows to the derived class but keeps its index and the fields set so far.
            if (IsA(type, *part.type)) {
                part.type = &type;
                part.place = node.place;
                return i;
            }
        }
        _object.parts.push_back({.type = &type, .place = node.place});
        return _object.parts.size() - 1;
    }

    static bool TrySet(Blueprint::Part& part, const Setting& setting) {
        // "offset.x" is looked up as "offset", yet the value is stored under the full path.
        const std::string_view field = std::string_view(setting.name).substr(0, setting.name.find('.'));
        if (Prototypes::Of(*part.type).fields.Find(field))
            SetMemberAtPath(part.fields, setting.name, setting.value);
        else if (field == "enabled")
            ReadJson(part.enabled, setting.value, setting.node->place);
        else
            return false;
        return true;
    }

    /// Takes in the object's own element, or that of a component attached to it.
    void Add(const XmlNode& node, const ComponentType* type) {
        // An index, as attached children may grow the vector and move its parts. The 0 is never
        // used, since both uses test type first.
        const size_t index = type ? PartFor(*type, node) : 0;
        const auto set = [&](Setting setting) {
            if (!type || !TrySet(_object.parts[index], setting))
                _leftOver.push_back(std::move(setting));
        };

        static Blueprint anyObject;
        static const FieldList ObjectFields = FieldCodec<Blueprint>::FieldsOf(anyObject);
        for (const auto& [name, value] : node.attributes) {
            // Only the object's own element can set these; on an attached component the same name
            // is treated as a component setting.
            if (&node == &_node && ObjectFields.Find(name))
                _objectFields[name] = value;
            else if (name != "attach")
                set({name, value, &node});
        }

        for (const XmlNode& child : node.children) {
            const ComponentTag* tag = ComponentTag::Find(child.tag);
            if (child.IsField())
                set({child.tag, child.ToJson(), &child});
            else if (IsAttachedComponent(child))
                Add(child, tag->type);
            else if (!tag && child.tag != "Object" && type && type->readContent)
                _object.parts[index].content.nodes.push_back(child);
            else
                _object.children.push_back(Compiler(child).Compile());
        }
    }

    const XmlNode& _node;
    Blueprint _object;
    Json _objectFields = Json::Object();
    /// What an element's own component does not know goes to the first on the object that does.
    std::vector<Setting> _leftOver;
};

} // namespace

std::shared_ptr<Blueprint> Blueprint::Load(const std::string& path) {
    return std::make_shared<Blueprint>(FromXml(ExpandTemplate(path)));
}

Blueprint Blueprint::FromXml(const XmlNode& expanded) {
    return Compiler(expanded).Compile();
}

} // namespace Velkor
