/*
 * Chooses, among several ad units of one format, the ready one whose loaded ad reports the highest
 * revenue. Load events fill a map from unit id to ad, and each bid joins that stored revenue with
 * readiness asked afresh from the ad service. Showing the winner drops its stored revenue, since
 * that belonged to the ad now used up. Nothing here loads the next ad after a show, so the owner
 * has to ask for it.
 */
#include "Game/Services/Advertisement/AdUnitBidder.h"

namespace Velkor {

namespace {

/// What a thousand such ads would pay.
double Ecpm(double revenue) {
    return revenue * 1000;
}

} // namespace

AdUnitBidder::AdUnitBidder(std::string format, const std::string& primaryId, const std::vector<std::string>& furtherIds,
                           IFullScreenAds& ads)
    : _format(std::move(format)), _ads(ads) {
    // Contains looks at the list built so far, so a repeated id is dropped and the first place it
    // had is kept. Ids are stored untrimmed: "a" and " a" count as two units.
    const auto add = [this](const std::string& id) {
        if (id.find_first_not_of(" \t\r\n") != id.npos && !Contains(id))
            _adUnitIds.push_back(id);
    };
    add(primaryId);
    std::ranges::for_each(furtherIds, add);

    _ads.OnLoaded.Subscribe(*this, &AdUnitBidder::OnAdLoaded);
    _ads.OnExpiredAdReloaded.Subscribe(*this, &AdUnitBidder::OnExpiredAdReloaded);
}

bool AdUnitBidder::IsAnyReady() const {
    return std::ranges::any_of(_adUnitIds, [this](const std::string& id) { return _ads.IsReady(id); });
}

// The search starts below UnknownRevenue, so a ready unit without a known revenue can still win
// when nothing better is ready. With ready bids of -1, 0.02 and 0.02, the second wins, because a
// later equal does not beat it.
std::optional<std::string> AdUnitBidder::GetBestReadyId() const {
    std::optional<std::string> best;
    double bestRevenue = -std::numeric_limits<double>::infinity();
    for (const AdUnitBid& bid : GetBids()) {
        if (bid.IsReady && bid.Revenue > bestRevenue) {
            best = bid.AdUnitId;
            bestRevenue = bid.Revenue;
        }
    }
    return best;
}

std::vector<AdUnitBid> AdUnitBidder::GetBids() const {
    std::vector<AdUnitBid> bids;
    bids.reserve(_adUnitIds.size());
    for (const std::string& id : _adUnitIds)
        bids.push_back(GetBid(id));
    return bids;
}

// A stored ad only supplies the revenue and network details. It can outlast the ad's readiness,
// which is why IsReady is asked of the service every time.
AdUnitBid AdUnitBidder::GetBid(const std::string& id) const {
    const auto loaded = _loadedAds.find(id);
    if (loaded == _loadedAds.end())
        return {.AdUnitId = id, .IsReady = _ads.IsReady(id), .Revenue = UnknownRevenue};

    const AdInfo& ad = loaded->second;
    return {id, _ads.IsReady(id), ad.revenue, ad.networkName, ad.revenuePrecision};
}

void AdUnitBidder::LoadAll() {
    for (const std::string& id : _adUnitIds)
        _ads.Load(id);
}

void AdUnitBidder::LoadAllNotReady() {
    for (const std::string& id : _adUnitIds)
        if (!_ads.IsReady(id))
            _ads.Load(id);
}

std::optional<std::string> AdUnitBidder::ShowBest() {
    std::optional<std::string> id = GetBestReadyId();
    // An ad can expire at any moment.
    if (id && !_ads.IsReady(*id))
        id = GetBestReadyId();
    if (id) {
        // The log reads the stored revenue, so it must come before ClearRevenue; afterwards it
        // would report UnknownRevenue, an eCPM of -1000.
        LogWinner(*id);
        ClearRevenue(*id);
        _ads.Show(*id);
    }
    return id;
}

void AdUnitBidder::OnAdLoaded(const AdInfo& ad) {
    if (Contains(ad.adUnitId))
        _loadedAds[ad.adUnitId] = ad;
}

// The event covers the whole format, so units that are not in this bidder's list are passed over.
void AdUnitBidder::OnExpiredAdReloaded(const AdInfo& expired, const AdInfo& fresh) {
    if (!Contains(fresh.adUnitId))
        return;

    OnAdLoaded(fresh);
    Log::Info("[ADS] {} expired ad reloaded {}: eCPM ${:.2f} -> ${:.2f}", _format, fresh.adUnitId,
              Ecpm(expired.revenue), Ecpm(fresh.revenue));
}

void AdUnitBidder::LogWinner(const std::string& id) const {
    if (_adUnitIds.size() >= 2)
        Log::Info("[ADS] {} bidding winner: {} (eCPM ${:.2f})", _format, id, Ecpm(GetBid(id).Revenue));
}

} // namespace Velkor
