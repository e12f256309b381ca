/*
 * Builds the main menu: two red captions over 22 graphic buttons, each tagged with the registry
 * name of the window it opens. layout() makes its table of rows once, and buildControls hands it
 * to BuildLayout. buildControls then walks the built widgets beside the table rows, so the widget
 * at position i must be the one built from layout()[i]. The window name stored on each button is
 * read back to enable the button, wire its command and fill the lookups behind button() and
 * opens(). Last, the focus goes to the first enabled button, counting round the tab chain from
 * "Sight Planner".
 */
#include "shell/main_menu.h"

#include "platform/icons/icons.h"
#include "platform/page/fonts.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "shell/graphic_button.h"
#include "shell/window_list.h"

#include <QLabel>
#include <QMap>

#include <algorithm>
#include <utility>
#include <vector>

namespace shell {
namespace {

// The menu's back colour, under its captions too.
const QColor kBackColor(173, 192, 214);

// The property of a menu button that names the window it opens ("Form23").
constexpr char kOpens[] = "opens";

// A window's registry name ("Form23") as a template argument.
template <std::size_t N>
struct Window {
  // Copies all N characters, including the closing null, so "Form23" gives N = 7 and a
  // null-terminated name; the literal in Opening<"Form23"> deduces N by class template argument
  // deduction.
  constexpr Window(const char (&s)[N]) { std::copy_n(s, N, name); }
  // Public so that Window stays a structural type and can be a template argument.
  char name[N];
};

// The maker of a menu button's row, which opens the window named W: the window's icon over the
// caption. A name that the window list lacks stops the compiling.
template <Window W>
QWidget *Opening(QWidget *parent, const QString &name, const QString &caption) {
  // Listed must be usable in a constant expression, so an unknown name fails the build rather than
  // leaving a dead button.
  static_assert(Listed(W.name), "a menu button opens a window of the window list (window_list.h)");
  // The icon is chosen by the row's name ("cmdTides"), not by the window it opens.
  auto *button = new GraphicButton(platform::MenuIcon(name), caption, parent);
  // buildControls reads this property back; it is the only link from a built button to its window.
  button->setProperty(kOpens, QString::fromLatin1(W.name));
  return button;
}

}  // namespace

Form3::Form3() {
  // The size is in twips, like every position in the layout table.
  platform::DesignWindow(*this, QStringLiteral("Zenobar"), 11880, 3960);
  setStartPositionTwips(6645, 4020);

  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBackColor);
  setPalette(pal);
  // Without this the widget does not paint its palette's Window colour behind the children, and
  // the new back colour would not show.
  setAutoFillBackground(true);

  buildControls();
}

