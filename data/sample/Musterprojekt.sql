-- Content of the sample diary "Musterprojekt.mf2": a kindergarten under construction, one week
-- of shell construction in March. The generator (src/app/sample) makes a new diary with the
-- program's own document code, draws the pictures (image ids 1 to 8: the logo, then the seven photos),
-- runs these statements, brings the id counters up to date, finishes the reports marked locked
-- here as the program finishes a report (frozen copies of their persons and firms, with the
-- record of the row each was made from) and writes the file.
-- One statement per line group, each ending with ";" at the end of a line.
-- Every section a printout shows has content, and the figures agree as the program keeps them:
-- a workforce row's persons, man-hours and person kinds are the sums and kinds of its time
-- records, as the time recording writes them.

-- A new diary starts with default persons and a first report; the sample brings its own.
DELETE FROM company;

DELETE FROM entry;

INSERT OR REPLACE INTO meta (key, value) VALUES ('isdp', '42');

UPDATE hnx SET
    name = 'Neubau Kita Lindenweg',
    logo_image_id = 1,
    logo_align = 2,
    headline_left = 'Neubau Kindertagesstätte Lindenweg',
    headline_center = '',
    headline_right = 'Bautagebuch',
    footer_left = 'Architekturbüro Brenner + Wolf',
    footer_center = 'Merkfolio Musterprojekt',
    footer_right = 'Lindenweg 12, 79112 Freiburg',
    createdate = '2024-03-04T08:00:00',
    entrycounter = 4,
    projectnumber = 'KT-2024-017',
    projectaddress = 'Lindenweg 12
79112 Freiburg im Breisgau',
    projectdescription = 'Neubau einer zweigeschossigen Kindertagesstätte mit vier Gruppenräumen, Bewegungsraum und Küche; Stahlbeton-Massivbau mit Holz-Satteldach, Bruttogeschossfläche ca. 1.150 m².',
    show_projectname = 1,
    show_projectnumber = 1,
    show_headleft = 1,
    show_headright = 1,
    show_footerleft = 1,
    show_footercenter = 1,
    show_footerright = 1,
    show_projectaddress = 1,
    show_projectdescription = 1,
    address1 = 1,
    address2 = 2,
    address3 = 3,
    show_address1 = 1,
    show_address2 = 1,
    show_address3 = 1
WHERE id = 1;

-- Persons involved (list 1) and trades (list 2)
INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, telefax, mobile, email, pos) VALUES
 (1, 1, 'Bauherr', 'Sabine', 'Kröger', 'Stadt Freiburg, Gebäudemanagement', 'Fehrenbachallee 12', '79106', 'Freiburg', '0761 201-2400', '0761 201-2499', '', 's.kroeger@example.org', 1),
 (2, 1, 'Architekt', 'Martin', 'Brenner', 'Architekturbüro Brenner + Wolf', 'Günterstalstraße 31', '79102', 'Freiburg', '0761 38 44 20', '0761 38 44 29', '0171 553 20 18', 'brenner@example.org', 2),
 (3, 1, 'Bauleitung', 'Julia', 'Hofmann', 'Architekturbüro Brenner + Wolf', 'Günterstalstraße 31', '79102', 'Freiburg', '0761 38 44 23', '', '0160 917 44 02', 'hofmann@example.org', 3),
 (4, 1, 'Tragwerksplaner', 'Andreas', 'Weiß', 'Ingenieurbüro Weiß & Partner', 'Habsburgerstraße 88', '79104', 'Freiburg', '0761 55 67 10', '', '', 'weiss@example.org', 4),
 (5, 1, 'SiGeKo', 'Peter', 'Lang', 'Lang Arbeitssicherheit', 'Am Mühlbach 4', '79189', 'Bad Krozingen', '07633 80 12 34', '', '0172 600 12 34', 'lang@example.org', 5),
 (11, 2, 'Rohbau', 'Klaus', 'Hartmann', 'Bauunternehmung Hartmann GmbH', 'Industriestraße 22', '79108', 'Freiburg', '0761 15 09 80', '0761 15 09 89', '0171 402 33 91', 'info@example.com', 1),
 (12, 2, 'Erdarbeiten', 'Tobias', 'Maier', 'Maier Erdbau GmbH', 'Kiesgrubenweg 5', '79206', 'Breisach', '07667 93 10', '', '0151 224 09 77', 'maier@example.com', 2),
 (13, 2, 'Elektro', 'Stefan', 'Vogt', 'Elektro Vogt GmbH & Co. KG', 'Hauptstraße 101', '79211', 'Denzlingen', '07666 88 21 0', '', '', 'vogt@example.com', 3),
 (14, 2, 'Heizung/Sanitär', 'Markus', 'Schneider', 'Haustechnik Schneider', 'Gewerbepark 9', '79241', 'Ihringen', '07668 94 77', '', '0176 31 22 08 15', 'schneider@example.com', 4),
 (15, 2, 'Zimmerer', 'Michael', 'Ketterer', 'Holzbau Ketterer', 'Sägewerkstraße 3', '79199', 'Kirchzarten', '07661 62 40', '', '', 'ketterer@example.com', 5),
 (16, 2, 'Betonlieferung', '', 'Disposition', 'Transportbeton Südbaden', 'Rheinstraße 40', '79108', 'Freiburg', '0761 13 13 00', '', '', 'dispo@example.com', 6);

