/*
 * Runs one dialog in two modes from a list of HTML pages and an index. The constructor fills the
 * list for its mode and leaves the index one step before the page to show; showNextPage then
 * advances it, wraps at the end and renders. In tips mode each page shown is written to the
 * settings, so the next dialog carries on after it. The welcome page has a single entry, and its
 * links and left button end in signals, a browser call or a plain close. The check box writes the
 * start setting of whichever mode is active.
 */
#include "hnxtipswidget.h"

#include "hnxdesktop.h"
#include "hnxsettingkeys.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLocale>
#include <QPushButton>
#include <QTextBrowser>

namespace
{
// Page frame for setHtml, with %1 standing for the page text. showNextPage searches it for the
// exact text "font-size:11pt;" to enlarge the welcome page, so a change of that size or its
// spelling here must be made there too. It is read with fromLatin1, which rules out UTF-8
// characters in it.
const char *const Frame =
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\np, li { white-space: "
    "pre-wrap; }\n</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; "
    "font-weight:400; font-style:normal;\">\n<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
    "margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:11pt;\">%1</body></html>";

// Gives tr() the context HNXTipsWidgetClass. Texts fetched through Form::tr are looked up there,
// while the plain tr() calls below use the dialog's own context; moving a text from one to the
// other loses its translation.
struct Form {
    Q_DECLARE_TR_FUNCTIONS(HNXTipsWidgetClass)
};
} // namespace

// The course is published as a playlist on a video platform; the search page finds it also when
// the playlist moves.
const char *const HNXTipsWidget::VideoCourseAddress =
    "https://www.youtube.com/results?search_query=Merkfolio+Bautagebuch+Lehrgang";

HNXTipsWidget::HNXTipsWidget(QWidget *parent, bool welcomePage)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), welcomePage(welcomePage)
{
    resize(360, 282);
    setMinimumSize(350, 200);
    setWindowTitle(Form::tr("Tipps und Tricks"));
    m_textBrowser = new QTextBrowser(this);
    m_textBrowser->setObjectName(QStringLiteral("textBrowser"));
    m_checkBoxShowTips = new QCheckBox(Form::tr("Tipps beim Starten anzeigen"), this);
    m_checkBoxShowTips->setObjectName(QStringLiteral("checkBoxShowTips"));
    m_pushButtonNext = new QPushButton(Form::tr("Nächster Tipp"), this);
    m_pushButtonNext->setObjectName(QStringLiteral("pushButtonNext"));
    m_pushButtonClose = new QPushButton(Form::tr("Schließen"), this);
    m_pushButtonClose->setObjectName(QStringLiteral("pushButtonClose"));
    // Push buttons in a QDialog are auto-default, so Enter could trigger this one; with it
    // switched off, Enter goes to the next-tip button instead.
    m_pushButtonClose->setAutoDefault(false);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    grid->addWidget(m_textBrowser, 0, 0, 1, 3);
    grid->addWidget(m_checkBoxShowTips, 1, 0);
    grid->addWidget(m_pushButtonNext, 1, 1);
    grid->addWidget(m_pushButtonClose, 1, 2);

    if (welcomePage) {
        setWindowTitle(tr("Starthilfe"));
        setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-hilfe-starthilfe.png")));
        m_checkBoxShowTips->setText(tr("Beim Start anzeigen"));
        m_pushButtonNext->setText(tr("Tipps anzeigen"));
        // The hrefs are command words, not documents. With link opening left on, the browser would
        // try to load "startHelp" as a page and replace the text; anchorClicked is emitted either
        // way.
        m_textBrowser->setOpenLinks(false);
        connect(m_textBrowser, &QTextBrowser::anchorClicked, this, &HNXTipsWidget::slot_anchorClicked);
        m_checkBoxShowTips->setChecked(HNXSettingKeys::showWelcomePageOnStart.toBool());
        // With one page any start value leads to it: 0 + 1 >= 1 sets the index to -1, and the step
        // forward makes it 0.
        index = 0;
        texts << welcomeText();
    } else {
        setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-hilfe-tipps.png")));
        m_checkBoxShowTips->setChecked(HNXSettingKeys::showTipsOnStart.toBool());
        texts = tipTexts();
        // A stored index outside the list (edited or imported settings) starts again at tip 1.
        index = HNXSettingKeys::lastShownTip.toInt();
        // -1 is let through because it means that no tip has been shown yet. The last valid index
        // also passes, and showNextPage does the wrapping for it.
        if (index < -1 || index >= texts.size())
            index = -1;
    }
    // Wide enough for the button row in any font; the welcome page tall enough for all links.
    resize(qMax(width(), sizeHint().width()), welcomePage ? 400 : height());
    // Connected after the setChecked calls above, so setting the initial state does not run the
    // check box slot. The slot and object names also fit the pattern of connectSlotsByName;
    // calling that as well would run each slot twice per signal.
    connect(m_pushButtonNext, &QPushButton::clicked, this, &HNXTipsWidget::on_pushButtonNext_clicked);
    connect(m_pushButtonClose, &QPushButton::clicked, this, &HNXTipsWidget::on_pushButtonClose_clicked);
    connect(m_checkBoxShowTips, &QCheckBox::stateChanged, this, &HNXTipsWidget::on_checkBoxShowTips_stateChanged);
    showNextPage();
}

