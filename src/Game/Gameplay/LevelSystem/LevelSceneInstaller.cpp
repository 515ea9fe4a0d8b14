/*
 * Builds the playable field when the scene's bindings are installed and resolved. The level
 * template is instantiated with a container of its own for the trap handler and the gate, then
 * each of its pipe points receives a tube. The finished LevelView is what the rest of the scene
 * gets, beside the stats, progress and saving services bound here.
 */
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/CardSystem/TubeConfig.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/LevelSystem/DoubleGate.h"
#include "Game/Gameplay/LevelSystem/LevelProgressSaveHandler.h"
#include "Game/Gameplay/LevelSystem/LevelStats.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Gameplay/LevelSystem/Traps/LevelTrapHandler.h"
#include "Game/Gameplay/TubeSystem/TubeView.h"
#include "Game/Gameplay/UI/Progress/LevelProgressController.h"
#include "Game/Meta/CardSystem/CardTemplateLoaders.h"
#include "Game/Meta/LevelSystem/LevelLoader.h"

namespace Velkor {

namespace Gameplay {
namespace {

/// Fills the field's own container. The scene sees nothing of it but the `LevelView`.
struct LevelInstaller {
    static void Install(Container& container) {
        container.Bind<LevelTrapHandler>();
        container.Bind<DoubleGate>();
    }
};

} // namespace

class LevelSystemInstaller : public Installer {
public:
    Template gateX2Template;
    FIELDS(gateX2Template)

private:
    void InstallBindings(Container& container) override {
        // DoubleGate asks for its template by this same id, which tells it apart from other
        // templates.
        container.BindInstance(gateX2Template).WithId(DoubleGate::TemplateId);
        // All four interfaces must lead to one object, since the lock set through one governs the
        // speed level handed out by another.
        container.Bind<LevelStats>().As<ITrapStat, ILockableSpeedStat, ISpeedStat, IEnemyStat>();
        container.Bind<LevelProgressSaveHandler>();
        container.Bind<LevelProgressController>().As<ILevelProgress>();
        // Building the field is itself the binding, so whoever receives the LevelView gets it with
        // its tubes already in place.
        container.BindMethod([this](Container&) -> LevelView& { return InstallLevel(); }).Eager();
        container.DeclareSignals<LevelCreateSignal>();
    }

    LevelView& InstallLevel() {
        // The field comes first, because the tubes are parented to pipe points that exist only
        // inside it.
        auto& level =
            Instantiate<LevelView>(GetLevelTemplate(), {.parent = Object(), .bindings = LevelInstaller::Install});
        const Template tube = GetTubeTemplate();
        // Follows the order of pipeParents, so tubeViews[i] belongs to pipeParents[i]. The same
        // template serves every pipe; a field without pipe points ends up with no tubes.
        for (const Ref<SceneObject>& pipe : level.pipeParents)
            level.tubeViews.emplace_back(Instantiate<TubeView>(tube, {.parent = pipe}));
        return level;
    }

    /// The one held since the loading screen, or the current stage's.
    Template GetLevelTemplate() { return _levelLoader->LoadLevelImmediate(); }

    /// A save may name a card that this version does not know; that plays as the basic tube.
    Template GetTubeTemplate() const {
        const Template equipped = _tubeTemplateLoader->LoadImmediate();
        // The basic tube's config must always exist, as nothing stands behind it.
        return equipped ? equipped : _tubeConfigs->GetCardConfig(TubeIdentifiers::BasicTube).tubeTemplateReference;
    }

    Injected<LevelLoader> _levelLoader{this};
    Injected<TubeTemplateLoader> _tubeTemplateLoader{this};
    Injected<CardConfigRegistry<TubeConfig>> _tubeConfigs{this};
};

} // namespace Gameplay

REGISTER_COMPONENT(Gameplay::LevelSystemInstaller)

} // namespace Velkor
