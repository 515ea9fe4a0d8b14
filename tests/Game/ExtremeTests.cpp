/*
 * Puts extreme but readable values into save files and remote values, then taps through the game
 * to see that it copes. Distorter rewrites a sample as a Chooser decides, Prepare turns the
 * results into a script and runs it, and Play tours the level, the home screen and the offers. The
 * parameterized tests aim one extreme at nearly all members of one source at a time, and the last
 * test mixes them at random.
 */
#include "Support/GameTest.h"
#include "Support/OutsideData.h"

namespace Velkor {
namespace {

/// Values to put in a member's place, of which it takes the first that its type can read.
struct Extreme {
    const char* name;
    // Each of these is a JSON array of candidates, tried in order. An empty one means that values
    // of this kind keep what they have, and that lists and maps are searched member by member
    // instead.
    const char* numbers = "[]";
    const char* texts = "[]";
    const char* listsAndMaps = "[]";
};

// Candidates run from the widest range to the narrowest, as the first readable one is taken: a
// signed 32-bit member that refuses the larger ones ends at -2147483648, an unsigned one at 0. The
// order of the entries counts too, since the suite below takes the first eight by index.
constexpr Extreme Extremes[] = {
    {.name = "Zero", .numbers = "[0]"},
    {.name = "Negative", .numbers = "[-1, 0]"},
    {.name = "Tiny", .numbers = "[1e-30, 1]"},
    {.name = "Least", .numbers = R"([{"Mantissa": -9, "Exponent": 9e18}, -1e308, -3e38, -2147483648, 0])"},
    {.name = "Most",
     .numbers = R"([{"Mantissa": 9, "Exponent": 9e18}, 1e308, 3e38, 18446744073709551615, 2147483647])"},
    {.name = "Empty", .texts = R"([""])", .listsAndMaps = "[[], {}]"},
    {.name = "Null", .texts = "[null]", .listsAndMaps = "[[null], null]"},
    {.name = "Unknown", .texts = R"(["../Theme {0} <size=1e9>"])"},
    // Only in mixtures.
    {.name = "Large", .numbers = "[100000]"},
    {.name = "Misplaced", .numbers = "[57]", .texts = R"(["basic_tube"])"},
};

/// Gives the extreme for a member, if it is to get one.
using Chooser = std::function<const Extreme*(std::string_view member)>;

/// Changes a value member by member, and keeps it readable: a damaged one would only give way to its default.
class Distorter {
public:
    // The value is kept by reference and has to outlive the distorter. The work is done in the
    // body, when all the members that Visit uses are set.
    Distorter(const OutsideValue& value, Chooser choose)
        : result(value.sample), _value(value), _choose(std::move(choose)) {
        Visit(result, value.name);
    }

    Json result;

private:
    // Walks the tree in place, with the name of the nearest member at hand, so the items of a list
    // are judged by the name of the list. Booleans and nulls match no branch and stay as they are.
    void Visit(Json& node, const std::string& name) {
        // A large number is a map with a Mantissa. It counts as one number here, or its two parts
        // would be distorted separately.
        const bool isNumber = node.IsNumber() || node.Find("Mantissa");
        const Extreme* extreme = _choose(name);
        if (isNumber || node.If<std::string>()) {
            if (extreme)
                Replace(node, isNumber ? extreme->numbers : extreme->texts);
        } else if (const auto* items = node.If<Json::Array>()) {
            if (!extreme || !Replace(node, extreme->listsAndMaps))
                for (const Json& item : *items)
                    Visit(const_cast<Json&>(item), name);
        } else if (const auto* members = node.If<Json::Object>()) {
            // The root is never replaced as a whole, only its members, or an extreme such as an
            // empty map would wipe out the value at once.
            if (!extreme || &node == &result || !Replace(node, extreme->listsAndMaps))
                for (const auto& [member, value] : *members)
                    Visit(const_cast<Json&>(value), member);
        }
    }

    // Tries the candidates in the node's place until the whole value can be read again, and puts
    // the old content back after each refusal. The result is thus readable after every call, with
    // all earlier replacements in it. Returns false if none fits, also for an empty list.
    bool Replace(Json& node, std::string_view candidates) {
        const Json list = Json::Parse(candidates);
        for (const Json& candidate : *list.If<Json::Array>()) {
            Json before = std::exchange(node, candidate);
            try {
                _value.reread(result);
                return true;
            } catch (const DataError&) {
                node = std::move(before);
            }
        }
        return false;
    }

