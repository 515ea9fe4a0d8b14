#pragma once

#include "Support/GameTest.h"

namespace Velkor {

/// Stage 7 with a target of 10,000 and a reward of 100 gold, in which no enemy spawns and nothing comes unasked.
class QuietLevelTest : public GameTest {
protected:
    QuietLevelTest() {
        Drive(R"(save Level.json {"currentLevel":7,"trapLevel":1}
                 config rv_interval 9999
                 config int_first 9999
                 config int_interval 9999
                 config grace_settings {"grace_stage":0}
                 config mystery_box_config {"interval":9999}
                 set ads watch)");
        SetGoals("");
    }

    void SetGoals(std::string_view goals) {
        Drive(fmt::format(
            R"(config level_settings {{"levels":{{"7":{{"target":10000,"gold_reward":100,"goals":[{}]}}}}}})", goals));
    }
};

} // namespace Velkor
