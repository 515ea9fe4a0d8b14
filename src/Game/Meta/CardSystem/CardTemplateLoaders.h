#pragma once

#include "Engine/Inject/Inject.h"
#include "Game/Core/AssetManagement/TemplateAssetLoader.h"

namespace Velkor {

struct AbilityConfig;
class DeckDataProcessor;
struct TubeConfig;

/// Holds the template of an equipped card, read before the level that needs it opens.
class CardTemplateLoader : public Service {
public:
    /// Empty when none is held.
    const Template& LoadedTemplate() const { return _loadedTemplate; }

    /// Releases what is held and loads the template of the card that is equipped now, if it has one.
    Task LoadAsync();
    /// What is held, or else the equipped card's template; empty when there is none.
    Template LoadImmediate();
    void Release();

protected:
    DeckDataProcessor& _deckDataProcessor = Inject();

private:
    virtual Template EquippedTemplate() const = 0;

    TemplateAssetLoader _loader;
    Template _loadedTemplate;
};

class TubeTemplateLoader : public CardTemplateLoader {
public:
    /// As authored; null for an unknown card.
    const TubeConfig* GetEquippedConfig() const;

private:
    Template EquippedTemplate() const override;
};

class AbilityTemplateLoader : public CardTemplateLoader {
public:
    /// As authored; null when none is equipped, or an unknown one.
    const AbilityConfig* GetEquippedConfig() const;

private:
    Template EquippedTemplate() const override;
};

} // namespace Velkor
