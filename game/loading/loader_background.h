#pragma once
// The picture behind a loader screen's progress bar.
#include "engine/core/object.h"
#include "engine/render/sprite.h"

// Gives every image named "LoaderBg" of a loader screen a picture, whether the screen shows
// yet or not, and hands the picture to a backend that prepares pictures ahead, at the size
// of the screen.
void set_loader_background(engine::Object* screen, const engine::Sprite* picture);
