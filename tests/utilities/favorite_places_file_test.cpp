// Favourite places saved and opened again: the list the window saves reopens as the same list,
// also one whose first place begins with characters whose single bytes look like a UTF-16 mark.
#include <QFile>

#include "support/program_test.h"
#include "support/window_test.h"
#include "utilities/favorite_places_window.h"

using namespace wtest;
using namespace utilities;

namespace {

QByteArray SavedPlaces() {
  QFile f(QString::fromLatin1(kFavoritePlacesFile));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class PlacesSavedAndOpened : public ProgramTest {
 protected:
  void SetUp() override {
    // The main menu stays open, so that closing the list does not end the program.
    showForTest(platform::ShowForm("Form3"));
    clearMessages();
  }
  // Opens the list, saves it, closes it: its lines, and the file then.
  std::pair<QStringList, QByteArray> OpenSaveClose() {
    Form7 &w = showWindow<Form7>();
    const QStringList lines = w.ListLines();
    click(w, "cmdSave");
    w.close();
    processEvents();
    return {lines, SavedPlaces()};
  }
};

}  // namespace

TEST_F(PlacesSavedAndOpened, AFirstPlaceBeginningAsAUtf16MarkReopensAsSaved) {
  for (const char *mark : {"\xC3\xBE\xC3\xBF", "\xC3\xBF\xC3\xBE"}) {  // þÿ and ÿþ in UTF-8
    // A place line whose name (its first 37 columns) begins with the two characters.
    const QByteArray first = QByteArray(mark) + " Cape" + QByteArray(30, ' ') +
                             "45\xC2\xB0"
                             "30.0'N   122\xC2\xB0"
                             "05.5'W       0\xC2\xB0     360\xC2\xB0    NH";
    SCOPED_TRACE(first.toStdString());
    // Reached through a file an editor saved in UTF-8 with its mark.
    QFile f(QString::fromLatin1(kFavoritePlacesFile));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("\xEF\xBB\xBF" + first + "\r\n");
    f.close();
    const QStringList expected{QString::fromUtf8(first)};
    const auto [opened, saved] = OpenSaveClose();
    EXPECT_EQ(opened, expected);
    const auto [reopened, savedAgain] = OpenSaveClose();
    EXPECT_EQ(reopened, expected);
    EXPECT_EQ(savedAgain, saved);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    clearMessages();
  }
}
