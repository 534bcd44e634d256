/*
 * Turns a course, a level number and an attempt into the briefs for that level's boards. PlanLevel
 * looks among the lessons of Normal first; otherwise it combines the typical board from PlaceOf,
 * the effort that kRhythm gives the level and an Idea drawn by weight, picks an outline to suit
 * them, and has Brief write one order for each sub-level. Its random sources depend only on mode,
 * level and attempt, so the same arguments repeat the same plan, and the order of the draws is
 * part of the result.
 */
#include "level_forge/curriculum.h"

#include <algorithm>

#include "level_forge/chance.h"
#include "level_forge/shapes.h"

namespace lumbrel::Forge {
namespace {

using Params = BoardGeneratorParams;
using Directions = Params::DirectionsType;
using Heights = Params::HeightsType;

// clang-format off
constexpr Band kNormalBands[] = {
    // to  towers  typically     luck
    {  10,  2,  5,  2.5f,  4.4f, 0.9,    0.4},
    {  50,  4,  7,  4.5f,  6.0f, 0.3,    0.11},
    { 200,  5,  9,  6.0f,  7.8f, 0.11,   0.04},
    { 600,  6, 11,  7.8f,  9.8f, 0.04,   0.013},
    {1500,  8, 14,  9.8f, 12.6f, 0.013,  0.003},
};
constexpr Band kHardBands[] = {
    {  10,  5,  8,  5.8f,  7.2f, 0.07,   0.028},
    {  50,  6, 10,  7.2f,  9.0f, 0.025,  0.008},
    { 200,  8, 13,  9.2f, 11.8f, 0.008,  0.0022},
    { 600, 10, 16, 11.8f, 14.2f, 0.0022, 0.0006},
    {1500, 12, 18, 14.2f, 16.8f, 0.0006, 0.0001},
};
constexpr Band kMovesBands[] = {
    {  10,  3,  6,  3.4f,  5.0f, 0.6,    0.28},
    {  50,  4,  8,  5.0f,  7.0f, 0.25,   0.09},
    { 200,  6, 11,  7.0f,  9.6f, 0.09,   0.028},
    { 500,  8, 14,  9.6f, 12.4f, 0.028,  0.008},
};
// The luck columns are left out, as Brief sets no luck for raise modes.
constexpr Band kRaiseBands[] = {
    {  10,  3,  6,  3.2f,  6.0f},
    {  50,  5, 10,  6.2f,  9.2f},
    { 200,  8, 14,  9.4f, 12.8f},
    { 600, 10, 18, 12.8f, 16.2f},
    {2500, 12, 22, 16.2f, 20.6f},
};
// clang-format on

constexpr Course kCourses[] = {
    {GameMode::Normal, kNormalBands, true},
    {GameMode::Hard, kHardBands, true},
    {GameMode::Moves, kMovesBands, false},
    {GameMode::Raise, kRaiseBands, false},
};

// Ten levels rise in two waves to the next picture, each after a breather.
struct Beat {
    int effort;  // in towers above the typical board
    int minSubLevels, maxSubLevels;
};
// Picked by (level - 1) % 10, so the first and sixth of each ten levels are the breathers, and the
// tenth, with the highest effort, has a single board.
constexpr Beat kRhythm[] = {{-1, 2, 3}, {0, 2, 3}, {0, 3, 4}, {1, 2, 3}, {1, 1, 2},
                            {-2, 3, 5}, {0, 2, 3}, {0, 2, 4}, {1, 2, 3}, {2, 1, 1}};

// A pattern of directions and heights that all the boards of a level share.
struct Idea {
    // Counted in lots: with 2 towers only kMixed, kLow, kChain and kTwos qualify, 8 + 2 + 4 + 1 =
    // 15, so kMixed comes up 8 times in 15.
    int weight;
    int fromTowers;  // smaller boards cannot show it
    Directions directions;
    Heights heights;
    int minHeight, maxHeight;
    float averageHeight;
    // PlanLevel makes the outline larger by this many tiles, so that punching them leaves the area
    // the towers need.
    int holes = 0;
};

// clang-format off
constexpr Idea kMixed     {8, 0, Directions::Random,        Heights::Random,          1, 5, 2.7f};
constexpr Idea kTall      {5, 6, Directions::Random,        Heights::Random,          2, 6, 3.4f};
constexpr Idea kLow       {2, 0, Directions::Random,        Heights::Random,          1, 3, 2.2f};
constexpr Idea kPotholes  {3, 6, Directions::Random,        Heights::Random,          1, 5, 2.9f, 2};
constexpr Idea kChain     {4, 0, Directions::Chain,         Heights::Random,          1, 6, 2.8f};
constexpr Idea kWind      {1, 5, Directions::OneDirection,  Heights::Random,          1, 6, 3.0f};
constexpr Idea kWeave     {3, 4, Directions::TwoDirections, Heights::Random,          1, 6, 2.9f};
constexpr Idea kOrganPipes{3, 4, Directions::Random,        Heights::Unique,          1, 6, 3.1f};
constexpr Idea kDwarf     {2, 5, Directions::Random,        Heights::OneSmallManyBig, 1, 5, 3.2f};
constexpr Idea kGiant     {3, 5, Directions::Random,        Heights::OneBigManySmall, 1, 6, 2.6f};
// Equal height bounds make PlanLevel keep the tower count the same in all sub-levels.
constexpr Idea kTwos      {1, 0, Directions::Random,        Heights::Random,          2, 2, 2.0f};
constexpr Idea kThrees    {2, 4, Directions::Random,        Heights::Random,          3, 3, 3.0f};
constexpr Idea kLongLogs  {1, 7, Directions::Random,        Heights::Random,          3, 6, 3.9f};
// clang-format on

constexpr Idea kIdeas[] = {kMixed,      kTall,  kLow,   kPotholes, kChain,  kWind,    kWeave,
                           kOrganPipes, kDwarf, kGiant, kTwos,     kThrees, kLongLogs};

// The first levels of Normal are a newcomer's first hour, so each is chosen to show one new thing. The very
// first is hand-made.
struct Lesson {
    // Levels 5, 10 and 15 have no lesson, being bonus levels.
    int level;
    const char* outline;
    Idea idea;
    // The length sets the number of boards; these counts are not held to the limits of the band.
    std::vector<int> towers;  // of each sub-level
};

// clang-format off
const Lesson kNormalLessons[] = {
    { 2, "ring",         kLow,        {3, 4}},
    { 3, "steps",        kMixed,      {3, 4}},
    { 4, "small tee",    kLow,        {4, 5}},
    { 6, "horseshoe",    kChain,      {3, 4}},
    { 7, "small crown",  kMixed,      {5, 5}},
    { 8, "zigzag",       kTwos,       {5}},
    { 9, "harp",         kOrganPipes, {4}},
    {11, "slant",        kWeave,      {4, 5}},
    {12, "square ring",  kChain,      {4, 5}},
    {13, "small square", kMixed,      {5, 6}},
    {14, "fish",         kGiant,      {6, 7}},
    {16, "window",       kMixed,      {6, 7}},
    {17, "hook",         kMixed,      {4, 5, 5}},
    {18, "windmill",     kLow,        {5, 6}},
    {19, "flag",         kDwarf,      {5, 5}},
};
// clang-format on

constexpr float kCoverage = 0.81f;
constexpr float kSmallBoardCoverage = 0.7f;  // with fewer towers than kTowersOfAFullBoard
constexpr int kTowersOfAFullBoard = 4;
// Outlines are sized for a coverage between kCoverage and this, so that the towers have enough
// cubes to cover what the brief demands.
constexpr float kFullestCoverage = 0.93f;
constexpr int kAttemptsPerIdea = 12;  // with fewer, the ideas that are hard to build would hardly be met
constexpr int kMinTiles = 8;
constexpr int kMaxTiles = 74;
constexpr int kSearchRoundsPerTower = 60;
constexpr double kLuckPerTower = 0.6;  // one tower more than is typical leaves this much of the luck
constexpr float kMoreTowersPerSubLevel = 0.7f;
constexpr float kCrystalShare = 0.5f;
constexpr float kChangingOutlineShare = 0.3f;
constexpr float kTurnedShare = 0.5f;
constexpr int kFirstChainedRaiseLevel = 11;

// The typical board of a level.
struct Place {
    const Band& band;
    float towers;
    double luck;
};

Place PlaceOf(const Course& course, int level) {
    const Band& band = course.BandOf(level);
    const int first = course.FirstLevelOf(band);
    // Runs from 0 at the band's first level to 1 at its last, so a band must span at least two
    // levels.
    const float along = static_cast<float>(level - first) / static_cast<float>(band.lastLevel - first);
    // The odds against rise evenly, which is steeper at first than an even fall in luck.
    const double luck = band.firstLuck > 0 ? 1 / ((1 - along) / band.firstLuck + along / band.lastLuck) : 0;
    // Halfway from 0.3 to 0.11 the luck is 1 / (0.5 / 0.3 + 0.5 / 0.11), about 0.16, where an even
    // fall would give 0.205.
    return {band, Lerp(band.firstTowers, band.lastTowers, along), luck};
}

// Enters each fitting idea as often as its weight says. Some ideas have a `fromTowers` of 0, so
// there is always something to pick.
Idea DrawIdea(int towers, Random random) {
    std::vector<const Idea*> lots;
    for (const Idea& idea : kIdeas) {
        if (towers >= idea.fromTowers) lots.insert(lots.end(), idea.weight, &idea);
    }
    return *Pick(lots, random);
}

// Gives each board a seed of its own, so that the search for one cannot shift the draws of the
// next. The tallest tower is capped at the longer side less one, 4 on a 5 by 3 outline, which a
// later quarter turn does not change. `gridRotation` is left to the caller.
BoardBrief Brief(const Course& course, int level, const Idea& idea, const Grid& outline, int towers,
                 int effort, Random& random) {
    const bool isRaise = GameModeExt::IsRaise(course.mode);
    BoardBrief brief{{
        .seed = random.Next(),
        .grid = outline,
        .searchIterations = kSearchRoundsPerTower * towers,
        .additionalHoles = idea.holes,
        .towersCoverage = towers < kTowersOfAFullBoard ? kSmallBoardCoverage : kCoverage,
        .minInsersections = isRaise ? towers * 2 / 3 : towers / 2,
        .directionsType = idea.directions,
        .heightsType = idea.heights,
        .minTowerHeight = idea.minHeight,
        .maxTowerHeight = std::min(idea.maxHeight, std::max(outline.width(), outline.height()) - 1),
        .minTotalTowers = towers,
        .avarageTowerHeight = idea.averageHeight,
        .colorsType = Params::ColorsType::UniqueRandom,
        .numCrystals = !isRaise && random.Chance(kCrystalShare) ? random.Between(1, 3) : 0,
    }};

    if (isRaise) {
        // From level 11 on, 12 towers with an effort of 2 need a chain of 12 / 3 + 2 = 6; a low
        // effort cannot take it below 3.
        brief.minChain = level < kFirstChainedRaiseLevel ? 2 : std::max(3, towers / 3 + effort);
        return brief;
    }
    double luck = PlaceOf(course, level).luck;
    for (int step = 0; step < std::abs(effort); ++step)
        luck *= effort > 0 ? kLuckPerTower : 1 / kLuckPerTower;
    // An effort of 2 leaves 0.6 * 0.6 = 0.36 of the typical luck, while -1 divides it by 0.6. That
    // would lift 0.9 to 1.5, hence the cap.
    brief.luck = std::min(luck, 1.0);
    return brief;
}

// From below the level's own effort for its first board to above it for its last.
int SubLevelEffort(int index, int count) {
    // Four boards get -2, -1, 0, 1 and three get -1, 0, 1; a single one gets 0.
    return index - count / 2;
}

std::vector<BoardBrief> PlanLesson(const Course& course, const Lesson& lesson, const Outlines& outlines,
                                   Random& random) {
    std::vector<BoardBrief> briefs;
    // Turned once, before the loop, so that all boards of the lesson share one outline.
    const Grid outline = Turned(outlines.Named(lesson.outline), random.Index(4));
    const int count = static_cast<int>(lesson.towers.size());
    for (int i = 0; i < count; ++i) {
        briefs.push_back(Brief(course, lesson.level, lesson.idea, outline, lesson.towers[i],
                               SubLevelEffort(i, count), random));
    }
    return briefs;
}

}  // namespace

bool Course::IsBonusLevel(int level) const {
    // With pictures, these are levels 5, 10, 15 and 20, then 30, 40 and so on.
    return hasPictures && level % (level <= 20 ? 5 : 10) == 0;
}

const Band& Course::BandOf(int level) const {
    // The search leaves out the last band, which thus serves any level beyond the others, and the
    // end is never dereferenced. The bands must be in ascending order of `lastLevel`.
    return *std::find_if(bands.begin(), bands.end() - 1,
                         [level](const Band& band) { return level <= band.lastLevel; });
}

int Course::FirstLevelOf(const Band& band) const {
    // `band` must be an element of `bands` itself, not a copy, as the band before it is read from
    // the memory just ahead of it.
    return &band == &bands.front() ? 1 : (&band)[-1].lastLevel + 1;
}

double Course::TypicalLuck(int level) const {
    return PlaceOf(*this, level).luck;
}

std::span<const Course> Courses() {
    return kCourses;
}

std::vector<BoardBrief> PlanLevel(const Course& course, int level, int attempt, const Outlines& outlines) {
    Random random = RandomFor(course.mode, level, attempt);
    for (const Lesson& lesson : kNormalLessons) {
        if (course.mode == GameMode::Normal && lesson.level == level)
            return PlanLesson(course, lesson, outlines, random);
    }

    const Place place = PlaceOf(course, level);
    const Beat& beat = kRhythm[(level - 1) % std::size(kRhythm)];
    const auto towersAt = [&place](float effort) {
        // Rounds to the nearest and keeps to the band: 6.2 typical towers at an effort of -2 give
        // 4, raised to 5 where that is the minimum.
        return std::clamp(static_cast<int>(place.towers + effort + 0.5f), place.band.minTowers,
                          place.band.maxTowers);
    };
    const int count = GameModeExt::IsSingleSublevelMode(course.mode)
                          ? 1
                          : random.Between(beat.minSubLevels, beat.maxSubLevels);
    const auto effort = static_cast<float>(beat.effort);

    // Drawn from a source that no attempt uses, so that several attempts in a row keep the idea.
    const Idea idea =
        DrawIdea(towersAt(effort), RandomFor(course.mode, level, kMaxAttempts + attempt / kAttemptsPerIdea));
    // For example, 10 towers of height 2.7 at a coverage of 0.9 want 30 tiles.
    const float tiles =
        static_cast<float>(towersAt(effort)) * idea.averageHeight / random.Range(kCoverage, kFullestCoverage);
    const Grid outline =
        outlines.Draw(std::clamp(static_cast<int>(tiles) + idea.holes, kMinTiles, kMaxTiles), random);
    // Index(4) can give 0 as well, so about three levels in eight get a rotation other than 0.
    const auto rotation =
        static_cast<Params::GridRotation>(random.Chance(kTurnedShare) ? random.Index(4) : 0);
    const bool changesOutline = random.Chance(kChangingOutlineShare);

    std::vector<BoardBrief> briefs;
    // Towers grow from board to board: three boards get 0.7 fewer, the same and 0.7 more than the
    // level's own number, before rounding.
    for (int i = 0; i < count; ++i) {
        // The same tiles take only so many more towers, and hardly any more if all are of one height.
        const float moreTowers =
            idea.minHeight == idea.maxHeight
                ? 0
                : kMoreTowersPerSubLevel * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        // Each later board varies the first outline, not the one before it, so the changes do not
        // pile up.
        const Grid grid = changesOutline && i > 0 ? Outlines::Sibling(outline, random) : outline;
        briefs.push_back(Brief(course, level, idea, grid, towersAt(effort + moreTowers),
                               beat.effort + SubLevelEffort(i, count), random));
        briefs.back().params.gridRotation = rotation;
    }
    return briefs;
}

}  // namespace lumbrel::Forge
