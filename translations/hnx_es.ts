<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>CMfCompanyIdentity</name>
    <message>
        <source>nicht eindeutig zuzuordnen</source>
        <translation>no se puede asignar con certeza</translation>
    </message>
    <message>
        <source>Keiner Firma eindeutig zuzuordnen und daher bei keiner Firma aufgeführt: %1 aus abgeschlossenen Berichten.</source>
        <translation>No se puede asignar con certeza a una empresa y por eso no figura en ninguna empresa: %1 de informes cerrados.</translation>
    </message>
    <message>
        <source>Keiner Firma eindeutig zuzuordnen und daher getrennt unter dem Namen im Baubericht aufgeführt: %1 aus abgeschlossenen Berichten.</source>
        <translation>No se puede asignar con certeza a una empresa y por eso figura aparte con el nombre del informe: %1 de informes cerrados.</translation>
    </message>
</context>
<context>
    <name>CMfConfigDialog</name>
    <message>
        <source>Beispiel Kopfzeile</source>
        <translation>Ejemplo de encabezado</translation>
    </message>
    <message>
        <source>Beispiel Überschriften</source>
        <translation>Ejemplo de títulos</translation>
    </message>
    <message>
        <source>Beispiel Normaltext</source>
        <translation>Ejemplo de texto normal</translation>
    </message>
    <message>
        <source>Beispiel Fußzeile</source>
        <translation>Ejemplo de pie de página</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Überschriften</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>Normaltext</source>
        <translation>Texto normal</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>&amp;Standardeinstellungen</source>
        <translation>Valores &amp;predeterminados</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Cambiar fuentes</translation>
    </message>
</context>
<context>
    <name>CMfMangelListeDialog</name>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Imprimir lista de defectos</translation>
    </message>
    <message>
        <source> Mängelliste.pdf</source>
        <translation> Lista de defectos.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Mängel</source>
        <translation>Selección de defectos</translation>
    </message>
    <message>
        <source>&amp;Mängel aller Bauberichte</source>
        <translation>Defectos de &amp;todos los informes</translation>
    </message>
    <message>
        <source>Mängel aus aktuellem &amp;Baubericht</source>
        <translation>Defectos del informe &amp;actual</translation>
    </message>
    <message>
        <source>Nur Mängel der &amp;Firma</source>
        <translation>Solo defectos de la &amp;empresa</translation>
    </message>
    <message>
        <source>Mängel &amp;ohne Firmenzuordnung</source>
        <translation>Defectos &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Imprimir lista de obstrucciones</translation>
    </message>
    <message>
        <source> Behinderungen.pdf</source>
        <translation> Obstrucciones.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Behinderungen</source>
        <translation>Selección de obstrucciones</translation>
    </message>
    <message>
        <source>&amp;Behinderungen aller Bauberichte</source>
        <translation>Obstrucciones de &amp;todos los informes</translation>
    </message>
    <message>
        <source>Behinderungen aus &amp;aktuellem Baubericht</source>
        <translation>Obstrucciones del informe &amp;actual</translation>
    </message>
    <message>
        <source>Nur Behinderungen der &amp;Firma</source>
        <translation>Solo obstrucciones de la &amp;empresa</translation>
    </message>
    <message>
        <source>Behinderungen &amp;ohne Firmenzuordnung</source>
        <translation>Obstrucciones &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Imprimir lista de retrasos</translation>
    </message>
    <message>
        <source> Verzüge.pdf</source>
        <translation> Retrasos.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Verzüge</source>
        <translation>Selección de retrasos</translation>
    </message>
    <message>
        <source>&amp;Verzüge aller Bauberichte</source>
        <translation>Retrasos de &amp;todos los informes</translation>
    </message>
    <message>
        <source>Verzüge aus aktuellem &amp;Baubericht</source>
        <translation>Retrasos del informe &amp;actual</translation>
    </message>
    <message>
        <source>Nur Verzüge der &amp;Firma</source>
        <translation>Solo retrasos de la &amp;empresa</translation>
    </message>
    <message>
        <source>Verzüge &amp;ohne Firmenzuordnung</source>
        <translation>Retrasos &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Imprimir lista de instrucciones</translation>
    </message>
    <message>
        <source> Weisungen.pdf</source>
        <translation> Instrucciones.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Weisungen</source>
        <translation>Selección de instrucciones</translation>
    </message>
    <message>
        <source>&amp;Weisungen aller Bauberichte</source>
        <translation>Instrucciones de &amp;todos los informes</translation>
    </message>
    <message>
        <source>Weisungen aus aktuellem &amp;Baubericht</source>
        <translation>Instrucciones del informe &amp;actual</translation>
    </message>
    <message>
        <source>Nur Weisungen der &amp;Firma</source>
        <translation>Solo instrucciones de la &amp;empresa</translation>
    </message>
    <message>
        <source>Weisungen &amp;ohne Firmenzuordnung</source>
        <translation>Instrucciones &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Imprimir lista de servicios adicionales</translation>
    </message>
    <message>
        <source> Zusatzleistungen.pdf</source>
        <translation> Servicios adicionales.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Zusatzleistungen</source>
        <translation>Selección de servicios adicionales</translation>
    </message>
    <message>
        <source>&amp;Zusatzleistungen aller Bauberichte</source>
        <translation>Servicios adicionales de &amp;todos los informes</translation>
    </message>
    <message>
        <source>Zusatzleistungen aus aktuellem &amp;Baubericht</source>
        <translation>Servicios adicionales del informe &amp;actual</translation>
    </message>
    <message>
        <source>Nur Zusatzleistungen der &amp;Firma</source>
        <translation>Solo servicios adicionales de la &amp;empresa</translation>
    </message>
    <message>
        <source>Zusatzleistungen &amp;ohne Firmenzuordnung</source>
        <translation>Servicios adicionales &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Imprimir lista de materiales</translation>
    </message>
    <message>
        <source> Baustoffe.pdf</source>
        <translation> Materiales.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baustoffe</source>
        <translation>Selección de materiales</translation>
    </message>
    <message>
        <source>&amp;Baustoffe aller Bauberichte</source>
        <translation>Materiales de &amp;todos los informes</translation>
    </message>
    <message>
        <source>Baustoffe aus &amp;aktuellem Baubericht</source>
        <translation>Materiales del informe &amp;actual</translation>
    </message>
    <message>
        <source>Nur Baustoffe der &amp;Firma</source>
        <translation>Solo materiales de la &amp;empresa</translation>
    </message>
    <message>
        <source>Baustoffe &amp;ohne Firmenzuordnung</source>
        <translation>Materiales &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Liste der wichtigen Baumaßnahmen drucken</source>
        <translation>Imprimir lista de medidas constructivas importantes</translation>
    </message>
    <message>
        <source> Baumaßnahmen.pdf</source>
        <translation> Medidas constructivas.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baumaßnahmen</source>
        <translation>Selección de medidas constructivas</translation>
    </message>
    <message>
        <source>&amp;Baumaßnahmen aller Bauberichte</source>
        <translation>Medidas constructivas de &amp;todos los informes</translation>
    </message>
    <message>
        <source>Baumaßnahmen aus &amp;aktuellem Baubericht</source>
        <translation>Medidas constructivas del informe &amp;actual</translation>
    </message>
    <message>
        <source>Nur Baumaßnahmen der &amp;Firma</source>
        <translation>Solo medidas constructivas de la &amp;empresa</translation>
    </message>
    <message>
        <source>Baumaßnahmen &amp;ohne Firmenzuordnung</source>
        <translation>Medidas constructivas &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Liste der Pläne und Dokumente drucken</source>
        <translation>Imprimir lista de planos y documentos</translation>
    </message>
    <message>
        <source> Pläne_Dokumente.pdf</source>
        <translation> Planos_Documentos.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Pläne und Dokumente</source>
        <translation>Selección de planos y documentos</translation>
    </message>
    <message>
        <source>&amp;Pläne und Dokumente aller Bauberichte</source>
        <translation>Planos y documentos de &amp;todos los informes</translation>
    </message>
    <message>
        <source>Pläne und Dokumente aus aktuellem &amp;Baubericht</source>
        <translation>Planos y documentos del informe &amp;actual</translation>
    </message>
    <message>
        <source>Nur Pläne und Dokumente der &amp;Firma</source>
        <translation>Solo planos y documentos de la &amp;empresa</translation>
    </message>
    <message>
        <source>Pläne und Dokumente &amp;ohne Firmenzuordnung</source>
        <translation>Planos y documentos &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten</source>
        <translation>Personal de obra y listas de horas</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Imprimir personal de obra</translation>
    </message>
    <message>
        <source> Baubesetzung.pdf</source>
        <translation> Personal de obra.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baubesetzung</source>
        <translation>Selección de personal de obra</translation>
    </message>
    <message>
        <source>&amp;Baubesetzung aller Bauberichte</source>
        <translation>Personal de obra de &amp;todos los informes</translation>
    </message>
    <message>
        <source>Baubesetzung aus aktuellem &amp;Baubericht</source>
        <translation>Personal de obra del informe &amp;actual</translation>
    </message>
    <message>
        <source>Nur Baubesetzung der &amp;Firma</source>
        <translation>Solo personal de obra de la &amp;empresa</translation>
    </message>
    <message>
        <source>Auch Baubesetzung &amp;ohne Firmenzuordnung</source>
        <translation>También personal de obra &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Uso de equipos</translation>
    </message>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Imprimir uso de equipos</translation>
    </message>
    <message>
        <source> Geräteeinsatz.pdf</source>
        <translation> Uso de equipos.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Geräte und Maschinen</source>
        <translation>Selección de equipos y máquinas</translation>
    </message>
    <message>
        <source>&amp;Geräte und Maschinen aller Bauberichte</source>
        <translation>Equipos y máquinas de &amp;todos los informes</translation>
    </message>
    <message>
        <source>Geräte und Maschinen aus aktuellem &amp;Baubericht</source>
        <translation>Equipos y máquinas del informe &amp;actual</translation>
    </message>
    <message>
        <source>Nur Geräte und Maschinen der &amp;Firma</source>
        <translation>Solo equipos y máquinas de la &amp;empresa</translation>
    </message>
    <message>
        <source>Auch Geräte und Maschinen &amp;ohne Firmenzuordnung</source>
        <translation>También equipos y máquinas &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Empresas</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Guardar como &amp;PDF</translation>
    </message>
    <message>
        <source>Alle wählen</source>
        <translation>Marcar todas</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Nach &amp;Datum</source>
        <translation>Por &amp;fecha</translation>
    </message>
    <message>
        <source>von</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>Por fecha de registro</translation>
    </message>
    <message>
        <source>Nach Datum</source>
        <translation>Por fecha</translation>
    </message>
    <message>
        <source>Nach Aufarbeitungsdatum</source>
        <translation>Por fecha de subsanación</translation>
    </message>
    <message>
        <source>Nach Beseitigungsdatum</source>
        <translation>Por fecha de eliminación</translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Nach Firmenname</source>
        <translation>Por nombre de empresa</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtstundenanzahl</source>
        <translation>&amp;Lista adicional de empresas con total de horas</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtleistungszeiten</source>
        <translation>&amp;Lista adicional de empresas con total de tiempos de trabajo</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder innerhalb der Liste</source>
        <translation>Imágenes dentro de la lista</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder als Anhang</source>
        <translation>Imágenes como anexo</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Imágenes sin defecto asignado</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Sie haben keine Firma gewählt!</source>
        <translation>¡No ha seleccionado ninguna empresa!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Mängel!</source>
        <translation>¡La selección no contiene defectos!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Behinderungen!</source>
        <translation>¡La selección no contiene obstrucciones!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Verzüge!</source>
        <translation>¡La selección no contiene retrasos!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Weisungen!</source>
        <translation>¡La selección no contiene instrucciones!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Zusatzleistungen!</source>
        <translation>¡La selección no contiene servicios adicionales!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Baustoffe!</source>
        <translation>¡La selección no contiene materiales!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine wichtigen Baumaßnahmen!</source>
        <translation>¡La selección no contiene medidas constructivas importantes!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Pläne und Dokumente!</source>
        <translation>¡La selección no contiene planos ni documentos!</translation>
    </message>
</context>
<context>
    <name>CMfMangelPrintout</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Eliminación hasta: </translation>
    </message>
    <message>
        <source>1 Mangel</source>
        <translation>1 defecto</translation>
    </message>
    <message>
        <source>%1 Mängel</source>
        <translation>%1 defectos</translation>
    </message>
</context>
<context>
    <name>CMfPrintFirmList</name>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Telefax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Handy:</source>
        <translation>Móvil:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo electrónico:</translation>
    </message>
</context>
<context>
    <name>CMfPrintPreview</name>
    <message>
        <source>Seite %1/%2</source>
        <translation>Página %1/%2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Vista previa de impresión</translation>
    </message>
</context>
<context>
    <name>CMfPrintout</name>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Guardar como documento PDF</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits und kann nicht überschrieben werden.
Überprüfen Sie
- ob die Datei bereits geöffnet ist
- Ihre Schreibrechte für die Datei.</source>
        <translation>El archivo
%1
ya existe y no se puede sobrescribir.
Compruebe
- si el archivo ya está abierto
- sus permisos de escritura para el archivo.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Druck-Ansicht kann nicht angezeigt werden, weil die Seite
%1
nicht gespeichert werden konnte.</source>
        <translation>No se puede mostrar la vista previa de impresión porque no se pudo guardar la página
%1</translation>
    </message>
    <message>
        <source>Der Dateiname
%1
ist zu lang. Bitte wählen Sie einen kürzeren Namen.</source>
        <translation>El nombre de archivo
%1
es demasiado largo. Elija un nombre más corto.</translation>
    </message>
    <message>
        <source>In den Ordner
%1
kann keine Datei geschrieben werden.
Überprüfen Sie Ihre Schreibrechte für den Ordner.</source>
        <translation>En la carpeta
%1
no se puede escribir ningún archivo.
Compruebe sus permisos de escritura para la carpeta.</translation>
    </message>
    <message>
        <source>Für den Ausdruck konnte kein temporärer Ordner angelegt werden.</source>
        <translation>No se pudo crear una carpeta temporal para la impresión.</translation>
    </message>
    <message>
        <source>Die PDF-Datei
%1
wurde nicht geschrieben.</source>
        <translation>El archivo PDF
%1
no se ha escrito.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht angelegt werden.</source>
        <translation>El archivo
%1
no se puede crear.</translation>
    </message>
    <message>
        <source>Kopf- und Fußzeile</source>
        <translation>Encabezado y pie de página</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Die Schriftgröße wurde herabgesetzt, damit alles auf die Seiten passt:</source>
        <translation>Se ha reducido el tamaño de la fuente para que todo quepa en las páginas:</translation>
    </message>
    <message>
        <source>Diese Angaben fanden auf den Seiten keinen Platz und wurden nicht gedruckt:</source>
        <translation>Estos datos no cabían en las páginas y no se han impreso:</translation>
    </message>
    <message>
        <source>Diese Bilder fanden auf den Seiten nicht den Platz für 15 mm auf ihrer kürzeren Seite und wurden kleiner gedruckt:</source>
        <translation>Estas fotos no encontraron en las páginas espacio para 15 mm en su lado más corto y se han impreso más pequeñas:</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutAuxiliaryServices</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDelays</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Subsanación hasta: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDeliveries</name>
    <message>
        <source>Plandatum: </source>
        <translation>Fecha del plano: </translation>
    </message>
    <message>
        <source>Übergeben am: </source>
        <translation>Entregado el: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDirectives</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutEquipment</name>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Imprimir uso de equipos</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!</source>
        <translation>¡El rango de fechas seleccionado no contiene uso de equipos!</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Parada: </translation>
    </message>
    <message>
        <source>Einsatzzeiten: </source>
        <translation>Tiempos de uso: </translation>
    </message>
    <message>
        <source>Leistungszeiten: </source>
        <translation>Tiempos de trabajo: </translation>
    </message>
    <message>
        <source>1 Geräteeinsatz</source>
        <translation>1 uso de equipos</translation>
    </message>
    <message>
        <source>%1 Geräteeinsätze</source>
        <translation>%1 usos de equipos</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutMaterials</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutObstructions</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Eliminación hasta: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutReport</name>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Eliminación hasta: </translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Subsanación hasta: </translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Für den Ausdruck konnte kein temporärer Ordner angelegt werden.</source>
        <translation>No se pudo crear una carpeta temporal para la impresión.</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Bild kann nicht gelesen werden</source>
        <translation>No se puede leer la imagen</translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>etc...</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>horas-hombre</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>persona</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>personas</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Berichtskopf</source>
        <translation>Encabezado del informe</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutSettings</name>
    <message>
        <source>Seitenränder</source>
        <translation>Márgenes de página</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Derecha:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Abajo:</translation>
    </message>
    <message>
        <source>Standardeinstellungen</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Configuración de impresión</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutTimeRecording</name>
    <message>
        <source>%1 (Fortsetzung)</source>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Imprimir personal de obra</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keine Berichte!</source>
        <translation>¡El rango de fechas seleccionado no contiene informes!</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>horas-hombre</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>persona</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>personas</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Baubesetzung!</source>
        <translation>¡La selección no contiene personal de obra!</translation>
    </message>
    <message>
        <source>im Baubericht: %1</source>
        <translation>en el informe: %1</translation>
    </message>
