<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CMfCompanyIdentity</name>
    <message>
        <source>nicht eindeutig zuzuordnen</source>
        <translation>нельзя отнести однозначно</translation>
    </message>
    <message>
        <source>Keiner Firma eindeutig zuzuordnen und daher bei keiner Firma aufgeführt: %1 aus abgeschlossenen Berichten.</source>
        <translation>Нельзя однозначно отнести к одной фирме, поэтому не указано ни у одной фирмы: %1 из завершённых отчётов.</translation>
    </message>
    <message>
        <source>Keiner Firma eindeutig zuzuordnen und daher getrennt unter dem Namen im Baubericht aufgeführt: %1 aus abgeschlossenen Berichten.</source>
        <translation>Нельзя однозначно отнести к одной фирме, поэтому указано отдельно под названием из отчёта: %1 из завершённых отчётов.</translation>
    </message>
</context>
<context>
    <name>CMfConfigDialog</name>
    <message>
        <source>Beispiel Kopfzeile</source>
        <translation>Пример верхнего колонтитула</translation>
    </message>
    <message>
        <source>Beispiel Überschriften</source>
        <translation>Пример заголовков</translation>
    </message>
    <message>
        <source>Beispiel Normaltext</source>
        <translation>Пример обычного текста</translation>
    </message>
    <message>
        <source>Beispiel Fußzeile</source>
        <translation>Пример нижнего колонтитула</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Верхний колонтитул</translation>
    </message>
    <message>
        <source>Überschriften</source>
        <translation>Заголовки</translation>
    </message>
    <message>
        <source>Normaltext</source>
        <translation>Обычный текст</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Нижний колонтитул</translation>
    </message>
    <message>
        <source>&amp;Standardeinstellungen</source>
        <translation>&amp;По умолчанию</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Изменить шрифты</translation>
    </message>
</context>
<context>
    <name>CMfMangelListeDialog</name>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Печать списка дефектов</translation>
    </message>
    <message>
        <source> Mängelliste.pdf</source>
        <translation> Список дефектов.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Mängel</source>
        <translation>Выбор дефектов</translation>
    </message>
    <message>
        <source>&amp;Mängel aller Bauberichte</source>
        <translation>Дефекты &amp;всех отчётов</translation>
    </message>
    <message>
        <source>Mängel aus aktuellem &amp;Baubericht</source>
        <translation>Дефекты из &amp;текущего отчёта</translation>
    </message>
    <message>
        <source>Nur Mängel der &amp;Firma</source>
        <translation>Только дефекты &amp;фирмы</translation>
    </message>
    <message>
        <source>Mängel &amp;ohne Firmenzuordnung</source>
        <translation>Дефекты &amp;без привязки к фирме</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Печать списка препятствий</translation>
    </message>
    <message>
        <source> Behinderungen.pdf</source>
        <translation> Препятствия.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Behinderungen</source>
        <translation>Выбор препятствий</translation>
    </message>
    <message>
        <source>&amp;Behinderungen aller Bauberichte</source>
        <translation>Препятствия &amp;всех отчётов</translation>
    </message>
    <message>
        <source>Behinderungen aus &amp;aktuellem Baubericht</source>
        <translation>Препятствия из &amp;текущего отчёта</translation>
    </message>
    <message>
        <source>Nur Behinderungen der &amp;Firma</source>
        <translation>Только препятствия &amp;фирмы</translation>
    </message>
    <message>
        <source>Behinderungen &amp;ohne Firmenzuordnung</source>
        <translation>Препятствия &amp;без привязки к фирме</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Печать списка задержек</translation>
    </message>
    <message>
        <source> Verzüge.pdf</source>
        <translation> Задержки.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Verzüge</source>
        <translation>Выбор задержек</translation>
    </message>
    <message>
        <source>&amp;Verzüge aller Bauberichte</source>
        <translation>Задержки &amp;всех отчётов</translation>
    </message>
    <message>
        <source>Verzüge aus aktuellem &amp;Baubericht</source>
        <translation>Задержки из &amp;текущего отчёта</translation>
    </message>
    <message>
        <source>Nur Verzüge der &amp;Firma</source>
        <translation>Только задержки &amp;фирмы</translation>
    </message>
    <message>
        <source>Verzüge &amp;ohne Firmenzuordnung</source>
        <translation>Задержки &amp;без привязки к фирме</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Печать списка указаний</translation>
    </message>
    <message>
        <source> Weisungen.pdf</source>
        <translation> Указания.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Weisungen</source>
        <translation>Выбор указаний</translation>
    </message>
    <message>
        <source>&amp;Weisungen aller Bauberichte</source>
        <translation>Указания &amp;всех отчётов</translation>
    </message>
    <message>
        <source>Weisungen aus aktuellem &amp;Baubericht</source>
        <translation>Указания из &amp;текущего отчёта</translation>
    </message>
    <message>
        <source>Nur Weisungen der &amp;Firma</source>
        <translation>Только указания &amp;фирмы</translation>
    </message>
    <message>
        <source>Weisungen &amp;ohne Firmenzuordnung</source>
        <translation>Указания &amp;без привязки к фирме</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Печать списка дополнительных работ</translation>
    </message>
    <message>
        <source> Zusatzleistungen.pdf</source>
        <translation> Дополнительные работы.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Zusatzleistungen</source>
        <translation>Выбор дополнительных работ</translation>
    </message>
    <message>
        <source>&amp;Zusatzleistungen aller Bauberichte</source>
        <translation>Дополнительные работы &amp;всех отчётов</translation>
    </message>
    <message>
        <source>Zusatzleistungen aus aktuellem &amp;Baubericht</source>
        <translation>Дополнительные работы из &amp;текущего отчёта</translation>
    </message>
    <message>
        <source>Nur Zusatzleistungen der &amp;Firma</source>
        <translation>Только дополнительные работы &amp;фирмы</translation>
    </message>
    <message>
        <source>Zusatzleistungen &amp;ohne Firmenzuordnung</source>
        <translation>Дополнительные работы &amp;без привязки к фирме</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Печать списка стройматериалов</translation>
    </message>
    <message>
        <source> Baustoffe.pdf</source>
        <translation> Стройматериалы.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baustoffe</source>
        <translation>Выбор стройматериалов</translation>
    </message>
    <message>
        <source>&amp;Baustoffe aller Bauberichte</source>
        <translation>Стройматериалы &amp;всех отчётов</translation>
    </message>
    <message>
        <source>Baustoffe aus &amp;aktuellem Baubericht</source>
        <translation>Стройматериалы из &amp;текущего отчёта</translation>
    </message>
    <message>
        <source>Nur Baustoffe der &amp;Firma</source>
        <translation>Только стройматериалы &amp;фирмы</translation>
    </message>
    <message>
        <source>Baustoffe &amp;ohne Firmenzuordnung</source>
        <translation>Стройматериалы &amp;без привязки к фирме</translation>
    </message>
    <message>
        <source>Liste der wichtigen Baumaßnahmen drucken</source>
        <translation>Печать списка важных строительных работ</translation>
    </message>
    <message>
        <source> Baumaßnahmen.pdf</source>
        <translation> Строительные работы.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baumaßnahmen</source>
        <translation>Выбор строительных работ</translation>
    </message>
    <message>
        <source>&amp;Baumaßnahmen aller Bauberichte</source>
        <translation>Строительные работы &amp;всех отчётов</translation>
    </message>
    <message>
        <source>Baumaßnahmen aus &amp;aktuellem Baubericht</source>
        <translation>Строительные работы из &amp;текущего отчёта</translation>
    </message>
    <message>
        <source>Nur Baumaßnahmen der &amp;Firma</source>
        <translation>Только строительные работы &amp;фирмы</translation>
    </message>
    <message>
        <source>Baumaßnahmen &amp;ohne Firmenzuordnung</source>
        <translation>Строительные работы &amp;без привязки к фирме</translation>
    </message>
    <message>
        <source>Liste der Pläne und Dokumente drucken</source>
        <translation>Печать списка чертежей и документов</translation>
    </message>
    <message>
        <source> Pläne_Dokumente.pdf</source>
        <translation> Чертежи_Документы.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Pläne und Dokumente</source>
        <translation>Выбор чертежей и документов</translation>
    </message>
    <message>
        <source>&amp;Pläne und Dokumente aller Bauberichte</source>
        <translation>Чертежи и документы &amp;всех отчётов</translation>
    </message>
    <message>
        <source>Pläne und Dokumente aus aktuellem &amp;Baubericht</source>
        <translation>Чертежи и документы из &amp;текущего отчёта</translation>
    </message>
    <message>
        <source>Nur Pläne und Dokumente der &amp;Firma</source>
        <translation>Только чертежи и документы &amp;фирмы</translation>
    </message>
    <message>
        <source>Pläne und Dokumente &amp;ohne Firmenzuordnung</source>
        <translation>Чертежи и документы &amp;без привязки к фирме</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten</source>
        <translation>Персонал на объекте и табели учёта времени</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Печать персонала на объекте</translation>
    </message>
    <message>
        <source> Baubesetzung.pdf</source>
        <translation> Персонал на объекте.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baubesetzung</source>
        <translation>Выбор персонала на объекте</translation>
    </message>
    <message>
        <source>&amp;Baubesetzung aller Bauberichte</source>
        <translation>Персонал на объекте &amp;всех отчётов</translation>
    </message>
    <message>
        <source>Baubesetzung aus aktuellem &amp;Baubericht</source>
        <translation>Персонал на объекте из &amp;текущего отчёта</translation>
    </message>
    <message>
        <source>Nur Baubesetzung der &amp;Firma</source>
        <translation>Только персонал &amp;фирмы</translation>
    </message>
    <message>
        <source>Auch Baubesetzung &amp;ohne Firmenzuordnung</source>
        <translation>Также персонал &amp;без привязки к фирме</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Использование техники</translation>
    </message>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Печать использования техники</translation>
    </message>
    <message>
        <source> Geräteeinsatz.pdf</source>
        <translation> Использование техники.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Geräte und Maschinen</source>
        <translation>Выбор оборудования и техники</translation>
    </message>
    <message>
        <source>&amp;Geräte und Maschinen aller Bauberichte</source>
        <translation>Оборудование и техника &amp;всех отчётов</translation>
    </message>
    <message>
        <source>Geräte und Maschinen aus aktuellem &amp;Baubericht</source>
        <translation>Оборудование и техника из &amp;текущего отчёта</translation>
    </message>
    <message>
        <source>Nur Geräte und Maschinen der &amp;Firma</source>
        <translation>Только оборудование и техника &amp;фирмы</translation>
    </message>
    <message>
        <source>Auch Geräte und Maschinen &amp;ohne Firmenzuordnung</source>
        <translation>Также оборудование и техника &amp;без привязки к фирме</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Фирмы</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Сохранить &amp;как PDF</translation>
    </message>
    <message>
        <source>Alle wählen</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Обратить выбор</translation>
    </message>
    <message>
        <source>Nach &amp;Datum</source>
        <translation>По &amp;дате</translation>
    </message>
    <message>
        <source>von</source>
        <translation>с</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>По дате записи</translation>
    </message>
    <message>
        <source>Nach Datum</source>
        <translation>По дате</translation>
    </message>
    <message>
        <source>Nach Aufarbeitungsdatum</source>
        <translation>По дате устранения недоделок</translation>
    </message>
    <message>
        <source>Nach Beseitigungsdatum</source>
        <translation>По дате устранения</translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>Nach Firmenname</source>
        <translation>По названию фирмы</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtstundenanzahl</source>
        <translation>Дополнительный список ф&amp;ирм с общим числом часов</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtleistungszeiten</source>
        <translation>Дополнительный список ф&amp;ирм с общим временем работ</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder innerhalb der Liste</source>
        <translation>Фотографии внутри списка</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder als Anhang</source>
        <translation>Фотографии в приложении</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Фотографии без привязки к дефекту</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Фотографии</translation>
    </message>
    <message>
        <source>Sie haben keine Firma gewählt!</source>
        <translation>Вы не выбрали фирму!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Mängel!</source>
        <translation>Выбранные отчёты не содержат дефектов!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Behinderungen!</source>
        <translation>Выбранные отчёты не содержат препятствий!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Verzüge!</source>
        <translation>Выбранные отчёты не содержат задержек!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Weisungen!</source>
        <translation>Выбранные отчёты не содержат указаний!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Zusatzleistungen!</source>
        <translation>Выбранные отчёты не содержат дополнительных работ!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Baustoffe!</source>
        <translation>Выбранные отчёты не содержат стройматериалов!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine wichtigen Baumaßnahmen!</source>
        <translation>Выбранные отчёты не содержат важных строительных работ!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Pläne und Dokumente!</source>
        <translation>Выбранные отчёты не содержат чертежей и документов!</translation>
    </message>
</context>
<context>
    <name>CMfMangelPrintout</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Записано: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Устранить до: </translation>
    </message>
    <message>
        <source>1 Mangel</source>
        <translation>1 дефект</translation>
    </message>
    <message>
        <source>%1 Mängel</source>
        <translation>дефекты (%1)</translation>
    </message>
</context>
<context>
    <name>CMfPrintFirmList</name>
    <message>
        <source>Firmenliste</source>
        <translation>Список фирм</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Telefax:</source>
        <translation>Факс:</translation>
    </message>
    <message>
        <source>Handy:</source>
        <translation>Мобильный:</translation>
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
        <translation>Стр. %1/%2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Предварительный просмотр</translation>
    </message>
</context>
<context>
    <name>CMfPrintout</name>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Сохранить как PDF-документ</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits und kann nicht überschrieben werden.
Überprüfen Sie
- ob die Datei bereits geöffnet ist
- Ihre Schreibrechte für die Datei.</source>
        <translation>Файл
%1
уже существует и не может быть перезаписан.
Проверьте,
- не открыт ли файл
- ваши права на запись в этот файл.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Die Druck-Ansicht kann nicht angezeigt werden, weil die Seite
%1
nicht gespeichert werden konnte.</source>
        <translation>Предварительный просмотр не может быть показан, так как страницу
%1
не удалось сохранить.</translation>
    </message>
    <message>
        <source>Der Dateiname
%1
ist zu lang. Bitte wählen Sie einen kürzeren Namen.</source>
        <translation>Имя файла
%1
слишком длинное. Выберите более короткое имя.</translation>
    </message>
    <message>
        <source>In den Ordner
%1
kann keine Datei geschrieben werden.
Überprüfen Sie Ihre Schreibrechte für den Ordner.</source>
        <translation>В папку
%1
невозможно записать файл.
Проверьте ваши права на запись в эту папку.</translation>
    </message>
    <message>
        <source>Für den Ausdruck konnte kein temporärer Ordner angelegt werden.</source>
        <translation>Не удалось создать временную папку для печати.</translation>
    </message>
    <message>
        <source>Die PDF-Datei
%1
wurde nicht geschrieben.</source>
        <translation>PDF-файл
%1
не был записан.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht angelegt werden.</source>
        <translation>Файл
%1
невозможно создать.</translation>
    </message>
    <message>
        <source>Kopf- und Fußzeile</source>
        <translation>Верхний и нижний колонтитулы</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Верхний колонтитул</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Нижний колонтитул</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Die Schriftgröße wurde herabgesetzt, damit alles auf die Seiten passt:</source>
        <translation>Размер шрифта уменьшен, чтобы всё поместилось на страницах:</translation>
    </message>
    <message>
        <source>Diese Angaben fanden auf den Seiten keinen Platz und wurden nicht gedruckt:</source>
        <translation>Эти сведения не поместились на страницах и не были напечатаны:</translation>
    </message>
    <message>
        <source>Diese Bilder fanden auf den Seiten nicht den Platz für 15 mm auf ihrer kürzeren Seite und wurden kleiner gedruckt:</source>
        <translation>Для этих фотографий на страницах не нашлось места для 15 мм по короткой стороне, и они напечатаны меньше:</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutAuxiliaryServices</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Записано: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDelays</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Записано: </translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Доработать до: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDeliveries</name>
    <message>
        <source>Plandatum: </source>
        <translation>Плановая дата: </translation>
    </message>
    <message>
        <source>Übergeben am: </source>
        <translation>Передано: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDirectives</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Записано: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutEquipment</name>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Печать использования техники</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!</source>
        <translation>Выбранный период не содержит использования техники!</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Простой: </translation>
    </message>
    <message>
        <source>Einsatzzeiten: </source>
        <translation>Время работы: </translation>
    </message>
    <message>
        <source>Leistungszeiten: </source>
        <translation>Время выполнения работ: </translation>
    </message>
    <message>
        <source>1 Geräteeinsatz</source>
        <translation>1 случай использования техники</translation>
    </message>
    <message>
        <source>%1 Geräteeinsätze</source>
        <translation>случаи использования техники (%1)</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutMaterials</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Записано: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutObstructions</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Записано: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Устранить до: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutReport</name>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Устранить до: </translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Доработать до: </translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>Für den Ausdruck konnte kein temporärer Ordner angelegt werden.</source>
        <translation>Не удалось создать временную папку для печати.</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>Bild kann nicht gelesen werden</source>
        <translation>Не удаётся прочитать изображение</translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>и т. д....</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>чел.-ч</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>чел.</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>чел.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Berichtskopf</source>
        <translation>Шапка отчёта</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutSettings</name>
    <message>
        <source>Seitenränder</source>
        <translation>Поля страницы</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Слева:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Справа:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Сверху:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Снизу:</translation>
    </message>
    <message>
        <source>Standardeinstellungen</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Параметры печати</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutTimeRecording</name>
    <message>
        <source>%1 (Fortsetzung)</source>
        <translation>%1 (продолжение)</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Печать персонала на объекте</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keine Berichte!</source>
        <translation>Выбранный период не содержит отчётов!</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>чел.-ч</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>чел.</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>чел.</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Baubesetzung!</source>
        <translation>Выбранные отчёты не содержат персонала на объекте!</translation>
    </message>
    <message>
        <source>im Baubericht: %1</source>
        <translation>в отчёте: %1</translation>
    </message>
