/*
 * Keeps one channel for each declared type and searches outward through the parents; declaring a
 * type again leaves its channel and subscribers as they were.
 */
#include "Engine/Inject/SignalBus.h"

namespace Velkor {

void SignalBus::Declare(TypeId type) {
    _channels.try_emplace(type);
}

SignalBus::Channel& SignalBus::Find(TypeId type) {
    for (SignalBus* bus = this; bus; bus = bus->_parent)
        if (const auto found = bus->_channels.find(type); found != bus->_channels.end())
            return found->second;
    throw std::logic_error(fmt::format("The signal {} is not declared", type->name));
}

} // namespace Velkor
