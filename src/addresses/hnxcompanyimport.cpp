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

#include <algorithm>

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
    return code >= 0 && code < Count ? QLatin1String(Fields[code].column) : QString();
}

int width(int code)
{
    return code >= 0 && code < Count ? Fields[code].width : 0;
}

QString choiceText(int code, int target)
{
    if (code == Type) {
        const char *text = target == 1 ? "Typ" : target == 2 ? "Gewerk" : "Typ/Gewerk";
        return QCoreApplication::translate("HNXCompanyImportSelectDialog", text);
    }
    return code > 0 && code < Count ? QCoreApplication::translate("HNXCompanyImportSelectDialog", Fields[code].text)
                                    : QString();
}

QString fieldText(const QStringList &record, int column, int code, int *cutCounter)
{
    QString text = record.value(column);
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
    QList<int> appended[2];
    bool ok = true;
    for (const Row &row : rows) {
        const int list = row.list == 1 ? 0 : 1;
        const int r =
            list == 0 ? document->appendCompany1(row.values.value(QStringLiteral("type"))) : document->appendCompany2();
        if (r < 0) {
            ok = false;
            break;
        }
        appended[list] << r;
        for (auto it = row.values.cbegin(); it != row.values.cend(); ++it)
            if (!(list == 0 && it.key() == QLatin1String("type")))
                models[list]->setValue(r, it.key(), it.value(), Qt::EditRole);
    }

    // Undoes what this import left in the lists: appended rows still pending are dropped, a list
    // already stored inside the rolled-back transaction is read again.
    const auto undo = [&](bool reread[2]) {
        for (int l = 0; l < 2; ++l) {
            if (reread[l]) {
                models[l]->select();
                continue;
            }
            std::sort(appended[l].begin(), appended[l].end(), std::greater<int>());
            for (int r : appended[l])
                models[l]->revertRow(r);
        }
    };

    TransactionGuard transaction(document);
    QSqlError error;
    bool stored[2] = {false, false};
    if (ok) {
        for (int l = 0; l < 2 && ok; ++l) {
            ok = models[l]->submitAllLogged();
            if (ok)
                stored[l] = true;
            else
                error = models[l]->lastError();
        }
    }
    if (ok && !transaction.commit()) {
        ok = false;
        error = HNXDocument::database().lastError();
    }
    if (ok) {
        restoreCursor();
        return true;
    }
    transaction.rollback();
    undo(stored);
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
