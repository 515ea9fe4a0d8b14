#pragma once

#include "Engine/Data/Xml.h"

namespace Velkor {

/// The XML file of that resource path, with its includes, parameters, conditions and repeats worked out.
XmlNode ExpandTemplate(const std::string& path,
                       const std::vector<std::pair<std::string, std::string>>& attributes = {});

/// Whether an expanded element is a component of the object around it, and not an object of its own.
bool IsAttachedComponent(const XmlNode& node);

} // namespace Velkor