const platform::Layout &Form3::layout() {
  // Built once, on the first call; buildControls calls layout() again for each button and gets
  // this same object. Each Custom row's make is its own instantiation of Opening, checked when
  // compiled.
  static const platform::Layout table = [] {
    using platform::Kind;
    // The captions, then the buttons (custom rows, each made by Opening).
    return platform::Layout{
        {.kind = Kind::Label,
         ZEN_NAMED(Form3, Label1),
         .left = 4440,
         .top = 0,
         .width = 3135,
         .height = 495,
         .text = "Zenobar",
         .font = {.family = platform::kTahoma, .points = 24}},
        {.kind = Kind::Label,
         ZEN_NAMED(Form3, Label2),
         .left = 3960,
         .top = 480,
         .width = 3975,
         .height = 375,
         .text = "for the VLMR/KDQ QL/Q student",
         .font = {.family = platform::kTahoma, .points = 14.25}},
        {.kind = Kind::Custom,
         .name = "cmdHelp",
         .left = 120,
         .top = 120,
         .width = 855,
         .height = 855,
         .text = "&Help",
         .tab = 1,
         .make = Opening<"Form6">},
        {.kind = Kind::Custom,
         .name = "cmdAbout",
         .left = 10920,
         .top = 120,
         .width = 855,
         .height = 855,
         .text = "Abo&ut",
         .tab = 2,
         .make = Opening<"frmAbout">},
        {.kind = Kind::Custom,
         .name = "cmdFavorites",
         .left = 120,
         .top = 1080,
         .width = 1378,
         .height = 855,
         .text = "&Favorite Places",
         .tab = 3,
         .make = Opening<"Form7">},
        {.kind = Kind::Custom,
         .name = "cmdPlanning",
         .left = 2640,
         .top = 1080,
         .width = 2055,
         .height = 855,
         .text = "Sight &Planner",
         .tab = 4,
         .make = Opening<"Form2">},
        {.kind = Kind::Custom,
         .name = "cmdReduction",
         .left = 4920,
         .top = 1080,
         .width = 2055,
         .height = 855,
         .text = "Sight &Reduction && Fix",
         .tab = 5,
         .make = Opening<"Form1">},
        {.kind = Kind::Custom,
         .name = "cmdNoon",
         .left = 7200,
         .top = 1080,
         .width = 2055,
         .height = 855,
         .text = "&Noon Sight",
         .tab = 6,
         .make = Opening<"Form5">},
        {.kind = Kind::Custom,
         .name = "cmdSelectPrinter",
         .left = 10400,
         .top = 1080,
         .width = 1378,
         .height = 855,
         .text = "&Select Printer",
         .tab = 7,
         .make = Opening<"frmSelectPrinter">},
        {.kind = Kind::Custom,
         .name = "SRMethod",
         .left = 120,
         .top = 2040,
         .width = 1575,
         .height = 855,
         .text = "SR Meth&ods && Fix",
         .tab = 8,
         .make = Opening<"Form8">},
        {.kind = Kind::Custom,
         .name = "cmdYellow",
         .left = 1800,
         .top = 2040,
         .width = 1575,
         .height = 855,
         .text = "&Yellow Pages (I&&C)",
         .tab = 9,
         .make = Opening<"Form19">},
        {.kind = Kind::Custom,
         .name = "cmdCTSSOA",
         .left = 3480,
         .top = 2040,
         .width = 1575,
         .height = 855,
         .text = "Wind && &Current",
         .tab = 10,
         .make = Opening<"Form13">},
        {.kind = Kind::Custom,
         .name = "cmdAveraging",
         .left = 5160,
         .top = 2040,
         .width = 1575,
         .height = 855,
         .text = "Sight A&veraging",
         .tab = 11,
         .make = Opening<"Form9">},
        {.kind = Kind::Custom,
         .name = "cmdCPA",
         .left = 6840,
         .top = 2040,
         .width = 1575,
         .height = 855,
         .text = "Mo&Board",
         .tab = 12,
         .make = Opening<"Form20">},
        {.kind = Kind::Custom,
         .name = "cmdArcTime",
         .left = 8520,
         .top = 2040,
         .width = 1575,
         .height = 855,
         .text = "&Arcs and Times",
         .tab = 13,
         .make = Opening<"Form10">},
        {.kind = Kind::Custom,
         .name = "cmdSailings",
         .left = 10200,
         .top = 2040,
         .width = 1575,
         .height = 855,
         .text = "The Sailin&gs",
         .tab = 14,
         .make = Opening<"Form12">},
        {.kind = Kind::Custom,
         .name = "cmdLengthDeg",
         .left = 120,
         .top = 3000,
         .width = 1378,
         .height = 855,
         .text = "&Length of Degree",
         .tab = 15,
         .make = Opening<"Form18">},
        {.kind = Kind::Custom,
         .name = "cmd60DST",
         .left = 1586,
         .top = 3000,
         .width = 1378,
         .height = 855,
         .text = "&60D=ST",
         .tab = 16,
         .make = Opening<"Form16">},
        {.kind = Kind::Custom,
         .name = "cmdTVMDC",
         .left = 3052,
         .top = 3000,
         .width = 1378,
         .height = 855,
         .text = "TV&MDC",
         .tab = 17,
         .make = Opening<"Form17">},
        {.kind = Kind::Custom,
         .name = "cmdDistances",
         .left = 4518,
         .top = 3000,
         .width = 1378,
         .height = 855,
         .text = "&Distances",
         .tab = 18,
         .make = Opening<"Form14">},
        {.kind = Kind::Custom,
         .name = "cmdTwoBearings",
         .left = 5984,
         .top = 3000,
         .width = 1378,
         .height = 855,
         .text = "&2/3 Bearings",
         .tab = 19,
         .make = Opening<"Form21">},
        {.kind = Kind::Custom,
         .name = "cmdInterpolate",
         .left = 7450,
         .top = 3000,
         .width = 1378,
         .height = 855,
         .text = "Nav&ig. Math",
         .tab = 20,
         .make = Opening<"Form15">},
        {.kind = Kind::Custom,
         .name = "cmdTides",
         .left = 8916,
         .top = 3000,
         .width = 1378,
         .height = 855,
         .text = "&Tides",
         .tab = 21,
         .make = Opening<"Form23">},
        {.kind = Kind::Custom,
         .name = "cmdCurrents",
         .left = 10382,
         .top = 3000,
         .width = 1378,
         .height = 855,
         .text = "Curr&ents",
         .tab = 22,
         .make = Opening<"Form24">},
    };
  }();
  return table;
}

