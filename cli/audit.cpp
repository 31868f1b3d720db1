#include "audit.h"

#include "pool.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

namespace cli {

namespace {

// Errors seen in practice are a day or two; a flat table keeps the inner loop free of map work.
constexpr std::int64_t HistogramReach = 64;

struct Worker
{
    std::uint64_t Pairs = 0;
    std::uint64_t Misses = 0;
    std::array<std::uint64_t, 2 * HistogramReach + 1> Near{};
    std::map<std::int64_t, std::uint64_t> Far;
    std::vector<AuditMiss> FirstMisses;
};

// The pairs (date1, first..end) of the row that starts its to dates at `first`.
void CheckRow(std::int64_t date1, std::int64_t first, std::int64_t last, std::int64_t end,
    std::int32_t limit, std::size_t keepMisses, Worker &worker)
{
    auto const width = static_cast<std::uint64_t>(last - first + 1);
    auto const rowStart = static_cast<std::uint64_t>(date1 - first) * width;
    for (auto date2 = first; date2 <= end; ++date2) {
        auto const pair = calc::CheckPair(static_cast<calc::TDateTime>(date1),
            static_cast<calc::TDateTime>(date2), calc::Recalc::YmdOnly);
        if (pair.Error >= -HistogramReach && pair.Error <= HistogramReach)
            ++worker.Near[static_cast<std::size_t>(pair.Error + HistogramReach)];
        else
            ++worker.Far[pair.Error];
        if (calc::IsReported(pair, limit)) {
            ++worker.Misses;
            if (worker.FirstMisses.size() < keepMisses)
                worker.FirstMisses.push_back(
                    {rowStart + static_cast<std::uint64_t>(date2 - first) + 1, pair});
        }
    }
    worker.Pairs += static_cast<std::uint64_t>(end - first + 1);
}

} // namespace

AuditResult Audit(std::int64_t first, std::int64_t last, std::int32_t limit, unsigned threads,
    std::size_t keepMisses, const std::function<void(std::uint64_t, std::uint64_t)> &progress,
    const std::atomic<bool> *stop)
{
    auto const width = static_cast<std::uint64_t>(last - first + 1);
    threads = std::max(1u, threads);

    // Rows are handed out in increasing order, so each worker's misses come in pair order and
    // its first few are all the merge needs.
    std::atomic<std::int64_t> nextRow{first};
    std::atomic<std::uint64_t> rowsDone{0};
    std::vector<Worker> workers(threads + 1);
    std::mutex failureLock;
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
    auto const stopped = [&] { return failed || (stop && *stop); };
    auto const work = [&](Worker &worker) {
        try {
            for (auto row = nextRow++; row <= last && !stopped(); row = nextRow++) {
                CheckRow(row, first, last, last, limit, keepMisses, worker);
                rowsDone.fetch_add(1, std::memory_order_relaxed);
            }
        } catch (...) {
            // An escaping exception would end the process; hand it to the caller instead.
            std::lock_guard const lock(failureLock);
            if (!failure)
                failure = std::current_exception();
            failed = true;
        }
    };

    // The calling thread reports; it joins the work when no progress is wanted, or when no
    // thread started to do it.
    Pool pool(progress ? threads : threads - 1, progress ? 0 : 1);
    auto const helpers = pool.Threads();
    pool.Start(helpers, [&](unsigned i) { work(workers[i + 1]); });
    if (progress && helpers > 0) {
        while (rowsDone.load(std::memory_order_relaxed) < width && !stopped()) {
            progress(rowsDone.load(std::memory_order_relaxed) * width, width * width);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    } else {
        work(workers[0]);
    }
    pool.Wait();
    if (failure)
        std::rethrow_exception(failure);
    if (progress && rowsDone == width)
        progress(width * width, width * width);

    AuditResult result;
    result.Interrupted = rowsDone.load() < width;
    for (auto &worker : workers) {
        result.Pairs += worker.Pairs;
        result.Misses += worker.Misses;
        for (std::int64_t error = -HistogramReach; error <= HistogramReach; ++error)
            if (auto const count = worker.Near[static_cast<std::size_t>(error + HistogramReach)])
                result.Histogram[error] += count;
        for (auto const &[error, count] : worker.Far)
            result.Histogram[error] += count;
        result.FirstMisses.insert(
            result.FirstMisses.end(), worker.FirstMisses.begin(), worker.FirstMisses.end());
    }
    std::sort(result.FirstMisses.begin(), result.FirstMisses.end(),
        [](const AuditMiss &a, const AuditMiss &b) { return a.Ordinal < b.Ordinal; });
    if (result.FirstMisses.size() > keepMisses)
        result.FirstMisses.resize(keepMisses);
    return result;
}

double SecondsPerPair(std::int64_t first, std::int64_t last, std::int32_t limit)
{
    // A row from the middle, cut to a few milliseconds of work.
    auto const end = std::min(last, first + 19999);
    Worker worker;
    auto const start = std::chrono::steady_clock::now();
    CheckRow(first + (last - first) / 2, first, last, end, limit, 0, worker);
    std::chrono::duration<double> const took = std::chrono::steady_clock::now() - start;
    return took.count() / static_cast<double>(worker.Pairs);
}

} // namespace cli
