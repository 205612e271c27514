#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>

namespace lab {

// The progress line's text: how much is done, the rate so far and the time
// left at that rate.
QString progressText(std::uint64_t done, std::uint64_t total, std::chrono::duration<double> spent);

// Shows a long run's progress on a terminal: from `delay` after the start the
// line is redrawn in place every `interval`, and the end erases it, so the
// run's own output starts on a clean line. Runs count into played().
class ProgressLine {
  public:
    struct Timing {
        std::chrono::milliseconds delay{1000};
        std::chrono::milliseconds interval{200};
    };

    ProgressLine(std::uint64_t total, std::FILE* stream, Timing timing);
    ~ProgressLine();

    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    std::atomic<std::uint64_t>& played() { return played_; }

  private:
    void drawUntilStopped();
    void draw(const QString& text);

    const std::uint64_t total_;
    std::FILE* const stream_;
    const Timing timing_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::atomic<std::uint64_t> played_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool drawn_ = false;
    std::thread drawer_;
};

// Whether the stream is a terminal, where a redrawn line makes sense.
bool isTerminal(std::FILE* stream);

} // namespace lab
