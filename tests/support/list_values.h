// Checks that every item of a window's list names a value for the parser the window reads the
// list with: a list item the parser does not know would fail only when the student picks it.
#pragma once

#include <QComboBox>
#include <QString>

#include <gtest/gtest.h>

#include <exception>
#include <string>

namespace wtest {

template <class Parse>
void ExpectEveryItemParses(const QComboBox &list, Parse parse) {
  ASSERT_GT(list.count(), 0) << list.objectName().toStdString();
  for (int i = 0; i < list.count(); ++i) {
    const std::string text = list.itemText(i).toStdString();
    try {
      parse(text);
    } catch (const std::exception &e) {
      ADD_FAILURE() << list.objectName().toStdString() << " item \"" << text << "\": " << e.what();
    }
  }
}

}  // namespace wtest
