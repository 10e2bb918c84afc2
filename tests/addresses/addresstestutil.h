#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace addresstest
{
using Records = QList<QStringList>;

// A file of these bytes in dir; its path, empty when it cannot be written.
inline QString writeBytes(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Picks an origin in the list as the user does, also the one already shown.
inline void pickOrigin(QComboBox *box, int index)
{
    box->showPopup();
    box->view()->setCurrentIndex(box->model()->index(index, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
}

// Python's csv module reading the same file: the reference for standard files. A line break
// inside a quoted field is a line feed for the program, whatever the file uses.
inline Records pythonCsv(const QString &path, const QString &encoding, QChar separator)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import csv,json,sys\n"
                            "with open(sys.argv[1], encoding=sys.argv[2], newline='') as f:\n"
                            "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[3]))))"),
             path, encoding, QString(separator)});
    p.waitForFinished(30000);
    Records out;
    for (const QJsonValue &row : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue &v : row.toArray())
            fields << v.toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
        out << fields;
    }
    return out;
}

// Runs fn on the next modal dialog of type T once it is shown (a nested exec of the code under
// test); fails the test when none comes.
template <typename T> void whenModal(std::function<void(T *)> fn, bool *ran = nullptr)
{
    auto *timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, fn, tries, ran] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            if (ran)
                *ran = true;
            fn(dialog);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            if (auto *other = QApplication::activeModalWidget())
                other->close();
        }
    });
    timer->start(10);
}
} // namespace addresstest
