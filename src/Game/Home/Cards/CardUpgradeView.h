#pragma once

#include "Engine/UI/UI.h"
#include "Game/Core/CardSystem/CardRarity.h"

namespace Velkor {

class Animator;
class CardQuantityProgressView;
struct CardViewTemplateSettings;
class ParticleAttractor;
class ParticleSystem;

/// A card's picture, name and level.
class CardViewBase : public Component {
public:
    struct Settings {
        Ref<Image> backgroundImage;
        Ref<Label> nameLabel, levelLabel;
        std::string levelTextFormat = "{0}";
        FIELDS(backgroundImage, nameLabel, levelLabel, levelTextFormat)
    };
    Settings settings;
    FIELDS(settings)

    void SetBackgroundSprite(const Sprite& sprite) { settings.backgroundImage->SetSprite(sprite); }
    void SetName(std::string_view name) { settings.nameLabel->SetText(name); }
    void SetLevel(int level) { settings.levelLabel->SetText(FormatText(settings.levelTextFormat, level)); }
};

class UpgradingCardView : public CardViewBase {
public:
    Ref<Image> frameImage;
    Ref<SceneObject> levelUpParticle, levelUpBurstParticle, cardBackgroundParticle;
    Ref<UIEffect> brightnessEffect;
    float flashSeconds = 0.7f;
    /// The level grows by `levelPopScale` over `levelPopSeconds`, turns to the new one, and settles back.
    float levelPopScale = 0, levelPopSeconds = 0, levelSettleSeconds = 0;
    FIELDS_WITH_BASE(CardViewBase, frameImage, levelUpParticle, levelUpBurstParticle, cardBackgroundParticle,
                     brightnessEffect, flashSeconds, levelPopScale, levelPopSeconds, levelSettleSeconds)

    void SetFrameRarity(CardRarity rarity);
    void ShowLevelUp(int newLevel);
    void ResetState();

private:
    void HandleEnabled() override;

    Injected<CardViewTemplateSettings> _templates{this};
};

/// One stat before and after an upgrade.
class CardUpgradedStatView : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> oldStatLabel, newStatLabel;
    std::string statFormat = "{0}";
    /// It shrinks from `growFrom` to its size as it fades in.
    float growFrom = 0, growSeconds = 0, fadeSeconds = 0;
    FIELDS(canvasGroup, oldStatLabel, newStatLabel, statFormat, growFrom, growSeconds, fadeSeconds)

    /// The row is active only for a stat that the card has.
    void SetView(float oldStat, float newStat);
    void ShowAnimated();
};

/// The screen that celebrates an upgrade, for the cards of every family.
class CardUpgradeView : public Component {
public:
    Ref<CanvasGroup> viewGroup;
    Ref<Animator> cardBorderFillAnimator;
    Ref<UpgradingCardView> upgradingCardView;
    Ref<ParticleAttractor> cardVfxAttractor;
    Ref<CardQuantityProgressView> cardProgressView;
    /// The copies that fly from the bar into the card.
    Ref<ParticleSystem> cardParticle;
    Ref<Button> continueButton;
    Ref<CardUpgradedStatView> areaStatView, durationStatView, enemyRateStatView, eliteRateStatView, blobsStatView,
        defenseStatView;
    /// The pauses of the celebration, in seconds: before the bar drains, before the card charges, before the
    /// first stat and between the stats, and before the button grows in over `continueGrow`.
    /// The screen fades in and out; the bar drains, and the card charges, for as long as these say.
    struct Timing {
        float beforeDrain = 0, beforeCharge = 0, beforeFirstStat = 0, betweenStats = 0, beforeContinue = 0;
        float continueGrow = 0;
        float fadeIn = 0, fadeOut = 0, drain = 0, charge = 0;
        FIELDS(beforeDrain, beforeCharge, beforeFirstStat, betweenStats, beforeContinue, continueGrow, fadeIn, fadeOut,
               drain, charge)
    };
    Timing timing;
    FIELDS(viewGroup, cardBorderFillAnimator, upgradingCardView, cardVfxAttractor, cardProgressView, cardParticle,
           continueButton, areaStatView, durationStatView, enemyRateStatView, eliteRateStatView, blobsStatView,
           defenseStatView, timing)

    /// Fades in with the bar, and without any stat or the button.
    void Show();
    Task Hide();
    /// The bar empties into the card.
    Task DrainCopies(int cardCost);
    /// The card trembles while its border fills.
    Task Charge();
};

} // namespace Velkor
