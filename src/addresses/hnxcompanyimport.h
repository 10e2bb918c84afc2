#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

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
// A text cut to the width of a code's column; a cut text counts in cutCounter.
QStringView cutToWidth(QStringView text, int code, int *cutCounter);
// The record's field at a file column (empty when the record is shorter), cut to the column's
// width; a cut text counts in cutCounter.
QString fieldText(const QStringList &record, int column, int code, int *cutCounter);
} // namespace CompanyImportField

class HNXCompanyImport
{
public:
    // One new row of an address list. The texts are by field code (CompanyImportField) and are
    // views of texts the caller keeps; a field not given (empty) is stored as the empty text a
    // new row starts with.
    struct Row {
        int list = 1; // 1 persons, 2 companies
        QStringView values[CompanyImportField::Count];
    };
    // Hands out the rows to store one after the other: fills `row` and returns true, or returns
    // false after the last. The texts of a row need to last only until the next call.
    using RowSource = std::function<bool(Row &row)>;

    // A record, given as its fields, as a new row of a list through a field assignment (field
    // code -> file column); the row's texts are views of the fields.
    static void fillRow(Row &row, int list, const QStringView *fields, int fieldCount, const QMap<int, int> &assignment,
                        int *cutCounter);

    // Adds the rows to the document's address lists (new ids, each after the last of its list)
    // and stores them in one transaction; the lists show them afterwards. Returns how many rows
    // were added. On failure nothing of the import stays, the user is told (className/
    // functionName name the place in the error report) and -1 is returned. Runs under the wait
    // cursor.
    static int appendAndSubmit(HNXDocument *document, const RowSource &rows, QWidget *parent, const QString &className,
                               const QString &functionName, int line);
    // Ends an address-file import dialog: stores the rows (appendAndSubmit), then tells how many
    // were added and how many texts were cut (read once the rows are stored) and accepts; a
    // failure rejects.
    static void finishFileImport(QDialog *dialog, HNXDocument *document, const RowSource &rows, const int *cut,
                                 const QString &className, int line);
    // Tells how many texts of the imported rows were cut to their columns (nothing when none).
    static void tellCut(QWidget *parent, int cut);

    // The frame the import dialogs share: object name (when none), title "Zuordnung zur
    // Firmenliste", icon and size; and their closing row of buttons [back] "&Importieren"
    // (default) "&Abbrechen", right-aligned.
    static void setupDialog(QDialog *dialog, const char *objectName, int width, int height);
    static QHBoxLayout *buttonRow(QDialog *dialog, QPushButton **import, QPushButton **cancel,
                                  QPushButton *back = nullptr);
};
