#include "fontconfigsetup.h"

#include <fontconfig/fontconfig.h>
#include <future>

namespace fontconfigsetup {
namespace {

// Two set-ups at once would each read everything, and one would be thrown
// away: whoever reads fonts next waits for this one.
std::shared_future<void>& setUp()
{
    static std::shared_future<void> done;
    return done;
}

} // namespace

void start()
{
    setUp() = std::async(std::launch::async, [] { FcInit(); }).share();
}

void wait()
{
    if (setUp().valid()) {
        setUp().wait();
    }
}

} // namespace fontconfigsetup
