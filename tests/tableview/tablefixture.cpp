/*
 * Puts a small known set of rows into a new diary and supplies the steps of a cell edit for the
 * tests. The rows go in by SQL, past the models, so fill() makes the person, company and report
 * models read again before it returns. openEditor() and commit() belong together: the widget
 * returned by the first is what the second writes to the model and closes. stored() then reads the
 * outcome by SQL, independent of what a model holds in memory.
 */
#include "hnxallentrytablemodel.h"
#include "tablefixture.h"
#include "documenttestutil.h"
#include "hnxsqltablemodel.h"
#include "hnxtableview.h"

#include <QAbstractItemDelegate>
#include <QApplication>

namespace tablefixture {


// The id also becomes the number column, padded with zeros to three digits: id 1 gives '001'.
QString insertEntrySql(int id, bool locked)
{
    return QStringLiteral("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                          "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                          "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                          "print_telephone_notice) VALUES (%1, %2, '%3', '2013-02-01', '08:00:00', '16:00:00', "
                          "'08:00:00', '', '', '', '', '', '', '', 0, 0, 0)")
        .arg(id)
        .arg(locked ? 1 : 0)
        .arg(id, 3, 10, QLatin1Char('0'));
}

// The chain stops at the first statement that fails; the models are read again even then, and
// false is returned. The id counter is set to 100, above the highest id used here, 91.
bool fill(HNXDocument &document)
{
    // A new diary comes with default persons and a first report; the fixture replaces them.
    const bool ok = doctest::exec(QStringLiteral("DELETE FROM company")) &&
                    doctest::exec(QStringLiteral("DELETE FROM entry")) &&
                    doctest::exec(QString::fromUtf8(
                        "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, "
                        "telephone, telefax, mobile, email, pos) VALUES "
                        "(1, 1, 'Bauherr', '', 'Meier', '', '', '', '', '', '', '', '', 1), "
                        "(2, 1, 'Bauleitung', '', 'Schmidt', '', '', '', '', '', '', '', '', 2), "
                        "(90, -1, 'Bauherr', '', 'Meier', '', '', '', '', '', '', '', '', 3), "
                        "(3, 2, 'Rohbau', '', '', 'Müller GmbH', '', '', '', '', '', '', '', 1), "
                        "(4, 2, 'Elektro', '', 'Huber', 'Strom AG', '', '', '', '', '', '', '', 2), "
                        "(91, -2, 'Rohbau', '', '', 'Müller GmbH', '', '', '', '', '', '', '', 3)")) &&
                    doctest::exec("DELETE FROM id_generator WHERE id_table = 'company'") &&
                    doctest::exec("INSERT INTO id_generator (id_table, id_counter) VALUES ('company', 100)") &&
                    doctest::exec(insertEntrySql(1));
    document.modelCompany1()->select();
    document.modelCompany2()->select();
    document.modelEntryAll()->select();
    return ok;
}

QString stored(HNXDocument &document, const QString &sql) { return doctest::query(document, sql); }

QWidget *openEditor(HNXTableView &view, const QModelIndex &index)
{
    // Moving the current cell is itself an edit trigger of the program's views.
    view.setCurrentIndex(index);
    // Asks for the editor only if moving there opened none, for instance because the cell was
    // current already.
    if (!view.indexWidget(index))
        view.edit(index);
    return view.indexWidget(index);
}

void commit(HNXTableView &view, QWidget *editor)
{
    // The value must be written first, since closing gives up the editor it is read from. NoHint
    // keeps the view from moving on to another cell.
    emit view.itemDelegate()->commitData(editor);
    emit view.itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    QApplication::processEvents();
}

} // namespace tablefixture
