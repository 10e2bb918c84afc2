<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CMfCompanyIdentity</name>
    <message>
        <source>nicht eindeutig zuzuordnen</source>
        <translation>cannot be assigned with certainty</translation>
    </message>
    <message>
        <source>Keiner Firma eindeutig zuzuordnen und daher bei keiner Firma aufgeführt: %1 aus abgeschlossenen Berichten.</source>
        <translation>Cannot be assigned to one company with certainty and therefore listed under no company: %1 from finished reports.</translation>
    </message>
    <message>
        <source>Keiner Firma eindeutig zuzuordnen und daher getrennt unter dem Namen im Baubericht aufgeführt: %1 aus abgeschlossenen Berichten.</source>
        <translation>Cannot be assigned to one company with certainty and therefore listed separately under the name in the report: %1 from finished reports.</translation>
    </message>
</context>
<context>
    <name>CMfConfigDialog</name>
    <message>
        <source>Beispiel Kopfzeile</source>
        <translation>Sample header</translation>
    </message>
    <message>
        <source>Beispiel Überschriften</source>
        <translation>Sample headings</translation>
    </message>
    <message>
        <source>Beispiel Normaltext</source>
        <translation>Sample body text</translation>
    </message>
    <message>
        <source>Beispiel Fußzeile</source>
        <translation>Sample footer</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Überschriften</source>
        <translation>Headings</translation>
    </message>
    <message>
        <source>Normaltext</source>
        <translation>Body text</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>&amp;Standardeinstellungen</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Change fonts</translation>
    </message>
</context>
<context>
    <name>CMfMangelListeDialog</name>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Print defect list</translation>
    </message>
    <message>
        <source> Mängelliste.pdf</source>
        <translation> Defect list.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Mängel</source>
        <translation>Choice of defects</translation>
    </message>
    <message>
        <source>&amp;Mängel aller Bauberichte</source>
        <translation>Defects of &amp;all reports</translation>
    </message>
    <message>
        <source>Mängel aus aktuellem &amp;Baubericht</source>
        <translation>Defects of the current &amp;report</translation>
    </message>
    <message>
        <source>Nur Mängel der &amp;Firma</source>
        <translation>&amp;Only defects of the company</translation>
    </message>
    <message>
        <source>Mängel &amp;ohne Firmenzuordnung</source>
        <translation>Defects &amp;without a company</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Print list of obstructions</translation>
    </message>
    <message>
        <source> Behinderungen.pdf</source>
        <translation> Obstructions.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Behinderungen</source>
        <translation>Choice of obstructions</translation>
    </message>
    <message>
        <source>&amp;Behinderungen aller Bauberichte</source>
        <translation>Obstructions of &amp;all reports</translation>
    </message>
    <message>
        <source>Behinderungen aus &amp;aktuellem Baubericht</source>
        <translation>Obstructions of the current &amp;report</translation>
    </message>
    <message>
        <source>Nur Behinderungen der &amp;Firma</source>
        <translation>&amp;Only obstructions of the company</translation>
    </message>
    <message>
        <source>Behinderungen &amp;ohne Firmenzuordnung</source>
        <translation>Obstructions &amp;without a company</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Print list of delays</translation>
    </message>
    <message>
        <source> Verzüge.pdf</source>
        <translation> Delays.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Verzüge</source>
        <translation>Choice of delays</translation>
    </message>
    <message>
        <source>&amp;Verzüge aller Bauberichte</source>
        <translation>Delays of &amp;all reports</translation>
    </message>
    <message>
        <source>Verzüge aus aktuellem &amp;Baubericht</source>
        <translation>Delays of the current &amp;report</translation>
    </message>
    <message>
        <source>Nur Verzüge der &amp;Firma</source>
        <translation>&amp;Only delays of the company</translation>
    </message>
    <message>
        <source>Verzüge &amp;ohne Firmenzuordnung</source>
        <translation>Delays &amp;without a company</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Print list of directives</translation>
    </message>
    <message>
        <source> Weisungen.pdf</source>
        <translation> Directives.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Weisungen</source>
        <translation>Choice of directives</translation>
    </message>
    <message>
        <source>&amp;Weisungen aller Bauberichte</source>
        <translation>Directives of &amp;all reports</translation>
    </message>
    <message>
        <source>Weisungen aus aktuellem &amp;Baubericht</source>
        <translation>Directives of the current &amp;report</translation>
    </message>
    <message>
        <source>Nur Weisungen der &amp;Firma</source>
        <translation>&amp;Only directives of the company</translation>
    </message>
    <message>
        <source>Weisungen &amp;ohne Firmenzuordnung</source>
        <translation>Directives &amp;without a company</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Print list of additional services</translation>
    </message>
    <message>
        <source> Zusatzleistungen.pdf</source>
        <translation> Additional services.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Zusatzleistungen</source>
        <translation>Choice of additional services</translation>
    </message>
    <message>
        <source>&amp;Zusatzleistungen aller Bauberichte</source>
        <translation>Additional services of &amp;all reports</translation>
    </message>
    <message>
        <source>Zusatzleistungen aus aktuellem &amp;Baubericht</source>
        <translation>Additional services of the current &amp;report</translation>
    </message>
    <message>
        <source>Nur Zusatzleistungen der &amp;Firma</source>
        <translation>&amp;Only additional services of the company</translation>
    </message>
    <message>
        <source>Zusatzleistungen &amp;ohne Firmenzuordnung</source>
        <translation>Additional services &amp;without a company</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Print list of building materials</translation>
    </message>
    <message>
        <source> Baustoffe.pdf</source>
        <translation> Building materials.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baustoffe</source>
        <translation>Choice of building materials</translation>
    </message>
    <message>
        <source>&amp;Baustoffe aller Bauberichte</source>
        <translation>Building materials of &amp;all reports</translation>
    </message>
    <message>
        <source>Baustoffe aus &amp;aktuellem Baubericht</source>
        <translation>Building materials of the current &amp;report</translation>
    </message>
    <message>
        <source>Nur Baustoffe der &amp;Firma</source>
        <translation>&amp;Only building materials of the company</translation>
    </message>
    <message>
        <source>Baustoffe &amp;ohne Firmenzuordnung</source>
        <translation>Building materials &amp;without a company</translation>
    </message>
    <message>
        <source>Liste der wichtigen Baumaßnahmen drucken</source>
        <translation>Print list of important construction measures</translation>
    </message>
    <message>
        <source> Baumaßnahmen.pdf</source>
        <translation> Construction measures.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baumaßnahmen</source>
        <translation>Choice of construction measures</translation>
    </message>
    <message>
        <source>&amp;Baumaßnahmen aller Bauberichte</source>
        <translation>Construction measures of &amp;all reports</translation>
    </message>
    <message>
        <source>Baumaßnahmen aus &amp;aktuellem Baubericht</source>
        <translation>Construction measures of the current &amp;report</translation>
    </message>
    <message>
        <source>Nur Baumaßnahmen der &amp;Firma</source>
        <translation>&amp;Only construction measures of the company</translation>
    </message>
    <message>
        <source>Baumaßnahmen &amp;ohne Firmenzuordnung</source>
        <translation>Construction measures &amp;without a company</translation>
    </message>
    <message>
        <source>Liste der Pläne und Dokumente drucken</source>
        <translation>Print list of plans and documents</translation>
    </message>
    <message>
        <source> Pläne_Dokumente.pdf</source>
        <translation> Plans_Documents.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Pläne und Dokumente</source>
        <translation>Choice of plans and documents</translation>
    </message>
    <message>
        <source>&amp;Pläne und Dokumente aller Bauberichte</source>
        <translation>Plans and documents of &amp;all reports</translation>
    </message>
    <message>
        <source>Pläne und Dokumente aus aktuellem &amp;Baubericht</source>
        <translation>Plans and documents of the current &amp;report</translation>
    </message>
    <message>
        <source>Nur Pläne und Dokumente der &amp;Firma</source>
        <translation>&amp;Only plans and documents of the company</translation>
    </message>
    <message>
        <source>Pläne und Dokumente &amp;ohne Firmenzuordnung</source>
        <translation>Plans and documents &amp;without a company</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten</source>
        <translation>Site staffing and time sheets</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Print site staffing</translation>
    </message>
    <message>
        <source> Baubesetzung.pdf</source>
        <translation> Site staffing.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baubesetzung</source>
        <translation>Choice of site staffing</translation>
    </message>
    <message>
        <source>&amp;Baubesetzung aller Bauberichte</source>
        <translation>Site staffing of &amp;all reports</translation>
    </message>
    <message>
        <source>Baubesetzung aus aktuellem &amp;Baubericht</source>
        <translation>Site staffing of the current &amp;report</translation>
    </message>
    <message>
        <source>Nur Baubesetzung der &amp;Firma</source>
        <translation>&amp;Only site staffing of the company</translation>
    </message>
    <message>
        <source>Auch Baubesetzung &amp;ohne Firmenzuordnung</source>
        <translation>Also site staffing &amp;without a company</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Equipment use</translation>
    </message>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Print equipment use</translation>
    </message>
    <message>
        <source> Geräteeinsatz.pdf</source>
        <translation> Equipment use.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Geräte und Maschinen</source>
        <translation>Choice of equipment and machines</translation>
    </message>
    <message>
        <source>&amp;Geräte und Maschinen aller Bauberichte</source>
        <translation>Equipment and machines of &amp;all reports</translation>
    </message>
    <message>
        <source>Geräte und Maschinen aus aktuellem &amp;Baubericht</source>
        <translation>Equipment and machines of the current &amp;report</translation>
    </message>
    <message>
        <source>Nur Geräte und Maschinen der &amp;Firma</source>
        <translation>&amp;Only equipment and machines of the company</translation>
    </message>
    <message>
        <source>Auch Geräte und Maschinen &amp;ohne Firmenzuordnung</source>
        <translation>Also equipment and machines &amp;without a company</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Companies</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Save as PD&amp;F</translation>
    </message>
    <message>
        <source>Alle wählen</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Nach &amp;Datum</source>
        <translation>By &amp;date</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>By date of entry</translation>
    </message>
    <message>
        <source>Nach Datum</source>
        <translation>By date</translation>
    </message>
    <message>
        <source>Nach Aufarbeitungsdatum</source>
        <translation>By rework date</translation>
    </message>
    <message>
        <source>Nach Beseitigungsdatum</source>
        <translation>By removal date</translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Nach Firmenname</source>
        <translation>By company name</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtstundenanzahl</source>
        <translation>Additional company &amp;list with total hours</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtleistungszeiten</source>
        <translation>Additional company &amp;list with total working times</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder innerhalb der Liste</source>
        <translation>Pictures within the list</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder als Anhang</source>
        <translation>Pictures as an appendix</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Pictures without a defect</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Sie haben keine Firma gewählt!</source>
        <translation>You have not chosen a company!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Mängel!</source>
        <translation>The selection contains no defects!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Behinderungen!</source>
        <translation>The selection contains no obstructions!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Verzüge!</source>
        <translation>The selection contains no delays!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Weisungen!</source>
        <translation>The selection contains no directives!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Zusatzleistungen!</source>
        <translation>The selection contains no additional services!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Baustoffe!</source>
        <translation>The selection contains no building materials!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine wichtigen Baumaßnahmen!</source>
        <translation>The selection contains no important construction measures!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Pläne und Dokumente!</source>
        <translation>The selection contains no plans or documents!</translation>
    </message>
</context>
<context>
    <name>CMfMangelPrintout</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Removal by: </translation>
    </message>
    <message>
        <source>1 Mangel</source>
        <translation>1 defect</translation>
    </message>
    <message>
        <source>%1 Mängel</source>
        <translation>%1 defects</translation>
    </message>
</context>
<context>
    <name>CMfPrintFirmList</name>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Telefax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Handy:</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
</context>
<context>
    <name>CMfPrintPreview</name>
    <message>
        <source>Seite %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Print preview</translation>
    </message>
</context>
<context>
    <name>CMfPrintout</name>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Save as PDF document</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits und kann nicht überschrieben werden.
Überprüfen Sie
- ob die Datei bereits geöffnet ist
- Ihre Schreibrechte für die Datei.</source>
        <translation>The file
%1
already exists and cannot be overwritten.
Please check
- whether the file is already open
- your write permissions for the file.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Druck-Ansicht kann nicht angezeigt werden, weil die Seite
%1
nicht gespeichert werden konnte.</source>
        <translation>The print preview cannot be shown because the page
%1
could not be saved.</translation>
    </message>
    <message>
        <source>Der Dateiname
%1
ist zu lang. Bitte wählen Sie einen kürzeren Namen.</source>
        <translation>The file name
%1
is too long. Please choose a shorter name.</translation>
    </message>
    <message>
        <source>In den Ordner
%1
kann keine Datei geschrieben werden.
Überprüfen Sie Ihre Schreibrechte für den Ordner.</source>
        <translation>The folder
%1
cannot be written to.
Please check your write permissions for the folder.</translation>
    </message>
    <message>
        <source>Für den Ausdruck konnte kein temporärer Ordner angelegt werden.</source>
        <translation>No temporary folder could be created for the printout.</translation>
    </message>
    <message>
        <source>Die PDF-Datei
%1
wurde nicht geschrieben.</source>
        <translation>The PDF file
%1
was not written.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht angelegt werden.</source>
        <translation>The file
%1
cannot be created.</translation>
    </message>
    <message>
        <source>Kopf- und Fußzeile</source>
        <translation>Header and footer</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Die Schriftgröße wurde herabgesetzt, damit alles auf die Seiten passt:</source>
        <translation>The font size was reduced so that everything fits on the pages:</translation>
    </message>
    <message>
        <source>Diese Angaben fanden auf den Seiten keinen Platz und wurden nicht gedruckt:</source>
        <translation>These details did not fit on the pages and were not printed:</translation>
    </message>
    <message>
        <source>Diese Bilder fanden auf den Seiten nicht den Platz für 15 mm auf ihrer kürzeren Seite und wurden kleiner gedruckt:</source>
        <translation>These photos did not find the room for 15 mm on their shorter side on the pages and were printed smaller:</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutAuxiliaryServices</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDelays</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Rework by: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDeliveries</name>
    <message>
        <source>Plandatum: </source>
        <translation>Plan date: </translation>
    </message>
    <message>
        <source>Übergeben am: </source>
        <translation>Handed over on: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDirectives</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutEquipment</name>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Print equipment use</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!</source>
        <translation>The chosen date range contains no equipment use!</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Standstill: </translation>
    </message>
    <message>
        <source>Einsatzzeiten: </source>
        <translation>Operating times: </translation>
    </message>
    <message>
        <source>Leistungszeiten: </source>
        <translation>Working times: </translation>
    </message>
    <message>
        <source>1 Geräteeinsatz</source>
        <translation>1 equipment use</translation>
    </message>
    <message>
        <source>%1 Geräteeinsätze</source>
        <translation>%1 equipment uses</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutMaterials</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutObstructions</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Removal by: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutReport</name>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Removal by: </translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Rework by: </translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Für den Ausdruck konnte kein temporärer Ordner angelegt werden.</source>
        <translation>No temporary folder could be created for the printout.</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Bild kann nicht gelesen werden</source>
        <translation>Picture cannot be read</translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>etc...</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>man-hours</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>person</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>persons</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Berichtskopf</source>
        <translation>Report header</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutSettings</name>
    <message>
        <source>Seitenränder</source>
        <translation>Page margins</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Bottom:</translation>
    </message>
    <message>
        <source>Standardeinstellungen</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Print settings</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutTimeRecording</name>
    <message>
        <source>%1 (Fortsetzung)</source>
        <translation>%1 (continued)</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Print site staffing</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keine Berichte!</source>
        <translation>The chosen date range contains no reports!</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>man-hours</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>person</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>persons</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Baubesetzung!</source>
        <translation>The selection contains no site staffing!</translation>
    </message>
    <message>
        <source>im Baubericht: %1</source>
        <translation>in the report: %1</translation>
    </message>
