/*
 * Guards a save against overwriting a file that has changed since the window last read or wrote
 * it: ChangedSince compares the file with the version the window saw, and only a changed file
 * raises the Yes/No question, with No as the default.
 */
#include "platform/system/changed_file.h"

#include "platform/system/messages.h"

namespace platform {

QString ReplaceChangedFileQuestion(const QString &fileName, const QString &shown) {
  return QStringLiteral(
             "%1 has been changed since this window read or saved it, by another program or by "
             "another copy of this one.\n\nReplace that version of the file with the %2 shown "
             "here? What the file holds now will be lost.")
      .arg(fileName, shown);
}

bool MayReplaceFile(const QString &fileName, const FileVersion &seen, const QString &shown,
                    QWidget *parent) {
  // An unchanged file, or no file at all, needs no question.
  if (!ChangedSince(fileName, seen)) return true;
  return MsgBox(ReplaceChangedFileQuestion(fileName, shown), MsgKeys::NoByDefault,
                MsgIcon::Question, QString(), parent) == MsgAnswer::Yes;
}

}  // namespace platform
