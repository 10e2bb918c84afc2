#pragma once

#include <QString>

class HNXDocument;
class QWidget;

// The report editor's dictation button: a report without dictation first gets the recording
// dialog; once it has one (also right after adding it) the player opens on it.
class HNXDictationCommand
{
public:
    // row: the report's row of the document's report model; title: the player's heading.
    static void run(HNXDocument *document, int row, const QString &title, QWidget *parent);
};
