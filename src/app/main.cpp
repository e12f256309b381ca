// Zenobar: a calculator suite for students of celestial and coastal navigation.
// Starts on the main menu; the program ends when the exit rule finds no window left open.
#include "platform/form.h"
#include "shell/about_window.h"
#include "shell/icons.h"
#include "shell/windows.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace {

// Where Debian's fonts-wine is installed, its Tahoma, Symbol and MS Sans Serif serve the names
// the windows ask for; without it fontconfig's substitutes are used.
void LoadWineFonts() {
  const QDir dir(QStringLiteral("/usr/share/wine/fonts"));
  for (const char *file : {"tahoma.ttf", "tahomabd.ttf", "symbol.ttf", "ms_sans_serif.ttf"}) {
    const QString path = dir.filePath(QString::fromLatin1(file));
    if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
  }
}

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  // The exit rule alone ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationName(shell::ApplicationTitle());
  QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                          .arg(shell::VersionMajor())
                                          .arg(shell::VersionMinor())
                                          .arg(shell::VersionRevision()));
  LoadWineFonts();
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(8.25);
  QApplication::setFont(font);
  QApplication::setWindowIcon(shell::ProgramIcon());

  shell::InstallWindows();
  shell::StartProgram();
  const int rc = app.exec();
  // Every window goes with the program, without its unload step.
  platform::ReleaseAllForms();
  return rc;
}
