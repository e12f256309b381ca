// The question a window's save asks before it replaces a file that another program, or another
// copy of this program (two started in one folder), has written since the window last read or
// wrote it.
#pragma once

#include <QString>

#include "platform/system/textfile.h"

class QWidget;

namespace platform {

// True when the save may write `fileName`: the file is still the version the window last read or
// wrote (`seen`), or there is none at the name, or the student answers Yes to the question that
// names the file and says that what it holds now will be lost. No is the default: Enter and
// Escape answer it, and the caller writes nothing and keeps what the window shows. `shown` names
// what the window would write in the file's place ("list", "table").
bool MayReplaceFile(const QString &fileName, const FileVersion &seen, const QString &shown,
                    QWidget *parent);

// The question's text.
QString ReplaceChangedFileQuestion(const QString &fileName, const QString &shown);

}  // namespace platform
