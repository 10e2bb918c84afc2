/*
 * Turns errno values into sentences for the user through one switch, with the number and the
 * system's own words for a code it has no sentence for. Text that arrives without its number is
 * traced back by comparing it with the system's words for a fixed list of codes, then sent through
 * the same switch. Nothing is stored between calls, so they need no order.
 */
#include "hnxsystemerror.h"

#include <cerrno>
#include <cstring>

namespace
{
// The codes the program meets when it reads, writes, renames and removes files.
constexpr int Known[] = {ENOSPC, EDQUOT,  EACCES, EPERM,  EROFS,  EIO,       ENAMETOOLONG, ENOENT,
                         EEXIST, ENOTDIR, EISDIR, ELOOP,  EMLINK, ENXIO,     EBUSY,        ETXTBSY,
                         EFBIG,  EMFILE,  ENFILE, ENOMEM, EXDEV,  ENOTEMPTY, ESTALE,       EMEDIUMTYPE};
} // namespace

QString HNXSystemError::text(int code)
{
    switch (code) {
    // HNXTempFolder::whyUnfit also passes ENOSPC when no call failed, for a folder with too little
    // room or no free inodes.
    case ENOSPC:
    case EDQUOT:
        return tr("Auf dem Datenträger ist nicht genug Platz frei.");
    case EACCES:
    case EPERM:
        return tr("Ihre Zugriffsrechte erlauben das nicht.");
    case EROFS:
        return tr("Der Datenträger ist schreibgeschützt.");
    case EIO:
        return tr("Der Datenträger meldet einen Fehler beim Lesen oder Schreiben.");
    case ENAMETOOLONG:
        return tr("Der Name ist zu lang.");
    case ENOENT:
        return tr("Die Datei oder der Ordner existiert nicht.");
    case EEXIST:
        return tr("Unter dem Namen liegt bereits eine Datei.");
    case ENOTDIR:
        return tr("Ein Teil des Pfads ist kein Ordner.");
    case EISDIR:
        return tr("Unter dem Namen liegt ein Ordner.");
    case ELOOP:
        return tr("Unter dem Namen oder auf dem Weg dorthin liegt eine Verknüpfung, der Merkfolio nicht folgt.");
    case EMLINK:
        return tr("Die Datei hat weitere Namen.");
    case ENXIO:
        return tr("Unter dem Namen liegt eine Pipe oder ein Gerät ohne Gegenstelle.");
    case EBUSY:
    case ETXTBSY:
        return tr("Die Datei ist in Gebrauch.");
    case EFBIG:
        return tr("Die Datei ist zu groß.");
    case EMFILE:
    case ENFILE:
        return tr("Es sind zu viele Dateien zugleich geöffnet.");
    case ENOMEM:
        return tr("Der Arbeitsspeicher reicht nicht aus.");
    case EXDEV:
        return tr("Quelle und Ziel liegen auf verschiedenen Datenträgern.");
    case ENOTEMPTY:
        return tr("Der Ordner ist nicht leer.");
    case ESTALE:
        return tr("Die Datei auf dem Netzlaufwerk ist nicht mehr erreichbar.");
    case EMEDIUMTYPE:
        // What the door says where the file system refuses the mode of its private folder.
        return tr("Der Datenträger lässt nicht zu, die Zugriffsrechte eines Ordners festzulegen (so etwa ein "
                  "Datenträger mit FAT-Dateisystem). Merkfolio kann dort keinen Ordner anlegen, in dem nur Sie "
                  "Dateien anlegen dürfen, und schreibt deshalb keine Datei dorthin.");
    // EINVAL, for instance, gives "Nr. 22: Invalid argument" on Linux. The system's words go in
    // last, so a percent sign in them is not taken for a placeholder.
    default:
        return tr("Fehler des Betriebssystems Nr. %1: %2").arg(code).arg(QString::fromLocal8Bit(std::strerror(code)));
    }
}

// The same two codes share the first sentence in text(); keep both places in step.
bool HNXSystemError::noRoom(int code)
{
    return code == ENOSPC || code == EDQUOT;
}

QString HNXSystemError::fromQt(const QString &qtText)
{
    if (qtText.isEmpty())
        return qtText;
    // The whole string must match, so a message with a file name around it passes unchanged. A
    // code added to the switch but not to Known stays untranslated here.
    for (const int code : Known)
        if (qtText == qt_error_string(code))
            return text(code);
    return qtText;
}
