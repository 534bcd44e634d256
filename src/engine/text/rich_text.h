// A label's text with its tags read out: the characters to show, in spans of one size, weight and colour.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace lumbrel {

class RichText {
public:
    // Characters past this many are dropped.
    static constexpr int kMaxLength = 8192;

    struct Span {
        int end = 0;   // in `plain`; it begins where the one before ends
        int size = 0;  // 0: the label's own
        bool bold = false;
        std::optional<Color> color;
    };

    // Takes any bytes. Invalid UTF-8 becomes U+FFFD, a tag that is not understood stays as text, and a
    // closing tag that closes nothing is dropped. Parsing again reuses the memory.
    void Parse(std::string_view source, bool readTags);

    // Valid UTF-8, with no control character but the line feed.
    const std::string& plain() const { return plain_; }
    const std::vector<Span>& spans() const { return spans_; }

    // The index of the span that holds a byte of `plain`.
    int SpanAt(int offset) const;

    // The two differ in colours at most, so one layout serves both.
    bool HasSameShape(const RichText& other) const;

private:
    // These return how many bytes of `rest` they used; a tag that is not understood uses none.
    std::size_t ReadTag(std::string_view rest);
    std::size_t ReadCharacter(std::string_view rest);

    void EndSpan();

    std::string plain_;
    std::vector<Span> spans_;

    // The tags that are open while parsing.
    std::vector<int> sizes_;
    std::vector<Color> colors_;
    int boldDepth_ = 0;
};

}  // namespace lumbrel
