/*
 * Collects company, name, type and category in a dialog laid out by hand. setupUi() creates the
 * widgets and connects the slots by object name; the constructor then adapts them to the mode, so
 * setupUi() must run first. The category follows the mode or, where both kinds are offered, the
 * radio button. The three texts are copied from the fields only when OK is clicked, so the getters
 * return empty strings until then.
 */
#include "hnxcompanydialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

HNXCompanyDialog::HNXCompanyDialog(int mode, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setupUi();
    QString title;
    switch (mode) {
    case AddCompany:
        title = tr("Gewerk / Baufirma anlegen");
        lbl_type->setText(tr("Gewerk:"));
        m_category = 2;
        break;
    case AddPerson:
        title = tr("Am Bau beteiligte Person anlegen");
        lbl_type->setText(tr("Typ:"));
        m_category = 1;
        break;
    // Any other value lands here too, but the choice of kind is shown only for AddPersonOrCompany;
    // the category keeps its initial 2 unless a radio button changes it.
    default:
        title = tr("Am Bau beteiligte Person / Baufirma anlegen");
        break;
    }
    setWindowTitle(title);
    setToolTip(title);
    if (mode == AddPersonOrCompany) {
        gBx_changeType->show();
        rdBt_addPerson->setChecked(false);
        // Checking the button fires its toggled slot, already connected in setupUi(), which sets
        // the matching label and category 2.
        rdBt_addCompany->setChecked(true);
    } else {
        gBx_changeType->hide();
        resize(width(), 125);
    }
    le_company->setFocus();
}

void HNXCompanyDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HNXCompanyDialogClass"));
    resize(400, 211);
    setMinimumSize(400, 100);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(true);
    setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-company-anlegen.png")));

    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    gBx_changeType = new QGroupBox(tr("Bitte auswählen"), this);
    gBx_changeType->setObjectName(QStringLiteral("gBx_changeType"));
    QFont bold = gBx_changeType->font();
    bold.setWeight(75);
    gBx_changeType->setFont(bold);
    gBx_changeType->setMinimumHeight(75);
    gBx_changeType->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    rdBt_addPerson = new QRadioButton(tr("Am Bau beteiligte Person anlegen"), gBx_changeType);
    rdBt_addPerson->setObjectName(QStringLiteral("rdBt_addPerson"));
    // The radio buttons are placed by hand, not by a layout, so the box cannot derive its height
    // from them; the second ends at 50 + 17 = 67, within the minimum height of 75.
    rdBt_addPerson->setGeometry(10, 20, 482, 17);
    rdBt_addCompany = new QRadioButton(tr("Gewerk/Baufirma anlegen"), gBx_changeType);
    rdBt_addCompany->setObjectName(QStringLiteral("rdBt_addCompany"));
    rdBt_addCompany->setGeometry(10, 50, 482, 17);
    gridLayout->addWidget(gBx_changeType, 0, 0, 2, 1);

    // Label and edit are references to the member pointers, so each call also fills in the members
    // that the slots and the width adjustment below use.
    const auto addRow = [this, gridLayout](int gridRow, const char *layoutName, QLabel *&label,
                                           const char *labelName, const QString &text, QLineEdit *&edit,
                                           const char *editName) {
        auto *row = new QHBoxLayout;
        row->setObjectName(QLatin1String(layoutName));
        row->setSpacing(6);
        label = new QLabel(text, this);
        label->setObjectName(QLatin1String(labelName));
        label->setMinimumWidth(60);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(editName));
        label->setBuddy(edit);
        row->addWidget(label);
        row->addWidget(edit);
        gridLayout->addLayout(row, gridRow, 0);
    };
    addRow(2, "horizontalLayout", lbl_company, "lbl_company", tr("Firma:"), le_company, "le_company");
    addRow(3, "horizontalLayout_2", lbl_name, "lbl_name", tr("Nachname:"), le_name, "le_name");
    addRow(4, "horizontalLayout_4", lbl_type, "lbl_type", tr("Gewerk:"), le_type, "le_type");
    // The three fields start at one edge, whatever the translated label lengths.
    int labelWidth = qMax(60, lbl_type->fontMetrics().horizontalAdvance(tr("Typ:")));
    // Hints of 45, 62 and 50 pixels give all three labels 62. The text "Typ:" is measured
    // beforehand because it may replace the current one when the kind changes.
    for (QLabel *label : {lbl_company, lbl_name, lbl_type})
        labelWidth = qMax(labelWidth, label->sizeHint().width());
    for (QLabel *label : {lbl_company, lbl_name, lbl_type})
        label->setMinimumWidth(labelWidth);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttons->setSpacing(6);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pBt_ok = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")), tr("OK"),
                             this);
    pBt_ok->setObjectName(QStringLiteral("pBt_ok"));
    pBt_ok->setFixedHeight(24);
    pBt_cancel = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")),
                                 tr("Abbrechen"), this);
    pBt_cancel->setObjectName(QStringLiteral("pBt_cancel"));
    pBt_cancel->setFixedHeight(24);
    buttons->addWidget(pBt_ok);
    buttons->addWidget(pBt_cancel);
    gridLayout->addLayout(buttons, 8, 0);
    // Rows 5 to 7 are empty; the form keeps its fields at the top when the dialog grows.
    gridLayout->setRowStretch(7, 1);

    setTabOrder(rdBt_addPerson, rdBt_addCompany);
    setTabOrder(rdBt_addCompany, le_company);
    setTabOrder(le_company, le_name);
    setTabOrder(le_name, le_type);
    setTabOrder(le_type, pBt_ok);
    setTabOrder(pBt_ok, pBt_cancel);

    // Slots are found by the pattern on_, object name, signal, so this must run after the children
    // are named; changing an object name cuts its slot off.
    QMetaObject::connectSlotsByName(this);
}

void HNXCompanyDialog::on_pBt_ok_clicked()
{
    m_company = le_company->text();
    m_name = le_name->text();
    m_type = le_type->text();
    // Three empty fields count as a cancel, so OK accepts only with at least one text. The texts
    // are not trimmed: a single space is accepted.
    if (m_company.isEmpty() && m_name.isEmpty() && m_type.isEmpty())
        reject();
    else
        accept();
}

void HNXCompanyDialog::on_pBt_cancel_clicked()
{
    m_company.clear();
    m_name.clear();
    m_type.clear();
    reject();
}

// Switching fires toggled on both radio buttons; ignoring the false one leaves label and category
// to the newly checked button, whatever the order of the two signals.
void HNXCompanyDialog::on_rdBt_addPerson_toggled(bool checked)
{
    if (!checked)
        return;
    lbl_type->setText(tr("Typ:"));
    m_category = 1;
}

void HNXCompanyDialog::on_rdBt_addCompany_toggled(bool checked)
{
    if (!checked)
        return;
    lbl_type->setText(tr("Gewerk:"));
    m_category = 2;
}
