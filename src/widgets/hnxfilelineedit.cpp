#include "hnxfilelineedit.h"

#include "hnxdesktop.h"
#include "hnxdocument.h"
#include "hnxfiledialogs.h"
#include "hnxprompt.h"
#include "hnxshell.h"

#include <QDataStream>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStyle>
#include <QToolButton>

namespace
{
const QString kCounterFile = QStringLiteral("counter.txt");
const int kButtonWidth = 14;
} // namespace

HNXFileLineEdit::HNXFileLineEdit(QWidget *parent, bool openOnly) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("HNXFileLineEdit"));
    if (!openOnly)
        chooseButton = makeButton("chooseButton", tr("Dokument auswählen"),
                                  ":/HNXMainWindow/Resources/icon-dokument-hinzufuegen.png");
    openButton = makeButton("openButton", tr("Dokument öffnen"), ":/HNXMainWindow/Resources/icon-dokument-oeffnen.png");
    if (!openOnly)
        removeButton = makeButton("removeButton", tr("Dokument entfernen"),
                                  ":/HNXMainWindow/Resources/icon-dokument-loeschen.png");
    if (chooseButton)
        connect(chooseButton, &QToolButton::clicked, this, &HNXFileLineEdit::completer_clicked);
    connect(openButton, &QToolButton::clicked, this, &HNXFileLineEdit::opener_clicked);
    if (removeButton)
        connect(removeButton, &QToolButton::clicked, this, &HNXFileLineEdit::remover_clicked);
    setReadOnly(true);
    if (openOnly) {
        QPalette inactive = palette();
        inactive.setBrush(backgroundRole(), inactive.brush(QPalette::Midlight));
        setPalette(inactive);
    }
}

QToolButton *HNXFileLineEdit::makeButton(const char *name, const QString &toolTip, const char *icon)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(toolTip);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(16, 16));
    button->setCursor(Qt::ArrowCursor);
    button->setStyleSheet(QStringLiteral("border: none"));
    return button;
}

QString HNXFileLineEdit::attachmentFolder(const QString &diaryPath)
{
    const QFileInfo diary(diaryPath);
    return QDir::toNativeSeparators(diary.absolutePath()) + QDir::separator() + diary.completeBaseName() +
           QStringLiteral("_files");
}

bool HNXFileLineEdit::isPlainAttachmentName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QString HNXFileLineEdit::attachmentPath(const QString &diaryPath, const QString &name)
{
    if (!isPlainAttachmentName(name))
        return QString();
    return attachmentFolder(diaryPath) + QDir::separator() + name;
}

void HNXFileLineEdit::showButtons()
{
    const bool attached = !text().isEmpty();
    openButton->setVisible(attached);
    if (removeButton)
        removeButton->setVisible(attached);
    if (chooseButton)
        chooseButton->setVisible(!attached);
}

void HNXFileLineEdit::focusBack()
{
    setFocus(Qt::OtherFocusReason);
}

bool HNXFileLineEdit::event(QEvent *event)
{
    // While the file dialog runs the cell must neither commit nor close.
    if (dialogOpen && event->type() != QEvent::Paint)
        return true;
    return QLineEdit::event(event);
}

void HNXFileLineEdit::showEvent(QShowEvent *event)
{
    QLineEdit::showEvent(event);
    deselect();
    showButtons();
}

void HNXFileLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    const int fw = openButton->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int w = width();
    const int h = height() - 2 * fw;
    QMargins margins = textMargins();
    if (chooseButton) {
        removeButton->setGeometry(w - kButtonWidth - fw, fw, kButtonWidth, h);
        openButton->setGeometry(w - 2 * (kButtonWidth + fw) - 1, fw, kButtonWidth, h);
        chooseButton->setGeometry(w - kButtonWidth - fw, fw + 1, kButtonWidth, h);
        margins.setRight(30 + 4 * fw);
    } else {
        openButton->setGeometry(w - kButtonWidth - fw, fw + 1, kButtonWidth, h);
        margins.setRight(kButtonWidth + 2 * fw);
    }
    setTextMargins(margins);
}

int HNXFileLineEdit::readCounter(const QString &folder)
{
    QFile file(folder + QDir::separator() + kCounterFile);
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream stream(&file);
        QString number;
        stream >> number;
        return number.toInt();
    }
    if (file.exists()) {
        HNXPrompt::warning(this, tr("Fehler"), tr("Der Zähler konnte nicht gelesen werden."));
        return -1;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    file.close();
    return 0;
}

void HNXFileLineEdit::writeCounter(const QString &folder, int number)
{
    QSaveFile file(folder + QDir::separator() + kCounterFile);
    if (file.open(QIODevice::WriteOnly)) {
        QDataStream stream(&file);
        stream << QString::number(number);
        if (file.commit())
            return;
    }
    HNXPrompt::warning(this, tr("Fehler"), tr("Der Zähler konnte nicht gespeichert werden."));
}

void HNXFileLineEdit::completer_clicked()
{
    HNXDocument *document = currentDocument;
    if (!document)
        return;
    if (document->filepath().isEmpty()) {
        HNXPrompt::information(nullptr, tr("Dokument speichern"),
                               tr("Bitte speichern Sie zunächst das Projekt, anschließend können Sie Dokumente "
                                  "hizufügen."));
        return;
    }
    dialogOpen = true;
    const QString chosen = getOpenFileNameRemembered(nullptr, tr("Dokument auswählen"), QString(), QString(), nullptr,
                                                     QFileDialog::Options(), FileDialogPurpose::DocumentAddPath);
    dialogOpen = false;
    if (chosen.isEmpty()) {
        focusBack();
        return;
    }
    const QString folder = attachmentFolder(document->filepath());
    if (!QDir().mkpath(folder)) {
        HNXPrompt::warning(this, tr("Fehler"),
                           tr("Der Ordner für das Speichern der Dokumente konnte nicht erstellt werden."));
        focusBack();
        return;
    }
    const int counter = readCounter(folder);
    if (counter < 0) {
        focusBack();
        return;
    }
    const QFileInfo source(chosen);
    const int number = counter + 1;
    const QString name = QStringLiteral("%1_%2.%3")
                             .arg(source.completeBaseName())
                             .arg(number, 5, 10, QLatin1Char('0'))
                             .arg(source.suffix());
    if (QFile::copy(chosen, folder + QDir::separator() + name)) {
        writeCounter(folder, number);
        setText(name);
        showButtons();
        g_documentModified = true;
    } else {
        HNXPrompt::warning(this, tr("Fehler"), tr("Die gewählte Datei konnte nicht kopiert werden."));
    }
    focusBack();
}

bool HNXFileLineEdit::attachedFile(QString *path)
{
    HNXDocument *document = currentDocument;
    if (!document || text().isEmpty() || document->filepath().isEmpty()) {
        focusBack();
        return false;
    }
    *path = attachmentPath(document->filepath(), text());
    return true;
}

void HNXFileLineEdit::opener_clicked()
{
    QString path;
    if (!attachedFile(&path))
        return;
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        HNXDesktop::openFile(path);
        return;
    }
    HNXPrompt::warning(this, tr("Fehler"), tr("Dokument wurde nicht gefunden"));
    focusBack();
}

void HNXFileLineEdit::remover_clicked()
{
    QString path;
    if (!attachedFile(&path))
        return;
    // Only a file inside the diary's own folder is ever deleted.
    if (!path.isEmpty() && QFileInfo::exists(path))
        currentDocument->removeFileOnSave(path);
    clear();
    showButtons();
    focusBack();
}
