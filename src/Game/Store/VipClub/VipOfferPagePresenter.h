#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class IAudioService;
class IPagePresenter;
class IUrlOpener;
struct PrivacySettings;
class PurchasableController;
class VipBoughtView;
class VipOfferView;

/// The page that sells the membership, by the week or for life.
class VipOfferPagePresenter : public Service {
public:
    void Present();

private:
    void Initialize() override;
    void CreatePage();

    PurchasableController& _products = Inject();
    IPagePresenter& _pagePresenter = Inject();
    SignalBus& _signalBus = Inject();
    IAudioService& _audioService = Inject();
    IUrlOpener& _urlOpener = Inject();
    const PrivacySettings& _privacySettings = Inject();
    Ref<VipOfferView> _view;
};

/// Welcomes whoever has just bought either membership.
class VipBoughtPresenter : public Service {
    void Initialize() override;
    void Present();

    SignalBus& _signalBus = Inject();
    IPagePresenter& _pagePresenter = Inject();
    IAudioService& _audioService = Inject();
    Ref<VipBoughtView> _view;
};

} // namespace Velkor
