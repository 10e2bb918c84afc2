/*
 * Runs the update check as a program of its own; what run() returns becomes the process's exit
 * code.
 */
#include "freshcheck.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString programFolder = QCoreApplication::applicationDirPath();
    FreshCheck check(programFolder, FreshCheck::dataFolder(programFolder), FreshCheck::detectLanguage());
    return check.run(FreshCheck::isAutomatic(QCoreApplication::arguments().mid(1)));
}
