#pragma once

#include "Engine/Engine.h"

namespace Velkor {

/// A view that sets itself up after every service of its container has initialised.
class IViewInitializable {
public:
    virtual ~IViewInitializable() = default;
    virtual void InitializeView() = 0;
};

/// Calls the views bound in its own container, in ascending priority. Every container gets one.
class ViewInitializableManager : public Service {
public:
    struct ExecutionOrder {
        bool (*matches)(const IViewInitializable&);
        int order;
    };

    static void Install(Container& container);

    /// Throws when two different orders match one view.
    ViewInitializableManager();

    /// Only before `Initialize`.
    void Add(IViewInitializable& view, int priority = 0);
    void Initialize() override;

private:
    struct ViewInitializableInfo {
        IViewInitializable* ViewInitializable;
        int Priority;
    };

    void RequireCollecting() const;

    std::vector<ViewInitializableInfo> _viewInitializables;
    bool _hasInitialized = false;
};

/// Gives every view of that type, or derived from it, a priority.
template <std::derived_from<IViewInitializable> T>
void BindViewInitializableExecutionOrder(Container& container, int order) {
    const auto matches = [](const IViewInitializable& view) { return dynamic_cast<const T*>(&view) != nullptr; };
    container.BindValue(ViewInitializableManager::ExecutionOrder{matches, order})
        .template OnlyInto<ViewInitializableManager>();
}

} // namespace Velkor
