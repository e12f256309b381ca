// Windows of the program and the registry that holds the single instance of each.
//
// A window passes through four states:
//   not created   - its registry slot is empty;
//   closed        - its lasting data (FormData) exists, it has no controls;
//   open, hidden  - its controls exist (a Form widget), its load step has run, it is not on
//                   the screen;
//   open, visible - on the screen (a minimised window is visible).
// The lasting data (tables, saved sights, public values, flags) lives for the whole run. The
// widget with its controls is built anew at every opening, so boxes and lists come back with
// their design values, and it is discarded when the window closes.
//
// A window is a class derived from Form with
//   static constexpr const char kName[] = "Form17";   // its registry name
//   using Data = Form17Data;                           // optional: its lasting data (a FormData)
//   explicit Form17(Form17Data &data);                 // or a default constructor without Data
// (a window deriving from FormWith<Form17Data> has the Data, and data() to reach it, from there)
// The constructor builds the controls at their design values; Form_Load, Form_QueryUnload and
// Form_Unload are the window's load, query-unload and unload steps.
//
// Other windows reach it through the registry:
//   platform::Data<Form17>()   creates the window if needed, without opening it (public data);
//   platform::Open<Form17>()   opens it hidden if it is closed (to read or write a control);
//   platform::Show<Form17>()   opens it if needed and shows it, modeless and without owner, in
//                              front and active (an open window restored from minimised, its
//                              size and position kept; under X asked for again until it is
//                              on the screen, see map_request.h);
//   platform::IfOpen<Form17>() the open window or nullptr, creating nothing;
//   platform::Registered<Form17>() and platform::StateOf<Form17>() whether the window is part of
//   the program, and its state, creating and registering nothing.
// The same is available by name for code that does not know the class (the main menu). A window
// that hands values on to windows it does not know reaches them through platform/window/links.h.
//
// Closing a window runs its query-unload step (which may keep it open), its unload step and
// then the exit rule, unless the window takes no part in it. The exit rule is installed by the
// application shell; when it ends the program (EndProgram) no further unload work of any window
// runs and the windows are released without their unload steps.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

class QCloseEvent;
class QKeyEvent;
class QPushButton;

namespace platform {

enum class WindowState { NotCreated, Closed, OpenHidden, OpenVisible };

// A window's lasting data: built once per run, at the window's first use (its creation step),
// kept until the program ends. Windows without such data use this empty base.
struct FormData {
  virtual ~FormData();
};

class Form : public QWidget {
  Q_OBJECT

 public:
  using Data = FormData;

  Form();
  ~Form() override;

  // Design properties, in twips. The client area is the window without title bar and frame.
  void setClientSizeTwips(int width, int height, bool fixedSize = true);
  // Where the window first appears: its client area at (left, top) of the screen (moved in just
  // enough to be whole on a smaller screen), or centred.
  void setStartPositionTwips(int left, int top);
  void setStartCentred();

  // Keyboard defaults of the window: Enter presses the default button unless the focus is on
  // another command button; Esc presses the cancel button.
  void setDefaultButton(QPushButton *button);
  void setCancelButton(QPushButton *button);

  // True from the start of the query-unload step until the window has closed. A close that
  // reaches the window meanwhile, from the window system or from code, is refused: the first
  // close's answer alone decides (the program's end still closes the window).
  bool isClosing() const { return closing_; }

 protected:
  // Load step: runs after the constructor at every opening, before the window is shown.
  virtual void Form_Load() {}
  // Query-unload step: return false to keep the window open.
  virtual bool Form_QueryUnload() { return true; }
  // Unload step: the window's own closing work. The exit rule runs after it.
  virtual void Form_Unload() {}
  // Runs for every open window (shown or hidden) when the program is to end, in place of the
  // unload steps, which do not run then: the place to keep what must not be lost (a file not
  // written). Returns false to keep the program running, when what would be lost cannot be kept
  // and the student chose not to lose it; the window then shows itself, so that the program
  // goes on with a window on the screen.
  virtual bool Form_ProgramEnding() { return true; }
  // Activation step: runs each time the window becomes the active window, inside the command
  // guard named activateCalculation(); not when the window gets the activation back from one
  // of our own message boxes (it had lost it to that box).
  virtual void Form_Activate() {}
  // The calculation the activation step's guard names in its message: the window's title.
  virtual QString activateCalculation() const { return windowTitle(); }

  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;

 private:
  friend struct FormRegistryAccess;
  void placeAtStart();

  QString name_;
  bool closing_ = false;
  bool leftForMessage_ = false;  // the activation went to one of our message boxes
  bool placed_ = false;
  bool centred_ = false;
  bool positioned_ = false;
  int startLeft_ = 0, startTop_ = 0;
  QPushButton *defaultButton_ = nullptr;
  QPushButton *cancelButton_ = nullptr;
  // Watches the window system's closes of the shown window (form.cpp).
  QObject *secondCloseRefusal_ = nullptr;
};

// A window with lasting data of its own: built with that data (the registry hands it over) and
// reaching it as data(). `Base` is the window class it extends.
template <class D, class Base = Form>
class FormWith : public Base {
 public:
  using Data = D;

