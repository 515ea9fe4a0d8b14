/*
 * Turns a Blueprint into live objects in three steps: Build makes the tree, ReadFields fills its
 * components, and Finish puts it under its parent, injects it and releases it. Build also fills
 * _parts, which pairs each component with its blueprint part, parents ahead of children, and the
 * later steps walk that list. An Instantiation that ends before it is finished destroys its tree,
 * which CheckTemplate relies on.
 */
#include "Engine/Scene/Instantiate.h"

#include "Engine/Scene/SceneGraph.h"

namespace Velkor {

/// One copy of a template on its way into the scene. Whatever has not been finished is destroyed with it.
class Instantiation {
public:
    explicit Instantiation(const Blueprint& blueprint) : _root(Build(blueprint, nullptr)) {}
    Instantiation(const Instantiation&) = delete;
    Instantiation& operator=(const Instantiation&) = delete;

    ~Instantiation() {
        if (!_isFinished)
            SceneGraph::DestroyNow(_root);
    }

    // Runs on the complete tree, so a field can refer to an object built after its own.
    void ReadFields() {
        for (const auto& [component, part] : _parts) {
            FieldList fields;
            part->type->describe(*component, fields);
            const std::string place = fmt::format("{}: {}", part->place, part->type->consumer.type->name);
            Reader reader(place, Strictness::Strict, &component->Object());
            fields.Read(part->fields, reader);
            if (part->type->readContent)
                part->type->readContent(*component, part->content);
        }
    }

    SceneObject& Finish(const Placement& placement) {
        SceneObject& parent = placement.parent ? *placement.parent : Runtime::Get<SceneGraph>().DefaultParent();
        Place(parent, placement);

        Container& outer = placement.container ? *placement.container : parent.GetContainer();
        Container* own = Install(outer, placement.bindings);
        // Installers are left out because Install has injected them already.
        for (const auto& [component, part] : _parts)
            if (!dynamic_cast<Installer*>(component))
                component->InjectFrom(own ? *own : outer);
        if (own) {
            own->Build();
            _root.GetComponent<Context>()->SetHooks(own->Hooks());
        }

        // From here on the destructor leaves the copy in the scene.
        _isFinished = true;
        for (const auto& [component, part] : _parts)
            Guarded([&] { component->HandleInjected(); });
        _root.Release();
        if (own)
            own->Initialize();
        return _root;
    }

private:
    SceneObject& Build(const Blueprint& blueprint, SceneObject* parent) {
        SceneObject& object = *new SceneObject(blueprint.name, parent);
        object._isHeld = !parent;
        object._isActive = blueprint.active;
        object._tag = blueprint.tag;
        // A parent has its layer before its children are built, so a branch takes the nearest one
        // named above it.
        object._layer = blueprint.layer.value_or(parent ? parent->_layer : LayerMask::Default());
        object.SetLocalPosition(blueprint.position);
        object.SetLocalRotation(blueprint.rotation);
        object.SetLocalScale(blueprint.scale);
        for (const Blueprint::Part& part : blueprint.parts) {
            Component& component = object.Attach(*part.type);
            component._isEnabled = part.enabled;
            _parts.emplace_back(&component, &part);
        }
        for (const Blueprint& child : blueprint.children)
            Build(child, &object);
        return object;
    }

    void Place(SceneObject& parent, const Placement& placement) {
        _root.PutUnder(parent);
        _root._isActive = placement.active.value_or(_root._isActive);
        for (const auto& [component, part] : _parts)
            component->HandleLoaded();
        // Set after PutUnder, so that the world position holds under the new parent.
        if (placement.position)
            _root.SetPosition(*placement.position);
        if (placement.rotation)
            _root.SetRotation(*placement.rotation);
        if (placement.prepare)
            placement.prepare(_root);
    }

    /// The copy's own container, filled; null when it needs none.
    Container* Install(Container& outer, const Bindings& bindings) {
        // Taken from the whole copy, so an installer on a child fills the root's container too.
        std::vector<Installer*> installers;
        for (const auto& [component, part] : _parts)
            if (auto* installer = dynamic_cast<Installer*>(component))
                installers.push_back(installer);
        if (!bindings && installers.empty())
            return nullptr;

        auto& context = static_cast<Context&>(_root.Attach(ComponentType::Of<Context>(), true));
        Container& container = context._container.emplace(&outer);
        container.BindInstance(_root);
        // The cast to void* gives the address of the complete object, which fits the concrete type
        // it is bound under even where Component is not at its start.
        for (Component* component : _root.Components().subspan(1))
            container.BindInstance(component->Type().consumer.type, {dynamic_cast<void*>(component), component});
        if (bindings)
            bindings(container);
        for (Installer* installer : installers) {
            // Injected one at a time, so an installer can use what the bindings and installers
            // before it have bound.
            installer->InjectFrom(container);
            installer->InstallBindings(container);
        }
        return &container;
    }

    // Must stay above _root: members are initialised in order of declaration, and Build fills this
    // list while _root is initialised. The part pointers need the blueprint to outlive this
    // object.
    std::vector<std::pair<Component*, const Blueprint::Part*>> _parts;
    SceneObject& _root;
    bool _isFinished = false;
};

SceneObject& Instantiate(const Template& source, const Placement& placement) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the hooks of the copy may replace `source`.
    const std::shared_ptr<const Blueprint> blueprint = source.Shared();
    Instantiation instantiation(*blueprint);
    instantiation.ReadFields();
    return instantiation.Finish(placement);
}

void CheckTemplate(const Template& source) {
    // The temporary is never finished, so the copy goes at the end of the statement.
    Instantiation(*source).ReadFields();
}

} // namespace Velkor
