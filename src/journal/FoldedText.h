#pragma once
// Text as the find bar compares it: lower case and without accents, so that
// "eenmaal" finds "Eénmaal" and "ideeen" finds "Ideeën". Lines and typed
// words are folded alike, once each, and then compared exactly. The card
// book folds card names and what is typed there the same way.

#include <QString>
#include <QStringView>

namespace journal {

QString FoldForFind(QStringView text);

}  // namespace journal
