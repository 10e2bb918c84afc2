// Helpers shared by every script of the program.

function str(value) {
    return value === null || value === undefined ? "" : String(value);
}

function isBlank(value) {
    return str(value).replace(/\s+/g, "") === "";
}

// "2013-03-15" -> "15.03.2013"; anything else stays as it is.
function germanDate(value) {
    var m = /^(\d{4})-(\d{2})-(\d{2})/.exec(str(value));
    return m ? m[3] + "." + m[2] + "." + m[1] : str(value);
}

// "06:45:00" -> "06:45".
function shortTime(value) {
    var m = /^(\d{2}):(\d{2})/.exec(str(value));
    return m ? m[1] + ":" + m[2] : str(value);
}

// The display name of an address-list entry, looked up in both lists.
function companyName(id) {
    if (id === null || id === undefined || id <= 0)
        return "";
    var models = [document.modelCompany2(), document.modelCompany1()];
    for (var i = 0; i < models.length; ++i) {
        var m = models[i];
        if (m.rowById(id) < 0)
            continue;
        var firm = str(m.dataById(id, "company"));
        var person = [str(m.dataById(id, "firstname")), str(m.dataById(id, "lastname"))].join(" ").replace(/^\s+|\s+$/g, "");
        var type = str(m.dataById(id, "type"));
        var name = firm !== "" ? firm : person;
        return type !== "" && name !== "" ? name + " (" + type + ")" : name + type;
    }
    return "";
}

// Rows of a model as plain objects with the given fields, in model order.
function rowsOf(model, fields) {
    var rows = [];
    if (!model)
        return rows;
    var count = model.rowCount();
    for (var r = 0; r < count; ++r) {
        var row = {};
        for (var f = 0; f < fields.length; ++f)
            row[fields[f]] = model.data(r, fields[f]);
        rows.push(row);
    }
    return rows;
}

// Escapes text for HTML pages (photo albums).
function htmlEscape(text) {
    return str(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}
