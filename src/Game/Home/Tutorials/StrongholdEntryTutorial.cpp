#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Core/Stronghold/StrongholdAccessHandler.h"
#include "Game/Home/Tutorials/HomeTutorial.h"
#include "Game/Toolkit/Registry/IUiElementRegistry.h"
#include "Game/Toolkit/Registry/UiElementIds.h"

namespace Velkor {

/// Points at the stronghold's tab once it opens. The tap enters the stronghold, whose own tutorial sets the flag, so
/// this comes back at every home visit until then.
class StrongholdEntryTutorial : public HomeTutorial {
public:
    HomeLaunchTriggerAttribute LaunchAttribute() const override {
        return {HomeLaunchPriority::StrongholdEntryTutorial};
    }

private:
    bool IsDue() const override {
        return !_tutorialDataProcessor.Data().strongholdTownHallTutorialComplete && _access.CanAccess().Value();
    }

    Task Teach() override {
        CommonButton& tab = _registry.Get<CommonButton>(UiElementIds::Home::StrongholdTab);
        _overlay.FocusOnItem(tab, {0, tab.Object().Require<RectTransform>().Size().y * 0.6f});
        _overlay.SetInfoLabel("Stronghold has been unlocked!\nTap to open");
        co_await tab.WaitForClickAsync();
        _overlay.CancelFocus();
    }

    /// The tab's own click leaves for the stronghold; the triggers after this one wait for the next home visit.
    bool LeavesHome() const override { return true; }

    TutorialDataProcessor& _tutorialDataProcessor = Inject();
    IUiElementRegistry& _registry = Inject();
    StrongholdAccessHandler& _access = Inject();
};

class StrongholdEntryTutorialInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.Bind<StrongholdEntryTutorial>().As<IHomeLaunchTrigger>();
    }
};

REGISTER_COMPONENT(StrongholdEntryTutorialInstaller)

} // namespace Velkor
