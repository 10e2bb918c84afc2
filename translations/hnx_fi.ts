<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="de_DE">
<context>
    <name>CMfCompanyIdentity</name>
    <message>
        <source>nicht eindeutig zuzuordnen</source>
        <translation>ei voida kohdistaa varmasti</translation>
    </message>
    <message>
        <source>Keiner Firma eindeutig zuzuordnen und daher bei keiner Firma aufgeführt: %1 aus abgeschlossenen Berichten.</source>
        <translation>Ei voida kohdistaa varmasti yhteen yritykseen, joten ei merkitty millekään yritykselle: %1 valmiista raporteista.</translation>
    </message>
    <message>
        <source>Keiner Firma eindeutig zuzuordnen und daher getrennt unter dem Namen im Baubericht aufgeführt: %1 aus abgeschlossenen Berichten.</source>
        <translation>Ei voida kohdistaa varmasti yhteen yritykseen, joten merkitty erikseen raportin nimellä: %1 valmiista raporteista.</translation>
    </message>
</context>
<context>
    <name>CMfConfigDialog</name>
    <message>
        <source>Beispiel Kopfzeile</source>
        <translation>Esimerkki ylätunnisteesta</translation>
    </message>
    <message>
        <source>Beispiel Überschriften</source>
        <translation>Esimerkki otsikoista</translation>
    </message>
    <message>
        <source>Beispiel Normaltext</source>
        <translation>Esimerkki leipätekstistä</translation>
    </message>
    <message>
        <source>Beispiel Fußzeile</source>
        <translation>Esimerkki alatunnisteesta</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Ylätunniste</translation>
    </message>
    <message>
        <source>Überschriften</source>
        <translation>Otsikot</translation>
    </message>
    <message>
        <source>Normaltext</source>
        <translation>Leipäteksti</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Alatunniste</translation>
    </message>
    <message>
        <source>&amp;Standardeinstellungen</source>
        <translation>&amp;Palauta oletukset</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>Pe&amp;ruuta</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Muuta fontteja</translation>
    </message>
</context>
<context>
    <name>CMfMangelListeDialog</name>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Tulosta virheluettelo</translation>
    </message>
    <message>
        <source> Mängelliste.pdf</source>
        <translation> Virheluettelo.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Mängel</source>
        <translation>Virheiden valinta</translation>
    </message>
    <message>
        <source>&amp;Mängel aller Bauberichte</source>
        <translation>Virheet &amp;kaikista raporteista</translation>
    </message>
    <message>
        <source>Mängel aus aktuellem &amp;Baubericht</source>
        <translation>Virheet &amp;nykyisestä raportista</translation>
    </message>
    <message>
        <source>Nur Mängel der &amp;Firma</source>
        <translation>Vain &amp;yrityksen virheet</translation>
    </message>
    <message>
        <source>Mängel &amp;ohne Firmenzuordnung</source>
        <translation>Virheet &amp;ilman yritystä</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Tulosta esteluettelo</translation>
    </message>
    <message>
        <source> Behinderungen.pdf</source>
        <translation> Esteet.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Behinderungen</source>
        <translation>Esteiden valinta</translation>
    </message>
    <message>
        <source>&amp;Behinderungen aller Bauberichte</source>
        <translation>Esteet &amp;kaikista raporteista</translation>
    </message>
    <message>
        <source>Behinderungen aus &amp;aktuellem Baubericht</source>
        <translation>Esteet &amp;nykyisestä raportista</translation>
    </message>
    <message>
        <source>Nur Behinderungen der &amp;Firma</source>
        <translation>Vain &amp;yrityksen esteet</translation>
    </message>
    <message>
        <source>Behinderungen &amp;ohne Firmenzuordnung</source>
        <translation>Esteet &amp;ilman yritystä</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Tulosta viivästysluettelo</translation>
    </message>
    <message>
        <source> Verzüge.pdf</source>
        <translation> Viivästykset.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Verzüge</source>
        <translation>Viivästysten valinta</translation>
    </message>
    <message>
        <source>&amp;Verzüge aller Bauberichte</source>
        <translation>Viivästykset &amp;kaikista raporteista</translation>
    </message>
    <message>
        <source>Verzüge aus aktuellem &amp;Baubericht</source>
        <translation>Viivästykset &amp;nykyisestä raportista</translation>
    </message>
    <message>
        <source>Nur Verzüge der &amp;Firma</source>
        <translation>Vain &amp;yrityksen viivästykset</translation>
    </message>
    <message>
        <source>Verzüge &amp;ohne Firmenzuordnung</source>
        <translation>Viivästykset &amp;ilman yritystä</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Tulosta määräysluettelo</translation>
    </message>
    <message>
        <source> Weisungen.pdf</source>
        <translation> Määräykset.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Weisungen</source>
        <translation>Määräysten valinta</translation>
    </message>
    <message>
        <source>&amp;Weisungen aller Bauberichte</source>
        <translation>Määräykset &amp;kaikista raporteista</translation>
    </message>
    <message>
        <source>Weisungen aus aktuellem &amp;Baubericht</source>
        <translation>Määräykset &amp;nykyisestä raportista</translation>
    </message>
    <message>
        <source>Nur Weisungen der &amp;Firma</source>
        <translation>Vain &amp;yrityksen määräykset</translation>
    </message>
    <message>
        <source>Weisungen &amp;ohne Firmenzuordnung</source>
        <translation>Määräykset &amp;ilman yritystä</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Tulosta lisätöiden luettelo</translation>
    </message>
    <message>
        <source> Zusatzleistungen.pdf</source>
        <translation> Lisätyöt.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Zusatzleistungen</source>
        <translation>Lisätöiden valinta</translation>
    </message>
    <message>
        <source>&amp;Zusatzleistungen aller Bauberichte</source>
        <translation>Lisätyöt &amp;kaikista raporteista</translation>
    </message>
    <message>
        <source>Zusatzleistungen aus aktuellem &amp;Baubericht</source>
        <translation>Lisätyöt &amp;nykyisestä raportista</translation>
    </message>
    <message>
        <source>Nur Zusatzleistungen der &amp;Firma</source>
        <translation>Vain &amp;yrityksen lisätyöt</translation>
    </message>
    <message>
        <source>Zusatzleistungen &amp;ohne Firmenzuordnung</source>
        <translation>Lisätyöt &amp;ilman yritystä</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Tulosta rakennusmateriaaliluettelo</translation>
    </message>
    <message>
        <source> Baustoffe.pdf</source>
        <translation> Rakennusmateriaalit.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baustoffe</source>
        <translation>Rakennusmateriaalien valinta</translation>
    </message>
    <message>
        <source>&amp;Baustoffe aller Bauberichte</source>
        <translation>Rakennusmateriaalit &amp;kaikista raporteista</translation>
    </message>
    <message>
        <source>Baustoffe aus &amp;aktuellem Baubericht</source>
        <translation>Rakennusmateriaalit &amp;nykyisestä raportista</translation>
    </message>
    <message>
        <source>Nur Baustoffe der &amp;Firma</source>
        <translation>Vain &amp;yrityksen rakennusmateriaalit</translation>
    </message>
    <message>
        <source>Baustoffe &amp;ohne Firmenzuordnung</source>
        <translation>Rakennusmateriaalit &amp;ilman yritystä</translation>
    </message>
    <message>
        <source>Liste der wichtigen Baumaßnahmen drucken</source>
        <translation>Tulosta tärkeiden rakennustoimenpiteiden luettelo</translation>
    </message>
    <message>
        <source> Baumaßnahmen.pdf</source>
        <translation> Rakennustoimenpiteet.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baumaßnahmen</source>
        <translation>Rakennustoimenpiteiden valinta</translation>
    </message>
    <message>
        <source>&amp;Baumaßnahmen aller Bauberichte</source>
        <translation>Rakennustoimenpiteet &amp;kaikista raporteista</translation>
    </message>
    <message>
        <source>Baumaßnahmen aus &amp;aktuellem Baubericht</source>
        <translation>Rakennustoimenpiteet &amp;nykyisestä raportista</translation>
    </message>
    <message>
        <source>Nur Baumaßnahmen der &amp;Firma</source>
        <translation>Vain &amp;yrityksen rakennustoimenpiteet</translation>
    </message>
    <message>
        <source>Baumaßnahmen &amp;ohne Firmenzuordnung</source>
        <translation>Rakennustoimenpiteet &amp;ilman yritystä</translation>
    </message>
    <message>
        <source>Liste der Pläne und Dokumente drucken</source>
        <translation>Tulosta piirustusten ja asiakirjojen luettelo</translation>
    </message>
    <message>
        <source> Pläne_Dokumente.pdf</source>
        <translation> Piirustukset_Asiakirjat.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Pläne und Dokumente</source>
        <translation>Piirustusten ja asiakirjojen valinta</translation>
    </message>
    <message>
        <source>&amp;Pläne und Dokumente aller Bauberichte</source>
        <translation>Piirustukset ja asiakirjat &amp;kaikista raporteista</translation>
    </message>
    <message>
        <source>Pläne und Dokumente aus aktuellem &amp;Baubericht</source>
        <translation>Piirustukset ja asiakirjat &amp;nykyisestä raportista</translation>
    </message>
    <message>
        <source>Nur Pläne und Dokumente der &amp;Firma</source>
        <translation>Vain &amp;yrityksen piirustukset ja asiakirjat</translation>
    </message>
    <message>
        <source>Pläne und Dokumente &amp;ohne Firmenzuordnung</source>
        <translation>Piirustukset ja asiakirjat &amp;ilman yritystä</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten</source>
        <translation>Työmaan miehitys ja tuntilistat</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Tulosta työmaan miehitys</translation>
    </message>
    <message>
        <source> Baubesetzung.pdf</source>
        <translation> Työmaan miehitys.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baubesetzung</source>
        <translation>Työmaan miehityksen valinta</translation>
    </message>
    <message>
        <source>&amp;Baubesetzung aller Bauberichte</source>
        <translation>Työmaan miehitys &amp;kaikista raporteista</translation>
    </message>
    <message>
        <source>Baubesetzung aus aktuellem &amp;Baubericht</source>
        <translation>Työmaan miehitys &amp;nykyisestä raportista</translation>
    </message>
    <message>
        <source>Nur Baubesetzung der &amp;Firma</source>
        <translation>Vain &amp;yrityksen miehitys</translation>
    </message>
    <message>
        <source>Auch Baubesetzung &amp;ohne Firmenzuordnung</source>
        <translation>Myös miehitys &amp;ilman yritystä</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Kalustonkäyttö</translation>
    </message>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Tulosta kalustonkäyttö</translation>
    </message>
    <message>
        <source> Geräteeinsatz.pdf</source>
        <translation> Kalustonkäyttö.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Geräte und Maschinen</source>
        <translation>Kaluston ja koneiden valinta</translation>
    </message>
    <message>
        <source>&amp;Geräte und Maschinen aller Bauberichte</source>
        <translation>Kalusto ja koneet &amp;kaikista raporteista</translation>
    </message>
    <message>
        <source>Geräte und Maschinen aus aktuellem &amp;Baubericht</source>
        <translation>Kalusto ja koneet &amp;nykyisestä raportista</translation>
    </message>
    <message>
        <source>Nur Geräte und Maschinen der &amp;Firma</source>
        <translation>Vain &amp;yrityksen kalusto ja koneet</translation>
    </message>
    <message>
        <source>Auch Geräte und Maschinen &amp;ohne Firmenzuordnung</source>
        <translation>Myös kalusto ja koneet &amp;ilman yritystä</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Yritykset</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>Pe&amp;ruuta</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Tulosta</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Tallenna &amp;PDF-muodossa</translation>
    </message>
    <message>
        <source>Alle wählen</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Poista valinta</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Käännä valinta</translation>
    </message>
    <message>
        <source>Nach &amp;Datum</source>
        <translation>Päivä&amp;määrän mukaan</translation>
    </message>
    <message>
        <source>von</source>
        <translation>alkaen</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>asti</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>Kirjauspäivän mukaan</translation>
    </message>
    <message>
        <source>Nach Datum</source>
        <translation>Päivämäärän mukaan</translation>
    </message>
    <message>
        <source>Nach Aufarbeitungsdatum</source>
        <translation>Korjauspäivän mukaan</translation>
    </message>
    <message>
        <source>Nach Beseitigungsdatum</source>
        <translation>Poistopäivän mukaan</translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation>Nouseva</translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation>Laskeva</translation>
    </message>
    <message>
        <source>Nach Firmenname</source>
        <translation>Yrityksen nimen mukaan</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtstundenanzahl</source>
        <translation>&amp;Lisäksi yritysluettelo kokonaistuntimäärineen</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtleistungszeiten</source>
        <translation>&amp;Lisäksi yritysluettelo kokonaistyöaikoineen</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder innerhalb der Liste</source>
        <translation>Kuvat luettelon sisällä</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder als Anhang</source>
        <translation>Kuvat liitteenä</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Kuvat ilman virhettä</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Lajittelu</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Tulostus</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Sie haben keine Firma gewählt!</source>
        <translation>Et ole valinnut yritystä!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Mängel!</source>
        <translation>Valinta ei sisällä virheitä!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Behinderungen!</source>
        <translation>Valinta ei sisällä esteitä!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Verzüge!</source>
        <translation>Valinta ei sisällä viivästyksiä!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Weisungen!</source>
        <translation>Valinta ei sisällä määräyksiä!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Zusatzleistungen!</source>
        <translation>Valinta ei sisällä lisätöitä!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Baustoffe!</source>
        <translation>Valinta ei sisällä rakennusmateriaaleja!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine wichtigen Baumaßnahmen!</source>
        <translation>Valinta ei sisällä tärkeitä rakennustoimenpiteitä!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Pläne und Dokumente!</source>
        <translation>Valinta ei sisällä piirustuksia eikä asiakirjoja!</translation>
    </message>
</context>
<context>
    <name>CMfMangelPrintout</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Kirjattu: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Korjattava viimeistään: </translation>
    </message>
    <message>
        <source>1 Mangel</source>
        <translation>1 virhe</translation>
    </message>
    <message>
        <source>%1 Mängel</source>
        <translation>%1 virhettä</translation>
    </message>
</context>
<context>
    <name>CMfPrintFirmList</name>
    <message>
        <source>Firmenliste</source>
        <translation>Yritysluettelo</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Puhelin:</translation>
    </message>
    <message>
        <source>Telefax:</source>
        <translation>Faksi:</translation>
    </message>
    <message>
        <source>Handy:</source>
        <translation>Matkapuhelin:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Sähköposti:</translation>
    </message>
</context>
<context>
    <name>CMfPrintPreview</name>
    <message>
        <source>Seite %1/%2</source>
        <translation>Sivu %1/%2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Tulostuksen esikatselu</translation>
    </message>
</context>
<context>
    <name>CMfPrintout</name>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Tallenna PDF-asiakirjana</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>PDF-tiedostot (*.pdf)</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Tiedostovirhe</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits und kann nicht überschrieben werden.
Überprüfen Sie
- ob die Datei bereits geöffnet ist
- Ihre Schreibrechte für die Datei.</source>
        <translation>Tiedosto
%1
on jo olemassa, eikä sitä voi korvata.
Tarkista
- onko tiedosto jo auki
- kirjoitusoikeutesi tiedostoon.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Die Druck-Ansicht kann nicht angezeigt werden, weil die Seite
%1
nicht gespeichert werden konnte.</source>
        <translation>Tulostuksen esikatselua ei voi näyttää, koska sivua
%1
ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Der Dateiname
%1
ist zu lang. Bitte wählen Sie einen kürzeren Namen.</source>
        <translation>Tiedostonimi
%1
on liian pitkä. Valitse lyhyempi nimi.</translation>
    </message>
    <message>
        <source>In den Ordner
%1
kann keine Datei geschrieben werden.
Überprüfen Sie Ihre Schreibrechte für den Ordner.</source>
        <translation>Kansioon
%1
ei voi kirjoittaa tiedostoja.
Tarkistakaa kirjoitusoikeutenne kansioon.</translation>
    </message>
    <message>
        <source>Für den Ausdruck konnte kein temporärer Ordner angelegt werden.</source>
        <translation>Tulostusta varten ei voitu luoda väliaikaista kansiota.</translation>
    </message>
    <message>
        <source>Die PDF-Datei
%1
wurde nicht geschrieben.</source>
        <translation>PDF-tiedostoa
%1
ei kirjoitettu.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht angelegt werden.</source>
        <translation>Tiedostoa
%1
ei voi luoda.</translation>
    </message>
    <message>
        <source>Kopf- und Fußzeile</source>
        <translation>Ylä- ja alatunniste</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Ylätunniste</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Alatunniste</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Taulukko</translation>
    </message>
    <message>
        <source>Die Schriftgröße wurde herabgesetzt, damit alles auf die Seiten passt:</source>
        <translation>Fonttikokoa pienennettiin, jotta kaikki mahtuisi sivuille:</translation>
    </message>
    <message>
        <source>Diese Angaben fanden auf den Seiten keinen Platz und wurden nicht gedruckt:</source>
        <translation>Nämä tiedot eivät mahtuneet sivuille, eikä niitä tulostettu:</translation>
    </message>
    <message>
        <source>Diese Bilder fanden auf den Seiten nicht den Platz für 15 mm auf ihrer kürzeren Seite und wurden kleiner gedruckt:</source>
        <translation>Näille kuville ei löytynyt sivuilta tilaa 15 mm:n lyhyemmälle sivulle, ja ne tulostettiin pienempinä:</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutAuxiliaryServices</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Kirjattu: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDelays</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Kirjattu: </translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Jälkikorjaus viimeistään: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDeliveries</name>
    <message>
        <source>Plandatum: </source>
        <translation>Suunniteltu päivämäärä: </translation>
    </message>
    <message>
        <source>Übergeben am: </source>
        <translation>Luovutettu: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDirectives</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Kirjattu: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutEquipment</name>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Tulosta kalustonkäyttö</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!</source>
        <translation>Valittu aikaväli ei sisällä kalustonkäyttöä!</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>tuntia</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Seisonta-aika: </translation>
    </message>
    <message>
        <source>Einsatzzeiten: </source>
        <translation>Käyttöajat: </translation>
    </message>
    <message>
        <source>Leistungszeiten: </source>
        <translation>Työajat: </translation>
    </message>
    <message>
        <source>1 Geräteeinsatz</source>
        <translation>1 kalustonkäyttö</translation>
    </message>
    <message>
        <source>%1 Geräteeinsätze</source>
        <translation>%1 kalustonkäyttöä</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutMaterials</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Kirjattu: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutObstructions</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Kirjattu: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Korjattava viimeistään: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutReport</name>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Korjattava viimeistään: </translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Jälkikorjaus viimeistään: </translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Tiedostovirhe</translation>
    </message>
    <message>
        <source>Für den Ausdruck konnte kein temporärer Ordner angelegt werden.</source>
        <translation>Tulostusta varten ei voitu luoda väliaikaista kansiota.</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>tuntia</translation>
    </message>
    <message>
        <source>Bild kann nicht gelesen werden</source>
        <translation>Kuvaa ei voi lukea</translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>jne...</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>miestyötuntia</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>henkilö</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>henkilöä</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Berichtskopf</source>
        <translation>Raportin otsikkotiedot</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutSettings</name>
    <message>
        <source>Seitenränder</source>
        <translation>Sivun reunukset</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Vasen:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Oikea:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Ylä:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Ala:</translation>
    </message>
    <message>
        <source>Standardeinstellungen</source>
        <translation>Oletusasetukset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Tulostusasetukset</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutTimeRecording</name>
    <message>
        <source>%1 (Fortsetzung)</source>
        <translation>%1 (jatkuu)</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Tulosta työmaan miehitys</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keine Berichte!</source>
        <translation>Valittu aikaväli ei sisällä raportteja!</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>miestyötuntia</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>henkilö</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>henkilöä</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Baubesetzung!</source>
        <translation>Valinta ei sisällä työmaan miehitystä!</translation>
    </message>
    <message>
        <source>im Baubericht: %1</source>
        <translation>raportissa: %1</translation>
    </message>
</context>
<context>
    <name>CMfProjectLogoDialog</name>
    <message>
        <source>Logo bearbeiten</source>
        <translation>Muokkaa logoa</translation>
    </message>
    <message>
        <source>Erstes Logo</source>
        <translation>Ensimmäinen logo</translation>
    </message>
    <message>
        <source>Zweites Logo</source>
        <translation>Toinen logo</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>CMfProjectLogoPanel</name>
    <message>
        <source>Neues Logo einfügen</source>
        <translation>Lisää uusi logo</translation>
    </message>
    <message>
        <source>Aktuelles Logo entfernen</source>
        <translation>Poista nykyinen logo</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Keskitetty</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Tasaus:</translation>
    </message>
    <message>
        <source>Logo auswählen</source>
        <translation>Valitse logo</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Kuvat (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>CMfTablePrintout</name>
    <message>
        <source>Die Tabelle konnte nicht formatiert werden.
Bitte wählen Sie eine Schriftgröße kleiner als 6-Punktschrift.</source>
        <translation>Taulukkoa ei voitu muotoilla.
Valitse pienempi kuin 6 pisteen fonttikoko.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Diese Bilder konnten nicht gelesen werden und sind durch einen Platzhalter ersetzt: Foto-Nr. %1</source>
        <translation>Näitä kuvia ei voitu lukea, ja ne on korvattu paikkamerkillä: valokuva nro %1</translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>jne...</translation>
    </message>
    <message>
        <source>1 Eintrag</source>
        <translation>1 merkintä</translation>
    </message>
    <message>
        <source>%1 Einträge</source>
        <translation>%1 merkintää</translation>
    </message>
</context>
<context>
    <name>CompleterEditor</name>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Sää: pilvisyys</translation>
    </message>
    <message>
        <source>wolkenlos</source>
        <translation>selkeää</translation>
    </message>
    <message>
        <source>heiter</source>
        <translation>melko selkeää</translation>
    </message>
    <message>
        <source>wolkig</source>
        <translation>puolipilvistä</translation>
    </message>
    <message>
        <source>stark bewölkt</source>
        <translation>melko pilvistä</translation>
    </message>
    <message>
        <source>bedeckt</source>
        <translation>pilvistä</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Sää: sademäärä</translation>
    </message>
    <message>
        <source>trocken</source>
        <translation>poutaa</translation>
    </message>
    <message>
        <source>Niesel</source>
        <translation>tihkusadetta</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>sadetta</translation>
    </message>
    <message>
        <source>Schauer</source>
        <translation>sadekuuroja</translation>
    </message>
    <message>
        <source>Hagel</source>
        <translation>raekuuroja</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>lunta</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>ukkosta</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>sumua</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Sää: tuuli</translation>
    </message>
    <message>
        <source>windstill</source>
        <translation>tyyntä</translation>
    </message>
    <message>
        <source>windig</source>
        <translation>tuulista</translation>
    </message>
    <message>
        <source>böig</source>
        <translation>puuskaista</translation>
    </message>
    <message>
        <source>stürmisch</source>
        <translation>myrskyistä</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Rakennusmateriaalit</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Rakennusmateriaali</translation>
    </message>
    <message>
        <source>Beispiel &quot;Beton&quot;:</source>
        <translation>Esimerkki &quot;betoni&quot;:</translation>
    </message>
    <message>
        <source>Zement, Zuschläge, Zusatzmittel, Zusatzstoffe</source>
        <translation>Sementti, kiviainekset, lisäaineet, seosaineet</translation>
    </message>
    <message>
        <source>Baustellenbeton..., mit Zuschlag..., Zusätze..., Zementgehalt...</source>
        <translation>Työmaabetoni..., kiviaineksella..., lisäaineet..., sementtimäärä...</translation>
    </message>
    <message>
        <source>Transportbeton..., Betonsortenverzeichnis..., Fahrzeugvz...</source>
        <translation>Valmisbetoni..., betonilaatuluettelo..., ajoneuvoluettelo...</translation>
    </message>
    <message>
        <source>Betonfertigteile..., Bauteil..., Bauabschnitt...</source>
        <translation>Betonielementit..., rakenneosa..., työvaihe...</translation>
    </message>
    <message>
        <source>Betonstahl..., Sorte...</source>
        <translation>Betoniteräs..., laatu...</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Tapahtuma</translation>
    </message>
    <message>
        <source>geliefert</source>
        <translation>toimitettu</translation>
    </message>
    <message>
        <source>gelagert</source>
        <translation>varastoitu</translation>
    </message>
    <message>
        <source>eingebaut</source>
        <translation>asennettu</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Muistio</translation>
    </message>
    <message>
        <source>Lieferschein-Nr.:</source>
        <translation>Lähetteen nro:</translation>
    </message>
    <message>
        <source>Chargen-Nr.:</source>
        <translation>Erän nro:</translation>
    </message>
    <message>
        <source>Lagerplatz:</source>
        <translation>Varastointipaikka:</translation>
    </message>
    <message>
        <source>Einbauort:</source>
        <translation>Asennuspaikka:</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Yksikkö</translation>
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
        <translation>Rakennustoimenpiteet</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Beton einbringen, Betontemp., LuftTemp., Witterung...</source>
        <translation>Betonin valu, betonin lämpötila, ilman lämpötila, sää...</translation>
    </message>
    <message>
        <source>Ausschal-Arbeiten...</source>
        <translation>Muottien purku...</translation>
    </message>
    <message>
        <source>Nachbehandlung, Methode, Dauer...</source>
        <translation>Jälkihoito, menetelmä, kesto...</translation>
    </message>
    <message>
        <source>Betonprobekörper..., Bezeichnung..., Bauteil..., Prüfergebnis...</source>
        <translation>Betonin koekappaleet..., tunnus..., rakenneosa..., koetulos...</translation>
    </message>
    <message>
        <source>Frischbetonuntersuchung..., </source>
        <translation>Tuoreen betonin koestus..., </translation>
    </message>
    <message>
        <source>Tragwerk-Eingriffe</source>
        <translation>Puuttumiset kantaviin rakenteisiin</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Työajan kirjaus</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Henkilöä</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Vastaava työnjohtaja</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Työnjohtaja(t)</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Työryhmän johtaja</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Ammattimies</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Apumies</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Virheet</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Tilan nimi</translation>
    </message>
    <message>
        <source>Büro</source>
        <translation>Toimisto</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Keittiö</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>WC</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Käytävä</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Porrashuone</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Huone</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Huoneselostuksen nro</translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation>KE-001</translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation>1K-001</translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation>2K-001</translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation>UK-001</translation>
    </message>
    <message>
        <source>&lt;Neuer Eintrag&gt;</source>
        <translation>&lt;Uusi merkintä&gt;</translation>
    </message>
    <message>
        <source>Alle Completer zurücksetzen</source>
        <translation>Palauta kaikki täydennysluettelot</translation>
    </message>
    <message>
        <source>Alle Completer werden auf den Auslieferungszustand zurückgesetzt.
Alle eingegebenen Textvorschläge werden dabei gelöscht!</source>
        <translation>Kaikki täydennysluettelot palautetaan alkuperäiseen tilaan.
Kaikki kirjoittamasi tekstiehdotukset poistetaan!</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Hylkää muutokset</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Hylätäänkö muutokset?</translation>
    </message>
</context>
<context>
    <name>CompleterEditorClass</name>
    <message>
        <source>Autovervollständigen bearbeiten</source>
        <translation>Muokkaa automaattista täydennystä</translation>
    </message>
    <message>
        <source>Textvorschläge aktivieren:</source>
        <translation>Ota tekstiehdotukset käyttöön:</translation>
    </message>
    <message>
        <source>Schaltet alle Completer ein</source>
        <translation>Ottaa kaikki täydennysluettelot käyttöön</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>Schaltet alle Completer aus</source>
        <translation>Poistaa kaikki täydennysluettelot käytöstä</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Fügt dem aktuellen Completer einen Eintrag hinzu</source>
        <translation>Lisää merkinnän nykyiseen täydennysluetteloon</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Lisää merkintä</translation>
    </message>
    <message>
        <source>Entfernt den selektierten Eintrag aus dem Completer</source>
        <translation>Poistaa valitun merkinnän täydennysluettelosta</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Poista merkintä</translation>
    </message>
    <message>
        <source>Löscht alle Einträge des aktuellen Completers</source>
        <translation>Poistaa kaikki nykyisen täydennysluettelon merkinnät</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Poista kaikki</translation>
    </message>
    <message>
        <source>Setzt alles auf den Auslieferzustand zurück</source>
        <translation>Palauttaa kaiken alkuperäiseen tilaan</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>CompleterModel</name>
    <message>
        <source>Feld</source>
        <translation>Kenttä</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Käytössä</translation>
    </message>
</context>
<context>
    <name>HNXAudioPlayer</name>
    <message>
        <source>Sprachaufnahme abspielen</source>
        <translation>Toista äänite</translation>
    </message>
    <message>
        <source>Lautstärke einstellen</source>
        <translation>Säädä äänenvoimakkuutta</translation>
    </message>
    <message>
        <source>Geben Sie hier den Text ein</source>
        <translation>Kirjoita teksti tähän</translation>
    </message>
    <message>
        <source>Abspielpostion</source>
        <translation>Toistokohta</translation>
    </message>
    <message>
        <source>Gesamtlänge der Aufnahme</source>
        <translation>Äänitteen kokonaispituus</translation>
    </message>
    <message>
        <source>Abspielposition einstellen</source>
        <translation>Aseta toistokohta</translation>
    </message>
    <message>
        <source>5 Sekunden zurückspringen
Sie können auch die Tastenkombination Strg + Pfeil links verwenden</source>
        <translation>Siirry 5 sekuntia taaksepäin
Voit käyttää myös näppäinyhdistelmää Ctrl + vasen nuoli</translation>
    </message>
    <message>
        <source>Play / Pause
Sie können auch die Tastenkombination Strg + Pfeil unten verwenden</source>
        <translation>Toisto / tauko
Voit käyttää myös näppäinyhdistelmää Ctrl + alanuoli</translation>
    </message>
    <message>
        <source>5 Sekunden vorspringen
Sie können auch die Tastenkombination Strg + Pfeil rechts verwenden</source>
        <translation>Siirry 5 sekuntia eteenpäin
Voit käyttää myös näppäinyhdistelmää Ctrl + oikea nuoli</translation>
    </message>
    <message>
        <source>Aufnahme löschen</source>
        <translation>Poista äänite</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Beenden und Text übernehmen</source>
        <translation>Lopeta ja säilytä teksti</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Beenden und Text verwerfen</source>
        <translation>Lopeta ja hylkää teksti</translation>
    </message>
    <message>
        <source>Bitte spielen Sie das Diktat ab und schreiben Sie den Text in das Text-Feld. Folgende Tastenkombinationen stehen zur Verfügung:
  Strg + Pfeil unten	= Diktat anhalten / fortsetzen
  Strg + Pfeil links	= 5 Sekunden zurückspringen
  Strg + Pfeil rechts	= 5 Sekunden vorspringen</source>
        <translation>Toista sanelu ja kirjoita teksti tekstikenttään. Käytettävissä ovat seuraavat näppäinyhdistelmät:
  Ctrl + alanuoli	= keskeytä / jatka sanelua
  Ctrl + vasen nuoli	= 5 sekuntia taaksepäin
  Ctrl + oikea nuoli	= 5 sekuntia eteenpäin</translation>
    </message>
    <message>
        <source>aufgenommen am %1 um %2 Uhr</source>
        <translation>äänitetty %1 klo %2</translation>
    </message>
    <message>
        <source>Diktat löschen</source>
        <translation>Poista sanelu</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Sanelu</translation>
    </message>
    <message>
        <source>Soll das %1gelöscht werden?</source>
        <translation>Poistetaanko %1?</translation>
    </message>
    <message>
        <source>Der Text wurde geändet.

Änderungen verwerfen?</source>
        <translation>Tekstiä on muutettu.

Hylätäänkö muutokset?</translation>
    </message>
    <message>
        <source>Soll das %1tatsächlich gelöscht werden?</source>
        <translation>Haluatko varmasti poistaa kohteen %1?</translation>
    </message>
    <message>
        <source>Das Diktat kann nicht abgespielt werden.
%1</source>
        <translation>Sanelua ei voi toistaa.
%1</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gelöscht werden.</source>
        <translation>Sanelua ei voitu poistaa.</translation>
    </message>
</context>
<context>
    <name>HNXAudioRecordDialog</name>
    <message>
        <source>Diktat erstellen</source>
        <translation>Luo sanelu</translation>
    </message>
    <message>
        <source>Mit der Velquist App können Sie bequem auf der Baustelle Texte diktieren, die später im Büro transkribiert werden können. Zu diesem Feld ist noch kein Audio-Diktat vorhanden.</source>
        <translation>Velquist-sovelluksella voit sanella tekstejä kätevästi työmaalla ja litteroida ne myöhemmin toimistossa. Tälle kentälle ei ole vielä äänisanelua.</translation>
    </message>
    <message>
        <source>Bitte benutzen Sie die Velquist App, um Diktate direkt auf der Baustelle zu erstellen.</source>
        <translation>Käytä Velquist-sovellusta sanelujen tekemiseen suoraan työmaalla.</translation>
    </message>
    <message>
        <source>Alternativ können Sie Diktate im mp3 - Format mit einem anderen Programm erstellen und die mp3 - Datei zum Merkfolio hinzufügen.

Hierzu können Sie Ihr bevorzugtes Aufnahmeprogramm hinterlegen und es künftig direkt aus dem Merkfolio starten:</source>
        <translation>Vaihtoehtoisesti voit tehdä saneluja mp3-muodossa toisella ohjelmalla ja lisätä mp3-tiedoston Merkfolioon.

Tätä varten voit määrittää haluamasi äänitysohjelman ja käynnistää sen jatkossa suoraan Merkfoliosta:</translation>
    </message>
    <message>
        <source>Programm wählen</source>
        <translation>Valitse ohjelma</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen</source>
        <translation>Napsauta määrittääksesi haluamasi äänitysohjelman</translation>
    </message>
    <message>
        <source>Programm starten</source>
        <translation>Käynnistä ohjelma</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu starten</source>
        <translation>Napsauta käynnistääksesi haluamasi äänitysohjelman</translation>
    </message>
    <message>
        <source>Nachdem Sie das Diktat erstellt haben, fügen Sie bitte die mp3-Datei dem Merkfolio hinzu:</source>
        <translation>Kun olet tehnyt sanelun, lisää mp3-tiedosto Merkfolioon:</translation>
    </message>
    <message>
        <source>Velquist App</source>
        <translation>Velquist-sovellus</translation>
    </message>
    <message>
        <source>Anklicken um die Velquist App Seite im Play Store zu öffnen</source>
        <translation>Napsauta avataksesi Velquist-sovelluksen sivun Play Kaupassa</translation>
    </message>
    <message>
        <source>Aufnahme hinzufügen</source>
        <translation>Lisää äänite</translation>
    </message>
    <message>
        <source>Anklicken um dem Merkfolio ein Diktat im mp3-Format hizuzufügen</source>
        <translation>Napsauta lisätäksesi Merkfolioon sanelun mp3-muodossa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm auswählen</source>
        <translation>Valitse äänitysohjelma</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist kein ausführbares Programm.</source>
        <translation>Tiedosto
%1
ei ole suoritettava ohjelma.</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm starten</source>
        <translation>Käynnistä äänitysohjelma</translation>
    </message>
    <message>
        <source>Es ist kein Aufnahmeprogramm hinterlegt.
Um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen, klicken Sie auf &apos;Programm wählen&apos;.</source>
        <translation>Äänitysohjelmaa ei ole määritetty.
Määritä haluamasi äänitysohjelma napsauttamalla &apos;Valitse ohjelma&apos;.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Das Aufnahmeprogramm
%1
konnte nicht gestartet werden.</source>
        <translation>Äänitysohjelmaa
%1
ei voitu käynnistää.</translation>
    </message>
    <message>
        <source>Diktat auswählen</source>
        <translation>Valitse sanelu</translation>
    </message>
    <message>
        <source>Diktate (*.mp3)</source>
        <translation>Sanelut (*.mp3)</translation>
    </message>
    <message>
        <source>Diktat hinzufügen</source>
        <translation>Lisää sanelu</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gespeichert werden.
%1</source>
        <translation>Sanelua ei voitu tallentaa.
%1</translation>
    </message>
    <message>
        <source>Das Dikat wurde dem Merkfolio hinzugefügt.</source>
        <translation>Sanelu lisättiin Merkfolioon.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gelesen werden.</source>
        <translation>Tiedostoa
%1
ei voi lukea.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist leer.</source>
        <translation>Tiedosto
%1
on tyhjä.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist zu groß. Ein Diktat darf höchstens %2 MB groß sein.</source>
        <translation>Tiedosto
%1
on liian suuri. Sanelu saa olla enintään %2 Mt.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist keine mp3-Datei.</source>
        <translation>Tiedosto
%1
ei ole mp3-tiedosto.</translation>
    </message>
    <message>
        <source>Der Bautagesbericht wurde nicht gefunden.</source>
        <translation>Päiväraporttia ei löytynyt.</translation>
    </message>
</context>
<context>
    <name>HNXBackupConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Varmuuskopiot</translation>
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
        <translation>Tässä määrität, kuinka monta varmuuskopiota enintään luodaan.
Uusi varmuuskopio luodaan aina, kun
tallennat Merkfolion.
Sen avulla voi palauttaa aiempia versioita
vaihtamalla tiedostopäätteen.
Mitä suurempi luku, sitä vanhempia versioita voidaan
palauttaa, mutta sitä enemmän tilaa tarvitaan.
</translation>
    </message>
    <message>
        <source>Anzahl der Sicherungs-Dateien:</source>
        <translation>Varmuuskopioiden määrä:</translation>
    </message>
</context>
<context>
    <name>HNXCompanyDialog</name>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Luo urakkalaji / rakennusliike</translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation>Urakkalaji:</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person anlegen</source>
        <translation>Luo rakennushankkeen osapuoli</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Tyyppi:</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person / Baufirma anlegen</source>
        <translation>Luo osapuoli / rakennusliike</translation>
    </message>
    <message>
        <source>Bitte auswählen</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma anlegen</source>
        <translation>Luo urakkalaji/rakennusliike</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Yritys:</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Sukunimi:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImport</name>
    <message>
        <source>Import von Adressen</source>
        <translation>Osoitteiden tuonti</translation>
    </message>
    <message>
        <source>Die Adressen konnten nicht gespeichert werden. Es wurde keine Adresse importiert.</source>
        <translation>Osoitteita ei voitu tallentaa. Yhtään osoitetta ei tuotu.</translation>
    </message>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>Yritysluetteloon lisättiin %1 osoitetta.</translation>
    </message>
    <message>
        <source>Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.</source>
        <translation>%1 osoitekentän tekstejä lyhennettiin, koska ne olivat liian pitkiä yritysluetteloon.</translation>
    </message>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Kohdistus yritysluetteloon</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Tuo</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Aloita tuonti</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>Pe&amp;ruuta</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Peruuta tuonti</translation>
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
        <translation>Tiedostovirhe</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden.</source>
        <translation>Tiedostoa ei voitu avata.</translation>
    </message>
    <message>
        <source>Adressdatei zur Firmenliste hinzufügen</source>
        <translation>Lisää osoitetiedosto yritysluetteloon</translation>
    </message>
    <message>
        <source>Bitte stellen Sie das Trennzeichen und den Ursprung der importierten Datei ein.
Wenn die erste Zeile Spaltennamen enthält, können Sie den Import bei zweiten Zeile beginnen. </source>
        <translation>Aseta tuotavan tiedoston erotinmerkki ja alkuperä.
Jos ensimmäisellä rivillä on sarakkeiden nimet, voit aloittaa tuonnin toiselta riviltä. </translation>
    </message>
    <message>
        <source>Import beginnen in Zeile</source>
        <translation>Aloita tuonti riviltä</translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation>Erotinmerkki</translation>
    </message>
    <message>
        <source>Wählen Sie hier das Trennzeichen, das in der Adressdatei zum Trennen der Felder verwendet wird</source>
        <translation>Valitse tässä erotinmerkki, joka erottaa osoitetiedoston kentät</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Pilkku</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Kommas getrennt sind</source>
        <translation>Napsauta tätä, jos osoitetietojen kentät on erotettu pilkuilla</translation>
    </message>
    <message>
        <source>Tabstopp</source>
        <translation>Sarkain</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Tabstopps getrennt sind</source>
        <translation>Napsauta tätä, jos osoitetietojen kentät on erotettu sarkaimilla</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Puolipiste</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Semikolons getrennt sind</source>
        <translation>Napsauta tätä, jos osoitetietojen kentät on erotettu puolipisteillä</translation>
    </message>
    <message>
        <source>Andere:</source>
        <translation>Muu:</translation>
    </message>
    <message>
        <source>Klicken Sie hier, um ein anderes Trennzeichen auszuwählen</source>
        <translation>Napsauta tätä valitaksesi muun erotinmerkin</translation>
    </message>
    <message>
        <source>Geben Sie hier das Trennzeichen ein</source>
        <translation>Kirjoita erotinmerkki tähän</translation>
    </message>
    <message>
        <source>Dateiursprung</source>
        <translation>Tiedoston alkuperä</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Kodierung der Adressdatei</source>
        <translation>Valitse tässä osoitetiedoston merkistökoodaus</translation>
    </message>
    <message>
        <source>Datenvorschau</source>
        <translation>Tietojen esikatselu</translation>
    </message>
    <message>
        <source>Vorschau der Adressdaten bei gewähltem Trennzeichen</source>
        <translation>Osoitetietojen esikatselu valitulla erotinmerkillä</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Seuraava</translation>
    </message>
    <message>
        <source>Felder der Adressdatei der Firmenliste zuordnen</source>
        <translation>Kohdista osoitetiedoston kentät yritysluetteloon</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>Pe&amp;ruuta</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Peruuta tuonti</translation>
    </message>
    <message>
        <source>Ein Anführungszeichen der Datei wird nicht geschlossen; der Rest der Datei ab dort wurde nicht gelesen.
Gelesene Datensätze: %1</source>
        <translation>Tiedoston lainausmerkkiä ei ole suljettu; tiedoston loppua siitä eteenpäin ei luettu.
Luettuja tietueita: %1</translation>
    </message>
    <message>
        <source>Datenvorschau: die Datei enthält keinen Datensatz, der importiert werden kann.</source>
        <translation>Tietojen esikatselu: tiedostossa ei ole tuotavissa olevaa tietuetta.</translation>
    </message>
    <message>
        <source>Der Datensatz %1 der Datei hat %2 Felder. Die Zuordnung zur Firmenliste kann höchstens %3 Felder eines Datensatzes verwenden; die Felder dahinter werden nicht angezeigt und nicht importiert.
Bitte prüfen Sie das Trennzeichen.</source>
        <translation>Tiedoston tietueessa %1 on %2 kenttää. Yritysluetteloon kohdistus voi käyttää enintään %3 tietueen kenttää; niiden jälkeisiä kenttiä ei näytetä eikä tuoda.
Tarkista erotinmerkki.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und kann nicht als Adressdatei gelesen werden.</source>
        <translation>%1 ei ole tavallinen tiedosto, eikä sitä voi lukea osoitetiedostona.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist %2 MB groß. Adressdateien können bis zu %3 MB groß sein.</source>
        <translation>Tiedoston %1 koko on %2 Mt. Osoitetiedosto saa olla enintään %3 Mt.</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportMfoDialog</name>
    <message>
        <source>Alle auswählen</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Poista valinta</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Rakennushankkeen osapuolet</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Urakkalajit/rakennusliikkeet</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Tietokantavirhe</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Import-Datenbank:
%1</source>
        <translation>Virhe avattaessa tuontitietokantaa:
%1</translation>
    </message>
    <message>
        <source>Firmen-Import</source>
        <translation>Yritysten tuonti</translation>
    </message>
    <message>
        <source>Die Firmenliste der Import-Datenbank ist leer.</source>
        <translation>Tuontitietokannan yritysluettelo on tyhjä.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Urakkalaji</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Etunimi</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Sukunimi</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Yritys</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Katuosoite</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postinumero</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Kaupunki</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Puhelin</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Faksi</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Matkapuhelin</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Sähköposti</translation>
    </message>
    <message>
        <source>Tabelle company fehlt</source>
        <translation>Taulu company puuttuu</translation>
    </message>
    <message>
        <source>Tabelle company ungültig</source>
        <translation>Taulu company on virheellinen</translation>
    </message>
    <message>
        <source>SQL Error</source>
        <translation>SQL-virhe</translation>
    </message>
    <message>
        <source>Sie haben keine Datensätze zum Import ausgewählt</source>
        <translation>Et ole valinnut tuotavia tietueita</translation>
    </message>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>Yritysluetteloon lisättiin %1 osoitetta.</translation>
    </message>
    <message>
        <source>Neben der Import-Datenbank liegt %1. Öffnen Sie sie zuerst im Merkfolio; danach kann importiert werden.</source>
        <translation>Tuontitietokannan vieressä on %1. Avaa se ensin Merkfoliossa; sen jälkeen se voidaan tuoda.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt %2, keine gewöhnliche Datei. Merkfolio hat daraus nichts gelesen.</source>
        <translation>Nimellä
%1
on %2 eikä tavallinen tiedosto. Merkfolio ei lukenut siitä mitään.</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportSelectDialog</name>
    <message>
        <source>Vorname</source>
        <translation>Etunimi</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Sukunimi</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Yritys</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Katuosoite</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postinumero</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Kaupunki</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Puhelin</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Faksi</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Matkapuhelin</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Sähköposti</translation>
    </message>
    <message>
        <source>Import-Datei</source>
        <translation>Tuontitiedosto</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Yritysluettelo</translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: %1</source>
        <translation>Tuontitiedoston näytetty tietue: %1</translation>
    </message>
    <message>
        <source>Ziel des Imports</source>
        <translation>Tuonnin kohde</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Rakennushankkeen osapuolet</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der am Bau beteiligten Personen hinzufügen</source>
        <translation>Lisää tuodut osoitteet rakennushankkeen osapuolten luetteloon</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Urakkalajit / rakennusliikkeet</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der Gewerke / Baufirmen hinzufügen</source>
        <translation>Lisää tuodut osoitteet urakkalajien / rakennusliikkeiden luetteloon</translation>
    </message>
    <message>
        <source>Beide Listen (manuell zuordnen)</source>
        <translation>Molemmat luettelot (kohdistus käsin)</translation>
    </message>
    <message>
        <source>Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu.</source>
        <translation>Kohdista taulukossa tuontitiedoston kentät yritysluettelon kenttiin.</translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>Ensimmäinen tietue</translation>
    </message>
    <message>
        <source>Vorheriger Datensatz</source>
        <translation>Edellinen tietue</translation>
    </message>
    <message>
        <source>Nächster Datensatz</source>
        <translation>Seuraava tietue</translation>
    </message>
    <message>
        <source>nicht zuordnen</source>
        <translation>ei kohdistusta</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>fehlerhafte Zuordnung der Felder</source>
        <translation>virheellinen kenttien kohdistus</translation>
    </message>
    <message>
        <source>Sie haben keine Felder der Firmenliste ausgewählt!</source>
        <translation>Et ole valinnut yhtään yritysluettelon kenttää!</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Urakkalaji</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Tyyppi/urakkalaji</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportSelectRecordsDialog</name>
    <message>
        <source>Import-Ziel</source>
        <translation>Tuonnin kohde</translation>
    </message>
    <message>
        <source>Das Merkfolio verwaltet die Adressen in zwei getrennten Listen, einer Gewerkeliste für ausführende Baufirmen und einer Beteiligtenliste für die übrigen Teilnehmer. Beim Import müssen Sie entscheiden, in welche Liste die neuen Einträge importiert werden.</source>
        <translation>Merkfolio hallitsee osoitteita kahdessa erillisessä luettelossa: urakkalajiluettelossa toteuttaville rakennusliikkeille ja osapuoliluettelossa muille osallistujille. Tuonnissa sinun on päätettävä, mihin luetteloon uudet merkinnät tuodaan.</translation>
    </message>
    <message>
        <source>Alle Adressen auswählen: </source>
        <translation>Valitse kaikki osoitteet: </translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Rakennushankkeen osapuolet</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Urakkalajit / rakennusliikkeet</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Poista valinta</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>nicht importieren</source>
        <translation>ei tuoda</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person</source>
        <translation>Rakennushankkeen osapuoli</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma</source>
        <translation>Urakkalaji/rakennusliike</translation>
    </message>
</context>
<context>
    <name>HNXDateEdit</name>
    <message>
        <source>Datum auswählen</source>
        <translation>Valitse päivämäärä</translation>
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
        <translation>Muotovirhe</translation>
    </message>
    <message>
        <source>Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!</source>
        <translation>Annettu päivämäärä ei ole oikea. Käytä muotoa PP.KK.VVVV!</translation>
    </message>
</context>
<context>
    <name>HNXDiaryFolder</name>
    <message>
        <source>nichts</source>
        <translation>ei mitään</translation>
    </message>
    <message>
        <source>eine Verknüpfung</source>
        <translation>linkki</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>kansio</translation>
    </message>
    <message>
        <source>eine Pipe</source>
        <translation>putki (pipe)</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>pistoke (socket)</translation>
    </message>
    <message>
        <source>ein Gerät</source>
        <translation>laite</translation>
    </message>
    <message>
        <source>eine Datei mit weiteren Namen</source>
        <translation>tiedosto, jolla on muitakin nimiä</translation>
    </message>
    <message>
        <source>eine Datei</source>
        <translation>tiedosto</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>ei tavallinen tiedosto</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
lag %2, keine gewöhnliche Datei mit nur einem Namen. Merkfolio hat sie weder geöffnet noch beschrieben.</source>
        <translation>Nimellä
%1
oli %2 eikä tavallinen tiedosto, jolla on vain yksi nimi. Merkfolio ei avannut sitä eikä kirjoittanut siihen.</translation>
    </message>
    <message>
        <source>Der Vorgang wurde deshalb nicht ausgeführt.</source>
        <translation>Siksi toimintoa ei suoritettu.</translation>
    </message>
    <message>
        <source>Sie wurde beiseitegelegt als
%1</source>
        <translation>Se siirrettiin sivuun nimellä
%1</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört dem Benutzer %2. Merkfolio hat sie weder geöffnet noch ersetzt.</source>
        <translation>Tiedosto
%1
kuuluu käyttäjälle %2. Merkfolio ei avannut eikä korvannut sitä.</translation>
    </message>
    <message>
        <source>Einer Verknüpfung folgt Merkfolio nur, wenn sie Ihnen gehört und in einem Ordner liegt, in den niemand sonst schreiben darf.</source>
        <translation>Merkfolio seuraa linkkiä vain, jos se kuuluu sinulle ja on kansiossa, johon kukaan muu ei saa kirjoittaa.</translation>
    </message>
    <message>
        <source>Sie zeigt auf
%1
und das ist keine Merkfolio-Datei, die Ihnen gehört.</source>
        <translation>Se osoittaa kohteeseen
%1
eikä se ole sinulle kuuluva Merkfolio-tiedosto.</translation>
    </message>
    <message>
        <source>Die Liste von Datei → Öffnen zeigt nur Dateien, deren Name auf .mf2 endet: Um die aufbewahrte Datei zu öffnen, geben Sie dort ihren vollständigen Namen ein, oder benennen Sie sie zuerst so um, dass ihr Name auf .mf2 endet.</source>
        <translation>Tiedosto → Avaa -luettelo näyttää vain tiedostot, joiden nimi päättyy .mf2: avataksesi säilytetyn tiedoston kirjoita sinne sen koko nimi tai nimeä se ensin uudelleen niin, että nimi päättyy .mf2.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner, in den auch andere Benutzer schreiben dürfen, und jeder von ihnen kann sie durch eine eigene ersetzen.</source>
        <translation>Se on kansiossa, johon muutkin käyttäjät saavat kirjoittaa, ja kuka tahansa heistä voi korvata sen omallaan.</translation>
    </message>
    <message>
        <source>Der Ordner
%1
ist eine Verknüpfung. Sie gehört dem Benutzer %2 und zeigt auf %3.</source>
        <translation>Kansio
%1
on linkki. Se kuuluu käyttäjälle %2 ja osoittaa kohteeseen %3.</translation>
    </message>
    <message>
        <source>Der Weg zu
%1
führt über die Verknüpfung
%2
Sie gehört dem Benutzer %3 und zeigt auf %4.</source>
        <translation>Polku kohteeseen
%1
kulkee linkin
%2
kautta. Se kuuluu käyttäjälle %3 ja osoittaa kohteeseen %4.</translation>
    </message>
    <message>
        <source>Merkfolio folgt ihr nicht; der Vorgang wurde nicht ausgeführt.</source>
        <translation>Merkfolio ei seuraa sitä; toimintoa ei suoritettu.</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört Ihnen, aber Ihre Zugriffsrechte auf sie erlauben Ihnen nicht, sie zu öffnen. Ob ein anderes Programm sie gerade benutzt, lässt sich so nicht prüfen; Merkfolio ersetzt sie deshalb nicht. Geben Sie sich die Rechte an der Datei zurück, oder wählen Sie einen anderen Namen.</source>
        <translation>Tiedosto
%1
kuuluu sinulle, mutta käyttöoikeutesi eivät salli sinun avata sitä. Näin ei voi tarkistaa, käyttääkö jokin toinen ohjelma sitä parhaillaan, joten Merkfolio ei korvaa sitä. Palauta itsellesi oikeudet tiedostoon tai valitse toinen nimi.</translation>
    </message>
    <message>
        <source>%1 des Benutzers %2</source>
        <translation>käyttäjän %2 omistama %1</translation>
    </message>
    <message>
        <source>Ein anderer Benutzer hat sie angelegt, und sie zeigt, wohin er bestimmt hat: Merkfolio folgt nur Verknüpfungen, die Ihnen oder dem System gehören.</source>
        <translation>Sen on tehnyt toinen käyttäjä, ja se osoittaa sinne, minne hän päätti: Merkfolio seuraa vain linkkejä, jotka kuuluvat sinulle tai järjestelmälle.</translation>
    </message>
    <message>
        <source>Wem der Ordner gehört, in dem sie liegt, lässt sich nicht feststellen.</source>
        <translation>Ei voida selvittää, kenelle kansio kuuluu, jossa se on.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner des Benutzers %1, und er kann sie jederzeit durch eine andere ersetzen.</source>
        <translation>Se on käyttäjän %1 kansiossa, ja hän voi milloin tahansa korvata sen toisella.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner, in dem auch andere Benutzer Dateien anlegen dürfen. Ersetzen können sie diese Verknüpfung dort nicht, aber Merkfolio folgt Verknüpfungen nur in Ordnern, in die niemand sonst schreiben darf.</source>
        <translation>Se on kansiossa, johon muutkin käyttäjät saavat luoda tiedostoja. He eivät voi korvata tätä linkkiä siellä, mutta Merkfolio seuraa linkkejä vain kansioissa, joihin kukaan muu ei saa kirjoittaa.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt eine Verknüpfung. Sie gehört dem Benutzer %2 und zeigt auf %3.</source>
        <translation>Nimellä
%1
on linkki. Se kuuluu käyttäjälle %2 ja osoittaa kohteeseen %3.</translation>
    </message>
</context>
<context>
    <name>HNXDiaryGate</name>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>%1 ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>%1 ist zu groß für ein Journal dieser Datei</source>
        <translation>%1 on liian suuri tämän tiedoston lokiksi</translation>
    </message>
    <message>
        <source>Tabelle hnx fehlt</source>
        <translation>Taulu hnx puuttuu</translation>
    </message>
    <message>
        <source>Tabelle entry_photo fehlt</source>
        <translation>Taulu entry_photo puuttuu</translation>
    </message>
    <message>
        <source>Tabelle entry_scheduleddelivery fehlt</source>
        <translation>Taulu entry_scheduleddelivery puuttuu</translation>
    </message>
    <message>
        <source>Tabelle %1 fehlt</source>
        <translation>Taulu %1 puuttuu</translation>
    </message>
    <message>
        <source>Die Datei ist keine vollständige SQLite-Datenbank.</source>
        <translation>Tiedosto ei ole täydellinen SQLite-tietokanta.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht als Datenbank lesen.</source>
        <translation>Tiedostoa ei voi lukea tietokantana.</translation>
    </message>
    <message>
        <source>Die Datenbank ist beschädigt.</source>
        <translation>Tietokanta on vioittunut.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Merkfolio: %1.</source>
        <translation>Tiedosto ei ole Merkfolio: %1.</translation>
    </message>
    <message>
        <source>Die Datei hat keine Dateiversion eines Merkfolios.</source>
        <translation>Tiedostolla ei ole Merkfolion tiedostoversiota.</translation>
    </message>
    <message>
        <source>Die Datei wurde mit einer neueren Version der Merkfolio Software erstellt.</source>
        <translation>Tiedosto on luotu Merkfolio-ohjelman uudemmalla versiolla.</translation>
    </message>
    <message>
        <source>Die Datei enthält Trigger oder Sichten, die kein Merkfolio enthält.</source>
        <translation>Tiedosto sisältää liipaisimia tai näkymiä, joita yksikään Merkfolio ei sisällä.</translation>
    </message>
    <message>
        <source>Die Dateien ließen sich nicht in einen eigenen Ordner kopieren.</source>
        <translation>Tiedostoja ei voitu kopioida omaan kansioon.</translation>
    </message>
    <message>
        <source>%1 ist kein Journal von SQLite.</source>
        <translation>%1 ei ole SQLiten loki.</translation>
    </message>
    <message>
        <source>SQLite konnte die Datei daneben nicht anwenden.</source>
        <translation>SQLite ei voinut soveltaa vieressä olevaa tiedostoa.</translation>
    </message>
    <message>
        <source>Was SQLite aus beiden zusammen wiederhergestellt hätte, ist kein vollständiges Merkfolio: %1 Geöffnet wurde deshalb die Datei allein, wie sie zuletzt gespeichert wurde. Sie ändert sich erst, wenn Sie speichern.</source>
        <translation>Se, minkä SQLite olisi palauttanut molemmista yhdessä, ei ole täydellinen Merkfolio: %1 Siksi avattiin pelkkä tiedosto sellaisena kuin se viimeksi tallennettiin. Se muuttuu vasta, kun tallennat.</translation>
    </message>
    <message>
        <source>Geöffnet wurde die Arbeitskopie mit den ungespeicherten Änderungen der früheren Sitzung. Die Datei selbst ändert sich erst, wenn Sie speichern.</source>
        <translation>Avattiin työkopio, jossa ovat aiemman istunnon tallentamattomat muutokset. Itse tiedosto muuttuu vasta, kun tallennat.</translation>
    </message>
    <message>
        <source>Sie wird nicht angewendet: Die Datei wird durch den neuen Stand ersetzt.</source>
        <translation>Sitä ei sovelleta: tiedosto korvataan uudella tilalla.</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag %2: Reste eines Schreibvorgangs, der nicht abgeschlossen wurde, oder einer anderen Datei. Merkfolio selbst schreibt nie über ein solches Journal.

%3

Die Datei, wie sie war, und %2 wurden unverändert aufbewahrt als
%4</source>
        <translation>Tiedoston
%1
vieressä oli %2: keskeneräisen kirjoituksen tai toisen tiedoston jäänteitä. Merkfolio itse ei koskaan kirjoita tällaisen lokin kautta.

%3

Tiedosto sellaisenaan ja %2 säilytettiin muuttamattomina nimellä
%4</translation>
    </message>
    <message>
        <source>Neben der Datei liegt %1, die nicht von diesem Programm stammt. Öffnen Sie die Datei im Merkfolio; danach kann sie synchronisiert werden.</source>
        <translation>Tiedoston vieressä on %1, joka ei ole peräisin tästä ohjelmasta. Avaa tiedosto Merkfoliossa; sen jälkeen sen voi synkronoida.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt oder keine vollständige Merkfolio-Datei und wurde nicht kopiert.</source>
        <translation>Tiedosto on vioittunut tai ei ole täydellinen Merkfolio-tiedosto, eikä sitä kopioitu.</translation>
    </message>
    <message>
        <source>%1 nennt eine weitere Datei, die SQLite beim Anwenden löschen würde; Merkfolio schreibt nie ein solches Journal und wendet es nicht an</source>
        <translation>%1 nimeää toisen tiedoston, jonka SQLite poistaisi sitä sovellettaessa; Merkfolio ei koskaan kirjoita tällaista lokia eikä sovella sitä</translation>
    </message>
    <message>
        <source>Die Datei ist momentan zur Bearbeitung geöffnet.</source>
        <translation>Tiedosto on parhaillaan avoinna muokattavaksi.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie
%1
lässt sich nicht beiseitelegen.</source>
        <translation>Työkopiota
%1
ei voi siirtää syrjään.</translation>
    </message>
    <message>
        <source>Neben der Datei liegt %1, und beide lassen sich nicht unverändert beiseitelegen.</source>
        <translation>Tiedoston vieressä on %1, eikä kumpaakaan voi siirtää syrjään muuttamattomana.</translation>
    </message>
    <message>
        <source>Geöffnet wurde der Stand, den SQLite aus beiden zusammen wiederhergestellt hat; er ist jetzt die Datei. Prüfen Sie, ob es Ihre Daten sind.</source>
        <translation>Avattiin tila, jonka SQLite palautti molemmista yhdessä; se on nyt tiedosto. Tarkista, ovatko tiedot omiasi.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht ersetzt werden: %2</source>
        <translation>Tiedostoa
%1
ei voi korvata: %2</translation>
    </message>
    <message>
        <source>Original-vor-Wiederherstellung</source>
        <translation>Alkuperäinen-ennen-palautusta</translation>
    </message>
    <message>
        <source>Arbeitskopie-mit-ungespeicherten-Aenderungen</source>
        <translation>Työkopio-tallentamattomin-muutoksin</translation>
    </message>
    <message>
        <source>unlesbare-Arbeitskopie</source>
        <translation>lukukelvoton-työkopio</translation>
    </message>
    <message>
        <source>Arbeitskopie-mit-Journal</source>
        <translation>Työkopio-ja-tapahtumaloki</translation>
    </message>
    <message>
        <source>Arbeitskopie-einer-frueheren-Sitzung</source>
        <translation>Työkopio-aiemmasta-istunnosta</translation>
    </message>
    <message>
        <source>Arbeitskopie-anderer-Benutzer-oder-Computer</source>
        <translation>Toisen-käyttäjän-tai-tietokoneen-työkopio</translation>
    </message>
    <message>
        <source>unerwartete-Datei</source>
        <translation>odottamaton-tiedosto</translation>
    </message>
    <message>
        <source>vorheriger-Stand</source>
        <translation>edellinen-tila</translation>
    </message>
</context>
<context>
    <name>HNXDiaryReplace</name>
    <message>
        <source>Neben der Datei
%1
lagen Reste eines Schreibvorgangs, die zu keiner vorhandenen Datei gehören. Sie wurden nicht angewendet, sondern aufbewahrt als
%2</source>
        <translation>Tiedoston
%1
vieressä oli jäänteitä kirjoituksesta, joka ei kuulu mihinkään olemassa olevaan tiedostoon. Niitä ei otettu käyttöön, vaan ne säilytettiin nimellä
%2</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt eine Verknüpfung auf eine Datei, die es nicht gibt. Sie wurde nicht verändert, und nichts wurde dort angelegt, wohin sie zeigt.</source>
        <translation>Nimen kohdalla on linkki tiedostoon, jota ei ole olemassa. Linkkiä ei muutettu, eikä mitään luotu sinne, minne se osoittaa.</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag eine Arbeitskopie aus einer früheren Sitzung, die ungespeicherte Änderungen enthalten kann. Weil die Datei jetzt ersetzt wird, wurde die Arbeitskopie nicht gelöscht, sondern aufbewahrt als
%2

%3</source>
        <translation>Tiedoston
%1
vieressä oli aiemman istunnon työkopio, joka voi sisältää tallentamattomia muutoksia. Koska tiedosto nyt korvataan, työkopiota ei poistettu vaan se säilytettiin nimellä
%2

%3</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt der Rest eines Schreibvorgangs ohne die Datei, zu der er gehört, und er lässt sich nicht beiseitelegen. Merkfolio hat ihn nicht verändert.</source>
        <translation>Nimellä
%1
on kirjoitustoimenpiteen jäänne ilman tiedostoa, johon se kuuluu, eikä sitä voi siirtää syrjään. Merkfolio ei muuttanut sitä.</translation>
    </message>
    <message>
        <source>Unter dem Namen der neuen Datei
%1
lag, während Merkfolio sie schrieb, %2 statt der Datei, die Merkfolio dort angelegt hatte. Merkfolio hat nichts davon geöffnet oder beschrieben und nichts an die Stelle von
%3
gesetzt; die Datei blieb, wie sie war.</source>
        <translation>Uuden tiedoston nimellä
%1
oli Merkfolion kirjoittaessa sitä Merkfolion sinne luoman tiedoston tilalla: %2. Merkfolio ei avannut siitä mitään eikä kirjoittanut mihinkään; tiedosto
%3
säilyi ennallaan, eikä sen tilalle pantu mitään.</translation>
    </message>
    <message>
        <source>nichts mehr</source>
        <translation>ei mitään (tiedostoa ei enää ollut)</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht angelegt werden: %2</source>
        <translation>Tiedostoa
%1
ei voi luoda: %2</translation>
    </message>
    <message>
        <source>Die Datei ist momentan zur Bearbeitung geöffnet: Ihre Arbeitskopie
%1
(%2) hält ein laufendes Merkfolio gesperrt.</source>
        <translation>Tiedosto on parhaillaan avoinna muokattavaksi: sen työkopion
%1
(%2) pitää lukittuna käynnissä oleva Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei
%1
hält Merkfolio selbst geöffnet: Sie ist ein geöffnetes Merkfolio, seine Sperrdatei oder seine Arbeitskopie. Merkfolio ersetzt sie nicht; wählen Sie einen anderen Namen.</source>
        <translation>Merkfolio pitää itse tiedostoa
%1
auki: se on avoin päiväkirja, sen lukitustiedosto tai sen työkopio. Merkfolio ei korvaa sitä; valitse toinen nimi.</translation>
    </message>
</context>
<context>
    <name>HNXDocument</name>
    <message>
        <source>Die Datei
%1
kann unter diesem Namen nicht gespeichert werden: Dateien mit der Endung &quot;.udf&quot; sind die Sperrdateien, mit denen Merkfolio ein geöffnetes Merkfolio kennzeichnet. Wählen Sie einen anderen Namen.</source>
        <translation>Tiedostoa
%1
ei voi tallentaa tällä nimellä: &quot;.udf&quot;-päätteiset tiedostot ovat lukitustiedostoja, joilla Merkfolio merkitsee avoimen päiväkirjan. Valitse toinen nimi.</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Rakennusmateriaalit</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Yksikkö</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Virheet</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Tilan nimi</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Huoneselostuksen nro</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Tietokantavirhe</translation>
    </message>
    <message>
        <source>Die Datenbank des neuen Dokuments ist beschädigt: Ein Teil ihrer Daten kann nicht mehr gelesen werden.

Änderungen können Sie mit &apos;Speichern unter&apos; in einer neuen Datei sichern.</source>
        <translation>Uuden asiakirjan tietokanta on vioittunut: osaa sen tiedoista ei voi enää lukea.

Voit tallentaa muutokset uuteen tiedostoon komennolla &apos;Tallenna nimellä&apos;.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist beschädigt: Ein Teil ihrer Daten kann nicht mehr gelesen werden.

</source>
        <translation>Tiedosto
%1
on vioittunut: osaa sen tiedoista ei voi enää lukea.

</translation>
    </message>
    <message>
        <source>

Die beschädigte Datei und ihre Sicherungskopien werden nicht überschrieben. Änderungen können Sie mit &apos;Speichern unter&apos; in einer neuen Datei sichern.</source>
        <translation>

Vioittunutta tiedostoa ja sen varmuuskopioita ei korvata. Voit tallentaa muutokset uuteen tiedostoon komennolla &apos;Tallenna nimellä&apos;.</translation>
    </message>
    <message>
        <source>Neben der Datei liegen keine Sicherungskopien.</source>
        <translation>Tiedoston vieressä ei ole varmuuskopioita.</translation>
    </message>
    <message>
        <source>Neben der Datei liegen diese Sicherungskopien (die erste ist die jüngste):
%1</source>
        <translation>Tiedoston vieressä ovat nämä varmuuskopiot (ensimmäinen on uusin):
%1</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Tiedostovirhe</translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Varmuuskopion
%1
 poistaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Umbenennen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Varmuuskopion
%1
 uudelleennimeäminen epäonnistui.</translation>
    </message>
    <message>
        <source>Kopieren der Datei
%1
 fehlgeschlagen.</source>
        <translation>Tiedoston
%1
 kopioiminen epäonnistui.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Working Copy Datei.</source>
        <translation>Virhe kopioitaessa työkopiotiedostoa.</translation>
    </message>
    <message>
        <source>Datei beschädigt</source>
        <translation>Tiedosto vioittunut</translation>
    </message>
    <message>
        <source>interner Fehler</source>
        <translation>sisäinen virhe</translation>
    </message>
    <message>
        <source>Datenbank-Initialisierung fehlgeschlagen.</source>
        <translation>Tietokannan alustus epäonnistui.</translation>
    </message>
    <message>
        <source>Neues Merkfolio</source>
        <translation>Uusi Merkfolio</translation>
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
        <translation>Tiedoston
%1
 poistaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Neue Adressliste</source>
        <translation>Uusi osoiteluettelo</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Etunimi</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Sukunimi</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Yritys</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Katuosoite</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postinumero</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Kaupunki</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Puhelin</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Faksi</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Matkapuhelin</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Sähköposti</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Raportti</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Laatija</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Aufarbeitung</source>
        <translation>Jälkikorjaus</translation>
    </message>
    <message>
        <source>Beseitigung</source>
        <translation>Korjaus</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Kohta</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Otsikko</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Kommentti</translation>
    </message>
    <message>
        <source>Mängelbeschreibung</source>
        <translation>Virheen kuvaus</translation>
    </message>
    <message>
        <source>Anwesende Person</source>
        <translation>Läsnä oleva henkilö</translation>
    </message>
    <message>
        <source>Tagewerk</source>
        <translation>Päivätyö</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Henkilöä</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Miestyötunnit</translation>
    </message>
    <message>
        <source>von</source>
        <translation>alkaen</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>asti</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Tauot</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Kellonaika</translation>
    </message>
    <message>
        <source>Von (Uhrzeit)</source>
        <translation>Alkaen (klo)</translation>
    </message>
    <message>
        <source>Bis (Uhrzeit)</source>
        <translation>Asti (klo)</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Paikka</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Rakennusmateriaali</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Määrä</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Tapahtuma</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Muistio</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Työstö</translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation>Työvaiheet</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Asiakirja</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeksi</translation>
    </message>
    <message>
        <source>Eingegangen bei</source>
        <translation>Vastaanottaja</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Kone</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Käyttökohde</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Saapuminen</translation>
    </message>
    <message>
        <source>Abgang</source>
        <translation>Lähtö</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Käyttöaika</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation>Seisonta-aika</translation>
    </message>
    <message>
        <source>Stillstandsgründe</source>
        <translation>Seisonnan syyt</translation>
    </message>
    <message>
        <source>Adressenliste</source>
        <translation>Osoiteluettelo</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Urakkalaji</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>VASTAANOTTAJA</translation>
    </message>
    <message>
        <source>BCC</source>
        <translation>PIILOKOPIO</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Tyyppi/urakkalaji</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert nicht.</source>
        <translation>Tiedostoa
%1
ei ole olemassa.</translation>
    </message>
    <message>
        <source>Umbenennen der Datei
%1
 fehlgeschlagen.</source>
        <translation>Tiedoston
%1
 uudelleennimeäminen epäonnistui.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Avaa tiedosto</translation>
    </message>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>Tietokanta on käytössä</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist beschädigt oder keine Merkfolio-Datei.</source>
        <translation>Tiedosto
%1
on vioittunut tai se ei ole Merkfolio-tiedosto.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden, da sie mit einer neueren Version der Merkfolio Software erstellt wurde.</source>
        <translation>Tiedostoa ei voi avata, koska se on luotu Merkfolio-ohjelmiston uudemmalla versiolla.</translation>
    </message>
    <message>
        <source>Die Working Copy Datei konnte nicht erstellt werden.</source>
        <translation>Työkopiotiedostoa ei voitu luoda.</translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation>Tiedostovaroitus</translation>
    </message>
    <message>
        <source>Sie haben keine Schreibrechte für die Datei %1.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation>Sinulla ei ole kirjoitusoikeutta tiedostoon %1.
Jos haluat tallentaa tiedoston, voit tehdä sen vain toisella nimellä tai toiseen kansioon.
Valitse tätä varten &apos;Tiedosto&apos;-valikosta komento &apos;Tallenna nimellä&apos;.</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Avaat asiakirjaa, joka on luotu ohjelman aiemmalla versiolla.
Asiakirjan rakennetta laajennetaan nyt.

Kun tallennat asiakirjan, se tallennetaan nykyisessä tiedostomuodossa.
Sen jälkeen et voi enää muokata asiakirjaa ohjelman aiemmilla versioilla.

Tälle asiakirjalle on otettu käyttöön synkronointi mobiililaitteen kanssa.
Virheettömän synkronoinnin varmistamiseksi sinun on asennettava mobiililaitteeseen Merkfolio-sovelluksen uusin versio!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Wenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Avaat asiakirjaa, joka on luotu ohjelman aiemmalla versiolla.
Asiakirjan rakennetta laajennetaan nyt.

Kun tallennat asiakirjan, se tallennetaan nykyisessä tiedostomuodossa.
Sen jälkeen et voi enää muokata asiakirjaa ohjelman aiemmilla versioilla.

Jos haluat synkronoida asiakirjan mobiililaitteen kanssa, sinun on asennettava mobiililaitteeseen Merkfolio-sovelluksen uusin versio!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.
</source>
        <translation>Avaat asiakirjaa, joka on luotu ohjelman aiemmalla versiolla.
Kun tallennat asiakirjan, se tallennetaan nykyisessä tiedostomuodossa.
Sen jälkeen et voi enää muokata asiakirjaa ohjelman aiemmilla versioilla.
</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Virheellinen raporttinumero </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>Et voi luoda raporttia, jonka numero on suurempi kuin 99999.
Pienennä suurinta raporttinumeroa tai luo uusi tiedosto.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>Numero %1 on jo käytössä edeltävässä tiedostossa %2!
Annetaanko numero silti?</translation>
    </message>
    <message>
        <source>Bauherr</source>
        <translation>Rakennuttaja</translation>
    </message>
    <message>
        <source>Bauleitung</source>
        <translation>Työmaan johto</translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation>Arkkitehti</translation>
    </message>
    <message>
        <source>Es wurden mehrere Bilder gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>Useita kuvia poistettiin.

Tietojen poistaminen pirstoo tietokantatiedoston.
Tietokannan siivous järjestää taulujen tiedot yhtenäisiksi ja järjestää tietokantatiedoston rakenteen uudelleen.
Tämä voi pienentää tiedoston kokoa huomattavasti.
</translation>
    </message>
    <message>
        <source>Es wurden mehrere Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>Useita saneluja poistettiin.

Tietojen poistaminen pirstoo tietokantatiedoston.
Tietokannan siivous järjestää taulujen tiedot yhtenäisiksi ja järjestää tietokantatiedoston rakenteen uudelleen.
Tämä voi pienentää tiedoston kokoa huomattavasti.
</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Siivoa tietokanta</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>Älä näytä tätä ilmoitusta uudelleen</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>Esimerkkiprojektia ei voi tallentaa.</translation>
    </message>
    <message>
        <source>Das Merkfolio kann nicht gespeichert werden, solange eine Änderung noch nicht abgeschlossen ist.</source>
        <translation>Merkfoliota ei voi tallentaa, kun muutos on vielä kesken.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist beschädigt. Sie wird ebenso wenig überschrieben wie ihre Sicherungskopien.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um Ihre Änderungen in einer neuen Datei zu sichern.
</source>
        <translation>Tiedosto %1 on vioittunut. Sitä eikä sen varmuuskopioita korvata.
Valitse &apos;Tiedosto&apos;-valikosta komento &apos;Tallenna nimellä&apos;
tallentaaksesi muutokset uuteen tiedostoon.
</translation>
    </message>
    <message>
        <source>Speicher-Fehler</source>
        <translation>Tallennusvirhe</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>Et voi tallentaa tiedostoa %1, koska sinulla ei ole siihen kirjoitusoikeutta.
Valitse &apos;Tiedosto&apos;-valikosta komento &apos;Tallenna nimellä&apos;
tallentaaksesi tiedoston toisella nimellä tai toiseen kansioon.
</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Wenn Sie das Dokument jetzt speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>Asiakirja on luotu ohjelman aiemmalla versiolla.
Jos tallennat asiakirjan nyt, se tallennetaan nykyisessä tiedostomuodossa.
Sen jälkeen et voi enää muokata asiakirjaa ohjelman aiemmilla versioilla.

Jatketaanko?</translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation> (luonnos)</translation>
    </message>
    <message>
        <source>%0 (Entwurf)</source>
        <translation>%0 (luonnos)</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>tuntematon</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2
seit dem %3 %4 Uhr.</source>
        <translation>Tiedostoa ei voitu avata, koska sitä käyttää
käyttäjä: %1
tietokone: %2
%3 %4 alkaen.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.</source>
        <translation>Tiedostoa ei voitu avata, koska se on käytössä.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Einstellungen konnte nicht angelegt werden!</source>
        <translation>Asetusten tallennuskansiota %1 
ei voitu luoda!</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in %1 gesichert werden.</source>
        <translation>Asetuksia ei voitu tallentaa kohteeseen %1.</translation>
    </message>
    <message>
        <source>Das Feld &quot;%1&quot; der Tabelle &quot;%2&quot; darf nicht leer sein.</source>
        <translation>Taulun &quot;%2&quot; kenttä &quot;%1&quot; ei saa olla tyhjä.</translation>
    </message>
    <message>
        <source>Der Wert im Feld &quot;%1&quot; der Tabelle &quot;%2&quot; ist nicht zulässig.</source>
        <translation>Taulun &quot;%2&quot; kentän &quot;%1&quot; arvo ei ole sallittu.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll: Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden.</source>
        <translation>Levy on täynnä: taulun &quot;%1&quot; muutoksia ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden.</source>
        <translation>Taulun &quot;%1&quot; muutoksia ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>%1

Die Änderungen sind nicht verloren, aber noch nicht gespeichert. Das Dokument wurde nicht gespeichert.

Meldung der Datenbank: %2</source>
        <translation>%1

Muutokset eivät ole kadonneet, mutta niitä ei ole vielä tallennettu. Asiakirjaa ei tallennettu.

Tietokannan ilmoitus: %2</translation>
    </message>
    <message>
        <source>Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden, weil die Datei beschädigt ist.

Die Änderungen sind nicht verloren, aber noch nicht gespeichert.</source>
        <translation>Taulun &quot;%1&quot; muutoksia ei voitu kirjoittaa, koska tiedosto on vioittunut.

Muutokset eivät ole kadonneet, mutta niitä ei ole vielä tallennettu.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: %2.

Die Dateien wurden nicht verändert.</source>
        <translation>Tiedostoa
%1
ei voi avata: %2.

Tiedostoja ei muutettu.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und weder was SQLite aus beiden zusammen wiederherstellt, noch die Datei allein ist ein vollständiges Merkfolio.
%3

Die Dateien wurden nicht verändert.</source>
        <translation>Tiedostoa
%1
ei voi avata: sen vieressä on %2, eikä se, minkä SQLite palauttaa molemmista, eikä pelkkä tiedosto ole täydellinen Merkfolio.
%3

Tiedostoja ei muutettu.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und beide lassen sich nicht unverändert beiseitelegen.

Die Dateien wurden nicht verändert. Öffnen Sie die Datei erneut, sobald ihr Ordner beschreibbar ist.</source>
        <translation>Tiedostoa
%1
ei voi avata: sen vieressä on %2, eikä niitä voi siirtää sivuun muuttamattomina.

Tiedostoja ei muutettu. Avaa tiedosto uudelleen, kun sen kansioon voi kirjoittaa.</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag %2</source>
        <translation>Tiedoston
%1
vieressä oli %2</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung, die sich nicht öffnen lässt.</source>
        <translation>aiemman istunnon työkopio, jota ei voi avata.</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung und neben dieser %1, das SQLite in sie übernommen hätte. Es wurde nicht angewendet.</source>
        <translation>aiemman istunnon työkopio ja sen vieressä %1, jonka SQLite olisi ottanut siihen. Sitä ei sovellettu.</translation>
    </message>
    <message>
        <source>%1 um %2 Uhr</source>
        <translation>%1 klo %2</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung, die nicht regulär beendet wurde; welcher Benutzer sie bearbeitet hat, ist nicht bekannt (keine Sperrdatei).</source>
        <translation>aiemman istunnon työkopio, joka ei päättynyt normaalisti; ei tiedetä, kuka käyttäjä sitä muokkasi (ei lukitustiedostoa).</translation>
    </message>
    <message>
        <source>die Arbeitskopie einer Sitzung von %1 auf dem Computer %2, die nicht regulär beendet wurde.</source>
        <translation>käyttäjän %1 istunnon työkopio tietokoneella %2; istunto ei päättynyt normaalisti.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und was SQLite aus beiden macht, wird nur an einer Kopie ermittelt. %3

Die Dateien wurden nicht verändert.</source>
        <translation>Tiedostoa
%1
ei voi avata: sen vieressä on %2, ja se, mitä SQLite tekee molemmista, selvitetään vain kopiolla. %3

Tiedostoja ei muutettu.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und der Stand, den SQLite aus beiden wiederhergestellt hat, lässt sich nicht neben sie schreiben (%3).

Die Dateien wurden nicht verändert.</source>
        <translation>Tiedostoa
%1
ei voi avata: sen vieressä on %2, eikä tilaa, jonka SQLite palautti molemmista, voi kirjoittaa sen viereen (%3).

Tiedostoja ei muutettu.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Der Stand, den SQLite aus ihr und %2 wiederhergestellt hat, kann sie nicht ersetzen. Die Datei blieb, wie sie war; sie und %2 wurden unverändert aufbewahrt als
%3</source>
        <translation>Tiedostoa
%1
ei voi avata: tila, jonka SQLite palautti siitä ja tiedostosta %2, ei voi korvata sitä. Tiedosto pysyi ennallaan; se ja %2 säilytettiin muuttamattomina nimellä
%3</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei dieses Benutzers mit nur einem Namen.</source>
        <translation>Se ei ole tämän käyttäjän tavallinen tiedosto, jolla on vain yksi nimi.</translation>
    </message>
    <message>
        <source>Die Datei wurde seither verändert (gespeichert, ersetzt oder von anderswo kopiert).</source>
        <translation>Tiedostoa on sen jälkeen muutettu (tallennettu, korvattu tai kopioitu muualta).</translation>
    </message>
    <message>
        <source>Neben ihr lag ein Journal, aus dem sich kein vollständiger Stand wiederherstellen ließ. %1</source>
        <translation>Sen vieressä oli tapahtumaloki, josta ei voitu palauttaa täydellistä tilaa. %1</translation>
    </message>
    <message>
        <source>Sie ist unvollständig oder beschädigt.</source>
        <translation>Se on keskeneräinen tai vahingoittunut.</translation>
    </message>
    <message>
        <source>eine Arbeitskopie einer früheren Programmversion, die nicht regulär beendet wurde; übernommen wurde die neuere Arbeitskopie dieses Programms.</source>
        <translation>ohjelman aiemman version työkopio, joka ei päättynyt normaalisti; käyttöön otettiin tämän ohjelman uudempi työkopio.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde in einer Sitzung vom %2 nicht geschlossen, bevor das Programm endete. Deren Arbeitskopie wurde übernommen: Sie enthält die Änderungen bis zum letzten Wechsel des Tagesberichts oder Übernehmen der Änderungen. Was damals im gerade geöffneten Bericht noch nicht übernommen war, ist nicht darin.

Prüfen Sie den Stand. Wollen Sie ihn behalten, speichern Sie; wollen Sie ihn nicht, schließen Sie ohne zu speichern: Die Datei selbst bleibt, wie sie zuletzt gespeichert wurde, bis Sie speichern. Beim Schließen werden Sie gefragt.</source>
        <translation>Tiedostoa
%1
ei suljettu istunnossa %2 ennen ohjelman päättymistä. Sen työkopio otettiin käyttöön: se sisältää muutokset viimeiseen päiväraportin vaihtoon tai muutosten viimeiseen hyväksymiseen asti. Se, mitä silloin avoinna olleessa raportissa ei vielä ollut hyväksytty, ei ole siinä.

Tarkista tila. Jos haluat säilyttää sen, tallenna; jos et, sulje tallentamatta: itse tiedosto pysyy viimeksi tallennetun kaltaisena, kunnes tallennat. Sulkiessa sinulta kysytään.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht ansehen (%1).</source>
        <translation>Sitä ei voi tarkastella (%1).</translation>
    </message>
    <message>
        <source>Der Name, unter dem sie geöffnet wurde, führt jetzt zu einer anderen Datei.</source>
        <translation>Nimi, jolla se avattiin, johtaa nyt toiseen tiedostoon.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: Die Sperrdatei
%2
lässt sich nicht anlegen oder übernehmen, und ohne sie könnte ein anderes Programm die Datei gleichzeitig öffnen.</source>
        <translation>Tiedostoa
%1
ei voi tallentaa: lukitustiedostoa
%2
ei voi luoda eikä ottaa käyttöön, ja ilman sitä toinen ohjelma voisi avata tiedoston samaan aikaan.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei. Die Datei und alle ihre Backup-Dateien blieben, wie sie waren; Ihre Änderungen sind nicht gespeichert.</source>
        <translation>Levyllä ei ole tarpeeksi vapaata tilaa. Tiedosto ja kaikki sen varmuuskopiot säilyivät ennallaan; muutoksiasi ei ole tallennettu.</translation>
    </message>
    <message>
        <source>Von wem, lässt sich nicht feststellen: Die Sperrdatei
%1
kann nicht gelesen werden (sie gehört einem anderen Benutzer, ist keine gewöhnliche Datei oder enthält keine Angaben dieses Programms). Solange sie dort liegt, wird die Datei weder geöffnet noch ersetzt. Wird die Datei nirgends mehr bearbeitet, kann die Sperrdatei gelöscht werden.</source>
        <translation>Käyttäjää ei voida selvittää: lukitustiedostoa
%1
ei voi lukea (se kuuluu toiselle käyttäjälle, ei ole tavallinen tiedosto tai ei sisällä tämän ohjelman tietoja). Niin kauan kuin se on siellä, tiedostoa ei avata eikä korvata. Kun kukaan ei enää käsittele tiedostoa, lukitustiedoston voi poistaa.</translation>
    </message>
    <message>
        <source>In die Sperrdatei
%1
lässt sich nicht schreiben, wer die Datei bearbeitet (%2).</source>
        <translation>Lukitustiedostoon
%1
ei voi kirjoittaa, kuka muokkaa tiedostoa (%2).</translation>
    </message>
    <message>
        <source>Ihre Aufzeichnung, von welchem Stand der Datei sie stammt, fehlt oder ist beschädigt.</source>
        <translation>Sen kirjaus siitä, mistä tiedoston tilasta se on tehty, puuttuu tai on vahingoittunut.</translation>
    </message>
    <message>
        <source>die Arbeitskopie einer früheren Sitzung, die nicht regulär beendet wurde. Ob die Datei seither anderswo gespeichert wurde, lässt sich nicht feststellen; darum wurde sie nicht übernommen.</source>
        <translation>aiemman istunnon työkopio, joka ei päättynyt normaalisti. Onko tiedosto sen jälkeen tallennettu muualla, ei voida todeta; siksi sitä ei otettu käyttöön.</translation>
    </message>
    <message>
        <source>Sie gehört dem Benutzer %1.</source>
        <translation>Se kuuluu käyttäjälle %1.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
lässt sich nicht anlegen, und ohne sie wird nichts von dem angerührt, was eine frühere Sitzung dieser Datei hinterlassen hat, die nicht regulär beendet wurde. Ihre Arbeitskopie, die ungespeicherte Änderungen enthalten kann, liegt unverändert unter
%2

Öffnen Sie die Datei erneut, sobald ihr Ordner beschreibbar ist: Dann wird Ihnen die Arbeitskopie angeboten.</source>
        <translation>Lukitustiedostoa
%1
ei voi luoda, eikä ilman sitä kosketa mihinkään, mitä tämän tiedoston aiempi, epänormaalisti päättynyt istunto jätti. Sen työkopio, joka voi sisältää tallentamattomia muutoksia, on muuttamattomana kohdassa
%2

Avaa tiedosto uudelleen heti, kun sen kansioon voi kirjoittaa: silloin sinulle tarjotaan työkopiota.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: Ihr Name endet auf „udf“ wie die Sperrdateien, mit denen das Programm geöffnete Dateien kennzeichnet. Wählen Sie einen anderen Namen.</source>
        <translation>Tiedostoa
%1
ei voi tallentaa: sen nimi päättyy ”udf”, kuten lukitustiedostot, joilla ohjelma merkitsee avoimet tiedostot. Valitse toinen nimi.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt nichts mehr.</source>
        <translation>Sen nimellä ei ole enää mitään.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Verknüpfung auf eine Datei, die es nicht gibt:
%1</source>
        <translation>Sen nimellä on nyt linkki tiedostoon, jota ei ole olemassa:
%1</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Verknüpfung auf
%1</source>
        <translation>Sen nimellä on nyt linkki kohteeseen
%1</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt %1.</source>
        <translation>Sen nimellä on nyt %1.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Datei des Benutzers %1.</source>
        <translation>Sen nimellä on nyt käyttäjän %1 tiedosto.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine andere Datei (%1).</source>
        <translation>Sen nimellä on nyt toinen tiedosto (%1).</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde nicht gespeichert: Sie wurde ersetzt oder verschoben, seit sie geöffnet wurde. %2

Was jetzt unter ihrem Namen liegt, wird nicht überschrieben. Ihre Änderungen sind nicht verloren: Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;, um sie unter einem anderen Namen zu sichern.</source>
        <translation>Tiedostoa
%1
ei tallennettu: se on korvattu tai siirretty sen avaamisen jälkeen. %2

Sitä, mikä sen nimellä nyt on, ei korvata. Muutoksesi eivät ole kadonneet: valitse &apos;Tiedosto&apos;-valikosta &apos;Tallenna nimellä&apos; tallentaaksesi ne toisella nimellä.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer Sitzung, die nicht regulär beendet wurde, gehört zur Datei
%1
die es dort nicht mehr gibt (umbenannt, verschoben oder ihr Laufwerk ist nicht erreichbar). Sie enthält die nicht gespeicherten Änderungen jener Sitzung und wurde aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort.</source>
        <translation>Istunnon, joka ei päättynyt normaalisti, työkopio kuuluu tiedostoon
%1
jota ei enää ole siellä (nimetty uudelleen, siirretty tai sen asemaa ei tavoiteta). Se sisältää kyseisen istunnon tallentamattomat muutokset ja säilytettiin nimellä
%2

%3 Ota sieltä tarvitsemasi.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer Sitzung, die nicht regulär beendet wurde, trägt den Namen der Datei %1; zu welcher Datei sie gehört, lässt sich nicht feststellen, weil ihre Aufzeichnung fehlt oder beschädigt ist (etwa nach einem Stromausfall). Sie enthält die nicht gespeicherten Änderungen jener Sitzung und wurde aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort.</source>
        <translation>Istunnon, joka ei päättynyt normaalisti, työkopiolla on tiedoston %1 nimi; mihin tiedostoon se kuuluu, ei voida todeta, koska sen tietue puuttuu tai on vioittunut (esimerkiksi sähkökatkon jälkeen). Se sisältää kyseisen istunnon tallentamattomat muutokset ja säilytettiin nimellä
%2

%3 Ota sieltä tarvitsemasi.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer früheren Sitzung dieser Datei wurde nicht übernommen: %1

Sie wurde mit den Änderungen jener Sitzung aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort. Die Datei wird in ihrem zuletzt gespeicherten Stand geöffnet.</source>
        <translation>Tämän tiedoston aiemman istunnon työkopiota ei otettu käyttöön: %1

Se säilytettiin kyseisen istunnon muutoksineen nimellä
%2

%3 Ota sieltä tarvitsemasi. Tiedosto avataan viimeksi tallennetussa tilassaan.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer früheren Sitzung dieser Datei, die ungespeicherte Änderungen enthalten kann, lässt sich jetzt nicht übernehmen: %1

Sie blieb unverändert unter
%2

Öffnen Sie die Datei erneut, wenn das behoben ist: Dann wird sie Ihnen wieder angeboten.</source>
        <translation>Tämän tiedoston aiemman istunnon työkopiota, joka voi sisältää tallentamattomia muutoksia, ei voi nyt ottaa käyttöön: %1

Se jäi muuttamattomana paikkaan
%2

Avaa tiedosto uudelleen, kun tämä on korjattu: silloin sitä tarjotaan sinulle uudelleen.</translation>
    </message>
    <message>
        <source>Weil die Arbeitskopie ungespeicherte Änderungen enthalten kann, wurde sie nicht gelöscht, sondern mit allem, was neben ihr lag, aufbewahrt als
%1

%2 Die Datei wird in ihrem zuletzt gespeicherten Stand geöffnet.</source>
        <translation>Koska työkopio voi sisältää tallentamattomia muutoksia, sitä ei poistettu vaan se säilytettiin kaiken vieressään olleen kanssa nimellä
%1

%2 Tiedosto avataan viimeksi tallennetussa tilassaan.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
lag die Arbeitskopie einer früheren Sitzung, die nicht regulär beendet wurde. Weil sie ungespeicherte Änderungen enthalten kann, wurde sie nicht überschrieben, sondern aufbewahrt als
%2

%3</source>
        <translation>Tiedostolle
%1
löytyi aiemman istunnon työkopio, joka ei päättynyt normaalisti. Koska se voi sisältää tallentamattomia muutoksia, sitä ei korvattu vaan se säilytettiin nimellä
%2

%3</translation>
    </message>
    <message>
        <source>eine Datei des Benutzers %1</source>
        <translation>käyttäjän %1 tiedosto</translation>
    </message>
    <message>
        <source>eine Datei, die kein vollständiges Merkfolio ist (%1)</source>
        <translation>tiedosto, joka ei ole täydellinen päiväkirja (%1)</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
lag %2 und damit kein Merkfolio, das Sie gespeichert haben. Merkfolio hat daran nichts verändert und daraus keine Backup-Datei gemacht.</source>
        <translation>Nimellä
%1
oli %2 eikä siis tallentamasi päiväkirja. Merkfolio ei muuttanut siinä mitään eikä tehnyt siitä varmuuskopiota.</translation>
    </message>
    <message>
        <source>Was dort lag, wurde beiseitegelegt als
%1</source>
        <translation>Siellä ollut siirrettiin sivuun nimellä
%1</translation>
    </message>
    <message>
        <source>Was dort liegt, lässt sich nicht verschieben und blieb, wo es ist.</source>
        <translation>Siellä olevaa ei voi siirtää, ja se jäi paikalleen.</translation>
    </message>
    <message>
        <source>Vom vorigen Stand der Datei
%1
wurde keine Backup-Datei angelegt. Die vorhandenen Backup-Dateien blieben, wie sie waren.</source>
        <translation>Tiedoston
%1
edellisestä tilasta ei tehty varmuuskopiota. Olemassa olevat varmuuskopiot säilyivät ennallaan.</translation>
    </message>
    <message>
        <source>Die Backup-Dateien ab dieser Nummer blieben, wie sie waren.</source>
        <translation>Varmuuskopiot tästä numerosta alkaen säilyivät ennallaan.</translation>
    </message>
    <message>
        <source>Die Backup-Dateien blieben, wie sie waren.</source>
        <translation>Varmuuskopiot säilyivät ennallaan.</translation>
    </message>
    <message>
        <source>Der vorige Stand der Datei wurde aufbewahrt als
%1

%2</source>
        <translation>Tiedoston edellinen tila säilytettiin nimellä
%1

%2</translation>
    </message>
    <message>
        <source>Solange es dort liegt, wird beim Speichern keine Backup-Datei angelegt.</source>
        <translation>Niin kauan kuin se on siellä, tallennettaessa ei tehdä varmuuskopiota.</translation>
    </message>
    <message>
        <source>Um Platz zu schaffen, wurde die älteste Backup-Datei
%1
gelöscht; das genügte nicht. Die Datei und ihre übrigen Backup-Dateien blieben, wie sie waren; Ihre Änderungen sind nicht gespeichert.</source>
        <translation>Tilan tekemiseksi vanhin varmuuskopio
%1
poistettiin; se ei riittänyt. Tiedosto ja sen muut varmuuskopiot säilyivät ennallaan; muutoksiasi ei ole tallennettu.</translation>
    </message>
    <message>
        <source>Der Stand, den die Backup-Datei
%1
enthielt, wurde gelöscht: Er konnte nicht auf die nächste Nummer aufrücken, weil unter
%2
etwas anderes liegt. Die Backup-Datei enthält jetzt den nächstneueren Stand.</source>
        <translation>Varmuuskopion
%1
sisältämä tila poistettiin: sitä ei voitu siirtää seuraavaan numeroon, koska nimellä
%2
on jotain muuta. Varmuuskopio sisältää nyt seuraavaksi uudemman tilan.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei. Die Datei
%1
blieb, wie sie war; Ihre Änderungen sind nicht darin gespeichert.</source>
        <translation>Levyllä ei ole tarpeeksi vapaata tilaa. Tiedosto
%1
säilyi ennallaan; muutoksianne ei ole tallennettu siihen.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Sie haben kein Recht, sie zu lesen.</source>
        <translation>Tiedostoa
%1
ei voi avata: teillä ei ole oikeutta lukea sitä.</translation>
    </message>
    <message>
        <source>Den Namen frei machen kann nur der Benutzer %1 oder ein Administrator.</source>
        <translation>Nimen voi vapauttaa vain käyttäjä %1 tai järjestelmänvalvoja.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird weder geöffnet noch ersetzt: Unter dem Namen ihrer Sperrdatei
%2
liegt %3 und keine Sperrdatei. Ob jemand die Datei bearbeitet, lässt sich so nicht feststellen; Merkfolio öffnet, ändert und entfernt dort nichts.</source>
        <translation>Tiedostoa
%1
ei avata eikä korvata: sen lukitustiedoston nimellä
%2
on %3 eikä lukitustiedosto. Näin ei voi todeta, muokkaako joku tiedostoa; Merkfolio ei avaa, muuta eikä poista siellä mitään.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird nicht geöffnet: Unter dem Namen ihrer Arbeitskopie
%2
liegt %3. Merkfolio übernimmt nichts davon, und beiseitelegen lässt es sich nicht.</source>
        <translation>Tiedostoa
%1
ei avata: sen työkopion nimellä
%2
on %3. Merkfolio ei ota siitä mitään käyttöön, eikä sitä voi siirtää sivuun.</translation>
    </message>
    <message>
        <source>unter dem Namen einer Arbeitskopie %1. Davon wurde nichts geöffnet oder übernommen.</source>
        <translation>työkopion nimellä %1. Siitä ei avattu eikä otettu käyttöön mitään.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: %2</source>
        <translation>Tiedostoa
%1
ei voi tallentaa: %2</translation>
    </message>
    <message>
        <source>Ein Speichern der Datei
%1
wurde unterbrochen, bevor es die Backup-Dateien an ihren Platz gebracht hatte. Merkfolio hat das nachgeholt: Der Stand vor jenem Speichern ist jetzt die Backup-Datei
%2
und die älteren Backup-Dateien folgen ihr in ihrer Reihenfolge.</source>
        <translation>Tiedoston
%1
tallennus keskeytyi ennen kuin se oli siirtänyt varmuuskopiot paikoilleen. Merkfolio teki sen jälkikäteen: tallennusta edeltänyt tila on nyt varmuuskopio
%2
ja vanhemmat varmuuskopiot seuraavat sitä järjestyksessään.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
gehört dem Benutzer %2 und lässt sich von Ihnen weder übernehmen noch entfernen. Solange sie dort liegt, wird die Datei nicht ersetzt und nur zum Lesen geöffnet. Wird die Datei nirgends mehr bearbeitet, kann %2 oder ein Administrator die Sperrdatei löschen.</source>
        <translation>Lukitustiedosto
%1
kuuluu käyttäjälle %2, etkä voi ottaa sitä haltuun etkä poistaa sitä. Niin kauan kuin se on siellä, tiedostoa ei korvata ja se avataan vain luku -tilassa. Kun tiedostoa ei enää muokata missään, %2 tai järjestelmänvalvoja voi poistaa lukitustiedoston.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird nicht geöffnet.</source>
        <translation>Tiedostoa
%1
ei avata.</translation>
    </message>
    <message>
        <source>Unter dem Namen der Sperrdatei
%1
liegt eine Datei des Benutzers %2. Merkfolio ändert und entfernt sie nicht, und ohne eigene Sperrdatei ist die Datei %3 nur zum Lesen geöffnet.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation>Lukitustiedoston nimellä
%1
on käyttäjän %2 tiedosto. Merkfolio ei muuta eikä poista sitä, ja ilman omaa lukitustiedostoa tiedosto %3 on avattu vain luku -tilassa.
Jos haluat tallentaa tiedoston, voit tehdä sen vain toisella nimellä tai toiseen kansioon.
Valitse tätä varten &apos;Tiedosto&apos;-valikosta komento &apos;Tallenna nimellä&apos;.</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht unter ihrem Namen speichern: Unter dem Namen ihrer Sperrdatei
%2
liegt eine Datei des Benutzers %3, die Merkfolio weder ändert noch entfernt.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>Et voi tallentaa tiedostoa %1 sen omalla nimellään: sen lukitustiedoston nimellä
%2
on käyttäjän %3 tiedosto, jota Merkfolio ei muuta eikä poista.
Valitse &apos;Tiedosto&apos;-valikosta komento &apos;Tallenna nimellä&apos;
tallentaaksesi tiedoston toisella nimellä tai toiseen kansioon.
</translation>
    </message>
    <message>
        <source>Der Name der Datei
%1
ist zu lang: Merkfolio legt für sie Dateien an, deren Namen länger sind als ihrer, und so lange Namen lässt der Datenträger nicht zu. Der Name eines Merkfolios darf hier höchstens %2 Bytes lang sein (ein Buchstabe wie „ä“ zählt zwei), dieser hat %3. Geben Sie der Datei einen kürzeren Namen.</source>
        <translation>Tiedoston nimi
%1
on liian pitkä: Merkfolio luo sille tiedostoja, joiden nimet ovat sen omaa nimeä pidempiä, eikä levy salli niin pitkiä nimiä. Päiväkirjan nimi saa tässä olla enintään %2 tavua pitkä (kirjain kuten ”ä” lasketaan kahdeksi); tässä on %3. Anna tiedostolle lyhyempi nimi.</translation>
    </message>
    <message>
        <source>Dateien mit der Endung „.udf“ sind die Sperrdateien, mit denen Merkfolio ein geöffnetes Merkfolio kennzeichnet; unter einem solchen Namen schreibt Merkfolio keine andere Datei. Wählen Sie einen anderen Namen.</source>
        <translation>”.udf”-päätteiset tiedostot ovat lukitustiedostoja, joilla Merkfolio merkitsee avoimen päiväkirjan; tällaisella nimellä Merkfolio ei kirjoita mitään muuta tiedostoa. Valitse toinen nimi.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
gehört dem Benutzer %2.</source>
        <translation>Lukitustiedosto
%1
kuuluu käyttäjälle %2.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt %1.</source>
        <translation>Tällä nimellä on %1.</translation>
    </message>
    <message>
        <source>Ihre Änderungen sind nicht gespeichert, sie sind weiterhin im geöffneten Merkfolio: Sie können es unter einem anderen Namen speichern.</source>
        <translation>Muutoksiasi ei ole tallennettu; ne ovat yhä avoinna olevassa Merkfoliossa: voit tallentaa sen toisella nimellä.</translation>
    </message>
    <message>
        <source>Die Backup-Datei
%1
liegt jetzt unter
%2
weil ihr Name inzwischen belegt ist.</source>
        <translation>Varmuuskopio
%1
on nyt nimellä
%2
koska sen nimi on sillä välin varattu.</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Työajan kirjaus</translation>
    </message>
    <message>
        <source>Tagesbericht %1 vom %2: %3 Mannstunden, Zeilen: %4</source>
        <translation>Päiväraportti %1, %2: %3 miestyötuntia, rivejä: %4</translation>
    </message>
    <message>
        <source>Beim Öffnen wurden Zeiterfassungen gelöscht, die zu keiner Baustellenbesetzung ihres Tagesberichts gehören:

%1

Die Datei selbst bleibt unverändert, bis Sie speichern.</source>
        <translation>Avattaessa poistettiin työajan kirjauksia, jotka eivät kuulu minkään päiväraporttinsa työmaan miehitykseen:

%1

Itse tiedosto pysyy muuttumattomana, kunnes tallennat.</translation>
    </message>
</context>
<context>
    <name>HNXDropboxAuthorization</name>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Dropbox-valtuutus</translation>
    </message>
    <message>
        <source>Sie müssen die Velquist-Software einmalig für Ihre Dropbox autorisieren.
Ihr Internet-Browser wird nun geöffnet und Sie werden gebeten, die Software zu autorisieren.
Dropbox wird dann einen Unterordner für den Austausch der Velquist-Dateien
mit einem Mobilgerät (Smartphone, Tablet-PC, Notebook) anlegen.

Klicken Sie auf &apos;Autorisierung abgeschlossen&apos;, wenn Sie die Autorisierung abgeschlossen haben.
</source>
        <translation>Sinun on valtuutettava Velquist-ohjelmisto kerran Dropboxiisi.
Internet-selain avautuu nyt, ja sinua pyydetään valtuuttamaan ohjelmisto.
Dropbox luo sitten alikansion Velquist-tiedostojen vaihtoa varten
mobiililaitteen (älypuhelin, tabletti, kannettava) kanssa.

Napsauta &apos;Valtuutus valmis&apos;, kun olet suorittanut valtuutuksen.
</translation>
    </message>
    <message>
        <source>Autorisierung abgeschlossen</source>
        <translation>Valtuutus valmis</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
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
        <translation>Anna numero</translation>
    </message>
    <message>
        <source>Geben Sie die neue Bauberichtsnummer ein</source>
        <translation>Anna uusi raporttinumero</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Numero:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Indeksi (valinnainen):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>HNXEntryNumberDialogClass</name>
    <message>
        <source>Nummer vergeben</source>
        <translation>Anna numero</translation>
    </message>
    <message>
        <source>Vergeben Sie hier eine neue Bauberichtsnummer, sofern gewünscht.</source>
        <translation>Anna tässä raportille uusi numero, jos haluat.</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Numero:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Indeksi (valinnainen):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>HNXEntrySelectorWidget4Audio</name>
    <message>
        <source>Diktate verwalten</source>
        <translation>Hallitse saneluja</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Diktate exportiert / gelöscht werden sollen.</source>
        <translation>Valitse tässä raportit, joiden sanelut viedään / poistetaan.</translation>
    </message>
    <message>
        <source>Aktueller Bautagesbericht</source>
        <translation>Nykyinen päiväraportti</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Kaikki päiväraportit</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Tietyt päiväraportit (raportin nro):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Alkaen:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Asti:</translation>
    </message>
    <message>
        <source>nur erledigte Diktate</source>
        <translation>vain käsitellyt sanelut</translation>
    </message>
    <message>
        <source>Diktate exportieren</source>
        <translation>Vie sanelut</translation>
    </message>
    <message>
        <source>ausgewählte Diktate im mp3-Format exportieren</source>
        <translation>vie valitut sanelut mp3-muodossa</translation>
    </message>
    <message>
        <source>Diktate löschen</source>
        <translation>Poista sanelut</translation>
    </message>
    <message>
        <source>ausgewählte Diktate löschen</source>
        <translation>poista valitut sanelut</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>Et ole valinnut päiväraporttia!</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Raportti</translation>
    </message>
    <message>
        <source>Leistungsstand_Diktat</source>
        <translation>Työn_edistyminen_sanelu</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Valitse vientikansio</translation>
    </message>
    <message>
        <source>In den Ordner
%1
kann nicht geschrieben werden. Bitte wählen Sie einen anderen Export-Ordner.</source>
        <translation>Kansioon
%1
ei voi kirjoittaa. Valitse toinen vientikansio.</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Soll die Datei ersetzt werden?</source>
        <translation>Kohdekansiossa on jo tiedosto
%1.
Korvataanko tiedosto?</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Virhe vietäessä tiedostoa
%1</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate exportiert.</source>
        <translation>Vietiin %1 sanelua.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.</source>
        <translation>Poistettiin %1 sanelua.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
Im Zuge der Datenbank-Bereinigung werden Ihre Änderungen gespeichert.
</source>
        <translation>Poistettiin %1 sanelua.

Tietojen poistaminen pirstoo tietokantatiedoston.
Tietokannan siivous järjestää taulujen tiedot yhtenäisiksi ja järjestää tietokantatiedoston rakenteen uudelleen.
Tämä voi pienentää tiedoston kokoa huomattavasti.
Tietokannan siivouksen yhteydessä muutoksesi tallennetaan.
</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Siivoa tietokanta</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>HNXEntrySelectorWidgetClass</name>
    <message>
        <source>Bautagesberichte auswählen</source>
        <translation>Valitse päiväraportit</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Valitse tässä päiväraportit:</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Nykyinen päiväraportti</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Kaikki päiväraportit</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>Kaikki valmiit päiväraportit</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>Kaikki luonnokset</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Tietyt päiväraportit (raportin nro):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Alkaen:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Asti:</translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation>Tallenna PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>HNXEntryWidget</name>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Sää: pilvisyys</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Sää: sademäärä</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Sää: tuuli</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Työn edistyminen</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Tarkastukset</translation>
    </message>
    <message>
        <source>Eingriffe</source>
        <translation>Puuttumiset</translation>
    </message>
    <message>
        <source>Vorkommnisse</source>
        <translation>Tapahtumat</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Muistiinpanot</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kein Bericht ausgewählt.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Raporttia ei ole valittu.&lt;/b&gt;</translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation> (luonnos)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Projekti: %0, raportti %1, %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;br&gt;Bericht erstellt von: %3&lt;/b&gt;</source>
        <translation>&lt;b&gt;Projekti: %0, raportti %1, %2&lt;br&gt;Raportin laatija: %3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 henkilöä</translation>
    </message>
    <message>
        <source>Diktat zum Leistungsstand</source>
        <translation>Sanelu työn edistymisestä</translation>
    </message>
    <message>
        <source> (Baubericht %1)</source>
        <translation> (raportti %1)</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Virheiden kuvat</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits vergeben!</source>
        <translation>Numero %1 on jo käytössä!</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>Numero %1 on jo käytössä edeltävässä tiedostossa %2!
Annetaanko numero silti?</translation>
    </message>
    <message>
        <source>Bericht löschen</source>
        <translation>Poista raportti</translation>
    </message>
    <message>
        <source>Sie können einen abgeschlossenen Bericht nicht löschen!</source>
        <translation>Valmista raporttia ei voi poistaa!</translation>
    </message>
    <message>
        <source>Möchten Sie den Bericht wirklich löschen?</source>
        <translation>Haluatko varmasti poistaa raportin?</translation>
    </message>
    <message>
        <source>Beim Löschen des Berichts ist ein Fehler aufgetreten!</source>
        <translation>Raportin poistamisessa tapahtui virhe!</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Hylkää muutokset</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>Haluatko varmasti hylätä muutokset?</translation>
    </message>
    <message>
        <source>Wenn Sie den Bericht abschließen, können Sie keine Änderungen mehr daran vornehmen.</source>
        <translation>Kun viimeistelet raportin, et voi enää muuttaa sitä.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
Raportissa on käsittelemätön sanelu. Tämä sanelu poistetaan, kun raportti viimeistellään.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
Raportissa on käsitelty sanelu. Tämä sanelu poistetaan, kun raportti viimeistellään.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
Raportissa on sanelu. Tämä sanelu poistetaan, kun raportti viimeistellään.</translation>
    </message>
    <message>
        <source> Fortsetzen?</source>
        <translation> Jatketaanko?</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Viimeistele raportti</translation>
    </message>
    <message>
        <source>Beim Abschließen des Berichts ist ein Fehler aufgetreten!</source>
        <translation>Raportin viimeistelyssä tapahtui virhe!</translation>
    </message>
    <message>
        <source>Audioplayer</source>
        <translation>Äänisoitin</translation>
    </message>
    <message>
        <source>Das Diktat dieses Bauberichts ist nicht mehr vorhanden.
Sie können ein neues Diktat hinzufügen.</source>
        <translation>Tämän raportin sanelua ei ole enää olemassa.
Voit lisätä uuden sanelun.</translation>
    </message>
    <message>
        <source>Initialisierung des Audioplayers fehlgeschlagen.</source>
        <translation>Äänisoittimen alustus epäonnistui.</translation>
    </message>
</context>
<context>
    <name>HNXEntryWidgetClass</name>
    <message>
        <source>Bautagesbericht</source>
        <translation>Päiväraportti</translation>
    </message>
    <message>
        <source>Änderung speichern</source>
        <translation>Tallenna muutos</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Viimeistele raportti</translation>
    </message>
    <message>
        <source>Bautenstand</source>
        <translation>Työtilanne</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Läsnä</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Häiriöt</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Työn kulku</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Merkinnät</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Rakennusmateriaalit</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Piirustukset ja asiakirjat</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Kalusto</translation>
    </message>
    <message>
        <source>Tagesdaten:</source>
        <translation>Päivän tiedot:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Päivämäärä:</translation>
    </message>
    <message>
        <source>Datum der Baubegehung</source>
        <translation>Työmaakatselmuksen päivämäärä</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Kellonaika alkaen</translation>
    </message>
    <message>
        <source>Beginn der Baubegehung</source>
        <translation>Työmaakatselmuksen alku</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>asti</translation>
    </message>
    <message>
        <source>Ende der Baubegehung</source>
        <translation>Työmaakatselmuksen loppu</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>klo</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Sää:</translation>
    </message>
    <message>
        <source>Bewölkung</source>
        <translation>Pilvisyys</translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation>Lämpötila:</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Niederschlag:</source>
        <translation>Sademäärä:</translation>
    </message>
    <message>
        <source>Niederschlag</source>
        <translation>Sademäärä</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit:</source>
        <translation>Ilmankosteus:</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit</source>
        <translation>Ilmankosteus</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Tuuli:</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Tuuli</translation>
    </message>
    <message>
        <source>Messzeitpunkt:</source>
        <translation>Mittausaika:</translation>
    </message>
    <message>
        <source>Uhrzeit der Messung</source>
        <translation>Mittauksen kellonaika</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Vastaanotot:</translation>
    </message>
    <message>
        <source>Von Abnahme betroffene Firmen</source>
        <translation>Vastaanoton koskemat yritykset</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Työn edistyminen:</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Sanelu</translation>
    </message>
    <message>
        <source>Anklicken um ein mit der App für Mobilgeräte aufgenommenes Diktat abzuspielen</source>
        <translation>Napsauta toistaaksesi mobiilisovelluksella äänitetyn sanelun</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Valokuvat</translation>
    </message>
    <message>
        <source>Anklicken um Fotos zu bearbeiten</source>
        <translation>Napsauta muokataksesi valokuvia</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Piirros</translation>
    </message>
    <message>
        <source>Anklicken um eine Skizze zu erstellen</source>
        <translation>Napsauta luodaksesi piirroksen</translation>
    </message>
    <message>
        <source>Leistungsstand hier eingeben</source>
        <translation>Kirjoita työn edistyminen tähän</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Erityiset tapahtumat:</translation>
    </message>
    <message>
        <source>Sonstige Vorkommnisse hier eingeben</source>
        <translation>Kirjoita muut tapahtumat tähän</translation>
    </message>
    <message>
        <source>Anwesende Personen:</source>
        <translation>Läsnä olevat henkilöt:</translation>
    </message>
    <message>
        <source>Anwesende &quot;Am Bau Beteiligte&quot;</source>
        <translation>Läsnä olevat &quot;osapuolet&quot;</translation>
    </message>
    <message>
        <source>Baustellenbesetzung:</source>
        <translation>Työmaan miehitys:</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten drucken</source>
        <translation>Tulosta työmaan miehityksen tuntilistat</translation>
    </message>
    <message>
        <source>Am Bau präsente Firmen</source>
        <translation>Työmaalla olleet yritykset</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Virheet:</translation>
    </message>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Tulosta virheluettelo</translation>
    </message>
    <message>
        <source>firmenbezogene Mängel bei der Ausführung</source>
        <translation>Yrityskohtaiset toteutuksen virheet</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Viivästykset:</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Tulosta viivästysluettelo</translation>
    </message>
    <message>
        <source>Im Verzug befindliche Firmen</source>
        <translation>Viivästyksissä olevat yritykset</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Esteet:</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Tulosta esteluettelo</translation>
    </message>
    <message>
        <source>Von Behinderung betroffene Firmen</source>
        <translation>Esteiden koskemat yritykset</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Tärkeät rakennustoimenpiteet:</translation>
    </message>
    <message>
        <source>Liste der wichtige Baumaßnahmen drucken</source>
        <translation>Tulosta tärkeiden rakennustoimenpiteiden luettelo</translation>
    </message>
    <message>
        <source>Baumaßnahmen eingeben</source>
        <translation>Kirjoita rakennustoimenpiteet</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Määräykset:</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Tulosta määräysluettelo</translation>
    </message>
    <message>
        <source>Weisung / Unterlassungs-Aufforderung</source>
        <translation>Määräys / kielto</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Puuttumiset kantaviin rakenteisiin:</translation>
    </message>
    <message>
        <source>Tragwerkseingriffe hier eingeben</source>
        <translation>Kirjoita kantaviin rakenteisiin puuttumiset tähän</translation>
    </message>
    <message>
        <source>Zusatzaufträge:</source>
        <translation>Lisätilaukset:</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Tulosta lisätöiden luettelo</translation>
    </message>
    <message>
        <source>Vergütungsvereinbarung</source>
        <translation>Korvaussopimus</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Puhelinmuistiinpanot:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Telefongespräche hier dokumentieren</source>
        <translation>Kirjaa puhelinkeskustelut tähän</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Huomautukset:</translation>
    </message>
    <message>
        <source>Von Firmen angemeldete Bedenken</source>
        <translation>Yritysten esittämät huomautukset</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Tarkastukset / mittaukset:</translation>
    </message>
    <message>
        <source>Prüfungen und Messungen hier eingeben</source>
        <translation>Kirjoita tarkastukset ja mittaukset tähän</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Muut muistiinpanot:</translation>
    </message>
    <message>
        <source>Sonstige Notizen hier eingeben</source>
        <translation>Kirjoita muut muistiinpanot tähän</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Rakennusmateriaalit:</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Tulosta rakennusmateriaaliluettelo</translation>
    </message>
    <message>
        <source>Baustoffe hier eingeben</source>
        <translation>Kirjoita rakennusmateriaalit tähän</translation>
    </message>
    <message>
        <source>Probekörper hergestellt.</source>
        <translation>Koekappaleet valmistettu.</translation>
    </message>
    <message>
        <source>Anklicken wenn Probekörper erstellt</source>
        <translation>Napsauta, kun koekappaleet on valmistettu</translation>
    </message>
    <message>
        <source>Bezeichnung, Datum,  Bauteil, Bauabschnitt,  Anforderungen und Datum der Ergebnisse: &lt;br&gt;siehe Kopie anliegender Baustellennotiz (Original auf der Baustelle).</source>
        <translation>Tunnus, päivämäärä, rakenneosa, työvaihe, vaatimukset ja tulosten päivämäärä: &lt;br&gt;katso liitteenä olevan työmaamuistion kopio (alkuperäinen työmaalla).</translation>
    </message>
    <message>
        <source>Übergabe von Plänen und Dokumenten:</source>
        <translation>Piirustusten ja asiakirjojen luovutus:</translation>
    </message>
    <message>
        <source>Liste der übergebenen Pläne und Dokumente drucken</source>
        <translation>Tulosta luovutettujen piirustusten ja asiakirjojen luettelo</translation>
    </message>
    <message>
        <source>Planlieferungen hier eingeben</source>
        <translation>Kirjoita piirustustoimitukset tähän</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Kalusto ja koneet:</translation>
    </message>
    <message>
        <source>Liste der Geräte und Maschinen drucken</source>
        <translation>Tulosta kaluston ja koneiden luettelo</translation>
    </message>
    <message>
        <source>Geräte und Maschinen hier eingeben</source>
        <translation>Kirjoita kalusto ja koneet tähän</translation>
    </message>
</context>
<context>
    <name>HNXExchangeSettingsDialog</name>
    <message>
        <source>Einstellungen speichern/laden</source>
        <translation>Tallenna/lataa asetukset</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Tallenna asetukset</translation>
    </message>
    <message>
        <source>Einstellungen laden</source>
        <translation>Lataa asetukset</translation>
    </message>
    <message>
        <source>automatische Sicherung der Einstellungen wiederherstellen</source>
        <translation>palauta asetusten automaattinen varmuuskopio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Settings Exchange Files (*.sxf)</source>
        <translation>Asetusten vaihtotiedostot (*.sxf)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in %1 gespeichert werden.</source>
        <translation>Asetuksia ei voitu tallentaa kohteeseen %1.</translation>
    </message>
    <message>
        <source>Vorhandene Einstellungen werden überschrieben und gehen verloren.
Möchten Sie dennoch Einstellungen laden?</source>
        <translation>Nykyiset asetukset korvataan ja menetetään.
Haluatko silti ladata asetukset?</translation>
    </message>
    <message>
        <source>Es existieren keine gespeicherten Einstellungen.</source>
        <translation>Tallennettuja asetuksia ei ole.</translation>
    </message>
    <message>
        <source>unbekannter Datentyp im Abschnitt Completertexte (Zeile %1).</source>
        <translation>tuntematon tietotyyppi täydennystekstien osassa (rivi %1).</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>Tiedostoa %1 ei voitu lukea.</translation>
    </message>
    <message>
        <source>unerwartetes Dateiende in Zeile %1!</source>
        <translation>odottamaton tiedoston loppu rivillä %1!</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keine Einstellungen.</source>
        <translation>Tiedosto %1 ei sisällä asetuksia.</translation>
    </message>
    <message>
        <source>%1 Einträge der Datei betreffen keine Wortlisten oder Drucktexte und wurden nicht übernommen.</source>
        <translation>%1 tiedoston merkintää ei koske sanaluetteloita tai tulostustekstejä, eikä niitä otettu käyttöön.</translation>
    </message>
    <message>
        <source>Unter dem Namen %1 liegt %2, keine gewöhnliche Datei. Merkfolio hat daraus nichts gelesen; es wurden keine Einstellungen geladen.</source>
        <translation>Nimellä %1 on %2 eikä tavallinen tiedosto. Merkfolio ei lukenut siitä mitään; asetuksia ei ladattu.</translation>
    </message>
</context>
<context>
    <name>HNXExportoptionsDialog</name>
    <message>
        <source>Typ</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Etunimi</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Sukunimi</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Yritys</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Katuosoite</translation>
    </message>
    <message>
        <source>Postleitzahl</source>
        <translation>Postinumero</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Kaupunki</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Puhelin</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Faksi</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Matkapuhelin</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Sähköposti</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vienti</translation>
    </message>
    <message>
        <source>Firmenliste export</source>
        <translation>Yritysluettelon vienti</translation>
    </message>
    <message>
        <source>Hier können Sie einstellen, welche Felder exportiert werden</source>
        <translation>Tässä voit määrittää, mitkä kentät viedään</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Rakennushankkeen osapuolet</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Urakkalajit / rakennusliikkeet</translation>
    </message>
    <message>
        <source>verfügbare Felder</source>
        <translation>käytettävissä olevat kentät</translation>
    </message>
    <message>
        <source>Ausgewählte Felder</source>
        <translation>Valitut kentät</translation>
    </message>
    <message>
        <source>Trennzeichen:</source>
        <translation>Erotinmerkki:</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>ylös</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>alas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens eine Liste für den Export aus.</source>
        <translation>Valitse vähintään yksi luettelo vientiä varten.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens ein Feld für den Export aus.</source>
        <translation>Valitse vähintään yksi kenttä vientiä varten.</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht geschrieben werden:
%2</source>
        <translation>Tiedostoa
%1
ei voitu kirjoittaa:
%2</translation>
    </message>
    <message>
        <source>Firmenliste exportieren</source>
        <translation>Vie yritysluettelo</translation>
    </message>
    <message>
        <source>Export-Dateien (*.txt *.csv)</source>
        <translation>Vientitiedostot (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Export wurde erfolgreich abgeschlossen!</source>
        <translation>Vienti onnistui!</translation>
    </message>
</context>
<context>
    <name>HNXFileExistsDialogClass</name>
    <message>
        <source>Datei existiert</source>
        <translation>Tiedosto on olemassa</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei mit diesem Namen.
Möchten Sie die Datei ersetzen?</source>
        <translation>Tämänniminen tiedosto on jo olemassa.
Haluatko korvata tiedoston?</translation>
    </message>
    <message>
        <source>Für alle</source>
        <translation>Kaikille</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Korvaa tiedosto</translation>
    </message>
    <message>
        <source>Datei behalten</source>
        <translation>Säilytä tiedosto</translation>
    </message>
</context>
<context>
    <name>HNXFileLineEdit</name>
    <message>
        <source>Dokument auswählen</source>
        <translation>Valitse asiakirja</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Avaa asiakirja</translation>
    </message>
    <message>
        <source>Dokument entfernen</source>
        <translation>Poista asiakirja</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Der Zähler konnte nicht gelesen werden.</source>
        <translation>Laskuria ei voitu lukea.</translation>
    </message>
    <message>
        <source>Der Zähler konnte nicht gespeichert werden.</source>
        <translation>Laskuria ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Tallenna asiakirja</translation>
    </message>
    <message>
        <source>Bitte speichern Sie zunächst das Projekt, anschließend können Sie Dokumente hizufügen.</source>
        <translation>Tallenna ensin projekti; sen jälkeen voit lisätä asiakirjoja.</translation>
    </message>
    <message>
        <source>Der Ordner für das Speichern der Dokumente konnte nicht erstellt werden.</source>
        <translation>Asiakirjojen tallennuskansiota ei voitu luoda.</translation>
    </message>
    <message>
        <source>Die gewählte Datei konnte nicht kopiert werden.</source>
        <translation>Valittua tiedostoa ei voitu kopioida.</translation>
    </message>
    <message>
        <source>Dokument wurde nicht gefunden</source>
        <translation>Asiakirjaa ei löytynyt</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt %2 statt eines Ordners. Merkfolio legt dort keine Dokumente ab und hat nichts daran geändert.</source>
        <translation>Nimellä
%1
on %2 eikä kansio. Merkfolio ei tallenna sinne asiakirjoja eikä muuttanut siinä mitään.</translation>
    </message>
    <message>
        <source>Der Ordner
%1
gehört dem Benutzer %2. Merkfolio legt dort keine Dokumente ab, weil dieser Benutzer die Dateien darin austauschen könnte.</source>
        <translation>Kansio
%1
kuuluu käyttäjälle %2. Merkfolio ei tallenna sinne asiakirjoja, koska tämä käyttäjä voisi vaihtaa sen sisältämät tiedostot toisiin.</translation>
    </message>
    <message>
        <source>Die gewählte Datei
%1
ist %2, keine gewöhnliche Datei.</source>
        <translation>Valittu tiedosto
%1
on %2 eikä tavallinen tiedosto.</translation>
    </message>
</context>
<context>
    <name>HNXFileSizeConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Einstellungen Stammdaten Export</source>
        <translation>Perustietojen viennin asetukset</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Dateigröße ein, ab der beim Laden eine
Aufforderung zum Anlegen einer Folgedatei angezeigt wird.
Hiermit wird das übermäßige Anwachsen der Datei vermieden.
</source>
        <translation>Tässä määrität tiedostokoon, josta alkaen ladattaessa
ehdotetaan jatkotiedoston luomista.
Näin tiedosto ei kasva liian suureksi.
</translation>
    </message>
    <message>
        <source>Dateigröße (in MB):</source>
        <translation>Tiedostokoko (Mt):</translation>
    </message>
</context>
<context>
    <name>HNXFileSizeDialog</name>
    <message>
        <source>Datei-Information</source>
        <translation>Tiedoston tiedot</translation>
    </message>
    <message>
        <source>für diese Datei nicht mehr anzeigen</source>
        <translation>älä näytä uudelleen tälle tiedostolle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>HNXFotoConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Valokuvien koko</translation>
    </message>
    <message>
        <source>Hier können Sie festlegen auf welche Pixelanzahl große Fotos komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte Fotos.</source>
        <translation>Tässä voit määrittää, mihin pikselimäärään suuret valokuvat pakataan.
Suuremmat arvot kasvattavat sekä kuvanlaatua että tiedostokokoa.
Vain uudet lisättävät valokuvat pakataan.</translation>
    </message>
    <message>
        <source>Fotos komprimieren auf:</source>
        <translation>Pakkaa valokuvat kokoon:</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> pikseliä</translation>
    </message>
</context>
<context>
    <name>HNXFtpClient</name>
    <message>
        <source>Keine Verbindung zum Server.</source>
        <translation>Ei yhteyttä palvelimeen.</translation>
    </message>
    <message>
        <source>Ungültiger Ordnername.</source>
        <translation>Virheellinen kansion nimi.</translation>
    </message>
</context>
<context>
    <name>HNXFtpHandler</name>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Lähdetiedosto on tyhjä.
Valokuva-albumia ei voitu luoda.</translation>
    </message>
    <message>
        <source>Ziel-Dateiname ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Kohdetiedoston nimi on tyhjä.
Valokuva-albumia ei voitu luoda.</translation>
    </message>
    <message>
        <source>Temporäre HTML-Datei konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Väliaikaista HTML-tiedostoa ei voitu avata.
Valokuva-albumia ei voitu luoda.</translation>
    </message>
    <message>
        <source>Hochladen der Datei fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Tiedoston lataaminen palvelimelle epäonnistui.
FTP-virhe:
</translation>
    </message>
    <message>
        <source>Verbinden mit dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Yhteys FTP-palvelimeen:
 %1
epäonnistui.
FTP-virhe:
</translation>
    </message>
    <message>
        <source>Login bei dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Kirjautuminen FTP-palvelimeen:
 %1
epäonnistui.
FTP-virhe:
</translation>
    </message>
    <message>
        <source>Zugriff auf die Dateiliste des Server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Palvelimen tiedostoluettelon käyttö:
 %1
epäonnistui.
FTP-virhe:
</translation>
    </message>
    <message>
        <source>Ordner %1 konnte auf dem Server nicht angelegt werden.
FTP-Fehler:
</source>
        <translation>Kansiota %1 ei voitu luoda palvelimelle.
FTP-virhe:
</translation>
    </message>
</context>
<context>
    <name>HNXHelpWindow</name>
    <message>
        <source>Merkfolio-Hilfe</source>
        <translation>Merkfolion ohje</translation>
    </message>
</context>
<context>
    <name>HNXImageEditorWidget</name>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>Et ole valinnut objektia.
Valitset objektin napsauttamalla sitä.
Valitset useita objekteja napsauttamalla niitä Ctrl-näppäin painettuna.
</translation>
    </message>
    <message>
        <source>Foto bearbeiten</source>
        <translation>Muokkaa valokuvaa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Skizze erstellen</source>
        <translation>Luo piirros</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Piirros</translation>
    </message>
    <message>
        <source>Folgende Schriften sind auf Ihrem System nicht installiert:</source>
        <translation>Seuraavia fontteja ei ole asennettu järjestelmääsi:</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Skizzeneditors nutzen zu können.</source>
        <translation>
Sinun on asennettava nämä fontit, jotta voit käyttää piirroseditorin kaikkia toimintoja.</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Fotoeditors nutzen zu können.</source>
        <translation>
Sinun on asennettava nämä fontit, jotta voit käyttää kuvaeditorin kaikkia toimintoja.</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Skizzeneditor</source>
        <translation>Puuttuvat fontit piirroseditorissa</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Fotoeditor</source>
        <translation>Puuttuvat fontit kuvaeditorissa</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Valokuva</translation>
    </message>
    <message>
        <source>Freihand zeichnen</source>
        <translation>Piirrä vapaalla kädellä</translation>
    </message>
    <message>
        <source>Linie einfügen</source>
        <translation>Lisää viiva</translation>
    </message>
    <message>
        <source>Linienzug einfügen</source>
        <translation>Lisää murtoviiva</translation>
    </message>
    <message>
        <source>Text  einfügen</source>
        <translation>Lisää teksti</translation>
    </message>
    <message>
        <source>Quadrat  einfügen</source>
        <translation>Lisää neliö</translation>
    </message>
    <message>
        <source>Rechteck einfügen</source>
        <translation>Lisää suorakulmio</translation>
    </message>
    <message>
        <source>Kreis einfügen</source>
        <translation>Lisää ympyrä</translation>
    </message>
    <message>
        <source>Ellipse einfügen</source>
        <translation>Lisää ellipsi</translation>
    </message>
    <message>
        <source>Symbol einfügen</source>
        <translation>Lisää symboli</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach links drehen</source>
        <translation>Kierrä valittuja objekteja vasemmalle</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach rechts drehen</source>
        <translation>Kierrä valittuja objekteja oikealle</translation>
    </message>
    <message>
        <source>Objekt vergrößern</source>
        <translation>Suurenna objektia</translation>
    </message>
    <message>
        <source>Objekt verkleinern</source>
        <translation>Pienennä objektia</translation>
    </message>
    <message>
        <source>Hintergrund nach links drehen</source>
        <translation>Kierrä taustaa vasemmalle</translation>
    </message>
    <message>
        <source>Hintergrund nach rechts drehen</source>
        <translation>Kierrä taustaa oikealle</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Muuta väriä</translation>
    </message>
    <message>
        <source>Linienstärke ändern</source>
        <translation>Muuta viivan paksuutta</translation>
    </message>
    <message>
        <source>Eigenes Symbol erstellen</source>
        <translation>Luo oma symboli</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Symbolit</translation>
    </message>
    <message>
        <source>Das bearbeitete Bild konnte nicht gespeichert werden.</source>
        <translation>Muokattua kuvaa ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Die Skizze konnte nicht gespeichert werden.</source>
        <translation>Piirrosta ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Zeichnung</source>
        <translation>Piirustus</translation>
    </message>
    <message>
        <source>Die Skizze wurde gespeichert, konnte aber dem Bericht nicht als Foto hinzugefügt werden.</source>
        <translation>Piirros tallennettiin, mutta sitä ei voitu lisätä raporttiin valokuvana.</translation>
    </message>
    <message>
        <source>Änderungen übernehmen</source>
        <translation>Ota muutokset käyttöön</translation>
    </message>
    <message>
        <source>Ihre Änderungen werden jetzt in das Bild übernommen.
Dieser Vorgang lässt sich nicht rückgängig machen.</source>
        <translation>Muutoksesi viedään nyt kuvaan.
Tätä ei voi kumota.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Hylkää muutokset</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Hylätäänkö muutokset?</translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation>Valitse objektin väri</translation>
    </message>
    <message>
        <source>Objekte drehen</source>
        <translation>Kierrä objekteja</translation>
    </message>
    <message>
        <source>Selektierte Objekte vergrößern</source>
        <translation>Suurenna valittuja objekteja</translation>
    </message>
    <message>
        <source>Selektierte Objekte verkleinern</source>
        <translation>Pienennä valittuja objekteja</translation>
    </message>
    <message>
        <source>Pfeil einfügen</source>
        <translation>Lisää nuoli</translation>
    </message>
    <message>
        <source>Doppelpfeil einfügen</source>
        <translation>Lisää kaksoisnuoli</translation>
    </message>
    <message>
        <source>Dreieck einfügen</source>
        <translation>Lisää kolmio</translation>
    </message>
    <message>
        <source>Zahlensymbol einfügen</source>
        <translation>Lisää numerosymboli</translation>
    </message>
    <message>
        <source>weiteres Symbol einfügen</source>
        <translation>Lisää muu symboli</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Piirrä</translation>
    </message>
    <message>
        <source>Pfeile</source>
        <translation>Nuolet</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Muokkaa</translation>
    </message>
</context>
<context>
    <name>HNXImageExportName</name>
    <message>
        <source>Leistungsstand</source>
        <translation>Työn edistyminen</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Virheet</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Esteet</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Rakennustoimenpiteet</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Rakennusmateriaalit</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Raportti</translation>
    </message>
</context>
<context>
    <name>HNXImageExportSelectorDialog</name>
    <message>
        <source>Bilder-Export</source>
        <translation>Kuvien vienti</translation>
    </message>
    <message>
        <source>Sie haben keinen Bericht ausgewählt.</source>
        <translation>Et ole valinnut raporttia.</translation>
    </message>
    <message>
        <source>Sie haben keine Foto-Kategorie ausgewählt.</source>
        <translation>Et ole valinnut valokuvaluokkaa.</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Valitse vientikansio</translation>
    </message>
</context>
<context>
    <name>HNXImageExportSelectorDialogClass</name>
    <message>
        <source>Bilder Export</source>
        <translation>Kuvien vienti</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Valitse tässä päiväraportit:</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Kaikki päiväraportit</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>Kaikki valmiit päiväraportit</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>Kaikki luonnokset</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Nykyinen päiväraportti</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Tietyt päiväraportit (raportin nro):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Alkaen:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Asti:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Fotokategorien aus:</source>
        <translation>Valitse tässä valokuvaluokat:</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Työn edistyminen</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Virheet</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Esteet</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Tärkeät rakennustoimenpiteet</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Rakennusmateriaalit</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier das Datei-Format aus:</source>
        <translation>Valitse tässä tiedostomuoto:</translation>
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
        <translation>Valitse vientikansio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>HNXImageFileFormatDialogClass</name>
    <message>
        <source>Bilder Export</source>
        <translation>Kuvien vienti</translation>
    </message>
    <message>
        <source>Wählen Sie das Dateiformat für den Bilder-Export</source>
        <translation>Valitse kuvien viennin tiedostomuoto</translation>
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
        <translation>Sulje</translation>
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
        <translation>Kuvien järjestystä
voi muuttaa vetämällä ja pudottamalla:
napsauta luettelon merkintää
hiirellä
 ja vedä se haluamaasi kohtaan.</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Valokuvat</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Lisää kuvia</translation>
    </message>
    <message>
        <source>Ordner hinzufügen</source>
        <translation>Lisää kansio</translation>
    </message>
    <message>
        <source>Bilder entfernen</source>
        <translation>Poista kuvia</translation>
    </message>
    <message>
        <source>Alle Bilder entfernen</source>
        <translation>Poista kaikki kuvat</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Vie kuvat</translation>
    </message>
    <message>
        <source>In das Bild zeichnen und schreiben</source>
        <translation>Piirrä ja kirjoita kuvaan</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Valokuvien koko</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Piirrosten koko</translation>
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
        <translation>Valitse lähde</translation>
    </message>
    <message>
        <source>&amp;Anderes Merkfolio</source>
        <translation>&amp;Toinen Merkfolio</translation>
    </message>
    <message>
        <source>&amp;Externe Adress-Datei</source>
        <translation>&amp;Ulkoinen osoitetiedosto</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>Pe&amp;ruuta</translation>
    </message>
    <message>
        <source>Merkfolio-Datei auswählen</source>
        <translation>Valitse Merkfolio-tiedosto</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Zu importierende Adressdatei auswählen</source>
        <translation>Valitse tuotava osoitetiedosto</translation>
    </message>
    <message>
        <source>Adressdateien (*.csv *.txt *asc *.tab *.prn);;alle Dateien (*.*)</source>
        <translation>Osoitetiedostot (*.csv *.txt *asc *.tab *.prn);;kaikki tiedostot (*.*)</translation>
    </message>
</context>
<context>
    <name>HNXItemDelegate</name>
    <message>
        <source>Neu...</source>
        <translation>Uusi...</translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Työmaan miehitys</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Sie haben eine ungültigen Wert eingegeben.</source>
        <translation>Annoit virheellisen arvon.</translation>
    </message>
    <message>
        <source>Mängeltabelle</source>
        <translation>Virhetaulukko</translation>
    </message>
    <message>
        <source>Es existiert bereits ein Mangel mit dieser Beschreibung.</source>
        <translation>Tällä kuvauksella on jo virhe.</translation>
    </message>
</context>
<context>
    <name>HNXLanguageWidget</name>
    <message>
        <source>Sprache wurde geändert</source>
        <translation>Kieli vaihdettiin</translation>
    </message>
    <message>
        <source>Soll das Programm jetzt neu gestartet werden?</source>
        <translation>Käynnistetäänkö ohjelma nyt uudelleen?</translation>
    </message>
    <message>
        <source>(Die neue Spracheinstellung erfordert einen Programm-Neustart)</source>
        <translation>(Uusi kieliasetus vaatii ohjelman uudelleenkäynnistyksen)</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Käynnistä uudelleen nyt</translation>
    </message>
    <message>
        <source>Später neu starten</source>
        <translation>Käynnistä uudelleen myöhemmin</translation>
    </message>
</context>
<context>
    <name>HNXLanguageWidgetClass</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Kielen valinta</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Valitse kieli</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Saksa</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Espanja</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Englanti</translation>
    </message>
    <message>
        <source>Englisch USA</source>
        <translation>Englanti (USA)</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Venäjä</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Kreikka</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Suomi</translation>
    </message>
    <message>
        <source>Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.</source>
        <translation>Valittu kieli otetaan käyttöön ohjelman uudelleenkäynnistyksen jälkeen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>HNXMailDialog</name>
    <message>
        <source>$Projektname, Bautagesbericht $Nummer vom $Datum</source>
        <translation>$Projekti, päiväraportti $Numero, $Päivämäärä</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

mit anliegender PDF-Datei erhalten Sie den Bautagesbericht $Nummer vom $Datum zur Kenntnisnahme und ggf. Erledigung der dort festgehaltenen Aufgaben.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Hyvät naiset ja herrat,

liitteenä olevassa PDF-tiedostossa saatte päiväraportin $Numero, $Päivämäärä tiedoksi ja tarvittaessa siihen kirjattujen tehtävien hoitamista varten.

Ystävällisin terveisin

Työmaan johto</translation>
    </message>
    <message>
        <source>Adressliste hinzugefügt</source>
        <translation>Osoiteluettelo lisätty</translation>
    </message>
    <message>
        <source>Soll die neue Adressliste mit Firmeneinträgen vorausgefüllt werden?</source>
        <translation>Täytetäänkö uusi osoiteluettelo yritysten merkinnöillä?</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Poista merkintä</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Haluatko varmasti poistaa valitun merkinnän?</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Palauta sähköposti</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>Haluatko varmasti palauttaa sähköpostin sisällön ja aiheen?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Adress-Liste aus, um die Empfänger festzulegen!</source>
        <translation>Valitse osoiteluettelo vastaanottajien määrittämiseksi!</translation>
    </message>
    <message>
        <source>Sie haben keine Empfänger festgelegt!</source>
        <translation>Et ole määrittänyt vastaanottajia!</translation>
    </message>
    <message>
        <source>Sie müssen mindestens einen Empfänger festlegen, der die E-Mail nicht als BCC empfängt!
Es empfiehlt sich, sich persönlich als einzigen NICHT-BCC Empfänger einzutragen.</source>
        <translation>Sinun on määritettävä vähintään yksi vastaanottaja, joka ei saa sähköpostia piilokopiona!
On suositeltavaa merkitä itsesi ainoaksi vastaanottajaksi, joka EI ole piilokopiona.</translation>
    </message>
    <message>
        <source>$Projektname</source>
        <translation>$Projekti</translation>
    </message>
    <message>
        <source>$Nummer</source>
        <translation>$Numero</translation>
    </message>
    <message>
        <source>$Datum</source>
        <translation>$Päivämäärä</translation>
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
        <translation>Lähetä sähköposti</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Sähköposti</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Sähköpostin aihe:</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Sähköpostin sisältö:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Palauta vakioteksti</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Vastaanottajat</translation>
    </message>
    <message>
        <source>Firmenliste in aktuelle Adressliste importieren</source>
        <translation>Tuo yritysluettelo nykyiseen osoiteluetteloon</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Senden</source>
        <translation>Tallenna &amp;&amp; lähetä</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Schließen</source>
        <translation>Tallenna &amp;&amp; sulje</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>HNXMailLauncher</name>
    <message>
        <source>Fehler</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Das Programm &quot;%1&quot; zum Öffnen des E-Mail-Programms wurde nicht gefunden. Bitte installieren Sie es (Paket xdg-utils), da ein E-Mail-Versand ansonsten nicht möglich ist!</source>
        <translation>Sähköpostiohjelman avaavaa ohjelmaa &quot;%1&quot; ei löytynyt. Asenna se (paketti xdg-utils), muuten sähköpostin lähettäminen ei ole mahdollista!</translation>
    </message>
    <message>
        <source>Der Anhang der E-Mail konnte nicht bereitgestellt werden. Die E-Mail wurde nicht versendet.</source>
        <translation>Sähköpostin liitettä ei voitu valmistella. Sähköpostia ei lähetetty.</translation>
    </message>
    <message>
        <source>Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein Standard-E-Mail-Programm aktiviert und ob Sie ein E-Mail-Account eingerichtet haben!</source>
        <translation>Lähetys epäonnistui! Tarkista, onko oletussähköpostiohjelma otettu käyttöön ja onko sähköpostitili määritetty!</translation>
    </message>
</context>
<context>
    <name>HNXMainWindow</name>
    <message>
        <source>Firmenliste nach Pocket PC exportieren</source>
        <translation>Vie yritysluettelo Pocket PC:lle</translation>
    </message>
    <message>
        <source>Export-Dateien (*.mfm)</source>
        <translation>Vientitiedostot (*.mfm)</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Päiväraportit</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Raporttikalenteri</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Työn edistymisen kuvat</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Virheiden kuvat</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Esteiden kuvat</translation>
    </message>
    <message>
        <source>Bilder Wichtige Baumaßnahmen</source>
        <translation>Tärkeiden rakennustoimenpiteiden kuvat</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Rakennusmateriaalien kuvat</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Tulostuksen esikatselu</translation>
    </message>
    <message>
        <source>Volltextsuche</source>
        <translation>Kokotekstihaku</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Oikeinkirjoituksen tarkistus pois</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung ein</source>
        <translation>Oikeinkirjoituksen tarkistus päälle</translation>
    </message>
    <message>
        <source>Bautagesberichte wieder einschalten</source>
        <translation>Näytä päiväraportit uudelleen</translation>
    </message>
    <message>
        <source>Sie können die Liste der Bautagesberichte über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>Voit näyttää päiväraporttien luettelon uudelleen napsauttamalla työkaluriviä tai valikkoriviä hiiren oikealla painikkeella.</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender wieder einschalten</source>
        <translation>Näytä raporttikalenteri uudelleen</translation>
    </message>
    <message>
        <source>Sie können den Bauberichts-Kalender über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>Voit näyttää raporttikalenterin uudelleen napsauttamalla työkaluriviä tai valikkoriviä hiiren oikealla painikkeella.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vienti</translation>
    </message>
    <message>
        <source>Bitte speichern Sie die Datei in dem von ActiveSync zur Verfügung gestellten Pocket PC Ordner. Fortsetzen?</source>
        <translation>Tallenna tiedosto ActiveSyncin tarjoamaan Pocket PC -kansioon. Jatketaanko?</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Siivoa tietokanta</translation>
    </message>
    <message>
        <source>Die Datenbank wird jetzt bereinigt.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>Tietokantaa siivotaan nyt.
Suurilla tietokannoilla tämä voi kestää useita minuutteja.

Älä keskeytä toimintoa äläkä sammuta tietokonetta.
</translation>
    </message>
    <message>
        <source>Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.</source>
        <translation>SQL-virheen vuoksi tietokantaa ei voitu siivota.</translation>
    </message>
    <message>
        <source>Beim Speichern der bereinigten Datenbank ist ein Fehler aufgetreten!</source>
        <translation>Siivotun tietokannan tallennuksessa tapahtui virhe!</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>Tietokanta siivottiin onnistuneesti.
Tiedostokoko pieneni %1:stä %2:een.</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>Tietokanta siivottiin onnistuneesti.
</translation>
    </message>
    <message>
        <source>Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich.</source>
        <translation>Esimerkkiprojektin tietokantaa ei voi siivota.</translation>
    </message>
    <message>
        <source> Verringern der Datenbankgröße durch Bereinigung der Datenbank

Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation> Tietokannan koon pienentäminen siivoamalla

Tietyt tietokantatoiminnot, kuten tietojen poistaminen, pirstovat tietokantatiedoston.
Tietokannan siivous järjestää taulujen tiedot yhtenäisiksi ja järjestää tietokantatiedoston rakenteen uudelleen.
Erityisesti valokuvien poistamisen jälkeen tämä voi pienentää tiedoston kokoa huomattavasti.
</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Vor dem Bereinigen der Datenbank werden die Änderungen gespeichert.
</source>
        <translation>Asiakirjaa on muutettu.
Muutokset tallennetaan ennen tietokannan siivousta.
</translation>
    </message>
    <message>
        <source>Speichern und Bereinigen der Datenbank</source>
        <translation>Tallenna ja siivoa tietokanta</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>Asiakirjan tallennuksessa tapahtui virhe!
Tietokantaa ei voitu siivota.
</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Tallenna asiakirja</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gespeichert werden, da die Datei
%1
schreibgeschützt ist.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>Asiakirjaa ei voi tallentaa, koska tiedosto
%1
on kirjoitussuojattu.

Haluatko tallentaa muutokset uuteen tiedostoon?</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>Dokument geändert</source>
        <translation>Asiakirjaa muutettu</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>Asiakirjaa on muutettu. Haluatko tallentaa muutokset?</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Die Datei 
%1
ist jedoch schreibgeschützt.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>Asiakirjaa on muutettu.
Tiedosto 
%1
on kuitenkin kirjoitussuojattu.

Haluatko tallentaa muutokset uuteen tiedostoon?</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Tallenna tiedosto</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>Asiakirjan tallennuksessa tapahtui virhe!</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Avaa asiakirja</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2 *.mfo)</source>
        <translation>Merkfolio (*.mf2 *.mfo)</translation>
    </message>
    <message>
        <source>Dateiformat</source>
        <translation>Tiedostomuoto</translation>
    </message>
    <message>
        <source>Sie haben eine Datei mit einem alten Dateiformat ausgewählt. Wenn Sie die Datei öffnen möchten, muss diese in das aktuelle Format umgewandelt werden. Sie können dazu ein Konvertierungs-Tool von</source>
        <translation>Valitsit vanhassa tiedostomuodossa olevan tiedoston. Jotta tiedoston voi avata, se on muunnettava nykyiseen muotoon. Voit ladata muunnostyökalun osoitteesta</translation>
    </message>
    <message>
        <source>herunterladen. Möchten Sie das Tool jetzt herunterladen?</source>
        <translation>. Haluatko ladata työkalun nyt?</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!</source>
        <translation>Valitun asiakirjan avaamisessa tapahtui virhe!</translation>
    </message>
    <message>
        <source>Diese Datei hat eine Größe von %1 MB.
Sie können eine Folgedatei anlegen, indem Sie die Stammdaten exportieren.</source>
        <translation>Tämän tiedoston koko on %1 Mt.
Voit luoda jatkotiedoston viemällä perustiedot.</translation>
    </message>
    <message>
        <source>Beim Schließen des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>Asiakirjan sulkemisessa tapahtui virhe!</translation>
    </message>
    <message>
        <source>Beim Erstellen eines neuen Dokuments ist ein Fehler aufgetreten!</source>
        <translation>Uuden asiakirjan luomisessa tapahtui virhe!</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>Esimerkkiprojektia ei voi tallentaa.</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Avaa esimerkkiprojekti</translation>
    </message>
    <message>
        <source>Das Musterprojekt konnte nicht geöffnet werden.</source>
        <translation>Esimerkkiprojektia ei voitu avata.</translation>
    </message>
    <message>
        <source>Merkfolio</source>
        <translation>Merkfolio</translation>
    </message>
    <message>
        <source>Neues Dokument - Merkfolio</source>
        <translation>Uusi asiakirja - Merkfolio</translation>
    </message>
    <message>
        <source>%0 - Merkfolio</source>
        <translation>%0 - Merkfolio</translation>
    </message>
    <message>
        <source>Austausch-Datei wählen</source>
        <translation>Valitse vaihtotiedosto</translation>
    </message>
    <message>
        <source>Austauschdatei (*.mfx)</source>
        <translation>Vaihtotiedosto (*.mfx)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Die Hilfe-Datei %1 fehlt oder ist beschädigt.</source>
        <translation>Ohjetiedosto %1 puuttuu tai on vioittunut.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;freshcheck.exe&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>Päivitysten tarkistusta ei voi suorittaa,
koska tiedosto &apos;freshcheck.exe&apos; puuttuu kansiosta
%1.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;config.txt&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>Päivitysten tarkistusta ei voi suorittaa,
koska tiedosto &apos;config.txt&apos; puuttuu kansiosta
%1.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;versions.txt&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>Päivitysten tarkistusta ei voi suorittaa,
koska tiedosto &apos;versions.txt&apos; puuttuu kansiosta
%1.</translation>
    </message>
    <message>
        <source>Update Test</source>
        <translation>Päivitysten tarkistus</translation>
    </message>
    <message>
        <source>Der Updateserver ist nicht erreichbar.
Bitte versuchen sie es später erneut.</source>
        <translation>Päivityspalvelimeen ei saada yhteyttä.
Yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates ist eine Internetverbindung erforderlich.
Bitte stellen Sie die Verbindung her und versuchen Sie es anschließend erneut.</source>
        <translation>Päivitysten tarkistus vaatii internetyhteyden.
Muodosta yhteys ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>Merkfolio – das Bautagebuch für Ihre Baustelle

Version %1</source>
        <translation>Merkfolio – työmaapäiväkirja työmaallesi

Versio %1</translation>
    </message>
    <message>
        <source>Bilder werden exportiert...</source>
        <translation>Kuvia viedään...</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Kuvien vienti</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Virhe vietäessä tiedostoa
%1</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation>Kohdekansiossa on jo tiedosto
%1.
Haluatko korvata tiedoston?</translation>
    </message>
    <message>
        <source>Die Auswahl enthielt keine Bilder.</source>
        <translation>Valinta ei sisältänyt kuvia.</translation>
    </message>
    <message>
        <source>%1 Bilder wurden exportiert.</source>
        <translation>Vietiin %1 kuvaa.</translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation>Kuvia ei viety.</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Raportti %2.pdf</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>Et ole valinnut päiväraporttia!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Valitse tässä päiväraportit:</translation>
    </message>
    <message>
        <source>%1 - Berichte %2-%3.pdf</source>
        <translation>%1 - Raportit %2-%3.pdf</translation>
    </message>
    <message>
        <source>%1 - geschlossene Berichte.pdf</source>
        <translation>%1 - valmiit raportit.pdf</translation>
    </message>
    <message>
        <source>%1 - Entwürfe.pdf</source>
        <translation>%1 - luonnokset.pdf</translation>
    </message>
    <message>
        <source> Firmenliste.pdf</source>
        <translation> Yritysluettelo.pdf</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>Virhe tiedostossa %1 rivillä %2!

Ilmoitus:
%3</translation>
    </message>
    <message>
        <source>Das Modul Rechtschreibprüfung ist nicht geladen!</source>
        <translation>Oikeinkirjoituksen tarkistusmoduulia ei ole ladattu!</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Oikeinkirjoituksen tarkistus</translation>
    </message>
    <message>
        <source>keine Rechtschreibprüfung für das aktive Eingabefeld möglich!</source>
        <translation>aktiiviselle syöttökentälle ei voi tehdä oikeinkirjoituksen tarkistusta!</translation>
    </message>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Dropbox-synkronointi</translation>
    </message>
    <message>
        <source>Sie speichern eine Datei, für die Dropbox Synchronisation eingeschaltet ist unter einem anderen Namen / Ordner.
Für diese neue Datei ist Dropbox Synchronisation ausgeschaltet.</source>
        <translation>Tallennat tiedostoa, jolle Dropbox-synkronointi on käytössä, toisella nimellä / toiseen kansioon.
Tälle uudelle tiedostolle Dropbox-synkronointi on pois käytöstä.</translation>
    </message>
    <message>
        <source>Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!
Um Dateien über Dropbox zu synchronisieren, müssen Sie sich auf der Internetseite von Dropbox registrieren und die Dropbox-Software installieren.
Falls Sie dies bereits getan und in der Dropbox-Software einen Dropbox-Ordner eingerichtet haben, klicken Sie auf &quot;Dropbox-Ordner wählen&quot; und wählen Sie diesen Ordner aus.</source>
        <translation>Järjestelmästäsi ei löytynyt Dropbox-kansiota!
Jotta voit synkronoida tiedostoja Dropboxin kautta, sinun on rekisteröidyttävä Dropboxin verkkosivulla ja asennettava Dropbox-ohjelmisto.
Jos olet jo tehnyt tämän ja määrittänyt Dropbox-kansion Dropbox-ohjelmistossa, napsauta &quot;Valitse Dropbox-kansio&quot; ja valitse se kansio.</translation>
    </message>
    <message>
        <source>Fehler beim Zugriff auf Dropbox-Ordner
%1.
Falls dies nicht der von Ihnen genutzte Dropbox-Ordner ist, klicken Sie auf &quot;Dropbox-Ordner wählen&quot;.</source>
        <translation>Virhe käytettäessä Dropbox-kansiota
%1.
Jos tämä ei ole käyttämäsi Dropbox-kansio, napsauta &quot;Valitse Dropbox-kansio&quot;.</translation>
    </message>
    <message>
        <source>Der Dropbox-Ordner
%1
existiert nicht.
Falls dies nicht der von Ihnen genutzte Dropbox-Ordner ist,klicken Sie auf &quot;Dropbox-Ordner wählen&quot;.</source>
        <translation>Dropbox-kansiota
%1
ei ole olemassa.
Jos tämä ei ole käyttämäsi Dropbox-kansio, napsauta &quot;Valitse Dropbox-kansio&quot;.</translation>
    </message>
    <message>
        <source>Dropbox Fehler</source>
        <translation>Dropbox-virhe</translation>
    </message>
    <message>
        <source>Bei Auswahl des Dropbox-Ordners müssen Sie den Dropbox-Hauptordner auswählen.
Die Auswahl eines Dropbox-Unterordners führt dazu, dass keine Synchronisation stattfindet.</source>
        <translation>Dropbox-kansiota valitessasi sinun on valittava Dropboxin pääkansio.
Jos valitset Dropboxin alikansion, synkronointia ei tapahdu.</translation>
    </message>
    <message>
        <source>Dropbox-Ordner wählen</source>
        <translation>Valitse Dropbox-kansio</translation>
    </message>
    <message>
        <source>Dropbox-Hauptordner wählen</source>
        <translation>Valitse Dropboxin pääkansio</translation>
    </message>
    <message>
        <source>Für folgende Dokumente ist die Synchronisation über Dropbox eingeschaltet:
</source>
        <translation>Seuraaville asiakirjoille on otettu käyttöön synkronointi Dropboxin kautta:
</translation>
    </message>
    <message>
        <source>Synchronisation über Dropbox für diese Dokumente jetzt ausschalten?</source>
        <translation>Poistetaanko synkronointi Dropboxin kautta nyt käytöstä näiltä asiakirjoilta?</translation>
    </message>
    <message>
        <source>Synchronisation ausschalten</source>
        <translation>Poista synkronointi käytöstä</translation>
    </message>
    <message>
        <source>Fehler Dropbox Synchronisation</source>
        <translation>Dropbox-synkronoinnin virhe</translation>
    </message>
    <message>
        <source>Die Synchronisation der Datei %1 konnte nicht durchgeführt werden.</source>
        <translation>Tiedoston %1 synkronointia ei voitu suorittaa.</translation>
    </message>
    <message>
        <source>Der Unterordner &apos;%1&apos; exisitiert nicht in Ihrem Dropbox-Ordner %2.
Die Synchronisation konnte nicht durchgeführt werden.</source>
        <translation>Alikansiota &apos;%1&apos; ei ole Dropbox-kansiossasi %2.
Synkronointia ei voitu suorittaa.</translation>
    </message>
    <message>
        <source>Die Datei im Dropbox-Ordner wurde während der Bearbeitung der lokalen Datei geändert.
</source>
        <translation>Dropbox-kansion tiedostoa muutettiin paikallisen tiedoston muokkauksen aikana.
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
        <translation>Tästä syntyi ristiriita. Voit ratkaista ristiriidan seuraavasti:

1. Muuttamastasi asiakirjasta tulee asiakirjan nykyinen versio.
  Dropbox-versio tallennetaan tällöin nimellä 
  %1
  .

2. Asiakirjan Dropbox-versiosta tulee asiakirjan nykyinen versio.
  Muutoksesi tallennetaan tällöin nimellä 
  %2
  .
</translation>
    </message>
    <message>
        <source>Aktuelle Änderungen behalten</source>
        <translation>Säilytä nykyiset muutokset</translation>
    </message>
    <message>
        <source>Dropbox-Version behalten</source>
        <translation>Säilytä Dropbox-versio</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die Dropbox-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Virhe suljettaessa asiakirjaa.
Dropbox-tiedostoa %1 ei voitu kopioida kansioon
%2.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist fehlgeschlagen.
Die Dropbox-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Dropbox-synkronointi epäonnistui.
Dropbox-tiedostoa %1 ei voitu kopioida kansioon
%2.</translation>
    </message>
    <message>
        <source>Datei Backup</source>
        <translation>Tiedoston varmuuskopio</translation>
    </message>
    <message>
        <source>Von der Datei
%1
 wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>Tiedostosta
%1
 luotiin varmuuskopio nimellä
%2.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Tiedostovirhe</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Dokuments
%1
.
</source>
        <translation>Virhe avattaessa asiakirjaa
%1
.
</translation>
    </message>
    <message>
        <source>Backup der Dropbox-Datei</source>
        <translation>Dropbox-tiedoston varmuuskopio</translation>
    </message>
    <message>
        <source>Von der Dropbox-Datei
%1
wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>Dropbox-tiedostosta
%1
luotiin varmuuskopio nimellä
%2.</translation>
    </message>
    <message>
        <source>Das Backup der Dropbox-Datei ist fehlgeschlagen.
Die Datei
%1
konte nicht nach
%2
kopiert werden.</source>
        <translation>Dropbox-tiedoston varmuuskopiointi epäonnistui.
Tiedostoa
%1
ei voitu kopioida kohteeseen
%2.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist fehlgeschlagen.
Das Dokument %1 konnte nicht in den Dropbox Ordner
%2
kopiert werden.</source>
        <translation>Dropbox-synkronointi epäonnistui.
Asiakirjaa %1 ei voitu kopioida Dropbox-kansioon
%2.</translation>
    </message>
    <message>
        <source>Für folgende Dateien liegen neue Versionen vor:

</source>
        <translation>Seuraavista tiedostoista on uusia versioita:

</translation>
    </message>
    <message>
        <source>
Dropbox-Synchronisation jetzt starten?
</source>
        <translation>
Aloitetaanko Dropbox-synkronointi nyt?
</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation starten</source>
        <translation>Aloita Dropbox-synkronointi</translation>
    </message>
    <message>
        <source>Sie können ein neues Merkfolio von einem anderen Gerät über zwei Wege synchronisieren:

1. Sie wählen die Merkfoliodatei (.mf2), die Sie mit der App per Dropbox hochgeladen haben (Import-Export-Modus).

2. Sie wählen die Austauschdatei (.mfx), die Sie aus der App per Dropbox exportiert haben (Bericht-Export-Modus).

In beiden Fällen wird auf diesem Computer ein neues Merkfolio mit den vorhandenen Inhalten erstellt und für künftige Synchronisationen mit der Dropbox angemeldet.</source>
        <translation>Voit synkronoida uuden Merkfolion toisesta laitteesta kahdella tavalla:

1. Valitset Merkfolio-tiedoston (.mf2), jonka latasit sovelluksella Dropboxiin (tuonti-vienti-tila).

2. Valitset vaihtotiedoston (.mfx), jonka veit sovelluksesta Dropboxiin (raporttien vientitila).

Molemmissa tapauksissa tälle tietokoneelle luodaan uusi Merkfolio olemassa olevalla sisällöllä, ja se rekisteröidään Dropboxiin tulevia synkronointeja varten.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.
Der Vorgang wird abgebrochen.</source>
        <translation>Virhe Dropbox-kansiossa:
Alikansiota &apos;%1&apos; ei ole Dropbox-kansiossa
 %2.
Toiminto keskeytetään.</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Valitse tiedosto</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2 *.mfx)</source>
        <translation>Merkfolio (*.mf2 *.mfx)</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei aus dem Dropbox-Ordner %1 wählen.
Der Vorgang wird abgebrochen.</source>
        <translation>Sinun on valittava tiedosto Dropbox-kansiosta %1.
Toiminto keskeytetään.</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument bereits eingeschaltet.</source>
        <translation>Synkronointi on jo käytössä tälle asiakirjalle.</translation>
    </message>
    <message>
        <source>Das Dokument wird in einen lokalen Ordner kopiert und steht dort zur Bearbeitung zur Verfügung.
Bearbeiten Sie immer die Datei in diesem Ordner und nie im Dropbox-Ordner!
Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Vorgang fortsetzen?</source>
        <translation>Asiakirja kopioidaan paikalliseen kansioon, jossa sitä voi muokata.
Muokkaa aina tässä kansiossa olevaa tiedostoa, älä koskaan Dropbox-kansiossa olevaa!
Varmista, ettei asiakirjaa koskaan muokata samanaikaisesti molemmilla laitteilla, muuten syntyy ristiriita.

Jatketaanko?</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument bearbeiten und speichern wollen.
</source>
        <translation>Valitse seuraavassa ikkunassa kansio, jossa haluat muokata ja tallentaa asiakirjaa.
</translation>
    </message>
    <message>
        <source>%1 besteht bereits.
</source>
        <translation>%1 on jo olemassa.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Korvaa tiedosto</translation>
    </message>
    <message>
        <source>Anderen Ordner wählen</source>
        <translation>Valitse toinen kansio</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Ordner
 %2
 kopiert.</source>
        <translation>Asiakirja %1 kopioidaan kansioon
 %2
.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
 %2
 fehlgeschlagen.

</source>
        <translation>Asiakirjan %1 kopioiminen kansioon
 %2
 epäonnistui.

</translation>
    </message>
    <message>
        <source>Das Dokument ist momentan zur Bearbeitung geöffnet.</source>
        <translation>Asiakirja on tällä hetkellä auki muokattavana.</translation>
    </message>
    <message>
        <source>Fehler </source>
        <translation>Virhe </translation>
    </message>
    <message>
        <source>Das Dokument %1 steht jetzt zur Bearbeitung im Ordner %2 zur Verfügung.
Die Synchronisation über Dropbox wurde für das Dokument eingeschaltet.
Wenn die mobile Bearbeitung des Dokuments dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in Ihrer Dropbox freizugeben.

Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Dokument zur Bearbeitung öffnen?</source>
        <translation>Asiakirjaa %1 voi nyt muokata kansiossa %2.
Asiakirjalle otettiin käyttöön synkronointi Dropboxin kautta.
Kun asiakirjaa ei enää tarvitse muokata mobiililaitteella, poista synkronointi käytöstä vapauttaaksesi tilaa Dropboxissasi.

Varmista, ettei asiakirjaa koskaan muokata samanaikaisesti molemmilla laitteilla, muuten syntyy ristiriita.

Avataanko asiakirja muokattavaksi?</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Tietokantavirhe</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Virhe avattaessa tiedostoa
%1:
%2</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Synkronointivirhe</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>Tiedostoa %1 ei voi tuoda, koska se ei ole kelvollinen vaihtotiedosto.</translation>
    </message>
    <message>
        <source>Die Synchronisation der Datei %1 ist nicht möglich, da der Dateiname nicht den Regeln zur Dropbox Synchronisation entspricht.</source>
        <translation>Tiedoston %1 synkronointi ei ole mahdollista, koska tiedostonimi ei noudata Dropbox-synkronoinnin sääntöjä.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet und die automatische Synchronisation ist eingeschaltet.
Speichern Sie die Datei, um die Daten zu importieren.</source>
        <translation>Kohdetiedosto %1 on jo auki ja automaattinen synkronointi on käytössä.
Tallenna tiedosto tietojen tuomiseksi.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet.
Schalten Sie die automatische Synchronisation ein, um die Daten zu importieren.</source>
        <translation>Kohdetiedosto %1 on jo auki.
Ota automaattinen synkronointi käyttöön tietojen tuomiseksi.</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Für diese Merkfolio-Datei ist die Dropbox Synchronisation bereits aktiviert.
Soll die Merkfolio-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>Valittu vaihtotiedosto kuuluu Merkfolio-tiedostoon %1.
Tälle Merkfolio-tiedostolle Dropbox-synkronointi on jo käytössä.
Avataanko Merkfolio-tiedosto nyt vaihtotiedoston tuomiseksi?</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Avaa tiedosto</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Für diese Merkfolio-Datei ist die manuelle Synchronisation aktiviert.
Soll die Merkfolio-Datei geöffnet und die Dropbox Synchronisation aktiviert werden, um die Austauschdatei zu importieren?</source>
        <translation>Valittu vaihtotiedosto kuuluu Merkfolio-tiedostoon %1.
Tälle Merkfolio-tiedostolle on käytössä manuaalinen synkronointi.
Avataanko Merkfolio-tiedosto ja otetaanko Dropbox-synkronointi käyttöön vaihtotiedoston tuomiseksi?</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument speichern wollen.</source>
        <translation>Valitse seuraavassa ikkunassa kansio, johon haluat tallentaa asiakirjan.</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits in dem gewählten Ordner.
</source>
        <translation>Tiedosto %1 on jo olemassa valitussa kansiossa.
</translation>
    </message>
    <message>
        <source>Beim Speichern des Merkfolios ist ein Fehler aufgetreten!</source>
        <translation>Merkfolion tallennuksessa tapahtui virhe!</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation wurde abgebrochen.</source>
        <translation>Dropbox-synkronointi keskeytettiin.</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.
</source>
        <translation>Virhe Dropbox-kansiossa:
Alikansiota &apos;%1&apos; ei ole Dropbox-kansiossa
 %2.
</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation läuft.</source>
        <translation>Dropbox-synkronointi käynnissä.</translation>
    </message>
    <message>
        <source>Für folgende Dokumente wurde die Synchronisation über Dropbox ausgeschaltet:
</source>
        <translation>Seuraavilta asiakirjoilta poistettiin synkronointi Dropboxin kautta käytöstä:
</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht synchronisiert werden, da kein Datum der letzten Synchronisation existiert.
Die Dropbox-Synchronisation wird für diese Datei ausgeschaltet.</source>
        <translation>Tiedostoa
%1
ei voitu synkronoida, koska viimeisimmän synkronoinnin päivämäärää ei ole.
Dropbox-synkronointi poistetaan käytöstä tältä tiedostolta.</translation>
    </message>
    <message>
        <source>Das Datum der Datei
%1
ist älter als bei der letzten Synchronisation.
(Mögliche Ursache: eine Backup-Datei wurde wiederhergestellt.)
</source>
        <translation>Tiedoston
%1
päivämäärä on vanhempi kuin viimeisimmässä synkronoinnissa.
(Mahdollinen syy: varmuuskopio palautettiin.)
</translation>
    </message>
    <message>
        <source>Das Datum der Dropbox-Datei
%1
ist älter als bei der letzten Synchronisation.
(Es wurde eine alte Dateiversion hochgeladen.)
</source>
        <translation>Dropbox-tiedoston
%1
päivämäärä on vanhempi kuin viimeisimmässä synkronoinnissa.
(Tiedoston vanha versio ladattiin palvelimelle.)
</translation>
    </message>
    <message>
        <source>Sowohl die lokale Datei
%1
als auch die Dropbox-Datei
%2
wurden seit der letzten Synchronisation geändert.
</source>
        <translation>Sekä paikallista tiedostoa
%1
että Dropbox-tiedostoa
%2
on muutettu viimeisimmän synkronoinnin jälkeen.
</translation>
    </message>
    <message>
        <source>Dateifehler!
Backup der Dropbox-Datei ist fehlgeschlagen.
Die Dropbox Synchronisation wurde abgebrochen.</source>
        <translation>Tiedostovirhe!
Dropbox-tiedoston varmuuskopiointi epäonnistui.
Dropbox-synkronointi keskeytettiin.</translation>
    </message>
    <message>
        <source>Es ist ein Datei-Konflikt entstanden:

</source>
        <translation>Syntyi tiedostoristiriita:

</translation>
    </message>
    <message>
        <source>
Die Dropbox-Datei wird durch die lokale Datei ersetzt.
Ein Backup der Dropbox-Datei finden Sie unter
%1</source>
        <translation>
Dropbox-tiedosto korvataan paikallisella tiedostolla.
Dropbox-tiedoston varmuuskopio on kohteessa
%1</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox-Synchronisation eingeschaltet.
Da die Datei nicht existiert, wird die Dropbox-Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>Tiedostolle
%1
on otettu käyttöön Dropbox-synkronointi.
Koska tiedostoa ei ole olemassa, Dropbox-synkronointi poistetaan käytöstä tältä tiedostolta.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox-Synchronisation eingeschaltet.
Da die Dropbox-Datei nicht existiert, wird die Dropbox-Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>Tiedostolle
%1
on otettu käyttöön Dropbox-synkronointi.
Koska Dropbox-tiedostoa ei ole olemassa, Dropbox-synkronointi poistetaan käytöstä tältä tiedostolta.</translation>
    </message>
    <message>
        <source>

Soll die zugehörige Dropbox-Datei gelöscht werden?</source>
        <translation>

Poistetaanko siihen kuuluva Dropbox-tiedosto?</translation>
    </message>
    <message>
        <source>Dropbox-Datei löschen</source>
        <translation>Poista Dropbox-tiedosto</translation>
    </message>
    <message>
        <source>Dropbox-Datei behalten</source>
        <translation>Säilytä Dropbox-tiedosto</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.
Sie müssen die Datei manuell löschen.</source>
        <translation>Tiedostoa
%1
ei voitu poistaa.
Sinun on poistettava tiedosto käsin.</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Dropbox Ordner
%2
kopiert.</source>
        <translation>Asiakirja %1 kopioidaan Dropbox-kansioon
%2
.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Dropbox Ordner
%2
fehlgeschlagen.

</source>
        <translation>Asiakirjan %1 kopioiminen Dropbox-kansioon
%2
epäonnistui.

</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
%2
fehlgeschlagen.

</source>
        <translation>Asiakirjan %1 kopioiminen kansioon
%2
epäonnistui.

</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Ordner
%2
kopiert.</source>
        <translation>Asiakirja %1 kopioidaan kansioon
%2
.</translation>
    </message>
    <message>
        <source>Die Zieldatei ist momentan zur Bearbeitung geöffnet.</source>
        <translation>Kohdetiedosto on tällä hetkellä auki muokattavana.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist für das Musterprojekt nicht möglich.</source>
        <translation>Dropbox-synkronointi ei ole mahdollinen esimerkkiprojektille.</translation>
    </message>
    <message>
        <source>Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>Synkronointia ei voi ottaa käyttöön tälle asiakirjalle,
koska tiedosto %1 on kirjoitussuojattu.</translation>
    </message>
    <message>
        <source>Mit dem Einschalten der Synchronisation über Dropbox stellen Sie das Dokument zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.
Die Synchronisation erfolgt automatisch über ihren Dropbox-Ordner.
Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.
Wenn die mobile Bearbeitung des Dokuments dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in Ihrer Dropbox freizugeben.

Vorgang fortsetzen?</source>
        <translation>Ottamalla käyttöön synkronoinnin Dropboxin kautta asetat asiakirjan muokattavaksi mobiililaitteella (älypuhelin, tabletti, kannettava).
Synkronointi tapahtuu automaattisesti Dropbox-kansiosi kautta.
Varmista, ettei asiakirjaa koskaan muokata samanaikaisesti molemmilla laitteilla, muuten syntyy ristiriita.
Kun asiakirjaa ei enää tarvitse muokata mobiililaitteella, poista synkronointi käytöstä vapauttaaksesi tilaa Dropboxissasi.

Jatketaanko?</translation>
    </message>
    <message>
        <source>neues Dokument</source>
        <translation>uusi asiakirja</translation>
    </message>
    <message>
        <source>Das Dokument wurde noch nicht gespeichert.
Sie müssen das Dokument speichern, um es zur Synchronisation freizugeben.</source>
        <translation>Asiakirjaa ei ole vielä tallennettu.
Sinun on tallennettava asiakirja, jotta se voidaan synkronoida.</translation>
    </message>
    <message>
        <source>Die Dokument-Datei wurde nicht gefunden!</source>
        <translation>Asiakirjatiedostoa ei löytynyt!</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox kann für das Dokument
%1
nicht eingeschaltet werden.
Es existiert bereits ein Dokument gleichen Namens im Dropbox Ordner, das aus anderer Quelle stammt.</source>
        <translation>Synkronointia Dropboxin kautta ei voi ottaa käyttöön asiakirjalle
%1
.
Dropbox-kansiossa on jo samanniminen asiakirja toisesta lähteestä.</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox kann für das Dokument
%1
nicht eingeschaltet werden, da sie bereits für ein anderes Dokument gleichen Namens
(%2)
eingeschaltet ist.
Schalten Sie die bestehende Synchronisation aus und versuchen Sie es erneut.</source>
        <translation>Synkronointia Dropboxin kautta ei voi ottaa käyttöön asiakirjalle
%1
, koska se on jo käytössä toiselle samannimiselle asiakirjalle
(%2)
.
Poista nykyinen synkronointi käytöstä ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Das Dokument wird gespeichert.</source>
        <translation>Asiakirjaa tallennetaan.</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Synchronisation über Dropbox konnte für das Dokument
%1
nicht eingeschaltet werden.
</source>
        <translation>Asiakirjan tallennuksessa tapahtui virhe!
Synkronointia Dropboxin kautta ei voitu ottaa käyttöön asiakirjalle
%1
.
</translation>
    </message>
    <message>
        <source>Das Dokument wird in den Dropbox-Ordner kopiert.</source>
        <translation>Asiakirjaa kopioidaan Dropbox-kansioon.</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Dropbox-Software hochgeladen.
Dieser Vorgang kann mehrere Minuten dauern (Dateigröße: %1 MB)
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>Dropbox-ohjelmisto lataa nyt asiakirjan taustalla.
Tämä voi kestää useita minuutteja (tiedostokoko: %1 Mt)
Sen jälkeen asiakirjaa voi muokata mobiililaitteella.
</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Dropbox-Software hochgeladen.
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>Dropbox-ohjelmisto lataa nyt asiakirjan taustalla.
Sen jälkeen asiakirjaa voi muokata mobiililaitteella.
</translation>
    </message>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Dropbox-valtuutus</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox ist in dieser Installation nicht eingerichtet.
Der Dropbox-Unterordner &apos;%1&apos; kann daher nicht angelegt werden.</source>
        <translation>Synkronointia Dropboxin kautta ei ole määritetty tässä asennuksessa.
Siksi Dropboxin alikansiota &apos;%1&apos; ei voi luoda.</translation>
    </message>
    <message>
        <source>Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da der Dropbox-Unterordner für den Austausch der Velquist-Dateien noch nicht
in Ihrem Dropbox Ordner existiert.

Wiederholen Sie den Vorgang, sobald die Dropbox-Software Ihren Dropbox-Ordner aktualisiert hat.</source>
        <translation>Synkronointia ei voi ottaa käyttöön tälle asiakirjalle,
koska Velquist-tiedostojen vaihtoon tarkoitettua Dropboxin alikansiota ei vielä
ole Dropbox-kansiossasi.

Toista toiminto heti, kun Dropbox-ohjelmisto on päivittänyt Dropbox-kansiosi.</translation>
    </message>
    <message>
        <source>Dropbox Autorisierungsfehler</source>
        <translation>Dropbox-valtuutusvirhe</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Velquist-Software wurde mit folgendem Fehler abgebrochen: 

Fehler: %1 - %2</source>
        <translation>Velquist-ohjelmiston Dropbox-valtuutus keskeytyi seuraavaan virheeseen: 

Virhe: %1 - %2</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Velquist-Software wurde nicht durchgeführt.
Der Vorgang wird abgebrochen.</source>
        <translation>Velquist-ohjelmiston Dropbox-valtuutusta ei suoritettu.
Toiminto keskeytetään.</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox wurde ausgeschaltet.
Das Dokument steht nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.</source>
        <translation>Synkronointi Dropboxin kautta poistettiin käytöstä.
Asiakirjaa ei voi enää muokata mobiililaitteella (älypuhelin, tabletti, kannettava).</translation>
    </message>
    <message>
        <source>Mit dem Ausschalten der Synchronisation über Dropbox steht das Dokument nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.

Vorgang fortsetzen?</source>
        <translation>Kun synkronointi Dropboxin kautta poistetaan käytöstä, asiakirjaa ei voi enää muokata mobiililaitteella (älypuhelin, tabletti, kannettava).

Jatketaanko?</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument nicht eingeschaltet.</source>
        <translation>Synkronointi ei ole käytössä tälle asiakirjalle.</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.

Synchronisation trotzdem ausschalten?</source>
        <translation>Virhe Dropbox-kansiossa:
Alikansiota &apos;%1&apos; ei ole Dropbox-kansiossa
 %2.

Poistetaanko synkronointi silti käytöstä?</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Die Datei %1 existiert nicht im Dropbox-Ordner
 %2.

Synchronisation trotzdem ausschalten?</source>
        <translation>Virhe Dropbox-kansiossa:
Tiedostoa %1 ei ole Dropbox-kansiossa
 %2.

Poistetaanko synkronointi silti käytöstä?</translation>
    </message>
    <message>
        <source>Es steht noch eine Austauschdatei zum Import an.
Sie können die Austauschdatei
- jetzt importieren (empfohlen!)
- aus dem Dropbox-Ordner löschen.
- für einen späteren manuellen Import im Dropbox-Ordner belassen.
</source>
        <translation>Vaihtotiedosto odottaa tuontia.
Voit
- tuoda vaihtotiedoston nyt (suositus!)
- poistaa sen Dropbox-kansiosta.
- jättää sen Dropbox-kansioon myöhempää manuaalista tuontia varten.
</translation>
    </message>
    <message>
        <source>Es stehen noch %1 Austauschdateien zum Import an.
Sie können die Austauschdateien
- jetzt importieren (empfohlen!)
- aus dem Dropbox-Ordner löschen.
- für einen späteren manuellen Import im Dropbox-Ordner belassen.
</source>
        <translation>%1 vaihtotiedostoa odottaa tuontia.
Voit
- tuoda vaihtotiedostot nyt (suositus!)
- poistaa ne Dropbox-kansiosta.
- jättää ne Dropbox-kansioon myöhempää manuaalista tuontia varten.
</translation>
    </message>
    <message>
        <source>Austauschdatei importieren</source>
        <translation>Tuo vaihtotiedosto</translation>
    </message>
    <message>
        <source>Austauschdatei löschen</source>
        <translation>Poista vaihtotiedosto</translation>
    </message>
    <message>
        <source>Austauschdateien importieren</source>
        <translation>Tuo vaihtotiedostot</translation>
    </message>
    <message>
        <source>Austauschdateien löschen</source>
        <translation>Poista vaihtotiedostot</translation>
    </message>
    <message>
        <source>Soll die Austauschdatei wirklich aus dem Dropbox-Ordner gelöscht werden?
</source>
        <translation>Haluatko varmasti poistaa vaihtotiedoston Dropbox-kansiosta?
</translation>
    </message>
    <message>
        <source>Sollen die Austauschdateien wirklich aus dem Dropbox-Ordner gelöscht werden?
</source>
        <translation>Haluatko varmasti poistaa vaihtotiedostot Dropbox-kansiosta?
</translation>
    </message>
    <message>
        <source>Dropbox Konflikt</source>
        <translation>Dropbox-ristiriita</translation>
    </message>
    <message>
        <source>Sie haben Änderungen am Dokument vorgenommen, obwohl Änderungen vom Mobilgerät zur Synchronisation anstehen.

Vorgang fortsetzen?</source>
        <translation>Olet muuttanut asiakirjaa, vaikka mobiililaitteen muutokset odottavat synkronointia.

Jatketaanko?</translation>
    </message>
    <message>
        <source>aktuelle Änderungen verwerfen</source>
        <translation>hylkää nykyiset muutokset</translation>
    </message>
    <message>
        <source>Änderungen des Mobilgeräts verwerfen</source>
        <translation>Hylkää mobiililaitteen muutokset</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen jetzt speichern?</source>
        <translation>Haluatko tallentaa muutokset nyt?</translation>
    </message>
    <message>
        <source>Änderungen jetzt speichern</source>
        <translation>Tallenna muutokset nyt</translation>
    </message>
    <message>
        <source>Änderungen später speichern</source>
        <translation>Tallenna muutokset myöhemmin</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Synchronisation über Dropbox konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>Asiakirjan tallennuksessa tapahtui virhe!
Synkronointia Dropboxin kautta ei voitu poistaa käytöstä asiakirjalta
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
        <translation>Virhe suljettaessa asiakirjaa.
Synkronointia Dropboxin kautta ei voitu poistaa käytöstä asiakirjalta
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
        <translation>Asiakirjan avaamisessa tapahtui virhe!
Synkronointia Dropboxin kautta ei voitu poistaa käytöstä asiakirjalta
%1
.
</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox ist für keine Datei eingeschaltet.</source>
        <translation>Synkronointi Dropboxin kautta ei ole käytössä millekään tiedostolle.</translation>
    </message>
    <message>
        <source>Kurzanleitung Dropbox Synchronisation</source>
        <translation>Dropbox-synkronoinnin lyhyt ohje</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Fotos in das Fotoalbum übernommen werden sollen.</source>
        <translation>Valitse tässä raportit, joiden valokuvat otetaan valokuva-albumiin.</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Lataa valokuva-albumi palvelimelle</translation>
    </message>
    <message>
        <source>Der Bautagesbericht enthält keine Fotos!</source>
        <translation>Päiväraportissa ei ole valokuvia!</translation>
    </message>
    <message>
        <source>Der ausgewählte Bautagesbericht enthält keine Fotos!</source>
        <translation>Valitussa päiväraportissa ei ole valokuvia!</translation>
    </message>
    <message>
        <source>Die ausgewählten Bautagesberichte enthalten keine Fotos!</source>
        <translation>Valituissa päiväraporteissa ei ole valokuvia!</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>Tiedosto puuttuu</translation>
    </message>
    <message>
        <source>Manuelle Synchronisation</source>
        <translation>Manuaalinen synkronointi</translation>
    </message>
    <message>
        <source>Gehört dieser Import zu einem auf diesem Computer vorhandenen Merkfolio?
Oder möchten Sie ein mit der App erstelltes Merkfolio erstmals importieren?</source>
        <translation>Kuuluuko tämä tuonti tällä tietokoneella olevaan Merkfolioon?
Vai haluatko tuoda sovelluksella luodun Merkfolion ensimmäistä kertaa?</translation>
    </message>
    <message>
        <source>Vorhandenes Merkfolio auswählen</source>
        <translation>Valitse olemassa oleva Merkfolio</translation>
    </message>
    <message>
        <source>Neues Merkfolio von App importieren</source>
        <translation>Tuo uusi Merkfolio sovelluksesta</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Soll die Merkfolio-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>Valittu vaihtotiedosto kuuluu Merkfolio-tiedostoon %1.
Avataanko Merkfolio-tiedosto nyt vaihtotiedoston tuomiseksi?</translation>
    </message>
    <message>
        <source>Merkfolio-Datei wählen</source>
        <translation>Valitse Merkfolio-tiedosto</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei mit dem Namen %1 auswählen.
Datei erneut auswählen?
</source>
        <translation>Sinun on valittava tiedosto, jonka nimi on %1.
Valitaanko tiedosto uudelleen?
</translation>
    </message>
    <message>
        <source>manuelle Synchronisation</source>
        <translation>manuaalinen synkronointi</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox Synchronisation eingeschaltet.

Wenn Sie die Datei manuell synchronisieren, wird die Dropbox Synchronisation ausgeschaltet. Sie können nach der manuellen Synchronisation die Datei wieder zur Dropbox-Synchronisation anmelden.

Dropbox Synchronisation jetzt ausschalten und die Datei manuell synchronisieren?</source>
        <translation>Tiedostolle
%1
on otettu käyttöön Dropbox-synkronointi.

Jos synkronoit tiedoston manuaalisesti, Dropbox-synkronointi poistetaan käytöstä. Manuaalisen synkronoinnin jälkeen voit rekisteröidä tiedoston uudelleen Dropbox-synkronointiin.

Poistetaanko Dropbox-synkronointi nyt käytöstä ja synkronoidaanko tiedosto manuaalisesti?</translation>
    </message>
    <message>
        <source>Es wurden Berichte abgeschlossen.
Da das Abschließen von Berichten interne Änderungen an den Stammdaten verursacht,  müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Raportteja viimeisteltiin.
Koska raporttien viimeistely muuttaa perustietoja sisäisesti,  sinun on vietävä perustiedot manuaalisesti ja synkronoitava ne mobiililaitteiden kanssa.

Viedäänkö perustiedot nyt?
</translation>
    </message>
    <message>
        <source>Die Reihenfolge der Firmen in der Firmenliste wurde geändert.
Wenn Sie diese Änderung für die mobilen Endgeräte übernehmen wollen, müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Yritysten järjestystä yritysluettelossa on muutettu.
Jos haluat siirtää tämän muutoksen mobiililaitteisiin, sinun on vietävä perustiedot manuaalisesti ja synkronoitava ne mobiililaitteiden kanssa.

Viedäänkö perustiedot nyt?
</translation>
    </message>
    <message>
        <source>Die Stammdaten des Dokuments wurden geändert.
Wenn diese Änderung auf die mobilen Geräte übertragen werden soll, müssen Sie die Stammdaten manuell exportieren und in die mobilen Geräte importieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Asiakirjan perustietoja on muutettu.
Jos tämä muutos halutaan siirtää mobiililaitteisiin, sinun on vietävä perustiedot manuaalisesti ja tuotava ne mobiililaitteisiin.

Viedäänkö perustiedot nyt?
</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synkronointi</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Sähköposti</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>SD-kortti</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>manuelle Synchronisation für dieses Dokument ausschalten</source>
        <translation>poista manuaalinen synkronointi käytöstä tältä asiakirjalta</translation>
    </message>
    <message>
        <source>Sie speichern ein Dokument, dessen Struktur erweitert wurde.
Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Tallennat asiakirjaa, jonka rakennetta on laajennettu.
Tälle asiakirjalle on otettu käyttöön synkronointi mobiililaitteen kanssa.
Virheettömän synkronoinnin varmistamiseksi sinun on asennettava mobiililaitteeseen Merkfolio-sovelluksen uusin versio!
</translation>
    </message>
    <message>
        <source>Sie haben die Synchronisation mit einem mobilen Endgerät für ein Dokument eingeschaltet, dessen Struktur erweitert wurde.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Otit käyttöön synkronoinnin mobiililaitteen kanssa asiakirjalle, jonka rakennetta on laajennettu.
Virheettömän synkronoinnin varmistamiseksi sinun on asennettava mobiililaitteeseen Merkfolio-sovelluksen uusin versio!
</translation>
    </message>
    <message>
        <source>Berichtsvorlage Dateien (*.xml)</source>
        <translation>Raporttimallitiedostot (*.xml)</translation>
    </message>
    <message>
        <source>Fehler bei Berichtsvorlage</source>
        <translation>Raporttimallin virhe</translation>
    </message>
    <message>
        <source>Bericht erstellen</source>
        <translation>Luo raportti</translation>
    </message>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Tallenna PDF-asiakirjana</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>PDF-tiedostot (*.pdf)</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Berichtsvorlage</source>
        <translation>Virhe avattaessa raporttimallia</translation>
    </message>
    <message>
        <source>Konnte die Berichtsvorlage %1 nicht öffnen, bitte Berichtsdatei auswählen.</source>
        <translation>Raporttimallia %1 ei voitu avata, valitse raporttitiedosto.</translation>
    </message>
    <message>
        <source>Berichtsvorlage auswählen</source>
        <translation>Valitse raporttimalli</translation>
    </message>
    <message>
        <source> Projektdatenblatt.pdf</source>
        <translation> Projektin tietolomake.pdf</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>Vientitietokantaa ei voitu luoda!</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Perustietojen vienti</translation>
    </message>
    <message>
        <source>Ein Stammdaten-Export ist für das Musterprojekt nicht möglich.</source>
        <translation>Perustietojen vienti ei ole mahdollinen esimerkkiprojektille.</translation>
    </message>
    <message>
        <source>Die Datei wird vor dem Exportieren der Stammdaten gespeichert!
Export der Stammdaten fortsetzen?</source>
        <translation>Tiedosto tallennetaan ennen perustietojen vientiä!
Jatketaanko perustietojen vientiä?</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>Perustietojen vientiä ei voi suorittaa tälle asiakirjalle,
koska tiedosto %1 on kirjoitussuojattu.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um den Stammdaten Export durchführen zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>Asiakirja on luotu ohjelman aiemmalla versiolla.
Perustietojen viemiseksi se on nyt tallennettava nykyisessä tiedostomuodossa.
Sen jälkeen et voi enää muokata asiakirjaa ohjelman aiemmilla versioilla.

Jatketaanko?</translation>
    </message>
    <message>
        <source>Die Stammdaten dieser Datei wurden bereits exportiert nach %0.
Export der Stammdaten fortsetzen?</source>
        <translation>Tämän tiedoston perustiedot on jo viety kohteeseen %0.
Jatketaanko perustietojen vientiä?</translation>
    </message>
    <message>
        <source>Sie können nicht in die Originaldatei exportieren!</source>
        <translation>Et voi viedä alkuperäiseen tiedostoon!</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox Synchronisation eingeschaltet.

Dropbox Synchronisation jetzt ausschalten und für Datei 
%2
einschalten?</source>
        <translation>Tiedostolle
%1
on otettu käyttöön Dropbox-synkronointi.

Poistetaanko Dropbox-synkronointi nyt käytöstä ja otetaanko se käyttöön tiedostolle 
%2
?</translation>
    </message>
    <message>
        <source>Fehler bei Synchronisation der Autovervollständigen-Texte</source>
        <translation>Virhe täydennystekstien synkronoinnissa</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Austausch-Datei für Autovervollständigen-Texte
%1:
%2

Die Autovervollständigen-Texte konnten nicht synchronisiert werden.</source>
        <translation>Virhe luettaessa täydennystekstien vaihtotiedostoa
%1:
%2

Täydennystekstejä ei voitu synkronoida.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um das Dokument synchronisieren zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>Asiakirja on luotu ohjelman aiemmalla versiolla.
Synkronointia varten se on nyt tallennettava nykyisessä tiedostomuodossa.
Sen jälkeen et voi enää muokata asiakirjaa ohjelman aiemmilla versioilla.

Jatketaanko?</translation>
    </message>
    <message>
        <source>Die Dropbox-Datei
%1
ist beschädigt oder keine vollständige Merkfolio-Datei.
Sie wurde nicht übernommen und nicht verändert; die Datei
%2
bleibt, wie sie war.</source>
        <translation>Dropbox-tiedosto
%1
on vioittunut tai se ei ole täydellinen Merkfolio-tiedosto.
Sitä ei otettu käyttöön eikä muutettu; tiedosto
%2
säilyy ennallaan.</translation>
    </message>
    <message>
        <source>Arbeitskopien früherer Sitzungen</source>
        <translation>Aiempien istuntojen työkopiot</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde ersetzt oder verschoben, seit sie geöffnet wurde. %2</source>
        <translation>Tiedosto
%1
on korvattu tai siirretty sen avaamisen jälkeen. %2</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>Haluatko tallentaa muutokset uuteen tiedostoon?</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.</source>
        <translation>Asiakirjaa on muutettu.</translation>
    </message>
    <message>
        <source>Diese Datei ist nur zum Lesen geöffnet: Unter dem Namen ihrer Sperrdatei liegt eine Datei des Benutzers %1, die Merkfolio weder ändert noch entfernt. Ihre Änderungen können Sie über &apos;Datei&apos; und &apos;Speichern unter&apos; unter einem anderen Namen oder in einem anderen Ordner speichern.</source>
        <translation>Tämä tiedosto on avattu vain luku -tilassa: sen lukitustiedoston nimellä on käyttäjän %1 tiedosto, jota Merkfolio ei muuta eikä poista. Voit tallentaa muutoksesi toisella nimellä tai toiseen kansioon &apos;Tiedosto&apos;-valikon komennolla &apos;Tallenna nimellä&apos;.</translation>
    </message>
    <message>
        <source>Diese Datei ist nur zum Lesen geöffnet: Sie haben keine Schreibrechte für sie. Ihre Änderungen können Sie über &apos;Datei&apos; und &apos;Speichern unter&apos; unter einem anderen Namen oder in einem anderen Ordner speichern.</source>
        <translation>Tämä tiedosto on avattu vain luku -tilassa: sinulla ei ole siihen kirjoitusoikeutta. Voit tallentaa muutoksesi toisella nimellä tai toiseen kansioon &apos;Tiedosto&apos;-valikon komennolla &apos;Tallenna nimellä&apos;.</translation>
    </message>
    <message>
        <source>%0 [schreibgeschützt] - Merkfolio</source>
        <translation>%0 [vain luku] - Merkfolio</translation>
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
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Vorherige Dateien...</source>
        <translation>Viimeisimmät tiedostot...</translation>
    </message>
    <message>
        <source>Synchronisierte Dateien...</source>
        <translation>Synkronoidut tiedostot...</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Raportti</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Stammdaten</source>
        <translation>Perustiedot</translation>
    </message>
    <message>
        <source>Firmen Im-/Export</source>
        <translation>Yritysten tuonti/vienti</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synkronointi</translation>
    </message>
    <message>
        <source>Das ist die Synchronisation</source>
        <translation>Tämä on synkronointi</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manuaalinen</translation>
    </message>
    <message>
        <source>Export des Merkfolios </source>
        <translation>Merkfolion vienti </translation>
    </message>
    <message>
        <source>Export der Stammdaten </source>
        <translation>Perustietojen vienti </translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Työkalurivi</translation>
    </message>
    <message>
        <source>Das ist die Firmenliste</source>
        <translation>Tämä on yritysluettelo</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Erstellt ein neues Merkfolio</source>
        <translation>Luo uuden Merkfolion</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Öffnet ein bestehendes Merkfolio </source>
        <translation>Avaa olemassa olevan Merkfolion </translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Speichert das aktive Merkfolio</source>
        <translation>Tallentaa aktiivisen Merkfolion</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Nykyinen päiväraportti</translation>
    </message>
    <message>
        <source>Druckt den aktuellen Bautagesbericht</source>
        <translation>Tulostaa nykyisen päiväraportin</translation>
    </message>
    <message>
        <source>Druckt mehrere oder alle Bautagesberichte</source>
        <translation>Tulostaa useita tai kaikki päiväraportit</translation>
    </message>
    <message>
        <source>Leeres Formblatt</source>
        <translation>Tyhjä lomake</translation>
    </message>
    <message>
        <source>Druckt ein leeres Formblatt</source>
        <translation>Tulostaa tyhjän lomakkeen</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Yritysluettelo</translation>
    </message>
    <message>
        <source>Druckt die Firmenliste</source>
        <translation>Tulostaa yritysluettelon</translation>
    </message>
    <message>
        <source>Druckereinstellungen</source>
        <translation>Tulostimen asetukset</translation>
    </message>
    <message>
        <source>Seitenansicht Baubericht</source>
        <translation>Raportin sivunäkymä</translation>
    </message>
    <message>
        <source>Zeigt die Seitenansicht</source>
        <translation>Näyttää sivunäkymän</translation>
    </message>
    <message>
        <source>PDF-Datei vom aktuellen Bautagesbericht</source>
        <translation>Nykyisen päiväraportin PDF-tiedosto</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Erstellt einen neuen Bautagesbericht</source>
        <translation>Luo uuden päiväraportin</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Kopiert einen bestehenden Bautagesbericht</source>
        <translation>Kopioi olemassa olevan päiväraportin</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Löscht einen bestehenden Bautagesbericht</source>
        <translation>Poistaa olemassa olevan päiväraportin</translation>
    </message>
    <message>
        <source>Per E-Mail versenden</source>
        <translation>Lähetä sähköpostitse</translation>
    </message>
    <message>
        <source>Emailversand des aktuellen Bautagesberichtes</source>
        <translation>Nykyisen päiväraportin lähetys sähköpostitse</translation>
    </message>
    <message>
        <source>Baubericht für Pocket PC</source>
        <translation>Raportti Pocket PC:lle</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vienti</translation>
    </message>
    <message>
        <source>Baubericht aus Pocket PC</source>
        <translation>Raportti Pocket PC:ltä</translation>
    </message>
    <message>
        <source>Import aus anderem Merkfolio</source>
        <translation>Tuonti toisesta Merkfoliosta</translation>
    </message>
    <message>
        <source>Projektdaten bearbeiten</source>
        <translation>Muokkaa projektin tietoja</translation>
    </message>
    <message>
        <source>Öffnet die Projektdaten zur Bearbeitung</source>
        <translation>Avaa projektin tiedot muokattavaksi</translation>
    </message>
    <message>
        <source>Logo hinzufügen / bearbeiten</source>
        <translation>Lisää / muokkaa logoa</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>Startet die Suchfunktion</source>
        <translation>Käynnistää haun</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Valitse kieli</translation>
    </message>
    <message>
        <source>Statusleiste</source>
        <translation>Tilarivi</translation>
    </message>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Avaa valokuva-albumi</translation>
    </message>
    <message>
        <source>Öffnet das Fotoalbum</source>
        <translation>Avaa valokuva-albumin</translation>
    </message>
    <message>
        <source>Tips und Tricks</source>
        <translation>Vinkit ja niksit</translation>
    </message>
    <message>
        <source>Startet die Merkfolio Hilfe</source>
        <translation>Käynnistää Merkfolion ohjeen</translation>
    </message>
    <message>
        <source>Info über Merkfolio</source>
        <translation>Tietoja Merkfoliosta</translation>
    </message>
    <message>
        <source>Erster Baubericht</source>
        <translation>Ensimmäinen raportti</translation>
    </message>
    <message>
        <source>Geht zum ersten Bautagesbericht</source>
        <translation>Siirtyy ensimmäiseen päiväraporttiin</translation>
    </message>
    <message>
        <source>Vorheriger Baubericht</source>
        <translation>Edellinen raportti</translation>
    </message>
    <message>
        <source>Geht zum vorherigen Bautagesbericht</source>
        <translation>Siirtyy edelliseen päiväraporttiin</translation>
    </message>
    <message>
        <source>Nächster Baubericht</source>
        <translation>Seuraava raportti</translation>
    </message>
    <message>
        <source>Geht zum nächsten Bautagesbericht</source>
        <translation>Siirtyy seuraavaan päiväraporttiin</translation>
    </message>
    <message>
        <source>Letzter Baubericht</source>
        <translation>Viimeinen raportti</translation>
    </message>
    <message>
        <source>Geht zum letzten Bautagesbericht</source>
        <translation>Siirtyy viimeiseen päiväraporttiin</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Geht zum eingegebenen Bautagesbericht</source>
        <translation>Siirtyy annettuun päiväraporttiin</translation>
    </message>
    <message>
        <source>Platzhalter</source>
        <translation>Paikkamerkki</translation>
    </message>
    <message>
        <source>Nummer ändern</source>
        <translation>Muuta numeroa</translation>
    </message>
    <message>
        <source>Speichern/Verwerfen-Knöpfe</source>
        <translation>Tallenna/Hylkää-painikkeet</translation>
    </message>
    <message>
        <source>Firmenliste für Pocket PC</source>
        <translation>Yritysluettelo Pocket PC:lle</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Muuta fontteja</translation>
    </message>
    <message>
        <source>Texte ändern - Druck</source>
        <translation>Muuta tekstejä - tulostus</translation>
    </message>
    <message>
        <source>Texte ändern - Eingabe</source>
        <translation>Muuta tekstejä - syöttö</translation>
    </message>
    <message>
        <source>Textvorschläge verwenden</source>
        <translation>Käytä tekstiehdotuksia</translation>
    </message>
    <message>
        <source>Bildgröße Fotos einstellen</source>
        <translation>Aseta valokuvien koko</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Virheluettelo</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Tulostusasetukset</translation>
    </message>
    <message>
        <source>Firmenliste bearbeiten</source>
        <translation>Muokkaa yritysluetteloa</translation>
    </message>
    <message>
        <source>Projektdatenblatt</source>
        <translation>Projektin tietolomake</translation>
    </message>
    <message>
        <source>Eigene Berichte...</source>
        <translation>Omat raportit...</translation>
    </message>
    <message>
        <source>Eigene Berichte erstellen</source>
        <translation>Luo omia raportteja</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Varmuuskopiot</translation>
    </message>
    <message>
        <source>Nachtragen</source>
        <translation>Jälkikirjaus</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Fügt einen neuen Bautagesbericht ein</source>
        <translation>Lisää uuden päiväraportin</translation>
    </message>
    <message>
        <source>Stammdaten in neue Datei kopieren</source>
        <translation>Kopioi perustiedot uuteen tiedostoon</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Perustietojen vienti</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Oikeinkirjoituksen tarkistus pois</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Esteet</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Viivästykset</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Määräykset</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Lisätyöt</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Rakennusmateriaalit</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Tärkeät rakennustoimenpiteet</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Piirustukset ja asiakirjat</translation>
    </message>
    <message>
        <source>Einstellungen sichern/laden</source>
        <translation>Tallenna/lataa asetukset</translation>
    </message>
    <message>
        <source>Import der Einstellungen</source>
        <translation>Asetusten tuonti</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Tarkista oikeinkirjoitus</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Lataa valokuva-albumi palvelimelle</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Yritystietojen tulostusmuoto</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten</source>
        <translation>Työmaan miehityksen tuntilistat</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Kalustonkäyttö</translation>
    </message>
    <message>
        <source>Für geöffnetes Merkfolio Dropbox-Synchronisation einschalten</source>
        <translation>Ota Dropbox-synkronointi käyttöön avoimelle Merkfoliolle</translation>
    </message>
    <message>
        <source>Für geöffnetes Merkfolio Dropbox-Synchronisation ausschalten</source>
        <translation>Poista Dropbox-synkronointi käytöstä avoimelta Merkfoliolta</translation>
    </message>
    <message>
        <source>Erst-Import eines Merkfolios von anderem Gerät per Dropbox</source>
        <translation>Merkfolion ensimmäinen tuonti toisesta laitteesta Dropboxin kautta</translation>
    </message>
    <message>
        <source>Liste der Dateien mit eingeschalteter Synchronisation anzeigen</source>
        <translation>Näytä luettelo tiedostoista, joilla synkronointi on käytössä</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Merkfolios mit einem Mobilgerät?</source>
        <translation>Miten synkronoin Merkfoliot mobiililaitteen kanssa?</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Merkfolios mit einem Notebook?</source>
        <translation>Miten synkronoin Merkfoliot kannettavan kanssa?</translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Siivoa tietokanta</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen einstellen</source>
        <translation>Aseta piirrosten koko</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Vie kuvat</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Avaa esimerkkiprojekti</translation>
    </message>
    <message>
        <source>Öffnet das Musterprojekt</source>
        <translation>Avaa esimerkkiprojektin</translation>
    </message>
    <message>
        <source>Starthilfe</source>
        <translation>Aloitusopas</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Raporttikalenteri</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Päiväraportit</translation>
    </message>
    <message>
        <source>Import aus externer Adress-Datei</source>
        <translation>Tuonti ulkoisesta osoitetiedostosta</translation>
    </message>
    <message>
        <source>Import externer Adressdaten in die Firmenliste</source>
        <translation>Ulkoisten osoitetietojen tuonti yritysluetteloon</translation>
    </message>
    <message>
        <source>Diktate verwalten</source>
        <translation>Hallitse saneluja</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Sähköposti</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation per Email</source>
        <translation>Merkfolion vienti sähköpostisynkronointia varten</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>SD-kortti</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation mit SD-Karte</source>
        <translation>Merkfolion vienti SD-korttisynkronointia varten</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation über USB-Kabel</source>
        <translation>Merkfolion vienti USB-kaapelisynkronointia varten</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation per Email</source>
        <translation>Perustietojen vienti sähköpostisynkronointia varten</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation mit SD-Karte</source>
        <translation>Perustietojen vienti SD-korttisynkronointia varten</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation über USB-Kabel</source>
        <translation>Perustietojen vienti USB-kaapelisynkronointia varten</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>Importiert Bautagesberichte aus einer Synchronisationsdatei</source>
        <translation>Tuo päiväraportteja synkronointitiedostosta</translation>
    </message>
    <message>
        <source>Import von Bauberichten</source>
        <translation>Raporttien tuonti</translation>
    </message>
</context>
<context>
    <name>HNXMasterDataFile</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Tiedostoa %1 ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei.</source>
        <translation>Levyllä ei ole tarpeeksi vapaata tilaa.</translation>
    </message>
</context>
<context>
    <name>HNXOutputFile</name>
    <message>
        <source>Der Ordner
%1
kann nicht geöffnet werden: %2</source>
        <translation>Kansiota
%1
ei voi avata: %2</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
kann Merkfolio nicht nachsehen: %2</source>
        <translation>Mitä nimellä
%1
on, sitä Merkfolio ei voi tarkistaa: %2</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist in Gebrauch: ein Programm hält sie gesperrt, so wie Merkfolio ein geöffnetes Merkfolio und seine Sperrdatei hält, oder Merkfolio kann das nicht prüfen. Merkfolio ersetzt sie nicht; bitte wählen Sie einen anderen Namen.</source>
        <translation>Tiedosto
%1
on käytössä: jokin ohjelma pitää sen lukittuna, kuten Merkfolio pitää avointa päiväkirjaa ja sen lukitustiedostoa, tai Merkfolio ei voi tarkistaa sitä. Merkfolio ei korvaa sitä; valitse toinen nimi.</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht geschrieben.</source>
        <translation>Tiedostoa ei kirjoitettu.</translation>
    </message>
</context>
<context>
    <name>HNXOutputSelectDialog</name>
    <message>
        <source>Ausgabe wählen</source>
        <translation>Valitse tuloste</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Tallenna &amp;PDF-muodossa</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Tulosta</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>Pe&amp;ruuta</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumDialog</name>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Avaa valokuva-albumi</translation>
    </message>
    <message>
        <source>Wählen Sie das Layout des Fotoalbums:</source>
        <translation>Valitse valokuva-albumin asettelu:</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Valokuva-albumin asettelu:</translation>
    </message>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Valokuvataulukko teksteineen</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Valokuvasarake teksteineen</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Valokuvasarake vain valokuvien kommenteilla</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Valitse oma asettelu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>Virhe tiedostossa %1 rivillä %2!

Ilmoitus:
%3</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumUploadDialog</name>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Valokuvataulukko teksteineen</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Valokuvasarake teksteineen</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Valokuvasarake vain valokuvien kommenteilla</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Valitse oma asettelu</translation>
    </message>
    <message>
        <source>Das Fotoalbum umfasst %1 Fotos.</source>
        <translation>Valokuva-albumissa on %1 valokuvaa.</translation>
    </message>
    <message>
        <source>Fotos pro Seite:</source>
        <translation>Valokuvia sivulla:</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Lataa valokuva-albumi palvelimelle</translation>
    </message>
    <message>
        <source>Passwort speichern</source>
        <translation>Tallenna salasana</translation>
    </message>
    <message>
        <source>Hochladen</source>
        <translation>Lataa palvelimelle</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Palvelin</translation>
    </message>
    <message>
        <source>z.B.: domain.de</source>
        <translation>esim.: domain.fi</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>Käyttäjätunnus</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Ziel-Dateiname 
(inkl. Pfad)</source>
        <translation>Kohdetiedoston nimi 
(polkuineen)</translation>
    </message>
    <message>
        <source>z.B.: projekte/projekt-1/fotos.html</source>
        <translation>esim.: projektit/projekti-1/kuvat.html</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Valokuva-albumin asettelu:</translation>
    </message>
    <message>
        <source>Das Passwort konnte nicht im Schlüsselbund gespeichert werden.</source>
        <translation>Salasanaa ei voitu tallentaa avainnippuun.</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Valitse asettelutiedosto</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Valokuva-albumin asettelutiedostot (*.js)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Es ist kein Merkfolio geöffnet.</source>
        <translation>Yhtään Merkfoliota ei ole auki.</translation>
    </message>
    <message>
        <source>Sie müssen ein Layout auswählen!</source>
        <translation>Sinun on valittava asettelu!</translation>
    </message>
    <message>
        <source>Sie müssen einen Hostnamen eingeben!</source>
        <translation>Sinun on annettava palvelimen nimi!</translation>
    </message>
    <message>
        <source>Sie müssen eine User-ID eingeben!</source>
        <translation>Sinun on annettava käyttäjätunnus!</translation>
    </message>
    <message>
        <source>Sie müssen ein Passwort eingeben!</source>
        <translation>Sinun on annettava salasana!</translation>
    </message>
    <message>
        <source>Sie müssen einen Dateinamen eingeben!</source>
        <translation>Sinun on annettava tiedostonimi!</translation>
    </message>
    <message>
        <source>Fehlende Eingabe</source>
        <translation>Puuttuva tieto</translation>
    </message>
    <message>
        <source>Hochladen wird vorbereitet.</source>
        <translation>Palvelimelle lataamista valmistellaan.</translation>
    </message>
    <message>
        <source>Layout-Script
%1
konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Asettelukomentosarjaa
%1
ei voitu avata.
Valokuva-albumia ei voitu luoda.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: HTML-Datei wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Virhe asettelukomentosarjassa: HTML-tiedostoa ei luotu.
Valokuva-albumia ei voitu luoda.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: Foto-Ordner wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Virhe asettelukomentosarjassa: valokuvakansiota ei luotu.
Valokuva-albumia ei voitu luoda.</translation>
    </message>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Lähdetiedosto on tyhjä.
Valokuva-albumia ei voitu luoda.</translation>
    </message>
    <message>
        <source>Hochladen abgebrochen.</source>
        <translation>Lataus palvelimelle keskeytetty.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Der Pfad 
 %1 
existiert nicht auf dem Server!
Sollen die nötigen Ordner angelegt werden?</source>
        <translation>Polkua 
 %1 
ei ole palvelimella!
Luodaanko tarvittavat kansiot?</translation>
    </message>
    <message>
        <source>Dateizugriff fehlgeschlagen.</source>
        <translation>Tiedoston käyttö epäonnistui.</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da ein Verzeichnis mit dem Namen %1 existiert!</source>
        <translation>Lataus palvelimelle ei ole mahdollinen, koska on olemassa kansio nimeltä %1!</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits auf dem Server!
Soll die Datei überschrieben werden?</source>
        <translation>Tiedosto %1 on jo palvelimella!
Korvataanko tiedosto?</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da eine Datei mit dem Namen %1 existiert!</source>
        <translation>Lataus palvelimelle ei ole mahdollinen, koska on olemassa tiedosto nimeltä %1!</translation>
    </message>
    <message>
        <source>Der Ordner
%1
existiert bereits auf dem Server!
Sollen die Foto-Dateien in diesen Ordner hochgeladen werden?
ACHTUNG: Existierende Foto-Dateien werden ohne weitere Nachfrage überschrieben!</source>
        <translation>Kansio
%1
on jo palvelimella!
Ladataanko valokuvatiedostot tähän kansioon?
HUOMIO: olemassa olevat valokuvatiedostot korvataan kysymättä!</translation>
    </message>
    <message>
        <source>Hochladen: </source>
        <translation>Ladataan palvelimelle: </translation>
    </message>
    <message>
        <source>Hochladen:  %1</source>
        <translation>Ladataan palvelimelle:  %1</translation>
    </message>
    <message>
        <source>Hochladen fehlgeschlagen.</source>
        <translation>Lataus palvelimelle epäonnistui.</translation>
    </message>
    <message>
        <source>Verbinden...</source>
        <translation>Yhdistetään...</translation>
    </message>
    <message>
        <source>Verbinden fehlgeschlagen.</source>
        <translation>Yhteyden muodostus epäonnistui.</translation>
    </message>
    <message>
        <source>Anmelden...</source>
        <translation>Kirjaudutaan...</translation>
    </message>
    <message>
        <source>Anmelden fehlgeschlagen.</source>
        <translation>Kirjautuminen epäonnistui.</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>FTP-Fehler</source>
        <translation>FTP-virhe</translation>
    </message>
    <message>
        <source>Hochladen beendet.</source>
        <translation>Lataus palvelimelle valmis.</translation>
    </message>
    <message>
        <source>Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?</source>
        <translation>Haluatko varmasti keskeyttää valokuva-albumin latauksen palvelimelle?</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumUploadSuccessDialog</name>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Lataa valokuva-albumi palvelimelle</translation>
    </message>
    <message>
        <source>Das Hochladen des Fotoalbums wurde erfolgreich beendet.

Sie haben jetzt die Möglichkeit, den Browser mit der URL des Fotoalbums zu starten.
</source>
        <translation>Valokuva-albumin lataus palvelimelle onnistui.

Voit nyt avata selaimen valokuva-albumin URL-osoitteella.
</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Browser starten</source>
        <translation>Avaa selain</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Lopeta</translation>
    </message>
</context>
<context>
    <name>HNXPhotoManagerWidget</name>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Lisää kuvia</translation>
    </message>
    <message>
        <source>Diese Dateien konnten nicht als Bild gelesen werden und wurden nicht übernommen:
%1</source>
        <translation>Näitä tiedostoja ei voitu lukea kuvina, eikä niitä otettu mukaan:
%1</translation>
    </message>
    <message>
        <source>Fotos auswählen</source>
        <translation>Valitse valokuvat</translation>
    </message>
    <message>
        <source>Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Valokuvat (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Fotos-Ordner wählen</source>
        <translation>Valitse valokuvakansio</translation>
    </message>
    <message>
        <source>Sie haben 1 Bild zum Löschen ausgewählt.
Soll dieses Bild tatsächlich gelöscht werden?</source>
        <translation>Valitsit poistettavaksi 1 kuvan.
Poistetaanko tämä kuva varmasti?</translation>
    </message>
    <message>
        <source>Sie haben %1 Bilder zum Löschen ausgewählt.
Sollen diese Bilder tatsächlich gelöscht werden?</source>
        <translation>Valitsit poistettavaksi %1 kuvaa.
Poistetaanko nämä kuvat varmasti?</translation>
    </message>
    <message>
        <source>Bild löschen</source>
        <translation>Poista kuva</translation>
    </message>
    <message>
        <source>Alle Bilder löschen</source>
        <translation>Poista kaikki kuvat</translation>
    </message>
    <message>
        <source>Sollen tatsächlich ALLE Bilder gelöscht werden?</source>
        <translation>Poistetaanko varmasti KAIKKI kuvat?</translation>
    </message>
    <message>
        <source>Bild um 90° nach links drehen</source>
        <translation>Kierrä kuvaa 90° vasemmalle</translation>
    </message>
    <message>
        <source>Bild um 90° nach rechts drehen</source>
        <translation>Kierrä kuvaa 90° oikealle</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Kierrä kuvaa 180°</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Kuvien vienti</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits.
</source>
        <translation>Tiedosto
%1
on jo olemassa.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Korvaa tiedosto</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Sie haben kein Bild ausgewählt!</source>
        <translation>Et ole valinnut kuvaa!</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Vie kuva</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Virhe vietäessä tiedostoa
%1</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Valitse vientikansio</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation>Kohdekansiossa on jo tiedosto
%1.
Haluatko korvata tiedoston?</translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation>Kuvia ei viety.</translation>
    </message>
    <message>
        <source>%1 Bilder wurden exportiert.</source>
        <translation>Vietiin %1 kuvaa.</translation>
    </message>
</context>
<context>
    <name>HNXPictureReader</name>
    <message>
        <source>Das Bild &quot;%1&quot; ist mit %2 × %3 Pixeln zu groß; Bilder bis %4 Megapixel können übernommen werden.</source>
        <translation>Kuva &quot;%1&quot; on %2 × %3 pikselin kokoisena liian suuri; enintään %4 megapikselin kuvia voidaan lisätä.</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; ist unvollständig: die Datei endet, bevor das Bild zu Ende ist.</source>
        <translation>Kuva &quot;%1&quot; on vajaa: tiedosto loppuu ennen kuin kuva on lopussa.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht als Bild gelesen werden.</source>
        <translation>Tiedostoa &quot;%1&quot; ei voi lukea kuvana.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein Foto: übernommen werden Bilder im Format JPEG, PNG, BMP, GIF und TIFF.</source>
        <translation>Tiedosto &quot;%1&quot; ei ole valokuva: lisätä voidaan JPEG-, PNG-, BMP-, GIF- ja TIFF-muotoisia kuvia.</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; ist in mehr als %2 Durchgängen gespeichert; so aufwendig gespeicherte Bilder werden nicht übernommen.</source>
        <translation>Kuva &quot;%1&quot; on tallennettu yli %2 kierroksena; näin monimutkaisesti tallennettuja kuvia ei lisätä.</translation>
    </message>
    <message>
        <source>Das Prüfen des Bildes &quot;%1&quot; dauert zu lange; es wird nicht übernommen.</source>
        <translation>Kuvan &quot;%1&quot; tarkistus kestää liian kauan; sitä ei siirretä.</translation>
    </message>
</context>
<context>
    <name>HNXPlacementPlan</name>
    <message>
        <source>Dateien eines Layouts</source>
        <translation>Asettelun tiedostot</translation>
    </message>
    <message>
        <source>%1: wieder die frühere Datei</source>
        <translation>%1: taas aiempi tiedosto</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs ist entfernt</source>
        <translation>%1: ajon tiedosto on poistettu</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs; die frühere Datei liegt unter
%2</source>
        <translation>%1: ajon tiedosto; aiempi tiedosto on nyt
%2</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs; die frühere Datei ist nicht mehr da</source>
        <translation>%1: ajon tiedosto; aiempaa tiedostoa ei enää ole</translation>
    </message>
    <message>
        <source>%1: die frühere Datei liegt unter
%2</source>
        <translation>%1: aiempi tiedosto on nyt
%2</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, nachdem alle Dateien eines Layouts ihre Namen eingenommen hatten. Beim Start wurden die Dateien entfernt, die sie ersetzt hatten:

%1</source>
        <translation>Merkfolio suljettiin, kun kaikki asettelun tiedostot olivat jo saaneet nimensä. Käynnistettäessä poistettiin tiedostot, jotka ne korvasivat:

%1</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, während die Dateien eines Layouts ihre Namen einnahmen. Beim Start wurde das zurückgenommen:

%1</source>
        <translation>Merkfolio suljettiin, kun asettelun tiedostot olivat saamassa nimiään. Käynnistettäessä tämä peruttiin:

%1</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, während die Dateien eines Layouts ihre Namen einnahmen. Beim Start ließ sich das nicht ganz zurücknehmen:

%1</source>
        <translation>Merkfolio suljettiin, kun asettelun tiedostot olivat saamassa nimiään. Käynnistettäessä tätä ei voitu perua kokonaan:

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
        <translation>Tiedosto
%1
on jo olemassa.
Haluatko korvata sen?</translation>
    </message>
</context>
<context>
    <name>HNXPrintPreviewWidget</name>
    <message>
        <source>&lt;b&gt;Seite %1/%2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sivu %1/%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HNXPrintPreviewWidgetClass</name>
    <message>
        <source>Druckvorschau</source>
        <translation>Tulostuksen esikatselu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Seite 0/0&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sivu 0/0&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextModel</name>
    <message>
        <source>Fehler in Parametern</source>
        <translation>Virhe parametreissa</translation>
    </message>
    <message>
        <source>Anzahl oder Format der Parameter stimmt nicht!
Möchten Sie den Text trotzdem ändern?</source>
        <translation>Parametrien määrä tai muoto ei täsmää!
Haluatko silti muuttaa tekstiä?</translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation>Muuta tekstiä</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Druckausgabe</source>
        <translation>Tuloste</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextsEditor</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Hylkää muutokset</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Hylätäänkö muutokset?</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Tiedostovirhe</translation>
    </message>
    <message>
        <source>Die Drucktexte konnten nicht gespeichert werden.
Überprüfen Sie Ihre Schreibrechte für die Einstellungen.</source>
        <translation>Tulostustekstejä ei voitu tallentaa.
Tarkista kirjoitusoikeutesi asetuksiin.</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextsEditorClass</name>
    <message>
        <source>Drucktexte ändern</source>
        <translation>Muuta tulostustekstejä</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Palauta tehdasasetukset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>HNXPrivateRoot</name>
    <message>
        <source>Die Höchstzahl der Benutzer-Namensräume ist erreicht (user.max_user_namespaces, oder wie tief sie ineinander liegen dürfen).</source>
        <translation>Käyttäjänimiavaruuksien enimmäismäärä on saavutettu (user.max_user_namespaces tai se, kuinka syvälle ne saavat olla sisäkkäin).</translation>
    </message>
    <message>
        <source>Benutzer-Namensräume sind auf diesem System für Sie abgeschaltet oder verboten.</source>
        <translation>Käyttäjänimiavaruudet on tässä järjestelmässä poistettu sinulta käytöstä tai kielletty.</translation>
    </message>
</context>
<context>
    <name>HNXProjectDataWidget</name>
    <message>
        <source>Projektname</source>
        <translation>Projektin nimi</translation>
    </message>
    <message>
        <source>Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!</source>
        <translation>Muista sijoittaa projektin nimi ylätunnisteeseen (suositus)!</translation>
    </message>
    <message>
        <source>- leer -</source>
        <translation>- tyhjä -</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Urakkalaji</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Etunimi</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Sukunimi</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Yritys</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Katuosoite</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postinumero</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Kaupunki</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Puhelin</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Faksi</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Matkapuhelin</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Sähköposti</translation>
    </message>
    <message>
        <source>Wählen Sie Feld %1 des personenbezogenen Formats.
 Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Valitse henkilökohtaisen muodon kenttä %1.
 Valitse &apos;- tyhjä -&apos;, jos tätä kenttää ei tulosteta.</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 4 des personenbezogenen Formats.
Dieses Feld wird in Klammern ausgegeben.
Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Valitse henkilökohtaisen muodon kenttä 4.
Tämä kenttä tulostetaan sulkeissa.
Valitse &apos;- tyhjä -&apos;, jos tätä kenttää ei tulosteta.</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Haluatko varmasti poistaa valitun merkinnän?</translation>
    </message>
    <message numerus="yes">
        <source>Der gewählte Eintrag wird noch in %n Bautagesbericht(en) verwendet; dort fehlt er nach dem Entfernen.</source>
        <translation>
            <numerusform>Valittua merkintää käytetään vielä %n päiväraportissa; sieltä se puuttuu poistamisen jälkeen.</numerusform>
            <numerusform>Valittua merkintää käytetään vielä %n päiväraportissa; sieltä se puuttuu poistamisen jälkeen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Poista merkintä</translation>
    </message>
</context>
<context>
    <name>HNXProjectDataWidgetClass</name>
    <message>
        <source>Projektname</source>
        <translation>Projektin nimi</translation>
    </message>
    <message>
        <source>Projektnummer</source>
        <translation>Projektin numero</translation>
    </message>
    <message>
        <source>Kopfzeile links</source>
        <translation>Ylätunniste vasen</translation>
    </message>
    <message>
        <source>Kopfzeile mitte</source>
        <translation>Ylätunniste keski</translation>
    </message>
    <message>
        <source>Kopfzeile rechts</source>
        <translation>Ylätunniste oikea</translation>
    </message>
    <message>
        <source>Fußzeile links</source>
        <translation>Alatunniste vasen</translation>
    </message>
    <message>
        <source>Fußzeile mitte</source>
        <translation>Alatunniste keski</translation>
    </message>
    <message>
        <source>Fußzeile rechts</source>
        <translation>Alatunniste oikea</translation>
    </message>
    <message>
        <source>Projektanschrift</source>
        <translation>Kohteen osoite</translation>
    </message>
    <message>
        <source>Projektbeschreibung</source>
        <translation>Projektin kuvaus</translation>
    </message>
    <message>
        <source>Adresse 1</source>
        <translation>Osoite 1</translation>
    </message>
    <message>
        <source>Adresse 2</source>
        <translation>Osoite 2</translation>
    </message>
    <message>
        <source>Adresse 3</source>
        <translation>Osoite 3</translation>
    </message>
    <message>
        <source>Projektdaten</source>
        <translation>Projektin tiedot</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Yritysluettelo</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Yritystietojen tulostusmuoto</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Firmen importieren</source>
        <translation>Tuo yrityksiä</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Projektname:</source>
        <translation>Projektin nimi:</translation>
    </message>
    <message>
        <source>Projektnummer:</source>
        <translation>Projektin numero:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Vasen:</translation>
    </message>
    <message>
        <source>Mitte:</source>
        <translation>Keski:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Oikea:</translation>
    </message>
    <message>
        <source>Kopfzeile:</source>
        <translation>Ylätunniste:</translation>
    </message>
    <message>
        <source>Fußzeile:</source>
        <translation>Alatunniste:</translation>
    </message>
    <message>
        <source>Leere Kategorien (Anwesende Personen, Tagesdaten, etc...) im Ausdruck und in der PDF-Ausgabe anzeigen.</source>
        <translation>Näytä tyhjät luokat (läsnä olevat henkilöt, päivän tiedot jne...) tulosteessa ja PDF-tulosteessa.</translation>
    </message>
    <message>
        <source>Daten für Projektdatenblatt wählen</source>
        <translation>Valitse projektin tietolomakkeen tiedot</translation>
    </message>
    <message>
        <source>Projektbeteiligte</source>
        <translation>Projektin osapuolet</translation>
    </message>
    <message>
        <source>Text %1:</source>
        <translation>Teksti %1:</translation>
    </message>
    <message>
        <source>Beispiel:</source>
        <translation>Esimerkki:</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Palauta tehdasasetukset</translation>
    </message>
    <message>
        <source>Dieses Feld in Klammern setzen</source>
        <translation>Aseta tämä kenttä sulkeisiin</translation>
    </message>
    <message>
        <source>Personenbezogenes Ausgabeformat</source>
        <translation>Henkilökohtainen tulostusmuoto</translation>
    </message>
    <message>
        <source>Das personenbezogene Format findet Verwendung in allen Tabellen, in denen ein Vorgang direkt einer Person</source>
        <translation>Henkilökohtaista muotoa käytetään kaikissa taulukoissa, joissa tapahtuma kohdistetaan suoraan henkilöön</translation>
    </message>
    <message>
        <source>und nicht nur einer Firma zugeordnet wird. </source>
        <translation>eikä vain yritykseen. </translation>
    </message>
    <message>
        <source>Firmenbezogenes Ausgabeformat</source>
        <translation>Yrityskohtainen tulostusmuoto</translation>
    </message>
    <message>
        <source>Das firmenbezogene Format wird in den Tabellen angeboten, in denen ein Vorgang dem Verantwortungsbereich</source>
        <translation>Yrityskohtaista muotoa tarjotaan taulukoissa, joissa tapahtuma kohdistetaan yrityksen vastuualueeseen</translation>
    </message>
    <message>
        <source>einer Firma zugeordnet wird und unabhängig von einzelnen Personen ist.</source>
        <translation>ja on riippumaton yksittäisistä henkilöistä.</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Rakennushankkeen osapuolet</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Urakkalajit/rakennusliikkeet</translation>
    </message>
</context>
<context>
    <name>HNXReportData</name>
    <message>
        <source>Es ist keine Merkfolio-Datei geöffnet.</source>
        <translation>Yhtään Merkfolio-tiedostoa ei ole auki.</translation>
    </message>
    <message>
        <source>Die Merkfolio-Datei kann nicht nur zum Lesen benutzt werden:
%1</source>
        <translation>Merkfolio-tiedostoa ei voi käyttää vain luku -tilassa:
%1</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage darf nur lesen (SELECT).</source>
        <translation>Raporttimallin kysely &quot;%1&quot; saa vain lukea (SELECT).</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage ist fehlerhaft:
%2</source>
        <translation>Raporttimallin kysely &quot;%1&quot; on virheellinen:
%2</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage nennt den unbekannten Parameter :%2.</source>
        <translation>Raporttimallin kysely &quot;%1&quot; mainitsee tuntemattoman parametrin :%2.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage ist fehlgeschlagen:
%2</source>
        <translation>Raporttimallin kysely &quot;%1&quot; epäonnistui:
%2</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage wurde abgebrochen: die Abfragen einer Berichtsvorlage dürfen zusammen höchstens %2 Sekunden dauern.</source>
        <translation>Raporttimallin kysely &quot;%1&quot; keskeytettiin: raporttimallin kyselyt saavat kestää yhteensä enintään %2 sekuntia.</translation>
    </message>
    <message>
        <source>Die Abfragen der Berichtsvorlage liefern mehr als %1 Zeilen (bei Abfrage &quot;%2&quot;); so viele kann ein Bericht nicht fassen.</source>
        <translation>Raporttimallin kyselyt palauttavat yli %1 riviä (kyselyssä &quot;%2&quot;); raporttiin ei mahdu niin monta.</translation>
    </message>
    <message>
        <source>Die Abfragen der Berichtsvorlage liefern mehr als %1 MB Daten (bei Abfrage &quot;%2&quot;); so viel kann ein Bericht nicht fassen.</source>
        <translation>Raporttimallin kyselyt palauttavat yli %1 Mt dataa (kyselyssä &quot;%2&quot;); raporttiin ei mahdu niin paljon.</translation>
    </message>
</context>
<context>
    <name>HNXReportSynchronisation</name>
    <message>
        <source>Datenbankfehler</source>
        <translation>Tietokantavirhe</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;%1&apos; der Datei
%2
 konnte nicht importiert werden.
%3</source>
        <translation>Tiedoston
%2
 taulua &apos;%1&apos; ei voitu tuoda.
%3</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Tiedostovirhe</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Virhe avattaessa tiedostoa
%1:
%2</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>Tiedosto puuttuu</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Synkronointivirhe</translation>
    </message>
    <message>
        <source>Die Datei 
%1
kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>Tiedostoa 
%1
ei voi tuoda, koska se ei ole kelvollinen vaihtotiedosto.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>Tiedostoa %1 ei voi tuoda, koska se ei ole kelvollinen vaihtotiedosto.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Merkfolio Software nicht kompatibel.
Für den Import ist ein Update der Merkfolio Software erforderlich.</source>
        <translation>Vaihtotiedoston 
%1
muoto ei ole yhteensopiva tämän Merkfolio-ohjelmistoversion kanssa.
Tuonti vaatii Merkfolio-ohjelmiston päivityksen.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Merkfolio Software nicht kompatibel.
Die Austauschdatei wurde mit einer älteren Version der Merkfolio Software erstellt.</source>
        <translation>Vaihtotiedoston 
%1
muoto ei ole yhteensopiva tämän Merkfolio-ohjelmistoversion kanssa.
Vaihtotiedosto on luotu Merkfolio-ohjelmiston vanhemmalla versiolla.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nur in das Merkfolio %2 importiert werden.

Bitte beachten Sie, dass Merkfolio-Dateien bei Verwendung der Synchronisation aus diesem Grund nicht umbenannt werden dürfen.</source>
        <translation>Tiedoston %1 voi tuoda vain Merkfolioon %2.

Huomaa, että tästä syystä Merkfolio-tiedostoja ei saa nimetä uudelleen, kun synkronointia käytetään.</translation>
    </message>
    <message>
        <source>Das Erstelldatum der Austauschdatei fehlt.
Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.
</source>
        <translation>Vaihtotiedoston luontipäivä puuttuu.
Tiedostoa %1 ei voi tuoda, koska se ei ole kelvollinen vaihtotiedosto.
</translation>
    </message>
    <message>
        <source>Stammdaten Synchronisation</source>
        <translation>Perustietojen synkronointi</translation>
    </message>
    <message>
        <source>Die Stammdaten der Austauschdatei %1 werden nicht importiert, da bereits aktuellere Stammdaten in das Merkfolio importiert wurden.</source>
        <translation>Vaihtotiedoston %1 perustietoja ei tuoda, koska Merkfolioon on jo tuotu uudemmat perustiedot.</translation>
    </message>
    <message>
        <source>Fehlerhafte Projektdaten in der Austauschdatei 
%1.
Die Projektdaten konnten nicht importiert werden.</source>
        <translation>Virheelliset projektin tiedot vaihtotiedostossa 
%1.
Projektin tietoja ei voitu tuoda.</translation>
    </message>
    <message>
        <source>Die Datei
%1
 enthält keinen gültigen Bericht.
%2</source>
        <translation>Tiedosto
%1
 ei sisällä kelvollista raporttia.
%2</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Virheellinen raporttinumero </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>Et voi luoda raporttia, jonka numero on suurempi kuin 99999.
Pienennä suurinta raporttinumeroa tai luo uusi tiedosto.</translation>
    </message>
    <message>
        <source>
Nach dem Import von Berichten sollte das Merkfolio gespeichert werden.
</source>
        <translation>
Raporttien tuonnin jälkeen Merkfolio kannattaa tallentaa.
</translation>
    </message>
    <message>
        <source>Ergebnis der Synchronisation</source>
        <translation>Synkronoinnin tulos</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden erfolgreich importiert:

</source>
        <translation>Seuraavat raportit tuotiin onnistuneesti:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da bereits eine aktuellere Version des Berichts importiert wurde:

</source>
        <translation>Seuraavia raportteja ei tuotu, koska raportin uudempi versio on jo tuotu:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da der Baubericht abgeschlossen ist:

</source>
        <translation>Seuraavia raportteja ei tuotu, koska raportti on viimeistelty:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da sie bereits gelöscht wurden:

</source>
        <translation>Seuraavia raportteja ei tuotu, koska ne on jo poistettu:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden aufgrund von Datenbankfehlern nicht importiert:

</source>
        <translation>Seuraavia raportteja ei tuotu tietokantavirheiden vuoksi:

</translation>
    </message>
    <message>
        <source>Bericht %1 als Bericht %2 
</source>
        <translation>Raportti %1 raporttina %2 
</translation>
    </message>
    <message>
        <source>Bericht %1
</source>
        <translation>Raportti %1
</translation>
    </message>
    <message>
        <source>Der Import ist nicht möglich, da nach dem Abschließen von Berichten der Stammdatenexport an das mobile Gerät nicht durchgeführt wurde.
Bitte aktualisieren Sie zunächst die Stammdaten in der App und wiederholen Sie anschließend die Synchronisation.</source>
        <translation>Tuonti ei ole mahdollinen, koska raporttien viimeistelyn jälkeen perustietoja ei viety mobiililaitteeseen.
Päivitä ensin perustiedot sovelluksessa ja toista sitten synkronointi.</translation>
    </message>
    <message>
        <source>Fehler in der Importdatei 
%1
.Die Stammdatentabelle &apos;hnx&apos; ist nicht belegt.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Virhe tuontitiedostossa 
%1
.Perustietotaulu &apos;hnx&apos; on tyhjä.

 Ota yhteyttä tukeen.</translation>
    </message>
    <message>
        <source>Die Firmenliste in der Importdatei ist leer.
Soll die gesamte Firmenliste des Merkfolios gelöscht werden?</source>
        <translation>Tuontitiedoston yritysluettelo on tyhjä.
Poistetaanko Merkfolion koko yritysluettelo?</translation>
    </message>
    <message>
        <source>Firmenliste löschen</source>
        <translation>Poista yritysluettelo</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;hnx&apos; der Datei
%1
 konnte nicht importiert werden.
%2</source>
        <translation>Tiedoston
%1
 taulua &apos;hnx&apos; ei voitu tuoda.
%2</translation>
    </message>
    <message>
        <source>Fehler beim Import der Firmenliste der Importdatei
%1.
Das Anlegen eines Firmeneintrags ist fehlgeschlagen.
Die Firmenliste wurde nicht importiert.</source>
        <translation>Virhe tuotaessa tuontitiedoston yritysluetteloa
%1.
Yritysmerkinnän luominen epäonnistui.
Yritysluetteloa ei tuotu.</translation>
    </message>
    <message>
        <source>Fehler beim Import der Importdatei 
%1.
Die Firmenliste konnte nicht gelöscht werden.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Virhe tuotaessa tuontitiedostoa 
%1.
Yritysluetteloa ei voitu poistaa.

 Ota yhteyttä tukeen.</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;company&apos; der Datei
%1
 konnte nicht importiert werden.
%2</source>
        <translation>Tiedoston
%1
 taulua &apos;company&apos; ei voitu tuoda.
%2</translation>
    </message>
    <message>
        <source>Update der Tabelle &apos;id_generator&apos; ist fehlgeschlagen. (Import-Datei %1)
Die Firmenliste wurde nicht importiert.

%2</source>
        <translation>Taulun &apos;id_generator&apos; päivitys epäonnistui. (Tuontitiedosto %1)
Yritysluetteloa ei tuotu.

%2</translation>
    </message>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Dropbox-synkronointi</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation läuft.</source>
        <translation>Dropbox-synkronointi käynnissä.</translation>
    </message>
    <message>
        <source>Baubericht %1 von %2 wird importiert ...</source>
        <translation>Tuodaan raporttia %1 / %2 ...</translation>
    </message>
    <message>
        <source>Baubericht-Synchronisation</source>
        <translation>Raporttien synkronointi</translation>
    </message>
    <message>
        <source>Der importierte Baubericht %1 ist neuer als der Baubericht mit der höchsten Bauberichts-Nummer: %2.
Soll er fortlaufend nummeriert und in %3 umbenannt werden?</source>
        <translation>Tuotu raportti %1 on uudempi kuin raportti, jolla on suurin raporttinumero: %2.
Numeroidaanko se juoksevasti ja nimetäänkö se uudelleen numeroksi %3?</translation>
    </message>
    <message>
        <source>Baubericht umbenennen</source>
        <translation>Nimeä raportti uudelleen</translation>
    </message>
    <message>
        <source>Alle weiteren genauso behandeln</source>
        <translation>Käsittele kaikki muut samalla tavalla</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Beim Speichern des Merkfolios ist ein Fehler aufgetreten!</source>
        <translation>Merkfolion tallennuksessa tapahtui virhe!</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Perustietojen vienti</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da Sie für die Datei 
%1
 keine Schreibrechte besitzen.</source>
        <translation>Perustietojen vientiä ei voi suorittaa tälle asiakirjalle,
koska sinulla ei ole kirjoitusoikeutta tiedostoon 
%1
.</translation>
    </message>
    <message>
        <source>Neues Merkfolio</source>
        <translation>Uusi Merkfolio</translation>
    </message>
    <message>
        <source>Das Merkfolio wurde noch nicht gespeichert.
Sie müssen das Dokument vor dem Export speichern.</source>
        <translation>Merkfoliota ei ole vielä tallennettu.
Sinun on tallennettava asiakirja ennen vientiä.</translation>
    </message>
    <message>
        <source>Merkfolio speichern</source>
        <translation>Tallenna Merkfolio</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Die Merkfolio-Datei wurde nicht gefunden!</source>
        <translation>Merkfolio-tiedostoa ei löytynyt!</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Valitse vientikansio</translation>
    </message>
    <message>
        <source>Das Merkfolio konnte nicht in den Export-Ordner kopiert werden.
%1
%2</source>
        <translation>Merkfoliota ei voitu kopioida vientikansioon.
%1
%2</translation>
    </message>
    <message>
        <source>Datenbank-Export</source>
        <translation>Tietokannan vienti</translation>
    </message>
    <message>
        <source>Das Merkfolio wurde erfolgreich in den Export-Ordner kopiert.</source>
        <translation>Merkfolio kopioitiin onnistuneesti vientikansioon.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und kopieren Sie die Datei %1 auf das Gerät.</source>
        <translation>Liitä nyt laitteesi USB-kaapelilla ja kopioi tiedosto %1 laitteeseen.</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>Vientitietokantaa ei voitu luoda!</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export konnte nicht durchgeführt werden!</source>
        <translation>Perustietojen vientiä ei voitu suorittaa!</translation>
    </message>
    <message>
        <source>Austauschdatei (*.mdd)</source>
        <translation>Vaihtotiedosto (*.mdd)</translation>
    </message>
    <message>
        <source>Stammdaten-Export</source>
        <translation>Perustietojen vienti</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export wurde erfolgreich durchgeführt.</source>
        <translation>Perustietojen vienti onnistui.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und verschieben Sie die Datei %1 auf das Gerät.</source>
        <translation>Liitä nyt laitteesi USB-kaapelilla ja siirrä tiedosto %1 laitteeseen.</translation>
    </message>
    <message>
        <source>Aufgrund von Fehlern beim Import der Austauschdatei 
%1.
wurde die Synchronisation abgebrochen.
Bitte wenden Sie sich an den Support.</source>
        <translation>Vaihtotiedoston 
%1.
tuonnin virheiden vuoksi synkronointi keskeytettiin.
Ota yhteyttä tukeen.</translation>
    </message>
    <message>
        <source>Import einer Austauschdatei</source>
        <translation>Vaihtotiedoston tuonti</translation>
    </message>
    <message>
        <source>Import der Austauschdatei läuft.</source>
        <translation>Vaihtotiedoston tuonti käynnissä.</translation>
    </message>
    <message>
        <source>Jetzt speichern</source>
        <translation>Tallenna nyt</translation>
    </message>
    <message>
        <source>Später speichern</source>
        <translation>Tallenna myöhemmin</translation>
    </message>
    <message>
        <source>Importierte Austauschdatei %1 löschen</source>
        <translation>Poista tuotu vaihtotiedosto %1</translation>
    </message>
    <message>
        <source>Die Austauschdatei
%1
konnte nicht gelöscht werden.
Bitte löschen Sie diese Datei manuell.</source>
        <translation>Vaihtotiedostoa
%1
ei voitu poistaa.
Poista tämä tiedosto käsin.</translation>
    </message>
    <message>
        <source>Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.

</source>
        <translation>Tuontivirheen vuoksi kaikkia vaihtotiedostoja ei voitu tuoda.

</translation>
    </message>
    <message>
        <source>Folgende Austauschdateien wurden importiert:

</source>
        <translation>Seuraavat vaihtotiedostot tuotiin:

</translation>
    </message>
    <message>
        <source>
Folgende Austauschdateien wurden nicht oder nur teilweise importiert:

</source>
        <translation>
Seuraavia vaihtotiedostoja ei tuotu tai ne tuotiin vain osittain:

</translation>
    </message>
    <message>
        <source>Bericht %1-%2 als Bericht %3-%4 
</source>
        <translation>Raportti %1-%2 raporttina %3-%4 
</translation>
    </message>
    <message>
        <source>Bericht %1-%2
</source>
        <translation>Raportti %1-%2
</translation>
    </message>
    <message>
        <source>Baubericht vom %1 ohne gültige Nummer: importiert als Bericht %2
</source>
        <translation>Raportti %1 ilman kelvollista numeroa: tuotu raporttina %2
</translation>
    </message>
    <message>
        <source>Bericht %1 ohne gültiges Datum: importiert mit dem Datum %2
</source>
        <translation>Raportti %1 ilman kelvollista päivämäärää: tuotu päivämäärällä %2
</translation>
    </message>
    <message>
        <source>Bericht %1: Dokument %2 liegt nicht im Dokumentordner und wurde nicht übernommen
</source>
        <translation>Raportti %1: asiakirja %2 ei ole asiakirjakansiossa, eikä sitä otettu mukaan
</translation>
    </message>
    <message>
        <source>Bei folgenden Bauberichten waren Angaben der Austauschdatei ungültig und wurden ersetzt:

</source>
        <translation>Seuraavissa raporteissa vaihtotiedoston tiedot olivat virheellisiä ja ne korvattiin:

</translation>
    </message>
    <message>
        <source>Das Lesen der Austauschdatei 
%1
dauert zu lange und wurde abgebrochen.
Die Datei wurde nicht importiert.</source>
        <translation>Vaihtotiedoston 
%1
lukeminen kesti liian kauan ja keskeytettiin.
Tiedostoa ei tuotu.</translation>
    </message>
    <message>
        <source>Das Erstelldatum %2 der Austauschdatei 
%1
liegt in der Zukunft.
Die Datei kann nicht importiert werden. Bitte prüfen Sie Datum und Uhrzeit des mobilen Geräts und dieses Computers.</source>
        <translation>Vaihtotiedoston 
%1
luontipäivä %2 on tulevaisuudessa.
Tiedostoa ei voi tuoda. Tarkista mobiililaitteen ja tämän tietokoneen päivämäärä ja kellonaika.</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Kuva %1</translation>
    </message>
    <message>
        <source>Bericht %1: %2 Das Foto wurde ohne Bild übernommen.
</source>
        <translation>Raportti %1: %2 Valokuva tuotiin ilman kuvaa.
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da die Austauschdatei einen anderen Bericht mit derselben Kennung enthält, der importiert wurde:

</source>
        <translation>Seuraavia raportteja ei tuotu, koska vaihtotiedostossa on toinen samalla tunnisteella varustettu raportti, joka tuotiin:

</translation>
    </message>
    <message>
        <source>Aus der Austauschdatei %1 wurde nichts importiert: ihre Änderungen konnten nicht in das Merkfolio geschrieben werden (ein Datenbankfehler, etwa ein voller Datenträger).
</source>
        <translation>Vaihtotiedostosta %1 ei tuotu mitään: sen muutoksia ei voitu kirjoittaa Merkfolioon (tietokantavirhe, esimerkiksi täysi levy).
</translation>
    </message>
    <message>
        <source>Aus der Austauschdatei %1 wurde nichts importiert: das Lesen der Datei dauerte zu lange und wurde abgebrochen.
</source>
        <translation>Vaihtotiedostosta %1 ei tuotu mitään: tiedoston lukeminen kesti liian kauan ja keskeytettiin.
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte der Datei wurden deshalb nicht importiert:

</source>
        <translation>Siksi seuraavia tiedoston rakennusraportteja ei tuotu:

</translation>
    </message>
    <message>
        <source>Folgende Austauschdateien wurden bei einer früheren Synchronisation nicht importiert, da das Lesen der Datei zu lange dauerte:

</source>
        <translation>Seuraavia vaihtotiedostoja ei tuotu aiemmassa synkronoinnissa, koska tiedoston lukeminen kesti liian kauan:

</translation>
    </message>
    <message>
        <source>
Sie werden nicht mehr von selbst importiert. Sie können sie mit dem Befehl &quot;Import von Bauberichten&quot; importieren.

</source>
        <translation>
Niitä ei enää tuoda itsestään. Voit tuoda ne komennolla &quot;Raporttien tuonti&quot;.

</translation>
    </message>
    <message>
        <source>Für ihre Kopie ist im Ordner für temporäre Dateien
%1
nicht genug Platz frei (nötig sind %2 MB, frei sind %3 MB).</source>
        <translation>Sen kopiolle ei ole tarpeeksi vapaata tilaa väliaikaisten tiedostojen kansiossa
%1
(tarvitaan %2 Mt, vapaana %3 Mt).</translation>
    </message>
    <message>
        <source>Die Austauschdatei 
%1
wurde nicht importiert. %2

Sie bleibt liegen und wird bei einer späteren Synchronisation erneut gelesen.</source>
        <translation>Vaihtotiedostoa 
%1
ei tuotu. %2

Se jää paikalleen ja luetaan uudelleen myöhemmässä synkronoinnissa.</translation>
    </message>
    <message>
        <source>Austauschdatei geändert</source>
        <translation>Vaihtotiedosto muuttunut</translation>
    </message>
    <message>
        <source>Die Austauschdatei
%1
wurde nach dem Import ersetzt oder geändert. Sie wurde deshalb nicht gelöscht, damit ihr neuer Inhalt nicht verloren geht; er wird beim nächsten Import übernommen.</source>
        <translation>Vaihtotiedosto
%1
korvattiin tai sitä muutettiin tuonnin jälkeen. Siksi sitä ei poistettu, jotta sen uusi sisältö ei katoa; se otetaan mukaan seuraavassa tuonnissa.</translation>
    </message>
</context>
<context>
    <name>HNXReportTemplate</name>
    <message>
        <source>Die Datei enthält kein XML-Element.</source>
        <translation>Tiedosto ei sisällä XML-elementtiä.</translation>
    </message>
    <message>
        <source>Das äußere Element muss &lt;report&gt; sein.</source>
        <translation>Uloimman elementin on oltava &lt;report&gt;.</translation>
    </message>
    <message>
        <source>Unbekanntes Element &lt;%1&gt;.</source>
        <translation>Tuntematon elementti &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>Ungültige Zahl &quot;%1&quot; im Attribut %2.</source>
        <translation>Virheellinen luku &quot;%1&quot; määritteessä %2.</translation>
    </message>
    <message>
        <source>Ungültiger Wert &quot;%1&quot; im Attribut %2.</source>
        <translation>Virheellinen arvo &quot;%1&quot; määritteessä %2.</translation>
    </message>
    <message>
        <source>Element &lt;%1&gt; braucht einen Namen aus Buchstaben, Ziffern und _.</source>
        <translation>Elementti &lt;%1&gt; tarvitsee nimen, jossa on kirjaimia, numeroita ja _.</translation>
    </message>
    <message>
        <source>Unbekanntes Papierformat &quot;%1&quot;.</source>
        <translation>Tuntematon paperikoko &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unbekannte Ausrichtung &quot;%1&quot;.</source>
        <translation>Tuntematon suunta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; ist doppelt vorhanden.</source>
        <translation>Kysely &quot;%1&quot; on kahteen kertaan.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; ist nicht (vorher) vereinbart.</source>
        <translation>Kyselyä &quot;%1&quot; ei ole esitelty (aiemmin).</translation>
    </message>
    <message>
        <source>Element &lt;detail&gt; braucht ein &lt;band&gt;.</source>
        <translation>Elementti &lt;detail&gt; tarvitsee elementin &lt;band&gt;.</translation>
    </message>
    <message>
        <source>Ungültige Farbe &quot;%1&quot;.</source>
        <translation>Virheellinen väri &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 kann nicht geöffnet werden.</source>
        <translation>Raporttimallia %1 ei voi avata.</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 ist fehlerhaft:
%2</source>
        <translation>Raporttimalli %1 on virheellinen:
%2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Rivi %1: %2</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 ist größer als %2 MB und damit keine Berichtsvorlage.</source>
        <translation>Raporttimalli %1 on suurempi kuin %2 Mt, joten se ei ole raporttimalli.</translation>
    </message>
</context>
<context>
    <name>HNXScriptBuiltIns</name>
    <message>
        <source>Das Array ist zu lang (%1 Elemente, höchstens %2).</source>
        <translation>Taulukko on liian pitkä (%1 alkiota, enintään %2).</translation>
    </message>
    <message>
        <source>Der Text wäre zu lang (höchstens %1 Zeichen).</source>
        <translation>Teksti olisi liian pitkä (enintään %1 merkkiä).</translation>
    </message>
    <message>
        <source>Das Array wäre zu lang (%1 Elemente, höchstens %2).</source>
        <translation>Taulukko olisi liian pitkä (%1 alkiota, enintään %2).</translation>
    </message>
    <message>
        <source>Das Array wäre zu lang (mehr als %1 Elemente).</source>
        <translation>Taulukko olisi liian pitkä (yli %1 alkiota).</translation>
    </message>
    <message>
        <source>Die Werte sind zu tief ineinander verschachtelt (mehr als %1 Ebenen).</source>
        <translation>Arvot ovat sisäkkäin liian syvällä (yli %1 tasoa).</translation>
    </message>
</context>
<context>
    <name>HNXScriptConfinement</name>
    <message>
        <source>Layout %1: %2</source>
        <translation>Asettelu %1: %2</translation>
    </message>
    <message>
        <source>Das Script %1 hat seine Verbindung zum Programm geschlossen und wurde beendet.</source>
        <translation>Komentosarja %1 sulki yhteytensä ohjelmaan ja lopetettiin.</translation>
    </message>
    <message>
        <source>Das Script %1 hat %2 Sekunden lang weder gerechnet noch etwas gemeldet und wurde beendet.</source>
        <translation>Komentosarja %1 ei laskenut eikä ilmoittanut mitään %2 sekuntiin ja lopetettiin.</translation>
    </message>
    <message>
        <source>Zuletzt meldete es:</source>
        <translation>Sen viimeiset tulosteet:</translation>
    </message>
    <message>
        <source>Die Kopie des Merkfolios für das Script konnte nicht geöffnet werden.</source>
        <translation>Päiväkirjan kopiota ei voitu avata komentosarjaa varten.</translation>
    </message>
    <message>
        <source>Das Merkfolio konnte für das Script nicht kopiert werden: %1</source>
        <translation>Päiväkirjaa ei voitu kopioida komentosarjaa varten: %1</translation>
    </message>
    <message>
        <source>Das Script %1 konnte nicht gestartet werden: %2</source>
        <translation>Komentosarjaa %1 ei voitu käynnistää: %2</translation>
    </message>
    <message>
        <source>Das Script %1 lief samt der Arbeit, die es dem Programm auftrug, länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>Komentosarja %1 ohjelmalle antamineen töineen kesti yli %2 sekuntia ja keskeytettiin.</translation>
    </message>
    <message>
        <source>Das Script %1 hat zu lange Nachrichten geschickt und wurde abgebrochen.</source>
        <translation>Komentosarja %1 lähetti liian pitkiä viestejä ja keskeytettiin.</translation>
    </message>
    <message>
        <source>Das Script %1 hat dem Programm eine Nachricht geschickt, die es nicht lesen kann (keine Zahl, die es fassen kann, oder kein JSON), und wurde abgebrochen:
%2</source>
        <translation>Komentosarja %1 lähetti ohjelmalle viestin, jota se ei voi lukea (luku, jota se ei voi esittää, tai ei JSONia), ja keskeytettiin:
%2</translation>
    </message>
    <message>
        <source>Das Script %1 brauchte mehr als %2 Sekunden Rechenzeit und wurde abgebrochen.</source>
        <translation>Komentosarja %1 tarvitsi yli %2 sekuntia suoritinaikaa ja keskeytettiin.</translation>
    </message>
    <message>
        <source>Das Script %1 ist abgestürzt und wurde beendet (Signal %2). Das Programm und das Merkfolio sind davon nicht betroffen.</source>
        <translation>Komentosarja %1 kaatui ja lopetettiin (signaali %2). Ohjelma ja päiväkirja eivät vaikuttuneet.</translation>
    </message>
    <message>
        <source>Das Script %1 hat das Programm zu oft um etwas gebeten (höchstens %2 Meldungen, %3 Übersetzungen und %4 Aufforderungen zum Öffnen) und wurde abgebrochen.</source>
        <translation>Skripti %1 pyysi ohjelmalta jotakin liian usein (enintään %2 viestiä, %3 käännöstä ja %4 avauspyyntöä) ja keskeytettiin.</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 Dateien angelegt und wurde abgebrochen.</source>
        <translation>Skripti %1 loi yli %2 tiedostoa ja keskeytettiin.</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 MB in Dateien geschrieben und wurde abgebrochen.</source>
        <translation>Skripti %1 kirjoitti tiedostoihin yli %2 Mt ja keskeytettiin.</translation>
    </message>
    <message>
        <source>Das Script %1 meldete %2 weitere Fehler, die nicht angezeigt werden.</source>
        <translation>Skripti %1 ilmoitti %2 muuta virhettä, joita ei näytetä.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Prozesse, die vor ihm gestartet wurden, ließen sich nicht beenden.</source>
        <translation>Komentosarjaa %1 ei suoritettu: ennen sitä käynnistettyjä prosesseja ei voitu lopettaa.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System verweigerte den Filter, der ihm Netzverbindungen, neue Prozesse und das Starten von Programmen verwehrt (%2).</source>
        <translation>Komentosarjaa %1 ei suoritettu: järjestelmä hylkäsi suodattimen, joka estää siltä verkkoyhteydet, uudet prosessit ja ohjelmien käynnistämisen (%2).</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System verweigerte die Beschränkung auf seine Ordner (%2).</source>
        <translation>Komentosarjaa %1 ei suoritettu: järjestelmä ei sallinut sen rajaamista omiin kansioihinsa (%2).</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 Threads gestartet und wurde abgebrochen.</source>
        <translation>Komentosarja %1 käynnisti yli %2 säiettä ja keskeytettiin.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System lässt das Programm das Layout nicht einschränken. Es beschränkt die Dateizugriffe nicht durch den Kernel (Landlock), und es gibt dem Script keinen eigenen Namensraum, in dem nur seine Ordner zu sehen sind:
%2
Ohne eines von beiden könnte ein Layout alle Ihre Dateien und Ihre anderen Programme erreichen.</source>
        <translation>Komentosarjaa %1 ei suoritettu: järjestelmä ei anna ohjelman rajoittaa asettelua. Se ei rajoita tiedostojen käyttöä ytimen avulla (Landlock), eikä se anna komentosarjalle omaa nimiavaruutta, jossa näkyvät vain sen kansiot:
%2
Ilman jompaakumpaa asettelu voisi päästä käsiksi kaikkiin tiedostoihisi ja muihin ohjelmiisi.</translation>
    </message>
    <message>
        <source>Die Dateien, die es im Ordner des Albums angelegt hat, wurden entfernt.</source>
        <translation>Sen albumin kansioon luomat tiedostot poistettiin.</translation>
    </message>
</context>
<context>
    <name>HNXScriptDocument</name>
    <message>
        <source>zur&amp;uumlck</source>
        <translation>takaisin</translation>
    </message>
    <message>
        <source>weiter</source>
        <translation>seuraava</translation>
    </message>
    <message>
        <source>Fotoalbum: </source>
        <translation>Valokuva-albumi: </translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Virheet:</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Viivästykset:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Tärkeät rakennustoimenpiteet:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Tarkastukset / mittaukset:</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Työvaiheet: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Koekappaleet:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Koekappaleita valmistettiin. Katso liitteenä oleva pöytäkirja.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Piirustukset ja asiakirjat:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Luovutettu: %1</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Kalusto ja koneet:</translation>
    </message>
    <message>
        <source>Stillstandsgründe: </source>
        <translation>Seisonnan syyt: </translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Mängel</source>
        <translation>Valokuva %1 / %2 virheistä</translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Valokuva %1 / %2 tärkeistä rakennustoimenpiteistä</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Mängel</source>
        <translation>Valokuva %1 / %2 virheiden kuvista</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Wichtige Baumaßnahmen</source>
        <translation>Valokuva %1 / %2 tärkeiden rakennustoimenpiteiden kuvista</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Kuvat kirjatuista virheistä</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Kuva %1 / %2 virheistä</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Kuvat tärkeistä rakennustoimenpiteistä</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Kuva %1 / %2 tärkeistä rakennustoimenpiteistä</translation>
    </message>
    <message>
        <source>Das Layout kann das Merkfolio nicht ändern: Es läuft mit einer Kopie, die nur zum Lesen geöffnet ist.</source>
        <translation>Asettelu ei voi muuttaa päiväkirjaa: se toimii kopiolla, joka on avattu vain luettavaksi.</translation>
    </message>
</context>
<context>
    <name>HNXScriptEnv</name>
    <message>
        <source>Die Script-Datei %1 wurde nicht gefunden!</source>
        <translation>Komentosarjatiedostoa %1 ei löytynyt!</translation>
    </message>
    <message>
        <source>Ein oder zwei Parameter erwartet (%1)</source>
        <translation>Odotettiin yhtä tai kahta parametria (%1)</translation>
    </message>
    <message>
        <source>Der erste Parameter muss ein String sein</source>
        <translation>Ensimmäisen parametrin on oltava merkkijono</translation>
    </message>
    <message>
        <source>Der zweite Parameter muss ein String sein</source>
        <translation>Toisen parametrin on oltava merkkijono</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Valitse asettelutiedosto</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Valokuva-albumin asettelutiedostot (*.js)</translation>
    </message>
    <message>
        <source>%1.pdf</source>
        <translation>%1.pdf</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Raportti %2.pdf</translation>
    </message>
    <message>
        <source>%1 - Formular.pdf</source>
        <translation>%1 - Lomake.pdf</translation>
    </message>
    <message>
        <source>PDF erzeugen</source>
        <translation>Luo PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Das Script %1 lief länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>Komentosarja %1 oli käynnissä yli %2 sekuntia, ja se keskeytettiin.</translation>
    </message>
    <message>
        <source>Die Seiten der Druck-Ansicht brauchten länger als %1 Sekunden und wurden nicht alle erstellt.</source>
        <translation>Tulostusnäkymän sivujen luominen kesti yli %1 sekuntia, eikä kaikkia luotu.</translation>
    </message>
    <message>
        <source>Das Script hat eine Änderung des Merkfolios nicht abgeschlossen; seine Änderungen wurden rückgängig gemacht.</source>
        <translation>Skripti ei saattanut Merkfolion muutosta loppuun; sen muutokset peruttiin.</translation>
    </message>
    <message>
        <source>Das Script %1 lief samt der Arbeit, die es dem Programm auftrug, länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>Skripti %1 ohjelmalle antamineen töineen kesti yli %2 sekuntia, ja se keskeytettiin.</translation>
    </message>
    <message>
        <source>Das Script %1 brauchte mehr als %2 MB Speicher und wurde abgebrochen.</source>
        <translation>Komentosarja %1 tarvitsi yli %2 Mt muistia, ja se keskeytettiin.</translation>
    </message>
    <message>
        <source>Die Änderungen des Scripts am Merkfolio wurden rückgängig gemacht.</source>
        <translation>Skriptin muutokset Merkfolioon peruttiin.</translation>
    </message>
    <message>
        <source>Die Änderungen des Scripts konnten nicht in das Merkfolio geschrieben werden und wurden rückgängig gemacht.</source>
        <translation>Skriptin muutoksia ei voitu kirjoittaa Merkfolioon, ja ne peruttiin.</translation>
    </message>
    <message>
        <source>Die Änderungen, die das Script am Merkfolio vorgenommen hat, sind geblieben.</source>
        <translation>Skriptin Merkfolioon tekemät muutokset jäivät voimaan.</translation>
    </message>
    <message>
        <source>Das Script %1 hat einen Text von mehr als %2 Zeichen zusammengesetzt und wurde abgebrochen.</source>
        <translation>Skripti %1 kokosi yli %2 merkin tekstin ja keskeytettiin.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>Kansiota %1 ei voitu luoda.</translation>
    </message>
    <message>
        <source>Das Layout %1 gibt %2 Seiten an, hat aber nur %3 geschrieben. Das Fotoalbum wurde nicht erstellt.</source>
        <translation>Asettelu %1 ilmoittaa %2 sivua, mutta kirjoitti vain %3. Valokuva-albumia ei luotu.</translation>
    </message>
    <message>
        <source>Ein Text des Berichts ist mit %1 Zeichen zu lang für die Druck-Ansicht; sie zeigt nur seine ersten %2 Zeichen.</source>
        <translation>Raportin teksti on %1 merkillään liian pitkä tulostusnäkymään; siitä näytetään vain ensimmäiset %2 merkkiä.</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Valokuva-albumi</translation>
    </message>
</context>
<context>
    <name>HNXScriptGuiAPI</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Avaa tiedosto</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Tallenna tiedosto</translation>
    </message>
</context>
<context>
    <name>HNXScriptIoAPI</name>
    <message>
        <source>Das Script hält zu viele Dateien zugleich offen (höchstens %1).</source>
        <translation>Skriptillä on liian monta tiedostoa auki yhtä aikaa (enintään %1).</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört dem Benutzer %2. Das Script darf nur eigene Dateien beschreiben; sie blieb, wie sie war.</source>
        <translation>Tiedosto
%1
kuuluu käyttäjälle %2. Komentosarja saa kirjoittaa vain omiin tiedostoihisi; tiedosto säilyi ennallaan.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde nicht geschrieben: %2</source>
        <translation>Tiedostoa
%1
ei kirjoitettu: %2</translation>
    </message>
</context>
<context>
    <name>HNXScriptIoStream</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Tiedostoa %1 ei voitu kirjoittaa:
%2</translation>
    </message>
</context>
<context>
    <name>HNXScriptRunFiles</name>
    <message>
        <source>Die Datei unter diesem Namen wurde während des Laufs entfernt.</source>
        <translation>Tämän nimen tiedosto poistettiin ajon aikana.</translation>
    </message>
    <message>
        <source>Die Datei unter diesem Namen wurde während des Laufs geändert; sie bleibt, wie sie jetzt ist.</source>
        <translation>Tämän nimen tiedostoa muutettiin ajon aikana; se jää sellaiseksi kuin se nyt on.</translation>
    </message>
    <message>
        <source>eine andere Datei</source>
        <translation>toinen tiedosto</translation>
    </message>
    <message>
        <source>Unter diesem Namen liegt jetzt %1, anders als zu Beginn des Laufs; daran wurde nichts geändert.</source>
        <translation>Tällä nimellä on nyt %1, toisin kuin ajon alussa; siihen ei tehty muutoksia.</translation>
    </message>
    <message>
        <source>Was Merkfolio für sie geschrieben hatte, lag nicht mehr unverändert unter dem Namen
%1
bereit.</source>
        <translation>Se, mitä Merkfolio oli kirjoittanut sille, ei enää ollut muuttumattomana nimellä
%1</translation>
    </message>
    <message>
        <source>%1 (was dort lag, liegt jetzt unter %2)</source>
        <translation>%1 (siinä ollut on nyt nimellä %2)</translation>
    </message>
    <message>
        <source>Diese Dateien des Laufs haben ihren Namen eingenommen und ließen sich nicht zurücknehmen:
%1</source>
        <translation>Nämä ajon tiedostot saivat nimensä, eikä niitä voitu perua:
%1</translation>
    </message>
    <message>
        <source>Diese blieben, wie sie waren:
%1</source>
        <translation>Nämä jäivät ennalleen:
%1</translation>
    </message>
    <message>
        <source>Unter diesen Namen liegt jetzt nichts; was dort lag, liegt nun hier:
%1</source>
        <translation>Näillä nimillä ei nyt ole mitään; se, mitä niillä oli, on nyt täällä:
%1</translation>
    </message>
</context>
<context>
    <name>HNXScriptRunProgress</name>
    <message>
        <source>Eigenes Layout</source>
        <translation>Oma asettelu</translation>
    </message>
    <message>
        <source>Das Layout %1 läuft …</source>
        <translation>Asettelu %1 on käynnissä …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>HNXSearchWidget</name>
    <message>
        <source>Bautenstand</source>
        <translation>Työtilanne</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Läsnä</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Häiriöt</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Merkinnät</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Työn kulku</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Rakennusmateriaalit</translation>
    </message>
    <message>
        <source>Planlieferung</source>
        <translation>Piirustustoimitus</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Kalusto</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Koekappaleet</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Määrä</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>Sie haben keinen Suchbegriff eingegeben!</source>
        <translation>Et ole antanut hakusanaa!</translation>
    </message>
    <message>
        <source>Bericht %1</source>
        <translation>Raportti %1</translation>
    </message>
</context>
<context>
    <name>HNXSearchWidgetClass</name>
    <message>
        <source>Volltextsuche</source>
        <translation>Kokotekstihaku</translation>
    </message>
    <message>
        <source>Suchtext</source>
        <translation>Hakuteksti</translation>
    </message>
    <message>
        <source>Bitte geben Sie hier den gewünschten Suchtext ein und klicken Sie auf &quot;Suchen&quot;.</source>
        <translation>Kirjoita tähän haettava teksti ja napsauta &quot;Hae&quot;.</translation>
    </message>
    <message>
        <source>Groß-/Kleinschreibung beachten</source>
        <translation>Sama kirjainkoko</translation>
    </message>
    <message>
        <source>Ganzes Wort suchen</source>
        <translation>Vain kokonaiset sanat</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Hakutulos</translation>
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
        <translation>PDF-tiedosto</translation>
    </message>
    <message>
        <source>Die PDF-Datei wurde gespeichert, konnte aber nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.</source>
        <translation>PDF-tiedosto tallennettiin, mutta sitä ei voitu avata. Ehkä PDF-tiedostojen katseluun ei ole määritetty ohjelmaa.</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Valokuva-albumi</translation>
    </message>
    <message>
        <source>Die Seite wurde erstellt, konnte aber nicht geöffnet werden. Möglicherweise ist kein Webbrowser eingerichtet.</source>
        <translation>Sivu luotiin, mutta sitä ei voitu avata. Ehkä verkkoselainta ei ole määritetty.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Avaa tiedosto</translation>
    </message>
    <message>
        <source>Die Datei wurde erstellt, konnte aber nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen dieser Art von Dateien eingerichtet.</source>
        <translation>Tiedosto luotiin, mutta sitä ei voitu avata. Ehkä tämäntyyppisten tiedostojen katseluun ei ole määritetty ohjelmaa.</translation>
    </message>
    <message>
        <source>Die Datei liegt unter
%1
Sie können sie aus ihrem Ordner mit einem anderen Programm öffnen.</source>
        <translation>Tiedosto on sijainnissa
%1
Voitte avata sen kansiostaan toisella ohjelmalla.</translation>
    </message>
    <message>
        <source>Der Ordner der Datei konnte ebenfalls nicht geöffnet werden. Die Datei liegt unter
%1</source>
        <translation>Myöskään tiedoston kansiota ei voitu avata. Tiedosto on sijainnissa
%1</translation>
    </message>
    <message>
        <source>Ordner öffnen</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Das Fotoalbum liegt in einem temporären Ordner, der gelöscht wird, wenn Merkfolio beendet wird:
%1
Mit &quot;Fotoalbum behalten&quot; kopieren Sie es in einen Ordner Ihrer Wahl.</source>
        <translation>Valokuva-albumi on väliaikaisessa kansiossa, joka poistetaan, kun Merkfolio suljetaan:
%1
Painikkeella &quot;Säilytä valokuva-albumi&quot; voit kopioida sen valitsemaasi kansioon.</translation>
    </message>
    <message>
        <source>Fotoalbum behalten</source>
        <translation>Säilytä valokuva-albumi</translation>
    </message>
    <message>
        <source>Das Fotoalbum wurde behalten. Es liegt unter
%1</source>
        <translation>Valokuva-albumi säilytettiin. Sen sijainti:
%1</translation>
    </message>
    <message>
        <source>Fotoalbum behalten in</source>
        <translation>Säilytä valokuva-albumi kansiossa</translation>
    </message>
    <message>
        <source>Im Ordner
%1
gibt es schon Dateien mit den Namen des Fotoalbums, zum Beispiel &quot;%2&quot;.
Möchten Sie sie ersetzen?</source>
        <translation>Kansiossa
%1
on jo valokuva-albumin tiedostojen nimisiä tiedostoja, esimerkiksi &quot;%2&quot;.
Haluatko korvata ne?</translation>
    </message>
    <message>
        <source>Das Fotoalbum konnte nicht nach
%1
kopiert werden:
%2</source>
        <translation>Valokuva-albumin kopioiminen kansioon
%1
epäonnistui:
%2</translation>
    </message>
</context>
<context>
    <name>HNXSketchSizeDialog</name>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Piirrosten koko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Standardeinstellung</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Skizzengröße ein, mit der neue Skizzen angelegt werden.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
</source>
        <translation>Tässä määrität koon, jolla uudet piirrokset luodaan.
Suuremmat arvot kasvattavat sekä kuvanlaatua että tiedostokokoa.
</translation>
    </message>
    <message>
        <source>Skizzenbreite (in Pixel):</source>
        <translation>Piirroksen leveys (pikseleinä):</translation>
    </message>
    <message>
        <source>Skizzenhöhe (in Pixel):</source>
        <translation>Piirroksen korkeus (pikseleinä):</translation>
    </message>
    <message>
        <source>(%1 bis %2)</source>
        <translation>(%1 - %2)</translation>
    </message>
</context>
<context>
    <name>HNXSpellCheckerDialog</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Oikeinkirjoituksen tarkistus</translation>
    </message>
    <message>
        <source>Nicht im Wörterbuch:  </source>
        <translation>Ei sanakirjassa:  </translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ersetzen durch:</source>
        <translation>Korvaa sanalla:</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Ohita</translation>
    </message>
    <message>
        <source>Alle ignorieren</source>
        <translation>Ohita kaikki</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Lisää sanakirjaan</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Muuta</translation>
    </message>
    <message>
        <source>Alle ändern</source>
        <translation>Muuta kaikki</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Vorschläge:</source>
        <translation>Ehdotukset:</translation>
    </message>
</context>
<context>
    <name>HNXSpellCheckerSupport</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Oikeinkirjoituksen tarkistus</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung ist beendet.</source>
        <translation>Oikeinkirjoituksen tarkistus on valmis.</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung konnte keinen Fehler finden.</source>
        <translation>Oikeinkirjoituksen tarkistus ei löytänyt virheitä.</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Lisää sanakirjaan</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Tarkista oikeinkirjoitus</translation>
    </message>
</context>
<context>
    <name>HNXSqlTableModel</name>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Työmaan miehitys</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Viivästykset</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Esteet</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Virheet</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Vastaanotot</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Työn edistymisen kuvat</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Virheiden kuvat</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Esteiden kuvat</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Määräykset</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Lisätyöt</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Rakennustoimenpiteet</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Rakennusmateriaalit</translation>
    </message>
    <message>
        <source>Übergaben</source>
        <translation>Luovutukset</translation>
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
        <translation>Osoiteluettelo</translation>
    </message>
    <message>
        <source>Firma1</source>
        <translation>Yritys1</translation>
    </message>
    <message>
        <source>Firma2</source>
        <translation>Yritys2</translation>
    </message>
    <message>
        <source>AddresslistEintrag</source>
        <translation>Osoiteluettelon merkintä</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Henkilö</translation>
    </message>
    <message>
        <source>Telefon-Notizen</source>
        <translation>Puhelinmuistiinpanot</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen</source>
        <translation>Huomautukset</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Työajan kirjaus</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Kalusto</translation>
    </message>
    <message>
        <source>Bilder Baumaßnahmen</source>
        <translation>Rakennustoimenpiteiden kuvat</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Rakennusmateriaalien kuvat</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Drag&amp;Drop-Fehler</source>
        <translation>Vedä ja pudota -virhe</translation>
    </message>
    <message>
        <source>Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!</source>
        <translation>Voit siirtää vain yksittäisiä kuvia tai yhtenäisiä alueita!</translation>
    </message>
</context>
<context>
    <name>HNXStagedFile</name>
    <message>
        <source>Unter dem Namen
%1
liegt nichts mehr: Die Datei, die Merkfolio dort vorgefunden hatte, ist fort. Merkfolio hat dort nichts angelegt.</source>
        <translation>Nimellä
%1
ei ole enää mitään: tiedosto, jonka Merkfolio löysi sieltä, on poissa. Merkfolio ei luonut sinne mitään.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt inzwischen %2. Als Merkfolio dort nachsah, lag dort etwas anderes. Merkfolio hat daran nichts verändert und nichts an seine Stelle gesetzt.</source>
        <translation>Nimellä
%1
on nyt %2. Kun Merkfolio katsoi sinne, siellä oli jotain muuta. Merkfolio ei muuttanut sitä eikä pannut mitään sen tilalle.</translation>
    </message>
</context>
<context>
    <name>HNXSyncListDialog</name>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Dropbox-synkronointi</translation>
    </message>
    <message>
        <source>Für folgende Dateien ist die Synchronisation über Dropbox eingeschaltet:
</source>
        <translation>Seuraaville tiedostoille on otettu käyttöön synkronointi Dropboxin kautta:
</translation>
    </message>
    <message>
        <source>Doppelklick auf einen Dateinamen öffnet die Datei.
</source>
        <translation>Tiedostonimen kaksoisnapsautus avaa tiedoston.
</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Avaa tiedosto</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zunächst eine Datei aus.</source>
        <translation>Valitse ensin tiedosto.</translation>
    </message>
</context>
<context>
    <name>HNXSyncShortHelpDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Sulje</translation>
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
Merkfolioiden synkronointi mobiililaitteen (älypuhelin, tabletti) kanssa

Edellytykset:
1. Luo tili Dropboxin verkkosivulla.
2. Lataa Dropbox-ohjelmisto.
3. Asenna Dropbox-ohjelmisto pöytätietokoneellesi.
4. Asenna Dropbox-sovellus mobiililaitteeseesi.
5. Asenna Velquist-sovellus mobiililaitteeseesi.

Olemassa olevien Merkfolioiden synkronointi:
1. Avaa Velquist-ohjelmistolla Merkfolio, jota haluat muokata mobiililaitteella.
2. Valitse &apos;Synkronointi&apos;-valikosta &apos;Automaattinen&apos;.
3. Valitse &apos;Ota Dropbox-synkronointi käyttöön avoimelle Merkfoliolle&apos;.
4. Käynnistä Velquist-sovellus mobiililaitteessasi.
5. Valitse &apos;Synkronointi&apos;.
6. Paina &apos;Dropbox&apos;-painiketta.
7. Valitse tiedosto tiedostoluettelosta ja lataa se.
8. Tiedostoa voi nyt muokata mobiililaitteella.
9. Lataa tiedosto muokkauksen jälkeen takaisin mobiililaitteelta.
10. Pöytätietokoneella synkronointi tapahtuu sitten automaattisesti, kunnes poistat sen käytöstä tältä tiedostolta.
11. Toista vaiheet 1-9 haluamallesi määrälle Merkfolioita.

Mobiililaitteella luotujen Merkfolioiden synkronointi:
1. Luo Merkfolio mobiililaitteella ja lataa se palvelimelle kohdasta &apos;Synkronointi&apos;.
2. Valitse pöytätietokoneella &apos;Synkronointi&apos;-valikosta &apos;Automaattinen&apos;.
3. Valitse &apos;Merkfolion ensimmäinen tuonti toisesta laitteesta Dropboxin kautta&apos; ja noudata ohjeita.

VAROITUS
Älä KOSKAAN muokkaa Merkfoliota samanaikaisesti molemmilla laitteilla, muuten syntyy ristiriita.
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
Merkfolioiden synkronointi kannettavan tietokoneen kanssa

Edellytykset:
1. Luo tili Dropboxin verkkosivulla.
2. Lataa Dropbox-ohjelmisto.
3. Asenna Dropbox-ohjelmisto pöytätietokoneellesi.
4. Asenna Dropbox-ohjelmisto kannettavaan tietokoneeseesi.

Olemassa olevien Merkfolioiden synkronointi:
1. Avaa Merkfolio Velquist-ohjelmistolla.
2. Valitse &apos;Synkronointi&apos;-valikosta &apos;Automaattinen&apos;.
3. Valitse &apos;Ota Dropbox-synkronointi käyttöön avoimelle Merkfoliolle&apos;.
4. Käynnistä Velquist-ohjelmisto kannettavalla tietokoneella.
5. Valitse &apos;Synkronointi&apos;-valikosta &apos;Automaattinen&apos;.
6. Valitse &apos;Merkfolion ensimmäinen tuonti toisesta laitteesta Dropboxin kautta&apos; ja noudata ohjeita.
7. Tiedosto on nyt kannettavalla tietokoneella, ja se synkronoidaan automaattisesti pöytätietokoneen kanssa, kunnes poistat synkronoinnin käytöstä; poista se käytöstä molemmilla laitteilla.
8. Toista vaiheet 1-6 haluamallesi määrälle Merkfolioita.

Kannettavalla tietokoneella luotujen Merkfolioiden synkronointi:
1. Luo uusi Merkfolio kannettavalla tietokoneella.
2. Valitse &apos;Synkronointi&apos;-valikosta &apos;Automaattinen&apos;.
3. Valitse &apos;Ota Dropbox-synkronointi käyttöön avoimelle Merkfoliolle&apos;.
4. Käynnistä Velquist-ohjelmisto pöytätietokoneella.
5. Valitse &apos;Synkronointi&apos;-valikosta &apos;Automaattinen&apos;.
6. Valitse &apos;Merkfolion ensimmäinen tuonti toisesta laitteesta Dropboxin kautta&apos; ja noudata ohjeita.
7. Tiedosto on nyt pöytätietokoneella, ja se synkronoidaan automaattisesti kannettavan tietokoneen kanssa, kunnes poistat synkronoinnin käytöstä; poista se käytöstä molemmilla laitteilla.
8. Toista vaiheet 1-6 haluamallesi määrälle Merkfolioita.

VAROITUS
Älä KOSKAAN muokkaa Merkfoliota samanaikaisesti molemmilla laitteilla, muuten syntyy ristiriita.
</translation>
    </message>
</context>
<context>
    <name>HNXSynchronisationMailDialog</name>
    <message>
        <source>E-Mail zur Synchronisation</source>
        <translation>Sähköposti synkronointia varten</translation>
    </message>
    <message>
        <source>Empfänger der E-Mail:</source>
        <translation>Sähköpostin vastaanottajat:</translation>
    </message>
    <message>
        <source>Hier die E-Mail-Adressen der Bauleiter eingeben.
Mehrere Empfänger mit Komma oder Semikolon trennen.</source>
        <translation>Kirjoita tähän vastaavien työnjohtajien sähköpostiosoitteet.
Erota useat vastaanottajat pilkulla tai puolipisteellä.</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Sähköpostin aihe:</translation>
    </message>
    <message>
        <source>Hier den Betreff der E-Mail eingeben.</source>
        <translation>Kirjoita tähän sähköpostin aihe.</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Sähköpostin sisältö:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Palauta vakioteksti</translation>
    </message>
    <message>
        <source>Hier den Text der E-Mail eingeben.</source>
        <translation>Kirjoita tähän sähköpostin teksti.</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Velquist Synchronisation: %1 vom %2 Uhr</source>
        <translation>Velquist-synkronointi: %1, %2</translation>
    </message>
    <message>
        <source>Velquist Synchronisation: %1 Stammdaten vom %2 Uhr</source>
        <translation>Velquist-synkronointi: %1 perustiedot, %2</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befindet sich das Velquist Merkfolio %1 vom %2 Uhr zur Synchronisation mit anderen Geräten und Weiterbearbeitung.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Hyvät naiset ja herrat,

liitteenä on Velquist Merkfolio %1, %2 synkronointia varten muiden laitteiden kanssa ja jatkokäsittelyä varten.

Ystävällisin terveisin

Työmaan johto</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befinden sich die aktuellen Stammdaten für das Velquist Merkfolio %1 vom %2 Uhr zur Synchronisation mit anderen Geräten.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Hyvät naiset ja herrat,

liitteenä ovat Velquist Merkfolion %1 ajantasaiset perustiedot, %2 synkronointia varten muiden laitteiden kanssa.

Ystävällisin terveisin

Työmaan johto</translation>
    </message>
    <message>
        <source>Folgende Empfänger sind keine gültigen E-Mail Adressen

</source>
        <translation>Seuraavat vastaanottajat eivät ole kelvollisia sähköpostiosoitteita

</translation>
    </message>
    <message>
        <source>E-Mail Empfänger fehlerhaft</source>
        <translation>Virheelliset sähköpostin vastaanottajat</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Ohita</translation>
    </message>
    <message>
        <source>Korrigieren</source>
        <translation>Korjaa</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Palauta sähköposti</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>Haluatko varmasti palauttaa sähköpostin sisällön ja aiheen?</translation>
    </message>
</context>
<context>
    <name>HNXSystemError</name>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei.</source>
        <translation>Levyllä ei ole tarpeeksi vapaata tilaa.</translation>
    </message>
    <message>
        <source>Ihre Zugriffsrechte erlauben das nicht.</source>
        <translation>Käyttöoikeutesi eivät salli tätä.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Levy on kirjoitussuojattu.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Fehler beim Lesen oder Schreiben.</source>
        <translation>Levy ilmoittaa luku- tai kirjoitusvirheestä.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>Nimi on liian pitkä.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner existiert nicht.</source>
        <translation>Tiedostoa tai kansiota ei ole olemassa.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt bereits eine Datei.</source>
        <translation>Nimellä on jo tiedosto.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner.</source>
        <translation>Osa polusta ei ole kansio.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt ein Ordner.</source>
        <translation>Nimellä on kansio.</translation>
    </message>
    <message>
        <source>Unter dem Namen oder auf dem Weg dorthin liegt eine Verknüpfung, der Merkfolio nicht folgt.</source>
        <translation>Nimellä tai matkalla sinne on linkki, jota Merkfolio ei seuraa.</translation>
    </message>
    <message>
        <source>Die Datei hat weitere Namen.</source>
        <translation>Tiedostolla on muitakin nimiä.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt eine Pipe oder ein Gerät ohne Gegenstelle.</source>
        <translation>Nimellä on putki (pipe) tai laite, jonka toisessa päässä ei ole mitään.</translation>
    </message>
    <message>
        <source>Die Datei ist in Gebrauch.</source>
        <translation>Tiedosto on käytössä.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>Tiedosto on liian suuri.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien zugleich geöffnet.</source>
        <translation>Liian monta tiedostoa on auki yhtä aikaa.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>Muisti ei riitä.</translation>
    </message>
    <message>
        <source>Quelle und Ziel liegen auf verschiedenen Datenträgern.</source>
        <translation>Lähde ja kohde ovat eri levyillä.</translation>
    </message>
    <message>
        <source>Der Ordner ist nicht leer.</source>
        <translation>Kansio ei ole tyhjä.</translation>
    </message>
    <message>
        <source>Die Datei auf dem Netzlaufwerk ist nicht mehr erreichbar.</source>
        <translation>Verkkolevyllä olevaa tiedostoa ei enää tavoiteta.</translation>
    </message>
    <message>
        <source>Der Datenträger lässt nicht zu, die Zugriffsrechte eines Ordners festzulegen (so etwa ein Datenträger mit FAT-Dateisystem). Merkfolio kann dort keinen Ordner anlegen, in dem nur Sie Dateien anlegen dürfen, und schreibt deshalb keine Datei dorthin.</source>
        <translation>Tallennusväline ei salli kansion käyttöoikeuksien asettamista (esimerkiksi FAT-tiedostojärjestelmää käyttävä väline). Merkfolio ei voi luoda sinne kansiota, johon vain sinä voit luoda tiedostoja, eikä siksi kirjoita sinne tiedostoa.</translation>
    </message>
    <message>
        <source>Fehler des Betriebssystems Nr. %1: %2</source>
        <translation>Käyttöjärjestelmän virhe nro %1: %2</translation>
    </message>
</context>
<context>
    <name>HNXTableView</name>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Lisää merkintä</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Poista merkintä</translation>
    </message>
    <message>
        <source>Tabelle vergrößern</source>
        <translation>Suurenna taulukkoa</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Haluatko varmasti poistaa valitun merkinnän?</translation>
    </message>
</context>
<context>
    <name>HNXTableViewDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Virheiden kuvat</translation>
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
        <translation>Se ei ole kansio.</translation>
    </message>
    <message>
        <source>Er gehört dem Benutzer %1.</source>
        <translation>Se kuuluu käyttäjälle %1.</translation>
    </message>
    <message>
        <source>Auch andere Benutzer dürfen in ihn schreiben, und er schützt ihre Dateien nicht voreinander (ihm fehlt das Sticky-Bit).</source>
        <translation>Myös muut käyttäjät saavat kirjoittaa siihen, eikä se suojaa heidän tiedostojaan toisiltaan (siltä puuttuu sticky-bitti).</translation>
    </message>
    <message>
        <source>Sie dürfen darin keine Dateien anlegen.</source>
        <translation>Et saa luoda siihen tiedostoja.</translation>
    </message>
    <message>
        <source>Es gibt keinen Ordner für zwischengespeicherte Dateien.</source>
        <translation>Välimuistitiedostoille ei ole kansiota.</translation>
    </message>
    <message>
        <source>Merkfolio kann im Ordner
%1
keinen Ordner für seine temporären Dateien anlegen: %2</source>
        <translation>Kansioon
%1
Merkfolio ei voi luoda kansiota väliaikaisille tiedostoilleen: %2</translation>
    </message>
    <message>
        <source>Merkfolio kann keinen Ordner für seine temporären Dateien anlegen.

Der temporäre Ordner
%1
ist dafür nicht geeignet: %2

Der Ersatzordner
%3
auch nicht: %4</source>
        <translation>Merkfolio ei voi luoda kansiota väliaikaisille tiedostoilleen.

Väliaikainen kansio
%1
ei sovellu siihen: %2

Myöskään varakansio
%3
ei sovellu: %4</translation>
    </message>
</context>
<context>
    <name>HNXTextEditComboBox</name>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Ein Foto einem vorhandenen Mangel zuordnen:&lt;/b&gt;&lt;br&gt;Wählen Sie einen Mangel durch Klick auf den Pfeil rechts oben in diesem Feld.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Zuordnung wieder aufheben:&lt;/b&gt;&lt;br&gt;Löschen Sie den Text im Feld Mängelbeschreibung.&lt;br&gt;&lt;br&gt;&lt;b&gt;Einen neuen Mangel erfassen:&lt;/b&gt;&lt;br&gt;Geben Sie eine neue Mängelbeschreibung ein. Das Foto wird dem neuen Mangel zugeordnet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Mängelbeschreibung ändern:&lt;/b&gt;&lt;br&gt;Ändern Sie den Mängelbeschreibungstext.&lt;br&gt;Der Mängelbeschreibungstext wird im Mangel&lt;br&gt;und bei allen dem Mangel zugeordneten Fotos geändert.</source>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Valokuvan kohdistaminen olemassa olevaan virheeseen:&lt;/b&gt;&lt;br&gt;Valitse virhe napsauttamalla tämän kentän oikeassa yläkulmassa olevaa nuolta.&lt;br&gt;&lt;br&gt;&lt;b&gt;Kohdistuksen poistaminen:&lt;/b&gt;&lt;br&gt;Poista teksti Virheen kuvaus -kentästä.&lt;br&gt;&lt;br&gt;&lt;b&gt;Uuden virheen kirjaaminen:&lt;/b&gt;&lt;br&gt;Kirjoita uusi virheen kuvaus. Valokuva kohdistetaan uuteen virheeseen.&lt;br&gt;&lt;br&gt;&lt;b&gt;Virheen kuvauksen muuttaminen:&lt;/b&gt;&lt;br&gt;Muuta virheen kuvauksen tekstiä.&lt;br&gt;Kuvauksen teksti muuttuu virheessä&lt;br&gt;ja kaikissa virheeseen kohdistetuissa valokuvissa.</translation>
    </message>
    <message>
        <source>Wählen Sie den Mangel aus, dem das Foto zugeordnet werden soll.</source>
        <translation>Valitse virhe, johon valokuva kohdistetaan.</translation>
    </message>
</context>
<context>
    <name>HNXTextEditComboBoxTextEdit</name>
    <message>
        <source>Mängel-Auswahlliste öffnen</source>
        <translation>Avaa virheluettelo</translation>
    </message>
</context>
<context>
    <name>HNXTextEditor</name>
    <message>
        <source>Text fett</source>
        <translation>Lihavoitu teksti</translation>
    </message>
    <message>
        <source>Text kursiv</source>
        <translation>Kursivoitu teksti</translation>
    </message>
    <message>
        <source>Text unterstrichen</source>
        <translation>Alleviivattu teksti</translation>
    </message>
    <message>
        <source>Hier den Text eingeben</source>
        <translation>Kirjoita teksti tähän</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Text eingeben</source>
        <translation>Kirjoita teksti</translation>
    </message>
    <message>
        <source>Symbol erstellen</source>
        <translation>Luo symboli</translation>
    </message>
    <message>
        <source>Text bearbeiten</source>
        <translation>Muokkaa tekstiä</translation>
    </message>
    <message>
        <source>Textfarbe wählen</source>
        <translation>Valitse tekstin väri</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Hylkää muutokset</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>Haluatko varmasti hylätä muutokset?</translation>
    </message>
    <message>
        <source>F</source>
        <comment>Anfangsbuchstabe von fett</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>K</source>
        <comment>Anfangsbuchstabe von kursiv</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>U</source>
        <comment>Anfangsbuchstabe von unterstrichen</comment>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>HNXTimeEdit</name>
    <message>
        <source>Uhrzeit auswählen</source>
        <translation>Valitse kellonaika</translation>
    </message>
    <message>
        <source>Die Eingabe wurde nicht übernommen: Eine Uhrzeit hat Stunden von 0 bis 23 und Minuten von 0 bis 59, zum Beispiel 7:30 oder 16.45.</source>
        <translation>Syötettä ei hyväksytty: kellonajassa on tunnit väliltä 0–23 ja minuutit väliltä 0–59, esimerkiksi 7:30 tai 16.45.</translation>
    </message>
    <message>
        <source>Im Feld steht jetzt %1.</source>
        <translation>Kentässä on nyt %1.</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>HNXTimeRecordingWidget</name>
    <message>
        <source>Baustellenbesetzung und Zeiterfassung </source>
        <translation>Työmaan miehitys ja työajan kirjaus </translation>
    </message>
    <message>
        <source>Personen- und Zeiterfassung zur Baustellenbesetzung</source>
        <translation>Henkilöiden ja aikojen kirjaus työmaan miehitystä varten</translation>
    </message>
    <message>
        <source>Gesamtsumme</source>
        <translation>Kokonaissumma</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Miestyötunnit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Die Pausen sind länger als die Arbeitszeit. Die Eingabe wurde nicht übernommen.</source>
        <translation>Tauot ovat pidemmät kuin työaika. Syötettä ei hyväksytty.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Tietokantavirhe</translation>
    </message>
    <message>
        <source>Die Zeiterfassung konnte nicht gespeichert werden.</source>
        <translation>Työajan kirjausta ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Hylkää muutokset</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Hylätäänkö muutokset?</translation>
    </message>
</context>
<context>
    <name>HNXTipsWidget</name>
    <message>
        <source>Starthilfe</source>
        <translation>Aloitusopas</translation>
    </message>
    <message>
        <source>Beim Start anzeigen</source>
        <translation>Näytä käynnistettäessä</translation>
    </message>
    <message>
        <source>Tipps anzeigen</source>
        <translation>Näytä vinkit</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-weight:600;&quot;&gt;Willkommen!&lt;/span&gt;&lt;br /&gt;&lt;br /&gt;Wie möchten Sie beginnen?&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;&lt;br /&gt;            &lt;a href=&quot;openDemoProject&quot;&gt;Musterprojekt öffnen&lt;/a&gt; &lt;br /&gt;&lt;br /&gt;            &lt;a href=&quot;startHelp&quot;&gt;Kurzlehrgang starten&lt;/a&gt; &lt;br /&gt;</source>
        <translation>&lt;span style=&quot; font-weight:600;&quot;&gt;Tervetuloa!&lt;/span&gt;&lt;br /&gt;&lt;br /&gt;Miten haluat aloittaa?&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;&lt;br /&gt;            &lt;a href=&quot;openDemoProject&quot;&gt;Avaa esimerkkiprojekti&lt;/a&gt; &lt;br /&gt;&lt;br /&gt;            &lt;a href=&quot;startHelp&quot;&gt;Aloita pikakurssi&lt;/a&gt; &lt;br /&gt;</translation>
    </message>
    <message>
        <source>&lt;br /&gt;            &lt;a href=&quot;startProgram&quot;&gt;Direkt zum Programm&lt;/a&gt;&lt;/span&gt;</source>
        <translation>&lt;br /&gt;            &lt;a href=&quot;startProgram&quot;&gt;Suoraan ohjelmaan&lt;/a&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Wenn Sie den Mauszeiger einen Moment über einem Eingabefeld ruhen lassen, zeigt das Programm eine kurze Beschreibung, was in dieses Feld gehört.</source>
        <translation>Kun pidät hiiren osoitinta hetken syöttökentän päällä, ohjelma näyttää lyhyen kuvauksen siitä, mitä kenttään kuuluu.</translation>
    </message>
    <message>
        <source>Kritik an fremder Arbeit trifft immer auch das Selbstwertgefühl. Kritisieren Sie die Sache, nie die Person, und lassen Sie Ihrem Gegenüber die Möglichkeit, das Gesicht zu wahren.</source>
        <translation>Toisen työn arvostelu koskee aina myös itsetuntoa. Arvostele asiaa, älä koskaan ihmistä, ja anna keskustelukumppanillesi mahdollisuus säilyttää kasvonsa.</translation>
    </message>
    <message>
        <source>Kritisieren Sie unter vier Augen. Wer vor seinen Leuten getadelt wird, verteidigt sich, statt den Mangel zu beheben.</source>
        <translation>Arvostele kahden kesken. Se, jota moititaan omien miestensä edessä, puolustautuu sen sijaan, että korjaisi virheen.</translation>
    </message>
    <message>
        <source>Beginnen Sie ein Kritikgespräch mit dem, was gut gelungen ist. Wer sich anerkannt fühlt, hört auch beim Mangel zu.</source>
        <translation>Aloita palautekeskustelu siitä, mikä onnistui hyvin. Joka tuntee tulevansa arvostetuksi, kuuntelee myös virheestä.</translation>
    </message>
    <message>
        <source>Räumen Sie ein, wo die Bauleitung selbst zum Problem beigetragen hat, etwa durch späte Pläne. Das macht Ihre berechtigte Kritik glaubwürdiger.</source>
        <translation>Myönnä, missä työmaan johto on itse vaikuttanut ongelmaan, esimerkiksi myöhästyneillä piirustuksilla. Se tekee aiheellisesta arvostelustasi uskottavamman.</translation>
    </message>
    <message>
        <source>Lassen Sie den anderen den Fehler selbst benennen und selbst vorschlagen, wie er ihn behebt. Eine eigene Lösung wird verlässlicher umgesetzt als eine angeordnete.</source>
        <translation>Anna toisen itse nimetä virhe ja ehdottaa, miten hän sen korjaa. Oma ratkaisu toteutetaan luotettavammin kuin määrätty.</translation>
    </message>
    <message>
        <source>Autorität entsteht durch Sachkenntnis und Verlässlichkeit, nicht durch Lautstärke. Halten Sie, was Sie zusagen, und sagen Sie nur zu, was Sie halten können.</source>
        <translation>Auktoriteetti syntyy asiantuntemuksesta ja luotettavuudesta, ei äänenvoimakkuudesta. Pidä lupauksesi ja lupaa vain sitä, minkä voit pitää.</translation>
    </message>
    <message>
        <source>Halten Sie eine freundliche Distanz zu den ausführenden Firmen. Wer zu vertraut ist, kann Mängel später nur schwer durchsetzen.</source>
        <translation>Pidä ystävällinen etäisyys urakoitsijoihin. Liian tuttavallisen on myöhemmin vaikea vaatia virheiden korjaamista.</translation>
    </message>
    <message>
        <source>Passen Sie Ihre Sprache Ihrem Gegenüber an: mit dem Polier anders als mit dem Geschäftsführer, aber immer klar und ohne Fachchinesisch, wo es nicht verstanden wird.</source>
        <translation>Sovita kielesi keskustelukumppaniin: työnjohtajan kanssa toisin kuin toimitusjohtajan kanssa, mutta aina selkeästi ja ilman ammattijargonia siellä, missä sitä ei ymmärretä.</translation>
    </message>
    <message>
        <source>Sprechen Sie langsam und halten Sie Blickkontakt, besonders bei Anweisungen. So sehen Sie, ob Sie verstanden wurden.</source>
        <translation>Puhu hitaasti ja pidä katsekontakti, erityisesti ohjeita antaessasi. Näin näet, onko sinut ymmärretty.</translation>
    </message>
    <message>
        <source>Diskutieren Sie ohne herabsetzende Formulierungen wie &quot;Das weiß doch jeder&quot;. Wer sich klein gemacht fühlt, sucht nicht mehr die Lösung, sondern die Revanche.</source>
        <translation>Keskustele ilman vähätteleviä sanontoja kuten &quot;Sen nyt tietää jokainen&quot;. Joka tuntee itsensä vähätellyksi, ei enää etsi ratkaisua vaan kostoa.</translation>
    </message>
    <message>
        <source>Wiederholen Sie eine berechtigte Forderung ruhig und unverändert, ohne sie jedes Mal neu zu begründen. Lange Rechtfertigungen laden zum Verhandeln ein.</source>
        <translation>Toista aiheellinen vaatimus rauhallisesti ja muuttamattomana perustelematta sitä joka kerta uudelleen. Pitkät perustelut houkuttelevat tinkimään.</translation>
    </message>
    <message>
        <source>Geben Sie bei berechtigten Forderungen nicht nach. Wer einmal nachgibt, wird beim nächsten Mal wieder auf die Probe gestellt.</source>
        <translation>Älä anna periksi aiheellisissa vaatimuksissa. Joka antaa kerran periksi, sitä koetellaan seuraavallakin kerralla.</translation>
    </message>
    <message>
        <source>Bestehen Sie auf einem deutschsprachigen Ansprechpartner der Firma auf der Baustelle. Anweisungen, die nicht verstanden werden, werden auch nicht ausgeführt.</source>
        <translation>Vaadi yritykseltä työmaalle yhteyshenkilö, joka puhuu kieltäsi. Ohjeita, joita ei ymmärretä, ei myöskään noudateta.</translation>
    </message>
    <message>
        <source>Loben Sie gute Arbeit ausdrücklich und zeitnah. Ein ehrliches Lob kostet nichts und wirkt länger als jede Ermahnung.</source>
        <translation>Kehu hyvää työtä selvästi ja viipymättä. Rehellinen kehu ei maksa mitään ja vaikuttaa pidempään kuin mikään huomautus.</translation>
    </message>
    <message>
        <source>Stellen Sie wenige, klare Regeln für die Baustelle auf und schreiben Sie sie fest, etwa in der Baustellenordnung und im Bautagebuch.</source>
        <translation>Laadi työmaalle muutama selkeä sääntö ja kirjaa ne, esimerkiksi työmaan järjestyssääntöihin ja työmaapäiväkirjaan.</translation>
    </message>
    <message>
        <source>Regeln verwässern, wenn Verstöße ohne Folgen bleiben. Sprechen Sie jeden Verstoß sofort an, auch den kleinen.</source>
        <translation>Säännöt vesittyvät, jos rikkomuksilla ei ole seurauksia. Puutu jokaiseen rikkomukseen heti, pienimpäänkin.</translation>
    </message>
    <message>
        <source>Anordnungen, etwa zur Sicherheit, werden nicht diskutiert. Erklären Sie den Grund einmal, danach gilt die Anordnung.</source>
        <translation>Määräyksistä, esimerkiksi turvallisuutta koskevista, ei neuvotella. Selitä syy kerran; sen jälkeen määräys on voimassa.</translation>
    </message>
    <message>
        <source>Bleiben Sie höflich, auch wenn der Ton rauer wird. Höflichkeit ist kein Zeichen von Schwäche, sondern von Überlegenheit.</source>
        <translation>Pysy kohteliaana, vaikka sävy kovenisi. Kohteliaisuus ei ole heikkouden vaan ylivoiman merkki.</translation>
    </message>
    <message>
        <source>Bauen Sie Sympathie und Vertrauen auf: grüßen Sie, merken Sie sich Namen, hören Sie zu. Auf einer Baustelle mit gutem Klima werden Probleme früher gemeldet.</source>
        <translation>Rakenna sympatiaa ja luottamusta: tervehdi, muista nimet, kuuntele. Hyvän ilmapiirin työmaalla ongelmista ilmoitetaan aiemmin.</translation>
    </message>
    <message>
        <source>Bei schwierigen Firmen hilft nur Härte in der Sache: Fristen schriftlich setzen, Mängel mit Fotos im Bautagebuch festhalten und angekündigte Schritte auch ausführen.</source>
        <translation>Hankalien yritysten kanssa auttaa vain tiukkuus asiassa: aseta määräajat kirjallisesti, kirjaa virheet valokuvineen työmaapäiväkirjaan ja toteuta ilmoittamasi toimet.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-weight:600;&quot;&gt;Nr. %1:&lt;/span&gt;&lt;br /&gt;</source>
        <translation>&lt;span style=&quot; font-weight:600;&quot;&gt;Nro %1:&lt;/span&gt;&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>HNXTipsWidgetClass</name>
    <message>
        <source>Tipps und Tricks</source>
        <translation>Vinkit ja niksit</translation>
    </message>
    <message>
        <source>Tipps beim Starten anzeigen</source>
        <translation>Näytä vinkit käynnistettäessä</translation>
    </message>
    <message>
        <source>Nächster Tipp</source>
        <translation>Seuraava vinkki</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Fehler</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Wörterbücher konnte nicht angelegt werden!</source>
        <translation>Sanakirjojen tallennuskansiota %1 
ei voitu luoda!</translation>
    </message>
    <message>
        <source>Wörterbuch-Datei %1 exisitert nicht.</source>
        <translation>Sanakirjatiedostoa %1 ei ole olemassa.</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Virhe oikeinkirjoituksen tarkistusmoduulin alustuksessa. Ota yhteyttä ohjelmiston valmistajaan.</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Henkilöä</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Työajan kirjaus</translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Työmaan miehitys</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Vastaava työnjohtaja</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Työnjohtaja(t)</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Työryhmän johtaja</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Ammattimies</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Apumies</translation>
    </message>
    <message>
        <source>Ihre QT-Installation unterstützt SQLITE nicht. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Qt-asennuksesi ei tue SQLITEa. Ota yhteyttä ohjelmiston valmistajaan.</translation>
    </message>
    <message>
        <source>Das digitale Bautagebuch</source>
        <translation>Digitaalinen työmaapäiväkirja</translation>
    </message>
    <message>
        <source>Programm wird gestartet …</source>
        <translation>Ohjelma käynnistyy …</translation>
    </message>
</context>
<context>
    <name>PDFReaderTimer</name>
    <message>
        <source>Drucken</source>
        <translation>Tulostus</translation>
    </message>
    <message>
        <source>Die PDF-Datei des Ausdrucks konnte nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.

Die Datei
%1
bleibt bis zum Beenden von Merkfolio erhalten. Sie können sie aus ihrem Ordner mit einem anderen Programm öffnen und drucken.</source>
        <translation>Tulosteen PDF-tiedostoa ei voitu avata. Ehkä PDF-tiedostojen katseluohjelmaa ei ole asetettu.

Tiedosto
%1
säilyy, kunnes Merkfolio suljetaan. Voit avata ja tulostaa sen kansiostaan toisella ohjelmalla.</translation>
    </message>
    <message>
        <source>Der Ordner der PDF-Datei konnte ebenfalls nicht geöffnet werden. Die Datei liegt bis zum Beenden von Merkfolio unter
%1</source>
        <translation>Myöskään PDF-tiedoston kansiota ei voitu avata. Kunnes Merkfolio suljetaan, tiedosto on sijainnissa
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Architekt</source>
        <translation>Arkkitehti</translation>
    </message>
    <message>
        <source>Karl</source>
        <translation>Matti</translation>
    </message>
    <message>
        <source>Mustermann</source>
        <translation>Meikäläinen</translation>
    </message>
    <message>
        <source>Mustermann &amp; Söhne</source>
        <translation>Meikäläinen &amp; Pojat</translation>
    </message>
    <message>
        <source>Musterstraße. 99</source>
        <translation>Esimerkkikatu 99</translation>
    </message>
    <message>
        <source>12345</source>
        <translation>12345</translation>
    </message>
    <message>
        <source>Musterstadt</source>
        <translation>Esimerkkilä</translation>
    </message>
    <message>
        <source>Tel. 0123-45678</source>
        <translation>Puh. 0123-45678</translation>
    </message>
    <message>
        <source>Fax 0123-456789</source>
        <translation>Faksi 0123-456789</translation>
    </message>
    <message>
        <source>Mobil 0178-7654321</source>
        <translation>Matkap. 0178-7654321</translation>
    </message>
    <message>
        <source>info@mustermann-soehne.de</source>
        <translation>info@meikalainen-pojat.fi</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Sää:</translation>
    </message>
    <message>
        <source>Temperatur: %1°C</source>
        <translation>Lämpötila: %1°C</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit: %1%</source>
        <translation>Ilmankosteus: %1%</translation>
    </message>
    <message>
        <source> um %1 Uhr</source>
        <translation> klo %1</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>klo %1</translation>
    </message>
    <message>
        <source>Temperatur: %1°C, Luftfeuchtigkeit: %2% um %3 Uhr</source>
        <translation>Lämpötila: %1°C, ilmankosteus: %2% klo %3</translation>
    </message>
    <message>
        <source>Anwesende:</source>
        <translation>Läsnä:</translation>
    </message>
    <message>
        <source>Bau-Besetzung:</source>
        <translation>Työmaan miehitys:</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 henkilöä</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Työn edistyminen:</translation>
    </message>
    <message>
        <source>(siehe Fotos)</source>
        <translation>(katso valokuvat)</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Viivästykset:</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Esteet:</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Vastaanotot:</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Virheluettelo</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Virheet:</translation>
    </message>
    <message>
        <source>Mängel ohne Firmenzuordnung:</source>
        <translation>Virheet ilman yritystä:</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Määräykset:</translation>
    </message>
    <message>
        <source>Zusatzleistungen:</source>
        <translation>Lisätyöt:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Tärkeät rakennustoimenpiteet:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Tarkastukset / mittaukset:</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Puuttumiset kantaviin rakenteisiin:</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Erityiset tapahtumat:</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Rakennusmateriaalit:</translation>
    </message>
    <message>
        <source>von Firma: %1</source>
        <translation>yritykseltä: %1</translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation>Materiaalin lämpötila: %1°C</translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation>Työolosuhteet: %1</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Työvaiheet: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Koekappaleet:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Koekappaleita valmistettiin. Katso liitteenä oleva pöytäkirja.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Piirustukset ja asiakirjat:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Luovutettu: %1</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation>Kuva %1 / %2 työn edistymisestä</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Kuva %1 / %2 virheistä</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation>Kuva %1 / %2 esteistä</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Päivämäärä: %1</translation>
    </message>
    <message>
        <source>Baubericht-Nr.: %1</source>
        <translation>Raportin nro: %1</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count}</source>
        <translation>Sivu ${page.cur}/${page.count}</translation>
    </message>
    <message>
        <source>Baubericht-Nr.:</source>
        <translation>Raportin nro:</translation>
    </message>
    <message>
        <source>Baubegehung vom %1</source>
        <translation>Työmaakatselmus %1</translation>
    </message>
    <message>
        <source>Baubegehung vom:</source>
        <translation>Työmaakatselmus:</translation>
    </message>
    <message>
        <source>Ort        Datum        Unterschrift Bauleitung</source>
        <translation>Paikka        Päivämäärä        Työmaan johdon allekirjoitus</translation>
    </message>
    <message>
        <source>Dokument: %1</source>
        <translation>Asiakirja: %1</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Muut muistiinpanot:</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Puhelinmuistiinpanot:</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Huomautukset:</translation>
    </message>
    <message>
        <source>%1 Mannstunden</source>
        <translation>%1 miestyötuntia</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten:</source>
        <translation>Työmaan miehitys ja tuntilistat:</translation>
    </message>
    <message>
        <source>Baustellenbesetzung am %1:</source>
        <translation>Työmaan miehitys %1:</translation>
    </message>
    <message>
        <source>Gesamtstunden nach Firmen:</source>
        <translation>Tunnit yhteensä yrityksittäin:</translation>
    </message>
    <message>
        <source>am %2</source>
        <translation>%2</translation>
    </message>
    <message>
        <source>vom %2 bis %3</source>
        <translation>%2 - %3</translation>
    </message>
    <message>
        <source>- ohne Firmenzuordnung -</source>
        <translation>- ilman yritystä -</translation>
    </message>
    <message>
        <source>keine Stunden erfasst</source>
        <translation>tunteja ei kirjattu</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Kalusto ja koneet:</translation>
    </message>
    <message>
        <source>Zugang: %1 Uhr</source>
        <translation>Saapuminen: klo %1</translation>
    </message>
    <message>
        <source>Abgang: %1 Uhr</source>
        <translation>Lähtö: klo %1</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Seisonta-aika: </translation>
    </message>
    <message>
        <source>Einsatzzeit: </source>
        <translation>Käyttöaika: </translation>
    </message>
    <message>
        <source>Stillstandsgründe: %1</source>
        <translation>Seisonnan syyt: %1</translation>
    </message>
    <message>
        <source>Einsatzzeiten:
</source>
        <translation>Käyttöajat:
</translation>
    </message>
    <message>
        <source>Stillstandszeiten:
</source>
        <translation>Seisonta-ajat:
</translation>
    </message>
    <message>
        <source>Leistungszeit: </source>
        <translation>Työaika: </translation>
    </message>
    <message>
        <source>Notiz: </source>
        <translation>Huomautus: </translation>
    </message>
    <message>
        <source>Summen:</source>
        <translation>Summat:</translation>
    </message>
    <message>
        <source>Geräteeinsatz Zusammenfassung</source>
        <translation>Kalustonkäytön yhteenveto</translation>
    </message>
    <message>
        <source>Geräteeinsatz nach Firmen</source>
        <translation>Kalustonkäyttö yrityksittäin</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Kuva %1 / %2 tärkeistä rakennustoimenpiteistä</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation>Kuva %1 / %2 rakennusmateriaaleista</translation>
    </message>
    <message>
        <source>Bilder zum Leistungsstand</source>
        <translation>Kuvat työn edistymisestä</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Kuvat kirjatuista virheistä</translation>
    </message>
    <message>
        <source>Bilder zu Behinderungen</source>
        <translation>Kuvat esteistä</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Kuvat tärkeistä rakennustoimenpiteistä</translation>
    </message>
    <message>
        <source>Bilder zu Baustoffen</source>
        <translation>Kuvat rakennusmateriaaleista</translation>
    </message>
    <message>
        <source>1 Bild im Anhang</source>
        <translation>1 kuva liitteenä</translation>
    </message>
    <message>
        <source>%1 Bilder im Anhang</source>
        <translation>%1 kuvaa liitteenä</translation>
    </message>
    <message>
        <source>Bild %1 von %2 zu Mangel:</source>
        <translation>Kuva %1 / %2 virheestä:</translation>
    </message>
    <message>
        <source>Bilder mit Mangelzuordnung</source>
        <translation>Virheisiin kohdistetut kuvat</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Kuvat ilman virhettä</translation>
    </message>
    <message>
        <source>(siehe Foto)</source>
        <translation>(katso valokuva)</translation>
    </message>
    <message>
        <source>(siehe %1 Fotos)</source>
        <translation>(katso %1 valokuvaa)</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Yritys: </translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Valokuvan otsikko: </translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Tiedostovirhe</translation>
    </message>
    <message>
        <source>Die Zeichenkodierung %1 des Wörterbuchs %2 wird nicht unterstützt.</source>
        <translation>Sanakirjan %2 merkistökoodausta %1 ei tueta.</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden</source>
        <translation>Käyttäjän sanakirjaa kohteessa %1 ei voitu avata</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.
(Evtl. fehlende Schreibrechte)
Hinzufügen des Wortes nicht möglich!</source>
        <translation>Käyttäjän sanakirjaa kohteessa %1 ei voitu avata.
(Kirjoitusoikeudet saattavat puuttua)
Sanaa ei voi lisätä!</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>Tiedostoa %1 ei voi lukea.</translation>
    </message>
    <message>
        <source>Kurzanleitung Dropbox Synchronisation</source>
        <translation>Dropbox-synkronoinnin lyhyt ohje</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Fotoalbum</source>
        <translation>Valokuva-albumi</translation>
    </message>
    <message>
        <source>Das Fotoalbum konnte nicht geschrieben werden: %1</source>
        <translation>Valokuva-albumia ei voitu kirjoittaa: %1</translation>
    </message>
    <message>
        <source>Der Export der Firmenliste für einen Pocket PC</source>
        <translation>Yritysluettelon vienti Pocket PC:lle</translation>
    </message>
    <message>
        <source>Der Export eines Bauberichtes für einen Pocket PC</source>
        <translation>Raportin vienti Pocket PC:lle</translation>
    </message>
    <message>
        <source>Der Import eines Bauberichtes aus einem Pocket PC</source>
        <translation>Raportin tuonti Pocket PC:ltä</translation>
    </message>
    <message>
        <source>Pocket PC</source>
        <translation>Pocket PC</translation>
    </message>
    <message>
        <source>%1 ist auf diesem System nicht möglich: Der Austausch mit einem Pocket PC wird nicht unterstützt.</source>
        <translation>%1 ei ole mahdollinen tässä järjestelmässä: tiedonsiirtoa Pocket PC:n kanssa ei tueta.</translation>
    </message>
    <message>
        <source>Bericht %1 vom %2</source>
        <translation>Raportti %1, %2</translation>
    </message>
    <message>
        <source>Keine Fotos</source>
        <translation>Ei valokuvia</translation>
    </message>
    <message>
        <source>Bautagesbericht</source>
        <translation>Päiväraportti</translation>
    </message>
    <message>
        <source>Seite ${page.cur} von ${page.count}</source>
        <translation>Sivu ${page.cur} / ${page.count}</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Yritysluettelo</translation>
    </message>
    <message>
        <source>Firmen und Gewerke</source>
        <translation>Yritykset ja urakkalajit</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Henkilöä</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Telefon / E-Mail</source>
        <translation>Puhelin / sähköposti</translation>
    </message>
    <message>
        <source>Bautagesbericht Nr. ______</source>
        <translation>Päiväraportti nro ______</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Kellonaika</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Sää</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Läsnä</translation>
    </message>
    <message>
        <source>Arbeitskräfte</source>
        <translation>Työvoima</translation>
    </message>
    <message>
        <source>Arbeitsfortschritt</source>
        <translation>Työn edistyminen</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Virheet</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse</source>
        <translation>Erityiset tapahtumat</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Huomautukset</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Viivästykset</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Esteet</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Vastaanotot</translation>
    </message>
    <message>
        <source>Bautagesbericht Nr. %1</source>
        <translation>Päiväraportti nro %1</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Yritys</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Määrä</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Laji</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Tunnit</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen</source>
        <translation>Tarkastukset / mittaukset</translation>
    </message>
    <message>
        <source>Anordnungen</source>
        <translation>Määräykset</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Zusätzliche Leistungen</source>
        <translation>Lisätyöt</translation>
    </message>
    <message>
        <source>Bedenken</source>
        <translation>Huomautukset</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Tärkeät rakennustoimenpiteet</translation>
    </message>
    <message>
        <source>von</source>
        <translation>alkaen</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>asti</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Paikka</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Kalusto</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Kone</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Käyttökohde</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Valokuvat</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation>Kuva %1 / %2 työn edistymisestä</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Kuva %1 / %2 virheistä</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation>Kuva %1 / %2 esteistä</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Kuva %1 / %2 tärkeistä rakennustoimenpiteistä</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation>Kuva %1 / %2 rakennusmateriaaleista</translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Valokuvan otsikko: </translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Päivämäärä: %1</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Yritys: </translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke</source>
        <translation>Puuttumiset kantaviin rakenteisiin</translation>
    </message>
    <message>
        <source>Telefonnotizen</source>
        <translation>Puhelinmuistiinpanot</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Rakennusmateriaalit</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Rakennusmateriaali</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Määrä</translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation>Materiaalin lämpötila: %1°C</translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation>Työolosuhteet: %1</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Työvaiheet: %1</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Koekappaleet</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Koekappaleita valmistettiin. Katso liitteenä oleva pöytäkirja.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Piirustukset ja asiakirjat</translation>
    </message>
    <message>
        <source>Plan-Nr.</source>
        <translation>Piirustusnro</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeksi</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Käyttöaika</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Seisonta-aika: </translation>
    </message>
</context>
</TS>
