// Build tool: writes the sample diary. A new diary is made by the program's own document code
// (so its schema is the program's), filled with the statements of a SQL file and with pictures
// drawn here, its finished reports locked by that code, and copied to the target file.
//
// Usage: hnxsamplediary <content.sql> <target.mf2>

#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxsqlnames.h"

#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

namespace
{

// Light fall-off towards the corners, as a camera lens gives it.
void finishPhoto(QImage &img)
{
    QPainter p(&img);
    QRadialGradient vignette(img.rect().center(), img.width() * 0.75);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(img.rect(), vignette);
}

QImage canvas()
{
    return QImage(640, 480, QImage::Format_RGB32);
}

void sky(QPainter &p, int horizon)
{
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0, QColor("#8fb4d8"));
    g.setColorAt(1, QColor("#dfe8ef"));
    p.fillRect(0, 0, 640, horizon, g);
}

QImage logo()
{
    QImage img(240, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor("#2e6b3f"));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(55, 50), 34, 34);
    p.setBrush(QColor("#7a5230"));
    p.drawRect(50, 70, 10, 36);
    p.setPen(QColor("#2e6b3f"));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(100, 28, 140, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kita"));
    f.setBold(false);
    f.setPixelSize(18);
    p.setFont(f);
    p.drawText(QRect(100, 58, 140, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lindenweg"));
    return img;
}

QImage excavation()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, 170);
    p.fillRect(0, 150, 640, 40, QColor("#6f7f5a")); // trees and hedges behind the site
    QLinearGradient soil(0, 180, 0, 480);
    soil.setColorAt(0, QColor("#8a6a4a"));
    soil.setColorAt(1, QColor("#6b4f36"));
    p.fillRect(0, 180, 640, 300, soil);
    QPolygonF pit({{90, 480}, {170, 260}, {520, 260}, {610, 480}});
    p.setBrush(QColor("#a08465"));
    p.setPen(Qt::NoPen);
    p.drawPolygon(pit);
    p.setBrush(QColor("#9a9a96")); // blinding concrete
    p.drawPolygon(QPolygonF({{185, 300}, {400, 300}, {420, 360}, {170, 360}}));
    p.setBrush(QColor("#e3a81b")); // excavator
    p.drawRect(470, 190, 90, 50);
    p.setBrush(QColor("#333"));
    p.drawRect(460, 238, 115, 18);
    p.setPen(QPen(QColor("#e3a81b"), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(480, 200, 400, 150);
    p.drawLine(400, 150, 360, 230);
    p.setPen(QPen(QColor("#d33"), 3)); // site fence
    for (int x = 0; x < 640; x += 40)
        p.drawLine(x, 175, x, 140);
    p.drawLine(0, 145, 640, 145);
    p.end();
    finishPhoto(img);
    return img;
}

QImage reinforcement()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), QColor("#8e8e88"));
    p.setPen(QPen(QColor("#6d4e3a"), 5));
    for (int i = -480; i < 640; i += 28) // bars in perspective-free top view, two layers
        p.drawLine(i, 0, i + 480, 480);
    p.setPen(QPen(QColor("#7d5a44"), 5));
    for (int i = 0; i < 1120; i += 28)
        p.drawLine(i, 0, i - 480, 480);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#d9d9d2")); // spacers
    for (int i = 0; i < 12; ++i)
        p.drawEllipse(QPointF(40 + (i * 53) % 600, 60 + (i * 97) % 380), 7, 7);
    p.setBrush(QColor("#c2372e")); // formwork edge
    p.drawRect(0, 440, 640, 40);
    p.end();
    finishPhoto(img);
    return img;
}

