// Daily reports: one flowing output per report, each with its own page numbering. The preview of
// a search hit shows it: every part of the report the search looks into is printed here.

var progressKinds = [[1, tr("Verzüge")], [2, tr("Behinderungen")], [3, tr("Abnahmen")], [4, tr("Mängel")]];

// The number line of a photo by its category, as the printout has it.
var photoNumberTexts = [tr("Bild %1 von %2 von Leistungsstand"), tr("Bild %1 von %2 von Mängel"),
                        tr("Bild %1 von %2 von Behinderungen"), tr("Bild %1 von %2 von Wichtige Baumaßnahmen"),
                        tr("Bild %1 von %2 von Baustoffe")];

// A firm with its contact person and trade: the search finds a firm by each of them.
function firmLine(id) {
    var c = companyParts(id);
    if (!c)
        return "";
    var parts = [c.firm, c.person].filter(function (p) { return p !== ""; });
    return parts.join(", ") + (c.type !== "" ? (parts.length > 0 ? " (" + c.type + ")" : c.type) : "");
}

// The non-empty texts, one a line.
function lines(texts) {
    return texts.filter(function (t) { return !isBlank(t); }).map(str).join("\n");
}

// Minutes as hours and minutes, "7:05".
function duration(minutes) {
    if (isBlank(minutes))
        return "";
    var m = Number(minutes);
    if (isNaN(m))
        return str(minutes);
    var rest = m % 60;
    return Math.floor(m / 60) + ":" + (rest < 10 ? "0" : "") + rest;
}

// A value as the page prints it (text, between before and after), marked when the search finds
// the value as stored: it counts "480" minutes where the page shows "8:00".
function shown(value, text, before, after) {
    var part = str(before) + text + str(after);
    return text !== "" && M.isSearchHit(str(value)) ? {text: part, from: str(before).length, length: text.length}
                                                    : part;
}

// A photo's caption: number line, title, date, firm and comment, as on the printed photo pages.
function photoCaption(category, photo, count) {
    var title = str(photo.caption).replace(/^\s+|\s+$/g, "");
    var firm = firmLine(photo.company_id);
    return lines([photoNumberTexts[category].replace("%1", str(photo.pos)).replace("%2", String(count)),
                  title !== "" ? tr("Fototitel: ") + title : "",
                  tr("Datum: %1").replace("%1", localDate(photo.date)),
                  firm !== "" ? tr("Firma: ") + firm : "",
                  photo.comment]);
}

