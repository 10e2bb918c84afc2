#include "hnxcompanyimport.h"

#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxprompt.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "transactionguard.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>

namespace CompanyImportField
{
namespace
{
const struct {
    const char *column;
    int width;
    const char *text;
} Fields[Count] = {
    {"type", 64, nullptr},
    {"firstname", 64, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Vorname")},
    {"lastname", 64, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Nachname")},
    {"company", 128, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Firma")},
    {"street", 128, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Straße")},
    {"plz", 16, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "PLZ")},
    {"city", 64, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Stadt")},
    {"telephone", 64, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Telefon")},
    {"telefax", 64, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Fax")},
    {"mobile", 64, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Handy")},
    {"email", 128, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "E-Mail")},
};
} // namespace

QString columnName(int code)
{
    // Asked for every field of every imported record: the names are made once.
    static const QVector<QString> names = [] {
        QVector<QString> all;
        for (const auto &field : Fields)
            all << QLatin1String(field.column);
        return all;
    }();
    return code >= 0 && code < Count ? names.at(code) : QString();
}

int width(int code)
{
    return code >= 0 && code < Count ? Fields[code].width : 0;
}

QString choiceText(int code, int target)
{
    if (code == Type) {
        const char *text = target == 1   ? QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Typ")
                           : target == 2 ? QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Gewerk")
                                         : QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Typ/Gewerk");
        return QCoreApplication::translate("HNXCompanyImportSelectDialog", text);
    }
    return code > 0 && code < Count ? QCoreApplication::translate("HNXCompanyImportSelectDialog", Fields[code].text)
                                    : QString();
}

QString fieldText(const QStringList &record, int column, int code, int *cutCounter)
{
    QString text = record.value(column, QString::fromLatin1(""));
    const int w = width(code);
    if (text.size() > w) {
        text.truncate(w);
        if (cutCounter)
            ++*cutCounter;
    }
    return text;
}
} // namespace CompanyImportField

bool HNXCompanyImport::appendAndSubmit(HNXDocument *document, const QList<Row> &rows, QWidget *parent,
                                       const QString &className, const QString &functionName, int line)
{
    setWaitCursor();
    HNXSqlTableModel *models[2] = {document->modelCompany1(), document->modelCompany2()};
    QSqlError error;
    // Edits still pending in the lists are stored first, as every submit of the lists does; the
    // lists are read again after the import, which would drop them.
    bool ok = true;
    for (HNXSqlTableModel *model : models)
        if (ok && model && model->hasPendingChanges() && !model->submitAllLogged()) {
            ok = false;
            error = model->lastError();
        }

    // The rows go in by one statement each inside one transaction: appending them to the list
    // models one by one costs time that grows with the square of the list.
    if (ok) {
        TransactionGuard transaction(document);
        QSqlDatabase db = HNXDocument::database();
        QSqlQuery query(db);
        const auto run = [&query, &error](bool prepared) {
            if (prepared && query.exec())
                return true;
            error = query.lastError();
            return false;
        };
        int counter = 0;
        bool counterRow = false;
        ok = run(query.prepare(QStringLiteral("SELECT id_counter FROM id_generator WHERE id_table = 'company'")));
        if (ok && query.next()) {
            counter = query.value(0).toInt();
            counterRow = true;
        }
        int pos[2] = {0, 0};
        for (int l = 0; l < 2 && ok; ++l) {
            ok = query.prepare(QStringLiteral("SELECT COALESCE(MAX(pos), 0) FROM company WHERE category IN (?, ?)"));
            query.bindValue(0, l + 1);
            query.bindValue(1, -(l + 1));
            ok = run(ok) && query.next();
            if (ok)
                pos[l] = query.value(0).toInt();
        }
        // No existing id may be given again, whatever the counter says.
        if (ok) {
            ok = run(query.prepare(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM company"))) && query.next();
            if (ok)
                counter = qMax(counter, query.value(0).toInt());
        }
        const QStringList columns = {QStringLiteral("type"),    QStringLiteral("firstname"), QStringLiteral("lastname"),
                                     QStringLiteral("company"), QStringLiteral("street"),    QStringLiteral("plz"),
                                     QStringLiteral("city"),    QStringLiteral("telephone"), QStringLiteral("telefax"),
                                     QStringLiteral("mobile"),  QStringLiteral("email")};
        if (ok)
            ok = query.prepare(QStringLiteral("INSERT INTO company (id, category, type, firstname, lastname, "
                                              "company, street, plz, city, telephone, telefax, mobile, email, pos) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        if (!ok && !error.isValid())
            error = query.lastError();
        const QString empty = QString::fromLatin1("");
        for (int i = 0; ok && i < rows.size(); ++i) {
            const Row &row = rows.at(i);
            const int list = row.list == 1 ? 0 : 1;
            query.bindValue(0, ++counter);
            query.bindValue(1, list + 1);
            for (int c = 0; c < columns.size(); ++c) {
                const QString value = row.values.value(columns.at(c));
                query.bindValue(2 + c, value.isNull() ? empty : value);
            }
            query.bindValue(13, ++pos[list]);
            ok = run(true);
        }
        if (ok) {
            ok = query.prepare(counterRow ? QStringLiteral("UPDATE id_generator SET id_counter = ? WHERE id_table = "
                                                           "'company'")
                                          : QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES "
                                                           "('company', ?)"));
            query.bindValue(0, counter);
            ok = run(ok);
        }
        query.finish();
        if (ok && !transaction.commit()) {
            ok = false;
            error = db.lastError();
        }
    }
    if (ok) {
        for (HNXSqlTableModel *model : models)
            if (model)
                model->select();
        restoreCursor();
        return true;
    }
    restoreCursor();
    if (error.isValid() && error.type() != QSqlError::NoError)
        showSqlError(error, className, functionName, line);
    HNXPrompt::warning(parent, QCoreApplication::translate("HNXCompanyImport", "Import von Adressen"),
                       QCoreApplication::translate("HNXCompanyImport",
                                                   "Die Adressen konnten nicht gespeichert werden. Es wurde keine "
                                                   "Adresse importiert."));
    return false;
}

HNXCompanyImport::Row HNXCompanyImport::rowFromRecord(int list, const QStringList &record,
                                                      const QMap<int, int> &assignment, int *cutCounter)
{
    Row row;
    row.list = list;
    for (auto it = assignment.cbegin(); it != assignment.cend(); ++it)
        row.values.insert(CompanyImportField::columnName(it.key()),
                          CompanyImportField::fieldText(record, it.value(), it.key(), cutCounter));
    return row;
}

void HNXCompanyImport::finishFileImport(QDialog *dialog, HNXDocument *document, const QList<Row> &rows, int cut,
                                        const QString &className, int line)
{
    if (!appendAndSubmit(document, rows, dialog, className, QStringLiteral("slot_pbImport_clicked"), line)) {
        dialog->reject();
        return;
    }
    g_documentModified = true;
    QWidget *parent = dialog;
    const int count = rows.size();
    const auto tr = [](const char *text) { return QCoreApplication::translate("HNXCompanyImport", text); };
    HNXPrompt::information(parent, tr("Import von Adressen"),
                           tr("%1 Adressen wurden der Firmenliste hinzugefügt.").arg(count));
    if (cut > 0)
        HNXPrompt::information(
            parent, tr("Import von Adressen"),
            tr("Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.").arg(cut));
    dialog->accept();
}

void HNXCompanyImport::setupDialog(QDialog *dialog, const char *objectName, int width, int height)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(objectName));
    dialog->setWindowTitle(QCoreApplication::translate("HNXCompanyImport", "Zuordnung zur Firmenliste"));
    dialog->setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-programm.png")));
    dialog->resize(width, height);
}

QHBoxLayout *HNXCompanyImport::buttonRow(QDialog *dialog, QPushButton **import, QPushButton **cancel, QPushButton *back)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("HNXCompanyImport", text); };
    auto *row = new QHBoxLayout;
    row->addStretch();
    if (back)
        row->addWidget(back);
    *import = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")),
                              tr("&Importieren"), dialog);
    (*import)->setObjectName(QStringLiteral("pbImport"));
    (*import)->setToolTip(tr("Starten des Imports"));
    (*import)->setAutoDefault(false);
    (*import)->setDefault(true);
    *cancel = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-datei-beenden.png")),
                              tr("&Abbrechen"), dialog);
    (*cancel)->setObjectName(QStringLiteral("pbCancel"));
    (*cancel)->setToolTip(tr("Abbrechen des Imports"));
    (*cancel)->setAutoDefault(false);
    row->addWidget(*import);
    row->addWidget(*cancel);
    return row;
}
