/*
 * Lets the user pick diary reports and then either writes their dictations to mp3 files or deletes
 * them from the database. Both actions start from collectSelectedEntries, which turns the checked
 * radio button into pairs of number text and report id, and stop at warnIfEmpty when there are
 * none. The audio id is looked up per report in the document's entry model, while bytes and status
 * come from HNXDictationStore. Deletion changes the database first, then brings the model in line
 * and submits it. The loops restore the cursor before each prompt and set the wait cursor again if
 * they go on.
 */
#include "hnxentryselectorwidget4audio.h"

#include "hnxallentrytablemodel.h"
#include "hnxdatabaseerror.h"
#include "hnxdiaryfolder.h"
#include "hnxdictationstore.h"
#include "hnxdocument.h"
#include "hnxentrynumber.h"
#include "hnxfiledialogs.h"
#include "hnxfileexistsdialog.h"
#include "hnxhelpers.h"
#include "hnxoutputfile.h"
#include "hnxprompt.h"
#include "hnxrecordingstatus.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

#include <unistd.h>

#include <algorithm>

namespace
{
// Characters that cannot stand in a file name, or would lead out of the export folder.
QString plainFileName(QString name)
{
    // Each unwanted character becomes one underscore, so "12/3" turns into "12_3" and the length
    // stays the same. The ending ".mp3" contains none of them and survives, which the export
    // relies on when it inserts an id before the last four characters.
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    return name;
}

QString withoutLeadingZeros(QString number)
{
    // Stops at one character, so "00042" gives "42" and "00000" gives "0" rather than an empty
    // text.
    while (number.length() >= 2 && number.startsWith(QLatin1Char('0')))
        number.remove(0, 1);
    return number;
}

QString padded(const QString &bound, int digits)
{
    // Zeros on the left make a typed bound comparable as text: with 5 digits wanted and 2 counted
    // in "42" the result is "00042". Unpadded, "42" would sort after "00100". A bound that has
    // enough digits comes back unchanged.
    const int d = HNXDocument::digitCount(bound);
    return d < digits ? QString(digits - d, QLatin1Char('0')) + bound : bound;
}

// Creating a file is the only sure test (permissions, read-only mounts, and root may write anywhere
// by the permission bits).
bool canWriteInto(const HNXDiaryFolder &door)
{
    QString probe;
    // A negative descriptor means no probe was made, so that path has nothing to close or remove.
    // The answer holds for this moment only; each later write still reports its own failure.
    const int fd = door.createFresh(QStringLiteral(".diktate-"), &probe);
    if (fd < 0)
        return false;
    ::close(fd);
    door.remove(probe);
    return true;
}

} // namespace

HNXEntrySelectorWidget4Audio::HNXEntrySelectorWidget4Audio(HNXDocument *document, int currentRow, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document),
      currentRow(currentRow)
{
    // Must come first: the connects and fillNumberFields use the widgets created here.
    buildForm();
    // textEdited fires when the user types, not on setText. So fillNumberFields can preset the
    // fields without switching the choice to the range, as textChanged would.
    connect(lineEditEntry5From, &QLineEdit::textEdited, this, &HNXEntrySelectorWidget4Audio::slot_entryNumberEdited);
    connect(lineEditEntry5To, &QLineEdit::textEdited, this, &HNXEntrySelectorWidget4Audio::slot_entryNumberEdited);
    fillNumberFields();
    // With this preset a click on export or delete concerns one report at most until the user
    // chooses otherwise.
    radioButtonEntry4->setChecked(true);
}

HNXEntrySelectorWidget4Audio::~HNXEntrySelectorWidget4Audio() = default;

