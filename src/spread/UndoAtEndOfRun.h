#pragma once
// Whether ending the run now would lose what "Herstel" could still bring
// back. The end of the run removes the backup; that costs the user lines
// only where the backup is this run's own and holds lines the list no
// longer has: after "Wis Sel", "Wis Lijst" or "Bewerk Opm.". After a save
// the backup holds the list's own lines, and after "Herstel" the list holds
// the backup's: ending loses nothing.

namespace saved {
class SharedSpreadList;
}

namespace spread {

bool EndingLosesTheUndo(const saved::SharedSpreadList& list);

}  // namespace spread
