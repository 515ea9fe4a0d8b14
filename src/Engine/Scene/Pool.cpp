#include "Engine/Scene/Pool.h"

namespace Velkor {

void PoolBase::Initialize() {
    while (_made < _settings.initialSize)
        _idle.emplace_back(Make());
}

SceneObject& PoolBase::Take() {
    while (!_idle.empty()) {
        // The longest idle first: one that died in this very call stack may still be in the middle of its death.
        SceneObject* item = _idle.front().Get();
        _idle.erase(_idle.begin());
        if (item && !item->IsDoomed())
            return *item;
    }
    return Make();
}

bool PoolBase::Return(SceneObject& item) {
    if (std::ranges::find(_idle, item.Id(), &Ref<SceneObject>::Id) != _idle.end())
        return false;
    _idle.emplace_back(item);
    return true;
}

SceneObject& PoolBase::Make() {
    if (!_group)
        _group = SceneObject::Create(_settings.group);
    ++_made;
    SceneObject& item =
        Instantiate(_settings.itemTemplate,
                    {.parent = _group, .active = false, .container = &_container, .bindings = _settings.bindings});
    HandleItemMade(item);
    return item;
}

} // namespace Velkor