QString HNXTipsWidget::welcomeText()
{
    // The href words are compared literally in slot_anchorClicked, so a translation must keep them
    // unchanged. The runs of spaces indent the links because the frame sets white-space to
    // pre-wrap. The second span stays open here and is closed by the last piece added below.
    QString text = tr("<span style=\" font-weight:600;\">Willkommen!</span><br /><br />Wie möchten Sie "
                      "beginnen?<br /><span style=\"line-height:1.5;\"><br />            <a "
                      "href=\"openDemoProject\">Musterprojekt öffnen</a> <br /><br />            <a "
                      "href=\"startHelp\">Kurzlehrgang starten</a> <br />");
    // Tests only the language of the default locale, so German in Austria or Switzerland gets the
    // link too. The text is a fixed literal and does not go through tr().
    if (QLocale().language() == QLocale::German)
        text += QStringLiteral("<br />            <a href=\"startYouTube\">Video-Lehrgang öffnen (YouTube)</a><br />");
    text += tr("<br />            <a href=\"startProgram\">Direkt zum Programm</a></span>");
    return text;
}

QStringList HNXTipsWidget::tipTexts()
{
    // The settings remember a position in this list, not a text. Inserting, removing or reordering
    // tips shifts which one an existing user sees next; adding at the end does not.
    const QStringList tips = {
        tr("Wenn Sie den Mauszeiger einen Moment über einem Eingabefeld ruhen lassen, zeigt das Programm eine "
           "kurze Beschreibung, was in dieses Feld gehört."),
        tr("Kritik an fremder Arbeit trifft immer auch das Selbstwertgefühl. Kritisieren Sie die Sache, nie die "
           "Person, und lassen Sie Ihrem Gegenüber die Möglichkeit, das Gesicht zu wahren."),
        tr("Kritisieren Sie unter vier Augen. Wer vor seinen Leuten getadelt wird, verteidigt sich, statt den "
           "Mangel zu beheben."),
        tr("Beginnen Sie ein Kritikgespräch mit dem, was gut gelungen ist. Wer sich anerkannt fühlt, hört auch "
           "beim Mangel zu."),
        tr("Räumen Sie ein, wo die Bauleitung selbst zum Problem beigetragen hat, etwa durch späte Pläne. Das "
           "macht Ihre berechtigte Kritik glaubwürdiger."),
        tr("Lassen Sie den anderen den Fehler selbst benennen und selbst vorschlagen, wie er ihn behebt. Eine "
           "eigene Lösung wird verlässlicher umgesetzt als eine angeordnete."),
        tr("Autorität entsteht durch Sachkenntnis und Verlässlichkeit, nicht durch Lautstärke. Halten Sie, was "
           "Sie zusagen, und sagen Sie nur zu, was Sie halten können."),
        tr("Halten Sie eine freundliche Distanz zu den ausführenden Firmen. Wer zu vertraut ist, kann Mängel "
           "später nur schwer durchsetzen."),
        tr("Passen Sie Ihre Sprache Ihrem Gegenüber an: mit dem Polier anders als mit dem Geschäftsführer, aber "
           "immer klar und ohne Fachchinesisch, wo es nicht verstanden wird."),
        tr("Sprechen Sie langsam und halten Sie Blickkontakt, besonders bei Anweisungen. So sehen Sie, ob Sie "
           "verstanden wurden."),
        tr("Diskutieren Sie ohne herabsetzende Formulierungen wie \"Das weiß doch jeder\". Wer sich klein "
           "gemacht fühlt, sucht nicht mehr die Lösung, sondern die Revanche."),
        tr("Wiederholen Sie eine berechtigte Forderung ruhig und unverändert, ohne sie jedes Mal neu zu "
           "begründen. Lange Rechtfertigungen laden zum Verhandeln ein."),
        tr("Geben Sie bei berechtigten Forderungen nicht nach. Wer einmal nachgibt, wird beim nächsten Mal "
           "wieder auf die Probe gestellt."),
        tr("Bestehen Sie auf einem deutschsprachigen Ansprechpartner der Firma auf der Baustelle. Anweisungen, "
           "die nicht verstanden werden, werden auch nicht ausgeführt."),
        tr("Loben Sie gute Arbeit ausdrücklich und zeitnah. Ein ehrliches Lob kostet nichts und wirkt länger als "
           "jede Ermahnung."),
        tr("Stellen Sie wenige, klare Regeln für die Baustelle auf und schreiben Sie sie fest, etwa in der "
           "Baustellenordnung und im Bautagebuch."),
        tr("Regeln verwässern, wenn Verstöße ohne Folgen bleiben. Sprechen Sie jeden Verstoß sofort an, auch den "
           "kleinen."),
        tr("Anordnungen, etwa zur Sicherheit, werden nicht diskutiert. Erklären Sie den Grund einmal, danach gilt "
           "die Anordnung."),
        tr("Bleiben Sie höflich, auch wenn der Ton rauer wird. Höflichkeit ist kein Zeichen von Schwäche, sondern "
           "von Überlegenheit."),
        tr("Bauen Sie Sympathie und Vertrauen auf: grüßen Sie, merken Sie sich Namen, hören Sie zu. Auf einer "
           "Baustelle mit gutem Klima werden Probleme früher gemeldet."),
        tr("Bei schwierigen Firmen hilft nur Härte in der Sache: Fristen schriftlich setzen, Mängel mit Fotos im "
           "Bautagebuch festhalten und angekündigte Schritte auch ausführen."),
    };
    QStringList pages;
    // The number is filled in before the tip is appended, so a percent sign in a tip is never
    // taken for a placeholder. Index 0 becomes "Nr. 1:".
    for (int i = 0; i < tips.size(); ++i)
        pages << tr("<span style=\" font-weight:600;\">Nr. %1:</span><br />").arg(i + 1) + tips.at(i);
    return pages;
}

