/*
 * Runs rasterising jobs on one thread, in the order they were submitted. submit() queues a job and
 * signals; work() takes it, makes the pixels with the mutex released so that callers are not held
 * up, and keeps the result until take_finished() collects it.
 */
#include "engine/backend/sdl/raster_worker.h"

#include <SDL_image.h>

#include <utility>

#include "engine/backend/sdl/picture_raster.h"

namespace engine {

RasterWorker::RasterWorker(RasterDiskCache& disk) : disk_(disk) {
    mutex_ = SDL_CreateMutex();
    wake_ = SDL_CreateCond();
    // Started last, since the new thread locks the mutex at once; if either object is lacking,
    // thread_ stays null.
    if (mutex_ && wake_) thread_ = SDL_CreateThread(&RasterWorker::run, "rasterise", this);
}

RasterWorker::~RasterWorker() {
    if (thread_) {
        SDL_LockMutex(mutex_);
        stopping_ = true;
        // Queued jobs are dropped; one already being made is finished before the thread can be
        // joined.
        jobs_.clear();
        SDL_CondSignal(wake_);
        SDL_UnlockMutex(mutex_);
        SDL_WaitThread(thread_, nullptr);
    }
    if (wake_) SDL_DestroyCond(wake_);
    if (mutex_) SDL_DestroyMutex(mutex_);
}

void RasterWorker::submit(Job job) {
    SDL_LockMutex(mutex_);
    jobs_.push_back(std::move(job));
    SDL_CondSignal(wake_);
    SDL_UnlockMutex(mutex_);
}

void RasterWorker::take_finished(std::vector<Done>& out) {
    SDL_LockMutex(mutex_);
    for (Done& done : done_) out.push_back(std::move(done));
    done_.clear();
    SDL_UnlockMutex(mutex_);
}

int RasterWorker::run(void* self) {
    static_cast<RasterWorker*>(self)->work();
    return 0;
}

void RasterWorker::work() {
    SDL_LockMutex(mutex_);
    while (true) {
        while (jobs_.empty() && !stopping_) SDL_CondWait(wake_, mutex_);
        if (stopping_) break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        SDL_UnlockMutex(mutex_);

        Done done;
        done.path = std::move(job.path);
        done.width = job.width;
        if (job.flat_probe_width > 0) {
            done.probed = true;
            SdlSurfacePtr probe = disk_.rasterise(job.bytes, job.is_svg, job.flat_probe_width);
            // A probe that could not be made counts as not flat, so the full width is still tried.
            done.flat = probe && every_pixel_alike(*probe);
            if (done.flat) done.surface = std::move(probe);
        }
        if (!done.flat) done.surface = disk_.rasterise(job.bytes, job.is_svg, job.width);
        if (!done.surface)
            done.error = IMG_GetError();  // SDL keeps errors per thread
        else if (job.scan_opacity)
            done.opaque = every_pixel_opaque(*done.surface);

        SDL_LockMutex(mutex_);
        done_.push_back(std::move(done));
    }
    SDL_UnlockMutex(mutex_);
}

}  // namespace engine
