/*
 * Steps trees of animation nodes. A parent calls StartAnimation and then NextFrame every frame;
 * the sequence and the merged node take deltaTime as time on offer and give it back as time used.
 * Starting or abandoning a node opens a new run through BeginRun, and steps close with Report. The
 * run is noted before a child is called and compared afterwards, so a step overtaken from inside a
 * callback can't overwrite the newer run's result.
 */
#include "lib/anim/composite_anims.h"

#include <utility>

namespace lumbrel::inline QuilDev {

using enum AnimResult;

// The new run comes first, so a step still on the stack counts as overtaken before the children
// are abandoned.
void CompositeAnim::Abandon() {
    Report(BeginRun(), Completed);
    for (const Anim& child : children_) child->Abandon();
}

CompositeAnim::Run CompositeAnim::BeginRun() {
    return ++run_;
}

// A result from an older run is dropped, and its caller gets the newer run's result instead.
AnimResult CompositeAnim::Report(Run run, AnimResult result) {
    if (run == run_) result_ = result;
    return result_;
}

// The old duration is read once, up front, since setting a child's duration can change what
// duration() gives. In a sequence, children of 1 and 3 seconds rescaled to 8 become 2 and 6. A
// total of 0 has no proportions to keep, so each child gets the given share.
void CompositeAnim::Rescale(float duration, float childShareOfNothing) {
    const float old = this->duration();
    if (old == kUnknownDuration) return;
    for (const Anim& child : children_) {
        child->setDuration((old != 0 ? child->duration() / old : childShareOfNothing) * duration);
    }
}

void CompositeAnim::SetInheritParameter(const Parameter& parameter) {
    for (const Anim& child : children_) parameter.SendTo(child);
}

// ---- AnimSequence

AnimSequence::AnimSequence(std::span<const Anim> list) {
    for (const Anim& animation : list) AppendNext(animation->Clone());
}

float AnimSequence::duration() const {
    float sum = 0;
    for (const Anim& child : children_) sum += child->duration();
    return sum;
}

// The share divides by the number of children, hence the check. Four children of zero length set
// to 2 seconds get 0.5 each.
void AnimSequence::setDuration(float duration) {
    if (!children_.empty()) Rescale(duration, 1.0f / children_.size());
}

AnimResult AnimSequence::StartAnimation() {
    const Run started = BeginRun();
    nextAnimationIndex_ = 0;
    TryStartNextAnimation();
    return Report(started, CompletedIf(!activeAnimation_));
}

// With 0.25 seconds left in one child, a frame of 0.4 gives the next child 0.15. A child that is
// still active ends the frame, even if it used less than it was offered.
AnimResult AnimSequence::NextFrame(float& deltaTime) {
    if (!activeAnimation_) return Completed;
    const Run started = run();
    float rest = deltaTime;
    while (rest > 0 && activeAnimation_ && run() == started) {
        float consumed = rest;
        const AnimResult result = activeAnimation_->NextFrame(consumed);
        rest -= consumed;
        if (result == Active || run() != started) break;
        TryStartNextAnimation();
    }
    deltaTime -= rest;
    return Report(started, CompletedIf(!activeAnimation_));
}

// Skips children that complete on starting. The index and the pointer are set before the child
// starts, because its callback may restart the sequence; after that they belong to the newer run,
// and this call must not clear them.
void AnimSequence::TryStartNextAnimation() {
    const Run started = run();
    while (nextAnimationIndex_ < children_.size()) {
        activeAnimation_ = &*children_[nextAnimationIndex_++];
        if (activeAnimation_->StartAnimation() == Active || run() != started) return;
    }
    activeAnimation_ = nullptr;
}

// The constructor clones the children.
Anim AnimSequence::CloneInternal() const {
    return std::make_shared<AnimSequence>(children_);
}

// ---- MergedAnims

void MergedAnims::Merge(const Anim& animation) {
    // Both lists grow together, since flags and children are matched by index.
    children_.push_back(Own(animation));
    isActive_.push_back(true);
}

float MergedAnims::duration() const {
    float longest = 0;
    for (const Anim& child : children_) longest = std::max(longest, child->duration());
    return longest;
}

template <class Step>
AnimResult MergedAnims::StepChildren(Run started, Step step) {
    bool isAnyActive = false;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (!isActive_[i]) continue;
        const bool isActive = step(*children_[i]) == Active;
        // Checked before the flag is written: a restart has already set the flags anew.
        if (run() != started) break;
        isActive_[i] = isActive;
        isAnyActive |= isActive;
    }
    return Report(started, CompletedIf(!isAnyActive));
}

AnimResult MergedAnims::StartAnimation() {
    // Also wakes the children that finished in the last run, which StepChildren would skip.
    isActive_.assign(children_.size(), true);
    return StepChildren(BeginRun(), [](IAnim& child) { return child.StartAnimation(); });
}

// Every child is offered the whole frame, and the longest use counts. If two children use 0.1 and
// 0.3 of 0.4 seconds, deltaTime becomes 0.3 and an enclosing sequence can pass on 0.1.
AnimResult MergedAnims::NextFrame(float& deltaTime) {
    const float offered = std::exchange(deltaTime, 0.0f);
    return StepChildren(run(), [&](IAnim& child) {
        float consumed = offered;
        const AnimResult result = child.NextFrame(consumed);
        deltaTime = std::max(deltaTime, consumed);
        return result;
    });
}