</context>
<context>
    <name>CMfProjectLogoDialog</name>
    <message>
        <source>Logo bearbeiten</source>
        <translation>Edit logo</translation>
    </message>
    <message>
        <source>Erstes Logo</source>
        <translation>First logo</translation>
    </message>
    <message>
        <source>Zweites Logo</source>
        <translation>Second logo</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CMfProjectLogoPanel</name>
    <message>
        <source>Neues Logo einfügen</source>
        <translation>Insert new logo</translation>
    </message>
    <message>
        <source>Aktuelles Logo entfernen</source>
        <translation>Remove current logo</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>Logo auswählen</source>
        <translation>Choose logo</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Pictures (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>CMfTablePrintout</name>
    <message>
        <source>Die Tabelle konnte nicht formatiert werden.
Bitte wählen Sie eine Schriftgröße kleiner als 6-Punktschrift.</source>
        <translation>The table could not be formatted.
Please choose a font size smaller than 6 points.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Diese Bilder konnten nicht gelesen werden und sind durch einen Platzhalter ersetzt: Foto-Nr. %1</source>
        <translation>These pictures could not be read and are replaced by a placeholder: photo no. %1</translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>etc...</translation>
    </message>
    <message>
        <source>1 Eintrag</source>
        <translation>1 entry</translation>
    </message>
    <message>
        <source>%1 Einträge</source>
        <translation>%1 entries</translation>
    </message>
</context>
<context>
    <name>CompleterEditor</name>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Weather cloud cover</translation>
    </message>
    <message>
        <source>wolkenlos</source>
        <translation>cloudless</translation>
    </message>
    <message>
        <source>heiter</source>
        <translation>fair</translation>
    </message>
    <message>
        <source>wolkig</source>
        <translation>cloudy</translation>
    </message>
    <message>
        <source>stark bewölkt</source>
        <translation>overcast</translation>
    </message>
    <message>
        <source>bedeckt</source>
        <translation>covered</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Weather precipitation</translation>
    </message>
    <message>
        <source>trocken</source>
        <translation>dry</translation>
    </message>
    <message>
        <source>Niesel</source>
        <translation>drizzle</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>rain</translation>
    </message>
    <message>
        <source>Schauer</source>
        <translation>showers</translation>
    </message>
    <message>
        <source>Hagel</source>
        <translation>hail</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>snow</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>thunderstorm</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>fog</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Weather wind</translation>
    </message>
    <message>
        <source>windstill</source>
        <translation>calm</translation>
    </message>
    <message>
        <source>windig</source>
        <translation>windy</translation>
    </message>
    <message>
        <source>böig</source>
        <translation>gusty</translation>
    </message>
    <message>
        <source>stürmisch</source>
        <translation>stormy</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Building materials</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Building material</translation>
    </message>
    <message>
        <source>Beispiel &quot;Beton&quot;:</source>
        <translation>Example &quot;concrete&quot;:</translation>
    </message>
    <message>
        <source>Zement, Zuschläge, Zusatzmittel, Zusatzstoffe</source>
        <translation>Cement, aggregates, admixtures, additives</translation>
    </message>
    <message>
        <source>Baustellenbeton..., mit Zuschlag..., Zusätze..., Zementgehalt...</source>
        <translation>Site-mixed concrete..., with aggregate..., additives..., cement content...</translation>
    </message>
    <message>
        <source>Transportbeton..., Betonsortenverzeichnis..., Fahrzeugvz...</source>
        <translation>Ready-mixed concrete..., concrete grade list..., vehicle list...</translation>
    </message>
    <message>
        <source>Betonfertigteile..., Bauteil..., Bauabschnitt...</source>
        <translation>Precast concrete parts..., component..., section...</translation>
    </message>
    <message>
        <source>Betonstahl..., Sorte...</source>
        <translation>Reinforcing steel..., grade...</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>geliefert</source>
        <translation>delivered</translation>
    </message>
    <message>
        <source>gelagert</source>
        <translation>stored</translation>
    </message>
    <message>
        <source>eingebaut</source>
        <translation>installed</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Lieferschein-Nr.:</source>
        <translation>Delivery note no.:</translation>
    </message>
    <message>
        <source>Chargen-Nr.:</source>
        <translation>Batch no.:</translation>
    </message>
    <message>
        <source>Lagerplatz:</source>
        <translation>Storage place:</translation>
    </message>
    <message>
        <source>Einbauort:</source>
        <translation>Place of installation:</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>m³</source>
        <translation>m³</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Construction measures</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Beton einbringen, Betontemp., LuftTemp., Witterung...</source>
        <translation>Placing concrete, concrete temp., air temp., weather...</translation>
    </message>
    <message>
        <source>Ausschal-Arbeiten...</source>
        <translation>Stripping formwork...</translation>
    </message>
    <message>
        <source>Nachbehandlung, Methode, Dauer...</source>
        <translation>Curing, method, duration...</translation>
    </message>
    <message>
        <source>Betonprobekörper..., Bezeichnung..., Bauteil..., Prüfergebnis...</source>
        <translation>Concrete test specimens..., designation..., component..., test result...</translation>
    </message>
    <message>
        <source>Frischbetonuntersuchung..., </source>
        <translation>Fresh concrete testing..., </translation>
    </message>
    <message>
        <source>Tragwerk-Eingriffe</source>
        <translation>Structural interventions</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Time recording</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Site manager</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Foreman/foremen</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Charge hand</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Skilled worker</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Helper</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Room name</translation>
    </message>
    <message>
        <source>Büro</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Kitchen</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>WC</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Corridor</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Staircase</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Room book no.</translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation>BF-001</translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation>GF-001</translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation>UF-001</translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation>AT-001</translation>
    </message>
    <message>
        <source>&lt;Neuer Eintrag&gt;</source>
        <translation>&lt;New entry&gt;</translation>
    </message>
    <message>
        <source>Alle Completer zurücksetzen</source>
        <translation>Reset all word lists</translation>
    </message>
    <message>
        <source>Alle Completer werden auf den Auslieferungszustand zurückgesetzt.
Alle eingegebenen Textvorschläge werden dabei gelöscht!</source>
        <translation>All word lists are reset to their original state.
All text suggestions you entered will be deleted!</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Discard the changes?</translation>
    </message>
</context>
<context>
    <name>CompleterEditorClass</name>
    <message>
        <source>Autovervollständigen bearbeiten</source>
        <translation>Edit auto-completion</translation>
    </message>
    <message>
        <source>Textvorschläge aktivieren:</source>
        <translation>Enable text suggestions:</translation>
    </message>
    <message>
        <source>Schaltet alle Completer ein</source>
        <translation>Switches all word lists on</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Schaltet alle Completer aus</source>
        <translation>Switches all word lists off</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Fügt dem aktuellen Completer einen Eintrag hinzu</source>
        <translation>Adds an entry to the current word list</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Add entry</translation>
    </message>
    <message>
        <source>Entfernt den selektierten Eintrag aus dem Completer</source>
        <translation>Removes the selected entry from the word list</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Delete entry</translation>
    </message>
    <message>
        <source>Löscht alle Einträge des aktuellen Completers</source>
        <translation>Deletes all entries of the current word list</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Setzt alles auf den Auslieferzustand zurück</source>
        <translation>Resets everything to the original state</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CompleterModel</name>
    <message>
        <source>Feld</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>HNXAudioPlayer</name>
    <message>
        <source>Sprachaufnahme abspielen</source>
        <translation>Play voice recording</translation>
    </message>
    <message>
        <source>Lautstärke einstellen</source>
        <translation>Set volume</translation>
    </message>
    <message>
        <source>Geben Sie hier den Text ein</source>
        <translation>Enter the text here</translation>
    </message>
    <message>
        <source>Abspielpostion</source>
        <translation>Playback position</translation>
    </message>
    <message>
        <source>Gesamtlänge der Aufnahme</source>
        <translation>Total length of the recording</translation>
    </message>
    <message>
        <source>Abspielposition einstellen</source>
        <translation>Set playback position</translation>
    </message>
    <message>
        <source>5 Sekunden zurückspringen
Sie können auch die Tastenkombination Strg + Pfeil links verwenden</source>
        <translation>Jump back 5 seconds
You can also use the keys Ctrl + Left arrow</translation>
    </message>
    <message>
        <source>Play / Pause
Sie können auch die Tastenkombination Strg + Pfeil unten verwenden</source>
        <translation>Play / Pause
You can also use the keys Ctrl + Down arrow</translation>
    </message>
    <message>
        <source>5 Sekunden vorspringen
Sie können auch die Tastenkombination Strg + Pfeil rechts verwenden</source>
        <translation>Jump forward 5 seconds
You can also use the keys Ctrl + Right arrow</translation>
    </message>
    <message>
        <source>Aufnahme löschen</source>
        <translation>Delete recording</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Beenden und Text übernehmen</source>
        <translation>Finish and keep the text</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Beenden und Text verwerfen</source>
        <translation>Finish and discard the text</translation>
    </message>
    <message>
        <source>Bitte spielen Sie das Diktat ab und schreiben Sie den Text in das Text-Feld. Folgende Tastenkombinationen stehen zur Verfügung:
  Strg + Pfeil unten	= Diktat anhalten / fortsetzen
  Strg + Pfeil links	= 5 Sekunden zurückspringen
  Strg + Pfeil rechts	= 5 Sekunden vorspringen</source>
        <translation>Please play the dictation and write the text into the text field. These key combinations are available:
  Ctrl + Down arrow	= pause / resume the dictation
  Ctrl + Left arrow	= jump back 5 seconds
  Ctrl + Right arrow	= jump forward 5 seconds</translation>
    </message>
    <message>
        <source>aufgenommen am %1 um %2 Uhr</source>
        <translation>recorded on %1 at %2</translation>
    </message>
    <message>
        <source>Diktat löschen</source>
        <translation>Delete dictation</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Dictation</translation>
    </message>
    <message>
        <source>Soll das %1gelöscht werden?</source>
        <translation>Delete the %1?</translation>
    </message>
    <message>
        <source>Der Text wurde geändet.

Änderungen verwerfen?</source>
        <translation>The text was changed.

Discard the changes?</translation>
    </message>
    <message>
        <source>Soll das %1tatsächlich gelöscht werden?</source>
        <translation>Do you really want to delete the %1?</translation>
    </message>
    <message>
        <source>Das Diktat kann nicht abgespielt werden.
%1</source>
        <translation>The dictation cannot be played.
%1</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gelöscht werden.</source>
        <translation>The dictation could not be deleted.</translation>
    </message>
</context>
<context>
    <name>HNXAudioRecordDialog</name>
    <message>
        <source>Diktat erstellen</source>
        <translation>Create dictation</translation>
    </message>
    <message>
        <source>Mit der Velquist App können Sie bequem auf der Baustelle Texte diktieren, die später im Büro transkribiert werden können. Zu diesem Feld ist noch kein Audio-Diktat vorhanden.</source>
        <translation>With the Velquist app you can dictate texts conveniently on the building site and transcribe them later in the office. There is no audio dictation for this field yet.</translation>
    </message>
    <message>
        <source>Bitte benutzen Sie die Velquist App, um Diktate direkt auf der Baustelle zu erstellen.</source>
        <translation>Please use the Velquist app to make dictations directly on the building site.</translation>
    </message>
    <message>
        <source>Alternativ können Sie Diktate im mp3 - Format mit einem anderen Programm erstellen und die mp3 - Datei zum Merkfolio hinzufügen.

Hierzu können Sie Ihr bevorzugtes Aufnahmeprogramm hinterlegen und es künftig direkt aus dem Merkfolio starten:</source>
        <translation>Alternatively you can make dictations in mp3 format with another program and add the mp3 file to Merkfolio.

For this you can register your preferred recording program and start it directly from Merkfolio in future:</translation>
    </message>
    <message>
        <source>Programm wählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen</source>
        <translation>Click to register your preferred recording program</translation>
    </message>
    <message>
        <source>Programm starten</source>
        <translation>Start program</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu starten</source>
        <translation>Click to start your preferred recording program</translation>
    </message>
    <message>
        <source>Nachdem Sie das Diktat erstellt haben, fügen Sie bitte die mp3-Datei dem Merkfolio hinzu:</source>
        <translation>When you have made the dictation, please add the mp3 file to Merkfolio:</translation>
    </message>
    <message>
        <source>Velquist App</source>
        <translation>Velquist app</translation>
    </message>
    <message>
        <source>Anklicken um die Velquist App Seite im Play Store zu öffnen</source>
        <translation>Click to open the Velquist app&apos;s page in the Play Store</translation>
    </message>
    <message>
        <source>Aufnahme hinzufügen</source>
        <translation>Add recording</translation>
    </message>
    <message>
        <source>Anklicken um dem Merkfolio ein Diktat im mp3-Format hizuzufügen</source>
        <translation>Click to add a dictation in mp3 format to Merkfolio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm auswählen</source>
        <translation>Choose recording program</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist kein ausführbares Programm.</source>
        <translation>The file
%1
is not an executable program.</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm starten</source>
        <translation>Start recording program</translation>
    </message>
    <message>
        <source>Es ist kein Aufnahmeprogramm hinterlegt.
Um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen, klicken Sie auf &apos;Programm wählen&apos;.</source>
        <translation>No recording program is registered.
To register your preferred recording program, click &apos;Choose program&apos;.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Das Aufnahmeprogramm
%1
konnte nicht gestartet werden.</source>
        <translation>The recording program
%1
could not be started.</translation>
    </message>
    <message>
        <source>Diktat auswählen</source>
        <translation>Choose dictation</translation>
    </message>
    <message>
        <source>Diktate (*.mp3)</source>
        <translation>Dictations (*.mp3)</translation>
    </message>
    <message>
        <source>Diktat hinzufügen</source>
        <translation>Add dictation</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gespeichert werden.
%1</source>
        <translation>The dictation could not be saved.
%1</translation>
    </message>
    <message>
        <source>Das Dikat wurde dem Merkfolio hinzugefügt.</source>
        <translation>The dictation was added to Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gelesen werden.</source>
        <translation>The file
%1
cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist leer.</source>
        <translation>The file
%1
is empty.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist zu groß. Ein Diktat darf höchstens %2 MB groß sein.</source>
        <translation>The file
%1
is too large. A dictation may be at most %2 MB.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist keine mp3-Datei.</source>
        <translation>The file
%1
is not an mp3 file.</translation>
    </message>
    <message>
        <source>Der Bautagesbericht wurde nicht gefunden.</source>
        <translation>The daily report was not found.</translation>
    </message>
</context>
<context>
    <name>HNXBackupConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Data backup</translation>
    </message>
    <message>
        <source>Hier legen Sie fest, wieviele Backup-Dateien maximal erzeugt werden.
Eine neue Backup-Datei wird immer dann erzeugt, wenn Sie das
Merkfolio speichern.
Sie dient der Wiederherstellung vorheriger Versionen durch
Umbenennen der Dateiendung.
Je höher die Anzahl, desto ältere Versionen können
wiederhergestellt werden aber desto größer ist der Speicherbedarf.
</source>
        <translation>Here you set the largest number of backup files that are made.
A new backup file is made each time you save Merkfolio.
It serves to restore earlier versions by renaming the file extension.
The higher the number, the older the versions that can be restored,
but the more disk space is needed.
</translation>
    </message>
    <message>
        <source>Anzahl der Sicherungs-Dateien:</source>
        <translation>Number of backup files:</translation>
    </message>
</context>
<context>
    <name>HNXCompanyDialog</name>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Create trade / construction company</translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation>Trade:</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person anlegen</source>
        <translation>Create person involved in the construction</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person / Baufirma anlegen</source>
        <translation>Create person involved / construction company</translation>
    </message>
    <message>
        <source>Bitte auswählen</source>
        <translation>Please choose</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma anlegen</source>
        <translation>Create trade/construction company</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Last name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImport</name>
    <message>
        <source>Import von Adressen</source>
        <translation>Address import</translation>
    </message>
    <message>
        <source>Die Adressen konnten nicht gespeichert werden. Es wurde keine Adresse importiert.</source>
        <translation>The addresses could not be saved. No address was imported.</translation>
    </message>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>%1 addresses were added to the company list.</translation>
    </message>
    <message>
        <source>Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.</source>
        <translation>Texts of %1 address fields were shortened because they were too long for the company list.</translation>
    </message>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Assignment to the company list</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Start the import</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancel the import</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportDialog</name>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>Adressdatei zur Firmenliste hinzufügen</source>
        <translation>Add address file to the company list</translation>
    </message>
    <message>
        <source>Bitte stellen Sie das Trennzeichen und den Ursprung der importierten Datei ein.
Wenn die erste Zeile Spaltennamen enthält, können Sie den Import bei zweiten Zeile beginnen. </source>
        <translation>Please set the separator and the origin of the imported file.
If the first line holds column names, you can start the import at the second line. </translation>
    </message>
    <message>
        <source>Import beginnen in Zeile</source>
        <translation>Start import at line</translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Wählen Sie hier das Trennzeichen, das in der Adressdatei zum Trennen der Felder verwendet wird</source>
        <translation>Choose the separator that divides the fields in the address file</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Kommas getrennt sind</source>
        <translation>Click here when the fields of the address data are separated by commas</translation>
    </message>
    <message>
        <source>Tabstopp</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Tabstopps getrennt sind</source>
        <translation>Click here when the fields of the address data are separated by tabs</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Semikolons getrennt sind</source>
        <translation>Click here when the fields of the address data are separated by semicolons</translation>
    </message>
    <message>
        <source>Andere:</source>
        <translation>Other:</translation>
    </message>
    <message>
        <source>Klicken Sie hier, um ein anderes Trennzeichen auszuwählen</source>
        <translation>Click here to choose another separator</translation>
    </message>
    <message>
        <source>Geben Sie hier das Trennzeichen ein</source>
        <translation>Enter the separator here</translation>
    </message>
    <message>
        <source>Dateiursprung</source>
        <translation>File origin</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Kodierung der Adressdatei</source>
        <translation>Choose the encoding of the address file</translation>
    </message>
    <message>
        <source>Datenvorschau</source>
        <translation>Data preview</translation>
    </message>
    <message>
        <source>Vorschau der Adressdaten bei gewähltem Trennzeichen</source>
        <translation>Preview of the address data with the chosen separator</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Felder der Adressdatei der Firmenliste zuordnen</source>
        <translation>Assign the fields of the address file to the company list</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancel the import</translation>
    </message>
    <message>
        <source>Ein Anführungszeichen der Datei wird nicht geschlossen; der Rest der Datei ab dort wurde nicht gelesen.
Gelesene Datensätze: %1</source>
        <translation>A quotation mark in the file is not closed; the rest of the file from there on was not read.
Records read: %1</translation>
    </message>
    <message>
        <source>Der Datensatz %1 der Datei hat %2 Felder. Die Zuordnung zur Firmenliste kann höchstens %3 Felder eines Datensatzes verwenden; die Felder dahinter werden nicht angezeigt und nicht importiert.
Bitte prüfen Sie das Trennzeichen.</source>
        <translation>Record %1 of the file has %2 fields. The assignment to the company list can use at most %3 fields of a record; the fields after them are neither shown nor imported.
Please check the separator.</translation>
    </message>
    <message>
        <source>Datenvorschau: die Datei enthält keinen Datensatz, der importiert werden kann.</source>
        <translation>Data preview: the file holds no record that can be imported.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und kann nicht als Adressdatei gelesen werden.</source>
        <translation>%1 is not a regular file and cannot be read as an address file.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist %2 MB groß. Adressdateien können bis zu %3 MB groß sein.</source>
        <translation>The file %1 is %2 MB in size. Address files can be up to %3 MB.</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportMfoDialog</name>
    <message>
        <source>Alle auswählen</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the construction</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Trades/construction companies</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Import-Datenbank:
%1</source>
        <translation>Error opening the import database:
%1</translation>
    </message>
    <message>
        <source>Firmen-Import</source>
        <translation>Company import</translation>
    </message>
    <message>
        <source>Die Firmenliste der Import-Datenbank ist leer.</source>
        <translation>The company list of the import database is empty.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Tabelle company fehlt</source>
        <translation>Table company is missing</translation>
    </message>
    <message>
        <source>Tabelle company ungültig</source>
        <translation>Table company is invalid</translation>
    </message>
    <message>
        <source>SQL Error</source>
        <translation>SQL Error</translation>
    </message>
    <message>
        <source>Sie haben keine Datensätze zum Import ausgewählt</source>
        <translation>You have not chosen any records to import</translation>
    </message>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>%1 addresses were added to the company list.</translation>
    </message>
    <message>
        <source>Neben der Import-Datenbank liegt %1. Öffnen Sie sie zuerst im Merkfolio; danach kann importiert werden.</source>
        <translation>There is %1 beside the import database. Open it in Merkfolio first; then it can be imported.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt %2, keine gewöhnliche Datei. Merkfolio hat daraus nichts gelesen.</source>
        <translation>Under the name
%1
there is %2, not a regular file. Merkfolio has read nothing from it.</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportSelectDialog</name>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Import-Datei</source>
        <translation>Import file</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: %1</source>
        <translation>Record of the import file shown: %1</translation>
    </message>
    <message>
        <source>Ziel des Imports</source>
        <translation>Import target</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the construction</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der am Bau beteiligten Personen hinzufügen</source>
        <translation>Add the imported addresses to the list of persons involved in the construction</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Trades / construction companies</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der Gewerke / Baufirmen hinzufügen</source>
        <translation>Add the imported addresses to the list of trades / construction companies</translation>
    </message>
    <message>
        <source>Beide Listen (manuell zuordnen)</source>
        <translation>Both lists (assign by hand)</translation>
    </message>
    <message>
        <source>Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu.</source>
        <translation>In the table, assign the fields of the import file to the fields of the company list.</translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>Vorheriger Datensatz</source>
        <translation>Previous record</translation>
    </message>
    <message>
        <source>Nächster Datensatz</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>nicht zuordnen</source>
        <translation>do not assign</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>fehlerhafte Zuordnung der Felder</source>
        <translation>wrong assignment of the fields</translation>
    </message>
    <message>
        <source>Sie haben keine Felder der Firmenliste ausgewählt!</source>
        <translation>You have not chosen any fields of the company list!</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Type/trade</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportSelectRecordsDialog</name>
    <message>
        <source>Import-Ziel</source>
        <translation>Import target</translation>
    </message>
    <message>
        <source>Das Merkfolio verwaltet die Adressen in zwei getrennten Listen, einer Gewerkeliste für ausführende Baufirmen und einer Beteiligtenliste für die übrigen Teilnehmer. Beim Import müssen Sie entscheiden, in welche Liste die neuen Einträge importiert werden.</source>
        <translation>Merkfolio keeps the addresses in two separate lists, a trade list for the executing construction companies and a list of the other people involved. When importing you decide into which list the new entries go.</translation>
    </message>
    <message>
        <source>Alle Adressen auswählen: </source>
        <translation>Select all addresses: </translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the construction</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Trades / construction companies</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>nicht importieren</source>
        <translation>do not import</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person</source>
        <translation>Person involved in the construction</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma</source>
        <translation>Trade/construction company</translation>
    </message>
</context>
<context>
    <name>HNXDateEdit</name>
    <message>
        <source>Datum auswählen</source>
        <translation>Choose date</translation>
    </message>
    <message>
        <source>d.M.yy</source>
        <comment>Kurz-Format zum Parsen eines Datum-Strings</comment>
        <translation>d/M/yy</translation>
    </message>
    <message>
        <source>d.M.yyyy</source>
        <comment>Lang-Format zum Parsen eines Datum-Strings</comment>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <comment>Lang-Format zum Generieren eines Datum-Strings</comment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Format-Fehler</source>
        <translation>Format error</translation>
    </message>
    <message>
        <source>Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!</source>
        <translation>The date entered is not correct. Please use the format DD/MM/YYYY!</translation>
    </message>
</context>
<context>
    <name>HNXDiaryFolder</name>
    <message>
        <source>nichts</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>eine Verknüpfung</source>
        <translation>a link</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>eine Pipe</source>
        <translation>a pipe</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>ein Gerät</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>eine Datei mit weiteren Namen</source>
        <translation>a file with further names</translation>
    </message>
    <message>
        <source>eine Datei</source>
        <translation>a file</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>no regular file</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
lag %2, keine gewöhnliche Datei mit nur einem Namen. Merkfolio hat sie weder geöffnet noch beschrieben.</source>
        <translation>Under the name
%1
there was %2, not a regular file with a single name. Merkfolio neither opened nor wrote to it.</translation>
    </message>
    <message>
        <source>Der Vorgang wurde deshalb nicht ausgeführt.</source>
        <translation>The operation was therefore not carried out.</translation>
    </message>
    <message>
        <source>Sie wurde beiseitegelegt als
%1</source>
        <translation>It was set aside as
%1</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört dem Benutzer %2. Merkfolio hat sie weder geöffnet noch ersetzt.</source>
        <translation>The file
%1
belongs to the user %2. Merkfolio has neither opened nor replaced it.</translation>
    </message>
    <message>
        <source>Einer Verknüpfung folgt Merkfolio nur, wenn sie Ihnen gehört und in einem Ordner liegt, in den niemand sonst schreiben darf.</source>
        <translation>Merkfolio follows a link only when it belongs to you and lies in a folder no one else may write to.</translation>
    </message>
    <message>
        <source>Sie zeigt auf
%1
und das ist keine Merkfolio-Datei, die Ihnen gehört.</source>
        <translation>It points to
%1
and that is no Merkfolio file of yours.</translation>
    </message>
    <message>
        <source>Die Liste von Datei → Öffnen zeigt nur Dateien, deren Name auf .mf2 endet: Um die aufbewahrte Datei zu öffnen, geben Sie dort ihren vollständigen Namen ein, oder benennen Sie sie zuerst so um, dass ihr Name auf .mf2 endet.</source>
        <translation>The list of File → Open shows only files whose name ends in .mf2: to open the kept file, enter its full name there, or first rename it so that its name ends in .mf2.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner, in den auch andere Benutzer schreiben dürfen, und jeder von ihnen kann sie durch eine eigene ersetzen.</source>
        <translation>It lies in a folder that other users may write to as well, and any of them can replace it with one of their own.</translation>
    </message>
    <message>
        <source>Der Ordner
%1
ist eine Verknüpfung. Sie gehört dem Benutzer %2 und zeigt auf %3.</source>
        <translation>The folder
%1
is a link. It belongs to the user %2 and points to %3.</translation>
    </message>
    <message>
        <source>Der Weg zu
%1
führt über die Verknüpfung
%2
Sie gehört dem Benutzer %3 und zeigt auf %4.</source>
        <translation>The path to
%1
leads through the link
%2
It belongs to the user %3 and points to %4.</translation>
    </message>
    <message>
        <source>Merkfolio folgt ihr nicht; der Vorgang wurde nicht ausgeführt.</source>
        <translation>Merkfolio does not follow it; the operation was not carried out.</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört Ihnen, aber Ihre Zugriffsrechte auf sie erlauben Ihnen nicht, sie zu öffnen. Ob ein anderes Programm sie gerade benutzt, lässt sich so nicht prüfen; Merkfolio ersetzt sie deshalb nicht. Geben Sie sich die Rechte an der Datei zurück, oder wählen Sie einen anderen Namen.</source>
        <translation>The file
%1
belongs to you, but your access rights to it do not allow you to open it. Whether another program is using it right now cannot be checked this way, so Merkfolio does not replace it. Restore your access rights to the file, or choose another name.</translation>
    </message>
    <message>
        <source>%1 des Benutzers %2</source>
        <translation>%1 belonging to the user %2</translation>
    </message>
    <message>
        <source>Ein anderer Benutzer hat sie angelegt, und sie zeigt, wohin er bestimmt hat: Merkfolio folgt nur Verknüpfungen, die Ihnen oder dem System gehören.</source>
        <translation>Another user made it, and it points wherever he chose: Merkfolio follows only links that belong to you or to the system.</translation>
    </message>
    <message>
        <source>Wem der Ordner gehört, in dem sie liegt, lässt sich nicht feststellen.</source>
        <translation>It cannot be determined who owns the folder it lies in.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner des Benutzers %1, und er kann sie jederzeit durch eine andere ersetzen.</source>
        <translation>It lies in a folder of the user %1, and he can replace it with another at any time.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner, in dem auch andere Benutzer Dateien anlegen dürfen. Ersetzen können sie diese Verknüpfung dort nicht, aber Merkfolio folgt Verknüpfungen nur in Ordnern, in die niemand sonst schreiben darf.</source>
        <translation>It lies in a folder in which other users may create files as well. They cannot replace this link there, but Merkfolio follows links only in folders no one else may write to.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt eine Verknüpfung. Sie gehört dem Benutzer %2 und zeigt auf %3.</source>
        <translation>Under the name
%1
there is a link. It belongs to the user %2 and points to %3.</translation>
    </message>
</context>
<context>
    <name>HNXDiaryGate</name>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 ist zu groß für ein Journal dieser Datei</source>
        <translation>%1 is too large for a journal of this file</translation>
    </message>
    <message>
        <source>Tabelle hnx fehlt</source>
        <translation>Table hnx is missing</translation>
    </message>
    <message>
        <source>Tabelle entry_photo fehlt</source>
        <translation>Table entry_photo is missing</translation>
    </message>
    <message>
        <source>Tabelle entry_scheduleddelivery fehlt</source>
        <translation>Table entry_scheduleddelivery is missing</translation>
    </message>
    <message>
        <source>Tabelle %1 fehlt</source>
        <translation>Table %1 is missing</translation>
    </message>
    <message>
        <source>Die Datei ist keine vollständige SQLite-Datenbank.</source>
        <translation>The file is not a complete SQLite database.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht als Datenbank lesen.</source>
        <translation>The file cannot be read as a database.</translation>
    </message>
    <message>
        <source>Die Datenbank ist beschädigt.</source>
        <translation>The database is damaged.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Merkfolio: %1.</source>
        <translation>The file is not a Merkfolio: %1.</translation>
    </message>
    <message>
        <source>Die Datei hat keine Dateiversion eines Merkfolios.</source>
        <translation>The file has no file version of a Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei wurde mit einer neueren Version der Merkfolio Software erstellt.</source>
        <translation>The file was created with a newer version of the Merkfolio software.</translation>
    </message>
    <message>
        <source>Die Datei enthält Trigger oder Sichten, die kein Merkfolio enthält.</source>
        <translation>The file contains triggers or views, which no Merkfolio contains.</translation>
    </message>
    <message>
        <source>Die Dateien ließen sich nicht in einen eigenen Ordner kopieren.</source>
        <translation>The files could not be copied into a folder of their own.</translation>
    </message>
    <message>
        <source>%1 ist kein Journal von SQLite.</source>
        <translation>%1 is not an SQLite journal.</translation>
    </message>
    <message>
        <source>SQLite konnte die Datei daneben nicht anwenden.</source>
        <translation>SQLite could not apply the file beside it.</translation>
    </message>
    <message>
        <source>Was SQLite aus beiden zusammen wiederhergestellt hätte, ist kein vollständiges Merkfolio: %1 Geöffnet wurde deshalb die Datei allein, wie sie zuletzt gespeichert wurde. Sie ändert sich erst, wenn Sie speichern.</source>
        <translation>What SQLite would have restored from both together is not a complete Merkfolio: %1 So the file alone was opened, as it was last saved. It changes only when you save.</translation>
    </message>
    <message>
        <source>Geöffnet wurde die Arbeitskopie mit den ungespeicherten Änderungen der früheren Sitzung. Die Datei selbst ändert sich erst, wenn Sie speichern.</source>
        <translation>What was opened is the working copy with the unsaved changes of the earlier session. The file itself changes only when you save.</translation>
    </message>
    <message>
        <source>Sie wird nicht angewendet: Die Datei wird durch den neuen Stand ersetzt.</source>
        <translation>It is not applied: the file is replaced by the new state.</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag %2: Reste eines Schreibvorgangs, der nicht abgeschlossen wurde, oder einer anderen Datei. Merkfolio selbst schreibt nie über ein solches Journal.

%3

Die Datei, wie sie war, und %2 wurden unverändert aufbewahrt als
%4</source>
        <translation>Beside the file
%1
there was %2: the remains of a write that was not completed, or of another file. Merkfolio itself never writes through such a journal.

%3

The file as it was and %2 have been kept unchanged as
%4</translation>
    </message>
    <message>
        <source>Neben der Datei liegt %1, die nicht von diesem Programm stammt. Öffnen Sie die Datei im Merkfolio; danach kann sie synchronisiert werden.</source>
        <translation>Beside the file lies %1, which does not come from this program. Open the file in Merkfolio; after that it can be synchronised.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt oder keine vollständige Merkfolio-Datei und wurde nicht kopiert.</source>
        <translation>The file is damaged or not a complete Merkfolio file and was not copied.</translation>
    </message>
    <message>
        <source>%1 nennt eine weitere Datei, die SQLite beim Anwenden löschen würde; Merkfolio schreibt nie ein solches Journal und wendet es nicht an</source>
        <translation>%1 names a further file that SQLite would delete when applying it; Merkfolio never writes such a journal and does not apply it</translation>
    </message>
    <message>
        <source>Die Datei ist momentan zur Bearbeitung geöffnet.</source>
        <translation>The file is currently open for editing.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie
%1
lässt sich nicht beiseitelegen.</source>
        <translation>The working copy
%1
cannot be put aside.</translation>
    </message>
    <message>
        <source>Neben der Datei liegt %1, und beide lassen sich nicht unverändert beiseitelegen.</source>
        <translation>There is %1 beside the file, and the two cannot be put aside unchanged.</translation>
    </message>
    <message>
        <source>Geöffnet wurde der Stand, den SQLite aus beiden zusammen wiederhergestellt hat; er ist jetzt die Datei. Prüfen Sie, ob es Ihre Daten sind.</source>
        <translation>What was opened is the state SQLite recovered from the two together; it is now the file. Check whether it is your data.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht ersetzt werden: %2</source>
        <translation>The file
%1
cannot be replaced: %2</translation>
    </message>
    <message>
        <source>Original-vor-Wiederherstellung</source>
        <translation>Original-before-recovery</translation>
    </message>
    <message>
        <source>Arbeitskopie-mit-ungespeicherten-Aenderungen</source>
        <translation>Working-copy-with-unsaved-changes</translation>
    </message>
    <message>
        <source>unlesbare-Arbeitskopie</source>
        <translation>unreadable-working-copy</translation>
    </message>
    <message>
        <source>Arbeitskopie-mit-Journal</source>
        <translation>Working-copy-with-journal</translation>
    </message>
    <message>
        <source>Arbeitskopie-einer-frueheren-Sitzung</source>
        <translation>Working-copy-of-an-earlier-session</translation>
    </message>
    <message>
        <source>Arbeitskopie-anderer-Benutzer-oder-Computer</source>
        <translation>Working-copy-of-another-user-or-computer</translation>
    </message>
    <message>
        <source>unerwartete-Datei</source>
        <translation>unexpected-file</translation>
    </message>
    <message>
        <source>vorheriger-Stand</source>
        <translation>previous-state</translation>
    </message>
</context>
<context>
    <name>HNXDiaryReplace</name>
    <message>
        <source>Neben der Datei
%1
lagen Reste eines Schreibvorgangs, die zu keiner vorhandenen Datei gehören. Sie wurden nicht angewendet, sondern aufbewahrt als
%2</source>
        <translation>Next to the file
%1
there were remains of a write that belong to no existing file. They were not applied but kept as
%2</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt eine Verknüpfung auf eine Datei, die es nicht gibt. Sie wurde nicht verändert, und nichts wurde dort angelegt, wohin sie zeigt.</source>
        <translation>The name holds a link to a file that does not exist. The link was left as it is, and nothing was created where it points.</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag eine Arbeitskopie aus einer früheren Sitzung, die ungespeicherte Änderungen enthalten kann. Weil die Datei jetzt ersetzt wird, wurde die Arbeitskopie nicht gelöscht, sondern aufbewahrt als
%2

%3</source>
        <translation>Next to the file
%1
there was a working copy from an earlier session that may contain unsaved changes. Because the file is now being replaced, the working copy was not deleted but kept as
%2

%3</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt der Rest eines Schreibvorgangs ohne die Datei, zu der er gehört, und er lässt sich nicht beiseitelegen. Merkfolio hat ihn nicht verändert.</source>
        <translation>Under the name
%1
there is what is left of a write operation, without the file it belongs to, and it cannot be moved aside. Merkfolio has not changed it.</translation>
    </message>
    <message>
        <source>Unter dem Namen der neuen Datei
%1
lag, während Merkfolio sie schrieb, %2 statt der Datei, die Merkfolio dort angelegt hatte. Merkfolio hat nichts davon geöffnet oder beschrieben und nichts an die Stelle von
%3
gesetzt; die Datei blieb, wie sie war.</source>
        <translation>Under the name of the new file
%1
there was, while Merkfolio was writing it, %2 instead of the file Merkfolio had created there. Merkfolio neither opened nor wrote to any of it; the file
%3
stayed as it was, and nothing was put in its place.</translation>
    </message>
    <message>
        <source>nichts mehr</source>
        <translation>nothing any more</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht angelegt werden: %2</source>
        <translation>The file
%1
cannot be created: %2</translation>
    </message>
    <message>
        <source>Die Datei ist momentan zur Bearbeitung geöffnet: Ihre Arbeitskopie
%1
(%2) hält ein laufendes Merkfolio gesperrt.</source>
        <translation>The file is currently open for editing: its working copy
%1
(%2) is held locked by a running Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei
%1
hält Merkfolio selbst geöffnet: Sie ist ein geöffnetes Merkfolio, seine Sperrdatei oder seine Arbeitskopie. Merkfolio ersetzt sie nicht; wählen Sie einen anderen Namen.</source>
        <translation>Merkfolio itself holds the file
%1
open: it is an open diary, its lock file or its working copy. Merkfolio does not replace it; please choose another name.</translation>
    </message>
</context>
<context>
    <name>HNXDocument</name>
    <message>
        <source>Die Datei
%1
kann unter diesem Namen nicht gespeichert werden: Dateien mit der Endung &quot;.udf&quot; sind die Sperrdateien, mit denen Merkfolio ein geöffnetes Merkfolio kennzeichnet. Wählen Sie einen anderen Namen.</source>
        <translation>The file
%1
cannot be saved under this name: files ending in &quot;.udf&quot; are the lock files with which Merkfolio marks an open diary. Please choose another name.</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Building materials</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Room name</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Room book no.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Die Datenbank des neuen Dokuments ist beschädigt: Ein Teil ihrer Daten kann nicht mehr gelesen werden.

Änderungen können Sie mit &apos;Speichern unter&apos; in einer neuen Datei sichern.</source>
        <translation>The database of the new document is damaged: part of its data can no longer be read.

You can keep changes in a new file with &apos;Save as&apos;.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist beschädigt: Ein Teil ihrer Daten kann nicht mehr gelesen werden.

</source>
        <translation>The file
%1
is damaged: part of its data can no longer be read.

</translation>
    </message>
    <message>
        <source>

Die beschädigte Datei und ihre Sicherungskopien werden nicht überschrieben. Änderungen können Sie mit &apos;Speichern unter&apos; in einer neuen Datei sichern.</source>
        <translation>

The damaged file and its backups are not overwritten. You can keep changes in a new file with &apos;Save as&apos;.</translation>
    </message>
    <message>
        <source>Neben der Datei liegen keine Sicherungskopien.</source>
        <translation>There are no backups beside the file.</translation>
    </message>
    <message>
        <source>Neben der Datei liegen diese Sicherungskopien (die erste ist die jüngste):
%1</source>
        <translation>These backups lie beside the file (the first is the newest):
%1</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Deleting the backup file
%1
 failed.</translation>
    </message>
    <message>
        <source>Umbenennen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Renaming the backup file
%1
 failed.</translation>
    </message>
    <message>
        <source>Kopieren der Datei
%1
 fehlgeschlagen.</source>
        <translation>Copying the file
%1
 failed.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Working Copy Datei.</source>
        <translation>Error copying the working copy file.</translation>
    </message>
    <message>
        <source>Datei beschädigt</source>
        <translation>File damaged</translation>
    </message>
    <message>
        <source>interner Fehler</source>
        <translation>internal error</translation>
    </message>
    <message>
        <source>Datenbank-Initialisierung fehlgeschlagen.</source>
        <translation>Database initialisation failed.</translation>
    </message>
    <message>
        <source>Neues Merkfolio</source>
        <translation>New Merkfolio</translation>
    </message>
    <message>
        <source>Velquist</source>
        <translation>Velquist</translation>
    </message>
    <message>
        <source>Merkfolio</source>
        <translation>Merkfolio</translation>
    </message>
    <message>
        <source>www.velquist.de</source>
        <translation>www.velquist.de</translation>
    </message>
    <message>
        <source>Löschen der Datei
%1
 fehlgeschlagen.</source>
        <translation>Deleting the file
%1
 failed.</translation>
    </message>
    <message>
        <source>Neue Adressliste</source>
        <translation>New address list</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Aufarbeitung</source>
        <translation>Rework</translation>
    </message>
    <message>
        <source>Beseitigung</source>
        <translation>Removal</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Mängelbeschreibung</source>
        <translation>Defect description</translation>
    </message>
    <message>
        <source>Anwesende Person</source>
        <translation>Person present</translation>
    </message>
    <message>
        <source>Tagewerk</source>
        <translation>Daily work</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Man-hours</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Breaks</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Von (Uhrzeit)</source>
        <translation>From (time)</translation>
    </message>
    <message>
        <source>Bis (Uhrzeit)</source>
        <translation>To (time)</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Building material</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation>Workflow</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Eingegangen bei</source>
        <translation>Received by</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Area of use</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Abgang</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Operating time</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation>Standstill</translation>
    </message>
    <message>
        <source>Stillstandsgründe</source>
        <translation>Standstill reasons</translation>
    </message>
    <message>
        <source>Adressenliste</source>
        <translation>Address list</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>TO</translation>
    </message>
    <message>
        <source>BCC</source>
        <translation>BCC</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Type/trade</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert nicht.</source>
        <translation>The file
%1
does not exist.</translation>
    </message>
    <message>
        <source>Umbenennen der Datei
%1
 fehlgeschlagen.</source>
        <translation>Renaming the file
%1
 failed.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>Database in use</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist beschädigt oder keine Merkfolio-Datei.</source>
        <translation>The file
%1
is damaged or not a Merkfolio file.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden, da sie mit einer neueren Version der Merkfolio Software erstellt wurde.</source>
        <translation>The file cannot be opened because it was made with a newer version of the Merkfolio software.</translation>
    </message>
    <message>
        <source>Die Working Copy Datei konnte nicht erstellt werden.</source>
        <translation>The working copy file could not be created.</translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation>File warning</translation>
    </message>
    <message>
        <source>Sie haben keine Schreibrechte für die Datei %1.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation>You have no write permission for the file %1.
If you want to save the file, you can only do so under another name or in another folder.
For this choose &apos;Save as&apos; in the &apos;File&apos; menu.</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>You are opening a document that was made with an earlier version of the program.
The structure of the document is now extended.

When you save the document, it is saved in the current file format.
You can then no longer edit the document with earlier versions of the program.

Synchronisation with a mobile device is switched on for this document.
To make sure the synchronisation works, you must install the latest version of the Merkfolio app on the mobile device!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Wenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>You are opening a document that was made with an earlier version of the program.
The structure of the document is now extended.

When you save the document, it is saved in the current file format.
You can then no longer edit the document with earlier versions of the program.

If you want to synchronise the document with a mobile device, you must install the latest version of the Merkfolio app on the mobile device!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.
</source>
        <translation>You are opening a document that was made with an earlier version of the program.
When you save the document, it is saved in the current file format.
You can then no longer edit the document with earlier versions of the program.
</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Invalid report number </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>You cannot create a report with a report number greater than 99999.
Reduce the highest report number or create a new file.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>The number %1 is already used in the predecessor file %2!
Use the number anyway?</translation>
    </message>
    <message>
        <source>Bauherr</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Bauleitung</source>
        <translation>Site management</translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation>Architect</translation>
    </message>
    <message>
        <source>Es wurden mehrere Bilder gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>Several pictures were deleted.

Deleting data fragments the database file.
Cleaning up the database arranges the table data contiguously and reorganises the structure of the database file.
This can reduce the file size considerably.
</translation>
    </message>
    <message>
        <source>Es wurden mehrere Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>Several dictations were deleted.

Deleting data fragments the database file.
Cleaning up the database arranges the table data contiguously and reorganises the structure of the database file.
This can reduce the file size considerably.
</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>Do not show this message again</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>The sample project cannot be saved.</translation>
    </message>
    <message>
        <source>Das Merkfolio kann nicht gespeichert werden, solange eine Änderung noch nicht abgeschlossen ist.</source>
        <translation>The Merkfolio cannot be saved while a change is still in progress.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist beschädigt. Sie wird ebenso wenig überschrieben wie ihre Sicherungskopien.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um Ihre Änderungen in einer neuen Datei zu sichern.
</source>
        <translation>The file %1 is damaged. Neither it nor its backups are overwritten.
Choose &apos;Save as&apos; in the &apos;File&apos; menu
to keep your changes in a new file.
</translation>
    </message>
    <message>
        <source>Speicher-Fehler</source>
        <translation>Saving error</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>You cannot save the file %1 because you have no write permission for it.
Choose &apos;Save as&apos; in the &apos;File&apos; menu
to save the file under another name or in another folder.
</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Wenn Sie das Dokument jetzt speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>The document was made with an earlier version of the program.
If you save the document now, it is saved in the current file format.
You can then no longer edit the document with earlier versions of the program.

Continue?</translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation> (draft)</translation>
    </message>
    <message>
        <source>%0 (Entwurf)</source>
        <translation>%0 (draft)</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2
seit dem %3 %4 Uhr.</source>
        <translation>The file could not be opened because it is in use by
User: %1
Computer: %2
since %3 %4.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.</source>
        <translation>The file could not be opened because it is in use.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Einstellungen konnte nicht angelegt werden!</source>
        <translation>The folder %1 
for saving the settings could not be created!</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in %1 gesichert werden.</source>
        <translation>The settings could not be saved in %1.</translation>
    </message>
    <message>
        <source>Das Feld &quot;%1&quot; der Tabelle &quot;%2&quot; darf nicht leer sein.</source>
        <translation>The field &quot;%1&quot; of the table &quot;%2&quot; must not be empty.</translation>
    </message>
    <message>
        <source>Der Wert im Feld &quot;%1&quot; der Tabelle &quot;%2&quot; ist nicht zulässig.</source>
        <translation>The value in the field &quot;%1&quot; of the table &quot;%2&quot; is not allowed.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll: Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden.</source>
        <translation>The disk is full: the changes of the table &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden.</source>
        <translation>The changes of the table &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>%1

Die Änderungen sind nicht verloren, aber noch nicht gespeichert. Das Dokument wurde nicht gespeichert.

Meldung der Datenbank: %2</source>
        <translation>%1

The changes are not lost but not saved yet. The document was not saved.

Message of the database: %2</translation>
    </message>
    <message>
        <source>Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden, weil die Datei beschädigt ist.

Die Änderungen sind nicht verloren, aber noch nicht gespeichert.</source>
        <translation>The changes of the table &quot;%1&quot; could not be written because the file is damaged.

The changes are not lost but not saved yet.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: %2.

Die Dateien wurden nicht verändert.</source>
        <translation>The file
%1
cannot be opened: %2.

The files have not been changed.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und weder was SQLite aus beiden zusammen wiederherstellt, noch die Datei allein ist ein vollständiges Merkfolio.
%3

Die Dateien wurden nicht verändert.</source>
        <translation>The file
%1
cannot be opened: %2 lies beside it, and neither what SQLite restores from both together nor the file alone is a complete Merkfolio.
%3

The files have not been changed.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und beide lassen sich nicht unverändert beiseitelegen.

Die Dateien wurden nicht verändert. Öffnen Sie die Datei erneut, sobald ihr Ordner beschreibbar ist.</source>
        <translation>The file
%1
cannot be opened: %2 lies beside it, and the two cannot be kept aside unchanged.

The files have not been changed. Open the file again once its folder is writable.</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag %2</source>
        <translation>Beside the file
%1
there was %2</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung, die sich nicht öffnen lässt.</source>
        <translation>a working copy from an earlier session that cannot be opened.</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung und neben dieser %1, das SQLite in sie übernommen hätte. Es wurde nicht angewendet.</source>
        <translation>a working copy from an earlier session and, beside it, %1, which SQLite would have taken into it. It was not applied.</translation>
    </message>
    <message>
        <source>%1 um %2 Uhr</source>
        <translation>%1 at %2</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung, die nicht regulär beendet wurde; welcher Benutzer sie bearbeitet hat, ist nicht bekannt (keine Sperrdatei).</source>
        <translation>a working copy from an earlier session that did not end normally; which user edited it is not known (no lock file).</translation>
    </message>
    <message>
        <source>die Arbeitskopie einer Sitzung von %1 auf dem Computer %2, die nicht regulär beendet wurde.</source>
        <translation>the working copy of a session of %1 on the computer %2 that did not end normally.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und was SQLite aus beiden macht, wird nur an einer Kopie ermittelt. %3

Die Dateien wurden nicht verändert.</source>
        <translation>The file
%1
cannot be opened: there is %2 beside it, and what SQLite makes of the two is only found out on a copy. %3

The files were not changed.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und der Stand, den SQLite aus beiden wiederhergestellt hat, lässt sich nicht neben sie schreiben (%3).

Die Dateien wurden nicht verändert.</source>
        <translation>The file
%1
cannot be opened: there is %2 beside it, and the state SQLite recovered from the two cannot be written beside it (%3).

The files were not changed.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Der Stand, den SQLite aus ihr und %2 wiederhergestellt hat, kann sie nicht ersetzen. Die Datei blieb, wie sie war; sie und %2 wurden unverändert aufbewahrt als
%3</source>
        <translation>The file
%1
cannot be opened: the state SQLite recovered from it and %2 cannot replace it. The file stayed as it was; it and %2 were kept unchanged as
%3</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei dieses Benutzers mit nur einem Namen.</source>
        <translation>It is not an ordinary file of this user with a single name.</translation>
    </message>
    <message>
        <source>Die Datei wurde seither verändert (gespeichert, ersetzt oder von anderswo kopiert).</source>
        <translation>The file has been changed since (saved, replaced or copied from elsewhere).</translation>
    </message>
    <message>
        <source>Neben ihr lag ein Journal, aus dem sich kein vollständiger Stand wiederherstellen ließ. %1</source>
        <translation>Beside it lay a journal from which no complete state could be recovered. %1</translation>
    </message>
    <message>
        <source>Sie ist unvollständig oder beschädigt.</source>
        <translation>It is incomplete or damaged.</translation>
    </message>
    <message>
        <source>eine Arbeitskopie einer früheren Programmversion, die nicht regulär beendet wurde; übernommen wurde die neuere Arbeitskopie dieses Programms.</source>
        <translation>a working copy of an earlier program version that did not end normally; the newer working copy of this program was taken over.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde in einer Sitzung vom %2 nicht geschlossen, bevor das Programm endete. Deren Arbeitskopie wurde übernommen: Sie enthält die Änderungen bis zum letzten Wechsel des Tagesberichts oder Übernehmen der Änderungen. Was damals im gerade geöffneten Bericht noch nicht übernommen war, ist nicht darin.

Prüfen Sie den Stand. Wollen Sie ihn behalten, speichern Sie; wollen Sie ihn nicht, schließen Sie ohne zu speichern: Die Datei selbst bleibt, wie sie zuletzt gespeichert wurde, bis Sie speichern. Beim Schließen werden Sie gefragt.</source>
        <translation>The file
%1
was not closed in a session of %2 before the program ended. Its working copy was taken over: it contains the changes up to the last change of daily report or the last applying of changes. What had not yet been applied in the report open at that time is not in it.

Check this state. If you want to keep it, save; if you do not, close without saving: the file itself stays as it was last saved until you save. You will be asked when closing.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht ansehen (%1).</source>
        <translation>It cannot be looked at (%1).</translation>
    </message>
    <message>
        <source>Der Name, unter dem sie geöffnet wurde, führt jetzt zu einer anderen Datei.</source>
        <translation>The name it was opened by now leads to another file.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: Die Sperrdatei
%2
lässt sich nicht anlegen oder übernehmen, und ohne sie könnte ein anderes Programm die Datei gleichzeitig öffnen.</source>
        <translation>The file
%1
cannot be saved: the lock file
%2
cannot be created or taken over, and without it another program could open the file at the same time.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei. Die Datei und alle ihre Backup-Dateien blieben, wie sie waren; Ihre Änderungen sind nicht gespeichert.</source>
        <translation>There is not enough free space on the disk. The file and all its backup files stayed as they were; your changes are not saved.</translation>
    </message>
    <message>
        <source>Von wem, lässt sich nicht feststellen: Die Sperrdatei
%1
kann nicht gelesen werden (sie gehört einem anderen Benutzer, ist keine gewöhnliche Datei oder enthält keine Angaben dieses Programms). Solange sie dort liegt, wird die Datei weder geöffnet noch ersetzt. Wird die Datei nirgends mehr bearbeitet, kann die Sperrdatei gelöscht werden.</source>
        <translation>Who holds it cannot be told: the lock file
%1
cannot be read (it belongs to another user, is no ordinary file or holds no details written by this program). As long as it is there, the file is neither opened nor replaced. Once nobody works on the file any more, the lock file can be deleted.</translation>
    </message>
    <message>
        <source>In die Sperrdatei
%1
lässt sich nicht schreiben, wer die Datei bearbeitet (%2).</source>
        <translation>Who is editing the file cannot be written into the lock file
%1
(%2).</translation>
    </message>
    <message>
        <source>Ihre Aufzeichnung, von welchem Stand der Datei sie stammt, fehlt oder ist beschädigt.</source>
        <translation>Its record of which state of the file it was made from is missing or damaged.</translation>
    </message>
    <message>
        <source>die Arbeitskopie einer früheren Sitzung, die nicht regulär beendet wurde. Ob die Datei seither anderswo gespeichert wurde, lässt sich nicht feststellen; darum wurde sie nicht übernommen.</source>
        <translation>the working copy of an earlier session that did not end normally. Whether the file has been saved elsewhere since cannot be told; so it was not taken over.</translation>
    </message>
    <message>
        <source>Sie gehört dem Benutzer %1.</source>
        <translation>It belongs to the user %1.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
lässt sich nicht anlegen, und ohne sie wird nichts von dem angerührt, was eine frühere Sitzung dieser Datei hinterlassen hat, die nicht regulär beendet wurde. Ihre Arbeitskopie, die ungespeicherte Änderungen enthalten kann, liegt unverändert unter
%2

Öffnen Sie die Datei erneut, sobald ihr Ordner beschreibbar ist: Dann wird Ihnen die Arbeitskopie angeboten.</source>
        <translation>The lock file
%1
cannot be created, and without it nothing is touched of what an earlier session of this file left that did not end normally. Its working copy, which may hold unsaved changes, lies unchanged at
%2

Open the file again as soon as its folder can be written to: the working copy will then be offered to you.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: Ihr Name endet auf „udf“ wie die Sperrdateien, mit denen das Programm geöffnete Dateien kennzeichnet. Wählen Sie einen anderen Namen.</source>
        <translation>The file
%1
cannot be saved: its name ends in “udf” like the lock files by which the program marks open files. Please choose another name.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt nichts mehr.</source>
        <translation>Its name now holds nothing.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Verknüpfung auf eine Datei, die es nicht gibt:
%1</source>
        <translation>Its name now holds a link to a file that does not exist:
%1</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Verknüpfung auf
%1</source>
        <translation>Its name now holds a link to
%1</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt %1.</source>
        <translation>Its name now holds %1.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Datei des Benutzers %1.</source>
        <translation>Its name now holds a file of the user %1.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine andere Datei (%1).</source>
        <translation>Its name now holds another file (%1).</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde nicht gespeichert: Sie wurde ersetzt oder verschoben, seit sie geöffnet wurde. %2

Was jetzt unter ihrem Namen liegt, wird nicht überschrieben. Ihre Änderungen sind nicht verloren: Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;, um sie unter einem anderen Namen zu sichern.</source>
        <translation>The file
%1
was not saved: it was replaced or moved since it was opened. %2

What its name holds now is not overwritten. Your changes are not lost: choose &apos;Save as&apos; in the &apos;File&apos; menu to keep them under another name.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer Sitzung, die nicht regulär beendet wurde, gehört zur Datei
%1
die es dort nicht mehr gibt (umbenannt, verschoben oder ihr Laufwerk ist nicht erreichbar). Sie enthält die nicht gespeicherten Änderungen jener Sitzung und wurde aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort.</source>
        <translation>The working copy of a session that did not end normally belongs to the file
%1
which is no longer there (renamed, moved or its drive cannot be reached). It holds the unsaved changes of that session and was kept as
%2

%3 Take over from there what you need from it.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer Sitzung, die nicht regulär beendet wurde, trägt den Namen der Datei %1; zu welcher Datei sie gehört, lässt sich nicht feststellen, weil ihre Aufzeichnung fehlt oder beschädigt ist (etwa nach einem Stromausfall). Sie enthält die nicht gespeicherten Änderungen jener Sitzung und wurde aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort.</source>
        <translation>The working copy of a session that did not end normally bears the name of the file %1; which file it belongs to cannot be told, because its record is missing or damaged (after a power cut, for instance). It holds the unsaved changes of that session and was kept as
%2

%3 Take over from there what you need from it.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer früheren Sitzung dieser Datei wurde nicht übernommen: %1

Sie wurde mit den Änderungen jener Sitzung aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort. Die Datei wird in ihrem zuletzt gespeicherten Stand geöffnet.</source>
        <translation>The working copy of an earlier session of this file was not taken over: %1

It was kept, with the changes of that session, as
%2

%3 Take over from there what you need from it. The file is opened as it was last saved.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer früheren Sitzung dieser Datei, die ungespeicherte Änderungen enthalten kann, lässt sich jetzt nicht übernehmen: %1

Sie blieb unverändert unter
%2

Öffnen Sie die Datei erneut, wenn das behoben ist: Dann wird sie Ihnen wieder angeboten.</source>
        <translation>The working copy of an earlier session of this file, which may contain unsaved changes, cannot be taken over now: %1

It stayed unchanged at
%2

Open the file again once that is put right: it is then offered to you again.</translation>
    </message>
    <message>
        <source>Weil die Arbeitskopie ungespeicherte Änderungen enthalten kann, wurde sie nicht gelöscht, sondern mit allem, was neben ihr lag, aufbewahrt als
%1

%2 Die Datei wird in ihrem zuletzt gespeicherten Stand geöffnet.</source>
        <translation>Because the working copy may contain unsaved changes, it was not deleted but kept, with everything that lay beside it, as
%1

%2 The file is opened as it was last saved.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
lag die Arbeitskopie einer früheren Sitzung, die nicht regulär beendet wurde. Weil sie ungespeicherte Änderungen enthalten kann, wurde sie nicht überschrieben, sondern aufbewahrt als
%2

%3</source>
        <translation>For the file
%1
there was the working copy of an earlier session that did not end normally. Because it may contain unsaved changes, it was not overwritten but kept as
%2

%3</translation>
    </message>
    <message>
        <source>eine Datei des Benutzers %1</source>
        <translation>a file of the user %1</translation>
    </message>
    <message>
        <source>eine Datei, die kein vollständiges Merkfolio ist (%1)</source>
        <translation>a file that is no complete diary (%1)</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
lag %2 und damit kein Merkfolio, das Sie gespeichert haben. Merkfolio hat daran nichts verändert und daraus keine Backup-Datei gemacht.</source>
        <translation>Under the name
%1
there was %2, and so no diary you saved. Merkfolio changed nothing in it and made no backup file of it.</translation>
    </message>
    <message>
        <source>Was dort lag, wurde beiseitegelegt als
%1</source>
        <translation>What lay there was set aside as
%1</translation>
    </message>
    <message>
        <source>Was dort liegt, lässt sich nicht verschieben und blieb, wo es ist.</source>
        <translation>What lies there cannot be moved and stayed where it is.</translation>
    </message>
    <message>
        <source>Vom vorigen Stand der Datei
%1
wurde keine Backup-Datei angelegt. Die vorhandenen Backup-Dateien blieben, wie sie waren.</source>
        <translation>No backup file was made of the previous state of the file
%1
The existing backup files stayed as they were.</translation>
    </message>
    <message>
        <source>Die Backup-Dateien ab dieser Nummer blieben, wie sie waren.</source>
        <translation>The backup files from this number on stayed as they were.</translation>
    </message>
    <message>
        <source>Die Backup-Dateien blieben, wie sie waren.</source>
        <translation>The backup files stayed as they were.</translation>
    </message>
    <message>
        <source>Der vorige Stand der Datei wurde aufbewahrt als
%1

%2</source>
        <translation>The previous state of the file was kept as
%1

%2</translation>
    </message>
    <message>
        <source>Solange es dort liegt, wird beim Speichern keine Backup-Datei angelegt.</source>
        <translation>As long as it lies there, no backup file is made when saving.</translation>
    </message>
    <message>
        <source>Um Platz zu schaffen, wurde die älteste Backup-Datei
%1
gelöscht; das genügte nicht. Die Datei und ihre übrigen Backup-Dateien blieben, wie sie waren; Ihre Änderungen sind nicht gespeichert.</source>
        <translation>To make room, the oldest backup file
%1
was deleted; that was not enough. The file and its other backup files stayed as they were; your changes are not saved.</translation>
    </message>
    <message>
        <source>Der Stand, den die Backup-Datei
%1
enthielt, wurde gelöscht: Er konnte nicht auf die nächste Nummer aufrücken, weil unter
%2
etwas anderes liegt. Die Backup-Datei enthält jetzt den nächstneueren Stand.</source>
        <translation>The state that the backup file
%1
held was deleted: it could not move up to the next number because
%2
is taken by something else. The backup file now holds the next newer state.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei. Die Datei
%1
blieb, wie sie war; Ihre Änderungen sind nicht darin gespeichert.</source>
        <translation>There is not enough free space on the disk. The file
%1
stayed as it was; your changes are not saved in it.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Sie haben kein Recht, sie zu lesen.</source>
        <translation>The file
%1
cannot be opened: you do not have permission to read it.</translation>
    </message>
    <message>
        <source>Den Namen frei machen kann nur der Benutzer %1 oder ein Administrator.</source>
        <translation>Only the user %1 or an administrator can free the name.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird weder geöffnet noch ersetzt: Unter dem Namen ihrer Sperrdatei
%2
liegt %3 und keine Sperrdatei. Ob jemand die Datei bearbeitet, lässt sich so nicht feststellen; Merkfolio öffnet, ändert und entfernt dort nichts.</source>
        <translation>The file
%1
will be neither opened nor replaced: under the name of its lock file
%2
there is %3 and not a lock file. Whether anyone is editing the file cannot be determined this way; Merkfolio opens, changes and removes nothing there.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird nicht geöffnet: Unter dem Namen ihrer Arbeitskopie
%2
liegt %3. Merkfolio übernimmt nichts davon, und beiseitelegen lässt es sich nicht.</source>
        <translation>The file
%1
will not be opened: under the name of its working copy
%2
there is %3. Merkfolio takes none of it over, and it cannot be set aside.</translation>
    </message>
    <message>
        <source>unter dem Namen einer Arbeitskopie %1. Davon wurde nichts geöffnet oder übernommen.</source>
        <translation>under the name of a working copy, %1. None of it was opened or taken over.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: %2</source>
        <translation>The file
%1
cannot be saved: %2</translation>
    </message>
    <message>
        <source>Ein Speichern der Datei
%1
wurde unterbrochen, bevor es die Backup-Dateien an ihren Platz gebracht hatte. Merkfolio hat das nachgeholt: Der Stand vor jenem Speichern ist jetzt die Backup-Datei
%2
und die älteren Backup-Dateien folgen ihr in ihrer Reihenfolge.</source>
        <translation>A save of the file
%1
was interrupted before it had put the backup files in their places. Merkfolio has now done so: the state before that save is now the backup file
%2
and the older backup files follow it in their order.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
gehört dem Benutzer %2 und lässt sich von Ihnen weder übernehmen noch entfernen. Solange sie dort liegt, wird die Datei nicht ersetzt und nur zum Lesen geöffnet. Wird die Datei nirgends mehr bearbeitet, kann %2 oder ein Administrator die Sperrdatei löschen.</source>
        <translation>The lock file
%1
belongs to the user %2, and you can neither take it over nor remove it. As long as it is there, the file is not replaced and is opened read-only. When the file is no longer being edited anywhere, %2 or an administrator can delete the lock file.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird nicht geöffnet.</source>
        <translation>The file
%1
will not be opened.</translation>
    </message>
    <message>
        <source>Unter dem Namen der Sperrdatei
%1
liegt eine Datei des Benutzers %2. Merkfolio ändert und entfernt sie nicht, und ohne eigene Sperrdatei ist die Datei %3 nur zum Lesen geöffnet.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation>Under the name of the lock file
%1
there is a file belonging to the user %2. Merkfolio neither changes nor removes it, and without a lock file of its own the file %3 is open read-only.
If you want to save the file, you can only do so under another name or in another folder.
For this choose &apos;Save as&apos; in the &apos;File&apos; menu.</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht unter ihrem Namen speichern: Unter dem Namen ihrer Sperrdatei
%2
liegt eine Datei des Benutzers %3, die Merkfolio weder ändert noch entfernt.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>You cannot save the file %1 under its name: under the name of its lock file
%2
there is a file belonging to the user %3, which Merkfolio neither changes nor removes.
Choose &apos;Save as&apos; in the &apos;File&apos; menu
to save the file under another name or in another folder.
</translation>
    </message>
    <message>
        <source>Der Name der Datei
%1
ist zu lang: Merkfolio legt für sie Dateien an, deren Namen länger sind als ihrer, und so lange Namen lässt der Datenträger nicht zu. Der Name eines Merkfolios darf hier höchstens %2 Bytes lang sein (ein Buchstabe wie „ä“ zählt zwei), dieser hat %3. Geben Sie der Datei einen kürzeren Namen.</source>
        <translation>The name of the file
%1
is too long: Merkfolio creates files for it whose names are longer than its own, and the drive does not allow names that long. Here the name of a diary may be at most %2 bytes long (a letter such as “ä” counts as two); this one has %3. Please give the file a shorter name.</translation>
    </message>
    <message>
        <source>Dateien mit der Endung „.udf“ sind die Sperrdateien, mit denen Merkfolio ein geöffnetes Merkfolio kennzeichnet; unter einem solchen Namen schreibt Merkfolio keine andere Datei. Wählen Sie einen anderen Namen.</source>
        <translation>Files ending in “.udf” are the lock files with which Merkfolio marks an open diary; Merkfolio writes no other file under such a name. Please choose another name.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
gehört dem Benutzer %2.</source>
        <translation>The lock file
%1
belongs to the user %2.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt %1.</source>
        <translation>Under this name there is %1.</translation>
    </message>
    <message>
        <source>Ihre Änderungen sind nicht gespeichert, sie sind weiterhin im geöffneten Merkfolio: Sie können es unter einem anderen Namen speichern.</source>
        <translation>Your changes have not been saved; they are still in the open Merkfolio: you can save it under another name.</translation>
    </message>
    <message>
        <source>Die Backup-Datei
%1
liegt jetzt unter
%2
weil ihr Name inzwischen belegt ist.</source>
        <translation>The backup file
%1
now lies under
%2
because its name has been taken meanwhile.</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Time recording</translation>
    </message>
    <message>
        <source>Tagesbericht %1 vom %2: %3 Mannstunden, Zeilen: %4</source>
        <translation>Daily report %1 of %2: %3 man-hours, rows: %4</translation>
    </message>
    <message>
        <source>Beim Öffnen wurden Zeiterfassungen gelöscht, die zu keiner Baustellenbesetzung ihres Tagesberichts gehören:

%1

Die Datei selbst bleibt unverändert, bis Sie speichern.</source>
        <translation>On opening, time records were deleted that belong to no site staffing of their daily report:

%1

The file itself stays unchanged until you save.</translation>
    </message>
</context>
<context>
    <name>HNXDropboxAuthorization</name>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Dropbox authorisation</translation>
    </message>
    <message>
        <source>Sie müssen die Velquist-Software einmalig für Ihre Dropbox autorisieren.
Ihr Internet-Browser wird nun geöffnet und Sie werden gebeten, die Software zu autorisieren.
Dropbox wird dann einen Unterordner für den Austausch der Velquist-Dateien
mit einem Mobilgerät (Smartphone, Tablet-PC, Notebook) anlegen.

Klicken Sie auf &apos;Autorisierung abgeschlossen&apos;, wenn Sie die Autorisierung abgeschlossen haben.
</source>
        <translation>You must authorise the Velquist software once for your Dropbox.
Your internet browser now opens and asks you to authorise the software.
Dropbox will then create a subfolder for exchanging the Velquist files
with a mobile device (smartphone, tablet PC, notebook).

Click &apos;Authorisation finished&apos; when you have finished the authorisation.
</translation>
    </message>
    <message>
        <source>Autorisierung abgeschlossen</source>
        <translation>Authorisation finished</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HNXEntryDateWidgetClass</name>
    <message>
        <source>HNXEntryDateWidget</source>
        <translation>HNXEntryDateWidget</translation>
    </message>
</context>
<context>
    <name>HNXEntryInsertDialogClass</name>
    <message>
        <source>Nummer vergeben</source>
        <translation>Assign number</translation>
    </message>
    <message>
        <source>Geben Sie die neue Bauberichtsnummer ein</source>
        <translation>Enter the new report number</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Index (optional):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HNXEntryNumberDialogClass</name>
    <message>
        <source>Nummer vergeben</source>
        <translation>Assign number</translation>
    </message>
    <message>
        <source>Vergeben Sie hier eine neue Bauberichtsnummer, sofern gewünscht.</source>
        <translation>Assign a new report number here, if you like.</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Index (optional):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HNXEntrySelectorWidget4Audio</name>
    <message>
        <source>Diktate verwalten</source>
        <translation>Manage dictations</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Diktate exportiert / gelöscht werden sollen.</source>
        <translation>Please choose the reports whose dictations are to be exported / deleted.</translation>
    </message>
    <message>
        <source>Aktueller Bautagesbericht</source>
        <translation>Current daily report</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>All daily reports</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Certain daily reports (report no.):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>nur erledigte Diktate</source>
        <translation>only finished dictations</translation>
    </message>
    <message>
        <source>Diktate exportieren</source>
        <translation>Export dictations</translation>
    </message>
    <message>
        <source>ausgewählte Diktate im mp3-Format exportieren</source>
        <translation>export the chosen dictations in mp3 format</translation>
    </message>
    <message>
        <source>Diktate löschen</source>
        <translation>Delete dictations</translation>
    </message>
    <message>
        <source>ausgewählte Diktate löschen</source>
        <translation>delete the chosen dictations</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>You have not chosen a daily report!</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Leistungsstand_Diktat</source>
        <translation>Progress_dictation</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Choose export folder</translation>
    </message>
    <message>
        <source>In den Ordner
%1
kann nicht geschrieben werden. Bitte wählen Sie einen anderen Export-Ordner.</source>
        <translation>The folder
%1
cannot be written to. Please choose another export folder.</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Soll die Datei ersetzt werden?</source>
        <translation>A file
%1
already exists in the target folder.
Replace the file?</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Error exporting the file
%1</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate exportiert.</source>
        <translation>%1 dictations were exported.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.</source>
        <translation>%1 dictations were deleted.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
Im Zuge der Datenbank-Bereinigung werden Ihre Änderungen gespeichert.
</source>
        <translation>%1 dictations were deleted.

Deleting data fragments the database file.
Cleaning up the database arranges the table data contiguously and reorganises the structure of the database file.
This can reduce the file size considerably.
Your changes are saved in the course of the clean-up.
</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HNXEntrySelectorWidgetClass</name>
    <message>
        <source>Bautagesberichte auswählen</source>
        <translation>Choose daily reports</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Please choose the daily reports here:</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Current daily report</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>All daily reports</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>All finished daily reports</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>All drafts</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Certain daily reports (report no.):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HNXEntryWidget</name>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Weather cloud cover</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Weather precipitation</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Weather wind</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Eingriffe</source>
        <translation>Interventions</translation>
    </message>
    <message>
        <source>Vorkommnisse</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kein Bericht ausgewählt.&lt;/b&gt;</source>
        <translation>&lt;b&gt;No report chosen.&lt;/b&gt;</translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation> (draft)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Project: %0, report %1 of %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;br&gt;Bericht erstellt von: %3&lt;/b&gt;</source>
        <translation>&lt;b&gt;Project: %0, report %1 of %2&lt;br&gt;Report made by: %3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 persons</translation>
    </message>
    <message>
        <source>Diktat zum Leistungsstand</source>
        <translation>Dictation on the progress</translation>
    </message>
    <message>
        <source> (Baubericht %1)</source>
        <translation> (report %1)</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Defect pictures</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits vergeben!</source>
        <translation>The number %1 is already used!</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>The number %1 is already used in the predecessor file %2!
Use the number anyway?</translation>
    </message>
    <message>
        <source>Bericht löschen</source>
        <translation>Delete report</translation>
    </message>
    <message>
        <source>Sie können einen abgeschlossenen Bericht nicht löschen!</source>
        <translation>You cannot delete a finished report!</translation>
    </message>
    <message>
        <source>Möchten Sie den Bericht wirklich löschen?</source>
        <translation>Do you really want to delete the report?</translation>
    </message>
    <message>
        <source>Beim Löschen des Berichts ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while deleting the report!</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>Do you really want to discard the changes?</translation>
    </message>
    <message>
        <source>Wenn Sie den Bericht abschließen, können Sie keine Änderungen mehr daran vornehmen.</source>
        <translation>When you finish the report, you can no longer change it.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
The report holds a pending dictation. This dictation is deleted when the report is finished.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
The report holds a completed dictation. This dictation is deleted when the report is finished.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
The report holds a dictation. This dictation is deleted when the report is finished.</translation>
    </message>
    <message>
        <source> Fortsetzen?</source>
        <translation> Continue?</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Finish report</translation>
    </message>
    <message>
        <source>Beim Abschließen des Berichts ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while finishing the report!</translation>
    </message>
    <message>
        <source>Audioplayer</source>
        <translation>Audio player</translation>
    </message>
    <message>
        <source>Das Diktat dieses Bauberichts ist nicht mehr vorhanden.
Sie können ein neues Diktat hinzufügen.</source>
        <translation>The dictation of this report no longer exists.
You can add a new dictation.</translation>
    </message>
    <message>
        <source>Initialisierung des Audioplayers fehlgeschlagen.</source>
        <translation>Initialising the audio player failed.</translation>
    </message>
</context>
<context>
    <name>HNXEntryWidgetClass</name>
    <message>
        <source>Bautagesbericht</source>
        <translation>Daily report</translation>
    </message>
    <message>
        <source>Änderung speichern</source>
        <translation>Save change</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Finish report</translation>
    </message>
    <message>
        <source>Bautenstand</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Disruptions</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Construction</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Plans and documents</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Tagesdaten:</source>
        <translation>Day data:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Datum der Baubegehung</source>
        <translation>Date of the site inspection</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Time from</translation>
    </message>
    <message>
        <source>Beginn der Baubegehung</source>
        <translation>Start of the site inspection</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Ende der Baubegehung</source>
        <translation>End of the site inspection</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>hrs</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Weather:</translation>
    </message>
    <message>
        <source>Bewölkung</source>
        <translation>Cloud cover</translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Niederschlag:</source>
        <translation>Precipitation:</translation>
    </message>
    <message>
        <source>Niederschlag</source>
        <translation>Precipitation</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit:</source>
        <translation>Humidity:</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Wind:</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Messzeitpunkt:</source>
        <translation>Measured at:</translation>
    </message>
    <message>
        <source>Uhrzeit der Messung</source>
        <translation>Time of measurement</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Acceptances:</translation>
    </message>
    <message>
        <source>Von Abnahme betroffene Firmen</source>
        <translation>Companies concerned by acceptance</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Dictation</translation>
    </message>
    <message>
        <source>Anklicken um ein mit der App für Mobilgeräte aufgenommenes Diktat abzuspielen</source>
        <translation>Click to play a dictation recorded with the app for mobile devices</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Anklicken um Fotos zu bearbeiten</source>
        <translation>Click to edit photos</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Anklicken um eine Skizze zu erstellen</source>
        <translation>Click to create a sketch</translation>
    </message>
    <message>
        <source>Leistungsstand hier eingeben</source>
        <translation>Enter the progress here</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Special occurrences:</translation>
    </message>
    <message>
        <source>Sonstige Vorkommnisse hier eingeben</source>
        <translation>Enter other occurrences here</translation>
    </message>
    <message>
        <source>Anwesende Personen:</source>
        <translation>Persons present:</translation>
    </message>
    <message>
        <source>Anwesende &quot;Am Bau Beteiligte&quot;</source>
        <translation>Present &quot;persons involved&quot;</translation>
    </message>
    <message>
        <source>Baustellenbesetzung:</source>
        <translation>Site staffing:</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten drucken</source>
        <translation>Print site staffing time sheets</translation>
    </message>
    <message>
        <source>Am Bau präsente Firmen</source>
        <translation>Companies present on site</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defects:</translation>
    </message>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Print defect list</translation>
    </message>
    <message>
        <source>firmenbezogene Mängel bei der Ausführung</source>
        <translation>Company-related defects in the execution</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Delays:</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Print list of delays</translation>
    </message>
    <message>
        <source>Im Verzug befindliche Firmen</source>
        <translation>Companies in delay</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Obstructions:</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Print list of obstructions</translation>
    </message>
    <message>
        <source>Von Behinderung betroffene Firmen</source>
        <translation>Companies affected by obstructions</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Important construction measures:</translation>
    </message>
    <message>
        <source>Liste der wichtige Baumaßnahmen drucken</source>
        <translation>Print list of important construction measures</translation>
    </message>
    <message>
        <source>Baumaßnahmen eingeben</source>
        <translation>Enter construction measures</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Directives:</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Print list of directives</translation>
    </message>
    <message>
        <source>Weisung / Unterlassungs-Aufforderung</source>
        <translation>Directive / cease-and-desist request</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Interventions in load-bearing structures:</translation>
    </message>
    <message>
        <source>Tragwerkseingriffe hier eingeben</source>
        <translation>Enter interventions in structures here</translation>
    </message>
    <message>
        <source>Zusatzaufträge:</source>
        <translation>Additional orders:</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Print list of additional services</translation>
    </message>
    <message>
        <source>Vergütungsvereinbarung</source>
        <translation>Payment agreement</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Telephone notes:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Telefongespräche hier dokumentieren</source>
        <translation>Record telephone calls here</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Notices of concern:</translation>
    </message>
    <message>
        <source>Von Firmen angemeldete Bedenken</source>
        <translation>Concerns raised by companies</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Tests / measurements:</translation>
    </message>
    <message>
        <source>Prüfungen und Messungen hier eingeben</source>
        <translation>Enter tests and measurements here</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Other notes:</translation>
    </message>
    <message>
        <source>Sonstige Notizen hier eingeben</source>
        <translation>Enter other notes here</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Building materials:</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Print list of building materials</translation>
    </message>
    <message>
        <source>Baustoffe hier eingeben</source>
        <translation>Enter building materials here</translation>
    </message>
    <message>
        <source>Probekörper hergestellt.</source>
        <translation>Test specimens made.</translation>
    </message>
    <message>
        <source>Anklicken wenn Probekörper erstellt</source>
        <translation>Click when test specimens were made</translation>
    </message>
    <message>
        <source>Bezeichnung, Datum,  Bauteil, Bauabschnitt,  Anforderungen und Datum der Ergebnisse: &lt;br&gt;siehe Kopie anliegender Baustellennotiz (Original auf der Baustelle).</source>
        <translation>Designation, date, component, section, requirements and date of the results: &lt;br&gt;see copy of the attached site note (original on site).</translation>
    </message>
    <message>
        <source>Übergabe von Plänen und Dokumenten:</source>
        <translation>Handover of plans and documents:</translation>
    </message>
    <message>
        <source>Liste der übergebenen Pläne und Dokumente drucken</source>
        <translation>Print list of handed-over plans and documents</translation>
    </message>
    <message>
        <source>Planlieferungen hier eingeben</source>
        <translation>Enter plan deliveries here</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipment and machines:</translation>
    </message>
    <message>
        <source>Liste der Geräte und Maschinen drucken</source>
        <translation>Print list of equipment and machines</translation>
    </message>
    <message>
        <source>Geräte und Maschinen hier eingeben</source>
        <translation>Enter equipment and machines here</translation>
    </message>
</context>
<context>
    <name>HNXExchangeSettingsDialog</name>
    <message>
        <source>Einstellungen speichern/laden</source>
        <translation>Save/load settings</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Einstellungen laden</source>
        <translation>Load settings</translation>
    </message>
    <message>
        <source>automatische Sicherung der Einstellungen wiederherstellen</source>
        <translation>restore the automatic backup of the settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Settings Exchange Files (*.sxf)</source>
        <translation>Settings exchange files (*.sxf)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in %1 gespeichert werden.</source>
        <translation>The settings could not be saved in %1.</translation>
    </message>
    <message>
        <source>Vorhandene Einstellungen werden überschrieben und gehen verloren.
Möchten Sie dennoch Einstellungen laden?</source>
        <translation>The existing settings are overwritten and lost.
Do you still want to load settings?</translation>
    </message>
    <message>
        <source>Es existieren keine gespeicherten Einstellungen.</source>
        <translation>There are no saved settings.</translation>
    </message>
    <message>
        <source>unbekannter Datentyp im Abschnitt Completertexte (Zeile %1).</source>
        <translation>unknown data type in the section of word-list texts (line %1).</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>The file %1 could not be read.</translation>
    </message>
    <message>
        <source>unerwartetes Dateiende in Zeile %1!</source>
        <translation>unexpected end of file in line %1!</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keine Einstellungen.</source>
        <translation>The file %1 holds no settings.</translation>
    </message>
    <message>
        <source>%1 Einträge der Datei betreffen keine Wortlisten oder Drucktexte und wurden nicht übernommen.</source>
        <translation>%1 entries of the file concern no word lists or print texts and were not taken over.</translation>
    </message>
    <message>
        <source>Unter dem Namen %1 liegt %2, keine gewöhnliche Datei. Merkfolio hat daraus nichts gelesen; es wurden keine Einstellungen geladen.</source>
        <translation>Under the name %1 there is %2, not a regular file. Merkfolio has read nothing from it; no settings were loaded.</translation>
    </message>
</context>
<context>
    <name>HNXExportoptionsDialog</name>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Postleitzahl</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Firmenliste export</source>
        <translation>Company list export</translation>
    </message>
    <message>
        <source>Hier können Sie einstellen, welche Felder exportiert werden</source>
        <translation>Here you can set which fields are exported</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the construction</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Trades / construction companies</translation>
    </message>
    <message>
        <source>verfügbare Felder</source>
        <translation>available fields</translation>
    </message>
    <message>
        <source>Ausgewählte Felder</source>
        <translation>Chosen fields</translation>
    </message>
    <message>
        <source>Trennzeichen:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>up</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>down</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens eine Liste für den Export aus.</source>
        <translation>Please choose at least one list for the export.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens ein Feld für den Export aus.</source>
        <translation>Please choose at least one field for the export.</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht geschrieben werden:
%2</source>
        <translation>The file
%1
could not be written:
%2</translation>
    </message>
    <message>
        <source>Firmenliste exportieren</source>
        <translation>Export company list</translation>
    </message>
    <message>
        <source>Export-Dateien (*.txt *.csv)</source>
        <translation>Export files (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Export wurde erfolgreich abgeschlossen!</source>
        <translation>The export was completed successfully!</translation>
    </message>
</context>
<context>
    <name>HNXFileExistsDialogClass</name>
    <message>
        <source>Datei existiert</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei mit diesem Namen.
Möchten Sie die Datei ersetzen?</source>
        <translation>A file with this name already exists.
Do you want to replace the file?</translation>
    </message>
    <message>
        <source>Für alle</source>
        <translation>For all</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Replace file</translation>
    </message>
    <message>
        <source>Datei behalten</source>
        <translation>Keep file</translation>
    </message>
</context>
<context>
    <name>HNXFileLineEdit</name>
    <message>
        <source>Dokument auswählen</source>
        <translation>Choose document</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Open document</translation>
    </message>
    <message>
        <source>Dokument entfernen</source>
        <translation>Remove document</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Der Zähler konnte nicht gelesen werden.</source>
        <translation>The counter could not be read.</translation>
    </message>
    <message>
        <source>Der Zähler konnte nicht gespeichert werden.</source>
        <translation>The counter could not be saved.</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Save document</translation>
    </message>
    <message>
        <source>Bitte speichern Sie zunächst das Projekt, anschließend können Sie Dokumente hizufügen.</source>
        <translation>Please save the project first; then you can add documents.</translation>
    </message>
    <message>
        <source>Der Ordner für das Speichern der Dokumente konnte nicht erstellt werden.</source>
        <translation>The folder for saving the documents could not be created.</translation>
    </message>
    <message>
        <source>Die gewählte Datei konnte nicht kopiert werden.</source>
        <translation>The chosen file could not be copied.</translation>
    </message>
    <message>
        <source>Dokument wurde nicht gefunden</source>
        <translation>Document was not found</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt %2 statt eines Ordners. Merkfolio legt dort keine Dokumente ab und hat nichts daran geändert.</source>
        <translation>Under the name
%1
there is %2 instead of a folder. Merkfolio does not store documents there and has changed nothing in it.</translation>
    </message>
    <message>
        <source>Der Ordner
%1
gehört dem Benutzer %2. Merkfolio legt dort keine Dokumente ab, weil dieser Benutzer die Dateien darin austauschen könnte.</source>
        <translation>The folder
%1
belongs to the user %2. Merkfolio does not store documents there, because this user could swap the files in it.</translation>
    </message>
    <message>
        <source>Die gewählte Datei
%1
ist %2, keine gewöhnliche Datei.</source>
        <translation>The chosen file
%1
is %2, not a regular file.</translation>
    </message>
</context>
<context>
    <name>HNXFileSizeConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Einstellungen Stammdaten Export</source>
        <translation>Master data export settings</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Dateigröße ein, ab der beim Laden eine
Aufforderung zum Anlegen einer Folgedatei angezeigt wird.
Hiermit wird das übermäßige Anwachsen der Datei vermieden.
</source>
        <translation>Here you set the file size from which, on loading, you are asked
to create a successor file.
This keeps the file from growing too large.
</translation>
    </message>
    <message>
        <source>Dateigröße (in MB):</source>
        <translation>File size (in MB):</translation>
    </message>
</context>
<context>
    <name>HNXFileSizeDialog</name>
    <message>
        <source>Datei-Information</source>
        <translation>File information</translation>
    </message>
    <message>
        <source>für diese Datei nicht mehr anzeigen</source>
        <translation>do not show again for this file</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HNXFotoConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Photo size</translation>
    </message>
    <message>
        <source>Hier können Sie festlegen auf welche Pixelanzahl große Fotos komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte Fotos.</source>
        <translation>Here you can set to which number of pixels large photos are compressed.
Higher values raise both the picture quality and the file size.
Only newly added photos are compressed.</translation>
    </message>
    <message>
        <source>Fotos komprimieren auf:</source>
        <translation>Compress photos to:</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> pixels</translation>
    </message>
</context>
<context>
    <name>HNXFtpClient</name>
    <message>
        <source>Keine Verbindung zum Server.</source>
        <translation>No connection to the server.</translation>
    </message>
    <message>
        <source>Ungültiger Ordnername.</source>
        <translation>Invalid folder name.</translation>
    </message>
</context>
<context>
    <name>HNXFtpHandler</name>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>The source file is empty.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Ziel-Dateiname ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>The target file name is empty.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Temporäre HTML-Datei konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>The temporary HTML file could not be opened.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Hochladen der Datei fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Uploading the file failed.
FTP error:
</translation>
    </message>
    <message>
        <source>Verbinden mit dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Connecting to the FTP server:
 %1
failed.
FTP error:
</translation>
    </message>
    <message>
        <source>Login bei dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Login to the FTP server:
 %1
failed.
FTP error:
</translation>
    </message>
    <message>
        <source>Zugriff auf die Dateiliste des Server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Access to the file list of the server:
 %1
failed.
FTP error:
</translation>
    </message>
    <message>
        <source>Ordner %1 konnte auf dem Server nicht angelegt werden.
FTP-Fehler:
</source>
        <translation>The folder %1 could not be created on the server.
FTP error:
</translation>
    </message>
</context>
<context>
    <name>HNXHelpWindow</name>
    <message>
        <source>Merkfolio-Hilfe</source>
        <translation>Merkfolio help</translation>
    </message>
</context>
<context>
    <name>HNXImageEditorWidget</name>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>You have not chosen an object.
You choose an object by clicking it.
You choose several objects by clicking them while holding the Ctrl key.
</translation>
    </message>
    <message>
        <source>Foto bearbeiten</source>
        <translation>Edit photo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Skizze erstellen</source>
        <translation>Create sketch</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Folgende Schriften sind auf Ihrem System nicht installiert:</source>
        <translation>These fonts are not installed on your system:</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Skizzeneditors nutzen zu können.</source>
        <translation>
You must install these fonts to use all functions of the sketch editor.</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Fotoeditors nutzen zu können.</source>
        <translation>
You must install these fonts to use all functions of the photo editor.</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Skizzeneditor</source>
        <translation>Missing fonts in the sketch editor</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Fotoeditor</source>
        <translation>Missing fonts in the photo editor</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Freihand zeichnen</source>
        <translation>Draw freehand</translation>
    </message>
    <message>
        <source>Linie einfügen</source>
        <translation>Insert line</translation>
    </message>
    <message>
        <source>Linienzug einfügen</source>
        <translation>Insert polyline</translation>
    </message>
    <message>
        <source>Text  einfügen</source>
        <translation>Insert text</translation>
    </message>
    <message>
        <source>Quadrat  einfügen</source>
        <translation>Insert square</translation>
    </message>
    <message>
        <source>Rechteck einfügen</source>
        <translation>Insert rectangle</translation>
    </message>
    <message>
        <source>Kreis einfügen</source>
        <translation>Insert circle</translation>
    </message>
    <message>
        <source>Ellipse einfügen</source>
        <translation>Insert ellipse</translation>
    </message>
    <message>
        <source>Symbol einfügen</source>
        <translation>Insert symbol</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach links drehen</source>
        <translation>Rotate selected objects left</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach rechts drehen</source>
        <translation>Rotate selected objects right</translation>
    </message>
    <message>
        <source>Objekt vergrößern</source>
        <translation>Enlarge object</translation>
    </message>
    <message>
        <source>Objekt verkleinern</source>
        <translation>Shrink object</translation>
    </message>
    <message>
        <source>Hintergrund nach links drehen</source>
        <translation>Rotate background left</translation>
    </message>
    <message>
        <source>Hintergrund nach rechts drehen</source>
        <translation>Rotate background right</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Change colour</translation>
    </message>
    <message>
        <source>Linienstärke ändern</source>
        <translation>Change line width</translation>
    </message>
    <message>
        <source>Eigenes Symbol erstellen</source>
        <translation>Create own symbol</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>Das bearbeitete Bild konnte nicht gespeichert werden.</source>
        <translation>The edited picture could not be saved.</translation>
    </message>
    <message>
        <source>Die Skizze konnte nicht gespeichert werden.</source>
        <translation>The sketch could not be saved.</translation>
    </message>
    <message>
        <source>Zeichnung</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Die Skizze wurde gespeichert, konnte aber dem Bericht nicht als Foto hinzugefügt werden.</source>
        <translation>The sketch was saved but could not be added to the report as a photo.</translation>
    </message>
    <message>
        <source>Änderungen übernehmen</source>
        <translation>Apply changes</translation>
    </message>
    <message>
        <source>Ihre Änderungen werden jetzt in das Bild übernommen.
Dieser Vorgang lässt sich nicht rückgängig machen.</source>
        <translation>Your changes are now applied to the picture.
This cannot be undone.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Discard the changes?</translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation>Choose object colour</translation>
    </message>
    <message>
        <source>Objekte drehen</source>
        <translation>Rotate objects</translation>
    </message>
    <message>
        <source>Selektierte Objekte vergrößern</source>
        <translation>Enlarge selected objects</translation>
    </message>
    <message>
        <source>Selektierte Objekte verkleinern</source>
        <translation>Shrink selected objects</translation>
    </message>
    <message>
        <source>Pfeil einfügen</source>
        <translation>Insert arrow</translation>
    </message>
    <message>
        <source>Doppelpfeil einfügen</source>
        <translation>Insert double arrow</translation>
    </message>
    <message>
        <source>Dreieck einfügen</source>
        <translation>Insert triangle</translation>
    </message>
    <message>
        <source>Zahlensymbol einfügen</source>
        <translation>Insert number symbol</translation>
    </message>
    <message>
        <source>weiteres Symbol einfügen</source>
        <translation>Insert another symbol</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Pfeile</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>HNXImageExportName</name>
    <message>
        <source>Leistungsstand</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Obstructions</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Construction measures</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Building materials</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>HNXImageExportSelectorDialog</name>
    <message>
        <source>Bilder-Export</source>
        <translation>Picture export</translation>
    </message>
    <message>
        <source>Sie haben keinen Bericht ausgewählt.</source>
        <translation>You have not chosen a report.</translation>
    </message>
    <message>
        <source>Sie haben keine Foto-Kategorie ausgewählt.</source>
        <translation>You have not chosen a photo category.</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Choose export folder</translation>
    </message>
</context>
<context>
    <name>HNXImageExportSelectorDialogClass</name>
    <message>
        <source>Bilder Export</source>
        <translation>Picture export</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Please choose the daily reports here:</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>All daily reports</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>All finished daily reports</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>All drafts</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Current daily report</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Certain daily reports (report no.):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Fotokategorien aus:</source>
        <translation>Please choose the photo categories here:</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Obstructions</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Important construction measures</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Building materials</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier das Datei-Format aus:</source>
        <translation>Please choose the file format here:</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group (*.jpg)</source>
        <translation>Joint Photographic Experts Group (*.jpg)</translation>
    </message>
    <message>
        <source>Tagged Image File (*.tif)</source>
        <translation>Tagged Image File (*.tif)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Windows Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Choose export folder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HNXImageFileFormatDialogClass</name>
    <message>
        <source>Bilder Export</source>
        <translation>Picture export</translation>
    </message>
    <message>
        <source>Wählen Sie das Dateiformat für den Bilder-Export</source>
        <translation>Choose the file format for the picture export</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group (*.jpg)</source>
        <translation>Joint Photographic Experts Group (*.jpg)</translation>
    </message>
    <message>
        <source>Tagged Image File (*.tif)</source>
        <translation>Tagged Image File (*.tif)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Windows Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HNXImageManagerWidget</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>HNXImageManagerWidgetClass</name>
    <message>
        <source>Die Reihenfolge der Bilder
lässt sich per Drag &amp; Drop ändern,
indem Sie den Eintrag in der Liste
mit der Maus anklicken
 und an die gewünschte Stelle ziehen.</source>
        <translation>The order of the pictures
can be changed by drag &amp; drop:
click the entry in the list
with the mouse
 and drag it to the place you want.</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Add pictures</translation>
    </message>
    <message>
        <source>Ordner hinzufügen</source>
        <translation>Add folder</translation>
    </message>
    <message>
        <source>Bilder entfernen</source>
        <translation>Remove pictures</translation>
    </message>
    <message>
        <source>Alle Bilder entfernen</source>
        <translation>Remove all pictures</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Export pictures</translation>
    </message>
    <message>
        <source>In das Bild zeichnen und schreiben</source>
        <translation>Draw and write on the picture</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Photo size</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Sketch size</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HNXImportSelectDialog</name>
    <message>
        <source>Quelle wählen</source>
        <translation>Choose source</translation>
    </message>
    <message>
        <source>&amp;Anderes Merkfolio</source>
        <translation>&amp;Other Merkfolio</translation>
    </message>
    <message>
        <source>&amp;Externe Adress-Datei</source>
        <translation>&amp;External address file</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Merkfolio-Datei auswählen</source>
        <translation>Choose Merkfolio file</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Zu importierende Adressdatei auswählen</source>
        <translation>Choose the address file to import</translation>
    </message>
    <message>
        <source>Adressdateien (*.csv *.txt *asc *.tab *.prn);;alle Dateien (*.*)</source>
        <translation>Address files (*.csv *.txt *asc *.tab *.prn);;all files (*.*)</translation>
    </message>
</context>
<context>
    <name>HNXItemDelegate</name>
    <message>
        <source>Neu...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Site staffing</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Sie haben eine ungültigen Wert eingegeben.</source>
        <translation>You have entered an invalid value.</translation>
    </message>
    <message>
        <source>Mängeltabelle</source>
        <translation>Defect table</translation>
    </message>
    <message>
        <source>Es existiert bereits ein Mangel mit dieser Beschreibung.</source>
        <translation>A defect with this description already exists.</translation>
    </message>
</context>
<context>
    <name>HNXLanguageWidget</name>
    <message>
        <source>Sprache wurde geändert</source>
        <translation>Language was changed</translation>
    </message>
    <message>
        <source>Soll das Programm jetzt neu gestartet werden?</source>
        <translation>Restart the program now?</translation>
    </message>
    <message>
        <source>(Die neue Spracheinstellung erfordert einen Programm-Neustart)</source>
        <translation>(The new language setting needs a restart of the program)</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Restart now</translation>
    </message>
    <message>
        <source>Später neu starten</source>
        <translation>Restart later</translation>
    </message>
</context>
<context>
    <name>HNXLanguageWidgetClass</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Choose language</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Englisch USA</source>
        <translation>English USA</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Romanian</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.</source>
        <translation>The chosen language is activated after a restart of the program.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HNXMailDialog</name>
    <message>
        <source>$Projektname, Bautagesbericht $Nummer vom $Datum</source>
        <translation>$ProjectName, daily report $Number of $Date</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

mit anliegender PDF-Datei erhalten Sie den Bautagesbericht $Nummer vom $Datum zur Kenntnisnahme und ggf. Erledigung der dort festgehaltenen Aufgaben.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Dear Sir or Madam,

with the attached PDF file you receive the daily report $Number of $Date for your information and, where applicable, for carrying out the tasks recorded in it.

Yours faithfully

The site management</translation>
    </message>
    <message>
        <source>Adressliste hinzugefügt</source>
        <translation>Address list added</translation>
    </message>
    <message>
        <source>Soll die neue Adressliste mit Firmeneinträgen vorausgefüllt werden?</source>
        <translation>Fill the new address list with the company entries?</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Do you really want to remove the chosen entry?</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Reset e-mail</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>Do you really want to reset the content and the subject of the e-mail?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Adress-Liste aus, um die Empfänger festzulegen!</source>
        <translation>Please choose an address list to set the recipients!</translation>
    </message>
    <message>
        <source>Sie haben keine Empfänger festgelegt!</source>
        <translation>You have not set any recipients!</translation>
    </message>
    <message>
        <source>Sie müssen mindestens einen Empfänger festlegen, der die E-Mail nicht als BCC empfängt!
Es empfiehlt sich, sich persönlich als einzigen NICHT-BCC Empfänger einzutragen.</source>
        <translation>You must set at least one recipient who does not receive the e-mail as BCC!
It is best to enter yourself as the only NON-BCC recipient.</translation>
    </message>
    <message>
        <source>$Projektname</source>
        <translation>$ProjectName</translation>
    </message>
    <message>
        <source>$Nummer</source>
        <translation>$Number</translation>
    </message>
    <message>
        <source>$Datum</source>
        <translation>$Date</translation>
    </message>
    <message>
        <source>%1 - %2.pdf</source>
        <translation>%1 - %2.pdf</translation>
    </message>
</context>
<context>
    <name>HNXMailDialogClass</name>
    <message>
        <source>E-Mail senden</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Subject of the e-mail:</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Content of the e-mail:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Restore the standard text</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <source>Firmenliste in aktuelle Adressliste importieren</source>
        <translation>Import the company list into the current address list</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Senden</source>
        <translation>Save &amp;&amp; send</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Schließen</source>
        <translation>Save &amp;&amp; close</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HNXMailLauncher</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Das Programm &quot;%1&quot; zum Öffnen des E-Mail-Programms wurde nicht gefunden. Bitte installieren Sie es (Paket xdg-utils), da ein E-Mail-Versand ansonsten nicht möglich ist!</source>
        <translation>The program &quot;%1&quot; for opening the e-mail program was not found. Please install it (package xdg-utils); otherwise no e-mail can be sent!</translation>
    </message>
    <message>
        <source>Der Anhang der E-Mail konnte nicht bereitgestellt werden. Die E-Mail wurde nicht versendet.</source>
        <translation>The attachment of the e-mail could not be provided. The e-mail was not sent.</translation>
    </message>
    <message>
        <source>Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein Standard-E-Mail-Programm aktiviert und ob Sie ein E-Mail-Account eingerichtet haben!</source>
        <translation>Sending failed! Please check whether you have activated a default e-mail program and set up an e-mail account!</translation>
    </message>
</context>
<context>
    <name>HNXMainWindow</name>
    <message>
        <source>Firmenliste nach Pocket PC exportieren</source>
        <translation>Export company list to Pocket PC</translation>
    </message>
    <message>
        <source>Export-Dateien (*.mfm)</source>
        <translation>Export files (*.mfm)</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Daily reports</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Report calendar</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Progress pictures</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Defect pictures</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Obstruction pictures</translation>
    </message>
    <message>
        <source>Bilder Wichtige Baumaßnahmen</source>
        <translation>Pictures of important construction measures</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Building material pictures</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Volltextsuche</source>
        <translation>Full-text search</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Spell check off</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung ein</source>
        <translation>Spell check on</translation>
    </message>
    <message>
        <source>Bautagesberichte wieder einschalten</source>
        <translation>Show daily reports again</translation>
    </message>
    <message>
        <source>Sie können die Liste der Bautagesberichte über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>You can show the list of daily reports again with a right-click on the tool bar or the menu bar.</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender wieder einschalten</source>
        <translation>Show report calendar again</translation>
    </message>
    <message>
        <source>Sie können den Bauberichts-Kalender über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>You can show the report calendar again with a right-click on the tool bar or the menu bar.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Bitte speichern Sie die Datei in dem von ActiveSync zur Verfügung gestellten Pocket PC Ordner. Fortsetzen?</source>
        <translation>Please save the file in the Pocket PC folder provided by ActiveSync. Continue?</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <source>Die Datenbank wird jetzt bereinigt.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>The database is now cleaned up.
For larger databases this may take several minutes.

Do not interrupt this process and do not switch off the computer.
</translation>
    </message>
    <message>
        <source>Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.</source>
        <translation>Because of an SQL error the database could not be cleaned up.</translation>
    </message>
    <message>
        <source>Beim Speichern der bereinigten Datenbank ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while saving the cleaned-up database!</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>The database was cleaned up successfully.
The file size was reduced from %1 to %2.</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>The database was cleaned up successfully.
</translation>
    </message>
    <message>
        <source>Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich.</source>
        <translation>The sample project&apos;s database cannot be cleaned up.</translation>
    </message>
    <message>
        <source> Verringern der Datenbankgröße durch Bereinigung der Datenbank

Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation> Reducing the database size by cleaning up the database

Certain database operations, such as deleting data, fragment the database file.
Cleaning up the database arranges the table data contiguously and reorganises the structure of the database file.
Especially after deleting photos this can reduce the file size considerably.
</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Vor dem Bereinigen der Datenbank werden die Änderungen gespeichert.
</source>
        <translation>The document was changed.
The changes are saved before the database is cleaned up.
</translation>
    </message>
    <message>
        <source>Speichern und Bereinigen der Datenbank</source>
        <translation>Save and clean up the database</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>An error occurred while saving the document!
The database could not be cleaned up.
</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Save document</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gespeichert werden, da die Datei
%1
schreibgeschützt ist.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>The document cannot be saved because the file
%1
is read-only.

Do you want to save the changes in a new file?</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Dokument geändert</source>
        <translation>Document changed</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>The document was changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Die Datei 
%1
ist jedoch schreibgeschützt.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>The document was changed.
However, the file 
%1
is read-only.

Do you want to save the changes in a new file?</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while saving the document!</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Open document</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2 *.mfo)</source>
        <translation>Merkfolio (*.mf2 *.mfo)</translation>
    </message>
    <message>
        <source>Dateiformat</source>
        <translation>File format</translation>
    </message>
    <message>
        <source>Sie haben eine Datei mit einem alten Dateiformat ausgewählt. Wenn Sie die Datei öffnen möchten, muss diese in das aktuelle Format umgewandelt werden. Sie können dazu ein Konvertierungs-Tool von</source>
        <translation>You have chosen a file in an old file format. To open the file, it must be converted to the current format. You can download a conversion tool from</translation>
    </message>
    <message>
        <source>herunterladen. Möchten Sie das Tool jetzt herunterladen?</source>
        <translation>. Do you want to download the tool now?</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while opening the chosen document!</translation>
    </message>
    <message>
        <source>Diese Datei hat eine Größe von %1 MB.
Sie können eine Folgedatei anlegen, indem Sie die Stammdaten exportieren.</source>
        <translation>This file has a size of %1 MB.
You can create a successor file by exporting the master data.</translation>
    </message>
    <message>
        <source>Beim Schließen des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while closing the document!</translation>
    </message>
    <message>
        <source>Beim Erstellen eines neuen Dokuments ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while creating a new document!</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>The sample project cannot be saved.</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Open sample project</translation>
    </message>
    <message>
        <source>Das Musterprojekt konnte nicht geöffnet werden.</source>
        <translation>The sample project could not be opened.</translation>
    </message>
    <message>
        <source>Merkfolio</source>
        <translation>Merkfolio</translation>
    </message>
    <message>
        <source>Neues Dokument - Merkfolio</source>
        <translation>New document - Merkfolio</translation>
    </message>
    <message>
        <source>%0 - Merkfolio</source>
        <translation>%0 - Merkfolio</translation>
    </message>
    <message>
        <source>Austausch-Datei wählen</source>
        <translation>Choose exchange file</translation>
    </message>
    <message>
        <source>Austauschdatei (*.mfx)</source>
        <translation>Exchange file (*.mfx)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Die Hilfe-Datei %1 fehlt oder ist beschädigt.</source>
        <translation>The help file %1 is missing or damaged.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;freshcheck.exe&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>The check for updates cannot be made
because the file &apos;freshcheck.exe&apos; is missing in the folder
%1.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;config.txt&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>The check for updates cannot be made
because the file &apos;config.txt&apos; is missing in the folder
%1.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;versions.txt&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>The check for updates cannot be made
because the file &apos;versions.txt&apos; is missing in the folder
%1.</translation>
    </message>
    <message>
        <source>Update Test</source>
        <translation>Update check</translation>
    </message>
    <message>
        <source>Der Updateserver ist nicht erreichbar.
Bitte versuchen sie es später erneut.</source>
        <translation>The update server cannot be reached.
Please try again later.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates ist eine Internetverbindung erforderlich.
Bitte stellen Sie die Verbindung her und versuchen Sie es anschließend erneut.</source>
        <translation>The check for updates needs an internet connection.
Please connect and then try again.</translation>
    </message>
    <message>
        <source>Merkfolio – das Bautagebuch für Ihre Baustelle

Version %1</source>
        <translation>Merkfolio – the construction diary for your building site

Version %1</translation>
    </message>
    <message>
        <source>Bilder werden exportiert...</source>
        <translation>Exporting pictures...</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Picture export</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Error exporting the file
%1</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation>A file
%1
already exists in the target folder.
Do you want to replace the file?</translation>
    </message>
    <message>
        <source>Die Auswahl enthielt keine Bilder.</source>
        <translation>The selection held no pictures.</translation>
    </message>
    <message>
        <source>%1 Bilder wurden exportiert.</source>
        <translation>%1 pictures were exported.</translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation>No pictures were exported.</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Report %2.pdf</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>You have not chosen a daily report!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Please choose the daily reports here:</translation>
    </message>
    <message>
        <source>%1 - Berichte %2-%3.pdf</source>
        <translation>%1 - Reports %2-%3.pdf</translation>
    </message>
    <message>
        <source>%1 - geschlossene Berichte.pdf</source>
        <translation>%1 - finished reports.pdf</translation>
    </message>
    <message>
        <source>%1 - Entwürfe.pdf</source>
        <translation>%1 - drafts.pdf</translation>
    </message>
    <message>
        <source> Firmenliste.pdf</source>
        <translation> Company list.pdf</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>Error in file %1 line %2!

Message:
%3</translation>
    </message>
    <message>
        <source>Das Modul Rechtschreibprüfung ist nicht geladen!</source>
        <translation>The spell check module is not loaded!</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Spell check</translation>
    </message>
    <message>
        <source>keine Rechtschreibprüfung für das aktive Eingabefeld möglich!</source>
        <translation>no spell check possible for the active input field!</translation>
    </message>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Dropbox synchronisation</translation>
    </message>
    <message>
        <source>Sie speichern eine Datei, für die Dropbox Synchronisation eingeschaltet ist unter einem anderen Namen / Ordner.
Für diese neue Datei ist Dropbox Synchronisation ausgeschaltet.</source>
        <translation>You are saving a file with Dropbox synchronisation switched on under another name / folder.
Dropbox synchronisation is switched off for this new file.</translation>
    </message>
    <message>
        <source>Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!
Um Dateien über Dropbox zu synchronisieren, müssen Sie sich auf der Internetseite von Dropbox registrieren und die Dropbox-Software installieren.
Falls Sie dies bereits getan und in der Dropbox-Software einen Dropbox-Ordner eingerichtet haben, klicken Sie auf &quot;Dropbox-Ordner wählen&quot; und wählen Sie diesen Ordner aus.</source>
        <translation>No Dropbox folder was found on your system!
To synchronise files through Dropbox, you must register on the Dropbox website and install the Dropbox software.
If you have already done so and set up a Dropbox folder in the Dropbox software, click &quot;Choose Dropbox folder&quot; and choose that folder.</translation>
    </message>
    <message>
        <source>Fehler beim Zugriff auf Dropbox-Ordner
%1.
Falls dies nicht der von Ihnen genutzte Dropbox-Ordner ist, klicken Sie auf &quot;Dropbox-Ordner wählen&quot;.</source>
        <translation>Error accessing the Dropbox folder
%1.
If this is not the Dropbox folder you use, click &quot;Choose Dropbox folder&quot;.</translation>
    </message>
    <message>
        <source>Der Dropbox-Ordner
%1
existiert nicht.
Falls dies nicht der von Ihnen genutzte Dropbox-Ordner ist,klicken Sie auf &quot;Dropbox-Ordner wählen&quot;.</source>
        <translation>The Dropbox folder
%1
does not exist.
If this is not the Dropbox folder you use, click &quot;Choose Dropbox folder&quot;.</translation>
    </message>
    <message>
        <source>Dropbox Fehler</source>
        <translation>Dropbox error</translation>
    </message>
    <message>
        <source>Bei Auswahl des Dropbox-Ordners müssen Sie den Dropbox-Hauptordner auswählen.
Die Auswahl eines Dropbox-Unterordners führt dazu, dass keine Synchronisation stattfindet.</source>
        <translation>When choosing the Dropbox folder, you must choose the main Dropbox folder.
Choosing a Dropbox subfolder means that no synchronisation takes place.</translation>
    </message>
    <message>
        <source>Dropbox-Ordner wählen</source>
        <translation>Choose Dropbox folder</translation>
    </message>
    <message>
        <source>Dropbox-Hauptordner wählen</source>
        <translation>Choose the main Dropbox folder</translation>
    </message>
    <message>
        <source>Für folgende Dokumente ist die Synchronisation über Dropbox eingeschaltet:
</source>
        <translation>Synchronisation through Dropbox is switched on for these documents:
</translation>
    </message>
    <message>
        <source>Synchronisation über Dropbox für diese Dokumente jetzt ausschalten?</source>
        <translation>Switch off synchronisation through Dropbox for these documents now?</translation>
    </message>
    <message>
        <source>Synchronisation ausschalten</source>
        <translation>Switch off synchronisation</translation>
    </message>
    <message>
        <source>Fehler Dropbox Synchronisation</source>
        <translation>Dropbox synchronisation error</translation>
    </message>
    <message>
        <source>Die Synchronisation der Datei %1 konnte nicht durchgeführt werden.</source>
        <translation>The file %1 could not be synchronised.</translation>
    </message>
    <message>
        <source>Der Unterordner &apos;%1&apos; exisitiert nicht in Ihrem Dropbox-Ordner %2.
Die Synchronisation konnte nicht durchgeführt werden.</source>
        <translation>The subfolder &apos;%1&apos; does not exist in your Dropbox folder %2.
The synchronisation could not be carried out.</translation>
    </message>
    <message>
        <source>Die Datei im Dropbox-Ordner wurde während der Bearbeitung der lokalen Datei geändert.
</source>
        <translation>The file in the Dropbox folder was changed while the local file was being edited.
</translation>
    </message>
    <message>
        <source>Dadurch ist ein Konflikt entstanden.Sie haben folgende Möglichkeiten, den Konflikt zu beheben:

1. Das von Ihnen geänderte Dokument wird zur aktuellen Dokument-Version.
  Die Dropbox-Version wird dann unter 
  %1
  gesichert.

2. Die Dropbox-Version des Dokuments wird zur aktuellen Dokument-Version.
  Ihre Änderungen werden dann unter 
  %2
  gesichert.
</source>
        <translation>This has caused a conflict. You have these options to resolve it:

1. The document you changed becomes the current document version.
  The Dropbox version is then kept as 
  %1
  .

2. The Dropbox version of the document becomes the current document version.
  Your changes are then kept as 
  %2
  .
</translation>
    </message>
    <message>
        <source>Aktuelle Änderungen behalten</source>
        <translation>Keep current changes</translation>
    </message>
    <message>
        <source>Dropbox-Version behalten</source>
        <translation>Keep Dropbox version</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die Dropbox-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Error closing the document.
The Dropbox file %1 could not be copied into the folder
%2.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist fehlgeschlagen.
Die Dropbox-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>The Dropbox synchronisation failed.
The Dropbox file %1 could not be copied into the folder
%2.</translation>
    </message>
    <message>
        <source>Datei Backup</source>
        <translation>File backup</translation>
    </message>
    <message>
        <source>Von der Datei
%1
 wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>A backup of the file
%1
 was made as
%2.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Dokuments
%1
.
</source>
        <translation>Error opening the document
%1
.
</translation>
    </message>
    <message>
        <source>Backup der Dropbox-Datei</source>
        <translation>Backup of the Dropbox file</translation>
    </message>
    <message>
        <source>Von der Dropbox-Datei
%1
wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>A backup of the Dropbox file
%1
was made as
%2.</translation>
    </message>
    <message>
        <source>Das Backup der Dropbox-Datei ist fehlgeschlagen.
Die Datei
%1
konte nicht nach
%2
kopiert werden.</source>
        <translation>The backup of the Dropbox file failed.
The file
%1
could not be copied to
%2.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist fehlgeschlagen.
Das Dokument %1 konnte nicht in den Dropbox Ordner
%2
kopiert werden.</source>
        <translation>The Dropbox synchronisation failed.
The document %1 could not be copied into the Dropbox folder
%2.</translation>
    </message>
    <message>
        <source>Für folgende Dateien liegen neue Versionen vor:

</source>
        <translation>There are new versions of these files:

</translation>
    </message>
    <message>
        <source>
Dropbox-Synchronisation jetzt starten?
</source>
        <translation>
Start the Dropbox synchronisation now?
</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation starten</source>
        <translation>Start Dropbox synchronisation</translation>
    </message>
    <message>
        <source>Sie können ein neues Merkfolio von einem anderen Gerät über zwei Wege synchronisieren:

1. Sie wählen die Merkfoliodatei (.mf2), die Sie mit der App per Dropbox hochgeladen haben (Import-Export-Modus).

2. Sie wählen die Austauschdatei (.mfx), die Sie aus der App per Dropbox exportiert haben (Bericht-Export-Modus).

In beiden Fällen wird auf diesem Computer ein neues Merkfolio mit den vorhandenen Inhalten erstellt und für künftige Synchronisationen mit der Dropbox angemeldet.</source>
        <translation>You can synchronise a new Merkfolio from another device in two ways:

1. You choose the Merkfolio file (.mf2) that you uploaded with the app through Dropbox (import-export mode).

2. You choose the exchange file (.mfx) that you exported from the app through Dropbox (report export mode).

In both cases a new Merkfolio with the existing contents is created on this computer and registered with Dropbox for future synchronisations.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.
Der Vorgang wird abgebrochen.</source>
        <translation>Error in the Dropbox folder:
The subfolder &apos;%1&apos; does not exist in the Dropbox folder
 %2.
The operation is cancelled.</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2 *.mfx)</source>
        <translation>Merkfolio (*.mf2 *.mfx)</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei aus dem Dropbox-Ordner %1 wählen.
