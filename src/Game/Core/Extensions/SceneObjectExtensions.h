#pragma once

#include "Engine/Engine.h"

namespace Velkor {

/// Each takes an object, or a component that stands for its object.
namespace SceneObjectExtensions {

inline SceneObject& ObjectOf(TweenObject target) {
    return *Ref(target.object);
}

inline void SetActive(TweenObject target, bool value) {
    ObjectOf(target).SetActive(value);
}

/// Off and on again, which starts its clips and particles over.
inline void Reactivate(TweenObject target) {
    SetActive(target, false);
    SetActive(target, true);
}

inline void HideByScale(TweenObject target) {
    ObjectOf(target).SetLocalScale(0);
}

inline void ResetScale(TweenObject target) {
    ObjectOf(target).SetLocalScale(1);
}

} // namespace SceneObjectExtensions

} // namespace Velkor
