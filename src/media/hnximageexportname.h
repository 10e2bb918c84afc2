#pragma once

#include <QCoreApplication>
#include <QString>

// The file names under which photos are exported, shared by the photo manager and the main
// window's export over many reports, and the check that keeps every written file in its folder.
class HNXImageExportName
{
    Q_DECLARE_TR_FUNCTIONS(HNXImageExportName)

public:
    // ImageFileFormat: 1 PNG, 2 JPG, 3 TIF, 4 BMP; anything else is written as PNG.
    static QString extension(int fileFormat);
    // The report number cut to its leading digits and at most one mark after them.
    static QString cutNumber(const QString &number);
    static QString categoryWord(int category);
    // Diary name, report word, number (and user id), category word and the padded photo id,
    // joined by "_"; no extension.
    static QString fileName(const QString &diaryPath, const QString &number, const QString &userId, int photoId,
                            int category);
    // A text from a diary turned into a part of a file name: separators and control characters
    // become "_", so that it can neither leave the folder nor name a device.
    static QString plainPart(const QString &text);
    // The target path for a name inside folder; empty when it would not lie directly in it.
    static QString targetInside(const QString &folder, const QString &fileName);
};
