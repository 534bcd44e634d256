// Drops what is written to standard error while it lives. System libraries that find no device print a page
// of complaints, where one line of ours is enough.
#pragma once

namespace lumbrel {

class MutedErrors {
public:
    MutedErrors();
    MutedErrors(const MutedErrors&) = delete;
    ~MutedErrors();

private:
    const int errors_;  // the stream's own file descriptor, kept aside
};

}  // namespace lumbrel
