/*
 * Puts a single card view and the product views of three rarities into one layout, and checks that
 * the sprite reaches the image and the name and amount reach the texts.
 */
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Widgets/Cards/CardRewardView.h"
#include "Support/KitTest.h"

namespace Velkor {
namespace {

using CardWidgets = KitTest;

TEST_F(CardWidgets, ShowACardAloneOrAsAProductOfEveryRarity) {
    Open(R"(<Rect name="single"><CardSingleView/><Image name="cardImage" size="200"/></Rect>)");
    const auto& templates = Get<CardViewTemplateSettings>();
    CardConfig card;
    card.cardName = "Anvil";
    card.backgroundSprite = templates.GetCardRarityFrameSprite(CardRarity::Epic);
    Find<CardSingleView>("single").SetView(card.backgroundSprite);
    EXPECT_TRUE(Find<Image>("cardImage").GetSprite() == card.backgroundSprite);

    for (int copies = 7; const CardRarity rarity : {CardRarity::Common, CardRarity::Epic, CardRarity::Legendary}) {
        Instantiate<CardRewardView>(templates.GetCardProductView(rarity), {.parent = Find("single")})
            .SetView(card, copies);
        // The amount rises with each pass, so the views expect x7, x8 and x9, and an earlier one
        // cannot satisfy a later check.
        Drive(fmt::format("wait 0.5\nexpect text \"Anvil\"\nexpect text \"x{}\"", copies++));
    }
}

} // namespace
} // namespace Velkor
