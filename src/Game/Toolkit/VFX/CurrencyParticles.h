/*
 * Pairs currencies with the counter that their icons move and the sound of an arrival; the flight
 * itself is inherited.
 */
#pragma once

#include "Game/Core/Currencies/Currencies.h"
#include "Game/Toolkit/VFX/CurrencyParticle.h"

namespace Velkor {

class BlobCurrencyParticle : public CurrencyParticle<LargeNumber, BlobCurrencyController> {
    std::string_view SfxName() const override { return GameAudio::UI::PopLight; }
};

class GoldCurrencyParticle : public CurrencyParticle<LargeNumber, GoldCurrencyController> {
    std::string_view SfxName() const override { return GameAudio::UI::Gold; }
};

// Counts in whole numbers: 50 bricks fly as 40 icons, and after the first lands the 48.75 still in
// the air becomes 49.
class BricksCurrencyParticle : public CurrencyParticle<int, BricksCurrency> {
    std::string_view SfxName() const override { return GameAudio::UI::Gold; }
};

class SkipAdsCurrencyParticle : public CurrencyParticle<int, SkipAdsCurrencyController> {
    std::string_view SfxName() const override { return GameAudio::UI::SkipAds; }
};

} // namespace Velkor
