#pragma once

#include <chrono>
#include <functional>
#include <future>

namespace skyvale {

/// Runs a function on a thread of its own. A sequence awaits it and reads the result on the main thread:
///
///     Worker<QString> worker(work);
///     co_await worker;
///     Log::Info(worker.Result());
///
/// The function must leave the scene alone. Destroying the worker waits for it.
template <class T>
class Worker {
public:
    explicit Worker(std::function<T()> work) : result_(std::async(std::launch::async, std::move(work))) {}

    bool IsDone() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    T Result() { return result_.get(); }

private:
    std::future<T> result_;
};

/// Has `step` called on the main thread at the start of the next frame. Any thread may post.
void PostToMainThread(std::function<void()> step);

} // namespace skyvale
