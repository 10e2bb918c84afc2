/*
 * Gives the benchmarks their test data, their measuring tools and one shared verdict. The SQL
 * builders return text for the caller to join and hand to sqlite3Script(), which pipes it into an
 * external sqlite3 process; the PDF readers likewise run pdftotext and pdfinfo and parse what they
 * print. The verdict is a single flag that fail() sets and exitCode() reads at the end, so a
 * failed check does not stop the run. usePrivateHome() changes the environment of the whole
 * process and therefore comes before the application object.
 */
#include "benchkit.h"

#include "hnxprompt.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace BenchKit
{
namespace
{
// Set by fail() and never cleared, so one failed check decides the exit code however many later
// ones pass.
bool g_failed = false;

QString unescape(QString text)
{
    // The ampersand has to come last: "&amp;lt;" stands for the literal text "&lt;", and replacing
    // "&amp;" first would turn it into "<".
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}
} // namespace

QString usePrivateHome()
{
    // Never removed before exit: the settings and the diaries of the run live there.
    static QTemporaryDir home;
    const QByteArray path = home.path().toLocal8Bit();
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    qputenv("XDG_RUNTIME_DIR", path);
    // A platform chosen by the caller stays in force, so a run can still be watched on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return home.path();
}

void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Velquist - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Merkfolio"));
}

void failOnMessages()
{
    // The handler answers in place of a user: the escape button of a custom box, Cancel for the
    // other kinds. The asking code gets its reply at once, and the failure shows up later in
    // exitCode().
    HNXPrompt::setMessageHandler([](const HNXMessageRequest &r) {
        fail(QStringLiteral("message \"%1\": %2").arg(r.title, r.text));
        return int(r.kind == HNXMessageRequest::Custom ? r.escapeCustomButton : QMessageBox::Cancel);
    });
}

void fail(const QString &why)
{
    g_failed = true;
    std::fprintf(stderr, "check of the result failed: %s\n", qPrintable(why));
}

bool failed()
{
    return g_failed;
}

bool checkOnly()
{
    // Tests for a non-empty value, not for its meaning: HNX_BENCH_CHECK=0 switches the check mode
    // on as well.
    return !qEnvironmentVariableIsEmpty("HNX_BENCH_CHECK");
}

int exitCode()
{
    return g_failed ? 1 : 0;
}

QList<Page> pdfWords(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(600000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // Group 1 is the tag name. A page fills groups 2 and 3 with its size, a line or word fills 4
    // to 7 with its corners, and group 8 is the text up to the next tag. Closing tags do not
    // match, so nesting is rebuilt from the order of the opening tags alone.
    static const QRegularExpression tag(QStringLiteral(
        R"re(<(page|line|word)\s[^>]*?(?:width="([\d.]+)" height="([\d.]+)"|xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)")[^>]*>([^<]*))re"));
    QList<Page> pages;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1) == QLatin1String("page")) {
            pages.append(Page{QSizeF(m.captured(2).toDouble(), m.captured(3).toDouble()), {}});
            continue;
        }
        if (pages.isEmpty())
            continue;
        const QRectF box(QPointF(m.captured(4).toDouble(), m.captured(5).toDouble()),
                         QPointF(m.captured(6).toDouble(), m.captured(7).toDouble()));
        if (m.captured(1) == QLatin1String("line")) {
            pages.last().lines.append(Line{box, QString(), {}});
        } else if (!pages.last().lines.isEmpty()) {
            // A word belongs to the line opened last on the current page; one that comes before
            // any line of its page is dropped.
            Line &line = pages.last().lines.last();
            line.words.append(Word{box, unescape(m.captured(8))});
            line.text += (line.text.isEmpty() ? QString() : QStringLiteral(" ")) + line.words.last().text;
        }
    }
    return pages;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    // Sorts the by-value copy, so the caller's list keeps its order of rounds. With an even count
    // the upper middle value is taken, not a mean: of four values, the third.
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

void warm(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    // Reads blocks of 16 MiB and throws them away; an empty block means the end of the file or a
    // failed read, and ends the loop.
    while (!file.read(1 << 24).isEmpty()) {
    }
}

QString diarySchema()
{
    QFile schema(QStringLiteral(":/HNXDatabase/Resources/database_create.sql"));
    schema.open(QIODevice::ReadOnly);
    return QString::fromUtf8(schema.readAll());
}

