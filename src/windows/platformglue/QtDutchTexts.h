#pragma once
// Qt's own texts in Dutch, like the rest of the program: the buttons of the
// message boxes ("Annuleren"), the context menu of every text field
// ("Kopiëren", "Plakken"), the input, file and print dialogs.

#include <QString>

namespace windows {

// Loads Qt's Dutch translation (qtbase_nl.qm) from `folder`, by default the
// folder of Qt's own translations, and installs it for the whole program.
// Only the base module's file is read, which is all that the program's
// dialogs and menus use. False when it is missing or unreadable: Qt's texts
// then stay English and the program goes on.
bool LoadQtDutchTexts(const QString& folder = QString());

}  // namespace windows
