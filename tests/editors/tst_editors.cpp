/*
 * Qt Test cases that drive a date field, a time field with its validator and picker, and a
 * person/company dialog the way a user would, with key clicks, mouse clicks and direct signals.
 * Table-driven tests pair a slot with a slot of the same name ending in _data, which supplies the
 * rows. Two pieces of state reach beyond a single widget: g_documentModified, which the fields set
 * on certain changes, and the prompts that ScriptedPrompt records. The date field's warnings
 * arrive only once events are processed, so tests run the event loop before counting them.
 */
#include "cmftimevalidator.h"
#include "hnxcompanydialog.h"
#include "hnxdateedit.h"
#include "hnxshell.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "hnxtimeedit.h"
#include "hnxtimepickerwidget.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

// QTest::addColumn and QFETCH pass values through the meta-type system, so the validator state has
// to be registered before it can be a table column.
Q_DECLARE_METATYPE(QValidator::State)

namespace {
// Same two-digit day and month and four-digit year that the date field writes back, so the result
// can be compared with its text directly.
const QString today() { return QDate::currentDate().toString("dd.MM.yyyy"); }

// Runs a dialog modally while a scripted step drives it, so nothing blocks.
int execWith(QDialog &dialog, const std::function<void()> &step)
{
    // The zero timer fires only once exec() has started its event loop, so the step finds the
    // dialog running. The step must end by closing the dialog, otherwise exec() does not return.
    // Passing the dialog as context drops the step if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, step);
    return dialog.exec();
}
} // namespace

// Qt Test runs the private slots as test functions and calls an X_data slot first to fill the
// table for X. Several tests check g_documentModified without clearing it themselves, so they need
// it to be false on entry.
class TestEditors : public HNXTestCase
{
    Q_OBJECT
private slots:
    // ---- date field ----

