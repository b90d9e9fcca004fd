#pragma once
// The picture behind a loader screen's progress bar.
#include "engine/core/object.h"
#include "engine/render/sprite.h"

// Gives every image named "LoaderBg" among the active images of a loader screen a picture.
void set_loader_background(engine::Object* screen, const engine::Sprite* picture);