-- Reports 001 to 003 are finished, 004 is still a draft.
INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, tests, interventions, special_incidents, construction_material_sample, notice, print_notice, print_telephone_notice, user_id, creation_date) VALUES
 (1, 1, '001', '2024-03-04', '07:30:00', '16:30:00', '08:00:00', 'bewölkt', 'trocken', 'schwach', '6', '78',
  'Baustelleneinrichtung abgeschlossen: Bauzaun, Container und Baustrom stehen. Aushub der Baugrube bis Gründungssohle, Achsen 1 bis 6 fertig. Sauberkeitsschicht in Achse 1 bis 3 betoniert.',
  'Bauzaun an der Zufahrt Lindenweg nicht geschlossen, Absperrung fehlt.',
  'Plattendruckversuch auf der Gründungssohle: Ev2 = 48 MN/m², Anforderung erfüllt.', '', 'Bei Aushub in Achse 6 alte Drainageleitung angetroffen, stillgelegt und dokumentiert.', 0,
  'Baubeginn angezeigt. Erste Baustellenbegehung mit Bauherrin und SiGeKo.', 1, 1, '', '2024-03-04T16:45:00'),
 (2, 1, '002', '2024-03-05', '07:00:00', '17:00:00', '08:00:00', 'Regen', 'Schauer', 'böig', '4', '92',
  'Sauberkeitsschicht Achse 4 bis 6 betoniert. Beginn Schalung und Bewehrung Bodenplatte Achse 1 bis 3. Grundleitungen Abwasser durch Haustechnik Schneider verlegt.',
  'Grundleitung DN 150 im Bereich Küche mit zu geringem Gefälle verlegt (gemessen 0,5 %, gefordert 1,0 %).',
  'Verdichtungskontrolle Arbeitsraum Grundleitungen mit leichtem Fallgewicht: Evd = 32 MN/m².', '', 'Arbeitsunterbrechung von 11:00 bis 12:30 Uhr wegen Starkregen.', 0,
  'Baustellenzufahrt nach dem Regen gereinigt.', 1, 1, '', '2024-03-05T17:10:00'),
 (3, 1, '003', '2024-03-07', '07:00:00', '16:00:00', '07:45:00', 'sonnig', 'trocken', 'mäßig', '9', '60',
  'Bewehrungsabnahme Bodenplatte durch Tragwerksplaner ohne Beanstandung. Bodenplatte Achse 1 bis 6 betoniert (C30/37, ca. 142 m³), Nachbehandlung mit Folie.',
  'Abstandhalter an der Randbewehrung Achse A teilweise umgekippt, vor dem Betonieren nachgebessert.',
  'Frischbetonprüfung: Ausbreitmaß 48 cm, Luftgehalt 1,8 %, drei Probewürfel entnommen.', 'Aussparung für den Bodeneinlauf Küche nach Freigabe durch den Tragwerksplaner um 20 cm verschoben, Zulagebewehrung 2 Ø 12 eingebaut.', '', 1,
  'Betonierzeit 07:15 bis 14:40 Uhr, Pumpe 36 m.', 1, 1, '', '2024-03-07T16:20:00'),
 (4, 0, '004 (Entwurf)', '2024-03-08', '07:00:00', '15:30:00', '08:00:00', 'heiter', 'trocken', 'schwach', '11', '55',
  'Nachbehandlung Bodenplatte. Einmessen der Wände Erdgeschoss, Beginn Mauerwerk Achse 1 bis 2 (Kalksandstein 17,5 cm). Leerrohre Elektro in der Bodenplatte geprüft.',
  'Haarriss in der Bodenplatte im Bereich Achse 3/B, Länge ca. 1,2 m, wird beobachtet.',
  'Maßkontrolle der ersten Steinlage: Abweichungen unter 5 mm.', 'Kernbohrung DN 100 in der Bodenplatte für Leerrohr Elektro nach Freigabe durch den Tragwerksplaner.', 'Kran vom Prüfsachverständigen abgenommen.', 0,
  'Grundsteinlegung mit der Bauherrin für den 22.03. vorgeschlagen.', 1, 1, '', '2024-03-08T15:40:00');

