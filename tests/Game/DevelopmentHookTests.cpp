/*
 * Opens a scene holding a debug menu and checks that the label around it vanishes while another
 * stays.
 */
#include "Support/KitTest.h"

namespace Velkor {

using DevelopmentHooks = KitTest;

TEST_F(DevelopmentHooks, ADebugMenuLeftInASceneIsGoneAtOnce) {
    Open(R"(<DebugModeInstaller/><BaseSystemInstaller/>
            <Label text="Cheats"><DebugMenuView/></Label> <Label text="Play"/>)");
    Drive("expect text \"Play\"\n expect not text \"Cheats\"");
}

} // namespace Velkor
