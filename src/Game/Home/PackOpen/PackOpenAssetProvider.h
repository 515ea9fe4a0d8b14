#pragma once

#include "Engine/Engine.h"
#include "Game/Core/CardSystem/CardRarity.h"

namespace Velkor::PackOpen {

/// What each rarity looks like. A value that is no rarity looks common.
class PackOpenAssetProvider {
public:
    struct Settings {
        Template packCommonTemplate, packEpicTemplate, packLegendaryTemplate;
        Template cardCommonTemplate, cardEpicTemplate, cardLegendaryTemplate;
        Template bgCommonTemplate, bgEpicTemplate, bgLegendaryTemplate;
        Template openParticleCommonTemplate, openParticleEpicTemplate, openParticleLegendaryTemplate;
        Color bottomFadeCommonColor, bottomFadeEpicColor, bottomFadeLegendaryColor;
        FIELDS(packCommonTemplate, packEpicTemplate, packLegendaryTemplate, cardCommonTemplate, cardEpicTemplate,
               cardLegendaryTemplate, bgCommonTemplate, bgEpicTemplate, bgLegendaryTemplate, openParticleCommonTemplate,
               openParticleEpicTemplate, openParticleLegendaryTemplate, bottomFadeCommonColor, bottomFadeEpicColor,
               bottomFadeLegendaryColor)
    };

    const Template& GetPackTemplate(CardRarity rarity) const;
    /// Of an `UnpackedCardView`.
    const Template& GetCardTemplate(CardRarity rarity) const;
    /// Of a `PackOpenBackgroundView`.
    const Template& GetBackgroundTemplate(CardRarity rarity) const;
    /// Made at the tap: it times its own burst.
    const Template& GetPackOpenParticleTemplate(CardRarity rarity) const;
    Color GetBottomFadeColor(CardRarity rarity) const;

private:
    const Settings& _settings = Inject();
};

} // namespace Velkor::PackOpen
