#include "shell/main_menu.h"

#include "methods/sight_reduction_methods_window.h"
#include "noon/noon_sight_window.h"
#include "piloting/bearings_window.h"
#include "piloting/maneuvering_board_window.h"
#include "piloting/speed_time_distance_window.h"
#include "piloting/tvmdc_window.h"
#include "piloting/wind_current_window.h"
#include "planner/sight_planner_window.h"
#include "platform/build.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/icons.h"
#include "platform/layout.h"
#include "platform/units.h"
#include "sailings/sailings_window.h"
#include "shell/about_window.h"
#include "shell/graphic_button.h"
#include "shell/help_window.h"
#include "shell/select_printer_window.h"
#include "shell/windows.h"
#include "sight/sight_reduction_window.h"
#include "tides/current_window.h"
#include "tides/tide_window.h"
#include "utilities/arc_time_window.h"
#include "utilities/distances_window.h"
#include "utilities/favorite_places_window.h"
#include "utilities/increments_corrections_window.h"
#include "utilities/length_of_degree_window.h"
#include "utilities/navigation_math_window.h"
#include "utilities/sight_averaging_window.h"

#include <QLabel>
#include <QMap>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace shell {
namespace {

// The menu's back colour, under its captions too.
const QColor kBackColor(173, 192, 214);

QFont tahoma(double points) {
  return platform::WindowFont(QString::fromLatin1(platform::kTahoma), points);
}

// The window a button opens, by its class: whether the registry can build it, and its showing.
struct Opens {
  const char *name;
  bool (*registered)();
  void (*show)();
};

template <class F>
constexpr Opens Of() {
  return {F::kName, &platform::Registered<F>, [] { platform::Show<F>(); }};
}

struct MenuButton {
  int top, left, width, height;
  const char *name;
  const char *caption;
  int tab;
  Opens opens;
};

// Positions and sizes in twips.
const MenuButton kButtons[] = {
    {120, 120, 855, 855, "cmdHelp", "&Help", 18, Of<Form6>()},
    {120, 10920, 855, 855, "cmdAbout", "Abo&ut", 19, Of<frmAbout>()},
    {1080, 120, 1378, 855, "cmdFavorites", "&Favorite Places", 10, Of<utilities::Form7>()},
    {1080, 2640, 2055, 855, "cmdPlanning", "Sight &Planner", 0, Of<planner::Form2>()},
    {1080, 4920, 2055, 855, "cmdReduction", "Sight &Reduction && Fix", 1, Of<sight::Form1>()},
    {1080, 7200, 2055, 855, "cmdNoon", "&Noon Sight", 2, Of<noon::Form5>()},
    {1080, 10400, 1378, 855, "cmdSelectPrinter", "&Select Printer", 17, Of<frmSelectPrinter>()},
    {2040, 120, 1575, 855, "SRMethod", "SR Meth&ods && Fix", 3, Of<methods::Form8>()},
    {2040, 1800, 1575, 855, "cmdYellow", "&Yellow Pages (I&&C)", 4, Of<utilities::Form19>()},
    {2040, 3480, 1575, 855, "cmdCTSSOA", "Wind && &Current", 5, Of<piloting::Form13>()},
    {2040, 5160, 1575, 855, "cmdAveraging", "Sight A&veraging", 6, Of<utilities::Form9>()},
    {2040, 6840, 1575, 855, "cmdCPA", "Mo&Board", 7, Of<piloting::Form20>()},
    {2040, 8520, 1575, 855, "cmdArcTime", "&Arcs and Times", 8, Of<utilities::Form10>()},
    {2040, 10200, 1575, 855, "cmdSailings", "The Sailin&gs", 9, Of<sailings::Form12>()},
    {3000, 120, 1378, 855, "cmdLengthDeg", "&Length of Degree", 11, Of<utilities::Form18>()},
    {3000, 1586, 1378, 855, "cmd60DST", "&60D=ST", 12, Of<piloting::Form16>()},
    {3000, 3052, 1378, 855, "cmdTVMDC", "TV&MDC", 13, Of<piloting::Form17>()},
    {3000, 4518, 1378, 855, "cmdDistances", "&Distances", 14, Of<utilities::Form14>()},
    {3000, 5984, 1378, 855, "cmdTwoBearings", "&2/3 Bearings", 15, Of<piloting::Form21>()},
    {3000, 7450, 1378, 855, "cmdInterpolate", "Nav&ig. Math", 16, Of<utilities::Form15>()},
    {3000, 8916, 1378, 855, "cmdTides", "&Tides", 22, Of<tides::Form23>()},
    {3000, 10382, 1378, 855, "cmdCurrents", "Curr&ents", 23, Of<tides::Form24>()},
};

// A menu button: its window's icon over its caption.
QWidget *MakeMenuButton(QWidget *parent, const QString &name, const QString &caption) {
  return new GraphicButton(platform::MenuIcon(name), caption, parent);
}

// The rows of the menu's buttons follow its two captions.
constexpr std::size_t kFirstButtonRow = 2;

}  // namespace

