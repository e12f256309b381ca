// The sailings' messages: the message boxes of Calculate, of the traverse table and of the
// sailings window's options, as the student reads them.
#pragma once

namespace sailings {

inline constexpr const char kMsgMaxDiffLat[] =
    "Maximum difference in latitude for CLS SAPS plot is 1\u00BA.";
inline constexpr const char kMsgMaxDiffLo[] =
    "Maximum difference in longitude for CLS SAPS plot is 1\u00BA.";
inline constexpr const char kMsgUnacceptableML[] =
    "Unacceptable mid-latitude.  Requires more than 1\u00BA of latitude for CLS SAPS.";
inline constexpr const char kMsgMidLatTooHigh[] = "Latitude too high for Mid-Latitude sailing.";
inline constexpr const char kMsgCrossesPole[] = "Course crosses pole into other hemisphere.";
inline constexpr const char kMsgTooFar[] =
    "Distance too large.  Cannot go this far along this rhumb line.";
inline constexpr const char kMsgSAPSL2[] =
    "Calculated L2 more than 1\u00BA from L1.  CLS SAPS cannot be used.";
inline constexpr const char kMsgSAPSLo2[] =
    "Calculated Lo2 more than 1\u00BA from Lo1.  CLS SAPS cannot be used.";
inline constexpr const char kMsgRhumbFromPole[] = "A rhumb line cannot start at a pole.";
inline constexpr const char kMsgSamePositions[] = "Initial and final positions are the same.";
inline constexpr const char kMsgAntipodes[] =
    "Distance 10800 nm.  Course between antipodal points is undefined.";
inline constexpr const char kMsgSelectMethod[] = "You must select a method.";
inline constexpr const char kMsgCompositeNotNeeded[] =
    "Composite Sailing not needed and will be disabled.";
inline constexpr const char kMsgBeyondLimit[] =
    "Destination cannot be reached without exceeding latitude limit.";
inline constexpr const char kMsgNoCrossing[] =
    "Great Circle does not cross latitude limit.  Composite Sailing will not be used.";
inline constexpr const char kMsgTraverseTooHigh[] =
    "Latitude too high for Simplified Traverse Table, a form of mid-latitude sailing.";
inline constexpr const char kMsgEnterLimit[] = "Enter a latitude limit from 1 to 89 degrees";
// A position the selected function needs was left with every box empty.
inline constexpr const char kMsgEnterInitialPosition[] = "Enter the initial position.";
inline constexpr const char kMsgEnterFinalPosition[] = "Enter the final position.";
inline constexpr const char kMsgEnterDRPosition[] = "Enter the DR position.";
inline constexpr const char kMsgEnterFix[] = "Enter the fix.";
inline constexpr const char kMsgEnterPriorFix[] = "Enter the prior fix.";
// A latitude or a longitude the selected function needs was left with both its boxes empty.
inline constexpr const char kMsgEnterInitialLatitude[] = "Enter the initial latitude.";
inline constexpr const char kMsgEnterInitialLongitude[] = "Enter the initial longitude.";
inline constexpr const char kMsgEnterFinalLatitude[] = "Enter the final latitude.";
inline constexpr const char kMsgEnterFinalLongitude[] = "Enter the final longitude.";
inline constexpr const char kMsgEnterDRLatitude[] = "Enter the DR latitude.";
inline constexpr const char kMsgEnterDRLongitude[] = "Enter the DR longitude.";
inline constexpr const char kMsgEnterFixLatitude[] = "Enter the fix's latitude.";
inline constexpr const char kMsgEnterFixLongitude[] = "Enter the fix's longitude.";
inline constexpr const char kMsgEnterPriorFixLatitude[] = "Enter the prior fix's latitude.";
inline constexpr const char kMsgEnterPriorFixLongitude[] = "Enter the prior fix's longitude.";
// A course or a run the destination is worked from was left empty; a part of the run left empty,
// and log readings or clock times in the wrong order, are asked for and refused in the words
// the bearings share (numtext/run_inputs.h).
inline constexpr const char kMsgEnterCourse[] = "Enter the true course.";
inline constexpr const char kMsgEnterDistance[] = "Enter the distance.";
inline constexpr const char kMsgEnterRun[] =
    "Enter the distance, both log readings, or the speed and the time.";
// A box's own message for a value beyond its bound, shown again by a command that will not use
// the value.
inline constexpr const char kMsgOutOfRange[] = "Out of Range";

}  // namespace sailings
