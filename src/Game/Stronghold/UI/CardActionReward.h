/*
 * Declares the panel of won cards with its presenter, and the selectable card tile for trades.
 * Both kinds of card build on CardRewardView: one adds an entrance animation, the other a button,
 * a selected mark and a memory of what it shows. The presenter picks a template by rarity and
 * leaves creation and timing to the panel.
 */
#pragma once

#include "Engine/UI/UI.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Widgets/Cards/CardRewardView.h"

namespace Velkor {

struct CardRewardData;

/// A won card that comes in with a white flash.
class CardRewardAnimatedView : public CardRewardView {
public:
    Ref<Image> whiteOverlayImage;
    Ref<CanvasGroup> canvasGroup;
    // The flash delay counts from the start of the fade-in, not from its end, so by default the
    // two overlap.
    float fadeInSeconds = 0.33f, flashSeconds = 0.5f, flashDelay = 0.25f;
    FIELDS_WITH_BASE(CardRewardView, whiteOverlayImage, canvasGroup, fadeInSeconds, flashSeconds, flashDelay)

    void ShowAnimation(float delay);

private:
    Task Animate(float delay);
};

/// The cards that a claimed action brought, under a title, until it closes by itself.
class CardActionRewardView : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> containerTransform, titleTransform;
    Ref<Label> titleLabel;
    Ref<SceneObject> cardsRoot;
    // shownSeconds runs from Show and so includes the opening: by default 0.45 of the 3 seconds go
    // to growing.
    float fadeSeconds = 0.33f, growSeconds = 0.45f, shownSeconds = 3.0f;
    FIELDS(canvasGroup, containerTransform, titleTransform, titleLabel, cardsRoot, fadeSeconds, growSeconds,
           shownSeconds)

    void Show(std::string_view titleText);
    // Call after Show, which empties the panel. The delay is in seconds and postpones only the
    // card's appearance; the card itself is created at once.
    void CreateCardView(const Template& cardTemplate, const CardConfig& cardConfig, int cardQuantity,
                        float animationDelay);

private:
    void HandleCreated() override;
    Task Close();

    // The cards created since the last Show.
    std::vector<Ref<CardRewardAnimatedView>> _cards;
};

/// Shows the cards of a trade or a transmutation.
class CardActionRewardPresenter : public Service {
public:
    struct Settings {
        Ref<CardActionRewardView> cardActionRewardView;
        Template commonCardTemplate, epicCardTemplate, legendaryCardTemplate;
        float cardDelaySeconds = 0.5f;
        FIELDS(cardActionRewardView, commonCardTemplate, epicCardTemplate, legendaryCardTemplate, cardDelaySeconds)

        const Template& GetCardTemplate(CardRarity rarity) const;
    };

    // One card appears without delay; the list version staggers its cards.
    void Present(std::string_view titleText, const CardRewardData& cardData);
    void Present(std::string_view titleText, const std::vector<CardRewardData>& cards);

private:
    const Settings& _settings = Inject();
};

/// A card to pick in the trade drawer.
class TradeCardView : public CardRewardView {
public:
    Ref<CommonButton> button;
    Ref<SceneObject> selectedView;
    std::string amountFormat = "{0} / {1}";
    FIELDS_WITH_BASE(CardRewardView, button, selectedView, amountFormat)

    void SetView(const CardConfig& config, int quantity) override;
    // Empty until SetView has given the view a card.
    const std::string& CardId() const;
    const Event<>& OnButtonClick() const { return button->OnClickEvent; }
    void ToggleSelected(bool value) { selectedView->SetActive(value); }
    // Needs an earlier SetView, since _config is null before it. Calls the base version directly,
    // as the stored card and quantity do not change.
    void ResetView() { CardRewardView::SetView(*_config, _quantity); }
    void SetAmountLabel(int current, int max);

private:
    const CardConfig* _config = nullptr;
    int _quantity = 0;
};

} // namespace Velkor