Form3::Form3() {
  platform::DesignWindow(*this, QStringLiteral("Zenobar"), 11880, 3960);
  setStartPositionTwips(6645, 4020);

  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBackColor);
  setPalette(pal);
  setAutoFillBackground(true);

  buildControls();
}

const platform::Layout &Form3::layout() {
  static const platform::Layout table = [] {
    using platform::Kind, platform::Into;
    platform::Layout rows = {
        {.kind = Kind::Label,
         ZEN_NAMED(Form3, Label1),
         .left = 4440,
         .top = 0,
         .width = 3135,
         .height = 495,
         .text = "Zenobar"},
        {.kind = Kind::Label,
         ZEN_NAMED(Form3, Label2),
         .left = 3960,
         .top = 480,
         .width = 3975,
         .height = 375,
         .text = "for the VLMR/KDQ QL/Q student"},
    };
    for (const MenuButton &b : kButtons)
      rows.push_back(platform::Custom(MakeMenuButton, {.kind = Kind::Custom,
                                                       .name = b.name,
                                                       .left = b.left,
                                                       .top = b.top,
                                                       .width = b.width,
                                                       .height = b.height,
                                                       .text = b.caption,
                                                       .tab = b.tab + 1}));
    return rows;
  }();
  return table;
}

void Form3::buildControls() {
  const std::vector<QWidget *> built = platform::BuildLayout(*this, layout());

  // The captions in red on the menu's colour, centred. A caption stays whole: a font a little
  // wider than the design's widens the label about its centre instead of cutting the ends off.
  const std::pair<QLabel *, double> captions[] = {{Label1, 24}, {Label2, 14.25}};
  for (const auto &[l, points] : captions) {
    l->setFont(tahoma(points));
    QPalette lp = l->palette();
    lp.setColor(QPalette::Window, kBackColor);
    lp.setColor(QPalette::WindowText, QColor(255, 0, 0));
    l->setPalette(lp);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const int designWidth = l->width();
    const int w = std::max(designWidth, l->fontMetrics().horizontalAdvance(l->text()) + 4);
    l->setGeometry(l->x() - (w - designWidth) / 2, l->y(), w, l->height());
  }

  QMap<int, QPushButton *> byTab;
  for (std::size_t i = 0; i < std::size(kButtons); ++i) {
    const MenuButton &b = kButtons[i];
    auto *button = static_cast<QPushButton *>(built[kFirstButtonRow + i]);
    const QString name = QString::fromLatin1(b.name);
    const QString window = QString::fromLatin1(b.opens.name);
    // A button is enabled for a window the registry can build.
    button->setEnabled(b.opens.registered());
    // Opening runs the window's load step inside the guard, named for the window.
    const Opens opens = b.opens;
    platform::OnCommand(
        button,
        [opens] {
          if (opens.registered()) opens.show();
        },
        WindowCaption(window));
    buttons_.insert(name, button);
    opens_.insert(name, window);
    byTab.insert(b.tab, button);
  }
  // The focus starts on "Sight Planner", or on the first button after it that can take it.
  for (QPushButton *b : byTab) {
    if (b->isEnabled()) {
      b->setFocus();
      break;
    }
  }
}

}  // namespace shell
