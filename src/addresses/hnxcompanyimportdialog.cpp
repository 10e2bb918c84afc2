/*
 * Lets the user choose how a delimited address file is read, then hands the split records to
 * HNXCompanyImportSelectDialog. The file is checked and decoded into `text`, split by
 * `m_separator` into `m_layout`, and shown through the preview model. A separator change splits
 * the text already held again, while a change of encoding reads the file anew. Both end in
 * refreshPreview(), which keeps the preview, the column count, the start line's range and the
 * Weiter button in step with `m_layout`. The outcome of the field assignment becomes the outcome
 * of this dialog.
 */
#include "hnxcompanyimportdialog.h"

#include "hnxcompanyimportpreviewmodel.h"
#include "hnxcompanyimportselectdialog.h"
#include "hnxprompt.h"
#include "hnxsizes.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextCodec>
#include <QVBoxLayout>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// "Windows" files are Windows-1252 (a superset of Latin-1 that has the euro sign), "Apple"
// files UTF-8.
QByteArray codecOfOrigin(int index)
{
    // The index is the position in cbxCodec, so this must follow the order in which the
    // constructor adds the entries. An index other than 1, including -1 for no selection, gives
    // windows-1252.
    return index == 1 ? QByteArrayLiteral("UTF-8") : QByteArrayLiteral("windows-1252");
}
} // namespace

// Reads and previews the file before the dialog is first shown. A file that is refused or
// unreadable does not stop the construction: the user is warned and the dialog comes up on an
// empty text.
HNXCompanyImportDialog::HNXCompanyImportDialog(HNXDocument *document, const QString &fileName, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document),
      fileName(fileName)
{
    // Must come first, as it creates the widgets that the lines below use.
    setupUi();
    rbComma->setChecked(true);
    // Filled before the signals are connected: the first entry moves the current index from -1 to
    // 0, which would otherwise set off a reading as windows-1252 at once.
    cbxCodec->addItems({tr("Windows"), tr("Apple")});
    cbxCodec->setEditable(false);
    leSeparator->setEnabled(false);
    connect(rbComma, &QRadioButton::clicked, this, &HNXCompanyImportDialog::slot_rbComma_clicked);
    connect(rbTabStop, &QRadioButton::clicked, this, &HNXCompanyImportDialog::slot_rbTabStop_clicked);
    connect(rbSemicolon, &QRadioButton::clicked, this, &HNXCompanyImportDialog::slot_rbSemicolon_clicked);
    connect(rbOther, &QRadioButton::clicked, this, &HNXCompanyImportDialog::slot_rbOther_clicked);
    // textEdited is sent for the user's typing only, so setting the text from code would not split
    // the file again.
    connect(leSeparator, &QLineEdit::textEdited, this, &HNXCompanyImportDialog::slot_leSeparator_changed);
    connect(cbxCodec, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HNXCompanyImportDialog::slot_cbxCodec_changed);
    // activated also comes when the user picks the entry already shown, which currentIndexChanged
    // does not report.
    connect(cbxCodec, QOverload<int>::of(&QComboBox::activated), this,
            &HNXCompanyImportDialog::slot_cbxCodec_activated);
    connect(pbNext, &QPushButton::clicked, this, &HNXCompanyImportDialog::slot_pbNext_clicked);
    connect(pbCancel, &QPushButton::clicked, this, &HNXCompanyImportDialog::slot_pbCancel_clicked);

    // The first reading uses the system's encoding (UTF-8 on a Linux desktop, where the program's
    // own address export and most other programs write UTF-8); "Windows" or "Apple" read the file
    // again once the user picks one.
    m_codecName = QTextCodec::codecForLocale()->name();
    const QString problem = fileProblem(fileName);
    if (problem.isEmpty())
        text = readFile(fileName, m_codecName);
    // The warnings belong to the parent because this dialog is not visible yet. Only one of them
    // appears: a file with a known problem is not read at all, so its empty text is not reported a
    // second time.
    if (!problem.isEmpty())
        HNXPrompt::warning(parent, tr("Dateifehler"), problem);
    else if (text.isEmpty())
        HNXPrompt::warning(parent, tr("Dateifehler"), tr("Die Datei konnte nicht geöffnet werden."));
    // Runs after a failed reading too, so that the button, the label and the range of the start
    // line match the empty text.
    refreshPreview();
}

