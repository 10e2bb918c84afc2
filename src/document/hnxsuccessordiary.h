#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

class HNXDocument;

// Fills a new, empty diary with what the open diary hands on to its successor: the schema, the
// project header with its logos, persons and companies (not the frozen copies of closed
// reports), address lists, settings kept in meta, the numbers of every report used so far (so
// that none is given again) and one new draft report. Reports, photos and dictations stay behind.
//
// The whole content is written in one transaction: a failure leaves an empty file that the
// caller throws away. The open diary itself is only read.
class HNXSuccessorDiary
{
    Q_DECLARE_TR_FUNCTIONS(HNXSuccessorDiary)

public:
    enum Failure {
        NoFailure,
        ExportFailure, // the file could not be opened or started
        SqlFailure,    // a statement failed; error holds the database's text
        TargetRefused, // the file to be replaced cannot be handled; error says why, nothing changed
    };
    struct Outcome {
        Failure failure = NoFailure;
        QString error;
        QString kept; // what lay beside the replaced file and where it is kept now; empty when nothing
        bool ok() const { return failure == NoFailure; }
    };

    // The file format version a successor is written in.
    static QString fileVersion() { return QStringLiteral("0.3"); }

    // target: a connection configured with its file name, not open yet. scratchFile: the file is
    // a fresh temporary one that takes its real name only once complete and synced, and is
    // removed on any failure.
    static Outcome write(HNXDocument *document, QSqlDatabase target, bool scratchFile = false);
    // Writes the successor beside targetPath under a private name (connection "EXPORTDOC") and
    // renames it over targetPath when complete: targetPath is then the old file or the whole
    // successor, never part of one, and a failure leaves nothing behind. What lay beside the old
    // file is kept aside first (kept says where); when that cannot be done nothing changes.
    static Outcome writeFile(HNXDocument *document, const QString &targetPath);
};
