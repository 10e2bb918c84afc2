#pragma once

#include "hnxdiaryfolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>

// A file the program writes whole for the user, into a folder that another user may write as
// well or into its own: a PDF printout, an exported picture or dictation, an attachment copied
// beside the diary and its counter, a settings file, a company list, the word lists. The name
// is judged once through its folder's door (HNXDiaryFolder); the content goes into a fresh file
// in a folder of the program's own beside it, where no other user can reach it (HNXStagedFile),
// is flushed and put in place:
// - nothing under the name: the file is made there by a rename that never overwrites;
// - a plain file of this user: replaced only when the caller allows it (after asking as its
//   command does), and only while it is still the file judged (what another user put there
//   meanwhile stays, and the refusal names him);
// - a plain file of this user that some program holds locked (as the program holds an open
//   diary and its lock file) is in use and stays as it is;
// - anything else (a link, even one to nothing, a pipe, a folder, a second name of another file,
//   another user's file) is neither opened, written through nor replaced.
// This is the one way for such writes, with every check; a route that writes a diary's own files
// uses the diary classes instead.
class HNXOutputFile
{
    Q_DECLARE_TR_FUNCTIONS(HNXOutputFile)

public:
    // Writes the content into the open staging file; false with the system's words in error.
    using Fill = std::function<bool(int fd, QString *error)>;

    // Judges the name at path (the folder is resolved once, the name not followed).
    explicit HNXOutputFile(const QString &path);
    HNXOutputFile(const HNXDiaryFolder &folder, const QString &name);

    QString path() const { return m_place.path(); }
    // What lay under the name when it was judged.
    const HNXDiaryFolder::Look &found() const { return m_place.seen; }
    // Something lies under the name (a link to nothing too), or the look failed.
    bool taken() const { return m_place.seen.exists || m_place.seen.error; }
    // A plain file of this user lies under the name: the one thing a command asks to replace.
    // A file some program holds locked (an open diary, its lock file) is not one of them.
    bool holdsOwnFile() const { return m_place.isValid() && m_place.seen.own() && !m_held; }
    // The words for the user why nothing may be written under the name (the folder cannot be
    // opened, or what lies there is no plain file of this user); empty when it may be.
    QString refusal() const;

    // Writes through fill; replace: a plain file of this user under the name may be replaced.
    // False with the words for the user in why (what lay in the way, or the system's error).
    bool write(const Fill &fill, bool replace, QString *why) const;
    bool write(const QByteArray &content, bool replace, QString *why) const;
    // Copies what fd holds from its start.
    bool copyFrom(int fd, bool replace, QString *why) const;

    // The words for a file some program holds locked (or whose locks cannot be looked at).
    static QString heldText(const QString &path);
    // That the file was not written (after what was in the way).
    static QString notWrittenText();

private:
    void judgeHeld();

    HNXDiaryFolder::Place m_place;
    bool m_held = false;
    // The user's own file that their rights do not let them open at all.
    bool m_inaccessible = false;
};
