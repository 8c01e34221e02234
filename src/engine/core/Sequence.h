#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace skyvale {

struct Task;

/// What a sequence is waiting for.
struct Wait {
    enum class For { Frame, Seconds, RealSeconds, FixedStep, EndOfFrame };

    For what = For::Frame;
    float seconds = 0;
    /// Tested at once and then every frame.
    std::function<bool()> until;
};

/// Resumes in the first later frame by which that much game time has passed.
inline Wait Seconds(float seconds)
{
    return {Wait::For::Seconds, seconds};
}

/// Like `Seconds`, but time lost in a stall counts too.
inline Wait RealSeconds(float seconds)
{
    return {Wait::For::RealSeconds, seconds};
}

inline Wait NextFrame()
{
    return {Wait::For::Frame};
}

inline Wait FixedStep()
{
    return {Wait::For::FixedStep};
}

/// Resumes after everything else of this frame has run.
inline Wait EndOfFrame()
{
    return {Wait::For::EndOfFrame};
}

/// A timed sequence of steps: a coroutine that a component runs (`Component::Run`) and that ends with the component.
/// It can `co_await` one of the waits above, another sequence, or a variable with an `IsDone()`, such as a web
/// request. It takes its arguments by value and is never a capturing lambda, because it outlives its caller.
///
/// What a sequence throws passes to the sequence that awaits it; the outermost one's failure is logged.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence();

private:
    friend struct Task;

    struct Pause {
        Wait wait;

        bool await_ready() const { return wait.until && wait.until(); }
        void await_suspend(Handle waiting);
        void await_resume() const {}
    };

    struct Call {
        Handle inner;

        bool await_ready() const { return false; }
        void await_suspend(Handle outer) const;
        void await_resume() const;
    };

    explicit Sequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct Sequence::promise_type {
    Task* task = nullptr;
    Handle outer;
    std::exception_ptr failure;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause await_transform(Wait wait) const { return {std::move(wait)}; }
    Call await_transform(Sequence&& inner) const { return {inner.handle_}; }

    template <class Job>
    auto await_transform(Job& job) const -> decltype(job.IsDone(), Pause())
    {
        return {{.until = [&job] { return job.IsDone(); }}};
    }
};

/// Lets a sequence that was started be stopped later. An empty or finished one ignores that.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<Task> task_;
};

} // namespace skyvale
