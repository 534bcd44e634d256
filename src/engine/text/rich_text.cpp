/*
 * Splits a label's source into plain text and styled spans. Parse walks it from the front, where
 * ReadTag or ReadCharacter says how many bytes to drop. Open tags lie on stacks whose tops give
 * the current style. EndSpan records the text gathered so far in that style, so it has to run
 * before a tag changes the stacks, and once more at the end.
 */
#include "engine/text/rich_text.h"

#include <glib.h>

#include <algorithm>

#include "engine/text/strings.h"

namespace lumbrel {
namespace {

constexpr std::size_t kLongestTag = sizeof "<color=#RRGGBBAA>" - 1;
constexpr std::size_t kLongestCharacter = 4;
constexpr std::string_view kReplacementCharacter = "\uFFFD";

// Tags are read in either case, as they may have been upper-cased with their text.
bool StartsWith(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && g_ascii_strncasecmp(text.data(), start.data(), start.size()) == 0;
}

// What stands between a tag's opening and its ">"; empty when it opens otherwise.
std::string_view ValueOf(std::string_view tag, std::string_view opening) {
    // The last 1 is the ">": "<size=24>" has 9 bytes and its opening 6, which leaves the 2 of
    // "24".
    return StartsWith(tag, opening) ? tag.substr(opening.size(), tag.size() - opening.size() - 1) : "";
}

}  // namespace

void RichText::Parse(std::string_view source, bool readTags) {
    plain_.clear();
    spans_.clear();
    sizes_.clear();
    colors_.clear();
    boldDepth_ = 0;

    // The limit counts characters read, not bytes, and tags that are understood are free.
    for (int length = 0; !source.empty() && length < kMaxLength;) {
        std::size_t used = readTags && source.front() == '<' ? ReadTag(source) : 0;
        if (used == 0) {
            used = ReadCharacter(source);
            ++length;
        }
        source.remove_prefix(used);
    }
    EndSpan();
}

std::size_t RichText::ReadTag(std::string_view rest) {
    const std::size_t close = rest.substr(0, kLongestTag).find('>');
    if (close == std::string_view::npos) return 0;
    const std::string_view tag = rest.substr(0, close + 1);

    EndSpan();
    if (StartsWith(tag, "<b>")) {
        ++boldDepth_;
    } else if (StartsWith(tag, "</b>")) {
        if (boldDepth_ > 0) --boldDepth_;
    } else if (const auto size = TryParse<int>(ValueOf(tag, "<size=")); size > 0) {
        // An empty optional compares below any number, so "<size=x>" fails the test just as
        // "<size=0>" does, and both stay as text.
        sizes_.push_back(*size);
    } else if (StartsWith(tag, "</size>")) {
        if (!sizes_.empty()) sizes_.pop_back();
    } else if (const auto color = TryParseColor(ValueOf(tag, "<color="))) {
        colors_.push_back(*color);
    } else if (StartsWith(tag, "</color>")) {
        if (!colors_.empty()) colors_.pop_back();
    } else {
        return 0;
    }
    return tag.size();
}

std::size_t RichText::ReadCharacter(std::string_view rest) {
    const gunichar character =
        g_utf8_get_char_validated(rest.data(), std::min(rest.size(), kLongestCharacter));
    // GLib reports invalid or incomplete bytes as values outside Unicode, which fail this check.
    // Only one byte is then skipped, so reading picks up again at the next valid character.
    if (!g_unichar_validate(character)) {
        plain_ += kReplacementCharacter;
        return 1;
    }
    const std::size_t length = g_unichar_to_utf8(character, nullptr);
    if (character == '\t') {
        plain_ += ' ';
    } else if (character == '\n' || !g_unichar_iscntrl(character)) {
        plain_ += rest.substr(0, length);
    }
    return length;
}

void RichText::EndSpan() {
    const int end = static_cast<int>(plain_.size());
    // Tags with no text between them add no empty span.
    if (end == (spans_.empty() ? 0 : spans_.back().end)) return;
    spans_.push_back({.end = end,
                      .size = sizes_.empty() ? 0 : sizes_.back(),
                      .bold = boldDepth_ > 0,
                      .color = colors_.empty() ? std::nullopt : std::optional(colors_.back())});
}

int RichText::SpanAt(int offset) const {
    // With ends at 3 and 7, offset 2 is in span 0 and offset 3 in span 1. Offset 7, the end of the
    // text, is clamped to span 1. There must be at least one span.
    const auto span = std::ranges::upper_bound(spans_, offset, {}, &Span::end);
    return static_cast<int>(std::min(span, spans_.end() - 1) - spans_.begin());
}

bool RichText::HasSameShape(const RichText& other) const {
    return plain_ == other.plain_
           && std::ranges::equal(spans_, other.spans_, [](const Span& a, const Span& b) {
                  return a.end == b.end && a.size == b.size && a.bold == b.bold;
              });
}

}  // namespace lumbrel