    const OutsideValue& _value;
    Chooser _choose;
};

/// Everything that there is to tap in a level and at home. What is absent or refuses is passed over.
constexpr std::string_view LevelTour[] = {"addTrapButton", "addSpeedButton",   "enemyButton",
                                          "0.5 0.5",       "rewardedAdButton", "abilityCastButton",
                                          "0.5 0.5",       "stageGoalsButton", "claimButton"};
// The order matters: a tab comes before the controls on its page, and a card before the button
// that upgrades it.
constexpr std::string_view HomeTour[] = {"upgradeTabButton", "buyIncome",    "buyDamage",     "buyTougherEnemies",
                                         "deckTabButton",    "whirlwind",    "upgradeButton", "continueButton",
                                         "closeButton",      "buyCommonPack"};
/// The store and its offers, the season, the wheel, the stronghold and the event's level, each left by its own way out.
constexpr std::string_view OffersTour[] = {"dismissButton",
                                           "storeTabButton",
                                           "packsTab",
                                           "dailyOffer1",
                                           "wait 1",
                                           "vk_gold_2",
                                           "wait 2",
                                           "continueButton",
                                           "wait 2",
                                           "playTabButton",
                                           "seasonButton",
                                           "wait 2",
                                           "rewardsTabButton",
                                           "freeReward",
                                           "wait 2",
                                           "continueButton",
                                           "seasonCloseButton",
                                           "wait 1",
                                           "fortuneWheelButton",
                                           "wait 2",
                                           "spinButton",
                                           "wait 8",
                                           "claimButton",
                                           "closeButton",
                                           "wait 2",
                                           "zombieEventButton",
                                           "zombieCloseButton",
                                           "codexTabButton",
                                           "wait 4",
                                           R"("BUILD")",
                                           "wait 4",
                                           "homeButton",
                                           "wait 4",
                                           "zombieEventButton",
                                           "wait 1",
                                           "zombiePlayButton",
                                           "wait 6",
                                           "actionButton",
                                           "addTurretButton",
                                           "wait 4",
                                           "homeButton",
                                           "leaveButton",
                                           "wait 4"};

// Matched anywhere in a message. Run strikes such errors from the unclaimed ones and leaves the
// others there.
constexpr std::string_view Complaints[] = {"is of the unknown type"};

class ExtremeTest : public GameTest {
protected:
    /// Gives the script that makes them, for a failure's message.
    std::string Prepare(const Chooser& forSaves, const Chooser& forRemoteValues, bool isOldSave = false) {
        std::string script = "set ads watch\nset purchase ok\n";
        {
            // Lives while the samples are gathered and distorted, and is gone before the script is
            // run.
            const Runtime forContent;
            const std::vector<OutsideValue> files = SaveFiles();
            // An old save is the last entry alone, and otherwise the first 20 are used, so
            // SaveFiles has to give at least that many.
            for (const OutsideValue& file : isOldSave ? std::span(files).last(1) : std::span(files).first(20))
                script += fmt::format("save {} {}\n", file.name, Distorter(file, forSaves).result.ToText());
            for (const OutsideValue& key : RemoteKeys())
                script += fmt::format("config {} {}\n", key.name, Distorter(key, forRemoteValues).result.ToText());
        }
        Drive(script);
        return script;
    }

    /// A wrong value may be reported, but only in the game's own words: any other error is an exception.
    void Run(std::string_view script) {
        for (const std::string_view line : Split(script, "\n")) {
            // A command that answers with an error ends the test by an exception, which carries
            // the answer as its message.
            if (const Json answer = driver.Execute(line); answer.Find("error"))
                throw std::runtime_error(answer.ToText());
            for (const std::string_view complaint : Complaints)
                std::erase_if(driver.Game().UnclaimedErrors(),
                              [&](const std::string& error) { return error.find(complaint) != error.npos; });
        }
    }

    void Tour(std::span<const std::string_view> controls) {
        // A tap goes straight to the driver, so that a missing control is passed over without a
        // wait. Waits go through Run, where an error counts.
        for (const std::string_view control : controls)
            if (control.starts_with("wait "))
                Run(control);
            else if (!driver.Execute(fmt::format("tap {}", control)).Find("error"))
                Run("wait 0.6");
    }

    void Play() {
        Run("resume");
        Tour(LevelTour);
        Run("resume");
        // The button may be absent after the tour, so this too bypasses Run.
        driver.Execute("tap homeButton");
        Run("wait 2");
        Tour(HomeTour);
        Run("resume");
        driver.Execute("tap homeButton");
        Run("wait 2");
        Tour(OffersTour);
        Run("resume");
    }
};

// Leaves each value at its sample. Prepare still writes the sample into the script, so the source
// that is not under test is set as well.
const Extreme* None(std::string_view) {
    return nullptr;
}

class EveryMember : public ExtremeTest, public ::testing::WithParamInterface<int> {
protected:
    /// But the stage, which at most extremes would be the first, where little is open. The mixtures change that too.
    const Chooser all = [](std::string_view member) {
        // GetParam is static, so the lambda needs no capture. A null leaves the member itself
        // alone, but the members inside it are still visited.
        return member == "currentLevel" || member == "Stage" ? nullptr : &Extremes[GetParam()];
    };
};

TEST_P(EveryMember, OfTheSaves) {
    Prepare(all, None);
    Play();
}

TEST_P(EveryMember, OfTheRemoteValues) {
    Prepare(None, all);
    Play();
}

// The range is half open: indices 0 to 7, from Zero to Unknown. An extreme added to the table
// needs a place before the mixture ones and a higher bound here, and a name that can be part of a
// test's name.
INSTANTIATE_TEST_SUITE_P(Extreme, EveryMember, ::testing::Range(0, 8),
                         [](const auto& info) { return Extremes[info.param].name; });

/// Each value of --gtest_random_seed gives another.
TEST_F(ExtremeTest, AMixture) {
    RandomStream random(GTEST_FLAG_GET(random_seed));
    // Both choosers draw from the one stream by reference, for each value visited, so a draw added
    // anywhere changes what a seed gives.
    const auto withChance = [&](float chance) {
        return [&random, chance](std::string_view) {
            return random.Value() < chance ? &Extremes[random.Range(0, int{std::size(Extremes)})] : nullptr;
        };
    };
    const float saveChance = random.Range(0.0f, 0.4f);
    const float remoteChance = random.Range(0.0f, 0.4f);
    // One mixture in ten is made from the old save. The script is recorded to be at hand when a
    // seed fails.
    RecordProperty("script", Prepare(withChance(saveChance), withChance(remoteChance), random.Value() < 0.1f));
    Play();
    Run("monkey 10\nquit\nresume");
}

} // namespace
} // namespace Velkor
