// Report numbers of the open diary: reading them from the report model, the highest number,
// widening all numbers when the diary reaches 1000 and 10000 reports, and the draft marker.
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentrynumber.h"
#include "hnxhelpers.h"
#include "hnxsqltablemodel.h"

#include "hnxprompt.h"
#include "hnxshell.h"
#include <QApplication>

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

    setWaitCursor();
    // A notice without buttons while the numbers are rewritten; it only has to paint once.
    HNXBusyNotice notice(hnxMessageParent(), tr("Umstellung der Datenbank"),
                         tr("Der Baubericht Nr. %1 wird angelegt. Die Datenbank wird jetzt auf %2-stellige "
                            "Berichtsnummern umgestellt.\nDieser Vorgang kann einige Minuten dauern.")
                             .arg(digits == 4 ? QStringLiteral("1000") : QStringLiteral("10000"))
                             .arg(digits));

    for (int row = 0; row < m_modelEntryAll->rowCount(); ++row) {
        const QString number = entryNumber(row);
        const QString wide = HNXEntryNumber::widened(number, digits);
        if (wide != number)
            m_modelEntryAll->setValue(row, QStringLiteral("number"), wide, Qt::EditRole);
    }
    const bool ok = m_modelEntryAll->submitAllLogged();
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
