#include "platform/window/form.h"

#include "platform/input/fields.h"
#include "platform/system/guard.h"
#include "platform/system/messages.h"
#include "platform/system/units.h"
#include "platform/window/center.h"
#include "platform/window/map_request.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace platform {

FormData::~FormData() = default;

// ---- Registry ------------------------------------------------------------------------------

namespace {

struct Slot {
  QString name;
  FormDataFactory makeData;
  FormFactory makeForm;
  bool runsExitRule = true;
  std::unique_ptr<FormData> data;
  QPointer<Form> form;
};

// Slots in the order they were made known; the shell declares them in the exit rule's order.
std::vector<std::unique_ptr<Slot>> &allSlots() {
  static std::vector<std::unique_ptr<Slot>> s;
  return s;
}

std::function<bool()> g_exitRule;
std::function<void()> g_ender;
bool g_ending = false;
bool g_endingSteps = false;  // the program-ending steps are running

Slot *findSlot(const QString &name) {
  for (auto &s : allSlots())
    if (s->name == name) return s.get();
  return nullptr;
}

Slot &declare(const QString &name) {
  if (Slot *s = findSlot(name)) return *s;
  allSlots().push_back(std::make_unique<Slot>());
  allSlots().back()->name = name;
  return *allSlots().back();
}

Slot &registered(const QString &name) {
  Slot *s = findSlot(name);
  if (!s || !s->makeData || !s->makeForm)
    qFatal("Window %s is not part of this program", qPrintable(name));
  return *s;
}

}  // namespace

// Lets the registry run a window's protected steps.
struct FormRegistryAccess {
  static void attach(Form &f, const QString &name) { f.name_ = name; }
  static void load(Form &f) { f.Form_Load(); }
  static bool programEnding(Form &f) { return f.Form_ProgramEnding(); }
};

void RegisterForm(const QString &name, FormDataFactory makeData, FormFactory makeForm,
                  bool runsExitRule) {
  Slot &s = declare(name);
  s.makeData = std::move(makeData);
  s.makeForm = std::move(makeForm);
  s.runsExitRule = runsExitRule;
}

bool FormRegistered(const QString &name) {
  const Slot *s = findSlot(name);
  return s && s->makeData && s->makeForm;
}

void SetRunsExitRule(const QString &name, bool on) { declare(name).runsExitRule = on; }

static bool slotRunsExitRule(const QString &name) {
  const Slot *s = findSlot(name);
  return s && s->runsExitRule;
}

WindowState StateOf(const QString &name) {
  const Slot *s = findSlot(name);
  if (!s || !s->data) return WindowState::NotCreated;
  if (!s->form) return WindowState::Closed;
  return s->form->isVisible() ? WindowState::OpenVisible : WindowState::OpenHidden;
}

bool IsClosing(const QString &name) {
  const Slot *s = findSlot(name);
  return s && s->form && s->form->isClosing();
}

FormData &CreateForm(const QString &name) {
  Slot &s = registered(name);
  if (!s.data) s.data = s.makeData();
  return *s.data;
}

Form &OpenForm(const QString &name) {
  Slot &s = registered(name);
  if (!s.data) s.data = s.makeData();
  if (!s.form) {
    Form *f = s.makeForm(*s.data);
    FormRegistryAccess::attach(*f, name);
    s.form = f;
    FormRegistryAccess::load(*f);
  }
  return *s.form;
}

Form &ShowForm(const QString &name) {
  Form &f = OpenForm(name);
  // An open window comes forward as it was, restored from minimised (the window manager holds a
  // minimised window iconic until its state changes; showing a visible window does nothing).
  if (f.windowState() & Qt::WindowMinimized)
    f.setWindowState(f.windowState() & ~Qt::WindowMinimized);
  f.show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) f.raise();
  f.activateWindow();
  AskToMapUntilShown(&f);
  return f;
}

Form *OpenFormOrNull(const QString &name) {
  const Slot *s = findSlot(name);
  return s ? s->form.data() : nullptr;
}

void SetExitRule(std::function<bool()> noWindowLeft) { g_exitRule = std::move(noWindowLeft); }

void RunExitRule() {
  if (g_exitRule && !g_ending && g_exitRule()) EndProgram();
}

bool ClosingEndsProgram(const QString &name) {
  const Slot *s = findSlot(name);
  return s && s->runsExitRule && s->form && s->form->isClosing() && g_exitRule && !g_ending &&
         g_exitRule();
}

