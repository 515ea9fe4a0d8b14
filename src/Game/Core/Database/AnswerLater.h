#pragma once

#include "Engine/Core/Waits.h"

namespace Velkor {

/// The awaitable file operations do their work at once and only answer in the next frame, so that a save can never
/// land on top of a later one, nor be lost with whoever asked for it.
template <class T>
TaskOf<T> AnswerLater(Owner&, T result) {
    co_await NextFrame();
    co_return result;
}

} // namespace Velkor
