#pragma once

#include <QCoreApplication>
#include <QString>

// The system's error numbers in the user's language. The system's own words (strerror, and the
// errorString() of Qt's file classes, which repeats them) are English whatever language the
// user chose; every box that tells why a file could not be read or written takes them from here.
class HNXSystemError
{
    Q_DECLARE_TR_FUNCTIONS(HNXSystemError)

public:
    // The words for an errno value; one the program does not expect keeps the system's words,
    // with its number.
    static QString text(int code);
    // Whether the code says the disk, or the user's share of it, is full.
    static bool noRoom(int code);
    // What a Qt class reports (its errorString()) in the user's language where it is the
    // system's words for one of the codes the program expects; anything else as it is.
    static QString fromQt(const QString &qtText);
};
