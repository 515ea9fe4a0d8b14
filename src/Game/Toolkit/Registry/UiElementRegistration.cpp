/*
 * Puts an element in the registry when its component is enabled and takes it out when disabled. A
 * check that fails is logged and leaves nothing registered.
 */
#include "Game/Toolkit/Registry/UiElementRegistration.h"

namespace Velkor {

REGISTER_COMPONENT(UiButtonRegistration)
REGISTER_COMPONENT(UiCommonButtonRegistration)
REGISTER_COMPONENT(UiImageRegistration)
REGISTER_COMPONENT(UiRectTransformRegistration)
REGISTER_COMPONENT(UiStyledButtonRegistration)

void UiElementRegistrationBase::HandleEnabled() {
    const std::string& name = Object().Name();
    Component* target = GetTargetComponent();
    if (Trim(id).empty())
        Log::Error("UI element registration on '{}' requires a non-empty ID.", name);
    else if (!_registry)
        Log::Error("UI element registration on '{}' could not resolve IUiElementRegistry.", name);
    else if (!target)
        Log::Error("UI element registration on '{}' could not find a {} to register.", name, GetComponentType()->name);
    else if (_registry->Register(id, target))
        _registered = target;
}

void UiElementRegistrationBase::HandleDisabled() {
    // The entry is looked up under the current `id`, so that must not change while enabled.
    // Clearing `_registered` makes a repeated call do nothing.
    if (_registered)
        _registry->Unregister(id, std::exchange(_registered, nullptr));
}

} // namespace Velkor
