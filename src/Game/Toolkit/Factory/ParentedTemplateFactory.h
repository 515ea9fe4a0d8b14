#pragma once

#include "Engine/Engine.h"

namespace Velkor {

/// Copies a template under a parent, injected from the container that the factory is bound in.
template <class T>
class ParentedTemplateFactory {
public:
    T& Create(const Template& source, Ref<SceneObject> parent) const {
        return Instantiate<T>(source, {.parent = parent, .container = &_container});
    }

private:
    Container& _container = Inject();
};

} // namespace Velkor
