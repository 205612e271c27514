#include "progress.h"

#include <cmath>
#include <sys/ioctl.h>
#include <unistd.h>

namespace lab {
namespace {

// Whole numbers in groups of three: 240 000 000.
QString grouped(std::uint64_t n)
{
    QString digits = QString::number(n);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, QLatin1Char(' '));
    }
    return digits;
}

QString clock(std::uint64_t seconds)
{
    const auto two = [](std::uint64_t n) {
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    if (seconds >= 3600) {
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(two(seconds / 60 % 60), two(seconds % 60));
    }
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(two(seconds % 60));
}

// The terminal's width in columns, or 0 when it cannot be told.
int columns(std::FILE* stream)
{
    winsize size{};
    if (ioctl(fileno(stream), TIOCGWINSZ, &size) != 0) {
        return 0;
    }
    return size.ws_col;
}

} // namespace

QString progressText(std::uint64_t done, std::uint64_t total, std::chrono::duration<double> spent)
{
    const std::uint64_t percent = total ? std::min(done, total) * 100 / total : 100;
    const QString text =
        QStringLiteral("%1 of %2 matches (%3 %)").arg(grouped(done), grouped(total)).arg(percent);
    const double seconds = spent.count();
    if (done == 0 || seconds <= 0) {
        return text;
    }
    const double rate = done / seconds;
    const double left = (total - std::min(done, total)) / rate;
    return text + QStringLiteral(", %1 a second, %2 left")
                      .arg(grouped(static_cast<std::uint64_t>(rate)),
                           clock(static_cast<std::uint64_t>(std::ceil(left))));
}

ProgressLine::ProgressLine(std::uint64_t total, std::FILE* stream, Timing timing)
    : total_(total), stream_(stream), timing_(timing), drawer_([this] { drawUntilStopped(); })
{
}

ProgressLine::~ProgressLine()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    drawer_.join();
    if (drawn_) {
        // Back to the start of the line and erase to its end.
        std::fputs("\r\033[K", stream_);
        std::fflush(stream_);
    }
}

void ProgressLine::drawUntilStopped()
{
    std::unique_lock lock(mutex_);
    auto next = start_ + timing_.delay;
    while (!wake_.wait_until(lock, next, [this] { return stopping_; })) {
        draw(progressText(played_.load(std::memory_order_relaxed), total_,
                          std::chrono::steady_clock::now() - start_));
        // From now, not from the last turn: a late turn is not made up for.
        next = std::chrono::steady_clock::now() + timing_.interval;
    }
}

void ProgressLine::draw(const QString& text)
{
    // A line longer than the terminal would wrap, and \r would only return to
    // its last part.
    const int width = columns(stream_);
    const QString shown = width > 1 ? text.left(width - 1) : text;
    std::fputs(("\r" + shown + "\033[K").toUtf8().constData(), stream_);
    std::fflush(stream_);
    drawn_ = true;
}

bool isTerminal(std::FILE* stream) { return isatty(fileno(stream)) == 1; }

} // namespace lab
