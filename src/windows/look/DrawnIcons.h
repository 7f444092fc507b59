#pragma once
// The small pictures of the clear buttons of the find fields and of the
// list's copy button, drawn here instead of asked of the style. The style
// looks them up in the system's icon theme, a search through the theme's
// folders that cost most of a side window's first opening and made it
// depend on the system's icon cache; and a theme may have none at all.

#include <QIcon>

class QLineEdit;

namespace windows {

// A cross in a grey disc: empties a field.
QIcon ClearTextIcon();

// Lines of a list beside their bullets: the list as text.
QIcon ListTextIcon();

// A clear button at the field's end, shown while the field holds text, as
// QLineEdit's own clear button does but with ClearTextIcon().
void AddClearButton(QLineEdit& field);

}  // namespace windows
