#include "Game/Store/RemoveAds/SkipAdsPromoPopupView.h"

namespace Velkor {

REGISTER_COMPONENT(SkipAdsPromoPopupView)

void SkipAdsPromoPopupView::HandleCreated() {
    claimButton->OnClickEvent.Subscribe(*this, &SkipAdsPromoPopupView::Claim);
}

void SkipAdsPromoPopupView::Claim() {
    // The button can still be reached while the popup leaves.
    if (IsDismissing())
        return;
    OnClaim();
    Hide();
}

} // namespace Velkor
