/*
 * Pins down how described types are read from JSON and written back. Ledger covers the usual kinds
 * of field, and Sparse the switches that change names and leave fields out. FailureOf turns a
 * failed read into its message, so that the tests can check the file, line and field it names.
 */
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

enum class Metal { Tin, Gold };

struct Purse {
    int coins = 3;
    float share = 0.5f;
    FIELDS(coins, share)
};

struct Ledger {
    std::string name = "new";
    uint64_t time = 0;
    Metal metal = Metal::Tin;
    Purse purse;
    std::optional<Purse> spare;
    std::vector<int> marks;
    // The default entry shows that a map is read over what it holds: {"tin":4} gives Gold 1 and
    // Tin 4.
    OrderedMap<Metal, int> stock{{Metal::Gold, 1}};
    FIELDS(name, time, metal, purse, spare, marks, stock)
};

struct Sparse {
    std::optional<int> maybeCount;
    int stepCount = 0;
    int keptCount = 0;

    void Describe(auto& fields) {
        // Snake case applies to reading and writing alike, so maybeCount becomes maybe_count. An
        // empty maybeCount and a stepCount of 0 are left out, while keptCount is written even when
        // it is 0.
        fields.usesSnakeCase = fields.omitsNulls = true;
        fields.Add("maybeCount", maybeCount);
        fields.Add("stepCount", stepCount).omitsDefault = true;
        fields.Add("keptCount", keptCount);
    }
};

std::string FailureOf(std::string_view text, Strictness strictness = Strictness::Lenient) {
    try {
        ParseJson<Ledger>(text, "Ledger.json", strictness);
    } catch (const DataError& error) {
        return error.what();
    }
    return "read";
}

// Already in the form the writer produces, so a round trip must give back the same bytes. The time
// is the largest 64-bit value, which would lose digits if it passed through a double. The metal is
// a number as a value but a name as a map key.
constexpr std::string_view Full =
    R"({"name":"a\"\\\n\u0001é","time":18446744073709551615,"metal":1,"purse":{"coins":-4,"share":0.1},)"
    R"("spare":null,"marks":[1,2],"stock":{"Gold":2,"Tin":5}})";

} // namespace

TEST(JsonRules, WritesCompactlyInDeclarationOrderWhatItRead) {
    EXPECT_EQ(ToJson(ParseJson<Ledger>(Full, "test")).ToText(), Full);
}

TEST(JsonRules, ReadsOverTheDefaults) {
    // Names match whatever their case, a null keeps the default, unknown fields are skipped and
    // 9.0 counts as a whole number. The spare purse starts from the defaults of its type, so its
    // coins are 3.
    const auto ledger = ParseJson<Ledger>(
        R"({"NAME":null, "later":[{}], "Purse":{"COINS":9.0}, "spare":{"share":2}, "stock":{"tin":4}})", "test");
    EXPECT_EQ(ToJson(ledger).ToText(), R"({"name":"new","time":0,"metal":0,"purse":{"coins":9,"share":0.5},)"
                                       R"("spare":{"coins":3,"share":2.0},"marks":[],"stock":{"Gold":1,"Tin":4}})");
    EXPECT_FALSE(ParseJson<std::optional<Ledger>>("null", "test"));
}

TEST(JsonRules, HonoursTheSwitches) {
    EXPECT_EQ(ToJson(Sparse{}).ToText(), R"({"kept_count":0})");
    EXPECT_EQ(ToJson(ParseJson<Sparse>(R"({"maybe_count":0,"step_count":2})", "test")).ToText(),
              R"({"maybe_count":0,"step_count":2,"kept_count":0})");
}

TEST(JsonRules, FloatsComeBackTheSame) {
    using Limits = std::numeric_limits<float>;
    for (const float value : {0.1f, 1.0f / 3, 16777216.0f, 1e-20f, Limits::max(), Limits::denorm_min()})
        EXPECT_EQ(ParseJson<float>(ToJson(value).ToText(), "test"), value);
    // JSON has no way to write these as numbers: NaN comes back as 0 and an infinity as the
    // furthest finite float.
    EXPECT_EQ(ParseJson<float>(ToJson(Limits::quiet_NaN()).ToText(), "test"), 0);
    EXPECT_EQ(ParseJson<float>(ToJson(-Limits::infinity()).ToText(), "test"), Limits::lowest());
}

TEST(JsonRules, BadInputNamesTheFileAndThePlace) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "Ledger.json:1: "},
        {"{\n\"time\": 1,\n}", "Ledger.json:3: "},
        {"{} {}", "Ledger.json:1: "},
        {"{\"later\":" + std::string(200'000, '['), "Ledger.json:1: nested too deeply"},
        {"[]", "Ledger.json: expected an object"},
        {R"({"time": NaN})", "Ledger.json:1: "},
        {R"({"time": 1e999})", "Ledger.json:1: "},
        {R"({"time": -1})", "Ledger.json:1: time: "},
        {R"({"name": {}})", "Ledger.json:1: name: "},
        {R"({"metal": "Lead"})", "Ledger.json:1: metal: "},
        {R"({"marks": 3})", "Ledger.json:1: marks: "},
        {"{\"purse\": {\n\"coins\": 2147483648}}", "Ledger.json:2: purse.coins: "},
        {R"({"purse": {"coins": 1.5}})", "Ledger.json:1: purse.coins: "},
        {R"({"purse": {"share": 1e39}})", "Ledger.json:1: purse.share: "},
        {R"({"purse": {"share": "nan"}})", "Ledger.json:1: purse.share: "},
        {"{\"marks\": [1,\n\"two\"]}", "Ledger.json:2: marks[1]: "},
    };
    for (const auto& [text, start] : cases)
        EXPECT_TRUE(FailureOf(text).starts_with(start)) << text.substr(0, 60) << " gave " << FailureOf(text);
    EXPECT_EQ(FailureOf(R"({"later": 1})", Strictness::Strict), "Ledger.json:1: later: unknown field");
}

TEST(JsonRules, DamagedTextIsAnErrorOrARecordButNeverACrash) {
    for (size_t i = 0; i < Full.size(); ++i) {
        // The outermost bracket closes at the last byte, so no shorter piece is a complete record.
        EXPECT_NE(FailureOf(Full.substr(0, i)), "read");
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped(Full);
            flipped[i] = static_cast<char>(flipped[i] ^ 1 << bit);
            // The result is ignored because some flips still leave a valid record, such as a mark
            // of 1 turning into 0. An exception other than DataError would fail the test.
            FailureOf(flipped);
        }
    }
}

} // namespace Velkor
