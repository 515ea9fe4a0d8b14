#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Streams.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/UI/Label.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Views/HomeScreenView.h"

namespace Velkor {

class BricksCurrency;
class BuildingView;
class StrongholdBuildings;
class StrongholdDataProcessor;
struct StrongholdSettings;

struct EnemyRaidParameters {
    int BricksLost = 0;
    int BlobsLost = 0;
};

class IEnemyRaids {
public:
    virtual ~IEnemyRaids() = default;

    /// A late subscriber still hears of the raid that was found when the scene opened.
    virtual const Replay<EnemyRaidParameters>& OnRaidOccur() const = 0;
    virtual const Event<>& OnRaidEnded() const = 0;
    virtual void EndRaid() = 0;
};

/// Decides on entering whether enemies came while the player was away, and takes what they stole.
class EnemyRaidsController : public Service, public IEnemyRaids {
public:
    const Replay<EnemyRaidParameters>& OnRaidOccur() const override { return _onRaidOccur; }
    const Event<>& OnRaidEnded() const override { return _onRaidEnded; }
    void EndRaid() override { _onRaidEnded.Raise(); }

    /// The whole rolls that an absence of that many seconds is worth; 0 when the interval is unusable.
    static int64_t CountIntervals(uint64_t elapsed, float intervalHours);
    /// Round half to even, as the losses are.
    static int Loss(float fluctuation, float hours, float ratePerHour, int factor, float protection,
                    float maxFluctuation);

private:
    void Initialize() override { CheckForRaid(); }
    void CheckForRaid();
    bool OccurRaid(uint64_t elapsed, uint64_t now);
    Task TakeLosses(EnemyRaidParameters raid);

    StrongholdDataProcessor& _stronghold = Inject();
    const StrongholdSettings& _settings = Inject();
    BricksCurrency& _bricks = Inject();
    StrongholdBuildings& _buildings = Inject();
    Replay<EnemyRaidParameters> _onRaidOccur;
    Event<> _onRaidEnded;
};

/// The raiders themselves, standing in the town while the result is up.
class EnemyRaid3DView : public Component {
public:
    std::vector<Ref<SceneObject>> allMeshes;
    std::vector<Ref<ParticleSystem>> allParticles;
    float arriveSeconds = 0.4f, shrinkSeconds = 0.4f, shrinkStagger = 0.05f;
    FIELDS(allMeshes, allParticles, arriveSeconds, shrinkSeconds, shrinkStagger)

    void CleanView();

private:
    /// The raiders spring up one after another.
    void HandleCreated() override;
};

/// Sets the town alight while a raid is shown.
class EnemyRaid3DPresenter : public Service {
private:
    void Initialize() override;
    void CreateView();
    /// A building rebuilt during a raid burns too.
    void OnBuildingViewCreated(BuildingView& view);
    void DestroyView();
    void ToggleFire(bool on);

public:
    struct Settings {
        Template raid3DViewTemplate;
        FIELDS(raid3DViewTemplate)
    };

private:
    IEnemyRaids& _raids = Inject();
    const Settings& _settings = Inject();
    StrongholdBuildings& _buildings = Inject();
    Ref<EnemyRaid3DView> _view;
    bool _isRaidViewActive = false;
};

/// What the raiders took.
class EnemyRaidResultView : public HomeScreenView {
public:
    Ref<CommonButton> continueButton;
    Ref<Label> blobsLabel, bricksLabel;
    Ref<Animator> swordAnimator;
    float swordDelay = 2;
    FIELDS_WITH_BASE(HomeScreenView, continueButton, blobsLabel, bricksLabel, swordAnimator, swordDelay)

    void SetView(int blobsLost, int bricksLost);
    Task ShowSwordAnimation();
};

class EnemyRaidPresenter : public Service {
private:
    void Initialize() override;
    void EndRaid();

    Ref<EnemyRaidResultView> _view = Inject();
    IEnemyRaids& _raids = Inject();
};

} // namespace Velkor