Anim MergedAnims::CloneInternal() const {
    const auto copy = std::make_shared<MergedAnims>();
    for (const Anim& child : children_) copy->Merge(child->Clone());
    return copy;
}

// ---- SlaveAnims

AnimResult SlaveAnims::StartAnimation() {
    const Run started = BeginRun();
    const AnimResult result = primary()->StartAnimation();
    // A primary that completes on starting leaves the slave unstarted.
    if (result == Active && run() == started) {
        const bool isDone = slave()->StartAnimation() == Completed;
        if (run() == started) slaveIsDone_ = isDone;
    }
    return Report(started, result);
}

// The primary goes first and cuts deltaTime to what it used, which is all the slave is offered,
// even in the primary's last frame. The slave works on a copy, so it has no say in the time
// reported.
AnimResult SlaveAnims::NextFrame(float& deltaTime) {
    const Run started = run();
    const AnimResult result = primary()->NextFrame(deltaTime);
    if (!slaveIsDone_ && run() == started) {
        float offered = deltaTime;
        const bool isDone = slave()->NextFrame(offered) == Completed;
        if (run() == started) slaveIsDone_ = isDone;
    }
    return Report(started, result);
}

// The copy drives the same two nodes, not clones of them.
Anim SlaveAnims::CloneInternal() const {
    return std::make_shared<SlaveAnims>(primary(), slave());
}

// ---- ConditionAnim

ConditionAnim::ConditionAnim(std::function<bool()> condition, const Anim& mainChild, const Anim& elseChild)
    : condition_(std::move(condition)) {
    children_.push_back(Own(mainChild));
    // A null else child is not stored, so the number of children tells whether there is one.
    if (elseChild) children_.push_back(Own(elseChild));
}

// Asks the condition anew at each call, so duration() may speak of another branch than the one
// running.
IAnim* ConditionAnim::ChooseBranch() const {
    const std::size_t index = condition_() ? 0 : 1;
    return index < children_.size() ? &*children_[index] : nullptr;
}

float ConditionAnim::duration() const {
    const IAnim* const branch = ChooseBranch();
    return branch ? branch->duration() : 0;
}

void ConditionAnim::setDuration(float duration) {
    // Both branches, as either may be chosen at the next start.
    for (const Anim& child : children_) child->setDuration(duration);
}

AnimResult ConditionAnim::StartAnimation() {
    const Run started = BeginRun();
    branch_ = ChooseBranch();
    return Report(started, branch_ && run() == started ? branch_->StartAnimation() : Completed);
}

AnimResult ConditionAnim::NextFrame(float& deltaTime) {
    const Run started = run();
    return Report(started, branch_ ? branch_->NextFrame(deltaTime) : Completed);
}

Anim ConditionAnim::CloneInternal() const {
    const Anim elseChild = children_.size() > 1 ? children_[1]->Clone() : Anim();
    return std::make_shared<ConditionAnim>(condition_, children_[0]->Clone(), elseChild);
}

// ---- LoopAnim

AnimResult LoopAnim::StartAnimation() {
    const Run started = BeginRun();
    currentLoops_ = startLoops_;
    return Report(started, children_[0]->StartAnimation());
}

AnimResult LoopAnim::NextFrame(float& deltaTime) {
    const Run started = run();
    IAnim& child = *children_[0];
    for (float rest = deltaTime; rest > 0 && run() == started;) {
        float consumed = rest;
        const AnimResult result = child.NextFrame(consumed);
        rest -= consumed;
        if (result == Active || run() != started) continue;
        // A count of 3 falls to 2, 1 and 0, which makes three plays. A count of 0 or less ends
        // after the first.
        const bool wasLast = currentLoops_ && --*currentLoops_ <= 0;
        // A child that completes on starting ends even an endless loop; it would use no time, and
        // the frame would never finish.
        if (wasLast || child.StartAnimation() == Completed) return Report(started, Completed);
    }
    return Report(started, Active);
}

Anim LoopAnim::CloneInternal() const {
    return std::make_shared<LoopAnim>(startLoops_, children_[0]->Clone());
}

// ---- DynamicAnim. A step holds the child itself, since a restart from inside replaces it.

AnimResult DynamicAnim::StartAnimation() {
    const Run started = BeginRun();
    const Anim created = creator_();
    // The creator may restart the node too, in which case its child is discarded here.
    if (!created || run() != started) return DropIfCompleted(started, Completed);
    children_.assign(1, created);
    return DropIfCompleted(started, created->StartAnimation());
}

AnimResult DynamicAnim::NextFrame(float& deltaTime) {
    if (children_.empty()) return Completed;
    const Run started = run();
    const Anim created = children_[0];
    return DropIfCompleted(started, created->NextFrame(deltaTime));
}

// Only the current run may clear the list, or an overtaken step would drop the child that a
// restart has just made.
AnimResult DynamicAnim::DropIfCompleted(Run started, AnimResult result) {
    if (result == Completed && run() == started) children_.clear();
    return Report(started, result);
}

Anim DynamicAnim::CloneInternal() const {
    return std::make_shared<DynamicAnim>(creator_);
}

}  // namespace lumbrel::inline QuilDev
