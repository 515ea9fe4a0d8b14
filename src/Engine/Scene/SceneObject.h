#pragma once

#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Transform.h"

namespace Velkor {

/// A node of the scene: a name, a place, children and components. Hold one by `Ref`.
class SceneObject final : public Transform {
public:
    /// An empty object; under the open scene's root when there is no parent.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// With all below it, at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return _isDoomed; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag);
    LayerMask Layer() const { return _layer; }
    void SetLayer(LayerMask layer);
    /// The names from the root down, with slashes between.
    std::string Path() const;
    std::string ReportName() const override { return fmt::format("object \"{}\"", Path()); }

    /// Its own switch.
    bool IsActive() const { return _isActive; }
    /// Its own switch and those of all its parents.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Takes effect at once.
    void SetActive(bool active);

    /// Null moves it to the open scene's root.
    void SetParent(SceneObject* parent, bool keepsWorldPlace = true);
    /// Also true of itself.
    bool IsWithin(const SceneObject& ancestor) const;
    void SetSiblingIndex(int index);
    /// In UI, the last is in front.
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// Deactivates them now and destroys them at the end of the frame.
    void DestroyChildren();

    /// The nearest descendant of that name; "panel/title" looks for one below the other. Null when there is none.
    SceneObject* Find(std::string_view path) const;

    std::span<Component* const> Components() const { return _components; }
    /// Whether the component at `index` of `Components()` may be told of triggers, or of collisions. A walk for those
    /// who hear need not reach the others' memory, which a crowd's objects would each miss in the cache.
    bool MayHearTriggers(size_t index) const { return index >= HearerBits || (_hearsTriggers >> index & 1) != 0; }
    bool MayHearCollisions(size_t index) const { return index >= HearerBits || (_hearsCollisions >> index & 1) != 0; }

    /// Injected from the nearest container, and created at once on an active object.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    /// Null when there is none. `T` may be an interface.
    template <class T>
    T* GetComponent() const {
        return _components.empty() ? nullptr : _components.front()->GetComponent<T>();
    }

    /// Here or above.
    template <class T>
    T* GetComponentInParents() const {
        T* found = GetComponent<T>();
        return found || !Parent() ? found : Parent()->GetComponentInParents<T>();
    }

    /// Here or below, active or not, in the order of the tree.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> all;
        ForEachComponent([&](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component))
                all.push_back(found);
        });
        return all;
    }

    template <class T>
    T* GetComponentInChildren() const {
        T* found = GetComponent<T>();
        for (size_t i = 0; !found && i < Children().size(); ++i)
            found = Children()[i]->GetComponentInChildren<T>();
        return found;
    }

    /// As `GetComponentInChildren`, but throws when there is none.
    template <class T>
    T& Require() const {
        T* found = GetComponentInChildren<T>();
        return found ? *found : (ThrowMissing(TypeOf<T>), *found);
    }

    /// Here and below, parents first. `visit` may add objects and components.
    template <class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (size_t i = 0; i < _components.size(); ++i)
            visit(*_components[i]);
        for (size_t i = 0; i < Children().size(); ++i)
            Children()[i]->ForEachComponent(visit);
    }

    /// The container of the nearest object that has one: this, a parent, the scene, the project.
    Container& GetContainer() const;

private:
    friend Component;
    friend class Instantiation;
    friend class SceneGraph;

    /// It is born held: inactive whatever its switch says, until `Release`.
    SceneObject(std::string name, SceneObject* parent);
    ~SceneObject() override;

    void Release();
    Component& Attach(const ComponentType& type, bool atFront = false);
    void PutUnder(SceneObject& parent);
    void Detach();
    void RefreshActivity();
    bool RefreshActivityFlags();
    void NotifyChildrenChanged();
    [[noreturn]] void ThrowMissing(TypeId type) const;
    /// After the components have changed.
    void RecountHearers();

    std::string _name;
    std::string _tag;
    LayerMask _layer = LayerMask::Default();
    std::vector<Component*> _components;
    /// A bit for each of the first components whose type hears of triggers, or of collisions.
    static constexpr size_t HearerBits = 64;
    uint64_t _hearsTriggers = 0, _hearsCollisions = 0;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isHeld = true;
    bool _isDoomed = false;
};

} // namespace Velkor
