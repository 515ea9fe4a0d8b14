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

    /// A line that a product leaves out is hidden; one that a layout leaves out is not there to hide.
    static void ShowLine(const OptionalRef<ProductItemView>& line, bool hasSome, const std::string& text);
};

/// A line for a bonus that lasts some hours, or for ever.
class TimedProductItemView : public ProductItemView {
public:
    /// The label's infinity glyph, larger than its text.
    std::string BonusInfiniteFormat = "<size=60><sprite=3>";
    FIELDS_WITH_BASE(ProductItemView, BonusInfiniteFormat)

    /// Negative hours are for ever; none shows nothing.
    void SetDuration(float hours) { SetText(GetDurationText(hours)); }
    std::string GetDurationText(float hours) const { return DurationText(hours, BonusInfiniteFormat); }
    /// "30m" under an hour, else "1h": whole units, the fraction dropped.
    static std::string DurationText(float hours, std::string_view infiniteText);
    /// Hidden when the bonus lasts no time at all.
    static void ShowLine(const OptionalRef<TimedProductItemView>& line, float hours);
};

} // namespace Velkor
