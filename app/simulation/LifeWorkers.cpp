/*
 * Plays numbered lives in forked processes and returns their outcomes in index order. Workers draw
 * indexes from one counter in shared memory and send each outcome as a record through a pipe of
 * their own. The parent polls the pipes, cuts the bytes into records and files each life under its
 * index. Once every pipe has closed or an error is known, it waits for all the workers and throws
 * the first error, if there is one. With one worker or fewer, the lives are played in the calling
 * process.
 */
#include "app/simulation/LifeWorkers.h"

#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

namespace ll {

namespace {

// A worker sends each outcome as one record: its size, the life's index, whether it is a life or an
// error, then the fields. Figures travel as their bytes, so that a merged table is the same to the
// last bit as one played in a single process.
enum class RecordKind : uint8_t { Life = 0, Error = 1 };

// The length is known only at the end, so the record starts with a zero that Finish overwrites.
class RecordWriter {
public:
    RecordWriter(int index, RecordKind kind) {
        Put(uint32_t{0});
        Put(static_cast<int32_t>(index));
        Put(kind);
    }
    // Copies the value's raw bytes, so T must be trivially copyable. Byte order and type sizes
    // need no care, because both ends are forks of one program.
    template <typename T>
    void Put(T value) {
        char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        bytes_.append(raw, sizeof(T));
    }
    void PutText(const std::string& text) {
        Put(static_cast<uint32_t>(text.size()));
        bytes_ += text;
    }
    const std::string& Finish() {
        // The size leaves out its own four bytes: an error with a 5-letter text takes 18 bytes and
        // states 14.
        const auto size = static_cast<uint32_t>(bytes_.size() - sizeof(uint32_t));
        std::memcpy(bytes_.data(), &size, sizeof size);
        return bytes_;
    }

private:
    std::string bytes_;
};

// Reads in place without owning the bytes, so the buffer must not change while a reader is in use.
class RecordReader {
public:
    RecordReader(const char* begin, const char* end) : at_(begin), end_(end) {}
    template <typename T>
    T Take() {
        if (static_cast<size_t>(end_ - at_) < sizeof(T)) throw std::runtime_error("a worker sent a cut-off record");
        T value;
        std::memcpy(&value, at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }
    std::string TakeText() {
        const auto size = Take<uint32_t>();
        if (static_cast<size_t>(end_ - at_) < size) throw std::runtime_error("a worker sent a cut-off record");
        std::string text(at_, size);
        at_ += size;
        return text;
    }

private:
    const char* at_;
    const char* end_;
};

// The fields carry no names, so ReadLife must take them in this same order and with the same
// widths.
std::string LifeRecord(int index, const LifeOutcome& life) {
    RecordWriter record(index, RecordKind::Life);
    record.Put(static_cast<int32_t>(life.end));
    record.Put(static_cast<int32_t>(life.startAge));
    record.Put(static_cast<int32_t>(life.ageAtEnd));
    record.Put(static_cast<int32_t>(life.bestSection));
    record.Put(static_cast<int32_t>(life.bankruptcies));
    for (const std::optional<int64_t>& money : life.moneyAt) {
        record.Put(static_cast<uint8_t>(money.has_value()));
        record.Put(money.value_or(0));
    }
    record.Put(static_cast<uint32_t>(life.years.size()));
    for (const LifeOutcome::Year& year : life.years) {
        record.Put(static_cast<int32_t>(year.age));
        record.Put(year.money);
        record.Put(year.health);
        record.Put(year.mood);
    }
    return record.Finish();
}

LifeOutcome ReadLife(RecordReader& record) {
    LifeOutcome life;
    life.end = static_cast<DeathType>(record.Take<int32_t>());
    life.startAge = record.Take<int32_t>();
    life.ageAtEnd = record.Take<int32_t>();
    life.bestSection = record.Take<int32_t>();
    life.bankruptcies = record.Take<int32_t>();
    for (std::optional<int64_t>& money : life.moneyAt) {
        const bool known = record.Take<uint8_t>() != 0;
        // Taken even when the flag says there is no value, since the writer then sends a zero;
        // skipping it would shift every later field by eight bytes.
        const auto value = record.Take<int64_t>();
        if (known) money = value;
    }
    life.years.resize(record.Take<uint32_t>());
    for (LifeOutcome::Year& year : life.years) {
        year.age = record.Take<int32_t>();
        year.money = record.Take<int64_t>();
        year.health = record.Take<float>();
        year.mood = record.Take<float>();
    }
    return life;
}

// A write to a pipe may be interrupted or accept only part of the bytes, so it is repeated from
// where it stopped. False means the rest could not be sent.
bool WriteAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t wrote = write(fd, bytes.data() + sent, bytes.size() - sent);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        sent += static_cast<size_t>(wrote);
    }
    return true;
}

// Never returns: a worker leaves without the parent's exit handlers or its buffered output.
[[noreturn]] void RunWorker(int fd, std::atomic<int>& next, int count, const LifeWorkers::PlayLife& play) {
    // Kept outside the try block so that the error record can name the life that failed.
    int index = -1;
    try {
        // fetch_add gives each index to one worker only, and a quick worker simply draws more of
        // them. The first index at or above count ends the worker.
        while ((index = next.fetch_add(1)) < count) {
            if (!WriteAll(fd, LifeRecord(index, play(index)))) _exit(1);
        }
        _exit(0);
    } catch (const std::exception& error) {
        RecordWriter record(index, RecordKind::Error);
        record.PutText(error.what());
        WriteAll(fd, record.Finish());
    }
    _exit(1);
}

std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) return "was stopped by signal " + std::to_string(WTERMSIG(status));
    return "exited with code " + std::to_string(WEXITSTATUS(status));
}

