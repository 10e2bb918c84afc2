#pragma once

#include "page.h"

namespace print::output
{

// One page of the document drawn over a page template.
class PageOutput : public elements::Page
{
public:
    PageOutput(PrintManager *manager, const QString &referencePage)
        : Page(manager, QString()), m_reference(referencePage)
    {
    }
    QString referencePage() const { return m_reference; }
    bool layoutPass() override;
    bool renderPage(int index) override;

private:
    QString m_reference;
};

} // namespace print::output
