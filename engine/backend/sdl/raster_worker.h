#pragma once
// One thread that rasterises pictures while the main thread keeps drawing frames, so that a
// scene's large pictures can be made while its loader still shows. It only makes pixels:
// textures are made from them on the main thread, which owns the renderer. Where SDL has no
// threads (the browser build) it does not start, and available() says so.
#include <deque>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/raster_disk_cache.h"
#include "engine/backend/sdl/sdl_handles.h"

namespace engine {

class RasterWorker {
  public:
    struct Job {
        std::string path;
        std::string bytes;  // the file's own copy: the caller may drop its entry meanwhile
        bool is_svg = true;
        int width = 0;  // for an SVG; other pictures come at their own size (0)
        bool scan_opacity = false;
        // Rasterise at `flat_probe_width` first: a picture of one colour all over is then
        // done, that small raster serving it at every size.
        int flat_probe_width = 0;
    };
    struct Done {
        std::string path;
        int width = 0;          // as the job asked
        SdlSurfacePtr surface;  // nullptr: `error` says why
        bool opaque = false;
        bool probed = false;  // the job asked for a probe, and
        bool flat = false;    // it found one colour: `surface` is the probe
        std::string error;
    };

    // Pictures are made through `disk`, which must outlive the worker.
    explicit RasterWorker(RasterDiskCache& disk);
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    bool available() const { return thread_ != nullptr; }
    void submit(Job job);
    // Moves the finished pictures into `out`.
    void take_finished(std::vector<Done>& out);

  private:
    static int run(void* self);
    void work();

    RasterDiskCache& disk_;
    SDL_mutex* mutex_ = nullptr;
    SDL_cond* wake_ = nullptr;
    SDL_Thread* thread_ = nullptr;
    std::deque<Job> jobs_;    // guarded by mutex_
    std::vector<Done> done_;  // guarded by mutex_
    bool stopping_ = false;   // guarded by mutex_
};

}  // namespace engine