</context>
<context>
    <name>CMfProjectLogoDialog</name>
    <message>
        <source>Logo bearbeiten</source>
        <translation>Editar logotipo</translation>
    </message>
    <message>
        <source>Erstes Logo</source>
        <translation>Primer logotipo</translation>
    </message>
    <message>
        <source>Zweites Logo</source>
        <translation>Segundo logotipo</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CMfProjectLogoPanel</name>
    <message>
        <source>Neues Logo einfügen</source>
        <translation>Insertar nuevo logotipo</translation>
    </message>
    <message>
        <source>Aktuelles Logo entfernen</source>
        <translation>Quitar logotipo actual</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Alineación:</translation>
    </message>
    <message>
        <source>Logo auswählen</source>
        <translation>Seleccionar logotipo</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Imágenes (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>CMfTablePrintout</name>
    <message>
        <source>Die Tabelle konnte nicht formatiert werden.
Bitte wählen Sie eine Schriftgröße kleiner als 6-Punktschrift.</source>
        <translation>No se pudo formatear la tabla.
Elija un tamaño de fuente menor de 6 puntos.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Diese Bilder konnten nicht gelesen werden und sind durch einen Platzhalter ersetzt: Foto-Nr. %1</source>
        <translation>Estas imágenes no se pudieron leer y se han sustituido por un marcador: foto n.º %1</translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>etc...</translation>
    </message>
    <message>
        <source>1 Eintrag</source>
        <translation>1 entrada</translation>
    </message>
    <message>
        <source>%1 Einträge</source>
        <translation>%1 entradas</translation>
    </message>
</context>
<context>
    <name>CompleterEditor</name>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Tiempo nubosidad</translation>
    </message>
    <message>
        <source>wolkenlos</source>
        <translation>despejado</translation>
    </message>
    <message>
        <source>heiter</source>
        <translation>soleado</translation>
    </message>
    <message>
        <source>wolkig</source>
        <translation>nuboso</translation>
    </message>
    <message>
        <source>stark bewölkt</source>
        <translation>muy nuboso</translation>
    </message>
    <message>
        <source>bedeckt</source>
        <translation>cubierto</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Tiempo precipitación</translation>
    </message>
    <message>
        <source>trocken</source>
        <translation>seco</translation>
    </message>
    <message>
        <source>Niesel</source>
        <translation>llovizna</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>lluvia</translation>
    </message>
    <message>
        <source>Schauer</source>
        <translation>chubascos</translation>
    </message>
    <message>
        <source>Hagel</source>
        <translation>granizo</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>nieve</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>tormenta</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>niebla</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Tiempo viento</translation>
    </message>
    <message>
        <source>windstill</source>
        <translation>sin viento</translation>
    </message>
    <message>
        <source>windig</source>
        <translation>ventoso</translation>
    </message>
    <message>
        <source>böig</source>
        <translation>racheado</translation>
    </message>
    <message>
        <source>stürmisch</source>
        <translation>tormentoso</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Beispiel &quot;Beton&quot;:</source>
        <translation>Ejemplo &quot;hormigón&quot;:</translation>
    </message>
    <message>
        <source>Zement, Zuschläge, Zusatzmittel, Zusatzstoffe</source>
        <translation>Cemento, áridos, aditivos, adiciones</translation>
    </message>
    <message>
        <source>Baustellenbeton..., mit Zuschlag..., Zusätze..., Zementgehalt...</source>
        <translation>Hormigón de obra..., con árido..., aditivos..., contenido de cemento...</translation>
    </message>
    <message>
        <source>Transportbeton..., Betonsortenverzeichnis..., Fahrzeugvz...</source>
        <translation>Hormigón preparado..., lista de tipos de hormigón..., lista de vehículos...</translation>
    </message>
    <message>
        <source>Betonfertigteile..., Bauteil..., Bauabschnitt...</source>
        <translation>Prefabricados de hormigón..., elemento..., tramo...</translation>
    </message>
    <message>
        <source>Betonstahl..., Sorte...</source>
        <translation>Acero de armar..., tipo...</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>geliefert</source>
        <translation>entregado</translation>
    </message>
    <message>
        <source>gelagert</source>
        <translation>almacenado</translation>
    </message>
    <message>
        <source>eingebaut</source>
        <translation>colocado</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Lieferschein-Nr.:</source>
        <translation>N.º de albarán:</translation>
    </message>
    <message>
        <source>Chargen-Nr.:</source>
        <translation>N.º de lote:</translation>
    </message>
    <message>
        <source>Lagerplatz:</source>
        <translation>Lugar de almacenamiento:</translation>
    </message>
    <message>
        <source>Einbauort:</source>
        <translation>Lugar de colocación:</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unidad</translation>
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
        <translation>Medidas constructivas</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Beton einbringen, Betontemp., LuftTemp., Witterung...</source>
        <translation>Vertido de hormigón, temp. del hormigón, temp. del aire, tiempo...</translation>
    </message>
    <message>
        <source>Ausschal-Arbeiten...</source>
        <translation>Desencofrado...</translation>
    </message>
    <message>
        <source>Nachbehandlung, Methode, Dauer...</source>
        <translation>Curado, método, duración...</translation>
    </message>
    <message>
        <source>Betonprobekörper..., Bezeichnung..., Bauteil..., Prüfergebnis...</source>
        <translation>Probetas de hormigón..., designación..., elemento..., resultado del ensayo...</translation>
    </message>
    <message>
        <source>Frischbetonuntersuchung..., </source>
        <translation>Ensayo de hormigón fresco..., </translation>
    </message>
    <message>
        <source>Tragwerk-Eingriffe</source>
        <translation>Intervenciones en la estructura</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Registro de horas</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Jefe de obra</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Encargado/s</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Capataz</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Oficial</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Peón</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Nombre del local</translation>
    </message>
    <message>
        <source>Büro</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Cocina</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>Aseo</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Pasillo</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>N.º de libro de locales</translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation>SO-001</translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation>PB-001</translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation>PA-001</translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation>BC-001</translation>
    </message>
    <message>
        <source>&lt;Neuer Eintrag&gt;</source>
        <translation>&lt;Nueva entrada&gt;</translation>
    </message>
    <message>
        <source>Alle Completer zurücksetzen</source>
        <translation>Restablecer todas las listas de palabras</translation>
    </message>
    <message>
        <source>Alle Completer werden auf den Auslieferungszustand zurückgesetzt.
Alle eingegebenen Textvorschläge werden dabei gelöscht!</source>
        <translation>Todas las listas de palabras se restablecen a su estado original.
¡Se eliminarán todas las sugerencias de texto introducidas!</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>¿Desea descartar los cambios?</translation>
    </message>
</context>
<context>
    <name>CompleterEditorClass</name>
    <message>
        <source>Autovervollständigen bearbeiten</source>
        <translation>Editar autocompletado</translation>
    </message>
    <message>
        <source>Textvorschläge aktivieren:</source>
        <translation>Activar sugerencias de texto:</translation>
    </message>
    <message>
        <source>Schaltet alle Completer ein</source>
        <translation>Activa todas las listas de palabras</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Schaltet alle Completer aus</source>
        <translation>Desactiva todas las listas de palabras</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Fügt dem aktuellen Completer einen Eintrag hinzu</source>
        <translation>Añade una entrada a la lista de palabras actual</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>Entfernt den selektierten Eintrag aus dem Completer</source>
        <translation>Quita la entrada seleccionada de la lista de palabras</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Eliminar entrada</translation>
    </message>
    <message>
        <source>Löscht alle Einträge des aktuellen Completers</source>
        <translation>Elimina todas las entradas de la lista de palabras actual</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Setzt alles auf den Auslieferzustand zurück</source>
        <translation>Restablece todo al estado original</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CompleterModel</name>
    <message>
        <source>Feld</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>HNXAudioPlayer</name>
    <message>
        <source>Sprachaufnahme abspielen</source>
        <translation>Reproducir grabación de voz</translation>
    </message>
    <message>
        <source>Lautstärke einstellen</source>
        <translation>Ajustar volumen</translation>
    </message>
    <message>
        <source>Geben Sie hier den Text ein</source>
        <translation>Introduzca aquí el texto</translation>
    </message>
    <message>
        <source>Abspielpostion</source>
        <translation>Posición de reproducción</translation>
    </message>
    <message>
        <source>Gesamtlänge der Aufnahme</source>
        <translation>Duración total de la grabación</translation>
    </message>
    <message>
        <source>Abspielposition einstellen</source>
        <translation>Ajustar posición de reproducción</translation>
    </message>
    <message>
        <source>5 Sekunden zurückspringen
Sie können auch die Tastenkombination Strg + Pfeil links verwenden</source>
        <translation>Retroceder 5 segundos
También puede usar la combinación de teclas Ctrl + flecha izquierda</translation>
    </message>
    <message>
        <source>Play / Pause
Sie können auch die Tastenkombination Strg + Pfeil unten verwenden</source>
        <translation>Reproducir / Pausa
También puede usar la combinación de teclas Ctrl + flecha abajo</translation>
    </message>
    <message>
        <source>5 Sekunden vorspringen
Sie können auch die Tastenkombination Strg + Pfeil rechts verwenden</source>
        <translation>Avanzar 5 segundos
También puede usar la combinación de teclas Ctrl + flecha derecha</translation>
    </message>
    <message>
        <source>Aufnahme löschen</source>
        <translation>Eliminar grabación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Beenden und Text übernehmen</source>
        <translation>Terminar y aceptar el texto</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Beenden und Text verwerfen</source>
        <translation>Terminar y descartar el texto</translation>
    </message>
    <message>
        <source>Bitte spielen Sie das Diktat ab und schreiben Sie den Text in das Text-Feld. Folgende Tastenkombinationen stehen zur Verfügung:
  Strg + Pfeil unten	= Diktat anhalten / fortsetzen
  Strg + Pfeil links	= 5 Sekunden zurückspringen
  Strg + Pfeil rechts	= 5 Sekunden vorspringen</source>
        <translation>Reproduzca el dictado y escriba el texto en el campo de texto. Están disponibles estas combinaciones de teclas:
  Ctrl + flecha abajo	= pausar / continuar el dictado
  Ctrl + flecha izquierda	= retroceder 5 segundos
  Ctrl + flecha derecha	= avanzar 5 segundos</translation>
    </message>
    <message>
        <source>aufgenommen am %1 um %2 Uhr</source>
        <translation>grabado el %1 a las %2</translation>
    </message>
    <message>
        <source>Diktat löschen</source>
        <translation>Eliminar dictado</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Dictado</translation>
    </message>
    <message>
        <source>Soll das %1gelöscht werden?</source>
        <translation>¿Desea eliminar el %1?</translation>
    </message>
    <message>
        <source>Der Text wurde geändet.

Änderungen verwerfen?</source>
        <translation>El texto ha cambiado.

¿Desea descartar los cambios?</translation>
    </message>
    <message>
        <source>Soll das %1tatsächlich gelöscht werden?</source>
        <translation>¿Seguro que desea eliminar el %1?</translation>
    </message>
    <message>
        <source>Das Diktat kann nicht abgespielt werden.
%1</source>
        <translation>No se puede reproducir el dictado.
%1</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gelöscht werden.</source>
        <translation>No se pudo eliminar el dictado.</translation>
    </message>
</context>
<context>
    <name>HNXAudioRecordDialog</name>
    <message>
        <source>Diktat erstellen</source>
        <translation>Crear dictado</translation>
    </message>
    <message>
        <source>Mit der Velquist App können Sie bequem auf der Baustelle Texte diktieren, die später im Büro transkribiert werden können. Zu diesem Feld ist noch kein Audio-Diktat vorhanden.</source>
        <translation>Con la aplicación Velquist puede dictar textos cómodamente en la obra y transcribirlos más tarde en la oficina. Este campo todavía no tiene dictado de audio.</translation>
    </message>
    <message>
        <source>Bitte benutzen Sie die Velquist App, um Diktate direkt auf der Baustelle zu erstellen.</source>
        <translation>Utilice la aplicación Velquist para crear dictados directamente en la obra.</translation>
    </message>
    <message>
        <source>Alternativ können Sie Diktate im mp3 - Format mit einem anderen Programm erstellen und die mp3 - Datei zum Merkfolio hinzufügen.

Hierzu können Sie Ihr bevorzugtes Aufnahmeprogramm hinterlegen und es künftig direkt aus dem Merkfolio starten:</source>
        <translation>También puede crear dictados en formato mp3 con otro programa y añadir el archivo mp3 a Merkfolio.

Para ello puede registrar su programa de grabación preferido e iniciarlo en adelante directamente desde Merkfolio:</translation>
    </message>
    <message>
        <source>Programm wählen</source>
        <translation>Seleccionar programa</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen</source>
        <translation>Haga clic para registrar su programa de grabación preferido</translation>
    </message>
    <message>
        <source>Programm starten</source>
        <translation>Iniciar programa</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu starten</source>
        <translation>Haga clic para iniciar su programa de grabación preferido</translation>
    </message>
    <message>
        <source>Nachdem Sie das Diktat erstellt haben, fügen Sie bitte die mp3-Datei dem Merkfolio hinzu:</source>
        <translation>Cuando haya creado el dictado, añada el archivo mp3 a Merkfolio:</translation>
    </message>
    <message>
        <source>Velquist App</source>
        <translation>Aplicación Velquist</translation>
    </message>
    <message>
        <source>Anklicken um die Velquist App Seite im Play Store zu öffnen</source>
        <translation>Haga clic para abrir la página de la aplicación Velquist en Play Store</translation>
    </message>
    <message>
        <source>Aufnahme hinzufügen</source>
        <translation>Añadir grabación</translation>
    </message>
    <message>
        <source>Anklicken um dem Merkfolio ein Diktat im mp3-Format hizuzufügen</source>
        <translation>Haga clic para añadir a Merkfolio un dictado en formato mp3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm auswählen</source>
        <translation>Seleccionar programa de grabación</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist kein ausführbares Programm.</source>
        <translation>El archivo
%1
no es un programa ejecutable.</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm starten</source>
        <translation>Iniciar programa de grabación</translation>
    </message>
    <message>
        <source>Es ist kein Aufnahmeprogramm hinterlegt.
Um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen, klicken Sie auf &apos;Programm wählen&apos;.</source>
        <translation>No hay ningún programa de grabación registrado.
Para registrar su programa de grabación preferido, haga clic en &apos;Seleccionar programa&apos;.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Das Aufnahmeprogramm
%1
konnte nicht gestartet werden.</source>
        <translation>No se pudo iniciar el programa de grabación
%1</translation>
    </message>
    <message>
        <source>Diktat auswählen</source>
        <translation>Seleccionar dictado</translation>
    </message>
    <message>
        <source>Diktate (*.mp3)</source>
        <translation>Dictados (*.mp3)</translation>
    </message>
    <message>
        <source>Diktat hinzufügen</source>
        <translation>Añadir dictado</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gespeichert werden.
%1</source>
        <translation>No se pudo guardar el dictado.
%1</translation>
    </message>
    <message>
        <source>Das Dikat wurde dem Merkfolio hinzugefügt.</source>
        <translation>El dictado se ha añadido a Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gelesen werden.</source>
        <translation>No se puede leer el archivo
%1</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist leer.</source>
        <translation>El archivo
%1
está vacío.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist zu groß. Ein Diktat darf höchstens %2 MB groß sein.</source>
        <translation>El archivo
%1
es demasiado grande. Un dictado puede tener como máximo %2 MB.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist keine mp3-Datei.</source>
        <translation>El archivo
%1
no es un archivo mp3.</translation>
    </message>
    <message>
        <source>Der Bautagesbericht wurde nicht gefunden.</source>
        <translation>No se encontró el informe diario.</translation>
    </message>
</context>
<context>
    <name>HNXBackupConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Valor predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Copias de seguridad</translation>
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
        <translation>Aquí se establece el número máximo de copias de seguridad que se crean.
Se crea una nueva copia de seguridad cada vez que guarda Merkfolio.
Sirve para restaurar versiones anteriores cambiando la extensión del archivo.
Cuanto mayor sea el número, más antiguas son las versiones que se pueden
restaurar, pero mayor es el espacio necesario.
</translation>
    </message>
    <message>
        <source>Anzahl der Sicherungs-Dateien:</source>
        <translation>Número de copias de seguridad:</translation>
    </message>
</context>
<context>
    <name>HNXCompanyDialog</name>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Crear gremio / empresa constructora</translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation>Gremio:</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person anlegen</source>
        <translation>Crear persona participante en la obra</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person / Baufirma anlegen</source>
        <translation>Crear persona participante / empresa constructora</translation>
    </message>
    <message>
        <source>Bitte auswählen</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma anlegen</source>
        <translation>Crear gremio/empresa constructora</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Apellido:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImport</name>
    <message>
        <source>Import von Adressen</source>
        <translation>Importación de direcciones</translation>
    </message>
    <message>
        <source>Die Adressen konnten nicht gespeichert werden. Es wurde keine Adresse importiert.</source>
        <translation>No se pudieron guardar las direcciones. No se ha importado ninguna dirección.</translation>
    </message>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>Se han añadido %1 direcciones a la lista de empresas.</translation>
    </message>
    <message>
        <source>Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.</source>
        <translation>Se acortaron los textos de %1 campos de dirección porque eran demasiado largos para la lista de empresas.</translation>
    </message>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Asignación a la lista de empresas</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Iniciar la importación</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancelar la importación</translation>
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
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>Adressdatei zur Firmenliste hinzufügen</source>
        <translation>Añadir archivo de direcciones a la lista de empresas</translation>
    </message>
    <message>
        <source>Bitte stellen Sie das Trennzeichen und den Ursprung der importierten Datei ein.
Wenn die erste Zeile Spaltennamen enthält, können Sie den Import bei zweiten Zeile beginnen. </source>
        <translation>Ajuste el separador y el origen del archivo importado.
Si la primera línea contiene nombres de columna, puede empezar la importación en la segunda línea. </translation>
    </message>
    <message>
        <source>Import beginnen in Zeile</source>
        <translation>Empezar la importación en la línea</translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Wählen Sie hier das Trennzeichen, das in der Adressdatei zum Trennen der Felder verwendet wird</source>
        <translation>Seleccione el separador que divide los campos en el archivo de direcciones</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Kommas getrennt sind</source>
        <translation>Haga clic aquí si los campos de las direcciones están separados por comas</translation>
    </message>
    <message>
        <source>Tabstopp</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Tabstopps getrennt sind</source>
        <translation>Haga clic aquí si los campos de las direcciones están separados por tabuladores</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Semikolons getrennt sind</source>
        <translation>Haga clic aquí si los campos de las direcciones están separados por punto y coma</translation>
    </message>
    <message>
        <source>Andere:</source>
        <translation>Otro:</translation>
    </message>
    <message>
        <source>Klicken Sie hier, um ein anderes Trennzeichen auszuwählen</source>
        <translation>Haga clic aquí para seleccionar otro separador</translation>
    </message>
    <message>
        <source>Geben Sie hier das Trennzeichen ein</source>
        <translation>Introduzca aquí el separador</translation>
    </message>
    <message>
        <source>Dateiursprung</source>
        <translation>Origen del archivo</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Kodierung der Adressdatei</source>
        <translation>Seleccione la codificación del archivo de direcciones</translation>
    </message>
    <message>
        <source>Datenvorschau</source>
        <translation>Vista previa de datos</translation>
    </message>
    <message>
        <source>Vorschau der Adressdaten bei gewähltem Trennzeichen</source>
        <translation>Vista previa de las direcciones con el separador elegido</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Felder der Adressdatei der Firmenliste zuordnen</source>
        <translation>Asignar los campos del archivo de direcciones a la lista de empresas</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancelar la importación</translation>
    </message>
    <message>
        <source>Ein Anführungszeichen der Datei wird nicht geschlossen; der Rest der Datei ab dort wurde nicht gelesen.
Gelesene Datensätze: %1</source>
        <translation>Unas comillas del archivo no están cerradas; el resto del archivo a partir de ahí no se ha leído.
Registros leídos: %1</translation>
    </message>
    <message>
        <source>Der Datensatz %1 der Datei hat %2 Felder. Die Zuordnung zur Firmenliste kann höchstens %3 Felder eines Datensatzes verwenden; die Felder dahinter werden nicht angezeigt und nicht importiert.
Bitte prüfen Sie das Trennzeichen.</source>
        <translation>El registro %1 del archivo tiene %2 campos. La asignación a la lista de empresas puede usar como máximo %3 campos de un registro; los campos posteriores no se muestran ni se importan.
Compruebe el separador.</translation>
    </message>
    <message>
        <source>Datenvorschau: die Datei enthält keinen Datensatz, der importiert werden kann.</source>
        <translation>Vista previa de datos: el archivo no contiene ningún registro que se pueda importar.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und kann nicht als Adressdatei gelesen werden.</source>
        <translation>%1 no es un archivo normal y no se puede leer como archivo de direcciones.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist %2 MB groß. Adressdateien können bis zu %3 MB groß sein.</source>
        <translation>El archivo %1 ocupa %2 MB. Los archivos de direcciones pueden ocupar hasta %3 MB.</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportMfoDialog</name>
    <message>
        <source>Alle auswählen</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas participantes en la obra</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Gremios/empresas constructoras</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Import-Datenbank:
%1</source>
        <translation>Error al abrir la base de datos de importación:
%1</translation>
    </message>
    <message>
        <source>Firmen-Import</source>
        <translation>Importación de empresas</translation>
    </message>
    <message>
        <source>Die Firmenliste der Import-Datenbank ist leer.</source>
        <translation>La lista de empresas de la base de datos de importación está vacía.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Tabelle company fehlt</source>
        <translation>Falta la tabla company</translation>
    </message>
    <message>
        <source>Tabelle company ungültig</source>
        <translation>La tabla company no es válida</translation>
    </message>
    <message>
        <source>SQL Error</source>
        <translation>SQL Error</translation>
    </message>
    <message>
        <source>Sie haben keine Datensätze zum Import ausgewählt</source>
        <translation>No ha seleccionado ningún registro para importar</translation>
    </message>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>Se han añadido %1 direcciones a la lista de empresas.</translation>
    </message>
    <message>
        <source>Neben der Import-Datenbank liegt %1. Öffnen Sie sie zuerst im Merkfolio; danach kann importiert werden.</source>
        <translation>Junto a la base de datos de importación se encuentra %1. Ábrala primero en Merkfolio; después se podrá importar.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt %2, keine gewöhnliche Datei. Merkfolio hat daraus nichts gelesen.</source>
        <translation>Bajo el nombre
%1
hay %2, no un archivo normal. Merkfolio no ha leído nada de ello.</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportSelectDialog</name>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Import-Datei</source>
        <translation>Archivo de importación</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: %1</source>
        <translation>Registro mostrado del archivo de importación: %1</translation>
    </message>
    <message>
        <source>Ziel des Imports</source>
        <translation>Destino de la importación</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas participantes en la obra</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der am Bau beteiligten Personen hinzufügen</source>
        <translation>Añadir las direcciones importadas a la lista de personas participantes en la obra</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Gremios / empresas constructoras</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der Gewerke / Baufirmen hinzufügen</source>
        <translation>Añadir las direcciones importadas a la lista de gremios / empresas constructoras</translation>
    </message>
    <message>
        <source>Beide Listen (manuell zuordnen)</source>
        <translation>Ambas listas (asignar manualmente)</translation>
    </message>
    <message>
        <source>Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu.</source>
        <translation>En la tabla, asigne los campos del archivo de importación a los campos de la lista de empresas.</translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>Vorheriger Datensatz</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <source>Nächster Datensatz</source>
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>nicht zuordnen</source>
        <translation>no asignar</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>fehlerhafte Zuordnung der Felder</source>
        <translation>asignación de campos incorrecta</translation>
    </message>
    <message>
        <source>Sie haben keine Felder der Firmenliste ausgewählt!</source>
        <translation>¡No ha seleccionado ningún campo de la lista de empresas!</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Tipo/gremio</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportSelectRecordsDialog</name>
    <message>
        <source>Import-Ziel</source>
        <translation>Destino de la importación</translation>
    </message>
    <message>
        <source>Das Merkfolio verwaltet die Adressen in zwei getrennten Listen, einer Gewerkeliste für ausführende Baufirmen und einer Beteiligtenliste für die übrigen Teilnehmer. Beim Import müssen Sie entscheiden, in welche Liste die neuen Einträge importiert werden.</source>
        <translation>Merkfolio gestiona las direcciones en dos listas separadas: una lista de gremios para las empresas constructoras ejecutantes y una lista de participantes para los demás. Al importar debe decidir en qué lista se importan las nuevas entradas.</translation>
    </message>
    <message>
        <source>Alle Adressen auswählen: </source>
        <translation>Seleccionar todas las direcciones: </translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas participantes en la obra</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Gremios / empresas constructoras</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>nicht importieren</source>
        <translation>no importar</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person</source>
        <translation>Persona participante en la obra</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma</source>
        <translation>Gremio/empresa constructora</translation>
    </message>
</context>
<context>
    <name>HNXDateEdit</name>
    <message>
        <source>Datum auswählen</source>
        <translation>Seleccionar fecha</translation>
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
        <translation>Error de formato</translation>
    </message>
    <message>
        <source>Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!</source>
        <translation>La fecha introducida no es correcta. ¡Utilice el formato DD/MM/AAAA!</translation>
    </message>
</context>
<context>
    <name>HNXDiaryFolder</name>
    <message>
        <source>nichts</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>eine Verknüpfung</source>
        <translation>un enlace</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>eine Pipe</source>
        <translation>una tubería (pipe)</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>ein Gerät</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>eine Datei mit weiteren Namen</source>
        <translation>un archivo con otros nombres</translation>
    </message>
    <message>
        <source>eine Datei</source>
        <translation>un archivo</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>algo que no es un archivo normal</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
lag %2, keine gewöhnliche Datei mit nur einem Namen. Merkfolio hat sie weder geöffnet noch beschrieben.</source>
        <translation>Con el nombre
%1
había %2, no un archivo normal con un único nombre. Merkfolio no lo ha abierto ni ha escrito en él.</translation>
    </message>
    <message>
        <source>Der Vorgang wurde deshalb nicht ausgeführt.</source>
        <translation>Por ello no se ha realizado la operación.</translation>
    </message>
    <message>
        <source>Sie wurde beiseitegelegt als
%1</source>
        <translation>Se ha apartado como
%1</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört dem Benutzer %2. Merkfolio hat sie weder geöffnet noch ersetzt.</source>
        <translation>El archivo
%1
pertenece al usuario %2. Merkfolio no lo ha abierto ni reemplazado.</translation>
    </message>
    <message>
        <source>Einer Verknüpfung folgt Merkfolio nur, wenn sie Ihnen gehört und in einem Ordner liegt, in den niemand sonst schreiben darf.</source>
        <translation>Merkfolio solo sigue un enlace si le pertenece a usted y está en una carpeta en la que nadie más puede escribir.</translation>
    </message>
    <message>
        <source>Sie zeigt auf
%1
und das ist keine Merkfolio-Datei, die Ihnen gehört.</source>
        <translation>Apunta a
%1
y ese no es un archivo de Merkfolio que le pertenezca.</translation>
    </message>
    <message>
        <source>Die Liste von Datei → Öffnen zeigt nur Dateien, deren Name auf .mf2 endet: Um die aufbewahrte Datei zu öffnen, geben Sie dort ihren vollständigen Namen ein, oder benennen Sie sie zuerst so um, dass ihr Name auf .mf2 endet.</source>
        <translation>La lista de Archivo → Abrir muestra solo archivos cuyo nombre termina en .mf2: para abrir el archivo conservado, escriba allí su nombre completo o cámbiele antes el nombre para que termine en .mf2.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner, in den auch andere Benutzer schreiben dürfen, und jeder von ihnen kann sie durch eine eigene ersetzen.</source>
        <translation>Está en una carpeta en la que también pueden escribir otros usuarios, y cualquiera de ellos puede sustituirlo por uno propio.</translation>
    </message>
    <message>
        <source>Der Ordner
%1
ist eine Verknüpfung. Sie gehört dem Benutzer %2 und zeigt auf %3.</source>
        <translation>La carpeta
%1
es un enlace. Pertenece al usuario %2 y apunta a %3.</translation>
    </message>
    <message>
        <source>Der Weg zu
%1
führt über die Verknüpfung
%2
Sie gehört dem Benutzer %3 und zeigt auf %4.</source>
        <translation>La ruta a
%1
pasa por el enlace
%2
Pertenece al usuario %3 y apunta a %4.</translation>
    </message>
    <message>
        <source>Merkfolio folgt ihr nicht; der Vorgang wurde nicht ausgeführt.</source>
        <translation>Merkfolio no lo sigue; la operación no se ha realizado.</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört Ihnen, aber Ihre Zugriffsrechte auf sie erlauben Ihnen nicht, sie zu öffnen. Ob ein anderes Programm sie gerade benutzt, lässt sich so nicht prüfen; Merkfolio ersetzt sie deshalb nicht. Geben Sie sich die Rechte an der Datei zurück, oder wählen Sie einen anderen Namen.</source>
        <translation>El archivo
%1
le pertenece, pero sus permisos de acceso no le permiten abrirlo. Así no se puede comprobar si otro programa lo está usando en este momento; por eso Merkfolio no lo sustituye. Restablezca sus permisos sobre el archivo o elija otro nombre.</translation>
    </message>
    <message>
        <source>%1 des Benutzers %2</source>
        <translation>%1 del usuario %2</translation>
    </message>
    <message>
        <source>Ein anderer Benutzer hat sie angelegt, und sie zeigt, wohin er bestimmt hat: Merkfolio folgt nur Verknüpfungen, die Ihnen oder dem System gehören.</source>
        <translation>La creó otro usuario y apunta adonde él decidió: Merkfolio solo sigue enlaces que le pertenecen a usted o al sistema.</translation>
    </message>
    <message>
        <source>Wem der Ordner gehört, in dem sie liegt, lässt sich nicht feststellen.</source>
        <translation>No se puede determinar a quién pertenece la carpeta en la que se encuentra.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner des Benutzers %1, und er kann sie jederzeit durch eine andere ersetzen.</source>
        <translation>Está en una carpeta del usuario %1, y él puede sustituirlo por otro en cualquier momento.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner, in dem auch andere Benutzer Dateien anlegen dürfen. Ersetzen können sie diese Verknüpfung dort nicht, aber Merkfolio folgt Verknüpfungen nur in Ordnern, in die niemand sonst schreiben darf.</source>
        <translation>Está en una carpeta en la que también otros usuarios pueden crear archivos. Allí no pueden sustituir este enlace, pero Merkfolio solo sigue enlaces en carpetas en las que nadie más puede escribir.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt eine Verknüpfung. Sie gehört dem Benutzer %2 und zeigt auf %3.</source>
        <translation>Bajo el nombre
%1
hay un enlace. Pertenece al usuario %2 y apunta a %3.</translation>
    </message>
</context>
<context>
    <name>HNXDiaryGate</name>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 ist zu groß für ein Journal dieser Datei</source>
        <translation>%1 es demasiado grande para un registro de transacciones de este archivo</translation>
    </message>
    <message>
        <source>Tabelle hnx fehlt</source>
        <translation>Falta la tabla hnx</translation>
    </message>
    <message>
        <source>Tabelle entry_photo fehlt</source>
        <translation>Falta la tabla entry_photo</translation>
    </message>
    <message>
        <source>Tabelle entry_scheduleddelivery fehlt</source>
        <translation>Falta la tabla entry_scheduleddelivery</translation>
    </message>
    <message>
        <source>Tabelle %1 fehlt</source>
        <translation>Falta la tabla %1</translation>
    </message>
    <message>
        <source>Die Datei ist keine vollständige SQLite-Datenbank.</source>
        <translation>El archivo no es una base de datos SQLite completa.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht als Datenbank lesen.</source>
        <translation>El archivo no se puede leer como base de datos.</translation>
    </message>
    <message>
        <source>Die Datenbank ist beschädigt.</source>
        <translation>La base de datos está dañada.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Merkfolio: %1.</source>
        <translation>El archivo no es un Merkfolio: %1.</translation>
    </message>
    <message>
        <source>Die Datei hat keine Dateiversion eines Merkfolios.</source>
        <translation>El archivo no tiene la versión de archivo de un Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei wurde mit einer neueren Version der Merkfolio Software erstellt.</source>
        <translation>El archivo se creó con una versión más reciente del software Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei enthält Trigger oder Sichten, die kein Merkfolio enthält.</source>
        <translation>El archivo contiene disparadores o vistas, que ningún Merkfolio contiene.</translation>
    </message>
    <message>
        <source>Die Dateien ließen sich nicht in einen eigenen Ordner kopieren.</source>
        <translation>Los archivos no se pudieron copiar en una carpeta propia.</translation>
    </message>
    <message>
        <source>%1 ist kein Journal von SQLite.</source>
        <translation>%1 no es un registro de transacciones (journal) de SQLite.</translation>
    </message>
    <message>
        <source>SQLite konnte die Datei daneben nicht anwenden.</source>
        <translation>SQLite no pudo aplicar el archivo que está a su lado.</translation>
    </message>
    <message>
        <source>Was SQLite aus beiden zusammen wiederhergestellt hätte, ist kein vollständiges Merkfolio: %1 Geöffnet wurde deshalb die Datei allein, wie sie zuletzt gespeichert wurde. Sie ändert sich erst, wenn Sie speichern.</source>
        <translation>Lo que SQLite habría restaurado a partir de ambos no es un Merkfolio completo: %1 Por eso se abrió solo el archivo, tal como se guardó por última vez. Solo cambia cuando guarde.</translation>
    </message>
    <message>
        <source>Geöffnet wurde die Arbeitskopie mit den ungespeicherten Änderungen der früheren Sitzung. Die Datei selbst ändert sich erst, wenn Sie speichern.</source>
        <translation>Se abrió la copia de trabajo con los cambios no guardados de la sesión anterior. El archivo en sí solo cambia cuando guarde.</translation>
    </message>
    <message>
        <source>Sie wird nicht angewendet: Die Datei wird durch den neuen Stand ersetzt.</source>
        <translation>No se aplica: el archivo se sustituye por el nuevo estado.</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag %2: Reste eines Schreibvorgangs, der nicht abgeschlossen wurde, oder einer anderen Datei. Merkfolio selbst schreibt nie über ein solches Journal.

%3

Die Datei, wie sie war, und %2 wurden unverändert aufbewahrt als
%4</source>
        <translation>Junto al archivo
%1
había %2: restos de una escritura que no se completó o de otro archivo. Merkfolio nunca escribe a través de un registro de transacciones así.

%3

El archivo tal como estaba y %2 se han conservado sin cambios como
%4</translation>
    </message>
    <message>
        <source>Neben der Datei liegt %1, die nicht von diesem Programm stammt. Öffnen Sie die Datei im Merkfolio; danach kann sie synchronisiert werden.</source>
        <translation>Junto al archivo está %1, que no procede de este programa. Abra el archivo en Merkfolio; después se podrá sincronizar.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt oder keine vollständige Merkfolio-Datei und wurde nicht kopiert.</source>
        <translation>El archivo está dañado o no es un archivo Merkfolio completo y no se ha copiado.</translation>
    </message>
    <message>
        <source>%1 nennt eine weitere Datei, die SQLite beim Anwenden löschen würde; Merkfolio schreibt nie ein solches Journal und wendet es nicht an</source>
        <translation>%1 nombra otro archivo que SQLite eliminaría al aplicarlo; Merkfolio nunca escribe un registro de transacciones así y no lo aplica</translation>
    </message>
    <message>
        <source>Die Datei ist momentan zur Bearbeitung geöffnet.</source>
        <translation>El archivo está abierto para su edición en este momento.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie
%1
lässt sich nicht beiseitelegen.</source>
        <translation>La copia de trabajo
%1
no se puede apartar.</translation>
    </message>
    <message>
        <source>Neben der Datei liegt %1, und beide lassen sich nicht unverändert beiseitelegen.</source>
        <translation>Junto al archivo se encuentra %1, y no se pueden apartar ambos sin cambios.</translation>
    </message>
    <message>
        <source>Geöffnet wurde der Stand, den SQLite aus beiden zusammen wiederhergestellt hat; er ist jetzt die Datei. Prüfen Sie, ob es Ihre Daten sind.</source>
        <translation>Se abrió el estado que SQLite recuperó de ambos; ahora es el archivo. Compruebe si son sus datos.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht ersetzt werden: %2</source>
        <translation>El archivo
%1
no se puede reemplazar: %2</translation>
    </message>
    <message>
        <source>Original-vor-Wiederherstellung</source>
        <translation>Original-antes-de-recuperación</translation>
    </message>
    <message>
        <source>Arbeitskopie-mit-ungespeicherten-Aenderungen</source>
        <translation>Copia-de-trabajo-con-cambios-sin-guardar</translation>
    </message>
    <message>
        <source>unlesbare-Arbeitskopie</source>
        <translation>copia-de-trabajo-ilegible</translation>
    </message>
    <message>
        <source>Arbeitskopie-mit-Journal</source>
        <translation>Copia-de-trabajo-con-registro-de-transacciones</translation>
    </message>
    <message>
        <source>Arbeitskopie-einer-frueheren-Sitzung</source>
        <translation>Copia-de-trabajo-de-una-sesión-anterior</translation>
    </message>
    <message>
        <source>Arbeitskopie-anderer-Benutzer-oder-Computer</source>
        <translation>Copia-de-trabajo-de-otro-usuario-u-ordenador</translation>
    </message>
    <message>
        <source>unerwartete-Datei</source>
        <translation>archivo-inesperado</translation>
    </message>
    <message>
        <source>vorheriger-Stand</source>
        <translation>estado-anterior</translation>
    </message>
</context>
<context>
    <name>HNXDiaryReplace</name>
    <message>
        <source>Neben der Datei
%1
lagen Reste eines Schreibvorgangs, die zu keiner vorhandenen Datei gehören. Sie wurden nicht angewendet, sondern aufbewahrt als
%2</source>
        <translation>Junto al archivo
%1
había restos de una escritura que no pertenecen a ningún archivo existente. No se han aplicado, sino que se han conservado como
%2</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt eine Verknüpfung auf eine Datei, die es nicht gibt. Sie wurde nicht verändert, und nichts wurde dort angelegt, wohin sie zeigt.</source>
        <translation>Bajo ese nombre hay un enlace a un archivo que no existe. No se ha modificado, y no se ha creado nada donde apunta.</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag eine Arbeitskopie aus einer früheren Sitzung, die ungespeicherte Änderungen enthalten kann. Weil die Datei jetzt ersetzt wird, wurde die Arbeitskopie nicht gelöscht, sondern aufbewahrt als
%2

%3</source>
        <translation>Junto al archivo
%1
había una copia de trabajo de una sesión anterior que puede contener cambios sin guardar. Como ahora se sustituye el archivo, la copia de trabajo no se ha borrado, sino que se ha conservado como
%2

%3</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt der Rest eines Schreibvorgangs ohne die Datei, zu der er gehört, und er lässt sich nicht beiseitelegen. Merkfolio hat ihn nicht verändert.</source>
        <translation>Bajo el nombre
%1
hay restos de una operación de escritura sin el archivo al que pertenecen, y no se pueden apartar. Merkfolio no los ha modificado.</translation>
    </message>
    <message>
        <source>Unter dem Namen der neuen Datei
%1
lag, während Merkfolio sie schrieb, %2 statt der Datei, die Merkfolio dort angelegt hatte. Merkfolio hat nichts davon geöffnet oder beschrieben und nichts an die Stelle von
%3
gesetzt; die Datei blieb, wie sie war.</source>
        <translation>Bajo el nombre del nuevo archivo
%1
se encontró, mientras Merkfolio lo escribía, en lugar del archivo que Merkfolio había creado allí: %2. Merkfolio no ha abierto nada de ello ni ha escrito en ello; el archivo
%3
se ha quedado como estaba y no se ha puesto nada en su lugar.</translation>
    </message>
    <message>
        <source>nichts mehr</source>
        <translation>nada (el archivo ya no estaba)</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht angelegt werden: %2</source>
        <translation>El archivo
%1
no se puede crear: %2</translation>
    </message>
    <message>
        <source>Die Datei ist momentan zur Bearbeitung geöffnet: Ihre Arbeitskopie
%1
(%2) hält ein laufendes Merkfolio gesperrt.</source>
        <translation>El archivo está abierto para su edición en este momento: su copia de trabajo
%1
(%2) está bloqueada por un Merkfolio en ejecución.</translation>
    </message>
    <message>
        <source>Die Datei
%1
hält Merkfolio selbst geöffnet: Sie ist ein geöffnetes Merkfolio, seine Sperrdatei oder seine Arbeitskopie. Merkfolio ersetzt sie nicht; wählen Sie einen anderen Namen.</source>
        <translation>El archivo
%1
lo tiene abierto el propio Merkfolio: es un diario abierto, su archivo de bloqueo o su copia de trabajo. Merkfolio no lo sustituye; elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>HNXDocument</name>
    <message>
        <source>Die Datei
%1
kann unter diesem Namen nicht gespeichert werden: Dateien mit der Endung &quot;.udf&quot; sind die Sperrdateien, mit denen Merkfolio ein geöffnetes Merkfolio kennzeichnet. Wählen Sie einen anderen Namen.</source>
        <translation>El archivo
%1
no se puede guardar con este nombre: los archivos con la extensión &quot;.udf&quot; son los archivos de bloqueo con los que Merkfolio marca un diario abierto. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Nombre del local</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>N.º de libro de locales</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Die Datenbank des neuen Dokuments ist beschädigt: Ein Teil ihrer Daten kann nicht mehr gelesen werden.

Änderungen können Sie mit &apos;Speichern unter&apos; in einer neuen Datei sichern.</source>
        <translation>La base de datos del nuevo documento está dañada: parte de sus datos ya no se puede leer.

Puede guardar los cambios en un archivo nuevo con &apos;Guardar como&apos;.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist beschädigt: Ein Teil ihrer Daten kann nicht mehr gelesen werden.

</source>
        <translation>El archivo
%1
está dañado: parte de sus datos ya no se puede leer.

</translation>
    </message>
    <message>
        <source>

Die beschädigte Datei und ihre Sicherungskopien werden nicht überschrieben. Änderungen können Sie mit &apos;Speichern unter&apos; in einer neuen Datei sichern.</source>
        <translation>

El archivo dañado y sus copias de seguridad no se sobrescriben. Puede guardar los cambios en un archivo nuevo con &apos;Guardar como&apos;.</translation>
    </message>
    <message>
        <source>Neben der Datei liegen keine Sicherungskopien.</source>
        <translation>No hay copias de seguridad junto al archivo.</translation>
    </message>
    <message>
        <source>Neben der Datei liegen diese Sicherungskopien (die erste ist die jüngste):
%1</source>
        <translation>Junto al archivo están estas copias de seguridad (la primera es la más reciente):
%1</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Error al eliminar la copia de seguridad
%1
</translation>
    </message>
    <message>
        <source>Umbenennen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Error al cambiar el nombre de la copia de seguridad
%1
</translation>
    </message>
    <message>
        <source>Kopieren der Datei
%1
 fehlgeschlagen.</source>
        <translation>Error al copiar el archivo
%1
</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Working Copy Datei.</source>
        <translation>Error al copiar el archivo de copia de trabajo.</translation>
    </message>
    <message>
        <source>Datei beschädigt</source>
        <translation>Archivo dañado</translation>
    </message>
    <message>
        <source>interner Fehler</source>
        <translation>error interno</translation>
    </message>
    <message>
        <source>Datenbank-Initialisierung fehlgeschlagen.</source>
        <translation>Error al inicializar la base de datos.</translation>
    </message>
    <message>
        <source>Neues Merkfolio</source>
        <translation>Nuevo Merkfolio</translation>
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
        <translation>Error al eliminar el archivo
%1
</translation>
    </message>
    <message>
        <source>Neue Adressliste</source>
        <translation>Nueva lista de direcciones</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Aufarbeitung</source>
        <translation>Subsanación</translation>
    </message>
    <message>
        <source>Beseitigung</source>
        <translation>Eliminación</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Mängelbeschreibung</source>
        <translation>Descripción del defecto</translation>
    </message>
    <message>
        <source>Anwesende Person</source>
        <translation>Persona presente</translation>
    </message>
    <message>
        <source>Tagewerk</source>
        <translation>Jornada</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Horas-hombre</translation>
    </message>
    <message>
        <source>von</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Pausas</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Von (Uhrzeit)</source>
        <translation>Desde (hora)</translation>
    </message>
    <message>
        <source>Bis (Uhrzeit)</source>
        <translation>Hasta (hora)</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Proceso</translation>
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
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation>Proceso de trabajo</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Eingegangen bei</source>
        <translation>Recibido por</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Zona de uso</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Llegada</translation>
    </message>
    <message>
        <source>Abgang</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Tiempo de uso</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Stillstandsgründe</source>
        <translation>Motivos de parada</translation>
    </message>
    <message>
        <source>Adressenliste</source>
        <translation>Lista de direcciones</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>BCC</source>
        <translation>CCO</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Tipo/gremio</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert nicht.</source>
        <translation>El archivo
%1
no existe.</translation>
    </message>
    <message>
        <source>Umbenennen der Datei
%1
 fehlgeschlagen.</source>
        <translation>Error al cambiar el nombre del archivo
%1
</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>Base de datos en uso</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist beschädigt oder keine Merkfolio-Datei.</source>
        <translation>El archivo
%1
está dañado o no es un archivo de Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden, da sie mit einer neueren Version der Merkfolio Software erstellt wurde.</source>
        <translation>No se puede abrir el archivo porque se creó con una versión más reciente del software Merkfolio.</translation>
    </message>
    <message>
        <source>Die Working Copy Datei konnte nicht erstellt werden.</source>
        <translation>No se pudo crear el archivo de copia de trabajo.</translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation>Advertencia de archivo</translation>
    </message>
    <message>
        <source>Sie haben keine Schreibrechte für die Datei %1.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation>No tiene permisos de escritura para el archivo %1.
Si desea guardar el archivo, solo puede hacerlo con otro nombre o en otra carpeta.
Para ello elija &apos;Guardar como&apos; en el menú &apos;Archivo&apos;.</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Está abriendo un documento creado con una versión anterior del programa.
Ahora se amplía la estructura del documento.

Al guardar el documento, se guardará en el formato de archivo actual.
Después ya no podrá editar el documento con versiones anteriores del programa.

Para este documento está activada la sincronización con un dispositivo móvil.
Para garantizar una sincronización sin errores, ¡debe instalar en el dispositivo móvil la versión más reciente de la aplicación Merkfolio!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Wenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Está abriendo un documento creado con una versión anterior del programa.
Ahora se amplía la estructura del documento.

Al guardar el documento, se guardará en el formato de archivo actual.
Después ya no podrá editar el documento con versiones anteriores del programa.

Si desea sincronizar el documento con un dispositivo móvil, ¡debe instalar en el dispositivo móvil la versión más reciente de la aplicación Merkfolio!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.
</source>
        <translation>Está abriendo un documento creado con una versión anterior del programa.
Al guardar el documento, se guardará en el formato de archivo actual.
Después ya no podrá editar el documento con versiones anteriores del programa.
</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Número de informe no válido </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>No puede crear un informe con un número de informe mayor que 99999.
Reduzca el número de informe más alto o cree un archivo nuevo.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>¡El número %1 ya está asignado en el archivo anterior %2!
¿Asignar el número de todos modos?</translation>
    </message>
    <message>
        <source>Bauherr</source>
        <translation>Promotor</translation>
    </message>
    <message>
        <source>Bauleitung</source>
        <translation>Dirección de obra</translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation>Arquitecto</translation>
    </message>
    <message>
        <source>Es wurden mehrere Bilder gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>Se han eliminado varias imágenes.

Eliminar datos fragmenta el archivo de la base de datos.
Al depurar la base de datos, los datos de las tablas se ordenan de forma contigua y se reorganiza la estructura del archivo.
Este proceso puede reducir considerablemente el tamaño del archivo.
</translation>
    </message>
    <message>
        <source>Es wurden mehrere Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>Se han eliminado varios dictados.

Eliminar datos fragmenta el archivo de la base de datos.
Al depurar la base de datos, los datos de las tablas se ordenan de forma contigua y se reorganiza la estructura del archivo.
Este proceso puede reducir considerablemente el tamaño del archivo.
</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Depurar base de datos</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>No se puede guardar el proyecto de ejemplo.</translation>
    </message>
    <message>
        <source>Das Merkfolio kann nicht gespeichert werden, solange eine Änderung noch nicht abgeschlossen ist.</source>
        <translation>El Merkfolio no se puede guardar mientras un cambio aún no haya concluido.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist beschädigt. Sie wird ebenso wenig überschrieben wie ihre Sicherungskopien.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um Ihre Änderungen in einer neuen Datei zu sichern.
</source>
        <translation>El archivo %1 está dañado. No se sobrescribirá, como tampoco sus copias de seguridad.
Elija &apos;Guardar como&apos; en el menú &apos;Archivo&apos;
para guardar sus cambios en un archivo nuevo.
</translation>
    </message>
    <message>
        <source>Speicher-Fehler</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>No puede guardar el archivo %1 porque no tiene permisos de escritura.
Elija &apos;Guardar como&apos; en el menú &apos;Archivo&apos;
para guardar el archivo con otro nombre o en otra carpeta.
</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Wenn Sie das Dokument jetzt speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>El documento se creó con una versión anterior del programa.
Si guarda ahora el documento, se guardará en el formato de archivo actual.
Después ya no podrá editar el documento con versiones anteriores del programa.

¿Continuar?</translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation> (borrador)</translation>
    </message>
    <message>
        <source>%0 (Entwurf)</source>
        <translation>%0 (borrador)</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2
seit dem %3 %4 Uhr.</source>
        <translation>No se pudo abrir el archivo porque lo está usando
Usuario: %1
Equipo: %2
desde el %3 a las %4.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.</source>
        <translation>No se pudo abrir el archivo porque está en uso.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Einstellungen konnte nicht angelegt werden!</source>
        <translation>¡No se pudo crear la carpeta %1 
para guardar la configuración!</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in %1 gesichert werden.</source>
        <translation>No se pudo guardar la configuración en %1.</translation>
    </message>
    <message>
        <source>Das Feld &quot;%1&quot; der Tabelle &quot;%2&quot; darf nicht leer sein.</source>
        <translation>El campo &quot;%1&quot; de la tabla &quot;%2&quot; no puede estar vacío.</translation>
    </message>
    <message>
        <source>Der Wert im Feld &quot;%1&quot; der Tabelle &quot;%2&quot; ist nicht zulässig.</source>
        <translation>El valor del campo &quot;%1&quot; de la tabla &quot;%2&quot; no es válido.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll: Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden.</source>
        <translation>El disco está lleno: no se pudieron escribir los cambios de la tabla &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden.</source>
        <translation>No se pudieron escribir los cambios de la tabla &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1

Die Änderungen sind nicht verloren, aber noch nicht gespeichert. Das Dokument wurde nicht gespeichert.

Meldung der Datenbank: %2</source>
        <translation>%1

Los cambios no se han perdido, pero aún no se han guardado. El documento no se ha guardado.

Mensaje de la base de datos: %2</translation>
    </message>
    <message>
        <source>Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden, weil die Datei beschädigt ist.

Die Änderungen sind nicht verloren, aber noch nicht gespeichert.</source>
        <translation>No se pudieron escribir los cambios de la tabla &quot;%1&quot; porque el archivo está dañado.

Los cambios no se han perdido, pero aún no se han guardado.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: %2.

Die Dateien wurden nicht verändert.</source>
        <translation>El archivo
%1
no se puede abrir: %2.

Los archivos no se han modificado.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und weder was SQLite aus beiden zusammen wiederherstellt, noch die Datei allein ist ein vollständiges Merkfolio.
%3

Die Dateien wurden nicht verändert.</source>
        <translation>El archivo
%1
no se puede abrir: a su lado está %2, y ni lo que SQLite restaura a partir de ambos ni el archivo solo es un Merkfolio completo.
%3

Los archivos no se han modificado.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und beide lassen sich nicht unverändert beiseitelegen.

Die Dateien wurden nicht verändert. Öffnen Sie die Datei erneut, sobald ihr Ordner beschreibbar ist.</source>
        <translation>El archivo
%1
no se puede abrir: a su lado está %2, y ambos no se pueden apartar sin cambios.

Los archivos no se han modificado. Vuelva a abrir el archivo en cuanto su carpeta admita escritura.</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag %2</source>
        <translation>Junto al archivo
%1
había %2</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung, die sich nicht öffnen lässt.</source>
        <translation>una copia de trabajo de una sesión anterior que no se puede abrir.</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung und neben dieser %1, das SQLite in sie übernommen hätte. Es wurde nicht angewendet.</source>
        <translation>una copia de trabajo de una sesión anterior y, junto a ella, %1, que SQLite habría incorporado a ella. No se aplicó.</translation>
    </message>
    <message>
        <source>%1 um %2 Uhr</source>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung, die nicht regulär beendet wurde; welcher Benutzer sie bearbeitet hat, ist nicht bekannt (keine Sperrdatei).</source>
        <translation>una copia de trabajo de una sesión anterior que no terminó con normalidad; no se sabe qué usuario la editó (no hay archivo de bloqueo).</translation>
    </message>
    <message>
        <source>die Arbeitskopie einer Sitzung von %1 auf dem Computer %2, die nicht regulär beendet wurde.</source>
        <translation>la copia de trabajo de una sesión de %1 en el ordenador %2 que no terminó con normalidad.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und was SQLite aus beiden macht, wird nur an einer Kopie ermittelt. %3

Die Dateien wurden nicht verändert.</source>
        <translation>El archivo
%1
no se puede abrir: junto a él se encuentra %2, y lo que SQLite hace con ambos solo se determina en una copia. %3

Los archivos no se modificaron.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und der Stand, den SQLite aus beiden wiederhergestellt hat, lässt sich nicht neben sie schreiben (%3).

Die Dateien wurden nicht verändert.</source>
        <translation>El archivo
%1
no se puede abrir: junto a él se encuentra %2, y el estado que SQLite recuperó de ambos no se puede escribir a su lado (%3).

Los archivos no se modificaron.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Der Stand, den SQLite aus ihr und %2 wiederhergestellt hat, kann sie nicht ersetzen. Die Datei blieb, wie sie war; sie und %2 wurden unverändert aufbewahrt als
%3</source>
        <translation>El archivo
%1
no se puede abrir: el estado que SQLite recuperó de él y de %2 no puede reemplazarlo. El archivo quedó como estaba; él y %2 se guardaron sin cambios como
%3</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei dieses Benutzers mit nur einem Namen.</source>
        <translation>No es un archivo normal de este usuario con un solo nombre.</translation>
    </message>
    <message>
        <source>Die Datei wurde seither verändert (gespeichert, ersetzt oder von anderswo kopiert).</source>
        <translation>El archivo se ha modificado desde entonces (guardado, sustituido o copiado desde otro lugar).</translation>
    </message>
    <message>
        <source>Neben ihr lag ein Journal, aus dem sich kein vollständiger Stand wiederherstellen ließ. %1</source>
        <translation>Junto a ella había un registro de transacciones del que no se pudo recuperar un estado completo. %1</translation>
    </message>
    <message>
        <source>Sie ist unvollständig oder beschädigt.</source>
        <translation>Está incompleta o dañada.</translation>
    </message>
    <message>
        <source>eine Arbeitskopie einer früheren Programmversion, die nicht regulär beendet wurde; übernommen wurde die neuere Arbeitskopie dieses Programms.</source>
        <translation>una copia de trabajo de una versión anterior del programa que no terminó normalmente; se ha adoptado la copia de trabajo más reciente de este programa.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde in einer Sitzung vom %2 nicht geschlossen, bevor das Programm endete. Deren Arbeitskopie wurde übernommen: Sie enthält die Änderungen bis zum letzten Wechsel des Tagesberichts oder Übernehmen der Änderungen. Was damals im gerade geöffneten Bericht noch nicht übernommen war, ist nicht darin.

Prüfen Sie den Stand. Wollen Sie ihn behalten, speichern Sie; wollen Sie ihn nicht, schließen Sie ohne zu speichern: Die Datei selbst bleibt, wie sie zuletzt gespeichert wurde, bis Sie speichern. Beim Schließen werden Sie gefragt.</source>
        <translation>El archivo
%1
no se cerró en una sesión del %2 antes de que terminara el programa. Se ha adoptado su copia de trabajo: contiene los cambios hasta el último cambio de informe diario o la última aplicación de cambios. Lo que entonces aún no se había aplicado en el informe abierto no está en ella.

Compruebe este estado. Si quiere conservarlo, guarde; si no, cierre sin guardar: el propio archivo se queda como se guardó por última vez hasta que guarde. Al cerrar se le preguntará.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht ansehen (%1).</source>
        <translation>No se puede examinar (%1).</translation>
    </message>
    <message>
        <source>Der Name, unter dem sie geöffnet wurde, führt jetzt zu einer anderen Datei.</source>
        <translation>El nombre con el que se abrió lleva ahora a otro archivo.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: Die Sperrdatei
%2
lässt sich nicht anlegen oder übernehmen, und ohne sie könnte ein anderes Programm die Datei gleichzeitig öffnen.</source>
        <translation>El archivo
%1
no se puede guardar: el archivo de bloqueo
%2
no se puede crear ni asumir, y sin él otro programa podría abrir el archivo al mismo tiempo.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei. Die Datei und alle ihre Backup-Dateien blieben, wie sie waren; Ihre Änderungen sind nicht gespeichert.</source>
        <translation>No hay suficiente espacio libre en el disco. El archivo y todas sus copias de seguridad se han quedado como estaban; sus cambios no se han guardado.</translation>
    </message>
    <message>
        <source>Von wem, lässt sich nicht feststellen: Die Sperrdatei
%1
kann nicht gelesen werden (sie gehört einem anderen Benutzer, ist keine gewöhnliche Datei oder enthält keine Angaben dieses Programms). Solange sie dort liegt, wird die Datei weder geöffnet noch ersetzt. Wird die Datei nirgends mehr bearbeitet, kann die Sperrdatei gelöscht werden.</source>
        <translation>No se puede determinar quién: el archivo de bloqueo
%1
no se puede leer (pertenece a otro usuario, no es un archivo normal o no contiene datos de este programa). Mientras esté ahí, el archivo no se abre ni se sustituye. Cuando ya nadie trabaje con el archivo, se puede eliminar el archivo de bloqueo.</translation>
    </message>
    <message>
        <source>In die Sperrdatei
%1
lässt sich nicht schreiben, wer die Datei bearbeitet (%2).</source>
        <translation>No se puede escribir en el archivo de bloqueo
%1
quién está editando el archivo (%2).</translation>
    </message>
    <message>
        <source>Ihre Aufzeichnung, von welchem Stand der Datei sie stammt, fehlt oder ist beschädigt.</source>
        <translation>Su registro de qué estado del archivo procede falta o está dañado.</translation>
    </message>
    <message>
        <source>die Arbeitskopie einer früheren Sitzung, die nicht regulär beendet wurde. Ob die Datei seither anderswo gespeichert wurde, lässt sich nicht feststellen; darum wurde sie nicht übernommen.</source>
        <translation>la copia de trabajo de una sesión anterior que no terminó normalmente. No se puede saber si el archivo se ha guardado desde entonces en otro lugar; por eso no se ha adoptado.</translation>
    </message>
    <message>
        <source>Sie gehört dem Benutzer %1.</source>
        <translation>Pertenece al usuario %1.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
lässt sich nicht anlegen, und ohne sie wird nichts von dem angerührt, was eine frühere Sitzung dieser Datei hinterlassen hat, die nicht regulär beendet wurde. Ihre Arbeitskopie, die ungespeicherte Änderungen enthalten kann, liegt unverändert unter
%2

Öffnen Sie die Datei erneut, sobald ihr Ordner beschreibbar ist: Dann wird Ihnen die Arbeitskopie angeboten.</source>
        <translation>No se puede crear el archivo de bloqueo
%1
y, sin él, no se toca nada de lo que dejó una sesión anterior de este archivo que no terminó normalmente. Su copia de trabajo, que puede contener cambios no guardados, está sin cambios en
%2

Vuelva a abrir el archivo en cuanto se pueda escribir en su carpeta: entonces se le ofrecerá la copia de trabajo.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: Ihr Name endet auf „udf“ wie die Sperrdateien, mit denen das Programm geöffnete Dateien kennzeichnet. Wählen Sie einen anderen Namen.</source>
        <translation>El archivo
%1
no se puede guardar: su nombre termina en «udf» como los archivos de bloqueo con los que el programa marca los archivos abiertos. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt nichts mehr.</source>
        <translation>Bajo su nombre ya no hay nada.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Verknüpfung auf eine Datei, die es nicht gibt:
%1</source>
        <translation>Bajo su nombre hay ahora un enlace a un archivo que no existe:
%1</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Verknüpfung auf
%1</source>
        <translation>Bajo su nombre hay ahora un enlace a
%1</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt %1.</source>
        <translation>Bajo su nombre hay ahora %1.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Datei des Benutzers %1.</source>
        <translation>Bajo su nombre hay ahora un archivo del usuario %1.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine andere Datei (%1).</source>
        <translation>Bajo su nombre hay ahora otro archivo (%1).</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde nicht gespeichert: Sie wurde ersetzt oder verschoben, seit sie geöffnet wurde. %2

Was jetzt unter ihrem Namen liegt, wird nicht überschrieben. Ihre Änderungen sind nicht verloren: Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;, um sie unter einem anderen Namen zu sichern.</source>
        <translation>El archivo
%1
no se ha guardado: se ha sustituido o movido desde que se abrió. %2

Lo que hay ahora bajo su nombre no se sobrescribe. Sus cambios no se han perdido: elija &apos;Guardar como&apos; en el menú &apos;Archivo&apos; para guardarlos con otro nombre.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer Sitzung, die nicht regulär beendet wurde, gehört zur Datei
%1
die es dort nicht mehr gibt (umbenannt, verschoben oder ihr Laufwerk ist nicht erreichbar). Sie enthält die nicht gespeicherten Änderungen jener Sitzung und wurde aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort.</source>
        <translation>La copia de trabajo de una sesión que no terminó con normalidad pertenece al archivo
%1
que ya no está allí (renombrado, movido o su unidad no está accesible). Contiene los cambios sin guardar de aquella sesión y se ha conservado como
%2

%3 Tome de ella lo que necesite.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer Sitzung, die nicht regulär beendet wurde, trägt den Namen der Datei %1; zu welcher Datei sie gehört, lässt sich nicht feststellen, weil ihre Aufzeichnung fehlt oder beschädigt ist (etwa nach einem Stromausfall). Sie enthält die nicht gespeicherten Änderungen jener Sitzung und wurde aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort.</source>
        <translation>La copia de trabajo de una sesión que no terminó con normalidad lleva el nombre del archivo %1; no se puede determinar a qué archivo pertenece, porque falta su registro o está dañado (por ejemplo tras un corte de corriente). Contiene los cambios sin guardar de aquella sesión y se ha conservado como
%2

%3 Tome de ella lo que necesite.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer früheren Sitzung dieser Datei wurde nicht übernommen: %1

Sie wurde mit den Änderungen jener Sitzung aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort. Die Datei wird in ihrem zuletzt gespeicherten Stand geöffnet.</source>
        <translation>La copia de trabajo de una sesión anterior de este archivo no se ha adoptado: %1

Se ha conservado, con los cambios de aquella sesión, como
%2

%3 Tome de ella lo que necesite. El archivo se abre en su último estado guardado.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer früheren Sitzung dieser Datei, die ungespeicherte Änderungen enthalten kann, lässt sich jetzt nicht übernehmen: %1

Sie blieb unverändert unter
%2

Öffnen Sie die Datei erneut, wenn das behoben ist: Dann wird sie Ihnen wieder angeboten.</source>
        <translation>La copia de trabajo de una sesión anterior de este archivo, que puede contener cambios sin guardar, no se puede adoptar ahora: %1

Se ha quedado sin cambios en
%2

Vuelva a abrir el archivo cuando esté resuelto: entonces se le ofrecerá de nuevo.</translation>
    </message>
    <message>
        <source>Weil die Arbeitskopie ungespeicherte Änderungen enthalten kann, wurde sie nicht gelöscht, sondern mit allem, was neben ihr lag, aufbewahrt als
%1

%2 Die Datei wird in ihrem zuletzt gespeicherten Stand geöffnet.</source>
        <translation>Como la copia de trabajo puede contener cambios sin guardar, no se ha borrado, sino que se ha conservado, con todo lo que había a su lado, como
%1

%2 El archivo se abre en su último estado guardado.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
lag die Arbeitskopie einer früheren Sitzung, die nicht regulär beendet wurde. Weil sie ungespeicherte Änderungen enthalten kann, wurde sie nicht überschrieben, sondern aufbewahrt als
%2

%3</source>
        <translation>Para el archivo
%1
había la copia de trabajo de una sesión anterior que no terminó con normalidad. Como puede contener cambios sin guardar, no se ha sobrescrito, sino que se ha conservado como
%2

%3</translation>
    </message>
    <message>
        <source>eine Datei des Benutzers %1</source>
        <translation>un archivo del usuario %1</translation>
    </message>
    <message>
        <source>eine Datei, die kein vollständiges Merkfolio ist (%1)</source>
        <translation>un archivo que no es un diario completo (%1)</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
lag %2 und damit kein Merkfolio, das Sie gespeichert haben. Merkfolio hat daran nichts verändert und daraus keine Backup-Datei gemacht.</source>
        <translation>Bajo el nombre
%1
había %2 y, por tanto, ningún diario que usted haya guardado. Merkfolio no lo ha modificado ni ha hecho de ello una copia de seguridad.</translation>
    </message>
    <message>
        <source>Was dort lag, wurde beiseitegelegt als
%1</source>
        <translation>Lo que había allí se ha apartado como
%1</translation>
    </message>
    <message>
        <source>Was dort liegt, lässt sich nicht verschieben und blieb, wo es ist.</source>
        <translation>Lo que hay allí no se puede mover y se ha quedado donde está.</translation>
    </message>
    <message>
        <source>Vom vorigen Stand der Datei
%1
wurde keine Backup-Datei angelegt. Die vorhandenen Backup-Dateien blieben, wie sie waren.</source>
        <translation>No se ha creado ninguna copia de seguridad del estado anterior del archivo
%1
Las copias de seguridad existentes se han quedado como estaban.</translation>
    </message>
    <message>
        <source>Die Backup-Dateien ab dieser Nummer blieben, wie sie waren.</source>
        <translation>Las copias de seguridad a partir de este número se han quedado como estaban.</translation>
    </message>
    <message>
        <source>Die Backup-Dateien blieben, wie sie waren.</source>
        <translation>Las copias de seguridad se han quedado como estaban.</translation>
    </message>
    <message>
        <source>Der vorige Stand der Datei wurde aufbewahrt als
%1

%2</source>
        <translation>El estado anterior del archivo se ha conservado como
%1

%2</translation>
    </message>
    <message>
        <source>Solange es dort liegt, wird beim Speichern keine Backup-Datei angelegt.</source>
        <translation>Mientras esté allí, al guardar no se creará ninguna copia de seguridad.</translation>
    </message>
    <message>
        <source>Um Platz zu schaffen, wurde die älteste Backup-Datei
%1
gelöscht; das genügte nicht. Die Datei und ihre übrigen Backup-Dateien blieben, wie sie waren; Ihre Änderungen sind nicht gespeichert.</source>
        <translation>Para hacer sitio, se ha borrado la copia de seguridad más antigua
%1
; no ha bastado. El archivo y sus demás copias de seguridad se han quedado como estaban; sus cambios no se han guardado.</translation>
    </message>
    <message>
        <source>Der Stand, den die Backup-Datei
%1
enthielt, wurde gelöscht: Er konnte nicht auf die nächste Nummer aufrücken, weil unter
%2
etwas anderes liegt. Die Backup-Datei enthält jetzt den nächstneueren Stand.</source>
        <translation>El estado que contenía la copia de seguridad
%1
se ha borrado: no pudo pasar al número siguiente porque bajo
%2
hay otra cosa. La copia de seguridad contiene ahora el estado inmediatamente más reciente.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei. Die Datei
%1
blieb, wie sie war; Ihre Änderungen sind nicht darin gespeichert.</source>
        <translation>No hay suficiente espacio libre en el disco. El archivo
%1
se ha quedado como estaba; sus cambios no se han guardado en él.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Sie haben kein Recht, sie zu lesen.</source>
        <translation>El archivo
%1
no se puede abrir: no tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>Den Namen frei machen kann nur der Benutzer %1 oder ein Administrator.</source>
        <translation>Solo el usuario %1 o un administrador pueden liberar el nombre.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird weder geöffnet noch ersetzt: Unter dem Namen ihrer Sperrdatei
%2
liegt %3 und keine Sperrdatei. Ob jemand die Datei bearbeitet, lässt sich so nicht feststellen; Merkfolio öffnet, ändert und entfernt dort nichts.</source>
        <translation>El archivo
%1
no se abrirá ni se sustituirá: con el nombre de su archivo de bloqueo
%2
hay %3 y no un archivo de bloqueo. Así no se puede saber si alguien está editando el archivo; Merkfolio no abre, no modifica ni elimina nada allí.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird nicht geöffnet: Unter dem Namen ihrer Arbeitskopie
%2
liegt %3. Merkfolio übernimmt nichts davon, und beiseitelegen lässt es sich nicht.</source>
        <translation>El archivo
%1
no se abrirá: con el nombre de su copia de trabajo
%2
hay %3. Merkfolio no adopta nada de ello, y no se puede apartar.</translation>
    </message>
    <message>
        <source>unter dem Namen einer Arbeitskopie %1. Davon wurde nichts geöffnet oder übernommen.</source>
        <translation>con el nombre de una copia de trabajo, %1. No se ha abierto ni adoptado nada de ello.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: %2</source>
        <translation>El archivo
%1
no se puede guardar: %2</translation>
    </message>
    <message>
        <source>Ein Speichern der Datei
%1
wurde unterbrochen, bevor es die Backup-Dateien an ihren Platz gebracht hatte. Merkfolio hat das nachgeholt: Der Stand vor jenem Speichern ist jetzt die Backup-Datei
%2
und die älteren Backup-Dateien folgen ihr in ihrer Reihenfolge.</source>
        <translation>Una operación de guardado del archivo
%1
se interrumpió antes de colocar las copias de seguridad en su sitio. Merkfolio lo ha completado ahora: el estado anterior a aquel guardado es ahora la copia de seguridad
%2
y las copias de seguridad más antiguas la siguen en su orden.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
gehört dem Benutzer %2 und lässt sich von Ihnen weder übernehmen noch entfernen. Solange sie dort liegt, wird die Datei nicht ersetzt und nur zum Lesen geöffnet. Wird die Datei nirgends mehr bearbeitet, kann %2 oder ein Administrator die Sperrdatei löschen.</source>
        <translation>El archivo de bloqueo
%1
pertenece al usuario %2 y usted no puede ni adoptarlo ni eliminarlo. Mientras esté ahí, el archivo no se sustituye y solo se abre en modo de solo lectura. Si el archivo ya no se está editando en ningún sitio, %2 o un administrador puede borrar el archivo de bloqueo.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird nicht geöffnet.</source>
        <translation>El archivo
%1
no se abrirá.</translation>
    </message>
    <message>
        <source>Unter dem Namen der Sperrdatei
%1
liegt eine Datei des Benutzers %2. Merkfolio ändert und entfernt sie nicht, und ohne eigene Sperrdatei ist die Datei %3 nur zum Lesen geöffnet.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation>Con el nombre del archivo de bloqueo
%1
hay un archivo del usuario %2. Merkfolio no lo modifica ni lo elimina, y sin un archivo de bloqueo propio el archivo %3 está abierto en modo de solo lectura.
Si desea guardar el archivo, solo puede hacerlo con otro nombre o en otra carpeta.
Para ello elija &apos;Guardar como&apos; en el menú &apos;Archivo&apos;.</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht unter ihrem Namen speichern: Unter dem Namen ihrer Sperrdatei
%2
liegt eine Datei des Benutzers %3, die Merkfolio weder ändert noch entfernt.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>No puede guardar el archivo %1 con su nombre: con el nombre de su archivo de bloqueo
%2
hay un archivo del usuario %3, que Merkfolio no modifica ni elimina.
Elija &apos;Guardar como&apos; en el menú &apos;Archivo&apos;
para guardar el archivo con otro nombre o en otra carpeta.
</translation>
    </message>
    <message>
        <source>Der Name der Datei
%1
ist zu lang: Merkfolio legt für sie Dateien an, deren Namen länger sind als ihrer, und so lange Namen lässt der Datenträger nicht zu. Der Name eines Merkfolios darf hier höchstens %2 Bytes lang sein (ein Buchstabe wie „ä“ zählt zwei), dieser hat %3. Geben Sie der Datei einen kürzeren Namen.</source>
        <translation>El nombre del archivo
%1
es demasiado largo: Merkfolio crea para él archivos cuyos nombres son más largos que el suyo, y la unidad no admite nombres tan largos. Aquí el nombre de un diario puede tener como máximo %2 bytes (una letra como «ä» cuenta como dos); este tiene %3. Dé al archivo un nombre más corto.</translation>
    </message>
    <message>
        <source>Dateien mit der Endung „.udf“ sind die Sperrdateien, mit denen Merkfolio ein geöffnetes Merkfolio kennzeichnet; unter einem solchen Namen schreibt Merkfolio keine andere Datei. Wählen Sie einen anderen Namen.</source>
        <translation>Los archivos con la extensión «.udf» son los archivos de bloqueo con los que Merkfolio marca un diario abierto; Merkfolio no escribe ningún otro archivo con un nombre así. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
gehört dem Benutzer %2.</source>
        <translation>El archivo de bloqueo
%1
pertenece al usuario %2.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt %1.</source>
        <translation>Con este nombre hay %1.</translation>
    </message>
    <message>
        <source>Ihre Änderungen sind nicht gespeichert, sie sind weiterhin im geöffneten Merkfolio: Sie können es unter einem anderen Namen speichern.</source>
        <translation>Sus cambios no se han guardado; siguen en el Merkfolio abierto: puede guardarlo con otro nombre.</translation>
    </message>
    <message>
        <source>Die Backup-Datei
%1
liegt jetzt unter
%2
weil ihr Name inzwischen belegt ist.</source>
        <translation>La copia de seguridad
%1
se encuentra ahora en
%2
porque su nombre ha sido ocupado entretanto.</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Registro de horas</translation>
    </message>
    <message>
        <source>Tagesbericht %1 vom %2: %3 Mannstunden, Zeilen: %4</source>
        <translation>Informe diario %1 del %2: %3 horas-hombre, filas: %4</translation>
    </message>
    <message>
        <source>Beim Öffnen wurden Zeiterfassungen gelöscht, die zu keiner Baustellenbesetzung ihres Tagesberichts gehören:

%1

Die Datei selbst bleibt unverändert, bis Sie speichern.</source>
        <translation>Al abrir se eliminaron registros de horas que no pertenecen a ningún personal de obra de su informe diario:

%1

El archivo en sí no cambia hasta que lo guarde.</translation>
    </message>
</context>
<context>
    <name>HNXDropboxAuthorization</name>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Autorización de Dropbox</translation>
    </message>
    <message>
        <source>Sie müssen die Velquist-Software einmalig für Ihre Dropbox autorisieren.
Ihr Internet-Browser wird nun geöffnet und Sie werden gebeten, die Software zu autorisieren.
Dropbox wird dann einen Unterordner für den Austausch der Velquist-Dateien
mit einem Mobilgerät (Smartphone, Tablet-PC, Notebook) anlegen.

Klicken Sie auf &apos;Autorisierung abgeschlossen&apos;, wenn Sie die Autorisierung abgeschlossen haben.
</source>
        <translation>Debe autorizar una vez el software Velquist para su Dropbox.
Ahora se abrirá su navegador de Internet y se le pedirá que autorice el software.
Dropbox creará entonces una subcarpeta para intercambiar los archivos de Velquist
con un dispositivo móvil (smartphone, tablet, portátil).

Haga clic en &apos;Autorización terminada&apos; cuando haya completado la autorización.
</translation>
    </message>
    <message>
        <source>Autorisierung abgeschlossen</source>
        <translation>Autorización terminada</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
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
        <translation>Asignar número</translation>
    </message>
    <message>
        <source>Geben Sie die neue Bauberichtsnummer ein</source>
        <translation>Introduzca el nuevo número de informe</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Índice (opcional):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HNXEntryNumberDialogClass</name>
    <message>
        <source>Nummer vergeben</source>
        <translation>Asignar número</translation>
    </message>
    <message>
        <source>Vergeben Sie hier eine neue Bauberichtsnummer, sofern gewünscht.</source>
        <translation>Asigne aquí un nuevo número de informe, si lo desea.</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Índice (opcional):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HNXEntrySelectorWidget4Audio</name>
    <message>
        <source>Diktate verwalten</source>
        <translation>Gestionar dictados</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Diktate exportiert / gelöscht werden sollen.</source>
        <translation>Seleccione los informes cuyos dictados se van a exportar / eliminar.</translation>
    </message>
    <message>
        <source>Aktueller Bautagesbericht</source>
        <translation>Informe diario actual</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Todos los informes diarios</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Determinados informes diarios (n.º de informe):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>nur erledigte Diktate</source>
        <translation>solo dictados terminados</translation>
    </message>
    <message>
        <source>Diktate exportieren</source>
        <translation>Exportar dictados</translation>
    </message>
    <message>
        <source>ausgewählte Diktate im mp3-Format exportieren</source>
        <translation>exportar los dictados seleccionados en formato mp3</translation>
    </message>
    <message>
        <source>Diktate löschen</source>
        <translation>Eliminar dictados</translation>
    </message>
    <message>
        <source>ausgewählte Diktate löschen</source>
        <translation>eliminar los dictados seleccionados</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>¡No ha seleccionado ningún informe diario!</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Leistungsstand_Diktat</source>
        <translation>Avance_dictado</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Seleccionar carpeta de exportación</translation>
    </message>
    <message>
        <source>In den Ordner
%1
kann nicht geschrieben werden. Bitte wählen Sie einen anderen Export-Ordner.</source>
        <translation>No se puede escribir en la carpeta
%1
Seleccione otra carpeta de exportación.</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Soll die Datei ersetzt werden?</source>
        <translation>Ya existe un archivo
%1
en la carpeta de destino.
¿Desea reemplazar el archivo?</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Error al exportar el archivo
%1</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate exportiert.</source>
        <translation>Se han exportado %1 dictados.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.</source>
        <translation>Se han eliminado %1 dictados.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
Im Zuge der Datenbank-Bereinigung werden Ihre Änderungen gespeichert.
</source>
        <translation>Se han eliminado %1 dictados.

Eliminar datos fragmenta el archivo de la base de datos.
Al depurar la base de datos, los datos de las tablas se ordenan de forma contigua y se reorganiza la estructura del archivo.
Este proceso puede reducir considerablemente el tamaño del archivo.
Durante la depuración de la base de datos se guardarán sus cambios.
</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Depurar base de datos</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HNXEntrySelectorWidgetClass</name>
    <message>
        <source>Bautagesberichte auswählen</source>
        <translation>Seleccionar informes diarios</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Seleccione aquí los informes diarios:</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Informe diario actual</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Todos los informes diarios</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>Todos los informes diarios cerrados</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>Todos los borradores</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Determinados informes diarios (n.º de informe):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HNXEntryWidget</name>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Tiempo nubosidad</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Tiempo precipitación</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Tiempo viento</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Ensayos</translation>
    </message>
    <message>
        <source>Eingriffe</source>
        <translation>Intervenciones</translation>
    </message>
    <message>
        <source>Vorkommnisse</source>
        <translation>Incidencias</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kein Bericht ausgewählt.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ningún informe seleccionado.&lt;/b&gt;</translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation> (borrador)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Proyecto: %0, informe %1 del %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;br&gt;Bericht erstellt von: %3&lt;/b&gt;</source>
        <translation>&lt;b&gt;Proyecto: %0, informe %1 del %2&lt;br&gt;Informe creado por: %3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 personas</translation>
    </message>
    <message>
        <source>Diktat zum Leistungsstand</source>
        <translation>Dictado sobre el avance</translation>
    </message>
    <message>
        <source> (Baubericht %1)</source>
        <translation> (informe %1)</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Imágenes de defectos</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits vergeben!</source>
        <translation>¡El número %1 ya está asignado!</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>¡El número %1 ya está asignado en el archivo anterior %2!
¿Asignar el número de todos modos?</translation>
    </message>
    <message>
        <source>Bericht löschen</source>
        <translation>Eliminar informe</translation>
    </message>
    <message>
        <source>Sie können einen abgeschlossenen Bericht nicht löschen!</source>
        <translation>¡No puede eliminar un informe cerrado!</translation>
    </message>
    <message>
        <source>Möchten Sie den Bericht wirklich löschen?</source>
        <translation>¿Seguro que desea eliminar el informe?</translation>
    </message>
    <message>
        <source>Beim Löschen des Berichts ist ein Fehler aufgetreten!</source>
        <translation>¡Se produjo un error al eliminar el informe!</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>¿Seguro que desea descartar los cambios?</translation>
    </message>
    <message>
        <source>Wenn Sie den Bericht abschließen, können Sie keine Änderungen mehr daran vornehmen.</source>
        <translation>Al cerrar el informe, ya no podrá modificarlo.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
El informe contiene un dictado pendiente. Este dictado se eliminará al cerrar el informe.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
El informe contiene un dictado terminado. Este dictado se eliminará al cerrar el informe.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
El informe contiene un dictado. Este dictado se eliminará al cerrar el informe.</translation>
    </message>
    <message>
        <source> Fortsetzen?</source>
        <translation> ¿Continuar?</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Cerrar informe</translation>
    </message>
    <message>
        <source>Beim Abschließen des Berichts ist ein Fehler aufgetreten!</source>
        <translation>¡Se produjo un error al cerrar el informe!</translation>
    </message>
    <message>
        <source>Audioplayer</source>
        <translation>Reproductor de audio</translation>
    </message>
    <message>
        <source>Das Diktat dieses Bauberichts ist nicht mehr vorhanden.
Sie können ein neues Diktat hinzufügen.</source>
        <translation>El dictado de este informe ya no existe.
Puede añadir un dictado nuevo.</translation>
    </message>
    <message>
        <source>Initialisierung des Audioplayers fehlgeschlagen.</source>
        <translation>Error al inicializar el reproductor de audio.</translation>
    </message>
</context>
<context>
    <name>HNXEntryWidgetClass</name>
    <message>
        <source>Bautagesbericht</source>
        <translation>Informe diario</translation>
    </message>
    <message>
        <source>Änderung speichern</source>
        <translation>Guardar cambio</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Cerrar informe</translation>
    </message>
    <message>
        <source>Bautenstand</source>
        <translation>Estado de obra</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Presentes</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Incidencias</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Planos y docs.</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Maquinaria</translation>
    </message>
    <message>
        <source>Tagesdaten:</source>
        <translation>Datos del día:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Datum der Baubegehung</source>
        <translation>Fecha de la visita de obra</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Hora desde</translation>
    </message>
    <message>
        <source>Beginn der Baubegehung</source>
        <translation>Inicio de la visita de obra</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Ende der Baubegehung</source>
        <translation>Fin de la visita de obra</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Bewölkung</source>
        <translation>Nubosidad</translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Niederschlag:</source>
        <translation>Precipitación:</translation>
    </message>
    <message>
        <source>Niederschlag</source>
        <translation>Precipitación</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit:</source>
        <translation>Humedad:</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Viento:</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <source>Messzeitpunkt:</source>
        <translation>Hora de medición:</translation>
    </message>
    <message>
        <source>Uhrzeit der Messung</source>
        <translation>Hora de la medición</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Recepciones:</translation>
    </message>
    <message>
        <source>Von Abnahme betroffene Firmen</source>
        <translation>Empresas afectadas por la recepción</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Avance:</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Dictado</translation>
    </message>
    <message>
        <source>Anklicken um ein mit der App für Mobilgeräte aufgenommenes Diktat abzuspielen</source>
        <translation>Haga clic para reproducir un dictado grabado con la aplicación para dispositivos móviles</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Anklicken um Fotos zu bearbeiten</source>
        <translation>Haga clic para editar fotos</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Croquis</translation>
    </message>
    <message>
        <source>Anklicken um eine Skizze zu erstellen</source>
        <translation>Haga clic para crear un croquis</translation>
    </message>
    <message>
        <source>Leistungsstand hier eingeben</source>
        <translation>Introduzca aquí el avance</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Incidencias especiales:</translation>
    </message>
    <message>
        <source>Sonstige Vorkommnisse hier eingeben</source>
        <translation>Introduzca aquí otras incidencias</translation>
    </message>
    <message>
        <source>Anwesende Personen:</source>
        <translation>Personas presentes:</translation>
    </message>
    <message>
        <source>Anwesende &quot;Am Bau Beteiligte&quot;</source>
        <translation>&quot;Participantes en la obra&quot; presentes</translation>
    </message>
    <message>
        <source>Baustellenbesetzung:</source>
        <translation>Personal de obra:</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten drucken</source>
        <translation>Imprimir listas de horas del personal de obra</translation>
    </message>
    <message>
        <source>Am Bau präsente Firmen</source>
        <translation>Empresas presentes en la obra</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defectos:</translation>
    </message>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Imprimir lista de defectos</translation>
    </message>
    <message>
        <source>firmenbezogene Mängel bei der Ausführung</source>
        <translation>Defectos de ejecución por empresa</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Retrasos:</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Imprimir lista de retrasos</translation>
    </message>
    <message>
        <source>Im Verzug befindliche Firmen</source>
        <translation>Empresas con retraso</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Obstrucciones:</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Imprimir lista de obstrucciones</translation>
    </message>
    <message>
        <source>Von Behinderung betroffene Firmen</source>
        <translation>Empresas afectadas por obstrucciones</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Medidas constructivas importantes:</translation>
    </message>
    <message>
        <source>Liste der wichtige Baumaßnahmen drucken</source>
        <translation>Imprimir lista de medidas constructivas importantes</translation>
    </message>
    <message>
        <source>Baumaßnahmen eingeben</source>
        <translation>Introducir medidas constructivas</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Instrucciones:</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Imprimir lista de instrucciones</translation>
    </message>
    <message>
        <source>Weisung / Unterlassungs-Aufforderung</source>
        <translation>Instrucción / requerimiento de cese</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Intervenciones en estructuras portantes:</translation>
    </message>
    <message>
        <source>Tragwerkseingriffe hier eingeben</source>
        <translation>Introduzca aquí las intervenciones en estructuras</translation>
    </message>
    <message>
        <source>Zusatzaufträge:</source>
        <translation>Encargos adicionales:</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Imprimir lista de servicios adicionales</translation>
    </message>
    <message>
        <source>Vergütungsvereinbarung</source>
        <translation>Acuerdo de remuneración</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Notas telefónicas:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Telefongespräche hier dokumentieren</source>
        <translation>Documente aquí las llamadas telefónicas</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Avisos de reparos:</translation>
    </message>
    <message>
        <source>Von Firmen angemeldete Bedenken</source>
        <translation>Reparos presentados por empresas</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Ensayos / mediciones:</translation>
    </message>
    <message>
        <source>Prüfungen und Messungen hier eingeben</source>
        <translation>Introduzca aquí ensayos y mediciones</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Otras notas:</translation>
    </message>
    <message>
        <source>Sonstige Notizen hier eingeben</source>
        <translation>Introduzca aquí otras notas</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Materiales:</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Imprimir lista de materiales</translation>
    </message>
    <message>
        <source>Baustoffe hier eingeben</source>
        <translation>Introduzca aquí los materiales</translation>
    </message>
    <message>
        <source>Probekörper hergestellt.</source>
        <translation>Probetas fabricadas.</translation>
    </message>
    <message>
        <source>Anklicken wenn Probekörper erstellt</source>
        <translation>Haga clic si se fabricaron probetas</translation>
    </message>
    <message>
        <source>Bezeichnung, Datum,  Bauteil, Bauabschnitt,  Anforderungen und Datum der Ergebnisse: &lt;br&gt;siehe Kopie anliegender Baustellennotiz (Original auf der Baustelle).</source>
        <translation>Designación, fecha, elemento, tramo, requisitos y fecha de los resultados: &lt;br&gt;véase la copia de la nota de obra adjunta (original en la obra).</translation>
    </message>
    <message>
        <source>Übergabe von Plänen und Dokumenten:</source>
        <translation>Entrega de planos y documentos:</translation>
    </message>
    <message>
        <source>Liste der übergebenen Pläne und Dokumente drucken</source>
        <translation>Imprimir lista de planos y documentos entregados</translation>
    </message>
    <message>
        <source>Planlieferungen hier eingeben</source>
        <translation>Introduzca aquí las entregas de planos</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipos y máquinas:</translation>
    </message>
    <message>
        <source>Liste der Geräte und Maschinen drucken</source>
        <translation>Imprimir lista de equipos y máquinas</translation>
    </message>
    <message>
        <source>Geräte und Maschinen hier eingeben</source>
        <translation>Introduzca aquí equipos y máquinas</translation>
    </message>
</context>
<context>
    <name>HNXExchangeSettingsDialog</name>
    <message>
        <source>Einstellungen speichern/laden</source>
        <translation>Guardar/cargar configuración</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Einstellungen laden</source>
        <translation>Cargar configuración</translation>
    </message>
    <message>
        <source>automatische Sicherung der Einstellungen wiederherstellen</source>
        <translation>restaurar la copia automática de la configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Settings Exchange Files (*.sxf)</source>
        <translation>Archivos de intercambio de configuración (*.sxf)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in %1 gespeichert werden.</source>
        <translation>No se pudo guardar la configuración en %1.</translation>
    </message>
    <message>
        <source>Vorhandene Einstellungen werden überschrieben und gehen verloren.
Möchten Sie dennoch Einstellungen laden?</source>
        <translation>La configuración existente se sobrescribirá y se perderá.
¿Desea cargar la configuración de todos modos?</translation>
    </message>
    <message>
        <source>Es existieren keine gespeicherten Einstellungen.</source>
        <translation>No hay ninguna configuración guardada.</translation>
    </message>
    <message>
        <source>unbekannter Datentyp im Abschnitt Completertexte (Zeile %1).</source>
        <translation>tipo de datos desconocido en la sección de textos de listas de palabras (línea %1).</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>No se pudo leer el archivo %1.</translation>
    </message>
    <message>
        <source>unerwartetes Dateiende in Zeile %1!</source>
        <translation>¡Fin de archivo inesperado en la línea %1!</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keine Einstellungen.</source>
        <translation>El archivo %1 no contiene ninguna configuración.</translation>
    </message>
    <message>
        <source>%1 Einträge der Datei betreffen keine Wortlisten oder Drucktexte und wurden nicht übernommen.</source>
        <translation>%1 entradas del archivo no corresponden a listas de palabras ni a textos de impresión y no se han aplicado.</translation>
    </message>
    <message>
        <source>Unter dem Namen %1 liegt %2, keine gewöhnliche Datei. Merkfolio hat daraus nichts gelesen; es wurden keine Einstellungen geladen.</source>
        <translation>Bajo el nombre %1 hay %2, no un archivo normal. Merkfolio no ha leído nada de ello; no se ha cargado ninguna configuración.</translation>
    </message>
</context>
<context>
    <name>HNXExportoptionsDialog</name>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Postleitzahl</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Firmenliste export</source>
        <translation>Exportación de lista de empresas</translation>
    </message>
    <message>
        <source>Hier können Sie einstellen, welche Felder exportiert werden</source>
        <translation>Aquí puede establecer qué campos se exportan</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas participantes en la obra</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Gremios / empresas constructoras</translation>
    </message>
    <message>
        <source>verfügbare Felder</source>
        <translation>campos disponibles</translation>
    </message>
    <message>
        <source>Ausgewählte Felder</source>
        <translation>Seleccionados</translation>
    </message>
    <message>
        <source>Trennzeichen:</source>
        <translation>Separador:</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens eine Liste für den Export aus.</source>
        <translation>Seleccione al menos una lista para la exportación.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens ein Feld für den Export aus.</source>
        <translation>Seleccione al menos un campo para la exportación.</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht geschrieben werden:
%2</source>
        <translation>No se pudo escribir el archivo
%1
%2</translation>
    </message>
    <message>
        <source>Firmenliste exportieren</source>
        <translation>Exportar lista de empresas</translation>
    </message>
    <message>
        <source>Export-Dateien (*.txt *.csv)</source>
        <translation>Archivos de exportación (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Export wurde erfolgreich abgeschlossen!</source>
        <translation>¡La exportación se completó correctamente!</translation>
    </message>
</context>
<context>
    <name>HNXFileExistsDialogClass</name>
    <message>
        <source>Datei existiert</source>
        <translation>El archivo existe</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei mit diesem Namen.
Möchten Sie die Datei ersetzen?</source>
        <translation>Ya existe un archivo con este nombre.
¿Desea reemplazar el archivo?</translation>
    </message>
    <message>
        <source>Für alle</source>
        <translation>Para todos</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Reemplazar archivo</translation>
    </message>
    <message>
        <source>Datei behalten</source>
        <translation>Conservar archivo</translation>
    </message>
</context>
<context>
    <name>HNXFileLineEdit</name>
    <message>
        <source>Dokument auswählen</source>
        <translation>Seleccionar documento</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Abrir documento</translation>
    </message>
    <message>
        <source>Dokument entfernen</source>
        <translation>Quitar documento</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Der Zähler konnte nicht gelesen werden.</source>
        <translation>No se pudo leer el contador.</translation>
    </message>
    <message>
        <source>Der Zähler konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar el contador.</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Guardar documento</translation>
    </message>
    <message>
        <source>Bitte speichern Sie zunächst das Projekt, anschließend können Sie Dokumente hizufügen.</source>
        <translation>Guarde primero el proyecto; después podrá añadir documentos.</translation>
    </message>
    <message>
        <source>Der Ordner für das Speichern der Dokumente konnte nicht erstellt werden.</source>
        <translation>No se pudo crear la carpeta para guardar los documentos.</translation>
    </message>
    <message>
        <source>Die gewählte Datei konnte nicht kopiert werden.</source>
        <translation>No se pudo copiar el archivo seleccionado.</translation>
    </message>
    <message>
        <source>Dokument wurde nicht gefunden</source>
        <translation>No se encontró el documento</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt %2 statt eines Ordners. Merkfolio legt dort keine Dokumente ab und hat nichts daran geändert.</source>
        <translation>Bajo el nombre
%1
hay %2 en lugar de una carpeta. Merkfolio no guarda documentos allí y no ha modificado nada.</translation>
    </message>
    <message>
        <source>Der Ordner
%1
gehört dem Benutzer %2. Merkfolio legt dort keine Dokumente ab, weil dieser Benutzer die Dateien darin austauschen könnte.</source>
        <translation>La carpeta
%1
pertenece al usuario %2. Merkfolio no guarda documentos allí, porque ese usuario podría sustituir los archivos que contiene.</translation>
    </message>
    <message>
        <source>Die gewählte Datei
%1
ist %2, keine gewöhnliche Datei.</source>
        <translation>El archivo elegido
%1
es %2, no un archivo normal.</translation>
    </message>
</context>
<context>
    <name>HNXFileSizeConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Valor predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Einstellungen Stammdaten Export</source>
        <translation>Configuración de exportación de datos maestros</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Dateigröße ein, ab der beim Laden eine
Aufforderung zum Anlegen einer Folgedatei angezeigt wird.
Hiermit wird das übermäßige Anwachsen der Datei vermieden.
</source>
        <translation>Aquí se establece el tamaño de archivo a partir del cual, al cargar, se le
pedirá que cree un archivo sucesor.
Así se evita que el archivo crezca en exceso.
</translation>
    </message>
    <message>
        <source>Dateigröße (in MB):</source>
        <translation>Tamaño del archivo (en MB):</translation>
    </message>
</context>
<context>
    <name>HNXFileSizeDialog</name>
    <message>
        <source>Datei-Information</source>
        <translation>Información del archivo</translation>
    </message>
    <message>
        <source>für diese Datei nicht mehr anzeigen</source>
        <translation>no volver a mostrar para este archivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HNXFotoConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Valor predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Tamaño de las fotos</translation>
    </message>
    <message>
        <source>Hier können Sie festlegen auf welche Pixelanzahl große Fotos komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte Fotos.</source>
        <translation>Aquí puede establecer a cuántos píxeles se comprimen las fotos grandes.
Con valores más altos aumentan tanto la calidad de imagen como el tamaño del archivo.
Solo se comprimen las fotos añadidas a partir de ahora.</translation>
    </message>
    <message>
        <source>Fotos komprimieren auf:</source>
        <translation>Comprimir fotos a:</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> píxeles</translation>
    </message>
</context>
<context>
    <name>HNXFtpClient</name>
    <message>
        <source>Keine Verbindung zum Server.</source>
        <translation>No hay conexión con el servidor.</translation>
    </message>
    <message>
        <source>Ungültiger Ordnername.</source>
        <translation>Nombre de carpeta no válido.</translation>
    </message>
</context>
<context>
    <name>HNXFtpHandler</name>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>El archivo de origen está vacío.
No se pudo crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Ziel-Dateiname ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>El nombre del archivo de destino está vacío.
No se pudo crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Temporäre HTML-Datei konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>No se pudo abrir el archivo HTML temporal.
No se pudo crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Hochladen der Datei fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Error al subir el archivo.
Error de FTP:
</translation>
    </message>
    <message>
        <source>Verbinden mit dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Error al conectar con el servidor FTP:
 %1
.
Error de FTP:
</translation>
    </message>
    <message>
        <source>Login bei dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Error al iniciar sesión en el servidor FTP:
 %1
.
Error de FTP:
</translation>
    </message>
    <message>
        <source>Zugriff auf die Dateiliste des Server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Error al acceder a la lista de archivos del servidor:
 %1
.
Error de FTP:
</translation>
    </message>
    <message>
        <source>Ordner %1 konnte auf dem Server nicht angelegt werden.
FTP-Fehler:
</source>
        <translation>No se pudo crear la carpeta %1 en el servidor.
Error de FTP:
</translation>
    </message>
</context>
<context>
    <name>HNXHelpWindow</name>
    <message>
        <source>Merkfolio-Hilfe</source>
        <translation>Ayuda de Merkfolio</translation>
    </message>
</context>
<context>
    <name>HNXImageEditorWidget</name>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>No ha seleccionado ningún objeto.
Para seleccionar un objeto, haga clic en él.
Para seleccionar varios objetos, haga clic en ellos manteniendo pulsada la tecla Ctrl.
</translation>
    </message>
    <message>
        <source>Foto bearbeiten</source>
        <translation>Editar foto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Skizze erstellen</source>
        <translation>Crear croquis</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Croquis</translation>
    </message>
    <message>
        <source>Folgende Schriften sind auf Ihrem System nicht installiert:</source>
        <translation>Las siguientes fuentes no están instaladas en su sistema:</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Skizzeneditors nutzen zu können.</source>
        <translation>
Debe instalar estas fuentes para poder usar todas las funciones del editor de croquis.</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Fotoeditors nutzen zu können.</source>
        <translation>
Debe instalar estas fuentes para poder usar todas las funciones del editor de fotos.</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Skizzeneditor</source>
        <translation>Faltan fuentes en el editor de croquis</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Fotoeditor</source>
        <translation>Faltan fuentes en el editor de fotos</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Freihand zeichnen</source>
        <translation>Dibujar a mano alzada</translation>
    </message>
    <message>
        <source>Linie einfügen</source>
        <translation>Insertar línea</translation>
    </message>
    <message>
        <source>Linienzug einfügen</source>
        <translation>Insertar polilínea</translation>
    </message>
    <message>
        <source>Text  einfügen</source>
        <translation>Insertar texto</translation>
    </message>
    <message>
        <source>Quadrat  einfügen</source>
        <translation>Insertar cuadrado</translation>
    </message>
    <message>
        <source>Rechteck einfügen</source>
        <translation>Insertar rectángulo</translation>
    </message>
    <message>
        <source>Kreis einfügen</source>
        <translation>Insertar círculo</translation>
    </message>
    <message>
        <source>Ellipse einfügen</source>
        <translation>Insertar elipse</translation>
    </message>
    <message>
        <source>Symbol einfügen</source>
        <translation>Insertar símbolo</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach links drehen</source>
        <translation>Girar a la izquierda los objetos seleccionados</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach rechts drehen</source>
        <translation>Girar a la derecha los objetos seleccionados</translation>
    </message>
    <message>
        <source>Objekt vergrößern</source>
        <translation>Ampliar objeto</translation>
    </message>
    <message>
        <source>Objekt verkleinern</source>
        <translation>Reducir objeto</translation>
    </message>
    <message>
        <source>Hintergrund nach links drehen</source>
        <translation>Girar el fondo a la izquierda</translation>
    </message>
    <message>
        <source>Hintergrund nach rechts drehen</source>
        <translation>Girar el fondo a la derecha</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Linienstärke ändern</source>
        <translation>Cambiar grosor de línea</translation>
    </message>
    <message>
        <source>Eigenes Symbol erstellen</source>
        <translation>Crear símbolo propio</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Das bearbeitete Bild konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar la imagen editada.</translation>
    </message>
    <message>
        <source>Die Skizze konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar el croquis.</translation>
    </message>
    <message>
        <source>Zeichnung</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Die Skizze wurde gespeichert, konnte aber dem Bericht nicht als Foto hinzugefügt werden.</source>
        <translation>El croquis se guardó, pero no se pudo añadir al informe como foto.</translation>
    </message>
    <message>
        <source>Änderungen übernehmen</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Ihre Änderungen werden jetzt in das Bild übernommen.
Dieser Vorgang lässt sich nicht rückgängig machen.</source>
        <translation>Sus cambios se aplicarán ahora a la imagen.
Esta operación no se puede deshacer.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>¿Desea descartar los cambios?</translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation>Seleccionar color del objeto</translation>
    </message>
    <message>
        <source>Objekte drehen</source>
        <translation>Girar objetos</translation>
    </message>
    <message>
        <source>Selektierte Objekte vergrößern</source>
        <translation>Ampliar los objetos seleccionados</translation>
    </message>
    <message>
        <source>Selektierte Objekte verkleinern</source>
        <translation>Reducir los objetos seleccionados</translation>
    </message>
    <message>
        <source>Pfeil einfügen</source>
        <translation>Insertar flecha</translation>
    </message>
    <message>
        <source>Doppelpfeil einfügen</source>
        <translation>Insertar flecha doble</translation>
    </message>
    <message>
        <source>Dreieck einfügen</source>
        <translation>Insertar triángulo</translation>
    </message>
    <message>
        <source>Zahlensymbol einfügen</source>
        <translation>Insertar símbolo numérico</translation>
    </message>
    <message>
        <source>weiteres Symbol einfügen</source>
        <translation>Insertar otro símbolo</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Pfeile</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Editar</translation>
    </message>
</context>
<context>
    <name>HNXImageExportName</name>
    <message>
        <source>Leistungsstand</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Obstrucciones</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Medidas constructivas</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Informe</translation>
    </message>
</context>
<context>
    <name>HNXImageExportSelectorDialog</name>
    <message>
        <source>Bilder-Export</source>
        <translation>Exportación de imágenes</translation>
    </message>
    <message>
        <source>Sie haben keinen Bericht ausgewählt.</source>
        <translation>No ha seleccionado ningún informe.</translation>
    </message>
    <message>
        <source>Sie haben keine Foto-Kategorie ausgewählt.</source>
        <translation>No ha seleccionado ninguna categoría de fotos.</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Seleccionar carpeta de exportación</translation>
    </message>
</context>
<context>
    <name>HNXImageExportSelectorDialogClass</name>
    <message>
        <source>Bilder Export</source>
        <translation>Exportación de imágenes</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Seleccione aquí los informes diarios:</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Todos los informes diarios</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>Todos los informes diarios cerrados</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>Todos los borradores</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Informe diario actual</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Determinados informes diarios (n.º de informe):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Fotokategorien aus:</source>
        <translation>Seleccione aquí las categorías de fotos:</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Obstrucciones</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Medidas constructivas importantes</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier das Datei-Format aus:</source>
        <translation>Seleccione aquí el formato de archivo:</translation>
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
        <translation>Seleccionar carpeta de exportación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HNXImageFileFormatDialogClass</name>
    <message>
        <source>Bilder Export</source>
        <translation>Exportación de imágenes</translation>
    </message>
    <message>
        <source>Wählen Sie das Dateiformat für den Bilder-Export</source>
        <translation>Seleccione el formato de archivo para la exportación de imágenes</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>HNXImageManagerWidget</name>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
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
        <translation>El orden de las imágenes
se puede cambiar arrastrando y soltando:
haga clic en la entrada de la lista
con el ratón
 y arrástrela a la posición deseada.</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Ordner hinzufügen</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Bilder entfernen</source>
        <translation>Quitar imágenes</translation>
    </message>
    <message>
        <source>Alle Bilder entfernen</source>
        <translation>Quitar todas las imágenes</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Exportar imágenes</translation>
    </message>
    <message>
        <source>In das Bild zeichnen und schreiben</source>
        <translation>Dibujar y escribir en la imagen</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Tamaño de las fotos</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Tamaño de croquis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>HNXImportSelectDialog</name>
    <message>
        <source>Quelle wählen</source>
        <translation>Seleccionar origen</translation>
    </message>
    <message>
        <source>&amp;Anderes Merkfolio</source>
        <translation>&amp;Otro Merkfolio</translation>
    </message>
    <message>
        <source>&amp;Externe Adress-Datei</source>
        <translation>Archivo de direcciones &amp;externo</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Merkfolio-Datei auswählen</source>
        <translation>Seleccionar archivo de Merkfolio</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Zu importierende Adressdatei auswählen</source>
        <translation>Seleccionar el archivo de direcciones que se va a importar</translation>
    </message>
    <message>
        <source>Adressdateien (*.csv *.txt *asc *.tab *.prn);;alle Dateien (*.*)</source>
        <translation>Archivos de direcciones (*.csv *.txt *asc *.tab *.prn);;todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>HNXItemDelegate</name>
    <message>
        <source>Neu...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Personal de obra</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Sie haben eine ungültigen Wert eingegeben.</source>
        <translation>Ha introducido un valor no válido.</translation>
    </message>
    <message>
        <source>Mängeltabelle</source>
        <translation>Tabla de defectos</translation>
    </message>
    <message>
        <source>Es existiert bereits ein Mangel mit dieser Beschreibung.</source>
        <translation>Ya existe un defecto con esta descripción.</translation>
    </message>
</context>
<context>
    <name>HNXLanguageWidget</name>
    <message>
        <source>Sprache wurde geändert</source>
        <translation>Se ha cambiado el idioma</translation>
    </message>
    <message>
        <source>Soll das Programm jetzt neu gestartet werden?</source>
        <translation>¿Desea reiniciar ahora el programa?</translation>
    </message>
    <message>
        <source>(Die neue Spracheinstellung erfordert einen Programm-Neustart)</source>
        <translation>(La nueva configuración de idioma requiere reiniciar el programa)</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Später neu starten</source>
        <translation>Reiniciar más tarde</translation>
    </message>
</context>
<context>
    <name>HNXLanguageWidgetClass</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Selección de idioma</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Englisch USA</source>
        <translation>Inglés EE. UU.</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.</source>
        <translation>El idioma seleccionado se activará después de reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HNXMailDialog</name>
    <message>
        <source>$Projektname, Bautagesbericht $Nummer vom $Datum</source>
        <translation>$NombreProyecto, informe diario $Número del $Fecha</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

mit anliegender PDF-Datei erhalten Sie den Bautagesbericht $Nummer vom $Datum zur Kenntnisnahme und ggf. Erledigung der dort festgehaltenen Aufgaben.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Estimados señores:

con el archivo PDF adjunto reciben el informe diario $Número del $Fecha para su conocimiento y, en su caso, para la realización de las tareas que en él se recogen.

Atentamente

La dirección de obra</translation>
    </message>
    <message>
        <source>Adressliste hinzugefügt</source>
        <translation>Lista de direcciones añadida</translation>
    </message>
    <message>
        <source>Soll die neue Adressliste mit Firmeneinträgen vorausgefüllt werden?</source>
        <translation>¿Desea rellenar la nueva lista de direcciones con las entradas de empresas?</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Quitar entrada</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>¿Seguro que desea quitar la entrada seleccionada?</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Restablecer correo electrónico</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>¿Seguro que desea restablecer el contenido y el asunto del correo electrónico?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Adress-Liste aus, um die Empfänger festzulegen!</source>
        <translation>¡Seleccione una lista de direcciones para establecer los destinatarios!</translation>
    </message>
    <message>
        <source>Sie haben keine Empfänger festgelegt!</source>
        <translation>¡No ha establecido ningún destinatario!</translation>
    </message>
    <message>
        <source>Sie müssen mindestens einen Empfänger festlegen, der die E-Mail nicht als BCC empfängt!
Es empfiehlt sich, sich persönlich als einzigen NICHT-BCC Empfänger einzutragen.</source>
        <translation>¡Debe establecer al menos un destinatario que no reciba el correo como CCO!
Se recomienda que usted mismo sea el único destinatario que NO esté en CCO.</translation>
    </message>
    <message>
        <source>$Projektname</source>
        <translation>$NombreProyecto</translation>
    </message>
    <message>
        <source>$Nummer</source>
        <translation>$Número</translation>
    </message>
    <message>
        <source>$Datum</source>
        <translation>$Fecha</translation>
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
        <translation>Enviar correo electrónico</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Asunto del correo electrónico:</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Contenido del correo electrónico:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Restaurar el texto estándar</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Destinatarios</translation>
    </message>
    <message>
        <source>Firmenliste in aktuelle Adressliste importieren</source>
        <translation>Importar la lista de empresas a la lista de direcciones actual</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Senden</source>
        <translation>Guardar &amp;&amp; enviar</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Schließen</source>
        <translation>Guardar &amp;&amp; cerrar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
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
        <translation>No se encontró el programa &quot;%1&quot; para abrir el programa de correo electrónico. Instálelo (paquete xdg-utils); de lo contrario no es posible enviar correos electrónicos.</translation>
    </message>
    <message>
        <source>Der Anhang der E-Mail konnte nicht bereitgestellt werden. Die E-Mail wurde nicht versendet.</source>
        <translation>No se pudo preparar el adjunto del correo electrónico. El correo no se ha enviado.</translation>
    </message>
    <message>
        <source>Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein Standard-E-Mail-Programm aktiviert und ob Sie ein E-Mail-Account eingerichtet haben!</source>
        <translation>¡Error en el envío! Compruebe si tiene activado un programa de correo electrónico predeterminado y si ha configurado una cuenta de correo.</translation>
    </message>
</context>
<context>
    <name>HNXMainWindow</name>
    <message>
        <source>Firmenliste nach Pocket PC exportieren</source>
        <translation>Exportar lista de empresas a Pocket PC</translation>
    </message>
    <message>
        <source>Export-Dateien (*.mfm)</source>
        <translation>Archivos de exportación (*.mfm)</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Informes diarios</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Calendario de informes</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Imágenes de avance</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Imágenes de defectos</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Imágenes de obstrucciones</translation>
    </message>
    <message>
        <source>Bilder Wichtige Baumaßnahmen</source>
        <translation>Imágenes de medidas constructivas importantes</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Imágenes de materiales</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Volltextsuche</source>
        <translation>Búsqueda de texto completo</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Desactivar corrección ortográfica</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung ein</source>
        <translation>Activar corrección ortográfica</translation>
    </message>
    <message>
        <source>Bautagesberichte wieder einschalten</source>
        <translation>Volver a mostrar los informes diarios</translation>
    </message>
    <message>
        <source>Sie können die Liste der Bautagesberichte über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>Puede volver a mostrar la lista de informes diarios haciendo clic con el botón derecho en la barra de herramientas o en la barra de menús.</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender wieder einschalten</source>
        <translation>Volver a mostrar el calendario de informes</translation>
    </message>
    <message>
        <source>Sie können den Bauberichts-Kalender über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>Puede volver a mostrar el calendario de informes haciendo clic con el botón derecho en la barra de herramientas o en la barra de menús.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Bitte speichern Sie die Datei in dem von ActiveSync zur Verfügung gestellten Pocket PC Ordner. Fortsetzen?</source>
        <translation>Guarde el archivo en la carpeta de Pocket PC proporcionada por ActiveSync. ¿Continuar?</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Depurar base de datos</translation>
    </message>
    <message>
        <source>Die Datenbank wird jetzt bereinigt.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>Ahora se depura la base de datos.
En bases de datos grandes este proceso puede durar varios minutos.

No interrumpa el proceso ni apague el ordenador.
</translation>
    </message>
    <message>
        <source>Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.</source>
        <translation>No se pudo depurar la base de datos debido a un error de SQL.</translation>
    </message>
    <message>
        <source>Beim Speichern der bereinigten Datenbank ist ein Fehler aufgetreten!</source>
        <translation>¡Se produjo un error al guardar la base de datos depurada!</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>La base de datos se ha depurado correctamente.
El tamaño del archivo se redujo de %1 a %2.</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>La base de datos se ha depurado correctamente.
</translation>
    </message>
    <message>
        <source>Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich.</source>
        <translation>No es posible depurar la base de datos del proyecto de ejemplo.</translation>
    </message>
    <message>
        <source> Verringern der Datenbankgröße durch Bereinigung der Datenbank

Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation> Reducir el tamaño de la base de datos mediante su depuración

Algunas operaciones de la base de datos, como eliminar datos, fragmentan el archivo de la base de datos.
Al depurar la base de datos, los datos de las tablas se ordenan de forma contigua y se reorganiza la estructura del archivo.
Especialmente después de eliminar fotos, este proceso puede reducir considerablemente el tamaño del archivo.
</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Vor dem Bereinigen der Datenbank werden die Änderungen gespeichert.
</source>
        <translation>El documento ha cambiado.
Los cambios se guardarán antes de depurar la base de datos.
</translation>
    </message>
    <message>
        <source>Speichern und Bereinigen der Datenbank</source>
        <translation>Guardar y depurar la base de datos</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>¡Se produjo un error al guardar el documento!
No se pudo depurar la base de datos.
</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Guardar documento</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gespeichert werden, da die Datei
%1
schreibgeschützt ist.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>No se puede guardar el documento porque el archivo
%1
es de solo lectura.

¿Desea guardar los cambios en un archivo nuevo?</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Dokument geändert</source>
        <translation>Documento modificado</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>El documento ha cambiado. ¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Die Datei 
%1
ist jedoch schreibgeschützt.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>El documento ha cambiado.
Sin embargo, el archivo 
%1
es de solo lectura.

¿Desea guardar los cambios en un archivo nuevo?</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Guardar archivo</translation>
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
        <translation>¡Se produjo un error al guardar el documento!</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Abrir documento</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2 *.mfo)</source>
        <translation>Merkfolio (*.mf2 *.mfo)</translation>
    </message>
    <message>
        <source>Dateiformat</source>
        <translation>Formato de archivo</translation>
    </message>
    <message>
        <source>Sie haben eine Datei mit einem alten Dateiformat ausgewählt. Wenn Sie die Datei öffnen möchten, muss diese in das aktuelle Format umgewandelt werden. Sie können dazu ein Konvertierungs-Tool von</source>
        <translation>Ha seleccionado un archivo con un formato antiguo. Para abrirlo, debe convertirse al formato actual. Puede descargar una herramienta de conversión de</translation>
    </message>
    <message>
        <source>herunterladen. Möchten Sie das Tool jetzt herunterladen?</source>
        <translation>. ¿Desea descargar la herramienta ahora?</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!</source>
        <translation>¡Se produjo un error al abrir el documento seleccionado!</translation>
    </message>
    <message>
        <source>Diese Datei hat eine Größe von %1 MB.
Sie können eine Folgedatei anlegen, indem Sie die Stammdaten exportieren.</source>
        <translation>Este archivo tiene un tamaño de %1 MB.
Puede crear un archivo sucesor exportando los datos maestros.</translation>
    </message>
    <message>
        <source>Beim Schließen des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>¡Se produjo un error al cerrar el documento!</translation>
    </message>
    <message>
        <source>Beim Erstellen eines neuen Dokuments ist ein Fehler aufgetreten!</source>
        <translation>¡Se produjo un error al crear un documento nuevo!</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>No se puede guardar el proyecto de ejemplo.</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Abrir proyecto de ejemplo</translation>
    </message>
    <message>
        <source>Das Musterprojekt konnte nicht geöffnet werden.</source>
        <translation>No se pudo abrir el proyecto de ejemplo.</translation>
    </message>
    <message>
        <source>Merkfolio</source>
        <translation>Merkfolio</translation>
    </message>
    <message>
        <source>Neues Dokument - Merkfolio</source>
        <translation>Nuevo documento - Merkfolio</translation>
    </message>
    <message>
        <source>%0 - Merkfolio</source>
        <translation>%0 - Merkfolio</translation>
    </message>
    <message>
        <source>Austausch-Datei wählen</source>
        <translation>Seleccionar archivo de intercambio</translation>
    </message>
    <message>
        <source>Austauschdatei (*.mfx)</source>
        <translation>Archivo de intercambio (*.mfx)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Die Hilfe-Datei %1 fehlt oder ist beschädigt.</source>
        <translation>El archivo de ayuda %1 falta o está dañado.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;freshcheck.exe&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>No se puede buscar actualizaciones
porque falta el archivo &apos;freshcheck.exe&apos; en la carpeta
%1.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;config.txt&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>No se puede buscar actualizaciones
porque falta el archivo &apos;config.txt&apos; en la carpeta
%1.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;versions.txt&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>No se puede buscar actualizaciones
porque falta el archivo &apos;versions.txt&apos; en la carpeta
%1.</translation>
    </message>
    <message>
        <source>Update Test</source>
        <translation>Búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>Der Updateserver ist nicht erreichbar.
Bitte versuchen sie es später erneut.</source>
        <translation>No se puede acceder al servidor de actualizaciones.
Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates ist eine Internetverbindung erforderlich.
Bitte stellen Sie die Verbindung her und versuchen Sie es anschließend erneut.</source>
        <translation>Para buscar actualizaciones se necesita una conexión a Internet.
Establezca la conexión y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Merkfolio – das Bautagebuch für Ihre Baustelle

Version %1</source>
        <translation>Merkfolio – el diario de obra para su obra

Versión %1</translation>
    </message>
    <message>
        <source>Bilder werden exportiert...</source>
        <translation>Exportando imágenes...</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Exportación de imágenes</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Error al exportar el archivo
%1</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation>Ya existe un archivo
%1
en la carpeta de destino.
¿Desea reemplazar el archivo?</translation>
    </message>
    <message>
        <source>Die Auswahl enthielt keine Bilder.</source>
        <translation>La selección no contenía imágenes.</translation>
    </message>
    <message>
        <source>%1 Bilder wurden exportiert.</source>
        <translation>Se han exportado %1 imágenes.</translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation>No se ha exportado ninguna imagen.</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Informe %2.pdf</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>¡No ha seleccionado ningún informe diario!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Seleccione aquí los informes diarios:</translation>
    </message>
    <message>
        <source>%1 - Berichte %2-%3.pdf</source>
        <translation>%1 - Informes %2-%3.pdf</translation>
    </message>
    <message>
        <source>%1 - geschlossene Berichte.pdf</source>
        <translation>%1 - informes cerrados.pdf</translation>
    </message>
    <message>
        <source>%1 - Entwürfe.pdf</source>
        <translation>%1 - borradores.pdf</translation>
    </message>
    <message>
        <source> Firmenliste.pdf</source>
        <translation> Lista de empresas.pdf</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>¡Error en el archivo %1, línea %2!

Mensaje:
%3</translation>
    </message>
    <message>
        <source>Das Modul Rechtschreibprüfung ist nicht geladen!</source>
        <translation>¡El módulo de corrección ortográfica no está cargado!</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Corrección ortográfica</translation>
    </message>
    <message>
        <source>keine Rechtschreibprüfung für das aktive Eingabefeld möglich!</source>
        <translation>¡No es posible la corrección ortográfica en el campo de entrada activo!</translation>
    </message>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Sincronización con Dropbox</translation>
    </message>
    <message>
        <source>Sie speichern eine Datei, für die Dropbox Synchronisation eingeschaltet ist unter einem anderen Namen / Ordner.
Für diese neue Datei ist Dropbox Synchronisation ausgeschaltet.</source>
        <translation>Está guardando con otro nombre / en otra carpeta un archivo que tiene activada la sincronización con Dropbox.
Para este nuevo archivo la sincronización con Dropbox está desactivada.</translation>
    </message>
    <message>
        <source>Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!
Um Dateien über Dropbox zu synchronisieren, müssen Sie sich auf der Internetseite von Dropbox registrieren und die Dropbox-Software installieren.
Falls Sie dies bereits getan und in der Dropbox-Software einen Dropbox-Ordner eingerichtet haben, klicken Sie auf &quot;Dropbox-Ordner wählen&quot; und wählen Sie diesen Ordner aus.</source>
        <translation>¡No se encontró ninguna carpeta de Dropbox en su sistema!
Para sincronizar archivos mediante Dropbox, debe registrarse en el sitio web de Dropbox e instalar el software de Dropbox.
Si ya lo ha hecho y ha configurado una carpeta de Dropbox en el software de Dropbox, haga clic en &quot;Seleccionar carpeta de Dropbox&quot; y seleccione esa carpeta.</translation>
    </message>
    <message>
        <source>Fehler beim Zugriff auf Dropbox-Ordner
%1.
Falls dies nicht der von Ihnen genutzte Dropbox-Ordner ist, klicken Sie auf &quot;Dropbox-Ordner wählen&quot;.</source>
        <translation>Error al acceder a la carpeta de Dropbox
%1.
Si esta no es la carpeta de Dropbox que utiliza, haga clic en &quot;Seleccionar carpeta de Dropbox&quot;.</translation>
    </message>
    <message>
        <source>Der Dropbox-Ordner
%1
existiert nicht.
Falls dies nicht der von Ihnen genutzte Dropbox-Ordner ist,klicken Sie auf &quot;Dropbox-Ordner wählen&quot;.</source>
        <translation>La carpeta de Dropbox
%1
no existe.
Si esta no es la carpeta de Dropbox que utiliza, haga clic en &quot;Seleccionar carpeta de Dropbox&quot;.</translation>
    </message>
    <message>
        <source>Dropbox Fehler</source>
        <translation>Error de Dropbox</translation>
    </message>
    <message>
        <source>Bei Auswahl des Dropbox-Ordners müssen Sie den Dropbox-Hauptordner auswählen.
Die Auswahl eines Dropbox-Unterordners führt dazu, dass keine Synchronisation stattfindet.</source>
        <translation>Al seleccionar la carpeta de Dropbox, debe seleccionar la carpeta principal de Dropbox.
Si selecciona una subcarpeta de Dropbox, no se realizará ninguna sincronización.</translation>
    </message>
    <message>
        <source>Dropbox-Ordner wählen</source>
        <translation>Seleccionar carpeta de Dropbox</translation>
    </message>
    <message>
        <source>Dropbox-Hauptordner wählen</source>
        <translation>Seleccionar la carpeta principal de Dropbox</translation>
    </message>
    <message>
        <source>Für folgende Dokumente ist die Synchronisation über Dropbox eingeschaltet:
</source>
        <translation>La sincronización mediante Dropbox está activada para estos documentos:
</translation>
    </message>
    <message>
        <source>Synchronisation über Dropbox für diese Dokumente jetzt ausschalten?</source>
        <translation>¿Desactivar ahora la sincronización mediante Dropbox para estos documentos?</translation>
    </message>
    <message>
        <source>Synchronisation ausschalten</source>
        <translation>Desactivar sincronización</translation>
    </message>
    <message>
        <source>Fehler Dropbox Synchronisation</source>
        <translation>Error de sincronización con Dropbox</translation>
    </message>
    <message>
        <source>Die Synchronisation der Datei %1 konnte nicht durchgeführt werden.</source>
        <translation>No se pudo sincronizar el archivo %1.</translation>
    </message>
    <message>
        <source>Der Unterordner &apos;%1&apos; exisitiert nicht in Ihrem Dropbox-Ordner %2.
Die Synchronisation konnte nicht durchgeführt werden.</source>
        <translation>La subcarpeta &apos;%1&apos; no existe en su carpeta de Dropbox %2.
No se pudo realizar la sincronización.</translation>
    </message>
    <message>
        <source>Die Datei im Dropbox-Ordner wurde während der Bearbeitung der lokalen Datei geändert.
</source>
        <translation>El archivo de la carpeta de Dropbox se modificó mientras se editaba el archivo local.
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
        <translation>Esto ha provocado un conflicto. Tiene estas opciones para resolverlo:

1. El documento que usted modificó pasa a ser la versión actual.
  La versión de Dropbox se guarda entonces como 
  %1
  .

2. La versión de Dropbox del documento pasa a ser la versión actual.
  Sus cambios se guardan entonces como 
  %2
  .
</translation>
    </message>
    <message>
        <source>Aktuelle Änderungen behalten</source>
        <translation>Conservar los cambios actuales</translation>
    </message>
    <message>
        <source>Dropbox-Version behalten</source>
        <translation>Conservar la versión de Dropbox</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die Dropbox-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Error al cerrar el documento.
No se pudo copiar el archivo de Dropbox %1 en la carpeta
%2.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist fehlgeschlagen.
Die Dropbox-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Error en la sincronización con Dropbox.
No se pudo copiar el archivo de Dropbox %1 en la carpeta
%2.</translation>
    </message>
    <message>
        <source>Datei Backup</source>
        <translation>Copia de seguridad del archivo</translation>
    </message>
    <message>
        <source>Von der Datei
%1
 wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>Se ha creado una copia de seguridad del archivo
%1
 en
%2.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Dokuments
%1
.
</source>
        <translation>Error al abrir el documento
%1
.
</translation>
    </message>
    <message>
        <source>Backup der Dropbox-Datei</source>
        <translation>Copia de seguridad del archivo de Dropbox</translation>
    </message>
    <message>
        <source>Von der Dropbox-Datei
%1
wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>Se ha creado una copia de seguridad del archivo de Dropbox
%1
en
%2.</translation>
    </message>
    <message>
        <source>Das Backup der Dropbox-Datei ist fehlgeschlagen.
Die Datei
%1
konte nicht nach
%2
kopiert werden.</source>
        <translation>Error en la copia de seguridad del archivo de Dropbox.
No se pudo copiar el archivo
%1
en
%2.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist fehlgeschlagen.
Das Dokument %1 konnte nicht in den Dropbox Ordner
%2
kopiert werden.</source>
        <translation>Error en la sincronización con Dropbox.
No se pudo copiar el documento %1 en la carpeta de Dropbox
%2.</translation>
    </message>
    <message>
        <source>Für folgende Dateien liegen neue Versionen vor:

</source>
        <translation>Hay versiones nuevas de estos archivos:

</translation>
    </message>
    <message>
        <source>
Dropbox-Synchronisation jetzt starten?
</source>
        <translation>
¿Iniciar ahora la sincronización con Dropbox?
</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation starten</source>
        <translation>Iniciar sincronización con Dropbox</translation>
    </message>
    <message>
        <source>Sie können ein neues Merkfolio von einem anderen Gerät über zwei Wege synchronisieren:

1. Sie wählen die Merkfoliodatei (.mf2), die Sie mit der App per Dropbox hochgeladen haben (Import-Export-Modus).

2. Sie wählen die Austauschdatei (.mfx), die Sie aus der App per Dropbox exportiert haben (Bericht-Export-Modus).

In beiden Fällen wird auf diesem Computer ein neues Merkfolio mit den vorhandenen Inhalten erstellt und für künftige Synchronisationen mit der Dropbox angemeldet.</source>
        <translation>Puede sincronizar un nuevo Merkfolio desde otro dispositivo de dos maneras:

1. Selecciona el archivo de Merkfolio (.mf2) que subió con la aplicación mediante Dropbox (modo importación-exportación).

2. Selecciona el archivo de intercambio (.mfx) que exportó desde la aplicación mediante Dropbox (modo exportación de informes).

En ambos casos se crea en este ordenador un nuevo Merkfolio con el contenido existente y se registra en Dropbox para futuras sincronizaciones.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.
Der Vorgang wird abgebrochen.</source>
        <translation>Error en la carpeta de Dropbox:
La subcarpeta &apos;%1&apos; no existe en la carpeta de Dropbox
 %2.
Se cancela la operación.</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2 *.mfx)</source>
        <translation>Merkfolio (*.mf2 *.mfx)</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei aus dem Dropbox-Ordner %1 wählen.