void HNXEntrySelectorWidget4Audio::buildForm()
{
    setObjectName(QStringLiteral("HNXEntrySelectorWidget4AudioClass"));
    setWindowTitle(tr("Diktate verwalten"));
    setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-dictation-none.png")));
    resize(462, 180);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    auto *label = new QLabel(
        tr("Bitte wählen Sie hier die Bauberichte aus, deren Diktate exportiert / gelöscht werden sollen."), this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    layout->addWidget(label);

    auto *groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *groupLayout = new QVBoxLayout(groupBox);
    // The common parent groupBox makes Qt treat the radio buttons as mutually exclusive, so
    // collectSelectedEntries can test them one after the other.
    auto radio = [groupBox](const char *name, const QString &text) {
        auto *r = new QRadioButton(text, groupBox);
        r->setObjectName(QLatin1String(name));
        return r;
    };
    radioButtonEntry4 = radio("radioButtonEntry4", tr("Aktueller Bautagesbericht"));
    radioButtonEntry1 = radio("radioButtonEntry1", tr("Alle Bautagesberichte"));
    radioButtonEntry5 = radio("radioButtonEntry5", tr("Bestimmte Bautagesberichte (Bautagesbericht-Nr.):"));
    groupLayout->addWidget(radioButtonEntry4);
    groupLayout->addWidget(radioButtonEntry1);
    groupLayout->addWidget(radioButtonEntry5);
    auto *range = new QHBoxLayout;
    auto *label_2 = new QLabel(tr("Von:"), groupBox);
    label_2->setObjectName(QStringLiteral("label_2"));
    lineEditEntry5From = new QLineEdit(groupBox);
    lineEditEntry5From->setObjectName(QStringLiteral("lineEditEntry5From"));
    auto *label_3 = new QLabel(tr("Bis:"), groupBox);
    label_3->setObjectName(QStringLiteral("label_3"));
    lineEditEntry5To = new QLineEdit(groupBox);
    lineEditEntry5To->setObjectName(QStringLiteral("lineEditEntry5To"));
    range->addWidget(label_2);
    range->addWidget(lineEditEntry5From);
    range->addWidget(label_3);
    range->addWidget(lineEditEntry5To);
    groupLayout->addLayout(range);
    layout->addWidget(groupBox);

    auto *buttons = new QHBoxLayout;
    cbCompletedDictationsOnly = new QCheckBox(tr("nur erledigte Diktate"), this);
    cbCompletedDictationsOnly->setObjectName(QStringLiteral("cbCompletedDictationsOnly"));
    // Ticked from the start, so dictations with a status other than Completed are left out of
    // export and deletion until the user unticks it.
    cbCompletedDictationsOnly->setChecked(true);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a number
    // field could then press one. Both flags are cleared so that Enter starts neither an export
    // nor a deletion.
    auto button = [this](const char *name, const QString &text, const QString &tip) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    pbExportDictations =
        button("pbExportDictations", tr("Diktate exportieren"), tr("ausgewählte Diktate im mp3-Format exportieren"));
    pbDeleteDictations = button("pbDeleteDictations", tr("Diktate löschen"), tr("ausgewählte Diktate löschen"));
    pbCancel = button("pbCancel", tr("Schließen"), QString());
    pbCancel->setIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")));
    buttons->addWidget(cbCompletedDictationsOnly);
    buttons->addStretch();
    buttons->addWidget(pbExportDictations);
    buttons->addWidget(pbDeleteDictations);
    buttons->addWidget(pbCancel);
    layout->addLayout(buttons);

    // Links signals to slots by name: the clicked signal of pbExportDictations goes to
    // on_pbExportDictations_clicked. It searches the dialog's children, so it has to run after
    // they exist and carry their object names. Renaming only the object or only the slot breaks
    // the link without a compile error.
    QMetaObject::connectSlotsByName(this);
}

void HNXEntrySelectorWidget4Audio::fillNumberFields()
{
    // The start values are the wrong way round so that real numbers replace them: 00003, 00017 and
    // 00120 end as "00003" and "00120", shown as 3 and 120. The comparison is by text, which
    // matches numeric order only for texts of equal length. Without reports the fields read 99999
    // and 0.
    QString highest = QStringLiteral("00000");
    QString lowest = QStringLiteral("99999");
    if (document && document->modelEntryAll()) {
        HNXAllEntryTableModel *model = document->modelEntryAll();
        // Runs before rowCount is asked, so that the loop is not limited to the rows loaded so
        // far.
        model->fetchAll();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString t = document->entryNumberText(row);
            if (highest < t)
                highest = t;
            if (t < lowest)
                lowest = t;
        }
    }
    lineEditEntry5From->setText(withoutLeadingZeros(lowest));
    lineEditEntry5To->setText(withoutLeadingZeros(highest));
}

