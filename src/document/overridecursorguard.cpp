/*
 * Pushes a cursor onto Qt's override stack and pops it on destruction, so guards nest.
 */
#include "overridecursorguard.h"

#include <QCursor>
#include <QGuiApplication>

OverrideCursorGuard::OverrideCursorGuard(Qt::CursorShape shape)
{
    QGuiApplication::setOverrideCursor(QCursor(shape));
}

OverrideCursorGuard::~OverrideCursorGuard()
{
    QGuiApplication::restoreOverrideCursor();
}
