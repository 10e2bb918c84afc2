<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="de_DE">
<context>
    <name>CMfCompanyIdentity</name>
    <message>
        <source>nicht eindeutig zuzuordnen</source>
        <translation>nu poate fi atribuit cu certitudine</translation>
    </message>
    <message>
        <source>Keiner Firma eindeutig zuzuordnen und daher bei keiner Firma aufgeführt: %1 aus abgeschlossenen Berichten.</source>
        <translation>Nu poate fi atribuit cu certitudine unei firme și de aceea nu apare la nicio firmă: %1 din rapoarte încheiate.</translation>
    </message>
    <message>
        <source>Keiner Firma eindeutig zuzuordnen und daher getrennt unter dem Namen im Baubericht aufgeführt: %1 aus abgeschlossenen Berichten.</source>
        <translation>Nu poate fi atribuit cu certitudine unei firme și de aceea apare separat sub numele din raport: %1 din rapoarte încheiate.</translation>
    </message>
</context>
<context>
    <name>CMfConfigDialog</name>
    <message>
        <source>Beispiel Kopfzeile</source>
        <translation>Exemplu antet</translation>
    </message>
    <message>
        <source>Beispiel Überschriften</source>
        <translation>Exemplu titluri</translation>
    </message>
    <message>
        <source>Beispiel Normaltext</source>
        <translation>Exemplu text normal</translation>
    </message>
    <message>
        <source>Beispiel Fußzeile</source>
        <translation>Exemplu subsol</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Antet</translation>
    </message>
    <message>
        <source>Überschriften</source>
        <translation>Titluri</translation>
    </message>
    <message>
        <source>Normaltext</source>
        <translation>Text normal</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Subsol</translation>
    </message>
    <message>
        <source>&amp;Standardeinstellungen</source>
        <translation>&amp;Setări implicite</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Anulare</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Modificare fonturi</translation>
    </message>
</context>
<context>
    <name>CMfMangelListeDialog</name>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Tipărire listă de defecte</translation>
    </message>
    <message>
        <source> Mängelliste.pdf</source>
        <translation> Listă de defecte.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Mängel</source>
        <translation>Selectarea defectelor</translation>
    </message>
    <message>
        <source>&amp;Mängel aller Bauberichte</source>
        <translation>Defecte din &amp;toate rapoartele</translation>
    </message>
    <message>
        <source>Mängel aus aktuellem &amp;Baubericht</source>
        <translation>Defecte din raportul &amp;curent</translation>
    </message>
    <message>
        <source>Nur Mängel der &amp;Firma</source>
        <translation>Numai defectele &amp;firmei</translation>
    </message>
    <message>
        <source>Mängel &amp;ohne Firmenzuordnung</source>
        <translation>Defecte &amp;neatribuite unei firme</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Tipărire listă de impedimente</translation>
    </message>
    <message>
        <source> Behinderungen.pdf</source>
        <translation> Impedimente.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Behinderungen</source>
        <translation>Selectarea impedimentelor</translation>
    </message>
    <message>
        <source>&amp;Behinderungen aller Bauberichte</source>
        <translation>Impedimente din &amp;toate rapoartele</translation>
    </message>
    <message>
        <source>Behinderungen aus &amp;aktuellem Baubericht</source>
        <translation>Impedimente din raportul &amp;curent</translation>
    </message>
    <message>
        <source>Nur Behinderungen der &amp;Firma</source>
        <translation>Numai impedimentele &amp;firmei</translation>
    </message>
    <message>
        <source>Behinderungen &amp;ohne Firmenzuordnung</source>
        <translation>Impedimente &amp;neatribuite unei firme</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Tipărire listă de întârzieri</translation>
    </message>
    <message>
        <source> Verzüge.pdf</source>
        <translation> Întârzieri.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Verzüge</source>
        <translation>Selectarea întârzierilor</translation>
    </message>
    <message>
        <source>&amp;Verzüge aller Bauberichte</source>
        <translation>Întârzieri din &amp;toate rapoartele</translation>
    </message>
    <message>
        <source>Verzüge aus aktuellem &amp;Baubericht</source>
        <translation>Întârzieri din raportul &amp;curent</translation>
    </message>
    <message>
        <source>Nur Verzüge der &amp;Firma</source>
        <translation>Numai întârzierile &amp;firmei</translation>
    </message>
    <message>
        <source>Verzüge &amp;ohne Firmenzuordnung</source>
        <translation>Întârzieri &amp;neatribuite unei firme</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Tipărire listă de dispoziții</translation>
    </message>
    <message>
        <source> Weisungen.pdf</source>
        <translation> Dispoziții.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Weisungen</source>
        <translation>Selectarea dispozițiilor</translation>
    </message>
    <message>
        <source>&amp;Weisungen aller Bauberichte</source>
        <translation>Dispoziții din &amp;toate rapoartele</translation>
    </message>
    <message>
        <source>Weisungen aus aktuellem &amp;Baubericht</source>
        <translation>Dispoziții din raportul &amp;curent</translation>
    </message>
    <message>
        <source>Nur Weisungen der &amp;Firma</source>
        <translation>Numai dispozițiile &amp;firmei</translation>
    </message>
    <message>
        <source>Weisungen &amp;ohne Firmenzuordnung</source>
        <translation>Dispoziții &amp;neatribuite unei firme</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Tipărire listă de lucrări suplimentare</translation>
    </message>
    <message>
        <source> Zusatzleistungen.pdf</source>
        <translation> Lucrări suplimentare.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Zusatzleistungen</source>
        <translation>Selectarea lucrărilor suplimentare</translation>
    </message>
    <message>
        <source>&amp;Zusatzleistungen aller Bauberichte</source>
        <translation>Lucrări suplimentare din &amp;toate rapoartele</translation>
    </message>
    <message>
        <source>Zusatzleistungen aus aktuellem &amp;Baubericht</source>
        <translation>Lucrări suplimentare din raportul &amp;curent</translation>
    </message>
    <message>
        <source>Nur Zusatzleistungen der &amp;Firma</source>
        <translation>Numai lucrările suplimentare ale &amp;firmei</translation>
    </message>
    <message>
        <source>Zusatzleistungen &amp;ohne Firmenzuordnung</source>
        <translation>Lucrări suplimentare &amp;neatribuite unei firme</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Tipărire listă de materiale de construcție</translation>
    </message>
    <message>
        <source> Baustoffe.pdf</source>
        <translation> Materiale de construcție.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baustoffe</source>
        <translation>Selectarea materialelor de construcție</translation>
    </message>
    <message>
        <source>&amp;Baustoffe aller Bauberichte</source>
        <translation>Materiale de construcție din &amp;toate rapoartele</translation>
    </message>
    <message>
        <source>Baustoffe aus &amp;aktuellem Baubericht</source>
        <translation>Materiale de construcție din raportul &amp;curent</translation>
    </message>
    <message>
        <source>Nur Baustoffe der &amp;Firma</source>
        <translation>Numai materialele de construcție ale &amp;firmei</translation>
    </message>
    <message>
        <source>Baustoffe &amp;ohne Firmenzuordnung</source>
        <translation>Materiale de construcție &amp;neatribuite unei firme</translation>
    </message>
    <message>
        <source>Liste der wichtigen Baumaßnahmen drucken</source>
        <translation>Tipărire listă de lucrări de construcție importante</translation>
    </message>
    <message>
        <source> Baumaßnahmen.pdf</source>
        <translation> Lucrări de construcție.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baumaßnahmen</source>
        <translation>Selectarea lucrărilor de construcție</translation>
    </message>
    <message>
        <source>&amp;Baumaßnahmen aller Bauberichte</source>
        <translation>Lucrări de construcție din &amp;toate rapoartele</translation>
    </message>
    <message>
        <source>Baumaßnahmen aus &amp;aktuellem Baubericht</source>
        <translation>Lucrări de construcție din raportul &amp;curent</translation>
    </message>
    <message>
        <source>Nur Baumaßnahmen der &amp;Firma</source>
        <translation>Numai lucrările de construcție ale &amp;firmei</translation>
    </message>
    <message>
        <source>Baumaßnahmen &amp;ohne Firmenzuordnung</source>
        <translation>Lucrări de construcție &amp;neatribuite unei firme</translation>
    </message>
    <message>
        <source>Liste der Pläne und Dokumente drucken</source>
        <translation>Tipărire listă de planuri și documente</translation>
    </message>
    <message>
        <source> Pläne_Dokumente.pdf</source>
        <translation> Planuri_Documente.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Pläne und Dokumente</source>
        <translation>Selectarea planurilor și documentelor</translation>
    </message>
    <message>
        <source>&amp;Pläne und Dokumente aller Bauberichte</source>
        <translation>Planuri și documente din &amp;toate rapoartele</translation>
    </message>
    <message>
        <source>Pläne und Dokumente aus aktuellem &amp;Baubericht</source>
        <translation>Planuri și documente din raportul &amp;curent</translation>
    </message>
    <message>
        <source>Nur Pläne und Dokumente der &amp;Firma</source>
        <translation>Numai planurile și documentele &amp;firmei</translation>
    </message>
    <message>
        <source>Pläne und Dokumente &amp;ohne Firmenzuordnung</source>
        <translation>Planuri și documente &amp;neatribuite unei firme</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten</source>
        <translation>Personal pe șantier și pontaje</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Tipărire personal pe șantier</translation>
    </message>
    <message>
        <source> Baubesetzung.pdf</source>
        <translation> Personal pe șantier.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baubesetzung</source>
        <translation>Selectarea personalului pe șantier</translation>
    </message>
    <message>
        <source>&amp;Baubesetzung aller Bauberichte</source>
        <translation>Personal pe șantier din &amp;toate rapoartele</translation>
    </message>
    <message>
        <source>Baubesetzung aus aktuellem &amp;Baubericht</source>
        <translation>Personal pe șantier din raportul &amp;curent</translation>
    </message>
    <message>
        <source>Nur Baubesetzung der &amp;Firma</source>
        <translation>Numai personalul &amp;firmei</translation>
    </message>
    <message>
        <source>Auch Baubesetzung &amp;ohne Firmenzuordnung</source>
        <translation>Și personal &amp;neatribuit unei firme</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Utilizarea utilajelor</translation>
    </message>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Tipărire utilizarea utilajelor</translation>
    </message>
    <message>
        <source> Geräteeinsatz.pdf</source>
        <translation> Utilizarea utilajelor.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Geräte und Maschinen</source>
        <translation>Selectarea echipamentelor și utilajelor</translation>
    </message>
    <message>
        <source>&amp;Geräte und Maschinen aller Bauberichte</source>
        <translation>Echipamente și utilaje din &amp;toate rapoartele</translation>
    </message>
    <message>
        <source>Geräte und Maschinen aus aktuellem &amp;Baubericht</source>
        <translation>Echipamente și utilaje din raportul &amp;curent</translation>
    </message>
    <message>
        <source>Nur Geräte und Maschinen der &amp;Firma</source>
        <translation>Numai echipamentele și utilajele &amp;firmei</translation>
    </message>
    <message>
        <source>Auch Geräte und Maschinen &amp;ohne Firmenzuordnung</source>
        <translation>Și echipamente și utilaje &amp;neatribuite unei firme</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Firme</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Anulare</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>Tipă&amp;rire</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Salvare ca &amp;PDF</translation>
    </message>
    <message>
        <source>Alle wählen</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Anulează selecția</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Inversează selecția</translation>
    </message>
    <message>
        <source>Nach &amp;Datum</source>
        <translation>După &amp;dată</translation>
    </message>
    <message>
        <source>von</source>
        <translation>de la</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>până la</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>După data înregistrării</translation>
    </message>
    <message>
        <source>Nach Datum</source>
        <translation>După dată</translation>
    </message>
    <message>
        <source>Nach Aufarbeitungsdatum</source>
        <translation>După data remedierii</translation>
    </message>
    <message>
        <source>Nach Beseitigungsdatum</source>
        <translation>După data înlăturării</translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation>Crescător</translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation>Descrescător</translation>
    </message>
    <message>
        <source>Nach Firmenname</source>
        <translation>După numele firmei</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtstundenanzahl</source>
        <translation>Listă &amp;suplimentară de firme cu totalul orelor</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtleistungszeiten</source>
        <translation>Listă &amp;suplimentară de firme cu totalul timpilor de lucru</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder innerhalb der Liste</source>
        <translation>Imagini în cadrul listei</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder als Anhang</source>
        <translation>Imagini ca anexă</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Imagini neatribuite unui defect</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Sortare</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imagini</translation>
    </message>
    <message>
        <source>Sie haben keine Firma gewählt!</source>
        <translation>Nu ați selectat nicio firmă!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Mängel!</source>
        <translation>Selecția nu conține defecte!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Behinderungen!</source>
        <translation>Selecția nu conține impedimente!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Verzüge!</source>
        <translation>Selecția nu conține întârzieri!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Weisungen!</source>
        <translation>Selecția nu conține dispoziții!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Zusatzleistungen!</source>
        <translation>Selecția nu conține lucrări suplimentare!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Baustoffe!</source>
        <translation>Selecția nu conține materiale de construcție!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine wichtigen Baumaßnahmen!</source>
        <translation>Selecția nu conține lucrări de construcție importante!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Pläne und Dokumente!</source>
        <translation>Selecția nu conține planuri și documente!</translation>
    </message>
</context>
<context>
    <name>CMfMangelPrintout</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Înregistrat la: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Înlăturare până la: </translation>
    </message>
    <message>
        <source>1 Mangel</source>
        <translation>1 defect</translation>
    </message>
    <message>
        <source>%1 Mängel</source>
        <translation>%1 defecte</translation>
    </message>
</context>
<context>
    <name>CMfPrintFirmList</name>
    <message>
        <source>Firmenliste</source>
        <translation>Listă de firme</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Telefax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Handy:</source>
        <translation>Mobil:</translation>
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
        <translation>Pagina %1/%2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Previzualizare tipărire</translation>
    </message>
</context>
<context>
    <name>CMfPrintout</name>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Salvare ca document PDF</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>Fișiere PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Eroare de fișier</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits und kann nicht überschrieben werden.
Überprüfen Sie
- ob die Datei bereits geöffnet ist
- Ihre Schreibrechte für die Datei.</source>
        <translation>Fișierul
%1
există deja și nu poate fi suprascris.
Verificați
- dacă fișierul este deja deschis
- drepturile dvs. de scriere pentru fișier.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Die Druck-Ansicht kann nicht angezeigt werden, weil die Seite
%1
nicht gespeichert werden konnte.</source>
        <translation>Previzualizarea tipăririi nu poate fi afișată, deoarece pagina
%1
nu a putut fi salvată.</translation>
    </message>
    <message>
        <source>Der Dateiname
%1
ist zu lang. Bitte wählen Sie einen kürzeren Namen.</source>
        <translation>Numele fișierului
%1
este prea lung. Alegeți un nume mai scurt.</translation>
    </message>
    <message>
        <source>In den Ordner
%1
kann keine Datei geschrieben werden.
Überprüfen Sie Ihre Schreibrechte für den Ordner.</source>
        <translation>În dosarul
%1
nu se poate scrie niciun fișier.
Verificați drepturile dumneavoastră de scriere pentru dosar.</translation>
    </message>
    <message>
        <source>Für den Ausdruck konnte kein temporärer Ordner angelegt werden.</source>
        <translation>Nu s-a putut crea un dosar temporar pentru tipărire.</translation>
    </message>
    <message>
        <source>Die PDF-Datei
%1
wurde nicht geschrieben.</source>
        <translation>Fișierul PDF
%1
nu a fost scris.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht angelegt werden.</source>
        <translation>Fișierul
%1
nu poate fi creat.</translation>
    </message>
    <message>
        <source>Kopf- und Fußzeile</source>
        <translation>Antet și subsol</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Antet</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Subsol</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Die Schriftgröße wurde herabgesetzt, damit alles auf die Seiten passt:</source>
        <translation>Dimensiunea fontului a fost redusă, astfel încât totul să încapă în pagini:</translation>
    </message>
    <message>
        <source>Diese Angaben fanden auf den Seiten keinen Platz und wurden nicht gedruckt:</source>
        <translation>Aceste date nu au încăput în pagini și nu au fost tipărite:</translation>
    </message>
    <message>
        <source>Diese Bilder fanden auf den Seiten nicht den Platz für 15 mm auf ihrer kürzeren Seite und wurden kleiner gedruckt:</source>
        <translation>Aceste fotografii nu au găsit în pagini loc pentru 15 mm pe latura lor mai scurtă și au fost tipărite mai mici:</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutAuxiliaryServices</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Înregistrat la: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDelays</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Înregistrat la: </translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Remediere până la: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDeliveries</name>
    <message>
        <source>Plandatum: </source>
        <translation>Data planului: </translation>
    </message>
    <message>
        <source>Übergeben am: </source>
        <translation>Predat la: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDirectives</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Înregistrat la: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutEquipment</name>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Tipărire utilizarea utilajelor</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!</source>
        <translation>Intervalul de date selectat nu conține nicio utilizare de utilaje!</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Staționare: </translation>
    </message>
    <message>
        <source>Einsatzzeiten: </source>
        <translation>Timpi de funcționare: </translation>
    </message>
    <message>
        <source>Leistungszeiten: </source>
        <translation>Timpi de lucru: </translation>
    </message>
    <message>
        <source>1 Geräteeinsatz</source>
        <translation>1 utilizare de utilaj</translation>
    </message>
    <message>
        <source>%1 Geräteeinsätze</source>
        <translation>%1 utilizări de utilaje</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutMaterials</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Înregistrat la: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutObstructions</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Înregistrat la: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Înlăturare până la: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutReport</name>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Înlăturare până la: </translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Remediere până la: </translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Eroare de fișier</translation>
    </message>
    <message>
        <source>Für den Ausdruck konnte kein temporärer Ordner angelegt werden.</source>
        <translation>Nu s-a putut crea un dosar temporar pentru tipărire.</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Bild kann nicht gelesen werden</source>
        <translation>Imaginea nu poate fi citită</translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>etc...</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>ore-om</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>persoană</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>persoane</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Berichtskopf</source>
        <translation>Antetul raportului</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutSettings</name>
    <message>
        <source>Seitenränder</source>
        <translation>Margini de pagină</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Stânga:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Dreapta:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Sus:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Jos:</translation>
    </message>
    <message>
        <source>Standardeinstellungen</source>
        <translation>Setări implicite</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Setări de tipărire</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutTimeRecording</name>
    <message>
        <source>%1 (Fortsetzung)</source>
        <translation>%1 (continuare)</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Tipărire personal pe șantier</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keine Berichte!</source>
        <translation>Intervalul de date selectat nu conține niciun raport!</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>ore-om</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>persoană</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>persoane</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Baubesetzung!</source>
        <translation>Selecția nu conține personal pe șantier!</translation>
    </message>
    <message>
        <source>im Baubericht: %1</source>
        <translation>în raport: %1</translation>
    </message>
