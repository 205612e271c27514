#pragma once

#include "displaymodes.h"

#include <memory>
#include <optional>
#include <vector>

// The CRTC that shows the game, as RandR describes it: the modes of its
// output in the orientation the output drives them, and whether the CRTC
// turns the picture a quarter on its way to the screen.
class Crtc {
  public:
    struct Mode {
        unsigned long id = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
    };

    // One reading of RandR: every question it answers costs the display
    // round trips, and the game asks several at once.
    struct State {
        std::vector<Mode> modes;
        // Nothing when the CRTC shows nothing.
        std::optional<Mode> current;
        // Rotated by 90 or 270 degrees: a portrait monitor.
        bool sideways = false;
    };

    virtual ~Crtc() = default;

    virtual State read() = 0;
    // Keeps the rotation, the position and the outputs.
    virtual void setMode(const Mode& mode) = 0;
    // Before the game's own switch to gameMode: however the game ends, the
    // mode shown now comes back if gameMode is still set.
    virtual void guard(const Mode& gameMode) = 0;
};

// Display modes measured as the screen shows them: on a monitor turned on its
// side, the 1920 x 1080 mode is 1080 x 1920. The list, the current size and a
// change all use this one measure, so the size saved at start-up finds its
// mode again at the end.
class CrtcDisplayModes : public DisplayModes {
  public:
    explicit CrtcDisplayModes(std::unique_ptr<Crtc> crtc);

    bool listMode(std::int32_t index, Mode& mode) override;
    void change(const Mode& mode) override;
    QSize currentSize() override;
    void switchingBack() override { back_ = true; }

  private:
    std::unique_ptr<Crtc> crtc_;
    // Only the game's first switch away from the mode it found is guarded.
    bool guarded_ = false;
    bool back_ = false;
    std::vector<Mode> listed_;
};
