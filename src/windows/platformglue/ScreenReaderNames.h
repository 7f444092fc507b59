#pragma once
// What a screen reader says of the controls. Most controls are named by
// their own caption; these give a name to those whose caption is only a
// sign or that have none (the choosers, the list), and make every hint the
// control's description.

namespace windows {

class MainWindow;
class SpreadListWindow;

void NameMainWindowControls(MainWindow& form);
void NameListWindowControls(SpreadListWindow& window);

// Installed once for the whole program, before the windows are made (a
// screen reader may ask for a control as soon as it exists); further calls
// change nothing. From then on every control's hint is also its
// description, also when the hint changes later (a card's hint changes with
// every spread), and the choosers are read by their names.
void InstallScreenReaderSupport();

}  // namespace windows
