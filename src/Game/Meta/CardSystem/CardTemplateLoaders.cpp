/*
 * Loads the template of the equipped card and holds one at a time. The base class does the loading
 * and releasing, while the subclasses say through EquippedTemplate which reference is wanted; an
 * empty reference means there is nothing to load.
 */
#include "Game/Meta/CardSystem/CardTemplateLoaders.h"

#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/Database/DeckDataProcessor.h"

namespace Velkor {

Task CardTemplateLoader::LoadAsync() {
    // Comes first so that the old template is let go even when the card now equipped has none.
    Release();
    if (const Template reference = EquippedTemplate())
        _loadedTemplate = co_await _loader.LoadAssetAsync(reference);
}

Template CardTemplateLoader::LoadImmediate() {
    // A held template turns the reference empty, so nothing is loaded twice. It is returned even
    // if another card has been equipped since; only Release or LoadAsync drops it.
    if (const Template reference = _loadedTemplate ? Template() : EquippedTemplate())
        _loadedTemplate = _loader.LoadAssetImmediate(reference);
    return _loadedTemplate;
}

void CardTemplateLoader::Release() {
    _loader.Release();
    _loadedTemplate = {};
}

const TubeConfig* TubeTemplateLoader::GetEquippedConfig() const {
    const std::string& id = _deckDataProcessor.Data().equippedTube;
    // An empty id falls back to the basic tube, but an unknown id does not.
    return FindAuthoredCard<TubeConfig>(id.empty() ? TubeIdentifiers::BasicTube : id);
}

Template TubeTemplateLoader::EquippedTemplate() const {
    const TubeConfig* config = GetEquippedConfig();
    return config ? config->tubeTemplateReference : Template();
}

const AbilityConfig* AbilityTemplateLoader::GetEquippedConfig() const {
    return FindAuthoredCard<AbilityConfig>(_deckDataProcessor.EquippedAbility());
}

Template AbilityTemplateLoader::EquippedTemplate() const {
    const AbilityConfig* config = GetEquippedConfig();
    return config ? config->castTemplateReference : Template();
}

} // namespace Velkor
