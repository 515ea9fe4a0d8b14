/*
 * Resolves a template, keeps the handle in the loader, and on release clears that handle and drops
 * the blueprint from the resources.
 */
#include "Game/Core/AssetManagement/TemplateAssetLoader.h"

namespace Velkor {

TaskOf<Template> TemplateAssetLoader::LoadAssetAsync(Template reference) {
    co_await NextFrame();
    co_return LoadAssetImmediate(reference);
}

Template TemplateAssetLoader::LoadAssetImmediate(Template reference) {
    // Resolved before it is stored, so a throw leaves the earlier handle in place.
    reference.Shared();
    return _templateHandle = std::move(reference);
}

void TemplateAssetLoader::Release() {
    if (_templateHandle)
        Runtime::Get<Resources>().Forget(TypeOf<Blueprint>, std::exchange(_templateHandle, {}).Path());
}

} // namespace Velkor
