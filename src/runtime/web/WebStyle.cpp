/*
 * Holds the built-in CSS rules as one constant string that is compiled in, so no file has to be
 * found or read at run time.
 */
#include "runtime/web/WebStyle.h"

namespace runtime {

// The view points at static storage and stays valid for the whole run. A caller that needs a C
// string should copy it first, since a view does not promise a terminator.
std::string_view defaultStyleSheet()
{
    // Everything between the raw-string delimiters is handed over as CSS, so a note inside must be
    // a CSS comment. Margins in em follow the element's own font size: an h1 inside a 16px body is
    // 32px, and its 0.67em margin about 21px. Nested lists get their circle and zero margins
    // because `ul ul` is more specific than `ul`, so that rule wins wherever it stands.
    static constexpr std::string_view SHEET = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6, noframes,
ol, p, ul, center, dir, hr, menu, pre, header, footer, nav, section, article, aside, main, figure, figcaption
    { display: block; }
head, script, style, title, meta, link, noscript, template { display: none; }
html { background-color: #ffffff; color: #000000; }
body { margin: 8px; font-family: sans-serif; font-size: 16px; line-height: 1.2; }
li { display: list-item; }
ul, ol, menu, dir { padding-left: 40px; margin-top: 1em; margin-bottom: 1em; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; margin-top: 0; margin-bottom: 0; }
p, blockquote, dl, figure { margin-top: 1em; margin-bottom: 1em; }
blockquote, figure { margin-left: 40px; margin-right: 40px; }
dd { margin-left: 40px; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 0.83em 0; font-weight: bold; }
h4 { margin: 1.12em 0; font-weight: bold; }
h5 { font-size: 0.83em; margin: 1.5em 0; font-weight: bold; }
h6 { font-size: 0.75em; margin: 1.67em 0; font-weight: bold; }
b, strong, th { font-weight: bold; }
i, em, cite, var, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; margin: 1em 0; }
center { text-align: center; }
hr { border-top: 1px solid #888888; margin: 0.5em 0; }
a[href] { color: #0645ad; text-decoration: underline; cursor: pointer; }
img { display: inline-block; }
br { display: block; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; vertical-align: inherit; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
button, input, select, textarea { display: inline-block; }
)";
    return SHEET;
}

}  // namespace runtime
