// The program's threads for the list's background work: the checks' workers,
// the view's sorts, filters and merges, the export's pipeline.  One pool,
// whose threads wait for the next work once theirs is done (starting a
// thread for every step of a sort of a few hundred thousand rows would cost
// more than the step), and two ways to use it:
//
//  - Parallel(n, work): work(t) for t = 0 … n − 1, the first on the calling
//    thread, returning once every share has ended.  A share that no thread
//    could be had for runs on the calling thread after its own.  An
//    exception a share throws is caught where it is thrown, and the first one
//    is thrown again on the calling thread once every share has ended: the
//    caller never unwinds while a thread still runs its work.
//
//  - Job: work(stop) on a thread of the pool, beside the caller, which asks
//    it to stop (the stop token) and waits for it (Join, or the Job's end).
//    When no thread can be had the work runs on the calling thread before
//    Start returns, with the same outcome.  An exception the work throws ends
//    the job as failed: Failure() holds it for the owner, who reports it.
//
// No thread of the pool is a thread of the window's: whatever the work
// gives back is plain data that its owner takes once the work has ended.
//
// A thread is back among the waiting ones before the owner of its work hears
// that the work ended: work handed over once the last has been waited for
// finds the same threads, and the pool grows only with work that runs at the
// same time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace planetovka {

class WorkPool {
public:
    // The program's pool.
    static WorkPool& Shared();

    WorkPool() = default;
    ~WorkPool();  // asks its threads to end and waits for them
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    void Parallel(int shares, const std::function<void(int)>& work);

    class Job {
    public:
        Job() = default;
        ~Job();  // RequestStop, then Join
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;
        Job(Job&&) noexcept = default;
        Job& operator=(Job&& other) noexcept;

        bool Started() const { return state_ != nullptr; }
        void RequestStop();
        // The work has returned (or thrown); what it wrote is then the
        // owner's to read.
        bool Done() const;
        // Waits until Done.
        void Join();
        // After Done: what the work threw, or null.
        std::exception_ptr Failure() const;
        // Whether the work ran on the caller's thread: no thread could be had.
        bool RanHere() const;

    private:
        friend class WorkPool;
        struct State;
        std::shared_ptr<State> state_;
    };
    Job Start(std::function<void(std::stop_token)> work);
    // The same on a thread of the pool only: when none can be had, the work
    // does not run and the Job is not Started (work that waits for more
    // work, as the checks' workers do, cannot run on the caller's thread).
    Job TryStart(std::function<void(std::stop_token)> work);

    // For the tests: the next `count` hand-overs find no thread, as on a
    // system whose threads have run out (a thread that cannot start).  The
    // work in progress goes on.
    void RefuseNext(int count) { refuse_.store(count); }
    // Threads started and still kept (working or waiting).
    int Threads() const;
    // Of them, those waiting for work.
    int Idle() const;

private:
    // The work, which catches what it throws, and what tells its owner that
    // it ended: run once the thread waits for work again.
    struct Task {
        std::function<void()> run;
        std::function<void()> ended;
    };
    // Hands the task to a waiting thread or a new one; false when neither
    // could be had (the caller then runs it itself).
    bool Submit(Task task);
    static Task JobTask(const std::shared_ptr<Job::State>& state);
    bool StartThread();
    void Serve(std::stop_token stop);

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Task> queue_;
    std::vector<std::jthread> threads_;
    int idle_ = 0;
    std::atomic<int> refuse_{0};
};

}  // namespace planetovka
