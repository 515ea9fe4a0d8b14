/*
 * Lets other services read whether the network is there and hear when that changes.
 */
#pragma once

#include "Engine/Core/Event.h"

namespace Velkor {

enum class ConnectionStatus { Connected, Disconnected };

class IConnectionHandler {
public:
    virtual ~IConnectionHandler() = default;

    virtual ConnectionStatus Status() const = 0;

    Event<ConnectionStatus> OnConnectionStatusChange;
};

} // namespace Velkor
