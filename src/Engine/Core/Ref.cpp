/*
 * Turns the use of a null `Ref` into an exception that names the target's type.
 */
#include "Engine/Core/Ref.h"

namespace Velkor {

void ThrowNullReference(TypeId type) {
    throw std::logic_error(fmt::format("A reference to a {} is empty, or its target is gone", type->name));
}

} // namespace Velkor