INSERT INTO entry_attendee (id, entry_id, company_id, comment, pos) VALUES
 (1, 1, 1, 'Baustellenbegehung', 1),
 (2, 1, 3, '', 2),
 (3, 1, 5, 'Sicherheitsbegehung', 3),
 (4, 2, 3, '', 1),
 (5, 3, 3, '', 1),
 (6, 3, 4, 'Bewehrungsabnahme', 2),
 (7, 4, 3, '', 1),
 (8, 4, 2, 'ab 10:00 Uhr', 2);

INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, person_type, man_hours, pos) VALUES
 (1, 1, 11, 'Baustelleneinrichtung', 4, 'Polier/e, Facharbeiter', 33.5, 1),
 (2, 1, 12, 'Baggerfahrer, LKW', 3, 'Facharbeiter, Helfer', 23.75, 2),
 (3, 2, 11, 'Schalung und Bewehrung', 6, 'Vorarbeiter, Facharbeiter', 45.5, 1),
 (4, 2, 14, 'Grundleitungen', 2, 'Facharbeiter', 16.0, 2),
 (5, 3, 11, 'Betonage Bodenplatte', 8, 'Polier/e, Facharbeiter', 63.0, 1),
 (6, 3, 16, 'Pumpe und Fahrmischer', 2, 'Facharbeiter', 15.5, 2),
 (7, 4, 11, 'Mauerwerk', 5, 'Vorarbeiter, Facharbeiter', 38.75, 1),
 (8, 4, 13, 'Leerrohre prüfen', 1, 'Facharbeiter', 4.0, 2);

-- hours = persons x (to - from - breaks), breaks in minutes
INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, person_type, time_from, time_to, breaks, hours, pos) VALUES
 (1, 1, 1, 1, 'Polier/e', '07:00:00', '16:30:00', 45, 8.75, 1),
 (2, 1, 1, 3, 'Facharbeiter', '07:00:00', '16:00:00', 45, 24.75, 2),
 (3, 1, 2, 1, 'Facharbeiter', '07:00:00', '16:00:00', 45, 8.25, 3),
 (4, 1, 2, 2, 'Helfer', '07:30:00', '16:00:00', 45, 15.5, 4),
 (5, 2, 3, 1, 'Vorarbeiter', '07:00:00', '17:00:00', 120, 8.0, 1),
 (6, 2, 3, 5, 'Facharbeiter', '07:00:00', '16:30:00', 120, 37.5, 2),
 (7, 2, 4, 2, 'Facharbeiter', '07:30:00', '16:30:00', 60, 16.0, 3),
 (8, 3, 5, 1, 'Polier/e', '06:30:00', '16:00:00', 45, 8.75, 1),
 (9, 3, 5, 7, 'Facharbeiter', '06:30:00', '15:00:00', 45, 54.25, 2),
 (10, 3, 6, 2, 'Facharbeiter', '06:45:00', '15:00:00', 30, 15.5, 3),
 (11, 4, 7, 1, 'Vorarbeiter', '07:00:00', '15:30:00', 45, 7.75, 1),
 (12, 4, 7, 4, 'Facharbeiter', '07:00:00', '15:30:00', 45, 31.0, 2),
 (13, 4, 8, 1, 'Facharbeiter', '10:00:00', '14:00:00', 0, 4.0, 3);

-- type 1 delay, 2 obstruction, 3 acceptance, 4 defect
INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, roombook_number, pos, image_cnt) VALUES
 (1, 1, 4, 'Bauzaun an der Zufahrt nicht geschlossen, Absperrung herstellen.', 11, '2024-03-05', 'Zufahrt Lindenweg', '', 1, 0),
 (6, 2, 1, 'Bewehrung Bodenplatte Achse 4 bis 6 vom Lieferwerk um einen Tag verschoben, Betonage verschiebt sich auf Donnerstag.', 11, '2024-03-07', '', '', 3, 0),
 (2, 2, 2, 'Starkregen, Arbeiten an der Bodenplatte für 1,5 Stunden unterbrochen.', 11, '2024-03-05', '', '', 1, 0),
 (3, 2, 4, 'Grundleitung DN 150 Küche: Gefälle nachbessern, Nachweis per Aufmaß.', 14, '2024-03-06', 'Küche', 'EG.08', 2, 1),
 (4, 3, 3, 'Bewehrung Bodenplatte Achse 1 bis 6 abgenommen.', 11, '2024-03-07', '', '', 1, 0),
 (5, 4, 4, 'Haarriss Bodenplatte Achse 3/B, Rissbreite messen und dokumentieren.', 11, '2024-03-15', 'Gruppenraum 1', 'EG.03', 1, 1);