struct Worker {
    pid_t pid = -1;
    // -1 once the parent has closed its end, which takes the worker out of polling.
    int fd = -1;
    std::string pending;  // bytes of a record not yet whole
};

// Takes every whole record out of the worker's pending bytes.
void TakeRecords(Worker& worker, std::vector<std::optional<LifeOutcome>>& lives, int& done, std::optional<std::string>& error,
                 const LifeWorkers::LifeDone& onDone) {
    size_t at = 0;
    while (worker.pending.size() - at >= sizeof(uint32_t)) {
        uint32_t size = 0;
        std::memcpy(&size, worker.pending.data() + at, sizeof size);
        // A read may stop in the middle of a record. If 10 bytes of an 18-byte record are there, 6
        // follow the size but 14 are needed, so they wait for the next read.
        if (worker.pending.size() - at - sizeof size < size) break;
        RecordReader record(worker.pending.data() + at + sizeof size, worker.pending.data() + at + sizeof size + size);
        // Moved on before the fields are read, so that the `continue` for an error record also
        // leaves that record behind.
        at += sizeof size + size;
        const auto index = record.Take<int32_t>();
        const auto kind = record.Take<RecordKind>();
        if (kind == RecordKind::Error) {
            if (!error) error = "life " + std::to_string(index + 1) + ": " + record.TakeText();
            continue;
        }
        // Refusing repeated indexes keeps the count of finished lives equal to the number of
        // filled places, which the final unpacking relies on.
        if (index < 0 || static_cast<size_t>(index) >= lives.size() || lives[index]) {
            throw std::runtime_error("a worker sent life " + std::to_string(index) + ", which was not asked of it");
        }
        lives[index] = ReadLife(record);
        onDone(++done);
    }
    worker.pending.erase(0, at);
}

std::vector<LifeOutcome> PlayInOneProcess(int count, const LifeWorkers::PlayLife& play, const LifeWorkers::LifeDone& done) {
    std::vector<LifeOutcome> lives;
    lives.reserve(count);
    for (int i = 0; i < count; ++i) {
        lives.push_back(play(i));
        done(i + 1);
    }
    return lives;
}

}  // namespace

