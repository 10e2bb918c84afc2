#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class HNXDocument;
class HNXEntryWidget;
class QWidget;

namespace entrytest
{

// A new diary with reports made by SQL, and the report editor bound to it and shown in an
// active window, so that focus changes behave as for the user.
class Fixture
{
public:
    Fixture();
    ~Fixture();

    // Adds a report row; number is the stored text ("002 (Entwurf)"), date "yyyy-MM-dd".
    static bool addReport(int id, const QString &number, const QString &date, bool locked = false,
                          const QString &userId = QString());
    // Opens the editor on the diary (after the reports were added).
    void open();

    std::unique_ptr<HNXDocument> document;
    std::unique_ptr<HNXEntryWidget> editor;

    template <typename T> T *widget(const char *name) const;
    QWidget *child(const char *name) const;
    // Sends the focus to another widget of the window, as a click elsewhere would.
    void focusElsewhere();
    // sqlite3 on a snapshot of the working copy.
    QString query(const QString &sql) const;
};

// Records the values of the bus events of one type.
class BusProbe : public QObject
{
    Q_OBJECT
public:
    explicit BusProbe(int eventType);
    ~BusProbe() override;
    QList<QVariant> values;

protected:
    void customEvent(QEvent *event) override;
};

// Answers the next number dialog as the user would: notes what it showed, sets number and letter
// (-1 leaves a box as preset) and presses OK, or Cancel.
class NumberDialogAnswer : public QObject
{
    Q_OBJECT
public:
    NumberDialogAnswer(int number, int letter, bool accept);
    bool seen = false;
    QString objectName;
    int shownNumber = -1;
    QString shownLetter;
    int maximum = -1;

private:
    void poll();
    int m_number;
    int m_letter;
    bool m_accept;
};

// Lets queued events (the bus) through.
void flush();

} // namespace entrytest

template <typename T> T *entrytest::Fixture::widget(const char *name) const
{
    return qobject_cast<T *>(child(name));
}
