#pragma once

#include "Platform/Local/StandInSheet.h"

namespace Velkor {

/// The sheet on which a test purchase is confirmed or cancelled.
class BillingSheetView : public StandInSheet {
public:
    Ref<Image> productIcon;
    Ref<Label> productLabel, priceLabel;
    FIELDS_WITH_BASE(StandInSheet, productIcon, productLabel, priceLabel)

    void SetProduct(const Sprite& icon, const std::string& title, const std::string& price) {
        productIcon->SetSprite(icon);
        productLabel->SetText(title);
        priceLabel->SetText(price);
    }
};

} // namespace Velkor