-- type 1 directive, 2 additional service
INSERT INTO entry_task (id, entry_id, type, description, company_id, pos) VALUES
 (1, 2, 1, 'Gefälle der Grundleitung vor dem Verfüllen korrigieren.', 14, 1),
 (2, 3, 2, 'Zusätzliche Dämmung unter der Bodenplatte im Bereich Bewegungsraum (XPS 10 cm), Nachtrag folgt.', 11, 1);

INSERT INTO entry_constructionmeasure (id, entry_id, description, timefrom, timeto, company_id, location, kks, pos) VALUES
 (1, 1, 'Aushub Baugrube bis Gründungssohle', '07:30:00', '16:00:00', 12, 'Baugrube Achse 1 bis 6', 'Aushub ca. 620 m³, Abfuhr auf Deponie Breisach', 1),
 (2, 3, 'Betonage Bodenplatte', '07:15:00', '14:40:00', 11, 'Bodenplatte Achse 1 bis 6', 'C30/37, ca. 142 m³, Pumpe 36 m', 1);

INSERT INTO entry_concern (id, entry_id, description, company_id, pos) VALUES
 (1, 4, 'Bedenken gegen die Sockelabdichtung nach Detail D-12: Anschluss an die Bodenplatte ohne Hohlkehle, Klärung durch das Architekturbüro erbeten.', 11, 1);

INSERT INTO entry_constructionmaterial (id, entry_id, material, quantity, unit, process, company_id, material_temperature, conditions, workflow, note, document, pos) VALUES
 (1, 3, 'Transportbeton C30/37 XC2 F3', 142.0, 'm³', 'Bodenplatte', 16, 12, 'Lieferscheine vollständig', 'Pumpe', '', '', 1),
 (2, 4, 'Kalksandstein KS 20-2,0 17,5 cm', 18.0, 'm²', 'Mauerwerk EG', 11, 0, '', '', '', '', 1);

INSERT INTO entry_scheduleddelivery (id, entry_id, deliverynumber, deliveryindex, deliverydate, company_id, comment, document, pos) VALUES
 (1, 1, 'TWP-101 Bewehrung Bodenplatte', 'b', '2024-03-04', 4, 'Index b ersetzt Index a', '', 1);

INSERT INTO entry_telephone_notice (id, entry_id, description, company_id, time, pos) VALUES
 (1, 2, 'Betonbestellung für Donnerstag 07:00 Uhr bestätigt, 142 m³ mit Pumpe.', 16, '14:20:00', 1),
 (2, 4, 'Frau Kröger fragt nach dem Termin für die Grundsteinlegung; Vorschlag 22.03.', 1, '09:15:00', 1);

INSERT INTO entry_equipment (id, entry_id, equipment, operating_zone, company_id, entry_time, exit_time, operating_time, downtime, downtime_reasons, comment, pos) VALUES
 (1, 1, 'Kettenbagger 22 t', 'Baugrube', 12, '07:30:00', '16:00:00', 480, 30, 'Wartung', '', 1),
 (2, 3, 'Autobetonpumpe 36 m', 'Bodenplatte', 16, '06:45:00', '15:00:00', 445, 0, '', '', 1),
 (3, 4, 'Turmdrehkran', 'Baufeld', 11, '07:00:00', '15:30:00', 480, 0, '', 'Aufgestellt am 06.03.', 1);

-- Photos: type 1 progress, 2 defects, 3 obstructions, 4 measures, 5 materials; image ids as the generator draws them
INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, company_id, date, relation_id) VALUES
 (1, 1, 1, 1, 2, 'Baugrube Achse 1 bis 6', 'Blick von Norden', 12, '2024-03-04', NULL),
 (2, 3, 1, 1, 3, 'Bewehrung Bodenplatte', 'vor der Abnahme', 11, '2024-03-07', NULL),
 (3, 2, 1, 2, 4, 'Grundleitung Küche', 'Gefälle zu gering', 14, '2024-03-05', 3),
 (4, 4, 1, 2, 5, 'Haarriss Achse 3/B', 'Markierung mit Kreide', 11, '2024-03-08', 5),
 (5, 4, 1, 5, 6, 'Kalksandstein auf Paletten', 'Lieferung vom 08.03.', 11, '2024-03-08', NULL),
 (6, 2, 1, 3, 7, 'Regenwasser auf der Sauberkeitsschicht', 'Arbeitsunterbrechung 11:00 bis 12:30 Uhr', 11, '2024-03-05', NULL),
 (7, 3, 1, 4, 8, 'Betonage Bodenplatte', 'Autobetonpumpe 36 m', 16, '2024-03-07', NULL);