// Builds the widgets and their layout only; signals, combo box entries and the checked separator
// are set by the constructor, and the upper limit of the start line by refreshPreview().
void HNXCompanyImportDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HNXCompanyImportDialog"));
    setWindowTitle(tr("Adressdatei zur Firmenliste hinzufügen"));
    setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-programm.png")));
    resize(476, 366);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    lblCaption = new QLabel(tr("Bitte stellen Sie das Trennzeichen und den Ursprung der importierten Datei "
                               "ein.\nWenn die erste Zeile Spaltennamen enthält, können Sie den Import bei zweiten "
                               "Zeile beginnen. "),
                            this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setTextFormat(Qt::PlainText);
    lblCaption->setWordWrap(true);
    lblCaption->setMinimumHeight(40);
    lblCaption->setMaximumWidth(1000);
    grid->addWidget(lblCaption, 0, 0, 1, 5);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0, 1, 5);

    auto *firstRow = new QHBoxLayout;
    auto *lblFirstRow = new QLabel(tr("Import beginnen in Zeile"), this);
    lblFirstRow->setObjectName(QStringLiteral("lblFirstRow"));
    lblFirstRow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    spinBoxFirstRow = new QSpinBox(this);
    spinBoxFirstRow->setObjectName(QStringLiteral("spinBoxFirstRow"));
    spinBoxFirstRow->setMaximumWidth(60);
    spinBoxFirstRow->setMinimum(1);
    firstRow->addWidget(lblFirstRow);
    firstRow->addWidget(spinBoxFirstRow);
    grid->addLayout(firstRow, 2, 0);
    grid->addItem(new QSpacerItem(20, 10), 3, 2);

    auto *gbxSeparartor = new QGroupBox(tr("Trennzeichen"), this);
    gbxSeparartor->setObjectName(QStringLiteral("gbxSeparartor"));
    gbxSeparartor->setMaximumSize(1000, 100);
    gbxSeparartor->setToolTip(
        tr("Wählen Sie hier das Trennzeichen, das in der Adressdatei zum Trennen der Felder verwendet wird"));
    auto *sepGrid = new QGridLayout(gbxSeparartor);
    // All four buttons get the group box as their parent, which is what makes them exclude one
    // another.
    const auto radio = [gbxSeparartor](const char *name, const QString &text, const QString &tip) {
        auto *r = new QRadioButton(text, gbxSeparartor);
        r->setObjectName(QLatin1String(name));
        r->setToolTip(tip);
        return r;
    };
    rbComma = radio("rbComma", tr("Komma"),
                    tr("Klicken Sie hier, wenn die Felder der Adressdaten durch Kommas getrennt sind"));
    rbTabStop = radio("rbTabStop", tr("Tabstopp"),
                      tr("Klicken Sie hier, wenn die Felder der Adressdaten durch Tabstopps getrennt sind"));
    rbSemicolon = radio("rbSemicolon", tr("Semikolon"),
                        tr("Klicken Sie hier, wenn die Felder der Adressdaten durch Semikolons getrennt sind"));
    rbOther = radio("rbOther", tr("Andere:"), tr("Klicken Sie hier, um ein anderes Trennzeichen auszuwählen"));
    leSeparator = new QLineEdit(gbxSeparartor);
    leSeparator->setObjectName(QStringLiteral("leSeparator"));
    leSeparator->setMaximumWidth(40);
    // A separator is a single character; the slots take only the first one of this field.
    leSeparator->setMaxLength(1);
    leSeparator->setToolTip(tr("Geben Sie hier das Trennzeichen ein"));
    sepGrid->addWidget(rbComma, 0, 0);
    sepGrid->addWidget(rbTabStop, 0, 1);
    sepGrid->addWidget(rbSemicolon, 1, 0);
    sepGrid->addWidget(rbOther, 1, 1);
    sepGrid->addWidget(leSeparator, 1, 2);
    grid->addWidget(gbxSeparartor, 4, 0);

    auto *groupBox = new QGroupBox(tr("Dateiursprung"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setMinimumWidth(200);
    auto *codecLayout = new QVBoxLayout(groupBox);
    cbxCodec = new QComboBox(groupBox);
    cbxCodec->setObjectName(QStringLiteral("cbxCodec"));
    cbxCodec->setMaximumWidth(200);
    cbxCodec->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbxCodec->setToolTip(tr("Wählen Sie hier die Kodierung der Adressdatei"));
    codecLayout->addWidget(cbxCodec);
    grid->addWidget(groupBox, 4, 1, 1, 3);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 4);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 6, 0, 1, 4);

    lblDataPreview = new QLabel(tr("Datenvorschau"), this);
    lblDataPreview->setObjectName(QStringLiteral("lblDataPreview"));
    grid->addWidget(lblDataPreview, 7, 0, 1, 5);
    tableWidgetPreview = new QTableView(this);
    previewModel = new HNXCompanyImportPreviewModel(this);
    tableWidgetPreview->setModel(previewModel);
    tableWidgetPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidgetPreview->setObjectName(QStringLiteral("tableWidgetPreview"));
    tableWidgetPreview->setToolTip(tr("Vorschau der Adressdaten bei gewähltem Trennzeichen"));
    // Column widths from the first records: measuring every text of a large file costs seconds.
    tableWidgetPreview->horizontalHeader()->setResizeContentsPrecision(100);
    grid->addWidget(tableWidgetPreview, 8, 0, 1, 5);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttons->addStretch();
    pbNext =
        new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")), tr("&Weiter"), this);
    pbNext->setObjectName(QStringLiteral("pbNext"));
    pbNext->setToolTip(tr("Felder der Adressdatei der Firmenliste zuordnen"));
    pbCancel = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")),
                               tr("&Abbrechen"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    pbCancel->setToolTip(tr("Abbrechen des Imports"));
    buttons->addWidget(pbNext);
    buttons->addWidget(pbCancel);
    grid->addLayout(buttons, 9, 0, 1, 5);

    // The order is a chain of pairs, each starting with the widget the pair before ended with. A
    // widget put in between needs both neighbouring pairs changed.
    setTabOrder(spinBoxFirstRow, rbComma);
    setTabOrder(rbComma, rbTabStop);
    setTabOrder(rbTabStop, rbSemicolon);
    setTabOrder(rbSemicolon, rbOther);
    setTabOrder(rbOther, leSeparator);
    setTabOrder(leSeparator, cbxCodec);
    setTabOrder(cbxCodec, tableWidgetPreview);
    setTabOrder(tableWidgetPreview, pbNext);
    setTabOrder(pbNext, pbCancel);
    grid->setRowStretch(8, 1);
    tableWidgetPreview->setMinimumHeight(120);
    // Grows the starting size of 476 x 366 where the finished layout asks for more, and never
    // shrinks it.
    resize(size().expandedTo(sizeHint()));
}

