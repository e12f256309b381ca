// Option buttons and check boxes with the small indicator and the narrow gap of the desktop the
// windows were laid out on, so that each caption fits between its option and the next one.
#pragma once

class QStyle;

namespace platform {

// The style to set on such an option button or check box: one for the run, released with the
// application.
QStyle *OptionStyle();

}  // namespace platform
