#include "level_forge/forge.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <limits>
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

// A picture is as hard as the levels around it: no harder than the hardest ordinary board of its band, nor
// than that of the `kNeighbours` levels on either side, with room for the error of an estimate, and after the
// first levels not won by every order of moves.
constexpr int kNeighbours = 10;
constexpr double kPictureLuckMargin = 1.25;
constexpr int kLastLevelOfAnyOrder = 10;
constexpr double kMostPictureLuck = 0.9;
// Cut as before while a cut keeps to its neighbours, so that those pictures stay as they were.
constexpr int kPlainPictureAttempts = 3;
// A large picture may have no cut as easy as its neighbours. After this many attempts it takes the nearest.
constexpr int kMaxPictureAttempts = 100;

using Hash = std::vector<std::uint8_t>;

// The luck that a picture may have.
struct LuckWindow {
    double least, most, wished;
};

// One level to make.
struct Job {
    const Course* course;
    int number;
    int attempts = 0;
    Level level;
    std::optional<LuckWindow> window;  // of a picture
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
            if (isPicture && best && job.attempts >= kMaxPictureAttempts) break;
            if (job.attempts == kMaxAttempts) {
                throw std::runtime_error(
                    fmt::format("Level {} of {} cannot be made", job.number, Name(job.course->mode)));
            }
            std::optional<Draft> draft = isPicture ? TryPicture(job) : TryOrdinary(job);
            if (!draft) continue;
            if (!isPicture || draft->cost == 0) --wanted;
            if (!best || draft->cost < best->cost) best = std::move(draft);
        }
        if (best->harder > 1) {
            fmt::print(stderr,
                       "{} {}: no cut was as easy as it may be; the nearest is {:.2f} times as hard\n",
                       Name(job.course->mode), job.number, best->harder);
        }
        job.level = std::move(best->level);
    }

private:
    struct Draft {
        Level level;
        float cost = 0;     // of its worst board; of a picture, how far it is too hard
        double harder = 1;  // how many times as hard a picture is as it may be
    };

    std::optional<Draft> TryPicture(const Job& job) const {
        const GameMode mode = job.course->mode;
        const bool gentle = mode != GameMode::Hard || job.number <= kLastGentleHardPicture;
        const LuckWindow& window = job.window.value();
        Random random = RandomFor(mode, job.number, job.attempts);
        const std::optional<double> wished =
            job.attempts < kPlainPictureAttempts ? std::nullopt : std::optional(window.wished);
        std::optional<Board> board = gallery_.At(mode, job.number).Split(gentle, random, wished);
        if (!board) return std::nullopt;
        const double luck = ReckonLuck(*board);
        if (luck > window.most) return std::nullopt;

        Draft draft;
        draft.level.push_back(std::move(*board));
        if (luck < window.least) {
            draft.cost = std::max(LuckDistance(luck, window.least), std::numeric_limits<float>::min());
            draft.harder = window.least / luck;
        }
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

void ForEachAtOnce(std::size_t count, int threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (int i = 0; i < threads; ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t item = next++; item < count; item = next++) work(item);
        }));
    }
    for (std::future<void>& worker : workers) worker.get();
}

// Levels are made side by side but admitted in order; those turned away go round again.
void MakeAll(const Smith& smith, std::vector<Job> jobs, int threads, Register& made, Collection& collection) {
    while (!jobs.empty()) {
        ForEachAtOnce(jobs.size(), threads, [&](std::size_t job) { smith.Work(jobs[job]); });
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
}

// The least luck of the ordinary boards of each level.
std::map<int, double> HardestOrdinaryBoards(const Course& course, const std::map<int, Level>& levels,
                                            int threads) {
    std::vector<std::pair<int, const Board*>> boards;
    for (const auto& [number, level] : levels) {
        if (course.IsBonusLevel(number)) continue;
        for (const Board& board : level) boards.emplace_back(number, &board);
    }
    std::vector<double> lucks(boards.size());
    ForEachAtOnce(boards.size(), threads, [&](std::size_t i) { lucks[i] = MeasureLuck(*boards[i].second); });

    std::map<int, double> hardest;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        double& least = hardest.try_emplace(boards[i].first, 1.0).first->second;
        least = std::min(least, lucks[i]);
    }
    return hardest;
}

// Of the ordinary levels from `first` to `last`; 0 if there are none.
double HardestAmong(const std::map<int, double>& hardest, int first, int last) {
    const auto begin = hardest.lower_bound(first);
    const auto end = hardest.upper_bound(last);
    if (begin == end) return 0;
    return std::min_element(begin, end, [](const auto& a, const auto& b) { return a.second < b.second; })
        ->second;
}

LuckWindow PictureWindow(const Course& course, int level, const std::map<int, double>& hardest) {
    const Band& band = course.BandOf(level);
    const double least = kPictureLuckMargin
                         * std::max(HardestAmong(hardest, course.FirstLevelOf(band), band.lastLevel),
                                    HardestAmong(hardest, level - kNeighbours, level + kNeighbours));
    const double most = level <= kLastLevelOfAnyOrder ? 1 : kMostPictureLuck;
    return {least, most, std::clamp(course.TypicalLuck(level), least, most)};
}

}  // namespace

Collection ForgeCollection(const std::filesystem::path& content, const ForgeOptions& options) {
    const Smith smith(content);
    Collection collection = ReadHandMade(content / "levels");
    Register made;
    for (const auto& [mode, levels] : collection) {
        for (const auto& [number, level] : levels) made.Enter(mode, number, level);
    }

    // The ordinary levels come first, since the pictures are measured against them.
    std::vector<Job> ordinary;
    std::vector<Job> pictures;
    for (const Course& course : Courses()) {
        for (int number = 1; number <= std::min(course.levelCount(), options.lastLevel); ++number) {
            if (collection[course.mode].contains(number)) continue;
            (course.IsBonusLevel(number) ? pictures : ordinary).push_back({&course, number});
        }
    }
    MakeAll(smith, std::move(ordinary), options.threads, made, collection);

    std::map<GameMode, std::map<int, double>> hardest;
    for (const Course& course : Courses()) {
        if (course.hasPictures)
            hardest[course.mode] = HardestOrdinaryBoards(course, collection[course.mode], options.threads);
    }
    for (Job& job : pictures) job.window = PictureWindow(*job.course, job.number, hardest[job.course->mode]);
    MakeAll(smith, std::move(pictures), options.threads, made, collection);
    return collection;
}

}  // namespace lumbrel::Forge