Der Vorgang wird abgebrochen.</source>
        <translation>You must choose a file from the Dropbox folder %1.
The operation is cancelled.</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument bereits eingeschaltet.</source>
        <translation>Synchronisation is already switched on for this document.</translation>
    </message>
    <message>
        <source>Das Dokument wird in einen lokalen Ordner kopiert und steht dort zur Bearbeitung zur Verfügung.
Bearbeiten Sie immer die Datei in diesem Ordner und nie im Dropbox-Ordner!
Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Vorgang fortsetzen?</source>
        <translation>The document is copied into a local folder, where it is available for editing.
Always edit the file in this folder and never in the Dropbox folder!
Make sure the document is never edited on both devices at the same time; otherwise a conflict arises.

Continue?</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument bearbeiten und speichern wollen.
</source>
        <translation>In the following dialog, choose the folder in which you want to edit and save the document.
</translation>
    </message>
    <message>
        <source>%1 besteht bereits.
</source>
        <translation>%1 already exists.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Replace file</translation>
    </message>
    <message>
        <source>Anderen Ordner wählen</source>
        <translation>Choose another folder</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Ordner
 %2
 kopiert.</source>
        <translation>The document %1 is copied into the folder
 %2
.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
 %2
 fehlgeschlagen.

</source>
        <translation>Copying the document %1 into the folder
 %2
 failed.

