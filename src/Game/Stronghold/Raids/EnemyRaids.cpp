#include "Game/Stronghold/Raids/EnemyRaids.h"

#include "Engine/Engine.h"
#include "Engine/Scene/InstallerOf.h"
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Stronghold/StrongholdSettings.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Stronghold/StrongholdBuildings.h"
#include "Game/Stronghold/TownHall/TownHall.h"

namespace Velkor {

namespace {

/// A raid that would take fewer bricks than this is not worth the enemies' trip.
constexpr int LeastBricksLost = 10;
/// More rolls than this cannot change the outcome of any chance that a designer would set.
constexpr double MostIntervals = 1e6;
constexpr BuildingType AllBuildingTypes[] = {BuildingType::TownHall, BuildingType::CentralBank,
                                             BuildingType::AbilityLab, BuildingType::TradeWagon};

} // namespace

int64_t EnemyRaidsController::CountIntervals(uint64_t elapsed, float intervalHours) {
    const float intervals = static_cast<float>(elapsed) / (intervalHours * 60 * 60);
    // An interval of 0 gives an infinite or undefined quotient, which rolls nothing.
    if (!std::isfinite(intervals) || intervals < 0)
        return 0;
    return static_cast<int64_t>(std::nearbyint(std::min(static_cast<double>(intervals), MostIntervals)));
}

int EnemyRaidsController::Loss(float fluctuation, float hours, float ratePerHour, int factor, float protection,
                               float maxFluctuation) {
    const float loss =
        (1 + fluctuation * maxFluctuation) * (hours * ratePerHour * static_cast<float>(factor)) * protection;
    if (!std::isfinite(loss))
        return 0;
    return static_cast<int>(std::clamp(std::nearbyint(static_cast<double>(loss)), 0.0,
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

void EnemyRaidsController::CheckForRaid() {
    uint64_t& last = _stronghold.Data().lastRaidCheckTime;
    const uint64_t now = TimeUtils::GetCurrentTime();
    if (last == 0) {
        // The first visit never raids.
        last = now;
        _stronghold.Process();
        return;
    }
    // A clock set back would wrap the difference into a raid for centuries.
    if (now < last)
        return;
    const int64_t intervals = CountIntervals(now - last, _settings.raidCheckIntervalHours);
    // Without a raid the last check stays, so a long absence gets more rolls at every entry until one comes.
    for (int64_t roll = 0; roll < intervals; ++roll)
        if (Random::Value() < _settings.raidOccurChance) {
            OccurRaid(now - last, now);
            return;
        }
}

bool EnemyRaidsController::OccurRaid(uint64_t elapsed, uint64_t now) {
    const BuildingFacade* found = _buildings.Find(BuildingType::TownHall);
    if (!found)
        return false;
    const auto& townHall = static_cast<const TownHallBuilding&>(*found);
    const float hours = std::min(_settings.raidDamageMaxHours, static_cast<float>(elapsed / 3600));
    const float blobsFluctuation = Random::Value();
    const float bricksFluctuation = Random::Value();
    const float protection = townHall.TownProperties().ProtectionRate();
    const EnemyRaidParameters raid{
        .BricksLost = Loss(bricksFluctuation, hours, _settings.raidBricksStealRatePerHour, _settings.raidStealMaxBricks,
                           protection, _settings.raidStealMaxFluctuation),
        .BlobsLost = Loss(blobsFluctuation, hours, _settings.raidBlobsStealRatePerHour, _settings.raidStealMaxBlobs,
                          protection, _settings.raidStealMaxFluctuation),
    };
    if (raid.BricksLost < LeastBricksLost)
        return false;
    // Saved with the losses on the next frame, so that no file ever holds this check without what it cost.
    _stronghold.Data().lastRaidCheckTime = now;
    TakeLosses(raid);
    // The screen shows what was computed, also where the player had less to lose.
    _onRaidOccur.Raise(raid);
    return true;
}

Task EnemyRaidsController::TakeLosses(EnemyRaidParameters raid) {
    co_await NextFrame();
    _bricks.Remove(raid.BricksLost);
    if (const BuildingFacade* townHall = _buildings.Find(BuildingType::TownHall))
        static_cast<const TownHallBuilding&>(*townHall).BlobsCollector().RemoveBlobs(raid.BlobsLost);
}

void EnemyRaid3DView::HandleCreated() {
    for (size_t index = 0; index < allMeshes.size(); ++index) {
        SceneObject& mesh = *allMeshes[index];
        const Vec3 scale = mesh.LocalScale();
        mesh.SetLocalScale(0.0f);
        Tween::Scale(mesh, scale, arriveSeconds, Ease::OutBack).Delay(static_cast<float>(index) * shrinkStagger);
    }
}

void EnemyRaid3DView::CleanView() {
    for (size_t index = 0; index < allMeshes.size(); ++index)
        Tween::Scale(allMeshes[index], 0, shrinkSeconds, Ease::OutBack)
            .Delay(static_cast<float>(index) * shrinkStagger);
    for (const Ref<ParticleSystem>& particles : allParticles)
        particles->Stop();
}

void EnemyRaid3DPresenter::Initialize() {
    _raids.OnRaidOccur().Subscribe(*this, [this](const EnemyRaidParameters&) { CreateView(); });
    _raids.OnRaidEnded().Subscribe(*this, &EnemyRaid3DPresenter::DestroyView);
    for (const BuildingType type : AllBuildingTypes)
        if (const BuildingFacade* building = _buildings.Find(type))
            building->ViewHandler().OnViewCreated().Subscribe(*this, &EnemyRaid3DPresenter::OnBuildingViewCreated);
}

void EnemyRaid3DPresenter::OnBuildingViewCreated(BuildingView& view) {
    if (_isRaidViewActive && view.FireOverlay)
        view.FireOverlay->ToggleEffect(true);
}

void EnemyRaid3DPresenter::CreateView() {
    _isRaidViewActive = true;
    _view = Instantiate<EnemyRaid3DView>(_settings.raid3DViewTemplate);
    // The buildings stand before the check runs, so they are set alight here too.
    ToggleFire(true);
}

void EnemyRaid3DPresenter::DestroyView() {
    _isRaidViewActive = false;
    if (_view)
        _view->CleanView();
    ToggleFire(false);
}

void EnemyRaid3DPresenter::ToggleFire(bool on) {
    for (const BuildingType type : AllBuildingTypes)
        if (const BuildingFacade* building = _buildings.Find(type))
            if (BuildingView* view = building->ViewHandler().ViewInstance(); view && view->FireOverlay)
                view->FireOverlay->ToggleEffect(on);
}

void EnemyRaidResultView::SetView(int blobsLost, int bricksLost) {
    blobsLabel->SetText("-" + IntegerExtensions::ToFormattedNumberString2(blobsLost));
    bricksLabel->SetText("-" + IntegerExtensions::ToFormattedNumberString2(bricksLost));
}

Task EnemyRaidResultView::ShowSwordAnimation() {
    co_await Delay(swordDelay);
    swordAnimator->SetEnabled(true);
}

void EnemyRaidPresenter::Initialize() {
    _raids.OnRaidOccur().Subscribe(*this, [this](const EnemyRaidParameters& raid) {
        _view->SetView(raid.BlobsLost, raid.BricksLost);
        _view->Show();
        _view->ShowSwordAnimation();
    });
    _view->continueButton->OnClickEvent.Subscribe(*this, &EnemyRaidPresenter::EndRaid);
}

void EnemyRaidPresenter::EndRaid() {
    _raids.EndRaid();
    _view->Hide();
}

/// The raids of the stronghold scene. The check comes last, once the town hall and both presenters stand.
class EnemyRaidsInstaller : public Installer {
public:
    Template raid3DViewTemplate;
    Ref<EnemyRaidResultView> raidResultView;
    FIELDS(raid3DViewTemplate, raidResultView)

    void InstallBindings(Container& container) override {
        container.Bind<EnemyRaidsController>().As<IEnemyRaids>().Order(100);
        container.Bind<EnemyRaidPresenter>().With(raidResultView);
        container.Bind<EnemyRaid3DPresenter>().With(EnemyRaid3DPresenter::Settings{raid3DViewTemplate});
    }
};

REGISTER_COMPONENT(EnemyRaid3DView)
REGISTER_COMPONENT(EnemyRaidResultView)
REGISTER_COMPONENT(EnemyRaidsInstaller)

} // namespace Velkor