</context>
<context>
    <name>CMfProjectLogoDialog</name>
    <message>
        <source>Logo bearbeiten</source>
        <translation>Editare siglă</translation>
    </message>
    <message>
        <source>Erstes Logo</source>
        <translation>Prima siglă</translation>
    </message>
    <message>
        <source>Zweites Logo</source>
        <translation>A doua siglă</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>CMfProjectLogoPanel</name>
    <message>
        <source>Neues Logo einfügen</source>
        <translation>Inserare siglă nouă</translation>
    </message>
    <message>
        <source>Aktuelles Logo entfernen</source>
        <translation>Eliminare siglă curentă</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centrat</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Aliniere:</translation>
    </message>
    <message>
        <source>Logo auswählen</source>
        <translation>Selectare siglă</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Imagini (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>CMfTablePrintout</name>
    <message>
        <source>Die Tabelle konnte nicht formatiert werden.
Bitte wählen Sie eine Schriftgröße kleiner als 6-Punktschrift.</source>
        <translation>Tabelul nu a putut fi formatat.
Selectați o dimensiune a fontului mai mică de 6 puncte.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imagini</translation>
    </message>
    <message>
        <source>Diese Bilder konnten nicht gelesen werden und sind durch einen Platzhalter ersetzt: Foto-Nr. %1</source>
        <translation>Aceste imagini nu au putut fi citite și sunt înlocuite cu un substituent: fotografia nr. %1</translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>etc...</translation>
    </message>
    <message>
        <source>1 Eintrag</source>
        <translation>1 înregistrare</translation>
    </message>
    <message>
        <source>%1 Einträge</source>
        <translation>%1 înregistrări</translation>
    </message>
</context>
<context>
    <name>CompleterEditor</name>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Vreme: nebulozitate</translation>
    </message>
    <message>
        <source>wolkenlos</source>
        <translation>senin</translation>
    </message>
    <message>
        <source>heiter</source>
        <translation>parțial noros</translation>
    </message>
    <message>
        <source>wolkig</source>
        <translation>noros</translation>
    </message>
    <message>
        <source>stark bewölkt</source>
        <translation>foarte noros</translation>
    </message>
    <message>
        <source>bedeckt</source>
        <translation>acoperit</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Vreme: precipitații</translation>
    </message>
    <message>
        <source>trocken</source>
        <translation>uscat</translation>
    </message>
    <message>
        <source>Niesel</source>
        <translation>burniță</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>ploaie</translation>
    </message>
    <message>
        <source>Schauer</source>
        <translation>averse</translation>
    </message>
    <message>
        <source>Hagel</source>
        <translation>grindină</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>ninsoare</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>furtună cu descărcări electrice</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>ceață</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Vreme: vânt</translation>
    </message>
    <message>
        <source>windstill</source>
        <translation>calm</translation>
    </message>
    <message>
        <source>windig</source>
        <translation>vânt</translation>
    </message>
    <message>
        <source>böig</source>
        <translation>rafale</translation>
    </message>
    <message>
        <source>stürmisch</source>
        <translation>vijelie</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiale de construcție</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material de construcție</translation>
    </message>
    <message>
        <source>Beispiel &quot;Beton&quot;:</source>
        <translation>Exemplu „beton”:</translation>
    </message>
    <message>
        <source>Zement, Zuschläge, Zusatzmittel, Zusatzstoffe</source>
        <translation>Ciment, agregate, aditivi, adaosuri</translation>
    </message>
    <message>
        <source>Baustellenbeton..., mit Zuschlag..., Zusätze..., Zementgehalt...</source>
        <translation>Beton preparat pe șantier..., cu agregate..., aditivi..., dozaj de ciment...</translation>
    </message>
    <message>
        <source>Transportbeton..., Betonsortenverzeichnis..., Fahrzeugvz...</source>
        <translation>Beton marfă..., lista claselor de beton..., lista autobetonierelor...</translation>
    </message>
    <message>
        <source>Betonfertigteile..., Bauteil..., Bauabschnitt...</source>
        <translation>Prefabricate din beton..., element..., tronson...</translation>
    </message>
    <message>
        <source>Betonstahl..., Sorte...</source>
        <translation>Oțel-beton..., marcă...</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Operațiune</translation>
    </message>
    <message>
        <source>geliefert</source>
        <translation>livrat</translation>
    </message>
    <message>
        <source>gelagert</source>
        <translation>depozitat</translation>
    </message>
    <message>
        <source>eingebaut</source>
        <translation>pus în operă</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Notă</translation>
    </message>
    <message>
        <source>Lieferschein-Nr.:</source>
        <translation>Nr. aviz de însoțire:</translation>
    </message>
    <message>
        <source>Chargen-Nr.:</source>
        <translation>Nr. lot:</translation>
    </message>
    <message>
        <source>Lagerplatz:</source>
        <translation>Loc de depozitare:</translation>
    </message>
    <message>
        <source>Einbauort:</source>
        <translation>Loc de punere în operă:</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unitate</translation>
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
        <translation>Lucrări de construcție</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Beton einbringen, Betontemp., LuftTemp., Witterung...</source>
        <translation>Turnarea betonului, temp. betonului, temp. aerului, vreme...</translation>
    </message>
    <message>
        <source>Ausschal-Arbeiten...</source>
        <translation>Decofrare...</translation>
    </message>
    <message>
        <source>Nachbehandlung, Methode, Dauer...</source>
        <translation>Protejarea betonului, metodă, durată...</translation>
    </message>
    <message>
        <source>Betonprobekörper..., Bezeichnung..., Bauteil..., Prüfergebnis...</source>
        <translation>Probe de beton..., denumire..., element..., rezultatul încercării...</translation>
    </message>
    <message>
        <source>Frischbetonuntersuchung..., </source>
        <translation>Încercarea betonului proaspăt..., </translation>
    </message>
    <message>
        <source>Tragwerk-Eingriffe</source>
        <translation>Intervenții la structura de rezistență</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Pontaj</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persoane</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Șef de șantier</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Maistru/maiștri</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Șef de echipă</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Muncitor calificat</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Muncitor necalificat</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defecte</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Denumirea încăperii</translation>
    </message>
    <message>
        <source>Büro</source>
        <translation>Birou</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Bucătărie</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>WC</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Hol</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Casa scării</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Cameră</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Nr. din borderoul încăperilor</translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation>SB-001</translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation>PA-001</translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation>ET-001</translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation>MA-001</translation>
    </message>
    <message>
        <source>&lt;Neuer Eintrag&gt;</source>
        <translation>&lt;Intrare nouă&gt;</translation>
    </message>
    <message>
        <source>Alle Completer zurücksetzen</source>
        <translation>Resetarea tuturor listelor de completare automată</translation>
    </message>
    <message>
        <source>Alle Completer werden auf den Auslieferungszustand zurückgesetzt.
Alle eingegebenen Textvorschläge werden dabei gelöscht!</source>
        <translation>Toate listele de completare automată sunt readuse la starea inițială.
Toate sugestiile de text introduse de dvs. vor fi șterse!</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Renunțare la modificări</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Renunțați la modificări?</translation>
    </message>
</context>
<context>
    <name>CompleterEditorClass</name>
    <message>
        <source>Autovervollständigen bearbeiten</source>
        <translation>Editare completare automată</translation>
    </message>
    <message>
        <source>Textvorschläge aktivieren:</source>
        <translation>Activare sugestii de text:</translation>
    </message>
    <message>
        <source>Schaltet alle Completer ein</source>
        <translation>Activează toate listele de completare automată</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Schaltet alle Completer aus</source>
        <translation>Dezactivează toate listele de completare automată</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Niciuna</translation>
    </message>
    <message>
        <source>Fügt dem aktuellen Completer einen Eintrag hinzu</source>
        <translation>Adaugă o intrare în lista curentă de completare automată</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Adăugare intrare</translation>
    </message>
    <message>
        <source>Entfernt den selektierten Eintrag aus dem Completer</source>
        <translation>Elimină intrarea selectată din lista de completare automată</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Ștergere intrare</translation>
    </message>
    <message>
        <source>Löscht alle Einträge des aktuellen Completers</source>
        <translation>Șterge toate intrările listei curente de completare automată</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Ștergere tot</translation>
    </message>
    <message>
        <source>Setzt alles auf den Auslieferzustand zurück</source>
        <translation>Readuce totul la starea inițială</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Resetare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>CompleterModel</name>
    <message>
        <source>Feld</source>
        <translation>Câmp</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Activ</translation>
    </message>
</context>
<context>
    <name>HNXAudioPlayer</name>
    <message>
        <source>Sprachaufnahme abspielen</source>
        <translation>Redare înregistrare</translation>
    </message>
    <message>
        <source>Lautstärke einstellen</source>
        <translation>Reglare volum</translation>
    </message>
    <message>
        <source>Geben Sie hier den Text ein</source>
        <translation>Introduceți aici textul</translation>
    </message>
    <message>
        <source>Abspielpostion</source>
        <translation>Poziția de redare</translation>
    </message>
    <message>
        <source>Gesamtlänge der Aufnahme</source>
        <translation>Durata totală a înregistrării</translation>
    </message>
    <message>
        <source>Abspielposition einstellen</source>
        <translation>Setare poziție de redare</translation>
    </message>
    <message>
        <source>5 Sekunden zurückspringen
Sie können auch die Tastenkombination Strg + Pfeil links verwenden</source>
        <translation>Salt înapoi 5 secunde
Puteți folosi și combinația de taste Ctrl + săgeată stânga</translation>
    </message>
    <message>
        <source>Play / Pause
Sie können auch die Tastenkombination Strg + Pfeil unten verwenden</source>
        <translation>Redare / Pauză
Puteți folosi și combinația de taste Ctrl + săgeată jos</translation>
    </message>
    <message>
        <source>5 Sekunden vorspringen
Sie können auch die Tastenkombination Strg + Pfeil rechts verwenden</source>
        <translation>Salt înainte 5 secunde
Puteți folosi și combinația de taste Ctrl + săgeată dreapta</translation>
    </message>
    <message>
        <source>Aufnahme löschen</source>
        <translation>Ștergere înregistrare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Beenden und Text übernehmen</source>
        <translation>Terminare și păstrarea textului</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Beenden und Text verwerfen</source>
        <translation>Terminare și renunțare la text</translation>
    </message>
    <message>
        <source>Bitte spielen Sie das Diktat ab und schreiben Sie den Text in das Text-Feld. Folgende Tastenkombinationen stehen zur Verfügung:
  Strg + Pfeil unten	= Diktat anhalten / fortsetzen
  Strg + Pfeil links	= 5 Sekunden zurückspringen
  Strg + Pfeil rechts	= 5 Sekunden vorspringen</source>
        <translation>Redați dictarea și scrieți textul în câmpul de text. Sunt disponibile următoarele combinații de taste:
  Ctrl + săgeată jos	= oprire / continuare dictare
  Ctrl + săgeată stânga	= salt înapoi 5 secunde
  Ctrl + săgeată dreapta	= salt înainte 5 secunde</translation>
    </message>
    <message>
        <source>aufgenommen am %1 um %2 Uhr</source>
        <translation>înregistrat la %1, ora %2</translation>
    </message>
    <message>
        <source>Diktat löschen</source>
        <translation>Ștergere dictare</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Dictare</translation>
    </message>
    <message>
        <source>Soll das %1gelöscht werden?</source>
        <translation>Ștergeți %1?</translation>
    </message>
    <message>
        <source>Der Text wurde geändet.

Änderungen verwerfen?</source>
        <translation>Textul a fost modificat.

Renunțați la modificări?</translation>
    </message>
    <message>
        <source>Soll das %1tatsächlich gelöscht werden?</source>
        <translation>Sigur doriți să ștergeți %1?</translation>
    </message>
    <message>
        <source>Das Diktat kann nicht abgespielt werden.
%1</source>
        <translation>Dictarea nu poate fi redată.
%1</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gelöscht werden.</source>
        <translation>Dictarea nu a putut fi ștearsă.</translation>
    </message>
</context>
<context>
    <name>HNXAudioRecordDialog</name>
    <message>
        <source>Diktat erstellen</source>
        <translation>Creare dictare</translation>
    </message>
    <message>
        <source>Mit der Velquist App können Sie bequem auf der Baustelle Texte diktieren, die später im Büro transkribiert werden können. Zu diesem Feld ist noch kein Audio-Diktat vorhanden.</source>
        <translation>Cu aplicația Velquist puteți dicta comod texte pe șantier, care pot fi transcrise mai târziu la birou. Pentru acest câmp nu există încă o dictare audio.</translation>
    </message>
    <message>
        <source>Bitte benutzen Sie die Velquist App, um Diktate direkt auf der Baustelle zu erstellen.</source>
        <translation>Folosiți aplicația Velquist pentru a crea dictări direct pe șantier.</translation>
    </message>
    <message>
        <source>Alternativ können Sie Diktate im mp3 - Format mit einem anderen Programm erstellen und die mp3 - Datei zum Merkfolio hinzufügen.

Hierzu können Sie Ihr bevorzugtes Aufnahmeprogramm hinterlegen und es künftig direkt aus dem Merkfolio starten:</source>
        <translation>Alternativ, puteți crea dictări în format mp3 cu alt program și puteți adăuga fișierul mp3 în Merkfolio.

În acest scop puteți înregistra programul de înregistrare preferat și îl puteți porni pe viitor direct din Merkfolio:</translation>
    </message>
    <message>
        <source>Programm wählen</source>
        <translation>Selectare program</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen</source>
        <translation>Faceți clic pentru a înregistra programul de înregistrare preferat</translation>
    </message>
    <message>
        <source>Programm starten</source>
        <translation>Pornire program</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu starten</source>
        <translation>Faceți clic pentru a porni programul de înregistrare preferat</translation>
    </message>
    <message>
        <source>Nachdem Sie das Diktat erstellt haben, fügen Sie bitte die mp3-Datei dem Merkfolio hinzu:</source>
        <translation>După ce ați creat dictarea, adăugați fișierul mp3 în Merkfolio:</translation>
    </message>
    <message>
        <source>Velquist App</source>
        <translation>Aplicația Velquist</translation>
    </message>
    <message>
        <source>Anklicken um die Velquist App Seite im Play Store zu öffnen</source>
        <translation>Faceți clic pentru a deschide pagina aplicației Velquist în Play Store</translation>
    </message>
    <message>
        <source>Aufnahme hinzufügen</source>
        <translation>Adăugare înregistrare</translation>
    </message>
    <message>
        <source>Anklicken um dem Merkfolio ein Diktat im mp3-Format hizuzufügen</source>
        <translation>Faceți clic pentru a adăuga în Merkfolio o dictare în format mp3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm auswählen</source>
        <translation>Selectare program de înregistrare</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist kein ausführbares Programm.</source>
        <translation>Fișierul
%1
nu este un program executabil.</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm starten</source>
        <translation>Pornire program de înregistrare</translation>
    </message>
    <message>
        <source>Es ist kein Aufnahmeprogramm hinterlegt.
Um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen, klicken Sie auf &apos;Programm wählen&apos;.</source>
        <translation>Nu este înregistrat niciun program de înregistrare.
Pentru a înregistra programul preferat, faceți clic pe „Selectare program”.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Das Aufnahmeprogramm
%1
konnte nicht gestartet werden.</source>
        <translation>Programul de înregistrare
%1
nu a putut fi pornit.</translation>
    </message>
    <message>
        <source>Diktat auswählen</source>
        <translation>Selectare dictare</translation>
    </message>
    <message>
        <source>Diktate (*.mp3)</source>
        <translation>Dictări (*.mp3)</translation>
    </message>
    <message>
        <source>Diktat hinzufügen</source>
        <translation>Adăugare dictare</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gespeichert werden.
%1</source>
        <translation>Dictarea nu a putut fi salvată.
%1</translation>
    </message>
    <message>
        <source>Das Dikat wurde dem Merkfolio hinzugefügt.</source>
        <translation>Dictarea a fost adăugată în Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gelesen werden.</source>
        <translation>Fișierul
%1
nu poate fi citit.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist leer.</source>
        <translation>Fișierul
%1
este gol.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist zu groß. Ein Diktat darf höchstens %2 MB groß sein.</source>
        <translation>Fișierul
%1
este prea mare. O dictare poate avea cel mult %2 MB.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist keine mp3-Datei.</source>
        <translation>Fișierul
%1
nu este un fișier mp3.</translation>
    </message>
    <message>
        <source>Der Bautagesbericht wurde nicht gefunden.</source>
        <translation>Raportul zilnic nu a fost găsit.</translation>
    </message>
</context>
<context>
    <name>HNXBackupConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Setare implicită</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Copii de siguranță</translation>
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
        <translation>Aici stabiliți numărul maxim de copii de siguranță create.
O nouă copie de siguranță este creată de fiecare dată când
salvați Merkfolio.
Ea servește la restaurarea versiunilor anterioare prin
redenumirea extensiei fișierului.
Cu cât numărul este mai mare, cu atât pot fi restaurate versiuni
mai vechi, dar cu atât este nevoie de mai mult spațiu.
</translation>
    </message>
    <message>
        <source>Anzahl der Sicherungs-Dateien:</source>
        <translation>Numărul de copii de siguranță:</translation>
    </message>
</context>
<context>
    <name>HNXCompanyDialog</name>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Creare specialitate / firmă de construcții</translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation>Specialitate:</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person anlegen</source>
        <translation>Creare participant la construcție</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person / Baufirma anlegen</source>
        <translation>Creare participant / firmă de construcții</translation>
    </message>
    <message>
        <source>Bitte auswählen</source>
        <translation>Selectați</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma anlegen</source>
        <translation>Creare specialitate/firmă de construcții</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Firmă:</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImport</name>
    <message>
        <source>Import von Adressen</source>
        <translation>Import de adrese</translation>
    </message>
    <message>
        <source>Die Adressen konnten nicht gespeichert werden. Es wurde keine Adresse importiert.</source>
        <translation>Adresele nu au putut fi salvate. Nu a fost importată nicio adresă.</translation>
    </message>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>Au fost adăugate %1 adrese în lista de firme.</translation>
    </message>
    <message>
        <source>Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.</source>
        <translation>Pentru %1 câmpuri de adresă textele au fost scurtate, deoarece erau prea lungi pentru lista de firme.</translation>
    </message>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Atribuire la lista de firme</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Importare</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Pornirea importului</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Anulare</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Anularea importului</translation>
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
        <translation>Eroare de fișier</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden.</source>
        <translation>Fișierul nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>Adressdatei zur Firmenliste hinzufügen</source>
        <translation>Adăugare fișier de adrese la lista de firme</translation>
    </message>
    <message>
        <source>Bitte stellen Sie das Trennzeichen und den Ursprung der importierten Datei ein.
Wenn die erste Zeile Spaltennamen enthält, können Sie den Import bei zweiten Zeile beginnen. </source>
        <translation>Setați separatorul și originea fișierului importat.
Dacă primul rând conține nume de coloane, puteți începe importul de la al doilea rând. </translation>
    </message>
    <message>
        <source>Import beginnen in Zeile</source>
        <translation>Începere import de la rândul</translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Wählen Sie hier das Trennzeichen, das in der Adressdatei zum Trennen der Felder verwendet wird</source>
        <translation>Selectați aici separatorul care desparte câmpurile în fișierul de adrese</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Virgulă</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Kommas getrennt sind</source>
        <translation>Faceți clic aici dacă câmpurile adreselor sunt separate prin virgule</translation>
    </message>
    <message>
        <source>Tabstopp</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Tabstopps getrennt sind</source>
        <translation>Faceți clic aici dacă câmpurile adreselor sunt separate prin tabulatoare</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Punct și virgulă</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Semikolons getrennt sind</source>
        <translation>Faceți clic aici dacă câmpurile adreselor sunt separate prin punct și virgulă</translation>
    </message>
    <message>
        <source>Andere:</source>
        <translation>Altul:</translation>
    </message>
    <message>
        <source>Klicken Sie hier, um ein anderes Trennzeichen auszuwählen</source>
        <translation>Faceți clic aici pentru a selecta alt separator</translation>
    </message>
    <message>
        <source>Geben Sie hier das Trennzeichen ein</source>
        <translation>Introduceți aici separatorul</translation>
    </message>
    <message>
        <source>Dateiursprung</source>
        <translation>Originea fișierului</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Kodierung der Adressdatei</source>
        <translation>Selectați aici codificarea fișierului de adrese</translation>
    </message>
    <message>
        <source>Datenvorschau</source>
        <translation>Previzualizare date</translation>
    </message>
    <message>
        <source>Vorschau der Adressdaten bei gewähltem Trennzeichen</source>
        <translation>Previzualizarea adreselor cu separatorul selectat</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Înainte</translation>
    </message>
    <message>
        <source>Felder der Adressdatei der Firmenliste zuordnen</source>
        <translation>Atribuirea câmpurilor fișierului de adrese la lista de firme</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Anulare</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Anularea importului</translation>
    </message>
    <message>
        <source>Ein Anführungszeichen der Datei wird nicht geschlossen; der Rest der Datei ab dort wurde nicht gelesen.
Gelesene Datensätze: %1</source>
        <translation>Ghilimelele din fișier nu sunt închise; restul fișierului de acolo încolo nu a fost citit.
Înregistrări citite: %1</translation>
    </message>
    <message>
        <source>Datenvorschau: die Datei enthält keinen Datensatz, der importiert werden kann.</source>
        <translation>Previzualizare date: fișierul nu conține nicio înregistrare care poate fi importată.</translation>
    </message>
    <message>
        <source>Der Datensatz %1 der Datei hat %2 Felder. Die Zuordnung zur Firmenliste kann höchstens %3 Felder eines Datensatzes verwenden; die Felder dahinter werden nicht angezeigt und nicht importiert.
Bitte prüfen Sie das Trennzeichen.</source>
        <translation>Înregistrarea %1 a fișierului are %2 câmpuri. Asocierea cu lista de firme poate folosi cel mult %3 câmpuri ale unei înregistrări; câmpurile următoare nu sunt afișate și nu sunt importate.
Verificați separatorul.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und kann nicht als Adressdatei gelesen werden.</source>
        <translation>%1 nu este un fișier obișnuit și nu poate fi citit ca fișier de adrese.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist %2 MB groß. Adressdateien können bis zu %3 MB groß sein.</source>
        <translation>Fișierul %1 are %2 MB. Fișierele de adrese pot avea cel mult %3 MB.</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportMfoDialog</name>
    <message>
        <source>Alle auswählen</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Anulează selecția</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Participanți la construcție</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Specialități/firme de construcții</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Eroare de bază de date</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Import-Datenbank:
%1</source>
        <translation>Eroare la deschiderea bazei de date de import:
%1</translation>
    </message>
    <message>
        <source>Firmen-Import</source>
        <translation>Import de firme</translation>
    </message>
    <message>
        <source>Die Firmenliste der Import-Datenbank ist leer.</source>
        <translation>Lista de firme a bazei de date de import este goală.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Specialitate</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Prenume</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Firmă</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Stradă</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Cod poștal</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Oraș</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Tabelle company fehlt</source>
        <translation>Lipsește tabelul company</translation>
    </message>
    <message>
        <source>Tabelle company ungültig</source>
        <translation>Tabelul company nu este valid</translation>
    </message>
    <message>
        <source>SQL Error</source>
        <translation>Eroare SQL</translation>
    </message>
    <message>
        <source>Sie haben keine Datensätze zum Import ausgewählt</source>
        <translation>Nu ați selectat nicio înregistrare pentru import</translation>
    </message>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>Au fost adăugate %1 adrese în lista de firme.</translation>
    </message>
    <message>
        <source>Neben der Import-Datenbank liegt %1. Öffnen Sie sie zuerst im Merkfolio; danach kann importiert werden.</source>
        <translation>Lângă baza de date de import se află %1. Deschideți-o mai întâi în Merkfolio; apoi poate fi importată.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt %2, keine gewöhnliche Datei. Merkfolio hat daraus nichts gelesen.</source>
        <translation>Sub numele
%1
se află %2, nu un fișier obișnuit. Merkfolio nu a citit nimic de acolo.</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportSelectDialog</name>
    <message>
        <source>Vorname</source>
        <translation>Prenume</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Firmă</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Stradă</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Cod poștal</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Oraș</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Import-Datei</source>
        <translation>Fișier de import</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Listă de firme</translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: %1</source>
        <translation>Înregistrarea afișată a fișierului de import: %1</translation>
    </message>
    <message>
        <source>Ziel des Imports</source>
        <translation>Destinația importului</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Participanți la construcție</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der am Bau beteiligten Personen hinzufügen</source>
        <translation>Adăugarea adreselor importate la lista participanților la construcție</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Specialități / firme de construcții</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der Gewerke / Baufirmen hinzufügen</source>
        <translation>Adăugarea adreselor importate la lista de specialități / firme de construcții</translation>
    </message>
    <message>
        <source>Beide Listen (manuell zuordnen)</source>
        <translation>Ambele liste (atribuire manuală)</translation>
    </message>
    <message>
        <source>Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu.</source>
        <translation>Atribuiți în tabel câmpurile fișierului de import câmpurilor listei de firme.</translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>Prima înregistrare</translation>
    </message>
    <message>
        <source>Vorheriger Datensatz</source>
        <translation>Înregistrarea anterioară</translation>
    </message>
    <message>
        <source>Nächster Datensatz</source>
        <translation>Înregistrarea următoare</translation>
    </message>
    <message>
        <source>nicht zuordnen</source>
        <translation>nu se atribuie</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importare</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>fehlerhafte Zuordnung der Felder</source>
        <translation>atribuire greșită a câmpurilor</translation>
    </message>
    <message>
        <source>Sie haben keine Felder der Firmenliste ausgewählt!</source>
        <translation>Nu ați selectat niciun câmp al listei de firme!</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Specialitate</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Tip/specialitate</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportSelectRecordsDialog</name>
    <message>
        <source>Import-Ziel</source>
        <translation>Destinația importului</translation>
    </message>
    <message>
        <source>Das Merkfolio verwaltet die Adressen in zwei getrennten Listen, einer Gewerkeliste für ausführende Baufirmen und einer Beteiligtenliste für die übrigen Teilnehmer. Beim Import müssen Sie entscheiden, in welche Liste die neuen Einträge importiert werden.</source>
        <translation>Merkfolio gestionează adresele în două liste separate: o listă de specialități pentru firmele de construcții executante și o listă a celorlalți participanți. La import trebuie să decideți în ce listă vor fi importate noile intrări.</translation>
    </message>
    <message>
        <source>Alle Adressen auswählen: </source>
        <translation>Selectarea tuturor adreselor: </translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Participanți la construcție</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Specialități / firme de construcții</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Anulează selecția</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>nicht importieren</source>
        <translation>nu se importă</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person</source>
        <translation>Participant la construcție</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma</source>
        <translation>Specialitate/firmă de construcții</translation>
    </message>
</context>
<context>
    <name>HNXDateEdit</name>
    <message>
        <source>Datum auswählen</source>
        <translation>Selectare dată</translation>
    </message>
    <message>
        <source>d.M.yy</source>
        <comment>Kurz-Format zum Parsen eines Datum-Strings</comment>
        <translation>d.M.yy</translation>
    </message>
    <message>
        <source>d.M.yyyy</source>
        <comment>Lang-Format zum Parsen eines Datum-Strings</comment>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <comment>Lang-Format zum Generieren eines Datum-Strings</comment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Format-Fehler</source>
        <translation>Eroare de format</translation>
    </message>
    <message>
        <source>Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!</source>
        <translation>Data introdusă nu este corectă. Folosiți formatul ZZ.LL.AAAA!</translation>
    </message>
</context>
<context>
    <name>HNXDiaryFolder</name>
    <message>
        <source>nichts</source>
        <translation>nimic</translation>
    </message>
    <message>
        <source>eine Verknüpfung</source>
        <translation>o legătură</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>un dosar</translation>
    </message>
    <message>
        <source>eine Pipe</source>
        <translation>un pipe</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>ein Gerät</source>
        <translation>un dispozitiv</translation>
    </message>
    <message>
        <source>eine Datei mit weiteren Namen</source>
        <translation>un fișier cu alte nume</translation>
    </message>
    <message>
        <source>eine Datei</source>
        <translation>un fișier</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>nu un fișier obișnuit</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
lag %2, keine gewöhnliche Datei mit nur einem Namen. Merkfolio hat sie weder geöffnet noch beschrieben.</source>
        <translation>Sub numele
%1
se afla %2, nu un fișier obișnuit cu un singur nume. Merkfolio nu l-a deschis și nu a scris în el.</translation>
    </message>
    <message>
        <source>Der Vorgang wurde deshalb nicht ausgeführt.</source>
        <translation>De aceea operația nu a fost efectuată.</translation>
    </message>
    <message>
        <source>Sie wurde beiseitegelegt als
%1</source>
        <translation>A fost pus deoparte ca
%1</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört dem Benutzer %2. Merkfolio hat sie weder geöffnet noch ersetzt.</source>
        <translation>Fișierul
%1
aparține utilizatorului %2. Merkfolio nu l-a deschis și nici nu l-a înlocuit.</translation>
    </message>
    <message>
        <source>Einer Verknüpfung folgt Merkfolio nur, wenn sie Ihnen gehört und in einem Ordner liegt, in den niemand sonst schreiben darf.</source>
        <translation>Merkfolio urmează o legătură numai dacă vă aparține și se află într-un dosar în care nimeni altcineva nu poate scrie.</translation>
    </message>
    <message>
        <source>Sie zeigt auf
%1
und das ist keine Merkfolio-Datei, die Ihnen gehört.</source>
        <translation>Ea indică spre
%1
iar acesta nu este un fișier Merkfolio care vă aparține.</translation>
    </message>
    <message>
        <source>Die Liste von Datei → Öffnen zeigt nur Dateien, deren Name auf .mf2 endet: Um die aufbewahrte Datei zu öffnen, geben Sie dort ihren vollständigen Namen ein, oder benennen Sie sie zuerst so um, dass ihr Name auf .mf2 endet.</source>
        <translation>Lista din Fișier → Deschidere arată doar fișierele al căror nume se termină cu .mf2: pentru a deschide fișierul păstrat, introduceți acolo numele lui complet sau redenumiți-l mai întâi astfel încât numele să se termine cu .mf2.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner, in den auch andere Benutzer schreiben dürfen, und jeder von ihnen kann sie durch eine eigene ersetzen.</source>
        <translation>Se află într-un dosar în care pot scrie și alți utilizatori, iar oricare dintre ei o poate înlocui cu una proprie.</translation>
    </message>
    <message>
        <source>Der Ordner
%1
ist eine Verknüpfung. Sie gehört dem Benutzer %2 und zeigt auf %3.</source>
        <translation>Dosarul
%1
este o legătură. Aceasta aparține utilizatorului %2 și indică spre %3.</translation>
    </message>
    <message>
        <source>Der Weg zu
%1
führt über die Verknüpfung
%2
Sie gehört dem Benutzer %3 und zeigt auf %4.</source>
        <translation>Calea către
%1
trece prin legătura
%2
Aceasta aparține utilizatorului %3 și indică spre %4.</translation>
    </message>
    <message>
        <source>Merkfolio folgt ihr nicht; der Vorgang wurde nicht ausgeführt.</source>
        <translation>Merkfolio nu o urmează; operația nu a fost efectuată.</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört Ihnen, aber Ihre Zugriffsrechte auf sie erlauben Ihnen nicht, sie zu öffnen. Ob ein anderes Programm sie gerade benutzt, lässt sich so nicht prüfen; Merkfolio ersetzt sie deshalb nicht. Geben Sie sich die Rechte an der Datei zurück, oder wählen Sie einen anderen Namen.</source>
        <translation>Fișierul
%1
vă aparține, dar drepturile dumneavoastră de acces nu vă permit să îl deschideți. Astfel nu se poate verifica dacă un alt program îl folosește chiar acum; de aceea Merkfolio nu îl înlocuiește. Redați-vă drepturile asupra fișierului sau alegeți alt nume.</translation>
    </message>
    <message>
        <source>%1 des Benutzers %2</source>
        <translation>%1 care aparține utilizatorului %2</translation>
    </message>
    <message>
        <source>Ein anderer Benutzer hat sie angelegt, und sie zeigt, wohin er bestimmt hat: Merkfolio folgt nur Verknüpfungen, die Ihnen oder dem System gehören.</source>
        <translation>A creat-o alt utilizator și indică acolo unde a hotărât el: Merkfolio urmează numai legăturile care vă aparțin dumneavoastră sau sistemului.</translation>
    </message>
    <message>
        <source>Wem der Ordner gehört, in dem sie liegt, lässt sich nicht feststellen.</source>
        <translation>Nu se poate stabili cui aparține dosarul în care se află.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner des Benutzers %1, und er kann sie jederzeit durch eine andere ersetzen.</source>
        <translation>Se află într-un dosar al utilizatorului %1, iar acesta o poate înlocui oricând cu alta.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner, in dem auch andere Benutzer Dateien anlegen dürfen. Ersetzen können sie diese Verknüpfung dort nicht, aber Merkfolio folgt Verknüpfungen nur in Ordnern, in die niemand sonst schreiben darf.</source>
        <translation>Se află într-un dosar în care și alți utilizatori pot crea fișiere. Acolo nu pot înlocui această legătură, dar Merkfolio urmează legăturile numai în dosare în care nimeni altcineva nu poate scrie.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt eine Verknüpfung. Sie gehört dem Benutzer %2 und zeigt auf %3.</source>
        <translation>Sub numele
%1
se află o legătură. Aceasta aparține utilizatorului %2 și indică spre %3.</translation>
    </message>
</context>
<context>
    <name>HNXDiaryGate</name>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>%1 nu este un fișier obișnuit</translation>
    </message>
    <message>
        <source>%1 ist zu groß für ein Journal dieser Datei</source>
        <translation>%1 este prea mare pentru un jurnal al acestui fișier</translation>
    </message>
    <message>
        <source>Tabelle hnx fehlt</source>
        <translation>Lipsește tabelul hnx</translation>
    </message>
    <message>
        <source>Tabelle entry_photo fehlt</source>
        <translation>Lipsește tabelul entry_photo</translation>
    </message>
    <message>
        <source>Tabelle entry_scheduleddelivery fehlt</source>
        <translation>Lipsește tabelul entry_scheduleddelivery</translation>
    </message>
    <message>
        <source>Tabelle %1 fehlt</source>
        <translation>Lipsește tabelul %1</translation>
    </message>
    <message>
        <source>Die Datei ist keine vollständige SQLite-Datenbank.</source>
        <translation>Fișierul nu este o bază de date SQLite completă.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht als Datenbank lesen.</source>
        <translation>Fișierul nu poate fi citit ca bază de date.</translation>
    </message>
    <message>
        <source>Die Datenbank ist beschädigt.</source>
        <translation>Baza de date este deteriorată.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Merkfolio: %1.</source>
        <translation>Fișierul nu este un Merkfolio: %1.</translation>
    </message>
    <message>
        <source>Die Datei hat keine Dateiversion eines Merkfolios.</source>
        <translation>Fișierul nu are versiunea de fișier a unui Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei wurde mit einer neueren Version der Merkfolio Software erstellt.</source>
        <translation>Fișierul a fost creat cu o versiune mai nouă a programului Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei enthält Trigger oder Sichten, die kein Merkfolio enthält.</source>
        <translation>Fișierul conține declanșatoare sau vederi, pe care niciun Merkfolio nu le conține.</translation>
    </message>
    <message>
        <source>Die Dateien ließen sich nicht in einen eigenen Ordner kopieren.</source>
        <translation>Fișierele nu au putut fi copiate într-un dosar propriu.</translation>
    </message>
    <message>
        <source>%1 ist kein Journal von SQLite.</source>
        <translation>%1 nu este un jurnal SQLite.</translation>
    </message>
    <message>
        <source>SQLite konnte die Datei daneben nicht anwenden.</source>
        <translation>SQLite nu a putut aplica fișierul de lângă el.</translation>
    </message>
    <message>
        <source>Was SQLite aus beiden zusammen wiederhergestellt hätte, ist kein vollständiges Merkfolio: %1 Geöffnet wurde deshalb die Datei allein, wie sie zuletzt gespeichert wurde. Sie ändert sich erst, wenn Sie speichern.</source>
        <translation>Ceea ce SQLite ar fi restaurat din ambele împreună nu este un Merkfolio complet: %1 De aceea s-a deschis doar fișierul, așa cum a fost salvat ultima dată. Se modifică doar când salvați.</translation>
    </message>
    <message>
        <source>Geöffnet wurde die Arbeitskopie mit den ungespeicherten Änderungen der früheren Sitzung. Die Datei selbst ändert sich erst, wenn Sie speichern.</source>
        <translation>S-a deschis copia de lucru cu modificările nesalvate din sesiunea anterioară. Fișierul însuși se modifică doar când salvați.</translation>
    </message>
    <message>
        <source>Sie wird nicht angewendet: Die Datei wird durch den neuen Stand ersetzt.</source>
        <translation>Nu se aplică: fișierul este înlocuit cu noua stare.</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag %2: Reste eines Schreibvorgangs, der nicht abgeschlossen wurde, oder einer anderen Datei. Merkfolio selbst schreibt nie über ein solches Journal.

%3

Die Datei, wie sie war, und %2 wurden unverändert aufbewahrt als
%4</source>
        <translation>Lângă fișierul
%1
se afla %2: resturile unei scrieri neterminate sau ale altui fișier. Merkfolio nu scrie niciodată printr-un asemenea jurnal.

%3

Fișierul așa cum era și %2 au fost păstrate neschimbate ca
%4</translation>
    </message>
    <message>
        <source>Neben der Datei liegt %1, die nicht von diesem Programm stammt. Öffnen Sie die Datei im Merkfolio; danach kann sie synchronisiert werden.</source>
        <translation>Lângă fișier se află %1, care nu provine de la acest program. Deschideți fișierul în Merkfolio; apoi poate fi sincronizat.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt oder keine vollständige Merkfolio-Datei und wurde nicht kopiert.</source>
        <translation>Fișierul este deteriorat sau nu este un fișier Merkfolio complet și nu a fost copiat.</translation>
    </message>
    <message>
        <source>%1 nennt eine weitere Datei, die SQLite beim Anwenden löschen würde; Merkfolio schreibt nie ein solches Journal und wendet es nicht an</source>
        <translation>%1 numește un alt fișier, pe care SQLite l-ar șterge la aplicare; Merkfolio nu scrie niciodată un astfel de jurnal și nu îl aplică</translation>
    </message>
    <message>
        <source>Die Datei ist momentan zur Bearbeitung geöffnet.</source>
        <translation>Fișierul este deschis în acest moment pentru editare.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie
%1
lässt sich nicht beiseitelegen.</source>
        <translation>Copia de lucru
%1
nu poate fi pusă deoparte.</translation>
    </message>
    <message>
        <source>Neben der Datei liegt %1, und beide lassen sich nicht unverändert beiseitelegen.</source>
        <translation>Lângă fișier se află %1, iar cele două nu pot fi puse deoparte nemodificate.</translation>
    </message>
    <message>
        <source>Geöffnet wurde der Stand, den SQLite aus beiden zusammen wiederhergestellt hat; er ist jetzt die Datei. Prüfen Sie, ob es Ihre Daten sind.</source>
        <translation>S-a deschis starea pe care SQLite a recuperat-o din ambele; acum ea este fișierul. Verificați dacă sunt datele dumneavoastră.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht ersetzt werden: %2</source>
        <translation>Fișierul
%1
nu poate fi înlocuit: %2</translation>
    </message>
    <message>
        <source>Original-vor-Wiederherstellung</source>
        <translation>Original-înainte-de-recuperare</translation>
    </message>
    <message>
        <source>Arbeitskopie-mit-ungespeicherten-Aenderungen</source>
        <translation>Copie-de-lucru-cu-modificări-nesalvate</translation>
    </message>
    <message>
        <source>unlesbare-Arbeitskopie</source>
        <translation>copie-de-lucru-ilizibilă</translation>
    </message>
    <message>
        <source>Arbeitskopie-mit-Journal</source>
        <translation>Copie-de-lucru-cu-jurnal-de-tranzacții</translation>
    </message>
    <message>
        <source>Arbeitskopie-einer-frueheren-Sitzung</source>
        <translation>Copie-de-lucru-dintr-o-sesiune-anterioară</translation>
    </message>
    <message>
        <source>Arbeitskopie-anderer-Benutzer-oder-Computer</source>
        <translation>Copie-de-lucru-a-altui-utilizator-sau-calculator</translation>
    </message>
    <message>
        <source>unerwartete-Datei</source>
        <translation>fișier-neașteptat</translation>
    </message>
    <message>
        <source>vorheriger-Stand</source>
        <translation>starea-anterioară</translation>
    </message>
</context>
<context>
    <name>HNXDiaryReplace</name>
    <message>
        <source>Neben der Datei
%1
lagen Reste eines Schreibvorgangs, die zu keiner vorhandenen Datei gehören. Sie wurden nicht angewendet, sondern aufbewahrt als
%2</source>
        <translation>Lângă fișierul
%1
se aflau resturi ale unei scrieri care nu aparțin niciunui fișier existent. Nu au fost aplicate, ci păstrate ca
%2</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt eine Verknüpfung auf eine Datei, die es nicht gibt. Sie wurde nicht verändert, und nichts wurde dort angelegt, wohin sie zeigt.</source>
        <translation>Sub acest nume se află o legătură către un fișier care nu există. Nu a fost modificată și nu s-a creat nimic acolo unde indică.</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag eine Arbeitskopie aus einer früheren Sitzung, die ungespeicherte Änderungen enthalten kann. Weil die Datei jetzt ersetzt wird, wurde die Arbeitskopie nicht gelöscht, sondern aufbewahrt als
%2

%3</source>
        <translation>Lângă fișierul
%1
se afla o copie de lucru dintr-o sesiune anterioară, care poate conține modificări nesalvate. Deoarece fișierul este înlocuit acum, copia de lucru nu a fost ștearsă, ci păstrată ca
%2

%3</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt der Rest eines Schreibvorgangs ohne die Datei, zu der er gehört, und er lässt sich nicht beiseitelegen. Merkfolio hat ihn nicht verändert.</source>
        <translation>Sub numele
%1
se află restul unei operații de scriere, fără fișierul căruia îi aparține, și nu poate fi pus deoparte. Merkfolio nu l-a modificat.</translation>
    </message>
    <message>
        <source>Unter dem Namen der neuen Datei
%1
lag, während Merkfolio sie schrieb, %2 statt der Datei, die Merkfolio dort angelegt hatte. Merkfolio hat nichts davon geöffnet oder beschrieben und nichts an die Stelle von
%3
gesetzt; die Datei blieb, wie sie war.</source>
        <translation>Sub numele noului fișier
%1
s-a găsit, în timp ce Merkfolio îl scria, în locul fișierului pe care Merkfolio îl crease acolo: %2. Merkfolio nu a deschis și nu a scris nimic din acestea; fișierul
%3
a rămas așa cum era și nimic nu a fost pus în locul lui.</translation>
    </message>
    <message>
        <source>nichts mehr</source>
        <translation>nimic (fișierul nu mai era acolo)</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht angelegt werden: %2</source>
        <translation>Fișierul
%1
nu poate fi creat: %2</translation>
    </message>
    <message>
        <source>Die Datei ist momentan zur Bearbeitung geöffnet: Ihre Arbeitskopie
%1
(%2) hält ein laufendes Merkfolio gesperrt.</source>
        <translation>Fișierul este deschis în acest moment pentru editare: copia sa de lucru
%1
(%2) este ținută blocată de un Merkfolio care rulează.</translation>
    </message>
    <message>
        <source>Die Datei
%1
hält Merkfolio selbst geöffnet: Sie ist ein geöffnetes Merkfolio, seine Sperrdatei oder seine Arbeitskopie. Merkfolio ersetzt sie nicht; wählen Sie einen anderen Namen.</source>
        <translation>Fișierul
%1
este ținut deschis chiar de Merkfolio: este un jurnal deschis, fișierul său de blocare sau copia sa de lucru. Merkfolio nu îl înlocuiește; alegeți alt nume.</translation>
    </message>
</context>
<context>
    <name>HNXDocument</name>
    <message>
        <source>Die Datei
%1
kann unter diesem Namen nicht gespeichert werden: Dateien mit der Endung &quot;.udf&quot; sind die Sperrdateien, mit denen Merkfolio ein geöffnetes Merkfolio kennzeichnet. Wählen Sie einen anderen Namen.</source>
        <translation>Fișierul
%1
nu poate fi salvat sub acest nume: fișierele cu extensia &quot;.udf&quot; sunt fișierele de blocare prin care Merkfolio marchează un jurnal deschis. Alegeți alt nume.</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiale de construcție</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defecte</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Denumirea încăperii</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Nr. din borderoul încăperilor</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Eroare de bază de date</translation>
    </message>
    <message>
        <source>Die Datenbank des neuen Dokuments ist beschädigt: Ein Teil ihrer Daten kann nicht mehr gelesen werden.

Änderungen können Sie mit &apos;Speichern unter&apos; in einer neuen Datei sichern.</source>
        <translation>Baza de date a documentului nou este deteriorată: o parte din datele ei nu mai poate fi citită.

Puteți salva modificările într-un fișier nou cu „Salvare ca”.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist beschädigt: Ein Teil ihrer Daten kann nicht mehr gelesen werden.

</source>
        <translation>Fișierul
%1
este deteriorat: o parte din datele lui nu mai poate fi citită.

</translation>
    </message>
    <message>
        <source>

Die beschädigte Datei und ihre Sicherungskopien werden nicht überschrieben. Änderungen können Sie mit &apos;Speichern unter&apos; in einer neuen Datei sichern.</source>
        <translation>

Fișierul deteriorat și copiile lui de siguranță nu sunt suprascrise. Puteți salva modificările într-un fișier nou cu „Salvare ca”.</translation>
    </message>
    <message>
        <source>Neben der Datei liegen keine Sicherungskopien.</source>
        <translation>Lângă fișier nu există copii de siguranță.</translation>
    </message>
    <message>
        <source>Neben der Datei liegen diese Sicherungskopien (die erste ist die jüngste):
%1</source>
        <translation>Lângă fișier se află următoarele copii de siguranță (prima este cea mai nouă):
%1</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Eroare de fișier</translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Ștergerea copiei de siguranță
%1
 a eșuat.</translation>
    </message>
    <message>
        <source>Umbenennen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Redenumirea copiei de siguranță
%1
 a eșuat.</translation>
    </message>
    <message>
        <source>Kopieren der Datei
%1
 fehlgeschlagen.</source>
        <translation>Copierea fișierului
%1
 a eșuat.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Working Copy Datei.</source>
        <translation>Eroare la copierea fișierului copiei de lucru.</translation>
    </message>
    <message>
        <source>Datei beschädigt</source>
        <translation>Fișier deteriorat</translation>
    </message>
    <message>
        <source>interner Fehler</source>
        <translation>eroare internă</translation>
    </message>
    <message>
        <source>Datenbank-Initialisierung fehlgeschlagen.</source>
        <translation>Inițializarea bazei de date a eșuat.</translation>
    </message>
    <message>
        <source>Neues Merkfolio</source>
        <translation>Merkfolio nou</translation>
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
        <translation>Ștergerea fișierului
%1
 a eșuat.</translation>
    </message>
    <message>
        <source>Neue Adressliste</source>
        <translation>Listă de adrese nouă</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Prenume</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Firmă</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Stradă</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Cod poștal</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Oraș</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imagini</translation>
    </message>
    <message>
        <source>Aufarbeitung</source>
        <translation>Remediere</translation>
    </message>
    <message>
        <source>Beseitigung</source>
        <translation>Înlăturare</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poziție</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comentariu</translation>
    </message>
    <message>
        <source>Mängelbeschreibung</source>
        <translation>Descrierea defectului</translation>
    </message>
    <message>
        <source>Anwesende Person</source>
        <translation>Persoană prezentă</translation>
    </message>
    <message>
        <source>Tagewerk</source>
        <translation>Lucru zilnic</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persoane</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Ore-om</translation>
    </message>
    <message>
        <source>von</source>
        <translation>de la</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>până la</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Von (Uhrzeit)</source>
        <translation>De la (ora)</translation>
    </message>
    <message>
        <source>Bis (Uhrzeit)</source>
        <translation>Până la (ora)</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Loc</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Notă</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material de construcție</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Cantitate</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Operațiune</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Notă</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Punere în operă</translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation>Desfășurarea lucrărilor</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Eingegangen bei</source>
        <translation>Primit de</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Utilaj</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Domeniu de utilizare</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Sosire</translation>
    </message>
    <message>
        <source>Abgang</source>
        <translation>Plecare</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Timp de funcționare</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation>Staționare</translation>
    </message>
    <message>
        <source>Stillstandsgründe</source>
        <translation>Motive de staționare</translation>
    </message>
    <message>
        <source>Adressenliste</source>
        <translation>Listă de adrese</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Specialitate</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>CĂTRE</translation>
    </message>
    <message>
        <source>BCC</source>
        <translation>BCC</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Tip/specialitate</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert nicht.</source>
        <translation>Fișierul
%1
nu există.</translation>
    </message>
    <message>
        <source>Umbenennen der Datei
%1
 fehlgeschlagen.</source>
        <translation>Redenumirea fișierului
%1
 a eșuat.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>Baza de date este în uz</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist beschädigt oder keine Merkfolio-Datei.</source>
        <translation>Fișierul
%1
este deteriorat sau nu este un fișier Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden, da sie mit einer neueren Version der Merkfolio Software erstellt wurde.</source>
        <translation>Fișierul nu poate fi deschis, deoarece a fost creat cu o versiune mai nouă a programului Merkfolio.</translation>
    </message>
    <message>
        <source>Die Working Copy Datei konnte nicht erstellt werden.</source>
        <translation>Fișierul copiei de lucru nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation>Avertisment fișier</translation>
    </message>
    <message>
        <source>Sie haben keine Schreibrechte für die Datei %1.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation>Nu aveți drepturi de scriere pentru fișierul %1.
Dacă doriți să salvați fișierul, puteți face acest lucru doar sub alt nume sau în alt dosar.
În acest scop alegeți în meniul „Fișier” comanda „Salvare ca”.</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Deschideți un document creat cu o versiune anterioară a programului.
Structura documentului este acum extinsă.

Când salvați documentul, acesta este salvat în formatul de fișier actual.
Apoi nu veți mai putea edita documentul cu versiuni anterioare ale programului.

Pentru acest document este activată sincronizarea cu un dispozitiv mobil.
Pentru o sincronizare fără erori trebuie să instalați pe dispozitivul mobil cea mai nouă versiune a aplicației Merkfolio!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Wenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Deschideți un document creat cu o versiune anterioară a programului.
Structura documentului este acum extinsă.

Când salvați documentul, acesta este salvat în formatul de fișier actual.
Apoi nu veți mai putea edita documentul cu versiuni anterioare ale programului.

Dacă doriți să sincronizați documentul cu un dispozitiv mobil, trebuie să instalați pe acesta cea mai nouă versiune a aplicației Merkfolio!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.
</source>
        <translation>Deschideți un document creat cu o versiune anterioară a programului.
Când salvați documentul, acesta este salvat în formatul de fișier actual.
Apoi nu veți mai putea edita documentul cu versiuni anterioare ale programului.
</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Număr de raport nevalid </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>Nu puteți crea un raport cu un număr mai mare de 99999.
Reduceți cel mai mare număr de raport sau creați un fișier nou.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>Numărul %1 este deja folosit în fișierul predecesor %2!
Atribuiți totuși numărul?</translation>
    </message>
    <message>
        <source>Bauherr</source>
        <translation>Beneficiar</translation>
    </message>
    <message>
        <source>Bauleitung</source>
        <translation>Conducerea șantierului</translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation>Arhitect</translation>
    </message>
    <message>
        <source>Es wurden mehrere Bilder gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>Au fost șterse mai multe imagini.

Ștergerea datelor duce la fragmentarea fișierului bazei de date.
Prin curățarea bazei de date, datele tabelelor sunt aranjate continuu, iar structura fișierului bazei de date este reorganizată.
Această operațiune poate reduce considerabil dimensiunea fișierului.
</translation>
    </message>
    <message>
        <source>Es wurden mehrere Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>Au fost șterse mai multe dictări.

Ștergerea datelor duce la fragmentarea fișierului bazei de date.
Prin curățarea bazei de date, datele tabelelor sunt aranjate continuu, iar structura fișierului bazei de date este reorganizată.
Această operațiune poate reduce considerabil dimensiunea fișierului.
</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Curățarea bazei de date</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>Nu mai afișa acest mesaj</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>Proiectul exemplu nu poate fi salvat.</translation>
    </message>
    <message>
        <source>Das Merkfolio kann nicht gespeichert werden, solange eine Änderung noch nicht abgeschlossen ist.</source>
        <translation>Merkfolio nu poate fi salvat cât timp o modificare nu este încă încheiată.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist beschädigt. Sie wird ebenso wenig überschrieben wie ihre Sicherungskopien.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um Ihre Änderungen in einer neuen Datei zu sichern.
</source>
        <translation>Fișierul %1 este deteriorat. Nici el, nici copiile lui de siguranță nu sunt suprascrise.
Alegeți în meniul „Fișier” comanda „Salvare ca”
pentru a salva modificările într-un fișier nou.
</translation>
    </message>
    <message>
        <source>Speicher-Fehler</source>
        <translation>Eroare la salvare</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>Nu puteți salva fișierul %1, deoarece nu aveți drepturi de scriere.
Alegeți în meniul „Fișier” comanda „Salvare ca”
pentru a salva fișierul sub alt nume sau în alt dosar.
</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Wenn Sie das Dokument jetzt speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>Documentul a fost creat cu o versiune anterioară a programului.
Dacă salvați acum documentul, acesta este salvat în formatul de fișier actual.
Apoi nu veți mai putea edita documentul cu versiuni anterioare ale programului.

Continuați?</translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation> (ciornă)</translation>
    </message>
    <message>
        <source>%0 (Entwurf)</source>
        <translation>%0 (ciornă)</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>necunoscut</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2
seit dem %3 %4 Uhr.</source>
        <translation>Fișierul nu a putut fi deschis, deoarece este în uz la
Utilizatorul: %1
Calculatorul: %2
de la %3 %4.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.</source>
        <translation>Fișierul nu a putut fi deschis, deoarece este în uz.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Einstellungen konnte nicht angelegt werden!</source>
        <translation>Dosarul %1 
pentru salvarea setărilor nu a putut fi creat!</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in %1 gesichert werden.</source>
        <translation>Setările nu au putut fi salvate în %1.</translation>
    </message>
    <message>
        <source>Das Feld &quot;%1&quot; der Tabelle &quot;%2&quot; darf nicht leer sein.</source>
        <translation>Câmpul „%1” al tabelului „%2” nu poate fi gol.</translation>
    </message>
    <message>
        <source>Der Wert im Feld &quot;%1&quot; der Tabelle &quot;%2&quot; ist nicht zulässig.</source>
        <translation>Valoarea din câmpul „%1” al tabelului „%2” nu este permisă.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll: Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden.</source>
        <translation>Discul este plin: modificările tabelului „%1” nu au putut fi scrise.</translation>
    </message>
    <message>
        <source>Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden.</source>
        <translation>Modificările tabelului „%1” nu au putut fi scrise.</translation>
    </message>
    <message>
        <source>%1

Die Änderungen sind nicht verloren, aber noch nicht gespeichert. Das Dokument wurde nicht gespeichert.

Meldung der Datenbank: %2</source>
        <translation>%1

Modificările nu sunt pierdute, dar nu sunt încă salvate. Documentul nu a fost salvat.

Mesajul bazei de date: %2</translation>
    </message>
    <message>
        <source>Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden, weil die Datei beschädigt ist.

Die Änderungen sind nicht verloren, aber noch nicht gespeichert.</source>
        <translation>Modificările tabelului „%1” nu au putut fi scrise, deoarece fișierul este deteriorat.

Modificările nu sunt pierdute, dar nu sunt încă salvate.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: %2.

Die Dateien wurden nicht verändert.</source>
        <translation>Fișierul
%1
nu poate fi deschis: %2.

Fișierele nu au fost modificate.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und weder was SQLite aus beiden zusammen wiederherstellt, noch die Datei allein ist ein vollständiges Merkfolio.
%3

Die Dateien wurden nicht verändert.</source>
        <translation>Fișierul
%1
nu poate fi deschis: lângă el se află %2, și nici ceea ce SQLite restaurează din ambele, nici fișierul singur nu este un Merkfolio complet.
%3

Fișierele nu au fost modificate.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und beide lassen sich nicht unverändert beiseitelegen.

Die Dateien wurden nicht verändert. Öffnen Sie die Datei erneut, sobald ihr Ordner beschreibbar ist.</source>
        <translation>Fișierul
%1
nu poate fi deschis: lângă el se află %2, iar cele două nu pot fi puse deoparte neschimbate.

Fișierele nu au fost modificate. Deschideți din nou fișierul de îndată ce dosarul său permite scrierea.</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Salvare ca</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag %2</source>
        <translation>Lângă fișierul
%1
se afla %2</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung, die sich nicht öffnen lässt.</source>
        <translation>o copie de lucru dintr-o sesiune anterioară, care nu poate fi deschisă.</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung und neben dieser %1, das SQLite in sie übernommen hätte. Es wurde nicht angewendet.</source>
        <translation>o copie de lucru dintr-o sesiune anterioară și, lângă ea, %1, pe care SQLite l-ar fi preluat în ea. Nu a fost aplicat.</translation>
    </message>
    <message>
        <source>%1 um %2 Uhr</source>
        <translation>%1 la ora %2</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung, die nicht regulär beendet wurde; welcher Benutzer sie bearbeitet hat, ist nicht bekannt (keine Sperrdatei).</source>
        <translation>o copie de lucru dintr-o sesiune anterioară care nu s-a încheiat normal; nu se știe ce utilizator a editat-o (niciun fișier de blocare).</translation>
    </message>
    <message>
        <source>die Arbeitskopie einer Sitzung von %1 auf dem Computer %2, die nicht regulär beendet wurde.</source>
        <translation>copia de lucru a unei sesiuni a lui %1 pe calculatorul %2, care nu s-a încheiat normal.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und was SQLite aus beiden macht, wird nur an einer Kopie ermittelt. %3

Die Dateien wurden nicht verändert.</source>
        <translation>Fișierul
%1
nu poate fi deschis: lângă el se află %2, iar ce face SQLite din ambele se stabilește doar pe o copie. %3

Fișierele nu au fost modificate.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und der Stand, den SQLite aus beiden wiederhergestellt hat, lässt sich nicht neben sie schreiben (%3).

Die Dateien wurden nicht verändert.</source>
        <translation>Fișierul
%1
nu poate fi deschis: lângă el se află %2, iar starea recuperată de SQLite din ambele nu poate fi scrisă lângă el (%3).

Fișierele nu au fost modificate.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Der Stand, den SQLite aus ihr und %2 wiederhergestellt hat, kann sie nicht ersetzen. Die Datei blieb, wie sie war; sie und %2 wurden unverändert aufbewahrt als
%3</source>
        <translation>Fișierul
%1
nu poate fi deschis: starea recuperată de SQLite din el și din %2 nu îl poate înlocui. Fișierul a rămas cum era; el și %2 au fost păstrate nemodificate ca
%3</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei dieses Benutzers mit nur einem Namen.</source>
        <translation>Nu este un fișier obișnuit al acestui utilizator, cu un singur nume.</translation>
    </message>
    <message>
        <source>Die Datei wurde seither verändert (gespeichert, ersetzt oder von anderswo kopiert).</source>
        <translation>Fișierul a fost modificat între timp (salvat, înlocuit sau copiat din altă parte).</translation>
    </message>
    <message>
        <source>Neben ihr lag ein Journal, aus dem sich kein vollständiger Stand wiederherstellen ließ. %1</source>
        <translation>Lângă ea se afla un jurnal din care nu s-a putut restabili o stare completă. %1</translation>
    </message>
    <message>
        <source>Sie ist unvollständig oder beschädigt.</source>
        <translation>Este incompletă sau deteriorată.</translation>
    </message>
    <message>
        <source>eine Arbeitskopie einer früheren Programmversion, die nicht regulär beendet wurde; übernommen wurde die neuere Arbeitskopie dieses Programms.</source>
        <translation>o copie de lucru a unei versiuni anterioare a programului, care nu s-a încheiat normal; a fost preluată copia de lucru mai nouă a acestui program.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde in einer Sitzung vom %2 nicht geschlossen, bevor das Programm endete. Deren Arbeitskopie wurde übernommen: Sie enthält die Änderungen bis zum letzten Wechsel des Tagesberichts oder Übernehmen der Änderungen. Was damals im gerade geöffneten Bericht noch nicht übernommen war, ist nicht darin.

Prüfen Sie den Stand. Wollen Sie ihn behalten, speichern Sie; wollen Sie ihn nicht, schließen Sie ohne zu speichern: Die Datei selbst bleibt, wie sie zuletzt gespeichert wurde, bis Sie speichern. Beim Schließen werden Sie gefragt.</source>
        <translation>Fișierul
%1
nu a fost închis într-o sesiune din %2 înainte ca programul să se încheie. Copia de lucru a acelei sesiuni a fost preluată: conține modificările până la ultima trecere la alt raport zilnic sau ultima aplicare a modificărilor. Ce nu fusese încă aplicat atunci în raportul deschis nu se află în ea.

Verificați starea. Dacă vreți să o păstrați, salvați; dacă nu, închideți fără să salvați: fișierul însuși rămâne așa cum a fost salvat ultima dată, până când salvați. La închidere veți fi întrebat.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht ansehen (%1).</source>
        <translation>Nu poate fi examinat (%1).</translation>
    </message>
    <message>
        <source>Der Name, unter dem sie geöffnet wurde, führt jetzt zu einer anderen Datei.</source>
        <translation>Numele sub care a fost deschis duce acum la un alt fișier.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: Die Sperrdatei
%2
lässt sich nicht anlegen oder übernehmen, und ohne sie könnte ein anderes Programm die Datei gleichzeitig öffnen.</source>
        <translation>Fișierul
%1
nu poate fi salvat: fișierul de blocare
%2
nu poate fi creat sau preluat, iar fără el un alt program ar putea deschide fișierul în același timp.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei. Die Datei und alle ihre Backup-Dateien blieben, wie sie waren; Ihre Änderungen sind nicht gespeichert.</source>
        <translation>Nu există suficient spațiu liber pe disc. Fișierul și toate fișierele sale de rezervă au rămas așa cum erau; modificările dumneavoastră nu sunt salvate.</translation>
    </message>
    <message>
        <source>Von wem, lässt sich nicht feststellen: Die Sperrdatei
%1
kann nicht gelesen werden (sie gehört einem anderen Benutzer, ist keine gewöhnliche Datei oder enthält keine Angaben dieses Programms). Solange sie dort liegt, wird die Datei weder geöffnet noch ersetzt. Wird die Datei nirgends mehr bearbeitet, kann die Sperrdatei gelöscht werden.</source>
        <translation>Nu se poate stabili de către cine: fișierul de blocare
%1
nu poate fi citit (aparține altui utilizator, nu este un fișier obișnuit sau nu conține date ale acestui program). Cât timp se află acolo, fișierul nu este nici deschis, nici înlocuit. Când nimeni nu mai lucrează cu fișierul, fișierul de blocare poate fi șters.</translation>
    </message>
    <message>
        <source>In die Sperrdatei
%1
lässt sich nicht schreiben, wer die Datei bearbeitet (%2).</source>
        <translation>În fișierul de blocare
%1
nu se poate scrie cine editează fișierul (%2).</translation>
    </message>
    <message>
        <source>Ihre Aufzeichnung, von welchem Stand der Datei sie stammt, fehlt oder ist beschädigt.</source>
        <translation>Înregistrarea ei despre starea fișierului din care provine lipsește sau este deteriorată.</translation>
    </message>
    <message>
        <source>die Arbeitskopie einer früheren Sitzung, die nicht regulär beendet wurde. Ob die Datei seither anderswo gespeichert wurde, lässt sich nicht feststellen; darum wurde sie nicht übernommen.</source>
        <translation>copia de lucru a unei sesiuni anterioare care nu s-a încheiat normal. Nu se poate stabili dacă fișierul a fost salvat între timp în altă parte; de aceea nu a fost preluată.</translation>
    </message>
    <message>
        <source>Sie gehört dem Benutzer %1.</source>
        <translation>Aparține utilizatorului %1.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
lässt sich nicht anlegen, und ohne sie wird nichts von dem angerührt, was eine frühere Sitzung dieser Datei hinterlassen hat, die nicht regulär beendet wurde. Ihre Arbeitskopie, die ungespeicherte Änderungen enthalten kann, liegt unverändert unter
%2

Öffnen Sie die Datei erneut, sobald ihr Ordner beschreibbar ist: Dann wird Ihnen die Arbeitskopie angeboten.</source>
        <translation>Fișierul de blocare
%1
nu poate fi creat, iar fără el nu se atinge nimic din ce a lăsat o sesiune anterioară a acestui fișier care nu s-a încheiat normal. Copia ei de lucru, care poate conține modificări nesalvate, se află neschimbată la
%2

Deschideți din nou fișierul de îndată ce în dosarul său se poate scrie: atunci vi se va oferi copia de lucru.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: Ihr Name endet auf „udf“ wie die Sperrdateien, mit denen das Programm geöffnete Dateien kennzeichnet. Wählen Sie einen anderen Namen.</source>
        <translation>Fișierul
%1
nu poate fi salvat: numele său se termină în „udf”, ca fișierele de blocare prin care programul marchează fișierele deschise. Alegeți alt nume.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt nichts mehr.</source>
        <translation>Sub numele său nu se mai află nimic.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Verknüpfung auf eine Datei, die es nicht gibt:
%1</source>
        <translation>Sub numele său se află acum o legătură către un fișier care nu există:
%1</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Verknüpfung auf
%1</source>
        <translation>Sub numele său se află acum o legătură către
%1</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt %1.</source>
        <translation>Sub numele său se află acum %1.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Datei des Benutzers %1.</source>
        <translation>Sub numele său se află acum un fișier al utilizatorului %1.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine andere Datei (%1).</source>
        <translation>Sub numele său se află acum un alt fișier (%1).</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde nicht gespeichert: Sie wurde ersetzt oder verschoben, seit sie geöffnet wurde. %2

Was jetzt unter ihrem Namen liegt, wird nicht überschrieben. Ihre Änderungen sind nicht verloren: Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;, um sie unter einem anderen Namen zu sichern.</source>
        <translation>Fișierul
%1
nu a fost salvat: a fost înlocuit sau mutat de când a fost deschis. %2

Ceea ce se află acum sub numele său nu este suprascris. Modificările dumneavoastră nu s-au pierdut: alegeți &apos;Salvare ca&apos; din meniul &apos;Fișier&apos; pentru a le salva sub alt nume.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer Sitzung, die nicht regulär beendet wurde, gehört zur Datei
%1
die es dort nicht mehr gibt (umbenannt, verschoben oder ihr Laufwerk ist nicht erreichbar). Sie enthält die nicht gespeicherten Änderungen jener Sitzung und wurde aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort.</source>
        <translation>Copia de lucru a unei sesiuni care nu s-a încheiat normal aparține fișierului
%1
care nu mai există acolo (redenumit, mutat sau unitatea sa nu este accesibilă). Conține modificările nesalvate ale acelei sesiuni și a fost păstrată ca
%2

%3 Preluați de acolo ce aveți nevoie.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer Sitzung, die nicht regulär beendet wurde, trägt den Namen der Datei %1; zu welcher Datei sie gehört, lässt sich nicht feststellen, weil ihre Aufzeichnung fehlt oder beschädigt ist (etwa nach einem Stromausfall). Sie enthält die nicht gespeicherten Änderungen jener Sitzung und wurde aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort.</source>
        <translation>Copia de lucru a unei sesiuni care nu s-a încheiat normal poartă numele fișierului %1; nu se poate stabili cărui fișier îi aparține, deoarece înregistrarea sa lipsește sau este deteriorată (de exemplu după o pană de curent). Conține modificările nesalvate ale acelei sesiuni și a fost păstrată ca
%2

%3 Preluați de acolo ce aveți nevoie.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer früheren Sitzung dieser Datei wurde nicht übernommen: %1

Sie wurde mit den Änderungen jener Sitzung aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort. Die Datei wird in ihrem zuletzt gespeicherten Stand geöffnet.</source>
        <translation>Copia de lucru a unei sesiuni anterioare a acestui fișier nu a fost preluată: %1

A fost păstrată, cu modificările acelei sesiuni, ca
%2

%3 Preluați de acolo ce aveți nevoie. Fișierul se deschide în starea salvată ultima dată.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer früheren Sitzung dieser Datei, die ungespeicherte Änderungen enthalten kann, lässt sich jetzt nicht übernehmen: %1

Sie blieb unverändert unter
%2

Öffnen Sie die Datei erneut, wenn das behoben ist: Dann wird sie Ihnen wieder angeboten.</source>
        <translation>Copia de lucru a unei sesiuni anterioare a acestui fișier, care poate conține modificări nesalvate, nu poate fi preluată acum: %1

A rămas neschimbată la
%2

Deschideți din nou fișierul după ce problema este rezolvată: atunci vă va fi oferită din nou.</translation>
    </message>
    <message>
        <source>Weil die Arbeitskopie ungespeicherte Änderungen enthalten kann, wurde sie nicht gelöscht, sondern mit allem, was neben ihr lag, aufbewahrt als
%1

%2 Die Datei wird in ihrem zuletzt gespeicherten Stand geöffnet.</source>
        <translation>Deoarece copia de lucru poate conține modificări nesalvate, nu a fost ștearsă, ci păstrată, împreună cu tot ce se afla lângă ea, ca
%1

%2 Fișierul se deschide în starea salvată ultima dată.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
lag die Arbeitskopie einer früheren Sitzung, die nicht regulär beendet wurde. Weil sie ungespeicherte Änderungen enthalten kann, wurde sie nicht überschrieben, sondern aufbewahrt als
%2

%3</source>
        <translation>Pentru fișierul
%1
exista copia de lucru a unei sesiuni anterioare care nu s-a încheiat normal. Deoarece poate conține modificări nesalvate, nu a fost suprascrisă, ci păstrată ca
%2

%3</translation>
    </message>
    <message>
        <source>eine Datei des Benutzers %1</source>
        <translation>un fișier al utilizatorului %1</translation>
    </message>
    <message>
        <source>eine Datei, die kein vollständiges Merkfolio ist (%1)</source>
        <translation>un fișier care nu este un jurnal complet (%1)</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
lag %2 und damit kein Merkfolio, das Sie gespeichert haben. Merkfolio hat daran nichts verändert und daraus keine Backup-Datei gemacht.</source>
        <translation>Sub numele
%1
se afla %2 și deci niciun jurnal salvat de dumneavoastră. Merkfolio nu a modificat nimic la acesta și nu a făcut din el o copie de siguranță.</translation>
    </message>
    <message>
        <source>Was dort lag, wurde beiseitegelegt als
%1</source>
        <translation>Ceea ce se afla acolo a fost pus deoparte ca
%1</translation>
    </message>
    <message>
        <source>Was dort liegt, lässt sich nicht verschieben und blieb, wo es ist.</source>
        <translation>Ceea ce se află acolo nu poate fi mutat și a rămas unde este.</translation>
    </message>
    <message>
        <source>Vom vorigen Stand der Datei
%1
wurde keine Backup-Datei angelegt. Die vorhandenen Backup-Dateien blieben, wie sie waren.</source>
        <translation>Din starea anterioară a fișierului
%1
nu a fost creată nicio copie de siguranță. Copiile de siguranță existente au rămas așa cum erau.</translation>
    </message>
    <message>
        <source>Die Backup-Dateien ab dieser Nummer blieben, wie sie waren.</source>
        <translation>Copiile de siguranță începând cu acest număr au rămas așa cum erau.</translation>
    </message>
    <message>
        <source>Die Backup-Dateien blieben, wie sie waren.</source>
        <translation>Copiile de siguranță au rămas așa cum erau.</translation>
    </message>
    <message>
        <source>Der vorige Stand der Datei wurde aufbewahrt als
%1

%2</source>
        <translation>Starea anterioară a fișierului a fost păstrată ca
%1

%2</translation>
    </message>
    <message>
        <source>Solange es dort liegt, wird beim Speichern keine Backup-Datei angelegt.</source>
        <translation>Cât timp se află acolo, la salvare nu se creează nicio copie de siguranță.</translation>
    </message>
    <message>
        <source>Um Platz zu schaffen, wurde die älteste Backup-Datei
%1
gelöscht; das genügte nicht. Die Datei und ihre übrigen Backup-Dateien blieben, wie sie waren; Ihre Änderungen sind nicht gespeichert.</source>
        <translation>Pentru a face loc, a fost ștearsă cea mai veche copie de siguranță
%1
; nu a fost suficient. Fișierul și celelalte copii de siguranță ale sale au rămas așa cum erau; modificările dumneavoastră nu sunt salvate.</translation>
    </message>
    <message>
        <source>Der Stand, den die Backup-Datei
%1
enthielt, wurde gelöscht: Er konnte nicht auf die nächste Nummer aufrücken, weil unter
%2
etwas anderes liegt. Die Backup-Datei enthält jetzt den nächstneueren Stand.</source>
        <translation>Starea pe care o conținea copia de siguranță
%1
a fost ștearsă: nu a putut trece la numărul următor, deoarece sub numele
%2
se află altceva. Copia de siguranță conține acum starea imediat mai nouă.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei. Die Datei
%1
blieb, wie sie war; Ihre Änderungen sind nicht darin gespeichert.</source>
        <translation>Nu există suficient spațiu liber pe disc. Fișierul
%1
a rămas așa cum era; modificările dumneavoastră nu sunt salvate în el.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Sie haben kein Recht, sie zu lesen.</source>
        <translation>Fișierul
%1
nu poate fi deschis: nu aveți dreptul să îl citiți.</translation>
    </message>
    <message>
        <source>Den Namen frei machen kann nur der Benutzer %1 oder ein Administrator.</source>
        <translation>Numai utilizatorul %1 sau un administrator poate elibera numele.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird weder geöffnet noch ersetzt: Unter dem Namen ihrer Sperrdatei
%2
liegt %3 und keine Sperrdatei. Ob jemand die Datei bearbeitet, lässt sich so nicht feststellen; Merkfolio öffnet, ändert und entfernt dort nichts.</source>
        <translation>Fișierul
%1
nu va fi nici deschis, nici înlocuit: sub numele fișierului său de blocare
%2
se află %3, și nu un fișier de blocare. Astfel nu se poate stabili dacă cineva editează fișierul; Merkfolio nu deschide, nu modifică și nu elimină nimic acolo.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird nicht geöffnet: Unter dem Namen ihrer Arbeitskopie
%2
liegt %3. Merkfolio übernimmt nichts davon, und beiseitelegen lässt es sich nicht.</source>
        <translation>Fișierul
%1
nu va fi deschis: sub numele copiei sale de lucru
%2
se află %3. Merkfolio nu preia nimic de acolo și nici nu poate pune deoparte ce se află acolo.</translation>
    </message>
    <message>
        <source>unter dem Namen einer Arbeitskopie %1. Davon wurde nichts geöffnet oder übernommen.</source>
        <translation>sub numele unei copii de lucru, %1. Nimic de acolo nu a fost deschis sau preluat.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: %2</source>
        <translation>Fișierul
%1
nu poate fi salvat: %2</translation>
    </message>
    <message>
        <source>Ein Speichern der Datei
%1
wurde unterbrochen, bevor es die Backup-Dateien an ihren Platz gebracht hatte. Merkfolio hat das nachgeholt: Der Stand vor jenem Speichern ist jetzt die Backup-Datei
%2
und die älteren Backup-Dateien folgen ihr in ihrer Reihenfolge.</source>
        <translation>O salvare a fișierului
%1
a fost întreruptă înainte de a pune copiile de siguranță la locul lor. Merkfolio a recuperat acest pas: starea dinaintea acelei salvări este acum copia de siguranță
%2
iar copiile de siguranță mai vechi o urmează în ordinea lor.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
gehört dem Benutzer %2 und lässt sich von Ihnen weder übernehmen noch entfernen. Solange sie dort liegt, wird die Datei nicht ersetzt und nur zum Lesen geöffnet. Wird die Datei nirgends mehr bearbeitet, kann %2 oder ein Administrator die Sperrdatei löschen.</source>
        <translation>Fișierul de blocare
%1
aparține utilizatorului %2 și nu îl puteți nici prelua, nici elimina. Cât timp se află acolo, fișierul nu este înlocuit și este deschis doar pentru citire. Dacă fișierul nu mai este editat nicăieri, %2 sau un administrator poate șterge fișierul de blocare.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird nicht geöffnet.</source>
        <translation>Fișierul
%1
nu va fi deschis.</translation>
    </message>
    <message>
        <source>Unter dem Namen der Sperrdatei
%1
liegt eine Datei des Benutzers %2. Merkfolio ändert und entfernt sie nicht, und ohne eigene Sperrdatei ist die Datei %3 nur zum Lesen geöffnet.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation>Sub numele fișierului de blocare
%1
se află un fișier al utilizatorului %2. Merkfolio nu îl modifică și nu îl elimină, iar fără un fișier de blocare propriu fișierul %3 este deschis doar pentru citire.
Dacă doriți să salvați fișierul, puteți face acest lucru doar sub alt nume sau în alt dosar.
În acest scop alegeți în meniul „Fișier” comanda „Salvare ca”.</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht unter ihrem Namen speichern: Unter dem Namen ihrer Sperrdatei
%2
liegt eine Datei des Benutzers %3, die Merkfolio weder ändert noch entfernt.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>Nu puteți salva fișierul %1 sub numele său: sub numele fișierului său de blocare
%2
se află un fișier al utilizatorului %3, pe care Merkfolio nu îl modifică și nu îl elimină.
Alegeți în meniul „Fișier” comanda „Salvare ca”
pentru a salva fișierul sub alt nume sau în alt dosar.
</translation>
    </message>
    <message>
        <source>Der Name der Datei
%1
ist zu lang: Merkfolio legt für sie Dateien an, deren Namen länger sind als ihrer, und so lange Namen lässt der Datenträger nicht zu. Der Name eines Merkfolios darf hier höchstens %2 Bytes lang sein (ein Buchstabe wie „ä“ zählt zwei), dieser hat %3. Geben Sie der Datei einen kürzeren Namen.</source>
        <translation>Numele fișierului
%1
este prea lung: Merkfolio creează pentru el fișiere ale căror nume sunt mai lungi decât al său, iar unitatea de stocare nu permite nume atât de lungi. Aici numele unui jurnal poate avea cel mult %2 octeți (o literă precum „ä” contează cât două); acesta are %3. Dați fișierului un nume mai scurt.</translation>
    </message>
    <message>
        <source>Dateien mit der Endung „.udf“ sind die Sperrdateien, mit denen Merkfolio ein geöffnetes Merkfolio kennzeichnet; unter einem solchen Namen schreibt Merkfolio keine andere Datei. Wählen Sie einen anderen Namen.</source>
        <translation>Fișierele cu extensia „.udf” sunt fișierele de blocare prin care Merkfolio marchează un jurnal deschis; sub un astfel de nume Merkfolio nu scrie niciun alt fișier. Alegeți alt nume.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
gehört dem Benutzer %2.</source>
        <translation>Fișierul de blocare
%1
aparține utilizatorului %2.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt %1.</source>
        <translation>Sub acest nume se află %1.</translation>
    </message>
    <message>
        <source>Ihre Änderungen sind nicht gespeichert, sie sind weiterhin im geöffneten Merkfolio: Sie können es unter einem anderen Namen speichern.</source>
        <translation>Modificările dumneavoastră nu au fost salvate; ele se află în continuare în Merkfolio deschis: îl puteți salva sub alt nume.</translation>
    </message>
    <message>
        <source>Die Backup-Datei
%1
liegt jetzt unter
%2
weil ihr Name inzwischen belegt ist.</source>
        <translation>Copia de siguranță
%1
se află acum sub numele
%2
deoarece numele ei a fost ocupat între timp.</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Pontaj</translation>
    </message>
    <message>
        <source>Tagesbericht %1 vom %2: %3 Mannstunden, Zeilen: %4</source>
        <translation>Raportul zilnic %1 din %2: %3 ore-om, rânduri: %4</translation>
    </message>
    <message>
        <source>Beim Öffnen wurden Zeiterfassungen gelöscht, die zu keiner Baustellenbesetzung ihres Tagesberichts gehören:

%1

Die Datei selbst bleibt unverändert, bis Sie speichern.</source>
        <translation>La deschidere au fost șterse înregistrări de pontaj care nu aparțin niciunui personal pe șantier din raportul lor zilnic:

%1

Fișierul însuși rămâne neschimbat până când îl salvați.</translation>
    </message>
</context>
<context>
    <name>HNXDropboxAuthorization</name>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Autorizare Dropbox</translation>
    </message>
    <message>
        <source>Sie müssen die Velquist-Software einmalig für Ihre Dropbox autorisieren.
Ihr Internet-Browser wird nun geöffnet und Sie werden gebeten, die Software zu autorisieren.
Dropbox wird dann einen Unterordner für den Austausch der Velquist-Dateien
mit einem Mobilgerät (Smartphone, Tablet-PC, Notebook) anlegen.

Klicken Sie auf &apos;Autorisierung abgeschlossen&apos;, wenn Sie die Autorisierung abgeschlossen haben.
</source>
        <translation>Trebuie să autorizați o singură dată programul Velquist pentru Dropbox-ul dvs.
Browserul de internet se deschide acum și vi se cere să autorizați programul.
Apoi Dropbox va crea un subdosar pentru schimbul fișierelor Velquist
cu un dispozitiv mobil (smartphone, tabletă, laptop).

Faceți clic pe „Autorizare încheiată” după ce ați încheiat autorizarea.
</translation>
    </message>
    <message>
        <source>Autorisierung abgeschlossen</source>
        <translation>Autorizare încheiată</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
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
        <translation>Atribuire număr</translation>
    </message>
    <message>
        <source>Geben Sie die neue Bauberichtsnummer ein</source>
        <translation>Introduceți noul număr de raport</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Număr:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Index (opțional):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>HNXEntryNumberDialogClass</name>
    <message>
        <source>Nummer vergeben</source>
        <translation>Atribuire număr</translation>
    </message>
    <message>
        <source>Vergeben Sie hier eine neue Bauberichtsnummer, sofern gewünscht.</source>
        <translation>Atribuiți aici un nou număr de raport, dacă doriți.</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Număr:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Index (opțional):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>HNXEntrySelectorWidget4Audio</name>
    <message>
        <source>Diktate verwalten</source>
        <translation>Gestionare dictări</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Diktate exportiert / gelöscht werden sollen.</source>
        <translation>Selectați aici rapoartele ale căror dictări vor fi exportate / șterse.</translation>
    </message>
    <message>
        <source>Aktueller Bautagesbericht</source>
        <translation>Raportul zilnic curent</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Toate rapoartele zilnice</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Anumite rapoarte zilnice (nr. raport):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>De la:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Până la:</translation>
    </message>
    <message>
        <source>nur erledigte Diktate</source>
        <translation>numai dictări rezolvate</translation>
    </message>
    <message>
        <source>Diktate exportieren</source>
        <translation>Exportare dictări</translation>
    </message>
    <message>
        <source>ausgewählte Diktate im mp3-Format exportieren</source>
        <translation>exportarea dictărilor selectate în format mp3</translation>
    </message>
    <message>
        <source>Diktate löschen</source>
        <translation>Ștergere dictări</translation>
    </message>
    <message>
        <source>ausgewählte Diktate löschen</source>
        <translation>ștergerea dictărilor selectate</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>Nu ați selectat niciun raport zilnic!</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Leistungsstand_Diktat</source>
        <translation>Progres_dictare</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Selectare dosar de export</translation>
    </message>
    <message>
        <source>In den Ordner
%1
kann nicht geschrieben werden. Bitte wählen Sie einen anderen Export-Ordner.</source>
        <translation>În dosarul
%1
nu se poate scrie. Selectați alt dosar de export.</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Soll die Datei ersetzt werden?</source>
        <translation>Există deja un fișier
%1
în dosarul de destinație.
Înlocuiți fișierul?</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Eroare la exportul fișierului
%1</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate exportiert.</source>
        <translation>Au fost exportate %1 dictări.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.</source>
        <translation>Au fost șterse %1 dictări.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
Im Zuge der Datenbank-Bereinigung werden Ihre Änderungen gespeichert.
</source>
        <translation>Au fost șterse %1 dictări.

Ștergerea datelor duce la fragmentarea fișierului bazei de date.
Prin curățarea bazei de date, datele tabelelor sunt aranjate continuu, iar structura fișierului bazei de date este reorganizată.
Această operațiune poate reduce considerabil dimensiunea fișierului.
În cursul curățării bazei de date, modificările dvs. sunt salvate.
</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Curățarea bazei de date</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>HNXEntrySelectorWidgetClass</name>
    <message>
        <source>Bautagesberichte auswählen</source>
        <translation>Selectare rapoarte zilnice</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Selectați aici rapoartele zilnice:</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Raportul zilnic curent</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Toate rapoartele zilnice</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>Toate rapoartele zilnice încheiate</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>Toate ciornele</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Anumite rapoarte zilnice (nr. raport):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>De la:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Până la:</translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation>Salvare PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Tipărire</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>HNXEntryWidget</name>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Vreme: nebulozitate</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Vreme: precipitații</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Vreme: vânt</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Progresul lucrărilor</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Încercări</translation>
    </message>
    <message>
        <source>Eingriffe</source>
        <translation>Intervenții</translation>
    </message>
    <message>
        <source>Vorkommnisse</source>
        <translation>Evenimente</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kein Bericht ausgewählt.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Niciun raport selectat.&lt;/b&gt;</translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation> (ciornă)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Proiect: %0, raportul %1 din %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;br&gt;Bericht erstellt von: %3&lt;/b&gt;</source>
        <translation>&lt;b&gt;Proiect: %0, raportul %1 din %2&lt;br&gt;Raport întocmit de: %3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 persoane</translation>
    </message>
    <message>
        <source>Diktat zum Leistungsstand</source>
        <translation>Dictare privind progresul lucrărilor</translation>
    </message>
    <message>
        <source> (Baubericht %1)</source>
        <translation> (raportul %1)</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Imagini defecte</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits vergeben!</source>
        <translation>Numărul %1 este deja folosit!</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>Numărul %1 este deja folosit în fișierul predecesor %2!
Atribuiți totuși numărul?</translation>
    </message>
    <message>
        <source>Bericht löschen</source>
        <translation>Ștergere raport</translation>
    </message>
    <message>
        <source>Sie können einen abgeschlossenen Bericht nicht löschen!</source>
        <translation>Nu puteți șterge un raport încheiat!</translation>
    </message>
    <message>
        <source>Möchten Sie den Bericht wirklich löschen?</source>
        <translation>Sigur doriți să ștergeți raportul?</translation>
    </message>
    <message>
        <source>Beim Löschen des Berichts ist ein Fehler aufgetreten!</source>
        <translation>A apărut o eroare la ștergerea raportului!</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Renunțare la modificări</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>Sigur doriți să renunțați la modificări?</translation>
    </message>
    <message>
        <source>Wenn Sie den Bericht abschließen, können Sie keine Änderungen mehr daran vornehmen.</source>
        <translation>Dacă încheiați raportul, nu mai puteți face modificări în el.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
Raportul conține o dictare nerezolvată. Această dictare este ștearsă la încheierea raportului.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
Raportul conține o dictare rezolvată. Această dictare este ștearsă la încheierea raportului.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
Raportul conține o dictare. Această dictare este ștearsă la încheierea raportului.</translation>
    </message>
    <message>
        <source> Fortsetzen?</source>
        <translation> Continuați?</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Încheiere raport</translation>
    </message>
    <message>
        <source>Beim Abschließen des Berichts ist ein Fehler aufgetreten!</source>
        <translation>A apărut o eroare la încheierea raportului!</translation>
    </message>
    <message>
        <source>Audioplayer</source>
        <translation>Player audio</translation>
    </message>
    <message>
        <source>Das Diktat dieses Bauberichts ist nicht mehr vorhanden.
Sie können ein neues Diktat hinzufügen.</source>
        <translation>Dictarea acestui raport nu mai există.
Puteți adăuga o dictare nouă.</translation>
    </message>
    <message>
        <source>Initialisierung des Audioplayers fehlgeschlagen.</source>
        <translation>Inițializarea playerului audio a eșuat.</translation>
    </message>
</context>
<context>
    <name>HNXEntryWidgetClass</name>
    <message>
        <source>Bautagesbericht</source>
        <translation>Raport zilnic</translation>
    </message>
    <message>
        <source>Änderung speichern</source>
        <translation>Salvare modificare</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Renunțare</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Încheiere raport</translation>
    </message>
    <message>
        <source>Bautenstand</source>
        <translation>Stadiu</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Prezenți</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Perturbări</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Execuție</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Mențiuni</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiale de construcție</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Planuri și documente</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Utilaje</translation>
    </message>
    <message>
        <source>Tagesdaten:</source>
        <translation>Datele zilei:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Datum der Baubegehung</source>
        <translation>Data inspecției pe șantier</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Ora de la</translation>
    </message>
    <message>
        <source>Beginn der Baubegehung</source>
        <translation>Începutul inspecției pe șantier</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>până la</translation>
    </message>
    <message>
        <source>Ende der Baubegehung</source>
        <translation>Sfârșitul inspecției pe șantier</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Vreme:</translation>
    </message>
    <message>
        <source>Bewölkung</source>
        <translation>Nebulozitate</translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation>Temperatură:</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Niederschlag:</source>
        <translation>Precipitații:</translation>
    </message>
    <message>
        <source>Niederschlag</source>
        <translation>Precipitații</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit:</source>
        <translation>Umiditate:</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit</source>
        <translation>Umiditate</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Vânt:</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vânt</translation>
    </message>
    <message>
        <source>Messzeitpunkt:</source>
        <translation>Ora măsurării:</translation>
    </message>
    <message>
        <source>Uhrzeit der Messung</source>
        <translation>Ora măsurării</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Recepții:</translation>
    </message>
    <message>
        <source>Von Abnahme betroffene Firmen</source>
        <translation>Firme vizate de recepție</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Progresul lucrărilor:</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Dictare</translation>
    </message>
    <message>
        <source>Anklicken um ein mit der App für Mobilgeräte aufgenommenes Diktat abzuspielen</source>
        <translation>Faceți clic pentru a reda o dictare înregistrată cu aplicația pentru dispozitive mobile</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotografii</translation>
    </message>
    <message>
        <source>Anklicken um Fotos zu bearbeiten</source>
        <translation>Faceți clic pentru a edita fotografii</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Schiță</translation>
    </message>
    <message>
        <source>Anklicken um eine Skizze zu erstellen</source>
        <translation>Faceți clic pentru a crea o schiță</translation>
    </message>
    <message>
        <source>Leistungsstand hier eingeben</source>
        <translation>Introduceți aici progresul lucrărilor</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Evenimente deosebite:</translation>
    </message>
    <message>
        <source>Sonstige Vorkommnisse hier eingeben</source>
        <translation>Introduceți aici alte evenimente</translation>
    </message>
    <message>
        <source>Anwesende Personen:</source>
        <translation>Persoane prezente:</translation>
    </message>
    <message>
        <source>Anwesende &quot;Am Bau Beteiligte&quot;</source>
        <translation>„Participanți la construcție” prezenți</translation>
    </message>
    <message>
        <source>Baustellenbesetzung:</source>
        <translation>Personal pe șantier:</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten drucken</source>
        <translation>Tipărire pontaje personal pe șantier</translation>
    </message>
    <message>
        <source>Am Bau präsente Firmen</source>
        <translation>Firme prezente pe șantier</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defecte:</translation>
    </message>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Tipărire listă de defecte</translation>
    </message>
    <message>
        <source>firmenbezogene Mängel bei der Ausführung</source>
        <translation>Defecte de execuție pe firme</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Întârzieri:</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Tipărire listă de întârzieri</translation>
    </message>
    <message>
        <source>Im Verzug befindliche Firmen</source>
        <translation>Firme în întârziere</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Impedimente:</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Tipărire listă de impedimente</translation>
    </message>
    <message>
        <source>Von Behinderung betroffene Firmen</source>
        <translation>Firme afectate de impedimente</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Lucrări de construcție importante:</translation>
    </message>
    <message>
        <source>Liste der wichtige Baumaßnahmen drucken</source>
        <translation>Tipărire listă de lucrări de construcție importante</translation>
    </message>
    <message>
        <source>Baumaßnahmen eingeben</source>
        <translation>Introduceți lucrările de construcție</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Dispoziții:</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Tipărire listă de dispoziții</translation>
    </message>
    <message>
        <source>Weisung / Unterlassungs-Aufforderung</source>
        <translation>Dispoziție / somație de încetare</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Intervenții la structura de rezistență:</translation>
    </message>
    <message>
        <source>Tragwerkseingriffe hier eingeben</source>
        <translation>Introduceți aici intervențiile la structură</translation>
    </message>
    <message>
        <source>Zusatzaufträge:</source>
        <translation>Comenzi suplimentare:</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Tipărire listă de lucrări suplimentare</translation>
    </message>
    <message>
        <source>Vergütungsvereinbarung</source>
        <translation>Acord de plată</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Note telefonice:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Tipărire</translation>
    </message>
    <message>
        <source>Telefongespräche hier dokumentieren</source>
        <translation>Documentați aici convorbirile telefonice</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Obiecții notificate:</translation>
    </message>
    <message>
        <source>Von Firmen angemeldete Bedenken</source>
        <translation>Obiecții notificate de firme</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Încercări / măsurători:</translation>
    </message>
    <message>
        <source>Prüfungen und Messungen hier eingeben</source>
        <translation>Introduceți aici încercări și măsurători</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Alte note:</translation>
    </message>
    <message>
        <source>Sonstige Notizen hier eingeben</source>
        <translation>Introduceți aici alte note</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Materiale de construcție:</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Tipărire listă de materiale de construcție</translation>
    </message>
    <message>
        <source>Baustoffe hier eingeben</source>
        <translation>Introduceți aici materialele de construcție</translation>
    </message>
    <message>
        <source>Probekörper hergestellt.</source>
        <translation>S-au confecționat probe.</translation>
    </message>
    <message>
        <source>Anklicken wenn Probekörper erstellt</source>
        <translation>Faceți clic dacă s-au confecționat probe</translation>
    </message>
    <message>
        <source>Bezeichnung, Datum,  Bauteil, Bauabschnitt,  Anforderungen und Datum der Ergebnisse: &lt;br&gt;siehe Kopie anliegender Baustellennotiz (Original auf der Baustelle).</source>
        <translation>Denumire, dată, element, tronson, cerințe și data rezultatelor: &lt;br&gt;vezi copia notei de șantier anexate (originalul pe șantier).</translation>
    </message>
    <message>
        <source>Übergabe von Plänen und Dokumenten:</source>
        <translation>Predarea planurilor și documentelor:</translation>
    </message>
    <message>
        <source>Liste der übergebenen Pläne und Dokumente drucken</source>
        <translation>Tipărire listă de planuri și documente predate</translation>
    </message>
    <message>
        <source>Planlieferungen hier eingeben</source>
        <translation>Introduceți aici livrările de planuri</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Echipamente și utilaje:</translation>
    </message>
    <message>
        <source>Liste der Geräte und Maschinen drucken</source>
        <translation>Tipărire listă de echipamente și utilaje</translation>
    </message>
    <message>
        <source>Geräte und Maschinen hier eingeben</source>
        <translation>Introduceți aici echipamentele și utilajele</translation>
    </message>
</context>
<context>
    <name>HNXExchangeSettingsDialog</name>
    <message>
        <source>Einstellungen speichern/laden</source>
        <translation>Salvare/încărcare setări</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Salvare setări</translation>
    </message>
    <message>
        <source>Einstellungen laden</source>
        <translation>Încărcare setări</translation>
    </message>
    <message>
        <source>automatische Sicherung der Einstellungen wiederherstellen</source>
        <translation>restaurarea copiei de siguranță automate a setărilor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Settings Exchange Files (*.sxf)</source>
        <translation>Fișiere de schimb de setări (*.sxf)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in %1 gespeichert werden.</source>
        <translation>Setările nu au putut fi salvate în %1.</translation>
    </message>
    <message>
        <source>Vorhandene Einstellungen werden überschrieben und gehen verloren.
Möchten Sie dennoch Einstellungen laden?</source>
        <translation>Setările existente vor fi suprascrise și pierdute.
Doriți totuși să încărcați setări?</translation>
    </message>
    <message>
        <source>Es existieren keine gespeicherten Einstellungen.</source>
        <translation>Nu există setări salvate.</translation>
    </message>
    <message>
        <source>unbekannter Datentyp im Abschnitt Completertexte (Zeile %1).</source>
        <translation>tip de date necunoscut în secțiunea textelor de completare automată (rândul %1).</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>Fișierul %1 nu a putut fi citit.</translation>
    </message>
    <message>
        <source>unerwartetes Dateiende in Zeile %1!</source>
        <translation>sfârșit neașteptat al fișierului la rândul %1!</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keine Einstellungen.</source>
        <translation>Fișierul %1 nu conține setări.</translation>
    </message>
    <message>
        <source>%1 Einträge der Datei betreffen keine Wortlisten oder Drucktexte und wurden nicht übernommen.</source>
        <translation>%1 intrări ale fișierului nu privesc liste de cuvinte sau texte de tipărire și nu au fost preluate.</translation>
    </message>
    <message>
        <source>Unter dem Namen %1 liegt %2, keine gewöhnliche Datei. Merkfolio hat daraus nichts gelesen; es wurden keine Einstellungen geladen.</source>
        <translation>Sub numele %1 se află %2, nu un fișier obișnuit. Merkfolio nu a citit nimic de acolo; nu a fost încărcată nicio setare.</translation>
    </message>
</context>
<context>
    <name>HNXExportoptionsDialog</name>
    <message>
        <source>Typ</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Prenume</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Firmă</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Stradă</translation>
    </message>
    <message>
        <source>Postleitzahl</source>
        <translation>Cod poștal</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Oraș</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Mobil</translation>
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
        <translation>Export listă de firme</translation>
    </message>
    <message>
        <source>Hier können Sie einstellen, welche Felder exportiert werden</source>
        <translation>Aici puteți stabili ce câmpuri sunt exportate</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Participanți la construcție</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Specialități / firme de construcții</translation>
    </message>
    <message>
        <source>verfügbare Felder</source>
        <translation>câmpuri disponibile</translation>
    </message>
    <message>
        <source>Ausgewählte Felder</source>
        <translation>Câmpuri selectate</translation>
    </message>
    <message>
        <source>Trennzeichen:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>în sus</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>în jos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens eine Liste für den Export aus.</source>
        <translation>Selectați cel puțin o listă pentru export.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens ein Feld für den Export aus.</source>
        <translation>Selectați cel puțin un câmp pentru export.</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht geschrieben werden:
%2</source>
        <translation>Fișierul
%1
nu a putut fi scris:
%2</translation>
    </message>
    <message>
        <source>Firmenliste exportieren</source>
        <translation>Exportare listă de firme</translation>
    </message>
    <message>
        <source>Export-Dateien (*.txt *.csv)</source>
        <translation>Fișiere de export (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Export wurde erfolgreich abgeschlossen!</source>
        <translation>Exportul s-a încheiat cu succes!</translation>
    </message>
</context>
<context>
    <name>HNXFileExistsDialogClass</name>
    <message>
        <source>Datei existiert</source>
        <translation>Fișierul există</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei mit diesem Namen.
Möchten Sie die Datei ersetzen?</source>
        <translation>Există deja un fișier cu acest nume.
Doriți să înlocuiți fișierul?</translation>
    </message>
    <message>
        <source>Für alle</source>
        <translation>Pentru toate</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Înlocuire fișier</translation>
    </message>
    <message>
        <source>Datei behalten</source>
        <translation>Păstrare fișier</translation>
    </message>
</context>
<context>
    <name>HNXFileLineEdit</name>
    <message>
        <source>Dokument auswählen</source>
        <translation>Selectare document</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Deschidere document</translation>
    </message>
    <message>
        <source>Dokument entfernen</source>
        <translation>Eliminare document</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Der Zähler konnte nicht gelesen werden.</source>
        <translation>Contorul nu a putut fi citit.</translation>
    </message>
    <message>
        <source>Der Zähler konnte nicht gespeichert werden.</source>
        <translation>Contorul nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Salvare document</translation>
    </message>
    <message>
        <source>Bitte speichern Sie zunächst das Projekt, anschließend können Sie Dokumente hizufügen.</source>
        <translation>Salvați mai întâi proiectul; apoi puteți adăuga documente.</translation>
    </message>
    <message>
        <source>Der Ordner für das Speichern der Dokumente konnte nicht erstellt werden.</source>
        <translation>Dosarul pentru salvarea documentelor nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Die gewählte Datei konnte nicht kopiert werden.</source>
        <translation>Fișierul selectat nu a putut fi copiat.</translation>
    </message>
    <message>
        <source>Dokument wurde nicht gefunden</source>
        <translation>Documentul nu a fost găsit</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt %2 statt eines Ordners. Merkfolio legt dort keine Dokumente ab und hat nichts daran geändert.</source>
        <translation>Sub numele
%1
se află %2 în locul unui dosar. Merkfolio nu salvează documente acolo și nu a modificat nimic.</translation>
    </message>
    <message>
        <source>Der Ordner
%1
gehört dem Benutzer %2. Merkfolio legt dort keine Dokumente ab, weil dieser Benutzer die Dateien darin austauschen könnte.</source>
        <translation>Dosarul
%1
aparține utilizatorului %2. Merkfolio nu salvează documente acolo, deoarece acest utilizator ar putea înlocui fișierele din el.</translation>
    </message>
    <message>
        <source>Die gewählte Datei
%1
ist %2, keine gewöhnliche Datei.</source>
        <translation>Fișierul ales
%1
este %2, nu un fișier obișnuit.</translation>
    </message>
</context>
<context>
    <name>HNXFileSizeConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Setare implicită</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Einstellungen Stammdaten Export</source>
        <translation>Setări export date de bază</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Dateigröße ein, ab der beim Laden eine
Aufforderung zum Anlegen einer Folgedatei angezeigt wird.
Hiermit wird das übermäßige Anwachsen der Datei vermieden.
</source>
        <translation>Aici setați dimensiunea fișierului de la care, la încărcare,
se afișează o invitație de a crea un fișier de continuare.
Astfel se evită creșterea excesivă a fișierului.
</translation>
    </message>
    <message>
        <source>Dateigröße (in MB):</source>
        <translation>Dimensiunea fișierului (în MB):</translation>
    </message>
</context>
<context>
    <name>HNXFileSizeDialog</name>
    <message>
        <source>Datei-Information</source>
        <translation>Informații fișier</translation>
    </message>
    <message>
        <source>für diese Datei nicht mehr anzeigen</source>
        <translation>nu mai afișa pentru acest fișier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>HNXFotoConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Setare implicită</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Dimensiunea fotografiilor</translation>
    </message>
    <message>
        <source>Hier können Sie festlegen auf welche Pixelanzahl große Fotos komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte Fotos.</source>
        <translation>Aici puteți stabili la câți pixeli sunt comprimate fotografiile mari.
Cu valori mai mari cresc atât calitatea imaginii, cât și dimensiunea fișierului.
Sunt comprimate numai fotografiile nou adăugate.</translation>
    </message>
    <message>
        <source>Fotos komprimieren auf:</source>
        <translation>Comprimare fotografii la:</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> pixeli</translation>
    </message>
</context>
<context>
    <name>HNXFtpClient</name>
    <message>
        <source>Keine Verbindung zum Server.</source>
        <translation>Nicio conexiune la server.</translation>
    </message>
    <message>
        <source>Ungültiger Ordnername.</source>
        <translation>Nume de dosar nevalid.</translation>
    </message>
</context>
<context>
    <name>HNXFtpHandler</name>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Fișierul sursă este gol.
Albumul foto nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Ziel-Dateiname ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Numele fișierului de destinație este gol.
Albumul foto nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Temporäre HTML-Datei konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Fișierul HTML temporar nu a putut fi deschis.
Albumul foto nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Hochladen der Datei fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Încărcarea fișierului a eșuat.
Eroare FTP:
</translation>
    </message>
    <message>
        <source>Verbinden mit dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Conectarea la serverul FTP:
 %1
a eșuat.
Eroare FTP:
</translation>
    </message>
    <message>
        <source>Login bei dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Autentificarea la serverul FTP:
 %1
a eșuat.
Eroare FTP:
</translation>
    </message>
    <message>
        <source>Zugriff auf die Dateiliste des Server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Accesul la lista de fișiere a serverului:
 %1
a eșuat.
Eroare FTP:
</translation>
    </message>
    <message>
        <source>Ordner %1 konnte auf dem Server nicht angelegt werden.
FTP-Fehler:
</source>
        <translation>Dosarul %1 nu a putut fi creat pe server.
Eroare FTP:
</translation>
    </message>
</context>
<context>
    <name>HNXHelpWindow</name>
    <message>
        <source>Merkfolio-Hilfe</source>
        <translation>Ajutor Merkfolio</translation>
    </message>
</context>
<context>
    <name>HNXImageEditorWidget</name>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>Nu ați selectat niciun obiect.
Selectați un obiect făcând clic pe el.
Selectați mai multe obiecte făcând clic pe ele cu tasta Ctrl apăsată.
</translation>
    </message>
    <message>
        <source>Foto bearbeiten</source>
        <translation>Editare fotografie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Skizze erstellen</source>
        <translation>Creare schiță</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Schiță</translation>
    </message>
    <message>
        <source>Folgende Schriften sind auf Ihrem System nicht installiert:</source>
        <translation>Următoarele fonturi nu sunt instalate în sistemul dvs.:</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Skizzeneditors nutzen zu können.</source>
        <translation>
Trebuie să instalați aceste fonturi pentru a folosi toate funcțiile editorului de schițe.</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Fotoeditors nutzen zu können.</source>
        <translation>
Trebuie să instalați aceste fonturi pentru a folosi toate funcțiile editorului foto.</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Skizzeneditor</source>
        <translation>Fonturi lipsă în editorul de schițe</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Fotoeditor</source>
        <translation>Fonturi lipsă în editorul foto</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>Freihand zeichnen</source>
        <translation>Desenare liberă</translation>
    </message>
    <message>
        <source>Linie einfügen</source>
        <translation>Inserare linie</translation>
    </message>
    <message>
        <source>Linienzug einfügen</source>
        <translation>Inserare linie frântă</translation>
    </message>
    <message>
        <source>Text  einfügen</source>
        <translation>Inserare text</translation>
    </message>
    <message>
        <source>Quadrat  einfügen</source>
        <translation>Inserare pătrat</translation>
    </message>
    <message>
        <source>Rechteck einfügen</source>
        <translation>Inserare dreptunghi</translation>
    </message>
    <message>
        <source>Kreis einfügen</source>
        <translation>Inserare cerc</translation>
    </message>
    <message>
        <source>Ellipse einfügen</source>
        <translation>Inserare elipsă</translation>
    </message>
    <message>
        <source>Symbol einfügen</source>
        <translation>Inserare simbol</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach links drehen</source>
        <translation>Rotire obiecte selectate la stânga</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach rechts drehen</source>
        <translation>Rotire obiecte selectate la dreapta</translation>
    </message>
    <message>
        <source>Objekt vergrößern</source>
        <translation>Mărire obiect</translation>
    </message>
    <message>
        <source>Objekt verkleinern</source>
        <translation>Micșorare obiect</translation>
    </message>
    <message>
        <source>Hintergrund nach links drehen</source>
        <translation>Rotire fundal la stânga</translation>
    </message>
    <message>
        <source>Hintergrund nach rechts drehen</source>
        <translation>Rotire fundal la dreapta</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Modificare culoare</translation>
    </message>
    <message>
        <source>Linienstärke ändern</source>
        <translation>Modificare grosime linie</translation>
    </message>
    <message>
        <source>Eigenes Symbol erstellen</source>
        <translation>Creare simbol propriu</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Simboluri</translation>
    </message>
    <message>
        <source>Das bearbeitete Bild konnte nicht gespeichert werden.</source>
        <translation>Imaginea editată nu a putut fi salvată.</translation>
    </message>
    <message>
        <source>Die Skizze konnte nicht gespeichert werden.</source>
        <translation>Schița nu a putut fi salvată.</translation>
    </message>
    <message>
        <source>Zeichnung</source>
        <translation>Desen</translation>
    </message>
    <message>
        <source>Die Skizze wurde gespeichert, konnte aber dem Bericht nicht als Foto hinzugefügt werden.</source>
        <translation>Schița a fost salvată, dar nu a putut fi adăugată la raport ca fotografie.</translation>
    </message>
    <message>
        <source>Änderungen übernehmen</source>
        <translation>Aplicare modificări</translation>
    </message>
    <message>
        <source>Ihre Änderungen werden jetzt in das Bild übernommen.
Dieser Vorgang lässt sich nicht rückgängig machen.</source>
        <translation>Modificările dvs. sunt aplicate acum imaginii.
Această operațiune nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Renunțare la modificări</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Renunțați la modificări?</translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation>Selectare culoare obiect</translation>
    </message>
    <message>
        <source>Objekte drehen</source>
        <translation>Rotire obiecte</translation>
    </message>
    <message>
        <source>Selektierte Objekte vergrößern</source>
        <translation>Mărire obiecte selectate</translation>
    </message>
    <message>
        <source>Selektierte Objekte verkleinern</source>
        <translation>Micșorare obiecte selectate</translation>
    </message>
    <message>
        <source>Pfeil einfügen</source>
        <translation>Inserare săgeată</translation>
    </message>
    <message>
        <source>Doppelpfeil einfügen</source>
        <translation>Inserare săgeată dublă</translation>
    </message>
    <message>
        <source>Dreieck einfügen</source>
        <translation>Inserare triunghi</translation>
    </message>
    <message>
        <source>Zahlensymbol einfügen</source>
        <translation>Inserare simbol numeric</translation>
    </message>
    <message>
        <source>weiteres Symbol einfügen</source>
        <translation>Inserare alt simbol</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Desenare</translation>
    </message>
    <message>
        <source>Pfeile</source>
        <translation>Săgeți</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Editare</translation>
    </message>
</context>
<context>
    <name>HNXImageExportName</name>
    <message>
        <source>Leistungsstand</source>
        <translation>Progresul lucrărilor</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defecte</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimente</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Lucrări de construcție</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiale de construcție</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Raport</translation>
    </message>
</context>
<context>
    <name>HNXImageExportSelectorDialog</name>
    <message>
        <source>Bilder-Export</source>
        <translation>Export imagini</translation>
    </message>
    <message>
        <source>Sie haben keinen Bericht ausgewählt.</source>
        <translation>Nu ați selectat niciun raport.</translation>
    </message>
    <message>
        <source>Sie haben keine Foto-Kategorie ausgewählt.</source>
        <translation>Nu ați selectat nicio categorie de fotografii.</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Selectare dosar de export</translation>
    </message>
</context>
<context>
    <name>HNXImageExportSelectorDialogClass</name>
    <message>
        <source>Bilder Export</source>
        <translation>Export imagini</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Selectați aici rapoartele zilnice:</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Toate rapoartele zilnice</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>Toate rapoartele zilnice încheiate</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>Toate ciornele</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Raportul zilnic curent</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Anumite rapoarte zilnice (nr. raport):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>De la:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Până la:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Fotokategorien aus:</source>
        <translation>Selectați aici categoriile de fotografii:</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Progresul lucrărilor</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defecte</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimente</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Lucrări de construcție importante</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiale de construcție</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier das Datei-Format aus:</source>
        <translation>Selectați aici formatul fișierului:</translation>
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
        <translation>Selectare dosar de export</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>HNXImageFileFormatDialogClass</name>
    <message>
        <source>Bilder Export</source>
        <translation>Export imagini</translation>
    </message>
    <message>
        <source>Wählen Sie das Dateiformat für den Bilder-Export</source>
        <translation>Selectați formatul fișierului pentru exportul imaginilor</translation>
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
        <translation>Închidere</translation>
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
        <translation>Ordinea imaginilor
se poate schimba prin tragere și plasare:
faceți clic pe intrarea din listă
cu mouse-ul
 și trageți-o în locul dorit.</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotografii</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Adăugare imagini</translation>
    </message>
    <message>
        <source>Ordner hinzufügen</source>
        <translation>Adăugare dosar</translation>
    </message>
    <message>
        <source>Bilder entfernen</source>
        <translation>Eliminare imagini</translation>
    </message>
    <message>
        <source>Alle Bilder entfernen</source>
        <translation>Eliminare toate imaginile</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Exportare imagini</translation>
    </message>
    <message>
        <source>In das Bild zeichnen und schreiben</source>
        <translation>Desenare și scriere pe imagine</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Dimensiunea fotografiilor</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Dimensiunea schițelor</translation>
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
        <translation>Selectare sursă</translation>
    </message>
    <message>
        <source>&amp;Anderes Merkfolio</source>
        <translation>&amp;Alt Merkfolio</translation>
    </message>
    <message>
        <source>&amp;Externe Adress-Datei</source>
        <translation>&amp;Fișier extern de adrese</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Anulare</translation>
    </message>
    <message>
        <source>Merkfolio-Datei auswählen</source>
        <translation>Selectare fișier Merkfolio</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Zu importierende Adressdatei auswählen</source>
        <translation>Selectați fișierul de adrese de importat</translation>
    </message>
    <message>
        <source>Adressdateien (*.csv *.txt *asc *.tab *.prn);;alle Dateien (*.*)</source>
        <translation>Fișiere de adrese (*.csv *.txt *asc *.tab *.prn);;toate fișierele (*.*)</translation>
    </message>
</context>
<context>
    <name>HNXItemDelegate</name>
    <message>
        <source>Neu...</source>
        <translation>Nou...</translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Personal pe șantier</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Sie haben eine ungültigen Wert eingegeben.</source>
        <translation>Ați introdus o valoare nevalidă.</translation>
    </message>
    <message>
        <source>Mängeltabelle</source>
        <translation>Tabelul defectelor</translation>
    </message>
    <message>
        <source>Es existiert bereits ein Mangel mit dieser Beschreibung.</source>
        <translation>Există deja un defect cu această descriere.</translation>
    </message>
</context>
<context>
    <name>HNXLanguageWidget</name>
    <message>
        <source>Sprache wurde geändert</source>
        <translation>Limba a fost schimbată</translation>
    </message>
    <message>
        <source>Soll das Programm jetzt neu gestartet werden?</source>
        <translation>Reporniți programul acum?</translation>
    </message>
    <message>
        <source>(Die neue Spracheinstellung erfordert einen Programm-Neustart)</source>
        <translation>(Noua setare a limbii necesită repornirea programului)</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Repornire acum</translation>
    </message>
    <message>
        <source>Später neu starten</source>
        <translation>Repornire mai târziu</translation>
    </message>
</context>
<context>
    <name>HNXLanguageWidgetClass</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Selectarea limbii</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Selectați limba</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Germană</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spaniolă</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Engleză</translation>
    </message>
    <message>
        <source>Englisch USA</source>
        <translation>Engleză SUA</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Rusă</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Greacă</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Română</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finlandeză</translation>
    </message>
    <message>
        <source>Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.</source>
        <translation>Limba selectată este activată după repornirea programului.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>HNXMailDialog</name>
    <message>
        <source>$Projektname, Bautagesbericht $Nummer vom $Datum</source>
        <translation>$Proiect, raportul zilnic $Număr din $Dată</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

mit anliegender PDF-Datei erhalten Sie den Bautagesbericht $Nummer vom $Datum zur Kenntnisnahme und ggf. Erledigung der dort festgehaltenen Aufgaben.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Stimate doamne și stimați domni,

în fișierul PDF atașat primiți raportul zilnic $Număr din $Dată spre informare și, după caz, pentru îndeplinirea sarcinilor consemnate în el.

Cu stimă,

Conducerea șantierului</translation>
    </message>
    <message>
        <source>Adressliste hinzugefügt</source>
        <translation>Listă de adrese adăugată</translation>
    </message>
    <message>
        <source>Soll die neue Adressliste mit Firmeneinträgen vorausgefüllt werden?</source>
        <translation>Completați noua listă de adrese cu intrările firmelor?</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Eliminare intrare</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Sigur doriți să eliminați intrarea selectată?</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Resetare e-mail</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>Sigur doriți să resetați conținutul și subiectul e-mailului?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Observație</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Adress-Liste aus, um die Empfänger festzulegen!</source>
        <translation>Selectați o listă de adrese pentru a stabili destinatarii!</translation>
    </message>
    <message>
        <source>Sie haben keine Empfänger festgelegt!</source>
        <translation>Nu ați stabilit niciun destinatar!</translation>
    </message>
    <message>
        <source>Sie müssen mindestens einen Empfänger festlegen, der die E-Mail nicht als BCC empfängt!
Es empfiehlt sich, sich persönlich als einzigen NICHT-BCC Empfänger einzutragen.</source>
        <translation>Trebuie să stabiliți cel puțin un destinatar care nu primește e-mailul ca BCC!
Se recomandă să vă introduceți pe dvs. ca unic destinatar NON-BCC.</translation>
    </message>
    <message>
        <source>$Projektname</source>
        <translation>$Proiect</translation>
    </message>
    <message>
        <source>$Nummer</source>
        <translation>$Număr</translation>
    </message>
    <message>
        <source>$Datum</source>
        <translation>$Dată</translation>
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
        <translation>Trimitere e-mail</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Subiectul e-mailului:</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Conținutul e-mailului:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Restaurare text standard</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>Firmenliste in aktuelle Adressliste importieren</source>
        <translation>Importarea listei de firme în lista de adrese curentă</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Senden</source>
        <translation>Salvare &amp;&amp; trimitere</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Schließen</source>
        <translation>Salvare &amp;&amp; închidere</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>HNXMailLauncher</name>
    <message>
        <source>Fehler</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Das Programm &quot;%1&quot; zum Öffnen des E-Mail-Programms wurde nicht gefunden. Bitte installieren Sie es (Paket xdg-utils), da ein E-Mail-Versand ansonsten nicht möglich ist!</source>
        <translation>Programul „%1” pentru deschiderea programului de e-mail nu a fost găsit. Instalați-l (pachetul xdg-utils), altfel trimiterea e-mailurilor nu este posibilă!</translation>
    </message>
    <message>
        <source>Der Anhang der E-Mail konnte nicht bereitgestellt werden. Die E-Mail wurde nicht versendet.</source>
        <translation>Atașamentul e-mailului nu a putut fi pregătit. E-mailul nu a fost trimis.</translation>
    </message>
    <message>
        <source>Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein Standard-E-Mail-Programm aktiviert und ob Sie ein E-Mail-Account eingerichtet haben!</source>
        <translation>Trimiterea a eșuat! Verificați dacă ați activat un program de e-mail implicit și dacă ați configurat un cont de e-mail!</translation>
    </message>
</context>
<context>
    <name>HNXMainWindow</name>
    <message>
        <source>Firmenliste nach Pocket PC exportieren</source>
        <translation>Exportare listă de firme pentru Pocket PC</translation>
    </message>
    <message>
        <source>Export-Dateien (*.mfm)</source>
        <translation>Fișiere de export (*.mfm)</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Rapoarte zilnice</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Calendarul rapoartelor</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Imagini progres lucrări</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Imagini defecte</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Imagini impedimente</translation>
    </message>
    <message>
        <source>Bilder Wichtige Baumaßnahmen</source>
        <translation>Imagini lucrări de construcție importante</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Imagini materiale de construcție</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Previzualizare tipărire</translation>
    </message>
    <message>
        <source>Volltextsuche</source>
        <translation>Căutare în tot textul</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Dezactivează verificarea ortografică</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung ein</source>
        <translation>Activează verificarea ortografică</translation>
    </message>
    <message>
        <source>Bautagesberichte wieder einschalten</source>
        <translation>Reafișare rapoarte zilnice</translation>
    </message>
    <message>
        <source>Sie können die Liste der Bautagesberichte über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>Puteți reafișa lista rapoartelor zilnice cu un clic dreapta pe bara de instrumente sau pe bara de meniu.</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender wieder einschalten</source>
        <translation>Reafișare calendarul rapoartelor</translation>
    </message>
    <message>
        <source>Sie können den Bauberichts-Kalender über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>Puteți reafișa calendarul rapoartelor cu un clic dreapta pe bara de instrumente sau pe bara de meniu.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Bitte speichern Sie die Datei in dem von ActiveSync zur Verfügung gestellten Pocket PC Ordner. Fortsetzen?</source>
        <translation>Salvați fișierul în dosarul Pocket PC pus la dispoziție de ActiveSync. Continuați?</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Curățarea bazei de date</translation>
    </message>
    <message>
        <source>Die Datenbank wird jetzt bereinigt.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>Baza de date este curățată acum.
Pentru baze de date mai mari, operațiunea poate dura câteva minute.

Nu întrerupeți această operațiune și nu opriți calculatorul.
</translation>
    </message>
    <message>
        <source>Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.</source>
        <translation>Din cauza unei erori SQL, baza de date nu a putut fi curățată.</translation>
    </message>
    <message>
        <source>Beim Speichern der bereinigten Datenbank ist ein Fehler aufgetreten!</source>
        <translation>A apărut o eroare la salvarea bazei de date curățate!</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>Baza de date a fost curățată cu succes.
Dimensiunea fișierului a fost redusă de la %1 la %2.</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>Baza de date a fost curățată cu succes.
</translation>
    </message>
    <message>
        <source>Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich.</source>
        <translation>Curățarea bazei de date nu este posibilă pentru proiectul exemplu.</translation>
    </message>
    <message>
        <source> Verringern der Datenbankgröße durch Bereinigung der Datenbank

Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation> Reducerea dimensiunii bazei de date prin curățare

Anumite operațiuni cu baza de date, de exemplu ștergerea datelor, duc la fragmentarea fișierului bazei de date.
Prin curățarea bazei de date, datele tabelelor sunt aranjate continuu, iar structura fișierului bazei de date este reorganizată.
Mai ales după ștergerea fotografiilor, această operațiune poate reduce considerabil dimensiunea fișierului.
</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Vor dem Bereinigen der Datenbank werden die Änderungen gespeichert.
</source>
        <translation>Documentul a fost modificat.
Înainte de curățarea bazei de date, modificările sunt salvate.
</translation>
    </message>
    <message>
        <source>Speichern und Bereinigen der Datenbank</source>
        <translation>Salvare și curățarea bazei de date</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>A apărut o eroare la salvarea documentului!
Baza de date nu a putut fi curățată.
</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Salvare document</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gespeichert werden, da die Datei
%1
schreibgeschützt ist.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>Documentul nu poate fi salvat, deoarece fișierul
%1
este protejat la scriere.

Doriți să salvați modificările într-un fișier nou?</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Salvare ca</translation>
    </message>
    <message>
        <source>Dokument geändert</source>
        <translation>Document modificat</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>Documentul a fost modificat. Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Die Datei 
%1
ist jedoch schreibgeschützt.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>Documentul a fost modificat.
Însă fișierul 
%1
este protejat la scriere.

Doriți să salvați modificările într-un fișier nou?</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Renunțare</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Salvare fișier</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>A apărut o eroare la salvarea documentului!</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Deschidere document</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2 *.mfo)</source>
        <translation>Merkfolio (*.mf2 *.mfo)</translation>
    </message>
    <message>
        <source>Dateiformat</source>
        <translation>Format de fișier</translation>
    </message>
    <message>
        <source>Sie haben eine Datei mit einem alten Dateiformat ausgewählt. Wenn Sie die Datei öffnen möchten, muss diese in das aktuelle Format umgewandelt werden. Sie können dazu ein Konvertierungs-Tool von</source>
        <translation>Ați selectat un fișier într-un format vechi. Pentru a-l deschide, trebuie convertit în formatul actual. În acest scop puteți descărca un instrument de conversie de la</translation>
    </message>
    <message>
        <source>herunterladen. Möchten Sie das Tool jetzt herunterladen?</source>
        <translation>. Doriți să descărcați instrumentul acum?</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!</source>
        <translation>A apărut o eroare la deschiderea documentului selectat!</translation>
    </message>
    <message>
        <source>Diese Datei hat eine Größe von %1 MB.
Sie können eine Folgedatei anlegen, indem Sie die Stammdaten exportieren.</source>
        <translation>Acest fișier are dimensiunea de %1 MB.
Puteți crea un fișier de continuare exportând datele de bază.</translation>
    </message>
    <message>
        <source>Beim Schließen des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>A apărut o eroare la închiderea documentului!</translation>
    </message>
    <message>
        <source>Beim Erstellen eines neuen Dokuments ist ein Fehler aufgetreten!</source>
        <translation>A apărut o eroare la crearea unui document nou!</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>Proiectul exemplu nu poate fi salvat.</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Deschidere proiect exemplu</translation>
    </message>
    <message>
        <source>Das Musterprojekt konnte nicht geöffnet werden.</source>
        <translation>Proiectul exemplu nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>Merkfolio</source>
        <translation>Merkfolio</translation>
    </message>
    <message>
        <source>Neues Dokument - Merkfolio</source>
        <translation>Document nou - Merkfolio</translation>
    </message>
    <message>
        <source>%0 - Merkfolio</source>
        <translation>%0 - Merkfolio</translation>
    </message>
    <message>
        <source>Austausch-Datei wählen</source>
        <translation>Selectare fișier de schimb</translation>
    </message>
    <message>
        <source>Austauschdatei (*.mfx)</source>
        <translation>Fișier de schimb (*.mfx)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Die Hilfe-Datei %1 fehlt oder ist beschädigt.</source>
        <translation>Fișierul de ajutor %1 lipsește sau este deteriorat.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;freshcheck.exe&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>Verificarea actualizărilor nu poate fi efectuată,
deoarece fișierul &apos;freshcheck.exe&apos; lipsește din dosarul
%1.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;config.txt&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>Verificarea actualizărilor nu poate fi efectuată,
deoarece fișierul &apos;config.txt&apos; lipsește din dosarul
%1.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;versions.txt&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>Verificarea actualizărilor nu poate fi efectuată,
deoarece fișierul &apos;versions.txt&apos; lipsește din dosarul
%1.</translation>
    </message>
    <message>
        <source>Update Test</source>
        <translation>Verificare actualizări</translation>
    </message>
    <message>
        <source>Der Updateserver ist nicht erreichbar.
Bitte versuchen sie es später erneut.</source>
        <translation>Serverul de actualizări nu este accesibil.
Încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates ist eine Internetverbindung erforderlich.
Bitte stellen Sie die Verbindung her und versuchen Sie es anschließend erneut.</source>
        <translation>Verificarea actualizărilor necesită o conexiune la internet.
Conectați-vă și încercați din nou.</translation>
    </message>
    <message>
        <source>Merkfolio – das Bautagebuch für Ihre Baustelle

Version %1</source>
        <translation>Merkfolio – jurnalul de șantier pentru șantierul dvs.

Versiunea %1</translation>
    </message>
    <message>
        <source>Bilder werden exportiert...</source>
        <translation>Se exportă imaginile...</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Export imagini</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Eroare la exportul fișierului
%1</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation>Există deja un fișier
%1
în dosarul de destinație.
Doriți să înlocuiți fișierul?</translation>
    </message>
    <message>
        <source>Die Auswahl enthielt keine Bilder.</source>
        <translation>Selecția nu conținea imagini.</translation>
    </message>
    <message>
        <source>%1 Bilder wurden exportiert.</source>
        <translation>Au fost exportate %1 imagini.</translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation>Nu a fost exportată nicio imagine.</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Raportul %2.pdf</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Observație</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>Nu ați selectat niciun raport zilnic!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Selectați aici rapoartele zilnice:</translation>
    </message>
    <message>
        <source>%1 - Berichte %2-%3.pdf</source>
        <translation>%1 - Rapoartele %2-%3.pdf</translation>
    </message>
    <message>
        <source>%1 - geschlossene Berichte.pdf</source>
        <translation>%1 - rapoarte încheiate.pdf</translation>
    </message>
    <message>
        <source>%1 - Entwürfe.pdf</source>
        <translation>%1 - ciorne.pdf</translation>
    </message>
    <message>
        <source> Firmenliste.pdf</source>
        <translation> Listă de firme.pdf</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>Eroare în fișierul %1, rândul %2!

Mesaj:
%3</translation>
    </message>
    <message>
        <source>Das Modul Rechtschreibprüfung ist nicht geladen!</source>
        <translation>Modulul de verificare ortografică nu este încărcat!</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Verificare ortografică</translation>
    </message>
    <message>
        <source>keine Rechtschreibprüfung für das aktive Eingabefeld möglich!</source>
        <translation>verificarea ortografică nu este posibilă pentru câmpul de introducere activ!</translation>
    </message>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Sincronizare Dropbox</translation>
    </message>
    <message>
        <source>Sie speichern eine Datei, für die Dropbox Synchronisation eingeschaltet ist unter einem anderen Namen / Ordner.
Für diese neue Datei ist Dropbox Synchronisation ausgeschaltet.</source>
        <translation>Salvați sub alt nume / în alt dosar un fișier pentru care este activată sincronizarea Dropbox.
Pentru acest fișier nou, sincronizarea Dropbox este dezactivată.</translation>
    </message>
    <message>
        <source>Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!
Um Dateien über Dropbox zu synchronisieren, müssen Sie sich auf der Internetseite von Dropbox registrieren und die Dropbox-Software installieren.
Falls Sie dies bereits getan und in der Dropbox-Software einen Dropbox-Ordner eingerichtet haben, klicken Sie auf &quot;Dropbox-Ordner wählen&quot; und wählen Sie diesen Ordner aus.</source>
        <translation>Nu s-a găsit niciun dosar Dropbox în sistemul dvs.!
Pentru a sincroniza fișiere prin Dropbox, trebuie să vă înregistrați pe site-ul Dropbox și să instalați programul Dropbox.
Dacă ați făcut deja acest lucru și ați configurat un dosar Dropbox în programul Dropbox, faceți clic pe „Selectare dosar Dropbox” și selectați acel dosar.</translation>
    </message>
    <message>
        <source>Fehler beim Zugriff auf Dropbox-Ordner
%1.
Falls dies nicht der von Ihnen genutzte Dropbox-Ordner ist, klicken Sie auf &quot;Dropbox-Ordner wählen&quot;.</source>
        <translation>Eroare la accesarea dosarului Dropbox
%1.
Dacă acesta nu este dosarul Dropbox pe care îl folosiți, faceți clic pe „Selectare dosar Dropbox”.</translation>
    </message>
    <message>
        <source>Der Dropbox-Ordner
%1
existiert nicht.
Falls dies nicht der von Ihnen genutzte Dropbox-Ordner ist,klicken Sie auf &quot;Dropbox-Ordner wählen&quot;.</source>
        <translation>Dosarul Dropbox
%1
nu există.
Dacă acesta nu este dosarul Dropbox pe care îl folosiți, faceți clic pe „Selectare dosar Dropbox”.</translation>
    </message>
    <message>
        <source>Dropbox Fehler</source>
        <translation>Eroare Dropbox</translation>
    </message>
    <message>
        <source>Bei Auswahl des Dropbox-Ordners müssen Sie den Dropbox-Hauptordner auswählen.
Die Auswahl eines Dropbox-Unterordners führt dazu, dass keine Synchronisation stattfindet.</source>
        <translation>La selectarea dosarului Dropbox trebuie să selectați dosarul principal Dropbox.
Dacă selectați un subdosar Dropbox, nu are loc nicio sincronizare.</translation>
    </message>
    <message>
        <source>Dropbox-Ordner wählen</source>
        <translation>Selectare dosar Dropbox</translation>
    </message>
    <message>
        <source>Dropbox-Hauptordner wählen</source>
        <translation>Selectare dosar principal Dropbox</translation>
    </message>
    <message>
        <source>Für folgende Dokumente ist die Synchronisation über Dropbox eingeschaltet:
</source>
        <translation>Pentru următoarele documente este activată sincronizarea prin Dropbox:
</translation>
    </message>
    <message>
        <source>Synchronisation über Dropbox für diese Dokumente jetzt ausschalten?</source>
        <translation>Dezactivați acum sincronizarea prin Dropbox pentru aceste documente?</translation>
    </message>
    <message>
        <source>Synchronisation ausschalten</source>
        <translation>Dezactivare sincronizare</translation>
    </message>
    <message>
        <source>Fehler Dropbox Synchronisation</source>
        <translation>Eroare de sincronizare Dropbox</translation>
    </message>
    <message>
        <source>Die Synchronisation der Datei %1 konnte nicht durchgeführt werden.</source>
        <translation>Sincronizarea fișierului %1 nu a putut fi efectuată.</translation>
    </message>
    <message>
        <source>Der Unterordner &apos;%1&apos; exisitiert nicht in Ihrem Dropbox-Ordner %2.
Die Synchronisation konnte nicht durchgeführt werden.</source>
        <translation>Subdosarul &apos;%1&apos; nu există în dosarul dvs. Dropbox %2.
Sincronizarea nu a putut fi efectuată.</translation>
    </message>
    <message>
        <source>Die Datei im Dropbox-Ordner wurde während der Bearbeitung der lokalen Datei geändert.
</source>
        <translation>Fișierul din dosarul Dropbox a fost modificat în timpul editării fișierului local.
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
        <translation>Astfel a apărut un conflict. Aveți următoarele posibilități de a rezolva conflictul:

1. Documentul modificat de dvs. devine versiunea curentă a documentului.
  Versiunea Dropbox este atunci păstrată ca 
  %1
  .

2. Versiunea Dropbox a documentului devine versiunea curentă a documentului.
  Modificările dvs. sunt atunci păstrate ca 
  %2
  .
</translation>
    </message>
    <message>
        <source>Aktuelle Änderungen behalten</source>
        <translation>Păstrare modificări curente</translation>
    </message>
    <message>
        <source>Dropbox-Version behalten</source>
        <translation>Păstrare versiune Dropbox</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die Dropbox-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Eroare la închiderea documentului.
Fișierul Dropbox %1 nu a putut fi copiat în dosarul
%2.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist fehlgeschlagen.
Die Dropbox-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Sincronizarea Dropbox a eșuat.
Fișierul Dropbox %1 nu a putut fi copiat în dosarul
%2.</translation>
    </message>
    <message>
        <source>Datei Backup</source>
        <translation>Copie de siguranță fișier</translation>
    </message>
    <message>
        <source>Von der Datei
%1
 wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>Din fișierul
%1
 s-a creat o copie de siguranță ca
%2.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Eroare de fișier</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Dokuments
%1
.
</source>
        <translation>Eroare la deschiderea documentului
%1
.
</translation>
    </message>
    <message>
        <source>Backup der Dropbox-Datei</source>
        <translation>Copie de siguranță a fișierului Dropbox</translation>
    </message>
    <message>
        <source>Von der Dropbox-Datei
%1
wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>Din fișierul Dropbox
%1
s-a creat o copie de siguranță ca
%2.</translation>
    </message>
    <message>
        <source>Das Backup der Dropbox-Datei ist fehlgeschlagen.
Die Datei
%1
konte nicht nach
%2
kopiert werden.</source>
        <translation>Copia de siguranță a fișierului Dropbox a eșuat.
Fișierul
%1
nu a putut fi copiat în
%2.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist fehlgeschlagen.
Das Dokument %1 konnte nicht in den Dropbox Ordner
%2
kopiert werden.</source>
        <translation>Sincronizarea Dropbox a eșuat.
Documentul %1 nu a putut fi copiat în dosarul Dropbox
%2.</translation>
    </message>
    <message>
        <source>Für folgende Dateien liegen neue Versionen vor:

</source>
        <translation>Pentru următoarele fișiere există versiuni noi:

</translation>
    </message>
    <message>
        <source>
Dropbox-Synchronisation jetzt starten?
</source>
        <translation>
Porniți acum sincronizarea Dropbox?
</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation starten</source>
        <translation>Pornire sincronizare Dropbox</translation>
    </message>
    <message>
        <source>Sie können ein neues Merkfolio von einem anderen Gerät über zwei Wege synchronisieren:

1. Sie wählen die Merkfoliodatei (.mf2), die Sie mit der App per Dropbox hochgeladen haben (Import-Export-Modus).

2. Sie wählen die Austauschdatei (.mfx), die Sie aus der App per Dropbox exportiert haben (Bericht-Export-Modus).

In beiden Fällen wird auf diesem Computer ein neues Merkfolio mit den vorhandenen Inhalten erstellt und für künftige Synchronisationen mit der Dropbox angemeldet.</source>
        <translation>Puteți sincroniza un Merkfolio nou de pe alt dispozitiv în două moduri:

1. Selectați fișierul Merkfolio (.mf2) pe care l-ați încărcat cu aplicația prin Dropbox (modul import-export).

2. Selectați fișierul de schimb (.mfx) pe care l-ați exportat din aplicație prin Dropbox (modul export rapoarte).

În ambele cazuri se creează pe acest calculator un Merkfolio nou cu conținutul existent, care este înregistrat în Dropbox pentru sincronizări viitoare.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.
Der Vorgang wird abgebrochen.</source>
        <translation>Eroare în dosarul Dropbox:
Subdosarul &apos;%1&apos; nu există în dosarul Dropbox
 %2.
Operațiunea este întreruptă.</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Selectare fișier</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2 *.mfx)</source>
        <translation>Merkfolio (*.mf2 *.mfx)</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei aus dem Dropbox-Ordner %1 wählen.
