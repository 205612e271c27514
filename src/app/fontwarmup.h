#pragma once

#include <thread>

// Reads the desktop's fonts on a thread of its own while the window is built,
// so that the menu's first frame finds them ready: fontconfig's set-up, the
// font list and the fallback list of the menu's font. Qt's font
// database is thread-safe; text that needs it sooner waits for the thread.
// The thread is joined when the object goes. Where no thread can be made,
// the fonts are read at once.
class FontWarmUp {
  public:
    FontWarmUp();

  private:
    std::jthread thread_;
};
