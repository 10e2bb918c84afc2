/*
 * Shows a read-only help text in a window with one closing button, and supplies two ready-made
 * German instructions for Dropbox synchronisation, one for mobile devices and one for notebooks.
 * The dialog does not choose between them: a text reaches the window only through setText(), so
 * the caller fetches the one it wants and passes it in before showing the dialog. Until then the
 * text field is empty.
 */
#include "hnxsyncshorthelpdialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>

// The explicit window flags leave the dialog with a title bar and a close button. The text field
// is a child of the dialog and is deleted with it.
HNXSyncShortHelpDialog::HNXSyncShortHelpDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_text(new QTextEdit(this))
{
    auto *grid = new QGridLayout(this);
    m_text->setReadOnly(true);
    m_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The field follows the window's size only between these limits: in a window 1400 pixels wide
    // it still stops at 1000.
    m_text->setMinimumSize(400, 400);
    m_text->setMaximumSize(1000, 1000);
    // This is a copy of the field's palette, so the new colour takes effect only with setPalette()
    // below.
    QPalette palette = m_text->palette();
    // A palette keeps separate colours for each state. Setting all three keeps the grey background
    // the same when the window loses the focus or the field is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, QColor(229, 229, 233));
    m_text->setPalette(palette);
    grid->addWidget(m_text, 0, 0);
    auto *row = new QHBoxLayout;
    // With the Minimum policy the 200 pixels are a lower bound that may grow. The two equal
    // spacers keep the button in the middle and make the row at least 400 pixels plus the button
    // wide, so the dialog cannot become as narrow as the text field's own minimum would allow.
    row->addItem(new QSpacerItem(200, 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto *close = new QPushButton(tr("Schließen"), this);
    // The object name stays the same in every language, unlike the caption, so the button can be
    // looked up by it.
    close->setObjectName(QStringLiteral("closeButton"));
    row->addWidget(close);
    row->addItem(new QSpacerItem(200, 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    grid->addLayout(row, 1, 0);
    connect(close, &QPushButton::clicked, this, &HNXSyncShortHelpDialog::closeClicked);
}

void HNXSyncShortHelpDialog::setText(const QString &text)
{
    // Plain text keeps the line breaks and the numbering as written; read as HTML, the line breaks
    // would collapse into spaces. Each call replaces the whole previous text.
    m_text->setPlainText(text);
}

void HNXSyncShortHelpDialog::closeClicked()
{
    accept();
}

// Looks the text up at the moment of the call, so the translators must be installed before. A text
// already handed to setText() does not follow a later change of language.
QString HNXSyncShortHelpDialog::mobileText()
{
    // The adjacent literals join into one single string, which is the key for the translation.
    // Changing even one character makes an existing translation miss, and the whole German text
    // appears instead. Step 11 refers to steps 1-9 by number, so it has to be adjusted when steps
    // are added or removed.
    return tr("\nSynchronisation von Merkfolios mit einem Mobilgerät (Smartphone, Tablet-PC)\n\n"
              "Voraussetzungen:\n"
              "1. Legen Sie auf der Internetseite von Dropbox ein Konto an.\n"
              "2. Laden Sie die Dropbox-Software herunter.\n"
              "3. Installieren Sie die Dropbox-Software auf Ihrem Desktop-Computer.\n"
              "4. Installieren Sie die Dropbox-App auf Ihrem Mobilgerät.\n"
              "5. Installieren Sie die Velquist-App auf Ihrem Mobilgerät.\n\n"
              "Synchronisation bestehender Merkfolios:\n"
              "1. Öffnen Sie mit der Velquist-Software das Merkfolio, das Sie auf dem Mobilgerät bearbeiten wollen.\n"
              "2. Wählen Sie im Menü 'Synchronisation' den Menüpunkt 'Automatisch'.\n"
              "3. Wählen Sie den Menüpunkt 'Für geöffnetes Merkfolio Dropbox-Synchronisation einschalten'.\n"
              "4. Starten Sie die Velquist-App auf Ihrem Mobilgerät.\n"
              "5. Wählen Sie 'Synchronisation'.\n"
              "6. Drücken Sie die Schaltfläche 'Dropbox'.\n"
              "7. Wählen Sie die Datei in der Dateiliste und laden Sie sie herunter.\n"
              "8. Die Datei steht jetzt zur Bearbeitung auf dem Mobilgerät zur Verfügung.\n"
              "9. Laden Sie die Datei nach der Bearbeitung auf dem Mobilgerät wieder hoch.\n"
              "10. Auf dem Desktop-Computer erfolgt die Synchronisation dann automatisch, bis Sie sie für diese Datei "
              "ausschalten.\n"
              "11. Wiederholen Sie die Schritte 1-9 für beliebig viele Merkfolios.\n\n"
              "Synchronisation von Merkfolios, die auf dem Mobilgerät erstellt wurden:\n"
              "1. Erstellen Sie auf dem Mobilgerät ein Merkfolio und laden Sie es über 'Synchronisation' hoch.\n"
              "2. Wählen Sie auf dem Desktop-Computer im Menü 'Synchronisation' den Menüpunkt 'Automatisch'.\n"
              "3. Wählen Sie 'Erst-Import eines Merkfolios von anderem Gerät per Dropbox' und folgen Sie den "
              "Anweisungen.\n\n"
              "WARNUNG\n"
              "Bearbeiten Sie ein Merkfolio NIE gleichzeitig auf beiden Geräten, da sonst ein Konflikt entsteht.\n");
}

// Works like mobileText(), but with its own translation entry, so wording shared by both texts has
// to be changed and translated in each.
QString HNXSyncShortHelpDialog::notebookText()
{
    // Both numbered procedures end with a step 8 that repeats steps 1-6, because step 7 only
    // describes the result. A new step before the seventh shifts that range in its own procedure.
    return tr("\nSynchronisation von Merkfolios mit einem Notebook\n\n"
              "Voraussetzungen:\n"
              "1. Legen Sie auf der Internetseite von Dropbox ein Konto an.\n"
              "2. Laden Sie die Dropbox-Software herunter.\n"
              "3. Installieren Sie die Dropbox-Software auf Ihrem Desktop-Computer.\n"
              "4. Installieren Sie die Dropbox-Software auf Ihrem Notebook.\n\n"
              "Synchronisation bestehender Merkfolios:\n"
              "1. Öffnen Sie das Merkfolio mit der Velquist-Software.\n"
              "2. Wählen Sie im Menü 'Synchronisation' den Menüpunkt 'Automatisch'.\n"
              "3. Wählen Sie 'Für geöffnetes Merkfolio Dropbox-Synchronisation einschalten'.\n"
              "4. Starten Sie die Velquist-Software auf dem Notebook.\n"
              "5. Wählen Sie im Menü 'Synchronisation' den Menüpunkt 'Automatisch'.\n"
              "6. Wählen Sie 'Erst-Import eines Merkfolios von anderem Gerät per Dropbox' und folgen Sie den "
              "Anweisungen.\n"
              "7. Die Datei steht jetzt auf dem Notebook zur Verfügung und wird automatisch mit dem Desktop-Computer "
              "synchronisiert, bis Sie die Synchronisation ausschalten; schalten Sie sie auf beiden Geräten aus.\n"
              "8. Wiederholen Sie die Schritte 1-6 für beliebig viele Merkfolios.\n\n"
              "Synchronisation von Merkfolios, die auf dem Notebook erstellt wurden:\n"
              "1. Erstellen Sie auf dem Notebook ein neues Merkfolio.\n"
              "2. Wählen Sie im Menü 'Synchronisation' den Menüpunkt 'Automatisch'.\n"
              "3. Wählen Sie 'Für geöffnetes Merkfolio Dropbox-Synchronisation einschalten'.\n"
              "4. Starten Sie die Velquist-Software auf dem Desktop-Computer.\n"
              "5. Wählen Sie im Menü 'Synchronisation' den Menüpunkt 'Automatisch'.\n"
              "6. Wählen Sie 'Erst-Import eines Merkfolios von anderem Gerät per Dropbox' und folgen Sie den "
              "Anweisungen.\n"
              "7. Die Datei steht jetzt auf dem Desktop-Computer zur Verfügung und wird automatisch mit dem Notebook "
              "synchronisiert, bis Sie die Synchronisation ausschalten; schalten Sie sie auf beiden Geräten aus.\n"
              "8. Wiederholen Sie die Schritte 1-6 für beliebig viele Merkfolios.\n\n"
              "WARNUNG\n"
              "Bearbeiten Sie ein Merkfolio NIE gleichzeitig auf beiden Geräten, da sonst ein Konflikt entsteht.\n");
}