Der Vorgang wird abgebrochen.</source>
        <translation>Trebuie să selectați un fișier din dosarul Dropbox %1.
Operațiunea este întreruptă.</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument bereits eingeschaltet.</source>
        <translation>Sincronizarea este deja activată pentru acest document.</translation>
    </message>
    <message>
        <source>Das Dokument wird in einen lokalen Ordner kopiert und steht dort zur Bearbeitung zur Verfügung.
Bearbeiten Sie immer die Datei in diesem Ordner und nie im Dropbox-Ordner!
Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Vorgang fortsetzen?</source>
        <translation>Documentul este copiat într-un dosar local și este disponibil acolo pentru editare.
Editați întotdeauna fișierul din acest dosar și niciodată pe cel din dosarul Dropbox!
Asigurați-vă că documentul nu este editat niciodată simultan pe ambele dispozitive, altfel apare un conflict.

Continuați?</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument bearbeiten und speichern wollen.
</source>
        <translation>În dialogul următor selectați dosarul în care doriți să editați și să salvați documentul.
</translation>
    </message>
    <message>
        <source>%1 besteht bereits.
</source>
        <translation>%1 există deja.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Înlocuire fișier</translation>
    </message>
    <message>
        <source>Anderen Ordner wählen</source>
        <translation>Selectare alt dosar</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Ordner
 %2
 kopiert.</source>
        <translation>Documentul %1 este copiat în dosarul
 %2