</translation>
    </message>
    <message>
        <source>Das Dokument ist momentan zur Bearbeitung geöffnet.</source>
        <translation>The document is currently open for editing.</translation>
    </message>
    <message>
        <source>Fehler </source>
        <translation>Error </translation>
    </message>
    <message>
        <source>Das Dokument %1 steht jetzt zur Bearbeitung im Ordner %2 zur Verfügung.
Die Synchronisation über Dropbox wurde für das Dokument eingeschaltet.
Wenn die mobile Bearbeitung des Dokuments dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in Ihrer Dropbox freizugeben.

Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Dokument zur Bearbeitung öffnen?</source>
        <translation>The document %1 is now available for editing in the folder %2.
Synchronisation through Dropbox was switched on for the document.
When mobile editing of the document is no longer needed, switch the synchronisation off to free the space in your Dropbox.

Make sure the document is never edited on both devices at the same time; otherwise a conflict arises.

Open the document for editing?</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Error opening the file
%1:
%2</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Synchronisation error</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>The file %1 cannot be imported because it is not a valid exchange file.</translation>
    </message>
    <message>
        <source>Die Synchronisation der Datei %1 ist nicht möglich, da der Dateiname nicht den Regeln zur Dropbox Synchronisation entspricht.</source>
        <translation>The file %1 cannot be synchronised because the file name does not follow the rules of Dropbox synchronisation.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet und die automatische Synchronisation ist eingeschaltet.
