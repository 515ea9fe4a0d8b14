/*
 * Walks the player through equipping a tube card and upgrading it once for free. The steps form
 * one coroutine that points at an element, waits for the tap and pauses before the next. Scrolling
 * and swiping are off meanwhile, and `LetGo` restores them whether the steps finish or are cut
 * short. The completion flag is set right after the upgrade tap, before the wait for the upgrade
 * popup.
 */
#include "Engine/Render/Screen.h"
#include "Engine/Scene/InstallerOf.h"
#include "Game/Core/CardSystem/CardIdentifier.h"
#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Home/Cards/CardsPresenter.h"
#include "Game/Home/Controls/SwipeDrawer.h"
#include "Game/Home/Tabs/TabsController.h"
#include "Game/Home/Tutorials/HomeTutorial.h"

namespace Velkor {

/// After the first pack: equip the fast tube, and upgrade it for free.
class CardUpgradeTutorial : public HomeTutorial {
public:
    struct Settings {
        Ref<ScrollView> cardScroll;
        Ref<TabButton> deckTabButton;
        Ref<SceneObject> cardStatsTransform;
        FIELDS(cardScroll, deckTabButton, cardStatsTransform)
    };

    HomeLaunchTriggerAttribute LaunchAttribute() const override { return {HomeLaunchPriority::CardUpgradeTutorial}; }

private:
    /// What the first pack holds.
    static constexpr int FastTubesNeeded = 8;

    // The deck must still look untouched: the basic tube equipped and no card above level 1. The
    // `contains` test stands before `GetCardData`, so the card is looked up only once it is known
    // to be in the deck. Owning 7 copies is too few, 8 is enough.
    bool IsDue() const override {
        const DeckData& deck = _deckDataProcessor.Data();
        return !_tutorialDataProcessor.Data().cardUpgradeTutorialComplete &&
               deck.equippedTube == CardIdentifier::BasicTube && deck.Cards.contains(CardIdentifier::FastTube) &&
               _deckDataProcessor.GetCardData(CardIdentifier::FastTube).owned >= FastTubesNeeded &&
               std::ranges::none_of(deck.Cards, [](const auto& card) { return card.second.level > 1; });
    }

    Task Teach() override {
        CardDetailsView& drawer = _tubeCards.DetailsView();
        // Keeps the list and the drawer still, so that the items pointed at do not move away from
        // the cursor.
        _settings.cardScroll->SetEnabled(false);
        drawer.swipeDrawer->Interactable = false;

        if (!_tabsController.CompareTab(TabPage::Equipment))
            FocusOnTab(*_settings.deckTabButton);
        // Waits for the tab's value, not for a click on the button. Any change wakes the wait, so
        // a detour to the store goes round the loop again, and a player already on the page passes
        // straight through.
        while (!_tabsController.CompareTab(TabPage::Equipment))
            co_await _tabsController.CurrentTab.Changed().Next();
        co_await Pause();

        co_await SelectFastTube();
        co_await Pause();

        _overlay.FocusOnItem(drawer.EquipButton());
        co_await drawer.EquipButton().OnClick.Next();
        co_await Pause();

        co_await ExplainStats();

        // Has to come before the button is offered, so that the tap awaited below gets the free
        // upgrade.
        _tubeCards.MakeNextUpgradeFree();
        _overlay.FocusOnItem(drawer.UpgradeButton(), {-20, -10});
        Say("Tap to upgrade the card!", -600);
        _overlay.Explain(drawer.swipeDrawer);
        co_await drawer.UpgradeButton().WaitForClickAsync();

        // The base class calls this only when the steps were cut short, so the normal path has to
        // do it itself.
        LetGo();
        _overlay.CancelFocus();
        _tutorialDataProcessor.CompleteCardUpgradeTutorial();
        _tutorialDataProcessor.Process();
        // The home screen's launch counts as complete once this coroutine ends, so this wait holds
        // back the next start-up popup until the player continues.
        co_await _upgradePresenter.OnContinue.Next();
    }

    // May run twice, when the steps are cut short after their own call; setting both to true again
    // changes nothing.
    void LetGo() override {
        _settings.cardScroll->SetEnabled(true);
        _tubeCards.DetailsView().swipeDrawer->Interactable = true;
    }

    /// A purchase that arrives meanwhile replaces the tiles, so it looks for the tile again until one is tapped.
    Task SelectFastTube() {
        bool isSelected = false;
        while (!isSelected) {
            // Empty while the list has no such tile; the loop then tries again every 0.1 seconds.
            const Ref<CardView> tile = _tubeCards.TryGetCardView(CardIdentifier::FastTube);
            if (!tile) {
                co_await Delay(0.1f);
                continue;
            }

            _overlay.FocusOnItem(tile);
            // Puts the text 150 above the tile's top edge, measured from the middle of the screen.
            // With a screen 1920 high and a top edge at 1200, the height is 1200 - 960 + 150 =
            // 390.
            const float top = tile->GetComponent<RectTransform>()->ScreenRect().max.y;
            Say("Select the tube card!", top - Screen::Size().y / 2 + 150);
            // The list gives it back at its next refresh, which equipping brings.
            tile->UpgradeButton().SetClickable(false);

            // Lasts for one pass of the loop, so the subscription to a replaced tile ends before
            // the next tile gets its own.
            Scope whileFocused(*this);
            tile->OnClick.Subscribe(whileFocused, [&isSelected] { isSelected = true; });
            // Resumes on the tap or when the tile is gone. In the second case `isSelected` is
            // still false and the loop looks for the new tile.
            co_await Until(*this, [&] { return isSelected || !tile; });
        }
    }

    Task ExplainStats() {
        // Nothing is to be tapped here but the action button. Both switches are put back after its
        // click, so the upgrade step can take touches again.
        _overlay.ToggleTouch(false);
        _overlay.HighlightItem(_settings.cardStatsTransform);
        Say("Increase the enemy rate by upgrading your tube card!", -250);
        _overlay.Explain(_tubeCards.DetailsView().swipeDrawer);
        _overlay.ToggleActionButton(true);
        co_await _overlay.OnActionButtonClickAsync();
        _overlay.ToggleActionButton(false);
        _overlay.ToggleTouch(true);
    }

    const Settings& _settings = Inject();
    TutorialDataProcessor& _tutorialDataProcessor = Inject();
    DeckDataProcessor& _deckDataProcessor = Inject();
    TubeCardsPresenter& _tubeCards = Inject();
    TabsController& _tabsController = Inject();
    CardUpgradePresenter<TubeConfig>& _upgradePresenter = Inject();
};

using CardUpgradeTutorialInstaller = InstallerOf<CardUpgradeTutorial, IHomeLaunchTrigger>;
REGISTER_COMPONENT(CardUpgradeTutorialInstaller)

} // namespace Velkor
