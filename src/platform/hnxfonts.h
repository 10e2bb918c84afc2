#pragma once

// The printouts and forms ask for Windows font names ("Arial", "Times New Roman", "Courier New",
// "MS Shell Dlg 2"). This is the one place where they are mapped to the metric-compatible
// Liberation fonts (Debian package fonts-liberation), so line breaks and page breaks come out as
// the layouts expect. Safe to call more than once.
void hnxInstallFontSubstitutes();
