/*
 * listMode serves sizes from modes by index and returns false past the end. change records the
 * size it is asked for, and currentSize returns current. Each call is recorded before any
 * configured throw, so a test still sees the call that failed.
 */
#pragma once

#include "display/displaymodes.h"

#include <QList>
#include <QSize>
#include <optional>
#include <stdexcept>

// A display with a fixed list of modes that records what it is asked and can
// throw from either call.
class RecordingDisplayModes : public DisplayModes {
  public:
    enum class Throw { Nothing, StdException, Integer };

    QList<QSize> modes;
    QSize current{1024, 768};
    std::optional<int> throwAtIndex;
    bool throwOnChange = false;
    Throw kind = Throw::StdException;

    QList<int> askedIndices;
    QList<QSize> changes;

    bool listMode(std::int32_t index, Mode& mode) override
    {
        askedIndices << index;
        // An empty optional never equals an index, so nothing throws here unless throwAtIndex is
        // set.
        if (throwAtIndex == index) {
            raise();
        }
        if (index < 0 || index >= modes.size()) {
            return false;
        }
        mode.width = modes[index].width();
        mode.height = modes[index].height();
        return true;
    }

    void change(const Mode& mode) override
    {
        changes << QSize(mode.width, mode.height);
        if (throwOnChange) {
            raise();
        }
    }

    QSize currentSize() override { return current; }

  private:
    void raise() const
    {
        // An int is thrown so that callers are also tested against exceptions outside
        // std::exception.
        if (kind == Throw::Integer) {
            throw 42;
        }
        throw std::runtime_error("display gone");
    }
};