</context>
<context>
    <name>CMfProjectLogoDialog</name>
    <message>
        <source>Logo bearbeiten</source>
        <translation>Редактировать логотип</translation>
    </message>
    <message>
        <source>Erstes Logo</source>
        <translation>Первый логотип</translation>
    </message>
    <message>
        <source>Zweites Logo</source>
        <translation>Второй логотип</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CMfProjectLogoPanel</name>
    <message>
        <source>Neues Logo einfügen</source>
        <translation>Вставить новый логотип</translation>
    </message>
    <message>
        <source>Aktuelles Logo entfernen</source>
        <translation>Удалить текущий логотип</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Выравнивание:</translation>
    </message>
    <message>
        <source>Logo auswählen</source>
        <translation>Выбрать логотип</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Изображения (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>CMfTablePrintout</name>
    <message>
        <source>Die Tabelle konnte nicht formatiert werden.
Bitte wählen Sie eine Schriftgröße kleiner als 6-Punktschrift.</source>
        <translation>Таблицу не удалось отформатировать.
Выберите размер шрифта меньше 6 пунктов.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Фотографии</translation>
    </message>
    <message>
        <source>Diese Bilder konnten nicht gelesen werden und sind durch einen Platzhalter ersetzt: Foto-Nr. %1</source>
        <translation>Эти изображения не удалось прочитать, они заменены заполнителем: фото № %1</translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>и т. д....</translation>
    </message>
    <message>
        <source>1 Eintrag</source>
        <translation>1 запись</translation>
    </message>
    <message>
        <source>%1 Einträge</source>
        <translation>записи (%1)</translation>
    </message>
</context>
<context>
    <name>CompleterEditor</name>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Погода: облачность</translation>
    </message>
    <message>
        <source>wolkenlos</source>
        <translation>безоблачно</translation>
    </message>
    <message>
        <source>heiter</source>
        <translation>ясно</translation>
    </message>
    <message>
        <source>wolkig</source>
        <translation>облачно</translation>
    </message>
    <message>
        <source>stark bewölkt</source>
        <translation>сильная облачность</translation>
    </message>
    <message>
        <source>bedeckt</source>
        <translation>пасмурно</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Погода: осадки</translation>
    </message>
    <message>
        <source>trocken</source>
        <translation>без осадков</translation>
    </message>
    <message>
        <source>Niesel</source>
        <translation>морось</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>дождь</translation>
    </message>
    <message>
        <source>Schauer</source>
        <translation>ливень</translation>
    </message>
    <message>
        <source>Hagel</source>
        <translation>град</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>снег</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>гроза</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>туман</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Погода: ветер</translation>
    </message>
    <message>
        <source>windstill</source>
        <translation>безветренно</translation>
    </message>
    <message>
        <source>windig</source>
        <translation>ветрено</translation>
    </message>
    <message>
        <source>böig</source>
        <translation>порывистый ветер</translation>
    </message>
    <message>
        <source>stürmisch</source>
        <translation>штормовой ветер</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Стройматериалы</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Стройматериал</translation>
    </message>
    <message>
        <source>Beispiel &quot;Beton&quot;:</source>
        <translation>Пример «бетон»:</translation>
    </message>
    <message>
        <source>Zement, Zuschläge, Zusatzmittel, Zusatzstoffe</source>
        <translation>Цемент, заполнители, химические добавки, минеральные добавки</translation>
    </message>
    <message>
        <source>Baustellenbeton..., mit Zuschlag..., Zusätze..., Zementgehalt...</source>
        <translation>Бетон, приготовленный на площадке..., с заполнителем..., добавки..., расход цемента...</translation>
    </message>
    <message>
        <source>Transportbeton..., Betonsortenverzeichnis..., Fahrzeugvz...</source>
        <translation>Товарный бетон..., перечень марок бетона..., накладные автобетоносмесителей...</translation>
    </message>
    <message>
        <source>Betonfertigteile..., Bauteil..., Bauabschnitt...</source>
        <translation>Сборные железобетонные элементы..., конструкция..., захватка...</translation>
    </message>
    <message>
        <source>Betonstahl..., Sorte...</source>
        <translation>Арматурная сталь..., марка...</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>geliefert</source>
        <translation>поставлено</translation>
    </message>
    <message>
        <source>gelagert</source>
        <translation>складировано</translation>
    </message>
    <message>
        <source>eingebaut</source>
        <translation>смонтировано</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Lieferschein-Nr.:</source>
        <translation>№ накладной:</translation>
    </message>
    <message>
        <source>Chargen-Nr.:</source>
        <translation>№ партии:</translation>
    </message>
    <message>
        <source>Lagerplatz:</source>
        <translation>Место складирования:</translation>
    </message>
    <message>
        <source>Einbauort:</source>
        <translation>Место монтажа:</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>м²</translation>
    </message>
    <message>
        <source>m³</source>
        <translation>м³</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>кг</translation>
    </message>
    <message>
        <source>t</source>
        <translation>т</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Строительные работы</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Beton einbringen, Betontemp., LuftTemp., Witterung...</source>
        <translation>Укладка бетона, темп. бетона, темп. воздуха, погода...</translation>
    </message>
    <message>
        <source>Ausschal-Arbeiten...</source>
        <translation>Распалубка...</translation>
    </message>
    <message>
        <source>Nachbehandlung, Methode, Dauer...</source>
        <translation>Уход за бетоном, метод, продолжительность...</translation>
    </message>
    <message>
        <source>Betonprobekörper..., Bezeichnung..., Bauteil..., Prüfergebnis...</source>
        <translation>Контрольные образцы бетона..., обозначение..., конструкция..., результат испытания...</translation>
    </message>
    <message>
        <source>Frischbetonuntersuchung..., </source>
        <translation>Испытание бетонной смеси..., </translation>
    </message>
    <message>
        <source>Tragwerk-Eingriffe</source>
        <translation>Вмешательства в несущие конструкции</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Учёт рабочего времени</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Руководитель работ</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Мастер/мастера</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Бригадир</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Квалифицированный рабочий</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Подсобный рабочий</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Дефекты</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Помещение</translation>
    </message>
    <message>
        <source>Büro</source>
        <translation>Офис</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Кухня</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>Туалет</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Коридор</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Лестничная клетка</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Комната</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>№ по экспликации помещений</translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation>ПД-001</translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation>ЭТ1-001</translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation>ЭТ2-001</translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation>МН-001</translation>
    </message>
    <message>
        <source>&lt;Neuer Eintrag&gt;</source>
        <translation>&lt;Новая запись&gt;</translation>
    </message>
    <message>
        <source>Alle Completer zurücksetzen</source>
        <translation>Сбросить все списки автозаполнения</translation>
    </message>
    <message>
        <source>Alle Completer werden auf den Auslieferungszustand zurückgesetzt.
Alle eingegebenen Textvorschläge werden dabei gelöscht!</source>
        <translation>Все списки автозаполнения будут возвращены в исходное состояние.
Все введённые вами варианты текста будут удалены!</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Отменить изменения?</translation>
    </message>
</context>
<context>
    <name>CompleterEditorClass</name>
    <message>
        <source>Autovervollständigen bearbeiten</source>
        <translation>Редактировать автозаполнение</translation>
    </message>
    <message>
        <source>Textvorschläge aktivieren:</source>
        <translation>Включить варианты текста:</translation>
    </message>
    <message>
        <source>Schaltet alle Completer ein</source>
        <translation>Включает все списки автозаполнения</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Schaltet alle Completer aus</source>
        <translation>Выключает все списки автозаполнения</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Ни одного</translation>
    </message>
    <message>
        <source>Fügt dem aktuellen Completer einen Eintrag hinzu</source>
        <translation>Добавляет запись в текущий список автозаполнения</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Добавить запись</translation>
    </message>
    <message>
        <source>Entfernt den selektierten Eintrag aus dem Completer</source>
        <translation>Удаляет выбранную запись из списка автозаполнения</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>Löscht alle Einträge des aktuellen Completers</source>
        <translation>Удаляет все записи текущего списка автозаполнения</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Удалить всё</translation>
    </message>
    <message>
        <source>Setzt alles auf den Auslieferzustand zurück</source>
        <translation>Возвращает всё в исходное состояние</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CompleterModel</name>
    <message>
        <source>Feld</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Активно</translation>
    </message>
</context>
<context>
    <name>HNXAudioPlayer</name>
    <message>
        <source>Sprachaufnahme abspielen</source>
        <translation>Воспроизвести запись</translation>
    </message>
    <message>
        <source>Lautstärke einstellen</source>
        <translation>Настроить громкость</translation>
    </message>
    <message>
        <source>Geben Sie hier den Text ein</source>
        <translation>Введите текст здесь</translation>
    </message>
    <message>
        <source>Abspielpostion</source>
        <translation>Позиция воспроизведения</translation>
    </message>
    <message>
        <source>Gesamtlänge der Aufnahme</source>
        <translation>Общая длительность записи</translation>
    </message>
    <message>
        <source>Abspielposition einstellen</source>
        <translation>Установить позицию воспроизведения</translation>
    </message>
    <message>
        <source>5 Sekunden zurückspringen
Sie können auch die Tastenkombination Strg + Pfeil links verwenden</source>
        <translation>Назад на 5 секунд
Можно также использовать сочетание клавиш Ctrl + стрелка влево</translation>
    </message>
    <message>
        <source>Play / Pause
Sie können auch die Tastenkombination Strg + Pfeil unten verwenden</source>
        <translation>Воспроизведение / пауза
Можно также использовать сочетание клавиш Ctrl + стрелка вниз</translation>
    </message>
    <message>
        <source>5 Sekunden vorspringen
Sie können auch die Tastenkombination Strg + Pfeil rechts verwenden</source>
        <translation>Вперёд на 5 секунд
Можно также использовать сочетание клавиш Ctrl + стрелка вправо</translation>
    </message>
    <message>
        <source>Aufnahme löschen</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Beenden und Text übernehmen</source>
        <translation>Завершить и сохранить текст</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Beenden und Text verwerfen</source>
        <translation>Завершить и отменить текст</translation>
    </message>
    <message>
        <source>Bitte spielen Sie das Diktat ab und schreiben Sie den Text in das Text-Feld. Folgende Tastenkombinationen stehen zur Verfügung:
  Strg + Pfeil unten	= Diktat anhalten / fortsetzen
  Strg + Pfeil links	= 5 Sekunden zurückspringen
  Strg + Pfeil rechts	= 5 Sekunden vorspringen</source>
        <translation>Воспроизведите диктовку и запишите текст в текстовое поле. Доступны следующие сочетания клавиш:
  Ctrl + стрелка вниз	= остановить / продолжить диктовку
  Ctrl + стрелка влево	= назад на 5 секунд
  Ctrl + стрелка вправо	= вперёд на 5 секунд</translation>
    </message>
    <message>
        <source>aufgenommen am %1 um %2 Uhr</source>
        <translation>записано %1 в %2</translation>
    </message>
    <message>
        <source>Diktat löschen</source>
        <translation>Удалить диктовку</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Диктовка</translation>
    </message>
    <message>
        <source>Soll das %1gelöscht werden?</source>
        <translation>Удалить %1?</translation>
    </message>
    <message>
        <source>Der Text wurde geändet.

Änderungen verwerfen?</source>
        <translation>Текст был изменён.

Отменить изменения?</translation>
    </message>
    <message>
        <source>Soll das %1tatsächlich gelöscht werden?</source>
        <translation>Вы действительно хотите удалить %1?</translation>
    </message>
    <message>
        <source>Das Diktat kann nicht abgespielt werden.
%1</source>
        <translation>Диктовку невозможно воспроизвести.
%1</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gelöscht werden.</source>
        <translation>Не удалось удалить диктовку.</translation>
    </message>
</context>
<context>
    <name>HNXAudioRecordDialog</name>
    <message>
        <source>Diktat erstellen</source>
        <translation>Создать диктовку</translation>
    </message>
    <message>
        <source>Mit der Velquist App können Sie bequem auf der Baustelle Texte diktieren, die später im Büro transkribiert werden können. Zu diesem Feld ist noch kein Audio-Diktat vorhanden.</source>
        <translation>С помощью приложения Velquist вы можете удобно надиктовывать тексты прямо на стройплощадке, а позже расшифровывать их в офисе. Для этого поля аудиодиктовки пока нет.</translation>
    </message>
    <message>
        <source>Bitte benutzen Sie die Velquist App, um Diktate direkt auf der Baustelle zu erstellen.</source>
        <translation>Используйте приложение Velquist, чтобы делать диктовки прямо на стройплощадке.</translation>
    </message>
    <message>
        <source>Alternativ können Sie Diktate im mp3 - Format mit einem anderen Programm erstellen und die mp3 - Datei zum Merkfolio hinzufügen.

Hierzu können Sie Ihr bevorzugtes Aufnahmeprogramm hinterlegen und es künftig direkt aus dem Merkfolio starten:</source>
        <translation>Кроме того, вы можете записывать диктовки в формате mp3 другой программой и добавлять mp3-файл в Merkfolio.

Для этого можно указать предпочитаемую программу записи и в дальнейшем запускать её прямо из Merkfolio:</translation>
    </message>
    <message>
        <source>Programm wählen</source>
        <translation>Выбрать программу</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen</source>
        <translation>Нажмите, чтобы указать предпочитаемую программу записи</translation>
    </message>
    <message>
        <source>Programm starten</source>
        <translation>Запустить программу</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu starten</source>
        <translation>Нажмите, чтобы запустить предпочитаемую программу записи</translation>
    </message>
    <message>
        <source>Nachdem Sie das Diktat erstellt haben, fügen Sie bitte die mp3-Datei dem Merkfolio hinzu:</source>
        <translation>Когда диктовка будет записана, добавьте mp3-файл в Merkfolio:</translation>
    </message>
    <message>
        <source>Velquist App</source>
        <translation>Приложение Velquist</translation>
    </message>
    <message>
        <source>Anklicken um die Velquist App Seite im Play Store zu öffnen</source>
        <translation>Нажмите, чтобы открыть страницу приложения Velquist в Play Store</translation>
    </message>
    <message>
        <source>Aufnahme hinzufügen</source>
        <translation>Добавить запись</translation>
    </message>
    <message>
        <source>Anklicken um dem Merkfolio ein Diktat im mp3-Format hizuzufügen</source>
        <translation>Нажмите, чтобы добавить в Merkfolio диктовку в формате mp3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm auswählen</source>
        <translation>Выбрать программу записи</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist kein ausführbares Programm.</source>
        <translation>Файл
%1
не является исполняемой программой.</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm starten</source>
        <translation>Запустить программу записи</translation>
    </message>
    <message>
        <source>Es ist kein Aufnahmeprogramm hinterlegt.
Um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen, klicken Sie auf &apos;Programm wählen&apos;.</source>
        <translation>Программа записи не указана.
Чтобы указать предпочитаемую программу записи, нажмите «Выбрать программу».</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Das Aufnahmeprogramm
%1
konnte nicht gestartet werden.</source>
        <translation>Не удалось запустить программу записи
%1.</translation>
    </message>
    <message>
        <source>Diktat auswählen</source>
        <translation>Выбрать диктовку</translation>
    </message>
    <message>
        <source>Diktate (*.mp3)</source>
        <translation>Диктовки (*.mp3)</translation>
    </message>
    <message>
        <source>Diktat hinzufügen</source>
        <translation>Добавить диктовку</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gespeichert werden.
%1</source>
        <translation>Не удалось сохранить диктовку.
%1</translation>
    </message>
    <message>
        <source>Das Dikat wurde dem Merkfolio hinzugefügt.</source>
        <translation>Диктовка добавлена в Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gelesen werden.</source>
        <translation>Файл
%1
не удаётся прочитать.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist leer.</source>
        <translation>Файл
%1
пуст.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist zu groß. Ein Diktat darf höchstens %2 MB groß sein.</source>
        <translation>Файл
%1
слишком велик. Размер диктовки не может превышать %2 МБ.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist keine mp3-Datei.</source>
        <translation>Файл
%1
не является mp3-файлом.</translation>
    </message>
    <message>
        <source>Der Bautagesbericht wurde nicht gefunden.</source>
        <translation>Ежедневный отчёт не найден.</translation>
    </message>
</context>
<context>
    <name>HNXBackupConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Резервное копирование</translation>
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
        <translation>Здесь задаётся максимальное число резервных копий.
Новая резервная копия создаётся каждый раз, когда вы
сохраняете Merkfolio.
Она позволяет восстановить предыдущие версии
переименованием расширения файла.
Чем больше число, тем более старые версии можно
восстановить, но тем больше требуется места на диске.
</translation>
    </message>
    <message>
        <source>Anzahl der Sicherungs-Dateien:</source>
        <translation>Число резервных копий:</translation>
    </message>
</context>
<context>
    <name>HNXCompanyDialog</name>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Создать вид работ / строительную фирму</translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation>Вид работ:</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person anlegen</source>
        <translation>Создать участника строительства</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person / Baufirma anlegen</source>
        <translation>Создать участника строительства / строительную фирму</translation>
    </message>
    <message>
        <source>Bitte auswählen</source>
        <translation>Выберите</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma anlegen</source>
        <translation>Создать вид работ/строительную фирму</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Фирма:</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImport</name>
    <message>
        <source>Import von Adressen</source>
        <translation>Импорт адресов</translation>
    </message>
    <message>
        <source>Die Adressen konnten nicht gespeichert werden. Es wurde keine Adresse importiert.</source>
        <translation>Не удалось сохранить адреса. Ни один адрес не импортирован.</translation>
    </message>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>В список фирм добавлено адресов: %1.</translation>
    </message>
    <message>
        <source>Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.</source>
        <translation>В %1 полях адреса тексты были сокращены, так как они слишком длинны для списка фирм.</translation>
    </message>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Сопоставление со списком фирм</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Импортировать</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Начать импорт</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Отменить импорт</translation>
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
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>Adressdatei zur Firmenliste hinzufügen</source>
        <translation>Добавить файл адресов в список фирм</translation>
    </message>
    <message>
        <source>Bitte stellen Sie das Trennzeichen und den Ursprung der importierten Datei ein.
Wenn die erste Zeile Spaltennamen enthält, können Sie den Import bei zweiten Zeile beginnen. </source>
        <translation>Задайте разделитель и происхождение импортируемого файла.
Если первая строка содержит названия столбцов, импорт можно начать со второй строки. </translation>
    </message>
    <message>
        <source>Import beginnen in Zeile</source>
        <translation>Начать импорт со строки</translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Wählen Sie hier das Trennzeichen, das in der Adressdatei zum Trennen der Felder verwendet wird</source>
        <translation>Выберите разделитель, которым в файле адресов разделяются поля</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Запятая</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Kommas getrennt sind</source>
        <translation>Нажмите здесь, если поля адресных данных разделены запятыми</translation>
    </message>
    <message>
        <source>Tabstopp</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Tabstopps getrennt sind</source>
        <translation>Нажмите здесь, если поля адресных данных разделены табуляцией</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Точка с запятой</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Semikolons getrennt sind</source>
        <translation>Нажмите здесь, если поля адресных данных разделены точкой с запятой</translation>
    </message>
    <message>
        <source>Andere:</source>
        <translation>Другой:</translation>
    </message>
    <message>
        <source>Klicken Sie hier, um ein anderes Trennzeichen auszuwählen</source>
        <translation>Нажмите здесь, чтобы выбрать другой разделитель</translation>
    </message>
    <message>
        <source>Geben Sie hier das Trennzeichen ein</source>
        <translation>Введите разделитель здесь</translation>
    </message>
    <message>
        <source>Dateiursprung</source>
        <translation>Происхождение файла</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Kodierung der Adressdatei</source>
        <translation>Выберите кодировку файла адресов</translation>
    </message>
    <message>
        <source>Datenvorschau</source>
        <translation>Предварительный просмотр данных</translation>
    </message>
    <message>
        <source>Vorschau der Adressdaten bei gewähltem Trennzeichen</source>
        <translation>Предварительный просмотр адресных данных с выбранным разделителем</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>Felder der Adressdatei der Firmenliste zuordnen</source>
        <translation>Сопоставить поля файла адресов со списком фирм</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Отменить импорт</translation>
    </message>
    <message>
        <source>Ein Anführungszeichen der Datei wird nicht geschlossen; der Rest der Datei ab dort wurde nicht gelesen.
Gelesene Datensätze: %1</source>
        <translation>Кавычка в файле не закрыта; остаток файла начиная с этого места не прочитан.
Прочитано записей: %1</translation>
    </message>
    <message>
        <source>Datenvorschau: die Datei enthält keinen Datensatz, der importiert werden kann.</source>
        <translation>Предварительный просмотр данных: файл не содержит записей, которые можно импортировать.</translation>
    </message>
    <message>
        <source>Der Datensatz %1 der Datei hat %2 Felder. Die Zuordnung zur Firmenliste kann höchstens %3 Felder eines Datensatzes verwenden; die Felder dahinter werden nicht angezeigt und nicht importiert.
Bitte prüfen Sie das Trennzeichen.</source>
        <translation>Запись %1 файла содержит %2 полей. При сопоставлении со списком фирм можно использовать не более %3 полей записи; остальные поля не отображаются и не импортируются.
Проверьте разделитель.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und kann nicht als Adressdatei gelesen werden.</source>
        <translation>%1 не является обычным файлом и не может быть прочитан как файл адресов.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist %2 MB groß. Adressdateien können bis zu %3 MB groß sein.</source>
        <translation>Файл %1 имеет размер %2 МБ. Размер файла адресов не может превышать %3 МБ.</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportMfoDialog</name>
    <message>
        <source>Alle auswählen</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Участники строительства</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Виды работ/строительные фирмы</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Ошибка базы данных</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Import-Datenbank:
%1</source>
        <translation>Ошибка при открытии базы данных импорта:
%1</translation>
    </message>
    <message>
        <source>Firmen-Import</source>
        <translation>Импорт фирм</translation>
    </message>
    <message>
        <source>Die Firmenliste der Import-Datenbank ist leer.</source>
        <translation>Список фирм базы данных импорта пуст.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Вид работ</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Фирма</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Улица</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Факс</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Мобильный</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Tabelle company fehlt</source>
        <translation>Отсутствует таблица company</translation>
    </message>
    <message>
        <source>Tabelle company ungültig</source>
        <translation>Таблица company недействительна</translation>
    </message>
    <message>
        <source>SQL Error</source>
        <translation>Ошибка SQL</translation>
    </message>
    <message>
        <source>Sie haben keine Datensätze zum Import ausgewählt</source>
        <translation>Вы не выбрали записи для импорта</translation>
    </message>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>В список фирм добавлено адресов: %1.</translation>
    </message>
    <message>
        <source>Neben der Import-Datenbank liegt %1. Öffnen Sie sie zuerst im Merkfolio; danach kann importiert werden.</source>
        <translation>Рядом с базой данных импорта находится %1. Сначала откройте её в Merkfolio; затем её можно будет импортировать.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt %2, keine gewöhnliche Datei. Merkfolio hat daraus nichts gelesen.</source>
        <translation>Под именем
%1
находится %2, а не обычный файл. Merkfolio ничего оттуда не читал.</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportSelectDialog</name>
    <message>
        <source>Vorname</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Фирма</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Улица</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Факс</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Мобильный</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Import-Datei</source>
        <translation>Файл импорта</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Список фирм</translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: %1</source>
        <translation>Показанная запись файла импорта: %1</translation>
    </message>
    <message>
        <source>Ziel des Imports</source>
        <translation>Цель импорта</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Участники строительства</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der am Bau beteiligten Personen hinzufügen</source>
        <translation>Добавить импортированные адреса в список участников строительства</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Виды работ / строительные фирмы</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der Gewerke / Baufirmen hinzufügen</source>
        <translation>Добавить импортированные адреса в список видов работ / строительных фирм</translation>
    </message>
    <message>
        <source>Beide Listen (manuell zuordnen)</source>
        <translation>Оба списка (сопоставить вручную)</translation>
    </message>
    <message>
        <source>Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu.</source>
        <translation>Сопоставьте в таблице поля файла импорта с полями списка фирм.</translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>Первая запись</translation>
    </message>
    <message>
        <source>Vorheriger Datensatz</source>
        <translation>Предыдущая запись</translation>
    </message>
    <message>
        <source>Nächster Datensatz</source>
        <translation>Следующая запись</translation>
    </message>
    <message>
        <source>nicht zuordnen</source>
        <translation>не сопоставлять</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>fehlerhafte Zuordnung der Felder</source>
        <translation>неверное сопоставление полей</translation>
    </message>
    <message>
        <source>Sie haben keine Felder der Firmenliste ausgewählt!</source>
        <translation>Вы не выбрали ни одного поля списка фирм!</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Вид работ</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Тип/вид работ</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportSelectRecordsDialog</name>
    <message>
        <source>Import-Ziel</source>
        <translation>Цель импорта</translation>
    </message>
    <message>
        <source>Das Merkfolio verwaltet die Adressen in zwei getrennten Listen, einer Gewerkeliste für ausführende Baufirmen und einer Beteiligtenliste für die übrigen Teilnehmer. Beim Import müssen Sie entscheiden, in welche Liste die neuen Einträge importiert werden.</source>
        <translation>Merkfolio ведёт адреса в двух отдельных списках: списке видов работ для строительных фирм-исполнителей и списке прочих участников строительства. При импорте нужно решить, в какой список будут внесены новые записи.</translation>
    </message>
    <message>
        <source>Alle Adressen auswählen: </source>
        <translation>Выбрать все адреса: </translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Участники строительства</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Виды работ / строительные фирмы</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>nicht importieren</source>
        <translation>не импортировать</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person</source>
        <translation>Участник строительства</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma</source>
        <translation>Вид работ/строительная фирма</translation>
    </message>
</context>
<context>
    <name>HNXDateEdit</name>
    <message>
        <source>Datum auswählen</source>
        <translation>Выбрать дату</translation>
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
        <translation>Ошибка формата</translation>
    </message>
    <message>
        <source>Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!</source>
        <translation>Введённая дата неверна. Используйте формат ДД.ММ.ГГГГ!</translation>
    </message>
</context>
<context>
    <name>HNXDiaryFolder</name>
    <message>
        <source>nichts</source>
        <translation>ничего</translation>
    </message>
    <message>
        <source>eine Verknüpfung</source>
        <translation>ссылка</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>eine Pipe</source>
        <translation>канал (pipe)</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>ein Gerät</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>eine Datei mit weiteren Namen</source>
        <translation>файл с другими именами</translation>
    </message>
    <message>
        <source>eine Datei</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
lag %2, keine gewöhnliche Datei mit nur einem Namen. Merkfolio hat sie weder geöffnet noch beschrieben.</source>
        <translation>Под именем
%1
находился объект «%2», а не обычный файл с единственным именем. Merkfolio не открывал его и ничего в него не записывал.</translation>
    </message>
    <message>
        <source>Der Vorgang wurde deshalb nicht ausgeführt.</source>
        <translation>Поэтому операция не была выполнена.</translation>
    </message>
    <message>
        <source>Sie wurde beiseitegelegt als
%1</source>
        <translation>Он отложен под именем
%1</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört dem Benutzer %2. Merkfolio hat sie weder geöffnet noch ersetzt.</source>
        <translation>Файл
%1
принадлежит пользователю %2. Merkfolio не открывал и не заменял его.</translation>
    </message>
    <message>
        <source>Einer Verknüpfung folgt Merkfolio nur, wenn sie Ihnen gehört und in einem Ordner liegt, in den niemand sonst schreiben darf.</source>
        <translation>Merkfolio следует по ссылке, только если она принадлежит вам и находится в папке, в которую больше никто не может записывать.</translation>
    </message>
    <message>
        <source>Sie zeigt auf
%1
und das ist keine Merkfolio-Datei, die Ihnen gehört.</source>
        <translation>Она указывает на
%1
и это не файл Merkfolio, принадлежащий вам.</translation>
    </message>
    <message>
        <source>Die Liste von Datei → Öffnen zeigt nur Dateien, deren Name auf .mf2 endet: Um die aufbewahrte Datei zu öffnen, geben Sie dort ihren vollständigen Namen ein, oder benennen Sie sie zuerst so um, dass ihr Name auf .mf2 endet.</source>
        <translation>В списке Файл → Открыть показаны только файлы, имя которых оканчивается на .mf2: чтобы открыть сохранённый файл, введите там его полное имя или сначала переименуйте его так, чтобы имя оканчивалось на .mf2.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner, in den auch andere Benutzer schreiben dürfen, und jeder von ihnen kann sie durch eine eigene ersetzen.</source>
        <translation>Она находится в папке, в которую могут записывать и другие пользователи, и любой из них может заменить её своей.</translation>
    </message>
    <message>
        <source>Der Ordner
%1
ist eine Verknüpfung. Sie gehört dem Benutzer %2 und zeigt auf %3.</source>
        <translation>Папка
%1
является ссылкой. Она принадлежит пользователю %2 и указывает на %3.</translation>
    </message>
    <message>
        <source>Der Weg zu
%1
führt über die Verknüpfung
%2
Sie gehört dem Benutzer %3 und zeigt auf %4.</source>
        <translation>Путь к
%1
проходит через ссылку
%2
Она принадлежит пользователю %3 и указывает на %4.</translation>
    </message>
    <message>
        <source>Merkfolio folgt ihr nicht; der Vorgang wurde nicht ausgeführt.</source>
        <translation>Merkfolio не переходит по ней; операция не была выполнена.</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört Ihnen, aber Ihre Zugriffsrechte auf sie erlauben Ihnen nicht, sie zu öffnen. Ob ein anderes Programm sie gerade benutzt, lässt sich so nicht prüfen; Merkfolio ersetzt sie deshalb nicht. Geben Sie sich die Rechte an der Datei zurück, oder wählen Sie einen anderen Namen.</source>
        <translation>Файл
%1
принадлежит вам, но ваши права доступа не позволяют вам его открыть. Поэтому невозможно проверить, не использует ли его сейчас другая программа, и Merkfolio его не заменяет. Верните себе права на этот файл или выберите другое имя.</translation>
    </message>
    <message>
        <source>%1 des Benutzers %2</source>
        <translation>%1 пользователя %2</translation>
    </message>
    <message>
        <source>Ein anderer Benutzer hat sie angelegt, und sie zeigt, wohin er bestimmt hat: Merkfolio folgt nur Verknüpfungen, die Ihnen oder dem System gehören.</source>
        <translation>Её создал другой пользователь, и она указывает туда, куда он решил: Merkfolio следует только по ссылкам, которые принадлежат вам или системе.</translation>
    </message>
    <message>
        <source>Wem der Ordner gehört, in dem sie liegt, lässt sich nicht feststellen.</source>
        <translation>Невозможно установить, кому принадлежит папка, в которой она находится.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner des Benutzers %1, und er kann sie jederzeit durch eine andere ersetzen.</source>
        <translation>Она находится в папке пользователя %1, и он может в любой момент заменить её другой.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner, in dem auch andere Benutzer Dateien anlegen dürfen. Ersetzen können sie diese Verknüpfung dort nicht, aber Merkfolio folgt Verknüpfungen nur in Ordnern, in die niemand sonst schreiben darf.</source>
        <translation>Она находится в папке, в которой и другие пользователи могут создавать файлы. Заменить эту ссылку там они не могут, но Merkfolio следует по ссылкам только в папках, в которые больше никто не может записывать.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt eine Verknüpfung. Sie gehört dem Benutzer %2 und zeigt auf %3.</source>
        <translation>Под именем
%1
находится ссылка. Она принадлежит пользователю %2 и указывает на %3.</translation>
    </message>
</context>
<context>
    <name>HNXDiaryGate</name>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>%1 не является обычным файлом</translation>
    </message>
    <message>
        <source>%1 ist zu groß für ein Journal dieser Datei</source>
        <translation>%1 слишком велик для журнала этого файла</translation>
    </message>
    <message>
        <source>Tabelle hnx fehlt</source>
        <translation>Отсутствует таблица hnx</translation>
    </message>
    <message>
        <source>Tabelle entry_photo fehlt</source>
        <translation>Отсутствует таблица entry_photo</translation>
    </message>
    <message>
        <source>Tabelle entry_scheduleddelivery fehlt</source>
        <translation>Отсутствует таблица entry_scheduleddelivery</translation>
    </message>
    <message>
        <source>Tabelle %1 fehlt</source>
        <translation>Отсутствует таблица %1</translation>
    </message>
    <message>
        <source>Die Datei ist keine vollständige SQLite-Datenbank.</source>
        <translation>Файл не является полной базой данных SQLite.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht als Datenbank lesen.</source>
        <translation>Файл не удаётся прочитать как базу данных.</translation>
    </message>
    <message>
        <source>Die Datenbank ist beschädigt.</source>
        <translation>База данных повреждена.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Merkfolio: %1.</source>
        <translation>Файл не является Merkfolio: %1.</translation>
    </message>
    <message>
        <source>Die Datei hat keine Dateiversion eines Merkfolios.</source>
        <translation>У файла нет версии файла Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei wurde mit einer neueren Version der Merkfolio Software erstellt.</source>
        <translation>Файл создан более новой версией программы Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei enthält Trigger oder Sichten, die kein Merkfolio enthält.</source>
        <translation>Файл содержит триггеры или представления, которых нет ни в одном Merkfolio.</translation>
    </message>
    <message>
        <source>Die Dateien ließen sich nicht in einen eigenen Ordner kopieren.</source>
        <translation>Не удалось скопировать файлы в отдельную папку.</translation>
    </message>
    <message>
        <source>%1 ist kein Journal von SQLite.</source>
        <translation>%1 не является журналом SQLite.</translation>
    </message>
    <message>
        <source>SQLite konnte die Datei daneben nicht anwenden.</source>
        <translation>SQLite не смог применить файл рядом с ним.</translation>
    </message>
    <message>
        <source>Was SQLite aus beiden zusammen wiederhergestellt hätte, ist kein vollständiges Merkfolio: %1 Geöffnet wurde deshalb die Datei allein, wie sie zuletzt gespeichert wurde. Sie ändert sich erst, wenn Sie speichern.</source>
        <translation>То, что SQLite восстановил бы из обоих файлов, не является полным Merkfolio: %1 Поэтому открыт только сам файл в последнем сохранённом состоянии. Он изменится только при сохранении.</translation>
    </message>
    <message>
        <source>Geöffnet wurde die Arbeitskopie mit den ungespeicherten Änderungen der früheren Sitzung. Die Datei selbst ändert sich erst, wenn Sie speichern.</source>
        <translation>Открыта рабочая копия с несохранёнными изменениями прошлого сеанса. Сам файл изменится только при сохранении.</translation>
    </message>
    <message>
        <source>Sie wird nicht angewendet: Die Datei wird durch den neuen Stand ersetzt.</source>
        <translation>Он не применяется: файл заменяется новым состоянием.</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag %2: Reste eines Schreibvorgangs, der nicht abgeschlossen wurde, oder einer anderen Datei. Merkfolio selbst schreibt nie über ein solches Journal.

%3

Die Datei, wie sie war, und %2 wurden unverändert aufbewahrt als
%4</source>
        <translation>Рядом с файлом
%1
находился %2: остатки незавершённой записи или другого файла. Сам Merkfolio никогда не пишет через такой журнал.

%3

Файл в прежнем виде и %2 сохранены без изменений как
%4</translation>
    </message>
    <message>
        <source>Neben der Datei liegt %1, die nicht von diesem Programm stammt. Öffnen Sie die Datei im Merkfolio; danach kann sie synchronisiert werden.</source>
        <translation>Рядом с файлом находится %1, созданный не этой программой. Откройте файл в Merkfolio; после этого его можно синхронизировать.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt oder keine vollständige Merkfolio-Datei und wurde nicht kopiert.</source>
        <translation>Файл повреждён или не является полным файлом Merkfolio и не был скопирован.</translation>
    </message>
    <message>
        <source>%1 nennt eine weitere Datei, die SQLite beim Anwenden löschen würde; Merkfolio schreibt nie ein solches Journal und wendet es nicht an</source>
        <translation>%1 указывает ещё один файл, который SQLite удалил бы при применении; Merkfolio никогда не пишет такой журнал и не применяет его</translation>
    </message>
    <message>
        <source>Die Datei ist momentan zur Bearbeitung geöffnet.</source>
        <translation>Файл сейчас открыт для редактирования.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie
%1
lässt sich nicht beiseitelegen.</source>
        <translation>Рабочую копию
%1
невозможно отложить в сторону.</translation>
    </message>
    <message>
        <source>Neben der Datei liegt %1, und beide lassen sich nicht unverändert beiseitelegen.</source>
        <translation>Рядом с файлом находится %1, и оба невозможно отложить без изменений.</translation>
    </message>
    <message>
        <source>Geöffnet wurde der Stand, den SQLite aus beiden zusammen wiederhergestellt hat; er ist jetzt die Datei. Prüfen Sie, ob es Ihre Daten sind.</source>
        <translation>Открыто состояние, восстановленное SQLite из обоих файлов; теперь это и есть файл. Проверьте, ваши ли это данные.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht ersetzt werden: %2</source>
        <translation>Файл
%1
невозможно заменить: %2</translation>
    </message>
    <message>
        <source>Original-vor-Wiederherstellung</source>
        <translation>Оригинал-до-восстановления</translation>
    </message>
    <message>
        <source>Arbeitskopie-mit-ungespeicherten-Aenderungen</source>
        <translation>Рабочая-копия-с-несохранёнными-изменениями</translation>
    </message>
    <message>
        <source>unlesbare-Arbeitskopie</source>
        <translation>нечитаемая-рабочая-копия</translation>
    </message>
    <message>
        <source>Arbeitskopie-mit-Journal</source>
        <translation>Рабочая-копия-с-журналом-транзакций</translation>
    </message>
    <message>
        <source>Arbeitskopie-einer-frueheren-Sitzung</source>
        <translation>Рабочая-копия-прежнего-сеанса</translation>
    </message>
    <message>
        <source>Arbeitskopie-anderer-Benutzer-oder-Computer</source>
        <translation>Рабочая-копия-другого-пользователя-или-компьютера</translation>
    </message>
    <message>
        <source>unerwartete-Datei</source>
        <translation>неожиданный-файл</translation>
    </message>
    <message>
        <source>vorheriger-Stand</source>
        <translation>предыдущее-состояние</translation>
    </message>
</context>
<context>
    <name>HNXDiaryReplace</name>
    <message>
        <source>Neben der Datei
%1
lagen Reste eines Schreibvorgangs, die zu keiner vorhandenen Datei gehören. Sie wurden nicht angewendet, sondern aufbewahrt als
%2</source>
        <translation>Рядом с файлом
%1
находились остатки записи, не относящиеся ни к одному существующему файлу. Они не применены, а сохранены как
%2</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt eine Verknüpfung auf eine Datei, die es nicht gibt. Sie wurde nicht verändert, und nichts wurde dort angelegt, wohin sie zeigt.</source>
        <translation>Под этим именем находится ссылка на несуществующий файл. Она не изменена, и там, куда она указывает, ничего не создано.</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag eine Arbeitskopie aus einer früheren Sitzung, die ungespeicherte Änderungen enthalten kann. Weil die Datei jetzt ersetzt wird, wurde die Arbeitskopie nicht gelöscht, sondern aufbewahrt als
%2

%3</source>
        <translation>Рядом с файлом
%1
находилась рабочая копия предыдущего сеанса, которая может содержать несохранённые изменения. Так как файл сейчас заменяется, рабочая копия не удалена, а сохранена как
%2

%3</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt der Rest eines Schreibvorgangs ohne die Datei, zu der er gehört, und er lässt sich nicht beiseitelegen. Merkfolio hat ihn nicht verändert.</source>
        <translation>Под именем
%1
находится остаток операции записи без файла, к которому он относится, и его не удаётся отложить в сторону. Merkfolio его не изменял.</translation>
    </message>
    <message>
        <source>Unter dem Namen der neuen Datei
%1
lag, während Merkfolio sie schrieb, %2 statt der Datei, die Merkfolio dort angelegt hatte. Merkfolio hat nichts davon geöffnet oder beschrieben und nichts an die Stelle von
%3
gesetzt; die Datei blieb, wie sie war.</source>
        <translation>Под именем нового файла
%1
во время записи вместо файла, который там создал Merkfolio, оказалось: %2. Merkfolio ничего из этого не открывал и ни во что не записывал; файл
%3
остался без изменений, и на его место ничего не поставлено.</translation>
    </message>
    <message>
        <source>nichts mehr</source>
        <translation>ничего (файла там уже не было)</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht angelegt werden: %2</source>
        <translation>Файл
%1
невозможно создать: %2</translation>
    </message>
    <message>
        <source>Die Datei ist momentan zur Bearbeitung geöffnet: Ihre Arbeitskopie
%1
(%2) hält ein laufendes Merkfolio gesperrt.</source>
        <translation>Файл сейчас открыт для редактирования: его рабочую копию
%1
(%2) держит заблокированной работающий Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei
%1
hält Merkfolio selbst geöffnet: Sie ist ein geöffnetes Merkfolio, seine Sperrdatei oder seine Arbeitskopie. Merkfolio ersetzt sie nicht; wählen Sie einen anderen Namen.</source>
        <translation>Файл
%1
держит открытым сам Merkfolio: это открытый дневник, его файл блокировки или его рабочая копия. Merkfolio не заменяет его; выберите другое имя.</translation>
    </message>
</context>
<context>
    <name>HNXDocument</name>
    <message>
        <source>Die Datei
%1
kann unter diesem Namen nicht gespeichert werden: Dateien mit der Endung &quot;.udf&quot; sind die Sperrdateien, mit denen Merkfolio ein geöffnetes Merkfolio kennzeichnet. Wählen Sie einen anderen Namen.</source>
        <translation>Файл
%1
нельзя сохранить под этим именем: файлы с расширением &quot;.udf&quot; — это файлы блокировки, которыми Merkfolio помечает открытый дневник. Выберите другое имя.</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Стройматериалы</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Дефекты</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Помещение</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>№ по экспликации помещений</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Ошибка базы данных</translation>
    </message>
    <message>
        <source>Die Datenbank des neuen Dokuments ist beschädigt: Ein Teil ihrer Daten kann nicht mehr gelesen werden.

Änderungen können Sie mit &apos;Speichern unter&apos; in einer neuen Datei sichern.</source>
        <translation>База данных нового документа повреждена: часть её данных больше не читается.

Изменения можно сохранить в новом файле командой «Сохранить как».</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist beschädigt: Ein Teil ihrer Daten kann nicht mehr gelesen werden.

</source>
        <translation>Файл
%1
повреждён: часть его данных больше не читается.

</translation>
    </message>
    <message>
        <source>

Die beschädigte Datei und ihre Sicherungskopien werden nicht überschrieben. Änderungen können Sie mit &apos;Speichern unter&apos; in einer neuen Datei sichern.</source>
        <translation>

Поврежденный файл и его резервные копии не перезаписываются. Изменения можно сохранить в новом файле командой «Сохранить как».</translation>
    </message>
    <message>
        <source>Neben der Datei liegen keine Sicherungskopien.</source>
        <translation>Рядом с файлом нет резервных копий.</translation>
    </message>
    <message>
        <source>Neben der Datei liegen diese Sicherungskopien (die erste ist die jüngste):
%1</source>
        <translation>Рядом с файлом находятся следующие резервные копии (первая — самая новая):
%1</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Не удалось удалить резервную копию
%1
.</translation>
    </message>
    <message>
        <source>Umbenennen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Не удалось переименовать резервную копию
%1
.</translation>
    </message>
    <message>
        <source>Kopieren der Datei
%1
 fehlgeschlagen.</source>
        <translation>Не удалось скопировать файл
%1
.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Working Copy Datei.</source>
        <translation>Ошибка при копировании рабочей копии файла.</translation>
    </message>
    <message>
        <source>Datei beschädigt</source>
        <translation>Файл повреждён</translation>
    </message>
    <message>
        <source>interner Fehler</source>
        <translation>внутренняя ошибка</translation>
    </message>
    <message>
        <source>Datenbank-Initialisierung fehlgeschlagen.</source>
        <translation>Ошибка инициализации базы данных.</translation>
    </message>
    <message>
        <source>Neues Merkfolio</source>
        <translation>Новый Merkfolio</translation>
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
        <translation>Не удалось удалить файл
%1
.</translation>
    </message>
    <message>
        <source>Neue Adressliste</source>
        <translation>Новый список адресов</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Фирма</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Улица</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Факс</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Мобильный</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Фотографии</translation>
    </message>
    <message>
        <source>Aufarbeitung</source>
        <translation>Доработка</translation>
    </message>
    <message>
        <source>Beseitigung</source>
        <translation>Устранение</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Mängelbeschreibung</source>
        <translation>Описание дефекта</translation>
    </message>
    <message>
        <source>Anwesende Person</source>
        <translation>Присутствующее лицо</translation>
    </message>
    <message>
        <source>Tagewerk</source>
        <translation>Дневная работа</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Человеко-часы</translation>
    </message>
    <message>
        <source>von</source>
        <translation>с</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Перерывы</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Von (Uhrzeit)</source>
        <translation>С (время)</translation>
    </message>
    <message>
        <source>Bis (Uhrzeit)</source>
        <translation>До (время)</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Стройматериал</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation>Ход работ</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Eingegangen bei</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Область применения</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Прибытие</translation>
    </message>
    <message>
        <source>Abgang</source>
        <translation>Убытие</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Stillstandsgründe</source>
        <translation>Причины простоя</translation>
    </message>
    <message>
        <source>Adressenliste</source>
        <translation>Список адресов</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Вид работ</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>Кому</translation>
    </message>
    <message>
        <source>BCC</source>
        <translation>Скрытая копия</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Тип/вид работ</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert nicht.</source>
        <translation>Файл
%1
не существует.</translation>
    </message>
    <message>
        <source>Umbenennen der Datei
%1
 fehlgeschlagen.</source>
        <translation>Не удалось переименовать файл
%1
.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>База данных используется</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist beschädigt oder keine Merkfolio-Datei.</source>
        <translation>Файл
%1
повреждён или не является файлом Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden, da sie mit einer neueren Version der Merkfolio Software erstellt wurde.</source>
        <translation>Файл невозможно открыть, так как он создан более новой версией программы Merkfolio.</translation>
    </message>
    <message>
        <source>Die Working Copy Datei konnte nicht erstellt werden.</source>
        <translation>Не удалось создать рабочую копию файла.</translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation>Предупреждение о файле</translation>
    </message>
    <message>
        <source>Sie haben keine Schreibrechte für die Datei %1.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation>У вас нет прав на запись в файл %1.
Сохранить файл можно только под другим именем или в другой папке.
Для этого выберите в меню «Файл» пункт «Сохранить как».</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Вы открываете документ, созданный в более ранней версии программы.
Структура документа сейчас будет расширена.

При сохранении документ будет записан в текущем формате файла.
После этого его нельзя будет редактировать в более ранних версиях программы.

Для этого документа включена синхронизация с мобильным устройством.
Для безошибочной синхронизации установите на мобильном устройстве новейшую версию приложения Merkfolio!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Wenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Вы открываете документ, созданный в более ранней версии программы.
Структура документа сейчас будет расширена.

При сохранении документ будет записан в текущем формате файла.
После этого его нельзя будет редактировать в более ранних версиях программы.

Если вы хотите синхронизировать документ с мобильным устройством, установите на нём новейшую версию приложения Merkfolio!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.
</source>
        <translation>Вы открываете документ, созданный в более ранней версии программы.
При сохранении документ будет записан в текущем формате файла.
После этого его нельзя будет редактировать в более ранних версиях программы.
</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Недопустимый номер отчёта </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>Нельзя создать отчёт с номером больше 99999.
Уменьшите наибольший номер отчёта или создайте новый файл.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>Номер %1 уже присвоен в файле-предшественнике %2!
Всё равно присвоить номер?</translation>
    </message>
    <message>
        <source>Bauherr</source>
        <translation>Заказчик</translation>
    </message>
    <message>
        <source>Bauleitung</source>
        <translation>Технический надзор</translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation>Архитектор</translation>
    </message>
    <message>
        <source>Es wurden mehrere Bilder gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>Было удалено несколько изображений.

Удаление данных приводит к фрагментации файла базы данных.
Очистка базы данных располагает данные таблиц непрерывно и заново организует структуру файла базы данных.
Это может значительно уменьшить размер файла.
</translation>
    </message>
    <message>
        <source>Es wurden mehrere Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>Было удалено несколько диктовок.

Удаление данных приводит к фрагментации файла базы данных.
Очистка базы данных располагает данные таблиц непрерывно и заново организует структуру файла базы данных.
Это может значительно уменьшить размер файла.
</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Очистить базу данных</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>Образец проекта невозможно сохранить.</translation>
    </message>
    <message>
        <source>Das Merkfolio kann nicht gespeichert werden, solange eine Änderung noch nicht abgeschlossen ist.</source>
        <translation>Merkfolio нельзя сохранить, пока изменение ещё не завершено.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist beschädigt. Sie wird ebenso wenig überschrieben wie ihre Sicherungskopien.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um Ihre Änderungen in einer neuen Datei zu sichern.
</source>
        <translation>Файл %1 повреждён. Ни он, ни его резервные копии не перезаписываются.
Выберите в меню «Файл» пункт «Сохранить как»,
чтобы сохранить изменения в новом файле.
</translation>
    </message>
    <message>
        <source>Speicher-Fehler</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>Невозможно сохранить файл %1, так как у вас нет прав на запись.
Выберите в меню «Файл» пункт «Сохранить как»,
чтобы сохранить файл под другим именем или в другой папке.
</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Wenn Sie das Dokument jetzt speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>Документ создан в более ранней версии программы.
Если сохранить документ сейчас, он будет записан в текущем формате файла.
После этого его нельзя будет редактировать в более ранних версиях программы.

Продолжить?</translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation> (черновик)</translation>
    </message>
    <message>
        <source>%0 (Entwurf)</source>
        <translation>%0 (черновик)</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2
seit dem %3 %4 Uhr.</source>
        <translation>Файл невозможно открыть, так как он используется
пользователем: %1
на компьютере: %2
с %3 %4.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.</source>
        <translation>Файл невозможно открыть, так как он используется.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Einstellungen konnte nicht angelegt werden!</source>
        <translation>Не удалось создать папку %1 
для сохранения настроек!</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in %1 gesichert werden.</source>
        <translation>Не удалось сохранить настройки в %1.</translation>
    </message>
    <message>
        <source>Das Feld &quot;%1&quot; der Tabelle &quot;%2&quot; darf nicht leer sein.</source>
        <translation>Поле «%1» таблицы «%2» не может быть пустым.</translation>
    </message>
    <message>
        <source>Der Wert im Feld &quot;%1&quot; der Tabelle &quot;%2&quot; ist nicht zulässig.</source>
        <translation>Значение в поле «%1» таблицы «%2» недопустимо.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll: Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden.</source>
        <translation>Диск заполнен: изменения таблицы «%1» не удалось записать.</translation>
    </message>
    <message>
        <source>Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden.</source>
        <translation>Изменения таблицы «%1» не удалось записать.</translation>
    </message>
    <message>
        <source>%1

Die Änderungen sind nicht verloren, aber noch nicht gespeichert. Das Dokument wurde nicht gespeichert.

Meldung der Datenbank: %2</source>
        <translation>%1

Изменения не потеряны, но ещё не сохранены. Документ не сохранён.

Сообщение базы данных: %2</translation>
    </message>
    <message>
        <source>Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden, weil die Datei beschädigt ist.

Die Änderungen sind nicht verloren, aber noch nicht gespeichert.</source>
        <translation>Изменения таблицы «%1» не удалось записать, так как файл повреждён.

Изменения не потеряны, но ещё не сохранены.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: %2.

Die Dateien wurden nicht verändert.</source>
        <translation>Файл
%1
не удаётся открыть: %2.

Файлы не изменены.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und weder was SQLite aus beiden zusammen wiederherstellt, noch die Datei allein ist ein vollständiges Merkfolio.
%3

Die Dateien wurden nicht verändert.</source>
        <translation>Файл
%1
не удаётся открыть: рядом с ним находится %2, и ни то, что SQLite восстанавливает из обоих, ни сам файл не является полным Merkfolio.
%3

Файлы не изменены.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und beide lassen sich nicht unverändert beiseitelegen.

Die Dateien wurden nicht verändert. Öffnen Sie die Datei erneut, sobald ihr Ordner beschreibbar ist.</source>
        <translation>Файл
%1
не удаётся открыть: рядом с ним находится %2, и их не удаётся отложить в сторону без изменений.

Файлы не изменены. Откройте файл снова, когда его папка станет доступна для записи.</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag %2</source>
        <translation>Рядом с файлом
%1
находилась %2</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung, die sich nicht öffnen lässt.</source>
        <translation>рабочая копия предыдущего сеанса, которую невозможно открыть.</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung und neben dieser %1, das SQLite in sie übernommen hätte. Es wurde nicht angewendet.</source>
        <translation>рабочая копия предыдущего сеанса, а рядом с ней %1, который SQLite перенёс бы в неё. Он не был применён.</translation>
    </message>
    <message>
        <source>%1 um %2 Uhr</source>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung, die nicht regulär beendet wurde; welcher Benutzer sie bearbeitet hat, ist nicht bekannt (keine Sperrdatei).</source>
        <translation>рабочая копия предыдущего сеанса, который не был завершён штатно; какой пользователь её редактировал, неизвестно (нет файла блокировки).</translation>
    </message>
    <message>
        <source>die Arbeitskopie einer Sitzung von %1 auf dem Computer %2, die nicht regulär beendet wurde.</source>
        <translation>рабочая копия сеанса пользователя %1 на компьютере %2, который не был завершён штатно.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und was SQLite aus beiden macht, wird nur an einer Kopie ermittelt. %3

Die Dateien wurden nicht verändert.</source>
        <translation>Файл
%1
невозможно открыть: рядом с ним находится %2, а то, что SQLite сделает из обоих, выясняется только на копии. %3

Файлы не были изменены.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und der Stand, den SQLite aus beiden wiederhergestellt hat, lässt sich nicht neben sie schreiben (%3).

Die Dateien wurden nicht verändert.</source>
        <translation>Файл
%1
невозможно открыть: рядом с ним находится %2, а состояние, восстановленное SQLite из обоих, невозможно записать рядом с ним (%3).

Файлы не были изменены.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Der Stand, den SQLite aus ihr und %2 wiederhergestellt hat, kann sie nicht ersetzen. Die Datei blieb, wie sie war; sie und %2 wurden unverändert aufbewahrt als
%3</source>
        <translation>Файл
%1
невозможно открыть: состояние, восстановленное SQLite из него и %2, не может его заменить. Файл остался прежним; он и %2 сохранены без изменений как
%3</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei dieses Benutzers mit nur einem Namen.</source>
        <translation>Это не обычный файл этого пользователя с единственным именем.</translation>
    </message>
    <message>
        <source>Die Datei wurde seither verändert (gespeichert, ersetzt oder von anderswo kopiert).</source>
        <translation>Файл с тех пор был изменён (сохранён, заменён или скопирован из другого места).</translation>
    </message>
    <message>
        <source>Neben ihr lag ein Journal, aus dem sich kein vollständiger Stand wiederherstellen ließ. %1</source>
        <translation>Рядом с ней лежал журнал транзакций, из которого не удалось восстановить полное состояние. %1</translation>
    </message>
    <message>
        <source>Sie ist unvollständig oder beschädigt.</source>
        <translation>Она неполная или повреждена.</translation>
    </message>
    <message>
        <source>eine Arbeitskopie einer früheren Programmversion, die nicht regulär beendet wurde; übernommen wurde die neuere Arbeitskopie dieses Programms.</source>
        <translation>рабочая копия более ранней версии программы, которая не завершилась штатно; принята более новая рабочая копия этой программы.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde in einer Sitzung vom %2 nicht geschlossen, bevor das Programm endete. Deren Arbeitskopie wurde übernommen: Sie enthält die Änderungen bis zum letzten Wechsel des Tagesberichts oder Übernehmen der Änderungen. Was damals im gerade geöffneten Bericht noch nicht übernommen war, ist nicht darin.

Prüfen Sie den Stand. Wollen Sie ihn behalten, speichern Sie; wollen Sie ihn nicht, schließen Sie ohne zu speichern: Die Datei selbst bleibt, wie sie zuletzt gespeichert wurde, bis Sie speichern. Beim Schließen werden Sie gefragt.</source>
        <translation>Файл
%1
не был закрыт в сеансе от %2 до завершения программы. Его рабочая копия принята: она содержит изменения до последней смены ежедневного отчёта или последнего применения изменений. То, что тогда ещё не было применено в открытом отчёте, в ней отсутствует.

Проверьте это состояние. Если хотите его сохранить, сохраните; если нет, закройте без сохранения: сам файл остаётся таким, каким был сохранён в последний раз, пока вы не сохраните. При закрытии вам будет задан вопрос.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht ansehen (%1).</source>
        <translation>Его невозможно проверить (%1).</translation>
    </message>
    <message>
        <source>Der Name, unter dem sie geöffnet wurde, führt jetzt zu einer anderen Datei.</source>
        <translation>Имя, под которым он был открыт, теперь ведёт к другому файлу.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: Die Sperrdatei
%2
lässt sich nicht anlegen oder übernehmen, und ohne sie könnte ein anderes Programm die Datei gleichzeitig öffnen.</source>
        <translation>Файл
%1
не удаётся сохранить: файл блокировки
%2
не удаётся создать или перенять, а без него другая программа могла бы открыть файл одновременно.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei. Die Datei und alle ihre Backup-Dateien blieben, wie sie waren; Ihre Änderungen sind nicht gespeichert.</source>
        <translation>На диске недостаточно свободного места. Файл и все его резервные копии остались без изменений; ваши изменения не сохранены.</translation>
    </message>
    <message>
        <source>Von wem, lässt sich nicht feststellen: Die Sperrdatei
%1
kann nicht gelesen werden (sie gehört einem anderen Benutzer, ist keine gewöhnliche Datei oder enthält keine Angaben dieses Programms). Solange sie dort liegt, wird die Datei weder geöffnet noch ersetzt. Wird die Datei nirgends mehr bearbeitet, kann die Sperrdatei gelöscht werden.</source>
        <translation>Невозможно установить, кем: файл блокировки
%1
не удаётся прочитать (он принадлежит другому пользователю, не является обычным файлом или не содержит данных этой программы). Пока он там, файл не открывается и не заменяется. Когда с файлом больше никто не работает, файл блокировки можно удалить.</translation>
    </message>
    <message>
        <source>In die Sperrdatei
%1
lässt sich nicht schreiben, wer die Datei bearbeitet (%2).</source>
        <translation>В файл блокировки
%1
не удаётся записать, кто редактирует файл (%2).</translation>
    </message>
    <message>
        <source>Ihre Aufzeichnung, von welchem Stand der Datei sie stammt, fehlt oder ist beschädigt.</source>
        <translation>Её запись о том, из какого состояния файла она сделана, отсутствует или повреждена.</translation>
    </message>
    <message>
        <source>die Arbeitskopie einer früheren Sitzung, die nicht regulär beendet wurde. Ob die Datei seither anderswo gespeichert wurde, lässt sich nicht feststellen; darum wurde sie nicht übernommen.</source>
        <translation>рабочая копия предыдущего сеанса, который не был завершён нормально. Был ли файл с тех пор сохранён в другом месте, установить нельзя; поэтому она не была принята.</translation>
    </message>
    <message>
        <source>Sie gehört dem Benutzer %1.</source>
        <translation>Он принадлежит пользователю %1.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
lässt sich nicht anlegen, und ohne sie wird nichts von dem angerührt, was eine frühere Sitzung dieser Datei hinterlassen hat, die nicht regulär beendet wurde. Ihre Arbeitskopie, die ungespeicherte Änderungen enthalten kann, liegt unverändert unter
%2

Öffnen Sie die Datei erneut, sobald ihr Ordner beschreibbar ist: Dann wird Ihnen die Arbeitskopie angeboten.</source>
        <translation>Файл блокировки
%1
не удаётся создать, и без него ничего из того, что оставил предыдущий сеанс этого файла, не завершённый нормально, не затрагивается. Его рабочая копия, которая может содержать несохранённые изменения, лежит без изменений в
%2

Откройте файл снова, как только в его папку можно будет записывать: тогда вам будет предложена рабочая копия.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: Ihr Name endet auf „udf“ wie die Sperrdateien, mit denen das Programm geöffnete Dateien kennzeichnet. Wählen Sie einen anderen Namen.</source>
        <translation>Файл
%1
не может быть сохранён: его имя оканчивается на «udf», как у файлов блокировки, которыми программа помечает открытые файлы. Выберите другое имя.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt nichts mehr.</source>
        <translation>Под его именем больше ничего нет.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Verknüpfung auf eine Datei, die es nicht gibt:
%1</source>
        <translation>Под его именем теперь находится ссылка на несуществующий файл:
%1</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Verknüpfung auf
%1</source>
        <translation>Под его именем теперь находится ссылка на
%1</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt %1.</source>
        <translation>Под его именем теперь находится %1.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Datei des Benutzers %1.</source>
        <translation>Под его именем теперь находится файл пользователя %1.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine andere Datei (%1).</source>
        <translation>Под его именем теперь находится другой файл (%1).</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde nicht gespeichert: Sie wurde ersetzt oder verschoben, seit sie geöffnet wurde. %2

Was jetzt unter ihrem Namen liegt, wird nicht überschrieben. Ihre Änderungen sind nicht verloren: Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;, um sie unter einem anderen Namen zu sichern.</source>
        <translation>Файл
%1
не сохранён: с момента открытия он был заменён или перемещён. %2

То, что теперь находится под его именем, не перезаписывается. Ваши изменения не потеряны: выберите в меню &apos;Файл&apos; пункт &apos;Сохранить как&apos;, чтобы сохранить их под другим именем.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer Sitzung, die nicht regulär beendet wurde, gehört zur Datei
%1
die es dort nicht mehr gibt (umbenannt, verschoben oder ihr Laufwerk ist nicht erreichbar). Sie enthält die nicht gespeicherten Änderungen jener Sitzung und wurde aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort.</source>
        <translation>Рабочая копия сеанса, который не был завершён нормально, относится к файлу
%1
которого там больше нет (переименован, перемещён или его диск недоступен). Она содержит несохранённые изменения того сеанса и сохранена как
%2

%3 Перенесите из неё то, что вам нужно.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer Sitzung, die nicht regulär beendet wurde, trägt den Namen der Datei %1; zu welcher Datei sie gehört, lässt sich nicht feststellen, weil ihre Aufzeichnung fehlt oder beschädigt ist (etwa nach einem Stromausfall). Sie enthält die nicht gespeicherten Änderungen jener Sitzung und wurde aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort.</source>
        <translation>Рабочая копия сеанса, который не был завершён нормально, носит имя файла %1; к какому файлу она относится, установить нельзя, так как её запись отсутствует или повреждена (например, после отключения питания). Она содержит несохранённые изменения того сеанса и сохранена как
%2

%3 Перенесите из неё то, что вам нужно.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer früheren Sitzung dieser Datei wurde nicht übernommen: %1

Sie wurde mit den Änderungen jener Sitzung aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort. Die Datei wird in ihrem zuletzt gespeicherten Stand geöffnet.</source>
        <translation>Рабочая копия предыдущего сеанса этого файла не принята: %1

Она сохранена с изменениями того сеанса как
%2

%3 Перенесите из неё то, что вам нужно. Файл открыт в последнем сохранённом состоянии.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer früheren Sitzung dieser Datei, die ungespeicherte Änderungen enthalten kann, lässt sich jetzt nicht übernehmen: %1

Sie blieb unverändert unter
%2

Öffnen Sie die Datei erneut, wenn das behoben ist: Dann wird sie Ihnen wieder angeboten.</source>
        <translation>Рабочую копию предыдущего сеанса этого файла, которая может содержать несохранённые изменения, сейчас принять невозможно: %1

Она осталась без изменений в
%2

Откройте файл снова, когда это будет устранено: тогда она будет предложена вам снова.</translation>
    </message>
    <message>
        <source>Weil die Arbeitskopie ungespeicherte Änderungen enthalten kann, wurde sie nicht gelöscht, sondern mit allem, was neben ihr lag, aufbewahrt als
%1

%2 Die Datei wird in ihrem zuletzt gespeicherten Stand geöffnet.</source>
        <translation>Так как рабочая копия может содержать несохранённые изменения, она не удалена, а сохранена вместе со всем, что находилось рядом с ней, как
%1

%2 Файл открыт в последнем сохранённом состоянии.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
lag die Arbeitskopie einer früheren Sitzung, die nicht regulär beendet wurde. Weil sie ungespeicherte Änderungen enthalten kann, wurde sie nicht überschrieben, sondern aufbewahrt als
%2

%3</source>
        <translation>Для файла
%1
нашлась рабочая копия предыдущего сеанса, который не был завершён нормально. Так как она может содержать несохранённые изменения, она не перезаписана, а сохранена как
%2

%3</translation>
    </message>
    <message>
        <source>eine Datei des Benutzers %1</source>
        <translation>файл пользователя %1</translation>
    </message>
    <message>
        <source>eine Datei, die kein vollständiges Merkfolio ist (%1)</source>
        <translation>файл, который не является полным дневником (%1)</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
lag %2 und damit kein Merkfolio, das Sie gespeichert haben. Merkfolio hat daran nichts verändert und daraus keine Backup-Datei gemacht.</source>
        <translation>Под именем
%1
находился %2, а значит, не дневник, сохранённый вами. Merkfolio ничего в нём не изменил и не сделал из него резервную копию.</translation>
    </message>
    <message>
        <source>Was dort lag, wurde beiseitegelegt als
%1</source>
        <translation>То, что там находилось, отложено под именем
%1</translation>
    </message>
    <message>
        <source>Was dort liegt, lässt sich nicht verschieben und blieb, wo es ist.</source>
        <translation>То, что там находится, невозможно переместить, и оно осталось на месте.</translation>
    </message>
    <message>
        <source>Vom vorigen Stand der Datei
%1
wurde keine Backup-Datei angelegt. Die vorhandenen Backup-Dateien blieben, wie sie waren.</source>
        <translation>Резервная копия предыдущего состояния файла
%1
не создана. Имеющиеся резервные копии остались без изменений.</translation>
    </message>
    <message>
        <source>Die Backup-Dateien ab dieser Nummer blieben, wie sie waren.</source>
        <translation>Резервные копии, начиная с этого номера, остались без изменений.</translation>
    </message>
    <message>
        <source>Die Backup-Dateien blieben, wie sie waren.</source>
        <translation>Резервные копии остались без изменений.</translation>
    </message>
    <message>
        <source>Der vorige Stand der Datei wurde aufbewahrt als
%1

%2</source>
        <translation>Предыдущее состояние файла сохранено как
%1

%2</translation>
    </message>
    <message>
        <source>Solange es dort liegt, wird beim Speichern keine Backup-Datei angelegt.</source>
        <translation>Пока оно там находится, при сохранении резервная копия не создаётся.</translation>
    </message>
    <message>
        <source>Um Platz zu schaffen, wurde die älteste Backup-Datei
%1
gelöscht; das genügte nicht. Die Datei und ihre übrigen Backup-Dateien blieben, wie sie waren; Ihre Änderungen sind nicht gespeichert.</source>
        <translation>Чтобы освободить место, удалена самая старая резервная копия
%1
; этого оказалось недостаточно. Файл и остальные его резервные копии остались без изменений; ваши изменения не сохранены.</translation>
    </message>
    <message>
        <source>Der Stand, den die Backup-Datei
%1
enthielt, wurde gelöscht: Er konnte nicht auf die nächste Nummer aufrücken, weil unter
%2
etwas anderes liegt. Die Backup-Datei enthält jetzt den nächstneueren Stand.</source>
        <translation>Резервная копия
%1
содержала состояние, которое было удалено: его не удалось перенести на следующий номер, потому что под именем
%2
находится что-то другое. Теперь эта резервная копия содержит следующее, более новое состояние.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei. Die Datei
%1
blieb, wie sie war; Ihre Änderungen sind nicht darin gespeichert.</source>
        <translation>На диске недостаточно свободного места. Файл
%1
остался без изменений; ваши изменения в нём не сохранены.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Sie haben kein Recht, sie zu lesen.</source>
        <translation>Файл
%1
невозможно открыть: у вас нет права на его чтение.</translation>
    </message>
    <message>
        <source>Den Namen frei machen kann nur der Benutzer %1 oder ein Administrator.</source>
        <translation>Освободить имя может только пользователь %1 или администратор.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird weder geöffnet noch ersetzt: Unter dem Namen ihrer Sperrdatei
%2
liegt %3 und keine Sperrdatei. Ob jemand die Datei bearbeitet, lässt sich so nicht feststellen; Merkfolio öffnet, ändert und entfernt dort nichts.</source>
        <translation>Файл
%1
не будет ни открыт, ни заменён: под именем его файла блокировки
%2
находится %3, а не файл блокировки. Поэтому невозможно установить, редактирует ли кто-нибудь этот файл; Merkfolio ничего там не открывает, не изменяет и не удаляет.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird nicht geöffnet: Unter dem Namen ihrer Arbeitskopie
%2
liegt %3. Merkfolio übernimmt nichts davon, und beiseitelegen lässt es sich nicht.</source>
        <translation>Файл
%1
не будет открыт: под именем его рабочей копии
%2
находится %3. Merkfolio ничего из этого не принимает, а отложить это невозможно.</translation>
    </message>
    <message>
        <source>unter dem Namen einer Arbeitskopie %1. Davon wurde nichts geöffnet oder übernommen.</source>
        <translation>под именем рабочей копии — %1. Ничего из этого не было открыто или принято.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: %2</source>
        <translation>Файл
%1
невозможно сохранить: %2</translation>
    </message>
    <message>
        <source>Ein Speichern der Datei
%1
wurde unterbrochen, bevor es die Backup-Dateien an ihren Platz gebracht hatte. Merkfolio hat das nachgeholt: Der Stand vor jenem Speichern ist jetzt die Backup-Datei
%2
und die älteren Backup-Dateien folgen ihr in ihrer Reihenfolge.</source>
        <translation>Сохранение файла
%1
было прервано, прежде чем резервные копии были поставлены на свои места. Merkfolio завершил этот шаг: состояние до того сохранения теперь является резервной копией
%2
а более старые резервные копии следуют за ней по порядку.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
gehört dem Benutzer %2 und lässt sich von Ihnen weder übernehmen noch entfernen. Solange sie dort liegt, wird die Datei nicht ersetzt und nur zum Lesen geöffnet. Wird die Datei nirgends mehr bearbeitet, kann %2 oder ein Administrator die Sperrdatei löschen.</source>
        <translation>Файл блокировки
%1
принадлежит пользователю %2, и вы не можете ни принять, ни удалить его. Пока он там находится, файл не заменяется и открывается только для чтения. Если файл больше нигде не редактируется, %2 или администратор может удалить файл блокировки.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird nicht geöffnet.</source>
        <translation>Файл
%1
не будет открыт.</translation>
    </message>
    <message>
        <source>Unter dem Namen der Sperrdatei
%1
liegt eine Datei des Benutzers %2. Merkfolio ändert und entfernt sie nicht, und ohne eigene Sperrdatei ist die Datei %3 nur zum Lesen geöffnet.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation>Под именем файла блокировки
%1
находится файл пользователя %2. Merkfolio не изменяет и не удаляет его, а без собственного файла блокировки файл %3 открыт только для чтения.
Сохранить файл можно только под другим именем или в другой папке.
Для этого выберите в меню «Файл» пункт «Сохранить как».</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht unter ihrem Namen speichern: Unter dem Namen ihrer Sperrdatei
%2
liegt eine Datei des Benutzers %3, die Merkfolio weder ändert noch entfernt.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>Невозможно сохранить файл %1 под его именем: под именем его файла блокировки
%2
находится файл пользователя %3, который Merkfolio не изменяет и не удаляет.
Выберите в меню «Файл» пункт «Сохранить как»,
чтобы сохранить файл под другим именем или в другой папке.
</translation>
    </message>
    <message>
        <source>Der Name der Datei
%1
ist zu lang: Merkfolio legt für sie Dateien an, deren Namen länger sind als ihrer, und so lange Namen lässt der Datenträger nicht zu. Der Name eines Merkfolios darf hier höchstens %2 Bytes lang sein (ein Buchstabe wie „ä“ zählt zwei), dieser hat %3. Geben Sie der Datei einen kürzeren Namen.</source>
        <translation>Имя файла
%1
слишком длинное: Merkfolio создаёт для него файлы, имена которых длиннее его собственного, а носитель не допускает таких длинных имён. Здесь имя дневника может иметь длину не более %2 байт (буква вроде «ä» считается за две); у этого %3. Дайте файлу более короткое имя.</translation>
    </message>
    <message>
        <source>Dateien mit der Endung „.udf“ sind die Sperrdateien, mit denen Merkfolio ein geöffnetes Merkfolio kennzeichnet; unter einem solchen Namen schreibt Merkfolio keine andere Datei. Wählen Sie einen anderen Namen.</source>
        <translation>Файлы с расширением «.udf» — это файлы блокировки, которыми Merkfolio помечает открытый дневник; под таким именем Merkfolio не записывает никакой другой файл. Выберите другое имя.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
gehört dem Benutzer %2.</source>
        <translation>Файл блокировки
%1
принадлежит пользователю %2.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt %1.</source>
        <translation>Под этим именем находится %1.</translation>
    </message>
    <message>
        <source>Ihre Änderungen sind nicht gespeichert, sie sind weiterhin im geöffneten Merkfolio: Sie können es unter einem anderen Namen speichern.</source>
        <translation>Ваши изменения не сохранены; они по-прежнему в открытом Merkfolio: вы можете сохранить его под другим именем.</translation>
    </message>
    <message>
        <source>Die Backup-Datei
%1
liegt jetzt unter
%2
weil ihr Name inzwischen belegt ist.</source>
        <translation>Резервная копия
%1
теперь находится под именем
%2
потому что её имя тем временем занято.</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Учёт рабочего времени</translation>
    </message>
    <message>
        <source>Tagesbericht %1 vom %2: %3 Mannstunden, Zeilen: %4</source>
        <translation>Ежедневный отчёт %1 от %2: %3 чел.-ч, строк: %4</translation>
    </message>
    <message>
        <source>Beim Öffnen wurden Zeiterfassungen gelöscht, die zu keiner Baustellenbesetzung ihres Tagesberichts gehören:

%1

Die Datei selbst bleibt unverändert, bis Sie speichern.</source>
        <translation>При открытии были удалены записи учёта рабочего времени, не относящиеся ни к одной записи персонала на объекте своего ежедневного отчёта:

%1

Сам файл остаётся без изменений, пока вы его не сохраните.</translation>
    </message>
</context>
<context>
    <name>HNXDropboxAuthorization</name>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Авторизация Dropbox</translation>
    </message>
    <message>
        <source>Sie müssen die Velquist-Software einmalig für Ihre Dropbox autorisieren.
Ihr Internet-Browser wird nun geöffnet und Sie werden gebeten, die Software zu autorisieren.
Dropbox wird dann einen Unterordner für den Austausch der Velquist-Dateien
mit einem Mobilgerät (Smartphone, Tablet-PC, Notebook) anlegen.

Klicken Sie auf &apos;Autorisierung abgeschlossen&apos;, wenn Sie die Autorisierung abgeschlossen haben.
</source>
        <translation>Программу Velquist необходимо один раз авторизовать для вашего Dropbox.
Сейчас откроется интернет-браузер, и вам будет предложено авторизовать программу.
Затем Dropbox создаст подпапку для обмена файлами Velquist
с мобильным устройством (смартфоном, планшетом, ноутбуком).

Нажмите «Авторизация завершена», когда закончите авторизацию.
</translation>
    </message>
    <message>
        <source>Autorisierung abgeschlossen</source>
        <translation>Авторизация завершена</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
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
        <translation>Присвоить номер</translation>
    </message>
    <message>
        <source>Geben Sie die neue Bauberichtsnummer ein</source>
        <translation>Введите новый номер отчёта</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Индекс (необязательно):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HNXEntryNumberDialogClass</name>
    <message>
        <source>Nummer vergeben</source>
        <translation>Присвоить номер</translation>
    </message>
    <message>
        <source>Vergeben Sie hier eine neue Bauberichtsnummer, sofern gewünscht.</source>
        <translation>Здесь при желании можно присвоить отчёту новый номер.</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Индекс (необязательно):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HNXEntrySelectorWidget4Audio</name>
    <message>
        <source>Diktate verwalten</source>
        <translation>Управление диктовками</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Diktate exportiert / gelöscht werden sollen.</source>
        <translation>Выберите отчёты, диктовки которых нужно экспортировать / удалить.</translation>
    </message>
    <message>
        <source>Aktueller Bautagesbericht</source>
        <translation>Текущий ежедневный отчёт</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Все ежедневные отчёты</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Определённые ежедневные отчёты (№ отчёта):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>nur erledigte Diktate</source>
        <translation>только выполненные диктовки</translation>
    </message>
    <message>
        <source>Diktate exportieren</source>
        <translation>Экспортировать диктовки</translation>
    </message>
    <message>
        <source>ausgewählte Diktate im mp3-Format exportieren</source>
        <translation>экспортировать выбранные диктовки в формате mp3</translation>
    </message>
    <message>
        <source>Diktate löschen</source>
        <translation>Удалить диктовки</translation>
    </message>
    <message>
        <source>ausgewählte Diktate löschen</source>
        <translation>удалить выбранные диктовки</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>Вы не выбрали ни одного ежедневного отчёта!</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Leistungsstand_Diktat</source>
        <translation>Ход_работ_диктовка</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Выбрать папку для экспорта</translation>
    </message>
    <message>
        <source>In den Ordner
%1
kann nicht geschrieben werden. Bitte wählen Sie einen anderen Export-Ordner.</source>
        <translation>В папку
%1
невозможно записать. Выберите другую папку для экспорта.</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Soll die Datei ersetzt werden?</source>
        <translation>В целевой папке уже есть файл
%1.
Заменить файл?</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Ошибка при экспорте файла
%1</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate exportiert.</source>
        <translation>Экспортировано диктовок: %1.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.</source>
        <translation>Удалено диктовок: %1.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
Im Zuge der Datenbank-Bereinigung werden Ihre Änderungen gespeichert.
</source>
        <translation>Удалено диктовок: %1.

Удаление данных приводит к фрагментации файла базы данных.
Очистка базы данных располагает данные таблиц непрерывно и заново организует структуру файла базы данных.
Это может значительно уменьшить размер файла.
В ходе очистки базы данных ваши изменения будут сохранены.
</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Очистить базу данных</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HNXEntrySelectorWidgetClass</name>
    <message>
        <source>Bautagesberichte auswählen</source>
        <translation>Выбрать ежедневные отчёты</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Выберите здесь ежедневные отчёты:</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Текущий ежедневный отчёт</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Все ежедневные отчёты</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>Все завершённые ежедневные отчёты</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>Все черновики</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Определённые ежедневные отчёты (№ отчёта):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation>Сохранить PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HNXEntryWidget</name>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Погода: облачность</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Погода: осадки</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Погода: ветер</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Ход работ</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Испытания</translation>
    </message>
    <message>
        <source>Eingriffe</source>
        <translation>Вмешательства</translation>
    </message>
    <message>
        <source>Vorkommnisse</source>
        <translation>Происшествия</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kein Bericht ausgewählt.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Отчёт не выбран.&lt;/b&gt;</translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation> (черновик)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Проект: %0, отчёт %1 от %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;br&gt;Bericht erstellt von: %3&lt;/b&gt;</source>
        <translation>&lt;b&gt;Проект: %0, отчёт %1 от %2&lt;br&gt;Отчёт составил: %3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 чел.</translation>
    </message>
    <message>
        <source>Diktat zum Leistungsstand</source>
        <translation>Диктовка о ходе работ</translation>
    </message>
    <message>
        <source> (Baubericht %1)</source>
        <translation> (отчёт %1)</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Фото дефектов</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits vergeben!</source>
        <translation>Номер %1 уже присвоен!</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>Номер %1 уже присвоен в файле-предшественнике %2!
Всё равно присвоить номер?</translation>
    </message>
    <message>
        <source>Bericht löschen</source>
        <translation>Удалить отчёт</translation>
    </message>
    <message>
        <source>Sie können einen abgeschlossenen Bericht nicht löschen!</source>
        <translation>Завершённый отчёт удалить нельзя!</translation>
    </message>
    <message>
        <source>Möchten Sie den Bericht wirklich löschen?</source>
        <translation>Вы действительно хотите удалить отчёт?</translation>
    </message>
    <message>
        <source>Beim Löschen des Berichts ist ein Fehler aufgetreten!</source>
        <translation>При удалении отчёта произошла ошибка!</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>Вы действительно хотите отменить изменения?</translation>
    </message>
    <message>
        <source>Wenn Sie den Bericht abschließen, können Sie keine Änderungen mehr daran vornehmen.</source>
        <translation>После завершения отчёта вносить в него изменения будет нельзя.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
Отчёт содержит невыполненную диктовку. Эта диктовка будет удалена при завершении отчёта.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
Отчёт содержит выполненную диктовку. Эта диктовка будет удалена при завершении отчёта.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
Отчёт содержит диктовку. Эта диктовка будет удалена при завершении отчёта.</translation>
    </message>
    <message>
        <source> Fortsetzen?</source>
        <translation> Продолжить?</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Завершить отчёт</translation>
    </message>
    <message>
        <source>Beim Abschließen des Berichts ist ein Fehler aufgetreten!</source>
        <translation>При завершении отчёта произошла ошибка!</translation>
    </message>
    <message>
        <source>Audioplayer</source>
        <translation>Аудиоплеер</translation>
    </message>
    <message>
        <source>Das Diktat dieses Bauberichts ist nicht mehr vorhanden.
Sie können ein neues Diktat hinzufügen.</source>
        <translation>Диктовки этого отчёта больше нет.
Вы можете добавить новую диктовку.</translation>
    </message>
    <message>
        <source>Initialisierung des Audioplayers fehlgeschlagen.</source>
        <translation>Не удалось инициализировать аудиоплеер.</translation>
    </message>
</context>
<context>
    <name>HNXEntryWidgetClass</name>
    <message>
        <source>Bautagesbericht</source>
        <translation>Ежедневный отчёт</translation>
    </message>
    <message>
        <source>Änderung speichern</source>
        <translation>Сохранить изменение</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Завершить отчёт</translation>
    </message>
    <message>
        <source>Bautenstand</source>
        <translation>Ход работ</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Участники</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Нарушения</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Стройка</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Отметки</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Материалы</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Техника</translation>
    </message>
    <message>
        <source>Tagesdaten:</source>
        <translation>Данные дня:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Datum der Baubegehung</source>
        <translation>Дата обхода стройплощадки</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Время с</translation>
    </message>
    <message>
        <source>Beginn der Baubegehung</source>
        <translation>Начало обхода стройплощадки</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Ende der Baubegehung</source>
        <translation>Конец обхода стройплощадки</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Погода:</translation>
    </message>
    <message>
        <source>Bewölkung</source>
        <translation>Облачность</translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation>Температура:</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Niederschlag:</source>
        <translation>Осадки:</translation>
    </message>
    <message>
        <source>Niederschlag</source>
        <translation>Осадки</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit:</source>
        <translation>Влажность воздуха:</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit</source>
        <translation>Влажность воздуха</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Ветер:</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Ветер</translation>
    </message>
    <message>
        <source>Messzeitpunkt:</source>
        <translation>Время измерения:</translation>
    </message>
    <message>
        <source>Uhrzeit der Messung</source>
        <translation>Время измерения</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Приёмки:</translation>
    </message>
    <message>
        <source>Von Abnahme betroffene Firmen</source>
        <translation>Фирмы, затронутые приёмкой</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Ход работ:</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Диктовка</translation>
    </message>
    <message>
        <source>Anklicken um ein mit der App für Mobilgeräte aufgenommenes Diktat abzuspielen</source>
        <translation>Нажмите, чтобы воспроизвести диктовку, записанную приложением для мобильных устройств</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Anklicken um Fotos zu bearbeiten</source>
        <translation>Нажмите, чтобы редактировать фото</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Эскиз</translation>
    </message>
    <message>
        <source>Anklicken um eine Skizze zu erstellen</source>
        <translation>Нажмите, чтобы создать эскиз</translation>
    </message>
    <message>
        <source>Leistungsstand hier eingeben</source>
        <translation>Введите ход работ здесь</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Особые происшествия:</translation>
    </message>
    <message>
        <source>Sonstige Vorkommnisse hier eingeben</source>
        <translation>Введите прочие происшествия здесь</translation>
    </message>
    <message>
        <source>Anwesende Personen:</source>
        <translation>Присутствующие лица:</translation>
    </message>
    <message>
        <source>Anwesende &quot;Am Bau Beteiligte&quot;</source>
        <translation>Присутствующие «участники строительства»</translation>
    </message>
    <message>
        <source>Baustellenbesetzung:</source>
        <translation>Персонал на объекте:</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten drucken</source>
        <translation>Печать табелей персонала на объекте</translation>
    </message>
    <message>
        <source>Am Bau präsente Firmen</source>
        <translation>Фирмы, присутствующие на объекте</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Дефекты:</translation>
    </message>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Печать списка дефектов</translation>
    </message>
    <message>
        <source>firmenbezogene Mängel bei der Ausführung</source>
        <translation>Дефекты исполнения по фирмам</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Задержки:</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Печать списка задержек</translation>
    </message>
    <message>
        <source>Im Verzug befindliche Firmen</source>
        <translation>Фирмы, допустившие задержку</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Препятствия:</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Печать списка препятствий</translation>
    </message>
    <message>
        <source>Von Behinderung betroffene Firmen</source>
        <translation>Фирмы, затронутые препятствиями</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Важные строительные работы:</translation>
    </message>
    <message>
        <source>Liste der wichtige Baumaßnahmen drucken</source>
        <translation>Печать списка важных строительных работ</translation>
    </message>
    <message>
        <source>Baumaßnahmen eingeben</source>
        <translation>Введите строительные работы</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Указания:</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Печать списка указаний</translation>
    </message>
    <message>
        <source>Weisung / Unterlassungs-Aufforderung</source>
        <translation>Указание / требование о прекращении</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Вмешательства в несущие конструкции:</translation>
    </message>
    <message>
        <source>Tragwerkseingriffe hier eingeben</source>
        <translation>Введите вмешательства в несущие конструкции здесь</translation>
    </message>
    <message>
        <source>Zusatzaufträge:</source>
        <translation>Дополнительные заказы:</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Печать списка дополнительных работ</translation>
    </message>
    <message>
        <source>Vergütungsvereinbarung</source>
        <translation>Соглашение об оплате</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Телефонные заметки:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Telefongespräche hier dokumentieren</source>
        <translation>Записывайте телефонные разговоры здесь</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Заявленные возражения:</translation>
    </message>
    <message>
        <source>Von Firmen angemeldete Bedenken</source>
        <translation>Возражения, заявленные фирмами</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Испытания / измерения:</translation>
    </message>
    <message>
        <source>Prüfungen und Messungen hier eingeben</source>
        <translation>Введите испытания и измерения здесь</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Прочие заметки:</translation>
    </message>
    <message>
        <source>Sonstige Notizen hier eingeben</source>
        <translation>Введите прочие заметки здесь</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Стройматериалы:</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Печать списка стройматериалов</translation>
    </message>
    <message>
        <source>Baustoffe hier eingeben</source>
        <translation>Введите стройматериалы здесь</translation>
    </message>
    <message>
        <source>Probekörper hergestellt.</source>
        <translation>Контрольные образцы изготовлены.</translation>
    </message>
    <message>
        <source>Anklicken wenn Probekörper erstellt</source>
        <translation>Нажмите, если контрольные образцы изготовлены</translation>
    </message>
    <message>
        <source>Bezeichnung, Datum,  Bauteil, Bauabschnitt,  Anforderungen und Datum der Ergebnisse: &lt;br&gt;siehe Kopie anliegender Baustellennotiz (Original auf der Baustelle).</source>
        <translation>Обозначение, дата, конструкция, захватка, требования и дата результатов: &lt;br&gt;см. копию прилагаемой записи со стройплощадки (оригинал на стройплощадке).</translation>
    </message>
    <message>
        <source>Übergabe von Plänen und Dokumenten:</source>
        <translation>Передача чертежей и документов:</translation>
    </message>
    <message>
        <source>Liste der übergebenen Pläne und Dokumente drucken</source>
        <translation>Печать списка переданных чертежей и документов</translation>
    </message>
    <message>
        <source>Planlieferungen hier eingeben</source>
        <translation>Введите поставки чертежей здесь</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Оборудование и техника:</translation>
    </message>
    <message>
        <source>Liste der Geräte und Maschinen drucken</source>
        <translation>Печать списка оборудования и техники</translation>
    </message>
    <message>
        <source>Geräte und Maschinen hier eingeben</source>
        <translation>Введите оборудование и технику здесь</translation>
    </message>
</context>
<context>
    <name>HNXExchangeSettingsDialog</name>
    <message>
        <source>Einstellungen speichern/laden</source>
        <translation>Сохранить/загрузить настройки</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Einstellungen laden</source>
        <translation>Загрузить настройки</translation>
    </message>
    <message>
        <source>automatische Sicherung der Einstellungen wiederherstellen</source>
        <translation>восстановить автоматическую резервную копию настроек</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Settings Exchange Files (*.sxf)</source>
        <translation>Файлы обмена настройками (*.sxf)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in %1 gespeichert werden.</source>
        <translation>Не удалось сохранить настройки в %1.</translation>
    </message>
    <message>
        <source>Vorhandene Einstellungen werden überschrieben und gehen verloren.
Möchten Sie dennoch Einstellungen laden?</source>
        <translation>Имеющиеся настройки будут перезаписаны и потеряны.
Всё равно загрузить настройки?</translation>
    </message>
    <message>
        <source>Es existieren keine gespeicherten Einstellungen.</source>
        <translation>Сохранённых настроек нет.</translation>
    </message>
    <message>
        <source>unbekannter Datentyp im Abschnitt Completertexte (Zeile %1).</source>
        <translation>неизвестный тип данных в разделе текстов автозаполнения (строка %1).</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>Не удалось прочитать файл %1.</translation>
    </message>
    <message>
        <source>unerwartetes Dateiende in Zeile %1!</source>
        <translation>неожиданный конец файла в строке %1!</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keine Einstellungen.</source>
        <translation>Файл %1 не содержит настроек.</translation>
    </message>
    <message>
        <source>%1 Einträge der Datei betreffen keine Wortlisten oder Drucktexte und wurden nicht übernommen.</source>
        <translation>Записей файла, не относящихся к спискам слов или текстам печати и не перенесённых: %1.</translation>
    </message>
    <message>
        <source>Unter dem Namen %1 liegt %2, keine gewöhnliche Datei. Merkfolio hat daraus nichts gelesen; es wurden keine Einstellungen geladen.</source>
        <translation>Под именем %1 находится %2, а не обычный файл. Merkfolio ничего оттуда не читал; настройки не загружены.</translation>
    </message>
</context>
<context>
    <name>HNXExportoptionsDialog</name>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Фирма</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Улица</translation>
    </message>
    <message>
        <source>Postleitzahl</source>
        <translation>Почтовый индекс</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Факс</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Мобильный</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Firmenliste export</source>
        <translation>Экспорт списка фирм</translation>
    </message>
    <message>
        <source>Hier können Sie einstellen, welche Felder exportiert werden</source>
        <translation>Здесь можно задать, какие поля экспортируются</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Участники строительства</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Виды работ / строительные фирмы</translation>
    </message>
    <message>
        <source>verfügbare Felder</source>
        <translation>доступные поля</translation>
    </message>
    <message>
        <source>Ausgewählte Felder</source>
        <translation>Выбранные поля</translation>
    </message>
    <message>
        <source>Trennzeichen:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>вверх</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>вниз</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens eine Liste für den Export aus.</source>
        <translation>Выберите хотя бы один список для экспорта.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens ein Feld für den Export aus.</source>
        <translation>Выберите хотя бы одно поле для экспорта.</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht geschrieben werden:
%2</source>
        <translation>Файл
%1
не удалось записать:
%2</translation>
    </message>
    <message>
        <source>Firmenliste exportieren</source>
        <translation>Экспортировать список фирм</translation>
    </message>
    <message>
        <source>Export-Dateien (*.txt *.csv)</source>
        <translation>Файлы экспорта (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Export wurde erfolgreich abgeschlossen!</source>
        <translation>Экспорт успешно завершён!</translation>
    </message>
</context>
<context>
    <name>HNXFileExistsDialogClass</name>
    <message>
        <source>Datei existiert</source>
        <translation>Файл существует</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei mit diesem Namen.
Möchten Sie die Datei ersetzen?</source>
        <translation>Файл с таким именем уже существует.
Заменить файл?</translation>
    </message>
    <message>
        <source>Für alle</source>
        <translation>Для всех</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Заменить файл</translation>
    </message>
    <message>
        <source>Datei behalten</source>
        <translation>Оставить файл</translation>
    </message>
</context>
<context>
    <name>HNXFileLineEdit</name>
    <message>
        <source>Dokument auswählen</source>
        <translation>Выбрать документ</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Открыть документ</translation>
    </message>
    <message>
        <source>Dokument entfernen</source>
        <translation>Удалить документ</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Der Zähler konnte nicht gelesen werden.</source>
        <translation>Не удалось прочитать счётчик.</translation>
    </message>
    <message>
        <source>Der Zähler konnte nicht gespeichert werden.</source>
        <translation>Не удалось сохранить счётчик.</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Сохранить документ</translation>
    </message>
    <message>
        <source>Bitte speichern Sie zunächst das Projekt, anschließend können Sie Dokumente hizufügen.</source>
        <translation>Сначала сохраните проект, после этого можно будет добавлять документы.</translation>
    </message>
    <message>
        <source>Der Ordner für das Speichern der Dokumente konnte nicht erstellt werden.</source>
        <translation>Не удалось создать папку для сохранения документов.</translation>
    </message>
    <message>
        <source>Die gewählte Datei konnte nicht kopiert werden.</source>
        <translation>Не удалось скопировать выбранный файл.</translation>
    </message>
    <message>
        <source>Dokument wurde nicht gefunden</source>
        <translation>Документ не найден</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt %2 statt eines Ordners. Merkfolio legt dort keine Dokumente ab und hat nichts daran geändert.</source>
        <translation>Под именем
%1
находится %2, а не папка. Merkfolio не сохраняет там документы и ничего там не изменил.</translation>
    </message>
    <message>
        <source>Der Ordner
%1
gehört dem Benutzer %2. Merkfolio legt dort keine Dokumente ab, weil dieser Benutzer die Dateien darin austauschen könnte.</source>
        <translation>Папка
%1
принадлежит пользователю %2. Merkfolio не сохраняет там документы, потому что этот пользователь может подменить находящиеся в ней файлы.</translation>
    </message>
    <message>
        <source>Die gewählte Datei
%1
ist %2, keine gewöhnliche Datei.</source>
        <translation>Выбранный файл
%1
является объектом «%2», а не обычным файлом.</translation>
    </message>
</context>
<context>
    <name>HNXFileSizeConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Einstellungen Stammdaten Export</source>
        <translation>Настройки экспорта основных данных</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Dateigröße ein, ab der beim Laden eine
Aufforderung zum Anlegen einer Folgedatei angezeigt wird.
Hiermit wird das übermäßige Anwachsen der Datei vermieden.
</source>
        <translation>Здесь задаётся размер файла, начиная с которого при загрузке
предлагается создать файл-продолжение.
Это предотвращает чрезмерный рост файла.
</translation>
    </message>
    <message>
        <source>Dateigröße (in MB):</source>
        <translation>Размер файла (в МБ):</translation>
    </message>
</context>
<context>
    <name>HNXFileSizeDialog</name>
    <message>
        <source>Datei-Information</source>
        <translation>Информация о файле</translation>
    </message>
    <message>
        <source>für diese Datei nicht mehr anzeigen</source>
        <translation>больше не показывать для этого файла</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HNXFotoConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Размер фотографий</translation>
    </message>
    <message>
        <source>Hier können Sie festlegen auf welche Pixelanzahl große Fotos komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte Fotos.</source>
        <translation>Здесь можно задать, до какого числа пикселей сжимаются большие фотографии.
С ростом значения повышается и качество изображения, и размер файла.
Сжимаются только вновь добавленные фотографии.</translation>
    </message>
    <message>
        <source>Fotos komprimieren auf:</source>
        <translation>Сжимать фотографии до:</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> пикс.</translation>
    </message>
</context>
<context>
    <name>HNXFtpClient</name>
    <message>
        <source>Keine Verbindung zum Server.</source>
        <translation>Нет соединения с сервером.</translation>
    </message>
    <message>
        <source>Ungültiger Ordnername.</source>
        <translation>Недопустимое имя папки.</translation>
    </message>
</context>
<context>
    <name>HNXFtpHandler</name>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Исходный файл пуст.
Не удалось создать фотоальбом.</translation>
    </message>
    <message>
        <source>Ziel-Dateiname ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Имя целевого файла пустое.
Не удалось создать фотоальбом.</translation>
    </message>
    <message>
        <source>Temporäre HTML-Datei konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Не удалось открыть временный HTML-файл.
Не удалось создать фотоальбом.</translation>
    </message>
    <message>
        <source>Hochladen der Datei fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Не удалось загрузить файл.
Ошибка FTP:
</translation>
    </message>
    <message>
        <source>Verbinden mit dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Не удалось подключиться к FTP-серверу:
 %1
.
Ошибка FTP:
</translation>
    </message>
    <message>
        <source>Login bei dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Не удалось войти на FTP-сервер:
 %1
.
Ошибка FTP:
</translation>
    </message>
    <message>
        <source>Zugriff auf die Dateiliste des Server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Нет доступа к списку файлов сервера:
 %1
.
Ошибка FTP:
</translation>
    </message>
    <message>
        <source>Ordner %1 konnte auf dem Server nicht angelegt werden.
FTP-Fehler:
</source>
        <translation>Не удалось создать папку %1 на сервере.
Ошибка FTP:
</translation>
    </message>
</context>
<context>
    <name>HNXHelpWindow</name>
    <message>
        <source>Merkfolio-Hilfe</source>
        <translation>Справка Merkfolio</translation>
    </message>
</context>
<context>
    <name>HNXImageEditorWidget</name>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>Вы не выбрали объект.
Объект выбирается щелчком мыши.
Несколько объектов выбираются щелчком при нажатой клавише Ctrl.
</translation>
    </message>
    <message>
        <source>Foto bearbeiten</source>
        <translation>Редактировать фото</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Skizze erstellen</source>
        <translation>Создать эскиз</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Эскиз</translation>
    </message>
    <message>
        <source>Folgende Schriften sind auf Ihrem System nicht installiert:</source>
        <translation>Следующие шрифты не установлены в вашей системе:</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Skizzeneditors nutzen zu können.</source>
        <translation>
Установите эти шрифты, чтобы пользоваться всеми функциями редактора эскизов.</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Fotoeditors nutzen zu können.</source>
        <translation>
Установите эти шрифты, чтобы пользоваться всеми функциями фоторедактора.</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Skizzeneditor</source>
        <translation>Отсутствующие шрифты в редакторе эскизов</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Fotoeditor</source>
        <translation>Отсутствующие шрифты в фоторедакторе</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Freihand zeichnen</source>
        <translation>Рисовать от руки</translation>
    </message>
    <message>
        <source>Linie einfügen</source>
        <translation>Вставить линию</translation>
    </message>
    <message>
        <source>Linienzug einfügen</source>
        <translation>Вставить ломаную линию</translation>
    </message>
    <message>
        <source>Text  einfügen</source>
        <translation>Вставить текст</translation>
    </message>
    <message>
        <source>Quadrat  einfügen</source>
        <translation>Вставить квадрат</translation>
    </message>
    <message>
        <source>Rechteck einfügen</source>
        <translation>Вставить прямоугольник</translation>
    </message>
    <message>
        <source>Kreis einfügen</source>
        <translation>Вставить круг</translation>
    </message>
    <message>
        <source>Ellipse einfügen</source>
        <translation>Вставить эллипс</translation>
    </message>
    <message>
        <source>Symbol einfügen</source>
        <translation>Вставить символ</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach links drehen</source>
        <translation>Повернуть выбранные объекты влево</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach rechts drehen</source>
        <translation>Повернуть выбранные объекты вправо</translation>
    </message>
    <message>
        <source>Objekt vergrößern</source>
        <translation>Увеличить объект</translation>
    </message>
    <message>
        <source>Objekt verkleinern</source>
        <translation>Уменьшить объект</translation>
    </message>
    <message>
        <source>Hintergrund nach links drehen</source>
        <translation>Повернуть фон влево</translation>
    </message>
    <message>
        <source>Hintergrund nach rechts drehen</source>
        <translation>Повернуть фон вправо</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Изменить цвет</translation>
    </message>
    <message>
        <source>Linienstärke ändern</source>
        <translation>Изменить толщину линии</translation>
    </message>
    <message>
        <source>Eigenes Symbol erstellen</source>
        <translation>Создать собственный символ</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Символы</translation>
    </message>
    <message>
        <source>Das bearbeitete Bild konnte nicht gespeichert werden.</source>
        <translation>Не удалось сохранить отредактированное изображение.</translation>
    </message>
    <message>
        <source>Die Skizze konnte nicht gespeichert werden.</source>
        <translation>Не удалось сохранить эскиз.</translation>
    </message>
    <message>
        <source>Zeichnung</source>
        <translation>Чертёж</translation>
    </message>
    <message>
        <source>Die Skizze wurde gespeichert, konnte aber dem Bericht nicht als Foto hinzugefügt werden.</source>
        <translation>Эскиз сохранён, но его не удалось добавить в отчёт как фотографию.</translation>
    </message>
    <message>
        <source>Änderungen übernehmen</source>
        <translation>Применить изменения</translation>
    </message>
    <message>
        <source>Ihre Änderungen werden jetzt in das Bild übernommen.
Dieser Vorgang lässt sich nicht rückgängig machen.</source>
        <translation>Ваши изменения сейчас будут применены к изображению.
Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Отменить изменения?</translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation>Выбрать цвет объекта</translation>
    </message>
    <message>
        <source>Objekte drehen</source>
        <translation>Повернуть объекты</translation>
    </message>
    <message>
        <source>Selektierte Objekte vergrößern</source>
        <translation>Увеличить выбранные объекты</translation>
    </message>
    <message>
        <source>Selektierte Objekte verkleinern</source>
        <translation>Уменьшить выбранные объекты</translation>
    </message>
    <message>
        <source>Pfeil einfügen</source>
        <translation>Вставить стрелку</translation>
    </message>
    <message>
        <source>Doppelpfeil einfügen</source>
        <translation>Вставить двойную стрелку</translation>
    </message>
    <message>
        <source>Dreieck einfügen</source>
        <translation>Вставить треугольник</translation>
    </message>
    <message>
        <source>Zahlensymbol einfügen</source>
        <translation>Вставить числовой символ</translation>
    </message>
    <message>
        <source>weiteres Symbol einfügen</source>
        <translation>Вставить другой символ</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Pfeile</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Правка</translation>
    </message>
</context>
<context>
    <name>HNXImageExportName</name>
    <message>
        <source>Leistungsstand</source>
        <translation>Ход работ</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Дефекты</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Препятствия</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Строительные работы</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Стройматериалы</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Отчёт</translation>
    </message>
</context>
<context>
    <name>HNXImageExportSelectorDialog</name>
    <message>
        <source>Bilder-Export</source>
        <translation>Экспорт изображений</translation>
    </message>
    <message>
        <source>Sie haben keinen Bericht ausgewählt.</source>
        <translation>Вы не выбрали отчёт.</translation>
    </message>
    <message>
        <source>Sie haben keine Foto-Kategorie ausgewählt.</source>
        <translation>Вы не выбрали категорию фотографий.</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Выбрать папку для экспорта</translation>
    </message>
</context>
<context>
    <name>HNXImageExportSelectorDialogClass</name>
    <message>
        <source>Bilder Export</source>
        <translation>Экспорт изображений</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Выберите здесь ежедневные отчёты:</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Все ежедневные отчёты</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>Все завершённые ежедневные отчёты</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>Все черновики</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Текущий ежедневный отчёт</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Определённые ежедневные отчёты (№ отчёта):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Fotokategorien aus:</source>
        <translation>Выберите здесь категории фотографий:</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Ход работ</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Дефекты</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Препятствия</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Важные строительные работы</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Стройматериалы</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier das Datei-Format aus:</source>
        <translation>Выберите здесь формат файла:</translation>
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
        <translation>Выбрать папку для экспорта</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HNXImageFileFormatDialogClass</name>
    <message>
        <source>Bilder Export</source>
        <translation>Экспорт изображений</translation>
    </message>
    <message>
        <source>Wählen Sie das Dateiformat für den Bilder-Export</source>
        <translation>Выберите формат файла для экспорта изображений</translation>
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
        <translation>Закрыть</translation>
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
        <translation>Порядок изображений
можно изменить перетаскиванием:
щёлкните запись в списке
мышью
 и перетащите её в нужное место.</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Добавить изображения</translation>
    </message>
    <message>
        <source>Ordner hinzufügen</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>Bilder entfernen</source>
        <translation>Удалить изображения</translation>
    </message>
    <message>
        <source>Alle Bilder entfernen</source>
        <translation>Удалить все изображения</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Экспортировать изображения</translation>
    </message>
    <message>
        <source>In das Bild zeichnen und schreiben</source>
        <translation>Рисовать и писать на изображении</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Размер фотографий</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Размер эскизов</translation>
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
        <translation>Выбрать источник</translation>
    </message>
    <message>
        <source>&amp;Anderes Merkfolio</source>
        <translation>&amp;Другой Merkfolio</translation>
    </message>
    <message>
        <source>&amp;Externe Adress-Datei</source>
        <translation>&amp;Внешний файл адресов</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Merkfolio-Datei auswählen</source>
        <translation>Выбрать файл Merkfolio</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Zu importierende Adressdatei auswählen</source>
        <translation>Выберите импортируемый файл адресов</translation>
    </message>
    <message>
        <source>Adressdateien (*.csv *.txt *asc *.tab *.prn);;alle Dateien (*.*)</source>
        <translation>Файлы адресов (*.csv *.txt *asc *.tab *.prn);;все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>HNXItemDelegate</name>
    <message>
        <source>Neu...</source>
        <translation>Создать...</translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Персонал на объекте</translation>
    </message>
    <message>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Sie haben eine ungültigen Wert eingegeben.</source>
        <translation>Вы ввели недопустимое значение.</translation>
    </message>
    <message>
        <source>Mängeltabelle</source>
        <translation>Таблица дефектов</translation>
    </message>
    <message>
        <source>Es existiert bereits ein Mangel mit dieser Beschreibung.</source>
        <translation>Дефект с таким описанием уже существует.</translation>
    </message>
</context>
<context>
    <name>HNXLanguageWidget</name>
    <message>
        <source>Sprache wurde geändert</source>
        <translation>Язык изменён</translation>
    </message>
    <message>
        <source>Soll das Programm jetzt neu gestartet werden?</source>
        <translation>Перезапустить программу сейчас?</translation>
    </message>
    <message>
        <source>(Die neue Spracheinstellung erfordert einen Programm-Neustart)</source>
        <translation>(Новая настройка языка требует перезапуска программы)</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Перезапустить сейчас</translation>
    </message>
    <message>
        <source>Später neu starten</source>
        <translation>Перезапустить позже</translation>
    </message>
</context>
<context>
    <name>HNXLanguageWidgetClass</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Выбор языка</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Выберите язык</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Englisch USA</source>
        <translation>Английский (США)</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.</source>
        <translation>Выбранный язык будет включён после перезапуска программы.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HNXMailDialog</name>
    <message>
        <source>$Projektname, Bautagesbericht $Nummer vom $Datum</source>
        <translation>$Проект, ежедневный отчёт $Номер от $Дата</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

mit anliegender PDF-Datei erhalten Sie den Bautagesbericht $Nummer vom $Datum zur Kenntnisnahme und ggf. Erledigung der dort festgehaltenen Aufgaben.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Уважаемые дамы и господа!

В прилагаемом PDF-файле направляем вам ежедневный отчёт $Номер от $Дата для ознакомления и, при необходимости, выполнения зафиксированных в нём задач.

С уважением,

Руководство строительства</translation>
    </message>
    <message>
        <source>Adressliste hinzugefügt</source>
        <translation>Список адресов добавлен</translation>
    </message>
    <message>
        <source>Soll die neue Adressliste mit Firmeneinträgen vorausgefüllt werden?</source>
        <translation>Заполнить новый список адресов записями фирм?</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Вы действительно хотите удалить выбранную запись?</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Сбросить e-mail</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>Вы действительно хотите сбросить текст и тему письма?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Adress-Liste aus, um die Empfänger festzulegen!</source>
        <translation>Выберите список адресов, чтобы задать получателей!</translation>
    </message>
    <message>
        <source>Sie haben keine Empfänger festgelegt!</source>
        <translation>Вы не задали получателей!</translation>
    </message>
    <message>
        <source>Sie müssen mindestens einen Empfänger festlegen, der die E-Mail nicht als BCC empfängt!
Es empfiehlt sich, sich persönlich als einzigen NICHT-BCC Empfänger einzutragen.</source>
        <translation>Необходимо задать хотя бы одного получателя, который получит письмо не как скрытую копию!
Рекомендуется указать себя единственным получателем НЕ в скрытой копии.</translation>
    </message>
    <message>
        <source>$Projektname</source>
        <translation>$Проект</translation>
    </message>
    <message>
        <source>$Nummer</source>
        <translation>$Номер</translation>
    </message>
    <message>
        <source>$Datum</source>
        <translation>$Дата</translation>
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
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Тема письма:</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Текст письма:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Восстановить стандартный текст</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Получатели</translation>
    </message>
    <message>
        <source>Firmenliste in aktuelle Adressliste importieren</source>
        <translation>Импортировать список фирм в текущий список адресов</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Senden</source>
        <translation>Сохранить &amp;&amp; отправить</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Schließen</source>
        <translation>Сохранить &amp;&amp; закрыть</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HNXMailLauncher</name>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Das Programm &quot;%1&quot; zum Öffnen des E-Mail-Programms wurde nicht gefunden. Bitte installieren Sie es (Paket xdg-utils), da ein E-Mail-Versand ansonsten nicht möglich ist!</source>
        <translation>Программа «%1» для открытия почтовой программы не найдена. Установите её (пакет xdg-utils), иначе отправка e-mail невозможна!</translation>
    </message>
    <message>
        <source>Der Anhang der E-Mail konnte nicht bereitgestellt werden. Die E-Mail wurde nicht versendet.</source>
        <translation>Не удалось подготовить вложение письма. Письмо не отправлено.</translation>
    </message>
    <message>
        <source>Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein Standard-E-Mail-Programm aktiviert und ob Sie ein E-Mail-Account eingerichtet haben!</source>
        <translation>Отправка не удалась! Проверьте, включена ли почтовая программа по умолчанию и настроена ли учётная запись e-mail!</translation>
    </message>
</context>
<context>
    <name>HNXMainWindow</name>
    <message>
        <source>Firmenliste nach Pocket PC exportieren</source>
        <translation>Экспортировать список фирм на Pocket PC</translation>
    </message>
    <message>
        <source>Export-Dateien (*.mfm)</source>
        <translation>Файлы экспорта (*.mfm)</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Ежедневные отчёты</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Календарь отчётов</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Фото хода работ</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Фото дефектов</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Фото препятствий</translation>
    </message>
    <message>
        <source>Bilder Wichtige Baumaßnahmen</source>
        <translation>Фото важных строительных работ</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Фото стройматериалов</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Volltextsuche</source>
        <translation>Полнотекстовый поиск</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Выключить проверку орфографии</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung ein</source>
        <translation>Включить проверку орфографии</translation>
    </message>
    <message>
        <source>Bautagesberichte wieder einschalten</source>
        <translation>Снова показать ежедневные отчёты</translation>
    </message>
    <message>
        <source>Sie können die Liste der Bautagesberichte über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>Список ежедневных отчётов можно снова показать щелчком правой кнопки мыши по панели инструментов или строке меню.</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender wieder einschalten</source>
        <translation>Снова показать календарь отчётов</translation>
    </message>
    <message>
        <source>Sie können den Bauberichts-Kalender über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>Календарь отчётов можно снова показать щелчком правой кнопки мыши по панели инструментов или строке меню.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Bitte speichern Sie die Datei in dem von ActiveSync zur Verfügung gestellten Pocket PC Ordner. Fortsetzen?</source>
        <translation>Сохраните файл в папке Pocket PC, предоставленной ActiveSync. Продолжить?</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Очистить базу данных</translation>
    </message>
    <message>
        <source>Die Datenbank wird jetzt bereinigt.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>Сейчас выполняется очистка базы данных.
Для больших баз данных это может занять несколько минут.

Не прерывайте этот процесс и не выключайте компьютер.
</translation>
    </message>
    <message>
        <source>Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.</source>
        <translation>Из-за ошибки SQL базу данных не удалось очистить.</translation>
    </message>
    <message>
        <source>Beim Speichern der bereinigten Datenbank ist ein Fehler aufgetreten!</source>
        <translation>При сохранении очищенной базы данных произошла ошибка!</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>База данных успешно очищена.
Размер файла уменьшен с %1 до %2.</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>База данных успешно очищена.
</translation>
    </message>
    <message>
        <source>Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich.</source>
        <translation>Для образца проекта очистка базы данных невозможна.</translation>
    </message>
    <message>
        <source> Verringern der Datenbankgröße durch Bereinigung der Datenbank

Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation> Уменьшение размера базы данных очисткой

Некоторые операции с базой данных, например удаление данных, приводят к фрагментации файла базы данных.
Очистка базы данных располагает данные таблиц непрерывно и заново организует структуру файла базы данных.
Особенно после удаления фотографий это может значительно уменьшить размер файла.
</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Vor dem Bereinigen der Datenbank werden die Änderungen gespeichert.
</source>
        <translation>Документ был изменён.
Перед очисткой базы данных изменения будут сохранены.
</translation>
    </message>
    <message>
        <source>Speichern und Bereinigen der Datenbank</source>
        <translation>Сохранить и очистить базу данных</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>При сохранении документа произошла ошибка!
Базу данных не удалось очистить.
</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Сохранить документ</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gespeichert werden, da die Datei
%1
schreibgeschützt ist.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>Документ невозможно сохранить, так как файл
%1
доступен только для чтения.

Сохранить изменения в новом файле?</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Dokument geändert</source>
        <translation>Документ изменён</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>Документ был изменён. Сохранить изменения?</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Die Datei 
%1
ist jedoch schreibgeschützt.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>Документ был изменён.
Однако файл 
%1
доступен только для чтения.

Сохранить изменения в новом файле?</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>При сохранении документа произошла ошибка!</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Открыть документ</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2 *.mfo)</source>
        <translation>Merkfolio (*.mf2 *.mfo)</translation>
    </message>
    <message>
        <source>Dateiformat</source>
        <translation>Формат файла</translation>
    </message>
    <message>
        <source>Sie haben eine Datei mit einem alten Dateiformat ausgewählt. Wenn Sie die Datei öffnen möchten, muss diese in das aktuelle Format umgewandelt werden. Sie können dazu ein Konvertierungs-Tool von</source>
        <translation>Вы выбрали файл в старом формате. Чтобы открыть файл, его нужно преобразовать в текущий формат. Для этого можно загрузить программу преобразования с</translation>
    </message>
    <message>
        <source>herunterladen. Möchten Sie das Tool jetzt herunterladen?</source>
        <translation>. Загрузить программу сейчас?</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!</source>
        <translation>При открытии выбранного документа произошла ошибка!</translation>
    </message>
    <message>
        <source>Diese Datei hat eine Größe von %1 MB.
Sie können eine Folgedatei anlegen, indem Sie die Stammdaten exportieren.</source>
        <translation>Размер этого файла %1 МБ.
Можно создать файл-продолжение, экспортировав основные данные.</translation>
    </message>
    <message>
        <source>Beim Schließen des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>При закрытии документа произошла ошибка!</translation>
    </message>
    <message>
        <source>Beim Erstellen eines neuen Dokuments ist ein Fehler aufgetreten!</source>
        <translation>При создании нового документа произошла ошибка!</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>Образец проекта невозможно сохранить.</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Открыть образец проекта</translation>
    </message>
    <message>
        <source>Das Musterprojekt konnte nicht geöffnet werden.</source>
        <translation>Не удалось открыть образец проекта.</translation>
    </message>
    <message>
        <source>Merkfolio</source>
        <translation>Merkfolio</translation>
    </message>
    <message>
        <source>Neues Dokument - Merkfolio</source>
        <translation>Новый документ - Merkfolio</translation>
    </message>
    <message>
        <source>%0 - Merkfolio</source>
        <translation>%0 - Merkfolio</translation>
    </message>
    <message>
        <source>Austausch-Datei wählen</source>
        <translation>Выбрать файл обмена</translation>
    </message>
    <message>
        <source>Austauschdatei (*.mfx)</source>
        <translation>Файл обмена (*.mfx)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Die Hilfe-Datei %1 fehlt oder ist beschädigt.</source>
        <translation>Файл справки %1 отсутствует или повреждён.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;freshcheck.exe&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>Проверка обновлений невозможна,
так как в папке
%1
нет файла &apos;freshcheck.exe&apos;.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;config.txt&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>Проверка обновлений невозможна,
так как в папке
%1
нет файла &apos;config.txt&apos;.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;versions.txt&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>Проверка обновлений невозможна,
так как в папке
%1
нет файла &apos;versions.txt&apos;.</translation>
    </message>
    <message>
        <source>Update Test</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Der Updateserver ist nicht erreichbar.
Bitte versuchen sie es später erneut.</source>
        <translation>Сервер обновлений недоступен.
Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates ist eine Internetverbindung erforderlich.
Bitte stellen Sie die Verbindung her und versuchen Sie es anschließend erneut.</source>
        <translation>Для проверки обновлений требуется подключение к интернету.
Установите подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>Merkfolio – das Bautagebuch für Ihre Baustelle

Version %1</source>
        <translation>Merkfolio – журнал производства работ для вашей стройки

Версия %1</translation>
    </message>
    <message>
        <source>Bilder werden exportiert...</source>
        <translation>Экспорт изображений...</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Экспорт изображений</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Ошибка при экспорте файла
%1</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation>В целевой папке уже есть файл
%1.
Заменить файл?</translation>
    </message>
    <message>
        <source>Die Auswahl enthielt keine Bilder.</source>
        <translation>Выбор не содержал изображений.</translation>
    </message>
    <message>
        <source>%1 Bilder wurden exportiert.</source>
        <translation>Экспортировано изображений: %1.</translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation>Изображения не были экспортированы.</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Отчёт %2.pdf</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>Вы не выбрали ни одного ежедневного отчёта!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Выберите здесь ежедневные отчёты:</translation>
    </message>
    <message>
        <source>%1 - Berichte %2-%3.pdf</source>
        <translation>%1 - Отчёты %2-%3.pdf</translation>
    </message>
    <message>
        <source>%1 - geschlossene Berichte.pdf</source>
        <translation>%1 - завершённые отчёты.pdf</translation>
    </message>
    <message>
        <source>%1 - Entwürfe.pdf</source>
        <translation>%1 - черновики.pdf</translation>
    </message>
    <message>
        <source> Firmenliste.pdf</source>
        <translation> Список фирм.pdf</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>Ошибка в файле %1, строка %2!

Сообщение:
%3</translation>
    </message>
    <message>
        <source>Das Modul Rechtschreibprüfung ist nicht geladen!</source>
        <translation>Модуль проверки орфографии не загружен!</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Проверка орфографии</translation>
    </message>
    <message>
        <source>keine Rechtschreibprüfung für das aktive Eingabefeld möglich!</source>
        <translation>Для активного поля ввода проверка орфографии невозможна!</translation>
    </message>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Синхронизация Dropbox</translation>
    </message>
    <message>
        <source>Sie speichern eine Datei, für die Dropbox Synchronisation eingeschaltet ist unter einem anderen Namen / Ordner.
Für diese neue Datei ist Dropbox Synchronisation ausgeschaltet.</source>
        <translation>Вы сохраняете файл, для которого включена синхронизация Dropbox, под другим именем / в другой папке.
Для этого нового файла синхронизация Dropbox выключена.</translation>
    </message>
    <message>
        <source>Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!
Um Dateien über Dropbox zu synchronisieren, müssen Sie sich auf der Internetseite von Dropbox registrieren und die Dropbox-Software installieren.
Falls Sie dies bereits getan und in der Dropbox-Software einen Dropbox-Ordner eingerichtet haben, klicken Sie auf &quot;Dropbox-Ordner wählen&quot; und wählen Sie diesen Ordner aus.</source>
        <translation>Папка Dropbox в вашей системе не найдена!
Чтобы синхронизировать файлы через Dropbox, зарегистрируйтесь на сайте Dropbox и установите программу Dropbox.
Если вы уже это сделали и создали папку Dropbox в программе Dropbox, нажмите «Выбрать папку Dropbox» и выберите эту папку.</translation>
    </message>
    <message>
        <source>Fehler beim Zugriff auf Dropbox-Ordner
%1.
Falls dies nicht der von Ihnen genutzte Dropbox-Ordner ist, klicken Sie auf &quot;Dropbox-Ordner wählen&quot;.</source>
        <translation>Ошибка доступа к папке Dropbox
%1.
Если это не та папка Dropbox, которой вы пользуетесь, нажмите «Выбрать папку Dropbox».</translation>
    </message>
    <message>
        <source>Der Dropbox-Ordner
%1
existiert nicht.
Falls dies nicht der von Ihnen genutzte Dropbox-Ordner ist,klicken Sie auf &quot;Dropbox-Ordner wählen&quot;.</source>
        <translation>Папка Dropbox
%1
не существует.
Если это не та папка Dropbox, которой вы пользуетесь, нажмите «Выбрать папку Dropbox».</translation>
    </message>
    <message>
        <source>Dropbox Fehler</source>
        <translation>Ошибка Dropbox</translation>
    </message>
    <message>
        <source>Bei Auswahl des Dropbox-Ordners müssen Sie den Dropbox-Hauptordner auswählen.
Die Auswahl eines Dropbox-Unterordners führt dazu, dass keine Synchronisation stattfindet.</source>
        <translation>При выборе папки Dropbox необходимо выбрать главную папку Dropbox.
Если выбрать подпапку Dropbox, синхронизация выполняться не будет.</translation>
    </message>
    <message>
        <source>Dropbox-Ordner wählen</source>
        <translation>Выбрать папку Dropbox</translation>
    </message>
    <message>
        <source>Dropbox-Hauptordner wählen</source>
        <translation>Выбрать главную папку Dropbox</translation>
    </message>
    <message>
        <source>Für folgende Dokumente ist die Synchronisation über Dropbox eingeschaltet:
</source>
        <translation>Для следующих документов включена синхронизация через Dropbox:
</translation>
    </message>
    <message>
        <source>Synchronisation über Dropbox für diese Dokumente jetzt ausschalten?</source>
        <translation>Выключить сейчас синхронизацию через Dropbox для этих документов?</translation>
    </message>
    <message>
        <source>Synchronisation ausschalten</source>
        <translation>Выключить синхронизацию</translation>
    </message>
    <message>
        <source>Fehler Dropbox Synchronisation</source>
        <translation>Ошибка синхронизации Dropbox</translation>
    </message>
    <message>
        <source>Die Synchronisation der Datei %1 konnte nicht durchgeführt werden.</source>
        <translation>Не удалось синхронизировать файл %1.</translation>
    </message>
    <message>
        <source>Der Unterordner &apos;%1&apos; exisitiert nicht in Ihrem Dropbox-Ordner %2.
Die Synchronisation konnte nicht durchgeführt werden.</source>
        <translation>Подпапка &apos;%1&apos; не существует в вашей папке Dropbox %2.
Синхронизацию выполнить не удалось.</translation>
    </message>
    <message>
        <source>Die Datei im Dropbox-Ordner wurde während der Bearbeitung der lokalen Datei geändert.
</source>
        <translation>Файл в папке Dropbox был изменён во время редактирования локального файла.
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
        <translation>Из-за этого возник конфликт. Разрешить его можно следующим образом:

1. Изменённый вами документ становится текущей версией документа.
  Версия из Dropbox сохраняется как 
  %1
  .

2. Версия документа из Dropbox становится текущей версией документа.
  Ваши изменения сохраняются как 
  %2
  .
</translation>
    </message>
    <message>
        <source>Aktuelle Änderungen behalten</source>
        <translation>Оставить текущие изменения</translation>
    </message>
    <message>
        <source>Dropbox-Version behalten</source>
        <translation>Оставить версию из Dropbox</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die Dropbox-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Ошибка при закрытии документа.
Файл Dropbox %1 не удалось скопировать в папку
%2.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist fehlgeschlagen.
Die Dropbox-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Синхронизация Dropbox не удалась.
Файл Dropbox %1 не удалось скопировать в папку
%2.</translation>
    </message>
    <message>
        <source>Datei Backup</source>
        <translation>Резервная копия файла</translation>
    </message>
    <message>
        <source>Von der Datei
%1
 wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>Резервная копия файла
%1
 создана как
%2.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Dokuments
%1
.
</source>
        <translation>Ошибка при открытии документа
%1
.
</translation>
    </message>
    <message>
        <source>Backup der Dropbox-Datei</source>
        <translation>Резервная копия файла Dropbox</translation>
    </message>
    <message>
        <source>Von der Dropbox-Datei
%1
wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>Резервная копия файла Dropbox
%1
создана как
%2.</translation>
    </message>
    <message>
        <source>Das Backup der Dropbox-Datei ist fehlgeschlagen.
Die Datei
%1
konte nicht nach
%2
kopiert werden.</source>
        <translation>Не удалось создать резервную копию файла Dropbox.
Файл
%1
не удалось скопировать в
%2.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist fehlgeschlagen.
Das Dokument %1 konnte nicht in den Dropbox Ordner
%2
kopiert werden.</source>
        <translation>Синхронизация Dropbox не удалась.
Документ %1 не удалось скопировать в папку Dropbox
%2.</translation>
    </message>
    <message>
        <source>Für folgende Dateien liegen neue Versionen vor:

</source>
        <translation>Для следующих файлов есть новые версии:

</translation>
    </message>
    <message>
        <source>
Dropbox-Synchronisation jetzt starten?
</source>
        <translation>
Запустить синхронизацию Dropbox сейчас?
</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation starten</source>
        <translation>Запустить синхронизацию Dropbox</translation>
    </message>
    <message>
        <source>Sie können ein neues Merkfolio von einem anderen Gerät über zwei Wege synchronisieren:

1. Sie wählen die Merkfoliodatei (.mf2), die Sie mit der App per Dropbox hochgeladen haben (Import-Export-Modus).

2. Sie wählen die Austauschdatei (.mfx), die Sie aus der App per Dropbox exportiert haben (Bericht-Export-Modus).

In beiden Fällen wird auf diesem Computer ein neues Merkfolio mit den vorhandenen Inhalten erstellt und für künftige Synchronisationen mit der Dropbox angemeldet.</source>
        <translation>Новый Merkfolio с другого устройства можно синхронизировать двумя способами:

1. Выберите файл Merkfolio (.mf2), который вы загрузили из приложения через Dropbox (режим импорта-экспорта).

2. Выберите файл обмена (.mfx), который вы экспортировали из приложения через Dropbox (режим экспорта отчётов).

В обоих случаях на этом компьютере создаётся новый Merkfolio с имеющимся содержимым, который регистрируется в Dropbox для будущих синхронизаций.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.
Der Vorgang wird abgebrochen.</source>
        <translation>Ошибка в папке Dropbox:
Подпапка &apos;%1&apos; не существует в папке Dropbox
 %2.
Операция прерывается.</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2 *.mfx)</source>
        <translation>Merkfolio (*.mf2 *.mfx)</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei aus dem Dropbox-Ordner %1 wählen.
