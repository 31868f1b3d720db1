#include "stream.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <poll.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace cli {

namespace {

// A line longer than the buffer is bad in any case; it is reported from what fits.
constexpr std::size_t BufferSize = 4 << 20;
// Less input than this a thread formats faster alone than the others could be woken.
constexpr std::size_t SliceSize = 64 << 10;

// Threads that wait for a job, run it on their part and report back. Whatever threads the system
// refuses to start are simply not there: a stream runs on fewer, down to the calling one.
class Pool
{
public:
    explicit Pool(unsigned wanted)
    {
        for (unsigned index = 1; index < wanted; ++index) {
            try {
                threads.emplace_back(&Pool::Serve, this, index);
            } catch (const std::system_error &) {
                break;
            }
        }
    }

    ~Pool()
    {
        {
            std::lock_guard const hold(lock);
            quit = true;
        }
        wake.notify_all();
        for (auto &thread : threads)
            thread.join();
    }

    unsigned Size() const { return static_cast<unsigned>(threads.size()) + 1; }

    // job(i) for i in 0..parts-1 (parts <= Size()); job(0) runs on the calling thread.
    void Run(unsigned parts, const std::function<void(unsigned)> &work)
    {
        if (parts > 1) {
            std::lock_guard const hold(lock);
            job = &work;
            count = parts;
            pending = parts - 1;
            ++generation;
        }
        if (parts > 1)
            wake.notify_all();
        work(0);
        if (parts > 1) {
            std::unique_lock hold(lock);
            done.wait(hold, [this] { return pending == 0; });
        }
    }

private:
    void Serve(unsigned index)
    {
        std::uint64_t seen = 0;
        for (;;) {
            const std::function<void(unsigned)> *work = nullptr;
            {
                std::unique_lock hold(lock);
                wake.wait(hold, [&] { return quit || generation != seen; });
                if (quit)
                    return;
                seen = generation;
                if (index < count)
                    work = job;
            }
            if (!work)
                continue;
            (*work)(index);
            std::lock_guard const hold(lock);
            if (--pending == 0)
                done.notify_one();
        }
    }