Speichern Sie die Datei, um die Daten zu importieren.</source>
        <translation>The target file %1 is already open and automatic synchronisation is switched on.
Save the file to import the data.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet.
Schalten Sie die automatische Synchronisation ein, um die Daten zu importieren.</source>
        <translation>The target file %1 is already open.
Switch on automatic synchronisation to import the data.</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Für diese Merkfolio-Datei ist die Dropbox Synchronisation bereits aktiviert.
Soll die Merkfolio-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>The chosen exchange file belongs to the Merkfolio file %1.
Dropbox synchronisation is already active for this Merkfolio file.
Open the Merkfolio file now to import the exchange file?</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Für diese Merkfolio-Datei ist die manuelle Synchronisation aktiviert.
Soll die Merkfolio-Datei geöffnet und die Dropbox Synchronisation aktiviert werden, um die Austauschdatei zu importieren?</source>
        <translation>The chosen exchange file belongs to the Merkfolio file %1.
Manual synchronisation is active for this Merkfolio file.
Open the Merkfolio file and switch on Dropbox synchronisation to import the exchange file?</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument speichern wollen.</source>
        <translation>In the following dialog, choose the folder in which you want to save the document.</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits in dem gewählten Ordner.
</source>
        <translation>The file %1 already exists in the chosen folder.
</translation>
    </message>
    <message>
        <source>Beim Speichern des Merkfolios ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while saving the Merkfolio!</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation wurde abgebrochen.</source>
        <translation>The Dropbox synchronisation was cancelled.</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.
</source>
        <translation>Error in the Dropbox folder:
The subfolder &apos;%1&apos; does not exist in the Dropbox folder
 %2.
</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation läuft.</source>
        <translation>Dropbox synchronisation running.</translation>
    </message>
    <message>
        <source>Für folgende Dokumente wurde die Synchronisation über Dropbox ausgeschaltet:
</source>
        <translation>Synchronisation through Dropbox was switched off for these documents:
</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht synchronisiert werden, da kein Datum der letzten Synchronisation existiert.
Die Dropbox-Synchronisation wird für diese Datei ausgeschaltet.</source>
        <translation>The file
%1
could not be synchronised because there is no date of the last synchronisation.
Dropbox synchronisation is switched off for this file.</translation>
    </message>
    <message>
        <source>Das Datum der Datei
%1
ist älter als bei der letzten Synchronisation.
(Mögliche Ursache: eine Backup-Datei wurde wiederhergestellt.)
</source>
        <translation>The date of the file
%1
is older than at the last synchronisation.
(Possible cause: a backup file was restored.)
</translation>
    </message>
    <message>
        <source>Das Datum der Dropbox-Datei
%1
ist älter als bei der letzten Synchronisation.
(Es wurde eine alte Dateiversion hochgeladen.)
</source>
        <translation>The date of the Dropbox file
%1
is older than at the last synchronisation.
(An old version of the file was uploaded.)
</translation>
    </message>
    <message>
        <source>Sowohl die lokale Datei
%1
als auch die Dropbox-Datei
%2
wurden seit der letzten Synchronisation geändert.
</source>
        <translation>Both the local file
%1
and the Dropbox file
%2
were changed since the last synchronisation.
</translation>
    </message>
    <message>
        <source>Dateifehler!
Backup der Dropbox-Datei ist fehlgeschlagen.
Die Dropbox Synchronisation wurde abgebrochen.</source>
        <translation>File error!
The backup of the Dropbox file failed.
The Dropbox synchronisation was cancelled.</translation>
    </message>
    <message>
        <source>Es ist ein Datei-Konflikt entstanden:

</source>
        <translation>A file conflict has arisen:

</translation>
    </message>
    <message>
        <source>
Die Dropbox-Datei wird durch die lokale Datei ersetzt.
Ein Backup der Dropbox-Datei finden Sie unter
%1</source>
        <translation>
The Dropbox file is replaced by the local file.
You find a backup of the Dropbox file as
%1</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox-Synchronisation eingeschaltet.
Da die Datei nicht existiert, wird die Dropbox-Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>Dropbox synchronisation is switched on for the file
%1
.
Because the file does not exist, Dropbox synchronisation is switched off for this file.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox-Synchronisation eingeschaltet.
Da die Dropbox-Datei nicht existiert, wird die Dropbox-Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>Dropbox synchronisation is switched on for the file
%1
.
Because the Dropbox file does not exist, Dropbox synchronisation is switched off for this file.</translation>
    </message>
    <message>
        <source>

Soll die zugehörige Dropbox-Datei gelöscht werden?</source>
        <translation>

Delete the Dropbox file that belongs to it?</translation>
    </message>
    <message>
        <source>Dropbox-Datei löschen</source>
        <translation>Delete Dropbox file</translation>
    </message>
    <message>
        <source>Dropbox-Datei behalten</source>
        <translation>Keep Dropbox file</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.
Sie müssen die Datei manuell löschen.</source>
        <translation>The file
%1
could not be deleted.
You must delete the file by hand.</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Dropbox Ordner
%2
kopiert.</source>
        <translation>The document %1 is copied into the Dropbox folder
%2
.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Dropbox Ordner
%2
fehlgeschlagen.

</source>
        <translation>Copying the document %1 into the Dropbox folder
%2
failed.

</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
%2
fehlgeschlagen.

</source>
        <translation>Copying the document %1 into the folder
%2
failed.

</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Ordner
%2
kopiert.</source>
        <translation>The document %1 is copied into the folder
%2
.</translation>
    </message>
    <message>
        <source>Die Zieldatei ist momentan zur Bearbeitung geöffnet.</source>
        <translation>The target file is currently open for editing.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist für das Musterprojekt nicht möglich.</source>
        <translation>Dropbox synchronisation is not possible for the sample project.</translation>
    </message>
    <message>
        <source>Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>Synchronisation cannot be switched on for this document
because the file %1 is read-only.</translation>
    </message>
    <message>
        <source>Mit dem Einschalten der Synchronisation über Dropbox stellen Sie das Dokument zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.
Die Synchronisation erfolgt automatisch über ihren Dropbox-Ordner.
Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.
Wenn die mobile Bearbeitung des Dokuments dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in Ihrer Dropbox freizugeben.

Vorgang fortsetzen?</source>
        <translation>By switching on synchronisation through Dropbox you make the document available for editing on a mobile device (smartphone, tablet PC, notebook).
The synchronisation runs automatically through your Dropbox folder.
Make sure the document is never edited on both devices at the same time; otherwise a conflict arises.
When mobile editing of the document is no longer needed, switch the synchronisation off to free the space in your Dropbox.

Continue?</translation>
    </message>
    <message>
        <source>neues Dokument</source>
        <translation>new document</translation>
    </message>
    <message>
        <source>Das Dokument wurde noch nicht gespeichert.
Sie müssen das Dokument speichern, um es zur Synchronisation freizugeben.</source>
        <translation>The document has not been saved yet.
You must save the document to release it for synchronisation.</translation>
    </message>
    <message>
        <source>Die Dokument-Datei wurde nicht gefunden!</source>
        <translation>The document file was not found!</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox kann für das Dokument
%1
nicht eingeschaltet werden.
Es existiert bereits ein Dokument gleichen Namens im Dropbox Ordner, das aus anderer Quelle stammt.</source>
        <translation>Synchronisation through Dropbox cannot be switched on for the document
%1
.
There is already a document of the same name from another source in the Dropbox folder.</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox kann für das Dokument
%1
nicht eingeschaltet werden, da sie bereits für ein anderes Dokument gleichen Namens
(%2)
eingeschaltet ist.
Schalten Sie die bestehende Synchronisation aus und versuchen Sie es erneut.</source>
        <translation>Synchronisation through Dropbox cannot be switched on for the document
%1
because it is already switched on for another document of the same name
(%2)
.
Switch off the existing synchronisation and try again.</translation>
    </message>
    <message>
        <source>Das Dokument wird gespeichert.</source>
        <translation>The document is being saved.</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Synchronisation über Dropbox konnte für das Dokument
%1
nicht eingeschaltet werden.
</source>
        <translation>An error occurred while saving the document!
Synchronisation through Dropbox could not be switched on for the document
%1
.
</translation>
    </message>
    <message>
        <source>Das Dokument wird in den Dropbox-Ordner kopiert.</source>
        <translation>The document is being copied into the Dropbox folder.</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Dropbox-Software hochgeladen.
Dieser Vorgang kann mehrere Minuten dauern (Dateigröße: %1 MB)
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>The Dropbox software now uploads the document in the background.
This may take several minutes (file size: %1 MB)
Afterwards the document is available for editing on the mobile device.
</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Dropbox-Software hochgeladen.
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>The Dropbox software now uploads the document in the background.
Afterwards the document is available for editing on the mobile device.
</translation>
    </message>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Dropbox authorisation</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox ist in dieser Installation nicht eingerichtet.
Der Dropbox-Unterordner &apos;%1&apos; kann daher nicht angelegt werden.</source>
        <translation>Synchronisation through Dropbox is not set up in this installation.
The Dropbox subfolder &apos;%1&apos; can therefore not be created.</translation>
    </message>
    <message>
        <source>Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da der Dropbox-Unterordner für den Austausch der Velquist-Dateien noch nicht
in Ihrem Dropbox Ordner existiert.

Wiederholen Sie den Vorgang, sobald die Dropbox-Software Ihren Dropbox-Ordner aktualisiert hat.</source>
        <translation>Synchronisation cannot be switched on for this document
because the Dropbox subfolder for exchanging the Velquist files does not yet
exist in your Dropbox folder.

Repeat the operation as soon as the Dropbox software has updated your Dropbox folder.</translation>
    </message>
    <message>
        <source>Dropbox Autorisierungsfehler</source>
        <translation>Dropbox authorisation error</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Velquist-Software wurde mit folgendem Fehler abgebrochen: 

Fehler: %1 - %2</source>
        <translation>The Dropbox authorisation of the Velquist software was cancelled with this error: 

Error: %1 - %2</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Velquist-Software wurde nicht durchgeführt.
Der Vorgang wird abgebrochen.</source>
        <translation>The Dropbox authorisation of the Velquist software was not carried out.
The operation is cancelled.</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox wurde ausgeschaltet.
Das Dokument steht nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.</source>
        <translation>Synchronisation through Dropbox was switched off.
The document is no longer available for editing on a mobile device (smartphone, tablet PC, notebook).</translation>
    </message>
    <message>
        <source>Mit dem Ausschalten der Synchronisation über Dropbox steht das Dokument nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.

Vorgang fortsetzen?</source>
        <translation>When you switch off synchronisation through Dropbox, the document is no longer available for editing on a mobile device (smartphone, tablet PC, notebook).

Continue?</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument nicht eingeschaltet.</source>
        <translation>Synchronisation is not switched on for this document.</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.

Synchronisation trotzdem ausschalten?</source>
        <translation>Error in the Dropbox folder:
The subfolder &apos;%1&apos; does not exist in the Dropbox folder
 %2.

Switch off synchronisation anyway?</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Die Datei %1 existiert nicht im Dropbox-Ordner
 %2.

Synchronisation trotzdem ausschalten?</source>
        <translation>Error in the Dropbox folder:
The file %1 does not exist in the Dropbox folder
 %2.

Switch off synchronisation anyway?</translation>
    </message>
    <message>
        <source>Es steht noch eine Austauschdatei zum Import an.
Sie können die Austauschdatei
- jetzt importieren (empfohlen!)
- aus dem Dropbox-Ordner löschen.
- für einen späteren manuellen Import im Dropbox-Ordner belassen.
</source>
        <translation>An exchange file is still waiting to be imported.
You can
- import the exchange file now (recommended!)
- delete it from the Dropbox folder.
- leave it in the Dropbox folder for a later manual import.
</translation>
    </message>
    <message>
        <source>Es stehen noch %1 Austauschdateien zum Import an.
Sie können die Austauschdateien
- jetzt importieren (empfohlen!)
- aus dem Dropbox-Ordner löschen.
- für einen späteren manuellen Import im Dropbox-Ordner belassen.
</source>
        <translation>%1 exchange files are still waiting to be imported.
You can
- import the exchange files now (recommended!)
- delete them from the Dropbox folder.
- leave them in the Dropbox folder for a later manual import.
</translation>
    </message>
    <message>
        <source>Austauschdatei importieren</source>
        <translation>Import exchange file</translation>
    </message>
    <message>
        <source>Austauschdatei löschen</source>
        <translation>Delete exchange file</translation>
    </message>
    <message>
        <source>Austauschdateien importieren</source>
        <translation>Import exchange files</translation>
    </message>
    <message>
        <source>Austauschdateien löschen</source>
        <translation>Delete exchange files</translation>
    </message>
    <message>
        <source>Soll die Austauschdatei wirklich aus dem Dropbox-Ordner gelöscht werden?
</source>
        <translation>Do you really want to delete the exchange file from the Dropbox folder?
</translation>
    </message>
    <message>
        <source>Sollen die Austauschdateien wirklich aus dem Dropbox-Ordner gelöscht werden?
</source>
        <translation>Do you really want to delete the exchange files from the Dropbox folder?
</translation>
    </message>
    <message>
        <source>Dropbox Konflikt</source>
        <translation>Dropbox conflict</translation>
    </message>
    <message>
        <source>Sie haben Änderungen am Dokument vorgenommen, obwohl Änderungen vom Mobilgerät zur Synchronisation anstehen.

Vorgang fortsetzen?</source>
        <translation>You have changed the document although changes from the mobile device are waiting to be synchronised.

Continue?</translation>
    </message>
    <message>
        <source>aktuelle Änderungen verwerfen</source>
        <translation>discard the current changes</translation>
    </message>
    <message>
        <source>Änderungen des Mobilgeräts verwerfen</source>
        <translation>Discard the changes of the mobile device</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen jetzt speichern?</source>
        <translation>Do you want to save the changes now?</translation>
    </message>
    <message>
        <source>Änderungen jetzt speichern</source>
        <translation>Save changes now</translation>
    </message>
    <message>
        <source>Änderungen später speichern</source>
        <translation>Save changes later</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Synchronisation über Dropbox konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>An error occurred while saving the document!
Synchronisation through Dropbox could not be switched off for the document
%1
.
</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die Synchronisation über Dropbox konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>Error closing the document.
Synchronisation through Dropbox could not be switched off for the document
%1
.
</translation>
    </message>
    <message>
        <source>Beim Öffnen des Dokuments ist ein Fehler aufgetreten!
Die Synchronisation über Dropbox konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>An error occurred while opening the document!
Synchronisation through Dropbox could not be switched off for the document
%1
.
</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox ist für keine Datei eingeschaltet.</source>
        <translation>Synchronisation through Dropbox is not switched on for any file.</translation>
    </message>
    <message>
        <source>Kurzanleitung Dropbox Synchronisation</source>
        <translation>Short guide to Dropbox synchronisation</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Fotos in das Fotoalbum übernommen werden sollen.</source>
        <translation>Please choose the reports whose photos are to go into the photo album.</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Upload photo album</translation>
    </message>
    <message>
        <source>Der Bautagesbericht enthält keine Fotos!</source>
        <translation>The daily report holds no photos!</translation>
    </message>
    <message>
        <source>Der ausgewählte Bautagesbericht enthält keine Fotos!</source>
        <translation>The chosen daily report holds no photos!</translation>
    </message>
    <message>
        <source>Die ausgewählten Bautagesberichte enthalten keine Fotos!</source>
        <translation>The chosen daily reports hold no photos!</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>File missing</translation>
    </message>
    <message>
        <source>Manuelle Synchronisation</source>
        <translation>Manual synchronisation</translation>
    </message>
    <message>
        <source>Gehört dieser Import zu einem auf diesem Computer vorhandenen Merkfolio?
Oder möchten Sie ein mit der App erstelltes Merkfolio erstmals importieren?</source>
        <translation>Does this import belong to a Merkfolio that exists on this computer?
Or do you want to import a Merkfolio created with the app for the first time?</translation>
    </message>
    <message>
        <source>Vorhandenes Merkfolio auswählen</source>
        <translation>Choose existing Merkfolio</translation>
    </message>
    <message>
        <source>Neues Merkfolio von App importieren</source>
        <translation>Import new Merkfolio from the app</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Soll die Merkfolio-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>The chosen exchange file belongs to the Merkfolio file %1.
Open the Merkfolio file now to import the exchange file?</translation>
    </message>
    <message>
        <source>Merkfolio-Datei wählen</source>
        <translation>Choose Merkfolio file</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei mit dem Namen %1 auswählen.
Datei erneut auswählen?
</source>
        <translation>You must choose a file named %1.
Choose the file again?
</translation>
    </message>
    <message>
        <source>manuelle Synchronisation</source>
        <translation>manual synchronisation</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox Synchronisation eingeschaltet.

Wenn Sie die Datei manuell synchronisieren, wird die Dropbox Synchronisation ausgeschaltet. Sie können nach der manuellen Synchronisation die Datei wieder zur Dropbox-Synchronisation anmelden.

Dropbox Synchronisation jetzt ausschalten und die Datei manuell synchronisieren?</source>
        <translation>Dropbox synchronisation is switched on for the file
%1
.

If you synchronise the file manually, Dropbox synchronisation is switched off. After the manual synchronisation you can register the file for Dropbox synchronisation again.

Switch off Dropbox synchronisation now and synchronise the file manually?</translation>
    </message>
    <message>
        <source>Es wurden Berichte abgeschlossen.
Da das Abschließen von Berichten interne Änderungen an den Stammdaten verursacht,  müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Reports were finished.
Because finishing reports causes internal changes to the master data,  you must export the master data by hand and synchronise them with the mobile devices.

Export the master data now?
</translation>
    </message>
    <message>
        <source>Die Reihenfolge der Firmen in der Firmenliste wurde geändert.
Wenn Sie diese Änderung für die mobilen Endgeräte übernehmen wollen, müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>The order of the companies in the company list was changed.
If you want to take this change over to the mobile devices, you must export the master data by hand and synchronise them with the mobile devices.

Export the master data now?
</translation>
    </message>
    <message>
        <source>Die Stammdaten des Dokuments wurden geändert.
Wenn diese Änderung auf die mobilen Geräte übertragen werden soll, müssen Sie die Stammdaten manuell exportieren und in die mobilen Geräte importieren.

Stammdaten jetzt exportieren?
</source>
        <translation>The master data of the document were changed.
If this change is to be carried over to the mobile devices, you must export the master data by hand and import them into the mobile devices.

Export the master data now?
</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>manuelle Synchronisation für dieses Dokument ausschalten</source>
        <translation>switch off manual synchronisation for this document</translation>
    </message>
    <message>
        <source>Sie speichern ein Dokument, dessen Struktur erweitert wurde.
Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>You are saving a document whose structure was extended.
Synchronisation with a mobile device is switched on for this document.
To make sure the synchronisation works, you must install the latest version of the Merkfolio app on the mobile device!
</translation>
    </message>
    <message>
        <source>Sie haben die Synchronisation mit einem mobilen Endgerät für ein Dokument eingeschaltet, dessen Struktur erweitert wurde.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>You have switched on synchronisation with a mobile device for a document whose structure was extended.
To make sure the synchronisation works, you must install the latest version of the Merkfolio app on the mobile device!
</translation>
    </message>
    <message>
        <source>Berichtsvorlage Dateien (*.xml)</source>
        <translation>Report template files (*.xml)</translation>
    </message>
    <message>
        <source>Fehler bei Berichtsvorlage</source>
        <translation>Report template error</translation>
    </message>
    <message>
        <source>Bericht erstellen</source>
        <translation>Create report</translation>
    </message>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Save as PDF document</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Berichtsvorlage</source>
        <translation>Error opening the report template</translation>
    </message>
    <message>
        <source>Konnte die Berichtsvorlage %1 nicht öffnen, bitte Berichtsdatei auswählen.</source>
        <translation>Could not open the report template %1, please choose the report file.</translation>
    </message>
    <message>
        <source>Berichtsvorlage auswählen</source>
        <translation>Choose report template</translation>
    </message>
    <message>
        <source> Projektdatenblatt.pdf</source>
        <translation> Project data sheet.pdf</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>The export database could not be created!</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Master data export</translation>
    </message>
    <message>
        <source>Ein Stammdaten-Export ist für das Musterprojekt nicht möglich.</source>
        <translation>A master data export is not possible for the sample project.</translation>
    </message>
    <message>
        <source>Die Datei wird vor dem Exportieren der Stammdaten gespeichert!
Export der Stammdaten fortsetzen?</source>
        <translation>The file is saved before the master data are exported!
Continue the master data export?</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>The master data export cannot be carried out for this document
because the file %1 is read-only.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um den Stammdaten Export durchführen zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>The document was made with an earlier version of the program.
To carry out the master data export, it must now be saved in the current file format.
You can then no longer edit the document with earlier versions of the program.

Continue?</translation>
    </message>
    <message>
        <source>Die Stammdaten dieser Datei wurden bereits exportiert nach %0.
Export der Stammdaten fortsetzen?</source>
        <translation>The master data of this file were already exported to %0.
Continue the master data export?</translation>
    </message>
    <message>
        <source>Sie können nicht in die Originaldatei exportieren!</source>
        <translation>You cannot export into the original file!</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox Synchronisation eingeschaltet.

Dropbox Synchronisation jetzt ausschalten und für Datei 
%2
einschalten?</source>
        <translation>Dropbox synchronisation is switched on for the file
%1
.

Switch off Dropbox synchronisation now and switch it on for the file 
%2
?</translation>
    </message>
    <message>
        <source>Fehler bei Synchronisation der Autovervollständigen-Texte</source>
        <translation>Error synchronising the auto-completion texts</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Austausch-Datei für Autovervollständigen-Texte
%1:
%2

Die Autovervollständigen-Texte konnten nicht synchronisiert werden.</source>
        <translation>Error reading the exchange file for auto-completion texts
%1:
%2

The auto-completion texts could not be synchronised.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um das Dokument synchronisieren zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>The document was created with an earlier version of the program.
To synchronise it, it must now be saved in the current file format.
You will then no longer be able to edit it with earlier versions of the program.

Continue?</translation>
    </message>
    <message>
        <source>Die Dropbox-Datei
%1
ist beschädigt oder keine vollständige Merkfolio-Datei.
Sie wurde nicht übernommen und nicht verändert; die Datei
%2
bleibt, wie sie war.</source>
        <translation>The Dropbox file
%1
is damaged or not a complete Merkfolio file.
It was neither taken over nor changed; the file
%2
stays as it was.</translation>
    </message>
    <message>
        <source>Arbeitskopien früherer Sitzungen</source>
        <translation>Working copies of earlier sessions</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde ersetzt oder verschoben, seit sie geöffnet wurde. %2</source>
        <translation>The file
%1
was replaced or moved since it was opened. %2</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>Do you want to save the changes in a new file?</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.</source>
        <translation>The document was changed.</translation>
    </message>
    <message>
        <source>Diese Datei ist nur zum Lesen geöffnet: Unter dem Namen ihrer Sperrdatei liegt eine Datei des Benutzers %1, die Merkfolio weder ändert noch entfernt. Ihre Änderungen können Sie über &apos;Datei&apos; und &apos;Speichern unter&apos; unter einem anderen Namen oder in einem anderen Ordner speichern.</source>
        <translation>This file is open read-only: under the name of its lock file there is a file belonging to the user %1, which Merkfolio neither changes nor removes. You can save your changes under another name or in another folder with &apos;Save as&apos; in the &apos;File&apos; menu.</translation>
    </message>
    <message>
        <source>Diese Datei ist nur zum Lesen geöffnet: Sie haben keine Schreibrechte für sie. Ihre Änderungen können Sie über &apos;Datei&apos; und &apos;Speichern unter&apos; unter einem anderen Namen oder in einem anderen Ordner speichern.</source>
        <translation>This file is open read-only: you have no write permission for it. You can save your changes under another name or in another folder with &apos;Save as&apos; in the &apos;File&apos; menu.</translation>
    </message>
    <message>
        <source>%0 [schreibgeschützt] - Merkfolio</source>
        <translation>%0 [read-only] - Merkfolio</translation>
    </message>
</context>
<context>
    <name>HNXMainWindowClass</name>
    <message>
        <source>Merkfolio</source>
        <translation>Merkfolio</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Vorherige Dateien...</source>
        <translation>Recent files...</translation>
    </message>
    <message>
        <source>Synchronisierte Dateien...</source>
        <translation>Synchronised files...</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Stammdaten</source>
        <translation>Master data</translation>
    </message>
    <message>
        <source>Firmen Im-/Export</source>
        <translation>Company import/export</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Das ist die Synchronisation</source>
        <translation>This is the synchronisation</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Export des Merkfolios </source>
        <translation>Export of the Merkfolio </translation>
    </message>
    <message>
        <source>Export der Stammdaten </source>
        <translation>Export of the master data </translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Das ist die Firmenliste</source>
        <translation>This is the company list</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Erstellt ein neues Merkfolio</source>
        <translation>Creates a new Merkfolio</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Öffnet ein bestehendes Merkfolio </source>
        <translation>Opens an existing Merkfolio </translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichert das aktive Merkfolio</source>
        <translation>Saves the active Merkfolio</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Current daily report</translation>
    </message>
    <message>
        <source>Druckt den aktuellen Bautagesbericht</source>
        <translation>Prints the current daily report</translation>
    </message>
    <message>
        <source>Druckt mehrere oder alle Bautagesberichte</source>
        <translation>Prints several or all daily reports</translation>
    </message>
    <message>
        <source>Leeres Formblatt</source>
        <translation>Blank form</translation>
    </message>
    <message>
        <source>Druckt ein leeres Formblatt</source>
        <translation>Prints a blank form</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>Druckt die Firmenliste</source>
        <translation>Prints the company list</translation>
    </message>
    <message>
        <source>Druckereinstellungen</source>
        <translation>Printer settings</translation>
    </message>
    <message>
        <source>Seitenansicht Baubericht</source>
        <translation>Report page view</translation>
    </message>
    <message>
        <source>Zeigt die Seitenansicht</source>
        <translation>Shows the page view</translation>
    </message>
    <message>
        <source>PDF-Datei vom aktuellen Bautagesbericht</source>
        <translation>PDF file of the current daily report</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Erstellt einen neuen Bautagesbericht</source>
        <translation>Creates a new daily report</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopiert einen bestehenden Bautagesbericht</source>
        <translation>Copies an existing daily report</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Löscht einen bestehenden Bautagesbericht</source>
        <translation>Deletes an existing daily report</translation>
    </message>
    <message>
        <source>Per E-Mail versenden</source>
        <translation>Send by e-mail</translation>
    </message>
    <message>
        <source>Emailversand des aktuellen Bautagesberichtes</source>
        <translation>E-mail the current daily report</translation>
    </message>
    <message>
        <source>Baubericht für Pocket PC</source>
        <translation>Report for Pocket PC</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Baubericht aus Pocket PC</source>
        <translation>Report from Pocket PC</translation>
    </message>
    <message>
        <source>Import aus anderem Merkfolio</source>
        <translation>Import from another Merkfolio</translation>
    </message>
    <message>
        <source>Projektdaten bearbeiten</source>
        <translation>Edit project data</translation>
    </message>
    <message>
        <source>Öffnet die Projektdaten zur Bearbeitung</source>
        <translation>Opens the project data for editing</translation>
    </message>
    <message>
        <source>Logo hinzufügen / bearbeiten</source>
        <translation>Add / edit logo</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Startet die Suchfunktion</source>
        <translation>Starts the search</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Choose language</translation>
    </message>
    <message>
        <source>Statusleiste</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Open photo album</translation>
    </message>
    <message>
        <source>Öffnet das Fotoalbum</source>
        <translation>Opens the photo album</translation>
    </message>
    <message>
        <source>Tips und Tricks</source>
        <translation>Tips and tricks</translation>
    </message>
    <message>
        <source>Startet die Merkfolio Hilfe</source>
        <translation>Starts the Merkfolio help</translation>
    </message>
    <message>
        <source>Info über Merkfolio</source>
        <translation>About Merkfolio</translation>
    </message>
    <message>
        <source>Erster Baubericht</source>
        <translation>First report</translation>
    </message>
    <message>
        <source>Geht zum ersten Bautagesbericht</source>
        <translation>Goes to the first daily report</translation>
    </message>
    <message>
        <source>Vorheriger Baubericht</source>
        <translation>Previous report</translation>
    </message>
    <message>
        <source>Geht zum vorherigen Bautagesbericht</source>
        <translation>Goes to the previous daily report</translation>
    </message>
    <message>
        <source>Nächster Baubericht</source>
        <translation>Next report</translation>
    </message>
    <message>
        <source>Geht zum nächsten Bautagesbericht</source>
        <translation>Goes to the next daily report</translation>
    </message>
    <message>
        <source>Letzter Baubericht</source>
        <translation>Last report</translation>
    </message>
    <message>
        <source>Geht zum letzten Bautagesbericht</source>
        <translation>Goes to the last daily report</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Geht zum eingegebenen Bautagesbericht</source>
        <translation>Goes to the daily report entered</translation>
    </message>
    <message>
        <source>Platzhalter</source>
        <translation>Placeholder</translation>
    </message>
    <message>
        <source>Nummer ändern</source>
        <translation>Change number</translation>
    </message>
    <message>
        <source>Speichern/Verwerfen-Knöpfe</source>
        <translation>Save/discard buttons</translation>
    </message>
    <message>
        <source>Firmenliste für Pocket PC</source>
        <translation>Company list for Pocket PC</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Change fonts</translation>
    </message>
    <message>
        <source>Texte ändern - Druck</source>
        <translation>Change texts - print</translation>
    </message>
    <message>
        <source>Texte ändern - Eingabe</source>
        <translation>Change texts - input</translation>
    </message>
    <message>
        <source>Textvorschläge verwenden</source>
        <translation>Use text suggestions</translation>
    </message>
    <message>
        <source>Bildgröße Fotos einstellen</source>
        <translation>Set photo size</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Defect list</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Print settings</translation>
    </message>
    <message>
        <source>Firmenliste bearbeiten</source>
        <translation>Edit company list</translation>
    </message>
    <message>
        <source>Projektdatenblatt</source>
        <translation>Project data sheet</translation>
    </message>
    <message>
        <source>Eigene Berichte...</source>
        <translation>Own reports...</translation>
    </message>
    <message>
        <source>Eigene Berichte erstellen</source>
        <translation>Create own reports</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Data backup</translation>
    </message>
    <message>
        <source>Nachtragen</source>
        <translation>Add later</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Fügt einen neuen Bautagesbericht ein</source>
        <translation>Inserts a new daily report</translation>
    </message>
    <message>
        <source>Stammdaten in neue Datei kopieren</source>
        <translation>Copy master data into a new file</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Master data export</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Spell check off</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Obstructions</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Delays</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Directives</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Additional services</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Building materials</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Important construction measures</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Plans and documents</translation>
    </message>
    <message>
        <source>Einstellungen sichern/laden</source>
        <translation>Save/load settings</translation>
    </message>
    <message>
        <source>Import der Einstellungen</source>
        <translation>Import of the settings</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Check spelling</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Upload photo album</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Company data output format</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten</source>
        <translation>Site staffing time sheets</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Equipment use</translation>
    </message>
    <message>
        <source>Für geöffnetes Merkfolio Dropbox-Synchronisation einschalten</source>
        <translation>Switch on Dropbox synchronisation for the open Merkfolio</translation>
    </message>
    <message>
        <source>Für geöffnetes Merkfolio Dropbox-Synchronisation ausschalten</source>
        <translation>Switch off Dropbox synchronisation for the open Merkfolio</translation>
    </message>
    <message>
        <source>Erst-Import eines Merkfolios von anderem Gerät per Dropbox</source>
        <translation>First import of a Merkfolio from another device via Dropbox</translation>
    </message>
    <message>
        <source>Liste der Dateien mit eingeschalteter Synchronisation anzeigen</source>
        <translation>Show the list of files with synchronisation switched on</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Merkfolios mit einem Mobilgerät?</source>
        <translation>How do I synchronise Merkfolios with a mobile device?</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Merkfolios mit einem Notebook?</source>
        <translation>How do I synchronise Merkfolios with a notebook?</translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen einstellen</source>
        <translation>Set sketch size</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Export pictures</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Open sample project</translation>
    </message>
    <message>
        <source>Öffnet das Musterprojekt</source>
        <translation>Opens the sample project</translation>
    </message>
    <message>
        <source>Starthilfe</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Report calendar</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Daily reports</translation>
    </message>
    <message>
        <source>Import aus externer Adress-Datei</source>
        <translation>Import from an external address file</translation>
    </message>
    <message>
        <source>Import externer Adressdaten in die Firmenliste</source>
        <translation>Import of external address data into the company list</translation>
    </message>
    <message>
        <source>Diktate verwalten</source>
        <translation>Manage dictations</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation per Email</source>
        <translation>Export of the Merkfolio for synchronisation by e-mail</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation mit SD-Karte</source>
        <translation>Export of the Merkfolio for synchronisation with an SD card</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation über USB-Kabel</source>
        <translation>Export of the Merkfolio for synchronisation over a USB cable</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation per Email</source>
        <translation>Export of the master data for synchronisation by e-mail</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation mit SD-Karte</source>
        <translation>Export of the master data for synchronisation with an SD card</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation über USB-Kabel</source>
        <translation>Export of the master data for synchronisation over a USB cable</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Importiert Bautagesberichte aus einer Synchronisationsdatei</source>
        <translation>Imports daily reports from a synchronisation file</translation>
    </message>
    <message>
        <source>Import von Bauberichten</source>
        <translation>Import of reports</translation>
    </message>