Der Vorgang wird abgebrochen.</source>
        <translation>Необходимо выбрать файл из папки Dropbox %1.
Операция прерывается.</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument bereits eingeschaltet.</source>
        <translation>Для этого документа синхронизация уже включена.</translation>
    </message>
    <message>
        <source>Das Dokument wird in einen lokalen Ordner kopiert und steht dort zur Bearbeitung zur Verfügung.
Bearbeiten Sie immer die Datei in diesem Ordner und nie im Dropbox-Ordner!
Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Vorgang fortsetzen?</source>
        <translation>Документ копируется в локальную папку и доступен там для редактирования.
Всегда редактируйте файл в этой папке и никогда в папке Dropbox!
Следите за тем, чтобы документ никогда не редактировался одновременно на обоих устройствах, иначе возникнет конфликт.

Продолжить?</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument bearbeiten und speichern wollen.
</source>
        <translation>В следующем диалоге выберите папку, в которой вы хотите редактировать и сохранять документ.
</translation>
    </message>
    <message>
        <source>%1 besteht bereits.
</source>
        <translation>%1 уже существует.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Заменить файл</translation>
    </message>
    <message>
        <source>Anderen Ordner wählen</source>
        <translation>Выбрать другую папку</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Ordner
 %2
 kopiert.</source>
        <translation>Документ %1 копируется в папку
 %2
