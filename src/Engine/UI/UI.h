#pragma once

// All that screens are made with; docs/ui.md is the guide.

#include "Engine/Render/Screen.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Canvases.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Input.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UIEffect.h"
