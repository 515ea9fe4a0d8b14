#include "Engine/UI/EventSystem.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Services/Purchasing/IPurchaser.h"
#include "Game/Store/Purchasing/PurchaseSuccess.h"

namespace Velkor {

/// Keeps fingers off the game while the store works.
class PurchaseProcessingPresenter : public Service {
    void Initialize() override {
        _purchaseEvents.OnPurchaseStarted.Subscribe(*this, [this] {
            _overlay->Object().SetAsLastSibling();
            CanvasGroupExtensions::ShowAnimated(_overlay, 0.33f);
        });
        _purchaseEvents.OnPurchaseResulted.Subscribe(*this, [this] { CanvasGroupExtensions::Hide(_overlay); });
    }

    IPurchaseEventHandler& _purchaseEvents = Inject();
    Ref<CanvasGroup> _overlay = Inject();
};

/// The overlay covers every scene, so the project holds it; a scene that sells holds the success screen, with the
/// event system that its flights switch off while the packs open.
class PurchasingViewsInstaller : public Installer {
public:
    OptionalRef<Home::PurchaseSuccessView> purchaseSuccessView;
    OptionalRef<CanvasGroup> processingOverlay;
    OptionalRef<EventSystem> eventSystem;
    FIELDS(purchaseSuccessView, processingOverlay, eventSystem)

    void InstallBindings(Container& container) override {
        if (purchaseSuccessView)
            container.Bind<PurchaseSuccessPresenter>().With(Ref<Home::PurchaseSuccessView>(purchaseSuccessView),
                                                            Ref<EventSystem>(eventSystem));
        if (processingOverlay)
            container.Bind<PurchaseProcessingPresenter>().With(Ref<CanvasGroup>(processingOverlay));
    }
};

REGISTER_COMPONENT(PurchasingViewsInstaller)

} // namespace Velkor