    std::mutex lock;
    std::condition_variable wake, done;
    std::uint64_t generation = 0;
    unsigned count = 0, pending = 0;
    bool quit = false;
    const std::function<void(unsigned)> *job = nullptr;
    std::vector<std::thread> threads;
};

// True when `fd` has input (or its end) that a read would return at once.
bool Waiting(int fd)
{
    pollfd poll_fd{fd, POLLIN, 0};
    return poll(&poll_fd, 1, 0) > 0 && (poll_fd.revents & (POLLIN | POLLHUP)) != 0;
}

// One read, retried when a signal interrupts it: bytes read, 0 at the end, -1 with errno set.
ssize_t ReadOnce(int fd, char *to, std::size_t room)
{
    for (;;) {
        auto const n = read(fd, to, room);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

class Streamer
{
public:
    Streamer(LineWriter &out, LineWriter &messages,
        const std::function<std::unique_ptr<LineFormatter>()> &make, unsigned threads)
        : out(out)
        , messages(messages)
        , pool(std::max(1u, threads))
        , formatters(pool.Size())
        , parts(pool.Size())
        , outs(pool.Size())
        , notes(pool.Size())
    {
        for (auto &formatter : formatters)
            formatter = make();
    }

    StreamResult Run(int in)
    {
        std::vector<char> data(BufferSize);
        std::size_t held = 0;
        bool end = false, skipping = false;
        while (!end && !result.WriteFailed) {
            auto n = ReadOnce(in, data.data() + held, data.size() - held);
            while (n > 0) {
                held += static_cast<std::size_t>(n);
                n = held < data.size() && Waiting(in)
                    ? ReadOnce(in, data.data() + held, data.size() - held)
                    : -2;
            }
            if (n == -1) {
                result.ReadError = errno;
                break;
            }
            end = n == 0;

            auto *begin = data.data();
            if (skipping) {
                // The rest of a line already reported as too long.
                auto const *newline = static_cast<char *>(std::memchr(begin, '\n', held));
                if (!newline) {
                    held = 0;
                    continue;
                }
                auto const dropped = static_cast<std::size_t>(newline + 1 - begin);
                std::memmove(begin, begin + dropped, held - dropped);
                held -= dropped;
                skipping = false;
            }
            std::size_t complete = held;
            if (!end) {
                auto const *newline = static_cast<char *>(memrchr(begin, '\n', held));
                complete = newline ? static_cast<std::size_t>(newline + 1 - begin) : 0;
            }
            if (complete == 0 && held == data.size()) {
                complete = held;
                skipping = true;
            }
            Lines(begin, complete, skipping);
            std::memmove(begin, begin + complete, held - complete);
            held -= complete;
        }
        return result;
    }

private:
    struct Part
    {
        const char *Begin = nullptr, *End = nullptr;
        std::uint64_t First = 0; // number of its first line
        bool Whole = false; // one line with no line end in it
        LineStatus Worst = LineStatus::Ok;
    };

    // Formats the lines of `text` and writes them. Each part ends after a line end, except the last
    // at the end of the input; `whole` makes all of `text` one line.
    void Lines(const char *text, std::size_t size, bool whole)
    {
        if (size == 0)
            return;
        auto const count = whole
            ? 1u
            : static_cast<unsigned>(std::clamp<std::size_t>(size / SliceSize, 1, parts.size()));
        auto const *start = text;
        auto const *const stop = text + size;
        for (unsigned i = 0; i < count; ++i) {
            auto &part = parts[i];
            part.Begin = start;
            part.End = stop;
            if (i + 1 < count) {
                auto const *target = std::max(start, text + size * (i + 1) / count);
                auto const *newline = static_cast<const char *>(
                    std::memchr(target, '\n', static_cast<std::size_t>(stop - target)));
                part.End = newline ? newline + 1 : stop;
            }
            part.First = next;
            part.Whole = whole;
            // A line end counts a line; so does a last line without one.
            next += whole ? 1 : static_cast<std::uint64_t>(std::count(part.Begin, part.End, '\n'));
            if (!whole && part.End == stop && part.End != part.Begin && stop[-1] != '\n')
                ++next;
            start = part.End;
        }
        pool.Run(count, [this](unsigned i) { Format(i); });

        for (unsigned i = 0; i < count; ++i)
            result.Worst = std::max(result.Worst, parts[i].Worst);
        if (!out.Write(outs.data(), count))
            result.WriteFailed = true;
        messages.Write(notes.data(), count);
    }

    void Format(unsigned index)
    {
        auto &part = parts[index];
        auto &formatter = *formatters[index];
        auto &text = outs[index];
        auto &note = notes[index];
        text.clear();
        note.clear();
        part.Worst = LineStatus::Ok;
        auto number = part.First;
        for (auto const *line = part.Begin; line < part.End; ++number) {
            auto const *newline = part.Whole ? nullptr
                                             : static_cast<const char *>(std::memchr(line, '\n',
                                                 static_cast<std::size_t>(part.End - line)));
            auto const *lineEnd = newline ? newline : part.End;
            std::string_view input(line, static_cast<std::size_t>(lineEnd - line));
            if (!input.empty() && input.back() == '\r')
                input.remove_suffix(1);
            part.Worst = std::max(part.Worst, formatter.Format(input, number, text, note));
            line = newline ? newline + 1 : part.End;
        }
    }

    LineWriter &out;
    LineWriter &messages;
    Pool pool;
    std::vector<std::unique_ptr<LineFormatter>> formatters;
    std::vector<Part> parts;
    std::vector<std::string> outs, notes; // each part's output and messages
    std::uint64_t next = 1;
    StreamResult result;
};

} // namespace

StreamResult RunStream(int in, LineWriter &out, LineWriter &messages,
    const std::function<std::unique_ptr<LineFormatter>()> &make, unsigned threads)
{
    Streamer streamer(out, messages, make, threads);
    return streamer.Run(in);
}

} // namespace cli