QImage drainPipe()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), QColor("#b29574"));
    p.setPen(QPen(QColor("#9c805f"), 2));
    for (int i = 0; i < 60; ++i)
        p.drawPoint(QPointF((i * 131) % 640, (i * 71) % 480));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#d76f2b")); // orange sewer pipe
    p.drawRect(QRectF(0, 215, 640, 60));
    p.setBrush(QColor("#b85a20"));
    p.drawRect(QRectF(300, 205, 40, 80));
    p.setPen(QPen(Qt::white, 4)); // spirit level on the pipe
    p.setBrush(QColor("#f0c419"));
    p.drawRect(QRectF(120, 185, 300, 26));
    p.setBrush(QColor("#9bd46b"));
    p.drawEllipse(QRectF(255, 190, 30, 16));
    p.end();
    finishPhoto(img);
    return img;
}

QImage crack()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), QColor("#a7a8a3"));
    QPainterPath path(QPointF(60, 90));
    const QPointF points[] = {{140, 140}, {190, 150}, {260, 220}, {330, 240}, {390, 310}, {470, 330}, {560, 410}};
    for (const QPointF &pt : points)
        path.lineTo(pt);
    p.setPen(QPen(QColor("#3c3c3a"), 2.2));
    p.drawPath(path);
    p.setPen(QPen(QColor("#f2f2ee"), 5)); // chalk marks beside the crack
    p.drawLine(40, 70, 70, 110);
    p.drawLine(570, 395, 600, 430);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(26);
    p.setFont(f);
    p.drawText(420, 200, QStringLiteral("0,2 mm"));
    p.setPen(QPen(QColor("#202020"), 3)); // folding rule for scale
    p.setBrush(QColor("#f3d23c"));
    p.drawRect(QRectF(80, 380, 260, 22));
    p.end();
    finishPhoto(img);
    return img;
}

QImage bricks()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, 200);
    p.fillRect(0, 200, 640, 280, QColor("#8b8d8c"));
    for (int pallet = 0; pallet < 3; ++pallet) {
        const int x0 = 60 + pallet * 190, y0 = 180;
        p.fillRect(x0 - 5, y0 + 190, 170, 18, QColor("#a67c52"));
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 4; ++col) {
                const int off = (row % 2) * 20;
                p.fillRect(QRect(x0 + col * 40 + off - 10, y0 + row * 24, 38, 22), QColor("#ecebe4"));
            }
        p.setPen(QPen(QColor(60, 60, 60, 120), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(x0 - 12, y0 - 2, 176, 196);
    }
    p.end();
    finishPhoto(img);
    return img;
}

// Rain standing on the formed slab: the obstruction of the second day.
QImage floodedSlab()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grey(0, 0, 0, 180);
    grey.setColorAt(0, QColor("#6d747b"));
    grey.setColorAt(1, QColor("#a9afb3"));
    p.fillRect(0, 0, 640, 180, grey);
    p.fillRect(0, 180, 640, 300, QColor("#7b7d78"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 150, 175, 200)); // puddles on the blinding concrete
    p.drawEllipse(QRectF(60, 260, 260, 70));
    p.drawEllipse(QRectF(330, 330, 240, 90));
    p.setPen(QPen(QColor("#6d4e3a"), 4)); // starter bars
    for (int x = 40; x < 640; x += 45)
        p.drawLine(x, 200, x, 170);
    p.setPen(QPen(QColor(230, 235, 240, 150), 1.5)); // rain
    for (int i = 0; i < 220; ++i) {
        const int x = (i * 97) % 660, y = (i * 53) % 480;
        p.drawLine(x, y, x - 6, y + 18);
    }
    p.end();
    finishPhoto(img);
    return img;
}

// The pump's boom over the slab while it is poured: the measure of the third day.
QImage concretePour()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, 220);
    p.fillRect(0, 220, 640, 260, QColor("#9b9b95"));
    p.setBrush(QColor("#b9b9b2")); // fresh concrete
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({{0, 330}, {400, 300}, {640, 340}, {640, 480}, {0, 480}}));
    p.setPen(QPen(QColor("#d8d8d0"), 14, Qt::SolidLine, Qt::RoundCap)); // boom
    p.drawLine(600, 230, 450, 60);
    p.drawLine(450, 60, 250, 110);
    p.setPen(QPen(QColor("#333"), 8, Qt::SolidLine, Qt::RoundCap)); // end hose
    p.drawLine(250, 110, 240, 300);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#f08a24")); // workers' vests
    for (int x : {180, 300, 360})
        p.drawRoundedRect(QRectF(x, 270, 22, 44), 6, 6);
    p.end();
    finishPhoto(img);
    return img;
}

