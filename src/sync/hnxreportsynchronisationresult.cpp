/*
 * Takes over the values unchecked and passes parent to QObject; a result with a parent is deleted
 * together with it, one without belongs to its creator.
 */
#include "hnxreportsynchronisationresult.h"

HNXReportSynchronisationResult::HNXReportSynchronisationResult(const QString &exchangeFile, const QString &number,
                                                               const QString &newNumber, const QString &userId,
                                                               bool flag, int outcome, QObject *parent)
    : QObject(parent), m_exchangeFile(exchangeFile), m_number(number), m_newNumber(newNumber), m_userId(userId),
      m_flag(flag), m_outcome(outcome)
{
}
