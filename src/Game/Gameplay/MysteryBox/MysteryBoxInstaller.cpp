/*
 * Binds the services of the mystery box and shows what a broken box held. The spawner announces a
 * box, the box's break puts the active reward's content in its place, and the claim signal takes
 * that content away. The reward kinds are bound under one interface, each with its own config
 * asset.
 */
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxListener.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxRewards.h"
#include "Game/Gameplay/MysteryBox/MysteryRewardHandler.h"
#include "Game/Gameplay/MysteryBox/MysteryRewardPage.h"

namespace Velkor {

/// Leaves the reward standing where its box broke, until it is claimed.
class MysteryBoxContentSpawner final : public Service {
    void Initialize() override {
        _spawner.OnBoxSpawned.Subscribe(*this, [this](Ref<MysteryBoxView> box) {
            // Each box is a new object with its own event, so the break is subscribed to afresh
            // for each one announced. The handler holds the box, whose position it needs at the
            // break.
            box->OnBreak.Subscribe(*this, [this, box] { SpawnContent(box->Object().Position()); });
        });
        _signalBus.Subscribe<MysteryRewardClaimedSignal>(*this, [this] {
            // Lets a claim pass when no content has been spawned.
            if (_contentViewInstance)
                _contentViewInstance->Destroy();
        });
    }

    void SpawnContent(Vec3 position) {
        // The active reward is used without a check, so it must be chosen before the box breaks.
        const Template& content = _rewardHandler.ActiveReward()->RewardConfig().boxContentTemplate;
        _contentViewInstance = Instantiate(content, {.position = position});
        // Grows from nothing, a little past full size, and settles at 1.
        Tween::Scale(_contentViewInstance, 1.0f, 0.33f, Ease::OutBack).From(0.0f);
    }

    MysteryBoxSpawner& _spawner = Inject();
    MysteryRewardHandler& _rewardHandler = Inject();
    SignalBus& _signalBus = Inject();
    Ref<SceneObject> _contentViewInstance;
};

class MysteryBoxInstaller final : public Installer {
public:
    Template mysteryBoxTemplate;
    Ref<MysteryRewardPageView> rewardPageView;
    Asset<MysteryBoxRewardConfig> blobRewardConfig, goldRewardConfig, commonPackRewardConfig;
    FIELDS(mysteryBoxTemplate, rewardPageView, blobRewardConfig, goldRewardConfig, commonPackRewardConfig)

private:
    void InstallBindings(Container& container) override {
        container.Bind<MysteryBoxContentSpawner>();
        container.Bind<MysteryRewardPagePresenter>().With(rewardPageView);
        container.Bind<MysteryBoxListener>();
        container.Bind<MysteryBoxSpawner>().As<ISavedSession>().With(mysteryBoxTemplate);
        // The config assets are dereferenced here, so they must be assigned on the component
        // before the bindings are installed.
        container.Bind<MysteryBoxBlobReward>().As<IMysteryBoxReward>().With(*blobRewardConfig);
        container.Bind<MysteryBoxGoldReward>().As<IMysteryBoxReward>().With(*goldRewardConfig);
        // The rarity decides both the reward's type and which pack counter is paid, so another
        // rarity needs only another binding with its own config.
        container.Bind<MysteryBoxPackReward>().As<IMysteryBoxReward>().With(*commonPackRewardConfig,
                                                                            CardRarity::Common);
        container.Bind<MysteryRewardHandler>();
        container.DeclareSignals<MysteryRewardGeneratedSignal>();
    }
};

REGISTER_COMPONENT(MysteryBoxInstaller)

} // namespace Velkor
