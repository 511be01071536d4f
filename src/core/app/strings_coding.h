#pragma once
// Texts of the coding files, the code register and the saving of segments.

#include "core/app/strings.h"

namespace torva::str {

inline constexpr Text NoDataFileList = " Kein Textverzeichnis (*.nam) verfügbar!";
inline constexpr Text NoProjectOrNoCodes = "Kein Projekt geöffnet und/oder noch keine Codes!";
inline constexpr Text NothingEntered = "Nichts eingegeben!";
// The platform's integer conversion error; %s is the offending text.
inline constexpr Text InvalidInteger = "\"%s\" is an invalid integer";
// A position that does not fit the 5-character field of a coding line; %s is the text.
inline constexpr Text PositionOutOfRange =
    "Die Position \"%s\" passt nicht in eine Codierzeile:\rerlaubt sind 0 bis 99999.";
inline constexpr Text EndBeforeStart =
    "Das Ende (bis) liegt vor dem Anfang (von):\rdas Segment wird nicht gespeichert.";
// A code with "|" would be cut there in the register; %s is the code.
inline constexpr Text CodeWithBar =
    "Ein Code darf das Zeichen \"|\" nicht enthalten:\r%s\rDer Code wird nicht gespeichert.";
// Batch commands: a data file that the project does not list; a coding line that is absent.
inline constexpr Text DataFileNotInProject = "Die Datei gehört nicht zum Projekt: ";
inline constexpr Text CodingNotFound = "Diese Codierung gibt es nicht: ";

} // namespace torva::str
