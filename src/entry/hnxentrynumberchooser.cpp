/*
 * Builds the form for choosing a report number and converts between its two spin boxes and the
 * text and letter its callers use. The constructor creates the widgets and fixes the number range
 * from the digit count of currentDocument; the derived dialog then sets the captions and calls
 * connectSlots. Callers preset values with setNumberText and setLetter and read them back with
 * numberText and letter.
 */
#include "hnxentrynumberchooser.h"

#include "hnxdocument.h"
#include "qspinboxletter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

HNXEntryNumberChooser::HNXEntryNumberChooser(QWidget *parent, const char *formName)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(formName));
    resize(399, 95);

    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    gridLayout->addWidget(label, 0, 0, 1, 4);

    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    gridLayout->addWidget(label_2, 1, 0);

    spinBoxNumber = new QSpinBox(this);
    spinBoxNumber->setObjectName(QStringLiteral("spinBoxNumber"));
    gridLayout->addWidget(spinBoxNumber, 1, 1);

    label_3 = new QLabel(this);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    gridLayout->addWidget(label_3, 1, 2);

    spinBoxLetter = new QSpinBoxLetter(this);
    spinBoxLetter->setObjectName(QStringLiteral("spinBoxLetter"));
    gridLayout->addWidget(spinBoxLetter, 1, 3);

    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(6);
    hboxLayout->addItem(new QSpacerItem(181, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButtonOK = new QPushButton(this);
    pushButtonOK->setObjectName(QStringLiteral("pushButtonOK"));
    pushButtonOK->setIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")));
    hboxLayout->addWidget(pushButtonOK);
    pushButtonCancel = new QPushButton(this);
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    pushButtonCancel->setIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")));
    // Cancel is no auto-default button, so Enter in a spin box triggers OK instead.
    pushButtonCancel->setAutoDefault(false);
    hboxLayout->addWidget(pushButtonCancel);
    gridLayout->addLayout(hboxLayout, 2, 0, 1, 4);

    const int digits = digitCount();
    spinBoxNumber->setMinimum(1);
    // The upper limit follows the digit count once, at construction: up to 3 digits, including the
    // -1 of a diary without a first report, allow 999, 4 allow 9999 and more allow 99999.
    spinBoxNumber->setMaximum(digits <= 3 ? 999 : digits == 4 ? 9999 : 99999);
    spinBoxLetter->setMinimum(0);
    spinBoxLetter->setMaximum(26);
}

void HNXEntryNumberChooser::connectSlots()
{
    // Slots are matched to children by object name, so on_pushButtonOK_clicked depends on the name
    // pushButtonOK set in the constructor.
    QMetaObject::connectSlotsByName(this);
}

void HNXEntryNumberChooser::showEvent(QShowEvent *event)
{
    // The layout leaves a wrapped explanation one line; at this width it may need two.
    const int needed = heightForWidth(width());
    if (needed > height())
        resize(width(), needed);
    QDialog::showEvent(event);
}

int HNXEntryNumberChooser::digitCount()
{
    if (!currentDocument)
        return 3;
    return currentDocument->entryNumberDigitCount(0);
}

QString HNXEntryNumberChooser::numberText() const
{
    const int digits = digitCount();
    // Zeros pad up to the digit count: with three digits 7 becomes 007. A count of -1 is raised to
    // 0, which pads nothing.
    return QStringLiteral("%1").arg(spinBoxNumber->value(), qMax(digits, 0), 10, QLatin1Char('0'));
}

char HNXEntryNumberChooser::letter() const
{
    const int value = spinBoxLetter->value();
    // 1 gives code 97, the letter a, and 26 gives 122, the letter z.
    return value == 0 ? char(0) : char(96 + value);
}

void HNXEntryNumberChooser::setLetter(char letter)
{
    // The reverse of letter(): c has code 99 and sets 3.
    spinBoxLetter->setValue(letter == 0 ? 0 : int(static_cast<unsigned char>(letter)) - 96);
}

void HNXEntryNumberChooser::setNumberText(QString text)
{
    if (!currentDocument)
        return;
    // The letter after the digits is not part of the number.
    if (text.size() > digitCount())
        text.chop(1);
    bool ok = false;
    // With three digits, 012b has been cut to 012 and gives 12. Limiting the value before the cast
    // to int keeps a huge number from turning negative.
    const uint value = text.toUInt(&ok);
    // The spin box raises 0 (no number) to 1 and lowers anything above its maximum.
    spinBoxNumber->setValue(ok ? int(qMin(value, uint(spinBoxNumber->maximum()) + 1)) : 0);
}

void HNXEntryNumberChooser::on_pushButtonOK_clicked()
{
    accept();
}

void HNXEntryNumberChooser::on_pushButtonCancel_clicked()
{
    reject();
}
