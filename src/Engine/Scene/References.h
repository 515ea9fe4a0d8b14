#pragma once

#include "Engine/Scene/SceneObject.h"

// How a template's reference fields find their targets.
//
// Unless the element says otherwise, a field finds the nearest descendant of its own name, or else (if it is not
// optional) a component of its type on its own object; a list finds the children of the descendant of its name. The
// element may give a name or a path ("panel/title"), which is looked for below the object and then below each parent in
// turn; "." is the object itself, and in a list "traps/*" is all children of "traps".
namespace Velkor {
namespace Detail {

SceneObject& FindReferenced(const Json& json, Reader& reader);
/// The objects that a list's text names.
std::vector<SceneObject*> FindAllReferenced(const Json& json, Reader& reader);

template <class T>
T* TargetOn(SceneObject& object) {
    if constexpr (std::is_base_of_v<T, SceneObject>)
        return &object;
    else
        return object.GetComponentInChildren<T>();
}

template <class Holder, class T, bool IsRequired>
struct ReferenceCodec {
    static Holder Require(SceneObject& object, Reader& reader) {
        T* target = TargetOn<T>(object);
        if (!target)
            reader.Fail(fmt::format("there is no {} on \"{}\"", TypeOf<T>->name, object.Name()));
        return Ref<T>(target, Instance::Of(target).owner);
    }

    static void Read(Holder& reference, const Json& json, Reader& reader) {
        reference = !IsRequired && json == Json("") ? Holder() : Require(FindReferenced(json, reader), reader);
    }

    static void Link(Holder& reference, std::string_view name, Reader& reader) {
        SceneObject* target = reader.object->Find(name);
        if constexpr (!std::is_base_of_v<T, SceneObject>) {
            if (!target && IsRequired && reader.object->GetComponent<T>())
                target = reader.object;
        }
        if (target)
            reference = Require(*target, reader);
        else if (IsRequired)
            reader.Fail(fmt::format("there is no descendant of that name to be the {}", TypeOf<T>->name));
    }
};

} // namespace Detail

template <class T>
struct FieldCodec<Ref<T>> : Detail::ReferenceCodec<Ref<T>, T, true> {};

template <class T>
struct FieldCodec<OptionalRef<T>> : Detail::ReferenceCodec<OptionalRef<T>, T, false> {};

template <class T>
struct FieldCodec<std::vector<Ref<T>>> {
    static void Read(std::vector<Ref<T>>& references, const Json& json, Reader& reader) {
        references.clear();
        for (SceneObject* object : Detail::FindAllReferenced(json, reader))
            references.push_back(FieldCodec<Ref<T>>::Require(*object, reader));
    }

    static void Link(std::vector<Ref<T>>& references, std::string_view name, Reader& reader) {
        if (reader.object->Find(name))
            Read(references, fmt::format("{}/*", name), reader);
    }
};

} // namespace Velkor
