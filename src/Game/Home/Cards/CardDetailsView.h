#pragma once

#include "Game/Home/Cards/CardView.h"

namespace Velkor {

class SwipeDrawer;

/// A card's name in the style of its rarity.
class CardNameLabel : public Component {
public:
    struct Settings {
        Ref<Label> label;
        TextStyle commonTextStyle, epicTextStyle, legendaryTextStyle;
        FIELDS(label, commonTextStyle, epicTextStyle, legendaryTextStyle)
    };
    Settings settings;
    FIELDS(settings)

    void SetView(std::string_view cardName, CardRarity rarity);
};

class CardStatView : public Component {
public:
    Ref<Label> valueLabel;
    FIELDS(valueLabel)

    void SetValueText(std::string_view text) { valueLabel->SetText(text); }
};

/// The drawer that shows one card large. The three lists share it: fill it with a `SetView`, then `Show` it.
class CardDetailsView : public Component {
public:
    struct Settings {
        Ref<Button> backdrop, closeButton;
        Ref<Image> frameImage, cardImage;
        /// Enabled for a card whose stage is still to come; for one that is better than common.
        Ref<UIEffect> lockedEffect, shineEffect;
        Color lockedImageColor;
        Ref<CardNameLabel> nameLabel;
        Ref<Label> levelLabel, descLabel, cardQuantityLabel, rarityLabel, lockLabel;
        std::string levelTextFormat;
        /// In the lock's place: for a card whose stage is to come ({0}), and for one that is still to be found.
        std::string lockTextFormat, findText;
        Ref<Button> equipButton;
        Ref<SceneObject> equippedView;
        Ref<CardUpgradeButton> upgradeButton;
        Ref<CardQuantityProgressView> progressView;
        Ref<CardStatView> durationStatView, rangeStatView, enemyRateStatView, eliteEnemyRateStatView, blobStatView,
            defenseStatView;
        /// The level, copies and buttons of an owned card; what stands in their place for any other.
        Ref<SceneObject> ownedView, lockView;
        Ref<Image> cardPackImage;
        /// By rarity.
        std::vector<Sprite> cardPackSprites;
        FIELDS(backdrop, closeButton, frameImage, cardImage, lockedEffect, shineEffect, lockedImageColor, nameLabel,
               levelLabel, descLabel, cardQuantityLabel, rarityLabel, lockLabel, levelTextFormat, lockTextFormat,
               findText, equipButton, equippedView, upgradeButton, progressView, durationStatView, rangeStatView,
               enemyRateStatView, eliteEnemyRateStatView, blobStatView, defenseStatView, ownedView, lockView,
               cardPackImage, cardPackSprites)
    };
    Settings settings;
    Ref<SwipeDrawer> swipeDrawer;
    FIELDS(settings, swipeDrawer)

    /// Those of the list that opened it last. They take the card's id.
    Callback<std::string> OnEquipClick, OnUpgradeClick;

    Button& EquipButton() const { return *settings.equipButton; }
    CardUpgradeButton& UpgradeButton() const { return *settings.upgradeButton; }

    void SetView(const AbilityCardDetailsViewData& data);
    void SetView(const TubeCardDetailsViewData& data);
    void SetView(const TrapCardDetailsViewData& data);
    /// These three change what `SetView` has filled in, until the next.
    void SetLockedView(const CardConfig& config, int unlockStage);
    void SetUndiscoveredView(const CardConfig& config);
    void MakeUpgradeFree();

    void Show();
    void HideByClick();

private:
    void HandleCreated() override;
    void SetDefaultView(const CardViewData& data);
    void SetUnownedView(const CardConfig& config, std::string_view lockText);
    void ShowEquipped(bool isEquipped) const;
    Task Hide();

    Injected<CardViewTemplateSettings> _templates{this};
    std::string _cardId;
    TaskSlot _hiding;
};

} // namespace Velkor
