/*
 * Sends the player to the opening scene of the first pack in stock, one for each call.
 */
#include "Game/Meta/PackSystem/PackAutoOpenHandler.h"

#include "Game/Meta/PackSystem/CardPack.h"

namespace Velkor {

bool PackAutoOpenHandler::TryOpenPacks() {
    for (ICardPack* pack : _packs) {
        if (pack->Owned() > 0) {
            pack->NavigateToOpening();
            return true;
        }
    }
    return false;
}

} // namespace Velkor
