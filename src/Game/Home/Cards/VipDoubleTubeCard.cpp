/*
 * Shows an offer tile to players without an active membership, and opens the VIP offer page when
 * either of its buttons is tapped.
 */
#include "Game/Home/Cards/VipDoubleTubeCard.h"

#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/Vip/VipMembership.h"
#include "Game/Store/VipClub/VipOfferPagePresenter.h"

namespace Velkor {

REGISTER_COMPONENT(VipDoubleTubeCardView)

void VipDoubleTubeCardPresenter::Initialize() {
    for (const Ref<Button>& button : {_view->selfButton, _view->vipClubButton})
        button->OnClick.Subscribe(*this, [this] { _offerPage.Present(); });
    _signalBus.Subscribe<ProductPurchasedSignal>(*this, &VipDoubleTubeCardPresenter::UpdateView);
    // Sets the first state, since the signal comes only with a purchase.
    UpdateView();
}

void VipDoubleTubeCardPresenter::UpdateView() {
    _view->Object().SetActive(!_vipMembership.IsActive());
}

} // namespace Velkor
