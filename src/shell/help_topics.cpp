/*
 * Holds the help topics' table, reads each topic's text from resources compiled into the library,
 * reflows that text for the help window, and prints it. kTopics gives each topic's button, text
 * box and place; kPrintList and kPrintOrder drive HelpPrintText, which joins the chosen topics
 * into one document. LayOutPages wraps the document to a width with takeFittingPiece and cuts it
 * into pages. PrintHelpDocument measures the printer's page and draws those pages.
 */
#include "shell/help_topics.h"

#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/system/messages.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <mutex>

// The help texts are compiled into the shell library; a static library needs them pulled in by
// name. Q_INIT_RESOURCE works only outside a namespace.
static void initHelpResources() { Q_INIT_RESOURCE(help); }

namespace shell {

namespace {

// The first button of each row stands two pixels in from the window's left edge, narrowed by as
// much, so that its frame is not drawn down the edge.
const std::array<HelpTopic, kHelpTopicCount> kTopics = {{
    {"cmdHelpGeneral", "&General", "txtHelpGeneral", "GENERAL", 0, 30, 1725, true},
    {"cmdHelpPlan", "Sight &Planner", "txtHelpPlan", "SIGHT PLANNER", 0, 1755, 1755, true},
    {"cmdHelpSRF", "Sight &Reduction && Fix", "txtHelpSRF", "SIGHT REDUCTION & FIX", 0, 3510, 2327,
     true},
    {"cmdHelpNoon", "&Noon Sight", "txtHelpNoon", "NOON SIGHT", 0, 5837, 1700, true},
    {"cmdHelpLoCNASR", "SR Meth&ods && Fix", "txtHelpLoCNASR", "SIGHT REDUCTION METHODS & FIX", 0,
     7537, 1810, true},
    {"cmdHelpFavorites", "&Favorite Places", "txtHelpFavorites", "FAVORITE PLACES", 0, 9347, 1755,
     true},
    {"cmdHelpYellow", "&Yellow Pages (I&&C)", "txtHelpYellow",
     "YELLOW PAGES (INCREMENTS AND CORRECTIONS)", 1, 30, 2143, true},
    {"cmdHelpArcTime", "&Arcs and Times", "txtHelpArcTime", "ARCS AND TIMES CONVERTERS", 1, 2173,
     1973, false},
    {"cmdHelpInterpolate", "Nav&ig. Math", "txtHelpInterpolate", "NAVIGATION MATHEMATICS", 1, 4146,
     1838, true},
    {"cmdHelpLength", "&Length of Degree", "txtHelpLength", "LENGTH OF DEGREE", 1, 5984, 2073,
     false},
    {"cmdHelpAveraging", "Sight A&veraging", "txtHelpAveraging", "SIGHT AVERAGING", 1, 8057, 1908,
     true},
    {"cmdHelpSailings", "The &Sailings", "txtHelpSailings", "THE SAILINGS", 1, 9965, 1460, true},
    {"cmdHelp60DST", "&60D=ST", "txtHelp60DST", "60D=ST", 2, 30, 1387, false},
    {"cmdHelpTVMDC", "TV&MDC", "txtHelpTVMDC", "TVMDC", 2, 1417, 1418, true},
    {"cmdHelpMoBoard", "Mo&Board", "txtHelpMoBoard", "MANEUVERING BOARD (MoBoard)", 2, 2835, 1418,
     true},
    {"cmdHelpTwoBearings", "&2/3  Bearings", "txtHelpTwoBearings",
     "DISTANCE BY TWO BEARINGS/FIX BY CROSS BEARINGS/COURSE MADE GOOD BY THREE BEARINGS", 2, 4253,
     1460, true},
    {"cmdHelpCTS_SOA", "Wind && &Current", "txtHelpCTS_SOA", "WIND & CURRENT", 2, 5713, 1460,
     false},
    {"cmdHelpDistances", "&Distances", "txtHelpDistances", "DISTANCES", 2, 7173, 1417, true},
    {"cmdHelpTides", "&Tides", "txtHelpTides", "TIDES", 2, 8590, 1417, true},
    {"cmdHelpCurrents", "Curr&ents", "txtHelpCurrents", "CURRENTS", 2, 10007, 1418, true},
}};

// One entry per print choice, coded 1 to 21. Code 1 prints every topic and so names no text box;
// each other code names exactly one.
const std::array<HelpPrintEntry, 21> kPrintList = {{
    {"All", 1, nullptr},
    {"2/3 Bearings", 2, "txtHelpTwoBearings"},
    {"60D=ST", 3, "txtHelp60DST"},
    {"Arcs and Times", 4, "txtHelpArcTime"},
    {"CTS/TR/SOA", 5, "txtHelpCTS_SOA"},
    {"Currents", 6, "txtHelpCurrents"},
    {"Distances", 7, "txtHelpDistances"},
    {"Favorite Places", 8, "txtHelpFavorites"},
    {"General", 9, "txtHelpGeneral"},
    {"Navigation Mathematics", 10, "txtHelpInterpolate"},
    {"Length of Degree", 11, "txtHelpLength"},
    {"SR Methods & Fix", 12, "txtHelpLoCNASR"},
    {"MoBoard", 13, "txtHelpMoBoard"},
    {"Noon Sight", 14, "txtHelpNoon"},
    {"Sight Averaging", 15, "txtHelpAveraging"},
    {"Sight Planner", 16, "txtHelpPlan"},
    {"Sight Reduction & Fix", 17, "txtHelpSRF"},
    {"The Sailings", 18, "txtHelpSailings"},
    {"Tides", 19, "txtHelpTides"},
    {"TVMDC", 20, "txtHelpTVMDC"},
    {"Yellow Pages (Increment and Corrections)", 21, "txtHelpYellow"},
}};

// The order in which code 1 prints the topics, which differs from both the buttons' order and the
// list's order.
const std::array<const char *, kHelpTopicCount> kPrintOrder = {{
    "txtHelpGeneral",   "txtHelpPlan",        "txtHelpSRF",       "txtHelpNoon",
    "txtHelpYellow",    "txtHelpLoCNASR",     "txtHelpAveraging", "txtHelpCTS_SOA",
    "txtHelpMoBoard",   "txtHelpTwoBearings", "txtHelpArcTime",   "txtHelpSailings",
    "txtHelpDistances", "txtHelpInterpolate", "txtHelp60DST",     "txtHelpTVMDC",
    "txtHelpLength",    "txtHelpTides",       "txtHelpCurrents",  "txtHelpFavorites",
}};

// The path comes from the topic's text-box name, so topic 0 is read from
// :/help/txtHelpGeneral.txt. Callers check the range first.
QString resourcePath(int topic) {
  return QStringLiteral(":/help/%1.txt").arg(QLatin1String(kTopics[topic].textBox));
}

// call_once registers the resources a single time, even when several threads ask at once.
void ensureResources() {
  static std::once_flag once;
  std::call_once(once, [] { initHelpResources(); });
}

// Splits one line so that its first piece fits `width`: at the last blank that lets it fit, or
// at the last character that fits when it has no such blank. Returns the first piece and leaves
// the rest (its leading blanks removed) in `line`.
QString takeFittingPiece(QString &line, const LineWidth &widthOf, double width) {
  int fit = 0;  // the longest prefix that fits
  // The whole line is never tried, because the caller splits only a line that is already too wide.
  // The search runs over lengths 1 to size minus 1 and relies on width growing with length.
  int lo = 1, hi = static_cast<int>(line.size()) - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (widthOf(line.left(mid)) <= width) {
      fit = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  fit = std::max(fit, 1);  // a single character wider than the page still goes on a line
  QString piece;
  // Looks for a blank at or before index fit; a blank at fit itself ends a piece that fits
  // exactly. For "the quick brown" with fit 10, the blank at 9 gives "the quick" and leaves
  // "brown".
  for (int b = std::min(fit, static_cast<int>(line.size()) - 1); b > 0; --b) {
    if (line[b] != u' ') continue;
    piece = line.left(b);
    while (piece.endsWith(u' ')) piece.chop(1);
    if (!piece.isEmpty()) {
      line = line.mid(b);
      break;
    }
  }
  // No blank gave a non-empty piece, as with one long word or only leading blanks, so the line is
  // cut hard after fit characters.
  if (piece.isEmpty()) {
    piece = line.left(fit);
    line = line.mid(fit);
  }
  while (line.startsWith(u' ')) line.remove(0, 1);
  return piece;
}

}  // namespace

const std::array<HelpTopic, kHelpTopicCount> &HelpTopics() { return kTopics; }

// Returns -1 for a name that no topic has; HelpText and HelpTextExists treat that as out of range.
int HelpTopicIndex(const QString &textBox) {
  for (int i = 0; i < kHelpTopicCount; ++i)
    if (textBox == QLatin1String(kTopics[i].textBox)) return i;
  return -1;
}

QString HelpText(int topic) {
  if (topic < 0 || topic >= kHelpTopicCount) return QString();
  ensureResources();
  QFile file(resourcePath(topic));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  QString text = QString::fromUtf8(file.readAll());
  // Carriage returns are dropped, so text with either line ending splits the same way on newlines.
  text.remove(u'\r');
  return text;
}

QString ReflowedHelpText(const QString &text) {
  static const QRegularExpression startsItem(
      QStringLiteral("^(\\s|\\(\\d+[a-z]?\\)|[a-z]\\. |[A-Z]{3,}:)"));
  const QStringList lines = text.split(u'\n');
  QString shown;
  for (int i = 0; i < lines.size(); ++i) {
    const QString &line = lines[i];
    // A line continues the one before it only when that line is at least 100 characters long, this
    // line is not empty and it does not start an item. An item starts with a blank, a bracketed
    // number such as (3) or (3a), a lower-case letter with a stop, or three capitals and a colon.
    // So text after a 120-character line is joined to it with a space.
    const bool joins = i > 0 && lines[i - 1].size() >= 100 && !line.isEmpty() &&
                       !startsItem.match(line).hasMatch();
    if (i > 0) shown += joins ? u' ' : u'\n';
    shown += line;
  }
  return shown;
}

bool HelpTextExists(int topic) {
  if (topic < 0 || topic >= kHelpTopicCount) return false;
  ensureResources();
  return QFile::exists(resourcePath(topic));
}

const std::array<HelpPrintEntry, 21> &HelpPrintList() { return kPrintList; }

QString HelpPrintText(int code, const HelpTextSource &textOf) {
  QStringList topics;
  if (code == 1) {
    for (const char *box : kPrintOrder) topics << QLatin1String(box);
  } else {
    for (const HelpPrintEntry &e : kPrintList)
      if (e.code == code && e.textBox) topics << QLatin1String(e.textBox);
  }
  QString document;
  for (const QString &box : topics) {
    const QString text = textOf(HelpTopicIndex(box));
    // Topics whose text is empty or missing are skipped, so they leave no blank line.
    if (text.isEmpty()) continue;
    document += text;
    document += u'\n';
  }
  return document;
}

std::vector<QStringList> LayOutPages(const QString &text, const LineWidth &widthOf, double width,
                                     int linesPerPage) {
  QStringList source = text.split(u'\n');
  QStringList lines;
  for (QString line : source) {
    // A line of one character is kept whole even if it is wider than the page, so the loop always
    // ends.
    while (line.size() > 1 && widthOf(line) > width)
      lines << takeFittingPiece(line, widthOf, width);
    lines << line;
  }
  while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();

  // Trailing blank lines have been dropped, so empty or all-blank text gives no pages at all.
  std::vector<QStringList> pages;
  // At least one line goes on each page; 45 lines at 20 per page give pages of 20, 20 and 5.
  const int perPage = std::max(linesPerPage, 1);
  for (qsizetype i = 0; i < lines.size(); i += perPage) pages.push_back(lines.mid(i, perPage));
  return pages;
}

QString HelpDocumentName() { return QStringLiteral("Zenobar Help"); }

int PrintHelpDocument(const QString &text) {
  // Blank text returns 0 before any job starts, so no message is shown.
  if (text.trimmed().isEmpty()) return 0;
  platform::PrintJob job(HelpDocumentName());
  int printed = 0;
  if (job.ok()) {
    QPrinter &printer = job.printer();
    // Half an inch all round; a printer that cannot print so near the edge keeps its own limits.
    printer.setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
    if (job.begin()) {
      QPainter &p = job.painter();
      // The help window's face, a little smaller, so that its lines fit the width of the page.
      // (In points, not in screen pixels as the windows' fonts are.)
      platform::LoadFonts();
      QFont font;
      font.setFamilies(platform::FontFamilies(QString::fromLatin1(platform::kTahoma)));
      font.setPointSizeF(8.0);
      p.setFont(font);
      p.setPen(Qt::black);
      // The metrics are taken for the printer device, so line widths are in the same pixels as the
      // page rectangle below.
      const QFontMetricsF fm(font, &printer);
      const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
      const double lineHeight = fm.lineSpacing();
      // Only whole lines count, so a partial line at the foot of a page is left unused.
      const int linesPerPage = static_cast<int>(std::floor(area.height() / lineHeight));
      const std::vector<QStringList> pages = LayOutPages(
          text, [&fm](const QString &line) { return fm.horizontalAdvance(line); }, area.width(),
          linesPerPage);
      bool pageOk = true;
      for (size_t n = 0; n < pages.size() && pageOk; ++n) {
        // Every page after the first asks the printer for a new sheet; a refusal stops the loop.
        if (n > 0) pageOk = printer.newPage();
        // The first baseline sits one ascent down, so the first line's letters start at y 0 rather
        // than above it.
        double y = fm.ascent();
        for (const QString &line : pages[n]) {
          p.drawText(QPointF(0, y), line);
          y += lineHeight;
        }
      }
      // Only a finished job reports its page count; an abandoned or failed job leaves printed at
      // 0.
      if (!pageOk)
        job.abandon(QStringLiteral("the printer refused a new page."));
      else if (job.finish())
        printed = static_cast<int>(pages.size());
    }
  }
  // Any outcome with no pages printed, including a job that could not begin, shows the job's error
  // text.
  if (printed == 0)
    platform::MsgBox(QStringLiteral("The help topics could not be printed: %1").arg(job.error()),
                     platform::MsgIcon::Exclamation);
  return printed;
}

}  // namespace shell
