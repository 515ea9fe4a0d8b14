/*
 * Binds the connection service with its settings and popup, and keeps the popup's spinner turning
 * while it waits for the network.
 */
#include "Game/Services/Connection/ConnectionManager.h"
#include "Game/Toolkit/Popups/PopupView.h"

namespace Velkor {

class NoConnectionPopupView : public PopupView {
public:
    Ref<SceneObject> spinnerIcon;
    FIELDS_WITH_BASE(PopupView, spinnerIcon)

private:
    void HandleCreated() override {
        // Unscaled, because `ConnectionManager` sets the time scale to 0 while this popup is up.
        // One full turn takes 3 seconds.
        Tween::LocalEulerAngles(spinnerIcon, {0, 0, -360}, 3, Ease::Linear).Cycles(Tween::Endless).Unscaled();
    }
};

class ConnectionInstaller : public Installer {
public:
    ConnectionSettings settings;
    Ref<PopupView> noConnectionPopupView;
    FIELDS(settings, noConnectionPopupView)

    void InstallBindings(Container& container) override {
        container.BindInstance(settings);
        container.Bind<ConnectionManager>().As<IConnectionHandler>().With(noConnectionPopupView);
    }
};

REGISTER_COMPONENT(NoConnectionPopupView)
REGISTER_COMPONENT(ConnectionInstaller)

} // namespace Velkor