std::vector<LifeOutcome> LifeWorkers::Play(int count, int workers, const PlayLife& play, const LifeDone& done) {
    workers = std::min(workers, count);
    if (workers <= 1) return PlayInOneProcess(count, play, done);

    // Ordinary memory is copied by a fork, so each worker would count from 0 and play every life.
    // A shared mapping stays the same memory in all of them.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error(std::string("cannot share the list of lives: ") + strerror(errno));
    static_assert(std::atomic<int>::is_always_lock_free, "workers in other processes share the counter");
    auto* next = new (shared) std::atomic<int>(0);

    // Whatever is buffered would otherwise be written again by every worker.
    std::cout.flush();
    std::cerr.flush();
    std::vector<Worker> running;
    for (int w = 0; w < workers; ++w) {
        int ends[2];
        // If a pipe or a fork fails, the workers already started carry on and share all the lives
        // through the counter.
        if (pipe(ends) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            for (const Worker& other : running) close(other.fd);
            RunWorker(ends[1], *next, count, play);
        }
        // The parent must give up its write end before the next fork. While any process holds one
        // open, reading never reports the end, and the loop below would wait forever.
        close(ends[1]);
        if (pid < 0) {
            close(ends[0]);
            break;
        }
        running.push_back({pid, ends[0], {}});
    }

    std::vector<std::optional<LifeOutcome>> lives(count);
    int finished = 0;
    std::optional<std::string> error;
    if (running.empty()) error = std::string("cannot start a worker: ") + strerror(errno);
    std::vector<pollfd> watched;
    // These pointers stay valid because `running` no longer grows once the workers are started.
    std::vector<Worker*> watchedWorkers;
    for (;;) {
        watched.clear();
        watchedWorkers.clear();
        for (Worker& worker : running) {
            if (worker.fd < 0) continue;
            watched.push_back({worker.fd, POLLIN, 0});
            watchedWorkers.push_back(&worker);
        }
        if (watched.empty() || error) break;
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) continue;
            error = std::string("cannot wait for the workers: ") + strerror(errno);
            break;
        }
        for (size_t i = 0; i < watched.size(); ++i) {
            // Any flag counts, not just POLLIN: a pipe whose writer has gone may report only a
            // hang-up, and the read then finds the end.
            if (watched[i].revents == 0) continue;
            Worker& worker = *watchedWorkers[i];
            char chunk[16384];
            const ssize_t got = read(worker.fd, chunk, sizeof chunk);
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (got <= 0) {
                close(worker.fd);
                worker.fd = -1;
                continue;
            }
            worker.pending.append(chunk, static_cast<size_t>(got));
            try {
                TakeRecords(worker, lives, finished, error, done);
            } catch (const std::runtime_error& bad) {
                // Kept rather than passed on, so that the workers are still stopped and waited for
                // below.
                error = bad.what();
            }
        }
    }
    // On an error the other workers' lives are of no use: stop them rather than wait.
    for (Worker& worker : running) {
        // A pipe still open here means the loop ended early; after a normal run all are closed and
        // no worker is signalled.
        if (worker.fd >= 0) {
            kill(worker.pid, SIGTERM);
            close(worker.fd);
        }
        int status = 0;
        while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {}
        // Checked only while no error is known, so workers stopped by the signal above do not hide
        // the first cause.
        if (!error && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            error = "a worker " + HowItEnded(status);
        }
    }
    // Every worker has been waited for by now, so none can still be using the counter.
    next->~atomic();
    munmap(shared, sizeof(std::atomic<int>));
    if (!error && finished < count) error = "the workers stopped after " + std::to_string(finished) + " lives";
    if (error) throw std::runtime_error(*error);

    std::vector<LifeOutcome> outcomes;
    outcomes.reserve(count);
    // Without an error every place is filled. Going by index makes the order independent of which
    // worker finished first.
    for (std::optional<LifeOutcome>& life : lives) outcomes.push_back(std::move(*life));
    return outcomes;
}

}  // namespace ll
