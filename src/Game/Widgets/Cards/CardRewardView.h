#pragma once

#include "Engine/UI/UI.h"
#include "Game/Core/CardSystem/CardRarity.h"

namespace Velkor {

struct CardConfig;

/// A card with a number of copies. Its frame is its template's: see `CardViewTemplateSettings`.
class CardRewardView : public Component {
public:
    struct Settings {
        Ref<Label> nameLabel, qtyLabel;
        std::string quantityFormat = "x{0}";
        Ref<Image> backgroundImage;
        FIELDS(nameLabel, qtyLabel, quantityFormat, backgroundImage)
    };
    Settings settings;
    FIELDS(settings)

    virtual void SetView(const CardConfig& config, int quantity);
};

/// A card's picture and nothing else.
class CardSingleView : public Component {
public:
    Ref<Image> cardImage;
    FIELDS(cardImage)

    void SetView(const Sprite& sprite) { cardImage->SetSprite(sprite); }
};

/// Each list has an entry for every rarity, from common to legendary.
struct CardViewTemplateSettings {
    /// Of a `CardRewardView`.
    std::vector<Template> cardRewardViewTemplates, cardProductViewTemplates;
    /// The whole card but its picture and name, which are drawn over it.
    std::vector<Sprite> cardRarityFrameSprites;
    FIELDS(cardRewardViewTemplates, cardProductViewTemplates, cardRarityFrameSprites)

    const Template& GetCardRewardView(CardRarity rarity) const { return cardRewardViewTemplates.at(size_t(rarity)); }
    const Template& GetCardProductView(CardRarity rarity) const { return cardProductViewTemplates.at(size_t(rarity)); }
    const Sprite& GetCardRarityFrameSprite(CardRarity rarity) const {
        return cardRarityFrameSprites.at(size_t(rarity));
    }
};

} // namespace Velkor
