// Form2: the sight planner window: twilights and the Moon line, the day/twilight/night
// indicator, the visible-body lists with the Sun-Moon fix box and the star finder data, the sky
// and horizon views with the pointer read-out, and the best-bodies aid. Its definitions stand in
// sight_planner_layout.cpp (the layout table, the controls built), sight_planner_window.cpp
// (design states, handlers, inputs), sight_planner_lists.cpp,
// sight_planner_views.cpp and sight_planner_aids.cpp.
#pragma once

#include <QPoint>
#include <QPushButton>

#include "places/place.h"
#include "planner/core/bodies.h"
#include "planner/core/lists.h"
#include "planner/core/moon_rise_set.h"
#include "planner/core/sky_chart.h"
#include "planner/core/text_lines.h"
#include "planner/core/twilights.h"
#include "platform/input/fields.h"
#include "platform/input/hold_button.h"
#include "platform/page/surface.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"

class QButtonGroup;
class QTimer;

namespace platform {
class Result;
}

namespace planner {

struct MoonDataResult;

// What the sight planner keeps for the whole run: its almanac records and body data, the last
// twilight table and Sun-Moon fix, and the window's flags.
struct Form2Data : platform::FormData {
  PlannerState State;
  TwilightResult Twilight;  // the last table computed
  SunMoonResult SunMoon;    // the last Sun-Moon fix scan

  bool LatLimitNoticeShown = false;   // the 89 degree message has been shown (or made needless)
  bool ClearTimeOnTwilights = false;  // the next twilight step empties the desired time
  bool BodyPassFlag = false;          // a list, view or data command works on the bodies
  bool DateInvalidFlag = false;       // the last date check found no such date
  bool ViewShown = false;             // a sky or horizon view is on the window
  bool SetUpDone = false;             // the first opening's set-up has run

  // The chart orientations (South at every opening, as the options) and the regions of the last
  // chart drawn.
  double CircleRotationX = 0, CircleRotationY = 0;  // degrees added to Zn + 90
  double HorizonShift = -3240;                      // units added to 36 Zn - 3500
  double HorizonLeftAzimuth = 90;                   // azimuth at the strip's left edge
  TipList FirstListTips{1}, SecondListTips{1}, ThirdListTips{1};

  // The best-bodies aid: the angles of its two sets (radians, kept for the run), the step and
  // pause of the last left or right press, and whether a rotate button is held.
  // Single-precision step: the angles and the step (one degree in radians) are singles, so
  // the sum is rounded to a single at every step of the rotation.
  float TwoBodyAngle = 0, ThreeBodyAngle = 0;
  float RotationStep = 0;
  int RotationPause = 0;
  bool RotateActive = false;
  // The class boxes as they were when "Show Helpers" was ticked.
  bool SavedShowFirst = true, SavedShowSecond = true, SavedShowThird = true;
};

class Form2 : public platform::FormWith<Form2Data>, public places::PlaceTarget {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form2";
  // The print column of the page, twips.
  static constexpr double kPageColumnTwips = planner::kPageColumnTwips;

  explicit Form2(Form2Data &data);

  platform::Surface &surface() { return *surface_; }

  // The inputs as the boxes and lists hold them.
  PlannerInputs Inputs() const;

  // A stored place: the DR position, the azimuth range and the zone description.
  void ApplyPlace(const places::PlaceFields &place) override;

  // Commands (also run by code, as the student's own clicks run them).
  void cmdTwilights_Click();
  void CmdVisible_Click();
  void cmdData_Click();
  void cmdPrint_Click();
  void CmdView_Click();
  void optOverhead_Click();
  void optStarFinder_Click();
  void optHorizon_Click();
  void optN_Click();
  void optS_Click();
  void optE_Click();
  void optW_Click();
  void chkLimit_Click();
  void chkNames_Click();
  void chkFirst_Click();
  void chkSecond_Click();
  void chkThird_Click();
  void chkHelper_Click();
  void optOff_Click();
  void optTwo_Click();
  void optThreeBoat_Click();
  void optThreeBeach_Click();
  // The rotate buttons, with the press's mouse buttons (1 left, 2 right).
  void cmdCW_MouseDown(int button);
  void cmdCCW_MouseDown(int button);
  void cmdCW_MouseUp();
  void cmdCCW_MouseUp();
  // One step of the rotation: the held set turned by RotationStep, the twilight step and the
  // chart again; RotationTimer brings the next one after RotationPause ms.
  void BestBodiesStep();
  QTimer *RotationTimer = nullptr;
  // The day/twilight/night indicator for the desired time.
  void Warning();

  // The read-out for the pointer at a client pixel (the timer's tick reads the real pointer).
  void Timer1_Timer();
  void ReadOutAt(QPoint pointer);
  QTimer *Timer1 = nullptr;

  // ---- Controls, named as the window's controls ----
  platform::Surface *surface_ = nullptr;

