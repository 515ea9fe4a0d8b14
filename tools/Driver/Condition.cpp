/*
 * Turns the words of a script line into two closures, one that tests and one that describes how
 * things stand. Parsing takes the words just once, while the closures look at the game afresh at
 * each call, so a caller can repeat the test frame after frame. They hold the Playthrough by
 * reference, so it must outlive them. Words after the condition stay in the command for the
 * caller.
 */
#include "Driver/Condition.h"

#include "Driver/Sight.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/UI.h"

namespace Velkor {
namespace {

/// The tag of whatever hides the scene while it is switched.
constexpr std::string_view CoverTag = "Cover";

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Hits the middle of the screen and climbs from there to the root, so a tag on a parent of the
// object that was hit counts too.
bool IsCovered() {
    for (const SceneObject* at = EventSystem::HitTest(Screen::Size() * 0.5f); at; at = at->Parent())
        if (at->Tag() == CoverTag)
            return true;
    return false;
}

/// "cards.0.level"; null where the path leads nowhere.
Json MemberAt(Json json, std::string_view path) {
    // For "cards.0.level" this steps into the member "cards", then item 0, then its "level". An
    // index past the end gives null, and "length" on an array ends the walk at once.
    for (const std::string_view name : Split(path, ".")) {
        const auto* items = json.If<Json::Array>();
        if (items && name == "length")
            return std::ssize(*items);
        const size_t index = items ? ParseJson<size_t>(name, "the index") : 0;
        const Json* member = items ? (index < items->size() ? &(*items)[index] : nullptr) : json.Find(name);
        // The member lies inside json itself, so it is copied out before json is replaced.
        json = member ? Json(*member) : Json();
    }
    return json;
}

// Takes a plain number as well as an object with a "Mantissa", so a large number in a save can be
// compared with a bare 5.
std::optional<LargeNumber> AsNumber(const Json& json) {
    if (!json.IsNumber() && !json.Find("Mantissa"))
        return std::nullopt;
    LargeNumber number;
    ReadJson(number, json, "the value");
    return number;
}

bool Compare(const Json& actual, std::string_view relation, const Json& wanted) {
    const std::optional<LargeNumber> a = AsNumber(actual);
    const std::optional<LargeNumber> b = AsNumber(wanted);
    const bool isEqual = a && b ? *a == *b : actual == wanted;
    if (relation == "=" || relation == "!=")
        return isEqual == (relation == "=");
    // Two equal numbers satisfy just the relations of two characters: 5 >= 5 holds and 5 > 5
    // doesn't. Otherwise the direction decides: for 3 <= 5, 3 < 5 is true and the sign is '<', so
    // it holds. If either side is no number, the result is false.
    if (relation == "<" || relation == "<=" || relation == ">" || relation == ">=")
        return a && b && (isEqual ? relation.size() == 2 : (*a < *b) == (relation[0] == '<'));
    if (relation == "has")
        return Contains(actual.ToText(), wanted.ToText());
    Refuse("unknown relation {}", relation);
}

Condition OnSave(Command& command, Playthrough& game) {
    const std::string file = command.Word();
    const std::string path = command.Word();
    const std::string relation = command.Word();
    // Quotes decide the type: "7" is a text and 7 a number. A bare value ends at the first blank,
    // so its JSON can't contain one.
    const Json wanted = command.IsAtText() ? Json(command.Word()) : Json::Parse(command.Word(), "the value");
    const auto actual = [=, &game] { return MemberAt(game.ReadSave(file), path); };
    return {[=] { return Compare(actual(), relation, wanted); }, [=] { return "it is " + actual().ToText(); }};
}

Condition OnControl(std::string_view kind, Command& command, Playthrough& game) {
    const bool byText = command.IsAtText();
    // An absent control is neither enabled nor disabled, so "disabled" fails for it while "not
    // enabled" holds. Whether the word was quoted is noted beforehand, because Word() removes the
    // quotes.
    return {[byText, kind = std::string(kind), name = command.Word(), &game] {
                const std::optional control = byText ? Finger(game).Saying(name) : Finger(game).Named(name);
                return control && (kind == "control" || control->enabled == (kind == "enabled"));
            },
            DescribeScreen};
}

} // namespace

std::string DescribeScreen() {
    std::string names;
    for (const VisibleControl& control : Sight::Controls())
        names += fmt::format(" {}{}", control.name, control.enabled ? "" : "(disabled)");
    return fmt::format("scene {}{}, controls:{}, texts: {}", Runtime::Get<Scenes>().OpenName(),
                       IsCovered() ? " (covered)" : "", names, ToJson(VisibleTexts()).ToText());
}

Condition Condition::Parse(Command& command, Playthrough& game) {
    const std::string kind = command.Word();
    if (kind == "not") {
        const Condition inner = Parse(command, game);
        return {[inner] { return !inner.holds(); }, inner.describe};
    }
    if (kind == "save")
        return OnSave(command, game);
    if (kind == "file") {
        const auto content = [file = command.Word(), &game] { return game.ReadFile(file); };
        return {[content, text = command.Word()] { return Contains(content(), text); },
                [content] { return fmt::format("it has {} bytes", content().size()); }};
    }

    // The conditions above ask for a save or a file; those from here on look at the game's screen
    // or its log.
    game.Game();
    if (kind == "control" || kind == "enabled" || kind == "disabled")
        return OnControl(kind, command, game);

    const std::string text = command.Word();
    const auto hasText = [text](const std::string& other) { return Contains(other, text); };
    const auto describeLog = [&game] { return "the errors are " + ToJson(game.UnclaimedErrors()).ToText(); };
    if (kind == "scene") {
        const Scenes& scenes = Runtime::Get<Scenes>();
        // The name alone isn't enough: the switch must be over and the cover gone from the middle
        // of the screen.
        return {[text, &scenes] { return scenes.OpenName() == text && !scenes.IsSwitching() && !IsCovered(); },
                DescribeScreen};
    }
    if (kind == "text")
        return {[hasText] { return std::ranges::any_of(VisibleTexts(), hasText); }, DescribeScreen};
    if (kind == "log")
        return {[hasText, &game] { return std::ranges::any_of(game.Lines(), hasText, &LogLine::text); }, describeLog};
    // Claims what it finds: matching errors are erased, so they no longer fail the journey, and
    // the same condition holds again only after another such error.
    if (kind == "error")
        return {[hasText, &game] { return std::erase_if(game.UnclaimedErrors(), hasText) > 0; }, describeLog};
    Refuse("unknown condition {}", kind);
}

} // namespace Velkor
