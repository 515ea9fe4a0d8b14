/*
 * Fills and shows the drawer for a single card. A SetView overload first runs SetDefaultView,
 * which resets the shared widgets to an owned card and hides the stat rows, then turns on the rows
 * of its family. The locked, undiscovered and free variants alter that result, so they must come
 * after it. Closing goes through the swipe drawer, whose OnHidden event starts the backdrop's fade
 * and the final deactivation.
 */
#include "Game/Home/Cards/CardDetailsView.h"

#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Home/Controls/SwipeDrawer.h"
#include "Game/Widgets/Cards/CardQuantityProgressView.h"
#include "Game/Widgets/Cards/CardRewardView.h"

namespace Velkor {

REGISTER_COMPONENT(CardNameLabel)
REGISTER_COMPONENT(CardStatView)
REGISTER_COMPONENT(CardDetailsView)

namespace {

constexpr float BackdropAlpha = 0.8f;
constexpr float BackdropFadeSeconds = 0.33f;

void ShowStat(CardStatView& row, std::string_view text) {
    row.Object().SetActive(true);
    row.SetValueText(text);
}

} // namespace

void CardNameLabel::SetView(std::string_view cardName, CardRarity rarity) {
    settings.label->SetText(cardName);
    settings.label->SetStyle(rarity == CardRarity::Legendary ? settings.legendaryTextStyle
                             : rarity == CardRarity::Epic    ? settings.epicTextStyle
                                                             : settings.commonTextStyle);
}

void CardDetailsView::HandleCreated() {
    // The handlers read _cardId at the time of the click, so one subscription serves whichever
    // card was filled in last. After the callback the view turns to its equipped state by itself,
    // without waiting for a new SetView.
    settings.equipButton->OnClick.Subscribe(*this, [this] {
        OnEquipClick(_cardId);
        ShowEquipped(true);
    });
    settings.upgradeButton->OnClickEvent.Subscribe(*this, [this] { OnUpgradeClick(_cardId); });
    settings.backdrop->OnClick.Subscribe(*this, &CardDetailsView::HideByClick);
    settings.closeButton->OnClick.Subscribe(*this, &CardDetailsView::HideByClick);
    // A click on the backdrop or the close button arrives here too, because HideByClick just asks
    // the drawer to hide. The task is kept in _hiding so that Show can cancel it.
    swipeDrawer->OnHidden.Subscribe(*this, [this] { _hiding = Hide(); });
}

void CardDetailsView::SetView(const AbilityCardDetailsViewData& data) {
    SetDefaultView(data);
    // A radius or duration of zero means no such row: SetDefaultView has already hidden it, and it
    // stays hidden.
    if (data.Radius > 0)
        ShowStat(*settings.rangeStatView, FormatFixed(data.Radius, 1) + "m");
    if (data.Duration > 0)
        ShowStat(*settings.durationStatView, FormatFixed(data.Duration, 1) + "s");
}

void CardDetailsView::SetView(const TubeCardDetailsViewData& data) {
    SetDefaultView(data);
    ShowStat(*settings.enemyRateStatView, FormatFixed(data.EnemyRate, 1));
    ShowStat(*settings.eliteEnemyRateStatView, FormatFixed(data.EliteEnemyRate, 1));
}

void CardDetailsView::SetView(const TrapCardDetailsViewData& data) {
    SetDefaultView(data);
    ShowStat(*settings.blobStatView, IntegerExtensions::ToFormattedNumberString2(data.BlobsPerHour));
    ShowStat(*settings.defenseStatView, IntegerExtensions::ToFormattedNumberString2(data.DefensePoints));
}

void CardDetailsView::SetDefaultView(const CardViewData& data) {
    const CardConfig& config = *data.CardConfig;
    _cardId = config.id;

    settings.frameImage->SetSprite(_templates->GetCardRarityFrameSprite(config.rarity));
    settings.cardImage->SetSprite(config.backgroundSprite);
    // Takes back the tint, and the next lines the effect and the lock, that SetLockedView or
    // SetUndiscoveredView may have left from the card shown before.
    settings.cardImage->SetColor({});
    settings.lockedEffect->SetEnabled(false);
    settings.shineEffect->SetEnabled(config.rarity != CardRarity::Common);
    settings.lockView->SetActive(false);
    settings.ownedView->SetActive(true);

    settings.nameLabel->SetView(config.cardName, config.rarity);
    settings.rarityLabel->SetText(EnumName(config.rarity));
    settings.descLabel->SetText(config.description);
    settings.levelLabel->SetText(FormatText(settings.levelTextFormat, data.Level));
    // A negative CardsRequired means that there is no target to show: 7 owned copies read "7",
    // while 3 owned of 10 required read "3/10".
    settings.cardQuantityLabel->SetText(data.CardsRequired < 0 ? std::to_string(data.Owned)
                                                               : fmt::format("{}/{}", data.Owned, data.CardsRequired));

    ShowEquipped(data.IsEquipped);
    ShowNextUpgrade(data, *settings.progressView, *settings.upgradeButton);

    // Hides the rows of all families, since the previous card may have been of another one. This
    // is why the overloads call ShowStat after SetDefaultView and not before.
    for (const Ref<CardStatView>& row :
         {settings.durationStatView, settings.rangeStatView, settings.enemyRateStatView,
          settings.eliteEnemyRateStatView, settings.blobStatView, settings.defenseStatView})
        row->Object().SetActive(false);
}

void CardDetailsView::SetLockedView(const CardConfig& config, int unlockStage) {
    SetUnownedView(config, FormatText(settings.lockTextFormat, unlockStage));
    // These follow SetUnownedView and override what SetDefaultView chose, including the shine of a
    // card better than common.
    settings.cardImage->SetColor(settings.lockedImageColor);
    settings.lockedEffect->SetEnabled(true);
    settings.shineEffect->SetEnabled(false);
}

void CardDetailsView::SetUndiscoveredView(const CardConfig& config) {
    SetUnownedView(config, settings.findText);
}

void CardDetailsView::SetUnownedView(const CardConfig& config, std::string_view lockText) {
    settings.ownedView->SetActive(false);
    settings.lockView->SetActive(true);
    // The list is indexed by the rarity's numeric value and needs an entry for it; at() throws
    // when the list is too short.
    settings.cardPackImage->SetSprite(settings.cardPackSprites.at(size_t(config.rarity)));
    settings.levelLabel->SetText(" ");
    settings.lockLabel->SetText(lockText);
}

void CardDetailsView::MakeUpgradeFree() {
    // A free upgrade does not ask for copies, so the bar must not stand in its way.
    settings.progressView->Object().SetActive(false);
    settings.upgradeButton->Object().SetActive(true);
    settings.upgradeButton->SetFreeView();
}

void CardDetailsView::ShowEquipped(bool isEquipped) const {
    settings.equippedView->SetActive(isEquipped);
    settings.equipButton->Object().SetActive(!isEquipped);
}

void CardDetailsView::Show() {
    // A drawer reopened during the fade would otherwise be switched off when the earlier Hide
    // reaches its SetActive(false).
    _hiding.Cancel();
    Object().SetActive(true);
    Tween::Alpha(settings.backdrop->GetImage(), BackdropAlpha, BackdropFadeSeconds);
    swipeDrawer->Show();
}

void CardDetailsView::HideByClick() {
    swipeDrawer->Hide();
}

Task CardDetailsView::Hide() {
    // The object stays active until the fade has ended, so the backdrop does not vanish at once.
    co_await Tween::Alpha(settings.backdrop->GetImage(), 0, BackdropFadeSeconds);
    Object().SetActive(false);
}

} // namespace Velkor
