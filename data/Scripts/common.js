// Helpers shared by every script of the program.

function str(value) {
    return value === null || value === undefined ? "" : String(value);
}

function isBlank(value) {
    return str(value).replace(/\s+/g, "") === "";
}

// "2013-03-15" in the user's language, as the printouts write dates ("15.03.2013" in German,
// "15/03/2013" in English); anything else stays as it is.
function localDate(value) {
    return document.date2Locale(str(value));
}

// "06:45:00" -> "06:45".
function shortTime(value) {
    var m = /^(\d{2}):(\d{2})/.exec(str(value));
    return m ? m[1] + ":" + m[2] : str(value);
}

// Firm, person and trade of an address-list entry, looked up in both lists; null when none.
function companyParts(id) {
    if (id === null || id === undefined || id <= 0)
        return null;
    var models = [document.modelCompany2(), document.modelCompany1()];
    for (var i = 0; i < models.length; ++i) {
        var m = models[i];
        if (m.rowById(id) < 0)
            continue;
        return {firm: str(m.dataById(id, "company")),
                person: [str(m.dataById(id, "firstname")), str(m.dataById(id, "lastname"))].join(" ").replace(/^\s+|\s+$/g, ""),
                type: str(m.dataById(id, "type"))};
    }
    return null;
}