.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
 %2
 fehlgeschlagen.

</source>
        <translation>Не удалось скопировать документ %1 в папку
 %2
.

</translation>
    </message>
    <message>
        <source>Das Dokument ist momentan zur Bearbeitung geöffnet.</source>
        <translation>Документ сейчас открыт для редактирования.</translation>
    </message>
    <message>
        <source>Fehler </source>
        <translation>Ошибка </translation>
    </message>
    <message>
        <source>Das Dokument %1 steht jetzt zur Bearbeitung im Ordner %2 zur Verfügung.
Die Synchronisation über Dropbox wurde für das Dokument eingeschaltet.
Wenn die mobile Bearbeitung des Dokuments dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in Ihrer Dropbox freizugeben.

Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Dokument zur Bearbeitung öffnen?</source>
        <translation>Документ %1 теперь доступен для редактирования в папке %2.
Для документа включена синхронизация через Dropbox.
Когда мобильное редактирование документа больше не понадобится, выключите синхронизацию, чтобы освободить место в Dropbox.

Следите за тем, чтобы документ никогда не редактировался одновременно на обоих устройствах, иначе возникнет конфликт.

Открыть документ для редактирования?</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Ошибка базы данных</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Ошибка при открытии файла
%1:
%2</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Ошибка синхронизации</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>Файл %1 невозможно импортировать, так как он не является допустимым файлом обмена.</translation>
    </message>
    <message>
        <source>Die Synchronisation der Datei %1 ist nicht möglich, da der Dateiname nicht den Regeln zur Dropbox Synchronisation entspricht.</source>
        <translation>Синхронизация файла %1 невозможна, так как имя файла не соответствует правилам синхронизации Dropbox.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet und die automatische Synchronisation ist eingeschaltet.