Der Vorgang wird abgebrochen.</source>
        <translation>Debe seleccionar un archivo de la carpeta de Dropbox %1.
Se cancela la operación.</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument bereits eingeschaltet.</source>
        <translation>La sincronización ya está activada para este documento.</translation>
    </message>
    <message>
        <source>Das Dokument wird in einen lokalen Ordner kopiert und steht dort zur Bearbeitung zur Verfügung.
Bearbeiten Sie immer die Datei in diesem Ordner und nie im Dropbox-Ordner!
Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Vorgang fortsetzen?</source>
        <translation>El documento se copia en una carpeta local, donde queda disponible para su edición.
¡Edite siempre el archivo de esta carpeta y nunca el de la carpeta de Dropbox!
Asegúrese de que el documento nunca se edite a la vez en ambos dispositivos; de lo contrario se producirá un conflicto.

¿Continuar?</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument bearbeiten und speichern wollen.
</source>
        <translation>En el siguiente diálogo, seleccione la carpeta en la que desea editar y guardar el documento.
</translation>
    </message>
    <message>
        <source>%1 besteht bereits.
</source>
        <translation>%1 ya existe.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Reemplazar archivo</translation>
    </message>
    <message>
        <source>Anderen Ordner wählen</source>
        <translation>Seleccionar otra carpeta</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Ordner
 %2
 kopiert.</source>
        <translation>El documento %1 se copia en la carpeta
 %2