bool runStatements(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical() << "cannot read" << file;
        return false;
    }
    QTextStream in(&f);
    in.setCodec("UTF-8");
    QString text;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.trimmed().startsWith(QLatin1String("--")))
            text += line + QLatin1Char('\n');
    }
    for (const QString &part : text.split(QStringLiteral(";\n"))) {
        const QString statement = part.trimmed();
        if (statement.isEmpty())
            continue;
        QSqlQuery q(HNXDocument::database());
        if (!q.exec(statement)) {
            qCritical() << q.lastError().text() << statement.left(200);
            return false;
        }
    }
    return true;
}

// Rows written here bypass the id generator; its counters must go past them.
bool updateIdCounters()
{
    QSqlDatabase db = HNXDocument::database();
    for (const QString &table : db.tables()) {
        if (table == QLatin1String("image") || table == QLatin1String("audio") || !db.record(table).contains("id"))
            continue;
        QSqlQuery max(db);
        if (!max.exec(QStringLiteral("SELECT MAX(id) FROM %1").arg(hnxQuotedName(table))) || !max.next() ||
            max.isNull(0))
            continue;
        QSqlQuery set(db);
        set.prepare(QStringLiteral("INSERT OR REPLACE INTO id_generator (id_table, id_counter) VALUES (?, ?)"));
        set.addBindValue(table);
        set.addBindValue(max.value(0).toInt());
        if (!set.exec()) {
            qCritical() << set.lastError().text();
            return false;
        }
    }
    return true;
}

// The reports the statements mark as finished are finished as the program finishes them: their
// rows then name frozen copies of the persons and firms, each with the record of the row it was
// made from, so that a renamed firm keeps its name in them and its work counts with it.
bool lockFinishedReports(HNXDocument &document)
{
    QSqlQuery query(HNXDocument::database());
    QList<int> finished;
    if (!query.exec(QStringLiteral("SELECT id FROM entry WHERE locked = 1 ORDER BY id"))) {
        qCritical() << query.lastError().text();
        return false;
    }
    while (query.next())
        finished << query.value(0).toInt();
    query.finish();
    if (!query.exec(QStringLiteral("UPDATE entry SET locked = 0 WHERE locked = 1"))) {
        qCritical() << query.lastError().text();
        return false;
    }
    // The models read the diary as the statements left it.
    document.releaseModels();
    document.initModels();
    for (int id : qAsConst(finished)) {
        const int row = document.modelEntryAll()->rowById(id);
        if (row < 0 || !document.lockEntry(row, true)) {
            qCritical() << "report" << id << "not finished";
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        qCritical("usage: hnxsamplediary <content.sql> <target.mf2>");
        return 2;
    }
    HNXDocument document;
    if (!document.create())
        return 1;
    for (const QImage &picture :
         {logo(), excavation(), reinforcement(), drainPipe(), crack(), bricks(), floodedSlab(), concretePour()}) {
        if (document.createImage(QPixmap::fromImage(picture)) <= 0) {
            qCritical() << "picture not stored";
            return 1;
        }
    }
    if (!runStatements(args.at(1)) || !updateIdCounters() || !lockFinishedReports(document))
        return 1;
    const QString target = args.at(2);
    QFile::remove(target);
    QSqlQuery vacuum(HNXDocument::database());
    vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
    vacuum.addBindValue(target);
    if (!vacuum.exec()) {
        qCritical() << vacuum.lastError().text();
        return 1;
    }
    document.close();
    return 0;
}
