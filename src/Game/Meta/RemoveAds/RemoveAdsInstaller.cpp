/*
 * Answers whether ads are off, and turns them off for good. The answer is worked out at each call
 * from the remove-ads record, the VIP record and the season pass, so no copy of it has to be kept
 * up to date.
 */
#include "Game/Meta/RemoveAds/RemoveAdsInstaller.h"
#include "Game/Core/Database/RemoveAdsDataProcessor.h"
#include "Game/Core/Database/VipDataProcessor.h"
#include "Game/Core/RemoveAds/IRemoveAds.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Meta/SeasonSystem/SeasonAccess.h"

namespace Velkor {

class RemoveAds : public IRemoveAds {
public:
    bool IsActive() const override {
        // The premium flag alone is not enough: the pass counts only while the season is
        // accessible to the player.
        return _record.Data().isActive || _vipRecord.Data().isActive ||
               (_seasonPass.IsPremiumPassActive() && _seasonAccess.CanAccessSeason().Value());
    }

    void ActivateRemoveAds() override {
        // The record is changed and processed before the signal, so a subscriber finds it up to
        // date.
        _record.ActivateRemoveAds();
        _record.Process();
        _signalBus.Fire(RemoveAdsActivatedSignal{});
        Log::Info("Remove ads access is activated");
    }

private:
    SignalBus& _signalBus = Inject();
    RemoveAdsDataProcessor& _record = Inject();
    VipDataProcessor& _vipRecord = Inject();
    ISeasonPass& _seasonPass = Inject();
    SeasonAccessHandler& _seasonAccess = Inject();
};

void RemoveAdsInstaller::Install(Container& container) {
    container.Bind<RemoveAds>().As<IRemoveAds>();
    container.DeclareSignals<RemoveAdsActivatedSignal>();
}

} // namespace Velkor