HNXEntrySelectorWidget4Audio::Selection HNXEntrySelectorWidget4Audio::collectSelectedEntries() const
{
    Selection selection;
    // Without a document or model the list stays empty and warnIfEmpty ends the caller. That is
    // why both slots use document afterwards without a null test.
    if (!document || !document->modelEntryAll())
        return selection;
    HNXAllEntryTableModel *model = document->modelEntryAll();
    auto take = [&](int row) {
        selection << qMakePair(model->value(row, QStringLiteral("number"), Qt::EditRole).toString(),
                               model->value(row, QStringLiteral("id"), Qt::EditRole).toInt());
    };
    if (radioButtonEntry1->isChecked()) {
        model->fetchAll();
        for (int row = 0; row < model->rowCount(); ++row)
            take(row);
    } else if (radioButtonEntry4->isChecked()) {
        // A row of -1, or one past the end of the model, selects nothing and so leads to the
        // warning.
        if (currentRow != -1 && currentRow < model->rowCount())
            take(currentRow);
    } else if (radioButtonEntry5->isChecked()) {
        model->fetchAll();
        // Both bounds are brought to the same width as text: with five digits, 12 and 15 become
        // "00012" and "00015".
        const int digits = document->entryNumberDigitCount(0);
        const QString from = padded(lineEditEntry5From->text(), digits);
        const QString to = padded(lineEditEntry5To->text(), digits);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString t = document->entryNumberText(row);
            // Both ends belong to the range: from 00012 to 00015 takes 00012 and 00015 but not
            // 00011 or 00016. If the lower bound is above the upper one, no text passes both tests
            // and nothing is selected.
            if (!(t < from) && !(to < t))
                take(row);
        }
    }
    // Ordered by number text as stored; equal texts keep the order of their rows.
    std::stable_sort(selection.begin(), selection.end(),
                     [](const QPair<QString, int> &a, const QPair<QString, int> &b) { return a.first < b.first; });
    return selection;
}

// True tells the caller to stop; the user has already been warned by then.
bool HNXEntrySelectorWidget4Audio::warnIfEmpty(const Selection &selection)
{
    if (!selection.isEmpty())
        return false;
    HNXPrompt::warning(this, tr("Diktate verwalten"), tr("Sie haben keinen Bautagesbericht ausgewählt!"));
    return true;
}

QString HNXEntrySelectorWidget4Audio::exportFileName(int entryId, const QString &number) const
{
    QString name;
    // completeBaseName drops only the last suffix, so "Halle.alt.db" gives "Halle.alt". For a
    // diary without a file path this part is left out and the name starts with the report part.
    const QString base = QFileInfo(document->filepath()).completeBaseName();
    if (!document->filepath().isEmpty() && !base.isEmpty())
        name = base + QLatin1Char('_');
    name += tr("Bericht") + QLatin1Char('_') + HNXEntryNumber::numberText(number);
    const QString userId =
        document->modelEntryAll()->valueById(entryId, QStringLiteral("user_id"), Qt::EditRole).toString();
    if (!userId.isEmpty())
        name += QLatin1Char('-') + userId.trimmed();
    name += QLatin1Char('_') + tr("Leistungsstand_Diktat") + QStringLiteral(".mp3");
    // Cleaning comes last, over the joined name, so that characters from the diary name, number
    // and user id are all covered. With base Halle, number text 12, user id ab and untranslated
    // words the result is Halle_Bericht_12-ab_Leistungsstand_Diktat.mp3.
    return plainFileName(name);
}

