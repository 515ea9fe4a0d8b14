/*
 * Turns a hook's number into a virtual call inside `Guarded`; `Hooks` must keep the order of the
 * `Hook` enum.
 */
#include "Engine/Inject/Service.h"

#include "Engine/Core/Log.h"

namespace Velkor {

void Ticking::RunHook(Hook hook) {
    static constexpr std::array Hooks{&Ticking::FixedTick, &Ticking::Tick, &Ticking::LateTick};
    Guarded([&] { (this->*Hooks[hook])(); });
}

} // namespace Velkor
