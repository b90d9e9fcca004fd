#pragma once
// The one place that includes the coroutine header, so that a toolchain that keeps it in
// std::experimental can be adapted here alone.
#include <coroutine>

namespace engine {
template <class Promise = void>
using CoroutineHandle = std::coroutine_handle<Promise>;
using SuspendAlways = std::suspend_always;
using SuspendNever = std::suspend_never;
}  // namespace engine
