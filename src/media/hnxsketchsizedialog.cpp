#include "hnxsketchsizedialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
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
        // A value below the range becomes the bound, not the last value: the box shows what OK stores.
        box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
        box->installEventFilter(this);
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
    const QString range = tr("(%1 bis %2)").arg(MinimumSide).arg(MaximumSide);
    auto *widthRange = new QLabel(range, this);
    widthRange->setObjectName(QStringLiteral("labelWidthRange"));
    grid->addWidget(widthRange, 0, 2, Qt::AlignLeft);
    auto *heightRange = new QLabel(range, this);
    heightRange->setObjectName(QStringLiteral("labelHeightRange"));
    grid->addWidget(heightRange, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(3, 1); // the range right beside its box
    layout->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // A click on a button leaves the focus in the box, so a value typed there is still as typed
    // when OK looks at it and is not replaced on the way (Tab still reaches the buttons).
    for (QPushButton *button : {defaults, ok, cancel})
        button->setFocusPolicy(Qt::TabFocus);
    ok->setDefault(true);
    setTabOrder(spinWidth, spinHeight);
    setTabOrder(spinHeight, defaults);
    setTabOrder(defaults, ok);
    setTabOrder(ok, cancel);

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

bool HNXSketchSizeDialog::showBoundedValues()
{
    for (QSpinBox *box : {spinWidth, spinHeight}) {
        if (box->hasAcceptableInput())
            continue;
        box->interpretText(); // the nearest bound
        box->setFocus();
        box->selectAll();
        return true;
    }
    return false;
}

bool HNXSketchSizeDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Return in a box holding a value outside the range would correct it and press OK in one go.
    if (event->type() == QEvent::KeyPress && (watched == spinWidth || watched == spinHeight)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && showBoundedValues())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HNXSketchSizeDialog::slotSaveClicked()
{
    // A typed value outside the range is first shown as the bound it becomes; the next OK stores it.
    if (showBoundedValues())
        return;
    QSettings settings;
    settings.setValue(QLatin1String(WidthKey), spinWidth->value());
    settings.setValue(QLatin1String(HeightKey), spinHeight->value());
    accept();
}
