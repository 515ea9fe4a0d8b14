/*
 * Collects the views bound in a container, gives each a priority and initialises them once in that
 * order. More can be added until `Initialize` runs; after that, `Add` and a second `Initialize`
 * throw.
 */
#include "Game/Toolkit/Views/ViewInitializableManager.h"

#include <cxxabi.h>

namespace Velkor {

namespace {

std::string ClassNameOf(const IViewInitializable& view) {
    // The demangled name is allocated with malloc, so it must be released with `free`.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(view).name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : typeid(view).name();
}

} // namespace

void ViewInitializableManager::Install(Container& container) {
    // The highest order puts it after the container's other services.
    container.Bind<ViewInitializableManager>().Order(std::numeric_limits<int>::max()).CopyIntoChildren();
}

ViewInitializableManager::ViewInitializableManager() {
    const std::vector<IViewInitializable*> views = InjectLocal();
    const std::vector<ExecutionOrder*> orders = InjectLocal();
    for (IViewInitializable* view : views) {
        std::optional<int> priority;
        for (const ExecutionOrder* entry : orders) {
            if (!entry->matches(*view))
                continue;
            // Matching entries may agree: 5 and 5 pass, 5 and 6 throw.
            if (priority && priority != entry->order)
                throw std::logic_error(fmt::format("'{}' has more than one execution order", ClassNameOf(*view)));
            priority = entry->order;
        }
        Add(*view, priority.value_or(0));
    }
}

void ViewInitializableManager::Add(IViewInitializable& view, int priority) {
    RequireCollecting();
    _viewInitializables.push_back({&view, priority});
}

void ViewInitializableManager::Initialize() {
    RequireCollecting();
    // Set before any view runs, so a view that calls `Add` gets an exception instead of growing
    // the list being walked.
    _hasInitialized = true;
    // Stable, so equal priorities keep their collected order: 0, -1, 0 runs the second view, then
    // the first, then the third.
    std::ranges::stable_sort(_viewInitializables, {}, &ViewInitializableInfo::Priority);
    for (const auto& [view, priority] : _viewInitializables) {
        try {
            view->InitializeView();
        } catch (const std::exception& error) {
            // The first failure ends the loop, and the views after it stay uninitialised.
            throw std::runtime_error(
                fmt::format("Error occurred while initializing IViewInitializable with type '{}': {}",
                            ClassNameOf(*view), error.what()));
        }
    }
}

void ViewInitializableManager::RequireCollecting() const {
    if (_hasInitialized)
        throw std::logic_error("The views have already been initialised");
}

} // namespace Velkor
