/*
 * Sets up the dialog for the pixel size to which newly added photos are compressed. It contributes
 * the picture, texts and limits, while the base class HNXSpinBoxSettingDialog is given the setting
 * and its default and lays out the rest through build.
 */
#include "hnxfotoconfigdialog.h"

#include "hnxsettingkeys.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>
#include <QVBoxLayout>

// Button texts of the dialog pattern, translated in this class's context.
[[maybe_unused]] static const char *const ButtonTexts[] = {
    QT_TRANSLATE_NOOP("HNXFotoConfigDialog", "Standardeinstellung"), QT_TRANSLATE_NOOP("HNXFotoConfigDialog", "OK"),
    QT_TRANSLATE_NOOP("HNXFotoConfigDialog", "Abbrechen")};

HNXFotoConfigDialog::HNXFotoConfigDialog(QWidget *parent)
    : HNXSpinBoxSettingDialog(parent, HNXSettingKeys::fotoImageSize,
                              HNXSettingKeys::fotoImageSize.defaultValue().toInt())
{
    setWindowTitle(tr("Bildgröße Fotos"));
    setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-fotos.png")));

    // The picture is fitted into 100 by 100 pixels with its proportions kept, so an image of 400
    // by 200 would become 100 by 50.
    auto *picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/HNXMainWindow/Resources/splash.jpg"))
                           .scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto *column = new QVBoxLayout;
    auto *content = new QHBoxLayout;
    content->addWidget(picture);
    content->addLayout(column);
    // Both limits come from the setting itself, so a change of the permitted range belongs there
    // and not in this dialog.
    build(column, content,
          tr("Hier können Sie festlegen auf welche Pixelanzahl große Fotos komprimiert werden sollen.\nMit höheren "
             "Werten steigt sowohl die Bildqualität als auch die Dateigröße.\nDie Komprimierung erfolgt nur für neu "
             "hinzugefügte Fotos."),
          tr("Fotos komprimieren auf:"), 12, HNXSettingKeys::fotoImageSize.minimum(),
          HNXSettingKeys::fotoImageSize.maximum(), 10);
    spinBox()->setSuffix(tr(" Pixel"));
}

// Blocks until the dialog closes and drops its result, so the caller is not told whether it was
// confirmed or cancelled.
void HNXFotoConfigDialog::run(QWidget *caller)
{
    HNXFotoConfigDialog dialog(caller);
    dialog.exec();
}
