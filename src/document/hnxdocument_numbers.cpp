// Report numbers of the open diary: reading them from the report model, the highest number,
// widening all numbers when the diary reaches 1000 and 10000 reports, and the draft marker.
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentrynumber.h"
#include "hnxhelpers.h"
#include "hnxsqlnames.h"
#include "hnxsqltablemodel.h"
#include "transactionguard.h"

#include <QSqlError>
#include <QSqlQuery>

namespace
{

QString numberOfRow(HNXSqlTableModel *model, int row)
{
    if (!model || row < 0 || row >= model->rowCount())
        return QString();
    return model->value(row, QStringLiteral("number"), Qt::EditRole).toString();
}

} // namespace

QString HNXDocument::entryNumber(int row) const
{
    return numberOfRow(m_modelEntryAll, row);
}

int HNXDocument::entryNumberDigitCount(int row) const
{
    return HNXEntryNumber::digitCount(entryNumber(row));
}

int HNXDocument::digitCount(const QString &number)
{
    return HNXEntryNumber::digitCount(number);
}

QString HNXDocument::entryNumberText(int row) const
{
    return HNXEntryNumber::numberText(entryNumber(row));
}

int HNXDocument::entryNumberValue(int row) const
{
    return HNXEntryNumber::numberValue(entryNumber(row));
}

QChar HNXDocument::entryNumberLetter(int row) const
{
    return HNXEntryNumber::letter(entryNumber(row));
}

QString HNXDocument::entryNumberWithUserId(int row) const
{
    const QString userId = m_modelEntryAll && row >= 0 && row < m_modelEntryAll->rowCount()
                               ? m_modelEntryAll->value(row, QStringLiteral("user_id"), Qt::EditRole).toString()
                               : QString();
    return HNXEntryNumber::withUserId(entryNumber(row), userId);
}

QString HNXDocument::externalEntryNumberText(int row) const
{
    return HNXEntryNumber::numberText(numberOfRow(m_modelExternalEntryNumber, row));
}

int HNXDocument::findHighestEntryNumber(int *number, QChar *letter)
{
    int bestRow = -1;
    int bestValue = -1;
    QChar bestLetter;
    if (m_modelEntryAll) {
        m_modelEntryAll->fetchAll();
        for (int row = 0; row < m_modelEntryAll->rowCount(); ++row) {
            const int v = entryNumberValue(row);
            const QChar l = entryNumberLetter(row);
            // The highest value wins; among equals a letter beats none and a later letter an earlier one.
            const bool better = v > bestValue || (v == bestValue && !l.isNull() &&
                                                  (bestLetter.isNull() || l.unicode() > bestLetter.unicode()));
            if (better) {
                bestRow = row;
                bestValue = v;
                bestLetter = l;
            }
        }
    }
    if (number)
        *number = bestValue;
    if (letter)
        *letter = bestLetter;
    return bestRow;
}

int HNXDocument::highestEntryNumberValue()
{
    int highest = 0;
    if (!m_modelEntryAll)
        return highest;
    m_modelEntryAll->fetchAll();
    for (int row = 0; row < m_modelEntryAll->rowCount(); ++row)
        highest = qMax(highest, entryNumberValue(row));
    return highest;
}

bool HNXDocument::widenEntryNumbers(int digits)
{
    if ((digits != 4 && digits != 5) || !m_modelEntryAll)
        return true;
    m_modelEntryAll->fetchAll();
    if (entryNumberDigitCount(0) >= digits)
        return true;

    // One statement rewrites every number, and the model reads the rows again after it: numbers
    // set one by one in the model would each be held as a pending change, and the model walks
    // all of those on every step, so the rewrite took minutes at 10000 reports. The model's own
    // pending edits are written first, as the submit at the end of a rewrite always wrote them.
    setWaitCursor();
    const QList<HNXSqlTableModel::PendingEdit> edits = m_modelEntryAll->pendingEdits();
    TransactionGuard guard(this);
    bool ok = guard.isActive() && (!m_modelEntryAll->isDirty() || m_modelEntryAll->submitAllLogged());
    if (ok) {
        const QString number = hnxQuotedName(QStringLiteral("number"));
        QSqlQuery widen(database());
        ok =
            widen.exec(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4")
                           .arg(hnxQuotedName(QStringLiteral("entry")), number,
                                HNXEntryNumber::widenedSql(number, digits), HNXEntryNumber::widensSql(number, digits)));
        if (!ok)
            qWarning("SQL-Error: %s\n", widen.lastError().text().toLocal8Bit().constData());
    }
    ok = ok && guard.commit();
    if (ok) {
        m_modelEntryAll->select();
        m_modelEntryAll->fetchAll();
    } else {
        guard.rollback();
        m_modelEntryAll->revertTo(edits); // the stored rows and the edits that were pending
    }
    restoreCursor();
    return ok;
}

void HNXDocument::updateDraftMarker(int row)
{
    if (!m_modelEntryAll || row < 0 || row >= m_modelEntryAll->rowCount())
        return;
    const QString number = entryNumber(row);
    const bool locked = m_modelEntryAll->value(row, QStringLiteral("locked"), Qt::EditRole).toInt() != 0;
    const QString fitting = HNXEntryNumber::withDraftMarker(number, locked);
    if (fitting != number)
        m_modelEntryAll->setValue(row, QStringLiteral("number"), fitting, Qt::EditRole);
}

void HNXDocument::updateDraftMarkers()
{
    if (!m_modelEntryAll)
        return;
    // Markers set row by row are each held as a pending change that the model walks at every
    // step, and submitting them writes one row per statement: at thousands of reports an open
    // took minutes. The rows are put right where they are stored instead, when the model's own
    // values are the stored ones.
    if (!m_modelEntryAll->isDirty()) {
        TransactionGuard guard(this);
        QSqlQuery fix(database());
        const QString number = hnxQuotedName(QStringLiteral("number"));
        const QString marked = HNXEntryNumber::withDraftMarkerSql(number, hnxQuotedName(QStringLiteral("locked")));
        bool ok = guard.isActive() && fix.exec(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %3 <> COALESCE(%2, '')")
                                                   .arg(hnxQuotedName(QStringLiteral("entry")), number, marked));
        const int changed = ok ? fix.numRowsAffected() : 0;
        if (!ok && guard.isActive())
            qWarning("SQL-Error: %s\n", fix.lastError().text().toLocal8Bit().constData());
        ok = ok && guard.commit();
        if (ok) {
            if (changed > 0)
                m_modelEntryAll->select();
            m_modelEntryAll->fetchAll();
            return;
        }
    }
    m_modelEntryAll->fetchAll();
    for (int row = 0; row < m_modelEntryAll->rowCount(); ++row)
        updateDraftMarker(row);
}