void EndProgram() {
  if (g_ending || g_endingSteps) return;
  g_endingSteps = true;
  bool end = true;
  for (auto &s : allSlots())
    if (s->form && !FormRegistryAccess::programEnding(*s->form)) {
      end = false;
      break;
    }
  g_endingSteps = false;
  if (!end) return;
  g_ending = true;
  for (auto &s : allSlots())
    if (s->form) s->form->hide();
  if (g_ender)
    g_ender();
  else
    QCoreApplication::exit(0);
}

bool ProgramEnding() { return g_ending; }

void ReleaseAllForms() {
  // Every window goes off the screen while it is whole, as at the program's end, before any is
  // deleted: hiding the active window takes the focus out of its box, whose tests then read a
  // whole window. Deleted while it showed, it would be closed by QWidget's destructor after the
  // window's own part is gone.
  for (auto &s : allSlots())
    if (s->form) s->form->hide();
  for (auto &s : allSlots()) {
    delete s->form.data();
    s->form = nullptr;
    s->data.reset();
  }
}

void SetProgramEnder(std::function<void()> ender) { g_ender = std::move(ender); }

void RestartRunForTest() {
  ReleaseAllForms();
  g_ending = false;
  g_endingSteps = false;
}

namespace detail {
void wrongType(const char *name, const char *what) {
  qFatal("The %s registered as %s is of another class", what, name);
}
}  // namespace detail

// ---- Form ----------------------------------------------------------------------------------

Form::Form() : QWidget(nullptr, Qt::Window) {}

// The window's own part (its members, read by every handler it connects) is gone once QWidget's
// destructor runs, which closes a window deleted while it still shows (one built apart from the
// registry, which hides its own first) and then deletes the controls. From here no control of
// the window signals anything: the window's own connections to its controls (they stay until
// QObject's destructor) and the handlers connected through the platform run no more, whatever
// that closing emits (a box's editingFinished at its focus-out, say). Only while the window still
// shows do its boxes also drop their tests and hooks, so that their own focus-out at that closing
// runs none of them; a hidden window has no closing to come, and its boxes keep theirs.
Form::~Form() {
  for (QObject *part : findChildren<QObject *>()) part->blockSignals(true);
  if (!isVisible()) return;
  for (InputBox *box : findChildren<InputBox *>()) box->config() = FieldConfig();
}

void Form::setClientSizeTwips(int width, int height, bool fixedSize) {
  if (fixedSize) {
    setFixedSize(tw(width), tw(height));
  } else {
    resize(tw(width), tw(height));
  }
}

void Form::setStartPositionTwips(int left, int top) {
  positioned_ = true;
  centred_ = false;
  startLeft_ = left;
  startTop_ = top;
}

void Form::setStartCentred() {
  centred_ = true;
  positioned_ = false;
}

void Form::setDefaultButton(QPushButton *button) { defaultButton_ = button; }
void Form::setCancelButton(QPushButton *button) { cancelButton_ = button; }

QMargins WindowFrameMargins(const QWidget *w) {
  const QRect frame = w->frameGeometry();
  const QRect client = w->geometry();
  return {std::max(client.left() - frame.left(), kBorderPixels),
          std::max(client.top() - frame.top(), kTitleBarPixels),
          std::max(frame.right() - client.right(), kBorderPixels),
          std::max(frame.bottom() - client.bottom(), kBorderPixels)};
}

QRect KeepFrameWithin(QRect client, const QMargins &frame, const QRect &area) {
  const QRect f = client.marginsAdded(frame);
  int dx = 0, dy = 0;
  if (f.right() > area.right()) dx = area.right() - f.right();
  if (f.left() + dx < area.left()) dx = area.left() - f.left();
  if (f.bottom() > area.bottom()) dy = area.bottom() - f.bottom();
  if (f.top() + dy < area.top()) dy = area.top() - f.top();
  client.translate(dx, dy);
  return client;
}

void CenterOnScreen(QWidget *w) {
  QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QMargins m = WindowFrameMargins(w);
  const QSize frame = w->size().grownBy(m);
  const QPoint frameAt(area.left() + std::max(area.width() - frame.width(), 0) / 2,
                       area.top() + std::max(area.height() - frame.height(), 0) / 2);
  w->setGeometry(QRect(frameAt + QPoint(m.left(), m.top()), w->size()));
}

