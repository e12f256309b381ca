// Form12: the sailings window: the rhumb-line sailings (mid-latitude, Mercator on two figures of
// the Earth, accurate rhumb line) and great-circle sailing with composite sailing, their
// functions and inputs, Calculate, the simplified traverse table, and the results printed below
// the inputs. Each part of the window has its rows, rules and handlers in its own file
// (sailings_*.cpp); the tab chain of every part stands in one list (TabChain).
#pragma once

#include <QHash>
#include <QPushButton>
#include <QSet>

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/input/fields.h"
#include "platform/page/surface.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "platform/window/result.h"
#include "sailings/core/inputs.h"
#include "sailings/core/printout.h"
#include "sailings/core/state.h"
#include "sailings/print_on.h"
#include "sailings/rhumb_points_user.h"

class QButtonGroup;

namespace sailings {

// What the sailings window keeps for the whole run: its variables, among them the published
// values that the route-point windows read.
struct Form12Data : platform::FormData {
  SailingsState State;  // MidLatRefused clear at creation
  // The route the standing result of Calculate printed; none once that result is taken off (a
  // change of an input it read, a refused Calculate, the Clear commands, a change of sailing or
  // function). The route-point buttons hand it on.
  std::optional<Route> LastRoute;

  // The route last worked, published (degrees, south and east negative; nautical miles).
  const RouteLine &Line() const { return State.LastWorked(); }
};

class Form12 : public platform::FormWith<Form12Data>, public RhumbPointsUser {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form12";

  explicit Form12(Form12Data &data);

  platform::Surface &surface() { return *surface_; }

  // The controls as the computations read them.
  SailingsInputs Inputs() const;
  // Reads the positions into the window's variables (with the chosen mid-latitude's checks).
  void LatLong();

  // Handlers (also run by code, as the student's own choices run them).
  void optMidLat_Click();
  void optMercatorE_Click();
  void optMercatorS_Click();
  void optAccurateRhumb_Click();
  void optGreatCircle_Click();
  void optL2Lo2_Click();
  void optCD_Click();
  void optSD_Click();
  void optICD_Click();
  void optL2Lo2GC_Click();
  void chkComposite_Click();
  void chkDriftAngle_Click();
  void optMethod1_Click();
  void optMethod2_Click();
  void cboL1_Click();
  void cmdCalculate_Click();
  void cmdTraverse_Click();
  void cmdClearAll_Click();
  void cmdClearSwap_Click();
  void cmdRhumbPoints_Click();
  // The rhumb-line points window has worked on the route: its button is disabled.
  void RhumbPointsShown() override;
  void cmdPoints_Click();
  void cmdPrint_Click();
  // The start latitude's change handler, re-run when its hemisphere is chosen.
  void txtL1Deg_Change();

  // ---- Controls, named as the window's controls ----
  platform::Surface *surface_ = nullptr;

  QGroupBox *Frame1, *frameCalculate, *frameCalculateGC, *Frame3;
  QRadioButton *optMidLat, *optMercatorE, *optMercatorS, *optAccurateRhumb, *optGreatCircle, *optCD,
      *optL2Lo2, *optSD, *optICD, *optL2Lo2GC, *optMethod1, *optMethod2;
  QCheckBox *chkDriftAngle, *chkComposite, *chkML;

  QLabel *lblL1, *Label2, *Label3, *lblLo1, *Label5, *Label6, *lblDRL, *lblDRLo;
  QLabel *lblL2, *lblLDeg, *lblLMin, *lblLo2, *lblLoDeg, *lblLoMin, *lblFixL, *lblFixLo;
  QLabel *lblCourse, *lblCourseDeg, *lblInitial;
  QLabel *lblLog1, *lblLog1nm, *lblLog2, *lblLog2nm, *lblDistance, *lblnm;
  QLabel *lblTime1, *lblTime2, *lblSpeed, *lblkn, *lblTime, *lblh, *lblm, *lblor, *lblor2;
  QLabel *Label14, *Label13, *Label12, *Label11, *Label10, *Label9;
  QLabel *lblLimLat, *Label16, *Label15, *Label4, *Label1;

