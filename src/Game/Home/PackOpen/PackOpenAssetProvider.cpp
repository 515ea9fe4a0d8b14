/*
 * Maps a rarity to the template or colour set for it. Every getter goes through `Choose`, so they
 * all treat rarities alike.
 */
#include "Game/Home/PackOpen/PackOpenAssetProvider.h"

namespace Velkor::PackOpen {
namespace {

// Returns a reference to one of its arguments, so these must outlive the call, as the settings'
// fields do. Epic gives the second value and Legendary the third, while anything else falls
// through to the first. The order common, epic, legendary must be kept by callers, since all three
// have the same type and the compiler would not notice a swap.
template <class T>
const T& Choose(CardRarity rarity, const T& common, const T& epic, const T& legendary) {
    return rarity == CardRarity::Legendary ? legendary : rarity == CardRarity::Epic ? epic : common;
}

} // namespace

const Template& PackOpenAssetProvider::GetPackTemplate(CardRarity rarity) const {
    return Choose(rarity, _settings.packCommonTemplate, _settings.packEpicTemplate, _settings.packLegendaryTemplate);
}

const Template& PackOpenAssetProvider::GetCardTemplate(CardRarity rarity) const {
    return Choose(rarity, _settings.cardCommonTemplate, _settings.cardEpicTemplate, _settings.cardLegendaryTemplate);
}

const Template& PackOpenAssetProvider::GetBackgroundTemplate(CardRarity rarity) const {
    return Choose(rarity, _settings.bgCommonTemplate, _settings.bgEpicTemplate, _settings.bgLegendaryTemplate);
}

const Template& PackOpenAssetProvider::GetPackOpenParticleTemplate(CardRarity rarity) const {
    return Choose(rarity, _settings.openParticleCommonTemplate, _settings.openParticleEpicTemplate,
                  _settings.openParticleLegendaryTemplate);
}

Color PackOpenAssetProvider::GetBottomFadeColor(CardRarity rarity) const {
    return Choose(rarity, _settings.bottomFadeCommonColor, _settings.bottomFadeEpicColor,
                  _settings.bottomFadeLegendaryColor);
}

} // namespace Velkor::PackOpen
