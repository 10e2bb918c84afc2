#pragma once

#include <QLoggingCategory>

// Diagnostic traces of the program, one category per area. Debug lines are off by default; a
// developer switches them on with QT_LOGGING_RULES="merkfolio.*.debug=true" (or one area).
Q_DECLARE_LOGGING_CATEGORY(lcDocument) // "merkfolio.document": opening, saving, the table models
Q_DECLARE_LOGGING_CATEGORY(lcEditing)  // "merkfolio.editing": views and editors
Q_DECLARE_LOGGING_CATEGORY(lcSpelling) // "merkfolio.spelling": dictionaries and the spell checker
Q_DECLARE_LOGGING_CATEGORY(lcEntry)    // "merkfolio.entry": report editor, list and search
Q_DECLARE_LOGGING_CATEGORY(lcShell)    // "merkfolio.shell": main window and start-up
Q_DECLARE_LOGGING_CATEGORY(lcMedia)    // "merkfolio.media": photos, sketches and dictations