  QLabel *lblDate, *lblDay, *lblMonth, *lblYear, *lblDRL, *lblLDeg, *lblLMin, *lblDRLo, *lblLoDeg,
      *lblLoMin, *Label1, *WEZDAutoManual, *lblWEZD, *lblZDh, *lblZDm, *lblZDDST, *lblEnterTime,
      *lblMinimumAltitude, *lblAltDeg, *lblAz1, *lblLowAzDeg, *lblTo, *lblHighAzDeg, *lblAzimuth,
      *lblAz, *Label5, *lblAltitude, *lblAlt, *Label7, *lblBody, *lblBodyName, *lblN, *lblS, *lblE,
      *lblW;
  QComboBox *cboDay, *cboMonth, *cboL, *cboLo, *cboZDm;
  platform::InputBox *txtYear, *txtLDeg, *txtLMin, *txtLoDeg, *txtLoMin, *txtZDh, *txtTime,
      *txtMinimumAltitude, *txtLowAz, *txtHighAz;
  QLineEdit *txtWarning;
  QFrame *FrameZD, *frmWarning, *Shape1;
  QFrame *Line1, *Line2, *Line3, *Line4, *Line5;
  QGroupBox *FrameZn, *FrameDisplay, *FrameView, *FrameDirection, *FrameBest;
  QRadioButton *optZDAuto, *optZDManual, *optZDUT, *optLimb, *optCenter, *optOverhead,
      *optStarFinder, *optHorizon, *optN, *optS, *optE, *optW, *optOff, *optTwo, *optThreeBoat,
      *optThreeBeach;
  QCheckBox *chkDST, *chkMoon, *chkFirst, *chkSecond, *chkThird, *chkNames, *chkLimit, *chkHelper;
  QPushButton *cmdTwilights, *cmdPrint, *CmdVisible, *CmdView, *cmdData;
  platform::HoldButton *cmdCCW, *cmdCW;

  // What the commands print, each taken off at the first change of an input it was computed
  // from. The twilight table and Moon line head every page: a change of the date, the DR
  // position, the zone or the table's options takes the whole page off. The twilight times are
  // handed on to the Sun-Moon fix scan and to the day/twilight/night indicator only while they
  // belong to the date, position and zone in the boxes. Below the table stands one of the lists
  // with the Sun-Moon fix box, the star finder data or the chart (whose rotate buttons turn the
  // bodies of its own computation).
  platform::Result *resultTwilights, *resultTwilightTimes, *resultLists, *resultData, *resultChart;

 protected:
  void Form_Load() override;
  void Form_Unload() override;
  void hideEvent(QHideEvent *event) override;

 private:
  // The window's controls, one row a control, in the order they are built.
  static const platform::Layout &layout();
  // The controls from the table, then what no row can say (groups, tips, the zone box's field).
  void buildControls();
  // The options, texts and shown controls a first opening starts with.
  void setDesignStates();
  void connectHandlers();
  void connectViewHandlers();
  // The view command, the projection and orientation options and the class boxes.
  void connectChartOptionHandlers();
  // The aid's options, the rotate buttons and their timer.
  void connectBestBodiesHandlers();
  // The pointer read-out's timer.
  void connectReadOutTimer();

  void cboDay_Click();
  void cboMonth_Click();
  void cboLo_Click();
  void optZDAuto_Click();
  void optZDManual_Click();
  void optZDUT_Click();
  ZoneOption SelectedZone() const;
  void txtTime_Change();
  void watchResults();
  // The whole page off: the twilight table and whatever was printed below it.
  void DropPage();
  // The lists, the Sun-Moon box, the data or the chart off; the twilight table stays when it
  // still stands.
  void DropBodies();

  // The refusals of the list and view commands and of the data command without a desired time.
  static constexpr const char kNoTimeMessage[] = "You must enter a desired ZT for body visibility.";
  static constexpr const char kNoTimeDataMessage[] =
      "You must enter a desired ZT for body visibility or Star Finder Data.";
  bool BeginBodyCommand(const char *noTimeMessage, bool leaveView);
  PlannerInputs ComputeBodiesNow();
  void AutoZDCalc();
  // The date check: false (after "Invalid date") when the date does not exist.
  bool CheckDate();
  void DisplayTwilights(const LatLongResult &pos);
  void PrintMoonData(const MoonDataResult &moon);
  void ShowViewControls(bool on);
  // The twilight step of every command; false when the date does not exist (nothing printed).
  bool TwilightStep();
  bool Orientation(Facing f);
  // The View command; false when it was refused (nothing computed or drawn).
  bool ViewCommand();
  // The chart of the selected view, from the last body computation.
  void DrawChart();
  void DisplayView();
  void DisplayHorizonView();
  void ReplayChart(const SkyChart &chart);
  NameLayout ChartNameLayout();
  bool RedrawView();
  void ReleaseRegions();
  Facing SelectedFacing() const;
  Projection SelectedProjection() const;
  ChartOptions ChartOptionsOf() const;

  void BestBodies(double sign, int button);
  void StopRotation();

  bool rotatingTwoBody_ = false;  // the set the held button turns
  // The twilight table and Moon line now on the page, as printed.
  numtext::PrintPage twilightPage_;
  MoonDataResult moonPage_;
  QButtonGroup *grpZD, *grpZn, *grpView, *grpDirection, *grpBest;
};

}  // namespace planner
