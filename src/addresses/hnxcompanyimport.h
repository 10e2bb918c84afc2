#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class HNXDocument;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

// The field codes of the address import and the one way imported rows reach the address lists.
namespace CompanyImportField
{
enum : int { Type = 0, Firstname, Lastname, Company, Street, Plz, City, Telephone, Telefax, Mobile, Email, Count };
// Column of table company that a code fills, and its width in characters.
QString columnName(int code);
int width(int code);
// Text of a code among the field choices; the type's text follows the target (1, 2 or 3).
QString choiceText(int code, int target);
// The record's field at a file column (empty when the record is shorter), cut to the column's
// width; a cut text counts in cutCounter.
QString fieldText(const QStringList &record, int column, int code, int *cutCounter);
} // namespace CompanyImportField

class HNXCompanyImport
{
public:
    struct Row {
        int list = 1; // 1 persons, 2 companies
        // column name -> text; only the columns given are set on the new row
        QMap<QString, QString> values;
    };

    // Adds the rows to the document's address lists (new ids, each after the last of its list)
    // and stores them in one transaction; the lists show them afterwards. On failure nothing of
    // the import stays and the user is told (className/functionName name the place in the error
    // report). Runs under the wait cursor.
    // A record as a new row of a list through a field assignment (field code -> file column).
    static Row rowFromRecord(int list, const QStringList &record, const QMap<int, int> &assignment, int *cutCounter);
    // Ends an address-file import dialog: stores the rows (appendAndSubmit), then tells how many
    // were added and how many texts were cut and accepts; a failure rejects.
    static void finishFileImport(QDialog *dialog, HNXDocument *document, const QList<Row> &rows, int cut,
                                 const QString &className, int line);

    // The frame the import dialogs share: object name (when none), title "Zuordnung zur
    // Firmenliste", icon and size; and their closing row of buttons [back] "&Importieren"
    // (default) "&Abbrechen", right-aligned.
    static void setupDialog(QDialog *dialog, const char *objectName, int width, int height);
    static QHBoxLayout *buttonRow(QDialog *dialog, QPushButton **import, QPushButton **cancel,
                                  QPushButton *back = nullptr);

    static bool appendAndSubmit(HNXDocument *document, const QList<Row> &rows, QWidget *parent,
                                const QString &className, const QString &functionName, int line);
};
