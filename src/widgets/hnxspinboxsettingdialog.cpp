/*
 * Supplies the common layout and behaviour of dialogs that edit one integer setting with a spin
 * box. A subclass constructs its own layouts and calls build() once before the dialog is shown,
 * because showEvent() writes into the spin box created there. Each showing loads the value anew;
 * the default button changes just the display, and OK stores it.
 */
#include "hnxspinboxsettingdialog.h"

#include "hnxsetting.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

// The setting is held by reference, so the object passed in must outlive the dialog.
HNXSpinBoxSettingDialog::HNXSpinBoxSettingDialog(QWidget *parent, const HNXSetting &setting, int shownDefault)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_setting(setting), m_shownDefault(shownDefault)
{
}

// column is not added to the dialog here: it has to be content itself or lie inside it. Call this
// from the subclass constructor or later, since during the base constructor metaObject() would
// still name this base class and the button texts would be looked up in the wrong translation
// context.
void HNXSpinBoxSettingDialog::build(QVBoxLayout *column, QLayout *content, const QString &help, const QString &label,
                                    int widthInCharacters, int minimum, int maximum, int step)
{
    column->addWidget(new QLabel(help, this));
    auto *row = new QHBoxLayout;
    row->setContentsMargins(4, 20, 4, 10);
    row->addWidget(new QLabel(label, this));
    m_spinBox = new QSpinBox(this);
    m_spinBox->setRange(minimum, maximum);
    m_spinBox->setSingleStep(step);
    // The width follows the dialog's font: 6 characters with an X of 8 pixels give 48 pixels,
    // which must also hold the spin box's arrows.
    m_spinBox->setFixedWidth(widthInCharacters * fontMetrics().horizontalAdvance(QLatin1Char('X')));
    row->addWidget(m_spinBox);
    row->addStretch();
    column->addLayout(row);
    column->addStretch();

    // The button texts are translated in the context of the concrete dialog class, which marks them.
    const char *context = metaObject()->className();
    const QString icons = QStringLiteral(":/HNXMainWindow/Resources/");
    pushButtonDefault = new QPushButton(QIcon(icons + QStringLiteral("icon-allgemein-standardeinstellungen.png")),
                                        QCoreApplication::translate(context, "Standardeinstellung"), this);
    pushButtonOk = new QPushButton(QIcon(icons + QStringLiteral("icon-allgemein-ok.png")),
                                   QCoreApplication::translate(context, "OK"), this);
    pushButtonCancel = new QPushButton(QIcon(icons + QStringLiteral("icon-allgemein-cancel.png")),
                                       QCoreApplication::translate(context, "Abbrechen"), this);
    pushButtonDefault->setObjectName(QStringLiteral("pushButtonDefault"));
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    pushButtonOk->setDefault(true); // Enter confirms rather than resetting the value
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    m_spinBox->setObjectName(QStringLiteral("spinBox"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pushButtonDefault);
    buttons->addStretch();
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonCancel);

    auto *outer = new QVBoxLayout(this);
    outer->addLayout(content);
    outer->addLayout(buttons);

    connect(pushButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pushButtonDefault, &QPushButton::clicked, this, &HNXSpinBoxSettingDialog::default_clicked);
    connect(pushButtonOk, &QPushButton::clicked, this, &HNXSpinBoxSettingDialog::save_clicked);
}

void HNXSpinBoxSettingDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Done on each showing, so a value changed and then cancelled does not reappear. A stored
    // value outside the range is drawn to the nearest limit by QSpinBox, and OK would then store
    // that limit.
    m_spinBox->setValue(m_setting.exists() ? m_setting.toInt() : m_shownDefault);
}

void HNXSpinBoxSettingDialog::default_clicked()
{
    // The setting itself stays unchanged until OK is pressed.
    m_spinBox->setValue(m_shownDefault);
}

void HNXSpinBoxSettingDialog::save_clicked()
{
    m_setting.setValue(m_spinBox->value());
    accept();
}
