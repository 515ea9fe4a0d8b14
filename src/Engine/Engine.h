#pragma once

#include "Engine/Core/Math.h"