// The display name of an address-list entry.
function companyName(id) {
    var c = companyParts(id);
    if (!c)
        return "";
    var name = c.firm !== "" ? c.firm : c.person;
    return c.type !== "" && name !== "" ? name + " (" + c.type + ")" : name + c.type;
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

// The photos of the reports chosen for the album, in report order: file, caption, report number and date.
// Only an upload chooses reports; an album opened without such a choice shows the photos of every report.
function albumPhotos(forUpload) {
    var photos = [];
    var all = document.modelEntryAll();
    var count = all.rowCount();
    var chosen = [];
    var anyChosen = false;
    for (var row = 0; row < count; ++row) {
        chosen.push(document.checkPhotoAlbumEntryId(all.data(row, "id")) === 1);
        anyChosen = anyChosen || chosen[row];
    }
    for (row = 0; row < count; ++row) {
        var id = all.data(row, "id");
        if (anyChosen && !chosen[row])
            continue;
        var models = [document.modelEntryPhoto1(id), document.modelEntryPhoto2(id), document.modelEntryPhoto3(id),
                      document.modelEntryPhoto4(id), document.modelEntryPhoto5(id)];
        for (var m = 0; m < models.length; ++m) {
            var rows = rowsOf(models[m], ["photo_image_id", "caption", "comment"]);
            for (var i = 0; i < rows.length; ++i) {
                var imageId = rows[i].photo_image_id;
                if (!imageId)
                    continue;
                photos.push({
                    imageId: imageId,
                    image: forUpload ? document.getImagePath4Upload(imageId) : document.getImagePath(imageId),
                    thumbnail: forUpload ? document.getImageThumbnailPath4Upload(imageId)
                                         : document.getImageThumbnailPath(imageId),
                    caption: str(rows[i].caption),
                    comment: str(rows[i].comment),
                    number: document.entryNumberWithUserId(row),
                    date: localDate(all.data(row, "inspection_date"))
                });
            }
        }
    }
    return photos;
}

// Writes one text file; false when the file cannot be written.
function writeText(path, text) {
    var stream = io.api.openFileStream(path, io.flags.WriteOnly | io.flags.Truncate);
    if (stream === null)
        return false;
    stream.write(text);
    stream.flush();
    return true;
}

function fileNameOf(path) {
    return str(path).replace(/^.*[\\/]/, "");
}

function pageHead(title) {
    return "<!DOCTYPE html>\n<html lang=\"" + htmlEscape(document.getLanguage()) +
           "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + htmlEscape(title) +
           "</title>\n<style>body{font-family:Arial,Helvetica,sans-serif;margin:2em;} img{max-width:100%;}" +
           " .photo{display:inline-block;width:30%;margin:1%;vertical-align:top;} .caption{font-size:90%;}" +
           " table{border-collapse:collapse;} td{border:1px solid #888;padding:6px;vertical-align:top;}</style>\n" +
           "</head>\n<body>\n<h1>" + htmlEscape(title) + "</h1>\n";
}

function albumTitle() {
    var hnx = document.modelHnx();
    var name = hnx && hnx.rowCount() > 0 ? str(hnx.data(0, "name")) : "";
    return document.getTranslation(3) + name;
}

// Copies every photo into the album folder as <name>_<n>.jpg and returns the file names.
function copyPhotos(photos, folder, base) {
    var names = [];
    for (var i = 0; i < photos.length; ++i) {
        var name = base + "_" + (i + 1) + ".jpg";
        if (photos[i].image !== "" && io.api.copyFile(photos[i].image, folder + "/" + name))
            names.push(name);
        else
            names.push("");
    }
    return names;
}

function albumTarget() {
    var folder = document.getPhotoAlbumDir();
    // Without a local folder of its own (none set, or the folder name an upload uses on the
    // server) the album is written into the diary's temporary folder.
    if (!/^([A-Za-z]:)?[\\/]/.test(folder))
        folder = str(document.getFreeTempFile("html")).replace(/[\\/][^\\/]*$/, "");
    var base = document.getPhotoAlbumFileName();
    if (base === "")
        base = "fotoalbum";
    var suffix = document.getPhotoAlbumFileSuffix();
    if (suffix === "")
        suffix = "html";
    return {folder: folder, base: base, file: folder + "/" + base + "." + suffix, suffix: suffix};
}

function reportAlbum(target, ok) {
    if (ok)
        gui.api.shellExec(target.file);
    else
        gui.api.warning(tr("Fotoalbum"), tr("Das Fotoalbum konnte nicht geschrieben werden: %1").replace("%1", target.file),
                        gui.flags.Ok);
}

// Upload album: photosPerPage photos a page. The first page is the temporary file obtained
// last, which the upload sends under the album's name; page i is written beside it with "_i" in
// place of ".html" and sent as <name>_i.<suffix>. The photos are referred to in the album's
// photo folder on the server. body(photos, folder) gives the HTML of one page's photos.
function uploadAlbum(body) {
    var photos = albumPhotos(true);
    var perPage = document.getPhotoAlbumPhotosPerPage();
    if (perPage <= 0)
        perPage = Math.max(1, photos.length);
    var pages = Math.max(1, Math.ceil(photos.length / perPage));
    var folder = document.getPhotoAlbumDir();
    var base = document.getPhotoAlbumFileName();
    var suffix = document.getPhotoAlbumFileSuffix();
    if (suffix === "")
        suffix = "htm";
    function pageName(i) {
        return base + (i === 0 ? "" : "_" + i) + "." + suffix;
    }
    function number(i, p) {
        return i === p ? " <b>" + (i + 1) + "</b>"
                       : " <a href=\"" + htmlEscape(pageName(i)) + "\">" + (i + 1) + "</a>";
    }
    // Back, the first page, a few pages around this one, the last page and on: the same size on
    // every page, however many pages the album has.
    function navigation(p) {
        if (pages < 2)
            return "";
        var html = "<p class=\"pages\">";
        if (p > 0)
            html += " <a href=\"" + htmlEscape(pageName(p - 1)) + "\">" + document.getTranslation(1) + "</a>";
        var from = Math.max(1, p - 4), to = Math.min(pages - 2, p + 4);
        html += number(0, p);
        if (from > 1)
            html += " &hellip;";
        for (var i = from; i <= to; ++i)
            html += number(i, p);
        if (to < pages - 2)
            html += " &hellip;";
        html += number(pages - 1, p);
        if (p < pages - 1)
            html += " <a href=\"" + htmlEscape(pageName(p + 1)) + "\">" + document.getTranslation(2) + "</a>";
        return html + "</p>\n";
    }
    document.setPhotoAlbumPageCnt(pages);
    var first = document.getFreeTempFile("html");
    for (var p = 0; p < pages; ++p) {
        var html = pageHead(albumTitle()) + navigation(p) +
                   body(photos.slice(p * perPage, (p + 1) * perPage), folder) + navigation(p) + "</body>\n</html>\n";
        var path = p === 0 ? first : first.replace(/\.html$/, "_" + p + ".html");
        if (!writeText(path, html)) {
            gui.api.warning(tr("Fotoalbum"), tr("Das Fotoalbum konnte nicht geschrieben werden: %1").replace("%1", path),
                            gui.flags.Ok);
            return;
        }
    }
}

// The address of an uploaded photo in the album's photo folder.
function uploadedPhoto(folder, name) {
    return htmlEscape(encodeURIComponent(folder) + "/" + encodeURIComponent(name));
}

function reportLine(photo) {
    return htmlEscape(tr("Bericht %1 vom %2").replace("%1", photo.number).replace("%2", photo.date));
}
