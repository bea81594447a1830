#pragma once
// Points, rectangles and colours are shared with the drawing backends below the engine.
#include "platform/Geometry.h"
