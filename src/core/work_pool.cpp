/*
 * Runs work on threads that are started on demand and then kept. Parallel, Start and TryStart wrap
 * their work in a Task of two calls, run and ended, and give it to Submit, which queues it for a
 * waiting thread or starts one. Serve is the loop of each thread: it takes a task, runs it, counts
 * itself idle again and then calls ended. mutex_ guards the queue, the threads and the idle count;
 * each Round or Job has its own mutex for its outcome.
 */
#include "core/work_pool.h"

#include <system_error>
#include <utility>

namespace planetovka {

WorkPool& WorkPool::Shared()
{
    static WorkPool pool;
    return pool;
}

WorkPool::~WorkPool()
{
    // Taken out of threads_ so that the joins, as this vector goes, happen without mutex_, which a
    // thread needs to leave its wait. Tasks still queued are run first: even after a stop, the
    // wait in Serve reports work while the queue holds some.
    std::vector<std::jthread> threads;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        threads.swap(threads_);
    }
    for (std::jthread& t : threads) t.request_stop();
    wake_.notify_all();
    // The jthreads join as they go.
}

int WorkPool::Threads() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(threads_.size());
}

int WorkPool::Idle() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return idle_;
}

bool WorkPool::StartThread()
{
    // Under the mutex.
    try {
        threads_.emplace_back([this](std::stop_token stop) { Serve(stop); });
    } catch (const std::system_error&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// A waiting thread is free only when no queued task counts on it: with idle_ 2 and one task
// queued, the next is just queued; with two queued, it needs a new thread.
bool WorkPool::Submit(Task task)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (refuse_.load() > 0) {
            refuse_.fetch_sub(1);
            return false;
        }
        // Every task queued has a waiting thread of its own: none waits
        // behind a long one.
        if (idle_ <= static_cast<int>(queue_.size()) && !StartThread()) return false;
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
    return true;
}

void WorkPool::Serve(std::stop_token stop)
{
    std::unique_lock<std::mutex> lock(mutex_);
    ++idle_;
    for (;;) {
        const bool work = wake_.wait(lock, stop, [this] { return !queue_.empty(); });
        --idle_;
        if (!work) return;
        Task task = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        // A task catches what its work throws (Parallel and Start wrap it).
        task.run();
        task.run = nullptr;
        lock.lock();
        // Waiting again before the owner hears of the end, so that its next
        // work finds this thread instead of starting one.  A task handed
        // over meanwhile is taken once the thread waits: the wait looks at
        // the queue first.
        ++idle_;
        if (!task.ended) continue;
        lock.unlock();
        task.ended();
        task.ended = nullptr;
        lock.lock();
    }
}

// ---- Parallel ------------------------------------------------------------------

void WorkPool::Parallel(int shares, const std::function<void(int)>& work)
{
    // Zero or fewer shares still run work(0) once.
    if (shares <= 1) {
        work(0);
        return;
    }
    struct Round {
        std::mutex mutex;
        std::condition_variable done;
        int left = 0;
        std::exception_ptr failure;
        void Run(const std::function<void(int)>& work, int t)
        {
            try {
                work(t);
            } catch (...) {
                std::lock_guard<std::mutex> lock(mutex);
                if (!failure) failure = std::current_exception();
            }
        }
        void Ended()
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Notified with the mutex held: the caller cannot leave its wait, and so cannot
            // destroy the round on its stack, before the notification is done.
            if (--left == 0) done.notify_all();
        }
    } round;
    std::vector<int> here{0};
    // Set to the full number before the first Submit, or a share that ends early could bring the
    // count to 0 too soon. With 4 shares and the last refused, here holds 0 and 3, and all four
    // count down.
    round.left = shares;
    for (int t = 1; t < shares; ++t)
        if (!Submit({[&round, &work, t] { round.Run(work, t); }, [&round] { round.Ended(); }})) here.push_back(t);
    for (const int t : here) {
        round.Run(work, t);
        round.Ended();
    }
    std::unique_lock<std::mutex> lock(round.mutex);
    round.done.wait(lock, [&round] { return round.left == 0; });
    if (round.failure) std::rethrow_exception(round.failure);
}

// ---- Jobs ----------------------------------------------------------------------

struct WorkPool::Job::State {
    std::stop_source stop;
    std::function<void(std::stop_token)> work;
    mutable std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool ranHere = false;
    std::exception_ptr failure;

    std::exception_ptr caught;  // the thread's that ran the work, until Ended

    void Run()
    {
        try {
            work(stop.get_token());
        } catch (...) {
            caught = std::current_exception();
        }
        // What the work holds goes before the owner is told.
        work = nullptr;
    }
    void Ended()
    {
        std::lock_guard<std::mutex> lock(mutex);
        failure = std::move(caught);
        done = true;
        ended.notify_all();
    }
};

// Both calls share ownership of the state: an owner woken in Join may drop its own reference while
// the thread is still returning from Ended.
WorkPool::Task WorkPool::JobTask(const std::shared_ptr<Job::State>& state)
{
    return {[state] { state->Run(); }, [state] { state->Ended(); }};
}

WorkPool::Job WorkPool::Start(std::function<void(std::stop_token)> work)
{
    Job job;
    job.state_ = std::make_shared<Job::State>();
    job.state_->work = std::move(work);
    std::shared_ptr<Job::State> state = job.state_;
    if (!Submit(JobTask(state))) {
        state->ranHere = true;
        state->Run();
        state->Ended();
    }
    return job;
}

WorkPool::Job WorkPool::TryStart(std::function<void(std::stop_token)> work)
{
    Job job;
    auto state = std::make_shared<Job::State>();
    state->work = std::move(work);
    // On refusal state_ stays null, which is what makes Started() false, and the work is destroyed
    // without having run.
    if (Submit(JobTask(state))) job.state_ = std::move(state);
    return job;
}

WorkPool::Job::~Job()
{
    RequestStop();
    Join();
}

WorkPool::Job& WorkPool::Job::operator=(Job&& other) noexcept
{
    if (this != &other) {
        // The work held so far must end before its state is replaced, so the assignment can block.
        RequestStop();
        Join();
        state_ = std::move(other.state_);
    }
    return *this;
}

void WorkPool::Job::RequestStop()
{
    if (state_) state_->stop.request_stop();
}

bool WorkPool::Job::Done() const
{
    // A default-made or moved-from Job has nothing to wait for and counts as done.
    if (!state_) return true;
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->done;
}

void WorkPool::Job::Join()
{
    if (!state_) return;
    std::unique_lock<std::mutex> lock(state_->mutex);
    state_->ended.wait(lock, [this] { return state_->done; });
}

std::exception_ptr WorkPool::Job::Failure() const
{
    if (!state_) return nullptr;
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->failure;
}

bool WorkPool::Job::RanHere() const { return state_ && state_->ranHere; }

}  // namespace planetovka
