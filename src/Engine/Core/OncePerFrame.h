#pragma once

#include "Engine/Core/Runtime.h"

namespace Velkor {

/// Work that may be asked for any number of times in a frame and is done once, in the phase that it is hooked on: a
/// view that follows a value which every hit changes redraws once a frame, from the last value.
class OncePerFrame {
public:
    /// For as long as `owner` lives. What is asked for after the phase has run is done in the next frame's.
    template <std::derived_from<Owner> Self, class Handler>
    void Hook(Self& owner, Phase phase, Handler handler) {
        _isAsked = false;
        Runtime::Current().OnPhase(phase).Subscribe(owner, [this, &owner, handler = std::move(handler)]() mutable {
            if (std::exchange(_isAsked, false))
                Detail::CallHandler<Self, Handler>(owner, handler);
        });
    }

    void Ask() { _isAsked = true; }

private:
    bool _isAsked = false;
};

} // namespace Velkor