Speichern Sie die Datei, um die Daten zu importieren.</source>
        <translation>Целевой файл %1 уже открыт, и автоматическая синхронизация включена.
Сохраните файл, чтобы импортировать данные.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet.
Schalten Sie die automatische Synchronisation ein, um die Daten zu importieren.</source>
        <translation>Целевой файл %1 уже открыт.
Включите автоматическую синхронизацию, чтобы импортировать данные.</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Für diese Merkfolio-Datei ist die Dropbox Synchronisation bereits aktiviert.
Soll die Merkfolio-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>Выбранный файл обмена относится к файлу Merkfolio %1.
Для этого файла Merkfolio синхронизация Dropbox уже включена.
Открыть файл Merkfolio сейчас, чтобы импортировать файл обмена?</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Für diese Merkfolio-Datei ist die manuelle Synchronisation aktiviert.
Soll die Merkfolio-Datei geöffnet und die Dropbox Synchronisation aktiviert werden, um die Austauschdatei zu importieren?</source>
        <translation>Выбранный файл обмена относится к файлу Merkfolio %1.
Для этого файла Merkfolio включена ручная синхронизация.
Открыть файл Merkfolio и включить синхронизацию Dropbox, чтобы импортировать файл обмена?</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument speichern wollen.</source>
        <translation>В следующем диалоге выберите папку, в которой вы хотите сохранить документ.</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits in dem gewählten Ordner.
</source>
        <translation>Файл %1 уже существует в выбранной папке.
</translation>
    </message>
    <message>
        <source>Beim Speichern des Merkfolios ist ein Fehler aufgetreten!</source>
        <translation>При сохранении Merkfolio произошла ошибка!</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation wurde abgebrochen.</source>
        <translation>Синхронизация Dropbox прервана.</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.
</source>
        <translation>Ошибка в папке Dropbox:
Подпапка &apos;%1&apos; не существует в папке Dropbox
 %2.
</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation läuft.</source>
        <translation>Выполняется синхронизация Dropbox.</translation>
    </message>
    <message>
        <source>Für folgende Dokumente wurde die Synchronisation über Dropbox ausgeschaltet:
</source>
        <translation>Для следующих документов синхронизация через Dropbox выключена:
</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht synchronisiert werden, da kein Datum der letzten Synchronisation existiert.
Die Dropbox-Synchronisation wird für diese Datei ausgeschaltet.</source>
        <translation>Файл
%1
не удалось синхронизировать, так как нет даты последней синхронизации.
Синхронизация Dropbox для этого файла выключается.</translation>
    </message>
    <message>
        <source>Das Datum der Datei
%1
ist älter als bei der letzten Synchronisation.
(Mögliche Ursache: eine Backup-Datei wurde wiederhergestellt.)
</source>
        <translation>Дата файла
%1
старше, чем при последней синхронизации.
(Возможная причина: была восстановлена резервная копия.)
</translation>
    </message>
    <message>
        <source>Das Datum der Dropbox-Datei
%1
ist älter als bei der letzten Synchronisation.
(Es wurde eine alte Dateiversion hochgeladen.)
</source>
        <translation>Дата файла Dropbox
%1
старше, чем при последней синхронизации.
(Была загружена старая версия файла.)
</translation>
    </message>
    <message>
        <source>Sowohl die lokale Datei
%1
als auch die Dropbox-Datei
%2
wurden seit der letzten Synchronisation geändert.
</source>
        <translation>И локальный файл
%1
, и файл Dropbox
%2
были изменены после последней синхронизации.
</translation>
    </message>
    <message>
        <source>Dateifehler!
Backup der Dropbox-Datei ist fehlgeschlagen.
Die Dropbox Synchronisation wurde abgebrochen.</source>
        <translation>Ошибка файла!
Не удалось создать резервную копию файла Dropbox.
Синхронизация Dropbox прервана.</translation>
    </message>
    <message>
        <source>Es ist ein Datei-Konflikt entstanden:

</source>
        <translation>Возник конфликт файлов:

</translation>
    </message>
    <message>
        <source>
Die Dropbox-Datei wird durch die lokale Datei ersetzt.
Ein Backup der Dropbox-Datei finden Sie unter
%1</source>
        <translation>
Файл Dropbox заменяется локальным файлом.
Резервная копия файла Dropbox находится здесь:
%1</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox-Synchronisation eingeschaltet.
Da die Datei nicht existiert, wird die Dropbox-Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>Для файла
%1
включена синхронизация Dropbox.
Так как файл не существует, синхронизация Dropbox для этого файла выключается.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox-Synchronisation eingeschaltet.
Da die Dropbox-Datei nicht existiert, wird die Dropbox-Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>Для файла
%1
включена синхронизация Dropbox.
Так как файл Dropbox не существует, синхронизация Dropbox для этого файла выключается.</translation>
    </message>
    <message>
        <source>

Soll die zugehörige Dropbox-Datei gelöscht werden?</source>
        <translation>

Удалить относящийся к нему файл Dropbox?</translation>
    </message>
    <message>
        <source>Dropbox-Datei löschen</source>
        <translation>Удалить файл Dropbox</translation>
    </message>
    <message>
        <source>Dropbox-Datei behalten</source>
        <translation>Оставить файл Dropbox</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.
Sie müssen die Datei manuell löschen.</source>
        <translation>Файл
%1
не удалось удалить.
Удалите файл вручную.</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Dropbox Ordner
%2
kopiert.</source>
        <translation>Документ %1 копируется в папку Dropbox
%2
.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Dropbox Ordner
%2
fehlgeschlagen.

</source>
        <translation>Не удалось скопировать документ %1 в папку Dropbox
%2
.

</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
%2
fehlgeschlagen.

</source>
        <translation>Не удалось скопировать документ %1 в папку
%2
.

</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Ordner
%2
kopiert.</source>
        <translation>Документ %1 копируется в папку
%2
.</translation>
    </message>
    <message>
        <source>Die Zieldatei ist momentan zur Bearbeitung geöffnet.</source>
        <translation>Целевой файл сейчас открыт для редактирования.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist für das Musterprojekt nicht möglich.</source>
        <translation>Для образца проекта синхронизация Dropbox невозможна.</translation>
    </message>
    <message>
        <source>Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>Для этого документа нельзя включить синхронизацию,
так как файл %1 доступен только для чтения.</translation>
    </message>
    <message>
        <source>Mit dem Einschalten der Synchronisation über Dropbox stellen Sie das Dokument zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.
Die Synchronisation erfolgt automatisch über ihren Dropbox-Ordner.
Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.
Wenn die mobile Bearbeitung des Dokuments dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in Ihrer Dropbox freizugeben.

Vorgang fortsetzen?</source>
        <translation>Включая синхронизацию через Dropbox, вы делаете документ доступным для редактирования на мобильном устройстве (смартфоне, планшете, ноутбуке).
Синхронизация выполняется автоматически через вашу папку Dropbox.
Следите за тем, чтобы документ никогда не редактировался одновременно на обоих устройствах, иначе возникнет конфликт.
Когда мобильное редактирование документа больше не понадобится, выключите синхронизацию, чтобы освободить место в Dropbox.

Продолжить?</translation>
    </message>
    <message>
        <source>neues Dokument</source>
        <translation>новый документ</translation>
    </message>
    <message>
        <source>Das Dokument wurde noch nicht gespeichert.
Sie müssen das Dokument speichern, um es zur Synchronisation freizugeben.</source>
        <translation>Документ ещё не сохранён.
Сохраните документ, чтобы открыть его для синхронизации.</translation>
    </message>
    <message>
        <source>Die Dokument-Datei wurde nicht gefunden!</source>
        <translation>Файл документа не найден!</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox kann für das Dokument
%1
nicht eingeschaltet werden.
Es existiert bereits ein Dokument gleichen Namens im Dropbox Ordner, das aus anderer Quelle stammt.</source>
        <translation>Синхронизацию через Dropbox невозможно включить для документа
%1
.
В папке Dropbox уже есть документ с таким же именем из другого источника.</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox kann für das Dokument
%1
nicht eingeschaltet werden, da sie bereits für ein anderes Dokument gleichen Namens
(%2)
eingeschaltet ist.
Schalten Sie die bestehende Synchronisation aus und versuchen Sie es erneut.</source>
        <translation>Синхронизацию через Dropbox невозможно включить для документа
%1
, так как она уже включена для другого документа с таким же именем
(%2)
.
Выключите существующую синхронизацию и повторите попытку.</translation>
    </message>
    <message>
        <source>Das Dokument wird gespeichert.</source>
        <translation>Документ сохраняется.</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Synchronisation über Dropbox konnte für das Dokument
%1
nicht eingeschaltet werden.
</source>
        <translation>При сохранении документа произошла ошибка!
Синхронизацию через Dropbox не удалось включить для документа
%1
.
</translation>
    </message>
    <message>
        <source>Das Dokument wird in den Dropbox-Ordner kopiert.</source>
        <translation>Документ копируется в папку Dropbox.</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Dropbox-Software hochgeladen.
Dieser Vorgang kann mehrere Minuten dauern (Dateigröße: %1 MB)
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>Программа Dropbox сейчас загружает документ в фоновом режиме.
Это может занять несколько минут (размер файла: %1 МБ)
Затем документ будет доступен для редактирования на мобильном устройстве.
</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Dropbox-Software hochgeladen.
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>Программа Dropbox сейчас загружает документ в фоновом режиме.
Затем документ будет доступен для редактирования на мобильном устройстве.
</translation>
    </message>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Авторизация Dropbox</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox ist in dieser Installation nicht eingerichtet.
Der Dropbox-Unterordner &apos;%1&apos; kann daher nicht angelegt werden.</source>
        <translation>Синхронизация через Dropbox в этой установке не настроена.
Поэтому подпапку Dropbox &apos;%1&apos; создать невозможно.</translation>
    </message>
    <message>
        <source>Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da der Dropbox-Unterordner für den Austausch der Velquist-Dateien noch nicht
in Ihrem Dropbox Ordner existiert.

Wiederholen Sie den Vorgang, sobald die Dropbox-Software Ihren Dropbox-Ordner aktualisiert hat.</source>
        <translation>Для этого документа нельзя включить синхронизацию,
так как подпапка Dropbox для обмена файлами Velquist ещё не
существует в вашей папке Dropbox.

Повторите операцию, как только программа Dropbox обновит вашу папку Dropbox.</translation>
    </message>
    <message>
        <source>Dropbox Autorisierungsfehler</source>
        <translation>Ошибка авторизации Dropbox</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Velquist-Software wurde mit folgendem Fehler abgebrochen: 

Fehler: %1 - %2</source>
        <translation>Авторизация программы Velquist в Dropbox прервана со следующей ошибкой: 

Ошибка: %1 - %2</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Velquist-Software wurde nicht durchgeführt.
Der Vorgang wird abgebrochen.</source>
        <translation>Авторизация программы Velquist в Dropbox не выполнена.
Операция прерывается.</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox wurde ausgeschaltet.
Das Dokument steht nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.</source>
        <translation>Синхронизация через Dropbox выключена.
Документ больше не доступен для редактирования на мобильном устройстве (смартфоне, планшете, ноутбуке).</translation>
    </message>
    <message>
        <source>Mit dem Ausschalten der Synchronisation über Dropbox steht das Dokument nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.

Vorgang fortsetzen?</source>
        <translation>Если выключить синхронизацию через Dropbox, документ больше не будет доступен для редактирования на мобильном устройстве (смартфоне, планшете, ноутбуке).

Продолжить?</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument nicht eingeschaltet.</source>
        <translation>Для этого документа синхронизация не включена.</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.

Synchronisation trotzdem ausschalten?</source>
        <translation>Ошибка в папке Dropbox:
Подпапка &apos;%1&apos; не существует в папке Dropbox
 %2.

Всё равно выключить синхронизацию?</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Die Datei %1 existiert nicht im Dropbox-Ordner
 %2.

Synchronisation trotzdem ausschalten?</source>
        <translation>Ошибка в папке Dropbox:
Файл %1 не существует в папке Dropbox
 %2.

Всё равно выключить синхронизацию?</translation>
    </message>
    <message>
        <source>Es steht noch eine Austauschdatei zum Import an.
Sie können die Austauschdatei
- jetzt importieren (empfohlen!)
- aus dem Dropbox-Ordner löschen.
- für einen späteren manuellen Import im Dropbox-Ordner belassen.
</source>
        <translation>Файл обмена ожидает импорта.
Вы можете
- импортировать файл обмена сейчас (рекомендуется!)
- удалить его из папки Dropbox.
- оставить его в папке Dropbox для последующего ручного импорта.
</translation>
    </message>
    <message>
        <source>Es stehen noch %1 Austauschdateien zum Import an.
Sie können die Austauschdateien
- jetzt importieren (empfohlen!)
- aus dem Dropbox-Ordner löschen.
- für einen späteren manuellen Import im Dropbox-Ordner belassen.
</source>
        <translation>Файлов обмена, ожидающих импорта: %1.
Вы можете
- импортировать файлы обмена сейчас (рекомендуется!)
- удалить их из папки Dropbox.
- оставить их в папке Dropbox для последующего ручного импорта.
</translation>
    </message>
    <message>
        <source>Austauschdatei importieren</source>
        <translation>Импортировать файл обмена</translation>
    </message>
    <message>
        <source>Austauschdatei löschen</source>
        <translation>Удалить файл обмена</translation>
    </message>
    <message>
        <source>Austauschdateien importieren</source>
        <translation>Импортировать файлы обмена</translation>
    </message>
    <message>
        <source>Austauschdateien löschen</source>
        <translation>Удалить файлы обмена</translation>
    </message>
    <message>
        <source>Soll die Austauschdatei wirklich aus dem Dropbox-Ordner gelöscht werden?
</source>
        <translation>Вы действительно хотите удалить файл обмена из папки Dropbox?
</translation>
    </message>
    <message>
        <source>Sollen die Austauschdateien wirklich aus dem Dropbox-Ordner gelöscht werden?
</source>
        <translation>Вы действительно хотите удалить файлы обмена из папки Dropbox?
</translation>
    </message>
    <message>
        <source>Dropbox Konflikt</source>
        <translation>Конфликт Dropbox</translation>
    </message>
    <message>
        <source>Sie haben Änderungen am Dokument vorgenommen, obwohl Änderungen vom Mobilgerät zur Synchronisation anstehen.

Vorgang fortsetzen?</source>
        <translation>Вы изменили документ, хотя изменения с мобильного устройства ожидают синхронизации.

Продолжить?</translation>
    </message>
    <message>
        <source>aktuelle Änderungen verwerfen</source>
        <translation>отменить текущие изменения</translation>
    </message>
    <message>
        <source>Änderungen des Mobilgeräts verwerfen</source>
        <translation>Отменить изменения мобильного устройства</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen jetzt speichern?</source>
        <translation>Сохранить изменения сейчас?</translation>
    </message>
    <message>
        <source>Änderungen jetzt speichern</source>
        <translation>Сохранить изменения сейчас</translation>
    </message>
    <message>
        <source>Änderungen später speichern</source>
        <translation>Сохранить изменения позже</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Synchronisation über Dropbox konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>При сохранении документа произошла ошибка!
Синхронизацию через Dropbox не удалось выключить для документа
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
        <translation>Ошибка при закрытии документа.
Синхронизацию через Dropbox не удалось выключить для документа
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
        <translation>При открытии документа произошла ошибка!
Синхронизацию через Dropbox не удалось выключить для документа
%1
.
</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox ist für keine Datei eingeschaltet.</source>
        <translation>Синхронизация через Dropbox не включена ни для одного файла.</translation>
    </message>
    <message>
        <source>Kurzanleitung Dropbox Synchronisation</source>
        <translation>Краткое руководство по синхронизации Dropbox</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Fotos in das Fotoalbum übernommen werden sollen.</source>
        <translation>Выберите отчёты, фотографии которых нужно включить в фотоальбом.</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Загрузить фотоальбом</translation>
    </message>
    <message>
        <source>Der Bautagesbericht enthält keine Fotos!</source>
        <translation>Ежедневный отчёт не содержит фотографий!</translation>
    </message>
    <message>
        <source>Der ausgewählte Bautagesbericht enthält keine Fotos!</source>
        <translation>Выбранный ежедневный отчёт не содержит фотографий!</translation>
    </message>
    <message>
        <source>Die ausgewählten Bautagesberichte enthalten keine Fotos!</source>
        <translation>Выбранные ежедневные отчёты не содержат фотографий!</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>Файл отсутствует</translation>
    </message>
    <message>
        <source>Manuelle Synchronisation</source>
        <translation>Ручная синхронизация</translation>
    </message>
    <message>
        <source>Gehört dieser Import zu einem auf diesem Computer vorhandenen Merkfolio?
Oder möchten Sie ein mit der App erstelltes Merkfolio erstmals importieren?</source>
        <translation>Этот импорт относится к Merkfolio, который уже есть на этом компьютере?
Или вы хотите впервые импортировать Merkfolio, созданный в приложении?</translation>
    </message>
    <message>
        <source>Vorhandenes Merkfolio auswählen</source>
        <translation>Выбрать имеющийся Merkfolio</translation>
    </message>
    <message>
        <source>Neues Merkfolio von App importieren</source>
        <translation>Импортировать новый Merkfolio из приложения</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Soll die Merkfolio-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>Выбранный файл обмена относится к файлу Merkfolio %1.
Открыть файл Merkfolio сейчас, чтобы импортировать файл обмена?</translation>
    </message>
    <message>
        <source>Merkfolio-Datei wählen</source>
        <translation>Выбрать файл Merkfolio</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei mit dem Namen %1 auswählen.
Datei erneut auswählen?
</source>
        <translation>Необходимо выбрать файл с именем %1.
Выбрать файл ещё раз?
</translation>
    </message>
    <message>
        <source>manuelle Synchronisation</source>
        <translation>ручная синхронизация</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox Synchronisation eingeschaltet.

Wenn Sie die Datei manuell synchronisieren, wird die Dropbox Synchronisation ausgeschaltet. Sie können nach der manuellen Synchronisation die Datei wieder zur Dropbox-Synchronisation anmelden.

Dropbox Synchronisation jetzt ausschalten und die Datei manuell synchronisieren?</source>
        <translation>Для файла
%1
включена синхронизация Dropbox.

Если синхронизировать файл вручную, синхронизация Dropbox будет выключена. После ручной синхронизации файл можно снова зарегистрировать для синхронизации Dropbox.

Выключить синхронизацию Dropbox сейчас и синхронизировать файл вручную?</translation>
    </message>
    <message>
        <source>Es wurden Berichte abgeschlossen.
Da das Abschließen von Berichten interne Änderungen an den Stammdaten verursacht,  müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Были завершены отчёты.
Так как завершение отчётов вызывает внутренние изменения основных данных,  необходимо вручную экспортировать основные данные и синхронизировать их с мобильными устройствами.

Экспортировать основные данные сейчас?
</translation>
    </message>
    <message>
        <source>Die Reihenfolge der Firmen in der Firmenliste wurde geändert.
Wenn Sie diese Änderung für die mobilen Endgeräte übernehmen wollen, müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Порядок фирм в списке фирм был изменён.
Если вы хотите перенести это изменение на мобильные устройства, необходимо вручную экспортировать основные данные и синхронизировать их с мобильными устройствами.

Экспортировать основные данные сейчас?
</translation>
    </message>
    <message>
        <source>Die Stammdaten des Dokuments wurden geändert.
Wenn diese Änderung auf die mobilen Geräte übertragen werden soll, müssen Sie die Stammdaten manuell exportieren und in die mobilen Geräte importieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Основные данные документа были изменены.
Если это изменение нужно перенести на мобильные устройства, необходимо вручную экспортировать основные данные и импортировать их на мобильные устройства.

Экспортировать основные данные сейчас?
</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>SD-карта</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>manuelle Synchronisation für dieses Dokument ausschalten</source>
        <translation>выключить ручную синхронизацию для этого документа</translation>
    </message>
    <message>
        <source>Sie speichern ein Dokument, dessen Struktur erweitert wurde.
Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Вы сохраняете документ, структура которого была расширена.
Для этого документа включена синхронизация с мобильным устройством.
Для безошибочной синхронизации установите на мобильном устройстве новейшую версию приложения Merkfolio!
</translation>
    </message>
    <message>
        <source>Sie haben die Synchronisation mit einem mobilen Endgerät für ein Dokument eingeschaltet, dessen Struktur erweitert wurde.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Вы включили синхронизацию с мобильным устройством для документа, структура которого была расширена.
Для безошибочной синхронизации установите на мобильном устройстве новейшую версию приложения Merkfolio!
</translation>
    </message>
    <message>
        <source>Berichtsvorlage Dateien (*.xml)</source>
        <translation>Файлы шаблонов отчётов (*.xml)</translation>
    </message>
    <message>
        <source>Fehler bei Berichtsvorlage</source>
        <translation>Ошибка шаблона отчёта</translation>
    </message>
    <message>
        <source>Bericht erstellen</source>
        <translation>Создать отчёт</translation>
    </message>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Сохранить как PDF-документ</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Berichtsvorlage</source>
        <translation>Ошибка при открытии шаблона отчёта</translation>
    </message>
    <message>
        <source>Konnte die Berichtsvorlage %1 nicht öffnen, bitte Berichtsdatei auswählen.</source>
        <translation>Не удалось открыть шаблон отчёта %1, выберите файл отчёта.</translation>
    </message>
    <message>
        <source>Berichtsvorlage auswählen</source>
        <translation>Выбрать шаблон отчёта</translation>
    </message>
    <message>
        <source> Projektdatenblatt.pdf</source>
        <translation> Паспорт проекта.pdf</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>Не удалось создать базу данных экспорта!</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Экспорт основных данных</translation>
    </message>
    <message>
        <source>Ein Stammdaten-Export ist für das Musterprojekt nicht möglich.</source>
        <translation>Экспорт основных данных для образца проекта невозможен.</translation>
    </message>
    <message>
        <source>Die Datei wird vor dem Exportieren der Stammdaten gespeichert!
Export der Stammdaten fortsetzen?</source>
        <translation>Перед экспортом основных данных файл будет сохранён!
Продолжить экспорт основных данных?</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>Экспорт основных данных для этого документа невозможен,
так как файл %1 доступен только для чтения.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um den Stammdaten Export durchführen zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>Документ создан в более ранней версии программы.
Для экспорта основных данных его нужно сейчас сохранить в текущем формате файла.
После этого его нельзя будет редактировать в более ранних версиях программы.

Продолжить?</translation>
    </message>
    <message>
        <source>Die Stammdaten dieser Datei wurden bereits exportiert nach %0.
Export der Stammdaten fortsetzen?</source>
        <translation>Основные данные этого файла уже были экспортированы в %0.
Продолжить экспорт основных данных?</translation>
    </message>
    <message>
        <source>Sie können nicht in die Originaldatei exportieren!</source>
        <translation>Нельзя экспортировать в исходный файл!</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox Synchronisation eingeschaltet.

Dropbox Synchronisation jetzt ausschalten und für Datei 
%2
einschalten?</source>
        <translation>Для файла
%1
включена синхронизация Dropbox.

Выключить синхронизацию Dropbox сейчас и включить её для файла 
%2
?</translation>
    </message>
    <message>
        <source>Fehler bei Synchronisation der Autovervollständigen-Texte</source>
        <translation>Ошибка синхронизации текстов автозаполнения</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Austausch-Datei für Autovervollständigen-Texte
%1:
%2

Die Autovervollständigen-Texte konnten nicht synchronisiert werden.</source>
        <translation>Ошибка при чтении файла обмена текстов автозаполнения
%1:
%2

Тексты автозаполнения не удалось синхронизировать.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um das Dokument synchronisieren zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>Документ создан в более ранней версии программы.
Для синхронизации его нужно сейчас сохранить в текущем формате файла.
После этого его нельзя будет редактировать в более ранних версиях программы.

Продолжить?</translation>
    </message>
    <message>
        <source>Die Dropbox-Datei
%1
ist beschädigt oder keine vollständige Merkfolio-Datei.
Sie wurde nicht übernommen und nicht verändert; die Datei
%2
bleibt, wie sie war.</source>
        <translation>Файл Dropbox
%1
повреждён или не является полным файлом Merkfolio.
Он не был принят и не был изменён; файл
%2
остаётся без изменений.</translation>
    </message>
    <message>
        <source>Arbeitskopien früherer Sitzungen</source>
        <translation>Рабочие копии предыдущих сеансов</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde ersetzt oder verschoben, seit sie geöffnet wurde. %2</source>
        <translation>Файл
%1
был заменён или перемещён с момента открытия. %2</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>Сохранить изменения в новом файле?</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.</source>
        <translation>Документ был изменён.</translation>
    </message>
    <message>
        <source>Diese Datei ist nur zum Lesen geöffnet: Unter dem Namen ihrer Sperrdatei liegt eine Datei des Benutzers %1, die Merkfolio weder ändert noch entfernt. Ihre Änderungen können Sie über &apos;Datei&apos; und &apos;Speichern unter&apos; unter einem anderen Namen oder in einem anderen Ordner speichern.</source>
        <translation>Этот файл открыт только для чтения: под именем его файла блокировки находится файл пользователя %1, который Merkfolio не изменяет и не удаляет. Сохранить изменения под другим именем или в другой папке можно командой «Сохранить как» в меню «Файл».</translation>
    </message>
    <message>
        <source>Diese Datei ist nur zum Lesen geöffnet: Sie haben keine Schreibrechte für sie. Ihre Änderungen können Sie über &apos;Datei&apos; und &apos;Speichern unter&apos; unter einem anderen Namen oder in einem anderen Ordner speichern.</source>
        <translation>Этот файл открыт только для чтения: у вас нет прав на запись в него. Сохранить изменения под другим именем или в другой папке можно командой «Сохранить как» в меню «Файл».</translation>
    </message>
    <message>
        <source>%0 [schreibgeschützt] - Merkfolio</source>
        <translation>%0 [только чтение] - Merkfolio</translation>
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
        <translation>Файл</translation>
    </message>
    <message>
        <source>Vorherige Dateien...</source>
        <translation>Последние файлы...</translation>
    </message>
    <message>
        <source>Synchronisierte Dateien...</source>
        <translation>Синхронизированные файлы...</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Stammdaten</source>
        <translation>Основные данные</translation>
    </message>
    <message>
        <source>Firmen Im-/Export</source>
        <translation>Импорт/экспорт фирм</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Das ist die Synchronisation</source>
        <translation>Это синхронизация</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Export des Merkfolios </source>
        <translation>Экспорт Merkfolio </translation>
    </message>
    <message>
        <source>Export der Stammdaten </source>
        <translation>Экспорт основных данных </translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Das ist die Firmenliste</source>
        <translation>Это список фирм</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Erstellt ein neues Merkfolio</source>
        <translation>Создаёт новый Merkfolio</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Öffnet ein bestehendes Merkfolio </source>
        <translation>Открывает существующий Merkfolio </translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Speichert das aktive Merkfolio</source>
        <translation>Сохраняет активный Merkfolio</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Текущий ежедневный отчёт</translation>
    </message>
    <message>
        <source>Druckt den aktuellen Bautagesbericht</source>
        <translation>Печатает текущий ежедневный отчёт</translation>
    </message>
    <message>
        <source>Druckt mehrere oder alle Bautagesberichte</source>
        <translation>Печатает несколько или все ежедневные отчёты</translation>
    </message>
    <message>
        <source>Leeres Formblatt</source>
        <translation>Пустой бланк</translation>
    </message>
    <message>
        <source>Druckt ein leeres Formblatt</source>
        <translation>Печатает пустой бланк</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Список фирм</translation>
    </message>
    <message>
        <source>Druckt die Firmenliste</source>
        <translation>Печатает список фирм</translation>
    </message>
    <message>
        <source>Druckereinstellungen</source>
        <translation>Настройки принтера</translation>
    </message>
    <message>
        <source>Seitenansicht Baubericht</source>
        <translation>Предварительный просмотр отчёта</translation>
    </message>
    <message>
        <source>Zeigt die Seitenansicht</source>
        <translation>Показывает предварительный просмотр</translation>
    </message>
    <message>
        <source>PDF-Datei vom aktuellen Bautagesbericht</source>
        <translation>PDF-файл текущего ежедневного отчёта</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Erstellt einen neuen Bautagesbericht</source>
        <translation>Создаёт новый ежедневный отчёт</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Kopiert einen bestehenden Bautagesbericht</source>
        <translation>Копирует существующий ежедневный отчёт</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Löscht einen bestehenden Bautagesbericht</source>
        <translation>Удаляет существующий ежедневный отчёт</translation>
    </message>
    <message>
        <source>Per E-Mail versenden</source>
        <translation>Отправить по e-mail</translation>
    </message>
    <message>
        <source>Emailversand des aktuellen Bautagesberichtes</source>
        <translation>Отправка текущего ежедневного отчёта по e-mail</translation>
    </message>
    <message>
        <source>Baubericht für Pocket PC</source>
        <translation>Отчёт для Pocket PC</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Baubericht aus Pocket PC</source>
        <translation>Отчёт из Pocket PC</translation>
    </message>
    <message>
        <source>Import aus anderem Merkfolio</source>
        <translation>Импорт из другого Merkfolio</translation>
    </message>
    <message>
        <source>Projektdaten bearbeiten</source>
        <translation>Редактировать данные проекта</translation>
    </message>
    <message>
        <source>Öffnet die Projektdaten zur Bearbeitung</source>
        <translation>Открывает данные проекта для редактирования</translation>
    </message>
    <message>
        <source>Logo hinzufügen / bearbeiten</source>
        <translation>Добавить / изменить логотип</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Startet die Suchfunktion</source>
        <translation>Запускает поиск</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Выберите язык</translation>
    </message>
    <message>
        <source>Statusleiste</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Открыть фотоальбом</translation>
    </message>
    <message>
        <source>Öffnet das Fotoalbum</source>
        <translation>Открывает фотоальбом</translation>
    </message>
    <message>
        <source>Tips und Tricks</source>
        <translation>Советы и приёмы</translation>
    </message>
    <message>
        <source>Startet die Merkfolio Hilfe</source>
        <translation>Запускает справку Merkfolio</translation>
    </message>
    <message>
        <source>Info über Merkfolio</source>
        <translation>О программе Merkfolio</translation>
    </message>
    <message>
        <source>Erster Baubericht</source>
        <translation>Первый отчёт</translation>
    </message>
    <message>
        <source>Geht zum ersten Bautagesbericht</source>
        <translation>Переходит к первому ежедневному отчёту</translation>
    </message>
    <message>
        <source>Vorheriger Baubericht</source>
        <translation>Предыдущий отчёт</translation>
    </message>
    <message>
        <source>Geht zum vorherigen Bautagesbericht</source>
        <translation>Переходит к предыдущему ежедневному отчёту</translation>
    </message>
    <message>
        <source>Nächster Baubericht</source>
        <translation>Следующий отчёт</translation>
    </message>
    <message>
        <source>Geht zum nächsten Bautagesbericht</source>
        <translation>Переходит к следующему ежедневному отчёту</translation>
    </message>
    <message>
        <source>Letzter Baubericht</source>
        <translation>Последний отчёт</translation>
    </message>
    <message>
        <source>Geht zum letzten Bautagesbericht</source>
        <translation>Переходит к последнему ежедневному отчёту</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Geht zum eingegebenen Bautagesbericht</source>
        <translation>Переходит к введённому ежедневному отчёту</translation>
    </message>
    <message>
        <source>Platzhalter</source>
        <translation>Заполнитель</translation>
    </message>
    <message>
        <source>Nummer ändern</source>
        <translation>Изменить номер</translation>
    </message>
    <message>
        <source>Speichern/Verwerfen-Knöpfe</source>
        <translation>Кнопки «Сохранить/Отменить»</translation>
    </message>
    <message>
        <source>Firmenliste für Pocket PC</source>
        <translation>Список фирм для Pocket PC</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Изменить шрифты</translation>
    </message>
    <message>
        <source>Texte ändern - Druck</source>
        <translation>Изменить тексты - печать</translation>
    </message>
    <message>
        <source>Texte ändern - Eingabe</source>
        <translation>Изменить тексты - ввод</translation>
    </message>
    <message>
        <source>Textvorschläge verwenden</source>
        <translation>Использовать варианты текста</translation>
    </message>
    <message>
        <source>Bildgröße Fotos einstellen</source>
        <translation>Задать размер фотографий</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Список дефектов</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Параметры печати</translation>
    </message>
    <message>
        <source>Firmenliste bearbeiten</source>
        <translation>Редактировать список фирм</translation>
    </message>
    <message>
        <source>Projektdatenblatt</source>
        <translation>Паспорт проекта</translation>
    </message>
    <message>
        <source>Eigene Berichte...</source>
        <translation>Собственные отчёты...</translation>
    </message>
    <message>
        <source>Eigene Berichte erstellen</source>
        <translation>Создать собственные отчёты</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>Nachtragen</source>
        <translation>Дописать задним числом</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Fügt einen neuen Bautagesbericht ein</source>
        <translation>Вставляет новый ежедневный отчёт</translation>
    </message>
    <message>
        <source>Stammdaten in neue Datei kopieren</source>
        <translation>Копировать основные данные в новый файл</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Экспорт основных данных</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Выключить проверку орфографии</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Препятствия</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Задержки</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Указания</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Дополнительные работы</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Стройматериалы</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Важные строительные работы</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Чертежи и документы</translation>
    </message>
    <message>
        <source>Einstellungen sichern/laden</source>
        <translation>Сохранить/загрузить настройки</translation>
    </message>
    <message>
        <source>Import der Einstellungen</source>
        <translation>Импорт настроек</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Проверить орфографию</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Загрузить фотоальбом</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Формат вывода данных фирмы</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten</source>
        <translation>Табели персонала на объекте</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Использование техники</translation>
    </message>
    <message>
        <source>Für geöffnetes Merkfolio Dropbox-Synchronisation einschalten</source>
        <translation>Включить синхронизацию Dropbox для открытого Merkfolio</translation>
    </message>
    <message>
        <source>Für geöffnetes Merkfolio Dropbox-Synchronisation ausschalten</source>
        <translation>Выключить синхронизацию Dropbox для открытого Merkfolio</translation>
    </message>
    <message>
        <source>Erst-Import eines Merkfolios von anderem Gerät per Dropbox</source>
        <translation>Первый импорт Merkfolio с другого устройства через Dropbox</translation>
    </message>
    <message>
        <source>Liste der Dateien mit eingeschalteter Synchronisation anzeigen</source>
        <translation>Показать список файлов с включённой синхронизацией</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Merkfolios mit einem Mobilgerät?</source>
        <translation>Как синхронизировать Merkfolio с мобильным устройством?</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Merkfolios mit einem Notebook?</source>
        <translation>Как синхронизировать Merkfolio с ноутбуком?</translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Очистить базу данных</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen einstellen</source>
        <translation>Задать размер эскизов</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Экспортировать изображения</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Открыть образец проекта</translation>
    </message>
    <message>
        <source>Öffnet das Musterprojekt</source>
        <translation>Открывает образец проекта</translation>
    </message>
    <message>
        <source>Starthilfe</source>
        <translation>Начало работы</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Календарь отчётов</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Ежедневные отчёты</translation>
    </message>
    <message>
        <source>Import aus externer Adress-Datei</source>
        <translation>Импорт из внешнего файла адресов</translation>
    </message>
    <message>
        <source>Import externer Adressdaten in die Firmenliste</source>
        <translation>Импорт внешних адресных данных в список фирм</translation>
    </message>
    <message>
        <source>Diktate verwalten</source>
        <translation>Управление диктовками</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation per Email</source>
        <translation>Экспорт Merkfolio для синхронизации по e-mail</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>SD-карта</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation mit SD-Karte</source>
        <translation>Экспорт Merkfolio для синхронизации через SD-карту</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation über USB-Kabel</source>
        <translation>Экспорт Merkfolio для синхронизации через USB-кабель</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation per Email</source>
        <translation>Экспорт основных данных для синхронизации по e-mail</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation mit SD-Karte</source>
        <translation>Экспорт основных данных для синхронизации через SD-карту</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation über USB-Kabel</source>
        <translation>Экспорт основных данных для синхронизации через USB-кабель</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Importiert Bautagesberichte aus einer Synchronisationsdatei</source>
        <translation>Импортирует ежедневные отчёты из файла синхронизации</translation>
    </message>
    <message>
        <source>Import von Bauberichten</source>
        <translation>Импорт отчётов</translation>
    </message>
