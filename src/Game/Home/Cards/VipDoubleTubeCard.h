#pragma once

#include "Engine/UI/UI.h"

namespace Velkor {

class IMembership;
class VipOfferPagePresenter;

class VipDoubleTubeCardView : public Component {
public:
    Ref<Button> selfButton, vipClubButton;
    FIELDS(selfButton, vipClubButton)
};

/// Advertises the members' tube among the others, to everybody else.
class VipDoubleTubeCardPresenter : public Service {
    void Initialize() override;
    void UpdateView();

    Ref<VipDoubleTubeCardView> _view = Inject();
    VipOfferPagePresenter& _offerPage = Inject();
    IMembership& _vipMembership = Inject();
    SignalBus& _signalBus = Inject();
};

} // namespace Velkor
