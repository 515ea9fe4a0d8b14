#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/UI.h"

namespace Velkor {

/// A question that slides up from the bottom of the screen, in real time, as the platform's own forms do.
class StandInSheet : public Component {
public:
    Ref<SceneObject> panel;
    Ref<Button> acceptButton, declineButton;
    /// Where the panel slides in from.
    float hiddenY = 0;
    float slideSeconds = 0;
    FIELDS(panel, acceptButton, declineButton, hiddenY, slideSeconds)

    void Open();
    void Close() { Object().SetActive(false); }
    bool IsOpen() const { return Object().IsActive(); }
    /// Since it was opened. The back key declines.
    std::optional<bool> Answer() const { return _answer; }

private:
    void HandleCreated() override;

    std::optional<bool> _answer;
};

} // namespace Velkor