</context>
<context>
    <name>HNXMasterDataFile</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei.</source>
        <translation>На диске недостаточно свободного места.</translation>
    </message>
</context>
<context>
    <name>HNXOutputFile</name>
    <message>
        <source>Der Ordner
%1
kann nicht geöffnet werden: %2</source>
        <translation>Папку
%1
невозможно открыть: %2</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
kann Merkfolio nicht nachsehen: %2</source>
        <translation>Что находится под именем
%1
Merkfolio проверить не может: %2</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist in Gebrauch: ein Programm hält sie gesperrt, so wie Merkfolio ein geöffnetes Merkfolio und seine Sperrdatei hält, oder Merkfolio kann das nicht prüfen. Merkfolio ersetzt sie nicht; bitte wählen Sie einen anderen Namen.</source>
        <translation>Файл
%1
используется: программа держит его заблокированным, как Merkfolio держит открытый дневник и его файл блокировки, или Merkfolio не может это проверить. Merkfolio не заменяет его; выберите другое имя.</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht geschrieben.</source>
        <translation>Файл не был записан.</translation>
    </message>
</context>
<context>
    <name>HNXOutputSelectDialog</name>
    <message>
        <source>Ausgabe wählen</source>
        <translation>Выбрать вывод</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Сохранить &amp;как PDF</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumDialog</name>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Открыть фотоальбом</translation>
    </message>
    <message>
        <source>Wählen Sie das Layout des Fotoalbums:</source>
        <translation>Выберите макет фотоальбома:</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Макет фотоальбома:</translation>
    </message>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Таблица фотографий с текстами</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Столбец фотографий с текстами</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Столбец фотографий только с комментариями к фото</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Выбрать собственный макет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>Ошибка в файле %1, строка %2!

Сообщение:
%3</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumUploadDialog</name>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Таблица фотографий с текстами</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Столбец фотографий с текстами</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Столбец фотографий только с комментариями к фото</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Выбрать собственный макет</translation>
    </message>
    <message>
        <source>Das Fotoalbum umfasst %1 Fotos.</source>
        <translation>Фотоальбом содержит фотографий: %1.</translation>
    </message>
    <message>
        <source>Fotos pro Seite:</source>
        <translation>Фотографий на странице:</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Загрузить фотоальбом</translation>
    </message>
    <message>
        <source>Passwort speichern</source>
        <translation>Сохранить пароль</translation>
    </message>
    <message>
        <source>Hochladen</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>z.B.: domain.de</source>
        <translation>например: domain.ru</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>ID пользователя</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Ziel-Dateiname 
(inkl. Pfad)</source>
        <translation>Имя целевого файла 
(с путём)</translation>
    </message>
    <message>
        <source>z.B.: projekte/projekt-1/fotos.html</source>
        <translation>например: proekty/proekt-1/foto.html</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Макет фотоальбома:</translation>
    </message>
    <message>
        <source>Das Passwort konnte nicht im Schlüsselbund gespeichert werden.</source>
        <translation>Не удалось сохранить пароль в связке ключей.</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Выбрать файл макета</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Файлы макетов фотоальбома (*.js)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Es ist kein Merkfolio geöffnet.</source>
        <translation>Ни один Merkfolio не открыт.</translation>
    </message>
    <message>
        <source>Sie müssen ein Layout auswählen!</source>
        <translation>Необходимо выбрать макет!</translation>
    </message>
    <message>
        <source>Sie müssen einen Hostnamen eingeben!</source>
        <translation>Необходимо ввести имя хоста!</translation>
    </message>
    <message>
        <source>Sie müssen eine User-ID eingeben!</source>
        <translation>Необходимо ввести ID пользователя!</translation>
    </message>
    <message>
        <source>Sie müssen ein Passwort eingeben!</source>
        <translation>Необходимо ввести пароль!</translation>
    </message>
    <message>
        <source>Sie müssen einen Dateinamen eingeben!</source>
        <translation>Необходимо ввести имя файла!</translation>
    </message>
    <message>
        <source>Fehlende Eingabe</source>
        <translation>Отсутствует ввод</translation>
    </message>
    <message>
        <source>Hochladen wird vorbereitet.</source>
        <translation>Подготовка загрузки.</translation>
    </message>
    <message>
        <source>Layout-Script
%1
konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Скрипт макета
%1
не удалось открыть.
Не удалось создать фотоальбом.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: HTML-Datei wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Ошибка в скрипте макета: HTML-файл не создан.
Не удалось создать фотоальбом.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: Foto-Ordner wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Ошибка в скрипте макета: папка фотографий не создана.
Не удалось создать фотоальбом.</translation>
    </message>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Исходный файл пуст.
Не удалось создать фотоальбом.</translation>
    </message>
    <message>
        <source>Hochladen abgebrochen.</source>
        <translation>Загрузка прервана.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Der Pfad 
 %1 
existiert nicht auf dem Server!
Sollen die nötigen Ordner angelegt werden?</source>
        <translation>Путь 
 %1 
не существует на сервере!
Создать необходимые папки?</translation>
    </message>
    <message>
        <source>Dateizugriff fehlgeschlagen.</source>
        <translation>Ошибка доступа к файлу.</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da ein Verzeichnis mit dem Namen %1 existiert!</source>
        <translation>Загрузка невозможна, так как существует папка с именем %1!</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits auf dem Server!
Soll die Datei überschrieben werden?</source>
        <translation>Файл %1 уже существует на сервере!
Перезаписать файл?</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da eine Datei mit dem Namen %1 existiert!</source>
        <translation>Загрузка невозможна, так как существует файл с именем %1!</translation>
    </message>
    <message>
        <source>Der Ordner
%1
existiert bereits auf dem Server!
Sollen die Foto-Dateien in diesen Ordner hochgeladen werden?
ACHTUNG: Existierende Foto-Dateien werden ohne weitere Nachfrage überschrieben!</source>
        <translation>Папка
%1
уже существует на сервере!
Загрузить файлы фотографий в эту папку?
ВНИМАНИЕ: существующие файлы фотографий будут перезаписаны без дополнительного запроса!</translation>
    </message>
    <message>
        <source>Hochladen: </source>
        <translation>Загрузка: </translation>
    </message>
    <message>
        <source>Hochladen:  %1</source>
        <translation>Загрузка:  %1</translation>
    </message>
    <message>
        <source>Hochladen fehlgeschlagen.</source>
        <translation>Загрузка не удалась.</translation>
    </message>
    <message>
        <source>Verbinden...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Verbinden fehlgeschlagen.</source>
        <translation>Подключение не удалось.</translation>
    </message>
    <message>
        <source>Anmelden...</source>
        <translation>Вход...</translation>
    </message>
    <message>
        <source>Anmelden fehlgeschlagen.</source>
        <translation>Вход не удался.</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>FTP-Fehler</source>
        <translation>Ошибка FTP</translation>
    </message>
    <message>
        <source>Hochladen beendet.</source>
        <translation>Загрузка завершена.</translation>
    </message>
    <message>
        <source>Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?</source>
        <translation>Вы действительно хотите прервать загрузку фотоальбома?</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumUploadSuccessDialog</name>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Загрузить фотоальбом</translation>
    </message>
    <message>
        <source>Das Hochladen des Fotoalbums wurde erfolgreich beendet.

Sie haben jetzt die Möglichkeit, den Browser mit der URL des Fotoalbums zu starten.
</source>
        <translation>Загрузка фотоальбома успешно завершена.

Теперь можно открыть браузер с URL фотоальбома.
</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Browser starten</source>
        <translation>Открыть браузер</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>HNXPhotoManagerWidget</name>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Добавить изображения</translation>
    </message>
    <message>
        <source>Diese Dateien konnten nicht als Bild gelesen werden und wurden nicht übernommen:
%1</source>
        <translation>Следующие файлы не удалось прочитать как изображения, они не добавлены:
