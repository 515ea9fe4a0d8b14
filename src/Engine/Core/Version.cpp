#include "Engine/Core/Version.h"

namespace Velkor {

std::string_view ApplicationVersion() {
    return VELKOR_VERSION;
}

} // namespace Velkor
