/*
 * Presents a Crtc's modes as the screen shows them. Each query takes a fresh reading and swaps
 * width and height when the CRTC is sideways. change maps a requested size back to the first
 * driven mode of that shape, and guards the first switch away from the current mode.
 */
#include "crtcdisplaymodes.h"

namespace {

DisplayModes::Mode shown(const Crtc::Mode& mode, bool sideways)
{
    return sideways ? DisplayModes::Mode{mode.height, mode.width}
                    : DisplayModes::Mode{mode.width, mode.height};
}

bool sameSize(const DisplayModes::Mode& a, const DisplayModes::Mode& b)
{
    return a.width == b.width && a.height == b.height;
}

} // namespace

CrtcDisplayModes::CrtcDisplayModes(std::unique_ptr<Crtc> crtc) : crtc_(std::move(crtc)) {}

bool CrtcDisplayModes::listMode(std::int32_t index, Mode& mode)
{
    // Only index 0 takes a new reading and rebuilds listed_; later indices reuse it, so a listing
    // must start at 0.
    if (index == 0) {
        listed_.clear();
        const Crtc::State state = crtc_->read();
        for (const Crtc::Mode& offered : state.modes) {
            listed_.push_back(shown(offered, state.sideways));
        }
    }
    if (index < 0 || static_cast<std::size_t>(index) >= listed_.size()) {
        return false;
    }
    mode = listed_[static_cast<std::size_t>(index)];
    return true;
}

void CrtcDisplayModes::change(const Mode& mode)
{
    const Crtc::State state = crtc_->read();
    for (const Crtc::Mode& offered : state.modes) {
        // Sizes are compared as shown: on a sideways CRTC, a request for 768 x 1024 matches the
        // driven 1024 x 768 mode.
        if (sameSize(shown(offered, state.sideways), mode)) {
            // With no current mode there is nothing to leave, so nothing is guarded.
            const bool away = state.current && state.current->id != offered.id;
            if (away && !guarded_ && !back_) {
                crtc_->guard(offered);
                guarded_ = true;
            }
            crtc_->setMode(offered);
            return;
        }
    }
}

QSize CrtcDisplayModes::currentSize()
{
    const Crtc::State state = crtc_->read();
    // An empty QSize means the CRTC shows nothing.
    if (!state.current) {
        return {};
    }
    const Mode size = shown(*state.current, state.sideways);
    return {size.width, size.height};
}
