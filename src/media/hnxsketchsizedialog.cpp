#include "hnxsketchsizedialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
const char *const WidthKey = "sketch/width";
const char *const HeightKey = "sketch/height";
const int DefaultWidth = 800;
const int DefaultHeight = 600;

QPushButton *iconButton(const QString &text, const char *icon, QWidget *parent)
{
    return new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/") + QLatin1String(icon)), text, parent);
}
} // namespace

HNXSketchSizeDialog::HNXSketchSizeDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Bildgröße Skizzen"));
    setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-skizze.png")));
    auto *ok = iconButton(tr("OK"), "icon-allgemein-ok.png", this);
    ok->setObjectName(QStringLiteral("pushButtonOk"));
    auto *cancel = iconButton(tr("Abbrechen"), "icon-allgemein-cancel.png", this);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    auto *defaults = iconButton(tr("Standardeinstellung"), "icon-allgemein-standardeinstellungen.png", this);
    defaults->setObjectName(QStringLiteral("pushButtonDefault"));

    const int boxWidth = 10 * fontMetrics().horizontalAdvance(QStringLiteral("X"));
    auto makeBox = [&](int value, const char *name) {
        auto *box = new QSpinBox(this);
        box->setObjectName(QLatin1String(name));
        box->setRange(MinimumSide, MaximumSide);
        box->setValue(value);
        box->setSingleStep(10);
        box->setMinimumWidth(boxWidth);
        box->setMaximumWidth(boxWidth);
        return box;
    };
    spinWidth = makeBox(DefaultWidth, "spinBoxWidth");
    spinHeight = makeBox(DefaultHeight, "spinBoxHeight");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Hier stellen Sie die Skizzengröße ein, mit der neue Skizzen angelegt werden.\nMit "
                                    "höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.\n"),
                                 this));
    auto *grid = new QGridLayout;
    grid->setContentsMargins(4, 20, 4, 10);
    grid->addWidget(new QLabel(tr("Skizzenbreite (in Pixel):"), this), 0, 0, Qt::AlignRight);
    grid->addWidget(spinWidth, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Skizzenhöhe (in Pixel):"), this), 1, 0, Qt::AlignRight);
    grid->addWidget(spinHeight, 1, 1, Qt::AlignLeft);
    layout->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(defaults, &QPushButton::clicked, this, &HNXSketchSizeDialog::slotDefaultClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &HNXSketchSizeDialog::slotSaveClicked);
}

QSize HNXSketchSizeDialog::storedSize()
{
    return QSize(HNXSettingKeys::sketchWidth.toInt(), HNXSettingKeys::sketchHeight.toInt());
}

void HNXSketchSizeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QSize size = storedSize();
    spinWidth->setValue(size.width());
    spinHeight->setValue(size.height());
}

void HNXSketchSizeDialog::slotDefaultClicked()
{
    spinWidth->setValue(DefaultWidth);
    spinHeight->setValue(DefaultHeight);
}

void HNXSketchSizeDialog::slotSaveClicked()
{
    QSettings settings;
    settings.setValue(QLatin1String(WidthKey), spinWidth->value());
    settings.setValue(QLatin1String(HeightKey), spinHeight->value());
    accept();
}