.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
 %2
 fehlgeschlagen.

</source>
        <translation>Copierea documentului %1 în dosarul
 %2
 a eșuat.

</translation>
    </message>
    <message>
        <source>Das Dokument ist momentan zur Bearbeitung geöffnet.</source>
        <translation>Documentul este deschis momentan pentru editare.</translation>
    </message>
    <message>
        <source>Fehler </source>
        <translation>Eroare </translation>
    </message>
    <message>
        <source>Das Dokument %1 steht jetzt zur Bearbeitung im Ordner %2 zur Verfügung.
Die Synchronisation über Dropbox wurde für das Dokument eingeschaltet.
Wenn die mobile Bearbeitung des Dokuments dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in Ihrer Dropbox freizugeben.

Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Dokument zur Bearbeitung öffnen?</source>
        <translation>Documentul %1 este acum disponibil pentru editare în dosarul %2.
Pentru document a fost activată sincronizarea prin Dropbox.
Când editarea mobilă a documentului nu mai este necesară, dezactivați sincronizarea pentru a elibera spațiul din Dropbox-ul dvs.

Asigurați-vă că documentul nu este editat niciodată simultan pe ambele dispozitive, altfel apare un conflict.

Deschideți documentul pentru editare?</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Eroare de bază de date</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Eroare la deschiderea fișierului
%1:
%2</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Eroare de sincronizare</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>Fișierul %1 nu poate fi importat, deoarece nu este un fișier de schimb valid.</translation>
    </message>
    <message>
        <source>Die Synchronisation der Datei %1 ist nicht möglich, da der Dateiname nicht den Regeln zur Dropbox Synchronisation entspricht.</source>
        <translation>Sincronizarea fișierului %1 nu este posibilă, deoarece numele fișierului nu respectă regulile sincronizării Dropbox.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet und die automatische Synchronisation ist eingeschaltet.
