#pragma once
// Texts of the new-project and open-project dialogs.

#include "core/app/strings.h"

namespace torva::str {

// newpro
inline constexpr Text NewProjectTitle = "Neues Projekt: Projektname und Texte";
inline constexpr Text ChooseTexts = " Texte auswählen";
inline constexpr Text ChosenTexts = " Diese Texte sind ausgewählt: ";
inline constexpr Text ProjectNameLabel = "Projektname";
inline constexpr Text ProjectNamePlaceholder = "***";
inline constexpr Text CodeRegisterLabel = "Coderegister";
inline constexpr Text NoFileChosen = " Keine Datei ausgewählt!";
inline constexpr Text ProjectNameMissing = "Projektname fehlt!";
inline constexpr Text ChosenTwice = " ist mehrfach ausgewählt!";
// A typed project name that would name a file outside the code directory.
inline constexpr Text InvalidProjectName =
    "Ungültiger Projektname (ohne \"/\", \"\\\" und \"..\" eingeben): ";

// fopro
inline constexpr Text OpenProject = "Projekt öffnen";
inline constexpr Text ChooseProject = "Projekt auswählen:";
inline constexpr Text TextsInProject = "Textdateien in diesem Projekt: ";
inline constexpr Text NoProjectFileChosen = "Keine Projektdatei ausgewählt!";
inline constexpr Text ProjectAlreadyChosen = " Ein Projekt wurde schon ausgewählt!";
// Batch command: a project name that no ".prj" file of the code directory has.
inline constexpr Text ProjectNotFound = "Kein Projekt mit diesem Namen: ";

} // namespace torva::str
