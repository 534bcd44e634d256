// Starts the crash-report service, and from then on hands it every line of the log.
#pragma once

namespace lumbrel {

struct FirebaseEvents {
    static void Init();
};

}  // namespace lumbrel
