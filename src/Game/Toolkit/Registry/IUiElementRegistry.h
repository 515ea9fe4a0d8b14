#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Button.h"

namespace Velkor {

/// Lets tutorials find controls by id, in templates that they know nothing of. An id names one object, and on it one
/// component of each class.
class IUiElementRegistry {
public:
    virtual ~IUiElementRegistry() = default;

    /// True when it is, or already was, registered; a refusal is logged.
    virtual bool Register(std::string_view id, Ref<Component> component) = 0;
    virtual bool Unregister(std::string_view id, Ref<Component> component) = 0;

    /// The component of just that class, else the first that derives from it, else null.
    template <class T>
    T* TryGet(std::string_view id) {
        T* found = nullptr;
        for (Component* component : ComponentsOf(id))
            if (T* match = dynamic_cast<T*>(component); match && (!found || typeid(*component) == typeid(T)))
                found = match;
        return found;
    }

    /// Throws `std::out_of_range` when there is none.
    template <class T>
    T& Get(std::string_view id) {
        if (T* found = TryGet<T>(id))
            return *found;
        throw std::out_of_range(
            fmt::format("No UI element of type {} is registered with ID '{}'.", TypeOf<T>->name, id));
    }

    Button* TryGetButton(std::string_view id) { return TryGet<Button>(id); }
    Button& GetButton(std::string_view id) { return Get<Button>(id); }
    Image* TryGetImage(std::string_view id) { return TryGet<Image>(id); }
    Image& GetImage(std::string_view id) { return Get<Image>(id); }

private:
    virtual std::vector<Component*> ComponentsOf(std::string_view id) = 0;
};

} // namespace Velkor
