/*
 * Fills owned and locked card tiles from the data handed to them and turns taps into events for
 * whoever built the tiles. An owned tile keeps the data of its last `UpdateView`, so a tap passes
 * on exactly what it shows. Neither kind of tile changes the deck itself.
 */
#include "Game/Home/Cards/CardView.h"

#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Widgets/Cards/CardQuantityProgressView.h"
#include "Game/Widgets/Cards/CardRewardView.h"

namespace Velkor {

REGISTER_COMPONENT(CardUpgradeButton)
REGISTER_COMPONENT(CardView)
REGISTER_COMPONENT(LockedCardView)
REGISTER_COMPONENT(CardsContainerView)

void CardUpgradeButton::SetView(int cost, bool canUpgrade) {
    SetClickable(canUpgrade);
    // Zero is still a price: cost 0 shows the icon and a number, cost -1 hides the icon and shows
    // `maxText`.
    goldIcon->SetActive(cost >= 0);
    costLabel->SetText(cost < 0 ? maxText : IntegerExtensions::ToFormattedNumberString(cost));
}

void CardUpgradeButton::SetFreeView() {
    SetClickable(true);
    goldIcon->SetActive(false);
    costLabel->SetText(freeText);
}

void ShowNextUpgrade(const CardViewData& data, CardQuantityProgressView& progressView, CardUpgradeButton& button) {
    button.SetView(data.UpgradeCost, data.CanUpgrade);
    progressView.SetView(data.Owned, data.CardsRequired);

    // With 3 of 5 copies the bar shows, with 5 of 5 the button. At the last level the requirement
    // is -1, which no count falls below, so the button shows with its `maxText`.
    const bool lacksCopies = data.Owned < data.CardsRequired;
    progressView.Object().SetActive(lacksCopies);
    button.Object().SetActive(!lacksCopies);
}

void CardView::HandleCreated() {
    settings.button->OnClick.Subscribe(*this, [this] { OnClick.Raise(_data); });
    settings.upgradeButton->OnClickEvent.Subscribe(*this, [this] { OnUpgradeClick.Raise(_cardId); });
}

void CardView::UpdateView(const CardViewData& data) {
    // Compared before `_data` is overwritten, so a refresh for another reason, such as a change of
    // gold, does not replay the animation. A new tile counts as unequipped.
    if (data.IsEquipped != _data.IsEquipped)
        ShowEquipped(data.IsEquipped);
    _data = data;

    settings.backgroundImage->SetSprite(data.CardConfig->backgroundSprite);
    settings.nameLabel->SetText(data.CardConfig->cardName);
    settings.levelLabel->SetText(FormatText(settings.levelTextFormat, data.Level));
    ShowNextUpgrade(data, *settings.progressView, *settings.upgradeButton);
}

void CardView::ShowEquipped(bool isEquipped) const {
    SceneObject& marker = settings.selectedView->Object();
    if (isEquipped) {
        Tween::Alpha(settings.selectedView, 1, settings.equipSeconds, Ease::OutExpo);
        Tween::Scale(marker, 1.0f, settings.equipSeconds, Ease::OutExpo).From(0.0f);
    } else {
        CanvasGroupExtensions::Hide(settings.selectedView);
        marker.SetLocalScale(0);
    }
}

void LockedCardView::HandleCreated() {
    button->OnClick.Subscribe(*this, [this] { OnClick.Raise(_config); });
}

void LockedCardView::SetView(const CardConfig& config, bool isUnlocked) {
    // Only the address is kept, so the config must outlive the tile.
    _config = &config;
    nameLabel->SetText(config.cardName);
    frameImage->SetSprite(_templates->GetCardRarityFrameSprite(config.rarity));
    backgroundImage->SetSprite(config.backgroundSprite);
    lockIcon->SetActive(!isUnlocked);
    lockLabel->SetText(isUnlocked ? unlockedText : FormatText(lockFormat, config.unlockStage));
    lockLabel->SetColor(isUnlocked ? textUnlockedColor : textDefaultColor);
}

} // namespace Velkor
