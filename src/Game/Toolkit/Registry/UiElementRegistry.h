#pragma once

#include "Game/Toolkit/Registry/IUiElementRegistry.h"

namespace Velkor {

class UiElementRegistry : public Service, public IUiElementRegistry {
public:
    void Initialize() override;
    bool Register(std::string_view id, Ref<Component> component) override;
    bool Unregister(std::string_view id, Ref<Component> component) override;

private:
    struct RegistryEntry {
        std::string id;
        Ref<Component> component;
        /// It goes when the open scene does.
        bool isOfScene;
    };

    std::vector<Component*> ComponentsOf(std::string_view id) override;

    /// A few dozen at most.
    std::vector<RegistryEntry> _entries;
};

} // namespace Velkor
