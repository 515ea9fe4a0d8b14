#pragma once

#include "Engine/Scene/Instantiate.h"

namespace Velkor {

struct PoolSettings {
    Template itemTemplate;
    int initialSize = 0;
    /// The name of the object, under the scene's root, that holds the items.
    std::string group = "Pool";
    /// Gives each item a container of its own.
    Bindings bindings;
    /// The most items that wait in the pool; one that comes back beyond it is destroyed. 0 keeps them all.
    int maxKept = 0;
};

/// The part of a pool that does not depend on its items' type.
class PoolBase : public Service {
public:
    /// Makes the first items.
    void Initialize() override;

    int IdleCount() const { return static_cast<int>(_idle.size()); }

protected:
    /// Inactive, with its life begun.
    SceneObject& Take();
    /// False when it was in the pool already. Its life has ended.
    bool Return(SceneObject& item);

    virtual void HandleItemMade(SceneObject& item) = 0;

private:
    SceneObject& Make();
    SceneObject& Begin(SceneObject& item);

    Container& _container = Inject();
    PoolSettings _settings = Inject();
    Ref<SceneObject> _group;
    std::vector<Ref<SceneObject>> _idle;
    int _made = 0;
};

/// Copies of a template that are switched off and on instead of being destroyed and made. It grows without limit, and
/// keeps as many as `maxKept` of them.
/// `container.Bind<SplatEffect::Pool>().With(PoolSettings{splatTemplate, 15, "Splat Effects"});`
/// Each copy begins a new `Life` as it is taken out, and ends it as it goes back: a `Ref` to any of its objects,
/// components or services from an earlier life is null, and what was tied to them in that life has ended.
template <class T>
class Pool : public PoolBase {
public:
    /// Active.
    T& Spawn() {
        T& item = Take().template Require<T>();
        OnSpawned(item);
        return item;
    }

    /// Placed first, so that it never touches anything where its last life ended.
    T& Spawn(Vec3 position, Quat rotation = {}) {
        SceneObject& object = Take();
        object.SetPositionAndRotation(position, rotation);
        T& item = object.Require<T>();
        OnSpawned(item);
        return item;
    }

    /// Harmless for an item that is back already, also from inside its own `HandleDisabled`.
    void Despawn(T& item) {
        if (Return(item.Object()))
            OnDespawned(item);
    }

protected:
    virtual void OnCreated(T&) {}
    virtual void OnSpawned(T& item) { item.Object().SetActive(true); }
    virtual void OnDespawned(T& item) { item.Object().SetActive(false); }

private:
    void HandleItemMade(SceneObject& item) final { OnCreated(item.Require<T>()); }
};

} // namespace Velkor