.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
 %2
 fehlgeschlagen.

</source>
        <translation>Error al copiar el documento %1 en la carpeta
 %2
.

</translation>
    </message>
    <message>
        <source>Das Dokument ist momentan zur Bearbeitung geöffnet.</source>
        <translation>El documento está abierto para su edición en este momento.</translation>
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
        <translation>El documento %1 está ahora disponible para su edición en la carpeta %2.
Se ha activado la sincronización mediante Dropbox para el documento.
Cuando ya no necesite editar el documento en el dispositivo móvil, desactive la sincronización para liberar el espacio en su Dropbox.

Asegúrese de que el documento nunca se edite a la vez en ambos dispositivos; de lo contrario se producirá un conflicto.

¿Abrir el documento para editarlo?</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Error al abrir el archivo
%1:
%2</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Error de sincronización</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>No se puede importar el archivo %1 porque no es un archivo de intercambio válido.</translation>
    </message>
    <message>
        <source>Die Synchronisation der Datei %1 ist nicht möglich, da der Dateiname nicht den Regeln zur Dropbox Synchronisation entspricht.</source>
        <translation>No se puede sincronizar el archivo %1 porque el nombre del archivo no cumple las reglas de la sincronización con Dropbox.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet und die automatische Synchronisation ist eingeschaltet.
