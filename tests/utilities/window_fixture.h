// A fresh run with the program's window table for each window test, message boxes recorded.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/page/surface.h"
#include "support/program_test.h"

template <class F>
class UtilityWindow : public wtest::OneWindow<F> {
 protected:
  // Every printed text as "column:text", in the order printed.
  QStringList Printed() const {
    QStringList out;
    for (const platform::SurfaceText &t : wtest::surfaceOf(*this->w).texts())
      out << QString::number(t.column) + ":" + t.text;
    return out;
  }
};