    void dateReadsGermanForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("short") << "1.2.13" << QDate(2013, 2, 1);
        QTest::newRow("short padded") << "01.02.13" << QDate(2013, 2, 1);
        QTest::newRow("long") << "1.2.2013" << QDate(2013, 2, 1);
        // Two-digit years always land in 2000 to 2099: 13 gives 2013 and 99 gives 2099. Only a
        // year written with four digits can reach the previous century, as the next row shows.
        QTest::newRow("two-digit 99 is this century") << "31.12.99" << QDate(2099, 12, 31);
        QTest::newRow("four-digit year before 2000 stays") << "1.2.1999" << QDate(1999, 2, 1);
        QTest::newRow("leap day") << "29.2.2016" << QDate(2016, 2, 29);
    }
    void dateReadsGermanForms()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        ScriptedPrompt prompt;
        HNXDateEdit edit;
        edit.setText(text);
        QCOMPARE(edit.date(), expected);
        QCOMPARE(edit.dateOrNull(), expected);
        // A warning is queued rather than shown during the read, so the count of zero means
        // something only after pending events have run.
        QCoreApplication::processEvents();
        QCOMPARE(prompt.messages().size(), 0);
    }

    void unreadableDateBecomesTodayWithOneDeferredWarning_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("slashes") << "1/2/13";
        QTest::newRow("day out of range") << "32.1.2013";
        QTest::newRow("letters") << "abc";
        // 2015 is not a leap year, so the text has the right shape but names no real day; the leap
        // day of 2016 is accepted in the table above.
        QTest::newRow("no leap day") << "29.2.2015";
        // date() treats an empty field as unreadable, unlike dateOrNull(), which returns a null
        // date for it without a warning.
        QTest::newRow("empty") << "";
    }
    void unreadableDateBecomesTodayWithOneDeferredWarning()
    {
        QFETCH(QString, text);
        ScriptedPrompt prompt;
        HNXDateEdit edit;
        edit.setText(text);
        // Cleared after setText() so that the later check proves that reading the date set the
        // flag.
        g_documentModified = false;
        // Reading is not free of side effects here: date() replaces the bad text with today's date
        // and marks the document modified. Because the text is then valid, further reads do not
        // warn again.
        QCOMPARE(edit.date(), QDate::currentDate());
        QCOMPARE(edit.text(), today());
        QVERIFY(g_documentModified);
        QCOMPARE(prompt.messages().size(), 0); // not from inside date()
        QCoreApplication::processEvents();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QString("Format-Fehler"));
        QCOMPARE(prompt.text(0),
                 QString("Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!"));
        // The warning has the field itself as parent, not a null parent or the surrounding window.
        QCOMPARE(prompt.messages().at(0).parent, &edit);
    }

    void emptyDateOrNullStaysEmptyAndSilent()
    {
        ScriptedPrompt prompt;
        HNXDateEdit edit;
        QVERIFY(edit.dateOrNull().isNull());
        QCOMPARE(edit.text(), QString());
        edit.setText("abc"); // unreadable non-empty text still warns
        QCOMPARE(edit.dateOrNull(), QDate::currentDate());
        QCoreApplication::processEvents();
        QVERIFY(prompt.sawTexts(QStringList{"Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format "
                                             "TT.MM.JJJJ!"}));
    }

    // Setting a date marks the document modified even when the text does not change, so code that
    // merely loads a value has to expect the flag. An invalid date is not shown as empty but
    // becomes today.
    void setDateShowsLongFormAndMarksModified()
    {
        HNXDateEdit edit;
        edit.setDate(QDate(2013, 2, 1));
        QCOMPARE(edit.text(), QString("01.02.2013"));
        QVERIFY(g_documentModified);
        g_documentModified = false;
        edit.setDate(QDate(2013, 2, 1)); // same date still counts
        QVERIFY(g_documentModified);
        edit.setDate(QDate());
        QCOMPARE(edit.text(), today());
        // Reads through the Qt property by name, which checks that "date" is declared and leads to
        // the same value as the getter.
        QCOMPARE(edit.property("date").toDate(), QDate::currentDate());
    }

    void calendarOpensOnFieldDateAndClosesOnClickOrDeactivation()
    {
        ScriptedPrompt prompt;
        // The window is declared before the field, so the field is destroyed first and detaches
        // itself. In the reverse order the parent would try to delete an object that lives on the
        // stack.
        QWidget window;
        HNXDateEdit edit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Opening the calendar reads the field through the path that replaces unreadable text. An
        // empty field therefore turns into today's date and queues the warning even before a day
        // is picked.
        QTest::mouseClick(edit.popupButton(), Qt::LeftButton);
        QVERIFY(edit.calendar()->isVisible());
        QVERIFY(edit.calendar()->isWindow());
        QCOMPARE(edit.calendar()->windowTitle(), QString("Datum auswählen"));
        QCOMPARE(edit.calendar()->selectedDate(), QDate::currentDate());
        QCOMPARE(edit.text(), today()); // the empty field was read
        QCoreApplication::processEvents();
        QVERIFY(prompt.sawTexts(
            {"Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!"}));

        // The signal is emitted directly, which avoids having to find the cell of that day in the
        // calendar's view. The field must take the date and hide the calendar in response.
        emit edit.calendar()->clicked(QDate(2020, 5, 17));
        QCOMPARE(edit.text(), QString("17.05.2020"));
        QVERIFY(edit.calendar()->isHidden());

        QTest::mouseClick(edit.popupButton(), Qt::LeftButton);
        QCOMPARE(edit.calendar()->selectedDate(), QDate(2020, 5, 17));
        // Sending the event by hand stands for the user switching to another window, without
        // depending on the window system. It must close the calendar and leave the text alone.
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(edit.calendar(), &deactivate);
        QVERIFY(edit.calendar()->isHidden());
        QCOMPARE(edit.text(), QString("17.05.2020"));
    }

    void fieldButtonSitsAtTheRightEdge()
    {
        HNXDateEdit date;
        date.resize(120, 24);
        date.show();
        // The button keeps one pixel free at the top, right and bottom: 105 + 14 = 119 of 120 in
        // width, and 1 + 22 = 23 of 24 in height.
        QCOMPARE(date.popupButton()->geometry(), QRect(105, 1, 14, 22));
        HNXTimeEdit time;
        time.resize(120, 24);
        time.show();
        QCOMPARE(time.pickerButton()->geometry(), QRect(105, 1, 14, 22));
    }

    // ---- time field ----

    void validatorTable_data()
    {
        // The expected states are only Acceptable or Invalid. Unfinished input such as "7:" counts
        // as Acceptable, because it can already be read as a time, here 07:00.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QValidator::State>("state");
        const auto ok = QValidator::Acceptable;
        const auto bad = QValidator::Invalid;
        QTest::newRow("empty") << "" << ok;
        QTest::newRow("hour") << "7" << ok;
        QTest::newRow("hour colon") << "7:" << ok;
        QTest::newRow("one minute digit") << "7:3" << ok;
        QTest::newRow("23:59") << "23:59" << ok;
        // The limits apply to the value and not to the number of digits: 007 is hour 7 and 003 is
        // minute 3.
        QTest::newRow("leading zeros") << "007:003" << ok;
        QTest::newRow("24") << "24" << bad;
        QTest::newRow("2:75") << "2:75" << bad;
        QTest::newRow(":30") << ":30" << bad;
        QTest::newRow("lone colon") << ":" << bad;
        QTest::newRow("second colon") << "7:30:" << bad;
        QTest::newRow("letters") << "7a" << bad;
        QTest::newRow("sign") << "-1" << bad;
        QTest::newRow("space") << " 7" << bad;
        // Digits are not limited to ASCII, and the next row shows that the hour limit holds for
        // them too.
        QTest::newRow("other script digits") << QString::fromUtf8("\u0661\u0662:\u0663\u0660") << ok;
        QTest::newRow("other script digits too big") << QString::fromUtf8("\u0662\u0664") << bad;
        // Twenty nines do not fit even into an unsigned 64-bit integer, so the validator has to
        // refuse the number instead of letting it wrap into the valid range.
        QTest::newRow("many digits") << "99999999999999999999" << bad;
        QTest::newRow("point") << "16.45" << ok;
        QTest::newRow("hour point") << "7." << ok;
        QTest::newRow("point first") << ".30" << bad;
        // Point and colon are both separators, but a time may contain only one of them, even when
        // the two differ.
        QTest::newRow("second separator") << "7.30:" << bad;
        QTest::newRow("point and minutes too big") << "16.60" << bad;
    }
    void validatorTable()
    {
        QFETCH(QString, input);
        QFETCH(QValidator::State, state);
        CMfTimeValidator v;
        QString copy = input;
        // validate() takes the text and the cursor position by reference and could rewrite both.
        // The checks below require that it only judges and leaves them as they were.
        int pos = copy.size();
        QCOMPARE(v.validate(copy, pos), state);
        QCOMPARE(copy, input);
        QCOMPARE(pos, input.size());
    }

    void typingIsCheckedKeyByKey_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("23:59") << "23:59" << "23:59";
        // Each key is tested against the text it would produce. "2" passes, "24" is over 23, so
        // the 4 is dropped and the field keeps "2".
        QTest::newRow("24 stops at 2") << "24" << "2";
        // The colon is refused without an hour before it, then 3 is accepted as an hour. The 0
        // would make hour 30 and is refused too, which leaves "3".
        QTest::newRow("colon first refused") << ":30" << "3";
        // Without a separator the digits all belong to the hour: "73" is refused, and then "70" as
        // well, so only "7" remains.
        QTest::newRow("730 cannot be typed") << "730" << "7";
        QTest::newRow("2:75 stops at 2:7") << "2:75" << "2:7";
        QTest::newRow("half past seven") << "07:30" << "07:30";
    }
    void typingIsCheckedKeyByKey()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        HNXTimeEdit edit;
        edit.show();
        QTest::keyClicks(&edit, keys);
        QCOMPARE(edit.text(), shown);
    }

    // A time typed key by key as the tables show it ("16.45" in Finnish) or with a colon reads as
    // that time in every language the program offers.
    void typedTimeReadsAsShown_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QTime>("time");
        for (const char *locale : {"de_DE", "fi", "en_GB", "en_US", "es_ES", "ru", "el", "ro"}) {
            const QTime quarterToFive(16, 45);
            // The short format decides the separator, so this row follows whatever the locale data
            // gives. Forms with a space, such as those with an AM/PM marker, are left out below
            // because the field takes 24-hour input only.
            const QString shown = QLocale(QString::fromLatin1(locale)).toString(quarterToFive, QLocale::ShortFormat);
            QList<QPair<QString, QTime>> typed = {
                {"16.45", quarterToFive}, {"16:45", quarterToFive}, {"7.05", QTime(7, 5)}, {"07:05", QTime(7, 5)}};
            for (const auto &t : typed)
                QTest::addRow("%s %s", locale, qPrintable(t.first)) << locale << t.first << t.second;
            // As the table shows it, where that is a 24-hour form.
            if (!shown.contains(' '))
                QTest::addRow("%s as shown", locale) << locale << shown << quarterToFive;
        }
    }
    void typedTimeReadsAsShown()
    {
        QFETCH(QString, locale);
        QFETCH(QString, keys);
        QFETCH(QTime, time);
        // A default-constructed QLocale copies the current default, which is needed to put it back
        // later.
        const QLocale before;
        // Set before the field is created, so that the field sees this language from its
        // constructor on.
        QLocale::setDefault(QLocale(locale));
        HNXTimeEdit edit;
        edit.show();
        QTest::keyClicks(&edit, keys);
        const QString text = edit.text();
        const QTime read = edit.time();
        // Restored before the comparisons, since a failing QCOMPARE returns from the function at
        // once and would leave the foreign locale set for the tests that follow.
        QLocale::setDefault(before);
        QCOMPARE(text, keys);
        QCOMPARE(read, time);
    }

    // A key the field refuses marks the field and says which time it now holds, until the text
    // changes again.
    void refusedKeyIsShown_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("holds");
        QTest::newRow("730") << "730" << "07:00";
        // The comma is no separator. After it is refused, "164" and "165" are refused as hours, so
        // the field holds "16", which the message spells out as 16:00.
        QTest::newRow("16,45") << "16,45" << "16:00";
        QTest::newRow("2:75") << "2:75" << "02:07";
    }
    void refusedKeyIsShown()
    {
        QFETCH(QString, keys);
        QFETCH(QString, holds);
        HNXTimeEdit edit;
        edit.show();
        // Taken before typing, so the test can check that the field returns to its own colour and
        // not to an assumed one.
        const QColor plain = edit.palette().color(QPalette::Text);
        QTest::keyClicks(&edit, keys);
        QCoreApplication::processEvents();
        QVERIFY2(edit.toolTip().endsWith(QString::fromUtf8("Im Feld steht jetzt %1.").arg(holds)),
                 qPrintable(edit.toolTip()));
        QCOMPARE(edit.palette().color(QPalette::Text), QColor(Qt::red));
        // Any accepted edit must clear the mark. Events are not processed here, so colour and
        // tooltip have to be reset as part of the key press itself.
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.palette().color(QPalette::Text), plain);
        QCOMPARE(edit.toolTip(), QString());
    }

    void readingNormalisesTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QTime>("orNull");
        QTest::addColumn<QString>("after");
        QTest::newRow("7") << "7" << QTime(7, 0) << QTime(7, 0) << "07:00";
        QTest::newRow("7:3 is 07:03") << "7:3" << QTime(7, 3) << QTime(7, 3) << "07:03";
        QTest::newRow("7:003") << "7:003" << QTime(7, 3) << QTime(7, 3) << "07:03";
        QTest::newRow("12:") << "12:" << QTime(12, 0) << QTime(12, 0) << "12:00";
        QTest::newRow("0") << "0" << QTime(0, 0, 0) << QTime(0, 0, 0) << "00:00";
        // An empty field gives 00:00:10 from time(), which keeps "no time" apart from a typed
        // midnight, 00:00:00 in the row above. timeOrNull() gives a null time instead.
        QTest::newRow("empty") << "" << QTime(0, 0, 10) << QTime() << "";
        // setText() bypasses the validator, so the field can hold text that could not be typed.
        // Reading it gives the same results as an empty field but leaves the text in place.
        QTest::newRow("unacceptable set from code") << "25:00" << QTime(0, 0, 10) << QTime() << "25:00";
    }
    void readingNormalisesTheText()
    {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        QFETCH(QTime, orNull);
        QFETCH(QString, after);
        HNXTimeEdit edit;
        edit.setText(text);
        QCOMPARE(edit.time(), time);
        QCOMPARE(edit.text(), after);
        // time() may have rewritten the text, for example "7:3" to "07:03", so the raw text is put
        // back to give timeOrNull() the same input.
        edit.setText(text);
        QCOMPARE(edit.timeOrNull(), orNull);
        QCOMPARE(edit.timeOrNull().isNull(), orNull.isNull());
    }

    // Exact midnight, the 00:00:10 marker and a null time all show as an empty field. A midnight
    // set this way therefore reads back from time() as 00:00:10, not as 00:00:00.
    void setTimeShowsMidnightAsEmpty()
    {
        HNXTimeEdit edit;
        edit.setTime(QTime(0, 1));
        QCOMPARE(edit.text(), QString("00:01"));
        edit.setTime(QTime(0, 0, 0));
        QCOMPARE(edit.text(), QString());
        // Filled again so that the empty text checked next is the result of setTime() and not left
        // over from the call before.
        edit.setText("12:00");
        edit.setTime(QTime(0, 0, 10));
        QCOMPARE(edit.text(), QString());
        edit.setText("12:00");
        edit.setTime(QTime());
        QCOMPARE(edit.text(), QString());
        // The property setter goes the same way as setTime(). Seconds are dropped from the text,
        // so 13:45:30 shows as 13:45.
        edit.setProperty("time", QTime(13, 45, 30));
        QCOMPARE(edit.text(), QString("13:45"));
        // In contrast to the date field's setDate(), setting a time from code must not mark the
        // document modified.
        QVERIFY(!g_documentModified);
    }

    // ---- time picker ----

    void pickerOpensOnRoundedFieldTime_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minuteButton"); // -1: none
        QTest::addColumn<QTime>("pickerTime");
        // The picker offers minutes in steps of five and preselects the nearest one: 31 goes to
        // 30, 57 to 55 and 3 to 5.
        QTest::newRow("07:31") << "07:31" << 7 << 30 << QTime(7, 30);
        // 58 would round to 60, which has no button and would belong to the next hour. No minute
        // is checked then, and the picker keeps the exact 07:58.
        QTest::newRow("07:58 no minute") << "07:58" << 7 << -1 << QTime(7, 58);
        QTest::newRow("07:57") << "07:57" << 7 << 55 << QTime(7, 55);
        QTest::newRow("10:03") << "10:03" << 10 << 5 << QTime(10, 5);
        QTest::newRow("empty") << "" << 0 << 0 << QTime(0, 0, 0);
    }
    void pickerOpensOnRoundedFieldTime()
    {
        QFETCH(QString, field);
        QFETCH(int, hour);
        QFETCH(int, minuteButton);
        QFETCH(QTime, pickerTime);
        HNXTimeEdit edit;
        edit.show();
        edit.setText(field);
        QTest::mouseClick(edit.pickerButton(), Qt::LeftButton);
        HNXTimePickerWidget *picker = edit.picker();
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->windowTitle(), QString("Uhrzeit auswählen"));
        // Goes through all 24 hour buttons to prove that just the expected one is checked; the
        // minute loop does the same, and with -1 no button may be checked.
        for (int h = 0; h < 24; ++h)
            QCOMPARE(picker->hourButton(h)->isChecked(), h == hour);
        for (int m = 0; m < 60; m += 5)
            QCOMPARE(picker->minuteButton(m)->isChecked(), m == minuteButton);
        QCOMPARE(picker->currentTime(), pickerTime);
        picker->reject();
    }

    void pickingHourThenMinuteCommits()
    {
        HNXTimeEdit edit;
        edit.show();
        edit.setText("07:31");
        QTest::mouseClick(edit.pickerButton(), Qt::LeftButton);
        HNXTimePickerWidget *picker = edit.picker();
        // An hour click only moves the selection and keeps the picker open, with the document
        // still unmodified. The minute click that follows closes the picker and writes both parts,
        // so the hour has to be picked first.
        QTest::mouseClick(picker->hourButton(9), Qt::LeftButton);
        QVERIFY(picker->isVisible());
        QVERIFY(picker->hourButton(9)->isChecked());
        QVERIFY(!picker->hourButton(7)->isChecked());
        QVERIFY(!g_documentModified);
        QTest::mouseClick(picker->minuteButton(45), Qt::LeftButton);
        QVERIFY(picker->isHidden());
        QCOMPARE(edit.text(), QString("09:45"));
        QVERIFY(g_documentModified);
    }

    void pickerOkKeepsUnroundedMinuteCancelChangesNothing()
    {
        HNXTimeEdit edit;
        edit.show();
        edit.setText("07:58");
        QTest::mouseClick(edit.pickerButton(), Qt::LeftButton);
        // No minute button is checked for 07:58, yet OK has to return the minute the field had.
        // Accepting also marks the document modified although the text stays the same.
        QTest::mouseClick(edit.picker()->findChild<QPushButton *>("pushButtonOK"), Qt::LeftButton);
        QCOMPARE(edit.text(), QString("07:58"));
        QVERIFY(g_documentModified);
        QVERIFY(edit.picker()->isHidden());

        // Reset because OK has just set the flag; otherwise the check after Cancel could not tell
        // whether Cancel left it alone.
        g_documentModified = false;
        QTest::mouseClick(edit.pickerButton(), Qt::LeftButton);
        // Changes the picker's selection before cancelling, to prove that a pending hour does not
        // reach the field.
        QTest::mouseClick(edit.picker()->hourButton(3), Qt::LeftButton);
        QTest::mouseClick(edit.picker()->findChild<QPushButton *>("pushButtonCancel"), Qt::LeftButton);
        QVERIFY(edit.picker()->isHidden());
        QCOMPARE(edit.text(), QString("07:58"));
        QVERIFY(!g_documentModified);
    }

    void pickingMidnightLeavesFieldEmpty()
    {
        HNXTimeEdit edit;
        edit.show();
        edit.setText("5:00");
        QTest::mouseClick(edit.pickerButton(), Qt::LeftButton);
        QTest::mouseClick(edit.picker()->hourButton(0), Qt::LeftButton);
        QTest::mouseClick(edit.picker()->minuteButton(0), Qt::LeftButton);
        // The picked 00:00 ends up as an empty field, just as with setTime(), so midnight chosen
        // in the picker cannot be told from no time at all.
        QCOMPARE(edit.text(), QString());
    }

    void pickerFormLayout()
    {
        HNXTimeEdit edit;
        HNXTimePickerWidget *p = edit.picker();
        QCOMPARE(p->minimumSize(), QSize(360, 112));
        QCOMPARE(p->maximumSize(), QSize(360, 112));
        // The position fits a grid of twelve hours per row with cells of 30 by 20: hour 13 is
        // column 1 of row 1, so x is 30 and y is 20. Twelve cells fill the width of 360.
        QCOMPARE(p->hourButton(13)->geometry(), QRect(30, 20, 30, 20));
        QCOMPARE(p->hourButton(13)->text(), QString("13"));
        // Minutes fit six to a row with cells of 60 by 20: 35 is the eighth step, index 7, so
        // column 1 of row 1 gives x 60 and y 20.
        QCOMPARE(p->minuteButton(35)->geometry(), QRect(60, 20, 60, 20));
        QCOMPARE(p->minuteButton(35)->text(), QString(":35"));
        // The minute buttons sit in a container inside the picker, so the geometry above is
        // relative to that container and not to the dialog.
        QVERIFY(p->minuteButton(35)->parentWidget() != p);
        QVERIFY(p->findChild<QPushButton *>("pb_time35"));
        QVERIFY(p->findChild<QPushButton *>("pb_hour23"));
    }

    // ---- person/company dialog ----

    void companyDialogModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("typeLabel");
        QTest::addColumn<bool>("choice");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("height");
        // Mode and category numbers run opposite to each other: mode 1 creates a company with
        // category 2, while mode 2 creates a person with category 1. Mode 3 lets the user choose,
        // starts with the company and needs more height for the choice.
        QTest::newRow("company") << 1 << "Gewerk / Baufirma anlegen" << "Gewerk:" << false << 2 << 125;
        QTest::newRow("person") << 2 << "Am Bau beteiligte Person anlegen" << "Typ:" << false << 1 << 125;
        QTest::newRow("either") << 3 << "Am Bau beteiligte Person / Baufirma anlegen" << "Gewerk:" << true << 2
                                << 211;
    }
    void companyDialogModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QString, typeLabel);
        QFETCH(bool, choice);
        QFETCH(int, category);
        QFETCH(int, height);
        HNXCompanyDialog dialog(mode, nullptr);
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(dialog.toolTip(), title);
        QCOMPARE(dialog.findChild<QLabel *>("lbl_type")->text(), typeLabel);
        // The dialog has not been shown, so isVisible() would be false for every child. isHidden()
        // tells whether the group box was hidden explicitly.
        QCOMPARE(dialog.findChild<QGroupBox *>("gBx_changeType")->isHidden(), !choice);
        QCOMPARE(dialog.category(), category);
        QCOMPARE(dialog.height(), height);
        QCOMPARE(dialog.width(), 400);
        QCOMPARE(dialog.company(), QString());
    }

    void companyDialogOkNeedsOneNonEmptyField_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("result");
        // OK closes the dialog even when nothing was entered, but with the result Rejected, so
        // callers can treat it like Cancel.
        QTest::newRow("all empty") << "" << "" << "" << int(QDialog::Rejected);
        // A single space is enough, because the check looks for non-empty text without trimming
        // it.
        QTest::newRow("one blank counts") << "" << " " << "" << int(QDialog::Accepted);
        QTest::newRow("all three") << "Bau GmbH" << "Huber" << "Maurer" << int(QDialog::Accepted);
    }
    void companyDialogOkNeedsOneNonEmptyField()
    {
        QFETCH(QString, company);
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(int, result);
        HNXCompanyDialog dialog(2, nullptr);
        const int r = execWith(dialog, [&] {
            QTest::keyClicks(dialog.findChild<QLineEdit *>("le_company"), company);
            QTest::keyClicks(dialog.findChild<QLineEdit *>("le_name"), name);
            QTest::keyClicks(dialog.findChild<QLineEdit *>("le_type"), type);
            QTest::mouseClick(dialog.findChild<QPushButton *>("pBt_ok"), Qt::LeftButton);
        });
        QCOMPARE(r, result);
        QCOMPARE(dialog.company(), company);
        QCOMPARE(dialog.name(), name); // taken as typed, not trimmed
        QCOMPARE(dialog.type(), type);
    }

    void companyDialogChoiceAndCancel()
    {
        HNXCompanyDialog dialog(3, nullptr);
        auto *person = dialog.findChild<QRadioButton *>("rdBt_addPerson");
        auto *company = dialog.findChild<QRadioButton *>("rdBt_addCompany");
        auto *label = dialog.findChild<QLabel *>("lbl_type");
        QVERIFY(company->isChecked());
        // Switching the choice must update category and label at once, before the dialog is run or
        // accepted.
        person->setChecked(true);
        QCOMPARE(dialog.category(), 1);
        QCOMPARE(label->text(), QString("Typ:"));
        company->setChecked(true);
        QCOMPARE(dialog.category(), 2);
        QCOMPARE(label->text(), QString("Gewerk:"));

        const int r = execWith(dialog, [&] {
            // Text is entered before Cancel so that the empty company() checked below shows that
            // cancelled input is not handed out.
            QTest::keyClicks(dialog.findChild<QLineEdit *>("le_company"), "Bau GmbH");
            QTest::mouseClick(dialog.findChild<QPushButton *>("pBt_cancel"), Qt::LeftButton);
        });
        QCOMPARE(r, int(QDialog::Rejected));
        QCOMPARE(dialog.company(), QString());
    }

    void companyDialogStartsInCompanyField()
    {
        QWidget parent;
        HNXCompanyDialog dialog(1, &parent);
        // The focus is already assigned before the dialog is shown, so typing can start in the
        // company field without a click.
        QCOMPARE(dialog.focusWidget(), dialog.findChild<QLineEdit *>("le_company"));
        const int r = execWith(dialog, [&] {
            // Keys go to whichever widget has the focus inside the running dialog, so the test
            // fails if showing it moves the focus away from the company field.
            QTest::keyClicks(dialog.focusWidget(), "Typed");
            dialog.findChild<QPushButton *>("pBt_ok")->click();
        });
        QCOMPARE(r, int(QDialog::Accepted));
        QCOMPARE(dialog.company(), QString("Typed"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included below, after the class definition.
HNX_TEST_MAIN(TestEditors)
#include "tst_editors.moc"
