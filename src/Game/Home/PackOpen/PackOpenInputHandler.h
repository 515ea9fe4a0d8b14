#pragma once

#include "Engine/UI/UI.h"

namespace Velkor::PackOpen {

/// Reports one click of either button, and no second: there is one opening to a scene.
class PackOpenInputHandler : public Service {
public:
    struct Settings {
        Ref<Button> openButton, openAllButton;
        /// So that the tap which led here does not open the pack as well.
        float inputRecordStartDelay = 1;
        FIELDS(openButton, openAllButton, inputRecordStartDelay)
    };

    Event<> OnOpenClick, OnOpenAllClick;

private:
    void Initialize() override { AwaitClick(); }
    Task AwaitClick();

    const Settings& _settings = Inject();
};

} // namespace Velkor::PackOpen
