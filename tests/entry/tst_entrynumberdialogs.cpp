/*
 * Checks the two dialogs that ask for a report number and an optional letter index, driving them
 * through their named child widgets and their public accessors. The number range and the zero
 * padding follow the first report in the diary, so tests that depend on them add the report,
 * select the model and only then construct the dialog. Slots with a matching _data function run
 * once per row of that table. Most tests read the widgets without showing the dialog; only the
 * layout check shows it, and only the closing test enters its modal loop.
 */
#include "documenttestutil.h"
#include "entrytestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentryinsertdialog.h"
#include "hnxentrynumberdialog.h"
#include "hnxtest.h"
#include "qspinboxletter.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using entrytest::Fixture;

namespace
{

// Finds the box by object name, so the name set in the dialog is part of what these tests rely on.
// findChild returns null for an unknown name, and the callers use the result unchecked.
QSpinBox *numberBox(QDialog &dialog)
{
    return dialog.findChild<QSpinBox *>(QStringLiteral("spinBoxNumber"));
}

QSpinBoxLetter *letterBox(QDialog &dialog)
{
    return dialog.findChild<QSpinBoxLetter *>(QStringLiteral("spinBoxLetter"));
}

} // namespace

class TestEntryNumberDialogs : public QObject
{
    Q_OBJECT

private slots:
    // With no document, setNumberText leaves the box alone: it still holds 7 after "042" is passed
    // in. The range stays at 999, and numberText pads to the same three digits, giving "007".
    void withoutDocument()
    {
        HNXDocument *saved = currentDocument;
        currentDocument = nullptr;
        HNXEntryNumberDialog dialog;
        QCOMPARE(numberBox(dialog)->maximum(), 999);
        numberBox(dialog)->setValue(7);
        dialog.setNumberText(QStringLiteral("042"));
        QCOMPARE(numberBox(dialog)->value(), 7);
        QCOMPARE(dialog.numberText(), QStringLiteral("007"));
        currentDocument = saved;
    }