  D &data() { return data_; }

 protected:
  explicit FormWith(D &data) : data_(data) {}

  D &data_;
};

// ---- The registry -------------------------------------------------------------------------

using FormDataFactory = std::function<std::unique_ptr<FormData>()>;
using FormFactory = std::function<Form *(FormData &)>;

// Makes a window known by name: how to build its lasting data and its widget. `runsExitRule`
// false marks a window that is neither counted by the exit rule nor runs it.
void RegisterForm(const QString &name, FormDataFactory makeData, FormFactory makeForm,
                  bool runsExitRule = true);
// True when the window can be built (its class is linked into the program).
bool FormRegistered(const QString &name);
// Marks an already known name as taking no part in the exit rule (or taking part again).
void SetRunsExitRule(const QString &name, bool on);

WindowState StateOf(const QString &name);
// True while the window is in its closing steps.
bool IsClosing(const QString &name);

// By name; the window must be registered.
FormData &CreateForm(const QString &name);  // creates if empty, opens nothing
Form &OpenForm(const QString &name);        // opens hidden if closed
Form &ShowForm(const QString &name);        // opens if needed and shows
Form *OpenFormOrNull(const QString &name);  // the open window, or nullptr; creates nothing

// The exit rule that every window taking part runs at the end of its closing: `noWindowLeft`
// tells whether no window is left to keep the program running (a window in its closing steps
// counts as gone); when none is, the program ends (EndProgram).
void SetExitRule(std::function<bool()> noWindowLeft);
void RunExitRule();
// True while the named window is in its closing steps and its close will end the program: it
// takes part in the exit rule and no other window is left. A window whose closing work can fail
// asks this in its query-unload step, to offer the student the choice the program's end needs.
bool ClosingEndsProgram(const QString &name);

// Ends the program: every open window's program-ending step runs, in the order the windows were
// made known; when one of them keeps the program running, nothing more happens (the program goes
// on as before). Otherwise, from now on no window's unload work runs; every open window is hidden
// and the event loop is told to exit (QCoreApplication::exit(0)). The windows themselves are
// released by ReleaseAllForms, after the event loop has returned.
void EndProgram();
bool ProgramEnding();
// Deletes every window and its lasting data without running any of their steps. Every open
// window is hidden first, as at the program's end, so that no handler or box test of a window
// runs once its destruction has begun. A window built apart from the registry is hidden before it
// is deleted in the same way (its own destructor may hide it); one deleted while it still shows
// has its boxes' tests and hooks dropped, and no control of a window signals anything once the
// window's own part is gone (~Form).
void ReleaseAllForms();

// Test support: what EndProgram does in place of QCoreApplication::exit (nullptr: the default),
// and a fresh run (every window released, the ending flag cleared; registrations kept).
void SetProgramEnder(std::function<void()> ender);
void RestartRunForTest();

// ---- Typed access -------------------------------------------------------------------------

namespace detail {
template <class F>
void ensureRegistered() {
  static_assert(std::is_base_of_v<Form, F>, "a window derives from platform::Form");
  using D = typename F::Data;
  const QString name = QString::fromLatin1(F::kName);
  if (FormRegistered(name)) return;
  RegisterForm(
      name, [] { return std::unique_ptr<FormData>(new D()); },
      [](FormData &data) -> Form * {
        if constexpr (std::is_constructible_v<F, D &>)
          return new F(static_cast<D &>(data));
        else
          return new F();
      });
}
[[noreturn]] void wrongType(const char *name, const char *what);
}  // namespace detail

// A window's class registered by its own name.
template <class F>
void RegisterForm(bool runsExitRule = true) {
  detail::ensureRegistered<F>();
  SetRunsExitRule(QString::fromLatin1(F::kName), runsExitRule);
}

template <class F>
typename F::Data &Data() {
  detail::ensureRegistered<F>();
  auto *d = dynamic_cast<typename F::Data *>(&CreateForm(QString::fromLatin1(F::kName)));
  if (!d) detail::wrongType(F::kName, "data");
  return *d;
}

template <class F>
F &Open() {
  detail::ensureRegistered<F>();
  auto *f = dynamic_cast<F *>(&OpenForm(QString::fromLatin1(F::kName)));
  if (!f) detail::wrongType(F::kName, "window");
  return *f;
}

template <class F>
F &Show() {
  detail::ensureRegistered<F>();
  auto *f = dynamic_cast<F *>(&ShowForm(QString::fromLatin1(F::kName)));
  if (!f) detail::wrongType(F::kName, "window");
  return *f;
}

template <class F>
F *IfOpen() {
  return dynamic_cast<F *>(OpenFormOrNull(QString::fromLatin1(F::kName)));
}

template <class F>
bool Registered() {
  return FormRegistered(QString::fromLatin1(F::kName));
}

template <class F>
WindowState StateOf() {
  return StateOf(QString::fromLatin1(F::kName));
}

}  // namespace platform