void HNXEntrySelectorWidget4Audio::on_pbExportDictations_clicked()
{
    const Selection selection = collectSelectedEntries();
    if (warnIfEmpty(selection))
        return;

    // The fallbacks run from the diary's own folder over the stored current directory to the home
    // directory.
    QString start;
    if (!document->filepath().isEmpty())
        start = QFileInfo(document->filepath()).absolutePath();
    else if (HNXSettingKeys::currentDirectory.exists())
        start = HNXSettingKeys::currentDirectory.toString();
    else
        start = QDir::homePath();
    // An export folder remembered from an earlier run wins over all of the fallbacks above.
    if (HNXSettingKeys::audioExportPath.exists())
        start = HNXSettingKeys::audioExportPath.toString();
    QString folder =
        getExistingDirectoryRememberedNamed(this, tr("Export-Ordner wählen"), QDir::toNativeSeparators(start),
                                            QFileDialog::ShowDirsOnly, FileDialogPurpose::None);
    if (folder.isEmpty())
        return;
    folder = QDir::fromNativeSeparators(folder);
    HNXSettingKeys::audioExportPath.setValue(folder);
    // Tested once before the loop, so that an unusable folder gives one message instead of one for
    // each dictation.
    const HNXDiaryFolder door(folder);
    if (!canWriteInto(door)) {
        // A link on the way that is not followed is named as what stands in the way.
        const QString refused = door.linkRefusal();
        HNXPrompt::critical(this, tr("Diktate exportieren"),
                            !refused.isEmpty() ? refused
                                               : tr("In den Ordner\n%1\nkann nicht geschrieben werden. Bitte wählen "
                                                    "Sie einen anderen Export-Ordner.")
                                                     .arg(QDir::toNativeSeparators(folder)));
        return;
    }

    HNXAllEntryTableModel *model = document->modelEntryAll();
    setWaitCursor();
    // These hold for one run. At most one becomes true, since either of them ends the questions
    // that could set the other.
    bool replaceAll = false;
    bool keepAll = false;
    int count = 0;
    QSet<QString> written;
    for (const auto &entry : selection) {
        const int entryId = entry.second;
        const int audioId = model->valueById(entryId, QStringLiteral("progress_audio_id"), Qt::EditRole).toInt();
        // A missing value converts to 0, so reports without a dictation drop out here.
        if (audioId <= 0)
            continue;
        const HNXDictationStore::Recording recording = HNXDictationStore::read(audioId);
        // A failed read ends the whole run: files written so far stay, and the closing count is
        // not shown. A failed write further down only loses its own file.
        if (!recording.error.isEmpty()) {
            restoreCursor();
            HNXPrompt::warning(nullptr, QStringLiteral("SQL Error"), recording.error);
            return;
        }
        // Skipped dictations give no message and are not counted.
        if (recording.bytes.isEmpty() ||
            (cbCompletedDictationsOnly->isChecked() && recording.status != int(RecordingStatus::Completed)))
            continue;
        // When the name was already written in this run, report id 57 turns "..._Diktat.mp3" into
        // "..._Diktat_57.mp3"; the 4 is the length of ".mp3". Files left by earlier runs are not
        // in the set and go through the question below instead.
        QString name = exportFileName(entryId, entry.first);
        // Reports that share a number would overwrite each other's file.
        if (written.contains(name))
            name.insert(name.length() - 4, QLatin1Char('_') + QString::number(entryId));
        const QString path = folder + QLatin1Char('/') + name;
        const HNXOutputFile target(path);
        // Only a file of the user's own is offered for replacing; anything else under the name is
        // refused by the write below with words of its own.
        if (!replaceAll && target.holdsOwnFile()) {
            // Tested only once a file is known to exist, so "keep all" still lets dictations with
            // new names be written.
            if (keepAll)
                continue;
            restoreCursor();
            HNXFileExistsDialog question(
                this, tr("Diktate exportieren"),
                tr("Es existiert bereits eine Datei\n%1\nim Zielordner.\nSoll die Datei ersetzt werden?").arg(name));
            const bool replace = question.exec() == QDialog::Accepted;
            const bool applyToAll = question.applyToAll();
            setWaitCursor();
            // The tick for all files applies to whichever answer was given: with a refusal it sets
            // keepAll, with consent replaceAll. Without it both stay false and the next existing
            // file is asked about again.
            if (!replace) {
                keepAll = applyToAll;
                continue;
            }
            replaceAll = applyToAll;
        }
        QString why;
        if (target.write(recording.bytes, true, &why)) {
            ++count;
            // Recorded only after a successful write, so a name whose write failed stays free for
            // a later report with the same number.
            written.insert(name);
        } else {
            restoreCursor();
            HNXPrompt::critical(this, tr("Diktate exportieren"),
                                tr("Fehler beim Export der Datei\n%1").arg(QDir::toNativeSeparators(path)) +
                                    QStringLiteral("\n\n") + why);
            setWaitCursor();
        }
    }
    restoreCursor();
    HNXPrompt::information(this, tr("Diktate exportieren"), tr("Es wurden %1 Diktate exportiert.").arg(count));
}

