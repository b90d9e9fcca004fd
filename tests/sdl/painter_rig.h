#pragma once
// A painter of its own over a software target: the target, the picture and text caches it
// draws from, and the painter, made in that order.
#include <filesystem>

#include "engine/backend/sdl/frame_painter.h"
#include "tests/sdl/software_target.h"

namespace testing_support {

struct PainterRig {
    PainterRig(int width, int height) : target(width, height) {}
    SoftwareTarget target;
    engine::SvgTextureCache sprites{target.renderer(), target.content_root(), {}};
    engine::TextRenderer texts{
        target.renderer(),
        std::filesystem::path(MINIMART_CONTENT_DIR) / "fonts" / "Andika-Regular.ttf",
        {}};
    engine::FramePainter painter{target.renderer(), sprites, texts};
};

}  // namespace testing_support
