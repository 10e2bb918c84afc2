/*
 * Creates the three buttons and the row that lays them out.
 */
#include "cmfdialogbuttons.h"

#include <QHBoxLayout>
#include <QPushButton>

// The buttons belong to the parent, but the row has no owner yet: the caller must add it to a
// layout. The struct itself deletes nothing.
CMfDialogButtons::CMfDialogButtons(QWidget *parent, const QString &defaultsText, const QString &okText,
                                   const QString &cancelText)
    : defaults(
          new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-standardeinstellungen.png")),
                          defaultsText, parent)),
      ok(new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")), okText, parent)),
      cancel(new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")), cancelText,
                             parent)),
      row(new QHBoxLayout)
{
    row->addWidget(defaults);
    // The stretch takes the spare width and so separates the two groups.
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
}
