/*
 * Keeps the table of tags that registration fills and template compiling searches.
 */
#include "Engine/Scene/ComponentType.h"

namespace Velkor {
namespace {

// Made on first use, so a registration at start finds it whatever the order of source files.
std::map<std::string, ComponentTag, std::less<>>& Tags() {
    static std::map<std::string, ComponentTag, std::less<>> tags;
    return tags;
}

} // namespace

bool ComponentTag::Register(std::string_view tag, ComponentTag meaning) {
    std::string name(tag);
    // "Home::Type" is stored as "Home.Type".
    for (size_t at = 0; (at = name.find("::", at)) != std::string::npos;)
        name.replace(at, 2, ".");
    if (!Tags().emplace(name, meaning).second)
        throw std::logic_error(fmt::format("Two components are registered as <{}>", name));
    return true;
}

const ComponentTag* ComponentTag::Find(std::string_view tag) {
    const auto found = Tags().find(tag);
    return found != Tags().end() ? &found->second : nullptr;
}

} // namespace Velkor
