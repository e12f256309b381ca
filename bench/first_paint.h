// Ends the run once the first window has been painted: the end of a start-up that bench/startup
// times.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()) {
      seen_ = true;
      QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return false;
  }

 private:
  bool seen_ = false;
};
