/*
 * Assembles the drubin-convert manual page in roff: the .TH header with the project version, then
 * fixed sections whose prose comes from the catalogue and whose command, scale and example lists
 * come from manual_entries. Titles and paragraphs are catalogue keys marked with N_ and translated
 * only while ManualPage runs, so the language in use at that moment decides the wording. The
 * finished page goes through Ascii, so every character beyond ASCII reaches groff as an escape.
 */
#include "cli/reference/manual_page.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "cli/reference/manual_entries.h"
#include "engine/value_reading.h"
#include "engine/wording.h"
#include "language/translation.h"

// The manual's own prose, in roff: each paragraph, and each section's title,
// is one text of the catalogue, so that a translator sees the markup it
// stands in and keeps it; {names} in braces are filled in from the command
// table.
namespace {

// Translators: the sections of the manual page, upper case as manual pages
// write their titles.
constexpr std::string_view kNameSection = N_("NAME");
constexpr std::string_view kSynopsisSection = N_("SYNOPSIS");
constexpr std::string_view kDescriptionSection = N_("DESCRIPTION");
constexpr std::string_view kCommandsSection = N_("COMMANDS");
constexpr std::string_view kListsSection = N_("LISTS");
constexpr std::string_view kOptionsSection = N_("OPTIONS");
constexpr std::string_view kExitStatusSection = N_("EXIT STATUS");
constexpr std::string_view kExamplesSection = N_("EXAMPLES");

// The program's names and options are the same in every language.
constexpr std::string_view kSynopsis = R"roff(.B drubin-convert
.I COMMAND
.RI [ OPTIONS ]
.IR VALUE ...
.br
.B drubin-convert
.I COMMAND
.RI [ OPTIONS ]
.B \-
|
.B \-\-input
.I FILE
.br
.B drubin-convert
.RI [ COMMAND ]
.B \-\-help
|
.B \-\-version
)roff";

// Follows "drubin-convert \-" in the NAME section, so it starts in lower case and has no final
// period.
constexpr std::string_view kWhatItDoes =
    N_("convert model railroad lengths, scales, temperatures and weights");

constexpr std::string_view kDescription = N_(R"roff(.B drubin-convert
converts as the seven pages of the Drubin Converter window do, one value at a
time or a whole list. Every result reads character for character as the
window's result box shows it after the same value is typed with the same
options and Convert is pressed, less any trailing blanks. It also has the
modeller's tools of the window's Tools menu, each a command or more, and lists
the scales by the names modellers use.)roff");

constexpr std::string_view kValues = N_(R"roff(A
.I VALUE
is a number as the window reads it
.RB ( 3 ,
.BR \-2.5 ,
.BR 1.5E3 ,
.BR 1D3 ),
a fraction
.RB ( 3/4 )
or a mixed number
.RB ( "5 1/2" ,
.BR "\-3 1/2" ,
in quotes on the command line), with blanks around it allowed. A value that
is anything else, such as
.B 12abc
or
.BR "1 000" ,
has a denominator of 0 or lies beyond the range of numbers is refused with a
message that names it; the window would read it as some other number.
A value that begins with
.B \-
and a digit or a period is a value, not an option.)roff");

// ManualPage fills {tool_commands} with ToolCommandNames(), and every command's entry follows this
// paragraph.
constexpr std::string_view kCommands =
    // Translators: {tool_commands} is roff, a line for each of the tools'
    // commands, and ends with a line break.
    N_(R"roff(Each page's command has the option groups of its page for options; the first
value listed is the default, the option the page shows selected when it is
entered. The commands
{tool_commands}answer as the window's Tools menu does, in its words;
.B scales
lists the named scales.)roff");

constexpr std::string_view kScaleNames = N_(R"roff(A scale
.I NAME
is one of the names below, read without regard to case, each with its ratio
and the standard or practice that fixes it
.RB ( "drubin-convert scales"
lists them):)roff");

// Translators: {range} is "1 to 1000" or the like.
constexpr std::string_view kScaleRatios = N_(R"roff(The names of the window's pages
.RB ( Z ,
.BR N ,
.BR HO ,
.BR OO ,
.BR S ,
.BR O )
mean the ratios of its options. A name of several ratios, such as
.B G
or the window's family
.BR Large ,
is a usage error that lists its choices.
A scale may also be given by its ratio
.BI 1: R
(or plain
.IR R ),
with
.I R
from {range}, which covers the captions of the window's options
.RB ( 1:87.1 ).
On a page's command a ratio, or a name, that is none of the page's options is
its custom scale. A ratio outside that range, or one that is not a number, is
a usage error.)roff");

