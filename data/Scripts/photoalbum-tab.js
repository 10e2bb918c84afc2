// Photo album: all photos on one page as a table, three to a row, with caption and report.

var target = albumTarget();
var photos = albumPhotos(false);
var names = copyPhotos(photos, target.folder, target.base);
var html = pageHead(albumTitle()) + "<table>\n";
for (var i = 0; i < photos.length; ++i) {
    if (i % 3 === 0)
        html += "<tr>";
    html += "<td><img src=\"" + htmlEscape(names[i]) + "\" alt=\"\"><br><span class=\"caption\">" + htmlEscape(photos[i].caption) +
            "<br>" + htmlEscape(tr("Bericht %1 vom %2").replace("%1", photos[i].number).replace("%2", photos[i].date)) + "</span></td>";
    if (i % 3 === 2 || i + 1 === photos.length)
        html += "</tr>\n";
}
html += "</table>\n</body>\n</html>\n";
reportAlbum(target, writeText(target.file, html));