void HNXTipsWidget::showNextPage()
{
    // Without this check an empty list would set the index to 0 and read texts.at(0), which is out
    // of range.
    if (texts.isEmpty()) {
        m_textBrowser->clear();
        return;
    }
    // Wraps before stepping: with 21 tips and index 20, 21 >= 21 sets -1 and the increment gives
    // 0, the first tip again.
    if (index + 1 >= texts.size())
        index = -1;
    ++index;
    QString frame = QString::fromLatin1(Frame);
    // Done before the page text is inserted, so only the frame's own size changes and not a
    // matching style inside the page.
    if (welcomePage)
        frame.replace(QStringLiteral("font-size:11pt;"), QStringLiteral("font-size:12pt;"));
    m_textBrowser->setHtml(frame.arg(texts.at(index)));
    // Stores the page just shown, not the one to come. A stored 4 makes the next dialog open with
    // index 5, headed "Nr. 6:".
    if (!welcomePage)
        HNXSettingKeys::lastShownTip.setValue(index);
}

void HNXTipsWidget::on_pushButtonNext_clicked()
{
    if (!welcomePage) {
        showNextPage();
        return;
    }
    // The page is closed before the signal goes out, so a window the receiver opens does not end
    // up behind it. close() does not destroy the dialog on the spot, so emitting afterwards is
    // still valid.
    close();
    emit tipsRequested();
}

void HNXTipsWidget::on_pushButtonClose_clicked()
{
    // Ends the dialog with the result Accepted, whereas close() in the other slots goes through
    // reject() and gives Rejected.
    accept();
}

void HNXTipsWidget::on_checkBoxShowTips_stateChanged(int state)
{
    // Both branches are settings of the same type, so the reference binds to the setting itself
    // and the write below reaches it, not a copy.
    const HNXSetting &key = welcomePage ? HNXSettingKeys::showWelcomePageOnStart : HNXSettingKeys::showTipsOnStart;
    const bool checked = state == Qt::Checked;
    if (checked != key.toBool())
        key.setValue(checked);
}

void HNXTipsWidget::slot_anchorClicked(const QUrl &url)
{
    // The page comes from setHtml and has no source address, so a relative href arrives as
    // written. The comparison is exact and case-sensitive; an unknown link does nothing.
    const QString link = url.toString();
    if (link == QLatin1String("openDemoProject")) {
        // Here the signal precedes the close, so a directly connected receiver does its work while
        // the page is still open.
        emit openSampleProjectRequested();
        close();
    } else if (link == QLatin1String("startHelp")) {
        // The course is read in the help window, which this modal page would keep behind it.
        close();
        emit helpRequested(QStringLiteral("/Kurzlehrgang.htm"));
    } else if (link == QLatin1String("startYouTube")) {
        // The page stays open on this branch, and the user can still choose another link.
        HNXDesktop::openUrl(QUrl(QString::fromLatin1(VideoCourseAddress)));
    } else if (link == QLatin1String("startProgram")) {
        close();
    }
}
