#pragma once

#include "Engine/UI/UI.h"
#include "Game/Home/Cards/CardViewData.h"
#include "Game/Toolkit/Buttons/HomeButton.h"
#include "Game/Toolkit/Factory/ParentedTemplateFactory.h"

namespace Velkor {

class CardQuantityProgressView;
struct CardViewTemplateSettings;

class CardUpgradeButton : public HomeButton {
public:
    Ref<Label> costLabel;
    /// Shown only beside a price.
    Ref<SceneObject> goldIcon;
    /// In place of the price at the last level, and for an upgrade that is given.
    std::string maxText, freeText;
    FIELDS_WITH_BASE(HomeButton, costLabel, goldIcon, maxText, freeText)

    /// A negative cost is that of the last level.
    void SetView(int cost, bool canUpgrade);
    void SetFreeView();
};

/// Fills both, and shows the bar for as long as copies are missing, then the button.
void ShowNextUpgrade(const CardViewData& data, CardQuantityProgressView& progressView, CardUpgradeButton& button);

/// The tile of an owned card.
class CardView : public Component {
public:
    using Factory = ParentedTemplateFactory<CardView>;

    struct Settings {
        Ref<Button> button;
        /// The equipped marker, which must start hidden.
        Ref<CanvasGroup> selectedView;
        Ref<Image> backgroundImage;
        Ref<Label> nameLabel, levelLabel;
        Ref<CardUpgradeButton> upgradeButton;
        Ref<CardQuantityProgressView> progressView;
        std::string levelTextFormat = "{0}";
        /// How long the equipped marker takes to appear.
        float equipSeconds = 0;
        FIELDS(button, selectedView, backgroundImage, nameLabel, levelLabel, upgradeButton, progressView,
               levelTextFormat, equipSeconds)
    };
    Settings settings;
    FIELDS(settings)

    Event<CardViewData> OnClick;
    Event<std::string> OnUpgradeClick;

    const std::string& CardId() const { return _cardId; }
    CardUpgradeButton& UpgradeButton() const { return *settings.upgradeButton; }

    void Initialize(std::string id) { _cardId = std::move(id); }
    void UpdateView(const CardViewData& data);

private:
    void HandleCreated() override;
    void ShowEquipped(bool isEquipped) const;

    std::string _cardId;
    CardViewData _data;
};

/// The tile of a card that has not been found.
class LockedCardView : public Component {
public:
    Ref<Button> button;
    Ref<Label> nameLabel, lockLabel;
    /// Takes the unlock stage.
    std::string lockFormat;
    std::string unlockedText;
    Ref<Image> frameImage, backgroundImage;
    Ref<SceneObject> lockIcon;
    Color textDefaultColor, textUnlockedColor;
    FIELDS(button, nameLabel, lockLabel, lockFormat, unlockedText, frameImage, backgroundImage, lockIcon,
           textDefaultColor, textUnlockedColor)

    Event<const CardConfig*> OnClick;

    /// `isUnlocked`: its stage has been reached, so packs may hold it.
    void SetView(const CardConfig& config, bool isUnlocked);

private:
    void HandleCreated() override;

    Injected<CardViewTemplateSettings> _templates{this};
    const CardConfig* _config = nullptr;
};

/// One family's part of the page.
class CardsContainerView : public Component {
public:
    struct Settings {
        Ref<Label> cardAmountLabel;
        Ref<SceneObject> cardsParent;
        FIELDS(cardAmountLabel, cardsParent)
    };
    Settings settings;
    FIELDS(settings)

    Ref<SceneObject> CardsParent() const { return settings.cardsParent; }
    void SetCardAmount(int current, int max) { settings.cardAmountLabel->SetText(fmt::format("{}/{}", current, max)); }
};

} // namespace Velkor