void Form3::buildControls() {
  // One widget per table row, in the table's order; the loop below depends on that match.
  const std::vector<QWidget *> built = platform::BuildLayout(*this, layout());

  // The captions in red on the menu's colour, centred. A caption stays whole: a font a little
  // wider than the design's widens the label about its centre instead of cutting the ends off.
  for (QLabel *l : {Label1, Label2}) {
    QPalette lp = l->palette();
    lp.setColor(QPalette::Window, kBackColor);
    // Red captions; the Window colour is set too, so the label's own palette keeps the menu
    // colour.
    lp.setColor(QPalette::WindowText, QColor(255, 0, 0));
    l->setPalette(lp);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Width in pixels as built, before any widening.
    const int designWidth = l->width();
    // The +4 leaves a little slack beyond the measured text. A narrower text keeps the design
    // width.
    const int w = std::max(designWidth, l->fontMetrics().horizontalAdvance(l->text()) + 4);
    // Moves left by half the growth, which keeps the centre. Example: design 200, text 210 gives w
    // = 214, so x moves left by 7. With odd growth, the extra pixel goes to the right.
    l->setGeometry(l->x() - (w - designWidth) / 2, l->y(), w, l->height());
  }

  // The buttons in the order of the tab chain, which follows the rows as they stand.
  QMap<int, QPushButton *> byTab;
  for (std::size_t i = 0; i < built.size(); ++i) {
    // The built list holds the labels too; the cast skips them and keeps only the rows made by
    // Opening.
    auto *button = qobject_cast<GraphicButton *>(built[i]);
    if (!button) continue;
    // The name Opening stored ("Form23"); WindowCaption uses it to name the command below.
    const QString window = button->property(kOpens).toString();
    // A button is enabled for a window the registry can build.
    button->setEnabled(platform::FormRegistered(window));
    // Opening runs the window's load step inside the guard, named for the window.
    platform::OnCommand(
        button,
        [window] {
          // The lambda keeps its own copy of the name and asks the registry again at each click
          // before showing the window.
          if (platform::FormRegistered(window)) platform::ShowForm(window);
        },
        WindowCaption(window));
    // Keyed by the row's name; button() and opens() answer from these two hashes.
    buttons_.insert(button->objectName(), button);
    opens_.insert(button->objectName(), window);
    // QMap keeps its keys sorted, so values() below come back in tab order 1 to 22. Each tab
    // number is different, so no button overwrites another.
    byTab.insert(layout()[i].tab, button);
  }
  // The focus starts on "Sight Planner", or on the first button after it in the chain that can
  // take it (round to the chain's start).
  const QList<QPushButton *> chain = byTab.values();
  // cmdPlanning has tab 4, so planner is normally 3. If the button is not found, value() gives
  // null, indexOf gives -1, and max turns that into 0, the start of the chain.
  const qsizetype planner =
      std::max<qsizetype>(0, chain.indexOf(buttons_.value(QStringLiteral("cmdPlanning"))));
  for (qsizetype k = 0; k < chain.size(); ++k) {
    // The modulo wraps round. With 22 buttons and planner 3, k = 19 reaches index 0. An empty
    // chain never enters the loop, so there is no division by zero.
    QPushButton *b = chain[(planner + k) % chain.size()];
    if (b->isEnabled()) {
      b->setFocus();
      // If no button is enabled, no button takes the focus.
      break;
    }
  }
}

}  // namespace shell
