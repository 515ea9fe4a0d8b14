/*
 * Works out an XML template into one finished element tree. ExpandTemplate makes a bare including
 * element and hands it to an Expander, whose Include loads the file, settles its parameters and
 * has Expand copy the root, substituting, dropping and repeating elements on the way. An element
 * with a `template` attribute sends Expand back into Include, so the two recurse through nested
 * files. One Expander serves the whole call, and its element count and the depth handed down bound
 * that recursion.
 */
#include "Engine/Scene/TemplateText.h"

#include "Engine/Core/Strings.h"
#include "Engine/Scene/ComponentType.h"

namespace Velkor {
namespace {

constexpr int DeepestNesting = 96;
constexpr int MostElements = 200'000;

using Parameters = std::map<std::string, std::string, std::less<>>;

struct TemplateFile {
    XmlNode root;

    static std::shared_ptr<TemplateFile> Load(const std::string& path) {
        const std::string text = Runtime::Get<Resources>().ReadText(path, ".xml");
        return std::make_shared<TemplateFile>(XmlNode::Parse(text, path + ".xml"));
    }
};

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// Replaces `$name` and `${name}`. A dollar before anything else is just a dollar.
std::string Substitute(std::string_view text, const Parameters& parameters, const XmlNode& node) {
    std::string result;
    // A dollar that ends the text stops the loop, and the final append keeps it.
    for (size_t dollar = 0; (dollar = text.find('$')) != text.npos && dollar + 1 < text.size();) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        const bool isBraced = text.front() == '{';
        if (!isBraced && !IsLetter(text.front())) {
            result += '$';
            continue;
        }
        // Starts past the opening brace. For "${hp}x" the text is now "{hp}x": `end` goes from 1
        // to 3, the name is "hp", and four characters are removed, which leaves "x".
        size_t end = isBraced;
        while (end < text.size() && (IsLetter(text[end]) || (text[end] >= '0' && text[end] <= '9')))
            ++end;
        const std::string_view name = text.substr(isBraced, end - isBraced);
        const auto found = parameters.find(name);
        if (found == parameters.end())
            node.Fail(fmt::format("unknown parameter ${}", name));
        // The value is not searched again, so a dollar inside it stays as it is.
        result += found->second;
        text.remove_prefix(std::min(end + isBraced, text.size()));
    }
    return result.append(text);
}

// Anything but an empty text and exactly "false" is set, so "0" is set too.
bool IsSet(const std::string& condition) {
    return !condition.empty() && condition != "false";
}

/// Puts the children where the template's own `<Slot/>` is. False when it has none.
bool FillSlot(XmlNode& node, std::vector<XmlNode>& children) {
    for (auto child = node.children.begin(); child != node.children.end(); ++child) {
        if (child->tag == "Slot") {
            // Erasing gives the place after the slot, so the children land there in order. It also
            // invalidates `child`, so the walk must end here.
            node.children.insert(node.children.erase(child), std::make_move_iterator(children.begin()),
                                 std::make_move_iterator(children.end()));
            return true;
        }
        if (FillSlot(*child, children))
            return true;
    }
    return false;
}

class Expander {
public:
    /// `site` is the including element, already expanded, without its `template` attribute.
    XmlNode Include(const std::string& path, XmlNode site, int depth) {
        // The element made by ExpandTemplate has no place to report, so for it a missing file is
        // left to the load below.
        if (!site.place.empty() && !Runtime::Get<Resources>().Contains(path, ".xml"))
            site.Fail(fmt::format("there is no template \"{}\"", path));
        const Asset<TemplateFile> file(path);

        Parameters parameters;
        // Parameters are settled in order, so a default may use an earlier one: with w="10" and
        // h="$w", an including element that gives w="20" makes h 20 as well.
        for (const XmlNode& child : file->root.children)
            if (child.tag == "Param")
                for (const auto& [name, fallback] : child.attributes) {
                    std::optional<std::string> given = site.TakeAttribute(name);
                    parameters[name] = given ? std::move(*given) : Substitute(fallback, parameters, child);
                }

        // A list, because a condition can leave no root and a Repeat can leave several.
        std::vector<XmlNode> roots;
        Expand(file->root, parameters, roots, depth + 1, &site);
        if (roots.size() != 1)
            file->root.Fail("a template must have one root");
        XmlNode root = std::move(roots.front());
        root.templatePath = path;
        if (!site.place.empty())
            root.place += " from " + site.place;

        // Fields and attached components belong to the new root itself; the rest is content for
        // its slot.
        std::vector<XmlNode> slotted;
        for (XmlNode& child : site.children)
            (child.IsField() || IsAttachedComponent(child) ? root.children : slotted).push_back(std::move(child));
        // The content is not in the tree yet, so a Slot that it carries for an outer template
        // cannot be taken for this one.
        if (!FillSlot(root, slotted))
            std::ranges::move(slotted, std::back_inserter(root.children));
        return root;
    }

private:
    /// A root takes the attributes of its `site` first, so that they reach the parameters of what it includes in turn.
    void Expand(const XmlNode& source, const Parameters& parameters, std::vector<XmlNode>& into, int depth,
                const XmlNode* site = nullptr) {
        if (depth > DeepestNesting || ++_elements > MostElements)
            source.Fail("too deep or too large; does a template include itself?");
        if (source.tag == "Param")
            return;

        XmlNode node{.tag = source.tag, .place = source.place};
        for (const auto& [name, text] : source.attributes) {
            std::string value = Substitute(text, parameters, source);
            // Leaving here skips the children and any include, so a template may include itself
            // under a condition that fails in the end.
            if (name == "if" || name == "unless") {
                if (IsSet(value) != (name == "if"))
                    return;
            } else if (!value.empty() || text.empty()) { // An empty parameter leaves the field's default alone.
                node.attributes.emplace_back(name, std::move(value));
            }
        }
        if (site)
            for (const auto& [name, value] : site->attributes)
                node.SetAttribute(name, value);

        if (node.tag == "Repeat")
            return Repeat(node, source.children, parameters, into, depth);
        // Children are expanded before the include below, so they see this file's parameters and
        // not those of the included one.
        for (const XmlNode& child : source.children)
            Expand(child, parameters, node.children, depth + 1);
        if (const std::optional<std::string> path = node.TakeAttribute("template"))
            node = Include(*path, std::move(node), depth);
        into.push_back(std::move(node));
    }

