/*
 * Turns currency values into counter text, and decides for two of the counters whether they are
 * visible. Each handler runs once at start and again when its currency reports a change.
 */
#include "Game/Widgets/Currencies/CurrencyViews.h"

#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/Extensions/NumberExtensions.h"

namespace Velkor {

using LargeNumberExtensions::ToFormattedNumberString;

void BlobsView::OnCurrencyUpdate(LargeNumber value) {
    UpdateText(ToFormattedNumberString(value));
}

// What is stored decides, not what is shown, so that a counter is there for the first coins to fly to.

void GoldsView::OnCurrencyUpdate(LargeNumber value) {
    // A value of 0 with a MinusAmount of 50 gives 50, so the counter shows even on level 1.
    const bool isShown =
        alwaysShow || value + _gold->MinusAmount() > 0 || _levelDataProcessor->Data().currentLevel != 1;
    Object().SetLocalScale(isShown ? 1.0f : 0.0f);
    // A value below 0 reads as 0.
    UpdateText(ToFormattedNumberString(LargeNumber::Max(0, value)));
}

void BricksCurrencyView::OnCurrencyUpdate(int value) {
    UpdateText(IntegerExtensions::ToFormattedNumberString2(value));
}

void SkipAdsView::OnCurrencyUpdate(int value) {
    // With a value of 0 and a MinusAmount of 1 the sum is 1, so the group stays visible and reads
    // 0. A hidden counter keeps its old text until it is shown again.
    if (!alwaysShow && value + _tickets->MinusAmount() <= 0)
        return CanvasGroupExtensions::Hide(canvasGroup);
    CanvasGroupExtensions::Show(canvasGroup);
    UpdateText(FormatGrouped(value));
}

REGISTER_COMPONENT(BlobsView)
REGISTER_COMPONENT(GoldsView)
REGISTER_COMPONENT(SkipAdsView)
REGISTER_COMPONENT(BricksCurrencyView)

} // namespace Velkor
