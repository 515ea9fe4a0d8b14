#pragma once

#include "Engine/UI/Sprite.h"
#include "Game/Core/CardSystem/CardRarity.h"
#include "Game/Core/CardSystem/CardType.h"

namespace Velkor {

/// What abilities, tubes and traps have in common as cards.
struct CardConfig {
    /// Must be that of the folder that the file is in.
    CardType kind{};
    std::string id;
    std::string cardName;
    /// The card's picture.
    Sprite backgroundSprite;
    std::string description;
    CardRarity rarity{};
    /// Can be found only while the VIP membership is active.
    bool isVipItem = false;
    /// The first stage at which it can be found.
    int unlockStage = 0;
    FIELDS(kind, id, cardName, backgroundSprite, description, rarity, isVipItem, unlockStage)
};

/// Reads a card's file, failing at its `kind` when that is not the family's.
template <class TCard>
std::shared_ptr<const TCard> LoadCard(const std::string& path) {
    const std::string file = path + ".json";
    const Json json = Json::Parse(Runtime::Get<Resources>().ReadText(path, ".json"), file);
    auto card = std::make_shared<TCard>();
    ReadJson(*card, json, file, Strictness::Strict);
    if (card->kind != TCard::Kind) {
        Reader reader(file, Strictness::Strict);
        const Json* kind = json.Find("kind");
        const Reader::Step step(reader, "kind", kind ? kind->line : 1);
        reader.Fail(fmt::format("The cards under {} are of the kind {}", TCard::Folder, EnumName(TCard::Kind)));
    }
    return card;
}

} // namespace Velkor
