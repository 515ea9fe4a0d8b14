#pragma once

#include "Engine/UI/UI.h"

namespace Velkor {

/// One line of what a product holds: an icon beside an amount. Success screens, popups and offers all list contents
/// with these, so a line looks the same wherever it is.
class ProductItemView : public Component {
public:
    Ref<Label> qtyLabel;
    FIELDS(qtyLabel)

    virtual void SetText(const std::string& text) { qtyLabel->SetText(text); }
    void Toggle(bool visible) { Object().SetActive(visible); }
};

/// A line for a bonus that lasts some hours, or for ever.
class TimedProductItemView : public ProductItemView {
public:
    /// The label's infinity glyph, larger than its text.
    std::string BonusInfiniteFormat;
    FIELDS_WITH_BASE(ProductItemView, BonusInfiniteFormat)

    /// Negative hours are for ever; none shows nothing.
    void SetDuration(float hours) { SetText(GetDurationText(hours)); }
    std::string GetDurationText(float hours) const { return DurationText(hours, BonusInfiniteFormat); }
    /// "30m" under an hour, else "1h": whole units, the fraction dropped.
    static std::string DurationText(float hours, std::string_view infiniteText);
};

} // namespace Velkor
