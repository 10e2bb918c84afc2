#pragma once

#include "hnxspinboxsettingdialog.h"

// "Bildgröße Fotos": the pixel size to which newly added photos are reduced ("foto/imagesize").
class HNXFotoConfigDialog : public HNXSpinBoxSettingDialog
{
    Q_OBJECT

public:
    explicit HNXFotoConfigDialog(QWidget *parent = nullptr);

    // The command of the settings menu and of the photo panels' settings button: the dialog with
    // the calling widget as parent, run modally.
    static void run(QWidget *caller);
};
