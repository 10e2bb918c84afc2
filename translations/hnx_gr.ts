<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="de_DE">
<context>
    <name>CMfCompanyIdentity</name>
    <message>
        <source>nicht eindeutig zuzuordnen</source>
        <translation>δεν αντιστοιχίζεται με βεβαιότητα</translation>
    </message>
    <message>
        <source>Keiner Firma eindeutig zuzuordnen und daher bei keiner Firma aufgeführt: %1 aus abgeschlossenen Berichten.</source>
        <translation>Δεν αντιστοιχίζεται με βεβαιότητα σε μία εταιρεία και για αυτό δεν αναγράφεται σε καμία εταιρεία: %1 από ολοκληρωμένες αναφορές.</translation>
    </message>
    <message>
        <source>Keiner Firma eindeutig zuzuordnen und daher getrennt unter dem Namen im Baubericht aufgeführt: %1 aus abgeschlossenen Berichten.</source>
        <translation>Δεν αντιστοιχίζεται με βεβαιότητα σε μία εταιρεία και για αυτό αναγράφεται χωριστά με το όνομα της αναφοράς: %1 από ολοκληρωμένες αναφορές.</translation>
    </message>
</context>
<context>
    <name>CMfConfigDialog</name>
    <message>
        <source>Beispiel Kopfzeile</source>
        <translation>Παράδειγμα κεφαλίδας</translation>
    </message>
    <message>
        <source>Beispiel Überschriften</source>
        <translation>Παράδειγμα επικεφαλίδων</translation>
    </message>
    <message>
        <source>Beispiel Normaltext</source>
        <translation>Παράδειγμα κανονικού κειμένου</translation>
    </message>
    <message>
        <source>Beispiel Fußzeile</source>
        <translation>Παράδειγμα υποσέλιδου</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Κεφαλίδα</translation>
    </message>
    <message>
        <source>Überschriften</source>
        <translation>Επικεφαλίδες</translation>
    </message>
    <message>
        <source>Normaltext</source>
        <translation>Κανονικό κείμενο</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Υποσέλιδο</translation>
    </message>
    <message>
        <source>&amp;Standardeinstellungen</source>
        <translation>&amp;Προεπιλογές</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Ακύρωση</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Αλλαγή γραμματοσειρών</translation>
    </message>
</context>
<context>
    <name>CMfMangelListeDialog</name>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Εκτύπωση λίστας ελαττωμάτων</translation>
    </message>
    <message>
        <source> Mängelliste.pdf</source>
        <translation> Λίστα ελαττωμάτων.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Mängel</source>
        <translation>Επιλογή ελαττωμάτων</translation>
    </message>
    <message>
        <source>&amp;Mängel aller Bauberichte</source>
        <translation>Ελαττώματα &amp;όλων των αναφορών</translation>
    </message>
    <message>
        <source>Mängel aus aktuellem &amp;Baubericht</source>
        <translation>Ελαττώματα της &amp;τρέχουσας αναφοράς</translation>
    </message>
    <message>
        <source>Nur Mängel der &amp;Firma</source>
        <translation>Μόνο ελαττώματα της &amp;εταιρείας</translation>
    </message>
    <message>
        <source>Mängel &amp;ohne Firmenzuordnung</source>
        <translation>Ελαττώματα &amp;χωρίς αντιστοίχιση εταιρείας</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Εκτύπωση λίστας εμποδίων</translation>
    </message>
    <message>
        <source> Behinderungen.pdf</source>
        <translation> Εμπόδια.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Behinderungen</source>
        <translation>Επιλογή εμποδίων</translation>
    </message>
    <message>
        <source>&amp;Behinderungen aller Bauberichte</source>
        <translation>Εμπόδια &amp;όλων των αναφορών</translation>
    </message>
    <message>
        <source>Behinderungen aus &amp;aktuellem Baubericht</source>
        <translation>Εμπόδια της &amp;τρέχουσας αναφοράς</translation>
    </message>
    <message>
        <source>Nur Behinderungen der &amp;Firma</source>
        <translation>Μόνο εμπόδια της &amp;εταιρείας</translation>
    </message>
    <message>
        <source>Behinderungen &amp;ohne Firmenzuordnung</source>
        <translation>Εμπόδια &amp;χωρίς αντιστοίχιση εταιρείας</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Εκτύπωση λίστας καθυστερήσεων</translation>
    </message>
    <message>
        <source> Verzüge.pdf</source>
        <translation> Καθυστερήσεις.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Verzüge</source>
        <translation>Επιλογή καθυστερήσεων</translation>
    </message>
    <message>
        <source>&amp;Verzüge aller Bauberichte</source>
        <translation>Καθυστερήσεις &amp;όλων των αναφορών</translation>
    </message>
    <message>
        <source>Verzüge aus aktuellem &amp;Baubericht</source>
        <translation>Καθυστερήσεις της &amp;τρέχουσας αναφοράς</translation>
    </message>
    <message>
        <source>Nur Verzüge der &amp;Firma</source>
        <translation>Μόνο καθυστερήσεις της &amp;εταιρείας</translation>
    </message>
    <message>
        <source>Verzüge &amp;ohne Firmenzuordnung</source>
        <translation>Καθυστερήσεις &amp;χωρίς αντιστοίχιση εταιρείας</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Εκτύπωση λίστας εντολών</translation>
    </message>
    <message>
        <source> Weisungen.pdf</source>
        <translation> Εντολές.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Weisungen</source>
        <translation>Επιλογή εντολών</translation>
    </message>
    <message>
        <source>&amp;Weisungen aller Bauberichte</source>
        <translation>Εντολές &amp;όλων των αναφορών</translation>
    </message>
    <message>
        <source>Weisungen aus aktuellem &amp;Baubericht</source>
        <translation>Εντολές της &amp;τρέχουσας αναφοράς</translation>
    </message>
    <message>
        <source>Nur Weisungen der &amp;Firma</source>
        <translation>Μόνο εντολές της &amp;εταιρείας</translation>
    </message>
    <message>
        <source>Weisungen &amp;ohne Firmenzuordnung</source>
        <translation>Εντολές &amp;χωρίς αντιστοίχιση εταιρείας</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Εκτύπωση λίστας πρόσθετων εργασιών</translation>
    </message>
    <message>
        <source> Zusatzleistungen.pdf</source>
        <translation> Πρόσθετες εργασίες.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Zusatzleistungen</source>
        <translation>Επιλογή πρόσθετων εργασιών</translation>
    </message>
    <message>
        <source>&amp;Zusatzleistungen aller Bauberichte</source>
        <translation>Πρόσθετες εργασίες &amp;όλων των αναφορών</translation>
    </message>
    <message>
        <source>Zusatzleistungen aus aktuellem &amp;Baubericht</source>
        <translation>Πρόσθετες εργασίες της &amp;τρέχουσας αναφοράς</translation>
    </message>
    <message>
        <source>Nur Zusatzleistungen der &amp;Firma</source>
        <translation>Μόνο πρόσθετες εργασίες της &amp;εταιρείας</translation>
    </message>
    <message>
        <source>Zusatzleistungen &amp;ohne Firmenzuordnung</source>
        <translation>Πρόσθετες εργασίες &amp;χωρίς αντιστοίχιση εταιρείας</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Εκτύπωση λίστας δομικών υλικών</translation>
    </message>
    <message>
        <source> Baustoffe.pdf</source>
        <translation> Δομικά υλικά.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baustoffe</source>
        <translation>Επιλογή δομικών υλικών</translation>
    </message>
    <message>
        <source>&amp;Baustoffe aller Bauberichte</source>
        <translation>Δομικά υλικά &amp;όλων των αναφορών</translation>
    </message>
    <message>
        <source>Baustoffe aus &amp;aktuellem Baubericht</source>
        <translation>Δομικά υλικά της &amp;τρέχουσας αναφοράς</translation>
    </message>
    <message>
        <source>Nur Baustoffe der &amp;Firma</source>
        <translation>Μόνο δομικά υλικά της &amp;εταιρείας</translation>
    </message>
    <message>
        <source>Baustoffe &amp;ohne Firmenzuordnung</source>
        <translation>Δομικά υλικά &amp;χωρίς αντιστοίχιση εταιρείας</translation>
    </message>
    <message>
        <source>Liste der wichtigen Baumaßnahmen drucken</source>
        <translation>Εκτύπωση λίστας σημαντικών κατασκευαστικών εργασιών</translation>
    </message>
    <message>
        <source> Baumaßnahmen.pdf</source>
        <translation> Κατασκευαστικές εργασίες.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baumaßnahmen</source>
        <translation>Επιλογή κατασκευαστικών εργασιών</translation>
    </message>
    <message>
        <source>&amp;Baumaßnahmen aller Bauberichte</source>
        <translation>Κατασκευαστικές εργασίες &amp;όλων των αναφορών</translation>
    </message>
    <message>
        <source>Baumaßnahmen aus &amp;aktuellem Baubericht</source>
        <translation>Κατασκευαστικές εργασίες της &amp;τρέχουσας αναφοράς</translation>
    </message>
    <message>
        <source>Nur Baumaßnahmen der &amp;Firma</source>
        <translation>Μόνο κατασκευαστικές εργασίες της &amp;εταιρείας</translation>
    </message>
    <message>
        <source>Baumaßnahmen &amp;ohne Firmenzuordnung</source>
        <translation>Κατασκευαστικές εργασίες &amp;χωρίς αντιστοίχιση εταιρείας</translation>
    </message>
    <message>
        <source>Liste der Pläne und Dokumente drucken</source>
        <translation>Εκτύπωση λίστας σχεδίων και εγγράφων</translation>
    </message>
    <message>
        <source> Pläne_Dokumente.pdf</source>
        <translation> Σχέδια_Έγγραφα.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Pläne und Dokumente</source>
        <translation>Επιλογή σχεδίων και εγγράφων</translation>
    </message>
    <message>
        <source>&amp;Pläne und Dokumente aller Bauberichte</source>
        <translation>Σχέδια και έγγραφα &amp;όλων των αναφορών</translation>
    </message>
    <message>
        <source>Pläne und Dokumente aus aktuellem &amp;Baubericht</source>
        <translation>Σχέδια και έγγραφα της &amp;τρέχουσας αναφοράς</translation>
    </message>
    <message>
        <source>Nur Pläne und Dokumente der &amp;Firma</source>
        <translation>Μόνο σχέδια και έγγραφα της &amp;εταιρείας</translation>
    </message>
    <message>
        <source>Pläne und Dokumente &amp;ohne Firmenzuordnung</source>
        <translation>Σχέδια και έγγραφα &amp;χωρίς αντιστοίχιση εταιρείας</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten</source>
        <translation>Προσωπικό εργοταξίου και φύλλα ωρών</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Εκτύπωση προσωπικού εργοταξίου</translation>
    </message>
    <message>
        <source> Baubesetzung.pdf</source>
        <translation> Προσωπικό εργοταξίου.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Baubesetzung</source>
        <translation>Επιλογή προσωπικού εργοταξίου</translation>
    </message>
    <message>
        <source>&amp;Baubesetzung aller Bauberichte</source>
        <translation>Προσωπικό εργοταξίου &amp;όλων των αναφορών</translation>
    </message>
    <message>
        <source>Baubesetzung aus aktuellem &amp;Baubericht</source>
        <translation>Προσωπικό εργοταξίου της &amp;τρέχουσας αναφοράς</translation>
    </message>
    <message>
        <source>Nur Baubesetzung der &amp;Firma</source>
        <translation>Μόνο προσωπικό της &amp;εταιρείας</translation>
    </message>
    <message>
        <source>Auch Baubesetzung &amp;ohne Firmenzuordnung</source>
        <translation>Και προσωπικό &amp;χωρίς αντιστοίχιση εταιρείας</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Χρήση μηχανημάτων</translation>
    </message>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Εκτύπωση χρήσης μηχανημάτων</translation>
    </message>
    <message>
        <source> Geräteeinsatz.pdf</source>
        <translation> Χρήση μηχανημάτων.pdf</translation>
    </message>
    <message>
        <source>Auswahl der Geräte und Maschinen</source>
        <translation>Επιλογή εξοπλισμού και μηχανημάτων</translation>
    </message>
    <message>
        <source>&amp;Geräte und Maschinen aller Bauberichte</source>
        <translation>Εξοπλισμός και μηχανήματα &amp;όλων των αναφορών</translation>
    </message>
    <message>
        <source>Geräte und Maschinen aus aktuellem &amp;Baubericht</source>
        <translation>Εξοπλισμός και μηχανήματα της &amp;τρέχουσας αναφοράς</translation>
    </message>
    <message>
        <source>Nur Geräte und Maschinen der &amp;Firma</source>
        <translation>Μόνο εξοπλισμός και μηχανήματα της &amp;εταιρείας</translation>
    </message>
    <message>
        <source>Auch Geräte und Maschinen &amp;ohne Firmenzuordnung</source>
        <translation>Και εξοπλισμός και μηχανήματα &amp;χωρίς αντιστοίχιση εταιρείας</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Εταιρείες</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Ακύρωση</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>Ε&amp;κτύπωση</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Αποθήκευση ως &amp;PDF</translation>
    </message>
    <message>
        <source>Alle wählen</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Κατάργηση επιλογής</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Αντιστροφή επιλογής</translation>
    </message>
    <message>
        <source>Nach &amp;Datum</source>
        <translation>Κατά &amp;ημερομηνία</translation>
    </message>
    <message>
        <source>von</source>
        <translation>από</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>έως</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>Κατά ημερομηνία καταχώρισης</translation>
    </message>
    <message>
        <source>Nach Datum</source>
        <translation>Κατά ημερομηνία</translation>
    </message>
    <message>
        <source>Nach Aufarbeitungsdatum</source>
        <translation>Κατά ημερομηνία αποκατάστασης</translation>
    </message>
    <message>
        <source>Nach Beseitigungsdatum</source>
        <translation>Κατά ημερομηνία άρσης</translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation>Αύξουσα</translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation>Φθίνουσα</translation>
    </message>
    <message>
        <source>Nach Firmenname</source>
        <translation>Κατά όνομα εταιρείας</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtstundenanzahl</source>
        <translation>&amp;Πρόσθετη λίστα εταιρειών με συνολικές ώρες</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtleistungszeiten</source>
        <translation>&amp;Πρόσθετη λίστα εταιρειών με συνολικούς χρόνους εργασίας</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder innerhalb der Liste</source>
        <translation>Εικόνες μέσα στη λίστα</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder als Anhang</source>
        <translation>Εικόνες ως παράρτημα</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Εικόνες χωρίς αντιστοίχιση ελαττώματος</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Ταξινόμηση</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Sie haben keine Firma gewählt!</source>
        <translation>Δεν επιλέξατε εταιρεία!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Mängel!</source>
        <translation>Η επιλογή δεν περιέχει ελαττώματα!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Behinderungen!</source>
        <translation>Η επιλογή δεν περιέχει εμπόδια!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Verzüge!</source>
        <translation>Η επιλογή δεν περιέχει καθυστερήσεις!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Weisungen!</source>
        <translation>Η επιλογή δεν περιέχει εντολές!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Zusatzleistungen!</source>
        <translation>Η επιλογή δεν περιέχει πρόσθετες εργασίες!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Baustoffe!</source>
        <translation>Η επιλογή δεν περιέχει δομικά υλικά!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine wichtigen Baumaßnahmen!</source>
        <translation>Η επιλογή δεν περιέχει σημαντικές κατασκευαστικές εργασίες!</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Pläne und Dokumente!</source>
        <translation>Η επιλογή δεν περιέχει σχέδια και έγγραφα!</translation>
    </message>
</context>
<context>
    <name>CMfMangelPrintout</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Καταχωρίστηκε στις: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Άρση έως: </translation>
    </message>
    <message>
        <source>1 Mangel</source>
        <translation>1 ελάττωμα</translation>
    </message>
    <message>
        <source>%1 Mängel</source>
        <translation>%1 ελαττώματα</translation>
    </message>
</context>
<context>
    <name>CMfPrintFirmList</name>
    <message>
        <source>Firmenliste</source>
        <translation>Λίστα εταιρειών</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Τηλέφωνο:</translation>
    </message>
    <message>
        <source>Telefax:</source>
        <translation>Φαξ:</translation>
    </message>
    <message>
        <source>Handy:</source>
        <translation>Κινητό:</translation>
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
        <translation>Σελίδα %1/%2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Προεπισκόπηση εκτύπωσης</translation>
    </message>
</context>
<context>
    <name>CMfPrintout</name>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Αποθήκευση ως έγγραφο PDF</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>Αρχεία PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Σφάλμα αρχείου</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits und kann nicht überschrieben werden.
Überprüfen Sie
- ob die Datei bereits geöffnet ist
- Ihre Schreibrechte für die Datei.</source>
        <translation>Το αρχείο
%1
υπάρχει ήδη και δεν μπορεί να αντικατασταθεί.
Ελέγξτε
- αν το αρχείο είναι ήδη ανοιχτό
- τα δικαιώματα εγγραφής σας για το αρχείο.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Die Druck-Ansicht kann nicht angezeigt werden, weil die Seite
%1
nicht gespeichert werden konnte.</source>
        <translation>Η προεπισκόπηση εκτύπωσης δεν μπορεί να εμφανιστεί, επειδή η σελίδα
%1
δεν αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>Der Dateiname
%1
ist zu lang. Bitte wählen Sie einen kürzeren Namen.</source>
        <translation>Το όνομα αρχείου
%1
είναι πολύ μεγάλο. Επιλέξτε ένα συντομότερο όνομα.</translation>
    </message>
    <message>
        <source>In den Ordner
%1
kann keine Datei geschrieben werden.
Überprüfen Sie Ihre Schreibrechte für den Ordner.</source>
        <translation>Στον φάκελο
%1
δεν μπορεί να γραφτεί κανένα αρχείο.
Ελέγξτε τα δικαιώματα εγγραφής σας για τον φάκελο.</translation>
    </message>
    <message>
        <source>Für den Ausdruck konnte kein temporärer Ordner angelegt werden.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία προσωρινού φακέλου για την εκτύπωση.</translation>
    </message>
    <message>
        <source>Die PDF-Datei
%1
wurde nicht geschrieben.</source>
        <translation>Το αρχείο PDF
%1
δεν γράφτηκε.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht angelegt werden.</source>
        <translation>Το αρχείο
%1
δεν μπορεί να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>Kopf- und Fußzeile</source>
        <translation>Κεφαλίδα και υποσέλιδο</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Κεφαλίδα</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Υποσέλιδο</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Πίνακας</translation>
    </message>
    <message>
        <source>Die Schriftgröße wurde herabgesetzt, damit alles auf die Seiten passt:</source>
        <translation>Το μέγεθος της γραμματοσειράς μειώθηκε, ώστε να χωρέσουν όλα στις σελίδες:</translation>
    </message>
    <message>
        <source>Diese Angaben fanden auf den Seiten keinen Platz und wurden nicht gedruckt:</source>
        <translation>Αυτά τα στοιχεία δεν χώρεσαν στις σελίδες και δεν εκτυπώθηκαν:</translation>
    </message>
    <message>
        <source>Diese Bilder fanden auf den Seiten nicht den Platz für 15 mm auf ihrer kürzeren Seite und wurden kleiner gedruckt:</source>
        <translation>Αυτές οι φωτογραφίες δεν βρήκαν στις σελίδες χώρο για 15 mm στη μικρότερη πλευρά τους και τυπώθηκαν μικρότερες:</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutAuxiliaryServices</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Καταχωρίστηκε στις: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDelays</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Καταχωρίστηκε στις: </translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Αποκατάσταση έως: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDeliveries</name>
    <message>
        <source>Plandatum: </source>
        <translation>Ημερομηνία σχεδίου: </translation>
    </message>
    <message>
        <source>Übergeben am: </source>
        <translation>Παραδόθηκε στις: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutDirectives</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Καταχωρίστηκε στις: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutEquipment</name>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Εκτύπωση χρήσης μηχανημάτων</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!</source>
        <translation>Το επιλεγμένο διάστημα ημερομηνιών δεν περιέχει χρήση μηχανημάτων!</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>ώρες</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Ακινησία: </translation>
    </message>
    <message>
        <source>Einsatzzeiten: </source>
        <translation>Χρόνοι λειτουργίας: </translation>
    </message>
    <message>
        <source>Leistungszeiten: </source>
        <translation>Χρόνοι εργασίας: </translation>
    </message>
    <message>
        <source>1 Geräteeinsatz</source>
        <translation>1 χρήση μηχανήματος</translation>
    </message>
    <message>
        <source>%1 Geräteeinsätze</source>
        <translation>%1 χρήσεις μηχανημάτων</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutMaterials</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Καταχωρίστηκε στις: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutObstructions</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Καταχωρίστηκε στις: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Άρση έως: </translation>
    </message>
</context>
<context>
    <name>CMfPrintoutReport</name>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Άρση έως: </translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Αποκατάσταση έως: </translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Σφάλμα αρχείου</translation>
    </message>
    <message>
        <source>Für den Ausdruck konnte kein temporärer Ordner angelegt werden.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία προσωρινού φακέλου για την εκτύπωση.</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>ώρες</translation>
    </message>
    <message>
        <source>Bild kann nicht gelesen werden</source>
        <translation>Η εικόνα δεν μπορεί να διαβαστεί</translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>κλπ...</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>ανθρωποώρες</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>άτομο</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>άτομα</translation>
    </message>
    <message>
        <source>min</source>
        <translation>λεπ.</translation>
    </message>
    <message>
        <source>Berichtskopf</source>
        <translation>Επικεφαλίδα αναφοράς</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutSettings</name>
    <message>
        <source>Seitenränder</source>
        <translation>Περιθώρια σελίδας</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Αριστερά:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Δεξιά:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Πάνω:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Κάτω:</translation>
    </message>
    <message>
        <source>Standardeinstellungen</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Ρυθμίσεις εκτύπωσης</translation>
    </message>
</context>
<context>
    <name>CMfPrintoutTimeRecording</name>
    <message>
        <source>%1 (Fortsetzung)</source>
        <translation>%1 (συνέχεια)</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Εκτύπωση προσωπικού εργοταξίου</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keine Berichte!</source>
        <translation>Το επιλεγμένο διάστημα ημερομηνιών δεν περιέχει αναφορές!</translation>
    </message>
    <message>
        <source>min</source>
        <translation>λεπ.</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>ανθρωποώρες</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>άτομο</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>άτομα</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Baubesetzung!</source>
        <translation>Η επιλογή δεν περιέχει προσωπικό εργοταξίου!</translation>
    </message>
    <message>
        <source>im Baubericht: %1</source>
        <translation>στην αναφορά: %1</translation>
    </message>
</context>
<context>
    <name>CMfProjectLogoDialog</name>
    <message>
        <source>Logo bearbeiten</source>
        <translation>Επεξεργασία λογότυπου</translation>
    </message>
    <message>
        <source>Erstes Logo</source>
        <translation>Πρώτο λογότυπο</translation>
    </message>
    <message>
        <source>Zweites Logo</source>
        <translation>Δεύτερο λογότυπο</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>CMfProjectLogoPanel</name>
    <message>
        <source>Neues Logo einfügen</source>
        <translation>Εισαγωγή νέου λογότυπου</translation>
    </message>
    <message>
        <source>Aktuelles Logo entfernen</source>
        <translation>Αφαίρεση τρέχοντος λογότυπου</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Στο κέντρο</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Στοίχιση:</translation>
    </message>
    <message>
        <source>Logo auswählen</source>
        <translation>Επιλογή λογότυπου</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Εικόνες (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>CMfTablePrintout</name>
    <message>
        <source>Die Tabelle konnte nicht formatiert werden.
Bitte wählen Sie eine Schriftgröße kleiner als 6-Punktschrift.</source>
        <translation>Ο πίνακας δεν ήταν δυνατό να μορφοποιηθεί.
Επιλέξτε μέγεθος γραμματοσειράς μικρότερο από 6 στιγμές.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Diese Bilder konnten nicht gelesen werden und sind durch einen Platzhalter ersetzt: Foto-Nr. %1</source>
        <translation>Αυτές οι εικόνες δεν ήταν δυνατό να διαβαστούν και αντικαταστάθηκαν από σύμβολο κράτησης θέσης: φωτογραφία αρ. %1</translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>κλπ...</translation>
    </message>
    <message>
        <source>1 Eintrag</source>
        <translation>1 καταχώριση</translation>
    </message>
    <message>
        <source>%1 Einträge</source>
        <translation>%1 καταχωρίσεις</translation>
    </message>
</context>
<context>
    <name>CompleterEditor</name>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Καιρός: νεφοκάλυψη</translation>
    </message>
    <message>
        <source>wolkenlos</source>
        <translation>αίθριος</translation>
    </message>
    <message>
        <source>heiter</source>
        <translation>λίγα σύννεφα</translation>
    </message>
    <message>
        <source>wolkig</source>
        <translation>συννεφιά</translation>
    </message>
    <message>
        <source>stark bewölkt</source>
        <translation>πολλά σύννεφα</translation>
    </message>
    <message>
        <source>bedeckt</source>
        <translation>νεφοσκεπής</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Καιρός: υετός</translation>
    </message>
    <message>
        <source>trocken</source>
        <translation>ξηρός</translation>
    </message>
    <message>
        <source>Niesel</source>
        <translation>ψιχάλα</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>βροχή</translation>
    </message>
    <message>
        <source>Schauer</source>
        <translation>μπόρες</translation>
    </message>
    <message>
        <source>Hagel</source>
        <translation>χαλάζι</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>χιόνι</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>καταιγίδα</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>ομίχλη</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Καιρός: άνεμος</translation>
    </message>
    <message>
        <source>windstill</source>
        <translation>άπνοια</translation>
    </message>
    <message>
        <source>windig</source>
        <translation>άνεμος</translation>
    </message>
    <message>
        <source>böig</source>
        <translation>ριπές ανέμου</translation>
    </message>
    <message>
        <source>stürmisch</source>
        <translation>θυελλώδης</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Δομικά υλικά</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Δομικό υλικό</translation>
    </message>
    <message>
        <source>Beispiel &quot;Beton&quot;:</source>
        <translation>Παράδειγμα «σκυρόδεμα»:</translation>
    </message>
    <message>
        <source>Zement, Zuschläge, Zusatzmittel, Zusatzstoffe</source>
        <translation>Τσιμέντο, αδρανή, πρόσθετα, πρόσμικτα</translation>
    </message>
    <message>
        <source>Baustellenbeton..., mit Zuschlag..., Zusätze..., Zementgehalt...</source>
        <translation>Σκυρόδεμα εργοταξίου..., με αδρανή..., πρόσθετα..., περιεκτικότητα τσιμέντου...</translation>
    </message>
    <message>
        <source>Transportbeton..., Betonsortenverzeichnis..., Fahrzeugvz...</source>
        <translation>Έτοιμο σκυρόδεμα..., κατάλογος κατηγοριών σκυροδέματος..., κατάλογος οχημάτων...</translation>
    </message>
    <message>
        <source>Betonfertigteile..., Bauteil..., Bauabschnitt...</source>
        <translation>Προκατασκευασμένα στοιχεία σκυροδέματος..., δομικό στοιχείο..., τμήμα εργασιών...</translation>
    </message>
    <message>
        <source>Betonstahl..., Sorte...</source>
        <translation>Χάλυβας οπλισμού..., ποιότητα...</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Διαδικασία</translation>
    </message>
    <message>
        <source>geliefert</source>
        <translation>παραδόθηκε</translation>
    </message>
    <message>
        <source>gelagert</source>
        <translation>αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>eingebaut</source>
        <translation>τοποθετήθηκε</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Σημείωμα</translation>
    </message>
    <message>
        <source>Lieferschein-Nr.:</source>
        <translation>Αρ. δελτίου αποστολής:</translation>
    </message>
    <message>
        <source>Chargen-Nr.:</source>
        <translation>Αρ. παρτίδας:</translation>
    </message>
    <message>
        <source>Lagerplatz:</source>
        <translation>Χώρος αποθήκευσης:</translation>
    </message>
    <message>
        <source>Einbauort:</source>
        <translation>Θέση τοποθέτησης:</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Μονάδα</translation>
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
        <translation>Κατασκευαστικές εργασίες</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Beton einbringen, Betontemp., LuftTemp., Witterung...</source>
        <translation>Σκυροδέτηση, θερμ. σκυροδέματος, θερμ. αέρα, καιρός...</translation>
    </message>
    <message>
        <source>Ausschal-Arbeiten...</source>
        <translation>Ξεκαλούπωμα...</translation>
    </message>
    <message>
        <source>Nachbehandlung, Methode, Dauer...</source>
        <translation>Συντήρηση, μέθοδος, διάρκεια...</translation>
    </message>
    <message>
        <source>Betonprobekörper..., Bezeichnung..., Bauteil..., Prüfergebnis...</source>
        <translation>Δοκίμια σκυροδέματος..., χαρακτηρισμός..., δομικό στοιχείο..., αποτέλεσμα δοκιμής...</translation>
    </message>
    <message>
        <source>Frischbetonuntersuchung..., </source>
        <translation>Έλεγχος νωπού σκυροδέματος..., </translation>
    </message>
    <message>
        <source>Tragwerk-Eingriffe</source>
        <translation>Επεμβάσεις στον φέροντα οργανισμό</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Καταγραφή χρόνου</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Άτομα</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Επιβλέπων μηχανικός</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Εργοδηγός/-οί</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Αρχιτεχνίτης</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Τεχνίτης</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Βοηθός</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Ελαττώματα</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Όνομα χώρου</translation>
    </message>
    <message>
        <source>Büro</source>
        <translation>Γραφείο</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Κουζίνα</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>WC</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Διάδρομος</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Κλιμακοστάσιο</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Δωμάτιο</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Αρ. πίνακα χώρων</translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation>ΥΠ-001</translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation>ΙΣ-001</translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation>ΟΡ-001</translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation>ΣΤ-001</translation>
    </message>
    <message>
        <source>&lt;Neuer Eintrag&gt;</source>
        <translation>&lt;Νέα καταχώριση&gt;</translation>
    </message>
    <message>
        <source>Alle Completer zurücksetzen</source>
        <translation>Επαναφορά όλων των λιστών αυτόματης συμπλήρωσης</translation>
    </message>
    <message>
        <source>Alle Completer werden auf den Auslieferungszustand zurückgesetzt.
Alle eingegebenen Textvorschläge werden dabei gelöscht!</source>
        <translation>Όλες οι λίστες αυτόματης συμπλήρωσης επανέρχονται στην αρχική τους κατάσταση.
Όλες οι προτάσεις κειμένου που καταχωρίσατε θα διαγραφούν!</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Απόρριψη αλλαγών</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Να απορριφθούν οι αλλαγές;</translation>
    </message>
</context>
<context>
    <name>CompleterEditorClass</name>
    <message>
        <source>Autovervollständigen bearbeiten</source>
        <translation>Επεξεργασία αυτόματης συμπλήρωσης</translation>
    </message>
    <message>
        <source>Textvorschläge aktivieren:</source>
        <translation>Ενεργοποίηση προτάσεων κειμένου:</translation>
    </message>
    <message>
        <source>Schaltet alle Completer ein</source>
        <translation>Ενεργοποιεί όλες τις λίστες αυτόματης συμπλήρωσης</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Όλες</translation>
    </message>
    <message>
        <source>Schaltet alle Completer aus</source>
        <translation>Απενεργοποιεί όλες τις λίστες αυτόματης συμπλήρωσης</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>Fügt dem aktuellen Completer einen Eintrag hinzu</source>
        <translation>Προσθέτει μια καταχώριση στην τρέχουσα λίστα αυτόματης συμπλήρωσης</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Προσθήκη καταχώρισης</translation>
    </message>
    <message>
        <source>Entfernt den selektierten Eintrag aus dem Completer</source>
        <translation>Αφαιρεί την επιλεγμένη καταχώριση από τη λίστα αυτόματης συμπλήρωσης</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Διαγραφή καταχώρισης</translation>
    </message>
    <message>
        <source>Löscht alle Einträge des aktuellen Completers</source>
        <translation>Διαγράφει όλες τις καταχωρίσεις της τρέχουσας λίστας αυτόματης συμπλήρωσης</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Setzt alles auf den Auslieferzustand zurück</source>
        <translation>Επαναφέρει τα πάντα στην αρχική κατάσταση</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>CompleterModel</name>
    <message>
        <source>Feld</source>
        <translation>Πεδίο</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Ενεργό</translation>
    </message>
</context>
<context>
    <name>HNXAudioPlayer</name>
    <message>
        <source>Sprachaufnahme abspielen</source>
        <translation>Αναπαραγωγή ηχογράφησης</translation>
    </message>
    <message>
        <source>Lautstärke einstellen</source>
        <translation>Ρύθμιση έντασης</translation>
    </message>
    <message>
        <source>Geben Sie hier den Text ein</source>
        <translation>Πληκτρολογήστε εδώ το κείμενο</translation>
    </message>
    <message>
        <source>Abspielpostion</source>
        <translation>Θέση αναπαραγωγής</translation>
    </message>
    <message>
        <source>Gesamtlänge der Aufnahme</source>
        <translation>Συνολική διάρκεια ηχογράφησης</translation>
    </message>
    <message>
        <source>Abspielposition einstellen</source>
        <translation>Ρύθμιση θέσης αναπαραγωγής</translation>
    </message>
    <message>
        <source>5 Sekunden zurückspringen
Sie können auch die Tastenkombination Strg + Pfeil links verwenden</source>
        <translation>Μετάβαση 5 δευτερόλεπτα πίσω
Μπορείτε επίσης να χρησιμοποιήσετε τον συνδυασμό Ctrl + αριστερό βέλος</translation>
    </message>
    <message>
        <source>Play / Pause
Sie können auch die Tastenkombination Strg + Pfeil unten verwenden</source>
        <translation>Αναπαραγωγή / Παύση
Μπορείτε επίσης να χρησιμοποιήσετε τον συνδυασμό Ctrl + κάτω βέλος</translation>
    </message>
    <message>
        <source>5 Sekunden vorspringen
Sie können auch die Tastenkombination Strg + Pfeil rechts verwenden</source>
        <translation>Μετάβαση 5 δευτερόλεπτα μπροστά
Μπορείτε επίσης να χρησιμοποιήσετε τον συνδυασμό Ctrl + δεξί βέλος</translation>
    </message>
    <message>
        <source>Aufnahme löschen</source>
        <translation>Διαγραφή ηχογράφησης</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Beenden und Text übernehmen</source>
        <translation>Τέλος και διατήρηση του κειμένου</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Beenden und Text verwerfen</source>
        <translation>Τέλος και απόρριψη του κειμένου</translation>
    </message>
    <message>
        <source>Bitte spielen Sie das Diktat ab und schreiben Sie den Text in das Text-Feld. Folgende Tastenkombinationen stehen zur Verfügung:
  Strg + Pfeil unten	= Diktat anhalten / fortsetzen
  Strg + Pfeil links	= 5 Sekunden zurückspringen
  Strg + Pfeil rechts	= 5 Sekunden vorspringen</source>
        <translation>Αναπαράγετε την υπαγόρευση και γράψτε το κείμενο στο πεδίο κειμένου. Είναι διαθέσιμοι οι εξής συνδυασμοί πλήκτρων:
  Ctrl + κάτω βέλος	= παύση / συνέχιση υπαγόρευσης
  Ctrl + αριστερό βέλος	= 5 δευτερόλεπτα πίσω
  Ctrl + δεξί βέλος	= 5 δευτερόλεπτα μπροστά</translation>
    </message>
    <message>
        <source>aufgenommen am %1 um %2 Uhr</source>
        <translation>ηχογραφήθηκε στις %1, ώρα %2</translation>
    </message>
    <message>
        <source>Diktat löschen</source>
        <translation>Διαγραφή υπαγόρευσης</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Υπαγόρευση</translation>
    </message>
    <message>
        <source>Soll das %1gelöscht werden?</source>
        <translation>Να διαγραφεί: %1;</translation>
    </message>
    <message>
        <source>Der Text wurde geändet.

Änderungen verwerfen?</source>
        <translation>Το κείμενο άλλαξε.

Να απορριφθούν οι αλλαγές;</translation>
    </message>
    <message>
        <source>Soll das %1tatsächlich gelöscht werden?</source>
        <translation>Θέλετε πράγματι να διαγράψετε: %1;</translation>
    </message>
    <message>
        <source>Das Diktat kann nicht abgespielt werden.
%1</source>
        <translation>Η υπαγόρευση δεν μπορεί να αναπαραχθεί.
%1</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gelöscht werden.</source>
        <translation>Δεν ήταν δυνατή η διαγραφή της υπαγόρευσης.</translation>
    </message>
</context>
<context>
    <name>HNXAudioRecordDialog</name>
    <message>
        <source>Diktat erstellen</source>
        <translation>Δημιουργία υπαγόρευσης</translation>
    </message>
    <message>
        <source>Mit der Velquist App können Sie bequem auf der Baustelle Texte diktieren, die später im Büro transkribiert werden können. Zu diesem Feld ist noch kein Audio-Diktat vorhanden.</source>
        <translation>Με την εφαρμογή Velquist μπορείτε να υπαγορεύετε άνετα κείμενα στο εργοτάξιο και να τα απομαγνητοφωνείτε αργότερα στο γραφείο. Για αυτό το πεδίο δεν υπάρχει ακόμη ηχητική υπαγόρευση.</translation>
    </message>
    <message>
        <source>Bitte benutzen Sie die Velquist App, um Diktate direkt auf der Baustelle zu erstellen.</source>
        <translation>Χρησιμοποιήστε την εφαρμογή Velquist για να δημιουργείτε υπαγορεύσεις απευθείας στο εργοτάξιο.</translation>
    </message>
    <message>
        <source>Alternativ können Sie Diktate im mp3 - Format mit einem anderen Programm erstellen und die mp3 - Datei zum Merkfolio hinzufügen.

Hierzu können Sie Ihr bevorzugtes Aufnahmeprogramm hinterlegen und es künftig direkt aus dem Merkfolio starten:</source>
        <translation>Εναλλακτικά, μπορείτε να δημιουργείτε υπαγορεύσεις σε μορφή mp3 με άλλο πρόγραμμα και να προσθέτετε το αρχείο mp3 στο Merkfolio.

Για τον σκοπό αυτό μπορείτε να ορίσετε το προτιμώμενο πρόγραμμα ηχογράφησης και να το εκκινείτε στο εξής απευθείας από το Merkfolio:</translation>
    </message>
    <message>
        <source>Programm wählen</source>
        <translation>Επιλογή προγράμματος</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen</source>
        <translation>Κάντε κλικ για να ορίσετε το προτιμώμενο πρόγραμμα ηχογράφησης</translation>
    </message>
    <message>
        <source>Programm starten</source>
        <translation>Εκκίνηση προγράμματος</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu starten</source>
        <translation>Κάντε κλικ για να εκκινήσετε το προτιμώμενο πρόγραμμα ηχογράφησης</translation>
    </message>
    <message>
        <source>Nachdem Sie das Diktat erstellt haben, fügen Sie bitte die mp3-Datei dem Merkfolio hinzu:</source>
        <translation>Αφού δημιουργήσετε την υπαγόρευση, προσθέστε το αρχείο mp3 στο Merkfolio:</translation>
    </message>
    <message>
        <source>Velquist App</source>
        <translation>Εφαρμογή Velquist</translation>
    </message>
    <message>
        <source>Anklicken um die Velquist App Seite im Play Store zu öffnen</source>
        <translation>Κάντε κλικ για να ανοίξετε τη σελίδα της εφαρμογής Velquist στο Play Store</translation>
    </message>
    <message>
        <source>Aufnahme hinzufügen</source>
        <translation>Προσθήκη ηχογράφησης</translation>
    </message>
    <message>
        <source>Anklicken um dem Merkfolio ein Diktat im mp3-Format hizuzufügen</source>
        <translation>Κάντε κλικ για να προσθέσετε στο Merkfolio μια υπαγόρευση σε μορφή mp3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm auswählen</source>
        <translation>Επιλογή προγράμματος ηχογράφησης</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist kein ausführbares Programm.</source>
        <translation>Το αρχείο
%1
δεν είναι εκτελέσιμο πρόγραμμα.</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm starten</source>
        <translation>Εκκίνηση προγράμματος ηχογράφησης</translation>
    </message>
    <message>
        <source>Es ist kein Aufnahmeprogramm hinterlegt.
Um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen, klicken Sie auf &apos;Programm wählen&apos;.</source>
        <translation>Δεν έχει οριστεί πρόγραμμα ηχογράφησης.
Για να ορίσετε το προτιμώμενο πρόγραμμα ηχογράφησης, κάντε κλικ στο &apos;Επιλογή προγράμματος&apos;.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Das Aufnahmeprogramm
%1
konnte nicht gestartet werden.</source>
        <translation>Το πρόγραμμα ηχογράφησης
%1
δεν ήταν δυνατό να εκκινηθεί.</translation>
    </message>
    <message>
        <source>Diktat auswählen</source>
        <translation>Επιλογή υπαγόρευσης</translation>
    </message>
    <message>
        <source>Diktate (*.mp3)</source>
        <translation>Υπαγορεύσεις (*.mp3)</translation>
    </message>
    <message>
        <source>Diktat hinzufügen</source>
        <translation>Προσθήκη υπαγόρευσης</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gespeichert werden.
%1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της υπαγόρευσης.
%1</translation>
    </message>
    <message>
        <source>Das Dikat wurde dem Merkfolio hinzugefügt.</source>
        <translation>Η υπαγόρευση προστέθηκε στο Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gelesen werden.</source>
        <translation>Το αρχείο
%1
δεν μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist leer.</source>
        <translation>Το αρχείο
%1
είναι κενό.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist zu groß. Ein Diktat darf höchstens %2 MB groß sein.</source>
        <translation>Το αρχείο
%1
είναι πολύ μεγάλο. Μια υπαγόρευση μπορεί να έχει μέγεθος έως %2 MB.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist keine mp3-Datei.</source>
        <translation>Το αρχείο
%1
δεν είναι αρχείο mp3.</translation>
    </message>
    <message>
        <source>Der Bautagesbericht wurde nicht gefunden.</source>
        <translation>Η ημερήσια αναφορά δεν βρέθηκε.</translation>
    </message>
</context>
<context>
    <name>HNXBackupConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Αντίγραφα ασφαλείας</translation>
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
        <translation>Εδώ ορίζετε τον μέγιστο αριθμό αντιγράφων ασφαλείας που δημιουργούνται.
Νέο αντίγραφο ασφαλείας δημιουργείται κάθε φορά που
αποθηκεύετε το Merkfolio.
Χρησιμεύει στην επαναφορά προηγούμενων εκδόσεων με
μετονομασία της επέκτασης αρχείου.
Όσο μεγαλύτερος ο αριθμός, τόσο παλαιότερες εκδόσεις μπορούν
να επαναφερθούν, αλλά τόσο περισσότερος χώρος απαιτείται.
</translation>
    </message>
    <message>
        <source>Anzahl der Sicherungs-Dateien:</source>
        <translation>Αριθμός αντιγράφων ασφαλείας:</translation>
    </message>
</context>
<context>
    <name>HNXCompanyDialog</name>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Δημιουργία ειδικότητας / κατασκευαστικής εταιρείας</translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation>Ειδικότητα:</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person anlegen</source>
        <translation>Δημιουργία συμμετέχοντος στο έργο</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person / Baufirma anlegen</source>
        <translation>Δημιουργία συμμετέχοντος / κατασκευαστικής εταιρείας</translation>
    </message>
    <message>
        <source>Bitte auswählen</source>
        <translation>Επιλέξτε</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma anlegen</source>
        <translation>Δημιουργία ειδικότητας/κατασκευαστικής εταιρείας</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Εταιρεία:</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Επώνυμο:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImport</name>
    <message>
        <source>Import von Adressen</source>
        <translation>Εισαγωγή διευθύνσεων</translation>
    </message>
    <message>
        <source>Die Adressen konnten nicht gespeichert werden. Es wurde keine Adresse importiert.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των διευθύνσεων. Δεν εισήχθη καμία διεύθυνση.</translation>
    </message>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>Προστέθηκαν %1 διευθύνσεις στη λίστα εταιρειών.</translation>
    </message>
    <message>
        <source>Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.</source>
        <translation>Σε %1 πεδία διεύθυνσης τα κείμενα συντομεύτηκαν, επειδή ήταν πολύ μεγάλα για τη λίστα εταιρειών.</translation>
    </message>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Αντιστοίχιση με τη λίστα εταιρειών</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Εισαγωγή</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Έναρξη εισαγωγής</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Ακύρωση</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Ακύρωση εισαγωγής</translation>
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
        <translation>Σφάλμα αρχείου</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου.</translation>
    </message>
    <message>
        <source>Adressdatei zur Firmenliste hinzufügen</source>
        <translation>Προσθήκη αρχείου διευθύνσεων στη λίστα εταιρειών</translation>
    </message>
    <message>
        <source>Bitte stellen Sie das Trennzeichen und den Ursprung der importierten Datei ein.
Wenn die erste Zeile Spaltennamen enthält, können Sie den Import bei zweiten Zeile beginnen. </source>
        <translation>Ορίστε το διαχωριστικό και την προέλευση του εισαγόμενου αρχείου.
Αν η πρώτη γραμμή περιέχει ονόματα στηλών, μπορείτε να ξεκινήσετε την εισαγωγή από τη δεύτερη γραμμή. </translation>
    </message>
    <message>
        <source>Import beginnen in Zeile</source>
        <translation>Έναρξη εισαγωγής από τη γραμμή</translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation>Διαχωριστικό</translation>
    </message>
    <message>
        <source>Wählen Sie hier das Trennzeichen, das in der Adressdatei zum Trennen der Felder verwendet wird</source>
        <translation>Επιλέξτε εδώ το διαχωριστικό που χωρίζει τα πεδία στο αρχείο διευθύνσεων</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Κόμμα</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Kommas getrennt sind</source>
        <translation>Κάντε κλικ εδώ αν τα πεδία των διευθύνσεων χωρίζονται με κόμματα</translation>
    </message>
    <message>
        <source>Tabstopp</source>
        <translation>Στηλοθέτης</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Tabstopps getrennt sind</source>
        <translation>Κάντε κλικ εδώ αν τα πεδία των διευθύνσεων χωρίζονται με στηλοθέτες</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Ερωτηματικό</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Semikolons getrennt sind</source>
        <translation>Κάντε κλικ εδώ αν τα πεδία των διευθύνσεων χωρίζονται με ερωτηματικά</translation>
    </message>
    <message>
        <source>Andere:</source>
        <translation>Άλλο:</translation>
    </message>
    <message>
        <source>Klicken Sie hier, um ein anderes Trennzeichen auszuwählen</source>
        <translation>Κάντε κλικ εδώ για να επιλέξετε άλλο διαχωριστικό</translation>
    </message>
    <message>
        <source>Geben Sie hier das Trennzeichen ein</source>
        <translation>Πληκτρολογήστε εδώ το διαχωριστικό</translation>
    </message>
    <message>
        <source>Dateiursprung</source>
        <translation>Προέλευση αρχείου</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Kodierung der Adressdatei</source>
        <translation>Επιλέξτε εδώ την κωδικοποίηση του αρχείου διευθύνσεων</translation>
    </message>
    <message>
        <source>Datenvorschau</source>
        <translation>Προεπισκόπηση δεδομένων</translation>
    </message>
    <message>
        <source>Vorschau der Adressdaten bei gewähltem Trennzeichen</source>
        <translation>Προεπισκόπηση των διευθύνσεων με το επιλεγμένο διαχωριστικό</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Επόμενο</translation>
    </message>
    <message>
        <source>Felder der Adressdatei der Firmenliste zuordnen</source>
        <translation>Αντιστοίχιση των πεδίων του αρχείου διευθύνσεων με τη λίστα εταιρειών</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Ακύρωση</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Ακύρωση εισαγωγής</translation>
    </message>
    <message>
        <source>Ein Anführungszeichen der Datei wird nicht geschlossen; der Rest der Datei ab dort wurde nicht gelesen.
Gelesene Datensätze: %1</source>
        <translation>Ένα εισαγωγικό του αρχείου δεν κλείνει· το υπόλοιπο αρχείο από εκεί και πέρα δεν διαβάστηκε.
Εγγραφές που διαβάστηκαν: %1</translation>
    </message>
    <message>
        <source>Datenvorschau: die Datei enthält keinen Datensatz, der importiert werden kann.</source>
        <translation>Προεπισκόπηση δεδομένων: το αρχείο δεν περιέχει εγγραφή που να μπορεί να εισαχθεί.</translation>
    </message>
    <message>
        <source>Der Datensatz %1 der Datei hat %2 Felder. Die Zuordnung zur Firmenliste kann höchstens %3 Felder eines Datensatzes verwenden; die Felder dahinter werden nicht angezeigt und nicht importiert.
Bitte prüfen Sie das Trennzeichen.</source>
        <translation>Η εγγραφή %1 του αρχείου έχει %2 πεδία. Η αντιστοίχιση με τη λίστα εταιρειών μπορεί να χρησιμοποιήσει έως %3 πεδία μιας εγγραφής· τα επόμενα πεδία δεν εμφανίζονται και δεν εισάγονται.
Ελέγξτε το διαχωριστικό.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und kann nicht als Adressdatei gelesen werden.</source>
        <translation>Το %1 δεν είναι κανονικό αρχείο και δεν μπορεί να διαβαστεί ως αρχείο διευθύνσεων.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist %2 MB groß. Adressdateien können bis zu %3 MB groß sein.</source>
        <translation>Το αρχείο %1 έχει μέγεθος %2 MB. Τα αρχεία διευθύνσεων μπορούν να έχουν μέγεθος έως %3 MB.</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportMfoDialog</name>
    <message>
        <source>Alle auswählen</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Κατάργηση επιλογής</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Συμμετέχοντες στο έργο</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Ειδικότητες/κατασκευαστικές εταιρείες</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Σφάλμα βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Import-Datenbank:
%1</source>
        <translation>Σφάλμα κατά το άνοιγμα της βάσης δεδομένων εισαγωγής:
%1</translation>
    </message>
    <message>
        <source>Firmen-Import</source>
        <translation>Εισαγωγή εταιρειών</translation>
    </message>
    <message>
        <source>Die Firmenliste der Import-Datenbank ist leer.</source>
        <translation>Η λίστα εταιρειών της βάσης δεδομένων εισαγωγής είναι κενή.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Ειδικότητα</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Επώνυμο</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Εταιρεία</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Οδός</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Τ.Κ.</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Πόλη</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Τηλέφωνο</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Φαξ</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Κινητό</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Tabelle company fehlt</source>
        <translation>Λείπει ο πίνακας company</translation>
    </message>
    <message>
        <source>Tabelle company ungültig</source>
        <translation>Ο πίνακας company δεν είναι έγκυρος</translation>
    </message>
    <message>
        <source>SQL Error</source>
        <translation>Σφάλμα SQL</translation>
    </message>
    <message>
        <source>Sie haben keine Datensätze zum Import ausgewählt</source>
        <translation>Δεν επιλέξατε εγγραφές για εισαγωγή</translation>
    </message>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>Προστέθηκαν %1 διευθύνσεις στη λίστα εταιρειών.</translation>
    </message>
    <message>
        <source>Neben der Import-Datenbank liegt %1. Öffnen Sie sie zuerst im Merkfolio; danach kann importiert werden.</source>
        <translation>Δίπλα στη βάση δεδομένων εισαγωγής βρίσκεται %1. Ανοίξτε την πρώτα στο Merkfolio· μετά μπορεί να γίνει η εισαγωγή.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt %2, keine gewöhnliche Datei. Merkfolio hat daraus nichts gelesen.</source>
        <translation>Στο όνομα
%1
βρίσκεται %2, όχι ένα κανονικό αρχείο. Το Merkfolio δεν διάβασε τίποτα από εκεί.</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportSelectDialog</name>
    <message>
        <source>Vorname</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Επώνυμο</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Εταιρεία</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Οδός</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Τ.Κ.</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Πόλη</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Τηλέφωνο</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Φαξ</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Κινητό</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Import-Datei</source>
        <translation>Αρχείο εισαγωγής</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Λίστα εταιρειών</translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: %1</source>
        <translation>Εμφανιζόμενη εγγραφή του αρχείου εισαγωγής: %1</translation>
    </message>
    <message>
        <source>Ziel des Imports</source>
        <translation>Προορισμός εισαγωγής</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Συμμετέχοντες στο έργο</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der am Bau beteiligten Personen hinzufügen</source>
        <translation>Προσθήκη των εισαγόμενων διευθύνσεων στη λίστα των συμμετεχόντων στο έργο</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Ειδικότητες / κατασκευαστικές εταιρείες</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der Gewerke / Baufirmen hinzufügen</source>
        <translation>Προσθήκη των εισαγόμενων διευθύνσεων στη λίστα ειδικοτήτων / κατασκευαστικών εταιρειών</translation>
    </message>
    <message>
        <source>Beide Listen (manuell zuordnen)</source>
        <translation>Και οι δύο λίστες (χειροκίνητη αντιστοίχιση)</translation>
    </message>
    <message>
        <source>Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu.</source>
        <translation>Αντιστοιχίστε στον πίνακα τα πεδία του αρχείου εισαγωγής με τα πεδία της λίστας εταιρειών.</translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>Πρώτη εγγραφή</translation>
    </message>
    <message>
        <source>Vorheriger Datensatz</source>
        <translation>Προηγούμενη εγγραφή</translation>
    </message>
    <message>
        <source>Nächster Datensatz</source>
        <translation>Επόμενη εγγραφή</translation>
    </message>
    <message>
        <source>nicht zuordnen</source>
        <translation>χωρίς αντιστοίχιση</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>fehlerhafte Zuordnung der Felder</source>
        <translation>λανθασμένη αντιστοίχιση πεδίων</translation>
    </message>
    <message>
        <source>Sie haben keine Felder der Firmenliste ausgewählt!</source>
        <translation>Δεν επιλέξατε πεδία της λίστας εταιρειών!</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Ειδικότητα</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Τύπος/ειδικότητα</translation>
    </message>
</context>
<context>
    <name>HNXCompanyImportSelectRecordsDialog</name>
    <message>
        <source>Import-Ziel</source>
        <translation>Προορισμός εισαγωγής</translation>
    </message>
    <message>
        <source>Das Merkfolio verwaltet die Adressen in zwei getrennten Listen, einer Gewerkeliste für ausführende Baufirmen und einer Beteiligtenliste für die übrigen Teilnehmer. Beim Import müssen Sie entscheiden, in welche Liste die neuen Einträge importiert werden.</source>
        <translation>Το Merkfolio διαχειρίζεται τις διευθύνσεις σε δύο χωριστές λίστες: μια λίστα ειδικοτήτων για τις κατασκευαστικές εταιρείες που εκτελούν εργασίες και μια λίστα των λοιπών συμμετεχόντων. Κατά την εισαγωγή πρέπει να αποφασίσετε σε ποια λίστα θα εισαχθούν οι νέες καταχωρίσεις.</translation>
    </message>
    <message>
        <source>Alle Adressen auswählen: </source>
        <translation>Επιλογή όλων των διευθύνσεων: </translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Συμμετέχοντες στο έργο</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Ειδικότητες / κατασκευαστικές εταιρείες</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Κατάργηση επιλογής</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>nicht importieren</source>
        <translation>χωρίς εισαγωγή</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person</source>
        <translation>Συμμετέχων στο έργο</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma</source>
        <translation>Ειδικότητα/κατασκευαστική εταιρεία</translation>
    </message>
</context>
<context>
    <name>HNXDateEdit</name>
    <message>
        <source>Datum auswählen</source>
        <translation>Επιλογή ημερομηνίας</translation>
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
        <translation>Σφάλμα μορφής</translation>
    </message>
    <message>
        <source>Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!</source>
        <translation>Η ημερομηνία που καταχωρίσατε δεν είναι σωστή. Χρησιμοποιήστε τη μορφή ΗΗ/ΜΜ/ΕΕΕΕ!</translation>
    </message>
</context>
<context>
    <name>HNXDiaryFolder</name>
    <message>
        <source>nichts</source>
        <translation>τίποτα</translation>
    </message>
    <message>
        <source>eine Verknüpfung</source>
        <translation>ένας σύνδεσμος</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>ένας φάκελος</translation>
    </message>
    <message>
        <source>eine Pipe</source>
        <translation>ένας αγωγός (pipe)</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>μια υποδοχή (socket)</translation>
    </message>
    <message>
        <source>ein Gerät</source>
        <translation>μια συσκευή</translation>
    </message>
    <message>
        <source>eine Datei mit weiteren Namen</source>
        <translation>ένα αρχείο με περισσότερα ονόματα</translation>
    </message>
    <message>
        <source>eine Datei</source>
        <translation>ένα αρχείο</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>όχι ένα κανονικό αρχείο</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
lag %2, keine gewöhnliche Datei mit nur einem Namen. Merkfolio hat sie weder geöffnet noch beschrieben.</source>
        <translation>Με το όνομα
%1
υπήρχε %2, όχι ένα κανονικό αρχείο με ένα μόνο όνομα. Το Merkfolio ούτε το άνοιξε ούτε έγραψε σε αυτό.</translation>
    </message>
    <message>
        <source>Der Vorgang wurde deshalb nicht ausgeführt.</source>
        <translation>Γι&apos; αυτό η ενέργεια δεν εκτελέστηκε.</translation>
    </message>
    <message>
        <source>Sie wurde beiseitegelegt als
%1</source>
        <translation>Τοποθετήθηκε στην άκρη ως
%1</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört dem Benutzer %2. Merkfolio hat sie weder geöffnet noch ersetzt.</source>
        <translation>Το αρχείο
%1
ανήκει στον χρήστη %2. Το Merkfolio δεν το άνοιξε ούτε το αντικατέστησε.</translation>
    </message>
    <message>
        <source>Einer Verknüpfung folgt Merkfolio nur, wenn sie Ihnen gehört und in einem Ordner liegt, in den niemand sonst schreiben darf.</source>
        <translation>Το Merkfolio ακολουθεί έναν σύνδεσμο μόνο όταν σας ανήκει και βρίσκεται σε φάκελο στον οποίο κανείς άλλος δεν μπορεί να γράψει.</translation>
    </message>
    <message>
        <source>Sie zeigt auf
%1
und das ist keine Merkfolio-Datei, die Ihnen gehört.</source>
        <translation>Δείχνει στο
%1
και αυτό δεν είναι αρχείο Merkfolio που σας ανήκει.</translation>
    </message>
    <message>
        <source>Die Liste von Datei → Öffnen zeigt nur Dateien, deren Name auf .mf2 endet: Um die aufbewahrte Datei zu öffnen, geben Sie dort ihren vollständigen Namen ein, oder benennen Sie sie zuerst so um, dass ihr Name auf .mf2 endet.</source>
        <translation>Η λίστα του Αρχείο → Άνοιγμα δείχνει μόνο αρχεία των οποίων το όνομα τελειώνει σε .mf2: για να ανοίξετε το φυλαγμένο αρχείο, πληκτρολογήστε εκεί το πλήρες όνομά του ή μετονομάστε το πρώτα ώστε το όνομά του να τελειώνει σε .mf2.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner, in den auch andere Benutzer schreiben dürfen, und jeder von ihnen kann sie durch eine eigene ersetzen.</source>
        <translation>Βρίσκεται σε φάκελο στον οποίο μπορούν να γράφουν και άλλοι χρήστες, και οποιοσδήποτε από αυτούς μπορεί να τον αντικαταστήσει με δικό του.</translation>
    </message>
    <message>
        <source>Der Ordner
%1
ist eine Verknüpfung. Sie gehört dem Benutzer %2 und zeigt auf %3.</source>
        <translation>Ο φάκελος
%1
είναι σύνδεσμος. Ανήκει στον χρήστη %2 και δείχνει προς %3.</translation>
    </message>
    <message>
        <source>Der Weg zu
%1
führt über die Verknüpfung
%2
Sie gehört dem Benutzer %3 und zeigt auf %4.</source>
        <translation>Η διαδρομή προς
%1
περνά από τον σύνδεσμο
%2
Ανήκει στον χρήστη %3 και δείχνει προς %4.</translation>
    </message>
    <message>
        <source>Merkfolio folgt ihr nicht; der Vorgang wurde nicht ausgeführt.</source>
        <translation>Το Merkfolio δεν τον ακολουθεί· η ενέργεια δεν εκτελέστηκε.</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört Ihnen, aber Ihre Zugriffsrechte auf sie erlauben Ihnen nicht, sie zu öffnen. Ob ein anderes Programm sie gerade benutzt, lässt sich so nicht prüfen; Merkfolio ersetzt sie deshalb nicht. Geben Sie sich die Rechte an der Datei zurück, oder wählen Sie einen anderen Namen.</source>
        <translation>Το αρχείο
%1
σας ανήκει, αλλά τα δικαιώματα πρόσβασής σας σε αυτό δεν σας επιτρέπουν να το ανοίξετε. Έτσι δεν μπορεί να ελεγχθεί αν κάποιο άλλο πρόγραμμα το χρησιμοποιεί αυτή τη στιγμή· γι&apos; αυτό το Merkfolio δεν το αντικαθιστά. Επαναφέρετε τα δικαιώματά σας στο αρχείο ή επιλέξτε άλλο όνομα.</translation>
    </message>
    <message>
        <source>%1 des Benutzers %2</source>
        <translation>%1 του χρήστη %2</translation>
    </message>
    <message>
        <source>Ein anderer Benutzer hat sie angelegt, und sie zeigt, wohin er bestimmt hat: Merkfolio folgt nur Verknüpfungen, die Ihnen oder dem System gehören.</source>
        <translation>Τον δημιούργησε άλλος χρήστης και δείχνει όπου εκείνος αποφάσισε: το Merkfolio ακολουθεί μόνο συνδέσμους που ανήκουν σε εσάς ή στο σύστημα.</translation>
    </message>
    <message>
        <source>Wem der Ordner gehört, in dem sie liegt, lässt sich nicht feststellen.</source>
        <translation>Δεν είναι δυνατό να εξακριβωθεί σε ποιον ανήκει ο φάκελος στον οποίο βρίσκεται.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner des Benutzers %1, und er kann sie jederzeit durch eine andere ersetzen.</source>
        <translation>Βρίσκεται σε φάκελο του χρήστη %1, και εκείνος μπορεί οποιαδήποτε στιγμή να τον αντικαταστήσει με άλλον.</translation>
    </message>
    <message>
        <source>Sie liegt in einem Ordner, in dem auch andere Benutzer Dateien anlegen dürfen. Ersetzen können sie diese Verknüpfung dort nicht, aber Merkfolio folgt Verknüpfungen nur in Ordnern, in die niemand sonst schreiben darf.</source>
        <translation>Βρίσκεται σε φάκελο στον οποίο μπορούν να δημιουργούν αρχεία και άλλοι χρήστες. Εκεί δεν μπορούν να αντικαταστήσουν αυτόν τον σύνδεσμο, αλλά το Merkfolio ακολουθεί συνδέσμους μόνο σε φακέλους στους οποίους κανείς άλλος δεν μπορεί να γράψει.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt eine Verknüpfung. Sie gehört dem Benutzer %2 und zeigt auf %3.</source>
        <translation>Στο όνομα
%1
βρίσκεται ένας σύνδεσμος. Ανήκει στον χρήστη %2 και δείχνει προς %3.</translation>
    </message>
</context>
<context>
    <name>HNXDiaryGate</name>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>Το %1 δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>%1 ist zu groß für ein Journal dieser Datei</source>
        <translation>Το %1 είναι πολύ μεγάλο για αρχείο καταγραφής συναλλαγών αυτού του αρχείου</translation>
    </message>
    <message>
        <source>Tabelle hnx fehlt</source>
        <translation>Λείπει ο πίνακας hnx</translation>
    </message>
    <message>
        <source>Tabelle entry_photo fehlt</source>
        <translation>Λείπει ο πίνακας entry_photo</translation>
    </message>
    <message>
        <source>Tabelle entry_scheduleddelivery fehlt</source>
        <translation>Λείπει ο πίνακας entry_scheduleddelivery</translation>
    </message>
    <message>
        <source>Tabelle %1 fehlt</source>
        <translation>Λείπει ο πίνακας %1</translation>
    </message>
    <message>
        <source>Die Datei ist keine vollständige SQLite-Datenbank.</source>
        <translation>Το αρχείο δεν είναι πλήρης βάση δεδομένων SQLite.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht als Datenbank lesen.</source>
        <translation>Το αρχείο δεν μπορεί να διαβαστεί ως βάση δεδομένων.</translation>
    </message>
    <message>
        <source>Die Datenbank ist beschädigt.</source>
        <translation>Η βάση δεδομένων είναι κατεστραμμένη.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Merkfolio: %1.</source>
        <translation>Το αρχείο δεν είναι Merkfolio: %1.</translation>
    </message>
    <message>
        <source>Die Datei hat keine Dateiversion eines Merkfolios.</source>
        <translation>Το αρχείο δεν έχει έκδοση αρχείου Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei wurde mit einer neueren Version der Merkfolio Software erstellt.</source>
        <translation>Το αρχείο δημιουργήθηκε με νεότερη έκδοση του λογισμικού Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei enthält Trigger oder Sichten, die kein Merkfolio enthält.</source>
        <translation>Το αρχείο περιέχει triggers ή όψεις, που δεν περιέχει κανένα Merkfolio.</translation>
    </message>
    <message>
        <source>Die Dateien ließen sich nicht in einen eigenen Ordner kopieren.</source>
        <translation>Τα αρχεία δεν ήταν δυνατό να αντιγραφούν σε δικό τους φάκελο.</translation>
    </message>
    <message>
        <source>%1 ist kein Journal von SQLite.</source>
        <translation>Το %1 δεν είναι αρχείο καταγραφής συναλλαγών (journal) του SQLite.</translation>
    </message>
    <message>
        <source>SQLite konnte die Datei daneben nicht anwenden.</source>
        <translation>Το SQLite δεν μπόρεσε να εφαρμόσει το αρχείο δίπλα του.</translation>
    </message>
    <message>
        <source>Was SQLite aus beiden zusammen wiederhergestellt hätte, ist kein vollständiges Merkfolio: %1 Geöffnet wurde deshalb die Datei allein, wie sie zuletzt gespeichert wurde. Sie ändert sich erst, wenn Sie speichern.</source>
        <translation>Ό,τι θα αποκαθιστούσε το SQLite από τα δύο μαζί δεν είναι πλήρες Merkfolio: %1 Γι&apos; αυτό άνοιξε μόνο το αρχείο, όπως αποθηκεύτηκε τελευταία. Αλλάζει μόνο όταν αποθηκεύσετε.</translation>
    </message>
    <message>
        <source>Geöffnet wurde die Arbeitskopie mit den ungespeicherten Änderungen der früheren Sitzung. Die Datei selbst ändert sich erst, wenn Sie speichern.</source>
        <translation>Άνοιξε το αντίγραφο εργασίας με τις μη αποθηκευμένες αλλαγές της προηγούμενης συνεδρίας. Το ίδιο το αρχείο αλλάζει μόνο όταν αποθηκεύσετε.</translation>
    </message>
    <message>
        <source>Sie wird nicht angewendet: Die Datei wird durch den neuen Stand ersetzt.</source>
        <translation>Δεν εφαρμόζεται: το αρχείο αντικαθίσταται από τη νέα κατάσταση.</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag %2: Reste eines Schreibvorgangs, der nicht abgeschlossen wurde, oder einer anderen Datei. Merkfolio selbst schreibt nie über ein solches Journal.

%3

Die Datei, wie sie war, und %2 wurden unverändert aufbewahrt als
%4</source>
        <translation>Δίπλα στο αρχείο
%1
βρισκόταν το %2: υπολείμματα μιας εγγραφής που δεν ολοκληρώθηκε ή ενός άλλου αρχείου. Το ίδιο το Merkfolio δεν γράφει ποτέ μέσω τέτοιου αρχείου καταγραφής συναλλαγών.

%3

Το αρχείο όπως ήταν και το %2 φυλάχθηκαν αμετάβλητα ως
%4</translation>
    </message>
    <message>
        <source>Neben der Datei liegt %1, die nicht von diesem Programm stammt. Öffnen Sie die Datei im Merkfolio; danach kann sie synchronisiert werden.</source>
        <translation>Δίπλα στο αρχείο βρίσκεται το %1, που δεν προέρχεται από αυτό το πρόγραμμα. Ανοίξτε το αρχείο στο Merkfolio· μετά μπορεί να συγχρονιστεί.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt oder keine vollständige Merkfolio-Datei und wurde nicht kopiert.</source>
        <translation>Το αρχείο είναι κατεστραμμένο ή δεν είναι πλήρες αρχείο Merkfolio και δεν αντιγράφηκε.</translation>
    </message>
    <message>
        <source>%1 nennt eine weitere Datei, die SQLite beim Anwenden löschen würde; Merkfolio schreibt nie ein solches Journal und wendet es nicht an</source>
        <translation>Το %1 ονομάζει ένα ακόμη αρχείο, το οποίο το SQLite θα διέγραφε κατά την εφαρμογή· το Merkfolio δεν γράφει ποτέ τέτοιο αρχείο καταγραφής συναλλαγών και δεν το εφαρμόζει</translation>
    </message>
    <message>
        <source>Die Datei ist momentan zur Bearbeitung geöffnet.</source>
        <translation>Το αρχείο είναι αυτή τη στιγμή ανοιχτό για επεξεργασία.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie
%1
lässt sich nicht beiseitelegen.</source>
        <translation>Το αντίγραφο εργασίας
%1
δεν μπορεί να φυλαχτεί χωριστά.</translation>
    </message>
    <message>
        <source>Neben der Datei liegt %1, und beide lassen sich nicht unverändert beiseitelegen.</source>
        <translation>Δίπλα στο αρχείο βρίσκεται %1, και τα δύο δεν μπορούν να φυλαχτούν χωριστά αμετάβλητα.</translation>
    </message>
    <message>
        <source>Geöffnet wurde der Stand, den SQLite aus beiden zusammen wiederhergestellt hat; er ist jetzt die Datei. Prüfen Sie, ob es Ihre Daten sind.</source>
        <translation>Άνοιξε η κατάσταση που ανέκτησε το SQLite από τα δύο μαζί· αυτή είναι τώρα το αρχείο. Ελέγξτε αν πρόκειται για τα δεδομένα σας.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht ersetzt werden: %2</source>
        <translation>Το αρχείο
%1
δεν μπορεί να αντικατασταθεί: %2</translation>
    </message>
    <message>
        <source>Original-vor-Wiederherstellung</source>
        <translation>Πρωτότυπο-πριν-την-ανάκτηση</translation>
    </message>
    <message>
        <source>Arbeitskopie-mit-ungespeicherten-Aenderungen</source>
        <translation>Αντίγραφο-εργασίας-με-μη-αποθηκευμένες-αλλαγές</translation>
    </message>
    <message>
        <source>unlesbare-Arbeitskopie</source>
        <translation>μη-αναγνώσιμο-αντίγραφο-εργασίας</translation>
    </message>
    <message>
        <source>Arbeitskopie-mit-Journal</source>
        <translation>Αντίγραφο-εργασίας-με-αρχείο-καταγραφής-συναλλαγών</translation>
    </message>
    <message>
        <source>Arbeitskopie-einer-frueheren-Sitzung</source>
        <translation>Αντίγραφο-εργασίας-προηγούμενης-συνεδρίας</translation>
    </message>
    <message>
        <source>Arbeitskopie-anderer-Benutzer-oder-Computer</source>
        <translation>Αντίγραφο-εργασίας-άλλου-χρήστη-ή-υπολογιστή</translation>
    </message>
    <message>
        <source>unerwartete-Datei</source>
        <translation>μη-αναμενόμενο-αρχείο</translation>
    </message>
    <message>
        <source>vorheriger-Stand</source>
        <translation>προηγούμενη-κατάσταση</translation>
    </message>
</context>
<context>
    <name>HNXDiaryReplace</name>
    <message>
        <source>Neben der Datei
%1
lagen Reste eines Schreibvorgangs, die zu keiner vorhandenen Datei gehören. Sie wurden nicht angewendet, sondern aufbewahrt als
%2</source>
        <translation>Δίπλα στο αρχείο
%1
βρίσκονταν υπολείμματα μιας εγγραφής που δεν ανήκουν σε κανένα υπάρχον αρχείο. Δεν εφαρμόστηκαν, αλλά φυλάχθηκαν ως
%2</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt eine Verknüpfung auf eine Datei, die es nicht gibt. Sie wurde nicht verändert, und nichts wurde dort angelegt, wohin sie zeigt.</source>
        <translation>Στο όνομα βρίσκεται σύνδεσμος προς αρχείο που δεν υπάρχει. Δεν άλλαξε, και τίποτα δεν δημιουργήθηκε εκεί όπου δείχνει.</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag eine Arbeitskopie aus einer früheren Sitzung, die ungespeicherte Änderungen enthalten kann. Weil die Datei jetzt ersetzt wird, wurde die Arbeitskopie nicht gelöscht, sondern aufbewahrt als
%2

%3</source>
        <translation>Δίπλα στο αρχείο
%1
υπήρχε αντίγραφο εργασίας από προηγούμενη συνεδρία, που μπορεί να περιέχει μη αποθηκευμένες αλλαγές. Επειδή το αρχείο αντικαθίσταται τώρα, το αντίγραφο εργασίας δεν διαγράφηκε αλλά φυλάχτηκε ως
%2

%3</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt der Rest eines Schreibvorgangs ohne die Datei, zu der er gehört, und er lässt sich nicht beiseitelegen. Merkfolio hat ihn nicht verändert.</source>
        <translation>Στο όνομα
%1
βρίσκεται το υπόλειμμα μιας διαδικασίας εγγραφής χωρίς το αρχείο στο οποίο ανήκει, και δεν μπορεί να μετακινηθεί στην άκρη. Το Merkfolio δεν το άλλαξε.</translation>
    </message>
    <message>
        <source>Unter dem Namen der neuen Datei
%1
lag, während Merkfolio sie schrieb, %2 statt der Datei, die Merkfolio dort angelegt hatte. Merkfolio hat nichts davon geöffnet oder beschrieben und nichts an die Stelle von
%3
gesetzt; die Datei blieb, wie sie war.</source>
        <translation>Στο όνομα του νέου αρχείου
%1
βρέθηκε, ενώ το Merkfolio το έγραφε, αντί για το αρχείο που είχε δημιουργήσει εκεί το Merkfolio: %2. Το Merkfolio δεν άνοιξε ούτε έγραψε τίποτα από αυτά· το αρχείο
%3
έμεινε όπως ήταν, και τίποτα δεν μπήκε στη θέση του.</translation>
    </message>
    <message>
        <source>nichts mehr</source>
        <translation>τίποτα (το αρχείο δεν υπήρχε πια)</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht angelegt werden: %2</source>
        <translation>Το αρχείο
%1
δεν μπορεί να δημιουργηθεί: %2</translation>
    </message>
    <message>
        <source>Die Datei ist momentan zur Bearbeitung geöffnet: Ihre Arbeitskopie
%1
(%2) hält ein laufendes Merkfolio gesperrt.</source>
        <translation>Το αρχείο είναι αυτή τη στιγμή ανοιχτό για επεξεργασία: το αντίγραφο εργασίας του
%1
(%2) το κρατά κλειδωμένο ένα Merkfolio που εκτελείται.</translation>
    </message>
    <message>
        <source>Die Datei
%1
hält Merkfolio selbst geöffnet: Sie ist ein geöffnetes Merkfolio, seine Sperrdatei oder seine Arbeitskopie. Merkfolio ersetzt sie nicht; wählen Sie einen anderen Namen.</source>
        <translation>Το αρχείο
%1
το κρατά ανοιχτό το ίδιο το Merkfolio: είναι ένα ανοιχτό ημερολόγιο, το αρχείο κλειδώματός του ή το αντίγραφο εργασίας του. Το Merkfolio δεν το αντικαθιστά· επιλέξτε άλλο όνομα.</translation>
    </message>
</context>
<context>
    <name>HNXDocument</name>
    <message>
        <source>Die Datei
%1
kann unter diesem Namen nicht gespeichert werden: Dateien mit der Endung &quot;.udf&quot; sind die Sperrdateien, mit denen Merkfolio ein geöffnetes Merkfolio kennzeichnet. Wählen Sie einen anderen Namen.</source>
        <translation>Το αρχείο
%1
δεν μπορεί να αποθηκευτεί με αυτό το όνομα: τα αρχεία με κατάληξη &quot;.udf&quot; είναι τα αρχεία κλειδώματος με τα οποία το Merkfolio σημειώνει ένα ανοιχτό ημερολόγιο. Επιλέξτε άλλο όνομα.</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Δομικά υλικά</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Μονάδα</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Ελαττώματα</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Όνομα χώρου</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Αρ. πίνακα χώρων</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Σφάλμα βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Die Datenbank des neuen Dokuments ist beschädigt: Ein Teil ihrer Daten kann nicht mehr gelesen werden.

Änderungen können Sie mit &apos;Speichern unter&apos; in einer neuen Datei sichern.</source>
        <translation>Η βάση δεδομένων του νέου εγγράφου είναι κατεστραμμένη: ένα μέρος των δεδομένων της δεν μπορεί πλέον να διαβαστεί.

Μπορείτε να αποθηκεύσετε τις αλλαγές σε νέο αρχείο με &apos;Αποθήκευση ως&apos;.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist beschädigt: Ein Teil ihrer Daten kann nicht mehr gelesen werden.

</source>
        <translation>Το αρχείο
%1
είναι κατεστραμμένο: ένα μέρος των δεδομένων του δεν μπορεί πλέον να διαβαστεί.

</translation>
    </message>
    <message>
        <source>

Die beschädigte Datei und ihre Sicherungskopien werden nicht überschrieben. Änderungen können Sie mit &apos;Speichern unter&apos; in einer neuen Datei sichern.</source>
        <translation>

Το κατεστραμμένο αρχείο και τα αντίγραφα ασφαλείας του δεν αντικαθίστανται. Μπορείτε να αποθηκεύσετε τις αλλαγές σε νέο αρχείο με &apos;Αποθήκευση ως&apos;.</translation>
    </message>
    <message>
        <source>Neben der Datei liegen keine Sicherungskopien.</source>
        <translation>Δίπλα στο αρχείο δεν υπάρχουν αντίγραφα ασφαλείας.</translation>
    </message>
    <message>
        <source>Neben der Datei liegen diese Sicherungskopien (die erste ist die jüngste):
%1</source>
        <translation>Δίπλα στο αρχείο υπάρχουν τα εξής αντίγραφα ασφαλείας (το πρώτο είναι το νεότερο):
%1</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Σφάλμα αρχείου</translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Η διαγραφή του αντιγράφου ασφαλείας
%1
 απέτυχε.</translation>
    </message>
    <message>
        <source>Umbenennen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Η μετονομασία του αντιγράφου ασφαλείας
%1
 απέτυχε.</translation>
    </message>
    <message>
        <source>Kopieren der Datei
%1
 fehlgeschlagen.</source>
        <translation>Η αντιγραφή του αρχείου
%1
 απέτυχε.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Working Copy Datei.</source>
        <translation>Σφάλμα κατά την αντιγραφή του αρχείου αντιγράφου εργασίας.</translation>
    </message>
    <message>
        <source>Datei beschädigt</source>
        <translation>Κατεστραμμένο αρχείο</translation>
    </message>
    <message>
        <source>interner Fehler</source>
        <translation>εσωτερικό σφάλμα</translation>
    </message>
    <message>
        <source>Datenbank-Initialisierung fehlgeschlagen.</source>
        <translation>Η αρχικοποίηση της βάσης δεδομένων απέτυχε.</translation>
    </message>
    <message>
        <source>Neues Merkfolio</source>
        <translation>Νέο Merkfolio</translation>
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
        <translation>Η διαγραφή του αρχείου
%1
 απέτυχε.</translation>
    </message>
    <message>
        <source>Neue Adressliste</source>
        <translation>Νέα λίστα διευθύνσεων</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Επώνυμο</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Εταιρεία</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Οδός</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Τ.Κ.</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Πόλη</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Τηλέφωνο</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Φαξ</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Κινητό</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Αναφορά</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Συντάκτης</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Aufarbeitung</source>
        <translation>Αποκατάσταση</translation>
    </message>
    <message>
        <source>Beseitigung</source>
        <translation>Άρση</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Τίτλος</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Mängelbeschreibung</source>
        <translation>Περιγραφή ελαττώματος</translation>
    </message>
    <message>
        <source>Anwesende Person</source>
        <translation>Παρών</translation>
    </message>
    <message>
        <source>Tagewerk</source>
        <translation>Ημερήσια εργασία</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Άτομα</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Ανθρωποώρες</translation>
    </message>
    <message>
        <source>von</source>
        <translation>από</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>έως</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Διαλείμματα</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Von (Uhrzeit)</source>
        <translation>Από (ώρα)</translation>
    </message>
    <message>
        <source>Bis (Uhrzeit)</source>
        <translation>Έως (ώρα)</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Τόπος</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Δομικό υλικό</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Ποσότητα</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Διαδικασία</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Σημείωμα</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation>Ροή εργασιών</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Έγγραφο</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Αριθμός</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Δείκτης</translation>
    </message>
    <message>
        <source>Eingegangen bei</source>
        <translation>Παραλήφθηκε από</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Μηχάνημα</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Πεδίο χρήσης</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Άφιξη</translation>
    </message>
    <message>
        <source>Abgang</source>
        <translation>Αποχώρηση</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Χρόνος λειτουργίας</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation>Ακινησία</translation>
    </message>
    <message>
        <source>Stillstandsgründe</source>
        <translation>Αιτίες ακινησίας</translation>
    </message>
    <message>
        <source>Adressenliste</source>
        <translation>Λίστα διευθύνσεων</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Ειδικότητα</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>ΠΡΟΣ</translation>
    </message>
    <message>
        <source>BCC</source>
        <translation>ΚΡΥΦΗ ΚΟΙΝ.</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Τύπος/ειδικότητα</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert nicht.</source>
        <translation>Το αρχείο
%1
δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Umbenennen der Datei
%1
 fehlgeschlagen.</source>
        <translation>Η μετονομασία του αρχείου
%1
 απέτυχε.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>Η βάση δεδομένων χρησιμοποιείται</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist beschädigt oder keine Merkfolio-Datei.</source>
        <translation>Το αρχείο
%1
είναι κατεστραμμένο ή δεν είναι αρχείο Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden, da sie mit einer neueren Version der Merkfolio Software erstellt wurde.</source>
        <translation>Το αρχείο δεν μπορεί να ανοίξει, επειδή δημιουργήθηκε με νεότερη έκδοση του λογισμικού Merkfolio.</translation>
    </message>
    <message>
        <source>Die Working Copy Datei konnte nicht erstellt werden.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του αρχείου αντιγράφου εργασίας.</translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation>Προειδοποίηση αρχείου</translation>
    </message>
    <message>
        <source>Sie haben keine Schreibrechte für die Datei %1.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation>Δεν έχετε δικαιώματα εγγραφής για το αρχείο %1.
Αν θέλετε να αποθηκεύσετε το αρχείο, μπορείτε μόνο με άλλο όνομα ή σε άλλο φάκελο.
Για τον σκοπό αυτό επιλέξτε στο μενού &apos;Αρχείο&apos; την εντολή &apos;Αποθήκευση ως&apos;.</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Ανοίγετε ένα έγγραφο που δημιουργήθηκε με προηγούμενη έκδοση του προγράμματος.
Η δομή του εγγράφου επεκτείνεται τώρα.

Όταν αποθηκεύσετε το έγγραφο, θα αποθηκευτεί στην τρέχουσα μορφή αρχείου.
Τότε δεν θα μπορείτε πλέον να το επεξεργαστείτε με προηγούμενες εκδόσεις του προγράμματος.

Για αυτό το έγγραφο είναι ενεργοποιημένος ο συγχρονισμός με φορητή συσκευή.
Για να εξασφαλίσετε σωστό συγχρονισμό, πρέπει να εγκαταστήσετε στη φορητή συσκευή την τελευταία έκδοση της εφαρμογής Merkfolio!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Wenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Ανοίγετε ένα έγγραφο που δημιουργήθηκε με προηγούμενη έκδοση του προγράμματος.
Η δομή του εγγράφου επεκτείνεται τώρα.

Όταν αποθηκεύσετε το έγγραφο, θα αποθηκευτεί στην τρέχουσα μορφή αρχείου.
Τότε δεν θα μπορείτε πλέον να το επεξεργαστείτε με προηγούμενες εκδόσεις του προγράμματος.

Αν θέλετε να συγχρονίσετε το έγγραφο με φορητή συσκευή, πρέπει να εγκαταστήσετε σε αυτήν την τελευταία έκδοση της εφαρμογής Merkfolio!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.
</source>
        <translation>Ανοίγετε ένα έγγραφο που δημιουργήθηκε με προηγούμενη έκδοση του προγράμματος.
Όταν αποθηκεύσετε το έγγραφο, θα αποθηκευτεί στην τρέχουσα μορφή αρχείου.
Τότε δεν θα μπορείτε πλέον να το επεξεργαστείτε με προηγούμενες εκδόσεις του προγράμματος.
</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Μη έγκυρος αριθμός αναφοράς </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>Δεν μπορείτε να δημιουργήσετε αναφορά με αριθμό μεγαλύτερο από 99999.
Μειώστε τον μεγαλύτερο αριθμό αναφοράς ή δημιουργήστε νέο αρχείο.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>Ο αριθμός %1 χρησιμοποιείται ήδη στο προηγούμενο αρχείο %2!
Να δοθεί ο αριθμός παρ&apos; όλα αυτά;</translation>
    </message>
    <message>
        <source>Bauherr</source>
        <translation>Κύριος του έργου</translation>
    </message>
    <message>
        <source>Bauleitung</source>
        <translation>Επίβλεψη</translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation>Αρχιτέκτονας</translation>
    </message>
    <message>
        <source>Es wurden mehrere Bilder gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>Διαγράφηκαν αρκετές εικόνες.

Η διαγραφή δεδομένων προκαλεί κατακερματισμό του αρχείου βάσης δεδομένων.
Με τον καθαρισμό της βάσης δεδομένων τα δεδομένα των πινάκων τοποθετούνται συνεχόμενα και η δομή του αρχείου αναδιοργανώνεται.
Αυτό μπορεί να μειώσει σημαντικά το μέγεθος του αρχείου.
</translation>
    </message>
    <message>
        <source>Es wurden mehrere Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>Διαγράφηκαν αρκετές υπαγορεύσεις.

Η διαγραφή δεδομένων προκαλεί κατακερματισμό του αρχείου βάσης δεδομένων.
Με τον καθαρισμό της βάσης δεδομένων τα δεδομένα των πινάκων τοποθετούνται συνεχόμενα και η δομή του αρχείου αναδιοργανώνεται.
Αυτό μπορεί να μειώσει σημαντικά το μέγεθος του αρχείου.
</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Καθαρισμός βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>Να μην εμφανιστεί ξανά αυτό το μήνυμα</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>Το υπόδειγμα έργου δεν μπορεί να αποθηκευτεί.</translation>
    </message>
    <message>
        <source>Das Merkfolio kann nicht gespeichert werden, solange eine Änderung noch nicht abgeschlossen ist.</source>
        <translation>Το Merkfolio δεν μπορεί να αποθηκευτεί όσο μια αλλαγή δεν έχει ακόμη ολοκληρωθεί.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist beschädigt. Sie wird ebenso wenig überschrieben wie ihre Sicherungskopien.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um Ihre Änderungen in einer neuen Datei zu sichern.
</source>
        <translation>Το αρχείο %1 είναι κατεστραμμένο. Ούτε αυτό ούτε τα αντίγραφα ασφαλείας του αντικαθίστανται.
Επιλέξτε στο μενού &apos;Αρχείο&apos; την εντολή &apos;Αποθήκευση ως&apos;
για να αποθηκεύσετε τις αλλαγές σας σε νέο αρχείο.
</translation>
    </message>
    <message>
        <source>Speicher-Fehler</source>
        <translation>Σφάλμα αποθήκευσης</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>Δεν μπορείτε να αποθηκεύσετε το αρχείο %1, επειδή δεν έχετε δικαιώματα εγγραφής.
Επιλέξτε στο μενού &apos;Αρχείο&apos; την εντολή &apos;Αποθήκευση ως&apos;
για να αποθηκεύσετε το αρχείο με άλλο όνομα ή σε άλλο φάκελο.
</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Wenn Sie das Dokument jetzt speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>Το έγγραφο δημιουργήθηκε με προηγούμενη έκδοση του προγράμματος.
Αν αποθηκεύσετε τώρα το έγγραφο, θα αποθηκευτεί στην τρέχουσα μορφή αρχείου.
Τότε δεν θα μπορείτε πλέον να το επεξεργαστείτε με προηγούμενες εκδόσεις του προγράμματος.

Συνέχεια;</translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation> (πρόχειρο)</translation>
    </message>
    <message>
        <source>%0 (Entwurf)</source>
        <translation>%0 (πρόχειρο)</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>άγνωστο</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2
seit dem %3 %4 Uhr.</source>
        <translation>Το αρχείο δεν ήταν δυνατό να ανοίξει, επειδή χρησιμοποιείται από
Χρήστη: %1
Υπολογιστή: %2
από %3 %4.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.</source>
        <translation>Το αρχείο δεν ήταν δυνατό να ανοίξει, επειδή χρησιμοποιείται.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Einstellungen konnte nicht angelegt werden!</source>
        <translation>Ο φάκελος %1 
για την αποθήκευση των ρυθμίσεων δεν ήταν δυνατό να δημιουργηθεί!</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in %1 gesichert werden.</source>
        <translation>Οι ρυθμίσεις δεν ήταν δυνατό να αποθηκευτούν στο %1.</translation>
    </message>
    <message>
        <source>Das Feld &quot;%1&quot; der Tabelle &quot;%2&quot; darf nicht leer sein.</source>
        <translation>Το πεδίο &quot;%1&quot; του πίνακα &quot;%2&quot; δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Der Wert im Feld &quot;%1&quot; der Tabelle &quot;%2&quot; ist nicht zulässig.</source>
        <translation>Η τιμή στο πεδίο &quot;%1&quot; του πίνακα &quot;%2&quot; δεν επιτρέπεται.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll: Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden.</source>
        <translation>Ο δίσκος είναι πλήρης: οι αλλαγές του πίνακα &quot;%1&quot; δεν ήταν δυνατό να εγγραφούν.</translation>
    </message>
    <message>
        <source>Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden.</source>
        <translation>Οι αλλαγές του πίνακα &quot;%1&quot; δεν ήταν δυνατό να εγγραφούν.</translation>
    </message>
    <message>
        <source>%1

Die Änderungen sind nicht verloren, aber noch nicht gespeichert. Das Dokument wurde nicht gespeichert.

Meldung der Datenbank: %2</source>
        <translation>%1

Οι αλλαγές δεν χάθηκαν, αλλά δεν έχουν αποθηκευτεί ακόμη. Το έγγραφο δεν αποθηκεύτηκε.

Μήνυμα της βάσης δεδομένων: %2</translation>
    </message>
    <message>
        <source>Die Änderungen der Tabelle &quot;%1&quot; konnten nicht geschrieben werden, weil die Datei beschädigt ist.

Die Änderungen sind nicht verloren, aber noch nicht gespeichert.</source>
        <translation>Οι αλλαγές του πίνακα &quot;%1&quot; δεν ήταν δυνατό να εγγραφούν, επειδή το αρχείο είναι κατεστραμμένο.

Οι αλλαγές δεν χάθηκαν, αλλά δεν έχουν αποθηκευτεί ακόμη.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: %2.

Die Dateien wurden nicht verändert.</source>
        <translation>Το αρχείο
%1
δεν μπορεί να ανοίξει: %2.

Τα αρχεία δεν άλλαξαν.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und weder was SQLite aus beiden zusammen wiederherstellt, noch die Datei allein ist ein vollständiges Merkfolio.
%3

Die Dateien wurden nicht verändert.</source>
        <translation>Το αρχείο
%1
δεν μπορεί να ανοίξει: δίπλα του βρίσκεται το %2, και ούτε ό,τι αποκαθιστά το SQLite από τα δύο μαζί ούτε το αρχείο μόνο του είναι πλήρες Merkfolio.
%3

Τα αρχεία δεν άλλαξαν.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und beide lassen sich nicht unverändert beiseitelegen.

Die Dateien wurden nicht verändert. Öffnen Sie die Datei erneut, sobald ihr Ordner beschreibbar ist.</source>
        <translation>Το αρχείο
%1
δεν μπορεί να ανοίξει: δίπλα του βρίσκεται το %2, και τα δύο δεν μπορούν να φυλαχθούν αμετάβλητα στην άκρη.

Τα αρχεία δεν άλλαξαν. Ανοίξτε ξανά το αρχείο μόλις ο φάκελός του επιτρέπει εγγραφή.</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
lag %2</source>
        <translation>Δίπλα στο αρχείο
%1
υπήρχε %2</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung, die sich nicht öffnen lässt.</source>
        <translation>ένα αντίγραφο εργασίας από προηγούμενη συνεδρία, που δεν μπορεί να ανοίξει.</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung und neben dieser %1, das SQLite in sie übernommen hätte. Es wurde nicht angewendet.</source>
        <translation>ένα αντίγραφο εργασίας από προηγούμενη συνεδρία και δίπλα του %1, το οποίο το SQLite θα είχε ενσωματώσει σε αυτό. Δεν εφαρμόστηκε.</translation>
    </message>
    <message>
        <source>%1 um %2 Uhr</source>
        <translation>%1 στις %2</translation>
    </message>
    <message>
        <source>eine Arbeitskopie aus einer früheren Sitzung, die nicht regulär beendet wurde; welcher Benutzer sie bearbeitet hat, ist nicht bekannt (keine Sperrdatei).</source>
        <translation>ένα αντίγραφο εργασίας από προηγούμενη συνεδρία που δεν τερματίστηκε κανονικά· δεν είναι γνωστό ποιος χρήστης το επεξεργάστηκε (δεν υπάρχει αρχείο κλειδώματος).</translation>
    </message>
    <message>
        <source>die Arbeitskopie einer Sitzung von %1 auf dem Computer %2, die nicht regulär beendet wurde.</source>
        <translation>το αντίγραφο εργασίας μιας συνεδρίας του %1 στον υπολογιστή %2 που δεν τερματίστηκε κανονικά.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und was SQLite aus beiden macht, wird nur an einer Kopie ermittelt. %3

Die Dateien wurden nicht verändert.</source>
        <translation>Το αρχείο
%1
δεν μπορεί να ανοίξει: δίπλα του βρίσκεται %2, και το τι κάνει το SQLite από τα δύο εξακριβώνεται μόνο σε αντίγραφο. %3

Τα αρχεία δεν άλλαξαν.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Neben ihr liegt %2, und der Stand, den SQLite aus beiden wiederhergestellt hat, lässt sich nicht neben sie schreiben (%3).

Die Dateien wurden nicht verändert.</source>
        <translation>Το αρχείο
%1
δεν μπορεί να ανοίξει: δίπλα του βρίσκεται %2, και η κατάσταση που ανέκτησε το SQLite από τα δύο δεν μπορεί να γραφτεί δίπλα του (%3).

Τα αρχεία δεν άλλαξαν.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Der Stand, den SQLite aus ihr und %2 wiederhergestellt hat, kann sie nicht ersetzen. Die Datei blieb, wie sie war; sie und %2 wurden unverändert aufbewahrt als
%3</source>
        <translation>Το αρχείο
%1
δεν μπορεί να ανοίξει: η κατάσταση που ανέκτησε το SQLite από αυτό και το %2 δεν μπορεί να το αντικαταστήσει. Το αρχείο έμεινε όπως ήταν· αυτό και το %2 φυλάχτηκαν αμετάβλητα ως
%3</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei dieses Benutzers mit nur einem Namen.</source>
        <translation>Δεν είναι συνηθισμένο αρχείο αυτού του χρήστη με ένα μόνο όνομα.</translation>
    </message>
    <message>
        <source>Die Datei wurde seither verändert (gespeichert, ersetzt oder von anderswo kopiert).</source>
        <translation>Το αρχείο άλλαξε από τότε (αποθηκεύτηκε, αντικαταστάθηκε ή αντιγράφηκε από αλλού).</translation>
    </message>
    <message>
        <source>Neben ihr lag ein Journal, aus dem sich kein vollständiger Stand wiederherstellen ließ. %1</source>
        <translation>Δίπλα του βρισκόταν ένα αρχείο καταγραφής συναλλαγών από το οποίο δεν ήταν δυνατό να ανακτηθεί πλήρης κατάσταση. %1</translation>
    </message>
    <message>
        <source>Sie ist unvollständig oder beschädigt.</source>
        <translation>Είναι ελλιπές ή κατεστραμμένο.</translation>
    </message>
    <message>
        <source>eine Arbeitskopie einer früheren Programmversion, die nicht regulär beendet wurde; übernommen wurde die neuere Arbeitskopie dieses Programms.</source>
        <translation>ένα αντίγραφο εργασίας μιας παλαιότερης έκδοσης του προγράμματος που δεν τερματίστηκε κανονικά· υιοθετήθηκε το νεότερο αντίγραφο εργασίας αυτού του προγράμματος.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde in einer Sitzung vom %2 nicht geschlossen, bevor das Programm endete. Deren Arbeitskopie wurde übernommen: Sie enthält die Änderungen bis zum letzten Wechsel des Tagesberichts oder Übernehmen der Änderungen. Was damals im gerade geöffneten Bericht noch nicht übernommen war, ist nicht darin.

Prüfen Sie den Stand. Wollen Sie ihn behalten, speichern Sie; wollen Sie ihn nicht, schließen Sie ohne zu speichern: Die Datei selbst bleibt, wie sie zuletzt gespeichert wurde, bis Sie speichern. Beim Schließen werden Sie gefragt.</source>
        <translation>Το αρχείο
%1
δεν έκλεισε σε μια συνεδρία της %2 πριν τερματιστεί το πρόγραμμα. Το αντίγραφο εργασίας της υιοθετήθηκε: περιέχει τις αλλαγές έως την τελευταία αλλαγή ημερήσιας αναφοράς ή την τελευταία εφαρμογή αλλαγών. Ό,τι δεν είχε ακόμη εφαρμοστεί τότε στην ανοιχτή αναφορά δεν περιέχεται.

Ελέγξτε αυτή την κατάσταση. Αν θέλετε να την κρατήσετε, αποθηκεύστε· αν όχι, κλείστε χωρίς αποθήκευση: το ίδιο το αρχείο μένει όπως αποθηκεύτηκε τελευταία φορά μέχρι να αποθηκεύσετε. Κατά το κλείσιμο θα ερωτηθείτε.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht ansehen (%1).</source>
        <translation>Δεν μπορεί να εξεταστεί (%1).</translation>
    </message>
    <message>
        <source>Der Name, unter dem sie geöffnet wurde, führt jetzt zu einer anderen Datei.</source>
        <translation>Το όνομα με το οποίο άνοιξε οδηγεί τώρα σε άλλο αρχείο.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: Die Sperrdatei
%2
lässt sich nicht anlegen oder übernehmen, und ohne sie könnte ein anderes Programm die Datei gleichzeitig öffnen.</source>
        <translation>Το αρχείο
%1
δεν μπορεί να αποθηκευτεί: το αρχείο κλειδώματος
%2
δεν μπορεί να δημιουργηθεί ή να αναληφθεί, και χωρίς αυτό ένα άλλο πρόγραμμα θα μπορούσε να ανοίξει το αρχείο ταυτόχρονα.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei. Die Datei und alle ihre Backup-Dateien blieben, wie sie waren; Ihre Änderungen sind nicht gespeichert.</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος στον δίσκο. Το αρχείο και όλα τα αντίγραφα ασφαλείας του έμειναν όπως ήταν· οι αλλαγές σας δεν αποθηκεύτηκαν.</translation>
    </message>
    <message>
        <source>Von wem, lässt sich nicht feststellen: Die Sperrdatei
%1
kann nicht gelesen werden (sie gehört einem anderen Benutzer, ist keine gewöhnliche Datei oder enthält keine Angaben dieses Programms). Solange sie dort liegt, wird die Datei weder geöffnet noch ersetzt. Wird die Datei nirgends mehr bearbeitet, kann die Sperrdatei gelöscht werden.</source>
        <translation>Δεν είναι δυνατό να διαπιστωθεί από ποιον: το αρχείο κλειδώματος
%1
δεν μπορεί να διαβαστεί (ανήκει σε άλλο χρήστη, δεν είναι κανονικό αρχείο ή δεν περιέχει στοιχεία αυτού του προγράμματος). Όσο βρίσκεται εκεί, το αρχείο ούτε ανοίγει ούτε αντικαθίσταται. Όταν κανείς δεν επεξεργάζεται πλέον το αρχείο, το αρχείο κλειδώματος μπορεί να διαγραφεί.</translation>
    </message>
    <message>
        <source>In die Sperrdatei
%1
lässt sich nicht schreiben, wer die Datei bearbeitet (%2).</source>
        <translation>Στο αρχείο κλειδώματος
%1
δεν μπορεί να γραφτεί ποιος επεξεργάζεται το αρχείο (%2).</translation>
    </message>
    <message>
        <source>Ihre Aufzeichnung, von welchem Stand der Datei sie stammt, fehlt oder ist beschädigt.</source>
        <translation>Η καταγραφή του για το από ποια κατάσταση του αρχείου προέρχεται λείπει ή είναι κατεστραμμένη.</translation>
    </message>
    <message>
        <source>die Arbeitskopie einer früheren Sitzung, die nicht regulär beendet wurde. Ob die Datei seither anderswo gespeichert wurde, lässt sich nicht feststellen; darum wurde sie nicht übernommen.</source>
        <translation>το αντίγραφο εργασίας μιας προηγούμενης περιόδου που δεν τερματίστηκε κανονικά. Αν το αρχείο αποθηκεύτηκε από τότε αλλού δεν μπορεί να διαπιστωθεί· γι&apos; αυτό δεν υιοθετήθηκε.</translation>
    </message>
    <message>
        <source>Sie gehört dem Benutzer %1.</source>
        <translation>Ανήκει στον χρήστη %1.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
lässt sich nicht anlegen, und ohne sie wird nichts von dem angerührt, was eine frühere Sitzung dieser Datei hinterlassen hat, die nicht regulär beendet wurde. Ihre Arbeitskopie, die ungespeicherte Änderungen enthalten kann, liegt unverändert unter
%2

Öffnen Sie die Datei erneut, sobald ihr Ordner beschreibbar ist: Dann wird Ihnen die Arbeitskopie angeboten.</source>
        <translation>Το αρχείο κλειδώματος
%1
δεν μπορεί να δημιουργηθεί, και χωρίς αυτό δεν αγγίζεται τίποτα από όσα άφησε μια προηγούμενη περίοδος αυτού του αρχείου που δεν τερματίστηκε κανονικά. Το αντίγραφο εργασίας της, που μπορεί να περιέχει μη αποθηκευμένες αλλαγές, βρίσκεται αμετάβλητο στο
%2

Ανοίξτε ξανά το αρχείο μόλις ο φάκελός του γίνει εγγράψιμος: τότε θα σας προταθεί το αντίγραφο εργασίας.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: Ihr Name endet auf „udf“ wie die Sperrdateien, mit denen das Programm geöffnete Dateien kennzeichnet. Wählen Sie einen anderen Namen.</source>
        <translation>Το αρχείο
%1
δεν μπορεί να αποθηκευτεί: το όνομά του τελειώνει σε «udf» όπως τα αρχεία κλειδώματος με τα οποία το πρόγραμμα σημαίνει τα ανοιχτά αρχεία. Επιλέξτε άλλο όνομα.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt nichts mehr.</source>
        <translation>Στο όνομά του δεν υπάρχει πλέον τίποτα.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Verknüpfung auf eine Datei, die es nicht gibt:
%1</source>
        <translation>Στο όνομά του βρίσκεται τώρα ένας σύνδεσμος προς αρχείο που δεν υπάρχει:
%1</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Verknüpfung auf
%1</source>
        <translation>Στο όνομά του βρίσκεται τώρα ένας σύνδεσμος προς
%1</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt %1.</source>
        <translation>Στο όνομά του βρίσκεται τώρα %1.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine Datei des Benutzers %1.</source>
        <translation>Στο όνομά του βρίσκεται τώρα ένα αρχείο του χρήστη %1.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen liegt jetzt eine andere Datei (%1).</source>
        <translation>Στο όνομά του βρίσκεται τώρα άλλο αρχείο (%1).</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde nicht gespeichert: Sie wurde ersetzt oder verschoben, seit sie geöffnet wurde. %2

Was jetzt unter ihrem Namen liegt, wird nicht überschrieben. Ihre Änderungen sind nicht verloren: Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;, um sie unter einem anderen Namen zu sichern.</source>
        <translation>Το αρχείο
%1
δεν αποθηκεύτηκε: αντικαταστάθηκε ή μετακινήθηκε από τότε που άνοιξε. %2

Ό,τι βρίσκεται τώρα στο όνομά του δεν αντικαθίσταται. Οι αλλαγές σας δεν χάθηκαν: επιλέξτε &apos;Αποθήκευση ως&apos; στο μενού &apos;Αρχείο&apos; για να τις φυλάξετε με άλλο όνομα.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer Sitzung, die nicht regulär beendet wurde, gehört zur Datei
%1
die es dort nicht mehr gibt (umbenannt, verschoben oder ihr Laufwerk ist nicht erreichbar). Sie enthält die nicht gespeicherten Änderungen jener Sitzung und wurde aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort.</source>
        <translation>Το αντίγραφο εργασίας μιας συνεδρίας που δεν τερματίστηκε κανονικά ανήκει στο αρχείο
%1
το οποίο δεν βρίσκεται πλέον εκεί (μετονομάστηκε, μετακινήθηκε ή η μονάδα του δεν είναι προσβάσιμη). Περιέχει τις μη αποθηκευμένες αλλαγές εκείνης της συνεδρίας και φυλάχτηκε ως
%2

%3 Πάρτε από εκεί ό,τι χρειάζεστε.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer Sitzung, die nicht regulär beendet wurde, trägt den Namen der Datei %1; zu welcher Datei sie gehört, lässt sich nicht feststellen, weil ihre Aufzeichnung fehlt oder beschädigt ist (etwa nach einem Stromausfall). Sie enthält die nicht gespeicherten Änderungen jener Sitzung und wurde aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort.</source>
        <translation>Το αντίγραφο εργασίας μιας συνεδρίας που δεν τερματίστηκε κανονικά φέρει το όνομα του αρχείου %1· σε ποιο αρχείο ανήκει δεν μπορεί να διαπιστωθεί, επειδή η καταγραφή του λείπει ή είναι κατεστραμμένη (π.χ. μετά από διακοπή ρεύματος). Περιέχει τις μη αποθηκευμένες αλλαγές εκείνης της συνεδρίας και φυλάχτηκε ως
%2

%3 Πάρτε από εκεί ό,τι χρειάζεστε.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer früheren Sitzung dieser Datei wurde nicht übernommen: %1

Sie wurde mit den Änderungen jener Sitzung aufbewahrt als
%2

%3 Was Sie daraus brauchen, übernehmen Sie von dort. Die Datei wird in ihrem zuletzt gespeicherten Stand geöffnet.</source>
        <translation>Το αντίγραφο εργασίας μιας προηγούμενης συνεδρίας αυτού του αρχείου δεν υιοθετήθηκε: %1

Φυλάχτηκε, με τις αλλαγές εκείνης της συνεδρίας, ως
%2

%3 Πάρτε από εκεί ό,τι χρειάζεστε. Το αρχείο ανοίγει όπως αποθηκεύτηκε τελευταία φορά.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie einer früheren Sitzung dieser Datei, die ungespeicherte Änderungen enthalten kann, lässt sich jetzt nicht übernehmen: %1

Sie blieb unverändert unter
%2

Öffnen Sie die Datei erneut, wenn das behoben ist: Dann wird sie Ihnen wieder angeboten.</source>
        <translation>Το αντίγραφο εργασίας μιας προηγούμενης συνεδρίας αυτού του αρχείου, που μπορεί να περιέχει μη αποθηκευμένες αλλαγές, δεν μπορεί να υιοθετηθεί τώρα: %1

Έμεινε αμετάβλητο στο
%2

Ανοίξτε ξανά το αρχείο όταν διορθωθεί αυτό: τότε θα σας προταθεί ξανά.</translation>
    </message>
    <message>
        <source>Weil die Arbeitskopie ungespeicherte Änderungen enthalten kann, wurde sie nicht gelöscht, sondern mit allem, was neben ihr lag, aufbewahrt als
%1

%2 Die Datei wird in ihrem zuletzt gespeicherten Stand geöffnet.</source>
        <translation>Επειδή το αντίγραφο εργασίας μπορεί να περιέχει μη αποθηκευμένες αλλαγές, δεν διαγράφηκε αλλά φυλάχτηκε, μαζί με ό,τι βρισκόταν δίπλα του, ως
%1

%2 Το αρχείο ανοίγει όπως αποθηκεύτηκε τελευταία φορά.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
lag die Arbeitskopie einer früheren Sitzung, die nicht regulär beendet wurde. Weil sie ungespeicherte Änderungen enthalten kann, wurde sie nicht überschrieben, sondern aufbewahrt als
%2

%3</source>
        <translation>Για το αρχείο
%1
υπήρχε το αντίγραφο εργασίας μιας προηγούμενης συνεδρίας που δεν τερματίστηκε κανονικά. Επειδή μπορεί να περιέχει μη αποθηκευμένες αλλαγές, δεν αντικαταστάθηκε αλλά φυλάχτηκε ως
%2

%3</translation>
    </message>
    <message>
        <source>eine Datei des Benutzers %1</source>
        <translation>ένα αρχείο του χρήστη %1</translation>
    </message>
    <message>
        <source>eine Datei, die kein vollständiges Merkfolio ist (%1)</source>
        <translation>ένα αρχείο που δεν είναι πλήρες ημερολόγιο (%1)</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
lag %2 und damit kein Merkfolio, das Sie gespeichert haben. Merkfolio hat daran nichts verändert und daraus keine Backup-Datei gemacht.</source>
        <translation>Στο όνομα
%1
υπήρχε %2 και επομένως κανένα ημερολόγιο που αποθηκεύσατε εσείς. Το Merkfolio δεν άλλαξε τίποτα σε αυτό και δεν έφτιαξε από αυτό αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>Was dort lag, wurde beiseitegelegt als
%1</source>
        <translation>Ό,τι βρισκόταν εκεί τοποθετήθηκε στην άκρη ως
%1</translation>
    </message>
    <message>
        <source>Was dort liegt, lässt sich nicht verschieben und blieb, wo es ist.</source>
        <translation>Ό,τι βρίσκεται εκεί δεν μπορεί να μετακινηθεί και έμεινε στη θέση του.</translation>
    </message>
    <message>
        <source>Vom vorigen Stand der Datei
%1
wurde keine Backup-Datei angelegt. Die vorhandenen Backup-Dateien blieben, wie sie waren.</source>
        <translation>Δεν δημιουργήθηκε αντίγραφο ασφαλείας της προηγούμενης κατάστασης του αρχείου
%1
Τα υπάρχοντα αντίγραφα ασφαλείας έμειναν όπως ήταν.</translation>
    </message>
    <message>
        <source>Die Backup-Dateien ab dieser Nummer blieben, wie sie waren.</source>
        <translation>Τα αντίγραφα ασφαλείας από αυτόν τον αριθμό και μετά έμειναν όπως ήταν.</translation>
    </message>
    <message>
        <source>Die Backup-Dateien blieben, wie sie waren.</source>
        <translation>Τα αντίγραφα ασφαλείας έμειναν όπως ήταν.</translation>
    </message>
    <message>
        <source>Der vorige Stand der Datei wurde aufbewahrt als
%1

%2</source>
        <translation>Η προηγούμενη κατάσταση του αρχείου φυλάχτηκε ως
%1

%2</translation>
    </message>
    <message>
        <source>Solange es dort liegt, wird beim Speichern keine Backup-Datei angelegt.</source>
        <translation>Όσο βρίσκεται εκεί, κατά την αποθήκευση δεν δημιουργείται αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>Um Platz zu schaffen, wurde die älteste Backup-Datei
%1
gelöscht; das genügte nicht. Die Datei und ihre übrigen Backup-Dateien blieben, wie sie waren; Ihre Änderungen sind nicht gespeichert.</source>
        <translation>Για να δημιουργηθεί χώρος, διαγράφηκε το παλαιότερο αντίγραφο ασφαλείας
%1
· αυτό δεν αρκούσε. Το αρχείο και τα υπόλοιπα αντίγραφα ασφαλείας του έμειναν όπως ήταν· οι αλλαγές σας δεν αποθηκεύτηκαν.</translation>
    </message>
    <message>
        <source>Der Stand, den die Backup-Datei
%1
enthielt, wurde gelöscht: Er konnte nicht auf die nächste Nummer aufrücken, weil unter
%2
etwas anderes liegt. Die Backup-Datei enthält jetzt den nächstneueren Stand.</source>
        <translation>Η κατάσταση που περιείχε το αντίγραφο ασφαλείας
%1
διαγράφηκε: δεν μπορούσε να μετακινηθεί στον επόμενο αριθμό, επειδή στο όνομα
%2
βρίσκεται κάτι άλλο. Το αντίγραφο ασφαλείας περιέχει τώρα την αμέσως νεότερη κατάσταση.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei. Die Datei
%1
blieb, wie sie war; Ihre Änderungen sind nicht darin gespeichert.</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος στον δίσκο. Το αρχείο
%1
έμεινε όπως ήταν· οι αλλαγές σας δεν αποθηκεύτηκαν σε αυτό.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geöffnet werden: Sie haben kein Recht, sie zu lesen.</source>
        <translation>Το αρχείο
%1
δεν μπορεί να ανοίξει: δεν έχετε δικαίωμα να το διαβάσετε.</translation>
    </message>
    <message>
        <source>Den Namen frei machen kann nur der Benutzer %1 oder ein Administrator.</source>
        <translation>Μόνο ο χρήστης %1 ή ένας διαχειριστής μπορεί να ελευθερώσει το όνομα.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird weder geöffnet noch ersetzt: Unter dem Namen ihrer Sperrdatei
%2
liegt %3 und keine Sperrdatei. Ob jemand die Datei bearbeitet, lässt sich so nicht feststellen; Merkfolio öffnet, ändert und entfernt dort nichts.</source>
        <translation>Το αρχείο
%1
ούτε θα ανοιχτεί ούτε θα αντικατασταθεί: με το όνομα του αρχείου κλειδώματός του
%2
υπάρχει %3 και όχι αρχείο κλειδώματος. Έτσι δεν μπορεί να διαπιστωθεί αν κάποιος επεξεργάζεται το αρχείο· το Merkfolio δεν ανοίγει, δεν αλλάζει και δεν αφαιρεί τίποτα εκεί.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird nicht geöffnet: Unter dem Namen ihrer Arbeitskopie
%2
liegt %3. Merkfolio übernimmt nichts davon, und beiseitelegen lässt es sich nicht.</source>
        <translation>Το αρχείο
%1
δεν θα ανοιχτεί: με το όνομα του αντιγράφου εργασίας του
%2
υπάρχει %3. Το Merkfolio δεν υιοθετεί τίποτα από αυτό, και δεν μπορεί να τοποθετηθεί στην άκρη.</translation>
    </message>
    <message>
        <source>unter dem Namen einer Arbeitskopie %1. Davon wurde nichts geöffnet oder übernommen.</source>
        <translation>με το όνομα αντιγράφου εργασίας %1. Τίποτα από αυτό δεν ανοίχτηκε ούτε υιοθετήθηκε.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: %2</source>
        <translation>Το αρχείο
%1
δεν μπορεί να αποθηκευτεί: %2</translation>
    </message>
    <message>
        <source>Ein Speichern der Datei
%1
wurde unterbrochen, bevor es die Backup-Dateien an ihren Platz gebracht hatte. Merkfolio hat das nachgeholt: Der Stand vor jenem Speichern ist jetzt die Backup-Datei
%2
und die älteren Backup-Dateien folgen ihr in ihrer Reihenfolge.</source>
        <translation>Μια αποθήκευση του αρχείου
%1
διακόπηκε πριν τοποθετήσει τα αντίγραφα ασφαλείας στη θέση τους. Το Merkfolio το ολοκλήρωσε τώρα: η κατάσταση πριν από εκείνη την αποθήκευση είναι τώρα το αντίγραφο ασφαλείας
%2
και τα παλαιότερα αντίγραφα ασφαλείας ακολουθούν με τη σειρά τους.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
gehört dem Benutzer %2 und lässt sich von Ihnen weder übernehmen noch entfernen. Solange sie dort liegt, wird die Datei nicht ersetzt und nur zum Lesen geöffnet. Wird die Datei nirgends mehr bearbeitet, kann %2 oder ein Administrator die Sperrdatei löschen.</source>
        <translation>Το αρχείο κλειδώματος
%1
ανήκει στον χρήστη %2 και δεν μπορείτε ούτε να το αναλάβετε ούτε να το αφαιρέσετε. Όσο βρίσκεται εκεί, το αρχείο δεν αντικαθίσταται και ανοίγει μόνο για ανάγνωση. Αν το αρχείο δεν επεξεργάζεται πλέον πουθενά, ο %2 ή ένας διαχειριστής μπορεί να διαγράψει το αρχείο κλειδώματος.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird nicht geöffnet.</source>
        <translation>Το αρχείο
%1
δεν θα ανοιχτεί.</translation>
    </message>
    <message>
        <source>Unter dem Namen der Sperrdatei
%1
liegt eine Datei des Benutzers %2. Merkfolio ändert und entfernt sie nicht, und ohne eigene Sperrdatei ist die Datei %3 nur zum Lesen geöffnet.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation>Με το όνομα του αρχείου κλειδώματος
%1
υπάρχει ένα αρχείο του χρήστη %2. Το Merkfolio δεν το αλλάζει ούτε το αφαιρεί, και χωρίς δικό του αρχείο κλειδώματος το αρχείο %3 είναι ανοιχτό μόνο για ανάγνωση.
Αν θέλετε να αποθηκεύσετε το αρχείο, μπορείτε μόνο με άλλο όνομα ή σε άλλο φάκελο.
Για τον σκοπό αυτό επιλέξτε στο μενού &apos;Αρχείο&apos; την εντολή &apos;Αποθήκευση ως&apos;.</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht unter ihrem Namen speichern: Unter dem Namen ihrer Sperrdatei
%2
liegt eine Datei des Benutzers %3, die Merkfolio weder ändert noch entfernt.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>Δεν μπορείτε να αποθηκεύσετε το αρχείο %1 με το όνομά του: με το όνομα του αρχείου κλειδώματός του
%2
υπάρχει ένα αρχείο του χρήστη %3, το οποίο το Merkfolio ούτε αλλάζει ούτε αφαιρεί.
Επιλέξτε στο μενού &apos;Αρχείο&apos; την εντολή &apos;Αποθήκευση ως&apos;
για να αποθηκεύσετε το αρχείο με άλλο όνομα ή σε άλλο φάκελο.
</translation>
    </message>
    <message>
        <source>Der Name der Datei
%1
ist zu lang: Merkfolio legt für sie Dateien an, deren Namen länger sind als ihrer, und so lange Namen lässt der Datenträger nicht zu. Der Name eines Merkfolios darf hier höchstens %2 Bytes lang sein (ein Buchstabe wie „ä“ zählt zwei), dieser hat %3. Geben Sie der Datei einen kürzeren Namen.</source>
        <translation>Το όνομα του αρχείου
%1
είναι πολύ μεγάλο: το Merkfolio δημιουργεί γι&apos; αυτό αρχεία με ονόματα μεγαλύτερα από το δικό του, και ο δίσκος δεν επιτρέπει τόσο μεγάλα ονόματα. Εδώ το όνομα ενός ημερολογίου μπορεί να έχει το πολύ %2 byte (ένα γράμμα όπως το «ä» μετρά για δύο)· αυτό έχει %3. Δώστε στο αρχείο ένα μικρότερο όνομα.</translation>
    </message>
    <message>
        <source>Dateien mit der Endung „.udf“ sind die Sperrdateien, mit denen Merkfolio ein geöffnetes Merkfolio kennzeichnet; unter einem solchen Namen schreibt Merkfolio keine andere Datei. Wählen Sie einen anderen Namen.</source>
        <translation>Τα αρχεία με κατάληξη «.udf» είναι τα αρχεία κλειδώματος με τα οποία το Merkfolio σημειώνει ένα ανοιχτό ημερολόγιο· με τέτοιο όνομα το Merkfolio δεν γράφει κανένα άλλο αρχείο. Επιλέξτε άλλο όνομα.</translation>
    </message>
    <message>
        <source>Die Sperrdatei
%1
gehört dem Benutzer %2.</source>
        <translation>Το αρχείο κλειδώματος
%1
ανήκει στον χρήστη %2.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt %1.</source>
        <translation>Σε αυτό το όνομα βρίσκεται %1.</translation>
    </message>
    <message>
        <source>Ihre Änderungen sind nicht gespeichert, sie sind weiterhin im geöffneten Merkfolio: Sie können es unter einem anderen Namen speichern.</source>
        <translation>Οι αλλαγές σας δεν αποθηκεύτηκαν· βρίσκονται ακόμη στο ανοιχτό Merkfolio: μπορείτε να το αποθηκεύσετε με άλλο όνομα.</translation>
    </message>
    <message>
        <source>Die Backup-Datei
%1
liegt jetzt unter
%2
weil ihr Name inzwischen belegt ist.</source>
        <translation>Το αντίγραφο ασφαλείας
%1
βρίσκεται τώρα ως
%2
επειδή το όνομά του καταλήφθηκε στο μεταξύ.</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Καταγραφή χρόνου</translation>
    </message>
    <message>
        <source>Tagesbericht %1 vom %2: %3 Mannstunden, Zeilen: %4</source>
        <translation>Ημερήσια αναφορά %1 της %2: %3 ανθρωποώρες, γραμμές: %4</translation>
    </message>
    <message>
        <source>Beim Öffnen wurden Zeiterfassungen gelöscht, die zu keiner Baustellenbesetzung ihres Tagesberichts gehören:

%1

Die Datei selbst bleibt unverändert, bis Sie speichern.</source>
        <translation>Κατά το άνοιγμα διαγράφηκαν καταγραφές χρόνου που δεν ανήκουν σε κανένα προσωπικό εργοταξίου της ημερήσιας αναφοράς τους:

%1

Το ίδιο το αρχείο μένει αμετάβλητο μέχρι να το αποθηκεύσετε.</translation>
    </message>
</context>
<context>
    <name>HNXDropboxAuthorization</name>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Εξουσιοδότηση Dropbox</translation>
    </message>
    <message>
        <source>Sie müssen die Velquist-Software einmalig für Ihre Dropbox autorisieren.
Ihr Internet-Browser wird nun geöffnet und Sie werden gebeten, die Software zu autorisieren.
Dropbox wird dann einen Unterordner für den Austausch der Velquist-Dateien
mit einem Mobilgerät (Smartphone, Tablet-PC, Notebook) anlegen.

Klicken Sie auf &apos;Autorisierung abgeschlossen&apos;, wenn Sie die Autorisierung abgeschlossen haben.
</source>
        <translation>Πρέπει να εξουσιοδοτήσετε μία φορά το λογισμικό Velquist για το Dropbox σας.
Το πρόγραμμα περιήγησης ανοίγει τώρα και σας ζητά να εξουσιοδοτήσετε το λογισμικό.
Στη συνέχεια το Dropbox θα δημιουργήσει υποφάκελο για την ανταλλαγή των αρχείων Velquist
με φορητή συσκευή (smartphone, tablet, φορητό υπολογιστή).

Κάντε κλικ στο &apos;Η εξουσιοδότηση ολοκληρώθηκε&apos; όταν ολοκληρώσετε την εξουσιοδότηση.
</translation>
    </message>
    <message>
        <source>Autorisierung abgeschlossen</source>
        <translation>Η εξουσιοδότηση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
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
        <translation>Απόδοση αριθμού</translation>
    </message>
    <message>
        <source>Geben Sie die neue Bauberichtsnummer ein</source>
        <translation>Πληκτρολογήστε τον νέο αριθμό αναφοράς</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Αριθμός:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Δείκτης (προαιρετικά):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>HNXEntryNumberDialogClass</name>
    <message>
        <source>Nummer vergeben</source>
        <translation>Απόδοση αριθμού</translation>
    </message>
    <message>
        <source>Vergeben Sie hier eine neue Bauberichtsnummer, sofern gewünscht.</source>
        <translation>Δώστε εδώ νέο αριθμό αναφοράς, αν το επιθυμείτε.</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Αριθμός:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Δείκτης (προαιρετικά):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>HNXEntrySelectorWidget4Audio</name>
    <message>
        <source>Diktate verwalten</source>
        <translation>Διαχείριση υπαγορεύσεων</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Diktate exportiert / gelöscht werden sollen.</source>
        <translation>Επιλέξτε εδώ τις αναφορές των οποίων οι υπαγορεύσεις θα εξαχθούν / διαγραφούν.</translation>
    </message>
    <message>
        <source>Aktueller Bautagesbericht</source>
        <translation>Τρέχουσα ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Όλες οι ημερήσιες αναφορές</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Ορισμένες ημερήσιες αναφορές (αρ. αναφοράς):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Από:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Έως:</translation>
    </message>
    <message>
        <source>nur erledigte Diktate</source>
        <translation>μόνο ολοκληρωμένες υπαγορεύσεις</translation>
    </message>
    <message>
        <source>Diktate exportieren</source>
        <translation>Εξαγωγή υπαγορεύσεων</translation>
    </message>
    <message>
        <source>ausgewählte Diktate im mp3-Format exportieren</source>
        <translation>εξαγωγή των επιλεγμένων υπαγορεύσεων σε μορφή mp3</translation>
    </message>
    <message>
        <source>Diktate löschen</source>
        <translation>Διαγραφή υπαγορεύσεων</translation>
    </message>
    <message>
        <source>ausgewählte Diktate löschen</source>
        <translation>διαγραφή των επιλεγμένων υπαγορεύσεων</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>Δεν επιλέξατε ημερήσια αναφορά!</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Αναφορά</translation>
    </message>
    <message>
        <source>Leistungsstand_Diktat</source>
        <translation>Πρόοδος_υπαγόρευση</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Επιλογή φακέλου εξαγωγής</translation>
    </message>
    <message>
        <source>In den Ordner
%1
kann nicht geschrieben werden. Bitte wählen Sie einen anderen Export-Ordner.</source>
        <translation>Στον φάκελο
%1
δεν είναι δυνατή η εγγραφή. Επιλέξτε άλλο φάκελο εξαγωγής.</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Soll die Datei ersetzt werden?</source>
        <translation>Υπάρχει ήδη αρχείο
%1
στον φάκελο προορισμού.
Να αντικατασταθεί το αρχείο;</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Σφάλμα κατά την εξαγωγή του αρχείου
%1</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate exportiert.</source>
        <translation>Εξήχθησαν %1 υπαγορεύσεις.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.</source>
        <translation>Διαγράφηκαν %1 υπαγορεύσεις.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
Im Zuge der Datenbank-Bereinigung werden Ihre Änderungen gespeichert.
</source>
        <translation>Διαγράφηκαν %1 υπαγορεύσεις.

Η διαγραφή δεδομένων προκαλεί κατακερματισμό του αρχείου βάσης δεδομένων.
Με τον καθαρισμό της βάσης δεδομένων τα δεδομένα των πινάκων τοποθετούνται συνεχόμενα και η δομή του αρχείου αναδιοργανώνεται.
Αυτό μπορεί να μειώσει σημαντικά το μέγεθος του αρχείου.
Κατά τον καθαρισμό της βάσης δεδομένων οι αλλαγές σας αποθηκεύονται.
</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Καθαρισμός βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>HNXEntrySelectorWidgetClass</name>
    <message>
        <source>Bautagesberichte auswählen</source>
        <translation>Επιλογή ημερήσιων αναφορών</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Επιλέξτε εδώ τις ημερήσιες αναφορές:</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Τρέχουσα ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Όλες οι ημερήσιες αναφορές</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>Όλες οι ολοκληρωμένες ημερήσιες αναφορές</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>Όλα τα πρόχειρα</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Ορισμένες ημερήσιες αναφορές (αρ. αναφοράς):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Από:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Έως:</translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation>Αποθήκευση PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>HNXEntryWidget</name>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Καιρός: νεφοκάλυψη</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Καιρός: υετός</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Καιρός: άνεμος</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Πρόοδος εργασιών</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Έλεγχοι</translation>
    </message>
    <message>
        <source>Eingriffe</source>
        <translation>Επεμβάσεις</translation>
    </message>
    <message>
        <source>Vorkommnisse</source>
        <translation>Συμβάντα</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Σημειώσεις</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kein Bericht ausgewählt.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Δεν επιλέχθηκε αναφορά.&lt;/b&gt;</translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation> (πρόχειρο)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Έργο: %0, αναφορά %1 της %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;br&gt;Bericht erstellt von: %3&lt;/b&gt;</source>
        <translation>&lt;b&gt;Έργο: %0, αναφορά %1 της %2&lt;br&gt;Συντάκτης αναφοράς: %3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 άτομα</translation>
    </message>
    <message>
        <source>Diktat zum Leistungsstand</source>
        <translation>Υπαγόρευση για την πρόοδο εργασιών</translation>
    </message>
    <message>
        <source> (Baubericht %1)</source>
        <translation> (αναφορά %1)</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Εικόνες ελαττωμάτων</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits vergeben!</source>
        <translation>Ο αριθμός %1 χρησιμοποιείται ήδη!</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>Ο αριθμός %1 χρησιμοποιείται ήδη στο προηγούμενο αρχείο %2!
Να δοθεί ο αριθμός παρ&apos; όλα αυτά;</translation>
    </message>
    <message>
        <source>Bericht löschen</source>
        <translation>Διαγραφή αναφοράς</translation>
    </message>
    <message>
        <source>Sie können einen abgeschlossenen Bericht nicht löschen!</source>
        <translation>Δεν μπορείτε να διαγράψετε ολοκληρωμένη αναφορά!</translation>
    </message>
    <message>
        <source>Möchten Sie den Bericht wirklich löschen?</source>
        <translation>Θέλετε πράγματι να διαγράψετε την αναφορά;</translation>
    </message>
    <message>
        <source>Beim Löschen des Berichts ist ein Fehler aufgetreten!</source>
        <translation>Παρουσιάστηκε σφάλμα κατά τη διαγραφή της αναφοράς!</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Απόρριψη αλλαγών</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>Θέλετε πράγματι να απορρίψετε τις αλλαγές;</translation>
    </message>
    <message>
        <source>Wenn Sie den Bericht abschließen, können Sie keine Änderungen mehr daran vornehmen.</source>
        <translation>Όταν ολοκληρώσετε την αναφορά, δεν θα μπορείτε πλέον να την αλλάξετε.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
Η αναφορά περιέχει εκκρεμή υπαγόρευση. Αυτή η υπαγόρευση θα διαγραφεί κατά την ολοκλήρωση της αναφοράς.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
Η αναφορά περιέχει διεκπεραιωμένη υπαγόρευση. Αυτή η υπαγόρευση θα διαγραφεί κατά την ολοκλήρωση της αναφοράς.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
Η αναφορά περιέχει υπαγόρευση. Αυτή η υπαγόρευση θα διαγραφεί κατά την ολοκλήρωση της αναφοράς.</translation>
    </message>
    <message>
        <source> Fortsetzen?</source>
        <translation> Συνέχεια;</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Ολοκλήρωση αναφοράς</translation>
    </message>
    <message>
        <source>Beim Abschließen des Berichts ist ein Fehler aufgetreten!</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την ολοκλήρωση της αναφοράς!</translation>
    </message>
    <message>
        <source>Audioplayer</source>
        <translation>Πρόγραμμα αναπαραγωγής ήχου</translation>
    </message>
    <message>
        <source>Das Diktat dieses Bauberichts ist nicht mehr vorhanden.
Sie können ein neues Diktat hinzufügen.</source>
        <translation>Η υπαγόρευση αυτής της αναφοράς δεν υπάρχει πλέον.
Μπορείτε να προσθέσετε νέα υπαγόρευση.</translation>
    </message>
    <message>
        <source>Initialisierung des Audioplayers fehlgeschlagen.</source>
        <translation>Η αρχικοποίηση του προγράμματος αναπαραγωγής ήχου απέτυχε.</translation>
    </message>
</context>
<context>
    <name>HNXEntryWidgetClass</name>
    <message>
        <source>Bautagesbericht</source>
        <translation>Ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Änderung speichern</source>
        <translation>Αποθήκευση αλλαγής</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Ολοκλήρωση αναφοράς</translation>
    </message>
    <message>
        <source>Bautenstand</source>
        <translation>Πρόοδος</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Παρόντες</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Διαταραχές</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Εκτέλεση</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Σημειώσεις</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Δομικά υλικά</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Σχέδια και έγγραφα</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Μηχανήματα</translation>
    </message>
    <message>
        <source>Tagesdaten:</source>
        <translation>Στοιχεία ημέρας:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Ημερομηνία:</translation>
    </message>
    <message>
        <source>Datum der Baubegehung</source>
        <translation>Ημερομηνία αυτοψίας εργοταξίου</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Ώρα από</translation>
    </message>
    <message>
        <source>Beginn der Baubegehung</source>
        <translation>Έναρξη αυτοψίας εργοταξίου</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>έως</translation>
    </message>
    <message>
        <source>Ende der Baubegehung</source>
        <translation>Λήξη αυτοψίας εργοταξίου</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>ώρα</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Καιρός:</translation>
    </message>
    <message>
        <source>Bewölkung</source>
        <translation>Νεφοκάλυψη</translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation>Θερμοκρασία:</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Niederschlag:</source>
        <translation>Υετός:</translation>
    </message>
    <message>
        <source>Niederschlag</source>
        <translation>Υετός</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit:</source>
        <translation>Υγρασία αέρα:</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit</source>
        <translation>Υγρασία αέρα</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Άνεμος:</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Άνεμος</translation>
    </message>
    <message>
        <source>Messzeitpunkt:</source>
        <translation>Χρόνος μέτρησης:</translation>
    </message>
    <message>
        <source>Uhrzeit der Messung</source>
        <translation>Ώρα μέτρησης</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Παραλαβές:</translation>
    </message>
    <message>
        <source>Von Abnahme betroffene Firmen</source>
        <translation>Εταιρείες που αφορά η παραλαβή</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Πρόοδος εργασιών:</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Υπαγόρευση</translation>
    </message>
    <message>
        <source>Anklicken um ein mit der App für Mobilgeräte aufgenommenes Diktat abzuspielen</source>
        <translation>Κάντε κλικ για αναπαραγωγή υπαγόρευσης που ηχογραφήθηκε με την εφαρμογή για φορητές συσκευές</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Φωτογραφίες</translation>
    </message>
    <message>
        <source>Anklicken um Fotos zu bearbeiten</source>
        <translation>Κάντε κλικ για επεξεργασία φωτογραφιών</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Σκαρίφημα</translation>
    </message>
    <message>
        <source>Anklicken um eine Skizze zu erstellen</source>
        <translation>Κάντε κλικ για δημιουργία σκαριφήματος</translation>
    </message>
    <message>
        <source>Leistungsstand hier eingeben</source>
        <translation>Καταχωρίστε εδώ την πρόοδο εργασιών</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Ιδιαίτερα συμβάντα:</translation>
    </message>
    <message>
        <source>Sonstige Vorkommnisse hier eingeben</source>
        <translation>Καταχωρίστε εδώ λοιπά συμβάντα</translation>
    </message>
    <message>
        <source>Anwesende Personen:</source>
        <translation>Παρόντα πρόσωπα:</translation>
    </message>
    <message>
        <source>Anwesende &quot;Am Bau Beteiligte&quot;</source>
        <translation>Παρόντες «συμμετέχοντες στο έργο»</translation>
    </message>
    <message>
        <source>Baustellenbesetzung:</source>
        <translation>Προσωπικό εργοταξίου:</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten drucken</source>
        <translation>Εκτύπωση φύλλων ωρών προσωπικού εργοταξίου</translation>
    </message>
    <message>
        <source>Am Bau präsente Firmen</source>
        <translation>Εταιρείες παρούσες στο εργοτάξιο</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Ελαττώματα:</translation>
    </message>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Εκτύπωση λίστας ελαττωμάτων</translation>
    </message>
    <message>
        <source>firmenbezogene Mängel bei der Ausführung</source>
        <translation>Ελαττώματα εκτέλεσης ανά εταιρεία</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Καθυστερήσεις:</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Εκτύπωση λίστας καθυστερήσεων</translation>
    </message>
    <message>
        <source>Im Verzug befindliche Firmen</source>
        <translation>Εταιρείες σε καθυστέρηση</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Εμπόδια:</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Εκτύπωση λίστας εμποδίων</translation>
    </message>
    <message>
        <source>Von Behinderung betroffene Firmen</source>
        <translation>Εταιρείες που επηρεάζονται από εμπόδια</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Σημαντικές κατασκευαστικές εργασίες:</translation>
    </message>
    <message>
        <source>Liste der wichtige Baumaßnahmen drucken</source>
        <translation>Εκτύπωση λίστας σημαντικών κατασκευαστικών εργασιών</translation>
    </message>
    <message>
        <source>Baumaßnahmen eingeben</source>
        <translation>Καταχωρίστε κατασκευαστικές εργασίες</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Εντολές:</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Εκτύπωση λίστας εντολών</translation>
    </message>
    <message>
        <source>Weisung / Unterlassungs-Aufforderung</source>
        <translation>Εντολή / αίτημα παύσης</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Επεμβάσεις στον φέροντα οργανισμό:</translation>
    </message>
    <message>
        <source>Tragwerkseingriffe hier eingeben</source>
        <translation>Καταχωρίστε εδώ επεμβάσεις στον φέροντα οργανισμό</translation>
    </message>
    <message>
        <source>Zusatzaufträge:</source>
        <translation>Πρόσθετες εντολές:</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Εκτύπωση λίστας πρόσθετων εργασιών</translation>
    </message>
    <message>
        <source>Vergütungsvereinbarung</source>
        <translation>Συμφωνία αμοιβής</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Τηλεφωνικές σημειώσεις:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Telefongespräche hier dokumentieren</source>
        <translation>Καταγράψτε εδώ τηλεφωνικές συνομιλίες</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Δηλώσεις επιφυλάξεων:</translation>
    </message>
    <message>
        <source>Von Firmen angemeldete Bedenken</source>
        <translation>Επιφυλάξεις που δήλωσαν εταιρείες</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Έλεγχοι / μετρήσεις:</translation>
    </message>
    <message>
        <source>Prüfungen und Messungen hier eingeben</source>
        <translation>Καταχωρίστε εδώ ελέγχους και μετρήσεις</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Λοιπές σημειώσεις:</translation>
    </message>
    <message>
        <source>Sonstige Notizen hier eingeben</source>
        <translation>Καταχωρίστε εδώ λοιπές σημειώσεις</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Δομικά υλικά:</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Εκτύπωση λίστας δομικών υλικών</translation>
    </message>
    <message>
        <source>Baustoffe hier eingeben</source>
        <translation>Καταχωρίστε εδώ δομικά υλικά</translation>
    </message>
    <message>
        <source>Probekörper hergestellt.</source>
        <translation>Κατασκευάστηκαν δοκίμια.</translation>
    </message>
    <message>
        <source>Anklicken wenn Probekörper erstellt</source>
        <translation>Κάντε κλικ αν κατασκευάστηκαν δοκίμια</translation>
    </message>
    <message>
        <source>Bezeichnung, Datum,  Bauteil, Bauabschnitt,  Anforderungen und Datum der Ergebnisse: &lt;br&gt;siehe Kopie anliegender Baustellennotiz (Original auf der Baustelle).</source>
        <translation>Χαρακτηρισμός, ημερομηνία, δομικό στοιχείο, τμήμα εργασιών, απαιτήσεις και ημερομηνία αποτελεσμάτων: &lt;br&gt;βλ. αντίγραφο του συνημμένου σημειώματος εργοταξίου (πρωτότυπο στο εργοτάξιο).</translation>
    </message>
    <message>
        <source>Übergabe von Plänen und Dokumenten:</source>
        <translation>Παράδοση σχεδίων και εγγράφων:</translation>
    </message>
    <message>
        <source>Liste der übergebenen Pläne und Dokumente drucken</source>
        <translation>Εκτύπωση λίστας παραδοθέντων σχεδίων και εγγράφων</translation>
    </message>
    <message>
        <source>Planlieferungen hier eingeben</source>
        <translation>Καταχωρίστε εδώ παραδόσεις σχεδίων</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Εξοπλισμός και μηχανήματα:</translation>
    </message>
    <message>
        <source>Liste der Geräte und Maschinen drucken</source>
        <translation>Εκτύπωση λίστας εξοπλισμού και μηχανημάτων</translation>
    </message>
    <message>
        <source>Geräte und Maschinen hier eingeben</source>
        <translation>Καταχωρίστε εδώ εξοπλισμό και μηχανήματα</translation>
    </message>
</context>
<context>
    <name>HNXExchangeSettingsDialog</name>
    <message>
        <source>Einstellungen speichern/laden</source>
        <translation>Αποθήκευση/φόρτωση ρυθμίσεων</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Αποθήκευση ρυθμίσεων</translation>
    </message>
    <message>
        <source>Einstellungen laden</source>
        <translation>Φόρτωση ρυθμίσεων</translation>
    </message>
    <message>
        <source>automatische Sicherung der Einstellungen wiederherstellen</source>
        <translation>επαναφορά του αυτόματου αντιγράφου ασφαλείας των ρυθμίσεων</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Settings Exchange Files (*.sxf)</source>
        <translation>Αρχεία ανταλλαγής ρυθμίσεων (*.sxf)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in %1 gespeichert werden.</source>
        <translation>Οι ρυθμίσεις δεν ήταν δυνατό να αποθηκευτούν στο %1.</translation>
    </message>
    <message>
        <source>Vorhandene Einstellungen werden überschrieben und gehen verloren.
Möchten Sie dennoch Einstellungen laden?</source>
        <translation>Οι υπάρχουσες ρυθμίσεις θα αντικατασταθούν και θα χαθούν.
Θέλετε παρ&apos; όλα αυτά να φορτώσετε ρυθμίσεις;</translation>
    </message>
    <message>
        <source>Es existieren keine gespeicherten Einstellungen.</source>
        <translation>Δεν υπάρχουν αποθηκευμένες ρυθμίσεις.</translation>
    </message>
    <message>
        <source>unbekannter Datentyp im Abschnitt Completertexte (Zeile %1).</source>
        <translation>άγνωστος τύπος δεδομένων στην ενότητα κειμένων αυτόματης συμπλήρωσης (γραμμή %1).</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>Το αρχείο %1 δεν ήταν δυνατό να διαβαστεί.</translation>
    </message>
    <message>
        <source>unerwartetes Dateiende in Zeile %1!</source>
        <translation>απροσδόκητο τέλος αρχείου στη γραμμή %1!</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keine Einstellungen.</source>
        <translation>Το αρχείο %1 δεν περιέχει ρυθμίσεις.</translation>
    </message>
    <message>
        <source>%1 Einträge der Datei betreffen keine Wortlisten oder Drucktexte und wurden nicht übernommen.</source>
        <translation>%1 καταχωρίσεις του αρχείου δεν αφορούν λίστες λέξεων ή κείμενα εκτύπωσης και δεν μεταφέρθηκαν.</translation>
    </message>
    <message>
        <source>Unter dem Namen %1 liegt %2, keine gewöhnliche Datei. Merkfolio hat daraus nichts gelesen; es wurden keine Einstellungen geladen.</source>
        <translation>Στο όνομα %1 βρίσκεται %2, όχι ένα κανονικό αρχείο. Το Merkfolio δεν διάβασε τίποτα από εκεί· δεν φορτώθηκαν ρυθμίσεις.</translation>
    </message>
</context>
<context>
    <name>HNXExportoptionsDialog</name>
    <message>
        <source>Typ</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Επώνυμο</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Εταιρεία</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Οδός</translation>
    </message>
    <message>
        <source>Postleitzahl</source>
        <translation>Ταχυδρομικός κώδικας</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Πόλη</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Τηλέφωνο</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Φαξ</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Κινητό</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Firmenliste export</source>
        <translation>Εξαγωγή λίστας εταιρειών</translation>
    </message>
    <message>
        <source>Hier können Sie einstellen, welche Felder exportiert werden</source>
        <translation>Εδώ μπορείτε να ορίσετε ποια πεδία εξάγονται</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Συμμετέχοντες στο έργο</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Ειδικότητες / κατασκευαστικές εταιρείες</translation>
    </message>
    <message>
        <source>verfügbare Felder</source>
        <translation>διαθέσιμα πεδία</translation>
    </message>
    <message>
        <source>Ausgewählte Felder</source>
        <translation>Επιλεγμένα πεδία</translation>
    </message>
    <message>
        <source>Trennzeichen:</source>
        <translation>Διαχωριστικό:</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>πάνω</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>κάτω</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens eine Liste für den Export aus.</source>
        <translation>Επιλέξτε τουλάχιστον μία λίστα για την εξαγωγή.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens ein Feld für den Export aus.</source>
        <translation>Επιλέξτε τουλάχιστον ένα πεδίο για την εξαγωγή.</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht geschrieben werden:
%2</source>
        <translation>Το αρχείο
%1
δεν ήταν δυνατό να εγγραφεί:
%2</translation>
    </message>
    <message>
        <source>Firmenliste exportieren</source>
        <translation>Εξαγωγή λίστας εταιρειών</translation>
    </message>
    <message>
        <source>Export-Dateien (*.txt *.csv)</source>
        <translation>Αρχεία εξαγωγής (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Export wurde erfolgreich abgeschlossen!</source>
        <translation>Η εξαγωγή ολοκληρώθηκε με επιτυχία!</translation>
    </message>
</context>
<context>
    <name>HNXFileExistsDialogClass</name>
    <message>
        <source>Datei existiert</source>
        <translation>Το αρχείο υπάρχει</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei mit diesem Namen.
Möchten Sie die Datei ersetzen?</source>
        <translation>Υπάρχει ήδη αρχείο με αυτό το όνομα.
Θέλετε να αντικαταστήσετε το αρχείο;</translation>
    </message>
    <message>
        <source>Für alle</source>
        <translation>Για όλα</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Αντικατάσταση αρχείου</translation>
    </message>
    <message>
        <source>Datei behalten</source>
        <translation>Διατήρηση αρχείου</translation>
    </message>
</context>
<context>
    <name>HNXFileLineEdit</name>
    <message>
        <source>Dokument auswählen</source>
        <translation>Επιλογή εγγράφου</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Άνοιγμα εγγράφου</translation>
    </message>
    <message>
        <source>Dokument entfernen</source>
        <translation>Αφαίρεση εγγράφου</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Der Zähler konnte nicht gelesen werden.</source>
        <translation>Ο μετρητής δεν ήταν δυνατό να διαβαστεί.</translation>
    </message>
    <message>
        <source>Der Zähler konnte nicht gespeichert werden.</source>
        <translation>Ο μετρητής δεν ήταν δυνατό να αποθηκευτεί.</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Αποθήκευση εγγράφου</translation>
    </message>
    <message>
        <source>Bitte speichern Sie zunächst das Projekt, anschließend können Sie Dokumente hizufügen.</source>
        <translation>Αποθηκεύστε πρώτα το έργο· στη συνέχεια μπορείτε να προσθέσετε έγγραφα.</translation>
    </message>
    <message>
        <source>Der Ordner für das Speichern der Dokumente konnte nicht erstellt werden.</source>
        <translation>Ο φάκελος για την αποθήκευση των εγγράφων δεν ήταν δυνατό να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>Die gewählte Datei konnte nicht kopiert werden.</source>
        <translation>Το επιλεγμένο αρχείο δεν ήταν δυνατό να αντιγραφεί.</translation>
    </message>
    <message>
        <source>Dokument wurde nicht gefunden</source>
        <translation>Το έγγραφο δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt %2 statt eines Ordners. Merkfolio legt dort keine Dokumente ab und hat nichts daran geändert.</source>
        <translation>Στο όνομα
%1
βρίσκεται %2 αντί για φάκελο. Το Merkfolio δεν αποθηκεύει εκεί έγγραφα και δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>Der Ordner
%1
gehört dem Benutzer %2. Merkfolio legt dort keine Dokumente ab, weil dieser Benutzer die Dateien darin austauschen könnte.</source>
        <translation>Ο φάκελος
%1
ανήκει στον χρήστη %2. Το Merkfolio δεν αποθηκεύει εκεί έγγραφα, επειδή αυτός ο χρήστης θα μπορούσε να αντικαταστήσει τα αρχεία που περιέχει.</translation>
    </message>
    <message>
        <source>Die gewählte Datei
%1
ist %2, keine gewöhnliche Datei.</source>
        <translation>Το επιλεγμένο αρχείο
%1
είναι %2, όχι κανονικό αρχείο.</translation>
    </message>
</context>
<context>
    <name>HNXFileSizeConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Einstellungen Stammdaten Export</source>
        <translation>Ρυθμίσεις εξαγωγής βασικών δεδομένων</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Dateigröße ein, ab der beim Laden eine
Aufforderung zum Anlegen einer Folgedatei angezeigt wird.
Hiermit wird das übermäßige Anwachsen der Datei vermieden.
</source>
        <translation>Εδώ ορίζετε το μέγεθος αρχείου από το οποίο, κατά τη φόρτωση,
εμφανίζεται πρόταση για δημιουργία αρχείου συνέχειας.
Έτσι αποφεύγεται η υπερβολική αύξηση του αρχείου.
</translation>
    </message>
    <message>
        <source>Dateigröße (in MB):</source>
        <translation>Μέγεθος αρχείου (σε MB):</translation>
    </message>
</context>
<context>
    <name>HNXFileSizeDialog</name>
    <message>
        <source>Datei-Information</source>
        <translation>Πληροφορίες αρχείου</translation>
    </message>
    <message>
        <source>für diese Datei nicht mehr anzeigen</source>
        <translation>να μην εμφανιστεί ξανά για αυτό το αρχείο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>HNXFotoConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Μέγεθος φωτογραφιών</translation>
    </message>
    <message>
        <source>Hier können Sie festlegen auf welche Pixelanzahl große Fotos komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte Fotos.</source>
        <translation>Εδώ μπορείτε να ορίσετε σε πόσα pixel συμπιέζονται οι μεγάλες φωτογραφίες.
Με μεγαλύτερες τιμές αυξάνονται τόσο η ποιότητα εικόνας όσο και το μέγεθος του αρχείου.
Συμπιέζονται μόνο οι νέες φωτογραφίες που προστίθενται.</translation>
    </message>
    <message>
        <source>Fotos komprimieren auf:</source>
        <translation>Συμπίεση φωτογραφιών σε:</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> pixel</translation>
    </message>
</context>
<context>
    <name>HNXFtpClient</name>
    <message>
        <source>Keine Verbindung zum Server.</source>
        <translation>Καμία σύνδεση με τον διακομιστή.</translation>
    </message>
    <message>
        <source>Ungültiger Ordnername.</source>
        <translation>Μη έγκυρο όνομα φακέλου.</translation>
    </message>
</context>
<context>
    <name>HNXFtpHandler</name>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Το αρχείο προέλευσης είναι κενό.
Το άλμπουμ φωτογραφιών δεν ήταν δυνατό να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>Ziel-Dateiname ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Το όνομα του αρχείου προορισμού είναι κενό.
Το άλμπουμ φωτογραφιών δεν ήταν δυνατό να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>Temporäre HTML-Datei konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Το προσωρινό αρχείο HTML δεν ήταν δυνατό να ανοίξει.
Το άλμπουμ φωτογραφιών δεν ήταν δυνατό να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>Hochladen der Datei fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Η μεταφόρτωση του αρχείου απέτυχε.
Σφάλμα FTP:
</translation>
    </message>
    <message>
        <source>Verbinden mit dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Η σύνδεση με τον διακομιστή FTP:
 %1
απέτυχε.
Σφάλμα FTP:
</translation>
    </message>
    <message>
        <source>Login bei dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Η σύνδεση χρήστη στον διακομιστή FTP:
 %1
απέτυχε.
Σφάλμα FTP:
</translation>
    </message>
    <message>
        <source>Zugriff auf die Dateiliste des Server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Η πρόσβαση στη λίστα αρχείων του διακομιστή:
 %1
απέτυχε.
Σφάλμα FTP:
</translation>
    </message>
    <message>
        <source>Ordner %1 konnte auf dem Server nicht angelegt werden.
FTP-Fehler:
</source>
        <translation>Ο φάκελος %1 δεν ήταν δυνατό να δημιουργηθεί στον διακομιστή.
Σφάλμα FTP:
</translation>
    </message>
</context>
<context>
    <name>HNXHelpWindow</name>
    <message>
        <source>Merkfolio-Hilfe</source>
        <translation>Βοήθεια Merkfolio</translation>
    </message>
</context>
<context>
    <name>HNXImageEditorWidget</name>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>Δεν επιλέξατε αντικείμενο.
Επιλέγετε ένα αντικείμενο κάνοντας κλικ σε αυτό.
Επιλέγετε πολλά αντικείμενα κάνοντας κλικ σε αυτά με πατημένο το πλήκτρο Ctrl.
</translation>
    </message>
    <message>
        <source>Foto bearbeiten</source>
        <translation>Επεξεργασία φωτογραφίας</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Skizze erstellen</source>
        <translation>Δημιουργία σκαριφήματος</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Σκαρίφημα</translation>
    </message>
    <message>
        <source>Folgende Schriften sind auf Ihrem System nicht installiert:</source>
        <translation>Οι εξής γραμματοσειρές δεν είναι εγκατεστημένες στο σύστημά σας:</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Skizzeneditors nutzen zu können.</source>
        <translation>
Πρέπει να εγκαταστήσετε αυτές τις γραμματοσειρές για να χρησιμοποιήσετε όλες τις λειτουργίες του επεξεργαστή σκαριφημάτων.</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Fotoeditors nutzen zu können.</source>
        <translation>
Πρέπει να εγκαταστήσετε αυτές τις γραμματοσειρές για να χρησιμοποιήσετε όλες τις λειτουργίες του επεξεργαστή φωτογραφιών.</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Skizzeneditor</source>
        <translation>Γραμματοσειρές που λείπουν στον επεξεργαστή σκαριφημάτων</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Fotoeditor</source>
        <translation>Γραμματοσειρές που λείπουν στον επεξεργαστή φωτογραφιών</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Φωτογραφία</translation>
    </message>
    <message>
        <source>Freihand zeichnen</source>
        <translation>Σχεδίαση με ελεύθερο χέρι</translation>
    </message>
    <message>
        <source>Linie einfügen</source>
        <translation>Εισαγωγή γραμμής</translation>
    </message>
    <message>
        <source>Linienzug einfügen</source>
        <translation>Εισαγωγή τεθλασμένης γραμμής</translation>
    </message>
    <message>
        <source>Text  einfügen</source>
        <translation>Εισαγωγή κειμένου</translation>
    </message>
    <message>
        <source>Quadrat  einfügen</source>
        <translation>Εισαγωγή τετραγώνου</translation>
    </message>
    <message>
        <source>Rechteck einfügen</source>
        <translation>Εισαγωγή ορθογωνίου</translation>
    </message>
    <message>
        <source>Kreis einfügen</source>
        <translation>Εισαγωγή κύκλου</translation>
    </message>
    <message>
        <source>Ellipse einfügen</source>
        <translation>Εισαγωγή έλλειψης</translation>
    </message>
    <message>
        <source>Symbol einfügen</source>
        <translation>Εισαγωγή συμβόλου</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach links drehen</source>
        <translation>Περιστροφή επιλεγμένων αντικειμένων αριστερά</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach rechts drehen</source>
        <translation>Περιστροφή επιλεγμένων αντικειμένων δεξιά</translation>
    </message>
    <message>
        <source>Objekt vergrößern</source>
        <translation>Μεγέθυνση αντικειμένου</translation>
    </message>
    <message>
        <source>Objekt verkleinern</source>
        <translation>Σμίκρυνση αντικειμένου</translation>
    </message>
    <message>
        <source>Hintergrund nach links drehen</source>
        <translation>Περιστροφή φόντου αριστερά</translation>
    </message>
    <message>
        <source>Hintergrund nach rechts drehen</source>
        <translation>Περιστροφή φόντου δεξιά</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Αλλαγή χρώματος</translation>
    </message>
    <message>
        <source>Linienstärke ändern</source>
        <translation>Αλλαγή πάχους γραμμής</translation>
    </message>
    <message>
        <source>Eigenes Symbol erstellen</source>
        <translation>Δημιουργία δικού σας συμβόλου</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Σύμβολα</translation>
    </message>
    <message>
        <source>Das bearbeitete Bild konnte nicht gespeichert werden.</source>
        <translation>Η επεξεργασμένη εικόνα δεν ήταν δυνατό να αποθηκευτεί.</translation>
    </message>
    <message>
        <source>Die Skizze konnte nicht gespeichert werden.</source>
        <translation>Το σκαρίφημα δεν ήταν δυνατό να αποθηκευτεί.</translation>
    </message>
    <message>
        <source>Zeichnung</source>
        <translation>Σχέδιο</translation>
    </message>
    <message>
        <source>Die Skizze wurde gespeichert, konnte aber dem Bericht nicht als Foto hinzugefügt werden.</source>
        <translation>Το σκαρίφημα αποθηκεύτηκε, αλλά δεν ήταν δυνατό να προστεθεί στην αναφορά ως φωτογραφία.</translation>
    </message>
    <message>
        <source>Änderungen übernehmen</source>
        <translation>Εφαρμογή αλλαγών</translation>
    </message>
    <message>
        <source>Ihre Änderungen werden jetzt in das Bild übernommen.
Dieser Vorgang lässt sich nicht rückgängig machen.</source>
        <translation>Οι αλλαγές σας εφαρμόζονται τώρα στην εικόνα.
Αυτό δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Απόρριψη αλλαγών</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Να απορριφθούν οι αλλαγές;</translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation>Επιλογή χρώματος αντικειμένου</translation>
    </message>
    <message>
        <source>Objekte drehen</source>
        <translation>Περιστροφή αντικειμένων</translation>
    </message>
    <message>
        <source>Selektierte Objekte vergrößern</source>
        <translation>Μεγέθυνση επιλεγμένων αντικειμένων</translation>
    </message>
    <message>
        <source>Selektierte Objekte verkleinern</source>
        <translation>Σμίκρυνση επιλεγμένων αντικειμένων</translation>
    </message>
    <message>
        <source>Pfeil einfügen</source>
        <translation>Εισαγωγή βέλους</translation>
    </message>
    <message>
        <source>Doppelpfeil einfügen</source>
        <translation>Εισαγωγή διπλού βέλους</translation>
    </message>
    <message>
        <source>Dreieck einfügen</source>
        <translation>Εισαγωγή τριγώνου</translation>
    </message>
    <message>
        <source>Zahlensymbol einfügen</source>
        <translation>Εισαγωγή αριθμητικού συμβόλου</translation>
    </message>
    <message>
        <source>weiteres Symbol einfügen</source>
        <translation>Εισαγωγή άλλου συμβόλου</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Σχεδίαση</translation>
    </message>
    <message>
        <source>Pfeile</source>
        <translation>Βέλη</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Επεξεργασία</translation>
    </message>
</context>
<context>
    <name>HNXImageExportName</name>
    <message>
        <source>Leistungsstand</source>
        <translation>Πρόοδος εργασιών</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Ελαττώματα</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Εμπόδια</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Κατασκευαστικές εργασίες</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Δομικά υλικά</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Αναφορά</translation>
    </message>
</context>
<context>
    <name>HNXImageExportSelectorDialog</name>
    <message>
        <source>Bilder-Export</source>
        <translation>Εξαγωγή εικόνων</translation>
    </message>
    <message>
        <source>Sie haben keinen Bericht ausgewählt.</source>
        <translation>Δεν επιλέξατε αναφορά.</translation>
    </message>
    <message>
        <source>Sie haben keine Foto-Kategorie ausgewählt.</source>
        <translation>Δεν επιλέξατε κατηγορία φωτογραφιών.</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Επιλογή φακέλου εξαγωγής</translation>
    </message>
</context>
<context>
    <name>HNXImageExportSelectorDialogClass</name>
    <message>
        <source>Bilder Export</source>
        <translation>Εξαγωγή εικόνων</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Επιλέξτε εδώ τις ημερήσιες αναφορές:</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Όλες οι ημερήσιες αναφορές</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>Όλες οι ολοκληρωμένες ημερήσιες αναφορές</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>Όλα τα πρόχειρα</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Τρέχουσα ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Ορισμένες ημερήσιες αναφορές (αρ. αναφοράς):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Από:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Έως:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Fotokategorien aus:</source>
        <translation>Επιλέξτε εδώ τις κατηγορίες φωτογραφιών:</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Πρόοδος εργασιών</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Ελαττώματα</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Εμπόδια</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Σημαντικές κατασκευαστικές εργασίες</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Δομικά υλικά</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier das Datei-Format aus:</source>
        <translation>Επιλέξτε εδώ τη μορφή αρχείου:</translation>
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
        <translation>Επιλογή φακέλου εξαγωγής</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>HNXImageFileFormatDialogClass</name>
    <message>
        <source>Bilder Export</source>
        <translation>Εξαγωγή εικόνων</translation>
    </message>
    <message>
        <source>Wählen Sie das Dateiformat für den Bilder-Export</source>
        <translation>Επιλέξτε τη μορφή αρχείου για την εξαγωγή εικόνων</translation>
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
        <translation>Κλείσιμο</translation>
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
        <translation>Η σειρά των εικόνων
αλλάζει με μεταφορά και απόθεση:
κάντε κλικ στην καταχώριση της λίστας
με το ποντίκι
 και σύρετέ τη στη θέση που θέλετε.</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Φωτογραφίες</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Προσθήκη εικόνων</translation>
    </message>
    <message>
        <source>Ordner hinzufügen</source>
        <translation>Προσθήκη φακέλου</translation>
    </message>
    <message>
        <source>Bilder entfernen</source>
        <translation>Αφαίρεση εικόνων</translation>
    </message>
    <message>
        <source>Alle Bilder entfernen</source>
        <translation>Αφαίρεση όλων των εικόνων</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Εξαγωγή εικόνων</translation>
    </message>
    <message>
        <source>In das Bild zeichnen und schreiben</source>
        <translation>Σχεδίαση και γραφή πάνω στην εικόνα</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Μέγεθος φωτογραφιών</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Μέγεθος σκαριφημάτων</translation>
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
        <translation>Επιλογή πηγής</translation>
    </message>
    <message>
        <source>&amp;Anderes Merkfolio</source>
        <translation>&amp;Άλλο Merkfolio</translation>
    </message>
    <message>
        <source>&amp;Externe Adress-Datei</source>
        <translation>&amp;Εξωτερικό αρχείο διευθύνσεων</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Ακύρωση</translation>
    </message>
    <message>
        <source>Merkfolio-Datei auswählen</source>
        <translation>Επιλογή αρχείου Merkfolio</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Zu importierende Adressdatei auswählen</source>
        <translation>Επιλογή του αρχείου διευθύνσεων για εισαγωγή</translation>
    </message>
    <message>
        <source>Adressdateien (*.csv *.txt *asc *.tab *.prn);;alle Dateien (*.*)</source>
        <translation>Αρχεία διευθύνσεων (*.csv *.txt *asc *.tab *.prn);;όλα τα αρχεία (*.*)</translation>
    </message>
</context>
<context>
    <name>HNXItemDelegate</name>
    <message>
        <source>Neu...</source>
        <translation>Νέο...</translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Προσωπικό εργοταξίου</translation>
    </message>
    <message>
        <source> min</source>
        <translation> λεπ.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Sie haben eine ungültigen Wert eingegeben.</source>
        <translation>Καταχωρίσατε μη έγκυρη τιμή.</translation>
    </message>
    <message>
        <source>Mängeltabelle</source>
        <translation>Πίνακας ελαττωμάτων</translation>
    </message>
    <message>
        <source>Es existiert bereits ein Mangel mit dieser Beschreibung.</source>
        <translation>Υπάρχει ήδη ελάττωμα με αυτή την περιγραφή.</translation>
    </message>
</context>
<context>
    <name>HNXLanguageWidget</name>
    <message>
        <source>Sprache wurde geändert</source>
        <translation>Η γλώσσα άλλαξε</translation>
    </message>
    <message>
        <source>Soll das Programm jetzt neu gestartet werden?</source>
        <translation>Να γίνει τώρα επανεκκίνηση του προγράμματος;</translation>
    </message>
    <message>
        <source>(Die neue Spracheinstellung erfordert einen Programm-Neustart)</source>
        <translation>(Η νέα ρύθμιση γλώσσας απαιτεί επανεκκίνηση του προγράμματος)</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Επανεκκίνηση τώρα</translation>
    </message>
    <message>
        <source>Später neu starten</source>
        <translation>Επανεκκίνηση αργότερα</translation>
    </message>
</context>
<context>
    <name>HNXLanguageWidgetClass</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Επιλογή γλώσσας</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Επιλέξτε γλώσσα</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Γερμανικά</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Ισπανικά</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Αγγλικά</translation>
    </message>
    <message>
        <source>Englisch USA</source>
        <translation>Αγγλικά ΗΠΑ</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Ρωσικά</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Ρουμανικά</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Φινλανδικά</translation>
    </message>
    <message>
        <source>Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.</source>
        <translation>Η επιλεγμένη γλώσσα ενεργοποιείται μετά από επανεκκίνηση του προγράμματος.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>HNXMailDialog</name>
    <message>
        <source>$Projektname, Bautagesbericht $Nummer vom $Datum</source>
        <translation>$Έργο, ημερήσια αναφορά $Αριθμός της $Ημερομηνία</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

mit anliegender PDF-Datei erhalten Sie den Bautagesbericht $Nummer vom $Datum zur Kenntnisnahme und ggf. Erledigung der dort festgehaltenen Aufgaben.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Αξιότιμες κυρίες και κύριοι,

με το συνημμένο αρχείο PDF λαμβάνετε την ημερήσια αναφορά $Αριθμός της $Ημερομηνία για ενημέρωση και, όπου χρειάζεται, για εκτέλεση των εργασιών που καταγράφονται σε αυτήν.

Με εκτίμηση

Η επίβλεψη του έργου</translation>
    </message>
    <message>
        <source>Adressliste hinzugefügt</source>
        <translation>Η λίστα διευθύνσεων προστέθηκε</translation>
    </message>
    <message>
        <source>Soll die neue Adressliste mit Firmeneinträgen vorausgefüllt werden?</source>
        <translation>Να συμπληρωθεί η νέα λίστα διευθύνσεων με τις καταχωρίσεις εταιρειών;</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Αφαίρεση καταχώρισης</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Θέλετε πράγματι να αφαιρέσετε την επιλεγμένη καταχώριση;</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Επαναφορά e-mail</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>Θέλετε πράγματι να επαναφέρετε το περιεχόμενο και το θέμα του e-mail;</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Υπόδειξη</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Adress-Liste aus, um die Empfänger festzulegen!</source>
        <translation>Επιλέξτε μια λίστα διευθύνσεων για να ορίσετε τους παραλήπτες!</translation>
    </message>
    <message>
        <source>Sie haben keine Empfänger festgelegt!</source>
        <translation>Δεν ορίσατε παραλήπτες!</translation>
    </message>
    <message>
        <source>Sie müssen mindestens einen Empfänger festlegen, der die E-Mail nicht als BCC empfängt!
Es empfiehlt sich, sich persönlich als einzigen NICHT-BCC Empfänger einzutragen.</source>
        <translation>Πρέπει να ορίσετε τουλάχιστον έναν παραλήπτη που δεν λαμβάνει το e-mail ως κρυφή κοινοποίηση!
Συνιστάται να καταχωρίσετε τον εαυτό σας ως μοναδικό παραλήπτη ΧΩΡΙΣ κρυφή κοινοποίηση.</translation>
    </message>
    <message>
        <source>$Projektname</source>
        <translation>$Έργο</translation>
    </message>
    <message>
        <source>$Nummer</source>
        <translation>$Αριθμός</translation>
    </message>
    <message>
        <source>$Datum</source>
        <translation>$Ημερομηνία</translation>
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
        <translation>Αποστολή e-mail</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Θέμα του e-mail:</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Περιεχόμενο του e-mail:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Επαναφορά του τυπικού κειμένου</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Παραλήπτες</translation>
    </message>
    <message>
        <source>Firmenliste in aktuelle Adressliste importieren</source>
        <translation>Εισαγωγή της λίστας εταιρειών στην τρέχουσα λίστα διευθύνσεων</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Senden</source>
        <translation>Αποθήκευση &amp;&amp; αποστολή</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Schließen</source>
        <translation>Αποθήκευση &amp;&amp; κλείσιμο</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>HNXMailLauncher</name>
    <message>
        <source>Fehler</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Das Programm &quot;%1&quot; zum Öffnen des E-Mail-Programms wurde nicht gefunden. Bitte installieren Sie es (Paket xdg-utils), da ein E-Mail-Versand ansonsten nicht möglich ist!</source>
        <translation>Το πρόγραμμα &quot;%1&quot; για το άνοιγμα του προγράμματος e-mail δεν βρέθηκε. Εγκαταστήστε το (πακέτο xdg-utils), διαφορετικά δεν είναι δυνατή η αποστολή e-mail!</translation>
    </message>
    <message>
        <source>Der Anhang der E-Mail konnte nicht bereitgestellt werden. Die E-Mail wurde nicht versendet.</source>
        <translation>Το συνημμένο του e-mail δεν ήταν δυνατό να προετοιμαστεί. Το e-mail δεν στάλθηκε.</translation>
    </message>
    <message>
        <source>Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein Standard-E-Mail-Programm aktiviert und ob Sie ein E-Mail-Account eingerichtet haben!</source>
        <translation>Η αποστολή απέτυχε! Ελέγξτε αν έχετε ενεργοποιήσει προεπιλεγμένο πρόγραμμα e-mail και αν έχετε ρυθμίσει λογαριασμό e-mail!</translation>
    </message>
</context>
<context>
    <name>HNXMainWindow</name>
    <message>
        <source>Firmenliste nach Pocket PC exportieren</source>
        <translation>Εξαγωγή λίστας εταιρειών σε Pocket PC</translation>
    </message>
    <message>
        <source>Export-Dateien (*.mfm)</source>
        <translation>Αρχεία εξαγωγής (*.mfm)</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Ημερήσιες αναφορές</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Ημερολόγιο αναφορών</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Εικόνες προόδου εργασιών</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Εικόνες ελαττωμάτων</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Εικόνες εμποδίων</translation>
    </message>
    <message>
        <source>Bilder Wichtige Baumaßnahmen</source>
        <translation>Εικόνες σημαντικών κατασκευαστικών εργασιών</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Εικόνες δομικών υλικών</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Προεπισκόπηση εκτύπωσης</translation>
    </message>
    <message>
        <source>Volltextsuche</source>
        <translation>Αναζήτηση πλήρους κειμένου</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Απενεργοποίηση ορθογραφικού ελέγχου</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung ein</source>
        <translation>Ενεργοποίηση ορθογραφικού ελέγχου</translation>
    </message>
    <message>
        <source>Bautagesberichte wieder einschalten</source>
        <translation>Εμφάνιση ξανά των ημερήσιων αναφορών</translation>
    </message>
    <message>
        <source>Sie können die Liste der Bautagesberichte über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>Μπορείτε να εμφανίσετε ξανά τη λίστα των ημερήσιων αναφορών με δεξί κλικ στη γραμμή εργαλείων ή στη γραμμή μενού.</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender wieder einschalten</source>
        <translation>Εμφάνιση ξανά του ημερολογίου αναφορών</translation>
    </message>
    <message>
        <source>Sie können den Bauberichts-Kalender über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>Μπορείτε να εμφανίσετε ξανά το ημερολόγιο αναφορών με δεξί κλικ στη γραμμή εργαλείων ή στη γραμμή μενού.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Bitte speichern Sie die Datei in dem von ActiveSync zur Verfügung gestellten Pocket PC Ordner. Fortsetzen?</source>
        <translation>Αποθηκεύστε το αρχείο στον φάκελο Pocket PC που παρέχει το ActiveSync. Συνέχεια;</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Καθαρισμός βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Die Datenbank wird jetzt bereinigt.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>Η βάση δεδομένων καθαρίζεται τώρα.
Για μεγαλύτερες βάσεις δεδομένων αυτό μπορεί να διαρκέσει αρκετά λεπτά.

Μη διακόψετε αυτή τη διαδικασία και μην απενεργοποιήσετε τον υπολογιστή.
</translation>
    </message>
    <message>
        <source>Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.</source>
        <translation>Λόγω σφάλματος SQL η βάση δεδομένων δεν ήταν δυνατό να καθαριστεί.</translation>
    </message>
    <message>
        <source>Beim Speichern der bereinigten Datenbank ist ein Fehler aufgetreten!</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την αποθήκευση της καθαρισμένης βάσης δεδομένων!</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>Η βάση δεδομένων καθαρίστηκε με επιτυχία.
Το μέγεθος του αρχείου μειώθηκε από %1 σε %2.</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>Η βάση δεδομένων καθαρίστηκε με επιτυχία.
</translation>
    </message>
    <message>
        <source>Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich.</source>
        <translation>Ο καθαρισμός της βάσης δεδομένων δεν είναι δυνατός για το υπόδειγμα έργου.</translation>
    </message>
    <message>
        <source> Verringern der Datenbankgröße durch Bereinigung der Datenbank

Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation> Μείωση του μεγέθους της βάσης δεδομένων με καθαρισμό

Ορισμένες λειτουργίες της βάσης δεδομένων, όπως η διαγραφή δεδομένων, προκαλούν κατακερματισμό του αρχείου βάσης δεδομένων.
Με τον καθαρισμό της βάσης δεδομένων τα δεδομένα των πινάκων τοποθετούνται συνεχόμενα και η δομή του αρχείου αναδιοργανώνεται.
Ειδικά μετά τη διαγραφή φωτογραφιών αυτό μπορεί να μειώσει σημαντικά το μέγεθος του αρχείου.
</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Vor dem Bereinigen der Datenbank werden die Änderungen gespeichert.
</source>
        <translation>Το έγγραφο άλλαξε.
Πριν από τον καθαρισμό της βάσης δεδομένων οι αλλαγές αποθηκεύονται.
</translation>
    </message>
    <message>
        <source>Speichern und Bereinigen der Datenbank</source>
        <translation>Αποθήκευση και καθαρισμός της βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την αποθήκευση του εγγράφου!
Η βάση δεδομένων δεν ήταν δυνατό να καθαριστεί.
</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Αποθήκευση εγγράφου</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gespeichert werden, da die Datei
%1
schreibgeschützt ist.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>Το έγγραφο δεν μπορεί να αποθηκευτεί, επειδή το αρχείο
%1
είναι μόνο για ανάγνωση.

Θέλετε να αποθηκεύσετε τις αλλαγές σε νέο αρχείο;</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Dokument geändert</source>
        <translation>Το έγγραφο άλλαξε</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>Το έγγραφο άλλαξε. Θέλετε να αποθηκεύσετε τις αλλαγές;</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Die Datei 
%1
ist jedoch schreibgeschützt.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>Το έγγραφο άλλαξε.
Ωστόσο, το αρχείο 
%1
είναι μόνο για ανάγνωση.

Θέλετε να αποθηκεύσετε τις αλλαγές σε νέο αρχείο;</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την αποθήκευση του εγγράφου!</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Άνοιγμα εγγράφου</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2 *.mfo)</source>
        <translation>Merkfolio (*.mf2 *.mfo)</translation>
    </message>
    <message>
        <source>Dateiformat</source>
        <translation>Μορφή αρχείου</translation>
    </message>
    <message>
        <source>Sie haben eine Datei mit einem alten Dateiformat ausgewählt. Wenn Sie die Datei öffnen möchten, muss diese in das aktuelle Format umgewandelt werden. Sie können dazu ein Konvertierungs-Tool von</source>
        <translation>Επιλέξατε αρχείο σε παλαιά μορφή. Για να ανοίξει, πρέπει να μετατραπεί στην τρέχουσα μορφή. Για τον σκοπό αυτό μπορείτε να κατεβάσετε ένα εργαλείο μετατροπής από</translation>
    </message>
    <message>
        <source>herunterladen. Möchten Sie das Tool jetzt herunterladen?</source>
        <translation>. Θέλετε να κατεβάσετε το εργαλείο τώρα;</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!</source>
        <translation>Παρουσιάστηκε σφάλμα κατά το άνοιγμα του επιλεγμένου εγγράφου!</translation>
    </message>
    <message>
        <source>Diese Datei hat eine Größe von %1 MB.
Sie können eine Folgedatei anlegen, indem Sie die Stammdaten exportieren.</source>
        <translation>Αυτό το αρχείο έχει μέγεθος %1 MB.
Μπορείτε να δημιουργήσετε αρχείο συνέχειας εξάγοντας τα βασικά δεδομένα.</translation>
    </message>
    <message>
        <source>Beim Schließen des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>Παρουσιάστηκε σφάλμα κατά το κλείσιμο του εγγράφου!</translation>
    </message>
    <message>
        <source>Beim Erstellen eines neuen Dokuments ist ein Fehler aufgetreten!</source>
        <translation>Παρουσιάστηκε σφάλμα κατά τη δημιουργία νέου εγγράφου!</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>Το υπόδειγμα έργου δεν μπορεί να αποθηκευτεί.</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Άνοιγμα υποδείγματος έργου</translation>
    </message>
    <message>
        <source>Das Musterprojekt konnte nicht geöffnet werden.</source>
        <translation>Το υπόδειγμα έργου δεν ήταν δυνατό να ανοίξει.</translation>
    </message>
    <message>
        <source>Merkfolio</source>
        <translation>Merkfolio</translation>
    </message>
    <message>
        <source>Neues Dokument - Merkfolio</source>
        <translation>Νέο έγγραφο - Merkfolio</translation>
    </message>
    <message>
        <source>%0 - Merkfolio</source>
        <translation>%0 - Merkfolio</translation>
    </message>
    <message>
        <source>Austausch-Datei wählen</source>
        <translation>Επιλογή αρχείου ανταλλαγής</translation>
    </message>
    <message>
        <source>Austauschdatei (*.mfx)</source>
        <translation>Αρχείο ανταλλαγής (*.mfx)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Die Hilfe-Datei %1 fehlt oder ist beschädigt.</source>
        <translation>Το αρχείο βοήθειας %1 λείπει ή είναι κατεστραμμένο.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;freshcheck.exe&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>Ο έλεγχος για ενημερώσεις δεν μπορεί να γίνει,
επειδή το αρχείο &apos;freshcheck.exe&apos; λείπει από τον φάκελο
%1.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;config.txt&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>Ο έλεγχος για ενημερώσεις δεν μπορεί να γίνει,
επειδή το αρχείο &apos;config.txt&apos; λείπει από τον φάκελο
%1.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;versions.txt&apos; im Ordner
%1
nicht vorhanden ist.</source>
        <translation>Ο έλεγχος για ενημερώσεις δεν μπορεί να γίνει,
επειδή το αρχείο &apos;versions.txt&apos; λείπει από τον φάκελο
%1.</translation>
    </message>
    <message>
        <source>Update Test</source>
        <translation>Έλεγχος ενημερώσεων</translation>
    </message>
    <message>
        <source>Der Updateserver ist nicht erreichbar.
Bitte versuchen sie es später erneut.</source>
        <translation>Ο διακομιστής ενημερώσεων δεν είναι προσβάσιμος.
Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates ist eine Internetverbindung erforderlich.
Bitte stellen Sie die Verbindung her und versuchen Sie es anschließend erneut.</source>
        <translation>Ο έλεγχος για ενημερώσεις απαιτεί σύνδεση στο διαδίκτυο.
Συνδεθείτε και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Merkfolio – das Bautagebuch für Ihre Baustelle

Version %1</source>
        <translation>Merkfolio – το ημερολόγιο έργου για το εργοτάξιό σας

Έκδοση %1</translation>
    </message>
    <message>
        <source>Bilder werden exportiert...</source>
        <translation>Εξαγωγή εικόνων...</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Εξαγωγή εικόνων</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Σφάλμα κατά την εξαγωγή του αρχείου
%1</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation>Υπάρχει ήδη αρχείο
%1
στον φάκελο προορισμού.
Θέλετε να αντικαταστήσετε το αρχείο;</translation>
    </message>
    <message>
        <source>Die Auswahl enthielt keine Bilder.</source>
        <translation>Η επιλογή δεν περιείχε εικόνες.</translation>
    </message>
    <message>
        <source>%1 Bilder wurden exportiert.</source>
        <translation>Εξήχθησαν %1 εικόνες.</translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation>Δεν εξήχθη καμία εικόνα.</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Αναφορά %2.pdf</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Υπόδειξη</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>Δεν επιλέξατε ημερήσια αναφορά!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Επιλέξτε εδώ τις ημερήσιες αναφορές:</translation>
    </message>
    <message>
        <source>%1 - Berichte %2-%3.pdf</source>
        <translation>%1 - Αναφορές %2-%3.pdf</translation>
    </message>
    <message>
        <source>%1 - geschlossene Berichte.pdf</source>
        <translation>%1 - ολοκληρωμένες αναφορές.pdf</translation>
    </message>
    <message>
        <source>%1 - Entwürfe.pdf</source>
        <translation>%1 - πρόχειρα.pdf</translation>
    </message>
    <message>
        <source> Firmenliste.pdf</source>
        <translation> Λίστα εταιρειών.pdf</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>Σφάλμα στο αρχείο %1 γραμμή %2!

Μήνυμα:
%3</translation>
    </message>
    <message>
        <source>Das Modul Rechtschreibprüfung ist nicht geladen!</source>
        <translation>Η λειτουργική μονάδα ορθογραφικού ελέγχου δεν έχει φορτωθεί!</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Ορθογραφικός έλεγχος</translation>
    </message>
    <message>
        <source>keine Rechtschreibprüfung für das aktive Eingabefeld möglich!</source>
        <translation>δεν είναι δυνατός ορθογραφικός έλεγχος για το ενεργό πεδίο εισαγωγής!</translation>
    </message>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Συγχρονισμός Dropbox</translation>
    </message>
    <message>
        <source>Sie speichern eine Datei, für die Dropbox Synchronisation eingeschaltet ist unter einem anderen Namen / Ordner.
Für diese neue Datei ist Dropbox Synchronisation ausgeschaltet.</source>
        <translation>Αποθηκεύετε με άλλο όνομα / σε άλλο φάκελο ένα αρχείο για το οποίο είναι ενεργοποιημένος ο συγχρονισμός Dropbox.
Για αυτό το νέο αρχείο ο συγχρονισμός Dropbox είναι απενεργοποιημένος.</translation>
    </message>
    <message>
        <source>Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!
Um Dateien über Dropbox zu synchronisieren, müssen Sie sich auf der Internetseite von Dropbox registrieren und die Dropbox-Software installieren.
Falls Sie dies bereits getan und in der Dropbox-Software einen Dropbox-Ordner eingerichtet haben, klicken Sie auf &quot;Dropbox-Ordner wählen&quot; und wählen Sie diesen Ordner aus.</source>
        <translation>Δεν βρέθηκε φάκελος Dropbox στο σύστημά σας!
Για να συγχρονίζετε αρχεία μέσω Dropbox, πρέπει να εγγραφείτε στον ιστότοπο του Dropbox και να εγκαταστήσετε το λογισμικό Dropbox.
Αν το έχετε ήδη κάνει και έχετε ορίσει φάκελο Dropbox στο λογισμικό Dropbox, κάντε κλικ στο &quot;Επιλογή φακέλου Dropbox&quot; και επιλέξτε αυτόν τον φάκελο.</translation>
    </message>
    <message>
        <source>Fehler beim Zugriff auf Dropbox-Ordner
%1.
Falls dies nicht der von Ihnen genutzte Dropbox-Ordner ist, klicken Sie auf &quot;Dropbox-Ordner wählen&quot;.</source>
        <translation>Σφάλμα πρόσβασης στον φάκελο Dropbox
%1.
Αν αυτός δεν είναι ο φάκελος Dropbox που χρησιμοποιείτε, κάντε κλικ στο &quot;Επιλογή φακέλου Dropbox&quot;.</translation>
    </message>
    <message>
        <source>Der Dropbox-Ordner
%1
existiert nicht.
Falls dies nicht der von Ihnen genutzte Dropbox-Ordner ist,klicken Sie auf &quot;Dropbox-Ordner wählen&quot;.</source>
        <translation>Ο φάκελος Dropbox
%1
δεν υπάρχει.
Αν αυτός δεν είναι ο φάκελος Dropbox που χρησιμοποιείτε, κάντε κλικ στο &quot;Επιλογή φακέλου Dropbox&quot;.</translation>
    </message>
    <message>
        <source>Dropbox Fehler</source>
        <translation>Σφάλμα Dropbox</translation>
    </message>
    <message>
        <source>Bei Auswahl des Dropbox-Ordners müssen Sie den Dropbox-Hauptordner auswählen.
Die Auswahl eines Dropbox-Unterordners führt dazu, dass keine Synchronisation stattfindet.</source>
        <translation>Κατά την επιλογή του φακέλου Dropbox πρέπει να επιλέξετε τον κύριο φάκελο Dropbox.
Αν επιλέξετε υποφάκελο Dropbox, δεν γίνεται συγχρονισμός.</translation>
    </message>
    <message>
        <source>Dropbox-Ordner wählen</source>
        <translation>Επιλογή φακέλου Dropbox</translation>
    </message>
    <message>
        <source>Dropbox-Hauptordner wählen</source>
        <translation>Επιλογή κύριου φακέλου Dropbox</translation>
    </message>
    <message>
        <source>Für folgende Dokumente ist die Synchronisation über Dropbox eingeschaltet:
</source>
        <translation>Για τα εξής έγγραφα είναι ενεργοποιημένος ο συγχρονισμός μέσω Dropbox:
</translation>
    </message>
    <message>
        <source>Synchronisation über Dropbox für diese Dokumente jetzt ausschalten?</source>
        <translation>Να απενεργοποιηθεί τώρα ο συγχρονισμός μέσω Dropbox για αυτά τα έγγραφα;</translation>
    </message>
    <message>
        <source>Synchronisation ausschalten</source>
        <translation>Απενεργοποίηση συγχρονισμού</translation>
    </message>
    <message>
        <source>Fehler Dropbox Synchronisation</source>
        <translation>Σφάλμα συγχρονισμού Dropbox</translation>
    </message>
    <message>
        <source>Die Synchronisation der Datei %1 konnte nicht durchgeführt werden.</source>
        <translation>Ο συγχρονισμός του αρχείου %1 δεν ήταν δυνατό να πραγματοποιηθεί.</translation>
    </message>
    <message>
        <source>Der Unterordner &apos;%1&apos; exisitiert nicht in Ihrem Dropbox-Ordner %2.
Die Synchronisation konnte nicht durchgeführt werden.</source>
        <translation>Ο υποφάκελος &apos;%1&apos; δεν υπάρχει στον φάκελο Dropbox %2.
Ο συγχρονισμός δεν ήταν δυνατό να πραγματοποιηθεί.</translation>
    </message>
    <message>
        <source>Die Datei im Dropbox-Ordner wurde während der Bearbeitung der lokalen Datei geändert.
</source>
        <translation>Το αρχείο στον φάκελο Dropbox άλλαξε κατά την επεξεργασία του τοπικού αρχείου.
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
        <translation>Έτσι προέκυψε διένεξη. Μπορείτε να την επιλύσετε με τους εξής τρόπους:

1. Το έγγραφο που αλλάξατε γίνεται η τρέχουσα έκδοση του εγγράφου.
  Η έκδοση του Dropbox φυλάσσεται τότε ως 
  %1
  .

2. Η έκδοση του εγγράφου στο Dropbox γίνεται η τρέχουσα έκδοση του εγγράφου.
  Οι αλλαγές σας φυλάσσονται τότε ως 
  %2
  .
</translation>
    </message>
    <message>
        <source>Aktuelle Änderungen behalten</source>
        <translation>Διατήρηση των τρεχουσών αλλαγών</translation>
    </message>
    <message>
        <source>Dropbox-Version behalten</source>
        <translation>Διατήρηση της έκδοσης Dropbox</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die Dropbox-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Σφάλμα κατά το κλείσιμο του εγγράφου.
Το αρχείο Dropbox %1 δεν ήταν δυνατό να αντιγραφεί στον φάκελο
%2.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist fehlgeschlagen.
Die Dropbox-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Ο συγχρονισμός Dropbox απέτυχε.
Το αρχείο Dropbox %1 δεν ήταν δυνατό να αντιγραφεί στον φάκελο
%2.</translation>
    </message>
    <message>
        <source>Datei Backup</source>
        <translation>Αντίγραφο ασφαλείας αρχείου</translation>
    </message>
    <message>
        <source>Von der Datei
%1
 wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>Από το αρχείο
%1
 δημιουργήθηκε αντίγραφο ασφαλείας ως
%2.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Σφάλμα αρχείου</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Dokuments
%1
.
</source>
        <translation>Σφάλμα κατά το άνοιγμα του εγγράφου
%1
.
</translation>
    </message>
    <message>
        <source>Backup der Dropbox-Datei</source>
        <translation>Αντίγραφο ασφαλείας του αρχείου Dropbox</translation>
    </message>
    <message>
        <source>Von der Dropbox-Datei
%1
wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>Από το αρχείο Dropbox
%1
δημιουργήθηκε αντίγραφο ασφαλείας ως
%2.</translation>
    </message>
    <message>
        <source>Das Backup der Dropbox-Datei ist fehlgeschlagen.
Die Datei
%1
konte nicht nach
%2
kopiert werden.</source>
        <translation>Το αντίγραφο ασφαλείας του αρχείου Dropbox απέτυχε.
Το αρχείο
%1
δεν ήταν δυνατό να αντιγραφεί στο
%2.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist fehlgeschlagen.
Das Dokument %1 konnte nicht in den Dropbox Ordner
%2
kopiert werden.</source>
        <translation>Ο συγχρονισμός Dropbox απέτυχε.
Το έγγραφο %1 δεν ήταν δυνατό να αντιγραφεί στον φάκελο Dropbox
%2.</translation>
    </message>
    <message>
        <source>Für folgende Dateien liegen neue Versionen vor:

</source>
        <translation>Υπάρχουν νέες εκδόσεις για τα εξής αρχεία:

</translation>
    </message>
    <message>
        <source>
Dropbox-Synchronisation jetzt starten?
</source>
        <translation>
Να ξεκινήσει τώρα ο συγχρονισμός Dropbox;
</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation starten</source>
        <translation>Έναρξη συγχρονισμού Dropbox</translation>
    </message>
    <message>
        <source>Sie können ein neues Merkfolio von einem anderen Gerät über zwei Wege synchronisieren:

1. Sie wählen die Merkfoliodatei (.mf2), die Sie mit der App per Dropbox hochgeladen haben (Import-Export-Modus).

2. Sie wählen die Austauschdatei (.mfx), die Sie aus der App per Dropbox exportiert haben (Bericht-Export-Modus).

In beiden Fällen wird auf diesem Computer ein neues Merkfolio mit den vorhandenen Inhalten erstellt und für künftige Synchronisationen mit der Dropbox angemeldet.</source>
        <translation>Μπορείτε να συγχρονίσετε ένα νέο Merkfolio από άλλη συσκευή με δύο τρόπους:

1. Επιλέγετε το αρχείο Merkfolio (.mf2) που ανεβάσατε με την εφαρμογή μέσω Dropbox (λειτουργία εισαγωγής-εξαγωγής).

2. Επιλέγετε το αρχείο ανταλλαγής (.mfx) που εξαγάγατε από την εφαρμογή μέσω Dropbox (λειτουργία εξαγωγής αναφορών).

Και στις δύο περιπτώσεις δημιουργείται σε αυτόν τον υπολογιστή ένα νέο Merkfolio με το υπάρχον περιεχόμενο, το οποίο καταχωρίζεται στο Dropbox για μελλοντικούς συγχρονισμούς.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.
Der Vorgang wird abgebrochen.</source>
        <translation>Σφάλμα στον φάκελο Dropbox:
Ο υποφάκελος &apos;%1&apos; δεν υπάρχει στον φάκελο Dropbox
 %2.
Η διαδικασία ακυρώνεται.</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Επιλογή αρχείου</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2 *.mfx)</source>
        <translation>Merkfolio (*.mf2 *.mfx)</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei aus dem Dropbox-Ordner %1 wählen.
Der Vorgang wird abgebrochen.</source>
        <translation>Πρέπει να επιλέξετε αρχείο από τον φάκελο Dropbox %1.
Η διαδικασία ακυρώνεται.</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument bereits eingeschaltet.</source>
        <translation>Ο συγχρονισμός είναι ήδη ενεργοποιημένος για αυτό το έγγραφο.</translation>
    </message>
    <message>
        <source>Das Dokument wird in einen lokalen Ordner kopiert und steht dort zur Bearbeitung zur Verfügung.
Bearbeiten Sie immer die Datei in diesem Ordner und nie im Dropbox-Ordner!
Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Vorgang fortsetzen?</source>
        <translation>Το έγγραφο αντιγράφεται σε τοπικό φάκελο και είναι διαθέσιμο εκεί για επεξεργασία.
Επεξεργάζεστε πάντα το αρχείο σε αυτόν τον φάκελο και ποτέ στον φάκελο Dropbox!
Βεβαιωθείτε ότι το έγγραφο δεν επεξεργάζεται ποτέ ταυτόχρονα και στις δύο συσκευές, διαφορετικά προκύπτει διένεξη.

Συνέχεια;</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument bearbeiten und speichern wollen.
</source>
        <translation>Στο επόμενο παράθυρο επιλέξτε τον φάκελο στον οποίο θέλετε να επεξεργάζεστε και να αποθηκεύετε το έγγραφο.
</translation>
    </message>
    <message>
        <source>%1 besteht bereits.
</source>
        <translation>Το %1 υπάρχει ήδη.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Αντικατάσταση αρχείου</translation>
    </message>
    <message>
        <source>Anderen Ordner wählen</source>
        <translation>Επιλογή άλλου φακέλου</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Ordner
 %2
 kopiert.</source>
        <translation>Το έγγραφο %1 αντιγράφεται στον φάκελο
 %2
.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
 %2
 fehlgeschlagen.

</source>
        <translation>Η αντιγραφή του εγγράφου %1 στον φάκελο
 %2
 απέτυχε.

</translation>
    </message>
    <message>
        <source>Das Dokument ist momentan zur Bearbeitung geöffnet.</source>
        <translation>Το έγγραφο είναι αυτή τη στιγμή ανοιχτό για επεξεργασία.</translation>
    </message>
    <message>
        <source>Fehler </source>
        <translation>Σφάλμα </translation>
    </message>
    <message>
        <source>Das Dokument %1 steht jetzt zur Bearbeitung im Ordner %2 zur Verfügung.
Die Synchronisation über Dropbox wurde für das Dokument eingeschaltet.
Wenn die mobile Bearbeitung des Dokuments dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in Ihrer Dropbox freizugeben.

Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Dokument zur Bearbeitung öffnen?</source>
        <translation>Το έγγραφο %1 είναι τώρα διαθέσιμο για επεξεργασία στον φάκελο %2.
Για το έγγραφο ενεργοποιήθηκε ο συγχρονισμός μέσω Dropbox.
Όταν η επεξεργασία του εγγράφου σε φορητή συσκευή δεν χρειάζεται πλέον, απενεργοποιήστε τον συγχρονισμό για να ελευθερώσετε χώρο στο Dropbox σας.

Βεβαιωθείτε ότι το έγγραφο δεν επεξεργάζεται ποτέ ταυτόχρονα και στις δύο συσκευές, διαφορετικά προκύπτει διένεξη.

Να ανοίξει το έγγραφο για επεξεργασία;</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Σφάλμα βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Σφάλμα κατά το άνοιγμα του αρχείου
%1:
%2</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Σφάλμα συγχρονισμού</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>Το αρχείο %1 δεν μπορεί να εισαχθεί, επειδή δεν είναι έγκυρο αρχείο ανταλλαγής.</translation>
    </message>
    <message>
        <source>Die Synchronisation der Datei %1 ist nicht möglich, da der Dateiname nicht den Regeln zur Dropbox Synchronisation entspricht.</source>
        <translation>Ο συγχρονισμός του αρχείου %1 δεν είναι δυνατός, επειδή το όνομα του αρχείου δεν τηρεί τους κανόνες συγχρονισμού Dropbox.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet und die automatische Synchronisation ist eingeschaltet.
Speichern Sie die Datei, um die Daten zu importieren.</source>
        <translation>Το αρχείο προορισμού %1 είναι ήδη ανοιχτό και ο αυτόματος συγχρονισμός είναι ενεργοποιημένος.
Αποθηκεύστε το αρχείο για να εισαγάγετε τα δεδομένα.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet.
Schalten Sie die automatische Synchronisation ein, um die Daten zu importieren.</source>
        <translation>Το αρχείο προορισμού %1 είναι ήδη ανοιχτό.
Ενεργοποιήστε τον αυτόματο συγχρονισμό για να εισαγάγετε τα δεδομένα.</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Für diese Merkfolio-Datei ist die Dropbox Synchronisation bereits aktiviert.
Soll die Merkfolio-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>Το επιλεγμένο αρχείο ανταλλαγής ανήκει στο αρχείο Merkfolio %1.
Για αυτό το αρχείο Merkfolio ο συγχρονισμός Dropbox είναι ήδη ενεργός.
Να ανοίξει τώρα το αρχείο Merkfolio για να εισαχθεί το αρχείο ανταλλαγής;</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Für diese Merkfolio-Datei ist die manuelle Synchronisation aktiviert.
Soll die Merkfolio-Datei geöffnet und die Dropbox Synchronisation aktiviert werden, um die Austauschdatei zu importieren?</source>
        <translation>Το επιλεγμένο αρχείο ανταλλαγής ανήκει στο αρχείο Merkfolio %1.
Για αυτό το αρχείο Merkfolio είναι ενεργός ο χειροκίνητος συγχρονισμός.
Να ανοίξει το αρχείο Merkfolio και να ενεργοποιηθεί ο συγχρονισμός Dropbox για να εισαχθεί το αρχείο ανταλλαγής;</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument speichern wollen.</source>
        <translation>Στο επόμενο παράθυρο επιλέξτε τον φάκελο στον οποίο θέλετε να αποθηκεύσετε το έγγραφο.</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits in dem gewählten Ordner.
</source>
        <translation>Το αρχείο %1 υπάρχει ήδη στον επιλεγμένο φάκελο.
</translation>
    </message>
    <message>
        <source>Beim Speichern des Merkfolios ist ein Fehler aufgetreten!</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την αποθήκευση του Merkfolio!</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation wurde abgebrochen.</source>
        <translation>Ο συγχρονισμός Dropbox ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.
</source>
        <translation>Σφάλμα στον φάκελο Dropbox:
Ο υποφάκελος &apos;%1&apos; δεν υπάρχει στον φάκελο Dropbox
 %2.
</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation läuft.</source>
        <translation>Ο συγχρονισμός Dropbox βρίσκεται σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Für folgende Dokumente wurde die Synchronisation über Dropbox ausgeschaltet:
</source>
        <translation>Για τα εξής έγγραφα απενεργοποιήθηκε ο συγχρονισμός μέσω Dropbox:
</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht synchronisiert werden, da kein Datum der letzten Synchronisation existiert.
Die Dropbox-Synchronisation wird für diese Datei ausgeschaltet.</source>
        <translation>Το αρχείο
%1
δεν ήταν δυνατό να συγχρονιστεί, επειδή δεν υπάρχει ημερομηνία τελευταίου συγχρονισμού.
Ο συγχρονισμός Dropbox απενεργοποιείται για αυτό το αρχείο.</translation>
    </message>
    <message>
        <source>Das Datum der Datei
%1
ist älter als bei der letzten Synchronisation.
(Mögliche Ursache: eine Backup-Datei wurde wiederhergestellt.)
</source>
        <translation>Η ημερομηνία του αρχείου
%1
είναι παλαιότερη από τον τελευταίο συγχρονισμό.
(Πιθανή αιτία: έγινε επαναφορά αντιγράφου ασφαλείας.)
</translation>
    </message>
    <message>
        <source>Das Datum der Dropbox-Datei
%1
ist älter als bei der letzten Synchronisation.
(Es wurde eine alte Dateiversion hochgeladen.)
</source>
        <translation>Η ημερομηνία του αρχείου Dropbox
%1
είναι παλαιότερη από τον τελευταίο συγχρονισμό.
(Ανέβηκε παλαιά έκδοση του αρχείου.)
</translation>
    </message>
    <message>
        <source>Sowohl die lokale Datei
%1
als auch die Dropbox-Datei
%2
wurden seit der letzten Synchronisation geändert.
</source>
        <translation>Τόσο το τοπικό αρχείο
%1
όσο και το αρχείο Dropbox
%2
άλλαξαν από τον τελευταίο συγχρονισμό.
</translation>
    </message>
    <message>
        <source>Dateifehler!
Backup der Dropbox-Datei ist fehlgeschlagen.
Die Dropbox Synchronisation wurde abgebrochen.</source>
        <translation>Σφάλμα αρχείου!
Το αντίγραφο ασφαλείας του αρχείου Dropbox απέτυχε.
Ο συγχρονισμός Dropbox ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Es ist ein Datei-Konflikt entstanden:

</source>
        <translation>Προέκυψε διένεξη αρχείων:

</translation>
    </message>
    <message>
        <source>
Die Dropbox-Datei wird durch die lokale Datei ersetzt.
Ein Backup der Dropbox-Datei finden Sie unter
%1</source>
        <translation>
Το αρχείο Dropbox αντικαθίσταται από το τοπικό αρχείο.
Αντίγραφο ασφαλείας του αρχείου Dropbox θα βρείτε στο
%1</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox-Synchronisation eingeschaltet.
Da die Datei nicht existiert, wird die Dropbox-Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>Για το αρχείο
%1
είναι ενεργοποιημένος ο συγχρονισμός Dropbox.
Επειδή το αρχείο δεν υπάρχει, ο συγχρονισμός Dropbox απενεργοποιείται για αυτό το αρχείο.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox-Synchronisation eingeschaltet.
Da die Dropbox-Datei nicht existiert, wird die Dropbox-Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>Για το αρχείο
%1
είναι ενεργοποιημένος ο συγχρονισμός Dropbox.
Επειδή το αρχείο Dropbox δεν υπάρχει, ο συγχρονισμός Dropbox απενεργοποιείται για αυτό το αρχείο.</translation>
    </message>
    <message>
        <source>

Soll die zugehörige Dropbox-Datei gelöscht werden?</source>
        <translation>

Να διαγραφεί το αντίστοιχο αρχείο Dropbox;</translation>
    </message>
    <message>
        <source>Dropbox-Datei löschen</source>
        <translation>Διαγραφή αρχείου Dropbox</translation>
    </message>
    <message>
        <source>Dropbox-Datei behalten</source>
        <translation>Διατήρηση αρχείου Dropbox</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.
Sie müssen die Datei manuell löschen.</source>
        <translation>Το αρχείο
%1
δεν ήταν δυνατό να διαγραφεί.
Πρέπει να διαγράψετε το αρχείο χειροκίνητα.</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Dropbox Ordner
%2
kopiert.</source>
        <translation>Το έγγραφο %1 αντιγράφεται στον φάκελο Dropbox
%2
.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Dropbox Ordner
%2
fehlgeschlagen.

</source>
        <translation>Η αντιγραφή του εγγράφου %1 στον φάκελο Dropbox
%2
απέτυχε.

</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
%2
fehlgeschlagen.

</source>
        <translation>Η αντιγραφή του εγγράφου %1 στον φάκελο
%2
απέτυχε.

</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Ordner
%2
kopiert.</source>
        <translation>Το έγγραφο %1 αντιγράφεται στον φάκελο
%2
.</translation>
    </message>
    <message>
        <source>Die Zieldatei ist momentan zur Bearbeitung geöffnet.</source>
        <translation>Το αρχείο προορισμού είναι αυτή τη στιγμή ανοιχτό για επεξεργασία.</translation>
    </message>
    <message>
        <source>Die Dropbox Synchronisation ist für das Musterprojekt nicht möglich.</source>
        <translation>Ο συγχρονισμός Dropbox δεν είναι δυνατός για το υπόδειγμα έργου.</translation>
    </message>
    <message>
        <source>Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>Ο συγχρονισμός δεν μπορεί να ενεργοποιηθεί για αυτό το έγγραφο,
επειδή το αρχείο %1 είναι μόνο για ανάγνωση.</translation>
    </message>
    <message>
        <source>Mit dem Einschalten der Synchronisation über Dropbox stellen Sie das Dokument zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.
Die Synchronisation erfolgt automatisch über ihren Dropbox-Ordner.
Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.
Wenn die mobile Bearbeitung des Dokuments dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in Ihrer Dropbox freizugeben.

Vorgang fortsetzen?</source>
        <translation>Με την ενεργοποίηση του συγχρονισμού μέσω Dropbox κάνετε το έγγραφο διαθέσιμο για επεξεργασία σε φορητή συσκευή (smartphone, tablet, φορητό υπολογιστή).
Ο συγχρονισμός γίνεται αυτόματα μέσω του φακέλου Dropbox σας.
Βεβαιωθείτε ότι το έγγραφο δεν επεξεργάζεται ποτέ ταυτόχρονα και στις δύο συσκευές, διαφορετικά προκύπτει διένεξη.
Όταν η επεξεργασία του εγγράφου σε φορητή συσκευή δεν χρειάζεται πλέον, απενεργοποιήστε τον συγχρονισμό για να ελευθερώσετε χώρο στο Dropbox σας.

Συνέχεια;</translation>
    </message>
    <message>
        <source>neues Dokument</source>
        <translation>νέο έγγραφο</translation>
    </message>
    <message>
        <source>Das Dokument wurde noch nicht gespeichert.
Sie müssen das Dokument speichern, um es zur Synchronisation freizugeben.</source>
        <translation>Το έγγραφο δεν έχει αποθηκευτεί ακόμη.
Πρέπει να αποθηκεύσετε το έγγραφο για να το διαθέσετε για συγχρονισμό.</translation>
    </message>
    <message>
        <source>Die Dokument-Datei wurde nicht gefunden!</source>
        <translation>Το αρχείο του εγγράφου δεν βρέθηκε!</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox kann für das Dokument
%1
nicht eingeschaltet werden.
Es existiert bereits ein Dokument gleichen Namens im Dropbox Ordner, das aus anderer Quelle stammt.</source>
        <translation>Ο συγχρονισμός μέσω Dropbox δεν μπορεί να ενεργοποιηθεί για το έγγραφο
%1
.
Υπάρχει ήδη στον φάκελο Dropbox έγγραφο με το ίδιο όνομα από άλλη πηγή.</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox kann für das Dokument
%1
nicht eingeschaltet werden, da sie bereits für ein anderes Dokument gleichen Namens
(%2)
eingeschaltet ist.
Schalten Sie die bestehende Synchronisation aus und versuchen Sie es erneut.</source>
        <translation>Ο συγχρονισμός μέσω Dropbox δεν μπορεί να ενεργοποιηθεί για το έγγραφο
%1
, επειδή είναι ήδη ενεργοποιημένος για άλλο έγγραφο με το ίδιο όνομα
(%2)
.
Απενεργοποιήστε τον υπάρχοντα συγχρονισμό και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Das Dokument wird gespeichert.</source>
        <translation>Το έγγραφο αποθηκεύεται.</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Synchronisation über Dropbox konnte für das Dokument
%1
nicht eingeschaltet werden.
</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την αποθήκευση του εγγράφου!
Ο συγχρονισμός μέσω Dropbox δεν ήταν δυνατό να ενεργοποιηθεί για το έγγραφο
%1
.
</translation>
    </message>
    <message>
        <source>Das Dokument wird in den Dropbox-Ordner kopiert.</source>
        <translation>Το έγγραφο αντιγράφεται στον φάκελο Dropbox.</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Dropbox-Software hochgeladen.
Dieser Vorgang kann mehrere Minuten dauern (Dateigröße: %1 MB)
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>Το λογισμικό Dropbox ανεβάζει τώρα το έγγραφο στο παρασκήνιο.
Αυτό μπορεί να διαρκέσει αρκετά λεπτά (μέγεθος αρχείου: %1 MB)
Στη συνέχεια το έγγραφο είναι διαθέσιμο για επεξεργασία στη φορητή συσκευή.
</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Dropbox-Software hochgeladen.
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>Το λογισμικό Dropbox ανεβάζει τώρα το έγγραφο στο παρασκήνιο.
Στη συνέχεια το έγγραφο είναι διαθέσιμο για επεξεργασία στη φορητή συσκευή.
</translation>
    </message>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Εξουσιοδότηση Dropbox</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox ist in dieser Installation nicht eingerichtet.
Der Dropbox-Unterordner &apos;%1&apos; kann daher nicht angelegt werden.</source>
        <translation>Ο συγχρονισμός μέσω Dropbox δεν έχει ρυθμιστεί σε αυτή την εγκατάσταση.
Γι&apos; αυτό ο υποφάκελος Dropbox &apos;%1&apos; δεν μπορεί να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da der Dropbox-Unterordner für den Austausch der Velquist-Dateien noch nicht
in Ihrem Dropbox Ordner existiert.

Wiederholen Sie den Vorgang, sobald die Dropbox-Software Ihren Dropbox-Ordner aktualisiert hat.</source>
        <translation>Ο συγχρονισμός δεν μπορεί να ενεργοποιηθεί για αυτό το έγγραφο,
επειδή ο υποφάκελος Dropbox για την ανταλλαγή των αρχείων Velquist δεν υπάρχει ακόμη
στον φάκελο Dropbox σας.

Επαναλάβετε τη διαδικασία μόλις το λογισμικό Dropbox ενημερώσει τον φάκελο Dropbox σας.</translation>
    </message>
    <message>
        <source>Dropbox Autorisierungsfehler</source>
        <translation>Σφάλμα εξουσιοδότησης Dropbox</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Velquist-Software wurde mit folgendem Fehler abgebrochen: 

Fehler: %1 - %2</source>
        <translation>Η εξουσιοδότηση του λογισμικού Velquist στο Dropbox ακυρώθηκε με το εξής σφάλμα: 

Σφάλμα: %1 - %2</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Velquist-Software wurde nicht durchgeführt.
Der Vorgang wird abgebrochen.</source>
        <translation>Η εξουσιοδότηση του λογισμικού Velquist στο Dropbox δεν πραγματοποιήθηκε.
Η διαδικασία ακυρώνεται.</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox wurde ausgeschaltet.
Das Dokument steht nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.</source>
        <translation>Ο συγχρονισμός μέσω Dropbox απενεργοποιήθηκε.
Το έγγραφο δεν είναι πλέον διαθέσιμο για επεξεργασία σε φορητή συσκευή (smartphone, tablet, φορητό υπολογιστή).</translation>
    </message>
    <message>
        <source>Mit dem Ausschalten der Synchronisation über Dropbox steht das Dokument nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.

Vorgang fortsetzen?</source>
        <translation>Με την απενεργοποίηση του συγχρονισμού μέσω Dropbox το έγγραφο δεν είναι πλέον διαθέσιμο για επεξεργασία σε φορητή συσκευή (smartphone, tablet, φορητό υπολογιστή).

Συνέχεια;</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument nicht eingeschaltet.</source>
        <translation>Ο συγχρονισμός δεν είναι ενεργοποιημένος για αυτό το έγγραφο.</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Der Unterordner &apos;%1&apos; existiert nicht im Dropbox-Ordner
 %2.

Synchronisation trotzdem ausschalten?</source>
        <translation>Σφάλμα στον φάκελο Dropbox:
Ο υποφάκελος &apos;%1&apos; δεν υπάρχει στον φάκελο Dropbox
 %2.

Να απενεργοποιηθεί ο συγχρονισμός παρ&apos; όλα αυτά;</translation>
    </message>
    <message>
        <source>Fehler im Dropbox-Ordner:
Die Datei %1 existiert nicht im Dropbox-Ordner
 %2.

Synchronisation trotzdem ausschalten?</source>
        <translation>Σφάλμα στον φάκελο Dropbox:
Το αρχείο %1 δεν υπάρχει στον φάκελο Dropbox
 %2.

Να απενεργοποιηθεί ο συγχρονισμός παρ&apos; όλα αυτά;</translation>
    </message>
    <message>
        <source>Es steht noch eine Austauschdatei zum Import an.
Sie können die Austauschdatei
- jetzt importieren (empfohlen!)
- aus dem Dropbox-Ordner löschen.
- für einen späteren manuellen Import im Dropbox-Ordner belassen.
</source>
        <translation>Ένα αρχείο ανταλλαγής αναμένει εισαγωγή.
Μπορείτε
- να εισαγάγετε το αρχείο ανταλλαγής τώρα (συνιστάται!)
- να το διαγράψετε από τον φάκελο Dropbox.
- να το αφήσετε στον φάκελο Dropbox για μεταγενέστερη χειροκίνητη εισαγωγή.
</translation>
    </message>
    <message>
        <source>Es stehen noch %1 Austauschdateien zum Import an.
Sie können die Austauschdateien
- jetzt importieren (empfohlen!)
- aus dem Dropbox-Ordner löschen.
- für einen späteren manuellen Import im Dropbox-Ordner belassen.
</source>
        <translation>%1 αρχεία ανταλλαγής αναμένουν εισαγωγή.
Μπορείτε
- να εισαγάγετε τα αρχεία ανταλλαγής τώρα (συνιστάται!)
- να τα διαγράψετε από τον φάκελο Dropbox.
- να τα αφήσετε στον φάκελο Dropbox για μεταγενέστερη χειροκίνητη εισαγωγή.
</translation>
    </message>
    <message>
        <source>Austauschdatei importieren</source>
        <translation>Εισαγωγή αρχείου ανταλλαγής</translation>
    </message>
    <message>
        <source>Austauschdatei löschen</source>
        <translation>Διαγραφή αρχείου ανταλλαγής</translation>
    </message>
    <message>
        <source>Austauschdateien importieren</source>
        <translation>Εισαγωγή αρχείων ανταλλαγής</translation>
    </message>
    <message>
        <source>Austauschdateien löschen</source>
        <translation>Διαγραφή αρχείων ανταλλαγής</translation>
    </message>
    <message>
        <source>Soll die Austauschdatei wirklich aus dem Dropbox-Ordner gelöscht werden?
</source>
        <translation>Θέλετε πράγματι να διαγράψετε το αρχείο ανταλλαγής από τον φάκελο Dropbox;
</translation>
    </message>
    <message>
        <source>Sollen die Austauschdateien wirklich aus dem Dropbox-Ordner gelöscht werden?
</source>
        <translation>Θέλετε πράγματι να διαγράψετε τα αρχεία ανταλλαγής από τον φάκελο Dropbox;
</translation>
    </message>
    <message>
        <source>Dropbox Konflikt</source>
        <translation>Διένεξη Dropbox</translation>
    </message>
    <message>
        <source>Sie haben Änderungen am Dokument vorgenommen, obwohl Änderungen vom Mobilgerät zur Synchronisation anstehen.

Vorgang fortsetzen?</source>
        <translation>Κάνατε αλλαγές στο έγγραφο, ενώ αλλαγές από τη φορητή συσκευή αναμένουν συγχρονισμό.

Συνέχεια;</translation>
    </message>
    <message>
        <source>aktuelle Änderungen verwerfen</source>
        <translation>απόρριψη των τρεχουσών αλλαγών</translation>
    </message>
    <message>
        <source>Änderungen des Mobilgeräts verwerfen</source>
        <translation>Απόρριψη των αλλαγών της φορητής συσκευής</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen jetzt speichern?</source>
        <translation>Θέλετε να αποθηκεύσετε τώρα τις αλλαγές;</translation>
    </message>
    <message>
        <source>Änderungen jetzt speichern</source>
        <translation>Αποθήκευση αλλαγών τώρα</translation>
    </message>
    <message>
        <source>Änderungen später speichern</source>
        <translation>Αποθήκευση αλλαγών αργότερα</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Synchronisation über Dropbox konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την αποθήκευση του εγγράφου!
Ο συγχρονισμός μέσω Dropbox δεν ήταν δυνατό να απενεργοποιηθεί για το έγγραφο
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
        <translation>Σφάλμα κατά το κλείσιμο του εγγράφου.
Ο συγχρονισμός μέσω Dropbox δεν ήταν δυνατό να απενεργοποιηθεί για το έγγραφο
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
        <translation>Παρουσιάστηκε σφάλμα κατά το άνοιγμα του εγγράφου!
Ο συγχρονισμός μέσω Dropbox δεν ήταν δυνατό να απενεργοποιηθεί για το έγγραφο
%1
.
</translation>
    </message>
    <message>
        <source>Die Synchronisation über Dropbox ist für keine Datei eingeschaltet.</source>
        <translation>Ο συγχρονισμός μέσω Dropbox δεν είναι ενεργοποιημένος για κανένα αρχείο.</translation>
    </message>
    <message>
        <source>Kurzanleitung Dropbox Synchronisation</source>
        <translation>Σύντομος οδηγός συγχρονισμού Dropbox</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Fotos in das Fotoalbum übernommen werden sollen.</source>
        <translation>Επιλέξτε εδώ τις αναφορές των οποίων οι φωτογραφίες θα μπουν στο άλμπουμ φωτογραφιών.</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Μεταφόρτωση άλμπουμ φωτογραφιών</translation>
    </message>
    <message>
        <source>Der Bautagesbericht enthält keine Fotos!</source>
        <translation>Η ημερήσια αναφορά δεν περιέχει φωτογραφίες!</translation>
    </message>
    <message>
        <source>Der ausgewählte Bautagesbericht enthält keine Fotos!</source>
        <translation>Η επιλεγμένη ημερήσια αναφορά δεν περιέχει φωτογραφίες!</translation>
    </message>
    <message>
        <source>Die ausgewählten Bautagesberichte enthalten keine Fotos!</source>
        <translation>Οι επιλεγμένες ημερήσιες αναφορές δεν περιέχουν φωτογραφίες!</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>Το αρχείο λείπει</translation>
    </message>
    <message>
        <source>Manuelle Synchronisation</source>
        <translation>Χειροκίνητος συγχρονισμός</translation>
    </message>
    <message>
        <source>Gehört dieser Import zu einem auf diesem Computer vorhandenen Merkfolio?
Oder möchten Sie ein mit der App erstelltes Merkfolio erstmals importieren?</source>
        <translation>Ανήκει αυτή η εισαγωγή σε Merkfolio που υπάρχει σε αυτόν τον υπολογιστή;
Ή θέλετε να εισαγάγετε για πρώτη φορά Merkfolio που δημιουργήθηκε με την εφαρμογή;</translation>
    </message>
    <message>
        <source>Vorhandenes Merkfolio auswählen</source>
        <translation>Επιλογή υπάρχοντος Merkfolio</translation>
    </message>
    <message>
        <source>Neues Merkfolio von App importieren</source>
        <translation>Εισαγωγή νέου Merkfolio από την εφαρμογή</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.
Soll die Merkfolio-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>Το επιλεγμένο αρχείο ανταλλαγής ανήκει στο αρχείο Merkfolio %1.
Να ανοίξει τώρα το αρχείο Merkfolio για να εισαχθεί το αρχείο ανταλλαγής;</translation>
    </message>
    <message>
        <source>Merkfolio-Datei wählen</source>
        <translation>Επιλογή αρχείου Merkfolio</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei mit dem Namen %1 auswählen.
Datei erneut auswählen?
</source>
        <translation>Πρέπει να επιλέξετε αρχείο με το όνομα %1.
Να επιλεγεί ξανά το αρχείο;
</translation>
    </message>
    <message>
        <source>manuelle Synchronisation</source>
        <translation>χειροκίνητος συγχρονισμός</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox Synchronisation eingeschaltet.

Wenn Sie die Datei manuell synchronisieren, wird die Dropbox Synchronisation ausgeschaltet. Sie können nach der manuellen Synchronisation die Datei wieder zur Dropbox-Synchronisation anmelden.

Dropbox Synchronisation jetzt ausschalten und die Datei manuell synchronisieren?</source>
        <translation>Για το αρχείο
%1
είναι ενεργοποιημένος ο συγχρονισμός Dropbox.

Αν συγχρονίσετε το αρχείο χειροκίνητα, ο συγχρονισμός Dropbox απενεργοποιείται. Μετά τον χειροκίνητο συγχρονισμό μπορείτε να καταχωρίσετε ξανά το αρχείο για συγχρονισμό Dropbox.

Να απενεργοποιηθεί τώρα ο συγχρονισμός Dropbox και να συγχρονιστεί το αρχείο χειροκίνητα;</translation>
    </message>
    <message>
        <source>Es wurden Berichte abgeschlossen.
Da das Abschließen von Berichten interne Änderungen an den Stammdaten verursacht,  müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Ολοκληρώθηκαν αναφορές.
Επειδή η ολοκλήρωση αναφορών προκαλεί εσωτερικές αλλαγές στα βασικά δεδομένα,  πρέπει να εξαγάγετε χειροκίνητα τα βασικά δεδομένα και να τα συγχρονίσετε με τις φορητές συσκευές.

Να εξαχθούν τώρα τα βασικά δεδομένα;
</translation>
    </message>
    <message>
        <source>Die Reihenfolge der Firmen in der Firmenliste wurde geändert.
Wenn Sie diese Änderung für die mobilen Endgeräte übernehmen wollen, müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Η σειρά των εταιρειών στη λίστα εταιρειών άλλαξε.
Αν θέλετε να μεταφέρετε αυτή την αλλαγή στις φορητές συσκευές, πρέπει να εξαγάγετε χειροκίνητα τα βασικά δεδομένα και να τα συγχρονίσετε με τις φορητές συσκευές.

Να εξαχθούν τώρα τα βασικά δεδομένα;
</translation>
    </message>
    <message>
        <source>Die Stammdaten des Dokuments wurden geändert.
Wenn diese Änderung auf die mobilen Geräte übertragen werden soll, müssen Sie die Stammdaten manuell exportieren und in die mobilen Geräte importieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Τα βασικά δεδομένα του εγγράφου άλλαξαν.
Αν αυτή η αλλαγή πρέπει να μεταφερθεί στις φορητές συσκευές, πρέπει να εξαγάγετε χειροκίνητα τα βασικά δεδομένα και να τα εισαγάγετε στις φορητές συσκευές.

Να εξαχθούν τώρα τα βασικά δεδομένα;
</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Συγχρονισμός</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>Κάρτα SD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>manuelle Synchronisation für dieses Dokument ausschalten</source>
        <translation>απενεργοποίηση του χειροκίνητου συγχρονισμού για αυτό το έγγραφο</translation>
    </message>
    <message>
        <source>Sie speichern ein Dokument, dessen Struktur erweitert wurde.
Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Αποθηκεύετε ένα έγγραφο του οποίου η δομή επεκτάθηκε.
Για αυτό το έγγραφο είναι ενεργοποιημένος ο συγχρονισμός με φορητή συσκευή.
Για να εξασφαλίσετε σωστό συγχρονισμό, πρέπει να εγκαταστήσετε στη φορητή συσκευή την τελευταία έκδοση της εφαρμογής Merkfolio!
</translation>
    </message>
    <message>
        <source>Sie haben die Synchronisation mit einem mobilen Endgerät für ein Dokument eingeschaltet, dessen Struktur erweitert wurde.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!
</source>
        <translation>Ενεργοποιήσατε τον συγχρονισμό με φορητή συσκευή για ένα έγγραφο του οποίου η δομή επεκτάθηκε.
Για να εξασφαλίσετε σωστό συγχρονισμό, πρέπει να εγκαταστήσετε στη φορητή συσκευή την τελευταία έκδοση της εφαρμογής Merkfolio!
</translation>
    </message>
    <message>
        <source>Berichtsvorlage Dateien (*.xml)</source>
        <translation>Αρχεία προτύπων αναφορών (*.xml)</translation>
    </message>
    <message>
        <source>Fehler bei Berichtsvorlage</source>
        <translation>Σφάλμα προτύπου αναφοράς</translation>
    </message>
    <message>
        <source>Bericht erstellen</source>
        <translation>Δημιουργία αναφοράς</translation>
    </message>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Αποθήκευση ως έγγραφο PDF</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>Αρχεία PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Berichtsvorlage</source>
        <translation>Σφάλμα κατά το άνοιγμα του προτύπου αναφοράς</translation>
    </message>
    <message>
        <source>Konnte die Berichtsvorlage %1 nicht öffnen, bitte Berichtsdatei auswählen.</source>
        <translation>Δεν ήταν δυνατό να ανοίξει το πρότυπο αναφοράς %1, επιλέξτε το αρχείο αναφοράς.</translation>
    </message>
    <message>
        <source>Berichtsvorlage auswählen</source>
        <translation>Επιλογή προτύπου αναφοράς</translation>
    </message>
    <message>
        <source> Projektdatenblatt.pdf</source>
        <translation> Δελτίο στοιχείων έργου.pdf</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>Η βάση δεδομένων εξαγωγής δεν ήταν δυνατό να δημιουργηθεί!</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Εξαγωγή βασικών δεδομένων</translation>
    </message>
    <message>
        <source>Ein Stammdaten-Export ist für das Musterprojekt nicht möglich.</source>
        <translation>Η εξαγωγή βασικών δεδομένων δεν είναι δυνατή για το υπόδειγμα έργου.</translation>
    </message>
    <message>
        <source>Die Datei wird vor dem Exportieren der Stammdaten gespeichert!
Export der Stammdaten fortsetzen?</source>
        <translation>Το αρχείο αποθηκεύεται πριν από την εξαγωγή των βασικών δεδομένων!
Να συνεχιστεί η εξαγωγή των βασικών δεδομένων;</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>Η εξαγωγή βασικών δεδομένων δεν μπορεί να γίνει για αυτό το έγγραφο,
επειδή το αρχείο %1 είναι μόνο για ανάγνωση.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um den Stammdaten Export durchführen zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>Το έγγραφο δημιουργήθηκε με προηγούμενη έκδοση του προγράμματος.
Για να γίνει η εξαγωγή βασικών δεδομένων, πρέπει τώρα να αποθηκευτεί στην τρέχουσα μορφή αρχείου.
Τότε δεν θα μπορείτε πλέον να το επεξεργαστείτε με προηγούμενες εκδόσεις του προγράμματος.

Συνέχεια;</translation>
    </message>
    <message>
        <source>Die Stammdaten dieser Datei wurden bereits exportiert nach %0.
Export der Stammdaten fortsetzen?</source>
        <translation>Τα βασικά δεδομένα αυτού του αρχείου έχουν ήδη εξαχθεί στο %0.
Να συνεχιστεί η εξαγωγή των βασικών δεδομένων;</translation>
    </message>
    <message>
        <source>Sie können nicht in die Originaldatei exportieren!</source>
        <translation>Δεν μπορείτε να εξαγάγετε στο αρχικό αρχείο!</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die Dropbox Synchronisation eingeschaltet.

Dropbox Synchronisation jetzt ausschalten und für Datei 
%2
einschalten?</source>
        <translation>Για το αρχείο
%1
είναι ενεργοποιημένος ο συγχρονισμός Dropbox.

Να απενεργοποιηθεί τώρα ο συγχρονισμός Dropbox και να ενεργοποιηθεί για το αρχείο 
%2
;</translation>
    </message>
    <message>
        <source>Fehler bei Synchronisation der Autovervollständigen-Texte</source>
        <translation>Σφάλμα συγχρονισμού των κειμένων αυτόματης συμπλήρωσης</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Austausch-Datei für Autovervollständigen-Texte
%1:
%2

Die Autovervollständigen-Texte konnten nicht synchronisiert werden.</source>
        <translation>Σφάλμα κατά την ανάγνωση του αρχείου ανταλλαγής για κείμενα αυτόματης συμπλήρωσης
%1:
%2

Τα κείμενα αυτόματης συμπλήρωσης δεν ήταν δυνατό να συγχρονιστούν.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um das Dokument synchronisieren zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>Το έγγραφο δημιουργήθηκε με προηγούμενη έκδοση του προγράμματος.
Για να συγχρονιστεί, πρέπει τώρα να αποθηκευτεί στην τρέχουσα μορφή αρχείου.
Τότε δεν θα μπορείτε πλέον να το επεξεργαστείτε με προηγούμενες εκδόσεις του προγράμματος.

Συνέχεια;</translation>
    </message>
    <message>
        <source>Die Dropbox-Datei
%1
ist beschädigt oder keine vollständige Merkfolio-Datei.
Sie wurde nicht übernommen und nicht verändert; die Datei
%2
bleibt, wie sie war.</source>
        <translation>Το αρχείο Dropbox
%1
είναι κατεστραμμένο ή δεν είναι πλήρες αρχείο Merkfolio.
Δεν υιοθετήθηκε ούτε τροποποιήθηκε· το αρχείο
%2
παραμένει όπως ήταν.</translation>
    </message>
    <message>
        <source>Arbeitskopien früherer Sitzungen</source>
        <translation>Αντίγραφα εργασίας προηγούμενων περιόδων</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde ersetzt oder verschoben, seit sie geöffnet wurde. %2</source>
        <translation>Το αρχείο
%1
αντικαταστάθηκε ή μετακινήθηκε από τότε που άνοιξε. %2</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>Θέλετε να αποθηκεύσετε τις αλλαγές σε νέο αρχείο;</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.</source>
        <translation>Το έγγραφο άλλαξε.</translation>
    </message>
    <message>
        <source>Diese Datei ist nur zum Lesen geöffnet: Unter dem Namen ihrer Sperrdatei liegt eine Datei des Benutzers %1, die Merkfolio weder ändert noch entfernt. Ihre Änderungen können Sie über &apos;Datei&apos; und &apos;Speichern unter&apos; unter einem anderen Namen oder in einem anderen Ordner speichern.</source>
        <translation>Αυτό το αρχείο είναι ανοιχτό μόνο για ανάγνωση: με το όνομα του αρχείου κλειδώματός του υπάρχει ένα αρχείο του χρήστη %1, το οποίο το Merkfolio ούτε αλλάζει ούτε αφαιρεί. Μπορείτε να αποθηκεύσετε τις αλλαγές σας με άλλο όνομα ή σε άλλο φάκελο με την εντολή &apos;Αποθήκευση ως&apos; στο μενού &apos;Αρχείο&apos;.</translation>
    </message>
    <message>
        <source>Diese Datei ist nur zum Lesen geöffnet: Sie haben keine Schreibrechte für sie. Ihre Änderungen können Sie über &apos;Datei&apos; und &apos;Speichern unter&apos; unter einem anderen Namen oder in einem anderen Ordner speichern.</source>
        <translation>Αυτό το αρχείο είναι ανοιχτό μόνο για ανάγνωση: δεν έχετε δικαιώματα εγγραφής για αυτό. Μπορείτε να αποθηκεύσετε τις αλλαγές σας με άλλο όνομα ή σε άλλο φάκελο με την εντολή &apos;Αποθήκευση ως&apos; στο μενού &apos;Αρχείο&apos;.</translation>
    </message>
    <message>
        <source>%0 [schreibgeschützt] - Merkfolio</source>
        <translation>%0 [μόνο για ανάγνωση] - Merkfolio</translation>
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
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Vorherige Dateien...</source>
        <translation>Πρόσφατα αρχεία...</translation>
    </message>
    <message>
        <source>Synchronisierte Dateien...</source>
        <translation>Συγχρονισμένα αρχεία...</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Αναφορά</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Stammdaten</source>
        <translation>Βασικά δεδομένα</translation>
    </message>
    <message>
        <source>Firmen Im-/Export</source>
        <translation>Εισαγωγή/εξαγωγή εταιρειών</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Συγχρονισμός</translation>
    </message>
    <message>
        <source>Das ist die Synchronisation</source>
        <translation>Αυτός είναι ο συγχρονισμός</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <source>Export des Merkfolios </source>
        <translation>Εξαγωγή του Merkfolio </translation>
    </message>
    <message>
        <source>Export der Stammdaten </source>
        <translation>Εξαγωγή των βασικών δεδομένων </translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>Das ist die Firmenliste</source>
        <translation>Αυτή είναι η λίστα εταιρειών</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Erstellt ein neues Merkfolio</source>
        <translation>Δημιουργεί νέο Merkfolio</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Öffnet ein bestehendes Merkfolio </source>
        <translation>Ανοίγει υπάρχον Merkfolio </translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Speichert das aktive Merkfolio</source>
        <translation>Αποθηκεύει το ενεργό Merkfolio</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Τρέχουσα ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Druckt den aktuellen Bautagesbericht</source>
        <translation>Εκτυπώνει την τρέχουσα ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Druckt mehrere oder alle Bautagesberichte</source>
        <translation>Εκτυπώνει πολλές ή όλες τις ημερήσιες αναφορές</translation>
    </message>
    <message>
        <source>Leeres Formblatt</source>
        <translation>Κενό έντυπο</translation>
    </message>
    <message>
        <source>Druckt ein leeres Formblatt</source>
        <translation>Εκτυπώνει κενό έντυπο</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Λίστα εταιρειών</translation>
    </message>
    <message>
        <source>Druckt die Firmenliste</source>
        <translation>Εκτυπώνει τη λίστα εταιρειών</translation>
    </message>
    <message>
        <source>Druckereinstellungen</source>
        <translation>Ρυθμίσεις εκτυπωτή</translation>
    </message>
    <message>
        <source>Seitenansicht Baubericht</source>
        <translation>Προβολή σελίδας αναφοράς</translation>
    </message>
    <message>
        <source>Zeigt die Seitenansicht</source>
        <translation>Εμφανίζει την προβολή σελίδας</translation>
    </message>
    <message>
        <source>PDF-Datei vom aktuellen Bautagesbericht</source>
        <translation>Αρχείο PDF της τρέχουσας ημερήσιας αναφοράς</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Erstellt einen neuen Bautagesbericht</source>
        <translation>Δημιουργεί νέα ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Kopiert einen bestehenden Bautagesbericht</source>
        <translation>Αντιγράφει υπάρχουσα ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Löscht einen bestehenden Bautagesbericht</source>
        <translation>Διαγράφει υπάρχουσα ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Per E-Mail versenden</source>
        <translation>Αποστολή με e-mail</translation>
    </message>
    <message>
        <source>Emailversand des aktuellen Bautagesberichtes</source>
        <translation>Αποστολή της τρέχουσας ημερήσιας αναφοράς με e-mail</translation>
    </message>
    <message>
        <source>Baubericht für Pocket PC</source>
        <translation>Αναφορά για Pocket PC</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Baubericht aus Pocket PC</source>
        <translation>Αναφορά από Pocket PC</translation>
    </message>
    <message>
        <source>Import aus anderem Merkfolio</source>
        <translation>Εισαγωγή από άλλο Merkfolio</translation>
    </message>
    <message>
        <source>Projektdaten bearbeiten</source>
        <translation>Επεξεργασία στοιχείων έργου</translation>
    </message>
    <message>
        <source>Öffnet die Projektdaten zur Bearbeitung</source>
        <translation>Ανοίγει τα στοιχεία έργου για επεξεργασία</translation>
    </message>
    <message>
        <source>Logo hinzufügen / bearbeiten</source>
        <translation>Προσθήκη / επεξεργασία λογότυπου</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Startet die Suchfunktion</source>
        <translation>Ξεκινά την αναζήτηση</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Επιλέξτε γλώσσα</translation>
    </message>
    <message>
        <source>Statusleiste</source>
        <translation>Γραμμή κατάστασης</translation>
    </message>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Άνοιγμα άλμπουμ φωτογραφιών</translation>
    </message>
    <message>
        <source>Öffnet das Fotoalbum</source>
        <translation>Ανοίγει το άλμπουμ φωτογραφιών</translation>
    </message>
    <message>
        <source>Tips und Tricks</source>
        <translation>Συμβουλές και κόλπα</translation>
    </message>
    <message>
        <source>Startet die Merkfolio Hilfe</source>
        <translation>Ξεκινά τη βοήθεια του Merkfolio</translation>
    </message>
    <message>
        <source>Info über Merkfolio</source>
        <translation>Πληροφορίες για το Merkfolio</translation>
    </message>
    <message>
        <source>Erster Baubericht</source>
        <translation>Πρώτη αναφορά</translation>
    </message>
    <message>
        <source>Geht zum ersten Bautagesbericht</source>
        <translation>Μεταβαίνει στην πρώτη ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Vorheriger Baubericht</source>
        <translation>Προηγούμενη αναφορά</translation>
    </message>
    <message>
        <source>Geht zum vorherigen Bautagesbericht</source>
        <translation>Μεταβαίνει στην προηγούμενη ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Nächster Baubericht</source>
        <translation>Επόμενη αναφορά</translation>
    </message>
    <message>
        <source>Geht zum nächsten Bautagesbericht</source>
        <translation>Μεταβαίνει στην επόμενη ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Letzter Baubericht</source>
        <translation>Τελευταία αναφορά</translation>
    </message>
    <message>
        <source>Geht zum letzten Bautagesbericht</source>
        <translation>Μεταβαίνει στην τελευταία ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Geht zum eingegebenen Bautagesbericht</source>
        <translation>Μεταβαίνει στην ημερήσια αναφορά που καταχωρίστηκε</translation>
    </message>
    <message>
        <source>Platzhalter</source>
        <translation>Σύμβολο κράτησης θέσης</translation>
    </message>
    <message>
        <source>Nummer ändern</source>
        <translation>Αλλαγή αριθμού</translation>
    </message>
    <message>
        <source>Speichern/Verwerfen-Knöpfe</source>
        <translation>Κουμπιά αποθήκευσης/απόρριψης</translation>
    </message>
    <message>
        <source>Firmenliste für Pocket PC</source>
        <translation>Λίστα εταιρειών για Pocket PC</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Αλλαγή γραμματοσειρών</translation>
    </message>
    <message>
        <source>Texte ändern - Druck</source>
        <translation>Αλλαγή κειμένων - εκτύπωση</translation>
    </message>
    <message>
        <source>Texte ändern - Eingabe</source>
        <translation>Αλλαγή κειμένων - εισαγωγή</translation>
    </message>
    <message>
        <source>Textvorschläge verwenden</source>
        <translation>Χρήση προτάσεων κειμένου</translation>
    </message>
    <message>
        <source>Bildgröße Fotos einstellen</source>
        <translation>Ρύθμιση μεγέθους φωτογραφιών</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Λίστα ελαττωμάτων</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Ρυθμίσεις εκτύπωσης</translation>
    </message>
    <message>
        <source>Firmenliste bearbeiten</source>
        <translation>Επεξεργασία λίστας εταιρειών</translation>
    </message>
    <message>
        <source>Projektdatenblatt</source>
        <translation>Δελτίο στοιχείων έργου</translation>
    </message>
    <message>
        <source>Eigene Berichte...</source>
        <translation>Δικές σας αναφορές...</translation>
    </message>
    <message>
        <source>Eigene Berichte erstellen</source>
        <translation>Δημιουργία δικών σας αναφορών</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Αντίγραφα ασφαλείας</translation>
    </message>
    <message>
        <source>Nachtragen</source>
        <translation>Συμπλήρωση εκ των υστέρων</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Fügt einen neuen Bautagesbericht ein</source>
        <translation>Εισάγει νέα ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Stammdaten in neue Datei kopieren</source>
        <translation>Αντιγραφή βασικών δεδομένων σε νέο αρχείο</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Εξαγωγή βασικών δεδομένων</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Απενεργοποίηση ορθογραφικού ελέγχου</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Εμπόδια</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Καθυστερήσεις</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Εντολές</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Πρόσθετες εργασίες</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Δομικά υλικά</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Σημαντικές κατασκευαστικές εργασίες</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Σχέδια και έγγραφα</translation>
    </message>
    <message>
        <source>Einstellungen sichern/laden</source>
        <translation>Αποθήκευση/φόρτωση ρυθμίσεων</translation>
    </message>
    <message>
        <source>Import der Einstellungen</source>
        <translation>Εισαγωγή ρυθμίσεων</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Ορθογραφικός έλεγχος</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Μεταφόρτωση άλμπουμ φωτογραφιών</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Μορφή εξόδου στοιχείων εταιρείας</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten</source>
        <translation>Φύλλα ωρών προσωπικού εργοταξίου</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Χρήση μηχανημάτων</translation>
    </message>
    <message>
        <source>Für geöffnetes Merkfolio Dropbox-Synchronisation einschalten</source>
        <translation>Ενεργοποίηση συγχρονισμού Dropbox για το ανοιχτό Merkfolio</translation>
    </message>
    <message>
        <source>Für geöffnetes Merkfolio Dropbox-Synchronisation ausschalten</source>
        <translation>Απενεργοποίηση συγχρονισμού Dropbox για το ανοιχτό Merkfolio</translation>
    </message>
    <message>
        <source>Erst-Import eines Merkfolios von anderem Gerät per Dropbox</source>
        <translation>Πρώτη εισαγωγή Merkfolio από άλλη συσκευή μέσω Dropbox</translation>
    </message>
    <message>
        <source>Liste der Dateien mit eingeschalteter Synchronisation anzeigen</source>
        <translation>Εμφάνιση της λίστας αρχείων με ενεργό συγχρονισμό</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Merkfolios mit einem Mobilgerät?</source>
        <translation>Πώς συγχρονίζω Merkfolio με φορητή συσκευή;</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Merkfolios mit einem Notebook?</source>
        <translation>Πώς συγχρονίζω Merkfolio με φορητό υπολογιστή;</translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Καθαρισμός βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen einstellen</source>
        <translation>Ρύθμιση μεγέθους σκαριφημάτων</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Εξαγωγή εικόνων</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Άνοιγμα υποδείγματος έργου</translation>
    </message>
    <message>
        <source>Öffnet das Musterprojekt</source>
        <translation>Ανοίγει το υπόδειγμα έργου</translation>
    </message>
    <message>
        <source>Starthilfe</source>
        <translation>Πρώτα βήματα</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Ημερολόγιο αναφορών</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Ημερήσιες αναφορές</translation>
    </message>
    <message>
        <source>Import aus externer Adress-Datei</source>
        <translation>Εισαγωγή από εξωτερικό αρχείο διευθύνσεων</translation>
    </message>
    <message>
        <source>Import externer Adressdaten in die Firmenliste</source>
        <translation>Εισαγωγή εξωτερικών διευθύνσεων στη λίστα εταιρειών</translation>
    </message>
    <message>
        <source>Diktate verwalten</source>
        <translation>Διαχείριση υπαγορεύσεων</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation per Email</source>
        <translation>Εξαγωγή του Merkfolio για συγχρονισμό μέσω e-mail</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>Κάρτα SD</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation mit SD-Karte</source>
        <translation>Εξαγωγή του Merkfolio για συγχρονισμό με κάρτα SD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Export des Merkfolios für die Synchronisation über USB-Kabel</source>
        <translation>Εξαγωγή του Merkfolio για συγχρονισμό μέσω καλωδίου USB</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation per Email</source>
        <translation>Εξαγωγή των βασικών δεδομένων για συγχρονισμό μέσω e-mail</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation mit SD-Karte</source>
        <translation>Εξαγωγή των βασικών δεδομένων για συγχρονισμό με κάρτα SD</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation über USB-Kabel</source>
        <translation>Εξαγωγή των βασικών δεδομένων για συγχρονισμό μέσω καλωδίου USB</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Importiert Bautagesberichte aus einer Synchronisationsdatei</source>
        <translation>Εισάγει ημερήσιες αναφορές από αρχείο συγχρονισμού</translation>
    </message>
    <message>
        <source>Import von Bauberichten</source>
        <translation>Εισαγωγή αναφορών</translation>
    </message>
</context>
<context>
    <name>HNXMasterDataFile</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Το αρχείο %1 δεν ήταν δυνατό να εγγραφεί.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei.</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος στον δίσκο.</translation>
    </message>
</context>
<context>
    <name>HNXOutputFile</name>
    <message>
        <source>Der Ordner
%1
kann nicht geöffnet werden: %2</source>
        <translation>Ο φάκελος
%1
δεν μπορεί να ανοίξει: %2</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
kann Merkfolio nicht nachsehen: %2</source>
        <translation>Στο όνομα
%1
το Merkfolio δεν μπορεί να ελέγξει τι υπάρχει: %2</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist in Gebrauch: ein Programm hält sie gesperrt, so wie Merkfolio ein geöffnetes Merkfolio und seine Sperrdatei hält, oder Merkfolio kann das nicht prüfen. Merkfolio ersetzt sie nicht; bitte wählen Sie einen anderen Namen.</source>
        <translation>Το αρχείο
%1
είναι σε χρήση: ένα πρόγραμμα το κρατά κλειδωμένο, όπως το Merkfolio κρατά ένα ανοιχτό ημερολόγιο και το αρχείο κλειδώματός του, ή το Merkfolio δεν μπορεί να το ελέγξει. Το Merkfolio δεν το αντικαθιστά· επιλέξτε άλλο όνομα.</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht geschrieben.</source>
        <translation>Το αρχείο δεν γράφτηκε.</translation>
    </message>
</context>
<context>
    <name>HNXOutputSelectDialog</name>
    <message>
        <source>Ausgabe wählen</source>
        <translation>Επιλογή εξόδου</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Αποθήκευση ως &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>Ε&amp;κτύπωση</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Ακύρωση</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumDialog</name>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Άνοιγμα άλμπουμ φωτογραφιών</translation>
    </message>
    <message>
        <source>Wählen Sie das Layout des Fotoalbums:</source>
        <translation>Επιλέξτε τη διάταξη του άλμπουμ φωτογραφιών:</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Διάταξη άλμπουμ φωτογραφιών:</translation>
    </message>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Πίνακας φωτογραφιών με κείμενα</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Στήλη φωτογραφιών με κείμενα</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Στήλη φωτογραφιών μόνο με σχόλια φωτογραφιών</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Επιλογή δικής σας διάταξης</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>Σφάλμα στο αρχείο %1 γραμμή %2!

Μήνυμα:
%3</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumUploadDialog</name>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Πίνακας φωτογραφιών με κείμενα</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Στήλη φωτογραφιών με κείμενα</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Στήλη φωτογραφιών μόνο με σχόλια φωτογραφιών</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Επιλογή δικής σας διάταξης</translation>
    </message>
    <message>
        <source>Das Fotoalbum umfasst %1 Fotos.</source>
        <translation>Το άλμπουμ φωτογραφιών περιλαμβάνει %1 φωτογραφίες.</translation>
    </message>
    <message>
        <source>Fotos pro Seite:</source>
        <translation>Φωτογραφίες ανά σελίδα:</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Μεταφόρτωση άλμπουμ φωτογραφιών</translation>
    </message>
    <message>
        <source>Passwort speichern</source>
        <translation>Αποθήκευση κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Hochladen</source>
        <translation>Μεταφόρτωση</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Κεντρικός υπολογιστής</translation>
    </message>
    <message>
        <source>z.B.: domain.de</source>
        <translation>π.χ.: domain.gr</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>Αναγνωριστικό χρήστη</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Ziel-Dateiname 
(inkl. Pfad)</source>
        <translation>Όνομα αρχείου προορισμού 
(με διαδρομή)</translation>
    </message>
    <message>
        <source>z.B.: projekte/projekt-1/fotos.html</source>
        <translation>π.χ.: erga/ergo-1/fotografies.html</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Διάταξη άλμπουμ φωτογραφιών:</translation>
    </message>
    <message>
        <source>Das Passwort konnte nicht im Schlüsselbund gespeichert werden.</source>
        <translation>Ο κωδικός πρόσβασης δεν ήταν δυνατό να αποθηκευτεί στην κλειδοθήκη.</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Επιλογή αρχείου διάταξης</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Αρχεία διάταξης άλμπουμ φωτογραφιών (*.js)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Es ist kein Merkfolio geöffnet.</source>
        <translation>Δεν είναι ανοιχτό κανένα Merkfolio.</translation>
    </message>
    <message>
        <source>Sie müssen ein Layout auswählen!</source>
        <translation>Πρέπει να επιλέξετε διάταξη!</translation>
    </message>
    <message>
        <source>Sie müssen einen Hostnamen eingeben!</source>
        <translation>Πρέπει να καταχωρίσετε όνομα κεντρικού υπολογιστή!</translation>
    </message>
    <message>
        <source>Sie müssen eine User-ID eingeben!</source>
        <translation>Πρέπει να καταχωρίσετε αναγνωριστικό χρήστη!</translation>
    </message>
    <message>
        <source>Sie müssen ein Passwort eingeben!</source>
        <translation>Πρέπει να καταχωρίσετε κωδικό πρόσβασης!</translation>
    </message>
    <message>
        <source>Sie müssen einen Dateinamen eingeben!</source>
        <translation>Πρέπει να καταχωρίσετε όνομα αρχείου!</translation>
    </message>
    <message>
        <source>Fehlende Eingabe</source>
        <translation>Λείπει καταχώριση</translation>
    </message>
    <message>
        <source>Hochladen wird vorbereitet.</source>
        <translation>Προετοιμασία μεταφόρτωσης.</translation>
    </message>
    <message>
        <source>Layout-Script
%1
konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Το σενάριο διάταξης
%1
δεν ήταν δυνατό να ανοίξει.
Το άλμπουμ φωτογραφιών δεν ήταν δυνατό να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: HTML-Datei wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Σφάλμα στο σενάριο διάταξης: το αρχείο HTML δεν δημιουργήθηκε.
Το άλμπουμ φωτογραφιών δεν ήταν δυνατό να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: Foto-Ordner wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Σφάλμα στο σενάριο διάταξης: ο φάκελος φωτογραφιών δεν δημιουργήθηκε.
Το άλμπουμ φωτογραφιών δεν ήταν δυνατό να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Το αρχείο προέλευσης είναι κενό.
Το άλμπουμ φωτογραφιών δεν ήταν δυνατό να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>Hochladen abgebrochen.</source>
        <translation>Η μεταφόρτωση ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Der Pfad 
 %1 
existiert nicht auf dem Server!
Sollen die nötigen Ordner angelegt werden?</source>
        <translation>Η διαδρομή 
 %1 
δεν υπάρχει στον διακομιστή!
Να δημιουργηθούν οι απαραίτητοι φάκελοι;</translation>
    </message>
    <message>
        <source>Dateizugriff fehlgeschlagen.</source>
        <translation>Η πρόσβαση στο αρχείο απέτυχε.</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da ein Verzeichnis mit dem Namen %1 existiert!</source>
        <translation>Η μεταφόρτωση δεν είναι δυνατή, επειδή υπάρχει φάκελος με το όνομα %1!</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits auf dem Server!
Soll die Datei überschrieben werden?</source>
        <translation>Το αρχείο %1 υπάρχει ήδη στον διακομιστή!
Να αντικατασταθεί το αρχείο;</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da eine Datei mit dem Namen %1 existiert!</source>
        <translation>Η μεταφόρτωση δεν είναι δυνατή, επειδή υπάρχει αρχείο με το όνομα %1!</translation>
    </message>
    <message>
        <source>Der Ordner
%1
existiert bereits auf dem Server!
Sollen die Foto-Dateien in diesen Ordner hochgeladen werden?
ACHTUNG: Existierende Foto-Dateien werden ohne weitere Nachfrage überschrieben!</source>
        <translation>Ο φάκελος
%1
υπάρχει ήδη στον διακομιστή!
Να μεταφορτωθούν τα αρχεία φωτογραφιών σε αυτόν τον φάκελο;
ΠΡΟΣΟΧΗ: τα υπάρχοντα αρχεία φωτογραφιών αντικαθίστανται χωρίς άλλη ερώτηση!</translation>
    </message>
    <message>
        <source>Hochladen: </source>
        <translation>Μεταφόρτωση: </translation>
    </message>
    <message>
        <source>Hochladen:  %1</source>
        <translation>Μεταφόρτωση:  %1</translation>
    </message>
    <message>
        <source>Hochladen fehlgeschlagen.</source>
        <translation>Η μεταφόρτωση απέτυχε.</translation>
    </message>
    <message>
        <source>Verbinden...</source>
        <translation>Σύνδεση...</translation>
    </message>
    <message>
        <source>Verbinden fehlgeschlagen.</source>
        <translation>Η σύνδεση απέτυχε.</translation>
    </message>
    <message>
        <source>Anmelden...</source>
        <translation>Είσοδος...</translation>
    </message>
    <message>
        <source>Anmelden fehlgeschlagen.</source>
        <translation>Η είσοδος απέτυχε.</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Συνδέθηκε</translation>
    </message>
    <message>
        <source>FTP-Fehler</source>
        <translation>Σφάλμα FTP</translation>
    </message>
    <message>
        <source>Hochladen beendet.</source>
        <translation>Η μεταφόρτωση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?</source>
        <translation>Θέλετε πράγματι να ακυρώσετε τη μεταφόρτωση του άλμπουμ φωτογραφιών;</translation>
    </message>
</context>
<context>
    <name>HNXPhotoAlbumUploadSuccessDialog</name>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Μεταφόρτωση άλμπουμ φωτογραφιών</translation>
    </message>
    <message>
        <source>Das Hochladen des Fotoalbums wurde erfolgreich beendet.

Sie haben jetzt die Möglichkeit, den Browser mit der URL des Fotoalbums zu starten.
</source>
        <translation>Η μεταφόρτωση του άλμπουμ φωτογραφιών ολοκληρώθηκε με επιτυχία.

Μπορείτε τώρα να ανοίξετε το πρόγραμμα περιήγησης με τη διεύθυνση URL του άλμπουμ.
</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Browser starten</source>
        <translation>Άνοιγμα προγράμματος περιήγησης</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>HNXPhotoManagerWidget</name>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Προσθήκη εικόνων</translation>
    </message>
    <message>
        <source>Diese Dateien konnten nicht als Bild gelesen werden und wurden nicht übernommen:
%1</source>
        <translation>Αυτά τα αρχεία δεν ήταν δυνατό να διαβαστούν ως εικόνες και δεν προστέθηκαν:
%1</translation>
    </message>
    <message>
        <source>Fotos auswählen</source>
        <translation>Επιλογή φωτογραφιών</translation>
    </message>
    <message>
        <source>Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Φωτογραφίες (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Fotos-Ordner wählen</source>
        <translation>Επιλογή φακέλου φωτογραφιών</translation>
    </message>
    <message>
        <source>Sie haben 1 Bild zum Löschen ausgewählt.
Soll dieses Bild tatsächlich gelöscht werden?</source>
        <translation>Επιλέξατε 1 εικόνα για διαγραφή.
Να διαγραφεί πράγματι αυτή η εικόνα;</translation>
    </message>
    <message>
        <source>Sie haben %1 Bilder zum Löschen ausgewählt.
Sollen diese Bilder tatsächlich gelöscht werden?</source>
        <translation>Επιλέξατε %1 εικόνες για διαγραφή.
Να διαγραφούν πράγματι αυτές οι εικόνες;</translation>
    </message>
    <message>
        <source>Bild löschen</source>
        <translation>Διαγραφή εικόνας</translation>
    </message>
    <message>
        <source>Alle Bilder löschen</source>
        <translation>Διαγραφή όλων των εικόνων</translation>
    </message>
    <message>
        <source>Sollen tatsächlich ALLE Bilder gelöscht werden?</source>
        <translation>Να διαγραφούν πράγματι ΟΛΕΣ οι εικόνες;</translation>
    </message>
    <message>
        <source>Bild um 90° nach links drehen</source>
        <translation>Περιστροφή εικόνας 90° αριστερά</translation>
    </message>
    <message>
        <source>Bild um 90° nach rechts drehen</source>
        <translation>Περιστροφή εικόνας 90° δεξιά</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Περιστροφή εικόνας 180°</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Εξαγωγή εικόνων</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits.
</source>
        <translation>Το αρχείο
%1
υπάρχει ήδη.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Αντικατάσταση αρχείου</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Sie haben kein Bild ausgewählt!</source>
        <translation>Δεν επιλέξατε εικόνα!</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Εξαγωγή εικόνας</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Σφάλμα κατά την εξαγωγή του αρχείου
%1</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Επιλογή φακέλου εξαγωγής</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation>Υπάρχει ήδη αρχείο
%1
στον φάκελο προορισμού.
Θέλετε να αντικαταστήσετε το αρχείο;</translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation>Δεν εξήχθη καμία εικόνα.</translation>
    </message>
    <message>
        <source>%1 Bilder wurden exportiert.</source>
        <translation>Εξήχθησαν %1 εικόνες.</translation>
    </message>
</context>
<context>
    <name>HNXPictureReader</name>
    <message>
        <source>Das Bild &quot;%1&quot; ist mit %2 × %3 Pixeln zu groß; Bilder bis %4 Megapixel können übernommen werden.</source>
        <translation>Η εικόνα «%1» με %2 × %3 εικονοστοιχεία είναι πολύ μεγάλη· μπορούν να προστεθούν εικόνες έως %4 megapixel.</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; ist unvollständig: die Datei endet, bevor das Bild zu Ende ist.</source>
        <translation>Η εικόνα «%1» είναι ελλιπής: το αρχείο τελειώνει πριν από το τέλος της εικόνας.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht als Bild gelesen werden.</source>
        <translation>Το αρχείο «%1» δεν μπορεί να διαβαστεί ως εικόνα.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein Foto: übernommen werden Bilder im Format JPEG, PNG, BMP, GIF und TIFF.</source>
        <translation>Το αρχείο «%1» δεν είναι φωτογραφία: μπορούν να προστεθούν εικόνες σε μορφή JPEG, PNG, BMP, GIF και TIFF.</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; ist in mehr als %2 Durchgängen gespeichert; so aufwendig gespeicherte Bilder werden nicht übernommen.</source>
        <translation>Η εικόνα «%1» είναι αποθηκευμένη σε περισσότερα από %2 περάσματα· εικόνες αποθηκευμένες με τόσο περίπλοκο τρόπο δεν προστίθενται.</translation>
    </message>
    <message>
        <source>Das Prüfen des Bildes &quot;%1&quot; dauert zu lange; es wird nicht übernommen.</source>
        <translation>Ο έλεγχος της εικόνας &quot;%1&quot; διαρκεί πολύ· δεν μεταφέρεται.</translation>
    </message>
</context>
<context>
    <name>HNXPlacementPlan</name>
    <message>
        <source>Dateien eines Layouts</source>
        <translation>Αρχεία μιας διάταξης</translation>
    </message>
    <message>
        <source>%1: wieder die frühere Datei</source>
        <translation>%1: ξανά το προηγούμενο αρχείο</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs ist entfernt</source>
        <translation>%1: το αρχείο της εκτέλεσης αφαιρέθηκε</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs; die frühere Datei liegt unter
%2</source>
        <translation>%1: το αρχείο της εκτέλεσης· το προηγούμενο αρχείο βρίσκεται στο
%2</translation>
    </message>
    <message>
        <source>%1: die Datei des Laufs; die frühere Datei ist nicht mehr da</source>
        <translation>%1: το αρχείο της εκτέλεσης· το προηγούμενο αρχείο δεν υπάρχει πια</translation>
    </message>
    <message>
        <source>%1: die frühere Datei liegt unter
%2</source>
        <translation>%1: το προηγούμενο αρχείο βρίσκεται στο
%2</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, nachdem alle Dateien eines Layouts ihre Namen eingenommen hatten. Beim Start wurden die Dateien entfernt, die sie ersetzt hatten:

%1</source>
        <translation>Το Merkfolio τερματίστηκε αφού όλα τα αρχεία μιας διάταξης είχαν πάρει τα ονόματά τους. Κατά την εκκίνηση αφαιρέθηκαν τα αρχεία που αντικατέστησαν:

%1</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, während die Dateien eines Layouts ihre Namen einnahmen. Beim Start wurde das zurückgenommen:

%1</source>
        <translation>Το Merkfolio τερματίστηκε ενώ τα αρχεία μιας διάταξης έπαιρναν τα ονόματά τους. Κατά την εκκίνηση αυτό αναιρέθηκε:

%1</translation>
    </message>
    <message>
        <source>Merkfolio wurde beendet, während die Dateien eines Layouts ihre Namen einnahmen. Beim Start ließ sich das nicht ganz zurücknehmen:

%1</source>
        <translation>Το Merkfolio τερματίστηκε ενώ τα αρχεία μιας διάταξης έπαιρναν τα ονόματά τους. Κατά την εκκίνηση αυτό δεν αναιρέθηκε πλήρως:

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
        <translation>Το αρχείο
%1
υπάρχει ήδη.
Θέλετε να το αντικαταστήσετε;</translation>
    </message>
</context>
<context>
    <name>HNXPrintPreviewWidget</name>
    <message>
        <source>&lt;b&gt;Seite %1/%2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Σελίδα %1/%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HNXPrintPreviewWidgetClass</name>
    <message>
        <source>Druckvorschau</source>
        <translation>Προεπισκόπηση εκτύπωσης</translation>
    </message>
    <message>
        <source>&lt;b&gt;Seite 0/0&lt;/b&gt;</source>
        <translation>&lt;b&gt;Σελίδα 0/0&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextModel</name>
    <message>
        <source>Fehler in Parametern</source>
        <translation>Σφάλμα στις παραμέτρους</translation>
    </message>
    <message>
        <source>Anzahl oder Format der Parameter stimmt nicht!
Möchten Sie den Text trotzdem ändern?</source>
        <translation>Ο αριθμός ή η μορφή των παραμέτρων δεν ταιριάζει!
Θέλετε παρ&apos; όλα αυτά να αλλάξετε το κείμενο;</translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation>Αλλαγή κειμένου</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Πρότυπο</translation>
    </message>
    <message>
        <source>Druckausgabe</source>
        <translation>Εκτυπωμένη έξοδος</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextsEditor</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Απόρριψη αλλαγών</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Να απορριφθούν οι αλλαγές;</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Σφάλμα αρχείου</translation>
    </message>
    <message>
        <source>Die Drucktexte konnten nicht gespeichert werden.
Überprüfen Sie Ihre Schreibrechte für die Einstellungen.</source>
        <translation>Τα κείμενα εκτύπωσης δεν ήταν δυνατό να αποθηκευτούν.
Ελέγξτε τα δικαιώματα εγγραφής σας για τις ρυθμίσεις.</translation>
    </message>
</context>
<context>
    <name>HNXPrintTextsEditorClass</name>
    <message>
        <source>Drucktexte ändern</source>
        <translation>Αλλαγή κειμένων εκτύπωσης</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Επαναφορά εργοστασιακών ρυθμίσεων</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>HNXPrivateRoot</name>
    <message>
        <source>Die Höchstzahl der Benutzer-Namensräume ist erreicht (user.max_user_namespaces, oder wie tief sie ineinander liegen dürfen).</source>
        <translation>Έχει επιτευχθεί ο μέγιστος αριθμός χώρων ονομάτων χρηστών (user.max_user_namespaces, ή το βάθος στο οποίο επιτρέπεται να βρίσκονται ο ένας μέσα στον άλλο).</translation>
    </message>
    <message>
        <source>Benutzer-Namensräume sind auf diesem System für Sie abgeschaltet oder verboten.</source>
        <translation>Οι χώροι ονομάτων χρηστών είναι απενεργοποιημένοι ή απαγορευμένοι για εσάς σε αυτό το σύστημα.</translation>
    </message>
</context>
<context>
    <name>HNXProjectDataWidget</name>
    <message>
        <source>Projektname</source>
        <translation>Όνομα έργου</translation>
    </message>
    <message>
        <source>Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!</source>
        <translation>Μην ξεχάσετε να τοποθετήσετε το όνομα του έργου στην κεφαλίδα (συνιστάται)!</translation>
    </message>
    <message>
        <source>- leer -</source>
        <translation>- κενό -</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Ειδικότητα</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Επώνυμο</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Εταιρεία</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Οδός</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Τ.Κ.</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Πόλη</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Τηλέφωνο</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Φαξ</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Κινητό</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Wählen Sie Feld %1 des personenbezogenen Formats.
 Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Επιλέξτε το πεδίο %1 της μορφής για πρόσωπα.
 Επιλέξτε &apos;- κενό -&apos; για να μην εμφανίζεται αυτό το πεδίο.</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 4 des personenbezogenen Formats.
Dieses Feld wird in Klammern ausgegeben.
Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Επιλέξτε το πεδίο 4 της μορφής για πρόσωπα.
Αυτό το πεδίο εμφανίζεται σε παρένθεση.
Επιλέξτε &apos;- κενό -&apos; για να μην εμφανίζεται αυτό το πεδίο.</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Θέλετε πράγματι να αφαιρέσετε την επιλεγμένη καταχώριση;</translation>
    </message>
    <message numerus="yes">
        <source>Der gewählte Eintrag wird noch in %n Bautagesbericht(en) verwendet; dort fehlt er nach dem Entfernen.</source>
        <translation>
            <numerusform>Η επιλεγμένη καταχώριση χρησιμοποιείται ακόμη σε %n ημερήσια αναφορά· εκεί θα λείπει μετά την αφαίρεση.</numerusform>
            <numerusform>Η επιλεγμένη καταχώριση χρησιμοποιείται ακόμη σε %n ημερήσιες αναφορές· εκεί θα λείπει μετά την αφαίρεση.</numerusform>
        </translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Αφαίρεση καταχώρισης</translation>
    </message>
</context>
<context>
    <name>HNXProjectDataWidgetClass</name>
    <message>
        <source>Projektname</source>
        <translation>Όνομα έργου</translation>
    </message>
    <message>
        <source>Projektnummer</source>
        <translation>Αριθμός έργου</translation>
    </message>
    <message>
        <source>Kopfzeile links</source>
        <translation>Κεφαλίδα αριστερά</translation>
    </message>
    <message>
        <source>Kopfzeile mitte</source>
        <translation>Κεφαλίδα κέντρο</translation>
    </message>
    <message>
        <source>Kopfzeile rechts</source>
        <translation>Κεφαλίδα δεξιά</translation>
    </message>
    <message>
        <source>Fußzeile links</source>
        <translation>Υποσέλιδο αριστερά</translation>
    </message>
    <message>
        <source>Fußzeile mitte</source>
        <translation>Υποσέλιδο κέντρο</translation>
    </message>
    <message>
        <source>Fußzeile rechts</source>
        <translation>Υποσέλιδο δεξιά</translation>
    </message>
    <message>
        <source>Projektanschrift</source>
        <translation>Διεύθυνση έργου</translation>
    </message>
    <message>
        <source>Projektbeschreibung</source>
        <translation>Περιγραφή έργου</translation>
    </message>
    <message>
        <source>Adresse 1</source>
        <translation>Διεύθυνση 1</translation>
    </message>
    <message>
        <source>Adresse 2</source>
        <translation>Διεύθυνση 2</translation>
    </message>
    <message>
        <source>Adresse 3</source>
        <translation>Διεύθυνση 3</translation>
    </message>
    <message>
        <source>Projektdaten</source>
        <translation>Στοιχεία έργου</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Λίστα εταιρειών</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Μορφή εξόδου στοιχείων εταιρείας</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Firmen importieren</source>
        <translation>Εισαγωγή εταιρειών</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Projektname:</source>
        <translation>Όνομα έργου:</translation>
    </message>
    <message>
        <source>Projektnummer:</source>
        <translation>Αριθμός έργου:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Αριστερά:</translation>
    </message>
    <message>
        <source>Mitte:</source>
        <translation>Κέντρο:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Δεξιά:</translation>
    </message>
    <message>
        <source>Kopfzeile:</source>
        <translation>Κεφαλίδα:</translation>
    </message>
    <message>
        <source>Fußzeile:</source>
        <translation>Υποσέλιδο:</translation>
    </message>
    <message>
        <source>Leere Kategorien (Anwesende Personen, Tagesdaten, etc...) im Ausdruck und in der PDF-Ausgabe anzeigen.</source>
        <translation>Εμφάνιση κενών κατηγοριών (παρόντα πρόσωπα, στοιχεία ημέρας κ.λπ...) στην εκτύπωση και στην έξοδο PDF.</translation>
    </message>
    <message>
        <source>Daten für Projektdatenblatt wählen</source>
        <translation>Επιλογή δεδομένων για το δελτίο στοιχείων έργου</translation>
    </message>
    <message>
        <source>Projektbeteiligte</source>
        <translation>Συμμετέχοντες στο έργο</translation>
    </message>
    <message>
        <source>Text %1:</source>
        <translation>Κείμενο %1:</translation>
    </message>
    <message>
        <source>Beispiel:</source>
        <translation>Παράδειγμα:</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Επαναφορά εργοστασιακών ρυθμίσεων</translation>
    </message>
    <message>
        <source>Dieses Feld in Klammern setzen</source>
        <translation>Τοποθέτηση αυτού του πεδίου σε παρένθεση</translation>
    </message>
    <message>
        <source>Personenbezogenes Ausgabeformat</source>
        <translation>Μορφή εξόδου για πρόσωπα</translation>
    </message>
    <message>
        <source>Das personenbezogene Format findet Verwendung in allen Tabellen, in denen ein Vorgang direkt einer Person</source>
        <translation>Η μορφή για πρόσωπα χρησιμοποιείται σε όλους τους πίνακες στους οποίους ένα συμβάν αντιστοιχίζεται άμεσα σε πρόσωπο</translation>
    </message>
    <message>
        <source>und nicht nur einer Firma zugeordnet wird. </source>
        <translation>και όχι μόνο σε εταιρεία. </translation>
    </message>
    <message>
        <source>Firmenbezogenes Ausgabeformat</source>
        <translation>Μορφή εξόδου για εταιρείες</translation>
    </message>
    <message>
        <source>Das firmenbezogene Format wird in den Tabellen angeboten, in denen ein Vorgang dem Verantwortungsbereich</source>
        <translation>Η μορφή για εταιρείες προσφέρεται στους πίνακες στους οποίους ένα συμβάν αντιστοιχίζεται στην ευθύνη</translation>
    </message>
    <message>
        <source>einer Firma zugeordnet wird und unabhängig von einzelnen Personen ist.</source>
        <translation>μιας εταιρείας και δεν εξαρτάται από μεμονωμένα πρόσωπα.</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Συμμετέχοντες στο έργο</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Ειδικότητες/κατασκευαστικές εταιρείες</translation>
    </message>
</context>
<context>
    <name>HNXReportData</name>
    <message>
        <source>Es ist keine Merkfolio-Datei geöffnet.</source>
        <translation>Δεν είναι ανοιχτό κανένα αρχείο Merkfolio.</translation>
    </message>
    <message>
        <source>Die Merkfolio-Datei kann nicht nur zum Lesen benutzt werden:
%1</source>
        <translation>Το αρχείο Merkfolio δεν μπορεί να χρησιμοποιηθεί μόνο για ανάγνωση:
%1</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage darf nur lesen (SELECT).</source>
        <translation>Το ερώτημα &quot;%1&quot; του προτύπου αναφοράς επιτρέπεται μόνο να διαβάζει (SELECT).</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage ist fehlerhaft:
%2</source>
        <translation>Το ερώτημα &quot;%1&quot; του προτύπου αναφοράς είναι εσφαλμένο:
%2</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage nennt den unbekannten Parameter :%2.</source>
        <translation>Το ερώτημα &quot;%1&quot; του προτύπου αναφοράς αναφέρει την άγνωστη παράμετρο :%2.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage ist fehlgeschlagen:
%2</source>
        <translation>Το ερώτημα &quot;%1&quot; του προτύπου αναφοράς απέτυχε:
%2</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; der Berichtsvorlage wurde abgebrochen: die Abfragen einer Berichtsvorlage dürfen zusammen höchstens %2 Sekunden dauern.</source>
        <translation>Το ερώτημα &quot;%1&quot; του προτύπου αναφοράς διακόπηκε: τα ερωτήματα ενός προτύπου αναφοράς μπορούν να διαρκέσουν συνολικά το πολύ %2 δευτερόλεπτα.</translation>
    </message>
    <message>
        <source>Die Abfragen der Berichtsvorlage liefern mehr als %1 Zeilen (bei Abfrage &quot;%2&quot;); so viele kann ein Bericht nicht fassen.</source>
        <translation>Τα ερωτήματα του προτύπου αναφοράς επιστρέφουν περισσότερες από %1 γραμμές (στο ερώτημα &quot;%2&quot;)· μια αναφορά δεν μπορεί να χωρέσει τόσες.</translation>
    </message>
    <message>
        <source>Die Abfragen der Berichtsvorlage liefern mehr als %1 MB Daten (bei Abfrage &quot;%2&quot;); so viel kann ein Bericht nicht fassen.</source>
        <translation>Τα ερωτήματα του προτύπου αναφοράς επιστρέφουν περισσότερα από %1 MB δεδομένων (στο ερώτημα &quot;%2&quot;)· μια αναφορά δεν μπορεί να χωρέσει τόσα.</translation>
    </message>
</context>
<context>
    <name>HNXReportSynchronisation</name>
    <message>
        <source>Datenbankfehler</source>
        <translation>Σφάλμα βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;%1&apos; der Datei
%2
 konnte nicht importiert werden.
%3</source>
        <translation>Ο πίνακας &apos;%1&apos; του αρχείου
%2
 δεν ήταν δυνατό να εισαχθεί.
%3</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Σφάλμα αρχείου</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Σφάλμα κατά το άνοιγμα του αρχείου
%1:
%2</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>Το αρχείο λείπει</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Σφάλμα συγχρονισμού</translation>
    </message>
    <message>
        <source>Die Datei 
%1
kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>Το αρχείο 
%1
δεν μπορεί να εισαχθεί, επειδή δεν είναι έγκυρο αρχείο ανταλλαγής.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>Το αρχείο %1 δεν μπορεί να εισαχθεί, επειδή δεν είναι έγκυρο αρχείο ανταλλαγής.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Merkfolio Software nicht kompatibel.
Für den Import ist ein Update der Merkfolio Software erforderlich.</source>
        <translation>Η μορφή του αρχείου ανταλλαγής 
%1
δεν είναι συμβατή με αυτή την έκδοση του λογισμικού Merkfolio.
Για την εισαγωγή απαιτείται ενημέρωση του λογισμικού Merkfolio.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Merkfolio Software nicht kompatibel.
Die Austauschdatei wurde mit einer älteren Version der Merkfolio Software erstellt.</source>
        <translation>Η μορφή του αρχείου ανταλλαγής 
%1
δεν είναι συμβατή με αυτή την έκδοση του λογισμικού Merkfolio.
Το αρχείο ανταλλαγής δημιουργήθηκε με παλαιότερη έκδοση του λογισμικού Merkfolio.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nur in das Merkfolio %2 importiert werden.

Bitte beachten Sie, dass Merkfolio-Dateien bei Verwendung der Synchronisation aus diesem Grund nicht umbenannt werden dürfen.</source>
        <translation>Το αρχείο %1 μπορεί να εισαχθεί μόνο στο Merkfolio %2.

Σημειώστε ότι για αυτόν τον λόγο τα αρχεία Merkfolio δεν επιτρέπεται να μετονομάζονται όταν χρησιμοποιείται συγχρονισμός.</translation>
    </message>
    <message>
        <source>Das Erstelldatum der Austauschdatei fehlt.
Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.
</source>
        <translation>Λείπει η ημερομηνία δημιουργίας του αρχείου ανταλλαγής.
Το αρχείο %1 δεν μπορεί να εισαχθεί, επειδή δεν είναι έγκυρο αρχείο ανταλλαγής.
</translation>
    </message>
    <message>
        <source>Stammdaten Synchronisation</source>
        <translation>Συγχρονισμός βασικών δεδομένων</translation>
    </message>
    <message>
        <source>Die Stammdaten der Austauschdatei %1 werden nicht importiert, da bereits aktuellere Stammdaten in das Merkfolio importiert wurden.</source>
        <translation>Τα βασικά δεδομένα του αρχείου ανταλλαγής %1 δεν εισάγονται, επειδή έχουν ήδη εισαχθεί νεότερα βασικά δεδομένα στο Merkfolio.</translation>
    </message>
    <message>
        <source>Fehlerhafte Projektdaten in der Austauschdatei 
%1.
Die Projektdaten konnten nicht importiert werden.</source>
        <translation>Εσφαλμένα στοιχεία έργου στο αρχείο ανταλλαγής 
%1.
Τα στοιχεία έργου δεν ήταν δυνατό να εισαχθούν.</translation>
    </message>
    <message>
        <source>Die Datei
%1
 enthält keinen gültigen Bericht.
%2</source>
        <translation>Το αρχείο
%1
 δεν περιέχει έγκυρη αναφορά.
%2</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Μη έγκυρος αριθμός αναφοράς </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>Δεν μπορείτε να δημιουργήσετε αναφορά με αριθμό μεγαλύτερο από 99999.
Μειώστε τον μεγαλύτερο αριθμό αναφοράς ή δημιουργήστε νέο αρχείο.</translation>
    </message>
    <message>
        <source>
Nach dem Import von Berichten sollte das Merkfolio gespeichert werden.
</source>
        <translation>
Μετά την εισαγωγή αναφορών πρέπει να αποθηκευτεί το Merkfolio.
</translation>
    </message>
    <message>
        <source>Ergebnis der Synchronisation</source>
        <translation>Αποτέλεσμα του συγχρονισμού</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden erfolgreich importiert:

</source>
        <translation>Οι εξής αναφορές εισήχθησαν με επιτυχία:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da bereits eine aktuellere Version des Berichts importiert wurde:

</source>
        <translation>Οι εξής αναφορές δεν εισήχθησαν, επειδή έχει ήδη εισαχθεί νεότερη έκδοση της αναφοράς:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da der Baubericht abgeschlossen ist:

</source>
        <translation>Οι εξής αναφορές δεν εισήχθησαν, επειδή η αναφορά είναι ολοκληρωμένη:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da sie bereits gelöscht wurden:

</source>
        <translation>Οι εξής αναφορές δεν εισήχθησαν, επειδή έχουν ήδη διαγραφεί:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden aufgrund von Datenbankfehlern nicht importiert:

</source>
        <translation>Οι εξής αναφορές δεν εισήχθησαν λόγω σφαλμάτων της βάσης δεδομένων:

</translation>
    </message>
    <message>
        <source>Bericht %1 als Bericht %2 
</source>
        <translation>Αναφορά %1 ως αναφορά %2 
</translation>
    </message>
    <message>
        <source>Bericht %1
</source>
        <translation>Αναφορά %1
</translation>
    </message>
    <message>
        <source>Der Import ist nicht möglich, da nach dem Abschließen von Berichten der Stammdatenexport an das mobile Gerät nicht durchgeführt wurde.
Bitte aktualisieren Sie zunächst die Stammdaten in der App und wiederholen Sie anschließend die Synchronisation.</source>
        <translation>Η εισαγωγή δεν είναι δυνατή, επειδή μετά την ολοκλήρωση αναφορών δεν έγινε η εξαγωγή βασικών δεδομένων στη φορητή συσκευή.
Ενημερώστε πρώτα τα βασικά δεδομένα στην εφαρμογή και έπειτα επαναλάβετε τον συγχρονισμό.</translation>
    </message>
    <message>
        <source>Fehler in der Importdatei 
%1
.Die Stammdatentabelle &apos;hnx&apos; ist nicht belegt.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Σφάλμα στο αρχείο εισαγωγής 
%1
.Ο πίνακας βασικών δεδομένων &apos;hnx&apos; είναι κενός.

 Επικοινωνήστε με την υποστήριξη.</translation>
    </message>
    <message>
        <source>Die Firmenliste in der Importdatei ist leer.
Soll die gesamte Firmenliste des Merkfolios gelöscht werden?</source>
        <translation>Η λίστα εταιρειών στο αρχείο εισαγωγής είναι κενή.
Να διαγραφεί ολόκληρη η λίστα εταιρειών του Merkfolio;</translation>
    </message>
    <message>
        <source>Firmenliste löschen</source>
        <translation>Διαγραφή λίστας εταιρειών</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;hnx&apos; der Datei
%1
 konnte nicht importiert werden.
%2</source>
        <translation>Ο πίνακας &apos;hnx&apos; του αρχείου
%1
 δεν ήταν δυνατό να εισαχθεί.
%2</translation>
    </message>
    <message>
        <source>Fehler beim Import der Firmenliste der Importdatei
%1.
Das Anlegen eines Firmeneintrags ist fehlgeschlagen.
Die Firmenliste wurde nicht importiert.</source>
        <translation>Σφάλμα κατά την εισαγωγή της λίστας εταιρειών του αρχείου εισαγωγής
%1.
Η δημιουργία καταχώρισης εταιρείας απέτυχε.
Η λίστα εταιρειών δεν εισήχθη.</translation>
    </message>
    <message>
        <source>Fehler beim Import der Importdatei 
%1.
Die Firmenliste konnte nicht gelöscht werden.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Σφάλμα κατά την εισαγωγή του αρχείου εισαγωγής 
%1.
Η λίστα εταιρειών δεν ήταν δυνατό να διαγραφεί.

 Επικοινωνήστε με την υποστήριξη.</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;company&apos; der Datei
%1
 konnte nicht importiert werden.
%2</source>
        <translation>Ο πίνακας &apos;company&apos; του αρχείου
%1
 δεν ήταν δυνατό να εισαχθεί.
%2</translation>
    </message>
    <message>
        <source>Update der Tabelle &apos;id_generator&apos; ist fehlgeschlagen. (Import-Datei %1)
Die Firmenliste wurde nicht importiert.

%2</source>
        <translation>Η ενημέρωση του πίνακα &apos;id_generator&apos; απέτυχε. (Αρχείο εισαγωγής %1)
Η λίστα εταιρειών δεν εισήχθη.

%2</translation>
    </message>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Συγχρονισμός Dropbox</translation>
    </message>
    <message>
        <source>Dropbox-Synchronisation läuft.</source>
        <translation>Ο συγχρονισμός Dropbox βρίσκεται σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Baubericht %1 von %2 wird importiert ...</source>
        <translation>Εισάγεται η αναφορά %1 από %2 ...</translation>
    </message>
    <message>
        <source>Baubericht-Synchronisation</source>
        <translation>Συγχρονισμός αναφορών</translation>
    </message>
    <message>
        <source>Der importierte Baubericht %1 ist neuer als der Baubericht mit der höchsten Bauberichts-Nummer: %2.
Soll er fortlaufend nummeriert und in %3 umbenannt werden?</source>
        <translation>Η εισαγόμενη αναφορά %1 είναι νεότερη από την αναφορά με τον μεγαλύτερο αριθμό: %2.
Να αριθμηθεί διαδοχικά και να μετονομαστεί σε %3;</translation>
    </message>
    <message>
        <source>Baubericht umbenennen</source>
        <translation>Μετονομασία αναφοράς</translation>
    </message>
    <message>
        <source>Alle weiteren genauso behandeln</source>
        <translation>Ίδια αντιμετώπιση για όλες τις επόμενες</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Beim Speichern des Merkfolios ist ein Fehler aufgetreten!</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την αποθήκευση του Merkfolio!</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Εξαγωγή βασικών δεδομένων</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da Sie für die Datei 
%1
 keine Schreibrechte besitzen.</source>
        <translation>Η εξαγωγή βασικών δεδομένων δεν μπορεί να γίνει για αυτό το έγγραφο,
επειδή δεν έχετε δικαιώματα εγγραφής για το αρχείο 
%1
.</translation>
    </message>
    <message>
        <source>Neues Merkfolio</source>
        <translation>Νέο Merkfolio</translation>
    </message>
    <message>
        <source>Das Merkfolio wurde noch nicht gespeichert.
Sie müssen das Dokument vor dem Export speichern.</source>
        <translation>Το Merkfolio δεν έχει αποθηκευτεί ακόμη.
Πρέπει να αποθηκεύσετε το έγγραφο πριν από την εξαγωγή.</translation>
    </message>
    <message>
        <source>Merkfolio speichern</source>
        <translation>Αποθήκευση Merkfolio</translation>
    </message>
    <message>
        <source>Merkfolio (*.mf2)</source>
        <translation>Merkfolio (*.mf2)</translation>
    </message>
    <message>
        <source>Die Merkfolio-Datei wurde nicht gefunden!</source>
        <translation>Το αρχείο Merkfolio δεν βρέθηκε!</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Επιλογή φακέλου εξαγωγής</translation>
    </message>
    <message>
        <source>Das Merkfolio konnte nicht in den Export-Ordner kopiert werden.
%1
%2</source>
        <translation>Το Merkfolio δεν ήταν δυνατό να αντιγραφεί στον φάκελο εξαγωγής.
%1
%2</translation>
    </message>
    <message>
        <source>Datenbank-Export</source>
        <translation>Εξαγωγή βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Das Merkfolio wurde erfolgreich in den Export-Ordner kopiert.</source>
        <translation>Το Merkfolio αντιγράφηκε με επιτυχία στον φάκελο εξαγωγής.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und kopieren Sie die Datei %1 auf das Gerät.</source>
        <translation>Συνδέστε τώρα τη συσκευή σας με καλώδιο USB και αντιγράψτε το αρχείο %1 στη συσκευή.</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>Η βάση δεδομένων εξαγωγής δεν ήταν δυνατό να δημιουργηθεί!</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export konnte nicht durchgeführt werden!</source>
        <translation>Η εξαγωγή βασικών δεδομένων δεν ήταν δυνατό να γίνει!</translation>
    </message>
    <message>
        <source>Austauschdatei (*.mdd)</source>
        <translation>Αρχείο ανταλλαγής (*.mdd)</translation>
    </message>
    <message>
        <source>Stammdaten-Export</source>
        <translation>Εξαγωγή βασικών δεδομένων</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export wurde erfolgreich durchgeführt.</source>
        <translation>Η εξαγωγή βασικών δεδομένων ολοκληρώθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und verschieben Sie die Datei %1 auf das Gerät.</source>
        <translation>Συνδέστε τώρα τη συσκευή σας με καλώδιο USB και μετακινήστε το αρχείο %1 στη συσκευή.</translation>
    </message>
    <message>
        <source>Aufgrund von Fehlern beim Import der Austauschdatei 
%1.
wurde die Synchronisation abgebrochen.
Bitte wenden Sie sich an den Support.</source>
        <translation>Λόγω σφαλμάτων κατά την εισαγωγή του αρχείου ανταλλαγής 
%1.
ο συγχρονισμός ακυρώθηκε.
Επικοινωνήστε με την υποστήριξη.</translation>
    </message>
    <message>
        <source>Import einer Austauschdatei</source>
        <translation>Εισαγωγή αρχείου ανταλλαγής</translation>
    </message>
    <message>
        <source>Import der Austauschdatei läuft.</source>
        <translation>Η εισαγωγή του αρχείου ανταλλαγής βρίσκεται σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Jetzt speichern</source>
        <translation>Αποθήκευση τώρα</translation>
    </message>
    <message>
        <source>Später speichern</source>
        <translation>Αποθήκευση αργότερα</translation>
    </message>
    <message>
        <source>Importierte Austauschdatei %1 löschen</source>
        <translation>Διαγραφή του εισαγμένου αρχείου ανταλλαγής %1</translation>
    </message>
    <message>
        <source>Die Austauschdatei
%1
konnte nicht gelöscht werden.
Bitte löschen Sie diese Datei manuell.</source>
        <translation>Το αρχείο ανταλλαγής
%1
δεν ήταν δυνατό να διαγραφεί.
Διαγράψτε αυτό το αρχείο χειροκίνητα.</translation>
    </message>
    <message>
        <source>Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.

</source>
        <translation>Λόγω σφάλματος εισαγωγής δεν εισήχθησαν όλα τα αρχεία ανταλλαγής.

</translation>
    </message>
    <message>
        <source>Folgende Austauschdateien wurden importiert:

</source>
        <translation>Εισήχθησαν τα εξής αρχεία ανταλλαγής:

</translation>
    </message>
    <message>
        <source>
Folgende Austauschdateien wurden nicht oder nur teilweise importiert:

</source>
        <translation>
Τα εξής αρχεία ανταλλαγής δεν εισήχθησαν ή εισήχθησαν μόνο εν μέρει:

</translation>
    </message>
    <message>
        <source>Bericht %1-%2 als Bericht %3-%4 
</source>
        <translation>Αναφορά %1-%2 ως αναφορά %3-%4 
</translation>
    </message>
    <message>
        <source>Bericht %1-%2
</source>
        <translation>Αναφορά %1-%2
</translation>
    </message>
    <message>
        <source>Baubericht vom %1 ohne gültige Nummer: importiert als Bericht %2
</source>
        <translation>Αναφορά της %1 χωρίς έγκυρο αριθμό: εισήχθη ως αναφορά %2
</translation>
    </message>
    <message>
        <source>Bericht %1 ohne gültiges Datum: importiert mit dem Datum %2
</source>
        <translation>Αναφορά %1 χωρίς έγκυρη ημερομηνία: εισήχθη με ημερομηνία %2
</translation>
    </message>
    <message>
        <source>Bericht %1: Dokument %2 liegt nicht im Dokumentordner und wurde nicht übernommen
</source>
        <translation>Αναφορά %1: το έγγραφο %2 δεν βρίσκεται στον φάκελο εγγράφων και δεν μεταφέρθηκε
</translation>
    </message>
    <message>
        <source>Bei folgenden Bauberichten waren Angaben der Austauschdatei ungültig und wurden ersetzt:

</source>
        <translation>Στις ακόλουθες αναφορές, στοιχεία του αρχείου ανταλλαγής ήταν άκυρα και αντικαταστάθηκαν:

</translation>
    </message>
    <message>
        <source>Das Lesen der Austauschdatei 
%1
dauert zu lange und wurde abgebrochen.
Die Datei wurde nicht importiert.</source>
        <translation>Η ανάγνωση του αρχείου ανταλλαγής 
%1
διήρκεσε πολύ και διακόπηκε.
Το αρχείο δεν εισήχθη.</translation>
    </message>
    <message>
        <source>Das Erstelldatum %2 der Austauschdatei 
%1
liegt in der Zukunft.
Die Datei kann nicht importiert werden. Bitte prüfen Sie Datum und Uhrzeit des mobilen Geräts und dieses Computers.</source>
        <translation>Η ημερομηνία δημιουργίας %2 του αρχείου ανταλλαγής 
%1
βρίσκεται στο μέλλον.
Το αρχείο δεν μπορεί να εισαχθεί. Ελέγξτε την ημερομηνία και την ώρα της φορητής συσκευής και αυτού του υπολογιστή.</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Εικόνα %1</translation>
    </message>
    <message>
        <source>Bericht %1: %2 Das Foto wurde ohne Bild übernommen.
</source>
        <translation>Αναφορά %1: %2 Η φωτογραφία εισήχθη χωρίς την εικόνα της.
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da die Austauschdatei einen anderen Bericht mit derselben Kennung enthält, der importiert wurde:

</source>
        <translation>Οι εξής αναφορές δεν εισήχθησαν, επειδή το αρχείο ανταλλαγής περιέχει άλλη αναφορά με το ίδιο αναγνωριστικό, η οποία εισήχθη:

</translation>
    </message>
    <message>
        <source>Aus der Austauschdatei %1 wurde nichts importiert: ihre Änderungen konnten nicht in das Merkfolio geschrieben werden (ein Datenbankfehler, etwa ein voller Datenträger).
</source>
        <translation>Από το αρχείο ανταλλαγής %1 δεν εισήχθη τίποτα: οι αλλαγές του δεν μπόρεσαν να γραφτούν στο Merkfolio (σφάλμα βάσης δεδομένων, π.χ. γεμάτος δίσκος).
</translation>
    </message>
    <message>
        <source>Aus der Austauschdatei %1 wurde nichts importiert: das Lesen der Datei dauerte zu lange und wurde abgebrochen.
</source>
        <translation>Από το αρχείο ανταλλαγής %1 δεν εισήχθη τίποτα: η ανάγνωση του αρχείου διήρκεσε πολύ και διακόπηκε.
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte der Datei wurden deshalb nicht importiert:

</source>
        <translation>Γι&apos; αυτό οι ακόλουθες αναφορές έργου του αρχείου δεν εισήχθησαν:

</translation>
    </message>
    <message>
        <source>Folgende Austauschdateien wurden bei einer früheren Synchronisation nicht importiert, da das Lesen der Datei zu lange dauerte:

</source>
        <translation>Τα ακόλουθα αρχεία ανταλλαγής δεν εισήχθησαν σε προηγούμενο συγχρονισμό, επειδή η ανάγνωση του αρχείου διήρκεσε πολύ:

</translation>
    </message>
    <message>
        <source>
Sie werden nicht mehr von selbst importiert. Sie können sie mit dem Befehl &quot;Import von Bauberichten&quot; importieren.

</source>
        <translation>
Δεν εισάγονται πλέον αυτόματα. Μπορείτε να τα εισαγάγετε με την εντολή &quot;Εισαγωγή αναφορών&quot;.

</translation>
    </message>
    <message>
        <source>Für ihre Kopie ist im Ordner für temporäre Dateien
%1
nicht genug Platz frei (nötig sind %2 MB, frei sind %3 MB).</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος για το αντίγραφό του στον φάκελο προσωρινών αρχείων
%1
(απαιτούνται %2 MB, ελεύθερα %3 MB).</translation>
    </message>
    <message>
        <source>Die Austauschdatei 
%1
wurde nicht importiert. %2

Sie bleibt liegen und wird bei einer späteren Synchronisation erneut gelesen.</source>
        <translation>Το αρχείο ανταλλαγής 
%1
δεν εισήχθη. %2

Παραμένει στη θέση του και θα διαβαστεί ξανά σε έναν επόμενο συγχρονισμό.</translation>
    </message>
    <message>
        <source>Austauschdatei geändert</source>
        <translation>Το αρχείο ανταλλαγής άλλαξε</translation>
    </message>
    <message>
        <source>Die Austauschdatei
%1
wurde nach dem Import ersetzt oder geändert. Sie wurde deshalb nicht gelöscht, damit ihr neuer Inhalt nicht verloren geht; er wird beim nächsten Import übernommen.</source>
        <translation>Το αρχείο ανταλλαγής
%1
αντικαταστάθηκε ή άλλαξε μετά την εισαγωγή. Γι&apos; αυτό δεν διαγράφηκε, ώστε να μη χαθεί το νέο του περιεχόμενο· θα ληφθεί στην επόμενη εισαγωγή.</translation>
    </message>
</context>
<context>
    <name>HNXReportTemplate</name>
    <message>
        <source>Die Datei enthält kein XML-Element.</source>
        <translation>Το αρχείο δεν περιέχει στοιχείο XML.</translation>
    </message>
    <message>
        <source>Das äußere Element muss &lt;report&gt; sein.</source>
        <translation>Το εξωτερικό στοιχείο πρέπει να είναι &lt;report&gt;.</translation>
    </message>
    <message>
        <source>Unbekanntes Element &lt;%1&gt;.</source>
        <translation>Άγνωστο στοιχείο &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>Ungültige Zahl &quot;%1&quot; im Attribut %2.</source>
        <translation>Μη έγκυρος αριθμός &quot;%1&quot; στο χαρακτηριστικό %2.</translation>
    </message>
    <message>
        <source>Ungültiger Wert &quot;%1&quot; im Attribut %2.</source>
        <translation>Μη έγκυρη τιμή &quot;%1&quot; στο χαρακτηριστικό %2.</translation>
    </message>
    <message>
        <source>Element &lt;%1&gt; braucht einen Namen aus Buchstaben, Ziffern und _.</source>
        <translation>Το στοιχείο &lt;%1&gt; χρειάζεται όνομα από γράμματα, ψηφία και _.</translation>
    </message>
    <message>
        <source>Unbekanntes Papierformat &quot;%1&quot;.</source>
        <translation>Άγνωστο μέγεθος χαρτιού &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unbekannte Ausrichtung &quot;%1&quot;.</source>
        <translation>Άγνωστος προσανατολισμός &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; ist doppelt vorhanden.</source>
        <translation>Το ερώτημα &quot;%1&quot; υπάρχει δύο φορές.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; ist nicht (vorher) vereinbart.</source>
        <translation>Το ερώτημα &quot;%1&quot; δεν έχει δηλωθεί (προηγουμένως).</translation>
    </message>
    <message>
        <source>Element &lt;detail&gt; braucht ein &lt;band&gt;.</source>
        <translation>Το στοιχείο &lt;detail&gt; χρειάζεται ένα &lt;band&gt;.</translation>
    </message>
    <message>
        <source>Ungültige Farbe &quot;%1&quot;.</source>
        <translation>Μη έγκυρο χρώμα &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 kann nicht geöffnet werden.</source>
        <translation>Το πρότυπο αναφοράς %1 δεν μπορεί να ανοίξει.</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 ist fehlerhaft:
%2</source>
        <translation>Το πρότυπο αναφοράς %1 είναι εσφαλμένο:
%2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Γραμμή %1: %2</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 ist größer als %2 MB und damit keine Berichtsvorlage.</source>
        <translation>Το πρότυπο αναφοράς %1 είναι μεγαλύτερο από %2 MB και επομένως δεν είναι πρότυπο αναφοράς.</translation>
    </message>
</context>
<context>
    <name>HNXScriptBuiltIns</name>
    <message>
        <source>Das Array ist zu lang (%1 Elemente, höchstens %2).</source>
        <translation>Ο πίνακας είναι πολύ μεγάλος (%1 στοιχεία, το πολύ %2).</translation>
    </message>
    <message>
        <source>Der Text wäre zu lang (höchstens %1 Zeichen).</source>
        <translation>Το κείμενο θα ήταν πολύ μεγάλο (το πολύ %1 χαρακτήρες).</translation>
    </message>
    <message>
        <source>Das Array wäre zu lang (%1 Elemente, höchstens %2).</source>
        <translation>Ο πίνακας θα ήταν πολύ μεγάλος (%1 στοιχεία, το πολύ %2).</translation>
    </message>
    <message>
        <source>Das Array wäre zu lang (mehr als %1 Elemente).</source>
        <translation>Ο πίνακας θα ήταν πολύ μεγάλος (περισσότερα από %1 στοιχεία).</translation>
    </message>
    <message>
        <source>Die Werte sind zu tief ineinander verschachtelt (mehr als %1 Ebenen).</source>
        <translation>Οι τιμές είναι εμφωλευμένες πολύ βαθιά (περισσότερα από %1 επίπεδα).</translation>
    </message>
</context>
<context>
    <name>HNXScriptConfinement</name>
    <message>
        <source>Layout %1: %2</source>
        <translation>Διάταξη %1: %2</translation>
    </message>
    <message>
        <source>Das Script %1 hat seine Verbindung zum Programm geschlossen und wurde beendet.</source>
        <translation>Το σενάριο %1 έκλεισε τη σύνδεσή του με το πρόγραμμα και τερματίστηκε.</translation>
    </message>
    <message>
        <source>Das Script %1 hat %2 Sekunden lang weder gerechnet noch etwas gemeldet und wurde beendet.</source>
        <translation>Το σενάριο %1 δεν υπολόγισε ούτε ανέφερε τίποτα για %2 δευτερόλεπτα και τερματίστηκε.</translation>
    </message>
    <message>
        <source>Zuletzt meldete es:</source>
        <translation>Η τελευταία του έξοδος:</translation>
    </message>
    <message>
        <source>Die Kopie des Merkfolios für das Script konnte nicht geöffnet werden.</source>
        <translation>Δεν ήταν δυνατό να ανοίξει το αντίγραφο του ημερολογίου για το σενάριο.</translation>
    </message>
    <message>
        <source>Das Merkfolio konnte für das Script nicht kopiert werden: %1</source>
        <translation>Δεν ήταν δυνατή η αντιγραφή του ημερολογίου για το σενάριο: %1</translation>
    </message>
    <message>
        <source>Das Script %1 konnte nicht gestartet werden: %2</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του σεναρίου %1: %2</translation>
    </message>
    <message>
        <source>Das Script %1 lief samt der Arbeit, die es dem Programm auftrug, länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>Το σενάριο %1, μαζί με την εργασία που ανέθεσε στο πρόγραμμα, εκτελέστηκε περισσότερο από %2 δευτερόλεπτα και διακόπηκε.</translation>
    </message>
    <message>
        <source>Das Script %1 hat zu lange Nachrichten geschickt und wurde abgebrochen.</source>
        <translation>Το σενάριο %1 έστειλε πολύ μεγάλα μηνύματα και διακόπηκε.</translation>
    </message>
    <message>
        <source>Das Script %1 hat dem Programm eine Nachricht geschickt, die es nicht lesen kann (keine Zahl, die es fassen kann, oder kein JSON), und wurde abgebrochen:
%2</source>
        <translation>Το σενάριο %1 έστειλε στο πρόγραμμα ένα μήνυμα που δεν μπορεί να διαβάσει (αριθμό που δεν χωράει ή όχι JSON) και διακόπηκε:
%2</translation>
    </message>
    <message>
        <source>Das Script %1 brauchte mehr als %2 Sekunden Rechenzeit und wurde abgebrochen.</source>
        <translation>Το σενάριο %1 χρειάστηκε περισσότερα από %2 δευτερόλεπτα χρόνου επεξεργαστή και διακόπηκε.</translation>
    </message>
    <message>
        <source>Das Script %1 ist abgestürzt und wurde beendet (Signal %2). Das Programm und das Merkfolio sind davon nicht betroffen.</source>
        <translation>Το σενάριο %1 κατέρρευσε και τερματίστηκε (σήμα %2). Το πρόγραμμα και το ημερολόγιο δεν επηρεάζονται.</translation>
    </message>
    <message>
        <source>Das Script %1 hat das Programm zu oft um etwas gebeten (höchstens %2 Meldungen, %3 Übersetzungen und %4 Aufforderungen zum Öffnen) und wurde abgebrochen.</source>
        <translation>Το σενάριο %1 ζήτησε κάτι από το πρόγραμμα πάρα πολλές φορές (το πολύ %2 μηνύματα, %3 μεταφράσεις και %4 αιτήματα ανοίγματος) και διακόπηκε.</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 Dateien angelegt und wurde abgebrochen.</source>
        <translation>Το σενάριο %1 δημιούργησε περισσότερα από %2 αρχεία και διακόπηκε.</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 MB in Dateien geschrieben und wurde abgebrochen.</source>
        <translation>Το σενάριο %1 έγραψε περισσότερα από %2 MB σε αρχεία και διακόπηκε.</translation>
    </message>
    <message>
        <source>Das Script %1 meldete %2 weitere Fehler, die nicht angezeigt werden.</source>
        <translation>Το σενάριο %1 ανέφερε %2 ακόμη σφάλματα, τα οποία δεν εμφανίζονται.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Prozesse, die vor ihm gestartet wurden, ließen sich nicht beenden.</source>
        <translation>Το σενάριο %1 δεν εκτελέστηκε: διεργασίες που ξεκίνησαν πριν από αυτό δεν μπόρεσαν να τερματιστούν.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System verweigerte den Filter, der ihm Netzverbindungen, neue Prozesse und das Starten von Programmen verwehrt (%2).</source>
        <translation>Το σενάριο %1 δεν εκτελέστηκε: το σύστημα αρνήθηκε το φίλτρο που του απαγορεύει συνδέσεις δικτύου, νέες διεργασίες και την εκκίνηση προγραμμάτων (%2).</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System verweigerte die Beschränkung auf seine Ordner (%2).</source>
        <translation>Το σενάριο %1 δεν εκτελέστηκε: το σύστημα αρνήθηκε τον περιορισμό του στους φακέλους του (%2).</translation>
    </message>
    <message>
        <source>Das Script %1 hat mehr als %2 Threads gestartet und wurde abgebrochen.</source>
        <translation>Το σενάριο %1 ξεκίνησε περισσότερα από %2 νήματα και διακόπηκε.</translation>
    </message>
    <message>
        <source>Das Script %1 wurde nicht ausgeführt: Das System lässt das Programm das Layout nicht einschränken. Es beschränkt die Dateizugriffe nicht durch den Kernel (Landlock), und es gibt dem Script keinen eigenen Namensraum, in dem nur seine Ordner zu sehen sind:
%2
Ohne eines von beiden könnte ein Layout alle Ihre Dateien und Ihre anderen Programme erreichen.</source>
        <translation>Το σενάριο %1 δεν εκτελέστηκε: το σύστημα δεν επιτρέπει στο πρόγραμμα να περιορίσει τη διάταξη. Δεν περιορίζει την πρόσβαση σε αρχεία μέσω του πυρήνα (Landlock) και δεν δίνει στο σενάριο δικό του χώρο ονομάτων, στον οποίο φαίνονται μόνο οι φάκελοί του:
%2
Χωρίς ένα από τα δύο, μια διάταξη θα μπορούσε να φτάσει σε όλα τα αρχεία σας και στα άλλα προγράμματά σας.</translation>
    </message>
    <message>
        <source>Die Dateien, die es im Ordner des Albums angelegt hat, wurden entfernt.</source>
        <translation>Τα αρχεία που δημιούργησε στον φάκελο του άλμπουμ αφαιρέθηκαν.</translation>
    </message>
</context>
<context>
    <name>HNXScriptDocument</name>
    <message>
        <source>zur&amp;uumlck</source>
        <translation>πίσω</translation>
    </message>
    <message>
        <source>weiter</source>
        <translation>επόμενο</translation>
    </message>
    <message>
        <source>Fotoalbum: </source>
        <translation>Άλμπουμ φωτογραφιών: </translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Ελαττώματα:</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Καθυστερήσεις:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Σημαντικές κατασκευαστικές εργασίες:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Έλεγχοι / μετρήσεις:</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Ροές εργασιών: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Δοκίμια:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Κατασκευάστηκαν δοκίμια. Βλ. το συνημμένο πρωτόκολλο.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Σχέδια και έγγραφα:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Παραδόθηκε σε: %1</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Εξοπλισμός και μηχανήματα:</translation>
    </message>
    <message>
        <source>Stillstandsgründe: </source>
        <translation>Αιτίες ακινησίας: </translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Mängel</source>
        <translation>Φωτογραφία %1 από %2 για ελαττώματα</translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Φωτογραφία %1 από %2 για σημαντικές κατασκευαστικές εργασίες</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Mängel</source>
        <translation>Φωτογραφία %1 από %2 από ελαττώματα</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Wichtige Baumaßnahmen</source>
        <translation>Φωτογραφία %1 από %2 από σημαντικές κατασκευαστικές εργασίες</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Εικόνες των καταγεγραμμένων ελαττωμάτων</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Εικόνα %1 από %2 για ελαττώματα</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Εικόνες σημαντικών κατασκευαστικών εργασιών</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Εικόνα %1 από %2 για σημαντικές κατασκευαστικές εργασίες</translation>
    </message>
    <message>
        <source>Das Layout kann das Merkfolio nicht ändern: Es läuft mit einer Kopie, die nur zum Lesen geöffnet ist.</source>
        <translation>Η διάταξη δεν μπορεί να αλλάξει το ημερολόγιο: εκτελείται με ένα αντίγραφο που είναι ανοιχτό μόνο για ανάγνωση.</translation>
    </message>
</context>
<context>
    <name>HNXScriptEnv</name>
    <message>
        <source>Die Script-Datei %1 wurde nicht gefunden!</source>
        <translation>Το αρχείο σεναρίου %1 δεν βρέθηκε!</translation>
    </message>
    <message>
        <source>Ein oder zwei Parameter erwartet (%1)</source>
        <translation>Αναμένονται μία ή δύο παράμετροι (%1)</translation>
    </message>
    <message>
        <source>Der erste Parameter muss ein String sein</source>
        <translation>Η πρώτη παράμετρος πρέπει να είναι συμβολοσειρά</translation>
    </message>
    <message>
        <source>Der zweite Parameter muss ein String sein</source>
        <translation>Η δεύτερη παράμετρος πρέπει να είναι συμβολοσειρά</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Επιλογή αρχείου διάταξης</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Αρχεία διάταξης άλμπουμ φωτογραφιών (*.js)</translation>
    </message>
    <message>
        <source>%1.pdf</source>
        <translation>%1.pdf</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Αναφορά %2.pdf</translation>
    </message>
    <message>
        <source>%1 - Formular.pdf</source>
        <translation>%1 - Έντυπο.pdf</translation>
    </message>
    <message>
        <source>PDF erzeugen</source>
        <translation>Δημιουργία PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Das Script %1 lief länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>Το σενάριο %1 εκτελούνταν για περισσότερα από %2 δευτερόλεπτα και διακόπηκε.</translation>
    </message>
    <message>
        <source>Die Seiten der Druck-Ansicht brauchten länger als %1 Sekunden und wurden nicht alle erstellt.</source>
        <translation>Οι σελίδες της προβολής εκτύπωσης χρειάστηκαν περισσότερο από %1 δευτερόλεπτα και δεν δημιουργήθηκαν όλες.</translation>
    </message>
    <message>
        <source>Das Script hat eine Änderung des Merkfolios nicht abgeschlossen; seine Änderungen wurden rückgängig gemacht.</source>
        <translation>Το σενάριο δεν ολοκλήρωσε μια αλλαγή του Merkfolio· οι αλλαγές του αναιρέθηκαν.</translation>
    </message>
    <message>
        <source>Das Script %1 lief samt der Arbeit, die es dem Programm auftrug, länger als %2 Sekunden und wurde abgebrochen.</source>
        <translation>Το σενάριο %1, μαζί με την εργασία που ανέθεσε στο πρόγραμμα, έτρεξε περισσότερο από %2 δευτερόλεπτα και διακόπηκε.</translation>
    </message>
    <message>
        <source>Das Script %1 brauchte mehr als %2 MB Speicher und wurde abgebrochen.</source>
        <translation>Το σενάριο %1 χρειάστηκε περισσότερα από %2 MB μνήμης και διακόπηκε.</translation>
    </message>
    <message>
        <source>Die Änderungen des Scripts am Merkfolio wurden rückgängig gemacht.</source>
        <translation>Οι αλλαγές του σεναρίου στο Merkfolio αναιρέθηκαν.</translation>
    </message>
    <message>
        <source>Die Änderungen des Scripts konnten nicht in das Merkfolio geschrieben werden und wurden rückgängig gemacht.</source>
        <translation>Οι αλλαγές του σεναρίου δεν μπόρεσαν να γραφτούν στο Merkfolio και αναιρέθηκαν.</translation>
    </message>
    <message>
        <source>Die Änderungen, die das Script am Merkfolio vorgenommen hat, sind geblieben.</source>
        <translation>Οι αλλαγές που έκανε το σενάριο στο Merkfolio παρέμειναν.</translation>
    </message>
    <message>
        <source>Das Script %1 hat einen Text von mehr als %2 Zeichen zusammengesetzt und wurde abgebrochen.</source>
        <translation>Το σενάριο %1 συνέθεσε κείμενο με περισσότερους από %2 χαρακτήρες και διακόπηκε.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του φακέλου %1.</translation>
    </message>
    <message>
        <source>Das Layout %1 gibt %2 Seiten an, hat aber nur %3 geschrieben. Das Fotoalbum wurde nicht erstellt.</source>
        <translation>Η διάταξη %1 δηλώνει %2 σελίδες, αλλά έγραψε μόνο %3. Το φωτογραφικό άλμπουμ δεν δημιουργήθηκε.</translation>
    </message>
    <message>
        <source>Ein Text des Berichts ist mit %1 Zeichen zu lang für die Druck-Ansicht; sie zeigt nur seine ersten %2 Zeichen.</source>
        <translation>Ένα κείμενο της αναφοράς είναι πολύ μεγάλο για την προβολή εκτύπωσης, με %1 χαρακτήρες· εμφανίζονται μόνο οι πρώτοι %2 χαρακτήρες του.</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Άλμπουμ φωτογραφιών</translation>
    </message>
</context>
<context>
    <name>HNXScriptGuiAPI</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
</context>
<context>
    <name>HNXScriptIoAPI</name>
    <message>
        <source>Das Script hält zu viele Dateien zugleich offen (höchstens %1).</source>
        <translation>Το σενάριο κρατά ανοιχτά πάρα πολλά αρχεία ταυτόχρονα (το πολύ %1).</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört dem Benutzer %2. Das Script darf nur eigene Dateien beschreiben; sie blieb, wie sie war.</source>
        <translation>Το αρχείο
%1
ανήκει στον χρήστη %2. Το σενάριο επιτρέπεται να γράφει μόνο σε δικά σας αρχεία· το αρχείο έμεινε όπως ήταν.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wurde nicht geschrieben: %2</source>
        <translation>Το αρχείο
%1
δεν γράφτηκε: %2</translation>
    </message>
</context>
<context>
    <name>HNXScriptIoStream</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Το αρχείο %1 δεν ήταν δυνατό να εγγραφεί:
%2</translation>
    </message>
</context>
<context>
    <name>HNXScriptRunFiles</name>
    <message>
        <source>Die Datei unter diesem Namen wurde während des Laufs entfernt.</source>
        <translation>Το αρχείο με αυτό το όνομα αφαιρέθηκε κατά την εκτέλεση.</translation>
    </message>
    <message>
        <source>Die Datei unter diesem Namen wurde während des Laufs geändert; sie bleibt, wie sie jetzt ist.</source>
        <translation>Το αρχείο με αυτό το όνομα άλλαξε κατά την εκτέλεση και μένει όπως είναι τώρα.</translation>
    </message>
    <message>
        <source>eine andere Datei</source>
        <translation>ένα άλλο αρχείο</translation>
    </message>
    <message>
        <source>Unter diesem Namen liegt jetzt %1, anders als zu Beginn des Laufs; daran wurde nichts geändert.</source>
        <translation>Με αυτό το όνομα βρίσκεται τώρα %1, σε αντίθεση με την αρχή της εκτέλεσης, και δεν άλλαξε τίποτα σε αυτό.</translation>
    </message>
    <message>
        <source>Was Merkfolio für sie geschrieben hatte, lag nicht mehr unverändert unter dem Namen
%1
bereit.</source>
        <translation>Ό,τι είχε γράψει το Merkfolio γι&apos; αυτό δεν βρισκόταν πια αμετάβλητο με το όνομα
%1</translation>
    </message>
    <message>
        <source>%1 (was dort lag, liegt jetzt unter %2)</source>
        <translation>%1 (ό,τι βρισκόταν εκεί είναι τώρα στο %2)</translation>
    </message>
    <message>
        <source>Diese Dateien des Laufs haben ihren Namen eingenommen und ließen sich nicht zurücknehmen:
%1</source>
        <translation>Αυτά τα αρχεία της εκτέλεσης πήραν το όνομά τους και δεν ήταν δυνατό να αναιρεθούν:
%1</translation>
    </message>
    <message>
        <source>Diese blieben, wie sie waren:
%1</source>
        <translation>Αυτά έμειναν όπως ήταν:
%1</translation>
    </message>
    <message>
        <source>Unter diesen Namen liegt jetzt nichts; was dort lag, liegt nun hier:
%1</source>
        <translation>Κάτω από αυτά τα ονόματα δεν υπάρχει τώρα τίποτα· ό,τι υπήρχε εκεί βρίσκεται τώρα εδώ:
%1</translation>
    </message>
</context>
<context>
    <name>HNXScriptRunProgress</name>
    <message>
        <source>Eigenes Layout</source>
        <translation>Δική σας διάταξη</translation>
    </message>
    <message>
        <source>Das Layout %1 läuft …</source>
        <translation>Η διάταξη %1 εκτελείται …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>HNXSearchWidget</name>
    <message>
        <source>Bautenstand</source>
        <translation>Πρόοδος</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Παρόντες</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Διαταραχές</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Σημειώσεις</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Εκτέλεση</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Δομικά υλικά</translation>
    </message>
    <message>
        <source>Planlieferung</source>
        <translation>Παράδοση σχεδίων</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Μηχανήματα</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Δοκίμια</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Αποτέλεσμα</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Πλήθος</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Υπόδειξη</translation>
    </message>
    <message>
        <source>Sie haben keinen Suchbegriff eingegeben!</source>
        <translation>Δεν καταχωρίσατε όρο αναζήτησης!</translation>
    </message>
    <message>
        <source>Bericht %1</source>
        <translation>Αναφορά %1</translation>
    </message>
</context>
<context>
    <name>HNXSearchWidgetClass</name>
    <message>
        <source>Volltextsuche</source>
        <translation>Αναζήτηση πλήρους κειμένου</translation>
    </message>
    <message>
        <source>Suchtext</source>
        <translation>Κείμενο αναζήτησης</translation>
    </message>
    <message>
        <source>Bitte geben Sie hier den gewünschten Suchtext ein und klicken Sie auf &quot;Suchen&quot;.</source>
        <translation>Καταχωρίστε εδώ το κείμενο που αναζητάτε και κάντε κλικ στο &quot;Αναζήτηση&quot;.</translation>
    </message>
    <message>
        <source>Groß-/Kleinschreibung beachten</source>
        <translation>Διάκριση πεζών-κεφαλαίων</translation>
    </message>
    <message>
        <source>Ganzes Wort suchen</source>
        <translation>Μόνο ολόκληρες λέξεις</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Αποτέλεσμα αναζήτησης</translation>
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
        <translation>Αρχείο PDF</translation>
    </message>
    <message>
        <source>Die PDF-Datei wurde gespeichert, konnte aber nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.</source>
        <translation>Το αρχείο PDF αποθηκεύτηκε, αλλά δεν ήταν δυνατό να ανοίξει. Ίσως δεν έχει ρυθμιστεί πρόγραμμα για την προβολή αρχείων PDF.</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Άλμπουμ φωτογραφιών</translation>
    </message>
    <message>
        <source>Die Seite wurde erstellt, konnte aber nicht geöffnet werden. Möglicherweise ist kein Webbrowser eingerichtet.</source>
        <translation>Η σελίδα δημιουργήθηκε, αλλά δεν ήταν δυνατό να ανοίξει. Ίσως δεν έχει ρυθμιστεί πρόγραμμα περιήγησης.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Die Datei wurde erstellt, konnte aber nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen dieser Art von Dateien eingerichtet.</source>
        <translation>Το αρχείο δημιουργήθηκε, αλλά δεν ήταν δυνατό να ανοίξει. Ίσως δεν έχει ρυθμιστεί πρόγραμμα για την προβολή αυτού του είδους αρχείων.</translation>
    </message>
    <message>
        <source>Die Datei liegt unter
%1
Sie können sie aus ihrem Ordner mit einem anderen Programm öffnen.</source>
        <translation>Το αρχείο βρίσκεται στη θέση
%1
Μπορείτε να το ανοίξετε από τον φάκελό του με άλλο πρόγραμμα.</translation>
    </message>
    <message>
        <source>Der Ordner der Datei konnte ebenfalls nicht geöffnet werden. Die Datei liegt unter
%1</source>
        <translation>Ούτε ο φάκελος του αρχείου μπόρεσε να ανοίξει. Το αρχείο βρίσκεται στη θέση
%1</translation>
    </message>
    <message>
        <source>Ordner öffnen</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Das Fotoalbum liegt in einem temporären Ordner, der gelöscht wird, wenn Merkfolio beendet wird:
%1
Mit &quot;Fotoalbum behalten&quot; kopieren Sie es in einen Ordner Ihrer Wahl.</source>
        <translation>Το άλμπουμ φωτογραφιών βρίσκεται σε προσωρινό φάκελο, ο οποίος διαγράφεται όταν τερματιστεί το Merkfolio:
%1
Με το «Διατήρηση άλμπουμ» το αντιγράφετε σε φάκελο της επιλογής σας.</translation>
    </message>
    <message>
        <source>Fotoalbum behalten</source>
        <translation>Διατήρηση άλμπουμ</translation>
    </message>
    <message>
        <source>Das Fotoalbum wurde behalten. Es liegt unter
%1</source>
        <translation>Το άλμπουμ φωτογραφιών διατηρήθηκε. Βρίσκεται στο
%1</translation>
    </message>
    <message>
        <source>Fotoalbum behalten in</source>
        <translation>Διατήρηση άλμπουμ φωτογραφιών στον φάκελο</translation>
    </message>
    <message>
        <source>Im Ordner
%1
gibt es schon Dateien mit den Namen des Fotoalbums, zum Beispiel &quot;%2&quot;.
Möchten Sie sie ersetzen?</source>
        <translation>Στον φάκελο
%1
υπάρχουν ήδη αρχεία με τα ονόματα του άλμπουμ φωτογραφιών, για παράδειγμα «%2».
Θέλετε να τα αντικαταστήσετε;</translation>
    </message>
    <message>
        <source>Das Fotoalbum konnte nicht nach
%1
kopiert werden:
%2</source>
        <translation>Η αντιγραφή του άλμπουμ φωτογραφιών στο
%1
απέτυχε:
%2</translation>
    </message>
</context>
<context>
    <name>HNXSketchSizeDialog</name>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Μέγεθος σκαριφημάτων</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Standardeinstellung</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Skizzengröße ein, mit der neue Skizzen angelegt werden.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
</source>
        <translation>Εδώ ορίζετε το μέγεθος με το οποίο δημιουργούνται τα νέα σκαριφήματα.
Με μεγαλύτερες τιμές αυξάνονται τόσο η ποιότητα εικόνας όσο και το μέγεθος του αρχείου.
</translation>
    </message>
    <message>
        <source>Skizzenbreite (in Pixel):</source>
        <translation>Πλάτος σκαριφήματος (σε pixel):</translation>
    </message>
    <message>
        <source>Skizzenhöhe (in Pixel):</source>
        <translation>Ύψος σκαριφήματος (σε pixel):</translation>
    </message>
    <message>
        <source>(%1 bis %2)</source>
        <translation>(%1 έως %2)</translation>
    </message>
</context>
<context>
    <name>HNXSpellCheckerDialog</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Ορθογραφικός έλεγχος</translation>
    </message>
    <message>
        <source>Nicht im Wörterbuch:  </source>
        <translation>Δεν υπάρχει στο λεξικό:  </translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ersetzen durch:</source>
        <translation>Αντικατάσταση με:</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Παράβλεψη</translation>
    </message>
    <message>
        <source>Alle ignorieren</source>
        <translation>Παράβλεψη όλων</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Προσθήκη στο λεξικό</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Alle ändern</source>
        <translation>Αλλαγή όλων</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Vorschläge:</source>
        <translation>Προτάσεις:</translation>
    </message>
</context>
<context>
    <name>HNXSpellCheckerSupport</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Ορθογραφικός έλεγχος</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung ist beendet.</source>
        <translation>Ο ορθογραφικός έλεγχος ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung konnte keinen Fehler finden.</source>
        <translation>Ο ορθογραφικός έλεγχος δεν βρήκε κανένα λάθος.</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Προσθήκη στο λεξικό</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Ορθογραφικός έλεγχος</translation>
    </message>
</context>
<context>
    <name>HNXSqlTableModel</name>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Προσωπικό εργοταξίου</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Καθυστερήσεις</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Εμπόδια</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Ελαττώματα</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Παραλαβές</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Εικόνες προόδου εργασιών</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Εικόνες ελαττωμάτων</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Εικόνες εμποδίων</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Εντολές</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Πρόσθετες εργασίες</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Κατασκευαστικές εργασίες</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Δομικά υλικά</translation>
    </message>
    <message>
        <source>Übergaben</source>
        <translation>Παραδόσεις</translation>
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
        <translation>Λίστα διευθύνσεων</translation>
    </message>
    <message>
        <source>Firma1</source>
        <translation>Εταιρεία1</translation>
    </message>
    <message>
        <source>Firma2</source>
        <translation>Εταιρεία2</translation>
    </message>
    <message>
        <source>AddresslistEintrag</source>
        <translation>Καταχώριση λίστας διευθύνσεων</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Άτομο</translation>
    </message>
    <message>
        <source>Telefon-Notizen</source>
        <translation>Τηλεφωνικές σημειώσεις</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen</source>
        <translation>Δηλώσεις επιφυλάξεων</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Καταγραφή χρόνου</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Μηχανήματα</translation>
    </message>
    <message>
        <source>Bilder Baumaßnahmen</source>
        <translation>Εικόνες κατασκευαστικών εργασιών</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Εικόνες δομικών υλικών</translation>
    </message>
    <message>
        <source> min</source>
        <translation> λεπ.</translation>
    </message>
    <message>
        <source>Drag&amp;Drop-Fehler</source>
        <translation>Σφάλμα μεταφοράς και απόθεσης</translation>
    </message>
    <message>
        <source>Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!</source>
        <translation>Μπορείτε να μετακινήσετε μόνο μεμονωμένες εικόνες ή συνεχόμενες περιοχές!</translation>
    </message>
</context>
<context>
    <name>HNXStagedFile</name>
    <message>
        <source>Unter dem Namen
%1
liegt nichts mehr: Die Datei, die Merkfolio dort vorgefunden hatte, ist fort. Merkfolio hat dort nichts angelegt.</source>
        <translation>Με το όνομα
%1
δεν υπάρχει πλέον τίποτα: το αρχείο που βρήκε εκεί το Merkfolio έχει χαθεί. Το Merkfolio δεν δημιούργησε τίποτα εκεί.</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
liegt inzwischen %2. Als Merkfolio dort nachsah, lag dort etwas anderes. Merkfolio hat daran nichts verändert und nichts an seine Stelle gesetzt.</source>
        <translation>Με το όνομα
%1
βρίσκεται πλέον %2. Όταν το Merkfolio κοίταξε εκεί, υπήρχε κάτι άλλο. Το Merkfolio δεν άλλαξε τίποτα σε αυτό και δεν έβαλε τίποτα στη θέση του.</translation>
    </message>
</context>
<context>
    <name>HNXSyncListDialog</name>
    <message>
        <source>Dropbox Synchronisation</source>
        <translation>Συγχρονισμός Dropbox</translation>
    </message>
    <message>
        <source>Für folgende Dateien ist die Synchronisation über Dropbox eingeschaltet:
</source>
        <translation>Για τα εξής αρχεία είναι ενεργοποιημένος ο συγχρονισμός μέσω Dropbox:
</translation>
    </message>
    <message>
        <source>Doppelklick auf einen Dateinamen öffnet die Datei.
</source>
        <translation>Με διπλό κλικ σε ένα όνομα αρχείου ανοίγει το αρχείο.
</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zunächst eine Datei aus.</source>
        <translation>Επιλέξτε πρώτα ένα αρχείο.</translation>
    </message>
</context>
<context>
    <name>HNXSyncShortHelpDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Κλείσιμο</translation>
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
Συγχρονισμός Merkfolio με φορητή συσκευή (smartphone, tablet)

Προϋποθέσεις:
1. Δημιουργήστε λογαριασμό στον ιστότοπο του Dropbox.
2. Κατεβάστε το λογισμικό Dropbox.
3. Εγκαταστήστε το λογισμικό Dropbox στον επιτραπέζιο υπολογιστή σας.
4. Εγκαταστήστε την εφαρμογή Dropbox στη φορητή συσκευή σας.
5. Εγκαταστήστε την εφαρμογή Velquist στη φορητή συσκευή σας.

Συγχρονισμός υπαρχόντων Merkfolio:
1. Ανοίξτε με το λογισμικό Velquist το Merkfolio που θέλετε να επεξεργαστείτε στη φορητή συσκευή.
2. Στο μενού &apos;Συγχρονισμός&apos; επιλέξτε &apos;Αυτόματα&apos;.
3. Επιλέξτε &apos;Ενεργοποίηση συγχρονισμού Dropbox για το ανοιχτό Merkfolio&apos;.
4. Ξεκινήστε την εφαρμογή Velquist στη φορητή συσκευή σας.
5. Επιλέξτε &apos;Συγχρονισμός&apos;.
6. Πατήστε το κουμπί &apos;Dropbox&apos;.
7. Επιλέξτε το αρχείο στη λίστα αρχείων και κατεβάστε το.
8. Το αρχείο είναι τώρα διαθέσιμο για επεξεργασία στη φορητή συσκευή.
9. Μετά την επεξεργασία ανεβάστε ξανά το αρχείο από τη φορητή συσκευή.
10. Στον επιτραπέζιο υπολογιστή ο συγχρονισμός γίνεται τότε αυτόματα, μέχρι να τον απενεργοποιήσετε για αυτό το αρχείο.
11. Επαναλάβετε τα βήματα 1-9 για όσα Merkfolio θέλετε.

Συγχρονισμός Merkfolio που δημιουργήθηκαν στη φορητή συσκευή:
1. Δημιουργήστε ένα Merkfolio στη φορητή συσκευή και ανεβάστε το μέσω &apos;Συγχρονισμός&apos;.
2. Στον επιτραπέζιο υπολογιστή, στο μενού &apos;Συγχρονισμός&apos; επιλέξτε &apos;Αυτόματα&apos;.
3. Επιλέξτε &apos;Πρώτη εισαγωγή Merkfolio από άλλη συσκευή μέσω Dropbox&apos; και ακολουθήστε τις οδηγίες.

ΠΡΟΕΙΔΟΠΟΙΗΣΗ
Μην επεξεργάζεστε ΠΟΤΕ ένα Merkfolio ταυτόχρονα και στις δύο συσκευές, διαφορετικά προκύπτει διένεξη.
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
Συγχρονισμός Merkfolio με φορητό υπολογιστή

Προϋποθέσεις:
1. Δημιουργήστε λογαριασμό στον ιστότοπο του Dropbox.
2. Κατεβάστε το λογισμικό Dropbox.
3. Εγκαταστήστε το λογισμικό Dropbox στον επιτραπέζιο υπολογιστή σας.
4. Εγκαταστήστε το λογισμικό Dropbox στον φορητό υπολογιστή σας.

Συγχρονισμός υπαρχόντων Merkfolio:
1. Ανοίξτε το Merkfolio με το λογισμικό Velquist.
2. Στο μενού &apos;Συγχρονισμός&apos; επιλέξτε &apos;Αυτόματα&apos;.
3. Επιλέξτε &apos;Ενεργοποίηση συγχρονισμού Dropbox για το ανοιχτό Merkfolio&apos;.
4. Ξεκινήστε το λογισμικό Velquist στον φορητό υπολογιστή.
5. Στο μενού &apos;Συγχρονισμός&apos; επιλέξτε &apos;Αυτόματα&apos;.
6. Επιλέξτε &apos;Πρώτη εισαγωγή Merkfolio από άλλη συσκευή μέσω Dropbox&apos; και ακολουθήστε τις οδηγίες.
7. Το αρχείο είναι τώρα διαθέσιμο στον φορητό υπολογιστή και συγχρονίζεται αυτόματα με τον επιτραπέζιο υπολογιστή, μέχρι να απενεργοποιήσετε τον συγχρονισμό· απενεργοποιήστε τον και στις δύο συσκευές.
8. Επαναλάβετε τα βήματα 1-6 για όσα Merkfolio θέλετε.

Συγχρονισμός Merkfolio που δημιουργήθηκαν στον φορητό υπολογιστή:
1. Δημιουργήστε ένα νέο Merkfolio στον φορητό υπολογιστή.
2. Στο μενού &apos;Συγχρονισμός&apos; επιλέξτε &apos;Αυτόματα&apos;.
3. Επιλέξτε &apos;Ενεργοποίηση συγχρονισμού Dropbox για το ανοιχτό Merkfolio&apos;.
4. Ξεκινήστε το λογισμικό Velquist στον επιτραπέζιο υπολογιστή.
5. Στο μενού &apos;Συγχρονισμός&apos; επιλέξτε &apos;Αυτόματα&apos;.
6. Επιλέξτε &apos;Πρώτη εισαγωγή Merkfolio από άλλη συσκευή μέσω Dropbox&apos; και ακολουθήστε τις οδηγίες.
7. Το αρχείο είναι τώρα διαθέσιμο στον επιτραπέζιο υπολογιστή και συγχρονίζεται αυτόματα με τον φορητό υπολογιστή, μέχρι να απενεργοποιήσετε τον συγχρονισμό· απενεργοποιήστε τον και στις δύο συσκευές.
8. Επαναλάβετε τα βήματα 1-6 για όσα Merkfolio θέλετε.

ΠΡΟΕΙΔΟΠΟΙΗΣΗ
Μην επεξεργάζεστε ΠΟΤΕ ένα Merkfolio ταυτόχρονα και στις δύο συσκευές, διαφορετικά προκύπτει διένεξη.
</translation>
    </message>
</context>
<context>
    <name>HNXSynchronisationMailDialog</name>
    <message>
        <source>E-Mail zur Synchronisation</source>
        <translation>E-mail για συγχρονισμό</translation>
    </message>
    <message>
        <source>Empfänger der E-Mail:</source>
        <translation>Παραλήπτες του e-mail:</translation>
    </message>
    <message>
        <source>Hier die E-Mail-Adressen der Bauleiter eingeben.
Mehrere Empfänger mit Komma oder Semikolon trennen.</source>
        <translation>Καταχωρίστε εδώ τις διευθύνσεις e-mail των επιβλεπόντων μηχανικών.
Χωρίστε πολλούς παραλήπτες με κόμμα ή ερωτηματικό.</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Θέμα του e-mail:</translation>
    </message>
    <message>
        <source>Hier den Betreff der E-Mail eingeben.</source>
        <translation>Καταχωρίστε εδώ το θέμα του e-mail.</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Περιεχόμενο του e-mail:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Επαναφορά του τυπικού κειμένου</translation>
    </message>
    <message>
        <source>Hier den Text der E-Mail eingeben.</source>
        <translation>Καταχωρίστε εδώ το κείμενο του e-mail.</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Velquist Synchronisation: %1 vom %2 Uhr</source>
        <translation>Συγχρονισμός Velquist: %1 της %2</translation>
    </message>
    <message>
        <source>Velquist Synchronisation: %1 Stammdaten vom %2 Uhr</source>
        <translation>Συγχρονισμός Velquist: %1 βασικά δεδομένα της %2</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befindet sich das Velquist Merkfolio %1 vom %2 Uhr zur Synchronisation mit anderen Geräten und Weiterbearbeitung.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Αξιότιμες κυρίες και κύριοι,

συνημμένα θα βρείτε το Velquist Merkfolio %1 της %2 για συγχρονισμό με άλλες συσκευές και περαιτέρω επεξεργασία.

Με εκτίμηση

Η επίβλεψη του έργου</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befinden sich die aktuellen Stammdaten für das Velquist Merkfolio %1 vom %2 Uhr zur Synchronisation mit anderen Geräten.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Αξιότιμες κυρίες και κύριοι,

συνημμένα θα βρείτε τα τρέχοντα βασικά δεδομένα του Velquist Merkfolio %1 της %2 για συγχρονισμό με άλλες συσκευές.

Με εκτίμηση

Η επίβλεψη του έργου</translation>
    </message>
    <message>
        <source>Folgende Empfänger sind keine gültigen E-Mail Adressen

</source>
        <translation>Οι εξής παραλήπτες δεν είναι έγκυρες διευθύνσεις e-mail

</translation>
    </message>
    <message>
        <source>E-Mail Empfänger fehlerhaft</source>
        <translation>Εσφαλμένοι παραλήπτες e-mail</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Παράβλεψη</translation>
    </message>
    <message>
        <source>Korrigieren</source>
        <translation>Διόρθωση</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Επαναφορά e-mail</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>Θέλετε πράγματι να επαναφέρετε το περιεχόμενο και το θέμα του e-mail;</translation>
    </message>
</context>
<context>
    <name>HNXSystemError</name>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei.</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος στον δίσκο.</translation>
    </message>
    <message>
        <source>Ihre Zugriffsrechte erlauben das nicht.</source>
        <translation>Τα δικαιώματα πρόσβασής σας δεν το επιτρέπουν.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Ο δίσκος είναι μόνο για ανάγνωση.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Fehler beim Lesen oder Schreiben.</source>
        <translation>Ο δίσκος αναφέρει σφάλμα κατά την ανάγνωση ή την εγγραφή.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>Το όνομα είναι πολύ μεγάλο.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner existiert nicht.</source>
        <translation>Το αρχείο ή ο φάκελος δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt bereits eine Datei.</source>
        <translation>Με αυτό το όνομα υπάρχει ήδη ένα αρχείο.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner.</source>
        <translation>Ένα τμήμα της διαδρομής δεν είναι φάκελος.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt ein Ordner.</source>
        <translation>Με αυτό το όνομα υπάρχει ένας φάκελος.</translation>
    </message>
    <message>
        <source>Unter dem Namen oder auf dem Weg dorthin liegt eine Verknüpfung, der Merkfolio nicht folgt.</source>
        <translation>Με αυτό το όνομα ή στη διαδρομή προς αυτό υπάρχει ένας σύνδεσμος, τον οποίο το Merkfolio δεν ακολουθεί.</translation>
    </message>
    <message>
        <source>Die Datei hat weitere Namen.</source>
        <translation>Το αρχείο έχει και άλλα ονόματα.</translation>
    </message>
    <message>
        <source>Unter dem Namen liegt eine Pipe oder ein Gerät ohne Gegenstelle.</source>
        <translation>Με αυτό το όνομα υπάρχει ένας αγωγός (pipe) ή μια συσκευή χωρίς τίποτα στην άλλη άκρη.</translation>
    </message>
    <message>
        <source>Die Datei ist in Gebrauch.</source>
        <translation>Το αρχείο χρησιμοποιείται.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>Το αρχείο είναι πολύ μεγάλο.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien zugleich geöffnet.</source>
        <translation>Υπάρχουν πάρα πολλά αρχεία ανοιχτά ταυτόχρονα.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>Η μνήμη δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Quelle und Ziel liegen auf verschiedenen Datenträgern.</source>
        <translation>Η προέλευση και ο προορισμός βρίσκονται σε διαφορετικούς δίσκους.</translation>
    </message>
    <message>
        <source>Der Ordner ist nicht leer.</source>
        <translation>Ο φάκελος δεν είναι κενός.</translation>
    </message>
    <message>
        <source>Die Datei auf dem Netzlaufwerk ist nicht mehr erreichbar.</source>
        <translation>Το αρχείο στη μονάδα δικτύου δεν είναι πλέον προσβάσιμο.</translation>
    </message>
    <message>
        <source>Der Datenträger lässt nicht zu, die Zugriffsrechte eines Ordners festzulegen (so etwa ein Datenträger mit FAT-Dateisystem). Merkfolio kann dort keinen Ordner anlegen, in dem nur Sie Dateien anlegen dürfen, und schreibt deshalb keine Datei dorthin.</source>
        <translation>Το μέσο αποθήκευσης δεν επιτρέπει τον ορισμό των δικαιωμάτων πρόσβασης ενός φακέλου (για παράδειγμα ένα μέσο με σύστημα αρχείων FAT). Το Merkfolio δεν μπορεί να δημιουργήσει εκεί φάκελο στον οποίο μόνο εσείς μπορείτε να δημιουργείτε αρχεία και γι&apos; αυτό δεν γράφει κανένα αρχείο εκεί.</translation>
    </message>
    <message>
        <source>Fehler des Betriebssystems Nr. %1: %2</source>
        <translation>Σφάλμα του λειτουργικού συστήματος αρ. %1: %2</translation>
    </message>
</context>
<context>
    <name>HNXTableView</name>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Προσθήκη καταχώρισης</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Αφαίρεση καταχώρισης</translation>
    </message>
    <message>
        <source>Tabelle vergrößern</source>
        <translation>Μεγέθυνση πίνακα</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Θέλετε πράγματι να αφαιρέσετε την επιλεγμένη καταχώριση;</translation>
    </message>
</context>
<context>
    <name>HNXTableViewDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Εικόνες ελαττωμάτων</translation>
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
        <translation>Δεν είναι φάκελος.</translation>
    </message>
    <message>
        <source>Er gehört dem Benutzer %1.</source>
        <translation>Ανήκει στον χρήστη %1.</translation>
    </message>
    <message>
        <source>Auch andere Benutzer dürfen in ihn schreiben, und er schützt ihre Dateien nicht voreinander (ihm fehlt das Sticky-Bit).</source>
        <translation>Μπορούν να γράφουν σε αυτόν και άλλοι χρήστες, και δεν προστατεύει τα αρχεία τους το ένα από το άλλο (του λείπει το sticky bit).</translation>
    </message>
    <message>
        <source>Sie dürfen darin keine Dateien anlegen.</source>
        <translation>Δεν επιτρέπεται να δημιουργήσετε αρχεία σε αυτόν.</translation>
    </message>
    <message>
        <source>Es gibt keinen Ordner für zwischengespeicherte Dateien.</source>
        <translation>Δεν υπάρχει φάκελος για αρχεία προσωρινής μνήμης.</translation>
    </message>
    <message>
        <source>Merkfolio kann im Ordner
%1
keinen Ordner für seine temporären Dateien anlegen: %2</source>
        <translation>Στον φάκελο
%1
το Merkfolio δεν μπορεί να δημιουργήσει φάκελο για τα προσωρινά του αρχεία: %2</translation>
    </message>
    <message>
        <source>Merkfolio kann keinen Ordner für seine temporären Dateien anlegen.

Der temporäre Ordner
%1
ist dafür nicht geeignet: %2

Der Ersatzordner
%3
auch nicht: %4</source>
        <translation>Το Merkfolio δεν μπορεί να δημιουργήσει φάκελο για τα προσωρινά του αρχεία.

Ο προσωρινός φάκελος
%1
δεν είναι κατάλληλος: %2

Ούτε ο εφεδρικός φάκελος
%3
είναι κατάλληλος: %4</translation>
    </message>
</context>
<context>
    <name>HNXTextEditComboBox</name>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Ein Foto einem vorhandenen Mangel zuordnen:&lt;/b&gt;&lt;br&gt;Wählen Sie einen Mangel durch Klick auf den Pfeil rechts oben in diesem Feld.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Zuordnung wieder aufheben:&lt;/b&gt;&lt;br&gt;Löschen Sie den Text im Feld Mängelbeschreibung.&lt;br&gt;&lt;br&gt;&lt;b&gt;Einen neuen Mangel erfassen:&lt;/b&gt;&lt;br&gt;Geben Sie eine neue Mängelbeschreibung ein. Das Foto wird dem neuen Mangel zugeordnet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Mängelbeschreibung ändern:&lt;/b&gt;&lt;br&gt;Ändern Sie den Mängelbeschreibungstext.&lt;br&gt;Der Mängelbeschreibungstext wird im Mangel&lt;br&gt;und bei allen dem Mangel zugeordneten Fotos geändert.</source>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Αντιστοίχιση φωτογραφίας σε υπάρχον ελάττωμα:&lt;/b&gt;&lt;br&gt;Επιλέξτε ένα ελάττωμα κάνοντας κλικ στο βέλος επάνω δεξιά σε αυτό το πεδίο.&lt;br&gt;&lt;br&gt;&lt;b&gt;Κατάργηση της αντιστοίχισης:&lt;/b&gt;&lt;br&gt;Διαγράψτε το κείμενο στο πεδίο Περιγραφή ελαττώματος.&lt;br&gt;&lt;br&gt;&lt;b&gt;Καταγραφή νέου ελαττώματος:&lt;/b&gt;&lt;br&gt;Καταχωρίστε νέα περιγραφή ελαττώματος. Η φωτογραφία αντιστοιχίζεται στο νέο ελάττωμα.&lt;br&gt;&lt;br&gt;&lt;b&gt;Αλλαγή της περιγραφής ελαττώματος:&lt;/b&gt;&lt;br&gt;Αλλάξτε το κείμενο της περιγραφής ελαττώματος.&lt;br&gt;Το κείμενο της περιγραφής αλλάζει στο ελάττωμα&lt;br&gt;και σε όλες τις φωτογραφίες που αντιστοιχίζονται σε αυτό.</translation>
    </message>
    <message>
        <source>Wählen Sie den Mangel aus, dem das Foto zugeordnet werden soll.</source>
        <translation>Επιλέξτε το ελάττωμα στο οποίο θα αντιστοιχιστεί η φωτογραφία.</translation>
    </message>
</context>
<context>
    <name>HNXTextEditComboBoxTextEdit</name>
    <message>
        <source>Mängel-Auswahlliste öffnen</source>
        <translation>Άνοιγμα λίστας ελαττωμάτων</translation>
    </message>
</context>
<context>
    <name>HNXTextEditor</name>
    <message>
        <source>Text fett</source>
        <translation>Έντονο κείμενο</translation>
    </message>
    <message>
        <source>Text kursiv</source>
        <translation>Πλάγιο κείμενο</translation>
    </message>
    <message>
        <source>Text unterstrichen</source>
        <translation>Υπογραμμισμένο κείμενο</translation>
    </message>
    <message>
        <source>Hier den Text eingeben</source>
        <translation>Καταχωρίστε εδώ το κείμενο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Text eingeben</source>
        <translation>Καταχώριση κειμένου</translation>
    </message>
    <message>
        <source>Symbol erstellen</source>
        <translation>Δημιουργία συμβόλου</translation>
    </message>
    <message>
        <source>Text bearbeiten</source>
        <translation>Επεξεργασία κειμένου</translation>
    </message>
    <message>
        <source>Textfarbe wählen</source>
        <translation>Επιλογή χρώματος κειμένου</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Απόρριψη αλλαγών</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>Θέλετε πράγματι να απορρίψετε τις αλλαγές;</translation>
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
        <translation>Επιλογή ώρας</translation>
    </message>
    <message>
        <source>Die Eingabe wurde nicht übernommen: Eine Uhrzeit hat Stunden von 0 bis 23 und Minuten von 0 bis 59, zum Beispiel 7:30 oder 16.45.</source>
        <translation>Η καταχώριση δεν έγινε δεκτή: μια ώρα έχει ώρες από 0 έως 23 και λεπτά από 0 έως 59, για παράδειγμα 7:30 ή 16.45.</translation>
    </message>
    <message>
        <source>Im Feld steht jetzt %1.</source>
        <translation>Το πεδίο περιέχει τώρα %1.</translation>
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
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>HNXTimeRecordingWidget</name>
    <message>
        <source>Baustellenbesetzung und Zeiterfassung </source>
        <translation>Προσωπικό εργοταξίου και καταγραφή χρόνου </translation>
    </message>
    <message>
        <source>Personen- und Zeiterfassung zur Baustellenbesetzung</source>
        <translation>Καταγραφή προσώπων και χρόνων για το προσωπικό εργοταξίου</translation>
    </message>
    <message>
        <source>Gesamtsumme</source>
        <translation>Γενικό σύνολο</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Ανθρωποώρες</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Die Pausen sind länger als die Arbeitszeit. Die Eingabe wurde nicht übernommen.</source>
        <translation>Τα διαλείμματα είναι μεγαλύτερα από τον χρόνο εργασίας. Η καταχώριση δεν έγινε δεκτή.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Σφάλμα βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Die Zeiterfassung konnte nicht gespeichert werden.</source>
        <translation>Η καταγραφή χρόνου δεν ήταν δυνατό να αποθηκευτεί.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Απόρριψη αλλαγών</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Να απορριφθούν οι αλλαγές;</translation>
    </message>
</context>
<context>
    <name>HNXTipsWidget</name>
    <message>
        <source>Starthilfe</source>
        <translation>Πρώτα βήματα</translation>
    </message>
    <message>
        <source>Beim Start anzeigen</source>
        <translation>Εμφάνιση κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>Tipps anzeigen</source>
        <translation>Εμφάνιση συμβουλών</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-weight:600;&quot;&gt;Willkommen!&lt;/span&gt;&lt;br /&gt;&lt;br /&gt;Wie möchten Sie beginnen?&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;&lt;br /&gt;            &lt;a href=&quot;openDemoProject&quot;&gt;Musterprojekt öffnen&lt;/a&gt; &lt;br /&gt;&lt;br /&gt;            &lt;a href=&quot;startHelp&quot;&gt;Kurzlehrgang starten&lt;/a&gt; &lt;br /&gt;</source>
        <translation>&lt;span style=&quot; font-weight:600;&quot;&gt;Καλώς ορίσατε!&lt;/span&gt;&lt;br /&gt;&lt;br /&gt;Πώς θέλετε να ξεκινήσετε;&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;&lt;br /&gt;            &lt;a href=&quot;openDemoProject&quot;&gt;Άνοιγμα υποδείγματος έργου&lt;/a&gt; &lt;br /&gt;&lt;br /&gt;            &lt;a href=&quot;startHelp&quot;&gt;Έναρξη σύντομου μαθήματος&lt;/a&gt; &lt;br /&gt;</translation>
    </message>
    <message>
        <source>&lt;br /&gt;            &lt;a href=&quot;startProgram&quot;&gt;Direkt zum Programm&lt;/a&gt;&lt;/span&gt;</source>
        <translation>&lt;br /&gt;            &lt;a href=&quot;startProgram&quot;&gt;Απευθείας στο πρόγραμμα&lt;/a&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Wenn Sie den Mauszeiger einen Moment über einem Eingabefeld ruhen lassen, zeigt das Programm eine kurze Beschreibung, was in dieses Feld gehört.</source>
        <translation>Αν αφήσετε τον δείκτη του ποντικιού για λίγο πάνω από ένα πεδίο εισαγωγής, το πρόγραμμα εμφανίζει μια σύντομη περιγραφή του τι ανήκει σε αυτό το πεδίο.</translation>
    </message>
    <message>
        <source>Kritik an fremder Arbeit trifft immer auch das Selbstwertgefühl. Kritisieren Sie die Sache, nie die Person, und lassen Sie Ihrem Gegenüber die Möglichkeit, das Gesicht zu wahren.</source>
        <translation>Η κριτική στη δουλειά των άλλων αγγίζει πάντα και την αυτοεκτίμησή τους. Να κρίνετε το ζήτημα, ποτέ το πρόσωπο, και να αφήνετε στον συνομιλητή σας τη δυνατότητα να διατηρήσει το κύρος του.</translation>
    </message>
    <message>
        <source>Kritisieren Sie unter vier Augen. Wer vor seinen Leuten getadelt wird, verteidigt sich, statt den Mangel zu beheben.</source>
        <translation>Να κάνετε κριτική ιδιαιτέρως. Όποιος επιπλήττεται μπροστά στους ανθρώπους του αμύνεται, αντί να αποκαταστήσει το ελάττωμα.</translation>
    </message>
    <message>
        <source>Beginnen Sie ein Kritikgespräch mit dem, was gut gelungen ist. Wer sich anerkannt fühlt, hört auch beim Mangel zu.</source>
        <translation>Ξεκινήστε μια συζήτηση κριτικής με ό,τι πέτυχε. Όποιος νιώθει ότι αναγνωρίζεται, ακούει και όταν πρόκειται για το ελάττωμα.</translation>
    </message>
    <message>
        <source>Räumen Sie ein, wo die Bauleitung selbst zum Problem beigetragen hat, etwa durch späte Pläne. Das macht Ihre berechtigte Kritik glaubwürdiger.</source>
        <translation>Παραδεχτείτε πού η ίδια η επίβλεψη συνέβαλε στο πρόβλημα, π.χ. με καθυστερημένα σχέδια. Αυτό κάνει τη δικαιολογημένη κριτική σας πιο αξιόπιστη.</translation>
    </message>
    <message>
        <source>Lassen Sie den anderen den Fehler selbst benennen und selbst vorschlagen, wie er ihn behebt. Eine eigene Lösung wird verlässlicher umgesetzt als eine angeordnete.</source>
        <translation>Αφήστε τον άλλον να κατονομάσει ο ίδιος το λάθος και να προτείνει πώς θα το διορθώσει. Μια δική του λύση εφαρμόζεται πιο αξιόπιστα από μια επιβεβλημένη.</translation>
    </message>
    <message>
        <source>Autorität entsteht durch Sachkenntnis und Verlässlichkeit, nicht durch Lautstärke. Halten Sie, was Sie zusagen, und sagen Sie nur zu, was Sie halten können.</source>
        <translation>Το κύρος προέρχεται από τη γνώση του αντικειμένου και την αξιοπιστία, όχι από την ένταση της φωνής. Τηρήστε ό,τι υπόσχεστε και υποσχεθείτε μόνο ό,τι μπορείτε να τηρήσετε.</translation>
    </message>
    <message>
        <source>Halten Sie eine freundliche Distanz zu den ausführenden Firmen. Wer zu vertraut ist, kann Mängel später nur schwer durchsetzen.</source>
        <translation>Κρατήστε φιλική απόσταση από τις εταιρείες που εκτελούν τις εργασίες. Όποιος είναι υπερβολικά οικείος δύσκολα επιβάλλει αργότερα την αποκατάσταση ελαττωμάτων.</translation>
    </message>
    <message>
        <source>Passen Sie Ihre Sprache Ihrem Gegenüber an: mit dem Polier anders als mit dem Geschäftsführer, aber immer klar und ohne Fachchinesisch, wo es nicht verstanden wird.</source>
        <translation>Προσαρμόστε τη γλώσσα σας στον συνομιλητή σας: αλλιώς με τον εργοδηγό, αλλιώς με τον διευθύνοντα σύμβουλο, αλλά πάντα καθαρά και χωρίς τεχνική ορολογία εκεί όπου δεν γίνεται κατανοητή.</translation>
    </message>
    <message>
        <source>Sprechen Sie langsam und halten Sie Blickkontakt, besonders bei Anweisungen. So sehen Sie, ob Sie verstanden wurden.</source>
        <translation>Μιλάτε αργά και κρατάτε οπτική επαφή, ιδίως όταν δίνετε οδηγίες. Έτσι βλέπετε αν σας κατάλαβαν.</translation>
    </message>
    <message>
        <source>Diskutieren Sie ohne herabsetzende Formulierungen wie &quot;Das weiß doch jeder&quot;. Wer sich klein gemacht fühlt, sucht nicht mehr die Lösung, sondern die Revanche.</source>
        <translation>Συζητάτε χωρίς υποτιμητικές εκφράσεις όπως «Αυτό το ξέρουν όλοι». Όποιος νιώθει ότι τον υποτιμούν δεν ψάχνει πια τη λύση αλλά την εκδίκηση.</translation>
    </message>
    <message>
        <source>Wiederholen Sie eine berechtigte Forderung ruhig und unverändert, ohne sie jedes Mal neu zu begründen. Lange Rechtfertigungen laden zum Verhandeln ein.</source>
        <translation>Επαναλαμβάνετε μια δικαιολογημένη απαίτηση ήρεμα και αμετάβλητα, χωρίς να την αιτιολογείτε κάθε φορά από την αρχή. Οι μακροσκελείς δικαιολογίες προσκαλούν σε παζάρι.</translation>
    </message>
    <message>
        <source>Geben Sie bei berechtigten Forderungen nicht nach. Wer einmal nachgibt, wird beim nächsten Mal wieder auf die Probe gestellt.</source>
        <translation>Μην υποχωρείτε σε δικαιολογημένες απαιτήσεις. Όποιος υποχωρήσει μία φορά θα δοκιμαστεί ξανά την επόμενη.</translation>
    </message>
    <message>
        <source>Bestehen Sie auf einem deutschsprachigen Ansprechpartner der Firma auf der Baustelle. Anweisungen, die nicht verstanden werden, werden auch nicht ausgeführt.</source>
        <translation>Επιμείνετε σε έναν υπεύθυνο επικοινωνίας της εταιρείας στο εργοτάξιο που μιλά τη γλώσσα σας. Οδηγίες που δεν γίνονται κατανοητές δεν εκτελούνται κιόλας.</translation>
    </message>
    <message>
        <source>Loben Sie gute Arbeit ausdrücklich und zeitnah. Ein ehrliches Lob kostet nichts und wirkt länger als jede Ermahnung.</source>
        <translation>Επαινείτε την καλή δουλειά ρητά και έγκαιρα. Ένας ειλικρινής έπαινος δεν κοστίζει τίποτα και διαρκεί περισσότερο από κάθε επίπληξη.</translation>
    </message>
    <message>
        <source>Stellen Sie wenige, klare Regeln für die Baustelle auf und schreiben Sie sie fest, etwa in der Baustellenordnung und im Bautagebuch.</source>
        <translation>Θεσπίστε λίγους, σαφείς κανόνες για το εργοτάξιο και καταγράψτε τους, π.χ. στον κανονισμό εργοταξίου και στο ημερολόγιο έργου.</translation>
    </message>
    <message>
        <source>Regeln verwässern, wenn Verstöße ohne Folgen bleiben. Sprechen Sie jeden Verstoß sofort an, auch den kleinen.</source>
        <translation>Οι κανόνες χαλαρώνουν όταν οι παραβάσεις μένουν χωρίς συνέπειες. Επισημαίνετε αμέσως κάθε παράβαση, ακόμη και τη μικρή.</translation>
    </message>
    <message>
        <source>Anordnungen, etwa zur Sicherheit, werden nicht diskutiert. Erklären Sie den Grund einmal, danach gilt die Anordnung.</source>
        <translation>Οι εντολές, π.χ. για την ασφάλεια, δεν συζητιούνται. Εξηγήστε τον λόγο μία φορά· μετά η εντολή ισχύει.</translation>
    </message>
    <message>
        <source>Bleiben Sie höflich, auch wenn der Ton rauer wird. Höflichkeit ist kein Zeichen von Schwäche, sondern von Überlegenheit.</source>
        <translation>Μείνετε ευγενικοί, ακόμη κι όταν ο τόνος σκληραίνει. Η ευγένεια δεν είναι σημάδι αδυναμίας αλλά υπεροχής.</translation>
    </message>
    <message>
        <source>Bauen Sie Sympathie und Vertrauen auf: grüßen Sie, merken Sie sich Namen, hören Sie zu. Auf einer Baustelle mit gutem Klima werden Probleme früher gemeldet.</source>
        <translation>Χτίστε συμπάθεια και εμπιστοσύνη: χαιρετάτε, θυμάστε ονόματα, ακούτε. Σε ένα εργοτάξιο με καλό κλίμα τα προβλήματα αναφέρονται νωρίτερα.</translation>
    </message>
    <message>
        <source>Bei schwierigen Firmen hilft nur Härte in der Sache: Fristen schriftlich setzen, Mängel mit Fotos im Bautagebuch festhalten und angekündigte Schritte auch ausführen.</source>
        <translation>Με δύσκολες εταιρείες βοηθά μόνο η αυστηρότητα επί της ουσίας: ορίστε προθεσμίες γραπτώς, καταγράψτε τα ελαττώματα με φωτογραφίες στο ημερολόγιο έργου και εκτελέστε τα βήματα που ανακοινώσατε.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-weight:600;&quot;&gt;Nr. %1:&lt;/span&gt;&lt;br /&gt;</source>
        <translation>&lt;span style=&quot; font-weight:600;&quot;&gt;Αρ. %1:&lt;/span&gt;&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>HNXTipsWidgetClass</name>
    <message>
        <source>Tipps und Tricks</source>
        <translation>Συμβουλές και κόλπα</translation>
    </message>
    <message>
        <source>Tipps beim Starten anzeigen</source>
        <translation>Εμφάνιση συμβουλών κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>Nächster Tipp</source>
        <translation>Επόμενη συμβουλή</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Fehler</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Wörterbücher konnte nicht angelegt werden!</source>
        <translation>Ο φάκελος %1 
για την αποθήκευση των λεξικών δεν ήταν δυνατό να δημιουργηθεί!</translation>
    </message>
    <message>
        <source>Wörterbuch-Datei %1 exisitert nicht.</source>
        <translation>Το αρχείο λεξικού %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Σφάλμα κατά την αρχικοποίηση της λειτουργικής μονάδας ορθογραφικού ελέγχου. Επικοινωνήστε με τον κατασκευαστή του λογισμικού.</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Άτομα</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Καταγραφή χρόνου</translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Προσωπικό εργοταξίου</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Επιβλέπων μηχανικός</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Εργοδηγός/-οί</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Αρχιτεχνίτης</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Τεχνίτης</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Βοηθός</translation>
    </message>
    <message>
        <source>Ihre QT-Installation unterstützt SQLITE nicht. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Η εγκατάσταση Qt δεν υποστηρίζει SQLITE. Επικοινωνήστε με τον κατασκευαστή του λογισμικού.</translation>
    </message>
    <message>
        <source>Das digitale Bautagebuch</source>
        <translation>Το ψηφιακό ημερολόγιο έργου</translation>
    </message>
    <message>
        <source>Programm wird gestartet …</source>
        <translation>Εκκίνηση του προγράμματος …</translation>
    </message>
</context>
<context>
    <name>PDFReaderTimer</name>
    <message>
        <source>Drucken</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Die PDF-Datei des Ausdrucks konnte nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.

Die Datei
%1
bleibt bis zum Beenden von Merkfolio erhalten. Sie können sie aus ihrem Ordner mit einem anderen Programm öffnen und drucken.</source>
        <translation>Δεν ήταν δυνατό να ανοίξει το αρχείο PDF της εκτύπωσης. Ίσως δεν έχει ρυθμιστεί πρόγραμμα προβολής αρχείων PDF.

Το αρχείο
%1
διατηρείται μέχρι να κλείσει το Merkfolio. Μπορείτε να το ανοίξετε και να το εκτυπώσετε από τον φάκελό του με άλλο πρόγραμμα.</translation>
    </message>
    <message>
        <source>Der Ordner der PDF-Datei konnte ebenfalls nicht geöffnet werden. Die Datei liegt bis zum Beenden von Merkfolio unter
%1</source>
        <translation>Ούτε ο φάκελος του αρχείου PDF ήταν δυνατό να ανοίξει. Μέχρι να κλείσει το Merkfolio, το αρχείο βρίσκεται στη θέση
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Architekt</source>
        <translation>Αρχιτέκτονας</translation>
    </message>
    <message>
        <source>Karl</source>
        <translation>Γιώργος</translation>
    </message>
    <message>
        <source>Mustermann</source>
        <translation>Παπαδόπουλος</translation>
    </message>
    <message>
        <source>Mustermann &amp; Söhne</source>
        <translation>Παπαδόπουλος &amp; Υιοί</translation>
    </message>
    <message>
        <source>Musterstraße. 99</source>
        <translation>Οδός Υποδείγματος 99</translation>
    </message>
    <message>
        <source>12345</source>
        <translation>12345</translation>
    </message>
    <message>
        <source>Musterstadt</source>
        <translation>Υποδειγματούπολη</translation>
    </message>
    <message>
        <source>Tel. 0123-45678</source>
        <translation>Τηλ. 0123-45678</translation>
    </message>
    <message>
        <source>Fax 0123-456789</source>
        <translation>Φαξ 0123-456789</translation>
    </message>
    <message>
        <source>Mobil 0178-7654321</source>
        <translation>Κιν. 0178-7654321</translation>
    </message>
    <message>
        <source>info@mustermann-soehne.de</source>
        <translation>info@papadopoulos-yioi.gr</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Καιρός:</translation>
    </message>
    <message>
        <source>Temperatur: %1°C</source>
        <translation>Θερμοκρασία: %1°C</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit: %1%</source>
        <translation>Υγρασία αέρα: %1%</translation>
    </message>
    <message>
        <source> um %1 Uhr</source>
        <translation> στις %1</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>ώρα</translation>
    </message>
    <message>
        <source>Temperatur: %1°C, Luftfeuchtigkeit: %2% um %3 Uhr</source>
        <translation>Θερμοκρασία: %1°C, υγρασία αέρα: %2% στις %3</translation>
    </message>
    <message>
        <source>Anwesende:</source>
        <translation>Παρόντες:</translation>
    </message>
    <message>
        <source>Bau-Besetzung:</source>
        <translation>Προσωπικό εργοταξίου:</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 άτομα</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Πρόοδος εργασιών:</translation>
    </message>
    <message>
        <source>(siehe Fotos)</source>
        <translation>(βλ. φωτογραφίες)</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Καθυστερήσεις:</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Εμπόδια:</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Παραλαβές:</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Λίστα ελαττωμάτων</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Ελαττώματα:</translation>
    </message>
    <message>
        <source>Mängel ohne Firmenzuordnung:</source>
        <translation>Ελαττώματα χωρίς αντιστοίχιση εταιρείας:</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Εντολές:</translation>
    </message>
    <message>
        <source>Zusatzleistungen:</source>
        <translation>Πρόσθετες εργασίες:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Σημαντικές κατασκευαστικές εργασίες:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Έλεγχοι / μετρήσεις:</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Επεμβάσεις στον φέροντα οργανισμό:</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Ιδιαίτερα συμβάντα:</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Δομικά υλικά:</translation>
    </message>
    <message>
        <source>von Firma: %1</source>
        <translation>από την εταιρεία: %1</translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation>Θερμοκρασία υλικού: %1°C</translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation>Συνθήκες εφαρμογής: %1</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Ροές εργασιών: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Δοκίμια:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Κατασκευάστηκαν δοκίμια. Βλ. το συνημμένο πρωτόκολλο.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Σχέδια και έγγραφα:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Παραδόθηκε σε: %1</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation>Εικόνα %1 από %2 για την πρόοδο εργασιών</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Εικόνα %1 από %2 για ελαττώματα</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation>Εικόνα %1 από %2 για εμπόδια</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Ημερομηνία: %1</translation>
    </message>
    <message>
        <source>Baubericht-Nr.: %1</source>
        <translation>Αρ. αναφοράς: %1</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count}</source>
        <translation>Σελίδα ${page.cur}/${page.count}</translation>
    </message>
    <message>
        <source>Baubericht-Nr.:</source>
        <translation>Αρ. αναφοράς:</translation>
    </message>
    <message>
        <source>Baubegehung vom %1</source>
        <translation>Αυτοψία εργοταξίου της %1</translation>
    </message>
    <message>
        <source>Baubegehung vom:</source>
        <translation>Αυτοψία εργοταξίου της:</translation>
    </message>
    <message>
        <source>Ort        Datum        Unterschrift Bauleitung</source>
        <translation>Τόπος        Ημερομηνία        Υπογραφή επίβλεψης</translation>
    </message>
    <message>
        <source>Dokument: %1</source>
        <translation>Έγγραφο: %1</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Λοιπές σημειώσεις:</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Τηλεφωνικές σημειώσεις:</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Δηλώσεις επιφυλάξεων:</translation>
    </message>
    <message>
        <source>%1 Mannstunden</source>
        <translation>%1 ανθρωποώρες</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten:</source>
        <translation>Προσωπικό εργοταξίου και φύλλα ωρών:</translation>
    </message>
    <message>
        <source>Baustellenbesetzung am %1:</source>
        <translation>Προσωπικό εργοταξίου στις %1:</translation>
    </message>
    <message>
        <source>Gesamtstunden nach Firmen:</source>
        <translation>Σύνολο ωρών ανά εταιρεία:</translation>
    </message>
    <message>
        <source>am %2</source>
        <translation>στις %2</translation>
    </message>
    <message>
        <source>vom %2 bis %3</source>
        <translation>από %2 έως %3</translation>
    </message>
    <message>
        <source>- ohne Firmenzuordnung -</source>
        <translation>- χωρίς αντιστοίχιση εταιρείας -</translation>
    </message>
    <message>
        <source>keine Stunden erfasst</source>
        <translation>δεν καταγράφηκαν ώρες</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Εξοπλισμός και μηχανήματα:</translation>
    </message>
    <message>
        <source>Zugang: %1 Uhr</source>
        <translation>Άφιξη: %1</translation>
    </message>
    <message>
        <source>Abgang: %1 Uhr</source>
        <translation>Αποχώρηση: %1</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Ακινησία: </translation>
    </message>
    <message>
        <source>Einsatzzeit: </source>
        <translation>Χρόνος λειτουργίας: </translation>
    </message>
    <message>
        <source>Stillstandsgründe: %1</source>
        <translation>Αιτίες ακινησίας: %1</translation>
    </message>
    <message>
        <source>Einsatzzeiten:
</source>
        <translation>Χρόνοι λειτουργίας:
</translation>
    </message>
    <message>
        <source>Stillstandszeiten:
</source>
        <translation>Χρόνοι ακινησίας:
</translation>
    </message>
    <message>
        <source>Leistungszeit: </source>
        <translation>Χρόνος εργασίας: </translation>
    </message>
    <message>
        <source>Notiz: </source>
        <translation>Σημείωση: </translation>
    </message>
    <message>
        <source>Summen:</source>
        <translation>Σύνολα:</translation>
    </message>
    <message>
        <source>Geräteeinsatz Zusammenfassung</source>
        <translation>Σύνοψη χρήσης μηχανημάτων</translation>
    </message>
    <message>
        <source>Geräteeinsatz nach Firmen</source>
        <translation>Χρήση μηχανημάτων ανά εταιρεία</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Εικόνα %1 από %2 για σημαντικές κατασκευαστικές εργασίες</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation>Εικόνα %1 από %2 για δομικά υλικά</translation>
    </message>
    <message>
        <source>Bilder zum Leistungsstand</source>
        <translation>Εικόνες της προόδου εργασιών</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Εικόνες των καταγεγραμμένων ελαττωμάτων</translation>
    </message>
    <message>
        <source>Bilder zu Behinderungen</source>
        <translation>Εικόνες εμποδίων</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Εικόνες σημαντικών κατασκευαστικών εργασιών</translation>
    </message>
    <message>
        <source>Bilder zu Baustoffen</source>
        <translation>Εικόνες δομικών υλικών</translation>
    </message>
    <message>
        <source>1 Bild im Anhang</source>
        <translation>1 εικόνα στο παράρτημα</translation>
    </message>
    <message>
        <source>%1 Bilder im Anhang</source>
        <translation>%1 εικόνες στο παράρτημα</translation>
    </message>
    <message>
        <source>Bild %1 von %2 zu Mangel:</source>
        <translation>Εικόνα %1 από %2 για το ελάττωμα:</translation>
    </message>
    <message>
        <source>Bilder mit Mangelzuordnung</source>
        <translation>Εικόνες με αντιστοίχιση ελαττώματος</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Εικόνες χωρίς αντιστοίχιση ελαττώματος</translation>
    </message>
    <message>
        <source>(siehe Foto)</source>
        <translation>(βλ. φωτογραφία)</translation>
    </message>
    <message>
        <source>(siehe %1 Fotos)</source>
        <translation>(βλ. %1 φωτογραφίες)</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Εταιρεία: </translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Τίτλος φωτογραφίας: </translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Σφάλμα αρχείου</translation>
    </message>
    <message>
        <source>Die Zeichenkodierung %1 des Wörterbuchs %2 wird nicht unterstützt.</source>
        <translation>Η κωδικοποίηση χαρακτήρων %1 του λεξικού %2 δεν υποστηρίζεται.</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden</source>
        <translation>Το λεξικό χρήστη στο %1 δεν ήταν δυνατό να ανοίξει</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.
(Evtl. fehlende Schreibrechte)
Hinzufügen des Wortes nicht möglich!</source>
        <translation>Το λεξικό χρήστη στο %1 δεν ήταν δυνατό να ανοίξει.
(Ίσως λείπουν δικαιώματα εγγραφής)
Η προσθήκη της λέξης δεν είναι δυνατή!</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>Το αρχείο %1 δεν μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <source>Kurzanleitung Dropbox Synchronisation</source>
        <translation>Σύντομος οδηγός συγχρονισμού Dropbox</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Fotoalbum</source>
        <translation>Άλμπουμ φωτογραφιών</translation>
    </message>
    <message>
        <source>Das Fotoalbum konnte nicht geschrieben werden: %1</source>
        <translation>Το άλμπουμ φωτογραφιών δεν ήταν δυνατό να εγγραφεί: %1</translation>
    </message>
    <message>
        <source>Der Export der Firmenliste für einen Pocket PC</source>
        <translation>Η εξαγωγή της λίστας εταιρειών για Pocket PC</translation>
    </message>
    <message>
        <source>Der Export eines Bauberichtes für einen Pocket PC</source>
        <translation>Η εξαγωγή αναφοράς για Pocket PC</translation>
    </message>
    <message>
        <source>Der Import eines Bauberichtes aus einem Pocket PC</source>
        <translation>Η εισαγωγή αναφοράς από Pocket PC</translation>
    </message>
    <message>
        <source>Pocket PC</source>
        <translation>Pocket PC</translation>
    </message>
    <message>
        <source>%1 ist auf diesem System nicht möglich: Der Austausch mit einem Pocket PC wird nicht unterstützt.</source>
        <translation>%1 δεν είναι δυνατή σε αυτό το σύστημα: η ανταλλαγή με Pocket PC δεν υποστηρίζεται.</translation>
    </message>
    <message>
        <source>Bericht %1 vom %2</source>
        <translation>Αναφορά %1 της %2</translation>
    </message>
    <message>
        <source>Keine Fotos</source>
        <translation>Καμία φωτογραφία</translation>
    </message>
    <message>
        <source>Bautagesbericht</source>
        <translation>Ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Seite ${page.cur} von ${page.count}</source>
        <translation>Σελίδα ${page.cur} από ${page.count}</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Λίστα εταιρειών</translation>
    </message>
    <message>
        <source>Firmen und Gewerke</source>
        <translation>Εταιρείες και ειδικότητες</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Άτομα</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Telefon / E-Mail</source>
        <translation>Τηλέφωνο / e-mail</translation>
    </message>
    <message>
        <source>Bautagesbericht Nr. ______</source>
        <translation>Ημερήσια αναφορά αρ. ______</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Καιρός</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Παρόντες</translation>
    </message>
    <message>
        <source>Arbeitskräfte</source>
        <translation>Εργατικό δυναμικό</translation>
    </message>
    <message>
        <source>Arbeitsfortschritt</source>
        <translation>Πρόοδος εργασιών</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Ελαττώματα</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse</source>
        <translation>Ιδιαίτερα συμβάντα</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Παρατηρήσεις</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Καθυστερήσεις</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Εμπόδια</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Παραλαβές</translation>
    </message>
    <message>
        <source>Bautagesbericht Nr. %1</source>
        <translation>Ημερήσια αναφορά αρ. %1</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Παρατήρηση</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Εταιρεία</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Πλήθος</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Είδος</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Ώρες</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen</source>
        <translation>Έλεγχοι / μετρήσεις</translation>
    </message>
    <message>
        <source>Anordnungen</source>
        <translation>Εντολές</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Zusätzliche Leistungen</source>
        <translation>Πρόσθετες εργασίες</translation>
    </message>
    <message>
        <source>Bedenken</source>
        <translation>Επιφυλάξεις</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Σημαντικές κατασκευαστικές εργασίες</translation>
    </message>
    <message>
        <source>von</source>
        <translation>από</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>έως</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Τόπος</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Μηχανήματα</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Μηχάνημα</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Πεδίο χρήσης</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Φωτογραφίες</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation>Εικόνα %1 από %2 για την πρόοδο εργασιών</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Εικόνα %1 από %2 για ελαττώματα</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation>Εικόνα %1 από %2 για εμπόδια</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Εικόνα %1 από %2 για σημαντικές κατασκευαστικές εργασίες</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation>Εικόνα %1 από %2 για δομικά υλικά</translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Τίτλος φωτογραφίας: </translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Ημερομηνία: %1</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Εταιρεία: </translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke</source>
        <translation>Επεμβάσεις στον φέροντα οργανισμό</translation>
    </message>
    <message>
        <source>Telefonnotizen</source>
        <translation>Τηλεφωνικές σημειώσεις</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Δομικά υλικά</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Δομικό υλικό</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Ποσότητα</translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation>Θερμοκρασία υλικού: %1°C</translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation>Συνθήκες εφαρμογής: %1</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Ροές εργασιών: %1</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Δοκίμια</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Κατασκευάστηκαν δοκίμια. Βλ. το συνημμένο πρωτόκολλο.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Σχέδια και έγγραφα</translation>
    </message>
    <message>
        <source>Plan-Nr.</source>
        <translation>Αρ. σχεδίου</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Δείκτης</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Χρόνος λειτουργίας</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Ακινησία: </translation>
    </message>
</context>
</TS>
