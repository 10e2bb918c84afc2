// Photo album: the photos one below the other, each with caption and comment.

var target = albumTarget();
var photos = albumPhotos(false);
var names = copyPhotos(photos, target.folder, target.base);
var html = pageHead(albumTitle());
for (var i = 0; i < photos.length; ++i) {
    html += "<h2>" + htmlEscape(tr("Bericht %1 vom %2").replace("%1", photos[i].number).replace("%2", photos[i].date)) + "</h2>\n";
    html += "<p><img src=\"" + htmlEscape(names[i]) + "\" alt=\"\"></p>\n<p class=\"caption\">" + htmlEscape(photos[i].caption) + "</p>\n";
    if (photos[i].comment !== "")
        html += "<p>" + htmlEscape(photos[i].comment) + "</p>\n";
}
html += "</body>\n</html>\n";
reportAlbum(target, writeText(target.file, html));