constexpr std::string_view kLists = N_(R"roff(With
.B \-
as the only
.I VALUE
the list comes from standard input, with
.BI "\-\-input " FILE
from that file. Every line is one conversion, its values separated by commas
or tabs, and every input line gives exactly one output line, in order.
Blank lines and lines that begin with
.B #
are copied unchanged. A line that fails gives an empty result and a message
.RI \(lqline " N" ": ...\(rq"
on standard error, and the list goes on. A line longer than 1048576 bytes is
not converted. Lines may end with CR LF.)roff");

constexpr std::string_view kOptionValues =
    N_(R"roff(An option's value may follow it as the next argument or after
.BR = ,
as in
.BR \-\-scale=HO ;
options and values may come in any order.)roff");

// An entry of a list: its tag, roff that names an option or a status, and
// what it means.
struct Entry {
    // Roff for the tag line, such as a flag or a status number, kept untranslated and placed right
    // after .TP.
    std::string_view tag;
    // A catalogue key marked with N_, translated only when Entries runs.
    std::string_view text;
};

// Options that only the list-reading commands take, documented under LISTS rather than OPTIONS.
constexpr std::array kListOptions{
    Entry{R"roff(.BI "\-\-input " FILE)roff", N_(R"roff(read the list from
.IR FILE .)roff")},
    Entry{R"roff(.B \-\-tsv)roff", N_("write the input line, a tab and the result.")},
};

constexpr std::array kOptions{
    Entry{R"roff(.BR \-h ", " \-\-help)roff", N_(R"roff(show the program's help, or with a
.I COMMAND
that command's options and defaults.)roff")},
    Entry{R"roff(.B \-\-version)roff",
          N_("show the version, as the About box of the window does.")},
    Entry{R"roff(.B \-\-)roff", N_("end the options: every argument after it is a value.")},
};

// One entry per status run.cpp returns: kConverted 0, kFailed 1 and kUsageError 2.
constexpr std::array kExitStatuses{
    Entry{".B 0", N_("every value converted.")},
    Entry{".B 1",
          N_(R"roff(at least one value failed, the list's file could not be read, or a tool's
figure could not be written.)roff")},
    Entry{".B 2",
          N_(R"roff(a usage error: an unknown command or option, a missing value, or an option
value that is not one of its names.)roff")},
};

// Titles are translated here, which is why the section constants above carry only N_ marks.
std::string Section(std::string_view title) {
    return ".SH " + std::string(Translate(title)) + "\n";
}

// Each entry becomes .TP, the tag on its own line, then the translated text on the next.
std::string Entries(std::span<const Entry> entries) {
    std::string text;
    for (const Entry& entry : entries) {
        text.append(".TP\n")
            .append(entry.tag)
            .append("\n")
            .append(Translate(entry.text))
            .append("\n");
    }
    return text;
}

// The page in plain ASCII, which every man and groff read whatever the
// locale: a character beyond it as groff's \[uXXXX].
std::string Ascii(std::string_view utf8) {
    std::string ascii;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80U) {
            ascii += utf8[at++];
            continue;
        }
        // The length comes from the lead byte alone: 0xF0 and up is four bytes, 0xE0 and up three,
        // any other byte from 0x80 two.
        const std::size_t length = lead >= 0xF0U ? 4 : lead >= 0xE0U ? 3 : 2;
        // Keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
        // For é, C3 A9: 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9.
        std::uint32_t code = lead & (0x3FU >> (length - 1));
        // The bound on at + i stops at the end of the text, so a cut sequence is encoded from the
        // bits present.
        for (std::size_t i = 1; i < length && at + i < utf8.size(); ++i) {
            code = (code << 6U) | (static_cast<unsigned char>(utf8[at + i]) & 0x3FU);
        }
        constexpr std::string_view kHex = "0123456789ABCDEF";
        ascii += "\\[u";
        // Four hex digits up to U+FFFF, six above it: é gives \[u00E9], U+1F600 gives \[u01F600].
        for (int shift = code > 0xFFFFU ? 20 : 12; shift >= 0; shift -= 4) {
            ascii += kHex[(code >> static_cast<unsigned>(shift)) & 0xFU];
        }
        ascii += "]";
        // Stepping by the full length can pass the end of a cut sequence; the loop condition at <
        // size still ends there.
        at += length;
    }
    return ascii;
}

}  // namespace

std::string ManualPage() {
    // The date field stays empty; DRUBIN_PROJECT_VERSION must be a string literal, since it is
    // joined to its neighbours at compile time.
    std::string page =
        ".TH DRUBIN-CONVERT 1 \"\" \"Drubin Converter " DRUBIN_PROJECT_VERSION "\" \"";
    page.append(Translate("User Commands")).append("\"\n");
    page +=
        Section(kNameSection) + "drubin-convert \\- " + std::string(Translate(kWhatItDoes)) + "\n";
    page += Section(kSynopsisSection) + std::string(kSynopsis);
    page += Section(kDescriptionSection) + std::string(Translate(kDescription)) + "\n.PP\n" +
            std::string(Translate(kValues)) + "\n";
    page += Section(kCommandsSection) +
            Fill(Translate(kCommands), {{"tool_commands", ToolCommandNames()}}) + "\n" +
            CommandEntries();
    // The title uses kScalesSection, the key each scale option's "(see SCALES)" note also
    // translates, so both read alike in every language.
    page += Section(kScalesSection) + std::string(Translate(kScaleNames)) + "\n" + ScaleEntries() +
            ".PP\n" + Fill(Translate(kScaleRatios), {{"range", CustomRatioRange()}}) + "\n";
    page += Section(kListsSection) + std::string(Translate(kLists)) + "\n" + Entries(kListOptions);
    page += Section(kOptionsSection) + Entries(kOptions) + ".PP\n" +
            std::string(Translate(kOptionValues)) + "\n";
    page += Section(kExitStatusSection) + Entries(kExitStatuses);
    // Set with .nf and .fi so each command line and what it prints keep their line breaks.
    page += Section(kExamplesSection) + ".nf\n" + Examples() + ".fi\n";
    // Runs last so that translated prose and filled values alike are escaped.
    return Ascii(page);
}