Speichern Sie die Datei, um die Daten zu importieren.</source>
        <translation>El archivo de destino %1 ya está abierto y la sincronización automática está activada.
Guarde el archivo para importar los datos.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet.
Schalten Sie die automatische Synchronisation ein, um die Daten zu importieren.</source>
        <translation>El archivo de destino %1 ya está abierto.
Active la sincronización automática para importar los datos.</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Für diese Merkfolio-Datei ist die Dropbox Synchronisation bereits aktiviert.
Soll die Merkfolio-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>El archivo de intercambio seleccionado pertenece al archivo de Merkfolio %1.
Para este archivo de Merkfolio ya está activada la sincronización con Dropbox.
¿Abrir ahora el archivo de Merkfolio para importar el archivo de intercambio?</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Für diese Merkfolio-Datei ist die manuelle Synchronisation aktiviert.
Soll die Merkfolio-Datei geöffnet und die Dropbox Synchronisation aktiviert werden, um die Austauschdatei zu importieren?</source>
        <translation>El archivo de intercambio seleccionado pertenece al archivo de Merkfolio %1.
Para este archivo de Merkfolio está activada la sincronización manual.
¿Abrir el archivo de Merkfolio y activar la sincronización con Dropbox para importar el archivo de intercambio?</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument speichern wollen.</source>
        <translation>En el siguiente diálogo, seleccione la carpeta en la que desea guardar el documento.</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits in dem gewählten Ordner.
</source>
        <translation>El archivo %1 ya existe en la carpeta seleccionada.
</translation>
    </message>
    <message>
        <source>Beim Speichern des Merkfolios ist ein Fehler aufgetreten!</source>
        <translation>¡Se produjo un error al guardar el Merkfolio!</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation wurde abgebrochen.</source>
        <translation>Se canceló la sincronización con Dropbox.</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.
</source>
        <translation>Error en la carpeta de Dropbox:
La subcarpeta &apos;%1&apos; no existe en la carpeta de Dropbox
 %2.
</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation läuft.</source>
        <translation>Sincronización con Dropbox en curso.</translation>
    </message>
    <message>
        <source>Für folgende Dokumente wurde die Synchronisation über Dropbox ausgeschaltet:
</source>
        <translation>Se ha desactivado la sincronización mediante Dropbox para estos documentos:
</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht synchronisiert werden, da kein Datum der letzten Synchronisation existiert.
Die Dropbox-Synchronisation wird für diese Datei ausgeschaltet.</source>
        <translation>No se pudo sincronizar el archivo
%1
porque no existe fecha de la última sincronización.
Se desactiva la sincronización con Dropbox para este archivo.</translation>
    </message>
    <message>
        <source>Das Datum der Datei
%1
ist älter als bei der letzten Synchronisation.
(Mögliche Ursache: eine Backup-Datei wurde wiederhergestellt.)
</source>
        <translation>La fecha del archivo
%1
es anterior a la de la última sincronización.
(Posible causa: se restauró una copia de seguridad.)
</translation>
    </message>
    <message>
        <source>Das Datum der Dropbox-Datei
%1
ist älter als bei der letzten Synchronisation.
(Es wurde eine alte Dateiversion hochgeladen.)
</source>
        <translation>La fecha del archivo de Dropbox
%1
es anterior a la de la última sincronización.
(Se subió una versión antigua del archivo.)
</translation>
    </message>
    <message>
        <source>Sowohl die lokale Datei
%1
als auch die Dropbox-Datei
%2
wurden seit der letzten Synchronisation geändert.
</source>
        <translation>Tanto el archivo local
%1
como el archivo de Dropbox
%2
se modificaron desde la última sincronización.
</translation>
    </message>
    <message>
        <source>Dateifehler!
Backup der Dropbox-Datei ist fehlgeschlagen.
Die Dropbox Synchronisation wurde abgebrochen.</source>
        <translation>¡Error de archivo!
Error en la copia de seguridad del archivo de Dropbox.
Se canceló la sincronización con Dropbox.</translation>
    </message>
    <message>
        <source>Es ist ein Datei-Konflikt entstanden:

</source>
        <translation>Se ha producido un conflicto de archivos:

</translation>
    </message>
    <message>
        <source>
Die Dropbox-Datei wird durch die lokale Datei ersetzt.
Ein Backup der Dropbox-Datei finden Sie unter
%1</source>
        <translation>
El archivo de Dropbox se sustituye por el archivo local.
Encontrará una copia de seguridad del archivo de Dropbox en
%1</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox-Synchronisation eingeschaltet.
Da die Datei nicht existiert, wird die Dropbox-Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>La sincronización con Dropbox está activada para el archivo
%1
.
Como el archivo no existe, se desactiva la sincronización con Dropbox para este archivo.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox-Synchronisation eingeschaltet.
Da die Dropbox-Datei nicht existiert, wird die Dropbox-Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>La sincronización con Dropbox está activada para el archivo
%1
.
Como el archivo de Dropbox no existe, se desactiva la sincronización con Dropbox para este archivo.</translation>
    </message>
    <message>
        <source>

Soll die zugehörige Dropbox-Datei gelöscht werden?</source>
        <translation>

¿Eliminar el archivo de Dropbox correspondiente?</translation>
    </message>
    <message>
        <source>Dropbox-Datei löschen</source>
        <translation>Eliminar archivo de Dropbox</translation>
    </message>
    <message>
        <source>Dropbox-Datei behalten</source>
        <translation>Conservar archivo de Dropbox</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.
Sie müssen die Datei manuell löschen.</source>
        <translation>No se pudo eliminar el archivo
%1
Debe eliminarlo manualmente.</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Dropbox Ordner
%2
kopiert.</source>
        <translation>El documento %1 se copia en la carpeta de Dropbox
%2
.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Dropbox Ordner
%2
fehlgeschlagen.

</source>
        <translation>Error al copiar el documento %1 en la carpeta de Dropbox
%2
.

</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
%2
fehlgeschlagen.

</source>
        <translation>Error al copiar el documento %1 en la carpeta
%2
.

</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Ordner
%2
kopiert.</source>
        <translation>El documento %1 se copia en la carpeta
%2
.</translation>
    </message>
    <message>
        <source>Die Zieldatei ist momentan zur Bearbeitung geöffnet.</source>
        <translation>El archivo de destino está abierto para su edición en este momento.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist für das Musterprojekt nicht möglich.</source>
        <translation>La sincronización con Dropbox no es posible para el proyecto de ejemplo.</translation>
    </message>
    <message>
        <source>Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>No se puede activar la sincronización para este documento
porque el archivo %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>Mit dem Einschalten der Synchronisation über Dropbox stellen Sie das Dokument zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.
Die Synchronisation erfolgt automatisch über ihren Dropbox-Ordner.
Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.
Wenn die mobile Bearbeitung des Dokuments dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in Ihrer Dropbox freizugeben.

Vorgang fortsetzen?</source>
        <translation>Al activar la sincronización mediante Dropbox, el documento queda disponible para su edición en un dispositivo móvil (smartphone, tablet, portátil).
La sincronización se realiza automáticamente a través de su carpeta de Dropbox.
Asegúrese de que el documento nunca se edite a la vez en ambos dispositivos; de lo contrario se producirá un conflicto.
Cuando ya no necesite editar el documento en el dispositivo móvil, desactive la sincronización para liberar el espacio en su Dropbox.

¿Continuar?</translation>
    </message>
    <message>
        <source>neues Dokument</source>
        <translation>documento nuevo</translation>
    </message>
    <message>
        <source>Das Dokument wurde noch nicht gespeichert.
Sie müssen das Dokument speichern, um es zur Synchronisation freizugeben.</source>
        <translation>El documento aún no se ha guardado.
Debe guardar el documento para habilitarlo para la sincronización.</translation>
    </message>
    <message>
        <source>Die Dokument-Datei wurde nicht gefunden!</source>
        <translation>¡No se encontró el archivo del documento!</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox kann für das Dokument
%1
nicht eingeschaltet werden.
Es existiert bereits ein Dokument gleichen Namens im Dropbox Ordner, das aus anderer Quelle stammt.</source>
        <translation>No se puede activar la sincronización mediante Dropbox para el documento
%1
.
Ya existe en la carpeta de Dropbox un documento con el mismo nombre procedente de otro origen.</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox kann für das Dokument
%1
nicht eingeschaltet werden, da sie bereits für ein anderes Dokument gleichen Namens
(%2)
eingeschaltet ist.
Schalten Sie die bestehende Synchronisation aus und versuchen Sie es erneut.</source>
        <translation>No se puede activar la sincronización mediante Dropbox para el documento
%1
porque ya está activada para otro documento con el mismo nombre
(%2)
.
Desactive la sincronización existente y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Das Dokument wird gespeichert.</source>
        <translation>Se está guardando el documento.</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Synchronisation über Dropbox konnte für das Dokument
%1
nicht eingeschaltet werden.
</source>
        <translation>¡Se produjo un error al guardar el documento!
No se pudo activar la sincronización mediante Dropbox para el documento
%1
.
</translation>
    </message>
    <message>
        <source>Das Dokument wird in den Dropbox-Ordner kopiert.</source>
        <translation>Se está copiando el documento en la carpeta de Dropbox.</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Dropbox-Software hochgeladen.
Dieser Vorgang kann mehrere Minuten dauern (Dateigröße: %1 MB)
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>El software de Dropbox sube ahora el documento en segundo plano.
Este proceso puede durar varios minutos (tamaño del archivo: %1 MB)
Después el documento estará disponible para su edición en el dispositivo móvil.
</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Dropbox-Software hochgeladen.
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>El software de Dropbox sube ahora el documento en segundo plano.
Después el documento estará disponible para su edición en el dispositivo móvil.
</translation>
    </message>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Autorización de Dropbox</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox ist in dieser Installation nicht eingerichtet.
Der Dropbox-Unterordner &apos;%1&apos; kann daher nicht angelegt werden.</source>
        <translation>La sincronización mediante Dropbox no está configurada en esta instalación.
Por ello no se puede crear la subcarpeta de Dropbox &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da der Dropbox-Unterordner für den Austausch der Velquist-Dateien noch nicht
in Ihrem Dropbox Ordner existiert.

Wiederholen Sie den Vorgang, sobald die Dropbox-Software Ihren Dropbox-Ordner aktualisiert hat.</source>
        <translation>No se puede activar la sincronización para este documento
porque la subcarpeta de Dropbox para intercambiar los archivos de Velquist aún no
existe en su carpeta de Dropbox.

Repita la operación en cuanto el software de Dropbox haya actualizado su carpeta de Dropbox.</translation>
    </message>
    <message>
        <source>Dropbox Autorisierungsfehler</source>
        <translation>Error de autorización de Dropbox</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Velquist-Software wurde mit folgendem Fehler abgebrochen: 

Fehler: %1 - %2</source>
        <translation>La autorización de Dropbox del software Velquist se canceló con este error: 

Error: %1 - %2</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Velquist-Software wurde nicht durchgeführt.
Der Vorgang wird abgebrochen.</source>
        <translation>No se realizó la autorización de Dropbox del software Velquist.
Se cancela la operación.</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox wurde ausgeschaltet.
Das Dokument steht nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.</source>
        <translation>Se ha desactivado la sincronización mediante Dropbox.
El documento ya no está disponible para su edición en un dispositivo móvil (smartphone, tablet, portátil).</translation>
    </message>
    <message>
        <source>Mit dem Ausschalten der Synchronisation über Dropbox steht das Dokument nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.

Vorgang fortsetzen?</source>
        <translation>Al desactivar la sincronización mediante Dropbox, el documento ya no estará disponible para su edición en un dispositivo móvil (smartphone, tablet, portátil).

¿Continuar?</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument nicht eingeschaltet.</source>
        <translation>La sincronización no está activada para este documento.</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.

Synchronisation trotzdem ausschalten?</source>
        <translation>Error en la carpeta de Dropbox:
La subcarpeta &apos;%1&apos; no existe en la carpeta de Dropbox
 %2.

¿Desactivar la sincronización de todos modos?</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Die Datei %1 existiert nicht im Dropbox-Ordner
 %2.

Synchronisation trotzdem ausschalten?</source>
        <translation>Error en la carpeta de Dropbox:
El archivo %1 no existe en la carpeta de Dropbox
 %2.

¿Desactivar la sincronización de todos modos?</translation>
    </message>
    <message>
        <source>Es steht noch eine Austauschdatei zum Import an.
Sie können die Austauschdatei
- jetzt importieren (empfohlen!)
- aus dem Dropbox-Ordner löschen.
- für einen späteren manuellen Import im Dropbox-Ordner belassen.
</source>
        <translation>Hay un archivo de intercambio pendiente de importar.
Puede
- importar ahora el archivo de intercambio (¡recomendado!)
- eliminarlo de la carpeta de Dropbox.
- dejarlo en la carpeta de Dropbox para una importación manual posterior.
</translation>
    </message>
    <message>
        <source>Es stehen noch %1 Austauschdateien zum Import an.
Sie können die Austauschdateien
- jetzt importieren (empfohlen!)
- aus dem Dropbox-Ordner löschen.
- für einen späteren manuellen Import im Dropbox-Ordner belassen.
</source>
        <translation>Hay %1 archivos de intercambio pendientes de importar.
Puede
- importar ahora los archivos de intercambio (¡recomendado!)
- eliminarlos de la carpeta de Dropbox.
- dejarlos en la carpeta de Dropbox para una importación manual posterior.
</translation>
    </message>
    <message>
        <source>Austauschdatei importieren</source>
        <translation>Importar archivo de intercambio</translation>
    </message>
    <message>
        <source>Austauschdatei löschen</source>
        <translation>Eliminar archivo de intercambio</translation>
    </message>
    <message>
        <source>Austauschdateien importieren</source>
        <translation>Importar archivos de intercambio</translation>
    </message>
    <message>
        <source>Austauschdateien löschen</source>
        <translation>Eliminar archivos de intercambio</translation>
    </message>
    <message>
        <source>Soll die Austauschdatei wirklich aus dem Dropbox-Ordner gelöscht werden?
</source>
        <translation>¿Seguro que desea eliminar el archivo de intercambio de la carpeta de Dropbox?
</translation>
    </message>
    <message>
        <source>Sollen die Austauschdateien wirklich aus dem Dropbox-Ordner gelöscht werden?
</source>
        <translation>¿Seguro que desea eliminar los archivos de intercambio de la carpeta de Dropbox?
</translation>
    </message>
    <message>
        <source>Dropbox Konflikt</source>
        <translation>Conflicto de Dropbox</translation>
    </message>
    <message>
        <source>Sie haben Änderungen am Dokument vorgenommen, obwohl Änderungen vom Mobilgerät zur Synchronisation anstehen.

Vorgang fortsetzen?</source>
        <translation>Ha modificado el documento aunque hay cambios del dispositivo móvil pendientes de sincronizar.

¿Continuar?</translation>
    </message>
    <message>
        <source>aktuelle Änderungen verwerfen</source>
        <translation>descartar los cambios actuales</translation>
    </message>
    <message>
        <source>Änderungen des Mobilgeräts verwerfen</source>
        <translation>Descartar los cambios del dispositivo móvil</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen jetzt speichern?</source>
        <translation>¿Desea guardar los cambios ahora?</translation>
    </message>
    <message>
        <source>Änderungen jetzt speichern</source>
        <translation>Guardar cambios ahora</translation>
    </message>
    <message>
        <source>Änderungen später speichern</source>
        <translation>Guardar cambios más tarde</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Synchronisation über Dropbox konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>¡Se produjo un error al guardar el documento!
No se pudo desactivar la sincronización mediante Dropbox para el documento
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
        <translation>Error al cerrar el documento.
No se pudo desactivar la sincronización mediante Dropbox para el documento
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
        <translation>¡Se produjo un error al abrir el documento!
No se pudo desactivar la sincronización mediante Dropbox para el documento
%1
.
</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox ist für keine Datei eingeschaltet.</source>
        <translation>La sincronización mediante Dropbox no está activada para ningún archivo.</translation>
    </message>
    <message>
        <source>Kurzanleitung Dropbox Synchronisation</source>
        <translation>Guía breve de la sincronización con Dropbox</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Fotos in das Fotoalbum übernommen werden sollen.</source>
        <translation>Seleccione los informes cuyas fotos se incluirán en el álbum de fotos.</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Subir álbum de fotos</translation>
    </message>
    <message>
        <source>Der Bautagesbericht enthält keine Fotos!</source>
        <translation>¡El informe diario no contiene fotos!</translation>
    </message>
    <message>
        <source>Der ausgewählte Bautagesbericht enthält keine Fotos!</source>
        <translation>¡El informe diario seleccionado no contiene fotos!</translation>
    </message>
    <message>
        <source>Die ausgewählten Bautagesberichte enthalten keine Fotos!</source>
        <translation>¡Los informes diarios seleccionados no contienen fotos!</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>Falta el archivo</translation>
    </message>
    <message>
        <source>Manuelle Synchronisation</source>
        <translation>Sincronización manual</translation>
    </message>
    <message>
        <source>Gehört dieser Import zu einem auf diesem Computer vorhandenen Merkfolio?
Oder möchten Sie ein mit der App erstelltes Merkfolio erstmals importieren?</source>
        <translation>¿Esta importación pertenece a un Merkfolio que existe en este ordenador?
¿O desea importar por primera vez un Merkfolio creado con la aplicación?</translation>
    </message>
    <message>
        <source>Vorhandenes Merkfolio auswählen</source>
        <translation>Seleccionar Merkfolio existente</translation>
    </message>
    <message>
        <source>Neues Merkfolio von App importieren</source>
        <translation>Importar nuevo Merkfolio de la aplicación</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Soll die Merkfolio-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>El archivo de intercambio seleccionado pertenece al archivo de Merkfolio %1.
¿Abrir ahora el archivo de Merkfolio para importar el archivo de intercambio?</translation>
    </message>
    <message>
        <source>Merkfolio-Datei wählen</source>
        <translation>Seleccionar archivo de Merkfolio</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei mit dem Namen %1 auswählen.
Datei erneut auswählen?
</source>
        <translation>Debe seleccionar un archivo con el nombre %1.
¿Seleccionar de nuevo el archivo?
</translation>
    </message>
    <message>
        <source>manuelle Synchronisation</source>
        <translation>sincronización manual</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox Synchronisation eingeschaltet.

Wenn Sie die Datei manuell synchronisieren, wird die Dropbox Synchronisation ausgeschaltet. Sie können nach der manuellen Synchronisation die Datei wieder zur Dropbox-Synchronisation anmelden.

Dropbox Synchronisation jetzt ausschalten und die Datei manuell synchronisieren?</source>
        <translation>La sincronización con Dropbox está activada para el archivo
%1
.

Si sincroniza el archivo manualmente, se desactivará la sincronización con Dropbox. Después de la sincronización manual puede volver a registrar el archivo para la sincronización con Dropbox.

¿Desactivar ahora la sincronización con Dropbox y sincronizar el archivo manualmente?</translation>
    </message>
    <message>
        <source>Es wurden Berichte abgeschlossen.
Da das Abschließen von Berichten interne Änderungen an den Stammdaten verursacht,  müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Se han cerrado informes.
Como cerrar informes provoca cambios internos en los datos maestros,  debe exportar manualmente los datos maestros y sincronizarlos con los dispositivos móviles.

¿Exportar ahora los datos maestros?
</translation>
    </message>
    <message>
        <source>Die Reihenfolge der Firmen in der Firmenliste wurde geändert.
Wenn Sie diese Änderung für die mobilen Endgeräte übernehmen wollen, müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Se ha cambiado el orden de las empresas en la lista de empresas.
Si desea trasladar este cambio a los dispositivos móviles, debe exportar manualmente los datos maestros y sincronizarlos con los dispositivos móviles.

¿Exportar ahora los datos maestros?
</translation>
    </message>
    <message>
        <source>Die Stammdaten des Dokuments wurden geändert.
Wenn diese Änderung auf die mobilen Geräte übertragen werden soll, müssen Sie die Stammdaten manuell exportieren und in die mobilen Geräte importieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Los datos maestros del documento han cambiado.
Si este cambio se debe trasladar a los dispositivos móviles, debe exportar manualmente los datos maestros e importarlos en los dispositivos móviles.

¿Exportar ahora los datos maestros?
</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>manuelle Synchronisation für dieses Dokument ausschalten</source>
        <translation>desactivar la sincronización manual para este documento</translation>
    </message>
    <message>
        <source>Sie speichern ein Dokument, dessen Struktur erweitert wurde.
Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Está guardando un documento cuya estructura se ha ampliado.
Para este documento está activada la sincronización con un dispositivo móvil.
Para garantizar una sincronización sin errores, ¡debe instalar en el dispositivo móvil la versión más reciente de la aplicación Merkfolio!
</translation>
    </message>
    <message>
        <source>Sie haben die Synchronisation mit einem mobilen Endgerät für ein Dokument eingeschaltet, dessen Struktur erweitert wurde.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Ha activado la sincronización con un dispositivo móvil para un documento cuya estructura se ha ampliado.
Para garantizar una sincronización sin errores, ¡debe instalar en el dispositivo móvil la versión más reciente de la aplicación Merkfolio!
</translation>
    </message>
    <message>
        <source>Berichtsvorlage Dateien (*.xml)</source>
        <translation>Archivos de plantilla de informe (*.xml)</translation>
    </message>
    <message>
        <source>Fehler bei Berichtsvorlage</source>
        <translation>Error en la plantilla de informe</translation>
    </message>
    <message>
        <source>Bericht erstellen</source>
        <translation>Crear informe</translation>
    </message>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Guardar como documento PDF</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Berichtsvorlage</source>
        <translation>Error al abrir la plantilla de informe</translation>
    </message>
    <message>
        <source>Konnte die Berichtsvorlage %1 nicht öffnen, bitte Berichtsdatei auswählen.</source>
        <translation>No se pudo abrir la plantilla de informe %1; seleccione el archivo de informe.</translation>
    </message>
    <message>
        <source>Berichtsvorlage auswählen</source>
        <translation>Seleccionar plantilla de informe</translation>
    </message>
    <message>
        <source> Projektdatenblatt.pdf</source>
        <translation> Hoja de datos del proyecto.pdf</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>¡No se pudo crear la base de datos de exportación!</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Exportación de datos maestros</translation>
    </message>
    <message>
        <source>Ein Stammdaten-Export ist für das Musterprojekt nicht möglich.</source>
        <translation>No es posible exportar los datos maestros del proyecto de ejemplo.</translation>
    </message>
    <message>
        <source>Die Datei wird vor dem Exportieren der Stammdaten gespeichert!
Export der Stammdaten fortsetzen?</source>
        <translation>¡El archivo se guardará antes de exportar los datos maestros!
¿Continuar con la exportación de datos maestros?</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>No se puede realizar la exportación de datos maestros para este documento
porque el archivo %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um den Stammdaten Export durchführen zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>El documento se creó con una versión anterior del programa.
Para poder exportar los datos maestros, debe guardarse ahora en el formato de archivo actual.
Después ya no podrá editar el documento con versiones anteriores del programa.

¿Continuar?</translation>
    </message>
    <message>
        <source>Die Stammdaten dieser Datei wurden bereits exportiert nach %0.
Export der Stammdaten fortsetzen?</source>
        <translation>Los datos maestros de este archivo ya se exportaron a %0.
¿Continuar con la exportación de datos maestros?</translation>
    </message>
    <message>
        <source>Sie können nicht in die Originaldatei exportieren!</source>
        <translation>¡No puede exportar al archivo original!</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox Synchronisation eingeschaltet.

Dropbox Synchronisation jetzt ausschalten und für Datei 
%2
einschalten?</source>
        <translation>La sincronización con Dropbox está activada para el archivo
%1
.

¿Desactivar ahora la sincronización con Dropbox y activarla para el archivo 
%2
?</translation>
    </message>
    <message>
        <source>Fehler bei Synchronisation der Autovervollständigen-Texte</source>
        <translation>Error al sincronizar los textos de autocompletado</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Austausch-Datei für Autovervollständigen-Texte
%1:
%2

Die Autovervollständigen-Texte konnten nicht synchronisiert werden.</source>
        <translation>Error al leer el archivo de intercambio de textos de autocompletado
%1:
%2

No se pudieron sincronizar los textos de autocompletado.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um das Dokument synchronisieren zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>El documento se creó con una versión anterior del programa.
Para poder sincronizarlo, ahora debe guardarse en el formato de archivo actual.
Después ya no podrá editarlo con versiones anteriores del programa.

¿Continuar?</translation>
    </message>
    <message>
        <source>Die Dropbox-Datei
%1
ist beschädigt oder keine vollständige Merkfolio-Datei.
Sie wurde nicht übernommen und nicht verändert; die Datei
%2
bleibt, wie sie war.</source>
        <translation>El archivo de Dropbox
%1
está dañado o no es un archivo Merkfolio completo.
No se ha adoptado ni modificado; el archivo
%2
queda como estaba.</translation>
    </message>
    <message>
        <source>Arbeitskopien früherer Sitzungen</source>
        <translation>Copias de trabajo de sesiones anteriores</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde ersetzt oder verschoben, seit sie geöffnet wurde. %2</source>
        <translation>El archivo
%1
se ha sustituido o movido desde que se abrió. %2</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>¿Desea guardar los cambios en un archivo nuevo?</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.</source>
        <translation>El documento ha cambiado.</translation>
    </message>
    <message>
        <source>Diese Datei ist nur zum Lesen geöffnet: Unter dem Namen ihrer Sperrdatei liegt eine Datei des Benutzers %1, die Merkfolio weder ändert noch entfernt. Ihre Änderungen können Sie über &apos;Datei&apos; und &apos;Speichern unter&apos; unter einem anderen Namen oder in einem anderen Ordner speichern.</source>
        <translation>Este archivo está abierto en modo de solo lectura: con el nombre de su archivo de bloqueo hay un archivo del usuario %1, que Merkfolio no modifica ni elimina. Puede guardar sus cambios con otro nombre o en otra carpeta con &apos;Guardar como&apos; en el menú &apos;Archivo&apos;.</translation>
    </message>
    <message>
        <source>Diese Datei ist nur zum Lesen geöffnet: Sie haben keine Schreibrechte für sie. Ihre Änderungen können Sie über &apos;Datei&apos; und &apos;Speichern unter&apos; unter einem anderen Namen oder in einem anderen Ordner speichern.</source>
        <translation>Este archivo está abierto en modo de solo lectura: no tiene permisos de escritura para él. Puede guardar sus cambios con otro nombre o en otra carpeta con &apos;Guardar como&apos; en el menú &apos;Archivo&apos;.</translation>
    </message>
    <message>
        <source>%0 [schreibgeschützt] - Merkfolio</source>
        <translation>%0 [solo lectura] - Merkfolio</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Vorherige Dateien...</source>
        <translation>Archivos recientes...</translation>
    </message>
    <message>
        <source>Synchronisierte Dateien...</source>
        <translation>Archivos sincronizados...</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Stammdaten</source>
        <translation>Datos maestros</translation>
    </message>
    <message>
        <source>Firmen Im-/Export</source>
        <translation>Importar/exportar empresas</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Das ist die Synchronisation</source>
        <translation>Esta es la sincronización</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Export des Merkfolios </source>
        <translation>Exportación del Merkfolio </translation>
    </message>
    <message>
        <source>Export der Stammdaten </source>
        <translation>Exportación de los datos maestros </translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Das ist die Firmenliste</source>
        <translation>Esta es la lista de empresas</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Erstellt ein neues Merkfolio</source>
        <translation>Crea un nuevo Merkfolio</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Öffnet ein bestehendes Merkfolio </source>
        <translation>Abre un Merkfolio existente </translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Speichert das aktive Merkfolio</source>
        <translation>Guarda el Merkfolio activo</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Informe diario actual</translation>
    </message>
    <message>
        <source>Druckt den aktuellen Bautagesbericht</source>
        <translation>Imprime el informe diario actual</translation>
    </message>
    <message>
        <source>Druckt mehrere oder alle Bautagesberichte</source>
        <translation>Imprime varios o todos los informes diarios</translation>
    </message>
    <message>
        <source>Leeres Formblatt</source>
        <translation>Formulario en blanco</translation>
    </message>
    <message>
        <source>Druckt ein leeres Formblatt</source>
        <translation>Imprime un formulario en blanco</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>Druckt die Firmenliste</source>
        <translation>Imprime la lista de empresas</translation>
    </message>
    <message>
        <source>Druckereinstellungen</source>
        <translation>Configuración de impresora</translation>
    </message>
    <message>
        <source>Seitenansicht Baubericht</source>
        <translation>Vista de página del informe</translation>
    </message>
    <message>
        <source>Zeigt die Seitenansicht</source>
        <translation>Muestra la vista de página</translation>
    </message>
    <message>
        <source>PDF-Datei vom aktuellen Bautagesbericht</source>
        <translation>Archivo PDF del informe diario actual</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Erstellt einen neuen Bautagesbericht</source>
        <translation>Crea un nuevo informe diario</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Kopiert einen bestehenden Bautagesbericht</source>
        <translation>Copia un informe diario existente</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Löscht einen bestehenden Bautagesbericht</source>
        <translation>Elimina un informe diario existente</translation>
    </message>
    <message>
        <source>Per E-Mail versenden</source>
        <translation>Enviar por correo electrónico</translation>
    </message>
    <message>
        <source>Emailversand des aktuellen Bautagesberichtes</source>
        <translation>Envío por correo electrónico del informe diario actual</translation>
    </message>
    <message>
        <source>Baubericht für Pocket PC</source>
        <translation>Informe para Pocket PC</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Baubericht aus Pocket PC</source>
        <translation>Informe desde Pocket PC</translation>
    </message>
    <message>
        <source>Import aus anderem Merkfolio</source>
        <translation>Importar de otro Merkfolio</translation>
    </message>
    <message>
        <source>Projektdaten bearbeiten</source>
        <translation>Editar datos del proyecto</translation>
    </message>
    <message>
        <source>Öffnet die Projektdaten zur Bearbeitung</source>
        <translation>Abre los datos del proyecto para editarlos</translation>
    </message>
    <message>
        <source>Logo hinzufügen / bearbeiten</source>
        <translation>Añadir / editar logotipo</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Startet die Suchfunktion</source>
        <translation>Inicia la búsqueda</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>Statusleiste</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Abrir álbum de fotos</translation>
    </message>
    <message>
        <source>Öffnet das Fotoalbum</source>
        <translation>Abre el álbum de fotos</translation>
    </message>
    <message>
        <source>Tips und Tricks</source>
        <translation>Trucos y consejos</translation>
    </message>
    <message>
        <source>Startet die Merkfolio Hilfe</source>
        <translation>Inicia la ayuda de Merkfolio</translation>
    </message>
    <message>
        <source>Info über Merkfolio</source>
        <translation>Acerca de Merkfolio</translation>
    </message>
    <message>
        <source>Erster Baubericht</source>
        <translation>Primer informe</translation>
    </message>
    <message>
        <source>Geht zum ersten Bautagesbericht</source>
        <translation>Va al primer informe diario</translation>
    </message>
    <message>
        <source>Vorheriger Baubericht</source>
        <translation>Informe anterior</translation>
    </message>
    <message>
        <source>Geht zum vorherigen Bautagesbericht</source>
        <translation>Va al informe diario anterior</translation>
    </message>
    <message>
        <source>Nächster Baubericht</source>
        <translation>Informe siguiente</translation>
    </message>
    <message>
        <source>Geht zum nächsten Bautagesbericht</source>
        <translation>Va al informe diario siguiente</translation>
    </message>
    <message>
        <source>Letzter Baubericht</source>
        <translation>Último informe</translation>
    </message>
    <message>
        <source>Geht zum letzten Bautagesbericht</source>
        <translation>Va al último informe diario</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Geht zum eingegebenen Bautagesbericht</source>
        <translation>Va al informe diario introducido</translation>
    </message>
    <message>
        <source>Platzhalter</source>
        <translation>Marcador de posición</translation>
    </message>
    <message>
        <source>Nummer ändern</source>
        <translation>Cambiar número</translation>
    </message>
    <message>
        <source>Speichern/Verwerfen-Knöpfe</source>
        <translation>Botones guardar/descartar</translation>
    </message>
    <message>
        <source>Firmenliste für Pocket PC</source>
        <translation>Lista de empresas para Pocket PC</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Cambiar fuentes</translation>
    </message>
    <message>
        <source>Texte ändern - Druck</source>
        <translation>Cambiar textos - impresión</translation>
    </message>
    <message>
        <source>Texte ändern - Eingabe</source>
        <translation>Cambiar textos - entrada</translation>
    </message>
    <message>
        <source>Textvorschläge verwenden</source>
        <translation>Usar sugerencias de texto</translation>
    </message>
    <message>
        <source>Bildgröße Fotos einstellen</source>
        <translation>Ajustar tamaño de las fotos</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Lista de defectos</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Configuración de impresión</translation>
    </message>
    <message>
        <source>Firmenliste bearbeiten</source>
        <translation>Editar lista de empresas</translation>
    </message>
    <message>
        <source>Projektdatenblatt</source>
        <translation>Hoja de datos del proyecto</translation>
    </message>
    <message>
        <source>Eigene Berichte...</source>
        <translation>Informes propios...</translation>
    </message>
    <message>
        <source>Eigene Berichte erstellen</source>
        <translation>Crear informes propios</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Nachtragen</source>
        <translation>Añadir posteriormente</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Fügt einen neuen Bautagesbericht ein</source>
        <translation>Inserta un nuevo informe diario</translation>
    </message>
    <message>
        <source>Stammdaten in neue Datei kopieren</source>
        <translation>Copiar datos maestros en un archivo nuevo</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Exportación de datos maestros</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Desactivar corrección ortográfica</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Obstrucciones</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Retrasos</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Servicios adicionales</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Medidas constructivas importantes</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Planos y documentos</translation>
    </message>
    <message>
        <source>Einstellungen sichern/laden</source>
        <translation>Guardar/cargar configuración</translation>
    </message>
    <message>
        <source>Import der Einstellungen</source>
        <translation>Importación de la configuración</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Revisar ortografía</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Subir álbum de fotos</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Formato de salida de datos de empresa</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten</source>
        <translation>Listas de horas del personal de obra</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Uso de equipos</translation>
    </message>
    <message>
        <source>Für geöffnetes Merkfolio Dropbox-Synchronisation einschalten</source>
        <translation>Activar la sincronización con Dropbox para el Merkfolio abierto</translation>
    </message>
    <message>
        <source>Für geöffnetes Merkfolio Dropbox-Synchronisation ausschalten</source>
        <translation>Desactivar la sincronización con Dropbox para el Merkfolio abierto</translation>
    </message>
    <message>
        <source>Erst-Import eines Merkfolios von anderem Gerät per Dropbox</source>
        <translation>Primera importación de un Merkfolio desde otro dispositivo mediante Dropbox</translation>
    </message>
    <message>
        <source>Liste der Dateien mit eingeschalteter Synchronisation anzeigen</source>
        <translation>Mostrar la lista de archivos con sincronización activada</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Merkfolios mit einem Mobilgerät?</source>
        <translation>¿Cómo sincronizo los Merkfolios con un dispositivo móvil?</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Merkfolios mit einem Notebook?</source>
        <translation>¿Cómo sincronizo los Merkfolios con un portátil?</translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Depurar base de datos</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen einstellen</source>
        <translation>Ajustar tamaño de croquis</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Exportar imágenes</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Abrir proyecto de ejemplo</translation>
    </message>
    <message>
        <source>Öffnet das Musterprojekt</source>
        <translation>Abre el proyecto de ejemplo</translation>
    </message>
    <message>
        <source>Starthilfe</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Calendario de informes</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Informes diarios</translation>
    </message>
    <message>
        <source>Import aus externer Adress-Datei</source>
        <translation>Importar de un archivo de direcciones externo</translation>
    </message>
    <message>
        <source>Import externer Adressdaten in die Firmenliste</source>
        <translation>Importación de direcciones externas a la lista de empresas</translation>
    </message>
    <message>
        <source>Diktate verwalten</source>
        <translation>Gestionar dictados</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation per Email</source>
        <translation>Exportación del Merkfolio para sincronizar por correo electrónico</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation mit SD-Karte</source>
        <translation>Exportación del Merkfolio para sincronizar con tarjeta SD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation über USB-Kabel</source>
        <translation>Exportación del Merkfolio para sincronizar mediante cable USB</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation per Email</source>
        <translation>Exportación de los datos maestros para sincronizar por correo electrónico</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation mit SD-Karte</source>
        <translation>Exportación de los datos maestros para sincronizar con tarjeta SD</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation über USB-Kabel</source>
        <translation>Exportación de los datos maestros para sincronizar mediante cable USB</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Importiert Bautagesberichte aus einer Synchronisationsdatei</source>
        <translation>Importa informes diarios desde un archivo de sincronización</translation>
    </message>
    <message>
        <source>Import von Bauberichten</source>
        <translation>Importación de informes</translation>
    </message>
