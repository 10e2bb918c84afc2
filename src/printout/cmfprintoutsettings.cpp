/*
 * Lets the user edit the four page margins held in the shared CMfConfig. The constructor copies
 * the configured values into spin boxes, and from then on the dialog works on those boxes alone.
 * Only OK writes them back and saves the configuration; cancelling or closing leaves it as it was.
 */
#include "cmfprintoutsettings.h"

#include "cmfconfig.h"
#include "cmfdialogbuttons.h"
#include "hnxsettingkeys.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

CMfPrintoutSettings::CMfPrintoutSettings(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    auto *group = new QGroupBox(tr("Seitenränder"), this);
    auto *grid = new QGridLayout(group);
    auto spinBox = [group](const char *name) {
        auto *box = new QSpinBox(group);
        box->setObjectName(QLatin1String(name));
        // The range also clamps what is loaded: a configured margin of 80 shows as 70, and OK then
        // stores 70.
        box->setRange(0, 70);
        box->setSingleStep(1);
        box->setSuffix(tr(" mm"));
        return box;
    };
    leftMargin = spinBox("leftMargin");
    rightMargin = spinBox("rightMargin");
    topMargin = spinBox("topMargin");
    bottomMargin = spinBox("bottomMargin");
    const QString labels[] = {tr("Links:"), tr("Rechts:"), tr("Oben:"), tr("Unten:")};
    // Must keep the order of labels, since both arrays are read with the same row number.
    QSpinBox *boxes[] = {leftMargin, rightMargin, topMargin, bottomMargin};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(new QLabel(labels[row], group), row, 0);
        grid->addWidget(boxes[row], row, 1);
    }

    const CMfDialogButtons buttons(this, tr("Standardeinstellungen"), tr("OK"), tr("Abbrechen"));
    buttons.ok->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons.row);
    setWindowTitle(tr("Druckeinstellungen"));

    const CMfConfig *config = CMfConfig::instance();
    leftMargin->setValue(config->leftMargin);
    rightMargin->setValue(config->rightMargin);
    topMargin->setValue(config->topMargin);
    bottomMargin->setValue(config->bottomMargin);

    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.ok, &QPushButton::clicked, this, &CMfPrintoutSettings::save_clicked);
    connect(buttons.defaults, &QPushButton::clicked, this, &CMfPrintoutSettings::default_clicked);
}

// Changes the boxes only, so the defaults can still be cancelled and take effect with OK.
void CMfPrintoutSettings::default_clicked()
{
    leftMargin->setValue(HNXSettingKeys::printoutLeftMarginDefault);
    rightMargin->setValue(HNXSettingKeys::printoutRightMarginDefault);
    topMargin->setValue(HNXSettingKeys::printoutTopMarginDefault);
    bottomMargin->setValue(HNXSettingKeys::printoutBottomMarginDefault);
}

// The values need no check here, as the spin boxes already keep them between 0 and 70. All four
// are set before save, so the configuration is saved with the complete set, and accept then closes
// the dialog.
void CMfPrintoutSettings::save_clicked()
{
    CMfConfig *config = CMfConfig::instance();
    config->leftMargin = leftMargin->value();
    config->rightMargin = rightMargin->value();
    config->topMargin = topMargin->value();
    config->bottomMargin = bottomMargin->value();
    config->save();
    accept();
}
