#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Services/Purchasing/IPurchaser.h"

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

class PurchasingViewsInstaller : public Installer {
public:
    Ref<CanvasGroup> processingOverlay;
    FIELDS(processingOverlay)

    void InstallBindings(Container& container) override {
        container.Bind<PurchaseProcessingPresenter>().With(processingOverlay);
    }
};

REGISTER_COMPONENT(PurchasingViewsInstaller)

} // namespace Velkor
