#pragma once
// The markup of rich-text elements, read into paragraphs of styled runs for the screen to lay
// out. Players and packages write it, so whatever is malformed is dropped quietly: a tag with
// no end is shown as the text it is, an unknown tag or attribute changes nothing, and a closing
// tag that closes nothing is skipped.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wh::window {

enum class text_align { left, center, right, justify };

struct text_style {
    std::uint32_t color = 0xFFFFFFFF;  // ARGB
    float size = 0;                    // in the screen's pixels at its smallest scale; 0: the usual size
    bool bold = false, italic = false, underline = false, mono = false;
    bool operator==(const text_style&) const = default;
};

struct text_run {
    std::string text;
    text_style style;
};

// What a line break ends.
struct text_paragraph {
    text_align align = text_align::left;
    std::vector<text_run> runs;
};

struct rich_document {
    std::vector<text_paragraph> paragraphs;
};

// `usual_size` is what size 0 and the relative tags (big, bigger) start from.
rich_document parse_rich_text(std::string_view markup, float usual_size);

// "#rgb", "#rrggbb", "#rrggbbaa" or a plain colour word, as ARGB; false when it is neither.
bool parse_text_colour(std::string_view text, std::uint32_t& argb);

}  // namespace wh::window