  platform::InputBox *txtL1Deg, *txtL1Min, *txtLo1Deg, *txtLo1Min, *txtL2Deg, *txtL2Min, *txtLo2Deg,
      *txtLo2Min, *txtCourse, *txtLog1, *txtLog2, *txtDist, *txtTime1, *txtTime2, *txtSpeed,
      *txtTimeh, *txtTimem, *txtFix1LD, *txtFix1LM, *txtFix1LoD, *txtFix1LoM, *txtL3Deg, *txtL3Min,
      *txtMLDeg;
  QComboBox *cboL1, *cboLo1, *cboL2, *cboLo2, *cboFix1L, *cboFix1Lo, *cboL3, *cboMLmin, *cboML;

  QFrame *Line1, *Line2, *Line3, *Line4, *Line5, *Line6, *Shape1;
  QPushButton *cmdPrint, *cmdCalculate, *cmdTraverse, *cmdClearAll, *cmdPoints, *cmdRhumbPoints,
      *cmdClearSwap;

 protected:
  void Form_Load() override;
  // The printed route goes with the window.
  void Form_Unload() override;

 private:
  static const platform::Layout &layout();
  void buildControls();
  // The sailing options as wide as their captions, spread over their frame.
  void spreadSailings();
  // The controls that follow a caption wider than designed.
  void followCaptions();
  void connectHandlers();
  // Each part's box rules, in the part's own file.
  void configureRouteBoxes();
  void configureRunBoxes();
  void configureOptionBoxes();

  // Carries out what a computation did: clearing, printing, messages, the composite box.
  void Perform(const Printout &out);

  void RhumbSailingSelected(Sailing sailing);
  void FunctionSelected(int function);
  // Where the run time stands in the tab chain: with the run (after the speed), or under Set and
  // Drift, where it is the time from the DR to the fix, after Lo2.
  enum class RunTimeStop { WithTheRun, AfterLo2 };
  // The window's tab chain, the whole of it in one list: every control that takes a stop, in
  // order (sailings_window.cpp). The rows give no stops of their own.
  std::vector<QWidget *> TabChain(RunTimeStop runTime) const;
  // Chains the controls as TabChain lists them.
  void ChainTabStops(RunTimeStop runTime);
  // Clears the page, and with it the destination printed there.
  void ClearPage();
  // Clear But Use is open when it has something to hand on: under Destination L and Lo the
  // destination on the page, under the other functions the typed second position.
  void ShowClearSwapState();
  bool DestinationFunction() const;
  // The boxes of the second position and of the course and the run, which the function shows or
  // hides: each degrees box before its minutes and the run's hours before its minutes, the order
  // their rules read each other in.
  std::array<platform::InputBox *, 13> FunctionBoxes() const;
  // The texts a change of sailing took from the boxes it hid, with the order of their last
  // changes (`changed_`, counted by `changes_`).
  struct KeptText {
    QString text;
    quint64 changed = 0;
    bool stoodGreyed = false;  // when hidden, its box stood closed by another way of giving the run
  };
  // A kept text as it comes back: open, or greyed beside a text that closes its box.
  struct TextBack {
    KeptText kept;
    bool comesBackGreyed = false;
  };
  // After a change of sailing: the texts of the boxes the function now hides are kept aside, in
  // no box; kept texts whose boxes it shows again come back, the last changed first. A text that
  // stood greyed comes back greyed when an open text shown or already back closes its box; any
  // other comes back unless it would close an open text or be closed by one (then it is let go).
  // The ways of giving the run then close each other by the open texts. A text that comes back
  // open beyond its bound or failing its validation is red.
  void KeepOrReturnHiddenTexts();
  // KeepOrReturnHiddenTexts' steps. The boxes of the function that hold a text greyed, shown or
  // hidden, taken before any box is emptied (emptying a box opens those its text closed).
  QSet<const platform::InputBox *> GreyedTexts() const;
  // The texts of the boxes the function hides are kept aside, each box emptied.
  void KeepHiddenTexts(const QSet<const platform::InputBox *> &greyed);
  // The kept texts whose boxes show again, taken from the kept ones, as they come back (weighed
  // against the open texts shown, those in `greyed` not); the others are let go.
  QHash<platform::InputBox *, TextBack> TextsComingBack(
      const QSet<const platform::InputBox *> &greyed);
  // Each text back written into its box quietly, in the order of the boxes, keeping the order of
  // its last change.
  void WriteTextsBack(const QHash<platform::InputBox *, TextBack> &back);
  // The boxes greyed with their texts once the texts are back: those of `greyed` (greyed before
  // the change) and those whose texts came back greyed.
  static QSet<const platform::InputBox *> GreyedOnceBack(
      QSet<const platform::InputBox *> greyed, const QHash<platform::InputBox *, TextBack> &back);
  // Judged once every kept text is back (the run's minutes by the hours back beside them): a text
  // back open beyond its bound or failing its validation stands red, the focus in the first
  // unless a box holds the focus.
  void JudgeTextsBack(const QHash<platform::InputBox *, TextBack> &back);
  // The kept texts are let go: the student has cleared the inputs or chosen a function.
  void LetKeptTextsGo() { kept_.clear(); }
  // The route worked again by the new sailing when the shown boxes hold what the function reads
  // and none of them holds a value beyond its bound or fails its validation.
  void RecalculateFromShownInputs();
  // The latitude tested again against the new sailing's bound (`run`: with its message or by its
  // colour alone), and its rules applied again, the course kept as typed.
  void RetestLatitude(platform::InputBox *deg, platform::ChangeRun run);
  // The boxes that show and are open, in the tab order: those a command or a change of sailing
  // reads.
  std::vector<platform::InputBox *> ShownOpenBoxes() const;
  // The first of them that holds a value beyond its bound; none when there is no such box. What it
  // holds is not to be worked, whether or not it holds the focus.
  platform::InputBox *ShownBoxBeyondBound() const;
  // A command refused for a box beyond its bound: the results of before go with their route, the
  // box's message is shown again and the focus goes to the box. True when refused.
  bool RefusedBeyondBound();
  // The boxes that show and are open and fail their validation (a clock time neither empty nor
  // complete), in the tab order.
  std::vector<platform::InputBox *> ShownBoxesFailingValidation() const;
  // A command refused for a box failing its validation: the results of before go with their
  // route, and the box takes the focus back and holds it, red, with the beep and no message.
  // True when refused.
  bool RefusedFailingValidation();
  // The box's value lies beyond its bound (a red box, or one whose colour a rule has painted
  // over).
  bool BeyondBound(const platform::InputBox *box) const;
  // The course stays locked only by a start on a pole under the great-circle destination.
  void CourseFreeOffThePole();
  int LatitudeBound() const;
  // What a start latitude off the pole does to the course of the great-circle destination: a
  // latitude typed or its hemisphere chosen lets go of the course (emptied, its lock freed); the
  // same latitude tested again at a change of sailing keeps the course typed.
  enum class CourseOffThePole { Emptied, Kept };
  void LatitudeRules(platform::InputBox *deg, platform::InputBox *min, bool start,
                     CourseOffThePole course = CourseOffThePole::Emptied);
  void ShowCompositeInputs(bool on);
  void MethodsOff();
  void ClearGCPointWindow();
  // Takes the results of Calculate and of the traverse table off the page, with the route.
  void DropResults();
  // The route printed here is gone: the open point windows drop their answers and refuse to
  // answer until a newly computed route reaches them.
  void RouteDropped();
  // The focus to the box of an input a command refused (a latitude's or a longitude's degrees
  // box), for the student to mend it there.
  void FocusOn(Input input);

