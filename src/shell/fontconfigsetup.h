#pragma once

// fontconfig's set-up (its configuration files and caches, a few
// milliseconds) needs no display, so it runs on a thread of its own from the
// first line of main while Qt connects to the display. fontconfig keeps what
// it read for the whole process.
namespace fontconfigsetup {

// Once, before any other thread reads fonts.
void start();

// Returns when the set-up is done; at once when it never started.
void wait();

} // namespace fontconfigsetup
