/*
 * Announces a newly findable card when the home screen opens after a stage. TryLaunch looks for a
 * card of the next stage and returns false when there is nothing to show; otherwise it starts
 * Present and returns true. Present fills the view, waits for the continue button and the view's
 * hiding, and then raises OnHomeLaunchComplete.
 */
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/Home/IHomeLaunchTrigger.h"
#include "Game/Core/Home/StageCompleteSceneParams.h"
#include "Game/Toolkit/Views/HomeScreenView.h"
#include "Game/Widgets/Cards/CardRewardView.h"

namespace Velkor {

class CardUnlockView : public HomeScreenView {
public:
    Ref<Label> cardNameLabel;
    Ref<Image> cardFrameImage, cardBackgroundImage;
    Ref<Button> continueButton;
    /// The card comes out of a white flash.
    Ref<UIEffect> cardViewEffect;
    /// Where the card is found: in the packs, or for a club's card in the club.
    Ref<SceneObject> packHint, clubHint;
    float flashSeconds = 1;
    FIELDS_WITH_BASE(HomeScreenView, cardNameLabel, cardFrameImage, cardBackgroundImage, continueButton, cardViewEffect,
                     packHint, clubHint, flashSeconds)

    const Event<>& OnContinueClick() const { return continueButton->OnClick; }

    void PrepareAndShow(const CardConfig& config, const Sprite& frameSprite) {
        cardNameLabel->SetText(config.cardName);
        cardFrameImage->SetSprite(frameSprite);
        cardBackgroundImage->SetSprite(config.backgroundSprite);
        // The two hints exclude each other: isVipItem picks the club hint, and any other card gets
        // the pack hint.
        packHint->SetActive(!config.isVipItem);
        clubHint->SetActive(config.isVipItem);
        Object().SetActive(true);
        Show();
        // Starts at full brightness and eases to the normal picture over flashSeconds, without
        // holding up the caller.
        Tween::Brightness(cardViewEffect, 0, flashSeconds, Ease::InQuad).From(1.0f);
    }
};

/// Straight after a stage, shows the first card that the new stage lets the player find.
class CardUnlockPresenter : public Service, public IHomeLaunchTrigger {
public:
    HomeLaunchTriggerAttribute LaunchAttribute() const override { return {HomeLaunchPriority::CardUnlock}; }

    bool TryLaunch() override {
        // The scene parameters may be null, and then there is no completed stage to go by.
        if (!_sceneParams)
            return false;

        const std::vector<const CardConfig*> cards = _registry.GetAllCardsConfig();
        // After level 4 this looks for unlockStage 5. If several cards share that stage, the first
        // in the registry's order is taken and the others are not announced here.
        const auto card = std::ranges::find(cards, _sceneParams->CompletedLevel + 1, &CardConfig::unlockStage);
        if (card == cards.end())
            return false;

        // Not awaited: true means that a presentation has been launched, not that it is over.
        Present(*card);
        return true;
    }

private:
    Task Present(const CardConfig* card) {
        _view->PrepareAndShow(*card, _templates.GetCardRarityFrameSprite(card->rarity));
        co_await _view->OnContinueClick().Next();
        co_await _view->Hide();
        // Comes last, after the view has hidden, so that listeners do not act while the card is
        // still on screen.
        OnHomeLaunchComplete.Raise();
    }

    Ref<CardUnlockView> _view = Inject();
    AllCardConfigRegistry& _registry = Inject();
    const CardViewTemplateSettings& _templates = Inject();
    const StageCompleteSceneParams* _sceneParams = Inject();
};

class CardUnlockInstaller : public Installer {
public:
    Ref<CardUnlockView> cardUnlockView;
    FIELDS(cardUnlockView)

    void InstallBindings(Container& container) override {
        container.Bind<CardUnlockPresenter>().As<IHomeLaunchTrigger>().With(cardUnlockView);
    }
};

REGISTER_COMPONENT(CardUnlockView)
REGISTER_COMPONENT(CardUnlockInstaller)

} // namespace Velkor