</context>
<context>
    <name>HNXMasterDataFile</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei.</source>
        <translation>There is not enough free space on the disk.</translation>
    </message>
</context>
<context>
    <name>HNXOutputFile</name>
    <message>
        <source>Der Ordner
%1
kann nicht geöffnet werden: %2</source>
        <translation>The folder
%1
cannot be opened: %2</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
kann Merkfolio nicht nachsehen: %2</source>
        <translation>Under the name
%1
Merkfolio cannot check what is there: %2</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist in Gebrauch: ein Programm hält sie gesperrt, so wie Merkfolio ein geöffnetes Merkfolio und seine Sperrdatei hält, oder Merkfolio kann das nicht prüfen. Merkfolio ersetzt sie nicht; bitte wählen Sie einen anderen Namen.</source>
        <translation>The file
%1
is in use: a program holds it locked, as Merkfolio holds an open diary and its lock file, or Merkfolio cannot check this. Merkfolio does not replace it; please choose another name.</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht geschrieben.</source>
        <translation>The file was not written.</translation>
    </message>
</context>
<context>
    <name>HNXOutputSelectDialog</name>
    <message>
        <source>Ausgabe wählen</source>
        <translation>Choose output</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Save as PD&amp;F</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumDialog</name>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Open photo album</translation>
    </message>
    <message>
        <source>Wählen Sie das Layout des Fotoalbums:</source>
        <translation>Choose the layout of the photo album:</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Photo album layout:</translation>
    </message>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Photo table with texts</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Photo column with texts</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Photo column with photo comments only</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Choose own layout</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>Error in file %1 line %2!

Message:
%3</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumUploadDialog</name>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Photo table with texts</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Photo column with texts</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Photo column with photo comments only</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Choose own layout</translation>
    </message>
    <message>
        <source>Das Fotoalbum umfasst %1 Fotos.</source>
        <translation>The photo album holds %1 photos.</translation>
    </message>
    <message>
        <source>Fotos pro Seite:</source>
        <translation>Photos per page:</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Upload photo album</translation>
    </message>
    <message>
        <source>Passwort speichern</source>
        <translation>Save password</translation>
    </message>
    <message>
        <source>Hochladen</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>z.B.: domain.de</source>
        <translation>e.g.: domain.com</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Ziel-Dateiname 
(inkl. Pfad)</source>
        <translation>Target file name 
(with path)</translation>
    </message>
    <message>
        <source>z.B.: projekte/projekt-1/fotos.html</source>
        <translation>e.g.: projects/project-1/photos.html</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Photo album layout:</translation>
    </message>
    <message>
        <source>Das Passwort konnte nicht im Schlüsselbund gespeichert werden.</source>
        <translation>The password could not be saved in the keyring.</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Choose layout file</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Photo album layout files (*.js)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Es ist kein Merkfolio geöffnet.</source>
        <translation>No Merkfolio is open.</translation>
    </message>
    <message>
        <source>Sie müssen ein Layout auswählen!</source>
        <translation>You must choose a layout!</translation>
    </message>
    <message>
        <source>Sie müssen einen Hostnamen eingeben!</source>
        <translation>You must enter a host name!</translation>
    </message>
    <message>
        <source>Sie müssen eine User-ID eingeben!</source>
        <translation>You must enter a user ID!</translation>
    </message>
    <message>
        <source>Sie müssen ein Passwort eingeben!</source>
        <translation>You must enter a password!</translation>
    </message>
    <message>
        <source>Sie müssen einen Dateinamen eingeben!</source>
        <translation>You must enter a file name!</translation>
    </message>
    <message>
        <source>Fehlende Eingabe</source>
        <translation>Missing entry</translation>
    </message>
    <message>
        <source>Hochladen wird vorbereitet.</source>
        <translation>Preparing the upload.</translation>
    </message>
    <message>
        <source>Layout-Script
%1
konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>The layout script
%1
could not be opened.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: HTML-Datei wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Error in the layout script: the HTML file was not created.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: Foto-Ordner wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Error in the layout script: the photo folder was not created.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>The source file is empty.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Hochladen abgebrochen.</source>
        <translation>Upload cancelled.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Der Pfad 
 %1 
existiert nicht auf dem Server!
Sollen die nötigen Ordner angelegt werden?</source>
        <translation>The path 
 %1 
does not exist on the server!
Create the folders needed?</translation>
    </message>
    <message>
        <source>Dateizugriff fehlgeschlagen.</source>
        <translation>File access failed.</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da ein Verzeichnis mit dem Namen %1 existiert!</source>
        <translation>Upload not possible because a folder named %1 exists!</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits auf dem Server!
Soll die Datei überschrieben werden?</source>
        <translation>The file %1 already exists on the server!
Overwrite the file?</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da eine Datei mit dem Namen %1 existiert!</source>
        <translation>Upload not possible because a file named %1 exists!</translation>
    </message>
    <message>
        <source>Der Ordner
%1
existiert bereits auf dem Server!
Sollen die Foto-Dateien in diesen Ordner hochgeladen werden?
ACHTUNG: Existierende Foto-Dateien werden ohne weitere Nachfrage überschrieben!</source>
        <translation>The folder
%1
already exists on the server!
Upload the photo files into this folder?
CAUTION: existing photo files are overwritten without further question!</translation>
    </message>
    <message>
        <source>Hochladen: </source>
        <translation>Uploading: </translation>
    </message>
    <message>
        <source>Hochladen:  %1</source>
        <translation>Uploading:  %1</translation>
    </message>
    <message>
        <source>Hochladen fehlgeschlagen.</source>
        <translation>Upload failed.</translation>
    </message>
    <message>
        <source>Verbinden...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Verbinden fehlgeschlagen.</source>
        <translation>Connecting failed.</translation>
    </message>
    <message>
        <source>Anmelden...</source>
        <translation>Logging in...</translation>
    </message>
    <message>
        <source>Anmelden fehlgeschlagen.</source>
        <translation>Login failed.</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>FTP-Fehler</source>
        <translation>FTP error</translation>
    </message>
    <message>
        <source>Hochladen beendet.</source>
        <translation>Upload finished.</translation>
    </message>
    <message>
        <source>Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?</source>
        <translation>Do you really want to cancel the upload of the photo album?</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumUploadSuccessDialog</name>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Upload photo album</translation>
    </message>
    <message>
        <source>Das Hochladen des Fotoalbums wurde erfolgreich beendet.

Sie haben jetzt die Möglichkeit, den Browser mit der URL des Fotoalbums zu starten.
</source>
        <translation>The upload of the photo album finished successfully.

You can now start the browser with the URL of the photo album.
</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Browser starten</source>
        <translation>Start browser</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>HNXPhotoManagerWidget</name>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Add pictures</translation>
    </message>
    <message>
        <source>Diese Dateien konnten nicht als Bild gelesen werden und wurden nicht übernommen:
%1</source>
        <translation>These files could not be read as pictures and were not taken over:
%1</translation>
    </message>
    <message>
        <source>Fotos auswählen</source>
        <translation>Choose photos</translation>
    </message>
    <message>
        <source>Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Photos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Fotos-Ordner wählen</source>
        <translation>Choose photo folder</translation>
    </message>
    <message>
        <source>Sie haben 1 Bild zum Löschen ausgewählt.
Soll dieses Bild tatsächlich gelöscht werden?</source>
        <translation>You have chosen 1 picture to delete.
Do you really want to delete this picture?</translation>
    </message>
    <message>
        <source>Sie haben %1 Bilder zum Löschen ausgewählt.
Sollen diese Bilder tatsächlich gelöscht werden?</source>
        <translation>You have chosen %1 pictures to delete.
Do you really want to delete these pictures?</translation>
    </message>
    <message>
        <source>Bild löschen</source>
        <translation>Delete picture</translation>
    </message>
    <message>
        <source>Alle Bilder löschen</source>
        <translation>Delete all pictures</translation>
    </message>
    <message>
        <source>Sollen tatsächlich ALLE Bilder gelöscht werden?</source>
        <translation>Do you really want to delete ALL pictures?</translation>
    </message>
    <message>
        <source>Bild um 90° nach links drehen</source>
        <translation>Rotate picture 90° left</translation>
    </message>
    <message>
        <source>Bild um 90° nach rechts drehen</source>
        <translation>Rotate picture 90° right</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Rotate picture 180°</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Picture export</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits.
</source>
        <translation>The file
%1
already exists.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Replace file</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sie haben kein Bild ausgewählt!</source>
        <translation>You have not chosen a picture!</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Error exporting the file
%1</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Choose export folder</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation>A file
%1
already exists in the target folder.
Do you want to replace the file?</translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation>No pictures were exported.</translation>
    </message>
    <message>
        <source>%1 Bilder wurden exportiert.</source>
        <translation>%1 pictures were exported.</translation>
    </message>
</context>
<context>
    <name>HNXPictureReader</name>
    <message>
        <source>Das Bild &quot;%1&quot; ist mit %2 × %3 Pixeln zu groß; Bilder bis %4 Megapixel können übernommen werden.</source>
        <translation>The picture &quot;%1&quot; is too large at %2 × %3 pixels; pictures of up to %4 megapixels can be added.</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; ist unvollständig: die Datei endet, bevor das Bild zu Ende ist.</source>
        <translation>The picture &quot;%1&quot; is incomplete: the file ends before the picture does.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht als Bild gelesen werden.</source>
        <translation>The file &quot;%1&quot; cannot be read as a picture.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein Foto: übernommen werden Bilder im Format JPEG, PNG, BMP, GIF und TIFF.</source>
        <translation>The file &quot;%1&quot; is not a photo: pictures in the formats JPEG, PNG, BMP, GIF and TIFF can be added.</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; ist in mehr als %2 Durchgängen gespeichert; so aufwendig gespeicherte Bilder werden nicht übernommen.</source>
        <translation>The picture &quot;%1&quot; is stored in more than %2 passes; pictures stored in so elaborate a way cannot be added.</translation>
    </message>
    <message>
        <source>Das Prüfen des Bildes &quot;%1&quot; dauert zu lange; es wird nicht übernommen.</source>
        <translation>Checking the picture &quot;%1&quot; takes too long; it is not taken over.</translation>
    </message>
</context>
<context>
    <name>HNXPlacementPlan</name>
    <message>
        <source>Dateien eines Layouts</source>
        <translation>Files of a layout</translation>
    </message>
    <message>
        <source>%1: wieder die frühere Datei</source>
        <translation>%1: the earlier file again</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs ist entfernt</source>
        <translation>%1: the run&apos;s file has been removed</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs; die frühere Datei liegt unter
%2</source>
        <translation>%1: the run&apos;s file; the earlier file lies under
%2</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs; die frühere Datei ist nicht mehr da</source>
        <translation>%1: the run&apos;s file; the earlier file is no longer there</translation>
    </message>
    <message>
        <source>%1: die frühere Datei liegt unter
%2</source>
        <translation>%1: the earlier file lies under
%2</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, nachdem alle Dateien eines Layouts ihre Namen eingenommen hatten. Beim Start wurden die Dateien entfernt, die sie ersetzt hatten:

%1</source>
        <translation>Merkfolio was ended after all files of a layout had taken their names. At start-up the files they replaced were removed:

%1</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, während die Dateien eines Layouts ihre Namen einnahmen. Beim Start wurde das zurückgenommen:

%1</source>
        <translation>Merkfolio was ended while the files of a layout were taking their names. At start-up this was undone:

%1</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, während die Dateien eines Layouts ihre Namen einnahmen. Beim Start ließ sich das nicht ganz zurücknehmen:

%1</source>
        <translation>Merkfolio was ended while the files of a layout were taking their names. At start-up this could not be undone completely:

%1</translation>
    </message>
</context>
<context>
    <name>HNXPrintDialog</name>
    <message>
        <source>Die Datei
%1
existiert bereits.
Möchten Sie sie ersetzen?</source>
        <translation>The file
%1
already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>HNXPrintPreviewWidget</name>
    <message>
        <source>&lt;b&gt;Seite %1/%2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Page %1/%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HNXPrintPreviewWidgetClass</name>
    <message>
        <source>Druckvorschau</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>&lt;b&gt;Seite 0/0&lt;/b&gt;</source>
        <translation>&lt;b&gt;Page 0/0&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextModel</name>
    <message>
        <source>Fehler in Parametern</source>
        <translation>Error in parameters</translation>
    </message>
    <message>
        <source>Anzahl oder Format der Parameter stimmt nicht!
Möchten Sie den Text trotzdem ändern?</source>
        <translation>The number or format of the parameters does not match!
Do you still want to change the text?</translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation>Change text</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Druckausgabe</source>
        <translation>Printed output</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextsEditor</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Discard the changes?</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Drucktexte konnten nicht gespeichert werden.
Überprüfen Sie Ihre Schreibrechte für die Einstellungen.</source>
        <translation>The print texts could not be saved.
Please check your write permissions for the settings.</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextsEditorClass</name>
    <message>
        <source>Drucktexte ändern</source>
        <translation>Change print texts</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Reset to factory settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HNXPrivateRoot</name>
    <message>
        <source>Die Höchstzahl der Benutzer-Namensräume ist erreicht (user.max_user_namespaces, oder wie tief sie ineinander liegen dürfen).</source>
        <translation>The greatest number of user namespaces has been reached (user.max_user_namespaces, or how deeply they may be nested).</translation>
    </message>
    <message>
        <source>Benutzer-Namensräume sind auf diesem System für Sie abgeschaltet oder verboten.</source>
        <translation>User namespaces are switched off or forbidden for you on this system.</translation>
    </message>
</context>
<context>
    <name>HNXProjectDataWidget</name>
    <message>
        <source>Projektname</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!</source>
        <translation>Please remember to place the project name in the header (recommended)!</translation>
    </message>
    <message>
        <source>- leer -</source>
        <translation>- empty -</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Wählen Sie Feld %1 des personenbezogenen Formats.
 Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Choose field %1 of the person-related format.
 Choose &apos;- empty -&apos; to leave this field out.</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 4 des personenbezogenen Formats.
Dieses Feld wird in Klammern ausgegeben.
Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Choose field 4 of the person-related format.
This field is printed in brackets.
Choose &apos;- empty -&apos; to leave this field out.</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Do you really want to remove the chosen entry?</translation>
    </message>
    <message numerus="yes">
        <source>Der gewählte Eintrag wird noch in %n Bautagesbericht(en) verwendet; dort fehlt er nach dem Entfernen.</source>
        <translation>
            <numerusform>The chosen entry is still used in %n daily report; it will be missing there after the removal.</numerusform>
            <numerusform>The chosen entry is still used in %n daily reports; it will be missing there after the removal.</numerusform>
        </translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
</context>
<context>
    <name>HNXProjectDataWidgetClass</name>
    <message>
        <source>Projektname</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Projektnummer</source>
        <translation>Project number</translation>
    </message>
    <message>
        <source>Kopfzeile links</source>
        <translation>Header left</translation>
    </message>
    <message>
        <source>Kopfzeile mitte</source>
        <translation>Header centre</translation>
    </message>
    <message>
        <source>Kopfzeile rechts</source>
        <translation>Header right</translation>
    </message>
    <message>
        <source>Fußzeile links</source>
        <translation>Footer left</translation>
    </message>
    <message>
        <source>Fußzeile mitte</source>
        <translation>Footer centre</translation>
    </message>
    <message>
        <source>Fußzeile rechts</source>
        <translation>Footer right</translation>
    </message>
    <message>
        <source>Projektanschrift</source>
        <translation>Project address</translation>
    </message>
    <message>
        <source>Projektbeschreibung</source>
        <translation>Project description</translation>
    </message>
    <message>
        <source>Adresse 1</source>
        <translation>Address 1</translation>
    </message>
    <message>
        <source>Adresse 2</source>
        <translation>Address 2</translation>
    </message>
    <message>
        <source>Adresse 3</source>
        <translation>Address 3</translation>
    </message>
    <message>
        <source>Projektdaten</source>
        <translation>Project data</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Company data output format</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Firmen importieren</source>
        <translation>Import companies</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Projektname:</source>
        <translation>Project name:</translation>
    </message>
    <message>
        <source>Projektnummer:</source>
        <translation>Project number:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Mitte:</source>
        <translation>Centre:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Kopfzeile:</source>
        <translation>Header:</translation>
    </message>
    <message>
        <source>Fußzeile:</source>
        <translation>Footer:</translation>
    </message>
    <message>
        <source>Leere Kategorien (Anwesende Personen, Tagesdaten, etc...) im Ausdruck und in der PDF-Ausgabe anzeigen.</source>
        <translation>Show empty categories (persons present, day data, etc...) in the printout and the PDF output.</translation>
    </message>
    <message>
        <source>Daten für Projektdatenblatt wählen</source>
        <translation>Choose data for the project data sheet</translation>
    </message>
    <message>
        <source>Projektbeteiligte</source>
        <translation>Project participants</translation>
    </message>
    <message>
        <source>Text %1:</source>
        <translation>Text %1:</translation>
    </message>
    <message>
        <source>Beispiel:</source>
        <translation>Example:</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Reset to factory settings</translation>
    </message>
    <message>
        <source>Dieses Feld in Klammern setzen</source>
        <translation>Put this field in brackets</translation>
    </message>
    <message>
        <source>Personenbezogenes Ausgabeformat</source>
        <translation>Person-related output format</translation>
    </message>
    <message>
        <source>Das personenbezogene Format findet Verwendung in allen Tabellen, in denen ein Vorgang direkt einer Person</source>
        <translation>The person-related format is used in all tables in which an event is assigned directly to a person</translation>
    </message>
    <message>
        <source>und nicht nur einer Firma zugeordnet wird. </source>
        <translation>and not only to a company. </translation>
    </message>
    <message>
        <source>Firmenbezogenes Ausgabeformat</source>
        <translation>Company-related output format</translation>
    </message>
    <message>
        <source>Das firmenbezogene Format wird in den Tabellen angeboten, in denen ein Vorgang dem Verantwortungsbereich</source>
        <translation>The company-related format is offered in the tables in which an event is assigned to the responsibility</translation>
    </message>
    <message>
        <source>einer Firma zugeordnet wird und unabhängig von einzelnen Personen ist.</source>
        <translation>of a company and does not depend on single persons.</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the construction</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Trades/construction companies</translation>
    </message>
</context>
<context>
    <name>HNXReportData</name>
    <message>
        <source>Es ist keine Merkfolio-Datei geöffnet.</source>
        <translation>No Merkfolio file is open.</translation>
    </message>
    <message>
        <source>Die Merkfolio-Datei kann nicht nur zum Lesen benutzt werden:
%1</source>
        <translation>The Merkfolio file cannot be used read-only:
%1</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage darf nur lesen (SELECT).</source>
        <translation>The query &quot;%1&quot; of the report template may only read (SELECT).</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage ist fehlerhaft:
%2</source>
        <translation>The query &quot;%1&quot; of the report template is faulty:
%2</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage nennt den unbekannten Parameter :%2.</source>
        <translation>The query &quot;%1&quot; of the report template names the unknown parameter :%2.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage ist fehlgeschlagen:
%2</source>
        <translation>The query &quot;%1&quot; of the report template failed:
%2</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage wurde abgebrochen: die Abfragen einer Berichtsvorlage dürfen zusammen höchstens %2 Sekunden dauern.</source>
        <translation>The query &quot;%1&quot; of the report template was stopped: the queries of a report template may take at most %2 seconds together.</translation>
    </message>
    <message>
        <source>Die Abfragen der Berichtsvorlage liefern mehr als %1 Zeilen (bei Abfrage &quot;%2&quot;); so viele kann ein Bericht nicht fassen.</source>
        <translation>The queries of the report template return more than %1 rows (at query &quot;%2&quot;); a report cannot hold that many.</translation>
    </message>
    <message>
        <source>Die Abfragen der Berichtsvorlage liefern mehr als %1 MB Daten (bei Abfrage &quot;%2&quot;); so viel kann ein Bericht nicht fassen.</source>
        <translation>The queries of the report template return more than %1 MB of data (at query &quot;%2&quot;); a report cannot hold that much.</translation>
    </message>
</context>
<context>
    <name>HNXReportSynchronisation</name>
    <message>
        <source>Baubericht vom %1 ohne gültige Nummer: importiert als Bericht %2
</source>
        <translation>Report of %1 without a valid number: imported as report %2
</translation>
    </message>
    <message>
        <source>Bericht %1 ohne gültiges Datum: importiert mit dem Datum %2
</source>
        <translation>Report %1 without a valid date: imported with the date %2
</translation>
    </message>
    <message>
        <source>Bericht %1: Dokument %2 liegt nicht im Dokumentordner und wurde nicht übernommen
</source>
        <translation>Report %1: document %2 is not in the documents folder and was not taken over
</translation>
    </message>
    <message>
        <source>Bei folgenden Bauberichten waren Angaben der Austauschdatei ungültig und wurden ersetzt:

</source>
        <translation>In the following reports, data of the exchange file were invalid and have been replaced:

</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;%1&apos; der Datei
%2
 konnte nicht importiert werden.
%3</source>
        <translation>The table &apos;%1&apos; of the file
%2
 could not be imported.
%3</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Error opening the file
%1:
%2</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>File missing</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Synchronisation error</translation>
    </message>
    <message>
        <source>Die Datei 
%1
kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>The file 
%1
cannot be imported because it is not a valid exchange file.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>The file %1 cannot be imported because it is not a valid exchange file.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Merkfolio Software nicht kompatibel.
Für den Import ist ein Update der Merkfolio Software erforderlich.</source>
        <translation>The format of the exchange file 
%1
is not compatible with this version of the Merkfolio software.
An update of the Merkfolio software is needed for the import.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Merkfolio Software nicht kompatibel.
Die Austauschdatei wurde mit einer älteren Version der Merkfolio Software erstellt.</source>
        <translation>The format of the exchange file 
%1
is not compatible with this version of the Merkfolio software.
The exchange file was made with an older version of the Merkfolio software.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nur in das Merkfolio %2 importiert werden.

Bitte beachten Sie, dass Merkfolio-Dateien bei Verwendung der Synchronisation aus diesem Grund nicht umbenannt werden dürfen.</source>
        <translation>The file %1 can only be imported into the Merkfolio %2.

Please note that for this reason Merkfolio files must not be renamed when synchronisation is used.</translation>
    </message>
    <message>
        <source>Das Erstelldatum der Austauschdatei fehlt.
Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.
</source>
        <translation>The creation date of the exchange file is missing.
The file %1 cannot be imported because it is not a valid exchange file.
</translation>
    </message>
    <message>
        <source>Stammdaten Synchronisation</source>
        <translation>Master data synchronisation</translation>
    </message>
    <message>
        <source>Die Stammdaten der Austauschdatei %1 werden nicht importiert, da bereits aktuellere Stammdaten in das Merkfolio importiert wurden.</source>
        <translation>The master data of the exchange file %1 are not imported because more recent master data were already imported into the Merkfolio.</translation>
    </message>
    <message>
        <source>Fehlerhafte Projektdaten in der Austauschdatei 
%1.
Die Projektdaten konnten nicht importiert werden.</source>
        <translation>Faulty project data in the exchange file 
%1.
The project data could not be imported.</translation>
    </message>
    <message>
        <source>Die Datei
%1
 enthält keinen gültigen Bericht.
%2</source>
        <translation>The file
%1
 holds no valid report.
%2</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Invalid report number </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>You cannot create a report with a report number greater than 99999.
Reduce the highest report number or create a new file.</translation>
    </message>
    <message>
        <source>
Nach dem Import von Berichten sollte das Merkfolio gespeichert werden.
</source>
        <translation>
The Merkfolio should be saved after importing reports.
</translation>
    </message>
    <message>
        <source>Ergebnis der Synchronisation</source>
        <translation>Result of the synchronisation</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden erfolgreich importiert:

</source>
        <translation>These reports were imported successfully:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da bereits eine aktuellere Version des Berichts importiert wurde:

</source>
        <translation>These reports were not imported because a more recent version of the report was already imported:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da der Baubericht abgeschlossen ist:

</source>
        <translation>These reports were not imported because the report is finished:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da sie bereits gelöscht wurden:

</source>
        <translation>These reports were not imported because they were already deleted:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden aufgrund von Datenbankfehlern nicht importiert:

</source>
        <translation>These reports were not imported because of database errors:

</translation>
    </message>
    <message>
        <source>Bericht %1 als Bericht %2 
</source>
        <translation>Report %1 as report %2 
</translation>
    </message>
    <message>
        <source>Bericht %1
</source>
        <translation>Report %1
</translation>
    </message>
    <message>
        <source>Der Import ist nicht möglich, da nach dem Abschließen von Berichten der Stammdatenexport an das mobile Gerät nicht durchgeführt wurde.
Bitte aktualisieren Sie zunächst die Stammdaten in der App und wiederholen Sie anschließend die Synchronisation.</source>
        <translation>The import is not possible because the master data export to the mobile device was not made after reports were finished.
Please first update the master data in the app and then repeat the synchronisation.</translation>
    </message>
    <message>
        <source>Fehler in der Importdatei 
%1
.Die Stammdatentabelle &apos;hnx&apos; ist nicht belegt.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Error in the import file 
%1
.The master data table &apos;hnx&apos; is empty.

 Please contact support.</translation>
    </message>
    <message>
        <source>Die Firmenliste in der Importdatei ist leer.
Soll die gesamte Firmenliste des Merkfolios gelöscht werden?</source>
        <translation>The company list in the import file is empty.
Delete the whole company list of the Merkfolio?</translation>
    </message>
    <message>
        <source>Firmenliste löschen</source>
        <translation>Delete company list</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;hnx&apos; der Datei
%1
 konnte nicht importiert werden.
%2</source>
        <translation>The table &apos;hnx&apos; of the file
%1
 could not be imported.
%2</translation>
    </message>
    <message>
        <source>Fehler beim Import der Firmenliste der Importdatei
%1.
Das Anlegen eines Firmeneintrags ist fehlgeschlagen.
Die Firmenliste wurde nicht importiert.</source>
        <translation>Error importing the company list of the import file
%1.
Creating a company entry failed.
The company list was not imported.</translation>
    </message>
    <message>
        <source>Fehler beim Import der Importdatei 
%1.
Die Firmenliste konnte nicht gelöscht werden.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Error importing the import file 
%1.
The company list could not be deleted.

 Please contact support.</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;company&apos; der Datei
%1
 konnte nicht importiert werden.
%2</source>
        <translation>The table &apos;company&apos; of the file
%1
 could not be imported.
%2</translation>
    </message>
    <message>
        <source>Update der Tabelle &apos;id_generator&apos; ist fehlgeschlagen. (Import-Datei %1)
Die Firmenliste wurde nicht importiert.

%2</source>
        <translation>Updating the table &apos;id_generator&apos; failed. (Import file %1)
The company list was not imported.

%2</translation>
    </message>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Dropbox synchronisation</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation läuft.</source>
        <translation>Dropbox synchronisation running.</translation>
    </message>
    <message>
        <source>Baubericht %1 von %2 wird importiert ...</source>
        <translation>Importing report %1 of %2 ...</translation>
    </message>
    <message>
        <source>Baubericht-Synchronisation</source>
        <translation>Report synchronisation</translation>
    </message>
    <message>
        <source>Der importierte Baubericht %1 ist neuer als der Baubericht mit der höchsten Bauberichts-Nummer: %2.
Soll er fortlaufend nummeriert und in %3 umbenannt werden?</source>
        <translation>The imported report %1 is newer than the report with the highest report number: %2.
Number it consecutively and rename it to %3?</translation>
    </message>
    <message>
        <source>Baubericht umbenennen</source>
        <translation>Rename report</translation>
    </message>
    <message>
        <source>Alle weiteren genauso behandeln</source>
        <translation>Treat all further ones the same way</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Beim Speichern des Merkfolios ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while saving the Merkfolio!</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Master data export</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da Sie für die Datei 
%1
 keine Schreibrechte besitzen.</source>
        <translation>The master data export cannot be carried out for this document
because you have no write permission for the file 
%1
.</translation>
    </message>
    <message>
        <source>Neues Merkfolio</source>
        <translation>New Merkfolio</translation>
    </message>
    <message>
        <source>Das Merkfolio wurde noch nicht gespeichert.
Sie müssen das Dokument vor dem Export speichern.</source>
        <translation>The Merkfolio has not been saved yet.
You must save the document before the export.</translation>
    </message>
    <message>
        <source>Merkfolio speichern</source>
        <translation>Save Merkfolio</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Die Merkfolio-Datei wurde nicht gefunden!</source>
        <translation>The Merkfolio file was not found!</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Choose export folder</translation>
    </message>
    <message>
        <source>Das Merkfolio konnte nicht in den Export-Ordner kopiert werden.
%1
%2</source>
        <translation>The Merkfolio could not be copied into the export folder.
%1
%2</translation>
    </message>
    <message>
        <source>Datenbank-Export</source>
        <translation>Database export</translation>
    </message>
    <message>
        <source>Das Merkfolio wurde erfolgreich in den Export-Ordner kopiert.</source>
        <translation>The Merkfolio was copied into the export folder successfully.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und kopieren Sie die Datei %1 auf das Gerät.</source>
        <translation>Please connect your device by USB cable now and copy the file %1 onto the device.</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>The export database could not be created!</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export konnte nicht durchgeführt werden!</source>
        <translation>The master data export could not be carried out!</translation>
    </message>
    <message>
        <source>Austauschdatei (*.mdd)</source>
        <translation>Exchange file (*.mdd)</translation>
    </message>
    <message>
        <source>Stammdaten-Export</source>
        <translation>Master data export</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export wurde erfolgreich durchgeführt.</source>
        <translation>The master data export was carried out successfully.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und verschieben Sie die Datei %1 auf das Gerät.</source>
        <translation>Please connect your device by USB cable now and move the file %1 onto the device.</translation>
    </message>
    <message>
        <source>Aufgrund von Fehlern beim Import der Austauschdatei 
%1.
wurde die Synchronisation abgebrochen.
Bitte wenden Sie sich an den Support.</source>
        <translation>Because of errors importing the exchange file 
%1.
the synchronisation was cancelled.
Please contact support.</translation>
    </message>
    <message>
        <source>Import einer Austauschdatei</source>
        <translation>Import of an exchange file</translation>
    </message>
    <message>
        <source>Import der Austauschdatei läuft.</source>
        <translation>Importing the exchange file.</translation>
    </message>
    <message>
        <source>Jetzt speichern</source>
        <translation>Save now</translation>
    </message>
    <message>
        <source>Später speichern</source>
        <translation>Save later</translation>
    </message>
    <message>
        <source>Importierte Austauschdatei %1 löschen</source>
        <translation>Delete imported exchange file %1</translation>
    </message>
    <message>
        <source>Die Austauschdatei
%1
konnte nicht gelöscht werden.
Bitte löschen Sie diese Datei manuell.</source>
        <translation>The exchange file
%1
could not be deleted.
Please delete this file by hand.</translation>
    </message>
    <message>
        <source>Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.

</source>
        <translation>Because of an import error not all exchange files could be imported.

</translation>
    </message>
    <message>
        <source>Folgende Austauschdateien wurden importiert:

</source>
        <translation>These exchange files were imported:

</translation>
    </message>
    <message>
        <source>
Folgende Austauschdateien wurden nicht oder nur teilweise importiert:

</source>
        <translation>
These exchange files were not or only partly imported:

</translation>
    </message>
    <message>
        <source>Bericht %1-%2 als Bericht %3-%4 
</source>
        <translation>Report %1-%2 as report %3-%4 
</translation>
    </message>
    <message>
        <source>Bericht %1-%2
</source>
        <translation>Report %1-%2
</translation>
    </message>
    <message>
        <source>Das Lesen der Austauschdatei 