%1</translation>
    </message>
    <message>
        <source>Fotos auswählen</source>
        <translation>Выбрать фотографии</translation>
    </message>
    <message>
        <source>Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Фотографии (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Fotos-Ordner wählen</source>
        <translation>Выбрать папку с фотографиями</translation>
    </message>
    <message>
        <source>Sie haben 1 Bild zum Löschen ausgewählt.
Soll dieses Bild tatsächlich gelöscht werden?</source>
        <translation>Вы выбрали для удаления 1 изображение.
Действительно удалить это изображение?</translation>
    </message>
    <message>
        <source>Sie haben %1 Bilder zum Löschen ausgewählt.
Sollen diese Bilder tatsächlich gelöscht werden?</source>
        <translation>Вы выбрали для удаления изображений: %1.
Действительно удалить эти изображения?</translation>
    </message>
    <message>
        <source>Bild löschen</source>
        <translation>Удалить изображение</translation>
    </message>
    <message>
        <source>Alle Bilder löschen</source>
        <translation>Удалить все изображения</translation>
    </message>
    <message>
        <source>Sollen tatsächlich ALLE Bilder gelöscht werden?</source>
        <translation>Действительно удалить ВСЕ изображения?</translation>
    </message>
    <message>
        <source>Bild um 90° nach links drehen</source>
        <translation>Повернуть изображение на 90° влево</translation>
    </message>
    <message>
        <source>Bild um 90° nach rechts drehen</source>
        <translation>Повернуть изображение на 90° вправо</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Повернуть изображение на 180°</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Экспорт изображений</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits.
</source>
        <translation>Файл
%1
уже существует.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Заменить файл</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Sie haben kein Bild ausgewählt!</source>
        <translation>Вы не выбрали изображение!</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Экспортировать изображение</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Ошибка при экспорте файла
%1</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Выбрать папку для экспорта</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation>В целевой папке уже есть файл
%1.
Заменить файл?</translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation>Изображения не были экспортированы.</translation>
    </message>
    <message>
        <source>%1 Bilder wurden exportiert.</source>
        <translation>Экспортировано изображений: %1.</translation>
    </message>
</context>
<context>
    <name>HNXPictureReader</name>
    <message>
        <source>Das Bild &quot;%1&quot; ist mit %2 × %3 Pixeln zu groß; Bilder bis %4 Megapixel können übernommen werden.</source>
        <translation>Изображение «%1» размером %2 × %3 пикселей слишком велико; можно добавлять изображения до %4 мегапикселей.</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; ist unvollständig: die Datei endet, bevor das Bild zu Ende ist.</source>
        <translation>Изображение «%1» неполное: файл заканчивается раньше, чем изображение.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht als Bild gelesen werden.</source>
        <translation>Файл «%1» не удаётся прочитать как изображение.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein Foto: übernommen werden Bilder im Format JPEG, PNG, BMP, GIF und TIFF.</source>
        <translation>Файл «%1» не является фотографией: можно добавлять изображения в форматах JPEG, PNG, BMP, GIF и TIFF.</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; ist in mehr als %2 Durchgängen gespeichert; so aufwendig gespeicherte Bilder werden nicht übernommen.</source>
        <translation>Изображение «%1» сохранено более чем в %2 проходах; изображения, сохранённые столь сложным образом, не добавляются.</translation>
    </message>
    <message>
        <source>Das Prüfen des Bildes &quot;%1&quot; dauert zu lange; es wird nicht übernommen.</source>
        <translation>Проверка изображения &quot;%1&quot; занимает слишком много времени; оно не переносится.</translation>
    </message>
</context>
<context>
    <name>HNXPlacementPlan</name>
    <message>
        <source>Dateien eines Layouts</source>
        <translation>Файлы макета</translation>
    </message>
    <message>
        <source>%1: wieder die frühere Datei</source>
        <translation>%1: снова прежний файл</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs ist entfernt</source>
        <translation>%1: файл запуска удалён</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs; die frühere Datei liegt unter
%2</source>
        <translation>%1: файл запуска; прежний файл находится в
%2</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs; die frühere Datei ist nicht mehr da</source>
        <translation>%1: файл запуска; прежнего файла больше нет</translation>
    </message>
    <message>
        <source>%1: die frühere Datei liegt unter
%2</source>
        <translation>%1: прежний файл находится в
%2</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, nachdem alle Dateien eines Layouts ihre Namen eingenommen hatten. Beim Start wurden die Dateien entfernt, die sie ersetzt hatten:

%1</source>
        <translation>Merkfolio был завершён после того, как все файлы макета заняли свои имена. При запуске файлы, которые они заменили, были удалены:

%1</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, während die Dateien eines Layouts ihre Namen einnahmen. Beim Start wurde das zurückgenommen:

%1</source>
        <translation>Merkfolio был завершён, пока файлы макета занимали свои имена. При запуске это было отменено:

%1</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, während die Dateien eines Layouts ihre Namen einnahmen. Beim Start ließ sich das nicht ganz zurücknehmen:

%1</source>
        <translation>Merkfolio был завершён, пока файлы макета занимали свои имена. При запуске это не удалось отменить полностью:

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
        <translation>Файл
%1
уже существует.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>HNXPrintPreviewWidget</name>
    <message>
        <source>&lt;b&gt;Seite %1/%2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Стр. %1/%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HNXPrintPreviewWidgetClass</name>
    <message>
        <source>Druckvorschau</source>
        <translation>Предварительный просмотр печати</translation>
    </message>
    <message>
        <source>&lt;b&gt;Seite 0/0&lt;/b&gt;</source>
        <translation>&lt;b&gt;Стр. 0/0&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextModel</name>
    <message>
        <source>Fehler in Parametern</source>
        <translation>Ошибка в параметрах</translation>
    </message>
    <message>
        <source>Anzahl oder Format der Parameter stimmt nicht!
Möchten Sie den Text trotzdem ändern?</source>
        <translation>Число или формат параметров не совпадает!
Всё равно изменить текст?</translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation>Изменить текст</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Druckausgabe</source>
        <translation>Вывод на печать</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextsEditor</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Отменить изменения?</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>Die Drucktexte konnten nicht gespeichert werden.
Überprüfen Sie Ihre Schreibrechte für die Einstellungen.</source>
        <translation>Не удалось сохранить тексты печати.
Проверьте свои права на запись для настроек.</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextsEditorClass</name>
    <message>
        <source>Drucktexte ändern</source>
        <translation>Изменить тексты печати</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Сбросить на заводские настройки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HNXPrivateRoot</name>
    <message>
        <source>Die Höchstzahl der Benutzer-Namensräume ist erreicht (user.max_user_namespaces, oder wie tief sie ineinander liegen dürfen).</source>
        <translation>Достигнуто наибольшее число пользовательских пространств имён (user.max_user_namespaces или допустимая глубина их вложенности).</translation>
    </message>
    <message>
        <source>Benutzer-Namensräume sind auf diesem System für Sie abgeschaltet oder verboten.</source>
        <translation>Пользовательские пространства имён в этой системе для вас отключены или запрещены.</translation>
    </message>
</context>
<context>
    <name>HNXProjectDataWidget</name>
    <message>
        <source>Projektname</source>
        <translation>Название проекта</translation>
    </message>
    <message>
        <source>Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!</source>
        <translation>Не забудьте разместить название проекта в верхнем колонтитуле (рекомендуется)!</translation>
    </message>
    <message>
        <source>- leer -</source>
        <translation>- пусто -</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Вид работ</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Фирма</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Улица</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Факс</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Мобильный</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Wählen Sie Feld %1 des personenbezogenen Formats.
 Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Выберите поле %1 формата для лиц.
 Выберите «- пусто -», чтобы не выводить это поле.</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 4 des personenbezogenen Formats.
Dieses Feld wird in Klammern ausgegeben.
Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Выберите поле 4 формата для лиц.
Это поле выводится в скобках.
Выберите «- пусто -», чтобы не выводить это поле.</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Вы действительно хотите удалить выбранную запись?</translation>
    </message>
    <message numerus="yes">
        <source>Der gewählte Eintrag wird noch in %n Bautagesbericht(en) verwendet; dort fehlt er nach dem Entfernen.</source>
        <translation>
            <numerusform>Выбранная запись ещё используется в %n ежедневном отчёте; после удаления она там будет отсутствовать.</numerusform>
            <numerusform>Выбранная запись ещё используется в %n ежедневных отчётах; после удаления она там будет отсутствовать.</numerusform>
            <numerusform>Выбранная запись ещё используется в %n ежедневных отчётах; после удаления она там будет отсутствовать.</numerusform>
        </translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Удалить запись</translation>
    </message>
</context>
<context>
    <name>HNXProjectDataWidgetClass</name>
    <message>
        <source>Projektname</source>
        <translation>Название проекта</translation>
    </message>
    <message>
        <source>Projektnummer</source>
        <translation>Номер проекта</translation>
    </message>
    <message>
        <source>Kopfzeile links</source>
        <translation>Верхний колонтитул слева</translation>
    </message>
    <message>
        <source>Kopfzeile mitte</source>
        <translation>Верхний колонтитул по центру</translation>
    </message>
    <message>
        <source>Kopfzeile rechts</source>
        <translation>Верхний колонтитул справа</translation>
    </message>
    <message>
        <source>Fußzeile links</source>
        <translation>Нижний колонтитул слева</translation>
    </message>
    <message>
        <source>Fußzeile mitte</source>
        <translation>Нижний колонтитул по центру</translation>
    </message>
    <message>
        <source>Fußzeile rechts</source>
        <translation>Нижний колонтитул справа</translation>
    </message>
    <message>
        <source>Projektanschrift</source>
        <translation>Адрес объекта</translation>
    </message>
    <message>
        <source>Projektbeschreibung</source>
        <translation>Описание проекта</translation>
    </message>
    <message>
        <source>Adresse 1</source>
        <translation>Адрес 1</translation>
    </message>
    <message>
        <source>Adresse 2</source>
        <translation>Адрес 2</translation>
    </message>
    <message>
        <source>Adresse 3</source>
        <translation>Адрес 3</translation>
    </message>
    <message>
        <source>Projektdaten</source>
        <translation>Данные проекта</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Список фирм</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Формат вывода данных фирмы</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Firmen importieren</source>
        <translation>Импортировать фирмы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Projektname:</source>
        <translation>Название проекта:</translation>
    </message>
    <message>
        <source>Projektnummer:</source>
        <translation>Номер проекта:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Слева:</translation>
    </message>
    <message>
        <source>Mitte:</source>
        <translation>По центру:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Справа:</translation>
    </message>
    <message>
        <source>Kopfzeile:</source>
        <translation>Верхний колонтитул:</translation>
    </message>
    <message>
        <source>Fußzeile:</source>
        <translation>Нижний колонтитул:</translation>
    </message>
    <message>
        <source>Leere Kategorien (Anwesende Personen, Tagesdaten, etc...) im Ausdruck und in der PDF-Ausgabe anzeigen.</source>
        <translation>Показывать пустые категории (присутствующие лица, данные дня и т. д....) при печати и выводе в PDF.</translation>
    </message>
    <message>
        <source>Daten für Projektdatenblatt wählen</source>
        <translation>Выбрать данные для паспорта проекта</translation>
    </message>
    <message>
        <source>Projektbeteiligte</source>
        <translation>Участники проекта</translation>
    </message>
    <message>
        <source>Text %1:</source>
        <translation>Текст %1:</translation>
    </message>
    <message>
        <source>Beispiel:</source>
        <translation>Пример:</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Сбросить на заводские настройки</translation>
    </message>
    <message>
        <source>Dieses Feld in Klammern setzen</source>
        <translation>Заключить это поле в скобки</translation>
    </message>
    <message>
        <source>Personenbezogenes Ausgabeformat</source>
        <translation>Формат вывода для лиц</translation>
    </message>
    <message>
        <source>Das personenbezogene Format findet Verwendung in allen Tabellen, in denen ein Vorgang direkt einer Person</source>
        <translation>Формат для лиц используется во всех таблицах, в которых событие относится непосредственно к лицу,</translation>
    </message>
    <message>
        <source>und nicht nur einer Firma zugeordnet wird. </source>
        <translation>а не только к фирме. </translation>
    </message>
    <message>
        <source>Firmenbezogenes Ausgabeformat</source>
        <translation>Формат вывода для фирм</translation>
    </message>
    <message>
        <source>Das firmenbezogene Format wird in den Tabellen angeboten, in denen ein Vorgang dem Verantwortungsbereich</source>
        <translation>Формат для фирм предлагается в таблицах, в которых событие относится к зоне ответственности</translation>
    </message>
    <message>
        <source>einer Firma zugeordnet wird und unabhängig von einzelnen Personen ist.</source>
        <translation>фирмы и не зависит от отдельных лиц.</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Участники строительства</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Виды работ/строительные фирмы</translation>
    </message>
</context>
<context>
    <name>HNXReportData</name>
    <message>
        <source>Es ist keine Merkfolio-Datei geöffnet.</source>
        <translation>Ни один файл Merkfolio не открыт.</translation>
    </message>
    <message>
        <source>Die Merkfolio-Datei kann nicht nur zum Lesen benutzt werden:
%1</source>
        <translation>Файл Merkfolio невозможно использовать только для чтения:
%1</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage darf nur lesen (SELECT).</source>
        <translation>Запрос «%1» шаблона отчёта может только читать (SELECT).</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage ist fehlerhaft:
%2</source>
        <translation>Запрос «%1» шаблона отчёта содержит ошибку:
%2</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage nennt den unbekannten Parameter :%2.</source>
        <translation>Запрос «%1» шаблона отчёта ссылается на неизвестный параметр :%2.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage ist fehlgeschlagen:
%2</source>
        <translation>Запрос «%1» шаблона отчёта не выполнен:
%2</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage wurde abgebrochen: die Abfragen einer Berichtsvorlage dürfen zusammen höchstens %2 Sekunden dauern.</source>
        <translation>Запрос «%1» шаблона отчёта прерван: запросы шаблона отчёта вместе могут выполняться не более %2 секунд.</translation>
    </message>
    <message>
        <source>Die Abfragen der Berichtsvorlage liefern mehr als %1 Zeilen (bei Abfrage &quot;%2&quot;); so viele kann ein Bericht nicht fassen.</source>
        <translation>Запросы шаблона отчёта возвращают более %1 строк (в запросе «%2»); отчёт не может вместить столько.</translation>
    </message>
    <message>
        <source>Die Abfragen der Berichtsvorlage liefern mehr als %1 MB Daten (bei Abfrage &quot;%2&quot;); so viel kann ein Bericht nicht fassen.</source>
        <translation>Запросы шаблона отчёта возвращают более %1 МБ данных (в запросе «%2»); отчёт не может вместить столько.</translation>
    </message>
</context>
<context>
    <name>HNXReportSynchronisation</name>
    <message>
        <source>Datenbankfehler</source>
        <translation>Ошибка базы данных</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;%1&apos; der Datei
%2
 konnte nicht importiert werden.
%3</source>
        <translation>Таблицу &apos;%1&apos; файла
%2
 не удалось импортировать.
%3</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Ошибка при открытии файла
%1:
%2</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>Файл отсутствует</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Ошибка синхронизации</translation>
    </message>
    <message>
        <source>Die Datei 
%1
kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>Файл 
%1
невозможно импортировать, так как он не является допустимым файлом обмена.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>Файл %1 невозможно импортировать, так как он не является допустимым файлом обмена.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Merkfolio Software nicht kompatibel.
Für den Import ist ein Update der Merkfolio Software erforderlich.</source>
        <translation>Формат файла обмена 
%1
несовместим с этой версией программы Merkfolio.
Для импорта требуется обновление программы Merkfolio.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Merkfolio Software nicht kompatibel.
Die Austauschdatei wurde mit einer älteren Version der Merkfolio Software erstellt.</source>
        <translation>Формат файла обмена 
%1
несовместим с этой версией программы Merkfolio.
Файл обмена создан более старой версией программы Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nur in das Merkfolio %2 importiert werden.

Bitte beachten Sie, dass Merkfolio-Dateien bei Verwendung der Synchronisation aus diesem Grund nicht umbenannt werden dürfen.</source>
        <translation>Файл %1 можно импортировать только в Merkfolio %2.

Обратите внимание: по этой причине при использовании синхронизации файлы Merkfolio нельзя переименовывать.</translation>
    </message>
    <message>
        <source>Das Erstelldatum der Austauschdatei fehlt.
Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.
</source>
        <translation>Отсутствует дата создания файла обмена.
Файл %1 невозможно импортировать, так как он не является допустимым файлом обмена.
</translation>
    </message>
    <message>
        <source>Stammdaten Synchronisation</source>
        <translation>Синхронизация основных данных</translation>
    </message>
    <message>
        <source>Die Stammdaten der Austauschdatei %1 werden nicht importiert, da bereits aktuellere Stammdaten in das Merkfolio importiert wurden.</source>
        <translation>Основные данные файла обмена %1 не импортируются, так как в Merkfolio уже импортированы более новые основные данные.</translation>
    </message>
    <message>
        <source>Fehlerhafte Projektdaten in der Austauschdatei 
%1.
Die Projektdaten konnten nicht importiert werden.</source>
        <translation>Ошибочные данные проекта в файле обмена 
%1.
Данные проекта не удалось импортировать.</translation>
    </message>
    <message>
        <source>Die Datei
%1
 enthält keinen gültigen Bericht.
%2</source>
        <translation>Файл
%1
 не содержит допустимого отчёта.
%2</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Недопустимый номер отчёта </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>Нельзя создать отчёт с номером больше 99999.
Уменьшите наибольший номер отчёта или создайте новый файл.</translation>
    </message>
    <message>
        <source>
Nach dem Import von Berichten sollte das Merkfolio gespeichert werden.
</source>
        <translation>
После импорта отчётов Merkfolio следует сохранить.
</translation>
    </message>
    <message>
        <source>Ergebnis der Synchronisation</source>
        <translation>Результат синхронизации</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden erfolgreich importiert:

</source>
        <translation>Следующие отчёты успешно импортированы:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da bereits eine aktuellere Version des Berichts importiert wurde:

</source>
        <translation>Следующие отчёты не импортированы, так как уже импортирована более новая версия отчёта:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da der Baubericht abgeschlossen ist:

</source>
        <translation>Следующие отчёты не импортированы, так как отчёт завершён:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da sie bereits gelöscht wurden:

</source>
        <translation>Следующие отчёты не импортированы, так как они уже удалены:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden aufgrund von Datenbankfehlern nicht importiert:

</source>
        <translation>Следующие отчёты не импортированы из-за ошибок базы данных:

</translation>
    </message>
    <message>
        <source>Bericht %1 als Bericht %2 
</source>
        <translation>Отчёт %1 как отчёт %2 
</translation>
    </message>
    <message>
        <source>Bericht %1
</source>
        <translation>Отчёт %1
</translation>
    </message>
    <message>
        <source>Der Import ist nicht möglich, da nach dem Abschließen von Berichten der Stammdatenexport an das mobile Gerät nicht durchgeführt wurde.
Bitte aktualisieren Sie zunächst die Stammdaten in der App und wiederholen Sie anschließend die Synchronisation.</source>
        <translation>Импорт невозможен, так как после завершения отчётов не был выполнен экспорт основных данных на мобильное устройство.
Сначала обновите основные данные в приложении, а затем повторите синхронизацию.</translation>
    </message>
    <message>
        <source>Fehler in der Importdatei 
%1
.Die Stammdatentabelle &apos;hnx&apos; ist nicht belegt.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Ошибка в файле импорта 
%1
.Таблица основных данных &apos;hnx&apos; не заполнена.

 Обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>Die Firmenliste in der Importdatei ist leer.
Soll die gesamte Firmenliste des Merkfolios gelöscht werden?</source>
        <translation>Список фирм в файле импорта пуст.
Удалить весь список фирм Merkfolio?</translation>
    </message>
    <message>
        <source>Firmenliste löschen</source>
        <translation>Удалить список фирм</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;hnx&apos; der Datei
%1
 konnte nicht importiert werden.
%2</source>
        <translation>Таблицу &apos;hnx&apos; файла
%1
 не удалось импортировать.
%2</translation>
    </message>
    <message>
        <source>Fehler beim Import der Firmenliste der Importdatei
%1.
Das Anlegen eines Firmeneintrags ist fehlgeschlagen.
Die Firmenliste wurde nicht importiert.</source>
        <translation>Ошибка при импорте списка фирм из файла импорта
%1.
Не удалось создать запись фирмы.
Список фирм не импортирован.</translation>
    </message>
    <message>
        <source>Fehler beim Import der Importdatei 
%1.
Die Firmenliste konnte nicht gelöscht werden.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Ошибка при импорте файла импорта 
%1.
Не удалось удалить список фирм.

 Обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;company&apos; der Datei
%1
 konnte nicht importiert werden.
%2</source>
        <translation>Таблицу &apos;company&apos; файла
%1
 не удалось импортировать.
%2</translation>
    </message>
    <message>
        <source>Update der Tabelle &apos;id_generator&apos; ist fehlgeschlagen. (Import-Datei %1)
Die Firmenliste wurde nicht importiert.

%2</source>
        <translation>Не удалось обновить таблицу &apos;id_generator&apos;. (Файл импорта %1)
Список фирм не импортирован.

%2</translation>
    </message>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Синхронизация Dropbox</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation läuft.</source>
        <translation>Выполняется синхронизация Dropbox.</translation>
    </message>
    <message>
        <source>Baubericht %1 von %2 wird importiert ...</source>
        <translation>Импорт отчёта %1 из %2 ...</translation>
    </message>
    <message>
        <source>Baubericht-Synchronisation</source>
        <translation>Синхронизация отчётов</translation>
    </message>
    <message>
        <source>Der importierte Baubericht %1 ist neuer als der Baubericht mit der höchsten Bauberichts-Nummer: %2.
Soll er fortlaufend nummeriert und in %3 umbenannt werden?</source>
        <translation>Импортированный отчёт %1 новее отчёта с наибольшим номером: %2.
Пронумеровать его по порядку и переименовать в %3?</translation>
    </message>
    <message>
        <source>Baubericht umbenennen</source>
        <translation>Переименовать отчёт</translation>
    </message>
    <message>
        <source>Alle weiteren genauso behandeln</source>
        <translation>Поступать так же со всеми следующими</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Beim Speichern des Merkfolios ist ein Fehler aufgetreten!</source>
        <translation>При сохранении Merkfolio произошла ошибка!</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Экспорт основных данных</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da Sie für die Datei 
%1
 keine Schreibrechte besitzen.</source>
        <translation>Экспорт основных данных для этого документа невозможен,
так как у вас нет прав на запись в файл 
%1
.</translation>
    </message>
    <message>
        <source>Neues Merkfolio</source>
        <translation>Новый Merkfolio</translation>
    </message>
    <message>
        <source>Das Merkfolio wurde noch nicht gespeichert.
Sie müssen das Dokument vor dem Export speichern.</source>
        <translation>Merkfolio ещё не сохранён.
Перед экспортом документ необходимо сохранить.</translation>
    </message>
    <message>
        <source>Merkfolio speichern</source>
        <translation>Сохранить Merkfolio</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Die Merkfolio-Datei wurde nicht gefunden!</source>
        <translation>Файл Merkfolio не найден!</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Выбрать папку для экспорта</translation>
    </message>
    <message>
        <source>Das Merkfolio konnte nicht in den Export-Ordner kopiert werden.
%1
%2</source>
        <translation>Merkfolio не удалось скопировать в папку экспорта.
%1
%2</translation>
    </message>
    <message>
        <source>Datenbank-Export</source>
        <translation>Экспорт базы данных</translation>
    </message>
    <message>
        <source>Das Merkfolio wurde erfolgreich in den Export-Ordner kopiert.</source>
        <translation>Merkfolio успешно скопирован в папку экспорта.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und kopieren Sie die Datei %1 auf das Gerät.</source>
        <translation>Подключите сейчас устройство USB-кабелем и скопируйте файл %1 на устройство.</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>Не удалось создать базу данных экспорта!</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export konnte nicht durchgeführt werden!</source>
        <translation>Экспорт основных данных выполнить не удалось!</translation>
    </message>
    <message>
        <source>Austauschdatei (*.mdd)</source>
        <translation>Файл обмена (*.mdd)</translation>
    </message>
    <message>
        <source>Stammdaten-Export</source>
        <translation>Экспорт основных данных</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export wurde erfolgreich durchgeführt.</source>
        <translation>Экспорт основных данных успешно выполнен.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und verschieben Sie die Datei %1 auf das Gerät.</source>
        <translation>Подключите сейчас устройство USB-кабелем и переместите файл %1 на устройство.</translation>
    </message>
    <message>
        <source>Aufgrund von Fehlern beim Import der Austauschdatei 
%1.
wurde die Synchronisation abgebrochen.
Bitte wenden Sie sich an den Support.</source>
        <translation>Из-за ошибок при импорте файла обмена 
%1.
синхронизация прервана.
Обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>Import einer Austauschdatei</source>
        <translation>Импорт файла обмена</translation>
    </message>
    <message>
        <source>Import der Austauschdatei läuft.</source>
        <translation>Выполняется импорт файла обмена.</translation>
    </message>
    <message>
        <source>Jetzt speichern</source>
        <translation>Сохранить сейчас</translation>
    </message>
    <message>
        <source>Später speichern</source>
        <translation>Сохранить позже</translation>
    </message>
    <message>
        <source>Importierte Austauschdatei %1 löschen</source>
        <translation>Удалить импортированный файл обмена %1</translation>
    </message>
    <message>
        <source>Die Austauschdatei
%1
konnte nicht gelöscht werden.
Bitte löschen Sie diese Datei manuell.</source>
        <translation>Файл обмена
%1
не удалось удалить.
Удалите этот файл вручную.</translation>
    </message>
    <message>
        <source>Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.

</source>
        <translation>Из-за ошибки импорта импортированы не все файлы обмена.

</translation>
    </message>
    <message>
        <source>Folgende Austauschdateien wurden importiert:

</source>
        <translation>Импортированы следующие файлы обмена:

</translation>
    </message>
    <message>
        <source>
Folgende Austauschdateien wurden nicht oder nur teilweise importiert:

</source>
        <translation>
Следующие файлы обмена не импортированы или импортированы частично:

</translation>
    </message>
    <message>
        <source>Bericht %1-%2 als Bericht %3-%4 
</source>
        <translation>Отчёт %1-%2 как отчёт %3-%4 
</translation>
    </message>
    <message>
        <source>Bericht %1-%2
</source>
        <translation>Отчёт %1-%2
</translation>
    </message>
    <message>
        <source>Baubericht vom %1 ohne gültige Nummer: importiert als Bericht %2
</source>
        <translation>Отчёт от %1 без действительного номера: импортирован как отчёт %2
</translation>
    </message>
    <message>
        <source>Bericht %1 ohne gültiges Datum: importiert mit dem Datum %2
</source>
        <translation>Отчёт %1 без действительной даты: импортирован с датой %2
</translation>
    </message>
    <message>
        <source>Bericht %1: Dokument %2 liegt nicht im Dokumentordner und wurde nicht übernommen
</source>
        <translation>Отчёт %1: документ %2 находится вне папки документов и не был перенесён
</translation>
    </message>
    <message>
        <source>Bei folgenden Bauberichten waren Angaben der Austauschdatei ungültig und wurden ersetzt:

</source>
        <translation>В следующих отчётах данные файла обмена были недействительны и заменены:

</translation>
    </message>
    <message>
        <source>Das Lesen der Austauschdatei 
%1
dauert zu lange und wurde abgebrochen.
Die Datei wurde nicht importiert.</source>
        <translation>Чтение файла обмена 
%1
заняло слишком много времени и было прервано.
Файл не импортирован.</translation>
    </message>
    <message>
        <source>Das Erstelldatum %2 der Austauschdatei 
%1
liegt in der Zukunft.
Die Datei kann nicht importiert werden. Bitte prüfen Sie Datum und Uhrzeit des mobilen Geräts und dieses Computers.</source>
        <translation>Дата создания %2 файла обмена 
%1
лежит в будущем.
Файл не может быть импортирован. Проверьте дату и время мобильного устройства и этого компьютера.</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Изображение %1</translation>
    </message>
    <message>
        <source>Bericht %1: %2 Das Foto wurde ohne Bild übernommen.
</source>
        <translation>Отчёт %1: %2 Фотография импортирована без изображения.
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da die Austauschdatei einen anderen Bericht mit derselben Kennung enthält, der importiert wurde:

</source>
        <translation>Следующие отчёты не импортированы, так как файл обмена содержит другой отчёт с тем же идентификатором, который был импортирован:

</translation>
    </message>
    <message>
        <source>Aus der Austauschdatei %1 wurde nichts importiert: ihre Änderungen konnten nicht in das Merkfolio geschrieben werden (ein Datenbankfehler, etwa ein voller Datenträger).
</source>
        <translation>Из файла обмена %1 ничего не импортировано: его изменения не удалось записать в Merkfolio (ошибка базы данных, например заполненный диск).
</translation>
    </message>
    <message>
        <source>Aus der Austauschdatei %1 wurde nichts importiert: das Lesen der Datei dauerte zu lange und wurde abgebrochen.
</source>
        <translation>Из файла обмена %1 ничего не импортировано: чтение файла заняло слишком много времени и было прервано.
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte der Datei wurden deshalb nicht importiert:

</source>
        <translation>Поэтому следующие строительные отчёты из файла не импортированы:

</translation>
    </message>
    <message>
        <source>Folgende Austauschdateien wurden bei einer früheren Synchronisation nicht importiert, da das Lesen der Datei zu lange dauerte:

</source>
        <translation>Следующие файлы обмена не были импортированы при одной из прошлых синхронизаций, так как чтение файла заняло слишком много времени:

</translation>
    </message>
    <message>
        <source>
Sie werden nicht mehr von selbst importiert. Sie können sie mit dem Befehl &quot;Import von Bauberichten&quot; importieren.

</source>
        <translation>
Они больше не импортируются автоматически. Вы можете импортировать их командой &quot;Импорт отчётов&quot;.

</translation>
    </message>
    <message>
        <source>Für ihre Kopie ist im Ordner für temporäre Dateien
%1
nicht genug Platz frei (nötig sind %2 MB, frei sind %3 MB).</source>
        <translation>Для его копии в папке временных файлов
%1
недостаточно свободного места (нужно %2 МБ, свободно %3 МБ).</translation>
    </message>
    <message>
        <source>Die Austauschdatei 
%1
wurde nicht importiert. %2

Sie bleibt liegen und wird bei einer späteren Synchronisation erneut gelesen.</source>
        <translation>Файл обмена 
%1
не был импортирован. %2

Он остаётся на месте и будет прочитан снова при одной из следующих синхронизаций.</translation>
    </message>
    <message>
        <source>Austauschdatei geändert</source>
        <translation>Файл обмена изменён</translation>
    </message>
    <message>
        <source>Die Austauschdatei
%1
wurde nach dem Import ersetzt oder geändert. Sie wurde deshalb nicht gelöscht, damit ihr neuer Inhalt nicht verloren geht; er wird beim nächsten Import übernommen.</source>
        <translation>Файл обмена
%1
был заменён или изменён после импорта. Поэтому он не удалён, чтобы его новое содержимое не потерялось; оно будет принято при следующем импорте.</translation>
    </message>
</context>
<context>
    <name>HNXReportTemplate</name>
    <message>
        <source>Die Datei enthält kein XML-Element.</source>
        <translation>Файл не содержит ни одного элемента XML.</translation>
    </message>
    <message>
        <source>Das äußere Element muss &lt;report&gt; sein.</source>
        <translation>Внешним элементом должен быть &lt;report&gt;.</translation>
    </message>
    <message>
        <source>Unbekanntes Element &lt;%1&gt;.</source>
        <translation>Неизвестный элемент &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>Ungültige Zahl &quot;%1&quot; im Attribut %2.</source>
        <translation>Недопустимое число &quot;%1&quot; в атрибуте %2.</translation>
    </message>
    <message>
        <source>Ungültiger Wert &quot;%1&quot; im Attribut %2.</source>
        <translation>Недопустимое значение &quot;%1&quot; в атрибуте %2.</translation>
    </message>
    <message>
        <source>Element &lt;%1&gt; braucht einen Namen aus Buchstaben, Ziffern und _.</source>
        <translation>Элементу &lt;%1&gt; требуется имя из букв, цифр и _.</translation>
    </message>
    <message>
        <source>Unbekanntes Papierformat &quot;%1&quot;.</source>
        <translation>Неизвестный формат бумаги &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unbekannte Ausrichtung &quot;%1&quot;.</source>
        <translation>Неизвестная ориентация &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; ist doppelt vorhanden.</source>
        <translation>Запрос &quot;%1&quot; встречается дважды.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; ist nicht (vorher) vereinbart.</source>
        <translation>Запрос &quot;%1&quot; не объявлен (ранее).</translation>
    </message>
    <message>
        <source>Element &lt;detail&gt; braucht ein &lt;band&gt;.</source>
        <translation>Элементу &lt;detail&gt; требуется &lt;band&gt;.</translation>
    </message>
    <message>
        <source>Ungültige Farbe &quot;%1&quot;.</source>
        <translation>Недопустимый цвет &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 kann nicht geöffnet werden.</source>
        <translation>Шаблон отчёта %1 невозможно открыть.</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 ist fehlerhaft:
%2</source>
        <translation>Шаблон отчёта %1 содержит ошибки:
%2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 ist größer als %2 MB und damit keine Berichtsvorlage.</source>
        <translation>Шаблон отчёта %1 больше %2 МБ и поэтому не является шаблоном отчёта.</translation>
    </message>
</context>
<context>
    <name>HNXScriptBuiltIns</name>
    <message>
        <source>Das Array ist zu lang (%1 Elemente, höchstens %2).</source>
        <translation>Массив слишком длинный (%1 элементов, не более %2).</translation>
    </message>
    <message>
        <source>Der Text wäre zu lang (höchstens %1 Zeichen).</source>
        <translation>Текст был бы слишком длинным (не более %1 символов).</translation>
    </message>
    <message>
        <source>Das Array wäre zu lang (%1 Elemente, höchstens %2).</source>
        <translation>Массив был бы слишком длинным (%1 элементов, не более %2).</translation>
    </message>
    <message>
        <source>Das Array wäre zu lang (mehr als %1 Elemente).</source>
        <translation>Массив был бы слишком длинным (более %1 элементов).</translation>
    </message>
    <message>
        <source>Die Werte sind zu tief ineinander verschachtelt (mehr als %1 Ebenen).</source>
        <translation>Значения вложены слишком глубоко (более %1 уровней).</translation>
    </message>
</context>
<context>
    <name>HNXScriptConfinement</name>
    <message>
        <source>Layout %1: %2</source>
        <translation>Макет %1: %2</translation>
    </message>
    <message>
        <source>Das Script %1 hat seine Verbindung zum Programm geschlossen und wurde beendet.</source>
        <translation>Скрипт %1 закрыл соединение с программой и был завершён.</translation>
    </message>
    <message>
        <source>Das Script %1 hat %2 Sekunden lang weder gerechnet noch etwas gemeldet und wurde beendet.</source>
        <translation>Скрипт %1 ничего не вычислял и не сообщал в течение %2 секунд и был завершён.</translation>
    </message>
    <message>
        <source>Zuletzt meldete es:</source>
        <translation>Его последний вывод:</translation>
    </message>
    <message>
        <source>Die Kopie des Merkfolios für das Script konnte nicht geöffnet werden.</source>
        <translation>Не удалось открыть копию дневника для скрипта.</translation>
    </message>
    <message>
        <source>Das Merkfolio konnte für das Script nicht kopiert werden: %1</source>
        <translation>Не удалось скопировать дневник для скрипта: %1</translation>
    </message>
    <message>
        <source>Das Script %1 konnte nicht gestartet werden: %2</source>
        <translation>Не удалось запустить скрипт %1: %2</translation>
    </message>
    <message>
        <source>Das Script %1 lief samt der Arbeit, die es dem Programm auftrug, länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>Скрипт %1 вместе с работой, порученной программе, выполнялся дольше %2 секунд и был прерван.</translation>
    </message>
    <message>
        <source>Das Script %1 hat zu lange Nachrichten geschickt und wurde abgebrochen.</source>
        <translation>Скрипт %1 отправил слишком длинные сообщения и был прерван.</translation>
    </message>
    <message>
        <source>Das Script %1 hat dem Programm eine Nachricht geschickt, die es nicht lesen kann (keine Zahl, die es fassen kann, oder kein JSON), und wurde abgebrochen:
%2</source>
        <translation>Скрипт %1 отправил программе сообщение, которое она не может прочитать (число, которое она не может вместить, или не JSON), и был прерван:
%2</translation>
    </message>
    <message>
        <source>Das Script %1 brauchte mehr als %2 Sekunden Rechenzeit und wurde abgebrochen.</source>
        <translation>Скрипту %1 потребовалось более %2 секунд процессорного времени, и он был прерван.</translation>
    </message>
    <message>
        <source>Das Script %1 ist abgestürzt und wurde beendet (Signal %2). Das Programm und das Merkfolio sind davon nicht betroffen.</source>
        <translation>Скрипт %1 аварийно завершился и был остановлен (сигнал %2). Программа и дневник не затронуты.</translation>
    </message>
    <message>
        <source>Das Script %1 hat das Programm zu oft um etwas gebeten (höchstens %2 Meldungen, %3 Übersetzungen und %4 Aufforderungen zum Öffnen) und wurde abgebrochen.</source>
        <translation>Скрипт %1 слишком часто обращался к программе (не более %2 сообщений, %3 переводов и %4 запросов на открытие) и был остановлен.</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 Dateien angelegt und wurde abgebrochen.</source>
        <translation>Скрипт %1 создал более %2 файлов и был остановлен.</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 MB in Dateien geschrieben und wurde abgebrochen.</source>
        <translation>Скрипт %1 записал в файлы более %2 МБ и был остановлен.</translation>
    </message>
    <message>
        <source>Das Script %1 meldete %2 weitere Fehler, die nicht angezeigt werden.</source>
        <translation>Скрипт %1 сообщил и о других ошибках (%2), они не показаны.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Prozesse, die vor ihm gestartet wurden, ließen sich nicht beenden.</source>
        <translation>Процессы, запущенные до сценария %1, не удалось завершить; сценарий не был выполнен.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System verweigerte den Filter, der ihm Netzverbindungen, neue Prozesse und das Starten von Programmen verwehrt (%2).</source>
        <translation>Сценарий %1 не был выполнен: система отклонила фильтр, запрещающий ему сетевые соединения, новые процессы и запуск программ (%2).</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System verweigerte die Beschränkung auf seine Ordner (%2).</source>
        <translation>Скрипт %1 не был выполнен: система отклонила ограничение его доступа его папками (%2).</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 Threads gestartet und wurde abgebrochen.</source>
        <translation>Скрипт %1 запустил более %2 потоков и был прерван.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System lässt das Programm das Layout nicht einschränken. Es beschränkt die Dateizugriffe nicht durch den Kernel (Landlock), und es gibt dem Script keinen eigenen Namensraum, in dem nur seine Ordner zu sehen sind:
%2
Ohne eines von beiden könnte ein Layout alle Ihre Dateien und Ihre anderen Programme erreichen.</source>
        <translation>Скрипт %1 не был выполнен: система не позволяет программе ограничить макет. Она не ограничивает доступ к файлам средствами ядра (Landlock) и не даёт скрипту собственного пространства имён, в котором видны только его папки:
%2
Без одного из двух макет мог бы получить доступ ко всем вашим файлам и другим вашим программам.</translation>
    </message>
    <message>
        <source>Die Dateien, die es im Ordner des Albums angelegt hat, wurden entfernt.</source>
        <translation>Файлы, которые он создал в папке альбома, удалены.</translation>
    </message>
</context>
<context>
    <name>HNXScriptDocument</name>
    <message>
        <source>zur&amp;uumlck</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>weiter</source>
        <translation>далее</translation>
    </message>
    <message>
        <source>Fotoalbum: </source>
        <translation>Фотоальбом: </translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Дефекты:</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Задержки:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Важные строительные работы:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Испытания / измерения:</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Ход работ: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Контрольные образцы:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Изготовлены контрольные образцы. См. прилагаемый протокол.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Чертежи и документы:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Передано: %1</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Оборудование и техника:</translation>
    </message>
    <message>
        <source>Stillstandsgründe: </source>
        <translation>Причины простоя: </translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Mängel</source>
        <translation>Фото %1 из %2 к дефектам</translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Фото %1 из %2 к важным строительным работам</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Mängel</source>
        <translation>Фото %1 из %2 из дефектов</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Wichtige Baumaßnahmen</source>
        <translation>Фото %1 из %2 из важных строительных работ</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Фотографии зафиксированных дефектов</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Изображение %1 из %2 к дефектам</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Фотографии важных строительных работ</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Изображение %1 из %2 к важным строительным работам</translation>
    </message>
    <message>
        <source>Das Layout kann das Merkfolio nicht ändern: Es läuft mit einer Kopie, die nur zum Lesen geöffnet ist.</source>
        <translation>Макет не может изменить дневник: он работает с копией, открытой только для чтения.</translation>
    </message>
</context>
<context>
    <name>HNXScriptEnv</name>
    <message>
        <source>Die Script-Datei %1 wurde nicht gefunden!</source>
        <translation>Файл скрипта %1 не найден!</translation>
    </message>
    <message>
        <source>Ein oder zwei Parameter erwartet (%1)</source>
        <translation>Ожидается один или два параметра (%1)</translation>
    </message>
    <message>
        <source>Der erste Parameter muss ein String sein</source>
        <translation>Первый параметр должен быть строкой</translation>
    </message>
    <message>
        <source>Der zweite Parameter muss ein String sein</source>
        <translation>Второй параметр должен быть строкой</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Выбрать файл макета</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Файлы макетов фотоальбома (*.js)</translation>
    </message>
    <message>
        <source>%1.pdf</source>
        <translation>%1.pdf</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Отчёт %2.pdf</translation>
    </message>
    <message>
        <source>%1 - Formular.pdf</source>
        <translation>%1 - Бланк.pdf</translation>
    </message>
    <message>
        <source>PDF erzeugen</source>
        <translation>Создать PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Das Script %1 lief länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>Скрипт %1 выполнялся дольше %2 секунд и был прерван.</translation>
    </message>
    <message>
        <source>Die Seiten der Druck-Ansicht brauchten länger als %1 Sekunden und wurden nicht alle erstellt.</source>
        <translation>Страницы предварительного просмотра печати создавались дольше %1 секунд и были созданы не все.</translation>
    </message>
    <message>
        <source>Das Script hat eine Änderung des Merkfolios nicht abgeschlossen; seine Änderungen wurden rückgängig gemacht.</source>
        <translation>Скрипт не завершил изменение Merkfolio; его изменения отменены.</translation>
    </message>
    <message>
        <source>Das Script %1 lief samt der Arbeit, die es dem Programm auftrug, länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>Скрипт %1 вместе с работой, порученной программе, выполнялся дольше %2 секунд и был прерван.</translation>
    </message>
    <message>
        <source>Das Script %1 brauchte mehr als %2 MB Speicher und wurde abgebrochen.</source>
        <translation>Скрипту %1 потребовалось более %2 МБ памяти, и он был прерван.</translation>
    </message>
    <message>
        <source>Die Änderungen des Scripts am Merkfolio wurden rückgängig gemacht.</source>
        <translation>Изменения скрипта в Merkfolio отменены.</translation>
    </message>
    <message>
        <source>Die Änderungen des Scripts konnten nicht in das Merkfolio geschrieben werden und wurden rückgängig gemacht.</source>
        <translation>Изменения скрипта не удалось записать в Merkfolio, они отменены.</translation>
    </message>
    <message>
        <source>Die Änderungen, die das Script am Merkfolio vorgenommen hat, sind geblieben.</source>
        <translation>Изменения, внесённые скриптом в Merkfolio, сохранились.</translation>
    </message>
    <message>
        <source>Das Script %1 hat einen Text von mehr als %2 Zeichen zusammengesetzt und wurde abgebrochen.</source>
        <translation>Скрипт %1 составил текст длиннее %2 символов и был прерван.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>Das Layout %1 gibt %2 Seiten an, hat aber nur %3 geschrieben. Das Fotoalbum wurde nicht erstellt.</source>
        <translation>Макет %1 указывает %2 страниц, но записал только %3. Фотоальбом не создан.</translation>
    </message>
    <message>
        <source>Ein Text des Berichts ist mit %1 Zeichen zu lang für die Druck-Ansicht; sie zeigt nur seine ersten %2 Zeichen.</source>
        <translation>Текст отчёта слишком длинный для предварительного просмотра печати (%1 символов); показаны только первые %2 символов.</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Фотоальбом</translation>
    </message>
</context>
<context>
    <name>HNXScriptGuiAPI</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Сохранить файл</translation>
    </message>
</context>
<context>
    <name>HNXScriptIoAPI</name>
    <message>
        <source>Das Script hält zu viele Dateien zugleich offen (höchstens %1).</source>
        <translation>Скрипт держит открытыми слишком много файлов одновременно (не более %1).</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört dem Benutzer %2. Das Script darf nur eigene Dateien beschreiben; sie blieb, wie sie war.</source>
        <translation>Файл
%1
принадлежит пользователю %2. Скрипт может записывать только в ваши собственные файлы; файл остался без изменений.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde nicht geschrieben: %2</source>
        <translation>Файл
%1
не записан: %2</translation>
    </message>
</context>
<context>
    <name>HNXScriptIoStream</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Файл %1 не удалось записать:
%2</translation>
    </message>
</context>
<context>
    <name>HNXScriptRunFiles</name>
    <message>
        <source>Die Datei unter diesem Namen wurde während des Laufs entfernt.</source>
        <translation>Файл под этим именем был удалён во время выполнения.</translation>
    </message>
    <message>
        <source>Die Datei unter diesem Namen wurde während des Laufs geändert; sie bleibt, wie sie jetzt ist.</source>
        <translation>Файл под этим именем был изменён во время выполнения; он остаётся таким, как сейчас.</translation>
    </message>
    <message>
        <source>eine andere Datei</source>
        <translation>другой файл</translation>
    </message>
    <message>
        <source>Unter diesem Namen liegt jetzt %1, anders als zu Beginn des Laufs; daran wurde nichts geändert.</source>
        <translation>Под этим именем теперь лежит %1, в отличие от начала выполнения; ничего в нём не изменено.</translation>
    </message>
    <message>
        <source>Was Merkfolio für sie geschrieben hatte, lag nicht mehr unverändert unter dem Namen
%1
bereit.</source>
        <translation>То, что Merkfolio записал для него, больше не лежало неизменным под именем
%1</translation>
    </message>
    <message>
        <source>%1 (was dort lag, liegt jetzt unter %2)</source>
        <translation>%1 (то, что там лежало, теперь лежит под %2)</translation>
    </message>
    <message>
        <source>Diese Dateien des Laufs haben ihren Namen eingenommen und ließen sich nicht zurücknehmen:
%1</source>
        <translation>Эти файлы выполнения заняли свои имена, и их не удалось вернуть:
%1</translation>
    </message>
    <message>
        <source>Diese blieben, wie sie waren:
%1</source>
        <translation>Эти остались как были:
%1</translation>
    </message>
    <message>
        <source>Unter diesen Namen liegt jetzt nichts; was dort lag, liegt nun hier:
%1</source>
        <translation>Под этими именами сейчас ничего нет; то, что там было, теперь находится здесь:
%1</translation>
    </message>
</context>
<context>
    <name>HNXScriptRunProgress</name>
    <message>
        <source>Eigenes Layout</source>
        <translation>Собственный макет</translation>
    </message>
    <message>
        <source>Das Layout %1 läuft …</source>
        <translation>Выполняется макет %1 …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HNXSearchWidget</name>
    <message>
        <source>Bautenstand</source>
        <translation>Ход работ</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Присутствующие</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Нарушения</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Отметки</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Ход стройки</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Стройматериалы</translation>
    </message>
    <message>
        <source>Planlieferung</source>
        <translation>Поставка чертежей</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Техника</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Контрольные образцы</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Sie haben keinen Suchbegriff eingegeben!</source>
        <translation>Вы не ввели поисковый запрос!</translation>
    </message>
    <message>
        <source>Bericht %1</source>
        <translation>Отчёт %1</translation>
    </message>
</context>
<context>
    <name>HNXSearchWidgetClass</name>
    <message>
        <source>Volltextsuche</source>
        <translation>Полнотекстовый поиск</translation>
    </message>
    <message>
        <source>Suchtext</source>
        <translation>Текст для поиска</translation>
    </message>
    <message>
        <source>Bitte geben Sie hier den gewünschten Suchtext ein und klicken Sie auf &quot;Suchen&quot;.</source>
        <translation>Введите здесь текст для поиска и нажмите «Поиск».</translation>
    </message>
    <message>
        <source>Groß-/Kleinschreibung beachten</source>
        <translation>Учитывать регистр</translation>
    </message>
    <message>
        <source>Ganzes Wort suchen</source>
        <translation>Только целые слова</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Результат поиска</translation>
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
        <translation>PDF-файл</translation>
    </message>
    <message>
        <source>Die PDF-Datei wurde gespeichert, konnte aber nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.</source>
        <translation>PDF-файл сохранён, но открыть его не удалось. Возможно, не настроена программа для просмотра PDF-файлов.</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Фотоальбом</translation>
    </message>
    <message>
        <source>Die Seite wurde erstellt, konnte aber nicht geöffnet werden. Möglicherweise ist kein Webbrowser eingerichtet.</source>
        <translation>Страница создана, но открыть её не удалось. Возможно, не настроен веб-браузер.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Die Datei wurde erstellt, konnte aber nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen dieser Art von Dateien eingerichtet.</source>
        <translation>Файл создан, но открыть его не удалось. Возможно, не настроена программа для просмотра файлов этого типа.</translation>
    </message>
    <message>
        <source>Die Datei liegt unter
%1
Sie können sie aus ihrem Ordner mit einem anderen Programm öffnen.</source>
        <translation>Файл находится здесь:
%1
Вы можете открыть его из папки в другой программе.</translation>
    </message>
    <message>
        <source>Der Ordner der Datei konnte ebenfalls nicht geöffnet werden. Die Datei liegt unter
%1</source>
        <translation>Папку файла тоже не удалось открыть. Файл находится здесь:
%1</translation>
    </message>
    <message>
        <source>Ordner öffnen</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Das Fotoalbum liegt in einem temporären Ordner, der gelöscht wird, wenn Merkfolio beendet wird:
%1
Mit &quot;Fotoalbum behalten&quot; kopieren Sie es in einen Ordner Ihrer Wahl.</source>
        <translation>Фотоальбом находится во временной папке, которая удаляется при завершении Merkfolio:
%1
Кнопкой «Сохранить фотоальбом» вы скопируете его в папку по своему выбору.</translation>
    </message>
    <message>
        <source>Fotoalbum behalten</source>
        <translation>Сохранить фотоальбом</translation>
    </message>
    <message>
        <source>Das Fotoalbum wurde behalten. Es liegt unter
%1</source>
        <translation>Фотоальбом сохранён. Он находится здесь:
%1</translation>
    </message>
    <message>
        <source>Fotoalbum behalten in</source>
        <translation>Сохранить фотоальбом в папке</translation>
    </message>
    <message>
        <source>Im Ordner
%1
gibt es schon Dateien mit den Namen des Fotoalbums, zum Beispiel &quot;%2&quot;.
Möchten Sie sie ersetzen?</source>
        <translation>В папке
%1
уже есть файлы с именами файлов фотоальбома, например «%2».
Заменить их?</translation>
    </message>
    <message>
        <source>Das Fotoalbum konnte nicht nach
%1
kopiert werden:
%2</source>
        <translation>Не удалось скопировать фотоальбом в папку
%1
Причина:
%2</translation>
    </message>
</context>
<context>
    <name>HNXSketchSizeDialog</name>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Размер эскизов</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Standardeinstellung</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Skizzengröße ein, mit der neue Skizzen angelegt werden.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
</source>
        <translation>Здесь задаётся размер, с которым создаются новые эскизы.
С ростом значений повышается и качество изображения, и размер файла.
</translation>
    </message>
    <message>
        <source>Skizzenbreite (in Pixel):</source>
        <translation>Ширина эскиза (в пикселях):</translation>
    </message>
    <message>
        <source>Skizzenhöhe (in Pixel):</source>
        <translation>Высота эскиза (в пикселях):</translation>
    </message>
    <message>
        <source>(%1 bis %2)</source>
        <translation>(от %1 до %2)</translation>
    </message>
</context>
<context>
    <name>HNXSpellCheckerDialog</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Проверка орфографии</translation>
    </message>
    <message>
        <source>Nicht im Wörterbuch:  </source>
        <translation>Нет в словаре:  </translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ersetzen durch:</source>
        <translation>Заменить на:</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Alle ignorieren</source>
        <translation>Пропустить все</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Добавить в словарь</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Alle ändern</source>
        <translation>Заменить все</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Vorschläge:</source>
        <translation>Варианты:</translation>
    </message>
</context>
<context>
    <name>HNXSpellCheckerSupport</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Проверка орфографии</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung ist beendet.</source>
        <translation>Проверка орфографии завершена.</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung konnte keinen Fehler finden.</source>
        <translation>Проверка орфографии не нашла ошибок.</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Добавить в словарь</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Проверить орфографию</translation>
    </message>
</context>
<context>
    <name>HNXSqlTableModel</name>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Персонал на объекте</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Задержки</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Препятствия</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Дефекты</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Приёмки</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Фото хода работ</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Фото дефектов</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Фото препятствий</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Указания</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Дополнительные работы</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Строительные работы</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Стройматериалы</translation>
    </message>
    <message>
        <source>Übergaben</source>
        <translation>Передачи</translation>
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
        <translation>Список адресов</translation>
    </message>
    <message>
        <source>Firma1</source>
        <translation>Фирма1</translation>
    </message>
    <message>
        <source>Firma2</source>
        <translation>Фирма2</translation>
    </message>
    <message>
        <source>AddresslistEintrag</source>
        <translation>Запись списка адресов</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Telefon-Notizen</source>
        <translation>Телефонные заметки</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen</source>
        <translation>Заявленные возражения</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Учёт рабочего времени</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Техника</translation>
    </message>
    <message>
        <source>Bilder Baumaßnahmen</source>
        <translation>Фото строительных работ</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Фото стройматериалов</translation>
    </message>
    <message>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Drag&amp;Drop-Fehler</source>
        <translation>Ошибка перетаскивания</translation>
    </message>
    <message>
        <source>Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!</source>
        <translation>Перемещать можно только отдельные изображения или непрерывные диапазоны!</translation>
    </message>
</context>
<context>
    <name>HNXStagedFile</name>
    <message>
        <source>Unter dem Namen
%1
liegt nichts mehr: Die Datei, die Merkfolio dort vorgefunden hatte, ist fort. Merkfolio hat dort nichts angelegt.</source>
        <translation>Под именем
%1
больше ничего нет: файл, который Merkfolio там нашёл, исчез. Merkfolio ничего там не создал.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt inzwischen %2. Als Merkfolio dort nachsah, lag dort etwas anderes. Merkfolio hat daran nichts verändert und nichts an seine Stelle gesetzt.</source>
        <translation>Под именем
%1
теперь находится %2. Когда Merkfolio проверял это место, там было другое. Merkfolio ничего в нём не изменил и ничего не поставил на его место.</translation>
    </message>
</context>
<context>
    <name>HNXSyncListDialog</name>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Синхронизация Dropbox</translation>
    </message>
    <message>
        <source>Für folgende Dateien ist die Synchronisation über Dropbox eingeschaltet:
</source>
        <translation>Для следующих файлов включена синхронизация через Dropbox:
</translation>
    </message>
    <message>
        <source>Doppelklick auf einen Dateinamen öffnet die Datei.
</source>
        <translation>Двойной щелчок по имени файла открывает файл.
</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zunächst eine Datei aus.</source>
        <translation>Сначала выберите файл.</translation>
    </message>
</context>
<context>
    <name>HNXSyncShortHelpDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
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
Синхронизация Merkfolio с мобильным устройством (смартфоном, планшетом)

Необходимые условия:
1. Создайте учётную запись на сайте Dropbox.
2. Загрузите программу Dropbox.
3. Установите программу Dropbox на настольный компьютер.
4. Установите приложение Dropbox на мобильное устройство.
5. Установите приложение Velquist на мобильное устройство.

Синхронизация существующих Merkfolio:
1. Откройте программой Velquist тот Merkfolio, который вы хотите редактировать на мобильном устройстве.
2. В меню «Синхронизация» выберите пункт «Автоматически».
3. Выберите пункт «Включить синхронизацию Dropbox для открытого Merkfolio».
4. Запустите приложение Velquist на мобильном устройстве.
5. Выберите «Синхронизация».
6. Нажмите кнопку «Dropbox».
7. Выберите файл в списке файлов и загрузите его.
8. Теперь файл доступен для редактирования на мобильном устройстве.
9. После редактирования снова выгрузите файл с мобильного устройства.
10. На настольном компьютере синхронизация затем выполняется автоматически, пока вы не выключите её для этого файла.
11. Повторите шаги 1-9 для любого числа Merkfolio.

Синхронизация Merkfolio, созданных на мобильном устройстве:
1. Создайте Merkfolio на мобильном устройстве и выгрузите его через «Синхронизация».
2. На настольном компьютере в меню «Синхронизация» выберите пункт «Автоматически».
3. Выберите «Первый импорт Merkfolio с другого устройства через Dropbox» и следуйте указаниям.

ВНИМАНИЕ
НИКОГДА не редактируйте Merkfolio одновременно на обоих устройствах, иначе возникнет конфликт.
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
Синхронизация Merkfolio с ноутбуком

Необходимые условия:
1. Создайте учётную запись на сайте Dropbox.
2. Загрузите программу Dropbox.
3. Установите программу Dropbox на настольный компьютер.
4. Установите программу Dropbox на ноутбук.

Синхронизация существующих Merkfolio:
1. Откройте Merkfolio программой Velquist.
2. В меню «Синхронизация» выберите пункт «Автоматически».
3. Выберите «Включить синхронизацию Dropbox для открытого Merkfolio».
4. Запустите программу Velquist на ноутбуке.
5. В меню «Синхронизация» выберите пункт «Автоматически».
6. Выберите «Первый импорт Merkfolio с другого устройства через Dropbox» и следуйте указаниям.
7. Теперь файл доступен на ноутбуке и автоматически синхронизируется с настольным компьютером, пока вы не выключите синхронизацию; выключайте её на обоих устройствах.
8. Повторите шаги 1-6 для любого числа Merkfolio.

Синхронизация Merkfolio, созданных на ноутбуке:
1. Создайте на ноутбуке новый Merkfolio.
2. В меню «Синхронизация» выберите пункт «Автоматически».
3. Выберите «Включить синхронизацию Dropbox для открытого Merkfolio».
4. Запустите программу Velquist на настольном компьютере.
5. В меню «Синхронизация» выберите пункт «Автоматически».
6. Выберите «Первый импорт Merkfolio с другого устройства через Dropbox» и следуйте указаниям.
7. Теперь файл доступен на настольном компьютере и автоматически синхронизируется с ноутбуком, пока вы не выключите синхронизацию; выключайте её на обоих устройствах.
8. Повторите шаги 1-6 для любого числа Merkfolio.

ВНИМАНИЕ
НИКОГДА не редактируйте Merkfolio одновременно на обоих устройствах, иначе возникнет конфликт.
</translation>
    </message>
</context>
<context>
    <name>HNXSynchronisationMailDialog</name>
    <message>
        <source>E-Mail zur Synchronisation</source>
        <translation>E-mail для синхронизации</translation>
    </message>
    <message>
        <source>Empfänger der E-Mail:</source>
        <translation>Получатели письма:</translation>
    </message>
    <message>
        <source>Hier die E-Mail-Adressen der Bauleiter eingeben.
Mehrere Empfänger mit Komma oder Semikolon trennen.</source>
        <translation>Введите здесь адреса e-mail руководителей работ.
Нескольких получателей разделяйте запятой или точкой с запятой.</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Тема письма:</translation>
    </message>
    <message>
        <source>Hier den Betreff der E-Mail eingeben.</source>
        <translation>Введите здесь тему письма.</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Текст письма:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Восстановить стандартный текст</translation>
    </message>
    <message>
        <source>Hier den Text der E-Mail eingeben.</source>
        <translation>Введите здесь текст письма.</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Velquist Synchronisation: %1 vom %2 Uhr</source>
        <translation>Синхронизация Velquist: %1 от %2</translation>
    </message>
    <message>
        <source>Velquist Synchronisation: %1 Stammdaten vom %2 Uhr</source>
        <translation>Синхронизация Velquist: основные данные %1 от %2</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befindet sich das Velquist Merkfolio %1 vom %2 Uhr zur Synchronisation mit anderen Geräten und Weiterbearbeitung.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Уважаемые дамы и господа!

Во вложении находится Merkfolio Velquist %1 от %2 для синхронизации с другими устройствами и дальнейшего редактирования.

С уважением,

Руководство строительства</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befinden sich die aktuellen Stammdaten für das Velquist Merkfolio %1 vom %2 Uhr zur Synchronisation mit anderen Geräten.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Уважаемые дамы и господа!

Во вложении находятся актуальные основные данные Merkfolio Velquist %1 от %2 для синхронизации с другими устройствами.

С уважением,

Руководство строительства</translation>
    </message>
    <message>
        <source>Folgende Empfänger sind keine gültigen E-Mail Adressen

</source>
        <translation>Следующие получатели не являются допустимыми адресами e-mail

</translation>
    </message>
    <message>
        <source>E-Mail Empfänger fehlerhaft</source>
        <translation>Ошибочные получатели письма</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Korrigieren</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Сбросить e-mail</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>Вы действительно хотите сбросить текст и тему письма?</translation>
    </message>
</context>
<context>
    <name>HNXSystemError</name>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei.</source>
        <translation>На диске недостаточно свободного места.</translation>
    </message>
    <message>
        <source>Ihre Zugriffsrechte erlauben das nicht.</source>
        <translation>Ваши права доступа этого не позволяют.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Диск защищён от записи.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Fehler beim Lesen oder Schreiben.</source>
        <translation>Диск сообщает об ошибке чтения или записи.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>Имя слишком длинное.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner existiert nicht.</source>
        <translation>Файл или папка не существует.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt bereits eine Datei.</source>
        <translation>Под этим именем уже есть файл.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner.</source>
        <translation>Часть пути не является папкой.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt ein Ordner.</source>
        <translation>Под этим именем находится папка.</translation>
    </message>
    <message>
        <source>Unter dem Namen oder auf dem Weg dorthin liegt eine Verknüpfung, der Merkfolio nicht folgt.</source>
        <translation>Под этим именем или на пути к нему находится ссылка, по которой Merkfolio не переходит.</translation>
    </message>
    <message>
        <source>Die Datei hat weitere Namen.</source>
        <translation>У файла есть другие имена.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt eine Pipe oder ein Gerät ohne Gegenstelle.</source>
        <translation>Под этим именем находится канал (pipe) или устройство, у которого нет второй стороны.</translation>
    </message>
    <message>
        <source>Die Datei ist in Gebrauch.</source>
        <translation>Файл используется.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>Файл слишком большой.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien zugleich geöffnet.</source>
        <translation>Одновременно открыто слишком много файлов.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>Недостаточно оперативной памяти.</translation>
    </message>
    <message>
        <source>Quelle und Ziel liegen auf verschiedenen Datenträgern.</source>
        <translation>Источник и место назначения находятся на разных дисках.</translation>
    </message>
    <message>
        <source>Der Ordner ist nicht leer.</source>
        <translation>Папка не пуста.</translation>
    </message>
    <message>
        <source>Die Datei auf dem Netzlaufwerk ist nicht mehr erreichbar.</source>
        <translation>Файл на сетевом диске больше недоступен.</translation>
    </message>
    <message>
        <source>Der Datenträger lässt nicht zu, die Zugriffsrechte eines Ordners festzulegen (so etwa ein Datenträger mit FAT-Dateisystem). Merkfolio kann dort keinen Ordner anlegen, in dem nur Sie Dateien anlegen dürfen, und schreibt deshalb keine Datei dorthin.</source>
        <translation>Носитель не позволяет задать права доступа к папке (например, носитель с файловой системой FAT). Merkfolio не может создать там папку, в которой только вы можете создавать файлы, и поэтому не записывает туда никаких файлов.</translation>
    </message>
    <message>
        <source>Fehler des Betriebssystems Nr. %1: %2</source>
        <translation>Ошибка операционной системы № %1: %2</translation>
    </message>
</context>
<context>
    <name>HNXTableView</name>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Добавить запись</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>Tabelle vergrößern</source>
        <translation>Увеличить таблицу</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Вы действительно хотите удалить выбранную запись?</translation>
    </message>
</context>
<context>
    <name>HNXTableViewDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Фото дефектов</translation>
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
        <translation>Это не папка.</translation>
    </message>
    <message>
        <source>Er gehört dem Benutzer %1.</source>
        <translation>Она принадлежит пользователю %1.</translation>
    </message>
    <message>
        <source>Auch andere Benutzer dürfen in ihn schreiben, und er schützt ihre Dateien nicht voreinander (ihm fehlt das Sticky-Bit).</source>
        <translation>В неё могут записывать и другие пользователи, и она не защищает их файлы друг от друга (у неё нет бита sticky).</translation>
    </message>
    <message>
        <source>Sie dürfen darin keine Dateien anlegen.</source>
        <translation>Вам не разрешено создавать в ней файлы.</translation>
    </message>
    <message>
        <source>Es gibt keinen Ordner für zwischengespeicherte Dateien.</source>
        <translation>Нет папки для кэшированных файлов.</translation>
    </message>
    <message>
        <source>Merkfolio kann im Ordner
%1
keinen Ordner für seine temporären Dateien anlegen: %2</source>
        <translation>В папке
%1
Merkfolio не может создать папку для своих временных файлов: %2</translation>
    </message>
    <message>
        <source>Merkfolio kann keinen Ordner für seine temporären Dateien anlegen.

Der temporäre Ordner
%1
ist dafür nicht geeignet: %2

Der Ersatzordner
%3
auch nicht: %4</source>
        <translation>Merkfolio не может создать папку для своих временных файлов.

Временная папка
%1
для этого не подходит: %2

Запасная папка
%3
тоже не подходит: %4</translation>
    </message>
</context>
<context>
    <name>HNXTextEditComboBox</name>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Ein Foto einem vorhandenen Mangel zuordnen:&lt;/b&gt;&lt;br&gt;Wählen Sie einen Mangel durch Klick auf den Pfeil rechts oben in diesem Feld.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Zuordnung wieder aufheben:&lt;/b&gt;&lt;br&gt;Löschen Sie den Text im Feld Mängelbeschreibung.&lt;br&gt;&lt;br&gt;&lt;b&gt;Einen neuen Mangel erfassen:&lt;/b&gt;&lt;br&gt;Geben Sie eine neue Mängelbeschreibung ein. Das Foto wird dem neuen Mangel zugeordnet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Mängelbeschreibung ändern:&lt;/b&gt;&lt;br&gt;Ändern Sie den Mängelbeschreibungstext.&lt;br&gt;Der Mängelbeschreibungstext wird im Mangel&lt;br&gt;und bei allen dem Mangel zugeordneten Fotos geändert.</source>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Привязать фото к существующему дефекту:&lt;/b&gt;&lt;br&gt;Выберите дефект, нажав стрелку справа вверху в этом поле.&lt;br&gt;&lt;br&gt;&lt;b&gt;Снять привязку:&lt;/b&gt;&lt;br&gt;Удалите текст в поле «Описание дефекта».&lt;br&gt;&lt;br&gt;&lt;b&gt;Зафиксировать новый дефект:&lt;/b&gt;&lt;br&gt;Введите новое описание дефекта. Фото будет привязано к новому дефекту.&lt;br&gt;&lt;br&gt;&lt;b&gt;Изменить описание дефекта:&lt;/b&gt;&lt;br&gt;Измените текст описания дефекта.&lt;br&gt;Текст описания дефекта изменится в самом дефекте&lt;br&gt;и во всех привязанных к нему фотографиях.</translation>
    </message>
    <message>
        <source>Wählen Sie den Mangel aus, dem das Foto zugeordnet werden soll.</source>
        <translation>Выберите дефект, к которому нужно привязать фото.</translation>
    </message>
</context>
<context>
    <name>HNXTextEditComboBoxTextEdit</name>
    <message>
        <source>Mängel-Auswahlliste öffnen</source>
        <translation>Открыть список дефектов</translation>
    </message>
</context>
<context>
    <name>HNXTextEditor</name>
    <message>
        <source>Text fett</source>
        <translation>Полужирный текст</translation>
    </message>
    <message>
        <source>Text kursiv</source>
        <translation>Курсивный текст</translation>
    </message>
    <message>
        <source>Text unterstrichen</source>
        <translation>Подчёркнутый текст</translation>
    </message>
    <message>
        <source>Hier den Text eingeben</source>
        <translation>Введите текст здесь</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Text eingeben</source>
        <translation>Ввести текст</translation>
    </message>
    <message>
        <source>Symbol erstellen</source>
        <translation>Создать символ</translation>
    </message>
    <message>
        <source>Text bearbeiten</source>
        <translation>Редактировать текст</translation>
    </message>
    <message>
        <source>Textfarbe wählen</source>
        <translation>Выбрать цвет текста</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>Вы действительно хотите отменить изменения?</translation>
    </message>
    <message>
        <source>F</source>
        <comment>Anfangsbuchstabe von fett</comment>
        <translation>Ж</translation>
    </message>
    <message>
        <source>K</source>
        <comment>Anfangsbuchstabe von kursiv</comment>
        <translation>К</translation>
    </message>
    <message>
        <source>U</source>
        <comment>Anfangsbuchstabe von unterstrichen</comment>
        <translation>Ч</translation>
    </message>
</context>
<context>
    <name>HNXTimeEdit</name>
    <message>
        <source>Uhrzeit auswählen</source>
        <translation>Выбрать время</translation>
    </message>
    <message>
        <source>Die Eingabe wurde nicht übernommen: Eine Uhrzeit hat Stunden von 0 bis 23 und Minuten von 0 bis 59, zum Beispiel 7:30 oder 16.45.</source>
        <translation>Ввод не принят: время состоит из часов от 0 до 23 и минут от 0 до 59, например 7:30 или 16.45.</translation>
    </message>
    <message>
        <source>Im Feld steht jetzt %1.</source>
        <translation>Сейчас в поле: %1.</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HNXTimeRecordingWidget</name>
    <message>
        <source>Baustellenbesetzung und Zeiterfassung </source>
        <translation>Персонал на объекте и учёт времени </translation>
    </message>
    <message>
        <source>Personen- und Zeiterfassung zur Baustellenbesetzung</source>
        <translation>Учёт персонала и времени на объекте</translation>
    </message>
    <message>
        <source>Gesamtsumme</source>
        <translation>Общий итог</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Человеко-часы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Die Pausen sind länger als die Arbeitszeit. Die Eingabe wurde nicht übernommen.</source>
        <translation>Перерывы длиннее рабочего времени. Ввод не принят.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Ошибка базы данных</translation>
    </message>
    <message>
        <source>Die Zeiterfassung konnte nicht gespeichert werden.</source>
        <translation>Не удалось сохранить учёт времени.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Отменить изменения?</translation>
    </message>
</context>
<context>
    <name>HNXTipsWidget</name>
    <message>
        <source>Starthilfe</source>
        <translation>Начало работы</translation>
    </message>
    <message>
        <source>Beim Start anzeigen</source>
        <translation>Показывать при запуске</translation>
    </message>
    <message>
        <source>Tipps anzeigen</source>
        <translation>Показать советы</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-weight:600;&quot;&gt;Willkommen!&lt;/span&gt;&lt;br /&gt;&lt;br /&gt;Wie möchten Sie beginnen?&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;&lt;br /&gt;            &lt;a href=&quot;openDemoProject&quot;&gt;Musterprojekt öffnen&lt;/a&gt; &lt;br /&gt;&lt;br /&gt;            &lt;a href=&quot;startHelp&quot;&gt;Kurzlehrgang starten&lt;/a&gt; &lt;br /&gt;</source>
        <translation>&lt;span style=&quot; font-weight:600;&quot;&gt;Добро пожаловать!&lt;/span&gt;&lt;br /&gt;&lt;br /&gt;С чего вы хотите начать?&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;&lt;br /&gt;            &lt;a href=&quot;openDemoProject&quot;&gt;Открыть образец проекта&lt;/a&gt; &lt;br /&gt;&lt;br /&gt;            &lt;a href=&quot;startHelp&quot;&gt;Начать краткий курс&lt;/a&gt; &lt;br /&gt;</translation>
    </message>
    <message>
        <source>&lt;br /&gt;            &lt;a href=&quot;startProgram&quot;&gt;Direkt zum Programm&lt;/a&gt;&lt;/span&gt;</source>
        <translation>&lt;br /&gt;            &lt;a href=&quot;startProgram&quot;&gt;Сразу к программе&lt;/a&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Wenn Sie den Mauszeiger einen Moment über einem Eingabefeld ruhen lassen, zeigt das Programm eine kurze Beschreibung, was in dieses Feld gehört.</source>
        <translation>Если ненадолго задержать указатель мыши над полем ввода, программа покажет краткое описание того, что вводится в это поле.</translation>
    </message>
    <message>
        <source>Kritik an fremder Arbeit trifft immer auch das Selbstwertgefühl. Kritisieren Sie die Sache, nie die Person, und lassen Sie Ihrem Gegenüber die Möglichkeit, das Gesicht zu wahren.</source>
        <translation>Критика чужой работы всегда задевает и самолюбие. Критикуйте дело, а не человека, и дайте собеседнику возможность сохранить лицо.</translation>
    </message>
    <message>
        <source>Kritisieren Sie unter vier Augen. Wer vor seinen Leuten getadelt wird, verteidigt sich, statt den Mangel zu beheben.</source>
        <translation>Критикуйте с глазу на глаз. Кого отчитывают при его людях, тот защищается, вместо того чтобы устранить дефект.</translation>
    </message>
    <message>
        <source>Beginnen Sie ein Kritikgespräch mit dem, was gut gelungen ist. Wer sich anerkannt fühlt, hört auch beim Mangel zu.</source>
        <translation>Начинайте критический разговор с того, что удалось. Кто чувствует признание, тот выслушает и замечание о дефекте.</translation>
    </message>
    <message>
        <source>Räumen Sie ein, wo die Bauleitung selbst zum Problem beigetragen hat, etwa durch späte Pläne. Das macht Ihre berechtigte Kritik glaubwürdiger.</source>
        <translation>Признайте, где руководство строительства само способствовало проблеме, например поздней выдачей чертежей. Это делает вашу обоснованную критику убедительнее.</translation>
    </message>
    <message>
        <source>Lassen Sie den anderen den Fehler selbst benennen und selbst vorschlagen, wie er ihn behebt. Eine eigene Lösung wird verlässlicher umgesetzt als eine angeordnete.</source>
        <translation>Пусть собеседник сам назовёт ошибку и сам предложит, как её устранить. Собственное решение выполняется надёжнее, чем приказанное.</translation>
    </message>
    <message>
        <source>Autorität entsteht durch Sachkenntnis und Verlässlichkeit, nicht durch Lautstärke. Halten Sie, was Sie zusagen, und sagen Sie nur zu, was Sie halten können.</source>
        <translation>Авторитет создаётся знанием дела и надёжностью, а не громкостью голоса. Выполняйте обещанное и обещайте только то, что сможете выполнить.</translation>
    </message>
    <message>
        <source>Halten Sie eine freundliche Distanz zu den ausführenden Firmen. Wer zu vertraut ist, kann Mängel später nur schwer durchsetzen.</source>
        <translation>Держите дружелюбную дистанцию с подрядчиками. Кто слишком сблизился, тому позже трудно добиваться устранения дефектов.</translation>
    </message>
    <message>
        <source>Passen Sie Ihre Sprache Ihrem Gegenüber an: mit dem Polier anders als mit dem Geschäftsführer, aber immer klar und ohne Fachchinesisch, wo es nicht verstanden wird.</source>
        <translation>Подстраивайте речь под собеседника: с мастером иначе, чем с директором, но всегда ясно и без профессионального жаргона там, где его не поймут.</translation>
    </message>
    <message>
        <source>Sprechen Sie langsam und halten Sie Blickkontakt, besonders bei Anweisungen. So sehen Sie, ob Sie verstanden wurden.</source>
        <translation>Говорите медленно и смотрите собеседнику в глаза, особенно при указаниях. Так вы увидите, поняли ли вас.</translation>
    </message>
    <message>
        <source>Diskutieren Sie ohne herabsetzende Formulierungen wie &quot;Das weiß doch jeder&quot;. Wer sich klein gemacht fühlt, sucht nicht mehr die Lösung, sondern die Revanche.</source>
        <translation>Обсуждайте без унизительных фраз вроде «Это же всем известно». Кто чувствует себя униженным, ищет уже не решение, а реванш.</translation>
    </message>
    <message>
        <source>Wiederholen Sie eine berechtigte Forderung ruhig und unverändert, ohne sie jedes Mal neu zu begründen. Lange Rechtfertigungen laden zum Verhandeln ein.</source>
        <translation>Повторяйте обоснованное требование спокойно и без изменений, не обосновывая его каждый раз заново. Длинные оправдания приглашают к торгу.</translation>
    </message>
    <message>
        <source>Geben Sie bei berechtigten Forderungen nicht nach. Wer einmal nachgibt, wird beim nächsten Mal wieder auf die Probe gestellt.</source>
        <translation>Не уступайте в обоснованных требованиях. Кто уступил однажды, того проверят на прочность и в следующий раз.</translation>
    </message>
    <message>
        <source>Bestehen Sie auf einem deutschsprachigen Ansprechpartner der Firma auf der Baustelle. Anweisungen, die nicht verstanden werden, werden auch nicht ausgeführt.</source>
        <translation>Настаивайте на контактном лице фирмы на стройплощадке, говорящем на вашем языке. Указания, которые не поняты, не выполняются.</translation>
    </message>
    <message>
        <source>Loben Sie gute Arbeit ausdrücklich und zeitnah. Ein ehrliches Lob kostet nichts und wirkt länger als jede Ermahnung.</source>
        <translation>Хвалите хорошую работу явно и своевременно. Честная похвала ничего не стоит и действует дольше любого замечания.</translation>
    </message>
    <message>
        <source>Stellen Sie wenige, klare Regeln für die Baustelle auf und schreiben Sie sie fest, etwa in der Baustellenordnung und im Bautagebuch.</source>
        <translation>Установите немного чётких правил для стройплощадки и закрепите их письменно, например в правилах внутреннего распорядка стройплощадки и в журнале работ.</translation>
    </message>
    <message>
        <source>Regeln verwässern, wenn Verstöße ohne Folgen bleiben. Sprechen Sie jeden Verstoß sofort an, auch den kleinen.</source>
        <translation>Правила размываются, если нарушения остаются без последствий. Сразу указывайте на каждое нарушение, даже мелкое.</translation>
    </message>
    <message>
        <source>Anordnungen, etwa zur Sicherheit, werden nicht diskutiert. Erklären Sie den Grund einmal, danach gilt die Anordnung.</source>
        <translation>Распоряжения, например по технике безопасности, не обсуждаются. Объясните причину один раз, после этого распоряжение действует.</translation>
    </message>
    <message>
        <source>Bleiben Sie höflich, auch wenn der Ton rauer wird. Höflichkeit ist kein Zeichen von Schwäche, sondern von Überlegenheit.</source>
        <translation>Оставайтесь вежливым, даже если тон становится грубее. Вежливость — не признак слабости, а признак превосходства.</translation>
    </message>
    <message>
        <source>Bauen Sie Sympathie und Vertrauen auf: grüßen Sie, merken Sie sich Namen, hören Sie zu. Auf einer Baustelle mit gutem Klima werden Probleme früher gemeldet.</source>
        <translation>Создавайте симпатию и доверие: здоровайтесь, запоминайте имена, слушайте. На стройке с хорошим климатом о проблемах сообщают раньше.</translation>
    </message>
    <message>
        <source>Bei schwierigen Firmen hilft nur Härte in der Sache: Fristen schriftlich setzen, Mängel mit Fotos im Bautagebuch festhalten und angekündigte Schritte auch ausführen.</source>
        <translation>С трудными фирмами помогает только твёрдость по существу: устанавливайте сроки письменно, фиксируйте дефекты с фотографиями в журнале работ и выполняйте объявленные шаги.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-weight:600;&quot;&gt;Nr. %1:&lt;/span&gt;&lt;br /&gt;</source>
        <translation>&lt;span style=&quot; font-weight:600;&quot;&gt;№ %1:&lt;/span&gt;&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>HNXTipsWidgetClass</name>
    <message>
        <source>Tipps und Tricks</source>
        <translation>Советы и приёмы</translation>
    </message>
    <message>
        <source>Tipps beim Starten anzeigen</source>
        <translation>Показывать советы при запуске</translation>
    </message>
    <message>
        <source>Nächster Tipp</source>
        <translation>Следующий совет</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Wörterbücher konnte nicht angelegt werden!</source>
        <translation>Не удалось создать папку %1 
для сохранения словарей!</translation>
    </message>
    <message>
        <source>Wörterbuch-Datei %1 exisitert nicht.</source>
        <translation>Файл словаря %1 не существует.</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Ошибка инициализации модуля проверки орфографии. Обратитесь к производителю программы.</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Учёт рабочего времени</translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Персонал на объекте</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Руководитель работ</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Мастер/мастера</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Бригадир</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Квалифицированный рабочий</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Подсобный рабочий</translation>
    </message>
    <message>
        <source>Ihre QT-Installation unterstützt SQLITE nicht. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Ваша установка Qt не поддерживает SQLITE. Обратитесь к производителю программы.</translation>
    </message>
    <message>
        <source>Das digitale Bautagebuch</source>
        <translation>Цифровой журнал производства работ</translation>
    </message>
    <message>
        <source>Programm wird gestartet …</source>
        <translation>Запуск программы …</translation>
    </message>
</context>
<context>
    <name>PDFReaderTimer</name>
    <message>
        <source>Drucken</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Die PDF-Datei des Ausdrucks konnte nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.

Die Datei
%1
bleibt bis zum Beenden von Merkfolio erhalten. Sie können sie aus ihrem Ordner mit einem anderen Programm öffnen und drucken.</source>
        <translation>Не удалось открыть PDF-файл распечатки. Возможно, не настроена программа для просмотра PDF-файлов.

Файл
%1
сохраняется до завершения работы Merkfolio. Вы можете открыть и распечатать его из его папки с помощью другой программы.</translation>
    </message>
    <message>
        <source>Der Ordner der PDF-Datei konnte ebenfalls nicht geöffnet werden. Die Datei liegt bis zum Beenden von Merkfolio unter
%1</source>
        <translation>Папку PDF-файла также не удалось открыть. До завершения работы Merkfolio файл находится здесь:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Architekt</source>
        <translation>Архитектор</translation>
    </message>
    <message>
        <source>Karl</source>
        <translation>Иван</translation>
    </message>
    <message>
        <source>Mustermann</source>
        <translation>Иванов</translation>
    </message>
    <message>
        <source>Mustermann &amp; Söhne</source>
        <translation>Иванов и сыновья</translation>
    </message>
    <message>
        <source>Musterstraße. 99</source>
        <translation>ул. Образцовая, 99</translation>
    </message>
    <message>
        <source>12345</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Musterstadt</source>
        <translation>Образцовск</translation>
    </message>
    <message>
        <source>Tel. 0123-45678</source>
        <translation>Тел. 0123-45678</translation>
    </message>
    <message>
        <source>Fax 0123-456789</source>
        <translation>Факс 0123-456789</translation>
    </message>
    <message>
        <source>Mobil 0178-7654321</source>
        <translation>Моб. 0178-7654321</translation>
    </message>
    <message>
        <source>info@mustermann-soehne.de</source>
        <translation>info@ivanov-synovya.ru</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Погода:</translation>
    </message>
    <message>
        <source>Temperatur: %1°C</source>
        <translation>Температура: %1°C</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit: %1%</source>
        <translation>Влажность воздуха: %1%</translation>
    </message>
    <message>
        <source> um %1 Uhr</source>
        <translation> в %1</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>Temperatur: %1°C, Luftfeuchtigkeit: %2% um %3 Uhr</source>
        <translation>Температура: %1°C, влажность воздуха: %2% в %3</translation>
    </message>
    <message>
        <source>Anwesende:</source>
        <translation>Присутствующие:</translation>
    </message>
    <message>
        <source>Bau-Besetzung:</source>
        <translation>Персонал на объекте:</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 чел.</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Ход работ:</translation>
    </message>
    <message>
        <source>(siehe Fotos)</source>
        <translation>(см. фото)</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Задержки:</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Препятствия:</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Приёмки:</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Список дефектов</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Дефекты:</translation>
    </message>
    <message>
        <source>Mängel ohne Firmenzuordnung:</source>
        <translation>Дефекты без привязки к фирме:</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Указания:</translation>
    </message>
    <message>
        <source>Zusatzleistungen:</source>
        <translation>Дополнительные работы:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Важные строительные работы:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Испытания / измерения:</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Вмешательства в несущие конструкции:</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Особые происшествия:</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Стройматериалы:</translation>
    </message>
    <message>
        <source>von Firma: %1</source>
        <translation>от фирмы: %1</translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation>Температура материала: %1°C</translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation>Условия производства работ: %1</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Ход работ: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Контрольные образцы:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Изготовлены контрольные образцы. См. прилагаемый протокол.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Чертежи и документы:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Передано: %1</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation>Изображение %1 из %2 к ходу работ</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Изображение %1 из %2 к дефектам</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation>Изображение %1 из %2 к препятствиям</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>Baubericht-Nr.: %1</source>
        <translation>№ отчёта: %1</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count}</source>
        <translation>Стр. ${page.cur}/${page.count}</translation>
    </message>
    <message>
        <source>Baubericht-Nr.:</source>
        <translation>№ отчёта:</translation>
    </message>
    <message>
        <source>Baubegehung vom %1</source>
        <translation>Обход стройплощадки от %1</translation>
    </message>
    <message>
        <source>Baubegehung vom:</source>
        <translation>Обход стройплощадки от:</translation>
    </message>
    <message>
        <source>Ort        Datum        Unterschrift Bauleitung</source>
        <translation>Место        Дата        Подпись руководства строительства</translation>
    </message>
    <message>
        <source>Dokument: %1</source>
        <translation>Документ: %1</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Прочие заметки:</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Телефонные заметки:</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Заявленные возражения:</translation>
    </message>
    <message>
        <source>%1 Mannstunden</source>
        <translation>%1 чел.-ч</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten:</source>
        <translation>Персонал на объекте и табели учёта времени:</translation>
    </message>
    <message>
        <source>Baustellenbesetzung am %1:</source>
        <translation>Персонал на объекте %1:</translation>
    </message>
    <message>
        <source>Gesamtstunden nach Firmen:</source>
        <translation>Всего часов по фирмам:</translation>
    </message>
    <message>
        <source>am %2</source>
        <translation>%2</translation>
    </message>
    <message>
        <source>vom %2 bis %3</source>
        <translation>с %2 по %3</translation>
    </message>
    <message>
        <source>- ohne Firmenzuordnung -</source>
        <translation>- без привязки к фирме -</translation>
    </message>
    <message>
        <source>keine Stunden erfasst</source>
        <translation>часы не учтены</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Оборудование и техника:</translation>
    </message>
    <message>
        <source>Zugang: %1 Uhr</source>
        <translation>Прибытие: %1</translation>
    </message>
    <message>
        <source>Abgang: %1 Uhr</source>
        <translation>Убытие: %1</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Простой: </translation>
    </message>
    <message>
        <source>Einsatzzeit: </source>
        <translation>Время работы: </translation>
    </message>
    <message>
        <source>Stillstandsgründe: %1</source>
        <translation>Причины простоя: %1</translation>
    </message>
    <message>
        <source>Einsatzzeiten:
