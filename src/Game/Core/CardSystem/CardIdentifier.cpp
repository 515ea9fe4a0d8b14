#include "Game/Core/CardSystem/CardIdentifier.h"

namespace Velkor::CardIdentifier {

CardType GetCardType(std::string_view id) {
    if (std::count(TrapCards.begin(), TrapCards.end(), id))
        return CardType::Trap;
    return IsTubeValid(id) ? CardType::Tube : CardType::Ability;
}

bool IsTubeValid(std::string_view id) {
    return std::count(TubeCards.begin(), TubeCards.end(), id);
}

} // namespace Velkor::CardIdentifier
