// Upload layout: the photos of a page as a table, three to a row, each thumbnail linking to the
// photo, with caption and report.

uploadAlbum(function (photos, folder) {
    var html = "<table>\n";
    for (var i = 0; i < photos.length; ++i) {
        if (i % 3 === 0)
            html += "<tr>";
        html += "<td><a href=\"" + uploadedPhoto(folder, photos[i].image) + "\"><img src=\"" +
                uploadedPhoto(folder, photos[i].thumbnail) + "\" alt=\"\"></a><br><span class=\"caption\">" +
                htmlEscape(photos[i].caption) + "<br>" + reportLine(photos[i]) + "</span></td>";
        if (i % 3 === 2 || i + 1 === photos.length)
            html += "</tr>\n";
    }
    return html + "</table>\n";
});
