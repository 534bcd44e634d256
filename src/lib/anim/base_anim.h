// What all kinds of node share: a name, the mark of being owned, and the routing of parameters.
#pragma once

#include "lib/anim/anim.h"

namespace lumbrel::inline QuilDev {

class BaseAnim : public IAnim {
public:
    static constexpr std::string_view DurationParam = "Duration";
    // The animation name that every node answers to.
    static constexpr std::string_view AnyAnim{};

    const std::string& name() const final { return name_; }
    bool durationIsKnown() const final { return duration() != kUnknownDuration; }
    float duration() const override { return kUnknownDuration; }
    void setDuration(float) override {}
    bool hasParent() const final { return hasParent_; }

    void Abandon() override {}

    IAnim& SetName(std::string name) final;
    IAnim& SetDuration(float duration) override;
    IAnim& SetDuration(std::string_view animName, float duration) final;
    IAnim& SetParameter(std::string_view paramName, const std::any& value) final;
    IAnim& SetParameter(std::string_view animName, std::string_view paramName, const std::any& value) final;

    Anim Clone() const final;
    IAnim& SetParent(const IAnim& parent) final;

protected:
    // A parameter on its way down the tree.
    struct Parameter {
        std::string_view animName;
        std::string_view paramName;
        const std::any& value;

        void SendTo(const Anim& child) const { child->SetParameter(animName, paramName, value); }
    };

    // A copy of the node's settings and children, without its name.
    virtual Anim CloneInternal() const = 0;
    // Gets every parameter but the node's own duration.
    virtual void SetInheritParameter(const Parameter&) {}

    bool IsMyParameter(const Parameter& parameter, std::string_view myParamName) const;

    // The child to keep: the node itself, or a copy if it has an owner already.
    Anim Own(const Anim& child) const;

private:
    std::string name_;
    bool hasParent_ = false;
};

}  // namespace lumbrel::inline QuilDev
