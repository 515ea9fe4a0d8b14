/*
 * Binds a scene's popup presenter with the object that its popups are created under, and keeps the
 * popup factory for that presenter alone.
 */
#include "Game/Toolkit/Popups/ScenePopupPresenter.h"

namespace Velkor {

class ScenePopupInstaller : public Installer {
public:
    Ref<SceneObject> popupParent;
    FIELDS(popupParent)

    void InstallBindings(Container& container) override {
        container.Bind<ScenePopupPresenter>().As<IPopupPresenter>().With(popupParent).Eager();
        container.Bind<PopupView::Factory>().OnlyInto<ScenePopupPresenter>();
    }
};

REGISTER_COMPONENT(ScenePopupInstaller)

} // namespace Velkor