namespace
{
// Opens a file for reading only when it is a regular file of at most maxBytes; what it is comes
// from the opened descriptor, so a name swapped for a pipe or a device after a look is not read
// either. Opening does not wait for a pipe's writer.
bool openRegular(QFile &file, qint64 maxBytes, bool *regular = nullptr, qint64 *size = nullptr)
{
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    // Asks the descriptor and not the name, so the answer holds for the very file that is read
    // afterwards.
    const bool isRegular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (regular)
        *regular = isRegular;
    if (size)
        *size = isRegular ? qint64(info.st_size) : 0;
    // Opening the QFile is tested last because success passes the descriptor to it, to be closed
    // with the file. In each case that enters this branch the QFile has not taken it over, so it
    // is closed here. A file of exactly maxBytes is still accepted.
    if (!isRegular || info.st_size > maxBytes || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}
} // namespace

QString HNXCompanyImportDialog::fileProblem(const QString &fileName)
{
    QFile file(fileName);
    bool regular = false;
    qint64 size = 0;
    if (openRegular(file, MaxFileBytes, &regular, &size) || !QFileInfo::exists(fileName))
        return QString(); // a file that cannot be opened is told as such when it is read
    if (!regular)
        return tr("%1 ist keine gewöhnliche Datei und kann nicht als Adressdatei gelesen werden.")
            .arg(QDir::toNativeSeparators(fileName));
    // The size is rounded up and the limit down, so a file only one byte over the limit is still
    // shown with a larger number than the limit.
    if (size > MaxFileBytes)
        return tr("Die Datei %1 ist %2 MB groß. Adressdateien können bis zu %3 MB groß sein.")
            .arg(QDir::toNativeSeparators(fileName))
            .arg((size + HnxBytesPerMB - 1) / HnxBytesPerMB)
            .arg(MaxFileBytes / HnxBytesPerMB);
    return QString();
}

// Even an empty file gives a text of one line feed, so callers can take an empty result as a
// refusal or a failed reading.
QString HNXCompanyImportDialog::readFile(const QString &fileName, const QByteArray &codecName)
{
    QFile file(fileName);
    if (!openRegular(file, MaxFileBytes))
        return QString();
    // As much as the file holds; one that grows while it is read is read on to no more than the
    // limit.
    QByteArray bytes = file.read(qMin(file.size(), MaxFileBytes) + 1);
    while (bytes.size() <= MaxFileBytes && !file.atEnd()) {
        // Reads at most 1 MiB at a time and stops one byte past the limit. That extra byte is how
        // the check below tells a file that is too large from one that just fits.
        const QByteArray more = file.read(qMin(qint64(1) << 20, MaxFileBytes + 1 - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    // A file that failed partway or grew too large is dropped whole, so that no cut-off list of
    // addresses can be imported.
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxFileBytes)
        return QString();
    // An unknown codec name falls back to the system's encoding instead of failing.
    QTextCodec *codec = QTextCodec::codecForName(codecName);
    if (!codec)
        codec = QTextCodec::codecForLocale();
    // A byte-order mark at the start of the bytes overrides the codec asked for; without one that
    // codec stays.
    codec = QTextCodec::codecForUtfText(bytes, codec);
    QString decoded = codec->toUnicode(bytes);
    // Skips a byte-order mark that is still in the decoded text, which would otherwise become part
    // of the first field.
    return normalisedInPlace(decoded, decoded.startsWith(QChar(0xFEFF)) ? 1 : 0);
}

QString HNXCompanyImportDialog::normaliseLineEnds(const QString &text)
{
    // The copy shares its data with the caller's text until normalisedInPlace() asks for writable
    // data and detaches it, so the caller's text stays as it was.
    QString copy = text;
    return normalisedInPlace(copy, 0);
}

QString HNXCompanyImportDialog::normalisedInPlace(QString &text, int from)
{
    // One pass over the text, written over itself (it only shrinks): CR LF and a lone CR become
    // LF, characters before `from` are dropped, and the text ends with one line feed. A second
    // copy of a large file would cost as much again in fresh memory.
    const QChar carriageReturn = QLatin1Char('\r'), lineFeed = QLatin1Char('\n');
    const int n = text.size();
    QChar *const begin = text.data();
    QChar *to = begin;
    const QChar *at = begin + qMin(from, n);
    const QChar *const end = begin + n;
    // Each round writes one character and reads one or two, so `to` never overtakes `at`. For
    // example "a\r\nb\rc" becomes "a\nb\nc", and the line feed added below makes it "a\nb\nc\n".
    while (at < end) {
        if (*at != carriageReturn) {
            *to++ = *at++;
            continue;
        }
        *to++ = lineFeed;
        ++at;
        if (at < end && *at == lineFeed)
            ++at;
    }
    // Looked at before the text is changed, since `to` points into its buffer. The first test
    // keeps to[-1] from reading before the start when nothing was written; such a text becomes a
    // single line feed.
    const bool ended = to != begin && to[-1] == lineFeed;
    text.truncate(int(to - begin));
    if (!ended)
        text.append(lineFeed);
    // Moves the text out, so the caller must not rely on the string it passed in afterwards.
    return std::move(text);
}

QList<QStringList> HNXCompanyImportDialog::splitRecords(const QString &text, QChar separator, bool *unclosedQuote)
{
    // The text is passed on as it stands; line ends are not converted here.
    return HNXAddressText::split(text.constData(), text.size(), separator, unclosedQuote);
}

// Works on the current `text` and `m_separator` and replaces `m_layout` and `m_columnCount`
// together. The warnings come again with each new split that calls for them, and one split can
// raise both.
void HNXCompanyImportDialog::splitText()
{
    m_layout = HNXAddressText(text, m_separator);
    const int widest = m_layout.widest(), widestRecord = m_layout.widestRecord();
    // With a widest record of 300 fields the count becomes 256, while the warning still names the
    // 300. widestRecord counts from 0, hence the + 1 for the user.
    m_columnCount = qMin(widest, int(MaxColumns));
    if (widest > MaxColumns)
        HNXPrompt::warning(this, tr("Dateifehler"),
                           tr("Der Datensatz %1 der Datei hat %2 Felder. Die Zuordnung zur Firmenliste kann "
                              "höchstens %3 Felder eines Datensatzes verwenden; die Felder dahinter werden nicht "
                              "angezeigt und nicht importiert.\nBitte prüfen Sie das Trennzeichen.")
                               .arg(widestRecord + 1)
                               .arg(widest)
                               .arg(int(MaxColumns)));
    if (m_layout.unclosedQuote())
        HNXPrompt::warning(this, tr("Dateifehler"),
                           tr("Ein Anführungszeichen der Datei wird nicht geschlossen; der Rest der Datei ab dort "
                              "wurde nicht gelesen.\nGelesene Datensätze: %1")
                               .arg(m_layout.recordCount()));
    const bool any = m_layout.recordCount() > 0;
    // Without a record there is nothing to assign, so the way to the next step is closed until
    // another separator or encoding yields one.
    pbNext->setEnabled(any);
    lblDataPreview->setText(any ? tr("Datenvorschau")
                                : tr("Datenvorschau: die Datei enthält keinen Datensatz, der importiert werden kann."));
}

void HNXCompanyImportDialog::fillPreview()
{
    previewModel->setRecords(m_layout, m_columnCount);
}

// The one path by which a new text or separator reaches the screen. Splitting has to come first,
// because the preview and the start line's range are taken from its result.
void HNXCompanyImportDialog::refreshPreview()
{
    splitText();
    // Fixed while the model gets its new records, so the header does not fit columns to their
    // contents during the change; switching back below measures them once.
    tableWidgetPreview->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fillPreview();
    // At least 1, the minimum of the box, even without records. Lowering the maximum also pulls
    // the value down: a start line of 5 becomes 3 when the new split has 3 records.
    spinBoxFirstRow->setMaximum(qMax(1, m_layout.recordCount()));
    tableWidgetPreview->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void HNXCompanyImportDialog::slot_rbComma_clicked()
{
    m_separator = QLatin1Char(',');
    leSeparator->setEnabled(false);
    refreshPreview();
}

void HNXCompanyImportDialog::slot_rbSemicolon_clicked()
{
    m_separator = QLatin1Char(';');
    leSeparator->setEnabled(false);
    refreshPreview();
}

void HNXCompanyImportDialog::slot_rbTabStop_clicked()
{
    m_separator = QLatin1Char('\t');
    leSeparator->setEnabled(false);
    refreshPreview();
}

void HNXCompanyImportDialog::slot_rbOther_clicked()
{
    leSeparator->setEnabled(true);
    // With an empty field the separator used so far stays in force: after Semikolon the file is
    // still split at semicolons until a character is typed.
    if (!leSeparator->text().isEmpty())
        m_separator = leSeparator->text().at(0);
    refreshPreview();
}

void HNXCompanyImportDialog::slot_leSeparator_changed(const QString &separator)
{
    // Clearing the field is usually a step towards typing another character, so the last separator
    // and its preview are kept.
    if (separator.isEmpty())
        return;
    m_separator = separator.at(0);
    refreshPreview();
}

void HNXCompanyImportDialog::slot_cbxCodec_changed(int index)
{
    m_codecName = codecOfOrigin(index);
    // The undecoded bytes are not kept, so another encoding means going back to the file, which
    // may have changed or gone since the first reading.
    text = readFile(fileName, m_codecName);
    // The old text is already replaced here, so the preview is emptied to match before the dialog
    // closes as rejected.
    if (text.isEmpty()) {
        HNXPrompt::warning(this, tr("Dateifehler"), tr("Die Datei konnte nicht geöffnet werden."));
        refreshPreview();
        reject();
        return;
    }
    refreshPreview();
}

// When the pick did change the index, slot_cbxCodec_changed() has already run and set
// `m_codecName`; the comparison then keeps the file from being read twice.
void HNXCompanyImportDialog::slot_cbxCodec_activated(int index)
{
    // Picking the origin already shown changes no index, but the file was first read in the
    // system's encoding: read it as the origin says.
    if (codecOfOrigin(index) != m_codecName)
        slot_cbxCodec_changed(index);
}

void HNXCompanyImportDialog::slot_pbNext_clicked()
{
    // The button is disabled in this case, but the slot is public and can be called without it.
    if (m_layout.recordCount() == 0)
        return;
    // Turns the line counted from 1 into a record index from 0, kept within the records: a value
    // of 2 gives 1 and so skips a first record of column names.
    const int first = qBound(0, spinBoxFirstRow->value() - 1, m_layout.recordCount() - 1);
    HNXCompanyImportSelectDialog next(document, m_layout, m_columnCount, first, this);
    hide();
    // Blocks until the field assignment is closed, so `next` can live on the stack. Leaving it
    // with 0 rejects this dialog as well; it does not lead back to the choice of separator.
    const int result = next.exec();
    show();
    if (result != 0)
        accept();
    else
        reject();
}

void HNXCompanyImportDialog::slot_pbCancel_clicked()
{
    reject();
}
