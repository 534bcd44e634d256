// The nodes that run other nodes: in turn, at once, in a loop, on a condition, or made on the spot.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "lib/anim/base_anim.h"

namespace lumbrel::inline QuilDev {

// A child's callback may restart or abandon the tree from the inside. A composite therefore numbers its
// runs, and a step that finds the number changed leaves the node to the newer run.
class CompositeAnim : public BaseAnim {
public:
    void Abandon() final;

protected:
    using Run = unsigned;

    Run BeginRun();
    Run run() const { return run_; }

    // Ends a step of that run. Gives the state of the latest one.
    AnimResult Report(Run run, AnimResult result);

    // Stretches the children's durations in step with the node's own.
    void Rescale(float duration, float childShareOfNothing);

    void SetInheritParameter(const Parameter& parameter) override;

    std::vector<Anim> children_;

private:
    Run run_ = 0;
    AnimResult result_ = AnimResult::Completed;
};

// Time that a child leaves over flows into the next one within the same frame.
class AnimSequence final : public CompositeAnim {
public:
    AnimSequence() = default;
    // Of copies.
    explicit AnimSequence(std::span<const Anim> list);

    void AppendNext(const Anim& animation) { children_.push_back(Own(animation)); }

    float duration() const override;
    void setDuration(float duration) override;
    AnimResult StartAnimation() override;
    AnimResult NextFrame(float& deltaTime) override;

private:
    Anim CloneInternal() const override;
    void TryStartNextAnimation();

    std::size_t nextAnimationIndex_ = 0;
    IAnim* activeAnimation_ = nullptr;
};

class MergedAnims final : public CompositeAnim {
public:
    void Merge(const Anim& animation);

    float duration() const override;
    void setDuration(float duration) override { Rescale(duration, 1); }
    AnimResult StartAnimation() override;
    AnimResult NextFrame(float& deltaTime) override;

private:
    Anim CloneInternal() const override;

    // Takes one step of every active child.
    template <class Step>
    AnimResult StepChildren(Run started, Step step);

    std::vector<bool> isActive_;
};

// A primary, and a slave that is advanced only while the primary runs. It owns neither.
class SlaveAnims final : public CompositeAnim {
public:
    SlaveAnims(const Anim& primary, const Anim& slave) { children_ = {primary, slave}; }

    float duration() const override { return primary()->duration(); }
    void setDuration(float duration) override { primary()->setDuration(duration); }
    AnimResult StartAnimation() override;
    AnimResult NextFrame(float& deltaTime) override;

private:
    Anim CloneInternal() const override;
    const Anim& primary() const { return children_[0]; }
    const Anim& slave() const { return children_[1]; }

    bool slaveIsDone_ = false;
};

// Chooses its branch when it starts.
class ConditionAnim final : public CompositeAnim {
public:
    ConditionAnim(std::function<bool()> condition, const Anim& mainChild, const Anim& elseChild = {});

    // Of the branch that it would choose now.
    float duration() const override;
    void setDuration(float duration) override;
    AnimResult StartAnimation() override;
    AnimResult NextFrame(float& deltaTime) override;

private:
    Anim CloneInternal() const override;
    // Null for a missing else branch.
    IAnim* ChooseBranch() const;

    const std::function<bool()> condition_;
    IAnim* branch_ = nullptr;
};

// Parameters stop here.
class LoopAnim final : public CompositeAnim {
public:
    // Endless without a count; with one, the child plays at least once.
    LoopAnim(std::optional<int> loops, const Anim& child) : startLoops_(loops) { children_ = {Own(child)}; }

    AnimResult StartAnimation() override;
    AnimResult NextFrame(float& deltaTime) override;

private:
    Anim CloneInternal() const override;
    void SetInheritParameter(const Parameter&) override {}

    const std::optional<int> startLoops_;
    std::optional<int> currentLoops_;
};

// Makes its child anew at every start. Parameters stop here.
class DynamicAnim final : public CompositeAnim {
public:
    explicit DynamicAnim(std::function<Anim()> creator) : creator_(std::move(creator)) {}

    AnimResult StartAnimation() override;
    AnimResult NextFrame(float& deltaTime) override;

private:
    Anim CloneInternal() const override;
    void SetInheritParameter(const Parameter&) override {}
    AnimResult DropIfCompleted(Run started, AnimResult result);

    const std::function<Anim()> creator_;
};

}  // namespace lumbrel::inline QuilDev
