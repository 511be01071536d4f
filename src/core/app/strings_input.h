#pragma once
// Messages about typed input that is refused before anything is done with it.

#include "core/app/strings.h"

namespace torva::str {

// A number typed for an argument or a field that is not a whole number in range; %s is the
// text (shortened when long).
inline constexpr Text NotAWholeNumber = "\"%s\" ist keine gültige ganze Zahl.";
// A name typed for a file that would leave its directory or break the files it is written
// into; the name follows.
inline constexpr Text InvalidFileName =
    "Ungültiger Dateiname (ohne \"/\", \"\\\", \"..\" und Steuerzeichen eingeben): ";

} // namespace torva::str
