/*
 * Turns a press of the claim button into the opener's callback, then closes the popup.
 */
#include "Game/Store/RemoveAds/SkipAdsPromoPopupView.h"

namespace Velkor {

REGISTER_COMPONENT(SkipAdsPromoPopupView)

void SkipAdsPromoPopupView::HandleCreated() {
    claimButton->OnClickEvent.Subscribe(*this, &SkipAdsPromoPopupView::Claim);
}

void SkipAdsPromoPopupView::Claim() {
    OnClaim();
    Hide();
}

} // namespace Velkor
