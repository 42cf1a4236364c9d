#pragma once
// Converting a gettext PO file into the game's translation file of one text domain, so that
// translators can work in PO files while the game reads its own format:
//
//     # textdomain: mobs_animal
//     Cow=Kuh
//     @1 Sheep=@1 Schaf
//
// Only entries that have a source text and a translation become lines. Strings continued
// on the following lines are joined; plural entries have no place in the target format and
// are left out.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh::tools {

// Escapes a text for one side of a translation line: "@" before anything but a digit is
// doubled (a placeholder such as "@1" stays), a lone "@" at the end is doubled, and "="
// becomes "@=". Backslash sequences of the PO file are kept as they are.
std::string escape_string(std::string_view text);

// The target file's path: the source's with a final "po" turned into "tr", then a final
// "PO" into "TR". Nothing when the source's name ends in neither, since the target would
// overwrite the source.
std::optional<std::string> target_path(std::string_view source);

struct tr_conversion {
    std::vector<std::string> lines;     // "source=translation", escaped, in file order
    std::vector<std::string> warnings;  // "line 12: ...", for entries left out as malformed
};

// Reads the PO text (split at line feeds; a carriage return before one is dropped).
tr_conversion convert_po(std::string_view po_text);

// The whole file: the textdomain line, then the translation lines, each ending in a line feed.
std::string tr_file(std::string_view textdomain, const std::vector<std::string>& lines);

// The command line: `po2tr NAMESPACE SOURCE.po`. Messages go to `out`; the result is the
// exit status, 1 on every failure.
int run_po2tr(const std::vector<std::string>& args, std::ostream& out);

}  // namespace wh::tools
