#pragma once

#include "Engine/Scene/Component.h"

namespace Velkor {

/// What the engine knows of a component's class. The class may declare
///   using Companion = RectTransform;          a component that its object must have too, added when missing
///   void ReadContent(const Content& content); in public, to be given its element's own child elements
struct ComponentType {
    Consumer consumer;
    unsigned hooks;
    Component* (*create)();
    bool (*isBaseOf)(const Component&);
    void (*describe)(Component&, FieldList&);
    void (*readContent)(Component&, const Content&);
    const ComponentType* companion;
    /// Whether it overrides `HandleCollisionEnter`. Physics follows only the contacts that someone hears of.
    bool hearsCollisions;
    /// Whether it overrides `HandleTriggerEnter` or `HandleTriggerExit`: most of an object's components are told of
    /// neither.
    bool hearsTriggers;

    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type = [] {
            ComponentType made{Consumer::Of<T>(), Ticking::HooksOf<T>()};
            made.create = []() -> Component* { return new T(); };
            made.isBaseOf = [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; };
            made.describe = [](Component& component, FieldList& list) { static_cast<T&>(component).Describe(list); };
            if constexpr (requires { &T::ReadContent; })
                made.readContent = [](Component& component, const Content& content) {
                    static_cast<T&>(component).ReadContent(content);
                };
            if constexpr (requires { typename T::Companion; })
                made.companion = &Of<typename T::Companion>();
            made.hearsCollisions = !requires {
                requires std::same_as<decltype(&T::HandleCollisionEnter), void (Component::*)(const Collision&)>;
            };
            made.hearsTriggers = !requires {
                requires std::same_as<decltype(&T::HandleTriggerEnter), void (Component::*)(Collider&)>;
                requires std::same_as<decltype(&T::HandleTriggerExit), void (Component::*)(Collider&)>;
            };
            return made;
        }();
        return type;
    }
};

/// A tag that templates can use.
struct ComponentTag {
    const ComponentType* type;
    /// Whether the element is an object of its own even without a name.
    bool makesObject;

    static bool Register(std::string_view tag, ComponentTag meaning);
    static const ComponentTag* Find(std::string_view tag);
};

/// In a source file: `<Type/>` adds this component to the object around it. For two classes of one name, register
/// them as `Home::Type`, which is `<Home.Type/>`.
#define REGISTER_COMPONENT(Type)                                                                                       \
    VELKOR_AT_START ::Velkor::ComponentTag::Register(#Type, {&::Velkor::ComponentType::Of<Type>(), false});

/// In a source file: `<Type/>` is a child object with this component.
#define REGISTER_OBJECT(Type)                                                                                          \
    VELKOR_AT_START ::Velkor::ComponentTag::Register(#Type, {&::Velkor::ComponentType::Of<Type>(), true});

} // namespace Velkor
