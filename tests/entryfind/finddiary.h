#pragma once

#include <QString>
#include <QVariantMap>

class HNXDocument;

// A small diary for the finding tests: four reports with text in every section, companies in
// both address lists (one frozen copy), and rows the search must not look at (photos, time
// records). Built with SQL on the document's connection after create.
namespace finddiary
{
bool build(HNXDocument &document);
// Inserts a row; NOT NULL columns not given get an empty value of their type.
bool insert(const QString &table, const QVariantMap &values);
bool exec(const QString &sql);
// Re-reads the report and company models after SQL changes.
void reload(HNXDocument &document);
} // namespace finddiary
