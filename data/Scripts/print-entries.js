// Daily reports: one flowing output per report, each with its own page numbering.

var progressKinds = [[1, tr("Verzüge")], [2, tr("Behinderungen")], [3, tr("Abnahmen")], [4, tr("Mängel")]];

function printEntry(entryId) {
    var all = document.modelEntryAll();
    var row = all.rowById(entryId);
    if (row < 0)
        return;
    var out = M.createOutputLayout("main");
    out.setResetPageNumber(true);
    out.createText("f1", "black", tr("Bautagesbericht Nr. %1").replace("%1", str(all.data(row, "number"))));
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
             attendees.map(function (a) { return [companyName(a.company_id), a.comment]; }));
    var workforce = rowsOf(document.modelEntryWorkforce(entryId),
                           ["company_id", "person_count", "person_type", "man_hours", "comment"]);
    addTable(out, tr("Arbeitskräfte"), [31, 16, 21, 14, 18],
             [tr("Firma"), tr("Anzahl"), tr("Art"), tr("Stunden"), tr("Bemerkung")],
             workforce.map(function (w) {
                 return [companyName(w.company_id), w.person_count, w.person_type,
                         isBlank(w.man_hours) ? "" : document.number2Locale(w.man_hours), w.comment];
             }));

    addSection(out, tr("Arbeitsfortschritt"), all.data(row, "progress"));
    addSection(out, tr("Mängel"), all.data(row, "deficiencies"));
    addSection(out, tr("Prüfungen / Messungen"), all.data(row, "tests"));
    addSection(out, tr("Anordnungen"), all.data(row, "interventions"));
    addSection(out, tr("Besondere Vorkommnisse"), all.data(row, "special_incidents"));
    if (all.data(row, "print_notice") !== 0)
        addSection(out, tr("Bemerkungen"), all.data(row, "notice"));

    var progress = rowsOf(document.modelEntryDelay(entryId), ["type", "description", "company_id", "date"])
        .concat(rowsOf(document.modelEntryObstruction(entryId), ["type", "description", "company_id", "date"]))
        .concat(rowsOf(document.modelEntryAcceptance(entryId), ["type", "description", "company_id", "date"]))
        .concat(rowsOf(document.modelEntryDfcy(entryId), ["type", "description", "company_id", "date"]));
    for (var k = 0; k < progressKinds.length; ++k) {
        var kind = progressKinds[k][0];
        addTable(out, progressKinds[k][1], [55, 30, 15], [tr("Beschreibung"), tr("Firma"), tr("Datum")],
                 progress.filter(function (p) { return p.type === kind; }).map(function (p) {
                     return [p.description, companyName(p.company_id), localDate(p.date)];
                 }));
    }
    var tasks = [[document.modelEntryDirective(entryId), tr("Anordnungen")],
                 [document.modelEntryAuxiliaryservice(entryId), tr("Zusätzliche Leistungen")],
                 [document.modelEntryConcern(entryId), tr("Bedenken")]];
    for (var t = 0; t < tasks.length; ++t) {
        addTable(out, tasks[t][1], [65, 35], [tr("Beschreibung"), tr("Firma")],
                 rowsOf(tasks[t][0], ["description", "company_id"]).map(function (d) {
                     return [d.description, companyName(d.company_id)];
                 }));
    }
    addTable(out, tr("Wichtige Baumaßnahmen"), [50, 15, 15, 20], [tr("Beschreibung"), tr("von"), tr("bis"), tr("Ort")],
             rowsOf(document.modelEntryConstructionmeasure(entryId), ["description", "timefrom", "timeto", "location"])
                 .map(function (c) { return [c.description, shortTime(c.timefrom), shortTime(c.timeto), c.location]; }));
    addTable(out, tr("Geräte und Maschinen"), [40, 30, 30], [tr("Gerät"), tr("Einsatzbereich"), tr("Bemerkung")],
             rowsOf(document.modelEntryEquipment(entryId), ["equipment", "operating_zone", "comment"])
                 .map(function (e) { return [e.equipment, e.operating_zone, e.comment]; }));

    // Photos of all five categories, each with its caption.
    var photoModels = [document.modelEntryPhoto1(entryId), document.modelEntryPhoto2(entryId),
                       document.modelEntryPhoto3(entryId), document.modelEntryPhoto4(entryId),
                       document.modelEntryPhoto5(entryId)];
    var first = true;
    for (var p = 0; p < photoModels.length; ++p) {
        var photos = rowsOf(photoModels[p], ["photo_image_id", "caption"]);
        for (var i = 0; i < photos.length; ++i) {
            if (!photos[i].photo_image_id)
                continue;
            var path = document.getImagePath(photos[i].photo_image_id);
            if (path === "")
                continue;
            if (first) {
                out.createSpace(U.POSITION_LEFT, [U.UNIT_PERCENT, 100], [U.UNIT_MILLIMETRE, 3]);
                out.createText("f3", "black", tr("Fotos"));
                first = false;
            }
            out.createExternalImage(U.POSITION_LEFT, U.FITTING_AUTO, [U.UNIT_PERCENT, 45], [U.UNIT_PERCENT, 0], path);
            out.createText("f2", "black", str(photos[i].caption));
            out.createNewSpace();
            out.createSpace(U.POSITION_LEFT, [U.UNIT_PERCENT, 100], [U.UNIT_MILLIMETRE, 2]);
        }
    }
}

for (var e = 0; e < task.entry_ids.length; ++e)
    printEntry(task.entry_ids[e]);
