#include "Game/Home/HomeLaunchCoordinator.h"
#include "Game/Home/LevelStarter.h"
#include "Game/Home/Season/SeasonPresenters.h"
#include "Game/Home/Tabs/TabsController.h"
#include "Game/Services/Audio/StageBackgroundMusicPlayer.h"
#include "Game/Widgets/Pages/PageService.h"

namespace Velkor {

/// What the whole home scene shares. Each page has an installer of its own beside its views.
class HomeInstaller : public Installer {
public:
    Ref<SceneObject> extraPagesRoot;
    PagesController::Settings pagesSettings;
    FIELDS(extraPagesRoot, pagesSettings)

    void InstallBindings(Container& container) override {
        container.Bind<PageService>().As<IPagePresenter>().With(extraPagesRoot).Eager();
        container.Bind<LevelStarter>();
        container.Bind<PagesController>().With(pagesSettings);
        container.Bind<HomeLaunchCoordinator>().Order(AfterEveryPage);
        container.Bind<StageBackgroundMusicPlayer>();
        container.Bind<SeasonIntroductionPresenter>().As<IHomeLaunchTrigger>();
        container.Bind<SeasonEndedPresenter>().As<IHomeLaunchTrigger>();
    }

private:
    /// A trigger may switch tabs and point at controls, so those must be ready.
    static constexpr int AfterEveryPage = 1000;
};

REGISTER_COMPONENT(HomeInstaller)

} // namespace Velkor
