/*
 * Parses stage events from their names by taking words and numbers off the front of the text until
 * nothing is left.
 */
#include "Game/Services/Analytics/AttributionSettings.h"

#include "Engine/Core/Strings.h"
#include "Engine/Data/Resources.h"

#include <charconv>

namespace Velkor {

namespace {

// Ignores case, and shortens the text only on a match, so the caller can try another word at the
// same place.
bool TakeWord(std::string_view& text, std::string_view word) {
    if (!EqualsIgnoringCase(text.substr(0, word.size()), word))
        return false;
    text.remove_prefix(word.size());
    return true;
}

// Fails on a missing or overflowing number. The sign is tested separately because from_chars
// accepts a minus.
bool TakeNumber(std::string_view& text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || text.starts_with('-'))
        return false;
    text.remove_prefix(end - text.data());
    return true;
}

} // namespace

// "stage12_achieved50" gives up "stage", 12, "_achieved" and 50, making an Achieved event for
// stage 12 at 50 percent.
std::optional<AttributionStageEvent> AttributionStageEvent::TryCreate(std::string_view eventName,
                                                                      std::string_view token) {
    std::string_view rest = Trim(eventName);
    AttributionStageEvent event{.eventName = std::string(rest), .token = std::string(Trim(token))};
    if (event.token.empty() || !TakeWord(rest, "stage") || !TakeNumber(rest, event.stage))
        return std::nullopt;
    if (TakeWord(rest, "_started"))
        event.type = AttributionStageEventType::Started;
    else if (TakeWord(rest, "_complete"))
        event.type = AttributionStageEventType::Complete;
    else if (TakeWord(rest, "_achieved") && TakeNumber(rest, event.percent))
        event.type = AttributionStageEventType::Achieved;
    else
        return std::nullopt;
    // Leftover text rejects the whole name, as in "stage3_started2".
    return rest.empty() ? std::optional(event) : std::nullopt;
}

// Percent counts only for Achieved; the other types leave it unused.
bool AttributionStageEvent::IsSameSlot(const AttributionStageEvent& other) const {
    return stage == other.stage && type == other.type &&
           (type != AttributionStageEventType::Achieved || percent == other.percent);
}

REGISTER_ASSET(AttributionSettings, AttributionSettings::Path)

} // namespace Velkor