function printEntry(entryId) {
    var all = document.modelEntryAll();
    var row = all.rowById(entryId);
    if (row < 0)
        return;
    var out = M.createOutputLayout("main");
    out.setResetPageNumber(true);
    out.createText("f1", "black", tr("Bautagesbericht Nr. %1").replace("%1", str(document.entryNumberWithUserId(row))));
    out.createSpace(U.POSITION_LEFT, [U.UNIT_PERCENT, 100], [U.UNIT_MILLIMETRE, 2]);

    var time = shortTime(all.data(row, "inspection_time_from"));
    var to = shortTime(all.data(row, "inspection_time_to"));
    if (to !== "" && to !== "00:00")
        time += " - " + to;
    // Weather, temperature, humidity and the time of measuring in one line, as the printout has it.
    addFacts(out, [[tr("Datum"), localDate(all.data(row, "inspection_date"))],
                   [tr("Uhrzeit"), time],
                   [tr("Wetter"), document.weatherLine(entryId)]]);

    var attendees = rowsOf(document.modelEntryAttendee(entryId), ["company_id", "comment"]);
    addTable(out, tr("Anwesende"), [50, 50], [tr("Name"), tr("Bemerkung")],
             attendees.map(function (a) { return [firmLine(a.company_id), a.comment]; }));
    var workforce = rowsOf(document.modelEntryWorkforce(entryId),
                           ["company_id", "person_count", "person_type", "man_hours", "comment"]);
    addTable(out, tr("Arbeitskräfte"), [31, 16, 21, 14, 18],
             [tr("Firma"), tr("Anzahl"), tr("Art"), tr("Stunden"), tr("Bemerkung")],
             workforce.map(function (w) {
                 return [firmLine(w.company_id), w.person_count, w.person_type,
                         isBlank(w.man_hours) ? "" : shown(w.man_hours, document.number2Locale(w.man_hours)),
                         w.comment];
             }));

    addSection(out, tr("Arbeitsfortschritt"), all.data(row, "progress"));
    addSection(out, tr("Mängel"), all.data(row, "deficiencies"));
    addSection(out, tr("Prüfungen / Messungen"), all.data(row, "tests"));
    addSection(out, tr("Eingriffe in Tragwerke"), all.data(row, "interventions"));
    addSection(out, tr("Besondere Vorkommnisse"), all.data(row, "special_incidents"));
    // Shown also when it is not printed: the search looks into it all the same.
    addSection(out, tr("Bemerkungen"), all.data(row, "notice"));

    var fields = ["type", "description", "company_id", "date", "roomname", "roombook_number"];
    var progress = rowsOf(document.modelEntryDelay(entryId), fields)
        .concat(rowsOf(document.modelEntryObstruction(entryId), fields))
        .concat(rowsOf(document.modelEntryAcceptance(entryId), fields))
        .concat(rowsOf(document.modelEntryDfcy(entryId), fields));
    for (var k = 0; k < progressKinds.length; ++k) {
        var kind = progressKinds[k][0];
        addTable(out, progressKinds[k][1], [55, 30, 15], [tr("Beschreibung"), tr("Firma"), tr("Datum")],
                 progress.filter(function (p) { return p.type === kind; }).map(function (p) {
                     // A defect's room and its number in the room book stand under its description.
                     var room = kind === 4 ? lines([p.roomname, p.roombook_number]).replace("\n", ", ") : "";
                     return [lines([p.description, room]), firmLine(p.company_id), localDate(p.date)];
                 }));
    }
    var tasks = [[document.modelEntryDirective(entryId), tr("Anordnungen")],
                 [document.modelEntryAuxiliaryservice(entryId), tr("Zusätzliche Leistungen")],
                 [document.modelEntryConcern(entryId), tr("Bedenken")]];
    for (var t = 0; t < tasks.length; ++t) {
        addTable(out, tasks[t][1], [65, 35], [tr("Beschreibung"), tr("Firma")],
                 rowsOf(tasks[t][0], ["description", "company_id"]).map(function (d) {
                     return [d.description, firmLine(d.company_id)];
                 }));
    }
    addTable(out, tr("Telefonnotizen"), [55, 30, 15], [tr("Beschreibung"), tr("Firma"), tr("Uhrzeit")],
             rowsOf(document.modelEntryTelephoneNotice(entryId), ["description", "company_id", "time"])
                 .map(function (n) { return [n.description, firmLine(n.company_id), shortTime(n.time)]; }));
    addTable(out, tr("Wichtige Baumaßnahmen"), [35, 10, 10, 20, 25],
             [tr("Beschreibung"), tr("von"), tr("bis"), tr("Ort"), tr("Firma")],
             rowsOf(document.modelEntryConstructionmeasure(entryId),
                    ["description", "timefrom", "timeto", "location", "company_id"])
                 .map(function (c) {
                     return [c.description, shortTime(c.timefrom), shortTime(c.timeto), c.location,
                             firmLine(c.company_id)];
                 }));

    var materials = rowsOf(document.modelEntryConstructionmaterial(entryId),
                           ["material", "quantity", "unit", "process", "company_id", "material_temperature",
                            "conditions", "workflow", "note"]);
    addTable(out, tr("Baustoffe"), [25, 15, 20, 40], [tr("Baustoff"), tr("Menge"), tr("Firma"), tr("Bemerkung")],
             materials.map(function (m) {
                 var unit = isBlank(m.unit) ? "" : str(m.unit);
                 var quantity = isBlank(m.quantity) ? unit
                     : shown(m.quantity, document.number2Locale(m.quantity), "", unit !== "" ? " " + unit : "");
                 var temperature = Number(m.material_temperature) > 0
                     ? tr("Baustofftemperatur: %1°C").replace("%1", str(m.material_temperature)) : "";
                 return [m.material, quantity, firmLine(m.company_id),
                         lines([m.process, temperature,
                                isBlank(m.conditions) ? "" : tr("Verarbeitungsbedingungen: %1").replace("%1", str(m.conditions)),
                                isBlank(m.workflow) ? "" : tr("Arbeitsabläufe: %1").replace("%1", str(m.workflow)),
                                m.note])];
             }));
    if (all.data(row, "construction_material_sample"))
        addSection(out, tr("Probekörper"),
                   tr("Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll."));
    addTable(out, tr("Pläne und Dokumente"), [20, 10, 15, 25, 30],
             [tr("Plan-Nr."), tr("Index"), tr("Datum"), tr("Firma"), tr("Bemerkung")],
             rowsOf(document.modelEntryScheduleddelivery(entryId),
                    ["deliverynumber", "deliveryindex", "deliverydate", "company_id", "comment"])
                 .map(function (d) {
                     return [d.deliverynumber, d.deliveryindex, localDate(d.deliverydate), firmLine(d.company_id),
                             d.comment];
                 }));
    addTable(out, tr("Geräte und Maschinen"), [25, 20, 20, 15, 20],
             [tr("Gerät"), tr("Einsatzbereich"), tr("Firma"), tr("Einsatzzeit"), tr("Bemerkung")],
             rowsOf(document.modelEntryEquipment(entryId),
                    ["equipment", "operating_zone", "company_id", "entry_time", "exit_time", "operating_time",
                     "downtime", "downtime_reasons", "comment"])
                 .map(function (e) {
                     var span = shortTime(e.entry_time) + (isBlank(e.exit_time) ? "" : " - " + shortTime(e.exit_time));
                     return [e.equipment, e.operating_zone, firmLine(e.company_id),
                             [span, shown(e.operating_time, duration(e.operating_time)),
                              isBlank(e.downtime) ? "" : shown(e.downtime, duration(e.downtime), tr("Stillstand: "))],
                             lines([e.downtime_reasons, e.comment])];
                 }));

    // Photos of all five categories, each with the caption of the printed photo pages.
    var photoModels = [document.modelEntryPhoto1(entryId), document.modelEntryPhoto2(entryId),
                       document.modelEntryPhoto3(entryId), document.modelEntryPhoto4(entryId),
                       document.modelEntryPhoto5(entryId)];
    var first = true;
    for (var p = 0; p < photoModels.length; ++p) {
        var photos = rowsOf(photoModels[p], ["photo_image_id", "pos", "caption", "date", "company_id", "comment"])
            .filter(function (photo) { return photo.photo_image_id > 0; });
        for (var i = 0; i < photos.length; ++i) {
            if (first) {
                out.createSpace(U.POSITION_LEFT, [U.UNIT_PERCENT, 100], [U.UNIT_MILLIMETRE, 3]);
                out.createText("f3", "black", tr("Fotos"));
                first = false;
            }
            // A picture that cannot be read still has its caption.
            var path = document.getImagePath(photos[i].photo_image_id);
            if (path !== "")
                out.createExternalImage(U.POSITION_LEFT, U.FITTING_AUTO, [U.UNIT_PERCENT, 45], [U.UNIT_PERCENT, 0],
                                        path);
            out.createText("f2", "black", photoCaption(p, photos[i], photos.length));
            out.createNewSpace();
            out.createSpace(U.POSITION_LEFT, [U.UNIT_PERCENT, 100], [U.UNIT_MILLIMETRE, 2]);
        }
    }
}

for (var e = 0; e < task.entry_ids.length; ++e)
    printEntry(task.entry_ids[e]);
