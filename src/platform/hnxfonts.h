#pragma once

#include <QStringList>

// The printouts and forms ask for Windows font names ("Arial", "Times New Roman", "Courier New",
// "MS Shell Dlg 2"). This is the one place where they are mapped to the metric-compatible
// Liberation fonts (Debian package fonts-liberation), so line breaks and page breaks come out as
// the layouts expect. Safe to call more than once.
void hnxInstallFontSubstitutes();

// The families of the list that are neither installed nor stand in QFont's substitution table
// with an installed substitute, in the list's order.
QStringList hnxMissingFonts(const QStringList &families);
