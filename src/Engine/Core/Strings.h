#pragma once

#include "Engine/Core/EnumNames.h"

namespace Velkor {

std::string_view Trim(std::string_view text);

/// The trimmed pieces between any of the separators. Empty pieces are left out.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// "goldCosts" gives "gold_costs".
std::string ToSnakeCase(std::string_view name);
std::string ToLower(std::string_view text);

} // namespace Velkor
