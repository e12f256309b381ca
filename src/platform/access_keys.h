// Access keys (Alt and a caption's underlined letter): each press acts once, however long the key
// is held and however fast the keyboard repeats it.
#pragma once

namespace platform {

// Installs the one application-wide watch that keeps an access key's auto-repeats from acting:
// once, where the platform starts, after the QApplication is made (WatchFocusChanges calls it).
void WatchAccessKeyRepeats();

}  // namespace platform