</context>
<context>
    <name>HNXMasterDataFile</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei.</source>
        <translation>No hay suficiente espacio libre en el disco.</translation>
    </message>
</context>
<context>
    <name>HNXOutputFile</name>
    <message>
        <source>Der Ordner
%1
kann nicht geöffnet werden: %2</source>
        <translation>La carpeta
%1
no se puede abrir: %2</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
kann Merkfolio nicht nachsehen: %2</source>
        <translation>Bajo el nombre
%1
Merkfolio no puede comprobar qué hay: %2</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist in Gebrauch: ein Programm hält sie gesperrt, so wie Merkfolio ein geöffnetes Merkfolio und seine Sperrdatei hält, oder Merkfolio kann das nicht prüfen. Merkfolio ersetzt sie nicht; bitte wählen Sie einen anderen Namen.</source>
        <translation>El archivo
%1
está en uso: un programa lo mantiene bloqueado, como Merkfolio mantiene un diario abierto y su archivo de bloqueo, o Merkfolio no puede comprobarlo. Merkfolio no lo reemplaza; elija otro nombre.</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht geschrieben.</source>
        <translation>El archivo no se ha escrito.</translation>
    </message>
</context>
<context>
    <name>HNXOutputSelectDialog</name>
    <message>
        <source>Ausgabe wählen</source>
        <translation>Seleccionar salida</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Guardar como &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumDialog</name>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Abrir álbum de fotos</translation>
    </message>
    <message>
        <source>Wählen Sie das Layout des Fotoalbums:</source>
        <translation>Seleccione el diseño del álbum de fotos:</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Diseño del álbum de fotos:</translation>
    </message>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Tabla de fotos con textos</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Columna de fotos con textos</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Columna de fotos solo con comentarios</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Seleccionar diseño propio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>¡Error en el archivo %1, línea %2!

Mensaje:
%3</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumUploadDialog</name>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Tabla de fotos con textos</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Columna de fotos con textos</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Columna de fotos solo con comentarios</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Seleccionar diseño propio</translation>
    </message>
    <message>
        <source>Das Fotoalbum umfasst %1 Fotos.</source>
        <translation>El álbum de fotos contiene %1 fotos.</translation>
    </message>
    <message>
        <source>Fotos pro Seite:</source>
        <translation>Fotos por página:</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Subir álbum de fotos</translation>
    </message>
    <message>
        <source>Passwort speichern</source>
        <translation>Guardar contraseña</translation>
    </message>
    <message>
        <source>Hochladen</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>z.B.: domain.de</source>
        <translation>p. ej.: dominio.es</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Ziel-Dateiname 
(inkl. Pfad)</source>
        <translation>Nombre del archivo de destino 
(con ruta)</translation>
    </message>
    <message>
        <source>z.B.: projekte/projekt-1/fotos.html</source>
        <translation>p. ej.: proyectos/proyecto-1/fotos.html</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Diseño del álbum de fotos:</translation>
    </message>
    <message>
        <source>Das Passwort konnte nicht im Schlüsselbund gespeichert werden.</source>
        <translation>No se pudo guardar la contraseña en el llavero.</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Seleccionar archivo de diseño</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Archivos de diseño del álbum de fotos (*.js)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Es ist kein Merkfolio geöffnet.</source>
        <translation>No hay ningún Merkfolio abierto.</translation>
    </message>
    <message>
        <source>Sie müssen ein Layout auswählen!</source>
        <translation>¡Debe seleccionar un diseño!</translation>
    </message>
    <message>
        <source>Sie müssen einen Hostnamen eingeben!</source>
        <translation>¡Debe introducir un nombre de servidor!</translation>
    </message>
    <message>
        <source>Sie müssen eine User-ID eingeben!</source>
        <translation>¡Debe introducir un ID de usuario!</translation>
    </message>
    <message>
        <source>Sie müssen ein Passwort eingeben!</source>
        <translation>¡Debe introducir una contraseña!</translation>
    </message>
    <message>
        <source>Sie müssen einen Dateinamen eingeben!</source>
        <translation>¡Debe introducir un nombre de archivo!</translation>
    </message>
    <message>
        <source>Fehlende Eingabe</source>
        <translation>Falta un dato</translation>
    </message>
    <message>
        <source>Hochladen wird vorbereitet.</source>
        <translation>Preparando la subida.</translation>
    </message>
    <message>
        <source>Layout-Script
%1
konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>No se pudo abrir el script de diseño
%1
No se pudo crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: HTML-Datei wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Error en el script de diseño: no se creó el archivo HTML.
No se pudo crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: Foto-Ordner wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Error en el script de diseño: no se creó la carpeta de fotos.
No se pudo crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>El archivo de origen está vacío.
No se pudo crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Hochladen abgebrochen.</source>
        <translation>Subida cancelada.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Der Pfad 
 %1 
existiert nicht auf dem Server!
Sollen die nötigen Ordner angelegt werden?</source>
        <translation>¡La ruta 
 %1 
no existe en el servidor!
¿Desea crear las carpetas necesarias?</translation>
    </message>
    <message>
        <source>Dateizugriff fehlgeschlagen.</source>
        <translation>Error de acceso al archivo.</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da ein Verzeichnis mit dem Namen %1 existiert!</source>
        <translation>¡No es posible subir porque existe una carpeta con el nombre %1!</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits auf dem Server!
Soll die Datei überschrieben werden?</source>
        <translation>¡El archivo %1 ya existe en el servidor!
¿Desea sobrescribir el archivo?</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da eine Datei mit dem Namen %1 existiert!</source>
        <translation>¡No es posible subir porque existe un archivo con el nombre %1!</translation>
    </message>
    <message>
        <source>Der Ordner
%1
existiert bereits auf dem Server!
Sollen die Foto-Dateien in diesen Ordner hochgeladen werden?
ACHTUNG: Existierende Foto-Dateien werden ohne weitere Nachfrage überschrieben!</source>
        <translation>¡La carpeta
%1
ya existe en el servidor!
¿Desea subir los archivos de fotos a esta carpeta?
ATENCIÓN: ¡los archivos de fotos existentes se sobrescribirán sin más confirmación!</translation>
    </message>
    <message>
        <source>Hochladen: </source>
        <translation>Subiendo: </translation>
    </message>
    <message>
        <source>Hochladen:  %1</source>
        <translation>Subiendo:  %1</translation>
    </message>
    <message>
        <source>Hochladen fehlgeschlagen.</source>
        <translation>Error en la subida.</translation>
    </message>
    <message>
        <source>Verbinden...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Verbinden fehlgeschlagen.</source>
        <translation>Error de conexión.</translation>
    </message>
    <message>
        <source>Anmelden...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>Anmelden fehlgeschlagen.</source>
        <translation>Error al iniciar sesión.</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>FTP-Fehler</source>
        <translation>Error de FTP</translation>
    </message>
    <message>
        <source>Hochladen beendet.</source>
        <translation>Subida terminada.</translation>
    </message>
    <message>
        <source>Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?</source>
        <translation>¿Seguro que desea cancelar la subida del álbum de fotos?</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumUploadSuccessDialog</name>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Subir álbum de fotos</translation>
    </message>
    <message>
        <source>Das Hochladen des Fotoalbums wurde erfolgreich beendet.

Sie haben jetzt die Möglichkeit, den Browser mit der URL des Fotoalbums zu starten.
</source>
        <translation>La subida del álbum de fotos ha terminado correctamente.

Ahora puede iniciar el navegador con la URL del álbum de fotos.
</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Browser starten</source>
        <translation>Iniciar navegador</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>HNXPhotoManagerWidget</name>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Diese Dateien konnten nicht als Bild gelesen werden und wurden nicht übernommen:
%1</source>
        <translation>Estos archivos no se pudieron leer como imágenes y no se han añadido:
%1</translation>
    </message>
    <message>
        <source>Fotos auswählen</source>
        <translation>Seleccionar fotos</translation>
    </message>
    <message>
        <source>Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Fotos-Ordner wählen</source>
        <translation>Seleccionar carpeta de fotos</translation>
    </message>
    <message>
        <source>Sie haben 1 Bild zum Löschen ausgewählt.
Soll dieses Bild tatsächlich gelöscht werden?</source>
        <translation>Ha seleccionado 1 imagen para eliminar.
¿Seguro que desea eliminar esta imagen?</translation>
    </message>
    <message>
        <source>Sie haben %1 Bilder zum Löschen ausgewählt.
Sollen diese Bilder tatsächlich gelöscht werden?</source>
        <translation>Ha seleccionado %1 imágenes para eliminar.
¿Seguro que desea eliminar estas imágenes?</translation>
    </message>
    <message>
        <source>Bild löschen</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message>
        <source>Alle Bilder löschen</source>
        <translation>Eliminar todas las imágenes</translation>
    </message>
    <message>
        <source>Sollen tatsächlich ALLE Bilder gelöscht werden?</source>
        <translation>¿Seguro que desea eliminar TODAS las imágenes?</translation>
    </message>
    <message>
        <source>Bild um 90° nach links drehen</source>
        <translation>Girar imagen 90° a la izquierda</translation>
    </message>
    <message>
        <source>Bild um 90° nach rechts drehen</source>
        <translation>Girar imagen 90° a la derecha</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Girar imagen 180°</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Exportación de imágenes</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits.
</source>
        <translation>El archivo
%1
ya existe.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Reemplazar archivo</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sie haben kein Bild ausgewählt!</source>
        <translation>¡No ha seleccionado ninguna imagen!</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Error al exportar el archivo
%1</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Seleccionar carpeta de exportación</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation>Ya existe un archivo
%1
en la carpeta de destino.
¿Desea reemplazar el archivo?</translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation>No se ha exportado ninguna imagen.</translation>
    </message>
    <message>
        <source>%1 Bilder wurden exportiert.</source>
        <translation>Se han exportado %1 imágenes.</translation>
    </message>
</context>
<context>
    <name>HNXPictureReader</name>
    <message>
        <source>Das Bild &quot;%1&quot; ist mit %2 × %3 Pixeln zu groß; Bilder bis %4 Megapixel können übernommen werden.</source>
        <translation>La imagen &quot;%1&quot; es demasiado grande, con %2 × %3 píxeles; se pueden añadir imágenes de hasta %4 megapíxeles.</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; ist unvollständig: die Datei endet, bevor das Bild zu Ende ist.</source>
        <translation>La imagen &quot;%1&quot; está incompleta: el archivo termina antes que la imagen.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht als Bild gelesen werden.</source>
        <translation>El archivo &quot;%1&quot; no se puede leer como imagen.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein Foto: übernommen werden Bilder im Format JPEG, PNG, BMP, GIF und TIFF.</source>
        <translation>El archivo &quot;%1&quot; no es una foto: se pueden añadir imágenes en los formatos JPEG, PNG, BMP, GIF y TIFF.</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; ist in mehr als %2 Durchgängen gespeichert; so aufwendig gespeicherte Bilder werden nicht übernommen.</source>
        <translation>La imagen &quot;%1&quot; está guardada en más de %2 pasadas; no se pueden añadir imágenes guardadas de forma tan compleja.</translation>
    </message>
    <message>
        <source>Das Prüfen des Bildes &quot;%1&quot; dauert zu lange; es wird nicht übernommen.</source>
        <translation>La comprobación de la imagen &quot;%1&quot; tarda demasiado; no se incorpora.</translation>
    </message>
</context>
<context>
    <name>HNXPlacementPlan</name>
    <message>
        <source>Dateien eines Layouts</source>
        <translation>Archivos de un diseño</translation>
    </message>
    <message>
        <source>%1: wieder die frühere Datei</source>
        <translation>%1: de nuevo el archivo anterior</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs ist entfernt</source>
        <translation>%1: se ha eliminado el archivo de la ejecución</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs; die frühere Datei liegt unter
%2</source>
        <translation>%1: el archivo de la ejecución; el archivo anterior está en
%2</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs; die frühere Datei ist nicht mehr da</source>
        <translation>%1: el archivo de la ejecución; el archivo anterior ya no existe</translation>
    </message>
    <message>
        <source>%1: die frühere Datei liegt unter
%2</source>
        <translation>%1: el archivo anterior está en
%2</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, nachdem alle Dateien eines Layouts ihre Namen eingenommen hatten. Beim Start wurden die Dateien entfernt, die sie ersetzt hatten:

%1</source>
        <translation>Merkfolio se cerró después de que todos los archivos de un diseño tomaran sus nombres. Al iniciar se eliminaron los archivos que habían sustituido:

%1</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, während die Dateien eines Layouts ihre Namen einnahmen. Beim Start wurde das zurückgenommen:

%1</source>
        <translation>Merkfolio se cerró mientras los archivos de un diseño tomaban sus nombres. Al iniciar se ha deshecho:

%1</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, während die Dateien eines Layouts ihre Namen einnahmen. Beim Start ließ sich das nicht ganz zurücknehmen:

%1</source>
        <translation>Merkfolio se cerró mientras los archivos de un diseño tomaban sus nombres. Al iniciar no se pudo deshacer del todo:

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
        <translation>El archivo
%1
ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>HNXPrintPreviewWidget</name>
    <message>
        <source>&lt;b&gt;Seite %1/%2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Página %1/%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HNXPrintPreviewWidgetClass</name>
    <message>
        <source>Druckvorschau</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>&lt;b&gt;Seite 0/0&lt;/b&gt;</source>
        <translation>&lt;b&gt;Página 0/0&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextModel</name>
    <message>
        <source>Fehler in Parametern</source>
        <translation>Error en los parámetros</translation>
    </message>
    <message>
        <source>Anzahl oder Format der Parameter stimmt nicht!
Möchten Sie den Text trotzdem ändern?</source>
        <translation>¡El número o el formato de los parámetros no coincide!
¿Desea cambiar el texto de todos modos?</translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation>Cambiar texto</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Druckausgabe</source>
        <translation>Salida impresa</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextsEditor</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>¿Desea descartar los cambios?</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Drucktexte konnten nicht gespeichert werden.
Überprüfen Sie Ihre Schreibrechte für die Einstellungen.</source>
        <translation>No se pudieron guardar los textos de impresión.
Compruebe sus permisos de escritura para la configuración.</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextsEditorClass</name>
    <message>
        <source>Drucktexte ändern</source>
        <translation>Cambiar textos de impresión</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HNXPrivateRoot</name>
    <message>
        <source>Die Höchstzahl der Benutzer-Namensräume ist erreicht (user.max_user_namespaces, oder wie tief sie ineinander liegen dürfen).</source>
        <translation>Se ha alcanzado el número máximo de espacios de nombres de usuario (user.max_user_namespaces, o la profundidad a la que pueden anidarse).</translation>
    </message>
    <message>
        <source>Benutzer-Namensräume sind auf diesem System für Sie abgeschaltet oder verboten.</source>
        <translation>Los espacios de nombres de usuario están desactivados o prohibidos para usted en este sistema.</translation>
    </message>
</context>
<context>
    <name>HNXProjectDataWidget</name>
    <message>
        <source>Projektname</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!</source>
        <translation>¡No olvide colocar el nombre del proyecto en el encabezado (recomendado)!</translation>
    </message>
    <message>
        <source>- leer -</source>
        <translation>- vacío -</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Wählen Sie Feld %1 des personenbezogenen Formats.
 Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Seleccione el campo %1 del formato referido a personas.
 Seleccione &apos;- vacío -&apos; para no mostrar este campo.</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 4 des personenbezogenen Formats.
Dieses Feld wird in Klammern ausgegeben.
Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Seleccione el campo 4 del formato referido a personas.
Este campo se muestra entre paréntesis.
Seleccione &apos;- vacío -&apos; para no mostrar este campo.</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>¿Seguro que desea quitar la entrada seleccionada?</translation>
    </message>
    <message numerus="yes">
        <source>Der gewählte Eintrag wird noch in %n Bautagesbericht(en) verwendet; dort fehlt er nach dem Entfernen.</source>
        <translation>
            <numerusform>La entrada seleccionada todavía se usa en %n informe diario; allí faltará después de quitarla.</numerusform>
            <numerusform>La entrada seleccionada todavía se usa en %n informes diarios; allí faltará después de quitarla.</numerusform>
        </translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Quitar entrada</translation>
    </message>
</context>
<context>
    <name>HNXProjectDataWidgetClass</name>
    <message>
        <source>Projektname</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Projektnummer</source>
        <translation>Número de proyecto</translation>
    </message>
    <message>
        <source>Kopfzeile links</source>
        <translation>Encabezado izquierda</translation>
    </message>
    <message>
        <source>Kopfzeile mitte</source>
        <translation>Encabezado centro</translation>
    </message>
    <message>
        <source>Kopfzeile rechts</source>
        <translation>Encabezado derecha</translation>
    </message>
    <message>
        <source>Fußzeile links</source>
        <translation>Pie izquierda</translation>
    </message>
    <message>
        <source>Fußzeile mitte</source>
        <translation>Pie centro</translation>
    </message>
    <message>
        <source>Fußzeile rechts</source>
        <translation>Pie derecha</translation>
    </message>
    <message>
        <source>Projektanschrift</source>
        <translation>Dirección del proyecto</translation>
    </message>
    <message>
        <source>Projektbeschreibung</source>
        <translation>Descripción del proyecto</translation>
    </message>
    <message>
        <source>Adresse 1</source>
        <translation>Dirección 1</translation>
    </message>
    <message>
        <source>Adresse 2</source>
        <translation>Dirección 2</translation>
    </message>
    <message>
        <source>Adresse 3</source>
        <translation>Dirección 3</translation>
    </message>
    <message>
        <source>Projektdaten</source>
        <translation>Datos del proyecto</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Formato de salida de datos de empresa</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Firmen importieren</source>
        <translation>Importar empresas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Projektname:</source>
        <translation>Nombre del proyecto:</translation>
    </message>
    <message>
        <source>Projektnummer:</source>
        <translation>Número de proyecto:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Mitte:</source>
        <translation>Centro:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Derecha:</translation>
    </message>
    <message>
        <source>Kopfzeile:</source>
        <translation>Encabezado:</translation>
    </message>
    <message>
        <source>Fußzeile:</source>
        <translation>Pie de página:</translation>
    </message>
    <message>
        <source>Leere Kategorien (Anwesende Personen, Tagesdaten, etc...) im Ausdruck und in der PDF-Ausgabe anzeigen.</source>
        <translation>Mostrar las categorías vacías (personas presentes, datos del día, etc...) en la impresión y en la salida PDF.</translation>
    </message>
    <message>
        <source>Daten für Projektdatenblatt wählen</source>
        <translation>Seleccionar datos para la hoja de datos del proyecto</translation>
    </message>
    <message>
        <source>Projektbeteiligte</source>
        <translation>Participantes del proyecto</translation>
    </message>
    <message>
        <source>Text %1:</source>
        <translation>Texto %1:</translation>
    </message>
    <message>
        <source>Beispiel:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <source>Dieses Feld in Klammern setzen</source>
        <translation>Poner este campo entre paréntesis</translation>
    </message>
    <message>
        <source>Personenbezogenes Ausgabeformat</source>
        <translation>Formato de salida referido a personas</translation>
    </message>
    <message>
        <source>Das personenbezogene Format findet Verwendung in allen Tabellen, in denen ein Vorgang direkt einer Person</source>
        <translation>El formato referido a personas se usa en todas las tablas en las que un hecho se asigna directamente a una persona</translation>
    </message>
    <message>
        <source>und nicht nur einer Firma zugeordnet wird. </source>
        <translation>y no solo a una empresa. </translation>
    </message>
    <message>
        <source>Firmenbezogenes Ausgabeformat</source>
        <translation>Formato de salida referido a empresas</translation>
    </message>
    <message>
        <source>Das firmenbezogene Format wird in den Tabellen angeboten, in denen ein Vorgang dem Verantwortungsbereich</source>
        <translation>El formato referido a empresas se ofrece en las tablas en las que un hecho se asigna al ámbito de responsabilidad</translation>
    </message>
    <message>
        <source>einer Firma zugeordnet wird und unabhängig von einzelnen Personen ist.</source>
        <translation>de una empresa y no depende de personas concretas.</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas participantes en la obra</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Gremios/empresas constructoras</translation>
    </message>
</context>
<context>
    <name>HNXReportData</name>
    <message>
        <source>Es ist keine Merkfolio-Datei geöffnet.</source>
        <translation>No hay ningún archivo de Merkfolio abierto.</translation>
    </message>
    <message>
        <source>Die Merkfolio-Datei kann nicht nur zum Lesen benutzt werden:
%1</source>
        <translation>No se puede usar el archivo de Merkfolio en modo de solo lectura:
%1</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage darf nur lesen (SELECT).</source>
        <translation>La consulta &quot;%1&quot; de la plantilla de informe solo puede leer (SELECT).</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage ist fehlerhaft:
%2</source>
        <translation>La consulta &quot;%1&quot; de la plantilla de informe es errónea:
%2</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage nennt den unbekannten Parameter :%2.</source>
        <translation>La consulta &quot;%1&quot; de la plantilla de informe menciona el parámetro desconocido :%2.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage ist fehlgeschlagen:
%2</source>
        <translation>Error en la consulta &quot;%1&quot; de la plantilla de informe:
%2</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage wurde abgebrochen: die Abfragen einer Berichtsvorlage dürfen zusammen höchstens %2 Sekunden dauern.</source>
        <translation>La consulta &quot;%1&quot; de la plantilla de informe se ha interrumpido: las consultas de una plantilla de informe pueden durar como máximo %2 segundos en total.</translation>
    </message>
    <message>
        <source>Die Abfragen der Berichtsvorlage liefern mehr als %1 Zeilen (bei Abfrage &quot;%2&quot;); so viele kann ein Bericht nicht fassen.</source>
        <translation>Las consultas de la plantilla de informe devuelven más de %1 filas (en la consulta &quot;%2&quot;); un informe no puede contener tantas.</translation>
    </message>
    <message>
        <source>Die Abfragen der Berichtsvorlage liefern mehr als %1 MB Daten (bei Abfrage &quot;%2&quot;); so viel kann ein Bericht nicht fassen.</source>
        <translation>Las consultas de la plantilla de informe devuelven más de %1 MB de datos (en la consulta &quot;%2&quot;); un informe no puede contener tantos.</translation>
    </message>
</context>
<context>
    <name>HNXReportSynchronisation</name>
    <message>
        <source>Baubericht vom %1 ohne gültige Nummer: importiert als Bericht %2
</source>
        <translation>Informe del %1 sin número válido: importado como informe %2
</translation>
    </message>
    <message>
        <source>Bericht %1 ohne gültiges Datum: importiert mit dem Datum %2
</source>
        <translation>Informe %1 sin fecha válida: importado con la fecha %2
</translation>
    </message>
    <message>
        <source>Bericht %1: Dokument %2 liegt nicht im Dokumentordner und wurde nicht übernommen
</source>
        <translation>Informe %1: el documento %2 no está en la carpeta de documentos y no se ha incorporado
</translation>
    </message>
    <message>
        <source>Bei folgenden Bauberichten waren Angaben der Austauschdatei ungültig und wurden ersetzt:

</source>
        <translation>En los siguientes informes, los datos del archivo de intercambio no eran válidos y se han sustituido:

</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;%1&apos; der Datei
%2
 konnte nicht importiert werden.
%3</source>
        <translation>No se pudo importar la tabla &apos;%1&apos; del archivo
%2
%3</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Error al abrir el archivo
%1:
%2</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>Falta el archivo</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Error de sincronización</translation>
    </message>
    <message>
        <source>Die Datei 
%1
kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>No se puede importar el archivo 
%1
porque no es un archivo de intercambio válido.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>No se puede importar el archivo %1 porque no es un archivo de intercambio válido.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Merkfolio Software nicht kompatibel.
Für den Import ist ein Update der Merkfolio Software erforderlich.</source>
        <translation>El formato del archivo de intercambio 
%1
no es compatible con esta versión del software Merkfolio.
Para importarlo es necesario actualizar el software Merkfolio.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Merkfolio Software nicht kompatibel.
Die Austauschdatei wurde mit einer älteren Version der Merkfolio Software erstellt.</source>
        <translation>El formato del archivo de intercambio 
%1
no es compatible con esta versión del software Merkfolio.
El archivo de intercambio se creó con una versión anterior del software Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nur in das Merkfolio %2 importiert werden.

Bitte beachten Sie, dass Merkfolio-Dateien bei Verwendung der Synchronisation aus diesem Grund nicht umbenannt werden dürfen.</source>
        <translation>El archivo %1 solo se puede importar en el Merkfolio %2.

Tenga en cuenta que, por este motivo, los archivos de Merkfolio no se deben renombrar cuando se usa la sincronización.</translation>
    </message>
    <message>
        <source>Das Erstelldatum der Austauschdatei fehlt.
Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.
</source>
        <translation>Falta la fecha de creación del archivo de intercambio.
No se puede importar el archivo %1 porque no es un archivo de intercambio válido.
</translation>
    </message>
    <message>
        <source>Stammdaten Synchronisation</source>
        <translation>Sincronización de datos maestros</translation>
    </message>
    <message>
        <source>Die Stammdaten der Austauschdatei %1 werden nicht importiert, da bereits aktuellere Stammdaten in das Merkfolio importiert wurden.</source>
        <translation>Los datos maestros del archivo de intercambio %1 no se importan porque ya se importaron al Merkfolio datos maestros más recientes.</translation>
    </message>
    <message>
        <source>Fehlerhafte Projektdaten in der Austauschdatei 
%1.
Die Projektdaten konnten nicht importiert werden.</source>
        <translation>Datos de proyecto erróneos en el archivo de intercambio 
%1.
No se pudieron importar los datos del proyecto.</translation>
    </message>
    <message>
        <source>Die Datei
%1
 enthält keinen gültigen Bericht.
%2</source>
        <translation>El archivo
%1
 no contiene ningún informe válido.
%2</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Número de informe no válido </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>No puede crear un informe con un número de informe mayor que 99999.
Reduzca el número de informe más alto o cree un archivo nuevo.</translation>
    </message>
    <message>
        <source>
Nach dem Import von Berichten sollte das Merkfolio gespeichert werden.
</source>
        <translation>
Después de importar informes se debería guardar el Merkfolio.
</translation>
    </message>
    <message>
        <source>Ergebnis der Synchronisation</source>
        <translation>Resultado de la sincronización</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden erfolgreich importiert:

</source>
        <translation>Los siguientes informes se importaron correctamente:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da bereits eine aktuellere Version des Berichts importiert wurde:

</source>
        <translation>Los siguientes informes no se importaron porque ya se había importado una versión más reciente:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da der Baubericht abgeschlossen ist:

</source>
        <translation>Los siguientes informes no se importaron porque el informe está cerrado:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da sie bereits gelöscht wurden:

</source>
        <translation>Los siguientes informes no se importaron porque ya se habían eliminado:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden aufgrund von Datenbankfehlern nicht importiert:

</source>
        <translation>Los siguientes informes no se importaron debido a errores de la base de datos:

</translation>
    </message>
    <message>
        <source>Bericht %1 als Bericht %2 
</source>
        <translation>Informe %1 como informe %2 
</translation>
    </message>
    <message>
        <source>Bericht %1
</source>
        <translation>Informe %1
</translation>
    </message>
    <message>
        <source>Der Import ist nicht möglich, da nach dem Abschließen von Berichten der Stammdatenexport an das mobile Gerät nicht durchgeführt wurde.
Bitte aktualisieren Sie zunächst die Stammdaten in der App und wiederholen Sie anschließend die Synchronisation.</source>
        <translation>La importación no es posible porque, después de cerrar informes, no se realizó la exportación de datos maestros al dispositivo móvil.
Actualice primero los datos maestros en la aplicación y repita después la sincronización.</translation>
    </message>
    <message>
        <source>Fehler in der Importdatei 
%1
.Die Stammdatentabelle &apos;hnx&apos; ist nicht belegt.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Error en el archivo de importación 
%1
.La tabla de datos maestros &apos;hnx&apos; está vacía.

 Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Die Firmenliste in der Importdatei ist leer.
Soll die gesamte Firmenliste des Merkfolios gelöscht werden?</source>
        <translation>La lista de empresas del archivo de importación está vacía.
¿Desea eliminar toda la lista de empresas del Merkfolio?</translation>
    </message>
    <message>
        <source>Firmenliste löschen</source>
        <translation>Eliminar lista de empresas</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;hnx&apos; der Datei
%1
 konnte nicht importiert werden.
%2</source>
        <translation>No se pudo importar la tabla &apos;hnx&apos; del archivo
%1
%2</translation>
    </message>
    <message>
        <source>Fehler beim Import der Firmenliste der Importdatei
%1.
Das Anlegen eines Firmeneintrags ist fehlgeschlagen.
Die Firmenliste wurde nicht importiert.</source>
        <translation>Error al importar la lista de empresas del archivo de importación
%1.
No se pudo crear una entrada de empresa.
La lista de empresas no se ha importado.</translation>
    </message>
    <message>
        <source>Fehler beim Import der Importdatei 
%1.
Die Firmenliste konnte nicht gelöscht werden.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Error al importar el archivo de importación 
%1.
No se pudo eliminar la lista de empresas.

 Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;company&apos; der Datei
%1
 konnte nicht importiert werden.
%2</source>
        <translation>No se pudo importar la tabla &apos;company&apos; del archivo
%1
%2</translation>
    </message>
    <message>
        <source>Update der Tabelle &apos;id_generator&apos; ist fehlgeschlagen. (Import-Datei %1)
Die Firmenliste wurde nicht importiert.

%2</source>
        <translation>Error al actualizar la tabla &apos;id_generator&apos;. (Archivo de importación %1)
La lista de empresas no se ha importado.

%2</translation>
    </message>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Sincronización con Dropbox</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation läuft.</source>
        <translation>Sincronización con Dropbox en curso.</translation>
    </message>
    <message>
        <source>Baubericht %1 von %2 wird importiert ...</source>
        <translation>Importando informe %1 de %2 ...</translation>
    </message>
    <message>
        <source>Baubericht-Synchronisation</source>
        <translation>Sincronización de informes</translation>
    </message>
    <message>
        <source>Der importierte Baubericht %1 ist neuer als der Baubericht mit der höchsten Bauberichts-Nummer: %2.
Soll er fortlaufend nummeriert und in %3 umbenannt werden?</source>
        <translation>El informe importado %1 es más reciente que el informe con el número más alto: %2.
