// The blank form: the report's headings with room to write by hand.

var form = M.createOutputLayout("main");
form.createText("f1", "black", tr("Bautagesbericht Nr. ______"));
form.createSpace(U.POSITION_LEFT, [U.UNIT_PERCENT, 100], [U.UNIT_MILLIMETRE, 2]);
addFacts(form, [[tr("Datum"), ""], [tr("Uhrzeit"), ""], [tr("Wetter"), ""], [tr("Temperatur"), ""]]);
var headings = [tr("Anwesende"), tr("Arbeitskräfte"), tr("Arbeitsfortschritt"), tr("Mängel"),
                tr("Besondere Vorkommnisse"), tr("Bemerkungen")];
for (var h = 0; h < headings.length; ++h) {
    form.createSpace(U.POSITION_LEFT, [U.UNIT_PERCENT, 100], [U.UNIT_MILLIMETRE, 3]);
    form.createText("f3", "black", headings[h]);
    for (var l = 0; l < 4; ++l) {
        form.createSpace(U.POSITION_LEFT, [U.UNIT_PERCENT, 100], [U.UNIT_MILLIMETRE, 7]);
        form.createLine(U.POSITION_LEFT, [U.UNIT_PERCENT, 100], "line", [U.UNIT_LOMETRIC, 3]);
    }
}