  // The mutual closing of the ways of giving a run's distance and time, by the change of `box`:
  // the row of its change handler in the table of the run's rules (sailings_run.cpp).
  void RunBoxChanged(const platform::InputBox *box);
  // The box `a` holding `text` closes the box `b` by the same table: the two give the run in ways
  // that exclude each other (or `a` is the run's minutes above 59 and `b` its hours).
  bool Closes(const platform::InputBox *a, const QString &text, const platform::InputBox *b) const;
  // Each way of giving the run closed when a shown box of another way that closes it holds text,
  // otherwise open (an open box keeps its colour). A box in `closedWithText` (greyed with its
  // text by a way typed after it) closes nothing.
  void RunBoxesFromShownTexts(const QSet<const platform::InputBox *> &closedWithText = {});

  // The printed sailing, with the route that the two route-point buttons hand on; the arrival
  // by the traverse table.
  platform::Result *resultSailing = nullptr;
  platform::Result *resultTraverse = nullptr;
  bool gcListable_ = false;
  // The destination as printed by the standing Calculate or traverse table: none once the page
  // is cleared or the result taken off.
  std::optional<DisplayedPosition> arrivalOnPage_;
  bool FlagSailing = false;  // a sailing handler is re-running the function handler
  QHash<platform::InputBox *, KeptText> kept_;
  QHash<const platform::InputBox *, quint64> changed_;
  quint64 changes_ = 0;
  QButtonGroup *grpSailing, *grpRhumbFunction, *grpGCFunction, *grpMethod;
};

}  // namespace sailings
