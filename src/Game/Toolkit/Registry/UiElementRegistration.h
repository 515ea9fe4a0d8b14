/*
 * Declares the components by which a template announces its elements. The base holds the id and
 * the enabling and disabling steps, and the class template supplies the element and its type. The
 * aliases differ only in the class they look for.
 */
#pragma once

#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Buttons/StyledButton.h"
#include "Game/Toolkit/Registry/IUiElementRegistry.h"

namespace Velkor {

/// Announces an element under `id` for as long as it is enabled: `<UiButtonRegistration id="..."/>`.
class UiElementRegistrationBase : public Component {
public:
    std::string id;
    FIELDS(id)

protected:
    virtual Component* GetTargetComponent() const = 0;
    virtual TypeId GetComponentType() const = 0;

private:
    void HandleEnabled() override;
    void HandleDisabled() override;

    OptionallyInjected<IUiElementRegistry> _registry{this};
    // Set only once the registry has accepted it, and withdrawn even if `element` has changed
    // since.
    Ref<Component> _registered;
};

template <class T>
class UiElementRegistration : public UiElementRegistrationBase {
public:
    /// The one on its own object when empty.
    OptionalRef<T> element;
    FIELDS_WITH_BASE(UiElementRegistrationBase, element)

private:
    Component* GetTargetComponent() const override { return element ? element.Get() : GetComponent<T>(); }
    // Known even when no target is found, so the error can name what was looked for.
    TypeId GetComponentType() const override { return TypeOf<T>; }
};

using UiButtonRegistration = UiElementRegistration<Button>;
using UiCommonButtonRegistration = UiElementRegistration<CommonButton>;
using UiImageRegistration = UiElementRegistration<Image>;
using UiRectTransformRegistration = UiElementRegistration<RectTransform>;
using UiStyledButtonRegistration = UiElementRegistration<StyledButton>;

} // namespace Velkor