Speichern Sie die Datei, um die Daten zu importieren.</source>
        <translation>Fișierul de destinație %1 este deja deschis, iar sincronizarea automată este activată.
Salvați fișierul pentru a importa datele.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet.
Schalten Sie die automatische Synchronisation ein, um die Daten zu importieren.</source>
        <translation>Fișierul de destinație %1 este deja deschis.
Activați sincronizarea automată pentru a importa datele.</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Für diese Merkfolio-Datei ist die Dropbox Synchronisation bereits aktiviert.
Soll die Merkfolio-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>Fișierul de schimb selectat aparține fișierului Merkfolio %1.
Pentru acest fișier Merkfolio sincronizarea Dropbox este deja activă.
Deschideți acum fișierul Merkfolio pentru a importa fișierul de schimb?</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Für diese Merkfolio-Datei ist die manuelle Synchronisation aktiviert.
Soll die Merkfolio-Datei geöffnet und die Dropbox Synchronisation aktiviert werden, um die Austauschdatei zu importieren?</source>
        <translation>Fișierul de schimb selectat aparține fișierului Merkfolio %1.
Pentru acest fișier Merkfolio este activă sincronizarea manuală.
Deschideți fișierul Merkfolio și activați sincronizarea Dropbox pentru a importa fișierul de schimb?</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument speichern wollen.</source>
        <translation>În dialogul următor selectați dosarul în care doriți să salvați documentul.</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits in dem gewählten Ordner.
</source>
        <translation>Fișierul %1 există deja în dosarul selectat.
</translation>
    </message>
    <message>
        <source>Beim Speichern des Merkfolios ist ein Fehler aufgetreten!</source>
        <translation>A apărut o eroare la salvarea Merkfolio!</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation wurde abgebrochen.</source>
        <translation>Sincronizarea Dropbox a fost întreruptă.</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.
</source>
        <translation>Eroare în dosarul Dropbox:
Subdosarul &apos;%1&apos; nu există în dosarul Dropbox
 %2.
</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation läuft.</source>
        <translation>Sincronizarea Dropbox este în curs.</translation>
    </message>
    <message>
        <source>Für folgende Dokumente wurde die Synchronisation über Dropbox ausgeschaltet:
</source>
        <translation>Pentru următoarele documente sincronizarea prin Dropbox a fost dezactivată:
</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht synchronisiert werden, da kein Datum der letzten Synchronisation existiert.
Die Dropbox-Synchronisation wird für diese Datei ausgeschaltet.</source>
        <translation>Fișierul
%1
nu a putut fi sincronizat, deoarece nu există data ultimei sincronizări.
Sincronizarea Dropbox este dezactivată pentru acest fișier.</translation>
    </message>
    <message>
        <source>Das Datum der Datei
%1
ist älter als bei der letzten Synchronisation.
(Mögliche Ursache: eine Backup-Datei wurde wiederhergestellt.)
</source>
        <translation>Data fișierului
%1
este mai veche decât la ultima sincronizare.
(Cauză posibilă: a fost restaurată o copie de siguranță.)
</translation>
    </message>
    <message>
        <source>Das Datum der Dropbox-Datei
%1
ist älter als bei der letzten Synchronisation.
(Es wurde eine alte Dateiversion hochgeladen.)
</source>
        <translation>Data fișierului Dropbox
%1
este mai veche decât la ultima sincronizare.
(A fost încărcată o versiune veche a fișierului.)
</translation>
    </message>
    <message>
        <source>Sowohl die lokale Datei
%1
als auch die Dropbox-Datei
%2
wurden seit der letzten Synchronisation geändert.
</source>
        <translation>Atât fișierul local
%1
cât și fișierul Dropbox
%2
au fost modificate de la ultima sincronizare.
</translation>
    </message>
    <message>
        <source>Dateifehler!
Backup der Dropbox-Datei ist fehlgeschlagen.
Die Dropbox Synchronisation wurde abgebrochen.</source>
        <translation>Eroare de fișier!
Copia de siguranță a fișierului Dropbox a eșuat.
Sincronizarea Dropbox a fost întreruptă.</translation>
    </message>
    <message>
        <source>Es ist ein Datei-Konflikt entstanden:

</source>
        <translation>A apărut un conflict de fișiere:

</translation>
    </message>
    <message>
        <source>
Die Dropbox-Datei wird durch die lokale Datei ersetzt.
Ein Backup der Dropbox-Datei finden Sie unter
%1</source>
        <translation>
Fișierul Dropbox este înlocuit cu fișierul local.
O copie de siguranță a fișierului Dropbox găsiți la
%1</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox-Synchronisation eingeschaltet.
Da die Datei nicht existiert, wird die Dropbox-Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>Pentru fișierul
%1
este activată sincronizarea Dropbox.
Deoarece fișierul nu există, sincronizarea Dropbox este dezactivată pentru acest fișier.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox-Synchronisation eingeschaltet.
Da die Dropbox-Datei nicht existiert, wird die Dropbox-Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>Pentru fișierul
%1
este activată sincronizarea Dropbox.
Deoarece fișierul Dropbox nu există, sincronizarea Dropbox este dezactivată pentru acest fișier.</translation>
    </message>
    <message>
        <source>

Soll die zugehörige Dropbox-Datei gelöscht werden?</source>
        <translation>

Ștergeți fișierul Dropbox aferent?</translation>
    </message>
    <message>
        <source>Dropbox-Datei löschen</source>
        <translation>Ștergere fișier Dropbox</translation>
    </message>
    <message>
        <source>Dropbox-Datei behalten</source>
        <translation>Păstrare fișier Dropbox</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.
Sie müssen die Datei manuell löschen.</source>
        <translation>Fișierul
%1
nu a putut fi șters.
Trebuie să ștergeți fișierul manual.</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Dropbox Ordner
%2
kopiert.</source>
        <translation>Documentul %1 este copiat în dosarul Dropbox
%2
.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Dropbox Ordner
%2
fehlgeschlagen.

</source>
        <translation>Copierea documentului %1 în dosarul Dropbox
%2
a eșuat.

</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
%2
fehlgeschlagen.

</source>
        <translation>Copierea documentului %1 în dosarul
%2
a eșuat.

</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Ordner
%2
kopiert.</source>
        <translation>Documentul %1 este copiat în dosarul
%2
.</translation>
    </message>
    <message>
        <source>Die Zieldatei ist momentan zur Bearbeitung geöffnet.</source>
        <translation>Fișierul de destinație este deschis momentan pentru editare.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist für das Musterprojekt nicht möglich.</source>
        <translation>Sincronizarea Dropbox nu este posibilă pentru proiectul exemplu.</translation>
    </message>
    <message>
        <source>Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>Sincronizarea nu poate fi activată pentru acest document,
deoarece fișierul %1 este protejat la scriere.</translation>
    </message>
    <message>
        <source>Mit dem Einschalten der Synchronisation über Dropbox stellen Sie das Dokument zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.
Die Synchronisation erfolgt automatisch über ihren Dropbox-Ordner.
Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.
Wenn die mobile Bearbeitung des Dokuments dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in Ihrer Dropbox freizugeben.

Vorgang fortsetzen?</source>
        <translation>Prin activarea sincronizării prin Dropbox puneți documentul la dispoziție pentru editare pe un dispozitiv mobil (smartphone, tabletă, laptop).
Sincronizarea are loc automat prin dosarul dvs. Dropbox.
Asigurați-vă că documentul nu este editat niciodată simultan pe ambele dispozitive, altfel apare un conflict.
Când editarea mobilă a documentului nu mai este necesară, dezactivați sincronizarea pentru a elibera spațiul din Dropbox-ul dvs.

Continuați?</translation>
    </message>
    <message>
        <source>neues Dokument</source>
        <translation>document nou</translation>
    </message>
    <message>
        <source>Das Dokument wurde noch nicht gespeichert.
Sie müssen das Dokument speichern, um es zur Synchronisation freizugeben.</source>
        <translation>Documentul nu a fost încă salvat.
Trebuie să salvați documentul pentru a-l pune la dispoziție pentru sincronizare.</translation>
    </message>
    <message>
        <source>Die Dokument-Datei wurde nicht gefunden!</source>
        <translation>Fișierul documentului nu a fost găsit!</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox kann für das Dokument
%1
nicht eingeschaltet werden.
Es existiert bereits ein Dokument gleichen Namens im Dropbox Ordner, das aus anderer Quelle stammt.</source>
        <translation>Sincronizarea prin Dropbox nu poate fi activată pentru documentul
%1
.
În dosarul Dropbox există deja un document cu același nume, provenit din altă sursă.</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox kann für das Dokument
%1
nicht eingeschaltet werden, da sie bereits für ein anderes Dokument gleichen Namens
(%2)
eingeschaltet ist.
Schalten Sie die bestehende Synchronisation aus und versuchen Sie es erneut.</source>
        <translation>Sincronizarea prin Dropbox nu poate fi activată pentru documentul
%1
, deoarece este deja activată pentru alt document cu același nume
(%2)
.
Dezactivați sincronizarea existentă și încercați din nou.</translation>
    </message>
    <message>
        <source>Das Dokument wird gespeichert.</source>
        <translation>Documentul este salvat.</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Synchronisation über Dropbox konnte für das Dokument
%1
nicht eingeschaltet werden.
</source>
        <translation>A apărut o eroare la salvarea documentului!
Sincronizarea prin Dropbox nu a putut fi activată pentru documentul
%1
.
</translation>
    </message>
    <message>
        <source>Das Dokument wird in den Dropbox-Ordner kopiert.</source>
        <translation>Documentul este copiat în dosarul Dropbox.</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Dropbox-Software hochgeladen.
Dieser Vorgang kann mehrere Minuten dauern (Dateigröße: %1 MB)
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>Programul Dropbox încarcă acum documentul în fundal.
Această operațiune poate dura câteva minute (dimensiunea fișierului: %1 MB)
Apoi documentul este disponibil pentru editare pe dispozitivul mobil.
</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Dropbox-Software hochgeladen.
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>Programul Dropbox încarcă acum documentul în fundal.
Apoi documentul este disponibil pentru editare pe dispozitivul mobil.
</translation>
    </message>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Autorizare Dropbox</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox ist in dieser Installation nicht eingerichtet.
Der Dropbox-Unterordner &apos;%1&apos; kann daher nicht angelegt werden.</source>
        <translation>Sincronizarea prin Dropbox nu este configurată în această instalare.
De aceea subdosarul Dropbox &apos;%1&apos; nu poate fi creat.</translation>
    </message>
    <message>
        <source>Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da der Dropbox-Unterordner für den Austausch der Velquist-Dateien noch nicht
in Ihrem Dropbox Ordner existiert.

Wiederholen Sie den Vorgang, sobald die Dropbox-Software Ihren Dropbox-Ordner aktualisiert hat.</source>
        <translation>Sincronizarea nu poate fi activată pentru acest document,
deoarece subdosarul Dropbox pentru schimbul fișierelor Velquist nu există încă
în dosarul dvs. Dropbox.

Repetați operațiunea imediat ce programul Dropbox a actualizat dosarul dvs. Dropbox.</translation>
    </message>
    <message>
        <source>Dropbox Autorisierungsfehler</source>
        <translation>Eroare de autorizare Dropbox</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Velquist-Software wurde mit folgendem Fehler abgebrochen: 

Fehler: %1 - %2</source>
        <translation>Autorizarea Dropbox a programului Velquist a fost întreruptă cu următoarea eroare: 

Eroare: %1 - %2</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Velquist-Software wurde nicht durchgeführt.
Der Vorgang wird abgebrochen.</source>
        <translation>Autorizarea Dropbox a programului Velquist nu a fost efectuată.
Operațiunea este întreruptă.</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox wurde ausgeschaltet.
Das Dokument steht nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.</source>
        <translation>Sincronizarea prin Dropbox a fost dezactivată.
Documentul nu mai este disponibil pentru editare pe un dispozitiv mobil (smartphone, tabletă, laptop).</translation>
    </message>
    <message>
        <source>Mit dem Ausschalten der Synchronisation über Dropbox steht das Dokument nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.

Vorgang fortsetzen?</source>
        <translation>Prin dezactivarea sincronizării prin Dropbox, documentul nu mai este disponibil pentru editare pe un dispozitiv mobil (smartphone, tabletă, laptop).

Continuați?</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument nicht eingeschaltet.</source>
        <translation>Sincronizarea nu este activată pentru acest document.</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.

Synchronisation trotzdem ausschalten?</source>
        <translation>Eroare în dosarul Dropbox:
Subdosarul &apos;%1&apos; nu există în dosarul Dropbox
 %2.

Dezactivați totuși sincronizarea?</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Die Datei %1 existiert nicht im Dropbox-Ordner
 %2.

Synchronisation trotzdem ausschalten?</source>
        <translation>Eroare în dosarul Dropbox:
Fișierul %1 nu există în dosarul Dropbox
 %2.

Dezactivați totuși sincronizarea?</translation>
    </message>
    <message>
        <source>Es steht noch eine Austauschdatei zum Import an.
Sie können die Austauschdatei
- jetzt importieren (empfohlen!)
- aus dem Dropbox-Ordner löschen.
- für einen späteren manuellen Import im Dropbox-Ordner belassen.
</source>
        <translation>Un fișier de schimb așteaptă să fie importat.
Puteți
- importa fișierul de schimb acum (recomandat!)
- șterge fișierul din dosarul Dropbox.
- lăsa fișierul în dosarul Dropbox pentru un import manual ulterior.
</translation>
    </message>
    <message>
        <source>Es stehen noch %1 Austauschdateien zum Import an.
Sie können die Austauschdateien
- jetzt importieren (empfohlen!)
- aus dem Dropbox-Ordner löschen.
- für einen späteren manuellen Import im Dropbox-Ordner belassen.
</source>
        <translation>%1 fișiere de schimb așteaptă să fie importate.
Puteți
- importa fișierele de schimb acum (recomandat!)
- șterge fișierele din dosarul Dropbox.
- lăsa fișierele în dosarul Dropbox pentru un import manual ulterior.
</translation>
    </message>
    <message>
        <source>Austauschdatei importieren</source>
        <translation>Importare fișier de schimb</translation>
    </message>
    <message>
        <source>Austauschdatei löschen</source>
        <translation>Ștergere fișier de schimb</translation>
    </message>
    <message>
        <source>Austauschdateien importieren</source>
        <translation>Importare fișiere de schimb</translation>
    </message>
    <message>
        <source>Austauschdateien löschen</source>
        <translation>Ștergere fișiere de schimb</translation>
    </message>
    <message>
        <source>Soll die Austauschdatei wirklich aus dem Dropbox-Ordner gelöscht werden?
</source>
        <translation>Sigur doriți să ștergeți fișierul de schimb din dosarul Dropbox?
</translation>
    </message>
    <message>
        <source>Sollen die Austauschdateien wirklich aus dem Dropbox-Ordner gelöscht werden?
</source>
        <translation>Sigur doriți să ștergeți fișierele de schimb din dosarul Dropbox?
</translation>
    </message>
    <message>
        <source>Dropbox Konflikt</source>
        <translation>Conflict Dropbox</translation>
    </message>
    <message>
        <source>Sie haben Änderungen am Dokument vorgenommen, obwohl Änderungen vom Mobilgerät zur Synchronisation anstehen.

Vorgang fortsetzen?</source>
        <translation>Ați făcut modificări în document, deși modificări de pe dispozitivul mobil așteaptă sincronizarea.

Continuați?</translation>
    </message>
    <message>
        <source>aktuelle Änderungen verwerfen</source>
        <translation>renunțare la modificările curente</translation>
    </message>
    <message>
        <source>Änderungen des Mobilgeräts verwerfen</source>
        <translation>Renunțare la modificările dispozitivului mobil</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen jetzt speichern?</source>
        <translation>Doriți să salvați modificările acum?</translation>
    </message>
    <message>
        <source>Änderungen jetzt speichern</source>
        <translation>Salvare modificări acum</translation>
    </message>
    <message>
        <source>Änderungen später speichern</source>
        <translation>Salvare modificări mai târziu</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Synchronisation über Dropbox konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>A apărut o eroare la salvarea documentului!
Sincronizarea prin Dropbox nu a putut fi dezactivată pentru documentul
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
        <translation>Eroare la închiderea documentului.
Sincronizarea prin Dropbox nu a putut fi dezactivată pentru documentul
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
        <translation>A apărut o eroare la deschiderea documentului!
Sincronizarea prin Dropbox nu a putut fi dezactivată pentru documentul
%1
.
</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox ist für keine Datei eingeschaltet.</source>
        <translation>Sincronizarea prin Dropbox nu este activată pentru niciun fișier.</translation>
    </message>
    <message>
        <source>Kurzanleitung Dropbox Synchronisation</source>
        <translation>Ghid scurt pentru sincronizarea Dropbox</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Fotos in das Fotoalbum übernommen werden sollen.</source>
        <translation>Selectați aici rapoartele ale căror fotografii vor fi preluate în albumul foto.</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Încărcare album foto</translation>
    </message>
    <message>
        <source>Der Bautagesbericht enthält keine Fotos!</source>
        <translation>Raportul zilnic nu conține fotografii!</translation>
    </message>
    <message>
        <source>Der ausgewählte Bautagesbericht enthält keine Fotos!</source>
        <translation>Raportul zilnic selectat nu conține fotografii!</translation>
    </message>
    <message>
        <source>Die ausgewählten Bautagesberichte enthalten keine Fotos!</source>
        <translation>Rapoartele zilnice selectate nu conțin fotografii!</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>Fișier lipsă</translation>
    </message>
    <message>
        <source>Manuelle Synchronisation</source>
        <translation>Sincronizare manuală</translation>
    </message>
    <message>
        <source>Gehört dieser Import zu einem auf diesem Computer vorhandenen Merkfolio?
Oder möchten Sie ein mit der App erstelltes Merkfolio erstmals importieren?</source>
        <translation>Acest import aparține unui Merkfolio existent pe acest calculator?
Sau doriți să importați pentru prima dată un Merkfolio creat cu aplicația?</translation>
    </message>
    <message>
        <source>Vorhandenes Merkfolio auswählen</source>
        <translation>Selectare Merkfolio existent</translation>
    </message>
    <message>
        <source>Neues Merkfolio von App importieren</source>
        <translation>Importare Merkfolio nou din aplicație</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Soll die Merkfolio-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>Fișierul de schimb selectat aparține fișierului Merkfolio %1.
Deschideți acum fișierul Merkfolio pentru a importa fișierul de schimb?</translation>
    </message>
    <message>
        <source>Merkfolio-Datei wählen</source>
        <translation>Selectare fișier Merkfolio</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei mit dem Namen %1 auswählen.
Datei erneut auswählen?
</source>
        <translation>Trebuie să selectați un fișier cu numele %1.
Selectați din nou fișierul?
</translation>
    </message>
    <message>
        <source>manuelle Synchronisation</source>
        <translation>sincronizare manuală</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox Synchronisation eingeschaltet.

Wenn Sie die Datei manuell synchronisieren, wird die Dropbox Synchronisation ausgeschaltet. Sie können nach der manuellen Synchronisation die Datei wieder zur Dropbox-Synchronisation anmelden.

Dropbox Synchronisation jetzt ausschalten und die Datei manuell synchronisieren?</source>
        <translation>Pentru fișierul
%1
este activată sincronizarea Dropbox.

Dacă sincronizați fișierul manual, sincronizarea Dropbox este dezactivată. După sincronizarea manuală puteți înregistra din nou fișierul pentru sincronizarea Dropbox.

Dezactivați acum sincronizarea Dropbox și sincronizați fișierul manual?</translation>
    </message>
    <message>
        <source>Es wurden Berichte abgeschlossen.
Da das Abschließen von Berichten interne Änderungen an den Stammdaten verursacht,  müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Au fost încheiate rapoarte.
Deoarece încheierea rapoartelor produce modificări interne ale datelor de bază,  trebuie să exportați manual datele de bază și să le sincronizați cu dispozitivele mobile.

Exportați acum datele de bază?
</translation>
    </message>
    <message>
        <source>Die Reihenfolge der Firmen in der Firmenliste wurde geändert.
Wenn Sie diese Änderung für die mobilen Endgeräte übernehmen wollen, müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Ordinea firmelor în lista de firme a fost modificată.
Dacă doriți să preluați această modificare pe dispozitivele mobile, trebuie să exportați manual datele de bază și să le sincronizați cu dispozitivele mobile.

Exportați acum datele de bază?
</translation>
    </message>
    <message>
        <source>Die Stammdaten des Dokuments wurden geändert.
Wenn diese Änderung auf die mobilen Geräte übertragen werden soll, müssen Sie die Stammdaten manuell exportieren und in die mobilen Geräte importieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Datele de bază ale documentului au fost modificate.
Dacă această modificare trebuie transferată pe dispozitivele mobile, trebuie să exportați manual datele de bază și să le importați pe dispozitivele mobile.

Exportați acum datele de bază?
</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>Card SD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>manuelle Synchronisation für dieses Dokument ausschalten</source>
        <translation>dezactivarea sincronizării manuale pentru acest document</translation>
    </message>
    <message>
        <source>Sie speichern ein Dokument, dessen Struktur erweitert wurde.
Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Salvați un document a cărui structură a fost extinsă.
Pentru acest document este activată sincronizarea cu un dispozitiv mobil.
Pentru o sincronizare fără erori trebuie să instalați pe dispozitivul mobil cea mai nouă versiune a aplicației Merkfolio!
</translation>
    </message>
    <message>
        <source>Sie haben die Synchronisation mit einem mobilen Endgerät für ein Dokument eingeschaltet, dessen Struktur erweitert wurde.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Ați activat sincronizarea cu un dispozitiv mobil pentru un document a cărui structură a fost extinsă.
Pentru o sincronizare fără erori trebuie să instalați pe dispozitivul mobil cea mai nouă versiune a aplicației Merkfolio!
</translation>
    </message>
    <message>
        <source>Berichtsvorlage Dateien (*.xml)</source>
        <translation>Fișiere șablon de raport (*.xml)</translation>
    </message>
    <message>
        <source>Fehler bei Berichtsvorlage</source>
        <translation>Eroare la șablonul de raport</translation>
    </message>
    <message>
        <source>Bericht erstellen</source>
        <translation>Creare raport</translation>
    </message>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Salvare ca document PDF</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>Fișiere PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Berichtsvorlage</source>
        <translation>Eroare la deschiderea șablonului de raport</translation>
    </message>
    <message>
        <source>Konnte die Berichtsvorlage %1 nicht öffnen, bitte Berichtsdatei auswählen.</source>
        <translation>Șablonul de raport %1 nu a putut fi deschis, selectați fișierul raportului.</translation>
    </message>
    <message>
        <source>Berichtsvorlage auswählen</source>
        <translation>Selectare șablon de raport</translation>
    </message>
    <message>
        <source> Projektdatenblatt.pdf</source>
        <translation> Fișa proiectului.pdf</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>Baza de date de export nu a putut fi creată!</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Export date de bază</translation>
    </message>
    <message>
        <source>Ein Stammdaten-Export ist für das Musterprojekt nicht möglich.</source>
        <translation>Exportul datelor de bază nu este posibil pentru proiectul exemplu.</translation>
    </message>
    <message>
        <source>Die Datei wird vor dem Exportieren der Stammdaten gespeichert!
Export der Stammdaten fortsetzen?</source>
        <translation>Fișierul este salvat înainte de exportul datelor de bază!
Continuați exportul datelor de bază?</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>Exportul datelor de bază nu poate fi efectuat pentru acest document,
deoarece fișierul %1 este protejat la scriere.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um den Stammdaten Export durchführen zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>Documentul a fost creat cu o versiune anterioară a programului.
Pentru a putea efectua exportul datelor de bază, trebuie salvat acum în formatul de fișier actual.
Apoi nu veți mai putea edita documentul cu versiuni anterioare ale programului.

Continuați?</translation>
    </message>
    <message>
        <source>Die Stammdaten dieser Datei wurden bereits exportiert nach %0.
Export der Stammdaten fortsetzen?</source>
        <translation>Datele de bază ale acestui fișier au fost deja exportate în %0.
Continuați exportul datelor de bază?</translation>
    </message>
    <message>
        <source>Sie können nicht in die Originaldatei exportieren!</source>
        <translation>Nu puteți exporta în fișierul original!</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox Synchronisation eingeschaltet.

Dropbox Synchronisation jetzt ausschalten und für Datei 
%2
einschalten?</source>
        <translation>Pentru fișierul
%1
este activată sincronizarea Dropbox.

Dezactivați acum sincronizarea Dropbox și o activați pentru fișierul 
%2
?</translation>
    </message>
    <message>
        <source>Fehler bei Synchronisation der Autovervollständigen-Texte</source>
        <translation>Eroare la sincronizarea textelor de completare automată</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Austausch-Datei für Autovervollständigen-Texte
%1:
%2

Die Autovervollständigen-Texte konnten nicht synchronisiert werden.</source>
        <translation>Eroare la citirea fișierului de schimb pentru textele de completare automată
%1:
%2

Textele de completare automată nu au putut fi sincronizate.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um das Dokument synchronisieren zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>Documentul a fost creat cu o versiune anterioară a programului.
Pentru a putea fi sincronizat, trebuie salvat acum în formatul de fișier actual.
Apoi nu veți mai putea edita documentul cu versiuni anterioare ale programului.

Continuați?</translation>
    </message>
    <message>
        <source>Die Dropbox-Datei
%1
ist beschädigt oder keine vollständige Merkfolio-Datei.
Sie wurde nicht übernommen und nicht verändert; die Datei
%2
bleibt, wie sie war.</source>
        <translation>Fișierul Dropbox
%1
este deteriorat sau nu este un fișier Merkfolio complet.
Nu a fost preluat și nici modificat; fișierul
%2
rămâne așa cum era.</translation>
    </message>
    <message>
        <source>Arbeitskopien früherer Sitzungen</source>
        <translation>Copii de lucru ale sesiunilor anterioare</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde ersetzt oder verschoben, seit sie geöffnet wurde. %2</source>
        <translation>Fișierul
