#include "Engine/UI/UI.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/Vip/VipMembership.h"
#include "Game/Store/VipClub/VipOfferPagePresenter.h"

namespace Velkor {

class VipDoubleTubeCardView : public Component {
public:
    Ref<Button> selfButton, vipClubButton;
    FIELDS(selfButton, vipClubButton)
};

/// Advertises the members' tube among the others, to everybody else.
class VipDoubleTubeCardPresenter : public Service {
    void Initialize() override {
        for (const Ref<Button>& button : {_view->selfButton, _view->vipClubButton})
            button->OnClick.Subscribe(*this, [this] { _offerPage.Present(); });
        _signalBus.Subscribe<ProductPurchasedSignal>(*this, &VipDoubleTubeCardPresenter::UpdateView);
        UpdateView();
    }

    void UpdateView() { _view->Object().SetActive(!_vipMembership.IsActive()); }

    Ref<VipDoubleTubeCardView> _view = Inject();
    VipOfferPagePresenter& _offerPage = Inject();
    IMembership& _vipMembership = Inject();
    SignalBus& _signalBus = Inject();
};

class VipDoubleTubeCardInstaller : public Installer {
public:
    Ref<VipDoubleTubeCardView> view;
    FIELDS(view)

    void InstallBindings(Container& container) override { container.Bind<VipDoubleTubeCardPresenter>().With(view); }
};

REGISTER_COMPONENT(VipDoubleTubeCardView)
REGISTER_COMPONENT(VipDoubleTubeCardInstaller)

} // namespace Velkor
