// Page set-up shared by the print scripts: colours, fonts, the A4 page with head and foot,
// and helpers that add the parts of a report to a flowing output.

var U = print.flags;
var M = print.manager;

createFonts();
M.createColor("black", [0, 0, 0]);
M.createColor("grey", [96, 96, 96]);
M.createColor("line", [128, 128, 128]);
M.createColor("highlight", [255, 255, 0]);
M.setFlowHighlightColor("highlight");

var projectName = "";
(function () {
    var hnx = document.modelHnx();
    if (hnx && hnx.rowCount() > 0)
        projectName = str(hnx.data(0, "name"));
})();

// The project name as the head of a page shows it: in the lines its box holds, measured in its
// font; a name longer than that ends with "…" after its last whole word.
function headName(name) {
    return M.fitText("f2b", name, [U.UNIT_MILLIMETRE, 112], [U.UNIT_MILLIMETRE, 13]);
}

// Page template: project name and title above, side by side, page number below, the body frame
// between. The name wraps within its own box, left of the title's.
var page = M.createPage("page");
page.createText([U.UNIT_MILLIMETRE, 20, 5, 132, 18], "f2b", "black", U.ALIGN_LEFT, U.VALIGN_BOTTOM,
                headName(projectName), false, false);
page.createText([U.UNIT_MILLIMETRE, 134, 10, 190, 18], "f2", "grey", U.ALIGN_RIGHT, U.VALIGN_BOTTOM,
                tr("Bautagesbericht"), false, true);
page.createLine([U.UNIT_MILLIMETRE, 20, 19, 190, 19], "line", [U.UNIT_LOMETRIC, 3]);
page.createLine([U.UNIT_MILLIMETRE, 20, 280, 190, 280], "line", [U.UNIT_LOMETRIC, 3]);
page.createText([U.UNIT_MILLIMETRE, 20, 281, 190, 288], "f2", "grey", U.ALIGN_RIGHT, U.VALIGN_TOP, tr("Seite ${page.cur} von ${page.count}"));

var layout = M.createLayout("main", "main", "page", "body");
layout.createElement("body", "", [U.UNIT_MILLIMETRE, 20, 24, 190, 278]);

// A heading followed by the text; nothing when the text is empty.
function addSection(out, title, text) {
    if (isBlank(text))
        return;
    out.createSpace(U.POSITION_LEFT, [U.UNIT_PERCENT, 100], [U.UNIT_MILLIMETRE, 3]);
    out.createText("f3", "black", title);
    out.createText("f2", "black", str(text));
}

// The engine draws the lines between rows; the lines above and below a table come from here.
function addRule(out) {
    out.createLine(U.POSITION_LEFT, [U.UNIT_PERCENT, 100], "line", [U.UNIT_LOMETRIC, 3]);
}

// A two-column table of label/value pairs.
function addFacts(out, facts) {
    addRule(out);
    var table = out.createTable(U.POSITION_LEFT, [U.UNIT_PERCENT, 100]);
    table.addColumn([U.UNIT_PERCENT, 30]);
    table.addColumn([U.UNIT_PERCENT, 70]);
    table.setCellSpacing([U.UNIT_MILLIMETRE, 1, 1, 1, 1]);
    table.setDrawBorder(true);
    table.setDrawCellBorder(true);
    table.setBorder("line", [U.UNIT_LOMETRIC, 3]);
    for (var i = 0; i < facts.length; ++i) {
        table.addRow();
        table.createText(0, "f2b", "black", facts[i][0]);
        table.createText(1, "f2", "black", str(facts[i][1]));
    }
    addRule(out);
}

// A table with a heading row; rows are lists of texts, one per column.
function addTable(out, title, widths, heads, rows) {
    if (rows.length === 0)
        return;
    out.createSpace(U.POSITION_LEFT, [U.UNIT_PERCENT, 100], [U.UNIT_MILLIMETRE, 3]);
    out.createText("f3", "black", title);
    addRule(out);
    var table = out.createTable(U.POSITION_LEFT, [U.UNIT_PERCENT, 100]);
    for (var c = 0; c < widths.length; ++c)
        table.addColumn([U.UNIT_PERCENT, widths[c]]);
    table.setCellSpacing([U.UNIT_MILLIMETRE, 1, 1, 1, 1]);
    table.setDrawBorder(true);
    table.setDrawCellBorder(true);
    table.setBorder("line", [U.UNIT_LOMETRIC, 3]);
    table.addRow();
    for (c = 0; c < heads.length; ++c)
        table.createText(c, "f2b", "black", heads[c]);
    for (var r = 0; r < rows.length; ++r) {
        table.addRow();
        for (c = 0; c < rows[r].length; ++c)
            addCell(table, c, rows[r][c]);
    }
    addRule(out);
}

// A table cell: a text, a marked text ({text, from, length}: the part from..from+length marked
// like a search hit), or a list of them, one a line (blank ones left out).
function addCell(table, column, cell) {
    var parts = (cell instanceof Array ? cell : [cell]).filter(function (part) {
        return !isBlank(part !== null && typeof part === "object" ? part.text : part);
    });
    if (parts.length === 0)
        parts = [""];
    for (var i = 0; i < parts.length; ++i) {
        var part = parts[i];
        if (part !== null && typeof part === "object")
            table.createText(column, "f2", "black", str(part.text), part.from, part.length);
        else
            table.createText(column, "f2", "black", str(part));
    }
}