QString projectSql(int reports)
{
    return QStringLiteral(R"(INSERT INTO hnx (id, name, logo_image_id, logo_align, logo2_image_id, headline_left,
                 headline_center, headline_right, footer_left, footer_center, footer_right, createdate, entrycounter,
                 email_subject, email_body, display_empty_categories, projectaddress)
VALUES (1, 'Neubau Rathaus', 0, 0, 0, 'Neubau Rathaus', 'Bautagebuch', '', 'Stadt', '', 'Seite', '2015-01-01',
        %1, '', '', 0, 'Am Markt 1');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20)
INSERT INTO company SELECT i, 1 + i % 2, 'Gewerk ' || i, 'Vor', 'Name ' || i, 'Firma ' || i || ' GmbH',
       'Straße ' || i, '12345', 'Musterstadt', '0123 ' || i, '', '', 'f' || i || '@example.org', i FROM n;
)")
        .arg(reports);
}

QString reportRowsSql(int count, const QString &first)
{
    const QString n = QString::number(count);
    // Joined with + instead of arg(), which keeps the %05d of printf apart from Qt's place
    // markers. With count 3 and first 2015-01-01, report 1 is numbered 00001 and dated 2015-01-02,
    // reports 1 and 2 are locked and 3 stays open. The recursion starts from an unconditional row,
    // so a count of 0 still yields report 1.
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") + n +
           QStringLiteral(
               ")\nINSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
               "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
               "env_humidity, progress, deficiencies, tests, interventions, special_incidents, "
               "construction_material_sample, notice, print_notice, print_telephone_notice)\nSELECT i, i < ") +
           n + QStringLiteral(", printf('%05d', i), date('") + first +
           QStringLiteral("', '+' || i || ' days'), '07:00', '16:00', '08:00', 'sonnig', '', '', '12', '60', "
                          "'Rohbau Abschnitt ' || i, '', '', '', '', 0, '', 0, 0 FROM n;\n");
}

bool sqlite3Script(const QString &file, const QString &script)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), QStringLiteral("-bail"), file});
    p.write(script.toUtf8());
    // sqlite3 reads its script until end of input; without this close it would wait for more, and
    // the unlimited wait below would not return.
    p.closeWriteChannel();
    p.waitForFinished(-1);
    const QByteArray err = p.readAllStandardError();
    // Anything on stderr counts as failure, even when the exit code is 0.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !err.isEmpty()) {
        std::fprintf(stderr, "sqlite3: %s\n", err.constData());
        return false;
    }
    return true;
}

long highWaterKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
    struct rusage usage {
    };
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void resetHighWater()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 makes the kernel set the peak back to the current resident size, the figure
    // highWaterKb() reads as VmHWM. If the file cannot be opened, the old peak stays.
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

long childrenPeakKb()
{
    struct rusage usage {
    };
    // Covers children that have ended and been waited for, and holds a maximum that does not fall:
    // a small child run after a larger one leaves the figure unchanged.
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

int pdfPages(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(60000);
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

QByteArray photoJpeg(int width, int height, QRandomGenerator &rng)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor::fromHsv(int(rng.bounded(360)), 80, 230));
    sky.setColorAt(1, QColor::fromHsv(int(rng.bounded(360)), 120, 90));
    painter.fillRect(image.rect(), sky);
    for (int i = 0; i < 60; ++i) {
        painter.setBrush(QColor::fromHsv(int(rng.bounded(360)), int(rng.bounded(256)), int(rng.bounded(256))));
        // qMax keeps the random range at 1 or more for images under three pixels wide or high,
        // where the division gives 0.
        painter.drawRect(int(rng.bounded(width)), int(rng.bounded(height)), int(rng.bounded(qMax(1, width / 3))),
                         int(rng.bounded(qMax(1, height / 3))));
    }
    // The painter has to let go of the image before its pixels are written directly through
    // scanLine().
    painter.end();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // One offset from -12 to 11 is shared by the three channels, so the noise changes
            // brightness rather than hue. qBound stops an overflow into the neighbouring channel:
            // 250 + 11 becomes 255.
            const int n = int(rng.bounded(24)) - 12;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255), qBound(0, qBlue(p) + n, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return bytes;
}

bool exec(QSqlQuery &query)
{
    if (query.exec())
        return true;
    std::fprintf(stderr, "generator: %s\n", qPrintable(query.lastError().text()));
    return false;
}
} // namespace BenchKit
