#pragma once

// What all game code uses; it is precompiled. UI, drawing, physics and sound have headers of their own.

#include "Engine/Core/NumberFormat.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Reactive.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Streams.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Waits.h"
#include "Engine/Data/LargeNumberCodec.h"
#include "Engine/Scene/Pool.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Tween/Tween.h"
