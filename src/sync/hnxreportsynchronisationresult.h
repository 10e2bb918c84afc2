/*
 * Holds the fate of one report as a record that is filled by the constructor and has no setters.
 * The import runs collect such records and group them by outcome for the summary.
 */
#pragma once

#include <QObject>
#include <QString>

// What happened to one report of an exchange file during an import run.
class HNXReportSynchronisationResult : public QObject
{
public:
    HNXReportSynchronisationResult(const QString &exchangeFile, const QString &number, const QString &newNumber,
                                   const QString &userId, bool flag, int outcome, QObject *parent = nullptr);

    QString exchangeFile() const { return m_exchangeFile; }
    QString number() const { return m_number; }
    // Empty when the report kept its number; the summary then shows number() twice.
    QString newNumber() const { return m_newNumber; }
    QString userId() const { return m_userId; }
    bool flag() const { return m_flag; }
    int outcome() const { return m_outcome; }

private:
    QString m_exchangeFile;
    QString m_number;
    QString m_newNumber;
    QString m_userId;
    bool m_flag;
    int m_outcome;
};
