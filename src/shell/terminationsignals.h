#pragma once

#include <functional>

// Runs the handler on the event loop when SIGINT or SIGTERM arrives, so the
// display is restored as by "Konec".
void onTerminationSignals(std::function<void()> handler);