namespace {
// The next step of the cascade of windows opened at the system's default position.
int g_cascade = 0;
constexpr int kCascadeSteps = 8;
}  // namespace

void Form::placeAtStart() {
  QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QMargins m = WindowFrameMargins(this);
  if (centred_) {
    CenterOnScreen(this);
    return;
  }
  QRect client(QPoint(), size());
  if (testAttribute(Qt::WA_Moved)) {
    // Placed by the window's own load step (CenterOnScreen): kept there, whole.
    client = geometry();
  } else if (positioned_) {
    // The design position is that of the client area; the frame goes around it.
    client.moveTopLeft(screen->geometry().topLeft() + QPoint(tw(startLeft_), tw(startTop_)));
  } else {
    // The system's default position: a cascade from the top left corner of the screen, one
    // title bar further right and down for each window, back to the corner when the next
    // window would not fit.
    const auto at = [&](int step) {
      return area.topLeft() + QPoint(m.left(), m.top()) + step * QPoint(m.top(), m.top());
    };
    client.moveTopLeft(at(g_cascade));
    if (!area.contains(client.marginsAdded(m))) {
      g_cascade = 0;
      client.moveTopLeft(at(0));
    }
    g_cascade = (g_cascade + 1) % kCascadeSteps;
  }
  setGeometry(KeepFrameWithin(client, m, area));
}

void Form::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (!isActiveWindow()) {
    leftForMessage_ = MsgBoxShowing();
    return;
  }
  if (leftForMessage_) {
    leftForMessage_ = false;
    return;
  }
  Guard(
      activateCalculation(), [this] { Form_Activate(); }, this);
}

namespace {

// Refuses a close that the window system brings to a window while the window's own close is
// under way. Such a close (sent to the window together with one to the question its closing asks,
// it arrives once the question has closed and before the window has acted on the answer) never
// reaches the window's closeEvent: the toolkit, finding the window already closing, takes it as
// accepted and destroys the window on the screen while the first close still decides to keep it.
// The first close's answer alone decides; the program's end still closes the window.
class SecondCloseRefusal : public QObject {
 public:
  explicit SecondCloseRefusal(Form &form) : QObject(&form), form_(form) {}

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::Close || watched != form_.windowHandle() || g_ending ||
        !form_.isClosing())
      return false;
    event->ignore();
    return true;
  }

 private:
  Form &form_;
};

}  // namespace

void Form::showEvent(QShowEvent *event) {
  // The window system's window exists once the window is shown (it may be made anew after a
  // close): its closes are watched from here.
  if (QWindow *handle = windowHandle()) {
    if (!secondCloseRefusal_) secondCloseRefusal_ = new SecondCloseRefusal(*this);
    handle->installEventFilter(secondCloseRefusal_);
  }
  if (!placed_) {
    placed_ = true;
    // A focused command button is pressed by Enter, as everywhere in the program.
    for (QPushButton *b : findChildren<QPushButton *>()) b->setAutoDefault(true);
    placeAtStart();
  }
  QWidget::showEvent(event);
}

void Form::keyPressEvent(QKeyEvent *event) {
  const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      defaultButton_ && defaultButton_->isEnabled() && defaultButton_->isVisible()) {
    defaultButton_->click();
    return;
  }
  if (plain && event->key() == Qt::Key_Escape && cancelButton_ && cancelButton_->isEnabled() &&
      cancelButton_->isVisible()) {
    cancelButton_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent *event) {
  event->accept();
  if (g_ending) return;
  // A close that reaches the window while its own close is under way is refused (as the window
  // system's is, above): the first close's answer alone decides.
  if (closing_) {
    event->ignore();
    return;
  }
  closing_ = true;
  if (!Form_QueryUnload()) {
    if (!g_ending) {
      closing_ = false;
      event->ignore();
    }
    return;
  }
  if (g_ending) return;
  Form_Unload();
  if (g_ending) return;
  const bool registeredWindow =
      !name_.isEmpty() && findSlot(name_) && findSlot(name_)->form.data() == this;
  if (registeredWindow && slotRunsExitRule(name_)) RunExitRule();
  if (g_ending) return;
  if (registeredWindow) {
    // Closed: the controls go, the window's lasting data stays in its slot.
    findSlot(name_)->form = nullptr;
    deleteLater();
  } else {
    // A window built apart from the registry is only hidden: it may be shown and closed again.
    closing_ = false;
  }
}

}  // namespace platform

#include "moc_form.cpp"
