/*
 * Raises the soft limit on open files to the hard limit when it is lower, then compares it with
 * neededOpenFiles. If setrlimit fails, the old soft limit is kept. For example, soft 1024 and hard
 * 4096 become 4096 and pass; a hard limit of 32 prints the message and gives false.
 */
#include "filelimit.h"

#include <cstdio>
#include <sys/resource.h>

bool enoughOpenFiles()
{
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) {
        return true; // nothing known: Qt finds out as it goes
    }
    if (files.rlim_cur < files.rlim_max) {
        rlimit raised = files;
        raised.rlim_cur = files.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            files = raised;
        }
    }
    if (files.rlim_cur >= static_cast<rlim_t>(neededOpenFiles)) {
        return true;
    }
    std::fprintf(stderr,
                 "Ventolo: hra potřebuje mít otevřeno aspoň %d souborů najednou, smí jen %llu "
                 "(ulimit -n). Hra proto končí.\n",
                 neededOpenFiles, static_cast<unsigned long long>(files.rlim_cur));
    return false;
}
