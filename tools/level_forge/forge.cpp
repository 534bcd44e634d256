#include "level_forge/forge.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <set>

#include "level_forge/chance.h"
#include "level_forge/curriculum.h"
#include "level_forge/gallery.h"
#include "level_forge/luck.h"
#include "level_forge/shapes.h"

namespace lumbrel::Forge {
namespace {

constexpr float kFirstTolerance = 0.8f;
constexpr float kTolerancePerAttempt = 0.02f;
constexpr int kLevelsBetweenSameOutlines = 12;
constexpr int kLastGentleHardPicture = 50;

// The levels that everybody plays are each the best of several drafts.
constexpr int kLastChoiceLevel = 50;
constexpr int kDraftsOfAChoiceLevel = 6;

using Hash = std::vector<std::uint8_t>;

// One level to make.
struct Job {
    const Course* course;
    int number;
    int attempts = 0;
    Level level;
};

void SortByDifficulty(Level& level) {
    std::multimap<double, Board, std::greater<>> byLuck;
    for (Board& board : level) {
        const double luck = MeasureLuck(board);
        byLuck.emplace(luck, std::move(board));
    }
    level.clear();
    for (auto& [luck, board] : byLuck) level.push_back(std::move(board));
}

class Smith {
public:
    explicit Smith(const std::filesystem::path& content)
        : outlines_(content / "levels/outlines.txt"), gallery_(content / "pictures") {}

    void Work(Job& job) const {
        const bool isPicture = job.course->IsBonusLevel(job.number);
        std::optional<Draft> best;
        for (int wanted = job.number <= kLastChoiceLevel && !isPicture ? kDraftsOfAChoiceLevel : 1;
             wanted > 0; ++job.attempts) {
            if (job.attempts == kMaxAttempts) {
                throw std::runtime_error(
                    fmt::format("Level {} of {} cannot be made", job.number, Name(job.course->mode)));
            }
            std::optional<Draft> draft = isPicture ? TryPicture(job) : TryOrdinary(job);
            if (!draft) continue;
            --wanted;
            if (!best || draft->cost < best->cost) best = std::move(draft);
        }
        job.level = std::move(best->level);
    }

private:
    struct Draft {
        Level level;
        float cost = 0;  // of its worst board
    };

    std::optional<Draft> TryPicture(const Job& job) const {
        const GameMode mode = job.course->mode;
        const bool gentle = mode != GameMode::Hard || job.number <= kLastGentleHardPicture;
        Random random = RandomFor(mode, job.number, job.attempts);
        std::optional<Board> board = gallery_.At(mode, job.number).Split(gentle, random);
        if (!board) return std::nullopt;

        Draft draft;
        draft.level.push_back(std::move(*board));
        return draft;
    }

    std::optional<Draft> TryOrdinary(const Job& job) const {
        const float tolerance = kFirstTolerance + kTolerancePerAttempt * static_cast<float>(job.attempts);
        Draft draft;
        for (const BoardBrief& brief : PlanLevel(*job.course, job.number, job.attempts, outlines_)) {
            std::optional<GeneratedBoard> made = GenerateBoard(brief, draft.level, tolerance);
            if (!made) return std::nullopt;
            draft.level.push_back(std::move(made->board));
            draft.cost = std::max(draft.cost, made->cost);
        }
        if (draft.level.size() > 1) SortByDifficulty(draft.level);
        return draft;
    }

    Outlines outlines_;
    Gallery gallery_;
};

// Admits only levels that are new to the collection, and to the eye of someone who plays them in order.
class Register {
public:
    void Enter(GameMode mode, int number, const Level& level) {
        for (const Board& board : level) boards_.insert(*HashOf(board).hash);
        outlines_[{mode, number}] = *HashOf(level[0].grid).hash;
    }

    bool IsFresh(GameMode mode, int number, const Level& level) const {
        std::set<Hash> own;
        for (const Board& board : level) {
            const Hash hash = *HashOf(board).hash;
            if (boards_.contains(hash) || !own.insert(hash).second) return false;
        }
        const Hash outline = *HashOf(level[0].grid).hash;
        return std::none_of(outlines_.lower_bound({mode, number - kLevelsBetweenSameOutlines}),
                            outlines_.upper_bound({mode, number + kLevelsBetweenSameOutlines}),
                            [&](const auto& near) { return near.second == outline; });
    }

private:
    std::set<Hash> boards_;
    std::map<std::pair<GameMode, int>, Hash> outlines_;
};

void WorkAll(const Smith& smith, std::vector<Job>& jobs, int threads) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (int i = 0; i < threads; ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t job = next++; job < jobs.size(); job = next++) smith.Work(jobs[job]);
        }));
    }
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace

Collection ForgeCollection(const std::filesystem::path& content, const ForgeOptions& options) {
    const Smith smith(content);
    Collection collection = ReadHandMade(content / "levels");
    Register made;
    for (const auto& [mode, levels] : collection) {
        for (const auto& [number, level] : levels) made.Enter(mode, number, level);
    }

    std::vector<Job> jobs;
    for (const Course& course : Courses()) {
        for (int number = 1; number <= std::min(course.levelCount(), options.lastLevel); ++number) {
            if (!collection[course.mode].contains(number)) jobs.push_back({&course, number});
        }
    }

    // Levels are made side by side but admitted in order; those turned away go round again.
    while (!jobs.empty()) {
        WorkAll(smith, jobs, options.threads);
        std::vector<Job> again;
        for (Job& job : jobs) {
            const GameMode mode = job.course->mode;
            if (made.IsFresh(mode, job.number, job.level)) {
                made.Enter(mode, job.number, job.level);
                collection[mode][job.number] = std::move(job.level);
            } else {
                again.push_back(std::move(job));
            }
        }
        jobs = std::move(again);
    }
    return collection;
}

}  // namespace lumbrel::Forge
