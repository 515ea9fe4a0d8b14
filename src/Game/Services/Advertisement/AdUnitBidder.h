#pragma once

#include "Platform/AdMediation.h"

namespace Velkor {

struct AdUnitBid {
    std::string AdUnitId;
    bool IsReady = false;
    double Revenue = 0;
    std::string NetworkName;
    std::string RevenuePrecision;
};

/// Keeps several units of one format loaded, and picks the one whose ad promises the most.
class AdUnitBidder : public Owner {
public:
    static constexpr double UnknownRevenue = -1;

    /// Blank and repeated ids are left out.
    AdUnitBidder(std::string format, const std::string& primaryId, const std::vector<std::string>& furtherIds,
                 IFullScreenAds& ads);

    bool Contains(const std::string& id) const { return std::ranges::count(_adUnitIds, id) > 0; }
    bool IsAnyReady() const;
    /// Of equals, the one listed first.
    std::optional<std::string> GetBestReadyId() const;
    std::vector<AdUnitBid> GetBids() const;
    AdUnitBid GetBid(const std::string& id) const;

    void LoadAll();
    void LoadAllNotReady();
    /// Shows the best ready unit, and gives its id.
    std::optional<std::string> ShowBest();

private:
    void OnAdLoaded(const AdInfo& ad);
    void OnExpiredAdReloaded(const AdInfo& expired, const AdInfo& fresh);
    void LogWinner(const std::string& id) const;
    void ClearRevenue(const std::string& id) { _loadedAds.erase(id); }

    std::string _format;
    std::vector<std::string> _adUnitIds;
    IFullScreenAds& _ads;
    std::map<std::string, AdInfo> _loadedAds;
};

} // namespace Velkor
