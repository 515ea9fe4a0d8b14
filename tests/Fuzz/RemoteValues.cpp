#include "Platform/RemoteValues.h"

#include "Fuzz/Fuzzer.h"
#include "Support/OutsideData.h"

// An input is the remote store's whole answer.
namespace Velkor {

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const OutsideValue& key : RemoteKeys()) {
        seeds.push_back(Json(Json::Object{{key.name, key.sample}}).ToText());
        seeds.push_back(Json(Json::Object{{key.name, key.sample.ToText()}}).ToText());
    }
    return seeds;
}

void Fuzz(std::string_view input) {
    static const std::vector<OutsideValue> keys = RemoteKeys();
    try {
        const RemoteValues values = ParseRemoteValues(input, "The answer");
        for (const OutsideValue& key : keys)
            if (const auto value = values.find(key.name); value != values.end())
                key.reread(Json::Parse(value->second));
    } catch (const DataError&) {
        // The one way of refusing that the readers expect.
    }
}

} // namespace Velkor