¿Numerarlo consecutivamente y renombrarlo como %3?</translation>
    </message>
    <message>
        <source>Baubericht umbenennen</source>
        <translation>Renombrar informe</translation>
    </message>
    <message>
        <source>Alle weiteren genauso behandeln</source>
        <translation>Tratar igual todos los siguientes</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Beim Speichern des Merkfolios ist ein Fehler aufgetreten!</source>
        <translation>¡Se produjo un error al guardar el Merkfolio!</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Exportación de datos maestros</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da Sie für die Datei 
%1
 keine Schreibrechte besitzen.</source>
        <translation>No se puede realizar la exportación de datos maestros para este documento
porque no tiene permisos de escritura para el archivo 
%1
.</translation>
    </message>
    <message>
        <source>Neues Merkfolio</source>
        <translation>Nuevo Merkfolio</translation>
    </message>
    <message>
        <source>Das Merkfolio wurde noch nicht gespeichert.
Sie müssen das Dokument vor dem Export speichern.</source>
        <translation>El Merkfolio aún no se ha guardado.
Debe guardar el documento antes de la exportación.</translation>
    </message>
    <message>
        <source>Merkfolio speichern</source>
        <translation>Guardar Merkfolio</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Die Merkfolio-Datei wurde nicht gefunden!</source>
        <translation>¡No se encontró el archivo de Merkfolio!</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Seleccionar carpeta de exportación</translation>
    </message>
    <message>
        <source>Das Merkfolio konnte nicht in den Export-Ordner kopiert werden.
%1
%2</source>
        <translation>No se pudo copiar el Merkfolio en la carpeta de exportación.
%1
%2</translation>
    </message>
    <message>
        <source>Datenbank-Export</source>
        <translation>Exportación de la base de datos</translation>
    </message>
    <message>
        <source>Das Merkfolio wurde erfolgreich in den Export-Ordner kopiert.</source>
        <translation>El Merkfolio se copió correctamente en la carpeta de exportación.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und kopieren Sie die Datei %1 auf das Gerät.</source>
        <translation>Conecte ahora su dispositivo mediante cable USB y copie el archivo %1 en el dispositivo.</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>¡No se pudo crear la base de datos de exportación!</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export konnte nicht durchgeführt werden!</source>
        <translation>¡No se pudo realizar la exportación de datos maestros!</translation>
    </message>
    <message>
        <source>Austauschdatei (*.mdd)</source>
        <translation>Archivo de intercambio (*.mdd)</translation>
    </message>
    <message>
        <source>Stammdaten-Export</source>
        <translation>Exportación de datos maestros</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export wurde erfolgreich durchgeführt.</source>
        <translation>La exportación de datos maestros se realizó correctamente.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und verschieben Sie die Datei %1 auf das Gerät.</source>
        <translation>Conecte ahora su dispositivo mediante cable USB y mueva el archivo %1 al dispositivo.</translation>
    </message>
    <message>
        <source>Aufgrund von Fehlern beim Import der Austauschdatei 
%1.
wurde die Synchronisation abgebrochen.
Bitte wenden Sie sich an den Support.</source>
        <translation>Debido a errores al importar el archivo de intercambio 
%1.
se canceló la sincronización.
Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Import einer Austauschdatei</source>
        <translation>Importación de un archivo de intercambio</translation>
    </message>
    <message>
        <source>Import der Austauschdatei läuft.</source>
        <translation>Importación del archivo de intercambio en curso.</translation>
    </message>
    <message>
        <source>Jetzt speichern</source>
        <translation>Guardar ahora</translation>
    </message>
    <message>
        <source>Später speichern</source>
        <translation>Guardar más tarde</translation>
    </message>
    <message>
        <source>Importierte Austauschdatei %1 löschen</source>
        <translation>Eliminar el archivo de intercambio importado %1</translation>
    </message>
    <message>
        <source>Die Austauschdatei
%1
konnte nicht gelöscht werden.
Bitte löschen Sie diese Datei manuell.</source>
        <translation>No se pudo eliminar el archivo de intercambio
%1
Elimínelo manualmente.</translation>
    </message>
    <message>
        <source>Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.

</source>
        <translation>Debido a un error de importación no se pudieron importar todos los archivos de intercambio.

</translation>
    </message>
    <message>
        <source>Folgende Austauschdateien wurden importiert:

</source>
        <translation>Se importaron los siguientes archivos de intercambio:

</translation>
    </message>
    <message>
        <source>
Folgende Austauschdateien wurden nicht oder nur teilweise importiert:

</source>
        <translation>
Los siguientes archivos de intercambio no se importaron o solo parcialmente:

</translation>
    </message>
    <message>
        <source>Bericht %1-%2 als Bericht %3-%4 
</source>
        <translation>Informe %1-%2 como informe %3-%4 
</translation>
    </message>
    <message>
        <source>Bericht %1-%2
</source>
        <translation>Informe %1-%2
</translation>
    </message>
    <message>
        <source>Das Lesen der Austauschdatei 
%1
dauert zu lange und wurde abgebrochen.
Die Datei wurde nicht importiert.</source>
        <translation>La lectura del archivo de intercambio 
%1
tardó demasiado y se interrumpió.
El archivo no se importó.</translation>
    </message>
    <message>
        <source>Das Erstelldatum %2 der Austauschdatei 
%1
liegt in der Zukunft.
Die Datei kann nicht importiert werden. Bitte prüfen Sie Datum und Uhrzeit des mobilen Geräts und dieses Computers.</source>
        <translation>La fecha de creación %2 del archivo de intercambio 
%1
está en el futuro.
El archivo no se puede importar. Compruebe la fecha y la hora del dispositivo móvil y de este ordenador.</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>Bericht %1: %2 Das Foto wurde ohne Bild übernommen.
</source>
        <translation>Informe %1: %2 La foto se importó sin su imagen.
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da die Austauschdatei einen anderen Bericht mit derselben Kennung enthält, der importiert wurde:

</source>
        <translation>Los siguientes informes no se importaron porque el archivo de intercambio contiene otro informe con la misma identificación, que sí se importó:

</translation>
    </message>
    <message>
        <source>Aus der Austauschdatei %1 wurde nichts importiert: ihre Änderungen konnten nicht in das Merkfolio geschrieben werden (ein Datenbankfehler, etwa ein voller Datenträger).
</source>
        <translation>No se importó nada del archivo de intercambio %1: sus cambios no se pudieron escribir en el Merkfolio (un error de base de datos, por ejemplo un disco lleno).
</translation>
    </message>
    <message>
        <source>Aus der Austauschdatei %1 wurde nichts importiert: das Lesen der Datei dauerte zu lange und wurde abgebrochen.
</source>
        <translation>No se importó nada del archivo de intercambio %1: la lectura del archivo tardó demasiado y se interrumpió.
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte der Datei wurden deshalb nicht importiert:

</source>
        <translation>Por ello, los siguientes informes de obra del archivo no se importaron:

</translation>
    </message>
    <message>
        <source>Folgende Austauschdateien wurden bei einer früheren Synchronisation nicht importiert, da das Lesen der Datei zu lange dauerte:

</source>
        <translation>Los siguientes archivos de intercambio no se importaron en una sincronización anterior porque su lectura tardó demasiado:

</translation>
    </message>
    <message>
        <source>
Sie werden nicht mehr von selbst importiert. Sie können sie mit dem Befehl &quot;Import von Bauberichten&quot; importieren.

</source>
        <translation>
Ya no se importan por sí solos. Puede importarlos con el comando &quot;Importación de informes&quot;.

</translation>
    </message>
    <message>
        <source>Für ihre Kopie ist im Ordner für temporäre Dateien
%1
nicht genug Platz frei (nötig sind %2 MB, frei sind %3 MB).</source>
        <translation>No hay suficiente espacio libre para su copia en la carpeta de archivos temporales
%1
(se necesitan %2 MB, hay %3 MB libres).</translation>
    </message>
    <message>
        <source>Die Austauschdatei 
%1
wurde nicht importiert. %2

Sie bleibt liegen und wird bei einer späteren Synchronisation erneut gelesen.</source>
        <translation>El archivo de intercambio 
%1
no se importó. %2

Permanece donde está y se volverá a leer en una sincronización posterior.</translation>
    </message>
    <message>
        <source>Austauschdatei geändert</source>
        <translation>Archivo de intercambio modificado</translation>
    </message>
    <message>
        <source>Die Austauschdatei
%1
wurde nach dem Import ersetzt oder geändert. Sie wurde deshalb nicht gelöscht, damit ihr neuer Inhalt nicht verloren geht; er wird beim nächsten Import übernommen.</source>
        <translation>El archivo de intercambio
%1
se ha reemplazado o modificado después de la importación. Por ello no se ha eliminado, para que su nuevo contenido no se pierda; se incorporará en la próxima importación.</translation>
    </message>
</context>
<context>
    <name>HNXReportTemplate</name>
    <message>
        <source>Die Datei enthält kein XML-Element.</source>
        <translation>El archivo no contiene ningún elemento XML.</translation>
    </message>
    <message>
        <source>Das äußere Element muss &lt;report&gt; sein.</source>
        <translation>El elemento exterior debe ser &lt;report&gt;.</translation>
    </message>
    <message>
        <source>Unbekanntes Element &lt;%1&gt;.</source>
        <translation>Elemento desconocido &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>Ungültige Zahl &quot;%1&quot; im Attribut %2.</source>
        <translation>Número no válido &quot;%1&quot; en el atributo %2.</translation>
    </message>
    <message>
        <source>Ungültiger Wert &quot;%1&quot; im Attribut %2.</source>
        <translation>Valor no válido &quot;%1&quot; en el atributo %2.</translation>
    </message>
    <message>
        <source>Element &lt;%1&gt; braucht einen Namen aus Buchstaben, Ziffern und _.</source>
        <translation>El elemento &lt;%1&gt; necesita un nombre de letras, cifras y _.</translation>
    </message>
    <message>
        <source>Unbekanntes Papierformat &quot;%1&quot;.</source>
        <translation>Tamaño de papel desconocido &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unbekannte Ausrichtung &quot;%1&quot;.</source>
        <translation>Orientación desconocida &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; ist doppelt vorhanden.</source>
        <translation>La consulta &quot;%1&quot; está duplicada.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; ist nicht (vorher) vereinbart.</source>
        <translation>La consulta &quot;%1&quot; no está declarada (antes).</translation>
    </message>
    <message>
        <source>Element &lt;detail&gt; braucht ein &lt;band&gt;.</source>
        <translation>El elemento &lt;detail&gt; necesita un &lt;band&gt;.</translation>
    </message>
    <message>
        <source>Ungültige Farbe &quot;%1&quot;.</source>
        <translation>Color no válido &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 kann nicht geöffnet werden.</source>
        <translation>No se puede abrir la plantilla de informe %1.</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 ist fehlerhaft:
%2</source>
        <translation>La plantilla de informe %1 es errónea:
%2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 ist größer als %2 MB und damit keine Berichtsvorlage.</source>
        <translation>La plantilla de informe %1 tiene más de %2 MB y, por tanto, no es una plantilla de informe.</translation>
    </message>
</context>
<context>
    <name>HNXScriptBuiltIns</name>
    <message>
        <source>Das Array ist zu lang (%1 Elemente, höchstens %2).</source>
        <translation>El array es demasiado largo (%1 elementos, como máximo %2).</translation>
    </message>
    <message>
        <source>Der Text wäre zu lang (höchstens %1 Zeichen).</source>
        <translation>El texto sería demasiado largo (como máximo %1 caracteres).</translation>
    </message>
    <message>
        <source>Das Array wäre zu lang (%1 Elemente, höchstens %2).</source>
        <translation>El array sería demasiado largo (%1 elementos, como máximo %2).</translation>
    </message>
    <message>
        <source>Das Array wäre zu lang (mehr als %1 Elemente).</source>
        <translation>El array sería demasiado largo (más de %1 elementos).</translation>
    </message>
    <message>
        <source>Die Werte sind zu tief ineinander verschachtelt (mehr als %1 Ebenen).</source>
        <translation>Los valores están anidados demasiado profundamente (más de %1 niveles).</translation>
    </message>
</context>
<context>
    <name>HNXScriptConfinement</name>
    <message>
        <source>Layout %1: %2</source>
        <translation>Diseño %1: %2</translation>
    </message>
    <message>
        <source>Das Script %1 hat seine Verbindung zum Programm geschlossen und wurde beendet.</source>
        <translation>El script %1 cerró su conexión con el programa y fue finalizado.</translation>
    </message>
    <message>
        <source>Das Script %1 hat %2 Sekunden lang weder gerechnet noch etwas gemeldet und wurde beendet.</source>
        <translation>El script %1 no calculó ni informó nada durante %2 segundos y fue finalizado.</translation>
    </message>
    <message>
        <source>Zuletzt meldete es:</source>
        <translation>Su última salida:</translation>
    </message>
    <message>
        <source>Die Kopie des Merkfolios für das Script konnte nicht geöffnet werden.</source>
        <translation>No se pudo abrir la copia del diario para el script.</translation>
    </message>
    <message>
        <source>Das Merkfolio konnte für das Script nicht kopiert werden: %1</source>
        <translation>No se pudo copiar el diario para el script: %1</translation>
    </message>
    <message>
        <source>Das Script %1 konnte nicht gestartet werden: %2</source>
        <translation>No se pudo iniciar el script %1: %2</translation>
    </message>
    <message>
        <source>Das Script %1 lief samt der Arbeit, die es dem Programm auftrug, länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>El script %1, junto con el trabajo que encargó al programa, se ejecutó más de %2 segundos y se interrumpió.</translation>
    </message>
    <message>
        <source>Das Script %1 hat zu lange Nachrichten geschickt und wurde abgebrochen.</source>
        <translation>El script %1 envió mensajes demasiado largos y se interrumpió.</translation>
    </message>
    <message>
        <source>Das Script %1 hat dem Programm eine Nachricht geschickt, die es nicht lesen kann (keine Zahl, die es fassen kann, oder kein JSON), und wurde abgebrochen:
%2</source>
        <translation>El script %1 envió al programa un mensaje que este no puede leer (ningún número que pueda contener, o no es JSON) y se interrumpió:
%2</translation>
    </message>
    <message>
        <source>Das Script %1 brauchte mehr als %2 Sekunden Rechenzeit und wurde abgebrochen.</source>
        <translation>El script %1 necesitó más de %2 segundos de tiempo de procesador y se interrumpió.</translation>
    </message>
    <message>
        <source>Das Script %1 ist abgestürzt und wurde beendet (Signal %2). Das Programm und das Merkfolio sind davon nicht betroffen.</source>
        <translation>El script %1 se bloqueó y se terminó (señal %2). El programa y el diario no se ven afectados.</translation>
    </message>
    <message>
        <source>Das Script %1 hat das Programm zu oft um etwas gebeten (höchstens %2 Meldungen, %3 Übersetzungen und %4 Aufforderungen zum Öffnen) und wurde abgebrochen.</source>
        <translation>El script %1 pidió algo al programa demasiadas veces (como máximo %2 mensajes, %3 traducciones y %4 solicitudes de apertura) y fue detenido.</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 Dateien angelegt und wurde abgebrochen.</source>
        <translation>El script %1 creó más de %2 archivos y fue detenido.</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 MB in Dateien geschrieben und wurde abgebrochen.</source>
        <translation>El script %1 escribió más de %2 MB en archivos y fue detenido.</translation>
    </message>
    <message>
        <source>Das Script %1 meldete %2 weitere Fehler, die nicht angezeigt werden.</source>
        <translation>El script %1 notificó %2 errores más, que no se muestran.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Prozesse, die vor ihm gestartet wurden, ließen sich nicht beenden.</source>
        <translation>El script %1 no se ejecutó: no se pudieron terminar los procesos iniciados antes que él.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System verweigerte den Filter, der ihm Netzverbindungen, neue Prozesse und das Starten von Programmen verwehrt (%2).</source>
        <translation>El script %1 no se ejecutó: el sistema rechazó el filtro que le impide conexiones de red, procesos nuevos e iniciar programas (%2).</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System verweigerte die Beschränkung auf seine Ordner (%2).</source>
        <translation>El script %1 no se ejecutó: el sistema rechazó la restricción a sus carpetas (%2).</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 Threads gestartet und wurde abgebrochen.</source>
        <translation>El script %1 inició más de %2 hilos y fue detenido.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System lässt das Programm das Layout nicht einschränken. Es beschränkt die Dateizugriffe nicht durch den Kernel (Landlock), und es gibt dem Script keinen eigenen Namensraum, in dem nur seine Ordner zu sehen sind:
%2
Ohne eines von beiden könnte ein Layout alle Ihre Dateien und Ihre anderen Programme erreichen.</source>
        <translation>El script %1 no se ejecutó: el sistema no permite que el programa restrinja el diseño. No restringe el acceso a archivos por medio del kernel (Landlock) y no da al script un espacio de nombres propio en el que solo se vean sus carpetas:
%2
Sin una de las dos cosas, un diseño podría llegar a todos sus archivos y a sus demás programas.</translation>
    </message>
    <message>
        <source>Die Dateien, die es im Ordner des Albums angelegt hat, wurden entfernt.</source>
        <translation>Se eliminaron los archivos que creó en la carpeta del álbum.</translation>
    </message>
</context>
<context>
    <name>HNXScriptDocument</name>
    <message>
        <source>zur&amp;uumlck</source>
        <translation>atr&amp;aacute;s</translation>
    </message>
    <message>
        <source>weiter</source>
        <translation>siguiente</translation>
    </message>
    <message>
        <source>Fotoalbum: </source>
        <translation>Álbum de fotos: </translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defectos:</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Retrasos:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Medidas constructivas importantes:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Ensayos / mediciones:</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Procesos de trabajo: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Probetas:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Se fabricaron probetas. Véase el acta adjunta.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Planos y documentos:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Entregado a: %1</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipos y máquinas:</translation>
    </message>
    <message>
        <source>Stillstandsgründe: </source>
        <translation>Motivos de parada: </translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Mängel</source>
        <translation>Foto %1 de %2 de defectos</translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Foto %1 de %2 de medidas constructivas importantes</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Mängel</source>
        <translation>Foto %1 de %2 de defectos</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Wichtige Baumaßnahmen</source>
        <translation>Foto %1 de %2 de medidas constructivas importantes</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Imágenes de los defectos registrados</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Imagen %1 de %2 de defectos</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Imágenes de medidas constructivas importantes</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Imagen %1 de %2 de medidas constructivas importantes</translation>
    </message>
    <message>
        <source>Das Layout kann das Merkfolio nicht ändern: Es läuft mit einer Kopie, die nur zum Lesen geöffnet ist.</source>
        <translation>El diseño no puede cambiar el diario: se ejecuta con una copia abierta solo para lectura.</translation>
    </message>
</context>
<context>
    <name>HNXScriptEnv</name>
    <message>
        <source>Die Script-Datei %1 wurde nicht gefunden!</source>
        <translation>¡No se encontró el archivo de script %1!</translation>
    </message>
    <message>
        <source>Ein oder zwei Parameter erwartet (%1)</source>
        <translation>Se esperaban uno o dos parámetros (%1)</translation>
    </message>
    <message>
        <source>Der erste Parameter muss ein String sein</source>
        <translation>El primer parámetro debe ser una cadena</translation>
    </message>
    <message>
        <source>Der zweite Parameter muss ein String sein</source>
        <translation>El segundo parámetro debe ser una cadena</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Seleccionar archivo de diseño</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Archivos de diseño del álbum de fotos (*.js)</translation>
    </message>
    <message>
        <source>%1.pdf</source>
        <translation>%1.pdf</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Informe %2.pdf</translation>
    </message>
    <message>
        <source>%1 - Formular.pdf</source>
        <translation>%1 - Formulario.pdf</translation>
    </message>
    <message>
        <source>PDF erzeugen</source>
        <translation>Crear PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Das Script %1 lief länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>El script %1 se ejecutó durante más de %2 segundos y se detuvo.</translation>
    </message>
    <message>
        <source>Die Seiten der Druck-Ansicht brauchten länger als %1 Sekunden und wurden nicht alle erstellt.</source>
        <translation>Las páginas de la vista de impresión tardaron más de %1 segundos y no se crearon todas.</translation>
    </message>
    <message>
        <source>Das Script hat eine Änderung des Merkfolios nicht abgeschlossen; seine Änderungen wurden rückgängig gemacht.</source>
        <translation>El script no terminó un cambio del Merkfolio; sus cambios se han deshecho.</translation>
    </message>
    <message>
        <source>Das Script %1 lief samt der Arbeit, die es dem Programm auftrug, länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>El script %1 se ejecutó durante más de %2 segundos, junto con el trabajo que encargó al programa, y se detuvo.</translation>
    </message>
    <message>
        <source>Das Script %1 brauchte mehr als %2 MB Speicher und wurde abgebrochen.</source>
        <translation>El script %1 necesitó más de %2 MB de memoria y se detuvo.</translation>
    </message>
    <message>
        <source>Die Änderungen des Scripts am Merkfolio wurden rückgängig gemacht.</source>
        <translation>Los cambios del script en el Merkfolio se han deshecho.</translation>
    </message>
    <message>
        <source>Die Änderungen des Scripts konnten nicht in das Merkfolio geschrieben werden und wurden rückgängig gemacht.</source>
        <translation>Los cambios del script no se pudieron escribir en el Merkfolio y se han deshecho.</translation>
    </message>
    <message>
        <source>Die Änderungen, die das Script am Merkfolio vorgenommen hat, sind geblieben.</source>
        <translation>Los cambios que el script hizo en el Merkfolio se han mantenido.</translation>
    </message>
    <message>
        <source>Das Script %1 hat einen Text von mehr als %2 Zeichen zusammengesetzt und wurde abgebrochen.</source>
        <translation>El script %1 ha compuesto un texto de más de %2 caracteres y se ha interrumpido.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Das Layout %1 gibt %2 Seiten an, hat aber nur %3 geschrieben. Das Fotoalbum wurde nicht erstellt.</source>
        <translation>El diseño %1 indica %2 páginas, pero solo escribió %3. El álbum de fotos no se creó.</translation>
    </message>
    <message>
        <source>Ein Text des Berichts ist mit %1 Zeichen zu lang für die Druck-Ansicht; sie zeigt nur seine ersten %2 Zeichen.</source>
        <translation>Un texto del informe es demasiado largo para la vista de impresión, con %1 caracteres; solo se muestran sus primeros %2 caracteres.</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Álbum de fotos</translation>
    </message>
</context>
<context>
    <name>HNXScriptGuiAPI</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Guardar archivo</translation>
    </message>
</context>
<context>
    <name>HNXScriptIoAPI</name>
    <message>
        <source>Das Script hält zu viele Dateien zugleich offen (höchstens %1).</source>
        <translation>El script tiene demasiados archivos abiertos a la vez (como máximo %1).</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört dem Benutzer %2. Das Script darf nur eigene Dateien beschreiben; sie blieb, wie sie war.</source>
        <translation>El archivo
%1
pertenece al usuario %2. El script solo puede escribir en archivos propios; se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde nicht geschrieben: %2</source>
        <translation>El archivo
%1
no se ha escrito: %2</translation>
    </message>
</context>
<context>
    <name>HNXScriptIoStream</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>No se pudo escribir el archivo %1:
%2</translation>
    </message>
</context>
<context>
    <name>HNXScriptRunFiles</name>
    <message>
        <source>Die Datei unter diesem Namen wurde während des Laufs entfernt.</source>
        <translation>El archivo con este nombre se eliminó durante la ejecución.</translation>
    </message>
    <message>
        <source>Die Datei unter diesem Namen wurde während des Laufs geändert; sie bleibt, wie sie jetzt ist.</source>
        <translation>El archivo con este nombre se modificó durante la ejecución; se queda como está ahora.</translation>
    </message>
    <message>
        <source>eine andere Datei</source>
        <translation>otro archivo</translation>
    </message>
    <message>
        <source>Unter diesem Namen liegt jetzt %1, anders als zu Beginn des Laufs; daran wurde nichts geändert.</source>
        <translation>Con este nombre hay ahora %1, a diferencia del comienzo de la ejecución; no se cambió nada de ello.</translation>
    </message>
    <message>
        <source>Was Merkfolio für sie geschrieben hatte, lag nicht mehr unverändert unter dem Namen
%1
bereit.</source>
        <translation>Lo que Merkfolio había escrito para él ya no estaba sin cambios bajo el nombre
%1</translation>
    </message>
    <message>
        <source>%1 (was dort lag, liegt jetzt unter %2)</source>
        <translation>%1 (lo que había allí está ahora en %2)</translation>
    </message>
    <message>
        <source>Diese Dateien des Laufs haben ihren Namen eingenommen und ließen sich nicht zurücknehmen:
%1</source>
        <translation>Estos archivos de la ejecución tomaron su nombre y no se pudieron retirar:
%1</translation>
    </message>
    <message>
        <source>Diese blieben, wie sie waren:
%1</source>
        <translation>Estos se quedaron como estaban:
%1</translation>
    </message>
    <message>
        <source>Unter diesen Namen liegt jetzt nichts; was dort lag, liegt nun hier:
%1</source>
        <translation>Bajo estos nombres ya no hay nada; lo que había está ahora aquí:
%1</translation>
    </message>
</context>
<context>
    <name>HNXScriptRunProgress</name>
    <message>
        <source>Eigenes Layout</source>
        <translation>Diseño propio</translation>
    </message>
    <message>
        <source>Das Layout %1 läuft …</source>
        <translation>El diseño %1 se está ejecutando …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HNXSearchWidget</name>
    <message>
        <source>Bautenstand</source>
        <translation>Estado de obra</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Presentes</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Incidencias</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Desarrollo de obra</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Planlieferung</source>
        <translation>Entrega de planos</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipos y máquinas</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Probetas</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Sie haben keinen Suchbegriff eingegeben!</source>
        <translation>¡No ha introducido ningún término de búsqueda!</translation>
    </message>
    <message>
        <source>Bericht %1</source>
        <translation>Informe %1</translation>
    </message>
</context>
<context>
    <name>HNXSearchWidgetClass</name>
    <message>
        <source>Volltextsuche</source>
        <translation>Búsqueda de texto completo</translation>
    </message>
    <message>
        <source>Suchtext</source>
        <translation>Texto de búsqueda</translation>
    </message>
    <message>
        <source>Bitte geben Sie hier den gewünschten Suchtext ein und klicken Sie auf &quot;Suchen&quot;.</source>
        <translation>Introduzca aquí el texto que desea buscar y haga clic en &quot;Buscar&quot;.</translation>
    </message>
    <message>
        <source>Groß-/Kleinschreibung beachten</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Ganzes Wort suchen</source>
        <translation>Solo palabras completas</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Resultado de la búsqueda</translation>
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
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>Die PDF-Datei wurde gespeichert, konnte aber nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.</source>
        <translation>El archivo PDF se ha guardado, pero no se pudo abrir. Es posible que no haya ningún programa configurado para ver archivos PDF.</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Álbum de fotos</translation>
    </message>
    <message>
        <source>Die Seite wurde erstellt, konnte aber nicht geöffnet werden. Möglicherweise ist kein Webbrowser eingerichtet.</source>
        <translation>La página se ha creado, pero no se pudo abrir. Es posible que no haya ningún navegador web configurado.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Die Datei wurde erstellt, konnte aber nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen dieser Art von Dateien eingerichtet.</source>
        <translation>El archivo se ha creado, pero no se pudo abrir. Es posible que no haya ningún programa configurado para ver este tipo de archivos.</translation>
    </message>
    <message>
        <source>Die Datei liegt unter
%1
Sie können sie aus ihrem Ordner mit einem anderen Programm öffnen.</source>
        <translation>El archivo está en
%1
Puede abrirlo desde su carpeta con otro programa.</translation>
    </message>
    <message>
        <source>Der Ordner der Datei konnte ebenfalls nicht geöffnet werden. Die Datei liegt unter
%1</source>
        <translation>Tampoco se pudo abrir la carpeta del archivo. El archivo está en
%1</translation>
    </message>
    <message>
        <source>Ordner öffnen</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Das Fotoalbum liegt in einem temporären Ordner, der gelöscht wird, wenn Merkfolio beendet wird:
%1
Mit &quot;Fotoalbum behalten&quot; kopieren Sie es in einen Ordner Ihrer Wahl.</source>
        <translation>El álbum de fotos está en una carpeta temporal que se borra al cerrar Merkfolio:
%1
Con &quot;Conservar álbum de fotos&quot; lo copia en una carpeta de su elección.</translation>
    </message>
    <message>
        <source>Fotoalbum behalten</source>
        <translation>Conservar álbum de fotos</translation>
    </message>
    <message>
        <source>Das Fotoalbum wurde behalten. Es liegt unter
%1</source>
        <translation>Se ha conservado el álbum de fotos. Está en
%1</translation>
    </message>
    <message>
        <source>Fotoalbum behalten in</source>
        <translation>Conservar álbum de fotos en</translation>
    </message>
    <message>
        <source>Im Ordner
%1
gibt es schon Dateien mit den Namen des Fotoalbums, zum Beispiel &quot;%2&quot;.
Möchten Sie sie ersetzen?</source>
        <translation>En la carpeta
%1
ya hay archivos con los nombres del álbum de fotos, por ejemplo &quot;%2&quot;.
¿Desea reemplazarlos?</translation>
    </message>
    <message>
        <source>Das Fotoalbum konnte nicht nach
%1
kopiert werden:
%2</source>
        <translation>La copia del álbum de fotos en
%1
ha fallado:
%2</translation>
    </message>
</context>
<context>
    <name>HNXSketchSizeDialog</name>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Tamaño de croquis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Standardeinstellung</source>
        <translation>Valor predeterminado</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Skizzengröße ein, mit der neue Skizzen angelegt werden.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
</source>
        <translation>Aquí se establece el tamaño con el que se crean los croquis nuevos.
Con valores más altos aumentan tanto la calidad de imagen como el tamaño del archivo.
</translation>
    </message>
    <message>
        <source>Skizzenbreite (in Pixel):</source>
        <translation>Ancho del croquis (en píxeles):</translation>
    </message>
    <message>
        <source>Skizzenhöhe (in Pixel):</source>
        <translation>Alto del croquis (en píxeles):</translation>
    </message>
    <message>
        <source>(%1 bis %2)</source>
        <translation>(%1 a %2)</translation>
    </message>
</context>
<context>
    <name>HNXSpellCheckerDialog</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Corrección ortográfica</translation>
    </message>
    <message>
        <source>Nicht im Wörterbuch:  </source>
        <translation>No está en el diccionario:  </translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ersetzen durch:</source>
        <translation>Reemplazar por:</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Alle ignorieren</source>
        <translation>Omitir todo</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Agregar al diccionario</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Alle ändern</source>
        <translation>Cambiar todo</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Vorschläge:</source>
        <translation>Sugerencias:</translation>
    </message>
</context>
<context>
    <name>HNXSpellCheckerSupport</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Corrección ortográfica</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung ist beendet.</source>
        <translation>La revisión ortográfica ha terminado.</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung konnte keinen Fehler finden.</source>
        <translation>La revisión ortográfica no encontró ningún error.</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Agregar al diccionario</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Revisar ortografía</translation>
    </message>
</context>
<context>
    <name>HNXSqlTableModel</name>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Personal de obra</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Retrasos</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Obstrucciones</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Recepciones</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Imágenes de avance</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Imágenes de defectos</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Imágenes de obstrucciones</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Servicios adicionales</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Medidas constructivas</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Übergaben</source>
        <translation>Entregas</translation>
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
        <translation>Lista de direcciones</translation>
    </message>
    <message>
        <source>Firma1</source>
        <translation>Empresa1</translation>
    </message>
    <message>
        <source>Firma2</source>
        <translation>Empresa2</translation>
    </message>
    <message>
        <source>AddresslistEintrag</source>
        <translation>Entrada de lista de direcciones</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Telefon-Notizen</source>
        <translation>Notas telefónicas</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen</source>
        <translation>Avisos de reparos</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Registro de horas</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipos y máquinas</translation>
    </message>
    <message>
        <source>Bilder Baumaßnahmen</source>
        <translation>Imágenes de medidas constructivas</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Imágenes de materiales</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Drag&amp;Drop-Fehler</source>
        <translation>Error al arrastrar y soltar</translation>
    </message>
    <message>
        <source>Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!</source>
        <translation>¡Solo puede mover imágenes sueltas o rangos contiguos!</translation>
    </message>
</context>
<context>
    <name>HNXStagedFile</name>
    <message>
        <source>Unter dem Namen
%1
liegt nichts mehr: Die Datei, die Merkfolio dort vorgefunden hatte, ist fort. Merkfolio hat dort nichts angelegt.</source>
        <translation>Bajo el nombre
%1
ya no hay nada: el archivo que Merkfolio encontró allí ha desaparecido. Merkfolio no ha creado nada allí.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt inzwischen %2. Als Merkfolio dort nachsah, lag dort etwas anderes. Merkfolio hat daran nichts verändert und nichts an seine Stelle gesetzt.</source>
        <translation>Bajo el nombre
%1
ahora hay %2. Cuando Merkfolio miró allí, había otra cosa. Merkfolio no lo ha modificado ni ha puesto nada en su lugar.</translation>
    </message>
</context>
<context>
    <name>HNXSyncListDialog</name>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Sincronización con Dropbox</translation>
    </message>
    <message>
        <source>Für folgende Dateien ist die Synchronisation über Dropbox eingeschaltet:
</source>
        <translation>La sincronización mediante Dropbox está activada para estos archivos:
</translation>
    </message>
    <message>
        <source>Doppelklick auf einen Dateinamen öffnet die Datei.
</source>
        <translation>Haga doble clic en un nombre de archivo para abrirlo.
</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zunächst eine Datei aus.</source>
        <translation>Seleccione primero un archivo.</translation>
    </message>
</context>
<context>
    <name>HNXSyncShortHelpDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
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
Sincronización de Merkfolios con un dispositivo móvil (smartphone, tablet)

Requisitos:
1. Cree una cuenta en el sitio web de Dropbox.
2. Descargue el software de Dropbox.
3. Instale el software de Dropbox en su ordenador de escritorio.
4. Instale la aplicación Dropbox en su dispositivo móvil.
5. Instale la aplicación Velquist en su dispositivo móvil.

Sincronización de Merkfolios existentes:
1. Abra con el software Velquist el Merkfolio que desea editar en el dispositivo móvil.
2. En el menú &apos;Sincronización&apos;, elija &apos;Automática&apos;.
3. Elija &apos;Activar la sincronización con Dropbox para el Merkfolio abierto&apos;.
4. Inicie la aplicación Velquist en su dispositivo móvil.
5. Elija &apos;Sincronización&apos;.
6. Pulse el botón &apos;Dropbox&apos;.
7. Seleccione el archivo en la lista de archivos y descárguelo.
8. El archivo está ahora disponible para su edición en el dispositivo móvil.
9. Después de editarlo, vuelva a subir el archivo desde el dispositivo móvil.
10. En el ordenador de escritorio la sincronización se realiza entonces automáticamente hasta que la desactive para este archivo.
11. Repita los pasos 1-9 para todos los Merkfolios que desee.

Sincronización de Merkfolios creados en el dispositivo móvil:
1. Cree un Merkfolio en el dispositivo móvil y súbalo mediante &apos;Sincronización&apos;.
2. En el ordenador de escritorio, elija &apos;Automática&apos; en el menú &apos;Sincronización&apos;.
3. Elija &apos;Primera importación de un Merkfolio desde otro dispositivo mediante Dropbox&apos; y siga las instrucciones.

ADVERTENCIA
NUNCA edite un Merkfolio a la vez en ambos dispositivos; de lo contrario se producirá un conflicto.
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
Sincronización de Merkfolios con un portátil

Requisitos:
1. Cree una cuenta en el sitio web de Dropbox.
2. Descargue el software de Dropbox.
3. Instale el software de Dropbox en su ordenador de escritorio.
4. Instale el software de Dropbox en su portátil.

Sincronización de Merkfolios existentes:
1. Abra el Merkfolio con el software Velquist.
2. En el menú &apos;Sincronización&apos;, elija &apos;Automática&apos;.
3. Elija &apos;Activar la sincronización con Dropbox para el Merkfolio abierto&apos;.
4. Inicie el software Velquist en el portátil.
5. En el menú &apos;Sincronización&apos;, elija &apos;Automática&apos;.
6. Elija &apos;Primera importación de un Merkfolio desde otro dispositivo mediante Dropbox&apos; y siga las instrucciones.
7. El archivo está ahora disponible en el portátil y se sincroniza automáticamente con el ordenador de escritorio hasta que desactive la sincronización; desactívela en ambos dispositivos.
8. Repita los pasos 1-6 para todos los Merkfolios que desee.