%1
a fost înlocuit sau mutat de când a fost deschis. %2</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>Doriți să salvați modificările într-un fișier nou?</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.</source>
        <translation>Documentul a fost modificat.</translation>
    </message>
    <message>
        <source>Diese Datei ist nur zum Lesen geöffnet: Unter dem Namen ihrer Sperrdatei liegt eine Datei des Benutzers %1, die Merkfolio weder ändert noch entfernt. Ihre Änderungen können Sie über &apos;Datei&apos; und &apos;Speichern unter&apos; unter einem anderen Namen oder in einem anderen Ordner speichern.</source>
        <translation>Acest fișier este deschis doar pentru citire: sub numele fișierului său de blocare se află un fișier al utilizatorului %1, pe care Merkfolio nu îl modifică și nu îl elimină. Puteți salva modificările sub alt nume sau în alt dosar cu comanda „Salvare ca” din meniul „Fișier”.</translation>
    </message>
    <message>
        <source>Diese Datei ist nur zum Lesen geöffnet: Sie haben keine Schreibrechte für sie. Ihre Änderungen können Sie über &apos;Datei&apos; und &apos;Speichern unter&apos; unter einem anderen Namen oder in einem anderen Ordner speichern.</source>
        <translation>Acest fișier este deschis doar pentru citire: nu aveți drepturi de scriere pentru el. Puteți salva modificările sub alt nume sau în alt dosar cu comanda „Salvare ca” din meniul „Fișier”.</translation>
    </message>
    <message>
        <source>%0 [schreibgeschützt] - Merkfolio</source>
        <translation>%0 [doar citire] - Merkfolio</translation>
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
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Vorherige Dateien...</source>
        <translation>Fișiere recente...</translation>
    </message>
    <message>
        <source>Synchronisierte Dateien...</source>
        <translation>Fișiere sincronizate...</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Tipărire</translation>
    </message>
    <message>
        <source>Stammdaten</source>
        <translation>Date de bază</translation>
    </message>
    <message>
        <source>Firmen Im-/Export</source>
        <translation>Import/export firme</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <source>Das ist die Synchronisation</source>
        <translation>Aceasta este sincronizarea</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Export des Merkfolios </source>
        <translation>Exportul Merkfolio </translation>
    </message>
    <message>
        <source>Export der Stammdaten </source>
        <translation>Exportul datelor de bază </translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Bară de instrumente</translation>
    </message>
    <message>
        <source>Das ist die Firmenliste</source>
        <translation>Aceasta este lista de firme</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Erstellt ein neues Merkfolio</source>
        <translation>Creează un Merkfolio nou</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Deschidere</translation>
    </message>
    <message>
        <source>Öffnet ein bestehendes Merkfolio </source>
        <translation>Deschide un Merkfolio existent </translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Speichert das aktive Merkfolio</source>
        <translation>Salvează Merkfolio activ</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Salvare ca</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Raportul zilnic curent</translation>
    </message>
    <message>
        <source>Druckt den aktuellen Bautagesbericht</source>
        <translation>Tipărește raportul zilnic curent</translation>
    </message>
    <message>
        <source>Druckt mehrere oder alle Bautagesberichte</source>
        <translation>Tipărește mai multe sau toate rapoartele zilnice</translation>
    </message>
    <message>
        <source>Leeres Formblatt</source>
        <translation>Formular gol</translation>
    </message>
    <message>
        <source>Druckt ein leeres Formblatt</source>
        <translation>Tipărește un formular gol</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Listă de firme</translation>
    </message>
    <message>
        <source>Druckt die Firmenliste</source>
        <translation>Tipărește lista de firme</translation>
    </message>
    <message>
        <source>Druckereinstellungen</source>
        <translation>Setări imprimantă</translation>
    </message>
    <message>
        <source>Seitenansicht Baubericht</source>
        <translation>Vizualizare pagină raport</translation>
    </message>
    <message>
        <source>Zeigt die Seitenansicht</source>
        <translation>Afișează vizualizarea paginii</translation>
    </message>
    <message>
        <source>PDF-Datei vom aktuellen Bautagesbericht</source>
        <translation>Fișier PDF al raportului zilnic curent</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Erstellt einen neuen Bautagesbericht</source>
        <translation>Creează un raport zilnic nou</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Kopiert einen bestehenden Bautagesbericht</source>
        <translation>Copiază un raport zilnic existent</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Löscht einen bestehenden Bautagesbericht</source>
        <translation>Șterge un raport zilnic existent</translation>
    </message>
    <message>
        <source>Per E-Mail versenden</source>
        <translation>Trimitere prin e-mail</translation>
    </message>
    <message>
        <source>Emailversand des aktuellen Bautagesberichtes</source>
        <translation>Trimiterea prin e-mail a raportului zilnic curent</translation>
    </message>
    <message>
        <source>Baubericht für Pocket PC</source>
        <translation>Raport pentru Pocket PC</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Baubericht aus Pocket PC</source>
        <translation>Raport din Pocket PC</translation>
    </message>
    <message>
        <source>Import aus anderem Merkfolio</source>
        <translation>Import din alt Merkfolio</translation>
    </message>
    <message>
        <source>Projektdaten bearbeiten</source>
        <translation>Editare date proiect</translation>
    </message>
    <message>
        <source>Öffnet die Projektdaten zur Bearbeitung</source>
        <translation>Deschide datele proiectului pentru editare</translation>
    </message>
    <message>
        <source>Logo hinzufügen / bearbeiten</source>
        <translation>Adăugare / editare siglă</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Startet die Suchfunktion</source>
        <translation>Pornește căutarea</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Selectați limba</translation>
    </message>
    <message>
        <source>Statusleiste</source>
        <translation>Bară de stare</translation>
    </message>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Deschidere album foto</translation>
    </message>
    <message>
        <source>Öffnet das Fotoalbum</source>
        <translation>Deschide albumul foto</translation>
    </message>
    <message>
        <source>Tips und Tricks</source>
        <translation>Sfaturi și trucuri</translation>
    </message>
    <message>
        <source>Startet die Merkfolio Hilfe</source>
        <translation>Pornește ajutorul Merkfolio</translation>
    </message>
    <message>
        <source>Info über Merkfolio</source>
        <translation>Despre Merkfolio</translation>
    </message>
    <message>
        <source>Erster Baubericht</source>
        <translation>Primul raport</translation>
    </message>
    <message>
        <source>Geht zum ersten Bautagesbericht</source>
        <translation>Merge la primul raport zilnic</translation>
    </message>
    <message>
        <source>Vorheriger Baubericht</source>
        <translation>Raportul anterior</translation>
    </message>
    <message>
        <source>Geht zum vorherigen Bautagesbericht</source>
        <translation>Merge la raportul zilnic anterior</translation>
    </message>
    <message>
        <source>Nächster Baubericht</source>
        <translation>Raportul următor</translation>
    </message>
    <message>
        <source>Geht zum nächsten Bautagesbericht</source>
        <translation>Merge la raportul zilnic următor</translation>
    </message>
    <message>
        <source>Letzter Baubericht</source>
        <translation>Ultimul raport</translation>
    </message>
    <message>
        <source>Geht zum letzten Bautagesbericht</source>
        <translation>Merge la ultimul raport zilnic</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Afișare</translation>
    </message>
    <message>
        <source>Geht zum eingegebenen Bautagesbericht</source>
        <translation>Merge la raportul zilnic introdus</translation>
    </message>
    <message>
        <source>Platzhalter</source>
        <translation>Substituent</translation>
    </message>
    <message>
        <source>Nummer ändern</source>
        <translation>Modificare număr</translation>
    </message>
    <message>
        <source>Speichern/Verwerfen-Knöpfe</source>
        <translation>Butoane Salvare/Renunțare</translation>
    </message>
    <message>
        <source>Firmenliste für Pocket PC</source>
        <translation>Listă de firme pentru Pocket PC</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Modificare fonturi</translation>
    </message>
    <message>
        <source>Texte ändern - Druck</source>
        <translation>Modificare texte - tipărire</translation>
    </message>
    <message>
        <source>Texte ändern - Eingabe</source>
        <translation>Modificare texte - introducere</translation>
    </message>
    <message>
        <source>Textvorschläge verwenden</source>
        <translation>Folosire sugestii de text</translation>
    </message>
    <message>
        <source>Bildgröße Fotos einstellen</source>
        <translation>Setare dimensiune fotografii</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Listă de defecte</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Setări de tipărire</translation>
    </message>
    <message>
        <source>Firmenliste bearbeiten</source>
        <translation>Editare listă de firme</translation>
    </message>
    <message>
        <source>Projektdatenblatt</source>
        <translation>Fișa proiectului</translation>
    </message>
    <message>
        <source>Eigene Berichte...</source>
        <translation>Rapoarte proprii...</translation>
    </message>
    <message>
        <source>Eigene Berichte erstellen</source>
        <translation>Creare rapoarte proprii</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Copii de siguranță</translation>
    </message>
    <message>
        <source>Nachtragen</source>
        <translation>Completare ulterioară</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Inserare</translation>
    </message>
    <message>
        <source>Fügt einen neuen Bautagesbericht ein</source>
        <translation>Inserează un raport zilnic nou</translation>
    </message>
    <message>
        <source>Stammdaten in neue Datei kopieren</source>
        <translation>Copierea datelor de bază într-un fișier nou</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Export date de bază</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Dezactivează verificarea ortografică</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimente</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Întârzieri</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Dispoziții</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Lucrări suplimentare</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiale de construcție</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Lucrări de construcție importante</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Planuri și documente</translation>
    </message>
    <message>
        <source>Einstellungen sichern/laden</source>
        <translation>Salvare/încărcare setări</translation>
    </message>
    <message>
        <source>Import der Einstellungen</source>
        <translation>Importul setărilor</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Verificare ortografie</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Încărcare album foto</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Format de ieșire date firmă</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten</source>
        <translation>Pontaje personal pe șantier</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Utilizarea utilajelor</translation>
    </message>
    <message>
        <source>Für geöffnetes Merkfolio Dropbox-Synchronisation einschalten</source>
        <translation>Activare sincronizare Dropbox pentru Merkfolio deschis</translation>
    </message>
    <message>
        <source>Für geöffnetes Merkfolio Dropbox-Synchronisation ausschalten</source>
        <translation>Dezactivare sincronizare Dropbox pentru Merkfolio deschis</translation>
    </message>
    <message>
        <source>Erst-Import eines Merkfolios von anderem Gerät per Dropbox</source>
        <translation>Primul import al unui Merkfolio de pe alt dispozitiv prin Dropbox</translation>
    </message>
    <message>
        <source>Liste der Dateien mit eingeschalteter Synchronisation anzeigen</source>
        <translation>Afișarea listei fișierelor cu sincronizare activată</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Merkfolios mit einem Mobilgerät?</source>
        <translation>Cum sincronizez Merkfolio cu un dispozitiv mobil?</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Merkfolios mit einem Notebook?</source>
        <translation>Cum sincronizez Merkfolio cu un laptop?</translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation>Verificare actualizări</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Curățarea bazei de date</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen einstellen</source>
        <translation>Setare dimensiune schițe</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Exportare imagini</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Deschidere proiect exemplu</translation>
    </message>
    <message>
        <source>Öffnet das Musterprojekt</source>
        <translation>Deschide proiectul exemplu</translation>
    </message>
    <message>
        <source>Starthilfe</source>
        <translation>Primii pași</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Calendarul rapoartelor</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Rapoarte zilnice</translation>
    </message>
    <message>
        <source>Import aus externer Adress-Datei</source>
        <translation>Import din fișier extern de adrese</translation>
    </message>
    <message>
        <source>Import externer Adressdaten in die Firmenliste</source>
        <translation>Importul adreselor externe în lista de firme</translation>
    </message>
    <message>
        <source>Diktate verwalten</source>
        <translation>Gestionare dictări</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation per Email</source>
        <translation>Exportul Merkfolio pentru sincronizare prin e-mail</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>Card SD</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation mit SD-Karte</source>
        <translation>Exportul Merkfolio pentru sincronizare cu card SD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation über USB-Kabel</source>
        <translation>Exportul Merkfolio pentru sincronizare prin cablu USB</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation per Email</source>
        <translation>Exportul datelor de bază pentru sincronizare prin e-mail</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation mit SD-Karte</source>
        <translation>Exportul datelor de bază pentru sincronizare cu card SD</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation über USB-Kabel</source>
        <translation>Exportul datelor de bază pentru sincronizare prin cablu USB</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importare</translation>
    </message>
    <message>
        <source>Importiert Bautagesberichte aus einer Synchronisationsdatei</source>
        <translation>Importă rapoarte zilnice dintr-un fișier de sincronizare</translation>
    </message>
    <message>
        <source>Import von Bauberichten</source>
        <translation>Import de rapoarte</translation>
    </message>
</context>
<context>
    <name>HNXMasterDataFile</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Fișierul %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei.</source>
        <translation>Nu există suficient spațiu liber pe disc.</translation>
    </message>
</context>
<context>
    <name>HNXOutputFile</name>
    <message>
        <source>Der Ordner
%1
kann nicht geöffnet werden: %2</source>
        <translation>Dosarul
%1
nu poate fi deschis: %2</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
kann Merkfolio nicht nachsehen: %2</source>
        <translation>Sub numele
%1
Merkfolio nu poate verifica ce se află: %2</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist in Gebrauch: ein Programm hält sie gesperrt, so wie Merkfolio ein geöffnetes Merkfolio und seine Sperrdatei hält, oder Merkfolio kann das nicht prüfen. Merkfolio ersetzt sie nicht; bitte wählen Sie einen anderen Namen.</source>
        <translation>Fișierul
%1
este în uz: un program îl ține blocat, așa cum Merkfolio ține un jurnal deschis și fișierul său de blocare, sau Merkfolio nu poate verifica acest lucru. Merkfolio nu îl înlocuiește; alegeți un alt nume.</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht geschrieben.</source>
        <translation>Fișierul nu a fost scris.</translation>
    </message>
</context>
<context>
    <name>HNXOutputSelectDialog</name>
    <message>
        <source>Ausgabe wählen</source>
        <translation>Selectare ieșire</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Salvare ca &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>Tipă&amp;rire</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Anulare</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumDialog</name>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Deschidere album foto</translation>
    </message>
    <message>
        <source>Wählen Sie das Layout des Fotoalbums:</source>
        <translation>Selectați aspectul albumului foto:</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Aspect album foto:</translation>
    </message>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Tabel de fotografii cu texte</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Coloană de fotografii cu texte</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Coloană de fotografii numai cu comentariile fotografiilor</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Selectare aspect propriu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>Eroare în fișierul %1, rândul %2!

Mesaj:
%3</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumUploadDialog</name>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Tabel de fotografii cu texte</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Coloană de fotografii cu texte</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Coloană de fotografii numai cu comentariile fotografiilor</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Selectare aspect propriu</translation>
    </message>
    <message>
        <source>Das Fotoalbum umfasst %1 Fotos.</source>
        <translation>Albumul foto cuprinde %1 fotografii.</translation>
    </message>
    <message>
        <source>Fotos pro Seite:</source>
        <translation>Fotografii pe pagină:</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Încărcare album foto</translation>
    </message>
    <message>
        <source>Passwort speichern</source>
        <translation>Salvare parolă</translation>
    </message>
    <message>
        <source>Hochladen</source>
        <translation>Încărcare</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gazdă</translation>
    </message>
    <message>
        <source>z.B.: domain.de</source>
        <translation>de ex.: domain.ro</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>ID utilizator</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Ziel-Dateiname 
(inkl. Pfad)</source>
        <translation>Numele fișierului de destinație 
(inclusiv calea)</translation>
    </message>
    <message>
        <source>z.B.: projekte/projekt-1/fotos.html</source>
        <translation>de ex.: proiecte/proiect-1/fotografii.html</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Aspect album foto:</translation>
    </message>
    <message>
        <source>Das Passwort konnte nicht im Schlüsselbund gespeichert werden.</source>
        <translation>Parola nu a putut fi salvată în portchei.</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Selectare fișier de aspect</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Fișiere de aspect pentru albumul foto (*.js)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Es ist kein Merkfolio geöffnet.</source>
        <translation>Nu este deschis niciun Merkfolio.</translation>
    </message>
    <message>
        <source>Sie müssen ein Layout auswählen!</source>
        <translation>Trebuie să selectați un aspect!</translation>
    </message>
    <message>
        <source>Sie müssen einen Hostnamen eingeben!</source>
        <translation>Trebuie să introduceți un nume de gazdă!</translation>
    </message>
    <message>
        <source>Sie müssen eine User-ID eingeben!</source>
        <translation>Trebuie să introduceți un ID de utilizator!</translation>
    </message>
    <message>
        <source>Sie müssen ein Passwort eingeben!</source>
        <translation>Trebuie să introduceți o parolă!</translation>
    </message>
    <message>
        <source>Sie müssen einen Dateinamen eingeben!</source>
        <translation>Trebuie să introduceți un nume de fișier!</translation>
    </message>
    <message>
        <source>Fehlende Eingabe</source>
        <translation>Date lipsă</translation>
    </message>
    <message>
        <source>Hochladen wird vorbereitet.</source>
        <translation>Se pregătește încărcarea.</translation>
    </message>
    <message>
        <source>Layout-Script
%1
konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Scriptul de aspect
%1
nu a putut fi deschis.
Albumul foto nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: HTML-Datei wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Eroare în scriptul de aspect: fișierul HTML nu a fost creat.
Albumul foto nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: Foto-Ordner wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Eroare în scriptul de aspect: dosarul de fotografii nu a fost creat.
Albumul foto nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Fișierul sursă este gol.
Albumul foto nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Hochladen abgebrochen.</source>
        <translation>Încărcare întreruptă.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Der Pfad 
 %1 
existiert nicht auf dem Server!
Sollen die nötigen Ordner angelegt werden?</source>
        <translation>Calea 
 %1 
nu există pe server!
Creați dosarele necesare?</translation>
    </message>
    <message>
        <source>Dateizugriff fehlgeschlagen.</source>
        <translation>Accesul la fișier a eșuat.</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da ein Verzeichnis mit dem Namen %1 existiert!</source>
        <translation>Încărcarea nu este posibilă, deoarece există un dosar cu numele %1!</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits auf dem Server!
Soll die Datei überschrieben werden?</source>
        <translation>Fișierul %1 există deja pe server!
Suprascrieți fișierul?</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da eine Datei mit dem Namen %1 existiert!</source>
        <translation>Încărcarea nu este posibilă, deoarece există un fișier cu numele %1!</translation>
    </message>
    <message>
        <source>Der Ordner
%1
existiert bereits auf dem Server!
Sollen die Foto-Dateien in diesen Ordner hochgeladen werden?
ACHTUNG: Existierende Foto-Dateien werden ohne weitere Nachfrage überschrieben!</source>
        <translation>Dosarul
%1
există deja pe server!
Încărcați fișierele de fotografii în acest dosar?
ATENȚIE: fișierele de fotografii existente sunt suprascrise fără altă întrebare!</translation>
    </message>
    <message>
        <source>Hochladen: </source>
        <translation>Încărcare: </translation>
    </message>
    <message>
        <source>Hochladen:  %1</source>
        <translation>Încărcare:  %1</translation>
    </message>
    <message>
        <source>Hochladen fehlgeschlagen.</source>
        <translation>Încărcarea a eșuat.</translation>
    </message>
    <message>
        <source>Verbinden...</source>
        <translation>Conectare...</translation>
    </message>
    <message>
        <source>Verbinden fehlgeschlagen.</source>
        <translation>Conectarea a eșuat.</translation>
    </message>
    <message>
        <source>Anmelden...</source>
        <translation>Autentificare...</translation>
    </message>
    <message>
        <source>Anmelden fehlgeschlagen.</source>
        <translation>Autentificarea a eșuat.</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Conectat</translation>
    </message>
    <message>
        <source>FTP-Fehler</source>
        <translation>Eroare FTP</translation>
    </message>
    <message>
        <source>Hochladen beendet.</source>
        <translation>Încărcare încheiată.</translation>
    </message>
    <message>
        <source>Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?</source>
        <translation>Sigur doriți să întrerupeți încărcarea albumului foto?</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumUploadSuccessDialog</name>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Încărcare album foto</translation>
    </message>
    <message>
        <source>Das Hochladen des Fotoalbums wurde erfolgreich beendet.

Sie haben jetzt die Möglichkeit, den Browser mit der URL des Fotoalbums zu starten.
</source>
        <translation>Încărcarea albumului foto s-a încheiat cu succes.

Acum puteți porni browserul cu adresa URL a albumului foto.
</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Browser starten</source>
        <translation>Pornire browser</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Ieșire</translation>
    </message>
</context>
<context>
    <name>HNXPhotoManagerWidget</name>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Adăugare imagini</translation>
    </message>
    <message>
        <source>Diese Dateien konnten nicht als Bild gelesen werden und wurden nicht übernommen:
%1</source>
        <translation>Aceste fișiere nu au putut fi citite ca imagini și nu au fost preluate:
