// The help topics: the twenty texts of the help window, the buttons that choose them, the list of
// the help-printing window, and the laying out of printed help on pages.
//
// Each topic's text is a resource ":/help/<text box>.txt" (src/shell/help/), plain UTF-8: the
// title on the first line, an empty line, then lettered paragraphs ("a. Purpose:",
// "b. Operation:", "c. Accuracy/Resolution:") with hard line breaks, ending with a line break.
// A topic whose file is not there yet has no text: its button is disabled and printing skips it.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace shell {

constexpr int kHelpTopicCount = 20;

// One topic of the help window, in the window's order.
struct HelpTopic {
  const char *button;   // topic button ("cmdHelpGeneral")
  const char *caption;  // its caption; "&" marks the access key, "&&" shows as "&"
  const char *textBox;  // text box ("txtHelpGeneral"), also the name of the topic's resource
  const char *title;    // the first line of the text
  int row;              // button row 0, 1 or 2
  int left;             // button left and width, twips
  int width;
  bool scrollBar;  // false for the four short texts, which must fit their box
};
const std::array<HelpTopic, kHelpTopicCount> &HelpTopics();

// Index of the topic whose text box is `textBox`, or -1.
int HelpTopicIndex(const QString &textBox);

// The topic's stored text, or an empty string when it has none yet.
QString HelpText(int topic);
bool HelpTextExists(int topic);

// The text as the help window shows it: the hard line breaks inside a paragraph are joined, so the
// box wraps each paragraph at its own width instead of leaving a short line at every stored break.
// A line continues the one before when that one is nearly full (100 characters or more) and it
// starts no item of its own: not empty, not indented, not "(n)", "(5a)", "a." nor "WARNING:".
QString ReflowedHelpText(const QString &text);

// One entry of the help-printing list and its code: code 1 ("All") prints every topic, the
// others the one topic named.
struct HelpPrintEntry {
  const char *item;
  int code;
  const char *textBox;  // nullptr for "All"
};
const std::array<HelpPrintEntry, 21> &HelpPrintList();

// What printing the entry with `code` sends to the printer: each text printed as stored and
// followed by a line break (so an empty line separates two topics). Topics without text are
// left out; an unknown code gives an empty document.
using HelpTextSource = std::function<QString(int topic)>;
QString HelpPrintText(int code, const HelpTextSource &textOf = HelpText);

// Lays a plain text out on pages: the text's own line breaks make the lines; a line wider than
// `width` is broken at the last blank that lets it fit (or, having none, at the last character
// that fits), and a new page starts when `linesPerPage` lines are full. Empty lines at the end
// of the text are not printed. `widthOf` measures a line in the same unit as `width`.
using LineWidth = std::function<double(const QString &line)>;
std::vector<QStringList> LayOutPages(const QString &text, const LineWidth &widthOf, double width,
                                     int linesPerPage);

// Name of the printed help document (the PDF printer's file is "Zenobar Help.pdf").
QString HelpDocumentName();

// Prints `text` on the current printer as one document, laid out by LayOutPages in the help's
// printer font within the page margins. Returns the number of pages printed: 0 for an empty text,
// and 0 after a message box saying why when the printer failed.
int PrintHelpDocument(const QString &text);

}  // namespace shell
