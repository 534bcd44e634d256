// Reports the frame rate once for an installation, as measured on a bonus level, where it is lowest.
#pragma once

namespace lumbrel {

class FPSAnalytics {
public:
    static void OnSubLevelBegin();
    static void OnSubLevelEnd();

private:
    static inline bool capturing_ = false;
    static inline int startFrameIndex_ = 0;
    static inline float startTime_ = 0;
};

}  // namespace lumbrel