</source>
        <translation>Время работы:
</translation>
    </message>
    <message>
        <source>Stillstandszeiten:
</source>
        <translation>Время простоя:
</translation>
    </message>
    <message>
        <source>Leistungszeit: </source>
        <translation>Время выполнения работ: </translation>
    </message>
    <message>
        <source>Notiz: </source>
        <translation>Заметка: </translation>
    </message>
    <message>
        <source>Summen:</source>
        <translation>Итоги:</translation>
    </message>
    <message>
        <source>Geräteeinsatz Zusammenfassung</source>
        <translation>Сводка использования техники</translation>
    </message>
    <message>
        <source>Geräteeinsatz nach Firmen</source>
        <translation>Использование техники по фирмам</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Изображение %1 из %2 к важным строительным работам</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation>Изображение %1 из %2 к стройматериалам</translation>
    </message>
    <message>
        <source>Bilder zum Leistungsstand</source>
        <translation>Фотографии хода работ</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Фотографии зафиксированных дефектов</translation>
    </message>
    <message>
        <source>Bilder zu Behinderungen</source>
        <translation>Фотографии препятствий</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Фотографии важных строительных работ</translation>
    </message>
    <message>
        <source>Bilder zu Baustoffen</source>
        <translation>Фотографии стройматериалов</translation>
    </message>
    <message>
        <source>1 Bild im Anhang</source>
        <translation>1 изображение в приложении</translation>
    </message>
    <message>
        <source>%1 Bilder im Anhang</source>
        <translation>Изображений в приложении: %1</translation>
    </message>
    <message>
        <source>Bild %1 von %2 zu Mangel:</source>
        <translation>Изображение %1 из %2 к дефекту:</translation>
    </message>
    <message>
        <source>Bilder mit Mangelzuordnung</source>
        <translation>Фотографии с привязкой к дефектам</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Фотографии без привязки к дефекту</translation>
    </message>
    <message>
        <source>(siehe Foto)</source>
        <translation>(см. фото)</translation>
    </message>
    <message>
        <source>(siehe %1 Fotos)</source>
        <translation>(см. фото: %1)</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Фирма: </translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Название фото: </translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>Die Zeichenkodierung %1 des Wörterbuchs %2 wird nicht unterstützt.</source>
        <translation>Кодировка символов %1 словаря %2 не поддерживается.</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden</source>
        <translation>Не удалось открыть пользовательский словарь в %1</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.
(Evtl. fehlende Schreibrechte)
Hinzufügen des Wortes nicht möglich!</source>
        <translation>Не удалось открыть пользовательский словарь в %1.
(Возможно, нет прав на запись)
Добавить слово невозможно!</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>Файл %1 не удаётся прочитать.</translation>
    </message>
    <message>
        <source>Kurzanleitung Dropbox Synchronisation</source>
        <translation>Краткое руководство по синхронизации Dropbox</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Fotoalbum</source>
        <translation>Фотоальбом</translation>
    </message>
    <message>
        <source>Das Fotoalbum konnte nicht geschrieben werden: %1</source>
        <translation>Не удалось записать фотоальбом: %1</translation>
    </message>
    <message>
        <source>Der Export der Firmenliste für einen Pocket PC</source>
        <translation>Экспорт списка фирм для Pocket PC</translation>
    </message>
    <message>
        <source>Der Export eines Bauberichtes für einen Pocket PC</source>
        <translation>Экспорт отчёта для Pocket PC</translation>
    </message>
    <message>
        <source>Der Import eines Bauberichtes aus einem Pocket PC</source>
        <translation>Импорт отчёта из Pocket PC</translation>
    </message>
    <message>
        <source>Pocket PC</source>
        <translation>Pocket PC</translation>
    </message>
    <message>
        <source>%1 ist auf diesem System nicht möglich: Der Austausch mit einem Pocket PC wird nicht unterstützt.</source>
        <translation>%1 в этой системе невозможен: обмен с Pocket PC не поддерживается.</translation>
    </message>
    <message>
        <source>Bericht %1 vom %2</source>
        <translation>Отчёт %1 от %2</translation>
    </message>
    <message>
        <source>Keine Fotos</source>
        <translation>Нет фотографий</translation>
    </message>
    <message>
        <source>Bautagesbericht</source>
        <translation>Ежедневный отчёт</translation>
    </message>
    <message>
        <source>Seite ${page.cur} von ${page.count}</source>
        <translation>Стр. ${page.cur} из ${page.count}</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Список фирм</translation>
    </message>
    <message>
        <source>Firmen und Gewerke</source>
        <translation>Фирмы и виды работ</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Telefon / E-Mail</source>
        <translation>Телефон / e-mail</translation>
    </message>
    <message>
        <source>Bautagesbericht Nr. ______</source>
        <translation>Ежедневный отчёт № ______</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Погода</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Присутствующие</translation>
    </message>
    <message>
        <source>Arbeitskräfte</source>
        <translation>Рабочая сила</translation>
    </message>
    <message>
        <source>Arbeitsfortschritt</source>
        <translation>Ход работ</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Дефекты</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse</source>
        <translation>Особые происшествия</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Задержки</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Препятствия</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Приёмки</translation>
    </message>
    <message>
        <source>Bautagesbericht Nr. %1</source>
        <translation>Ежедневный отчёт № %1</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Фирма</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen</source>
        <translation>Испытания / измерения</translation>
    </message>
    <message>
        <source>Anordnungen</source>
        <translation>Указания</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Zusätzliche Leistungen</source>
        <translation>Дополнительные работы</translation>
    </message>
    <message>
        <source>Bedenken</source>
        <translation>Возражения</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Важные строительные работы</translation>
    </message>
    <message>
        <source>von</source>
        <translation>с</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Техника</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Область применения</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation>Изображение %1 из %2 к ходу работ</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Изображение %1 из %2 к дефектам</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation>Изображение %1 из %2 к препятствиям</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Изображение %1 из %2 к важным строительным работам</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation>Изображение %1 из %2 к стройматериалам</translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Название фото: </translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Фирма: </translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke</source>
        <translation>Вмешательства в несущие конструкции</translation>
    </message>
    <message>
        <source>Telefonnotizen</source>
        <translation>Телефонные заметки</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Стройматериалы</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Стройматериал</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation>Температура материала: %1°C</translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation>Условия производства работ: %1</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Ход работ: %1</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Контрольные образцы</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Изготовлены контрольные образцы. См. прилагаемый протокол.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Планы и документы</translation>
    </message>
    <message>
        <source>Plan-Nr.</source>
        <translation>№ плана</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Простой: </translation>
    </message>
</context>
</TS>
