// Photo album: one page per photo with links to the previous and the next one.

var target = albumTarget();
var photos = albumPhotos(false);
var names = copyPhotos(photos, target.folder, target.base);
var ok = true;
function pageName(i) {
    return i === 0 ? target.base + "." + target.suffix : target.base + "_" + (i + 1) + "." + target.suffix;
}
if (photos.length === 0)
    ok = writeText(target.file, pageHead(albumTitle()) + "<p>" + htmlEscape(tr("Keine Fotos")) + "</p>\n</body>\n</html>\n");
for (var i = 0; i < photos.length && ok; ++i) {
    var html = pageHead(albumTitle());
    html += "<p>" + htmlEscape(tr("Bericht %1 vom %2").replace("%1", photos[i].number).replace("%2", photos[i].date)) + "</p>\n";
    html += "<p><img src=\"" + htmlEscape(names[i]) + "\" alt=\"\"></p>\n<p class=\"caption\">" + htmlEscape(photos[i].caption) + "</p>\n<p>";
    if (i > 0)
        html += "<a href=\"" + htmlEscape(pageName(i - 1)) + "\">" + document.getTranslation(1) + "</a> ";
    if (i + 1 < photos.length)
        html += "<a href=\"" + htmlEscape(pageName(i + 1)) + "\">" + htmlEscape(document.getTranslation(2)) + "</a>";
    html += "</p>\n</body>\n</html>\n";
    ok = writeText(target.folder + "/" + pageName(i), html);
}
reportAlbum(target, ok);
