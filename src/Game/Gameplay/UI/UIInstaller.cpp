/*
 * Fills the container with what the heads-up display runs on. The scene references and settings
 * come from the component's own fields and are handed on with each binding, so the presenters need
 * not look anything up in the scene. The canvas and the event system go in as ready instances. The
 * blobs reward button is the one optional part, and its presenter is bound only when the view is
 * set.
 */
#include "Engine/UI/UI.h"
#include "Game/Gameplay/RewardPayer.h"
#include "Game/Gameplay/UI/BackHomeButtonPresenter.h"
#include "Game/Gameplay/UI/BlobsReward/BlobsRewardButtonPresenter.h"
#include "Game/Gameplay/UI/BlobsReward/BlobsRewardButtonView.h"
#include "Game/Gameplay/UI/EnemyRate/EnemyRatePresenter.h"
#include "Game/Gameplay/UI/StageComplete/StageCompletePresenter.h"
#include "Game/Gameplay/UI/StageComplete/StageCompleteView.h"
#include "Game/Toolkit/VFX/CurrencyParticles.h"

namespace Velkor {
namespace Gameplay {

/// The presenters of the heads-up display.
class UIInstaller final : public Installer {
public:
    struct Settings {
        Ref<CommonButton> homeButton, storeButton;
        Ref<Canvas> gameCanvas;
        Ref<ParticleAttraction> blobsParticleAttraction, goldParticleAttraction, skipAdsParticleAttraction;
        // May stay empty; the display then goes without this button and its presenter.
        OptionalRef<BlobsRewardButtonView> blobsRewardButtonView;
        FIELDS(homeButton, storeButton, gameCanvas, blobsParticleAttraction, goldParticleAttraction,
               skipAdsParticleAttraction, blobsRewardButtonView)
    };

    Settings settings;
    StageCompletePresenter::Settings stageCompleteSettings;
    EnemyRatePresenter::Settings enemyRateSettings;
    Ref<EventSystem> eventSystem;
    FIELDS(settings, stageCompleteSettings, enemyRateSettings, eventSystem)

private:
    void InstallBindings(Container& container) override {
        // The id tells this canvas from another one that may be bound under the same type.
        container.BindInstance(settings.gameCanvas).WithId("GameCanvas");
        // The three attractions share one type, so each is bound under a currency type of its own.
        // A field paired with the wrong currency here would still compile.
        container.Bind<BlobCurrencyParticle>().With(settings.blobsParticleAttraction);
        container.Bind<GoldCurrencyParticle>().With(settings.goldParticleAttraction);
        container.Bind<SkipAdsCurrencyParticle>().With(settings.skipAdsParticleAttraction);
        container.Bind<RewardPayer>();
        container.Bind<StageCompletePresenter>().With(stageCompleteSettings);
        container.Bind<BackHomeButtonPresenter>().With(settings.homeButton);
        container.Bind<BackStoreButtonPresenter>().With(settings.storeButton);
        container.BindInstance(eventSystem);
        container.Bind<EnemyRatePresenter>().With(enemyRateSettings);
        if (settings.blobsRewardButtonView)
            container.Bind<BlobsRewardButtonPresenter>().With(settings.blobsRewardButtonView);
    }
};

} // namespace Gameplay

REGISTER_COMPONENT(Gameplay::UIInstaller)

} // namespace Velkor
