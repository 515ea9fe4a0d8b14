#pragma once

#include "Engine/UI/UI.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Popups/PopupView.h"

namespace Velkor {

/// A present of skip-ads tickets, at "Popups/SkipAdsPromoPopup". It is the opener that pays them.
class SkipAdsPromoPopupView : public PopupView {
public:
    Ref<CommonButton> claimButton;
    Ref<Label> skipAdsAmountLabel;
    FIELDS_WITH_BASE(PopupView, claimButton, skipAdsAmountLabel)

    Callback<> OnClaim;

    void SetSkipAdsAmount(int amount) { skipAdsAmountLabel->SetText(std::to_string(amount)); }

private:
    void HandleCreated() override;
    void Claim();
};

} // namespace Velkor
