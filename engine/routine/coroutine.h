#pragma once
// The one place that includes the coroutine header: the browser's standard library (libc++ 13)
// still keeps it in std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coroutine_std {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coroutine_std
#else
#include <experimental/coroutine>
namespace engine::coroutine_std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coroutine_std
#endif

namespace engine {
template <class Promise = void>
using CoroutineHandle = coroutine_std::coroutine_handle<Promise>;
using SuspendAlways = coroutine_std::suspend_always;
using SuspendNever = coroutine_std::suspend_never;
}  // namespace engine