%1
dauert zu lange und wurde abgebrochen.
Die Datei wurde nicht importiert.</source>
        <translation>Reading the exchange file 
%1
took too long and was stopped.
The file was not imported.</translation>
    </message>
    <message>
        <source>Das Erstelldatum %2 der Austauschdatei 
%1
liegt in der Zukunft.
Die Datei kann nicht importiert werden. Bitte prüfen Sie Datum und Uhrzeit des mobilen Geräts und dieses Computers.</source>
        <translation>The creation date %2 of the exchange file 
%1
lies in the future.
The file cannot be imported. Please check the date and time of the mobile device and of this computer.</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Picture %1</translation>
    </message>
    <message>
        <source>Bericht %1: %2 Das Foto wurde ohne Bild übernommen.
</source>
        <translation>Report %1: %2 The photo was taken over without its picture.
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da die Austauschdatei einen anderen Bericht mit derselben Kennung enthält, der importiert wurde:

</source>
        <translation>These reports were not imported because the exchange file holds another report with the same identification, which was imported:

</translation>
    </message>
    <message>
        <source>Aus der Austauschdatei %1 wurde nichts importiert: ihre Änderungen konnten nicht in das Merkfolio geschrieben werden (ein Datenbankfehler, etwa ein voller Datenträger).
</source>
        <translation>Nothing was imported from the exchange file %1: its changes could not be written to the Merkfolio (a database error, such as a full disk).
</translation>
    </message>
    <message>
        <source>Aus der Austauschdatei %1 wurde nichts importiert: das Lesen der Datei dauerte zu lange und wurde abgebrochen.
</source>
        <translation>Nothing was imported from the exchange file %1: reading the file took too long and was stopped.
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte der Datei wurden deshalb nicht importiert:

</source>
        <translation>The following construction reports of the file were therefore not imported:

</translation>
    </message>
    <message>
        <source>Folgende Austauschdateien wurden bei einer früheren Synchronisation nicht importiert, da das Lesen der Datei zu lange dauerte:

</source>
        <translation>The following exchange files were not imported at an earlier synchronisation because reading the file took too long:

</translation>
    </message>
    <message>
        <source>
Sie werden nicht mehr von selbst importiert. Sie können sie mit dem Befehl &quot;Import von Bauberichten&quot; importieren.

</source>
        <translation>
They are no longer imported by themselves. You can import them with the command &quot;Import of reports&quot;.

</translation>
    </message>
    <message>
        <source>Für ihre Kopie ist im Ordner für temporäre Dateien
%1
nicht genug Platz frei (nötig sind %2 MB, frei sind %3 MB).</source>
        <translation>There is not enough free space for its copy in the folder for temporary files
%1
(%2 MB needed, %3 MB free).</translation>
    </message>
    <message>
        <source>Die Austauschdatei 
%1
wurde nicht importiert. %2

Sie bleibt liegen und wird bei einer späteren Synchronisation erneut gelesen.</source>
        <translation>The exchange file 
%1
was not imported. %2

It stays where it is and will be read again at a later synchronisation.</translation>
    </message>
    <message>
        <source>Austauschdatei geändert</source>
        <translation>Exchange file changed</translation>
    </message>
    <message>
        <source>Die Austauschdatei
%1
wurde nach dem Import ersetzt oder geändert. Sie wurde deshalb nicht gelöscht, damit ihr neuer Inhalt nicht verloren geht; er wird beim nächsten Import übernommen.</source>
        <translation>The exchange file
%1
was replaced or changed after the import. It was therefore not deleted, so that its new content is not lost; it will be taken over at the next import.</translation>
    </message>
</context>
<context>
    <name>HNXReportTemplate</name>
    <message>
        <source>Die Datei enthält kein XML-Element.</source>
        <translation>The file holds no XML element.</translation>
    </message>
    <message>
        <source>Das äußere Element muss &lt;report&gt; sein.</source>
        <translation>The outer element must be &lt;report&gt;.</translation>
    </message>
    <message>
        <source>Unbekanntes Element &lt;%1&gt;.</source>
        <translation>Unknown element &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>Ungültige Zahl &quot;%1&quot; im Attribut %2.</source>
        <translation>Invalid number &quot;%1&quot; in the attribute %2.</translation>
    </message>
    <message>
        <source>Ungültiger Wert &quot;%1&quot; im Attribut %2.</source>
        <translation>Invalid value &quot;%1&quot; in the attribute %2.</translation>
    </message>
    <message>
        <source>Element &lt;%1&gt; braucht einen Namen aus Buchstaben, Ziffern und _.</source>
        <translation>Element &lt;%1&gt; needs a name of letters, digits and _.</translation>
    </message>
    <message>
        <source>Unbekanntes Papierformat &quot;%1&quot;.</source>
        <translation>Unknown paper size &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unbekannte Ausrichtung &quot;%1&quot;.</source>
        <translation>Unknown orientation &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; ist doppelt vorhanden.</source>
        <translation>The query &quot;%1&quot; exists twice.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; ist nicht (vorher) vereinbart.</source>
        <translation>The query &quot;%1&quot; is not declared (before).</translation>
    </message>
    <message>
        <source>Element &lt;detail&gt; braucht ein &lt;band&gt;.</source>
        <translation>Element &lt;detail&gt; needs a &lt;band&gt;.</translation>
    </message>
    <message>
        <source>Ungültige Farbe &quot;%1&quot;.</source>
        <translation>Invalid colour &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 kann nicht geöffnet werden.</source>
        <translation>The report template %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 ist fehlerhaft:
%2</source>
        <translation>The report template %1 is faulty:
%2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 ist größer als %2 MB und damit keine Berichtsvorlage.</source>
        <translation>The report template %1 is larger than %2 MB and so no report template.</translation>
    </message>
</context>
<context>
    <name>HNXScriptBuiltIns</name>
    <message>
        <source>Das Array ist zu lang (%1 Elemente, höchstens %2).</source>
        <translation>The array is too long (%1 elements, at most %2).</translation>
    </message>
    <message>
        <source>Der Text wäre zu lang (höchstens %1 Zeichen).</source>
        <translation>The text would be too long (at most %1 characters).</translation>
    </message>
    <message>
        <source>Das Array wäre zu lang (%1 Elemente, höchstens %2).</source>
        <translation>The array would be too long (%1 elements, at most %2).</translation>
    </message>
    <message>
        <source>Das Array wäre zu lang (mehr als %1 Elemente).</source>
        <translation>The array would be too long (more than %1 elements).</translation>
    </message>
    <message>
        <source>Die Werte sind zu tief ineinander verschachtelt (mehr als %1 Ebenen).</source>
        <translation>The values are nested too deeply (more than %1 levels).</translation>
    </message>
</context>
<context>
    <name>HNXScriptConfinement</name>
    <message>
        <source>Layout %1: %2</source>
        <translation>Layout %1: %2</translation>
    </message>
    <message>
        <source>Das Script %1 hat seine Verbindung zum Programm geschlossen und wurde beendet.</source>
        <translation>The script %1 closed its connection to the program and was ended.</translation>
    </message>
    <message>
        <source>Das Script %1 hat %2 Sekunden lang weder gerechnet noch etwas gemeldet und wurde beendet.</source>
        <translation>The script %1 neither computed nor reported anything for %2 seconds and was ended.</translation>
    </message>
    <message>
        <source>Zuletzt meldete es:</source>
        <translation>Its last output:</translation>
    </message>
    <message>
        <source>Die Kopie des Merkfolios für das Script konnte nicht geöffnet werden.</source>
        <translation>The copy of the diary for the script could not be opened.</translation>
    </message>
    <message>
        <source>Das Merkfolio konnte für das Script nicht kopiert werden: %1</source>
        <translation>The diary could not be copied for the script: %1</translation>
    </message>
    <message>
        <source>Das Script %1 konnte nicht gestartet werden: %2</source>
        <translation>The script %1 could not be started: %2</translation>
    </message>
    <message>
        <source>Das Script %1 lief samt der Arbeit, die es dem Programm auftrug, länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>The script %1, together with the work it gave the program, ran longer than %2 seconds and was stopped.</translation>
    </message>
    <message>
        <source>Das Script %1 hat zu lange Nachrichten geschickt und wurde abgebrochen.</source>
        <translation>The script %1 sent messages that were too long and was stopped.</translation>
    </message>
    <message>
        <source>Das Script %1 hat dem Programm eine Nachricht geschickt, die es nicht lesen kann (keine Zahl, die es fassen kann, oder kein JSON), und wurde abgebrochen:
%2</source>
        <translation>The script %1 sent the program a message it cannot read (no number it can hold, or no JSON) and was stopped:
%2</translation>
    </message>
    <message>
        <source>Das Script %1 brauchte mehr als %2 Sekunden Rechenzeit und wurde abgebrochen.</source>
        <translation>The script %1 needed more than %2 seconds of processor time and was stopped.</translation>
    </message>
    <message>
        <source>Das Script %1 ist abgestürzt und wurde beendet (Signal %2). Das Programm und das Merkfolio sind davon nicht betroffen.</source>
        <translation>The script %1 crashed and was ended (signal %2). The program and the diary are not affected.</translation>
    </message>
    <message>
        <source>Das Script %1 hat das Programm zu oft um etwas gebeten (höchstens %2 Meldungen, %3 Übersetzungen und %4 Aufforderungen zum Öffnen) und wurde abgebrochen.</source>
        <translation>The script %1 asked the program for something too often (at most %2 messages, %3 translations and %4 requests to open something) and was stopped.</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 Dateien angelegt und wurde abgebrochen.</source>
        <translation>The script %1 made more than %2 files and was stopped.</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 MB in Dateien geschrieben und wurde abgebrochen.</source>
        <translation>The script %1 wrote more than %2 MB to files and was stopped.</translation>
    </message>
    <message>
        <source>Das Script %1 meldete %2 weitere Fehler, die nicht angezeigt werden.</source>
        <translation>The script %1 reported %2 further errors, which are not shown.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Prozesse, die vor ihm gestartet wurden, ließen sich nicht beenden.</source>
        <translation>The script %1 was not run: processes started before it could not be ended.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System verweigerte den Filter, der ihm Netzverbindungen, neue Prozesse und das Starten von Programmen verwehrt (%2).</source>
        <translation>The script %1 was not run: the system refused the filter that denies it network connections, new processes and starting programs (%2).</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System verweigerte die Beschränkung auf seine Ordner (%2).</source>
        <translation>The script %1 was not run: the system refused to restrict it to its folders (%2).</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 Threads gestartet und wurde abgebrochen.</source>
        <translation>The script %1 started more than %2 threads and was stopped.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System lässt das Programm das Layout nicht einschränken. Es beschränkt die Dateizugriffe nicht durch den Kernel (Landlock), und es gibt dem Script keinen eigenen Namensraum, in dem nur seine Ordner zu sehen sind:
%2
Ohne eines von beiden könnte ein Layout alle Ihre Dateien und Ihre anderen Programme erreichen.</source>
        <translation>The script %1 was not run: the system does not let the program confine the layout. It does not restrict file access through the kernel (Landlock), and it gives the script no namespace of its own in which only its folders can be seen:
%2
Without one of the two, a layout could reach all your files and your other programs.</translation>
    </message>
    <message>
        <source>Die Dateien, die es im Ordner des Albums angelegt hat, wurden entfernt.</source>
        <translation>The files it created in the album&apos;s folder were removed.</translation>
    </message>
</context>
<context>
    <name>HNXScriptDocument</name>
    <message>
        <source>zur&amp;uumlck</source>
        <translation>back</translation>
    </message>
    <message>
        <source>weiter</source>
        <translation>next</translation>
    </message>
    <message>
        <source>Fotoalbum: </source>
        <translation>Photo album: </translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defects:</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Delays:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Important construction measures:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Tests / measurements:</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Workflows: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Test specimens:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Test specimens were made. See the attached record.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Plans and documents:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Handed over to: %1</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipment and machines:</translation>
    </message>
    <message>
        <source>Stillstandsgründe: </source>
        <translation>Reasons for standstill: </translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Mängel</source>
        <translation>Photo %1 of %2 of defects</translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Photo %1 of %2 of important construction measures</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Mängel</source>
        <translation>Photo %1 of %2 from defects</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Wichtige Baumaßnahmen</source>
        <translation>Photo %1 of %2 from important construction measures</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Pictures of the defects recorded</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Picture %1 of %2 of defects</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Pictures of important construction measures</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Picture %1 of %2 of important construction measures</translation>
    </message>
    <message>
        <source>Das Layout kann das Merkfolio nicht ändern: Es läuft mit einer Kopie, die nur zum Lesen geöffnet ist.</source>
        <translation>The layout cannot change the diary: it runs with a copy that is open for reading only.</translation>
    </message>
</context>
<context>
    <name>HNXScriptEnv</name>
    <message>
        <source>Die Script-Datei %1 wurde nicht gefunden!</source>
        <translation>The script file %1 was not found!</translation>
    </message>
    <message>
        <source>Ein oder zwei Parameter erwartet (%1)</source>
        <translation>One or two parameters expected (%1)</translation>
    </message>
    <message>
        <source>Der erste Parameter muss ein String sein</source>
        <translation>The first parameter must be a string</translation>
    </message>
    <message>
        <source>Der zweite Parameter muss ein String sein</source>
        <translation>The second parameter must be a string</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Choose layout file</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Photo album layout files (*.js)</translation>
    </message>
    <message>
        <source>%1.pdf</source>
        <translation>%1.pdf</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Report %2.pdf</translation>
    </message>
    <message>
        <source>%1 - Formular.pdf</source>
        <translation>%1 - Form.pdf</translation>
    </message>
    <message>
        <source>PDF erzeugen</source>
        <translation>Create PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Das Script %1 lief länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>The script %1 ran for longer than %2 seconds and was stopped.</translation>
    </message>
    <message>
        <source>Die Seiten der Druck-Ansicht brauchten länger als %1 Sekunden und wurden nicht alle erstellt.</source>
        <translation>The pages of the print view took longer than %1 seconds and were not all made.</translation>
    </message>
    <message>
        <source>Das Script hat eine Änderung des Merkfolios nicht abgeschlossen; seine Änderungen wurden rückgängig gemacht.</source>
        <translation>The script did not finish a change of the Merkfolio; its changes were undone.</translation>
    </message>
    <message>
        <source>Das Script %1 lief samt der Arbeit, die es dem Programm auftrug, länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>The script %1 ran longer than %2 seconds, together with the work it gave the program, and was stopped.</translation>
    </message>
    <message>
        <source>Das Script %1 brauchte mehr als %2 MB Speicher und wurde abgebrochen.</source>
        <translation>The script %1 needed more than %2 MB of memory and was stopped.</translation>
    </message>
    <message>
        <source>Die Änderungen des Scripts am Merkfolio wurden rückgängig gemacht.</source>
        <translation>The changes the script made to the Merkfolio were undone.</translation>
    </message>
    <message>
        <source>Die Änderungen des Scripts konnten nicht in das Merkfolio geschrieben werden und wurden rückgängig gemacht.</source>
        <translation>The changes of the script could not be written to the Merkfolio and were undone.</translation>
    </message>
    <message>
        <source>Die Änderungen, die das Script am Merkfolio vorgenommen hat, sind geblieben.</source>
        <translation>The changes the script made to the Merkfolio have stayed.</translation>
    </message>
    <message>
        <source>Das Script %1 hat einen Text von mehr als %2 Zeichen zusammengesetzt und wurde abgebrochen.</source>
        <translation>The script %1 put together a text of more than %2 characters and was stopped.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
    <message>
        <source>Das Layout %1 gibt %2 Seiten an, hat aber nur %3 geschrieben. Das Fotoalbum wurde nicht erstellt.</source>
        <translation>The layout %1 gives %2 pages but wrote only %3. The photo album was not made.</translation>
    </message>
    <message>
        <source>Ein Text des Berichts ist mit %1 Zeichen zu lang für die Druck-Ansicht; sie zeigt nur seine ersten %2 Zeichen.</source>
        <translation>A text of the report is too long for the print view at %1 characters; it shows only its first %2 characters.</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Photo album</translation>
    </message>
</context>
<context>
    <name>HNXScriptGuiAPI</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
</context>
<context>
    <name>HNXScriptIoAPI</name>
    <message>
        <source>Das Script hält zu viele Dateien zugleich offen (höchstens %1).</source>
        <translation>The script holds too many files open at once (at most %1).</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört dem Benutzer %2. Das Script darf nur eigene Dateien beschreiben; sie blieb, wie sie war.</source>
        <translation>The file
%1
belongs to the user %2. The script may only write to files of your own; it stayed as it was.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde nicht geschrieben: %2</source>
        <translation>The file
%1
was not written: %2</translation>
    </message>
</context>
<context>
    <name>HNXScriptIoStream</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>The file %1 could not be written:
%2</translation>
    </message>
</context>
<context>
    <name>HNXScriptRunFiles</name>
    <message>
        <source>Die Datei unter diesem Namen wurde während des Laufs entfernt.</source>
        <translation>The file under this name was removed during the run.</translation>
    </message>
    <message>
        <source>Die Datei unter diesem Namen wurde während des Laufs geändert; sie bleibt, wie sie jetzt ist.</source>
        <translation>The file under this name was changed during the run; it stays as it is now.</translation>
    </message>
    <message>
        <source>eine andere Datei</source>
        <translation>another file</translation>
    </message>
    <message>
        <source>Unter diesem Namen liegt jetzt %1, anders als zu Beginn des Laufs; daran wurde nichts geändert.</source>
        <translation>Under this name there is now %1, unlike at the start of the run; nothing of it was changed.</translation>
    </message>
    <message>
        <source>Was Merkfolio für sie geschrieben hatte, lag nicht mehr unverändert unter dem Namen
%1
bereit.</source>
        <translation>What Merkfolio had written for it no longer lay unchanged under the name
%1</translation>
    </message>
    <message>
        <source>%1 (was dort lag, liegt jetzt unter %2)</source>
        <translation>%1 (what lay there is now under %2)</translation>
    </message>
    <message>
        <source>Diese Dateien des Laufs haben ihren Namen eingenommen und ließen sich nicht zurücknehmen:
%1</source>
        <translation>These files of the run took their names and could not be taken back:
%1</translation>
    </message>
    <message>
        <source>Diese blieben, wie sie waren:
%1</source>
        <translation>These stayed as they were:
%1</translation>
    </message>
    <message>
        <source>Unter diesen Namen liegt jetzt nichts; was dort lag, liegt nun hier:
%1</source>
        <translation>Nothing lies under these names now; what lay there now lies here:
%1</translation>
    </message>
</context>
<context>
    <name>HNXScriptRunProgress</name>
    <message>
        <source>Eigenes Layout</source>
        <translation>Own layout</translation>
    </message>
    <message>
        <source>Das Layout %1 läuft …</source>
        <translation>The layout %1 is running …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HNXSearchWidget</name>
    <message>
        <source>Bautenstand</source>
        <translation>Progress of works</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Disruptions</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Construction</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Building materials</translation>
    </message>
    <message>
        <source>Planlieferung</source>
        <translation>Plan delivery</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipment and machines</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Test specimens</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Sie haben keinen Suchbegriff eingegeben!</source>
        <translation>You have not entered a search term!</translation>
    </message>
    <message>
        <source>Bericht %1</source>
        <translation>Report %1</translation>
    </message>
</context>
<context>
    <name>HNXSearchWidgetClass</name>
    <message>
        <source>Volltextsuche</source>
        <translation>Full-text search</translation>
    </message>
    <message>
        <source>Suchtext</source>
        <translation>Search text</translation>
    </message>
    <message>
        <source>Bitte geben Sie hier den gewünschten Suchtext ein und klicken Sie auf &quot;Suchen&quot;.</source>
        <translation>Please enter the text to search for here and click &quot;Search&quot;.</translation>
    </message>
    <message>
        <source>Groß-/Kleinschreibung beachten</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Ganzes Wort suchen</source>
        <translation>Whole words only</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Search result</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
</context>
<context>
    <name>HNXShowFile</name>
    <message>
        <source>PDF-Datei</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>Die PDF-Datei wurde gespeichert, konnte aber nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.</source>
        <translation>The PDF file was saved but could not be opened. Possibly no program for viewing PDF files is set up.</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Photo album</translation>
    </message>
    <message>
        <source>Die Seite wurde erstellt, konnte aber nicht geöffnet werden. Möglicherweise ist kein Webbrowser eingerichtet.</source>
        <translation>The page was created but could not be opened. Possibly no web browser is set up.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Die Datei wurde erstellt, konnte aber nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen dieser Art von Dateien eingerichtet.</source>
        <translation>The file was created but could not be opened. Possibly no program for viewing this kind of file is set up.</translation>
    </message>
    <message>
        <source>Die Datei liegt unter
%1
Sie können sie aus ihrem Ordner mit einem anderen Programm öffnen.</source>
        <translation>The file is at
%1
You can open it from its folder with another program.</translation>
    </message>
    <message>
        <source>Der Ordner der Datei konnte ebenfalls nicht geöffnet werden. Die Datei liegt unter
%1</source>
        <translation>The file&apos;s folder could not be opened either. The file is at
%1</translation>
    </message>
    <message>
        <source>Ordner öffnen</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Das Fotoalbum liegt in einem temporären Ordner, der gelöscht wird, wenn Merkfolio beendet wird:
%1
Mit &quot;Fotoalbum behalten&quot; kopieren Sie es in einen Ordner Ihrer Wahl.</source>
        <translation>The photo album is in a temporary folder that is deleted when Merkfolio is closed:
%1
With &quot;Keep photo album&quot; you copy it to a folder of your choice.</translation>
    </message>
    <message>
        <source>Fotoalbum behalten</source>
        <translation>Keep photo album</translation>
    </message>
    <message>
        <source>Das Fotoalbum wurde behalten. Es liegt unter
%1</source>
        <translation>The photo album has been kept. It is in
%1</translation>
    </message>
    <message>
        <source>Fotoalbum behalten in</source>
        <translation>Keep photo album in</translation>
    </message>
    <message>
        <source>Im Ordner
%1
gibt es schon Dateien mit den Namen des Fotoalbums, zum Beispiel &quot;%2&quot;.
Möchten Sie sie ersetzen?</source>
        <translation>The folder
%1
already holds files with the names of the photo album&apos;s files, for example &quot;%2&quot;.
Do you want to replace them?</translation>
    </message>
    <message>
        <source>Das Fotoalbum konnte nicht nach
%1
kopiert werden:
%2</source>
        <translation>Copying the photo album to
%1
failed:
%2</translation>
    </message>
</context>
<context>
    <name>HNXSketchSizeDialog</name>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Sketch size</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Standardeinstellung</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Skizzengröße ein, mit der neue Skizzen angelegt werden.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
</source>
        <translation>Here you set the size with which new sketches are created.
Higher values raise both the picture quality and the file size.
</translation>
    </message>
    <message>
        <source>Skizzenbreite (in Pixel):</source>
        <translation>Sketch width (in pixels):</translation>
    </message>
    <message>
        <source>Skizzenhöhe (in Pixel):</source>
        <translation>Sketch height (in pixels):</translation>
    </message>
    <message>
        <source>(%1 bis %2)</source>
        <translation>(%1 to %2)</translation>
    </message>
</context>
<context>
    <name>HNXSpellCheckerDialog</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Spell check</translation>
    </message>
    <message>
        <source>Nicht im Wörterbuch:  </source>
        <translation>Not in dictionary:  </translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ersetzen durch:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Alle ignorieren</source>
        <translation>Ignore all</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Add to dictionary</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Alle ändern</source>
        <translation>Change all</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vorschläge:</source>
        <translation>Suggestions:</translation>
    </message>
</context>
<context>
    <name>HNXSpellCheckerSupport</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Spell check</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung ist beendet.</source>
        <translation>The spell check is complete.</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung konnte keinen Fehler finden.</source>
        <translation>The spell check found no error.</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Add to dictionary</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Check spelling</translation>
    </message>
</context>
<context>
    <name>HNXSqlTableModel</name>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Site staffing</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Delays</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Obstructions</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Acceptances</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Progress pictures</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Defect pictures</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Obstruction pictures</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Directives</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Additional services</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Construction measures</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Building materials</translation>
    </message>
    <message>
        <source>Übergaben</source>
        <translation>Handovers</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>HNX</source>
        <translation>HNX</translation>
    </message>
    <message>
        <source>Addressliste</source>
        <translation>Address list</translation>
    </message>
    <message>
        <source>Firma1</source>
        <translation>Company1</translation>
    </message>
    <message>
        <source>Firma2</source>
        <translation>Company2</translation>
    </message>
    <message>
        <source>AddresslistEintrag</source>
        <translation>Address list entry</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Telefon-Notizen</source>
        <translation>Telephone notes</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen</source>
        <translation>Notices of concern</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Time recording</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipment and machines</translation>
    </message>
    <message>
        <source>Bilder Baumaßnahmen</source>
        <translation>Construction measure pictures</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Building material pictures</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Drag&amp;Drop-Fehler</source>
        <translation>Drag &amp; drop error</translation>
    </message>
    <message>
        <source>Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!</source>
        <translation>You can only move single pictures or contiguous ranges!</translation>
    </message>
</context>
<context>
    <name>HNXStagedFile</name>
    <message>
        <source>Unter dem Namen
%1
liegt nichts mehr: Die Datei, die Merkfolio dort vorgefunden hatte, ist fort. Merkfolio hat dort nichts angelegt.</source>
        <translation>Nothing lies under the name
%1
any more: the file Merkfolio found there is gone. Merkfolio has created nothing there.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt inzwischen %2. Als Merkfolio dort nachsah, lag dort etwas anderes. Merkfolio hat daran nichts verändert und nichts an seine Stelle gesetzt.</source>
        <translation>Under the name
%1
there is now %2. When Merkfolio looked there, something else was there. Merkfolio has changed nothing about it and put nothing in its place.</translation>
    </message>
</context>
<context>
    <name>HNXSyncListDialog</name>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Dropbox synchronisation</translation>
    </message>
    <message>
        <source>Für folgende Dateien ist die Synchronisation über Dropbox eingeschaltet:
</source>
        <translation>Synchronisation through Dropbox is switched on for these files:
</translation>
    </message>
    <message>
        <source>Doppelklick auf einen Dateinamen öffnet die Datei.
</source>
        <translation>A double-click on a file name opens the file.
</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zunächst eine Datei aus.</source>
        <translation>Please choose a file first.</translation>
    </message>
</context>
<context>
    <name>HNXSyncShortHelpDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>
Synchronisation von Merkfolios mit einem Mobilgerät (Smartphone, Tablet-PC)

Voraussetzungen:
1. Legen Sie auf der Internetseite von Dropbox ein Konto an.
2. Laden Sie die Dropbox-Software herunter.
3. Installieren Sie die Dropbox-Software auf Ihrem Desktop-Computer.
4. Installieren Sie die Dropbox-App auf Ihrem Mobilgerät.
5. Installieren Sie die Velquist-App auf Ihrem Mobilgerät.

Synchronisation bestehender Merkfolios:
1. Öffnen Sie mit der Velquist-Software das Merkfolio, das Sie auf dem Mobilgerät bearbeiten wollen.
2. Wählen Sie im Menü &apos;Synchronisation&apos; den Menüpunkt &apos;Automatisch&apos;.
3. Wählen Sie den Menüpunkt &apos;Für geöffnetes Merkfolio Dropbox-Synchronisation einschalten&apos;.
4. Starten Sie die Velquist-App auf Ihrem Mobilgerät.
5. Wählen Sie &apos;Synchronisation&apos;.
6. Drücken Sie die Schaltfläche &apos;Dropbox&apos;.
7. Wählen Sie die Datei in der Dateiliste und laden Sie sie herunter.
8. Die Datei steht jetzt zur Bearbeitung auf dem Mobilgerät zur Verfügung.
9. Laden Sie die Datei nach der Bearbeitung auf dem Mobilgerät wieder hoch.
10. Auf dem Desktop-Computer erfolgt die Synchronisation dann automatisch, bis Sie sie für diese Datei ausschalten.
11. Wiederholen Sie die Schritte 1-9 für beliebig viele Merkfolios.

Synchronisation von Merkfolios, die auf dem Mobilgerät erstellt wurden:
1. Erstellen Sie auf dem Mobilgerät ein Merkfolio und laden Sie es über &apos;Synchronisation&apos; hoch.
2. Wählen Sie auf dem Desktop-Computer im Menü &apos;Synchronisation&apos; den Menüpunkt &apos;Automatisch&apos;.
3. Wählen Sie &apos;Erst-Import eines Merkfolios von anderem Gerät per Dropbox&apos; und folgen Sie den Anweisungen.

WARNUNG
Bearbeiten Sie ein Merkfolio NIE gleichzeitig auf beiden Geräten, da sonst ein Konflikt entsteht.
</source>
        <translation>
Synchronising Merkfolios with a mobile device (smartphone, tablet PC)

Requirements:
1. Create an account on the Dropbox website.
2. Download the Dropbox software.
3. Install the Dropbox software on your desktop computer.
4. Install the Dropbox app on your mobile device.
5. Install the Velquist app on your mobile device.

Synchronising existing Merkfolios:
1. Open the Merkfolio you want to edit on the mobile device with the Velquist software.
2. In the &apos;Synchronisation&apos; menu, choose &apos;Automatic&apos;.
3. Choose &apos;Switch on Dropbox synchronisation for the open Merkfolio&apos;.
4. Start the Velquist app on your mobile device.
5. Choose &apos;Synchronisation&apos;.
6. Press the &apos;Dropbox&apos; button.
7. Choose the file in the file list and download it.
8. The file is now available for editing on the mobile device.
9. After editing, upload the file again from the mobile device.
10. On the desktop computer the synchronisation then runs automatically until you switch it off for this file.
11. Repeat steps 1-9 for as many Merkfolios as you like.

Synchronising Merkfolios created on the mobile device:
1. Create a Merkfolio on the mobile device and upload it through &apos;Synchronisation&apos;.
2. On the desktop computer, choose &apos;Automatic&apos; in the &apos;Synchronisation&apos; menu.
3. Choose &apos;First import of a Merkfolio from another device via Dropbox&apos; and follow the instructions.

WARNING
NEVER edit a Merkfolio on both devices at the same time; otherwise a conflict arises.
</translation>
    </message>
    <message>
        <source>
Synchronisation von Merkfolios mit einem Notebook

Voraussetzungen:
1. Legen Sie auf der Internetseite von Dropbox ein Konto an.
2. Laden Sie die Dropbox-Software herunter.
3. Installieren Sie die Dropbox-Software auf Ihrem Desktop-Computer.
4. Installieren Sie die Dropbox-Software auf Ihrem Notebook.

Synchronisation bestehender Merkfolios:
1. Öffnen Sie das Merkfolio mit der Velquist-Software.
2. Wählen Sie im Menü &apos;Synchronisation&apos; den Menüpunkt &apos;Automatisch&apos;.
3. Wählen Sie &apos;Für geöffnetes Merkfolio Dropbox-Synchronisation einschalten&apos;.
4. Starten Sie die Velquist-Software auf dem Notebook.
5. Wählen Sie im Menü &apos;Synchronisation&apos; den Menüpunkt &apos;Automatisch&apos;.
6. Wählen Sie &apos;Erst-Import eines Merkfolios von anderem Gerät per Dropbox&apos; und folgen Sie den Anweisungen.
7. Die Datei steht jetzt auf dem Notebook zur Verfügung und wird automatisch mit dem Desktop-Computer synchronisiert, bis Sie die Synchronisation ausschalten; schalten Sie sie auf beiden Geräten aus.
8. Wiederholen Sie die Schritte 1-6 für beliebig viele Merkfolios.

Synchronisation von Merkfolios, die auf dem Notebook erstellt wurden:
1. Erstellen Sie auf dem Notebook ein neues Merkfolio.
2. Wählen Sie im Menü &apos;Synchronisation&apos; den Menüpunkt &apos;Automatisch&apos;.
3. Wählen Sie &apos;Für geöffnetes Merkfolio Dropbox-Synchronisation einschalten&apos;.
4. Starten Sie die Velquist-Software auf dem Desktop-Computer.
5. Wählen Sie im Menü &apos;Synchronisation&apos; den Menüpunkt &apos;Automatisch&apos;.
6. Wählen Sie &apos;Erst-Import eines Merkfolios von anderem Gerät per Dropbox&apos; und folgen Sie den Anweisungen.
7. Die Datei steht jetzt auf dem Desktop-Computer zur Verfügung und wird automatisch mit dem Notebook synchronisiert, bis Sie die Synchronisation ausschalten; schalten Sie sie auf beiden Geräten aus.
8. Wiederholen Sie die Schritte 1-6 für beliebig viele Merkfolios.

WARNUNG
Bearbeiten Sie ein Merkfolio NIE gleichzeitig auf beiden Geräten, da sonst ein Konflikt entsteht.
</source>
        <translation>
Synchronising Merkfolios with a notebook

Requirements:
1. Create an account on the Dropbox website.
2. Download the Dropbox software.
3. Install the Dropbox software on your desktop computer.
4. Install the Dropbox software on your notebook.

Synchronising existing Merkfolios:
1. Open the Merkfolio with the Velquist software.
2. In the &apos;Synchronisation&apos; menu, choose &apos;Automatic&apos;.
3. Choose &apos;Switch on Dropbox synchronisation for the open Merkfolio&apos;.
4. Start the Velquist software on the notebook.
5. In the &apos;Synchronisation&apos; menu, choose &apos;Automatic&apos;.
6. Choose &apos;First import of a Merkfolio from another device via Dropbox&apos; and follow the instructions.
7. The file is now available on the notebook and is synchronised automatically with the desktop computer until you switch the synchronisation off; switch it off on both devices.
8. Repeat steps 1-6 for as many Merkfolios as you like.

