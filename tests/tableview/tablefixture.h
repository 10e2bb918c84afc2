#pragma once

#include "hnxdocument.h"

#include <QString>

class HNXTableView;
class QAbstractItemModel;
class QModelIndex;
class QWidget;

// A new diary with a few persons and companies (live rows and frozen copies) and report 1.
//   persons:   1 Meier (Bauherr), 2 Schmidt (Bauleitung), 90 frozen copy of Meier
//   companies: 3 Müller GmbH (Rohbau), 4 Huber at Strom AG (Elektro), 91 frozen copy of Müller
namespace tablefixture {
bool fill(HNXDocument &document);
QString insertEntrySql(int id, bool locked = false);
// sqlite3 on a copy of the working copy (an independent look at what was stored).
QString stored(HNXDocument &document, const QString &sql);
// Opens the editor of a cell the way a user does and returns it (null when none opened).
QWidget *openEditor(HNXTableView &view, const QModelIndex &index);
// Commits and closes an editor as the delegate does when the editor loses the focus.
void commit(HNXTableView &view, QWidget *editor);
} // namespace tablefixture
