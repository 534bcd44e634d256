/*
 * Points standard error at /dev/null and puts the saved descriptor back at the end.
 */
#include "engine/os/muted_errors.h"

#include <fcntl.h>
#include <unistd.h>

namespace lumbrel {

MutedErrors::MutedErrors() : errors_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (errors_ >= 0) dup2(nowhere, STDERR_FILENO);
    // The duplicate made by dup2 stays open without this one.
    close(nowhere);
}

MutedErrors::~MutedErrors() {
    dup2(errors_, STDERR_FILENO);
    close(errors_);
}

}  // namespace lumbrel