void HNXEntrySelectorWidget4Audio::on_pbDeleteDictations_clicked()
{
    const Selection selection = collectSelectedEntries();
    if (warnIfEmpty(selection))
        return;

    HNXAllEntryTableModel *model = document->modelEntryAll();
    setWaitCursor();
    int count = 0;
    for (const auto &entry : selection) {
        const int entryId = entry.second;
        const int audioId = model->valueById(entryId, QStringLiteral("progress_audio_id"), Qt::EditRole).toInt();
        if (audioId <= 0)
            continue;
        bool found = false;
        QString error;
        // Asks for the status alone, so no recording has to be loaded to decide about its
        // deletion.
        const int status = HNXDictationStore::status(audioId, &found, &error);
        // A reference to a dictation that is gone is skipped, as is an open one with "nur erledigte Diktate".
        const bool take = error.isEmpty() && found &&
                          (!cbCompletedDictationsOnly->isChecked() || status == int(RecordingStatus::Completed));
        // remove runs inside the condition, and only when the status query succeeded and take is
        // true. Its failure and a failed query therefore share the branch below, which ends the
        // run.
        if (!error.isEmpty() || (take && !HNXDictationStore::remove(document, entryId, audioId, &error))) {
            // What was deleted so far stays deleted, together with the reports' references.
            restoreCursor();
            // remove is reached only with found true, so a failed deletion is always reported
            // under the dialog's own title.
            if (found)
                HNXPrompt::warning(this, tr("Diktate löschen"), error);
            else
                HNXPrompt::warning(nullptr, QStringLiteral("SQL Error"), error);
            return;
        }
        if (!take)
            continue;
        // The store has already cleared the reference in the database; this repeats it in the
        // model. Otherwise the model would keep the old id, and a further export or deletion in
        // this dialog would look up a dictation that is gone.
        model->setValueById(entryId, QStringLiteral("progress_audio_id"), 0, Qt::EditRole);
        g_documentModified = true;
        ++count;
    }
    restoreCursor();
    // With nothing deleted there is nothing to submit. If the submit fails, the dialog stays open
    // and the summary is not shown.
    if (count > 0) {
        // The dictations are gone; the reports' cleared references stay pending and are told.
        if (!model->submitAllLogged()) {
            HNXDatabaseError::reportSubmitFailure(model);
            return;
        }
        document->resetDeletedAudioCount();
    }
    const QString summary = tr("Es wurden %1 Diktate gelöscht.").arg(count);
    // Compacting is offered only after a real deletion and not for the sample project; otherwise a
    // plain summary closes the dialog.
    if (count == 0 || document->isSampleProject()) {
        HNXPrompt::information(this, tr("Diktate löschen"), summary);
        accept();
        return;
    }
    const int answer = HNXPrompt::custom(
        this, QMessageBox::Information, tr("Diktate löschen"),
        tr("Es wurden %1 Diktate gelöscht.\n\nDas Löschen von Daten führt zur Fragmentierung der "
           "Datenbank-Datei.\nDurch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet "
           "und die Datenbankdatei-Struktur wird neu organisiert.\nDieser Vorgang kann zu einer z.T. erheblichen "
           "Reduzierung der Dateigröße führen.\nIm Zuge der Datenbank-Bereinigung werden Ihre Änderungen "
           "gespeichert.\n")
            .arg(count),
        {tr("Datenbank bereinigen"), tr("Abbrechen")}, 0, 1);
    // Index 1 is the second button, and a negative answer is treated like it. The dialog then
    // stays open, and the deletions remain in effect.
    if (answer == 1 || answer < 0)
        return;
    if (g_mainWindow)
        g_mainWindow->compactDatabase(true);
    accept();
}

void HNXEntrySelectorWidget4Audio::on_pbCancel_clicked()
{
    // Rejecting undoes nothing: files already exported and dictations already deleted stay that
    // way.
    reject();
}

void HNXEntrySelectorWidget4Audio::slot_entryNumberEdited()
{
    radioButtonEntry1->setChecked(false);
    radioButtonEntry4->setChecked(false);
    // Checking this button is what moves the choice, as buttons in an exclusive group give way to
    // the newly checked one. Typing in either number field is therefore enough to select the
    // range.
    radioButtonEntry5->setChecked(true);
}