Synchronising Merkfolios created on the notebook:
1. Create a new Merkfolio on the notebook.
2. In the &apos;Synchronisation&apos; menu, choose &apos;Automatic&apos;.
3. Choose &apos;Switch on Dropbox synchronisation for the open Merkfolio&apos;.
4. Start the Velquist software on the desktop computer.
5. In the &apos;Synchronisation&apos; menu, choose &apos;Automatic&apos;.
6. Choose &apos;First import of a Merkfolio from another device via Dropbox&apos; and follow the instructions.
7. The file is now available on the desktop computer and is synchronised automatically with the notebook until you switch the synchronisation off; switch it off on both devices.
8. Repeat steps 1-6 for as many Merkfolios as you like.

WARNING
NEVER edit a Merkfolio on both devices at the same time; otherwise a conflict arises.
</translation>
    </message>
</context>
<context>
    <name>HNXSynchronisationMailDialog</name>
    <message>
        <source>E-Mail zur Synchronisation</source>
        <translation>E-mail for synchronisation</translation>
    </message>
    <message>
        <source>Empfänger der E-Mail:</source>
        <translation>Recipients of the e-mail:</translation>
    </message>
    <message>
        <source>Hier die E-Mail-Adressen der Bauleiter eingeben.
Mehrere Empfänger mit Komma oder Semikolon trennen.</source>
        <translation>Enter the e-mail addresses of the site managers here.
Separate several recipients with a comma or semicolon.</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Subject of the e-mail:</translation>
    </message>
    <message>
        <source>Hier den Betreff der E-Mail eingeben.</source>
        <translation>Enter the subject of the e-mail here.</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Content of the e-mail:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Restore the standard text</translation>
    </message>
    <message>
        <source>Hier den Text der E-Mail eingeben.</source>
        <translation>Enter the text of the e-mail here.</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Velquist Synchronisation: %1 vom %2 Uhr</source>
        <translation>Velquist synchronisation: %1 of %2</translation>
    </message>
    <message>
        <source>Velquist Synchronisation: %1 Stammdaten vom %2 Uhr</source>
        <translation>Velquist synchronisation: %1 master data of %2</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befindet sich das Velquist Merkfolio %1 vom %2 Uhr zur Synchronisation mit anderen Geräten und Weiterbearbeitung.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Dear Sir or Madam,

attached is the Velquist Merkfolio %1 of %2 for synchronisation with other devices and further editing.

Yours faithfully

The site management</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befinden sich die aktuellen Stammdaten für das Velquist Merkfolio %1 vom %2 Uhr zur Synchronisation mit anderen Geräten.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Dear Sir or Madam,

attached are the current master data of the Velquist Merkfolio %1 of %2 for synchronisation with other devices.

Yours faithfully

The site management</translation>
    </message>
    <message>
        <source>Folgende Empfänger sind keine gültigen E-Mail Adressen

</source>
        <translation>These recipients are not valid e-mail addresses

</translation>
    </message>
    <message>
        <source>E-Mail Empfänger fehlerhaft</source>
        <translation>Invalid e-mail recipients</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Korrigieren</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Reset e-mail</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>Do you really want to reset the content and the subject of the e-mail?</translation>
    </message>
</context>
<context>
    <name>HNXSystemError</name>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei.</source>
        <translation>There is not enough free space on the disk.</translation>
    </message>
    <message>
        <source>Ihre Zugriffsrechte erlauben das nicht.</source>
        <translation>Your access rights do not allow this.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Fehler beim Lesen oder Schreiben.</source>
        <translation>The disk reports an error while reading or writing.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner existiert nicht.</source>
        <translation>The file or folder does not exist.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt bereits eine Datei.</source>
        <translation>There is already a file under that name.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner.</source>
        <translation>Part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt ein Ordner.</source>
        <translation>There is a folder under that name.</translation>
    </message>
    <message>
        <source>Unter dem Namen oder auf dem Weg dorthin liegt eine Verknüpfung, der Merkfolio nicht folgt.</source>
        <translation>Under that name or on the way to it there is a link that Merkfolio does not follow.</translation>
    </message>
    <message>
        <source>Die Datei hat weitere Namen.</source>
        <translation>The file has further names.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt eine Pipe oder ein Gerät ohne Gegenstelle.</source>
        <translation>Under that name there is a pipe or a device with nothing at the other end.</translation>
    </message>
    <message>
        <source>Die Datei ist in Gebrauch.</source>
        <translation>The file is in use.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien zugleich geöffnet.</source>
        <translation>Too many files are open at once.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <source>Quelle und Ziel liegen auf verschiedenen Datenträgern.</source>
        <translation>Source and destination are on different disks.</translation>
    </message>
    <message>
        <source>Der Ordner ist nicht leer.</source>
        <translation>The folder is not empty.</translation>
    </message>
    <message>
        <source>Die Datei auf dem Netzlaufwerk ist nicht mehr erreichbar.</source>
        <translation>The file on the network drive can no longer be reached.</translation>
    </message>
    <message>
        <source>Der Datenträger lässt nicht zu, die Zugriffsrechte eines Ordners festzulegen (so etwa ein Datenträger mit FAT-Dateisystem). Merkfolio kann dort keinen Ordner anlegen, in dem nur Sie Dateien anlegen dürfen, und schreibt deshalb keine Datei dorthin.</source>
        <translation>The drive does not allow the access rights of a folder to be set (a drive with a FAT file system, for example). Merkfolio cannot create a folder there in which only you may create files, and therefore writes no file there.</translation>
    </message>
    <message>
        <source>Fehler des Betriebssystems Nr. %1: %2</source>
        <translation>Operating system error no. %1: %2</translation>
    </message>
</context>
<context>
    <name>HNXTableView</name>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Add entry</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>Tabelle vergrößern</source>
        <translation>Enlarge table</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Do you really want to remove the chosen entry?</translation>
    </message>
</context>
<context>
    <name>HNXTableViewDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Defect pictures</translation>
    </message>
</context>
<context>
    <name>HNXTableViewDialogClass</name>
    <message>
        <source>HNXTableViewDialog</source>
        <translation>HNXTableViewDialog</translation>
    </message>
</context>
<context>
    <name>HNXTempFolder</name>
    <message>
        <source>Er ist kein Ordner.</source>
        <translation>It is not a folder.</translation>
    </message>
    <message>
        <source>Er gehört dem Benutzer %1.</source>
        <translation>It belongs to the user %1.</translation>
    </message>
    <message>
        <source>Auch andere Benutzer dürfen in ihn schreiben, und er schützt ihre Dateien nicht voreinander (ihm fehlt das Sticky-Bit).</source>
        <translation>Other users may write in it too, and it does not protect their files from one another (it lacks the sticky bit).</translation>
    </message>
    <message>
        <source>Sie dürfen darin keine Dateien anlegen.</source>
        <translation>You may not create files in it.</translation>
    </message>
    <message>
        <source>Es gibt keinen Ordner für zwischengespeicherte Dateien.</source>
        <translation>There is no folder for cached files.</translation>
    </message>
    <message>
        <source>Merkfolio kann im Ordner
%1
keinen Ordner für seine temporären Dateien anlegen: %2</source>
        <translation>In the folder
%1
Merkfolio cannot create a folder for its temporary files: %2</translation>
    </message>
    <message>
        <source>Merkfolio kann keinen Ordner für seine temporären Dateien anlegen.

Der temporäre Ordner
%1
ist dafür nicht geeignet: %2

Der Ersatzordner
%3
auch nicht: %4</source>
        <translation>Merkfolio cannot create a folder for its temporary files.

The temporary folder
%1
is not suitable for it: %2

The substitute folder
%3
is not suitable either: %4</translation>
    </message>
</context>
<context>
    <name>HNXTextEditComboBox</name>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Ein Foto einem vorhandenen Mangel zuordnen:&lt;/b&gt;&lt;br&gt;Wählen Sie einen Mangel durch Klick auf den Pfeil rechts oben in diesem Feld.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Zuordnung wieder aufheben:&lt;/b&gt;&lt;br&gt;Löschen Sie den Text im Feld Mängelbeschreibung.&lt;br&gt;&lt;br&gt;&lt;b&gt;Einen neuen Mangel erfassen:&lt;/b&gt;&lt;br&gt;Geben Sie eine neue Mängelbeschreibung ein. Das Foto wird dem neuen Mangel zugeordnet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Mängelbeschreibung ändern:&lt;/b&gt;&lt;br&gt;Ändern Sie den Mängelbeschreibungstext.&lt;br&gt;Der Mängelbeschreibungstext wird im Mangel&lt;br&gt;und bei allen dem Mangel zugeordneten Fotos geändert.</source>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Assign a photo to an existing defect:&lt;/b&gt;&lt;br&gt;Choose a defect by clicking the arrow at the top right of this field.&lt;br&gt;&lt;br&gt;&lt;b&gt;Remove the assignment again:&lt;/b&gt;&lt;br&gt;Delete the text in the defect description field.&lt;br&gt;&lt;br&gt;&lt;b&gt;Record a new defect:&lt;/b&gt;&lt;br&gt;Enter a new defect description. The photo is assigned to the new defect.&lt;br&gt;&lt;br&gt;&lt;b&gt;Change the defect description:&lt;/b&gt;&lt;br&gt;Change the text of the defect description.&lt;br&gt;The text of the defect description is changed in the defect&lt;br&gt;and in all photos assigned to the defect.</translation>
    </message>
    <message>
        <source>Wählen Sie den Mangel aus, dem das Foto zugeordnet werden soll.</source>
        <translation>Choose the defect to which the photo is to be assigned.</translation>
    </message>
</context>
<context>
    <name>HNXTextEditComboBoxTextEdit</name>
    <message>
        <source>Mängel-Auswahlliste öffnen</source>
        <translation>Open the defect list</translation>
    </message>
</context>
<context>
    <name>HNXTextEditor</name>
    <message>
        <source>Text fett</source>
        <translation>Bold text</translation>
    </message>
    <message>
        <source>Text kursiv</source>
        <translation>Italic text</translation>
    </message>
    <message>
        <source>Text unterstrichen</source>
        <translation>Underlined text</translation>
    </message>
    <message>
        <source>Hier den Text eingeben</source>
        <translation>Enter the text here</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Text eingeben</source>
        <translation>Enter text</translation>
    </message>
    <message>
        <source>Symbol erstellen</source>
        <translation>Create symbol</translation>
    </message>
    <message>
        <source>Text bearbeiten</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>Textfarbe wählen</source>
        <translation>Choose text colour</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>Do you really want to discard the changes?</translation>
    </message>
    <message>
        <source>F</source>
        <comment>Anfangsbuchstabe von fett</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>K</source>
        <comment>Anfangsbuchstabe von kursiv</comment>
        <translation>I</translation>
    </message>
    <message>
        <source>U</source>
        <comment>Anfangsbuchstabe von unterstrichen</comment>
        <translation>U</translation>
    </message>
</context>
<context>
    <name>HNXTimeEdit</name>
    <message>
        <source>Uhrzeit auswählen</source>
        <translation>Choose time</translation>
    </message>
    <message>
        <source>Die Eingabe wurde nicht übernommen: Eine Uhrzeit hat Stunden von 0 bis 23 und Minuten von 0 bis 59, zum Beispiel 7:30 oder 16.45.</source>
        <translation>The input was not accepted: a time has hours from 0 to 23 and minutes from 0 to 59, for example 7:30 or 16.45.</translation>
    </message>
    <message>
        <source>Im Feld steht jetzt %1.</source>
        <translation>The field now holds %1.</translation>
    </message>
</context>
<context>
    <name>HNXTimePickerWidget</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HNXTimeRecordingWidget</name>
    <message>
        <source>Baustellenbesetzung und Zeiterfassung </source>
        <translation>Site staffing and time recording </translation>
    </message>
    <message>
        <source>Personen- und Zeiterfassung zur Baustellenbesetzung</source>
        <translation>Recording of persons and times for the site staffing</translation>
    </message>
    <message>
        <source>Gesamtsumme</source>
        <translation>Grand total</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Man-hours</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Die Pausen sind länger als die Arbeitszeit. Die Eingabe wurde nicht übernommen.</source>
        <translation>The breaks are longer than the working time. The entry was not taken over.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Die Zeiterfassung konnte nicht gespeichert werden.</source>
        <translation>The time recording could not be saved.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Discard the changes?</translation>
    </message>
</context>
<context>
    <name>HNXTipsWidget</name>
    <message>
        <source>Starthilfe</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>Beim Start anzeigen</source>
        <translation>Show at start</translation>
    </message>
    <message>
        <source>Tipps anzeigen</source>
        <translation>Show tips</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-weight:600;&quot;&gt;Willkommen!&lt;/span&gt;&lt;br /&gt;&lt;br /&gt;Wie möchten Sie beginnen?&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;&lt;br /&gt;            &lt;a href=&quot;openDemoProject&quot;&gt;Musterprojekt öffnen&lt;/a&gt; &lt;br /&gt;&lt;br /&gt;            &lt;a href=&quot;startHelp&quot;&gt;Kurzlehrgang starten&lt;/a&gt; &lt;br /&gt;</source>
        <translation>&lt;span style=&quot; font-weight:600;&quot;&gt;Welcome!&lt;/span&gt;&lt;br /&gt;&lt;br /&gt;How would you like to begin?&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;&lt;br /&gt;            &lt;a href=&quot;openDemoProject&quot;&gt;Open the sample project&lt;/a&gt; &lt;br /&gt;&lt;br /&gt;            &lt;a href=&quot;startHelp&quot;&gt;Start the short course&lt;/a&gt; &lt;br /&gt;</translation>
    </message>
    <message>
        <source>&lt;br /&gt;            &lt;a href=&quot;startProgram&quot;&gt;Direkt zum Programm&lt;/a&gt;&lt;/span&gt;</source>
        <translation>&lt;br /&gt;            &lt;a href=&quot;startProgram&quot;&gt;Straight to the program&lt;/a&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Wenn Sie den Mauszeiger einen Moment über einem Eingabefeld ruhen lassen, zeigt das Programm eine kurze Beschreibung, was in dieses Feld gehört.</source>
        <translation>If you let the mouse pointer rest over an input field for a moment, the program shows a short description of what belongs in that field.</translation>
    </message>
    <message>
        <source>Kritik an fremder Arbeit trifft immer auch das Selbstwertgefühl. Kritisieren Sie die Sache, nie die Person, und lassen Sie Ihrem Gegenüber die Möglichkeit, das Gesicht zu wahren.</source>
        <translation>Criticism of someone&apos;s work always touches their self-esteem too. Criticise the matter, never the person, and let the other side save face.</translation>
    </message>
    <message>
        <source>Kritisieren Sie unter vier Augen. Wer vor seinen Leuten getadelt wird, verteidigt sich, statt den Mangel zu beheben.</source>
        <translation>Criticise in private. Whoever is told off in front of his people defends himself instead of fixing the defect.</translation>
    </message>
    <message>
        <source>Beginnen Sie ein Kritikgespräch mit dem, was gut gelungen ist. Wer sich anerkannt fühlt, hört auch beim Mangel zu.</source>
        <translation>Begin a critical talk with what went well. Whoever feels appreciated also listens when it comes to the defect.</translation>
    </message>
    <message>
        <source>Räumen Sie ein, wo die Bauleitung selbst zum Problem beigetragen hat, etwa durch späte Pläne. Das macht Ihre berechtigte Kritik glaubwürdiger.</source>
        <translation>Admit where site management itself contributed to the problem, for example through late plans. That makes your justified criticism more credible.</translation>
    </message>
    <message>
        <source>Lassen Sie den anderen den Fehler selbst benennen und selbst vorschlagen, wie er ihn behebt. Eine eigene Lösung wird verlässlicher umgesetzt als eine angeordnete.</source>
        <translation>Let the other side name the mistake and suggest how to fix it. A solution of one&apos;s own is carried out more reliably than an ordered one.</translation>
    </message>
    <message>
        <source>Autorität entsteht durch Sachkenntnis und Verlässlichkeit, nicht durch Lautstärke. Halten Sie, was Sie zusagen, und sagen Sie nur zu, was Sie halten können.</source>
        <translation>Authority comes from expertise and reliability, not from volume. Keep what you promise, and promise only what you can keep.</translation>
    </message>
    <message>
        <source>Halten Sie eine freundliche Distanz zu den ausführenden Firmen. Wer zu vertraut ist, kann Mängel später nur schwer durchsetzen.</source>
        <translation>Keep a friendly distance from the contractors. Whoever is too familiar will find it hard to enforce defect claims later.</translation>
    </message>
    <message>
        <source>Passen Sie Ihre Sprache Ihrem Gegenüber an: mit dem Polier anders als mit dem Geschäftsführer, aber immer klar und ohne Fachchinesisch, wo es nicht verstanden wird.</source>
        <translation>Adapt your language to the person you talk to: differently with the foreman than with the managing director, but always clearly and without jargon where it is not understood.</translation>
    </message>
    <message>
        <source>Sprechen Sie langsam und halten Sie Blickkontakt, besonders bei Anweisungen. So sehen Sie, ob Sie verstanden wurden.</source>
        <translation>Speak slowly and keep eye contact, especially when giving instructions. That way you see whether you were understood.</translation>
    </message>
    <message>
        <source>Diskutieren Sie ohne herabsetzende Formulierungen wie &quot;Das weiß doch jeder&quot;. Wer sich klein gemacht fühlt, sucht nicht mehr die Lösung, sondern die Revanche.</source>
        <translation>Discuss without belittling phrases such as &quot;Everybody knows that&quot;. Whoever feels belittled no longer looks for the solution but for revenge.</translation>
    </message>
    <message>
        <source>Wiederholen Sie eine berechtigte Forderung ruhig und unverändert, ohne sie jedes Mal neu zu begründen. Lange Rechtfertigungen laden zum Verhandeln ein.</source>
        <translation>Repeat a justified demand calmly and unchanged, without giving new reasons each time. Long justifications invite bargaining.</translation>
    </message>
    <message>
        <source>Geben Sie bei berechtigten Forderungen nicht nach. Wer einmal nachgibt, wird beim nächsten Mal wieder auf die Probe gestellt.</source>
        <translation>Do not give in on justified demands. Whoever gives in once will be tested again next time.</translation>
    </message>
    <message>
        <source>Bestehen Sie auf einem deutschsprachigen Ansprechpartner der Firma auf der Baustelle. Anweisungen, die nicht verstanden werden, werden auch nicht ausgeführt.</source>
        <translation>Insist on a contact person of the company on site who speaks your language. Instructions that are not understood are not carried out either.</translation>
    </message>
    <message>
        <source>Loben Sie gute Arbeit ausdrücklich und zeitnah. Ein ehrliches Lob kostet nichts und wirkt länger als jede Ermahnung.</source>
        <translation>Praise good work explicitly and promptly. Honest praise costs nothing and lasts longer than any warning.</translation>
    </message>
    <message>
        <source>Stellen Sie wenige, klare Regeln für die Baustelle auf und schreiben Sie sie fest, etwa in der Baustellenordnung und im Bautagebuch.</source>
        <translation>Set up a few clear rules for the site and put them in writing, for example in the site regulations and in the construction diary.</translation>
    </message>
    <message>
        <source>Regeln verwässern, wenn Verstöße ohne Folgen bleiben. Sprechen Sie jeden Verstoß sofort an, auch den kleinen.</source>
        <translation>Rules get watered down when breaches have no consequences. Address every breach at once, even the small ones.</translation>
    </message>
    <message>
        <source>Anordnungen, etwa zur Sicherheit, werden nicht diskutiert. Erklären Sie den Grund einmal, danach gilt die Anordnung.</source>
        <translation>Orders, for example on safety, are not up for discussion. Explain the reason once; after that the order applies.</translation>
    </message>
    <message>
        <source>Bleiben Sie höflich, auch wenn der Ton rauer wird. Höflichkeit ist kein Zeichen von Schwäche, sondern von Überlegenheit.</source>
        <translation>Stay polite even when the tone gets rougher. Politeness is not a sign of weakness but of superiority.</translation>
    </message>
    <message>
        <source>Bauen Sie Sympathie und Vertrauen auf: grüßen Sie, merken Sie sich Namen, hören Sie zu. Auf einer Baustelle mit gutem Klima werden Probleme früher gemeldet.</source>
        <translation>Build up sympathy and trust: greet people, remember names, listen. On a site with a good atmosphere problems are reported earlier.</translation>
    </message>
    <message>
        <source>Bei schwierigen Firmen hilft nur Härte in der Sache: Fristen schriftlich setzen, Mängel mit Fotos im Bautagebuch festhalten und angekündigte Schritte auch ausführen.</source>
        <translation>With difficult companies only firmness on the matter helps: set deadlines in writing, record defects with photos in the construction diary and carry out the steps you announced.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-weight:600;&quot;&gt;Nr. %1:&lt;/span&gt;&lt;br /&gt;</source>
        <translation>&lt;span style=&quot; font-weight:600;&quot;&gt;No. %1:&lt;/span&gt;&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>HNXTipsWidgetClass</name>
    <message>
        <source>Tipps und Tricks</source>
        <translation>Tips and tricks</translation>
    </message>
    <message>
        <source>Tipps beim Starten anzeigen</source>
        <translation>Show tips at start</translation>
    </message>
    <message>
        <source>Nächster Tipp</source>
        <translation>Next tip</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Wörterbücher konnte nicht angelegt werden!</source>
        <translation>The folder %1 
for saving the dictionaries could not be created!</translation>
    </message>
    <message>
        <source>Wörterbuch-Datei %1 exisitert nicht.</source>
        <translation>Dictionary file %1 does not exist.</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Error initialising the spell check module. Please contact the software maker.</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Time recording</translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Site staffing</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Site manager</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Foreman/foremen</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Charge hand</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Skilled worker</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Helper</translation>
    </message>
    <message>
        <source>Ihre QT-Installation unterstützt SQLITE nicht. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Your Qt installation does not support SQLITE. Please contact the software maker.</translation>
    </message>
    <message>
        <source>Das digitale Bautagebuch</source>
        <translation>The digital construction diary</translation>
    </message>
    <message>
        <source>Programm wird gestartet …</source>
        <translation>Starting the program …</translation>
    </message>
</context>
<context>
    <name>PDFReaderTimer</name>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Die PDF-Datei des Ausdrucks konnte nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.

Die Datei
%1
bleibt bis zum Beenden von Merkfolio erhalten. Sie können sie aus ihrem Ordner mit einem anderen Programm öffnen und drucken.</source>
        <translation>The PDF file of the printout could not be opened. Perhaps no program for viewing PDF files is set up.

The file
%1
is kept until Merkfolio ends. You can open and print it from its folder with another program.</translation>
    </message>
    <message>
        <source>Der Ordner der PDF-Datei konnte ebenfalls nicht geöffnet werden. Die Datei liegt bis zum Beenden von Merkfolio unter
%1</source>
        <translation>The folder of the PDF file could not be opened either. Until Merkfolio ends, the file is at
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Architekt</source>
        <translation>Architect</translation>
    </message>
    <message>
        <source>Karl</source>
        <translation>John</translation>
    </message>
    <message>
        <source>Mustermann</source>
        <translation>Smith</translation>
    </message>
    <message>
        <source>Mustermann &amp; Söhne</source>
        <translation>Smith &amp; Sons</translation>
    </message>
    <message>
        <source>Musterstraße. 99</source>
        <translation>Sample Street 99</translation>
    </message>
    <message>
        <source>12345</source>
        <translation>12345</translation>
    </message>
    <message>
        <source>Musterstadt</source>
        <translation>Sampletown</translation>
    </message>
    <message>
        <source>Tel. 0123-45678</source>
        <translation>Tel. 0123-45678</translation>
    </message>
    <message>
        <source>Fax 0123-456789</source>
        <translation>Fax 0123-456789</translation>
    </message>
    <message>
        <source>Mobil 0178-7654321</source>
        <translation>Mobile 0178-7654321</translation>
    </message>
    <message>
        <source>info@mustermann-soehne.de</source>
        <translation>info@smith-sons.com</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Weather:</translation>
    </message>
    <message>
        <source>Temperatur: %1°C</source>
        <translation>Temperature: %1°C</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit: %1%</source>
        <translation>Humidity: %1%</translation>
    </message>
    <message>
        <source> um %1 Uhr</source>
        <translation> at %1</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>hrs</translation>
    </message>
    <message>
        <source>Temperatur: %1°C, Luftfeuchtigkeit: %2% um %3 Uhr</source>
        <translation>Temperature: %1°C, humidity: %2% at %3</translation>
    </message>
    <message>
        <source>Anwesende:</source>
        <translation>Present:</translation>
    </message>
    <message>
        <source>Bau-Besetzung:</source>
        <translation>Site staffing:</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 persons</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>(siehe Fotos)</source>
        <translation>(see photos)</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Delays:</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Obstructions:</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Acceptances:</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Defect list</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defects:</translation>
    </message>
    <message>
        <source>Mängel ohne Firmenzuordnung:</source>
        <translation>Defects without a company:</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Directives:</translation>
    </message>
    <message>
        <source>Zusatzleistungen:</source>
        <translation>Additional services:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Important construction measures:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Tests / measurements:</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Interventions in load-bearing structures:</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Special occurrences:</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Building materials:</translation>
    </message>
    <message>
        <source>von Firma: %1</source>
        <translation>by company: %1</translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation>Material temperature: %1°C</translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation>Processing conditions: %1</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Workflows: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Test specimens:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Test specimens were made. See the attached record.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Plans and documents:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Handed over to: %1</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation>Picture %1 of %2 of progress</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Picture %1 of %2 of defects</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation>Picture %1 of %2 of obstructions</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Baubericht-Nr.: %1</source>
        <translation>Report no.: %1</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count}</source>
        <translation>Page ${page.cur}/${page.count}</translation>
    </message>
    <message>
        <source>Baubericht-Nr.:</source>
        <translation>Report no.:</translation>
    </message>
    <message>
        <source>Baubegehung vom %1</source>
        <translation>Site inspection of %1</translation>
    </message>
    <message>
        <source>Baubegehung vom:</source>
        <translation>Site inspection of:</translation>
    </message>
    <message>
        <source>Ort        Datum        Unterschrift Bauleitung</source>
        <translation>Place        Date        Signature site management</translation>
    </message>
    <message>
        <source>Dokument: %1</source>
        <translation>Document: %1</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Other notes:</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Telephone notes:</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Notices of concern:</translation>
    </message>
    <message>
        <source>%1 Mannstunden</source>
        <translation>%1 man-hours</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten:</source>
        <translation>Site staffing and time sheets:</translation>
    </message>
    <message>
        <source>Baustellenbesetzung am %1:</source>
        <translation>Site staffing on %1:</translation>
    </message>
    <message>
        <source>Gesamtstunden nach Firmen:</source>
        <translation>Total hours by company:</translation>
    </message>
    <message>
        <source>am %2</source>
        <translation>on %2</translation>
    </message>
    <message>
        <source>vom %2 bis %3</source>
        <translation>from %2 to %3</translation>
    </message>
    <message>
        <source>- ohne Firmenzuordnung -</source>
        <translation>- without a company -</translation>
    </message>
    <message>
        <source>keine Stunden erfasst</source>
        <translation>no hours recorded</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipment and machines:</translation>
    </message>
    <message>
        <source>Zugang: %1 Uhr</source>
        <translation>Arrival: %1</translation>
    </message>
    <message>
        <source>Abgang: %1 Uhr</source>
        <translation>Departure: %1</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Standstill: </translation>
    </message>
    <message>
        <source>Einsatzzeit: </source>
        <translation>Operating time: </translation>
    </message>
    <message>
        <source>Stillstandsgründe: %1</source>
        <translation>Reasons for standstill: %1</translation>
    </message>
    <message>
        <source>Einsatzzeiten:
</source>
        <translation>Operating times:
</translation>
    </message>
    <message>
        <source>Stillstandszeiten:
</source>
        <translation>Standstill times:
</translation>
    </message>
    <message>
        <source>Leistungszeit: </source>
        <translation>Working time: </translation>
    </message>
    <message>
        <source>Notiz: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>Summen:</source>
        <translation>Totals:</translation>
    </message>
    <message>
        <source>Geräteeinsatz Zusammenfassung</source>
        <translation>Equipment use summary</translation>
    </message>
    <message>
        <source>Geräteeinsatz nach Firmen</source>
        <translation>Equipment use by company</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Picture %1 of %2 of important construction measures</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation>Picture %1 of %2 of building materials</translation>
    </message>
    <message>
        <source>Bilder zum Leistungsstand</source>
        <translation>Pictures of the progress</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Pictures of the defects recorded</translation>
    </message>
    <message>
        <source>Bilder zu Behinderungen</source>
        <translation>Pictures of obstructions</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Pictures of important construction measures</translation>
    </message>
    <message>
        <source>Bilder zu Baustoffen</source>
        <translation>Pictures of building materials</translation>
    </message>
    <message>
        <source>1 Bild im Anhang</source>
        <translation>1 picture in the appendix</translation>
    </message>
    <message>
        <source>%1 Bilder im Anhang</source>
        <translation>%1 pictures in the appendix</translation>
    </message>
    <message>
        <source>Bild %1 von %2 zu Mangel:</source>
        <translation>Picture %1 of %2 of defect:</translation>
    </message>
    <message>
        <source>Bilder mit Mangelzuordnung</source>
        <translation>Pictures assigned to defects</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Pictures without a defect</translation>
    </message>
    <message>
        <source>(siehe Foto)</source>
        <translation>(see photo)</translation>
    </message>
    <message>
        <source>(siehe %1 Fotos)</source>
        <translation>(see %1 photos)</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Company: </translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Photo title: </translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Zeichenkodierung %1 des Wörterbuchs %2 wird nicht unterstützt.</source>
        <translation>The character encoding %1 of the dictionary %2 is not supported.</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden</source>
        <translation>User dictionary in %1 could not be opened</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.
(Evtl. fehlende Schreibrechte)
Hinzufügen des Wortes nicht möglich!</source>
        <translation>User dictionary in %1 could not be opened.
(Perhaps missing write permission)
The word cannot be added!</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Kurzanleitung Dropbox Synchronisation</source>
        <translation>Short guide to Dropbox synchronisation</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Fotoalbum</source>
        <translation>Photo album</translation>
    </message>
    <message>
        <source>Das Fotoalbum konnte nicht geschrieben werden: %1</source>
        <translation>The photo album could not be written: %1</translation>
    </message>
    <message>
        <source>Der Export der Firmenliste für einen Pocket PC</source>
        <translation>Exporting the company list for a Pocket PC</translation>
    </message>
    <message>
        <source>Der Export eines Bauberichtes für einen Pocket PC</source>
        <translation>Exporting a report for a Pocket PC</translation>
    </message>
    <message>
        <source>Der Import eines Bauberichtes aus einem Pocket PC</source>
        <translation>Importing a report from a Pocket PC</translation>
    </message>
    <message>
        <source>Pocket PC</source>
        <translation>Pocket PC</translation>
    </message>
    <message>
        <source>%1 ist auf diesem System nicht möglich: Der Austausch mit einem Pocket PC wird nicht unterstützt.</source>
        <translation>%1 is not possible on this system: exchange with a Pocket PC is not supported.</translation>
    </message>
    <message>
        <source>Bericht %1 vom %2</source>
        <translation>Report %1 of %2</translation>
    </message>
    <message>
        <source>Keine Fotos</source>
        <translation>No photos</translation>
    </message>
    <message>
        <source>Bautagesbericht</source>
        <translation>Daily report</translation>
    </message>
    <message>
        <source>Seite ${page.cur} von ${page.count}</source>
        <translation>Page ${page.cur} of ${page.count}</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>Firmen und Gewerke</source>
        <translation>Companies and trades</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Telefon / E-Mail</source>
        <translation>Phone / e-mail</translation>
    </message>
    <message>
        <source>Bautagesbericht Nr. ______</source>
        <translation>Daily report no. ______</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Arbeitskräfte</source>
        <translation>Workforce</translation>
    </message>
    <message>
        <source>Arbeitsfortschritt</source>
        <translation>Work progress</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse</source>
        <translation>Special occurrences</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Delays</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Obstructions</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Acceptances</translation>
    </message>
    <message>
        <source>Bautagesbericht Nr. %1</source>
        <translation>Daily report no. %1</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen</source>
        <translation>Tests / measurements</translation>
    </message>
    <message>
        <source>Anordnungen</source>
        <translation>Directives</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Zusätzliche Leistungen</source>
        <translation>Additional services</translation>
    </message>
    <message>
        <source>Bedenken</source>
        <translation>Concerns</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Important construction measures</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipment and machines</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Area of use</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation>Picture %1 of %2 of progress</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Picture %1 of %2 of defects</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation>Picture %1 of %2 of obstructions</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Picture %1 of %2 of important construction measures</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation>Picture %1 of %2 of building materials</translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Photo title: </translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Company: </translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke</source>
        <translation>Interventions in load-bearing structures</translation>
    </message>
    <message>
        <source>Telefonnotizen</source>
        <translation>Telephone notes</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Building materials</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Building material</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation>Material temperature: %1°C</translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation>Processing conditions: %1</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Workflows: %1</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Test specimens</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Test specimens were made. See the attached record.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Plans and documents</translation>
    </message>
    <message>
        <source>Plan-Nr.</source>
        <translation>Plan no.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Operating time</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Standstill: </translation>
    </message>
</context>
</TS>