    void forms_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("explanation");
        QTest::newRow("insert") << true << "HNXEntryInsertDialogClass"
                                << "Geben Sie die neue Bauberichtsnummer ein";
        QTest::newRow("number") << false << "HNXEntryNumberDialogClass"
                                << "Vergeben Sie hier eine neue Bauberichtsnummer, sofern gewünscht.";
    }

    void forms()
    {
        QFETCH(bool, insert);
        QFETCH(QString, objectName);
        QFETCH(QString, explanation);
        // Held through the common base class so that one set of checks serves both dialogs; only
        // the object name and the explanation differ between the rows.
        std::unique_ptr<HNXEntryNumberChooser> dialog;
        if (insert)
            dialog.reset(new HNXEntryInsertDialog);
        else
            dialog.reset(new HNXEntryNumberDialog);
        QCOMPARE(dialog->objectName(), objectName);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Nummer vergeben"));
        QCOMPARE(dialog->size(), QSize(399, 95));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        auto *grid = dialog->findChild<QGridLayout *>(QStringLiteral("gridLayout"));
        QCOMPARE(grid->spacing(), 6);
        auto text = [&](const char *name) { return dialog->findChild<QLabel *>(QLatin1String(name))->text(); };
        QCOMPARE(text("label"), explanation);
        QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("label"))->wordWrap());
        QCOMPARE(text("label_2"), QStringLiteral("Nummer:"));
        QCOMPARE(text("label_3"), QStringLiteral("Index (optional):"));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOK"));
        auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonCancel"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
        QVERIFY(!cancel->autoDefault());
        // Zero stands for no letter, and 1 to 26 for a to z. The number box below has no such
        // empty state and starts at 1.
        QCOMPARE(letterBox(*dialog)->minimum(), 0);
        QCOMPARE(letterBox(*dialog)->maximum(), 26);
        QCOMPARE(numberBox(*dialog)->minimum(), 1);

        // Shown, the explanation gets every line it wraps to at the dialog's width.
        dialog->show();
        // The label only has its final width and height once the window is laid out, so the height
        // comparison has to wait for the exposed window.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
    }

    // The number box follows the digits of the diary's first report.
    void digits_data()
    {
        QTest::addColumn<QString>("firstNumber");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("three digits") << "001 (Entwurf)" << 999 << 7 << "007";
        QTest::newRow("four digits") << "0001" << 9999 << 42 << "0042";
        QTest::newRow("five digits") << "00001" << 99999 << 123 << "00123";
        QTest::newRow("no report") << QString() << 999 << 7 << "7";
        QTest::newRow("no digits") << "A1" << 999 << 7 << "7";
    }

    void digits()
    {
        QFETCH(QString, firstNumber);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(QString, text);
        Fixture f;
        // A null first number means the diary stays without reports; the "no report" row relies on
        // this.
        if (!firstNumber.isNull())
            QVERIFY(Fixture::addReport(1, firstNumber, QStringLiteral("2024-03-04")));
        // The model must be read again after the row is added and before the dialog is
        // constructed, because the maximum is compared right after construction.
        f.document->modelEntryAll()->select();
        HNXEntryInsertDialog dialog;
        QCOMPARE(numberBox(dialog)->maximum(), maximum);
        numberBox(dialog)->setValue(value);
        QCOMPARE(dialog.numberText(), text);
    }

    // The letter is handed over separately from the number text. "012b" sets the number box to 12
    // and numberText returns "012" without the b, which comes back through letter(). Text that
    // holds no number, or none at all, ends at the minimum 1 and reads back as "001".
    void presets_data()
    {
        QTest::addColumn<QString>("numberText");
        QTest::addColumn<char>("letter");
        QTest::addColumn<int>("shownNumber");
        QTest::addColumn<QString>("shownLetter");
        QTest::addColumn<QString>("numberBack");
        QTest::newRow("plain") << "012" << char(0) << 12 << QString() << "012";
        QTest::newRow("with letter") << "012b" << 'b' << 12 << "b"
                                     << "012";
        QTest::newRow("not a number") << "abc" << char(0) << 1 << QString() << "001";
        QTest::newRow("empty") << QString() << char(0) << 1 << QString() << "001";
        QTest::newRow("z") << "999z" << 'z' << 999 << "z"
                           << "999";
    }

    void presets()
    {
        QFETCH(QString, numberText);
        QFETCH(char, letter);
        QFETCH(int, shownNumber);
        QFETCH(QString, shownLetter);
        QFETCH(QString, numberBack);
        Fixture f;
        QVERIFY(Fixture::addReport(1, QStringLiteral("001 (Entwurf)"), QStringLiteral("2024-03-04")));
        f.document->modelEntryAll()->select();
        HNXEntryNumberDialog dialog;
        dialog.setNumberText(numberText);
        dialog.setLetter(letter);
        QCOMPARE(numberBox(dialog)->value(), shownNumber);
        QCOMPARE(letterBox(dialog)->text(), shownLetter);
        QCOMPARE(dialog.numberText(), numberBack);
        QCOMPARE(dialog.letter(), letter);
    }

    void letterBoxStopsAtZ()
    {
        HNXEntryNumberDialog dialog;
        QSpinBoxLetter *box = letterBox(dialog);
        box->setValue(26);
        QCOMPARE(box->text(), QStringLiteral("z"));
        // Stepping up at the maximum must not wrap round to the empty entry at 0.
        box->stepUp();
        QCOMPARE(box->value(), 26);
        QCOMPARE(dialog.letter(), 'z');
        box->setValue(0);
        QCOMPARE(box->text(), QString());
        QCOMPARE(dialog.letter(), char(0));
    }

    // A letter's value is its character code minus 96, so a (97) gives 1 and z (122) gives 26.
    // U+0101 has no Latin-1 equivalent, for which QChar::toLatin1 returns 0, and 0 - 96 is the
    // expected -96. An actual code of zero is expected to give 0, the same as empty text.
    void letterConversions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("a") << "a" << 1;
        QTest::newRow("z") << "z" << 26;
        QTest::newRow("first character counts") << "bz" << 2;
        QTest::newRow("code zero") << QString(QChar(0)) << 0;
        QTest::newRow("beyond Latin-1") << QString(QChar(0x0101)) << -96;
    }

    void letterConversions()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QSpinBoxLetter box;
        QCOMPARE(box.valueFromText(text), value);
        // The way back is only checked where it can reproduce the input: "bz" becomes 2, which
        // could only return "b", and -96 lies outside the box's range. Value 0 must give empty
        // text, even when the input was a zero character.
        if (value >= 0 && value <= 26 && text.size() <= 1)
            QCOMPARE(box.textFromValue(value), text.isEmpty() || value == 0 ? QString() : text);
    }

    void closingCancels_data()
    {
        QTest::addColumn<bool>("viaButton");
        QTest::newRow("cancel button") << true;
        QTest::newRow("close button") << false;
    }

    void closingCancels()
    {
        QFETCH(bool, viaButton);
        HNXEntryInsertDialog dialog;
        // exec() blocks, so the click or close has to be queued first; the zero timer fires once
        // the dialog's own event loop is running.
        QTimer::singleShot(0, &dialog, [&dialog, viaButton]() {
            if (viaButton)
                QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonCancel")), Qt::LeftButton);
            else
                dialog.close();
        });
        QCOMPARE(dialog.exec(), 0);
        // The answer object is created before exec() for the same reason. Running the same dialog
        // again also shows that an earlier cancel does not stick: the result is now 1, and seen
        // confirms that the helper met the dialog.
        entrytest::NumberDialogAnswer answer(5, 2, true);
        QCOMPARE(dialog.exec(), 1);
        QVERIFY(answer.seen);
    }
};

HNX_TEST_MAIN(TestEntryNumberDialogs)
#include "tst_entrynumberdialogs.moc"