Sincronización de Merkfolios creados en el portátil:
1. Cree un nuevo Merkfolio en el portátil.
2. En el menú &apos;Sincronización&apos;, elija &apos;Automática&apos;.
3. Elija &apos;Activar la sincronización con Dropbox para el Merkfolio abierto&apos;.
4. Inicie el software Velquist en el ordenador de escritorio.
5. En el menú &apos;Sincronización&apos;, elija &apos;Automática&apos;.
6. Elija &apos;Primera importación de un Merkfolio desde otro dispositivo mediante Dropbox&apos; y siga las instrucciones.
7. El archivo está ahora disponible en el ordenador de escritorio y se sincroniza automáticamente con el portátil hasta que desactive la sincronización; desactívela en ambos dispositivos.
8. Repita los pasos 1-6 para todos los Merkfolios que desee.

ADVERTENCIA
NUNCA edite un Merkfolio a la vez en ambos dispositivos; de lo contrario se producirá un conflicto.
</translation>
    </message>
</context>
<context>
    <name>HNXSynchronisationMailDialog</name>
    <message>
        <source>E-Mail zur Synchronisation</source>
        <translation>Correo electrónico para sincronización</translation>
    </message>
    <message>
        <source>Empfänger der E-Mail:</source>
        <translation>Destinatarios del correo electrónico:</translation>
    </message>
    <message>
        <source>Hier die E-Mail-Adressen der Bauleiter eingeben.
Mehrere Empfänger mit Komma oder Semikolon trennen.</source>
        <translation>Introduzca aquí las direcciones de correo de los jefes de obra.
Separe varios destinatarios con coma o punto y coma.</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Asunto del correo electrónico:</translation>
    </message>
    <message>
        <source>Hier den Betreff der E-Mail eingeben.</source>
        <translation>Introduzca aquí el asunto del correo electrónico.</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Contenido del correo electrónico:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Restaurar el texto estándar</translation>
    </message>
    <message>
        <source>Hier den Text der E-Mail eingeben.</source>
        <translation>Introduzca aquí el texto del correo electrónico.</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Velquist Synchronisation: %1 vom %2 Uhr</source>
        <translation>Sincronización Velquist: %1 del %2</translation>
    </message>
    <message>
        <source>Velquist Synchronisation: %1 Stammdaten vom %2 Uhr</source>
        <translation>Sincronización Velquist: datos maestros de %1 del %2</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befindet sich das Velquist Merkfolio %1 vom %2 Uhr zur Synchronisation mit anderen Geräten und Weiterbearbeitung.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Estimados señores:

adjunto se encuentra el Merkfolio de Velquist %1 del %2 para su sincronización con otros dispositivos y su posterior edición.

Atentamente

La dirección de obra</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befinden sich die aktuellen Stammdaten für das Velquist Merkfolio %1 vom %2 Uhr zur Synchronisation mit anderen Geräten.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Estimados señores:

adjuntos se encuentran los datos maestros actuales del Merkfolio de Velquist %1 del %2 para su sincronización con otros dispositivos.

Atentamente

La dirección de obra</translation>
    </message>
    <message>
        <source>Folgende Empfänger sind keine gültigen E-Mail Adressen

</source>
        <translation>Los siguientes destinatarios no son direcciones de correo electrónico válidas

</translation>
    </message>
    <message>
        <source>E-Mail Empfänger fehlerhaft</source>
        <translation>Destinatarios de correo electrónico incorrectos</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Korrigieren</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Restablecer correo electrónico</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>¿Seguro que desea restablecer el contenido y el asunto del correo electrónico?</translation>
    </message>
</context>
<context>
    <name>HNXSystemError</name>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei.</source>
        <translation>No hay suficiente espacio libre en el disco.</translation>
    </message>
    <message>
        <source>Ihre Zugriffsrechte erlauben das nicht.</source>
        <translation>Sus permisos de acceso no lo permiten.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>El disco está protegido contra escritura.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Fehler beim Lesen oder Schreiben.</source>
        <translation>El disco informa de un error de lectura o escritura.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>El nombre es demasiado largo.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner existiert nicht.</source>
        <translation>El archivo o la carpeta no existe.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt bereits eine Datei.</source>
        <translation>Ya hay un archivo con ese nombre.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner.</source>
        <translation>Una parte de la ruta no es una carpeta.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt ein Ordner.</source>
        <translation>Con ese nombre hay una carpeta.</translation>
    </message>
    <message>
        <source>Unter dem Namen oder auf dem Weg dorthin liegt eine Verknüpfung, der Merkfolio nicht folgt.</source>
        <translation>Con ese nombre o en la ruta hasta él hay un enlace que Merkfolio no sigue.</translation>
    </message>
    <message>
        <source>Die Datei hat weitere Namen.</source>
        <translation>El archivo tiene otros nombres.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt eine Pipe oder ein Gerät ohne Gegenstelle.</source>
        <translation>Con ese nombre hay una tubería (pipe) o un dispositivo sin nadie al otro extremo.</translation>
    </message>
    <message>
        <source>Die Datei ist in Gebrauch.</source>
        <translation>El archivo está en uso.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien zugleich geöffnet.</source>
        <translation>Hay demasiados archivos abiertos a la vez.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>No hay suficiente memoria.</translation>
    </message>
    <message>
        <source>Quelle und Ziel liegen auf verschiedenen Datenträgern.</source>
        <translation>El origen y el destino están en discos distintos.</translation>
    </message>
    <message>
        <source>Der Ordner ist nicht leer.</source>
        <translation>La carpeta no está vacía.</translation>
    </message>
    <message>
        <source>Die Datei auf dem Netzlaufwerk ist nicht mehr erreichbar.</source>
        <translation>El archivo de la unidad de red ya no está accesible.</translation>
    </message>
    <message>
        <source>Der Datenträger lässt nicht zu, die Zugriffsrechte eines Ordners festzulegen (so etwa ein Datenträger mit FAT-Dateisystem). Merkfolio kann dort keinen Ordner anlegen, in dem nur Sie Dateien anlegen dürfen, und schreibt deshalb keine Datei dorthin.</source>
        <translation>La unidad no permite establecer los permisos de acceso de una carpeta (por ejemplo, una unidad con sistema de archivos FAT). Merkfolio no puede crear allí una carpeta en la que solo usted pueda crear archivos y, por eso, no escribe ningún archivo allí.</translation>
    </message>
    <message>
        <source>Fehler des Betriebssystems Nr. %1: %2</source>
        <translation>Error del sistema operativo n.º %1: %2</translation>
    </message>
</context>
<context>
    <name>HNXTableView</name>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Quitar entrada</translation>
    </message>
    <message>
        <source>Tabelle vergrößern</source>
        <translation>Ampliar tabla</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>¿Seguro que desea quitar la entrada seleccionada?</translation>
    </message>
</context>
<context>
    <name>HNXTableViewDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Imágenes de defectos</translation>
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
        <translation>No es una carpeta.</translation>
    </message>
    <message>
        <source>Er gehört dem Benutzer %1.</source>
        <translation>Pertenece al usuario %1.</translation>
    </message>
    <message>
        <source>Auch andere Benutzer dürfen in ihn schreiben, und er schützt ihre Dateien nicht voreinander (ihm fehlt das Sticky-Bit).</source>
        <translation>Otros usuarios también pueden escribir en ella, y no protege sus archivos unos de otros (le falta el bit sticky).</translation>
    </message>
    <message>
        <source>Sie dürfen darin keine Dateien anlegen.</source>
        <translation>No tiene permiso para crear archivos en ella.</translation>
    </message>
    <message>
        <source>Es gibt keinen Ordner für zwischengespeicherte Dateien.</source>
        <translation>No hay ninguna carpeta para archivos en caché.</translation>
    </message>
    <message>
        <source>Merkfolio kann im Ordner
%1
keinen Ordner für seine temporären Dateien anlegen: %2</source>
        <translation>En la carpeta
%1
Merkfolio no puede crear una carpeta para sus archivos temporales: %2</translation>
    </message>
    <message>
        <source>Merkfolio kann keinen Ordner für seine temporären Dateien anlegen.

Der temporäre Ordner
%1
ist dafür nicht geeignet: %2

Der Ersatzordner
%3
auch nicht: %4</source>
        <translation>Merkfolio no puede crear una carpeta para sus archivos temporales.

La carpeta temporal
%1
no es adecuada para ello: %2

La carpeta sustituta
%3
tampoco: %4</translation>
    </message>
</context>
<context>
    <name>HNXTextEditComboBox</name>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Ein Foto einem vorhandenen Mangel zuordnen:&lt;/b&gt;&lt;br&gt;Wählen Sie einen Mangel durch Klick auf den Pfeil rechts oben in diesem Feld.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Zuordnung wieder aufheben:&lt;/b&gt;&lt;br&gt;Löschen Sie den Text im Feld Mängelbeschreibung.&lt;br&gt;&lt;br&gt;&lt;b&gt;Einen neuen Mangel erfassen:&lt;/b&gt;&lt;br&gt;Geben Sie eine neue Mängelbeschreibung ein. Das Foto wird dem neuen Mangel zugeordnet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Mängelbeschreibung ändern:&lt;/b&gt;&lt;br&gt;Ändern Sie den Mängelbeschreibungstext.&lt;br&gt;Der Mängelbeschreibungstext wird im Mangel&lt;br&gt;und bei allen dem Mangel zugeordneten Fotos geändert.</source>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Asignar una foto a un defecto existente:&lt;/b&gt;&lt;br&gt;Seleccione un defecto haciendo clic en la flecha de la parte superior derecha de este campo.&lt;br&gt;&lt;br&gt;&lt;b&gt;Anular la asignación:&lt;/b&gt;&lt;br&gt;Borre el texto del campo de descripción del defecto.&lt;br&gt;&lt;br&gt;&lt;b&gt;Registrar un defecto nuevo:&lt;/b&gt;&lt;br&gt;Introduzca una nueva descripción de defecto. La foto se asigna al nuevo defecto.&lt;br&gt;&lt;br&gt;&lt;b&gt;Cambiar la descripción del defecto:&lt;/b&gt;&lt;br&gt;Modifique el texto de la descripción del defecto.&lt;br&gt;El texto se cambia en el defecto&lt;br&gt;y en todas las fotos asignadas al defecto.</translation>
    </message>
    <message>
        <source>Wählen Sie den Mangel aus, dem das Foto zugeordnet werden soll.</source>
        <translation>Seleccione el defecto al que se va a asignar la foto.</translation>
    </message>
</context>
<context>
    <name>HNXTextEditComboBoxTextEdit</name>
    <message>
        <source>Mängel-Auswahlliste öffnen</source>
        <translation>Abrir la lista de defectos</translation>
    </message>
</context>
<context>
    <name>HNXTextEditor</name>
    <message>
        <source>Text fett</source>
        <translation>Texto en negrita</translation>
    </message>
    <message>
        <source>Text kursiv</source>
        <translation>Texto en cursiva</translation>
    </message>
    <message>
        <source>Text unterstrichen</source>
        <translation>Texto subrayado</translation>
    </message>
    <message>
        <source>Hier den Text eingeben</source>
        <translation>Introduzca aquí el texto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Text eingeben</source>
        <translation>Introducir texto</translation>
    </message>
    <message>
        <source>Symbol erstellen</source>
        <translation>Crear símbolo</translation>
    </message>
    <message>
        <source>Text bearbeiten</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Textfarbe wählen</source>
        <translation>Seleccionar color del texto</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>¿Seguro que desea descartar los cambios?</translation>
    </message>
    <message>
        <source>F</source>
        <comment>Anfangsbuchstabe von fett</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>K</source>
        <comment>Anfangsbuchstabe von kursiv</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>U</source>
        <comment>Anfangsbuchstabe von unterstrichen</comment>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>HNXTimeEdit</name>
    <message>
        <source>Uhrzeit auswählen</source>
        <translation>Seleccionar hora</translation>
    </message>
    <message>
        <source>Die Eingabe wurde nicht übernommen: Eine Uhrzeit hat Stunden von 0 bis 23 und Minuten von 0 bis 59, zum Beispiel 7:30 oder 16.45.</source>
        <translation>La entrada no se aceptó: una hora tiene horas de 0 a 23 y minutos de 0 a 59, por ejemplo 7:30 o 16.45.</translation>
    </message>
    <message>
        <source>Im Feld steht jetzt %1.</source>
        <translation>El campo contiene ahora %1.</translation>
    </message>
</context>
<context>
    <name>HNXTimePickerWidget</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HNXTimeRecordingWidget</name>
    <message>
        <source>Baustellenbesetzung und Zeiterfassung </source>
        <translation>Personal de obra y registro de horas </translation>
    </message>
    <message>
        <source>Personen- und Zeiterfassung zur Baustellenbesetzung</source>
        <translation>Registro de personas y horas del personal de obra</translation>
    </message>
    <message>
        <source>Gesamtsumme</source>
        <translation>Total general</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Horas-hombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Die Pausen sind länger als die Arbeitszeit. Die Eingabe wurde nicht übernommen.</source>
        <translation>Las pausas son más largas que el tiempo de trabajo. No se ha aceptado la entrada.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Die Zeiterfassung konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar el registro de horas.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>¿Desea descartar los cambios?</translation>
    </message>
</context>
<context>
    <name>HNXTipsWidget</name>
    <message>
        <source>Starthilfe</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Beim Start anzeigen</source>
        <translation>Mostrar al iniciar</translation>
    </message>
    <message>
        <source>Tipps anzeigen</source>
        <translation>Mostrar consejos</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-weight:600;&quot;&gt;Willkommen!&lt;/span&gt;&lt;br /&gt;&lt;br /&gt;Wie möchten Sie beginnen?&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;&lt;br /&gt;            &lt;a href=&quot;openDemoProject&quot;&gt;Musterprojekt öffnen&lt;/a&gt; &lt;br /&gt;&lt;br /&gt;            &lt;a href=&quot;startHelp&quot;&gt;Kurzlehrgang starten&lt;/a&gt; &lt;br /&gt;</source>
        <translation>&lt;span style=&quot; font-weight:600;&quot;&gt;¡Bienvenido!&lt;/span&gt;&lt;br /&gt;&lt;br /&gt;¿Cómo desea empezar?&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;&lt;br /&gt;            &lt;a href=&quot;openDemoProject&quot;&gt;Abrir el proyecto de ejemplo&lt;/a&gt; &lt;br /&gt;&lt;br /&gt;            &lt;a href=&quot;startHelp&quot;&gt;Iniciar el curso breve&lt;/a&gt; &lt;br /&gt;</translation>
    </message>
    <message>
        <source>&lt;br /&gt;            &lt;a href=&quot;startProgram&quot;&gt;Direkt zum Programm&lt;/a&gt;&lt;/span&gt;</source>
        <translation>&lt;br /&gt;            &lt;a href=&quot;startProgram&quot;&gt;Ir directamente al programa&lt;/a&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Wenn Sie den Mauszeiger einen Moment über einem Eingabefeld ruhen lassen, zeigt das Programm eine kurze Beschreibung, was in dieses Feld gehört.</source>
        <translation>Si deja el puntero del ratón un momento sobre un campo de entrada, el programa muestra una breve descripción de lo que corresponde a ese campo.</translation>
    </message>
    <message>
        <source>Kritik an fremder Arbeit trifft immer auch das Selbstwertgefühl. Kritisieren Sie die Sache, nie die Person, und lassen Sie Ihrem Gegenüber die Möglichkeit, das Gesicht zu wahren.</source>
        <translation>La crítica al trabajo ajeno siempre afecta también a la autoestima. Critique el asunto, nunca a la persona, y permita a su interlocutor salvar la cara.</translation>
    </message>
    <message>
        <source>Kritisieren Sie unter vier Augen. Wer vor seinen Leuten getadelt wird, verteidigt sich, statt den Mangel zu beheben.</source>
        <translation>Critique en privado. Quien es reprendido delante de su gente se defiende en lugar de subsanar el defecto.</translation>
    </message>
    <message>
        <source>Beginnen Sie ein Kritikgespräch mit dem, was gut gelungen ist. Wer sich anerkannt fühlt, hört auch beim Mangel zu.</source>
        <translation>Empiece una conversación crítica por lo que ha salido bien. Quien se siente reconocido también escucha cuando se habla del defecto.</translation>
    </message>
    <message>
        <source>Räumen Sie ein, wo die Bauleitung selbst zum Problem beigetragen hat, etwa durch späte Pläne. Das macht Ihre berechtigte Kritik glaubwürdiger.</source>
        <translation>Reconozca cuándo la propia dirección de obra ha contribuido al problema, por ejemplo con planos tardíos. Eso hace más creíble su crítica justificada.</translation>
    </message>
    <message>
        <source>Lassen Sie den anderen den Fehler selbst benennen und selbst vorschlagen, wie er ihn behebt. Eine eigene Lösung wird verlässlicher umgesetzt als eine angeordnete.</source>
        <translation>Deje que el otro nombre el error y proponga cómo subsanarlo. Una solución propia se ejecuta con más fiabilidad que una impuesta.</translation>
    </message>
    <message>
        <source>Autorität entsteht durch Sachkenntnis und Verlässlichkeit, nicht durch Lautstärke. Halten Sie, was Sie zusagen, und sagen Sie nur zu, was Sie halten können.</source>
        <translation>La autoridad nace del conocimiento y la fiabilidad, no del volumen de voz. Cumpla lo que promete y prometa solo lo que pueda cumplir.</translation>
    </message>
    <message>
        <source>Halten Sie eine freundliche Distanz zu den ausführenden Firmen. Wer zu vertraut ist, kann Mängel später nur schwer durchsetzen.</source>
        <translation>Mantenga una distancia amable con las empresas ejecutoras. Quien tiene demasiada confianza difícilmente podrá exigir después la subsanación de defectos.</translation>
    </message>
    <message>
        <source>Passen Sie Ihre Sprache Ihrem Gegenüber an: mit dem Polier anders als mit dem Geschäftsführer, aber immer klar und ohne Fachchinesisch, wo es nicht verstanden wird.</source>
        <translation>Adapte su lenguaje a su interlocutor: de forma distinta con el encargado que con el gerente, pero siempre con claridad y sin jerga técnica donde no se entienda.</translation>
    </message>
    <message>
        <source>Sprechen Sie langsam und halten Sie Blickkontakt, besonders bei Anweisungen. So sehen Sie, ob Sie verstanden wurden.</source>
        <translation>Hable despacio y mantenga el contacto visual, sobre todo al dar instrucciones. Así verá si le han entendido.</translation>
    </message>
    <message>
        <source>Diskutieren Sie ohne herabsetzende Formulierungen wie &quot;Das weiß doch jeder&quot;. Wer sich klein gemacht fühlt, sucht nicht mehr die Lösung, sondern die Revanche.</source>
        <translation>Discuta sin expresiones despectivas como &quot;Eso lo sabe todo el mundo&quot;. Quien se siente menospreciado ya no busca la solución, sino la revancha.</translation>
    </message>
    <message>
        <source>Wiederholen Sie eine berechtigte Forderung ruhig und unverändert, ohne sie jedes Mal neu zu begründen. Lange Rechtfertigungen laden zum Verhandeln ein.</source>
        <translation>Repita una exigencia justificada con calma y sin cambios, sin justificarla de nuevo cada vez. Las justificaciones largas invitan a negociar.</translation>
    </message>
    <message>
        <source>Geben Sie bei berechtigten Forderungen nicht nach. Wer einmal nachgibt, wird beim nächsten Mal wieder auf die Probe gestellt.</source>
        <translation>No ceda ante exigencias justificadas. Quien cede una vez será puesto a prueba de nuevo la próxima.</translation>
    </message>
    <message>
        <source>Bestehen Sie auf einem deutschsprachigen Ansprechpartner der Firma auf der Baustelle. Anweisungen, die nicht verstanden werden, werden auch nicht ausgeführt.</source>
        <translation>Insista en que la empresa tenga en la obra una persona de contacto que hable su idioma. Las instrucciones que no se entienden tampoco se ejecutan.</translation>
    </message>
    <message>
        <source>Loben Sie gute Arbeit ausdrücklich und zeitnah. Ein ehrliches Lob kostet nichts und wirkt länger als jede Ermahnung.</source>
        <translation>Elogie el buen trabajo de forma explícita y sin demora. Un elogio sincero no cuesta nada y dura más que cualquier amonestación.</translation>
    </message>
    <message>
        <source>Stellen Sie wenige, klare Regeln für die Baustelle auf und schreiben Sie sie fest, etwa in der Baustellenordnung und im Bautagebuch.</source>
        <translation>Establezca unas pocas reglas claras para la obra y déjelas por escrito, por ejemplo en el reglamento de obra y en el diario de obra.</translation>
    </message>
    <message>
        <source>Regeln verwässern, wenn Verstöße ohne Folgen bleiben. Sprechen Sie jeden Verstoß sofort an, auch den kleinen.</source>
        <translation>Las reglas pierden fuerza si las infracciones no tienen consecuencias. Trate cada infracción de inmediato, también las pequeñas.</translation>
    </message>
    <message>
        <source>Anordnungen, etwa zur Sicherheit, werden nicht diskutiert. Erklären Sie den Grund einmal, danach gilt die Anordnung.</source>
        <translation>Las órdenes, por ejemplo sobre seguridad, no se discuten. Explique el motivo una vez; después, la orden es válida.</translation>
    </message>
    <message>
        <source>Bleiben Sie höflich, auch wenn der Ton rauer wird. Höflichkeit ist kein Zeichen von Schwäche, sondern von Überlegenheit.</source>
        <translation>Sea cortés aunque el tono se vuelva más duro. La cortesía no es signo de debilidad, sino de superioridad.</translation>
    </message>
    <message>
        <source>Bauen Sie Sympathie und Vertrauen auf: grüßen Sie, merken Sie sich Namen, hören Sie zu. Auf einer Baustelle mit gutem Klima werden Probleme früher gemeldet.</source>
        <translation>Genere simpatía y confianza: salude, recuerde los nombres, escuche. En una obra con buen ambiente los problemas se comunican antes.</translation>
    </message>
    <message>
        <source>Bei schwierigen Firmen hilft nur Härte in der Sache: Fristen schriftlich setzen, Mängel mit Fotos im Bautagebuch festhalten und angekündigte Schritte auch ausführen.</source>
        <translation>Con empresas difíciles solo ayuda la firmeza en el asunto: fije plazos por escrito, registre los defectos con fotos en el diario de obra y ejecute los pasos anunciados.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-weight:600;&quot;&gt;Nr. %1:&lt;/span&gt;&lt;br /&gt;</source>
        <translation>&lt;span style=&quot; font-weight:600;&quot;&gt;N.º %1:&lt;/span&gt;&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>HNXTipsWidgetClass</name>
    <message>
        <source>Tipps und Tricks</source>
        <translation>Trucos y consejos</translation>
    </message>
    <message>
        <source>Tipps beim Starten anzeigen</source>
        <translation>Mostrar consejos al iniciar</translation>
    </message>
    <message>
        <source>Nächster Tipp</source>
        <translation>Siguiente consejo</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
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
        <translation>¡No se pudo crear la carpeta %1 
para guardar los diccionarios!</translation>
    </message>
    <message>
        <source>Wörterbuch-Datei %1 exisitert nicht.</source>
        <translation>El archivo de diccionario %1 no existe.</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Error al inicializar el módulo de corrección ortográfica. Póngase en contacto con el fabricante del software.</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Registro de horas</translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Personal de obra</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Jefe de obra</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Encargado/s</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Capataz</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Oficial</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Peón</translation>
    </message>
    <message>
        <source>Ihre QT-Installation unterstützt SQLITE nicht. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Su instalación de Qt no admite SQLITE. Póngase en contacto con el fabricante del software.</translation>
    </message>
    <message>
        <source>Das digitale Bautagebuch</source>
        <translation>El diario de obra digital</translation>
    </message>
    <message>
        <source>Programm wird gestartet …</source>
        <translation>Iniciando el programa …</translation>
    </message>
</context>
<context>
    <name>PDFReaderTimer</name>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Die PDF-Datei des Ausdrucks konnte nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.

Die Datei
%1
bleibt bis zum Beenden von Merkfolio erhalten. Sie können sie aus ihrem Ordner mit einem anderen Programm öffnen und drucken.</source>
        <translation>No se pudo abrir el archivo PDF de la impresión. Es posible que no haya ningún programa configurado para ver archivos PDF.

El archivo
%1
se conserva hasta que se cierre Merkfolio. Puede abrirlo e imprimirlo desde su carpeta con otro programa.</translation>
    </message>
    <message>
        <source>Der Ordner der PDF-Datei konnte ebenfalls nicht geöffnet werden. Die Datei liegt bis zum Beenden von Merkfolio unter
%1</source>
        <translation>Tampoco se pudo abrir la carpeta del archivo PDF. Hasta que se cierre Merkfolio, el archivo está en
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Architekt</source>
        <translation>Arquitecto</translation>
    </message>
    <message>
        <source>Karl</source>
        <translation>Juan</translation>
    </message>
    <message>
        <source>Mustermann</source>
        <translation>Pérez</translation>
    </message>
    <message>
        <source>Mustermann &amp; Söhne</source>
        <translation>Pérez e Hijos</translation>
    </message>
    <message>
        <source>Musterstraße. 99</source>
        <translation>Calle Ejemplo 99</translation>
    </message>
    <message>
        <source>12345</source>
        <translation>12345</translation>
    </message>
    <message>
        <source>Musterstadt</source>
        <translation>Villaejemplo</translation>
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
        <translation>Móvil 0178-7654321</translation>
    </message>
    <message>
        <source>info@mustermann-soehne.de</source>
        <translation>info@perez-hijos.es</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Temperatur: %1°C</source>
        <translation>Temperatura: %1°C</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit: %1%</source>
        <translation>Humedad: %1%</translation>
    </message>
    <message>
        <source> um %1 Uhr</source>
        <translation> a las %1</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Temperatur: %1°C, Luftfeuchtigkeit: %2% um %3 Uhr</source>
        <translation>Temperatura: %1°C, humedad: %2% a las %3</translation>
    </message>
    <message>
        <source>Anwesende:</source>
        <translation>Presentes:</translation>
    </message>
    <message>
        <source>Bau-Besetzung:</source>
        <translation>Personal de obra:</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 personas</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Avance:</translation>
    </message>
    <message>
        <source>(siehe Fotos)</source>
        <translation>(ver fotos)</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Retrasos:</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Obstrucciones:</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Recepciones:</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Lista de defectos</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defectos:</translation>
    </message>
    <message>
        <source>Mängel ohne Firmenzuordnung:</source>
        <translation>Defectos sin empresa asignada:</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Instrucciones:</translation>
    </message>
    <message>
        <source>Zusatzleistungen:</source>
        <translation>Servicios adicionales:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Medidas constructivas importantes:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Ensayos / mediciones:</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Intervenciones en estructuras portantes:</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Incidencias especiales:</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Materiales:</translation>
    </message>
    <message>
        <source>von Firma: %1</source>
        <translation>de la empresa: %1</translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation>Temperatura del material: %1°C</translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation>Condiciones de procesamiento: %1</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Procesos de trabajo: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Probetas:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Se fabricaron probetas. Véase el acta adjunta.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Planos y documentos:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Entregado a: %1</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation>Imagen %1 de %2 de avance</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Imagen %1 de %2 de defectos</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation>Imagen %1 de %2 de obstrucciones</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Baubericht-Nr.: %1</source>
        <translation>Informe n.º: %1</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count}</source>
        <translation>Página ${page.cur}/${page.count}</translation>
    </message>
    <message>
        <source>Baubericht-Nr.:</source>
        <translation>Informe n.º:</translation>
    </message>
    <message>
        <source>Baubegehung vom %1</source>
        <translation>Visita de obra del %1</translation>
    </message>
    <message>
        <source>Baubegehung vom:</source>
        <translation>Visita de obra del:</translation>
    </message>
    <message>
        <source>Ort        Datum        Unterschrift Bauleitung</source>
        <translation>Lugar        Fecha        Firma dirección de obra</translation>
    </message>
    <message>
        <source>Dokument: %1</source>
        <translation>Documento: %1</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Otras notas:</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Notas telefónicas:</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Avisos de reparos:</translation>
    </message>
    <message>
        <source>%1 Mannstunden</source>
        <translation>%1 horas-hombre</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten:</source>
        <translation>Personal de obra y listas de horas:</translation>
    </message>
    <message>
        <source>Baustellenbesetzung am %1:</source>
        <translation>Personal de obra el %1:</translation>
    </message>
    <message>
        <source>Gesamtstunden nach Firmen:</source>
        <translation>Total de horas por empresa:</translation>
    </message>
    <message>
        <source>am %2</source>
        <translation>el %2</translation>
    </message>
    <message>
        <source>vom %2 bis %3</source>
        <translation>del %2 al %3</translation>
    </message>
    <message>
        <source>- ohne Firmenzuordnung -</source>
        <translation>- sin empresa asignada -</translation>
    </message>
    <message>
        <source>keine Stunden erfasst</source>
        <translation>no se registraron horas</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipos y máquinas:</translation>
    </message>
    <message>
        <source>Zugang: %1 Uhr</source>
        <translation>Llegada: %1</translation>
    </message>
    <message>
        <source>Abgang: %1 Uhr</source>
        <translation>Salida: %1</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Parada: </translation>
    </message>
    <message>
        <source>Einsatzzeit: </source>
        <translation>Tiempo de uso: </translation>
    </message>
    <message>
        <source>Stillstandsgründe: %1</source>
        <translation>Motivos de parada: %1</translation>
    </message>
    <message>
        <source>Einsatzzeiten:
</source>
        <translation>Tiempos de uso:
</translation>
    </message>
    <message>
        <source>Stillstandszeiten:
</source>
        <translation>Tiempos de parada:
</translation>
    </message>
    <message>
        <source>Leistungszeit: </source>
        <translation>Tiempo de trabajo: </translation>
    </message>
    <message>
        <source>Notiz: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>Summen:</source>
        <translation>Totales:</translation>
    </message>
    <message>
        <source>Geräteeinsatz Zusammenfassung</source>
        <translation>Resumen de uso de equipos</translation>
    </message>
    <message>
        <source>Geräteeinsatz nach Firmen</source>
        <translation>Uso de equipos por empresa</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Imagen %1 de %2 de medidas constructivas importantes</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation>Imagen %1 de %2 de materiales</translation>
    </message>
    <message>
        <source>Bilder zum Leistungsstand</source>
        <translation>Imágenes del avance</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Imágenes de los defectos registrados</translation>
    </message>
    <message>
        <source>Bilder zu Behinderungen</source>
        <translation>Imágenes de obstrucciones</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Imágenes de medidas constructivas importantes</translation>
    </message>
    <message>
        <source>Bilder zu Baustoffen</source>
        <translation>Imágenes de materiales</translation>
    </message>
    <message>
        <source>1 Bild im Anhang</source>
        <translation>1 imagen en el anexo</translation>
    </message>
    <message>
        <source>%1 Bilder im Anhang</source>
        <translation>%1 imágenes en el anexo</translation>
    </message>
    <message>
        <source>Bild %1 von %2 zu Mangel:</source>
        <translation>Imagen %1 de %2 del defecto:</translation>
    </message>
    <message>
        <source>Bilder mit Mangelzuordnung</source>
        <translation>Imágenes asignadas a defectos</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Imágenes sin defecto asignado</translation>
    </message>
    <message>
        <source>(siehe Foto)</source>
        <translation>(ver foto)</translation>
    </message>
    <message>
        <source>(siehe %1 Fotos)</source>
        <translation>(ver %1 fotos)</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Empresa: </translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Título de la foto: </translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Zeichenkodierung %1 des Wörterbuchs %2 wird nicht unterstützt.</source>
        <translation>No se admite la codificación de caracteres %1 del diccionario %2.</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden</source>
        <translation>No se pudo abrir el diccionario de usuario en %1</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.
(Evtl. fehlende Schreibrechte)
Hinzufügen des Wortes nicht möglich!</source>
        <translation>No se pudo abrir el diccionario de usuario en %1.
(Posiblemente faltan permisos de escritura)
¡No se puede añadir la palabra!</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>Kurzanleitung Dropbox Synchronisation</source>
        <translation>Guía breve de la sincronización con Dropbox</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Fotoalbum</source>
        <translation>Álbum de fotos</translation>
    </message>
    <message>
        <source>Das Fotoalbum konnte nicht geschrieben werden: %1</source>
        <translation>No se pudo escribir el álbum de fotos: %1</translation>
    </message>
    <message>
        <source>Der Export der Firmenliste für einen Pocket PC</source>
        <translation>La exportación de la lista de empresas para un Pocket PC</translation>
    </message>
    <message>
        <source>Der Export eines Bauberichtes für einen Pocket PC</source>
        <translation>La exportación de un informe para un Pocket PC</translation>
    </message>
    <message>
        <source>Der Import eines Bauberichtes aus einem Pocket PC</source>
        <translation>La importación de un informe desde un Pocket PC</translation>
    </message>
    <message>
        <source>Pocket PC</source>
        <translation>Pocket PC</translation>
    </message>
    <message>
        <source>%1 ist auf diesem System nicht möglich: Der Austausch mit einem Pocket PC wird nicht unterstützt.</source>
        <translation>%1 no es posible en este sistema: no se admite el intercambio con un Pocket PC.</translation>
    </message>
    <message>
        <source>Bericht %1 vom %2</source>
        <translation>Informe %1 del %2</translation>
    </message>
    <message>
        <source>Keine Fotos</source>
        <translation>No hay fotos</translation>
    </message>
    <message>
        <source>Bautagesbericht</source>
        <translation>Informe diario</translation>
    </message>
    <message>
        <source>Seite ${page.cur} von ${page.count}</source>
        <translation>Página ${page.cur} de ${page.count}</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>Firmen und Gewerke</source>
        <translation>Empresas y gremios</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Telefon / E-Mail</source>
        <translation>Teléfono / correo electrónico</translation>
    </message>
    <message>
        <source>Bautagesbericht Nr. ______</source>
        <translation>Informe diario n.º ______</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Presentes</translation>
    </message>
    <message>
        <source>Arbeitskräfte</source>
        <translation>Mano de obra</translation>
    </message>
    <message>
        <source>Arbeitsfortschritt</source>
        <translation>Avance de los trabajos</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse</source>
        <translation>Incidencias especiales</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Retrasos</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Obstrucciones</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Recepciones</translation>
    </message>
    <message>
        <source>Bautagesbericht Nr. %1</source>
        <translation>Informe diario n.º %1</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen</source>
        <translation>Ensayos / mediciones</translation>
    </message>
    <message>
        <source>Anordnungen</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Zusätzliche Leistungen</source>
        <translation>Servicios adicionales</translation>
    </message>
    <message>
        <source>Bedenken</source>
        <translation>Reparos</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Medidas constructivas importantes</translation>
    </message>
    <message>
        <source>von</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipos y máquinas</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Zona de uso</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation>Imagen %1 de %2 de avance</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Imagen %1 de %2 de defectos</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation>Imagen %1 de %2 de obstrucciones</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Imagen %1 de %2 de medidas constructivas importantes</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation>Imagen %1 de %2 de materiales</translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Título de la foto: </translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Empresa: </translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke</source>
        <translation>Intervenciones en estructuras portantes</translation>
    </message>
    <message>
        <source>Telefonnotizen</source>
        <translation>Notas telefónicas</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation>Temperatura del material: %1°C</translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation>Condiciones de procesamiento: %1</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Procesos de trabajo: %1</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Probetas</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Se fabricaron probetas. Véase el acta adjunta.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Planos y documentos</translation>
    </message>
    <message>
        <source>Plan-Nr.</source>
        <translation>N.º de plano</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Tiempo de uso</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Parada: </translation>
    </message>
</context>
</TS>
