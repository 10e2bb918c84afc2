// Upload layout: the photos one below the other, each with its report, caption and comment.

uploadAlbum(function (photos, folder) {
    var html = "";
    for (var i = 0; i < photos.length; ++i) {
        html += "<h2>" + reportLine(photos[i]) + "</h2>\n<p><a href=\"" + uploadedPhoto(folder, photos[i].image) +
                "\"><img src=\"" + uploadedPhoto(folder, photos[i].image) + "\" alt=\"\"></a></p>\n<p class=\"caption\">" +
                htmlEscape(photos[i].caption) + "</p>\n";
        if (photos[i].comment !== "")
            html += "<p>" + htmlEscape(photos[i].comment) + "</p>\n";
    }
    return html;
});
