/*
 * Declares four counters, each of which joins the base's subscription to one injected currency.
 * They differ in number type and format, and two of them also hide themselves unless told not to.
 */
#pragma once

#include "Engine/UI/Canvas.h"
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Widgets/Currencies/CurrencyView.h"

namespace Velkor {

class BlobsView final : public CurrencyView<LargeNumber> {
    // The base asks for this at start, so the injected controller has to be there by then.
    ICurrency<LargeNumber>& TargetCurrency() const override { return *_blobs; }
    void OnCurrencyUpdate(LargeNumber value) override;

    Injected<BlobCurrencyController> _blobs{this};
};

/// Stays out of sight on the first stage until there is gold.
class GoldsView final : public CurrencyView<LargeNumber> {
public:
    // Skips the tests of amount and level, so the counter shows even with nothing in it.
    bool alwaysShow = false;
    FIELDS_WITH_BASE(CurrencyView, alwaysShow)

private:
    ICurrency<LargeNumber>& TargetCurrency() const override { return *_gold; }
    void OnCurrencyUpdate(LargeNumber value) override;

    Injected<GoldCurrencyController> _gold{this};
    // Read for the current level: on any level but 1 the counter shows whatever the amount.
    Injected<LevelDataProcessor> _levelDataProcessor{this};
};

/// Stays out of sight while there is no ticket.
class SkipAdsView final : public CurrencyView<int> {
public:
    // Hidden and shown as a whole, where GoldsView scales its object instead.
    Ref<CanvasGroup> canvasGroup;
    bool alwaysShow = false;
    FIELDS_WITH_BASE(CurrencyView, canvasGroup, alwaysShow)

private:
    ICurrency<int>& TargetCurrency() const override { return *_tickets; }
    void OnCurrencyUpdate(int value) override;

    Injected<SkipAdsCurrencyController> _tickets{this};
};

class BricksCurrencyView final : public CurrencyView<int> {
    ICurrency<int>& TargetCurrency() const override { return *_bricks; }
    void OnCurrencyUpdate(int value) override;

    Injected<BricksCurrency> _bricks{this};
};

} // namespace Velkor
