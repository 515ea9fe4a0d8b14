#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Data/LargeNumberCodec.h"

namespace Velkor {

struct ProductCardData {
    std::string Id;
    int Quantity = 0;

    void Describe(auto& fields) { fields.AddAll("id, qty", Id, Quantity); }
};

/// What a product contains.
struct ProductData {
    int Golds = 0;
    int SkipAds = 0;
    /// Hours of the bonus; negative for ever.
    float GateX2 = 0;
    int Bricks = 0;
    /// Hours of the bonus; negative for ever.
    float DoubleEarnings = 0;
    /// Like `Vip` and `SeasonPass`, it is only shown: it grants nothing by itself.
    bool RemoveAds = false;
    bool Vip = false;
    std::optional<std::vector<ProductCardData>> Cards;
    bool IsSinglePurchase = false;
    /// Set at run time; never read or written.
    LargeNumber Blobs;
    int CommonPacks = 0;
    int EpicPacks = 0;
    int LegendaryPacks = 0;
    int SeasonBoost = 0;
    bool SeasonPass = false;

    void Describe(auto& fields) {
        fields.Add("gold", Golds);
        fields.Add("skipads", SkipAds);
        fields.Add("gatex2", GateX2);
        fields.Add("bricks", Bricks);
        fields.Add("double_earnings", DoubleEarnings);
        fields.Add("remove_ads", RemoveAds);
        fields.Add("vip", Vip);
        fields.Add("cards", Cards);
        fields.Add("is_single_purchase", IsSinglePurchase);
        fields.Add("common_packs", CommonPacks);
        fields.Add("epic_packs", EpicPacks);
        fields.Add("legendary_packs", LegendaryPacks);
        fields.Add("season_boost", SeasonBoost);
        fields.Add("season_pass", SeasonPass);
    }
};

} // namespace Velkor