    struct Repetition {
        int count = 0;
        int from = 0;
        std::vector<std::string> values;
        std::string as = "i";

        FIELDS(count, from, values, as)
    };

    // Puts its rounds straight into `into`, so no Repeat element remains. The parameters are a
    // copy, so the loop variable ends with the loop and may hide an outer one of the same name.
    void Repeat(const XmlNode& node, const std::vector<XmlNode>& body, Parameters parameters,
                std::vector<XmlNode>& into, int depth) {
        Repetition repetition;
        node.ReadInto(repetition);
        // Rounds count as elements, or nested repeats of nothing would never end.
        if (repetition.count > MostElements - _elements)
            node.Fail("too large");
        // A negative count makes no rounds and must not lower the total.
        _elements += std::max(repetition.count, 0);
        // Counted numbers follow any listed values: count 3 from 1 adds 1, 2 and 3. The sum is 64
        // bits wide, as `from` may be near the largest int.
        for (int i = 0; i < repetition.count; ++i)
            repetition.values.push_back(std::to_string(int64_t{repetition.from} + i));
        for (const std::string& value : repetition.values) {
            parameters[repetition.as] = value;
            for (const XmlNode& child : body)
                Expand(child, parameters, into, depth + 1);
        }
    }

    int _elements = 0;
};

} // namespace

XmlNode ExpandTemplate(const std::string& path, const std::vector<std::pair<std::string, std::string>>& attributes) {
    // The tag "Object" does not reach the result, whose root has the tag written in the file.
    // Attributes that name a parameter set it, and the others go onto the root.
    return Expander().Include(path, {.tag = "Object", .attributes = attributes}, 0);
}

bool IsAttachedComponent(const XmlNode& node) {
    const ComponentTag* tag = ComponentTag::Find(node.tag);
    return tag &&
           (node.Attribute("attach") || (!tag->makesObject && !node.Attribute("name") && node.templatePath.empty()));
}

} // namespace Velkor
