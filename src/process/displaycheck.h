#pragma once

// Watches the toolkit's start. When it finds no display it can use (no X
// server, no Wayland compositor, no plugin for the platform asked), Qt would
// abort with a page of its own and a core dump; the game says it in one line
// and exits with status 1 instead. What the toolkit says while it starts is
// held back until it has started, then passed on.
class NoDisplayWatch {
  public:
    NoDisplayWatch();
    ~NoDisplayWatch();
    NoDisplayWatch(const NoDisplayWatch&) = delete;
    NoDisplayWatch& operator=(const NoDisplayWatch&) = delete;

    // The toolkit has started: its messages go out as usual from here on.
    void started();
};