%1</translation>
    </message>
    <message>
        <source>Fotos auswählen</source>
        <translation>Selectare fotografii</translation>
    </message>
    <message>
        <source>Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Fotografii (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Fotos-Ordner wählen</source>
        <translation>Selectare dosar de fotografii</translation>
    </message>
    <message>
        <source>Sie haben 1 Bild zum Löschen ausgewählt.
Soll dieses Bild tatsächlich gelöscht werden?</source>
        <translation>Ați selectat 1 imagine pentru ștergere.
Sigur doriți să ștergeți această imagine?</translation>
    </message>
    <message>
        <source>Sie haben %1 Bilder zum Löschen ausgewählt.
Sollen diese Bilder tatsächlich gelöscht werden?</source>
        <translation>Ați selectat %1 imagini pentru ștergere.
Sigur doriți să ștergeți aceste imagini?</translation>
    </message>
    <message>
        <source>Bild löschen</source>
        <translation>Ștergere imagine</translation>
    </message>
    <message>
        <source>Alle Bilder löschen</source>
        <translation>Ștergere toate imaginile</translation>
    </message>
    <message>
        <source>Sollen tatsächlich ALLE Bilder gelöscht werden?</source>
        <translation>Sigur doriți să ștergeți TOATE imaginile?</translation>
    </message>
    <message>
        <source>Bild um 90° nach links drehen</source>
        <translation>Rotire imagine cu 90° la stânga</translation>
    </message>
    <message>
        <source>Bild um 90° nach rechts drehen</source>
        <translation>Rotire imagine cu 90° la dreapta</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Rotire imagine cu 180°</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Export imagini</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits.
</source>
        <translation>Fișierul
%1
există deja.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Înlocuire fișier</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Sie haben kein Bild ausgewählt!</source>
        <translation>Nu ați selectat nicio imagine!</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Exportare imagine</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Eroare la exportul fișierului
%1</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Selectare dosar de export</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation>Există deja un fișier
%1
în dosarul de destinație.
Doriți să înlocuiți fișierul?</translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation>Nu a fost exportată nicio imagine.</translation>
    </message>
    <message>
        <source>%1 Bilder wurden exportiert.</source>
        <translation>Au fost exportate %1 imagini.</translation>
    </message>
</context>
<context>
    <name>HNXPictureReader</name>
    <message>
        <source>Das Bild &quot;%1&quot; ist mit %2 × %3 Pixeln zu groß; Bilder bis %4 Megapixel können übernommen werden.</source>
        <translation>Imaginea „%1” de %2 × %3 pixeli este prea mare; pot fi preluate imagini de până la %4 megapixeli.</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; ist unvollständig: die Datei endet, bevor das Bild zu Ende ist.</source>
        <translation>Imaginea „%1” este incompletă: fișierul se termină înainte de sfârșitul imaginii.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht als Bild gelesen werden.</source>
        <translation>Fișierul „%1” nu poate fi citit ca imagine.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein Foto: übernommen werden Bilder im Format JPEG, PNG, BMP, GIF und TIFF.</source>
        <translation>Fișierul „%1” nu este o fotografie: pot fi preluate imagini în formatele JPEG, PNG, BMP, GIF și TIFF.</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; ist in mehr als %2 Durchgängen gespeichert; so aufwendig gespeicherte Bilder werden nicht übernommen.</source>
        <translation>Imaginea „%1” este salvată în mai mult de %2 treceri; imaginile salvate într-un mod atât de complicat nu sunt preluate.</translation>
    </message>
    <message>
        <source>Das Prüfen des Bildes &quot;%1&quot; dauert zu lange; es wird nicht übernommen.</source>
        <translation>Verificarea imaginii &quot;%1&quot; durează prea mult; nu este preluată.</translation>
    </message>
</context>
<context>
    <name>HNXPlacementPlan</name>
    <message>
        <source>Dateien eines Layouts</source>
        <translation>Fișierele unui aspect</translation>
    </message>
    <message>
        <source>%1: wieder die frühere Datei</source>
        <translation>%1: din nou fișierul anterior</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs ist entfernt</source>
        <translation>%1: fișierul rulării a fost eliminat</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs; die frühere Datei liegt unter
%2</source>
        <translation>%1: fișierul rulării; fișierul anterior se află în
%2</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs; die frühere Datei ist nicht mehr da</source>
        <translation>%1: fișierul rulării; fișierul anterior nu mai există</translation>
    </message>
    <message>
        <source>%1: die frühere Datei liegt unter
%2</source>
        <translation>%1: fișierul anterior se află în
%2</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, nachdem alle Dateien eines Layouts ihre Namen eingenommen hatten. Beim Start wurden die Dateien entfernt, die sie ersetzt hatten:

%1</source>
        <translation>Merkfolio a fost închis după ce toate fișierele unui aspect și-au luat numele. La pornire au fost eliminate fișierele pe care le-au înlocuit:

%1</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, während die Dateien eines Layouts ihre Namen einnahmen. Beim Start wurde das zurückgenommen:

%1</source>
        <translation>Merkfolio a fost închis în timp ce fișierele unui aspect își luau numele. La pornire acest lucru a fost anulat:

%1</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, während die Dateien eines Layouts ihre Namen einnahmen. Beim Start ließ sich das nicht ganz zurücknehmen:

%1</source>
        <translation>Merkfolio a fost închis în timp ce fișierele unui aspect își luau numele. La pornire acest lucru nu a putut fi anulat complet:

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
        <translation>Fișierul
%1
există deja.
Doriți să îl înlocuiți?</translation>
    </message>
</context>
<context>
    <name>HNXPrintPreviewWidget</name>
    <message>
        <source>&lt;b&gt;Seite %1/%2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pagina %1/%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HNXPrintPreviewWidgetClass</name>
    <message>
        <source>Druckvorschau</source>
        <translation>Previzualizare tipărire</translation>
    </message>
    <message>
        <source>&lt;b&gt;Seite 0/0&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pagina 0/0&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextModel</name>
    <message>
        <source>Fehler in Parametern</source>
        <translation>Eroare în parametri</translation>
    </message>
    <message>
        <source>Anzahl oder Format der Parameter stimmt nicht!
Möchten Sie den Text trotzdem ändern?</source>
        <translation>Numărul sau formatul parametrilor nu se potrivește!
Doriți totuși să modificați textul?</translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation>Modificare text</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Șablon</translation>
    </message>
    <message>
        <source>Druckausgabe</source>
        <translation>Ieșire tipărită</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextsEditor</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Renunțare la modificări</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Renunțați la modificări?</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Eroare de fișier</translation>
    </message>
    <message>
        <source>Die Drucktexte konnten nicht gespeichert werden.
Überprüfen Sie Ihre Schreibrechte für die Einstellungen.</source>
        <translation>Textele de tipărire nu au putut fi salvate.
Verificați drepturile dvs. de scriere pentru setări.</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextsEditorClass</name>
    <message>
        <source>Drucktexte ändern</source>
        <translation>Modificare texte de tipărire</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Resetare la setările din fabrică</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>HNXPrivateRoot</name>
    <message>
        <source>Die Höchstzahl der Benutzer-Namensräume ist erreicht (user.max_user_namespaces, oder wie tief sie ineinander liegen dürfen).</source>
        <translation>S-a atins numărul maxim de spații de nume pentru utilizatori (user.max_user_namespaces sau cât de adânc pot fi incluse unul în altul).</translation>
    </message>
    <message>
        <source>Benutzer-Namensräume sind auf diesem System für Sie abgeschaltet oder verboten.</source>
        <translation>Spațiile de nume pentru utilizatori sunt dezactivate sau interzise pentru dumneavoastră pe acest sistem.</translation>
    </message>
</context>
<context>
    <name>HNXProjectDataWidget</name>
    <message>
        <source>Projektname</source>
        <translation>Numele proiectului</translation>
    </message>
    <message>
        <source>Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!</source>
        <translation>Nu uitați să plasați numele proiectului în antet (recomandat)!</translation>
    </message>
    <message>
        <source>- leer -</source>
        <translation>- gol -</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Specialitate</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Prenume</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Firmă</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Stradă</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Cod poștal</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Oraș</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Wählen Sie Feld %1 des personenbezogenen Formats.
 Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Selectați câmpul %1 al formatului pentru persoane.
 Selectați „- gol -” pentru a nu afișa acest câmp.</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 4 des personenbezogenen Formats.
Dieses Feld wird in Klammern ausgegeben.
Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Selectați câmpul 4 al formatului pentru persoane.
Acest câmp este afișat între paranteze.
Selectați „- gol -” pentru a nu afișa acest câmp.</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Sigur doriți să eliminați intrarea selectată?</translation>
    </message>
    <message numerus="yes">
        <source>Der gewählte Eintrag wird noch in %n Bautagesbericht(en) verwendet; dort fehlt er nach dem Entfernen.</source>
        <translation>
            <numerusform>Intrarea selectată este încă folosită în %n raport zilnic; acolo va lipsi după eliminare.</numerusform>
            <numerusform>Intrarea selectată este încă folosită în %n rapoarte zilnice; acolo va lipsi după eliminare.</numerusform>
            <numerusform>Intrarea selectată este încă folosită în %n de rapoarte zilnice; acolo va lipsi după eliminare.</numerusform>
        </translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Eliminare intrare</translation>
    </message>
</context>
<context>
    <name>HNXProjectDataWidgetClass</name>
    <message>
        <source>Projektname</source>
        <translation>Numele proiectului</translation>
    </message>
    <message>
        <source>Projektnummer</source>
        <translation>Numărul proiectului</translation>
    </message>
    <message>
        <source>Kopfzeile links</source>
        <translation>Antet stânga</translation>
    </message>
    <message>
        <source>Kopfzeile mitte</source>
        <translation>Antet centru</translation>
    </message>
    <message>
        <source>Kopfzeile rechts</source>
        <translation>Antet dreapta</translation>
    </message>
    <message>
        <source>Fußzeile links</source>
        <translation>Subsol stânga</translation>
    </message>
    <message>
        <source>Fußzeile mitte</source>
        <translation>Subsol centru</translation>
    </message>
    <message>
        <source>Fußzeile rechts</source>
        <translation>Subsol dreapta</translation>
    </message>
    <message>
        <source>Projektanschrift</source>
        <translation>Adresa proiectului</translation>
    </message>
    <message>
        <source>Projektbeschreibung</source>
        <translation>Descrierea proiectului</translation>
    </message>
    <message>
        <source>Adresse 1</source>
        <translation>Adresa 1</translation>
    </message>
    <message>
        <source>Adresse 2</source>
        <translation>Adresa 2</translation>
    </message>
    <message>
        <source>Adresse 3</source>
        <translation>Adresa 3</translation>
    </message>
    <message>
        <source>Projektdaten</source>
        <translation>Date proiect</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Listă de firme</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Format de ieșire date firmă</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Tipărire</translation>
    </message>
    <message>
        <source>Firmen importieren</source>
        <translation>Importare firme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Projektname:</source>
        <translation>Numele proiectului:</translation>
    </message>
    <message>
        <source>Projektnummer:</source>
        <translation>Numărul proiectului:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Stânga:</translation>
    </message>
    <message>
        <source>Mitte:</source>
        <translation>Centru:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Dreapta:</translation>
    </message>
    <message>
        <source>Kopfzeile:</source>
        <translation>Antet:</translation>
    </message>
    <message>
        <source>Fußzeile:</source>
        <translation>Subsol:</translation>
    </message>
    <message>
        <source>Leere Kategorien (Anwesende Personen, Tagesdaten, etc...) im Ausdruck und in der PDF-Ausgabe anzeigen.</source>
        <translation>Afișarea categoriilor goale (persoane prezente, datele zilei etc...) la tipărire și în ieșirea PDF.</translation>
    </message>
    <message>
        <source>Daten für Projektdatenblatt wählen</source>
        <translation>Selectarea datelor pentru fișa proiectului</translation>
    </message>
    <message>
        <source>Projektbeteiligte</source>
        <translation>Participanți la proiect</translation>
    </message>
    <message>
        <source>Text %1:</source>
        <translation>Text %1:</translation>
    </message>
    <message>
        <source>Beispiel:</source>
        <translation>Exemplu:</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Resetare la setările din fabrică</translation>
    </message>
    <message>
        <source>Dieses Feld in Klammern setzen</source>
        <translation>Punerea acestui câmp între paranteze</translation>
    </message>
    <message>
        <source>Personenbezogenes Ausgabeformat</source>
        <translation>Format de ieșire pentru persoane</translation>
    </message>
    <message>
        <source>Das personenbezogene Format findet Verwendung in allen Tabellen, in denen ein Vorgang direkt einer Person</source>
        <translation>Formatul pentru persoane este folosit în toate tabelele în care o operațiune este atribuită direct unei persoane</translation>
    </message>
    <message>
        <source>und nicht nur einer Firma zugeordnet wird. </source>
        <translation>și nu doar unei firme. </translation>
    </message>
    <message>
        <source>Firmenbezogenes Ausgabeformat</source>
        <translation>Format de ieșire pentru firme</translation>
    </message>
    <message>
        <source>Das firmenbezogene Format wird in den Tabellen angeboten, in denen ein Vorgang dem Verantwortungsbereich</source>
        <translation>Formatul pentru firme este oferit în tabelele în care o operațiune este atribuită domeniului de responsabilitate</translation>
    </message>
    <message>
        <source>einer Firma zugeordnet wird und unabhängig von einzelnen Personen ist.</source>
        <translation>al unei firme și nu depinde de persoane individuale.</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Participanți la construcție</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Specialități/firme de construcții</translation>
    </message>
</context>
<context>
    <name>HNXReportData</name>
    <message>
        <source>Es ist keine Merkfolio-Datei geöffnet.</source>
        <translation>Nu este deschis niciun fișier Merkfolio.</translation>
    </message>
    <message>
        <source>Die Merkfolio-Datei kann nicht nur zum Lesen benutzt werden:
%1</source>
        <translation>Fișierul Merkfolio nu poate fi folosit doar pentru citire:
%1</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage darf nur lesen (SELECT).</source>
        <translation>Interogarea „%1” a șablonului de raport are voie doar să citească (SELECT).</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage ist fehlerhaft:
%2</source>
        <translation>Interogarea „%1” a șablonului de raport este greșită:
%2</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage nennt den unbekannten Parameter :%2.</source>
        <translation>Interogarea „%1” a șablonului de raport numește parametrul necunoscut :%2.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage ist fehlgeschlagen:
%2</source>
        <translation>Interogarea „%1” a șablonului de raport a eșuat:
%2</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage wurde abgebrochen: die Abfragen einer Berichtsvorlage dürfen zusammen höchstens %2 Sekunden dauern.</source>
        <translation>Interogarea „%1” a șablonului de raport a fost întreruptă: interogările unui șablon de raport pot dura împreună cel mult %2 secunde.</translation>
    </message>
    <message>
        <source>Die Abfragen der Berichtsvorlage liefern mehr als %1 Zeilen (bei Abfrage &quot;%2&quot;); so viele kann ein Bericht nicht fassen.</source>
        <translation>Interogările șablonului de raport returnează mai mult de %1 rânduri (la interogarea „%2”); un raport nu poate cuprinde atâtea.</translation>
    </message>
    <message>
        <source>Die Abfragen der Berichtsvorlage liefern mehr als %1 MB Daten (bei Abfrage &quot;%2&quot;); so viel kann ein Bericht nicht fassen.</source>
        <translation>Interogările șablonului de raport returnează mai mult de %1 MB de date (la interogarea „%2”); un raport nu poate cuprinde atât de mult.</translation>
    </message>
</context>
<context>
    <name>HNXReportSynchronisation</name>
    <message>
        <source>Datenbankfehler</source>
        <translation>Eroare de bază de date</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;%1&apos; der Datei
%2
 konnte nicht importiert werden.
%3</source>
        <translation>Tabelul &apos;%1&apos; al fișierului
%2
 nu a putut fi importat.
%3</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Eroare de fișier</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Eroare la deschiderea fișierului
%1:
%2</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>Fișier lipsă</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Eroare de sincronizare</translation>
    </message>
    <message>
        <source>Die Datei 
%1
kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>Fișierul 
%1
nu poate fi importat, deoarece nu este un fișier de schimb valid.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>Fișierul %1 nu poate fi importat, deoarece nu este un fișier de schimb valid.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Merkfolio Software nicht kompatibel.
Für den Import ist ein Update der Merkfolio Software erforderlich.</source>
        <translation>Formatul fișierului de schimb 
%1
nu este compatibil cu această versiune a programului Merkfolio.
Pentru import este necesară o actualizare a programului Merkfolio.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Merkfolio Software nicht kompatibel.
Die Austauschdatei wurde mit einer älteren Version der Merkfolio Software erstellt.</source>
        <translation>Formatul fișierului de schimb 
%1
nu este compatibil cu această versiune a programului Merkfolio.
Fișierul de schimb a fost creat cu o versiune mai veche a programului Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nur in das Merkfolio %2 importiert werden.

Bitte beachten Sie, dass Merkfolio-Dateien bei Verwendung der Synchronisation aus diesem Grund nicht umbenannt werden dürfen.</source>
        <translation>Fișierul %1 poate fi importat numai în Merkfolio %2.

Rețineți că, din acest motiv, fișierele Merkfolio nu au voie să fie redenumite când se folosește sincronizarea.</translation>
    </message>
    <message>
        <source>Das Erstelldatum der Austauschdatei fehlt.
Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.
</source>
        <translation>Lipsește data creării fișierului de schimb.
Fișierul %1 nu poate fi importat, deoarece nu este un fișier de schimb valid.
</translation>
    </message>
    <message>
        <source>Stammdaten Synchronisation</source>
        <translation>Sincronizarea datelor de bază</translation>
    </message>
    <message>
        <source>Die Stammdaten der Austauschdatei %1 werden nicht importiert, da bereits aktuellere Stammdaten in das Merkfolio importiert wurden.</source>
        <translation>Datele de bază ale fișierului de schimb %1 nu sunt importate, deoarece în Merkfolio au fost deja importate date de bază mai recente.</translation>
    </message>
    <message>
        <source>Fehlerhafte Projektdaten in der Austauschdatei 
%1.
Die Projektdaten konnten nicht importiert werden.</source>
        <translation>Date de proiect greșite în fișierul de schimb 
%1.
Datele proiectului nu au putut fi importate.</translation>
    </message>
    <message>
        <source>Die Datei
%1
 enthält keinen gültigen Bericht.
%2</source>
        <translation>Fișierul
%1
 nu conține niciun raport valid.
%2</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Număr de raport nevalid </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>Nu puteți crea un raport cu un număr mai mare de 99999.
Reduceți cel mai mare număr de raport sau creați un fișier nou.</translation>
    </message>
    <message>
        <source>
Nach dem Import von Berichten sollte das Merkfolio gespeichert werden.
</source>
        <translation>
După importul rapoartelor, Merkfolio ar trebui salvat.
</translation>
    </message>
    <message>
        <source>Ergebnis der Synchronisation</source>
        <translation>Rezultatul sincronizării</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden erfolgreich importiert:

</source>
        <translation>Următoarele rapoarte au fost importate cu succes:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da bereits eine aktuellere Version des Berichts importiert wurde:

</source>
        <translation>Următoarele rapoarte nu au fost importate, deoarece a fost deja importată o versiune mai recentă a raportului:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da der Baubericht abgeschlossen ist:

</source>
        <translation>Următoarele rapoarte nu au fost importate, deoarece raportul este încheiat:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da sie bereits gelöscht wurden:

</source>
        <translation>Următoarele rapoarte nu au fost importate, deoarece au fost deja șterse:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden aufgrund von Datenbankfehlern nicht importiert:

</source>
        <translation>Următoarele rapoarte nu au fost importate din cauza unor erori ale bazei de date:

</translation>
    </message>
    <message>
        <source>Bericht %1 als Bericht %2 
</source>
        <translation>Raportul %1 ca raportul %2 
</translation>
    </message>
    <message>
        <source>Bericht %1
</source>
        <translation>Raportul %1
</translation>
    </message>
    <message>
        <source>Der Import ist nicht möglich, da nach dem Abschließen von Berichten der Stammdatenexport an das mobile Gerät nicht durchgeführt wurde.
Bitte aktualisieren Sie zunächst die Stammdaten in der App und wiederholen Sie anschließend die Synchronisation.</source>
        <translation>Importul nu este posibil, deoarece după încheierea rapoartelor nu s-a efectuat exportul datelor de bază către dispozitivul mobil.
Actualizați mai întâi datele de bază în aplicație și apoi repetați sincronizarea.</translation>
    </message>
    <message>
        <source>Fehler in der Importdatei 
%1
.Die Stammdatentabelle &apos;hnx&apos; ist nicht belegt.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Eroare în fișierul de import 
%1
.Tabelul de date de bază &apos;hnx&apos; nu este completat.

 Contactați asistența.</translation>
    </message>
    <message>
        <source>Die Firmenliste in der Importdatei ist leer.
Soll die gesamte Firmenliste des Merkfolios gelöscht werden?</source>
        <translation>Lista de firme din fișierul de import este goală.
Ștergeți întreaga listă de firme a Merkfolio?</translation>
    </message>
    <message>
        <source>Firmenliste löschen</source>
        <translation>Ștergere listă de firme</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;hnx&apos; der Datei
%1
 konnte nicht importiert werden.
%2</source>
        <translation>Tabelul &apos;hnx&apos; al fișierului
%1
 nu a putut fi importat.
%2</translation>
    </message>
    <message>
        <source>Fehler beim Import der Firmenliste der Importdatei
%1.
Das Anlegen eines Firmeneintrags ist fehlgeschlagen.
Die Firmenliste wurde nicht importiert.</source>
        <translation>Eroare la importul listei de firme din fișierul de import
%1.
Crearea unei intrări de firmă a eșuat.
Lista de firme nu a fost importată.</translation>
    </message>
    <message>
        <source>Fehler beim Import der Importdatei 
%1.
Die Firmenliste konnte nicht gelöscht werden.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Eroare la importul fișierului de import 
%1.
Lista de firme nu a putut fi ștearsă.

 Contactați asistența.</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;company&apos; der Datei
%1
 konnte nicht importiert werden.
%2</source>
        <translation>Tabelul &apos;company&apos; al fișierului
%1
 nu a putut fi importat.
%2</translation>
    </message>
    <message>
        <source>Update der Tabelle &apos;id_generator&apos; ist fehlgeschlagen. (Import-Datei %1)
Die Firmenliste wurde nicht importiert.

%2</source>
        <translation>Actualizarea tabelului &apos;id_generator&apos; a eșuat. (Fișier de import %1)
Lista de firme nu a fost importată.

%2</translation>
    </message>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Sincronizare Dropbox</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation läuft.</source>
        <translation>Sincronizarea Dropbox este în curs.</translation>
    </message>
    <message>
        <source>Baubericht %1 von %2 wird importiert ...</source>
        <translation>Se importă raportul %1 din %2 ...</translation>
    </message>
    <message>
        <source>Baubericht-Synchronisation</source>
        <translation>Sincronizarea rapoartelor</translation>
    </message>
    <message>
        <source>Der importierte Baubericht %1 ist neuer als der Baubericht mit der höchsten Bauberichts-Nummer: %2.
Soll er fortlaufend nummeriert und in %3 umbenannt werden?</source>
        <translation>Raportul importat %1 este mai nou decât raportul cu cel mai mare număr: %2.
Îl numerotați în continuare și îl redenumiți în %3?</translation>
    </message>
    <message>
        <source>Baubericht umbenennen</source>
        <translation>Redenumire raport</translation>
    </message>
    <message>
        <source>Alle weiteren genauso behandeln</source>
        <translation>Tratarea la fel a tuturor celorlalte</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Beim Speichern des Merkfolios ist ein Fehler aufgetreten!</source>
        <translation>A apărut o eroare la salvarea Merkfolio!</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Export date de bază</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da Sie für die Datei 
%1
 keine Schreibrechte besitzen.</source>
        <translation>Exportul datelor de bază nu poate fi efectuat pentru acest document,
deoarece nu aveți drepturi de scriere pentru fișierul 
%1
.</translation>
    </message>
    <message>
        <source>Neues Merkfolio</source>
        <translation>Merkfolio nou</translation>
    </message>
    <message>
        <source>Das Merkfolio wurde noch nicht gespeichert.
Sie müssen das Dokument vor dem Export speichern.</source>
        <translation>Merkfolio nu a fost încă salvat.
Trebuie să salvați documentul înainte de export.</translation>
    </message>
    <message>
        <source>Merkfolio speichern</source>
        <translation>Salvare Merkfolio</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Die Merkfolio-Datei wurde nicht gefunden!</source>
        <translation>Fișierul Merkfolio nu a fost găsit!</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Selectare dosar de export</translation>
    </message>
    <message>
        <source>Das Merkfolio konnte nicht in den Export-Ordner kopiert werden.
%1
%2</source>
        <translation>Merkfolio nu a putut fi copiat în dosarul de export.
%1
%2</translation>
    </message>
    <message>
        <source>Datenbank-Export</source>
        <translation>Export bază de date</translation>
    </message>
    <message>
        <source>Das Merkfolio wurde erfolgreich in den Export-Ordner kopiert.</source>
        <translation>Merkfolio a fost copiat cu succes în dosarul de export.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und kopieren Sie die Datei %1 auf das Gerät.</source>
        <translation>Conectați acum dispozitivul prin cablu USB și copiați fișierul %1 pe dispozitiv.</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>Baza de date de export nu a putut fi creată!</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export konnte nicht durchgeführt werden!</source>
        <translation>Exportul datelor de bază nu a putut fi efectuat!</translation>
    </message>
    <message>
        <source>Austauschdatei (*.mdd)</source>
        <translation>Fișier de schimb (*.mdd)</translation>
    </message>
    <message>
        <source>Stammdaten-Export</source>
        <translation>Exportul datelor de bază</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export wurde erfolgreich durchgeführt.</source>
        <translation>Exportul datelor de bază a fost efectuat cu succes.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und verschieben Sie die Datei %1 auf das Gerät.</source>
        <translation>Conectați acum dispozitivul prin cablu USB și mutați fișierul %1 pe dispozitiv.</translation>
    </message>
    <message>
        <source>Aufgrund von Fehlern beim Import der Austauschdatei 
%1.
wurde die Synchronisation abgebrochen.
Bitte wenden Sie sich an den Support.</source>
        <translation>Din cauza unor erori la importul fișierului de schimb 
%1.
sincronizarea a fost întreruptă.
Contactați asistența.</translation>
    </message>
    <message>
        <source>Import einer Austauschdatei</source>
        <translation>Import al unui fișier de schimb</translation>
    </message>
    <message>
        <source>Import der Austauschdatei läuft.</source>
        <translation>Importul fișierului de schimb este în curs.</translation>
    </message>
    <message>
        <source>Jetzt speichern</source>
        <translation>Salvare acum</translation>
    </message>
    <message>
        <source>Später speichern</source>
        <translation>Salvare mai târziu</translation>
    </message>
    <message>
        <source>Importierte Austauschdatei %1 löschen</source>
        <translation>Ștergere fișier de schimb importat %1</translation>
    </message>
    <message>
        <source>Die Austauschdatei
%1
konnte nicht gelöscht werden.
Bitte löschen Sie diese Datei manuell.</source>
        <translation>Fișierul de schimb
%1
nu a putut fi șters.
Ștergeți manual acest fișier.</translation>
    </message>
    <message>
        <source>Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.

</source>
        <translation>Din cauza unei erori de import nu au putut fi importate toate fișierele de schimb.

</translation>
    </message>
    <message>
        <source>Folgende Austauschdateien wurden importiert:

</source>
        <translation>Au fost importate următoarele fișiere de schimb:

</translation>
    </message>
    <message>
        <source>
Folgende Austauschdateien wurden nicht oder nur teilweise importiert:

</source>
        <translation>
Următoarele fișiere de schimb nu au fost importate sau au fost importate doar parțial:

</translation>
    </message>
    <message>
        <source>Bericht %1-%2 als Bericht %3-%4 
</source>
        <translation>Raportul %1-%2 ca raportul %3-%4 
</translation>
    </message>
    <message>
        <source>Bericht %1-%2
</source>
        <translation>Raportul %1-%2
</translation>
    </message>
    <message>
        <source>Baubericht vom %1 ohne gültige Nummer: importiert als Bericht %2
</source>
        <translation>Raportul din %1 fără număr valid: importat ca raportul %2
</translation>
    </message>
    <message>
        <source>Bericht %1 ohne gültiges Datum: importiert mit dem Datum %2
</source>
        <translation>Raportul %1 fără dată validă: importat cu data %2
</translation>
    </message>
    <message>
        <source>Bericht %1: Dokument %2 liegt nicht im Dokumentordner und wurde nicht übernommen
</source>
        <translation>Raportul %1: documentul %2 nu se află în dosarul de documente și nu a fost preluat
</translation>
    </message>
    <message>
        <source>Bei folgenden Bauberichten waren Angaben der Austauschdatei ungültig und wurden ersetzt:

</source>
        <translation>La următoarele rapoarte, date din fișierul de schimb erau invalide și au fost înlocuite:

</translation>
    </message>
    <message>
        <source>Das Lesen der Austauschdatei 
%1
dauert zu lange und wurde abgebrochen.
Die Datei wurde nicht importiert.</source>
        <translation>Citirea fișierului de schimb 
%1
a durat prea mult și a fost întreruptă.
Fișierul nu a fost importat.</translation>
    </message>
    <message>
        <source>Das Erstelldatum %2 der Austauschdatei 
%1
liegt in der Zukunft.
Die Datei kann nicht importiert werden. Bitte prüfen Sie Datum und Uhrzeit des mobilen Geräts und dieses Computers.</source>
        <translation>Data de creare %2 a fișierului de schimb 
%1
este în viitor.
Fișierul nu poate fi importat. Verificați data și ora dispozitivului mobil și a acestui calculator.</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Imaginea %1</translation>
    </message>
    <message>
        <source>Bericht %1: %2 Das Foto wurde ohne Bild übernommen.
</source>
        <translation>Raportul %1: %2 Fotografia a fost preluată fără imagine.
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da die Austauschdatei einen anderen Bericht mit derselben Kennung enthält, der importiert wurde:

</source>
        <translation>Următoarele rapoarte nu au fost importate, deoarece fișierul de schimb conține un alt raport cu aceeași identificare, care a fost importat:

</translation>
    </message>
    <message>
        <source>Aus der Austauschdatei %1 wurde nichts importiert: ihre Änderungen konnten nicht in das Merkfolio geschrieben werden (ein Datenbankfehler, etwa ein voller Datenträger).
</source>
        <translation>Din fișierul de schimb %1 nu s-a importat nimic: modificările sale nu au putut fi scrise în Merkfolio (o eroare de bază de date, de exemplu un disc plin).
</translation>
    </message>
    <message>
        <source>Aus der Austauschdatei %1 wurde nichts importiert: das Lesen der Datei dauerte zu lange und wurde abgebrochen.
</source>
        <translation>Din fișierul de schimb %1 nu s-a importat nimic: citirea fișierului a durat prea mult și a fost întreruptă.
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte der Datei wurden deshalb nicht importiert:

</source>
        <translation>Prin urmare, următoarele rapoarte de șantier din fișier nu au fost importate:

</translation>
    </message>
    <message>
        <source>Folgende Austauschdateien wurden bei einer früheren Synchronisation nicht importiert, da das Lesen der Datei zu lange dauerte:

</source>
        <translation>Următoarele fișiere de schimb nu au fost importate la o sincronizare anterioară, deoarece citirea fișierului a durat prea mult:

</translation>
    </message>
    <message>
        <source>
Sie werden nicht mehr von selbst importiert. Sie können sie mit dem Befehl &quot;Import von Bauberichten&quot; importieren.

</source>
        <translation>
Nu mai sunt importate de la sine. Le puteți importa cu comanda &quot;Import de rapoarte&quot;.

</translation>
    </message>
    <message>
        <source>Für ihre Kopie ist im Ordner für temporäre Dateien
%1
nicht genug Platz frei (nötig sind %2 MB, frei sind %3 MB).</source>
        <translation>Pentru copia sa nu există suficient spațiu liber în dosarul pentru fișiere temporare
%1
(necesar %2 MB, liber %3 MB).</translation>
    </message>
    <message>
        <source>Die Austauschdatei 
%1
wurde nicht importiert. %2

Sie bleibt liegen und wird bei einer späteren Synchronisation erneut gelesen.</source>
        <translation>Fișierul de schimb 
%1
nu a fost importat. %2

Rămâne unde este și va fi citit din nou la o sincronizare ulterioară.</translation>
    </message>
    <message>
        <source>Austauschdatei geändert</source>
        <translation>Fișier de schimb modificat</translation>
    </message>
    <message>
        <source>Die Austauschdatei
%1
wurde nach dem Import ersetzt oder geändert. Sie wurde deshalb nicht gelöscht, damit ihr neuer Inhalt nicht verloren geht; er wird beim nächsten Import übernommen.</source>
        <translation>Fișierul de schimb
%1
a fost înlocuit sau modificat după import. De aceea nu a fost șters, pentru ca noul său conținut să nu se piardă; va fi preluat la următorul import.</translation>
    </message>
</context>
<context>
    <name>HNXReportTemplate</name>
    <message>
        <source>Die Datei enthält kein XML-Element.</source>
        <translation>Fișierul nu conține niciun element XML.</translation>
    </message>
    <message>
        <source>Das äußere Element muss &lt;report&gt; sein.</source>
        <translation>Elementul exterior trebuie să fie &lt;report&gt;.</translation>
    </message>
    <message>
        <source>Unbekanntes Element &lt;%1&gt;.</source>
        <translation>Element necunoscut &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>Ungültige Zahl &quot;%1&quot; im Attribut %2.</source>
        <translation>Număr nevalid „%1” în atributul %2.</translation>
    </message>
    <message>
        <source>Ungültiger Wert &quot;%1&quot; im Attribut %2.</source>
        <translation>Valoare nevalidă „%1” în atributul %2.</translation>
    </message>
    <message>
        <source>Element &lt;%1&gt; braucht einen Namen aus Buchstaben, Ziffern und _.</source>
        <translation>Elementul &lt;%1&gt; are nevoie de un nume din litere, cifre și _.</translation>
    </message>
    <message>
        <source>Unbekanntes Papierformat &quot;%1&quot;.</source>
        <translation>Format de hârtie necunoscut „%1”.</translation>
    </message>
    <message>
        <source>Unbekannte Ausrichtung &quot;%1&quot;.</source>
        <translation>Orientare necunoscută „%1”.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; ist doppelt vorhanden.</source>
        <translation>Interogarea „%1” există de două ori.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; ist nicht (vorher) vereinbart.</source>
        <translation>Interogarea „%1” nu este declarată (anterior).</translation>
    </message>
    <message>
        <source>Element &lt;detail&gt; braucht ein &lt;band&gt;.</source>
        <translation>Elementul &lt;detail&gt; are nevoie de un &lt;band&gt;.</translation>
    </message>
    <message>
        <source>Ungültige Farbe &quot;%1&quot;.</source>
        <translation>Culoare nevalidă „%1”.</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 kann nicht geöffnet werden.</source>
        <translation>Șablonul de raport %1 nu poate fi deschis.</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 ist fehlerhaft:
%2</source>
        <translation>Șablonul de raport %1 este greșit:
%2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Rândul %1: %2</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 ist größer als %2 MB und damit keine Berichtsvorlage.</source>
        <translation>Șablonul de raport %1 este mai mare de %2 MB și deci nu este un șablon de raport.</translation>
    </message>
</context>
<context>
    <name>HNXScriptBuiltIns</name>
    <message>
        <source>Das Array ist zu lang (%1 Elemente, höchstens %2).</source>
        <translation>Tabloul este prea lung (%1 elemente, cel mult %2).</translation>
    </message>
    <message>
        <source>Der Text wäre zu lang (höchstens %1 Zeichen).</source>
        <translation>Textul ar fi prea lung (cel mult %1 caractere).</translation>
    </message>
    <message>
        <source>Das Array wäre zu lang (%1 Elemente, höchstens %2).</source>
        <translation>Tabloul ar fi prea lung (%1 elemente, cel mult %2).</translation>
    </message>
    <message>
        <source>Das Array wäre zu lang (mehr als %1 Elemente).</source>
        <translation>Tabloul ar fi prea lung (mai mult de %1 elemente).</translation>
    </message>
    <message>
        <source>Die Werte sind zu tief ineinander verschachtelt (mehr als %1 Ebenen).</source>
        <translation>Valorile sunt imbricate prea adânc unele în altele (mai mult de %1 niveluri).</translation>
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
        <translation>Scriptul %1 și-a închis conexiunea cu programul și a fost oprit.</translation>
    </message>
    <message>
        <source>Das Script %1 hat %2 Sekunden lang weder gerechnet noch etwas gemeldet und wurde beendet.</source>
        <translation>Scriptul %1 nu a calculat și nu a raportat nimic timp de %2 secunde și a fost oprit.</translation>
    </message>
    <message>
        <source>Zuletzt meldete es:</source>
        <translation>Ultimul său mesaj:</translation>
    </message>
    <message>
        <source>Die Kopie des Merkfolios für das Script konnte nicht geöffnet werden.</source>
        <translation>Copia Merkfolio pentru script nu a putut fi deschisă.</translation>
    </message>
    <message>
        <source>Das Merkfolio konnte für das Script nicht kopiert werden: %1</source>
        <translation>Merkfolio nu a putut fi copiat pentru script: %1</translation>
    </message>
    <message>
        <source>Das Script %1 konnte nicht gestartet werden: %2</source>
        <translation>Scriptul %1 nu a putut fi pornit: %2</translation>
    </message>
    <message>
        <source>Das Script %1 lief samt der Arbeit, die es dem Programm auftrug, länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>Scriptul %1, împreună cu munca cerută programului, a rulat mai mult de %2 secunde și a fost oprit.</translation>
    </message>
    <message>
        <source>Das Script %1 hat zu lange Nachrichten geschickt und wurde abgebrochen.</source>
        <translation>Scriptul %1 a trimis mesaje prea lungi și a fost oprit.</translation>
    </message>
    <message>
        <source>Das Script %1 hat dem Programm eine Nachricht geschickt, die es nicht lesen kann (keine Zahl, die es fassen kann, oder kein JSON), und wurde abgebrochen:
%2</source>
        <translation>Scriptul %1 a trimis programului un mesaj pe care acesta nu îl poate citi (un număr pe care nu îl poate cuprinde sau nu este JSON) și a fost oprit:
%2</translation>
    </message>
    <message>
        <source>Das Script %1 brauchte mehr als %2 Sekunden Rechenzeit und wurde abgebrochen.</source>
        <translation>Scriptul %1 a avut nevoie de mai mult de %2 secunde de timp de calcul și a fost oprit.</translation>
    </message>
    <message>
        <source>Das Script %1 ist abgestürzt und wurde beendet (Signal %2). Das Programm und das Merkfolio sind davon nicht betroffen.</source>
        <translation>Scriptul %1 s-a prăbușit și a fost încheiat (semnalul %2). Programul și Merkfolio nu sunt afectate.</translation>
    </message>
    <message>
        <source>Das Script %1 hat das Programm zu oft um etwas gebeten (höchstens %2 Meldungen, %3 Übersetzungen und %4 Aufforderungen zum Öffnen) und wurde abgebrochen.</source>
        <translation>Scriptul %1 a cerut ceva programului de prea multe ori (cel mult %2 mesaje, %3 traduceri și %4 cereri de deschidere) și a fost oprit.</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 Dateien angelegt und wurde abgebrochen.</source>
        <translation>Scriptul %1 a creat mai mult de %2 fișiere și a fost oprit.</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 MB in Dateien geschrieben und wurde abgebrochen.</source>
        <translation>Scriptul %1 a scris mai mult de %2 MB în fișiere și a fost oprit.</translation>
    </message>
    <message>
        <source>Das Script %1 meldete %2 weitere Fehler, die nicht angezeigt werden.</source>
        <translation>Scriptul %1 a raportat alte erori (%2), care nu sunt afișate.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Prozesse, die vor ihm gestartet wurden, ließen sich nicht beenden.</source>
        <translation>Scriptul %1 nu a fost executat: procesele pornite înaintea lui nu au putut fi încheiate.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System verweigerte den Filter, der ihm Netzverbindungen, neue Prozesse und das Starten von Programmen verwehrt (%2).</source>
        <translation>Scriptul %1 nu a fost executat: sistemul a refuzat filtrul care îi interzice conexiunile de rețea, procesele noi și pornirea programelor (%2).</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System verweigerte die Beschränkung auf seine Ordner (%2).</source>
        <translation>Scriptul %1 nu a fost executat: sistemul a refuzat restricționarea lui la dosarele sale (%2).</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 Threads gestartet und wurde abgebrochen.</source>
        <translation>Scriptul %1 a pornit mai mult de %2 fire de execuție și a fost oprit.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System lässt das Programm das Layout nicht einschränken. Es beschränkt die Dateizugriffe nicht durch den Kernel (Landlock), und es gibt dem Script keinen eigenen Namensraum, in dem nur seine Ordner zu sehen sind:
%2
Ohne eines von beiden könnte ein Layout alle Ihre Dateien und Ihre anderen Programme erreichen.</source>
        <translation>Scriptul %1 nu a fost executat: sistemul nu permite programului să restricționeze aspectul. Nu restricționează accesul la fișiere prin nucleu (Landlock) și nu dă scriptului un spațiu de nume propriu, în care să se vadă doar dosarele sale:
%2
Fără una dintre cele două, un aspect ar putea ajunge la toate fișierele dumneavoastră și la celelalte programe ale dumneavoastră.</translation>
    </message>
    <message>
        <source>Die Dateien, die es im Ordner des Albums angelegt hat, wurden entfernt.</source>
        <translation>Fișierele pe care le-a creat în dosarul albumului au fost eliminate.</translation>
    </message>
</context>
<context>
    <name>HNXScriptDocument</name>
    <message>
        <source>zur&amp;uumlck</source>
        <translation>înapoi</translation>
    </message>
    <message>
        <source>weiter</source>
        <translation>înainte</translation>
    </message>
    <message>
        <source>Fotoalbum: </source>
        <translation>Album foto: </translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defecte:</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Întârzieri:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Lucrări de construcție importante:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Încercări / măsurători:</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Desfășurarea lucrărilor: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Probe:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>S-au confecționat probe. Vezi procesul-verbal anexat.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Planuri și documente:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Predat lui: %1</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Echipamente și utilaje:</translation>
    </message>
    <message>
        <source>Stillstandsgründe: </source>
        <translation>Motive de staționare: </translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Mängel</source>
        <translation>Fotografia %1 din %2 la defecte</translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Fotografia %1 din %2 la lucrări de construcție importante</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Mängel</source>
        <translation>Fotografia %1 din %2 din defecte</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Wichtige Baumaßnahmen</source>
        <translation>Fotografia %1 din %2 din lucrări de construcție importante</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Imagini ale defectelor înregistrate</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Imaginea %1 din %2 la defecte</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Imagini ale lucrărilor de construcție importante</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Imaginea %1 din %2 la lucrări de construcție importante</translation>
    </message>
    <message>
        <source>Das Layout kann das Merkfolio nicht ändern: Es läuft mit einer Kopie, die nur zum Lesen geöffnet ist.</source>
        <translation>Aspectul nu poate modifica Merkfolio: rulează cu o copie deschisă doar pentru citire.</translation>
    </message>
</context>
<context>
    <name>HNXScriptEnv</name>
    <message>
        <source>Die Script-Datei %1 wurde nicht gefunden!</source>
        <translation>Fișierul script %1 nu a fost găsit!</translation>
    </message>
    <message>
        <source>Ein oder zwei Parameter erwartet (%1)</source>
        <translation>Se așteaptă unul sau doi parametri (%1)</translation>
    </message>
    <message>
        <source>Der erste Parameter muss ein String sein</source>
        <translation>Primul parametru trebuie să fie un șir de caractere</translation>
    </message>
    <message>
        <source>Der zweite Parameter muss ein String sein</source>
        <translation>Al doilea parametru trebuie să fie un șir de caractere</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Selectare fișier de aspect</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Fișiere de aspect pentru albumul foto (*.js)</translation>
    </message>
    <message>
        <source>%1.pdf</source>
        <translation>%1.pdf</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Raportul %2.pdf</translation>
    </message>
    <message>
        <source>%1 - Formular.pdf</source>
        <translation>%1 - Formular.pdf</translation>
    </message>
    <message>
        <source>PDF erzeugen</source>
        <translation>Creare PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Das Script %1 lief länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>Scriptul %1 a rulat mai mult de %2 secunde și a fost oprit.</translation>
    </message>
    <message>
        <source>Die Seiten der Druck-Ansicht brauchten länger als %1 Sekunden und wurden nicht alle erstellt.</source>
        <translation>Paginile previzualizării de tipărire au durat mai mult de %1 secunde și nu au fost create toate.</translation>
    </message>
    <message>
        <source>Das Script hat eine Änderung des Merkfolios nicht abgeschlossen; seine Änderungen wurden rückgängig gemacht.</source>
        <translation>Scriptul nu a încheiat o modificare a Merkfolio; modificările sale au fost anulate.</translation>
    </message>
    <message>
        <source>Das Script %1 lief samt der Arbeit, die es dem Programm auftrug, länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>Scriptul %1, împreună cu munca cerută programului, a rulat mai mult de %2 secunde și a fost oprit.</translation>
    </message>
    <message>
        <source>Das Script %1 brauchte mehr als %2 MB Speicher und wurde abgebrochen.</source>
        <translation>Scriptul %1 a avut nevoie de mai mult de %2 MB de memorie și a fost oprit.</translation>
    </message>
    <message>
        <source>Die Änderungen des Scripts am Merkfolio wurden rückgängig gemacht.</source>
        <translation>Modificările scriptului în Merkfolio au fost anulate.</translation>
    </message>
    <message>
        <source>Die Änderungen des Scripts konnten nicht in das Merkfolio geschrieben werden und wurden rückgängig gemacht.</source>
        <translation>Modificările scriptului nu au putut fi scrise în Merkfolio și au fost anulate.</translation>
    </message>
    <message>
        <source>Die Änderungen, die das Script am Merkfolio vorgenommen hat, sind geblieben.</source>
        <translation>Modificările făcute de script în Merkfolio au rămas.</translation>
    </message>
    <message>
        <source>Das Script %1 hat einen Text von mehr als %2 Zeichen zusammengesetzt und wurde abgebrochen.</source>
        <translation>Scriptul %1 a compus un text de mai mult de %2 caractere și a fost oprit.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>Dosarul %1 nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Das Layout %1 gibt %2 Seiten an, hat aber nur %3 geschrieben. Das Fotoalbum wurde nicht erstellt.</source>
        <translation>Aspectul %1 indică %2 pagini, dar a scris doar %3. Albumul foto nu a fost creat.</translation>
    </message>
    <message>
        <source>Ein Text des Berichts ist mit %1 Zeichen zu lang für die Druck-Ansicht; sie zeigt nur seine ersten %2 Zeichen.</source>
        <translation>Un text al raportului este prea lung pentru previzualizarea tipăririi, cu %1 caractere; se afișează doar primele %2 caractere.</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Album foto</translation>
    </message>
</context>
<context>
    <name>HNXScriptGuiAPI</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Salvare fișier</translation>
    </message>
</context>
<context>
    <name>HNXScriptIoAPI</name>
    <message>
        <source>Das Script hält zu viele Dateien zugleich offen (höchstens %1).</source>
        <translation>Scriptul ține deschise prea multe fișiere deodată (cel mult %1).</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört dem Benutzer %2. Das Script darf nur eigene Dateien beschreiben; sie blieb, wie sie war.</source>
        <translation>Fișierul
%1
aparține utilizatorului %2. Scriptul poate scrie doar în fișierele proprii; fișierul a rămas așa cum era.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde nicht geschrieben: %2</source>
        <translation>Fișierul
%1
nu a fost scris: %2</translation>
    </message>
</context>
<context>
    <name>HNXScriptIoStream</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Fișierul %1 nu a putut fi scris:
%2</translation>
    </message>
</context>
<context>
    <name>HNXScriptRunFiles</name>
    <message>
        <source>Die Datei unter diesem Namen wurde während des Laufs entfernt.</source>
        <translation>Fișierul cu acest nume a fost eliminat în timpul rulării.</translation>
    </message>
    <message>
        <source>Die Datei unter diesem Namen wurde während des Laufs geändert; sie bleibt, wie sie jetzt ist.</source>
        <translation>Fișierul cu acest nume a fost modificat în timpul rulării; rămâne așa cum este acum.</translation>
    </message>
    <message>
        <source>eine andere Datei</source>
        <translation>un alt fișier</translation>
    </message>
    <message>
        <source>Unter diesem Namen liegt jetzt %1, anders als zu Beginn des Laufs; daran wurde nichts geändert.</source>
        <translation>Sub acest nume se află acum %1, spre deosebire de începutul rulării; nu s-a schimbat nimic la acesta.</translation>
    </message>
    <message>
        <source>Was Merkfolio für sie geschrieben hatte, lag nicht mehr unverändert unter dem Namen
%1
bereit.</source>
        <translation>Ce scrisese Merkfolio pentru el nu se mai afla neschimbat sub numele
%1</translation>
    </message>
    <message>
        <source>%1 (was dort lag, liegt jetzt unter %2)</source>
        <translation>%1 (ce se afla acolo este acum la %2)</translation>
    </message>
    <message>
        <source>Diese Dateien des Laufs haben ihren Namen eingenommen und ließen sich nicht zurücknehmen:
%1</source>
        <translation>Aceste fișiere ale rulării și-au luat numele și nu au putut fi retrase:
%1</translation>
    </message>
    <message>
        <source>Diese blieben, wie sie waren:
%1</source>
        <translation>Acestea au rămas așa cum erau:
%1</translation>
    </message>
    <message>
        <source>Unter diesen Namen liegt jetzt nichts; was dort lag, liegt nun hier:
%1</source>
        <translation>Sub aceste nume nu se află acum nimic; ce era acolo se află acum aici:
%1</translation>
    </message>
</context>
<context>
    <name>HNXScriptRunProgress</name>
    <message>
        <source>Eigenes Layout</source>
        <translation>Layout propriu</translation>
    </message>
    <message>
        <source>Das Layout %1 läuft …</source>
        <translation>Layoutul %1 rulează …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>HNXSearchWidget</name>
    <message>
        <source>Bautenstand</source>
        <translation>Stadiu</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Prezenți</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Perturbări</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Mențiuni</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Execuție</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiale de construcție</translation>
    </message>
    <message>
        <source>Planlieferung</source>
        <translation>Livrare de planuri</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Utilaje</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Observație</translation>
    </message>
    <message>
        <source>Sie haben keinen Suchbegriff eingegeben!</source>
        <translation>Nu ați introdus niciun termen de căutare!</translation>
    </message>
    <message>
        <source>Bericht %1</source>
        <translation>Raportul %1</translation>
    </message>
</context>
<context>
    <name>HNXSearchWidgetClass</name>
    <message>
        <source>Volltextsuche</source>
        <translation>Căutare în tot textul</translation>
    </message>
    <message>
        <source>Suchtext</source>
        <translation>Text de căutat</translation>
    </message>
    <message>
        <source>Bitte geben Sie hier den gewünschten Suchtext ein und klicken Sie auf &quot;Suchen&quot;.</source>
        <translation>Introduceți aici textul căutat și faceți clic pe „Căutare”.</translation>
    </message>
    <message>
        <source>Groß-/Kleinschreibung beachten</source>
        <translation>Potrivire majuscule/minuscule</translation>
    </message>
    <message>
        <source>Ganzes Wort suchen</source>
        <translation>Numai cuvinte întregi</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Rezultatul căutării</translation>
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
        <translation>Fișier PDF</translation>
    </message>
    <message>
        <source>Die PDF-Datei wurde gespeichert, konnte aber nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.</source>
        <translation>Fișierul PDF a fost salvat, dar nu a putut fi deschis. Este posibil să nu fie configurat niciun program pentru vizualizarea fișierelor PDF.</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Album foto</translation>
    </message>
    <message>
        <source>Die Seite wurde erstellt, konnte aber nicht geöffnet werden. Möglicherweise ist kein Webbrowser eingerichtet.</source>
        <translation>Pagina a fost creată, dar nu a putut fi deschisă. Este posibil să nu fie configurat niciun browser web.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>Die Datei wurde erstellt, konnte aber nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen dieser Art von Dateien eingerichtet.</source>
        <translation>Fișierul a fost creat, dar nu a putut fi deschis. Este posibil să nu fie configurat niciun program pentru vizualizarea acestui tip de fișiere.</translation>
    </message>
    <message>
        <source>Die Datei liegt unter
%1
Sie können sie aus ihrem Ordner mit einem anderen Programm öffnen.</source>
        <translation>Fișierul se află la
%1
Îl puteți deschide din dosarul său cu un alt program.</translation>
    </message>
    <message>
        <source>Der Ordner der Datei konnte ebenfalls nicht geöffnet werden. Die Datei liegt unter
%1</source>
        <translation>Nici dosarul fișierului nu a putut fi deschis. Fișierul se află la
%1</translation>
    </message>
    <message>
        <source>Ordner öffnen</source>
        <translation>Deschide dosarul</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Das Fotoalbum liegt in einem temporären Ordner, der gelöscht wird, wenn Merkfolio beendet wird:
%1
Mit &quot;Fotoalbum behalten&quot; kopieren Sie es in einen Ordner Ihrer Wahl.</source>
        <translation>Albumul foto se află într-un dosar temporar, care este șters când Merkfolio se închide:
%1
Cu „Păstrează albumul foto” îl copiați într-un dosar ales de dumneavoastră.</translation>
    </message>
    <message>
        <source>Fotoalbum behalten</source>
        <translation>Păstrează albumul foto</translation>
    </message>
    <message>
        <source>Das Fotoalbum wurde behalten. Es liegt unter
%1</source>
        <translation>Albumul foto a fost păstrat. Se află în
%1</translation>
    </message>
    <message>
        <source>Fotoalbum behalten in</source>
        <translation>Păstrează albumul foto în</translation>
    </message>
    <message>
        <source>Im Ordner
%1
gibt es schon Dateien mit den Namen des Fotoalbums, zum Beispiel &quot;%2&quot;.
Möchten Sie sie ersetzen?</source>
        <translation>În dosarul
%1
există deja fișiere cu numele albumului foto, de exemplu „%2”.
Doriți să le înlocuiți?</translation>
    </message>
    <message>
        <source>Das Fotoalbum konnte nicht nach
%1
kopiert werden:
%2</source>
        <translation>Copierea albumului foto în
%1
a eșuat:
%2</translation>
    </message>
</context>
<context>
    <name>HNXSketchSizeDialog</name>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Dimensiunea schițelor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Standardeinstellung</source>
        <translation>Setare implicită</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Skizzengröße ein, mit der neue Skizzen angelegt werden.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
</source>
        <translation>Aici setați dimensiunea cu care sunt create schițele noi.
Cu valori mai mari cresc atât calitatea imaginii, cât și dimensiunea fișierului.
</translation>
    </message>
    <message>
        <source>Skizzenbreite (in Pixel):</source>
        <translation>Lățimea schiței (în pixeli):</translation>
    </message>
    <message>
        <source>Skizzenhöhe (in Pixel):</source>
        <translation>Înălțimea schiței (în pixeli):</translation>
    </message>
    <message>
        <source>(%1 bis %2)</source>
        <translation>(de la %1 la %2)</translation>
    </message>
</context>
<context>
    <name>HNXSpellCheckerDialog</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Verificare ortografică</translation>
    </message>
    <message>
        <source>Nicht im Wörterbuch:  </source>
        <translation>Nu este în dicționar:  </translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ersetzen durch:</source>
        <translation>Înlocuire cu:</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Ignorare</translation>
    </message>
    <message>
        <source>Alle ignorieren</source>
        <translation>Ignorare toate</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Adăugare în dicționar</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Modificare</translation>
    </message>
    <message>
        <source>Alle ändern</source>
        <translation>Modificare toate</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Vorschläge:</source>
        <translation>Sugestii:</translation>
    </message>
</context>
<context>
    <name>HNXSpellCheckerSupport</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Verificare ortografică</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung ist beendet.</source>
        <translation>Verificarea ortografică s-a încheiat.</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung konnte keinen Fehler finden.</source>
        <translation>Verificarea ortografică nu a găsit nicio greșeală.</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Adăugare în dicționar</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Verificare ortografie</translation>
    </message>
</context>
<context>
    <name>HNXSqlTableModel</name>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Personal pe șantier</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Întârzieri</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimente</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defecte</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Recepții</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Imagini progres lucrări</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Imagini defecte</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Imagini impedimente</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Dispoziții</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Lucrări suplimentare</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Lucrări de construcție</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiale de construcție</translation>
    </message>
    <message>
        <source>Übergaben</source>
        <translation>Predări</translation>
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
        <translation>Listă de adrese</translation>
    </message>
    <message>
        <source>Firma1</source>
        <translation>Firma1</translation>
    </message>
    <message>
        <source>Firma2</source>
        <translation>Firma2</translation>
    </message>
    <message>
        <source>AddresslistEintrag</source>
        <translation>Intrare listă de adrese</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persoană</translation>
    </message>
    <message>
        <source>Telefon-Notizen</source>
        <translation>Note telefonice</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen</source>
        <translation>Obiecții notificate</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Pontaj</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Utilaje</translation>
    </message>
    <message>
        <source>Bilder Baumaßnahmen</source>
        <translation>Imagini lucrări de construcție</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Imagini materiale de construcție</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Drag&amp;Drop-Fehler</source>
        <translation>Eroare la tragere și plasare</translation>
    </message>
    <message>
        <source>Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!</source>
        <translation>Puteți muta doar imagini individuale sau intervale continue!</translation>
    </message>
</context>
<context>
    <name>HNXStagedFile</name>
    <message>
        <source>Unter dem Namen
%1
liegt nichts mehr: Die Datei, die Merkfolio dort vorgefunden hatte, ist fort. Merkfolio hat dort nichts angelegt.</source>
        <translation>Sub numele
%1
nu se mai află nimic: fișierul pe care Merkfolio l-a găsit acolo a dispărut. Merkfolio nu a creat nimic acolo.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt inzwischen %2. Als Merkfolio dort nachsah, lag dort etwas anderes. Merkfolio hat daran nichts verändert und nichts an seine Stelle gesetzt.</source>
        <translation>Sub numele
%1
se află acum %2. Când Merkfolio a verificat acolo, era altceva. Merkfolio nu a schimbat nimic la acesta și nu a pus nimic în locul lui.</translation>
    </message>
</context>
<context>
    <name>HNXSyncListDialog</name>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Sincronizare Dropbox</translation>
    </message>
    <message>
        <source>Für folgende Dateien ist die Synchronisation über Dropbox eingeschaltet:
</source>
        <translation>Pentru următoarele fișiere este activată sincronizarea prin Dropbox:
</translation>
    </message>
    <message>
        <source>Doppelklick auf einen Dateinamen öffnet die Datei.
</source>
        <translation>Un dublu clic pe un nume de fișier deschide fișierul.
</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zunächst eine Datei aus.</source>
        <translation>Selectați mai întâi un fișier.</translation>
    </message>
</context>
<context>
    <name>HNXSyncShortHelpDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Închidere</translation>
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
Sincronizarea Merkfolio cu un dispozitiv mobil (smartphone, tabletă)

Condiții:
1. Creați un cont pe site-ul Dropbox.
2. Descărcați programul Dropbox.
3. Instalați programul Dropbox pe calculatorul desktop.
4. Instalați aplicația Dropbox pe dispozitivul mobil.
5. Instalați aplicația Velquist pe dispozitivul mobil.

Sincronizarea Merkfolio existente:
1. Deschideți cu programul Velquist Merkfolio pe care doriți să îl editați pe dispozitivul mobil.
2. În meniul „Sincronizare” alegeți „Automat”.
3. Alegeți „Activare sincronizare Dropbox pentru Merkfolio deschis”.
4. Porniți aplicația Velquist pe dispozitivul mobil.
5. Alegeți „Sincronizare”.
6. Apăsați butonul „Dropbox”.
7. Selectați fișierul în lista de fișiere și descărcați-l.
8. Fișierul este acum disponibil pentru editare pe dispozitivul mobil.
9. După editare, încărcați din nou fișierul de pe dispozitivul mobil.
10. Pe calculatorul desktop sincronizarea are loc apoi automat, până când o dezactivați pentru acest fișier.
11. Repetați pașii 1-9 pentru oricâte Merkfolio doriți.

Sincronizarea Merkfolio create pe dispozitivul mobil:
1. Creați un Merkfolio pe dispozitivul mobil și încărcați-l prin „Sincronizare”.
2. Pe calculatorul desktop, în meniul „Sincronizare” alegeți „Automat”.
3. Alegeți „Primul import al unui Merkfolio de pe alt dispozitiv prin Dropbox” și urmați instrucțiunile.

AVERTISMENT
Nu editați NICIODATĂ un Merkfolio simultan pe ambele dispozitive, altfel apare un conflict.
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
Sincronizarea Merkfolio cu un laptop

Condiții:
1. Creați un cont pe site-ul Dropbox.
2. Descărcați programul Dropbox.
3. Instalați programul Dropbox pe calculatorul desktop.
4. Instalați programul Dropbox pe laptop.

Sincronizarea Merkfolio existente:
1. Deschideți Merkfolio cu programul Velquist.
2. În meniul „Sincronizare” alegeți „Automat”.
3. Alegeți „Activare sincronizare Dropbox pentru Merkfolio deschis”.
4. Porniți programul Velquist pe laptop.
5. În meniul „Sincronizare” alegeți „Automat”.
6. Alegeți „Primul import al unui Merkfolio de pe alt dispozitiv prin Dropbox” și urmați instrucțiunile.
7. Fișierul este acum disponibil pe laptop și este sincronizat automat cu calculatorul desktop, până când dezactivați sincronizarea; dezactivați-o pe ambele dispozitive.
8. Repetați pașii 1-6 pentru oricâte Merkfolio doriți.

Sincronizarea Merkfolio create pe laptop:
1. Creați un Merkfolio nou pe laptop.
2. În meniul „Sincronizare” alegeți „Automat”.
3. Alegeți „Activare sincronizare Dropbox pentru Merkfolio deschis”.
4. Porniți programul Velquist pe calculatorul desktop.
5. În meniul „Sincronizare” alegeți „Automat”.
6. Alegeți „Primul import al unui Merkfolio de pe alt dispozitiv prin Dropbox” și urmați instrucțiunile.
7. Fișierul este acum disponibil pe calculatorul desktop și este sincronizat automat cu laptopul, până când dezactivați sincronizarea; dezactivați-o pe ambele dispozitive.
8. Repetați pașii 1-6 pentru oricâte Merkfolio doriți.

AVERTISMENT
Nu editați NICIODATĂ un Merkfolio simultan pe ambele dispozitive, altfel apare un conflict.
</translation>
    </message>
</context>
<context>
    <name>HNXSynchronisationMailDialog</name>
    <message>
        <source>E-Mail zur Synchronisation</source>
        <translation>E-mail pentru sincronizare</translation>
    </message>
    <message>
        <source>Empfänger der E-Mail:</source>
        <translation>Destinatarii e-mailului:</translation>
    </message>
    <message>
        <source>Hier die E-Mail-Adressen der Bauleiter eingeben.
Mehrere Empfänger mit Komma oder Semikolon trennen.</source>
        <translation>Introduceți aici adresele de e-mail ale șefilor de șantier.
Separați mai mulți destinatari prin virgulă sau punct și virgulă.</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Subiectul e-mailului:</translation>
    </message>
    <message>
        <source>Hier den Betreff der E-Mail eingeben.</source>
        <translation>Introduceți aici subiectul e-mailului.</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Conținutul e-mailului:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Restaurare text standard</translation>
    </message>
    <message>
        <source>Hier den Text der E-Mail eingeben.</source>
        <translation>Introduceți aici textul e-mailului.</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Trimitere</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Velquist Synchronisation: %1 vom %2 Uhr</source>
        <translation>Sincronizare Velquist: %1 din %2</translation>
    </message>
    <message>
        <source>Velquist Synchronisation: %1 Stammdaten vom %2 Uhr</source>
        <translation>Sincronizare Velquist: date de bază %1 din %2</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befindet sich das Velquist Merkfolio %1 vom %2 Uhr zur Synchronisation mit anderen Geräten und Weiterbearbeitung.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Stimate doamne și stimați domni,

anexat găsiți Velquist Merkfolio %1 din %2 pentru sincronizare cu alte dispozitive și prelucrare ulterioară.

Cu stimă,

Conducerea șantierului</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befinden sich die aktuellen Stammdaten für das Velquist Merkfolio %1 vom %2 Uhr zur Synchronisation mit anderen Geräten.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Stimate doamne și stimați domni,

anexat găsiți datele de bază actuale pentru Velquist Merkfolio %1 din %2 pentru sincronizare cu alte dispozitive.

Cu stimă,

Conducerea șantierului</translation>
    </message>
    <message>
        <source>Folgende Empfänger sind keine gültigen E-Mail Adressen

</source>
        <translation>Următorii destinatari nu sunt adrese de e-mail valide

</translation>
    </message>
    <message>
        <source>E-Mail Empfänger fehlerhaft</source>
        <translation>Destinatari de e-mail greșiți</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Ignorare</translation>
    </message>
    <message>
        <source>Korrigieren</source>
        <translation>Corectare</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Resetare e-mail</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>Sigur doriți să resetați conținutul și subiectul e-mailului?</translation>
    </message>
</context>
<context>
    <name>HNXSystemError</name>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei.</source>
        <translation>Nu există suficient spațiu liber pe disc.</translation>
    </message>
    <message>
        <source>Ihre Zugriffsrechte erlauben das nicht.</source>
        <translation>Drepturile dumneavoastră de acces nu permit acest lucru.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Discul este protejat la scriere.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Fehler beim Lesen oder Schreiben.</source>
        <translation>Discul semnalează o eroare la citire sau la scriere.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>Numele este prea lung.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner existiert nicht.</source>
        <translation>Fișierul sau dosarul nu există.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt bereits eine Datei.</source>
        <translation>Sub acest nume există deja un fișier.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner.</source>
        <translation>O parte a căii nu este un dosar.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt ein Ordner.</source>
        <translation>Sub acest nume se află un dosar.</translation>
    </message>
    <message>
        <source>Unter dem Namen oder auf dem Weg dorthin liegt eine Verknüpfung, der Merkfolio nicht folgt.</source>
        <translation>Sub acest nume sau pe calea spre el se află o legătură pe care Merkfolio nu o urmează.</translation>
    </message>
    <message>
        <source>Die Datei hat weitere Namen.</source>
        <translation>Fișierul are și alte nume.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt eine Pipe oder ein Gerät ohne Gegenstelle.</source>
        <translation>Sub acest nume se află un pipe sau un dispozitiv fără nimic la celălalt capăt.</translation>
    </message>
    <message>
        <source>Die Datei ist in Gebrauch.</source>
        <translation>Fișierul este folosit în acest moment.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>Fișierul este prea mare.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien zugleich geöffnet.</source>
        <translation>Sunt prea multe fișiere deschise în același timp.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>Memoria nu este suficientă.</translation>
    </message>
    <message>
        <source>Quelle und Ziel liegen auf verschiedenen Datenträgern.</source>
        <translation>Sursa și destinația se află pe discuri diferite.</translation>
    </message>
    <message>
        <source>Der Ordner ist nicht leer.</source>
        <translation>Dosarul nu este gol.</translation>
    </message>
    <message>
        <source>Die Datei auf dem Netzlaufwerk ist nicht mehr erreichbar.</source>
        <translation>Fișierul de pe unitatea de rețea nu mai este accesibil.</translation>
    </message>
    <message>
        <source>Der Datenträger lässt nicht zu, die Zugriffsrechte eines Ordners festzulegen (so etwa ein Datenträger mit FAT-Dateisystem). Merkfolio kann dort keinen Ordner anlegen, in dem nur Sie Dateien anlegen dürfen, und schreibt deshalb keine Datei dorthin.</source>
        <translation>Unitatea de stocare nu permite stabilirea drepturilor de acces ale unui folder (de exemplu, o unitate cu sistem de fișiere FAT). Merkfolio nu poate crea acolo un folder în care doar dumneavoastră puteți crea fișiere și, de aceea, nu scrie niciun fișier acolo.</translation>
    </message>
    <message>
        <source>Fehler des Betriebssystems Nr. %1: %2</source>
        <translation>Eroare a sistemului de operare nr. %1: %2</translation>
    </message>
</context>
<context>
    <name>HNXTableView</name>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Adăugare intrare</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Eliminare intrare</translation>
    </message>
    <message>
        <source>Tabelle vergrößern</source>
        <translation>Mărire tabel</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Sigur doriți să eliminați intrarea selectată?</translation>
    </message>
</context>
<context>
    <name>HNXTableViewDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Imagini defecte</translation>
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
        <translation>Nu este un dosar.</translation>
    </message>
    <message>
        <source>Er gehört dem Benutzer %1.</source>
        <translation>Aparține utilizatorului %1.</translation>
    </message>
    <message>
        <source>Auch andere Benutzer dürfen in ihn schreiben, und er schützt ihre Dateien nicht voreinander (ihm fehlt das Sticky-Bit).</source>
        <translation>Și alți utilizatori pot scrie în el, iar el nu le protejează fișierele unele de altele (îi lipsește bitul sticky).</translation>
    </message>
    <message>
        <source>Sie dürfen darin keine Dateien anlegen.</source>
        <translation>Nu aveți voie să creați fișiere în el.</translation>
    </message>
    <message>
        <source>Es gibt keinen Ordner für zwischengespeicherte Dateien.</source>
        <translation>Nu există niciun dosar pentru fișierele din memoria cache.</translation>
    </message>
    <message>
        <source>Merkfolio kann im Ordner
%1
keinen Ordner für seine temporären Dateien anlegen: %2</source>
        <translation>În dosarul
%1
Merkfolio nu poate crea un dosar pentru fișierele sale temporare: %2</translation>
    </message>
    <message>
        <source>Merkfolio kann keinen Ordner für seine temporären Dateien anlegen.

Der temporäre Ordner
%1
ist dafür nicht geeignet: %2

Der Ersatzordner
%3
auch nicht: %4</source>
        <translation>Merkfolio nu poate crea un dosar pentru fișierele sale temporare.

Dosarul temporar
%1
nu este potrivit pentru aceasta: %2

Nici dosarul de rezervă
%3
nu este potrivit: %4</translation>
    </message>
</context>
<context>
    <name>HNXTextEditComboBox</name>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Ein Foto einem vorhandenen Mangel zuordnen:&lt;/b&gt;&lt;br&gt;Wählen Sie einen Mangel durch Klick auf den Pfeil rechts oben in diesem Feld.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Zuordnung wieder aufheben:&lt;/b&gt;&lt;br&gt;Löschen Sie den Text im Feld Mängelbeschreibung.&lt;br&gt;&lt;br&gt;&lt;b&gt;Einen neuen Mangel erfassen:&lt;/b&gt;&lt;br&gt;Geben Sie eine neue Mängelbeschreibung ein. Das Foto wird dem neuen Mangel zugeordnet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Mängelbeschreibung ändern:&lt;/b&gt;&lt;br&gt;Ändern Sie den Mängelbeschreibungstext.&lt;br&gt;Der Mängelbeschreibungstext wird im Mangel&lt;br&gt;und bei allen dem Mangel zugeordneten Fotos geändert.</source>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Atribuirea unei fotografii unui defect existent:&lt;/b&gt;&lt;br&gt;Selectați un defect făcând clic pe săgeata din dreapta sus a acestui câmp.&lt;br&gt;&lt;br&gt;&lt;b&gt;Anularea atribuirii:&lt;/b&gt;&lt;br&gt;Ștergeți textul din câmpul Descrierea defectului.&lt;br&gt;&lt;br&gt;&lt;b&gt;Înregistrarea unui defect nou:&lt;/b&gt;&lt;br&gt;Introduceți o descriere nouă a defectului. Fotografia este atribuită noului defect.&lt;br&gt;&lt;br&gt;&lt;b&gt;Modificarea descrierii defectului:&lt;/b&gt;&lt;br&gt;Modificați textul descrierii defectului.&lt;br&gt;Textul descrierii este modificat în defect&lt;br&gt;și în toate fotografiile atribuite defectului.</translation>
    </message>
    <message>
        <source>Wählen Sie den Mangel aus, dem das Foto zugeordnet werden soll.</source>
        <translation>Selectați defectul căruia trebuie să i se atribuie fotografia.</translation>
    </message>
</context>
<context>
    <name>HNXTextEditComboBoxTextEdit</name>
    <message>
        <source>Mängel-Auswahlliste öffnen</source>
        <translation>Deschiderea listei de defecte</translation>
    </message>
</context>
<context>
    <name>HNXTextEditor</name>
    <message>
        <source>Text fett</source>
        <translation>Text aldin</translation>
    </message>
    <message>
        <source>Text kursiv</source>
        <translation>Text cursiv</translation>
    </message>
    <message>
        <source>Text unterstrichen</source>
        <translation>Text subliniat</translation>
    </message>
    <message>
        <source>Hier den Text eingeben</source>
        <translation>Introduceți aici textul</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Text eingeben</source>
        <translation>Introducere text</translation>
    </message>
    <message>
        <source>Symbol erstellen</source>
        <translation>Creare simbol</translation>
    </message>
    <message>
        <source>Text bearbeiten</source>
        <translation>Editare text</translation>
    </message>
    <message>
        <source>Textfarbe wählen</source>
        <translation>Selectare culoare text</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Renunțare la modificări</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>Sigur doriți să renunțați la modificări?</translation>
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
        <translation>Selectare oră</translation>
    </message>
    <message>
        <source>Die Eingabe wurde nicht übernommen: Eine Uhrzeit hat Stunden von 0 bis 23 und Minuten von 0 bis 59, zum Beispiel 7:30 oder 16.45.</source>
        <translation>Intrarea nu a fost acceptată: o oră are ore de la 0 la 23 și minute de la 0 la 59, de exemplu 7:30 sau 16.45.</translation>
    </message>
    <message>
        <source>Im Feld steht jetzt %1.</source>
        <translation>Câmpul conține acum %1.</translation>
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
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>HNXTimeRecordingWidget</name>
    <message>
        <source>Baustellenbesetzung und Zeiterfassung </source>
        <translation>Personal pe șantier și pontaj </translation>
    </message>
    <message>
        <source>Personen- und Zeiterfassung zur Baustellenbesetzung</source>
        <translation>Înregistrarea persoanelor și a timpilor pentru personalul de pe șantier</translation>
    </message>
    <message>
        <source>Gesamtsumme</source>
        <translation>Total general</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Ore-om</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Die Pausen sind länger als die Arbeitszeit. Die Eingabe wurde nicht übernommen.</source>
        <translation>Pauzele sunt mai lungi decât timpul de lucru. Datele introduse nu au fost preluate.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Eroare de bază de date</translation>
    </message>
    <message>
        <source>Die Zeiterfassung konnte nicht gespeichert werden.</source>
        <translation>Pontajul nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Renunțare la modificări</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Renunțați la modificări?</translation>
    </message>
</context>
<context>
    <name>HNXTipsWidget</name>
    <message>
        <source>Starthilfe</source>
        <translation>Primii pași</translation>
    </message>
    <message>
        <source>Beim Start anzeigen</source>
        <translation>Afișare la pornire</translation>
    </message>
    <message>
        <source>Tipps anzeigen</source>
        <translation>Afișare sfaturi</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-weight:600;&quot;&gt;Willkommen!&lt;/span&gt;&lt;br /&gt;&lt;br /&gt;Wie möchten Sie beginnen?&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;&lt;br /&gt;            &lt;a href=&quot;openDemoProject&quot;&gt;Musterprojekt öffnen&lt;/a&gt; &lt;br /&gt;&lt;br /&gt;            &lt;a href=&quot;startHelp&quot;&gt;Kurzlehrgang starten&lt;/a&gt; &lt;br /&gt;</source>
        <translation>&lt;span style=&quot; font-weight:600;&quot;&gt;Bun venit!&lt;/span&gt;&lt;br /&gt;&lt;br /&gt;Cum doriți să începeți?&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;&lt;br /&gt;            &lt;a href=&quot;openDemoProject&quot;&gt;Deschidere proiect exemplu&lt;/a&gt; &lt;br /&gt;&lt;br /&gt;            &lt;a href=&quot;startHelp&quot;&gt;Pornire curs scurt&lt;/a&gt; &lt;br /&gt;</translation>
    </message>
    <message>
        <source>&lt;br /&gt;            &lt;a href=&quot;startProgram&quot;&gt;Direkt zum Programm&lt;/a&gt;&lt;/span&gt;</source>
        <translation>&lt;br /&gt;            &lt;a href=&quot;startProgram&quot;&gt;Direct la program&lt;/a&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Wenn Sie den Mauszeiger einen Moment über einem Eingabefeld ruhen lassen, zeigt das Programm eine kurze Beschreibung, was in dieses Feld gehört.</source>
        <translation>Dacă lăsați cursorul mouse-ului un moment deasupra unui câmp de introducere, programul afișează o scurtă descriere a ceea ce trebuie introdus în acel câmp.</translation>
    </message>
    <message>
        <source>Kritik an fremder Arbeit trifft immer auch das Selbstwertgefühl. Kritisieren Sie die Sache, nie die Person, und lassen Sie Ihrem Gegenüber die Möglichkeit, das Gesicht zu wahren.</source>
        <translation>Critica muncii altuia atinge întotdeauna și stima de sine. Criticați lucrul, niciodată persoana, și lăsați-i interlocutorului posibilitatea de a-și salva fața.</translation>
    </message>
    <message>
        <source>Kritisieren Sie unter vier Augen. Wer vor seinen Leuten getadelt wird, verteidigt sich, statt den Mangel zu beheben.</source>
        <translation>Criticați între patru ochi. Cine este mustrat în fața oamenilor săi se apără, în loc să remedieze defectul.</translation>
    </message>
    <message>
        <source>Beginnen Sie ein Kritikgespräch mit dem, was gut gelungen ist. Wer sich anerkannt fühlt, hört auch beim Mangel zu.</source>
        <translation>Începeți o discuție critică cu ceea ce a reușit bine. Cine se simte apreciat ascultă și atunci când e vorba de defect.</translation>
    </message>
    <message>
        <source>Räumen Sie ein, wo die Bauleitung selbst zum Problem beigetragen hat, etwa durch späte Pläne. Das macht Ihre berechtigte Kritik glaubwürdiger.</source>
        <translation>Recunoașteți unde conducerea șantierului a contribuit ea însăși la problemă, de exemplu prin planuri întârziate. Aceasta face critica dvs. justificată mai credibilă.</translation>
    </message>
    <message>
        <source>Lassen Sie den anderen den Fehler selbst benennen und selbst vorschlagen, wie er ihn behebt. Eine eigene Lösung wird verlässlicher umgesetzt als eine angeordnete.</source>
        <translation>Lăsați-l pe celălalt să numească singur greșeala și să propună singur cum o remediază. O soluție proprie este pusă în practică mai sigur decât una impusă.</translation>
    </message>
    <message>
        <source>Autorität entsteht durch Sachkenntnis und Verlässlichkeit, nicht durch Lautstärke. Halten Sie, was Sie zusagen, und sagen Sie nur zu, was Sie halten können.</source>
        <translation>Autoritatea se naște din competență și seriozitate, nu din volumul vocii. Respectați ce promiteți și promiteți doar ce puteți respecta.</translation>
    </message>
    <message>
        <source>Halten Sie eine freundliche Distanz zu den ausführenden Firmen. Wer zu vertraut ist, kann Mängel später nur schwer durchsetzen.</source>
        <translation>Păstrați o distanță prietenoasă față de firmele executante. Cine este prea familiar poate impune greu mai târziu remedierea defectelor.</translation>
    </message>
    <message>
        <source>Passen Sie Ihre Sprache Ihrem Gegenüber an: mit dem Polier anders als mit dem Geschäftsführer, aber immer klar und ohne Fachchinesisch, wo es nicht verstanden wird.</source>
        <translation>Adaptați-vă limbajul la interlocutor: altfel cu maistrul decât cu directorul general, dar întotdeauna clar și fără jargon de specialitate acolo unde nu este înțeles.</translation>
    </message>
    <message>
        <source>Sprechen Sie langsam und halten Sie Blickkontakt, besonders bei Anweisungen. So sehen Sie, ob Sie verstanden wurden.</source>
        <translation>Vorbiți rar și păstrați contactul vizual, mai ales când dați indicații. Astfel vedeți dacă ați fost înțeles.</translation>
    </message>
    <message>
        <source>Diskutieren Sie ohne herabsetzende Formulierungen wie &quot;Das weiß doch jeder&quot;. Wer sich klein gemacht fühlt, sucht nicht mehr die Lösung, sondern die Revanche.</source>
        <translation>Discutați fără formulări umilitoare precum „Asta o știe oricine”. Cine se simte umilit nu mai caută soluția, ci revanșa.</translation>
    </message>
    <message>
        <source>Wiederholen Sie eine berechtigte Forderung ruhig und unverändert, ohne sie jedes Mal neu zu begründen. Lange Rechtfertigungen laden zum Verhandeln ein.</source>
        <translation>Repetați o cerință justificată calm și neschimbat, fără a o motiva de fiecare dată din nou. Justificările lungi invită la negociere.</translation>
    </message>
    <message>
        <source>Geben Sie bei berechtigten Forderungen nicht nach. Wer einmal nachgibt, wird beim nächsten Mal wieder auf die Probe gestellt.</source>
        <translation>Nu cedați la cerințe justificate. Cine cedează o dată va fi pus din nou la încercare data viitoare.</translation>
    </message>
    <message>
        <source>Bestehen Sie auf einem deutschsprachigen Ansprechpartner der Firma auf der Baustelle. Anweisungen, die nicht verstanden werden, werden auch nicht ausgeführt.</source>
        <translation>Insistați ca firma să aibă pe șantier o persoană de contact care vorbește limba dvs. Indicațiile care nu sunt înțelese nici nu sunt executate.</translation>
    </message>
    <message>
        <source>Loben Sie gute Arbeit ausdrücklich und zeitnah. Ein ehrliches Lob kostet nichts und wirkt länger als jede Ermahnung.</source>
        <translation>Lăudați munca bună explicit și la timp. O laudă sinceră nu costă nimic și acționează mai mult decât orice admonestare.</translation>
    </message>
    <message>
        <source>Stellen Sie wenige, klare Regeln für die Baustelle auf und schreiben Sie sie fest, etwa in der Baustellenordnung und im Bautagebuch.</source>
        <translation>Stabiliți puține reguli clare pentru șantier și consemnați-le în scris, de exemplu în regulamentul de șantier și în jurnalul de șantier.</translation>
    </message>
    <message>
        <source>Regeln verwässern, wenn Verstöße ohne Folgen bleiben. Sprechen Sie jeden Verstoß sofort an, auch den kleinen.</source>
        <translation>Regulile se diluează când încălcările rămân fără urmări. Semnalați imediat orice încălcare, chiar și pe cea mică.</translation>
    </message>
    <message>
        <source>Anordnungen, etwa zur Sicherheit, werden nicht diskutiert. Erklären Sie den Grund einmal, danach gilt die Anordnung.</source>
        <translation>Dispozițiile, de exemplu privind securitatea, nu se discută. Explicați motivul o dată; după aceea dispoziția se aplică.</translation>
    </message>
    <message>
        <source>Bleiben Sie höflich, auch wenn der Ton rauer wird. Höflichkeit ist kein Zeichen von Schwäche, sondern von Überlegenheit.</source>
        <translation>Rămâneți politicos chiar și atunci când tonul devine mai aspru. Politețea nu este un semn de slăbiciune, ci de superioritate.</translation>
    </message>
    <message>
        <source>Bauen Sie Sympathie und Vertrauen auf: grüßen Sie, merken Sie sich Namen, hören Sie zu. Auf einer Baustelle mit gutem Klima werden Probleme früher gemeldet.</source>
        <translation>Construiți simpatie și încredere: salutați, rețineți nume, ascultați. Pe un șantier cu un climat bun, problemele sunt semnalate mai devreme.</translation>
    </message>
    <message>
        <source>Bei schwierigen Firmen hilft nur Härte in der Sache: Fristen schriftlich setzen, Mängel mit Fotos im Bautagebuch festhalten und angekündigte Schritte auch ausführen.</source>
        <translation>La firmele dificile ajută doar fermitatea în fond: stabiliți termene în scris, consemnați defectele cu fotografii în jurnalul de șantier și puneți în aplicare pașii anunțați.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-weight:600;&quot;&gt;Nr. %1:&lt;/span&gt;&lt;br /&gt;</source>
        <translation>&lt;span style=&quot; font-weight:600;&quot;&gt;Nr. %1:&lt;/span&gt;&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>HNXTipsWidgetClass</name>
    <message>
        <source>Tipps und Tricks</source>
        <translation>Sfaturi și trucuri</translation>
    </message>
    <message>
        <source>Tipps beim Starten anzeigen</source>
        <translation>Afișare sfaturi la pornire</translation>
    </message>
    <message>
        <source>Nächster Tipp</source>
        <translation>Sfatul următor</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Închidere</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Fehler</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Wörterbücher konnte nicht angelegt werden!</source>
        <translation>Dosarul %1 
pentru salvarea dicționarelor nu a putut fi creat!</translation>
    </message>
    <message>
        <source>Wörterbuch-Datei %1 exisitert nicht.</source>
        <translation>Fișierul de dicționar %1 nu există.</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Eroare la inițializarea modulului de verificare ortografică. Contactați producătorul programului.</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persoane</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Pontaj</translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Personal pe șantier</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Șef de șantier</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Maistru/maiștri</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Șef de echipă</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Muncitor calificat</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Muncitor necalificat</translation>
    </message>
    <message>
        <source>Ihre QT-Installation unterstützt SQLITE nicht. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Instalarea dvs. Qt nu suportă SQLITE. Contactați producătorul programului.</translation>
    </message>
    <message>
        <source>Das digitale Bautagebuch</source>
        <translation>Jurnalul de șantier digital</translation>
    </message>
    <message>
        <source>Programm wird gestartet …</source>
        <translation>Programul pornește …</translation>
    </message>
</context>
<context>
    <name>PDFReaderTimer</name>
    <message>
        <source>Drucken</source>
        <translation>Tipărire</translation>
    </message>
    <message>
        <source>Die PDF-Datei des Ausdrucks konnte nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.

Die Datei
%1
bleibt bis zum Beenden von Merkfolio erhalten. Sie können sie aus ihrem Ordner mit einem anderen Programm öffnen und drucken.</source>
        <translation>Fișierul PDF al tipăririi nu a putut fi deschis. Probabil nu este configurat niciun program pentru vizualizarea fișierelor PDF.

Fișierul
%1
se păstrează până la închiderea Merkfolio. Îl puteți deschide și tipări din dosarul său cu alt program.</translation>
    </message>
    <message>
        <source>Der Ordner der PDF-Datei konnte ebenfalls nicht geöffnet werden. Die Datei liegt bis zum Beenden von Merkfolio unter
%1</source>
        <translation>Nici dosarul fișierului PDF nu a putut fi deschis. Până la închiderea Merkfolio, fișierul se află la
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Architekt</source>
        <translation>Arhitect</translation>
    </message>
    <message>
        <source>Karl</source>
        <translation>Ion</translation>
    </message>
    <message>
        <source>Mustermann</source>
        <translation>Popescu</translation>
    </message>
    <message>
        <source>Mustermann &amp; Söhne</source>
        <translation>Popescu &amp; Fiii</translation>
    </message>
    <message>
        <source>Musterstraße. 99</source>
        <translation>Str. Exemplului nr. 99</translation>
    </message>
    <message>
        <source>12345</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Musterstadt</source>
        <translation>Orașul Exemplu</translation>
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
        <translation>Mobil 0178-7654321</translation>
    </message>
    <message>
        <source>info@mustermann-soehne.de</source>
        <translation>info@popescu-fiii.ro</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Vreme:</translation>
    </message>
    <message>
        <source>Temperatur: %1°C</source>
        <translation>Temperatură: %1°C</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit: %1%</source>
        <translation>Umiditate: %1%</translation>
    </message>
    <message>
        <source> um %1 Uhr</source>
        <translation> la ora %1</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>Temperatur: %1°C, Luftfeuchtigkeit: %2% um %3 Uhr</source>
        <translation>Temperatură: %1°C, umiditate: %2% la ora %3</translation>
    </message>
    <message>
        <source>Anwesende:</source>
        <translation>Prezenți:</translation>
    </message>
    <message>
        <source>Bau-Besetzung:</source>
        <translation>Personal pe șantier:</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 persoane</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Progresul lucrărilor:</translation>
    </message>
    <message>
        <source>(siehe Fotos)</source>
        <translation>(vezi fotografiile)</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Întârzieri:</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Impedimente:</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Recepții:</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Listă de defecte</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defecte:</translation>
    </message>
    <message>
        <source>Mängel ohne Firmenzuordnung:</source>
        <translation>Defecte neatribuite unei firme:</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Dispoziții:</translation>
    </message>
    <message>
        <source>Zusatzleistungen:</source>
        <translation>Lucrări suplimentare:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Lucrări de construcție importante:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Încercări / măsurători:</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Intervenții la structura de rezistență:</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Evenimente deosebite:</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Materiale de construcție:</translation>
    </message>
    <message>
        <source>von Firma: %1</source>
        <translation>de la firma: %1</translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation>Temperatura materialului: %1°C</translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation>Condiții de punere în operă: %1</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Desfășurarea lucrărilor: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Probe:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>S-au confecționat probe. Vezi procesul-verbal anexat.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Planuri și documente:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Predat lui: %1</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation>Imaginea %1 din %2 la progresul lucrărilor</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Imaginea %1 din %2 la defecte</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation>Imaginea %1 din %2 la impedimente</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Baubericht-Nr.: %1</source>
        <translation>Nr. raport: %1</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count}</source>
        <translation>Pagina ${page.cur}/${page.count}</translation>
    </message>
    <message>
        <source>Baubericht-Nr.:</source>
        <translation>Nr. raport:</translation>
    </message>
    <message>
        <source>Baubegehung vom %1</source>
        <translation>Inspecția pe șantier din %1</translation>
    </message>
    <message>
        <source>Baubegehung vom:</source>
        <translation>Inspecția pe șantier din:</translation>
    </message>
    <message>
        <source>Ort        Datum        Unterschrift Bauleitung</source>
        <translation>Loc        Dată        Semnătura conducerii șantierului</translation>
    </message>
    <message>
        <source>Dokument: %1</source>
        <translation>Document: %1</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Alte note:</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Note telefonice:</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Obiecții notificate:</translation>
    </message>
    <message>
        <source>%1 Mannstunden</source>
        <translation>%1 ore-om</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten:</source>
        <translation>Personal pe șantier și pontaje:</translation>
    </message>
    <message>
        <source>Baustellenbesetzung am %1:</source>
        <translation>Personal pe șantier la %1:</translation>
    </message>
    <message>
        <source>Gesamtstunden nach Firmen:</source>
        <translation>Total ore pe firme:</translation>
    </message>
    <message>
        <source>am %2</source>
        <translation>la %2</translation>
    </message>
    <message>
        <source>vom %2 bis %3</source>
        <translation>de la %2 până la %3</translation>
    </message>
    <message>
        <source>- ohne Firmenzuordnung -</source>
        <translation>- neatribuite unei firme -</translation>
    </message>
    <message>
        <source>keine Stunden erfasst</source>
        <translation>nu s-au înregistrat ore</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Echipamente și utilaje:</translation>
    </message>
    <message>
        <source>Zugang: %1 Uhr</source>
        <translation>Sosire: %1</translation>
    </message>
    <message>
        <source>Abgang: %1 Uhr</source>
        <translation>Plecare: %1</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Staționare: </translation>
    </message>
    <message>
        <source>Einsatzzeit: </source>
        <translation>Timp de funcționare: </translation>
    </message>
    <message>
        <source>Stillstandsgründe: %1</source>
        <translation>Motive de staționare: %1</translation>
    </message>
    <message>
        <source>Einsatzzeiten:
</source>
        <translation>Timpi de funcționare:
</translation>
    </message>
    <message>
        <source>Stillstandszeiten:
</source>
        <translation>Timpi de staționare:
</translation>
    </message>
    <message>
        <source>Leistungszeit: </source>
        <translation>Timp de lucru: </translation>
    </message>
    <message>
        <source>Notiz: </source>
        <translation>Notă: </translation>
    </message>
    <message>
        <source>Summen:</source>
        <translation>Totaluri:</translation>
    </message>
    <message>
        <source>Geräteeinsatz Zusammenfassung</source>
        <translation>Rezumatul utilizării utilajelor</translation>
    </message>
    <message>
        <source>Geräteeinsatz nach Firmen</source>
        <translation>Utilizarea utilajelor pe firme</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Imaginea %1 din %2 la lucrări de construcție importante</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation>Imaginea %1 din %2 la materiale de construcție</translation>
    </message>
    <message>
        <source>Bilder zum Leistungsstand</source>
        <translation>Imagini ale progresului lucrărilor</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Imagini ale defectelor înregistrate</translation>
    </message>
    <message>
        <source>Bilder zu Behinderungen</source>
        <translation>Imagini ale impedimentelor</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Imagini ale lucrărilor de construcție importante</translation>
    </message>
    <message>
        <source>Bilder zu Baustoffen</source>
        <translation>Imagini ale materialelor de construcție</translation>
    </message>
    <message>
        <source>1 Bild im Anhang</source>
        <translation>1 imagine în anexă</translation>
    </message>
    <message>
        <source>%1 Bilder im Anhang</source>
        <translation>%1 imagini în anexă</translation>
    </message>
    <message>
        <source>Bild %1 von %2 zu Mangel:</source>
        <translation>Imaginea %1 din %2 la defectul:</translation>
    </message>
    <message>
        <source>Bilder mit Mangelzuordnung</source>
        <translation>Imagini atribuite defectelor</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Imagini neatribuite unui defect</translation>
    </message>
    <message>
        <source>(siehe Foto)</source>
        <translation>(vezi fotografia)</translation>
    </message>
    <message>
        <source>(siehe %1 Fotos)</source>
        <translation>(vezi %1 fotografii)</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Firmă: </translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Titlul fotografiei: </translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Eroare de fișier</translation>
    </message>
    <message>
        <source>Die Zeichenkodierung %1 des Wörterbuchs %2 wird nicht unterstützt.</source>
        <translation>Codificarea caracterelor %1 a dicționarului %2 nu este suportată.</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden</source>
        <translation>Dicționarul utilizatorului din %1 nu a putut fi deschis</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.
(Evtl. fehlende Schreibrechte)
Hinzufügen des Wortes nicht möglich!</source>
        <translation>Dicționarul utilizatorului din %1 nu a putut fi deschis.
(Poate lipsesc drepturile de scriere)
Adăugarea cuvântului nu este posibilă!</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>Fișierul %1 nu poate fi citit.</translation>
    </message>
    <message>
        <source>Kurzanleitung Dropbox Synchronisation</source>
        <translation>Ghid scurt pentru sincronizarea Dropbox</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Fotoalbum</source>
        <translation>Album foto</translation>
    </message>
    <message>
        <source>Das Fotoalbum konnte nicht geschrieben werden: %1</source>
        <translation>Albumul foto nu a putut fi scris: %1</translation>
    </message>
    <message>
        <source>Der Export der Firmenliste für einen Pocket PC</source>
        <translation>Exportul listei de firme pentru un Pocket PC</translation>
    </message>
    <message>
        <source>Der Export eines Bauberichtes für einen Pocket PC</source>
        <translation>Exportul unui raport pentru un Pocket PC</translation>
    </message>
    <message>
        <source>Der Import eines Bauberichtes aus einem Pocket PC</source>
        <translation>Importul unui raport dintr-un Pocket PC</translation>
    </message>
    <message>
        <source>Pocket PC</source>
        <translation>Pocket PC</translation>
    </message>
    <message>
        <source>%1 ist auf diesem System nicht möglich: Der Austausch mit einem Pocket PC wird nicht unterstützt.</source>
        <translation>%1 nu este posibil în acest sistem: schimbul cu un Pocket PC nu este suportat.</translation>
    </message>
    <message>
        <source>Bericht %1 vom %2</source>
        <translation>Raportul %1 din %2</translation>
    </message>
    <message>
        <source>Keine Fotos</source>
        <translation>Nicio fotografie</translation>
    </message>
    <message>
        <source>Bautagesbericht</source>
        <translation>Raport zilnic</translation>
    </message>
    <message>
        <source>Seite ${page.cur} von ${page.count}</source>
        <translation>Pagina ${page.cur} din ${page.count}</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Listă de firme</translation>
    </message>
    <message>
        <source>Firmen und Gewerke</source>
        <translation>Firme și specialități</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persoane</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Telefon / E-Mail</source>
        <translation>Telefon / e-mail</translation>
    </message>
    <message>
        <source>Bautagesbericht Nr. ______</source>
        <translation>Raport zilnic nr. ______</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Vreme</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Prezenți</translation>
    </message>
    <message>
        <source>Arbeitskräfte</source>
        <translation>Forță de muncă</translation>
    </message>
    <message>
        <source>Arbeitsfortschritt</source>
        <translation>Progresul lucrărilor</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defecte</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse</source>
        <translation>Evenimente deosebite</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Observații</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Întârzieri</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimente</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Recepții</translation>
    </message>
    <message>
        <source>Bautagesbericht Nr. %1</source>
        <translation>Raport zilnic nr. %1</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Observație</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Firmă</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen</source>
        <translation>Încercări / măsurători</translation>
    </message>
    <message>
        <source>Anordnungen</source>
        <translation>Dispoziții</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Zusätzliche Leistungen</source>
        <translation>Lucrări suplimentare</translation>
    </message>
    <message>
        <source>Bedenken</source>
        <translation>Obiecții</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Lucrări de construcție importante</translation>
    </message>
    <message>
        <source>von</source>
        <translation>de la</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>până la</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Loc</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Utilaje</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Utilaj</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Domeniu de utilizare</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotografii</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation>Imaginea %1 din %2 la progresul lucrărilor</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Imaginea %1 din %2 la defecte</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation>Imaginea %1 din %2 la impedimente</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Imaginea %1 din %2 la lucrări de construcție importante</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation>Imaginea %1 din %2 la materiale de construcție</translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Titlul fotografiei: </translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Firmă: </translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke</source>
        <translation>Intervenții la structura de rezistență</translation>
    </message>
    <message>
        <source>Telefonnotizen</source>
        <translation>Note telefonice</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiale de construcție</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material de construcție</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Cantitate</translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation>Temperatura materialului: %1°C</translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation>Condiții de punere în operă: %1</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Desfășurarea lucrărilor: %1</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>S-au confecționat probe. Vezi procesul-verbal anexat.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Planuri și documente</translation>
    </message>
    <message>
        <source>Plan-Nr.</source>
        <translation>Nr. plan</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Timp de funcționare</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Staționare: </translation>
    </message>
</context>
</TS>
