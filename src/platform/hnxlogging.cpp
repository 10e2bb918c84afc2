#include "hnxlogging.h"

// Warnings stay on; debug and info lines only when asked for.
Q_LOGGING_CATEGORY(lcDocument, "merkfolio.document", QtWarningMsg)
Q_LOGGING_CATEGORY(lcEditing, "merkfolio.editing", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSpelling, "merkfolio.spelling", QtWarningMsg)
Q_LOGGING_CATEGORY(lcEntry, "merkfolio.entry", QtWarningMsg)
Q_LOGGING_CATEGORY(lcShell, "merkfolio.shell", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMedia, "merkfolio.media", QtWarningMsg)
