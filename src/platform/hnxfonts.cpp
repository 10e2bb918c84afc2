#include "hnxfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void hnxInstallFontSubstitutes()
{
    // Liberation Sans, Serif and Mono share the advance widths of Arial, Times New Roman and
    // Courier New; DejaVu stands behind them for characters they lack.
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
}

QStringList hnxMissingFonts(const QStringList &families)
{
    const QStringList installed = QFontDatabase().families();
    QStringList missing;
    for (const QString &family : families) {
        bool found = installed.contains(family);
        // QFont keeps its substitution table in lower case.
        for (const QString &substitute : QFont::substitutes(family))
            found = found || installed.contains(substitute, Qt::CaseInsensitive);
        if (!found)
            missing << family;
    }
    return missing;
}
