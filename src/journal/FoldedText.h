#pragma once
// Text as the find bar compares it: lower case and without accents, so that
// "eenmaal" finds "Eénmaal" and "ideeen" finds "Ideeën". Lines and typed
// words are folded alike, once each, and then compared exactly.

#include <QString>
#include <QStringView>

namespace journal {

QString FoldForFind(QStringView text);

}  // namespace journal
